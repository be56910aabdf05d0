// The texts of a controller's elements: the find dialog's categories, the
// selected elements' texts and the element index, from one pass over the
// drawing; and the drag-and-drop record of the same drawing.
#include "ElementTexteModell.h"
#include "model/FindCategory.h"
#include "Rgl700/controller/DnDZocoInfo.h"
#include "Rgl700/controller/ElementIndex.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

using rgltest::TestFunk;
using rgltest::TestVexaGe;

// The model with the two views of its categories the tests compare.
class TexteModell : public rgltest::TexteModell
{
public:
    using rgltest::TexteModell::TexteModell;

    // name -> entries ("text [n]" with the entry's element count).
    std::map<std::string, std::vector<std::string>> Kategorien() const
    {
        std::vector<FindCategory> kategorien;
        GetElementTexte(&kategorien, nullptr, nullptr);
        std::map<std::string, std::vector<std::string>> ergebnis;
        for (const FindCategory& k : kategorien)
            for (size_t i = 0; i < k.GetObjCount(); ++i)
                ergebnis[k.GetName().utf8_string()].push_back(
                    (k.GetObjectName(i) + wxString::Format(" [%zu]", k.GetObjCanvasObjectList(i).size()))
                        .utf8_string());
        return ergebnis;
    }
    std::vector<std::string> Namen() const
    {
        std::vector<FindCategory> kategorien;
        GetElementTexte(&kategorien, nullptr, nullptr);
        std::vector<std::string> namen;
        for (const FindCategory& k : kategorien)
            namen.push_back(k.GetName().utf8_string());
        return namen;
    }
};

using Eintraege = std::vector<std::string>;

} // namespace

TEST(ElementTexte, EmptyDrawingListsOnlyTheBlocksOfTheList)
{
    TexteModell rgl;
    EXPECT_TRUE(rgl.Kategorien().empty());
    r700ElementIndex index;
    wxArrayString selektiert;
    selektiert.Add("alt");
    rgl.GetElementTexte(nullptr, &selektiert, &index);
    EXPECT_TRUE(selektiert.empty());
    ASSERT_EQ(index.GetAnzArten(), 15u);
    // The slots follow the model's counts (no M-Bus, Modbus or KNX here).
    const int anzahl[15] = {16, 16, 16, 64, 64, 64, 64, 64, 32, 16, 0, 0, 0, 0, 0};
    for (int art = 0; art < 15; ++art)
        EXPECT_EQ(index.GetAnzahl(art), anzahl[art]) << art;

    // A block in the list, not on the drawing, is still found.
    auto* funk = new TestFunk(9);
    d2aSmrtPtr<r700Funktion> halter = funk;
    funk->SetRegler(&rgl);
    rgl.m_Funks.FunkAdded(funk, true);
    const auto kat = rgl.Kategorien();
    ASSERT_EQ(kat.size(), 1u);
    EXPECT_EQ(kat.at("Funktion"), Eintraege{"1: " + funk->GetBez().utf8_string() + "  (" +
                                            funk->GetZocoLongBez().utf8_string() + ") [1]"});
}

