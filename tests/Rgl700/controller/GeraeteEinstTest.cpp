// The device settings record: image record by data-format version (images
// pre-filled with 0xA5), the project element by file version with digests
// and old code texts, and the expert-code check of image readers.
#include "BusTestSupport.h"
#include "Rgl700/controller/DataGeraet.h"
#include "TestSupport.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>

#include <gtest/gtest.h>

using bustest::FilledImage;

namespace
{

// Whirlpool of zero bytes: the digest of an empty code.
const char* const LeerDigest = "19FA61D75522A4669B44E39C1D2E1726C530232130D407F89AFEE0964997F7A7"
                               "3E83BE698B288FEBCF88E3E03C4F0757EA8964E59B63D93708B138CC42A66EB3";

std::string Hex(const r700GeraeteEinst::Digest& d)
{
    return r700GeraeteEinst::DigestText(d).utf8_string();
}

// The image bytes [from, to) as plain hexadecimal digits.
std::string Ziffern(const FilledImage& img, size_t from, size_t to)
{
    std::string text = img.Hex(from, to);
    std::erase(text, ' ');
    return text;
}

// A record with every value off its default.
r700GeraeteEinst Geaendert()
{
    r700GeraeteEinst g(r700GeraeteEinst::DisplayHelligkeit, false);
    g.m_Hell = 0x0123;
    g.m_DisTO = 0x0456;
    g.m_Waehr = 2;
    g.m_AutoZU = 0;
    g.m_Zeitz = -60;
    g.m_GPSB = -1;
    g.m_GPSL = 0x01020304;
    g.m_Menu = 2;
    g.m_Kontr = 0x02BC;
    g.m_Stromw = 1;
    g.m_PhNb = 1;
    g.m_S0Ausg = 2;
    g.m_S0Imp = 0x1234 % 5000;
    g.m_SLed = 1;
    g.m_DrAuto = 1;
    g.m_DrZt = 0x010203;
    g.SetExpCode("1234");
    return g;
}

} // namespace

TEST(GeraeteEinst, DefaultsAndImageRecord)
{
    r700GeraeteEinst neu;
    EXPECT_EQ(neu.m_Kontr.GetWert(), 500);
    EXPECT_EQ(neu.m_Hell.GetWert(), 1000);
    EXPECT_EQ(neu.m_S0Imp.GetWert(), 1000);
    EXPECT_EQ(neu.m_Zeitz.GetWert(), 60);
    EXPECT_EQ(neu.GetSpracheBDB(), "none");
    EXPECT_EQ(Hex(neu.GetExpCode()), LeerDigest);

    const r700GeraeteEinst g = Geaendert();
    FilledImage img(r700GeraeteEinst::EepromSize + 8);
    char* pos = img.Data();
    g.SchreibEeprom(pos);
    EXPECT_EQ(pos - img.Data(), r700GeraeteEinst::EepromSize);
    EXPECT_EQ(img.Hex(0, 5), "23 01 56 04 02");
    EXPECT_EQ(Ziffern(img, 5, 69), LeerDigest);
    EXPECT_EQ(Ziffern(img, 69, 133), Hex(g.GetExpCode()));
    EXPECT_EQ(img.Hex(133, 158),
              "00 C4 FF FF FF FF FF 04 03 02 01 02 BC 02 01 01 02 34 12 01 01 03 02 01 00");
    EXPECT_TRUE(img.Untouched(158, r700GeraeteEinst::EepromSize + 8));

    img.image.SetDataFormatVersion(21);
    r700GeraeteEinst back;
    const char* lies = img.Data();
    back.LiesEeprom(img.image, lies);
    EXPECT_EQ(lies - img.Data(), r700GeraeteEinst::EepromSize);
    EXPECT_TRUE(img.Errors().empty());
    for (auto [a, b] : {std::pair{&back.m_Hell, &g.m_Hell},
                        {&back.m_Zeitz, &g.m_Zeitz},
                        {&back.m_GPSB, &g.m_GPSB},
                        {&back.m_GPSL, &g.m_GPSL},
                        {&back.m_Kontr, &g.m_Kontr},
                        {&back.m_S0Imp, &g.m_S0Imp},
                        {&back.m_DrZt, &g.m_DrZt}})
        EXPECT_EQ(a->GetWert(), b->GetWert()) << a->GetXmlName();
    // The drawing keeps its own digests.
    EXPECT_EQ(Hex(back.GetExpCode()), LeerDigest);
}

