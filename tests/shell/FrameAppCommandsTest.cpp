// The main window's commands: undo and redo by the rules of the shown
// drawing's and the document's history, the controller commands without a
// controller, the language and manual messages, the simulation limit, and
// the search and style entries handed to the rooms that own the dialogs.
#include "../Rgl700/ConnTestSupport.h"
#include "../Rgl700/PasteTestSupport.h"
#include "../Rgl700/ZocoTestSupport.h"
#include "FrameAppFixture.h"
#include "ForeignClipboard.h"
#include "TestSupport.h"

#include "Rgl500/DataGeraet/GeraetDlg.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/DialogErzeug.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/FunkSolReg.h"
#include "Rgl500/FunkStart.h"
#include "Rgl500/RGL500.h"
#include "Rgl700/CopyPasteWiz.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/RearrangeIosDlg.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/elements/ZocoSignal700.h"
#include "Rgl700/simulation/Q9Simulation.h"
#include "common/ZORearrangeList.h"
#include "common/ZOTranslation.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDocument.h"
#include "model/ZoPin.h"
#include "model/ZocoDemo.h"
#include "model/ZocoSignal.h"
#include "platform/ZoClipboardOffers.h"
#include "shell/FrameAppServices.h"
#include "shell/ZoDnD/d2aDnDNonRglObjectData.h"

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/dialogs/d2aCanvasObjectsDialogs.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool2/d2aDragMultiTool.h>
#include <derav2a/docview/d2aDocviewGlobal.h>

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/choicdlg.h>
#include <wx/clipbrd.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using pelkotest::ExpectAsserts;
using pelkotest::ModalAnswers;

namespace
{

// An undoable command that counts in a variable of the test, so the number tells which history has
// run. The counter is held by reference and has to live as long as the command can still be done
// or undone.
class CountCommand : public d2aCommand
{
public:
    explicit CountCommand(int& count)
        : d2aCommand(true, NoCommandId, NoCommandTypeId, "count"), m_count(count)
    {
    }
    // The result tells the processor whether the step succeeded. From 0, Do gives 1 and true; Undo
    // then gives 0, which still counts as success, and a count below zero would be a failure.
    bool Do() override { return ++m_count > 0; }
    bool Undo() override { return --m_count >= 0; }

protected:
    // The clone counts in the same variable as its original.
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return new CountCommand(m_count); }

private:
    int& m_count;
};

// Answers every message box, keeping its text.
ModalAnswers::Answer KeepMessage(std::vector<std::string>& texts)
{
    // The texts are taken by reference, so the vector must outlive the answer. A dialog of another
    // kind gets OK too but leaves no text, and a test that compares the texts then fails.
    return [&texts](wxDialog* shown) {
        if (auto* box = dynamic_cast<wxMessageDialog*>(shown))
            texts.push_back(box->GetMessage().utf8_string());
        return int(wxID_OK);
    };
}

// A project document current in the central processor, and an active part
// showing a drawing of its own. The frame exists before the part becomes
// active, so it follows it.
class FrameCommandsTest : public FrameAppFixture
{
protected:
    // An older controller in a symbol of the document, the active one.
    d2aSmrtPtr<RGL500> PlaceOlderController()
    {
        d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
        auto* cameleon = new d2aCameleon("older");
        m_document->GetDrawing()->GetRootObject()->Append(cameleon);
        // The controller lies in the drawing of the symbol's diagram, two levels below the
        // document's drawing. It has a drawing and a history of its own, and the tests look for
        // its undo steps there.
        cameleon->GetDiagram(true)->GetDrawing()->GetRootObject()->Append(rgl.Get());
        return rgl;
    }
    // Puts a command processor of the test in place of the global one and keeps the old one for
    // TearDown. The document is added to the new processor before it becomes the current one, and
    // the frame is built once both are in place.
    void SetUp() override
    {
        FrameAppFixture::SetUp();
        m_saved = d2aDocviewProcessor();
        m_central = new ZoCommandProcessor;
        TheDocviewGlobal->SetDocviewCommandProcessor(m_central.Get());
        m_document = new ZoDocument;
        m_document->SetFilename(wxFileName("/p/Anlage.pdw"));
        m_central->AddDocument(m_document.Get());
        m_central->SetCurrentDocument(m_document.Get());
        Frame();
        Show(new d2aDrawing);
    }
    // Takes down in the reverse order of SetUp. The active part is cleared before m_part lets go
    // of it, so the global does not point at a part that is gone, and the old processor is back
    // before the base fixture finishes.
    void TearDown() override
    {
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
        m_part = nullptr;
        m_central->RemoveDocument(m_document.Get());
        TheDocviewGlobal->SetDocviewCommandProcessor(m_saved.Get());
        FrameAppFixture::TearDown();
    }
    // Shows the drawing in a new part and makes that part active. The active part is set to null
    // first, so the old one is no longer active when m_part releases it. Tests that show a
    // controller's drawing end by showing an empty one, so the fixture has let go of the
    // controller's drawing before the controller itself goes. A tool controller belongs to one
    // part, so a test that needs one makes it after this call.
    void Show(d2aDrawing* drawing)
    {
        m_drawing = drawing;
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
        m_part = new d2aDrawingPart(100, 80, new d2aBlindDrawer2D(100, 80));
        m_part->SetShowObject(drawing->GetRootObject());
        d2aCanvasGlobals->SetActiveDrawingPart(m_part.Get());
    }
    d2aCommandProcessor* DrawingProcessor() const { return m_drawing->GetCanvasCommandProcessor(); }
    // Runs the frame's handlers for the entry at once, so the next line of a test can check the
    // effect. No update handler is asked first, which means that a command is reached even where
    // its entry would be disabled.
    void Send(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        Frame().ProcessWindowEvent(event);
    }

    d2aSmrtPtr<d2aDocumentCommandProcessor> m_saved;
    d2aSmrtPtr<ZoCommandProcessor> m_central;
    d2aSmrtPtr<ZoDocument> m_document;
    d2aSmrtPtr<d2aDrawing> m_drawing;
    d2aSmrtPtr<d2aDrawingPart> m_part;
};

// The cases are steps of one story: each starts from the state the previous one left, so their
// order matters. The command done in the second case is the one undone in the third, and the
// active part removed in the sixth is still missing in the last two.
TEST_F(FrameCommandsTest, UndoRedoRules)
{
    int count = 0;
    d2aSmrtPtr<d2aCommandProcessor> foreign = new d2aCommandProcessor;
    d2aSmrtPtr<ZoDocument> library = new ZoDocument;
    library->SetFilename(wxFileName("/p/Bibliothek.lib"));
    // PassedOn means that the handler skipped the event and left it to others. Untouched means
    // that it neither skipped the event nor set a state.
    enum Outcome { Disabled, Enabled, PassedOn, Untouched };
    struct Case {
        const char* what;
        std::function<void()> arrange;
        Outcome undo;
        Outcome redo;
    };
    const Case cases[] = {
        {"no history yet", [] {}, Disabled, Disabled},
        {"a command done", [&] { DrawingProcessor()->Submit(new CountCommand(count)); }, Enabled, Disabled},
        {"and undone", [&] { DrawingProcessor()->Undo(); }, Disabled, Enabled},
        {"the document's history",
         [&] {
             m_document->GetCommandProcessor()->Submit(new CountCommand(count));
             Frame().SetActiveCommandProcessor(m_document->GetCommandProcessor());
         },
         Enabled, Disabled},
        {"a foreign processor", [&] { Frame().SetActiveCommandProcessor(foreign.Get()); }, Disabled,
         Disabled},
        {"no active part",
         [&] {
             // The drawing's own processor is set back first, so the foreign one of the case
             // before cannot be what decides here.
             Frame().SetActiveCommandProcessor(DrawingProcessor());
             d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
         },
         Untouched, Untouched},
        {"a library current", [&] { m_central->SetCurrentDocument(library.Get()); }, PassedOn, PassedOn},
        {"no document", [&] { m_central->SetCurrentDocument(nullptr); }, Disabled, Disabled},
    };
    // Skipping is looked at first, because an event that was only passed on may carry no state and
    // would otherwise read as Untouched. The enabled flag has a meaning only once a handler has
    // set it.
    auto outcome = [](wxUpdateUIEvent& event) {
        if (event.GetSkipped())
            return PassedOn;
        if (!event.GetSetEnabled())
            return Untouched;
        return event.GetEnabled() ? Enabled : Disabled;
    };
    // Undo and redo are asked with separate events, so the answer to one cannot leak into the
    // other.
    for (const Case& c : cases) {
        c.arrange();
        wxUpdateUIEvent undo(wxID_UNDO), redo(wxID_REDO);
        Frame().OnUpdateUndo(undo);
        Frame().OnUpdateRedo(redo);
        EXPECT_EQ(outcome(undo), c.undo) << c.what;
        EXPECT_EQ(outcome(redo), c.redo) << c.what;
    }
}

