/*
 * Runs the cameleon commands through a drawing's command processor and checks the drawing after
 * the command, after undo and, for some, after redo. The tests build blocks whose pins are joined,
 * select some of them and submit a command. They then compare object identity, list order,
 * positions, selection and connection counts, so that an undo has to bring back the same objects
 * and not equal ones. Dialogs raised by a command are answered by a ModalAnswers object, which has
 * to be prepared before the command is submitted.
 */
#include "PinTestObjects.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonCommands.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aParPin.h>
#include <derav2a/canvas/d2aPort.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>
#include <wx/textdlg.h>

#include <vector>

using pintest::Block;
using pintest::PinOf;

namespace
{

// Three blocks: a joined to b, b also joined to the unselected c; a and b
// selected.
struct JoinedScene {
    // Appends the blocks in the order a, b, c, which the undo check expects to find again. The
    // joint from b to c crosses the edge of the selection, while the one from a to b lies within
    // it.
    JoinedScene() : drawing(new d2aDrawing)
    {
        a = Block("a", 100, 100, {{"r", {10, 5}}});
        b = Block("b", 120, 100, {{"l", {0, 5}}, {"r", {10, 5}}});
        c = Block("c", 140, 100, {{"l", {0, 5}}});
        for (canvastest::Box* block : {a.Get(), b.Get(), c.Get()})
            drawing->Append(block);
        PinOf(a, "r")->ConnectTo(PinOf(b, "l"));
        PinOf(b, "r")->ConnectTo(PinOf(c, "l"));
        a->SetSelected(true);
        b->SetSelected(true);
    }
    d2aCanvasObject* Root() const { return drawing->GetRootObject(); }
    // Lists the live children of the root in order and leaves out those flagged as released, which
    // may still stand in the list after a command.
    std::vector<d2aCanvasObject*> Children() const
    {
        std::vector<d2aCanvasObject*> children;
        for (const d2aCanvasObjectPtr& child : *Root()->GetChildObjectList())
            if (!child->GetRelease())
                children.push_back(child.Get());
        return children;
    }

    d2aSmrtPtr<d2aDrawing> drawing;
    // Own references to the blocks, so that they can still be examined after a command has taken
    // them out of the drawing.
    d2aSmrtPtr<canvastest::Box> a, b, c;
};

// Answers a name dialog with the text and the button. A dialog of another kind gets the button
// alone.
int NameAnswer(wxDialog* dialog, const wxString& text, int button)
{
    if (auto* entry = dynamic_cast<wxTextEntryDialog*>(dialog))
        entry->SetValue(text);
    return button;
}

} // namespace

