// The user-defined designations: image records and area, project XML, the
// usage test with its overrides and the replacing command.
#include "codec/DatEeprom.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "RglTestSupport.h"
#include "TestRegler.h"
#include "TestSupport.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>

#include <gtest/gtest.h>

#include <cstring>

using pelkotest::Gespeichert;
using pelkotest::Leser;
using rgltest::TestRegler;

namespace
{

// An image of n bytes pre-filled with 0xA5, so bytes a writer skips show.
struct BenDefImage {
    DatEeprom image;
    explicit BenDefImage(uint32_t n, int32_t version = 21)
    {
        image.Alloc(n, 0xA5);
        image.SetDataFormatVersion(version);
    }
    // The cast to an unsigned byte is needed because char may be signed: 0xA5 would then be
    // negative and not equal the constant.
    uint8_t operator[](size_t i) const { return uint8_t(image.GetData()[i]); }
};

// Writes one record and returns its 50 bytes. The image is two bytes longer, so the helper can
// check that the position moved by exactly one record and that the byte behind it still has its
// fill value.
std::vector<uint8_t> Record(const r700BenDefBez& bdb)
{
    BenDefImage img(BDBEepromSize + 2);
    char* pos = img.image.GetData();
    bdb.SchreibEeprom(pos);
    EXPECT_EQ(pos - img.image.GetData(), BDBEepromSize);
    EXPECT_EQ(img[BDBEepromSize], 0xA5);
    return std::vector<uint8_t>(img.image.GetData(), img.image.GetData() + BDBEepromSize);
}

} // namespace

TEST(BenDefBez, RecordBytes)
{
    r700BenDefBez bdb(3);
    EXPECT_EQ(bdb.GetName(), "bdb3");
    // An empty text is written as 50 zero bytes. Skipped bytes would show the fill value 0xA5
    // instead.
    EXPECT_EQ(Record(bdb), std::vector<uint8_t>(50, 0));

    bdb.SetText("abc");
    std::vector<uint8_t> abc(50, 0);
    // A character takes two bytes, low byte first, so "abc" puts its letters at 0, 2 and 4 with
    // zeros between.
    abc[0] = 0x61;
    abc[2] = 0x62;
    abc[4] = 0x63;
    EXPECT_EQ(Record(bdb), abc);

    bdb.SetText(wxString('x', 24));
    std::vector<uint8_t> voll = Record(bdb);
    // The 24th character starts at byte 2 * 23 = 46. Bytes 48 and 49 are left for the closing
    // zero, which makes up the 50 bytes of a record.
    EXPECT_EQ(voll[46], 'x');
    EXPECT_EQ(voll[48], 0);
    EXPECT_EQ(voll[49], 0);

    // SetText() accepts a text that is too long. The writer reports it with an assertion and
    // stores 24 characters, keeping the closing zero.
    bdb.SetText(wxString('y', 25));
    {
        pelkotest::ExpectAsserts expect;
        std::vector<uint8_t> cut = Record(bdb);
        EXPECT_EQ(cut[46], 'y');
        EXPECT_EQ(cut[48], 0);
        EXPECT_TRUE(expect.Saw("m_Text.length() <= BDBLengthMax"));
    }
}

TEST(BenDefBez, RecordReadStopsAtZeroAndNeverPastTheRecord)
{
    // The first case fills the record without a closing zero, so the length limit has to end the
    // text. In the second, D83D and DE00 form one character from a pair. The third has a zero
    // after "ab", and the "c" behind it is ignored.
    struct Case {
        std::vector<uint8_t> bytes;
        const char* text;
    } cases[] = {
        {std::vector<uint8_t>(50, 0x41), "䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁䅁"},
        {{0xE4, 0, 0x3D, 0xD8, 0x00, 0xDE}, "ä\U0001F600"},
        {{0x61, 0, 0x62, 0, 0, 0, 0x63, 0}, "ab"},
    };
    // One record reads every case in turn: a shorter text replaces a longer
    // one whole.
    r700BenDefBez bdb(0);
    for (const Case& c : cases) {
        BenDefImage img(64);
        // Clears the fill value, so that a case with fewer bytes than a record is followed by
        // zeros and ends there.
        std::memset(img.image.GetData(), 0, 64);
        std::copy(c.bytes.begin(), c.bytes.end(), img.image.GetData());
        // A marker right behind the record: reading beyond the 50 bytes would pick it up.
        img.image.GetData()[50] = 0x5A;
        const char* pos = img.image.GetData();
        bdb.LiesEeprom(img.image, pos);
        EXPECT_EQ(pos - img.image.GetData(), BDBEepromSize);
        EXPECT_EQ(bdb.GetText().utf8_string(), c.text);
    }
}