TEST_F(FrameCommandsTest, UndoAndRedoRunOnTheShownDrawingAndTheMenuFollowsItsAnnouncements)
{
    int count = 0;
    DrawingProcessor()->Submit(new CountCommand(count));
    wxMenu* edit = Frame().GetEditMenu();
    // The test sends no update event before it reads the menu, so the state has to come from what
    // the processor announced when the command was submitted.
    EXPECT_TRUE(edit->IsEnabled(wxID_UNDO));
    EXPECT_FALSE(edit->IsEnabled(wxID_REDO));
    Send(wxID_UNDO);
    // The count goes from 1 to 0 with the undo and back to 1 with the redo, which shows that the
    // menu commands ran on this drawing's history.
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(edit->IsEnabled(wxID_UNDO));
    EXPECT_TRUE(edit->IsEnabled(wxID_REDO));
    Send(wxID_REDO);
    EXPECT_EQ(count, 1);

    // A drawing shown later is the one undone, and the former one is no
    // longer heard.
    d2aSmrtPtr<d2aDrawing> former = m_drawing;
    Show(new d2aDrawing);
    int other = 0;
    DrawingProcessor()->Submit(new CountCommand(other));
    Send(wxID_UNDO);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(count, 1);
    // This undo goes directly to the former drawing's history and not through the frame. The frame
    // must keep the processor of the drawing shown now.
    former->GetCanvasCommandProcessor()->Undo();
    EXPECT_EQ(Frame().GetActiveCommandProcessor(), DrawingProcessor());
}

TEST_F(FrameCommandsTest, CutAndCopyNeedASelectionAndSparePinnedObjectsOfASimulation)
{
    ZoInitConnectionRules();
    d2aCanvasObject* root = m_drawing->GetRootObject();
    auto* shape = new d2aRect(0, 0, 10, 10);
    auto* element = new ZocoDemo;
    auto* wire = new d2aWirePolylineL;
    // The class of its begin pin is all that sets this wire apart from plainWire. With it the wire
    // is held back during a simulation, while plainWire may still be taken.
    wire->SetWireBeginPinClass(ZoWirePin);
    auto* plainWire = new d2aWirePolylineL;
    const std::vector<d2aCanvasObject*> all = {shape, element, wire, plainWire};
    for (d2aCanvasObject* object : all)
        root->Append(object);
    // The field plain is the answer expected without a simulation and simulated the one during a
    // simulation. One pinned object is enough to refuse the whole selection: the shape alone
    // passes in a simulation, the shape together with the element does not.
    struct Case {
        std::vector<d2aCanvasObject*> selected;
        bool plain;
        bool simulated;
    };
    const Case cases[] = {
        {{}, false, false},           {{shape}, true, true},
        {{element}, true, false},     {{shape, element}, true, false},
        {{shape, wire}, true, false}, {{plainWire}, true, true},
    };
    for (const Case& c : cases) {
        // The flag is set on all four objects in each case, so nothing stays selected from the
        // case before.
        for (d2aCanvasObject* object : all)
            object->SetSelected(std::find(c.selected.begin(), c.selected.end(), object) != c.selected.end());
        EXPECT_EQ(FrameAppCanTakeSelection(*root, false), c.plain) << c.selected.size();
        EXPECT_EQ(FrameAppCanTakeSelection(*root, true), c.simulated) << c.selected.size();
    }
    // A selected but hidden object is nothing to take.
    for (d2aCanvasObject* object : all)
        object->SetSelected(object == shape);
    shape->SetVisible(false);
    // One event serves both calls, so the second call also has to overwrite the disabled state
    // left by the first.
    wxUpdateUIEvent copy(wxID_COPY);
    Frame().OnUpdateCutCopy(copy);
    EXPECT_FALSE(copy.GetEnabled());
    shape->SetVisible(true);
    Frame().OnUpdateCutCopy(copy);
    EXPECT_TRUE(copy.GetEnabled());
}

TEST_F(FrameCommandsTest, MarkConnectionsSelectsTheSignalsAndWiresOfTheSelection)
{
    ZoInitConnectionRules();
    const d2aSmrtPtr<RGL700> rgl(static_cast<RGL700*>(RGL700().CreateNewObject()));
    d2aCanvasObject* root = rgl->GetDrawing()->GetRootObject();
    auto place = [&](ZocoEinAus* element, double x) {
        element->SetPosXY(x, 0);
        root->Append(element);
        element->Update(d2aCanvasObject::UpdateAll);
        return element;
    };
    auto pin = [](d2aCanvasObject* element) {
        for (const d2aCanvasObjectPtr& child : *element->GetChildObjectList())
            if (auto* found = wxDynamicCast(child.Get(), ZocoPin))
                return found;
        // The failure is added without leaving the lambda, because a fatal assertion needs a
        // function that returns void. The null pointer then goes on to the caller.
        ADD_FAILURE() << "no pin";
        return static_cast<ZocoPin*>(nullptr);
    };
    ZocoEinAus* input = rgltest::Platziere<r700ZocoEingang>(*rgl, 1);
    auto signal = [&](int typ, const char* name, double x) {
        auto* element = new r700ZocoSignal(root, true, typ);
        element->SetSignalName(name);
        place(element, x);
        return element;
    };
    // A signal's name makes one net of the elements that carry it.
    ZocoEinAus* handOver = signal(SignalTyp::Nach, "A", 5000);
    ZocoEinAus* takeOver = signal(SignalTyp::Von, "A", 10000);
    // The second name keeps this element out of the net. It shows that marking follows the
    // connection and does not simply take in all signals of the drawing.
    ZocoEinAus* apart = signal(SignalTyp::Nach, "B", 15000);
    // Only the input and handOver are joined by a wire. The element takeOver can be reached
    // through the shared name alone, so its selection proves that marking goes on from the wire to
    // the net of the name.
    rgl->ConnectZocoPins(root, pin(input), pin(handOver), root);
    std::vector<d2aWirePolylineL*> wires;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        if (auto* wire = wxDynamicCast(child.Get(), d2aWirePolylineL))
            wires.push_back(wire);
    // The wire is looked for among the children because the call that connects the pins is not
    // asked for it. The later check reads the first entry, so the test stops here unless there is
    // exactly one.
    ASSERT_EQ(wires.size(), 1u);
    Show(rgl->GetDrawing());

    // The same event is asked twice: disabled while nothing is selected, enabled once the input
    // is.
    wxUpdateUIEvent update(ID_MARK_CONNECTIONS);
    Frame().OnUpdateMarkConnections(update);
    EXPECT_FALSE(update.GetEnabled());
    input->SetSelected(true);
    Frame().OnUpdateMarkConnections(update);
    EXPECT_TRUE(update.GetEnabled());
    Send(ID_MARK_CONNECTIONS);
    EXPECT_TRUE(handOver->GetSelected());
    EXPECT_TRUE(takeOver->GetSelected());
    EXPECT_TRUE(wires[0]->GetSelected());
    EXPECT_FALSE(apart->GetSelected());
    Show(new d2aDrawing);
}

