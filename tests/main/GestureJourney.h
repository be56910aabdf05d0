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
#include <ostream>
#include <string>
#include <vector>

class Regler;
class d2aCanvasCommandProcessor;
class d2aCommand;
class d2aDocument;
class wxDialog;
class wxWindow;

namespace programtest
{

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

class GestureJourney : public ProgramJourney
{
public:
    // Ends a dialog that stayed open after a gesture that should have
    // closed it; the failure names the gesture.
    static void EndIfStillOpen(wxDialog* dialog, const char* gesture);
    // The texts a window shows, quoted, for a failure that names them.
    static std::string TextsOf(wxWindow& window);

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

    // Closed unsaved, as the user discards a project.
    void CloseDeviceProject();

    // A double click there; how many dialogs came, each answered by answer
    // from inside its loop. With report given, the connection report that
    // asks before the dialog of an element with errors is answered OK, to
    // go on to the dialog, and not counted; report gets its text.
    size_t DoubleClickAnswered(const wxPoint2DDouble& at, pelkotest::ModalAnswers::Answer answer,
                               std::string* report = nullptr);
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

private:
    pelkotest::ModalAnswers::Answer ClickButton(int id, const char* name, const char* gesture);
};

} // namespace programtest
