/*
 * Checks what Zoco and ZocoEinAus give to the elements built on them: number and designation, snap
 * points, pins in rows, deletion and standard editing. The fixture ties a controller to a drawing,
 * but an element reaches that controller only after SetRegler. RecordElement hands out a
 * TestRecord through GetEinAus, and whether that record is active decides if deleting the element
 * adds a command that resets it. Commands go through the drawing's processor, which is also used
 * to undo and redo them.
 */
#include "ElementPinsSupport.h"
#include "TestSupport.h"
#include "model/RGLGeneric.h"
#include "model/RglEinAus.h"
#include "model/ZoPin.h"
#include "model/ZocoDemo.h"
#include "model/ZocoEinAus.h"

#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <gtest/gtest.h>
#include <wx/intl.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace
{

// A controller record with one value; in use while the value is not 0.
class TestRecord : public RglEinAus
{
public:
    explicit TestRecord(int value = 0) : m_value(value) {}
    void Assign(const RglEinAus& src) override { RglAssignGleich(*this, src); }
    RglEinAus* Clone() const override { return new TestRecord(*this); }
    // Deleting an element resets its record by a command of its own only if this is true.
    bool IsAktiv() const override { return m_value != 0; }
    void Reset() override { m_value = 0; }
    int m_value;
};

// An input element showing one record of its controller.
class RecordElement : public ZocoEinAus
{
public:
    // The record is not owned, so a test can read the value directly while the element works on
    // the same object. Null is allowed where no record is needed.
    explicit RecordElement(TestRecord* record) : m_record(record) {}
    RglEinAus* GetEinAus() const override { return m_record; }
    void SetPins() override { AddZocoPin("1", SensorPinOut, 0, 0); }

private:
    TestRecord* m_record;
};

struct ZocoFixture : ::testing::Test {
    ZocoFixture()
    {
        elementtest::UseConnectionRules();
        controller->SetDrawing(drawing.Get());
    }
    d2aCanvasCommandProcessor* Processor() const { return drawing->GetCanvasCommandProcessor(); }

    // Declared before the controller and therefore released after it.
    d2aSmrtPtr<d2aDrawing> drawing{new d2aDrawing};
    d2aSmrtPtr<Regler> controller{new Regler};
};

// Collects the end point of each segment of the first object in the list, which has to be a
// d2aVectorPath, as the cast is not checked.
std::vector<wxPoint2DDouble> PointsOf(d2aCanvasObjectList* list)
{
    std::vector<wxPoint2DDouble> points;
    auto* path = wxDynamicCast(list->front().Get(), d2aVectorPath);
    const d2aVpath* segments = path->GetSegments();
    for (std::size_t i = 0; i < segments->size(); ++i)
        points.push_back(segments->Item(i)->GetPoint());
    return points;
}

} // namespace

TEST_F(ZocoFixture, NewInputOutputElementAndItsDesignationAndNumber)
{
    d2aSmrtPtr<ZocoEinAus> element = new ZocoEinAus;
    EXPECT_EQ(element->GetNum(), 0);
    EXPECT_EQ(element->GetNumText(), "0");
    EXPECT_EQ(element->GetBez(), wxGetTranslation("unbenutzt"));
    EXPECT_TRUE(element->GetUpdateFlag());
    EXPECT_TRUE(element->GetFixedStyle());

    // SetBez tells whether the text changed, so setting the present one again gives false.
    EXPECT_FALSE(element->SetBez(element->GetBez()));
    EXPECT_TRUE(element->SetBez("Vorlauf"));
    element->SetNum(12);
    EXPECT_EQ(element->GetNumText(), "12");
    // The extremes matter for the conversion: INT32_MIN has no positive counterpart in 32 bits, so
    // writing it by negating it would overflow.
    for (const auto& [number, text] :
         {std::pair{-7, "-7"}, std::pair{1000000, "1000000"}, std::pair{INT32_MIN, "-2147483648"},
          std::pair{INT32_MAX, "2147483647"}}) {
        element->SetNum(number);
        EXPECT_EQ(element->GetNumText(), text);
    }
    element->SetNumBez(3, "Rücklauf");
    EXPECT_EQ(element->GetNum(), 3);
    EXPECT_EQ(element->GetNumText(), "3");
    EXPECT_EQ(element->GetBez(), "Rücklauf");

    // SetModified can mark the controller below only because the element knows it from here on.
    element->SetRegler(controller.Get());
    // Clears the flag that a new element starts with, so that its return can be put down to
    // SetModified.
    element->Update(d2aCanvasObject::UpdateAll);
    EXPECT_FALSE(element->GetUpdateFlag());
    element->SetModified();
    EXPECT_TRUE(element->GetUpdateFlag());
    EXPECT_TRUE(controller->IsModified());

    d2aSmrtPtr<ZocoEinAus> copy = wxDynamicCast(element->Clone(clone_deep), ZocoEinAus);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetBez(), "Rücklauf");
    EXPECT_EQ(copy->GetRegler(), controller.Get());
}

