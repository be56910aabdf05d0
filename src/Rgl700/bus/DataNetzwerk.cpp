#include "Rgl700/bus/DataNetzwerk.h"
#include "Rgl700/bus/DataNWEingWerte.h"

#include "Rgl700/controller/ReglerQ9Access.h"
#include "Rgl700/designations/BezTexteScope.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/values/DataEinVar.h"
#include "codec/DokuTextFile.h"
#include "common/ZOArrayString.h"
#include "common/ZOTranslation.h"
#include "common/ZoSprachSetup.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/intl.h>

const char* const r700NWTyp::Labels[3] = {PTRNC_("22", "unbenutzt"), PTRNC_("22", "Digital"),
                                          PTRNC_("22", "Analog")};
const char* const r700NWEinheitNutzung::Labels[2] = {PTR_("Automatisch"), PTR_("Benutzerdef.")};
const char* const r700NWEinAusTyp::Labels[9] = {"SX-Eingang",        "SX-Ausgang",    PTR_("CAN-Eingang"),
                                                PTR_("CAN-Ausgang"), "M-Bus Eingang", "Modbus-Eingang",
                                                "Modbus-Ausgang",    "KNX-Eingang",   "KNX-Ausgang"};
const char* const r700NWWertTimeoutVerhalten::Labels[2] = {PTR_("Unverändert"), PTR_("Benutzerdef.")};

