// The bus checks of the connection check: channels of one bus that read
// the same value or send to the same target, output channels drawn more
// than once, and peripheral devices on a link the controller lacks.
#include "RGLReglerQ9ConnKanal.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoModbus.h"
#include "common/ZOTranslation.h"
#include "model/ZoListenAuswahl.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>

#include <limits>
#include <set>
#include <tuple>
#include <type_traits>
#include <utility>

namespace
{

// The focus's channel number when it is an element of class T (and passes
// the test), else -1, which skips the check; without focus 0, which
// examines every channel. A focus without number names no channel.
template <class T, class F> int FokusNr(const d2aCanvasObject* focus, F&& passt)
{
    if (!focus)
        return 0;
    const auto* element = ZoKindCast<T>(focus);
    if (!element || !passt(*element))
        return -1;
    // A focus element numbered 0 must not return 0, since 0 asks for a full check. The largest int
    // matches no index, so KanalGruppen skips every channel, Bereiche reports nothing and Doppelt
    // still updates its channels but adds no entry.
    return element->GetNum() > 0 ? element->GetNum() : std::numeric_limits<int>::max();
}
template <class T> int FokusNr(const d2aCanvasObject* focus)
{
    // For classes whose elements all lie in one vector, so that no test for the signal kind is
    // needed.
    return FokusNr<T>(focus, [](const T&) { return true; });
}

template <class K> wxString KanalZeile(const K& kanal)
{
    // The line ends with its own line break and the headings do too, so KanalGruppen and Bereiche
    // can simply string them together.
    wxString zeile = wxS("    ");
    zeile << kanal.GetName() << wxS(" - ") << kanal.GetBez() << wxS('\n');
    return zeile;
}

// The groups of channels of one vector: each group once, from its lowest
// member, or from the focus channel (fokus above 0) with every other member.
// The members of i's group are those kandidat takes among the channels from
// erst(i) on, each followed by weiter(j), up to the vector's end.
template <class K, class InUse, class Kandidat, class Erst, class Weiter, class Kopf>
void KanalGruppen(const std::vector<K>& kanaele, int fokus, InUse&& inUse, Kandidat&& kandidat, Erst&& erst,
                  Weiter&& weiter, Kopf&& kopf, wxArrayString& fehler)
{
    // Minus 1 is FokusNr's answer for a focus that is no element of the class checked.
    if (fokus < 0)
        return;
    // A char for each channel rather than a bit.
    std::vector<char> gemeldet(kanaele.size(), 0);
    // Channel numbers start at 1 and serve as indexes, so slot 0 is passed over here and in the
    // other loops of the bus checks.
    for (size_t i = 1; i < kanaele.size(); ++i) {
        // Only the members found are marked, not the channel that opens the group. The comparison
        // therefore has to be symmetric and transitive: otherwise a later channel could list the
        // opener again, or a match of an already marked channel would go missing.
        if (gemeldet[i] || (fokus > 0 && int(i) != fokus) || !inUse(kanaele[i]))
            continue;
        wxString text;
        // The search may begin below i, because a focus channel is to show its lower partners too.
        // With channels 2, 5 and 7 alike, the run without focus lists 2, 5, 7; with focus 5 it
        // lists 5, 2, 7.
        for (size_t j = erst(i); j < kanaele.size(); j = weiter(j)) {
            if (gemeldet[j] || j == i || !kandidat(i, j))
                continue;
            gemeldet[j] = 1;
            // Heading and opening channel are written with the first partner found. A channel
            // without partner leaves the text empty and causes no finding.
            if (text.empty())
                text << kopf(kanaele[i]) << KanalZeile(kanaele[i]);
            text << KanalZeile(kanaele[j]);
        }
        if (!text.empty())
            ZoConnGraph::AddFinding(fehler, text);
    }
}

// Channels in use that gleich finds alike, compared every one with every
// other.
template <class K, class InUse, class Gleich, class Kopf>
void GleicheGruppen(const std::vector<K>& kanaele, int fokus, InUse&& inUse, Gleich&& gleich, Kopf&& kopf,
                    wxArrayString& fehler)
{
    // Every pair is compared, so the effort grows with the square of the channel count.
    // KanalGruppen tests only the opening channel for use, which is why the candidate test asks
    // inUse for j as well.
    KanalGruppen(
        kanaele, fokus, inUse,
        [&](size_t i, size_t j) { return inUse(kanaele[j]) && gleich(kanaele[i], kanaele[j]); },
        [](size_t) { return size_t(1); }, [](size_t j) { return j + 1; }, kopf, fehler);
}

// Channels in use that are alike when their keys are equal, each compared
// with those of its own key alone.
template <class K, class InUse, class Schluessel, class Kopf>
void GleicheSchluessel(const std::vector<K>& kanaele, int fokus, InUse&& inUse, Schluessel&& schluessel,
                       Kopf&& kopf, wxArrayString& fehler)
{
    // Leaving here spares the building of the chains, which KanalGruppen would not read for a
    // negative focus.
    if (fokus < 0)
        return;
    // KanalGruppen starts at erster[i] and follows naechster[j] until an index reaches the
    // vector's size; that is how a chain has to end.
    std::vector<size_t> erster, naechster;
    RGLReglerQ9Conn::VerketteGleicheSortiert(
        1, kanaele.size(), [&](size_t i) { return inUse(kanaele[i]); },
        [&](size_t i) { return schluessel(kanaele[i]); }, erster, naechster);
    // The candidate test accepts everything, since the chains were already built from use and key.
    // KanalGruppen asks erst(i) only after inUse(i), so erster is read just for channels that take
    // part in a chain.
    KanalGruppen(
        kanaele, fokus, inUse, [](size_t, size_t) { return true; }, [&](size_t i) { return erster[i]; },
        [&](size_t j) { return naechster[j]; }, kopf, fehler);
}

// Output channels drawn more than once: elements of class T whose number
// names a real channel of the vector (a number past it names none). The
// channel loses its source and is marked used more than once, whatever the
// focus; an entry is added without focus or for the focus's number.
template <class T, class K, class F, class Echt>
void Doppelt(const d2aCanvasObjectList& objekte, std::vector<K>& kanaele, int fokus, F&& passt, Echt&& echt,
             const char* meldung, wxArrayString& fehler)
{
    // A focus outside the class leaves sources and marks untouched as well. Any other focus lets
    // all channels be processed and limits the entries alone.
    if (fokus < 0)
        return;
    // How often each channel is drawn, and its first element.
    std::vector<int> anzahl(kanaele.size(), 0);
    std::vector<const T*> erstes(kanaele.size(), nullptr);
    // One pass over the drawn elements counts them by channel number, so the effort does not
    // depend on how many channels the vector has.
    for (const T* element : ZoObjekteDerKlasse<T>(objekte)) {
        if (element->GetRelease() || !passt(*element))
            continue;
        const int n = element->GetNum();
        // The order of the tests matters: the number is checked for 1 or more before the cast, as
        // a negative one would turn into a huge index, and the increment stands last so that only
        // real channels count. For channel 3 drawn twice, the first element finds 0 and is
        // remembered, the second finds 1 and leaves 2.
        if (n >= 1 && size_t(n) < kanaele.size() && echt(kanaele[size_t(n)]) && anzahl[size_t(n)]++ == 0)
            erstes[size_t(n)] = element;
    }
    for (size_t n = 1; n < kanaele.size(); ++n) {
        if (anzahl[n] < 2)
            continue;
        // The channel cannot tell which of its elements should supply the source, so it gets none
        // and carries the mark instead.
        r700EinVar& ev = kanaele[n].GetEinVar();
        ev.SetQuelle(r700EinVar::QKeine, 0, 0, 0);
        ev.SetMehrfach(true);
        // The message comes in untranslated and is looked up here. Channel 3 drawn twice gives the
        // message, then four blanks and "2x ", then the long designation of the first element met.
        if (fokus == 0 || int(n) == fokus)
            fehler.Add(ZOTr(meldung) + wxString::Format("    %dx ", anzahl[n]) + erstes[n]->GetZocoLongBez() +
                       "\n");
    }
}

// The filter for buses whose output elements all belong to one vector.
template <class T> bool Jedes(const T&)
{
    return true;
}

// Analog and digital CAN channels are numbered separately in two vectors. Without this filter an
// analog and a digital output, both numbered 3, would count as one channel drawn twice.
bool IsAnalogCAN(const r700ZocoCANSignal& e)
{
    return e.GetNWTyp().GetWert() == r700NWEinAus::Analog;
}
bool IsDigitalCAN(const r700ZocoCANSignal& e)
{
    return e.GetNWTyp().GetWert() == r700NWEinAus::Digital;
}

// ---------------------------------------------------------------- Modbus

// Registers a channel occupies: analog values by data type.
int32_t Registerbreite(const r700NWEinAus& kanal, int32_t datentyp)
{
    // Other than analog channels take one address whatever their data type says.
    if (kanal.GetNWTyp() != r700NWEinAus::Analog)
        return 1;
    if (datentyp >= 4 && datentyp <= 6)
        return 2;
    // Type 7 at address 100 occupies 100 to 103, types 4 to 6 occupy 100 and 101, any other type
    // just 100.
    return datentyp == 7 ? 4 : 1;
}

// The range groups of Modbus channels: j joins i when it is in use, of
// i's signal kind, of i's device (and function, for inputs) as master, and
// its range holds i's address. Every channel in use opens a group unless a
// channel of its key and signal kind did; a group is reported without focus
// or when the focus is among its members.
template <class K, class InUse, class Schluessel, class Partner, class Kopf>
void Bereiche(const std::vector<K>& kanaele, int fokus, InUse&& inUse, Schluessel&& schluessel,
              Partner&& partner, Kopf&& kopf, wxArrayString& fehler)
{
    if (fokus < 0)
        return;
    // Kept apart by signal kind, because an analog and another channel can have the same key
    // without forming a group; a shared set would let one suppress the other's report.
    std::set<uint32_t> analogGemeldet, andereGemeldet;
    for (size_t i = 1; i < kanaele.size(); ++i) {
        const K& ki = kanaele[i];
        if (!inUse(ki))
            continue;
        const uint32_t key = schluessel(ki);
        std::set<uint32_t>& gemeldet =
            ki.GetNWTyp() == r700NWEinAus::Analog ? analogGemeldet : andereGemeldet;
        // A channel whose key already headed a group is listed in that group, as its range begins
        // at the same address, so it opens none of its own.
        if (gemeldet.count(key))
            continue;
        wxString text;
        bool fokusTreffer = false;
        const int32_t adr = ki.m_Adr.GetWert();
        // All channels are looked at, not just those after i, because the test is one-sided. A
        // channel at 100 with four registers holds address 102, but one at 102 with a single
        // register does not hold 100; the pair is found only when the channel at 102 is i.
        for (size_t j = 1; j < kanaele.size(); ++j) {
            const K& kj = kanaele[j];
            if (j == i || !inUse(kj) || kj.GetNWTyp() != ki.GetNWTyp() || !partner(ki, kj))
                continue;
            const int32_t von = kj.m_Adr.GetWert();
            // The last address belongs to the range: start 100 and width 2 give 100 to 101, hence
            // the minus 1.
            const int32_t bis = von + Registerbreite(kj, kj.m_Datentyp.GetWert()) - 1;
            if (adr < von || adr > bis)
                continue;
            // The key is noted only on a hit and regardless of the focus. Nothing is lost by that:
            // a focus channel with the same address and device is itself a member here and sets
            // fokusTreffer.
            gemeldet.insert(key);
            fokusTreffer |= fokus == int(i) || fokus == int(j);
            if (text.empty())
                text << kopf(ki) << KanalZeile(ki);
            text << KanalZeile(kj);
        }
        // The group is gathered completely before the focus decides, since the focus may turn up
        // as its last member.
        if (!text.empty() && (fokus == 0 || fokusTreffer))
            ZoConnGraph::AddFinding(fehler, text);
    }
}

} // namespace

