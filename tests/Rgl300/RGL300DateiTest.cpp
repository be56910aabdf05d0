// A whole function-data file of an RGL300 in each variant: one comparison
// block whose input A takes input 1 and whose first output switches output
// 1, written through the controller and saved, checked
// byte by byte on its own, and read back into a fresh controller that
// writes the same image again.
#include "R300TestSupport.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/controller/Q9Image.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "codec/Crc32.h"
#include "codec/RGLDatDatei.h"
#include "model/ZoConnectionRules.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

using pelkotest::TempDir;
using r300test::Hex;

namespace
{

// The bytes an area writes by itself.
template <class T> std::string DateiBytes(const T& area, size_t n)
{
    DatEeprom ee;
    // Room for the largest area written here, the Modbus block.
    ee.Alloc(uint32_t(n + 16384), 0);
    char* pos = ee.GetData();
    area.SchreibEeprom(pos);
    return Hex(ee, 0, n);
}

// The comparison block's type in the image.
constexpr int BlockTyp = 9;

// The program of the test: input 1 is analog (temperature), the comparison
// block takes it at input A, its first output switches output 1 - the
// records as the connection check leaves them.
d2aSmrtPtr<RGL300> DateiProgramm(int variante)
{
    ZoInitConnectionRules();
    r700FunkVergleich::Registriere();
    d2aSmrtPtr<RGL300> rgl = r300test::Neu(variante);
    r700Eingang& eingang = (*rgl->GetEingaenge())[1];
    eingang.SetTyp(2);
    eingang.SetMessgr(1);
    (*rgl->GetAusgaenge())[1].SetTyp(1);
    auto* block = new r700FunkVergleich(true);
    block->SetRegler(rgl.Get());
    rgl->GetDrawing()->GetRootObject()->Append(block);
    rgl->GetFunktionen()->FunkAdded(block, true);
    block->GetWertA().UpdateQuelle(r700EinVar::QEingang, 1, 0, 0);
    block->GetAV(0)->SetAusgang(1, true);
    return rgl;
}

struct Datei {
    std::string header;
    std::string daten;
};

Datei Gespeichert(const RGL300& rgl)
{
    DatDatei dat;
    EXPECT_TRUE(rgl.WriteDatDatei(dat));
    TempDir dir;
    wxString fehler;
    EXPECT_TRUE(dat.Save(wxString::FromUTF8(dir.Path("rgl300.dat")), fehler)) << fehler;
    const std::string bytes = TempDir::Read(dir.Path("rgl300.dat"));
    EXPECT_GT(bytes.size(), DatHeader::BinaryHeaderSize);
    return {bytes.substr(0, DatHeader::BinaryHeaderSize), bytes.substr(DatHeader::BinaryHeaderSize)};
}

} // namespace

