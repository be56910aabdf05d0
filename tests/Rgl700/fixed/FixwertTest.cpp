// The fixed-value record: image record against the byte layout (images
// pre-filled with 0xA5), the project element with its clamping and old
// digital attributes, designations by type and quantity, documentation,
// comparison and the simulation hooks.
#include "BusTestSupport.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/values/DataEinVar.h"
#include "RglTestSupport.h"
#include "TestRegler.h"

#include <gtest/gtest.h>

using bustest::FilledImage;
using rgltest::TestRegler;

namespace
{

// Wraps a bare quantity number in the type that SetFktGr and r700GetFktGrRange take.
r700WertFktGr Fgr(int32_t f)
{
    return r700WertFktGr(wxString(), f);
}

// SetFktGr also sets the minimum and maximum to the range of the quantity, so a test that wants
// other bounds assigns them after this call.
r700Fixwert Analog(TestRegler& regler, int32_t nr, int32_t fgr)
{
    r700Fixwert f(&regler, nr);
    f.m_Typ = r700Fixwert::Analog;
    f.SetFktGr(Fgr(fgr));
    return f;
}

// Reads one record from the start of the image and returns the messages. The position must move on
// by the full record size for each type, and even after a bad type byte, or the following records
// would be read from the wrong place.
std::vector<std::string> FixwertLies(r700Fixwert& f, FilledImage& img, int32_t version = 21)
{
    img.image.SetDataFormatVersion(version);
    const char* pos = img.Data();
    f.LiesEeprom(img.image, pos);
    EXPECT_EQ(pos - img.Data(), FixwEepromSize);
    return img.Errors();
}

} // namespace

TEST(Fixwert, ResetState)
{
    TestRegler regler;
    r700Fixwert f(&regler, 3);
    EXPECT_EQ(f.GetTyp(), r700Fixwert::TypUnbenutzt);
    EXPECT_EQ(f.m_FgrAna.GetWert(), 4);
    // The expected bounds come from the quantity table itself, so the test holds whatever range
    // the table gives quantity 4.
    const WertRange temp = r700GetFktGrRange(Fgr(4));
    EXPECT_EQ(f.m_Min.GetWert(), temp.Min);
    EXPECT_EQ(f.m_Max.GetWert(), temp.Max);
    EXPECT_EQ(f.m_FixwAna.GetWert(), 0);
    EXPECT_EQ(f.GetBez(), "unbenutzt");
    EXPECT_EQ(f.GetText(), "F3 - unbenutzt");
    // An unused value offers one designation group; an analog one offers two, the second holding
    // the user-defined texts.
    EXPECT_EQ(f.GetBezGruppen().size(), 1u);
}

TEST(Fixwert, ImageRecords)
{
    TestRegler regler;
    struct Case {
        const char* was;
        std::function<void(r700Fixwert&)> setzen;
        std::string bytes; // 0 to 19
    };
    const Case cases[] = {
        {"unused writes bytes 0-5 only", [](r700Fixwert& f) { f.m_Ausw = 1; },
         "00 00 00 00 00 01 A5 A5 A5 A5 A5 A5 A5 A5 A5 A5 A5 A5 A5"},
        {"analog",
         [](r700Fixwert& f) {
             // Bytes 0 to 2 are the designation, 3 the type, 4 m_Bed, 5 m_Ausw, 6 the quantity.
             // Then come value, minimum and maximum with four bytes each, low byte first: 250 is
             // FA 00 00 00 and 300 is 2C 01 00 00.
             f.m_Typ = r700Fixwert::Analog;
             f.SetFktGr(Fgr(8));
             f.m_Min = 10;
             f.m_Max = 300;
             f.m_FixwAna = 250;
             f.m_Bed = 2;
             f.SetBez(0, 1, 2);
         },
         "00 01 02 02 02 00 08 FA 00 00 00 0A 00 00 00 2C 01 00 00"},
        {"digital",
         [](r700Fixwert& f) {
             // A digital value shares bytes 6 to 10 with the analog form, quantity and then value,
             // but has no bounds, so the bytes from 11 on keep the fill.
             f.m_Typ = r700Fixwert::Digital;
             f.SetFktGrDigital(4);
             f.m_FixwDig.GetWertDigital() = 1;
             f.m_Ausw = 1;
         },
         "00 00 00 01 00 01 04 01 00 00 00 A5 A5 A5 A5 A5 A5 A5 A5"},
        {"pulse",
         [](r700Fixwert& f) {
             // Byte 6 takes the kind of pulse. The value bytes 7 to 10 are written too and hold 1,
             // although only the kind was set.
             f.m_Typ = r700Fixwert::Impuls;
             f.m_FgrImp = 1;
         },
         "00 00 00 03 00 00 01 01 00 00 00 A5 A5 A5 A5 A5 A5 A5 A5"},
    };
    for (const Case& c : cases) {
        r700Fixwert f(&regler, 1);
        c.setzen(f);
        // One byte more than the record, so that a write past its end would show.
        FilledImage img(FixwEepromSize + 1);
        char* pos = img.Data();
        f.SchreibEeprom(pos);
        EXPECT_EQ(pos - img.Data(), FixwEepromSize) << c.was;
        EXPECT_EQ(img.Hex(0, 19), c.bytes) << c.was;
        EXPECT_TRUE(img.Untouched(19, FixwEepromSize + 1)) << c.was;

        // A fresh record with the same controller must come back equal and without messages, also
        // for the unused form with its six bytes.
        r700Fixwert back(&regler, 1);
        EXPECT_TRUE(FixwertLies(back, img).empty()) << c.was;
        EXPECT_TRUE(back == f) << c.was;
    }
}

