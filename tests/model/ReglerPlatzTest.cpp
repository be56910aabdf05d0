// Placing elements on a controller's page grid and wiring them: free room
// by strips, page columns and rows, inputs beside block pins, blocks moved
// with their elements, and tidying what lost its connections.
#include "ElementPinsSupport.h"
#include "MmHabitat.h"
#include "TestSupport.h"
#include "model/RGLGeneric.h"
#include "model/ZoDrawing.h"
#include "model/ZoPin.h"
#include "model/ZocoEinAus.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>

#include <vector>

namespace
{

// Portrait A4 with the default margins at 0.01 mm per unit: cells of
// 19600 x 27700, one strip, elements 7400 from the strip's left edge.
constexpr double CellW = 19600, CellH = 27700, M = 7400;

// Members are initialised in the order declared, so drawing and regler exist before the
// constructor body wires them together. Elements reach the drawing through Append, which is why
// the helpers can hand back bare pointers: those stay valid while the drawing keeps the element.
struct PlatzFixture : ::testing::Test {
    PlatzFixture()
    {
        elementtest::UseConnectionRules();
        // The tidying test compares this processor's history before and after a call, and needs
        // one to be there.
        drawing->CreateCommandProcessor();
        regler->SetDrawing(drawing.Get());
    }

    // Sets the page counts alone. A test that skips it works on the default grid of 4 columns and
    // 2 rows.
    void Grid(int x, int y)
    {
        drawing->SetPagesX(x);
        drawing->SetPagesY(y);
    }

    // An element of the given own box size at (x, y) on the drawing.
    Zoco* Put(double x, double y, double w, double h)
    {
        // The box is in the element's own coordinates and starts at 0, 0; the place on the drawing
        // comes from the position alone. Expected positions can therefore be read directly as the
        // element's upper left corner.
        auto* zoco = new Zoco;
        zoco->SetBox(d2aBoundingBox(0, 0, w, h));
        zoco->SetPosXY(x, y);
        drawing->Append(zoco);
        return zoco;
    }

    // A block with one input pin at (px, py) of itself.
    Zoco* Block(double x, double y, double px, double py)
    {
        // The pin's coordinates are relative to the block: Block(3000, 2000, 0, 305) has its pin
        // at (3000, 2305) on the drawing. The size of 2000 x 3000 is fixed.
        Zoco* block = Put(x, y, 2000, 3000);
        auto* pin = new ZocoPin(block, "E1");
        block->Append(pin);
        pin->Set(FunctionPinIn, px, py);
        return block;
    }

    // An input element 800 x 400 with its pin on the right edge's middle.
    d2aSmrtPtr<ZocoEinAus> Input(double h = 400)
    {
        // With the default height the pin sits at (800, 200). To lay it exactly on a block pin at
        // (10000, 10500), the input has to stand at (10000 - 800, 10500 - 200) = (9200, 10300).
        // The element is not on the drawing yet; InputAt or the method under test adds it.
        d2aSmrtPtr<ZocoEinAus> input = new ZocoEinAus;
        input->SetBox(d2aBoundingBox(0, 0, 800, h));
        input->AddZocoPin("Out", SensorPinOut, 800, h / 2);
        return input;
    }

    // An input at (x, y) on the drawing.
    d2aSmrtPtr<ZocoEinAus> InputAt(double x, double y)
    {
        d2aSmrtPtr<ZocoEinAus> input = Input();
        input->SetPosXY(x, y);
        drawing->Append(input.Get());
        return input;
    }

    // Takes the first child for the pin, which holds for elements from Block and Input because the
    // pin is the only child they get. The list must not be empty; a first child of another class
    // gives null.
    static ZocoPin* PinOf(d2aCanvasObject* element)
    {
        return wxDynamicCast(element->GetChildObjectList()->front().Get(), ZocoPin);
    }

    // Declared before regler, so it is built first and released last.
    d2aSmrtPtr<ZoDrawing> drawing{new ZoDrawing(wxString(), pelkotest::MmHabitat())};
    d2aSmrtPtr<Regler> regler{new Regler};
};

} // namespace

