// The RGL300's image: where each area lies, the field bus behind the devices,
// reading back what was written, older data-format versions, and the
// function-data file around the image.
#include "R300TestSupport.h"
#include "codec/RGLDatDatei.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

using r300test::Hex;

namespace
{

// This is 1048320 bytes, the size DatHeader::GetEepromSize gives for device 0x91. The buffer must
// hold the whole layout, because FillEeprom refuses an image that is too small.
constexpr uint32_t Groesse = 0xFFF00;
// The pattern is not zero, so a zero that was written differs from a byte nobody wrote. A written
// byte that happens to be 0xA5 still counts as untouched.
constexpr uint8_t Fill = 0xA5;

// An image of full size filled with the pattern beforehand, so a test can tell written areas from
// gaps. It also turns the errors collected while reading into plain strings.
struct EepromImage {
    DatEeprom ee;
    EepromImage() { ee.Alloc(Groesse, Fill); }
    // The range is half open, so adjoining areas can share a bound, and an empty range counts as
    // untouched. The bounds are not checked against the buffer: to must not exceed Groesse.
    bool Untouched(size_t from, size_t to) const
    {
        const auto* b = reinterpret_cast<const uint8_t*>(ee.GetData());
        return std::all_of(b + from, b + to, [](uint8_t x) { return x == Fill; });
    }
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> texts;
        for (const wxString& s : ee.GetErrors())
            texts.push_back(s.utf8_string());
        return texts;
    }
    // The whole text must match exactly. Other errors may stand beside it, so a test that allows
    // no further error compares Errors() itself.
    bool HatFehler(const std::string& text) const
    {
        const std::vector<std::string> e = Errors();
        return std::find(e.begin(), e.end(), text) != e.end();
    }
};

// The bytes an area writes by itself.
template <class T> std::string EepromBytes(const T& area, size_t n)
{
    // The buffer has the same fill as the images the tests write. Bytes an area skips therefore
    // read A5 on both sides of a comparison and do not count as a difference.
    EepromImage img;
    char* pos = img.ee.GetData();
    area.SchreibEeprom(pos);
    return Hex(img.ee, 0, n);
}

// A program in every kind of area: blocks, devices, records and buses.
struct EepromProgramm {
    // Both registrations are declared before the controller, so they are constructed first and
    // destroyed after its pointer is released. Keep this order, since the constructor adds blocks
    // and devices of the registered types.
    rgltest::ModelleRegistriert modelle;
    rgltest::TestFunksRegistriert testFunks;
    d2aSmrtPtr<RGL300> rgl;

    // The values set here are the ones the tests look for after reading, such as 42 in the first
    // block, 77 in the device and 60 in the data logger. A change here must be followed there.
    explicit EepromProgramm(int variante) : rgl(r300test::Neu(variante))
    {
        // Without a type NeueFunk makes a block of type 6, the next line one of type 9. The layout
        // test expects these numbers as the first bytes of the two block definitions.
        r300test::NeueFunk(*rgl)->m_W = 42;
        r300test::NeueFunk(*rgl, 9);
        r300test::NeuesGeraet(*rgl)->m_Wert = 77;
        (*rgl->GetEingaenge())[2].SetTyp(2);
        (*rgl->GetAusgaenge())[9].SetTyp(4);
        // WriteDatDatei puts this node number into the file header, where the file test expects 9
        // again.
        rgl->GetCANBus()->m_Settings.m_Knoten = 9;
        // Unlike the specialist's digest, which lies 64 bytes before it.
        rgl->GetGeraeteEinst()->SetExpCode("geheim");
        rgl->GetDatLog()->m_Interv = 60;
        // A controller has exactly one of the two field buses, so a null M-Bus means that the
        // Modbus exists.
        if (rgl->GetMBus())
            rgl->GetMBus()->m_Settings.m_Intzt = 900;
        else
            rgl->GetModbus()->m_Settings.m_Geraet = 5;
    }
};

} // namespace

