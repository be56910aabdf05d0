/*
 * Holds a controller's data-logging configuration: a list of analog and a list of digital sources,
 * each entry with a send value or flag, plus the logging interval and the SD switch. A new object
 * takes the controller's inputs and outputs as its sources; calls that map or remove sources keep
 * the lists in step when elements are renumbered or deleted. The same state goes to a fixed-size
 * image block, the project file and the documentation text, and both readers also take older
 * layouts. The undo command replaces the whole configuration and then ties it to the controller
 * again.
 */
#include "Rgl700/fixed/DataDatLog.h"

#include "Rgl700/controller/ReglerQ9Access.h"
#include "Rgl700/controller/ZahlText.h"
#include "Rgl700/io/DataAusgang.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>

#include <algorithm>
#include <iterator>

namespace
{

constexpr int32_t DatLogEhSek = 4;
// Save leaves out an analog send value of 30, so a file without one relies on the constructor
// having set it.
constexpr int32_t StandardSend = 30;
constexpr int32_t AnalogStart = 32;
// Directly follows the analog area: (2080 - 32) / 16 gives room for 128 analog entries.
constexpr int32_t DigitalStart = 2080;
constexpr int32_t EintragAbstand = 16;
// Images from this data-format version hold interval and SD switch.
constexpr int32_t VersionEinstellungen = 7;
// Images before this version hold two old data sets.
constexpr int32_t VersionListen = 6;
constexpr int32_t AltAnalogRecords = 32;
constexpr int32_t AltDigitalRecords = 26;
// Entries the second old data set moved to.
constexpr int32_t AltDataSet2Analog = 25;
// The old digital sets stay contiguous (1 to 13, 14 to 26), while the second analog set starts at
// 25 and leaves 17 to 24 free for speeds and heat meters.
constexpr int32_t AltDataSet2Digital = 14;
// Outputs whose speed levels old data logged, into entries 17 to 20.
constexpr int SpeedAusgaenge[] = {1, 2, 6, 7};
constexpr int SpeedEintrag = 17;
constexpr uint32_t KannDrehzahl = 4;
constexpr int32_t Drehzahlregelung = 2;
// Variables of a heat meter: power, energy in total.
constexpr int32_t WmzLeistung = 0;
constexpr int32_t WmzEnergie = 11;

r700EinVarTyp EintragTyp(bool analog)
{
    return r700EinVarTyp(wxString(), analog ? 2 : 1, U8);
}

wxString EintragLabel(const wxString& typText, int n)
{
    wxString label = typText;
    label << ' ' << r700ZahlText(n);
    return label;
}

r700EinVar Eintrag(ReglerQ9Access* regler, bool analog, int n)
{
    const r700EinVarTyp typ = EintragTyp(analog);
    return r700EinVar(regler, WertKey::Nummer(analog ? "A" : "D", n), EintragLabel(typ.GetText(), n), typ,
                      true);
}

// The rearranged list an entry's source kind is numbered in.
const char* UmordnungsListe(int32_t typ)
{
    // The names are the lookup keys of the rearrangement map and must match it letter for letter.
    // Types without a list, such as functions and system values, give nullptr and MapRearranged
    // leaves them alone.
    switch (typ) {
    case r700EinVar::QEingang:
        return "Eingänge";
    case r700EinVar::QAusgang:
        return "Ausgänge";
    case r700EinVar::QFixwert:
        return "Fixwerte";
    case r700EinVar::QSXEin:
        return "SX-Eingänge";
    case r700EinVar::QCANEinAnalog:
        return PTR_("CAN-Eingänge Analog");
    case r700EinVar::QCANEinDigital:
        return PTR_("CAN-Eingänge Digital");
    case r700EinVar::QMBusEin:
        return "M-Bus Eingänge";
    case r700EinVar::QKnxEin:
        return "KNX-Eingänge";
    case r700EinVar::QModbusEin:
        return "Modbus-Eingänge";
    default:
        return nullptr;
    }
}

// Steps over one value element without reading it. The element has to be empty, because the token
// after its start tag must already be the end tag.
void UeberspringeWert(d2aIOHandlerXMLPull& reader)
{
    reader.Require(START_TAG, "wert");
    reader.Next();
    reader.Require(END_TAG, "wert");
    reader.Next();
}

} // namespace

