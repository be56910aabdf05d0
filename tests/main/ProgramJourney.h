// What every journey through the running program needs: the controller the
// user works on, the elements placed in its drawing, placing one from the
// library by mouse and wiring pins by mouse, a wired row of three elements,
// a new project from the tool bar, and the save question of a closing
// document answered from inside its running loop.
#pragma once

#include "FileSizeLimit.h"
#include "ModalDrive.h"
#include "ProgramDriver.h"
#include "TempDir.h"

#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoModul.h"
#include "editing/ZoModule/ZoHabitats.h"
#include "editing/ZoSymbolEdit/ZoDrawingEditorModal.h"
#include "libraries/AuiNotebookPrjBib.h"
#include "libraries/LibraryFile.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "model/ZoPin.h"
#include "project/AuiNotebookRegelungen.h"
#include "project/ZoNewDocumentDialog.h"
#include "shell/FrameApp.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/docview/d2aDocument.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/eventfilter.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace programtest
{

using pelkotest::FileSizeLimit;

// The menu row that the keyboard highlights, as the menu tells its window.
class MenuHighlightSeen : public wxEventFilter
{
public:
    MenuHighlightSeen() { wxEvtHandler::AddFilter(this); }
    ~MenuHighlightSeen() override { wxEvtHandler::RemoveFilter(this); }
    MenuHighlightSeen(const MenuHighlightSeen&) = delete;
    MenuHighlightSeen& operator=(const MenuHighlightSeen&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_MENU_HIGHLIGHT)
            m_id = event.GetId();
        return Event_Skip;
    }
    int Id() const { return m_id; }

private:
    int m_id = wxID_NONE;
};

class ProgramJourney : public ::testing::Test
{
protected:
    ~ProgramJourney() override { CloseLeftProjects(); }

