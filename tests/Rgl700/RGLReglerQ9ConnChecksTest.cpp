// The checks the connection check runs beside its graphs: colliding bus
// channels, output channels drawn twice, devices on a link the controller
// lacks, channels in use the drawing lacks, designations used twice,
// manual operation and switched-off blocks.
#include "ConnTestSupport.h"
#include "Rgl700/FunkStufen/FunkStufen.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/designations/BezTexteScope.h"
#include "Rgl700/devices/VexaGePgk.h"
#include "VexaTestModelle.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using rgltest::ConnZeichnung;
using rgltest::Q9TestModell;

namespace
{

// The controller's objects under its drawing's root; none without drawing.
const d2aCanvasObjectList& Objekte(ReglerQ9& rgl)
{
    // The static empty list gives the returned reference something that outlives the call when the
    // controller has no drawing; a local list would leave it dangling.
    static const d2aCanvasObjectList keine;
    return rgl.GetDrawing() ? *rgl.GetDrawing()->GetRootObject()->GetChildObjectList() : keine;
}

// Builds the line from the record's own name and designation, so the tests follow whatever default
// designation a channel has and pin down only indentation, separator and line end. It takes any
// record type that offers GetName and GetBez.
template <class K> wxString KanalZeile(const K& k)
{
    return "    " + k.GetName() + " - " + k.GetBez() + "\n";
}

// Comparing the result with EXPECT_EQ covers the number of entries, their order and their full
// text at once, so an additional entry fails a test just as a missing one does.
wxArrayString Funde(std::initializer_list<wxString> texte)
{
    wxArrayString a;
    for (const wxString& t : texte)
        a.Add(t);
    return a;
}

} // namespace

// Inputs collide when node and output number both agree. Channels 2, 4 and 7 share node 3 and
// output 9 and must come out as one entry with three lines, not as one entry per pair.
TEST(ConnChecks, AnalogCANInputsReadingOneValueFormOneGroup)
{
    Q9TestModell rgl({.drawing = true});
    std::vector<r700CANEingang>& ana = rgl.GetCANBus()->m_CanAnaEs;
    // The channels are not neighbours, so a comparison of adjacent entries alone would not find
    // the group.
    for (int i : {2, 4, 7}) {
        ana[size_t(i)].m_Knoten = 3;
        ana[size_t(i)].m_Ausgang = 9;
    }
    // Node 0 is never compared; the digital inputs are a vector of their own.
    ana[5].m_Ausgang = 9;
    // Digital input 1 reads the same node 3 and output 9. If both vectors were searched together,
    // it would show up as a fourth line of the analog group.
    rgl.GetCANBus()->m_CanDigEs[1].m_Knoten = 3;
    rgl.GetCANBus()->m_CanDigEs[1].m_Ausgang = 9;

    wxArrayString fehler;
    // The test has placed no CAN element yet, so the group has to come from the channel settings
    // and not from drawn objects.
    rgl.CheckForCANDuplicates(nullptr, Objekte(rgl), fehler);
    // Without a focus the members are listed in ascending channel order.
    const wxString gruppe = wxString::FromUTF8("Mehrere analoge CAN-Eingänge lesen denselben Parameter "
                                               "(Knotennummer 3, Ausgangsnummer 9):\n") +
                            KanalZeile(ana[2]) + KanalZeile(ana[4]) + KanalZeile(ana[7]);
    EXPECT_EQ(fehler, Funde({gruppe}));

    // From the focus the group lists the lower members too; a focus on an
    // output skips the inputs.
    auto* fokus = rgltest::PlatziereCAN<r700ZocoCANEingang>(rgl, 4, r700NWEinAus::Analog);
    // Emptied so that the comparison below sees the entries of the focused call alone.
    fehler.clear();
    rgl.CheckForCANDuplicates(fokus, Objekte(rgl), fehler);
    // The focused channel leads and the others follow in ascending order: 4, then 2 and 7. A
    // search that started at the focus and only went upwards would lose channel 2.
    EXPECT_EQ(fehler, Funde({wxString::FromUTF8("Mehrere analoge CAN-Eingänge lesen denselben Parameter "
                                                "(Knotennummer 3, Ausgangsnummer 9):\n") +
                             KanalZeile(ana[4]) + KanalZeile(ana[2]) + KanalZeile(ana[7])}));
    // The three inputs still collide at this point. The empty result therefore shows that the
    // focus limits the check to the kind of channel it stands on.
    auto* aus = rgltest::PlatziereCAN<r700ZocoCANAusgang>(rgl, 1, r700NWEinAus::Analog);
    fehler.clear();
    rgl.CheckForCANDuplicates(aus, Objekte(rgl), fehler);
    EXPECT_TRUE(fehler.empty());
}

TEST(ConnChecks, GroupsOfInputsComeInTheOrderOfTheirLowestMember)
{
    // The group of the larger key starts first, and the groups interleave.
    Q9TestModell rgl({.drawing = true});
    std::vector<r700CANEingang>& ana = rgl.GetCANBus()->m_CanAnaEs;
    // Lets the given inputs read one value, that is the same output of the same node, which makes
    // them one group.
    const auto lies = [&](std::initializer_list<int> kanaele, int knoten, int ausgang) {
        for (int i : kanaele) {
            ana[size_t(i)].m_Knoten = knoten;
            ana[size_t(i)].m_Ausgang = ausgang;
        }
    };
    // The lowest members 2, 3 and 4 dictate the order (7, 1), (1, 2), (7, 3). Sorting by node
    // would put (1, 2) first, and so would sorting by the last member, as the groups end at 9, 5
    // and 8.
    lies({2, 6, 9}, 7, 1);
    lies({3, 5}, 1, 2);
    lies({4, 8}, 7, 3);
    wxArrayString fehler;
    rgl.CheckForCANDuplicates(nullptr, Objekte(rgl), fehler);
    // Composes the expected entry for one group. The members are written in the order given, so
    // the caller also fixes the order of the lines.
    const auto gruppe = [&](int knoten, int ausgang, std::initializer_list<int> kanaele) {
        wxString text =
            wxString::Format(wxString::FromUTF8("Mehrere analoge CAN-Eingänge lesen denselben "
                                                "Parameter (Knotennummer %d, Ausgangsnummer %d):\n"),
                             knoten, ausgang);
        for (int i : kanaele)
            text << KanalZeile(ana[size_t(i)]);
        return text;
    };
    // Channels 3 to 5 lie between the members of the first group, so an entry has to collect its
    // members across the whole vector before the next group starts.
    EXPECT_EQ(fehler, Funde({gruppe(7, 1, {2, 6, 9}), gruppe(1, 2, {3, 5}), gruppe(7, 3, {4, 8})}));
}

