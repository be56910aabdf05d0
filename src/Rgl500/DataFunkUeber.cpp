#include "Rgl500/DataFunkUeber.h"

#include "Rgl500/RGL500.h"
#include "Rgl500/XmlBlock.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>
#include <wx/translation.h>

#include <array>
#include <vector>

namespace
{

const std::array<std::vector<const char*>, 24>& r500FuTexte()
{
    static const std::array<std::vector<const char*>, 24> texte = {{
        {"------------"},
        {"Funktionsstatus",   "Eingangsvariable",
         "Ausgangsvariable",  "Betrieb",
         "Raumtemperatur",    "T.Raum.Ist",
         "T.Raum.Absenk",     "T.Raum.Normal",
         "Zeitprog.",         "Vorlauftemperatur",
         "T.Vorl.Ist",        "T.Vorl.Soll",
         "Heizkurve",         "Außentemperatur",
         "T.Außen.Ist",       "Mittelwert",
         "Abschaltbedingung", "Frostschutz",
         "Vorhaltezeit",      "T.Raum.Eff",
         "Heizkreispumpe",    "Mischer"},
        {"Funktionsstatus", "Eingangsvariable", "Ausgangsvariable", "Anforderungstemp.", "T.Anf.Ist",
         "T.Anf.Soll", "Diff. Ein", "Abschalttemperatur", "T.Aus.Ist", "T.Aus.Soll", "Diff. Aus",
         "Sockeltemperatur", "T.Anf.Min", "Mindestlaufzeit", "Ökobetrieb", "Unterdeckung", "Anforderung"},
        {"Funktionsstatus", "Eingangsvariable", "Ausgangsvariable", "Warmwassertemperatur", "T.WW.Ist",
         "T.WW.Soll", "Zeitprog.", "T.WW.Min", "Diff. Ein", "Diff. Aus", "Brennerleist.", "Anforderung",
         "Wirks. Solltemp.", "Einmaliges Laden"},
        {"Funktionsstatus", "Eingangsvariable", "Ausgangsvariable", "Zubringertemperatur", "T.Zub.Ist",
         "T.Zub.Min", "Diff. Ein", "Diff. Aus", "Referenztemperatur", "T.Ref.Ist", "T.Ref.Max", "Diff. Ein",
         "Diff. Aus", "Differenz Zub - Ref", "Diff. Ein", "Diff. Aus", "Ladepumpe"},
        {"Funktionsstatus", "Eingangsvariable", "Ausgangsvariable",     "Betrieb",
         "Zirku.Rücklauf",  "T.Zrl.Ist",        "T.Zrl.Soll",           "Zeitprog.",
         "Diff. Ein",       "Diff. Aus",        "Warmwassertemperatur", "T.WW.Ist",
         "dDiff.Ein",       "Laufzeit",         "Pausenzeit",           "Vermisch. Schutz",
         "T.Sp.Ist",        "T.Sp.Min",         "Diff. Verm.",          "Zirkulation",
         "Wirks. Solltemp."},
        {"Funktionsstatus", "Eingangsvariable", "Ausgangsvariable", "Kollektortemp.", "T.Koll.Ist",
         "T.Koll.Max", "Hysterese", "Referenztemperatur", "T.Ref.Ist", "T.Ref.Max", "Hysterese",
         "Differenz Koll-Ref", "Diff. Ein", "Diff. Aus", "Begrenzungstemp.", "T.Beg.Ist", "T.Beg.Max",
         "Hysterese", "Solarkreis"},
        {"Funktionsstatus", "Eingangsvariable", "Ausgangsvariable", "Vorrangzuordnung", "Nachrangzeitglied",
         "Ab Vorrangstufe", "Solarstr.", "Schwellw.", "Laufzeit", "Wartezeit", "Spülvorgang"},
        {"Funktionsstatus", "Eingangsvariable", "Ausgangsvariable",  "Absolutwertreg.", "Modus",
         "T.Abs.Ist",       "T.Abs.Soll",       "Differenzregelung", "Modus",           "T.Diff+.Ist",
         "T.Diff-.Ist",     "Diff. Soll",       "Ereignisregelung",  "Modus",           "Beding.: Ist",
         "T.Akt.Ist",       "T.Akt.Schw",       "T.Reg.Ist",         "T.Reg.Soll",      "Stellgröße",
         "Maximal",         "Minimal",          "Aktuell",           "Regelparameter"},
        {"Funktionsstatus", "Eingangsvariable", "Ausgangsvariable", "Funk.gr.", "Wert a", "Wert b",
         "Diff. Ein", "Diff. Aus", "Wa > Wb + Diff", "Wa < Wb + Diff"},
        {"Eingangsvariable", "Ausgangsvariable", "Funktion", "Ergebnis", "Inv.Ergebnis"},
        {"Eingangsvariable", "Ausgangsvariable", "Funk.gr.", "Funktion", "Ergebnis", "Parameter",
         "Mittelwert"},
        {"Eingangsvariable", "Servicemenü", "Status", "Frostschutz", "T.Vorl.", "T.Rückl.", "Diff.",
         "Durchfl.", "Leistung", "Wärmemenge"},
        {"Funktion starten", "Status", "Eingangsvariable", "Ausgangsvariable", "Gesamtlfzt.", "Brennerleist.",
         "Brenneranforderung", "Br.Leistung"},
        {"Funktionsstatus", "Eingangsvariable", "Ausgangsvariable", "Modus", "Trigger", "Impulszeit",
         "Hand: Timer", "Tastverh.", "Timerausgang", "Inv.Ausgang"},
        {"Eingangsvariable", "Ausgangsvariable", "Zeitprog.", "Zeitbed. erfüllt", "Sollwert",
         "Sollw. wenn ZP nicht erfüllt", "Min.Zeit Blockadebed.", "Blockierz. Schaltuhr"},
        {"Funktionsstatus", "Eingangsvariable", "Ausgangsvariable", "Aktivierungszeit", "Laufzeit",
         "Intervall", "Aktiv.Grad.", "Startversuche", "Erfolglos", "Seit letzt.Lauf", "Spülvorgang"},
        {"Eingangsvariable", "Servicemenü", "Modus", "Zählerstand", "Tageszähler Vortag", "Teiler"},
        {"Funktionsstatus", "Eingangsvariable", "Ausgangsvariable", "Zeitfenster", "Referenztemperatur",
         "T.Ref.Ist", "T.Ref.Max", "Diff. Ein", "Diff. Aus", "Stellgröße", "Kühlung"},
        {"Eingangsvariable", "Ausgangsvariable", "Modus", "Regeltemperatur", "T.Reg.Ist", "T.Reg.Soll",
         "Differenz", "Wenn Freigabe = Aus", "Mischer", "T.Reg.Eff"},
        {"Eingangsvariable", "Ausgangsvariable", "Parameter", "Wert a", "Wert b", "Differenz",
         "Fehleranz. löschen", "Fehler speich.", "Fehler Wert", "Fehler Diff."},
        {"Eingangsvariable", "Ausgangsvariable", "Modus", "Parameter", "Status Sync", "Zyklisch"},
        {"Eingangsvariable", "Ausgangsvariable", "Funk.gr.", "Zyklisch", "Int. Takt", "Profil Starten",
         "Aktuelle Stufe", "Sollwert", "Parameter", "Profil Aktiv"},
        {"Funktionsstatus", "Eingangsvariable", "Ausgangsvariable", "Servicemenü", "T.Vorl.Ist",
         "T.Vorl.Soll", "Parameter", "Sollwert"},
    }};
    return texte;
}

const char* const r500FuStufen[] = {"Anwender A", "Anwender B", "Anwender C", "Fachmann", "Experte"};
const int32_t r500FuStufenTypen[] = {1, 7, 8, 2, 3};
const char* const r500FuBenutzer[] = {"Datum", "Uhrzeit"};
const char* const r500FuBuchstaben = "-AFE45QBC";
const char* const r500FuPlatzhalter = "- - - -";

// Sources 3..95 name the block with function id source - 3.
constexpr int32_t r500FuErsteFunk = 3;
constexpr int32_t r500FuLetzteFunk = 95;

bool r500FuIstFunk(int32_t quelle)
{
    return quelle >= r500FuErsteFunk && quelle <= r500FuLetzteFunk;
}

} // namespace

