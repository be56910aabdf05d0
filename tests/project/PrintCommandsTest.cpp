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
#include <vector>

namespace
{

struct CommandDocument : d2aCanvasDocument {
    using d2aCanvasDocument::SetDrawing;
};

bool AcceptPreview(wxPrintPreviewBase&)
{
    return true;
}

// The box of the pixels darker than white inside a part's picture, and
// whether the darkest of them is the grey of the page marks.
struct Ink {
    wxRect box;
    bool markGrey = false;
};

Ink InkOf(const wxImage& image, const wxRect& area)
{
    Ink ink;
    int darkest = 255;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            if (r == 255 && g == 255 && b == 255)
                continue;
            ink.box = ink.box.IsEmpty() ? wxRect(x, y, 1, 1) : ink.box.Union(wxRect(x, y, 1, 1));
            if (r < darkest) {
                darkest = r;
                ink.markGrey = r == 139 && g == 139 && b == 139;
            }
        }
    return ink;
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
TEST(PrintCommands, EachPageShowsItsNumberAtItsTopLeftCorner)
{
    d2aSmrtPtr<ZoDrawing> drawing = new ZoDrawing("plan", pelkotest::MmHabitat());
    drawing->SetPagesX(2);
    drawing->SetPagesY(2);
    const GridPartScene scene(drawing.Get(), "numbers");
    ZoDrawingPart* part = scene.part.Get();
    part->SetShowOrigin(false);
    // Only the numbers: no page lines, no grid.
    ZoDrawingPart::s_showPageGrid = false;
    ZoDrawingPart::s_showGrid = false;
    const double pageW = drawing->GetCellWidth(), pageH = drawing->GetCellHeight();
    // 15 world units (0.15 mm) a pixel: the 6 mm font stands 40 pixels
    // high; the page corner is at pixel (100, 100).
    const double unitsPerPixel = 15, sixMm = 600 / unitsPerPixel;
    auto cornerInk = [&](double x, double y, bool numbers) {
        ZoDrawingPart::s_showPageNumbers = numbers;
        scene.canvas->SetMappingWidthHeight(x - 100 * unitsPerPixel, y - 100 * unitsPerPixel, 6000, 4500);
        part->UpdateArea(0, 0, part->GetBufferWidth(), part->GetBufferHeight(), 0);
        const wxImage image = part->GetDrawer2D()->GetBuffer().ConvertToImage();
        // Right of the small black cross the part marks the world origin with.
        return InkOf(image, wxRect(110, 100, 200, 100));
    };
    // Pages 1 to 4, row by row.
    const std::array<std::array<double, 2>, 4> pages{{{0, 0}, {pageW, 0}, {0, pageH}, {pageW, pageH}}};
    std::vector<wxRect> boxes;
    for (const auto& page : pages) {
        SCOPED_TRACE(testing::Message() << page[0] << "," << page[1]);
        EXPECT_TRUE(cornerInk(page[0], page[1], false).box.IsEmpty());
        const Ink ink = cornerInk(page[0], page[1], true);
        ASSERT_FALSE(ink.box.IsEmpty());
        EXPECT_TRUE(ink.markGrey);
        // Right of the corner after the leading space, within the font's
        // line below it, and digits of the 6 mm font, not a dot.
        EXPECT_LT(ink.box.x, 100 + sixMm * 3 / 4);
        EXPECT_GE(ink.box.y, 100);
        EXPECT_LE(ink.box.GetBottom(), 100 + sixMm * 5 / 4);
        EXPECT_GT(ink.box.height, sixMm / 2);
        boxes.push_back(ink.box);
    }
    // A narrow "1" on the first page, a wider "4" on the last.
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_LT(boxes[0].width, boxes[3].width);
    ZoDrawingPart::s_showPageNumbers = true;
    ZoDrawingPart::s_showPageGrid = true;
    ZoDrawingPart::s_showGrid = true;
}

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
    // The page numbers share the grey of the page lines: they stay off
    // while the lines are counted.
    ZoDrawingPart::s_showPageNumbers = false;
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
    ZoDrawingPart::s_showPageNumbers = true;
    run(CmdMenu_PageText());
    EXPECT_FALSE(ZoDrawingPart::s_showPageNumbers);
    EXPECT_FALSE(checked(CmdMenu_PageText()));
    run(CmdMenu_PageText());
    EXPECT_TRUE(ZoDrawingPart::s_showPageNumbers);

    d2aCanvasGlobals->SetActiveDrawingPart(nullptr, true);
    processor.RemoveDocument(document.Get());
}