    RGL700* Controller() { return wxDynamicCast(m_drive.Frame().GetActiveRegler(), RGL700); }
    d2aCanvasObject* Root()
    {
        RGL700* rgl = Controller();
        return rgl && rgl->GetDrawing() ? rgl->GetDrawing()->GetRootObject() : nullptr;
    }
    template <class T> std::vector<T*> Placed()
    {
        std::vector<T*> found;
        if (d2aCanvasObject* root = Root())
            for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
                if (auto* object = wxDynamicCast(child.Get(), T); object && !object->GetRelease())
                    found.push_back(object);
        return found;
    }
    // From the library onto the drawing: the element chosen in the
    // catalogue follows the pointer into the drawing and lands on a click.
    template <class T> T* Place(const wxString& label, double x, double y)
    {
        const size_t before = Placed<T>().size();
        EXPECT_TRUE(m_drive.ClickTreeItem(label)) << label;
        m_drive.LeaveDrawing();
        EXPECT_TRUE(m_drive.MoveTo(x - 500, y - 500));
        EXPECT_TRUE(m_drive.ClickAt(x, y));
        ProgramDriver::Until([&] { return Placed<T>().size() > before; }, 2000);
        const std::vector<T*> now = Placed<T>();
        EXPECT_EQ(now.size(), before + 1) << label << " was not placed";
        return now.size() > before ? now.back() : nullptr;
    }
    // Where a pin of a placed element lies in the drawing.
    static wxPoint2DDouble At(const d2aCanvasObject& element, const ZocoPin* pin)
    {
        wxPoint2DDouble point = pin ? pin->GetPosition() : wxPoint2DDouble();
        element.GetTransformMatrix().TransformPoint(point);
        return point;
    }
    static ZocoPin* PinOf(const d2aCanvasObject& element, d2aPinClass* pinClass = nullptr)
    {
        for (const d2aCanvasObjectPtr& child : *element.GetChildObjectList())
            if (auto* pin = wxDynamicCast(child.Get(), ZocoPin);
                pin && (!pinClass || pin->GetPinClass() == pinClass))
                return pin;
        return nullptr;
    }
    static ZocoPin* InputPin(const r700ZocoModul& block, const r700EinVar& value)
    {
        for (const FPinData& data : block.GetFipDatas())
            if (data.m_EinVar == &value)
                return data.m_Pin;
        return nullptr;
    }
    static ZocoPin* OutputPin(const r700ZocoModul& block, const r700AusVar* value)
    {
        for (const FPinData& data : block.GetFopDatas())
            if (data.m_AusVar == value)
                return data.m_Pin;
        return nullptr;
    }
    size_t Wires() { return Placed<d2aWirePolylineL>().size(); }
    // A wire: a click on one pin starts it, a click on the other ends it.
    bool Wire(const wxPoint2DDouble& from, const wxPoint2DDouble& to)
    {
        const size_t before = Wires();
        m_drive.MoveTo(from.m_x - 300, from.m_y - 300);
        if (!m_drive.ClickAt(from.m_x, from.m_y))
            return false;
        m_drive.MoveTo((from.m_x + to.m_x) / 2, (from.m_y + to.m_y) / 2);
        if (!m_drive.ClickAt(to.m_x, to.m_y))
            return false;
        ProgramDriver::Until([&] { return Wires() > before; }, 1000);
        return Wires() == before + 1;
    }
    // Zoomed in twice; the area then in sight.
    wxRect2DDouble ZoomedIn()
    {
        m_drive.ClickTool(CmdMenu_ZoomIn2CondSelected().GetId());
        m_drive.ClickTool(CmdMenu_ZoomIn2CondSelected().GetId());
        return VisibleArea();
    }
    // The area of the drawing in sight.
    wxRect2DDouble VisibleArea()
    {
        const d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
        return wxRect2DDouble(drawer->GetVisibleMinX(), drawer->GetVisibleMinY(),
                              drawer->GetVisibleMaxX() - drawer->GetVisibleMinX(),
                              drawer->GetVisibleMaxY() - drawer->GetVisibleMinY());
    }
    // The text tool taken from the tool bar and a click at a point of the
    // drawing, where a new text begins; false when the point is not in
    // sight.
    bool TextToolClickAt(double x, double y)
    {
        m_drive.ClickTool(CmdMenu_PushTool_DrawText().GetId());
        m_drive.AwaitClickOfItsOwn();
        return m_drive.ClickAt(x, y);
    }
    // Input 1, a comparison block and output 1 in a row across the middle
    // of the view, wired by mouse from the input to value A and from the
    // block's first output to the output.
    struct WiredRow {
        r700FunkVergleich* block = nullptr;
        r700ZocoEingang* input = nullptr;
        r700ZocoAusgang* output = nullptr;
    };
    bool PlaceWiredRow(const wxRect2DDouble& view, WiredRow& row)
    {
        const double y = view.m_y + view.m_height / 2;
        row.block = Place<r700FunkVergleich>("Vergleichsfunktion", view.m_x + view.m_width / 2, y);
        row.input = Place<r700ZocoEingang>("Eingang", view.m_x + view.m_width / 6, y);
        row.output = Place<r700ZocoAusgang>("Ausgang", view.m_x + view.m_width * 5 / 6, y);
        if (!row.block || !row.input || !row.output)
            return false;
        r700FunkVergleich& block = *row.block;
        return Wire(At(*row.input, PinOf(*row.input)), At(block, InputPin(block, block.GetWertA()))) &&
               Wire(At(block, OutputPin(block, block.GetAV(0))),
                    At(*row.output, PinOf(*row.output, OutputPinIn)));
    }
    // A new project from the tool bar, its drawing shown: with an RGL700,
    // or with the device of the new-project dialog's type.
    bool NewProject(int devType = 1)
    {
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<ZoNewDocumentDialog>(
            answers, [devType](ZoNewDocumentDialog& dialog) { dialog.SetSelDevType(devType); }, wxID_OK);
        m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), CmdMenu_FileNew().GetId());
        return ProgramDriver::Until([&] {
            Regler* device = m_drive.Frame().GetActiveRegler();
            return device && m_drive.Part() && m_drive.Part()->GetDrawing() == device->GetDrawing() &&
                   m_drive.Part()->GetDisplayWindow()->IsShownOnScreen();
        });
    }
    // The tab of one of the project's pages ("Hydraulik", "Programmierung")
    // clicked; true once the page's drawing is the one worked in.
    bool ShowProjectPage(const wxString& label, const d2aDrawing* drawing)
    {
        auto* projects = dynamic_cast<AuiNotebookRegelungen*>(m_drive.Frame().GetNotebookRegelungen());
        const int shown = projects ? projects->GetSelection() : -1;
        ZoDocumentViews* pages = shown >= 0 ? projects->GetDocumentViews(size_t(shown)) : nullptr;
        if (!pages || !m_drive.ClickTab(*pages, label))
            return false;
        return ProgramDriver::Until(
            [&] { return m_drive.Part() && m_drive.Part()->GetDrawing() == drawing; });
    }
    // The middle of the drawing's visible area.
    wxPoint2DDouble Middle()
    {
        d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
        return {(drawer->GetVisibleMinX() + drawer->GetVisibleMaxX()) / 2,
                (drawer->GetVisibleMinY() + drawer->GetVisibleMaxY()) / 2};
    }
    // A menu command of the main window, as its menu item sends it.
    void Menu(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(&m_drive.Frame());
        m_drive.Frame().GetEventHandler()->ProcessEvent(event);
    }

    // The row of that id chosen with the keyboard: F10 opens the menu bar,
    // the arrows go to the menu and down its rows to the row, Return
    // chooses it. False when the arrows never reached the row.
    bool ChooseByKeys(size_t menu, int id) { return ChooseByKeys(m_drive.Frame(), menu, id); }
    // The same in the menu bar of another window, an editor say.
    bool ChooseByKeys(const wxFrame& window, size_t menu, int id)
    {
        MenuHighlightSeen seen;
        m_drive.Key(WXK_F10);
        ProgramDriver::Settle(10);
        for (size_t i = 0; i < menu; ++i) {
            m_drive.Key(WXK_RIGHT);
            ProgramDriver::Settle(5);
        }
        const int rows = int(window.GetMenuBar()->GetMenu(menu)->GetMenuItemCount());
        for (int i = 0; i < 2 * rows && seen.Id() != id; ++i) {
            m_drive.Key(WXK_DOWN);
            ProgramDriver::Until([&] { return seen.Id() != wxID_NONE; }, 300);
            ProgramDriver::Settle(3);
        }
        const bool reached = seen.Id() == id;
        m_drive.Key(reached ? WXK_RETURN : WXK_ESCAPE);
        if (!reached)
            m_drive.Key(WXK_ESCAPE);
        ProgramDriver::Settle(10);
        return reached;
    }

    // A new symbol named name in a new library of the user's, opened in the
    // symbol editor from the library panel of the project's Hydraulik page:
    // work runs in the editor once it shows, then its "Speichern und
    // Beenden" ends it. The library, or null when the editor did not come.
    LibraryFilePtr InNewSymbol(const wxString& library, const wxString& name,
                               const std::function<void(ZoDrawingEditorModal&)>& work)
    {
        if (!ShowProjectPage("Hydraulik", ZoGetOutsideWorldDrawing(ZoDocument::GetCurrent())))
            return nullptr;
        BibliothekenPanel* panel = BibliothekenPanel::Get();
        const LibraryFilePtr file =
            panel && panel->GetUserLibDir() ? panel->NewLibrary(panel->GetUserLibDir(), library) : nullptr;
        if (!file || !m_drive.ClickTreeItem(file->GetName()))
            return nullptr;
        bool done = false;
        const auto inEditor = [&] {
            auto* editor = dynamic_cast<ZoDrawingEditorModal*>(wxWindow::FindWindowById(ZoSymbolEditorId));
            EXPECT_TRUE(editor && editor->IsModal()) << "no symbol editor";
            if (!editor || !ProgramDriver::Until([&] {
                    return editor->IsShownOnScreen() &&
                           m_drive.Part() == editor->GetCanvas()->GetDrawingPart();
                }))
                return;
            ProgramDriver::Settle(20);
            work(*editor);
            done = true;
            m_drive.ClickTool(*editor, ID_EDITOR_STORE_EXIT);
        };
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<wxTextEntryDialog>(
            answers, [&name](wxTextEntryDialog& prompt) { prompt.SetValue(name); }, wxID_OK);
        answers.Then([&](wxDialog*) {
            wxTheApp->CallAfter(inEditor);
            return int(wxID_NONE);
        });
        m_drive.ClickTool(panel->GetToolBar(), ID_BIB_NEW_ELEMENT);
        ProgramDriver::Until([&] { return answers.Remaining() == 0 && done; }, 60000);
        ProgramDriver::Settle(20);
        return done ? file : nullptr;
    }

    static std::vector<wxWindow*> DescendantsOf(wxWindow* window)
    {
        std::vector<wxWindow*> found;
        for (wxWindow* child : window->GetChildren()) {
            found.push_back(child);
            for (wxWindow* below : DescendantsOf(child))
                found.push_back(below);
        }
        return found;
    }
    // The pointer from where it is to the screen point by small steps, as
    // a hand moves it: every window on the way sees it pass.
    void Glide(const wxPoint& to, int steps = 30)
    {
        const wxPoint from = wxGetMousePosition();
        for (int i = 1; i <= steps; ++i) {
            m_drive.Simulator().MouseMove(from + (to - from) * i / steps);
            ProgramDriver::Settle(1);
        }
        ProgramDriver::Settle();
    }
    // The tab of the second project dragged to the right edge of the
    // projects' notebook: both projects show side by side.
    bool ProjectsSideBySide()
    {
        auto* projects = dynamic_cast<AuiNotebookRegelungen*>(m_drive.Frame().GetNotebookRegelungen());
        if (!projects || projects->GetPageCount() != 2)
            return false;
        for (wxWindow* child : projects->GetChildren())
            if (auto* tabs = dynamic_cast<wxAuiTabCtrl*>(child); tabs && tabs->GetPageCount() == 2) {
                const wxRect tab = tabs->GetPage(1).rect;
                m_drive.MoveToScreen(tabs->ClientToScreen(tab.GetPosition() + tab.GetSize() / 2));
                m_drive.AwaitClickOfItsOwn();
                m_drive.Simulator().MouseDown();
                ProgramDriver::Settle();
                const wxRect area = projects->GetScreenRect();
                Glide(wxPoint(area.GetRight() - 20, area.y + area.height / 2));
                m_drive.Simulator().MouseUp();
                ProgramDriver::Settle(50);
                break;
            }
        return ProjectPages().size() == 2;
    }
    // The project pages of the notebook that show.
    std::vector<ZoDocumentViews*> ProjectPages()
    {
        std::vector<ZoDocumentViews*> shown;
        for (wxWindow* window : DescendantsOf(&m_drive.Frame()))
            if (auto* pages = dynamic_cast<ZoDocumentViews*>(window); pages && pages->IsShownOnScreen())
                shown.push_back(pages);
        return shown;
    }

    // Closed with the menu, its changes not saved, so that the next test
    // starts without it. Closed means its tab has gone: while the close
    // runs no controller is active, also when another project stays open.
    void CloseProjectUnsaved()
    {
        wxAuiNotebook* tabs = m_drive.Frame().GetNotebookRegelungen();
        const size_t open = tabs ? tabs->GetPageCount() : 0;
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_NO);
        Menu(CmdMenu_FileClose().GetId());
        EXPECT_TRUE(ProgramDriver::Until([&] {
            return tabs ? tabs->GetPageCount() < open || open == 0 : Controller() == nullptr;
        })) << "the project stayed open";
        ProgramDriver::Settle(2);
    }
    // What a journey leaves open is closed unsaved after it, so that every
    // journey starts from the program without projects, whichever journeys
    // its shard ran before it (some count the tabs they open).
    void CloseLeftProjects()
    {
        wxAuiNotebook* tabs = m_drive.Frame().GetNotebookRegelungen();
        if (!tabs || tabs->GetPageCount() == 0)
            return;
        pelkotest::ModalAnswers answers;
        for (size_t i = 0; i < tabs->GetPageCount(); ++i)
            answers.Then(wxID_NO);
        Menu(CmdMenu_FileCloseAll().GetId());
        ProgramDriver::Until([&] { return tabs->GetPageCount() == 0; }, 5000);
        ProgramDriver::Settle(2);
    }

    // The test named run again as a program of its own whose settings
    // choose English, with marker set in its environment so that it knows;
    // that run must pass.
    void RunAgainInEnglish(const char* test, const char* marker)
    {
        const std::string dir = m_dir.Path("english");
        const std::string settings = dir + "/XDG_CONFIG_HOME/Zorvant/Pelko2";
        ASSERT_TRUE(wxFileName::Mkdir(settings, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        std::ofstream(settings + "/Pelko2.ini") << "[Sprache]\nLang=en\n";
        const std::string log = dir + "/run.log";
        const pid_t child = ProgramDriver::StartSelf(test, marker, dir, log);
        ASSERT_GT(child, 0);
        int status = -1;
        const bool ended = ProgramDriver::AwaitEnd(child, status);
        EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the English run failed:\n"
                                                                            << pelkotest::TempDir::Read(log);
    }

    pelkotest::TempDir m_dir;
    ProgramDriver m_drive;
};

} // namespace programtest
