// The time-switch block (type 15): seven weekly time programs of five
// windows each give the time condition and up to two set values; a blocking
// input with a minimum condition time and a blocking time, lead and hold
// times, and the set values while the block or the time program is off.
// Each set value follows its function quantity, in every window too. With
// its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgTabelle.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/FunkVariablen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"
#include "Rgl700/values/DataZeitProg.h"

#include <array>

class r700ZeitProgProperty;

class r700FunkSchaltuhr
    : public r700FunkBlock<r700FunkSchaltuhr, r700FunkSatz<15, 788>, r700FunkVariablen<18, 7>>
{
    R700_FUNK_BLOCK(r700FunkSchaltuhr);

    static constexpr int AnzEV = 10;
    enum Eingang : int32_t { Block = 1, Vorh, Nachh, Sw1FgA, Sw2FgA, EV1, Sw1ZpA = EV1 + AnzEV, Sw2ZpA };
    enum Ausgang : int32_t { Stat, Sw1, Sw2, MZz, BZz, ZF, ZFo };
    // Images from this version hold the inputs "Sw1ZpA" and "Sw2ZpA".
    static constexpr int32_t VersionZpA = 17;

    // Set value 1 (2) of the block takes the quantity over: in every
    // window, as own value of "Sw1FgA" (2) and as "Sw1ZpA" (2); values are
    // clamped into the new range, never rescaled.
    void SetFktGr1(const r700WertFktGr& fktGr);
    void SetFktGr2(const r700WertFktGr& fktGr);

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    // The set-value inputs for the block are used by the number of set values.
    void UpdateEinVarStates() override;
    void AssignFunk(const r700Funktion& src) override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700FunkRahmen::VorabListe Vorab() const { return {&m_FktGr1, &m_FktGr2}; }

    // Input "EV1" to "EV10" by its number.
    r700EinVar& GetEVNr(int32_t nr) { return GetEingang(EV1 + nr - 1); }
    r700WertFktGr& GetFktGr1() { return m_FktGr1; }
    r700WertFktGr& GetFktGr2() { return m_FktGr2; }
    r700ZeitProg& GetZeitProg() { return m_ZeitProg; }
    const r700ZeitProg& GetZeitProg() const { return m_ZeitProg; }
    Wert& GetSw1ZpA() { return m_SwZpA[0]; }
    Wert& GetSw2ZpA() { return m_SwZpA[1]; }
    Wert& GetBBedMin() { return m_BBedMin; }
    Wert& GetBlockZt() { return m_BlockZt; }

private:
    void SetFktGr(int idx, const r700WertFktGr& fktGr);

    r700WertFktGr m_FktGr1{"FktGr1", 4, U8};
    r700WertFktGr m_FktGr2{"FktGr2", 4, U8};
    r700ZeitProg m_ZeitProg{0};
    std::array<Wert, 2> m_SwZpA{Wert("Sw1ZpA", 50, Einheit(1), {-2732, 20000}, S32),
                                Wert("Sw2ZpA", 50, Einheit(1), {-2732, 20000}, S32)};
    Wert m_BBedMin{"BBedMin", 60, Einheit(4), {0, 2764799}, U32};
    Wert m_BlockZt{"BlockZt", 60, Einheit(4), {0, 2764799}, U32};
};

// The time-switch block's dialog: the number of set values, which shows the
// quantity and set-value rows in use, the quantities (re-ranging their set
// values at once, in every window too), the time programs behind their own
// dialog, lead and hold times ("E.V." while an input gives them) and the
// blocking times, enabled while the blocking input has a source.
class r700DlgSchaltuhr : public r700DlgFunkTabelle<r700FunkSchaltuhr, 14>
{
    R700_FUNK_DLG(r700DlgSchaltuhr);

    enum Zeile : int {
        WAnzSW = 2,
        WFktGr1,
        WFktGr2,
        WSw1FgA,
        WSw2FgA,
        WZP,
        WSw1ZpA,
        WSw2ZpA,
        WVh,
        WNh,
        WBlockade,
        WBlBedMin,
        WBlZeit
    };

    bool FunkToDlg(const r700FunkSchaltuhr& funk);
    bool DlgToFunk(r700FunkSchaltuhr& funk);
    void UpdatePropStates() override;

    WertAnzahlProperty* GetAnzSW() const { return m_AnzSW; }
    r700ZeitProgProperty* GetZP() const { return m_ZP; }

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
    void OnAnzSWChanged();
    void OnFktGrChanged(int idx);

    WertAnzahlProperty* m_AnzSW = nullptr;
    r700ZeitProgProperty* m_ZP = nullptr;
};
