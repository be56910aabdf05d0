// Helpers of the tests of the generation's bus devices: a small program
// (one comparison block on the first input, or a CAN input, switching
// output 1 where there is one), the device's function-data file as saved
// and checked on its own, and image bytes as hexadecimal text.
#pragma once

#include "FunkTestSupport.h"
#include "ModulTestSupport.h"
#include "TempDir.h"
#include "codec/Crc32.h"
#include "codec/DatEeprom.h"
#include "codec/RGLDatDatei.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/family/Q9Geraet.h"
#include "model/ZoConnectionRules.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aSmrtPtr.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace famtest
{

inline std::string Hex(const char* data, size_t from, size_t to)
{
    static const char Ziffern[] = "0123456789ABCDEF";
    std::string text;
    for (size_t i = from; i < to; ++i) {
        const auto b = static_cast<uint8_t>(data[i]);
        if (!text.empty())
            text += ' ';
        text += Ziffern[b >> 4];
        text += Ziffern[b & 15];
    }
    return text;
}

// The bytes an area writes by itself.
template <class T> std::string Bytes(const T& area, size_t n)
{
    DatEeprom ee;
    ee.Alloc(uint32_t(n + 16384), 0);
    char* pos = ee.GetData();
    area.SchreibEeprom(pos);
    return Hex(ee.GetData(), 0, n);
}

inline void SchreibU16(DatEeprom& ee, size_t at, uint16_t v)
{
    ee.GetData()[at] = static_cast<char>(v & 0xFF);
    ee.GetData()[at + 1] = static_cast<char>(v >> 8);
}

// The comparison block of the program: input A on input 1 (analog,
// temperature), or on CAN input 1 for a device without inputs; its first
// output switches output 1 where the device has one.
inline r700FunkVergleich* Programm(ReglerQ9& rgl)
{
    ZoInitConnectionRules();
    r700FunkVergleich::Registriere();
    auto* block = new r700FunkVergleich(true);
    block->SetRegler(&rgl);
    rgl.GetDrawing()->GetRootObject()->Append(block);
    rgl.GetFunktionen()->FunkAdded(block, true);
    if (rgl.GetAnzEingaenge() > 0) {
        r700Eingang& eingang = (*rgl.GetEingaenge())[1];
        eingang.SetTyp(2);
        eingang.SetMessgr(1);
        block->GetWertA().UpdateQuelle(r700EinVar::QEingang, 1, 0, 0);
    } else {
        block->GetWertA().UpdateQuelle(r700EinVar::QCANEinAnalog, 1, 0, 0);
    }
    if (rgl.GetAnzAusgaenge() > 0) {
        (*rgl.GetAusgaenge())[1].SetTyp(1);
        block->GetAV(0)->SetAusgang(1, true);
    }
    return block;
}

struct Datei {
    std::string header;
    std::string daten;
};

// The function-data file as the device writes and saves it.
inline Datei Gespeichert(const Regler& rgl)
{
    DatDatei dat;
    EXPECT_TRUE(rgl.WriteDatDatei(dat));
    pelkotest::TempDir dir;
    wxString fehler;
    EXPECT_TRUE(dat.Save(wxString::FromUTF8(dir.Path("geraet.dat")), fehler)) << fehler;
    const std::string bytes = pelkotest::TempDir::Read(dir.Path("geraet.dat"));
    EXPECT_GT(bytes.size(), DatHeader::BinaryHeaderSize);
    return {bytes.substr(0, DatHeader::BinaryHeaderSize), bytes.substr(DatHeader::BinaryHeaderSize)};
}

// The file's bytes loaded again.
inline bool Laden(const std::string& bytes, DatDatei& dat)
{
    pelkotest::TempDir dir;
    const std::string pfad = dir.Path("wieder.dat");
    pelkotest::TempDir::Put(pfad, bytes);
    return dat.Load(wxString::FromUTF8(pfad));
}

// The image of a saved body: as it stands, or 16 bytes and a zlib stream.
inline std::vector<char> Bild(const std::string& d, uint32_t groesse, bool komprimiert)
{
    std::vector<char> bild(groesse, 0);
    if (!komprimiert) {
        EXPECT_EQ(d.size(), groesse);
        std::memcpy(bild.data(), d.data(), std::min<size_t>(d.size(), groesse));
        return bild;
    }
    EXPECT_EQ(d.size() % 16, 0u);
    if (d.size() <= 18)
        return bild;
    EXPECT_EQ(uint8_t(d[16]), 0x78);
    EXPECT_EQ(uint8_t(d[17]), 0xDA);
    std::memcpy(bild.data(), d.data(), 16);
    uLongf laenge = groesse - 16;
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(bild.data() + 16), &laenge,
                         reinterpret_cast<const Bytef*>(d.data() + 16), uLong(d.size() - 16)),
              Z_OK);
    EXPECT_EQ(laenge, groesse - 16);
    return bild;
}

