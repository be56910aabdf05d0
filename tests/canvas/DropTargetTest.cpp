/*
 * Carries selected canvas objects from one drawing to another as bytes, first through the data
 * object alone and then through a window's drop target. A DropScene supplies the drawing and part
 * on either side, and CopiedPayload turns a part's selection into the bytes, so no real drag has
 * to run. The drop tests first give these bytes to the target's own data object and then call
 * DropCarried, which adds what that object holds at that moment.
 */
#include "TestSupport.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawer/d2aDnDCanvasObjectDropTarget.h>
#include <derav2a/canvas/src/drawer/d2aDrawingPartTiled.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <vector>

namespace
{

// A drawing shown by a part, with a shown frame as its display window when
// asked.
struct DropScene {
    explicit DropScene(bool withWindow)
    {
        drawing = new d2aDrawing("drop");
        part = new d2aDrawingPartTiled(300, 200);
        // One world unit per pixel from the origin, so a drop at pixel (100, 50) is also world
        // point (100, 50).
        part->GetDrawer2D()->SetMappingUpp(0, 0, 1, 1);
        part->SetShowObject(drawing->GetRootObject());
        if (withWindow) {
            frame = new wxFrame(nullptr, wxID_ANY, "drop");
            // This also gives the frame its drop target, which the tests fetch back with
            // GetDropTarget.
            part->SetDisplayWindow(frame);
        }
    }
    ~DropScene()
    {
        // The members are released only after this body, so the part lets go of the drawing and
        // the window while both still exist.
        part->SetShowObject(nullptr);
        if (frame) {
            part->SetDisplayWindow(nullptr);
            frame->Destroy();
        }
    }
    d2aRect* Add(double x, double y, bool selected, bool visible = true)
    {
        auto* rect = new d2aRect(x, y, 20, 10);
        rect->SetSelected(selected);
        rect->SetVisible(visible);
        drawing->Append(rect);
        return rect;
    }
    d2aCanvasObjectList& Children() { return *drawing->GetRootObject()->GetChildObjectList(); }

    d2aSmrtPtr<d2aDrawing> drawing;
    d2aSmrtPtr<d2aDrawingPartTiled> part;
    wxFrame* frame = nullptr;
};

// The custom payload a copy of the part's selection offers.
std::vector<char> CopiedPayload(d2aDrawingPart* part)
{
    d2aDnDCanvasObjectDataCVG copy(part, wxDataObject::Get);
    EXPECT_TRUE(copy.HasObjects());
    // The objects first, then their picture.
    std::vector<wxDataFormat> offered(copy.GetFormatCount(wxDataObject::Get));
    // GetAllFormats takes no length and writes as many entries as GetFormatCount reports, so the
    // vector has that size beforehand.
    copy.GetAllFormats(offered.data(), wxDataObject::Get);
    EXPECT_EQ(offered, std::vector<wxDataFormat>({copy.GetObjectsFormat(), wxDataFormat(wxDF_BITMAP)}));
    // GetDataHere is not told the buffer's length either; the size has to be asked for the same
    // format first.
    std::vector<char> payload(copy.GetDataSize(copy.GetObjectsFormat()));
    EXPECT_TRUE(copy.GetDataHere(copy.GetObjectsFormat(), payload.data()));
    return payload;
}

} // namespace

