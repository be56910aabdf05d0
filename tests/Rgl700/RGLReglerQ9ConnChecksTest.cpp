// The checks the connection check runs beside its graphs: colliding bus
// channels, output channels drawn twice, devices on a link the controller
// lacks, channels in use the drawing lacks, designations used twice,
// manual operation and switched-off blocks.
#include "ConnTestSupport.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "VexaTestModelle.h"

#include <gtest/gtest.h>

using rgltest::ConnZeichnung;
using rgltest::Q9TestModell;

namespace
{

// The controller's objects under its drawing's root; none without drawing.
const d2aCanvasObjectList& Objekte(ReglerQ9& rgl)
{
    static const d2aCanvasObjectList keine;
    return rgl.GetDrawing() ? *rgl.GetDrawing()->GetRootObject()->GetChildObjectList() : keine;
}

template <class K> wxString KanalZeile(const K& k)
{
    return "    " + k.GetName() + " - " + k.GetBez() + "\n";
}

wxArrayString Funde(std::initializer_list<wxString> texte)
{
    wxArrayString a;
    for (const wxString& t : texte)
        a.Add(t);
    return a;
}

} // namespace

TEST(ConnChecks, AnalogCANInputsReadingOneValueFormOneGroup)
{
    Q9TestModell rgl({.drawing = true});
    std::vector<r700CANEingang>& ana = rgl.GetCANBus()->m_CanAnaEs;
    for (int i : {2, 4, 7}) {
        ana[size_t(i)].m_Knoten = 3;
        ana[size_t(i)].m_Ausgang = 9;
    }
    // Node 0 is never compared; the digital inputs are a vector of their own.
    ana[5].m_Ausgang = 9;
    rgl.GetCANBus()->m_CanDigEs[1].m_Knoten = 3;
    rgl.GetCANBus()->m_CanDigEs[1].m_Ausgang = 9;

    wxArrayString fehler;
    rgl.CheckForCANDuplicates(nullptr, Objekte(rgl), fehler);
    const wxString gruppe = wxString::FromUTF8("Mehrere analoge CAN-Eingänge lesen denselben Parameter "
                                               "(Knotennummer 3, Ausgangsnummer 9):\n") +
                            KanalZeile(ana[2]) + KanalZeile(ana[4]) + KanalZeile(ana[7]);
    EXPECT_EQ(fehler, Funde({gruppe}));

    // From the focus the group lists the lower members too; a focus on an
    // output skips the inputs.
    auto* fokus = rgltest::PlatziereCAN<r700ZocoCANEingang>(rgl, 4, r700NWEinAus::Analog);
    fehler.clear();
    rgl.CheckForCANDuplicates(fokus, Objekte(rgl), fehler);
    EXPECT_EQ(fehler, Funde({wxString::FromUTF8("Mehrere analoge CAN-Eingänge lesen denselben Parameter "
                                                "(Knotennummer 3, Ausgangsnummer 9):\n") +
                             KanalZeile(ana[4]) + KanalZeile(ana[2]) + KanalZeile(ana[7])}));
    auto* aus = rgltest::PlatziereCAN<r700ZocoCANAusgang>(rgl, 1, r700NWEinAus::Analog);
    fehler.clear();
    rgl.CheckForCANDuplicates(aus, Objekte(rgl), fehler);
    EXPECT_TRUE(fehler.empty());
}

TEST(ConnChecks, CANOutputDrawnTwiceLosesItsSource)
{
    Q9TestModell rgl({.drawing = true});
    r700CANAusgang& kanal = rgl.GetCANBus()->m_CanAnaAs[3];
    kanal.GetEinVar().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    auto* erstes = rgltest::PlatziereCAN<r700ZocoCANAusgang>(rgl, 3, r700NWEinAus::Analog);
    auto* zweites = rgltest::PlatziereCAN<r700ZocoCANAusgang>(rgl, 3, r700NWEinAus::Analog);
    rgltest::PlatziereCAN<r700ZocoCANAusgang>(rgl, 3, r700NWEinAus::Digital);
    const wxString eintrag = wxString::FromUTF8("CAN-Ausgänge dürfen nicht mehrfach vorkommen\n    2x ") +
                             erstes->GetZocoLongBez() + "\n";

    for (const d2aCanvasObject* fokus :
         {static_cast<d2aCanvasObject*>(nullptr), static_cast<d2aCanvasObject*>(zweites)}) {
        wxArrayString fehler;
        rgl.CheckForCANDuplicates(fokus, Objekte(rgl), fehler);
        EXPECT_EQ(fehler, Funde({eintrag}));
        EXPECT_FALSE(kanal.GetEinVar().IsBenutzt());
        EXPECT_TRUE(kanal.GetEinVar().IsMehrfach());
    }
}