TEST_F(ZocoFixture, MissingOverridesAssertAndAnswerHarmlessly)
{
    pelkotest::ExpectAsserts asserts;
    d2aSmrtPtr<Zoco> element = new Zoco;
    EXPECT_EQ(element->GetZocoLongBez(), "Error");
    element->SetPins();
    EXPECT_EQ(element->GetReglerQ9(), nullptr);
    EXPECT_EQ(element->GetRGL500(), nullptr);
    d2aSmrtPtr<ZocoEinAus> inout = new ZocoEinAus;
    // The new element has no children, so index 0 already breaks size > index; the answer after
    // the assert is null.
    EXPECT_EQ(inout->GetPin(0), nullptr);
    EXPECT_TRUE(asserts.Saw("GetChildObjectList()->size() > index"));
    EXPECT_TRUE(asserts.Saw("Assert failure"));
}

TEST_F(ZocoFixture, SnapGeometryAndSnapPoints)
{
    d2aSmrtPtr<RecordElement> element = new RecordElement(nullptr);
    element->SetSize(1000, 600);
    element->SetBox(d2aBoundingBox(0, 0, 1000, 600));
    element->SetPosXY(100, 200);
    // Local (1000, 300) plus the position (100, 200) gives (1100, 500), the one point expected for
    // the unconnected pin.
    element->AddZocoPin("1", SensorPinOut, 1000, 300);
    ZocoPin* wired = element->AddZocoPin("2", SensorPinOut, 0, 300);
    // Stands exactly on the second pin, (0 + 100, 300 + 200), so the connection is not a displaced
    // one.
    d2aSmrtPtr<ZoPin> end = new ZoPin(nullptr, "end", ZoWirePin, 100, 500);
    wired->ConnectTo(end.Get());

    // The caller owns the returned list, hence the unique_ptr, as with the alignment points below.
    std::unique_ptr<d2aCanvasObjectList> unconnected(element->GetSnapVpath(0x800));
    std::vector<wxPoint2DDouble> points = PointsOf(unconnected.get());
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0], wxPoint2DDouble(1100, 500));
    std::unique_ptr<d2aCanvasObjectList> all(element->GetSnapVpath(0x400 | 0x2000));
    EXPECT_EQ(PointsOf(all.get()).size(), 2u);
    EXPECT_EQ(all->size(), 2u);

    std::unique_ptr<d2aVertexArray> snaps(element->GetAlignmentPoints());
    // The four corners come first, then the middles of the four sides; the ninth point is (100,
    // 500) again, where the connected pin lies. The order is part of what is checked.
    const wxPoint2DDouble expected[] = {{100, 200}, {100, 800},  {1100, 800}, {1100, 200}, {100, 500},
                                        {600, 800}, {1100, 500}, {600, 200},  {100, 500}};
    ASSERT_EQ(snaps->size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(snaps->Item(i)->m_x, expected[i].m_x) << i;
        EXPECT_DOUBLE_EQ(snaps->Item(i)->m_y, expected[i].m_y) << i;
    }
}

TEST_F(ZocoFixture, BlockVariablePinsInRows)
{
    d2aSmrtPtr<Zoco> block = new Zoco;
    block->SetSize(3000, 2000);
    // Rows are 300 apart and row 0 lies at 900, so row 2 gives 900 + 2 * 300 = 1500; the output in
    // row 0 stands at 900 on the right edge, x = 3000.
    FunkPin* in = block->AddFunkInPin(4, 2, "E3", "Fühler", 0, FunctionPinIn);
    FunkPin* out = block->AddFunkOutPin(1, 0, 2, "A1", "Pumpe", FunctionPinOut);
    EXPECT_TRUE(wxDynamicCast(in, FunkInPin));
    EXPECT_EQ(in->GetAbsY(), 1500);
    EXPECT_EQ(in->GetPinNumber(), 3);
    EXPECT_EQ(out->GetAbsX(), 3000);
    EXPECT_EQ(out->GetAbsY(), 900);
    // Asked again, the pin of that name is set up anew, not doubled.
    EXPECT_EQ(block->AddFunkInPin(4, 1, "E3", "Fühler", 0, FunctionPinIn), in);
    // Row 1 now instead of row 2: 900 + 300 = 1200, on the same pin object.
    EXPECT_EQ(in->GetAbsY(), 1200);
    EXPECT_EQ(block->GetPinCount(), 2);
}