// An area is its records plus rest bytes: 250 * 50 = 12500 and 12 more, or 100 * 50 = 5000 and 8
// more. Writer and reader both have to step over the rest, or whatever follows in the image would
// be out of place.
TEST(BenDefBezListe, AreaSizesAndRestBytes)
{
    struct Case {
        int anz;
        int groesse;
    } cases[] = {{250, 12512}, {100, 5008}};
    for (const Case& c : cases) {
        TestRegler regler(c.anz);
        // Using the last entry shows that its record starts at (anz - 1) * 50, directly before the
        // rest bytes.
        regler.bdb.SetText(c.anz - 1, "z");
        BenDefImage img(uint32_t(c.groesse + 4));
        char* pos = img.image.GetData();
        regler.bdb.SchreibEeprom(pos);
        EXPECT_EQ(pos - img.image.GetData(), c.groesse);
        EXPECT_EQ(img[size_t(c.anz - 1) * 50], 'z');
        EXPECT_EQ(img[size_t(c.anz) * 50 - 1], 0);
        EXPECT_EQ(img[size_t(c.anz) * 50], 0xA5) << "rest bytes are not written";
        EXPECT_EQ(img[size_t(c.groesse - 1)], 0xA5);

        TestRegler gelesen(c.anz);
        const char* lies = img.image.GetData();
        gelesen.bdb.LiesEeprom(img.image, lies);
        EXPECT_EQ(lies - img.image.GetData(), c.groesse);
        EXPECT_EQ(gelesen.bdb.GetText(c.anz - 1), "z");
        EXPECT_TRUE(gelesen.bdb.IsEmpty(0));
    }
}

TEST(BenDefBezListe, OldImagesHoldHundredRecords)
{
    TestRegler alt(250);
    alt.bdb.SetText(99, "neunundneunzig");
    alt.bdb.SetText(100, "hundert");
    // Format version 14 makes the reader expect the old layout. The writer receives just a
    // position, so it still writes all 250 records, and "hundert" is in the image although the
    // reader must not fetch it.
    BenDefImage img(12512, 14);
    char* pos = img.image.GetData();
    alt.bdb.SchreibEeprom(pos);

    TestRegler regler(250);
    regler.bdb.SetText(100, "bleibt");
    regler.bdb.SetText(249, "auch");
    const char* lies = img.image.GetData();
    regler.bdb.LiesEeprom(img.image, lies);
    // The reader moves on by the size of the hundred-record area, 5008, not by 12512. Entries from
    // 100 on are not cleared and keep the texts set before.
    EXPECT_EQ(lies - img.image.GetData(), 5008);
    EXPECT_EQ(regler.bdb.GetText(99), "neunundneunzig");
    EXPECT_EQ(regler.bdb.GetText(100), "bleibt");
    EXPECT_EQ(regler.bdb.GetText(249), "auch");
}

// Compares the whole output with line ends and indentation. Without any text the block is still
// written, just empty, and an entry is identified by its name and not by its position.
TEST(BenDefBezListe, XmlWritesSetEntriesOnly)
{
    TestRegler regler;
    EXPECT_EQ(Gespeichert([&](d2aIOHandlerXMLWrite& w) { regler.bdb.Save(w); }),
              "\r\n<r>\r\n    <rgl block=\"BDBListe\">\r\n    </rgl>\r\n</r>");
    regler.bdb.SetText(3, "A & B");
    regler.bdb.SetText(7, "Pumpe");
    EXPECT_EQ(Gespeichert([&](d2aIOHandlerXMLWrite& w) { regler.bdb.Save(w); }),
              "\r\n<r>\r\n    <rgl block=\"BDBListe\">\r\n"
              "        <bdb name=\"bdb3\" text=\"A &amp; B\"/>\r\n"
              "        <bdb name=\"bdb7\" text=\"Pumpe\"/>\r\n    </rgl>\r\n</r>");
}

TEST(BenDefBezListe, XmlLoadInOrderOnly)
{
    {
        TestRegler regler;
        // Entry 5 does not occur in the XML. Its text must survive, as loading changes just the
        // entries it finds.
        regler.bdb.SetText(5, "alt");
        Leser leser("<rgl block=\"BDBListe\"><bdb name=\"bdb3\" text=\"drei\"/>"
                    "<bdb name=\"bdb7\" text=\"sieben\"/></rgl><next/>");
        regler.bdb.Load(leser.reader);
        EXPECT_EQ(regler.bdb.GetText(3), "drei");
        EXPECT_EQ(regler.bdb.GetText(7), "sieben");
        EXPECT_EQ(regler.bdb.GetText(5), "alt");
        // After loading, the reader has to stand on the element behind the block, where the caller
        // goes on reading.
        EXPECT_EQ(leser.reader.GetTagName(), "next");
    }
    // Names have to come in ascending order and lie within the list. Going back from bdb7 to bdb3,
    // or naming an entry past the end, ends in an exception.
    for (const char* falsch : {"<bdb name=\"bdb7\" text=\"x\"/><bdb name=\"bdb3\" text=\"y\"/>",
                               "<bdb name=\"bdb250\" text=\"x\"/>"}) {
        TestRegler regler;
        Leser leser(std::string("<rgl block=\"BDBListe\">") + falsch + "</rgl>");
        EXPECT_THROW(regler.bdb.Load(leser.reader), d2aIOHandlerXMLException) << falsch;
    }
    {
        TestRegler regler;
        Leser leser("<rgl block=\"BDBListe\"><bdb name=\"bdb0\" text=\"" + std::string(30, 'q') +
                    "\"/></rgl>");
        regler.bdb.Load(leser.reader);
        // A text that is too long is no error when loading: 30 characters are shortened to the 24
        // a record can hold.
        EXPECT_EQ(regler.bdb.GetText(0), wxString('q', 24));
    }
}