namespace
{

const int32_t FktGrAna[] = {0,  1,  2,  3,  4,  5,  36, 51, 6,  7,  8,  34, 35, 9,  10, 11, 12,
                            13, 14, 15, 16, 17, 18, 19, 20, 39, 21, 22, 23, 24, 25, 33, 26, 38,
                            27, 28, 29, 30, 31, 32, 40, 41, 42, 43, 44, 45, 49, 50, 48};
const int32_t FktGrDig[] = {0, 1, 4};

const char* const GrpAna[r700NWEinAus::AnzGrpAna + 1] = {PTR_("Temperatur Istwert"),
                                                         PTR_("Temperatur Sollwert"),
                                                         PTR_("Temperatur Verbraucher"),
                                                         PTR_("Temperatur Erzeuger"),
                                                         PTR_("Temperatur Klima"),
                                                         PTR_("Temperatur Leitung"),
                                                         PTR_("Solarstrahlung Istwert"),
                                                         PTR_("Solarstrahlung Sollwert"),
                                                         PTR_("Druck Istwert"),
                                                         PTR_("Druck Sollwert"),
                                                         PTR_("Feuchte Istwert"),
                                                         PTR_("Feuchte Sollwert"),
                                                         PTR_("Regen Istwert"),
                                                         PTR_("Regen Sollwert"),
                                                         PTR_("Dimensionslos Istwert"),
                                                         PTR_("Dimensionslos Sollwert"),
                                                         PTR_("Durchfluss Istwert"),
                                                         PTR_("Durchfluss Sollwert"),
                                                         PTR_("Geschwindigkeit Istwert"),
                                                         PTR_("Geschwindigkeit Sollwert"),
                                                         PTRNC_("22", "Zeit"),
                                                         PTRNC_("16", "Spannung"),
                                                         PTRNC_("16", "Strom"),
                                                         PTR_("Widerstand"),
                                                         PTRNCCC_("16", "20", "22", "Leistung"),
                                                         PTRNC_("22", "Energie"),
                                                         PTR_("Konzentration"),
                                                         PTR_("Funk"),
                                                         PTR_("Steuersignal 0-10V"),
                                                         PTR_("Steuersignal PWM"),
                                                         PTR_("Benutzerdef.")};
const char* const GrpDig[r700NWEinAus::AnzGrpDig + 1] = {PTR_("Allgemein"), PTRNC_("16", "Eingang"),
                                                         PTR_("Ausgang Allgemein"), PTR_("Ausgang Klima"),
                                                         PTR_("Benutzerdef.")};
const char* const GrpSXAusDig[r700NWEinAus::AnzGrpDig] = {PTR_("Digital Allgemein"), PTR_("Digital Eingang"),
                                                          PTR_("Ausgang Allgemein"), PTR_("Ausgang Klima")};

const r700BezList::Paar Funk[] = {{PTRC_("22", "------------"), PTRC_("22", "------------")},
                                  {PTRNC_("22", "Empfangsqualität"), PTRNC_("22", "Empfangsqualität")},
                                  {PTRNC_("22", "Zeit seit Empfang"), PTRNC_("22", "Zeit seit Empfang")}};

// Where each standard group takes its designations from: measured values
// from the input tables, set values from the fixed-value tables, control
// signals and outputs from the output tables. Files store the group numbers,
// so the order is fixed.
enum class Quelle { Fix, Funk, Eingang, Ausgang };
struct GruppenListe {
    Quelle quelle;
    int32_t tabelle; // r700FixBezTabelle, r700EinBezTabelle or r700AusBezTabelle
};
const GruppenListe ListenAna[r700NWEinAus::AnzGrpAna] = {{Quelle::Eingang, EinBezTemp},
                                                         {Quelle::Fix, FixBezTabAllgTemp},
                                                         {Quelle::Eingang, EinBezTempVerbraucher},
                                                         {Quelle::Eingang, EinBezTempErzeuger},
                                                         {Quelle::Eingang, EinBezTempKlima},
                                                         {Quelle::Eingang, EinBezTempLeitung},
                                                         {Quelle::Eingang, EinBezSolar},
                                                         {Quelle::Fix, FixBezTabAllgStrahl},
                                                         {Quelle::Eingang, EinBezDruck},
                                                         {Quelle::Fix, FixBezTabAllgDruck},
                                                         {Quelle::Eingang, EinBezFeuchte},
                                                         {Quelle::Fix, FixBezTabAllgFeuchte},
                                                         {Quelle::Eingang, EinBezRegen},
                                                         {Quelle::Fix, FixBezTabAllgRegen},
                                                         {Quelle::Eingang, EinBezAllgemein},
                                                         {Quelle::Fix, FixBezTabAllgWert},
                                                         {Quelle::Eingang, EinBezDurchfluss},
                                                         {Quelle::Fix, FixBezTabAllgDurchfl},
                                                         {Quelle::Eingang, EinBezWind},
                                                         {Quelle::Fix, FixBezTabAllgGeschw},
                                                         {Quelle::Fix, FixBezTabAllgZeit},
                                                         {Quelle::Fix, FixBezTabAllgSpann},
                                                         {Quelle::Fix, FixBezTabAllgStrom},
                                                         {Quelle::Fix, FixBezTabAllgWiderst},
                                                         {Quelle::Eingang, EinBezLeistung},
                                                         {Quelle::Fix, FixBezTabAllgEnergie},
                                                         {Quelle::Eingang, EinBezLuft},
                                                         {Quelle::Funk, 0},
                                                         {Quelle::Ausgang, AusBez010V},
                                                         {Quelle::Ausgang, AusBezPWM}};
const GruppenListe ListenDig[r700NWEinAus::AnzGrpDig] = {{Quelle::Fix, FixBezTabAllgDig},
                                                         {Quelle::Eingang, EinBezDigital},
                                                         {Quelle::Ausgang, AusBezAll},
                                                         {Quelle::Ausgang, AusBezKlima}};

// The translated tables; rebuilt by every language set-up.
struct Tabellen {
    std::vector<r700BezList> ana, dig, sxAus;
    r700BezList funk;
    wxArrayString unbenutzt, leer;
    wxArrayString grpAna, grpDig, grpSXAus, grpLeer;
};

Tabellen& T()
{
    static Tabellen t;
    return t;
}

const r700BezList& Liste(const GruppenListe& g)
{
    switch (g.quelle) {
    case Quelle::Fix:
        return r700Fixwert::GetFixBezListe(r700FixBezTabelle(g.tabelle));
    case Quelle::Funk:
        return T().funk;
    case Quelle::Eingang:
        return r700Eingang::GetStandardListe(r700EinBezTabelle(g.tabelle));
    case Quelle::Ausgang:
        return r700Ausgang::GetStandardListe(r700AusBezTabelle(g.tabelle));
    }
    static const r700BezList keine;
    return keine;
}

size_t BenDefAnz(const ReglerQ9Access* regler)
{
    const r700BenDefBezListe* benDef = regler ? regler->GetBenDefBezListe() : nullptr;
    return benDef ? size_t(benDef->GetAnz()) : 0;
}

size_t KurzAnz(const std::vector<r700BezList>& listen, size_t grp)
{
    return grp < listen.size() ? listen[grp].GetBezShortList().size() : 0;
}

bool BenutzerGruppe(const r700Bezeichnung& bez, const wxArrayString& gruppen)
{
    return !gruppen.empty() && size_t(bez.GetBezGrp()) + 1 == gruppen.size();
}

} // namespace