// ------------------------------------------------------------------- CAN

void ReglerQ9::CheckForCANDuplicates(const d2aCanvasObject* focus, const d2aCanvasObjectList& objects,
                                     wxArrayString& errors)
{
    r700CANBus* can = GetCANBus();
    if (!can)
        return;
    const int fokusAus = FokusNr<r700ZocoCANAusgang>(focus);
    // Among CAN outputs a channel counts as real when the type of its variable is not 0; the other
    // buses ask for the channel's number instead.
    const auto echt = [](const r700CANAusgang& k) { return k.GetEinVar().GetTyp().GetWert() != 0; };
    // Only marked for translation here; Doppelt looks the text up when it builds the entry.
    const char* doppelt = PTR_("CAN-Ausgänge dürfen nicht mehrfach vorkommen\n");
    // Doppelt changes the channels, which is why the bus is fetched without const. The two calls
    // share the message and differ in vector and element filter.
    Doppelt<r700ZocoCANAusgang>(objects, can->m_CanAnaAs, fokusAus, IsAnalogCAN, echt, doppelt, errors);
    Doppelt<r700ZocoCANAusgang>(objects, can->m_CanDigAs, fokusAus, IsDigitalCAN, echt, doppelt, errors);

    const auto inUse = [](const r700CANEingang& k) { return RGLReglerQ9Conn::Verwendet(k); };
    // Two inputs read the same parameter only if both node and output number agree: node 5 output
    // 1 and node 5 output 2 stay separate.
    const auto knotenAusgang = [](const r700CANEingang& k) {
        return std::pair(k.m_Knoten.GetWert(), k.m_Ausgang.GetWert());
    };
    // Returns the heading function for one format, so that the analog and the digital call need
    // only differ in their text. It keeps just the pointer, which the string literals passed here
    // allow.
    const auto kopf = [](const char* format) {
        return [format](const r700CANEingang& k) {
            return wxString::Format(ZOTr(format), int(k.m_Knoten.GetWert()), int(k.m_Ausgang.GetWert()));
        };
    };
    // The focus test is tied to the signal kind. With the focus on analog input 4 this call gets
    // 4, while the digital one below gets -1 and is skipped.
    GleicheSchluessel(can->m_CanAnaEs, FokusNr<r700ZocoCANEingang>(focus, IsAnalogCAN), inUse, knotenAusgang,
                      kopf(PTR_("Mehrere analoge CAN-Eingänge lesen denselben Parameter (Knotennummer %i, "
                                "Ausgangsnummer %i):\n")),
                      errors);
    GleicheSchluessel(can->m_CanDigEs, FokusNr<r700ZocoCANEingang>(focus, IsDigitalCAN), inUse, knotenAusgang,
                      kopf(PTR_("Mehrere digitale CAN-Eingänge lesen denselben Parameter (Knotennummer %i, "
                                "Ausgangsnummer %i):\n")),
                      errors);
}

