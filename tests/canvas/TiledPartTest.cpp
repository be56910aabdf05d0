/*
 * Checks how tiles gather marked areas and how a tiled part redraws them. Marks go to one of two
 * sets of tiles, 0 for the objects and 1 for the selection; Update() with d2aUPD_AREAS collects
 * them into pending areas and redraws these, and a blit then drops them. The tests of the
 * bookkeeping compare areas written as text. The tests of the picture use AGG buffers: the part
 * under test is changed step by step, and its buffer must equal that of a new part showing the
 * same drawing.
 */
#include "PassTestObjects.h"
#include "TestSupport.h"

#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawer/d2aDrawingPartTiled.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <cstring>

using passtest::Rect;

namespace
{

// Writes an area as "x,y WxH;" in list order, so one comparison covers number, order and place. No
// areas give an empty string.
std::string TiledAreas(const d2aUpdateList& areas)
{
    std::string text;
    for (const d2aUpdateArea& a : areas)
        text += wxString::Format("%d,%d %dx%d;", a.x, a.y, a.width, a.height).ToStdString();
    return text;
}

// A drawing of rectangles shown by a tiled part drawing into a blind or an
// AGG buffer of the size, one world unit per pixel, y down.
struct TiledScene {
    explicit TiledScene(int width = 600, int height = 400, bool agg = false)
    {
        drawing = new d2aDrawing("tiles");
        // The root object has to be there before MakePart(), which shows it in the new part.
        drawing->SetRootObject(new d2aCanvasObject());
        part = MakePart(width, height, agg);
    }
    // Takes the drawing from the part before either is destroyed. It covers the scene's own part
    // alone: a test that calls MakePart() for another one has to detach that itself.
    ~TiledScene()
    {
        for (d2aDrawingPartTiled* p : {part.Get()})
            p->SetShowObject(nullptr);
    }
    d2aSmrtPtr<d2aDrawingPartTiled> MakePart(int width, int height, bool agg)
    {
        // The cast gives both branches of the conditional one type, without which it would not
        // compile.
        d2aDrawer2D* drawer = agg ? static_cast<d2aDrawer2D*>(new d2aAggDrawer(width, height))
                                  : new d2aBlindDrawer2D(width, height);
        drawer->SetMappingUpp(0, 0, 1, 1);
        d2aSmrtPtr<d2aDrawingPartTiled> made = new d2aDrawingPartTiled(width, height, drawer);
        // Without the cross the buffers hold nothing but background and objects; the test of the
        // cross switches it on again.
        made->SetShowOrigin(false);
        made->SetDrawStyle(d2aRENDER_LAYERED | d2aRENDER_SELECTED);
        made->SetShowObject(drawing->GetRootObject());
        return made;
    }
    Rect* Add(const wxString& name, double x, double y, double w = 20, double h = 20)
    {
        // The drawing takes the rectangle in; the pointer returned serves to change it while the
        // drawing lives.
        auto* rect = new Rect(name, x, y, w, h);
        drawing->Append(rect);
        return rect;
    }
    // Collects the marked tiles of the part into areas without drawing.
    std::string Collected()
    {
        d2aUpdateList areas;
        // Set 0 comes first, so its areas stand before those of set 1 in the text whatever the
        // order of marking.
        for (int id = 0; id < 2; ++id)
            const_cast<d2aTiles&>(part->GetTiles(id)).CollectAreas(areas);
        return TiledAreas(areas);
    }

    d2aSmrtPtr<d2aDrawing> drawing;
    d2aSmrtPtr<d2aDrawingPartTiled> part;
};

// A rectangle marked on the tiles.
struct TileMark {
    int x, y, w, h;
};

// Both parts must have been made with agg set, as the casts are unchecked. Sizes are compared
// first because memcmp() reads width * height * 3 bytes from both buffers.
bool SameBuffers(d2aDrawingPart& a, d2aDrawingPart& b)
{
    const wxImage& first = static_cast<d2aAggDrawer*>(a.GetDrawer2D())->GetImageBuffer();
    const wxImage& second = static_cast<d2aAggDrawer*>(b.GetDrawer2D())->GetImageBuffer();
    return first.GetSize() == second.GetSize() &&
           std::memcmp(first.GetData(), second.GetData(),
                       std::size_t(first.GetWidth()) * first.GetHeight() * 3) == 0;
}

} // namespace

