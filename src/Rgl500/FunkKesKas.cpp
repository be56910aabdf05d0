// The boiler-cascade block: its members on the base with participating
// functions, the number of boilers fitted into the inputs and sequence
// ranges, the record with its stage and boiler groups and the four copies
// of the operating times, the project element, drawing and documentation.
#include "Rgl500/FunkKesKas.h"

#include "Rgl500/RGL500.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(r500FunkKesKas, r500FunkMitBetFunk);

namespace
{

const char* const r500KesKasBuchstaben[r500FunkKesKas::AnzKessel] = {"A", "B", "C"};

wxString r500KesKasTr(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}

// "Kessel A", "Kessel B", "Kessel C".
wxString r500KesKasKessel(int i)
{
    return r500KesKasTr(PTRNC_("22", "Kessel")) + " " + r500KesKasBuchstaben[i];
}

uint16_t r500KesKasU16(const char* p)
{
    return uint16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8);
}

// Of two pairs of copies the larger value; a pair that disagrees counts 0.
int32_t r500KesKasPaarRegel(uint16_t a1, uint16_t a2, uint16_t b1, uint16_t b2)
{
    return std::max(a1 == a2 ? a1 : 0, b1 == b2 ? b1 : 0);
}

} // namespace

r500FunkKesKas::r500FunkKesKas(bool mitPins)
    : r500FunkMitBetFunk(Typ, 13, false, "BetF", 1, AnzBet),
      m_VL(this, 3, "VL", r500KesKasTr("Vorlauftemperatur"), r500EinVarTyp::Analog, true,
           r500BenTyp::Unmoeglich, r500Rahmen::Null()),
      m_Fg2(this, 1, "Fg2", r500KesKasTr(PTR_("Freigabe ab 2. Kesselstufe")), r500EinVarTyp::Digital, false,
            r500BenTyp::AusEin, r500WertAusEin(wxString(), 1)),
      m_Fg3(this, 2, "Fg3", r500KesKasTr(PTR_("Freigabe ab 3. Kesselstufe")), r500EinVarTyp::Digital, false,
            r500BenTyp::Unbenutzt, r500Rahmen::Egal()),
      m_Kess("Kess", 2, 5, 0, 2, 3), m_ZDT("ZDT", 100, 7, 6, 1, 250),
      m_Soll(this, 1, r500AusVarTyp::KeinAusgang, "Soll",
             r500KesKasTr(PTRNCCC_("16", "20", "22", "Sollwert"))),
      m_Sta(r500Rahmen::Reihe<AnzKessel>([this](size_t i) {
          return r500AusVar(this, int(3 * i + 4), r500AusVarTyp::KeinAusgang,
                            wxString::Format("Sta%d", int(i + 1)),
                            wxGetTranslation(wxString::Format("Status %d. Kessel", int(i + 1))));
      })),
      m_StdAus(r500Rahmen::Reihe<AnzKessel>([this](size_t i) {
          return r500AusVar(this, int(3 * i + 3), r500AusVarTyp::KeinAusgang,
                            wxString("Std") + r500KesKasBuchstaben[i],
                            wxGetTranslation(wxString("Betr.std. Ke.") + r500KesKasBuchstaben[i]));
      })),
      m_Anf(r500Rahmen::Reihe<AnzKessel>([this](size_t i) {
          return r500AusVar(this, int(3 * i + 2), r500AusVarTyp::Schalt15,
                            wxString("Anf") + r500KesKasBuchstaben[i],
                            r500KesKasTr(PTRNC_("22", "Anforderung Kessel")) + " " + r500KesKasBuchstaben[i]);
      }))
{
    for (int i = 0; i < AnzKessel; ++i) {
        const size_t k = size_t(i);
        m_Reih[k] = r500Wert(wxString::Format("Reih%d", i), uint8_t(i + 1), 5, 0, 1, 3);
        m_Reih[k].SetVeraenderlich(true);
        m_Tau[k] = r500WertNeinJa(wxString::Format("Tau%d", i), 0);
        m_DEin[k] = r500Wert(wxString::Format("DEin%d", i), 0, 13, 3, 0, 126, 128, 255);
        m_DAus[k] = r500Wert(wxString::Format("DAus%d", i), 1, 13, 3, 0, 127, 129, 255);
        m_Verz[k] = r500Wert(wxString::Format("Verz%d", i), 0, 14, 9, 0, 251);
    }
    m_Fg3.GetWert().SetWert(1);
    KesAnzUpdate();
    BaueTabellen();
    if (mitPins)
        SetPins();
}

