// The cooling request block (type 29): a request temperature against its
// setpoint with a switch-on and a switch-off difference, an optional
// switch-off temperature whose own difference stands in for the request's
// while it is fed, an optional generator temperature against its minimum, a
// maximum request temperature, the generator's minimum run time and a
// one-time charge the simulation can start and stop. With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/simulation/DataSimulation.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

class r700FunkAnfKuehl : public r700Funktion
{
    wxDECLARE_DYNAMIC_CLASS(r700FunkAnfKuehl);

public:
    static constexpr int Typ = 29;
    // Bytes of the record the block writes; the rest of its area keeps the
    // image's fill.
    static constexpr int RecordSize = 119;
    // The data-format version that brought the one-time charge's inputs.
    static constexpr int EinmalLadenVersion = 18;

    // The reader by class name makes the block without pins; the factory,
    // the library and the dialog's template with pinsNow as they need.
    explicit r700FunkAnfKuehl(bool pinsNow = false);
    r700FunkAnfKuehl(const r700FunkAnfKuehl& src, d2aCloneOptions options, d2aRefMap* refs = nullptr);
    ~r700FunkAnfKuehl() override;

    static void Registriere();

    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;
    void SetPins() override;
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;
    // "T.Aus. Soll" is a setpoint only while the switch-off temperature is
    // fed, "T.Erz. Min" only while the generator temperature is.
    void UpdateEinVarStates() override;
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    r700SimButtonListe GetSimButtons() const override;
    void AssignFunk(const r700Funktion& src) override;
    bool GetRam(int& a, int& b) const override;
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    void ZuText(DokuTextFile& doku) const override;

    // The members; the record holds the switch-off difference in force.
    r700FunkGlieder Glieder() const;

    r700EinVar& GetAnfT() { return m_AnfT; }
    r700EinVar& GetAbT() { return m_AbT; }
    const r700EinVar& GetAbT() const { return m_AbT; }
    r700EinVar& GetSAnf() { return m_SAnf; }
    r700EinVar& GetSAb() { return m_SAb; }
    r700EinVar& GetErzT() { return m_ErzT; }
    r700EinVar& GetErzM() { return m_ErzM; }
    r700EinVar& GetELad() { return m_eLad; }
    r700EinVar& GetSollEL() { return m_SollEL; }
    Wert& GetDEin() { return m_DEin; }
    Wert& GetDAnf() { return m_DAnf; }
    Wert& GetDAb() { return m_DAb; }
    Wert& GetSock() { return m_Sock; }
    Wert& GetDEErz() { return m_DEErz; }
    Wert& GetDAErz() { return m_DAErz; }
    Wert& GetBr() { return m_Br; }
    r700AusVar& GetAnf() { return m_Anf; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    // The record's fields, the switch-off difference at 101 being diffAus.
    r700FunkGlieder::SatzListe Satz(Wert& diffAus) const;

    r700EinVar m_AnfT;
    r700EinVar m_AbT;
    r700EinVar m_SAnf;
    r700EinVar m_SAb;
    r700EinVar m_ErzT;
    r700EinVar m_ErzM;
    r700EinVar m_eLad;
    r700EinVar m_SollEL;
    Wert m_DEin;
    Wert m_DAnf;
    Wert m_DAb;
    Wert m_Sock;
    Wert m_DEErz;
    Wert m_DAErz;
    Wert m_Br;
    r700AusVar m_Anf;
    r700AusVar m_TAnfGrS;
    r700AusVar m_TAbsGrS;
    r700AusVar m_TSoW;
    r700AusVar m_MLzZ;
    r700AusVar m_TErzGrM;
    r700AusVar m_eSoll;
    r700AusVar m_StatEL;
};

// The cooling request's dialog: eleven value rows under six categories, the
// rows of inputs that are fed or of parts that are off disabled, and both
// switch-on/switch-off pairs kept in order.
class r700DlgAnfKuehl : public r700DlgFunktion
{
    wxDECLARE_DYNAMIC_CLASS(r700DlgAnfKuehl);

public:
    // Only for creation by class name: no controls.
    r700DlgAnfKuehl();
    explicit r700DlgAnfKuehl(wxWindow* parent);

    // Everything but the designation; the row states follow.
    bool Fuellen(const r700FunkAnfKuehl& funk);
    // SetFunktion of the base, then Fuellen.
    bool SetFunktion(r700FunkAnfKuehl* funk);
    bool GetFunktion(r700FunkAnfKuehl& funk);
    void UpdatePropStates() override;

    // A row by its name ("WAnfS", "WAnfDE", ...); none for another name.
    WertProperty* GetZeile(const wxString& name) const;

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event);

    WertProperty* m_WAnfS = nullptr;
    WertProperty* m_WAnfDE = nullptr;
    WertProperty* m_WAnfDA = nullptr;
    WertProperty* m_WAbsS = nullptr;
    WertProperty* m_WAbsDA = nullptr;
    WertProperty* m_SollEL = nullptr;
    WertProperty* m_WSockT = nullptr;
    WertProperty* m_WErzMin = nullptr;
    WertProperty* m_WErzDE = nullptr;
    WertProperty* m_WErzDA = nullptr;
    WertProperty* m_WBrML = nullptr;
    r700FunkZeilen m_Zeilen;

    wxDECLARE_EVENT_TABLE();
};