// A4 is 210 x 297 mm. Portrait leaves 196 x 277 and landscape 283 x 190, so 14 mm go from the
// width and 20 mm from the height in both: the margins do not turn with the paper.
TEST(ZoDrawingPages, PrintableSizeAndPagesHoldingObjects)
{
    d2aSmrtPtr<ZoDrawing> d = new ZoDrawing(wxString(), pelkotest::MmHabitat());
    EXPECT_DOUBLE_EQ(d->GetPrintableWidth(), 196);
    EXPECT_DOUBLE_EQ(d->GetPrintableHeight(), 277);
    d->SetOrientation(ZoDrawing::Landscape);
    EXPECT_DOUBLE_EQ(d->GetPrintableWidth(), 283);
    EXPECT_DOUBLE_EQ(d->GetPrintableHeight(), 190);
    d->SetOrientation(ZoDrawing::Portrait);

    // Page 5 of the default 4 x 2 grid is the first of the second row.
    const d2aBoundingBox page5 = d->GetPageRect(5);
    // Pages count from 1, row by row: index 4 in a grid of 4 columns is column 0, row 1, hence a
    // left edge of 0 and an upper edge of one cell height.
    EXPECT_DOUBLE_EQ(page5.GetMinX(), 0);
    EXPECT_DOUBLE_EQ(page5.GetMinY(), CellH);
    EXPECT_DOUBLE_EQ(page5.GetMaxX(), CellW);

    // An object exactly on the border of pages 1 and 2 lies on both; a
    // released one on none; children of an object do not count.
    auto* border = new Zoco;
    // Width 0 puts both vertical edges of the object on x = 19600, so it touches pages 1 and 2
    // without reaching into either.
    border->SetBox(d2aBoundingBox(0, 0, 0, 500));
    border->SetPosXY(CellW, 100);
    d->Append(border);
    auto* released = new Zoco;
    released->SetBox(d2aBoundingBox(0, 0, 100, 100));
    // Lies inside page 3, which would count as used if the release mark were ignored.
    released->SetPosXY(2 * CellW + 10, 10);
    released->SetRelease(true);
    d->Append(released);
    auto* parent = new Zoco;
    parent->SetBox(d2aBoundingBox(0, 0, 100, 100));
    parent->SetPosXY(10, CellH + 10);
    auto* farChild = new Zoco;
    farChild->SetBox(d2aBoundingBox(0, 0, 100, 100));
    // Three cells to the right of its parent, so in the fourth column. Pages 4 and 8 must still
    // come out empty, since just the parent on page 5 counts.
    farChild->SetPosXY(3 * CellW, 0);
    parent->Append(farChild);
    d->Append(parent);
    const bool expected[] = {true, true, false, false, true, false, false, false};
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(d->PageHasObjects(n), expected[n - 1]) << "page " << n;

    // Clone returns the base type; the cast also shows that the copy kept its class. Page count
    // and cell height must come along with it.
    d2aSmrtPtr<ZoDrawing> copy = wxDynamicCast(d->Clone(clone_deep), ZoDrawing);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetPagesX(), 4);
    EXPECT_DOUBLE_EQ(copy->GetCellHeight(), CellH);
}