namespace r500FUZeilenTyp
{

int32_t TypVonStufe(int stufe)
{
    return stufe >= 0 && stufe < AnzStufen ? r500FuStufenTypen[stufe] : FU_LEER;
}

int StufeVonTyp(int32_t typ)
{
    for (int i = 0; i < AnzStufen; ++i)
        if (r500FuStufenTypen[i] == typ)
            return i;
    return -1;
}

const wxArrayString& StufenTexte()
{
    static wxArrayString texte;
    texte.clear();
    for (const char* s : r500FuStufen)
        texte.Add(wxGetTranslation(s));
    return texte;
}

wxString Buchstabe(int32_t typ)
{
    const wxString buchstaben = wxGetTranslation(r500FuBuchstaben);
    return typ >= 0 && size_t(typ) < buchstaben.length() ? wxString(buchstaben[size_t(typ)]) : wxString("?");
}

} // namespace r500FUZeilenTyp

int r500FuFuTextAnz(int typ)
{
    return typ >= 0 && typ < 24 ? int(r500FuTexte()[size_t(typ)].size()) : 0;
}

wxString GetFUFuText(int typ, int zeile)
{
    if (typ < 0 || typ >= 24 || zeile < 0 || zeile >= r500FuFuTextAnz(typ)) {
        wxFAIL_COND_MSG("ftyp < 24 && zeile < FuFuTextAnz[ftyp]", "ftyp < 24 && zeile < FuFuTextAnz[ftyp]");
        return r500FuPlatzhalter;
    }
    return ZOTr(r500FuTexte()[size_t(typ)][size_t(zeile)]);
}

