// Editing a text on its edit copy: the keys with their commands on the
// original, the mouse caret, the handles of device fonts, the snap points,
// and the text style command for chosen texts.
#include "EditTestSupport.h"
#include "ShapeEditSupport.h"
#include "TestSupport.h"
#include "TextTestFont.h"
#include "UserKeys.h"

#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aShapeCommands.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/canvas/src/drawing/d2aTextCommands.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using canvastest::EditCopy;
using canvastest::FixedFont;

namespace
{

// Window-system fonts get the size and direction handles.
class DeviceFontData : public canvastest::FixedFontData
{
public:
    using FixedFontData::FixedFontData;
    int GetType() const override { return 1; }
    d2aFontRefData* Clone() const override { return new DeviceFontData(*this); }
};

d2aFont DeviceFont(double size)
{
    d2aFont font;
    font.SetData(new DeviceFontData(size, "Device", "Regular"));
    return font;
}

// Lines go towards -y, each 10 high with a spacing of 1; every character is
// 5 wide; the first line lies between y = -10 and 0.
d2aText* MakeEditText(const wxString& value, const d2aFont& font = FixedFont(),
                      int flags = d2aTEXTFLAG_MULTILINE)
{
    auto* text = new d2aText(value, 0, 0, font, 0, false, wxMINX | wxMAXY);
    text->SetLineSpacing(1);
    text->SetTextFlags(flags);
    return text;
}

struct Keys {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

// A character event as the window system sends it; true when the text took
// it (not skipped).
bool TextEditPress(d2aCanvasObject* copy, int code, Keys keys = {}, wxChar typed = WXK_NONE)
{
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = code;
    key.m_uniChar = typed;
    key.m_controlDown = keys.ctrl;
    key.m_shiftDown = keys.shift;
    key.m_altDown = keys.alt;
    copy->ProcessEvent(key);
    return !key.GetSkipped();
}

std::size_t Steps(EditCopy<d2aText>& edit)
{
    return edit.Processor().GetRootGroup()->GetCommands().size();
}

std::string Selection(const d2aText& text)
{
    return std::to_string(text.GetSelectionStart()) + ".." + std::to_string(text.GetSelectionEnd());
}

} // namespace

TEST(TextKeys, KeyTable)
{
    constexpr Keys none{}, ctrl{true}, alt{false, false, true};
    const struct Case {
        const char* name;
        const char* text;
        int firstEditable;
        int caret;
        int code;
        Keys keys;
        wxChar typed;
        const char* expected;
        int caretAfter;
        std::size_t steps;
    } cases[] = {
        {"ctrl backspace", "ab cd", 0, 5, WXK_BACK, ctrl, 0, "ab ", 3, 1},
        {"ctrl w", "ab cd", 0, 5, WXK_CONTROL_W, ctrl, 0, "ab ", 3, 1},
        {"ctrl delete", "ab cd", 0, 2, WXK_DELETE, ctrl, 0, "abcd", 2, 1},
        {"ctrl delete stops at a line feed", "ab  \ncd", 0, 0, WXK_DELETE, ctrl, 0, "\ncd", 0, 1},
        {"alt d takes the line feed", "ab \ncd", 0, 0, 'd', alt, 0, "cd", 0, 1},
        {"backspace", "abcd", 0, 2, WXK_BACK, none, 0, "acd", 1, 1},
        {"backspace at the first editable", "abcd", 2, 2, WXK_BACK, none, 0, "abcd", 2, 0},
        {"ctrl backspace stops at the first editable", "ab cd", 4, 5, WXK_BACK, ctrl, 0, "ab c", 4, 1},
        {"delete", "abcd", 0, 1, WXK_DELETE, none, 0, "acd", 1, 1},
        {"delete at the end", "abcd", 0, 4, WXK_DELETE, none, 0, "abcd", 4, 0},
        {"ctrl d", "abcd", 0, 0, WXK_CONTROL_D, ctrl, 0, "bcd", 0, 1},
        {"ctrl k", "ab\ncd", 0, 1, WXK_CONTROL_K, ctrl, 0, "a\ncd", 1, 1},
        {"clear keeps protected characters", "abcd\nef", 2, 3, WXK_CLEAR, none, 0, "abef", 2, 1},
        {"ctrl u keeps protected characters", "abcd\nef", 2, 3, WXK_CONTROL_U, ctrl, 0, "abef", 2, 1},
        {"ctrl u on the last line", "ab\ncd", 0, 4, WXK_CONTROL_U, ctrl, 0, "ab\n", 3, 1},
        {"return", "abcd", 0, 2, WXK_RETURN, none, 0, "ab\ncd", 3, 1},
        {"type", "abcd", 0, 4, 'x', none, 'x', "abcdx", 5, 1},
        {"left", "abcd", 0, 2, WXK_LEFT, none, 0, "abcd", 1, 0},
        {"left at the first editable", "abcd", 2, 2, WXK_LEFT, none, 0, "abcd", 2, 0},
        {"right at the end", "abcd", 0, 4, WXK_RIGHT, none, 0, "abcd", 4, 0},
        {"ctrl left", "ab cd", 0, 5, WXK_LEFT, ctrl, 0, "ab cd", 3, 0},
        {"ctrl left at the first editable", "ab cd", 4, 5, WXK_LEFT, ctrl, 0, "ab cd", 4, 0},
        {"alt b", "ab cd", 0, 3, 'B', alt, 0, "ab cd", 0, 0},
        {"ctrl right", "ab \ncd", 0, 0, WXK_RIGHT, ctrl, 0, "ab \ncd", 4, 0},
        {"alt f", "ab cd", 0, 0, 'f', alt, 0, "ab cd", 3, 0},
        {"home", "ab\ncd", 0, 5, WXK_HOME, none, 0, "ab\ncd", 3, 0},
        {"home at the first editable", "abcd", 2, 4, WXK_HOME, none, 0, "abcd", 2, 0},
        {"ctrl home", "ab\ncd", 1, 5, WXK_HOME, ctrl, 0, "ab\ncd", 1, 0},
        {"end", "ab\ncd", 0, 0, WXK_END, none, 0, "ab\ncd", 2, 0},
        {"ctrl end", "ab\ncd", 0, 0, WXK_END, ctrl, 0, "ab\ncd", 5, 0},
        {"ctrl e", "ab\ncd", 0, 3, WXK_CONTROL_E, ctrl, 0, "ab\ncd", 5, 0},
        {"ctrl b", "abcd", 0, 3, WXK_CONTROL_B, ctrl, 0, "abcd", 2, 0},
        {"ctrl f", "abcd", 0, 3, WXK_CONTROL_F, ctrl, 0, "abcd", 4, 0},
        {"ctrl n", "ab\ncd", 0, 1, WXK_CONTROL_N, ctrl, 0, "ab\ncd", 3, 0},
        {"ctrl p", "ab\ncd\nef", 0, 7, WXK_CONTROL_P, ctrl, 0, "ab\ncd\nef", 3, 0},
        {"ctrl p not before the first editable", "ab\ncd", 1, 4, WXK_CONTROL_P, ctrl, 0, "ab\ncd", 1, 0},
        {"escape", "abcd", 0, 2, WXK_ESCAPE, none, 0, "abcd", 2, 0},
        {"a key without a character", "abcd", 0, 2, WXK_PAGEUP, none, 0, "abcd", 2, 0},
        {"ctrl with another key", "abcd", 0, 2, 'q', ctrl, 'q', "abcd", 2, 0},
    };
    for (const Case& c : cases) {
        d2aText* text = MakeEditText(c.text);
        text->SetFirstEditable(c.firstEditable);
        EditCopy<d2aText> edit(text, 1);
        edit.copy->SetCaret(c.caret);
        TextEditPress(edit.copy.Get(), c.code, c.keys, c.typed);
        EXPECT_EQ(edit.copy->GetText(), c.expected) << c.name;
        EXPECT_EQ(edit.copy->GetCaret(), c.caretAfter) << c.name;
        EXPECT_EQ(Steps(edit), c.steps) << c.name;
        EXPECT_EQ(edit.original->GetText(), c.expected) << c.name;
    }
}

TEST(TextKeys, EachChangingKeyIsOneStepOnTheOriginal)
{
    EditCopy<d2aText> edit(MakeEditText("ab"), 1);
    edit.copy->SetCaret(2);
    for (wxChar c : wxString("cde"))
        TextEditPress(edit.copy.Get(), c, {}, c);
    TextEditPress(edit.copy.Get(), WXK_LEFT);
    EXPECT_EQ(edit.original->GetText(), "abcde");
    EXPECT_EQ(Steps(edit), 3u);
    for (const char* before : {"abcd", "abc", "ab"}) {
        ASSERT_TRUE(edit.Processor().Undo());
        EXPECT_EQ(edit.original->GetText(), before);
    }
    ASSERT_TRUE(edit.Processor().Redo());
    EXPECT_EQ(edit.original->GetText(), "abc");
    EXPECT_EQ(edit.original->GetCaret(), 3);
}

TEST(TextKeys, ShiftSelectsAndAMoveCollapses)
{
    EditCopy<d2aText> edit(MakeEditText("abcd"), 1);
    d2aText& copy = *edit.copy;
    copy.SetCaret(1);
    TextEditPress(&copy, WXK_RIGHT, {false, true});
    TextEditPress(&copy, WXK_RIGHT, {false, true});
    EXPECT_EQ(Selection(copy), "1..3");
    TextEditPress(&copy, WXK_LEFT, {false, true});
    EXPECT_EQ(Selection(copy), "1..2");
    TextEditPress(&copy, WXK_LEFT);
    EXPECT_EQ(copy.GetCaret(), 1);
    EXPECT_EQ(Selection(copy), "1..1");

    // Leftwards the anchor is the selection's end.
    copy.SetCaret(3);
    TextEditPress(&copy, WXK_LEFT, {false, true});
    TextEditPress(&copy, WXK_LEFT, {false, true});
    EXPECT_EQ(Selection(copy), "1..3");
    EXPECT_EQ(Steps(edit), 0u);
}

TEST(TextKeys, SelectionsUnderTypingEnterAndDeletion)
{
    EditCopy<d2aText> edit(MakeEditText("abcd"), 1);
    d2aText& copy = *edit.copy;
    // A typed character replaces the selection.
    copy.SetSelection(1, 3);
    copy.SetCaret(3);
    TextEditPress(&copy, 'x', {}, 'x');
    EXPECT_EQ(copy.GetText(), "axd");
    EXPECT_EQ(copy.GetCaret(), 2);
    // Enter inserts at the caret and keeps the selected characters.
    copy.SetSelection(0, 1);
    copy.SetCaret(1);
    TextEditPress(&copy, WXK_RETURN);
    EXPECT_EQ(copy.GetText(), "a\nxd");
    // Ctrl+A selects from the first editable character; Backspace deletes.
    copy.SetFirstEditable(1);
    TextEditPress(&copy, WXK_CONTROL_A, {true});
    EXPECT_EQ(Selection(copy), "1..4");
    EXPECT_EQ(copy.GetSelectedText(), "\nxd");
    TextEditPress(&copy, WXK_BACK);
    EXPECT_EQ(copy.GetText(), "a");
    EXPECT_EQ(edit.original->GetText(), "a");
    EXPECT_EQ(Steps(edit), 3u);
}

TEST(TextKeys, EnterInASingleLineTextChangesNothing)
{
    EditCopy<d2aText> edit(MakeEditText("ab", FixedFont(), 0), 1);
    edit.copy->SetCaret(1);
    EXPECT_TRUE(TextEditPress(edit.copy.Get(), WXK_RETURN));
    EXPECT_EQ(edit.copy->GetText(), "ab");
    EXPECT_EQ(Steps(edit), 0u);
}

// Ctrl with a keypad digit, pressed on the keyboard: the char the toolkit
// sends for it is the digit with NumLock and Home, End and the like
// without; either way the key sets the alignment, with undo.
TEST(TextKeys, KeypadAlignmentReachesTheOriginalWithUndo)
{
    EditCopy<d2aText> edit(MakeEditText("ab"), 1);
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "keys");
    auto* keys = new wxWindow(frame, wxID_ANY, wxDefaultPosition, wxSize(100, 100), wxWANTS_CHARS);
    keys->Bind(wxEVT_CHAR, [&edit](wxKeyEvent& event) { edit.copy->ProcessEvent(event); });
    frame->Show();
    ASSERT_TRUE(pelkotest::UserKeys::Focus(*keys));
    for (const bool numLock : {true, false}) {
        SCOPED_TRACE(numLock ? "NumLock" : "no NumLock");
        pelkotest::UserKeys::SetNumLock(numLock);
        edit.copy->SetCaret(1);
        const std::size_t before = Steps(edit);
        pelkotest::UserKeys::Press(WXK_NUMPAD3, wxMOD_CONTROL);
        EXPECT_EQ(edit.copy->GetAlignment(), wxMAXX | wxMINY);
        EXPECT_EQ(edit.original->GetAlignment(), wxMAXX | wxMINY);
        EXPECT_EQ(Steps(edit), before + 1);
        EXPECT_EQ(edit.copy->GetCaret(), 1) << "the key moved the caret";
        // Once equal, moves make no further steps.
        pelkotest::UserKeys::Press(WXK_RIGHT);
        EXPECT_EQ(Steps(edit), before + 1);
        ASSERT_TRUE(edit.Processor().Undo());
        EXPECT_EQ(edit.original->GetAlignment(), wxMINX | wxMAXY);
        pelkotest::UserKeys::Press(WXK_NUMPAD0, wxMOD_CONTROL);
        EXPECT_EQ(edit.original->GetAlignment(), wxBASELINE);
        pelkotest::UserKeys::Press(WXK_NUMPAD7, wxMOD_CONTROL);
        EXPECT_EQ(edit.original->GetAlignment(), wxMINX | wxMAXY);
    }
    pelkotest::UserKeys::SetNumLock(false);
    frame->Destroy();
    pelkotest::UserKeys::Settle();
}