const WertEnumMask NWFktGrAnaAuswahl(FktGrAna, int32_t(std::size(FktGrAna)));
const WertEnumMask NWFktGrDigAuswahl(FktGrDig, int32_t(std::size(FktGrDig)));

r700NWEinAus::r700NWEinAus(ReglerQ9Access* regler, const r700NWTyp& nwTyp, const r700NWEinAusTyp& typ)
    : m_EinAusTyp(typ), m_Regler(regler), m_NWTyp(nwTyp)
{
}

r700NWEinAus::~r700NWEinAus() = default;

void r700NWEinAus::SetFktGr(const r700WertFktGr& fktGr)
{
    r700NWEingWerte* werte = GetEingWerte();
    wxCHECK_RET(werte, "r700NWEinAus::SetFktGr: the channel is not an input");
    werte->SetFktGr(fktGr);
}

void r700NWEinAus::SetFktGrDigital(const r700FktGrDigital& fktGr)
{
    r700NWEingWerte* werte = GetEingWerte();
    wxCHECK_RET(werte, "r700NWEinAus::SetFktGrDigital: the channel is not an input");
    werte->SetFktGrDigital(fktGr);
}

const wxArrayString& r700NWEinAus::NWGetBezGruppen(bool nichtBenutzt) const
{
    const Tabellen& t = T();
    if (nichtBenutzt)
        return t.grpLeer;
    if (GetEinAusTyp() == SXAusgang)
        return t.grpSXAus;
    if (GetNWTyp() == Analog)
        return t.grpAna;
    if (GetNWTyp() == Digital)
        return t.grpDig;
    return t.grpLeer;
}

bool r700NWEinAus::IsBenutzerGruppe(bool nichtBenutzt) const
{
    return BenutzerGruppe(*this, NWGetBezGruppen(nichtBenutzt));
}

const std::vector<r700BezList>& r700NWEinAus::NWGetBezListe(bool nichtBenutzt)
{
    const Tabellen& t = T();
    m_BezListen.clear();
    if (nichtBenutzt) {
        m_BezListen.emplace_back(t.leer);
        return m_BezListen;
    }
    const bool sxAus = GetEinAusTyp() == SXAusgang;
    if (sxAus || GetNWTyp() == Analog)
        m_BezListen.insert(m_BezListen.end(), t.ana.begin(), t.ana.end());
    if (sxAus || GetNWTyp() == Digital)
        m_BezListen.insert(m_BezListen.end(), t.dig.begin(), t.dig.end());
    const r700BenDefBezListe* benDef = m_Regler ? m_Regler->GetBenDefBezListe() : nullptr;
    m_BezListen.emplace_back(benDef ? benDef->GetTexte() : wxArrayString());
    return m_BezListen;
}

r700Bezeichnung::Teile r700NWEinAus::NWGetBezTeile(bool nichtBenutzt, bool benutzerGruppe) const
{
    const Tabellen& t = T();
    if (nichtBenutzt)
        return t.unbenutzt.empty() ? Teile{} : Teile{&t.unbenutzt[0], 0};
    const int grp = GetBezGrp();
    const int nr = GetBezNr();
    const std::vector<r700BezList>* listen = nullptr;
    if (benutzerGruppe) {
        const r700BenDefBezListe* benDef = m_Regler ? m_Regler->GetBenDefBezListe() : nullptr;
        if (benDef && nr < benDef->GetAnz())
            return {&benDef->GetTextRef(nr), GetBezIdx()};
        return FehlerTeile(GetBezIdx());
    }
    if (GetEinAusTyp() == SXAusgang)
        listen = &t.sxAus;
    else if (GetNWTyp() == Analog)
        listen = &t.ana;
    else if (GetNWTyp() == Digital)
        listen = &t.dig;
    if (!listen || size_t(grp) >= listen->size())
        return FehlerTeile(GetBezIdx());
    const wxArrayString& texte = (*listen)[size_t(grp)].GetBezShortList();
    if (nr < 0 || size_t(nr) >= texte.size())
        return FehlerTeile(GetBezIdx());
    return {&texte[size_t(nr)], GetBezIdx()};
}

