// The warnings of a connection check of the whole drawing: channels in use
// that the drawing lacks, designations used twice within a kind, elements
// in manual operation and blocks switched off by their enable input.
#include "RGLReglerQ9ConnBez.h"
#include "RGLReglerQ9ConnKanal.h"
#include "Rgl700/controller/ZahlText.h"
#include "Rgl700/devices/DataVexaAusgang.h"
#include "Rgl700/devices/DataVexaEingang.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoFixwert.h"
#include "Rgl700/elements/ZocoModbus.h"
#include "Rgl700/elements/ZocoSystemwert.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/Funktionen.h"
#include "common/ZOTranslation.h"
#include "model/ZoListenAuswahl.h"
#include "model/ZocoSignal.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>

#include <functional>
#include <string_view>
#include <unordered_map>

namespace
{

// Appends "wort n - ", the word already translated.
void NrKopfAn(wxString& out, const wxString& wort, int nr)
{
    // Makes the front part shared by the plain numbered lines: "Eingang" and 3 give "Eingang 3 -
    // ". The text is appended to out rather than returned, so a group of many lines can grow in
    // one string.
    out << wort << wxS(' ');
    r700ZahlAnhaengen(out, nr);
    out << wxS(" - ");
}

// Appends "wort n - bez", the word already translated.
void NrZeileAn(wxString& out, const wxString& wort, int nr, const wxString& bez)
{
    NrKopfAn(out, wort, nr);
    out << bez;
}

// Takes the word untranslated and translates it here, while NrZeileAn and NrKopfAn expect it
// already translated. A word must pass through ZOTr once only, so callers hand over the marked
// literal, not a ZOTr result.
wxString NrZeile(const char* wort, int nr, const wxString& bez)
{
    wxString text;
    NrZeileAn(text, ZOTr(wort), nr, bez);
    return text;
}

// Appends "Ausgangspaar n/n+1 - ".
void PaarKopfAn(wxString& out, int nr)
{
    // The pair is named by its first output: nr 5 gives "Ausgangspaar 5/6 - ". The format is
    // looked up here on each call; CheckForDuplicateBez translates the same literal for its
    // comparison, so the two must stay alike.
    out << wxString::Format(ZOTr("Ausgangspaar %d/%d"), nr, nr + 1) << wxS(" - ");
}

// One whole pair line as a string of its own, for the checks that collect lines in an array; the
// duplicate search uses PaarKopfAn directly.
wxString PaarZeile(int nr, const wxString& bez)
{
    wxString text;
    PaarKopfAn(text, nr);
    return text << bez;
}

// Appends the head of a device record's line up to its designation, the
// words already translated.
void VexaRecordKopfAn(wxString& out, const wxString& geraetWort, int d, const wxString& geraetBez,
                      const wxString& wort, int k)
{
    // For device 2 with designation "Keller", word "Eingang" and k 3, the head reads "VEXA-Gerät 2
    // (Keller) - Eingang 3 - ". Both numbers are counted from 1, so callers add 1 to their list
    // positions.
    out << geraetWort << wxS(' ');
    r700ZahlAnhaengen(out, d);
    out << wxS(" (") << geraetBez << wxS(") - ");
    NrKopfAn(out, wort, k);
}

// Appends a device record's line, the words already translated.
void VexaRecordZeileAn(wxString& out, const wxString& geraetWort, int d, const wxString& geraetBez,
                       const wxString& wort, int k, const wxString& bez)
{
    VexaRecordKopfAn(out, geraetWort, d, geraetBez, wort, k);
    out << bez;
}

// Translates both words on every call, which suits the few lines of the manual operation check.
// The duplicate search translates them once beforehand and calls VexaRecordKopfAn itself.
wxString VexaRecordZeile(int d, const wxString& geraetBez, const char* wort, int k, const wxString& bez)
{
    wxString text;
    VexaRecordZeileAn(text, ZOTr("VEXA-Gerät"), d, geraetBez, ZOTr(wort), k, bez);
    return text;
}

// The lines under the heading kopf() makes; without lines no heading is
// made, since translating one costs more than a whole empty check.
template <class Kopf>
void MeldeMitKopf(Regler& regler, const wxArrayString& zeilen, wxArrayString& warnings, Kopf&& kopf)
{
    // kopf runs only behind this test, so the heading callbacks may count on at least one line
    // when they pick singular or plural.
    if (!zeilen.empty())
        regler.AppendReport(zeilen, warnings, kopf());
}

// ------------------------------------------------- channels not drawn

// One kind of channel: which numbers the drawing shows, and the lines of
// the channels in use that it does not show.
struct UnbenutzteArt {
    // Both forms are kept as bare pointers and untranslated; Melde picks and translates one once
    // the number of lines is known. The strings have to outlive the object, as the literals passed
    // in do.
    const char* einer;
    const char* mehrere;
    // A char for each number rather than a bit: set for every element.
    std::vector<char> gezeichnet;

