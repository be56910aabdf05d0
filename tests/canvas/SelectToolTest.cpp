/*
 * Drives the select and delete tools with simulated clicks and drags and reads the outcome back
 * from the shapes' selected flags, the shape list and the undo history. The fixture puts up three
 * rectangles, and the gestures aim at fixed points: (20, 20) hits a, (70, 20) hits b and (150,
 * 150) hits nothing. A tool has to be pushed before the gesture that it should handle.
 */
#include "MouseEditSupport.h"

#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/canvas/src/sttool2/d2aDeleteTool.h>
#include <derav2a/canvas/src/sttool2/d2aSelectTool.h>

#include <functional>

using mouseedit::EditToolFixture;

namespace
{

class SelectTool : public EditToolFixture
{
protected:
    // The gestures depend on these places: the band (5, 5)-(90, 40) takes in a and b, the band (5,
    // 5)-(40, 40) takes in a alone, and c lies outside both.
    SelectTool()
    {
        m_a = AddRect("a", 10, 10);
        m_b = AddRect("b", 60, 10);
        m_c = AddRect("c", 200, 200);
    }
    // Joins the names with blanks in the order of Shapes(), not in the order of picking, so a band
    // drawn backwards gives "a b" too. An empty string means that nothing is selected.
    std::string Selected() const
    {
        std::string names;
        for (d2aCanvasObject* shape : Shapes())
            if (shape->GetSelected())
                names += (names.empty() ? "" : " ") + shape->GetName().ToStdString();
        return names;
    }

    d2aRect* m_a = nullptr;
    d2aRect* m_b = nullptr;
    d2aRect* m_c = nullptr;
};

} // namespace

TEST_F(SelectTool, ClicksAndBandsInBothStylesWithAndWithoutShift)
{
    using Gesture = std::function<void(canvastest::CanvasGestureKit&, int)>;
    const Gesture clickA = [](auto& kit, int mods) { kit.Click(20, 20, wxMOUSE_BTN_LEFT, mods); };
    const Gesture clickB = [](auto& kit, int mods) { kit.Click(70, 20, wxMOUSE_BTN_LEFT, mods); };
    const Gesture clickEmpty = [](auto& kit, int mods) { kit.Click(150, 150, wxMOUSE_BTN_LEFT, mods); };
    const Gesture bandAB = [](auto& kit, int mods) { kit.Drag(5, 5, 90, 40, 4, mods); };
    const Gesture bandABBackwards = [](auto& kit, int mods) { kit.Drag(90, 40, 5, 5, 4, mods); };
    const Gesture bandA = [](auto& kit, int mods) { kit.Drag(5, 5, 40, 40, 4, mods); };
    // A motion of less than 3 pixels is a click.
    const Gesture shortDragA = [](auto& kit, int mods) { kit.Drag(20, 20, 22, 22, 2, mods); };
    struct Case {
        bool standard;
        bool shift;
        const char* name;
        Gesture gesture;
        // The selected objects afterwards; b is selected before.
        const char* selected;
    };
    // Additive style: a plain click toggles, a band adds, shift takes away and a click on nothing
    // keeps the selection. Standard style: a plain gesture replaces the selection, so a click on
    // nothing clears it, a shift click toggles and a shift band adds.
    const Case cases[] = {
        {false, false, "click", clickA, "a b"},
        {false, false, "click on a selected one", clickB, ""},
        {false, true, "shift click", clickB, ""},
        {false, true, "shift click on an unselected one", clickA, "b"},
        {false, false, "click on nothing", clickEmpty, "b"},
        {false, false, "band", bandAB, "a b"},
        {false, true, "shift band", bandAB, ""},
        {false, false, "short drag", shortDragA, "a b"},
        {true, false, "click", clickA, "a"},
        {true, true, "shift click toggles off", clickB, ""},
        {true, true, "shift click toggles on", clickA, "a b"},
        {true, false, "click on nothing", clickEmpty, ""},
        {true, false, "band", bandA, "a"},
        {true, false, "band backwards", bandABBackwards, "a b"},
        {true, true, "shift band", bandA, "a b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.standard ? "standard " : "additive ") + c.name);
        // The shapes are shared by the cases, so the selection is set back to b alone before a new
        // tool is pushed.
        for (d2aCanvasObject* shape : Shapes())
            shape->SetSelected(shape == m_b);
        auto* tool = Push(new d2aSelectTool(Contr()));
        tool->SetStandardStyle(c.standard);
        c.gesture(Kit(), c.shift ? wxMOD_SHIFT : 0);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_FALSE(tool->GetBusy());
        // Selecting submits no command and leaves no command group open.
        EXPECT_TRUE(History().empty());
        EXPECT_FALSE(GroupOpen());
        Contr()->StopAllTools(true);
    }
}

TEST_F(SelectTool, ASelectionLeavesTheLastEditToUndo)
{
    m_a->SetSelected(true);
    Processor()->Submit(
        new d2aCommand_SetCanvasProperty(m_c, d2aCanvasObject::PropIdPosition, 300.0, 200.0, -1, false));
    Push(new d2aSelectTool(Contr()))->SetStandardStyle(true);
    Kit().Drag(5, 5, 90, 40);
    EXPECT_EQ(Selected(), "a b");
    // Were the selection a command of its own, this would take back the band and leave c at (300,
    // 200).
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(m_c->GetPosition(), wxPoint2DDouble(200, 200));
}

TEST_F(SelectTool, TheDeleteToolReleasesTheClickedObjectUndoably)
{
    d2aDeleteTool* tool = Push(new d2aDeleteTool(Contr(), 0xFFFFFFFF, 0xFFFFFFFF));
    Kit().Click(70, 20);
    ASSERT_EQ(Shapes().size(), 2u);
    EXPECT_EQ(History(), std::vector<wxString>{"Delete object"});
    EXPECT_FALSE(GroupOpen());
    Kit().Click(150, 150);
    EXPECT_EQ(History().size(), 1u);
    ASSERT_TRUE(Processor()->Undo());
    ASSERT_EQ(Shapes().size(), 3u);
    // Undo brings back the same object at its old index, between a and c, not a copy at the end of
    // the list.
    EXPECT_EQ(Shapes()[1], m_b);
    EXPECT_TRUE(m_b->GetVisible());
    Contr()->StopAllTools(true);
    (void)tool;

    // The mask keeps objects without its flags; a one-shot tool stops anyway.
    m_b->SetSelectable(true);
    // The mask asks for the Selected flag, so b has to be without it for the click to spare it.
    m_b->SetSelected(false);
    d2aDeleteTool* masked = Push(new d2aDeleteTool(Contr(), std::uint32_t(d2aCanvasOFlags::Selected), 0));
    masked->SetOneShot(true);
    Kit().Click(70, 20);
    EXPECT_EQ(Shapes().size(), 3u);
    EXPECT_TRUE(masked->GetStopTool() || Contr()->GetFirstTool() != masked);
}
