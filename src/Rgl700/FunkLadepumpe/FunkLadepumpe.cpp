// The charging pump block: members, pins, image record, project element,
// copies and documentation.
#include "Rgl700/FunkLadepumpe/FunkLadepumpe.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

// Describes a controller function block with five inputs, six difference values and four outputs,
// and moves it between memory, the controller image and the documentation text. Glieder() is the
// shared member list behind copying and documentation, while LiesSatz() keeps its own list in
// record order because it checks value pairs between reads. The number an input or output gets in
// the constructor is used again in GetEV(), GetAV() and SetPins(), so these places have to change
// together. DoStartEdit() hands the block to its dialog.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkLadepumpe, r700Funktion);
// Emits the template's members in this translation unit, so their definitions have to be visible
// above this line.
template class r700FunkBlock<r700FunkLadepumpe, r700FunkSatz<4, 71, 1, 18>>;

namespace
{

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

// Differences are signed on purpose: the reference pair starts at -30 for on and 10 for off, and
// both must fit the limits of -2000 to 2000.
Wert LadepumpeDifferenz(const char* key, int32_t wert)
{
    return Wert(key, wert, Einheit(7), {-2000, 2000}, S16);
}

Wert LadepumpeTemperatur(const char* key, int32_t wert)
{
    return Wert(key, wert, Einheit(1), {-2732, 20000}, S32);
}

} // namespace

// ------------------------------------------------------------ construction

r700FunkLadepumpe::r700FunkLadepumpe(bool pinsNow)
    : r700FunkBlock(Typ), m_Zub(this, 1, "Zub", ZOTr("Zubringertemperatur"), true, SignalArt(2), true,
                                BenutzungsArt(0), r700WertNull()),
      m_Ref(this, 2, "Ref", ZOTr("Referenztemperatur"), true, SignalArt(2), true, BenutzungsArt(0),
            r700WertNull()),
      m_Min(this, 3, "Min", ZOTr("Mindesttemp. Zubringer"), true, SignalArt(2), false, BenutzungsArt(3),
            LadepumpeTemperatur("Min", 600)),
      m_Max(this, 4, "Max", ZOTr("Maximaltemp. Referenz"), true, SignalArt(2), false, BenutzungsArt(3),
            LadepumpeTemperatur("Max", 900)),
      m_DEZub(LadepumpeDifferenz("DEZub", 50)), m_DAZub(LadepumpeDifferenz("DAZub", 0)),
      m_DERef(LadepumpeDifferenz("DERef", -30)), m_DARef(LadepumpeDifferenz("DARef", 10)),
      m_DEZR(LadepumpeDifferenz("DEZR", 60)), m_DAZR(LadepumpeDifferenz("DAZR", 30)),
      m_Pump(this, 0, r700AusVarTyp::Schaltend, "Pump", ZOTr("Ladepumpe"), true),
      m_TZubGrMin(this, 1, r700AusVarTyp::KeinAusgang, "TZubGrMin", ZOTr("T.Zub. > T.Zub. Min"), false),
      m_TRefKlMax(this, 2, r700AusVarTyp::KeinAusgang, "TRefKlMax", ZOTr("T.Ref. < T.Ref. Max"), false),
      m_TZubGrRef(this, 3, r700AusVarTyp::KeinAusgang, "TZubGrRef", ZOTr("T.Zub. > T.Ref."), false)
{
    // Without pinsNow the block has its variables but no pins yet, so the caller has to run
    // SetPins() before pins are needed.
    if (pinsNow)
        SetPins();
}

