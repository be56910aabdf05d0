// The timer block (type 14): six modes (pulse, run-on time, delay, minimum
// run time, blocking time, astable) started by a trigger input; the edge
// that triggers counts in pulse mode only, retriggering in every mode but
// astable, stopping by a retrigger in pulse mode only. On and off times are
// parameters an input may replace, the duty cycle an input with an own
// value. With its dialog and a start/stop button in the simulation.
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

// "Impuls", "Nachlaufzeit", "Verzögerung", "Mindestlaufzeit",
// "Blockadezeit", "Astabil".
R700_WERT_ENUM(r700WertTimerModus, 6);
// "Pos/Neg", "Positiv", "Negativ".
R700_WERT_ENUM(r700WertTimerFlanke, 3);
// "Nein", "Ja", "Stoppen".
R700_WERT_ENUM(r700WertTimerRetriggern, 3);
// "Wird 0 gesetzt", "Läuft weiter", "Pausiert", "Neu laden".
R700_WERT_ENUM(r700WertFgTimerAus, 4);

class r700FunkTimer
    : public r700FunkBlock<r700FunkTimer, r700FunkSatz<14, 75, 4, 13>, r700FunkVariablen<5, 3>>
{
    R700_FUNK_BLOCK(r700FunkTimer);

    enum Eingang : int32_t { Trig = 1, Verh, EinZ, AusZ };
    static constexpr int32_t ModusImpuls = 0;
    static constexpr int32_t ModusAstabil = 5;
    // Images from version 3 hold the times in tenths of a second, from 7
    // the time inputs.
    static constexpr int32_t VersionZehntel = 3;
    static constexpr int32_t VersionZeitEingaenge = 7;

    // Outside pulse mode "Stoppen" becomes "Ja" and only "Nein" and "Ja"
    // may be chosen; in pulse mode all three.
    void RetriggerRegel();

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    r700SimButtonListe GetSimButtons() const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700WertTimerModus& GetMod() { return m_Mod; }
    r700WertTimerFlanke& GetFlank() { return m_Flank; }
    r700WertTimerRetriggern& GetRetr() { return m_Retr; }
    Wert& GetEin() { return m_Ein; }
    Wert& GetAus() { return m_Aus; }
    r700WertFgTimerAus& GetFgA() { return m_FgA; }

private:
    // Older files and images held the times in whole seconds.
    void ZeitenInZehntel();

    r700WertTimerModus m_Mod{"Mod", 0, U8};
    r700WertTimerFlanke m_Flank{"Flank", 0, U8};
    r700WertTimerRetriggern m_Retr{"Retr", 0, U8};
    Wert m_Ein{PTRNC_("Pin", "Ein"), 0, Einheit(57), {0, 317087999}, U32};
    Wert m_Aus{PTRNC_("Pin", "Aus"), 0, Einheit(57), {0, 317087999}, U32};
    r700WertFgTimerAus m_FgA{"FgA", 0, U8};
};

// The timer block's dialog: mode, trigger edge and retriggering, the pulse
// time or (astable) on and off times, the duty cycle ("E.V." while an
// input gives it) and what the remaining time does when the enable goes
// off; a mode change re-decides which rows are in use and the retrigger
// choices.
class r700DlgTimer : public r700DlgFunkTabelle<r700FunkTimer, 13>
{
    R700_FUNK_DLG(r700DlgTimer);

    enum Zeile : int {
        WModus = 2,
        WFlanke = 4,
        WRetriggern,
        WDauer = 7,
        WImpEin,
        WImpAus,
        WTastverh = 11,
        WFgA = 13
    };

    bool DlgToFunk(r700FunkTimer& funk);
    void UpdatePropStates() override;

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
};
