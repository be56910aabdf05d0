// The edit of a record element of a current-generation controller's drawing
// (input, output, fixed value, system value, bus channel): the one flow all
// of them follow when the user double-clicks one.
#pragma once

#include <functional>
#include <memory>

class d2aCommand;
class r700DataDlg;
class wxWindow;
class Zoco;

struct r700ZocoEditSchritte {
    // Builds the element's dialog on parent and loads it from the element's
    // controller for the element on the drawing.
    std::function<std::unique_ptr<r700DataDlg>(wxWindow* parent, Zoco& element)> create;
    // After "OK" or "OK, ohne Zuweisen" (zuweisen false): takes the dialog's
    // records, gives kopie (the edit copy) the element's new state, with its
    // old number unless zuweisen, and returns the command that swaps element
    // and controller data with them; null when some value could not be
    // taken.
    std::function<d2aCommand*(r700DataDlg& dlg, Zoco& element, Zoco& kopie, bool zuweisen)> change;
};

// The edit from editCopy, whose canvas property "Original" is the element on
// the drawing: nothing unless the copy is editable; the element is selected;
// in the command group named after its class with " edit" the dialog runs
// and, confirmed, submits its command and the restart of a stopped run as
// one undo step. Cancel, or a value that could not be taken, abandons the
// group: no trace in the history. A copy without its element of the same
// class opens nothing. True when the copy was editable.
bool r700EditZoco(Zoco& editCopy, const r700ZocoEditSchritte& schritte);
