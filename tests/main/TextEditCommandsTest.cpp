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

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace
{

using pelkotest::UserKeys;
using programtest::ProgramDriver;

// How the user gives the command.
enum class EditGesture { MenuByKeys, ToolBar, Key };

int Copy()
{
    return wxID_COPY;
}
int Cut()
{
    return wxID_CUT;
}
int Paste()
{
    return wxID_PASTE;
}
int Undo()
{
    return wxID_UNDO;
}
int Redo()
{
    return wxID_REDO;
}
int Delete()
{
    return CmdMenu_Selected_Delete().GetId();
}
int SelectAll()
{
    return CmdMenu_Selected_SelectAll_NoUndo().GetId();
}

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
    // What another program has copied before the case.
    const char* offered = "XY";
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
    ASSERT_TRUE(UserKeys::Offer(UserKeys::Selection::Clipboard, wxString::FromUTF8(c.offered)));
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
    // Lines another program ended with CR LF arrive as the text's own line
    // ends, whichever way the paste is given.
    {"PasteLinesByMenu", EditGesture::MenuByKeys, Paste, 0, 0, false, "aX\nYd", 4, 4, "X\r\nY", true, true,
     "X\r\nY"},
    {"PasteLinesByToolBar", EditGesture::ToolBar, Paste, 0, 0, false, "aX\nYd", 4, 4, "X\r\nY", true, true,
     "X\r\nY"},
    {"PasteLinesByKey", EditGesture::Key, Paste, 'V', wxMOD_CONTROL, false, "aX\nYbcd", 4, 4, "X\r\nY", true,
     true, "X\r\nY"},
    {"DeleteByMenu", EditGesture::MenuByKeys, Delete, 0, 0, false, "ad", 1, 1, "XY", true, true},
    {"DeleteByKey", EditGesture::Key, Delete, WXK_DELETE, 0, false, "ad", 1, 1, "XY", true, true},
    {"SelectAllByMenu", EditGesture::MenuByKeys, SelectAll, 0, 0, false, "abcd", 0, 4, "XY", false, false},
    {"SelectAllByKey", EditGesture::Key, SelectAll, 'A', wxMOD_CONTROL, false, "abcd", 0, 4, "XY", false,
     false},
    // The last step was the d typed.
    {"UndoByMenu", EditGesture::MenuByKeys, Undo, 0, 0, false, "abc", -1, -1, "XY", true, false},
    {"UndoByToolBar", EditGesture::ToolBar, Undo, 0, 0, false, "abc", -1, -1, "XY", true, false},
    {"UndoByKey", EditGesture::Key, Undo, 'Z', wxMOD_CONTROL, false, "abc", -1, -1, "XY", true, false},
    {"RedoByMenu", EditGesture::MenuByKeys, Redo, 0, 0, true, "abcd", -1, -1, "XY", true, false},
    {"RedoByToolBar", EditGesture::ToolBar, Redo, 0, 0, true, "abcd", -1, -1, "XY", true, false},
    {"RedoByKey", EditGesture::Key, Redo, 'Y', wxMOD_CONTROL, true, "abcd", -1, -1, "XY", true, false},
};

INSTANTIATE_TEST_SUITE_P(Bearbeiten, TextEditCommands, ::testing::ValuesIn(editCommandCases),
                         [](const ::testing::TestParamInfo<EditCommandCase>& info) {
                             return info.param.name;
                         });

// How the user gives one command: through the menu, the tool bar or a key.
struct ClipGesture {
    EditGesture how;
    int (*id)();
    int key;
    int modifiers;
    const char* name;
};

const ClipGesture copyByMenu{EditGesture::MenuByKeys, Copy, 0, 0, "Bearbeiten > Kopieren"};
const ClipGesture copyByToolBar{EditGesture::ToolBar, Copy, 0, 0, "Kopieren of the tool bar"};
const ClipGesture copyByKey{EditGesture::Key, Copy, 'C', wxMOD_CONTROL, "Ctrl+C"};
const ClipGesture cutByMenu{EditGesture::MenuByKeys, Cut, 0, 0, "Bearbeiten > Ausschneiden"};
const ClipGesture pasteByMenu{EditGesture::MenuByKeys, Paste, 0, 0, "Bearbeiten > Einfügen"};
const ClipGesture pasteByToolBar{EditGesture::ToolBar, Paste, 0, 0, "Einfügen of the tool bar"};
const ClipGesture pasteByKey{EditGesture::Key, Paste, 'V', wxMOD_CONTROL, "Ctrl+V"};