// Entries are created in number order, so index n - 1 in all four vectors belongs to entry n.
// Without a controller no default sources are set.
r700DatLog::r700DatLog(ReglerQ9Access* regler)
    : m_Interv("Interv", 30, DatLogEhSek, {2, 21600}, U16), m_SDLog("SDLog", 0, U8), m_Regler(regler)
{
    m_Analog.reserve(AnzEintraege);
    m_Digital.reserve(AnzEintraege);
    for (int n = 1; n <= AnzEintraege; ++n) {
        m_Analog.push_back(Eintrag(regler, true, n));
        m_Digital.push_back(Eintrag(regler, false, n));
        m_SendA.emplace_back(WertKey::Nummer("SendA", n), StandardSend, Einheit::dimlos, WertRange{10, 1000},
                             U16);
        m_SendD.emplace_back(WertKey::Nummer("SendD", n), 0, U8);
    }
    if (regler)
        SetStandard(ListeBeide, false);
}

r700DatLog::~r700DatLog() = default;

std::vector<wxString> r700DatLog::EintragTexte()
{
    return {EintragTyp(true).GetText(), EintragTyp(false).GetText()};
}

// Needs both texts, in the order EintragTexte gives them: analog first, then digital.
void r700DatLog::NeueTexte(const std::vector<wxString>& texte)
{
    for (int n = 1; n <= AnzEintraege; ++n) {
        GetAnalog(n).SetLabel(EintragLabel(texte[0], n));
        GetDigital(n).SetLabel(EintragLabel(texte[1], n));
    }
}

template <class F> void r700DatLog::FuerAlle(F f)
{
    for (r700EinVar& e : m_Analog)
        f(e);
    for (r700EinVar& e : m_Digital)
        f(e);
}

// The entries are given the controller as well, so setting m_Regler alone would leave them tied to
// the former one.
void r700DatLog::SetRegler(ReglerQ9Access* regler)
{
    m_Regler = regler;
    FuerAlle([regler](r700EinVar& e) { e.NeuerBesitzer(nullptr, regler); });
}

// Resets one list or both. Entry i gets input or output i as long as the controller has one: with
// 6 inputs, analog entries 1 to 6 name inputs 1 to 6 and the rest are cleared. With leeren set, or
// without a controller, the chosen list ends up empty.
void r700DatLog::SetStandard(int liste, bool leeren)
{
    const int anzEin = m_Regler ? m_Regler->GetAnzEingaenge() : 0;
    const int anzAus = m_Regler ? m_Regler->GetAnzAusgaenge() : 0;
    for (int i = 1; i <= AnzEintraege; ++i) {
        if (liste != ListeDigital) {
            if (leeren || i > anzEin)
                GetAnalog(i).ClearQuelle();
            else
                GetAnalog(i).SetQuelle(r700EinVar::QEingang, i, 0, 0);
        }
        if (liste != ListeAnalog) {
            if (leeren || i > anzAus)
                GetDigital(i).ClearQuelle();
            else
                GetDigital(i).SetQuelle(r700EinVar::QAusgang, i, 0, 0);
        }
    }
}

bool r700DatLog::IsQuelleUsed(int typ, int id) const
{
    auto passt = [typ, id](const r700EinVar& e) { return e.GetQTyp() == typ && e.GetQFunkId() == id; };
    return std::any_of(m_Analog.begin(), m_Analog.end(), passt) ||
           std::any_of(m_Digital.begin(), m_Digital.end(), passt);
}

void r700DatLog::RemoveQuelle(int typ, int id)
{
    FuerAlle([typ, id](r700EinVar& e) {
        if (e.GetQTyp() == typ && e.GetQFunkId() == id)
            e.ClearQuelle();
    });
}