TEST(Tiles, CountsFollowTheBufferSize)
{
    struct Case {
        // Tiles are 256 pixels wide and high and a started one counts: 257 needs 2, and 1600 / 256
        // = 6.25 needs 7. Nothing goes below one tile, not even for a size of zero or less. The
        // last width is so large that adding 255 to round up would overflow an int.
        int width, height, across, down;
    } cases[] = {{0, 0, 1, 1}, {-5, 10, 1, 1}, {256, 257, 1, 2}, {1600, 1000, 7, 4}, {0x7fffff01, 1, 1, 1}};
    for (const Case& c : cases) {
        d2aTiles tiles(c.width, c.height, 0);
        EXPECT_EQ(tiles.GetTilesAcross(), c.across) << c.width;
        EXPECT_EQ(tiles.GetTilesDown(), c.down) << c.height;
    }
}

TEST(Tiles, MarkedAreasMergeIntoFewRectangles)
{
    // A tile keeps one box around its marks, so 10,10 5x5 and 40,30 10x10 become 10,10 40x30.
    // Boxes of neighbouring tiles are joined when they meet at the tile edge with the same extent.
    // The column of 200 ends before the edge at 256, so it stays apart from the mark at 300. At
    // the right edge 1024 - 1000 leaves 24 pixels.
    struct Case {
        const char* what;
        std::vector<TileMark> marks;
        const char* areas;
    } cases[] = {
        {"zero width", {{10, 10, 0, 5}}, ""},
        {"left of the buffer", {{-50, 10, 40, 5}}, ""},
        {"above the buffer", {{10, -30, 5, 20}}, ""},
        {"past the right edge", {{1000, 0, 100, 10}}, "1000,0 24x10;"},
        {"two in one tile", {{10, 10, 5, 5}, {40, 30, 10, 10}}, "10,10 40x30;"},
        {"four tiles in a row", {{10, 20, 1000, 30}}, "10,20 1000x30;"},
        {"a 300 pixel column", {{10, 0, 20, 300}}, "10,0 20x300;"},
        {"column not at the tile edge", {{10, 0, 20, 200}, {10, 300, 20, 10}}, "10,0 20x200;10,300 20x10;"},
    };
    for (const Case& c : cases) {
        d2aTiles tiles(1024, 768, 0);
        for (const TileMark& m : c.marks)
            tiles.MarkArea(m.x, m.y, m.w, m.h);
        d2aUpdateList areas;
        tiles.CollectAreas(areas);
        EXPECT_EQ(TiledAreas(areas), c.areas) << c.what;
    }
}

TEST(Tiles, MarkingWithoutExpandStartsAfresh)
{
    d2aTiles tiles(512, 512, 1);
    tiles.MarkArea(0, 0, 10, 10);
    // With false as the last argument the marks of the other tiles go too, though the new area
    // does not touch them.
    tiles.MarkArea(300, 300, 10, 10, false);
    d2aUpdateList areas;
    tiles.CollectAreas(areas);
    EXPECT_EQ(TiledAreas(areas), "300,300 10x10;");
    EXPECT_EQ(areas.front().id, 1);
}

TEST(Tiles, ResizingKeepsTheMarksOfTheTilesThatStay)
{
    // At 1000 x 700 there are still 4 by 3 tiles, but the third mark starts at y 700 and falls
    // outside. At 300 x 300 just 2 by 2 tiles remain, which hold the first mark alone; growing
    // again must not bring back what the dropped tiles held.
    struct Case {
        const char* what;
        std::vector<wxSize> sizes;
        const char* areas;
    } cases[] = {
        {"same counts, cut to the new edge", {{1000, 700}}, "10,10 20x20;600,500 100x100;"},
        {"more tiles", {{1600, 1000}}, "10,10 20x20;600,500 100x100;900,700 50x50;"},
        {"fewer tiles", {{300, 300}}, "10,10 20x20;"},
        {"dropped tiles come back empty", {{300, 300}, {1024, 768}}, "10,10 20x20;"},
    };
    const TileMark marks[] = {{10, 10, 20, 20}, {600, 500, 100, 100}, {900, 700, 50, 50}};
    for (const Case& c : cases) {
        d2aTiles tiles(1024, 768, 0);
        for (const TileMark& m : marks)
            tiles.MarkArea(m.x, m.y, m.w, m.h);
        for (const wxSize& size : c.sizes)
            tiles.SetSize(size.x, size.y);
        d2aUpdateList areas;
        tiles.CollectAreas(areas);
        EXPECT_EQ(TiledAreas(areas), c.areas) << c.what;
    }
}

