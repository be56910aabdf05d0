// The dialogs of the KNX input and output elements: the channel the element
// stands for, chosen among the KNX bus's channels, with its parameters on
// the page "Parameter" and the device's KNX settings on the page "Gerät".
// Both work on a copy of the whole KNX bus, so that several channels can be
// edited in one opening; the element takes the copy back through its
// command.
#pragma once

#include "Rgl700/bus/BusKanalDlg.h"
#include "Rgl700/bus/DataKNX.h"

#include <memory>
#include <vector>

class r700EinVarPropGroup;
class r700KnxSettingsPanel;
class ReglerQ9;

enum : int { ID_R700_KNX_NR = ID_R700_BUS_NR };

// What the two dialogs share: the KNX bus copy and the device's KNX
// settings on the page "Gerät".
class r700KnxDlgBase : public r700BusDlg
{
public:
    ~r700KnxDlgBase() override;

    // The element's controller and channel (0: none).
    bool SetKnx(ReglerQ9* regler, int nr);
    // After the dialog ended: the edited bus, and the number of the channel
    // shown.
    bool GetKnx(r700KnxBus& bus, int& nr);

    const r700KnxBus& GetBus() const { return m_Bus; }
    r700KnxSettingsPanel* GetSettingsPage() const { return m_Settings; }

    void ShowBezDlg(r700BezPropGroup* rows) override;

protected:
    r700KnxDlgBase(wxWindow* parent, bool eingang);

    void CreateControls();
    wxWindow* CreateSettingsPage(wxNotebook* notebook, const wxSize& seite) override;
    int GetNrChoiceWidth() const override;
    // The kind and the group address, rows 0 to 3 of both dialogs, under
    // the category "Allgemein" of that name.
    void AddAdresse(const wxString& allgemein);
    template <class K> void MarkAdresse(const std::vector<K>& kanaele, bool pruefen);

    r700KnxBus m_Bus{nullptr};
    r700KnxSettingsPanel* m_Settings = nullptr;
};

class r700KnxEinDlg : public r700BusKanalDlgT<r700KnxDlgBase, r700KnxEinDlg, r700KnxEingang>
{
public:
    // Rows of the parameter page in their order.
    enum Zeile : size_t {
        ZTyp,
        ZHaG,
        ZMiG,
        ZUnG,
        ZStabf,
        ZDpt,
        ZTeil,
        ZFakt,
        ZEinheit,
        ZSenk,
        ZStartDig,
        ZStartAna,
        ZSchk,
        ZNkss,
        ZKss,
        ZNksw,
        ZKsw,
        ZNubs,
        ZUbs,
        ZNubw,
        ZUbw,
        ZAnz
    };

    explicit r700KnxEinDlg(wxWindow* parent);

    bool SetKnxEin(ReglerQ9* regler, const int& nr) { return SetKnx(regler, nr); }
    bool GetKnxEin(r700KnxBus& bus, int& nr) { return GetKnx(bus, nr); }
    std::vector<r700KnxEingang>& Kanaele() { return m_Bus.m_Eingaenge; }

protected:
    void AppendRows() override;
    void LoadChannel(int nr) override;
    void StoreChannel(int nr) override;
    void UpdatePropStates() override;
    int GetAnz() const override { return int(m_Bus.GetAnzEingaenge()); }
    bool IsBenutzt(int nr, bool) const override;
    void OnPropertyChanged(wxPropertyGridEvent& event);

private:
    // The value row zeile edits in ein; none for the quantity row of an
    // unused input.
    WertBase* WertVon(r700KnxEingang& ein, size_t zeile);
};

class r700KnxAusDlg : public r700BusKanalDlgT<r700KnxDlgBase, r700KnxAusDlg, r700KnxAusgang>
{
public:
    enum Zeile : size_t {
        ZTyp,
        ZHaG,
        ZMiG,
        ZUnG,
        ZDpt,
        ZTeil,
        ZFakt,
        ZSendAna,
        ZSendDig,
        ZBlo,
        ZIvs,
        ZIvzt,
        ZLeEr,
        ZAnz
    };

    explicit r700KnxAusDlg(wxWindow* parent);
    ~r700KnxAusDlg() override;

    bool SetKnxAus(ReglerQ9* regler, const int& nr) { return SetKnx(regler, nr); }
    bool GetKnxAus(r700KnxBus& bus, int& nr) { return GetKnx(bus, nr); }
    std::vector<r700KnxAusgang>& Kanaele() { return m_Bus.m_Ausgaenge; }

protected:
    void AppendRows() override;
    void LoadChannel(int nr) override;
    void StoreChannel(int nr) override;
    void UpdatePropStates() override;
    int GetAnz() const override { return int(m_Bus.GetAnzAusgaenge()); }
    bool IsBenutzt(int nr, bool inChoice) const override;
    void OnPropertyChanged(wxPropertyGridEvent& event);

private:
    WertBase* WertVon(r700KnxAusgang& aus, size_t zeile);

    std::unique_ptr<r700EinVarPropGroup> m_EinVarRows;
};
