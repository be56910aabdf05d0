// The RGL700: its limits, record masks and model values, its element pins
// and programming drawing, its copies, its project-file blocks, and its
// parameter image and function-data file with the positions of older data
// versions.
#include "Rgl700/controller/RGL700.h"
#include "../../model/ElementPinsSupport.h"
#include "FunkTestSupport.h"
#include "ModulTestSupport.h"
#include "Q9TestModell.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/controller/Q9Image.h"
#include "RglTestSupport.h"
#include "TestSupport.h"
#include "VexaTestModelle.h"
#include "codec/RGLDatDatei.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoHabitat.h"
#include "model/ZoPin.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace
{

using RglBytes = std::vector<uint8_t>;

// Goes through CreateNewObject on a throwaway RGL700 because that path also builds the drawing and
// the element pins; an object from wxCreateDynamicObject has neither. The connection rules are set
// up first. The smart pointer returned here keeps the controller alive, so the tests hold it for
// as long as they use its blocks or records.
d2aSmrtPtr<RGL700> NeuerRegler()
{
    ZoInitConnectionRules();
    return d2aSmrtPtr<RGL700>(static_cast<RGL700*>(RGL700().CreateNewObject()));
}

// A test block placed on the controller's drawing and registered as new.
rgltest::TestFunk* NeuerBlock(RGL700& rgl, int w)
{
    auto* funk = new rgltest::TestFunk(9);
    funk->m_W = w;
    // The block gets its controller before it enters the drawing and the function list, so neither
    // step meets a block without one. The plain pointer returned does not have to be deleted by
    // the caller.
    funk->SetRegler(&rgl);
    rgl.GetDrawing()->GetRootObject()->Append(funk);
    rgl.GetFunktionen()->FunkAdded(funk, true);
    return funk;
}

// A test device added as the drawing's add command does; the list holds
// it while the controller lives.
void NeuesGeraet(RGL700& rgl)
{
    auto* geraet = new rgltest::TestVexaGe;
    geraet->SetRegler(&rgl);
    rgl.GetDrawing()->GetRootObject()->Append(geraet);
    rgl.GetVexaGeraete()->AddVexaGe(*geraet, true);
}

// Changes in several areas, so that a lost area shows.
void Fuelle(RGL700& rgl)
{
    (*rgl.GetEingaenge())[1].SetTyp(2);
    (*rgl.GetAusgaenge())[16].SetTyp(1);
    (*rgl.GetFixwerte())[64].m_FixwAna = 7;
    // 249 is the last index of the 250 designations, as output 16 and fixed value 64 above are the
    // last of their areas: an area copied or written one entry short shows here.
    rgl.GetBenDefBezListe()->SetText(249, "Keller");
    // Node 9 comes back later as the CAN node in the header of the function-data file.
    rgl.GetCANBus()->m_Settings.m_Knoten = 9;
}

// Copies anz bytes starting at offset von, as unsigned values so that they compare with literals
// such as 0xAA. There is no range check: von + anz must stay within the allocated image.
RglBytes EepromBild(const DatEeprom& ee, uint32_t von, uint32_t anz)
{
    return RglBytes(ee.GetData() + von, ee.GetData() + von + anz);
}

// The complete, uncompressed parameter image of a controller. The zero fill makes bytes that no
// area writes equal in any two such images, so two controllers can be compared over the whole
// range. A failed FillEeprom is reported with EXPECT because gtest's ASSERT macros cannot be used
// in a constructor.
struct VolleDatei {
    DatEeprom ee;
    explicit VolleDatei(const RGL700& rgl)
    {
        ee.Alloc(DatHeader::GetEepromSize(RGL700::DevId), 0);
        EXPECT_TRUE(rgl.FillEeprom(ee));
    }
};

std::string ReglerGespeichert(Regler& rgl)
{
    return pelkotest::SaveText(rgl);
}

// Reads project text into a controller that already exists. The project test passes a bare one
// from wxCreateDynamicObject, since the drawing comes with the text.
bool Geladen(const std::string& text, Regler& rgl)
{
    std::istringstream stream(text);
    d2aIOHandlerPelkoIn in;
    return in.Load(stream, &rgl);
}

} // namespace

