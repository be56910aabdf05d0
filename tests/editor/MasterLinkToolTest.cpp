// The editor's master tool: a double click on a link text in dialog mode
// follows the link, and its menu entry pushes it editing through dialogs.
#include "ModalDrive.h"
#include "StToolTestSupport.h"
#include "TempDir.h"

#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/editor/d2aCanvasDocumentReferenceAsText.h>
#include <derav2a/editor/d2aCanvasView.h>
#include <derav2a/editor/d2aCentralCanvasCommandProcessor.h>
#include <derav2a/editor/d2aEditorMenuIds.h>
#include <derav2a/editor/d2aLinkTools.h>
#include <derav2a/editor/d2aMasterTagGroups3Link.h>

#include <fstream>

namespace
{

// The master on a canvas, with a document manager that makes canvas
// documents and notes which tools the controller popped.
class MasterLink : public sttooltest::StToolFixture
{
protected:
    // The processor in use is fetched in the initialiser list, before the body installs another.
    // The master is set as top tool and also pushed, so it is the tool that gets the mouse events
    // of the tests.
    MasterLink()
        : m_saved(TheDocviewGlobal->GetDocviewCommandProcessor()), m_manager(new d2aDocumentCommandProcessor)
    {
        // Lets the manager make a d2aCanvasDocument for a .cvg file, which the double click on a
        // link relies on.
        m_manager->AddDocumentTemplate(new d2aDocumentTemplate("Canvas", "*.cvg", "", "cvg", "canvas",
                                                               wxCLASSINFO(d2aCanvasDocument), nullptr));
        TheDocviewGlobal->SetDocviewCommandProcessor(m_manager.Get());
        m_master = new d2aMasterTagGroups3Link(Contr());
        Contr()->SetTopTool(m_master.Get());
        Push(m_master.Get());
    }
    ~MasterLink() override
    {
        // The documents are closed while their manager is still the installed one; only then does
        // the former one come back.
        m_manager->CloseDocuments(true);
        TheDocviewGlobal->SetDocviewCommandProcessor(m_saved.Get());
    }
    // The bare pointer stays valid after the local smart pointer is gone, because the drawing
    // holds the link.
    d2aCanvasDocumentReferenceAsText* AddLink(const wxString& file)
    {
        d2aSmrtPtr<d2aCanvasDocumentReferenceAsText> link =
            new d2aCanvasDocumentReferenceAsText(wxFileName(file), 50, 50, d2aFont(), 0, true, 9);
        Drawing()->Append(link.Get());
        Kit().Idle();
        return link.Get();
    }
    d2aSmrtPtr<d2aDocumentCommandProcessor> m_saved;
    d2aSmrtPtr<d2aDocumentCommandProcessor> m_manager;
    d2aSmrtPtr<d2aMasterTagGroups3Link> m_master;
};

} // namespace

TEST_F(MasterLink, ItsNameTellsItsMode)
{
    EXPECT_EQ(m_master->GetToolName(), "Edit");
    m_master->SetDlgEdit(true);
    EXPECT_EQ(m_master->GetToolName(), "Edit Dlg");
    // Dialog mode is still on here, so wire mode has precedence in the name.
    m_master->SetWireEditMode(true);
    EXPECT_EQ(m_master->GetToolName(), "Edit Wires");
}

TEST_F(MasterLink, InDialogModeADoubleClickOnALinkFollowsIt)
{
    const pelkotest::TempDir dir;
    const wxString missing = dir.Path("plan.cvg");
    d2aCanvasDocumentReferenceAsText* link = AddLink(missing);
    // Goes to whole pixels and back, so that the move and the double click use a point the mouse
    // can really stand on.
    const wxPoint at = Kit().ToPixel(link->GetBbox().GetCentre().m_x, link->GetBbox().GetCentre().m_y);
    const wxPoint2DDouble world = Kit().ToWorld(at);
    m_master->SetDlgEdit(true);
    // The move lets the master find the object under the mouse; the check after it makes sure that
    // the double click will meet the link.
    Kit().Move(world.m_x, world.m_y);
    ASSERT_EQ(m_master->GetHitObject(), link);
    Kit().DoubleClick(world.m_x, world.m_y);
    // No file there: a new document of that name, and the follow tool
    // stays for the next link.
    ASSERT_EQ(m_manager->GetDocuments().size(), 1u);
    EXPECT_EQ(m_manager->GetDocuments().front()->GetTitle(), missing);
    EXPECT_TRUE(wxDynamicCast(Contr()->GetFirstTool(), d2aFollowLinkDocDrawCam));
    EXPECT_TRUE(link->GetSelected());
}

TEST_F(MasterLink, OutsideDialogModeOrOnOtherObjectsItEditsAsTheTagGroupTool)
{
    d2aCanvasDocumentReferenceAsText* link = AddLink("/nowhere/plan.cvg");
    d2aSmrtPtr<d2aRect> rect = new d2aRect(200, 50, 20, 20);
    Drawing()->Append(rect.Get());
    Kit().Idle();
    for (d2aCanvasObject* object :
         {static_cast<d2aCanvasObject*>(link), static_cast<d2aCanvasObject*>(rect.Get())}) {
        // Each object gets the mode in which it must not be followed: the link with dialog mode
        // off, the rectangle with dialog mode on.
        m_master->SetDlgEdit(object == rect.Get());
        m_master->EditStyleOrHandles(object, object == rect.Get(), false);
        auto* edit = wxDynamicCast(Contr()->GetFirstTool(), d2aObjectEditTool);
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->GetTargetObject(), object);
        // Ends the edit, so that the next round finds its own edit tool in front and not this one.
        edit->StopTool(true);
    }
    EXPECT_TRUE(m_manager->GetDocuments().empty());
}

