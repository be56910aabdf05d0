#include "common/ZOPropertyGrid.h"

ZOPropertyGrid::ZOPropertyGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                               long style, const wxString& name)
    : wxPropertyGrid(parent, id, pos, size, style, name)
{
    SetCaptionTextColour(*wxBLACK);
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