TEST(GeraeteEinst, OlderImagesReadFewerFields)
{
    struct Case {
        int32_t version;
        std::string bytes; // from offset 144
        int32_t menu, kontr, s0Ausg, s0Imp, sLed, drZt;
    };
    const Case cases[] = {
        // Version 4: no menu; AutoZU still at 133, the rest keeps its defaults.
        {4, "02", 0, 500, 0, 1000, 0, 3600},
        // Version 14: the one-byte pulse code, no LED or return fields.
        {14, "02 BC 02 01 01 02 02 01", 2, 700, 2, 500, 0, 3600},
        // Version 15: code 2 gives 500; LED and return follow without a gap.
        {15, "02 BC 02 01 01 02 02 01 01 3C 00 00 00", 2, 700, 2, 500, 1, 60},
    };
    for (const Case& c : cases) {
        FilledImage img(r700GeraeteEinst::EepromSize);
        img.image.SetDataFormatVersion(c.version);
        uint8_t* b = reinterpret_cast<uint8_t*>(img.Data());
        b[133] = 0; // AutoZU
        for (size_t i = 0; i * 3 < c.bytes.size(); ++i)
            b[144 + i] = uint8_t(std::stoul(c.bytes.substr(i * 3, 2), nullptr, 16));
        // Values the reader takes from every version.
        b[0] = 0xE8, b[1] = 0x03, b[2] = 0x1E, b[3] = 0, b[4] = 1;
        for (int i = 134; i < 144; ++i)
            b[i] = 0;
        r700GeraeteEinst g;
        const char* pos = img.Data();
        g.LiesEeprom(img.image, pos);
        EXPECT_EQ(pos - img.Data(), r700GeraeteEinst::EepromSize) << c.version;
        EXPECT_EQ(g.m_AutoZU.GetWert(), 0) << c.version;
        EXPECT_EQ(g.m_Menu.GetWert(), c.menu) << c.version;
        EXPECT_EQ(g.m_Kontr.GetWert(), c.kontr) << c.version;
        EXPECT_EQ(g.m_S0Ausg.GetWert(), c.s0Ausg) << c.version;
        EXPECT_EQ(g.m_S0Imp.GetWert(), c.s0Imp) << c.version;
        EXPECT_EQ(g.m_SLed.GetWert(), c.sLed) << c.version;
        EXPECT_EQ(g.m_DrZt.GetWert(), c.drZt) << c.version;
        EXPECT_TRUE(img.Errors().empty()) << c.version;
    }
}

TEST(GeraeteEinst, ImageValueOutOfRangeIsReportedAndKept)
{
    FilledImage img(r700GeraeteEinst::EepromSize);
    img.image.SetDataFormatVersion(21);
    r700GeraeteEinst g;
    const char* pos = img.Data(); // every byte 0xA5: Hell 0xA5A5 is past 1000
    g.LiesEeprom(img.image, pos);
    EXPECT_EQ(g.m_Hell.GetWert(), 1000);
    EXPECT_FALSE(img.Errors().empty());
}

TEST(GeraeteEinst, PulseCodes)
{
    const int32_t erwartet[] = {100, 200, 500, 1000, 2000};
    for (int32_t code = 0; code < 5; ++code)
        EXPECT_EQ(r700GeraeteEinst::ConvertS0ImpkWh_v15(code), erwartet[code]);
    // Any other code gives 1000, as an internal check.
    for (int32_t code : {5, -1}) {
        pelkotest::ExpectAsserts asserts;
        EXPECT_EQ(r700GeraeteEinst::ConvertS0ImpkWh_v15(code), 1000);
        EXPECT_EQ(asserts.Count(), 1u) << code;
    }
}

// An unknown code byte of an older image is a read message, not a failed
// assertion; the pulses fall back to 1000.
TEST(GeraeteEinst, UnknownPulseCodeOfAnOlderImageIsReported)
{
    FilledImage img(r700GeraeteEinst::EepromSize);
    img.image.SetDataFormatVersion(14);
    uint8_t* b = reinterpret_cast<uint8_t*>(img.Data());
    b[0] = 0xE8, b[1] = 0x03, b[2] = 0x1E, b[3] = 0, b[4] = 1;
    for (int i = 133; i < 150; ++i)
        b[i] = 0;
    b[145] = 0xBC, b[146] = 0x02; // Kontr 700
    b[150] = 9;                   // the pulse code
    r700GeraeteEinst g;
    const char* pos = img.Data();
    g.LiesEeprom(img.image, pos);
    EXPECT_EQ(g.m_S0Imp.GetWert(), 1000);
    ASSERT_EQ(img.Errors().size(), 1u);
    EXPECT_NE(img.Errors()[0].find("0x0096"), std::string::npos) << img.Errors()[0];
}