TEST(Tiles, CoverTheBufferOnlyWhenEveryPixelIsMarked)
{
    // With 255 rows marked, row 255 is missing at the end of the first tile, whose box then stops
    // short of its edge. Row 300 lies between two marks of the same tile, whose common box closes
    // the gap. Marks made for 600 pixels do not cover 800.
    struct Case {
        const char* what;
        std::vector<TileMark> marks;
        int width, height;
        bool all;
    } cases[] = {
        {"nothing", {}, 600, 400, false},
        {"the buffer", {{0, 0, 600, 400}}, 600, 400, true},
        {"more than the buffer", {{-10, -10, 700, 500}}, 600, 400, true},
        {"in pieces", {{0, 0, 300, 400}, {300, 0, 300, 200}, {250, 200, 350, 200}}, 600, 400, true},
        {"but the last column", {{0, 0, 599, 400}}, 600, 400, false},
        {"but the first row", {{0, 1, 600, 399}}, 600, 400, false},
        {"but a row at a tile's edge", {{0, 0, 600, 255}, {0, 256, 600, 144}}, 600, 400, false},
        // A tile keeps the box of its marks: a gap inside it is redrawn too.
        {"but a row inside a tile", {{0, 0, 600, 300}, {0, 301, 600, 99}}, 600, 400, true},
        {"for another size", {{0, 0, 600, 400}}, 800, 400, false},
        {"an empty buffer", {{0, 0, 600, 400}}, 0, 400, false},
    };
    for (const Case& c : cases) {
        d2aTiles tiles(600, 400, 0);
        for (const TileMark& m : c.marks)
            tiles.MarkArea(m.x, m.y, m.w, m.h);
        EXPECT_EQ(tiles.CoversAll(c.width, c.height), c.all) << c.what;
        // After clearing, the cases that were covered have to say no as well.
        tiles.ClearAll();
        EXPECT_FALSE(tiles.CoversAll(c.width, c.height)) << c.what;
    }
}

TEST(TiledPart, PendingAreasAccumulateAndAreClippedToTheBuffer)
{
    TiledScene scene(520, 300);
    // Drops what setting up the scene may have marked, so that the areas below come from this test
    // alone.
    scene.part->DeleteAllPendingAreas();
    // Of the 100 pixels from x 500 on, 20 lie in a buffer 520 wide. The next area ends at x -5,
    // left of the buffer, and the one after it has no width, so neither leaves a mark.
    scene.part->AddPendingUpdateArea(500, 10, 100, 10);
    scene.part->AddPendingUpdateArea(-20, 0, 15, 5);
    scene.part->AddPendingUpdateArea(0, 0, 0, 5);
    // A second area of another tile does not forget the first.
    scene.part->AddPendingUpdateArea(10, 10, 5, 5, 1);
    EXPECT_EQ(scene.Collected(), "500,10 20x10;10,10 5x5;");
}

TEST(TiledPart, ThawRefreshesOnlyAtTheOutermostLevel)
{
    TiledScene scene;
    scene.part->DeleteAllPendingAreas();
    scene.part->Freeze();
    scene.part->Freeze();
    scene.part->Thaw(true);
    EXPECT_FALSE(scene.part->AnyTileFilled());
    scene.part->Thaw(false);
    // The refresh owed by the inner Thaw(true) comes with the last one.
    EXPECT_TRUE(scene.part->AnyTileFilled());
    scene.part->DeleteAllPendingAreas();
    scene.part->Freeze();
    // The refresh owed was used up by the last Thaw() above; a new pair without a refresh must not
    // find it again.
    scene.part->Thaw(false);
    EXPECT_FALSE(scene.part->AnyTileFilled());
    pelkotest::ExpectAsserts asserts;
    scene.part->Thaw(true);
    EXPECT_TRUE(asserts.Saw("Thaw() without matching Freeze()"));
    // The count stays at 0. At -1 the next Freeze() would just bring it back to 0 and freeze
    // nothing.
    EXPECT_EQ(scene.part->GetFreezeCount(), 0);
}

