// The stage switch block (type 45): gives the current stage, its status in
// automatic operation and one status per stage 0 to 6. The stage comes from
// the automatic input, in manual operation (and always while that input is
// unfed) from the manual stage, and while forced operation is on from the
// forced stage. In mode "Stufen" the stages are the whole numbers from
// "Minimalstufe" to "Maximalstufe" (at most 0 to 6); in mode "Werte" they
// are values of a function quantity between the two limits, moved in steps.
// With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgTabelle.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/FunkVariablen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

// "Stufen", "Werte".
R700_WERT_ENUM(r700StufenModus, 2);
// "Automatik", "Hand".
R700_WERT_ENUM(r700StufenBetrieb, 2);

class r700FunkStufen
    : public r700FunkBlock<r700FunkStufen, r700FunkSatz<45, 106, 8, 18>, r700FunkVariablen<5, 9>>
{
    R700_FUNK_BLOCK(r700FunkStufen);

    enum Eingang : int32_t { StAu = 1, TrAu = 2, ZwBe = 3, StZw = 4 };
    enum Modus : int32_t { Stufen = 0, Werte = 1 };
    // Images from this data-format version on hold mode, quantity and step
    // and the limits in four bytes.
    static constexpr int32_t VersionWerte = 20;

    // The mode with its defaults: "Stufen" 0 to 3 in steps of 1, "Werte"
    // 15.0 to 25.0 °C with manual and forced stage 20.0 °C in steps of
    // 0.5 K.
    void SetModus(const r700StufenModus& modus);
    // The quantity (none but 0 in mode "Stufen") with the units and limits
    // of the stage limits and the step; the minimum is kept below the
    // maximum.
    void SetFktGr(const r700WertFktGr& fktGr);
    // The limits, and the manual and forced stage held between them.
    void SetMinMax(const Wert& min, const Wert& max);

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    // Automatic, manual, stage up and down; in mode "Stufen" one per stage
    // from 0 to the maximum.
    r700SimButtonListe GetSimButtons() const override;
    // While the automatic input has a source and the operation is "Hand".
    bool IsHandbetrieb() const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700FunkRahmen::VorabListe Vorab() const { return {&m_Modus, &m_FktGr, &m_Min, &m_Max}; }

    r700StufenModus& GetModus() { return m_Modus; }
    const r700StufenModus& GetModus() const { return m_Modus; }
    r700WertFktGr& GetFktGr() { return m_FktGr; }
    Wert& GetMin() { return m_Min; }
    Wert& GetMax() { return m_Max; }
    Wert& GetSchr() { return m_Schr; }
    r700StufenBetrieb& GetBetr() { return m_Betr; }
    Wert& GetStHa() { return m_StHa; }
    Wert& GetStufeZwang() { return m_EV[StZw - 1].GetWert(); }

private:
    r700StufenModus m_Modus{"Mode", 0, U8};
    r700WertFktGr m_FktGr{"FktGr", 0, U8};
    Wert m_Min{"Min", 0, Einheit(0), {0, 0}, S32};
    Wert m_Max{"Max", 0, Einheit(0), {0, 0}, S32};
    Wert m_Schr{"Schr", 0, Einheit(0), {0, 0}, S32};
    r700StufenBetrieb m_Betr{"Betr", 0, U8};
    Wert m_StHa{"StHa", 0, Einheit(0), {0, 0}, S32};
};

// The stage switch's dialog: mode, quantity, limits, step, forced stage and
// the manual operation. A change of mode, quantity or limits is worked out
// on a scratch block with the block's own rules and the rows it decides
// rewritten.
class r700DlgStufen : public r700DlgFunkTabelle<r700FunkStufen, 10>
{
    R700_FUNK_DLG(r700DlgStufen);

    bool FunkToDlg(const r700FunkStufen& funk);
    void UpdatePropStates() override;

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
    // The scratch block with the rows' mode, quantity, limits, step and
    // stages; false when a row cannot be read.
    bool LiesTemp(r700FunkStufen& temp) const;
    // The rows of the quantity, limits, step and stages from it.
    void SchreibTemp(const r700FunkStufen& temp, bool mitFktGr);

    bool m_StAuBenutzt = false;
};