// The user's text "abcd" with "cd" selected by Shift+Left twice is copied
// (or cut), the caret goes Home, and the copy is pasted there.
struct CopyPasteCase {
    friend void PrintTo(const CopyPasteCase& c, std::ostream* out) { *out << c.name; }

    const char* name;
    ClipGesture copy;
    ClipGesture paste;
    // What the text then shows.
    const char* shown;
};

const CopyPasteCase copyPasteCases[] = {
    {"CopyAndPasteByMenu", copyByMenu, pasteByMenu, "cdabcd"},
    {"CutAndPasteByMenu", cutByMenu, pasteByMenu, "cdab"},
    {"CopyAndPasteByToolBar", copyByToolBar, pasteByToolBar, "cdabcd"},
    {"CopyAndPasteByKeys", copyByKey, pasteByKey, "cdabcd"},
    {"CopyByKeyPasteByMenu", copyByKey, pasteByMenu, "cdabcd"},
    {"CutByMenuPasteByKey", cutByMenu, pasteByKey, "cdab"},
};

// Whether another program, asking the clipboard over its own connection to
// the display, is offered the characters copied and nothing else under
// every text target, and gets an answer for every other target. A picture
// goes only with a copy of objects, not with characters.
::testing::AssertionResult OthersGetExactly(const std::string& copied, bool withPicture = false)
{
    const std::vector<ProgramDriver::OutsideTarget> targets = ProgramDriver::ClipboardSeenOutside();
    if (targets.empty())
        return ::testing::AssertionFailure() << "the clipboard offers other programs nothing";
    static const std::set<std::string> texts = {"UTF8_STRING",   "STRING",     "TEXT",
                                                "COMPOUND_TEXT", "text/plain", "text/plain;charset=utf-8",
                                                "text/uri-list"};
    // The targets the toolkit's own copy of a text offers, each in UTF-8,
    // but STRING (Latin-1) and COMPOUND_TEXT (an encoding of its own).
    static const char* const offered[] = {"UTF8_STRING", "TEXT", "text/plain", "text/plain;charset=utf-8"};
    std::string wrong, seen;
    for (const char* name : offered)
        if (std::none_of(targets.begin(), targets.end(),
                         [name](const ProgramDriver::OutsideTarget& target) { return target.name == name; }))
            wrong += std::string("\n  ") + name + ": not offered";
    bool text = false;
    for (const ProgramDriver::OutsideTarget& target : targets) {
        seen += target.name + " ";
        if (!withPicture && target.name.rfind("image/", 0) == 0)
            wrong += "\n  " + target.name + ": a picture of no objects";
        if (!texts.count(target.name))
            continue;
        text = true;
        if (!target.answered || target.bytes != copied) {
            std::string shown;
            for (const unsigned char byte : target.bytes)
                shown += byte >= 0x20 && byte < 0x7f ? std::string(1, char(byte))
                                                     : "\\x" + std::to_string(int(byte));
            wrong += "\n  " + target.name + ": " + (target.answered ? "\"" + shown + "\"" : "no answer");
        }
    }
    if (!text)
        return ::testing::AssertionFailure() << "no text is offered among " << seen;
    if (!wrong.empty())
        return ::testing::AssertionFailure()
               << "other programs get other than \"" << copied << "\":" << wrong;
    return ::testing::AssertionSuccess();
}

