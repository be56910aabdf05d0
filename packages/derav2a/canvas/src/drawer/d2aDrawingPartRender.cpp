// Rendering of a drawing part: an area of the buffer is cleared to the
// background, the grid, the render passes the draw-style flags select, the
// tools' own graphics and the origin cross are drawn into it, clipped to it.
#include <derav2a/canvas/d2aDrawingPart.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectFilter.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// One row of the pass table: its bit, the drawer's draw style and the
// fixed style it takes (none: the objects' own).
enum class PassStyle { Own, Fixed, Highlight, Select, Select2 };

// The bit does double duty: RenderAllPasses tests it against the draw-style flags and then hands
// the same bit to RenderPass, which picks the traversal and object filter by it. A new row
// therefore needs a look at the switches in RenderPass too.
struct RenderPassRow {
    std::uint32_t bit;
    d2aDrawStyle style;
    PassStyle fixed;
};

// The order in which the passes run.
constexpr RenderPassRow RenderPassTable[] = {
    {d2aRENDER_ALL_LAYERS, d2aFILLED, PassStyle::Own},
    {d2aRENDER_LAYERED, d2aFILLED, PassStyle::Own},
    {d2aRENDER_WIREFRAME, d2aWIREFRAME, PassStyle::Own},
    {d2aRENDER_WIREFRAME_ZERO, d2aWIREFRAME_ZERO_WIDTH, PassStyle::Own},
    {d2aRENDER_INVERT, d2aWIREFRAME_INVERT, PassStyle::Own},
    {d2aRENDER_INVERT_ZERO, d2aWIREFRAME_INVERT_ZERO_WIDTH, PassStyle::Own},
    {d2aRENDER_FIXED, d2aFIX_STYLE, PassStyle::Fixed},
    {d2aRENDER_FIXED_BOXES, d2aFIX_STYLE, PassStyle::Fixed},
    {d2aRENDER_HIGHLIGHT, d2aFIX_STYLE, PassStyle::Highlight},
    {d2aRENDER_TOOL_FIXED, d2aFIX_STYLE, PassStyle::Fixed},
    {d2aRENDER_TOOL, d2aFILLED, PassStyle::Own},
    {d2aRENDER_TOOL_BOXES, d2aFIX_STYLE, PassStyle::Fixed},
    {d2aRENDER_TOOL_DECORATION, d2aFILLED, PassStyle::Own},
    {d2aRENDER_SELECTED, d2aFIX_STYLE, PassStyle::Select},
    {d2aRENDER_SELECTED_INVERT, d2aFIX_STYLE_INVERT, PassStyle::Select},
    {d2aRENDER_SELECTED2, d2aFIX_STYLE, PassStyle::Select2},
};

// Linear and radial gradients count. Any other fill type makes DrawBackground paint just the
// redrawn rectangle.
bool RenderIsGradient(const d2aFill& fill)
{
    const d2aFillType type = fill.GetType();
    return type == d2aFILL_GRADIENT_FILL_LINEAR || type == d2aFILL_GRADIENT_FILL_RADIAL;
}

// Transparent styles back on the drawer after a fixed drawing.
void RenderResetStyles(d2aDrawer2D* drawer)
{
    drawer->SetDrawerFill(*d2aStockFillTransparent);
    drawer->SetDrawerStroke(*d2aStockStrokeTransparent);
}

// Holds the drawing's update lock for the scope unless it is held already.
class RenderUpdateLock
{
public:
    // Takes the lock only when a drawing exists and its flag is still clear. If an outer caller
    // has set the flag already, m_set stays false and this object leaves the flag alone.
    explicit RenderUpdateLock(d2aDrawing* drawing) : m_drawing(drawing)
    {
        m_set = drawing && !drawing->GetIgnorePendingObjects();
        if (m_set)
            drawing->SetIgnorePendingObjects(true);
    }
    // Clears the flag only if this object set it, so a nested lock does not end the outer one
    // early. The drawing is held by a raw pointer and must outlive the lock.
    ~RenderUpdateLock()
    {
        if (m_set)
            m_drawing->SetIgnorePendingObjects(false);
    }
    // A copy would carry m_set along and clear the flag while the original still counts on it.
    RenderUpdateLock(const RenderUpdateLock&) = delete;
    RenderUpdateLock& operator=(const RenderUpdateLock&) = delete;

private:
    d2aDrawing* m_drawing;
    bool m_set = false;
};

} // namespace

// Full redraw of an area given in device pixels. The last argument is ignored.
void d2aDrawingPart::UpdateArea(int x, int y, int width, int height, std::uint8_t)
{
    RenderArea(x, y, width, height, true);
}

