// The room sensor with display: members, pins, record (in an order of its
// own, with the forms of older images), project element with its
// participating blocks and colour scale, documentation and dialog.
#include "Rgl700/devices/VexaGeRmfK9.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/devices/BetModulList.h"
#include "Rgl700/devices/BetModulPropGroup.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/values/DataWertProperty.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

#include <algorithm>
#include <iterator>

wxIMPLEMENT_DYNAMIC_CLASS(r700VexaGeRmfK9, r700VexaGeMitBetFunk);
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgVexaGeRmfK9, r700DlgVexaGeraet);

using r700FunkRahmen::Feld;

namespace
{

using r700VexaGeRahmen::AusVarDef;
using r700VexaGeRahmen::EinVarDef;

const EinVarDef RmfEingaenge[r700VexaGeRmfK9::AnzEV] = {
    {"AT", PTR_("Außentemperatur"), PTRNC_("20", "Außentemp."), "20", 2, 1, true},
    {"Ag", PTRNCC_("16", "22", "Ausgang"), PTRNCC_("16", "22", "Ausgang"), "16", 1, 2, false},
    {"Azw1", PTRNC_("20", "Anzeigewert %d"), PTRNC_("20", "Anzeigewert %d"), "20", 2, 1, false, false, 1},
    {"Azw2", PTRNC_("20", "Anzeigewert %d"), PTRNC_("20", "Anzeigewert %d"), "20", 2, 1, false, false, 2},
    {"AzwH", PTRNC_("20", "Hauptanzeigewert"), PTRNC_("20", "Hauptanzeigewert"), "20", 2, 1, false},
    {"AmpE", PTRNC_("20", "Ampeleingang"), PTRNC_("20", "Ampeleingang"), "20", 2, 1, false},
};

constexpr WertRange RmfTemp{-2732, 20000};

// Outputs 1 to 7, each of value kind 1.
const AusVarDef RmfAusgaenge[r700VexaGeRmfK9::AnzAV - 1] = {
    {"RT", PTRNC_("22", "RMF Raumtemperatur"), PTRC_("16", "RMF Raumtemp."), true, 1, Einheit(1), RmfTemp},
    r700VexaGeRahmen::RelFeuchteAus,
    {"AbsF",
     PTRNC_("22", "Absolute Feuchte"),
     PTRC_("16", "Abs. Feuchte"),
     false,
     1,
     Einheit(52),
     {0, 10000}},
    r700VexaGeRahmen::TaupunktAus,
    {"Luft",
     PTRNCC_("16", "22", "Luftdruck"),
     PTRNCC_("16", "22", "Luftdruck"),
     false,
     1,
     Einheit(65),
     {-30000, 30000}},
    {"CO2",
     PTRNCC_("16", "22", "CO2-Gehalt"),
     PTRNCC_("16", "22", "CO2-Gehalt"),
     false,
     1,
     Einheit(67),
     {0, 30000}},
    {"ExtT", PTRNC_("22", "Externe Temperatur"), PTRC_("16", "Externe Temp."), false, 1, Einheit(1), RmfTemp},
};

Wert RmfEvVorlage(size_t i)
{
    if (i == r700VexaGeRmfK9::Ag)
        return WertAusEin(L"Ag", 0, S32);
    return r700WertEgal();
}

r700VexaGeRmfK9& Rmf(r700VexaGeraet& g)
{
    return static_cast<r700VexaGeRmfK9&>(g);
}

} // namespace

r700VexaGeRmfK9::r700VexaGeRmfK9(bool pinsNow)
    : Modell(Typ, "BetF", 0, AnzBetFunk), m_EV(r700FunkRahmen::Reihe<AnzEV>([this](size_t i) {
          return r700VexaGeRahmen::NeueEinVar(this, int32_t(i), RmfEingaenge[i], RmfEvVorlage(i));
      })),
      m_AV(r700VexaGeRahmen::NeueAusVars(this, RmfAusgaenge))
{
    if (pinsNow)
        SetPins();
    // A new device offers a circuit and its time switch.
    GetBetFunks().GetAnz() = 2;
}