r500FunkKesKas::r500FunkKesKas(const r500FunkKesKas& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkMitBetFunk(src, options, refs), m_VL(src.m_VL, this, nullptr), m_Fg2(src.m_Fg2, this, nullptr),
      m_Fg3(src.m_Fg3, this, nullptr), m_Kess(src.m_Kess), m_ZDT(src.m_ZDT), m_Reih(src.m_Reih),
      m_Std(src.m_Std), m_Tau(src.m_Tau), m_DEin(src.m_DEin), m_DAus(src.m_DAus), m_Verz(src.m_Verz),
      m_Soll(src.m_Soll, this),
      m_Sta(r500Rahmen::Reihe<AnzKessel>([&](size_t i) { return r500AusVar(src.m_Sta[i], this); })),
      m_StdAus(r500Rahmen::Reihe<AnzKessel>([&](size_t i) { return r500AusVar(src.m_StdAus[i], this); })),
      m_Anf(r500Rahmen::Reihe<AnzKessel>([&](size_t i) { return r500AusVar(src.m_Anf[i], this); }))
{
    BaueTabellen();
}

d2aObject* r500FunkKesKas::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkKesKas(*this, options, refs);
}

void r500FunkKesKas::BaueTabellen()
{
    using namespace r500Rahmen;
    // Count and number of boilers first: the number fits the rest.
    m_Satz = {Vorab(Bits(0, m_Anzahl, 0, 3)),
              Vorab(Bits(0, m_Kess, 4, 7)),
              Feld(1, m_Fg),
              Feld(3, m_VL),
              Feld(5, m_ZDT),
              Feld(6, m_Fg2),
              Feld(8, m_Fg3)};
    m_XmlKopf = {Xml(m_Anzahl), Xml(m_Kess)};
    m_XmlEin = {Xml(m_Fg), Xml(m_VL), Xml(m_ZDT), Xml(m_Fg2), Xml(m_Fg3)};
    m_XmlWerte.clear();
    for (size_t i = 0; i < AnzKessel; ++i)
        for (r500Wert* w :
             {&m_DEin[i], &m_DAus[i], &m_Verz[i], static_cast<r500Wert*>(&m_Tau[i]), &m_Reih[i]})
            m_XmlWerte.push_back(Xml(*w));
    for (r500AusVar& anf : m_Anf)
        m_XmlWerte.push_back(Xml(anf));
}

void r500FunkKesKas::KesAnzUpdate()
{
    const int n = m_Kess.GetWert();
    m_Fg3.SetBenTyp(n == 3 ? r500BenTyp::AusEin : r500BenTyp::Unbenutzt);
    if (n != 3)
        m_Fg3.ResetQuelle();
    // Boiler C ranks among all three.
    for (size_t i = 0; i < 2; ++i) {
        const uint8_t vorher = m_Reih[i].GetWert();
        m_Reih[i].SetTyp(5, 0, 1, uint8_t(n));
        if (n != 3 && vorher == 3)
            m_Reih[i].SetWert(1);
    }
}

void r500FunkKesKas::Assign(const r500Funktion& src)
{
    if (&src == this)
        return;
    r500FunkMitBetFunk::Assign(src);
    const auto* k = dynamic_cast<const r500FunkKesKas*>(&src);
    if (!k)
        return;
    m_VL = k->m_VL;
    m_Fg2 = k->m_Fg2;
    m_Fg3 = k->m_Fg3;
    m_Kess = k->m_Kess;
    m_ZDT = k->m_ZDT;
    for (size_t i = 0; i < AnzKessel; ++i) {
        m_DEin[i] = k->m_DEin[i];
        m_DAus[i] = k->m_DAus[i];
        m_Verz[i] = k->m_Verz[i];
        m_Reih[i] = k->m_Reih[i];
        m_Std[i] = k->m_Std[i];
        m_Tau[i] = k->m_Tau[i];
    }
    // The outputs without outputs to drive are not copied.
    for (size_t i = 0; i < AnzKessel; ++i)
        m_Anf[i] = k->m_Anf[i];
}

r500EinVar* r500FunkKesKas::GetEV(int n)
{
    switch (n) {
    case 0:
        return &m_Fg;
    case 1:
        return &m_Fg2;
    case 2:
        return &m_Fg3;
    case 3:
        return &m_VL;
    default:
        return nullptr;
    }
}

r500AusVar* r500FunkKesKas::GetAV(int n)
{
    if (n == 0)
        wxFAIL_COND_MSG("idx", "r500FunkKesKas::GetAV");
    if (n == 1)
        return &m_Soll;
    if (n < 2 || n > 10)
        return nullptr;
    // Per boiler its request, its hours and the status of its stage.
    const size_t k = size_t((n - 2) / 3);
    switch ((n - 2) % 3) {
    case 0:
        return &m_Anf[k];
    case 1:
        return &m_StdAus[k];
    default:
        return &m_Sta[k];
    }
}

