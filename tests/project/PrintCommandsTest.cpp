// The program's print commands on the active project view: "Seite
// einrichten..." changes the drawing's page setup through the dialog as one
// undoable step, "Seitenansicht..." previews it page by page on the
// drawing's paper, and "Drucken..." asks for the printer.
#include "GridPartScene.h"
#include "MmHabitat.h"
#include "TestSupport.h"

#include "model/ZoDrawing.h"
#include "project/ZoDrawingPart.h"
#include "project/ZoPageSetup.h"
#include "project/ZoPrintOut.h"
#include "project/ZoView.h"
#include "shell/FrameAppServices.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/editor/d2aCanvasDocument.h>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/print.h>

#include <array>

namespace
{

struct CommandDocument : d2aCanvasDocument {
    using d2aCanvasDocument::SetDrawing;
};

bool AcceptPreview(wxPrintPreviewBase&)
{
    return true;
}

} // namespace

TEST(PrintCommands, PageSetupAndPreviewRunOnTheActiveView)
{
    d2aSmrtPtr<ZoDrawing> drawing = new ZoDrawing("plan", pelkotest::MmHabitat());
    drawing->CreateCommandProcessor();
    drawing->Append(new d2aRect(100, 100, 500, 500));
    d2aSmrtPtr<CommandDocument> document = new CommandDocument;
    document->SetDrawing(drawing.Get());
    d2aSmrtPtr<ZoView> view = new ZoView;
    view->SetDocument(document.Get());
    auto* frame = new wxFrame(nullptr, wxID_ANY, "print");
    auto* part = new ZoDrawingPart(300, 200);
    new ZoViewCanvas(view.Get(), part, frame, wxSize(300, 200));
    d2aCanvasGlobals->SetActiveDrawingPart(part);

    ZoCommandProcessor processor;
    ZoCommandProcessor::GetOwnMenuItems();
    processor.SetDefaultPageSetupData(new ZoPageSetupDialogData);
    processor.SetCurrentView(view.Get());
    ZoFrameAppServices().editPageSetup = &ZoPageSetupDialog::EditPageSetup;
    auto run = [&](d2aMenuIdItem& item) {
        wxCommandEvent event(wxEVT_MENU, item.GetId());
        processor.ProcessEvent(event);
    };

    pelkotest::ModalAnswers answers;
    answers.Then([](wxDialog* d) {
        auto* dialog = static_cast<ZoPageSetupDialog*>(d);
        dialog->GetField(ZoPageSetupDialog::ID_PAGES_X)->SetValue("2");
        return dialog->Validate() && dialog->TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
    });
    run(CmdMenu_ZoPrintSetup());
    EXPECT_EQ(answers.Titles(), std::vector<std::string>{"Seite einrichten"});
    EXPECT_EQ(drawing->GetPagesX(), 2);
    drawing->GetCanvasCommandProcessor()->Undo();
    EXPECT_EQ(drawing->GetPagesX(), 4);

    // The preview shows the drawing's printout on A4 in landscape.
    drawing->SetOrientation(ZoDrawing::Landscape);
    const auto before = d2aCanvasCommandProcessor::SetPreviewCheck(&AcceptPreview);
    run(CmdMenu_ZoPreviewDrawing());
    d2aCanvasCommandProcessor::SetPreviewCheck(before);
    const wxPrintData& printData = drawing->GetCanvasCommandProcessor()->GetPageSetupData()->GetPrintData();
    EXPECT_EQ(printData.GetPaperId(), wxPAPER_A4);
    EXPECT_EQ(printData.GetOrientation(), wxLANDSCAPE);
    wxPreviewFrame* preview = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* found = wxDynamicCast(window, wxPreviewFrame))
            preview = found;
    ASSERT_TRUE(preview);
    preview->Close(true); // closing, not destroying, lets the frame free what it took for modality

    // Printing asks for the printer first; cancelled, nothing is printed.
    drawing->SetOrientation(ZoDrawing::Portrait);
    answers.Then(wxID_CANCEL);
    run(CmdMenu_ZoPrintDrawing());
    EXPECT_EQ(answers.Shown(), 2u);
    EXPECT_EQ(printData.GetOrientation(), wxPORTRAIT);

    ZoFrameAppServices().editPageSetup = nullptr;
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr, true);
    processor.SetCurrentView(nullptr);
    view->SetDisplayWindow(nullptr);
    // The page-settings step holds its drawing, whose history holds it.
    drawing->GetCanvasCommandProcessor()->ClearCommands();
    view->Close(true);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

