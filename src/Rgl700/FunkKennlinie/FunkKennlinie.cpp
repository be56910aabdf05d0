// The three-dimensional characteristic block: members, pins, image record
// with the quantities read first, project element with its point arrays,
// copies and documentation.
#include "Rgl700/FunkKennlinie/FunkKennlinie.h"

#include "Rgl700/FunkKennlinie/KennlinieRahmenImpl.h"

#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

// Holds a surface: rising X and Y support points and one Z value for each combination, with a
// quantity for each of the three axes. Glieder() and the static tables hand members and setters to
// the shared frame and template, as in the two-dimensional block. The Z counts follow from the X
// and Y counts, and Z is stored with a fixed stride of AnzMax whatever the counts are. Quantities
// and counts therefore have to be set before the points are loaded.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkKennlinie, r700Funktion);

template class r700FunkKennlinieT<r700FunkKennlinie>;

const r700FunkRahmen::EingangDef r700FunkKennlinie::Eingaenge[3] = {
    {"EFgA", PTRNC_("20", "Ergebnis (Freig.=Aus)"), PTRCC_("16", "20", "Ergebnis (Frg.=Aus)"), "20", 2, 3,
     true},
    {"EVx", PTRNC_("20", "Eingangsvariable X"), PTRNC_("20", "Eingangsvariable X"), "20", 2, 3, true},
    {"EVy", PTRNC_("20", "Eingangsvariable Y"), PTRNC_("20", "Eingangsvariable Y"), "20", 2, 3, true},
};

// The dialog's group numbers 1 to 3 for EFgA, EVx and EVy are positions in this list.
r700EinVar r700FunkKennlinie::*const r700FunkKennlinie::Variablen[4] = {
    &r700FunkKennlinie::m_Fg, &r700FunkKennlinie::m_EFgA, &r700FunkKennlinie::m_EVx,
    &r700FunkKennlinie::m_EVy};

// Each setter also renews the own value of the input that belongs to its axis, so a quantity
// should be changed through it.
const r700FunkKennlinie::Achse r700FunkKennlinie::Achsen[3] = {
    {&r700FunkKennlinie::m_FktGrX, &r700FunkKennlinie::SetFktGrX},
    {&r700FunkKennlinie::m_FktGrY, &r700FunkKennlinie::SetFktGrY},
    {&r700FunkKennlinie::m_FktGrZ, &r700FunkKennlinie::SetFktGrZ},
};

void (r700FunkKennlinie::*const r700FunkKennlinie::SetzeAnz)() = &r700FunkKennlinie::SetzeAnzahlen;

namespace
{

// Input index with its own value, a temperature until a quantity ranges it.
r700EinVar KlEinVar(ZocoAccess* funk, const r700FunkRahmen::EingangDef& def, int32_t index)
{
    // The key of the definition also names the value, so both stay in step.
    return r700FunkRahmen::NeueEinVar(funk, index, def, Wert(def.key, 0, Einheit(1), {-2732, 20000}, S32));
}

} // namespace

// ------------------------------------------------------------ construction

r700FunkKennlinie::r700FunkKennlinie(bool pinsNow)
    : m_EFgA(KlEinVar(this, Eingaenge[0], 1)), m_EVx(KlEinVar(this, Eingaenge[1], 2)),
      m_EVy(KlEinVar(this, Eingaenge[2], 3)), m_WerteX(PTR_("x"), FktGr("FktGrX"), AnzMax, AnzMax, true),
      m_WerteY("y", FktGr("FktGrY"), 1, AnzMax, true),
      m_WerteZ("z", FktGr("FktGrZ"), AnzMax, 1, AnzMax, AnzMax, false),
      m_Erg(this, 0, r700AusVarTyp::Modulierend, "Erg", ZOTr("Ergebnis"), true)
{
    // The surface starts with all X points but a single Y point, so Z begins as AnzMax by 1
    // values. Only X and Y are kept rising.
    Fertig(pinsNow);
}