// Each row of the table is one search on a drawing of its own. The start page counts from 1, with
// 0 for none given, while the resulting column and row count from 0. The last number is the count
// of page rows afterwards, as a search may enlarge the grid.
TEST_F(PlatzFixture, FreePlaceByStripsColumnsAndRows)
{
    struct Box {
        double x, y, w, h;
    };
    struct Case {
        const char* name;
        int pagesx, pagesy;
        bool landscape;
        int flags;
        std::vector<Box> vorhanden;
        double h;
        int startPage;
        double x, y;
        int column, row, pagesyAfter;
    };
    // A box reaching to 1000 above the lower edge of the first page row.
    const Box hoch{M, 1000, 1600, CellH - 2000};
    // Placement keeps 1000 free above an element. Below a box from 1000 to 3000 the next one
    // starts at 4000. The high box ends at 26700, so even a height of 1 would run from 27700 to
    // 27701, past the row's edge at 27700. In landscape the row is 19000 high: the box ends at
    // 17500, and 18500 + 1000 = 19500 is too low, so the search takes the next strip and rounds
    // 18850 to 18900, a full hundred.
    const Case cases[] = {
        {"empty page", 1, 1, false, 0, {}, 500, 0, M, 1000, 0, 0, 1},
        {"below the lowest", 1, 1, false, 0, {{M, 1000, 1600, 2000}}, 500, 0, M, 4000, 0, 0, 1},
        {"no room for height 1: next column", 2, 1, false, 0, {hoch}, 1, 0, CellW + M, 1000, 1, 0, 1},
        {"from a given page the column stays", 2, 1, false, 0, {hoch}, 1, 1, M, 1000, 0, 0, 1},
        {"last column: a new row", 1, 1, false, 0, {hoch}, 1, 0, M, CellH + 1000, 0, 1, 2},
        {"from the page after the last: a new row", 2, 1, false, 0, {}, 1, 3, M, CellH + 1000, 0, 1, 2},
        {"enlarged grid grows down its last column",
         2,
         2,
         false,
         Regler::PlatzSpalteNeu,
         {{CellW + M, 1000, 1600, CellH - 2000}},
         1,
         0,
         CellW + M,
         CellH + 1000,
         1,
         1,
         2},
        // Two strips of 14150, offset 4700: the next strip starts at
        // 18850, rounded half away from zero.
        {"next strip", 1, 1, true, 0, {{4700, 1000, 1300, 16500}}, 1000, 0, 18900, 1000, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new drawing for each case, as elements and added page rows would otherwise carry over
        // into the next one. The controller has to be pointed at it again.
        drawing = new ZoDrawing(wxString(), pelkotest::MmHabitat());
        regler->SetDrawing(drawing.Get());
        Grid(c.pagesx, c.pagesy);
        if (c.landscape)
            drawing->SetOrientation(ZoDrawing::Landscape);
        for (const Box& b : c.vorhanden)
            Put(b.x, b.y, b.w, b.h);
        // The flags stay on the controller, which the cases share, so they are set even when they
        // are 0.
        regler->SetPlacementFlags(c.flags);
        // The search needs the element for its size; it is never appended here, so it cannot stand
        // in its own way.
        d2aSmrtPtr<ZocoEinAus> element = Input(c.h);
        // No case expects -1, so a value the search failed to write shows up.
        double x = -1, y = -1;
        int column = -1, row = -1;
        ASSERT_TRUE(regler->FindFreePlace(x, y, element.Get(), column, row, c.startPage));
        EXPECT_DOUBLE_EQ(x, c.x);
        EXPECT_DOUBLE_EQ(y, c.y);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(row, c.row);
        // Two cases start with one row and end with two; the others must leave the grid as it was.
        EXPECT_EQ(drawing->GetPagesY(), c.pagesyAfter);
    }

    // Without an element nothing is written.
    double x = -1, y = -1;
    // The call still reports success, so the result alone does not tell a caller that a place was
    // found.
    int column = -1, row = -1;
    EXPECT_TRUE(regler->FindFreePlace(x, y, nullptr, column, row, 0));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(column, -1);
}

// The largest grid has 15 x 15 pages, so its last page has column and row 14. The box there ends
// 1000 above the lower edge, and with the distance to keep not even a height of 1 fits below it.
TEST_F(PlatzFixture, FullLargestGridAsksOnceThenStacks)
{
    Grid(ZoDrawing::MaxPages, ZoDrawing::MaxPages);
    Put(14 * CellW + M, 14 * CellH + 1000, 1600, CellH - 2000);
    d2aSmrtPtr<ZocoEinAus> element = Input(1);
    double x = 0, y = 0;
    int column = 0, row = 0;
    pelkotest::ModalAnswers answers;
    // Answers are used up in this order: the first question is refused, the second accepted.
    answers.Then(wxID_CANCEL).Then(wxID_OK);

    // A refusal fails the search and is not remembered: the stacking flag stays unset, so the next
    // search asks again.
    EXPECT_FALSE(regler->FindFreePlace(x, y, element.Get(), column, row, 0));
    EXPECT_EQ(regler->GetPlacementFlags() & Regler::PlatzStapeln, 0);
    // The first round gets the OK, and the other two must not ask any more. All three return the
    // top of the last page, on top of what already stands there.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(regler->FindFreePlace(x, y, element.Get(), column, row, 0));
        EXPECT_DOUBLE_EQ(x, 14 * CellW + M);
        EXPECT_DOUBLE_EQ(y, 14 * CellH + 1000);
        EXPECT_EQ(column, 14);
        EXPECT_EQ(row, 14);
    }
    // One question for the refused search and one for the three accepted ones together.
    EXPECT_EQ(answers.Shown(), 2u);
    EXPECT_EQ(drawing->GetPagesX(), ZoDrawing::MaxPages);
}

