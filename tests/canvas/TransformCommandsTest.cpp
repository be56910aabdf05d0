// Transforming, rotating, aligning, mirroring and distributing the chosen
// children, each one undo step that gives back exactly the matrices and
// wires of before.
#include "TestSupport.h"
#include "WireTestSupport.h"

#include <derav2a/canvas/d2aPort.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aTransformCommands.h>

#include <gtest/gtest.h>

#include <vector>

using canvastest::CommandFixture;
using A = d2aCommand_AlignMask;

namespace
{

double AlignedMinX(d2aCanvasObject* object)
{
    return object->GetAlignmentBbox().GetMinX();
}

// The matrix by its columns: the linear part, then the translation.
d2aAffineMatrix ColumnMatrix(double m00, double m01, double m10, double m11, double m20, double m21)
{
    d2aAffineMatrix matrix;
    matrix.SetValue(0, 0, m00);
    matrix.SetValue(0, 1, m01);
    matrix.SetValue(1, 0, m10);
    matrix.SetValue(1, 1, m11);
    matrix.SetValue(2, 0, m20);
    matrix.SetValue(2, 1, m21);
    return matrix;
}

void ExpectBoxNear(const d2aBoundingBox& box, double minx, double miny, double maxx, double maxy)
{
    EXPECT_NEAR(box.GetMinX(), minx, 1e-9);
    EXPECT_NEAR(box.GetMinY(), miny, 1e-9);
    EXPECT_NEAR(box.GetMaxX(), maxx, 1e-9);
    EXPECT_NEAR(box.GetMaxY(), maxy, 1e-9);
}

} // namespace

TEST_F(CommandFixture, AlignAndDistributeCases)
{
    struct Box {
        double x, w;
        bool selected;
        bool reference;
    };
    struct Case {
        const char* what;
        std::int32_t mode;
        std::vector<Box> boxes;
        std::vector<double> lefts;
    } cases[] = {
        {"left",
         A::MinX,
         {{10, 10, true, false}, {25, 10, true, false}, {-40, 10, true, false}},
         {-40, -40, -40}},
        {"right",
         A::MaxX,
         {{10, 10, true, false}, {25, 20, true, false}, {-40, 10, true, false}},
         {35, 25, 35}},
        {"left on a selected reference",
         A::MinXDest,
         {{10, 10, true, false}, {25, 10, true, true}, {-40, 10, true, false}},
         {25, 25, 25}},
        {"left on an unchosen reference that stays",
         A::MinXDest,
         {{10, 10, true, false}, {100, 10, false, true}, {-40, 10, true, false}},
         {100, 100, 100}},
        {"dest without reference as plain",
         A::MinXDest,
         {{10, 10, true, false}, {25, 10, true, false}, {-40, 10, true, false}},
         {-40, -40, -40}},
        {"middle in x", A::MidX, {{0, 10, true, false}, {50, 30, true, false}}, {35, 25}},
        {"distribute keeps the former order",
         A::DistributeX,
         {{90, 10, true, false}, {0, 10, true, false}, {50, 20, true, false}},
         {90, 0, 40}},
        {"distribute one object", A::DistributeX, {{30, 10, true, false}}, {30}},
        {"unknown mode", 3, {{10, 10, true, false}, {-40, 10, true, false}}, {10, -40}},
    };
    for (const Case& c : cases) {
        Parent()->ReleaseChildObjects(d2aCanvasOFlags::AllFlags);
        std::vector<d2aCanvasObject*> boxes;
        for (const Box& b : c.boxes) {
            boxes.push_back(Add("b", b.x, -20, b.w, 10, b.selected));
            boxes.back()->SetSelected2(b.reference);
        }
        Drawing()->UpdatePendingObjects();
        ASSERT_TRUE(Processor()->Submit(new A(Parent(), c.mode, d2aCanvasOFlags::Selected, false))) << c.what;
        // Boxes are brought up to date by the update pass after each step.
        Drawing()->UpdatePendingObjects();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(AlignedMinX(boxes[i]), c.lefts[i]) << c.what << " " << i;
            EXPECT_EQ(boxes[i]->GetAlignmentBbox().GetMinY(), -20) << c.what;
        }
        Processor()->Undo();
        Drawing()->UpdatePendingObjects();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            EXPECT_EQ(AlignedMinX(boxes[i]), c.boxes[i].x) << c.what << " undone " << i;
    }
}

