// A controller's device list: ids and numbers, the hand-over after a load,
// lookups, participation rules, the two passes over the VEXA area and the
// paste remapping.
#include "Rgl700/devices/BetModulList.h"
#include "Rgl700/devices/DataVexaGeraetCmd.h"
#include "Rgl700/devices/VexaGeRahmen.h"
#include "RglTestSupport.h"
#include "TestSupport.h"
#include "VexaTestModelle.h"

#include <gtest/gtest.h>

using rgltest::ModelleRegistriert;
using rgltest::TestVexaGe;
using rgltest::VexaTestRegler;

namespace
{

std::vector<int> Ids(const r700VexaGeraete& liste)
{
    std::vector<int> ids;
    for (int i = 0; i < liste.GetAnz(); ++i)
        ids.push_back(liste.Get(i)->GetId());
    return ids;
}

std::vector<int> VexaGeraeteNummern(const r700VexaGeraete& liste)
{
    std::vector<int> nr;
    for (int i = 0; i < liste.GetAnz(); ++i)
        nr.push_back(liste.Get(i)->GetNr());
    return nr;
}

// An image holding the VEXA area, pre-filled so that untouched bytes show.
struct VexaBild {
    DatEeprom image;
    // The fill value is neither an empty type nor a zero byte, so a test can tell a cleared byte
    // from one that was left alone.
    VexaBild()
    {
        image.Alloc(r700VexaGeraete::VexaGeAreaSize, 0xA5);
        image.SetDataFormatVersion(21);
    }
    char* Slot(int k) { return image.GetData() + k * r700VexaGeraet::VexaGeEepromSize; }
    // Offsets count from the start of the slot: the definition comes first and the parameter area
    // begins at 16.
    uint8_t At(int k, int offset) { return uint8_t(Slot(k)[offset]); }
    // Writes a definition by hand: the type in byte 0, the id in bytes 2 to 5 with the low byte
    // first, zeros elsewhere up to byte 9. Id 5 becomes 05 00 00 00. The conversion to unsigned
    // lets a negative id such as -3 be shifted into bytes as well.
    void Def(int k, int typ, int id)
    {
        char* p = Slot(k);
        p[0] = char(typ);
        p[1] = 0;
        for (int i = 0; i < 4; ++i)
            p[2 + i] = char(uint32_t(id) >> (8 * i));
        std::fill(p + 6, p + 10, char(0));
    }
};

} // namespace

TEST(VexaGeraete, NewDevicesTakeTheLowestFreeIdAndTheNextNumber)
{
    VexaTestRegler regler;
    r700VexaGeraete& liste = regler.m_Vexa;
    TestVexaGe* erster = regler.Neu();
    EXPECT_EQ(erster->GetId(), 0);
    EXPECT_EQ(erster->GetNr(), 1);
    regler.Neu();
    // The third device would have id 2; moving it to 3 leaves a hole. The fourth device fills that
    // hole with id 2 but still gets number 4, so ids and numbers are independent of each other.
    regler.Neu()->SetId(3);
    EXPECT_EQ(Ids(liste), (std::vector<int>{0, 1, 3}));
    TestVexaGe* vierter = regler.Neu();
    EXPECT_EQ(vierter->GetId(), 2);
    EXPECT_EQ(vierter->GetNr(), 4);
    EXPECT_TRUE(regler.HasVexaGeId(3));
    EXPECT_EQ(regler.GetVexaGeNr(2), 4);
    EXPECT_EQ(regler.GetAnzVexaGeraete(), 4);
    EXPECT_EQ(regler.GetVexaGeAusVarBez(2).size(), 1u);
}