r700VexaGeRmfK9::r700VexaGeRmfK9(const r700VexaGeRmfK9& src, d2aCloneOptions options, d2aRefMap* refs)
    : Modell(src, options, refs), m_EV(r700VexaGeRahmen::KopieVars(this, src.m_EV)), m_Hell(src.m_Hell),
      m_DiTo(src.m_DiTo), m_DiAo(src.m_DiAo), m_AoHe(src.m_AoHe), m_PsWu(src.m_PsWu), m_MeSp(src.m_MeSp),
      m_AwRT(src.m_AwRT), m_DiRT(src.m_DiRT), m_DiRF(src.m_DiRF), m_DiLu(src.m_DiLu), m_DiCO2(src.m_DiCO2),
      m_DiAg(src.m_DiAg), m_KorrTInt(src.m_KorrTInt), m_KorrTExt(src.m_KorrTExt), m_Ampel(src.m_Ampel),
      m_AV(r700VexaGeRahmen::KopieVars(this, src.m_AV))
{
    SetPins();
}

r700VexaGeRmfK9::~r700VexaGeRmfK9() = default;

r700FunkGlieder r700VexaGeRmfK9::Glieder() const
{
    auto& g = const_cast<r700VexaGeRmfK9&>(*this);
    r700FunkGlieder glieder = KanalGlieder();
    glieder.werte = {&g.m_Hell,  &g.m_DiTo, &g.m_DiAo,     &g.m_AoHe,     &g.m_PsWu,
                     &g.m_MeSp,  &g.m_AwRT, &g.m_DiRT,     &g.m_DiRF,     &g.m_DiLu,
                     &g.m_DiCO2, &g.m_DiAg, &g.m_KorrTInt, &g.m_KorrTExt, &g.GetBetFunks().GetAnz()};
    return glieder;
}

void r700VexaGeRmfK9::SetPins()
{
    r700VexaGeRahmen::TabellenPins(*this, RmfEingaenge, RmfAusgaenge);
}

void r700VexaGeRmfK9::AssignGeraet(const r700VexaGeraet& src)
{
    const auto* quelle = r700VexaGeRahmen::GleicheKlasse<r700VexaGeRmfK9>(*this, src);
    if (!quelle)
        return;
    r700VexaGeMitBetFunk::AssignGeraet(src);
    r700VexaGeRahmen::AssignGlieder(Glieder(), quelle->Glieder());
    m_Ampel = quelle->m_Ampel;
    Relayout();
}

// ------------------------------------------------------------------ image

void r700VexaGeRmfK9::SchreibEeprom(char*& pos) const
{
    const char* start = pos;
    auto& g = const_cast<r700VexaGeRmfK9&>(*this);
    const r700BetModulList& bet = GetBetFunks();
    SchreibEepromAnb(pos);
    r700FunkGlieder teil;
    teil.satz = {Feld(g.m_Hell), Feld(g.m_DiTo), Feld(g.m_DiAo),
                 Feld(g.m_AoHe), Feld(g.m_MeSp), Feld(g.GetBetFunks().GetAnz())};
    r700FunkRahmen::SchreibGlieder(teil, pos);
    // Always all six ids, empty ones as -1.
    for (int32_t i = 0; i < AnzBetFunk; ++i) {
        const auto id = uint32_t(bet.GetId(i));
        for (int b = 0; b < 4; ++b)
            *pos++ = char(uint8_t(id >> (8 * b)));
    }
    teil.satz = {Feld(g.m_AwRT),  Feld(g.m_PsWu), Feld(g.m_DiAg), Feld(g.m_DiRT),
                 Feld(g.m_DiCO2), Feld(g.m_DiLu), Feld(g.m_DiRF)};
    r700FunkRahmen::SchreibGlieder(teil, pos);
    m_Ampel.SchreibEeprom(pos);
    teil.satz = {Feld(g.m_KorrTExt), Feld(g.m_KorrTInt)};
    for (r700EinVarVexaGe& ev : g.m_EV)
        teil.satz.push_back(Feld(ev));
    for (r700AusVarVexaGe& av : g.m_AV)
        teil.satz.push_back(Feld(av));
    r700FunkRahmen::SchreibGlieder(teil, pos);
    r700VexaGeRahmen::EepromEnde(start, pos, "r700VexaGeRmfK9::SchreibEeprom");
}

