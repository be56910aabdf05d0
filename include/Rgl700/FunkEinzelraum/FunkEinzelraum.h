// The single-room control block (type 34): heats or cools one room around
// its set temperature, with optional floor limits, delays between heating
// and cooling and outside-temperature conditions that switch either off.
// Its record holds the differences in an order of their own, checked pair
// by pair as they are read. With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgTabelle.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/FunkVariablen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

// "Zeit/Auto", "Heizen", "Kühlen", "Standby/Frostschutz".
R700_WERT_ENUM(r700WertEinzelrBetrieb, 4);

// The 21 parameters, in the order of the block's project element.
struct r700ErParameter {
    r700WertEinzelrBetrieb Betrieb{"Betrieb", 0, U8};
    Wert HeizDE{"HeizDE", -5, Einheit(7), {-2000, 2000}, S16};
    Wert HeizDA{"HeizDA", 0, Einheit(7), {-2000, 2000}, S16};
    Wert KuehlDE{"KuehlDE", 5, Einheit(7), {-2000, 2000}, S16};
    Wert KuehlDA{"KuehlDA", 0, Einheit(7), {-2000, 2000}, S16};
    Wert BMinDE{"BMinDE", -5, Einheit(7), {-2000, 2000}, S16};
    Wert BMinDA{"BMinDA", 0, Einheit(7), {-2000, 2000}, S16};
    Wert BMaxDE{"BMaxDE", 0, Einheit(7), {-2000, 2000}, S16};
    Wert BMaxDA{"BMaxDA", 5, Einheit(7), {-2000, 2000}, S16};
    Wert VerzKH{"VerzKH", 0, Einheit(4), {0, 172799}, U32};
    Wert VerzHK{"VerzHK", 0, Einheit(4), {0, 172799}, U32};
    Wert AusFZ{"AusFZ", 1800, Einheit(4), {0, 691199}, U32};
    WertNeinJa MWaGrMaxHeiz{"MWaGrMaxHeiz", 0, U8};
    Wert AusMaxHeiz{"AusMaxHeiz", 200, Einheit(1), {-2732, 20000}, S32};
    Wert AusHeizDE{"AusHeizDE", -20, Einheit(7), {-2000, 2000}, S16};
    Wert AusHeizDA{"AusHeizDA", 0, Einheit(7), {-2000, 2000}, S16};
    WertNeinJa MWaKlMinKuehl{"MWaKlMinKuehl", 0, U8};
    Wert AusMinKuehl{"AusMinKuehl", 200, Einheit(1), {-2732, 20000}, S32};
    Wert AusKuehlDE{"AusKuehlDE", 20, Einheit(7), {-2000, 2000}, S16};
    Wert AusKuehlDA{"AusKuehlDA", 0, Einheit(7), {-2000, 2000}, S16};
    Wert RaumFrost{"RaumFrost", 50, Einheit(1), {0, 450}, S16};
};

class r700FunkEinzelraum
    : public r700FunkBlock<r700FunkEinzelraum, r700FunkSatz<34, 186, 8, 18>, r700FunkVariablen<11, 18>>
{
    R700_FUNK_BLOCK(r700FunkEinzelraum);

    // The data-format version that brought the operating mode.
    static constexpr int32_t VersionBetrieb = 18;
    enum Eingang : int32_t { RTemp = 3, ATemp = 4, BTemp = 5, RSTemp = 7, BSTemp = 8 };
    enum Ausgang : int32_t { Frostsch = 5, Betr = 17 };

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    // The floor set temperature is a set value only while a floor sensor
    // is connected.
    void UpdateEinVarStates() override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700AusVar& GetAusgang(int32_t index) { return *GetAV(index); }
    r700ErParameter& GetPar() { return m_P; }
    const r700ErParameter& GetPar() const { return m_P; }

private:
    // Inputs 1 to 10.
    r700ErParameter m_P;
};

// The single-room control's dialog: the room and floor set temperatures and
// differences, delays, the outside-temperature conditions, frost
// protection; the floor rows only with a floor sensor, the outside rows
// only with an outside sensor and their switch on, and the differences of
// heating, cooling and the floor limits kept in order with each other.
class r700DlgEinzelraum : public r700DlgFunkTabelle<r700FunkEinzelraum, 32>
{
    R700_FUNK_DLG(r700DlgEinzelraum);

    // After SetFunktion: groups and rows from the block, then the states.
    bool FunkToDlg(const r700FunkEinzelraum& funk);
    void UpdatePropStates() override;
    // The rows of one outside-temperature condition by its switch.
    void UpdateAbschHeizen();
    void UpdateAbschKuehlen();

    // Row n of the parameter page's table (1 to 32); none for a category.

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
    void UpdateAbsch(int schalter);
};
