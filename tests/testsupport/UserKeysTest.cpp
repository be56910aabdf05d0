#include "UserKeys.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <tuple>
#include <utility>
#include <vector>

using pelkotest::UserKeys;

namespace
{

// A shown frame with a window that records the key events it gets, and a
// text field.
class UserKeysTest : public ::testing::Test
{
protected:
    UserKeysTest()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "keys");
        m_listener = new wxWindow(m_frame, wxID_ANY, wxDefaultPosition, wxSize(100, 100), wxWANTS_CHARS);
        m_field = new wxTextCtrl(m_frame, wxID_ANY);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_listener, 1, wxEXPAND);
        sizer->Add(m_field, 0, wxEXPAND);
        m_frame->SetSizerAndFit(sizer);
        const auto record = [this](wxKeyEvent& event) {
            m_got.emplace_back(event.GetEventType(), event.GetKeyCode());
            event.Skip();
        };
        m_listener->Bind(wxEVT_KEY_DOWN, record);
        m_listener->Bind(wxEVT_CHAR, record);
        m_frame->Show();
    }
    ~UserKeysTest() override
    {
        UserKeys::SetNumLock(false);
        m_frame->Destroy();
        UserKeys::Settle();
    }

    using Got = std::vector<std::pair<wxEventType, int>>;
    wxFrame* m_frame = nullptr;
    wxWindow* m_listener = nullptr;
    wxTextCtrl* m_field = nullptr;
    Got m_got;
};

} // namespace

// The keys reach the program as wxGTK delivers them: a keypad key as a key
// down with the keypad code and then the plain character, a letter as the
// capital key code and then the letter typed.
TEST_F(UserKeysTest, KeysArriveAsTheToolkitDeliversThem)
{
    ASSERT_TRUE(UserKeys::Focus(*m_listener));
    const struct {
        int key;
        int modifiers;
        Got got;
    } cases[] = {
        {WXK_NUMPAD_SUBTRACT, 0, {{wxEVT_KEY_DOWN, WXK_NUMPAD_SUBTRACT}, {wxEVT_CHAR, '-'}}},
        {WXK_NUMPAD_ADD, 0, {{wxEVT_KEY_DOWN, WXK_NUMPAD_ADD}, {wxEVT_CHAR, '+'}}},
        {WXK_NUMPAD_ENTER, 0, {{wxEVT_KEY_DOWN, WXK_NUMPAD_ENTER}, {wxEVT_CHAR, WXK_RETURN}}},
        {'A', 0, {{wxEVT_KEY_DOWN, 'A'}, {wxEVT_CHAR, 'a'}}},
        {WXK_LEFT, 0, {{wxEVT_KEY_DOWN, WXK_LEFT}, {wxEVT_CHAR, WXK_LEFT}}},
    };
    for (const auto& each : cases) {
        m_got.clear();
        UserKeys::Press(each.key, each.modifiers);
        EXPECT_EQ(m_got, each.got) << "key " << each.key;
    }
    // Ctrl with a keypad digit: without NumLock the keypad's other meaning,
    // with it the digit, each time after the key down of Ctrl itself.
    for (const auto& [numLock, down, typed] :
         {std::tuple<bool, int, int>{false, WXK_NUMPAD_HOME, WXK_HOME}, {true, WXK_NUMPAD7, '7'}}) {
        UserKeys::SetNumLock(numLock);
        ASSERT_EQ(UserKeys::NumLock(), numLock);
        m_got.clear();
        UserKeys::Press(WXK_NUMPAD7, wxMOD_CONTROL);
        const Got expected = {{wxEVT_KEY_DOWN, WXK_CONTROL}, {wxEVT_KEY_DOWN, down}, {wxEVT_CHAR, typed}};
        EXPECT_EQ(m_got, expected) << "NumLock " << numLock;
    }
}

TEST_F(UserKeysTest, TypedAndPastedTextReachTheFocusedField)
{
    ASSERT_TRUE(UserKeys::Focus(*m_field));
    // Shifted keys, and characters the keyboard has no key for.
    const wxString typed = wxString::FromUTF8("12,5 Ab: äÄ€ß");
    UserKeys::Type(typed);
    EXPECT_EQ(m_field->GetValue(), typed);
    m_field->SelectAll();
    ASSERT_TRUE(UserKeys::Paste("pasted"));
    EXPECT_EQ(m_field->GetValue(), "pasted");
    // From the field's context menu, its first row that can be chosen in an
    // empty field.
    m_field->Clear();
    ASSERT_TRUE(UserKeys::Offer(UserKeys::Selection::Clipboard, "menu"));
    wxUIActionSimulator pointer;
    const wxRect area = m_field->GetScreenRect();
    pointer.MouseMove(area.x + area.width / 2, area.y + area.height / 2);
    UserKeys::Settle();
    pointer.MouseClick(wxMOUSE_BTN_RIGHT);
    for (int i = 0; i < 10; ++i)
        UserKeys::Settle();
    UserKeys::Press(WXK_DOWN);
    UserKeys::Press(WXK_RETURN);
    for (int i = 0; i < 40 && m_field->GetValue().empty(); ++i)
        UserKeys::Settle();
    EXPECT_EQ(m_field->GetValue(), "menu");
    // By a middle click, from another program's selection.
    ASSERT_TRUE(UserKeys::Offer(UserKeys::Selection::Primary, " more"));
    pointer.MouseClick(wxMOUSE_BTN_MIDDLE);
    for (int i = 0; i < 40 && m_field->GetValue() == "menu"; ++i)
        UserKeys::Settle();
    EXPECT_EQ(m_field->GetValue(), "menu more");
}
