// Journeys over any device of the new-project dialog: a new project with the
// device, elements placed from its catalogue, the state of the drawing's
// history, and dialogs closed as the user closes them, with Escape or with
// the pointer on Abbrechen, from inside their running loop.
#pragma once

#include "ProgramJourney.h"

#include <derav2a/canvas/d2aCanvasObject.h>

#include <wx/geometry.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

class Regler;
class ZoDrawingEditorModal;
class d2aCanvasCommandProcessor;
class d2aCommand;
class d2aDocument;
class wxDialog;
class wxPGProperty;
class wxPropertyGrid;
class wxTextCtrl;
class wxTreeCtrl;
class wxWindow;

namespace programtest
{

// How a text goes in: key by key at a user's pace, every key at once as a
// fast typist's keys reach a busy program, or pasted from another program.
enum class EntryHow { Typed, TypedFast, Pasted };

inline const char* EntryHowName(EntryHow how)
{
    return how == EntryHow::Typed ? "Typed" : how == EntryHow::TypedFast ? "TypedFast" : "Pasted";
}

// What a cancelled edit must leave as it was: the steps of the history, the
// one undo would take back, whether one can be redone and the document's
// count of changes since it was saved.
struct HistoryState {
    size_t steps = 0;
    const d2aCommand* current = nullptr;
    bool canRedo = false;
    std::int32_t changes = 0;
    bool operator==(const HistoryState&) const = default;
};

inline void PrintTo(const HistoryState& state, std::ostream* out)
{
    *out << state.steps << " steps, current " << state.current << ", redo " << state.canRedo << ", "
         << state.changes << " changes";
}

// One entry of a catalogue: its label and the kind it belongs to.
struct CatalogueEntry {
    wxString label;
    std::string kind;
    std::string className;
};

// The kind of a catalogue entry (input, output, bus value, fixed value,
// signal, block, device), from its group and its class.
std::string KindOf(const wxString& group, const std::string& className);
// The built-in entries of the shown catalogue, in its order.
std::vector<CatalogueEntry> CatalogueEntries(wxTreeCtrl& tree);

// The name of a test of the device of that number in the new-project
// dialog: its label, each character other than a letter or digit a "_".
std::string DeviceTestName(const ::testing::TestParamInfo<int>& info);

class GestureJourney : public ProgramJourney
{
public:
    // How a text goes into a field: typed key by key, or from another
    // program that copied it: pasted over all the field shows with Ctrl+V
    // or from the field's context menu, or its selection pasted by a middle
    // click into the emptied field.
    enum class Entering { Typed, Pasted, FromContextMenu, ByMiddleClick };
    static const char* NameOf(Entering entering);
    // Ends a dialog that stayed open after a gesture that should have
    // closed it; the failure names the gesture.
    static void EndIfStillOpen(wxDialog* dialog, const char* gesture);
    // The texts a window shows, quoted, for a failure that names them.
    static std::string TextsOf(wxWindow& window);
    // The grid of the page shown, or of the window where it has no pages.
    static wxPropertyGrid* ShownGrid(wxWindow& window);
    // The row that shows the label in one of the window's grids; grid gets
    // that grid.
    static wxPGProperty* RowLabelled(wxWindow& window, const wxString& label, wxPropertyGrid*& grid);
    // The text a text field or a spin control shows.
    static wxString ShownBy(wxWindow& control);
    // The value a value row holds, or -1 for another row.
    static std::int32_t HeldBy(wxPGProperty* row);

protected:
    Regler* Device();
    d2aCanvasObject* DeviceRoot();
    d2aCanvasCommandProcessor* History();
    d2aDocument* Document();
    HistoryState StateNow();

    // A new project with the device of that type in the new-project dialog,
    // its program drawing shown.
    bool NewProjectWith(int devType);
    // The elements on the drawing, not released.
    std::vector<d2aCanvasObject*> Elements();
    // Whether the element is on the drawing, not released.
    bool OnDrawing(const d2aCanvasObject* element);
    // The catalogue entry clicked, then the drawing at the point: the one
    // element it placed, or null.
    d2aCanvasObject* PlaceEntry(const wxString& label, const wxPoint2DDouble& at);
    // The middle of the element's body, where a click meets it.
    static wxPoint2DDouble CentreOf(d2aCanvasObject& element);