r500FunkUeber::r500FunkUeber(RGL500* regler) : m_Regler(regler) {}

bool r500FunkUeber::QuelleGueltig(int32_t quelle) const
{
    if (quelle >= 0 && quelle <= 2)
        return true;
    return r500FuIstFunk(quelle) && m_Regler && m_Regler->m_Funktionen.HatFunkId(quelle - r500FuErsteFunk);
}

wxString r500FunkUeber::GetFUText(int32_t typ, int32_t quelle, int32_t textId) const
{
    if (typ == r500FUZeilenTyp::FU_QUELLE) {
        if (!r500FuIstFunk(quelle))
            return quelle >= 0 && quelle <= 2 ? r500QuelleTyp::Text(quelle) : wxString(r500FuPlatzhalter);
        return QuelleGueltig(quelle) ? m_Regler->m_Funktionen.GetFunkById(quelle - r500FuErsteFunk)->GetBez()
                                     : wxString(r500FuPlatzhalter);
    }
    if (typ == r500FUZeilenTyp::FU_LEER)
        return wxString();
    switch (quelle) {
    case 0:
        return textId >= 1 && textId <= 2 ? wxGetTranslation(r500FuBenutzer[textId - 1])
                                          : wxString(r500FuPlatzhalter);
    case 1:
    case 2: {
        const r500Bezeichnung* bez = nullptr;
        if (m_Regler && textId >= 1 && textId <= 16)
            bez = quelle == 1 ? static_cast<const r500Bezeichnung*>(m_Regler->GetEingang(textId))
                              : static_cast<const r500Bezeichnung*>(m_Regler->GetAusgang(textId));
        return bez ? wxString::Format("%d:", textId) + bez->GetBez() : wxString(r500FuPlatzhalter);
    }
    default:
        break;
    }
    if (!r500FuIstFunk(quelle)) {
        wxFAIL_MSG("Assert failure");
        return r500FuPlatzhalter;
    }
    if (!QuelleGueltig(quelle))
        return r500FuPlatzhalter;
    const int ftyp = m_Regler->m_Funktionen.GetFunkById(quelle - r500FuErsteFunk)->GetFunkTyp();
    // A text id beyond the type's list is shown as the placeholder.
    if (textId < 1 || textId > r500FuFuTextAnz(ftyp))
        return r500FuPlatzhalter;
    return GetFUFuText(ftyp, textId - 1);
}

