// The two-dimensional characteristic block: members, pins, image record
// with the quantities read first, project element with its point arrays,
// copies and the documentation's table of points.
#include "Rgl700/FunkKennlin2d/FunkKennlin2d.h"

#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <algorithm>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkKennlin2d, r700Funktion);

namespace
{

using r700FunkRahmen::EingangDef;

const EingangDef Kl2dEingaenge[2] = {
    {"EFgA", PTRNCC_("16", "20", "Ergebnis (Freig.=Aus)"), PTRCC_("16", "20", "Ergebnis (Frg.=Aus)"), "20", 2,
     3, true},
    {"EVx", PTRNCC_("16", "20", "Eingangsvariable"), PTRNCC_("16", "20", "Eingangsvariable"), "20", 2, 0,
     true, true},
};

r700WertFktGr Kl2dFktGr(const char* key)
{
    r700WertFktGr fktGr(key, 4, U8);
    fktGr.SetMask(r700FktGrMaskeOhneWinkel());
    return fktGr;
}

constexpr int32_t Kl2dMax = r700FunkKennlin2d::AnzMax;

} // namespace

// ------------------------------------------------------------ construction

r700FunkKennlin2d::r700FunkKennlin2d(bool pinsNow)
    : r700Funktion(Typ), m_EFgA(r700FunkRahmen::NeueEinVar(this, 1, Kl2dEingaenge[0],
                                                           Wert("EFgA", 0, Einheit(1), {-2732, 20000}, S32))),
      m_EVx(r700FunkRahmen::NeueEinVar(this, 2, Kl2dEingaenge[1], r700WertNull())),
      m_WerteX(PTR_("x"), Kl2dFktGr("FktGrX"), 10, Kl2dMax, true),
      m_WerteY("y", Kl2dFktGr("FktGrY"), 10, Kl2dMax, false),
      m_Erg(this, 0, r700AusVarTyp::Modulierend, "Erg", ZOTr("Ergebnis"), true)
{
    if (pinsNow)
        SetPins();
    m_FktGrX.SetMask(r700FktGrMaskeOhneWinkel());
    m_FktGrY.SetMask(r700FktGrMaskeOhneWinkel());
}

r700FunkKennlin2d::r700FunkKennlin2d(const r700FunkKennlin2d& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700Funktion(src, options, refs), m_EFgA(src.m_EFgA, this, nullptr), m_EVx(src.m_EVx, this, nullptr),
      m_FktGrX(src.m_FktGrX), m_FktGrY(src.m_FktGrY), m_Anzahl(src.m_Anzahl), m_WerteX(src.m_WerteX),
      m_WerteY(src.m_WerteY), m_Erg(src.m_Erg, this, nullptr)
{
    SetPins();
}

r700FunkKennlin2d::~r700FunkKennlin2d() = default;

d2aObject* r700FunkKennlin2d::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700FunkKennlin2d(*this, options, refs);
}

void r700FunkKennlin2d::Registriere()
{
    r700FunkRahmen::RegistriereBlock<r700FunkKennlin2d>();
}

r700FunkGlieder r700FunkKennlin2d::Glieder() const
{
    auto& f = const_cast<r700FunkKennlin2d&>(*this);
    r700FunkGlieder g{{&f.m_Fg, &f.m_EFgA, &f.m_EVx}, {&f.m_FktGrX, &f.m_FktGrY, &f.m_Anzahl}, {&f.m_Erg}};
    g.wa = {&f.m_WerteX, &f.m_WerteY};
    return g;
}

void r700FunkKennlin2d::SetFktGrX(const r700WertFktGr& fktGr)
{
    m_FktGrX = fktGr;
    m_WerteX.SetFktGr(m_FktGrX);
}

void r700FunkKennlin2d::SetFktGrY(const r700WertFktGr& fktGr)
{
    m_FktGrY = fktGr;
    m_EFgA.GetWert().SetEhRange(r700GetFktGrEinh(m_FktGrY), r700GetFktGrRange(m_FktGrY));
    m_WerteY.SetFktGr(m_FktGrY);
}

void r700FunkKennlin2d::SetzeAnzahl()
{
    m_WerteX.SetAnz(m_Anzahl.GetWert());
    m_WerteY.SetAnz(m_Anzahl.GetWert());
}

// ------------------------------------------------------------- variables

r700EinVar* r700FunkKennlin2d::GetEV(int32_t index) const
{
    static constexpr r700EinVar r700FunkKennlin2d::*ev[] = {
        &r700FunkKennlin2d::m_Fg, &r700FunkKennlin2d::m_EFgA, &r700FunkKennlin2d::m_EVx};
    return r700FunkRahmen::Glied(const_cast<r700FunkKennlin2d&>(*this), ev, index);
}