TEST(CreateCameleon, ADiagramOfTwoJoinedObjectsKeepsTheOuterConnectionAndUndoesExactly)
{
    JoinedScene scene;
    pelkotest::ModalAnswers answers;
    answers.Then([](wxDialog* d) { return NameAnswer(d, "pair", wxID_OK); });
    // The name passed is empty, and the answer "pair" from the dialog becomes the name of the
    // cameleon. Mode 1 gives an instance that shows a diagram.
    auto* command = new d2aCommand_CreateCameleonMask(scene.Root(), wxString(), d2aCanvasOFlags::Selected, 1);
    scene.drawing->GetCanvasCommandProcessor()->Submit(command);
    EXPECT_EQ(answers.Shown(), 1u);

    const std::vector<d2aCanvasObject*> after = scene.Children();
    ASSERT_EQ(after.size(), 2u);
    // The unselected c stays and moves up to the front, and the new instance is added behind it.
    EXPECT_EQ(after[0], scene.c.Get());
    auto* instance = wxDynamicCast(after[1], d2aCameleonInst);
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetName(), "ref1");
    ASSERT_TRUE(instance->GetCameleon());
    EXPECT_EQ(instance->GetCameleon()->GetName(), "pair");
    d2aDiagram* diagram = instance->GetCameleon()->GetDiagram();
    ASSERT_EQ(instance->GetAppearance(), diagram);
    std::vector<d2aPort*> ports;
    for (const d2aCanvasObjectPtr& child : *diagram->GetDrawing()->GetRootObject()->GetChildObjectList())
        if (auto* port = wxDynamicCast(child.Get(), d2aPort))
            ports.push_back(port);
    // One port, because one connection crossed the edge of the selection. The joint between a and
    // b needs none, as both went into the diagram.
    ASSERT_EQ(ports.size(), 1u);
    // The joint from b to c is now made of two: b to the port's pin inside the diagram, and the
    // instance's pin to c outside. IsConnectedTo gives the pin it found, so the result is compared
    // with that pin.
    EXPECT_EQ(PinOf(scene.b, "r")->IsConnectedTo(ports[0]->GetPin()), ports[0]->GetPin());
    EXPECT_TRUE(PinOf(scene.a, "r")->IsConnectedTo(PinOf(scene.b, "l")));
    std::vector<d2aParPin*> pins;
    for (const d2aCanvasObjectPtr& child : *instance->GetChildObjectList())
        if (auto* pin = wxDynamicCast(child.Get(), d2aParPin))
            pins.push_back(pin);
    ASSERT_EQ(pins.size(), 1u);
    EXPECT_EQ(PinOf(scene.c, "l")->IsConnectedTo(pins[0]), pins[0]);
    EXPECT_FALSE(PinOf(scene.c, "l")->IsConnectedTo(PinOf(scene.b, "r")));
    // The objects start at the margin of 10.
    const d2aBoundingBox inside = diagram->GetDrawing()->GetRootObject()->GetBbox();
    // Block a stood at 100, 100, so going into the diagram shifted the objects, and the undo has
    // to shift them back.
    EXPECT_DOUBLE_EQ(inside.GetMinX(), 10);
    EXPECT_DOUBLE_EQ(inside.GetMinY(), 10);

    ASSERT_TRUE(scene.drawing->GetCanvasCommandProcessor()->Undo());
    EXPECT_EQ(scene.Children(), (std::vector<d2aCanvasObject*>{scene.a.Get(), scene.b.Get(), scene.c.Get()}));
    EXPECT_EQ(scene.a->GetPosition(), wxPoint2DDouble(100, 100));
    EXPECT_EQ(scene.b->GetPosition(), wxPoint2DDouble(120, 100));
    EXPECT_TRUE(PinOf(scene.b, "r")->IsConnectedTo(PinOf(scene.c, "l")));
    // A count of 1 shows that b is joined to c again and that no connection to the port's pin was
    // left over.
    EXPECT_EQ(PinOf(scene.b, "r")->GetConnectedPinsNr(), 1);
    EXPECT_EQ(PinOf(scene.c, "l")->GetConnectedPinsNr(), 1);
    EXPECT_TRUE(PinOf(scene.a, "r")->IsConnectedTo(PinOf(scene.b, "l")));
    EXPECT_TRUE(scene.a->GetSelected());

    // Redo asks no name again and gives the same drawing as the first Do.
    ASSERT_TRUE(scene.drawing->GetCanvasCommandProcessor()->Redo());
    EXPECT_EQ(answers.Shown(), 1u);
    const std::vector<d2aCanvasObject*> redone = scene.Children();
    ASSERT_EQ(redone.size(), 2u);
    auto* again = wxDynamicCast(redone[1], d2aCameleonInst);
    ASSERT_TRUE(again && again->GetCameleon());
    EXPECT_EQ(again->GetCameleon()->GetName(), "pair");
    // The one child is the pin to c, as after the first Do.
    EXPECT_EQ(again->GetChildObjectsCount(), 1u);
}

TEST(CreateCameleon, ACancelledNameStillMakesTheCameleonAndASymbolModeShowsTheSymbol)
{
    struct Case {
        int mode;
        const char* shown;
    };
    // Both modes show the symbol. They differ in the diagram: mode 3 makes one as well, mode 0
    // does not, which the last check of the loop tells apart.
    for (const Case& c : {Case{0, "d2aSymbol"}, Case{3, "d2aSymbol"}}) {
        JoinedScene scene;
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_CANCEL);
        scene.drawing->GetCanvasCommandProcessor()->Submit(
            new d2aCommand_CreateCameleonMask(scene.Root(), wxString(), d2aCanvasOFlags::Selected, c.mode));
        auto* instance = wxDynamicCast(scene.Children().back(), d2aCameleonInst);
        ASSERT_TRUE(instance) << c.mode;
        EXPECT_EQ(instance->GetCameleon()->GetName(), "") << c.mode;
        EXPECT_EQ(wxString(instance->GetAppearance()->GetClassInfo()->GetClassName()), c.shown);
        EXPECT_EQ(instance->GetChildObjectsCount(), 1u) << c.mode;
        EXPECT_EQ(c.mode == 3, instance->GetCameleon()->GetDiagram() != nullptr);
    }
}

