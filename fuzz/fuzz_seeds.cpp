// Writes the seed inputs of the targets that patch a valid image or read
// clipboard bytes, from what the program itself writes: the function data
// of drawn and of new controllers and devices as patch records of what
// their images hold, and the clipboard bytes of a drawing copied whole. Without
// such seeds a short run spends its time growing inputs of a few bytes and
// never gets far into the image readers.
//
//   build-fuzz/fuzz/fuzz_seeds fuzz/corpus
#include "FuzzDrawing500.h"
#include "FuzzDrawing700.h"
#include "FuzzMain.h"

#include "../tests/Rgl700/FunkTestSupport.h"
#include "../tests/Rgl700/VexaTestModelle.h"
#include "Brix4/BRIX4.h"
#include "DorV7/DorV7.h"
#include "Hvb30/HVB30.h"
#include "Kori70/KORI70.h"
#include "Moza5/MOZA5.h"
#include "Moza6/MOZA6.h"
#include "Rgl300/RGL300.h"
#include "codec/RGLDatDatei.h"
#include "shell/ZoDnD/d2aDnDRglObjectData.h"

#include <derav2a/canvas/d2aDrawingPart.h>

#include <wx/filename.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{

std::string g_root;
int g_written = 0;

void Put(const std::string& target, const std::string& name, const std::string& bytes)
{
    if (bytes.empty()) {
        std::fprintf(stderr, "%s/%s: nothing written\n", target.c_str(), name.c_str());
        return;
    }
    const std::string dir = g_root + "/" + target;
    wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    ++g_written;
}

// Records of a 4-byte little-endian offset, a 2-byte length and that many
// bytes: the runs of the image that hold something (not the blank 0x00 or
// 0xFF of unused areas), or with a base the runs where the image differs
// from it. Runs closer than a short gap are one record.
std::string AsPatch(const DatEeprom& image, const DatEeprom* base = nullptr)
{
    const uint32_t size = image.GetGroesse();
    const auto* bytes = reinterpret_cast<const uint8_t*>(image.GetData());
    const auto* other =
        base && base->GetGroesse() == size ? reinterpret_cast<const uint8_t*>(base->GetData()) : nullptr;
    const auto content = [&](uint32_t at) {
        return other ? bytes[at] != other[at] : bytes[at] != 0x00 && bytes[at] != 0xFF;
    };
    constexpr uint32_t gap = 32;
    std::string patch;
    for (uint32_t at = 0; at < size;) {
        if (!content(at)) {
            ++at;
            continue;
        }
        uint32_t end = at + 1, last = at;
        while (end < size && end - last <= gap && end - at < 0xFFFF) {
            if (content(end))
                last = end;
            ++end;
        }
        const uint32_t length = last + 1 - at;
        for (int i = 0; i < 4; ++i)
            patch += char((at >> (8 * i)) & 0xFF);
        patch += char(length & 0xFF);
        patch += char(length >> 8);
        patch.append(reinterpret_cast<const char*>(bytes) + at, length);
        at = last + 1;
    }
    return patch;
}

// The image of the function-data file the controller writes.
bool WriteImage(Regler& controller, DatDatei& dat)
{
    return controller.WriteDatDatei(dat) && (!dat.GetEeprom().IsCompressed() || dat.GetEeprom().Decompress());
}

std::string ImagePatch(Regler& controller, Regler* base = nullptr)
{
    DatDatei dat, baseDat;
    if (!WriteImage(controller, dat) || (base && !WriteImage(*base, baseDat)))
        return std::string();
    return AsPatch(dat.GetEeprom(), base ? &baseDat.GetEeprom() : nullptr);
}