r700AusVar* r700FunkKennlin2d::GetAV(int32_t index) const
{
    return index == 0 ? const_cast<r700AusVar*>(&m_Erg) : nullptr;
}

void r700FunkKennlin2d::SetPins()
{
    r700FunkRahmen::SetPins(*this,
                            {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                             r700FunkRahmen::PinVon(1, Kl2dEingaenge[0]),
                             r700FunkRahmen::PinVon(2, Kl2dEingaenge[1])},
                            {{0, PTRNC_("16", "Ergebnis"), "16"}});
}

void r700FunkKennlin2d::AssignFunk(const r700Funktion& src)
{
    const auto* quelle = r700FunkRahmen::GleicheKlasse<r700FunkKennlin2d>(*this, src);
    if (!quelle)
        return;
    r700Funktion::AssignFunk(src);
    r700FunkRahmen::AssignGlieder(Glieder(), quelle->Glieder());
    m_WerteX = quelle->m_WerteX;
    m_WerteY = quelle->m_WerteY;
    Relayout();
}

bool r700FunkKennlin2d::GetRam(int& a, int& b) const
{
    a += 8;
    b += 18;
    return true;
}

// ------------------------------------------------------------------ image

void r700FunkKennlin2d::SchreibEeprom(char*& pos) const
{
    const char* start = pos;
    for (const r700EinVar* ev : {&m_Fg, &m_EFgA, &m_EVx})
        ev->SchreibEeprom(pos);
    m_FktGrX.SchreibEeprom(pos);
    m_FktGrY.SchreibEeprom(pos);
    m_Anzahl.SchreibEeprom(pos);
    m_WerteX.SchreibEeprom(pos);
    m_WerteY.SchreibEeprom(pos);
    m_Erg.SchreibEeprom(pos);
    r700FunkRahmen::EepromEnde(start, pos, "r700FunkKennlin2d::SchreibEeprom");
}

void r700FunkKennlin2d::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    // The quantities first: the values after them are checked against
    // their ranges.
    const char* fktGrPos = start + 33;
    m_FktGrX.LiesEeprom(ctx, fktGrPos);
    SetFktGrX(m_FktGrX);
    m_FktGrY.LiesEeprom(ctx, fktGrPos);
    SetFktGrY(m_FktGrY);
    for (r700EinVar* ev : {&m_Fg, &m_EFgA, &m_EVx})
        ev->LiesEeprom(ctx, pos);
    pos += 2;
    m_Anzahl.LiesEeprom(ctx, pos);
    SetzeAnzahl();
    m_WerteX.LiesEeprom(ctx, pos);
    m_WerteY.LiesEeprom(ctx, pos);
    m_Erg.LiesEeprom(ctx, pos);
    r700FunkRahmen::EepromEnde(start, pos, "r700FunkKennlin2d::LiesEeprom");
}

// ----------------------------------------------------------- project file

void r700FunkKennlin2d::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                    d2aObjectList* towrite)
{
    r700Funktion::SaveMembers(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        r700FunkRahmen::SaveGlieder(out, Glieder(), {&m_FktGrX, &m_FktGrY});
}

void r700FunkKennlin2d::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r700Funktion::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    if (r700FunkRahmen::LoadVorab(in, m_FktGrX))
        SetFktGrX(m_FktGrX);
    if (r700FunkRahmen::LoadVorab(in, m_FktGrY))
        SetFktGrY(m_FktGrY);
    // The count, held to its range, sizes what the arrays read.
    r700FunkRahmen::LoadGlieder(in, Glieder(), {&m_FktGrX, &m_FktGrY}, [this] { SetzeAnzahl(); });
    Relayout();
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
    std::vector<wxString> x, y;
    size_t breiteX = 0, breiteY = 0;
    for (int32_t i = 0; i < anz; ++i) {
        x.push_back(m_WerteX[i].GetTextZahlEh());
        y.push_back(m_WerteY[i].GetTextZahlEh());
        breiteX = std::max(breiteX, x.back().length());
        breiteY = std::max(breiteY, y.back().length());
    }
    const wxString muster = wxString::Format("%%%ds : %%%ds", int(breiteX), int(breiteY));
    doku.AddHeading(0, ZOTr("Werte"), true);
    doku.SetAlign(true, true);
    for (int32_t i = 0; i < anz; ++i)
        doku.AddValue(1, wxString::Format("%d", i + 1), wxString::Format(muster, x[size_t(i)], y[size_t(i)]));
    doku.SetAlign(false, false);
}

// ------------------------------------------------------------------- edit

bool r700FunkKennlin2d::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkKennlin2d, r700DlgKennlin2d, &r700DlgKennlin2d::FunkToDlg,
                                        &r700DlgKennlin2d::DlgToFunk>(*this, 410);
}