wxString r500FunkUeber::GetText(size_t index) const
{
    if (index >= m_Zeilen.size())
        return wxString();
    const r500FUZeile& z = m_Zeilen[index];
    return GetFUText(z.m_Typ, z.m_Quelle, z.m_TextId);
}

// ---------------------------------------------------------------- references

bool r500FunkUeber::IsFunk(int funkId) const
{
    for (const r500FUZeile& z : m_Zeilen)
        if (r500FuIstFunk(z.m_Quelle) && z.m_Quelle == funkId + r500FuErsteFunk)
            return true;
    return false;
}

void r500FunkUeber::RemoveFunk(int funkId)
{
    for (size_t i = m_Zeilen.size(); i-- > 0;)
        if (r500FuIstFunk(m_Zeilen[i].m_Quelle) && m_Zeilen[i].m_Quelle == funkId + r500FuErsteFunk)
            m_Zeilen.erase(m_Zeilen.begin() + long(i));
}

void r500FunkUeber::MapFunk(int fromId, int toId)
{
    for (r500FUZeile& z : m_Zeilen)
        if (r500FuIstFunk(z.m_Quelle) && z.m_Quelle == fromId + r500FuErsteFunk)
            z.m_Quelle = toId + r500FuErsteFunk;
}

// ---------------------------------------------------------------- image

bool r500FunkUeber::Schreib(char*& pos) const
{
    char* const start = pos;
    for (size_t i = 0; i < MaxZeilen && i < m_Zeilen.size(); ++i) {
        const r500FUZeile& z = m_Zeilen[i];
        if (z.m_Typ == r500FUZeilenTyp::FU_ENDE)
            break;
        start[2 * i] = char(z.m_Typ & 0xFF);
        start[2 * i + 1] = char((z.m_Typ == r500FUZeilenTyp::FU_QUELLE ? z.m_Quelle : z.m_TextId) & 0xFF);
    }
    pos = start + Groesse;
    return m_Zeilen.size() <= MaxZeilen;
}

void r500FunkUeber::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    pos = start + Groesse;
    m_Zeilen.clear();
    int32_t quelle = 0;
    for (int i = 0; i < MaxZeilen; ++i) {
        const int32_t t = uint8_t(start[2 * i]);
        const int32_t b = uint8_t(start[2 * i + 1]);
        const char* const adresse = start + 2 * i + 1;
        const bool bekannt = t <= 3 || t == 6 || t == 7 || t == 8 || t == 255;
        if (!bekannt)
            ctx.AddErrorAt(adresse, wxString::Format(ZOTr("Funktionsübersicht, Zeile %d hat Typ %d"), i, t));
        if (t == r500FUZeilenTyp::FU_ENDE)
            break;
        if (t == r500FUZeilenTyp::FU_QUELLE) {
            quelle = b;
            if (!QuelleGueltig(quelle))
                ctx.AddErrorAt(adresse,
                               wxString::Format(ZOTr("Funktionsübersicht, Quelle %d ungültig"), quelle));
            m_Zeilen.push_back({t, b, 0});
            continue;
        }
        if (t == r500FUZeilenTyp::FU_LEER) {
            m_Zeilen.push_back({t, quelle, b});
            continue;
        }
        if (!QuelleGueltig(quelle)) {
            ctx.AddErrorAt(adresse, wxString::Format(ZOTr("Funktionsübersicht, Quelle %d ungültig"), quelle));
        } else {
            bool ok = b != 0;
            if (quelle == 0)
                ok = b == 1 || b == 2;
            else if (quelle == 1)
                ok = ok && size_t(b) < m_Regler->m_EingangListe.size() && b <= RGL500::AnzEingaenge;
            else if (quelle == 2)
                ok = ok && size_t(b) < m_Regler->m_AusgangListe.size();
            else
                ok = ok && b <= r500FuFuTextAnz(m_Regler->m_Funktionen.GetFunkById(quelle - 3)->GetFunkTyp());
            if (!ok)
                ctx.AddErrorAt(adresse, wxString::Format(
                                            ZOTr("Funktionsübersicht Zeile %d, Quelle %d TextId %d ungültig"),
                                            i + 1, quelle, b));
        }
        m_Zeilen.push_back({t, quelle, b});
    }
    if (!m_Zeilen.empty() && m_Zeilen.back().m_Typ == r500FUZeilenTyp::FU_LEER)
        m_Zeilen.pop_back();
}

