// A project as the program makes, saves and opens it: the new-document
// dialog builds its RGL700, the controller notebook gives it a tab with the
// pages "Hydraulik" and "Programmierung", and the saved file opens again
// into the same project.
#include "TempDir.h"
#include "TempProgramConfig.h"
#include "TestSupport.h"

#include "Rgl700/controller/RGL700.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "model/d2aIOHandlerPelko.h"
#include "project/AuiNotebookRegelungen.h"
#include "project/ZoDrawingPart.h"
#include "project/ZoNewDocumentDialog.h"
#include "project/ZoNotebookConnector.h"
#include "project/ZoView.h"
#include "shell/FrameApp.h"
#include "shell/ZoCommandProcessor.h"
#include "shell/ZoDnD/d2aDnDRglObjectData.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool/d2aZoomTool.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableMap.h>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>

using pelkotest::TempDir;

namespace
{

// The templates, connector and controller notebook of the program, in a
// frame of their own.
class ProjectTabs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TheGeneralGlobal->GetVariableMap().SetVariableString("DERAV2A_ART", PELKO_SOURCE_DIR "/art");
        ZoDocument::SetDeviceChooser(&ZoNewDocumentDialog::ChooseDevice);
        m_previous = TheDocviewGlobal->GetDocviewCommandProcessor();
        m_processor = new d2aDocumentCommandProcessor;
        TheDocviewGlobal->SetDocviewCommandProcessor(m_processor.Get());
        m_connector = new ZoNotebookConnector;
        auto* reader = new d2aIOHandlerPelkoIn;
        auto* writer = new d2aIOHandlerPelkoOut;
        for (const char* extension : {"pdw", "lib"}) {
            auto* docTemplate = new d2aDocumentTemplate(
                "Pelko2", wxString("*.") + extension, wxString(), extension, "ZoDocument",
                wxCLASSINFO(ZoDocument), m_connector.Get(), d2aTemplateFlag::defaultMask, reader, writer);
            m_processor->AddDocumentTemplate(docTemplate);
        }
        auto* view = new d2aViewTemplate("Pelko2", "ZoDocument", "Drawing View NoteBook Page",
                                         wxCLASSINFO(ZoView), m_connector.Get());
        m_connector->AddViewTemplate(view);
        m_processor->AddViewTemplate(view);
        m_frame = new wxFrame(nullptr, wxID_ANY, "Pelko2", wxDefaultPosition, wxSize(900, 700));
        m_notebook = new AuiNotebookRegelungen;
        m_notebook->Create(m_frame, wxID_ANY);
        m_connector->SetFrameAndNotebook(m_frame, m_notebook);
        m_frame->Show();
    }

    void TearDown() override
    {
        m_processor->CloseDocuments(true);
        m_connector->ClearViewTemplates();
        m_frame->Destroy();
        wxTheApp->ProcessIdle();
        TheDocviewGlobal->SetDocviewCommandProcessor(m_previous.Get());
        ZoDocument::SetDeviceChooser(nullptr);
    }

    ZoDocument* Document(size_t index) const
    {
        const d2aDocumentList& documents = m_processor->GetDocuments();
        return index < documents.size() ? wxDynamicCast(documents[index].Get(), ZoDocument) : nullptr;
    }

    ZoDocumentViews* Tab(size_t index) const { return m_notebook->GetDocumentViews(index); }

    // The canvas of a page, also inside the panel of a controller's page.
    static ZoViewCanvas* CanvasOf(wxWindow* page)
    {
        if (auto* canvas = dynamic_cast<ZoViewCanvas*>(page))
            return canvas;
        for (wxWindow* child : page->GetChildren())
            if (auto* canvas = dynamic_cast<ZoViewCanvas*>(child))
                return canvas;
        return nullptr;
    }

    static void Idle()
    {
        for (int i = 0; i < 5; ++i)
            wxTheApp->ProcessIdle();
    }

    // Counted: the global holds the one it had by a counted reference.
    d2aSmrtPtr<d2aDocumentCommandProcessor> m_previous;
    d2aSmrtPtr<d2aDocumentCommandProcessor> m_processor;
    d2aSmrtPtr<ZoNotebookConnector> m_connector;
    wxFrame* m_frame = nullptr;
    AuiNotebookRegelungen* m_notebook = nullptr;
};