void ReglerQ9::CheckForCANSendCondition(wxArrayString& warnings)
{
    const r700CANBus* can = GetCANBus();
    if (!can)
        return;
    wxArrayString zeilen;
    // Collects the outputs whose blocking time is 0. The loop is bounded by the controller's
    // channel count and also by the vector, which may be shorter than that count promises.
    const auto sammle = [&zeilen](const std::vector<r700CANAusgang>& kanaele, int anz) {
        for (int i = 1; i <= anz && size_t(i) < kanaele.size(); ++i)
            if (kanaele[size_t(i)].m_Blockier.GetWert() == 0)
                zeilen.Add(kanaele[size_t(i)].GetName() + " - " + kanaele[size_t(i)].GetBez());
    };
    // Both kinds go into one list, analog before digital, and are handed over under a single
    // heading.
    sammle(can->m_CanAnaAs, GetAnzCANAusAnalog());
    sammle(can->m_CanDigAs, GetAnzCANAusDigital());
    AppendReport(zeilen, warnings, ZOTr("Sendebedingung für CAN-Ausgang ohne Blockierzeit verwendet:"));
}

// ---------------------------------------------------------------- SX-Bus

void ReglerQ9::CheckForSXDuplicates(const d2aCanvasObject* focus, const d2aCanvasObjectList& objects,
                                    wxArrayString& errors)
{
    r700SX* sx = GetSXBus();
    if (!sx)
        return;
    const int fokusAus = FokusNr<r700ZocoSXAusgang>(focus);
    // This comparison asks the channel variables for use and comes before Doppelt, which takes the
    // source from those same variables.
    GleicheSchluessel(
        sx->m_Ausgaenge, fokusAus, [](const r700SXAusgang& k) { return k.GetEinVar().IsBenutzt(); },
        [](const r700SXAusgang& k) { return std::pair(k.m_Adr.GetWert(), k.m_Indx.GetWert()); },
        [](const r700SXAusgang& k) {
            return wxString::Format(
                ZOTr("Mehrere SX-Ausgänge senden an dasselbe Ziel (Adresse %i, Index %i):\n"),
                int(k.m_Adr.GetWert()), int(k.m_Indx.GetWert()));
        },
        errors);
    // All SX outputs lie in one vector, so no element is filtered out; a channel numbered 0 is no
    // real one.
    Doppelt<r700ZocoSXAusgang>(
        objects, sx->m_Ausgaenge, fokusAus, Jedes<r700ZocoSXAusgang>,
        [](const r700SXAusgang& k) { return k.GetNr() != 0; },
        PTR_("SX-Ausgänge dürfen nicht mehrfach vorkommen\n"), errors);
    // Inputs are only compared for reading the same address and index. Drawing one input several
    // times is not examined, as no Doppelt call follows.
    GleicheSchluessel(
        sx->m_Eingaenge, FokusNr<r700ZocoSXEingang>(focus),
        [](const r700SXEingang& k) {
            return RGLReglerQ9Conn::Verwendet(static_cast<const r700NWEinAus&>(k));
        },
        [](const r700SXEingang& k) { return std::pair(k.m_Adr.GetWert(), k.m_Indx.GetWert()); },
        [](const r700SXEingang& k) {
            return wxString::Format(
                ZOTr("Mehrere SX-Eingänge lesen denselben Parameter (Adresse %i, Index %i):\n"),
                int(k.m_Adr.GetWert()), int(k.m_Indx.GetWert()));
        },
        errors);
}

