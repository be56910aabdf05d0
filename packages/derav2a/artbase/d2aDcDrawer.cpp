/*
 * Paints into a wxDC by turning strokes, fills, draw styles and clip shapes into pens, brushes,
 * raster modes and device regions. The DC is handed in through SetRenderDC or made for the display
 * window by the outermost BeginDraw, and the outermost EndDraw lets go of it. Stroke, fill and
 * draw style live in members and are put on the DC when a pass starts, so they can be set while
 * there is none. Clipping is held as a region with the device origin added, and as a box without
 * it in pixels and in world units.
 */
#include <derav2a/artbase/d2aDcDrawer.h>

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aTextStrip.h>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/debug.h>
#include <wx/graphics.h>

#include <cmath>
#include <limits>

wxIMPLEMENT_DYNAMIC_CLASS(d2aDcDrawer, d2aDrawer2D);

// Halves go up, also below zero: 2.5 becomes 3 and -2.5 becomes -2.
int d2aDcDrawer::Round(double v)
{
    // A point past the device range (a view zoomed far in) stays at its end:
    // the cast of a larger value has no result.
    const double rounded = std::floor(v + 0.5);
    // The comparison is negated so that NaN, for which it is false, ends here too and does not
    // reach the cast.
    if (!(rounded > double(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

bool d2aDcDrawer::IsUprightUniform(const d2aAffineMatrix& m)
{
    return d2aIsUprightUniform(m);
}

namespace
{

wxPenStyle PenStyleFor(int32_t style)
{
    switch (style) {
    case d2aSTROKE_TRANSPARENT:
        return wxPENSTYLE_TRANSPARENT;
    case d2aSTROKE_DOT:
        return wxPENSTYLE_DOT;
    case d2aSTROKE_LONG_DASH:
        return wxPENSTYLE_LONG_DASH;
    case d2aSTROKE_SHORT_DASH:
        return wxPENSTYLE_SHORT_DASH;
    case d2aSTROKE_DOT_DASH:
        return wxPENSTYLE_DOT_DASH;
    case d2aSTROKE_BDIAGONAL_HATCH:
        return wxPENSTYLE_BDIAGONAL_HATCH;
    case d2aSTROKE_CROSSDIAG_HATCH:
        return wxPENSTYLE_CROSSDIAG_HATCH;
    case d2aSTROKE_FDIAGONAL_HATCH:
        return wxPENSTYLE_FDIAGONAL_HATCH;
    case d2aSTROKE_CROSS_HATCH:
        return wxPENSTYLE_CROSS_HATCH;
    case d2aSTROKE_HORIZONTAL_HATCH:
        return wxPENSTYLE_HORIZONTAL_HATCH;
    case d2aSTROKE_VERTICAL_HATCH:
        return wxPENSTYLE_VERTICAL_HATCH;
    case d2aSTROKE_STIPPLE:
        return wxPENSTYLE_STIPPLE;
    case d2aSTROKE_STIPPLE_MASK_OPAQUE:
        return wxPENSTYLE_STIPPLE_MASK_OPAQUE;
    // Styles without a case of their own become solid. The bitmap strokes do not come through
    // here; DoSetActiveStroke sets their stipple styles itself.
    default:
        return wxPENSTYLE_SOLID;
    }
}

// The device's own hatch of a fill style, counted from the first hatch style
// of its kind; solid for a style that is no hatch.
wxBrushStyle HatchStyleFor(int32_t style, int32_t firstHatch)
{
    // The order must match the order of the hatch values in both families of fill styles, because
    // the offset from the first one is the index: firstHatch + 3 gives the cross hatch.
    static const wxBrushStyle hatches[] = {wxBRUSHSTYLE_BDIAGONAL_HATCH,  wxBRUSHSTYLE_CROSSDIAG_HATCH,
                                           wxBRUSHSTYLE_FDIAGONAL_HATCH,  wxBRUSHSTYLE_CROSS_HATCH,
                                           wxBRUSHSTYLE_HORIZONTAL_HATCH, wxBRUSHSTYLE_VERTICAL_HATCH};
    if (style < firstHatch || style >= firstHatch + 6)
        return wxBRUSHSTYLE_SOLID;
    return hatches[style - firstHatch];
}

wxPenCap CapFor(int32_t cap)
{
    // Values other than these two, unknown ones included, end up round.
    return cap == wxCAP_PROJECTING || cap == wxCAP_BUTT ? static_cast<wxPenCap>(cap) : wxCAP_ROUND;
}

wxPenJoin JoinFor(int32_t join)
{
    return join == wxJOIN_BEVEL || join == wxJOIN_MITER ? static_cast<wxPenJoin>(join) : wxJOIN_ROUND;
}

// Objects drawn one after the other mostly use the same stroke and fill: a
// graphics context makes a pen or brush of its own for every one it is
// given, so an equal one is not given again.
void SetPenIfChanged(wxDC& dc, const wxPen& pen)
{
    if (dc.GetPen() == pen)
        return;
    dc.SetPen(pen);
}

void SetBrushIfChanged(wxDC& dc, const wxBrush& brush)
{
    if (dc.GetBrush() == brush)
        return;
    dc.SetBrush(brush);
}

// The same for the text colours, which a graphics context gives its font.
void SetTextColoursIfChanged(wxDC& dc, const wxColour& foreground, const wxColour* background = nullptr)
{
    if (background && dc.GetTextBackground() != *background)
        dc.SetTextBackground(*background);
    if (dc.GetTextForeground() != foreground)
        dc.SetTextForeground(foreground);
}

} // namespace

d2aDcDrawer::d2aDcDrawer(int width, int height) : d2aDrawer2D(width, height)
{
    m_clipWidth = width;
    m_clipHeight = height;
}

d2aDcDrawer::~d2aDcDrawer()
{
    // A client DC of an unfinished pass is ours; an external one never is.
    if (!m_externalDc)
        delete m_renderDC;
}

void d2aDcDrawer::SetRenderDC(wxDC* dc)
{
    // A colour still waiting belongs to the old DC, so it is handed over before the pointer
    // changes.
    ApplyTextColours();
    m_renderDC = dc;
    // Passing null goes back to the drawer's own client DC, which the next outermost BeginDraw
    // makes.
    m_externalDc = dc != nullptr;
}

void d2aDcDrawer::SetBufferSize(int width, int height)
{
    // The clip box keeps its old size until clipping is next reset, which the start of a pass
    // does.
    m_bufferWidth = width;
    m_bufferHeight = height;
}

bool d2aDcDrawer::MissingDC() const
{
    // The assertion reports in debug builds; the returned flag lets callers leave in the other
    // builds as well.
    wxASSERT_MSG(m_renderDC, "no renderDc set");
    return m_renderDC == nullptr;
}

wxPoint d2aDcDrawer::DeviceOrigin() const
{
    return m_renderDC ? m_renderDC->GetDeviceOrigin() : wxPoint(0, 0);
}

// ------------------------------------------------------------ drawing pass

void d2aDcDrawer::BeginDraw()
{
    wxASSERT_MSG(m_beginDraw_endDraw >= 0, "d2aDcDrawer, unbalanced BeginDraw EndDraw");
    // An inner pass just counts, so the DC, clipping and styles set up by the outer one stay in
    // force.
    if (m_beginDraw_endDraw > 0) {
        ++m_beginDraw_endDraw;
        return;
    }
    if (m_externalDc)
        wxASSERT_MSG(m_renderDC != 0, "d2aDcDrawer,  wxClientDc not set yet");
    else {
        wxASSERT_MSG(m_renderDC == 0, "d2aDcDrawer, unbalanced BeginDraw EndDraw");
        if (!m_renderDC && m_display) {
            m_renderDC = new wxClientDC(m_display);
            // Lets a scrolled window shift the DC's origin to its scroll position.
            m_display->PrepareDC(*m_renderDC);
        }
    }
    // Without a window and without a DC the pass still counts, so that the
    // caller's EndDraw balances it; nothing touches the missing DC.
    PrepareRenderDC();
    SetOpacityFactor(255);
    ++m_beginDraw_endDraw;
}

// A DC that is new to this drawer knows none of its settings, so clipping, fill, stroke and raster
// mode are put on it again. The draw style comes last because it may replace the stroke and fill,
// as the wireframe styles do.
void d2aDcDrawer::PrepareRenderDC()
{
    DestroyClippingRegion();
    SetActiveFill(m_currentFill);
    SetActiveStroke(m_currentStroke);
    DoSetDrawStyle(m_drawStyle);
    // The calls above also work without a DC, as they test for it themselves; from here on it is
    // used directly.
    if (!m_renderDC)
        return;
    m_renderDC->SetMapMode(wxMM_TEXT);
    // Pixels as a device context without smoothing gives them: exact hit
    // of clip edges, one-pixel lines and the inverting styles rely on it.
    if (wxGraphicsContext* gc = m_renderDC->GetGraphicsContext())
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
}

void d2aDcDrawer::EndDraw()
{
    --m_beginDraw_endDraw;
    wxASSERT_MSG(m_beginDraw_endDraw >= 0, "d2aDcDrawer, unbalanced BeginDraw EndDraw");
    if (m_beginDraw_endDraw != 0) {
        // After an EndDraw too many the count goes back to 0, so the next BeginDraw again starts
        // an outermost pass.
        m_beginDraw_endDraw = std::max(m_beginDraw_endDraw, 0);
        return;
    }
    // This is the last moment at which a waiting text colour can reach the DC.
    ApplyTextColours();
    if (!m_externalDc)
        delete m_renderDC;
    // The pointer to an external DC is dropped too, while m_externalDc stays set: SetRenderDC has
    // to be called again before the next pass.
    m_renderDC = nullptr;
}

// Notes the colour without touching the DC. When strokes change from red to blue with nothing in
// between that needs the text colour, blue alone is passed on.
void d2aDcDrawer::WantTextForeground(const wxColour& colour)
{
    m_textForeground = colour;
    m_textForegroundWanted = true;
    // A stipple brush draws in the text colours.
    if (m_activeFill.GetData() && m_activeFill.GetType() == d2aFILL_BITMAP)
        ApplyTextColours();
}

void d2aDcDrawer::ApplyTextColours() const
{
    if (!m_textForegroundWanted)
        return;
    // The request is cleared even without a DC, so it does not turn up later on another one.
    m_textForegroundWanted = false;
    if (m_renderDC)
        SetTextColoursIfChanged(*m_renderDC, m_textForeground);
}

// ----------------------------------------------------------------- clipping

void d2aDcDrawer::ClipRectFromRegion()
{
    if (m_clipRegion.IsEmpty()) {
        SetClipRect(wxRect());
        return;
    }
    const wxRect box = m_clipRegion.GetBox();
    const wxPoint origin = DeviceOrigin();
    // The region includes the device origin and the clip box does not: with an origin of (20, 10),
    // a region at (25, 15) gives a box at (5, 5).
    SetClipRect(wxRect(box.x - origin.x, box.y - origin.y, box.width, box.height));
}

void d2aDcDrawer::ApplyRegionToDC()
{
    if (!m_renderDC)
        return;
    // A DC combines a new clip region with the one it has, so without this step the clip area
    // could shrink but never grow.
    m_renderDC->DestroyClippingRegion();
    m_renderDC->SetDeviceClippingRegion(m_clipRegion);
}

// Saved regions on the stack are kept, so a later PopClippingRegion can still bring one back.
void d2aDcDrawer::DestroyClippingRegion()
{
    m_clipRegion.Clear();
    if (m_renderDC)
        m_renderDC->DestroyClippingRegion();
    SetClipRect(wxRect(0, 0, m_bufferWidth, m_bufferHeight));
}

// Sets the pixel box and its world counterpart together, so that the two cannot drift apart.
void d2aDcDrawer::SetClipRect(const wxRect& rect)
{
    m_clipX = rect.x;
    m_clipY = rect.y;
    m_clipWidth = rect.width;
    m_clipHeight = rect.height;
    m_clipBoxWorld = DeviceToWorld(rect);
}

void d2aDcDrawer::SetClippingRegionDev(int x, int y, int width, int height)
{
    if (MissingDC())
        return;
    const wxPoint origin = DeviceOrigin();
    // The coordinates come in without the device origin, which is added for the region; the clip
    // box below takes them as they are.
    m_clipRegion = wxRegion(x + origin.x, y + origin.y, width, height);
    ApplyRegionToDC();
    SetClipRect(wxRect(x, y, width, height));
}

void d2aDcDrawer::SetClippingRegion(double minx, double miny, double maxx, double maxy)
{
    if (MissingDC())
        return;
    const d2aAffineMatrix& m = m_worldToDevice;
    // Scale and offset are applied, but no rotation terms. Rounding the edges rather than the
    // width makes neighbouring areas share an edge without a gap.
    const int left = Round(m.GetValue(0, 0) * minx + m.GetValue(2, 0));
    const int right = Round(m.GetValue(0, 0) * maxx + m.GetValue(2, 0));
    const int yOfMin = Round(m.GetValue(1, 1) * miny + m.GetValue(2, 1));
    const int yOfMax = Round(m.GetValue(1, 1) * maxy + m.GetValue(2, 1));
    // With the y axis pointing up, the larger y is the upper pixel row. If y = 10 maps to row 90
    // and y = 30 to row 70, the area starts at row 70 and is 20 high.
    if (m_yaxis)
        SetClippingRegionDev(left, yOfMax, right - left, yOfMin - yOfMax);
    else
        SetClippingRegionDev(left, yOfMin, right - left, yOfMax - yOfMin);
}

// Expects the caller to have left n points in m_devicePoints, and returns their region with the
// device origin added.
wxRegion d2aDcDrawer::DeviceRegion(int n, wxPolygonFillMode fillStyle)
{
    const std::vector<wxPoint>& points = ToIntegerPoints(n, m_devicePoints.data());
    wxRegion region = RegionOfPolygon(n, points.data(), fillStyle);
    const wxPoint origin = DeviceOrigin();
    region.Offset(origin.x, origin.y);
    return region;
}

void d2aDcDrawer::SetClippingRegion(const d2aVertexList* list, bool spline, wxPolygonFillMode fillStyle)
{
    if (MissingDC() || !list)
        return;
    // Arcs are not expanded: only the end points of the segments count.
    wxPoint2DDouble* points = DevicePoints(list->size());
    int n = 0;
    for (const d2aLineSegment* seg : *list)
        m_userToDevice.TransformPoint(seg->m_x, seg->m_y, points[n].m_x, points[n].m_y), ++n;
    // The spline replaces the device points with those of the curve, so the count changes with it.
    if (spline)
        n = SplineDevicePolygon(n);
    // The former region is replaced, not combined. A list without points gives an empty region and
    // thus an empty clip box.
    m_clipRegion = n > 0 ? DeviceRegion(n, fillStyle) : wxRegion();
    ApplyRegionToDC();
    ClipRectFromRegion();
}

void d2aDcDrawer::ExtendClippingRegion(const d2aVertexList* list, bool spline, wxPolygonFillMode,
                                       wxRegionOp operation)
{
    if (MissingDC() || !list)
        return;
    d2aBoundingBox box;
    bool small;
    int n = ConvertToDevice(list, box, small);
    // A list that yields no device points leaves the clipping as it is.
    if (n == 0)
        return;
    if (spline)
        n = SplineDevicePolygon(n);
    const wxRegion region = DeviceRegion(n, wxWINDING_RULE);
    bool done = true;
    // An empty region stands for no clipping here, so the first shape is taken over whatever the
    // operation is.
    if (m_clipRegion.IsEmpty())
        m_clipRegion = region;
    else {
        switch (operation) {
        case wxRGN_AND:
            done = m_clipRegion.Intersect(region);
            break;
        case wxRGN_DIFF:
            done = m_clipRegion.Subtract(region);
            break;
        case wxRGN_OR:
            done = m_clipRegion.Union(region);
            break;
        case wxRGN_XOR:
            done = m_clipRegion.Xor(region);
            break;
        // Any other operation, such as wxRGN_COPY, replaces the region.
        default:
            m_clipRegion = region;
            break;
        }
    }
    if (done)
        ApplyRegionToDC();
    ClipRectFromRegion();
}

void d2aDcDrawer::ExtendAndPushClippingRegion(const d2aVertexList* list, bool spline,
                                              wxPolygonFillMode fillStyle, wxRegionOp operation)
{
    // With a DC present the region is saved even if the list is null or yields no points, so one
    // pop balances this call in those cases too.
    if (MissingDC())
        return;
    // wxRegion copies on write, so the saved entry keeps its shape.
    m_clipRegionStack.push_front(m_clipRegion);
    ExtendClippingRegion(list, spline, fillStyle, operation);
}

void d2aDcDrawer::PopClippingRegion()
{
    // A pop on an empty stack changes nothing.
    if (MissingDC() || m_clipRegionStack.empty())
        return;
    m_clipRegion = m_clipRegionStack.front();
    m_clipRegionStack.pop_front();
    // Back to no region: back to no clipping, not to clipping everything.
    if (m_clipRegion.IsEmpty()) {
        DestroyClippingRegion();
        return;
    }
    ApplyRegionToDC();
    ClipRectFromRegion();
}

// ------------------------------------------------------------------- styles

void d2aDcDrawer::SetLogicalFunction(wxRasterOperationMode mode)
{
    if (m_renderDC)
        m_renderDC->SetLogicalFunction(mode);
}

void d2aDcDrawer::DoSetDrawStyle(d2aDrawStyle style)
{
    // Stored before the stroke is set, since DoSetActiveStroke chooses the pen's width and colour
    // by this member.
    m_drawStyle = style;
    switch (style) {
    case d2aFILLED:
        SetActiveStroke(m_currentStroke);
        SetActiveFill(m_currentFill);
        SetLogicalFunction(wxCOPY);
        break;
    case d2aWIREFRAME:
    case d2aWIREFRAME_ZERO_WIDTH:
    case d2aWIREFRAME_INVERT:
    case d2aWIREFRAME_INVERT_ZERO_WIDTH:
        SetActiveStroke(*d2aStockStrokeBlack);
        SetActiveFill(*d2aStockFillTransparent);
        // Relies on the order of the enumeration: of these four styles, the two inverting ones
        // must have the higher values.
        SetLogicalFunction(style >= d2aWIREFRAME_INVERT ? wxINVERT : wxCOPY);
        break;
    case d2aFIX_STYLE:
        // Besides drawing with the current stroke and fill, this style records them in the m_fixed
        // members.
        m_fixedStroke = m_currentStroke;
        m_fixedFill = m_currentFill;
        m_fixedDrawStyle = style;
        SetActiveStroke(m_currentStroke);
        SetActiveFill(m_currentFill);
        SetLogicalFunction(wxCOPY);
        break;
    case d2aFIX_STYLE_INVERT:
        // Just the raster mode changes; the stroke and fill already active stay.
        SetLogicalFunction(wxINVERT);
        break;
    default:
        wxFAIL_MSG("0");
        break;
    }
}

// Pixel widths are cut, so 2.9 gives 2. World widths are scaled by the horizontal factor and
// rounded: 0.5 at 10 pixels per unit gives 5, and 0.04 gives 0.
int d2aDcDrawer::PenWidth(float width, bool pixels) const
{
    if (pixels)
        return static_cast<int>(width);
    return Round(width * m_worldToDevice.GetValue(0, 0));
}

void d2aDcDrawer::DoSetActiveStroke()
{
    if (!m_renderDC)
        return;
    const d2aStroke& s = m_activeStroke;
    // Asking a stroke without data for its colour or width is avoided by handling it here as
    // transparent.
    if (!s.GetData() || s.GetStyle() == d2aSTROKE_TRANSPARENT) {
        SetPenIfChanged(*m_renderDC, *wxTRANSPARENT_PEN);
        return;
    }
    if (m_drawStyle == d2aWIREFRAME_INVERT_ZERO_WIDTH) {
        SetPenIfChanged(*m_renderDC, *wxBLACK_PEN);
        return;
    }
    const wxColour colour = s.GetColour();
    const int width = m_drawStyle == d2aWIREFRAME_ZERO_WIDTH ? 0 : PenWidth(s.GetWidth(), s.GetPixelStroke());
    if (s.GetType() == d2aSTROKE_ONE_COLOUR) {
        wxPen pen(colour, width, PenStyleFor(s.GetStyle()));
        // Join and cap are left at the pen's defaults for zero width lines.
        if (m_drawStyle != d2aWIREFRAME_ZERO_WIDTH) {
            pen.SetJoin(JoinFor(s.GetJoin()));
            pen.SetCap(CapFor(s.GetCap()));
        }
        SetPenIfChanged(*m_renderDC, pen);
        // The text colour follows the stroke, but is merely noted here, as many strokes are set
        // without text being drawn.
        WantTextForeground(colour);
    } else if (s.GetType() == d2aSTROKE_BITMAP) {
        wxPen pen(colour, width, wxPENSTYLE_SOLID);
        if (m_drawStyle != d2aWIREFRAME_ZERO_WIDTH) {
            pen.SetJoin(JoinFor(s.GetJoin()));
            pen.SetCap(CapFor(s.GetCap()));
            const int32_t style = s.GetStyle();
            // A missing or invalid stipple, or another style, leaves the pen solid in the stroke's
            // colour.
            if (s.GetStipple().IsOk() && style == d2aSTROKE_STIPPLE) {
                pen.SetStipple(s.GetStipple());
                pen.SetStyle(wxPENSTYLE_STIPPLE);
            } else if (s.GetStipple().IsOk() && (style == d2aSTROKE_STIPPLE_MASK_OPAQUE ||
                                                 style == d2aSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT)) {
                pen.SetStipple(s.GetStipple());
                pen.SetStyle(wxPENSTYLE_STIPPLE_MASK_OPAQUE);
            }
        }
        SetPenIfChanged(*m_renderDC, pen);
        // A stipple pen draws in the text colours: they go on at once, over
        // any still asked for.
        m_textForegroundWanted = false;
        SetTextColoursIfChanged(*m_renderDC, colour, wxBLACK);
    }
}

void d2aDcDrawer::DoSetActiveFill()
{
    if (!m_renderDC)
        return;
    const d2aFill& f = m_activeFill;
    const d2aFillType type = f.GetData() ? f.GetType() : d2aFILL_NULL;
    // A stipple brush is drawn with the text colours, so a waiting one must be on the DC first.
    if (type == d2aFILL_BITMAP)
        ApplyTextColours();
    if (type == d2aFILL_NULL || f.GetStyle() == d2aFILL_TRANSPARENT) {
        SetBrushIfChanged(*m_renderDC, *wxTRANSPARENT_BRUSH);
        // The text background is black whenever there is no fill, which replaces the colour an
        // earlier fill left there.
        if (m_renderDC->GetTextBackground() != *wxBLACK)
            m_renderDC->SetTextBackground(*wxBLACK);
        return;
    }
    wxBrush brush(f.GetColour(), wxBRUSHSTYLE_SOLID);
    switch (type) {
    case d2aFILL_ONE_COLOUR:
        // The lines in the fill's colour; what lies underneath shows between.
        brush.SetStyle(HatchStyleFor(f.GetStyle(), d2aFILL_BDIAGONAL_HATCH));
        break;
    case d2aFILL_HATCH_TWO_COLOUR:
        // The second colour goes underneath when a shape is painted.
        brush.SetStyle(HatchStyleFor(f.GetStyle(), d2aFILL_TWOCOL_BDIAGONAL_HATCH));
        break;
    case d2aFILL_BITMAP:
        if (f.GetStipple().IsOk() && f.GetStyle() == d2aFILL_STIPPLE) {
            brush.SetStipple(f.GetStipple());
            brush.SetStyle(wxBRUSHSTYLE_STIPPLE);
        } else if (f.GetStipple().IsOk() && f.GetStyle() == d2aFILL_STIPPLE_MASK_OPAQUE) {
            // The toolkit's device context ignores the opaque masked
            // stipple: the brush carries the fill's two colours itself.
            brush.SetStipple(ExpandMaskedStipple(f, false));
            brush.SetStyle(wxBRUSHSTYLE_STIPPLE);
        } else if (f.GetStipple().IsOk() && f.GetStyle() == d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT) {
            // Here the masked stipple itself is used, in contrast to the branch above.
            brush.SetStipple(f.GetStipple());
            brush.SetStyle(wxBRUSHSTYLE_STIPPLE_MASK_OPAQUE);
        }
        break;
    // Returning here skips the lines below, so the brush and text background of the fill before
    // stay on the DC.
    default:
        // Gradients are painted by the primitives themselves.
        return;
    }
    SetBrushIfChanged(*m_renderDC, brush);
    // The text background follows the fill as the foreground follows the stroke.
    if (m_renderDC->GetTextBackground() != f.GetColour())
        m_renderDC->SetTextBackground(f.GetColour());
}

void d2aDcDrawer::ResetStyle()
{
    d2aDrawer2D::ResetStyle();
    SetDrawerFill(*d2aStockFillBlack);
    SetDrawerStroke(*d2aStockStrokeBlack);
    // Puts the draw style on again after the black defaults, so a wireframe style still has the
    // last word on stroke and fill.
    DoSetDrawStyle(m_drawStyle);
}

// -------------------------------------------------------------- sub-bitmap

wxBitmap d2aDcDrawer::GetSubBitmap(wxRect rect) const
{
    wxBitmap ret;
    // An empty rectangle leaves the bitmap invalid, which is reported and returned to the caller.
    // Without a DC the screen's depth is used.
    if (rect.width > 0 && rect.height > 0)
        ret.Create(rect.width, rect.height, m_renderDC ? m_renderDC->GetDepth() : wxBITMAP_SCREEN_DEPTH);
    wxASSERT_MSG(ret.IsOk(), "GetSubImage error");
    // An invalid bitmap cannot be selected into a DC: it goes back as it is.
    if (MissingDC() || !ret.IsOk())
        return ret;
    wxMemoryDC copy(ret);
    // Copies plain pixels, with no regard to a mask.
    copy.Blit(0, 0, rect.width, rect.height, m_renderDC, rect.x, rect.y, wxCOPY, false);
    // The bitmap is taken out of the memory DC before it is returned, because it should not be
    // used elsewhere while still selected.
    copy.SelectObject(wxNullBitmap);
    return ret;
}
