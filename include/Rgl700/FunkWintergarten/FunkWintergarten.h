// The conservatory block (type 35): its windows follow the conservatory
// temperature against a set temperature in automatic mode and open and
// close commands in manual mode, driven by an output pair or an analog
// output; what they do when an enable goes off, on rain and on wind are
// its closing conditions. With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgTabelle.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/FunkVariablen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

// "Öffnen", "Schließen", "Unverändert".
R700_WERT_ENUM(r700WintergFreigAus, 3);

class r700FunkWintergarten
    : public r700FunkBlock<r700FunkWintergarten, r700FunkSatz<35, 185, 8, 18>, r700FunkVariablen<13, 12>>
{
    R700_FUNK_BLOCK(r700FunkWintergarten);

    enum Eingang : int32_t {
        FgAuto = 1,
        FenAuf,
        FenZu,
        FenKAuf,
        FenKZu,
        TrAuto,
        Temp,
        Sollt,
        Regens,
        Winds,
        OffSTemp,
        UmschA
    };

    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    Wert& GetRaumDE() { return m_RaumDE; }
    Wert& GetRaumDA() { return m_RaumDA; }
    Wert& GetRegSchw() { return m_RegSchw; }
    Wert& GetRegDE() { return m_RegDE; }
    Wert& GetRegDA() { return m_RegDA; }
    Wert& GetRegBlZt() { return m_RegBlZt; }
    Wert& GetWindschw() { return m_Windschw; }
    Wert& GetWindDE() { return m_WindDE; }
    Wert& GetWindDA() { return m_WindDA; }
    Wert& GetWindBlZt() { return m_WindBlZt; }
    r700WintergFreigAus& GetFrgAus() { return m_FrgAus; }
    Wert& GetMotorLfz() { return m_MotorLfz; }
    Wert& GetIntvZt() { return m_IntvZt; }
    Wert& GetEKlDa() { return m_EKlDa; }
    Wert& GetDKlDa() { return m_DKlDa; }
    r700WintergFreigAus& GetFrgAAus() { return m_FrgAAus; }

private:
    Wert m_RaumDE{"RaumDE", 10, Einheit(7), {-2000, 2000}, S16};
    Wert m_RaumDA{"RaumDA", 0, Einheit(7), {-2000, 2000}, S16};
    Wert m_RegSchw{"RegSchw", 300, Einheit::dimlos, {0, 1000}, U32};
    Wert m_RegDE{"RegDE", 10, Einheit::dimlos, {-50, 50}, S16};
    Wert m_RegDA{"RegDA", 0, Einheit::dimlos, {-50, 50}, S16};
    Wert m_RegBlZt{"RegBlZt", 1200, Einheit(4), {0, 21599}, U16};
    Wert m_Windschw{"Windschw", 30, Einheit(20), {0, 250}, U32};
    Wert m_WindDE{"WindDE", 10, Einheit(20), {-100, 100}, S16};
    Wert m_WindDA{"WindDA", 5, Einheit(20), {-100, 100}, S16};
    Wert m_WindBlZt{"WindBlZt", 1800, Einheit(4), {0, 21599}, U16};
    r700WintergFreigAus m_FrgAus{"FrgAus", 1, U8};
    Wert m_MotorLfz{"MotorLfz", 10, Einheit(4), {0, 179}, U16};
    Wert m_IntvZt{"IntvZt", 300, Einheit(4), {0, 21599}, U16};
    Wert m_EKlDa{"EKlDa", 0, Einheit(57), {0, 2999}, U16};
    Wert m_DKlDa{"DKlDa", 10, Einheit(57), {0, 2999}, U16};
    r700WintergFreigAus m_FrgAAus{"FrgAAus", 2, U8};
};

// The conservatory block's dialog: temperature, automatic and manual
// operation, closing conditions with the rain and wind rows enabled while
// their sensor input has a source, and each switch-on differential kept
// not below its switch-off differential.
class r700DlgWintergarten : public r700DlgFunkTabelle<r700FunkWintergarten, 24>
{
    R700_FUNK_DLG(r700DlgWintergarten);

    enum Zeile : int {
        WSolltemp = 2,
        WRaumDE,
        WRaumDA,
        WMotorlfz = 6,
        WIntervZ,
        WUmschAuto,
        WEKlickDauer = 10,
        WDKlickDauer,
        WFensterFrgAus = 13,
        WFreigabeAutoAus,
        WRegenschw = 16,
        WRegenDE,
        WRegenDA,
        WRegenBlockierz,
        WWindschw = 21,
        WWindDE,
        WWindDA,
        WWindBlockierz
    };

    void UpdatePropStates() override;

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
};