// Same path as UpdateArea, but without render passes, tool graphics or a front grid: background,
// grid and origin cross remain.
void d2aDrawingPart::ClearArea(int x, int y, int width, int height)
{
    RenderArea(x, y, width, height, false);
}

// Common path of UpdateArea and ClearArea. Painting goes from back to front, so the order of the
// calls decides what covers what, and the clipping region keeps helpers that draw across the whole
// buffer inside the requested area.
void d2aDrawingPart::RenderArea(int x, int y, int width, int height, bool withObjects)
{
    d2aDrawing* drawing = GetDrawing();
    wxASSERT_MSG(drawing, "invalid d2aDrawing in d2aDrawingPart");
    // Leaves before BeginDraw, so an area without any part in the buffer never opens a drawing
    // sequence that would need an EndDraw.
    if (!drawing || !m_drawer || !ClipToBuffer(x, y, width, height, m_width, m_height))
        return;
    d2aDrawer2D* drawer = m_drawer.get();
    // A fixed style or draw style left over from earlier drawing would otherwise carry into the
    // background.
    drawer->ResetFixedStyle();
    drawer->SetDrawStyle(d2aFILLED);
    drawer->BeginDraw();
    drawer->SetClippingRegionDev(x, y, width, height);
    {
        RenderUpdateLock lock(drawing);
        DrawBackground(x, y, width, height);
        // The grid goes behind the objects unless it is to be in front. With withObjects false
        // there is nothing to be in front of, so a front grid is drawn here as well and the later
        // branch is not reached.
        if (m_grid && !(withObjects && m_gridAtFront))
            DrawGridInArea(x, y, width, height);
        if (withObjects) {
            RenderResetStyles(drawer);
            RenderAllPasses(m_drawStyle, 0);
            if (m_toolcontroller)
                m_toolcontroller->Render();
            if (m_grid && m_gridAtFront)
                DrawGridInArea(x, y, width, height);
        }
        // Inside the area like the rest: drawn over itself by every redraw,
        // its blended line ends would darken.
        DrawOriginCross();
        // Removed while the lock is still held and before EndDraw, so that the clip of this area
        // does not stay on for the next drawing.
        drawer->DestroyClippingRegion();
    }
    drawer->EndDraw();
}

void d2aDrawingPart::DrawBackground(int x, int y, int width, int height)
{
    d2aDrawer2D* drawer = m_drawer.get();
    drawer->SetDrawerFill(m_backgroundFill);
    drawer->SetDrawerStroke(*d2aStockStrokeTransparent);
    drawer->SetLayer(32766);
    // The area is in device pixels, so the world mapping must be off while it is drawn. The
    // matching pop comes after both branches.
    drawer->PushIdentityTransform();
    if (RenderIsGradient(m_backgroundFill)) {
        // The gradient always spans the whole buffer, whatever area is redrawn.
        d2aSmrtPtr<d2aVertexList> points = new d2aVertexList;
        points->AddPoint(0, -10);
        points->AddPoint(0, m_height + 10);
        points->AddPoint(m_width, m_height);
        points->AddPoint(m_width, 0);
        drawer->DrawPolygon(points.Get());
    } else {
        drawer->DrawRoundedRectangle(x, y, width, height, 0);
    }
    drawer->PopTransform();
    RenderResetStyles(drawer);
}

void d2aDrawingPart::DrawGridInArea(int x, int y, int width, int height)
{
    // The pixel area is turned into a world box because grid positions are multiples of a world
    // step.
    DrawGridInWorld(m_drawer->DeviceToWorld(wxRect(x, y, width, height)));
}

