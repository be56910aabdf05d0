// The logic block (type 10): up to ten digital inputs combined by "Oder",
// "Und", "Flip Flop" or "Exklusiv Oder" into a result and its inverse, with
// the two results that stand while the block is disabled. The number of
// inputs in use follows the highest input that has a source. With its
// dialog, which asks before a standard designation naming another mode is
// taken.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

// The mode: "Oder", "Und", "Flip Flop", "Exklusiv Oder".
R700_WERT_ENUM(r700LogikTyp, 4);

class r700FunkLogik : public r700FunkBlock<r700FunkLogik, r700FunkSatz<10, 153>>
{
    R700_FUNK_BLOCK(r700FunkLogik);

    static constexpr int AnzEingaenge = 10;
    // Standard designations 2 to 5 name the modes 0 to 3.
    static constexpr int BezErsterModus = 2;

    // "Anz" becomes the number of the highest input with a source, 1 when
    // none has one.
    void UpdateEinVarStates() override;
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    bool GetRam(int& a, int& b) const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    // Input n (1 to 10).
    r700EinVar& GetEingang(int n) { return m_EV[size_t(n - 1)]; }
    Wert& GetAnz() { return m_Anz; }
    const Wert& GetAnz() const { return m_Anz; }
    r700LogikTyp& GetModus() { return m_Typ; }
    const r700LogikTyp& GetModus() const { return m_Typ; }

private:
    r700EinVar m_EFgA;
    r700EinVar m_IFgA;
    std::array<r700EinVar, AnzEingaenge> m_EV;
    Wert m_Anz;
    r700LogikTyp m_Typ;
    r700AusVar m_Erg;
    r700AusVar m_Inv;
};

// The logic block's dialog: the mode; on OK the designation is checked
// against it.
class r700DlgLogik : public r700DlgFunkBlock<r700DlgLogik, r700FunkLogik>
{
    R700_FUNK_DLG(r700DlgLogik);

    // The groups, then "Anz" derived from them, then (when they could be
    // read) the mode and the output groups.
    bool GetFunktion(r700FunkLogik& funk);

    WertEnumProperty* GetPropModus() const { return m_PropModus; }

private:
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
    void OnOk(wxCommandEvent& event);

    WertEnumProperty* m_PropModus = nullptr;

    wxDECLARE_EVENT_TABLE();
};