void r700VexaGeRmfK9::LiesBetFunk(DatEeprom& ctx, int32_t i, const char*& pos)
{
    uint32_t bits = 0;
    for (int b = 0; b < 4; ++b)
        bits |= uint32_t(uint8_t(pos[b])) << (8 * b);
    pos += 4;
    const auto id = int32_t(bits);
    // A negative id is stored unchecked, as it stands.
    if (id < 0) {
        GetBetFunks().SetId(i, id);
        return;
    }
    const ReglerQ9* regler = GetQ9();
    const r700Funktionen* funks = regler ? regler->GetFunktionen() : nullptr;
    if (funks && funks->IsBetFunkTypMgl(Typ, i % 2 == 1, id)) {
        GetBetFunks().SetId(i, id);
        return;
    }
    ctx.AddErrorAt(pos - 4, wxString::Format(ZOTr("%s, Beteiligte Funktion Nr. %d, ungültige ID %d"),
                                             GetBez(), i + 1, id));
}

void r700VexaGeRmfK9::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    const int32_t version = ctx.GetDataFormatVersion();
    LiesEepromAnb(ctx, pos);
    r700FunkGlieder::SatzListe satz = {Feld(m_Hell), Feld(m_DiTo), Feld(m_DiAo),
                                       Feld(m_AoHe), Feld(m_MeSp), Feld(GetBetFunks().GetAnz())};
    r700FunkRahmen::LiesSatzTeil(ctx, satz, 0, satz.size(), pos);
    for (int32_t i = 0; i < AnzBetFunk; ++i)
        LiesBetFunk(ctx, i, pos);
    constexpr int32_t a = VersionAnzeige;
    satz = {Feld(m_AwRT),     Feld(m_PsWu),    Feld(m_DiAg, a), Feld(m_DiRT, a),
            Feld(m_DiCO2, a), Feld(m_DiLu, a), Feld(m_DiRF, a)};
    r700FunkRahmen::LiesSatzTeil(ctx, satz, 0, satz.size(), pos);
    if (version >= VersionAnzeige)
        m_Ampel.LiesEeprom(ctx, pos);
    satz = {Feld(m_KorrTExt, VersionKorr), Feld(m_KorrTInt, VersionKorr)};
    for (r700EinVarVexaGe& ev : m_EV)
        satz.push_back(Feld(ev, &ev == &m_EV[AzwH] || &ev == &m_EV[AmpE] ? a : 0));
    for (r700AusVarVexaGe& av : m_AV)
        satz.push_back(Feld(av));
    r700FunkRahmen::LiesSatzTeil(ctx, satz, 0, satz.size(), pos);
    r700VexaGeRahmen::EepromEnde(start, pos, "r700VexaGeRmfK9::LiesEeprom");
}

// ----------------------------------------------------------- project file

void r700VexaGeRmfK9::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                  d2aObjectList* towrite)
{
    r700VexaGeMitBetFunk::SaveMembers(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib)
        return;
    const r700FunkGlieder glieder = Glieder();
    SaveAnb(out);
    r700VexaGeRahmen::SaveWerte(out, glieder);
    const r700BetModulList& bet = GetBetFunks();
    out.WriteStartElementAttributes("bf");
    for (int32_t i = 0; i < bet.GetAnz().GetWert() && i < AnzBetFunk; ++i)
        out.WriteAttribute(wxString::Format("f%d", i + 1), bet.GetId(i));
    out.WriteEndAttributes(true);
    m_Ampel.Save(out);
    r700VexaGeRahmen::SaveVariablen(out, glieder);
}

