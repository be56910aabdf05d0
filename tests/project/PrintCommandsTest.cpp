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
#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/radiobox.h>

#include <array>
#include <string>
#include <utility>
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

// A project drawing in a view of its document, active, with the program's
// command processor running the print commands on it.
class CommandScene
{
public:
    explicit CommandScene(ZoDrawing* drawing) : drawing(drawing)
    {
        drawing->CreateCommandProcessor();
        document->SetDrawing(drawing);
        view->SetDocument(document.Get());
        new ZoViewCanvas(view.Get(), part, frame, wxSize(300, 200));
        d2aCanvasGlobals->SetActiveDrawingPart(part);
        ZoCommandProcessor::GetOwnMenuItems();
        processor.SetDefaultPageSetupData(new ZoPageSetupDialogData);
        processor.SetCurrentView(view.Get());
        ZoFrameAppServices().editPageSetup = &ZoPageSetupDialog::EditPageSetup;
    }
    ~CommandScene()
    {
        ZoFrameAppServices().editPageSetup = nullptr;
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr, true);
        processor.SetCurrentView(nullptr);
        view->SetDisplayWindow(nullptr);
        // The page-settings step holds its drawing, whose history holds it.
        drawing->GetCanvasCommandProcessor()->ClearCommands();
        document->Modify(false);
        view->Close(true);
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    CommandScene(const CommandScene&) = delete;
    CommandScene& operator=(const CommandScene&) = delete;

    void Run(d2aMenuIdItem& item)
    {
        wxCommandEvent event(wxEVT_MENU, item.GetId());
        processor.ProcessEvent(event);
    }

    d2aSmrtPtr<ZoDrawing> drawing;
    d2aSmrtPtr<CommandDocument> document = new CommandDocument;
    d2aSmrtPtr<ZoView> view = new ZoView;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "print");
    ZoDrawingPart* part = new ZoDrawingPart(300, 200);
    ZoCommandProcessor processor;
};

} // namespace

TEST(PrintCommands, PageSetupAndPreviewRunOnTheActiveView)
{
    CommandScene scene(new ZoDrawing("plan", pelkotest::MmHabitat()));
    ZoDrawing* drawing = scene.drawing.Get();
    drawing->Append(new d2aRect(100, 100, 500, 500));
    auto run = [&scene](d2aMenuIdItem& item) { scene.Run(item); };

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
}

// Twelve elements on all eight pages of the 4 x 2 grid in portrait. Turned
// to landscape in "Seite einrichten...", the shorter pages leave two of them
// below the grid and one across its lower edge: "Seitenansicht..." tells so
// first, and the preview then holds the grid's pages up to the last used
// one. Stopped at the message, no preview opens.
TEST(PrintCommands, ElementsBeyondThePagesAreToldBeforeThePreview)
{
    CommandScene scene(new ZoDrawing("plan", pelkotest::MmHabitat()));
    ZoDrawing* drawing = scene.drawing.Get();
    // Millimetres: corners of 40 mm squares.
    const double mm = 1 / drawing->GetUnitsScale();
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{50, 50},
                                                                     {250, 50},
                                                                     {450, 50},
                                                                     {650, 50},
                                                                     {100, 150},
                                                                     {50, 300},
                                                                     {250, 300},
                                                                     {450, 300},
                                                                     {500, 300},
                                                                     {450, 360},
                                                                     {50, 450},
                                                                     {650, 480}})
        drawing->Append(new d2aRect(x * mm, y * mm, 40 * mm, 40 * mm));
    auto run = [&scene](d2aMenuIdItem& item) { scene.Run(item); };
    // The pages of the preview that opened, 0 when none did: known once
    // its first page is drawn.
    auto previewPages = [] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* found = wxDynamicCast(window, wxPreviewFrame)) {
                wxPreviewControlBar* bar = found->GetControlBar();
                wxPrintPreviewBase* preview = bar ? bar->GetPrintPreview() : nullptr;
                const int pages = preview && preview->RenderPage(1) ? preview->GetMaxPage() : -1;
                found->Close(true);
                return pages;
            }
        return 0;
    };
    const auto before = d2aCanvasCommandProcessor::SetPreviewCheck(&AcceptPreview);
    std::vector<std::string> told;
    auto tell = [&told](int answer) {
        return [&told, answer](wxDialog* shown) {
            auto* box = dynamic_cast<wxMessageDialog*>(shown);
            told.push_back(box ? box->GetMessage().utf8_string() : shown->GetTitle().utf8_string());
            return answer;
        };
    };
    {
        pelkotest::ModalAnswers answers;
        run(CmdMenu_ZoPreviewDrawing());
        EXPECT_EQ(answers.Shown(), 0u) << "a message in portrait, where everything is on the pages";
        EXPECT_EQ(previewPages(), 8);
    }
    {
        pelkotest::ModalAnswers answers;
        answers.Then([](wxDialog* d) {
            auto* dialog = static_cast<ZoPageSetupDialog*>(d);
            dialog->GetOrientationChoice()->SetSelection(1);
            wxCommandEvent event(wxEVT_RADIOBOX, ZoPageSetupDialog::ID_ORIENTATION);
            event.SetInt(1);
            dialog->GetEventHandler()->ProcessEvent(event);
            return dialog->Validate() && dialog->TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
        });
        run(CmdMenu_ZoPrintSetup());
        ASSERT_EQ(drawing->GetOrientation(), ZoDrawing::Landscape);
        ASSERT_EQ(drawing->GetPagesX(), 4);
        ASSERT_EQ(drawing->GetPagesY(), 2);

        answers.Then(tell(wxID_OK));
        run(CmdMenu_ZoPreviewDrawing());
        ASSERT_EQ(told.size(), 1u) << "the elements beyond the pages were left out without a word";
        EXPECT_EQ(told.front().find("3 Elemente liegen"), 0u) << told.front();
        EXPECT_EQ(previewPages(), 6);

        answers.Then(tell(wxID_CANCEL));
        run(CmdMenu_ZoPreviewDrawing());
        EXPECT_EQ(told.size(), 2u);
        EXPECT_EQ(previewPages(), 0) << "a preview opened after the user stopped";
    }
    d2aCanvasCommandProcessor::SetPreviewCheck(before);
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