bool r500FunkKesKas::GetRam(int& a, int& b) const
{
    const int n = m_Kess.GetWert();
    a += 9 + 3 * n;
    b += 10 + 6 * n + m_Anzahl.GetWert();
    return true;
}

void r500FunkKesKas::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    r500Rahmen::SchreibSatz(start, m_Satz);
    for (int s = 0; s < AnzBet; ++s)
        start[BetStart + s] = char(BetFunkByte(s));
    for (size_t i = 0; i < AnzKessel; ++i) {
        char* p = start + GruppeStart + GruppeGroesse * int(i);
        m_DEin[i].SchreibEeprom(p);
        m_DAus[i].SchreibEeprom(p);
        m_Verz[i].SchreibEeprom(p);
        m_Anf[i].SchreibEeprom(p);
        // The swap in bit 15, which the 15 outputs leave free.
        p[-1] = char(uint8_t(p[-1]) | uint8_t(m_Tau[i].GetWert() << 7));
        m_Reih[i].SchreibEeprom(p);
    }
    for (const int kopie : StdKopien)
        for (size_t i = 0; i < AnzKessel; ++i) {
            const auto stunden = uint16_t(m_Std[i]);
            start[kopie + 2 * int(i)] = char(stunden & 0xFF);
            start[kopie + 2 * int(i) + 1] = char(stunden >> 8);
        }
    pos = start + RecordGroesse;
}

void r500FunkKesKas::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    r500Rahmen::LiesSatz(ctx, start, m_Satz, true);
    KesAnzUpdate();
    r500Rahmen::LiesSatz(ctx, start, m_Satz, false);
    for (int s = 0; s < AnzBet; ++s)
        LiesBetFunk(ctx, start + BetStart + s, s);
    for (size_t i = 0; i < AnzKessel; ++i) {
        const char* const gruppe = start + GruppeStart + GruppeGroesse * int(i);
        const char* p = gruppe;
        m_DEin[i].LiesEeprom(ctx, p);
        m_DAus[i].LiesEeprom(ctx, p);
        // Stage 3 left at 0/0 is taken as 0.1 K apart.
        if (i == 2 && m_DEin[i].GetWert() == 0 && m_DAus[i].GetWert() == 0)
            m_DAus[i].SetWert(1);
        r500Rahmen::PruefeDiffPaar(ctx, gruppe, *this, m_DEin[i], m_DAus[i], false);
        m_Verz[i].LiesEeprom(ctx, p);
        m_Anf[i].LiesEeprom(ctx, p);
        m_Tau[i].LiesEepromBits(ctx, p - 1, 7, 7);
        m_Reih[i].LiesEeprom(ctx, p);
    }
    for (size_t i = 0; i < AnzKessel; ++i) {
        const auto kopie = [start, i](int k) {
            return r500KesKasU16(start + StdKopien[size_t(k)] + 2 * int(i));
        };
        m_Std[i] = r500KesKasPaarRegel(kopie(0), kopie(1), kopie(2), kopie(3));
    }
    pos = start + RecordGroesse;
}

void r500FunkKesKas::SetPins()
{
    // The status pins are named "Stat", their variables "Sta".
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {true, 1, 1, "Fg2", PTRC_("16", "Freig. 2. Kesselst."), "16", 0},
        {true, 2, 2, "Fg3", PTRC_("16", "Freig. 3. Kesselst."), "16", 0},
        {true, 3, 3, "VL", PTRCC_("16", "20", "Vorlauftemp."), "20", 1},
        {false, 1, 0, "Soll", PTRNCCC_("16", "20", "22", "Sollwert"), "16", 1},
        {false, 2, 5, "AnfA", PTRC_("16", "Anf. Kessel A"), "16", 2},
        {false, 3, 4, "StdA", PTRC_("16", "Betr.std. Kessel A"), "16", 1},
        {false, 4, 1, "Stat1", PTRNC_("16", "Status 1. Kessel"), "16", 1},
        {false, 5, 8, "AnfB", PTRC_("16", "Anf. Kessel B"), "16", 2},
        {false, 6, 7, "StdB", PTRC_("16", "Betr.std. Kessel B"), "16", 1},
        {false, 7, 2, "Stat2", PTRNC_("16", "Status 2. Kessel"), "16", 1},
        {false, 8, 11, "AnfC", PTRC_("16", "Anf. Kessel C"), "16", 2},
        {false, 9, 10, "StdC", PTRC_("16", "Betr.std. Kessel C"), "16", 1},
        {false, 10, 3, "Stat3", PTRNC_("16", "Status 3. Kessel"), "16", 1}};
    r500Rahmen::SetzePins(*this, pins);
}