// Changes the id and keeps number and variable. Each call maps one pair, so calling it with 3 to 5
// and then 5 to 8 carries an entry from 3 on to 8.
void r700DatLog::MapQuelleId(int typ, int alteId, int neueId)
{
    FuerAlle([typ, alteId, neueId](r700EinVar& e) {
        if (e.GetQTyp() == typ && e.GetQFunkId() == alteId)
            e.SetQuelle(typ, e.GetQEANr(), neueId, e.GetQAvIndex());
    });
}

// Follows numbered elements that changed places. The map holds zero-based positions while entries
// count from 1: with the list {2, 0, 1}, a source numbered 1 looks up index 0, finds 2 and becomes
// number 3.
void r700DatLog::MapRearranged(const Umordnung& umordnung)
{
    FuerAlle([&umordnung](r700EinVar& e) {
        const char* liste = UmordnungsListe(e.GetQTyp());
        const auto it = liste ? umordnung.find(liste) : umordnung.end();
        if (it == umordnung.end())
            return;
        // A number the mapping does not cover keeps its place.
        const int alt = e.GetQEANr() - 1;
        if (alt < 0 || size_t(alt) >= it->second.size() || it->second[size_t(alt)] < 0)
            return;
        e.SetQuelle(e.GetQTyp(), it->second[size_t(alt)] + 1, e.GetQFunkId(), e.GetQAvIndex());
    });
}

// Adds analog entries for speeds and heat meters to data read in the old layout. The old analog
// records must be loaded first, because the third and fourth meter go behind the highest used
// entry. False means a meter did not fit; the entries set before it stay.
bool r700DatLog::ConvertOldFormat()
{
    if (!m_Regler)
        return true;
    for (size_t i = 0; i < std::size(SpeedAusgaenge); ++i) {
        const int nr = SpeedAusgaenge[i];
        const r700Ausgang* aus = nr <= m_Regler->GetAnzAusgaenge() ? m_Regler->GetAusgang(nr) : nullptr;
        // The entry follows the position in the table, not the output number: output 6 is at index
        // 2 and goes to entry 19 even if outputs 1 and 2 are skipped.
        if (aus && (m_Regler->GetAusgangTypMaske(nr) & KannDrehzahl) &&
            aus->GetTyp().GetWert() == Drehzahlregelung)
            GetAnalog(SpeedEintrag + int(i)).SetQuelle(r700EinVar::QAusgang, nr, 0, 1);
    }
    int a = 24;
    for (int n = 25; n <= AnzEintraege; ++n)
        if (GetAnalog(n).IsBenutzt())
            a = n;
    const std::vector<int> wmz = m_Regler->GetFunkIdsVonKlasse("r700FunkWMZ");
    for (size_t k = 0; k < wmz.size() && k < 4; ++k) {
        // The first two meters take 21/22 and 23/24. The others follow the highest used entry:
        // with a = 40 they get 41/42 and 43/44.
        const int erster = k < 2 ? 21 + 2 * int(k) : a + 1 + 2 * int(k - 2);
        if (erster + 1 > AnzEintraege)
            return false;
        GetAnalog(erster).SetQuelle(r700EinVar::QFunktion, 0, wmz[k], WmzLeistung);
        GetAnalog(erster + 1).SetQuelle(r700EinVar::QFunktion, 0, wmz[k], WmzEnergie);
    }
    return true;
}

// ---------------------------------------------------------------- image block

void r700DatLog::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    char* p = start;
    m_Interv.WertBase::SchreibEeprom(p);
    m_SDLog.WertBase::SchreibEeprom(p);
    for (int i = 0; i < AnzEintraege; ++i) {
        // Each entry starts at a computed offset, not where the last one ended: analog entry 3 (i
        // = 2) begins at 32 + 2 * 16 = 64. The send value comes straight after the source, as
        // LiesEeprom expects.
        p = start + AnalogStart + EintragAbstand * i;
        m_Analog[size_t(i)].SchreibEeprom(p);
        m_SendA[size_t(i)].WertBase::SchreibEeprom(p);
        p = start + DigitalStart + EintragAbstand * i;
        m_Digital[size_t(i)].SchreibEeprom(p);
        m_SendD[size_t(i)].WertBase::SchreibEeprom(p);
    }
    wxASSERT_MSG(p - start <= BlockGroesse, "r700DatLog::SchreibEeprom: pos - start <= 0x1020");
    // The caller's pointer moves by the whole block, whatever was written, so the data behind it
    // keeps its place.
    pos = start + BlockGroesse;
}