TEST(TextKeys, UpAndDownKeepTheColumnByPosition)
{
    EditCopy<d2aText> edit(MakeEditText("abcd\nef\nghij"), 1);
    d2aText& copy = *edit.copy;
    copy.SetCaret(3);
    TextEditPress(&copy, WXK_DOWN);
    EXPECT_EQ(copy.GetCaret(), 7); // the end of "ef"
    TextEditPress(&copy, WXK_DOWN);
    EXPECT_EQ(copy.GetCaret(), 10);
    // Beyond the last line no line is hit: the first editable character.
    TextEditPress(&copy, WXK_DOWN);
    EXPECT_EQ(copy.GetCaret(), 0);
    // Beyond the first line on its outer side: still the first line.
    copy.SetCaret(2);
    TextEditPress(&copy, WXK_UP);
    EXPECT_EQ(copy.GetCaret(), 2);
}

TEST(TextKeys, TabTogglesTheEditMode)
{
    EditCopy<d2aText> edit(MakeEditText("ab", DeviceFont(10)), 0);
    using C = d2aCanvasObject;
    ASSERT_TRUE(edit.Handle("__text_fontsize__"));
    const struct {
        std::uint16_t from;
        std::uint16_t to;
    } steps[] = {{0, 1}, {1, 0}, {5, 0}};
    for (const auto& step : steps) {
        C::PropIdEditmode->SetValue(edit.copy.Get(), step.from);
        TextEditPress(edit.copy.Get(), WXK_TAB);
        EXPECT_EQ(C::PropIdEditmode->GetPropertyValue(edit.copy.Get()), step.to) << step.from;
        EXPECT_EQ(edit.Handle("__text_fontsize__") != nullptr, step.to == 0) << step.from;
    }
    edit.copy->RemoveProperty(C::PropIdEditmode, true);
    TextEditPress(edit.copy.Get(), WXK_TAB);
    EXPECT_FALSE(edit.copy->FindLocalProperty(C::PropIdEditmode));
}