wxString r700NWEinAus::NWGetBez(bool nichtBenutzt, bool benutzerGruppe) const
{
    // Without a kept text an unused channel has no list; any other's
    // designation lies past its list, outside a check.
    return BezAusTeilen(NWGetBezTeile(nichtBenutzt, benutzerGruppe), [&] {
        return nichtBenutzt ? wxString(_("unbenutzt"))
                            : ComposeBez(r700BezTexteScope::FehlerText(), GetBezIdx());
    });
}

int r700NWEinAus::NWGetBezListIdx(bool benutzt, bool benutzerGruppe) const
{
    return benutzt && benutzerGruppe ? GetBezNr() : -1;
}

void r700NWEinAus::CheckBez(bool nichtBenutzt)
{
    const wxArrayString& gruppen = NWGetBezGruppen(nichtBenutzt);
    const size_t grp = GetBezGrp();
    size_t anz = 0;
    if (grp < gruppen.size()) {
        if (nichtBenutzt)
            anz = T().leer.size();
        else if (grp + 1 == gruppen.size())
            anz = BenDefAnz(m_Regler);
        else
            anz = KurzAnz(GetEinAusTyp() == SXAusgang ? T().sxAus
                          : GetNWTyp() == Analog      ? T().ana
                                                      : T().dig,
                          grp);
    }
    if (size_t(GetBezNr()) >= anz)
        ClearBez();
}

int r700NWEinAus::MigriereGruppe(int grp, bool vor6, bool vor7, bool vor9)
{
    if (vor6 && grp >= 26)
        ++grp;
    if (vor7 && grp >= 27)
        ++grp;
    if (vor9 && grp >= 28)
        grp += 2;
    return grp;
}

void r700NWEinAus::MigriereBezEeprom(int32_t datenVersion)
{
    SetBez(MigriereGruppe(GetBezGrp(), datenVersion < 6, datenVersion < 7, datenVersion < 9), GetBezNr(),
           GetBezIdx());
}

void r700NWEinAus::MigriereBezDatei(const d2aVersion& v)
{
    SetBez(MigriereGruppe(GetBezGrp(), !(v >= d2aVersion(1, 0, 6)), !(v >= d2aVersion(1, 0, 8)),
                          !(v >= d2aVersion(1, 0, 9))),
           GetBezNr(), GetBezIdx());
}

bool r700NWEinAus::IsEigenesElement(const d2aIOHandlerXMLPull& reader, const char* tag, const wxString& name)
{
    return reader.GetEventType() == START_TAG && reader.GetTagName() == tag &&
           reader.GetAttributeValue("name") == name;
}

void r700NWEinAus::InitStrings()
{
    Tabellen& t = T();
    const r700BezList& temp = Liste(ListenAna[0]);
    const r700BezList& sollTemp = Liste(ListenAna[1]);
    const r700BezList& ausAll = Liste(ListenDig[2]);
    wxASSERT_MSG(!temp.GetBezShortList().empty() && !sollTemp.GetBezShortList().empty() &&
                     !ausAll.GetBezShortList().empty(),
                 "r700NWEinAus::InitStrings: !EinBezTemp.GetBezShortList().IsEmpty() && "
                 "!FixBezAllgTemp.GetBezShortList().IsEmpty() && !AusBezAll.GetBezShortList().IsEmpty()");
    t.funk = r700BezList(Funk, std::size(Funk), "22");
    t.ana.clear();
    t.dig.clear();
    for (const GruppenListe& g : ListenAna)
        t.ana.push_back(Liste(g));
    for (const GruppenListe& g : ListenDig)
        t.dig.push_back(Liste(g));
    t.sxAus = t.ana;
    t.sxAus.insert(t.sxAus.end(), t.dig.begin(), t.dig.end());
    t.unbenutzt = r700Fixwert::GetFixBezUnbenutzt();
    t.leer = wxArrayString(1, &wxEmptyString);
    t.grpAna = ZOArrayString(std::size(GrpAna), GrpAna, ZOArrayString::TranslatePlain);
    t.grpDig = ZOArrayString(std::size(GrpDig), GrpDig, ZOArrayString::TranslatePlain);
    t.grpSXAus = ZOArrayString(AnzGrpAna, GrpAna, ZOArrayString::TranslatePlain);
    for (const char* name : GrpSXAusDig)
        t.grpSXAus.Add(wxGetTranslation(name));
    t.grpSXAus.Add(wxGetTranslation(GrpAna[AnzGrpAna]));
    t.grpLeer = wxArrayString(1, &wxEmptyString);
}