TEST(GeraeteEinst, ExpertCodeCheckStaysInTheImage)
{
    r700GeraeteEinst g;
    FilledImage img(r700GeraeteEinst::EepromSize);
    char* pos = img.Data();
    g.SchreibEeprom(pos);
    EXPECT_TRUE(g.IsSameExpCode(img.image, img.Data() + r700GeraeteEinst::ExpCodeOffset));
    EXPECT_FALSE(g.IsSameExpCode(img.image, img.Data() + r700GeraeteEinst::FachCodeOffset + 1));
    r700GeraeteEinst anders;
    anders.SetExpCode("x");
    EXPECT_FALSE(anders.IsSameExpCode(img.image, img.Data() + r700GeraeteEinst::ExpCodeOffset));
    // A position whose 64 bytes pass the image's end is no match.
    EXPECT_FALSE(g.IsSameExpCode(img.image, img.Data() + r700GeraeteEinst::EepromSize - 63));
    EXPECT_FALSE(g.IsSameExpCode(img.image, img.Data() - 1));
}

TEST(GeraeteEinst, ProjectElementRoundTrip)
{
    const r700GeraeteEinst g = Geaendert();
    const std::string xml = bustest::Saved([&](d2aIOHandlerXMLWrite& w) { g.Save(w); });
    const std::string kopf = "<rgl block=\"GeraeteEinst\"><wert name=\"Kontr\" val=\"700\"/>"
                             "<wert name=\"Hell\" val=\"291\"/><wert name=\"DisTO\" val=\"1110\"/>";
    EXPECT_EQ(xml.substr(0, kopf.size()), kopf);
    EXPECT_NE(xml.find("<wert name=\"S0Imp\" val=\"4660\"/><wert name=\"FachCode\" text=\"" +
                       std::string(LeerDigest) + "\"/><wert name=\"ExpCode\" text=\"" + Hex(g.GetExpCode()) +
                       "\"/><wert name=\"Menu\" val=\"2\"/>"),
              std::string::npos)
        << xml;
    EXPECT_NE(
        xml.find("<wert name=\"GPSL\" val=\"16909060\"/><wert name=\"SpracheBDB\" text=\"none\"/></rgl>"),
        std::string::npos)
        << xml;

    bustest::Reader r;
    r.Start(xml);
    r700GeraeteEinst back;
    back.Load(r);
    EXPECT_EQ(back.m_Kontr.GetWert(), 700);
    EXPECT_EQ(back.m_DrZt.GetWert(), g.m_DrZt.GetWert());
    EXPECT_EQ(back.m_S0Imp.GetWert(), 4660);
    EXPECT_EQ(back.m_GPSB.GetWert(), -1);
    EXPECT_EQ(back.GetExpCode(), g.GetExpCode());
    EXPECT_EQ(back.GetFachCode(), g.GetFachCode());
    EXPECT_EQ(r.GetEventType(), END_TAG);

    // An element library holds no settings and reads none.
    EXPECT_EQ(bustest::Saved([&](d2aIOHandlerXMLWrite& w) { g.Save(w); }, true), "");
}