// Inputs and outputs are rebuilt with the new block as their owner; a plain member copy would
// leave them tied to src. The six differences have no owner and are copied as they are.
r700FunkLadepumpe::r700FunkLadepumpe(const r700FunkLadepumpe& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Zub(src.m_Zub, this, nullptr), m_Ref(src.m_Ref, this, nullptr),
      m_Min(src.m_Min, this, nullptr), m_Max(src.m_Max, this, nullptr), m_DEZub(src.m_DEZub),
      m_DAZub(src.m_DAZub), m_DERef(src.m_DERef), m_DARef(src.m_DARef), m_DEZR(src.m_DEZR),
      m_DAZR(src.m_DAZR), m_Pump(src.m_Pump, this, nullptr), m_TZubGrMin(src.m_TZubGrMin, this, nullptr),
      m_TRefKlMax(src.m_TRefKlMax, this, nullptr), m_TZubGrRef(src.m_TZubGrRef, this, nullptr)
{
    SetPins();
}

// Returns pointers into this block, so the result must not outlive it. The const_cast lets const
// methods such as ZuText() share one list with the methods that write, which means that a caller
// holding a const block must not change members through it.
r700FunkGlieder r700FunkLadepumpe::Glieder() const
{
    auto& f = const_cast<r700FunkLadepumpe&>(*this);
    return {{&f.m_Fg, &f.m_Zub, &f.m_Ref, &f.m_Min, &f.m_Max},
            {&f.m_DEZub, &f.m_DAZub, &f.m_DERef, &f.m_DARef, &f.m_DEZR, &f.m_DAZR},
            {&f.m_Pump, &f.m_TZubGrMin, &f.m_TRefKlMax, &f.m_TZubGrRef}};
}

// ------------------------------------------------------------- variables

r700EinVar* r700FunkLadepumpe::GetEV(int32_t index) const
{
    // The position in the table is the input number: index 3 yields m_Min, which the constructor
    // numbers 3 and SetPins() labels "Mindesttemp. Zub.". A new input has to take the same place
    // in all of them.
    static constexpr r700EinVar r700FunkLadepumpe::*ev[] = {
        &r700FunkLadepumpe::m_Fg, &r700FunkLadepumpe::m_Zub, &r700FunkLadepumpe::m_Ref,
        &r700FunkLadepumpe::m_Min, &r700FunkLadepumpe::m_Max};
    return r700FunkRahmen::Glied(const_cast<r700FunkLadepumpe&>(*this), ev, index);
}

r700AusVar* r700FunkLadepumpe::GetAV(int32_t index) const
{
    static constexpr r700AusVar r700FunkLadepumpe::*av[] = {
        &r700FunkLadepumpe::m_Pump, &r700FunkLadepumpe::m_TZubGrMin, &r700FunkLadepumpe::m_TRefKlMax,
        &r700FunkLadepumpe::m_TZubGrRef};
    return r700FunkRahmen::Glied(const_cast<r700FunkLadepumpe&>(*this), av, index);
}

void r700FunkLadepumpe::SetPins()
{
    // The last string of an entry repeats a context under which its label is marked for
    // translation. "Ladepumpe" is marked under "16" and "22", and the pin uses "16".
    r700FunkRahmen::SetPins(*this,
                            {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                             {1, PTRC_("20", "Zubringertemp."), "20"},
                             {2, PTRC_("20", "Referenztemp."), "20"},
                             {3, PTRC_("20", "Mindesttemp. Zub."), "20"},
                             {4, PTRNC_("20", "Maximaltemp. Ref."), "20"}},
                            {{0, PTRNCC_("16", "22", "Ladepumpe"), "16"},
                             {1, PTRC_("16", "T.Zub > Min"), "16"},
                             {2, PTRC_("16", "T.Ref < Max"), "16"},
                             {3, PTRC_("16", "T.Zub > Ref"), "16"}});
}

void r700FunkLadepumpe::AssignFunk(const r700Funktion& src)
{
    const auto* quelle = r700FunkRahmen::GleicheKlasse<r700FunkLadepumpe>(*this, src);
    // A source of another class leaves this block untouched, the base part included, because the
    // check comes before the first assignment.
    if (!quelle)
        return;
    r700Funktion::AssignFunk(src);
    // Both lists come from the same Glieder(), so their entries line up one to one.
    r700FunkRahmen::AssignGlieder(Glieder(), quelle->Glieder());
    // Last, so that the layout is worked out from the assigned state and not from the old one.
    Relayout();
}

// ------------------------------------------------------------------ image

void r700FunkLadepumpe::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    using r700FunkRahmen::Feld;
    // Each pair is checked right after its second value, before the values
    // behind it are read.
    const r700FunkGlieder::SatzListe satz = {Feld(m_Fg),    Feld(m_Zub),   Feld(m_Ref),   Feld(m_Min),
                                             Feld(m_Max),   Feld(m_DEZub), Feld(m_DAZub), Feld(m_DERef),
                                             Feld(m_DARef), Feld(m_DEZR),  Feld(m_DAZR),  Feld(m_Pump)};
    // Reads the two values of one pair and compares them. Equal values pass in both directions.
    // With kleiner false, 50 for on and 0 for off pass, while 0 and 50 are reported; with kleiner
    // true, -30 and 10 pass. The report points at pos - 2, the start of the off value just read,
    // since the differences are two bytes wide.
    const auto paar = [&](size_t von, const Wert& ein, const Wert& aus, bool kleiner, const char* gruppe) {
        r700FunkRahmen::LiesSatzTeil(ctx, satz, von, von + 2, pos);
        if (kleiner ? ein.GetWert() > aus.GetWert() : ein.GetWert() < aus.GetWert())
            r700FunkRahmen::MeldeGruppe(ctx, pos - 2, *this, ZOTr(gruppe),
                                        kleiner ? ZOTr("Diff. Ein nicht kleiner oder gleich Diff. Aus")
                                                : ZOTr("Diff. Ein nicht größer oder gleich Diff. Aus"));
    };
    // The upper index is exclusive: 0 to 5 reads the five inputs, and each pair then starts where
    // the last read ended, at 5, 7 and 9.
    r700FunkRahmen::LiesSatzTeil(ctx, satz, 0, 5, pos);
    paar(5, m_DEZub, m_DAZub, false, "Zubringertemperatur");
    // The reference temperature works the other way round from the other two pairs: its on
    // difference must not exceed its off difference.
    paar(7, m_DERef, m_DARef, true, "Referenztemperatur");
    paar(9, m_DEZR, m_DAZR, false, PTR_("Differenz Zub. - Ref."));
    // Only the pump output is left at index 11. The three comparison outputs have no field in the
    // record.
    r700FunkRahmen::LiesSatzTeil(ctx, satz, 11, satz.size(), pos);
}