TEST(Fixwert, ImageReadingRules)
{
    TestRegler regler;
    // The image keeps a value below its minimum: only the quantity's range
    // is checked.
    r700Fixwert f = Analog(regler, 1, 4);
    f.m_Min = 200;
    f.m_FixwAna = 300;
    FilledImage img(FixwEepromSize);
    char* pos = img.Data();
    f.SchreibEeprom(pos);
    // The stored 300 is 2C 01. Both low bytes have to be replaced, for with byte 8 left at 1 the
    // value would read as 356; bytes 9 and 10 are already zero.
    img.Data()[7] = 100; // value 100 below the minimum 200
    img.Data()[8] = 0;
    r700Fixwert back(&regler, 1);
    EXPECT_TRUE(FixwertLies(back, img).empty());
    EXPECT_EQ(back.m_FixwAna.GetWert(), 100);
    EXPECT_EQ(back.m_Min.GetWert(), 200);

    // Before version 4 a pulse keeps its kind.
    FilledImage imp(FixwEepromSize);
    // Type 3 in byte 3 makes it a pulse and byte 6 gives kind 1. The remaining bytes keep the
    // fill, and the messages of these two reads are not looked at.
    const uint8_t bytes[] = {0, 0, 0, 3, 0, 0, 1};
    std::copy(std::begin(bytes), std::end(bytes), imp.Data());
    r700Fixwert alt(&regler, 1);
    // Same bytes, different format version: version 3 leaves the kind at its reset value 0,
    // version 4 takes the 1.
    FixwertLies(alt, imp, 3);
    EXPECT_EQ(alt.m_FgrImp.GetWert(), 0);
    r700Fixwert neu(&regler, 1);
    FixwertLies(neu, imp, 4);
    EXPECT_EQ(neu.m_FgrImp.GetWert(), 1);

    // Designation number 5 fits the power table, not the general one.
    for (auto [fgr, erwartet] : {std::pair{21, "Momentanleistung"}, std::pair{6, ""}}) {
        r700Fixwert w = Analog(regler, 1, fgr);
        w.SetBez(0, 5, 0);
        FilledImage i(FixwEepromSize);
        char* p = i.Data();
        w.SchreibEeprom(p);
        r700Fixwert r(&regler, 1);
        FixwertLies(r, i);
        // A number that the quantity's table does not have is dropped to 0 on reading, so it
        // cannot point past the table.
        EXPECT_EQ(r.GetBezNr(), *erwartet ? 5 : 0) << fgr;
        if (*erwartet) {
            EXPECT_EQ(r.GetBez(), erwartet);
        }
    }

    // A bad type is reported and keeps the previous one.
    FilledImage bad(FixwEepromSize);
    r700Fixwert b(&regler, 1);
    // The type byte still has its fill value 0xA5, far outside the types 0 to 3.
    EXPECT_FALSE(FixwertLies(b, bad).empty());
    EXPECT_EQ(b.GetTyp(), r700Fixwert::TypUnbenutzt);
}