class TextCopyPasteJourney : public TextEditJourney
{
protected:
    void Give(wxFrame& window, const ClipGesture& g)
    {
        switch (g.how) {
        case EditGesture::MenuByKeys: {
            const int edit = window.GetMenuBar()->FindMenu(wxString::FromUTF8("Bearbeiten"));
            ASSERT_NE(edit, wxNOT_FOUND);
            EXPECT_TRUE(ChooseByKeys(window, size_t(edit), g.id())) << g.name << " cannot be chosen";
            break;
        }
        case EditGesture::ToolBar:
            m_drive.ClickTool(window, g.id());
            break;
        case EditGesture::Key:
            m_drive.Key(g.key, g.modifiers);
            break;
        }
        ProgramDriver::Settle(20);
    }
    // "abcd" typed at x, y of the drawing worked in, "cd" selected.
    void TypeAndSelect(wxFrame& window, double x, double y)
    {
        m_drive.ClickTool(window, CmdMenu_PushTool_DrawText().GetId());
        m_drive.AwaitClickOfItsOwn();
        ASSERT_TRUE(m_drive.ClickAt(x, y));
        UserKeys::Type("abcd");
        m_drive.Key(WXK_LEFT, wxMOD_SHIFT);
        m_drive.Key(WXK_LEFT, wxMOD_SHIFT);
        ProgramDriver::Settle(20);
        ASSERT_TRUE(Typed()) << "no text is being typed";
        ASSERT_EQ(Typed()->GetSelectedText(), "cd");
    }
    // Copied, checked from outside, pasted at the start of the text.
    void CopyAndPaste(wxFrame& window, const CopyPasteCase& c)
    {
        Give(window, c.copy);
        EXPECT_TRUE(OthersGetExactly("cd")) << "after " << c.copy.name;
        m_drive.Key(WXK_HOME);
        Give(window, c.paste);
        ProgramDriver::Settle(20);
        ASSERT_TRUE(Typed()) << c.paste.name << " ended the typing";
        EXPECT_EQ(Typed()->GetText(), wxString::FromUTF8(c.shown)) << "the text after " << c.paste.name;
        ASSERT_TRUE(Original());
        EXPECT_EQ(Original()->GetText(), Typed()->GetText()) << "the drawing holds other text than is shown";
    }
    // The file holds the text as a value of its own.
    static ::testing::AssertionResult Holds(const std::string& path, const std::string& text)
    {
        const std::string saved = pelkotest::TempDir::Read(path);
        for (const char* quote : {"\"", ">"})
            if (saved.find(quote + text + (*quote == '>' ? "<" : "\"")) != std::string::npos)
                return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << path << " does not hold the text \"" << text << "\"";
    }
    // Each case of the table in turn in the text being typed, which holds
    // "abcd" with "cd" selected, taken back by Ctrl+Z before the next; the
    // last one's text, or null.
    const CopyPasteCase* EveryCase(wxFrame& window)
    {
        const CopyPasteCase* last = nullptr;
        for (const CopyPasteCase& c : copyPasteCases) {
            SCOPED_TRACE(c.name);
            if (last) {
                // The paste is one step, a cut another.
                m_drive.Key('Z', wxMOD_CONTROL);
                if (last->copy.id == Cut)
                    m_drive.Key('Z', wxMOD_CONTROL);
                ProgramDriver::Settle(20);
                if (!Typed() || Typed()->GetText() != "abcd") {
                    ADD_FAILURE() << "Ctrl+Z did not bring back abcd";
                    return nullptr;
                }
                SelectCd();
            }
            CopyAndPaste(window, c);
            last = &c;
        }
        return last;
    }
    void SelectCd()
    {
        m_drive.Key(WXK_END);
        m_drive.Key(WXK_LEFT, wxMOD_SHIFT);
        m_drive.Key(WXK_LEFT, wxMOD_SHIFT);
        ProgramDriver::Settle(20);
    }
};

class TextCopyPaste : public TextCopyPasteJourney, public ::testing::WithParamInterface<CopyPasteCase>
{
};