TEST(TextKeys, ClipboardCopyCutAndPaste)
{
    EditCopy<d2aText> edit(MakeEditText("abcd"), 1);
    d2aText& copy = *edit.copy;
    if (!wxTheClipboard->Open())
        GTEST_SKIP() << "no clipboard";
    wxTheClipboard->Close();
    copy.SetSelection(1, 3);
    copy.SetCaret(3);
    TextEditPress(&copy, WXK_CONTROL_X, {true});
    EXPECT_EQ(copy.GetText(), "ad");
    // Paste inserts at the caret and keeps a selection's characters.
    copy.SetSelection(0, 1);
    copy.SetCaret(2);
    TextEditPress(&copy, WXK_INSERT, {false, true});
    EXPECT_EQ(copy.GetText(), "adbc");
    EXPECT_EQ(copy.GetCaret(), 4);
    EXPECT_EQ(edit.original->GetText(), "adbc");
    EXPECT_EQ(Steps(edit), 2u);
}

TEST(TextEdit, StartAndEnd)
{
    d2aSmrtPtr<d2aText> text = MakeEditText("abcd");
    d2aCanvasObject::PropIdEditable->SetValue(text.Get(), false);
    EXPECT_FALSE(text->DoStartEdit(1, 0));

    EditCopy<d2aText> edit(MakeEditText("abcd"), 1);
    edit.original->SetFirstEditable(2);
    edit.copy->SetFirstEditable(2);
    ASSERT_TRUE(edit.copy->DoStartEdit(1, 1));
    EXPECT_EQ(edit.copy->GetCaret(), 2);
    EXPECT_TRUE(edit.copy->GetTextFlags() & d2aTEXTFLAG_CARET);
    EXPECT_EQ(d2aText::PropIdPreEditText->GetPropertyValue(edit.copy.Get()), "abcd");
    EXPECT_FALSE(edit.original->GetVisible());
    edit.copy->DoEndEdit();
    EXPECT_EQ(edit.copy->GetCaret(), -1);
    EXPECT_TRUE(edit.original->GetVisible());
    EXPECT_FALSE(edit.original->GetTextFlags() & d2aTEXTFLAG_CARET);
    // The class's own ids are found by name.
    EXPECT_EQ(edit.copy->GetPropertyIdByName("PreEditText"), d2aText::PropIdPreEditText);
    EXPECT_EQ(edit.copy->GetPropertyIdByName("Font"), d2aText::PropIdFont);
}