void r700VexaGeRmfK9::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r700VexaGeMitBetFunk::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    const bool mitAmpel = version >= d2aVersion(1, 0, 18);
    const r700FunkGlieder glieder = Glieder();
    LoadAnb(in);
    // The count is held to 0..6 here, before it says which ids follow.
    r700VexaGeRahmen::LoadWerte(in, glieder);
    r700BetModulList& bet = GetBetFunks();
    const int32_t anz = bet.GetAnz().GetWert();
    // The ids are taken unchecked: the blocks they name may follow in the
    // file; the documentation shows an unknown one as empty.
    in.Require(START_TAG, "bf");
    for (int32_t i = 0; i < AnzBetFunk; ++i)
        bet.SetId(i, i < anz ? in.RequireAttributeValueInt(wxString::Format("f%d", i + 1)) : -1);
    in.Next();
    in.Require(END_TAG, "bf");
    in.Next();
    if (mitAmpel)
        m_Ampel.Load(in);
    LoadEinVarList(in, glieder.ev);
    if (!mitAmpel) {
        m_EV[AzwH].SetShowPin(false);
        m_EV[AmpE].SetShowPin(false);
    }
    LoadAusVarList(in, glieder.av);
    Relayout();
}

// ----------------------------------------------------------- documentation

wxString r700VexaGeRmfK9::BetFunkText(int32_t i) const
{
    const int32_t id = GetBetFunks().GetId(i);
    const ReglerQ9* regler = GetQ9();
    const r700Funktionen* funks = regler ? regler->GetFunktionen() : nullptr;
    if (id < 0 || !funks || !funks->HatFunkId(id))
        return r700BetModulList::KeinModul;
    return funks->GetFunkById(id)->GetBez();
}

void r700VexaGeRmfK9::ZuText(DokuTextFile& doc) const
{
    const auto zeile = [&doc](const char* label, const wxString& text) {
        doc.AddValue(0, ZOTr(label), text);
    };
    r700VexaGeRahmen::ZuTextKopf(doc, *this, Glieder());
    doc.SetAlign(true, false);
    zeile(PTR_("Helligkeit"), m_Hell.GetTextZahlEh());
    zeile(PTR_("Display Timeout"), m_DiTo.GetTextZahlEh());
    zeile(PTR_("Display Always On"), m_DiAo.GetText());
    if (m_DiAo.GetWert() == 1)
        zeile(PTR_("Helligkeit bei Always On"), m_AoHe.GetTextZahlEh());
    zeile(PTR_("Seitenwechsel beim Aufwecken"), m_PsWu.GetText());
    zeile(PTR_("Menü sperren"), m_MeSp.GetText());
    zeile("Raumtemperatur", m_AwRT.GetText());
    if (!m_EV[AzwH].IsBenutzt())
        zeile(PTR_("Raumtemperatur anzeigen"), m_DiRT.GetText());
    zeile(PTR_("Feuchte anzeigen"), m_DiRF.GetText());
    zeile(PTR_("Luftdruck anzeigen"), m_DiLu.GetText());
    zeile(PTR_("CO2-Gehalt anzeigen"), m_DiCO2.GetText());
    zeile(PTR_("Ausgangsstatus anzeigen"), m_DiAg.GetText());
    doc.AddHeading(0, _("Sensorkorrektur"), true);
    doc.AddValue(1, _("RMF Raumtemperatur"), m_KorrTInt.GetTextZahlEh());
    doc.AddValue(1, _("Externe Temperatur"), m_KorrTExt.GetTextZahlEh());
    doc.SetAlign(false, false);
    const int32_t anz = std::min(GetBetFunks().GetAnz().GetWert(), int32_t(AnzBetFunk));
    if (anz > 0) {
        doc.AddHeading(0, _("Beteiligte Funktionen"), true);
        for (int32_t i = 0; i < anz; ++i)
            doc.AddText(1, BetFunkText(i));
    }
    if (m_EV[AmpE].IsBenutzt())
        m_Ampel.ZuText(doc);
}

