// The data-logging configuration: defaults, the image block against its
// layout (images pre-filled with 0xA5) and its old forms, the DatLog element
// with its old forms and the send values, source queries and renumbering.
#include "BusTestSupport.h"
#include "FakeReglerQ9.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/fixed/DataDatLog.h"
#include "RglTestSupport.h"
#include "TestRegler.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using bustest::FilledImage;
using pelkotest::FakeReglerQ9;

namespace
{

// A controller with the RGL700's outputs whose function list holds heat
// meters of the given ids.
struct WmzRegler : rgltest::TestRegler {
    // Both overrides below answer from this list, so a test fills it before the configuration asks
    // for heat meters.
    std::vector<int> wmz;
    std::vector<int> GetFunkIdsVonKlasse(const char* klasse) const override
    {
        // The comparison goes through std::string so that the characters are compared and not the
        // pointers. A class name other than this one gets an empty list.
        return std::string(klasse) == "r700FunkWMZ" ? wmz : std::vector<int>();
    }
    bool HatFunkId(int id) const override { return std::find(wmz.begin(), wmz.end(), id) != wmz.end(); }
};

// Packs a source into one comparable text: type, input or output number, function id, AV index.
// "3/0/7/11" is AV index 11 of function 7, with number 0 because a function source has none;
// "2/4/0/1" is output 4 with AV index 1.
std::string Quelle(r700EinVar& e)
{
    return std::to_string(e.GetQTyp()) + "/" + std::to_string(e.GetQEANr()) + "/" +
           std::to_string(e.GetQFunkId()) + "/" + std::to_string(e.GetQAvIndex());
}

// Overwrites consecutive bytes from offset at and leaves the rest of the image with its fill. The
// caller must keep at plus the number of bytes inside the image, as nothing is checked here.
void Setze(FilledImage& img, size_t at, std::initializer_list<uint8_t> bytes)
{
    for (uint8_t b : bytes)
        img.Data()[at++] = char(b);
}

} // namespace

TEST(DatLog, Defaults)
{
    FakeReglerQ9 regler;
    r700DatLog d(&regler);
    EXPECT_EQ(d.m_Interv.GetWert(), 30);
    EXPECT_EQ(d.m_SDLog.GetWert(), 0);
    EXPECT_EQ(Quelle(d.GetAnalog(16)), "1/16/0/0");
    EXPECT_EQ(Quelle(d.GetDigital(1)), "2/1/0/0");
    EXPECT_FALSE(d.GetAnalog(17).IsBenutzt());
    EXPECT_FALSE(d.GetDigital(17).IsBenutzt());
    EXPECT_EQ(d.GetAnalog(3).GetXmlName(), "A3");
    EXPECT_EQ(d.GetDigital(3).GetLabel(), "Digital 3");
    // Without a controller the entries start unused, whereas the constructor with a controller
    // presets them to inputs 1 to 16 and outputs 1 to 16.
    r700DatLog leer;
    EXPECT_FALSE(leer.GetAnalog(1).IsBenutzt());
    // Called with true, SetStandard empties the chosen list instead of presetting it; the digital
    // list must stay as it was.
    d.SetStandard(r700DatLog::ListeAnalog, true);
    EXPECT_FALSE(d.GetAnalog(1).IsBenutzt());
    EXPECT_TRUE(d.GetDigital(1).IsBenutzt());
}

