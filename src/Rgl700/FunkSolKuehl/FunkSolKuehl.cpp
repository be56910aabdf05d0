// The solar cooling block: members, pins, image record with its pair check,
// project element, copies and documentation.
#include "Rgl700/FunkSolKuehl/FunkSolKuehl.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

// Describes a cooling block by lists of its own members and leaves the work on them to shared
// helpers. Glieder hands out pointers to inputs, values and outputs plus the record order;
// LiesSatz fills the members from an image through it, and ZuText starts its output from it. GetEV
// and GetAV reach the same variables by index, and SetPins labels them by that index. An index
// therefore has to agree in the constructor, the two tables and the pin lists.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkSolKuehl, r700Funktion);
// The explicit instantiation emits the base template's members in this unit, so other units can
// link to them.
template class r700FunkBlock<r700FunkSolKuehl, r700FunkSatz<18, 64, 2, 14>>;

namespace
{

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

// Both differences are built here, so they share unit, range and width and can be compared with
// each other; -2000 to 2000 fits the signed 16 bits.
Wert SolKuehlDifferenz(const char* key, int32_t wert)
{
    return Wert(key, wert, Einheit(7), {-2000, 2000}, S16);
}

} // namespace

// ------------------------------------------------------------ construction

r700FunkSolKuehl::r700FunkSolKuehl(bool pinsNow)
    : r700FunkBlock(Typ), m_Ref(this, 1, "Ref", ZOTr("Referenztemperatur"), true, SignalArt(2), true,
                                BenutzungsArt(0), r700WertNull()),
      m_Min(this, 2, "Min", ZOTr("Mindesttemperatur Referenz"), true, SignalArt(2), false, BenutzungsArt(3),
            Wert("Min", 900, Einheit(1), {-2732, 20000}, S32)),
      m_Off(this, 3, "Off", ZOTr("Offset Mindesttemp. Referenz"), false, SignalArt(2), false,
            BenutzungsArt(1), r700WertEgal()),
      m_ZEin("ZEin", 0, Einheit(60), {0, 1440}, S16), m_ZAus("ZAus", 360, Einheit(60), {0, 1440}, S16),
      m_DEin(SolKuehlDifferenz("DEin", 0)), m_DAus(SolKuehlDifferenz("DAus", -50)),
      m_StGr("StGr", 15, Einheit::dimlos, {0, 1000}, U32),
      m_Kuehl(this, 0, r700AusVarTyp::Schaltend, "Kuehl", ZOTr("Kühlung"), true),
      m_StGrAus(this, 1, r700AusVarTyp::Modulierend, "StGr", ZOTr("Stellgröße"), true),
      m_Soll(this, 2, r700AusVarTyp::KeinAusgang, "Soll", ZOTr("Solltemperatur Referenz"), false),
      m_ZeitF(this, 3, r700AusVarTyp::KeinAusgang, "ZeitF", ZOTr("Zeitfenster"), false),
      m_RefGrMin(this, 4, r700AusVarTyp::KeinAusgang, "RefGrMin", ZOTr("T.Ref. > T.Ref. Min"), false)
{
    if (pinsNow)
        SetPins();
}