TEST_F(FrameCommandsTest, CutPutsTheSelectionOnTheClipboardBeforeItGoes)
{
    auto* shape = new d2aRect(0, 0, 10, 10);
    m_drawing->GetRootObject()->Append(shape);
    shape->SetSelected(true);
    // A clipboard that cannot be opened keeps the objects where they are.
    ASSERT_TRUE(wxTheClipboard->Open());
    {
        // The test itself holds the clipboard open, so the frame's attempt to open it fails. wx
        // reports this with an assertion, which is expected here and must not end the test.
        ExpectAsserts asserts;
        pelkotest::LogCapture log;
        Send(wxID_CUT);
        EXPECT_TRUE(asserts.Saw("clipboard already open"));
    }
    wxTheClipboard->Close();
    EXPECT_FALSE(shape->GetRelease());
    // No command may have been submitted either. Objects removed without having reached the
    // clipboard would be left to the undo history alone.
    EXPECT_EQ(DrawingProcessor()->GetCurrentCommand(), nullptr);

    // With the clipboard free, the same command removes the shape and offers it in the format for
    // canvas objects. The undo then brings the shape back, so the removal was a step in the
    // drawing's history.
    Send(wxID_CUT);
    EXPECT_TRUE(shape->GetRelease());
    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_TRUE(wxTheClipboard->IsSupported(wxDataFormat(d2aDnDNonRglObjectData::FormatCanvasObject)));
    wxTheClipboard->Close();
    DrawingProcessor()->Undo();
    EXPECT_FALSE(shape->GetRelease());
}

TEST_F(FrameCommandsTest, PasteIntoADrawingOfNoControllerPlacesTheCopyAtTheMouse)
{
    new d2aStToolContr(m_part.Get()); // the part holds its tool controller
    auto* shape = new d2aRect(0, 0, 10, 10);
    m_drawing->GetRootObject()->Append(shape);
    shape->SetSelected(true);
    Send(wxID_COPY);
    EXPECT_FALSE(shape->GetRelease());
    Send(wxID_PASTE);
    // Paste does not put the copy into the drawing at once. It starts a tool that carries the copy
    // and places it once, which is why the tests look at the controller's first tool.
    auto* placing = wxDynamicCast(m_part->GetCanvasToolContr()->GetFirstTool(), d2aDragMultiNewTool);
    ASSERT_NE(placing, nullptr);
    EXPECT_TRUE(placing->GetOneShot());
    EXPECT_FALSE(shape->GetSelected()) << "the target's selection is cleared";
    // While the copy is being placed, copy and paste do nothing.
    EXPECT_FALSE(FrameAppCopySelection(false));
    // The tool is stopped here so that no placing is under way when the fixture takes the part
    // down.
    m_part->GetCanvasToolContr()->StopAllTools(true);
}

namespace
{

// The clipboard's change notices and answers come from the event loop.
bool PasteRuleSoon(const std::function<bool()>& holds)
{
    // The condition is asked before the first wait, so one that already holds returns at once.
    // Otherwise events are handled and 5 ms slept in each round; after 3000 ms the answer is
    // false, so the caller's check fails and the test does not hang.
    wxStopWatch watch;
    while (!holds()) {
        if (watch.Time() > 3000)
            return false;
        wxYield();
        wxMilliSleep(5);
    }
    return true;
}

} // namespace

// The paste entries follow the clipboard as its change notices come in.
TEST_F(FrameCommandsTest, PasteRuleInADrawingOfNoController)
{
    auto rule = [this](int id) {
        wxUpdateUIEvent update(id);
        Frame().OnUpdatePasteShape(update);
        return update.GetEnabled();
    };
    // An emptied clipboard gives a known start. Whatever an earlier test or another program left
    // there could enable the entry. The wait is needed because the frame learns of the change
    // through events.
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->Clear();
    wxTheClipboard->Close();
    EXPECT_TRUE(PasteRuleSoon([&] { return !rule(wxID_PASTE); }));

    auto* shape = new d2aRect(0, 0, 10, 10);
    m_drawing->GetRootObject()->Append(shape);
    shape->SetSelected(true);
    Send(wxID_COPY);
    // This check asks directly, without handling events in between, because a copy made by the
    // frame itself must be known to it at once.
    EXPECT_TRUE(rule(wxID_PASTE)) << "a copy of the frame shows at once";
    EXPECT_FALSE(rule(ID_PASTE_CAN)) << "CAN inputs belong to a controller";

    // Plain text becomes a text object here.
    ASSERT_TRUE(wxTheClipboard->Open());
    // The clipboard takes over the data object, so the test does not delete it.
    wxTheClipboard->SetData(new wxTextDataObject("Kessel"));
    wxTheClipboard->Close();
    EXPECT_TRUE(PasteRuleSoon([&] { return rule(wxID_PASTE); }));
    EXPECT_FALSE(rule(ID_PASTE_CAN));

    // Another program's text too.
    pelkotest::ForeignClipboard other("Kessel 2");
    ASSERT_TRUE(other.Owns());
    EXPECT_TRUE(PasteRuleSoon([&] { return rule(wxID_PASTE); }));
}

// The entries are asked at every idle time, also while the toolkit runs a
// question of its own in a nested loop: they never wait for the clipboard's
// owner, not even for one that does not answer.
TEST_F(FrameCommandsTest, PasteRuleNeverWaitsForTheClipboardsOwner)
{
    auto rule = [this](wxObject* from) {
        wxUpdateUIEvent update(wxID_PASTE);
        update.SetEventObject(from);
        Frame().OnUpdatePasteShape(update);
        return update.GetEnabled();
    };
    pelkotest::ForeignClipboard hanging("Kessel", pelkotest::ForeignClipboard::Answers::Never);
    ASSERT_TRUE(hanging.Owns());
    // Its change notice in, and the question of its formats on its way.
    for (int i = 0; i < 20; ++i) {
        wxYield();
        wxMilliSleep(5);
    }
    // The rule is asked once in the name of the tool bar and once without a sender, as both kinds
    // of question must return without waiting. Each gets a stopwatch of its own, and an answer
    // that took 100 ms or more counts as having waited.
    for (wxObject* from : {static_cast<wxObject*>(Frame().GetFileToolBar()), static_cast<wxObject*>(nullptr)}) {
        wxStopWatch watch;
        EXPECT_FALSE(rule(from)) << "nothing is known of what the owner offers";
        EXPECT_LT(watch.Time(), 100) << "the entry waited for the clipboard's owner";
    }
}

// A display that tells no changes of the clipboard has the clipboard asked
// again now and then; an owner that answers later than that is waited for,
// and what it offers comes as with change notices.
TEST_F(FrameCommandsTest, PasteRuleTakesTheAnswerOfASlowOwner)
{
    // Polling is a setting of the one shared object, so it is bound to a scope. The destructor
    // switches it off even when an assertion leaves the test early, and later tests get change
    // notices again.
    struct Polling {
        Polling() { ZoClipboardOffers::Get().PollOnly(true); }
        ~Polling() { ZoClipboardOffers::Get().PollOnly(false); }
    } polling;
    auto rule = [this] {
        wxUpdateUIEvent update(wxID_PASTE);
        Frame().OnUpdatePasteShape(update);
        return update.GetEnabled();
    };
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->Clear();
    wxTheClipboard->Close();
    ASSERT_TRUE(PasteRuleSoon([&] { return !rule(); }));
    pelkotest::ForeignClipboard slow("Kessel", 1200L);
    ASSERT_TRUE(slow.Owns());
    wxStopWatch watch;
    bool enabled = false;
    // The entry is asked anew in each round, as idle time would do it, with events handled in
    // between. The loop ends at the first enabled answer or after 8000 ms, so an answer that was
    // lost fails the check below.
    while (!(enabled = rule()) && watch.Time() < 8000) {
        wxYield();
        wxMilliSleep(5);
    }
    EXPECT_TRUE(enabled) << "the slow owner's answer was dropped";
}