void r500FunkKesKas::DoRender(d2aIterC& ic, int clipparent)
{
    r500FunkMitBetFunk::DoRender(ic, clipparent);
    // All six entries, below the four inputs.
    ZeichneBetNamen(ic, [](int i) { return wxPoint(275, 2400 + 300 * i); });
}

void r500FunkKesKas::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                 d2aObjectList* towrite)
{
    r500FunkMitBetFunk::SaveMembers(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib)
        return;
    r500Rahmen::SaveGlieder(out, m_XmlKopf);
    r500Rahmen::SaveGlieder(out, m_XmlEin);
    SaveBetFunks(out);
    r500Rahmen::SaveGlieder(out, m_XmlWerte);
    out.WriteStartElementAttributes("int");
    for (size_t i = 0; i < AnzKessel; ++i)
        out.WriteAttribute(wxString::Format("k%d", int(i)), m_Std[i]);
    out.WriteEndAttributes(true);
}

void r500FunkKesKas::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r500FunkMitBetFunk::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    r500Rahmen::LoadGlieder(in, m_XmlKopf);
    KesAnzUpdate();
    r500Rahmen::LoadGlieder(in, m_XmlEin);
    LoadBetFunks(in);
    r500Rahmen::LoadGlieder(in, m_XmlWerte);
    in.Require(START_TAG, "int");
    for (size_t i = 0; i < AnzKessel; ++i)
        m_Std[i] =
            int32_t(r500Rahmen::LadeZahl(in, wxString::Format("k%d", int(i)).c_str(), 0, StdMax, m_Std[i]));
    in.Next();
    in.Require(END_TAG, "int");
    in.Next();
}

void r500FunkKesKas::ZuText(DokuTextFile& doku) const
{
    doku.AddHeading(0, r500KesKasTr(PTRNCC_("16", "20", "Eingangsvariable")), true);
    doku.SetAlign(true, true);
    for (const r500EinVar* ev : {&m_Fg, &m_Fg2, &m_Fg3, &m_VL})
        ev->ZuText(doku);
    doku.SetAlign(false, false);
    doku.AddHeading(1, r500KesKasTr("beteil. Funktionen"), true);
    for (const wxString& name : BetNamenInUse())
        doku.AddText(2, name);
    doku.AddHeading(0, r500KesKasTr("Ausgangsvariable"), true);
    for (int i = 0; i < AnzKessel; ++i) {
        doku.AddHeading(1, r500KesKasTr(PTRNC_("22", "Anforderung Kessel")) + " " + r500KesKasBuchstaben[i],
                        true);
        doku.AddValue(2, r500KesKasTr(PTRNCC_("16", "22", "Ausgang")), m_Anf[size_t(i)].GetAusgText());
    }
    const int n = m_Kess.GetWert();
    doku.AddValue(0, r500KesKasTr(PTR_("Anzahl Kessel")), m_Kess.GetText());
    doku.AddHeading(0, r500KesKasTr(PTR_("Servicemenü")), true);
    doku.AddHeading(1, r500KesKasTr(PTR_("Kesselreihenfolge")), true);
    for (int i = 0; i < n; ++i)
        doku.AddValue(2, r500KesKasKessel(i), m_Reih[size_t(i)].GetText());
    doku.AddHeading(1, r500KesKasTr(PTR_("Automatischer Kesseltausch")), true);
    for (int i = 0; i < n; ++i)
        doku.AddValue(2, r500KesKasKessel(i),
                      r500KesKasTr(m_Tau[size_t(i)].GetWert() ? PTR_("Ja") : PTR_("Nein")));
    doku.AddHeading(1, r500KesKasTr(PTR_("Betriebsdauer bisher")), true);
    for (int i = 0; i < n; ++i)
        doku.AddValue(2, r500KesKasKessel(i),
                      wxString::Format("%d ", int(m_Std[size_t(i)])) + r500KesKasTr("Std"));
    doku.AddValue(1, r500KesKasTr(PTR_("Diff. Betriebsstd. für Kesseltausch")), m_ZDT.GetText());
    for (int i = 0; i < n; ++i) {
        doku.AddHeading(0, r500KesKasTr(PTRNC_("22", "Kessel")) + wxString::Format(" %d", i + 1), true);
        doku.AddValue(1, r500KesKasTr("Diff. Ein"), m_DEin[size_t(i)].GetText());
        doku.AddValue(1, r500KesKasTr("Diff. Aus"), m_DAus[size_t(i)].GetText());
        doku.AddValue(1, r500KesKasTr(PTR_("Zeitverzg.")), m_Verz[size_t(i)].GetText());
    }
}

bool r500FunkKesKas::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r500Rahmen::Bearbeite<r500DlgKesKas>(*this);
}