TEST(ElementTexte, ChannelEntriesByNumberWithTheRecordsDesignation)
{
    TexteModell rgl;
    rgl.m_Eingaenge[3].SetBez(0, 1, 2);
    auto* e3a = rgl.Setze<r700ZocoEingang>(3);
    rgl.Setze<r700ZocoFixwert>(2);
    auto* e0 = rgl.Setze<r700ZocoEingang>(0);
    auto* e3b = rgl.Setze<r700ZocoEingang>(3);
    rgl.Setze<r700ZocoAusgang>(16);
    rgl.Setze<r700ZocoSXAusgang>(1);

    const auto bez = [](const auto& record) { return record.GetBez().utf8_string(); };
    const auto kat = rgl.Kategorien();
    // Slot 0 is listed with the placeholder record's designation.
    EXPECT_EQ(kat.at("Eingang"), (Eintraege{"0: " + bez(rgl.m_Eingaenge[0]) + " [1]",
                                            "3: " + bez(rgl.m_Eingaenge[3]) + " [2]"}));
    EXPECT_EQ(kat.at("Ausgang"), Eintraege{"16: " + bez(rgl.m_Ausgaenge[16]) + " [1]"});
    EXPECT_EQ(kat.at("Fixwert"), Eintraege{"2: " + bez(rgl.m_Fixwerte[2]) + " [1]"});
    EXPECT_EQ(kat.at("SX-Ausgang"), Eintraege{"1: " + bez(rgl.m_SX->m_Ausgaenge[1]) + " [1]"});
    // Categories in the order of the name table, empty ones left out.
    EXPECT_EQ(rgl.Namen(), (std::vector<std::string>{"Eingang", "Ausgang", "SX-Ausgang", "Fixwert"}));

    r700ElementIndex index;
    rgl.GetElementTexte(nullptr, nullptr, &index);
    const r700ElementListe& drei = index.GetElemente(r700ElementIndex::Eingang, 3);
    ASSERT_EQ(drei.size(), 2u);
    EXPECT_EQ(drei[0].Get(), e3a);
    EXPECT_EQ(drei[1].Get(), e3b);
    EXPECT_EQ(index.GetElemente(r700ElementIndex::Eingang, 0)[0].Get(), e0);
    EXPECT_TRUE(index.IsGezeigt(r700ElementIndex::Fixwert, 2));
    EXPECT_TRUE(index.IsGezeigt(r700ElementIndex::SXAus, 1));
    EXPECT_FALSE(index.IsGezeigt(r700ElementIndex::SXEin, 1));
}

TEST(ElementTexte, CANElementsBySignalKind)
{
    TexteModell rgl;
    rgl.CANEin(4, r700NWEinAus::Unbenutzt);
    rgl.CANEin(2, r700NWEinAus::Digital);
    rgl.CANAus(7, r700NWEinAus::Analog);
    const r700CANBus& can = rgl.m_CAN;
    const auto eintrag = [](int nr, const r700NWEinAus& record) {
        return std::to_string(nr) + ": " + record.GetBez().utf8_string() + " [1]";
    };
    const auto kat = rgl.Kategorien();
    // Still "unbenutzt": in both lists, with each list's record.
    EXPECT_EQ(kat.at("CAN-Eingang Analog"), Eintraege{eintrag(4, can.m_CanAnaEs[4])});
    EXPECT_EQ(kat.at("CAN-Eingang Digital"), (Eintraege{eintrag(2, can.m_CanDigEs[2]), eintrag(4, can.m_CanDigEs[4])}));
    EXPECT_EQ(kat.at("CAN-Ausgang Analog"), Eintraege{eintrag(7, can.m_CanAnaAs[7])});
    EXPECT_EQ(kat.count("CAN-Ausgang Digital"), 0u);

    r700ElementIndex index;
    rgl.GetElementTexte(nullptr, nullptr, &index);
    EXPECT_TRUE(index.IsGezeigt(r700ElementIndex::CANEinAnalog, 4));
    EXPECT_TRUE(index.IsGezeigt(r700ElementIndex::CANEinDigital, 4));
    EXPECT_FALSE(index.IsGezeigt(r700ElementIndex::CANEinAnalog, 2));
    EXPECT_TRUE(index.IsGezeigt(r700ElementIndex::CANAusAnalog, 7));
    EXPECT_FALSE(index.IsGezeigt(r700ElementIndex::CANAusDigital, 7));
}

TEST(ElementTexte, PairsAreListedByTheirFirstOutputsMode)
{
    TexteModell rgl;
    rgl.m_Ausgaenge[3].SetTyp(r700Ausgang::Ausgangspaar);
    rgl.m_Ausgaenge[5].SetTyp(r700Ausgang::Schaltausgang);
    rgl.Setze<r700ZocoAusPaar>(3);
    rgl.Setze<r700ZocoAusPaar>(5);
    rgl.Setze<r700ZocoAusPaar>(3);
    rgl.Setze<r700ZocoAusPaar>(0);
    const std::string bez3 = rgl.m_Ausgaenge[3].GetBez().utf8_string();
    const std::string bez0 = rgl.m_Ausgaenge[0].GetBez().utf8_string();
    EXPECT_EQ(rgl.Kategorien().at("Ausgangspaar"), (Eintraege{"0 / 0: " + bez0 + " [1]", "3 / 4: " + bez3 + " [2]"}));
    // The switching output's pair elements are in the index all the same.
    r700ElementIndex index;
    rgl.GetElementTexte(nullptr, nullptr, &index);
    EXPECT_TRUE(index.IsGezeigt(r700ElementIndex::AusPaar, 5));
    EXPECT_EQ(index.GetElemente(r700ElementIndex::AusPaar, 3).size(), 2u);
}