TEST_F(FrameCommandsTest, PasteFromTheSameControllerOnlyRenumbersAndAddsNoCommand)
{
    rgltest::ConnZeichnung z;
    r700FunkVergleich* block = z.Block<r700FunkVergleich>();
    Show(z.Rgl().GetDrawing());
    new d2aStToolContr(m_part.Get()); // the part holds its tool controller
    block->SetSelected(true);
    Send(wxID_COPY);
    Send(wxID_PASTE);
    auto* placing = wxDynamicCast(m_part->GetCanvasToolContr()->GetFirstTool(), d2aDragMultiNewTool);
    ASSERT_NE(placing, nullptr);
    // Nothing but the placing tool's own step is open.
    const d2aCommand* current = DrawingProcessor()->GetCurrentCommand();
    ASSERT_NE(current, nullptr);
    // The name of the open command tells the two ways of pasting apart. Here it begins with the
    // placing tool's own group name; a paste from another controller has the command
    // r700CopyPasteIOs open at this point.
    EXPECT_TRUE(current->GetName().StartsWith(placing->GetCommandGroupName())) << current->GetName();
    m_part->GetCanvasToolContr()->StopAllTools(true);
    Show(new d2aDrawing);
}

// The objects a placing tool holds, as it will place them.
class PlacedTemplates : public d2aDragMultiNewTool
{
public:
    // Returns the list inside the given tool itself and no copy, so it is valid only as long as
    // the tool lives.
    static const d2aCanvasObjectList& Of(const d2aDragMultiNewTool& tool)
    {
        // The member is named through the derived class, which is how C++ lets it reach a
        // protected member. The pointer still fits the base class, so it can be used on a tool
        // that is no PlacedTemplates, and no cast is needed.
        return (tool.*(&PlacedTemplates::GetTemplates))();
    }
};

// Copies pasted into the older controller they came from get ids of their
// own, and a copied start block names the copied solar block, not the
// original.
TEST_F(FrameCommandsTest, PasteIntoTheSameOlderControllerGivesTheCopiesIdsOfTheirOwn)
{
    ZoInitConnectionRules();
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
    Show(rgl->GetDrawing());
    new d2aStToolContr(m_part.Get());
    // Adds a block as a command on the drawing and selects it for the copy that follows. The
    // controller is set before the command runs. The order of the calls decides the ids: the solar
    // block gets 0, the start block 1.
    auto add = [&](r500Funktion* funk) {
        funk->SetRegler(rgl.Get());
        EXPECT_TRUE(
            DrawingProcessor()->Submit(new d2aCommand_AddObject(rgl->GetDrawing()->GetRootObject(), funk)));
        funk->SetSelected(true);
        return funk;
    };
    r500Funktion* solar = add(new r500FunkSolReg(true));
    auto* start = static_cast<r500FunkStart*>(add(new r500FunkStart(true)));
    // The first reference of the start block now holds 0, the id of the solar block. This is the
    // value that has to change in the copy.
    start->GetBetFunks()[0] = solar->GetFunkId();
    ASSERT_EQ(solar->GetFunkId(), 0);
    ASSERT_EQ(start->GetFunkId(), 1);

    Send(wxID_COPY);
    Send(wxID_PASTE);
    auto* placing = wxDynamicCast(m_part->GetCanvasToolContr()->GetFirstTool(), d2aDragMultiNewTool);
    ASSERT_NE(placing, nullptr);
    r500Funktion* solarCopy = nullptr;
    r500FunkStart* startCopy = nullptr;
    // The copies are told apart by class, so the test does not depend on their order in the tool.
    // A missing one stays null and stops the test below.
    for (const d2aCanvasObjectPtr& object : PlacedTemplates::Of(*placing)) {
        if (auto* copy = wxDynamicCast(object.Get(), r500FunkStart))
            startCopy = copy;
        else if (auto* other = wxDynamicCast(object.Get(), r500FunkSolReg))
            solarCopy = other;
    }
    ASSERT_TRUE(solarCopy && startCopy);
    // Ids 0 and 1 are taken by the originals, so the copies get 2 and 3. The numbers are one
    // higher than the ids, which gives 3 and 4. The copied start block's reference goes from 0 to
    // 2, the id of the copied solar block.
    EXPECT_EQ(solarCopy->GetFunkId(), 2);
    EXPECT_EQ(startCopy->GetFunkId(), 3);
    EXPECT_EQ(solarCopy->GetNr(), 3);
    EXPECT_EQ(startCopy->GetNr(), 4);
    EXPECT_EQ(startCopy->GetBetFunks()[0], 2) << "still naming the original solar block";
    m_part->GetCanvasToolContr()->StopAllTools(true);
    Show(new d2aDrawing);
}

TEST_F(FrameCommandsTest, ControllerCommandsWithoutAControllerSaySo)
{
    // The fixture's document holds no controller. Each command gets its own list of texts and its
    // own single answer, so a command that stayed silent or showed a second box would be noticed
    // for its own id.
    for (int id : {ID_GERAETE_EINST, ID_FUNKTIONEN_ORDNEN, ID_VEXA_ORDNEN, ID_MELDUNGEN_ORDNEN,
                   ID_FUNKTIONSUEBERSICHT, ID_DATENLOGGING, ID_EXPORT_FUNKTIONSDATEN, ID_DOKUMENTATION}) {
        std::vector<std::string> texts;
        ModalAnswers answers;
        answers.Then(KeepMessage(texts));
        Send(id);
        EXPECT_EQ(texts, std::vector<std::string>{"No active RGL set"}) << id;
        EXPECT_EQ(answers.Titles(), std::vector<std::string>{"RGL"}) << id;
    }
}

