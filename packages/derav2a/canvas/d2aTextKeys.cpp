// The keys of a text's edit copy: caret moves, selections with Shift, word
// and line deletions, the clipboard, alignment by the keypad, and typing.
// Each key that changes the text becomes one undoable step on the original;
// keys that only move the caret make none. Characters before the first
// editable one are never deleted.
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawer/d2aDnDTextData.h>
#include <derav2a/general/d2aClipboardRead.h>
#include <derav2a/general/d2aKeypadKey.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/event.h>
#include <wx/utils.h>

#include <algorithm>
#include <array>
#include <memory>

// What KeyTail needs to know from before the key. The methods that erase a selection clear shift,
// because the old caret then no longer marks an end that could be extended from.
struct d2aText::KeyStep {
    int oldCaret;
    bool shift;
    // A selection without Shift: moves start from its ends and end it.
    bool collapse;
};

namespace
{

constexpr wxChar lineFeed = '\n';

// The alignments of Ctrl with the keypad's 1 to 9, laid out as the keys.
constexpr std::array<int, 9> keypadAlignments = {
    wxMINX | wxMINY, wxMINY, wxMAXX | wxMINY, wxMINX, 0, wxMAXX, wxMINX | wxMAXY, wxMAXY, wxMAXX | wxMAXY,
};

} // namespace

void d2aText::OnChar(wxKeyEvent& event)
{
    if (!GetEditingRender())
        return;
    if (!wxDynamicCast(GetOriginal(), d2aText)) {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        return;
    }
    // Caret and selection may have been set from outside: held to the text.
    m_caret = std::clamp(m_caret, 0, static_cast<int>(m_text.length()));
    SetSelection(m_selectionStart, m_selectionEnd);
    // Taken after the clamping and before the key acts, since KeyTail finds the fixed end of a
    // selection by comparing with this caret.
    KeyStep step{m_caret, event.ShiftDown(), false};
    step.collapse = !step.shift && HasSelection();
    // Starts a selection of no length at the caret, which becomes the anchor of the move to come.
    if (step.shift && !HasSelection())
        m_selectionStart = m_selectionEnd = m_caret;
    // Tail updates the selection and commits, NoTail means that the key is used up, and Skip
    // leaves it to other handlers.
    switch (ApplyKey(event, step)) {
    case KeyResult::Tail:
        KeyTail(step);
        break;
    case KeyResult::Skip:
        event.Skip();
        break;
    case KeyResult::NoTail:
        break;
    }
}

d2aText::KeyResult d2aText::ApplyKey(const wxKeyEvent& event, KeyStep& step)
{
    // Ctrl with a keypad digit sets the alignment, whatever char the
    // toolkit sent for the key: the digit, or without NumLock Home and the
    // like.
    const int keypad = d2aKeypadKey(event);
    if (event.ControlDown() && keypad >= WXK_NUMPAD0 && keypad <= WXK_NUMPAD9)
        return ApplyControlKey(keypad, step);
    // Stays true unless ApplyNamedKey reaches its default case, which tells a used key from one
    // that is still to be looked at.
    bool named = true;
    const KeyResult result = ApplyNamedKey(event, step, named);
    if (named)
        return result;
    if (event.ControlDown())
        return ApplyControlKey(event.GetKeyCode(), step);
    if (event.AltDown())
        return ApplyAltKey(event.GetKeyCode(), step);
    return TypeCharacter(event, step);
}

d2aText::KeyResult d2aText::ApplyNamedKey(const wxKeyEvent& event, KeyStep& step, bool& named)
{
    const bool ctrl = event.ControlDown();
    const int code = event.GetKeyCode();
    switch (code) {
    case WXK_ESCAPE:
        return KeyResult::NoTail;
    case WXK_BACK:
        return ApplyBackspace(ctrl, step);
    case WXK_TAB:
        SwitchEditMode();
        return KeyResult::NoTail;
    case WXK_RETURN:
        if (!(m_textflags & d2aTEXTFLAG_MULTILINE)) {
            wxBell();
            return KeyResult::NoTail;
        }
        m_text.insert(m_caret, 1, lineFeed);
        ++m_caret;
        m_changed = true;
        return KeyResult::Tail;
    case WXK_DELETE:
        return ApplyDelete(ctrl, step);
    case WXK_CLEAR:
        EraseCaretLine();
        return KeyResult::Tail;
    case WXK_END:
    case WXK_HOME:
    case WXK_LEFT:
    case WXK_RIGHT:
        return ApplyHorizontal(code, ctrl, step);
    case WXK_UP:
    case WXK_DOWN: {
        DoGetUnTransformedBbox(0);
        ComputeCaretPoint();
        const double h = m_font.GetLineHeight();
        const double advance = (m_linespace + h) * LineDirection();
        // Aims at the middle of the neighbouring line, away from the limits between lines. With
        // height 12, line space 2, direction -1 and the caret at 0, Down goes to 0 + 6 - 14 = -8
        // and Up to 20.
        SetCaretLocal(m_caretPoint.m_x, m_caretPoint.m_y + h / 2 + (code == WXK_UP ? -advance : advance));
        return KeyResult::Tail;
    }
    case WXK_INSERT:
        // No tail follows a paste: the text arrives later, and InsertPasted then runs KeyTail
        // itself.
        if (event.ShiftDown()) {
            PasteAtCaret();
            return KeyResult::NoTail;
        }
        if (ctrl)
            CopySelection();
        return KeyResult::NoTail;
    default:
        named = false;
        return KeyResult::Skip;
    }
}