// The record lists are one longer than the number of terminals (17 for 16, 65 for 64) because
// index 0 is a record of its own; terminal numbers therefore index the lists directly, and GetNr
// of entry 64 is 64.
TEST(RGL700, ModelValuesAndRecordMasks)
{
    const d2aSmrtPtr<RGL700> rgl = NeuerRegler();
    EXPECT_EQ(rgl->GetModelName(), "RGL700");
    EXPECT_EQ(rgl->GetModelKey(), "Rgl700");
    EXPECT_EQ(rgl->GetDrawingId().GetName(), "d2aDrawingId_Rgl700");
    EXPECT_EQ(rgl->GetModelFlags(), 0x5FF7u);
    EXPECT_EQ(rgl->GetVexaAnbindungen(), 6);
    EXPECT_TRUE(rgl->HasDatLog());
    EXPECT_FALSE(rgl->HasVexaFunk());
    EXPECT_EQ(rgl->GetMaxFunkId(), 128);
    EXPECT_EQ(rgl->GetMaxVexaGeId(), 16);
    EXPECT_EQ(rgl->GetFunktionen()->GetAnzRgl(), 128);
    EXPECT_EQ(rgl->GetVexaGeraete()->GetKapazitaet(), 16);
    EXPECT_EQ(rgl->GetBenDefBezListe()->GetAnz(), 250);
    EXPECT_EQ(rgl->GetCANBus()->m_Settings.m_CANBez, "RGL700");
    EXPECT_EQ(rgl->GetSXBus()->m_Eingaenge.size(), 33u);
    EXPECT_EQ(rgl->GetSXBus()->m_Ausgaenge.size(), 17u);
    EXPECT_FALSE(rgl->GetMBus() || rgl->GetModbus() || rgl->GetKnx() || rgl->GetCANBus2());
    // The counts are summed, so one positive count among them is enough to fail the check.
    EXPECT_EQ(rgl->GetAnzMBusEin() + rgl->GetAnzModbusEin() + rgl->GetAnzModbusAus() + rgl->GetAnzKnxAus(),
              0);
    ASSERT_EQ(rgl->GetEingaenge()->size(), 17u);
    ASSERT_EQ(rgl->GetAusgaenge()->size(), 17u);
    ASSERT_EQ(rgl->GetFixwerte()->size(), 65u);
    EXPECT_EQ((*rgl->GetFixwerte())[64].GetNr(), 64);
    // Indexed by output number, with entry 0 for the record that belongs to no terminal. Outputs 1
    // to 16 all have the bits 0x03; the bits 0x30 appear from output 12 on, as in 0x3B = 0x0B +
    // 0x30.
    const int32_t ausgang[17] = {0x01, 0x0F, 0x07, 0x0B, 0x03, 0x03, 0x0F, 0x07, 0x0B,
                                 0x03, 0x0B, 0x03, 0x3B, 0x33, 0x3B, 0x33, 0x33};
    for (int nr = 0; nr <= 16; ++nr) {
        EXPECT_EQ((*rgl->GetAusgaenge())[size_t(nr)].GetTypMaske(), ausgang[nr]) << "output " << nr;
        // Input 8 differs from the other terminals by one more bit: 0x3F = 0x1F + 0x20.
        const int32_t eingang = nr == 0 ? 0x01 : nr == 8 ? 0x3F : 0x1F;
        EXPECT_EQ((*rgl->GetEingaenge())[size_t(nr)].GetTypMaske(), eingang) << "input " << nr;
    }
}

TEST(RGL700, ANewControllerHasItsDrawingAndThirtyTwoElementPins)
{
    const d2aSmrtPtr<RGL700> rgl = NeuerRegler();
    EXPECT_EQ(rgl->GetName(), "RGL700");
    EXPECT_EQ(rgl->GetBez(), "RGL700");
    EXPECT_EQ(rgl->GetWidth(), 4500);
    EXPECT_EQ(rgl->GetHeight(), 5600);
    EXPECT_EQ(rgl->GetBox().GetMaxX(), 4500);
    EXPECT_EQ(rgl->GetBox().GetMaxY(), 5600);
    d2aDrawing* drawing = rgl->GetDrawing();
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->GetName(), "RGL Diagram");
    EXPECT_EQ(drawing->GetDrawingId().GetName(), "d2aDrawingId_Rgl700");
    EXPECT_EQ(drawing->GetParent(), rgl.Get());
    // The controller must have a drawing of its own: blocks appended to the habitat's template
    // itself would not stay with this controller.
    EXPECT_NE(drawing, ZoGetHabitatRgl()->GetDrawingTemplate());

    int pins = 0;
    // The child list may hold other objects too; wxDynamicCast gives null for those and they are
    // skipped, so that pins counts FunkPin objects alone.
    for (const d2aCanvasObjectPtr& child : *rgl->GetChildObjectList()) {
        auto* pin = wxDynamicCast(child.Get(), FunkPin);
        if (!pin)
            continue;
        ++pins;
        const wxString name = pin->GetName();
        long nr = 0;
        // A pin's name is one letter and its number, S for inputs and O for outputs. The number
        // has to parse, since the expected position below is computed from it.
        ASSERT_TRUE(name.Mid(1).ToLong(&nr)) << name;
        const bool eingang = name[0] == 'S';
        EXPECT_TRUE(eingang || name[0] == 'O') << name;
        EXPECT_EQ(pin->GetPinClass(), ElectricPin) << name;
        // Pins lie 300 apart starting at 900: number 1 gives (0 * 3 + 9) * 100 = 900, number 16
        // gives (15 * 3 + 9) * 100 = 5400, still inside the height of 5600. Input and output of
        // the same number share a height, on opposite edges.
        EXPECT_EQ(pin->GetAbsY(), double(((nr - 1) * 3 + 9) * 100)) << name;
        EXPECT_EQ(pin->GetAbsX(), eingang ? 0.0 : 4500.0) << name;
    }
    EXPECT_EQ(pins, 32);
    // The class-info creation has neither drawing nor pins.
    const d2aSmrtPtr<RGL700> geladen(wxDynamicCast(wxCreateDynamicObject("RGL700"), RGL700));
    ASSERT_TRUE(geladen);
    // This bare state is what loading a project starts from.
    EXPECT_FALSE(geladen->GetDrawing());
    EXPECT_EQ(geladen->GetName(), "");
}

TEST(RGL700, DrawnAsEveryControllerIs)
{
    using elementtest::HasColour;
    const d2aSmrtPtr<RGL700> rgl = NeuerRegler();
    // At a scale of 0.1 the 4500 by 5600 element takes 450 by 560 pixels, so it fits in the
    // 600-pixel image. Coordinates in the checks below are the drawing's units divided by ten.
    const wxImage bild = elementtest::DrawOnWhite(rgl.Get(), 600, 0.1);
    const wxColour black(0, 0, 0);
    // 200 units fall on pixel 20 and 4300 on pixel 430; the windows reach a few pixels to both
    // sides, so the exact rounding and width of the line do not matter.
    EXPECT_TRUE(HasColour(bild, 18, 60, 23, 70, black)) << "the body's left edge at 200";
    EXPECT_TRUE(HasColour(bild, 427, 60, 432, 70, black)) << "the body's right edge at 4300";
    // The stub is sought between the pin at x = 0 and the body's edge at 200, at the first pin's
    // height: 900 units are pixel row 90. For output 16 it is row 540, between 4300 and 4500.
    EXPECT_TRUE(HasColour(bild, 5, 89, 15, 92, black)) << "the first input's stub";
    EXPECT_TRUE(HasColour(bild, 435, 539, 445, 542, black)) << "the sixteenth output's stub";
    // The designation at (275, 425): yellow letters on a black box.
    const wxColour yellow(255, 255, 0);
    // The window is 60 by 15 pixels, 900 in all. Yellow must fill more than an eighth of it (at
    // least 113 pixels) and black more than half (at least 451); multiplying the counts avoids
    // rounding by integer division.
    int inBlack = 0, inYellow = 0, all = 0;
    for (int y = 45; y < 60; ++y)
        for (int x = 30; x < 90; ++x, ++all) {
            inBlack += elementtest::Like(elementtest::At(bild, x, y), black);
            inYellow += elementtest::Like(elementtest::At(bild, x, y), yellow);
        }
    EXPECT_GT(inYellow * 8, all) << "the designation's letters";
    EXPECT_GT(inBlack * 2, all) << "the box behind them";
    EXPECT_FALSE(HasColour(bild, 30, 69, 100, 80, black)) << "the box ends with the designation";
}