TEST(DatLog, ImageBlockLayout)
{
    FakeReglerQ9 regler;
    r700DatLog d(&regler);
    // 600 needs two bytes, so the image also shows the byte order: 600 is 0x0258 and is stored as
    // 58 02, low byte first.
    d.m_Interv = 600;
    d.m_SDLog = 1;
    d.GetSendA(2) = 500;
    d.GetSendD(64) = 1;
    d.GetAnalog(2).SetQuelle(r700EinVar::QAusgang, 4, 0, 1);
    // The extra byte behind the block keeps its fill value only if SchreibEeprom stays within
    // BlockGroesse.
    FilledImage img(r700DatLog::BlockGroesse + 1);
    char* pos = img.Data();
    d.SchreibEeprom(pos);
    EXPECT_EQ(pos - img.Data(), r700DatLog::BlockGroesse);
    EXPECT_EQ(img.Hex(0, 3), "58 02 01");
    EXPECT_TRUE(img.Untouched(3, 32));
    // Analog records are 16 bytes long and start at 32, so entry 2 lies at 32 + 16 = 48. Output 4
    // is stored zero-based as 03, the AV index is in byte 5, and the send value 500 (0x01F4) takes
    // bytes 11 and 12 as F4 01.
    EXPECT_EQ(img.Hex(48, 61), "02 03 00 00 00 01 00 00 00 00 00 F4 01");
    // Entry 1 was not given a send value, so bytes 11 and 12 of its record hold the default 30
    // (0x1E).
    EXPECT_EQ(img.Hex(43, 45), "1E 00");
    EXPECT_TRUE(img.Untouched(61, 64));
    // 64 analog records of 16 bytes end at 32 + 1024 = 1056. The gap up to the digital records at
    // 2080 must not be written.
    EXPECT_TRUE(img.Untouched(1056, 2080));
    const size_t d64 = 2080 + 16 * 63;
    // A digital send value takes one byte, byte 11 of the record, so the bytes from 12 on stay
    // untouched.
    EXPECT_EQ(img.Hex(d64, d64 + 12), "00 00 00 00 00 00 00 00 00 00 00 01");
    EXPECT_TRUE(img.Untouched(d64 + 12, r700DatLog::BlockGroesse + 1));

    for (int32_t version : {7, 6}) {
        img.image.SetDataFormatVersion(version);
        r700DatLog back(&regler);
        // 100 differs from both the default 30 and the stored 600, so the later check can tell a
        // kept interval from a reset or a loaded one.
        back.m_Interv = 100;
        const char* lies = img.Data();
        back.LiesEeprom(img.image, lies);
        // The read position moves on by the whole block even where header values are skipped, so
        // whatever follows in the image is still found.
        EXPECT_EQ(lies - img.Data(), r700DatLog::BlockGroesse);
        EXPECT_TRUE(img.Errors().empty()) << version;
        // Version 6 keeps interval and SD switch.
        EXPECT_EQ(back.m_Interv.GetWert(), version == 7 ? 600 : 100);
        EXPECT_EQ(back.m_SDLog.GetWert(), version == 7 ? 1 : 0);
        EXPECT_EQ(Quelle(back.GetAnalog(2)), "2/4/0/1");
        EXPECT_EQ(back.GetSendA(2).GetWert(), 500);
        EXPECT_EQ(back.GetSendD(64).GetWert(), 1);
    }
}

