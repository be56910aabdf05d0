// The dialogs of the KNX input and output elements: the channel the element
// stands for, chosen among the KNX bus's channels, with its parameters on
// the page "Parameter" and the device's KNX settings on the page "Gerät".
// Both work on a copy of the whole KNX bus, so that several channels can be
// edited in one opening; the element takes the copy back through its
// command.
#pragma once

#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/functions/DataDlg.h"

#include <memory>
#include <vector>

class r700EinVarPropGroup;
class r700KnxSettingsPanel;
class ReglerQ9;
class ZOComboBox;

enum : int { ID_R700_KNX_NR = 11331 };

// What the two dialogs share: the channel choice, the two pages, the
// switching between channels and the title.
class r700KnxDlgBase : public r700DataDlg
{
public:
    ~r700KnxDlgBase() override;

    // The element's controller and channel (0: none).
    bool SetKnx(ReglerQ9* regler, int nr);
    // After the dialog ended: the edited bus, and the number of the channel
    // shown.
    bool GetKnx(r700KnxBus& bus, int& nr);

    const r700KnxBus& GetBus() const { return m_Bus; }
    int GetIndex() const { return m_Index; }
    ZOComboBox* GetNrChoice() const { return m_NrChoice; }
    wxNotebook* GetNotebook() const { return m_Notebook; }
    r700KnxSettingsPanel* GetSettingsPage() const { return m_Settings; }
    wxPGProperty* GetRow(size_t zeile) const { return zeile < m_Rows.size() ? m_Rows[zeile] : nullptr; }

    void UpdateTitle() override;
    void ShowBezDlg(r700BezPropGroup* rows) override;

protected:
    r700KnxDlgBase(wxWindow* parent, bool eingang);

    // The controls; the subclass's rows go in between through AppendRows.
    void CreateControls();
    virtual void AppendRows() = 0;
    virtual void LoadChannel(int nr) = 0;
    virtual void StoreChannel(int nr) = 0;
    virtual void UpdatePropStates() = 0;
    // Channels 1..n of the vector the dialog edits.
    virtual int GetAnz() const = 0;
    // Whether channel nr counts as in use in the choice and the title.
    virtual bool IsBenutzt(int nr, bool inChoice) const = 0;
    virtual r700NWEinAus& GetKanal(int nr) = 0;
    virtual const wxString& GetKanalName(int nr) const = 0;
    template <class K> void MarkAdresse(const std::vector<K>& kanaele, bool pruefen);
    void FillNrChoice();
    void OnNrChanged(wxCommandEvent& event);
    void OnOhneZuweisen(wxCommandEvent& event);

    // A row appended under its category (or under the row parent).
    wxPGProperty* AddZeile(wxPGProperty* row, wxPGProperty* parent = nullptr);
    void Inhalt(size_t zeile, bool an);
    void SetRowWert(size_t zeile, const WertBase& wert);
    void GetRowWert(size_t zeile, WertBase& wert) const;
    void SelectAgain(wxPGProperty* row);

    const bool m_Eingang;
    r700KnxBus m_Bus{nullptr};
    int m_Index = 0;
    int m_LastSel = 0;
    wxNotebook* m_Notebook = nullptr;
    r700KnxSettingsPanel* m_Settings = nullptr;
    wxPanel* m_ParamPage = nullptr;
    ZOComboBox* m_NrChoice = nullptr;
    std::vector<wxPGProperty*> m_Rows;
};

class r700KnxEinDlg : public r700KnxDlgBase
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

protected:
    void AppendRows() override;
    void LoadChannel(int nr) override;
    void StoreChannel(int nr) override;
    void UpdatePropStates() override;
    int GetAnz() const override { return int(m_Bus.GetAnzEingaenge()); }
    bool IsBenutzt(int nr, bool) const override;
    r700NWEinAus& GetKanal(int nr) override { return Gezeigt(nr); }
    const wxString& GetKanalName(int nr) const override { return m_Bus.m_Eingaenge[size_t(nr)].GetName(); }
    void OnPropertyChanged(wxPropertyGridEvent& event);

private:
    r700KnxEingang& Gezeigt(int nr) { return m_Bus.m_Eingaenge[size_t(nr)]; }
    r700KnxEingang& Gezeigt() { return Gezeigt(m_Index); }
    // The value row zeile edits in ein; none for the quantity row of an
    // unused input.
    WertBase* WertVon(r700KnxEingang& ein, size_t zeile);
};

class r700KnxAusDlg : public r700KnxDlgBase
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

protected:
    void AppendRows() override;
    void LoadChannel(int nr) override;
    void StoreChannel(int nr) override;
    void UpdatePropStates() override;
    int GetAnz() const override { return int(m_Bus.GetAnzAusgaenge()); }
    bool IsBenutzt(int nr, bool inChoice) const override;
    r700NWEinAus& GetKanal(int nr) override { return Gezeigt(nr); }
    const wxString& GetKanalName(int nr) const override { return m_Bus.m_Ausgaenge[size_t(nr)].GetName(); }
    void OnPropertyChanged(wxPropertyGridEvent& event);

private:
    r700KnxAusgang& Gezeigt(int nr) { return m_Bus.m_Ausgaenge[size_t(nr)]; }
    r700KnxAusgang& Gezeigt() { return Gezeigt(m_Index); }
    WertBase* WertVon(r700KnxAusgang& aus, size_t zeile);

    std::unique_ptr<r700EinVarPropGroup> m_EinVarRows;
};