TEST(ConnChecks, SendConditionWithoutBlockingTime)
{
    Q9TestModell rgl;
    wxArrayString warnungen;
    rgl.CheckForCANSendCondition(warnungen);
    EXPECT_TRUE(warnungen.empty());
    // Drawn or not.
    r700CANAusgang& kanal = rgl.GetCANBus()->m_CanDigAs[6];
    kanal.m_Blockier = 0;
    rgl.CheckForCANSendCondition(warnungen);
    EXPECT_EQ(warnungen,
              Funde({wxString::FromUTF8("Sendebedingung für CAN-Ausgang ohne Blockierzeit verwendet:\n    ") +
                     kanal.GetName() + " - " + kanal.GetBez() + "\n"}));
}

TEST(ConnChecks, ModbusRangeGroups)
{
    struct Kanal {
        int32_t signal, datentyp, adr, geraet;
    };
    struct Fall {
        const char* name;
        bool slave;
        std::vector<Kanal> ausgaenge;
        // Heading of the one group, and its member channels in order; none
        // for no group.
        const char* kopf;
        std::vector<int> glieder;
    };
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
        Q9TestModell rgl({.modbus = true, .drawing = true});
        r700Modbus& modbus = *rgl.GetModbus();
        modbus.SetMasterSlave(fall.slave ? 1 : 0);
        for (size_t i = 0; i < fall.ausgaenge.size(); ++i) {
            r700ModbusAusgang& k = modbus.m_Ausgaenge[i + 1];
            k.SetNWTyp(fall.ausgaenge[i].signal);
            k.m_Datentyp = fall.ausgaenge[i].datentyp;
            k.m_Adr = fall.ausgaenge[i].adr;
            k.m_Geraet = fall.ausgaenge[i].geraet;
            k.GetEinVar().SetQuelle(r700EinVar::QEingang, int32_t(i + 1), 0, 0);
            ASSERT_EQ(k.m_Datentyp.GetWert(), fall.ausgaenge[i].datentyp);
        }
        wxString gruppe;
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
        rgl.CheckForModbusDuplicates(a, Objekte(rgl), fehler);
        EXPECT_EQ(fehler, fall.kopf ? Funde({gruppe}) : wxArrayString());
    }
}

TEST(ConnChecks, KnxAndMBusInputsReadingOneValue)
{
    Q9TestModell rgl({.mbus = true, .knx = true, .drawing = true});
    std::vector<r700KnxEingang>& knx = rgl.GetKnx()->m_Eingaenge;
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
    for (int i : {1, 2}) {
        mbus[size_t(i)].m_Ger = 3;
        mbus[size_t(i)].m_Wert = 7;
    }
    mbus[1].SetNWTyp(r700NWEinAus::Digital);
    mbus[2].SetNWTyp(r700NWEinAus::Analog);
    rgl.CheckForMBusDuplicates(nullptr, Objekte(rgl), fehler);
    EXPECT_EQ(fehler, Funde({wxString::FromUTF8("Mehrere M-Bus Eingänge lesen denselben Parameter (Gerät 3, "
                                                "Wertnummer 7):\n") +
                             KanalZeile(mbus[1]) + KanalZeile(mbus[2])}))
        << (fehler.empty() ? wxString() : fehler[0]);
}

TEST(ConnChecks, DeviceOnALinkTheControllerLacks)
{
    rgltest::VexaTestRegler rgl;
    rgltest::TestVexaGe* funk = rgl.Neu();
    rgltest::TestVexaGe* sx = rgl.Neu();
    sx->GetAnb().GetAnbindung() = 1;
    ASSERT_EQ(funk->GetAnb().GetAnbindung().GetWert(), 0);
    const wxString eintrag =
        wxString::FromUTF8("Anbindung von VEXA-Geräten via VEXA-Funk nicht möglich:\n    ") +
        dynamic_cast<const WertEnum&>(funk->GetTyp()).GetText() + " - " + funk->GetBez() + "\n";
    wxArrayString fehler;
    rgl.CheckForVexaLinks(nullptr, {}, fehler);
    EXPECT_EQ(fehler, Funde({eintrag}));
    fehler.clear();
    rgl.CheckForVexaLinks(sx, {}, fehler);
    EXPECT_TRUE(fehler.empty());
    rgl.CheckForVexaLinks(funk, {}, fehler);
    EXPECT_EQ(fehler, Funde({eintrag}));
}

