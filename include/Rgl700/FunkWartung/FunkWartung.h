// The maintenance block (type 13): a maintenance run started by an
// external switch or push button (or the simulation's button) that
// requests the heat generator at a set output for a total running time,
// with up to twelve heating circuits of the controller taking part. With
// its dialog.
#pragma once

#include "Rgl700/devices/BetModulPropGroup.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgTabelle.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/simulation/DataSimulation.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

class r700FunkWartung : public r700FunkBlock<r700FunkWartung, r700FunkSatz<13, 83>, r700FunkMitBetFunk>
{
    R700_FUNK_BLOCK(r700FunkWartung);

    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    // "Wartung starten", then "Wartung stoppen".
    r700SimButtonListe GetSimButtons() const override;
    bool GetRam(int& a, int& b) const override;

    r700EinVar& GetExS() { return m_Fg; }
    r700EinVar& GetExT() { return m_ExT; }
    Wert& GetLauf() { return m_Lauf; }
    Wert& GetBr() { return m_Br; }
    r700AusVar& GetAusgang(int32_t index) { return *GetAV(index); }

private:
    r700EinVar m_ExT;
    Wert m_Lauf{"Lauf", 1200, Einheit(4), {0, 10799}, U16};
    Wert m_Br{"Br", 1000, Einheit(8), {200, 1000}, U16};
    r700AusVar m_Anf;
    r700AusVar m_AvBr;
    r700AusVar m_Lfzz;
};

// The maintenance block's dialog: running time and generator output, and
// the heating circuits taking part, their selectors following the count.
class r700DlgWartung : public r700DlgFunkTabelle<r700FunkWartung, 4>
{
    R700_FUNK_DLG(r700DlgWartung);

    // After SetFunktion: groups, participants and rows from the block.
    bool FunkToDlg(const r700FunkWartung& funk);
    // The participants are written back even when a variable was not.
    bool DlgToFunk(r700FunkWartung& funk);

    r700BetModulPropGroup& GetBetGroup() { return m_Bet; }

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;

    r700BetModulPropGroup m_Bet{r700ZocoModul::Funktion, false};
};