d2aText::KeyResult d2aText::ApplyControlKey(int code, KeyStep& step)
{
    if (code == WXK_NUMPAD0 || (code >= WXK_NUMPAD1 && code <= WXK_NUMPAD9)) {
        // The table is indexed by the digit less one: 7 takes entry 6, wxMINX | wxMAXY. 0 has no
        // place in it and stands for the baseline.
        SetAlignment(code == WXK_NUMPAD0 ? wxBASELINE : keypadAlignments[code - WXK_NUMPAD1]);
        return KeyResult::Tail;
    }
    switch (code) {
    case WXK_CONTROL_A:
        // KeyTail must not run here: the caret has moved without Shift, and the new selection
        // would be collapsed.
        SelectAll();
        return KeyResult::NoTail;
    case WXK_CONTROL_B:
        return ApplyHorizontal(WXK_LEFT, false, step);
    case WXK_CONTROL_C:
        CopySelection();
        return KeyResult::NoTail;
    case WXK_CONTROL_D:
        return ApplyDelete(false, step);
    case WXK_CONTROL_E:
        return ApplyHorizontal(WXK_END, false, step);
    case WXK_CONTROL_F:
        return ApplyHorizontal(WXK_RIGHT, false, step);
    case WXK_CONTROL_K:
        // The line feed is not deleted; with the caret already at the line's end the range is
        // empty and nothing happens.
        if (HasSelection())
            EraseSelection();
        else
            EraseRange(m_caret, LineEndOf(m_caret));
        return KeyResult::Tail;
    case WXK_CONTROL_N:
        // Goes to the start of the next line: in "ab\ncd" from 1 to the feed at 2 and on to 3. In
        // the last line it stops at the end of the text.
        m_caret = LineEndOf(m_caret);
        if (m_caret < static_cast<int>(m_text.length()))
            ++m_caret;
        return KeyResult::Tail;
    case WXK_CONTROL_P:
        // Goes to the start of the line before: in "ab\ncd" from 4 to 3, and as a feed stands at
        // 2, on to 0. In the first line it stays at that line's start, or at the first editable
        // position.
        m_caret = std::max(LineStartOf(m_caret), m_firstEditable);
        if (m_caret > m_firstEditable && m_text[m_caret - 1] == lineFeed)
            m_caret = std::max(LineStartOf(m_caret - 1), m_firstEditable);
        return KeyResult::Tail;
    case WXK_CONTROL_U:
        if (HasSelection())
            EraseSelection();
        else
            EraseCaretLine();
        return KeyResult::Tail;
    case WXK_CONTROL_V:
        PasteAtCaret();
        return KeyResult::NoTail;
    case WXK_CONTROL_W:
        return ApplyBackspace(true, step);
    case WXK_CONTROL_X:
        if (!HasSelection())
            return KeyResult::NoTail;
        // Cut deletes also when the clipboard could not take the text.
        CopySelection();
        EraseSelection();
        step.shift = false;
        return KeyResult::Tail;
    default:
        return KeyResult::Skip;
    }
}

d2aText::KeyResult d2aText::ApplyAltKey(int code, KeyStep& step)
{
    switch (code) {
    case 'B':
    case 'b':
        return ApplyHorizontal(WXK_LEFT, true, step);
    case 'F':
    case 'f':
        return ApplyHorizontal(WXK_RIGHT, true, step);
    case 'D':
    case 'd':
        if (HasSelection())
            return ApplyDelete(false, step);
        // Also takes the separators after the word, line feeds included, while Ctrl with Delete
        // leaves the line break.
        EraseRange(m_caret, WordForward(m_caret));
        return KeyResult::Tail;
    default:
        return KeyResult::Skip;
    }
}

