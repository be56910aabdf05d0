// The radiator thermostat TMK: its variables, pins (out of variable
// order), record with the forms of older images, project element with
// the conversion of older files, documentation and dialog.
#include "Rgl700/devices/VexaGeTmk.h"

#include "Rgl700/devices/DataVexaUniv.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700VexaGeTmk, r700VexaGeraet);
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgVexaGeTmk, r700DlgVexaGeraet);

using r700FunkRahmen::Feld;

namespace
{

using r700VexaGeRahmen::AusVarDef;
using r700VexaGeRahmen::EinVarDef;

// None is mandatory.
const EinVarDef TmkEingaenge[r700VexaGeTmk::AnzEV] = {
    {"RT", PTR_("Raumtemperatur"), PTRC_("20", "Raumtemp."), "20", 2, 1, false},
    {"RST", PTR_("Raumsolltemperatur"), PTRC_("20", "Raumsolltemp."), "20", 2, 1, true},
    {"Heiz", PTRNC_("16", "Heizen"), PTRNC_("16", "Heizen"), "16", 1, 2, true},
    {"Kuehl", PTRNC_("16", "Kühlen"), PTRNC_("16", "Kühlen"), "16", 1, 2, true},
    {"Sp", PTRNCC_("16", "20", "Sollposition"), PTRNCC_("16", "20", "Sollposition"), "20", 2, 1, false},
    {"Ek", PTRNC_("16", "Entkalken starten"), PTRNC_("16", "Entkalken starten"), "16", 1, 1, false},
};

// Heating is on and cooling off unless an input says otherwise.
Wert TmkEvVorlage(size_t i)
{
    if (i == 2 || i == 3)
        return WertAusEin(wxString::FromUTF8(TmkEingaenge[i].key), i == 2 ? 1 : 0, S32);
    return r700WertEgal();
}

constexpr WertRange TmkTemp{-2732, 20000};
constexpr WertRange TmkProzent{-10000, 10000};

// Outputs 1 to 7.
const AusVarDef TmkAusgaenge[7] = {
    {"Bat", PTRNC_("16", "Batteriestatus"), PTRNC_("16", "Batteriestatus"), false, 1, Einheit(8), TmkProzent},
    {"eRT", PTR_("Effektive Raumtemperatur"), PTRC_("16", "Eff. Raumtemp."), true, 1, Einheit(1), TmkTemp},
    {"hRT", PTR_("TMK Raumtemperatur"), PTRC_("16", "TMK Raumtemp."), false, 1, Einheit(1), TmkTemp},
    {"Ip", PTRNC_("16", "Istposition"), PTRNC_("16", "Istposition"), false, 1, Einheit(8), TmkProzent},
    {"Fk", PTRNC_("16", "Fensterkontakt"), PTRNC_("16", "Fensterkontakt"), true, 2, Einheit::dimlos, {0, 1}},
    {"Fe",
     PTRNCC_("16", "20", "Fehlercode"),
     PTRNCC_("16", "20", "Fehlercode"),
     false,
     1,
     Einheit::dimlos,
     {-999999999, 1000000000}},
    {"BatKlMin",
     PTRNC_("16", "Batterie < Min"),
     PTRNC_("16", "Batterie < Min"),
     false,
     2,
     Einheit::dimlos,
     {0, 1}},
};

// Outputs 1 to 7 in the order of their pins (rows 1 to 7).
constexpr int32_t TmkPinFolge[7] = {1, 7, 2, 3, 4, 5, 6};

r700VexaGeTmk& Tmk(r700VexaGeraet& g)
{
    return static_cast<r700VexaGeTmk&>(g);
}

} // namespace

r700VexaGeTmk::r700VexaGeTmk(bool pinsNow)
    : Modell(Typ), m_EV(r700FunkRahmen::Reihe<AnzEV>([this](size_t i) {
          return r700VexaGeRahmen::NeueEinVar(this, int32_t(i), TmkEingaenge[i], TmkEvVorlage(i));
      })),
      m_AV(r700VexaGeRahmen::NeueAusVars(this, TmkAusgaenge))
{
    NeueEingaenge(1, E1, 0);
    if (pinsNow)
        SetPins();
}

