// The stage switch block: members, the rules of mode, quantity and limits,
// pins, image record by data-format version, project element, copies,
// documentation and its buttons.
#include "Rgl700/FunkStufen/FunkStufen.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "Rgl700/simulation/DataSimulation.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <memory>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkStufen, r700Funktion);
template class r700FunkBlock<r700FunkStufen, r700FunkSatz<45, 106, 8, 18>, r700FunkVariablen<5, 9>>;

const char* const r700StufenModus::Labels[2] = {"Stufen", "Werte"};
const char* const r700StufenBetrieb::Labels[2] = {PTR_("Automatik"), PTR_("Hand")};

namespace
{

using r700FunkRahmen::EingangDef;

const EingangDef StufenEingaenge[r700FunkStufen::AnzEingaenge] = {
    {"Fg", PTRNC_("16", "Freigabe Funktion"), PTRNC_("16", "Freigabe Funktion"), "16", 1, 2, true},
    {"StAu", PTR_("Stufe Automatikbetrieb"), PTRC_("20", "Stufe Autobetr."), "20", 2, 1, true},
    {"TrAu", PTR_("Trigger Automatikbetrieb"), PTRC_("16", "Trigger Autobetr."), "16", 1, 1, false},
    {"ZwBe", PTRNC_("16", "Zwangsbetrieb"), PTRNC_("16", "Zwangsbetrieb"), "16", 1, 1, false},
    {"StZw", PTR_("Stufe Zwangsbetrieb"), PTRC_("20", "Stufe Zwangsbetr."), "20", 2, 3, false},
};

Wert StufenVorlage(size_t index)
{
    if (index == r700FunkStufen::StZw)
        return Wert("StZw", 0, Einheit(0), {-999999999, 1000000000}, S32);
    return r700WertEgal();
}

r700AusVar StufenAusgang(ZocoAccess* funk, size_t index)
{
    if (index == 0)
        return r700AusVar(funk, 0, r700AusVarTyp::KeinAusgang, "Stufe", ZOTr("aktuelle Stufe"), true);
    if (index == 1)
        return r700AusVar(funk, 1, r700AusVarTyp::Schaltend, "StatA", ZOTr("Status Automatikbetrieb"), true);
    const int stufe = int(index) - 2;
    return r700AusVar(funk, int32_t(index), r700AusVarTyp::Schaltend, wxString::Format("Stat%d", stufe),
                      wxString::Format(ZOTr("Status Stufe %d"), stufe), stufe <= 3);
}

// Stage limits of mode "Stufen".
constexpr WertRange StufenMinBereich{0, 1};
constexpr WertRange StufenMaxBereich{1, 6};

} // namespace

// ------------------------------------------------------------ construction

r700FunkStufen::r700FunkStufen(bool pinsNow)
    : r700FunkBlock(
          [](ZocoAccess* self, size_t i) {
              return r700FunkRahmen::NeueEinVar(self, int32_t(i) + 1, StufenEingaenge[i + 1],
                                                StufenVorlage(i + 1));
          },
          [](ZocoAccess* self, size_t i) { return StufenAusgang(self, i); }, Typ)
{
    if (pinsNow)
        SetPins();
    m_FktGr.SetMask(r700FktGrMaske());
    SetModus(m_Modus);
}

r700FunkStufen::r700FunkStufen(const r700FunkStufen& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Modus(src.m_Modus), m_FktGr(src.m_FktGr), m_Min(src.m_Min),
      m_Max(src.m_Max), m_Schr(src.m_Schr), m_Betr(src.m_Betr), m_StHa(src.m_StHa)
{
    SetPins();
}

r700FunkGlieder r700FunkStufen::Glieder() const
{
    using r700FunkRahmen::Feld;
    auto& f = const_cast<r700FunkStufen&>(*this);
    r700FunkGlieder g;
    VariablenIn(g);
    g.werte = {&f.m_Modus, &f.m_FktGr, &f.m_Min, &f.m_Max, &f.m_Schr, &f.m_Betr, &f.m_StHa};
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev));
    g.satz.insert(g.satz.end(), {Feld(f.m_Min), Feld(f.m_Max), Feld(f.m_Betr), Feld(f.m_StHa),
                                 Feld(f.m_Modus), Feld(f.m_FktGr), Feld(f.m_Schr)});
    for (size_t i = 1; i < AnzAusgaenge; ++i)
        g.satz.push_back(Feld(f.m_Av[i]));
    return g;
}

// ------------------------------------------------------------------ rules

