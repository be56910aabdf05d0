/*
 * Checks signal elements, which join whatever is wired to them into one net when they carry the
 * same name. The fixture supplies a controller with a drawing; AddSignal and Wired fill it, and
 * Connected clears the visit flags before it searches from an element or a pin. Renaming goes
 * through a modal dialog, answered by a queued function, and through the controller's command
 * processor, so that it can be undone. Collecting, saving, loading and drawing work on signals
 * that stand in no drawing.
 */
#include "ElementPinsSupport.h"
#include "ProjectTextSupport.h"
#include "TestController.h"
#include "TestSupport.h"
#include "model/ZoPin.h"
#include "model/ZocoSignal.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aWalkerFilter.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/intl.h>

#include <sstream>

using pelkotest::ExpectAsserts;
using pelkotest::ModalAnswers;

namespace
{

// A signal element 2500 wide, as the older controller's.
class WideSignal : public ZocoSignal
{
public:
    // The true asks the base class for pins, which it asserts against for SignalTyp::Unbenutzt, so
    // typ has to be another type.
    WideSignal(d2aCanvasObject* parent, SignalTyp typ, const wxString& name) : ZocoSignal(parent, true, typ)
    {
        SetSize(2500, 300);
        SetSignalName(name);
        SetPins();
    }
};

// An element with one pin "p" that anything may join.
class PinElement : public ZocoEinAus
{
public:
    // Inside this constructor the call reaches PinElement's own SetPins; made from a base
    // constructor it would not.
    PinElement() { SetPins(); }
    void SetPins() override { AddZocoPin("p", AnyPin, 0, 0); }
};

// Gives the first pin in child order, or null if there is none. The object must have a child list,
// as it is dereferenced unchecked.
d2aPin* PinOf(d2aCanvasObject* object)
{
    for (const d2aCanvasObjectPtr& child : *object->GetChildObjectList())
        if (auto* pin = wxDynamicCast(child.Get(), d2aPin))
            return pin;
    return nullptr;
}

struct SignalFixture : ::testing::Test {
    // The controller member is already built when this body runs; the rules are in place before a
    // test adds its elements.
    SignalFixture() { elementtest::UseConnectionRules(); }

    d2aCanvasObject* Root() const { return controller->Root(); }

    // The drawing takes the element, and the plain pointer returned is for use while the drawing
    // holds it.
    WideSignal* AddSignal(SignalTyp typ, const wxString& name)
    {
        auto* signal = new WideSignal(Root(), typ, name);
        controller->GetDrawing()->Append(signal);
        return signal;
    }
    // The pin of a new element wired to the signal's pin.
    d2aPin* Wired(ZocoSignal* signal)
    {
        auto* element = new PinElement;
        controller->GetDrawing()->Append(element);
        // The two pins are joined directly, without a wire object between them.
        PinOf(element)->ConnectTo(PinOf(signal));
        return PinOf(element);
    }
    // A search passes over elements whose Bin flag is set, so flags left from an earlier search
    // would hide pins from the next one.
    void ClearBins()
    {
        d2aWalker_SetSpecificFlagsCanvasObjects clear(d2aCanvasOFlags::Bin | d2aCanvasOFlags::Bin2);
        clear.Start(Root(), false);
    }
    // Without a pin the search starts from the whole element, with one from that pin. The flags
    // are cleared first, so a test that sets Bin itself has to call FindConnectedPins directly.
    d2aCanvasObjectList Connected(d2aCanvasObject* from, d2aPin* pin = nullptr)
    {
        ClearBins();
        d2aCanvasObjectList found;
        from->FindConnectedPins(found, pin);
        return found;
    }

    d2aSmrtPtr<TestController> controller{new TestController};
};

} // namespace