// From x = 100 in the first column the next place is 19600 + 7400 + 200 = 27200, and y goes back
// from 5000 to the top at 1000.
TEST_F(PlatzFixture, NextColumnByStripsAndPastTheLastColumn)
{
    double x = 100, y = 5000;
    ASSERT_TRUE(regler->FindNextColumn(x, y, CellW, CellH, 200));
    EXPECT_DOUBLE_EQ(x, CellW + M + 200);
    EXPECT_DOUBLE_EQ(y, 1000);

    // Two strips of 14150: from the first strip to the boundary, less the
    // offset.
    x = 100;
    ASSERT_TRUE(regler->FindNextColumn(x, y, 28300, CellH, 200));
    // That makes 18650. Unlike the place found by FindFreePlace, it is not rounded to a full
    // hundred.
    EXPECT_DOUBLE_EQ(x, 14150 + 4700 - 200);

    // With stacking agreed beforehand, a start in the fifteenth column needs no question. There is
    // no sixteenth, so the result is the top of the last page: x = 281800, y = 388800.
    regler->SetPlacementFlags(Regler::PlatzStapeln);
    x = 14 * CellW + 1;
    ASSERT_TRUE(regler->FindNextColumn(x, y, CellW, CellH, 0));
    EXPECT_DOUBLE_EQ(x, 14 * CellW + M);
    EXPECT_DOUBLE_EQ(y, 1000 + 14 * CellH);
}

// The block's pin lies at (3000, 2305). An input 400 high is centred on it at y = 2305 - 200 =
// 2105, and the offset of -1200 counts from the block's left edge: x = 1800.
TEST_F(PlatzFixture, InputsBesidePinsStepDownPastOneAnother)
{
    Grid(2, 2);
    Zoco* block = Block(3000, 2000, 0, 305);
    ZocoPin* pin = PinOf(block);
    // Written by each successful placement: the lower edge of the input just placed, such as 2105
    // + 400 = 2505.
    double bottom = 0;

    // Centred on the pin's height, left of the block by the offset.
    d2aSmrtPtr<ZocoEinAus> first = Input();
    ASSERT_TRUE(regler->PlaceZocoEinAus(first.Get(), 7, pin, block, -1200, bottom));
    EXPECT_EQ(first->GetNum(), 7);
    EXPECT_EQ(first->GetRegler(), regler.Get());
    // The test never appended the input; placing it also numbers it, gives it its controller and
    // puts it on the drawing.
    EXPECT_TRUE(drawing->GetRootObject()->Find(first.Get()));
    EXPECT_EQ(first->GetPosition(), wxPoint2DDouble(1800, 2105));
    EXPECT_DOUBLE_EQ(bottom, 2505);

    // The next one at the same pin goes down in steps of 10 until it only
    // touches the first along its upper edge.
    d2aSmrtPtr<ZocoEinAus> second = Input();
    ASSERT_TRUE(regler->PlaceZocoEinAus(second.Get(), 8, pin, block, -1200, bottom));
    // 40 steps from 2105. Touching edges do not count as an overlap, otherwise it would end at
    // 2515.
    EXPECT_EQ(second->GetPosition(), wxPoint2DDouble(1800, 2505));
    EXPECT_DOUBLE_EQ(bottom, 2905);

    // Half overlapping both, it passes one, then the other.
    d2aSmrtPtr<ZocoEinAus> third = Input();
    ASSERT_TRUE(regler->PlaceZocoEinAus(third.Get(), 9, pin, block, -1000, bottom));
    // Spans x from 2000 to 2800 and so meets the two before it, which span 1800 to 2600. It takes
    // 80 steps, to the lower edge of the second.
    EXPECT_EQ(third->GetPosition(), wxPoint2DDouble(2000, 2905));

    // Placed at the left border, never before it.
    d2aSmrtPtr<ZocoEinAus> fourth = Input();
    ASSERT_TRUE(regler->PlaceZocoEinAus(fourth.Get(), 10, pin, block, -5000, bottom));
    // 3000 - 5000 would be -2000 and is held at 0. There it spans 0 to 800, clear of the other
    // inputs, so it keeps the pin's height.
    EXPECT_EQ(fourth->GetPosition(), wxPoint2DDouble(0, 2105));
    EXPECT_EQ(drawing->GetPagesX(), 2);
    EXPECT_EQ(drawing->GetPagesY(), 2);
}