// What a device's file must hold: header fields, whether compressed, the
// expert digest, the end of the areas and bytes at their offsets.
struct DateiFall {
    int32_t device = 0;
    int32_t model = 0;
    int32_t knoten = 0;
    bool komprimiert = false;
    size_t digest = 0;
    size_t ende = 0;
    std::vector<std::pair<size_t, std::string>> bereiche;
};

// Writes the device's file, checks it on its own and reads it into a fresh
// device, which must write the same image again.
inline void PruefeDatei(const Q9Geraet& rgl, const DateiFall& f)
{
    const Datei datei = Gespeichert(rgl);
    DatHeader header;
    std::istringstream kopf(datei.header);
    wxString fehler;
    ASSERT_TRUE(header.ReadBinary(kopf, fehler)) << fehler;
    EXPECT_EQ(header.GetDevice(), f.device);
    EXPECT_EQ(header.GetModel(), f.model);
    EXPECT_EQ(header.GetCanNode(), f.knoten);
    const uint32_t groesse = DatHeader::GetEepromSize(f.device);
    EXPECT_EQ(groesse, f.komprimiert ? 0xFFF00u : 0x14000u);
    const std::vector<char> bild = Bild(datei.daten, groesse, f.komprimiert);

    uint32_t crc = 0;
    std::memcpy(&crc, bild.data() + 16, 4);
    EXPECT_EQ(crc, Crc32(bild.data() + 32, int32_t(groesse - 32)));
    EXPECT_EQ(Hex(bild.data(), 32, 34), "15 00");
    EXPECT_TRUE(std::all_of(bild.begin() + 34, bild.begin() + 256, [](char c) { return c == 0; }));
    // The comparison block in slot 1: type 9, then its record.
    EXPECT_EQ(uint8_t(bild[0x100]), 9);
    EXPECT_EQ(Hex(bild.data(), 0x110, 0x110 + 54), Bytes(*rgl.GetFunktionen()->GetFunk(0), 54));
    for (const auto& [offset, hex] : f.bereiche) {
        const size_t n = (hex.size() + 1) / 3;
        EXPECT_EQ(Hex(bild.data(), offset, offset + n), hex) << offset;
    }
    DatEeprom ee;
    ee.Alloc(groesse, 0);
    std::memcpy(ee.GetData(), bild.data(), groesse);
    EXPECT_TRUE(rgl.GetGeraeteEinst()->IsSameExpCode(ee, ee.GetData() + f.digest));
    EXPECT_EQ(Q9Image::Ende(rgl), f.ende);
    EXPECT_TRUE(std::all_of(bild.begin() + std::ptrdiff_t(f.ende), bild.end(), [](char c) { return c == 0; }));

    // The image's first 16 bytes are its own, outside checksum and
    // compression: a file whose controller left something there reads too.
    std::string daten = datei.daten;
    for (size_t i = 0; i < 16; ++i)
        daten[i] = static_cast<char>(0xA0 + i);
    DatDatei geladen;
    ASSERT_TRUE(Laden(datei.header + daten, geladen));
    d2aSmrtPtr<Regler> frisch = rgl.CreateNewObject();
    ASSERT_TRUE(frisch);
    wxString errors, warnings;
    EXPECT_EQ(frisch->InterpretDatDatei(geladen, errors, warnings, &rgl), 0);
    EXPECT_TRUE(errors.empty()) << errors;
    EXPECT_TRUE(warnings.empty()) << warnings;
    auto& gelesen = static_cast<Q9Geraet&>(*frisch);
    ASSERT_EQ(gelesen.GetFunktionen()->GetAnz(), 1);
    auto* funk = dynamic_cast<r700FunkVergleich*>(gelesen.GetFunktionen()->GetFunk(0));
    ASSERT_TRUE(funk);
    EXPECT_TRUE(funk->GetWertA().IsBenutzt());
    if (rgl.GetAnzAusgaenge() > 0) {
        EXPECT_TRUE(funk->GetAV(0)->HatAusgang(1));
    }

    DatEeprom wieder;
    wieder.Alloc(groesse, 0);
    ASSERT_TRUE(gelesen.FillEeprom(wieder));
    ASSERT_TRUE(wieder.SetCrc());
    EXPECT_EQ(std::memcmp(wieder.GetData() + 16, bild.data() + 16, groesse - 16), 0);
}

// An image of the device as it writes it, without a file around it.
inline void Fuelle(const Q9Geraet& rgl, DatEeprom& ee)
{
    ee.Alloc(DatHeader::GetEepromSize(rgl.GetDaten().geraetId), 0);
    ASSERT_TRUE(rgl.FillEeprom(ee));
}

// A file of the device's image under another device id or model.
struct FremdDatei {
    std::unique_ptr<DatDatei> dat = std::make_unique<DatDatei>();
    int InterpretDatDatei(Regler& frisch, wxString& errors, wxString& warnings, const Regler& referenz)
    {
        return frisch.InterpretDatDatei(*dat, errors, warnings, &referenz);
    }
};