// ---------------------------------------------------------------- dialog

r700DlgVexaGeRmfK9::r700DlgVexaGeRmfK9() : m_BetGrp(std::make_unique<r700BetModulPropGroup>(0, false)) {}

r700DlgVexaGeRmfK9::r700DlgVexaGeRmfK9(wxWindow* parent)
    : Dialog(parent), m_BetGrp(std::make_unique<r700BetModulPropGroup>(1, false))
{
    CreatePropGrid();
    // Ahead of the base's handler, which sees the event after it.
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700DlgVexaGeRmfK9::OnPropertyChanged, this);
}

r700DlgVexaGeRmfK9::~r700DlgVexaGeRmfK9() = default;

void r700DlgVexaGeRmfK9::CreatePropGrid()
{
    using G = r700VexaGeraet;
    const d2aSmrtPtr<r700VexaGeRmfK9> vorlage(new r700VexaGeRmfK9);
    const r700FunkGlieder glieder = vorlage->Glieder();
    r700VexaGeRahmen::NeueEinVarGruppen(*this, glieder.ev);

    r700GeraetZeilenBau bau(*this, m_Zeilen, m_Nr,
                            m_PGParam->Append(new wxPropertyCategory(wxString(), "WRmf")));
    bau.Zahl(PTR_("Helligkeit"), "WHelligkeit", [](G& g) -> Wert& { return Rmf(g).GetHell(); });
    bau.Zahl(PTR_("Display Timeout"), "WDisplayTmo", [](G& g) -> Wert& { return Rmf(g).GetDiTo(); });
    bau.Wahl(PTR_("Display Always On"), "WDsplAlwaysOn", [](G& g) -> WertEnum& { return Rmf(g).GetDiAo(); });
    bau.Zahl(PTR_("Helligkeit bei Always On"), "WAlwaysOnHell",
             [](G& g) -> Wert& { return Rmf(g).GetAoHe(); });
    bau.Wahl(PTR_("Seitenwechsel beim Aufwecken"), "WPgSwOnWakeUp",
             [](G& g) -> WertEnum& { return Rmf(g).GetPsWu(); });
    bau.Wahl(PTR_("Menü sperren"), "WMenuSperre", [](G& g) -> WertEnum& { return Rmf(g).GetMeSp(); });
    bau.Wahl("Raumtemperatur", "WAuswRaumTemp", [](G& g) -> WertEnum& { return Rmf(g).GetAwRT(); });
    bau.Wahl(PTR_("Raumtemperatur anzeigen"), "WDsplRaumTemp",
             [](G& g) -> WertEnum& { return Rmf(g).GetDiRT(); });
    bau.Wahl(PTR_("Feuchte anzeigen"), "WDsplRelFeuchte", [](G& g) -> WertEnum& { return Rmf(g).GetDiRF(); });
    bau.Wahl(PTR_("Luftdruck anzeigen"), "WDsplLuftdruck",
             [](G& g) -> WertEnum& { return Rmf(g).GetDiLu(); });
    bau.Wahl(PTR_("CO2-Gehalt anzeigen"), "WDsplCO2Gehalt",
             [](G& g) -> WertEnum& { return Rmf(g).GetDiCO2(); });
    bau.Wahl(PTR_("Ausgangsstatus anzeigen"), "WDsplSchaltAusg",
             [](G& g) -> WertEnum& { return Rmf(g).GetDiAg(); });
    bau.Kategorie("Sensorkorrektur");
    bau.Zahl("RMF Raumtemperatur", "WKorrTempInt", [](G& g) -> Wert& { return Rmf(g).GetKorrTInt(); });
    bau.Zahl("Externe Temperatur", "WKorrTempExt", [](G& g) -> Wert& { return Rmf(g).GetKorrTExt(); });
    bau.Kategorie("Beteiligte Funktionen");
    bau.Ende();
    m_BetGrp->AppendToGrid(*m_PGParam);
    m_AmpelGrp.AppendToGrid(*m_PGParam);
    m_PGParam->FitColumns();

    r700VexaGeRahmen::NeueAusVarGruppen(*this, glieder.av);
}