// ------------------------------------------------------------------- KNX

namespace
{

// The tuple equals another only when all three parts do: 1/2/3 and 1/2/4 are different targets.
template <class K> auto Gruppenadresse(const K& k)
{
    return std::tuple(k.m_HaG.GetWert(), k.m_MiG.GetWert(), k.m_UnG.GetWert());
}

// K has to be named by the caller, as it cannot be deduced from the format. The format must hold
// three %i in the order main, middle and sub group, and must outlive the returned function, which
// keeps only the pointer.
template <class K> auto GruppenKopf(const char* format)
{
    return [format](const K& k) {
        return wxString::Format(ZOTr(format), int(k.m_HaG.GetWert()), int(k.m_MiG.GetWert()),
                                int(k.m_UnG.GetWert()));
    };
}

} // namespace

void ReglerQ9::CheckForKnxDuplicates(const d2aCanvasObject* focus, const d2aCanvasObjectList& objects,
                                     wxArrayString& errors)
{
    r700KnxBus* knx = GetKnx();
    if (!knx)
        return;
    const int fokusAus = FokusNr<r700ZocoKnxAusgang>(focus);
    // The comparison by group address runs before Doppelt, which resets the variables whose use is
    // asked here.
    GleicheSchluessel(
        knx->m_Ausgaenge, fokusAus, [](const r700KnxAusgang& k) { return k.GetEinVar().IsBenutzt(); },
        Gruppenadresse<r700KnxAusgang>,
        GruppenKopf<r700KnxAusgang>(PTR_("Mehrere KNX-Ausgänge senden mit derselben Gruppenadresse "
                                         "(Hauptgruppe %i, Mittelgruppe %i, Untergruppe %i):\n")),
        errors);
    Doppelt<r700ZocoKnxAusgang>(
        objects, knx->m_Ausgaenge, fokusAus, Jedes<r700ZocoKnxAusgang>,
        [](const r700KnxAusgang& k) { return k.GetNr() != 0; },
        PTR_("KNX-Ausgänge dürfen nicht mehrfach vorkommen\n"), errors);
    GleicheSchluessel(
        knx->m_Eingaenge, FokusNr<r700ZocoKnxEingang>(focus),
        [](const r700KnxEingang& k) {
            return RGLReglerQ9Conn::Verwendet(static_cast<const r700NWEinAus&>(k));
        },
        Gruppenadresse<r700KnxEingang>,
        GruppenKopf<r700KnxEingang>(PTR_("Mehrere KNX-Eingänge lesen denselben Parameter (Hauptgruppe %i, "
                                         "Mittelgruppe %i, Untergruppe %i):\n")),
        errors);
}

