// The three-dimensional characteristic block: members, pins, image record
// with the quantities read first, project element with its point arrays,
// copies and documentation.
#include "Rgl700/FunkKennlinie/FunkKennlinie.h"

#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkKennlinie, r700Funktion);

namespace
{

using r700FunkRahmen::EingangDef;

const EingangDef KlEingaenge[3] = {
    {"EFgA", PTRNC_("20", "Ergebnis (Freig.=Aus)"), PTRCC_("16", "20", "Ergebnis (Frg.=Aus)"), "20", 2, 3,
     true},
    {"EVx", PTRNC_("20", "Eingangsvariable X"), PTRNC_("20", "Eingangsvariable X"), "20", 2, 3, true},
    {"EVy", PTRNC_("20", "Eingangsvariable Y"), PTRNC_("20", "Eingangsvariable Y"), "20", 2, 3, true},
};

r700EinVar KlEinVar(ZocoAccess* funk, int32_t index)
{
    const EingangDef& def = KlEingaenge[index - 1];
    return r700FunkRahmen::NeueEinVar(funk, index, def, Wert(def.key, 0, Einheit(1), {-2732, 20000}, S32));
}

r700WertFktGr KlFktGr(const char* key)
{
    r700WertFktGr fktGr(key, 4, U8);
    fktGr.SetMask(r700FktGrMaskeOhneWinkel());
    return fktGr;
}

constexpr int32_t KlMax = r700FunkKennlinie::AnzMax;

} // namespace

// ------------------------------------------------------------ construction

r700FunkKennlinie::r700FunkKennlinie(bool pinsNow)
    : r700Funktion(Typ), m_EFgA(KlEinVar(this, 1)), m_EVx(KlEinVar(this, 2)), m_EVy(KlEinVar(this, 3)),
      m_WerteX(PTR_("x"), KlFktGr("FktGrX"), KlMax, KlMax, true),
      m_WerteY("y", KlFktGr("FktGrY"), 1, KlMax, true),
      m_WerteZ("z", KlFktGr("FktGrZ"), KlMax, 1, KlMax, KlMax, false),
      m_Erg(this, 0, r700AusVarTyp::Modulierend, "Erg", ZOTr("Ergebnis"), true)
{
    if (pinsNow)
        SetPins();
    for (r700WertFktGr* fktGr : {&m_FktGrX, &m_FktGrY, &m_FktGrZ})
        fktGr->SetMask(r700FktGrMaskeOhneWinkel());
}

r700FunkKennlinie::r700FunkKennlinie(const r700FunkKennlinie& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700Funktion(src, options, refs), m_EFgA(src.m_EFgA, this, nullptr), m_EVx(src.m_EVx, this, nullptr),
      m_EVy(src.m_EVy, this, nullptr), m_FktGrX(src.m_FktGrX), m_FktGrY(src.m_FktGrY), m_FktGrZ(src.m_FktGrZ),
      m_AnzahlX(src.m_AnzahlX), m_AnzahlY(src.m_AnzahlY), m_WerteX(src.m_WerteX), m_WerteY(src.m_WerteY),
      m_WerteZ(src.m_WerteZ), m_Erg(src.m_Erg, this, nullptr)
{
    SetPins();
}

r700FunkKennlinie::~r700FunkKennlinie() = default;

d2aObject* r700FunkKennlinie::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700FunkKennlinie(*this, options, refs);
}

void r700FunkKennlinie::Registriere()
{
    r700FunkRahmen::RegistriereBlock<r700FunkKennlinie>();
}

r700FunkGlieder r700FunkKennlinie::Glieder() const
{
    auto& f = const_cast<r700FunkKennlinie&>(*this);
    r700FunkGlieder g{{&f.m_Fg, &f.m_EFgA, &f.m_EVx, &f.m_EVy},
                      {&f.m_FktGrX, &f.m_FktGrY, &f.m_FktGrZ, &f.m_AnzahlX, &f.m_AnzahlY},
                      {&f.m_Erg}};
    g.wa = {&f.m_WerteX, &f.m_WerteY, &f.m_WerteZ};
    return g;
}

