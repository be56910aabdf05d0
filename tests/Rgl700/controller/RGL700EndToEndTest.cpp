// A drawn program becomes the file the controller loads: an RGL700 with one
// comparison block whose input A takes input 1 (analog, temperature) and
// whose first output switches output 1, set as the connection check sets
// them, written through its function-data file and checked byte by byte on
// its own, then read into a fresh controller.
#include "ConnTestSupport.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/RGL700.h"
#include "RglTestSupport.h"
#include "TempDir.h"
#include "codec/Crc32.h"
#include "codec/RGLDatDatei.h"
#include "model/ZoConnectionRules.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

#include <fstream>
#include <zlib.h>

#include <cstring>

namespace
{

using EndToEndBytes = std::vector<uint8_t>;

EndToEndBytes Teil(const EndToEndBytes& bild, uint32_t von, size_t anz)
{
    return EndToEndBytes(bild.begin() + von, bild.begin() + von + long(anz));
}

uint32_t Le32(const EndToEndBytes& bild, uint32_t at)
{
    return uint32_t(bild[at]) | uint32_t(bild[at + 1]) << 8 | uint32_t(bild[at + 2]) << 16 |
           uint32_t(bild[at + 3]) << 24;
}

} // namespace

TEST(RGL700EndToEnd, OneComparisonBlockThroughItsFunctionDataFile)
{
    ZoInitConnectionRules();
    r700FunkVergleich::Registriere();
    const d2aSmrtPtr<RGL700> rgl(static_cast<RGL700*>(RGL700().CreateNewObject()));
    r700Eingang& eingang = (*rgl->GetEingaenge())[1];
    eingang.SetTyp(2);
    eingang.SetMessgr(1);
    r700Ausgang& ausgang = (*rgl->GetAusgaenge())[1];
    ausgang.SetTyp(1);
    auto* funk = new r700FunkVergleich(true);
    funk->SetRegler(rgl.Get());
    rgl->GetDrawing()->GetRootObject()->Append(funk);
    rgl->GetFunktionen()->FunkAdded(funk, true);
    funk->GetWertA().UpdateQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->GetAV(0)->SetAusgang(1, true);
    ASSERT_TRUE(funk->GetAV(0)->HatAusgang(1));

    DatDatei dat;
    ASSERT_TRUE(rgl->WriteDatDatei(dat));
    pelkotest::TempDir dir;
    const std::string pfad = dir.Path("rgl700.dat");
    wxString fehler;
    ASSERT_TRUE(dat.Save(pfad, fehler)) << fehler;

    // The file on its own: the binary header, then the first 16 bytes of the
    // image and one zlib stream, padded to 16.
    const std::string datei = pelkotest::TempDir::Read(pfad);
    ASSERT_GT(datei.size(), DatHeader::BinaryHeaderSize + 32);
    const uint32_t groesse = DatHeader::GetEepromSize(RGL700::DevId);
    const EndToEndBytes gepackt(datei.begin() + DatHeader::BinaryHeaderSize, datei.end());
    EXPECT_EQ(gepackt.size() % 16, 0u);
    EXPECT_EQ(gepackt[16], 0x78);
    EXPECT_EQ(gepackt[17], 0xDA);
    EndToEndBytes bild(groesse, 0);
    std::memcpy(bild.data(), gepackt.data(), 16);
    uLongf entpackt = groesse - 16;
    ASSERT_EQ(uncompress(bild.data() + 16, &entpackt, gepackt.data() + 16, uLong(gepackt.size() - 16)), Z_OK);
    EXPECT_EQ(entpackt, groesse - 16);
    EXPECT_EQ(Le32(bild, 16), ~uint32_t(crc32(0, bild.data() + 32, groesse - 32)));
    EXPECT_EQ(Teil(bild, 32, 2), (EndToEndBytes{21, 0}));

    struct Bereich {
        const char* was;
        uint32_t offset;
        EndToEndBytes bytes;
    };
    EndToEndBytes definition(16, 0);
    char* def = reinterpret_cast<char*>(definition.data());
    funk->SchreibEepromDef(def);
    const auto& code = rgl->GetGeraeteEinst()->GetExpCode();
    const Bereich bereiche[] = {
        {"block definition", 0x100, definition},
        {"block record", 0x110, pelkotest::Schreib(*funk, 1008)},
        {"input 1", 0x20100, pelkotest::Schreib(eingang, 128)},
        {"output 1", 0x20900, pelkotest::Schreib(ausgang, 128)},
        {"CAN settings", 0x23770, pelkotest::Schreib(rgl->GetCANBus()->m_Settings, 52)},
        {"expert digest", 0x26870 + 69, EndToEndBytes(code.begin(), code.end())},
        {"data logging", 0x26C70, pelkotest::Schreib(*rgl->GetDatLog(), 4128)},
    };
    for (const Bereich& b : bereiche)
        EXPECT_EQ(Teil(bild, b.offset, b.bytes.size()), b.bytes) << b.was;
    // The block's input A names input 1 as its source.
    EXPECT_EQ(Teil(bild, 0x110 + r700EinVar::EepromSize, r700EinVar::EepromSize),
              pelkotest::Schreib(funk->GetWertA(), r700EinVar::EepromSize));
    for (uint32_t slot = 0; slot < 16; ++slot)
        EXPECT_EQ(Teil(bild, 0x2AD70 + slot * 3840, 16), EndToEndBytes(16, 0)) << "device slot " << slot;
    EXPECT_EQ(Teil(bild, 666992, groesse - 666992), EndToEndBytes(groesse - 666992, 0));

    // Loaded into a fresh controller: nothing to report, and the same image,
    // also when the image's first 16 bytes (outside checksum and compression)
    // hold what a controller left there.
    {
        std::fstream file(pfad, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(DatHeader::BinaryHeaderSize);
        file.write("from the device!", 16);
        ASSERT_TRUE(file.good());
    }
    DatDatei geladen;
    ASSERT_TRUE(geladen.Load(pfad));
    const d2aSmrtPtr<RGL700> frisch(static_cast<RGL700*>(rgl->CreateNewObject()));
    wxString errors, warnings;
    ASSERT_EQ(frisch->InterpretDatDatei(geladen, errors, warnings, rgl.Get()), 0) << errors;
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(warnings.empty());
    DatEeprom wieder;
    wieder.Alloc(groesse, 0);
    ASSERT_TRUE(frisch->FillEeprom(wieder));
    ASSERT_TRUE(wieder.SetCrc());
    EXPECT_TRUE(
        std::equal(bild.begin() + 16, bild.end(), reinterpret_cast<const uint8_t*>(wieder.GetData()) + 16));
    // Its records are the written ones.
    EXPECT_EQ((*frisch->GetEingaenge())[1].GetTyp(), 2);
    EXPECT_EQ((*frisch->GetEingaenge())[1].GetMgr().GetWert(), 1);
    EXPECT_EQ((*frisch->GetAusgaenge())[1].GetTyp(), 1);
    ASSERT_EQ(frisch->GetFunktionen()->GetAnz(), 1);
    auto* gelesen = dynamic_cast<r700FunkVergleich*>(frisch->GetFunktionen()->GetFunk(0));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetWertA().GetQTyp(), r700EinVar::QEingang);
    EXPECT_EQ(gelesen->GetWertA().GetQEANr(), 1);
    EXPECT_TRUE(gelesen->GetAV(0)->HatAusgang(1));
    EXPECT_EQ(pelkotest::Schreib(*gelesen, 1008), pelkotest::Schreib(*funk, 1008));
}