r700VexaGeTmk::r700VexaGeTmk(const r700VexaGeTmk& src, d2aCloneOptions options, d2aRefMap* refs)
    : Modell(src, options, refs), m_EV(r700VexaGeRahmen::KopieVars(this, src.m_EV)), m_BatMin(src.m_BatMin),
      m_KorrTInt(src.m_KorrTInt), m_AV(r700VexaGeRahmen::KopieVars(this, src.m_AV))
{
    CloneEingaenge(src);
    SetPins();
}

r700VexaGeTmk::~r700VexaGeTmk() = default;

r700AusVarVexaGe& r700VexaGeTmk::GetAusgang(int32_t index)
{
    return index == E1 ? *GetUniv()->m_EingAusVars[0] : m_AV[size_t(index - 1)];
}

r700FunkGlieder r700VexaGeTmk::Glieder() const
{
    auto& g = const_cast<r700VexaGeTmk&>(*this);
    r700FunkGlieder glieder;
    for (r700EinVarVexaGe& ev : g.m_EV)
        glieder.ev.push_back(&ev);
    glieder.werte = {&g.m_BatMin, &g.m_KorrTInt};
    glieder.av = {&g.m_To};
    for (r700AusVarVexaGe& av : g.m_AV)
        glieder.av.push_back(&av);
    glieder.av.push_back(&g.GetAusgang(E1));
    // The record: the battery minimum and the input's record came with
    // version 20, the correction with 21, outputs 7 and 8 with 20.
    glieder.satz = {Feld(g.m_BatMin, VersionBatMin), g.m_EingSatz.Feld(VersionBatMin),
                    Feld(g.m_KorrTInt, VersionKorr)};
    for (r700EinVarVexaGe& ev : g.m_EV)
        glieder.satz.push_back(Feld(ev));
    for (int32_t k = 1; k <= E1; ++k)
        glieder.satz.push_back(Feld(g.GetAusgang(k), k >= BatKlMin ? VersionBatMin : 0));
    return glieder;
}

r700FunkGlieder::AvListe r700VexaGeTmk::AvInPinFolge() const
{
    auto& g = const_cast<r700VexaGeTmk&>(*this);
    r700FunkGlieder::AvListe av{&g.m_To};
    for (int32_t k : TmkPinFolge)
        av.push_back(&g.GetAusgang(k));
    av.push_back(&g.GetAusgang(E1));
    return av;
}

r700EinVar* r700VexaGeTmk::GetEV(int32_t index) const
{
    return index >= 0 && index < AnzEV ? const_cast<r700EinVarVexaGe*>(&m_EV[size_t(index)]) : nullptr;
}

r700AusVar* r700VexaGeTmk::GetAV(int32_t index) const
{
    if (index == 0)
        return const_cast<r700AusVarVexaGe*>(&m_To);
    return index >= 1 && index < AnzAV ? &const_cast<r700VexaGeTmk*>(this)->GetAusgang(index) : nullptr;
}

void r700VexaGeTmk::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip, fop{{0, PTRNC_("16", "Timeout"), "16"}};
    r700VexaGeRahmen::EinVarPins(fip, TmkEingaenge, AnzEV);
    for (int32_t k : TmkPinFolge)
        fop.push_back({k, TmkAusgaenge[k - 1].pin, "16"});
    fop.push_back({E1, "Eingang %d", "16", 1});
    r700FunkRahmen::SetPins(*this, fip, fop);
}

void r700VexaGeTmk::SchreibEeprom(char*& pos) const
{
    r700VexaGeRahmen::SchreibEigenenSatz(*this, Glieder(), pos, "r700VexaGeTmk::SchreibEeprom");
}

void r700VexaGeTmk::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    r700VexaGeRahmen::LiesEigenenSatz(*this, ctx, Glieder(), pos, "r700VexaGeTmk::LiesEeprom");
}