r700FunkKennlinie::r700FunkKennlinie(const r700FunkKennlinie& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkKennlinieT(src, options, refs), m_EFgA(src.m_EFgA, this, nullptr),
      m_EVx(src.m_EVx, this, nullptr), m_EVy(src.m_EVy, this, nullptr), m_FktGrX(src.m_FktGrX),
      m_FktGrY(src.m_FktGrY), m_FktGrZ(src.m_FktGrZ), m_AnzahlX(src.m_AnzahlX), m_AnzahlY(src.m_AnzahlY),
      m_WerteX(src.m_WerteX), m_WerteY(src.m_WerteY), m_WerteZ(src.m_WerteZ), m_Erg(src.m_Erg, this, nullptr)
{
    // A copy sets its pins at once; unlike the other constructor it has no flag to put this off.
    SetPins();
}

r700FunkKennlinie::~r700FunkKennlinie() = default;

r700FunkGlieder r700FunkKennlinie::Glieder() const
{
    auto& f = const_cast<r700FunkKennlinie&>(*this);
    r700FunkGlieder g{{&f.m_Fg, &f.m_EFgA, &f.m_EVx, &f.m_EVy},
                      {&f.m_FktGrX, &f.m_FktGrY, &f.m_FktGrZ, &f.m_AnzahlX, &f.m_AnzahlY},
                      {&f.m_Erg}};
    // The arrays are listed apart from the single values, in the axis order X, Y, Z.
    g.wa = {&f.m_WerteX, &f.m_WerteY, &f.m_WerteZ};
    return g;
}

void r700FunkKennlinie::SetFktGrX(const r700WertFktGr& fktGr)
{
    SetzeAchse(m_FktGrX, fktGr, m_WerteX, &m_EVx);
}

void r700FunkKennlinie::SetFktGrY(const r700WertFktGr& fktGr)
{
    SetzeAchse(m_FktGrY, fktGr, m_WerteY, &m_EVy);
}

// EFgA replaces the result, which lies on the Z axis, so its own value takes the Z quantity.
void r700FunkKennlinie::SetFktGrZ(const r700WertFktGr& fktGr)
{
    SetzeAchse(m_FktGrZ, fktGr, m_WerteZ, &m_EFgA);
}

void r700FunkKennlinie::SetzeAnzahlen()
{
    m_WerteX.SetAnz(m_AnzahlX.GetWert());
    m_WerteY.SetAnz(m_AnzahlY.GetWert());
    // Z must always get the same two counts as the axes: 3 X and 2 Y points put 6 Z values in use.
    // Setting one axis alone would leave Z with points that no longer match.
    m_WerteZ.SetAnz(m_AnzahlX.GetWert(), m_AnzahlY.GetWert());
}

// ----------------------------------------------------------- documentation

void r700FunkKennlinie::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddValue(0, ZOTr("Funktionsgröße X"), m_FktGrX.GetText());
    doku.AddValue(0, ZOTr("Funktionsgröße Y"), m_FktGrY.GetText());
    doku.AddValue(0, ZOTr("Funktionsgröße Z"), m_FktGrZ.GetText());
    // An own value matters only while its input is not in use, so just those are printed.
    const std::pair<const char*, const r700EinVar*> eigene[] = {
        {"Ergebnis (Freig.=Aus)", &m_EFgA}, {"Variable X", &m_EVx}, {"Variable Y", &m_EVy}};
    for (const auto& [label, ev] : eigene)
        if (!ev->IsBenutzt())
            doku.AddValue(0, ZOTr(label), ev->GetWert().GetTextZahlEh());

    // Taken from the arrays rather than from m_AnzahlX and m_AnzahlY, because the arrays have
    // clamped them to the capacity.
    const int32_t anzX = m_WerteX.GetAnz(), anzY = m_WerteY.GetAnz();
    doku.AddHeading(0, ZOTr("X-Werte"), true);
    for (int32_t i = 0; i < anzX; ++i)
        doku.AddValue(1, wxString::Format(ZOTr("X %d"), i + 1), m_WerteX[i].GetTextZahlEh());
    doku.AddHeading(0, ZOTr("Y-Werte"), true);
    for (int32_t i = 0; i < anzY; ++i)
        doku.AddValue(1, wxString::Format(ZOTr("Y %d"), i + 1), m_WerteY[i].GetTextZahlEh());
    doku.AddHeading(0, ZOTr("Z-Werte"), true);
    // The printed number runs over the points in use, the index over the capacity. With 3 X and 2
    // Y points, x = 2 and y = 1 is printed as Z 6 but read at AnzMax * 2 + 1.
    int n = 0;
    for (int32_t x = 0; x < anzX; ++x)
        for (int32_t y = 0; y < anzY; ++y)
            doku.AddValue(1,
                          wxString::Format(ZOTr("Z %d"), ++n) + " (" +
                              wxString::Format(ZOTr("X = %s  Y = %s"), m_WerteX[x].GetTextZahlEh(),
                                               m_WerteY[y].GetTextZahlEh()) +
                              ")",
                          m_WerteZ[AnzMax * x + y].GetTextZahlEh());
}