TEST_F(FrameCommandsTest, ActiveControllerIsFoundInTheSymbolsDiagrams)
{
    ZoInitConnectionRules();
    d2aCanvasObject* root = m_document->GetDrawing()->GetRootObject();
    // Appends a symbol with that name and puts the controller into its diagram. Null makes a
    // symbol whose diagram stays empty, which the search has to pass over.
    auto place = [root](const wxString& name, Regler* regler) {
        auto* cameleon = new d2aCameleon(name);
        root->Append(cameleon);
        d2aDiagram* diagram = cameleon->GetDiagram(true);
        if (regler)
            diagram->GetDrawing()->GetRootObject()->Append(regler);
        return cameleon;
    };
    EXPECT_EQ(Frame().GetActiveRegler(), nullptr);
    place("empty", nullptr);
    auto* rgl = static_cast<RGL700*>(RGL700().CreateNewObject());
    place("outsideRGL", rgl);
    // With a single controller there is nothing to choose. No answer for a dialog has been
    // prepared up to here, because none is expected.
    EXPECT_EQ(Frame().GetActiveRegler(), rgl);
    // A symbol drawn by a built-in object holds no controller of its own.
    d2aCameleon* builtIn = place("builtIn", static_cast<RGL700*>(RGL700().CreateNewObject()));
    // The controller put into this symbol's diagram is still there, but the symbol now counts as
    // drawn by a built-in object. The search leaves it out, so there is still one candidate and no
    // question.
    builtIn->GetBuildIn(true);
    EXPECT_EQ(Frame().GetActiveRegler(), rgl);
    auto* second = static_cast<RGL700*>(RGL700().CreateNewObject());
    place("second", second);
    ModalAnswers answers;
    // The canvas framework's chooser: its list in the order found, the
    // second line chosen with its OK button.
    wxString title;
    wxSize size;
    std::vector<wxString> lines;
    // Two answers are queued for two questions. The first chooses the second line, and the other
    // one cancels. The second question shows that the choice is not remembered: cancelling gives
    // null and not the controller chosen before.
    answers.Then([&](wxDialog* shown) {
        auto* chooser = dynamic_cast<d2aCanvasObjectsChooseDialog*>(shown);
        if (!chooser)
            return int(wxID_CANCEL);
        title = chooser->GetTitle();
        size = chooser->GetSize();
        EXPECT_EQ(chooser->GetId(), 10090);
        for (unsigned i = 0; i < chooser->GetList()->GetCount(); ++i)
            lines.push_back(chooser->GetList()->GetString(i));
        chooser->GetList()->SetSelection(1);
        // The button event goes to the dialog's own handler, so the dialog itself reads the
        // selected line, as it would after a click.
        wxCommandEvent ok(wxEVT_BUTTON, 10093);
        chooser->GetEventHandler()->ProcessEvent(ok);
        return int(wxID_NONE);
    });
    answers.Then(wxID_CANCEL);
    // The names are given just before the question, as the chooser lists the controllers by them.
    rgl->SetName("erster");
    second->SetName("zweiter");
    EXPECT_EQ(Frame().GetActiveRegler(), second);
    EXPECT_EQ(title, "Choose Canvas Object");
    EXPECT_EQ(size, wxSize(400, 800));
    EXPECT_EQ(lines, (std::vector<wxString>{"erster", "zweiter"}));
    EXPECT_EQ(Frame().GetActiveRegler(), nullptr);
}

TEST_F(FrameCommandsTest, OrderingFunctionsOfTheActiveControllerIsOneUndoStep)
{
    rgltest::ConnZeichnung z;
    std::vector<r700FunkVergleich*> blocks;
    for (int i = 0; i < 3; ++i)
        blocks.push_back(z.Block<r700FunkVergleich>());
    auto* cameleon = new d2aCameleon("outsideRGL");
    m_document->GetDrawing()->GetRootObject()->Append(cameleon);
    cameleon->GetDiagram(true)->GetDrawing()->GetRootObject()->Append(&z.Rgl());
    const r700Funktionen& funks = *z.Rgl().GetFunktionen();
    // Gives the place of each block in the controller's function list, in the order in which the
    // blocks were made. Before the command this is 0, 1, 2.
    auto order = [&] {
        std::vector<int> positions;
        for (r700FunkVergleich* block : blocks)
            for (int i = 0; i < funks.GetAnz(); ++i)
                if (funks.GetFunk(i) == block)
                    positions.push_back(i);
        return positions;
    };
    ModalAnswers answers;
    std::vector<std::string> titles;
    answers.Then([](wxDialog* shown) {
        auto* dialog = dynamic_cast<ZORearrangeDlg*>(shown);
        // A dialog of another kind is cancelled, so the order stays as it was and the checks below
        // fail without a crash.
        if (!dialog)
            return int(wxID_CANCEL);
        // The last block to the top.
        dialog->GetCtrl()->GetList()->SwapRows(1, 2);
        // The first swap turns rows 0, 1, 2 into 0, 2, 1 and this one into 2, 0, 1. Block 0 is
        // then at place 1, block 1 at place 2 and block 2 at place 0, which is the order expected
        // below.
        dialog->GetCtrl()->GetList()->SwapRows(0, 1);
        return int(wxID_OK);
    });
    Send(ID_FUNKTIONEN_ORDNEN);
    EXPECT_EQ(answers.Titles(), std::vector<std::string>{ZOTr("Funktionen ordnen").utf8_string()});
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 0}));
    // One undo has to restore the whole order, although the dialog needed two swaps to make it.
    z.Rgl().GetDrawing()->GetCanvasCommandProcessor()->Undo();
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2}));
}

TEST_F(FrameCommandsTest, DeviceSettingsOfAnOlderControllerAreOneUndoStepOnItsDrawing)
{
    ZoInitConnectionRules();
    d2aSmrtPtr<RGL500> rgl = PlaceOlderController();
    ModalAnswers answers;
    answers.Then([](wxDialog* shown) {
        auto* dialog = dynamic_cast<r500GeraetDlg*>(shown);
        if (!dialog)
            return int(wxID_CANCEL);
        // The index counts from 0 and the stored value from 1, so index 4 is read back as 5.
        dialog->GetKnoten()->SetIndex(4);
        return int(wxID_OK);
    });
    Send(ID_GERAETE_EINST);
    EXPECT_EQ(answers.Titles(), std::vector<std::string>{"Geräteeinstellungen"});
    EXPECT_EQ(rgl->m_Netzwerk.m_Knoten.GetWert(), 5);
    d2aCanvasCommandProcessor* processor = rgl->GetDrawing()->GetCanvasCommandProcessor();
    ASSERT_TRUE(processor->CanUndo());
    processor->Undo();
    EXPECT_EQ(rgl->m_Netzwerk.m_Knoten.GetWert(), 1);
    // After one undo nothing is left, so the dialog's changes were a single step. It also shows
    // that placing the controller left no step in its own drawing's history.
    EXPECT_FALSE(processor->CanUndo());
}

// Meldungen ordnen of an older controller shows its messages by their
// designations; the order chosen is one undo step, and Cancel submits
// nothing.
TEST_F(FrameCommandsTest, OrderingMessagesOfAnOlderControllerIsOneUndoStep)
{
    ZoInitConnectionRules();
    d2aSmrtPtr<RGL500> rgl = PlaceOlderController();
    d2aCanvasCommandProcessor* processor = rgl->GetDrawing()->GetCanvasCommandProcessor();
    std::vector<r500FunkMeldung*> melds;
    std::vector<wxString> designations;
    for (uint8_t nr : {1, 2, 3}) {
        auto* meld = new r500FunkMeldung(true);
        meld->SetRegler(rgl.Get());
        meld->GetMeldTyp().SetWert(1);
        // The running number gives each message a designation of its own, so the list shown by the
        // dialog can be compared row by row.
        meld->SetBez(0, nr, 0);
        ASSERT_TRUE(processor->Submit(new d2aCommand_AddObject(rgl->GetDrawing()->GetRootObject(), meld)));
        melds.push_back(meld);
        designations.push_back(meld->GetBez());
    }
    // Works on the messages as the same question does on the functions: for each message made
    // here, its place in the controller's list.
    const auto order = [&] {
        std::vector<int> positions;
        for (r500FunkMeldung* meld : melds)
            for (int i = 0; i < rgl->m_Meldungen.GetAnz(); ++i)
                if (rgl->m_Meldungen.GetMeld(i) == meld)
                    positions.push_back(i);
        return positions;
    };
    // Adding the three messages has already left commands in the history, so the steps are counted
    // from here. Cancel must leave this number as it is, and OK must raise it by one.
    const size_t steps = processor->GetRootGroup()->GetCommands().size();
    ModalAnswers answers;
    answers.Then(wxID_CANCEL);
    Send(ID_MELDUNGEN_ORDNEN);
    EXPECT_EQ(answers.Titles(), std::vector<std::string>{ZOTr("Meldungen ordnen").utf8_string()});
    EXPECT_EQ(processor->GetRootGroup()->GetCommands().size(), steps) << "Cancel submits nothing";

    std::vector<wxString> shown;
    answers.Then([&shown](wxDialog* dialog) {
        auto* rearrange = dynamic_cast<ZORearrangeDlg*>(dialog);
        if (!rearrange)
            return int(wxID_CANCEL);
        ZORearrangeList* list = rearrange->GetCtrl()->GetList();
        // The rows are read before they are swapped, so the test sees the order in which the
        // dialog opened. The designations are in column 1.
        for (int row = 0; row < list->GetItemCount(); ++row)
            shown.push_back(list->GetTextValue(row, 1));
        // The last message to the top.
        list->SwapRows(1, 2);
        list->SwapRows(0, 1);
        return int(wxID_OK);
    });
    Send(ID_MELDUNGEN_ORDNEN);
    EXPECT_EQ(shown, designations);
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(processor->GetRootGroup()->GetCommands().size(), steps + 1);
    processor->Undo();
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2}));
}

