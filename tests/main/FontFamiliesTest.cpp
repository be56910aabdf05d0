// A text given another font family in Objekt > Erweiterte Texteigenschaften
// der Auswahl: a click on the family and OK. Where the family has no face of
// the text's style, the sample and the text take the family's regular face,
// the dialog shows that face when it opens again, and the saved project keeps
// it. Walked over every family the font folders offer.
#include "GestureJourney.h"
#include "ModalDrive.h"
#include "ProgramDriver.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/dialogs/fontdlg2.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/listbox.h>

#include <string>
#include <vector>

using programtest::ProgramDriver;

namespace
{

// A family and the style of its face of regular weight, slant and width.
struct Family {
    wxString name;
    wxString regular;
};

// The FreeType families of the font folders, in the dialog's list order,
// each with its "Regular" or "Book" face.
std::vector<Family> Families()
{
    std::vector<Family> families;
    for (const auto& info : d2aAllFontInfos) {
        if (info->GetType() != "Freetype font")
            continue;
        auto known = std::find_if(families.begin(), families.end(),
                                  [&](const Family& family) { return family.name == info->GetName(); });
        if (known == families.end()) {
            families.push_back({info->GetName(), wxString()});
            known = families.end() - 1;
        }
        if (info->GetStyle() == "Regular" || info->GetStyle() == "Book")
            known->regular = info->GetStyle();
    }
    return families;
}

class FontFamilies : public programtest::GestureJourney
{
protected:
    d2aText* TheText()
    {
        for (const d2aCanvasObjectPtr& child : *DeviceRoot()->GetChildObjectList())
            if (auto* text = wxDynamicCast(child.Get(), d2aText); text && !text->GetRelease())
                return text;
        return nullptr;
    }
    // In the dialog's loop: a click on the row of the list that shows label.
    void ClickRow(wxListBox& list, const wxString& label)
    {
        const int row = list.FindString(label, true);
        ASSERT_NE(row, wxNOT_FOUND) << label << " is not offered";
        list.EnsureVisible(row);
        ProgramDriver::Settle();
        const wxSize size = list.GetClientSize();
        for (int y = 1; y < size.y; y += 2)
            if (list.HitTest(wxPoint(size.x / 3, y)) == row) {
                m_drive.AwaitClickOfItsOwn();
                // A little below the row's top edge, inside the row.
                m_drive.ClickScreen(list.ClientToScreen(wxPoint(size.x / 3, y + 4)));
                ProgramDriver::Until([&] { return list.GetSelection() == row; }, 1000);
                EXPECT_EQ(list.GetSelection(), row) << "the click did not choose " << label;
                return;
            }
        ADD_FAILURE() << "the row " << label << " does not show";
    }
};

TEST_F(FontFamilies, AFamilyWithoutTheTextsStyleGivesItsRegularFace)
{
    ASSERT_TRUE(NewProjectWith(1));
    TypeText("Anlage");
    ASSERT_TRUE(TheText());
    const std::vector<Family> families = Families();
    ASSERT_GE(families.size(), 4u) << "the test fonts are not on the font path";
    wxString shownStyle = TheText()->GetFont().GetFontInfo().GetStyle();
    for (const Family& family : families) {
        SCOPED_TRACE(family.name.utf8_string());
        ASSERT_FALSE(family.regular.empty()) << "no regular face";
        Menu(CmdMenu_Selected_SelectAll_NoUndo().GetId());
        ProgramDriver::Settle();
        wxString sample, opened;
        pelkotest::ModalAnswers answers;
        answers.Then(Driven([&](wxDialog& shown) {
            auto* dialog = dynamic_cast<d2aTextPropDlgExt*>(&shown);
            if (!dialog) {
                ADD_FAILURE() << "another dialog came: " << shown.GetTitle();
                EndDialogBy(shown, Ending::Cancel);
                return;
            }
            ProgramDriver::Settle();
            opened = dialog->GetStyleList()->GetStringSelection();
            EXPECT_EQ(opened, dialog->ShownStyle(shownStyle)) << "the dialog opened on another style";
            ClickRow(*dialog->GetNameList(), family.name);
            sample = dialog->GetSample()->GetFont().GetFontInfo().GetStyle();
            EndDialogBy(shown, Ending::Ok);
        }));
        Menu(CmdMenu_Selected_SetTextChanges().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 10000))
            << "no font dialog";
        ProgramDriver::Settle();
        const d2aFontInfo now = TheText()->GetFont().GetFontInfo();
        EXPECT_EQ(sample, family.regular) << "the preview";
        EXPECT_EQ(now.GetName(), family.name);
        EXPECT_EQ(now.GetStyle(), family.regular) << "the text";
        shownStyle = now.GetStyle();
    }

    // Saved, closed and opened again: the text keeps the last family's
    // regular face.
    const std::string path = m_dir.Path("fonts") + "/anlage.pdw";
    wxFileName::Mkdir(m_dir.Path("fonts"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    {
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(path));
        Menu(CmdMenu_FileSaveAs().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return wxFileExists(path); })) << "not saved";
    }
    Menu(CmdMenu_FileClose().GetId());
    ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() == nullptr; })) << "the project stayed open";
    {
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(path));
        Menu(CmdMenu_FileOpen().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return Device() && m_drive.Part(); })) << "not opened";
        ProgramDriver::Settle();
    }
    ASSERT_TRUE(TheText());
    EXPECT_EQ(TheText()->GetFont().GetFontInfo().GetName(), families.back().name);
    EXPECT_EQ(TheText()->GetFont().GetFontInfo().GetStyle(), families.back().regular);
    CloseProjectUnsaved();
}

} // namespace
