#include "common/ZOPropertyGrid.h"

#include "common/ZOButtonLetter.h"
#include "common/ZOFixedColours.h"
#include "common/ZOTypedChoice.h"

#include <derav2a/general/d2aDecimalEntry.h>
#include <derav2a/general/d2aOpenList.h>

#include <wx/combo.h>
#include <wx/dialog.h>
#include <wx/odcombo.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

// The controls Tab stops at, in the order of the windows: shown, enabled
// and taking the focus from the keyboard; a grid is one stop with its
// editors, a panel none of its own.
void GridTabStops(wxWindow& window, std::vector<wxWindow*>& stops)
{
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShownOnScreen() || !child->IsEnabled())
            continue;
        if (wxDynamicCast(child, wxPropertyGrid)) {
            stops.push_back(child);
            continue;
        }
        if (child->CanAcceptFocusFromKeyboard() && !wxDynamicCast(child, wxPanel))
            stops.push_back(child);
        GridTabStops(*child, stops);
    }
}

// Whether window (the focus, say) is the cell editor of the grid's selected
// row or lies inside it.
bool ZOInCellEditor(const wxPropertyGrid& grid, const wxWindow* window)
{
    const wxWindow* editor = grid.GetEditorControl();
    for (const wxWindow* at = window; editor && at && at != &grid; at = at->GetParent())
        if (at == editor)
            return true;
    return false;
}

// The typed text goes and the row shows its value again. A text cell keeps
// the keyboard with all of its text chosen, so that the keys typed next go
// over it as after the first click (the grid took them and let them fall);
// another editor gives the keyboard back to the grid.
void ZODropTyping(wxPropertyGrid& grid)
{
    wxPGProperty* row = grid.GetSelection();
    grid.EditorsValueWasNotModified();
    // A refused row, no longer marked, gets a cell editor anew: the one it
    // had is hidden and goes, and the keyboard given to it would be lost
    // (Escape no longer reaching the grid or its dialog).
    grid.OnValidationFailureReset(row);
    wxWindow* editor = grid.GetEditorControl();
    if (row && editor)
        row->GetEditorClass()->SetControlStringValue(row, editor, row->GetDisplayedString());
    if (auto* text = wxDynamicCast(editor, wxTextCtrl)) {
        text->SetFocus();
        text->SelectAll();
    } else
        grid.UnfocusEditor();
}

// Escape in the cell being edited drops the typing; false where there is
// nothing to drop, the cell showing its value since the last Escape, so
// that the key is the dialog's.
bool ZOEscapeInCell(wxPropertyGrid& grid, wxWeakRef<wxWindow>& dropped)
{
    wxWindow* editor = grid.GetEditorControl();
    const wxPGProperty* row = grid.GetSelection();
    const auto* text = wxDynamicCast(editor, wxTextCtrl);
    if (text && row && editor == dropped.get() && text->GetValue() == row->GetDisplayedString())
        return false;
    ZODropTyping(grid);
    dropped = grid.GetEditorControl();
    return true;
}

} // namespace

ZOPropertyGrid::ZOPropertyGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                               long style, const wxString& name)
    : wxPropertyGrid(parent, id, pos, size, style, name)
{
    // The toolkit can draw the grid's scroll bars only in a room of some
    // size: until a sizer gives the grid its room (on a page not shown, not
    // before the page is), it has at least this much. Its minimum stays
    // what was asked for.
    wxSize room = GetSize();
    room.IncTo(FromDIP(wxSize(150, 100)));
    SetSize(room);
    ZOThemeGridColours(*this);
    SetExtraStyle(GetExtraStyle() | wxPG_EX_ALWAYS_ALLOW_FOCUS);
    SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY | wxPG_VFB_MARK_CELL | wxPG_VFB_SHOW_MESSAGEBOX);

    const int enterKeys[] = {WXK_RETURN, WXK_NUMPAD_ENTER};
    for (int key : enterKeys)
        AddActionTrigger(wxPG_ACTION_EDIT, key);
    // Dedicated keys reach the grid even while a cell editor has the focus.
    for (int key : enterKeys)
        DedicateKey(key);
    for (int key : enterKeys)
        AddActionTrigger(wxPG_ACTION_NEXT_PROPERTY, key);
    // The key comes here from the cell editors too, before the dialog.
    Bind(wxEVT_CHAR_HOOK, &ZOPropertyGrid::OnCharHook, this);
    Bind(d2aEVT_TEXT_REFUSED, &ZOPropertyGrid::OnTextRefused, this);
    // A cell editor that gets the focus is made, and the grid has bound its
    // own mouse handlers to it.
    Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& event) {
        WatchCellEditor();
        event.Skip();
    });

    // Bound on the dialog, the grid sees its buttons before any handler of
    // the dialog's own table does.
    m_dialog = wxDynamicCast(wxGetTopLevelParent(parent), wxDialog);
    if (m_dialog)
        m_dialog->Bind(wxEVT_BUTTON, &ZOPropertyGrid::OnDialogButton, this);
}