TEST(CanvasObjectData, CopiesTheVisibleSelectionAndPastesWithFreshIds)
{
    DropScene source(false);
    // Of the three rectangles only the one at (40, 30) is both selected and visible: the first is
    // not selected, the last is hidden.
    source.Add(0, 0, false);
    d2aRect* picked = source.Add(40, 30, true);
    source.Add(80, 0, true, false);
    const std::vector<char> payload = CopiedPayload(source.part.Get());

    std::vector<std::int64_t> ids;
    // The same bytes are read twice, since one payload may be pasted repeatedly and no two pastes
    // may share an id.
    for (int paste = 0; paste < 2; ++paste) {
        d2aDnDCanvasObjectDataCVG pasted(nullptr, wxDataObject::Set);
        // Before a paste only the (empty) picture is there to offer.
        EXPECT_EQ(pasted.GetFormatCount(wxDataObject::Get), 1u);
        ASSERT_TRUE(pasted.SetData(pasted.GetObjectsFormat(), payload.size(), payload.data()));
        const d2aCanvasObjectList& objects = *pasted.GetDrawing()->GetRootObject()->GetChildObjectList();
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_TRUE(wxDynamicCast(objects.front().Get(), d2aRect));
        // Row 2 of the matrix holds the translation; 40 is the source's x, so reading the data
        // alone does not move the object.
        EXPECT_EQ(objects.front()->GetTransformMatrix().GetValue(2, 0), 40);
        EXPECT_NE(objects.front()->GetUniqueId(), picked->GetUniqueId());
        ids.push_back(objects.front()->GetUniqueId());
    }
    EXPECT_NE(ids[0], ids[1]);

    d2aDnDCanvasObjectDataCVG other(nullptr, wxDataObject::Set);
    // A format other than the objects' own is refused, even with a valid payload.
    EXPECT_FALSE(other.SetData(wxDataFormat("NoCanvasObject"), payload.size(), payload.data()));
}

TEST(CanvasObjectDropTarget, DropAddsAtThePointAsOneUndoStep)
{
    DropScene source(false);
    source.Add(5, 7, true);
    const std::vector<char> payload = CopiedPayload(source.part.Get());

    DropScene target(true);
    auto* dropTarget = dynamic_cast<d2aDnDCanvasObjectDropTarget*>(target.frame->GetDropTarget());
    ASSERT_TRUE(dropTarget);
    d2aDnDCanvasObjectDataCVG* data = dropTarget->GetCanvasData();
    ASSERT_TRUE(data->SetData(data->GetObjectsFormat(), payload.size(), payload.data()));
    EXPECT_EQ(dropTarget->DropCarried(100, 50, wxDragCopy), wxDragCopy);
    ASSERT_EQ(target.Children().size(), 1u);
    const d2aAffineMatrix& placed = target.Children().front()->GetTransformMatrix();
    // The drop point is added to the object's own position: 5 + 100 = 105 in x and 7 + 50 = 57 in
    // y.
    EXPECT_EQ(placed.GetValue(2, 0), 105);
    EXPECT_EQ(placed.GetValue(2, 1), 57);

    d2aCanvasCommandProcessor* processor = target.drawing->GetCanvasCommandProcessor();
    ASSERT_TRUE(processor->CanUndo());
    processor->Undo();
    EXPECT_TRUE(target.Children().empty());
    processor->Redo();
    EXPECT_EQ(target.Children().size(), 1u);
    // The data object starts afresh: a drop without new data adds nothing.
    EXPECT_EQ(dropTarget->DropCarried(0, 0, wxDragCopy), wxDragCopy);
    EXPECT_EQ(target.Children().size(), 1u);
}

TEST(CanvasObjectDropTarget, FailedDataIsLoggedAndChangesNothing)
{
    DropScene target(true);
    auto* dropTarget = dynamic_cast<d2aDnDCanvasObjectDropTarget*>(target.frame->GetDropTarget());
    ASSERT_TRUE(dropTarget);
    pelkotest::LogCapture log;
    // No drag is under way, so there is no data to fetch and the suggested copy result turns into
    // wxDragNone. The log capture has to exist before this call.
    EXPECT_EQ(dropTarget->OnData(10, 10, wxDragCopy), wxDragNone);
    EXPECT_TRUE(log.Contains("Failed to get drag and drop data"));
    EXPECT_TRUE(target.Children().empty());

    // A part without a display window gives the default result.
    d2aDnDCanvasObjectDropTarget detached(target.part.Get());
    EXPECT_EQ(target.part->GetDisplayWindow(), target.frame);
    target.part->SetDisplayWindow(nullptr);
    // The suggested result is wxDragMove here, so getting it back shows that it is passed through
    // and not a fixed value.
    EXPECT_EQ(detached.DropCarried(1, 1, wxDragMove), wxDragMove);
    target.part->SetDisplayWindow(target.frame);
}
