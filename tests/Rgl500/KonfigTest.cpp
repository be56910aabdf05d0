// The RGL500's controller-wide configurations: the CAN data logging, the
// greeting and the function overview, each in its image record, its "rgl"
// element and the documentation, with the references that follow deleted
// blocks and messages.
#include "R500TestBlocks.h"
#include "R500TestSupport.h"
#include "Rgl500/DataFunkUeber.h"
#include "Rgl500/RGL500.h"
#include "TempDir.h"
#include "TestSupport.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

namespace
{

// Every test gets a fresh controller of its own. Bytes and Lies are the two directions of a
// record, writing to and reading from a plain byte vector, and both also check how far the record
// moves the position.
struct R500Konfig : ::testing::Test {
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);

    // gtest calls this after the members are built, so rgl already exists here, and before the
    // test body, so the test blocks are registered by the time Neu places one.
    void SetUp() override { r500RegistriereTestFunks(); }

    r500TestFunk* Neu(uint8_t typ = 1) { return r500test::Platziere(*rgl, typ); }

    // The bytes a record writes into an area of 0xFF.
    template <class T> std::vector<uint8_t> Bytes(const T& rec, size_t groesse)
    {
        // The filling makes skipped bytes visible: whatever the record does not write still reads
        // 0xFF afterwards.
        std::vector<char> buffer(groesse, char(0xFF));
        char* pos = buffer.data();
        rec.SchreibEeprom(pos);
        // A record has to advance the position by its full size even when it writes nothing,
        // otherwise whatever is written after it would land at the wrong address.
        EXPECT_EQ(size_t(pos - buffer.data()), groesse);
        return std::vector<uint8_t>(buffer.begin(), buffer.end());
    }

    // Returns the messages that reading produced; an empty vector means the bytes were accepted.
    // The whole record must be consumed even when some of its values are rejected.
    template <class T> std::vector<std::string> Lies(T& rec, std::vector<uint8_t> bytes)
    {
        pelkotest::Image image(bytes);
        const char* pos = image.Start();
        rec.LiesEeprom(image.image, pos);
        EXPECT_EQ(size_t(pos - image.Start()), bytes.size());
        return image.Errors();
    }

    // Copies n bytes starting at offset von. Nothing is checked, so von + n must not exceed the
    // size of b.
    static std::vector<uint8_t> Teil(const std::vector<uint8_t>& b, size_t von, size_t n)
    {
        return std::vector<uint8_t>(b.begin() + long(von), b.begin() + long(von + n));
    }
};

TEST_F(R500Konfig, DataLoggingRecord)
{
    const std::vector<uint8_t> b = Bytes(rgl->m_CanDatLog, 0x180);
    // 0x3E is 62, the default Master, and 0x3C is 60, the default Timeout; the XML test below
    // shows the same two values in decimal.
    EXPECT_EQ(Teil(b, 0, 3), (std::vector<uint8_t>{0x3E, 0x3C, 0xFF}));
    EXPECT_EQ(Teil(b, 0x80, 4), (std::vector<uint8_t>{0x02, 0x01, 0xFF, 0xFF}));
    EXPECT_EQ(Teil(b, 0xB4, 2), (std::vector<uint8_t>{0x63, 0x01}));
    EXPECT_EQ(Teil(b, 0xE8, 24), std::vector<uint8_t>(24, 0xFF));
    EXPECT_EQ(Teil(b, 0x100, 2), (std::vector<uint8_t>{0x01, 0x01}));
    EXPECT_EQ(Teil(b, 0x140, 2), (std::vector<uint8_t>{0x63, 0x11}));

    r500CanDatLog gelesen(rgl.Get());
    // Type 2 differs from the type 1 held in b, so the checks below can tell an untouched source
    // from one that was read.
    gelesen.m_Analog[0][0].SetQuelle(2, 5, 0);
    std::vector<uint8_t> leer = b;
    // Only the first byte changes; the rest of the record still holds valid sources. That byte
    // alone therefore marks the record as empty and stops the reading.
    leer[0] = 0xFF;
    EXPECT_TRUE(Lies(gelesen, leer).empty());
    EXPECT_EQ(gelesen.m_Analog[0][0].GetQuelleTyp(), 2) << "an empty record leaves everything";

    std::vector<uint8_t> falsch = b;
    // One above the largest permitted value. The bad byte is reported and Master stays at 62, but
    // reading goes on: the source changes from type 2 to the type 1 in the bytes.
    falsch[0] = 63;
    EXPECT_EQ(Lies(gelesen, falsch), std::vector<std::string>{"Adresse 0x0000: Byte hat Wert 63, erlaubt 1 bis 62"});
    EXPECT_EQ(gelesen.m_Master.GetWert(), 62);
    EXPECT_EQ(gelesen.m_Analog[0][0].GetQuelleTyp(), 1);
}