// Four elements, each wired to a pin of its own: x, y and z hang on signals named "A", w on one
// named "a". Names are compared with case, so w stays outside the net, while Von and Nach make no
// difference.
TEST_F(SignalFixture, ElementsOfOneNameAreOneNetWhateverTheirType)
{
    ZocoSignal* handA1 = AddSignal(SignalTyp::Nach, "A");
    ZocoSignal* handA2 = AddSignal(SignalTyp::Nach, "A");
    ZocoSignal* takeA = AddSignal(SignalTyp::Von, "A");
    ZocoSignal* takeLower = AddSignal(SignalTyp::Von, "a");
    d2aPin* x = Wired(handA1);
    d2aPin* y = Wired(handA2);
    d2aPin* z = Wired(takeA);
    d2aPin* w = Wired(takeLower);
    EXPECT_TRUE(handA1->IsVirtualConnect());

    // Each of the three has to reach all three pins, its own partner included, so the net does not
    // depend on where the search starts.
    for (ZocoSignal* from : {handA1, handA2, takeA}) {
        const d2aCanvasObjectList found = Connected(from);
        EXPECT_TRUE(found.Find(x) && found.Find(y) && found.Find(z));
        EXPECT_FALSE(found.Find(w));
    }
    // From an element's pin the net runs through the signals; their own
    // pins are never listed.
    const d2aCanvasObjectList found = Connected(x->GetParent(), x);
    EXPECT_TRUE(found.Find(y) && found.Find(z));
    EXPECT_FALSE(found.Find(w));
    EXPECT_FALSE(found.Find(PinOf(handA2)));

    // A wire search from one element's pin reaches the other side.
    ClearBins();
    d2aCanvasObjectList through;
    EXPECT_TRUE(x->FindWiresToPin(z, &through));
    // The list collects what the search passed on its way, here the signal next to x.
    EXPECT_TRUE(through.Find(handA1));
    ClearBins();
    // Without a list only the yes or no is wanted; w hangs on the lower-case name and cannot be
    // reached.
    EXPECT_FALSE(x->FindWiresToPin(w, nullptr));
}

TEST_F(SignalFixture, ReleasedElementsAndVisitedOnesStayApart)
{
    ZocoSignal* a = AddSignal(SignalTyp::Nach, "A");
    ZocoSignal* released = AddSignal(SignalTyp::Von, "A");
    d2aPin* y = Wired(released);
    // Name and wiring stay as they were; the release alone takes the element and its partner out
    // of the net.
    released->SetRelease(true);
    EXPECT_FALSE(Connected(a).Find(y));

    released->SetRelease(false);
    ClearBins();
    // The order matters: flags are cleared, then this one is set, then the search runs. Connected
    // would clear it again before searching.
    released->SetBin(true);
    d2aCanvasObjectList found;
    a->FindConnectedPins(found);
    EXPECT_FALSE(found.Find(y));
}

// The chosen signals are those with the Selected flag. Their number is returned, their common name
// is empty as soon as two differ, and the list of names also takes in signals that are not chosen.
TEST_F(SignalFixture, CollectingGivesEveryNameOnceAndTheCommonNameOfTheChosen)
{
    struct Case {
        std::vector<const char*> selected;
        const char* common;
    };
    for (const Case& c : {Case{{"A", "A", "B"}, ""}, Case{{"A", "A"}, "A"}, Case{{"B"}, "B"}}) {
        d2aCanvasObjectList objects;
        for (const char* name : c.selected) {
            d2aSmrtPtr<ZocoSignal> signal = new WideSignal(nullptr, SignalTyp::Von, name);
            signal->SetSelected(true);
            objects.push_back(signal.Get());
        }
        objects.push_back(new WideSignal(nullptr, SignalTyp::Nach, "C"));
        objects.push_back(new PinElement);
        // Filled beforehand, so that an empty result shows that CollectSignals wrote it.
        wxString common = "x";
        wxArrayString names;
        EXPECT_EQ(ZocoSignal::CollectSignals(common, names, objects, d2aCanvasOFlags::Selected),
                  int(c.selected.size()));
        EXPECT_EQ(common, c.common);
        // With the unselected "C" added, A, A, B give the three names A, B, C; A, A give A, C; and
        // B gives B, C.
        EXPECT_EQ(names.size(), c.selected.size() == 3 ? 3u : 2u);
        EXPECT_NE(names.Index("C"), wxNOT_FOUND);
        // Bin2 marks what was chosen: the front is a selected signal, the back an element that is
        // no signal.
        EXPECT_TRUE(objects.front()->GetBin2());
        EXPECT_FALSE(objects.back()->GetBin2());
    }
}

