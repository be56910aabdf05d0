/*
 * Loads short XRC texts through the handlers for d2a menu bars, menus and tool bars and checks the
 * wxWidgets objects that result. Each test builds an XrcScene, which registers the handlers,
 * parses the text and makes a frame, and then calls LoadObject with that frame as parent. The
 * handlers take label, help and id from the registered command of the same name unless the XML
 * gives its own text. They also attach what they build to the frame, so the tests look at the
 * frame as well as at the returned object.
 */
#include "TestSupport.h"

#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/xh_d2amenu/d2aMenuXmlHandlers.h>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sstream.h>
#include <wx/toolbar.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

namespace
{

// A resource system of its own with the three handlers and the library's
// control handlers, loaded from the text.
struct XrcScene {
    // Takes only the inner objects; the resource element around them is added here. The checks are
    // EXPECTs because GoogleTest's ASSERT macros return from the function and can't be used in a
    // constructor.
    explicit XrcScene(const wxString& body)
    {
        // Called for their effect, not their result: the commands named in the texts have to be
        // registered before the XML is loaded.
        CmdMenu_Drawing_FileOpen();
        CmdMenu_ZoomOut();
        // The resource object owns its handlers and deletes them, so each scene needs new ones.
        resources.AddHandler(new d2aMenuBarXmlHandler);
        resources.AddHandler(new d2aMenuXmlHandler);
        resources.AddHandler(new d2aToolBarXmlHandler);
        resources.InitAllHandlers();
        const wxString text = "<?xml version=\"1.0\"?><resource xmlns=\"http://www.wxwidgets.org/wxxrc\" "
                              "version=\"2.5.3.0\">" +
                              body + "</resource>";
        wxStringInputStream stream(text);
        auto* document = new wxXmlDocument(stream);
        EXPECT_TRUE(document->IsOk());
        EXPECT_TRUE(resources.LoadDocument(document, "test.xrc"));
        frame = new wxFrame(nullptr, wxID_ANY, "xrc");
    }
    // A frame is closed down with Destroy rather than delete, so that events still pending for it
    // do no harm. The bars attached to it go with it.
    ~XrcScene() { frame->Destroy(); }

    // An object of its own instead of the global one, so the name "bar" can be used by two tests
    // without the documents meeting.
    wxXmlResource resources{wxXRC_NO_SUBCLASSING};
    wxFrame* frame;
};

} // namespace

TEST(MenuXmlHandlers, ItemsTakeTheRegisteredLabelHelpAndId)
{
    // The first item gives only its name and must get all texts from the command; the second
    // replaces label and help and adds a key.
    XrcScene scene("<object class=\"d2aMenuBar\" name=\"bar\"><object class=\"d2aMenu\"><label>Datei</label>"
                   "<object class=\"d2aMenuIdItem\" name=\"CmdMenu_Drawing_FileOpen\"/>"
                   "<object class=\"d2aMenuIdItem\" name=\"CmdMenu_ZoomOut\"><label>Alles</label>"
                   "<accel>Ctrl+K</accel><help>zeigt alles</help></object>"
                   "<object class=\"separator\"/></object></object>");
    // A frame that has a menu bar gets the menus added to it.
    auto* existing = new wxMenuBar;
    existing->Append(new wxMenu, "Erst");
    scene.frame->SetMenuBar(existing);
    wxObject* made = scene.resources.LoadObject(scene.frame, "bar", "d2aMenuBar");
    // The loader hands back the frame's own bar, not a new one. Its count goes from 1 to 2, and
    // the loaded menu sits at index 1 behind "Erst".
    EXPECT_EQ(made, existing);
    ASSERT_EQ(existing->GetMenuCount(), 2u);
    wxMenu* menu = existing->GetMenu(1);
    EXPECT_EQ(existing->GetMenuLabelText(1), "Datei");
    ASSERT_EQ(menu->GetMenuItemCount(), 3u);
    const wxMenuItem* open = menu->FindItemByPosition(0);
    EXPECT_EQ(open->GetId(), CmdMenu_Drawing_FileOpen().GetId());
    EXPECT_EQ(open->GetItemLabel(), "Open");
    EXPECT_EQ(open->GetHelp(), CmdMenu_Drawing_FileOpen().GetHelp());
    const wxMenuItem* zoom = menu->FindItemByPosition(1);
    // Label and key are joined by a tab, the form in which wxWidgets expects an accelerator in an
    // item's text.
    EXPECT_EQ(zoom->GetItemLabel(), "Alles\tCtrl+K");
    EXPECT_EQ(zoom->GetHelp(), "zeigt alles");
    EXPECT_TRUE(menu->FindItemByPosition(2)->IsSeparator());
}