// Each area is written once by itself and compared with the same bytes inside the whole image. The
// offsets are literal numbers, so an area that moves or changes its length shows up here even if
// writer and reader still agree with each other.
TEST(RGL300Image, AreasLieWhereTheControllerExpectsThem)
{
    EepromProgramm p(0);
    RGL300& rgl = *p.rgl;
    EepromImage img;
    ASSERT_TRUE(rgl.FillEeprom(img.ee));
    EXPECT_EQ(img.ee.GetDataFormatVersion(), 21);
    EXPECT_EQ(r300test::LiesU16(img.ee, 32), 21);
    // The version takes bytes 32 and 33, and the first block definition starts at 256. Nothing is
    // written between them.
    EXPECT_TRUE(img.Untouched(34, 256));

    struct Case {
        size_t offset;
        std::string bytes;
    };
    // Records are numbered from 1, so record k lies at the base plus (k - 1) times the record
    // size. Output 10 starts at 132096 + 9 * 128 = 133248 and ends at 133376, just where the next
    // area begins. The inputs likewise end at 131328 + 6 * 128 = 132096, the start of the outputs.
    const Case cases[] = {
        {131328, EepromBytes((*rgl.GetEingaenge())[1], 128)},
        {131328 + 5 * 128, EepromBytes((*rgl.GetEingaenge())[6], 128)},
        {132096, EepromBytes((*rgl.GetAusgaenge())[1], 128)},
        {132096 + 9 * 128, EepromBytes((*rgl.GetAusgaenge())[10], 128)},
        {133376, EepromBytes(*rgl.GetBlockierSchutz(), 80)},
        {133456, EepromBytes((*rgl.GetFixwerte())[1], 64)},
        {137552, EepromBytes(*rgl.GetSXBus(), 0x20)},
        {143216, EepromBytes(*rgl.GetCANBus(), 12544)},
        {155760, EepromBytes(*rgl.GetGeraeteEinst(), 1024)},
        {156784, EepromBytes(*rgl.GetDatLog(), 4128)},
        {160912, EepromBytes(*rgl.GetBenDefBezListe(), 12500)},
    };
    // The length is taken back from the text: n bytes give 3n - 1 characters, and integer division
    // by 3 plus 1 gives n again. For 128 bytes that is 383 / 3 + 1 = 127 + 1.
    for (const Case& c : cases)
        EXPECT_EQ(Hex(img.ee, c.offset, c.offset + c.bytes.size() / 3 + 1), c.bytes) << c.offset;
    // The expert digest of the device settings.
    EXPECT_TRUE(rgl.GetGeraeteEinst()->IsSameExpCode(img.ee, img.ee.GetData() + 155829));
    // Block definitions at 256 + 1024 k: two blocks of the types written.
    EXPECT_EQ(img.ee.GetData()[256], 6);
    EXPECT_EQ(img.ee.GetData()[256 + 1024], 9);
    // The device's definition at 173424, its parameters behind it.
    EXPECT_EQ(uint8_t(img.ee.GetData()[173424]), r700VexaGeTyp::Hzr);
}

// The device area keeps room for 128 slots of 3840 bytes although the model allows 16 devices:
// 173424 + 128 * 3840 = 664944, where the bus starts. Its position thus does not depend on the
// number of devices.
TEST(RGL300Image, TheFieldBusFollowsTheDevicesAndEndsTheImage)
{
    struct Case {
        int variante;
        int32_t groesse;
    };
    for (const Case& c : {Case{0, 2112}, Case{1, 7232}}) {
        SCOPED_TRACE(c.variante);
        d2aSmrtPtr<RGL300> rgl = r300test::Neu(c.variante);
        EepromImage img;
        ASSERT_TRUE(rgl->FillEeprom(img.ee));
        // The image ends at 664944 + 2112 = 667056 with the M-Bus and at 664944 + 7232 = 672176
        // with the Modbus. From there to the end of the buffer the fill must remain.
        const size_t ende = size_t(RGL300::FeldbusOffset) + size_t(c.groesse);
        EXPECT_FALSE(img.Untouched(RGL300::FeldbusOffset, RGL300::FeldbusOffset + 1));
        EXPECT_TRUE(img.Untouched(ende, Groesse));
        if (c.variante == 0) {
            // Numbers lie in the image with the low byte first, so 2C 01 is 0x012C = 300.
            EXPECT_EQ(rgl->GetMBus()->GetBlockGroesse(), c.groesse);
            // Polling interval 300 s and 2400 baud, then the four devices.
            EXPECT_EQ(Hex(img.ee, 664944, 664944 + 11), "2C 01 00 00 03 00 00 00 00 00 00");
        } else {
            EXPECT_EQ(rgl->GetModbus()->GetBlockGroesse(), c.groesse);
        }
        // Slots of devices 17 to 128 are never written.
        EXPECT_TRUE(img.Untouched(173424 + 16 * 3840, 173424 + 16 * 3840 + 16));
    }
}

