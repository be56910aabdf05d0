// The two-dimensional characteristic block: members, pins, image record
// with the quantities read first, project element with its point arrays,
// copies and the documentation's table of points.
#include "Rgl700/FunkKennlin2d/FunkKennlin2d.h"

#include "Rgl700/FunkKennlinie/KennlinieRahmenImpl.h"

#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <algorithm>
#include <vector>

// Holds a curve as pairs of X and Y points that share one count, together with its inputs, its
// output and one quantity per axis. Glieder() lists the members for the shared frame code, while
// Variablen, Achsen and SetzeAnz name members and setters for the common template. A quantity
// fixes the unit and range of its points, so it has to be in place before points are read; the
// count comes before the points of a project element too.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkKennlin2d, r700Funktion);

template class r700FunkKennlinieT<r700FunkKennlin2d>;

const r700FunkRahmen::EingangDef r700FunkKennlin2d::Eingaenge[2] = {
    {"EFgA", PTRNCC_("16", "20", "Ergebnis (Freig.=Aus)"), PTRCC_("16", "20", "Ergebnis (Frg.=Aus)"), "20", 2,
     3, true},
    {"EVx", PTRNCC_("16", "20", "Eingangsvariable"), PTRNCC_("16", "20", "Eingangsvariable"), "20", 2, 0,
     true, true},
};

// Same order as the inputs in Glieder(). The dialog counts its input groups in this order as well,
// so moving an entry here means changing both.
r700EinVar r700FunkKennlin2d::*const r700FunkKennlin2d::Variablen[3] = {
    &r700FunkKennlin2d::m_Fg, &r700FunkKennlin2d::m_EFgA, &r700FunkKennlin2d::m_EVx};

// Pairs each quantity with its setter, because storing a quantity alone would leave the points
// with their old unit and range.
const r700FunkKennlin2d::Achse r700FunkKennlin2d::Achsen[2] = {
    {&r700FunkKennlin2d::m_FktGrX, &r700FunkKennlin2d::SetFktGrX},
    {&r700FunkKennlin2d::m_FktGrY, &r700FunkKennlin2d::SetFktGrY},
};

void (r700FunkKennlin2d::*const r700FunkKennlin2d::SetzeAnz)() = &r700FunkKennlin2d::SetzeAnzahl;

// ------------------------------------------------------------ construction

r700FunkKennlin2d::r700FunkKennlin2d(bool pinsNow)
    : m_EFgA(r700FunkRahmen::NeueEinVar(this, 1, Eingaenge[0],
                                        Wert("EFgA", 0, Einheit(1), {-2732, 20000}, S32))),
      m_EVx(r700FunkRahmen::NeueEinVar(this, 2, Eingaenge[1], r700WertNull())),
      m_WerteX(PTR_("x"), FktGr("FktGrX"), 10, AnzMax, true),
      m_WerteY("y", FktGr("FktGrY"), 10, AnzMax, false),
      m_Erg(this, 0, r700AusVarTyp::Modulierend, "Erg", ZOTr("Ergebnis"), true)
{
    // Both arrays start with 10 points in use. X has to rise, Y may take its values in any order.
    Fertig(pinsNow);
}

r700FunkKennlin2d::r700FunkKennlin2d(const r700FunkKennlin2d& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkKennlinieT(src, options, refs), m_EFgA(src.m_EFgA, this, nullptr),
      m_EVx(src.m_EVx, this, nullptr), m_FktGrX(src.m_FktGrX), m_FktGrY(src.m_FktGrY), m_Anzahl(src.m_Anzahl),
      m_WerteX(src.m_WerteX), m_WerteY(src.m_WerteY), m_Erg(src.m_Erg, this, nullptr)
{
    SetPins();
}

r700FunkKennlin2d::~r700FunkKennlin2d() = default;

r700FunkGlieder r700FunkKennlin2d::Glieder() const
{
    // The list holds mutable pointers even for a const block, since reading and writing share it.
    // They point into this block and end with it.
    auto& f = const_cast<r700FunkKennlin2d&>(*this);
    r700FunkGlieder g{{&f.m_Fg, &f.m_EFgA, &f.m_EVx}, {&f.m_FktGrX, &f.m_FktGrY, &f.m_Anzahl}, {&f.m_Erg}};
    g.wa = {&f.m_WerteX, &f.m_WerteY};
    return g;
}

void r700FunkKennlin2d::SetFktGrX(const r700WertFktGr& fktGr)
{
    SetzeAchse(m_FktGrX, fktGr, m_WerteX);
}

// The own value of EFgA stands in for the result, so it follows the Y quantity. EVx starts from
// r700WertNull() and is not passed along for X.
void r700FunkKennlin2d::SetFktGrY(const r700WertFktGr& fktGr)
{
    SetzeAchse(m_FktGrY, fktGr, m_WerteY, &m_EFgA);
}

void r700FunkKennlin2d::SetzeAnzahl()
{
    // One count serves both arrays because point i of X belongs to point i of Y. SetAnz clamps to
    // the capacity, and for the rising X it also renews ranges and order.
    m_WerteX.SetAnz(m_Anzahl.GetWert());
    m_WerteY.SetAnz(m_Anzahl.GetWert());
}

// ----------------------------------------------------------- documentation

void r700FunkKennlin2d::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddHeading(0, ZOTr("Funktionsgröße"), true);
    doku.AddValue(1, ZOTr("Eingang"), m_FktGrX.GetText());
    doku.AddValue(1, ZOTr("Ausgang"), m_FktGrY.GetText());
    if (!m_EFgA.IsBenutzt())
        doku.AddValue(0, ZOTr("Ergebnis (Freig.=Aus)"), m_EFgA.GetWert().GetTextZahlEh());

    // Both columns right-aligned to their widest text.
    const int32_t anz = m_WerteX.GetAnz();
    // The texts are collected first because the column widths are known only after the last point.
    std::vector<wxString> x, y;
    size_t breiteX = 0, breiteY = 0;
    for (int32_t i = 0; i < anz; ++i) {
        x.push_back(m_WerteX[i].GetTextZahlEh());
        y.push_back(m_WerteY[i].GetTextZahlEh());
        breiteX = std::max(breiteX, x.back().length());
        breiteY = std::max(breiteY, y.back().length());
    }
    // The doubled percent signs leave a new format string: widths 6 and 4 give "%6s : %4s". With
    // no points the widths stay 0 and the format is not used.
    const wxString muster = wxString::Format("%%%ds : %%%ds", int(breiteX), int(breiteY));
    doku.AddHeading(0, ZOTr("Werte"), true);
    doku.SetAlign(true, true);
    for (int32_t i = 0; i < anz; ++i)
        doku.AddValue(1, wxString::Format("%d", i + 1), wxString::Format(muster, x[size_t(i)], y[size_t(i)]));
    doku.SetAlign(false, false);
}
