// The RGL500's CAN network settings: the 256-byte record with its read
// messages, the network inputs and outputs in it, and the "rgl" element
// "Netzwerk".
#include "R500TestSupport.h"
#include "Rgl500/RGL500.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

// The buffer starts out filled with 0xA5, so a byte that SchreibEeprom skips keeps that value. The
// tests use this to tell gaps in the record, such as bytes 2 to 63, from bytes that were written.
std::vector<uint8_t> r500NetzBytes(const r500Netzwerk& netz)
{
    std::vector<char> buffer(0x100, char(0xA5));
    char* pos = buffer.data();
    // SchreibEeprom moves the pointer it is given, so it gets a separate variable and the buffer's
    // start stays available for the length check.
    netz.SchreibEeprom(pos);
    EXPECT_EQ(pos - buffer.data(), 0x100);
    return std::vector<uint8_t>(buffer.begin(), buffer.end());
}

// Reads into the record passed in rather than a new one, so a caller can set values beforehand and
// see which of them survive refused bytes. The position must advance by the full 0x100 even then.
// The result is empty when nothing was refused.
std::vector<std::string> r500NetzLies(r500Netzwerk& netz, const std::vector<uint8_t>& bytes)
{
    pelkotest::Image image(bytes);
    const char* pos = image.Start();
    netz.LiesEeprom(image.image, pos);
    EXPECT_EQ(pos - image.Start(), 0x100);
    return image.Errors();
}

struct R500Netzwerk : ::testing::Test {
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", false);
    // A reference into the controller: members are initialised in the order of their declaration,
    // so rgl has to stand before it.
    r500Netzwerk& netz = rgl->m_Netzwerk;
};

TEST_F(R500Netzwerk, RecordOfANewController)
{
    const std::vector<uint8_t> b = r500NetzBytes(netz);
    // Bits 0 to 6 hold the node number, 1 in a new controller, and bit 7 is set as well: 0x80 + 1
    // = 0x81.
    EXPECT_EQ(b[0], 0x81);
    EXPECT_EQ(b[1], 0xFF);
    EXPECT_EQ(b[2], 0xA5);
    EXPECT_EQ(b[63], 0xA5);
    // The end iterator is exclusive: 15 bytes from 64 to 78 are compared, and byte 79 is the first
    // one of the next gap.
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 64, b.begin() + 79),
              (std::vector<uint8_t>{0xFF, 5, 10, 30, 5, 10, 30, 5, 10, 30, 5, 10, 30, 5, 10}));
    EXPECT_EQ(b[79], 0xA5);
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 96, b.begin() + 104), std::vector<uint8_t>(8, 60));
    EXPECT_EQ(b[104], 0xA5);
    EXPECT_EQ(b[128], 0x00) << "an output without source";
    // Each input takes two bytes from 192 on, so input n starts at 192 + 2 * (n - 1) and byte 255
    // is the second one of input 32. An unlinked input is 0x00 followed by output number 1.
    EXPECT_EQ(b[192], 0x00);
    EXPECT_EQ(b[193], 0x01);
    EXPECT_EQ(b[255], 0x01);
    EXPECT_EQ(netz.m_Eingaenge[5].GetXmlName(), "NWED5");
    EXPECT_EQ(netz.m_Ausgaenge[17].GetXmlName(), "NWAA1");
    EXPECT_EQ(netz.m_Ausgaenge[17].GetRGL(), rgl.Get());
}