TEST(MenuXmlHandlers, UnknownNamesAreReportedAndSkipped)
{
    XrcScene scene("<object class=\"d2aMenuBar\" name=\"bar\"><object class=\"d2aMenu\"><label>M</label>"
                   "<object class=\"d2aMenuIdItem\" name=\"CmdMenu_NoSuchThing\"/>"
                   "<object class=\"d2aMenuIdItem\" name=\"CmdMenu_ZoomOut\"/></object></object>");
    // Must exist before LoadObject, because the unknown name is reported in a modal dialog that
    // would otherwise wait for a user.
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_OK);
    auto* bar = wxDynamicCast(scene.resources.LoadObject(scene.frame, "bar", "d2aMenuBar"), wxMenuBar);
    ASSERT_TRUE(bar);
    EXPECT_EQ(answers.Shown(), 1u);
    ASSERT_EQ(answers.Titles().size(), 1u);
    EXPECT_EQ(answers.Titles()[0], "XRC problem");
    // Of the two items named in the XML only CmdMenu_ZoomOut is left: the unknown one leaves no
    // empty entry behind.
    EXPECT_EQ(bar->GetMenu(0)->GetMenuItemCount(), 1u);
    // This frame had no menu bar, so the loaded one becomes its bar.
    EXPECT_EQ(scene.frame->GetMenuBar(), bar);
}

TEST(MenuXmlHandlers, ToolBarsOfCommands)
{
    XrcScene scene("<object class=\"d2aToolBar\" name=\"tools\">"
                   "<object class=\"d2aToolCmd\" name=\"CmdMenu_ZoomOut\"><bitmap stock_id=\"wxART_NEW\"/>"
                   "<toggle>1</toggle><radio>1</radio></object>"
                   "<object class=\"separator\"/>"
                   "<object class=\"d2aToolCmd\" name=\"CmdMenu_Drawing_FileOpen\"><bitmap "
                   "stock_id=\"wxART_FILE_OPEN\"/>"
                   "<tooltip>oeffnen</tooltip><disabled>1</disabled></object></object>"
                   "<object class=\"d2aToolBar\" name=\"empty\"/>");
    // Set up before loading, since the first tool asks for toggle and radio together and the
    // handler answers that with an assertion.
    pelkotest::ExpectAsserts asserts;
    auto* toolbar = wxDynamicCast(scene.resources.LoadObject(scene.frame, "tools", "d2aToolBar"), wxToolBar);
    ASSERT_TRUE(toolbar);
    EXPECT_TRUE(asserts.Saw("can't have both toggleable and radion button at once"));
    EXPECT_EQ(scene.frame->GetToolBar(), toolbar);
    // The separator counts as a tool: two commands and one separator make 3.
    ASSERT_EQ(toolbar->GetToolsCount(), 3u);
    const wxToolBarToolBase* zoom = toolbar->FindById(CmdMenu_ZoomOut().GetId());
    ASSERT_TRUE(zoom);
    // With both flags given, toggle wins over radio.
    EXPECT_EQ(zoom->GetKind(), wxITEM_CHECK);
    // Without a tooltip in the XML the command's help is shown; the next check has a tooltip,
    // which replaces it.
    EXPECT_EQ(zoom->GetShortHelp(), CmdMenu_ZoomOut().GetHelp());
    EXPECT_EQ(toolbar->GetToolShortHelp(CmdMenu_Drawing_FileOpen().GetId()), "oeffnen");
    EXPECT_FALSE(toolbar->GetToolEnabled(CmdMenu_Drawing_FileOpen().GetId()));

    // Without children: neither realised into the frame nor attached.
    scene.frame->SetToolBar(nullptr);
    auto* empty = wxDynamicCast(scene.resources.LoadObject(scene.frame, "empty", "d2aToolBar"), wxToolBar);
    ASSERT_TRUE(empty);
    EXPECT_EQ(scene.frame->GetToolBar(), nullptr);
}
