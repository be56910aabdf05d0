// The sample-and-hold block (type 37): takes the analog "Wert" on an edge of
// "Trigger" and holds it as its result. A quantity gives the own value of
// "Ergebnis (Freigabe = Aus)" its unit and range. The result switches no
// controller output: the record holds none and the documentation lists
// none. With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

// The trigger edge: "pos. / neg.", "positiv", "negativ".
R700_WERT_ENUM(r700WertFlanke, 3);

// The 47 quantities the block offers: the standard ones but "Grad (Winkel)".
const WertEnumMask& r700SampleHoldFktGrMaske();

class r700FunkSampleHold : public r700FunkBlock<r700FunkSampleHold, r700FunkSatz<37, 46>>
{
    R700_FUNK_BLOCK(r700FunkSampleHold);

    // Takes the quantity over and gives the own value of "EFgA" its unit and
    // range, the value held to the new range.
    void SetFktGr(const r700WertFktGr& fktGr);

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700FunkRahmen::VorabListe Vorab() const { return {&m_FktGr}; }

    r700EinVar& GetEFgA() { return m_EFgA; }
    const r700EinVar& GetEFgA() const { return m_EFgA; }
    r700WertFktGr& GetFktGr() { return m_FktGr; }
    r700WertFlanke& GetFlank() { return m_Flank; }

private:
    r700EinVar m_EFgA;
    r700EinVar m_Wert;
    r700EinVar m_Trig;
    r700WertFktGr m_FktGr;
    r700WertFlanke m_Flank;
    r700AusVar m_Erg;
};

// The sample-and-hold block's dialog: quantity, edge, and the own value of
// "Ergebnis (Freigabe = Aus)" ("E.V." while that input has a source), which
// follows a change of quantity at once.
class r700DlgSampleHold : public r700DlgFunkBlock<r700DlgSampleHold, r700FunkSampleHold>
{
    R700_FUNK_DLG(r700DlgSampleHold);

    void UpdatePropStates() override;

    WertEnumProperty* GetPropFktGr() const { return m_PropFktGr; }
    WertEnumProperty* GetPropFlanke() const { return m_PropFlanke; }
    WertProperty* GetPropErg() const { return m_PropErg; }

private:
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;

    WertEnumProperty* m_PropFktGr = nullptr;
    WertEnumProperty* m_PropFlanke = nullptr;
    WertProperty* m_PropErg = nullptr;
};
