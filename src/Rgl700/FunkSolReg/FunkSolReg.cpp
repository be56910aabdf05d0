// The solar control block: members, pins, image record with its five pair
// checks, project element, copies and documentation.
#include "Rgl700/FunkSolReg/FunkSolReg.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

// Holds the parameters of a solar control block and moves them between image record, project
// element and documentation. Glieder is the hub: it lists the members by kind and, separately, in
// record order, and the shared helpers work on these lists. Reading an image or a project element
// ends in UpdateEinVarStates, because the use of the limiting temperature decides how its maximum
// may be used. Most values form Ein/Aus pairs, and LiesSatz has the order within each pair
// checked.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkSolReg, r700Funktion);
// The four numbers are part of the type, so they must match the base the class names; other
// numbers would instantiate a different template class.
template class r700FunkBlock<r700FunkSolReg, r700FunkSatz<6, 113, 8, 18>>;

namespace
{

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

// The type is S32 although the range would fit signed 16 bits. The differences below use S16, so
// the two helpers cannot stand in for each other.
Wert SolRegTemperatur(const char* key, int32_t wert)
{
    return Wert(key, wert, Einheit(1), {-2732, 20000}, S32);
}

Wert SolRegDifferenz(const char* key, int32_t wert)
{
    return Wert(key, wert, Einheit(7), {-2000, 2000}, S16);
}

// The ten signals share the type KeinAusgang; m_Sol is the one output built as Schaltend and is
// therefore constructed directly. The label comes in untranslated and is translated here.
r700AusVar SolRegSignal(r700Funktion* funk, int32_t index, const char* key, const char* label, bool pin)
{
    return r700AusVar(funk, index, r700AusVarTyp::KeinAusgang, key, ZOTr(label), pin);
}

} // namespace

// ------------------------------------------------------------ construction

r700FunkSolReg::r700FunkSolReg(bool pinsNow)
    : r700FunkBlock(Typ), m_Koll(this, 1, "Koll", ZOTr("Kollektortemperatur"), true, SignalArt(2), true,
                                 BenutzungsArt(0), r700WertNull()),
      m_Ref(this, 2, "Ref", ZOTr("Referenztemperatur"), true, SignalArt(2), true, BenutzungsArt(0),
            r700WertNull()),
      m_Beg(this, 3, "Beg", ZOTr("Begrenzungstemperatur"), true, SignalArt(2), false, BenutzungsArt(1),
            r700WertEgal()),
      m_KollMin(this, 4, "KollMin", ZOTr("Mindesttemp. Koll."), true, SignalArt(2), false, BenutzungsArt(3),
                SolRegTemperatur("KollMin", 0)),
      m_RefMax(this, 5, "RefMax", ZOTr("Maximaltemp. Ref."), true, SignalArt(2), false, BenutzungsArt(3),
               SolRegTemperatur("RefMax", 700)),
      m_BegMax(this, 6, "BegMax", ZOTr("Maximaltemp. Begr."), true, SignalArt(2), false, BenutzungsArt(3),
               SolRegTemperatur("BegMax", 700)),
      m_KMax(SolRegTemperatur("KMax", 1300)), m_KMaxDE(SolRegDifferenz("KMaxDE", -100)),
      m_KMaxDA(SolRegDifferenz("KMaxDA", 0)), m_KMinDE(SolRegDifferenz("KMinDE", 50)),
      m_KMinDA(SolRegDifferenz("KMinDA", 0)), m_RMaxDE(SolRegDifferenz("RMaxDE", -30)),
      m_RMaxDA(SolRegDifferenz("RMaxDA", 0)), m_BMaxDE(SolRegDifferenz("BMaxDE", -30)),
      m_BMaxDA(SolRegDifferenz("BMaxDA", 0)), m_DKRE(SolRegDifferenz("DKRE", 70)),
      m_DKRA(SolRegDifferenz("DKRA", 40)), m_StabZ("StabZ", 0, Einheit(4), {0, 7199}, U32),
      m_SZfv("SZfv", 0, Einheit(60), {0, 1440}, U16), m_SZfb("SZfb", 0, Einheit(60), {0, 1440}, U16),
      m_Sol(this, 0, r700AusVarTyp::Schaltend, "Sol", ZOTr("Solarkreis"), true),
      m_Max(SolRegSignal(this, 1, "Max", PTR_("Maximal Begrenzung"), true)),
      m_TKKlMax(SolRegSignal(this, 2, "TKKlMax", PTR_("T.Koll. < T.Koll. Max"), false)),
      m_TKGrMin(SolRegSignal(this, 3, "TKGrMin", PTR_("T.Koll. > T.Koll. Min"), false)),
      m_TRKlMax(SolRegSignal(this, 4, "TRKlMax", "T.Ref. < T.Ref. Max", false)),
      m_TBKlMax(SolRegSignal(this, 5, "TBKlMax", PTR_("T.Beg. < T.Beg. Max"), false)),
      m_TKGrRef(SolRegSignal(this, 6, "TKGrRef", PTR_("T.Koll. > T.Ref."), false)),
      m_Vorr(SolRegSignal(this, 7, "Vorr", PTRNC_("16", "Vorrang"), false)),
      m_SZF(SolRegSignal(this, 8, "SZF", PTRNC_("16", "Zeitfenster"), false)),
      m_SzZ(SolRegSignal(this, 9, "SzZ", PTR_("Stabilisierungszeitz."), false)),
      m_BDb(SolRegSignal(this, 10, "BDb", PTR_("Blockade (Drainbackf.)"), false))
{
    if (pinsNow)
        SetPins();
}

