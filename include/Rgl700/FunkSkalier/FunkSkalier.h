// The scaling block (type 31): scales a value through two points, each an
// input value and its target value, and bounds the result by a minimum and
// a maximum. One quantity gives the input values their unit and range,
// another the result values. Every value is fixed or fed by an input of
// its own. Only the result switches controller outputs; the two status
// outputs have no record. With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

// The limit: "keine", "Minimum", "Maximum", "Min. und Max.".
R700_WERT_ENUM(r700WertSkalierBegr, 4);

class r700FunkSkalier : public r700FunkBlock<r700FunkSkalier, r700FunkSatz<31, 122, 8, 18>>
{
    R700_FUNK_BLOCK(r700FunkSkalier);

    // Images from this data-format version on hold the four scaling inputs;
    // files before 1.0.15 knew no pins for them.
    static constexpr int32_t VersionSkalEingaenge = 16;

    // Take the quantity of the input side ("SkIn1", "SkIn2") or of the
    // result side (the own values of "EFgA", "ErgMin", "ErgMax", "SkOut1",
    // "SkOut2"); the values are held to the new ranges.
    void SetFktGrIn(const r700WertFktGr& fktGr);
    void SetFktGrOut(const r700WertFktGr& fktGr);

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700FunkRahmen::VorabListe Vorab() const { return {&m_FktGrIn, &m_FktGrOut}; }

    // Input 1 to 8 of the table: "EFgA", "EVar", "ErgMin", "ErgMax",
    // "SIn1", "SOut1", "SIn2", "SOut2".
    r700EinVar& GetEingang(int32_t index) { return *GetEV(index); }
    r700WertSkalierBegr& GetBegr() { return m_Begr; }
    r700WertFktGr& GetFktGrIn() { return m_FktGrIn; }
    r700WertFktGr& GetFktGrOut() { return m_FktGrOut; }
    Wert& GetSkIn1() { return m_SkIn1; }
    Wert& GetSkIn2() { return m_SkIn2; }
    Wert& GetSkOut1() { return m_SkOut1; }
    Wert& GetSkOut2() { return m_SkOut2; }

private:
    r700EinVar m_EFgA;
    r700EinVar m_EVar;
    r700EinVar m_ErgMin;
    r700EinVar m_ErgMax;
    r700EinVar m_SIn1;
    r700EinVar m_SOut1;
    r700EinVar m_SIn2;
    r700EinVar m_SOut2;
    r700WertSkalierBegr m_Begr;
    r700WertFktGr m_FktGrIn;
    r700WertFktGr m_FktGrOut;
    Wert m_SkIn1;
    Wert m_SkIn2;
    Wert m_SkOut1;
    Wert m_SkOut2;
    r700AusVar m_Erg;
    r700AusVar m_ErgGrMin;
    r700AusVar m_ErgKlMax;
};

// The scaling block's dialog: the result values, the limit, both
// quantities and the two scaling points; a value fed by its input shows
// "E.V.", and a quantity change takes its side's rows into the new units
// and ranges at once.
class r700DlgSkalier : public r700DlgFunkBlock<r700DlgSkalier, r700FunkSkalier>
{
    R700_FUNK_DLG(r700DlgSkalier);

    void UpdatePropStates() override;

    WertEnumProperty* GetPropFktGrIn() const { return m_PropFktGrIn; }
    WertEnumProperty* GetPropFktGrOut() const { return m_PropFktGrOut; }
    // The row of the value that input index (1, 3 to 8) feeds.
    WertProperty* GetPropWert(int32_t index) const;

private:
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
    void FktGrInGeaendert();
    void FktGrOutGeaendert();

    WertEnumProperty* m_PropFktGrIn = nullptr;
    WertEnumProperty* m_PropFktGrOut = nullptr;
    WertProperty* m_PropEFgA = nullptr;
    WertProperty* m_PropErgMin = nullptr;
    WertProperty* m_PropErgMax = nullptr;
    WertProperty* m_PropSkIn1 = nullptr;
    WertProperty* m_PropSkOut1 = nullptr;
    WertProperty* m_PropSkIn2 = nullptr;
    WertProperty* m_PropSkOut2 = nullptr;
};