// Draws the grid positions that fall in a world box, as lines, single points or circles. Positions
// are found in world units but drawn in device pixels, which keeps line lengths and dot sizes
// independent of the zoom.
void d2aDrawingPart::DrawGridInWorld(const d2aBoundingBox& area)
{
    d2aDrawer2D* drawer = m_drawer.get();
    const double sx = std::fabs(drawer->GetWorldToDevice().GetValue(0, 0));
    const double sy = std::fabs(drawer->GetWorldToDevice().GetValue(1, 1));
    // These checks also keep the loops below finite: a zero scale would make the quotient
    // infinite, and a step of zero or less would never grow by doubling.
    if (sx == 0 || sy == 0 || m_gridX <= 0 || m_gridY <= 0)
        return;
    // The step doubles until neighbouring positions are at least m_gridThreshold pixels apart.
    // With a step of 10, a threshold of 15 and a scale of 0.5, 15 / 0.5 = 30, so the step goes 10,
    // 20, 40, which is 20 pixels on screen. Each axis does this on its own.
    double stepX = m_gridX, stepY = m_gridY;
    while (m_gridThreshold / sx > stepX)
        stepX *= 2;
    while (m_gridThreshold / sy > stepY)
        stepY *= 2;
    drawer->SetDrawerStroke(m_gridStroke);
    drawer->SetDrawerFill(m_gridFill);
    drawer->SetLayer(32766);
    // Indexes count from world zero, not from the area's edge, so areas redrawn separately get the
    // same grid positions. For a box from 95 to 205 and a step of 20, the first index is 4 and the
    // end is 11: positions 80 to 200.
    const long firstX = long(std::floor(area.GetMinX() / stepX)),
               lastX = long(std::ceil(area.GetMaxX() / stepX));
    const long firstY = long(std::floor(area.GetMinY() / stepY)),
               lastY = long(std::ceil(area.GetMaxY() / stepY));
    // Mapped before the identity transform goes on: it replaces the world
    // mapping as well, and would put every grid position at its world
    // coordinate in pixels.
    std::vector<int> columns, rows;
    for (long i = firstX; i < lastX; ++i)
        columns.push_back(drawer->WorldToDeviceX(i * stepX));
    for (long j = firstY; j < lastY; ++j)
        rows.push_back(drawer->WorldToDeviceY(j * stepY));
    drawer->PushIdentityTransform();
    if (m_gridLines) {
        // Lines run over the whole buffer; the clipping region set in RenderArea cuts them to the
        // area.
        for (const int dx : columns)
            drawer->DrawLine(dx, 0, dx, m_height);
        for (const int dy : rows)
            drawer->DrawLine(0, dy, m_width, dy);
    } else if (m_gridSize < 2) {
        // Dots below size 2 are single device points, collected first and handed over in one call
        // instead of one call per dot.
        std::vector<wxPoint> dots;
        dots.reserve(columns.size() * rows.size());
        for (const int dx : columns)
            for (const int dy : rows)
                dots.emplace_back(dx, dy);
        drawer->DrawDevicePoints(dots);
    } else {
        for (const int dx : columns)
            for (const int dy : rows)
                drawer->DrawCircle(dx, dy, m_gridSize / 2);
    }
    drawer->PopTransform();
    RenderResetStyles(drawer);
}

// The cross has a fixed size in pixels: with the origin at device position (400, 300) its arms run
// from 390 to 410 and from 290 to 310 at any zoom.
void d2aDrawingPart::DrawOriginCross()
{
    if (!m_showOrigin || !m_drawer)
        return;
    d2aDrawer2D* drawer = m_drawer.get();
    // In double: the origin may lie at the very end of the device range.
    const double x = drawer->WorldToDeviceX(0), y = drawer->WorldToDeviceY(0);
    drawer->SetDrawerStroke(*d2aStockStrokeBlack);
    drawer->SetDrawerFill(*d2aStockFillBlack);
    drawer->PushIdentityTransform();
    drawer->DrawLine(x - 10, y, x + 10, y);
    drawer->DrawLine(x, y - 10, x, y + 10);
    drawer->PopTransform();
    RenderResetStyles(drawer);
}

// Moves the crosshair without redrawing what lies beneath it, by drawing it inverted. The position
// is in device pixels, since the identity transform is on.
void d2aDrawingPart::DrawCrossHair(int x, int y)
{
    if (!m_crosshair || !m_drawer)
        return;
    d2aDrawer2D* drawer = m_drawer.get();
    drawer->PushIdentityTransform();
    drawer->SetDrawStyle(d2aWIREFRAME_INVERT);
    drawer->SetDrawerStroke(m_crossStroke);
    auto draw = [&](int cx, int cy) {
        drawer->DrawLine(cx, cy - m_crossLengthY / 2, cx, cy + m_crossLengthY / 2);
        drawer->DrawLine(cx - m_crossLengthX / 2, cy, cx + m_crossLengthX / 2, cy);
    };
    // Inverting twice at the old place takes the old crosshair away.
    draw(m_crossX, m_crossY);
    // Changed only between the two draws: the first needs the old centre to erase, and the next
    // call needs the new one.
    m_crossX = x;
    m_crossY = y;
    draw(m_crossX, m_crossY);
    drawer->SetDrawStyle(d2aFILLED);
    drawer->PopTransform();
}

