// The program's property grid and the cell editor of rows that show a text
// without being edited in place.
#pragma once

#include <wx/propgrid/editors.h>
#include <wx/propgrid/propgrid.h>
#include <wx/weakref.h>

class wxDialog;

// A property grid with the same colours, focus rule, validation behaviour
// and keys in every parameter dialog: Enter edits the selected row, and
// when it is already being edited, moves on to the next row; Escape ends an
// open list or edit before it reaches the dialog; Tab and Shift+Tab move on
// to the dialog's next or previous control, taking a typed value first;
// Alt with the letter of one of the dialog's buttons presses that button,
// also from a cell editor's list.
// A value still being typed into a cell is never lost nor taken by chance:
// the dialog's OK (or "OK, ohne Zuweisen") takes it as Enter does, and a
// value the row refuses keeps the dialog open and is told each time it is
// refused; Abbrechen drops it; so does
// the grid's end, so that no row changes while its dialog is going away.
class ZOPropertyGrid : public wxPropertyGrid
{
public:
    ZOPropertyGrid(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxPG_DEFAULT_STYLE,
                   const wxString& name = wxASCII_STR(wxPropertyGridNameStr));
    ~ZOPropertyGrid() override;

protected:
    bool DoOnValidationFailure(wxPGProperty* property, wxVariant& invalidValue) override;
    bool DoPropertyChanged(wxPGProperty* p, unsigned int selFlags = 0) override;
    bool CommitChangesFromEditor(wxUint32 flags = 0) override;

private:
    void OnCharHook(wxKeyEvent& event);
    void OnDialogButton(wxCommandEvent& event);
    void OnTextRefused(wxCommandEvent& event);
    // Whether the focus is in the cell editor of the selected row.
    bool IsEditing() const;
    void MoveFocusOn(bool forward);
    // A right-click into the text editor made last stays the editor's; a
    // list editor finds what is typed into it.
    void WatchCellEditor();

    // The dialog whose buttons the grid watches, if it is in one.
    wxDialog* m_dialog = nullptr;
    // While the message of a refused value is on screen.
    bool m_telling = false;
    // While a text refused as it went into the cell is told: the cell is
    // not marked, as its typing goes.
    bool m_refusedInCell = false;
    wxWeakRef<wxWindow> m_watchedEditor;
    // The editor whose typing the last Escape dropped.
    wxWeakRef<wxWindow> m_droppedEditor;
};

// The value being typed into the cell editor of grid, taken as Enter takes
// it: through the row's validation and with the grid's changed event. False
// when the row refused it (the grid has told the user and keeps the cell
// open); true when it was taken or nothing was being typed.
bool ZOCommitCellEdit(wxPropertyGrid& grid);
// The value being typed dropped: the row keeps its value and no event comes.
void ZODiscardCellEdit(wxPropertyGrid& grid);
// The same for every grid within window.
bool ZOCommitCellEdits(wxWindow& window);
void ZODiscardCellEdits(wxWindow& window);
// For a grid that is no ZOPropertyGrid: Escape pressed while a value is
// being typed into its cell drops the typing (an open list closes), the
// cell keeping the keyboard over its value, and goes no further, so that the dialog stays open with its other
// changes. Alt with a button's letter presses the button there too.
void ZOEndTypingOnEscape(wxPropertyGrid& grid);

// Shows the property's text, creates no editing control, and paints a
// selected row over the grid's full row height so that it looks selected
// like any other row.
class ZOPGTextCtrlEditor : public wxPGTextCtrlEditor
{
public:
    wxPGWindowList CreateControls(wxPropertyGrid* grid, wxPGProperty* property, const wxPoint& pos,
                                  const wxSize& size) const override;
    void DrawValue(wxDC& dc, const wxRect& rect, wxPGProperty* property, const wxString& text) const override;

private:
    wxDECLARE_DYNAMIC_CLASS(ZOPGTextCtrlEditor);
};

// The program's one instance, registered with the grid's editor registry
// (which owns it) on the first call.
wxPGEditor* ZOGetPGTextCtrlEditor();

// The column of grid's labels widened to the room its labels need whenever
// the grid is given a size that has that room. A grid on a notebook page
// that is not shown gets its room only when the page shows, and its
// splitter would stay where the small grid had it, cutting the labels.
void ZOLabelsFitWhenSized(wxPropertyGrid& grid);