TEST_F(MasterLink, TheMenuEntryPushesItEditingThroughModalDialogs)
{
    // Sets up what a running editor has, a central processor with a document, a current view on
    // the kit's canvas and an active drawing part, so that the menu command reaches this
    // controller.
    d2aSmrtPtr<d2aCentralCanvasCommandProcessor> central = new d2aCentralCanvasCommandProcessor;
    d2aSmrtPtr<d2aCanvasDocument> document = new d2aCanvasDocument;
    d2aSmrtPtr<d2aCanvasView> view = new d2aCanvasView;
    TheDocviewGlobal->SetDocviewCommandProcessor(central.Get());
    central->AddDocument(document.Get());
    view->SetDocument(document.Get());
    view->SetDisplayWindow(Kit().Canvas());
    central->SetCurrentView(view.Get());
    d2aCanvasGlobals->SetActiveDrawingPart(Kit().Part());
    wxCommandEvent menu(wxEVT_MENU, CmdMenu_PushTool_Master3Link().GetId());
    central->ProcessEvent(menu);
    auto* pushed = wxDynamicCast(Contr()->GetFirstTool(), d2aMasterTagGroups3Link);
    // Keeps the pushed tool alive through the clearing up, since it is examined only afterwards.
    d2aSmrtPtr<d2aMasterTagGroups3Link> keep(pushed);
    // All is taken down before the first ASSERT: a failing one leaves the test at once, and the
    // globals would go on pointing to objects of this test.
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    view->SetDisplayWindow(nullptr);
    view->Close(true);
    central->SetCurrentView(nullptr);
    central->RemoveDocument(document.Get());
    TheDocviewGlobal->SetDocviewCommandProcessor(m_manager.Get());
    ASSERT_TRUE(pushed);
    EXPECT_NE(pushed, m_master.Get());
    EXPECT_TRUE(pushed->GetDlgEdit());
    EXPECT_TRUE(pushed->GetDlgModal());
    EXPECT_FALSE(pushed->GetWireEditMode());
}

// The link text takes the height of the spanned rectangle as its font size,
// unless the rectangle is too small to see; it stands at the rectangle's
// left edge and upper side.
TEST_F(MasterLink, TheLinkToolSizesItsTextByTheSpannedRectangle)
{
    const pelkotest::TempDir dir;
    std::ofstream(dir.Path("plan.cvg")) << "<cvg/>";
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        double size;
    };
    // Size of a default font, expected where the two corners coincide and there is no height to
    // take.
    const double unchanged = d2aFont().GetSize();
    // Spanned case: the height 70 - 30 gives font size 40, the left edge is min(20, 80) = 20, and
    // the upper side is max(30, 70) = 70, as y grows upwards.
    for (const Case& c :
         {Case{"spanned", 20, 30, 80, 70, 40}, Case{"one point", 50, 50, 50, 50, unchanged}}) {
        d2aLinkTool* tool = Push(new d2aLinkTool(Contr()));
        tool->SetLinkFont(d2aFont());
        // The first click fixes one corner, the move spans the rectangle, and the second click
        // further down ends it.
        Kit().Click(c.x1, c.y1);
        Kit().Move(c.x2, c.y2);
        Kit().Idle();
        // The size of the rectangle is shown beside the mouse while it is
        // spanned.
        EXPECT_TRUE(tool->GetAnnotation());
        // The width is 80 - 20 = 60, the height 70 - 30 = 40. For the single point only the
        // presence of the annotation is checked.
        if (c.x1 != c.x2) {
            EXPECT_EQ(tool->GetAnnotationText(), "w 60.000 h 40.000");
        }
        // The answer has to be ready before the second click, which brings up the file dialog.
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(dir.Path("plan.cvg")));
        Kit().Click(c.x2, c.y2);
        Kit().Idle();
        d2aCanvasDocumentReferenceAsText* link = nullptr;
        for (d2aCanvasObject* shape : Shapes())
            if (auto* text = wxDynamicCast(shape, d2aCanvasDocumentReferenceAsText))
                link = text;
        ASSERT_TRUE(link) << c.name;
        EXPECT_EQ(link->GetFileName().GetFullPath(), dir.Path("plan.cvg")) << c.name;
        EXPECT_NEAR(link->GetFont().GetSize(), c.size, 1e-9) << c.name;
        EXPECT_NEAR(link->GetPosition().m_x, std::min(c.x1, c.x2), 1e-9) << c.name;
        EXPECT_NEAR(link->GetPosition().m_y, std::max(c.y1, c.y2), 1e-9) << c.name;
        // Gives up this round's link, so that the search in the next round is meant to meet only
        // the new one.
        link->SetRelease(true);
        // Stops the master along with the link tool, so it is set and pushed again as the
        // constructor did, and the next case starts from the same state.
        Contr()->StopAllTools(true);
        Contr()->SetTopTool(m_master.Get());
        Push(m_master.Get());
    }
}
