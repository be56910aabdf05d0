// The program's print commands on the active project view: "Seite
// einrichten..." changes the drawing's page setup through the dialog as one
// undoable step, "Seitenansicht..." previews it page by page on the
// drawing's paper, and "Drucken..." asks for the printer.
#include "MmHabitat.h"
#include "TestSupport.h"

#include "model/ZoDrawing.h"
#include "project/ZoDrawingPart.h"
#include "project/ZoPageSetup.h"
#include "project/ZoPrintOut.h"
#include "project/ZoView.h"
#include "shell/FrameAppServices.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/editor/d2aCanvasDocument.h>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/print.h>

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