TEST_F(R500Konfig, DataLoggingReferences)
{
    r500CanDatLog c(rgl.Get());
    // Four sources of type 6, which refer to messages by number, here 2, 3, 5 and 1.
    for (int i = 0; i < 4; ++i)
        c.m_Analog[0][size_t(i)].SetQuelle(6, i < 3 ? std::array{2, 3, 5}[size_t(i)] : 1, 0);
    // Removing message 3 has three effects: a lower number stays (2), the reference to 3 itself is
    // cleared to type 0, and a higher number moves down (5 becomes 4).
    c.MeldRemoved(3);
    EXPECT_EQ(c.m_Analog[0][0].GetIndex(), 2);
    EXPECT_EQ(c.m_Analog[0][1].GetQuelleTyp(), 0);
    EXPECT_EQ(c.m_Analog[0][2].GetIndex(), 4);
    EXPECT_TRUE(c.IsMeld(4));
    EXPECT_FALSE(c.IsMeld(5));

    for (int i = 0; i < 3; ++i)
        c.m_Digital[1][size_t(i)].SetQuelle(6, i + 1, 0);
    // The list gives, for each new position, the old one, counted from 0, while sources count
    // messages from 1. Position 0 takes old 2, so message 3 becomes 1; position 1 takes old 0, so
    // 1 becomes 2; position 2 takes old 1, so 2 becomes 3.
    c.MapMelds({2, 0, 1});
    EXPECT_EQ(c.m_Digital[1][0].GetIndex(), 2);
    EXPECT_EQ(c.m_Digital[1][1].GetIndex(), 3);
    EXPECT_EQ(c.m_Digital[1][2].GetIndex(), 1);
    // The same list applied backwards restores the numbering: the source that went from 3 to 1 is
    // 3 again.
    c.UnmapMelds({2, 0, 1});
    EXPECT_EQ(c.m_Digital[1][2].GetIndex(), 3);

    // Both sources contain a 7, once as a function id and once as a message number. Mapping
    // function 7 to 2 may change only the first.
    c.m_Analog[1][0].SetQuelle(3, 1, 7);
    c.m_Analog[1][1].SetQuelle(6, 7, 0);
    c.MapFunk(7, 2);
    EXPECT_EQ(c.m_Analog[1][0].GetFunkId(), 2);
    EXPECT_EQ(c.m_Analog[1][1].GetIndex(), 7);
    EXPECT_TRUE(c.IsFunk(2));
    c.RemoveFunk(2);
    EXPECT_FALSE(c.IsFunk(2));
}