TEST(TiledPart, FrozenPartKeepsItsAreasUnredrawn)
{
    TiledScene scene;
    scene.part->DeleteAllPendingAreas();
    scene.part->Freeze();
    scene.part->AddPendingUpdateArea(10, 10, 20, 20);
    // While frozen the area is still collected into the pending list, but not marked as updated;
    // the same call after Thaw() redraws it.
    scene.part->Update(d2aUPD_AREAS);
    EXPECT_FALSE(scene.part->GetPendingAreas().empty());
    EXPECT_FALSE(scene.part->GetPendingAreas().front().updated);
    scene.part->Thaw(false);
    scene.part->Update(d2aUPD_AREAS);
    ASSERT_EQ(scene.part->GetPendingAreas().size(), 1u);
    EXPECT_TRUE(scene.part->GetPendingAreas().front().updated);
}

TEST(TiledPart, UpdateWithoutFlagsMarksAllAndBlits)
{
    TiledScene scene;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "tiles", wxDefaultPosition, wxSize(300, 200));
    frame->Show();
    scene.part->SetDisplayWindow(frame);
    scene.part->DeleteAllPendingAreas();
    scene.part->Update(0);
    EXPECT_TRUE(scene.part->AnyTileFilled());
    // A right edge of 256 shows the tile marked over its full width, not just somewhere.
    EXPECT_EQ(scene.part->GetTiles(0).GetTile(0, 0).right, 256);
    // Areas redrawn and blitted to a shown window are gone.
    scene.part->Update(d2aUPD_AREAS | d2aUPD_BLIT);
    EXPECT_TRUE(scene.part->GetPendingAreas().empty());
    // The part must let go of the window before it is destroyed, or it would keep a pointer to it.
    scene.part->SetDisplayWindow(nullptr);
    frame->Destroy();
}

TEST(TiledPart, WithoutADisplayWindowBlitDropsTheRedrawnAreas)
{
    TiledScene scene;
    scene.part->Update(d2aUPD_AREAS);
    EXPECT_FALSE(scene.part->GetPendingAreas().empty());
    // There is no window to copy to, yet the redrawn areas must go, or they would pile up in a
    // part that is never shown.
    scene.part->Update(d2aUPD_BLIT);
    EXPECT_TRUE(scene.part->GetPendingAreas().empty());
    EXPECT_FALSE(scene.part->AnyTileFilled());
}

TEST(TiledPart, ScrollingRedrawsOnlyTheStripThatCameFree)
{
    // Scrolling by 40 frees the top 40 rows and by -40 the bottom ones, from 360 to 400. 500 is
    // more than the height of 400, so nothing in the buffer can be kept. A gradient background
    // depends on the place in the view, and shifted pixels would have the wrong colour, so
    // everything is redrawn.
    struct Case {
        int distance;
        bool vertical;
        bool gradient;
        const char* areas;
    } cases[] = {
        {40, true, false, "0,0 600x40;"},  {-40, true, false, "0,360 600x40;"},
        {30, false, false, "0,0 30x400;"}, {500, true, false, "0,0 600x400;"},
        {40, true, true, "0,0 600x400;"},
    };
    for (const Case& c : cases) {
        TiledScene scene(600, 400, true);
        if (c.gradient)
            scene.part->SetBackgroundFill(
                d2aFill(*wxRED, *wxBLUE, wxPoint2DDouble(0, 0), wxPoint2DDouble(0, 1)));
        // Draws the buffer once, so that there is a picture to shift and no older area joins the
        // strip.
        scene.part->Update(d2aUPD_AREAS_NOBLIT);
        scene.part->ShiftBufferAndUpdate(c.distance, c.vertical);
        EXPECT_EQ(TiledAreas(scene.part->GetPendingAreas()), c.areas)
            << c.distance << (c.gradient ? " gradient" : "");
    }
}