void r700FunkKennlinie::SetFktGrX(const r700WertFktGr& fktGr)
{
    m_FktGrX = fktGr;
    m_EVx.GetWert().SetEhRange(r700GetFktGrEinh(m_FktGrX), r700GetFktGrRange(m_FktGrX));
    m_WerteX.SetFktGr(m_FktGrX);
}

void r700FunkKennlinie::SetFktGrY(const r700WertFktGr& fktGr)
{
    m_FktGrY = fktGr;
    m_EVy.GetWert().SetEhRange(r700GetFktGrEinh(m_FktGrY), r700GetFktGrRange(m_FktGrY));
    m_WerteY.SetFktGr(m_FktGrY);
}

void r700FunkKennlinie::SetFktGrZ(const r700WertFktGr& fktGr)
{
    m_FktGrZ = fktGr;
    m_EFgA.GetWert().SetEhRange(r700GetFktGrEinh(m_FktGrZ), r700GetFktGrRange(m_FktGrZ));
    m_WerteZ.SetFktGr(m_FktGrZ);
}

void r700FunkKennlinie::SetzeAnzahlen()
{
    m_WerteX.SetAnz(m_AnzahlX.GetWert());
    m_WerteY.SetAnz(m_AnzahlY.GetWert());
    m_WerteZ.SetAnz(m_AnzahlX.GetWert(), m_AnzahlY.GetWert());
}

// ------------------------------------------------------------- variables

r700EinVar* r700FunkKennlinie::GetEV(int32_t index) const
{
    static constexpr r700EinVar r700FunkKennlinie::*ev[] = {
        &r700FunkKennlinie::m_Fg, &r700FunkKennlinie::m_EFgA, &r700FunkKennlinie::m_EVx,
        &r700FunkKennlinie::m_EVy};
    return r700FunkRahmen::Glied(const_cast<r700FunkKennlinie&>(*this), ev, index);
}

r700AusVar* r700FunkKennlinie::GetAV(int32_t index) const
{
    return index == 0 ? const_cast<r700AusVar*>(&m_Erg) : nullptr;
}

void r700FunkKennlinie::SetPins()
{
    r700FunkRahmen::SetPins(*this,
                            {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                             r700FunkRahmen::PinVon(1, KlEingaenge[0]),
                             r700FunkRahmen::PinVon(2, KlEingaenge[1]),
                             r700FunkRahmen::PinVon(3, KlEingaenge[2])},
                            {{0, PTRNC_("16", "Ergebnis"), "16"}});
}

void r700FunkKennlinie::AssignFunk(const r700Funktion& src)
{
    const auto* quelle = r700FunkRahmen::GleicheKlasse<r700FunkKennlinie>(*this, src);
    if (!quelle)
        return;
    r700Funktion::AssignFunk(src);
    r700FunkRahmen::AssignGlieder(Glieder(), quelle->Glieder());
    m_WerteX = quelle->m_WerteX;
    m_WerteY = quelle->m_WerteY;
    m_WerteZ = quelle->m_WerteZ;
    Relayout();
}

bool r700FunkKennlinie::GetRam(int& a, int& b) const
{
    a += 8;
    b += 18;
    return true;
}

// ------------------------------------------------------------------ image

void r700FunkKennlinie::SchreibEeprom(char*& pos) const
{
    const char* start = pos;
    for (const r700EinVar* ev : {&m_Fg, &m_EFgA, &m_EVx, &m_EVy})
        ev->SchreibEeprom(pos);
    for (const Wert* wert : {static_cast<const Wert*>(&m_FktGrX), static_cast<const Wert*>(&m_FktGrY),
                             static_cast<const Wert*>(&m_FktGrZ), &m_AnzahlX, &m_AnzahlY})
        wert->SchreibEeprom(pos);
    m_WerteX.SchreibEeprom(pos);
    m_WerteY.SchreibEeprom(pos);
    m_WerteZ.SchreibEeprom(pos);
    m_Erg.SchreibEeprom(pos);
    r700FunkRahmen::EepromEnde(start, pos, "r700FunkKennlinie::SchreibEeprom");
}