// The "Ansicht" menu's switches are what the project views paint by: the
// page lines, the page numbers and the drawing grid go and come back with
// them, and the menu's check marks say which are on.
TEST(PrintCommands, TheViewMenuSwitchesWhatTheProjectViewsShow)
{
    d2aSmrtPtr<ZoDrawing> drawing = new ZoDrawing("plan", pelkotest::MmHabitat());
    drawing->SetPagesX(2);
    drawing->SetPagesY(1);
    const GridPartScene scene(drawing.Get(), "switches");
    ZoDrawingPart* part = scene.part.Get();
    part->SetShowOrigin(false);
    // The top left corner of the first page.
    scene.canvas->SetMappingWidthHeight(-1000, -1000, 6000, 4500);
    d2aCanvasGlobals->SetActiveDrawingPart(part);
    // The check marks need a current document.
    d2aSmrtPtr<CommandDocument> document = new CommandDocument;
    document->SetDrawing(drawing.Get());
    ZoCommandProcessor processor;
    ZoCommandProcessor::GetOwnMenuItems();
    processor.AddDocument(document.Get());
    processor.SetCurrentDocument(document.Get());

    // Pixels of the page lines (grey) and of the grid (a lighter grey) in
    // the part's picture.
    auto shown = [&] {
        part->UpdateArea(0, 0, part->GetBufferWidth(), part->GetBufferHeight(), 0);
        const wxImage image = part->GetDrawer2D()->GetBuffer().ConvertToImage();
        std::array<int, 2> counts{};
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x) {
                const wxColour c(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
                counts[0] += c == wxColour(139, 139, 139);
                counts[1] += c == wxColour(129, 129, 129);
            }
        return counts;
    };
    auto checked = [&](d2aMenuIdItem& item) {
        wxUpdateUIEvent event(item.GetId());
        processor.ProcessEvent(event);
        return event.GetChecked();
    };
    auto run = [&](d2aMenuIdItem& item) {
        wxCommandEvent event(wxEVT_MENU, item.GetId());
        processor.ProcessEvent(event);
    };
    d2aMenuIdItem* const items[] = {&CmdMenu_PageGrid(), &CmdMenu_SnapGridFineCoarse()};
    const std::array<int, 2> all = shown();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(items[i]->GetName().utf8_string());
        ASSERT_GT(all[size_t(i)], 0);
        EXPECT_TRUE(checked(*items[i]));
        run(*items[i]);
        EXPECT_FALSE(checked(*items[i]));
        EXPECT_EQ(shown()[size_t(i)], 0);
        run(*items[i]);
        EXPECT_TRUE(checked(*items[i]));
        EXPECT_EQ(shown(), all);
    }
    // The page numbers by the switch the part paints them by.
    EXPECT_TRUE(ZoDrawingPart::s_showPageNumbers);
    run(CmdMenu_PageText());
    EXPECT_FALSE(ZoDrawingPart::s_showPageNumbers);
    EXPECT_FALSE(checked(CmdMenu_PageText()));
    run(CmdMenu_PageText());
    EXPECT_TRUE(ZoDrawingPart::s_showPageNumbers);

    d2aCanvasGlobals->SetActiveDrawingPart(nullptr, true);
    processor.RemoveDocument(document.Get());
}