TEST(TiledPart, PassesRunInTableOrder)
{
    TiledScene scene(200, 100);
    scene.Add("plain", 0, 0);
    scene.Add("chosen", 30, 0)->SetSelected(true);
    Rect* second = scene.Add("second", 60, 0);
    second->SetSelected(true);
    second->SetSelected2(true);
    scene.part->SetDrawStyle(0x40201);
    scene.part->Update(d2aUPD_DRAWING | d2aUPD_ALL);
    // The trace is shared by the rectangles and has grown during the update, so it is emptied just
    // before the call that is measured.
    passtest::trace.clear();
    scene.part->UpdateArea(0, 0, 200, 100);
    // A first pass draws all three in the order they were added, and the two selected ones are
    // drawn again after it, on top.
    EXPECT_EQ(passtest::trace, "plain chosen second chosen second ");
}

TEST(TiledPart, AnAreaInsideAnotherOfTheSameRedrawIsDrawnOnce)
{
    TiledScene scene(600, 400);
    scene.Add("inner", 30, 30);
    scene.Add("apart", 400, 300);
    scene.part->Update(d2aUPD_DRAWING | d2aUPD_ALL | d2aUPD_AREAS_NOBLIT);
    // The objects' tiles and the selection's tiles mark the same region,
    // once whole and once in part; a separate area still draws its own.
    scene.part->AddPendingUpdateArea(0, 0, 200, 200, 0);
    scene.part->AddPendingUpdateArea(0, 0, 200, 200, 1);
    scene.part->AddPendingUpdateArea(20, 20, 40, 40, 1);
    scene.part->AddPendingUpdateArea(390, 290, 40, 40, 1);
    passtest::trace.clear();
    scene.part->Update(d2aUPD_AREAS);
    // Each redraw walks both rectangles: two redraws, not three.
    EXPECT_EQ(passtest::trace, "inner apart inner apart ");
    // All of them count as redrawn for the blit.
    ASSERT_EQ(scene.part->GetPendingAreas().size(), 3u);
    for (const d2aUpdateArea& a : scene.part->GetPendingAreas())
        EXPECT_TRUE(a.updated);
    // An area already redrawn before a change covers nothing of the next.
    scene.part->AddPendingUpdateArea(20, 20, 40, 40, 1);
    passtest::trace.clear();
    scene.part->Update(d2aUPD_AREAS);
    EXPECT_EQ(passtest::trace, "inner apart ");
}

TEST(TiledPart, IncrementalRedrawEqualsAFullRedrawPixelForPixel)
{
    TiledScene scene(600, 400, true);
    // Six columns 90 apart and rows 70 apart; r7 is in column 1 of row 1, at (100, 80).
    for (int i = 0; i < 30; ++i)
        scene.Add(wxString::Format("r%d", i), (i % 6) * 90 + 10, (i / 6) * 70 + 10, 60, 40);
    Rect* moved = static_cast<Rect*>(scene.drawing->GetRootObject()->Find("r7"));
    // Selected, so that the move concerns the selection's tiles as well as those of the objects.
    moved->SetSelected(true);
    scene.part->Update(d2aUPD_DRAWING | d2aUPD_ALL | d2aUPD_AREAS_NOBLIT);
    moved->SetPosXY(250, 345);
    // Passes the move on to the part. Both the old and the new place have to be marked, or the old
    // picture would stay in the buffer.
    scene.drawing->UpdatePendingObjects();
    scene.part->Update(d2aUPD_AREAS_NOBLIT);

    // Made after the move, so its buffer has never held the old place.
    d2aSmrtPtr<d2aDrawingPartTiled> fresh = scene.MakePart(600, 400, true);
    fresh->Update(d2aUPD_AREAS_NOBLIT);
    EXPECT_TRUE(SameBuffers(*scene.part, *fresh));
    const wxImage& a = static_cast<d2aAggDrawer*>(scene.part->GetDrawer2D())->GetImageBuffer();
    // The moved object's new place was drawn, not its old one.
    const unsigned char* oldPlace = a.GetData() + (std::size_t(100) * 600 + 130) * 3;
    const unsigned char* newPlace = a.GetData() + (std::size_t(365) * 600 + 280) * 3;
    EXPECT_NE(std::memcmp(oldPlace, newPlace, 3), 0);
    fresh->SetShowObject(nullptr);
}