// The signal handed to ZoRenameSignals is renamed although it is not selected, together with the
// selected b; the unselected other keeps its name.
TEST_F(SignalFixture, RenamingTheChosenSignalsIsOneStepThatUndoes)
{
    ZocoSignal* a = AddSignal(SignalTyp::Nach, "A");
    ZocoSignal* b = AddSignal(SignalTyp::Von, "B");
    ZocoSignal* other = AddSignal(SignalTyp::Von, "C");
    auto* element = new PinElement;
    controller->GetDrawing()->Append(element);
    // Selected but no signal: the rename leaves it out and takes its selection away.
    element->SetSelected(true);
    b->SetSelected(true);

    wxArrayString offered;
    wxString shown = "x";
    ModalAnswers answers;
    // The answer has to be queued before ZoRenameSignals opens its dialog; the function then runs
    // on that dialog and notes what it offers.
    answers.Then([&](wxDialog* dialog) {
        // Another kind of dialog gives null and is cancelled, so the rename returns false and the
        // test stops there.
        auto* signalDialog = dynamic_cast<ZocoSignalDlg*>(dialog);
        if (!signalDialog)
            return int(wxID_CANCEL);
        offered = signalDialog->GetNameField()->GetStrings();
        shown = signalDialog->GetSignalName();
        signalDialog->SetSignalName("Pumpe");
        return int(wxID_OK);
    });
    ASSERT_TRUE(ZoRenameSignals(a, Root(), nullptr));
    EXPECT_EQ(answers.Titles(), std::vector<std::string>{wxGetTranslation("Signal-Name").utf8_string()});
    // Must stop on a wrong count, because the next line reads three entries by index.
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0] + offered[1] + offered[2], "ABC");
    // The chosen names A and B differ, so the field starts empty.
    EXPECT_EQ(shown, "");
    EXPECT_FALSE(element->GetSelected());
    EXPECT_EQ(a->GetSignalName(), "Pumpe");
    EXPECT_EQ(b->GetSignalName(), "Pumpe");
    EXPECT_EQ(other->GetSignalName(), "C");

    // The shown name follows on the next update.
    EXPECT_NE(a->GetShownName(), "Pumpe");
    // Renaming changes only the signal's name; the shown text is a copy that Update refreshes.
    a->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(a->GetShownName(), "Pumpe");

    // A single Undo brings back both names, so the two renames form one step.
    controller->Processor()->Undo();
    EXPECT_EQ(a->GetSignalName(), "A");
    EXPECT_EQ(b->GetSignalName(), "B");
    controller->Processor()->Redo();
    EXPECT_EQ(a->GetSignalName(), "Pumpe");
    EXPECT_EQ(b->GetSignalName(), "Pumpe");
    // Undoing a second time shows that the redo kept the old names.
    controller->Processor()->Undo();
    EXPECT_EQ(a->GetSignalName(), "A");
    EXPECT_EQ(b->GetSignalName(), "B");

    // Cancel submits nothing.
    answers.Then(wxID_CANCEL);
    const size_t steps = controller->Processor()->GetRootGroup()->GetCount();
    EXPECT_FALSE(ZoRenameSignals(a, Root(), nullptr));
    EXPECT_EQ(controller->Processor()->GetRootGroup()->GetCount(), steps);
}