// Runs each pass whose bit is set, in table order whatever the numeric values of the bits, so
// later rows paint over earlier ones.
void d2aDrawingPart::RenderAllPasses(std::uint32_t flags, std::uint8_t id)
{
    d2aDrawer2D* drawer = m_drawer.get();
    for (const RenderPassRow& row : RenderPassTable) {
        if (!(flags & row.bit))
            continue;
        // A fixed style holds the drawer until it is reset: the pass's fill
        // and stroke go in before the style that fixes them.
        drawer->ResetFixedStyle();
        // Saved after the reset and before the pass sets its own, to be put back below for passes
        // with a fixed fill and stroke.
        const d2aFill fill = drawer->GetDrawerFill();
        const d2aStroke stroke = drawer->GetDrawerStroke();
        switch (row.fixed) {
        case PassStyle::Own:
            break;
        case PassStyle::Fixed:
            drawer->SetDrawerFill(m_fixedFill);
            drawer->SetDrawerStroke(m_fixedStroke);
            break;
        case PassStyle::Highlight:
            drawer->SetDrawerFill(m_highlightFill);
            drawer->SetDrawerStroke(m_highlightStroke);
            break;
        case PassStyle::Select:
            drawer->SetDrawerFill(m_selectFill);
            drawer->SetDrawerStroke(m_selectStroke);
            break;
        case PassStyle::Select2:
            drawer->SetDrawerFill(m_select2Fill);
            drawer->SetDrawerStroke(m_select2Stroke);
            break;
        }
        drawer->SetDrawStyle(row.style);
        RenderPass(d2aCanvasOFlags::Visible, row.bit, id);
        drawer->ResetFixedStyle();
        if (row.fixed != PassStyle::Own) {
            drawer->SetDrawerFill(fill);
            drawer->SetDrawerStroke(stroke);
        }
    }
    // Also reached when no bit matched, so the caller gets the drawer back in filled style without
    // a fixed style in every case.
    drawer->ResetFixedStyle();
    drawer->SetDrawStyle(d2aFILLED);
}

// Draws the show object once for a single pass bit. Layered passes go to RenderLayered and box
// passes to RenderBoxes; the others walk the object tree once with a filter that picks the
// objects. The id is ignored.
void d2aDrawingPart::RenderPass(std::uint64_t mask, std::uint32_t pass, std::uint8_t)
{
    d2aDrawing* drawing = GetDrawing();
    if (!m_top || !m_drawer)
        return;
    // Done before the bounding box is read, so the visibility test below works with the state
    // after the update.
    if (drawing && drawing->GetUpdatesPending())
        drawing->UpdatePendingObjects();
    d2aDrawer2D* drawer = m_drawer.get();
    drawer->SetLayer(0);
    // The show object's content is drawn in its own coordinates.
    const d2aAffineMatrix inverse = [&] {
        d2aAffineMatrix m = m_top->GetTransformMatrix();
        m.Invert();
        return m;
    }();
    // The box is brought into the coordinates the content is drawn in, as the test against the
    // visible area would otherwise compare two different systems.
    d2aBoundingBox box = m_top->GetBbox();
    box.MapBbox(inverse);
    if (box.Intersect(drawer->GetVisibleBbox()) == d2aBBOX_OUTSIDE)
        return;
    d2aIterC ic(this);
    ic.SetRenderPass(static_cast<std::int32_t>(pass));
    // Stays in scope until the function returns, so the layered and the filtered traversal both
    // run under the inverse transform.
    d2aIterCU level(ic, inverse);
    const d2aCanvasOFlagsMask flagMask = static_cast<d2aCanvasOFlagsMask>(mask);
    switch (pass) {
    case d2aRENDER_ALL_LAYERS:
    case d2aRENDER_LAYERED:
    case d2aRENDER_WIREFRAME:
    case d2aRENDER_WIREFRAME_ZERO:
        RenderLayered(ic, pass == d2aRENDER_ALL_LAYERS, flagMask);
        return;
    case d2aRENDER_FIXED_BOXES:
        RenderBoxes(flagMask, false);
        return;
    case d2aRENDER_TOOL_BOXES:
        RenderBoxes(flagMask, true);
        return;
    default:
        break;
    }
    d2aSmrtPtr<d2aCanvasObjectFilter> filter;
    switch (pass) {
    case d2aRENDER_HIGHLIGHT:
        filter = new d2aCanvasObjectFilterHighLighted(flagMask);
        break;
    case d2aRENDER_TOOL_FIXED:
    case d2aRENDER_TOOL:
        filter = new d2aCanvasObjectFilterToolObjects(d2aCanvasObject::PropIdToolObject, flagMask);
        break;
    case d2aRENDER_TOOL_DECORATION:
        filter = new d2aCanvasObjectFilterToolObjects(d2aCanvasObject::PropIdToolDecoration, flagMask);
        break;
    case d2aRENDER_SELECTED:
    case d2aRENDER_SELECTED_INVERT:
        filter = new d2aCanvasObjectFilterSelected(flagMask);
        break;
    case d2aRENDER_SELECTED2:
        filter = new d2aCanvasObjectFilterSelected2(flagMask);
        break;
    default:
        // Of the passes in the table, the two inverting ones and d2aRENDER_FIXED end up here.
        filter = new d2aCanvasObjectFilterOnlyNoMaskBlind(flagMask);
        break;
    }
    ic.SetObjectFilter(filter.Get());
    // All layers in one pass: no child list goes through them one by one.
    ic.SetLayer(d2aIterC::AllLayers);
    ic.SetPerLayerMode(false);
    drawer->SetDisableDrawing(true);
    m_top->Render(ic, d2aBBOX_OVERLAP);
    drawer->SetDisableDrawing(false);
}