TEST(RGL700, ACopyClonesDrawingAndDataUnlessItOnlySharesTheDrawing)
{
    const d2aSmrtPtr<RGL700> rgl = NeuerRegler();
    const rgltest::TestFunksRegistriert testFunks;
    NeuerBlock(*rgl, 42);
    Fuelle(*rgl);

    const d2aSmrtPtr<RGL700> kopie(static_cast<RGL700*>(rgl->Clone(clone_deep)));
    ASSERT_TRUE(kopie->GetDrawing());
    EXPECT_NE(kopie->GetDrawing(), rgl->GetDrawing());
    EXPECT_EQ(kopie->GetDrawing()->GetParent(), kopie.Get());
    ASSERT_EQ(kopie->GetFunktionen()->GetAnz(), 1);
    r700Funktion* funk = kopie->GetFunktionen()->GetFunk(0);
    EXPECT_NE(funk, rgl->GetFunktionen()->GetFunk(0));
    // A cloned block that still pointed to the source controller would take its data from there,
    // and would be left dangling once the source is gone.
    EXPECT_EQ(funk->GetRegler(), kopie.Get());
    EXPECT_EQ((*kopie->GetEingaenge())[1].GetTyp(), 2);
    EXPECT_EQ(kopie->GetBenDefBezListe()->GetText(249), "Keller");
    EXPECT_EQ(kopie->GetCANBus()->m_Settings.m_Knoten.GetWert(), 9);
    EXPECT_EQ(VolleDatei(*kopie).ee.GetErrors().size(), 0u);
    // Both images start from zeros and are compared from byte 0 to the end of the last area, so a
    // difference in one written byte of any area fails, also in areas that Fuelle leaves alone.
    EXPECT_EQ(EepromBild(VolleDatei(*kopie).ee, 0, Q9Image::Ende(*kopie)),
              EepromBild(VolleDatei(*rgl).ee, 0, Q9Image::Ende(*rgl)));
    // Every record of the copied areas answers to the copy.
    const ReglerQ9Access* eigner = kopie.Get();
    size_t fremde = 0;
    // Generic because the lists hold different record types that share GetRegler. Each comparison
    // adds 0 or 1, and eigner has the type ReglerQ9Access so that the pointers are compared as the
    // same base.
    const auto zaehle = [&fremde, eigner](const auto& liste) {
        for (const auto& eintrag : liste)
            fremde += eintrag.GetRegler() != eigner;
    };
    zaehle(*kopie->GetEingaenge());
    zaehle(*kopie->GetAusgaenge());
    zaehle(*kopie->GetFixwerte());
    const r700CANBus& can = *kopie->GetCANBus();
    for (const auto* kanaele : {&can.m_CanAnaEs, &can.m_CanDigEs})
        zaehle(*kanaele);
    for (const auto* kanaele : {&can.m_CanAnaAs, &can.m_CanDigAs})
        zaehle(*kanaele);
    zaehle(kopie->GetSXBus()->m_Eingaenge);
    zaehle(kopie->GetSXBus()->m_Ausgaenge);
    EXPECT_EQ(fremde, 0u);
    EXPECT_EQ(kopie->GetBenDefBezListe()->GetRegler(), eigner);
    EXPECT_EQ(kopie->GetDatLog()->GetRegler(), eigner);

    // With this option the copy refers to the same drawing, whose parent remains the source
    // controller, and takes over no data: the block list is empty and input 1 has type 0 instead
    // of the 2 set by Fuelle.
    const d2aSmrtPtr<RGL700> teilt(static_cast<RGL700*>(rgl->Clone(RGL700::ShareDrawingOption)));
    EXPECT_EQ(teilt->GetDrawing(), rgl->GetDrawing());
    EXPECT_EQ(rgl->GetDrawing()->GetParent(), rgl.Get());
    EXPECT_EQ(teilt->GetFunktionen()->GetAnz(), 0);
    EXPECT_EQ((*teilt->GetEingaenge())[1].GetTyp(), 0);
}