TEST(BenDefBezListe, UsageThroughOutputsAndOverrides)
{
    TestRegler regler;
    r700Ausgang& aus = regler.ausgaenge[2];
    aus.SetTyp(r700Ausgang::Schaltausgang);
    aus.SetBez(2, 17, 0);
    EXPECT_TRUE(regler.bdb.IsUsed(17, nullptr));
    EXPECT_FALSE(regler.bdb.IsUsed(16, nullptr));

    // The copy stands for outputs edited but not yet applied: output 2 no longer uses entry 17
    // there, while the controller's own still does.
    std::vector<r700Ausgang> kopie = regler.ausgaenge;
    kopie[2].SetBez(0, 1, 0);
    // The holder list points into the copy, and the override in turn stores the address of that
    // list. Both must outlive the check.
    const BDBErsatz::Halter halter = BDBErsatz::HalterVon(kopie);
    BDBErsatz ersatz;
    ersatz.m_Listen[BDBErsatz::Ausgaenge] = &halter;
    EXPECT_FALSE(regler.bdb.IsUsed(17, &ersatz));

    // An unused output keeps no user-defined designation.
    aus.SetTyp(r700Ausgang::TypUnbenutzt);
    EXPECT_FALSE(regler.bdb.IsUsed(17, nullptr));
}

TEST(BenDefBezListe, UsageThroughDevicesAndOtherKinds)
{
    TestRegler regler;
    r700Ausgang kanal(&regler, 1, 3);
    kanal.SetTyp(r700Ausgang::Schaltausgang);
    kanal.SetBez(2, 9, 0);
    regler.mitVexa = true;
    // One device with a single channel, which uses entry 9.
    regler.vexa = {{&kanal}};
    EXPECT_TRUE(regler.bdb.IsUsed(9, nullptr));

    r700Ausgang ohne = kanal;
    ohne.SetBez(0, 0, 0);
    const BDBErsatz::Halter geraet{&ohne};
    BDBErsatz ersatz;
    // The override replaces the channels of device 1 with a list that does not use entry 9, so the
    // controller's own channel no longer counts.
    ersatz.m_VexaGeraet = &geraet;
    ersatz.m_VexaNr = 1;
    EXPECT_FALSE(regler.bdb.IsUsed(9, &ersatz));

    regler.vexa.clear();
    regler.halter[BDBErsatz::KnxAus] = {&kanal};
    EXPECT_TRUE(regler.bdb.IsUsed(9, nullptr));
    regler.halter.clear();
    // Two functions, neither using entry 9. The override puts kanal in place of the second, so the
    // entry is in use with the override and unused without it.
    regler.halter[BDBErsatz::Funktion] = {&ohne, &ohne};
    ersatz.m_Funktion = &kanal;
    ersatz.m_FunktionNr = 2;
    EXPECT_FALSE(regler.bdb.IsUsed(9, nullptr));
    EXPECT_TRUE(regler.bdb.IsUsed(9, &ersatz));
}

TEST(BenDefBezListe, CommandSwapsTheTexts)
{
    TestRegler regler;
    regler.bdb.SetText(1, "alt");
    r700BenDefBezListe neu(regler.bdb);
    neu.SetText(1, "neu");
    neu.SetText(2, "zwei");
    // The command is given the list to change and a copy with the new texts. Doing and undoing
    // exchange the two, so entry 2, empty before, has to be empty again after Undo().
    d2aCommand_r700BenDefBez cmd(&regler.bdb, neu);
    EXPECT_EQ(cmd.GetCommandId()->GetName(), "r700BenDefBez");
    EXPECT_TRUE(cmd.CanUndo());
    EXPECT_TRUE(cmd.Do());
    EXPECT_EQ(regler.bdb.GetText(1), "neu");
    EXPECT_EQ(regler.bdb.GetText(2), "zwei");
    // The exchange must not affect which controller the list belongs to, since the usage test asks
    // it for the records.
    EXPECT_EQ(regler.bdb.GetRegler(), &regler);
    EXPECT_TRUE(cmd.Undo());
    EXPECT_EQ(regler.bdb.GetText(1), "alt");
    EXPECT_TRUE(regler.bdb.IsEmpty(2));
    EXPECT_TRUE(cmd.Redo());
    EXPECT_EQ(regler.bdb.GetText(1), "neu");
    // Do(), Undo() and Redo() each report one change to the controller.
    EXPECT_EQ(regler.modified, 3);
}