bool r700DlgVexaGeRmfK9::Fuellen(const r700VexaGeRmfK9& geraet)
{
    if (!m_Nr.Gebaut())
        return false;
    const r700FunkGlieder glieder = geraet.Glieder();
    bool ok = r700VexaGeRahmen::Fuellen(*this, &m_Zeilen, geraet, glieder.ev, {}) &&
              m_AmpelGrp.Set(geraet.GetAmpel()) &&
              r700VexaGeRahmen::Fuellen(*this, nullptr, geraet, {}, glieder.av);
    // The participants and the scale's visibility whatever came before.
    m_BetGrp->Init(this, r700VexaGeTyp(wxString(), r700VexaGeRmfK9::Typ, U8));
    int ids[r700BetModulPropGroup::AnzBetMax];
    std::fill(std::begin(ids), std::end(ids), -1);
    for (int32_t i = 0; i < r700VexaGeRmfK9::AnzBetFunk; ++i)
        ids[i] = geraet.GetBetFunks().GetId(i);
    m_BetGrp->Set(geraet.GetBetFunks().GetAnz(), ids);
    m_AmpelGrp.Hide(!geraet.GetEingang(r700VexaGeRmfK9::AmpE).IsBenutzt());
    UpdatePropStates();
    return ok;
}

bool r700DlgVexaGeRmfK9::Lesen(r700VexaGeRmfK9& geraet)
{
    const r700FunkGlieder glieder = geraet.Glieder();
    const bool ok = r700VexaGeRahmen::Lesen(*this, &m_Zeilen, geraet, glieder.ev, {}) &&
                    m_AmpelGrp.Get(geraet.GetAmpel());
    int ids[r700BetModulPropGroup::AnzBetMax];
    m_BetGrp->Get(geraet.GetBetFunks().GetAnz(), ids);
    for (int32_t i = 0; i < r700VexaGeRmfK9::AnzBetFunk; ++i)
        geraet.GetBetFunks().SetId(i, ids[i]);
    return ok && r700VexaGeRahmen::Lesen(*this, nullptr, geraet, {}, glieder.av);
}

void r700DlgVexaGeRmfK9::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    const d2aSmrtPtr<r700VexaGeRmfK9> vorlage(new r700VexaGeRmfK9);
    GetWertZeile("WAlwaysOnHell")
        ->EnableContent(GetEnumZeile("WDsplAlwaysOn")->GetWertAt(vorlage->GetDiAo()) == 1);
    GetEnumZeile("WDsplRaumTemp")
        ->EnableContent(!r700VexaGeRahmen::GruppeGespeist(*this, r700VexaGeRmfK9::AzwH));
}

void r700DlgVexaGeRmfK9::OnBetAnzChanged()
{
    m_PGParam->Refresh();
}

void r700DlgVexaGeRmfK9::OnPropertyChanged(wxPropertyGridEvent& event)
{
    event.Skip();
    wxPGProperty* row = event.GetProperty();
    if (!row || !m_Nr.Gebaut())
        return;
    if (m_BetGrp->IsAnzProperty(row))
        m_BetGrp->OnAnzChanged();
    else if (row->GetName() == "WDsplAlwaysOn")
        UpdatePropStates();
    else
        m_AmpelGrp.OnChanged(row);
}