TEST_F(FrameCommandsTest, AnOlderControllersFunctionDataAndDocumentationOpenItsOwnDialog)
{
    ZoInitConnectionRules();
    d2aSmrtPtr<RGL500> rgl = PlaceOlderController();
    for (const auto& [id, modus, titel] :
         {std::tuple{ID_EXPORT_FUNKTIONSDATEN, int(DialogErzeug::ModusFunktionsdaten),
                     "Funktionsdaten erzeugen"},
          std::tuple{ID_DOKUMENTATION, int(DialogErzeug::ModusDokumentation), "Dokumentation erzeugen"}}) {
        // The start value is no answer of the dialog. If another dialog or none comes up it stays
        // at -1, and the comparison with the expected mode fails.
        int gezeigt = -1;
        wxString datName;
        ModalAnswers answers;
        // The dialog is looked at while it is open and then answered with Cancel, so the test
        // needs no place for an output file. The error log is printed if the dialog does not allow
        // generating.
        answers.Then([&gezeigt, &datName](wxDialog* shown) {
            if (auto* dialog = dynamic_cast<DialogErzeug*>(shown)) {
                gezeigt = dialog->GetModus();
                datName = dialog->GetDatName().GetFullName();
                EXPECT_TRUE(dialog->IsErzeugenErlaubt()) << dialog->GetFehlerLog();
            }
            return int(wxID_CANCEL);
        });
        Send(id);
        EXPECT_EQ(answers.Titles(), std::vector<std::string>{titel});
        EXPECT_EQ(gezeigt, modus);
        EXPECT_EQ(datName.AfterLast('.'), "dat") << datName;
    }
}

TEST(FrameAppControllerTest, FullOrderKeepsTheEntriesNotShown)
{
    struct Case {
        std::vector<int> shown;
        std::vector<int> order;
        int size;
        std::vector<int> expected;
    };
    // The order counts places in the shown list, not entries of the whole list. With 0, 2, 4 shown
    // and the order 2, 1, 0, slot 0 takes shown entry 2, which is 4; slot 2 keeps 2 and slot 4
    // takes 0. Slots 1 and 3 stay, which gives 4, 1, 2, 3, 0. An order of the wrong length gives
    // the unchanged list, while a place outside the shown list gives an empty one.
    const Case cases[] = {
        {{0, 1, 2}, {2, 0, 1}, 3, {2, 0, 1}},
        // Slots 1 and 3 are unused: the used ones swap around them.
        {{0, 2, 4}, {2, 1, 0}, 5, {4, 1, 2, 3, 0}},
        {{1, 3}, {1, 0}, 4, {0, 3, 2, 1}},
        {{0, 1}, {0}, 2, {0, 1}}, // an order that does not fit changes nothing
        {{0, 1}, {0, 5}, 2, {}},  // nor one that names no shown entry
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameAppFullOrder(c.shown, c.order, c.size), c.expected);
}

TEST(FrameAppControllerTest, ProposedFileName)
{
    // A document with a folder of its own keeps it. A new one without a folder gets the last
    // folder used, and if there is none either, the bare name is proposed.
    EXPECT_EQ(FrameAppProposedFileName(wxFileName("/p/Anlage.pdw"), "/last"), "/p/Anlage.pdw");
    EXPECT_EQ(FrameAppProposedFileName(wxFileName("Anlage1"), "/last"), "/last/Anlage1");
    EXPECT_EQ(FrameAppProposedFileName(wxFileName("Anlage1"), wxString()), "Anlage1");
}

TEST_F(FrameCommandsTest, LanguageIsStoredAndItsMessageShownAsWritten)
{
    // These texts are written out here and not read from the language table, so a change to the
    // table's wording is noticed. The loop further down compares with the table itself and could
    // not see that.
    const std::pair<int, const char*> messages[] = {
        {ID_LANG_DE,
         "Beenden und starten Sie das Programm erneut, um es in der gewählten Sprache auszuführen."},
        {ID_LANG_NL, "Beëindig en start het programma opnieuw om het in de geweste taal uit te voeren."},
        {ID_LANG_CS, "Ukončete a restartujte programy pro spuštění zvolené řeči."},
        {ID_LANG_RO, "Ieșiți și reporniți programul pentru al rula în limba selectată."},
    };
    for (const auto& [id, message] : messages) {
        std::vector<std::string> texts;
        ModalAnswers answers;
        answers.Then(KeepMessage(texts));
        Send(id);
        EXPECT_EQ(texts, std::vector<std::string>{message});
    }
    // Every entry stores its language, the one configured already too.
    for (const FrameAppLanguageEntry& entry : FrameAppLanguages()) {
        // In the second round the language is already the configured one. The message has to
        // appear all the same, so the command may not stop at an unchanged setting.
        for (int twice = 0; twice < 2; ++twice) {
            std::vector<std::string> texts;
            ModalAnswers answers;
            answers.Then(KeepMessage(texts));
            Send(entry.id);
            EXPECT_EQ(ConfigPelko::Get()->m_language, entry.language);
            EXPECT_EQ(texts, std::vector<std::string>{entry.message});
            EXPECT_EQ(answers.Titles(), std::vector<std::string>{"Pelko2"});
        }
    }
}

TEST_F(FrameCommandsTest, ManualMessages)
{
    EXPECT_EQ(FrameAppManualPath("/opt/pelko", "cs"), "/opt/pelko/manual/cs/Pelko2.pdf");
    std::vector<wxString> opened;
    // Stands in for opening the file: it notes the path and reports failure. This way no viewer
    // starts, and the frame has to explain the failure to the user.
    ZoFrameAppServices().openDocument = [&opened](const wxString& path) {
        opened.push_back(path);
        return false;
    };
    ConfigPelko::Get()->SetLanguageIso639("cs");
    const wxString program = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    const wxString manual = FrameAppManualPath(program, "cs");
    std::vector<std::string> texts;
    {
        // There is no manual at this path yet. The frame still tries to open it, as the two noted
        // paths show, and looks for the reason afterwards.
        ModalAnswers answers;
        answers.Then(KeepMessage(texts));
        Send(wxID_HELP);
    }
    ASSERT_TRUE(wxFileName::Mkdir(wxFileName(manual).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    std::ofstream(manual.utf8_string()) << "%PDF";
    {
        ModalAnswers answers;
        answers.Then(KeepMessage(texts));
        Send(wxID_HELP);
    }
    wxRemoveFile(manual);
    ZoFrameAppServices().openDocument = nullptr;
    EXPECT_EQ(opened, (std::vector<wxString>{manual, manual}));
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                  wxGetTranslation(wxString::FromUTF8("Das Manual ist nicht verfügbar. Möglicherweise wurden "
                                                      "nicht alle erforderlichen Komponenten installiert."))
                      .utf8_string(),
                  wxGetTranslation(wxString::FromUTF8("Das Manual konnte nicht geöffnet werden. Ein Programm "
                                                      "zum Anzeigen von pdf Dateien ist dafür erforderlich."))
                      .utf8_string()}));
}