// Format 5 holds two data sets of 16 analog and 13 digital records. Reading moves analog record 16
// + n to entry 24 + n, which frees entries 17 to 24 for four speed levels and two heat meters with
// two entries each; digital records keep their position.
TEST(DatLog, OldImagesAndTheirConversion)
{
    struct Case {
        const char* was;
        // Counted within data set 2: 6 means record 22, which ends up in entry 24 + 6 = 30, so a
        // third heat meter follows at 31 and 32.
        int letzterBenutzt; // highest used analog record of data set 2, 0 for none
        std::vector<int> wmz;
        std::vector<std::pair<int, std::string>> erwartet;
    };
    const Case cases[] = {
        {"record 17 into entry 25, speed levels, two heat meters",
         1,
         {7, 8},
         {{25, "2/5/0/0"},
          {17, "2/1/0/1"},
          {18, "2/2/0/1"},
          {19, "2/6/0/1"},
          {20, "2/7/0/1"},
          {21, "3/0/7/0"},
          {22, "3/0/7/11"},
          {23, "3/0/8/0"},
          {24, "3/0/8/11"}}},
        {"the third heat meter after the highest used entry",
         6,
         {7, 8, 9},
         {{30, "2/5/0/0"}, {31, "3/0/9/0"}, {32, "3/0/9/11"}}},
        {"without data set 2 the third starts at 25", 0, {7, 8, 9}, {{25, "3/0/9/0"}, {26, "3/0/9/11"}}},
    };
    for (const Case& c : cases) {
        WmzRegler regler;
        regler.wmz = c.wmz;
        for (int nr : {1, 2, 6, 7})
            regler.ausgaenge[size_t(nr)].SetTyp(r700Ausgang::Drehzahlregelung);
        r700DatLog d(&regler);
        FilledImage img(r700DatLog::BlockGroesse);
        img.image.SetDataFormatVersion(5);
        // The seven source bytes of each old record are zeroed so that it reads as unused; the
        // 0xA5 fill would otherwise be taken as a source.
        for (int r = 1; r <= 32; ++r)
            Setze(img, size_t(32 + 16 * (r - 1)), {0, 0, 0, 0, 0, 0, 0});
        // Two data sets of 13 digital records make 26; the records behind them keep the fill and
        // must not be read as sources.
        for (int r = 1; r <= 26; ++r)
            Setze(img, size_t(2080 + 16 * (r - 1)), {0, 0, 0, 0, 0, 0, 0});
        // For 1 the offset is 32 + 16 * 16 = 288, which is record 17. The bytes 2, 4 mean output
        // 5, as the number is stored zero-based.
        if (c.letzterBenutzt)
            Setze(img, size_t(32 + 16 * (16 + c.letzterBenutzt - 1)), {2, 4, 0, 0, 0, 0, 0});
        Setze(img, 2080 + 16 * 25, {2, 2, 0, 0, 0, 0, 0}); // digital record 26: output 3
        // Neither the default 30 nor anything in the image gives 50, so finding it afterwards
        // proves that format 5 leaves the interval alone.
        d.m_Interv = 50;
        d.GetDigital(27).SetQuelle(r700EinVar::QAusgang, 9, 0, 0);
        const char* pos = img.Data();
        d.LiesEeprom(img.image, pos);
        EXPECT_EQ(pos - img.Data(), r700DatLog::BlockGroesse) << c.was;
        EXPECT_EQ(d.m_Interv.GetWert(), 50) << c.was;
        for (const auto& [n, quelle] : c.erwartet)
            EXPECT_EQ(Quelle(d.GetAnalog(n)), quelle) << c.was << ", entry " << n;
        EXPECT_EQ(Quelle(d.GetDigital(26)), "2/3/0/0") << c.was;
        EXPECT_TRUE(d.GetDigital(27).IsBenutzt()) << "entries past the old records keep their values";
    }

    // A pair that would pass entry 64 is left out with a message.
    WmzRegler regler;
    regler.wmz = {7, 8, 9};
    r700DatLog d(&regler);
    // With entry 64 in use, the pair of the third heat meter would need entries 65 and 66. The
    // conversion returns false and entry 64 keeps its source.
    d.GetAnalog(64).SetQuelle(r700EinVar::QAusgang, 1, 0, 0);
    EXPECT_FALSE(d.ConvertOldFormat());
    EXPECT_EQ(Quelle(d.GetAnalog(64)), "2/1/0/0");
}

TEST(DatLog, ProjectBlockAndSendValues)
{
    FakeReglerQ9 regler;
    r700DatLog d(&regler);
    d.m_Interv = 120;
    d.GetSendA(3) = 40;
    d.GetSendD(2) = 1;
    const std::string xml = bustest::Saved([&](d2aIOHandlerXMLWrite& w) { d.Save(w); });
    const std::string kopf = "<rgl block=\"DatLog\"><wert name=\"Interv\" val=\"120\"/><wert name=\"SDLog\" "
                             "val=\"0\"/><ev name=\"A1\" ";
    EXPECT_EQ(xml.substr(0, kopf.size()), kopf);
    // The send value is the last attribute of the entry's own element, with the entry number as
    // part of its name.
    EXPECT_NE(xml.find("eanr=\"3\" avi=\"0\" spin=\"true\" SendA3=\"40\"/>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("SendD2=\"1\""), std::string::npos);
    // Entry 1 still has the default send value, which is not written. Reading relies on this:
    // entry 4, also without the attribute, comes back as 30.
    EXPECT_EQ(xml.find("SendA1="), std::string::npos);

    bustest::Reader r;
    // The trailing element shows that Load consumes the block with its end tag and nothing beyond
    // it.
    r.Start(xml + "<next/>");
    r700DatLog back;
    back.SetRegler(&regler);
    back.Load(r);
    EXPECT_EQ(back.m_Interv.GetWert(), 120);
    EXPECT_EQ(back.GetSendA(3).GetWert(), 40);
    EXPECT_EQ(back.GetSendD(2).GetWert(), 1);
    EXPECT_EQ(back.GetSendA(4).GetWert(), 30);
    EXPECT_EQ(Quelle(back.GetAnalog(16)), "1/16/0/0");
    EXPECT_EQ(r.GetTagName(), "next");

    EXPECT_EQ(bustest::Saved([&](d2aIOHandlerXMLWrite& w) { d.Save(w); }, true), "");
}