// Inputs and outputs are copied with this as their new owner, so that they belong to the copy and
// not to src; the plain values need no owner. A member missing from this list would not take over
// src's value.
r700FunkSolKuehl::r700FunkSolKuehl(const r700FunkSolKuehl& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Ref(src.m_Ref, this, nullptr), m_Min(src.m_Min, this, nullptr),
      m_Off(src.m_Off, this, nullptr), m_ZEin(src.m_ZEin), m_ZAus(src.m_ZAus), m_DEin(src.m_DEin),
      m_DAus(src.m_DAus), m_StGr(src.m_StGr), m_Kuehl(src.m_Kuehl, this, nullptr),
      m_StGrAus(src.m_StGrAus, this, nullptr), m_Soll(src.m_Soll, this, nullptr),
      m_ZeitF(src.m_ZeitF, this, nullptr), m_RefGrMin(src.m_RefGrMin, this, nullptr)
{
    SetPins();
}

r700FunkGlieder r700FunkSolKuehl::Glieder() const
{
    using r700FunkRahmen::Feld;
    // The cast is needed because the same lists serve LiesSatz, which writes through the pointers,
    // and const callers such as ZuText. Those must not change anything through them.
    auto& f = const_cast<r700FunkSolKuehl&>(*this);
    // The last list is the record order, so moving an entry changes which stored field lands in
    // which member. Of the outputs only m_Kuehl and m_StGrAus are in it; the other three are not
    // part of the record.
    return {{&f.m_Fg, &f.m_Ref, &f.m_Min, &f.m_Off},
            {&f.m_ZEin, &f.m_ZAus, &f.m_DEin, &f.m_DAus, &f.m_StGr},
            {&f.m_Kuehl, &f.m_StGrAus, &f.m_Soll, &f.m_ZeitF, &f.m_RefGrMin},
            {},
            {Feld(f.m_Fg), Feld(f.m_Ref), Feld(f.m_Min), Feld(f.m_Off), Feld(f.m_ZEin), Feld(f.m_ZAus),
             Feld(f.m_DEin), Feld(f.m_DAus), Feld(f.m_StGr), Feld(f.m_Kuehl), Feld(f.m_StGrAus)}};
}

// ------------------------------------------------------------- variables

r700EinVar* r700FunkSolKuehl::GetEV(int32_t index) const
{
    // The place in the table is the index given in the constructor: m_Off was built with 3 and
    // stands at ev[3]. Member pointers do not depend on the object, so one static table serves
    // every block.
    static constexpr r700EinVar r700FunkSolKuehl::*ev[] = {&r700FunkSolKuehl::m_Fg, &r700FunkSolKuehl::m_Ref,
                                                           &r700FunkSolKuehl::m_Min,
                                                           &r700FunkSolKuehl::m_Off};
    return r700FunkRahmen::Glied(const_cast<r700FunkSolKuehl&>(*this), ev, index);
}

r700AusVar* r700FunkSolKuehl::GetAV(int32_t index) const
{
    static constexpr r700AusVar r700FunkSolKuehl::*av[] = {
        &r700FunkSolKuehl::m_Kuehl, &r700FunkSolKuehl::m_StGrAus, &r700FunkSolKuehl::m_Soll,
        &r700FunkSolKuehl::m_ZeitF, &r700FunkSolKuehl::m_RefGrMin};
    return r700FunkRahmen::Glied(const_cast<r700FunkSolKuehl&>(*this), av, index);
}

void r700FunkSolKuehl::SetPins()
{
    r700FunkRahmen::SetPins(*this,
                            {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                             {1, PTRC_("20", "Referenztemp."), "20"},
                             {2, PTRC_("20", "Mindesttemp. Ref."), "20"},
                             {3, PTRC_("20", "Offset Mindesttemp. Ref."), "20"}},
                            {{0, PTRNCC_("16", "22", "Kühlung"), "16"},
                             {1, PTRNCC_("16", "20", "Stellgröße"), "16"},
                             {2, PTRC_("16", "Solltemp. Ref."), "16"},
                             {3, PTRNC_("16", "Zeitfenster"), "16"},
                             {4, PTRC_("16", "T.Ref > Min"), "16"}});
}

// ------------------------------------------------------------------ image

void r700FunkSolKuehl::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    // Has the pair checked so that m_DEin is not below m_DAus: the defaults 0 and -50 pass, -60
    // against -50 would not, and equal values are accepted.
    r700FunkRahmen::LiesSatzGeprueft(ctx, *this, Glieder().satz, pos,
                                     {{&m_DEin, &m_DAus, true, &m_DAus, "Referenztemperatur",
                                       "Diff. Ein nicht größer oder gleich Diff. Aus"}});
}

// ----------------------------------------------------------- project file

// ----------------------------------------------------------- documentation

void r700FunkSolKuehl::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    // Labels come in untranslated and are translated here, so callers pass the source text.
    const auto zeile = [&doku](const char* label, const Wert& wert) {
        doku.AddValue(1, ZOTr(label), wert.GetTextZahlEh());
    };
    doku.AddHeading(0, ZOTr("Zeitfenster"), true);
    zeile("von", m_ZEin);
    zeile("bis", m_ZAus);
    doku.AddHeading(0, ZOTr("Referenztemperatur"), true);
    // An input in use supplies the minimum itself, so the fixed value is printed only without one.
    if (!m_Min.IsBenutzt())
        zeile(PTR_("T.Ref. Min"), m_Min.GetWert());
    zeile("Diff. Ein", m_DEin);
    zeile("Diff. Aus", m_DAus);
    doku.AddValue(0, ZOTr("Stellgröße"), m_StGr.GetTextZahlEh());
}

// ------------------------------------------------------------------- edit

bool r700FunkSolKuehl::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkSolKuehl, r700DlgSolKuehl>(*this, 230);
}
