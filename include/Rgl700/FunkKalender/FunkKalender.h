// The calendar block (type 25): date windows in which the states "Party",
// "Urlaub", "Standby" or "Feiertag" apply (else "Nicht aktiv"), three set
// values for each state ("Feiertag" inside and outside five time windows),
// a lead time per state, and a function quantity that gives the set values
// their unit. With its dialog.
#pragma once

#include "Rgl700/FunkKalender/KalenderWerte.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgTabelle.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/FunkVariablen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

class r700FunkKalender
    : public r700FunkBlock<r700FunkKalender, r700FunkSatz<25, 304, 8, 18>, r700FunkVariablen<5, 8>>
{
    R700_FUNK_BLOCK(r700FunkKalender);

    static constexpr int AnzGruppen = 6;
    enum Eingang : int32_t { VhZU = 1, VhZP, VhZF, VhZS };
    // The set-value groups in record order.
    enum Gruppe : int { SwNA, SwPrty, SwUrlb, SwStby, SwFtEin, SwFtAus };
    // Images from this version hold the lead-time inputs.
    static constexpr int32_t VersionVorhalt = 7;

    // The quantity's unit and range for all 18 set values, clamped.
    void SetFktGr(const r700WertFktGr& fktGr);

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    void AssignFunk(const r700Funktion& src) override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700FunkRahmen::VorabListe Vorab() const { return {&m_FktGr}; }

    r700WertFktGr& GetFktGr() { return m_FktGr; }
    r700KalenderSollwerte& GetSollwerte(int gruppe) { return m_Sw[size_t(gruppe)]; }
    r700KalenderZeitfenster& GetZeitfenster() { return m_ZfFt; }
    r700KalenderDatumsFenster& GetDatumsFenster() { return m_DF; }

private:
    r700WertFktGr m_FktGr{"FktGr", 4, U8};
    std::array<r700KalenderSollwerte, AnzGruppen> m_Sw{
        r700KalenderSollwerte("SwNA", 0),      r700KalenderSollwerte("SwPrty", 220),
        r700KalenderSollwerte("SwUrlb", 80),   r700KalenderSollwerte("SwStby", 50),
        r700KalenderSollwerte("SwFtEin", 220), r700KalenderSollwerte("SwFtAus", 180)};
    r700KalenderZeitfenster m_ZfFt{"ZfFt"};
    r700KalenderDatumsFenster m_DF;
};

// The calendar block's dialog: the quantity (re-ranging the 18 set values
// at once), per state its lead time ("E.V." while an input gives it) and
// set values, the holiday's time windows, and the ten date windows, whose
// rows are enabled while the window has a state, relabelled and reset by
// its repetition, and kept in order while it is one-off.
class r700DlgKalender : public r700DlgFunkTabelle<r700FunkKalender, 116>
{
    R700_FUNK_DLG(r700DlgKalender);

    static constexpr int AnzDF = r700KalenderDatumsFenster::AnzDFMax;
    // The rows of a date window.
    enum DfZeile : int { Betr, Zykl, EinDt, EinZt, AusDt, AusZt, AnzDfZeilen };

    void UpdatePropStates() override;

    WertEnumProperty* GetFktGrZeile() const { return m_FktGr; }
    WertProperty* GetSwZeile(int gruppe, int n) const { return m_Sw[size_t(gruppe)][size_t(n)]; }
    // The lead time of input 1 to 4.
    WertProperty* GetVhZeile(int32_t eingang) const { return m_Vh[size_t(eingang - 1)]; }
    wxPGProperty* GetDfZeile(int fenster, int zeile) const { return m_Df[size_t(fenster)][size_t(zeile)]; }

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
    // Labels and enabled rows of date window n by its state and repetition.
    void UpdateFenster(int n);

    WertEnumProperty* m_FktGr = nullptr;
    std::array<std::array<WertProperty*, 3>, r700FunkKalender::AnzGruppen> m_Sw{};
    std::array<WertProperty*, 4> m_Vh{};
    std::array<std::array<wxPGProperty*, AnzDfZeilen>, AnzDF> m_Df{};
};