// Renders the tree once when all layers go together or no layer setup exists, otherwise once per
// visible layer in drawing order, with that layer's fill and stroke.
void d2aDrawingPart::RenderLayered(d2aIterC& ic, bool allInOne, d2aCanvasOFlagsMask mask)
{
    d2aDrawer2D* drawer = m_drawer.get();
    d2aDrawing* drawing = GetDrawing();
    d2aLayers* layers = drawing ? drawing->GetLayerSetup() : nullptr;
    // Starts at AllLayers only for the combined pass with a layer setup. Without a setup, the
    // single traversal below runs with layer 0.
    d2aSmrtPtr<d2aCanvasObjectFilterLayerMaskNoToolNoEdit> filter =
        new d2aCanvasObjectFilterLayerMaskNoToolNoEdit(allInOne && layers ? d2aIterC::AllLayers : 0, mask);
    ic.SetObjectFilter(filter.Get());
    if (!layers || allInOne) {
        ic.SetLayer(filter->GetLayer());
        m_top->Render(ic, d2aBBOX_OVERLAP);
        return;
    }
    const d2aLayerSort& order =
        m_reverseLayerOrder ? layers->GetReverseOrderIndex() : layers->GetOrderIndex();
    // A copy: rendering may add a missing layer to the table.
    const std::vector<d2aLayerInfoPtr> sorted(order.begin(), order.end());
    for (const d2aLayerInfoPtr& info : sorted) {
        if (!info || info.Get() == d2aNullLayerInfo())
            continue;
        const std::uint16_t layer = info->GetLayer();
        drawer->SetLayer(static_cast<std::int16_t>(layer));
        const d2aLayerViewInfo& view = GetLayerRenderInfo(layer);
        // Layer setup and part view must both agree. A layer that is not shown in this part is
        // still drawn if its renderMark is set, but not if the setup has it invisible.
        if (!layers->GetVisible(layer) || !((view.available && view.shown) || view.renderMark))
            continue;
        drawer->SetDrawerFill(layers->GetFill(layer));
        drawer->SetDrawerStroke(layers->GetStroke(layer));
        drawer->ResetStyle();
        // Filter and iterator must be moved to the layer together, as both take part in the same
        // traversal.
        filter->SetLayer(layer);
        ic.SetLayer(layer);
        m_top->Render(ic, d2aBBOX_OVERLAP);
    }
}

// Draws bounding boxes of the direct children only, without descending further. Fill and stroke
// are those RenderAllPasses has put on the drawer for the pass.
void d2aDrawingPart::RenderBoxes(d2aCanvasOFlagsMask mask, bool toolObjectsOnly)
{
    d2aDrawer2D* drawer = m_drawer.get();
    // The iterator of RenderPass is not used here, so the inverse transform has to be put on the
    // drawer directly.
    d2aAffineMatrix inverse = m_top->GetTransformMatrix();
    inverse.Invert();
    drawer->PushTransform(inverse);
    for (const d2aCanvasObjectPtr& child : *m_top->GetChildObjectList()) {
        if (!child || !child->CheckMask(mask))
            continue;
        if (toolObjectsOnly && !d2aCanvasObject::PropIdToolObject->GetPropertyValue(child.Get()))
            continue;
        const d2aBoundingBox& box = child->GetBbox();
        // A child without a valid box is passed over, as its corner and size would mean nothing.
        if (box.GetValid())
            drawer->DrawRoundedRectangle(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight(), 0);
    }
    drawer->PopTransform();
}