// Checks single values first, which show what was lost when reading fails, and then the whole
// image, which also covers areas without a check of their own.
TEST(RGL300Image, ReadingBackGivesTheSameDataAndTheSameImage)
{
    for (int variante : {0, 1}) {
        SCOPED_TRACE(variante);
        EepromProgramm p(variante);
        EepromImage img;
        ASSERT_TRUE(p.rgl->FillEeprom(img.ee));

        d2aSmrtPtr<RGL300> gelesen = new RGL300(0, 0, "", false, variante);
        // Reading compares the expert digest in the image with the controller's own code. The
        // codes must be taken over first, or the reading ends with the password error.
        gelesen->GetGeraeteEinst()->UebernimmCodes(*p.rgl->GetGeraeteEinst());
        EXPECT_TRUE(gelesen->InterpretEeprom(img.ee)) << ::testing::PrintToString(img.Errors());
        EXPECT_TRUE(img.Errors().empty());
        ASSERT_EQ(gelesen->GetFunktionen()->GetAnz(), 2);
        EXPECT_EQ(static_cast<rgltest::TestFunk*>(gelesen->GetFunktionen()->GetFunk(0))->m_W.GetWert(), 42);
        ASSERT_EQ(gelesen->GetVexaGeraete()->GetAnz(), 1);
        EXPECT_EQ(static_cast<rgltest::TestVexaGe*>(gelesen->GetVexaGeraete()->Get(0))->m_Wert.GetWert(), 77);
        EXPECT_EQ((*gelesen->GetEingaenge())[2].GetTyp().GetWert(), 2);
        EXPECT_EQ((*gelesen->GetAusgaenge())[9].GetTyp().GetWert(), 4);
        EXPECT_EQ(gelesen->GetDatLog()->m_Interv.GetWert(), 60);
        if (variante == 0)
            EXPECT_EQ(gelesen->GetMBus()->m_Settings.m_Intzt.GetWert(), 900);
        else
            EXPECT_EQ(gelesen->GetModbus()->m_Settings.m_Geraet.GetWert(), 5);

        // This image starts with the same fill, so the comparison covers the gaps too. A byte
        // written in only one of the two images fails it unless it equals the fill.
        EepromImage wieder;
        ASSERT_TRUE(gelesen->FillEeprom(wieder.ee));
        EXPECT_EQ(std::memcmp(img.ee.GetData(), wieder.ee.GetData(), Groesse), 0);
    }
}

// Makes older images out of a current one: the version number is changed, and the digest and
// device definition are moved to where that version keeps them. The other areas stay in place, so
// only the digest error and the number of devices are judged.
TEST(RGL300Image, OlderVersionsKeepDigestAndDevicesElsewhere)
{
    struct Case {
        int version;
        size_t digest;  // where the image's digest is put (0: left at 155829)
        size_t geraete; // where the device definition is put (0: left at 173424)
        bool expertFehler;
        int anzGeraete;
    };
    // Versions 18 and 21 share both positions. In version 17 both lie 64 bytes lower (155829 - 64
    // = 155765, 173424 - 64 = 173360), in version 15 both 3136 bytes lower. The second row for 17
    // leaves the digest at its newer place: the password error appears and the reading stops
    // before the devices, hence 0.
    const Case cases[] = {
        {21, 0, 0, false, 1},
        {18, 0, 0, false, 1},
        {17, 155765, 173360, false, 1},
        {17, 0, 173360, true, 0},
        {15, 152693, 170288, false, 1},
        {14, 152693, 162784, false, 1},
        // No device area before version 14.
        {13, 152693, 162784, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.version << " " << c.digest);
        EepromProgramm p(0);
        EepromImage img;
        ASSERT_TRUE(p.rgl->FillEeprom(img.ee));
        // This must come after FillEeprom, which writes the current version 21 there.
        r300test::SchreibU16(img.ee, 32, uint16_t(c.version));
        char* data = img.ee.GetData();
        // Clearing the source makes a reader that still looks at the newer place fail. The nearest
        // target, 155765 + 64 = 155829, ends just before the source, so the ranges do not overlap
        // and memcpy may be used.
        if (c.digest) {
            std::memcpy(data + c.digest, data + 155829, 64);
            std::memset(data + 155829, 0, 64);
        }
        // Only the 16 bytes of the definition move, not the device's parameters. That is enough
        // for the device to be counted.
        if (c.geraete) {
            std::memcpy(data + c.geraete, data + 173424, 16);
            std::memset(data + 173424, 0, 16);
        }
        d2aSmrtPtr<RGL300> gelesen = new RGL300;
        gelesen->GetGeraeteEinst()->UebernimmCodes(*p.rgl->GetGeraeteEinst());
        {
            // A newer image read as an older one has values the older
            // readers check.
            pelkotest::ExpectAsserts asserts;
            // The return value is not checked here, because one of the cases is meant to fail. The
            // errors and the device count below decide.
            gelesen->InterpretEeprom(img.ee);
        }
        EXPECT_EQ(img.ee.GetDataFormatVersion(), c.version);
        EXPECT_EQ(img.HatFehler("Experten-Kennwort von Zeichnung und Funktionsdaten unterschiedlich."),
                  c.expertFehler);
        EXPECT_EQ(gelesen->GetVexaGeraete()->GetAnz(), c.anzGeraete);
    }
}