// A failed placement has two forms here, a missing pin and an element too tall; both return false
// and raise an assert.
TEST_F(PlatzFixture, PlacingRefusesWrongPinsAndEndsForAnElementNoPageTakes)
{
    Grid(1, 1);
    Zoco* block = Block(1000, 2000, 0, 300);
    double bottom = 0;
    d2aSmrtPtr<ZocoEinAus> element = Input();
    {
        // The inner block ends this watch before the second one starts, so each sees the asserts
        // of its own call.
        pelkotest::ExpectAsserts asserts;
        EXPECT_FALSE(regler->PlaceZocoEinAus(element.Get(), 1, nullptr, block, 0, bottom));
        EXPECT_TRUE(asserts.Saw("zocoPin"));
    }

    // Taller than fifteen page rows, with stacking agreed: no round can
    // place it, and the search ends instead of going round for ever.
    regler->SetPlacementFlags(Regler::PlatzStapeln);
    // Fifteen rows are 415500 high and the element is 415510, so it misses by 10 even on an empty
    // grid of full size.
    d2aSmrtPtr<ZocoEinAus> riese = Input(15 * CellH + 10);
    pelkotest::ExpectAsserts asserts;
    EXPECT_FALSE(regler->PlaceZocoEinAus(riese.Get(), 2, PinOf(block), block, 0, bottom));
    EXPECT_TRUE(asserts.Saw("Assert failure"));
    // A failed placement must not leave the element on the drawing.
    EXPECT_FALSE(drawing->GetRootObject()->Find(riese.Get()));
}