TEST(TextEdit, ApplicationInsertions)
{
    EditCopy<d2aText> edit(MakeEditText("abcd"), 1);
    d2aText& copy = *edit.copy;
    copy.SetCaret(1);
    copy.InsertAtCaret("xy");
    EXPECT_EQ(copy.GetText(), "axybcd");
    EXPECT_EQ(copy.GetCaret(), 3);
    copy.SetSelection(0, 3);
    copy.InsertText("Z");
    EXPECT_EQ(copy.GetText(), "Zbcd");
    EXPECT_EQ(copy.GetCaret(), 1);
    EXPECT_EQ(edit.original->GetText(), "Zbcd");
    EXPECT_EQ(Steps(edit), 2u);
    copy.SelectAll();
    EXPECT_EQ(copy.GetSelectedText(), "Zbcd");
}

TEST(TextEdit, SnapPoints)
{
    d2aSmrtPtr<d2aText> text = MakeEditText("abcd");
    text->SetPosXY(100, 50);
    const auto points = [&](std::uint32_t mask) {
        std::unique_ptr<d2aCanvasObjectList> list(text->GetSnapVpath(mask));
        std::string out;
        auto* path = wxDynamicCast(list->front().Get(), d2aVectorPath);
        const d2aVpath& segments = *path->GetSegments();
        for (std::size_t n = 0; n < segments.size(); ++n)
            out += wxString::Format("(%g,%g)", segments[n]->m_x, segments[n]->m_y).ToStdString();
        return out;
    };
    EXPECT_EQ(points(0x2000), "(100,40)(100,50)(120,50)(120,40)(100,45)(110,50)(120,45)(110,40)");
    EXPECT_EQ(points(0x1), "(100,50)");
    EXPECT_EQ(points(0x800), "");
}