// Version 22 is one above the version the controller writes. The codes are taken over all the
// same, so that a wrong password cannot be the cause of the refusal.
TEST(RGL300Image, ANewerVersionIsRefusedBeforeAnythingIsRead)
{
    EepromProgramm p(1);
    EepromImage img;
    ASSERT_TRUE(p.rgl->FillEeprom(img.ee));
    r300test::SchreibU16(img.ee, 32, 22);
    d2aSmrtPtr<RGL300> gelesen = new RGL300(0, 0, "", false, 1);
    gelesen->GetGeraeteEinst()->UebernimmCodes(*p.rgl->GetGeraeteEinst());
    EXPECT_FALSE(gelesen->InterpretEeprom(img.ee));
    // The whole list is compared: a second error would mean that the reading went on after the
    // version check.
    EXPECT_EQ(img.Errors(), std::vector<std::string>{"Datenformat wird nicht unterstützt."});
    EXPECT_EQ(gelesen->GetFunktionen()->GetAnz(), 0);
}

// The second slot, at 173424 + 3840 = 177264, gets a copy of the first definition. The program
// gave input 2 the type 2, so a 0 after the failed read shows that inputs are read after the
// device definitions.
TEST(RGL300Image, BadDefinitionsStopTheReading)
{
    EepromProgramm p(0);
    EepromImage img;
    ASSERT_TRUE(p.rgl->FillEeprom(img.ee));
    // A device id used twice.
    std::memcpy(img.ee.GetData() + 173424 + 3840, img.ee.GetData() + 173424, 16);
    d2aSmrtPtr<RGL300> gelesen = new RGL300;
    gelesen->GetGeraeteEinst()->UebernimmCodes(*p.rgl->GetGeraeteEinst());
    EXPECT_FALSE(gelesen->InterpretEeprom(img.ee));
    EXPECT_TRUE(img.HatFehler("VEXA-Gerätedefinitionen fehlerhaft. Einlesen abgebrochen."));
    // The inputs were not read.
    EXPECT_EQ((*gelesen->GetEingaenge())[2].GetTyp().GetWert(), 0);
}

// The two directions report differently: writing raises one assertion, while reading records one
// error in the image. Both return false.
TEST(RGL300Image, AnImageTooSmallForTheLayoutIsNeitherWrittenNorRead)
{
    d2aSmrtPtr<RGL300> rgl = r300test::Neu(0);
    DatEeprom klein;
    klein.Alloc(4096, 0);
    {
        pelkotest::ExpectAsserts asserts;
        EXPECT_FALSE(rgl->FillEeprom(klein));
        EXPECT_EQ(asserts.Count(), 1u);
    }
    EXPECT_FALSE(rgl->InterpretEeprom(klein));
    EXPECT_EQ(klein.GetErrors().size(), 1u);
}