TEST(RGL700, ProjectFileKeepsEveryAreaInItsOrder)
{
    const d2aSmrtPtr<RGL700> rgl = NeuerRegler();
    Fuelle(*rgl);
    const std::string text = ReglerGespeichert(*rgl);
    // Saving must not leave an element index behind in the controller.
    EXPECT_FALSE(rgl->GetElementIndex());
    std::vector<size_t> stellen;
    for (const char* teil :
         {"\"GeraeteEinst\"", "\"Eingaenge\"", "\"Ausgaenge\"", "<bs ", "\"Fixwerte\"", "<drawing"}) {
        // find gives npos for a missing part, and npos is the largest position. A missing
        // "<drawing" at the end would thus still look sorted, which is why each part is also
        // checked for presence.
        stellen.push_back(text.find(teil));
        EXPECT_NE(stellen.back(), std::string::npos) << teil;
    }
    EXPECT_TRUE(std::is_sorted(stellen.begin(), stellen.end())) << text.substr(0, 3000);

    const d2aSmrtPtr<RGL700> geladen(static_cast<RGL700*>(wxCreateDynamicObject("RGL700")));
    ASSERT_TRUE(Geladen(text, *geladen));
    ASSERT_TRUE(geladen->GetDrawing());
    EXPECT_EQ(geladen->GetDrawing()->GetDrawingId().GetName(), "d2aDrawingId_Rgl700");
    // Setting the records during a load must not count as a change by the user.
    EXPECT_FALSE(geladen->IsModified());
    // Comparing images covers all areas at once, without a check for each value; parts of the
    // project that are not in the image, such as the drawing's name, need their own checks.
    EXPECT_EQ(EepromBild(VolleDatei(*geladen).ee, 0, Q9Image::Ende(*geladen)),
              EepromBild(VolleDatei(*rgl).ee, 0, Q9Image::Ende(*rgl)));
}

TEST(RGL700, ImageAreasLieAtTheirOffsets)
{
    const d2aSmrtPtr<RGL700> rgl = NeuerRegler();
    const rgltest::TestFunksRegistriert testFunks;
    for (int w : {1, 2, 3})
        NeuerBlock(*rgl, w);
    Fuelle(*rgl);
    // The device area begins at 0x2AD70 = 175472 and spans 128 slots of 3840 bytes: 175472 +
    // 491520 = 666992. Just 16 of those slots are used by this controller.
    EXPECT_EQ(Q9Image::Ende(*rgl), 666992u);
    // Unwritten bytes keep the buffer's fill.
    DatEeprom ungefuellt;
    // A fill other than zero tells a written zero from a byte that was not touched. The checks on
    // ungefuellt rely on this, those on ee compare contents.
    ungefuellt.Alloc(DatHeader::GetEepromSize(RGL700::DevId), 0xAA);
    ASSERT_TRUE(rgl->FillEeprom(ungefuellt));
    const VolleDatei datei(*rgl);
    const DatEeprom& ee = datei.ee;
    EXPECT_EQ(ungefuellt.GetDataFormatVersion(), 21);
    // The data version stands at offset 32 as a little-endian 16-bit number; the reader picks the
    // positions of the areas by it.
    EXPECT_EQ(EepromBild(ee, 32, 2), (RglBytes{21, 0}));
    // Every slot has a definition; only the three blocks have parameters.
    char leer[16] = {};
    // The writer is handed p, while leer itself stays the start of the 16 bytes compared below.
    char* p = leer;
    r700Funktion::SchreibEepromLeerDef(p);
    // A slot is 1024 bytes, 16 of definition and 1008 of parameters. Blocks take slots 0 to 2 in
    // the order they were added, so the empty ones start at 3, at 0x100 + 3 * 1024 = 0xD00. The
    // area ends at 0x20100, where the inputs begin.
    for (uint32_t slot = 3; slot < 128; ++slot)
        EXPECT_EQ(std::memcmp(ee.GetData() + 0x100 + slot * 1024, leer, 16), 0) << slot;
    EXPECT_EQ(EepromBild(ungefuellt, 0x100 + 3 * 1024 + 16, 4), (RglBytes{0xAA, 0xAA, 0xAA, 0xAA}));
    EXPECT_EQ(EepromBild(ee, 0x100 + 2 * 1024 + 16, 1008),
              pelkotest::Schreib(*rgl->GetFunktionen()->GetFunk(2), 1008));
    struct Bereich {
        uint32_t offset;
        RglBytes bytes;
    };
    // The areas follow each other without gaps, so a change in one record size moves everything
    // behind it: inputs 0x20100 + 16 * 128 = 0x20900, outputs up to 0x21100, then 80 bytes to
    // 0x21150, 64 * 64 to 0x22150, 5664 to 0x23770, 12544 to 0x26870, 1024 to 0x26C70, 4128 to
    // 0x27C90 and 12512 to 0x2AD70. The entry at + 69 is the expert digest inside the device
    // settings. Records of index 0 have no place in the image.
    const Bereich bereiche[] = {
        {0x20100, pelkotest::Schreib((*rgl->GetEingaenge())[1], 128)},
        {0x20100 + 15 * 128, pelkotest::Schreib((*rgl->GetEingaenge())[16], 128)},
        {0x20900, pelkotest::Schreib((*rgl->GetAusgaenge())[1], 128)},
        {0x20900 + 15 * 128, pelkotest::Schreib((*rgl->GetAusgaenge())[16], 128)},
        {0x21100, pelkotest::Schreib(*rgl->GetBlockierSchutz(), 80)},
        {0x21150, pelkotest::Schreib((*rgl->GetFixwerte())[1], 64)},
        {0x21150 + 63 * 64, pelkotest::Schreib((*rgl->GetFixwerte())[64], 64)},
        {0x22150, pelkotest::Schreib(*rgl->GetSXBus(), 5664)},
        {0x23770, pelkotest::Schreib(*rgl->GetCANBus(), 12544)},
        {0x26870, pelkotest::Schreib(*rgl->GetGeraeteEinst(), 1024)},
        {0x26870 + 69,
         RglBytes(rgl->GetGeraeteEinst()->GetExpCode().begin(), rgl->GetGeraeteEinst()->GetExpCode().end())},
        {0x26C70, pelkotest::Schreib(*rgl->GetDatLog(), 4128)},
        {0x27C90, pelkotest::Schreib(*rgl->GetBenDefBezListe(), 12512)},
    };
    for (const Bereich& b : bereiche)
        EXPECT_EQ(EepromBild(ee, b.offset, uint32_t(b.bytes.size())), b.bytes) << std::hex << b.offset;
    // The same places by the record layouts themselves: the device settings
    // start with the brightness (1000); fixed value 64 of type 0 writes its
    // designation, type, changeable-by and operation bytes only.
    EXPECT_EQ(EepromBild(ee, 0x26870, 2), (RglBytes{0xE8, 0x03}));
    // Input 1 (analog) and output 16 (switching): designation, then the type.
    EXPECT_EQ(EepromBild(ee, 0x20100, 4), (RglBytes{0, 0, 0, 2}));
    EXPECT_EQ(EepromBild(ee, 0x20900 + 15 * 128, 4), (RglBytes{0, 0, 0, 1}));
    // Fuelle set m_FixwAna to 7 but left the type at 0, so the value does not reach the image and
    // the seventh byte keeps its fill.
    EXPECT_EQ(EepromBild(ungefuellt, 0x21150 + 63 * 64, 7), (RglBytes{0, 0, 0, 0, 0, 0, 0xAA}));
    // Device slots 1-16 get an empty definition, the rest stays unwritten.
    EXPECT_EQ(EepromBild(ee, 0x2AD70, 1), RglBytes{0});
    EXPECT_EQ(EepromBild(ee, 0x2AD70 + 15 * 3840, 1), RglBytes{0});
    EXPECT_EQ(EepromBild(ungefuellt, 0x2AD70 + 16 * 3840, 16), RglBytes(16, 0xAA));
    // The image buffer is larger than its areas; what lies behind the last one is left alone.
    EXPECT_EQ(EepromBild(ungefuellt, 666992, 16), RglBytes(16, 0xAA));
}