// Every object id replaced by its number in order of first appearance.
std::string WithIdsInOrder(const std::string& text)
{
    static const std::regex number("=\"([0-9]{6,})\"");
    std::map<std::string, size_t> order;
    std::string result;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
        result.append(last, text.cbegin() + it->position(1));
        result += std::to_string(order.emplace((*it)[1].str(), order.size()).first->second);
        last = text.cbegin() + it->position(1) + it->length(1);
    }
    result.append(last, text.cend());
    return result;
}

} // namespace

TEST_F(ProjectTabs, NewProjectGetsATabWithBothPagesAndReopensTheSame)
{
    pelkotest::ModalAnswers answers;
    answers.Then([](wxDialog* dialog) {
        // RGL700 comes preselected.
        EXPECT_EQ(static_cast<ZoNewDocumentDialog*>(dialog)->GetSelDevType(), 1);
        return int(wxID_OK);
    });
    ASSERT_EQ(m_processor->CreateDocument(wxString(), d2aDOC_NEW), d2aError_NoError);
    ASSERT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(answers.Titles().front(), "Neues Dokument");
    ZoDocument* document = Document(0);
    ASSERT_TRUE(document);
    Regler* regler = ZoGetFirstRegler(document);
    ASSERT_TRUE(wxDynamicCast(regler, RGL700));
    EXPECT_EQ(regler->GetName(), "RGL700");
    EXPECT_EQ(document->GetShowObject(), regler->GetDrawing()->GetRootObject());

    ASSERT_EQ(m_notebook->GetPageCount(), 1u);
    ZoDocumentViews* tab = Tab(0);
    ASSERT_TRUE(tab);
    ASSERT_EQ(tab->GetPageCount(), 2u);
    EXPECT_EQ(tab->GetPageText(0), "Hydraulik");
    EXPECT_EQ(tab->GetPageText(1), "Programmierung");
    EXPECT_EQ(tab->GetSelection(), 1);
    ZoViewCanvas* hydraulik = CanvasOf(tab->GetPage(0));
    ZoViewCanvas* programmierung = CanvasOf(tab->GetPage(1));
    ASSERT_TRUE(hydraulik && programmierung);
    EXPECT_EQ(hydraulik->GetDrawingPart()->GetShowObject(),
              ZoGetOutsideWorldDrawing(document)->GetRootObject());
    EXPECT_EQ(programmierung->GetDrawingPart()->GetShowObject(), regler->GetDrawing()->GetRootObject());
    // A current controller's page carries its simulation tool bar beside
    // the canvas.
    EXPECT_NE(programmierung->GetParent(), tab);
    EXPECT_TRUE(wxDynamicCast(programmierung->GetDrawingPart(), ZoDrawingPart));
    EXPECT_TRUE(wxDynamicCast(regler->GetDrawing(), ZoDrawing));

    TempDir dir;
    const std::string path = dir.Path("anlage.pdw");
    ASSERT_TRUE(document->SaveAs(wxFileName(path), d2aDocument::saveAsNoDialog));
    // The tab follows the new name.
    EXPECT_EQ(m_notebook->GetPageText(0), "anlage");
    EXPECT_EQ(m_notebook->GetPageToolTip(0), wxString::FromUTF8(path));
    const std::string saved = TempDir::Read(path);
    ASSERT_TRUE(m_processor->CloseDocuments(false));
    Idle();
    EXPECT_EQ(m_notebook->GetPageCount(), 0u);

    ASSERT_EQ(m_processor->CreateDocument(path, d2aDOC_SILENT), d2aError_NoError);
    ZoDocument* read = Document(0);
    ASSERT_TRUE(read);
    ASSERT_EQ(m_notebook->GetPageCount(), 1u);
    EXPECT_EQ(m_notebook->GetPageText(0), "anlage");
    EXPECT_EQ(m_notebook->GetPageToolTip(0), wxString::FromUTF8(path));
    ASSERT_EQ(Tab(0)->GetPageCount(), 2u);
    ASSERT_TRUE(wxDynamicCast(ZoGetFirstRegler(read), RGL700));
    // Read back, the project saves the same again, up to the ids the
    // controller gives the pins it makes anew.
    read->Modify(true);
    ASSERT_TRUE(read->Save());
    const std::string again = TempDir::Read(path);
    ASSERT_TRUE(m_processor->CloseDocuments(false));
    ASSERT_EQ(m_processor->CreateDocument(path, d2aDOC_SILENT), d2aError_NoError);
    Document(0)->Modify(true);
    ASSERT_TRUE(Document(0)->Save());
    EXPECT_EQ(WithIdsInOrder(TempDir::Read(path)), WithIdsInOrder(again));
}