// ----------------------------------------------------------------- handles

TEST(TextHandles, FontSizeHandleGoesThroughUndo)
{
    EditCopy<d2aText> edit(MakeEditText("ab", DeviceFont(10)), 0);
    d2aHandle* size = edit.Handle("__text_fontsize__");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->GetPosition(), wxPoint2DDouble(0, -10));
    edit.Send("__text_fontsize__", wxEVT_LEFT_DOWN, 0, -10);
    edit.Drag("__text_fontsize__", 0, -12);
    EXPECT_EQ(edit.copy->GetFont().GetSize(), 12);
    EXPECT_FALSE(edit.copy->GetTextFlags() & d2aTEXTFLAG_NEXTLINEUP);
    EXPECT_EQ(size->GetPosition(), wxPoint2DDouble(0, -12));
    // Dragged across the baseline the following lines go the other way.
    edit.Drag("__text_fontsize__", 0, 14);
    EXPECT_TRUE(edit.copy->GetTextFlags() & d2aTEXTFLAG_NEXTLINEUP);
    EXPECT_EQ(edit.original->GetFont().GetSize(), 10);
    edit.Release("__text_fontsize__");
    EXPECT_EQ(edit.original->GetFont().GetSize(), 14);
    EXPECT_TRUE(edit.original->GetTextFlags() & d2aTEXTFLAG_NEXTLINEUP);
    EXPECT_EQ(Steps(edit), 1u);
    ASSERT_TRUE(edit.Processor().Undo());
    EXPECT_EQ(edit.original->GetFont().GetSize(), 10);
    EXPECT_FALSE(edit.original->GetTextFlags() & d2aTEXTFLAG_NEXTLINEUP);
}