// What the clipboard gets when the whole drawing is selected and copied,
// behind the targets' leading decision byte.
std::string ClipboardOf(Regler& controller, char decisions)
{
    d2aDrawing* drawing = controller.GetDrawing();
    for (const d2aCanvasObjectPtr& child : *drawing->GetRootObject()->GetChildObjectList())
        child->SetSelected(true);
    d2aSmrtPtr<d2aDrawingPart> part(new d2aDrawingPart(400, 300));
    part->SetShowObject(drawing->GetRootObject());
    Regler* holder = controller.CreateNewLike();
    holder->SetTransfer(true);
    if (holder->GetDrawing())
        holder->GetDrawing()->RemoveCommandProcessor();
    std::string bytes;
    {
        d2aDnDRglObjectData copy(part.Get(), holder);
        const wxDataFormat format = copy.GetObjectsFormat();
        std::vector<char> data(copy.GetDataSize(format));
        if (!data.empty() && copy.GetDataHere(format, data.data()))
            bytes.assign(data.data(), data.size());
    }
    part->SetShowObject(nullptr);
    return bytes.empty() ? bytes : decisions + bytes;
}

void Rgl700Seeds()
{
    ZoInitConnectionRules();
    r700FunkVergleich::Registriere();
    const d2aSmrtPtr<RGL700> drawn = pelkofuzz::Rgl700Zeichnung();
    const d2aSmrtPtr<RGL700> fresh(static_cast<RGL700*>(RGL700().CreateNewObject()));
    // The targets patch a new controller's image and the drawn one's.
    Put("fuzz_rgl700_dat", "drawn_rgl700", ImagePatch(*drawn, fresh.Get()));
    Put("fuzz_rgl700_dat", "new_rgl700", ImagePatch(*fresh));
    Put("fuzz_import", "drawn_rgl700", ImagePatch(*drawn));
    Put("fuzz_import", "new_rgl700", ImagePatch(*fresh, drawn.Get()));
    for (int variant : {0, 1}) {
        const d2aSmrtPtr<RGL300> rgl300(new RGL300(0, 0, "", false, variant));
        Put("fuzz_rgl700_dat", "new_rgl300_" + std::to_string(variant), ImagePatch(*rgl300));
    }
    Put("fuzz_paste_ios", "drawn_rgl700", ClipboardOf(*drawn, 0));
    Put("fuzz_paste_ios", "drawn_rgl700_kept", ClipboardOf(*drawn, char(0x83)));
}

void FamilySeeds()
{
    static rgltest::ModelleRegistriert modelle;
    static const rgltest::TestFunksRegistriert funks;
    (void)funks;
    const std::vector<std::pair<std::string, std::function<Q9Geraet*()>>> devices = {
        {"brix4_0", [] { return new BRIX4(0, 0, "", false, 0); }},
        {"brix4_1", [] { return new BRIX4(0, 0, "", false, 1); }},
        {"hvb30_0", [] { return new HVB30(0, 0, "", false, 0); }},
        {"hvb30_1", [] { return new HVB30(0, 0, "", false, 1); }},
        {"kori70", [] { return new KORI70; }},
        {"moza5", [] { return new MOZA5; }},
        {"moza6", [] { return new MOZA6; }},
        {"dorv7", [] { return new DorV7; }},
    };
    for (const auto& [name, make] : devices) {
        const d2aSmrtPtr<Q9Geraet> device(make());
        Put("fuzz_family_dat", "new_" + name, ImagePatch(*device));
    }
}

void Rgl500Seeds()
{
    ZoInitConnectionRules();
    r500RegistriereFunktionen();
    const d2aSmrtPtr<RGL500> drawn = pelkofuzz::Rgl500Zeichnung();
    const d2aSmrtPtr<RGL500> fresh(static_cast<RGL500*>(drawn->CreateNewObject()));
    Put("fuzz_rgl500_import", "drawn_rgl500", ImagePatch(*drawn));
    Put("fuzz_rgl500_import", "new_rgl500", ImagePatch(*fresh, drawn.Get()));
    Put("fuzz_rgl500_paste", "drawn_rgl500", ClipboardOf(*drawn, 0));
    Put("fuzz_rgl500_paste", "drawn_rgl500_kept", ClipboardOf(*drawn, char(0x83)));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    g_root = argv[1];
    pelkofuzz::Start();
    Rgl700Seeds();
    FamilySeeds();
    Rgl500Seeds();
    std::printf("%d seeds written under %s\n", g_written, g_root.c_str());
    return g_written == 0;
}