    // One place more than there are channels, so a channel number is its own index and place 0
    // stays out of the report. With 16 channels the vector has 17 places; a negative count is
    // taken as 0 and leaves place 0 alone, so Melde finds nothing to report.
    explicit UnbenutzteArt(const char* e, const char* m, int anz)
        : einer(e), mehrere(m), gezeichnet(size_t(std::max(anz, 0)) + 1, 0)
    {
    }
    void Markiere(int nr)
    {
        // The number comes from a drawn element and may lie beyond the controller's channels. With
        // 16 channels, 17 or -1 is dropped here instead of writing outside the vector.
        if (nr >= 0 && size_t(nr) < gezeichnet.size())
            gezeichnet[size_t(nr)] = 1;
    }
    // Lines of the channels 1..count not drawn for which zeile gives one.
    template <class Zeile> void Melde(ReglerQ9& regler, wxArrayString& warnings, Zeile&& zeile)
    {
        wxArrayString zeilen;
        for (size_t i = 1; i < gezeichnet.size(); ++i)
            if (!gezeichnet[i]) {
                // A new text for each number, so nothing a callback wrote for one channel can show
                // up in the line of the next.
                wxString text;
                // The callback decides whether the undrawn channel is in use: it fills text and
                // returns true, or returns false for no line. Channels nobody uses are therefore
                // passed over without a word.
                if (zeile(int(i), text))
                    zeilen.Add(text);
            }
        // The count is read inside the lambda, when all lines are collected, so one line gets the
        // singular heading and two or more go by the plural form.
        MeldeMitKopf(regler, zeilen, warnings,
                     [&] { return ZOTrPlural(einer, mehrere, unsigned(zeilen.size())); });
    }
};

// A bus channel's line while it is in use.
template <class V, class InUse> auto BusZeile(V* kanaele, InUse&& inUse)
{
    // Pointer and predicate are captured by value because the lambda is returned and outlives this
    // call's parameters. The vector itself is not copied and must stay in place until Melde is
    // done.
    return [kanaele, inUse](int i, wxString& text) {
        const auto* k = r700kanal::Bei(kanaele, i);
        if (!k || !inUse(*k))
            return false;
        // Bus channels supply their own name, so unlike the lines of NrZeile neither a word nor
        // the number is added here.
        text = k->GetName() + " - " + k->GetBez();
        return true;
    };
}

// Gives the check for r700NWEinAus a name of its own: Verwendet is overloaded, and an overloaded
// name cannot be passed where a template has to deduce the predicate's type.
bool NWInUse(const r700NWEinAus& k)
{
    return RGLReglerQ9Conn::Verwendet(k);
}
// In the check for undrawn channels a bus output counts by its designation alone. One that sends a
// value but has no designation is not reported there, although SendetOderBezeichnet lets it into
// the duplicate search.
bool AusBezeichnet(const r700Bezeichnung& k)
{
    return RGLReglerQ9Conn::Bezeichnet(k);
}

// ----------------------------------------------------- duplicate names

// The duplicate search of one kind: elements 0..n-1 with their part,
// designation (as the search's reading holds them) and the partners they
// may have; each group one warning under
// the heading, E's line first, then its partners, every line in the form E
// chooses, appended by zeile(out, element, E). Only elements of one
// designation can meet, so each is compared with those of its own
// designation alone, in the order of the elements: every element knows the
// first and the next element of its designation. Each group's text is
// written in one piece, with no text of its own per line.
//
// The searches of one check run in order (Suchen): each reads into the
// reading of its place (Naechste), compares it with what the search of its
// place read in the check before and, where all is the same, gives that
// search's warnings again. Besides the heading, worte names every text its
// lines show but the designations, and the reading's numbers are every
// number its partners and lines follow but the element's place.
struct Suchen {
    // CheckForDuplicateBez makes one Suchen per check, so this runs before the first search of
    // that check can lend its warnings.
    Suchen() { RGLReglerQ9Conn::VergissLeihen(); }
    // Translated up front even when no duplicate turns up, unlike the headings of MeldeMitKopf: it
    // belongs to the words each search compares, so a change of language makes the remembered
    // warnings no longer match.
    const wxString heading = ZOTr("Bezeichnung mehrfach verwendet:");
    size_t stelle = 0;