    // A click on empty paper near the top left corner of the view: nothing
    // is selected and the keys go to the drawing.
    void ClickEmptyPaper();
    // A key typed into the drawing after a click on empty paper.
    void KeyOnPaper(int keycode, int modifiers = 0);
    // A text written with the tool bar's text tool: a click on the paper,
    // the keys typed, then the selection mode.
    void TypeText(const std::string& text);

    // The symbol editor running modally, if one is.
    static ZoDrawingEditorModal* RunningSymbolEditor();
    // The symbol editor that the gesture opens: body acts in its running
    // loop, and the editor ends afterwards. False when no editor came.
    bool InSymbolEditorOpenedBy(const std::function<void()>& gesture,
                                const std::function<void(ZoDrawingEditorModal&)>& body);

    // Closed unsaved, as the user discards a project.
    void CloseDeviceProject();

    // A double click there; how many dialogs came, each answered by answer
    // from inside its loop. With report given, the connection report that
    // asks before the dialog of an element with errors is answered OK, to
    // go on to the dialog, and not counted; report gets its text.
    size_t DoubleClickAnswered(const wxPoint2DDouble& at, pelkotest::ModalAnswers::Answer answer,
                               std::string* report = nullptr);
    // In the dialog of an input element: Eingang 1 chosen and made analog;
    // its grid.
    static wxPropertyGrid* AnalogInputOne(wxDialog& dialog);
    // The message box of the connection check that asks whether to go on.
    static bool IsConnectionReport(wxDialog& dialog);

    // Answers that close the dialog as a user does: Escape typed with the
    // pointer over it, or a click on its Abbrechen button. Either fails the
    // test and cancels the dialog when it stays open.
    pelkotest::ModalAnswers::Answer Escape();
    pelkotest::ModalAnswers::Answer ClickCancel();
    // A click on the dialog's OK button; it too fails the test and cancels
    // the dialog when it stays open.
    pelkotest::ModalAnswers::Answer ClickOk();

    // The dialog a double click on the element opens, driven from inside
    // its running loop; the number of dialogs shown (the connection report
    // that may ask first answered OK and not counted). A dialog that drive
    // left open, with no gesture to end it, fails the test a while later.
    size_t DriveDialog(d2aCanvasObject& element, std::function<void(wxDialog&)> drive);
    // The answer that drives a dialog so from inside its loop.
    static pelkotest::ModalAnswers::Answer Driven(std::function<void(wxDialog&)> drive);
    // In a dialog's loop: a click on the value of the grid's row opens its
    // field, and the text typed (or pasted) there replaces what it showed;
    // no Enter. False, with a failure, when the field does not show the
    // text (or shown, where the field writes what is typed otherwise).
    bool TypeIntoRow(wxPropertyGrid& grid, wxPGProperty* row, const wxString& text,
                     const wxString& shown = wxString(), Entering how = Entering::Typed);
    // In a dialog's loop: a click into the text field, and the text typed
    // (or pasted) there replaces what it showed; no Enter. False, with a
    // failure, when the field does not show the text (or shown).
    bool TypeIntoField(wxTextCtrl& field, const wxString& text, const wxString& shown = wxString(),
                       Entering how = Entering::Typed);
    // The same into a text field or a spin control, whatever it then shows:
    // what it shows, once it has settled.
    wxString EnterInto(wxWindow& control, const wxString& text, Entering how);
    // A click into the text of a field, which then has the keyboard.
    void ClickInto(wxWindow& control);
    // In a dialog's loop: a click on the tab of each notebook page the
    // control lies on that is not shown; false when it still is not shown.
    bool ShowPageOf(wxWindow& control);
    // How the user ends a dialog while a value is still being typed: a
    // click on OK (the dialog's first confirming button) or on Abbrechen,
    // or Escape (a second Escape when the first ended only the typing).
    enum class Ending { Ok, Cancel, Escape };
    static const char* NameOf(Ending ending);
    // In a dialog's loop, last: the gesture that ends the dialog so, left
    // for the dialog's own loop to handle, as it handles a user's; a dialog
    // still open a while later fails the test and is cancelled.
    void EndDialogBy(wxDialog& dialog, Ending ending);

private:
    // Where a click goes into the text of a field, left of the buttons of
    // a spin control.
    static wxPoint TextOf(wxWindow& control);
    // All the field shows, which has the focus, replaced by the text.
    void Enter(wxWindow& control, const wxString& text, Entering how);
    void EscapeTwiceIfTyping(wxDialog& dialog);
    pelkotest::ModalAnswers::Answer ClickButton(int id, const char* name, const char* gesture);
};

} // namespace programtest