void r700FunkKennlinie::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    // The quantities first: the values after them are checked against
    // their ranges.
    const char* fktGrPos = start + 44;
    m_FktGrX.LiesEeprom(ctx, fktGrPos);
    SetFktGrX(m_FktGrX);
    m_FktGrY.LiesEeprom(ctx, fktGrPos);
    SetFktGrY(m_FktGrY);
    m_FktGrZ.LiesEeprom(ctx, fktGrPos);
    SetFktGrZ(m_FktGrZ);
    for (r700EinVar* ev : {&m_Fg, &m_EFgA, &m_EVx, &m_EVy})
        ev->LiesEeprom(ctx, pos);
    pos += 3;
    m_AnzahlX.LiesEeprom(ctx, pos);
    m_AnzahlY.LiesEeprom(ctx, pos);
    SetzeAnzahlen();
    m_WerteX.LiesEeprom(ctx, pos);
    m_WerteY.LiesEeprom(ctx, pos);
    m_WerteZ.LiesEeprom(ctx, pos);
    m_Erg.LiesEeprom(ctx, pos);
    r700FunkRahmen::EepromEnde(start, pos, "r700FunkKennlinie::LiesEeprom");
}

// ----------------------------------------------------------- project file

void r700FunkKennlinie::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                    d2aObjectList* towrite)
{
    r700Funktion::SaveMembers(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        r700FunkRahmen::SaveGlieder(out, Glieder(), {&m_FktGrX, &m_FktGrY, &m_FktGrZ});
}

void r700FunkKennlinie::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r700Funktion::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    if (r700FunkRahmen::LoadVorab(in, m_FktGrX))
        SetFktGrX(m_FktGrX);
    if (r700FunkRahmen::LoadVorab(in, m_FktGrY))
        SetFktGrY(m_FktGrY);
    if (r700FunkRahmen::LoadVorab(in, m_FktGrZ))
        SetFktGrZ(m_FktGrZ);
    // The counts, held to their ranges, size what the arrays read.
    r700FunkRahmen::LoadGlieder(in, Glieder(), {&m_FktGrX, &m_FktGrY, &m_FktGrZ},
                                [this] { SetzeAnzahlen(); });
    Relayout();
}

// ----------------------------------------------------------- documentation

void r700FunkKennlinie::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddValue(0, ZOTr("Funktionsgröße X"), m_FktGrX.GetText());
    doku.AddValue(0, ZOTr("Funktionsgröße Y"), m_FktGrY.GetText());
    doku.AddValue(0, ZOTr("Funktionsgröße Z"), m_FktGrZ.GetText());
    const std::pair<const char*, const r700EinVar*> eigene[] = {
        {"Ergebnis (Freig.=Aus)", &m_EFgA}, {"Variable X", &m_EVx}, {"Variable Y", &m_EVy}};
    for (const auto& [label, ev] : eigene)
        if (!ev->IsBenutzt())
            doku.AddValue(0, ZOTr(label), ev->GetWert().GetTextZahlEh());

    const int32_t anzX = m_WerteX.GetAnz(), anzY = m_WerteY.GetAnz();
    doku.AddHeading(0, ZOTr("X-Werte"), true);
    for (int32_t i = 0; i < anzX; ++i)
        doku.AddValue(1, wxString::Format(ZOTr("X %d"), i + 1), m_WerteX[i].GetTextZahlEh());
    doku.AddHeading(0, ZOTr("Y-Werte"), true);
    for (int32_t i = 0; i < anzY; ++i)
        doku.AddValue(1, wxString::Format(ZOTr("Y %d"), i + 1), m_WerteY[i].GetTextZahlEh());
    doku.AddHeading(0, ZOTr("Z-Werte"), true);
    int n = 0;
    for (int32_t x = 0; x < anzX; ++x)
        for (int32_t y = 0; y < anzY; ++y)
            doku.AddValue(1,
                          wxString::Format(ZOTr("Z %d"), ++n) + " (" +
                              wxString::Format(ZOTr("X = %s  Y = %s"), m_WerteX[x].GetTextZahlEh(),
                                               m_WerteY[y].GetTextZahlEh()) +
                              ")",
                          m_WerteZ[KlMax * x + y].GetTextZahlEh());
}

// ------------------------------------------------------------------- edit

bool r700FunkKennlinie::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkKennlinie, r700DlgKennlinie, &r700DlgKennlinie::FunkToDlg,
                                        &r700DlgKennlinie::DlgToFunk>(*this, 410);
}
