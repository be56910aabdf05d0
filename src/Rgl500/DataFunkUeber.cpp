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
        {PTRC_("22", "------------")},
        {PTR_("Funktionsstatus"),
         PTRNCC_("16", "20", "Eingangsvariable"),
         "Ausgangsvariable",
         "Betrieb",
         "Raumtemperatur",
         PTR_("T.Raum.Ist"),
         PTR_("T.Raum.Absenk"),
         PTR_("T.Raum.Normal"),
         "Zeitprog.",
         "Vorlauftemperatur",
         PTR_("T.Vorl.Ist"),
         PTR_("T.Vorl.Soll"),
         "Heizkurve",
         "Außentemperatur",
         PTR_("T.Außen.Ist"),
         PTRNC_("22", "Mittelwert"),
         PTR_("Abschaltbedingung"),
         "Frostschutz",
         PTRNCCC_("16", "20", "22", "Vorhaltezeit"),
         PTR_("T.Raum.Eff"),
         PTRNCC_("16", "22", "Heizkreispumpe"),
         PTRNCC_("16", "22", "Mischer")},
        {PTR_("Funktionsstatus"), PTRNCC_("16", "20", "Eingangsvariable"), "Ausgangsvariable",
         PTRNC_("20", "Anforderungstemp."), "T.Anf.Ist", "T.Anf.Soll", "Diff. Ein", "Abschalttemperatur",
         "T.Aus.Ist", "T.Aus.Soll", "Diff. Aus", "Sockeltemperatur", "T.Anf.Min",
         PTRNC_("22", "Mindestlaufzeit"), "Ökobetrieb", PTRNC_("20", "Unterdeckung"),
         PTRNC_("16", "Anforderung")},
        {PTR_("Funktionsstatus"), PTRNCC_("16", "20", "Eingangsvariable"), "Ausgangsvariable",
         "Warmwassertemperatur", "T.WW.Ist", "T.WW.Soll", "Zeitprog.", "T.WW.Min", "Diff. Ein", "Diff. Aus",
         "Brennerleist.", PTRNC_("16", "Anforderung"), "Wirks. Solltemp.", "Einmaliges Laden"},
        {PTR_("Funktionsstatus"), PTRNCC_("16", "20", "Eingangsvariable"), "Ausgangsvariable",
         "Zubringertemperatur", "T.Zub.Ist", PTR_("T.Zub.Min"), "Diff. Ein", "Diff. Aus",
         "Referenztemperatur", "T.Ref.Ist", "T.Ref.Max", "Diff. Ein", "Diff. Aus", "Differenz Zub - Ref",
         "Diff. Ein", "Diff. Aus", PTRNCC_("16", "22", "Ladepumpe")},
        {PTR_("Funktionsstatus"),
         PTRNCC_("16", "20", "Eingangsvariable"),
         "Ausgangsvariable",
         "Betrieb",
         PTR_("Zirku.Rücklauf"),
         "T.Zrl.Ist",
         PTR_("T.Zrl.Soll"),
         "Zeitprog.",
         "Diff. Ein",
         "Diff. Aus",
         "Warmwassertemperatur",
         "T.WW.Ist",
         PTR_("dDiff.Ein"),
         "Laufzeit",
         "Pausenzeit",
         "Vermisch. Schutz",
         PTR_("T.Sp.Ist"),
         PTR_("T.Sp.Min"),
         PTR_("Diff. Verm."),
         PTRNC_("22", "Zirkulation"),
         "Wirks. Solltemp."},
        {PTR_("Funktionsstatus"), PTRNCC_("16", "20", "Eingangsvariable"), "Ausgangsvariable",
         PTRC_("20", "Kollektortemp."), PTR_("T.Koll.Ist"), PTR_("T.Koll.Max"), "Hysterese",
         "Referenztemperatur", "T.Ref.Ist", "T.Ref.Max", "Hysterese", "Differenz Koll-Ref", "Diff. Ein",
         "Diff. Aus", PTRC_("20", "Begrenzungstemp."), "T.Beg.Ist", PTR_("T.Beg.Max"), "Hysterese",
         PTR_("Solarkreis")},
        {PTR_("Funktionsstatus"), PTRNCC_("16", "20", "Eingangsvariable"), "Ausgangsvariable",
         "Vorrangzuordnung", "Nachrangzeitglied", "Ab Vorrangstufe", PTR_("Solarstr."), "Schwellw.",
         "Laufzeit", "Wartezeit", PTRNC_("16", "Spülvorgang")},
        {PTR_("Funktionsstatus"),
         PTRNCC_("16", "20", "Eingangsvariable"),
         "Ausgangsvariable",
         PTRNC_("16", "Absolutwertreg."),
         "Modus",
         "T.Abs.Ist",
         PTR_("T.Abs.Soll"),
         PTRNC_("20", "Differenzregelung"),
         "Modus",
         "T.Diff+.Ist",
         "T.Diff-.Ist",
         "Diff. Soll",
         PTRNC_("20", "Ereignisregelung"),
         "Modus",
         "Beding.: Ist",
         "T.Akt.Ist",
         PTR_("T.Akt.Schw"),
         "T.Reg.Ist",
         PTR_("T.Reg.Soll"),
         PTRNCC_("16", "20", "Stellgröße"),
         "Maximal",
         PTRNCC_("16", "22", "Minimal"),
         "Aktuell",
         PTRNC_("20", "Regelparameter")},
        {PTR_("Funktionsstatus"), PTRNCC_("16", "20", "Eingangsvariable"), "Ausgangsvariable", "Funk.gr.",
         PTRNC_("20", "Wert a"), PTRNC_("20", "Wert b"), "Diff. Ein", "Diff. Aus", "Wa > Wb + Diff",
         "Wa < Wb + Diff"},
        {PTRNCC_("16", "20", "Eingangsvariable"), PTR_("Ausgangsvariable"), "Funktion",
         PTRNC_("16", "Ergebnis"), PTR_("Inv.Ergebnis")},
        {PTRNCC_("16", "20", "Eingangsvariable"), PTR_("Ausgangsvariable"), "Funk.gr.", "Funktion",
         PTRNC_("16", "Ergebnis"), "Parameter", PTRNC_("22", "Mittelwert")},
        {PTRNCC_("16", "20", "Eingangsvariable"), PTR_("Servicemenü"), PTRNC_("16", "Status"), "Frostschutz",
         "T.Vorl.", PTR_("T.Rückl."), "Diff.", "Durchfl.", PTRNCCC_("16", "20", "22", "Leistung"),
         "Wärmemenge"},
        {PTR_("Funktion starten"), PTRNC_("16", "Status"), PTRNCC_("16", "20", "Eingangsvariable"),
         "Ausgangsvariable", "Gesamtlfzt.", "Brennerleist.", "Brenneranforderung",
         PTRNC_("16", "Br.Leistung")},
        {PTR_("Funktionsstatus"), PTRNCC_("16", "20", "Eingangsvariable"), "Ausgangsvariable", "Modus",
         PTRNC_("16", "Trigger"), "Impulszeit", "Hand: Timer", PTR_("Tastverh."),
         PTRNC_("16", "Timerausgang"), "Inv.Ausgang"},
        {PTRNCC_("16", "20", "Eingangsvariable"), PTR_("Ausgangsvariable"), "Zeitprog.",
         PTRNC_("16", "Zeitbed. erfüllt"), PTRNCCC_("16", "20", "22", "Sollwert"),
         PTR_("Sollw. wenn ZP nicht erfüllt"), PTR_("Min.Zeit Blockadebed."), PTR_("Blockierz. Schaltuhr")},
        {PTR_("Funktionsstatus"), PTRNCC_("16", "20", "Eingangsvariable"), "Ausgangsvariable",
         "Aktivierungszeit", "Laufzeit", "Intervall", "Aktiv.Grad.", PTRC_("16", "Startversuche"),
         "Erfolglos", "Seit letzt.Lauf", PTRNC_("16", "Spülvorgang")},
        {PTRNCC_("16", "20", "Eingangsvariable"), PTR_("Servicemenü"), "Modus", PTRNC_("16", "Zählerstand"),
         PTR_("Tageszähler Vortag"), "Teiler"},
        {PTR_("Funktionsstatus"), PTRNCC_("16", "20", "Eingangsvariable"), "Ausgangsvariable",
         PTRNC_("16", "Zeitfenster"), "Referenztemperatur", "T.Ref.Ist", "T.Ref.Max", "Diff. Ein",
         "Diff. Aus", PTRNCC_("16", "20", "Stellgröße"), PTRNCC_("16", "22", "Kühlung")},
        {PTRNCC_("16", "20", "Eingangsvariable"), PTR_("Ausgangsvariable"), "Modus", "Regeltemperatur",
         "T.Reg.Ist", "T.Reg.Soll", PTRNC_("20", "Differenz"), "Wenn Freigabe = Aus",
         PTRNCC_("16", "22", "Mischer"), "T.Reg.Eff"},
        {PTRNCC_("16", "20", "Eingangsvariable"), PTR_("Ausgangsvariable"), "Parameter",
         PTRNC_("20", "Wert a"), PTRNC_("20", "Wert b"), PTRNC_("20", "Differenz"),
         PTR_("Fehleranz. löschen"), PTR_("Fehler speich."), PTRNC_("16", "Fehler Wert"),
         PTRNC_("16", "Fehler Diff.")},
        {PTRNCC_("16", "20", "Eingangsvariable"), PTR_("Ausgangsvariable"), "Modus", "Parameter",
         PTRNC_("16", "Status Sync"), "Zyklisch"},
        {PTRNCC_("16", "20", "Eingangsvariable"), PTR_("Ausgangsvariable"), "Funk.gr.", "Zyklisch",
         "Int. Takt", "Profil Starten", "Aktuelle Stufe", PTRNCCC_("16", "20", "22", "Sollwert"), "Parameter",
         PTRNC_("16", "Profil Aktiv")},
        {PTR_("Funktionsstatus"), PTRNCC_("16", "20", "Eingangsvariable"), "Ausgangsvariable",
         PTR_("Servicemenü"), PTR_("T.Vorl.Ist"), PTR_("T.Vorl.Soll"), "Parameter",
         PTRNCCC_("16", "20", "22", "Sollwert")},
    }};
    return texte;
}

const char* const r500FuStufen[] = {PTR_("Anwender A"), PTR_("Anwender B"), PTR_("Anwender C"),
                                    PTR_("Fachmann"), PTR_("Experte")};
const int32_t r500FuStufenTypen[] = {1, 7, 8, 2, 3};
const char* const r500FuBenutzer[] = {PTRNC_("30", "Datum"), PTRNC_("30", "Uhrzeit")};
const char* const r500FuBuchstaben = PTR_("-AFE45QBC");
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