void r700FunkStufen::SetModus(const r700StufenModus& modus)
{
    m_Modus = modus.GetWert();
    const bool werte = m_Modus.GetWert() == Werte;
    // The quantity is set in place: copying it would copy its mask on every
    // image read.
    m_FktGr = werte ? 4 : 0;
    SetFktGr(m_FktGr);
    Wert min = m_Min, max = m_Max;
    min = werte ? 150 : 0;
    max = werte ? 250 : 3;
    SetMinMax(min, max);
    m_StHa = werte ? 200 : 0;
    GetStufeZwang() = werte ? 200 : 0;
    m_Schr = werte ? 5 : 1;
}

void r700FunkStufen::SetFktGr(const r700WertFktGr& fktGr)
{
    m_FktGr = fktGr.GetWert();
    if (m_Modus.GetWert() == Stufen && m_FktGr.GetWert() != 0) {
        wxFAIL_MSG("m_Modus != r700StufenModus::Stufen || m_FktGr == r700WertFktGr::dimlos");
        m_FktGr = 0;
    }
    if (m_Modus.GetWert() == Werte) {
        const Einheit eh = r700GetFktGrEinh(m_FktGr);
        const WertRange range = r700GetFktGrRange(m_FktGr);
        m_Min.SetEhRange(eh, {range.Min, range.Max - 1});
        m_Max.SetEhRange(eh, {range.Min + 1, range.Max});
    } else {
        m_Min.SetEhRange(Einheit(0), StufenMinBereich);
        m_Max.SetEhRange(Einheit(0), StufenMaxBereich);
    }
    m_Schr.SetEhRange(r700GetFktGrOffsetEinh(m_FktGr), {1, r700GetFktGrOffsetRange(m_FktGr).Max});
    if (m_Min.GetWert() >= m_Max.GetWert())
        m_Min = m_Max.GetWert() - 1;
    SetMinMax(m_Min, m_Max);
}

void r700FunkStufen::SetMinMax(const Wert& min, const Wert& max)
{
    m_Min = min.GetWert();
    m_Max = max.GetWert();
    const WertRange stufen{m_Min.GetWert(), m_Max.GetWert()};
    m_StHa.SetEhRange(m_Min.GetEinheit(), stufen);
    GetStufeZwang().SetEhRange(m_Min.GetEinheit(), stufen);
}

// ------------------------------------------------------------- variables

void r700FunkStufen::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip, fop;
    for (int32_t i = 0; i < AnzEingaenge; ++i)
        fip.push_back(r700FunkRahmen::PinVon(i, StufenEingaenge[i]));
    fop.push_back({0, PTRNC_("16", "aktuelle Stufe"), "16"});
    fop.push_back({1, PTRC_("16", "Status Autobetr."), "16"});
    // The stage pins are numbered from 0, which the frame's numbered texts
    // do not take: they get their texts below.
    for (int32_t i = 2; i < AnzAusgaenge; ++i)
        fop.push_back({i, PTRNC_("16", "Stufe %d"), "16"});
    r700FunkRahmen::SetPins(*this, fip, fop);
    const wxString& stufe = r700FunkRahmen::UebersetztePinText(fop.back());
    for (int32_t i = 2; i < AnzAusgaenge; ++i)
        SetFop(i, i, m_Av[size_t(i)].GetXmlName(), wxString::Format(stufe, i - 2));
    Relayout();
}

r700SimButtonListe r700FunkStufen::GetSimButtons() const
{
    r700SimButtonListe liste;
    for (const char* label : {PTR_("Auf Automatikbetrieb umschalten"), PTR_("Auf Handbetrieb umschalten"),
                              PTR_("Stufe +"), PTR_("Stufe -")})
        AddSimButton(liste, std::make_shared<r700SimWertButtonImpuls>(ZOTr(label)));
    if (m_Modus.GetWert() == Stufen)
        for (int32_t n = 0; n <= m_Max.GetWert(); ++n)
            AddSimButton(liste,
                         std::make_shared<r700SimWertButtonImpuls>(wxString::Format(ZOTr("Stufe %d"), n)));
    return liste;
}

bool r700FunkStufen::IsHandbetrieb() const
{
    return GetEingang(StAu).IsBenutzt() && m_Betr.GetWert() == 1;
}

// ------------------------------------------------------------------ image