TEST_F(R500Netzwerk, LinkedInputsAndReadMessages)
{
    // Input 16 starts at 192 + 30. Bus 2 sets bit 7 above the node: 0x80 + 62 (0x3E) = 0xBE. The
    // second byte is the output number, 16 = 0x10.
    r500NWEingang& e16 = netz.m_Eingaenge[16];
    e16.m_Bus.SetWert(2);
    e16.m_Knoten.SetWert(62);
    e16.m_Ausgang.SetWert(16);
    std::vector<uint8_t> b = r500NetzBytes(netz);
    EXPECT_EQ(b[192 + 30], 0xBE);
    EXPECT_EQ(b[192 + 31], 0x10);
    r500Netzwerk gelesen(rgl.Get());
    EXPECT_TRUE(r500NetzLies(gelesen, b).empty());
    EXPECT_EQ(gelesen.m_Eingaenge[16].GetQuelleText(), "SX / 62 / 16");

    // Three bytes just outside their ranges, plus an output number of 0x33 behind the refused node
    // of input 1. That last byte causes no message of its own, and the output number stays 1.
    b[0] = 0x00;
    b[96] = 4;
    b[192] = 0x7F;
    b[193] = 0x33;
    // 7 is neither the default 1 nor the 0 in the image, so finding it afterwards shows that a
    // refused byte leaves the old value alone.
    gelesen.m_Knoten.SetWert(7);
    // The messages name the offset in the image in hexadecimal: byte 96 is 0x0060 and byte 192 is
    // 0x00C0.
    EXPECT_EQ(r500NetzLies(gelesen, b), (std::vector<std::string>{
                                            "Adresse 0x0000: Bits 0-6 haben Wert 0, erlaubt 1 bis 62",
                                            "Adresse 0x0060: Byte hat Wert 4, erlaubt 5 bis 240",
                                            "Adresse 0x00C0: Bits 0-6 haben Wert 127, erlaubt 0 bis 62",
                                        }));
    EXPECT_EQ(gelesen.m_Knoten.GetWert(), 7) << "kept";
    EXPECT_EQ(gelesen.m_TimeoutDig[0].GetWert(), 60);
    EXPECT_TRUE(gelesen.m_Eingaenge[1].IsUnbenutzt());
    EXPECT_EQ(gelesen.m_Eingaenge[1].m_Ausgang.GetWert(), 1);
}

TEST_F(R500Netzwerk, XmlElement)
{
    // List positions 1 to 16 are digital and the analog ones start at 17. Output 2 is therefore
    // named NWAD2 in the text, and input 19 is NWEA3, as 19 - 16 = 3.
    netz.m_Ausgaenge[2].SetQuelle(1, 3, 0);
    netz.m_Eingaenge[19].m_Bus.SetWert(1);
    netz.m_Eingaenge[19].m_Knoten.SetWert(5);
    const std::string xml = r500test::Xml([&](d2aIOHandlerXMLWrite& w) { netz.Save(w); });
    EXPECT_EQ(xml.rfind("<rgl block=\"Netzwerk\"><wert name=\"Knot\" val=\"1\"/><wert name=\"FgNW\" val=\"1\"/>", 0), 0u)
        << xml;
    EXPECT_NE(xml.find("<rgl block=\"NSB\"><wert name=\"DASend\" val=\"1\"/>"), std::string::npos) << xml;
    EXPECT_LT(xml.find("NWAD2"), xml.find("NWEA3"));
    // The closing quote belongs to the search text: without it, NWAD1 would also match names such
    // as NWAD10.
    EXPECT_EQ(xml.find("NWAD1\""), std::string::npos) << "outputs without source are left out";

    r500Netzwerk gelesen(rgl.Get());
    pelkotest::Leser leser(xml);
    gelesen.Load(leser.reader);
    EXPECT_EQ(gelesen.m_Ausgaenge[2].GetIndex(), 3);
    EXPECT_FALSE(gelesen.m_Ausgaenge[1].HatQuelle());
    EXPECT_EQ(gelesen.m_Eingaenge[19].GetQuelleText(), "CAN / 5 / 1");

    // Attributes of a single input are corrected instead of refused: bus 7 ends as 2 and node 0 as
    // 1. The output attribute is absent here and the value is 1.
    r500NWEingang e(r500NWTyp::Analog, 3);
    pelkotest::Leser nwe("<nwe name=\"NWEA3\" bus=\"7\" kn=\"0\"/>");
    e.Load(nwe.reader);
    EXPECT_EQ(e.m_Bus.GetWert(), 2);
    EXPECT_EQ(e.m_Knoten.GetWert(), 1);
    EXPECT_EQ(e.m_Ausgang.GetWert(), 1);
}

} // namespace

