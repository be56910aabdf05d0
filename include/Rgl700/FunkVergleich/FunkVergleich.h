// The comparison block (type 9): compares an analog value A with a value B,
// a second input or the block's own value, with a switch-on and a
// switch-off differential, and gives "A > (B + Diff.)", its inverse and
// "A = B". One function quantity decides the unit and range of B and of
// both differentials. With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

// Its record is 54 bytes; the rest of its area keeps the image's fill.
class r700FunkVergleich : public r700FunkBlock<r700FunkVergleich, r700FunkSatz<9, 54, 1, 13>>
{
    R700_FUNK_BLOCK(r700FunkVergleich);

    // Takes the quantity over (value, key, range and mask) and gives B's own
    // value the quantity's unit and range, both differentials its offset
    // unit and range; each value is held to its new range.
    void SetFktGr(const r700WertFktGr& fktGr);

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700FunkRahmen::VorabListe Vorab() const { return {&m_FktGr}; }

    r700EinVar& GetWertA() { return m_WertA; }
    r700EinVar& GetWertB() { return m_WertB; }
    const r700EinVar& GetWertB() const { return m_WertB; }
    r700WertFktGr& GetFktGr() { return m_FktGr; }
    const r700WertFktGr& GetFktGr() const { return m_FktGr; }
    Wert& GetDEin() { return m_DEin; }
    const Wert& GetDEin() const { return m_DEin; }
    Wert& GetDAus() { return m_DAus; }
    const Wert& GetDAus() const { return m_DAus; }

private:
    r700EinVar m_WertA;
    r700EinVar m_WertB;
    r700WertFktGr m_FktGr;
    Wert m_DEin;
    Wert m_DAus;
    r700AusVar m_AgrB;
    r700AusVar m_AklB;
    r700AusVar m_AistB;
};

// The comparison block's dialog: the quantity, B's own value (shown as
// "E.V." while input B has a source) and the two differentials, kept in
// order; a quantity change takes B and the differentials into the new
// units and ranges at once.
class r700DlgVergleich : public r700DlgFunkBlock<r700DlgVergleich, r700FunkVergleich>
{
    R700_FUNK_DLG(r700DlgVergleich);

    void UpdatePropStates() override;

    WertEnumProperty* GetPropFktGr() const { return m_PropFktGr; }
    WertProperty* GetPropWertB() const { return m_PropWertB; }
    WertProperty* GetPropDEin() const { return m_PropDEin; }
    WertProperty* GetPropDAus() const { return m_PropDAus; }

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
    // The rows of B and the differentials in the units and ranges of the
    // quantity the quantity row shows.
    void FktGrGeaendert();

    WertEnumProperty* m_PropFktGr = nullptr;
    WertProperty* m_PropWertB = nullptr;
    WertProperty* m_PropDEin = nullptr;
    WertProperty* m_PropDAus = nullptr;
};