// In the main window's drawing, ended by Escape and saved.
TEST_P(TextCopyPaste, ThePastedTextIsTheCopiedOne)
{
    const CopyPasteCase& c = GetParam();
    ASSERT_TRUE(NewProject());
    const wxRect2DDouble view = ZoomedIn();
    TypeAndSelect(m_drive.Frame(), view.m_x + view.m_width / 3, view.m_y + view.m_height / 2);
    CopyAndPaste(m_drive.Frame(), c);
    m_drive.Shot(std::string("text-copy-paste-") + c.name);
    m_drive.Key(WXK_ESCAPE);
    ProgramDriver::Settle(20);
    EXPECT_FALSE(EditTool()) << "Escape did not end the typing";
    const std::string path = m_dir.Path("texts.pdw");
    pelkotest::ModalAnswers answers;
    answers.Then(pelkotest::ChooseFile(path));
    Menu(CmdMenu_FileSaveAs().GetId());
    ASSERT_TRUE(ProgramDriver::Until([&] { return wxFileExists(path); }, 10000)) << "not saved";
    ProgramDriver::Settle(10);
    EXPECT_TRUE(Holds(path, c.shown));
    CloseProjectUnsaved();
}

INSTANTIATE_TEST_SUITE_P(Bearbeiten, TextCopyPaste, ::testing::ValuesIn(copyPasteCases),
                         [](const ::testing::TestParamInfo<CopyPasteCase>& info) { return info.param.name; });

class ChosenTextCopy : public TextCopyPasteJourney
{
};

// A text typed and ended by Escape, then chosen with Alles markieren and
// copied by Ctrl+C: other programs get its characters under every text
// target, and its picture.
TEST_F(ChosenTextCopy, OtherProgramsGetTheTextUnderEveryTextTarget)
{
    ASSERT_TRUE(NewProject());
    const wxRect2DDouble view = ZoomedIn();
    TypeAndSelect(m_drive.Frame(), view.m_x + view.m_width / 3, view.m_y + view.m_height / 2);
    m_drive.Key(WXK_ESCAPE);
    ProgramDriver::Settle(20);
    ASSERT_FALSE(EditTool()) << "Escape did not end the typing";
    Menu(SelectAll());
    ProgramDriver::Settle(10);
    m_drive.Key('C', wxMOD_CONTROL);
    ProgramDriver::Settle(20);
    EXPECT_TRUE(OthersGetExactly("abcd", true));
    CloseProjectUnsaved();
}

// The symbol editor's Bearbeiten menu and tool bar while a text is typed in
// a new symbol of the library: then each case of the copy and paste table
// in turn, and the library keeps the last one's text.
class TextEditInSymbolEditor : public TextCopyPasteJourney
{
};

TEST_F(TextEditInSymbolEditor, CutCopyAndPasteActOnTheTextAsTyped)
{
    ASSERT_TRUE(NewProject());
    bool done = false;
    const CopyPasteCase* last = nullptr;
    const LibraryFilePtr file = InNewSymbol("Texte", "Schild", [&](ZoDrawingEditorModal& editor) {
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
        // Lines another program ended with CR LF come with the text's own
        // line ends, as Ctrl+V gives them.
        m_drive.Key('Z', wxMOD_CONTROL);
        ASSERT_TRUE(UserKeys::Offer(UserKeys::Selection::Clipboard, "X\r\nY"));
        ProgramDriver::Settle(20);
        m_drive.Key(WXK_END);
        EXPECT_TRUE(ChooseByKeys(editor, size_t(edit), wxID_PASTE)) << "Einfügen cannot be chosen";
        ProgramDriver::Settle(20);
        ASSERT_TRUE(Typed());
        EXPECT_EQ(Typed()->GetText(), "abcdX\nY") << "Einfügen of the menu";
        m_drive.Key('Z', wxMOD_CONTROL);
        ProgramDriver::Settle(20);
        ASSERT_TRUE(Typed() && Typed()->GetText() == "abcd") << "Ctrl+Z did not bring back abcd";
        SelectCd();
        last = EveryCase(editor);
        m_drive.Shot("symbol-editor-text-copy-paste", &editor);
        m_drive.Key(WXK_ESCAPE);
        done = true;
    });
    ASSERT_TRUE(done) << "the symbol editor did not come";
    ASSERT_TRUE(file && last);
    EXPECT_TRUE(Holds(std::string(file->GetFileName().GetFullPath().utf8_str()), last->shown));
    CloseProjectUnsaved();
}

} // namespace