namespace
{

// A block input names a network input by its list position: the analog
// input 1 is 17, never 1, which is the digital input 1.
TEST_F(R500Netzwerk, InputIsTheSourceOfTheVariablesNamingItsPosition)
{
    r500NWAusgang& var = netz.m_Ausgaenge[1];
    // The null entry checks that IsQuelle passes over empty places in the list.
    const std::vector<const r500EinVar*> vars{nullptr, &var};
    // A match needs both the kind and the position. Index 1 does not match position 17, NWStatus
    // with the right number 17 fails on its kind, and position 0 is no source even though index
    // and position agree.
    struct Case {
        int32_t kind, index;
        int position;
        bool quelle;
    } cases[] = {{r500QuelleTyp::Netzwerk, 17, 17, true}, {r500QuelleTyp::Netzwerk, 1, 17, false},
                 {r500QuelleTyp::Netzwerk, 1, 1, true},   {r500QuelleTyp::NWStatus, 17, 17, false},
                 {r500QuelleTyp::Netzwerk, 33, 33, true}, {r500QuelleTyp::Netzwerk, 0, 0, false}};
    for (const Case& c : cases) {
        // The list holds a pointer to var, so each new source is visible to IsQuelle without
        // building the list again.
        var.SetQuelle(c.kind, c.index, 0);
        EXPECT_EQ(netz.m_Eingaenge[size_t(c.position)].IsQuelle(vars), c.quelle)
            << c.kind << " " << c.index << " at " << c.position;
    }
    EXPECT_FALSE(netz.m_Eingaenge[17].IsQuelle({}));
}

// An element library keeps only the used network outputs and inputs: the
// general and timing values are neither written nor expected.
TEST_F(R500Netzwerk, LibraryKeepsOnlyTheUsedOutputsAndInputs)
{
    netz.m_Knoten.SetWert(9);
    netz.m_Ausgaenge[2].SetQuelle(1, 3, 0);
    netz.m_Eingaenge[19].m_Bus.SetWert(2);
    netz.m_Eingaenge[19].m_Knoten.SetWert(5);
    r500test::ProjektWriter writer;
    // The library flag has to be set before Save, which decides by it what to write.
    writer.SetBibliothek(true);
    writer.Begin();
    writer.WriteStartElement("r");
    netz.Save(writer);
    writer.WriteEndElement();
    const std::string xml = writer.End();
    for (const char* fehlt : {"<wert", "NSB", "NWAD1\"", "NWED1\""})
        EXPECT_EQ(xml.find(fehlt), std::string::npos) << fehlt << " in " << xml;
    EXPECT_LT(xml.find("<rgl block=\"Netzwerk\""), xml.find("NWAD2"));
    EXPECT_LT(xml.find("NWAD2"), xml.find("NWEA3"));

    r500Netzwerk gelesen(rgl.Get());
    // 4 differs from the default 1 and from the 9 of the saved record, so it shows that Load
    // neither resets the node nor takes it from the file.
    gelesen.m_Knoten.SetWert(4);
    r500test::ProjektReader reader;
    reader.SetBibliothek(true);
    reader.Begin(xml);
    // Two steps lead past the start tag of r to that of the network element, where Load begins.
    // Load consumes its own end tag as well, so the reader then stands on the end tag of r.
    reader.Next();
    reader.Next();
    gelesen.Load(reader);
    EXPECT_EQ(reader.GetEventType(), END_TAG) << "the whole element read";
    EXPECT_EQ(reader.GetTagName(), "r");
    EXPECT_EQ(gelesen.m_Knoten.GetWert(), 4);
    EXPECT_EQ(gelesen.m_Ausgaenge[2].GetIndex(), 3);
    EXPECT_EQ(gelesen.m_Eingaenge[19].GetQuelleText(), "SX / 5 / 1");
    EXPECT_TRUE(gelesen.m_Eingaenge[18].IsUnbenutzt());
}

TEST_F(R500Netzwerk, XmlValuesOutsideTheirRangesAreRefused)
{
    pelkotest::LogCapture log;
    std::string xml = r500test::Xml([&](d2aIOHandlerXMLWrite& w) { netz.Save(w); });
    // Each pair replaces a default with a value outside its range: 200 for a node of at most 62, 4
    // for a timeout of at least 5, and 300, which does not fit into a byte.
    for (auto [von, nach] : {std::pair{"\"Knot\" val=\"1\"", "\"Knot\" val=\"200\""},
                             std::pair{"\"TODE2\" val=\"60\"", "\"TODE2\" val=\"4\""},
                             std::pair{"\"AA1Send\" val=\"30\"", "\"AA1Send\" val=\"300\""}})
        xml.replace(xml.find(von), std::string(von).size(), nach);
    r500Netzwerk gelesen(rgl.Get());
    // The node is set to 9 because the default 1 could not show whether the old value was kept or
    // the default put back.
    gelesen.m_Knoten.SetWert(9);
    pelkotest::Leser leser(xml);
    gelesen.Load(leser.reader);
    EXPECT_EQ(gelesen.m_Knoten.GetWert(), 9);
    EXPECT_EQ(gelesen.m_TimeoutDig[2].GetWert(), 60);
    EXPECT_EQ(gelesen.m_AnaGruppen[3].GetWert(), 30);
    EXPECT_EQ(log.CountAt(wxLOG_Warning), 3u);
}

// The signal of a network input offers three choices; the fourth label
// names all inputs together and is shown, never offered.
TEST(R500NWTyp, OffersThreeRowsAndLabelsAllInputs)
{
    r500NWTyp typ;
    const wxArrayString& rows = typ.GetAuswahl();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "unbenutzt");
    EXPECT_EQ(rows[2], "Analog");
    EXPECT_EQ(typ.GetText(3).utf8_string(), "Alle NW-Eingänge");
}