TEST_F(FrameCommandsTest, SimulationLimitAndTool)
{
    ZoInitConnectionRules();
    const d2aSmrtPtr<RGL700> rgl(static_cast<RGL700*>(RGL700().CreateNewObject()));
    wxAuiToolBar* tools = Frame().GetFileToolBar();
    ASSERT_NE(tools, nullptr);

    // A drawing of no controller: the tool is disabled and does nothing.
    wxUpdateUIEvent none(ID_SIMULATION);
    Frame().OnUpdateSimulation(none);
    EXPECT_FALSE(none.GetEnabled());
    // The command is sent although its tool is disabled. No answer for a dialog is prepared, so
    // the frame is expected to return quietly.
    Send(ID_SIMULATION);

    Show(rgl->GetDrawing());
    // The state is still false after the drawing has been shown. It is the update handler that
    // sets it, together with the tool's help text.
    EXPECT_FALSE(Frame().GetSimToolState());
    wxUpdateUIEvent update(ID_SIMULATION);
    Frame().OnUpdateSimulation(update);
    EXPECT_TRUE(update.GetEnabled());
    EXPECT_TRUE(Frame().GetSimToolState()) << "the tool offers to start";
    EXPECT_EQ(tools->FindTool(ID_SIMULATION)->GetShortHelp(), wxGetTranslation("Simulation starten"));

    // The counter is returned by reference and shared by the whole process. The test only pretends
    // that simulations are running, so it keeps the true number and puts it back at the end.
    const int running = AnzLaufendeSimulationen();
    AnzLaufendeSimulationen() = Q9Simulation::MaxRunning;
    std::vector<std::string> texts;
    {
        ModalAnswers answers;
        answers.Then(KeepMessage(texts));
        Send(ID_SIMULATION);
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("62"), std::string::npos) << texts[0];
    // A start refused at the limit must leave no command open on the drawing.
    EXPECT_EQ(DrawingProcessor()->GetCurrentCommand(), nullptr);

    // One below the limit the start is tried: this test gives the run no
    // tool bar, so the simulation itself refuses it.
    AnzLaufendeSimulationen() = Q9Simulation::MaxRunning - 1;
    {
        ModalAnswers answers;
        ExpectAsserts asserts;
        Send(ID_SIMULATION);
        EXPECT_TRUE(asserts.Saw("!IsRunning() && m_toolbar"));
        // No box may appear here: one below the limit, the frame lets the start through, and the
        // refusal comes from the simulation's own assertion.
        EXPECT_EQ(answers.Shown(), 0u);
    }
    AnzLaufendeSimulationen() = running;
    Show(new d2aDrawing);
}

// A stand-in for the library notebook, registered under the name the frame
// builds it by: it notes the drawings it is told to follow.
class FrameFollowPane : public wxAuiNotebook, public ZoFramePane
{
public:
    void UpdateForDrawing(d2aDrawing* drawing) override { Gefolgt().push_back(drawing); }
    // The list is static because the frame builds the pane itself, by its class name, and the test
    // gets no pointer to it. It outlives the panes and collects for all of them, so a test has to
    // clear it before it counts.
    static std::vector<d2aDrawing*>& Gefolgt()
    {
        static std::vector<d2aDrawing*> gefolgt;
        return gefolgt;
    }
    // The class information calls this to create a pane when the frame asks for one by name.
    static wxObject* Neu() { return new FrameFollowPane; }
};

class FrameRunFollowTest : public FrameCommandsTest
{
protected:
    void SetUp() override
    {
        m_pane = std::make_unique<wxClassInfo>(wxT("AuiNotebookPrjBib"), wxCLASSINFO(wxAuiNotebook), nullptr,
                                               int(sizeof(FrameFollowPane)), &FrameFollowPane::Neu);
        FrameCommandsTest::SetUp();
    }
    void TearDown() override
    {
        // The frame and its pane go first. The class information they were made from may only be
        // removed once no pane is left that could refer to it.
        FrameCommandsTest::TearDown();
        m_pane.reset();
    }
    std::unique_ptr<wxClassInfo> m_pane;
};

TEST_F(FrameRunFollowTest, ARunThatStartsOrEndsHasTheLibraryLookAtTheActiveViewAgain)
{
    const d2aSmrtPtr<RGL700> rgl(static_cast<RGL700*>(RGL700().CreateNewObject()));
    Show(rgl->GetDrawing());
    wxTheApp->SetTopWindow(&Frame());
    ASSERT_FALSE(FrameFollowPane::Gefolgt().empty()) << "the pane follows the view it is shown";
    FrameFollowPane::Gefolgt().clear();
    // What a run does when it starts and again when it ends.
    rgl->GetSimulation().UpdateToolbar();
    EXPECT_EQ(FrameFollowPane::Gefolgt(), std::vector<d2aDrawing*>{rgl->GetDrawing()});
    Show(new d2aDrawing);
}

TEST_F(FrameCommandsTest, FindAndStyleEntriesReachTheirRooms)
{
    std::vector<std::string> calls;
    FrameAppServices& services = ZoFrameAppServices();
    // The whole set of services is copied and later put back in one step. The replacements refer
    // to locals of this test and must be gone before it ends.
    const FrameAppServices saved = services;
    services.showFind = [&](wxWindow* parent) {
        calls.push_back(parent == &Frame() ? "find over the frame" : "find");
        return true;
    };
    services.editExtStyle = [&](d2aDrawingPart* part, d2aCanvasObject*) {
        // The text noted depends on the part handed over, so a call with the wrong part shows up
        // as a different text and not merely as a missing one.
        calls.push_back(part == m_part.Get() ? "style of the active part" : "style");
        return true;
    };
    services.editTextChanges = [&](d2aDrawingPart* part, d2aText*) {
        calls.push_back(part == m_part.Get() ? "font of the active part" : "font");
        return true;
    };
    Send(wxID_FIND);
    // The style entries take their ids from the canvas framework's own menu commands, so the test
    // sends exactly what those entries send.
    Send(CmdMenu_Selected_SetExtStyle().GetId());
    Send(CmdMenu_Selected_SetTextChanges().GetId());
    services = saved;
    EXPECT_EQ(calls, (std::vector<std::string>{"find over the frame", "style of the active part",
                                               "font of the active part"}));

    wxUpdateUIEvent find(wxID_FIND);
    Frame().OnUpdateFind(find);
    EXPECT_TRUE(find.GetEnabled());
    // Searching needs an active view. Without one the entry is disabled, and the same event must
    // lose its enabled state again.
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    Frame().OnUpdateFind(find);
    EXPECT_FALSE(find.GetEnabled());
}

} // namespace

