// Text with line breaks pasted or inserted into a header or footer field of
// the page setup, as the toolkit delivers it: the field keeps one line, the
// drawing gets the text without the breaks and the program goes on.
#include "ProgramJourney.h"

#include "model/ZoDrawing.h"
#include "project/ZoPageSetup.h"
#include "shell/ZoCommandProcessor.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

using programtest::ProgramDriver;

namespace
{

class PageSetupPaste : public programtest::ProgramJourney
{
protected:
    // The notebook page with that label shown by a click on its tab.
    void ShowPage(wxNotebook& notebook, const wxString& label)
    {
        for (size_t i = 0; i < notebook.GetPageCount(); ++i)
            if (notebook.GetPageText(i) == label) {
                for (int x = 4; x < notebook.GetSize().x && notebook.GetSelection() != int(i); x += 8)
                    if (notebook.HitTest(wxPoint(x, 10)) == int(i))
                        m_drive.ClickScreen(notebook.ClientToScreen(wxPoint(x + 4, 10)));
                ASSERT_EQ(notebook.GetSelection(), int(i)) << label;
                return;
            }
        FAIL() << "no page " << label;
    }
    void ClickInto(wxTextCtrl& field)
    {
        const wxRect area = field.GetScreenRect();
        m_drive.AwaitClickOfItsOwn();
        m_drive.ClickScreen(area.GetPosition() + area.GetSize() / 2);
        ProgramDriver::Until([&] { return wxWindow::FindFocus() == &field; }, 2000);
    }
    static void PutOnClipboard(const wxString& text)
    {
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
};

} // namespace

TEST_F(PageSetupPaste, LineBreaksPastedOrInsertedIntoAFieldGo)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProject());
    auto* drawing = wxDynamicCast(m_drive.Part()->GetDrawing(), ZoDrawing);
    ASSERT_TRUE(drawing);

    wxString pasted, pastedRecord, inserted, insertedRecord;
    long caret = -1;
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<ZoPageSetupDialog>(
        answers,
        [&](ZoPageSetupDialog& dialog) {
            ShowPage(*dialog.GetNotebook(), "Fußzeile");
            wxTextCtrl& footer = *dialog.GetField(ZoPageSetupDialog::ID_FOOTER_LEFT);
            ClickInto(footer);
            footer.SelectAll();
            PutOnClipboard("a\nb");
            m_drive.Key('V', wxMOD_CONTROL);
            ProgramDriver::Until([&] { return footer.GetValue().Contains("b"); }, 3000);
            ProgramDriver::Settle();
            pasted = footer.GetValue();
            pastedRecord = dialog.GetZoPageSetupDialogData().m_footer.GetLeft();

            // Inserted at the caret, as an input method commits its text.
            footer.SetInsertionPoint(1);
            footer.WriteText("x\r\ny");
            ProgramDriver::Settle();
            inserted = footer.GetValue();
            caret = footer.GetInsertionPoint();
            insertedRecord = dialog.GetZoPageSetupDialogData().m_footer.GetLeft();

            // The same through the header's middle field, pasted twice.
            ShowPage(*dialog.GetNotebook(), "Kopfzeile");
            wxTextCtrl& middle = *dialog.GetField(ZoPageSetupDialog::ID_HEADER_LEFT + 1);
            ClickInto(middle);
            middle.SelectAll();
            PutOnClipboard("1\r\n2\n");
            m_drive.Key('V', wxMOD_CONTROL);
            ProgramDriver::Settle();
            m_drive.Key('V', wxMOD_CONTROL);
            ProgramDriver::Until([&] { return middle.GetValue().length() >= 4; }, 3000);
            ProgramDriver::Settle();
        },
        wxID_OK);
    Menu(CmdMenu_ZoPrintSetup().GetId());
    ASSERT_TRUE(ProgramDriver::Until([&] { return answers.Shown() == 1; }));
    ProgramDriver::Settle();

    EXPECT_EQ(pasted, "ab");
    EXPECT_EQ(pastedRecord, "ab");
    EXPECT_EQ(inserted, "axyb");
    EXPECT_EQ(caret, 3) << "the caret stays behind the inserted text";
    EXPECT_EQ(insertedRecord, "axyb");
    EXPECT_EQ(drawing->GetFooter().GetLeft(), "axyb");
    EXPECT_EQ(drawing->GetHeader().GetMiddle(), "1212");
    CloseProjectUnsaved();
}
