// The heating-circuit block (type 1): one heating circuit with its pump and
// mixer, its flow set temperature from a heating curve or a fixed value,
// room influence, frost protection and switch-off conditions. Its record
// holds the parameters in an order of their own (pairs per switch-off
// condition), which its reader checks pair by pair.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgTabelle.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/FunkVariablen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"
#include "common/ZOTranslation.h"

#include <array>

// "Zeit/Auto", "Normal", "Abgesenkt", "Standby/Frostschutz".
R700_WERT_ENUM(r700WertHzBetrieb, 4);
// "Temperatur" (two points), "Steilheit" (slope and level).
R700_WERT_ENUM(r700WertHzKurve, 2);
// "Fixwert", "Außentemp.".
R700_WERT_ENUM(r700WertHzRegelung, 2);
// The mixer while the pump is off: "Öffnen", "Schließen", "Unverändert",
// "Regeln".
R700_WERT_ENUM(r700WertHzMisch, 4);
// The mixer while its enable is off: "Öffnen", "Schließen", "Unverändert".
R700_WERT_ENUM(r700WertMischPos, 3);

// The 44 parameters of a heating circuit, in the order of its project
// element.
struct r700HzParameter {
    r700WertHzBetrieb Betrieb{"Betrieb", 0, U8};
    Wert RaumAbsenk{"RaumAbsenk", 160, Einheit(1), {0, 450}, S32};
    Wert RaumNormal{"RaumNormal", 200, Einheit(1), {0, 450}, S32};
    Wert Vorhaltezeit{PTRNCCC_("16", "20", "22", "Vorhaltezeit"), 0, Einheit(5), {0, 719}, U32};
    Wert MWVorlauf{"MWVorlauf", 600, Einheit(4), {0, 691199}, U32};
    Wert MWAbschalt{"MWAbschalt", 1800, Einheit(4), {0, 691199}, U32};
    r700WertHzRegelung Regelung{"Regelung", 1, U8};
    r700WertHzKurve Heizk{"Heizk", 0, U8};
    Wert Raumeinfl{"Raumeinfl", 0, Einheit(8), {0, 900}, U16};
    Wert Einschltueh{"Einschltueh", 0, Einheit(8), {0, 200}, U16};
    Wert plus10{"plus10", 350, Einheit(1), {0, 2000}, S16};
    Wert minus20{"minus20", 600, Einheit(1), {0, 2000}, S16};
    Wert Steilheit{PTR_("Steilheit"), 60, Einheit(24), {5, 250}, U16};
    Wert Niveau{PTR_("Niveau"), 0, Einheit(7), {-1000, 1000}, S16};
    Wert Max{"Max", 650, Einheit(1), {0, 2000}, S16};
    Wert Min{"Min", 200, Einheit(1), {0, 2000}, S16};
    Wert MinNormal{"MinNormal", 400, Einheit(1), {0, 2000}, S16};
    WertNeinJa RaumIstGrSoll{"RaumIstGrSoll", 0, U8};
    Wert RaumDEin{"RaumDEin", -5, Einheit(7), {-2000, 2000}, S16};
    Wert RaumDAus{"RaumDAus", 0, Einheit(7), {-2000, 2000}, S16};
    WertNeinJa AbsRaumIstGrSoll{"AbsRaumIstGrSoll", 0, U8};
    Wert AbsRaumDEin{"AbsRaumDEin", -5, Einheit(7), {-2000, 2000}, S16};
    Wert AbsRaumDAus{"AbsRaumDAus", 0, Einheit(7), {-2000, 2000}, S16};
    WertNeinJa VLSollKlMin{"VLSollKlMin", 1, U8};
    Wert VLDEin{"VLDEin", 10, Einheit(7), {-2000, 2000}, S16};
    Wert VLDAus{"VLDAus", -10, Einheit(7), {-2000, 2000}, S16};
    WertNeinJa AussenMWaGrMax{"AussenMWaGrMax", 0, U8};
    Wert AussenMax{"AussenMax", 200, Einheit(1), {-500, 1000}, S16};
    Wert AussenDEin{"AussenDEin", -20, Einheit(7), {-2000, 2000}, S16};
    Wert AussenDAus{"AussenDAus", 0, Einheit(7), {-2000, 2000}, S16};
    WertNeinJa AbsAussenIstGrMin{"AbsAussenIstGrMin", 0, U8};
    Wert AbsAussenMax{"AbsAussenMax", 100, Einheit(1), {-500, 1000}, S16};
    Wert AbsAussenDEin{"AbsAussenDEin", -20, Einheit(7), {-2000, 2000}, S16};
    Wert AbsAussenDAus{"AbsAussenDAus", 0, Einheit(7), {-2000, 2000}, S16};
    WertNeinJa VLIstGrMax{"VLIstGrMax", 0, U8};
    Wert VLMaxDEin{"VLMaxDEin", -10, Einheit(7), {-2000, 2000}, S16};
    Wert VLMaxDAus{"VLMaxDAus", 30, Einheit(7), {-2000, 2000}, S16};
    r700WertHzMisch MischerAus{"MischerAus", 1, U8};
    r700WertMischPos FgMischerAus{"FgMischerAus", 2, U8};
    Wert AussenMWr{"AussenMWr", 50, Einheit(1), {-500, 1000}, S16};
    Wert VorlIst{"VorlIst", 50, Einheit(1), {-500, 1000}, S16};
    Wert RaumFrost{"RaumFrost", 50, Einheit(1), {0, 450}, S16};
    Wert VerzFrost{"VerzFrost", 43200, Einheit(4), {0, 691199}, U32};
    Wert Regelgeschw{"Regelgeschw", 1000, Einheit(8), {200, 5000}, U16};
};

class r700FunkHeizkreis
    : public r700FunkBlock<r700FunkHeizkreis, r700FunkSatz<1, 290, 24, 41>, r700FunkVariablen<17, 25>>
{
    R700_FUNK_BLOCK(r700FunkHeizkreis);

    // Data-format versions: "VerzFrost" came with 2, "VorlIst" with 7.
    static constexpr int32_t VersionVerzFrost = 2;
    static constexpr int32_t VersionVorlIst = 7;
    // Inputs and outputs the other members depend on.
    enum Eingang : int32_t { RT = 4, VLT = 5, AT = 6, HeizVLExt = 13, TVLExt = 14 };
    enum Ausgang : int32_t { AnfST = 21, VzzFrost = 22, RaumNorm = 23, RaumAbs = 24 };

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    // The external flow set temperature is a set value exactly while the
    // switch to it has a source.
    void UpdateEinVarStates() override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700AusVar& GetAusgang(int32_t index) { return *GetAV(index); }
    r700HzParameter& GetPar() { return m_P; }
    const r700HzParameter& GetPar() const { return m_P; }

private:
    // Inputs 1 to 16.
    r700HzParameter m_P;
};

// The heating circuit's dialog: 45 rows under 18 categories, the curve
// points named by the kind of control, the rows of switch-off conditions
// whose inputs have no source or whose switch is off disabled, and each
// condition's differences kept in order. The output groups follow the pins,
// the demand set temperature first.
class r700DlgHeizkreis : public r700DlgFunkTabelle<r700FunkHeizkreis, 63>
{
    R700_FUNK_DLG(r700DlgHeizkreis);

    // The rows by their number in the parameter page's table (1 to 63).

    // After SetFunktion: groups and rows from the block, then the states.
    bool FunkToDlg(const r700FunkHeizkreis& funk);
    bool DlgToFunk(r700FunkHeizkreis& funk);
    void UpdatePropStates() override;

    // Row n of the table; none for a category or another number.

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
};