void ZOPropertyGrid::WatchCellEditor()
{
    wxWindow* editor = GetEditorControl();
    if (!editor || editor == m_watchedEditor.get())
        return;
    m_watchedEditor = editor;
    if (auto* text = wxDynamicCast(editor, wxTextCtrl)) {
        // The toolkit's grid takes a right-click into the cell editor as one
        // on its row, which ends the edit: the text being typed is taken or
        // let go and the entry's own menu (Einfügen) acts on no edit. The
        // right-click is the entry's. Bound after the grid's own handler,
        // this one runs first.
        text->Bind(wxEVT_RIGHT_UP, [](wxMouseEvent&) {});
        return;
    }
    // A row's list finds what is typed into it as the program's other lists
    // do, for as long as the grid keeps this editor.
    auto* list = wxDynamicCast(editor, wxOwnerDrawnComboBox);
    if (!list || !list->HasFlag(wxCB_READONLY))
        return;
    auto typing = std::make_shared<std::unique_ptr<ZOTypedChoice>>(std::make_unique<ZOTypedChoice>(*list));
    list->Bind(wxEVT_DESTROY, [typing, list](wxWindowDestroyEvent& event) {
        if (event.GetWindow() == list)
            typing->reset();
        event.Skip();
    });
}

bool ZOPropertyGrid::IsEditing() const
{
    return ZOInCellEditor(*this, FindFocus());
}

void ZOPropertyGrid::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    // Alt with a button's letter belongs to the button, not to the cell
    // editor's list, which would take the letter as the start of an entry.
    if (ZOPressButtonOfLetter(*this, event))
        return;
    if (key == WXK_ESCAPE && modifiers == wxMOD_NONE) {
        if (d2aCloseOpenList(FindFocus()))
            return;
        if (IsEditing() && ZOEscapeInCell(*this, m_droppedEditor))
            return;
    } else if (key == WXK_TAB && (modifiers == wxMOD_NONE || modifiers == wxMOD_SHIFT)) {
        // The row's open list takes the entry it shows, as Enter does, and
        // closes: left open, the next Enter, meant for the control the
        // focus goes on to, would choose in it.
        d2aTakeOpenList(FindFocus());
        // A value that does not pass keeps the user in its cell, with the
        // grid's message.
        if (IsEditing() && !CommitChangesFromEditor())
            return;
        MoveFocusOn(modifiers == wxMOD_NONE);
        return;
    }
    event.Skip();
}

bool ZOPropertyGrid::DoOnValidationFailure(wxPGProperty* property, wxVariant& invalidValue)
{
    // The toolkit tells a refusal that comes with a change of selection
    // (Enter moving on, a click on another row) only while the row is not
    // yet marked as refused: a second wrong entry would keep the user in
    // the cell without a word. Each refused entry is told.
    m_validationInfo.SetFailureBehavior(m_refusedInCell
                                            ? m_permanentValidationFailureBehavior & ~wxPG_VFB_MARK_CELL
                                            : m_permanentValidationFailureBehavior);
    wxWindow* editor = GetEditorControl();
    // A click on a list beside the grid that takes the focus from a refused
    // cell is spent on the refusal, as a click on another row is: the list
    // it opened closes before the message, or its closing afterwards would
    // take the focus from the cell once more and tell the refusal again.
    for (wxWindow* taker = FindFocus(); taker && taker != this; taker = taker->GetParent())
        if (auto* list = wxDynamicCast(taker, wxComboCtrl)) {
            if (list->IsPopupShown())
                list->HidePopup();
            break;
        }
    m_telling = true;
    const bool result = wxPropertyGrid::DoOnValidationFailure(property, invalidValue);
    m_telling = false;
    // The user goes on typing where the value was refused. The focus comes
    // back to the editor as part of the same edit: counted as a new visit
    // of the cell, the toolkit would set its editor up afresh, and the
    // next Enter on the refused text would again say nothing.
    if (!result && editor && editor == GetEditorControl()) {
        editor->SetFocus();
        m_curFocused = editor;
    }
    // The toolkit marks the refused row by letting cell colours override
    // the selection's, and so draws every disabled row with its cell's
    // black instead of the disabled grey: they would look editable. The
    // refused row keeps its red cell editor.
    ClearInternalFlag(wxPG_FL_CELL_OVERRIDES_SEL);
    Refresh();
    return result;
}