TEST(Fixwert, AnalogQuantitiesOfferedInTheirOrder)
{
    // The time of day is a fixed value's quantity (start and stop times);
    // colour temperature, illuminance and 48 are not.
    const std::vector<int32_t> angeboten = {
        0,  1,  2,  3,  4,  5,  36, 51, 6,  7,  8,  34, 35, 9,  10, 11, 12, 37, 13, 14, 15, 16, 17, 18, 19,
        20, 39, 21, 22, 23, 24, 25, 33, 26, 38, 27, 28, 29, 30, 31, 32, 40, 41, 42, 43, 44, 45, 49, 50};
    TestRegler regler;
    r700Fixwert f(&regler, 1);
    // The mask decides which quantities can be chosen and in what order. Comparing whole vectors
    // checks both, for example that 36 and 51 stand between 5 and 6.
    const WertEnumMask& mask = f.m_FgrAna.GetMask();
    std::vector<int32_t> werte;
    for (int32_t i = 0; i < mask.GetSize(); ++i)
        werte.push_back(mask.GetWert(i));
    EXPECT_EQ(werte, angeboten);

    // A time-of-day fixed value keeps its quantity through the project file
    // and names itself from the start/stop table.
    bustest::Reader r;
    // The element has no value and no bounds; Load accepts this and still takes quantity and
    // designation.
    r.Start("<fix nr=\"1\" bgrp=\"0\" bnr=\"1\" bidx=\"0\" typ=\"2\" bed=\"0\" fgrana=\"37\"/>");
    f.Load(r);
    EXPECT_EQ(f.m_FgrAna.GetWert(), 37);
    EXPECT_EQ(f.GetBez(), "Startzeitpunkt");
}

TEST(Fixwert, PressureQuantitySetsTheBounds)
{
    TestRegler regler;
    r700Fixwert f = Analog(regler, 1, 4);
    f.m_FixwAna = 500;
    // Changing from quantity 4 to 8 must replace the old bounds and switch the unit of value,
    // minimum and maximum together, as they would otherwise be shown in different units.
    f.SetFktGr(Fgr(8));
    const WertRange druck = r700GetFktGrRange(Fgr(8));
    EXPECT_EQ(f.m_Min.GetWert(), druck.Min);
    EXPECT_EQ(f.m_Max.GetWert(), druck.Max);
    EXPECT_EQ(f.m_FixwAna.GetEinheit(), r700GetFktGrEinh(Fgr(8)));
    EXPECT_EQ(f.m_Min.GetEinheit(), f.m_FixwAna.GetEinheit());
}

TEST(Fixwert, ProjectElement)
{
    TestRegler regler;
    r700Fixwert a = Analog(regler, 2, 8);
    a.m_Min = 10;
    a.m_Max = 300;
    a.m_FixwAna = 250;
    a.SetBez(0, 1, 0);
    // Only the attributes of the record's type are written: quantity, value and bounds for analog,
    // quantity, value and ausw for digital. Numbers are the raw stored ones without a unit.
    EXPECT_EQ(bustest::Saved([&](d2aIOHandlerXMLWrite& w) { a.Save(w); }),
              "<fix nr=\"2\" bgrp=\"0\" bnr=\"1\" bidx=\"0\" typ=\"2\" bed=\"0\" fgrana=\"8\" fixw=\"250\" "
              "min=\"10\" max=\"300\"/>");
    r700Fixwert d(&regler, 3);
    d.m_Typ = r700Fixwert::Digital;
    d.SetFktGrDigital(1);
    d.m_FixwDig.GetWertDigital() = 1;
    EXPECT_EQ(bustest::Saved([&](d2aIOHandlerXMLWrite& w) { d.Save(w); }),
              "<fix nr=\"3\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"1\" bed=\"0\" fgrdig=\"1\" fixw=\"1\" "
              "ausw=\"0\"/>");
    // An unused record leaves no element at all, so reading has to cope with gaps in the numbers.
    r700Fixwert leer(&regler, 4);
    EXPECT_EQ(bustest::Saved([&](d2aIOHandlerXMLWrite& w) { leer.Save(w); }), "");

    bustest::Reader r;
    r.Start(bustest::Saved([&](d2aIOHandlerXMLWrite& w) {
                a.Save(w);
                d.Save(w);
            }) +
            "<next/>");
    // Load takes the element at the reader's position only if its number matches. Records must
    // therefore be loaded in the order of the file, here 2 and then 3, while number 5 passes by
    // without moving the reader.
    r700Fixwert a2(&regler, 2), d2(&regler, 3), fremd(&regler, 5);
    fremd.Load(r); // another number: nothing consumed
    a2.Load(r);
    d2.Load(r);
    EXPECT_TRUE(a2 == a);
    EXPECT_TRUE(d2 == d);
    EXPECT_EQ(r.GetTagName(), "next");
    EXPECT_EQ(fremd.GetTyp(), r700Fixwert::TypUnbenutzt);
}