TEST_F(ZocoFixture, DeletingAnElementWithAnActiveRecordResetsItUndoably)
{
    TestRecord active(7);
    TestRecord unused(0);
    auto* shown = new RecordElement(&active);
    auto* idle = new RecordElement(&unused);
    // Both elements get the same controller and flag, so only the values of their records, 7 and
    // 0, can make the difference.
    for (RecordElement* element : {shown, idle}) {
        element->SetRegler(controller.Get());
        element->SetBin2(true);
        drawing->Append(element);
    }
    // The group turns both releases, and what they add, into one step for the Undo below.
    d2aCommandGroup* group = Processor()->CommandGroupStart("Delete");
    Processor()->Submit(new d2aCommand_ReleaseObject(drawing->GetRootObject(), shown), true);
    Processor()->Submit(new d2aCommand_ReleaseObject(drawing->GetRootObject(), idle), true);
    Processor()->CommandGroupEnd(group);
    EXPECT_EQ(active.m_value, 0);
    EXPECT_TRUE(controller->IsModified());
    int recordCommands = 0;
    // Command ids are told apart by address, and each match adds 1; the record that was already 0
    // must not add a command.
    for (const auto& command : group->GetCommands())
        recordCommands += command->GetCommandId() == &d2aCommandId_RglEinAus;
    EXPECT_EQ(recordCommands, 1);

    ASSERT_TRUE(Processor()->Undo());
    // The reset has to keep the old value, since Undo brings back the 7 and not just the element.
    EXPECT_EQ(active.m_value, 7);
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(active.m_value, 0);
}

TEST_F(ZocoFixture, StandardEditingStoresTheAnswerAndCancelChangesNothing)
{
    d2aSmrtPtr<Zoco> element = new Zoco;
    element->SetNum(5);
    element->SetEditable(false);
    // Refused before a dialog could appear; no answer is queued for one yet.
    EXPECT_FALSE(element->DoStartEdit(0, 0));
    element->SetEditable(true);
    {
        pelkotest::ModalAnswers answers;
        // Answers are used up in order: OK for the first edit, Cancel for the second.
        answers.Then(wxID_OK).Then(wxID_CANCEL);
        element->SetEditing(true);
        // Confirmed, the proposed answer is stored.
        EXPECT_TRUE(element->DoStartEdit(0, 0));
        EXPECT_FALSE(element->GetEditing());
        EXPECT_EQ(element->GetNum(), 42);
        // Back to 5, so that a cancelled edit that stored the proposed 42 all the same would be
        // noticed.
        element->SetNum(5);
        // True even when cancelled: the result says that the edit was handled, not that something
        // changed.
        EXPECT_TRUE(element->DoStartEdit(0, 0));
        EXPECT_EQ(element->GetNum(), 5);
        // Both answers are used up, so each edit did open its dialog.
        EXPECT_EQ(answers.Remaining(), 0u);
    }
}

TEST(ZocoElements, ChessBoardAndFontSweep)
{
    elementtest::UseConnectionRules();
    d2aSmrtPtr<ZocoChess> chess = new ZocoChess;
    const d2aBoundingBox box = chess->GetUnTransformedBbox(0);
    EXPECT_EQ(box.GetMaxX(), 800);
    EXPECT_EQ(box.GetMaxY(), 800);
    d2aSmrtPtr<ZocoDemo> demo = new ZocoDemo;
    EXPECT_EQ(demo->GetChildObjectsCount(), 23u);
    for (const char* name : {"Zoco", "ZocoEinAus", "ZocoDemo", "ZocoChess", "Regler"}) {
        // Made by name through the wxWidgets class records. An unknown name gives null and fails
        // the check below; the static_cast requires each listed class to derive from d2aObject.
        d2aSmrtPtr<d2aObject> made(static_cast<d2aObject*>(wxCreateDynamicObject(name)));
        EXPECT_TRUE(wxDynamicCast(made.Get(), Zoco)) << name;
    }
}