// The dialog offers every device a project can start with, in the order of
// its types, and each type builds its own model and variant.
TEST(ZoNewDocumentDialog, OffersEveryDeviceAndBuildsTheChosenModel)
{
    struct Case {
        const char* label;
        const char* model;
    };
    const Case cases[] = {
        {"RGL500", "Rgl500"},        {"RGL700", "Rgl700"},          {"HVB30", "Hvb30"},
        {"HVB30-MBUS", "Hvb30MBus"}, {"KORI70", "Kori70"},          {"MOZA5", "Moza5"},
        {"BRIX4", "Brix4"},          {"BRIX4-MODB", "Brix4Modb"},   {"BRIX4-KNX", "Brix4Knx"},
        {"RGL300", "Rgl300"},        {"RGL300-MODB", "Rgl300Modb"}, {"MOZA6", "Moza6"},
        {"DORV7", "DorV7"}};
    ZoNewDocumentDialog dialog(nullptr, 1);
    auto* choice = [&dialog]() -> wxChoice* {
        for (wxWindow* child : dialog.GetChildren())
            if (auto* found = wxDynamicCast(child, wxChoice))
                return found;
        return nullptr;
    }();
    ASSERT_TRUE(choice);
    ASSERT_EQ(choice->GetCount(), std::size(cases));
    for (int type = 0; type < int(std::size(cases)); ++type) {
        const Case& c = cases[type];
        EXPECT_EQ(choice->GetString(unsigned(type)), c.label);
        dialog.SetSelDevType(type);
        EXPECT_EQ(dialog.GetSelDevType(), type) << c.label;
        const d2aSmrtPtr<Regler> device = ZoNewDocumentDialog::BuildDevice(type);
        ASSERT_TRUE(device && device->GetDrawing()) << c.label;
        EXPECT_STREQ(d2aDnDRglObjectData::ModelKeyOf(device->GetDrawing()->GetDrawingId()), c.model)
            << c.label;
        EXPECT_EQ(device->GetName(), device->GetModelName()) << c.label;
    }
}

TEST_F(ProjectTabs, LibraryGetsNoTabAndADamagedFileNoDocument)
{
    TempDir dir;
    const std::string library = dir.Path("teile.lib");
    {
        d2aSmrtPtr<ZoDocument> document = new ZoDocument;
        document->SetPurpose(ZoDocument::PurposeLibrary);
        std::ofstream out(library, std::ios::binary);
        d2aIOHandlerPelkoOut writer;
        ASSERT_TRUE(writer.Save(out, document.Get()));
    }
    ASSERT_EQ(m_processor->CreateDocument(library, d2aDOC_SILENT), d2aError_NoError);
    ASSERT_TRUE(Document(0));
    EXPECT_EQ(Document(0)->GetTitle(), "teile");
    EXPECT_EQ(m_notebook->GetPageCount(), 0u);

    const std::string damaged = dir.Path("kaputt.pdw");
    TempDir::Put(damaged, TempDir::Read(library).substr(0, 300));
    pelkotest::LogCapture log;
    EXPECT_NE(m_processor->CreateDocument(damaged, d2aDOC_SILENT), d2aError_NoError);
    EXPECT_EQ(m_processor->GetDocuments().size(), 1u);
    EXPECT_EQ(m_notebook->GetPageCount(), 0u);
}