namespace
{

// An image of a version with nothing but the expert digest, at digest, and
// a device definition of an unknown type at vexa.
struct AltesBild {
    DatEeprom ee;
    // The digest is taken from rgl, so rgl must also be the controller that reads the image; with
    // another code the read reports Kennwort. Passing 0 for vexa leaves out the broken device
    // definition.
    AltesBild(const RGL700& rgl, int version, uint32_t digest, uint32_t vexa)
    {
        ee.Alloc(DatHeader::GetEepromSize(RGL700::DevId), 0);
        // Writes the low byte alone; the high byte is zero from the fill, which suffices for
        // versions below 256.
        ee.GetData()[32] = char(version);
        const auto& code = rgl.GetGeraeteEinst()->GetExpCode();
        std::memcpy(ee.GetData() + digest, code.data(), code.size());
        if (vexa)
            ee.GetData()[vexa] = char(0xFE);
    }
    // Looks for an entry equal to the whole text, not for a part of it. It is meaningful after
    // InterpretEeprom has run, because the read puts its messages into the image object.
    bool Hat(const char* text) const { return ee.GetErrors().Index(wxString::FromUTF8(text)) != wxNOT_FOUND; }
};

// Both texts must match the program's messages letter for letter. They are UTF-8 and go through
// FromUTF8 wherever they are compared, so that the umlaut survives.
constexpr const char* Kennwort = "Experten-Kennwort von Zeichnung und Funktionsdaten unterschiedlich.";
constexpr const char* VexaDefs = "VEXA-Gerätedefinitionen fehlerhaft. Einlesen abgebrochen.";

} // namespace

TEST(RGL700, OlderImagesAreReadAtTheirVersionsPositions)
{
    struct Case {
        int version;
        uint32_t digest;
        uint32_t vexa; // 0: no device area
    };
    // Positions move when an earlier area grows. Version 15 shifts the devices by 7504 bytes but
    // not the digest; version 17 shifts both by 3072, version 18 both by another 64. From 18 on
    // they are those of the current layout: 157877 = 0x26870 + 69 and 175472 = 0x2AD70.
    const Case cases[] = {
        {12, 154741, 0},      {13, 154741, 164832}, {14, 154741, 164832}, {15, 154741, 172336},
        {16, 154741, 172336}, {17, 157813, 175408}, {18, 157877, 175472}, {21, 157877, 175472},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const d2aSmrtPtr<RGL700> rgl = NeuerRegler();
        // The digest in place and a broken device definition: the read
        // stops at the devices exactly when the version has them there.
        AltesBild bild(*rgl, c.version, c.digest, c.vexa ? c.vexa : 175472);
        // The return value is not checked because a broken device definition matters for some
        // versions and not for others; the messages tell the two apart. For version 12 the bad
        // byte lies at 175472, where that version has no devices, and must go unnoticed.
        rgl->InterpretEeprom(bild.ee);
        EXPECT_EQ(bild.ee.GetDataFormatVersion(), c.version);
        EXPECT_FALSE(bild.Hat(Kennwort));
        EXPECT_EQ(bild.Hat(VexaDefs), c.vexa != 0);
        // The digest 64 bytes further on is another code.
        AltesBild daneben(*rgl, c.version, c.digest + 64, 0);
        // A second image keeps its messages apart from the first one's. For version 17 the moved
        // digest lies at 157813 + 64 = 157877, exactly where version 18 has it, so a read by the
        // wrong version's positions would find a matching code and fail the test.
        EXPECT_FALSE(rgl->InterpretEeprom(daneben.ee));
        EXPECT_TRUE(daneben.Hat(Kennwort));
    }
}