TEST(GeraeteEinst, OlderProjectFiles)
{
    // 1.0.7: no contrast, LED, measurement or S0 values; codes as text; no
    // designation language.
    const std::string alt = "<rgl block=\"GeraeteEinst\"><wert name=\"Hell\" val=\"500\"/>"
                            "<wert name=\"DisTO\" val=\"60\"/><wert name=\"Waehr\" val=\"0\"/>"
                            "<wert name=\"FachCode\" text=\"abc\"/><wert name=\"ExpCode\"/>"
                            "<wert name=\"Menu\" val=\"1\"/><wert name=\"AutoZU\" val=\"0\"/>"
                            "<wert name=\"Zeitz\" val=\"0\"/><wert name=\"GPSB\" val=\"1\"/>"
                            "<wert name=\"GPSL\" val=\"2\"/></rgl>";
    bustest::Reader r;
    r.Start(alt, "1.0.7");
    r700GeraeteEinst g;
    g.SetSpracheBDB("de");
    g.Load(r);
    EXPECT_EQ(g.m_Hell.GetWert(), 500);
    EXPECT_EQ(g.m_Menu.GetWert(), 1);
    EXPECT_EQ(g.m_GPSL.GetWert(), 2);
    EXPECT_EQ(g.GetSpracheBDB(), "none");
    EXPECT_EQ(g.GetFachCode(), AccessCodeDigest("abc"));
    EXPECT_EQ(Hex(g.GetExpCode()), LeerDigest);
    // Saving writes the digest of the old code, the image the same bytes.
    const std::string xml = bustest::Saved([&](d2aIOHandlerXMLWrite& w) { g.Save(w); });
    EXPECT_NE(xml.find("name=\"FachCode\" text=\"" + Hex(AccessCodeDigest("abc")) + "\""), std::string::npos);

    // 1.0.14: LED values and the one-byte pulse code; 1.0.12 has no S0.
    struct Case {
        const char* version;
        const char* s0;
        int32_t impulse;
    };
    const Case cases[] = {
        {"1.0.12", "", 1000},
        {"1.0.14", "<wert name=\"S0Ausg\" val=\"1\"/><wert name=\"S0Imp\" val=\"4\"/>", 2000},
    };
    for (const Case& c : cases) {
        const bool led = std::string(c.version) >= "1.0.14";
        const std::string x =
            std::string("<rgl block=\"GeraeteEinst\"><wert name=\"Kontr\" val=\"600\"/>"
                        "<wert name=\"Hell\" val=\"500\"/><wert name=\"DisTO\" val=\"60\"/>") +
            (led ? "<wert name=\"SLed\" val=\"1\"/><wert name=\"DrAuto\" val=\"1\"/>"
                   "<wert name=\"DrZt\" val=\"120\"/>"
                 : "") +
            "<wert name=\"Waehr\" val=\"0\"/><wert name=\"Stromw\" val=\"2\"/>"
            "<wert name=\"PhNb\" val=\"1\"/>" +
            c.s0 +
            "<wert name=\"FachCode\" text=\"\"/><wert name=\"ExpCode\" text=\"\"/>"
            "<wert name=\"Menu\" val=\"1\"/><wert name=\"AutoZU\" val=\"0\"/>"
            "<wert name=\"Zeitz\" val=\"0\"/><wert name=\"GPSB\" val=\"1\"/>"
            "<wert name=\"GPSL\" val=\"2\"/><wert name=\"SpracheBDB\" text=\"en\"/></rgl>";
        bustest::Reader rr;
        rr.Start(x, c.version);
        r700GeraeteEinst e;
        e.Load(rr);
        EXPECT_EQ(e.m_Kontr.GetWert(), 600) << c.version;
        EXPECT_EQ(e.m_Stromw.GetWert(), 2) << c.version;
        EXPECT_EQ(e.m_S0Imp.GetWert(), c.impulse) << c.version;
        EXPECT_EQ(e.m_DrZt.GetWert(), led ? 120 : 3600) << c.version;
        EXPECT_EQ(e.GetSpracheBDB(), "en") << c.version;
    }
}

TEST(GeraeteEinst, BrokenProjectElements)
{
    // The children are taken by position: a name that is not the expected
    // key is an internal check, and the element is read in its place.
    {
        pelkotest::ExpectAsserts asserts;
        bustest::Reader r;
        r.Start(std::string("<rgl block=\"GeraeteEinst\"><wert name=\"Hell\" val=\"600\"/>"
                            "<wert name=\"Kontr\" val=\"200\"/><wert name=\"DisTO\" val=\"60\"/>"
                            "<wert name=\"SLed\" val=\"1\"/><wert name=\"DrAuto\" val=\"1\"/>"
                            "<wert name=\"DrZt\" val=\"120\"/><wert name=\"Waehr\" val=\"0\"/>"
                            "<wert name=\"Stromw\" val=\"2\"/><wert name=\"PhNb\" val=\"1\"/>"
                            "<wert name=\"S0Ausg\" val=\"1\"/><wert name=\"S0Imp\" val=\"500\"/>"
                            "<wert name=\"ExpCode\" text=\"abc\"/><wert name=\"FachCode\" text=\"\"/>"
                            "<wert name=\"Menu\" val=\"1\"/><wert name=\"AutoZU\" val=\"0\"/>"
                            "<wert name=\"Zeitz\" val=\"0\"/><wert name=\"GPSB\" val=\"1\"/>"
                            "<wert name=\"GPSL\" val=\"2\"/><wert name=\"SpracheBDB\" text=\"en\"/></rgl>"),
                "1.0.20");
        r700GeraeteEinst g;
        EXPECT_NO_THROW(g.Load(r));
        EXPECT_EQ(g.m_Kontr.GetWert(), 600);
        EXPECT_EQ(g.m_Hell.GetWert(), 200);
        EXPECT_EQ(g.GetFachCode(), AccessCodeDigest("abc"));
        EXPECT_EQ(Hex(g.GetExpCode()), LeerDigest);
        EXPECT_EQ(g.GetSpracheBDB(), "en");
        EXPECT_EQ(asserts.Count(), 4u);
        EXPECT_EQ(r.GetEventType(), END_TAG);
    }

    // A value past its range is clamped, as any number of the file.
    bustest::Reader k;
    k.Start("<rgl block=\"GeraeteEinst\"><wert name=\"Kontr\" val=\"9999\"/></rgl>", "1.0.20");
    r700GeraeteEinst h;
    EXPECT_THROW(h.Load(k), d2aIOHandlerXMLException); // the element ends early
    EXPECT_EQ(h.m_Kontr.GetWert(), 750);
}