// This check changes the controller as well as reporting: an output drawn more than once loses its
// source, and its input variable is marked as multiple.
TEST(ConnChecks, CANOutputDrawnTwiceLosesItsSource)
{
    Q9TestModell rgl({.drawing = true});
    r700CANAusgang& kanal = rgl.GetCANBus()->m_CanAnaAs[3];
    // The output needs a source to begin with, otherwise finding it unused after the check would
    // prove nothing.
    kanal.GetEinVar().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    auto* erstes = rgltest::PlatziereCAN<r700ZocoCANAusgang>(rgl, 3, r700NWEinAus::Analog);
    auto* zweites = rgltest::PlatziereCAN<r700ZocoCANAusgang>(rgl, 3, r700NWEinAus::Analog);
    // Digital output 3 has the same number but is a different channel. It must neither raise the
    // count to 3x nor get an entry of its own.
    rgltest::PlatziereCAN<r700ZocoCANAusgang>(rgl, 3, r700NWEinAus::Digital);
    // The name is taken from the first element but expected in the focused pass on the second one
    // too, since both stand for the same channel.
    const wxString eintrag = wxString::FromUTF8("CAN-Ausgänge dürfen nicht mehrfach vorkommen\n    2x ") +
                             erstes->GetZocoLongBez() + "\n";

    // The casts give both list elements one type; a bare nullptr beside a pointer would leave the
    // element type of the braced list undeducible.
    for (const d2aCanvasObject* fokus :
         {static_cast<d2aCanvasObject*>(nullptr), static_cast<d2aCanvasObject*>(zweites)}) {
        // Each pass starts from the source and an unmarked variable, so the
        // focused pass shows what it does itself.
        kanal.GetEinVar().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
        // The first pass leaves the mark set. Without this reset the focused pass would find it
        // true even if it marked nothing.
        kanal.GetEinVar().SetMehrfach(false);
        wxArrayString fehler;
        rgl.CheckForCANDuplicates(fokus, Objekte(rgl), fehler);
        EXPECT_EQ(fehler, Funde({eintrag}));
        // The source set at the start of the pass must be gone again, and the variable must carry
        // the mark that tells a cleared duplicate from an output that was never connected.
        EXPECT_FALSE(kanal.GetEinVar().IsBenutzt());
        EXPECT_TRUE(kanal.GetEinVar().IsMehrfach());
    }
}

// A blocking time of 0 on a CAN output is what triggers the warning. The first call shows that the
// default settings raise none.
TEST(ConnChecks, SendConditionWithoutBlockingTime)
{
    Q9TestModell rgl;
    wxArrayString warnungen;
    rgl.CheckForCANSendCondition(warnungen);
    EXPECT_TRUE(warnungen.empty());
    // Drawn or not.
    r700CANAusgang& kanal = rgl.GetCANBus()->m_CanDigAs[6];
    // One output is changed while the others keep their defaults, so exactly one line is expected
    // below the heading.
    kanal.m_Blockier = 0;
    rgl.CheckForCANSendCondition(warnungen);
    EXPECT_EQ(warnungen,
              Funde({wxString::FromUTF8("Sendebedingung für CAN-Ausgang ohne Blockierzeit verwendet:\n    ") +
                     kanal.GetName() + " - " + kanal.GetBez() + "\n"}));
}