TEST(CameleonCommands, FlattenAndCopyInstancesUndoToTheDrawingBefore)
{
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing;
    d2aSmrtPtr<d2aCameleon> cameleon = new d2aCameleon("unit");
    d2aDiagram* diagram = cameleon->GetDiagram(true);
    // The child list holds smart pointers, so the block lives on when the temporary returned by
    // Block() is gone.
    diagram->GetDrawing()->Append(Block("inside", 1, 2).Get());
    auto* instance = new d2aCameleonInst(50, 60, diagram);
    drawing->Append(Block("other", 0, 0).Get());
    drawing->Append(instance);
    instance->SetSelected(true);
    d2aCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();

    processor->Submit(
        new d2aCommand_CloneCameleonFromInstMask(drawing->GetRootObject(), d2aCanvasOFlags::Selected));
    // The two objects from before and the copy, which stands at the back of the list with a
    // cameleon of its own. The selection passes from the instance to the copy, so the undo has to
    // give it back.
    ASSERT_EQ(drawing->GetRootObject()->GetChildObjectsCount(), 3u);
    auto* copy = wxDynamicCast(drawing->GetRootObject()->GetChildObjectList()->back().Get(), d2aCameleonInst);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->GetCameleon(), cameleon.Get());
    EXPECT_TRUE(copy->GetSelected());
    EXPECT_FALSE(instance->GetSelected());
    processor->Undo();
    EXPECT_EQ(drawing->GetRootObject()->GetChildObjectsCount(), 2u);
    EXPECT_TRUE(instance->GetSelected());

    processor->Submit(
        new d2aCommand_FlattenCameleonMask(drawing->GetRootObject(), d2aCanvasOFlags::Selected));
    // Still two: the one object inside the diagram takes the place of the instance.
    ASSERT_EQ(drawing->GetRootObject()->GetChildObjectsCount(), 2u);
    d2aCanvasObject* flat = drawing->GetRootObject()->GetChildObjectList()->back().Get();
    EXPECT_EQ(flat->GetName(), "inside");
    // The place inside the diagram is added to that of the instance: 50+1 = 51 and 60+2 = 62.
    EXPECT_EQ(flat->GetPosition(), wxPoint2DDouble(51, 62));
    processor->Undo();
    ASSERT_EQ(drawing->GetRootObject()->GetChildObjectsCount(), 2u);
    EXPECT_EQ(drawing->GetRootObject()->GetChildObjectList()->back().Get(), instance);
    EXPECT_FALSE(instance->GetRelease());
}

