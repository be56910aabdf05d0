// The solar start / drainback block (type 16): one to twelve participating
// solar control blocks started in a daily window, by flushing and repeating
// ("Solarstart") or by filling and blocking ("Drainback"), on a radiation
// threshold or an activation gradient. With its dialog and the value of its
// start mode.
#pragma once

#include "Rgl700/devices/BetModulPropGroup.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

// The start mode: 0 "Solarstart", 1 "Drainback".
R700_WERT_ENUM(r700StartModus, 2);

class r700FunkSolStart : public r700FunkBlock<r700FunkSolStart, r700FunkSatz<16, 99>, r700FunkMitBetFunk>
{
    R700_FUNK_BLOCK(r700FunkSolStart);

    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    bool GetRam(int& a, int& b) const override;
    // The times at 87 and 89 go to the pair of the mode just read.
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700EinVar& GetStr() { return m_Str; }
    r700EinVar& GetTemp() { return m_Temp; }
    r700StartModus& GetModus() { return m_Modus; }
    const r700StartModus& GetModus() const { return m_Modus; }
    Wert& GetAnfang() { return m_Anfang; }
    Wert& GetEnde() { return m_Ende; }
    Wert& GetSpuel() { return m_Spuel; }
    Wert& GetInt() { return m_Int; }
    Wert& GetFuell() { return m_Fuell; }
    Wert& GetBlock() { return m_Block; }
    Wert& GetAktG() { return m_AktG; }
    Wert& GetAktS() { return m_AktS; }
    r700AusVar& GetSpuelAus() { return m_SpuelAus; }

private:
    // The record's fields, erste and zweite at 87 and 89.
    r700FunkGlieder::SatzListe Satz(Wert& erste, Wert& zweite) const;

    r700EinVar m_Str;
    r700EinVar m_Temp;
    r700StartModus m_Modus;
    Wert m_Anfang;
    Wert m_Ende;
    Wert m_Spuel;
    Wert m_Int;
    Wert m_Fuell;
    Wert m_Block;
    Wert m_AktG;
    Wert m_AktS;
    r700AusVar m_SpuelAus;
    r700AusVar m_Fenster;
    r700AusVar m_Lfzz;
    r700AusVar m_Warte;
    r700AusVar m_Tages;
    r700AusVar m_Fehl;
    r700AusVar m_Anz;
};

// The solar start's dialog: the mode with the times of each mode shown only
// in it, the start condition by the inputs' sources, and the participating
// solar control blocks.
class r700DlgSolStart : public r700DlgFunkBlock<r700DlgSolStart, r700FunkSolStart>
{
    R700_FUNK_DLG(r700DlgSolStart);

    bool Fuellen(const r700FunkSolStart& funk);
    bool GetFunktion(r700FunkSolStart& funk);
    void UpdatePropStates() override;

    r700BetModulPropGroup& GetBetGroup() { return m_Bet; }
    WertEnumProperty* GetPropModus() const { return m_WModus; }

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;

    r700BetModulPropGroup m_Bet{r700ZocoModul::Funktion, false};
    WertEnumProperty* m_WModus = nullptr;
    WertProperty* m_WSpuel = nullptr;
    WertProperty* m_WInt = nullptr;
    WertProperty* m_WFuell = nullptr;
    WertProperty* m_WBlock = nullptr;
    WertProperty* m_WAktG = nullptr;
    WertProperty* m_WAktS = nullptr;
};
