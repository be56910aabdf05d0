// The dialogs of the CAN input and output elements: the signal kind and the
// channel number the element stands for, the channel's parameters on the
// page "Parameter" and the controller's CAN settings on the page "Gerät",
// all on a copy of the whole CAN bus.
#pragma once

#include "Rgl700/bus/DataBusDlg.h"
#include "Rgl700/bus/DataCAN.h"

#include <memory>

class ReglerQ9;
class r700CANBusSettingsPanel;
class r700EinVarPropGroup;

// What the two dialogs share: the kind choice, the number choice whose
// entries are the numbers 1..n, the number remembered across kinds, and
// the settings page.
class r700CANDlgBase : public r700BusDlg
{
public:
    ~r700CANDlgBase() override;

    // The element's controller, channel number (0: none) and signal kind.
    bool SetCAN(ReglerQ9* regler, int nr, const r700NWTyp& typ);
    // After the dialog ended: the edited bus, the number and kind shown.
    bool GetCAN(r700CANBus& bus, int& nr, r700NWTyp& typ);

    const r700CANBus& GetBus() const { return m_CAN; }
    int GetTyp() const { return m_Typ; }
    int GetMerkNr() const { return m_MerkNr; }
    ZOComboBox* GetTypChoice() const { return m_TypChoice; }
    r700CANBusSettingsPanel* GetSettingsPage() const { return m_Settings; }

    void ShowBezDlg(r700BezPropGroup* rows) override;

protected:
    r700CANDlgBase(wxWindow* parent, bool eingang);
    explicit r700CANDlgBase(bool eingang);

    wxWindow* CreateSettingsPage(wxNotebook* notebook, const wxSize& seite) override;
    void AddVorNrChoice(wxBoxSizer* zeile) override;
    int GetNrChoiceWidth() const override;
    // Channel nr of the analog or digital vector of the kind shown; element
    // 0 of the analog vector while unused or past the vector.
    template <class K> K& Kanal(std::vector<K>& analog, std::vector<K>& digital, int nr) const;
    // The channels of that vector; none while unused.
    template <class K> int Anz(const std::vector<K>& analog, const std::vector<K>& digital) const;
    // Entry i - 1 is channel i of the kind shown; no entries while unused.
    void FillNrChoice() override;
    void OnNrChanged(wxCommandEvent& event) override;
    void OnTypChanged(wxCommandEvent& event);
    // The number choice selected at the remembered number and enabled for
    // a kind in use.
    void UpdateNrChoice();

    r700CANBus m_CAN{nullptr, 1, wxString()};
    int m_Typ = r700NWEinAus::Unbenutzt;
    int m_MerkNr = 1;
    ZOComboBox* m_TypChoice = nullptr;
    r700CANBusSettingsPanel* m_Settings = nullptr;
};

// The dialog of one side (the inputs when E) with channels of class K, in
// that side's analog and digital vectors of the bus copy: the channel
// shown by number, their count, names and use, and the side's named entry
// points to SetCAN and GetCAN.
template <class K, bool E> class r700CANKanalDlgT : public r700CANDlgBase
{
public:
    bool SetCANEin(ReglerQ9* regler, const int& nr, const r700NWTyp& typ) requires E
    {
        return SetCAN(regler, nr, typ);
    }
    bool GetCANEin(r700CANBus& bus, int& nr, r700NWTyp& typ) requires E { return GetCAN(bus, nr, typ); }
    bool SetCANAus(ReglerQ9* regler, const int& nr, const r700NWTyp& typ) requires(!E)
    {
        return SetCAN(regler, nr, typ);
    }
    bool GetCANAus(r700CANBus& bus, int& nr, r700NWTyp& typ) requires(!E) { return GetCAN(bus, nr, typ); }

protected:
    explicit r700CANKanalDlgT(wxWindow* parent) : r700CANDlgBase(parent, E) {}
    r700CANKanalDlgT() : r700CANDlgBase(E) {}

    int GetAnz() const override;
    // An input with a signal kind; an output as every bus's output is.
    bool IsBenutzt(int nr, bool inChoice) const override;
    r700NWEinAus& GetKanal(int nr) override { return Gezeigt(nr); }
    wxString GetKanalName(int nr) const override { return Gezeigt(nr).GetName(); }

    K& Gezeigt(int nr);
    const K& Gezeigt(int nr) const { return const_cast<r700CANKanalDlgT*>(this)->Gezeigt(nr); }
};

// The frames of both dialogs stand in their source.
extern template class r700CANKanalDlgT<r700CANEingang, true>;
extern template class r700CANKanalDlgT<r700CANAusgang, false>;

class r700CANEinDlg : public r700CANKanalDlgT<r700CANEingang, true>
{
public:
    // Rows of the parameter page before the shared input rows.
    enum Zeile : size_t { ZKnot, ZAusg, ZTmot, ZAnz };

    explicit r700CANEinDlg(wxWindow* parent);
    // Only for creation by class name: no window, no controls.
    r700CANEinDlg();

protected:
    void AppendRows() override;
    void LoadChannel(int nr) override;
    void StoreChannel(int nr) override;
    void UpdatePropStates() override;
    bool IsTitelMitBez() const override;
    void OnPropertyChanged(wxPropertyGridEvent& event);

    wxDECLARE_DYNAMIC_CLASS(r700CANEinDlg);
};

class r700CANAusDlg : public r700CANKanalDlgT<r700CANAusgang, false>
{
public:
    enum Zeile : size_t { ZSendAna, ZSendDig, ZBlo, ZInt, ZAnz };

    explicit r700CANAusDlg(wxWindow* parent);
    // Only for creation by class name: no window, no controls, the rows of
    // the input variable.
    r700CANAusDlg();
    ~r700CANAusDlg() override;

    r700EinVarPropGroup* GetEinVarRows() const { return m_EinVarRows.get(); }

protected:
    void AppendRows() override;
    void LoadChannel(int nr) override;
    void StoreChannel(int nr) override;
    void UpdatePropStates() override;

private:
    std::unique_ptr<r700EinVarPropGroup> m_EinVarRows;

    wxDECLARE_DYNAMIC_CLASS(r700CANAusDlg);
};