TEST_F(R500Konfig, DataLoggingXmlAndCommand)
{
    const std::string xml = r500test::Xml([&](d2aIOHandlerXMLWrite& w) { rgl->m_CanDatLog.Save(w); });
    // rfind with position 0 can match only at the very start, so this compares a prefix and leaves
    // the rest of the element open.
    EXPECT_EQ(xml.rfind("<rgl block=\"CanDatLog\"><wert name=\"Master\" val=\"62\"/><wert name=\"Timeout\" "
                        "val=\"60\"/><ev name=\"DS1D1\" qu=\"2\"",
                        0),
              0u)
        << xml;
    // The digital sources of both data sets come before the first analog one, so the element is
    // not ordered by data set.
    EXPECT_LT(xml.find("DS2D13"), xml.find("DS1A1"));
    r500CanDatLog geaendert(rgl.Get());
    geaendert.m_Analog[0][3].ResetQuelle();
    const std::string xml2 = r500test::Xml([&](d2aIOHandlerXMLWrite& w) { geaendert.Save(w); });
    pelkotest::Leser leser(xml2);
    r500CanDatLog gelesen(rgl.Get());
    gelesen.Load(leser.reader);
    // A new record starts with type 1 here, so the 0 proves that a cleared source survives saving
    // and loading. The neighbour shows that the others keep their value.
    EXPECT_EQ(gelesen.m_Analog[0][3].GetQuelleTyp(), 0);
    EXPECT_EQ(gelesen.m_Analog[0][4].GetQuelleTyp(), 1);

    d2aCommand_r500CanDatLog befehl(rgl->m_CanDatLog, geaendert);
    ASSERT_TRUE(befehl.Do());
    EXPECT_EQ(rgl->m_CanDatLog.m_Analog[0][3].GetQuelleTyp(), 0);
    // The values are taken over from another record, yet the source must still refer to the
    // controller that owns the target.
    EXPECT_EQ(rgl->m_CanDatLog.m_Analog[0][3].GetRegler(), rgl.Get());
    ASSERT_TRUE(befehl.Undo());
    EXPECT_EQ(rgl->m_CanDatLog.m_Analog[0][3].GetQuelleTyp(), 1);

    const std::string doku = pelkotest::Doku([&](DokuTextFile& d) { rgl->m_CanDatLog.ZuText(d); });
    EXPECT_NE(doku.find("Datensatz 2"), std::string::npos) << doku;
    EXPECT_LT(doku.find("Analog 1"), doku.find("Digital 1")) << doku;
}

// The controller-wide blocks belong to a project's controller: an element
// library neither writes nor expects them, and loading one keeps them.
TEST_F(R500Konfig, LibrariesLeaveTheControllerWideBlocksOut)
{
    // All three values differ from the state of a new controller, so an unwanted write would have
    // content and an unwanted load would show as a change.
    rgl->m_CanDatLog.m_Master.SetWert(5);
    rgl->m_FunkUeber.m_Zeilen = {{6, 6, 0}};
    rgl->m_Begruessung.m_Indiv = true;
    r500test::ProjektWriter writer;
    // The writer must know that it writes a library before the blocks are saved, since their Save
    // methods take the decision from it.
    writer.SetBibliothek(true);
    writer.Begin();
    writer.WriteStartElement("r");
    rgl->m_CanDatLog.Save(writer);
    rgl->m_FunkUeber.Save(writer);
    rgl->m_Begruessung.Save(writer);
    writer.WriteEndElement();
    EXPECT_EQ(writer.End().find("<rgl"), std::string::npos);

    r500test::ProjektReader reader;
    reader.SetBibliothek(true);
    reader.Begin("<r><x/></r>");
    // After these two steps the reader stands on x, an element that none of the three blocks
    // knows. Each Load must return without moving on from it.
    reader.Next();
    reader.Next();
    rgl->m_CanDatLog.Load(reader);
    rgl->m_FunkUeber.Load(reader);
    rgl->m_Begruessung.Load(reader);
    EXPECT_EQ(reader.GetTagName(), "x") << "nothing expected in a library";
    EXPECT_EQ(rgl->m_CanDatLog.m_Master.GetWert(), 5);
    EXPECT_EQ(rgl->m_FunkUeber.m_Zeilen.size(), 1u);
    EXPECT_TRUE(rgl->m_Begruessung.m_Indiv);
}

