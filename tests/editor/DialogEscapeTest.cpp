// Escape in every dialog of the framework whose cancelling button has an id
// of its own (not the toolkit's cancel id, which the toolkit finds by
// itself): the key, pressed through the window system, does what a click on
// that button does, in the modal and in the modeless forms.
#include "CurrentCanvasView.h"
#include "TestSupport.h"
#include "UserKeys.h"

#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/dialogs/d2aCanvasObjectsDialogs.h>
#include <derav2a/canvas/src/dialogs/d2aGroupDlg.h>
#include <derav2a/canvas/src/dialogs/d2aLayerDialogs.h>
#include <derav2a/canvas/src/dialogs/d2aLayerPropertiesDialog.h>
#include <derav2a/canvas/src/snap/d2aCoordinateEntry.h>
#include <derav2a/canvas/src/transdlg/d2aTransDlg.h>
#include <derav2a/editor/d2aCanvasObjectsDocDialog.h>

#include <gtest/gtest.h>
#include <wx/control.h>
#include <wx/stopwatch.h>

#include <functional>
#include <memory>
#include <ostream>

namespace
{

using pelkotest::UserKeys;

// One test body runs over a table of dialogs. The fixture prepares an object list, the layers and
// the habitat; the factory of a case takes from it what its constructor needs, and the body opens
// the dialog, presses Escape in it and looks at the outcome. A modal case is judged by the value
// ShowModal returns, a modeless one by whether the dialog vanishes. The fixture is built anew for
// each case.
struct EscapeFixture : ::testing::Test, pelkotest::CurrentCanvasView {
    EscapeFixture() : CurrentCanvasView("escape")
    {
        auto* object = new d2aCanvasObject;
        object->SetName("RGL700");
        objects.push_back(object);
        Root()->Append(new d2aCanvasObject);
        layers = document->GetDrawing()->GetLayerSetup();
        habitat = document->GetDrawing()->GetHabitat();
        // The results are dropped: the calls count only for what they do to the layer setup, and
        // they run before a factory hands that setup to a layer dialog.
        layers->GetLayerInfo(0);
        layers->GetLayerInfo(1);
    }

    d2aCanvasObjectList objects;
    d2aLayers* layers = nullptr;
    d2aHabitat* habitat = nullptr;
};

struct EscapeCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and may hold
    // no blanks or punctuation.
    const char* name;
    // Called by the test body, not while the table is set up: the table is initialised before main
    // runs, when no window could be made yet.
    std::function<wxDialog*(EscapeFixture&)> make;
    bool modal;
    // What the dialog's cancelling button ends a modal run with.
    int cancelled;

    // googletest finds this by argument lookup; without it a failing case would be printed as raw
    // bytes.
    friend void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }
};

// Has to differ from every value in the cancelled column, so that a dialog Escape did not close
// fails the comparison: LayerGroups would give 4711 where 1 is expected.
const int stillOpen = 4711;

// Modeless cases carry 0 in the last column, which the test does not read for them. LayerGroups is
// the one modal case that ends with something other than wxID_CANCEL.
const EscapeCase EscapeCases[] = {
    {"ChooseObject",
     [](EscapeFixture& f) { return new d2aCanvasObjectsChooseDialog(nullptr, &f.objects); }, true,
     wxID_CANCEL},
    {"StructuresOfAList",
     [](EscapeFixture& f) { return new d2aCanvasObjectsDialog(nullptr, &f.objects, true); }, true,
     wxID_CANCEL},
    {"StructuresOfADrawing",
     [](EscapeFixture& f) { return new d2aCanvasObjectsDialog(nullptr, f.document->GetDrawing(), true); },
     true, wxID_CANCEL},
    {"StructuresOfADocument",
     [](EscapeFixture& f) { return new d2aCanvasObjectsDocDialog(nullptr, f.document.Get(), true); }, true,
     wxID_CANCEL},
    {"CoordinateEntry",
     [](EscapeFixture&) { return new d2aCoordinateEntry(nullptr, wxID_ANY, true, "coordinates"); }, true,
     wxID_CANCEL},
    {"CoordinateEntryModeless",
     [](EscapeFixture&) { return new d2aCoordinateEntry(nullptr, wxID_ANY, false, "coordinates"); },
     false, 0},
    {"ChooseLayer",
     [](EscapeFixture& f) { return new d2aLayerDlg(f.habitat, nullptr, f.layers, false, true, "layers"); },
     true, wxID_CANCEL},
    {"ChooseLayerModeless",
     [](EscapeFixture& f) { return new d2aLayerDlg(f.habitat, nullptr, f.layers, false, false, "layers"); },
     false, 0},
    {"LayerOrder", [](EscapeFixture& f) { return new d2aLayerOrderDlg(nullptr, nullptr, f.layers, "order"); },
     false, 0},
    {"LayerProperties",
     [](EscapeFixture& f) { return new LayerPropertiesDialog(nullptr, f.layers, "properties"); }, false, 0},
    {"LayerGroups", [](EscapeFixture& f) { return new d2aGroupDlg(f.habitat, nullptr, "groups"); }, true, 1},
    {"Transform", [](EscapeFixture&) { return new d2aTransDlg(nullptr, true); }, true, wxID_CANCEL},
    {"TransformModeless", [](EscapeFixture&) { return new d2aTransDlg(nullptr, false); }, false, 0},
};