// ----------------------------------------------------------------- M-Bus

void ReglerQ9::CheckForMBusDuplicates(const d2aCanvasObject* focus, const d2aCanvasObjectList&,
                                      wxArrayString& errors)
{
    r700MBus* mbus = GetMBus();
    if (!mbus)
        return;
    // Local names for the two contents of m_WTyp that the comparison distinguishes; a channel with
    // any other content is alike to none.
    enum : int32_t { Wert = 0, Geraeteinfo = 1 };
    // Which fields have to agree depends on the kind of value read, so the channels are compared
    // in pairs instead of by one key.
    GleicheGruppen(
        mbus->m_MBEs, FokusNr<r700ZocoMBusEingang>(focus),
        [](const r700MBusEingang& k) {
            return RGLReglerQ9Conn::Verwendet(static_cast<const r700NWEinAus&>(k));
        },
        [](const r700MBusEingang& i, const r700MBusEingang& j) {
            if (i.m_Ger.GetWert() != j.m_Ger.GetWert())
                return false;
            // Device information is alike only between two analog inputs that ask for the same
            // item.
            if (i.m_WTyp.GetWert() == Geraeteinfo)
                return j.m_WTyp.GetWert() == Geraeteinfo && i.GetNWTyp() == r700NWEinAus::Analog &&
                       j.GetNWTyp() == r700NWEinAus::Analog && i.m_GerInfo.GetWert() == j.m_GerInfo.GetWert();
            // For numbered values the signal kind plays no part: an analog and a digital input
            // that both read value 2 of device 1 form a group.
            return i.m_WTyp.GetWert() == Wert && j.m_WTyp.GetWert() == Wert &&
                   i.m_Wert.GetWert() == j.m_Wert.GetWert();
        },
        [](const r700MBusEingang& k) {
            // The opening channel's kind holds for the whole group, since the comparison never
            // mixes the two kinds.
            if (k.m_WTyp.GetWert() == Geraeteinfo)
                return wxString::Format(
                    ZOTr("Mehrere M-Bus Eingänge lesen denselben Parameter (Gerät %i, %s):\n"),
                    int(k.m_Ger.GetWert()), k.m_GerInfo.GetText());
            return wxString::Format(
                ZOTr("Mehrere M-Bus Eingänge lesen denselben Parameter (Gerät %i, Wertnummer %i):\n"),
                int(k.m_Ger.GetWert()), int(k.m_Wert.GetWert()));
        },
        errors);
}