    // The record of the next search and its reading, emptied for n
    // elements.
    std::pair<RGLReglerQ9Conn::BezSpur&, RGLReglerQ9Conn::BezLesung&> Naechste(size_t n)
    {
        // Each call takes the next place, so a search must call this exactly once. Records are
        // found again by place only; inserting or skipping a search moves all later ones to other
        // records.
        RGLReglerQ9Conn::BezSpur& spur = RGLReglerQ9Conn::BezSpurBei(stelle++);
        return {spur, spur.Lesung(n)};
    }
};

// partner(e, f) need not be symmetric: it says whether f belongs in the group that e opens. That
// is why the search looks at the whole chain of a designation for each e, and why the order of the
// elements decides which groups appear.
template <class Partner, class Zeile>
void Doppelte(RGLReglerQ9Conn::BezSpur& spur, const RGLReglerQ9Conn::BezLesung& lesung, Partner&& partner,
              Zeile&& zeile, const Suchen& suchen, RGLReglerQ9Conn::BezSpur::Worte worte,
              wxArrayString& warnings)
{
    // The lines and partners of this search follow the code of its place:
    // a record of another place's search, of other lines, never matches.
    static char art;
    const wxString& heading = suchen.heading;
    // Added before both Gleich and Merke, so the words compared and the words remembered are the
    // same list.
    worte.push_back(&heading);
    // The address of art differs for each instantiation of this template, but some searches share
    // one: analog and digital CAN inputs run through the same DoppelteNummern with the same types.
    // Those are told apart by worte, so the word a line shows must not be left out of that list.
    if (spur.Gleich(&art, worte, lesung)) {
        spur.Leihe(warnings);
        return;
    }
    const std::vector<char>& teil = lesung.teil;
    const RGLReglerQ9Conn::BezFeld& bez = lesung.bez;
    // The warnings list already holds findings of earlier searches. Those from ab on are this
    // search's own, and Merke is told where they begin.
    const size_t ab = warnings.size();
    const size_t n = teil.size();
    std::vector<size_t> erster, naechster;
    // Gives each element a number as key, equal for equal designations, so the linking below
    // hashes numbers instead of comparing texts again.
    const std::vector<size_t> gleiche = bez.Gleiche(teil);
    // With four elements of designations A, B, A, A that all take part, erster becomes 0, 1, 0, 0
    // and naechster 2, 4, 3, 4; the 4 is n and ends a chain. Elements that take no part keep n in
    // both.
    RGLReglerQ9Conn::VerketteGleiche(
        0, n, [&](size_t e) { return bool(teil[e]); }, [&](size_t e) { return gleiche[e]; },
        std::unordered_map<size_t, size_t>(n), erster, naechster);
    // i is the element shown, e the one that opened the group and decides the form of the line.
    // The indent and line break are set here, so the callbacks write the bare line only.
    const auto zeileAn = [&zeile](wxString& text, size_t i, size_t e) {
        text << wxS("    ");
        zeile(text, i, e);
        text << wxS('\n');
    };
    // Marks elements already listed as somebody's partner. They open no group of their own, which
    // keeps A, A, A from being reported three times, but they may still be listed in a later group
    // of another element.
    std::vector<bool> gemeldet(n, false);
    wxString text;
    for (size_t e = 0; e < n; ++e) {
        if (gemeldet[e] || !teil[e])
            continue;
        // Starts at the first element of the designation, not at the one after e, since an earlier
        // element may be a partner for e without e having been one for it. Take outputs 1 (pair),
        // 3 (plain) and 5 (pair) of one designation: 1 reports itself with 5 and passes over 3;
        // then 3 reports itself with 1 and 5.
        for (size_t f = erster[e]; f != n; f = naechster[f]) {
            if (f == e || !partner(e, f))
                continue;
            // Heading and e's own line wait for the first partner, so an element whose designation
            // nobody shares writes nothing.
            if (text.empty()) {
                text << heading << wxS('\n');
                const size_t kopf = text.length();
                zeileAn(text, e, e);
                // Room for the group's lines at once, each as long as the
                // first with room to spare, rather than a copy of the text
                // each time it outgrows its room.
                size_t zeilen = 0;
                // Counting can begin at f because everything before it in the chain was e itself
                // or no partner. A first line of 30 characters and three partners reserve 3 * 38 =
                // 114 characters more. It is an estimate only: a longer line still fits, at the
                // price of another allocation.
                for (size_t g = f; g != n; g = naechster[g])
                    zeilen += g != e && partner(e, g);
                text.reserve(text.length() + zeilen * (text.length() - kopf + 8));
            }
            zeileAn(text, f, e);
            gemeldet[f] = true;
        }
        if (text.empty())
            continue;
        ZoConnGraph::AddFinding(warnings, text);
    }
    // Reached only when the search really ran; the early return above keeps the record it borrowed
    // from. art, worte and lesung must be the ones given to Gleich, or the next check would
    // compare against something else.
    spur.Merke(&art, worte, lesung, warnings, ab);
}

// For kinds where the same designation is enough to make a duplicate. It need not rule out an
// element meeting itself, as Doppelte skips f == e before asking.
bool JederPartner(size_t, size_t)
{
    return true;
}

// Reads which of records von..von+n-1 take part and their designations
// into the reading, emptied for n.
template <class Liste, class Teil>
void Bezeichnungen(const Liste& records, size_t von, Teil&& teilt, RGLReglerQ9Conn::BezLesung& lesung)
{
    // The number of elements comes from the reading, so records must hold at least von + n
    // entries. Entries that take no part keep the 0 of the emptied reading, and their designation
    // is never read.
    for (size_t i = 0; i < lesung.teil.size(); ++i) {
        const auto& k = records[von + i];
        if (teilt(k)) {
            lesung.teil[i] = 1;
            lesung.bez.Setze(i, k);
        }
    }
}

// A numbered kind: records 1..anz of the vector, lines "wort n - bez".
template <class V, class Teil>
void DoppelteNummern(V* kanaele, int anz, const char* wort, Teil&& teilt, Suchen& suchen,
                     wxArrayString& warnings)
{
    // Leaves before Naechste, so a kind without channels takes no place and the following searches
    // move up by one. The comparison of art and words then keeps them from taking over a
    // neighbour's warnings.
    if (!kanaele || anz <= 0)
        return;
    // Record 0 is no channel, hence one less than the vector's size. The smaller bound wins: 16
    // channels by count but 9 records give n = 8, that is records 1 to 8.
    const size_t n = std::min(size_t(anz), kanaele->size() - 1);
    auto [spur, lesung] = suchen.Naechste(n);
    // Element i of the reading is record i + 1 and so channel number i + 1, which is why the line
    // below adds 1 while bez.An takes plain i.
    Bezeichnungen(*kanaele, 1, teilt, lesung);
    const RGLReglerQ9Conn::BezFeld& bez = lesung.bez;
    const wxString wortTr = ZOTr(wort);
    Doppelte(
        spur, lesung, JederPartner,
        [&](wxString& out, size_t i, size_t) {
            NrKopfAn(out, wortTr, int(i + 1));
            bez.An(out, i);
        },
        suchen, {&wortTr}, warnings);
}

// Bus outputs take part while they send something or carry a designation.
template <class K> bool SendetOderBezeichnet(const K& k)
{
    // Broader than RGLReglerQ9Conn::Bezeichnet: a used source variable is enough here, and so is
    // any group other than 0.
    return k.GetEinVar().IsBenutzt() || k.GetBezGrp() != 0 || k.GetBezNr() != 0 || k.GetBezIdx() != 0;
}

// Serves the controller's outputs and those of the VEXA devices alike. Every mode other than
// Automatik counts as manual operation.
bool IsAutomatik(const r700AusBetrieb& betr)
{
    return betr.GetWert() == r700Ausgang::Automatik;
}

// The input/output elements among objects with their kinds, in order.
struct EinAusElement {
    // Not owned; the element belongs to the drawing, so an entry is good only as long as the drawn
    // object lives.
    const ZocoEinAus* element;
    RGLReglerQ9Conn::ZocoArt art;
};
const std::vector<EinAusElement>& EinAusElemente(const d2aCanvasObjectList& objects)
{
    using RGLReglerQ9Conn::ZocoArt;
    return ZoListenAuswahl<EinAusElement>(objects,
                                          [](const d2aCanvasObject* o) -> std::optional<EinAusElement> {
                                              const ZocoArt art = RGLReglerQ9Conn::ArtVon(o);
                                              // The static_cast below rests on this list: a kind
                                              // that does not derive from ZocoEinAus has to be
                                              // turned away here. A kind let through needs a case
                                              // in the switch of CheckForUnusedIOs, or it ends in
                                              // the assert there.
                                              if (art == ZocoArt::Keine || art == ZocoArt::VexaGeraet ||
                                                  art == ZocoArt::Modul || art == ZocoArt::AndereZoco)
                                                  return std::nullopt;
                                              return EinAusElement{static_cast<const ZocoEinAus*>(o), art};
                                          });
}

} // namespace