// EscapeFixture already is a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DialogEscape : public EscapeFixture, public ::testing::WithParamInterface<EscapeCase>
{
protected:
    // The first control within window that takes the keyboard itself.
    static wxWindow* FirstControl(wxWindow& window)
    {
        // Depth first, in the order of the child list. A hidden or disabled child is passed over
        // together with all that lies in it.
        for (wxWindow* child : window.GetChildren()) {
            if (!child->IsShown() || !child->IsEnabled())
                continue;
            if (wxWindow* inner = FirstControl(*child))
                return inner;
            // Only a control without children counts, so a compound control is represented by the
            // part inside it that takes the focus.
            if (wxDynamicCast(child, wxControl) && child->GetChildren().empty() && child->AcceptsFocus())
                return child;
        }
        return nullptr;
    }
    // Escape pressed with the keyboard in the dialog's first control, as
    // the dialog opened.
    static void PressEscapeIn(wxDialog& dialog)
    {
        wxWindow* control = FirstControl(dialog);
        // A failed ASSERT leaves only this helper. The caller goes on and waits for its time
        // limit, with the test already marked as failed.
        ASSERT_TRUE(control);
        ASSERT_TRUE(UserKeys::Focus(*control));
        UserKeys::Press(WXK_ESCAPE);
    }
    // Keeps dispatching events while it waits, because the key arrives through the event queue.
    // After two seconds it gives up and returns the condition as it then stands.
    static bool Until(const std::function<bool()>& done)
    {
        wxStopWatch watch;
        while (!done() && watch.Time() < 2000) {
            wxYield();
            wxMilliSleep(5);
        }
        return done();
    }
};

TEST_P(DialogEscape, DoesWhatItsCancellingButtonDoes)
{
    const EscapeCase& c = GetParam();
    // A wxDialog is given up with Destroy, not with delete, since events for it may still be
    // pending.
    std::unique_ptr<wxDialog, void (*)(wxDialog*)> dialog(c.make(*this),
                                                          [](wxDialog* d) { d->Destroy(); });
    if (c.modal) {
        pelkotest::ModalAnswers answers;
        answers.Then([](wxDialog* shown) {
            // ShowModal blocks, so the key press is queued beforehand and runs within the dialog's
            // own event loop.
            shown->CallAfter([shown] {
                PressEscapeIn(*shown);
                // Without this way out a dialog that ignores the key would keep ShowModal from
                // returning, and the whole run would hang.
                if (!Until([shown] { return !shown->IsModal(); }))
                    shown->EndModal(stillOpen);
            });
            // Gives no answer in the dialog's place, so it really opens and ends by the key.
            return int(wxID_NONE);
        });
        EXPECT_EQ(dialog->ShowModal(), c.cancelled);
    } else {
        dialog->Show();
        PressEscapeIn(*dialog);
        EXPECT_TRUE(Until([&] { return !dialog->IsShown(); })) << "the dialog stayed open";
    }
}

INSTANTIATE_TEST_SUITE_P(Framework, DialogEscape, ::testing::ValuesIn(EscapeCases),
                         [](const ::testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

} // namespace