TEST(TiledPart, WhileTheWholeViewIsMarkedTheUpdatePassAddsNoAreasButCountsItsObjects)
{
    TiledScene scene(600, 400, true);
    for (int i = 0; i < 12; ++i)
        scene.Add(wxString::Format("r%d", i), (i % 6) * 90 + 10, (i / 6) * 70 + 10, 60, 40);
    Rect* moved = static_cast<Rect*>(scene.drawing->GetRootObject()->Find("r7"));
    scene.part->Update(d2aUPD_DRAWING | d2aUPD_ALL | d2aUPD_AREAS_NOBLIT);
    // What an update pass counts while it marks areas as ever.
    moved->SetPosXY(300, 100);
    scene.drawing->UpdatePendingObjects();
    scene.part->Update(d2aUPD_AREAS_NOBLIT);
    const int counted = scene.part->GetLayerRenderInfo(0).objectCount;
    ASSERT_GT(counted, 0);
    const auto moveAndUpdate = [&](double x, double y) {
        // Selecting or deselecting along with the move gives both sets of tiles a reason to be
        // marked.
        moved->SetSelected(!moved->GetSelected());
        moved->SetPendingSelect(true);
        moved->SetPosXY(x, y);
        scene.drawing->UpdatePendingObjects();
    };

    // Marked whole, the view is redrawn whole: the moved and selected
    // object marks nothing more, in either set of tiles, and one added
    // without a box gets it from the pass.
    scene.part->Update(d2aUPD_ALL);
    Rect* added = scene.Add("added", 500, 300);
    moveAndUpdate(250, 345);
    EXPECT_EQ(scene.Collected(), "0,0 600x400;");
    // Skipping the marks must not skip the objects: the count has to rise by the one rectangle
    // added since.
    EXPECT_EQ(scene.part->GetLayerRenderInfo(0).objectCount, counted + 1);
    // Asked before GetBbox() too, to show that the pass has dealt with the object and not this
    // query.
    EXPECT_FALSE(added->GetPending());
    EXPECT_TRUE(added->GetBbox().GetValid());
    EXPECT_FALSE(added->GetPending());
    scene.part->Update(d2aUPD_ALL);
    scene.part->Update(d2aUPD_AREAS_NOBLIT);
    d2aSmrtPtr<d2aDrawingPartTiled> fresh = scene.MakePart(600, 400, true);
    fresh->Update(d2aUPD_AREAS_NOBLIT);
    EXPECT_TRUE(SameBuffers(*scene.part, *fresh));

    // Once that redraw is done, the next change marks its own areas again.
    moveAndUpdate(130, 100);
    EXPECT_NE(scene.Collected(), "");
    // The area must be smaller than the view: the shortcut for a view marked whole must not
    // outlast its redraw.
    EXPECT_NE(scene.Collected(), "0,0 600x400;");
    moveAndUpdate(400, 20);
    scene.part->Update(d2aUPD_AREAS_NOBLIT);
    // Detached before the pointer takes the next part, since the scene's destructor does not know
    // this one.
    fresh->SetShowObject(nullptr);
    fresh = scene.MakePart(600, 400, true);
    fresh->Update(d2aUPD_AREAS_NOBLIT);
    EXPECT_TRUE(SameBuffers(*scene.part, *fresh));
    fresh->SetShowObject(nullptr);
}

TEST(TiledPart, APinJoinedToAMovedPinIsRedrawnInItsNewLook)
{
    // Joined where they meet, the pins show the joined look; once one
    // moves away the other shows, larger, that it is joined elsewhere.
    TiledScene scene(200, 200, true);
    auto* a = new d2aRect(10, 10, 20, 20);
    auto* b = new d2aRect(30, 10, 20, 20);
    // Both pins lie at world (30, 20): 10 + 20 from the first rectangle and 30 + 0 from the
    // second.
    d2aPin* p = a->AddPin("p", 20, 10, 0, d2aPinClass::Standard);
    d2aPin* q = b->AddPin("q", 0, 10, 0, d2aPinClass::Standard);
    // The other pin is drawn larger than the moved object's area reaches.
    q->SetWidth(40);
    q->SetHeight(40);
    p->ConnectTo(q);
    scene.drawing->Append(a);
    scene.drawing->Append(b);
    scene.part->Update(d2aUPD_DRAWING | d2aUPD_ALL | d2aUPD_AREAS_NOBLIT);
    // Takes p to (30, 140) while q stays where it is. The second rectangle has not moved, so the
    // area for q has to come from its connection to p.
    a->Translate(0, 120);
    scene.drawing->UpdatePendingObjects();
    scene.part->Update(d2aUPD_AREAS_NOBLIT);

    d2aSmrtPtr<d2aDrawingPartTiled> fresh = scene.MakePart(200, 200, true);
    fresh->Update(d2aUPD_AREAS_NOBLIT);
    EXPECT_TRUE(SameBuffers(*scene.part, *fresh));
    fresh->SetShowObject(nullptr);
}