inline FremdDatei DateiMit(const Q9Geraet& rgl, int32_t device, int32_t model)
{
    FremdDatei f;
    EXPECT_TRUE(f.dat->Init(device, model, 32));
    EXPECT_TRUE(rgl.FillEeprom(f.dat->GetEeprom()));
    EXPECT_TRUE(f.dat->GetEeprom().SetCrc());
    if (rgl.GetDaten().form.komprimiert)
        f.dat->GetEeprom().Compress();
    return f;
}

// An image of a data-format version whose expert digest stands at an
// offset: the device reads past the expert check exactly when it looks
// there. Version 22 and above is refused.
struct VersionFall {
    int32_t version;
    size_t digest;
};

inline bool ExpertenFehler(const DatEeprom& ee)
{
    return ee.GetErrors().Join().Contains("Experten-Kennwort von Zeichnung und Funktionsdaten unterschiedlich.");
}

inline void PruefeVersionen(Q9Geraet& rgl, const std::vector<VersionFall>& faelle)
{
    rgl.GetGeraeteEinst()->SetExpCode("geheim");
    DatEeprom voll;
    Fuelle(rgl, voll);
    const size_t digest = Q9Image::GeraeteEinstPos(rgl, Q9Image::Version) + r700GeraeteEinst::ExpCodeOffset;
    for (const VersionFall& f : faelle) {
        SCOPED_TRACE(f.version);
        for (const size_t versatz : {size_t(0), size_t(16)}) {
            d2aSmrtPtr<Regler> neu = rgl.CreateNewObject();
            auto& frisch = static_cast<Q9Geraet&>(*neu);
            frisch.GetGeraeteEinst()->UebernimmCodes(*rgl.GetGeraeteEinst());
            DatEeprom ee;
            ee.Alloc(voll.GetGroesse(), 0);
            SchreibU16(ee, 32, uint16_t(f.version));
            std::memcpy(ee.GetData() + f.digest + versatz, voll.GetData() + digest, WhirlpoolDigestSize);
            const bool ok = frisch.InterpretEeprom(ee);
            EXPECT_EQ(ee.GetDataFormatVersion(), f.version);
            if (f.version > Q9Image::Version) {
                EXPECT_FALSE(ok);
                EXPECT_EQ(ee.GetErrors().Join(), "Datenformat wird nicht unterstützt.\n");
                break;
            }
            EXPECT_EQ(ExpertenFehler(ee), versatz != 0) << ee.GetErrors().Join();
        }
    }
}

// The project file of a device, and the device loaded from it.
inline std::string Gespeichert(Regler& rgl, int)
{
    return pelkotest::SaveText(rgl);
}

inline bool Laden(const std::string& text, Regler& rgl, const d2aVersion& version)
{
    std::istringstream stream(text);
    d2aIOHandlerPelkoIn in;
    in.SetDateiVersion(version);
    return in.Load(stream, &rgl);
}

// The start tag of the saved device that holds the attribute.
inline std::string StartTag(const std::string& text, const std::string& attribut)
{
    const size_t start = text.rfind("<o ", text.find(attribut));
    return text.substr(start, text.find('>', start) - start);
}

// Reads a start tag in the attribute pass of a document of the version.
inline void LadeAttribute(const std::string& kopf, Regler& rgl, const d2aVersion& version)
{
    std::istringstream stream(kopf + "/>");
    d2aIOHandlerPelkoIn in;
    in.SetDateiVersion(version);
    in.SetStream(&stream);
    in.InitializeLoad();
    in.Next();
    rgl.LoadMembers(nullptr, in, d2aXmlSer_attrib);
    in.ResetLoad();
}

// The steps after the drawing of a document was read: a document of 1.0.6
// gets unique block numbers (1, 1, 7 become 1, 2, 3) before the lists are
// built.
template <class R> struct NachLaden : R {
    using R::R;
    using R::DrawingGeladen;
};

template <class R, class Neu> void PruefeAlteDokumente(Neu neu)
{
    {
        d2aSmrtPtr<R> rgl = neu();
        std::vector<r700Funktion*> funks;
        for (int nr : {1, 1, 7}) {
            auto* funk = new r700FunkVergleich(true);
            funk->SetRegler(rgl.Get());
            funk->SetNr(nr);
            rgl->GetDrawing()->GetRootObject()->Append(funk);
            funks.push_back(funk);
        }
        d2aIOHandlerPelkoIn in;
        in.SetDateiVersion(d2aVersion(1, 0, 6));
        static_cast<NachLaden<R>&>(*rgl).DrawingGeladen(in, rgl->GetDaten().alteDateien);
        std::vector<int> nummern;
        for (const r700Funktion* funk : funks)
            nummern.push_back(funk->GetNr());
        EXPECT_EQ(nummern, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(rgl->GetFunktionen()->GetAnz(), 3);
    }
}

// Saved text without the objects' unique ids, which every object has anew.
inline std::string OhneIds(const std::string& text)
{
    static const std::regex id("(id|drawing|root|layer)=\"[0-9]+\"");
    return std::regex_replace(text, id, "$1=\"\"");
}

} // namespace famtest