TEST_F(SignalFixture, ANewElementAndItsRefusals)
{
    d2aSmrtPtr<ZocoSignal> signal = new ZocoSignal;
    EXPECT_EQ(signal->GetSignalTyp(), SignalTyp::Unbenutzt);
    EXPECT_EQ(signal->GetSignalName(), wxGetTranslation("Signal-Kennung_xy"));
    EXPECT_EQ(signal->GetBez(), wxGetTranslation("unbenutzt"));
    EXPECT_EQ(signal->GetNum(), 0);
    EXPECT_EQ(signal->GetShownName(), "");
    EXPECT_EQ(signal->GetEinAus(), nullptr);
    EXPECT_EQ(signal->GetNameFieldSize(), wxDefaultSize);
    signal->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(signal->GetShownName(), wxGetTranslation("Signal-Kennung_xy"));

    {
        ExpectAsserts asserts;
        // The condition needs either no pins or a used type; with true and Unbenutzt both halves
        // are false, so it asserts.
        d2aSmrtPtr<ZocoSignal> refused = new ZocoSignal(nullptr, true, SignalTyp::Unbenutzt);
        EXPECT_TRUE(asserts.Saw("!pins || st != SignalTyp::Unbenutzt"));
    }
    {
        ExpectAsserts asserts;
        // An element that is not editable might refuse for that reason alone; set editable, the
        // refusal has to come from ZocoSignal itself.
        signal->SetEditable(true);
        EXPECT_FALSE(signal->DoStartEdit(0, 0));
        EXPECT_TRUE(asserts.Saw("Not editable this way. ZocoSignal objects are not edited individually but "
                                "together."));
    }
    EXPECT_EQ(SignalTyp(7).Get(), SignalTyp::Nach);
    EXPECT_EQ(SignalTyp::GetAuswahl().size(), 3u);
}

TEST_F(SignalFixture, TypeAndNameAreWrittenAndRequired)
{
    // The name holds <, >, & and quotes, which have to be escaped in an attribute and come back
    // unchanged.
    d2aSmrtPtr<WideSignal> signal = new WideSignal(nullptr, SignalTyp::Von, "Vorlauf <1> & \"2\"");
    const std::string text = projecttext::SaveText(*signal);
    EXPECT_NE(text.find("typ=\"1\""), std::string::npos);

    // Taking the target as a smart pointer keeps an object made in the call alive during the load
    // and frees it afterwards.
    const auto load = [](const std::string& source, d2aSmrtPtr<ZocoSignal> into) {
        std::istringstream in(source);
        d2aIOHandlerPelkoIn reader;
        return reader.Load(in, into.Get());
    };
    d2aSmrtPtr<ZocoSignal> read = new ZocoSignal;
    ASSERT_TRUE(load(text, read));
    EXPECT_EQ(read->GetSignalTyp(), SignalTyp::Von);
    EXPECT_EQ(read->GetSignalName(), "Vorlauf <1> & \"2\"");
    ASSERT_NE(PinOf(read.Get()), nullptr);
    EXPECT_EQ(PinOf(read.Get())->GetName(), "Out");

    for (const char* attribute : {" typ=\"1\"", " name=\""}) {
        std::string broken = text;
        const std::size_t at = broken.find(attribute);
        ASSERT_NE(at, std::string::npos);
        // Replaces the blank and the first letter, so typ becomes xyp and name becomes xame. The
        // text stays well formed, and the load fails for the missing attribute rather than for its
        // syntax.
        broken.replace(at, 2, " x");
        pelkotest::LogCapture log;
        EXPECT_FALSE(load(broken, new ZocoSignal)) << attribute;
    }
}

TEST_F(SignalFixture, DrawnInTheSignalStrokeAndFilled)
{
    d2aSmrtPtr<WideSignal> signal = new WideSignal(nullptr, SignalTyp::Nach, "Vorlauf");
    // Without the update the shown name would still be the old one when the element is drawn.
    signal->Update(d2aCanvasObject::UpdateAll);
    // 10 units a pixel.
    const wxImage image = elementtest::Draw(signal.Get(), 300, 0.1);
    const wxColour green(0, 128, 0), white(255, 255, 255);
    EXPECT_TRUE(elementtest::Like(elementtest::At(image, 100, 3), green));  // top edge
    EXPECT_TRUE(elementtest::Like(elementtest::At(image, 10, 15), green));  // pin stub
    EXPECT_TRUE(elementtest::Like(elementtest::At(image, 100, 25), white)); // filled, below the name
}