// The same program drawn: input 1 wired to input A, the first output wired
// to output 1. The connection check sets what the test above set by hand,
// and the image is the same byte for byte.
TEST(RGL700EndToEnd, TheDrawnProgramGivesTheSameImage)
{
    ZoInitConnectionRules();
    const auto baue = [](bool verdrahtet) {
        d2aSmrtPtr<RGL700> rgl(static_cast<RGL700*>(RGL700().CreateNewObject()));
        (*rgl->GetEingaenge())[1].SetTyp(2);
        (*rgl->GetEingaenge())[1].SetMessgr(1);
        (*rgl->GetAusgaenge())[1].SetTyp(1);
        auto* funk = new r700FunkVergleich(true);
        funk->SetRegler(rgl.Get());
        d2aCanvasObject* root = rgl->GetDrawing()->GetRootObject();
        root->Append(funk);
        rgl->GetFunktionen()->FunkAdded(funk, true);
        if (verdrahtet) {
            auto* ein = rgltest::Platziere<r700ZocoEingang>(*rgl, 1, -6000, 0);
            auto* aus = rgltest::Platziere<r700ZocoAusgang>(*rgl, 1, 9000, 0);
            rgl->ConnectZocoPins(root, rgltest::ConnZeichnung::Pin(*ein),
                                 rgltest::ConnZeichnung::Pin(*funk, funk->GetWertA()), root);
            rgl->ConnectZocoPins(root, rgltest::ConnZeichnung::Pin(*funk, funk->GetAV(0)),
                                 rgltest::ConnZeichnung::Pin(*aus, OutputPinIn), root);
            r700ConnCheckScope check(&RGLReglerQ9Conn::ConnUpdate);
            wxString report;
            int a = 0, b = 0;
            const ConnErgebnis e = rgl->ConnUpdateReport(report, a, b);
            EXPECT_EQ(e.fehler, 0) << report;
            EXPECT_EQ(e.warnungen, 0) << report;
        } else {
            funk->GetWertA().UpdateQuelle(r700EinVar::QEingang, 1, 0, 0);
            funk->GetAV(0)->SetAusgang(1, true);
        }
        EXPECT_EQ(funk->GetWertA().GetQTyp(), r700EinVar::QEingang);
        EXPECT_EQ(funk->GetWertA().GetQEANr(), 1);
        EXPECT_TRUE(funk->GetAV(0)->HatAusgang(1));
        DatEeprom bild;
        bild.Alloc(DatHeader::GetEepromSize(RGL700::DevId), 0);
        EXPECT_TRUE(rgl->FillEeprom(bild));
        EXPECT_TRUE(bild.SetCrc());
        const auto* p = reinterpret_cast<const uint8_t*>(bild.GetData());
        std::vector<uint8_t> bytes(p, p + DatHeader::GetEepromSize(RGL700::DevId));
        rgl->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
        return bytes;
    };
    const std::vector<uint8_t> gezeichnet = baue(true);
    EXPECT_TRUE(gezeichnet == baue(false));
}