TEST(ZoViewCanvasArea, ScrollAreaIsThePageGridAndTenMillimetresAround)
{
    ZoDrawing drawing;
    drawing.SetPagesX(2);
    drawing.SetPagesY(3);
    drawing.SetPageSize(297, 210);
    drawing.SetOrientation(ZoDrawing::Portrait);
    drawing.SetMargins(100, 100, 100, 100);
    ASSERT_DOUBLE_EQ(drawing.GetPrintableWidth(), 277);
    ASSERT_DOUBLE_EQ(drawing.GetPrintableHeight(), 190);
    double minX, minY, maxX, maxY;
    ZoViewCanvas::PageScrollArea(drawing, minX, minY, maxX, maxY);
    EXPECT_DOUBLE_EQ(minX, -1000);
    EXPECT_DOUBLE_EQ(minY, -1000);
    EXPECT_DOUBLE_EQ(maxX, 56400);
    EXPECT_DOUBLE_EQ(maxY, 58000);
}

TEST_F(ProjectTabs, ViewShowsTheMillimetreGridOnlyInsideThePages)
{
    pelkotest::ModalAnswers answers;
    answers.Then([](wxDialog*) { return int(wxID_OK); });
    ASSERT_EQ(m_processor->CreateDocument(wxString(), d2aDOC_NEW), d2aError_NoError);
    Idle();
    ZoViewCanvas* canvas = CanvasOf(Tab(0)->GetPage(1));
    ASSERT_TRUE(canvas);
    d2aDrawingPart* part = canvas->GetDrawingPart();
    auto* drawing = wxDynamicCast(part->GetDrawing(), ZoDrawing);
    ASSERT_TRUE(drawing);
    d2aDrawer2D* drawer = part->GetDrawer2D();
    const int w = part->GetBufferWidth(), h = part->GetBufferHeight();
    const double pagesW = drawing->GetPagesX() * drawing->GetCellWidth();
    const double pagesH = drawing->GetPagesY() * drawing->GetCellHeight();
    // 1 mm, doubled until the points lie 5 pixels apart.
    double step = 100;
    while (5 / std::fabs(drawer->GetWorldToDevice().GetValue(0, 0)) > step)
        step *= 2;
    // The view opens on its whole page grid, with some of the grey around.
    ASSERT_GT(drawer->WorldToDeviceX(0), 0);
    ASSERT_LT(drawer->WorldToDeviceX(pagesW), w);

    const wxColour grid(129, 129, 129);
    auto render = [&] {
        part->UpdateArea(0, 0, w, h, 0);
        return drawer->GetBuffer().ConvertToImage();
    };
    auto at = [](const wxImage& image, int x, int y) {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    };
    // Grid points at every step inside the pages (but on the pages' own
    // lines and the objects); every other pixel just beside them is paper.
    const wxImage shown = render();
    size_t points = 0, gridShown = 0, besideGrey = 0;
    for (double x = step; x < pagesW; x += step)
        for (double y = step; y < pagesH; y += step) {
            const int dx = drawer->WorldToDeviceX(x), dy = drawer->WorldToDeviceY(y);
            ++points;
            gridShown += at(shown, dx, dy) == grid;
            besideGrey += at(shown, dx + 2, dy + 2) == grid;
        }
    ASSERT_GT(points, 1000u);
    EXPECT_GT(gridShown, points * 9 / 10);
    EXPECT_EQ(besideGrey, 0u);
    // Around the pages lies no grid: the steps continued past the pages
    // fall on the grey background on every side.
    const wxColour background(220, 220, 220);
    const int left = drawer->WorldToDeviceX(-step), right = drawer->WorldToDeviceX(pagesW + step);
    const int above = drawer->WorldToDeviceY(-step), below = drawer->WorldToDeviceY(pagesH + step);
    ASSERT_TRUE(left >= 0 && above >= 0 && right < w && below < h);
    for (double along = step; along < std::min(pagesW, pagesH); along += step) {
        const int dx = drawer->WorldToDeviceX(along), dy = drawer->WorldToDeviceY(along);
        EXPECT_EQ(at(shown, left, dy), background) << along;
        EXPECT_EQ(at(shown, right, dy), background) << along;
        EXPECT_EQ(at(shown, dx, above), background) << along;
        EXPECT_EQ(at(shown, dx, below), background) << along;
    }

    // Switched off for all views, or in this view, it shows nowhere.
    auto pointsLeft = [&] {
        const wxImage hidden = render();
        size_t left = 0;
        for (double x = step; x < pagesW; x += step)
            for (double y = step; y < pagesH; y += step)
                left += at(hidden, drawer->WorldToDeviceX(x), drawer->WorldToDeviceY(y)) == grid;
        return left;
    };
    ZoDrawingPart::s_showGrid = false;
    EXPECT_EQ(pointsLeft(), 0u) << "all views";
    ZoDrawingPart::s_showGrid = true;
    part->SetGrid(false);
    EXPECT_EQ(pointsLeft(), 0u) << "this view";
}