// Reads the layout of the image's data-format version. Version 6 has the entries but leaves
// interval and SD switch as they are; earlier ones hold the two old data sets without send values.
void r700DatLog::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    const int32_t v = ctx.GetDataFormatVersion();
    if (v >= VersionEinstellungen) {
        const char* p = start;
        m_Interv.LiesEeprom(ctx, p);
        m_SDLog.LiesEeprom(ctx, p);
    }
    if (v >= VersionListen) {
        for (int i = 0; i < AnzEintraege; ++i) {
            const char* p = start + AnalogStart + EintragAbstand * i;
            m_Analog[size_t(i)].LiesEeprom(ctx, p);
            m_SendA[size_t(i)].LiesEeprom(ctx, p);
            p = start + DigitalStart + EintragAbstand * i;
            m_Digital[size_t(i)].LiesEeprom(ctx, p);
            m_SendD[size_t(i)].LiesEeprom(ctx, p);
        }
    } else {
        for (int r = 1; r <= AltAnalogRecords; ++r) {
            const char* p = start + AnalogStart + EintragAbstand * (r - 1);
            // Records 1 to 16 keep their number; record 17 becomes entry 25 and record 32 entry
            // 40.
            GetAnalog(r <= 16 ? r : r - 17 + AltDataSet2Analog).LiesEeprom(ctx, p);
        }
        if (!ConvertOldFormat())
            ctx.AddError(ZOTr("Datenlogging: nicht alle Wärmemengenzähler übernommen"));
        for (int r = 1; r <= AltDigitalRecords; ++r) {
            const char* p = start + DigitalStart + EintragAbstand * (r - 1);
            GetDigital(r).LiesEeprom(ctx, p);
        }
    }
    pos = start + BlockGroesse;
}

// ---------------------------------------------------------------- project file

void r700DatLog::Save(d2aIOHandlerXMLWrite& writer) const
{
    // Load returns on the same condition, so a library file neither gets nor expects this block.
    if (ZoProjektDatei::IsBibliothek(writer))
        return;
    writer.WriteStartElementAttributes("rgl");
    writer.WriteAttribute("block", "DatLog");
    writer.WriteEndAttributes();
    m_Interv.Save(writer);
    m_SDLog.Save(writer);
    for (int i = 0; i < AnzEintraege; ++i) {
        const Wert& send = m_SendA[size_t(i)];
        m_Analog[size_t(i)].Save(writer, send.GetWert() != StandardSend ? &send : nullptr);
    }
    for (int i = 0; i < AnzEintraege; ++i) {
        const WertNeinJa& send = m_SendD[size_t(i)];
        m_Digital[size_t(i)].Save(writer, send.GetWert() != 0 ? &send : nullptr);
    }
    writer.WriteEndElement();
}