// The variables get this as their owner, so the copy's inputs and outputs belong to the copy and
// not to src. The list has to grow with each new member, because one left out would not carry over
// src's value.
r700FunkSolReg::r700FunkSolReg(const r700FunkSolReg& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Koll(src.m_Koll, this, nullptr), m_Ref(src.m_Ref, this, nullptr),
      m_Beg(src.m_Beg, this, nullptr), m_KollMin(src.m_KollMin, this, nullptr),
      m_RefMax(src.m_RefMax, this, nullptr), m_BegMax(src.m_BegMax, this, nullptr), m_KMax(src.m_KMax),
      m_KMaxDE(src.m_KMaxDE), m_KMaxDA(src.m_KMaxDA), m_KMinDE(src.m_KMinDE), m_KMinDA(src.m_KMinDA),
      m_RMaxDE(src.m_RMaxDE), m_RMaxDA(src.m_RMaxDA), m_BMaxDE(src.m_BMaxDE), m_BMaxDA(src.m_BMaxDA),
      m_DKRE(src.m_DKRE), m_DKRA(src.m_DKRA), m_StabZ(src.m_StabZ), m_SZfv(src.m_SZfv), m_SZfb(src.m_SZfb),
      m_Sol(src.m_Sol, this, nullptr), m_Max(src.m_Max, this, nullptr),
      m_TKKlMax(src.m_TKKlMax, this, nullptr), m_TKGrMin(src.m_TKGrMin, this, nullptr),
      m_TRKlMax(src.m_TRKlMax, this, nullptr), m_TBKlMax(src.m_TBKlMax, this, nullptr),
      m_TKGrRef(src.m_TKGrRef, this, nullptr), m_Vorr(src.m_Vorr, this, nullptr),
      m_SZF(src.m_SZF, this, nullptr), m_SzZ(src.m_SzZ, this, nullptr), m_BDb(src.m_BDb, this, nullptr)
{
    SetPins();
}

// The members; the record puts the collector minimum's pair last.
r700FunkGlieder r700FunkSolReg::Glieder() const
{
    using r700FunkRahmen::Feld;
    // The lists hold writable pointers because loading goes through them, yet ZuText needs them
    // from a const method.
    auto& f = const_cast<r700FunkSolReg&>(*this);
    // The record list has an order of its own and must not be sorted to match the values: m_KMinDE
    // and m_KMinDA follow m_KMaxDA among the values but m_SZfb in the record. It has 22 fields:
    // seven inputs, fourteen values and, of the outputs, just m_Sol. Moving an entry changes which
    // stored field reaches which member.
    return {{&f.m_Fg, &f.m_Koll, &f.m_Ref, &f.m_Beg, &f.m_KollMin, &f.m_RefMax, &f.m_BegMax},
            {&f.m_KMax, &f.m_KMaxDE, &f.m_KMaxDA, &f.m_KMinDE, &f.m_KMinDA, &f.m_RMaxDE, &f.m_RMaxDA,
             &f.m_BMaxDE, &f.m_BMaxDA, &f.m_DKRE, &f.m_DKRA, &f.m_StabZ, &f.m_SZfv, &f.m_SZfb},
            {&f.m_Sol, &f.m_Max, &f.m_TKKlMax, &f.m_TKGrMin, &f.m_TRKlMax, &f.m_TBKlMax, &f.m_TKGrRef,
             &f.m_Vorr, &f.m_SZF, &f.m_SzZ, &f.m_BDb},
            {},
            {Feld(f.m_Fg),     Feld(f.m_Koll),   Feld(f.m_Ref),  Feld(f.m_Beg),    Feld(f.m_KollMin),
             Feld(f.m_RefMax), Feld(f.m_BegMax), Feld(f.m_KMax), Feld(f.m_KMaxDE), Feld(f.m_KMaxDA),
             Feld(f.m_RMaxDE), Feld(f.m_RMaxDA), Feld(f.m_DKRE), Feld(f.m_DKRA),   Feld(f.m_BMaxDE),
             Feld(f.m_BMaxDA), Feld(f.m_StabZ),  Feld(f.m_SZfv), Feld(f.m_SZfb),   Feld(f.m_KMinDE),
             Feld(f.m_KMinDA), Feld(f.m_Sol)}};
}

// ------------------------------------------------------------- variables

void r700FunkSolReg::UpdateEinVarStates()
{
    // The maximum matters only together with a limiting temperature. With m_Beg in use it gets 3,
    // the kind m_KollMin and m_RefMax are built with; otherwise it gets 1, the kind m_Beg itself
    // is built with. This has to run again after anything that changes the use of m_Beg.
    m_BegMax.SetBenTyp(m_Beg.IsBenutzt() ? 3 : 1);
}

r700EinVar* r700FunkSolReg::GetEV(int32_t index) const
{
    // The order follows the index passed in the constructor: m_KollMin was built with 4 and stands
    // at ev[4]. Two swapped entries would still compile, since their types are the same, but would
    // hand out the wrong variable.
    static constexpr r700EinVar r700FunkSolReg::*ev[] = {
        &r700FunkSolReg::m_Fg,    &r700FunkSolReg::m_Koll,    &r700FunkSolReg::m_Ref,
        &r700FunkSolReg::m_Beg,   &r700FunkSolReg::m_KollMin, &r700FunkSolReg::m_RefMax,
        &r700FunkSolReg::m_BegMax};
    return r700FunkRahmen::Glied(const_cast<r700FunkSolReg&>(*this), ev, index);
}

r700AusVar* r700FunkSolReg::GetAV(int32_t index) const
{
    // Eleven entries for the indexes 0 to 10, ending with m_BDb. A new output needs its place
    // here, in Glieder and in SetPins.
    static constexpr r700AusVar r700FunkSolReg::*av[] = {
        &r700FunkSolReg::m_Sol,     &r700FunkSolReg::m_Max,     &r700FunkSolReg::m_TKKlMax,
        &r700FunkSolReg::m_TKGrMin, &r700FunkSolReg::m_TRKlMax, &r700FunkSolReg::m_TBKlMax,
        &r700FunkSolReg::m_TKGrRef, &r700FunkSolReg::m_Vorr,    &r700FunkSolReg::m_SZF,
        &r700FunkSolReg::m_SzZ,     &r700FunkSolReg::m_BDb};
    return r700FunkRahmen::Glied(const_cast<r700FunkSolReg&>(*this), av, index);
}

void r700FunkSolReg::SetPins()
{
    // The number that opens an entry is the variable's index, as in GetEV and GetAV: 6 is m_BegMax
    // among the inputs and m_TKGrRef among the outputs.
    r700FunkRahmen::SetPins(*this,
                            {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                             {1, PTRC_("20", "Kollektortemp."), "20"},
                             {2, PTRC_("20", "Referenztemp."), "20"},
                             {3, PTRC_("20", "Begrenzungstemp."), "20"},
                             {4, PTRNC_("20", "Mindesttemp. Koll."), "20"},
                             {5, PTRNC_("20", "Maximaltemp. Ref."), "20"},
                             {6, PTRC_("20", "Maximaltemp. Beg."), "20"}},
                            {{0, PTRC_("16", "Solarkreis Ein"), "16"},
                             {1, PTRNC_("16", "Max. Begr."), "16"},
                             {2, PTRC_("16", "T.Koll < Max"), "16"},
                             {3, PTRC_("16", "T.Koll > Min"), "16"},
                             {4, PTRC_("16", "T.Ref < Max"), "16"},
                             {5, PTRC_("16", "T.Beg < Max"), "16"},
                             {6, PTRC_("16", "T.Koll > T.Ref"), "16"},
                             {7, PTRNC_("16", "Vorrang"), "16"},
                             {8, PTRNC_("16", "Zeitfenster"), "16"},
                             {9, PTRC_("16", "Stabil.zeitz."), "16"},
                             {10, PTRC_("16", "Block. Drainb."), "16"}});
}

// ------------------------------------------------------------------ image

void r700FunkSolReg::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    // The texts name the broken rule: Kleiner goes with false, where Ein must not exceed Aus, and
    // Groesser with true, where Ein must not be below Aus.
    constexpr const char* Kleiner = "Diff. Ein nicht kleiner oder gleich Diff. Aus";
    constexpr const char* Groesser = "Diff. Ein nicht größer oder gleich Diff. Aus";
    // The three maxima need Ein at or below Aus; the collector minimum and the difference between
    // collector and reference need the reverse. With the defaults, -100 against 0 passes for the
    // collector maximum and 70 against 40 for the difference. Equal values pass in both
    // directions.
    r700FunkRahmen::LiesSatzGeprueft(
        ctx, *this, Glieder().satz, pos,
        {{&m_KMaxDE, &m_KMaxDA, false, &m_KMaxDA, PTR_("Maximaltemp. Koll."), Kleiner},
         {&m_RMaxDE, &m_RMaxDA, false, &m_RMaxDA, PTRNC_("20", "Maximaltemp. Ref."), Kleiner},
         {&m_DKRE, &m_DKRA, true, &m_DKRA, PTR_("Differenz Koll. - Ref."), Groesser},
         {&m_BMaxDE, &m_BMaxDA, false, &m_BMaxDA, PTR_("Maximaltemp. Begr."), Kleiner},
         {&m_KMinDE, &m_KMinDA, true, &m_KMinDA, PTRNC_("20", "Mindesttemp. Koll."), Groesser}});
    // Whether m_Beg is in use is settled only once the record has been read, so m_BegMax is
    // adjusted afterwards.
    UpdateEinVarStates();
}

