// The edit commands of the Bearbeiten menu and of the tool bar while a text
// is being typed: they act on the text as the user sees it, with its caret
// and its selection, each change one step of the history, as the keys do.
// The user types "abcd" with the text tool and selects "bc" with Shift and
// the arrow keys.
#include "ProgramDriver.h"
#include "ProgramJourney.h"

#include "UserKeys.h"

#include "editing/ZoSymbolEdit/ZoDrawingEditorModal.h"
#include "model/ZoDocument.h"
#include "shell/FrameApp.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/docview/d2aDocument.h>

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/menu.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace
{

using programtest::ProgramDriver;
using pelkotest::UserKeys;

// How the user gives the command.
enum class EditGesture { MenuByKeys, ToolBar, Key };

int Copy() { return wxID_COPY; }
int Cut() { return wxID_CUT; }
int Paste() { return wxID_PASTE; }
int Undo() { return wxID_UNDO; }
int Redo() { return wxID_REDO; }
int Delete() { return CmdMenu_Selected_Delete().GetId(); }
int SelectAll() { return CmdMenu_Selected_SelectAll_NoUndo().GetId(); }

struct EditCommandCase {
    friend void PrintTo(const EditCommandCase& c, std::ostream* out) { *out << c.name; }

    const char* name;
    EditGesture gesture;
    // The menu row or tool, or the key with its modifiers.
    int (*id)();
    int key;
    int modifiers;
    // Ctrl+Z pressed before the command.
    bool undoFirst;
    // What the text being typed then shows, and where its selection lies
    // (-1: not looked at).
    const char* shown;
    int selectionStart;
    int selectionEnd;
    // What the clipboard then holds ("XY" is offered before each case).
    const char* clipboard;
    // Whether the document counts a change, and whether the command is one
    // step that Ctrl+Z takes back.
    bool changes;
    bool oneStep;
};

class TextEditJourney : public programtest::ProgramJourney
{
protected:
    d2aObjectEditTool* EditTool()
    {
        d2aDrawingPart* part = m_drive.Part();
        auto* tools = part ? wxDynamicCast(part->GetCanvasToolContr(), d2aStToolContr) : nullptr;
        return tools ? wxDynamicCast(tools->GetFirstTool(), d2aObjectEditTool) : nullptr;
    }
    // The text being typed, as shown: the edit copy of the edit tool.
    d2aText* Typed()
    {
        d2aObjectEditTool* edit = EditTool();
        return edit ? wxDynamicCast(edit->GetEditCopy(), d2aText) : nullptr;
    }
    // The text in the drawing.
    d2aText* Original()
    {
        d2aObjectEditTool* edit = EditTool();
        return edit ? wxDynamicCast(edit->GetTargetObject(), d2aText) : nullptr;
    }
    static wxString ClipboardText()
    {
        wxTextDataObject data;
        if (!wxTheClipboard->Open())
            return "<not open>";
        const bool read = wxTheClipboard->GetData(data);
        wxTheClipboard->Close();
        return read ? data.GetText() : wxString("<none>");
    }
};

class TextEditCommands : public TextEditJourney, public ::testing::WithParamInterface<EditCommandCase>
{
protected:
    void Give(const EditCommandCase& c)
    {
        switch (c.gesture) {
        case EditGesture::MenuByKeys: {
            const wxMenuBar* bar = m_drive.Frame().GetMenuBar();
            const int edit = bar->FindMenu(wxString::FromUTF8("Bearbeiten"));
            ASSERT_NE(edit, wxNOT_FOUND);
            EXPECT_TRUE(ChooseByKeys(size_t(edit), c.id())) << "the menu row cannot be chosen";
            break;
        }
        case EditGesture::ToolBar:
            m_drive.ClickTool(c.id());
            break;
        case EditGesture::Key:
            m_drive.Key(c.key, c.modifiers);
            break;
        }
        ProgramDriver::Settle(20);
    }
};

TEST_P(TextEditCommands, ActOnTheTextAsTyped)
{
    const EditCommandCase& c = GetParam();
    ASSERT_TRUE(NewProject());
    const wxRect2DDouble view = ZoomedIn();
    m_drive.ClickTool(CmdMenu_PushTool_DrawText().GetId());
    m_drive.AwaitClickOfItsOwn();
    ASSERT_TRUE(m_drive.ClickAt(view.m_x + view.m_width / 3, view.m_y + view.m_height / 2));
    UserKeys::Type("abcd");
    m_drive.Key(WXK_LEFT);
    m_drive.Key(WXK_LEFT, wxMOD_SHIFT);
    m_drive.Key(WXK_LEFT, wxMOD_SHIFT);
    if (c.undoFirst)
        m_drive.Key('Z', wxMOD_CONTROL);
    ASSERT_TRUE(UserKeys::Offer(UserKeys::Selection::Clipboard, "XY"));
    ProgramDriver::Settle(20);
    ASSERT_TRUE(Typed()) << "no text is being typed";
    if (!c.undoFirst) {
        ASSERT_EQ(Typed()->GetText(), "abcd");
        ASSERT_EQ(Typed()->GetSelectedText(), "bc");
    }
    ZoDocument* document = ZoDocument::GetCurrent();
    ASSERT_TRUE(document);
    const std::int32_t changes = document->GetModificationCount();

    Give(c);
    m_drive.Shot(std::string("text-edit-command-") + c.name);
    d2aText* typed = Typed();
    ASSERT_TRUE(typed) << "the text is no longer being typed";
    EXPECT_EQ(typed->GetText(), wxString::FromUTF8(c.shown)) << "the text as shown";
    if (c.selectionStart >= 0) {
        EXPECT_EQ(typed->GetSelectionStart(), c.selectionStart) << "the selection";
        EXPECT_EQ(typed->GetSelectionEnd(), c.selectionEnd) << "the selection";
    }
    ASSERT_TRUE(Original());
    EXPECT_EQ(Original()->GetText(), typed->GetText()) << "the drawing holds other text than is shown";
    EXPECT_EQ(ClipboardText(), wxString::FromUTF8(c.clipboard)) << "the clipboard";
    EXPECT_EQ(document->GetModificationCount() != changes, c.changes) << "the document's changes";

    if (c.oneStep) {
        m_drive.Key('Z', wxMOD_CONTROL);
        ProgramDriver::Settle(20);
        ASSERT_TRUE(Typed());
        EXPECT_EQ(Typed()->GetText(), "abcd") << "the command is not one step of the history";
        m_drive.Key('Y', wxMOD_CONTROL);
        ProgramDriver::Settle(20);
    }
    // Ended with Escape, the drawing keeps what was shown.
    const wxString shown = Typed() ? Typed()->GetText() : wxString();
    d2aSmrtPtr<d2aText> original = Original();
    m_drive.Key(WXK_ESCAPE);
    ProgramDriver::Settle(20);
    EXPECT_FALSE(EditTool()) << "Escape did not end the typing";
    ASSERT_TRUE(original);
    EXPECT_EQ(original->GetText(), shown) << "the drawing lost what was shown";
    EXPECT_EQ(shown, wxString::FromUTF8(c.shown));
    CloseProjectUnsaved();
}

// Kopieren, Ausschneiden and Einfügen, Löschen and Alles markieren,
// Rückgängig and Wiederherstellen from the menu and from the tool bar where
// it has them, beside the keys that do the same.
const EditCommandCase editCommandCases[] = {
    {"CopyByMenu", EditGesture::MenuByKeys, Copy, 0, 0, false, "abcd", 1, 3, "bc", false, false},
    {"CopyByToolBar", EditGesture::ToolBar, Copy, 0, 0, false, "abcd", 1, 3, "bc", false, false},
    {"CopyByKey", EditGesture::Key, Copy, 'C', wxMOD_CONTROL, false, "abcd", 1, 3, "bc", false, false},
    {"CutByMenu", EditGesture::MenuByKeys, Cut, 0, 0, false, "ad", 1, 1, "bc", true, true},
    {"CutByKey", EditGesture::Key, Cut, 'X', wxMOD_CONTROL, false, "ad", 1, 1, "bc", true, true},
    // The menu's paste replaces the selected characters, the key's keeps
    // them.
    {"PasteByMenu", EditGesture::MenuByKeys, Paste, 0, 0, false, "aXYd", 3, 3, "XY", true, true},
    {"PasteByToolBar", EditGesture::ToolBar, Paste, 0, 0, false, "aXYd", 3, 3, "XY", true, true},
    {"PasteByKey", EditGesture::Key, Paste, 'V', wxMOD_CONTROL, false, "aXYbcd", 3, 3, "XY", true, true},
    {"DeleteByMenu", EditGesture::MenuByKeys, Delete, 0, 0, false, "ad", 1, 1, "XY", true, true},
    {"DeleteByKey", EditGesture::Key, Delete, WXK_DELETE, 0, false, "ad", 1, 1, "XY", true, true},
    {"SelectAllByMenu", EditGesture::MenuByKeys, SelectAll, 0, 0, false, "abcd", 0, 4, "XY", false, false},
    {"SelectAllByKey", EditGesture::Key, SelectAll, 'A', wxMOD_CONTROL, false, "abcd", 0, 4, "XY", false, false},
    // The last step was the d typed.
    {"UndoByMenu", EditGesture::MenuByKeys, Undo, 0, 0, false, "abc", -1, -1, "XY", true, false},
    {"UndoByToolBar", EditGesture::ToolBar, Undo, 0, 0, false, "abc", -1, -1, "XY", true, false},
    {"UndoByKey", EditGesture::Key, Undo, 'Z', wxMOD_CONTROL, false, "abc", -1, -1, "XY", true, false},
    {"RedoByMenu", EditGesture::MenuByKeys, Redo, 0, 0, true, "abcd", -1, -1, "XY", true, false},
    {"RedoByToolBar", EditGesture::ToolBar, Redo, 0, 0, true, "abcd", -1, -1, "XY", true, false},
    {"RedoByKey", EditGesture::Key, Redo, 'Y', wxMOD_CONTROL, true, "abcd", -1, -1, "XY", true, false},
};

INSTANTIATE_TEST_SUITE_P(Bearbeiten, TextEditCommands, ::testing::ValuesIn(editCommandCases),
                         [](const ::testing::TestParamInfo<EditCommandCase>& info) { return info.param.name; });

// The symbol editor's Bearbeiten menu and tool bar while a text is typed in
// a new symbol of the library.
class TextEditInSymbolEditor : public TextEditJourney
{
};

TEST_F(TextEditInSymbolEditor, CutCopyAndPasteActOnTheTextAsTyped)
{
    ASSERT_TRUE(NewProject());
    bool done = false;
    EXPECT_TRUE(InNewSymbol("Texte", "Schild", [&](ZoDrawingEditorModal& editor) {
        const d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
        const double x = (drawer->GetVisibleMinX() * 2 + drawer->GetVisibleMaxX()) / 3;
        const double y = (drawer->GetVisibleMinY() + drawer->GetVisibleMaxY()) / 2;
        m_drive.ClickTool(editor, CmdMenu_PushTool_DrawText().GetId());
        m_drive.AwaitClickOfItsOwn();
        ASSERT_TRUE(m_drive.ClickAt(x, y));
        UserKeys::Type("abcd");
        m_drive.Key(WXK_LEFT);
        m_drive.Key(WXK_LEFT, wxMOD_SHIFT);
        m_drive.Key(WXK_LEFT, wxMOD_SHIFT);
        ASSERT_TRUE(Typed() && Typed()->GetSelectedText() == "bc") << "bc is not selected";
        const int edit = editor.GetMenuBar()->FindMenu(wxString::FromUTF8("Bearbeiten"));
        ASSERT_NE(edit, wxNOT_FOUND);
        m_drive.ClickTool(editor, wxID_COPY);
        EXPECT_EQ(ClipboardText(), "bc") << "Kopieren of the tool bar";
        EXPECT_TRUE(ChooseByKeys(editor, size_t(edit), wxID_CUT)) << "Ausschneiden cannot be chosen";
        ProgramDriver::Settle(20);
        ASSERT_TRUE(Typed()) << "the text is no longer being typed";
        EXPECT_EQ(Typed()->GetText(), "ad") << "Ausschneiden of the menu";
        EXPECT_EQ(ClipboardText(), "bc") << "Ausschneiden of the menu";
        m_drive.Key('Z', wxMOD_CONTROL);
        ProgramDriver::Settle(20);
        ASSERT_TRUE(Typed());
        EXPECT_EQ(Typed()->GetText(), "abcd") << "Ausschneiden is not one step of the history";
        ASSERT_TRUE(UserKeys::Offer(UserKeys::Selection::Clipboard, "XY"));
        ProgramDriver::Settle(20);
        m_drive.Key(WXK_END);
        m_drive.ClickTool(editor, wxID_PASTE);
        ProgramDriver::Settle(20);
        ASSERT_TRUE(Typed());
        EXPECT_EQ(Typed()->GetText(), "abcdXY") << "Einfügen of the tool bar";
        ASSERT_TRUE(Original());
        EXPECT_EQ(Original()->GetText(), Typed()->GetText()) << "the symbol holds other text than is shown";
        m_drive.Shot("symbol-editor-text-commands", &editor);
        m_drive.Key(WXK_ESCAPE);
        done = true;
    }));
    ASSERT_TRUE(done) << "the symbol editor did not come";
    CloseProjectUnsaved();
}

} // namespace