d2aText::KeyResult d2aText::ApplyBackspace(bool ctrl, KeyStep& step)
{
    if (HasSelection()) {
        EraseSelection();
        // The caret has jumped to the start of the erased part; with shift still set, KeyTail
        // would select from there to a stale end.
        step.shift = false;
    } else if (ctrl) {
        // The caret is moved only after the erasure, which needs its old place as the end. In "one
        // two " from 8 the word starts at 4, and "one " is left.
        const int from = WordBackward(m_caret);
        EraseRange(from, m_caret);
        m_caret = from;
    } else if (m_caret > m_firstEditable) {
        EraseRange(m_caret - 1, m_caret);
        --m_caret;
    }
    return KeyResult::Tail;
}

d2aText::KeyResult d2aText::ApplyDelete(bool ctrl, KeyStep& step)
{
    const int length = static_cast<int>(m_text.length());
    if (HasSelection()) {
        // Delete with Shift on a selection is a cut, so the text is copied before it goes.
        if (step.shift)
            CopySelection();
        EraseSelection();
        step.shift = false;
    } else if (ctrl) {
        // The word after the caret and the spaces after it, not the line
        // break.
        int end = m_caret;
        // In "one  two" from 0 the word ends at 3 and the spaces at 5, leaving "two". In
        // "one\ntwo" only "one" goes, as the feed is not a space.
        while (end < length && !IsSeparatorAt(end))
            ++end;
        while (end < length && m_text[end] == ' ')
            ++end;
        EraseRange(m_caret, end);
    } else {
        // At the end of the text EraseRange cuts this to an empty range.
        EraseRange(m_caret, m_caret + 1);
    }
    return KeyResult::Tail;
}

d2aText::KeyResult d2aText::ApplyHorizontal(int code, bool ctrl, KeyStep& step)
{
    const int length = static_cast<int>(m_text.length());
    const bool towardsEnd = code == WXK_END || code == WXK_RIGHT;
    // With 3 to 7 selected, Left goes to 3 and Right to 7. A plain arrow stops there, while the
    // Ctrl variants, Home and End go on from that end.
    if (step.collapse)
        m_caret = towardsEnd ? m_selectionEnd : m_selectionStart;
    switch (code) {
    case WXK_END:
        m_caret = ctrl ? length : LineEndOf(m_caret);
        break;
    case WXK_HOME:
        // Home stops at the first editable position, but does not push a caret forward that
        // already stands before it. With 4 as that position, 9 in the first line goes to 4, while
        // 2 stays at 2.
        m_caret = ctrl ? m_firstEditable : std::max(LineStartOf(m_caret), std::min(m_caret, m_firstEditable));
        break;
    case WXK_LEFT:
        if (ctrl)
            m_caret = WordBackward(m_caret);
        else if (!step.collapse && m_caret > m_firstEditable)
            --m_caret;
        break;
    default:
        if (ctrl)
            m_caret = WordForward(m_caret);
        else if (!step.collapse && m_caret < length)
            ++m_caret;
        break;
    }
    return KeyResult::Tail;
}

d2aText::KeyResult d2aText::TypeCharacter(const wxKeyEvent& event, KeyStep& step)
{
    // Keys without a character (page keys, function keys) and control
    // characters type nothing; the tool may use them.
    const wxChar typed = event.GetUnicodeKey();
    if (typed == WXK_NONE || typed < ' ' || typed == WXK_DELETE)
        return KeyResult::Skip;
    // Shift here only chose the character, as for a capital letter, and must not extend the
    // selection.
    step.shift = false;
    if (HasSelection())
        EraseSelection();
    m_text.insert(m_caret, 1, typed);
    ++m_caret;
    m_changed = true;
    return KeyResult::Tail;
}

void d2aText::KeyTail(const KeyStep& step)
{
    // With Shift held and an unmoved caret the selection stays as it is; a selection without Shift
    // is ended even if the caret stays in place.
    if (m_caret != step.oldCaret || step.collapse) {
        if (!step.shift) {
            m_selectionStart = m_selectionEnd = m_caret;
        } else {
            // Shift with Right from 5 finds both ends at 5 and selects 5 to 6. Shift with Left
            // then sees that the start is not the old caret 6, keeps 5 as the anchor and empties
            // the selection.
            const int anchor = m_selectionStart == step.oldCaret ? m_selectionEnd : m_selectionStart;
            m_selectionStart = std::min(anchor, m_caret);
            m_selectionEnd = std::max(anchor, m_caret);
        }
    }
    // A deletion under Shift may have shortened the text below the anchor.
    SetSelection(m_selectionStart, m_selectionEnd);
    SetPending(true);
    CommitToOriginal(true);
}

// ------------------------------------------------------------- the edits

void d2aText::EraseRange(int from, int to)
{
    // Callers may pass ends outside the editable part; both are cut back here, and an empty range
    // changes nothing. The caret is left to the caller.
    from = std::max(from, m_firstEditable);
    to = std::min(to, static_cast<int>(m_text.length()));
    if (to <= from)
        return;
    m_text.erase(from, to - from);
    m_changed = true;
}