TEST(RGL300Datei, TheSavedFileHoldsTheProgramWhereTheControllerReadsIt)
{
    for (int variante : {0, 1}) {
        SCOPED_TRACE(variante);
        d2aSmrtPtr<RGL300> rgl = DateiProgramm(variante);
        const Datei datei = Gespeichert(*rgl);

        // The header names the device and the variant.
        DatHeader header;
        std::istringstream kopf(datei.header);
        wxString fehler;
        ASSERT_TRUE(header.ReadBinary(kopf, fehler)) << fehler;
        EXPECT_EQ(header.GetDevice(), 0x91);
        EXPECT_EQ(header.GetModel(), variante);
        EXPECT_EQ(header.GetCanNode(), 32);
        const uint32_t groesse = DatHeader::GetEepromSize(0x91);
        EXPECT_EQ(groesse, 0xFFF00u);

        // 16 bytes as they are, then one zlib stream of the rest, padded to
        // whole 16 bytes.
        const std::string& d = datei.daten;
        EXPECT_EQ(d.size() % 16, 0u);
        ASSERT_GT(d.size(), 18u);
        EXPECT_EQ(uint8_t(d[16]), 0x78);
        EXPECT_EQ(uint8_t(d[17]), 0xDA);
        std::vector<char> bild(groesse, 0);
        std::memcpy(bild.data(), d.data(), 16);
        uLongf laenge = groesse - 16;
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(bild.data() + 16), &laenge,
                             reinterpret_cast<const Bytef*>(d.data() + 16), uLong(d.size() - 16)),
                  Z_OK);
        EXPECT_EQ(laenge, groesse - 16);

        DatEeprom ee;
        ee.Alloc(groesse, 0);
        std::memcpy(ee.GetData(), bild.data(), groesse);
        uint32_t crc = 0;
        std::memcpy(&crc, bild.data() + 16, 4);
        EXPECT_EQ(crc, Crc32(bild.data() + 32, int32_t(groesse - 32)));
        EXPECT_EQ(r300test::LiesU16(ee, 32), 21);

        const r700Funktion& block = *rgl->GetFunktionen()->GetFunk(0);
        EXPECT_EQ(uint8_t(bild[0x100]), BlockTyp);
        EXPECT_EQ(Hex(ee, 0x110, 0x110 + 54), DateiBytes(block, 54));
        EXPECT_EQ(Hex(ee, 131328, 131328 + 128), DateiBytes((*rgl->GetEingaenge())[1], 128));
        EXPECT_EQ(Hex(ee, 132096, 132096 + 128), DateiBytes((*rgl->GetAusgaenge())[1], 128));
        EXPECT_EQ(Hex(ee, 143216, 143216 + 0x100), DateiBytes(rgl->GetCANBus()->m_Settings, 0x100));
        EXPECT_TRUE(rgl->GetGeraeteEinst()->IsSameExpCode(ee, ee.GetData() + 155760 + 69));
        EXPECT_EQ(Hex(ee, 156784, 156784 + 4128), DateiBytes(*rgl->GetDatLog(), 4128));
        // No device: every slot of the model has an empty definition.
        for (int slot = 0; slot < 16; ++slot)
            EXPECT_EQ(Hex(ee, 173424 + size_t(slot) * 3840, 173424 + size_t(slot) * 3840 + 16),
                      "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")
                << slot;
        // The field bus, then nothing.
        const size_t busEnde = variante == 0 ? 664944 + 2112 : 664944 + 7232;
        EXPECT_EQ(Q9Image::Ende(*rgl), busEnde);
        if (variante == 0)
            EXPECT_EQ(Hex(ee, 664944, 664944 + 11), "2C 01 00 00 03 00 00 00 00 00 00");
        else
            EXPECT_EQ(Hex(ee, 664944, 664944 + 2112), DateiBytes(*rgl->GetModbus(), 2112));
        EXPECT_TRUE(
            std::all_of(bild.begin() + std::ptrdiff_t(busEnde), bild.end(), [](char c) { return c == 0; }));

        // Loaded on its own into a fresh controller of the variant.
        TempDir dir;
        const wxString pfad = wxString::FromUTF8(dir.Path("wieder.dat"));
        // With something of its controller's own in the image's first 16
        // bytes, which are outside checksum and compression.
        std::string daten = datei.daten;
        for (size_t i = 0; i < 16; ++i)
            daten[i] = static_cast<char>(0xF0 - i);
        TempDir::Put(pfad.utf8_string(), datei.header + daten);
        DatDatei geladen;
        ASSERT_TRUE(geladen.Load(pfad));
        d2aSmrtPtr<Regler> frisch = rgl->CreateNewObject();
        wxString errors, warnings;
        EXPECT_EQ(frisch->InterpretDatDatei(geladen, errors, warnings, rgl.Get()), 0);
        EXPECT_TRUE(errors.empty()) << errors;
        EXPECT_TRUE(warnings.empty()) << warnings;
        auto& gelesen = static_cast<RGL300&>(*frisch);
        ASSERT_EQ(gelesen.GetFunktionen()->GetAnz(), 1);
        auto* funk = dynamic_cast<r700FunkVergleich*>(gelesen.GetFunktionen()->GetFunk(0));
        ASSERT_TRUE(funk);
        EXPECT_TRUE(funk->GetWertA().IsBenutzt());
        EXPECT_TRUE(funk->GetAV(0)->HatAusgang(1));
        EXPECT_EQ((*gelesen.GetEingaenge())[1].GetTyp().GetWert(), 2);
        EXPECT_EQ((*gelesen.GetAusgaenge())[1].GetTyp().GetWert(), 1);

        // It writes the same image again.
        DatEeprom wieder;
        wieder.Alloc(groesse, 0);
        ASSERT_TRUE(gelesen.FillEeprom(wieder));
        ASSERT_TRUE(wieder.SetCrc());
        EXPECT_EQ(std::memcmp(wieder.GetData() + 16, bild.data() + 16, groesse - 16), 0);
    }
}