// ----------------------------------------------------------- not drawn

void ReglerQ9::CheckForUnusedIOs(const d2aCanvasObjectList& objects, wxArrayString& warnings)
{
    // Works in three steps: a record for each kind, sized by the controller's channel count; then
    // one pass over the drawing that marks what is shown; then the report. All marking must be
    // finished before the first Melde, since whatever is unmarked at that point counts as missing.
    UnbenutzteArt eingaenge(PTRP_("Eingang ist verwendet, aber nicht in Zeichnung vorhanden:",
                                  "Eingänge sind verwendet, aber nicht in Zeichnung vorhanden:"),
                            GetAnzEingaenge());
    UnbenutzteArt ausgaenge(PTRP_("Ausgang ist verwendet, aber nicht in Zeichnung vorhanden:",
                                  "Ausgänge sind verwendet, aber nicht in Zeichnung vorhanden:"),
                            GetAnzAusgaenge());
    UnbenutzteArt fixwerte(PTRP_("Fixwert ist verwendet, aber nicht in Zeichnung vorhanden:",
                                 "Fixwerte sind verwendet, aber nicht in Zeichnung vorhanden:"),
                           GetAnzFixwerte());
    UnbenutzteArt sxEin(PTRP_("SX-Eingang ist verwendet, aber nicht in Zeichnung vorhanden:",
                              "SX-Eingänge sind verwendet, aber nicht in Zeichnung vorhanden:"),
                        GetAnzSXEin());
    UnbenutzteArt sxAus(PTRP_("SX-Ausgang ist verwendet, aber nicht in Zeichnung vorhanden:",
                              "SX-Ausgänge sind verwendet, aber nicht in Zeichnung vorhanden:"),
                        GetAnzSXAus());
    UnbenutzteArt canEinAna(PTRP_("Analoger CAN-Eingang ist verwendet, aber nicht in Zeichnung vorhanden:",
                                  "Analoge CAN-Eingänge sind verwendet, aber nicht in Zeichnung vorhanden:"),
                            GetAnzCANEinAnalog());
    UnbenutzteArt canEinDig(PTRP_("Digitaler CAN-Eingang ist verwendet, aber nicht in Zeichnung vorhanden:",
                                  "Digitale CAN-Eingänge sind verwendet, aber nicht in Zeichnung vorhanden:"),
                            GetAnzCANEinDigital());
    UnbenutzteArt canAusAna(PTRP_("Analoger CAN-Ausgang ist verwendet, aber nicht in Zeichnung vorhanden:",
                                  "Analoge CAN-Ausgänge sind verwendet, aber nicht in Zeichnung vorhanden:"),
                            GetAnzCANAusAnalog());
    UnbenutzteArt canAusDig(PTRP_("Digitaler CAN-Ausgang ist verwendet, aber nicht in Zeichnung vorhanden:",
                                  "Digitale CAN-Ausgänge sind verwendet, aber nicht in Zeichnung vorhanden:"),
                            GetAnzCANAusDigital());
    UnbenutzteArt mbusEin(PTRP_("M-Bus Eingang ist verwendet, aber nicht in Zeichnung vorhanden:",
                                "M-Bus Eingänge sind verwendet, aber nicht in Zeichnung vorhanden:"),
                          GetAnzMBusEin());
    UnbenutzteArt modbusEin(PTRP_("Modbus Eingang ist verwendet, aber nicht in Zeichnung vorhanden:",
                                  "Modbus Eingänge sind verwendet, aber nicht in Zeichnung vorhanden:"),
                            GetAnzModbusEin());
    UnbenutzteArt modbusAus(PTRP_("Modbus Ausgang ist verwendet, aber nicht in Zeichnung vorhanden:",
                                  "Modbus Ausgänge sind verwendet, aber nicht in Zeichnung vorhanden:"),
                            GetAnzModbusAus());
    UnbenutzteArt knxEin(PTRP_("KNX Eingang ist verwendet, aber nicht in Zeichnung vorhanden:",
                               "KNX Eingänge sind verwendet, aber nicht in Zeichnung vorhanden:"),
                         GetAnzKnxEin());
    UnbenutzteArt knxAus(PTRP_("KNX Ausgang ist verwendet, aber nicht in Zeichnung vorhanden:",
                               "KNX Ausgänge sind verwendet, aber nicht in Zeichnung vorhanden:"),
                         GetAnzKnxAus());

    using RGLReglerQ9Conn::ZocoArt;
    for (const auto& [e, art] : EinAusElemente(objects)) {
        // An element with GetRelease() set marks nothing, so its channel still counts as not
        // drawn.
        if (e->GetRelease())
            continue;
        const int n = e->GetNum();
        switch (art) {
        case ZocoArt::Eingang:
            eingaenge.Markiere(n);
            break;
        case ZocoArt::Ausgang:
        case ZocoArt::AusPaar:
            // A drawn pair marks its first number only. The second output needs no mark as long as
            // its own type is 0, since the report below asks for the type without counting pair
            // parts.
            ausgaenge.Markiere(n);
            break;
        case ZocoArt::Fixwert:
            fixwerte.Markiere(n);
            break;
        case ZocoArt::SXEin:
            sxEin.Markiere(n);
            break;
        case ZocoArt::SXAus:
            sxAus.Markiere(n);
            break;
        case ZocoArt::CANEin:
        case ZocoArt::CANAus: {
            // art has already settled the class, which is what permits the static_cast. The signal
            // kind is needed besides the number because analog and digital channels are counted
            // separately: analog input 3 and digital input 3 are two channels. Any other kind
            // marks neither.
            const int32_t typ = art == ZocoArt::CANEin
                                    ? static_cast<const r700ZocoCANEingang*>(e)->GetNWTyp().GetWert()
                                    : static_cast<const r700ZocoCANAusgang*>(e)->GetNWTyp().GetWert();
            UnbenutzteArt& analog = art == ZocoArt::CANEin ? canEinAna : canAusAna;
            UnbenutzteArt& digital = art == ZocoArt::CANEin ? canEinDig : canAusDig;
            if (typ == r700NWEinAus::Analog)
                analog.Markiere(n);
            else if (typ == r700NWEinAus::Digital)
                digital.Markiere(n);
            break;
        }
        case ZocoArt::MBusEin:
            mbusEin.Markiere(n);
            break;
        case ZocoArt::ModbusEin:
            modbusEin.Markiere(n);
            break;
        case ZocoArt::ModbusAus:
            modbusAus.Markiere(n);
            break;
        case ZocoArt::KnxEin:
            knxEin.Markiere(n);
            break;
        case ZocoArt::KnxAus:
            knxAus.Markiere(n);
            break;
        // These elements stand for no channel counted here. They are named so that they do not run
        // into the assert below.
        case ZocoArt::Systemwert:
        case ZocoArt::Signal:
            break;
        default:
            wxFAIL_MSG("Assert failure");
            break;
        }
    }

    // The order of the Melde calls from here on is the order of the warnings: the controller's own
    // channels first, then bus by bus.
    eingaenge.Melde(*this, warnings, [this](int i, wxString& text) {
        const r700Eingang* k = r700kanal::Bei(GetEingaenge(), i);
        // Being in use by type is not enough for an input: it must be active as well. The
        // duplicate search does not ask for that, so an inactive input can still appear there.
        if (!k || !RGLReglerQ9Conn::Verwendet(*k) || !k->IsAktiv())
            return false;
        text = NrZeile(PTRNC_("16", "Eingang"), i, k->GetBez());
        return true;
    });
    ausgaenge.Melde(*this, warnings, [this](int i, wxString& text) {
        const r700Ausgang* k = r700kanal::Bei(GetAusgaenge(), i);
        // false leaves out the second output of a pair. With a pair on 5/6 that is missing in the
        // drawing, output 5 gives the one line for both and output 6, if its own type is 0, gives
        // none.
        if (!k || !RGLReglerQ9Conn::Verwendet(*k, false))
            return false;
        text = k->GetTyp().GetWert() == r700Ausgang::Ausgangspaar
                   ? PaarZeile(i, k->GetBez())
                   : NrZeile(PTRNCC_("16", "22", "Ausgang"), i, k->GetBez());
        return true;
    });
    fixwerte.Melde(*this, warnings, [this](int i, wxString& text) {
        const r700Fixwert* k = r700kanal::Bei(GetFixwerte(), i);
        if (!k || !RGLReglerQ9Conn::Verwendet(*k))
            return false;
        text = ZOTr("Fixwert") + wxString::Format(" %d - ", i) + k->GetBez();
        return true;
    });
    r700SX* sx = GetSXBus();
    r700CANBus* can = GetCANBus();
    // Wrapped in a lambda for the same reason as NWInUse: the overloaded name alone would leave
    // the template parameter undeduced.
    const auto canEin = [](const r700CANEingang& k) { return RGLReglerQ9Conn::Verwendet(k); };
    sxEin.Melde(*this, warnings, BusZeile(r700kanal::Feld(sx, &r700SX::m_Eingaenge), NWInUse));
    sxAus.Melde(*this, warnings, BusZeile(r700kanal::Feld(sx, &r700SX::m_Ausgaenge), AusBezeichnet));
    canEinAna.Melde(*this, warnings, BusZeile(RGLReglerQ9Conn::CANEin(can, true), canEin));
    canEinDig.Melde(*this, warnings, BusZeile(RGLReglerQ9Conn::CANEin(can, false), canEin));
    canAusAna.Melde(*this, warnings, BusZeile(RGLReglerQ9Conn::CANAus(can, true), AusBezeichnet));
    canAusDig.Melde(*this, warnings, BusZeile(RGLReglerQ9Conn::CANAus(can, false), AusBezeichnet));
    mbusEin.Melde(*this, warnings, BusZeile(r700kanal::Feld(GetMBus(), &r700MBus::m_MBEs), NWInUse));
    modbusEin.Melde(*this, warnings,
                    BusZeile(r700kanal::Feld(GetModbus(), &r700Modbus::m_Eingaenge), NWInUse));
    modbusAus.Melde(*this, warnings,
                    BusZeile(r700kanal::Feld(GetModbus(), &r700Modbus::m_Ausgaenge), AusBezeichnet));
    knxEin.Melde(*this, warnings, BusZeile(r700kanal::Feld(GetKnx(), &r700KnxBus::m_Eingaenge), NWInUse));
    knxAus.Melde(*this, warnings,
                 BusZeile(r700kanal::Feld(GetKnx(), &r700KnxBus::m_Ausgaenge), AusBezeichnet));
}

