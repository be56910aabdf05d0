// The drag-and-drop record: its byte form and the compatibility with a
// target controller.
#include "Q9TestModell.h"
#include "Rgl700/controller/DnDZocoInfo.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using rgltest::Q9TestModell;

namespace
{

std::vector<uint8_t> Bytes(const r700DnDZocoInfo& info)
{
    std::vector<uint8_t> buf(info.GetDataSize(), 0xEE);
    EXPECT_TRUE(info.GetDataHere(buf.data()));
    return buf;
}

r700DnDZocoInfo Beispiel()
{
    r700DnDZocoInfo info;
    info.AddFlags(r700DnDZocoInfo::Ausgang);
    info.AddVexaGeraet(3);
    return info;
}

} // namespace

TEST(DnDZocoInfo, ByteFormOfOneOutputAndOneDevice)
{
    const r700DnDZocoInfo info = Beispiel();
    EXPECT_EQ(info.GetFlags(), 0x4010u);
    EXPECT_EQ(Bytes(info), (std::vector<uint8_t>{0x01, 0x10, 0x40, 0, 0, 0x01, 0, 0, 0, 0x03, 0, 0, 0}));
    // A fresh record: kind 1, nothing else.
    EXPECT_EQ(Bytes(r700DnDZocoInfo()), (std::vector<uint8_t>{0x01, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(DnDZocoInfo, ReadsBackWhatItWrote)
{
    r700DnDZocoInfo info = Beispiel();
    info.AddVexaGeraet(0x80000001u);
    info.AddFlags(0x100000);
    info.SetArt(r700DnDZocoInfo::ArtUnbekannt);
    const std::vector<uint8_t> buf = Bytes(info);
    r700DnDZocoInfo gelesen;
    ASSERT_TRUE(gelesen.SetData(buf.size(), buf.data()));
    EXPECT_EQ(gelesen, info);
}

TEST(DnDZocoInfo, RefusesBytesThatDoNotMatchTheirCount)
{
    std::vector<uint8_t> gut = Bytes(Beispiel());
    // Counts that would make a reader allocate or read far past the data.
    std::vector<uint8_t> negativ = gut;
    negativ[5] = negativ[6] = negativ[7] = negativ[8] = 0xFF;
    std::vector<uint8_t> riesig = gut;
    riesig[5] = 0xFF, riesig[6] = 0xFF, riesig[7] = 0xFF, riesig[8] = 0x3F;
    struct Case {
        const char* was;
        const std::vector<uint8_t>& buf;
        size_t len;
    };
    gut.push_back(0);
    const Case cases[] = {
        {"one byte short", gut, 12},
        {"one byte more", gut, 14},
        {"head cut off", gut, 8},
        {"nothing", gut, 0},
        {"negative count", negativ, 13},
        {"count of a gigabyte", riesig, 13},
    };
    for (const Case& c : cases) {
        r700DnDZocoInfo info;
        info.AddFlags(r700DnDZocoInfo::Fixwert);
        pelkotest::ExpectAsserts asserts;
        EXPECT_FALSE(info.SetData(c.len, c.buf.data())) << c.was;
        EXPECT_TRUE(asserts.Saw("pos == start + len")) << c.was;
        // Nothing of the refused bytes is taken.
        EXPECT_EQ(info.GetFlags(), uint32_t(r700DnDZocoInfo::Fixwert)) << c.was;
        EXPECT_TRUE(info.GetVexaMasks().empty()) << c.was;
    }
    pelkotest::ExpectAsserts asserts;
    r700DnDZocoInfo info;
    EXPECT_FALSE(info.SetData(13, nullptr));
}

TEST(DnDZocoInfo, CompatibilityWithTargets)
{
    Q9TestModell rgl700;                 // flags 0x5FF7, SX and CAN links (6)
    Q9TestModell mitFunk({.funk = true}); // radio as well (7)
    struct Case {
        const char* was;
        uint32_t flags;
        std::vector<uint32_t> masks;
        bool rgl700;
        bool mitFunk;
    };
    const Case cases[] = {
        {"empty drawing", 0, {}, true, true},
        {"inputs, outputs, pairs, CAN", 0x1F1, {}, true, true},
        {"M-Bus input", r700DnDZocoInfo::MBusEingang, {}, false, false},
        {"flow input", r700DnDZocoInfo::EingangDurchfluss, {}, false, false},
        {"radio-only device", 0, {1}, false, true},
        {"device on SX or CAN", 0, {6}, true, true},
        {"radio-only and CAN devices", 0, {4, 1}, false, true},
    };
    for (const Case& c : cases) {
        r700DnDZocoInfo info;
        info.AddFlags(c.flags);
        for (uint32_t mask : c.masks)
            info.AddVexaGeraet(mask);
        EXPECT_EQ(info.IsCompatible(rgl700), c.rgl700) << c.was;
        EXPECT_EQ(info.IsCompatible(mitFunk), c.mitFunk) << c.was;
    }
    // The kind plays no part.
    r700DnDZocoInfo unbekannt;
    unbekannt.SetArt(r700DnDZocoInfo::ArtUnbekannt);
    EXPECT_TRUE(unbekannt.IsCompatible(rgl700));
}

TEST(DnDZocoInfo, DevicesOfOneMaskShareTheirEntry)
{
    r700DnDZocoInfo info;
    info.AddVexaGeraet(6);
    info.AddVexaGeraet(6);
    info.AddVexaGeraet(1);
    EXPECT_TRUE(info.HasFlag(r700DnDZocoInfo::VexaGeraet));
    EXPECT_EQ(info.GetVexaMasks(), (std::vector<uint32_t>{6, 1}));
    EXPECT_EQ(info.GetDataSize(), 17u);
}