TEST(VexaGeraete, RemovingRenumbersAndTheReturnTakesTheOldPlace)
{
    VexaTestRegler regler;
    r700VexaGeraete& liste = regler.m_Vexa;
    for (int i = 0; i < 4; ++i)
        regler.Neu();
    r700VexaGeraet* zweiter = liste.Get(1);
    // Removing closes the gap in the numbers but leaves the ids of the other devices alone, since
    // references go by id.
    liste.RemoveVexaGe(*zweiter);
    EXPECT_EQ(Ids(liste), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(VexaGeraeteNummern(liste), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(zweiter->GetNr(), 2) << "the device keeps its number for the return";
    EXPECT_FALSE(regler.HasVexaGeId(1));

    // The kept number 2 decides where the device returns: it goes in at index 1 and those behind
    // it move back by one.
    liste.AddVexaGe(*zweiter, false);
    EXPECT_EQ(Ids(liste), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(VexaGeraeteNummern(liste), (std::vector<int>{1, 2, 3, 4}));
}

TEST(VexaGeraete, MissingIdsAreAnsweredWithNone)
{
    VexaTestRegler regler;
    regler.Neu();
    EXPECT_FALSE(regler.HasVexaGeId(5));
    // Numbers start at 1, so 0 can stand for a missing device. These lookups answer quietly, while
    // GetVexaGeById asserts.
    EXPECT_EQ(regler.GetVexaGeNr(5), 0);
    EXPECT_EQ(regler.GetVexaGeBez(5), "");
    pelkotest::ExpectAsserts asserts;
    EXPECT_EQ(regler.m_Vexa.GetVexaGeById(5), nullptr);
    EXPECT_TRUE(asserts.Saw("i < anz"));
}

TEST(VexaGeraete, LoadedDevicesArePlacedByNumberWithoutHoles)
{
    VexaTestRegler regler;
    std::vector<d2aSmrtPtr<TestVexaGe>> g;
    std::vector<r700VexaGeraet*> zeiger;
    for (int nr : {3, 1, 2}) {
        g.emplace_back(new TestVexaGe);
        g.back()->SetNr(nr);
        g.back()->SetId(10 + nr);
        zeiger.push_back(g.back().Get());
    }
    // The devices arrive in the order 3, 1, 2 and are placed at index number minus one.
    regler.m_Vexa.VexaGsLoaded(zeiger);
    EXPECT_EQ(Ids(regler.m_Vexa), (std::vector<int>{11, 12, 13}));

    // A number outside the list and one taken twice: reported, appended.
    g[0]->SetNr(7);
    g[1]->SetNr(1);
    g[2]->SetNr(1);
    // Id 11 takes place 0. Id 13 with number 7 lies outside a list of three, and id 12 finds place
    // 0 taken; both assert and then follow in their order of arrival. The numbers are given anew
    // as 1, 2, 3.
    pelkotest::ExpectAsserts asserts;
    regler.m_Vexa.VexaGsLoaded(zeiger);
    EXPECT_EQ(asserts.Count(), 2u);
    EXPECT_TRUE(asserts.Saw("idx < anz && m_VexaGeraete[idx].Get() == 0"));
    EXPECT_EQ(Ids(regler.m_Vexa), (std::vector<int>{11, 13, 12}));
    EXPECT_EQ(VexaGeraeteNummern(regler.m_Vexa), (std::vector<int>{1, 2, 3}));
}

TEST(VexaGeraete, WhichBlocksAndDevicesMayTakePart)
{
    struct Case {
        int liste;
        int funkTyp;
        bool mgl;
    };
    // The blocks allowed differ between the two lists of the device: type 15 belongs to list 1,
    // the types 1, 28, 34 and 45 to list 0.
    for (const Case& c : {Case{0, 1, true}, Case{0, 28, true}, Case{0, 34, true}, Case{0, 45, true},
                          Case{0, 15, false}, Case{1, 15, true}, Case{1, 1, false}, Case{0, 43, false}})
        EXPECT_EQ(r700VexaGeraete::IsBetFunkTypMgl(r700VexaGeTyp::RmfK9, c.liste, c.funkTyp), c.mgl)
            << c.liste << " " << c.funkTyp;
    // Without a list given, a block type counts if one of the lists accepts it.
    for (int typ : {1, 15, 28, 34, 45})
        EXPECT_TRUE(r700VexaGeraete::IsBetFunkTyp(typ));
    EXPECT_FALSE(r700VexaGeraete::IsBetFunkTyp(43));
    {
        pelkotest::ExpectAsserts asserts;
        // A heating rod has no list of participating blocks, so asking for one is reported and
        // answered with false.
        EXPECT_FALSE(r700VexaGeraete::IsBetFunkTypMgl(r700VexaGeTyp::Hzr, 0, 1));
        EXPECT_TRUE(asserts.Saw("Assert failure"));
    }

    VexaTestRegler regler;
    const int stab = regler.Neu(r700VexaGeTyp::Hzr)->GetId();
    const int sensor = regler.Neu(r700VexaGeTyp::Vls)->GetId();
    EXPECT_TRUE(regler.m_Vexa.IsBetVexaGeMgl(43, stab));
    EXPECT_FALSE(regler.m_Vexa.IsBetVexaGeMgl(43, sensor));
    EXPECT_FALSE(regler.m_Vexa.IsBetVexaGeMgl(1, stab));
    // An id that no device has is answered with false too.
    EXPECT_FALSE(regler.m_Vexa.IsBetVexaGeMgl(43, 9));
}

TEST(VexaGeraete, WrittenDefinitionsAndParameterAreas)
{
    VexaTestRegler regler;
    regler.Neu(r700VexaGeTyp::Hzr);
    regler.Neu(r700VexaGeTyp::Vls)->r700Bezeichnung::SetBez(0, 2, 3);
    // An id with four different bytes shows the byte order: byte 2 of the slot holds 4 and byte 5
    // holds 1.
    regler.Neu(r700VexaGeTyp::Tmk)->SetId(0x01020304);
    VexaBild bild;
    char* pos = bild.image.GetData();
    EXPECT_TRUE(regler.m_Vexa.SchreibEepromDefs(pos));
    // The position moves over the whole area whatever the number of devices: 128 slots of 3840
    // bytes, each made of 16 bytes of definition and 3824 of parameters.
    EXPECT_EQ(pos - bild.image.GetData(), 491520);
    EXPECT_EQ(bild.At(1, 0), 2);
    EXPECT_EQ(bild.At(1, 1), 0);
    EXPECT_EQ(bild.At(1, 2), 1);
    EXPECT_EQ(bild.At(1, 7), 2);
    EXPECT_EQ(bild.At(1, 8), 3);
    EXPECT_EQ(bild.At(1, 9), 0);
    EXPECT_EQ(bild.At(2, 2), 4);
    EXPECT_EQ(bild.At(2, 5), 1);
    for (int k = 0; k < 3; ++k)
        for (int o = 10; o < 16; ++o)
            EXPECT_EQ(bild.At(k, o), 0xA5) << k << ":" << o;
    // The slots up to 15 that have no device get ten zero bytes, so that an old definition cannot
    // be read back as a device.
    for (int k = 3; k < 16; ++k) {
        for (int o = 0; o < 10; ++o)
            EXPECT_EQ(bild.At(k, o), 0) << k << ":" << o;
        EXPECT_EQ(bild.At(k, 10), 0xA5);
    }
    // Definitions are written for 16 slots only; the rest of the area is passed over.
    for (int k = 16; k < 128; ++k)
        EXPECT_EQ(bild.At(k, 0), 0xA5) << k;

    // The second pass starts again at the beginning of the area, because definitions and parameter
    // areas share the same slots.
    pos = bild.image.GetData();
    regler.m_Vexa.SchreibEeprom(pos);
    EXPECT_EQ(pos - bild.image.GetData(), 491520);
    EXPECT_EQ(bild.At(1, 16), 1) << "the flow sensor's header follows its definition";
    EXPECT_EQ(bild.At(2, 16 + 17), 1);
    EXPECT_EQ(bild.At(3, 16), 0xA5) << "empty slots have no parameter area";
}

TEST(VexaGeraete, ImageRoundTripAndAnEmptySlotEndsTheDevices)
{
    ModelleRegistriert modelle;
    VexaTestRegler regler;
    regler.Neu(r700VexaGeTyp::Hzr)->m_Wert = 9;
    TestVexaGe* sensor = regler.Neu(r700VexaGeTyp::Vls);
    sensor->SetId(6);
    sensor->GetAnb().GetFuGeId() = 1234;
    sensor->r700Bezeichnung::SetBez(1, 5, 0);
    VexaBild bild;
    char* pos = bild.image.GetData();
    regler.m_Vexa.SchreibEepromDefs(pos);
    pos = bild.image.GetData();
    regler.m_Vexa.SchreibEeprom(pos);

    VexaTestRegler gelesen;
    const char* lies = bild.image.GetData();
    // The definitions have to be read first: they create the devices whose parameter areas
    // LiesEeprom then fills.
    gelesen.m_Vexa.LiesEepromDefs(bild.image, lies);
    EXPECT_EQ(lies - bild.image.GetData(), 491520);
    lies = bild.image.GetData();
    gelesen.m_Vexa.LiesEeprom(bild.image, lies);
    EXPECT_EQ(lies - bild.image.GetData(), 491520);
    EXPECT_TRUE(bild.image.GetErrors().empty());
    ASSERT_EQ(gelesen.m_Vexa.GetAnz(), 2);
    const auto* g1 = static_cast<TestVexaGe*>(gelesen.m_Vexa.Get(0));
    const auto* g2 = static_cast<TestVexaGe*>(gelesen.m_Vexa.Get(1));
    EXPECT_EQ(g1->m_Wert.GetWert(), 9);
    EXPECT_EQ(g2->GetId(), 6);
    EXPECT_EQ(g2->GetNr(), 2);
    EXPECT_EQ(g2->GetBezGrp(), 1);
    EXPECT_EQ(g2->GetBezNr(), 5);
    EXPECT_EQ(g2->GetAnb().GetFuGeId().GetWert(), 1234);
    EXPECT_EQ(g2->GetRegler(), &gelesen);

    // Slot 1 is empty, so the valid device in slot 2 is not read. The two devices from the read
    // before are gone as well.
    VexaBild luecke;
    luecke.Def(0, 1, 0);
    luecke.Def(1, 0, 0);
    luecke.Def(2, 2, 1);
    lies = luecke.image.GetData();
    gelesen.m_Vexa.LiesEepromDefs(luecke.image, lies);
    EXPECT_EQ(gelesen.m_Vexa.GetAnz(), 1);
}

TEST(VexaGeraete, DuplicateIdsAreReportedAtTheIdField)
{
    ModelleRegistriert modelle;
    VexaBild bild;
    bild.Def(0, 1, 5);
    bild.Def(1, 2, 5);
    bild.Def(2, 0, 0);
    VexaTestRegler regler;
    const char* pos = bild.image.GetData();
    regler.m_Vexa.LiesEepromDefs(bild.image, pos);
    ASSERT_EQ(bild.image.GetErrors().size(), 1u);
    // The address given is that of the second device's id field: one slot of 3840 bytes plus 2
    // gives 0x0F02.
    EXPECT_EQ(bild.image.GetErrors()[0].utf8_string(),
              wxString::Format("Adresse 0x%04X: VEXA-Geräte-ID 5 ist doppelt vergeben",
                               r700VexaGeraet::VexaGeEepromSize + 2)
                  .utf8_string());
    // The first holder of the id stays, the second is not taken into the list.
    EXPECT_EQ(regler.m_Vexa.GetAnz(), 1);
}

TEST(VexaGeraete, BadTypesAndIdsInDefinitionsAreReported)
{
    ModelleRegistriert modelle({1});
    // Every type of the table has a model: take one away.
    r700VexaGeraet::UnregisterVexaGeraet(5);
    struct Case {
        int typ;
        int id;
        int geraete;
    };
    // Type 12 is outside the table, type 5 has just lost its model, and -3 is not a valid id. Each
    // gives one error in the image and no device.
    for (const Case& c : {Case{12, 0, 0}, Case{5, 0, 0}, Case{1, -3, 0}}) {
        VexaBild bild;
        bild.Def(0, c.typ, c.id);
        bild.Def(1, 0, 0);
        VexaTestRegler regler;
        const char* pos = bild.image.GetData();
        // Asserts are caught here but not counted; the error list of the image is what matters.
        pelkotest::ExpectAsserts asserts;
        regler.m_Vexa.LiesEepromDefs(bild.image, pos);
        EXPECT_EQ(bild.image.GetErrors().size(), 1u) << c.typ;
        EXPECT_EQ(regler.m_Vexa.GetAnz(), c.geraete) << c.typ;
        // The position still moves over the whole area, so whatever follows it is read from the
        // right place.
        EXPECT_EQ(pos - bild.image.GetData(), 491520);
    }
    r700RegistriereVexaGeraete();
}

TEST(VexaGeraete, MoreDevicesThanSlotsAreReportedWhenWriting)
{
    VexaTestRegler regler;
    for (int i = 0; i < 17; ++i)
        regler.Neu();
    VexaBild bild;
    char* pos = bild.image.GetData();
    pelkotest::LogCapture log;
    // The seventeenth device has no slot: the call returns false and the log names the limit of
    // 16. Neither pass may touch slot 16.
    EXPECT_FALSE(regler.m_Vexa.SchreibEepromDefs(pos));
    EXPECT_TRUE(log.Contains("16"));
    EXPECT_EQ(bild.At(16, 0), 0xA5);
    pos = bild.image.GetData();
    regler.m_Vexa.SchreibEeprom(pos);
    EXPECT_EQ(bild.At(16, 16), 0xA5);
}

TEST(VexaGeraete, PastedDevicesTakeIdsTheTargetDoesNotUse)
{
    VexaTestRegler ziel;
    ziel.Neu();
    ziel.Neu()->SetId(2);
    VexaTestRegler quelle;
    quelle.Neu();
    quelle.Neu();
    r700MapIds ids;
    quelle.m_Vexa.MapPasteVexaGs(ziel, false, ids);
    // The target uses 0 and 2. The first device gets the lowest free id 1; the second then gets 3,
    // because 1 is already given away. The map keeps old to new so that references can be changed
    // the same way.
    EXPECT_EQ(Ids(quelle.m_Vexa), (std::vector<int>{1, 3}));
    EXPECT_EQ(ids.Get(0), 1);
    EXPECT_EQ(ids.Get(1), 3);

    quelle.m_Vexa.UpdateAfterPaste();
    EXPECT_TRUE(quelle.m_Vexa.Get(0)->IsRefsUngeloest());
}