void r700VexaGeTmk::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                d2aObjectList* towrite)
{
    r700VexaGeraet::SaveMembers(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib)
        return;
    r700VexaGeRahmen::SaveWerteVorKanaelen(out, *this, Glieder());
}

void r700VexaGeTmk::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r700VexaGeraet::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    const r700FunkGlieder glieder = Glieder();
    const bool mitEingang = ZoProjektDatei::GetDateiVersion(in) >= d2aVersion(1, 0, 19);
    LoadAnb(in);
    r700VexaGeRahmen::LoadWerte(in, glieder);
    if (mitEingang)
        LoadEing(in);
    r700VexaGeRahmen::LoadVariablen(in, glieder);
    // Files from before the low-battery signal and the input show neither.
    if (!mitEingang) {
        GetAusgang(BatKlMin).SetShowPin(false);
        GetAusgang(E1).SetShowPin(false);
    }
    Relayout();
}

void r700VexaGeTmk::ZuText(DokuTextFile& doc) const
{
    r700FunkGlieder glieder = Glieder();
    glieder.av = AvInPinFolge();
    r700VexaGeRahmen::ZuTextKopf(doc, *this, glieder);
    doc.AddHeading(0, ZOTr("Batterie < Min"), true);
    doc.AddValue(1, ZOTr("Minimum"), m_BatMin.GetTextZahlEh());
    doc.AddHeading(0, ZOTr("Sensorkorrektur"), true);
    doc.AddValue(1, ZOTr("TMK Raumtemperatur"), m_KorrTInt.GetTextZahlEh());
    ZuTextEing(doc);
}

// ---------------------------------------------------------------- dialog

namespace
{

// Output groups 0 to 7: the timeout output and outputs 1 to 7 in pin
// order; the input's group 8 is the base's.
r700FunkGlieder::AvListe TmkAvGruppen(const r700VexaGeTmk& geraet)
{
    const r700FunkGlieder::AvListe alle = geraet.AvInPinFolge();
    r700FunkGlieder::AvListe av;
    av.assign(alle.begin(), alle.begin() + r700VexaGeTmk::E1);
    return av;
}

} // namespace

r700DlgVexaGeTmk::r700DlgVexaGeTmk() = default;

r700DlgVexaGeTmk::r700DlgVexaGeTmk(wxWindow* parent) : Dialog(parent)
{
    CreatePropGrid();
}

void r700DlgVexaGeTmk::CreatePropGrid()
{
    using G = r700VexaGeraet;
    const d2aSmrtPtr<r700VexaGeTmk> vorlage(new r700VexaGeTmk);
    r700VexaGeRahmen::NeueEinVarGruppen(*this, vorlage->Glieder().ev);

    r700GeraetZeilenBau bau(*this, m_Zeilen, m_Nr, nullptr);
    bau.Kategorie(PTRNC_("16", "Batterie < Min"));
    bau.Zahl(PTRNCC_("20", "22", "Minimum"), "WBatMin", [](G& g) -> Wert& { return Tmk(g).GetBatMin(); });
    bau.Kategorie("Sensorkorrektur");
    bau.Zahl("TMK Raumtemperatur", "WKorrTempInt", [](G& g) -> Wert& { return Tmk(g).GetKorrTInt(); });
    NeueEingPropGroups(*m_PGParam, *vorlage);
    bau.Ende();

    r700VexaGeRahmen::NeueAusVarGruppen(*this, TmkAvGruppen(*vorlage));
    NeueAusVarPropGrps(r700VexaGeTmk::E1, *m_PGAusVar, *vorlage);
    m_PGAusVar->FitColumns();
}

bool r700DlgVexaGeTmk::Fuellen(const r700VexaGeTmk& geraet)
{
    return r700VexaGeRahmen::Fuellen(*this, &m_Zeilen, geraet, geraet.Glieder().ev, TmkAvGruppen(geraet));
}

bool r700DlgVexaGeTmk::Lesen(r700VexaGeTmk& geraet)
{
    return r700VexaGeRahmen::Lesen(*this, &m_Zeilen, geraet, geraet.Glieder().ev, TmkAvGruppen(geraet));
}