// The wheel zooms in no deeper than a fifth of a world unit a pixel and the
// scroll steps stay a tenth of what shows; what a drag moves or places comes
// out selected, in the drag's own undo step; the zoom tool under the master
// shows no size text.
TEST_F(ProjectTabs, ViewsZoomToTheirLimitAndSelectWhatADragPlaces)
{
    pelkotest::ModalAnswers answers;
    answers.Then([](wxDialog*) { return int(wxID_OK); });
    ASSERT_EQ(m_processor->CreateDocument(wxString(), d2aDOC_NEW), d2aError_NoError);
    Idle();
    for (size_t page = 0; page < 2; ++page) {
        ZoViewCanvas* canvas = CanvasOf(Tab(0)->GetPage(page));
        ASSERT_TRUE(canvas) << page;
        d2aDrawingPart* part = canvas->GetDrawingPart();
        d2aDrawer2D* drawer = part->GetDrawer2D();
        const wxSize client = canvas->GetClientSize();
        // Opened on the whole page grid: a step is a tenth of it.
        EXPECT_NEAR(canvas->GetScrollStepX(), drawer->GetVisibleWidth() / 10, 1e-6) << page;
        EXPECT_GT(canvas->GetScrollStepX(), 1000) << page;
        for (int notch = 0; notch < 60; ++notch) {
            wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
            wheel.m_wheelRotation = 120;
            wheel.m_wheelDelta = 120;
            wheel.m_x = client.x / 2;
            wheel.m_y = client.y / 2;
            canvas->GetEventHandler()->ProcessEvent(wheel);
        }
        EXPECT_NEAR(canvas->GetScrollStepX(), drawer->GetVisibleWidth() / 10, 1e-6) << page;
        EXPECT_NEAR(canvas->GetScrollStepY(), drawer->GetVisibleHeight() / 10, 1e-6) << page;
        const double upp = 1 / std::fabs(drawer->GetWorldToDevice().GetValue(0, 0));
        EXPECT_GE(upp, 0.2 - 1e-9) << page;
        EXPECT_LT(upp, 0.2 / 0.66) << page;
        auto* tools = wxDynamicCast(part->GetCanvasToolContr(), d2aStToolContr);
        ASSERT_TRUE(tools) << page;
        EXPECT_TRUE(tools->GetSelectNewObjects()) << page;
        EXPECT_TRUE(tools->GetRecordSelection()) << page;
        ASSERT_TRUE(tools->GetZoomTool()) << page;
        EXPECT_FALSE(tools->GetZoomTool()->GetAnnotation()) << page;
    }
}