// An analog fixed value's 64-byte record at its place in the image, byte by
// byte: designation, type, changeable-by, operation, quantity, then value,
// minimum and maximum as little-endian int32; the rest is not written.
TEST(RGL700, AnAnalogFixedValueRecordAtItsPlace)
{
    const d2aSmrtPtr<RGL700> rgl = NeuerRegler();
    r700Fixwert& fix = (*rgl->GetFixwerte())[2];
    fix.m_Typ = 2;
    fix.m_Bed = 1;
    fix.m_Min = -100;
    fix.m_Max = 900;
    fix.m_FixwAna = 215;
    DatEeprom ee;
    ee.Alloc(DatHeader::GetEepromSize(RGL700::DevId), 0xAA);
    ASSERT_TRUE(rgl->FillEeprom(ee));
    // Seven single bytes, then three int32: 215 is D7 00 00 00, -100 is 9C FF FF FF and 900 =
    // 0x384 is 84 03 00 00. That makes 19 bytes, and the twentieth still shows the fill. The test
    // does not set the quantity 4 itself.
    const RglBytes erwartet = {0, 0,    0,    2,    1,    0,    4,    0xD7, 0, 0,
                               0, 0x9C, 0xFF, 0xFF, 0xFF, 0x84, 0x03, 0,    0, 0xAA};
    // Record 1 starts the area at 135504 = 0x21150, so record 2 is one record of 64 bytes further
    // on.
    EXPECT_EQ(EepromBild(ee, 135504 + 64, 20), erwartet);
}

// The device settings of a version-17 image lie at 157,744 (its expert
// digest 69 bytes in): the values there are the controller's after the read.
TEST(RGL700, AVersion17ImageReadsItsDeviceSettingsAtTheirPlace)
{
    const d2aSmrtPtr<RGL700> rgl = NeuerRegler();
    // With the digest in its version-17 place the expert code check passes, and no device
    // definition is planted.
    AltesBild bild(*rgl, 17, 157744 + 69, 0);
    // Little-endian: 23 01 is read as 0x0123, 56 04 as 0x0456, and the single 02 as the currency
    // field m_Waehr.
    const uint8_t vorn[] = {0x23, 0x01, 0x56, 0x04, 0x02};
    const uint8_t hinten[] = {0x00, 0xC4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x02, 0xBC,
                              0x02, 0x01, 0x01, 0x02, 0x34, 0x12, 0x01, 0x01, 0x03, 0x02, 0x01, 0x00};
    std::memcpy(bild.ee.GetData() + 157744, vorn, sizeof vorn);
    // Bytes 69 to 132 of the settings are left to the digest, so the second group starts at 133
    // and does not overwrite it.
    std::memcpy(bild.ee.GetData() + 157744 + 133, hinten, sizeof hinten);
    rgl->InterpretEeprom(bild.ee);
    EXPECT_FALSE(bild.Hat(Kennwort));
    const r700GeraeteEinst& g = *rgl->GetGeraeteEinst();
    EXPECT_EQ(g.m_Hell.GetWert(), 0x0123);
    EXPECT_EQ(g.m_DisTO.GetWert(), 0x0456);
    EXPECT_EQ(g.m_Waehr.GetWert(), 2);
    // The bytes start with C4 FF: the value is negative and has to be read with its sign. Distinct
    // bytes in the fields after it, such as 04 03 02 01 for 0x01020304, expose a wrong byte order
    // or a shift by one.
    EXPECT_EQ(g.m_Zeitz.GetWert(), -60);
    EXPECT_EQ(g.m_GPSL.GetWert(), 0x01020304);
    EXPECT_EQ(g.m_Menu.GetWert(), 2);
    EXPECT_EQ(g.m_Kontr.GetWert(), 0x02BC);
    EXPECT_EQ(g.m_S0Ausg.GetWert(), 2);
    EXPECT_EQ(g.m_S0Imp.GetWert(), 0x1234);
    EXPECT_EQ(g.m_DrZt.GetWert(), 0x010203);
}