// Connecting has two outcomes. The direct input's pin lies exactly on the block pin at (10000,
// 10500), so the two pins are joined. The wired input stands elsewhere and gets a wire between the
// pins, which is why its pin is not connected to the block pin itself.
TEST_F(PlatzFixture, BlocksMoveWithTheirInputsAndWires)
{
    Zoco* block = Block(10000, 10000, 0, 500);
    ZocoPin* blockPin = PinOf(block);
    d2aSmrtPtr<ZocoEinAus> direct = InputAt(10000 - 800, 10500 - 200);
    d2aSmrtPtr<ZocoEinAus> wired = InputAt(3000, 20000);
    d2aSmrtPtr<ZocoEinAus> open = InputAt(3000, 30000);

    regler->ConnectZocoPins(drawing->GetRootObject(), PinOf(direct.Get()), blockPin,
                            drawing->GetRootObject());
    regler->ConnectZocoPins(drawing->GetRootObject(), PinOf(wired.Get()), blockPin, drawing->GetRootObject());
    EXPECT_TRUE(PinOf(direct.Get())->IsConnectedTo(blockPin));
    EXPECT_FALSE(PinOf(wired.Get())->IsConnectedTo(blockPin));
    std::vector<d2aWirePolylineL*> wires;
    for (const d2aCanvasObjectPtr& child : *drawing->GetRootObject()->GetChildObjectList())
        if (auto* wire = wxDynamicCast(child.Get(), d2aWirePolylineL))
            wires.push_back(wire);
    ASSERT_EQ(wires.size(), 1u);
    // Joining again changes nothing.
    regler->ConnectZocoPins(drawing->GetRootObject(), PinOf(direct.Get()), blockPin,
                            drawing->GetRootObject());
    // One connection is the direct input's pin, the other the end of the wire.
    EXPECT_EQ(blockPin->GetConnectedPinsNr(), 2);

    // An input counts as connected through a wire as well; otherwise the wired one would be
    // collected as open below.
    EXPECT_TRUE(regler->IsIoZocoConn(direct.Get()));
    EXPECT_TRUE(regler->IsIoZocoConn(wired.Get()));
    EXPECT_FALSE(regler->IsIoZocoConn(open.Get()));
    d2aCanvasObjectList offen;
    regler->CollectOpenEinAus(offen);
    ASSERT_EQ(offen.size(), 1u);
    EXPECT_EQ(offen.front().Get(), open.Get());

    // Has to be read before the move, as the wire is checked by how far it shifted.
    const wxPoint2DDouble wireBefore = wires[0]->GetPosition();
    double x = 15000, y = 13000;
    // The block goes from (10000, 10000) to (15000, 13000). Inputs and wires connected to it shift
    // by the same (5000, 3000); the open input stays.
    regler->MoveZocoWithIOs(block, x, y);
    EXPECT_EQ(block->GetPosition(), wxPoint2DDouble(15000, 13000));
    EXPECT_EQ(direct->GetPosition(), wxPoint2DDouble(14200, 13300));
    EXPECT_EQ(wired->GetPosition(), wxPoint2DDouble(8000, 23000));
    EXPECT_EQ(open->GetPosition(), wxPoint2DDouble(3000, 30000));
    EXPECT_EQ(wires[0]->GetPosition(), wireBefore + wxPoint2DDouble(5000, 3000));
    EXPECT_TRUE(PinOf(direct.Get())->IsSameLocation(blockPin));
}

// The group's height is counted from y against the row's edge at 27700: 20000 + 5000 = 25000 fits,
// 20000 + 8000 = 28000 does not.
TEST_F(PlatzFixture, KeepGroupOnPageMovesAGroupReachingPastItsRow)
{
    Grid(3, 1);
    Zoco* block = Block(M, 20000, 0, 500);
    d2aSmrtPtr<ZocoEinAus> input = InputAt(M - 800, 20300);
    regler->ConnectZocoPins(drawing->GetRootObject(), PinOf(input.Get()), PinOf(block),
                            drawing->GetRootObject());

    double x = M, y = 20000;
    int column = 0, row = 0;
    ASSERT_TRUE(regler->KeepGroupOnPage(block, 5000, x, y, column, row));
    EXPECT_EQ(block->GetPosition(), wxPoint2DDouble(M, 20000)) << "fits: stays";

    // From the next page, the top of its column.
    ASSERT_TRUE(regler->KeepGroupOnPage(block, 8000, x, y, column, row));
    EXPECT_EQ(column, 1);
    EXPECT_EQ(row, 0);
    // Column 1 starts at 19600, plus 7400 gives 27000. The block thus moves by (19600, -19000),
    // and the input beside it by the same, from (6600, 20300) to (26200, 1300).
    EXPECT_EQ(block->GetPosition(), wxPoint2DDouble(27000, 1000));
    EXPECT_EQ(input->GetPosition(), wxPoint2DDouble(26200, 1300));
}