TEST(TextHandles, RotationHandleTurnsTheBaselineToThePointer)
{
    for (const int alignment : {wxMINX | wxMAXY, wxMAXX | wxMAXY}) {
        d2aText* text = MakeEditText("abcd", DeviceFont(10));
        text->SetAlignment(alignment);
        EditCopy<d2aText> edit(text, 0);
        ASSERT_TRUE(edit.Handle("__text_rotate__"));
        edit.Drag("__text_rotate__", 0, 30);
        const double expected = alignment & wxMAXX ? -90 : 90;
        EXPECT_NEAR(edit.copy->GetTransformMatrix().GetRotation(), expected, 1e-9) << alignment;
        edit.Release("__text_rotate__");
        EXPECT_NEAR(edit.original->GetTransformMatrix().GetRotation(), expected, 1e-9) << alignment;
        ASSERT_TRUE(edit.Processor().Undo());
        EXPECT_NEAR(edit.original->GetTransformMatrix().GetRotation(), 0, 1e-9) << alignment;
    }
}

TEST(TextHandles, OutlineFontsGetTheBoxHandles)
{
    EditCopy<d2aText> edit(MakeEditText("ab"), 0);
    EXPECT_FALSE(edit.Handle("__text_fontsize__"));
    EXPECT_TRUE(edit.Handle("rotate"));
    EXPECT_TRUE(edit.Handle("skewx"));
}

// ------------------------------------------------------------------- mouse