// ------------------------------------------------------ duplicate names

void ReglerQ9::CheckForDuplicateBez(const d2aCanvasObjectList&, wxArrayString& warnings)
{
    // The search works on the controller's data, not on the drawn elements, so channels missing in
    // the drawing are compared too. One Suchen serves all searches below, and their order decides
    // which remembered reading each one meets.
    Suchen suchen;
    DoppelteNummern(
        GetEingaenge(), GetAnzEingaenge(), PTRNC_("16", "Eingang"),
        [](const r700Eingang& k) { return RGLReglerQ9Conn::Verwendet(k); }, suchen, warnings);

    // Outputs: a pair meets only pairs and shows pair lines; any other
    // output meets every output in use and shows plain lines.
    if (const std::vector<r700Ausgang>* aus = GetAusgaenge(); aus && GetAnzAusgaenge() > 0) {
        const size_t n = std::min(size_t(GetAnzAusgaenge()), aus->size() - 1);
        auto [spur, lesung] = suchen.Naechste(n);
        Bezeichnungen(
            *aus, 1, [](const r700Ausgang& k) { return k.GetTyp().GetWert() != 0; }, lesung);
        // Which outputs are pairs: 1 for a pair.
        std::vector<int>& paar = lesung.zahlen;
        // paar is the reading's own list, not a copy. If an output turns into a pair while its
        // designation stays the same, the numbers differ from the remembered ones and the search
        // runs again instead of repeating lines of the wrong form.
        for (size_t i = 0; i < n; ++i)
            paar.push_back((*aus)[i + 1].GetTyp().GetWert() == r700Ausgang::Ausgangspaar);
        const RGLReglerQ9Conn::BezFeld& bez = lesung.bez;
        const wxString ausgang = ZOTr(PTRNCC_("16", "22", "Ausgang"));
        // Not used for writing, as PaarKopfAn looks the format up itself. It is here to be among
        // the compared words, so that pair lines in another language are not taken for the same.
        const wxString paarKopf = ZOTr("Ausgangspaar %d/%d");
        // e opens the group and sets the rule: a plain output accepts any f, a pair only another
        // pair. The form of all lines follows e as well, so a pair listed under a plain output
        // appears as "Ausgang 5 - ", not as "Ausgangspaar 5/6 - ".
        Doppelte(
            spur, lesung, [&](size_t e, size_t f) { return !paar[e] || paar[f]; },
            [&](wxString& out, size_t i, size_t e) {
                if (paar[e])
                    PaarKopfAn(out, int(i + 1));
                else
                    NrKopfAn(out, ausgang, int(i + 1));
                bez.An(out, i);
            },
            suchen, {&ausgang, &paarKopf}, warnings);
    }

    DoppelteNummern(
        GetFixwerte(), GetAnzFixwerte(), "Fixwert",
        [](const r700Fixwert& k) { return RGLReglerQ9Conn::Verwendet(k); }, suchen, warnings);
    r700SX* sx = GetSXBus();
    r700CANBus* can = GetCANBus();
    const auto nw = [](const r700NWEinAus& k) { return RGLReglerQ9Conn::Verwendet(k); };
    const auto canEin = [](const r700CANEingang& k) { return RGLReglerQ9Conn::Verwendet(k); };
    DoppelteNummern(r700kanal::Feld(sx, &r700SX::m_Eingaenge), GetAnzSXEin(), "SX-Eingang", nw, suchen,
                    warnings);
    // Bus outputs use the wider test here, inputs the signal kind or node. Keep the predicate in
    // step with the kind of vector when adding a bus.
    DoppelteNummern(r700kanal::Feld(sx, &r700SX::m_Ausgaenge), GetAnzSXAus(), "SX-Ausgang",
                    SendetOderBezeichnet<r700SXAusgang>, suchen, warnings);
    DoppelteNummern(RGLReglerQ9Conn::CANEin(can, true), GetAnzCANEinAnalog(), "CAN-Eingang Analog", canEin,
                    suchen, warnings);
    DoppelteNummern(RGLReglerQ9Conn::CANEin(can, false), GetAnzCANEinDigital(), "CAN-Eingang Digital", canEin,
                    suchen, warnings);
    DoppelteNummern(RGLReglerQ9Conn::CANAus(can, true), GetAnzCANAusAnalog(), "CAN-Ausgang Analog",
                    SendetOderBezeichnet<r700CANAusgang>, suchen, warnings);
    DoppelteNummern(RGLReglerQ9Conn::CANAus(can, false), GetAnzCANAusDigital(), "CAN-Ausgang Digital",
                    SendetOderBezeichnet<r700CANAusgang>, suchen, warnings);
    DoppelteNummern(r700kanal::Feld(GetMBus(), &r700MBus::m_MBEs), GetAnzMBusEin(), "M-Bus Eingang", nw,
                    suchen, warnings);
    DoppelteNummern(r700kanal::Feld(GetModbus(), &r700Modbus::m_Eingaenge), GetAnzModbusEin(),
                    "Modbus-Eingang", nw, suchen, warnings);
    DoppelteNummern(r700kanal::Feld(GetModbus(), &r700Modbus::m_Ausgaenge), GetAnzModbusAus(),
                    "Modbus-Ausgang", SendetOderBezeichnet<r700ModbusAusgang>, suchen, warnings);
    DoppelteNummern(r700kanal::Feld(GetKnx(), &r700KnxBus::m_Eingaenge), GetAnzKnxEin(), "KNX-Eingang", nw,
                    suchen, warnings);
    DoppelteNummern(r700kanal::Feld(GetKnx(), &r700KnxBus::m_Ausgaenge), GetAnzKnxAus(), "KNX-Ausgang",
                    SendetOderBezeichnet<r700KnxAusgang>, suchen, warnings);

    // Blocks and devices: all take part, compared by number.
    const auto module = [&](const auto& liste, const char* wort) {
        // The lists of blocks and devices start at 0 and have no spare first entry, so element i
        // is liste[i] and is shown as number i + 1.
        auto [spur, lesung] = suchen.Naechste(liste.size());
        RGLReglerQ9Conn::BezFeld& bez = lesung.bez;
        std::vector<int>& nummern = lesung.zahlen;
        lesung.teil.assign(liste.size(), 1);
        for (size_t i = 0; i < liste.size(); ++i) {
            bez.Setze(i, *liste[i]);
            // The numbers go into the reading because the partner test follows them: a renumbered
            // block must make the remembered result invalid even if no designation changed.
            nummern.push_back(liste[i]->GetNr());
        }
        const wxString wortTr = ZOTr(wort);
        // Entries with equal GetNr() do not meet each other, only those with another number. For
        // numbers 4, 4, 7 under one designation, the first entry reports itself with the third,
        // and then the second does so too. The lines show the position in the list, not GetNr().
        Doppelte(
            spur, lesung, [&](size_t e, size_t f) { return nummern[e] != nummern[f]; },
            [&](wxString& out, size_t i, size_t) {
                NrKopfAn(out, wortTr, int(i + 1));
                bez.An(out, i);
            },
            suchen, {&wortTr}, warnings);
    };
    if (const r700Funktionen* funks = GetFunktionen())
        module(funks->GetListe(), "Funktion");
    // Everything after this point concerns devices, so the method may end here without them. A
    // search for something else belongs above this line.
    const r700VexaGeraete* geraete = GetVexaGeraete();
    if (!geraete)
        return;
    module(geraete->GetListe(), "VEXA-Gerät");

    // The records of each device among themselves: inputs, then outputs;
    // each device's designation composed once for both.
    const wxString geraetWort = ZOTr("VEXA-Gerät");
    // Composed completely before the searches start: their word lists hold addresses of these
    // strings, which would become invalid if the vector still grew.
    std::vector<wxString> geraetBez;
    geraetBez.reserve(geraete->GetListe().size());
    for (const auto& g : geraete->GetListe())
        geraetBez.push_back(g->GetBez());
    // liste picks the inputs or the outputs of a device. Each device gets a search of its own, so
    // equal designations in two devices, or in an input and an output of the same device, are no
    // duplicates.
    const auto records = [&](auto liste, const char* wort) {
        const wxString wortTr = ZOTr(wort);
        for (size_t d = 0; d < geraete->GetListe().size(); ++d) {
            // A device without such records takes no place in the order of searches.
            const auto* recs = liste(*geraete->GetListe()[d]);
            if (!recs)
                continue;
            auto [spur, lesung] = suchen.Naechste(recs->size());
            Bezeichnungen(
                *recs, 0, [](const auto& k) { return k.GetTyp().GetWert() != 0; }, lesung);
            // The line shows the device's number, which none of the designations or words
            // contains. Without it, two devices with equal names and records could be given each
            // other's lines after a change in the list.
            lesung.zahlen.push_back(int(d));
            const RGLReglerQ9Conn::BezFeld& bez = lesung.bez;
            Doppelte(
                spur, lesung, JederPartner,
                [&](wxString& out, size_t k, size_t) {
                    VexaRecordKopfAn(out, geraetWort, int(d + 1), geraetBez[d], wortTr, int(k + 1));
                    bez.An(out, k);
                },
                suchen, {&geraetWort, &geraetBez[d], &wortTr}, warnings);
        }
    };
    records([](const r700VexaGeraet& g) { return g.GetEingaenge(); }, PTRNC_("16", "Eingang"));
    records([](const r700VexaGeraet& g) { return g.GetAusgaenge(); }, PTRNCC_("16", "22", "Ausgang"));
}