bool ZOPropertyGrid::DoPropertyChanged(wxPGProperty* p, unsigned int selFlags)
{
    // Taking a value ends the row's refused state first, and the toolkit
    // then makes the cell editor anew from the value still held: the
    // refused row's old value, left in the editor over the one now taken.
    // The editor shows what the row holds.
    wxPGProperty* row = GetSelection();
    const bool wasRefused = row && row->HasFlag(wxPG_PROP_INVALID_VALUE);
    const bool changed = wxPropertyGrid::DoPropertyChanged(p, selFlags);
    if (wasRefused && GetSelection() == row && GetEditorControl())
        row->GetEditorClass()->UpdateControl(row, GetEditorControl());
    return changed;
}

bool ZOPropertyGrid::CommitChangesFromEditor(wxUint32 flags)
{
    // Under a window manager the message of a refused value takes the
    // focus from the cell editor, and the toolkit takes the focus leaving
    // the grid as a reason to take the typed value once more: refused again
    // while its message is still open, it is then let go unseen, the row
    // no longer marked and the text no longer counted as typed, so the
    // next Enter or click on another row would say nothing. The value is
    // already being told.
    if (m_telling)
        return false;
    return wxPropertyGrid::CommitChangesFromEditor(flags);
}

void ZOPropertyGrid::OnTextRefused(wxCommandEvent& event)
{
    // A text with a character its row does not take, refused as it went
    // into the cell, is told as the row's refusals are: with the row's
    // message, once, and the user stays in the cell. The grid's own way
    // keeps the cell's typing while the message has the focus, which would
    // otherwise take what was typed before as the value.
    wxPGProperty* row = GetSelection();
    wxWindow* editor = GetEditorControl();
    if (!row || !editor || event.GetEventObject() != editor) {
        event.Skip();
        return;
    }
    // The row's message asked with an empty text, which no row takes: a
    // row that checks a text keeps what it reads from it.
    wxVariant none{wxString()};
    GetValidationInfo().SetFailureMessage(wxString());
    row->ValidateValue(none, GetValidationInfo());
    if (GetValidationInfo().GetFailureMessage().empty())
        GetValidationInfo().SetFailureMessage(event.GetString());
    else if (event.GetInt() != 0)
        // What is wrong first: the row's range names no fault in 12 with
        // a blank behind it.
        GetValidationInfo().SetFailureMessage(d2aCharacterRefusal(wxUniChar(event.GetInt())) + "\n" +
                                              GetValidationInfo().GetFailureMessage());
    wxTextCtrl* text = GetEditorTextCtrl();
    wxVariant refused(text ? text->GetValue() : wxString());
    m_refusedInCell = true;
    OnValidationFailure(row, refused);
    m_refusedInCell = false;
    // Nothing of what was typed is kept, as nothing of a refused paste is:
    // the part before the refused key is no value the user meant, and the
    // next Enter would take it. The cell shows the row's value, chosen.
    if (GetSelection() == row && GetEditorControl() == editor)
        ZODropTyping(*this);
    // The user typed: Escape drops an edit before it ends the dialog, as
    // in a cell not yet typed into.
    m_droppedEditor = nullptr;
}

void ZOPropertyGrid::MoveFocusOn(bool forward)
{
    // The toolkit leaves Tab to the grid, whose own Tab looks only for a
    // sibling and finds none where the grid is alone on its page: the
    // focus goes on in the order of the window's controls, as it does
    // from any other control.
    std::vector<wxWindow*> stops;
    GridTabStops(*wxGetTopLevelParent(this), stops);
    const auto at = std::find(stops.begin(), stops.end(), this);
    if (at == stops.end() || stops.size() < 2)
        return;
    const size_t n = stops.size(), i = size_t(at - stops.begin());
    stops[forward ? (i + 1) % n : (i + n - 1) % n]->SetFocusFromKbd();
}

ZOPropertyGrid::~ZOPropertyGrid()
{
    // The toolkit's grid would take the typed value on its way out, with
    // its changed event to a dialog that may be half gone.
    ZODiscardCellEdit(*this);
    // An open list of the cell editor closes while the grid that draws its
    // items is still whole.
    if (auto* list = wxDynamicCast(GetEditorControl(), wxComboCtrl))
        d2aCloseListBeforeGoing(*list);
    if (m_dialog)
        m_dialog->Unbind(wxEVT_BUTTON, &ZOPropertyGrid::OnDialogButton, this);
}