void r700FunkStufen::LiesSatz(DatEeprom& ctx, const char* start, const char*& pos)
{
    const bool neu = ctx.GetDataFormatVersion() >= VersionWerte;
    // Mode and quantity first: they decide the limits the values are
    // checked against.
    if (neu) {
        const char* at = start + 68;
        m_Modus.LiesEeprom(ctx, at);
        SetModus(m_Modus);
        m_FktGr.LiesEeprom(ctx, at);
        SetFktGr(m_FktGr);
    } else {
        m_Modus = Stufen;
        SetModus(m_Modus);
    }
    const char* at = start + 55;
    const char* maxEnde = nullptr;
    if (neu) {
        m_Min.LiesEeprom(ctx, at);
        m_Max.LiesEeprom(ctx, at);
        maxEnde = at - 1;
    } else {
        Wert min("Min", 0, Einheit(0), StufenMinBereich, U8), max("Max", 3, Einheit(0), StufenMaxBereich, U8);
        min.LiesEeprom(ctx, at);
        max.LiesEeprom(ctx, at);
        maxEnde = at - 1;
        m_Min = min.GetWert();
        m_Max = max.GetWert();
    }
    if (m_Min.GetWert() >= m_Max.GetWert())
        r700FunkRahmen::MeldeAn(
            ctx, maxEnde, *this, false,
            wxString::Format(ZOTr("%1$s nicht größer als %2$s"), ZOTr("Maximalstufe"), ZOTr("Minimalstufe")));
    SetMinMax(m_Min, m_Max);
    for (r700EinVar* ev : Glieder().ev)
        ev->LiesEeprom(ctx, pos);
    at = start + (neu ? 63 : 57);
    m_Betr.LiesEeprom(ctx, at);
    if (neu) {
        m_StHa.LiesEeprom(ctx, at);
        at += 2;
        m_Schr.LiesEeprom(ctx, at);
    } else {
        Wert stHa("StHa", 0, Einheit(0), {0, 6}, U8);
        stHa.LiesEeprom(ctx, at);
        m_StHa = stHa.GetWert();
    }
    for (size_t i = 1; i < AnzAusgaenge; ++i)
        m_Av[i].LiesEeprom(ctx, at);
    pos = at;
}

// ----------------------------------------------------------- project file

void r700FunkStufen::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    // Mode and quantity came with 1.0.19; a file without them is in mode
    // "Stufen".
    if (ZoProjektDatei::GetDateiVersion(in) >= d2aVersion(1, 0, 19)) {
        r700FunkRahmen::LoadErst(in, m_Modus);
        SetModus(m_Modus);
        r700WertFktGr fktGr = m_FktGr;
        r700FunkRahmen::LoadErst(in, fktGr);
        SetFktGr(fktGr);
    } else {
        m_Modus = Stufen;
        SetModus(m_Modus);
    }
    // The limits, the next two values, as the file gives them, then held
    // to theirs.
    Wert min = m_Min, max = m_Max;
    r700FunkRahmen::LoadErst(in, min);
    r700FunkRahmen::LoadErst(in, max);
    SetMinMax(min, max);
    r700FunkRahmen::LoadGlieder(in, Glieder(), Vorab());
}

// ----------------------------------------------------------- documentation

void r700FunkStufen::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.SetAlign(true, false);
    const bool werte = m_Modus.GetWert() == Werte;
    doku.AddValue(0, ZOTr("Modus"), m_Modus.GetText());
    if (werte)
        doku.AddValue(0, ZOTr("Funktionsgröße"), m_FktGr.GetText());
    doku.AddValue(0, ZOTr("Minimalstufe"), m_Min.GetTextZahlEh());
    doku.AddValue(0, ZOTr("Maximalstufe"), m_Max.GetTextZahlEh());
    if (werte)
        doku.AddValue(0, ZOTr("Schrittweite"), m_Schr.GetTextZahlEh());
    const r700EinVar& zwang = GetEingang(StZw);
    if (GetEingang(ZwBe).IsBenutzt() && !zwang.IsBenutzt())
        doku.AddValue(0, ZOTr("Stufe Zwangsbetrieb"), zwang.GetWert().GetTextZahlEh());
    const bool auto_ = GetEingang(StAu).IsBenutzt();
    wxString betrieb = auto_ ? m_Betr.GetText() : r700StufenBetrieb::GetText(1);
    if (!auto_ || m_Betr.GetWert() == 1)
        betrieb += "/" + (werte ? m_StHa.GetTextZahlEh() : m_StHa.GetTextZahl());
    doku.AddValue(0, ZOTr("Betrieb"), betrieb);
    doku.SetAlign(false, false);
}

// ------------------------------------------------------------------- edit

bool r700FunkStufen::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkStufen, r700DlgStufen, &r700DlgStufen::FunkToDlg,
                                        &r700DlgStufen::DlgToFunk>(*this, 250);
}