TEST(ElementTexte, SystemValuesAndSignalsGroupedByTheirExactText)
{
    TexteModell rgl;
    rgl.Setze<r700ZocoSystemwert>(1, "Außentemperatur");
    rgl.Setze<r700ZocoSystemwert>(2, "außentemperatur");
    rgl.Setze<r700ZocoSystemwert>(1, "Außentemperatur");
    for (const char* name : {"Pumpe", "Brenner", "Pumpe"})
        rgl.Signal(name);
    const auto kat = rgl.Kategorien();
    EXPECT_EQ(kat.at("Systemwert"), (Eintraege{"Außentemperatur [2]", "außentemperatur [1]"}));
    EXPECT_EQ(kat.at("Signal (Übergabe/Übernahme)"), (Eintraege{"Pumpe [2]", "Brenner [1]"}));
    std::vector<FindCategory> kategorien;
    rgl.GetElementTexte(&kategorien, nullptr, nullptr);
    for (const FindCategory& k : kategorien)
        EXPECT_TRUE(k.GetSortObjects());
    // Neither is in the index.
    r700ElementIndex index;
    rgl.GetElementTexte(nullptr, nullptr, &index);
    for (int art = 0; art < r700ElementIndex::AnzArten; ++art)
        for (int nr = 0; nr <= index.GetAnzahl(art); ++nr)
            EXPECT_FALSE(index.IsGezeigt(art, nr));
}

TEST(ElementTexte, BlocksAndDevicesByTheirPlaceInTheLists)
{
    TexteModell rgl;
    TestFunk* a = rgl.Funk();
    TestFunk* b = rgl.Funk();
    static_cast<r700Bezeichnung&>(*b).SetBez(0, 0, 2);
    TestVexaGe* g = rgl.Geraet(r700VexaGeTyp::Hzr);
    const auto text = [](const r700ZocoModul& m) {
        return m.GetBez().utf8_string() + "  (" + m.GetZocoLongBez().utf8_string() + ") [1]";
    };
    const auto kat = rgl.Kategorien();
    EXPECT_EQ(kat.at("Funktion"), (Eintraege{"1: " + text(*a), "2: " + text(*b)}));
    // Devices with a blank in front, as the controller has always had them.
    EXPECT_EQ(kat.at("VEXA-Gerät"),
              Eintraege{" 1: " + text(*g)});
}

TEST(ElementTexte, SelectedTextsOfVisibleSelectedElementsOnly)
{
    TexteModell rgl;
    const auto waehle = [](d2aCanvasObject* e) {
        e->SetSelected(true);
        return e;
    };
    waehle(rgl.Setze<r700ZocoEingang>(3, "Vorlauf"));
    rgl.Setze<r700ZocoEingang>(4, "Rücklauf");
    waehle(rgl.Setze<r700ZocoAusPaar>(7, "Mischer"));
    waehle(rgl.Setze<r700ZocoAusPaar>(0, "Mischer"));
    waehle(rgl.CANEin(2, r700NWEinAus::Digital))->SetVisible(false);
    Zoco* can5 = rgl.CANAus(5, r700NWEinAus::Unbenutzt);
    waehle(can5);
    Zoco* can6 = rgl.CANEin(6, r700NWEinAus::Digital);
    waehle(can6);
    waehle(rgl.Setze<r700ZocoSystemwert>(1, "Uhrzeit"));
    waehle(rgl.Signal("Pumpe"));
    TestFunk* funk = rgl.Funk();
    waehle(funk);

    wxArrayString selektiert;
    selektiert.Add("alt");
    rgl.GetElementTexte(nullptr, &selektiert, nullptr);
    ASSERT_EQ(selektiert.size(), 8u);
    EXPECT_EQ(selektiert[0], "Eingang 3: Vorlauf");
    EXPECT_EQ(selektiert[1], "Ausgangspaar 7 / 8: Mischer");
    EXPECT_EQ(selektiert[2], "Ausgangspaar 0 / 0: Mischer");
    // A CAN element still "unbenutzt" counts as analog.
    EXPECT_EQ(selektiert[3], "CAN-Ausgang Analog 5: " + can5->GetBez());
    EXPECT_EQ(selektiert[4], "CAN-Eingang Digital 6: " + can6->GetBez());
    EXPECT_EQ(selektiert[5], "Systemwert Uhrzeit");
    EXPECT_EQ(selektiert[6], "Signal (Übergabe/Übernahme) Pumpe");
    EXPECT_EQ(selektiert[7], "Funktion 1: " + funk->GetBez() + "  (" + funk->GetZocoLongBez() + ")");
}