// Updating a view renders its whole drawing again, also what changed
// without telling the drawing part.
TEST_F(ProjectTabs, AViewsUpdateRendersTheWholeDrawingAgain)
{
    pelkotest::ModalAnswers answers;
    answers.Then([](wxDialog*) { return int(wxID_OK); });
    ASSERT_EQ(m_processor->CreateDocument(wxString(), d2aDOC_NEW), d2aError_NoError);
    Idle();
    // The page shown: a hidden one draws nothing.
    ZoViewCanvas* canvas = CanvasOf(Tab(0)->GetPage(1));
    ASSERT_TRUE(canvas && canvas->GetView());
    d2aDrawingPart* part = canvas->GetDrawingPart();
    d2aDrawer2D* drawer = part->GetDrawer2D();
    auto* rect = new d2aRect(2000, 2000, 3000, 3000);
    rect->SetFill(d2aFill(*wxRED, d2aFILL_SOLID));
    part->GetShowObject()->Append(rect);
    Idle();
    const int x = drawer->WorldToDeviceX(3500), y = drawer->WorldToDeviceY(3500);
    auto colour = [&] {
        const wxImage image = drawer->GetBuffer().ConvertToImage();
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    };
    // Red, or blue, whatever the layer's blending does to it.
    const auto red = [](const wxColour& c) { return c.Red() > 200 && c.Blue() < 100; };
    const auto blue = [](const wxColour& c) { return c.Blue() > 200 && c.Red() < 100; };
    ASSERT_TRUE(red(colour()));
    d2aCanvasObject::PendingSuppressed = true;
    rect->SetFill(d2aFill(*wxBLUE, d2aFILL_SOLID));
    d2aCanvasObject::PendingSuppressed = false;
    Idle();
    ASSERT_TRUE(red(colour()));
    canvas->GetView()->Update(0, nullptr);
    Idle();
    EXPECT_TRUE(blue(colour()));
}

// The main window hears the signals of every view's drawing part, each
// once: a new show object of a page reaches it one time, also when the
// part tells it again.
TEST_F(ProjectTabs, TheMainWindowHearsEachSignalOfAViewsPartOnce)
{
    TempDir dir;
    pelkotest::TempProgramConfig config;
    config.Begin(dir);
    d2aMakeCanvasMenuIdItems();
    ZoCommandProcessor::GetOwnMenuItems();
    d2aMenuIdItem::InitializeBitmaps();
    auto* frame = new FrameApp;
    m_connector->SetFrameAndNotebook(frame,
                                     dynamic_cast<AuiNotebookRegelungen*>(frame->GetNotebookRegelungen()));
    pelkotest::ModalAnswers answers;
    answers.Then([](wxDialog*) { return int(wxID_OK); });
    ASSERT_EQ(m_processor->CreateDocument(wxString(), d2aDOC_NEW), d2aError_NoError);
    Idle();
    auto* views = dynamic_cast<ZoDocumentViews*>(frame->GetNotebookRegelungen()->GetPage(0));
    ASSERT_TRUE(views);
    d2aDrawingPart* part = nullptr;
    int heard = 0;
    frame->Bind(d2aEVT_COM_EVENT, [&](d2aComEvent& event) {
        if (part && event.GetEventObject() == part && event.GetId() == sig_changedShowObject)
            ++heard;
        event.Skip();
    });
    for (size_t page = 0; page < 2; ++page) {
        ZoViewCanvas* canvas = CanvasOf(views->GetPage(page));
        ASSERT_TRUE(canvas);
        part = canvas->GetDrawingPart();
        heard = 0;
        part->SetShowObject(part->GetShowObject());
        EXPECT_EQ(heard, 1) << page;
        part->SetShowObject(part->GetShowObject());
        EXPECT_EQ(heard, 2) << page;
    }
    part = nullptr;
    m_processor->CloseDocuments(true);
    Idle();
    frame->Destroy();
    Idle();
    config.End();
}