TEST_F(CommandFixture, MirrorPerObjectOrAboutTheCommonBox)
{
    auto* a = Add("a", 0, 0, 10, 10, true);
    auto* b = Add("b", 30, 0, 10, 10, true);
    Drawing()->UpdatePendingObjects();
    Processor()->Submit(new A(Parent(), A::MirrorX, d2aCanvasOFlags::Selected, false));
    Drawing()->UpdatePendingObjects();
    EXPECT_EQ(AlignedMinX(a), 0);
    EXPECT_EQ(AlignedMinX(b), 30);
    EXPECT_EQ(a->GetTransformMatrix().GetValue(0, 0), -1);
    Processor()->Undo();
    EXPECT_TRUE(a->GetTransformMatrix().IsIdentity());

    Drawing()->UpdatePendingObjects();
    Processor()->Submit(new A(Parent(), A::MirrorXExtent, d2aCanvasOFlags::Selected, false));
    Drawing()->UpdatePendingObjects();
    EXPECT_EQ(AlignedMinX(a), 30);
    EXPECT_EQ(AlignedMinX(b), 0);
}

TEST_F(CommandFixture, RotateAboutTheBoxCentreOrThePortPosition)
{
    // One object alone turns about the centre of its own box in mode 2.
    auto* box = Add("box", 0, 0, 10, 20, true);
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_RotateMask(Parent(), 90.0, 2, d2aCanvasOFlags::Selected)));
    Drawing()->UpdatePendingObjects();
    ExpectBoxNear(box->GetBbox(), -5, 5, 15, 15);
    Processor()->Undo();
    Drawing()->UpdatePendingObjects();
    ExpectBoxNear(box->GetBbox(), 0, 0, 10, 20);
    box->SetSelected(false);

    d2aSmrtPtr<d2aPort> port =
        new d2aPort(Parent(), 20, 30, "p", d2aPinClass::Standard, d2aPinClass::Standard);
    Parent()->Append(port.Get());
    port->SetSelected(true);
    ASSERT_TRUE(
        Processor()->Submit(new d2aCommand_RotateMask(Parent(), 90.0, true, d2aCanvasOFlags::Selected)));
    EXPECT_EQ(port->GetPosition(), wxPoint2DDouble(20, 30));
    EXPECT_NEAR(port->GetTransformMatrix().GetRotation(), 90, 1e-9);
    ExpectBoxNear(box->GetBbox(), 0, 0, 10, 20);
}

TEST_F(CommandFixture, TransformByAZeroScaleComesBackExactly)
{
    auto* a = Add("a", 3, 4, 10, 10, true);
    auto* b = Add("b", -7, 1, 10, 10, true);
    a->Rotate(30);
    const d2aAffineMatrix before[] = {a->GetTransformMatrix(), b->GetTransformMatrix()};
    const d2aAffineMatrix flatten = ColumnMatrix(0, 0, 0, 1, 5, 0);
    ASSERT_TRUE(Processor()->Submit(
        new d2aCommand_TransformMask(Parent(), flatten, d2aCanvasOFlags::Selected, false)));
    const d2aAffineMatrix after[] = {a->GetTransformMatrix(), b->GetTransformMatrix()};
    EXPECT_TRUE(after[1] == flatten * before[1]);
    for (int round = 0; round < 2; ++round) {
        Processor()->Undo();
        EXPECT_TRUE(a->GetTransformMatrix() == before[0]);
        EXPECT_TRUE(b->GetTransformMatrix() == before[1]);
        Processor()->Redo();
        EXPECT_TRUE(a->GetTransformMatrix() == after[0]);
        EXPECT_TRUE(b->GetTransformMatrix() == after[1]);
    }
}