TEST_F(R500Konfig, GreetingRecordXmlAndTemplates)
{
    // The built-in lines fill the display's 22 columns, the model centred.
    const r500Begruessung vorgabe(1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(vorgabe.GetZeile(i).length(), 22u) << i;
    EXPECT_EQ(vorgabe.GetZeile(2), wxString(22, '-'));
    // 7 blanks, 6 letters and 9 blanks make up the 22 columns.
    EXPECT_EQ(vorgabe.GetZeile(3), "       RGL500         ");
    EXPECT_FALSE(vorgabe.m_Indiv);
    r500Begruessung& g = rgl->m_Begruessung;
    EXPECT_EQ(Bytes(g, 0x80), std::vector<uint8_t>(0x80, 0xFF)) << "not individual: nothing written";
    g.m_Indiv = true;
    EXPECT_TRUE(g.SetZeile(0, "Heizung"));
    EXPECT_TRUE(g.SetZeile(1, wxString::FromUTF8("Wärme")));
    // The return value tells whether the text can be shown as it is: the small ä of the line above
    // is accepted, the capital Ä is not.
    EXPECT_FALSE(g.SetZeile(2, wxString::FromUTF8("Ärger")));
    const std::vector<uint8_t> b = Bytes(g, 0x80);
    // In the record a line is padded with blanks to 22 bytes. The first one starts at offset 2,
    // the second at 2 + 22 = 24.
    std::vector<uint8_t> zeile1 = {'H', 'e', 'i', 'z', 'u', 'n', 'g'};
    zeile1.resize(22, ' ');
    EXPECT_EQ(Teil(b, 2, 22), zeile1);
    // Offset 25 is the second character of the second line. The display has its own code for ä,
    // 128, which differs from the 0xE4 in the template file below.
    EXPECT_EQ(b[2 + 22 + 1], 128) << "ä";
    EXPECT_EQ(b[0x7F], 0);
    EXPECT_EQ(b[0], 0xFF);

    r500Begruessung gelesen(1);
    std::vector<uint8_t> bad = b;
    // Offset 3 is the second character of the first line, the e of Heizung. It lies above the
    // limit of 130, so it is reported and replaced by a blank; the padding at the end of the line
    // is removed on reading.
    bad[3] = 200;
    EXPECT_EQ(Lies(gelesen, bad), std::vector<std::string>{"Adresse 0x0003: Byte hat Wert 200, erlaubt 32 bis 130"});
    EXPECT_TRUE(gelesen.m_Indiv);
    EXPECT_EQ(gelesen.GetZeile(0), "H izung");
    EXPECT_EQ(gelesen.GetZeile(1), wxString::FromUTF8("Wärme"));

    pelkotest::LogCapture log;
    pelkotest::Leser leser("<rgl block=\"Begruessung\" indiv=\"true\"><zeile nr=\"0\" text=\"Eine viel zu lange "
                           "Zeile mit Ä\"/><zeile nr=\"1\" text=\"b\"/><zeile nr=\"2\" text=\"c\"/><zeile nr=\"3\" "
                           "text=\"d\"/></rgl>");
    gelesen.Load(leser.reader);
    // The text is cut after 22 characters. The Ä lies behind the cut, and the whole load leaves a
    // single log entry.
    EXPECT_EQ(gelesen.GetZeile(0), "Eine viel zu lange Zei");
    EXPECT_EQ(log.Entries().size(), 1u);

    pelkotest::TempDir dir;
    const wxString pfad = wxString::FromUTF8(dir.Path("g.bgs"));
    wxString fehler;
    ASSERT_TRUE(g.SchreibVorlage(pfad, fehler)) << fehler;
    const std::string datei = pelkotest::TempDir::Read(dir.Path("g.bgs"));
    // A template begins with the device type, which LiesVorlage compares, followed by the lines,
    // each ended by CR LF and with one byte per character.
    EXPECT_EQ(datei.rfind("RGL500\r\nHeizung\r\nW\xE4rme\r\n", 0), 0u);
    pelkotest::TempDir::Put(dir.Path("kurz.bgs"), "RGL500\r\n");
    ASSERT_TRUE(gelesen.LiesVorlage(wxString::FromUTF8(dir.Path("kurz.bgs")), fehler));
    // A template that ends early is still valid; the lines it lacks become empty and do not keep
    // their previous text.
    EXPECT_EQ(gelesen.GetZeile(3), "");
    pelkotest::TempDir::Put(dir.Path("fremd.bgs"), "RGL700\r\nx\r\n");
    EXPECT_FALSE(gelesen.LiesVorlage(wxString::FromUTF8(dir.Path("fremd.bgs")), fehler));
    EXPECT_EQ(fehler, wxString::FromUTF8("Gerätetyp der Vorlage passt nicht."));
}

// The overview's text lists by block type: their lengths decide which text
// ids an image may carry, so every count and the ends of every list are
// held here.
TEST(R500FunkUeberTexte, EveryBlockTypeHasItsListOfTexts)
{
    // Text ids count from 0, so a list of 22 texts, as for type 1, has the ids 0 to 21 and letzter
    // is the text with id anzahl - 1.
    struct Liste {
        int typ, anzahl;
        const char* erster;
        const char* letzter;
    };
    const Liste listen[] = {
        {0, 1, "------------", "------------"},       {1, 22, "Funktionsstatus", "Mischer"},
        {2, 17, "Funktionsstatus", "Anforderung"},    {3, 14, "Funktionsstatus", "Einmaliges Laden"},
        {4, 17, "Funktionsstatus", "Ladepumpe"},      {5, 21, "Funktionsstatus", "Wirks. Solltemp."},
        {6, 19, "Funktionsstatus", "Solarkreis"},     {7, 11, "Funktionsstatus", "Spülvorgang"},
        {8, 24, "Funktionsstatus", "Regelparameter"}, {9, 10, "Funktionsstatus", "Wa < Wb + Diff"},
        {10, 5, "Eingangsvariable", "Inv.Ergebnis"},  {11, 7, "Eingangsvariable", "Mittelwert"},
        {12, 10, "Eingangsvariable", "Wärmemenge"},   {13, 8, "Funktion starten", "Br.Leistung"},
        {14, 10, "Funktionsstatus", "Inv.Ausgang"},   {15, 8, "Eingangsvariable", "Blockierz. Schaltuhr"},
        {16, 11, "Funktionsstatus", "Spülvorgang"},   {17, 6, "Eingangsvariable", "Teiler"},
        {18, 11, "Funktionsstatus", "Kühlung"},       {19, 10, "Eingangsvariable", "T.Reg.Eff"},
        {20, 10, "Eingangsvariable", "Fehler Diff."}, {21, 6, "Eingangsvariable", "Zyklisch"},
        {22, 10, "Eingangsvariable", "Profil Aktiv"}, {23, 8, "Funktionsstatus", "Sollwert"}};
    for (const Liste& l : listen) {
        SCOPED_TRACE(l.typ);
        // Has to stop the test on a wrong count, because the last text is fetched with an index
        // derived from it.
        ASSERT_EQ(r500FuFuTextAnz(l.typ), l.anzahl);
        EXPECT_EQ(GetFUFuText(l.typ, 0).utf8_string(), l.erster);
        EXPECT_EQ(GetFUFuText(l.typ, l.anzahl - 1).utf8_string(), l.letzter);
    }
}

TEST_F(R500Konfig, OverviewRecord)
{
    r500FunkUeber& fu = rgl->m_FunkUeber;
    EXPECT_EQ(Bytes(fu, 0x100), std::vector<uint8_t>(0x100, 0xFF));

    r500FunkUeber gelesen(rgl.Get());
    // 0x100 bytes at two per line are 128 lines. Zeros are valid empty lines, and only the last
    // one is dropped, which leaves 127.
    EXPECT_TRUE(Lies(gelesen, std::vector<uint8_t>(0x100, 0)).empty());
    EXPECT_EQ(gelesen.m_Zeilen.size(), 127u);

    std::vector<uint8_t> b(0x100, 0xFF);
    // A pair is the line type and a number. With type 6 the number selects the source, which then
    // holds for the following lines until the next type 6; with other types it is the text id. So
    // {1, 3} after {6, 1} is text 3 of source 1.
    const uint8_t eintraege[][2] = {{6, 1}, {1, 3}, {6, 0}, {2, 2}, {6, 96}, {4, 1}, {3, 1}, {6, 1}, {1, 5}, {1, 17}};
    for (size_t i = 0; i < std::size(eintraege); ++i) {
        b[2 * i] = eintraege[i][0];
        b[2 * i + 1] = eintraege[i][1];
    }
    // The address is that of the second byte, 2 * i + 1: entry 4 gives 0x0009, entry 9 gives
    // 0x0013. The invalid source 96 is reported again for entries 5 and 6, which inherit it, and
    // ends with the {6, 1} of entry 7.
    EXPECT_EQ(Lies(gelesen, b), (std::vector<std::string>{
                                    "Adresse 0x0009: Funktionsübersicht, Quelle 96 ungültig",
                                    "Adresse 0x000B: Funktionsübersicht, Zeile 5 hat Typ 4",
                                    "Adresse 0x000B: Funktionsübersicht, Quelle 96 ungültig",
                                    "Adresse 0x000D: Funktionsübersicht, Quelle 96 ungültig",
                                    "Adresse 0x0013: Funktionsübersicht Zeile 10, Quelle 1 TextId 17 ungültig",
                                }));
    ASSERT_EQ(gelesen.m_Zeilen.size(), 10u);
    // Invalid lines are kept with their inherited source rather than dropped. That is what lets
    // the record be written back byte for byte.
    EXPECT_EQ(gelesen.m_Zeilen[5], (r500FUZeile{4, 96, 1}));
    EXPECT_EQ(gelesen.GetText(1), "3:" + rgl->m_EingangListe[3].GetBez());
    EXPECT_EQ(gelesen.GetText(3), "Uhrzeit");
    EXPECT_EQ(Bytes(gelesen, 0x100), b) << "written back as read";

    // 128 lines fill the record; a trailing empty line is dropped on reading.
    r500FunkUeber voll(rgl.Get());
    voll.m_Zeilen.assign(128, r500FUZeile{6, 1, 0});
    // Type 0 is an empty line. Its source is not stored in the record, and as the last line it
    // disappears on reading.
    voll.m_Zeilen.back() = r500FUZeile{0, 1, 0};
    const std::vector<uint8_t> vb = Bytes(voll, 0x100);
    EXPECT_TRUE(Lies(gelesen, vb).empty());
    EXPECT_EQ(gelesen.m_Zeilen.size(), 127u);
    voll.m_Zeilen.push_back(r500FUZeile{6, 2, 0});
    // Exactly the size of the record: 129 lines would need 258 bytes, so Schreib has to refuse the
    // last line instead of writing beyond the buffer.
    char puffer[0x100];
    char* pos = puffer;
    EXPECT_FALSE(voll.Schreib(pos)) << "a 129th line is reported";
}

TEST_F(R500Konfig, OverviewXmlDocumentationAndReferences)
{
    r500TestFunk* f = Neu(6);
    f->SetBez(0, 1, 0);
    r500FunkUeber& fu = rgl->m_FunkUeber;
    // Sources from 3 upwards stand for blocks, at function id + 3, so source 3 is the block with
    // id 0 placed above. {2, 3, 5} is therefore text 5 of the list for block type 6.
    fu.m_Zeilen = {{6, 3, 0}, {2, 3, 5}, {6, 1, 0}, {1, 1, 1}};
    EXPECT_EQ(fu.GetText(0), "SOLAR");
    EXPECT_EQ(fu.GetText(1), "T.Koll.Ist");
    const std::string doku = pelkotest::Doku([&](DokuTextFile& d) { fu.ZuText(d); });
    EXPECT_NE(doku.find("Q:"), std::string::npos) << doku;
    EXPECT_NE(doku.find("F:"), std::string::npos) << doku;

    const std::string xml = r500test::Xml([&](d2aIOHandlerXMLWrite& w) { fu.Save(w); });
    // Unlike the record, the XML stores the source with the line, so a line can be loaded without
    // knowing the ones before it.
    EXPECT_EQ(xml.rfind("<rgl block=\"FunkUeber\" anz=\"4\"><fu nr=\"0\" typ=\"6\" qu=\"3\" text=\"0\"/>", 0), 0u)
        << xml;
    pelkotest::Leser leser(xml);
    r500FunkUeber gelesen(rgl.Get());
    gelesen.Load(leser.reader);
    EXPECT_EQ(gelesen.m_Zeilen, fu.m_Zeilen);

    EXPECT_TRUE(fu.IsFunk(0));
    fu.MapFunk(0, 5);
    // Function 0 was source 3; as function 5 it becomes 5 + 3 = 8.
    EXPECT_EQ(fu.m_Zeilen[1].m_Quelle, 8);
    fu.RemoveFunk(5);
    // Both lines of source 8 go, the heading and its value; the two lines of source 1 remain.
    EXPECT_EQ(fu.m_Zeilen.size(), 2u);
    EXPECT_FALSE(fu.IsFunk(5));
}

} // namespace