// ---------------------------------------------------------------- XML

void r500FunkUeber::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (ZoProjektDatei::IsBibliothek(writer))
        return;
    writer.WriteStartElementAttributes("rgl");
    writer.WriteAttribute("block", wxString("FunkUeber"));
    writer.WriteAttribute("anz", int32_t(m_Zeilen.size()));
    writer.WriteEndAttributes(false);
    for (size_t i = 0; i < m_Zeilen.size(); ++i) {
        writer.WriteStartElementAttributes("fu");
        writer.WriteAttribute("nr", int32_t(i));
        writer.WriteAttribute("typ", m_Zeilen[i].m_Typ);
        writer.WriteAttribute("qu", m_Zeilen[i].m_Quelle);
        writer.WriteAttribute("text", m_Zeilen[i].m_TextId);
        writer.WriteEndAttributes(true);
    }
    writer.WriteEndElement();
}

void r500FunkUeber::Load(d2aIOHandlerXMLPull& reader)
{
    if (ZoProjektDatei::IsBibliothek(reader))
        return;
    m_Zeilen.clear();
    r500PruefeBlock(reader, "FunkUeber");
    const int anz = reader.GetAttributeValueInt("anz", 0);
    reader.Next();
    // The count comes from the file: the lines are read while elements
    // follow, so a huge count reserves nothing.
    for (int i = 0; i < anz; ++i) {
        reader.Require(START_TAG, "fu");
        const int nr = reader.RequireAttributeValueInt("nr");
        wxASSERT_MSG(nr == i, "nr == i");
        r500FUZeile z;
        z.m_Typ = reader.RequireAttributeValueInt("typ");
        z.m_Quelle = reader.RequireAttributeValueInt("qu");
        z.m_TextId = reader.RequireAttributeValueInt("text");
        m_Zeilen.push_back(z);
        reader.Next();
        reader.Require(END_TAG, "fu");
        reader.Next();
    }
    reader.Require(END_TAG, "rgl");
    reader.Next();
}

void r500FunkUeber::ZuText(DokuTextFile& doku) const
{
    for (size_t i = 0; i < m_Zeilen.size(); ++i) {
        const r500FUZeile& z = m_Zeilen[i];
        doku.AddValue(z.m_Typ == r500FUZeilenTyp::FU_QUELLE ? 0 : 1, r500FUZeilenTyp::Buchstabe(z.m_Typ),
                      GetText(i));
    }
}

// ---------------------------------------------------------------- command

const d2aCommandId& d2aCommand_r500FunkUeber::CommandId()
{
    static const d2aCommandId id("r500FunkUeber");
    return id;
}

d2aCommand_r500FunkUeber::d2aCommand_r500FunkUeber(const r500FunkUeber& alt, const r500FunkUeber& neu)
    : d2aCommand(true, CommandId(), NoCommandTypeId), m_Regler(alt.GetRegler()), m_Alt(alt), m_Neu(neu)
{
}

bool d2aCommand_r500FunkUeber::Do()
{
    if (!m_Regler)
        return false;
    m_Regler->m_FunkUeber.m_Zeilen = m_Neu.m_Zeilen;
    m_Regler->SetModified(true);
    return true;
}

bool d2aCommand_r500FunkUeber::Undo()
{
    if (!m_Regler)
        return false;
    m_Regler->m_FunkUeber.m_Zeilen = m_Alt.m_Zeilen;
    m_Regler->SetModified(true);
    return true;
}