// What counts as a collision depends on the role. As a slave the controller's own address ranges
// must not overlap within one kind of signal; as a master the pair of device and address has to be
// unique.
TEST(ConnChecks, ModbusRangeGroups)
{
    // The four numbers go unchanged into SetNWTyp, m_Datentyp, m_Adr and m_Geraet of one output.
    // The first entry of a row configures channel 1, the second channel 2.
    struct Kanal {
        int32_t signal, datentyp, adr, geraet;
    };
    // A null heading stands for a case without any entry; the list of members is then empty and
    // not used.
    struct Fall {
        const char* name;
        bool slave;
        std::vector<Kanal> ausgaenge;
        // Heading of the one group, and its member channels in order; none
        // for no group.
        const char* kopf;
        std::vector<int> glieder;
    };
    // A Modbus register holds 16 bits, so a 32-bit value at 10 also covers 11 and overlaps a
    // 16-bit value at 11. The heading then names 11, and channel 2 is listed before channel 1.
    // Analog and digital outputs do not meet even at the same address. In the slave case with two
    // digital outputs the devices 1 and 2 differ and they still collide; for the master the same
    // difference separates two targets at address 100.
    const Fall faelle[] = {
        {"slave, 32-bit A at 10 and 16-bit B at 11",
         true,
         {{2, 4, 10, 1}, {2, 2, 11, 1}},
         "Mehrere Modbus-Ausgänge mit demselben oder überlappendem Adressbereich (Adresse 11):\n",
         {2, 1}},
        {"slave, analog and digital at 10", true, {{2, 2, 10, 1}, {1, 0, 10, 1}}, nullptr, {}},
        {"slave, two digital at 10",
         true,
         {{1, 0, 10, 1}, {1, 0, 10, 2}},
         "Mehrere Modbus-Ausgänge mit derselben Adresse 10:\n",
         {1, 2}},
        {"master, address 100 on devices 1 and 2", false, {{2, 2, 100, 1}, {2, 2, 100, 2}}, nullptr, {}},
        {"master, address 100 on device 1 twice",
         false,
         {{2, 2, 100, 1}, {2, 2, 100, 1}},
         "Mehrere Modbus-Ausgänge senden an dasselbe Ziel (Gerät 1, Adresse 100):\n",
         {1, 2}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A new controller for each row keeps channels and placed elements of one case out of the
        // next.
        Q9TestModell rgl({.modbus = true, .drawing = true});
        r700Modbus& modbus = *rgl.GetModbus();
        modbus.SetMasterSlave(fall.slave ? 1 : 0);
        for (size_t i = 0; i < fall.ausgaenge.size(); ++i) {
            // The offset of one leaves element 0 alone and makes the table's member numbers valid
            // indexes into the same vector.
            r700ModbusAusgang& k = modbus.m_Ausgaenge[i + 1];
            k.SetNWTyp(fall.ausgaenge[i].signal);
            k.m_Datentyp = fall.ausgaenge[i].datentyp;
            k.m_Adr = fall.ausgaenge[i].adr;
            k.m_Geraet = fall.ausgaenge[i].geraet;
            // The outputs get different sources, input 1 and input 2, so the collision rests on
            // the target address and not on a shared source.
            k.GetEinVar().SetQuelle(r700EinVar::QEingang, int32_t(i + 1), 0, 0);
            // Reads the data type back to make sure it was taken as given. If the record had
            // altered it, the address ranges would no longer be those the row describes.
            ASSERT_EQ(k.m_Datentyp.GetWert(), fall.ausgaenge[i].datentyp);
        }
        wxString gruppe;
        // The expected text needs the configured channels, because their names and designations
        // are read from the records; hence it is composed after the setup loop.
        if (fall.kopf) {
            gruppe = wxString::FromUTF8(fall.kopf);
            for (int g : fall.glieder)
                gruppe << KanalZeile(modbus.m_Ausgaenge[size_t(g)]);
        }
        wxArrayString fehler;
        rgl.CheckForModbusDuplicates(nullptr, Objekte(rgl), fehler);
        EXPECT_EQ(fehler, fall.kopf ? Funde({gruppe}) : wxArrayString());
        // The same with the first channel as focus.
        auto* a = rgltest::Platziere<r700ZocoModbusAusgang>(rgl, 1);
        fehler.clear();
        // Focusing channel 1 must give the very same entry. In the overlap case channel 2 stays
        // first, unlike the analog CAN inputs, where the focused channel moves to the front.
        rgl.CheckForModbusDuplicates(a, Objekte(rgl), fehler);
        EXPECT_EQ(fehler, fall.kopf ? Funde({gruppe}) : wxArrayString());
    }
}

TEST(ConnChecks, KnxAndMBusInputsReadingOneValue)
{
    Q9TestModell rgl({.mbus = true, .knx = true, .drawing = true});
    std::vector<r700KnxEingang>& knx = rgl.GetKnx()->m_Eingaenge;
    // Both inputs get the same three address parts, 1, 2 and 3. Of these two only input 1 receives
    // a signal kind afterwards, so input 2 does not count and there is no pair.
    for (int i : {1, 2}) {
        knx[size_t(i)].m_HaG = 1;
        knx[size_t(i)].m_MiG = 2;
        knx[size_t(i)].m_UnG = 3;
    }
    knx[1].SetNWTyp(r700NWEinAus::Analog);
    wxArrayString fehler;
    rgl.CheckForKnxDuplicates(nullptr, Objekte(rgl), fehler);
    EXPECT_TRUE(fehler.empty()) << "one of the two is not in use";

    std::vector<r700MBusEingang>& mbus = rgl.GetMBus()->m_MBEs;
    // Device and value number are equal. One input is made digital and the other analog below,
    // which does not keep them apart when they read a numbered value.
    for (int i : {1, 2}) {
        mbus[size_t(i)].m_Ger = 3;
        mbus[size_t(i)].m_Wert = 7;
    }
    mbus[1].SetNWTyp(r700NWEinAus::Digital);
    mbus[2].SetNWTyp(r700NWEinAus::Analog);
    // The array is reused without clearing, as the KNX check is expected to have left it empty.
    rgl.CheckForMBusDuplicates(nullptr, Objekte(rgl), fehler);
    // The message appended to the expectation tests for an empty array first: the comparison can
    // also fail because nothing was found, and then there is no element 0 to print.
    EXPECT_EQ(fehler, Funde({wxString::FromUTF8("Mehrere M-Bus Eingänge lesen denselben Parameter (Gerät 3, "
                                                "Wertnummer 7):\n") +
                             KanalZeile(mbus[1]) + KanalZeile(mbus[2])}))
        << (fehler.empty() ? wxString() : fehler[0]);
}

// A device is reported when its link is one the controller does not have. Here that is link 0,
// while link 1 is available.
TEST(ConnChecks, DeviceOnALinkTheControllerLacks)
{
    rgltest::VexaTestRegler rgl;
    rgltest::TestVexaGe* funk = rgl.Neu();
    rgltest::TestVexaGe* sx = rgl.Neu();
    // The second device moves to link 1, so it has to stay out of every expected entry.
    sx->GetAnb().GetAnbindung() = 1;
    // The first device relies on the default link. Should that default change, the test stops here
    // instead of failing later with a confusing text.
    ASSERT_EQ(funk->GetAnb().GetAnbindung().GetWert(), 0);
    // The cast reaches the text of the type through WertEnum; as a cast to a reference it throws
    // if the type value is of another class.
    const wxString eintrag =
        wxString::FromUTF8("Anbindung von VEXA-Geräten via VEXA-Funk nicht möglich:\n    ") +
        dynamic_cast<const WertEnum&>(funk->GetTyp()).GetText() + " - " + funk->GetBez() + "\n";
    wxArrayString fehler;
    // The object list is empty, so the devices examined here come from the controller and not from
    // drawn elements.
    rgl.CheckForVexaLinks(nullptr, {}, fehler);
    EXPECT_EQ(fehler, Funde({eintrag}));
    fehler.clear();
    // With the focus on the device at link 1 the fault of the other device is not reported,
    // although it still exists.
    rgl.CheckForVexaLinks(sx, {}, fehler);
    EXPECT_TRUE(fehler.empty());
    // The array is still empty from the call before, so the entry compared below stems from this
    // focus.
    rgl.CheckForVexaLinks(funk, {}, fehler);
    EXPECT_EQ(fehler, Funde({eintrag}));
}

TEST(ConnChecks, ChannelsInUseTheDrawingLacks)
{
    // A channel counts as in use here through a type, as with inputs 5 and 6 and output 3, or
    // through a designation, as with the CAN output. Input 6 is also drawn and therefore must not
    // appear.
    Q9TestModell rgl({.drawing = true});
    (*rgl.GetEingaenge())[5].SetTyp(2);
    (*rgl.GetEingaenge())[6].SetTyp(2);
    rgltest::Platziere<r700ZocoEingang>(rgl, 6);
    (*rgl.GetAusgaenge())[3].SetTyp(r700Ausgang::Ausgangspaar);
    // The CAN output gets no source. Being named is enough for it to count as in use.
    rgltest::Benenne(rgl, rgl.GetCANBus()->m_CanDigAs[2], 1, "Pumpe");
    wxArrayString warnungen;
    rgl.CheckForUnusedIOs(Objekte(rgl), warnungen);
    const r700CANAusgang& can = rgl.GetCANBus()->m_CanDigAs[2];
    // Three entries are expected in the order inputs, outputs, CAN outputs. Output 3 is a pair and
    // appears under both its numbers as 3/4, while input 5 is the one of the two configured inputs
    // that lacks an element.
    EXPECT_EQ(
        warnungen,
        Funde({wxString::FromUTF8(
                   "Eingang ist verwendet, aber nicht in Zeichnung vorhanden:\n    Eingang 5 - ") +
                   (*rgl.GetEingaenge())[5].GetBez() + "\n",
               wxString::FromUTF8(
                   "Ausgang ist verwendet, aber nicht in Zeichnung vorhanden:\n    Ausgangspaar 3/4 - ") +
                   (*rgl.GetAusgaenge())[3].GetBez() + "\n",
               wxString::FromUTF8(
                   "Digitaler CAN-Ausgang ist verwendet, aber nicht in Zeichnung vorhanden:\n    ") +
                   can.GetName() + " - Pumpe\n"}));
}

// Pairs are compared with pairs, and plain outputs with plain outputs and pairs. A pair can
// therefore appear in two warnings, each time written differently.
TEST(ConnChecks, OutputDesignationsUsedTwice)
{
    struct Fall {
        const char* name;
        // Types of outputs 1..8 (0: unused) and the outputs named alike.
        std::vector<int> typen;
        std::vector<int> gleich;
        std::vector<std::vector<wxString>> warnungen;
    };
    // In a row, type 3 makes a pair and type 1 a plain output. In the second row pairs 1/2 and 6/7
    // share the name and form an entry of their own, written as pairs. Plain output 3 then opens
    // another entry, where the same two pairs follow in plain lines as outputs 1 and 6. With a
    // single pair, as in the first and third rows, the first kind of entry is missing, since it
    // needs two pairs.
    const Fall faelle[] = {
        {"pair 1/2 and plain output 3", {3, 0, 1}, {1, 3}, {{"Ausgang 3", "Ausgang 1"}}},
        {"pair 1/2, plain output 3 and pair 6/7",
         {3, 0, 1, 0, 0, 3},
         {1, 3, 6},
         {{"Ausgangspaar 1/2", "Ausgangspaar 6/7"}, {"Ausgang 3", "Ausgang 1", "Ausgang 6"}}},
        {"plain output 3 and pair 6/7", {0, 0, 1, 0, 0, 3}, {3, 6}, {{"Ausgang 3", "Ausgang 6"}}},
        {"an unused output never takes part", {0, 0, 1, 0, 0, 0}, {3, 6}, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Q9TestModell rgl;
        std::vector<r700Ausgang>& aus = *rgl.GetAusgaenge();
        // Position i describes output i + 1. Zeros are skipped, so the second output of a pair is
        // not written again after the pair has been set.
        for (size_t i = 0; i < fall.typen.size(); ++i)
            if (fall.typen[i] != 0)
                aus[i + 1].SetTyp(fall.typen[i]);
        // The outputs refer to the same user designation 1. In the last row output 6 is named as
        // well but has no type, so the name alone does not let it take part.
        for (int nr : fall.gleich)
            rgltest::Benenne(rgl, aus[size_t(nr)], 1, "Heizung");
        // Turns each inner list into one warning. Every line ends in the shared name, so the table
        // only has to give the part before it.
        wxArrayString erwartet;
        for (const std::vector<wxString>& gruppe : fall.warnungen) {
            wxString text = "Bezeichnung mehrfach verwendet:\n";
            for (const wxString& zeile : gruppe)
                text << "    " << zeile << " - Heizung\n";
            erwartet.Add(text);
        }
        wxArrayString warnungen;
        rgl.CheckForDuplicateBez({}, warnungen);
        EXPECT_EQ(warnungen, erwartet);
    }
}

// Runs the whole connection check on a drawing instead of calling single functions, so the report
// texts carry the prefix "Warnung: " that the direct calls leave out.
TEST(ConnChecks, ManualOperationAndSwitchedOffBlocks)
{
    ConnZeichnung z;
    std::vector<r700FunkVergleich*> funks;
    // The blocks are numbered from 1 in the report, while the vector starts at 0; function 3 is
    // funks[2].
    for (int i = 0; i < 7; ++i)
        funks.push_back(z.Block<r700FunkVergleich>());
    for (int nr : {2, 3, 7})
        funks[size_t(nr - 1)]->GetFreigabe().GetWert() = 0;
    // Block 3's enable input takes a wire: it is not switched off.
    auto* e1 = z.Element<r700ZocoEingang>(1);
    // From here on the enable state of block 3 comes from the wire, so its stored value 0 no
    // longer counts as switched off.
    z.Draht(ConnZeichnung::Pin(*e1), ConnZeichnung::Pin(*funks[2], funks[2]->GetFreigabe()));
    r700Ausgang& a3 = (*z.Rgl().GetAusgaenge())[3];
    a3.SetTyp(r700Ausgang::Schaltausgang);
    a3.GetBetr() = r700Ausgang::HandEin;

    z.Pruefe();
    EXPECT_TRUE(z.Report().Contains(wxString::FromUTF8("Warnung: Ausgang im Handbetrieb:\n    Ausgang 3 - ") +
                                    a3.GetBez() + "\n"))
        << z.Report();
    // The searched text has function 7 directly after function 2. A line for function 3 between
    // them would break the match, so the exception for the wired block is covered without a
    // separate expectation.
    EXPECT_TRUE(z.Report().Contains(
        "Warnung: Funktionen sind deaktiviert (Freigabe Funktion = Benutzer/Aus):\n    Funktion 2 - " +
        funks[1]->GetBez() + "\n    Funktion 7 - " + funks[6]->GetBez() + "\n"))
        << z.Report();
}

// Checks which bus inputs may feed which bus outputs within one graph. An input must not go
// straight back out on its own bus for CAN and Modbus, whereas other combinations pass.
TEST(ConnChecks, SourcesABusOutputMayNotTake)
{
    Q9TestModell rgl({.modbus = true, .knx = true, .drawing = true});
    // Wraps the pin of an element in a smart pointer, the form the source and target lists of the
    // cases take.
    const auto pin = [](d2aCanvasObject* e) { return d2aSmrtPtr<ZocoPin>(ConnZeichnung::Pin(*e)); };
    const d2aSmrtPtr<ZocoPin> canEin =
        pin(rgltest::PlatziereCAN<r700ZocoCANEingang>(rgl, 1, r700NWEinAus::Analog));
    const d2aSmrtPtr<ZocoPin> modbusEin = pin(rgltest::Platziere<r700ZocoModbusEingang>(rgl, 1));
    const d2aSmrtPtr<ZocoPin> sxEin = pin(rgltest::Platziere<r700ZocoSXEingang>(rgl, 1));
    const d2aSmrtPtr<ZocoPin> canAus =
        pin(rgltest::PlatziereCAN<r700ZocoCANAusgang>(rgl, 1, r700NWEinAus::Analog));
    const d2aSmrtPtr<ZocoPin> modbusAus = pin(rgltest::Platziere<r700ZocoModbusAusgang>(rgl, 1));
    const d2aSmrtPtr<ZocoPin> knxAus = pin(rgltest::Platziere<r700ZocoKnxAusgang>(rgl, 1));
    const d2aSmrtPtr<ZocoPin> sxAus = pin(rgltest::Platziere<r700ZocoSXAusgang>(rgl, 1));
    using RGLReglerQ9Conn::PinListe;
    struct Fall {
        const char* name;
        PinListe quellen, ziele;
        // The entries' headings in order.
        std::vector<const char*> eintraege;
    };
    // The allowed rows mark the limits: a CAN input may feed a KNX output, and an SX input may
    // even feed an SX output. When both restricted buses occur in one graph, each gets its own
    // entry, CAN before Modbus.
    const Fall faelle[] = {
        {"CAN input on a CAN output",
         {canEin},
         {canAus},
         {"CAN-Eingänge oder Ausgangspaar-Funktionsausgangsvariablen dürfen nicht mit CAN-Ausgängen "
          "verbunden "
          "werden:"}},
        {"CAN input on a KNX output", {canEin}, {knxAus}, {}},
        {"SX input on an SX output", {sxEin}, {sxAus}, {}},
        {"CAN and Modbus inputs on a CAN and a Modbus output",
         {canEin, modbusEin},
         {canAus, modbusAus},
         {"CAN-Eingänge oder Ausgangspaar-Funktionsausgangsvariablen dürfen nicht mit CAN-Ausgängen "
          "verbunden "
          "werden:",
          "Modbus-Eingänge oder Ausgangspaar-Funktionsausgangsvariablen dürfen nicht mit Modbus-Ausgängen "
          "verbunden werden:"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        RGLReglerQ9Conn::EntryListe entries;
        // The return value tells whether the graph passed, so it has to be true exactly in the
        // rows without headings.
        EXPECT_EQ(RGLReglerQ9Conn::ConnCheckBusSources(entries, fall.quellen, {}, fall.ziele),
                  fall.eintraege.empty());
        // Fatal on purpose, because the loop below uses the same index for the entries and the
        // expected headings and would run past the shorter one.
        ASSERT_EQ(entries.size(), fall.eintraege.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            wxString text;
            ASSERT_TRUE(entries[i]->Text(text, nullptr));
            // Only the heading is compared; the line break after it makes sure the heading ends
            // there and does not merely begin alike.
            EXPECT_TRUE(text.StartsWith(wxString::FromUTF8(fall.eintraege[i]) + "\n")) << text;
            // Every bus output of the graph is a target of each entry.
            EXPECT_EQ(entries[i]->GetZiele().size(), fall.ziele.size());
            // A forbidden source is an error, not a warning.
            EXPECT_FALSE(entries[i]->IsWarnung());
        }
    }
}

TEST(ConnChecks, DesignationGroupsAreReportedInTheOrderOfTheirFirstMember)
{
    // Outputs 1 and 4 share one designation, 2, 3 and 5 another and the
    // pair 6/7 too: a plain output meets the pair, in plain lines.
    Q9TestModell rgl;
    std::vector<r700Ausgang>& aus = *rgl.GetAusgaenge();
    for (int nr : {1, 2, 3, 4, 5})
        aus[size_t(nr)].SetTyp(1);
    // The pair takes output 6 and brings output 7 with it, so 6 alone is named below.
    aus[6].SetTyp(r700Ausgang::Ausgangspaar);
    for (int nr : {1, 4})
        rgltest::Benenne(rgl, aus[size_t(nr)], 1, "Heizung");
    for (int nr : {2, 3, 5, 6})
        rgltest::Benenne(rgl, aus[size_t(nr)], 2, "Kessel");
    wxArrayString warnungen;
    rgl.CheckForDuplicateBez({}, warnungen);
    // The groups start at outputs 1 and 2 and interleave, 1 and 4 against 2, 3, 5 and 6. The first
    // entry is complete before the second begins, and the pair appears as "Ausgang 6" instead of
    // "Ausgangspaar 6/7".
    EXPECT_EQ(warnungen,
              Funde({"Bezeichnung mehrfach verwendet:\n    Ausgang 1 - Heizung\n    Ausgang 4 - Heizung\n",
                     "Bezeichnung mehrfach verwendet:\n    Ausgang 2 - Kessel\n    Ausgang 3 - Kessel\n"
                     "    Ausgang 5 - Kessel\n    Ausgang 6 - Kessel\n"}));
}

TEST(ConnChecks, BlocksNamedAlike)
{
    ConnZeichnung z;
    auto* f1 = z.Block<r700FunkVergleich>();
    auto* f2 = z.Block<r700FunkVergleich>();
    // Neither block is given a name, so the test depends on both having the same default
    // designation; this makes that condition explicit.
    ASSERT_EQ(f1->GetBez(), f2->GetBez());
    wxArrayString warnungen;
    z.Rgl().CheckForDuplicateBez({}, warnungen);
    // Blocks take part without being named by the user, and they are listed by their function
    // number.
    EXPECT_EQ(warnungen, Funde({"Bezeichnung mehrfach verwendet:\n    Funktion 1 - " + f1->GetBez() +
                                "\n    Funktion 2 - " + f2->GetBez() + "\n"}));
}

namespace
{

wxString Utf8Text(const std::string& text)
{
    // Decodes explicitly as UTF-8, so umlauts in the expected texts do not depend on the
    // conversion of the current locale.
    return wxString::FromUTF8(text);
}

// The lines of each expected warning, in order, under their heading.
wxArrayString Gruppen(const char* heading, const std::vector<std::vector<std::string>>& gruppen)
{
    // Each inner list becomes one array element with all its lines. An empty outer list gives an
    // empty array, which is how a case expects no warning.
    wxArrayString erwartet;
    for (const std::vector<std::string>& gruppe : gruppen) {
        wxString text = Utf8Text(heading) + "\n";
        for (const std::string& zeile : gruppe)
            text << "    " << Utf8Text(zeile) << "\n";
        erwartet.Add(text);
    }
    return erwartet;
}

// A device shaped like the extension module (2 inputs, 16 outputs) added
// to the controller's list as the drawing's add command does, named with
// user designation nr.
rgltest::TestKx310* NeuesKx310(rgltest::VexaTestRegler& rgl, int nr, const wxString& bez)
{
    // The controller is set and the pointer handed to m_Halter before the device joins the list.
    // The tests use the returned pointer for further setup and do not delete it.
    auto* g = new rgltest::TestKx310;
    g->SetRegler(&rgl);
    rgl.m_Halter.emplace_back(g);
    rgl.m_Vexa.AddVexaGe(*g, true);
    rgltest::Benenne(rgl, *g, nr, bez);
    return g;
}

} // namespace

// Designations are compared within one kind of record only. Every row sets up a controller through
// its function and lists the warnings expected from it, so a new kind can be added as another row.
TEST(ConnChecks, DesignationsUsedTwiceWithinOneKind)
{
    using rgltest::Benenne;
    using Regler = rgltest::VexaTestRegler;
    struct Fall {
        const char* name;
        std::function<void(Regler&)> aufbau;
        std::vector<std::vector<std::string>> warnungen;
    };
    // Input nr of type typ named with user designation nr.
    const auto eingang = [](Regler& rgl, int nr, const wxString& text, int typ = 2) {
        // Type 0 leaves the input unused, though it still gets its name. Rows use this to show
        // that a name alone does not make an input take part.
        r700Eingang& e = (*rgl.GetEingaenge())[size_t(nr)];
        e.SetTyp(typ);
        Benenne(rgl, e, nr, text);
    };
    const Fall faelle[] = {
        {"nothing in use", [](Regler&) {}, {}},
        {"inputs 2, 5 and 9 alike",
         [&](Regler& rgl) {
             // Set up in the order 9, 5, 2 but expected as 2, 5, 9: the lines follow the channel
             // number and not the order of configuration.
             for (int nr : {9, 5, 2})
                 eingang(rgl, nr, "Heizung");
         },
         {{"Eingang 2 - Heizung", "Eingang 5 - Heizung", "Eingang 9 - Heizung"}}},
        {"two pairs of inputs",
         [&](Regler& rgl) {
             // Inputs 2 and 5 enclose input 3, so the two groups overlap in their numbers and
             // still have to be reported separately.
             eingang(rgl, 2, "Heizung");
             eingang(rgl, 5, "Heizung");
             eingang(rgl, 3, "Pumpe");
             eingang(rgl, 7, "Pumpe");
         },
         {{"Eingang 2 - Heizung", "Eingang 5 - Heizung"}, {"Eingang 3 - Pumpe", "Eingang 7 - Pumpe"}}},
        {"an unused input, letter case and a trailing blank never match",
         [&](Regler& rgl) {
             // The three others each miss input 2 for one reason: input 4 is unused, input 6
             // differs in the case of its first letter and input 8 has a blank at the end.
             eingang(rgl, 2, "Heizung");
             eingang(rgl, 4, "Heizung", 0);
             eingang(rgl, 6, "heizung");
             eingang(rgl, 8, "Heizung ");
         },
         {}},
        {"fixed values in use, never with an input",
         [&](Regler& rgl) {
             eingang(rgl, 2, "Heizung");
             // Fixed value 9 has the name but no type and drops out. Input 2 carries the same text
             // and must not join the fixed values either.
             for (int nr : {2, 7, 9}) {
                 r700Fixwert& f = (*rgl.GetFixwerte())[size_t(nr)];
                 if (nr != 9)
                     f.m_Typ = r700Fixwert::Analog;
                 Benenne(rgl, f, 2, "Heizung");
             }
         },
         {{"Fixwert 2 - Heizung", "Fixwert 7 - Heizung"}}},
        {"SX-Bus inputs with a signal kind, never with a CAN input",
         [&](Regler& rgl) {
             // Input 6 gets the name without a signal kind, so only 1 and 4 remain.
             for (int nr : {1, 4, 6}) {
                 r700SXEingang& k = rgl.GetSXBus()->m_Eingaenge[size_t(nr)];
                 if (nr != 6)
                     k.SetNWTyp(r700NWEinAus::Analog);
                 Benenne(rgl, k, 1, "Vorlauf");
             }
             // This CAN input is in use, having a node, and bears the same name. Being the only
             // one of its kind, it must not give a warning.
             r700CANEingang& can = rgl.GetCANBus()->m_CanAnaEs[1];
             can.m_Knoten = 3;
             Benenne(rgl, can, 1, "Vorlauf");
         },
         {{"SX-Eingang 1 - Vorlauf", "SX-Eingang 4 - Vorlauf"}}},
        {"CAN inputs with a node, analog and digital apart",
         [&](Regler& rgl) {
             std::vector<r700CANEingang>& ana = rgl.GetCANBus()->m_CanAnaEs;
             std::vector<r700CANEingang>& dig = rgl.GetCANBus()->m_CanDigEs;
             // Digital input 6 gets node 0 and thereby counts as unused. The rest form two groups,
             // because analog 3 and 6 are kept apart from digital 3 and 8 in spite of the common
             // name.
             for (r700CANEingang* k : {&ana[3], &ana[6], &dig[3], &dig[6], &dig[8]}) {
                 k->m_Knoten = k == &dig[6] ? 0 : 2;
                 Benenne(rgl, *k, 1, "Vorlauf");
             }
         },
         {{"CAN-Eingang Analog 3 - Vorlauf", "CAN-Eingang Analog 6 - Vorlauf"},
          {"CAN-Eingang Digital 3 - Vorlauf", "CAN-Eingang Digital 8 - Vorlauf"}}},
        {"designated CAN outputs, analog and digital apart",
         [&](Regler& rgl) {
             // Digital output 4 shares number and name with analog output 4, but has no partner
             // among the digital outputs.
             for (r700CANAusgang* k : {&rgl.GetCANBus()->m_CanAnaAs[4], &rgl.GetCANBus()->m_CanAnaAs[9],
                                       &rgl.GetCANBus()->m_CanDigAs[4]})
                 Benenne(rgl, *k, 1, "Pumpe");
         },
         {{"CAN-Ausgang Analog 4 - Pumpe", "CAN-Ausgang Analog 9 - Pumpe"}}},
        {"field-bus channels, each kind by itself",
         [&](Regler& rgl) {
             // One name is used in five kinds of channel. The offsets give each kind its own
             // numbers, from M-Bus 1 and 2 up to KNX output 9 and 10, so a line in the wrong group
             // shows by its number. The inputs need a signal kind to take part; for the outputs
             // the name suffices.
             for (int nr : {1, 2}) {
                 rgl.GetMBus()->m_MBEs[size_t(nr)].SetNWTyp(r700NWEinAus::Analog);
                 Benenne(rgl, rgl.GetMBus()->m_MBEs[size_t(nr)], 1, Utf8Text("Zähler"));
                 rgl.GetModbus()->m_Eingaenge[size_t(nr + 2)].SetNWTyp(r700NWEinAus::Digital);
                 Benenne(rgl, rgl.GetModbus()->m_Eingaenge[size_t(nr + 2)], 1, Utf8Text("Zähler"));
                 Benenne(rgl, rgl.GetModbus()->m_Ausgaenge[size_t(nr + 4)], 1, Utf8Text("Zähler"));
                 rgl.GetKnx()->m_Eingaenge[size_t(nr + 6)].SetNWTyp(r700NWEinAus::Analog);
                 Benenne(rgl, rgl.GetKnx()->m_Eingaenge[size_t(nr + 6)], 1, Utf8Text("Zähler"));
                 Benenne(rgl, rgl.GetKnx()->m_Ausgaenge[size_t(nr + 8)], 1, Utf8Text("Zähler"));
             }
         },
         {{"M-Bus Eingang 1 - Zähler", "M-Bus Eingang 2 - Zähler"},
          {"Modbus-Eingang 3 - Zähler", "Modbus-Eingang 4 - Zähler"},
          {"Modbus-Ausgang 5 - Zähler", "Modbus-Ausgang 6 - Zähler"},
          {"KNX-Eingang 7 - Zähler", "KNX-Eingang 8 - Zähler"},
          {"KNX-Ausgang 9 - Zähler", "KNX-Ausgang 10 - Zähler"}}},
        {"devices, and the records of each device among themselves",
         [&](Regler& rgl) {
             // The common name makes the two devices a group themselves. It also appears in
             // brackets in the lines of their inputs and outputs.
             rgltest::TestKx310* erstes = NeuesKx310(rgl, 1, "Kessel");
             rgltest::TestKx310* zweites = NeuesKx310(rgl, 1, "Kessel");
             // Index 0 is written as input 1. The second device's input has the same name but is
             // compared within its own device, where it stands alone.
             for (r700VexaEingang* e : {&(*erstes->GetEingaenge())[0], &(*erstes->GetEingaenge())[1],
                                        &(*zweites->GetEingaenge())[0]}) {
                 e->SetTyp(r700VexaEingang::Digital);
                 Benenne(rgl, *e, 2, Utf8Text("Fühler"));
             }
             std::vector<r700VexaAusgang>& aus = *erstes->GetAusgaenge();
             // Indexes 2 and 4 become outputs 3 and 5. Index 6 is named but has no type and
             // therefore stays out.
             for (size_t k : {2, 4, 6}) {
                 if (k != 6)
                     aus[k].SetTyp(r700VexaAusgang::Schaltausgang);
                 Benenne(rgl, aus[k], 3, "Pumpe");
             }
             // The second device's output is compared with its own only.
             (*zweites->GetAusgaenge())[2].SetTyp(r700VexaAusgang::Schaltausgang);
             Benenne(rgl, (*zweites->GetAusgaenge())[2], 3, "Pumpe");
         },
         {{"VEXA-Gerät 1 - Kessel", "VEXA-Gerät 2 - Kessel"},
          {"VEXA-Gerät 1 (Kessel) - Eingang 1 - Fühler", "VEXA-Gerät 1 (Kessel) - Eingang 2 - Fühler"},
          {"VEXA-Gerät 1 (Kessel) - Ausgang 3 - Pumpe", "VEXA-Gerät 1 (Kessel) - Ausgang 5 - Pumpe"}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // All three optional buses are present in every row, because the setup functions reach
        // through GetMBus, GetModbus and GetKnx without asking.
        Regler rgl(false, {.mbus = true, .modbus = true, .knx = true});
        fall.aufbau(rgl);
        wxArrayString warnungen;
        rgl.CheckForDuplicateBez({}, warnungen);
        EXPECT_EQ(warnungen, Gruppen("Bezeichnung mehrfach verwendet:", fall.warnungen));
    }
}

// What counts is the final text, not how it came about. Records with different groups, entries or
// indexes have to meet when their texts are equal.
TEST(ConnChecks, EqualDesignationsMeetWhateverTheyAreComposedOf)
{
    // The same text from different user-defined entries, from an entry and
    // its index, from a standard list and a user-defined entry, and the
    // "Fehler" of a designation past its list and a user-defined entry.
    rgltest::VexaTestRegler rgl;
    std::vector<r700Eingang>& ein = *rgl.GetEingaenge();
    // An unused input would not take part, so all nine get a type before they are named.
    for (int nr = 1; nr <= 9; ++nr)
        ein[size_t(nr)].SetTyp(r700Eingang::Analog);
    // The user-defined texts are the last group of a record's list, hence the size minus one. An
    // idx of 0 adds no number to the text; another value is appended, so "Vorlauf" with 2 reads
    // "Vorlauf 2".
    const auto benutzer = [&](int nr, int eintrag, int idx) {
        r700Eingang& e = ein[size_t(nr)];
        e.SetBez(int(e.GetBezGruppen().size()) - 1, eintrag, idx);
    };
    r700BenDefBezListe& texte = *rgl.GetBenDefBezListe();
    texte.SetText(1, "Vorlauf 2");
    texte.SetText(2, "Vorlauf");
    texte.SetText(3, "Vorlauf 2");
    // Inputs 1 to 3 arrive at "Vorlauf 2" in three ways: entry 1 as it stands, entry 2 with index
    // 2, and entry 3, which repeats the text of entry 1.
    benutzer(1, 1, 0);
    benutzer(2, 2, 2);
    benutzer(3, 3, 0);
    ein[4].SetBez(0, 1, 0);
    // Copies the text of a standard designation into a user-defined entry. Inputs 4 and 5 then
    // agree in text although they refer to different lists.
    texte.SetText(4, ein[4].GetBez());
    benutzer(5, 4, 0);
    // Number 250 lies past the end of the list, which yields the text "Fehler". It is treated like
    // any other text and meets a user entry of that wording.
    ein[6].SetBez(0, 250, 0);
    ASSERT_EQ(ein[6].GetBez(), "Fehler");
    texte.SetText(5, "Fehler");
    benutzer(7, 5, 0);
    // Alike in their parts, not in their texts: they never meet.
    benutzer(8, 2, 3);
    // Inputs 8 and 9 use the same entry as input 2 with the indexes 3 and 4. A comparison that
    // left out the index would wrongly add them to a group.
    benutzer(9, 2, 4);
    wxArrayString warnungen;
    rgl.CheckForDuplicateBez({}, warnungen);
    EXPECT_EQ(warnungen, Gruppen("Bezeichnung mehrfach verwendet:",
                                 {{"Eingang 1 - Vorlauf 2", "Eingang 2 - Vorlauf 2", "Eingang 3 - Vorlauf 2"},
                                  {"Eingang 4 - " + ein[4].GetBez().utf8_string(),
                                   "Eingang 5 - " + ein[4].GetBez().utf8_string()},
                                  {"Eingang 6 - Fehler", "Eingang 7 - Fehler"}}));
}

// Guards the agreement of two ways to a designation: the parts from GetBezTeile put together by
// ComposeBez must equal the text of GetBez. If they drifted apart, a search that works on the
// parts would group records whose displayed texts differ.
TEST(ConnChecks, ThePartsOfEveryDesignationComposeItsText)
{
    // Every record class the search for designations used twice asks, in
    // each of its kinds, through every group and number of its lists and
    // one past them, with and without an index, in a check and outside one.
    rgltest::VexaTestRegler rgl(false, {.mbus = true, .modbus = true, .knx = true});
    r700BenDefBezListe& texte = *rgl.GetBenDefBezListe();
    for (int nr = 0; nr < 3; ++nr)
        texte.SetText(nr, wxString::Format("Text %d", nr));
    rgltest::TestKx310* geraet = NeuesKx310(rgl, 1, "Kessel");
    d2aSmrtPtr<r700FunkVergleich> block(new r700FunkVergleich(true));
    block->SetRegler(&rgl);
    // Counts the comparisons made. Since records without parts are skipped, the test could
    // otherwise pass without comparing anything; the last expectation demands more than 1000.
    int geprueft = 0;
    const auto pruefe = [&](r700Bezeichnung& record, const std::string& wer) {
        for (bool imCheck : {false, true}) {
            // The optional holds the scope object for the whole second pass and stays empty in the
            // first, so the same loops run with and without it.
            std::optional<r700BezTexteScope> check;
            if (imCheck)
                check.emplace();
            const int gruppen = int(record.GetBezGruppen().size());
            // Running up to and including the number of groups covers one group that does not
            // exist. The numbers likewise go one past the list, and at least up to 3 for short
            // lists.
            for (int grp = 0; grp <= gruppen; ++grp)
                for (int nr = 0; nr <= std::max(record.GetBezListLaenge(grp), 3); ++nr)
                    for (int idx : {0, 3}) {
                        record.SetBez(grp, nr, idx);
                        // Without a text pointer the record offers no parts for this designation,
                        // so there is nothing to compose and the combination is not counted.
                        const r700Bezeichnung::Teile teile = record.GetBezTeile();
                        if (!teile.text)
                            continue;
                        ++geprueft;
                        // A fatal failure leaves only this lambda, not the test. The remaining
                        // records are still examined, but the failed one keeps the designation it
                        // had at that moment.
                        ASSERT_EQ(r700Bezeichnung::ComposeBez(*teile.text, teile.idx), record.GetBez())
                            << wer << " group " << grp << " number " << nr << " index " << idx
                            << (imCheck ? " in a check" : "");
                    }
        }
        // Puts the record back to group 0, number 0, index 0, so the last combination tried does
        // not linger in later calls.
        record.SetBez(0, 0, 0);
    };
    std::vector<r700Eingang>& ein = *rgl.GetEingaenge();
    for (int typ :
         {r700Eingang::TypUnbenutzt, r700Eingang::Digital, r700Eingang::Analog, r700Eingang::Impuls}) {
        ein[1].SetTyp(typ);
        pruefe(ein[1], "input of type " + std::to_string(typ));
    }
    std::vector<r700Ausgang>& aus = *rgl.GetAusgaenge();
    for (int typ : {r700Ausgang::TypUnbenutzt, r700Ausgang::Schaltausgang, r700Ausgang::Drehzahlregelung,
                    r700Ausgang::Ausgangspaar, r700Ausgang::Analog010, r700Ausgang::PWM}) {
        // Each type on the first output that allows it, and the output
        // after it (a pair's second part).
        size_t nr = 1;
        // Stops one short of the end, because the output after the found one is examined too. If
        // no output allows the type, nr + 1 reaches the size and the assertion below ends the
        // test.
        while (nr + 1 < aus.size() && !aus[nr].GetTyp().ImBereich(typ))
            ++nr;
        ASSERT_LT(nr + 1, aus.size()) << "no output of type " << typ;
        aus[nr].SetTyp(typ);
        pruefe(aus[nr], "output of type " + std::to_string(typ));
        pruefe(aus[nr + 1], "output after one of type " + std::to_string(typ));
        // Returned to unused before the next type is tried, so that a pair, for example, does not
        // still occupy its second output.
        aus[nr].SetTyp(r700Ausgang::TypUnbenutzt);
    }
    std::vector<r700Fixwert>& fix = *rgl.GetFixwerte();
    for (int typ :
         {r700Fixwert::TypUnbenutzt, r700Fixwert::Digital, r700Fixwert::Analog, r700Fixwert::Impuls}) {
        fix[1].m_Typ = typ;
        pruefe(fix[1], "fixed value of type " + std::to_string(typ));
    }
    // Bus channels in each signal kind, inputs and outputs, sending or not.
    const auto kanaele = [&](auto& liste, const std::string& wer) {
        auto& k = liste[1];
        // The 0 stands for a channel without a signal kind, so the unused state is covered next to
        // analog and digital.
        for (int32_t nwTyp : {0, int32_t(r700NWEinAus::Analog), int32_t(r700NWEinAus::Digital)}) {
            k.SetNWTyp(nwTyp);
            pruefe(k, wer + " of signal kind " + std::to_string(nwTyp));
        }
        pruefe(liste[0], wer + " 0");
    };
    kanaele(rgl.GetSXBus()->m_Eingaenge, "SX-Bus input");
    kanaele(rgl.GetSXBus()->m_Ausgaenge, "SX-Bus output");
    // The same outputs are examined a second time, now with a source, since whether an output
    // sends may influence the designation it shows.
    rgl.GetSXBus()->m_Ausgaenge[1].GetEinVar().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    kanaele(rgl.GetSXBus()->m_Ausgaenge, "sending SX-Bus output");
    kanaele(rgl.GetCANBus()->m_CanAnaEs, "analog CAN input");
    // The analog inputs are examined without a node and the digital ones with one, which covers
    // both states with one call each.
    rgl.GetCANBus()->m_CanDigEs[1].m_Knoten = 2;
    kanaele(rgl.GetCANBus()->m_CanDigEs, "digital CAN input with a node");
    kanaele(rgl.GetCANBus()->m_CanAnaAs, "analog CAN output");
    rgl.GetCANBus()->m_CanDigAs[1].GetEinVar().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    kanaele(rgl.GetCANBus()->m_CanDigAs, "sending digital CAN output");
    kanaele(rgl.GetMBus()->m_MBEs, "M-Bus input");
    kanaele(rgl.GetModbus()->m_Eingaenge, "Modbus input");
    kanaele(rgl.GetModbus()->m_Ausgaenge, "Modbus output");
    kanaele(rgl.GetKnx()->m_Eingaenge, "KNX input");
    kanaele(rgl.GetKnx()->m_Ausgaenge, "KNX output");
    pruefe(*block, "block");
    pruefe(*geraet, "device");
    for (r700VexaEingang& e : *geraet->GetEingaenge())
        pruefe(e, "device input");
    for (r700VexaAusgang& a : *geraet->GetAusgaenge())
        pruefe(a, "device output");
    // Records that keep their texts tell their parts.
    EXPECT_GT(geprueft, 1000);
}

// A bus output takes part when it has a source or a designation of its own. Otherwise the many
// untouched outputs with their common default text would form one large group.
TEST(ConnChecks, BusOutputsTakePartWhileTheySendOrAreNamed)
{
    rgltest::VexaTestRegler rgl;
    std::vector<r700SXAusgang>& sx = rgl.GetSXBus()->m_Ausgaenge;
    // Unconfigured outputs show the same text and still never meet.
    ASSERT_EQ(sx[2].GetBez(), sx[5].GetBez());
    wxArrayString warnungen;
    rgl.CheckForDuplicateBez({}, warnungen);
    // The streamed operand is evaluated only if the expectation fails, which means that there is
    // an element 0 to print.
    EXPECT_TRUE(warnungen.empty()) << warnungen[0];

    // Sending a value makes them take part, with the text they show.
    for (size_t nr : {2, 5})
        sx[nr].GetEinVar().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    // Nothing but the sources has changed since the call before, so they alone bring the two
    // outputs into the comparison. No designation has been set, hence the expected lines use the
    // default text.
    rgl.CheckForDuplicateBez({}, warnungen);
    EXPECT_EQ(warnungen, Gruppen("Bezeichnung mehrfach verwendet:",
                                 {{"SX-Ausgang 2 - " + sx[2].GetBez().utf8_string(),
                                   "SX-Ausgang 5 - " + sx[5].GetBez().utf8_string()}}));
}

// Manual operation is reported in separate entries for the controller's outputs, for the outputs
// of devices and for devices as a whole, in this order.
TEST(ConnChecks, DevicesAndTheirOutputsInManualOperation)
{
    rgltest::VexaTestRegler rgl;
    (*rgl.GetAusgaenge())[1].SetTyp(r700Ausgang::Ausgangspaar);
    (*rgl.GetAusgaenge())[1].GetBetr() = r700Ausgang::Hand;
    rgltest::TestKx310* erstes = NeuesKx310(rgl, 1, "Kessel");
    rgltest::TestKx310* zweites = NeuesKx310(rgl, 2, "Speicher");
    auto* pgk = new r700VexaGePgk(true);
    pgk->SetRegler(&rgl);
    rgl.m_Halter.emplace_back(pgk);
    rgl.m_Vexa.AddVexaGe(*pgk, true);
    rgltest::Benenne(rgl, *pgk, 3, "Pumpengruppe");
    // This device is switched to manual by a setting of its own instead of one at an output, so it
    // belongs in the last entry.
    pgk->GetPuBetr() = 1;
    // Output 2 of the first device and output 1 of the second run by hand;
    // an unused output by hand and one in automatic operation never show.
    const auto betrieb = [&rgl](r700VexaAusgang& a, int typ, int betr, int nr, const wxString& bez) {
        // Sets type, operating mode and name together, so that each call below differs from a
        // reported output in just the property it is about.
        a.SetTyp(typ);
        a.GetBetr() = betr;
        rgltest::Benenne(rgl, a, nr, bez);
    };
    betrieb((*erstes->GetAusgaenge())[1], r700VexaAusgang::Schaltausgang, r700Ausgang::HandEin, 4, "Pumpe");
    // Set to manual but without a type, so it must not be listed; the next call has a type but is
    // in automatic operation. Both are named "Brenner", which would make either stand out in the
    // result.
    betrieb((*erstes->GetAusgaenge())[3], 0, r700Ausgang::HandAus, 5, "Brenner");
    betrieb((*erstes->GetAusgaenge())[4], r700VexaAusgang::Schaltausgang, r700Ausgang::Automatik, 5,
            "Brenner");
    betrieb((*zweites->GetAusgaenge())[0], r700VexaAusgang::Schaltausgang, r700Ausgang::HandAus, 6, "Ventil");

    wxArrayString warnungen;
    rgl.CheckForManualMode(warnungen);
    // The heading follows the number of lines: the single pair is announced with "Ausgang", the
    // two device outputs below with "Ausgänge".
    wxArrayString erwartet =
        Gruppen("Ausgang im Handbetrieb:",
                {{"Ausgangspaar 1/2 - " + (*rgl.GetAusgaenge())[1].GetBez().utf8_string()}});
    // Outputs of different devices share one entry, and each line names its device first. Index 1
    // of the first device is written as output 2, index 0 of the second as output 1.
    for (const wxString& text : Gruppen(
             "Ausgänge im Handbetrieb:",
             {{"VEXA-Gerät 1 (Kessel) - Ausgang 2 - Pumpe", "VEXA-Gerät 2 (Speicher) - Ausgang 1 - Ventil"}}))
        erwartet.Add(text);
    for (const wxString& text : Gruppen("VEXA-Gerät im Handbetrieb:", {{"VEXA-Gerät 3 - Pumpengruppe"}}))
        erwartet.Add(text);
    EXPECT_EQ(warnungen, erwartet);
}

TEST(ConnChecks, StageSwitchesInManualOperation)
{
    // One block gives the heading in the singular and two give it in the plural.
    for (size_t anz : {1, 2}) {
        SCOPED_TRACE(anz);
        ConnZeichnung z;
        // This block takes function number 1, so the stage blocks start at 2. A mix-up of function
        // number and position among the stage blocks would show in the text.
        z.Block<r700FunkVergleich>();
        std::vector<r700FunkStufen*> stufen;
        for (int i = 0; i < 3; ++i)
            stufen.push_back(z.Block<r700FunkStufen>());
        // All three are set to manual; only those whose stage input takes a
        // signal run by hand.
        for (size_t i = 0; i < stufen.size(); ++i) {
            stufen[i]->GetBetr() = 1;
            // Only the first anz blocks get a wire, each from an input of its own. The others keep
            // the manual setting without a signal and must stay out of the warning.
            if (i < anz)
                z.Draht(ConnZeichnung::Pin(*z.Element<r700ZocoEingang>(int(i) + 1)),
                        ConnZeichnung::Pin(*stufen[i], stufen[i]->GetEingang(r700FunkStufen::StAu)));
        }
        // The complete check runs once the wires are drawn, so the direct call below meets the
        // state it leaves behind. That call is made separately to compare the exact text instead
        // of searching the report.
        z.Pruefe();
        wxArrayString warnungen;
        z.Rgl().CheckForManualMode(warnungen);
        wxString erwartet = anz == 1 ? "Funktion im Handbetrieb:\n" : "Funktionen im Handbetrieb:\n";
        // Position i becomes function i + 2, because the comparison block precedes and numbering
        // starts at 1. For two blocks the lines name functions 2 and 3.
        for (size_t i = 0; i < anz; ++i)
            erwartet << wxString::Format("    Funktion %d - ", int(i) + 2) << stufen[i]->GetBez() << "\n";
        EXPECT_EQ(warnungen, Funde({erwartet}));
    }
}

// Unlike numbered values, where a digital and an analog input do meet, inputs that read device
// information collide here only after both have become analog.
TEST(ConnChecks, MBusDeviceInformationInputsMeetOnlyWhenBothAreAnalog)
{
    // There is no drawing, so Objekte supplies its empty list and the check works from the channel
    // settings alone.
    Q9TestModell rgl({.mbus = true});
    std::vector<r700MBusEingang>& mbus = rgl.GetMBus()->m_MBEs;
    for (int i : {1, 2}) {
        mbus[size_t(i)].m_Ger = 4;
        mbus[size_t(i)].m_WTyp = 1;
        mbus[size_t(i)].m_GerInfo = 1;
        // The value number means nothing for device information.
        mbus[size_t(i)].m_Wert = i;
        mbus[size_t(i)].SetNWTyp(r700NWEinAus::Digital);
    }
    wxArrayString fehler;
    rgl.CheckForMBusDuplicates(nullptr, Objekte(rgl), fehler);
    EXPECT_TRUE(fehler.empty()) << fehler[0];

    // Signal kind is the one thing changed between the two calls. The value numbers 1 and 2 still
    // differ, so the entry also proves that they are ignored here.
    for (int i : {1, 2})
        mbus[size_t(i)].SetNWTyp(r700NWEinAus::Analog);
    rgl.CheckForMBusDuplicates(nullptr, Objekte(rgl), fehler);
    // The heading names the kind of device information in the place where a numbered value would
    // show its number.
    EXPECT_EQ(fehler,
              Funde({wxString::FromUTF8("Mehrere M-Bus Eingänge lesen denselben Parameter (Gerät 4, ") +
                     mbus[1].m_GerInfo.GetText() + "):\n" + KanalZeile(mbus[1]) + KanalZeile(mbus[2])}))
        << (fehler.empty() ? wxString() : fehler[0]);
}
