// Datei > Seitenansicht as the user opens it from the menu: the preview
// comes up over the main window with the keyboard, large enough to show
// the page, without a toolkit warning, the same at every opening; Escape
// closes it, and the main window's status bar no longer tells of the menu
// row afterwards.
#include "ProgramDriver.h"
#include "ProgramJourney.h"
#include "ToolkitMessages.h"
#include "UserKeys.h"

#include "shell/FrameApp.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/statusbr.h>
#include <wx/toplevel.h>

#include <string>

using pelkotest::UserKeys;
using programtest::ProgramDriver;

namespace
{

bool AcceptPreview(wxPrintPreviewBase&)
{
    return true;
}

wxPreviewFrame* ShownPreview()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = wxDynamicCast(window, wxPreviewFrame); frame && frame->IsShown())
            return frame;
    return nullptr;
}

class PrintPreview : public programtest::ProgramJourney
{
protected:
    void SetUp() override { m_check = d2aCanvasCommandProcessor::SetPreviewCheck(&AcceptPreview); }
    void TearDown() override { d2aCanvasCommandProcessor::SetPreviewCheck(m_check); }

    // Datei > Seitenansicht as the user picks it: a click on Datei, the
    // arrow down to the entry, Return; the menu shows the entry's help in
    // the status bar meanwhile.
    void OpenThroughTheMenu()
    {
        wxMenuBar* bar = m_drive.Frame().GetMenuBar();
        ASSERT_TRUE(bar);
        // A click on the menu's title, the first of the bar.
        const wxRect title = bar->GetScreenRect();
        m_drive.ClickScreen(wxPoint(title.x + 20, title.y + title.height / 2));
        ProgramDriver::Settle();
        const wxString help = wxGetTranslation("Seitenansicht des Dokuments");
        for (int i = 0; i < 20 && m_drive.Frame().GetStatusBar()->GetStatusText(3) != help; ++i) {
            UserKeys::Press(WXK_DOWN);
            ProgramDriver::Settle(5);
        }
        ASSERT_EQ(m_drive.Frame().GetStatusBar()->GetStatusText(3), help)
            << "the menu did not come to the entry";
        UserKeys::Press(WXK_RETURN);
    }

    d2aCanvasCommandProcessor::PreviewCheck m_check = nullptr;
};

TEST_F(PrintPreview, ComesUpOverTheMainWindowWithTheKeyboardAndEscapeClosesIt)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProject());
    const wxRect main = m_drive.Frame().GetScreenRect();
    const wxString help = wxGetTranslation("Seitenansicht des Dokuments");
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        pelkotest::ToolkitMessageCount messages;
        OpenThroughTheMenu();
        ASSERT_TRUE(ProgramDriver::Until([] { return ShownPreview() != nullptr; }, 3000))
            << "no preview came";
        wxPreviewFrame* preview = ShownPreview();
        ProgramDriver::Until([&] { return preview->IsActive(); }, 3000);
        ProgramDriver::Settle();
        m_drive.Shot("print-preview-" + std::to_string(opening), preview);
        EXPECT_TRUE(preview->IsActive()) << "the preview did not come to the front";
        wxWindow* focus = wxWindow::FindFocus();
        EXPECT_TRUE(focus && wxGetTopLevelParent(focus) == preview) << "the keyboard is not in the preview";
        const wxRect shown = preview->GetScreenRect();
        EXPECT_TRUE(main.Contains(wxPoint(shown.x + shown.width / 2, shown.y + shown.height / 2)))
            << "the preview came up at " << shown.x << "," << shown.y << ", not over the main window";
        // The page shows whole across: the canvas is as wide as its
        // scrolled area, or lets the user scroll across it.
        wxPrintPreviewBase* print =
            preview->GetControlBar() ? preview->GetControlBar()->GetPrintPreview() : nullptr;
        ASSERT_TRUE(print && print->GetCanvas());
        wxScrolledWindow* canvas = print->GetCanvas();
        EXPECT_TRUE(canvas->GetVirtualSize().x <= canvas->GetClientSize().x ||
                    canvas->HasScrollbar(wxHORIZONTAL))
            << "the page is cut at the right: " << canvas->GetVirtualSize().x << " of "
            << canvas->GetClientSize().x << " shown, no scroll bar";
        EXPECT_EQ(messages.Count(), 0) << messages.Last();

        UserKeys::Press(WXK_ESCAPE);
        EXPECT_TRUE(ProgramDriver::Until([] { return ShownPreview() == nullptr; }, 3000))
            << "Escape did not close the preview";
        ProgramDriver::Settle();
        if (ShownPreview())
            ShownPreview()->Close(true);
        const wxStatusBar* status = m_drive.Frame().GetStatusBar();
        ASSERT_TRUE(status);
        EXPECT_NE(status->GetStatusText(3), help) << "the status bar still tells of the menu row";
    }
    CloseProjectUnsaved();
}

} // namespace