TEST(TiledPart, TheOriginCrossIsDrawnOnlyInsideTheRedrawnArea)
{
    // Drawn over itself by every redraw, its blended line ends darkened.
    TiledScene scene(200, 200, true);
    // Used for both parts, so they have the same mapping and a whole redraw behind them. World 0
    // lies at pixel (50, 50).
    auto showOrigin = [](d2aDrawingPartTiled& part) {
        part.SetShowOrigin(true);
        part.GetDrawer2D()->SetMappingUpp(-50, -50, 1, 1);
        part.Update(d2aUPD_DRAWING | d2aUPD_ALL | d2aUPD_AREAS_NOBLIT);
    };
    scene.Add("r", 100, 100);
    showOrigin(*scene.part);
    for (int i = 0; i < 3; ++i) {
        // These are the pixels of the rectangle at world 100, well away from the origin, so
        // redrawing them must leave the cross as it was.
        scene.part->AddPendingUpdateArea(150, 150, 20, 20);
        scene.part->Update(d2aUPD_AREAS_NOBLIT);
    }
    d2aSmrtPtr<d2aDrawingPartTiled> fresh = scene.MakePart(200, 200, true);
    showOrigin(*fresh);
    EXPECT_TRUE(SameBuffers(*scene.part, *fresh));
    fresh->SetShowObject(nullptr);
}

TEST(TiledPart, GridLiesAtItsWorldStepsUnderAnyMapping)
{
    // World 0 at pixel (18, 10), two world units per pixel: a step of 10
    // is 5 pixels, doubled where the threshold asks for more.
    struct Case {
        bool lines;
        std::uint16_t threshold;
        int pixels;
    };
    // The thresholds stand on both sides of the limit: 5 pixels satisfy a threshold of 5, while 6
    // makes the step 10 pixels.
    for (const Case c : {Case{false, 5, 5}, Case{false, 6, 10}, Case{true, 5, 5}}) {
        TiledScene scene(120, 80, true);
        d2aDrawingPartTiled& part = *scene.part;
        part.GetDrawer2D()->SetMappingUpp(-36, -20, 2, 2);
        part.SetShowOrigin(false);
        // A grey of 129 is easily told from the white background and can be checked exactly where
        // a point fills its pixel.
        part.SetGridStroke(d2aStroke(wxColour(129, 129, 129), 0, d2aSTROKE_SOLID));
        part.SetGridSize(0);
        part.SetGridSpacing(10, 10);
        part.SetGridThreshold(c.threshold);
        part.SetGridLines(c.lines);
        part.SetGrid(true);
        part.UpdateArea(0, 0, 120, 80);
        const wxImage& image = static_cast<d2aAggDrawer*>(part.GetDrawer2D())->GetImageBuffer();
        auto white = [&](int x, int y) {
            return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
        };
        const std::string what = c.lines ? "lines" : wxString::Format("points %d", c.pixels).ToStdString();
        // Starts one step left of world 0, so the grid is checked on the negative side too. The
        // condition keeps the neighbour at x + 2 inside the image.
        for (int x = 18 - c.pixels; x + 2 < 120; x += c.pixels) {
            // Between the rows: only the vertical lines pass there.
            const int y = c.lines ? 12 : 10 + c.pixels;
            EXPECT_FALSE(white(x, y)) << what << " at " << x << "," << y;
            EXPECT_TRUE(white(x + 2, y)) << what << " beside " << x << "," << y;
        }
        if (!c.lines) {
            EXPECT_EQ(image.GetRed(18 + c.pixels, 10 + c.pixels), 129) << what;
            // A step too close on screen is left out, not drawn over.
            EXPECT_EQ(white(23, 10), c.pixels == 10) << what;
        }
    }
}
