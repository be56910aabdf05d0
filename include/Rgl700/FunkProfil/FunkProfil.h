// The profile block (type 22): up to 64 steps run one after the other at
// the internal clock or at the clock input, once or cyclically; each step
// takes its set value from nothing, a number of its own or one of ten
// input variables. The function quantity gives the unit and range of every
// step value and of the set value while the block is off. With its dialog
// and a start/stop button in the simulation.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgTabelle.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/FunkVariablen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

// A step's source: "Aus", "Benutzerdef.", "E1" to "E10".
R700_WERT_ENUM(r700WertProfilQuelle, 12);

class r700FunkProfil
    : public r700FunkBlock<r700FunkProfil, r700FunkSatz<22, 509, 8, 18>, r700FunkVariablen<16, 4>>
{
    R700_FUNK_BLOCK(r700FunkProfil);

    static constexpr int AnzStufenMax = 64;
    static constexpr int AnzEV = 10;
    enum Eingang : int32_t { EFgA = 1, Start, Pause, Reset, Takt, EV1 };
    enum Ausgang : int32_t { Soll, Stufe, Stat, Zaehl };
    // The step source that takes the step's own value.
    static constexpr int32_t QuelleBenutzerdef = 1;

    // The quantities the block offers, in the order the dialog lists them.
    static const WertEnumMask& FktGrMaske();

    // Takes the quantity over: the set value while off and every step value
    // get its unit and range, held to it, never rescaled.
    void SetFktGr(const r700WertFktGr& fktGr);

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    r700SimButtonListe GetSimButtons() const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700FunkRahmen::VorabListe Vorab() const { return {&m_FGr}; }

    r700WertFktGr& GetFGr() { return m_FGr; }
    Wert& GetAnz() { return m_Anz; }
    Wert& GetIntTakt() { return m_IntTakt; }
    WertNeinJa& GetZykl() { return m_Zykl; }
    // Step index + 1: its source and its own value.
    r700WertProfilQuelle& GetQuelle(int index) { return m_Quelle[size_t(index)]; }
    const r700WertProfilQuelle& GetQuelle(int index) const { return m_Quelle[size_t(index)]; }
    Wert& GetStufe(int index) { return m_Stufe[size_t(index)]; }
    const Wert& GetStufe(int index) const { return m_Stufe[size_t(index)]; }

private:
    std::array<r700WertProfilQuelle, AnzStufenMax> m_Quelle;
    std::array<Wert, AnzStufenMax> m_Stufe;
    Wert m_Anz{"Anz", 2, Einheit(0), {1, AnzStufenMax}, U8};
    Wert m_IntTakt{"IntTakt", 60, Einheit(4), {1, 259199}, U32};
    r700WertFktGr m_FGr{"FGr", 4, U8};
    WertNeinJa m_Zykl{"Zykl", 0, U8};
};

// The profile block's dialog: quantity (re-ranging the set value while off
// and every step value at once), cyclic run, internal clock and set value
// while off ("E.V." while an input gives them), the number of steps, which
// shows the steps in use, and each step's source with its own value, in
// use for a user-defined source.
class r700DlgProfil : public r700DlgFunkTabelle<r700FunkProfil, 8 + 2 * r700FunkProfil::AnzStufenMax>
{
    R700_FUNK_DLG(r700DlgProfil);

    enum Zeile : int { WFktGr = 2, WZyklisch, WIntTakt, WEFgA = 6, WAnzStufen = 8 };
    // The source row of step index + 1 and its value row.
    static constexpr int QuellZeile(int index) { return WAnzStufen + 1 + 2 * index; }
    static constexpr int WertZeile(int index) { return QuellZeile(index) + 1; }

    bool SetFunk(const r700FunkProfil& funk);
    bool GetFunk(r700FunkProfil& funk) { return DlgToFunk(funk); }
    void UpdatePropStates() override;
    // Shows the steps in use, their value rows in use for a user-defined
    // source.
    void UpdateAnzStufen();

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
    void OnFktGr();
    // The number of steps the row shows, checked.
    int AnzStufen(const char* wo) const;
    // Whether step index + 1 takes its own value by its row.
    bool Benutzerdef(int index) const;
};