// ----------------------------------------------------------- project file

// ----------------------------------------------------------- documentation

void r700FunkLadepumpe::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    const auto gruppe = [&doku](const char* text) { doku.AddHeading(0, ZOTr(text), true); };
    const auto zeile = [&doku](const char* label, const Wert& wert) {
        doku.AddValue(1, ZOTr(label), wert.GetTextZahlEh());
    };
    gruppe("Zubringertemperatur");
    // The block's own limit is printed only while its input is not in use; otherwise the value
    // comes from that input and the number here would mislead.
    if (!m_Min.IsBenutzt())
        zeile(PTR_("T.Zub. Min"), m_Min.GetWert());
    zeile("Diff. Ein", m_DEZub);
    zeile("Diff. Aus", m_DAZub);
    gruppe("Referenztemperatur");
    if (!m_Max.IsBenutzt())
        zeile(PTR_("T.Ref. Max"), m_Max.GetWert());
    zeile("Diff. Ein", m_DERef);
    zeile("Diff. Aus", m_DARef);
    gruppe(PTR_("Differenz Zub. - Ref."));
    zeile("Diff. Ein", m_DEZR);
    zeile("Diff. Aus", m_DAZR);
}

// ------------------------------------------------------------------- edit

bool r700FunkLadepumpe::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkLadepumpe, r700DlgLadepumpe>(*this, 230);
}