TEST(Fixwert, ProjectValuesAreClampedAndOldDigitalAttributesRead)
{
    TestRegler regler;
    // A minimum above the value lifts the value to it.
    bustest::Reader r;
    r.Start("<fix nr=\"1\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"2\" bed=\"0\" fgrana=\"4\" fixw=\"50\" "
            "min=\"100\" max=\"300\"/>");
    r700Fixwert f(&regler, 1);
    // The value 50 is below the minimum 100 and becomes 100. Reading an image differs: there a
    // value below its minimum is kept.
    f.Load(r);
    EXPECT_EQ(f.m_FixwAna.GetWert(), 100);

    struct Case {
        const char* version;
        const char* attrs;
        int32_t wert;
    };
    // In 1.0.16 the quantity selects the old attribute: quantity 1 reads fixNJ, 0 and 4 read
    // fixAE. From 1.0.17 on fixw holds the value and an old attribute beside it is ignored.
    const Case cases[] = {
        {"1.0.16", "fgrdig=\"1\" fixNJ=\"1\" fixAE=\"0\"", 1},
        {"1.0.16", "fgrdig=\"0\" fixNJ=\"1\" fixAE=\"0\"", 0},
        {"1.0.16", "fgrdig=\"4\" fixAE=\"1\"", 1},
        {"1.0.17", "fgrdig=\"4\" fixw=\"1\" fixAE=\"0\"", 1},
        {"1.0.17", "fgrdig=\"2\" fixw=\"1\"", 1}, // quantity outside the list reads as 0
    };
    for (const Case& c : cases) {
        bustest::Reader rr;
        rr.Start(std::string("<fix nr=\"1\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"1\" bed=\"0\" ") + c.attrs +
                     "/>",
                 c.version);
        r700Fixwert d(&regler, 1);
        d.Load(rr);
        EXPECT_EQ(d.m_FixwDig.GetWertDigital().GetWert(), c.wert) << c.attrs;
    }
    bustest::Reader q;
    q.Start("<fix nr=\"1\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"1\" bed=\"0\" fgrdig=\"2\"/>");
    r700Fixwert d(&regler, 1);
    d.Load(q);
    // Quantity 2 is not in the digital list, so it falls back to 0 rather than staying as an
    // invalid choice.
    EXPECT_EQ(d.m_FgrDig.GetWert(), 0);
}

TEST(Fixwert, DesignationsAndDocumentation)
{
    TestRegler regler;
    // The user-defined texts belong to the controller; a record stores only the group, the number
    // of the text and an index.
    regler.bdb.SetText(2, "Mein Fix");
    r700Fixwert f = Analog(regler, 3, 4);
    f.SetBez(0, 1, 0);
    EXPECT_EQ(f.GetText(), "F3 - Solltemperatur");
    EXPECT_EQ(f.GetBezGruppen().size(), 2u);
    EXPECT_EQ(f.GetBezListe().size(), 2u);
    EXPECT_EQ(f.GetBezListIdx(), -1);
    // Group 1 means the user-defined texts: number 2 finds "Mein Fix" and the index 4 is appended.
    // An index of 0 adds nothing, as with "Solltemperatur" above.
    f.SetBez(1, 2, 4);
    EXPECT_EQ(f.GetBez(), "Mein Fix 4");
    EXPECT_EQ(f.GetBezListIdx(), 2);
    // SetBez does not reject a number missing from the table; the error shows only when the text
    // is asked for.
    f.SetBez(0, 9, 0);
    EXPECT_EQ(f.GetBez(), "Fehler");
    f.SetBez(0, 2, 0);
    // Temperatures are held in tenths of a degree, so 215 is documented as 21.5.
    f.m_FixwAna = 215;
    EXPECT_EQ(pelkotest::Doku([&](DokuTextFile& doc) { f.ZuText(doc); }),
              "Fixwert 3:\r\nTyp: Analog\r\nBez.-Gruppe: Allgemein\r\nBezeichnung: Mindesttemperatur\r\n"
              "Funktionsgröße: Temperatur °C\r\nMinimum: " +
                  f.m_Min.GetTextZahlEh().utf8_string() +
                  "\r\nMaximum: " + f.m_Max.GetTextZahlEh().utf8_string() +
                  "\r\nWert: 21.5 [°C]\r\nÄnderbar durch: Anwender\r\n");
    // For an unused record the documentation ends after the type.
    r700Fixwert leer(&regler, 4);
    EXPECT_EQ(pelkotest::Doku([&](DokuTextFile& doc) { leer.ZuText(doc); }),
              "Fixwert 4:\r\nTyp: unbenutzt\r\n");
}