// Reads the elements strictly in the order Save writes them, steered by the file version: below
// build 3 there is no block, builds 3 to 5 have two named data sets, 6 brings the current lists,
// and 8 the current interval and SD switch.
void r700DatLog::Load(d2aIOHandlerXMLPull& reader)
{
    if (ZoProjektDatei::IsBibliothek(reader))
        return;
    const d2aVersion p = ZoProjektDatei::GetDateiVersion(reader);
    auto ab = [&p](int build) { return p >= d2aVersion(1, 0, build); };
    reader.Require(START_TAG, "rgl");
    // Older files have no such block: the element is the controller's next.
    if (!ab(3))
        return;
    if (reader.GetAttributeValue("block") != "DatLog")
        wxFAIL_COND_MSG("xml == \"DatLog\"", "r700DatLog::Load");
    reader.Next();
    if (ab(8)) {
        for (Wert* w : std::initializer_list<Wert*>{&m_Interv, &m_SDLog}) {
            w->Load(reader);
            WertNachLaden(*w);
        }
    } else {
        // The interval in minutes and a block time of their own.
        UeberspringeWert(reader);
        UeberspringeWert(reader);
    }
    // An entry with its send value or flag when the file gives one.
    auto lade = [&reader](r700EinVar& e, Wert& send) {
        if (reader.GetEventType() == START_TAG)
            LoadWertAttr(reader, send);
        e.Load(reader);
    };
    if (ab(6)) {
        for (int i = 0; i < AnzEintraege; ++i)
            lade(m_Analog[size_t(i)], m_SendA[size_t(i)]);
        for (int i = 0; i < AnzEintraege; ++i)
            lade(m_Digital[size_t(i)], m_SendD[size_t(i)]);
    } else {
        // Two data sets under their own names.
        auto alt = [&reader](r700EinVar& e, const wxString& name) {
            // The entry bears the old element name only while it loads, so that Save writes its
            // own name later. DS2A1 lands in entry 25, DS2D13 in entry 26.
            const wxString eigen = e.GetXmlName();
            e.SetXmlName(name);
            e.Load(reader);
            e.SetXmlName(eigen);
        };
        for (int ds = 1; ds <= 2; ++ds)
            for (int n = 1; n <= 16; ++n)
                alt(GetAnalog(ds == 1 ? n : n - 1 + AltDataSet2Analog), wxString::Format("DS%dA%d", ds, n));
        for (int ds = 1; ds <= 2; ++ds)
            for (int n = 1; n <= 13; ++n)
                alt(GetDigital(ds == 1 ? n : n - 1 + AltDataSet2Digital), wxString::Format("DS%dD%d", ds, n));
    }
    reader.Require(END_TAG, "rgl");
    reader.Next();
}

void r700DatLog::ZuText(DokuTextFile& doc) const
{
    if (!m_Regler || m_Regler->HasDatLog()) {
        doc.AddValue(0, ZOTr("Datenlogging auf SD-Karte"), m_SDLog.GetText());
        if (m_SDLog == 1)
            doc.AddValue(0, ZOTr("Intervallzeit"), m_Interv.GetTextZahlEh());
    }
    auto liste = [&doc](const std::vector<r700EinVar>& eintraege) {
        // Prints up to the highest used entry, gaps included: with entries 1 and 4 used, four
        // entries are printed.
        size_t k = 0;
        for (size_t i = 0; i < eintraege.size(); ++i)
            if (eintraege[i].IsBenutzt())
                k = i + 1;
        for (size_t i = 0; i < k; ++i)
            eintraege[i].ZuText(doc);
    };
    doc.AddHeading(0, ZOTr("Analog"), true);
    liste(m_Analog);
    doc.AddText(0, wxString('-', 35));
    doc.AddHeading(0, ZOTr("Digital"), true);
    liste(m_Digital);
}

// ---------------------------------------------------------------- command

const d2aCommandId& d2aCommand_r700DatLog::CommandId()
{
    static const d2aCommandId id("r700DatLog");
    return id;
}

d2aCommand_r700DatLog::d2aCommand_r700DatLog(d2aObject* regler, const r700DatLog& alt, const r700DatLog& neu)
    : d2aCommand(true, CommandId(), NoCommandTypeId), m_Regler(regler), m_Alt(alt), m_Neu(neu)
{
}

// Shared by Do and Undo. It returns false and changes nothing if the reference is empty, is no
// ReglerQ9Access or has no data-logging object.
bool d2aCommand_r700DatLog::Setze(const r700DatLog& datLog)
{
    if (!m_Regler)
        return false;
    ReglerQ9Access* regler = dynamic_cast<ReglerQ9Access*>(m_Regler.Get());
    r700DatLog* ziel = regler ? regler->GetDatLog() : nullptr;
    if (!ziel) {
        wxFAIL_COND_MSG("datLog", "d2aCommand_r700DatLog: the controller has no data-logging configuration");
        return false;
    }
    *ziel = datLog;
    // The copied entries may still refer to another controller, so they are tied to this one.
    ziel->SetRegler(regler);
    return true;
}

bool d2aCommand_r700DatLog::Do()
{
    return Setze(m_Neu);
}

bool d2aCommand_r700DatLog::Undo()
{
    return Setze(m_Alt);
}