// ---------------------------------------------------------------- Modbus

void ReglerQ9::CheckForModbusDuplicates(const d2aCanvasObject* focus, const d2aCanvasObjectList& objects,
                                        wxArrayString& errors)
{
    r700Modbus* modbus = GetModbus();
    if (!modbus)
        return;
    // Device and function take part in key, comparison and heading only when the controller is
    // master; as slave, the address alone decides.
    const bool master = !modbus->m_Settings.IsSlave();
    const int fokusAus = FokusNr<r700ZocoModbusAusgang>(focus);
    Bereiche(
        modbus->m_Ausgaenge, fokusAus, [](const r700ModbusAusgang& k) { return k.GetEinVar().IsBenutzt(); },
        [master](const r700ModbusAusgang& k) {
            // As master the device goes above the 16 address bits: device 3, address 100 gives 3 *
            // 65536 + 100 = 196708. The key only keeps a group from being opened twice; which
            // channels belong to it is decided by the partner test and the ranges.
            return uint32_t(k.m_Adr.GetWert()) + (master ? uint32_t(k.m_Geraet.GetWert()) << 16 : 0u);
        },
        [master](const r700ModbusAusgang& i, const r700ModbusAusgang& j) {
            return !master || i.m_Geraet.GetWert() == j.m_Geraet.GetWert();
        },
        [master](const r700ModbusAusgang& k) {
            if (master)
                return wxString::Format(
                    ZOTr("Mehrere Modbus-Ausgänge senden an dasselbe Ziel (Gerät %i, Adresse %i):\n"),
                    int(k.m_Geraet.GetWert()), int(k.m_Adr.GetWert()));
            if (k.GetNWTyp() == r700NWEinAus::Analog)
                return wxString::Format(ZOTr("Mehrere Modbus-Ausgänge mit demselben oder überlappendem "
                                             "Adressbereich (Adresse %i):\n"),
                                        int(k.m_Adr.GetWert()));
            return wxString::Format(ZOTr("Mehrere Modbus-Ausgänge mit derselben Adresse %i:\n"),
                                    int(k.m_Adr.GetWert()));
        },
        errors);
    Doppelt<r700ZocoModbusAusgang>(
        objects, modbus->m_Ausgaenge, fokusAus, Jedes<r700ZocoModbusAusgang>,
        [](const r700ModbusAusgang& k) { return k.GetNr() != 0; },
        PTR_("Modbus-Ausgänge dürfen nicht mehrfach vorkommen\n"), errors);
    Bereiche(
        modbus->m_Eingaenge, FokusNr<r700ZocoModbusEingang>(focus),
        [](const r700ModbusEingang& k) {
            return RGLReglerQ9Conn::Verwendet(static_cast<const r700NWEinAus&>(k));
        },
        [master](const r700ModbusEingang& k) {
            // The function is added from bit 24 on, so that reads of one address with different
            // functions open separate groups. Device 3, function 4, address 100 gives 67108864 +
            // 196608 + 100 = 67305572.
            return uint32_t(k.m_Adr.GetWert()) + (master ? uint32_t(k.m_Geraet.GetWert()) << 16 : 0u) +
                   (master ? uint32_t(k.m_Funktion.GetWert()) << 24 : 0u);
        },
        [master](const r700ModbusEingang& i, const r700ModbusEingang& j) {
            return !master || (i.m_Geraet.GetWert() == j.m_Geraet.GetWert() &&
                               i.m_Funktion.GetWert() == j.m_Funktion.GetWert());
        },
        [master](const r700ModbusEingang& k) {
            if (master)
                return wxString::Format(ZOTr("Mehrere Modbus-Eingänge lesen denselben Parameter (Gerät %i, "
                                             "Funktion %i, Adresse %i):\n"),
                                        int(k.m_Geraet.GetWert()), int(k.m_Funktion.GetWert()),
                                        int(k.m_Adr.GetWert()));
            if (k.GetNWTyp() == r700NWEinAus::Analog)
                return wxString::Format(ZOTr("Mehrere Modbus-Eingänge mit demselben oder überlappendem "
                                             "Adressbereich (Adresse %i):\n"),
                                        int(k.m_Adr.GetWert()));
            return wxString::Format(ZOTr("Mehrere Modbus-Eingänge mit derselben Adresse %i:\n"),
                                    int(k.m_Adr.GetWert()));
        },
        errors);
}