// ------------------------------------------------------- manual operation

void ReglerQ9::CheckForManualMode(wxArrayString& warnings)
{
    // Shared by the controller's outputs and those of the devices. It takes the lines as a
    // parameter since it captures nothing, and is called only when there are some.
    const auto kopf = [](const wxArrayString& zeilen) {
        return ZOTrPlural("Ausgang im Handbetrieb:", "Ausgänge im Handbetrieb:", unsigned(zeilen.size()));
    };
    wxArrayString zeilen;
    for (int n = 1; n <= GetAnzAusgaenge(); ++n) {
        const r700Ausgang* a = r700kanal::Bei(GetAusgaenge(), n);
        // Unused outputs are passed over whatever their mode says. This also leaves out the second
        // output of a pair when its own type is 0, so a pair gives one line.
        if (!a || a->GetTyp().GetWert() == 0 || IsAutomatik(a->GetBetr()))
            continue;
        zeilen.Add(a->GetTyp().GetWert() == r700Ausgang::Ausgangspaar
                       ? PaarZeile(n, a->GetBez())
                       : NrZeile(PTRNCC_("16", "22", "Ausgang"), n, a->GetBez()));
    }
    MeldeMitKopf(*this, zeilen, warnings, [&] { return kopf(zeilen); });
    // The same array collects the lines of every group in turn. It has to be emptied after each
    // report, or the outputs would appear again under the next heading.
    zeilen.clear();

    const r700VexaGeraete* geraete = GetVexaGeraete();
    if (geraete) {
        for (size_t d = 0; d < geraete->GetListe().size(); ++d) {
            const r700VexaGeraet& g = *geraete->GetListe()[d];
            const std::vector<r700VexaAusgang>* aus = g.GetAusgaenge();
            // The null test stands in the loop condition, so a device without outputs simply
            // contributes no line.
            for (size_t k = 0; aus && k < aus->size(); ++k) {
                const r700VexaAusgang& a = (*aus)[k];
                if (a.GetTyp().GetWert() != 0 && !IsAutomatik(a.GetBetr()))
                    zeilen.Add(VexaRecordZeile(int(d + 1), g.GetBez(), PTRNCC_("16", "22", "Ausgang"),
                                               int(k + 1), a.GetBez()));
            }
        }
        // Reported only after the walk over all devices, so their outputs share one heading, apart
        // from the controller's own outputs above.
        MeldeMitKopf(*this, zeilen, warnings, [&] { return kopf(zeilen); });
        zeilen.clear();
        for (size_t d = 0; d < geraete->GetListe().size(); ++d)
            if (geraete->GetListe()[d]->IsInBetrieb())
                zeilen.Add(NrZeile("VEXA-Gerät", int(d + 1), geraete->GetListe()[d]->GetBez()));
        MeldeMitKopf(*this, zeilen, warnings, [&] {
            return ZOTrPlural(
                "VEXA-Gerät im Handbetrieb:", "VEXA-Geräte im Handbetrieb:", unsigned(zeilen.size()));
        });
        zeilen.clear();
    }

    if (const r700Funktionen* funks = GetFunktionen()) {
        for (size_t p = 0; p < funks->GetListe().size(); ++p)
            if (funks->GetListe()[p]->IsHandbetrieb())
                zeilen.Add(NrZeile("Funktion", int(p + 1), funks->GetListe()[p]->GetBez()));
        MeldeMitKopf(*this, zeilen, warnings, [&] {
            // The noun is put into one common format instead of using two whole sentences. The
            // count is at least 1 here, so <= 1 means exactly one block.
            return wxString::Format(ZOTr("%s im Handbetrieb:"),
                                    zeilen.size() <= 1 ? ZOTr("Funktion") : ZOTr("Funktionen"));
        });
    }
}