TEST(RGL300DatDatei, WrittenFilesReadBackIntoAFreshController)
{
    for (int variante : {0, 1}) {
        SCOPED_TRACE(variante);
        EepromProgramm p(variante);
        DatDatei dat;
        ASSERT_TRUE(p.rgl->WriteDatDatei(dat));
        EXPECT_EQ(dat.GetDevice(), 0x91);
        EXPECT_EQ(dat.GetModel(), variante);
        EXPECT_EQ(dat.GetHeader().GetCanNode(), 9);
        EXPECT_TRUE(dat.GetEeprom().IsCompressed());

        // The new controller is given no codes of its own. The last argument of InterpretDatDatei,
        // here the source controller, supplies the code the image is checked against.
        d2aSmrtPtr<Regler> frisch = p.rgl->CreateNewObject();
        wxString errors, warnings;
        EXPECT_EQ(frisch->InterpretDatDatei(dat, errors, warnings, p.rgl.Get()), 0) << errors;
        EXPECT_EQ(static_cast<RGL300*>(frisch.Get())->GetFunktionen()->GetAnz(), 2);
    }
}

// The result 1 means that the file or the reference does not fit at all. It is given without an
// error text, as the last check shows for all four calls.
TEST(RGL300DatDatei, AnotherDeviceVariantOrReferenceGivesOne)
{
    EepromProgramm p(0);
    DatDatei dat;
    ASSERT_TRUE(p.rgl->WriteDatDatei(dat));
    wxString errors, warnings;

    d2aSmrtPtr<RGL300> modb = new RGL300(0, 0, "", false, 1);
    EXPECT_EQ(modb->InterpretDatDatei(dat, errors, warnings, modb.Get()), 1);

    DatDatei rgl700;
    ASSERT_TRUE(rgl700.Init(0x87, 0, 1));
    d2aSmrtPtr<RGL300> frisch = new RGL300;
    EXPECT_EQ(frisch->InterpretDatDatei(rgl700, errors, warnings, p.rgl.Get()), 1);

    rgltest::Q9TestModell anderes;
    // The capture starts after the two mismatches above and counts only the wrong reference and
    // the null one, one assertion each.
    pelkotest::ExpectAsserts asserts;
    EXPECT_EQ(frisch->InterpretDatDatei(dat, errors, warnings, &anderes), 1);
    EXPECT_EQ(frisch->InterpretDatDatei(dat, errors, warnings, nullptr), 1);
    EXPECT_EQ(asserts.Count(), 2u);
    EXPECT_TRUE(asserts.Saw("drawing_rgl"));
    EXPECT_TRUE(errors.empty());
}

// The file holds the digest of "geheim" and the drawing has "anders". The new controller gets the
// matching code, yet the result is 4, which proves that the drawing's code decides. Unlike result
// 1, this one fills the error text.
TEST(RGL300DatDatei, TheDrawingsExpertCodeMustMatchTheImage)
{
    EepromProgramm p(0);
    DatDatei dat;
    ASSERT_TRUE(p.rgl->WriteDatDatei(dat));
    d2aSmrtPtr<RGL300> zeichnung = r300test::Neu(0);
    zeichnung->GetGeraeteEinst()->SetExpCode("anders");
    // The fresh controller's own codes do not count.
    d2aSmrtPtr<RGL300> frisch = new RGL300;
    frisch->GetGeraeteEinst()->UebernimmCodes(*p.rgl->GetGeraeteEinst());
    wxString errors, warnings;
    EXPECT_EQ(frisch->InterpretDatDatei(dat, errors, warnings, zeichnung.Get()), 4);
    EXPECT_EQ(errors, "Experten-Kennwort von Zeichnung und Funktionsdaten unterschiedlich.\n");
}

// The program already has one device, so 16 more make 17, one above the limit. Writing must fail
// here, since a file without the last device would look complete.
TEST(RGL300DatDatei, MoreDevicesThanSlotsFailInsteadOfBeingDropped)
{
    EepromProgramm p(0);
    for (int i = 0; i < 16; ++i)
        r300test::NeuesGeraet(*p.rgl);
    ASSERT_EQ(p.rgl->GetVexaGeraete()->GetAnz(), 17);
    pelkotest::LogCapture log;
    DatDatei dat;
    EXPECT_FALSE(p.rgl->WriteDatDatei(dat));
}