TEST_F(R500Netzwerk, Documentation)
{
    netz.m_Eingaenge[2].m_Bus.SetWert(1);
    netz.m_Eingaenge[2].m_Knoten.SetWert(5);
    netz.m_Eingaenge[2].m_Ausgang.SetWert(3);
    // Position 18 is the analog output 2. It alone supplies the heading "Ausgang 2:" in the
    // shortened text, since no digital output has a source.
    netz.m_Ausgaenge[18].SetQuelle(1, 4, 0);
    const auto doku = [&](bool ohneUnbenutzte) {
        std::string text = pelkotest::Doku([&](DokuTextFile& d) { netz.ZuText(d, ohneUnbenutzte); });
        // Carriage returns are removed so that the expected texts can use a plain line feed.
        std::erase(text, '\r');
        return text;
    };
    const std::string alle = doku(false);
    const std::string ohne = doku(true);
    for (const char* teil : {"DIGITALE AUSGANGSVARIABLE", "Ausgang 2:", "SENDEBEDINGUNGEN", "Analog Ausg. 13..16",
                             "bei Änderung >", "DIGITALE EINGANGSVARIABLE", "TIMEOUTS", "Analog Eing. 13..16"}) {
        EXPECT_NE(alle.find(teil), std::string::npos) << teil;
        EXPECT_NE(ohne.find(teil), std::string::npos) << teil;
    }
    EXPECT_NE(alle.find("Ausgang 16:"), std::string::npos);
    EXPECT_EQ(ohne.find("Ausgang 16:"), std::string::npos) << "outputs without a source left out";
    // The switch is static and so shared by all input variables: if ZuText left it set, later
    // documents would lose their unused variables too.
    EXPECT_FALSE(r500EinVar::OhneUnbenutzte) << "the switch of the input variables is restored";
    EXPECT_NE(alle.find("Eingang 1:\n"), std::string::npos);
    EXPECT_EQ(ohne.find("Eingang 1:\n"), std::string::npos) << "unlinked inputs left out";
    EXPECT_NE(ohne.find("Eingang 2:\n"), std::string::npos);
    // The only linked input is digital, so the shortened text has a line for a digital network
    // output and none for an analog one.
    EXPECT_NE(ohne.find("Dig.NW.Ausg."), std::string::npos);
    EXPECT_EQ(ohne.find("Ana.NW.Ausg."), std::string::npos);
}

// A network output is documented by its heading and its source alone: it
// has no mode, digital or analog. The outputs without a source are left out.
TEST_F(R500Netzwerk, OutputsAreDocumentedByHeadingAndSourceOnly)
{
    netz.m_Ausgaenge[2].SetQuelle(1, 4, 0);
    netz.m_Ausgaenge[18].SetQuelle(1, 4, 0);
    std::string text = pelkotest::Doku([&](DokuTextFile& d) { netz.ZuText(d, true); });
    std::erase(text, '\r');
    // The send conditions follow the two output lists, so their heading marks the end of the part
    // to compare.
    const size_t from = text.find("DIGITALE AUSGANGSVARIABLE");
    const size_t to = text.find("SENDEBEDINGUNGEN");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos) << text;
    // Both outputs appear as number 2, each counted within its own list. The "unbenutzt" after the
    // 4 describes the controller's input 4, not the network output.
    EXPECT_EQ(text.substr(from, to - from), "DIGITALE AUSGANGSVARIABLE:\n"
                                            "    Ausgang 2:\n"
                                            "        Quelle: Eingang\n"
                                            "             4: unbenutzt\n"
                                            "ANALOGE AUSGANGSVARIABLE:\n"
                                            "    Ausgang 2:\n"
                                            "        Quelle: Eingang\n"
                                            "             4: unbenutzt\n");
    for (const r500NWAusgang& ausgang : netz.m_Ausgaenge)
        EXPECT_TRUE(ausgang.IsOhneModus()) << ausgang.GetName();
}

} // namespace