TEST(DatLog, OlderProjectFiles)
{
    FakeReglerQ9 regler;
    // 1.0.5: old interval in minutes and block time, two data sets.
    std::string xml =
        "<rgl block=\"DatLog\"><wert name=\"Interv\" val=\"10\"/><wert name=\"Blockz\" val=\"20\"/>";
    // One source per data set is filled in, the others get type 0. The text for a used one closes
    // the qu attribute and opens eanr, whose closing quote comes from the shared ending, giving
    // qu="2" eanr="9".
    for (int ds = 1; ds <= 2; ++ds)
        for (int n = 1; n <= 16; ++n)
            xml += "<ev name=\"DS" + std::to_string(ds) + "A" + std::to_string(n) + "\" qu=\"" +
                   (ds == 2 && n == 1 ? "2\" eanr=\"9" : "0") + "\"/>";
    for (int ds = 1; ds <= 2; ++ds)
        for (int n = 1; n <= 13; ++n)
            xml += "<ev name=\"DS" + std::to_string(ds) + "D" + std::to_string(n) + "\" qu=\"" +
                   (ds == 2 && n == 13 ? "2\" eanr=\"4" : "0") + "\"/>";
    xml += "</rgl>";
    bustest::Reader r;
    r.Start(xml, "1.0.5");
    r700DatLog d(&regler);
    d.Load(r);
    // The old interval of 10 is not taken over; the default of 30 stays.
    EXPECT_EQ(d.m_Interv.GetWert(), 30);
    EXPECT_EQ(d.m_SDLog.GetWert(), 0);
    // DS2A1 is old record 17 and lands in entry 25, just as in an old image; DS2D13 is digital
    // record 13 + 13 = 26 and stays there.
    EXPECT_EQ(Quelle(d.GetAnalog(25)), "2/9/0/0");
    // The entry keeps the name of its new place, not the DS2A1 under which it was read, so saving
    // it again gives the current form.
    EXPECT_EQ(d.GetAnalog(25).GetXmlName(), "A25");
    // The default for entry 1 is input 1, so the type 0 in the file has to replace it.
    EXPECT_FALSE(d.GetAnalog(1).IsBenutzt());
    EXPECT_EQ(Quelle(d.GetDigital(26)), "2/4/0/0");
    EXPECT_TRUE(d.GetAnalog(17).IsBenutzt() == false);

    // Before 1.0.3 there is no block: nothing is consumed.
    bustest::Reader alt;
    alt.Start("<rgl block=\"Fixwerte\"/>", "1.0.2");
    r700DatLog a(&regler);
    a.Load(alt);
    EXPECT_EQ(alt.GetTagName(), "rgl");
    EXPECT_EQ(Quelle(a.GetAnalog(1)), "1/1/0/0");
}

TEST(DatLog, SourceQueriesAndRenumbering)
{
    FakeReglerQ9 regler;
    r700DatLog d(&regler);
    d.GetAnalog(5).SetQuelle(r700EinVar::QFunktion, 0, 12, 3);
    // The id 4 sits in the same field as a function id. Only the source type tells them apart,
    // which is why IsFunkUsed(4) must be false.
    d.GetDigital(7).SetQuelle(r700EinVar::QVexaGe, 0, 4, 1);
    EXPECT_TRUE(d.IsFunkUsed(12));
    EXPECT_FALSE(d.IsFunkUsed(4));
    EXPECT_TRUE(d.IsVexaGeUsed(4));
    d.MapFunk(12, 20);
    EXPECT_EQ(Quelle(d.GetAnalog(5)), "3/0/20/3");
    // The entry now refers to id 20, so removal has to use the new id; the renumbering left the AV
    // index 3 as it was.
    d.RemoveFunk(20);
    EXPECT_FALSE(d.GetAnalog(5).IsBenutzt());

    // Inputs 1 and 2 swap places; outputs move by a list too short for 16.
    r700DatLog::Umordnung um;
    // Position and content are both zero-based: the old index selects the element, which holds the
    // new index. In the output list, element 0 is 2, so output 1 becomes output 3.
    um["Eingänge"] = {1, 0};
    um["Ausgänge"] = {2, 0, 1};
    d.MapRearranged(um);
    EXPECT_EQ(Quelle(d.GetAnalog(1)), "1/2/0/0");
    EXPECT_EQ(Quelle(d.GetAnalog(2)), "1/1/0/0");
    // Numbers past the end of a list stay: input 3 with a list of two, output 16 with a list of
    // three. The source of type 12 is in neither list and is unchanged.
    EXPECT_EQ(Quelle(d.GetAnalog(3)), "1/3/0/0");
    EXPECT_EQ(Quelle(d.GetDigital(1)), "2/3/0/0");
    EXPECT_EQ(Quelle(d.GetDigital(16)), "2/16/0/0");
    EXPECT_EQ(Quelle(d.GetDigital(7)), "12/0/4/1");
}