TEST(Fixwert, ComparisonCopyAndSources)
{
    TestRegler regler, andere;
    // The same text is stored under different numbers, 1 here and 6 in the other controller, so
    // comparing the numbers would call the records different.
    regler.bdb.SetText(1, "Pumpe");
    andere.bdb.SetText(6, "Pumpe");
    r700Fixwert a = Analog(regler, 1, 4), b = Analog(andere, 2, 4);
    a.SetBez(1, 1, 0);
    b.SetBez(1, 6, 0);
    EXPECT_TRUE(a == b) << "user-defined texts count, not numbers";
    // One differing value of the active type is enough to make the records unequal.
    b.m_FixwAna = 7;
    EXPECT_FALSE(a == b);
    // Members of another type do not count.
    r700Fixwert c = a;
    // Both members belong to types other than analog; they may hold leftovers from an earlier type
    // without making two analog records differ.
    c.m_FgrImp = 1;
    c.m_Ausw = 1;
    EXPECT_TRUE(a == c);

    r700Fixwert ziel(&andere, 9);
    // All settings are copied except the record's own number, which stays 9 although b is number
    // 2; the number is the record's place in the list.
    ziel.AssignParams(b);
    EXPECT_EQ(ziel.GetNr(), 9);
    EXPECT_TRUE(ziel == b);

    r700EinVar ev(&regler, "Ev", "Wert", r700EinVarTyp("", 2, U8), true);
    ev.SetQuelle(r700EinVar::QFixwert, 9, 0, 0);
    // The match goes by the record's number: the source names fixed value 9, which is ziel and not
    // a.
    EXPECT_TRUE(ziel.IsSourceOf({&ev}));
    EXPECT_FALSE(a.IsSourceOf({&ev}));
}

TEST(Fixwert, SimulationHooks)
{
    TestRegler regler;
    r700SimPollListe liste;
    r700Fixwert leer(&regler, 1);
    // An unused value has nothing to poll and must leave the list as it is.
    leer.GetSimCanObjects(liste);
    EXPECT_TRUE(liste.empty());
    r700Fixwert d(&regler, 5);
    d.m_Typ = r700Fixwert::Digital;
    d.SetFktGrDigital(1);
    d.m_FixwDig.GetWertDigital() = 1;
    d.GetSimCanObjects(liste);
    ASSERT_EQ(liste.size(), 1u);
    // The subindex is the zero-based number of the fixed value, so fixed value 5 asks for subindex
    // 4.
    EXPECT_EQ(liste[0], std::make_pair(uint16_t(9236), uint8_t(4)));

    // Subindex 3 belongs to fixed value 4. The change counter staying at 0 shows that the object
    // was ignored and not just received with an equal value.
    d.InterpretSimCanObject({9236, 3, 1, 0}); // another fixed value's
    EXPECT_EQ(d.GetSimWert().GetCanValue().GetChangeCounter(), 0);
    d.InterpretSimCanObject({9236, 4, 1, 0});
    EXPECT_EQ(d.GetSimWert().GetCanValue().GetUnit(), 44);

    // The simulation's user value starts from the configured digital value, here 1, and counts as
    // initialised from then on.
    d.InitSimValue();
    EXPECT_TRUE(d.GetSimWert().GetBenWert().IsInitialisiert());
    EXPECT_EQ(d.GetSimWert().GetBenWert().GetWert().GetWert(), 1);
    // A copy shares the cell with the element it was copied from.
    r700Fixwert kopie = d;
    kopie.GetSimWert().GetBenWert().GetWert() = 0;
    EXPECT_EQ(d.GetSimWert().GetBenWert().GetWert().GetWert(), 0);
}