// Registers the bus-channel tables with the language set-up at start-up,
// after the input, output and fixed-value tables they copy.
ZO_SPRACH_SCHRITT_MODULE(r700NWEinAusModule, ZoSprachSetup::RangBusKanaele, "r700NWEinAus::InitStrings",
                         r700NWEinAus::InitStrings);

bool r700NWEinAus::IsBezGleich(const r700NWEinAus& o) const
{
    if (GetBezGrp() != o.GetBezGrp() || GetBezIdx() != o.GetBezIdx())
        return false;
    const bool benutzer = BenutzerGruppe(*this, GetBezGruppen());
    return benutzer ? GetBez() == o.GetBez() : GetBezNr() == o.GetBezNr();
}

bool r700NWEinAus::IsPlatziert(int art, int nr, const char* operation) const
{
    if (!m_Regler || !m_Regler->HatIOZocoList()) {
        wxFAIL_COND_MSG("m_Regler->m_IOZocoList", operation);
        return false;
    }
    return m_Regler->IsIOZocoPlatziert(art, nr);
}

bool r700NWEinAus::IsQuelleVon(const std::vector<const r700EinVar*>& vars, int32_t quelleTyp, int32_t nr)
{
    for (const r700EinVar* v : vars)
        if (v && v->GetQTyp() == quelleTyp && v->GetQEANr() == nr)
            return true;
    return false;
}

void r700NWEinAus::AddSimObjekte(r700SimPollListe& liste, int32_t nr, std::initializer_list<uint16_t> objekte)
{
    for (uint16_t objekt : objekte)
        liste.emplace_back(objekt, static_cast<uint8_t>(nr - 1));
}

void r700NWEinAus::AddSimEingang(r700SimPollListe& liste, int32_t nr, uint16_t wertObjekt,
                                 uint16_t statusObjekt)
{
    if (statusObjekt != 0)
        AddSimObjekte(liste, nr, {statusObjekt, wertObjekt});
    else
        AddSimObjekte(liste, nr, {wertObjekt});
}

void r700NWEinAus::SetSimEingang(r700SimWertCanValueEing& zelle, const r700SimCanObject& objekt, int32_t nr,
                                 uint16_t wertObjekt, uint16_t statusObjekt)
{
    if (objekt.subIndex + 1 != nr)
        return;
    if (statusObjekt != 0 && objekt.index == statusObjekt)
        zelle.GetCanValue().SetStatus(objekt.value != 0);
    else if (objekt.index == wertObjekt)
        zelle.GetCanValue().SetValue(objekt.value, objekt.unit);
}

void r700NWEinAus::SetSimAusgang(r700SimWertCanValue& zelle, const r700SimCanObject& objekt, int32_t nr,
                                 uint16_t wertObjekt)
{
    if (objekt.subIndex + 1 == nr && objekt.index == wertObjekt)
        zelle.GetCanValue().SetValue(objekt.value, objekt.unit);
}

void r700NWEinAus::ZuTextBez(DokuTextFile& doku) const
{
    const wxArrayString& gruppen = GetBezGruppen();
    const size_t grp = GetBezGrp();
    doku.AddValue(2, _("Bez.-Gruppe"), grp < gruppen.size() ? gruppen[grp] : wxString(_("Fehler")));
    doku.AddValue(2, _("Bezeichnung"), GetBez());
}

bool r700NWBlockSaveStart(d2aIOHandlerXMLWrite& writer, const char* block)
{
    writer.WriteStartElementAttributes("rgl");
    writer.WriteAttribute("block", block);
    writer.WriteEndAttributes();
    return !ZoProjektDatei::IsBibliothek(writer);
}

void r700NWBlockSaveEnde(d2aIOHandlerXMLWrite& writer)
{
    writer.WriteEndElement();
}

bool r700NWBlockLoadStart(d2aIOHandlerXMLPull& reader, const char* block, const char* operation)
{
    reader.Require(START_TAG, "rgl");
    if (reader.GetAttributeValue("block") != block)
        wxFAIL_COND_MSG(wxString::Format("xml == \"%s\"", block).utf8_str(), operation);
    reader.Next();
    return !ZoProjektDatei::IsBibliothek(reader);
}

void r700NWBlockLoadEnde(d2aIOHandlerXMLPull& reader)
{
    reader.Require(END_TAG, "rgl");
    reader.Next();
}
