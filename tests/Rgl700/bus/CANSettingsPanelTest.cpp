// The settings pages of the two CAN buses in a real property grid: rows
// filled from a settings record, edited through the grid and read back.
#include "Rgl700/bus/DataCAN2.h"
#include "Rgl700/bus/DataCANSettingsPanel.h"
#include "TestSupport.h"
#include "common/ZOPropertyGrid.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

using pelkotest::ModalAnswers;

namespace
{

struct CANSettingsPage : ::testing::Test {
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "f", wxDefaultPosition, wxSize(400, 300));
        frame->Show();
    }
    void TearDown() override { frame->Destroy(); }

    static std::string Text(wxPropertyGrid* grid, const char* name)
    {
        return grid->GetPropertyByName(name)->GetValueAsString().utf8_string();
    }

    wxFrame* frame = nullptr;
};

TEST_F(CANSettingsPage, RowsShowTheSettingsAndGiveBackTheEdits)
{
    auto* page = new r700CANBusSettingsPanel(frame);
    ZOPropertyGrid* grid = page->GetGrid();
    std::vector<std::string> labels;
    for (wxPropertyGridIterator it = grid->GetIterator(); !it.AtEnd(); ++it)
        labels.push_back((*it)->GetLabel().utf8_string());
    EXPECT_EQ(labels, (std::vector<std::string>{"Knoten", "Busrate", "Bezeichnung"}));

    r700CANBusSettings settings(7, wxString::FromUTF8("Heizung Süd"));
    settings.m_Busrate = 5;
    ASSERT_TRUE(page->SetSettings(settings));
    EXPECT_EQ(Text(grid, "Knot"), "7");
    EXPECT_EQ(Text(grid, "Busr"), "250 kbit/s");
    EXPECT_EQ(grid->GetPropertyByName("Busr")->GetChoices().GetCount(), 7u);
    EXPECT_EQ(Text(grid, "Bez"), "Heizung Süd");
    EXPECT_EQ(grid->GetPropertyByName("Bez")->GetMaxLength(), 24);

    EXPECT_TRUE(grid->ChangePropertyValue("Knot", "12"));
    EXPECT_TRUE(grid->ChangePropertyValue("Busr", 6L));
    EXPECT_TRUE(grid->ChangePropertyValue("Bez", "Kessel"));
    {
        // A node outside 1 to 62 is refused with a message; the row keeps 12.
        ModalAnswers answers;
        answers.Then(wxID_OK);
        EXPECT_FALSE(grid->ChangePropertyValue("Knot", "63"));
        EXPECT_EQ(answers.Shown(), 1u);
    }
    r700CANBusSettings back;
    ASSERT_TRUE(page->GetSettings(back));
    EXPECT_EQ(back.m_Knoten.GetWert(), 12);
    EXPECT_EQ(back.m_Knoten.GetMax(), 62);
    EXPECT_EQ(back.m_Busrate.GetWert(), 6);
    EXPECT_EQ(back.m_CANBez, "Kessel");
}

// The row counts characters, the controller UTF-16 units: a name of signs
// outside the basic plane is cut to whole signs within 24 units.
TEST_F(CANSettingsPage, NameIsCutToTheUnitsTheControllerStores)
{
    auto* page = new r700CANBusSettingsPanel(frame);
    const wxString clef = wxString::FromUTF8("\xF0\x9D\x84\x9E");
    wxString name;
    for (int i = 0; i < 13; ++i)
        name += clef;
    page->GetGrid()->GetPropertyByName("Bez")->SetValue(name);
    r700CANBusSettings back;
    ASSERT_TRUE(page->GetSettings(back));
    EXPECT_EQ(back.m_CANBez, name.Left(12));
}

TEST_F(CANSettingsPage, SecondBusPageMovesTheBitRateOnly)
{
    auto* page = new r700CANBus2SettingsPanel(frame);
    ZOPropertyGrid* grid = page->GetGrid();
    EXPECT_EQ(grid->GetRoot()->GetChildCount(), 1u);
    r700CANBus2Settings settings;
    settings.m_Busrate = 1;
    ASSERT_TRUE(page->SetSettings(settings));
    EXPECT_EQ(Text(grid, "Busr"), "10 kbit/s");
    EXPECT_TRUE(grid->ChangePropertyValue("Busr", 4L));
    ASSERT_TRUE(page->GetSettings(settings));
    EXPECT_EQ(settings.m_Busrate.GetWert(), 4);
}

} // namespace