namespace
{

// A block with a wire at each of its two pins to fixed blocks.
class TurnWithWiresTest : public wiretest::WireFixture
{
protected:
    TurnWithWiresTest()
    {
        m_block = AddBlock("A", 0, 0, {{"l", {0, 5}}, {"r", {10, 5}}});
        auto* left = AddBlock("L", -60, 0, {{"p", {10, 5}}});
        auto* right = AddBlock("R", 60, 40, {{"p", {0, 5}}});
        m_wires[0] = AddWire({{-50, 5}, {-20, 5}, {0, 5}}, "wl");
        m_wires[1] = AddWire({{10, 5}, {30, 5}, {30, 45}, {60, 45}}, "wr");
        wiretest::PinOf(left, "p")->ConnectTo(m_wires[0]->FindBeginPin());
        wiretest::PinOf(m_block, "l")->ConnectTo(m_wires[0]->FindEndPin());
        wiretest::PinOf(m_block, "r")->ConnectTo(m_wires[1]->FindBeginPin());
        wiretest::PinOf(right, "p")->ConnectTo(m_wires[1]->FindEndPin());
        m_block->SetSelected(true);
    }

    wxPoint2DDouble PinAt(const char* name) const
    {
        wxPoint2DDouble at = wiretest::PinOf(m_block, name)->GetPosition();
        m_block->GetTransformMatrix().TransformPoint(at);
        return at;
    }
    static wxPoint2DDouble Absolute(d2aWirePolylineL* wire, d2aPin* pin)
    {
        wxPoint2DDouble at = pin->GetPosition();
        wire->GetTransformMatrix().TransformPoint(at);
        return at;
    }
    static void ExpectNear(const wxPoint2DDouble& a, const wxPoint2DDouble& b, const char* what)
    {
        EXPECT_NEAR(a.m_x, b.m_x, 1e-9) << what;
        EXPECT_NEAR(a.m_y, b.m_y, 1e-9) << what;
    }
    void ExpectOnPins(const char* what) const
    {
        ExpectNear(Absolute(m_wires[0], m_wires[0]->FindEndPin()), PinAt("l"), what);
        ExpectNear(Absolute(m_wires[1], m_wires[1]->FindBeginPin()), PinAt("r"), what);
    }

    canvastest::Box* m_block;
    d2aWirePolylineL* m_wires[2];
};

} // namespace

TEST_F(TurnWithWiresTest, WiresFollowAndComeBackWithUndo)
{
    const std::string original[] = {wiretest::Points(*m_wires[0]), wiretest::Points(*m_wires[1])};
    d2aCommand* commands[] = {
        new d2aCommand_RotateMask(Parent(), 90.0, 1, d2aCanvasOFlags::Selected),
        new d2aCommand_AlignMask(Parent(), A::MaxY, d2aCanvasOFlags::Selected, false),
        new d2aCommand_TransformMask(Parent(), ColumnMatrix(1, 0, 0, 1, 0, -25), d2aCanvasOFlags::Selected,
                                     true),
    };
    for (d2aCommand* command : commands) {
        const wxString name = command->GetCommandId()->GetName();
        // The aligning needs a second object to align against.
        Parent()->Find("R")->SetSelected(command->GetCommandId() == &d2aCommandId_AlignMask);
        m_block->SetSelected(true);
        ASSERT_TRUE(Processor()->Submit(command)) << name;
        ExpectOnPins(name.c_str());
        const std::string moved[] = {wiretest::Points(*m_wires[0]), wiretest::Points(*m_wires[1])};
        EXPECT_NE(moved[0] + moved[1], original[0] + original[1]) << name;
        Processor()->Undo();
        EXPECT_EQ(wiretest::Points(*m_wires[0]), original[0]) << name;
        EXPECT_EQ(wiretest::Points(*m_wires[1]), original[1]) << name;
        EXPECT_EQ(m_block->GetPosition(), wxPoint2DDouble(0, 0)) << name;
        Processor()->Redo();
        EXPECT_EQ(wiretest::Points(*m_wires[0]), moved[0]) << name;
        EXPECT_EQ(wiretest::Points(*m_wires[1]), moved[1]) << name;
        ExpectOnPins(name.c_str());
        Processor()->Undo();
    }
}