// Looks at the enable input's settings alone, without evaluating any signal, and needs no drawing
// for it.
void ReglerQ9::CheckForDeactivatedFunctions(wxArrayString& warnings)
{
    const r700Funktionen* funks = GetFunktionen();
    if (!funks)
        return;
    wxArrayString zeilen;
    for (size_t p = 0; p < funks->GetListe().size(); ++p) {
        const r700Funktion& f = *funks->GetListe()[p];
        const r700EinVar& fg = f.GetFreigabe();
        // All four conditions must hold. An enable input with a source of its own is not reported,
        // even if that source happens to deliver 0, because only a fixed setting keeps the block
        // off for good.
        if (fg.GetQTyp() == r700EinVar::QKeine && fg.GetBenTyp().GetWert() == 2 && !fg.IsMehrfach() &&
            fg.GetWert().GetWert() == 0)
            zeilen.Add(NrZeile("Funktion", int(p + 1), f.GetBez()));
    }
    // The plural form is chosen first and its three %s are filled afterwards, so both forms must
    // keep the same placeholders in the same order. Untranslated, one block gives "Funktion ist
    // deaktiviert (Freigabe Funktion = Benutzer/Aus):".
    MeldeMitKopf(*this, zeilen, warnings, [&] {
        return wxString::Format(
            ZOTrPlural("Funktion ist deaktiviert (%s = %s/%s):", "Funktionen sind deaktiviert (%s = %s/%s):",
                       unsigned(zeilen.size())),
            ZOTr("Freigabe Funktion"), ZOTr("Benutzer"), ZOTr("Aus"));
    });
}