// ----------------------------------------------------------------- links

void ReglerQ9::CheckForVexaLinks(const d2aCanvasObject* focus, const d2aCanvasObjectList&,
                                 wxArrayString& errors)
{
    const r700VexaGeraete* geraete = GetVexaGeraete();
    // A focus on anything but such a device ends the check, as no device could match it below.
    if (!geraete || (focus && !ZoKindCast<r700VexaGeraet>(focus)))
        return;
    const int maske = GetVexaAnbindungen();
    for (const auto& geraet : geraete->GetListe()) {
        if (focus && geraet.Get() != focus)
            continue;
        const r700VexaGeAnbindung& anb = geraet->GetAnb().GetAnbindung();
        const int32_t art = anb.GetWert();
        // The range test comes before the shift, because shifting by a negative count or into the
        // sign bit is not usable here. A kind outside 0 to 30 therefore counts as not available.
        // With mask 5 (bits 0 and 2), kind 2 passes and kind 1 is reported.
        if (art >= 0 && art < 31 && (maske & (1 << art)))
            continue;
        wxString text =
            wxString::Format(ZOTr("Anbindung von VEXA-Geräten via %s nicht möglich:"), anb.GetText());
        wxString typ;
        // The type name is available only from an enumerated value; for another value class it
        // stays empty and the line begins with the dash.
        if (const auto* t = dynamic_cast<const WertEnum*>(&geraet->GetTyp()))
            typ = t->GetText();
        text << "\n    " << typ << " - " << geraet->GetBez() << "\n";
        errors.Add(text);
    }
}
