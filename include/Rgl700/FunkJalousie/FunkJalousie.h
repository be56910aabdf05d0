// The blind block (type 40): a blind with or without turnable slats, moved
// by push-button commands (long and double click), commands to open or
// close it fully or level its slats, and in automatic operation by a set
// position; a safety shut-off and a door contact act on it, and three
// closing conditions say what it does when a release or the safety
// shut-off goes off. With its dialog and six simulation buttons.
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
R700_WERT_ENUM(r700WertSchaltbJalousie, 3);

class r700FunkJalousie
    : public r700FunkBlock<r700FunkJalousie, r700FunkSatz<40, 167>, r700FunkVariablen<13, 7>>
{
    R700_FUNK_BLOCK(r700FunkJalousie);

    enum Eingang : int32_t {
        FgAuto = 1,
        JalAuf,
        JalZu,
        JalKAuf,
        JalKZu,
        TrAuto,
        SichAS,
        SollpA,
        Tuerk,
        UmschA,
        WaSt,
        JalAZS
    };
    // Images from version 3 hold the delay on a change of direction, from
    // 7 the level command and the slats, from 19 the combined command.
    static constexpr int32_t VersionVerzRw = 3;
    static constexpr int32_t VersionLamellen = 7;
    static constexpr int32_t VersionAufZu = 19;

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    r700SimButtonListe GetSimButtons() const override;

    r700WertSchaltbJalousie& GetFGAus() { return m_FGAus; }
    r700WertSchaltbJalousie& GetFrgAAus() { return m_FrgAAus; }
    r700WertSchaltbJalousie& GetWSich() { return m_WSich; }
    Wert& GetEKlDa() { return m_EKlDa; }
    Wert& GetDKlDa() { return m_DKlDa; }
    Wert& GetHandHo() { return m_HandHo; }
    Wert& GetHandNe() { return m_HandNe; }
    WertNeinJa& GetLam() { return m_Lam; }
    Wert& GetLamZt() { return m_LamZt; }
    Wert& GetTZLam() { return m_TZLam; }
    Wert& GetLWb() { return m_LWb; }
    Wert& GetVerzRw() { return m_VerzRw; }
    Wert& GetVerzZt() { return m_VerzZt; }

private:
    r700WertSchaltbJalousie m_FGAus{"FGAus", 2, U8};
    r700WertSchaltbJalousie m_FrgAAus{"FrgAAus", 2, U8};
    r700WertSchaltbJalousie m_WSich{"WSich", 0, U8};
    Wert m_EKlDa{"EKlDa", 0, Einheit(57), {0, 2999}, U16};
    Wert m_DKlDa{"DKlDa", 10, Einheit(57), {0, 2999}, U16};
    Wert m_HandHo{"HandHo", 0, Einheit(59), {0, 100}, U8};
    Wert m_HandNe{"HandNe", 0, Einheit(59), {0, 100}, U8};
    WertNeinJa m_Lam{"Lam", 1, U8};
    Wert m_LamZt{"LamZt", 10, Einheit(57), {0, 2999}, U16};
    Wert m_TZLam{"TZLam", 1, Einheit(57), {0, 2999}, U16};
    Wert m_LWb{"LWb", 0, Einheit(59), {0, 100}, U8};
    Wert m_VerzRw{"VerzRw", 2, Einheit(57), {0, 50}, U16};
    Wert m_VerzZt{"VerzZt", 0, Einheit(4), {0, 1859}, U16};
};

// The blind block's dialog: the blind's settings with the slat rows shown
// while it has slats, the time of the return to automatic operation ("E.V."
// while an input gives it), manual operation and the closing conditions.
class r700DlgJalousie : public r700DlgFunkTabelle<r700FunkJalousie, 18>
{
    R700_FUNK_DLG(r700DlgJalousie);

    enum Zeile : int {
        WLam = 2,
        WLammellenZt,
        WTotztLamelle,
        WLamWaagrBei,
        WVerzoegRw,
        WVerzoegZt,
        WUmschAuto = 9,
        WEKlickDauer = 11,
        WDKlickDauer,
        WHandHoehe,
        WHandNeigung,
        WFgAus = 16,
        WFgAutoAus,
        WWennSicherh
    };

    void UpdatePropStates() override;

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
};
