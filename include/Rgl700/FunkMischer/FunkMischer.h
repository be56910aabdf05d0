// The mixer block (type 19): a stand-alone mixer control that drives a
// mixing valve from an actual value and a setpoint with its offset,
// through an output pair and a 0-100 % value, with the valve's position
// while the block is off and the position of an initialisation run. With
// its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgTabelle.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/FunkVariablen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

// The mixer's position: "Öffnen", "Schließen", "Unverändert" (a class of
// its own, not the heating circuit's).
R700_WERT_ENUM(r700MischPos, 3);

class r700FunkMischer
    : public r700FunkBlock<r700FunkMischer, r700FunkSatz<19, 68, 11, 9>, r700FunkVariablen<5, 7>>
{
    R700_FUNK_BLOCK(r700FunkMischer);

    // The data-format version that brought the initialisation run.
    static constexpr int32_t VersionInit = 7;
    enum Eingang : int32_t { RegT = 1, Soll = 2, Off = 3, IFEV = 4 };
    enum Ausgang : int32_t { IFAV = 6 };

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);

    r700AusVar& GetAusgang(int32_t index) { return *GetAV(index); }
    WertNormInv& GetMod() { return m_Mod; }
    r700MischPos& GetPos() { return m_Pos; }
    Wert& GetGeschw() { return m_Geschw; }
    r700MischPos& GetInit() { return m_Init; }

private:
    // Inputs 1 to 4.
    WertNormInv m_Mod{"Mod", 0, U8};
    r700MischPos m_Pos{"Pos", 2, U8};
    Wert m_Geschw{"Geschw", 1000, Einheit(8), {200, 5000}, U16};
    r700MischPos m_Init{"Init", 2, U8};
};

// The mixer's dialog: mode, setpoint and offset (while no input supplies
// them), the position while off, the control speed with an actual value,
// the initialisation run's position without one.
class r700DlgMischer : public r700DlgFunkTabelle<r700FunkMischer, 11>
{
    R700_FUNK_DLG(r700DlgMischer);

    void UpdatePropStates() override;

private:
    void CreatePropGrid();
};