TEST(ConnChecks, ChannelsInUseTheDrawingLacks)
{
    Q9TestModell rgl({.drawing = true});
    (*rgl.GetEingaenge())[5].SetTyp(2);
    (*rgl.GetEingaenge())[6].SetTyp(2);
    rgltest::Platziere<r700ZocoEingang>(rgl, 6);
    (*rgl.GetAusgaenge())[3].SetTyp(r700Ausgang::Ausgangspaar);
    rgltest::Benenne(rgl, rgl.GetCANBus()->m_CanDigAs[2], 1, "Pumpe");
    wxArrayString warnungen;
    rgl.CheckForUnusedIOs(Objekte(rgl), warnungen);
    const r700CANAusgang& can = rgl.GetCANBus()->m_CanDigAs[2];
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

TEST(ConnChecks, OutputDesignationsUsedTwice)
{
    struct Fall {
        const char* name;
        // Types of outputs 1..8 (0: unused) and the outputs named alike.
        std::vector<int> typen;
        std::vector<int> gleich;
        std::vector<std::vector<wxString>> warnungen;
    };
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
        for (size_t i = 0; i < fall.typen.size(); ++i)
            if (fall.typen[i] != 0)
                aus[i + 1].SetTyp(fall.typen[i]);
        for (int nr : fall.gleich)
            rgltest::Benenne(rgl, aus[size_t(nr)], 1, "Heizung");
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

TEST(ConnChecks, ManualOperationAndSwitchedOffBlocks)
{
    ConnZeichnung z;
    std::vector<r700FunkVergleich*> funks;
    for (int i = 0; i < 7; ++i)
        funks.push_back(z.Block<r700FunkVergleich>());
    for (int nr : {2, 3, 7})
        funks[size_t(nr - 1)]->GetFreigabe().GetWert() = 0;
    // Block 3's enable input takes a wire: it is not switched off.
    auto* e1 = z.Element<r700ZocoEingang>(1);
    z.Draht(ConnZeichnung::Pin(*e1), ConnZeichnung::Pin(*funks[2], funks[2]->GetFreigabe()));
    r700Ausgang& a3 = (*z.Rgl().GetAusgaenge())[3];
    a3.SetTyp(r700Ausgang::Schaltausgang);
    a3.GetBetr() = r700Ausgang::HandEin;

    z.Pruefe();
    EXPECT_TRUE(z.Report().Contains(wxString::FromUTF8("Warnung: Ausgang im Handbetrieb:\n    Ausgang 3 - ") +
                                    a3.GetBez() + "\n"))
        << z.Report();
    EXPECT_TRUE(z.Report().Contains(
        "Warnung: Funktionen sind deaktiviert (Freigabe Funktion = Benutzer/Aus):\n    Funktion 2 - " +
        funks[1]->GetBez() + "\n    Funktion 7 - " + funks[6]->GetBez() + "\n"))
        << z.Report();
}

TEST(ConnChecks, SourcesABusOutputMayNotTake)
{
    Q9TestModell rgl({.modbus = true, .knx = true, .drawing = true});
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
        EXPECT_EQ(RGLReglerQ9Conn::ConnCheckBusSources(entries, fall.quellen, {}, fall.ziele),
                  fall.eintraege.empty());
        ASSERT_EQ(entries.size(), fall.eintraege.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            wxString text;
            ASSERT_TRUE(entries[i]->Text(text, nullptr));
            EXPECT_TRUE(text.StartsWith(wxString::FromUTF8(fall.eintraege[i]) + "\n")) << text;
            // Every bus output of the graph is a target of each entry.
            EXPECT_EQ(entries[i]->GetZiele().size(), fall.ziele.size());
            EXPECT_FALSE(entries[i]->IsWarnung());
        }
    }
}

TEST(ConnChecks, BlocksNamedAlike)
{
    ConnZeichnung z;
    auto* f1 = z.Block<r700FunkVergleich>();
    auto* f2 = z.Block<r700FunkVergleich>();
    ASSERT_EQ(f1->GetBez(), f2->GetBez());
    wxArrayString warnungen;
    z.Rgl().CheckForDuplicateBez({}, warnungen);
    EXPECT_EQ(warnungen, Funde({"Bezeichnung mehrfach verwendet:\n    Funktion 1 - " + f1->GetBez() +
                                "\n    Funktion 2 - " + f2->GetBez() + "\n"}));
}