TEST(ElementTexte, NumbersOutsideTheirKindStayOutOfTheIndex)
{
    TexteModell rgl;
    rgl.Setze<r700ZocoEingang>(17);
    rgl.Setze<r700ZocoSXEingang>(-1);
    auto* weg = rgl.Setze<r700ZocoEingang>(1);
    weg->SetRelease(true);
    r700ElementIndex index;
    std::vector<FindCategory> kategorien;
    {
        pelkotest::ExpectAsserts asserts;
        rgl.GetElementTexte(&kategorien, nullptr, &index);
        EXPECT_EQ(asserts.Count(), 2u);
    }
    // A released element is passed over.
    EXPECT_TRUE(kategorien.empty());
    EXPECT_FALSE(index.IsGezeigt(r700ElementIndex::Eingang, 1));
}

TEST(DnDZocoInfo, RecordOfADrawing)
{
    using F = r700DnDZocoInfo;
    TexteModell rgl({.mbus = true});
    EXPECT_EQ(rgl.GetDnDCompatibilityInfo(), r700DnDZocoInfo());

    rgl.m_Eingaenge[8].SetTyp(r700Eingang::Analog);
    rgl.m_Eingaenge[8].SetMessgr(4);
    rgl.m_Ausgaenge[1].SetTyp(r700Ausgang::Drehzahlregelung);
    rgl.Setze<r700ZocoEingang>(8);
    rgl.Setze<r700ZocoAusgang>(1);
    // Of the electric-power group, which the RGL700 itself does not offer.
    rgl.Setze<r700ZocoSystemwert>(0)->SetNum(5);
    rgl.Funk();
    rgl.Signal("Pumpe");
    rgl.Geraet(r700VexaGeTyp::Hzr);
    rgl.Geraet(r700VexaGeTyp::Hzr);
    r700DnDZocoInfo info = rgl.GetDnDCompatibilityInfo();
    EXPECT_EQ(info.GetArt(), F::ArtGueltig);
    EXPECT_EQ(info.GetFlags(), uint32_t(F::Eingang | F::EingangStrom | F::Ausgang | F::AusgangDrehzahl |
                                        F::Systemwert | F::SystemwertLeistung | F::VexaGeraet));
    EXPECT_EQ(info.GetVexaMasks(), std::vector<uint32_t>{uint32_t(r700VexaGeAnbMaske(r700VexaGeTyp::Hzr))});
    EXPECT_FALSE(info.IsCompatible(rgl)); // the RGL700 has no electric-power system values

    // An M-Bus input reading device 5, as a model with more devices has it.
    r700MBusEingang& mbus = rgl.m_MBus->m_MBEs[2];
    mbus.m_Ger.SetEhRange(Einheit::dimlos, {1, 8});
    mbus.m_Ger = 5;
    rgl.Setze<r700ZocoMBusEingang>(2);
    info = rgl.GetDnDCompatibilityInfo();
    EXPECT_TRUE(info.HasFlag(F::MBusEingang));
    EXPECT_TRUE(info.HasFlag(F::MBusGeraetUeber4));
}

TEST(DnDZocoInfo, AnUnlistedElementEndsTheWalkWithKindZero)
{
    TexteModell rgl;
    rgl.Setze<r700ZocoFixwert>(1);
    auto* fremd = new Zoco;
    fremd->SetRegler(&rgl);
    rgl.GetDrawing()->GetRootObject()->Append(fremd);
    rgl.Setze<r700ZocoSXEingang>(1);
    pelkotest::ExpectAsserts asserts;
    const r700DnDZocoInfo info = rgl.GetDnDCompatibilityInfo();
    EXPECT_TRUE(asserts.Saw("Unknown zoco type, compatibility info cannot be generated."));
    EXPECT_EQ(info.GetArt(), r700DnDZocoInfo::ArtUnbekannt);
    // What was found before stays; nothing after.
    EXPECT_EQ(info.GetFlags(), uint32_t(r700DnDZocoInfo::Fixwert));
}