void d2aText::EraseSelection()
{
    // The first editable position, held within the selection. If that position is 4, a selection
    // of 2 to 8 loses 4 to 8, one of 5 to 8 goes entirely, and one of 0 to 3 loses nothing and
    // collapses at 3.
    const int from = std::clamp(m_firstEditable, m_selectionStart, m_selectionEnd);
    EraseRange(from, m_selectionEnd);
    m_caret = m_selectionStart = m_selectionEnd = from;
    m_changed = true;
}

void d2aText::EraseCaretLine()
{
    const int start = LineStartOf(m_caret);
    const int feed = LineEndOf(m_caret);
    // The feed goes too, so that the next line moves up: "ab\ncd\nef" with the caret at 4 becomes
    // "ab\nef" with the caret at 3. The last line has no feed to take.
    EraseRange(start, feed < static_cast<int>(m_text.length()) ? feed + 1 : feed);
    m_caret = std::max(start, std::min(m_firstEditable, static_cast<int>(m_text.length())));
}

bool d2aText::IsSeparatorAt(int index) const
{
    // The index must lie within the text, so callers test their bound before they ask.
    const wxChar c = m_text[index];
    return c == ' ' || c == lineFeed;
}

int d2aText::WordBackward(int from) const
{
    int caret = from;
    // Separators directly before the caret are passed first, then the word; neither loop goes
    // below the first editable position.
    while (caret > m_firstEditable && IsSeparatorAt(caret - 1))
        --caret;
    while (caret > m_firstEditable && !IsSeparatorAt(caret - 1))
        --caret;
    return std::min(caret, from);
}

int d2aText::WordForward(int from) const
{
    const int length = static_cast<int>(m_text.length());
    int caret = from;
    while (caret < length && !IsSeparatorAt(caret))
        ++caret;
    // Ends on the next word's first character, so a run of spaces and feeds counts as one gap.
    while (caret < length && IsSeparatorAt(caret))
        ++caret;
    return caret;
}

int d2aText::LineStartOf(int index) const
{
    // An index on a line feed belongs to the line which that feed ends.
    int start = std::min(index, static_cast<int>(m_text.length()));
    while (start > 0 && m_text[start - 1] != lineFeed)
        --start;
    return start;
}

int d2aText::LineEndOf(int index) const
{
    const int length = static_cast<int>(m_text.length());
    int end = std::max(index, 0);
    while (end < length && m_text[end] != lineFeed)
        ++end;
    return end;
}

// ------------------------------------------------------------- clipboard

bool d2aText::CopySelection() const
{
    // Nothing selected or a clipboard that does not open gives false and leaves the clipboard's
    // content alone. Once it is open, SetData takes over the data object, so it is not deleted
    // here.
    if (!HasSelection() || !wxTheClipboard->Open())
        return false;
    // Other programs find the characters under every text target, as in a
    // copy of the text object by the menu.
    wxTheClipboard->SetData(new d2aDnDTextData(GetSelectedText()));
    wxTheClipboard->Close();
    return true;
}

void d2aText::PasteAtCaret(bool replaceSelection)
{
    // The text comes once the clipboard's owner has answered (at once when
    // it is this program); the edit may have ended by then.
    auto data = std::make_shared<wxTextDataObject>();
    // Turns null when the text is destroyed, which the callback tests before it touches the text.
    // The data is shared for the same reason: it has to outlive this call.
    const d2aAutoZeroPtr<d2aText> alive(this);
    d2aClipboardRead::Start(*data, [alive, data, replaceSelection](const d2aClipboardRead::Answer& answer) {
        if (alive && alive->GetEditingRender() && answer.Into(*data))
            alive->InsertPasted(data->GetText(), replaceSelection);
    });
}

void d2aText::InsertPasted(wxString pasted, bool replaceSelection)
{
    // Text from other programs may end its lines the other way, or carry
    // NULs that no text may hold.
    pasted.Replace("\r\n", "\n");
    pasted.Replace(wxString(wxChar(0)), wxString());
    // Tested after the replacements, as a text of nothing but NULs is empty by now. No undo step
    // is made for it.
    if (pasted.empty())
        return;
    // The user may have gone on typing while the clipboard answered, so the caret and selection
    // are held to the present text once more.
    m_caret = std::clamp(m_caret, 0, static_cast<int>(m_text.length()));
    SetSelection(m_selectionStart, m_selectionEnd);
    if (replaceSelection && HasSelection())
        EraseSelection();
    // Taken after the erasure and before the insertion. Shift is false even for Shift with Insert,
    // so the pasted text does not end up selected; a selection that was to be kept is only
    // collapsed.
    const KeyStep step{m_caret, false, HasSelection()};
    m_text.insert(m_caret, pasted);
    m_caret += static_cast<int>(pasted.length());
    m_changed = true;
    KeyTail(step);
}