// CAN inputs' records at their place in the CAN block (at 0x23770: 0x100
// bytes of settings, then 64 analog inputs of 0x40 bytes, 64 analog outputs
// of 0x30, then the digital inputs of 0x20), byte by byte as the record
// table lays them out: designation group, number and index, node, sender
// output, time-out (16 bits), unit use, quantity, the four threshold and
// value uses, then short-circuit threshold and value, interruption
// threshold and value, sensor correction (little-endian int32), sensor
// check, behaviour on time-out and the time-out value; the record's tail is
// not written. Read back from those bytes, the inputs are as they were.
TEST(RGL700, CanInputRecordsAtTheirPlace)
{
    const d2aSmrtPtr<RGL700> rgl = NeuerRegler();
    r700CANEingang& ana = rgl->GetCANBus()->m_CanAnaEs[2];
    ana.SetBez(1, 2, 3);
    ana.m_Knoten = 62;
    ana.m_Ausgang = 64;
    ana.m_Timeout = 239;
    ana.SetFktGr(r700WertFktGr(wxString(), 4));
    // Of the four use bytes the first and the last are set, giving 1, 0, 0, 1 in the record;
    // together with the different numbers in the value fields this shows whether a use and its
    // value are mixed up.
    ana.m_Werte.m_NutzKsSchwelle = 1;
    ana.m_Werte.m_NutzUbWert = 1;
    ana.m_Werte.m_KsSchwelle = -10;
    ana.m_Werte.m_KsWert = 7;
    ana.m_Werte.m_UbSchwelle = 1000;
    ana.m_Werte.m_UbWert = 5;
    ana.m_Werte.m_SensorKorr = -25;
    ana.m_Werte.m_SensorCheck = 1;
    ana.m_Werte.m_VhTimeout = 1;
    ana.m_Werte.m_WertTimeoutAna = -300;
    r700CANEingang& dig = rgl->GetCANBus()->m_CanDigEs[3];
    dig.m_Knoten = 12;
    dig.m_Ausgang = 33;
    dig.m_Timeout = 5;
    dig.m_Werte.m_EhNutzung = 1;
    dig.SetFktGrDigital(r700FktGrDigital(wxString(), 4));
    dig.m_Werte.m_VhTimeout = 1;
    dig.m_Werte.m_WertTimeoutDig.GetWertDigital() = 1;
    DatEeprom ee;
    ee.Alloc(DatHeader::GetEepromSize(RGL700::DevId), 0xAA);
    ASSERT_TRUE(rgl->FillEeprom(ee));

    constexpr uint32_t block = 0x23770;
    // Record numbers start at 1 in the image, so input 2 lies one record in: 0x23770 + 0x100 +
    // 0x40 = 0x238B0.
    constexpr uint32_t anaAt = block + 0x100 + 1 * 0x40;
    // Digital input 3 lies behind both analog tables and two digital records: 0x100 + 0x1000 +
    // 0xC00 + 0x40 = 0x1D40 into the block, that is 0x254B0.
    constexpr uint32_t digAt = block + 0x100 + 64 * 0x40 + 64 * 0x30 + 2 * 0x20;
    // Negative values are in two's complement: -10 is F6 FF FF FF, -25 is E7 FF FF FF and -300 is
    // D4 FE FF FF. The time-out 239 takes two bytes, EF 00.
    const RglBytes anaRecord = {1,    2,    3,    62,   64,   0xEF, 0,    0, 4,    1,    0,    0,    1,
                                0xF6, 0xFF, 0xFF, 0xFF, 7,    0,    0,    0, 0xE8, 0x03, 0,    0,    5,
                                0,    0,    0,    0xE7, 0xFF, 0xFF, 0xFF, 1, 1,    0xD4, 0xFE, 0xFF, 0xFF};
    EXPECT_EQ(EepromBild(ee, anaAt, 39), anaRecord);
    EXPECT_EQ(EepromBild(ee, anaAt + 39, 25), RglBytes(25, 0xAA));
    // A digital record has no thresholds, replacement values or sensor bytes: after the quantity 4
    // come directly the behaviour on time-out and a single byte for its value, 11 bytes in all.
    const RglBytes digRecord = {0, 0, 0, 12, 33, 5, 0, 1, 4, 1, 1};
    EXPECT_EQ(EepromBild(ee, digAt, 11), digRecord);
    EXPECT_EQ(EepromBild(ee, digAt + 11, 21), RglBytes(21, 0xAA));

    const d2aSmrtPtr<RGL700> gelesen = NeuerRegler();
    // The image still has 0xAA in the unwritten tails, so this also shows that the reader does not
    // trip over bytes outside the fields.
    ASSERT_TRUE(gelesen->InterpretEeprom(ee));
    const r700CANEingang& ana2 = gelesen->GetCANBus()->m_CanAnaEs[2];
    EXPECT_TRUE(ana2.IsGleich(ana));
    // Single values are checked as well, so the result does not depend on IsGleich alone.
    EXPECT_EQ(ana2.GetBezIdx(), 3);
    EXPECT_EQ(ana2.m_Timeout.GetWert(), 239);
    EXPECT_EQ(ana2.m_Werte.m_WertTimeoutAna.GetWert(), -300);
    const r700CANEingang& dig2 = gelesen->GetCANBus()->m_CanDigEs[3];
    EXPECT_TRUE(dig2.IsGleich(dig));
    EXPECT_EQ(dig2.m_Ausgang.GetWert(), 33);
}

TEST(RGL700, ANewerVersionIsRefusedBeforeAnythingIsRead)
{
    const d2aSmrtPtr<RGL700> quelle = NeuerRegler();
    Fuelle(*quelle);
    VolleDatei datei(*quelle);
    // 22 is one more than the version this controller writes; everything else in the image is
    // valid, so the version is the sole reason for the refusal.
    datei.ee.GetData()[32] = 22;
    const d2aSmrtPtr<RGL700> rgl = NeuerRegler();
    EXPECT_FALSE(rgl->InterpretEeprom(datei.ee));
    // Exactly one message: the read stops at the version and adds no errors from the areas behind
    // it.
    ASSERT_EQ(datei.ee.GetErrors().size(), 1u);
    EXPECT_EQ(datei.ee.GetErrors()[0], wxString::FromUTF8("Datenformat wird nicht unterstützt."));
    // The image holds type 2 for this input; 0 shows that the controller was left as it was.
    EXPECT_EQ((*rgl->GetEingaenge())[1].GetTyp(), 0);
}

TEST(RGL700, FunctionDataFileWrittenAndReadBack)
{
    const d2aSmrtPtr<RGL700> quelle = NeuerRegler();
    const rgltest::TestFunksRegistriert testFunks;
    const rgltest::ModelleRegistriert modelle;
    NeuerBlock(*quelle, 42);
    NeuesGeraet(*quelle);
    NeuesGeraet(*quelle);
    Fuelle(*quelle);
    DatDatei dat;
    ASSERT_TRUE(quelle->WriteDatDatei(dat));
    EXPECT_EQ(dat.GetDevice(), 0x87);
    EXPECT_EQ(dat.GetModel(), 0);
    EXPECT_EQ(dat.GetHeader().GetCanNode(), 9);
    EXPECT_TRUE(dat.GetEeprom().IsCompressed());

    const d2aSmrtPtr<RGL700> rgl = NeuerRegler();
    wxString errors = "alt", warnings = "alt";
    // The last argument is the controller of the drawing, against whose expert code the file is
    // compared. In these tests the result is 0 for a complete read, 1 for a refusal before reading
    // and 4 for errors in the data.
    ASSERT_EQ(rgl->InterpretDatDatei(dat, errors, warnings, quelle.Get()), 0);
    ASSERT_EQ(rgl->GetFunktionen()->GetAnz(), 1);
    // The cast relies on NeuerBlock having placed the only block, a TestFunk; the count is
    // asserted first so that index 0 exists.
    EXPECT_EQ(static_cast<rgltest::TestFunk*>(rgl->GetFunktionen()->GetFunk(0))->m_W.GetWert(), 42);
    EXPECT_EQ(rgl->GetVexaGeraete()->GetAnz(), 2);
    EXPECT_EQ(EepromBild(VolleDatei(*rgl).ee, 0, Q9Image::Ende(*rgl)),
              EepromBild(VolleDatei(*quelle).ee, 0, Q9Image::Ende(*quelle)));
}