TEST_F(FrameCommandsTest, PasteFromAnotherControllerMergesItsInputsInOneStep)
{
    rgltest::PasteZeichnungen f;
    for (const d2aCanvasObjectPtr& kind : *f.quelle.Root()->GetChildObjectList())
        kind->SetSelected(true);
    // Copying works on the shown drawing, so the source is shown for the copy and the target for
    // the paste. The tool controller is made after the second change because it belongs to the
    // target's part.
    Show(f.quelle.Rgl().GetDrawing());
    Send(wxID_COPY);
    Show(f.ziel.Rgl().GetDrawing());
    new d2aStToolContr(m_part.Get());
    // Counted before both pastes. The cancelled one and the one taken back at the end must each
    // leave the target's history at this length.
    const size_t schritte = DrawingProcessor()->GetRootGroup()->GetCommands().size();

    // Cancelling the wizard pastes nothing.
    {
        ModalAnswers answers;
        answers.Then(wxID_CANCEL);
        // The wizard did appear, but after Cancel there is no placing tool and input 7 of the
        // target is still unused.
        Send(wxID_PASTE);
        EXPECT_EQ(answers.Shown(), 1u);
        EXPECT_EQ(m_part->GetCanvasToolContr()->GetFirstTool(), nullptr);
        EXPECT_EQ(rgltest::PasteZeichnungen::Eingang(f.ziel, 7).GetTyp().GetWert(),
                  r700Eingang::TypUnbenutzt);
    }
    ModalAnswers answers;
    answers.Then([](wxDialog* shown) {
        auto* wizard = dynamic_cast<r700CopyPasteWiz*>(shown);
        EXPECT_NE(wizard, nullptr);
        if (!wizard)
            return int(wxID_CANCEL);
        EXPECT_EQ(wizard->GetId(), ID_CP_WIZARD);
        // Only the page for inputs has something to assign; the page for fixed values is skipped
        // because the copied objects use none. The page lists row 1 of the source.
        r700WizardPageCPTyp* seite = wizard->GetSeite(r700cp::Eingang);
        EXPECT_FALSE(seite->GetSkip());
        EXPECT_TRUE(wizard->GetSeite(r700cp::Fixwert)->GetSkip());
        EXPECT_EQ(seite->GetQuellZeilen(), std::vector<int>{1});
        // Rows and targets count from 0 and inputs from 1. The first listed row goes to target 6,
        // so it arrives as input 7, which is checked below.
        seite->DoZuweisen(0, 6);
        return int(wxID_OK);
    });
    Send(wxID_PASTE);
    EXPECT_EQ(answers.Shown(), 1u);
    auto* placing = wxDynamicCast(m_part->GetCanvasToolContr()->GetFirstTool(), d2aDragMultiNewTool);
    ASSERT_NE(placing, nullptr);
    const d2aCommand* current = DrawingProcessor()->GetCurrentCommand();
    ASSERT_NE(current, nullptr);
    // The merge is already done while the copy still hangs at the mouse. It is the current command
    // of an open group, so placing the objects can join it in the same undo step.
    EXPECT_EQ(current->GetName(), "r700CopyPasteIOs");
    ASSERT_NE(DrawingProcessor()->GetCurrentGroup(), nullptr);
    EXPECT_EQ(DrawingProcessor()->GetCurrentGroup()->GetGroupName(), "paste objects and merge IOs");
    EXPECT_EQ(rgltest::PasteZeichnungen::Eingang(f.ziel, 7).GetTyp().GetWert(), r700Eingang::Analog);
    // The target's own input 2 keeps its type. The source's input was taken to the free place and
    // did not overwrite the one with the same number.
    EXPECT_EQ(rgltest::PasteZeichnungen::Eingang(f.ziel, 2).GetTyp().GetWert(), r700Eingang::Digital);
    // Leaving the placing tool takes the merge back with it.
    m_part->GetCanvasToolContr()->StopAllTools(true);
    EXPECT_EQ(rgltest::PasteZeichnungen::Eingang(f.ziel, 7).GetTyp().GetWert(), r700Eingang::TypUnbenutzt);
    // No trace of the paste may be left in the history either, neither the merge nor an empty
    // group.
    EXPECT_EQ(DrawingProcessor()->GetRootGroup()->GetCommands().size(), schritte);
    Show(new d2aDrawing);
}

TEST_F(FrameCommandsTest, RearrangingInputsOfTheActiveControllerIsOneUndoStep)
{
    rgltest::PasteZeichnungen f;
    rgltest::ConnZeichnung& z = f.quelle;
    auto* cameleon = new d2aCameleon("outsideRGL");
    m_document->GetDrawing()->GetRootObject()->Append(cameleon);
    // The active controller is looked for in the document's symbols, so the source's controller
    // has to be placed in one before the command can find it.
    cameleon->GetDiagram(true)->GetDrawing()->GetRootObject()->Append(&z.Rgl());
    d2aCommandProcessor* processor = z.Rgl().GetDrawing()->GetCanvasCommandProcessor();
    const size_t schritte = processor->GetRootGroup()->GetCommands().size();
    ModalAnswers answers;
    answers.Then(wxID_CANCEL);
    Send(ID_EINAUS_ORDNEN);
    EXPECT_EQ(answers.Titles(), std::vector<std::string>{ZOTr("Ein-/Ausgänge ordnen").utf8_string()});
    EXPECT_EQ(processor->GetRootGroup()->GetCommands().size(), schritte) << "Cancel submits nothing";
    answers.Then([](wxDialog* shown) {
        auto* dialog = dynamic_cast<r700RearrangeIosDlg*>(shown);
        if (!dialog)
            return int(wxID_CANCEL);
        // Rows count from 0, so moving row 1 to row 4 turns input 2 into input 5. The element in
        // the drawing has to follow its input to the new number, and one undo brings back number
        // 2.
        dialog->GetModel().ZeiVerschieben(r700cp::Eingang, 1, 4);
        return int(wxID_OK);
    });
    Send(ID_EINAUS_ORDNEN);
    EXPECT_EQ(f.element->GetNum(), 5);
    EXPECT_EQ(rgltest::PasteZeichnungen::Eingang(z, 5).GetTyp().GetWert(), r700Eingang::Analog);
    EXPECT_EQ(processor->GetRootGroup()->GetCommands().size(), schritte + 1);
    processor->Undo();
    EXPECT_EQ(f.element->GetNum(), 2);
}

TEST_F(FrameCommandsTest, PasteAsCANInputsTurnsCopiedOutputsIntoInputsAndRunsTheWizard)
{
    rgltest::PasteZeichnungen f;
    rgltest::ConnZeichnung& quelle = f.quelle;
    // A CAN output of the source, sent from the block's output.
    r700ZocoCANAusgang* aus = quelle.CAN<r700ZocoCANAusgang>(3, r700NWEinAus::Analog);
    // Only the output is selected, so the input that the wizard asks about can have come from
    // nothing else.
    aus->SetSelected(true);
    Show(quelle.Rgl().GetDrawing());
    Send(wxID_COPY);
    Show(f.ziel.Rgl().GetDrawing());
    new d2aStToolContr(m_part.Get());
    ModalAnswers answers;
    // Three values are told apart: -1 if the wizard did not appear, 0 if its page for analog CAN
    // inputs is shown, and 1 if that page is skipped.
    int offen = -1;
    answers.Then([&offen](wxDialog* shown) {
        auto* wizard = dynamic_cast<r700CopyPasteWiz*>(shown);
        if (!wizard)
            return int(wxID_CANCEL);
        offen = int(wizard->GetSeite(r700cp::CANEinAnalog)->GetSkip());
        return int(wxID_OK);
    });
    Send(ID_PASTE_CAN);
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(offen, 0) << "the CAN input made of the output is to be placed";
    // Collects, for each analog CAN input of the target in use, the number of the output it
    // receives. Entries without a positive number and unused ones are left out, so a target
    // without CAN inputs gives an empty list.
    const auto benutzt = [&f] {
        std::vector<int> ausgaenge;
        for (const r700CANEingang& e : f.ziel.Rgl().GetCANBus()->m_CanAnaEs)
            if (e.GetNr() > 0 && !e.IsUnbenutzt())
                ausgaenge.push_back(int(e.m_Ausgang.GetWert()));
        return ausgaenge;
    };
    EXPECT_EQ(benutzt(), std::vector<int>{3}) << "one CAN input receiving output 3";
    m_part->GetCanvasToolContr()->StopAllTools(true);
    // Stopping the placing tool also takes back the CAN input made for the paste, so the target
    // has none in use again.
    EXPECT_TRUE(benutzt().empty());
    Show(new d2aDrawing);
}