namespace
{

class TextMouseTest : public canvastest::EditFixture
{
protected:
    // "abcdefgh" over "ab" in a font 40 high: the box (0, -80)-(40, 0).
    d2aText* StartCaretEdit()
    {
        auto* text = new d2aText("abcdefgh\nab", 0, 0, FixedFont(40), 0, false, wxMINX | wxMAXY);
        Drawing()->Append(text);
        auto* copy = wxDynamicCast(text->StartEdit(m_tool.Get(), 1, 0), d2aText);
        if (copy)
            copy->Update(d2aCanvasObject::UpdateAll);
        return copy;
    }
    void Mouse(d2aText* copy, wxEventType type, double x, double y, bool left, bool ctrl = false)
    {
        d2aIterC ic(m_part.Get());
        const d2aIterCU partLevel(ic, d2aAffineMatrix());
        wxMouseEvent mouse(type);
        mouse.SetLeftDown(left);
        mouse.SetControlDown(ctrl);
        d2aCanvasObjectMouseEvent event(&ic, copy, d2aHitHow{}, x, y, mouse);
        copy->ProcessEvent(event);
    }
    std::size_t Steps() const { return Processor()->GetRootGroup()->GetCommands().size(); }
};

TEST_F(TextMouseTest, ClickPlacesTheCaretAndDragSelects)
{
    d2aText* copy = StartCaretEdit();
    ASSERT_TRUE(copy);
    auto* original = wxDynamicCast(copy->GetOriginal(), d2aText);
    Mouse(copy, wxEVT_LEFT_DOWN, 22, -20, true);
    EXPECT_EQ(copy->GetCaret(), 4);
    // A click always hands the caret to the original.
    EXPECT_EQ(Steps(), 1u);
    EXPECT_EQ(original->GetCaret(), 4);
    Mouse(copy, wxEVT_MOTION, 31, -20, true);
    EXPECT_EQ(Selection(*copy), "4..6");
    Mouse(copy, wxEVT_MOTION, 12, -20, true);
    EXPECT_EQ(Selection(*copy), "2..4");
    // With Ctrl the drag leaves the selection.
    Mouse(copy, wxEVT_MOTION, 31, -20, true, true);
    EXPECT_EQ(Selection(*copy), "2..4");
    EXPECT_EQ(Steps(), 1u);
    // Right of a line's last character: the line's end.
    Mouse(copy, wxEVT_LEFT_UP, 31, -20, false);
    Mouse(copy, wxEVT_LEFT_DOWN, 30, -60, true);
    EXPECT_EQ(copy->GetCaret(), 11);

    // A click beside the text ends the edit.
    Mouse(copy, wxEVT_LEFT_UP, 30, -60, false);
    Mouse(copy, wxEVT_LEFT_DOWN, 200, 200, true);
    EXPECT_FALSE(original->GetEditing());
}

TEST_F(TextMouseTest, OnlyCaretModeTakesTheMouse)
{
    // The press ends the edit and releases the edit copy: hold it counted.
    d2aSmrtPtr<d2aText> copy = StartCaretEdit();
    ASSERT_TRUE(copy);
    d2aCanvasObject::PropIdEditmode->SetValue(copy.Get(), 0);
    Mouse(copy.Get(), wxEVT_LEFT_DOWN, 22, -20, true);
    EXPECT_NE(copy->GetCaret(), 4);
    EXPECT_EQ(Steps(), 0u);
}

} // namespace

// ---------------------------------------------------------- style command