void ZOPropertyGrid::OnDialogButton(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (id == wxID_OK || id == wxID_NO || id == m_dialog->GetAffirmativeId()) {
        // Refused: the dialog stays open with the cell to mend.
        if (!ZOCommitCellEdit(*this))
            return;
    } else if (id == wxID_CANCEL || id == m_dialog->GetEscapeId()) {
        ZODiscardCellEdit(*this);
    }
    event.Skip();
}

bool ZOCommitCellEdit(wxPropertyGrid& grid)
{
    if (!grid.IsEditorsValueModified() || !grid.GetSelection() || !grid.GetEditorControl())
        return true;
    return grid.CommitChangesFromEditor();
}

void ZODiscardCellEdit(wxPropertyGrid& grid)
{
    grid.EditorsValueWasNotModified();
}

void ZOEndTypingOnEscape(wxPropertyGrid& grid)
{
    auto dropped = std::make_shared<wxWeakRef<wxWindow>>();
    grid.Bind(wxEVT_CHAR_HOOK, [&grid, dropped](wxKeyEvent& event) {
        if (ZOPressButtonOfLetter(grid, event))
            return;
        if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE) {
            // The key comes from the window it was pressed in: the focus.
            auto* at = wxDynamicCast(event.GetEventObject(), wxWindow);
            if (d2aCloseOpenList(at))
                return;
            if (ZOInCellEditor(grid, at) && ZOEscapeInCell(grid, *dropped))
                return;
        }
        event.Skip();
    });
}

namespace
{

template <class F> void EachGrid(wxWindow& window, F&& each)
{
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (auto* grid = wxDynamicCast(child, wxPropertyGrid))
            each(*grid);
        EachGrid(*child, each);
    }
}

} // namespace

bool ZOCommitCellEdits(wxWindow& window)
{
    bool taken = true;
    EachGrid(window, [&](wxPropertyGrid& grid) { taken = taken && ZOCommitCellEdit(grid); });
    return taken;
}

void ZODiscardCellEdits(wxWindow& window)
{
    EachGrid(window, [](wxPropertyGrid& grid) { ZODiscardCellEdit(grid); });
}

wxIMPLEMENT_DYNAMIC_CLASS(ZOPGTextCtrlEditor, wxPGTextCtrlEditor);

wxPGWindowList ZOPGTextCtrlEditor::CreateControls(wxPropertyGrid*, wxPGProperty*, const wxPoint&,
                                                  const wxSize&) const
{
    return wxPGWindowList(nullptr);
}

void ZOPGTextCtrlEditor::DrawValue(wxDC& dc, const wxRect& rect, wxPGProperty* property,
                                   const wxString& text) const
{
    wxPropertyGrid* grid = property->GetGrid();
    if (grid && grid->IsPropertySelected(property)) {
        const bool focused = grid->HasFocus();
        const wxColour back = focused ? grid->GetSelectionBackgroundColour() : grid->GetMarginColour();
        const wxColour fore = focused ? grid->GetSelectionForegroundColour() : grid->GetCellTextColour();
        const int rowHeight = grid->GetRowHeight();
        dc.SetBrush(wxBrush(back, wxBRUSHSTYLE_SOLID));
        dc.SetPen(wxPen(back, 1, wxPENSTYLE_SOLID));
        dc.DrawRectangle(rect.x, rect.y - (rowHeight - rect.height), rect.width, rowHeight);
        dc.SetTextForeground(fore);
    }
    wxPGEditor::DrawValue(dc, rect, property, text);
}

wxPGEditor* ZOGetPGTextCtrlEditor()
{
    static wxPGEditor* editor = nullptr;
    if (!editor) {
        // Registered under its class name: its own name is the standard
        // text editor's, which must stay as it is.
        editor = wxPropertyGrid::DoRegisterEditorClass(new ZOPGTextCtrlEditor(),
                                                       wxASCII_STR("ZOPGTextCtrlEditor"));
    }
    return editor;
}

void ZOLabelsFitWhenSized(wxPropertyGrid& grid)
{
    grid.Bind(wxEVT_SIZE, [&grid](wxSizeEvent& event) {
        event.Skip();
        // After the grid has taken its new size itself.
        grid.CallAfter([&grid] {
            // A label starts a gap after the margin and keeps one before
            // the splitter.
            int needs = 0;
            for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it)
                if (!(*it)->IsCategory())
                    needs = std::max(needs, grid.GetTextExtent((*it)->GetLabel()).x);
            needs += grid.GetMarginWidth() + 2 * wxPG_XBEFORETEXT;
            if (grid.GetSplitterPosition() < needs && needs < grid.GetClientSize().x)
                grid.SetSplitterPosition(needs);
        });
    });
}