// ----------------------------------------------------------- project file

void r700FunkSolReg::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    r700FunkRahmen::LoadGlieder(in, Glieder());
    // The same follow-up as after an image, and for the same reason it must come after the members
    // are loaded.
    UpdateEinVarStates();
}

// ----------------------------------------------------------- documentation

void r700FunkSolReg::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    const auto gruppe = [&doku](const char* text) { doku.AddHeading(0, ZOTr(text), true); };
    const auto zeile = [&doku](const char* label, const Wert& wert) {
        doku.AddValue(1, ZOTr(label), wert.GetTextZahlEh());
    };
    // For bounds an input may supply: the fixed value is printed only while that input is not in
    // use. m_KMax has no input of its own and goes straight to zeile.
    const auto sollwert = [&zeile](const char* label, const r700EinVar& ev) {
        if (!ev.IsBenutzt())
            zeile(label, ev.GetWert());
    };
    gruppe(PTR_("Kollektortemperatur Maximum"));
    zeile(PTR_("T.Koll. Max"), m_KMax);
    zeile("Diff. Ein", m_KMaxDE);
    zeile("Diff. Aus", m_KMaxDA);
    gruppe(PTR_("Kollektortemperatur Minimum"));
    sollwert(PTR_("T.Koll. Min"), m_KollMin);
    zeile("Diff. Ein", m_KMinDE);
    zeile("Diff. Aus", m_KMinDA);
    gruppe("Referenztemperatur");
    sollwert(PTR_("T.Ref. Max"), m_RefMax);
    zeile("Diff. Ein", m_RMaxDE);
    zeile("Diff. Aus", m_RMaxDA);
    gruppe("Differenz Koll. - Ref.");
    zeile("Diff. Ein", m_DKRE);
    zeile("Diff. Aus", m_DKRA);
    // Without a limiting temperature the whole group is dropped, its pair included. With one,
    // heading and pair appear, and the maximum only if its own input is not in use.
    if (m_Beg.IsBenutzt()) {
        gruppe("Begrenzungstemperatur");
        sollwert(PTR_("T.Beg. Max"), m_BegMax);
        zeile("Diff. Ein", m_BMaxDE);
        zeile("Diff. Aus", m_BMaxDA);
    }
    gruppe(PTR_("Stabilisierungszeit"));
    zeile(PTR_("Dauer"), m_StabZ);
    // The start and end of the time window stand under the same heading as the duration.
    zeile("von", m_SZfv);
    zeile("bis", m_SZfb);
}

// ------------------------------------------------------------------- edit

bool r700FunkSolReg::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // Both arguments are ignored, and the result of StartEdit is passed on unchanged.
    return r700FunkDlgRahmen::StartEdit<r700FunkSolReg, r700DlgSolReg>(*this, 340, true);
}