TEST(TextChangesMask, AlignmentForChosenTextsWithUndo)
{
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing;
    d2aCanvasObject* root = drawing->GetRootObject();
    d2aText* texts[3];
    const int alignments[3] = {wxMINX, wxMAXX, wxMINY};
    for (int i = 0; i < 3; ++i) {
        texts[i] = MakeEditText("t");
        texts[i]->SetAlignment(alignments[i]);
        texts[i]->SetSelected(true);
        drawing->Append(texts[i]);
    }
    // A box among them, and a text already as wanted.
    auto* same = new d2aText("same");
    same->SetAlignment(wxBASELINE);
    same->SetTextFlags(d2aTEXTFLAG_MULTILINE);
    same->SetSelected(true);
    drawing->Append(same);
    auto* box = new canvastest::Box("b", 0, 0, 10, 10);
    box->SetSelected(true);
    drawing->Append(box);

    const d2aFont font = FixedFont();
    d2aTextChanges changes(font, 0x1a, wxBASELINE);
    // Merging another flag value leaves the flags unmarked.
    changes.Merge(font, 0x02, wxBASELINE);
    changes.SetSameName(false);
    changes.SetSameType(false);
    changes.SetSameStyle(false);
    changes.SetSameSize(false);
    auto* command = new d2aCommand_SetTextChangesMask(root, changes, 7, d2aCanvasOFlags::Selected);
    ASSERT_TRUE(drawing->GetCanvasCommandProcessor()->Submit(command));
    EXPECT_EQ(command->GetChangedTexts().size(), 3u);
    for (d2aText* text : texts) {
        EXPECT_EQ(text->GetAlignment(), wxBASELINE);
        EXPECT_EQ(text->GetFont().GetSize(), 10);
        // The spacing follows the font again.
        EXPECT_EQ(text->GetLineSpacing(), 1.0);
        EXPECT_EQ(text->GetTextFlags(), d2aTEXTFLAG_MULTILINE);
    }
    ASSERT_TRUE(drawing->GetCanvasCommandProcessor()->Undo());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(texts[i]->GetAlignment(), alignments[i]) << i;
    ASSERT_TRUE(drawing->GetCanvasCommandProcessor()->Redo());
    EXPECT_EQ(texts[2]->GetAlignment(), wxBASELINE);
}

TEST(TextChangesMask, ANamedStyleDropsTheSubstituteMarkOfAnUnchangedText)
{
    // Only a change that names both the family and the style says which
    // font the text is to have; any other keeps it asking for its own.
    const struct {
        bool name, style, substitutedAfter;
    } cases[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    for (const auto& c : cases) {
        d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing;
        d2aText* text = MakeEditText("t");
        text->SetFontSubstituted(true);
        text->SetSelected(true);
        drawing->Append(text);
        d2aTextChanges changes(text->GetFont(), text->GetTextFlags(), text->GetAlignment());
        changes.SetSameName(c.name);
        changes.SetSameStyle(c.style);
        auto* command = new d2aCommand_SetTextChangesMask(drawing->GetRootObject(), changes, 0,
                                                          d2aCanvasOFlags::Selected);
        ASSERT_TRUE(drawing->GetCanvasCommandProcessor()->Submit(command));
        EXPECT_EQ(text->GetFontSubstituted(), c.substitutedAfter) << c.name << c.style;
        // Nothing else differs, so nothing is recorded for undo.
        EXPECT_TRUE(command->GetChangedTexts().empty()) << c.name << c.style;
    }
}

TEST(TextChangesMask, ASizeChangeKeepsTheFileFontOfATextWithAStandIn)
{
    // The stand-in font is not what the text's file names: gathering such a
    // text claims no family or style in common, so a change of the size
    // alone leaves the text asking for the font of its file.
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing;
    d2aText* text = MakeEditText("t");
    text->SetFontSubstituted(true);
    text->SetSelected(true);
    drawing->Append(text);
    d2aTextChanges changes;
    ASSERT_EQ(changes.Collect(*drawing->GetRootObject()->GetChildObjectList(), d2aCanvasOFlags::Selected), 1);
    EXPECT_FALSE(changes.GetSameName());
    EXPECT_FALSE(changes.GetSameStyle());
    d2aFont bigger = changes.GetFont();
    bigger.SetSize(text->GetFont().GetSize() * 2);
    changes.SetFont(bigger);
    ASSERT_TRUE(drawing->GetCanvasCommandProcessor()->Submit(
        new d2aCommand_SetTextChangesMask(drawing->GetRootObject(), changes, 0, d2aCanvasOFlags::Selected)));
    EXPECT_EQ(text->GetFont().GetSize(), bigger.GetSize());
    EXPECT_TRUE(text->GetFontSubstituted());
}