TEST(DatLog, Documentation)
{
    FakeReglerQ9 regler;
    r700DatLog d(&regler);
    d.SetStandard(r700DatLog::ListeBeide, true);
    d.GetAnalog(2).SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    d.m_SDLog = 1;
    const std::string text = pelkotest::Doku([&](DokuTextFile& doc) { d.ZuText(doc); });
    EXPECT_NE(text.find("Datenlogging auf SD-Karte: Ja"), std::string::npos) << text;
    EXPECT_NE(text.find("Intervallzeit: 00:00:30 [hh:mm:ss]"), std::string::npos) << text;
    // Entry 1 is unused but still listed, because the list runs up to the last used entry, here 2.
    // The digital list has no used entry and is left out.
    EXPECT_NE(text.find("Analog 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Analog 2"), std::string::npos) << text;
    EXPECT_EQ(text.find("Analog 3"), std::string::npos) << text;
    EXPECT_EQ(text.find("Digital 1"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(35, '-')), std::string::npos) << text;
}

TEST(DatLog, CommandRemovingADeletedBlock)
{
    struct Regler : d2aObject, FakeReglerQ9 {
        r700DatLog datLog{this};
        r700DatLog* GetDatLog() override { return &datLog; }
        d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }
    };
    d2aSmrtPtr<Regler> regler(new Regler);
    regler->funktionen[12] = {3, "Heizkreis", {"Vorlauf"}};
    regler->datLog.GetAnalog(5).SetQuelle(r700EinVar::QFunktion, 0, 12, 0);
    // The command gets two complete states. This copy is changed while the controller's own
    // configuration stays as it is until Do.
    r700DatLog neu = regler->datLog;
    ASSERT_TRUE(neu.IsFunkUsed(12));
    neu.RemoveFunk(12);
    d2aSmrtPtr<d2aCommand_r700DatLog> cmd(new d2aCommand_r700DatLog(regler.Get(), regler->datLog, neu));
    EXPECT_EQ(regler->GetRefCount(), 1) << "the command lives in the controller's history: no ring";
    EXPECT_TRUE(cmd->Do());
    EXPECT_FALSE(regler->datLog.GetAnalog(5).IsBenutzt());
    // Taking over the new state must leave the entries attached to this controller, since they
    // resolve their sources through it.
    EXPECT_EQ(regler->datLog.GetAnalog(5).GetRegler(), regler.Get());
    EXPECT_TRUE(cmd->Undo());
    EXPECT_EQ(Quelle(regler->datLog.GetAnalog(5)), "3/0/12/0");
    EXPECT_TRUE(cmd->Do());
    EXPECT_FALSE(regler->datLog.GetAnalog(5).IsBenutzt());
    {
        // A controller let go is freed; the command is left without effect.
        d2aSmrtPtr<Regler> weg(new Regler);
        d2aSmrtPtr<d2aCommand_r700DatLog> spaet(new d2aCommand_r700DatLog(weg.Get(), weg->datLog, neu));
        // This pointer does not keep the controller alive and turns null when it is destroyed,
        // which shows that the command held no counted reference.
        d2aAutoZeroPtr<Regler> watch = weg.Get();
        weg = nullptr;
        EXPECT_FALSE(watch);
        EXPECT_FALSE(spaet->Undo());
    }

    // A controller without a configuration: the command fails and says so.
    struct Ohne : d2aObject, FakeReglerQ9 {
        d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }
    };
    d2aSmrtPtr<Ohne> ohne(new Ohne);
    d2aCommand_r700DatLog leer(ohne.Get(), neu, neu);
    // The counter has to exist before Do, so that the one expected assertion is caught and
    // counted.
    pelkotest::ExpectAsserts expect;
    EXPECT_FALSE(leer.Do());
    EXPECT_EQ(expect.Count(), 1u);
}