TEST(CameleonCommands, FlatteningAWiredInstanceUndoesWithItsWiresJoined)
{
    // An instance of block a whose pin a wire joins to block c.
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing;
    d2aSmrtPtr<canvastest::Box> a = Block("a", 100, 100, {{"r", {10, 5}}});
    d2aSmrtPtr<canvastest::Box> c = Block("c", 140, 100, {{"l", {0, 5}}});
    // The ends lie exactly on the pins: a at 100, 100 with its pin at 10, 5 gives 110, 105, and c
    // at 140, 100 with its pin at 0, 5 gives 140, 105.
    d2aSmrtPtr<pintest::Wire> wire = new pintest::Wire("w", {110, 105}, {140, 105});
    // The casts give the list one element type, without which the braces could not be deduced in a
    // range for.
    for (d2aCanvasObject* object :
         {static_cast<d2aCanvasObject*>(a.Get()), static_cast<d2aCanvasObject*>(c.Get()),
          static_cast<d2aCanvasObject*>(wire.Get())})
        drawing->Append(object);
    PinOf(a, "r")->ConnectTo(PinOf(wire, "begin"));
    PinOf(wire, "end")->ConnectTo(PinOf(c, "l"));
    a->SetSelected(true);
    d2aCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_OK);
    processor->Submit(
        new d2aCommand_CreateCameleonMask(drawing->GetRootObject(), "unit", d2aCanvasOFlags::Selected, 1));
    auto* instance =
        wxDynamicCast(drawing->GetRootObject()->GetChildObjectList()->back().Get(), d2aCameleonInst);
    ASSERT_TRUE(instance);
    ASSERT_EQ(instance->GetChildObjectsCount(), 1u);
    // An own reference keeps this pin alive while the instance is flattened, so that the undo can
    // be checked for bringing back the very same pin.
    d2aSmrtPtr<d2aPin> pin = wxDynamicCast(instance->GetChildObjectList()->front().Get(), d2aPin);
    ASSERT_TRUE(pin && pin->IsConnectedTo(PinOf(wire, "begin")));
    instance->SetSelected(true);

    // The state that each undo has to reach. Block a is not in the list, since it went into the
    // cameleon. Counts of 1 rule out a joint made twice when undo and redo are repeated.
    const auto wiredAsBefore = [&] {
        std::vector<d2aCanvasObject*> live;
        for (const d2aCanvasObjectPtr& child : *drawing->GetRootObject()->GetChildObjectList())
            if (!child->GetRelease())
                live.push_back(child.Get());
        EXPECT_EQ(live, (std::vector<d2aCanvasObject*>{c.Get(), wire.Get(), instance}));
        EXPECT_EQ(pin->GetParent(), instance);
        EXPECT_TRUE(pin->IsConnectedTo(PinOf(wire, "begin")));
        EXPECT_EQ(pin->GetConnectedPinsNr(), 1);
        EXPECT_EQ(PinOf(wire, "begin")->GetConnectedPinsNr(), 1);
        EXPECT_TRUE(PinOf(wire, "end")->IsConnectedTo(PinOf(c, "l")));
    };
    // The state after flattening. The instance may be flagged as released or be out of the list.
    // The block found is a copy, as the original a still belongs to the cameleon, and the
    // beginning of the wire is left unjoined.
    const auto flattened = [&] {
        EXPECT_TRUE(instance->GetRelease() ||
                    drawing->GetRootObject()->GetChildObjectList()->Find(instance) == nullptr);
        EXPECT_EQ(PinOf(wire, "begin")->GetConnectedPinsNr(), 0);
        d2aCanvasObject* flat = drawing->GetRootObject()->GetChildObjectList()->Find("a");
        EXPECT_TRUE(flat && flat != a.Get() && !flat->GetRelease());
    };

    processor->Submit(
        new d2aCommand_FlattenCameleonMask(drawing->GetRootObject(), d2aCanvasOFlags::Selected));
    flattened();
    ASSERT_TRUE(processor->Undo());
    wiredAsBefore();
    // A redo flattens the same instance again, whatever is selected then.
    instance->SetSelected(false);
    ASSERT_TRUE(processor->Redo());
    flattened();
    ASSERT_TRUE(processor->Undo());
    wiredAsBefore();
}

TEST(CameleonCommands, PortRenamesSwapOnUndoAndRedo)
{
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing;
    auto* port = new d2aPort(nullptr, 0, 0, "in", nullptr, nullptr);
    drawing->Append(port);
    d2aCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    processor->Submit(new d2aCommand_Port(port, "Vorlauf"));
    EXPECT_EQ(port->GetName(), "Vorlauf");
    processor->Undo();
    EXPECT_EQ(port->GetName(), "in");
    processor->Redo();
    EXPECT_EQ(port->GetName(), "Vorlauf");
}

TEST(CameleonCommands, EditingAPortAsksItsNameAndAnEmptyAnswerChangesNothing)
{
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing;
    auto* port = new d2aPort(nullptr, 0, 0, "in", nullptr, nullptr);
    port->SetEditable(true);
    drawing->Append(port);
    pelkotest::ModalAnswers answers;
    // Three answers in the order in which the edits below use them: an empty name, a cancel and a
    // real name.
    answers.Then([](wxDialog* d) { return NameAnswer(d, "", wxID_OK); })
        .Then(wxID_CANCEL)
        .Then([](wxDialog* d) { return NameAnswer(d, "Ruecklauf", wxID_OK); });
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(port->DoStartEdit(0, 0));
    EXPECT_EQ(answers.Titles(), (std::vector<std::string>{"Port Naming", "Port Naming", "Port Naming"}));
    EXPECT_EQ(port->GetName(), "Ruecklauf");
    ASSERT_TRUE(drawing->GetCanvasCommandProcessor()->Undo());
    EXPECT_EQ(port->GetName(), "in");
    // One undo empties the history, so the empty and the cancelled answers submitted no command.
    EXPECT_FALSE(drawing->GetCanvasCommandProcessor()->CanUndo());
}