TEST_F(PlatzFixture, TidyingDetachedElementsAndUnconfirmedWires)
{
    Zoco* block = Block(10000, 10000, 0, 500);
    ZocoPin* blockPin = PinOf(block);
    d2aSmrtPtr<ZocoEinAus> lost = InputAt(10000 - 800, 10500 - 200);
    d2aSmrtPtr<ZocoEinAus> marked = InputAt(3000, 20000);
    d2aSmrtPtr<ZocoEinAus> neverConnected = Input();
    drawing->Append(neverConnected.Get());
    d2aCanvasObject* root = drawing->GetRootObject();
    regler->ConnectZocoPins(root, PinOf(lost.Get()), blockPin, root);
    regler->ConnectZocoPins(root, PinOf(marked.Get()), blockPin, root);

    // Collected before anything is detached, so it holds just the input that never had a
    // connection. Taken later, it would also list the lost one, which would then be spared.
    d2aCanvasObjectList offen;
    regler->CollectOpenEinAus(offen);
    regler->DetachPinMark(PinOf(lost.Get()), offen, marked.Get(), true);
    EXPECT_FALSE(PinOf(lost.Get())->IsConnectedTo());
    // The mark goes on the element passed in, not on the owner of the detached pin, and leads to
    // its release below.
    EXPECT_TRUE(marked->GetBin2());
    d2aCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    ASSERT_TRUE(processor);
    // Both values are taken before the tidying, to show that it neither adds a command nor moves
    // the current one.
    const d2aCommand* current = processor->GetCurrentCommand();
    const size_t steps = processor->GetRootGroup()->GetCount();
    regler->RemoveOpenEinAus(offen);
    EXPECT_TRUE(lost->GetRelease());
    EXPECT_FALSE(neverConnected->GetRelease()) << "open before: the caller's to judge";
    EXPECT_TRUE(marked->GetRelease());
    // The tidying is no step of the history.
    EXPECT_EQ(processor->GetCurrentCommand(), current);
    EXPECT_EQ(processor->GetRootGroup()->GetCount(), steps);
}

// Bin2 on a wire means confirmed here. The clean-up releases wires without it and clears it on
// those it keeps, so the next round starts unmarked.
TEST_F(PlatzFixture, UnconfirmedWiresGoConfirmedOnesStay)
{
    Zoco* block = Block(10000, 10000, 0, 500);
    d2aCanvasObject* root = drawing->GetRootObject();
    d2aSmrtPtr<ZocoEinAus> a = InputAt(30000, 1000);
    d2aSmrtPtr<ZocoEinAus> b = InputAt(30000, 9000);
    regler->ConnectZocoPins(root, PinOf(a.Get()), PinOf(block), root);
    regler->ConnectZocoPins(root, PinOf(b.Get()), PinOf(block), root);
    std::vector<d2aWirePolylineL*> wires;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        if (auto* wire = wxDynamicCast(child.Get(), d2aWirePolylineL))
            wires.push_back(wire);
    ASSERT_EQ(wires.size(), 2u);
    wires[0]->SetBin2(true);
    regler->RemoveUnconfirmedWires();
    EXPECT_FALSE(wires[0]->GetRelease());
    EXPECT_FALSE(wires[0]->GetBin2());
    EXPECT_TRUE(wires[1]->GetRelease());
    // Which input the kept wire belongs to depends on the order of the children, so the test asks
    // just that exactly one is still connected.
    EXPECT_NE(regler->IsIoZocoConn(a.Get()), regler->IsIoZocoConn(b.Get()));
}

// The pin in the middle is the only link between the other three. Detaching it must join them in a
// row, 0 to 1 and 1 to 2, so that they stay one net: the first then has one connection and the
// second two.
TEST_F(PlatzFixture, DetachedPinLeavesItsNetChained)
{
    Zoco* block = Block(0, 0, 0, 0);
    ZocoPin* mitte = PinOf(block);
    std::vector<d2aSmrtPtr<ZocoEinAus>> andere;
    for (int i = 0; i < 3; ++i) {
        andere.push_back(Input());
        drawing->Append(andere.back().Get());
        // Joins the pins themselves wherever they lie, so no wire is involved.
        mitte->ConnectTo(PinOf(andere.back().Get()));
    }
    regler->DetachPin(mitte);
    EXPECT_EQ(mitte->GetConnectedPinsNr(), 0);
    EXPECT_TRUE(PinOf(andere[0].Get())->IsConnectedTo(PinOf(andere[1].Get())));
    EXPECT_TRUE(PinOf(andere[1].Get())->IsConnectedTo(PinOf(andere[2].Get())));
    EXPECT_EQ(PinOf(andere[0].Get())->GetConnectedPinsNr(), 1);
    EXPECT_EQ(PinOf(andere[1].Get())->GetConnectedPinsNr(), 2);
}