TEST(RGL700, FunctionDataOfAnotherDeviceOrWithoutReferenceIsRefused)
{
    const d2aSmrtPtr<RGL700> quelle = NeuerRegler();
    const d2aSmrtPtr<RGL700> rgl = NeuerRegler();
    wxString errors, warnings;
    for (int32_t device : {0x91, 0x87}) {
        DatDatei dat;
        // The first round has another device number, the second the right device 0x87 but model 1,
        // where this controller writes model 0. Both must agree.
        ASSERT_TRUE(dat.Init(device, device == 0x87 ? 1 : 0, 1));
        EXPECT_EQ(rgl->InterpretDatDatei(dat, errors, warnings, quelle.Get()), 1) << device;
    }
    DatDatei dat;
    ASSERT_TRUE(quelle->WriteDatDatei(dat));
    rgltest::Q9TestModell fremd;
    // Catches the asserts that the next two calls raise. The file itself is valid here, so the
    // missing or foreign reference is what leads to the refusal, with one assert for each call.
    pelkotest::ExpectAsserts asserts;
    EXPECT_EQ(rgl->InterpretDatDatei(dat, errors, warnings, nullptr), 1);
    EXPECT_EQ(rgl->InterpretDatDatei(dat, errors, warnings, &fremd), 1);
    EXPECT_EQ(asserts.Count(), 2u);
    EXPECT_TRUE(asserts.Saw("drawing_rgl"));
    // No refusal with 1 fills in a message; a caller that wants to tell the user something has to
    // go by the return value.
    EXPECT_TRUE(errors.empty());
}

TEST(RGL700, FaultyFunctionDataGivesFourWithTheMessages)
{
    const d2aSmrtPtr<RGL700> quelle = NeuerRegler();
    {
        // Another expert code in the drawing's controller.
        DatDatei dat;
        ASSERT_TRUE(quelle->WriteDatDatei(dat));
        const d2aSmrtPtr<RGL700> referenz = NeuerRegler();
        // The file and the reading controller keep the default code; the reference alone differs,
        // which shows that the comparison is made against the reference.
        referenz->GetGeraeteEinst()->SetExpCode("anders");
        wxString errors, warnings;
        EXPECT_EQ(NeuerRegler()->InterpretDatDatei(dat, errors, warnings, referenz.Get()), 4);
        EXPECT_EQ(errors, wxString::FromUTF8(Kennwort) + "\n");
    }
    {
        // A damaged check sum.
        DatDatei dat;
        ASSERT_TRUE(quelle->WriteDatDatei(dat));
        // WriteDatDatei leaves the image compressed, so it must be unpacked before a byte at a
        // known offset can be changed.
        ASSERT_TRUE(dat.GetEeprom().Decompress());
        // Flips the lowest bit in the first byte of input 1's record. The checksum is not computed
        // again, so it no longer fits the data.
        dat.GetEeprom().GetData()[0x20100] ^= 1;
        wxString errors, warnings;
        EXPECT_EQ(NeuerRegler()->InterpretDatDatei(dat, errors, warnings, quelle.Get()), 4);
        EXPECT_EQ(errors, wxString::FromUTF8("Ungültige Daten.") + "\n");
    }
}

TEST(RGL700, MoreBlocksOrDevicesThanSlotsFailTheFileInsteadOfDroppingThem)
{
    const rgltest::TestFunksRegistriert testFunks;
    const rgltest::ModelleRegistriert modelle;
    for (const bool geraete : {false, true}) {
        SCOPED_TRACE(geraete);
        const d2aSmrtPtr<RGL700> rgl = NeuerRegler();
        // Blocks past the area are an internal error, devices past their
        // slots a warning to the user.
        pelkotest::ExpectAsserts asserts;
        pelkotest::LogCapture log;
        // One more than there is room for: 17 devices for 16 slots, 129 blocks for 128.
        // NeuerBlock's result is cast to void because both branches of the conditional need the
        // same type.
        for (int k = 0; k < (geraete ? 17 : 129); ++k)
            geraete ? NeuesGeraet(*rgl) : void(NeuerBlock(*rgl, 1));
        DatDatei dat;
        EXPECT_FALSE(rgl->WriteDatDatei(dat));
        // Compares two truth values: with blocks there must be at least one assert, with devices
        // none. The log check below is the reverse, where the device warning names the limit of
        // 16.
        EXPECT_EQ(asserts.Count() >= 1, !geraete);
        EXPECT_EQ(log.Contains("16"), geraete);
    }
}

TEST(RGL700, RequirementsAreOperatingSystem177OnAnyDevice)
{
    const d2aSmrtPtr<RGL700> rgl = NeuerRegler();
    std::vector<ZOArrayString> kurz(1), lang(1);
    // The old entry shows that GetMinAnf replaces the list's contents: two lines are expected
    // afterwards, not three.
    kurz[0].Add("alt");
    int fehler = 0, warnungen = 0;
    EXPECT_TRUE(rgl->GetMinAnf(kurz, lang, fehler, warnungen));
    for (const auto* liste : {&kurz, &lang}) {
        ASSERT_EQ(liste->size(), 1u);
        ASSERT_EQ(liste->front().size(), 2u);
        EXPECT_EQ(liste->front()[0], "Betriebssystem: ab V1.77");
        EXPECT_EQ(liste->front()[1], wxString::FromUTF8("Seriennummer: jedes Gerät"));
    }
    // The documentation options document variant "RGL700-A".
    const auto* opt = dynamic_cast<const r700DokuOpt*>(rgl->GetDokuOpt());
    ASSERT_TRUE(opt);
    EXPECT_EQ(opt->GetRglTyp().GetWert(), 0);
    EXPECT_TRUE(rgl->GetErzInfo());
}
