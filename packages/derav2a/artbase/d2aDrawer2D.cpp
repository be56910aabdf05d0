/*
 * Turns a visible world rectangle and a device rectangle into the world-to-device matrix, and
 * combines that with the user-to-world transform into the one matrix that drawing goes through.
 * The mapping setters here end in SetMapping, apart from SetMappingMatrix, which replaces the
 * matrix alone. Styles pass through two stages: the current fill or stroke is what was asked for,
 * the active one is what the draw style makes of it, with its colours and scaled alphas cached for
 * the device primitives. Pushes and pops of the transform must balance, and so must holds and
 * resumes of mapping events.
 */
#include <derav2a/artbase/d2aDrawer2D.h>

#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/artbase/d2aStockStyles.h>

#include <wx/debug.h>

#include <cmath>
#include <limits>
#include <optional>

wxDEFINE_EVENT(d2aEVT_MAPPING_CHANGED, d2aEvent);
wxIMPLEMENT_ABSTRACT_CLASS(d2aDrawer2D, wxObject);

namespace
{

// Text of the assert in the device primitives below. They are not pure virtual, so a derived
// drawer compiles without them; reaching such a body draws nothing.
const char* const kNotImplemented = "if used, must be implemented in derived class";

// Alpha scaled by the drawer's opacity factor.
unsigned char Scaled(unsigned char opacity, unsigned char alpha)
{
    // The product is computed as int, at most 65025, so it cannot overflow a byte before the
    // division. A factor of 255 leaves alpha as it is; 128 with alpha 128 gives 16384 / 255 = 64.
    return static_cast<unsigned char>(opacity * alpha / 255);
}

// What a draw style makes of the style the drawing code asks for.
enum class Substitution { Take, Replace, Keep };

// Styles up to lastTaking take the asked style, the other wireframe styles
// replace it, and the fixed styles keep what is active.
Substitution SubstitutionFor(d2aDrawStyle style, d2aDrawStyle lastTaking)
{
    // Fills pass d2aFILLED as lastTaking, so all four wireframe styles replace them. Strokes pass
    // d2aWIREFRAME_INVERT, so only d2aWIREFRAME_INVERT_ZERO_WIDTH replaces them.
    if (style >= d2aFILLED && style <= lastTaking)
        return Substitution::Take;
    if (style > lastTaking && style <= d2aWIREFRAME_INVERT_ZERO_WIDTH)
        return Substitution::Replace;
    wxASSERT_MSG(style == d2aFIX_STYLE || style == d2aFIX_STYLE_INVERT, "0");
    return Substitution::Keep;
}

// A device coordinate rounded half up; positions beyond the range of int
// (a far scroll, a huge zoom) end at its limits instead of wrapping.
int DeviceCoordinate(double value)
{
    // 2.5 becomes 3 and -2.5 becomes -2, so halves move the same way on both sides of zero.
    const double rounded = std::floor(value + 0.5);
    // NaN has to be caught first: it fails both range comparisons below and would reach the cast,
    // which is undefined for it.
    if (std::isnan(rounded))
        return 0;
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

} // namespace

// The buffer size doubles as the first device size. Virtual calls made from Init resolve to this
// class's own bodies, because the derived part is not yet constructed.
d2aDrawer2D::d2aDrawer2D(int width, int height)
    : m_bufferWidth(width), m_bufferHeight(height), m_deviceWidth(width), m_deviceHeight(height)
{
    Init();
}

d2aDrawer2D::~d2aDrawer2D()
{
    // Each PushTransform needs its PopTransform before the drawer goes away.
    wxASSERT_MSG(m_affineStack.empty(), "Unbalanced Push/PopTransform");
}

void d2aDrawer2D::Init()
{
    DoInit();
    m_fontHeightThreshold = 10;
    m_keepAspectRatio = true;
    m_disableDrawing = false;
    m_largeFontHeight = false;
    m_primitiveThreshold = d2aGlobal::PrimitiveThreshold;
    m_polygonFillThreshold = d2aGlobal::PolygonFillThreshold;
    m_drawRectangleAtThreshold = d2aGlobal::DrawRectangleAtThreshold;
    m_xpp = m_ypp = 1.0;
    m_deviceX = m_deviceY = 0;
    m_deviceWidth = m_bufferWidth;
    m_deviceHeight = m_bufferHeight;
    m_mappingEventHold = 0;
    m_visibleMinX = m_visibleMinY = 0;
    // Set before SetTransform, which multiplies it into m_userToDevice; all three matrices start
    // as the identity.
    m_worldToDevice = d2aIDENTITY_MATRIX;
    SetTransform(d2aIDENTITY_MATRIX);
    m_drawStyle = d2aFILLED;
    m_mappingValid = false;
    m_yaxis = m_deviceYaxis = false;
    // The stock objects are pointers that may still be null; the members then keep their
    // default-constructed values.
    if (d2aStockStrokeBlack)
        m_currentStroke = *d2aStockStrokeBlack;
    if (d2aStockFillBlack)
        m_currentFill = *d2aStockFillBlack;
    if (d2aStockFontNull)
        m_font = *d2aStockFontNull;
    // Assigned directly, because SetActiveStroke and SetActiveFill end in pure virtual calls,
    // which must not be made during construction.
    m_activeStroke = m_currentStroke;
    m_activeFill = m_currentFill;
    m_opacityFactor = 255;
    m_layer = 0;
    m_fixedStroke = m_currentStroke;
    m_fixedFill = m_currentFill;
    m_splineAberration = 10.0;
    m_fixedDrawStyle = d2aFILLED;
    m_displayAberration = 0.5;
    m_beginDraw_endDraw = 0;
    m_aspectRatioSet = false;
    m_pendingMappingEvent = false;
}

// ---------------------------------------------------------------- mapping

void d2aDrawer2D::SetMapping(double x, double y, double width, double height, double minX, double minY,
                             double xpp, double ypp)
{
    // Fractions of a pixel are cut off here, while the matrix below still uses the height as
    // passed. Both xpp and ypp are the world length of one pixel and must not be zero, since they
    // are divided by.
    m_deviceX = static_cast<int32_t>(x);
    m_deviceY = static_cast<int32_t>(y);
    m_deviceWidth = static_cast<int32_t>(width);
    m_deviceHeight = static_cast<int32_t>(height);
    m_visibleMinX = minX;
    m_visibleMinY = minY;
    m_xpp = xpp;
    m_ypp = ypp;

    // With the world y axis up, the top device row shows the largest visible y. For minY 0, height
    // 100, ypp 2 and device y 0, y0 is 200, m11 0.5 and m21 -100; the sign change below makes them
    // -0.5 and 100, so world y 200 lands on row 0 and world y 0 on row 100.
    const double y0 = m_yaxis ? minY + height * ypp : minY;
    double m11 = 1.0 / ypp;
    double m21 = (m_deviceY * ypp - y0) * (1.0 / ypp);
    if (m_yaxis != m_deviceYaxis) {
        m11 = -m11;
        m21 = -m21;
    }
    // Only scale and translation are written; the off-diagonal entries keep whatever the matrix
    // held before.
    m_worldToDevice.SetValue(0, 0, 1.0 / xpp);
    m_worldToDevice.SetValue(2, 0, (m_deviceX * xpp - minX) * (1.0 / xpp));
    m_worldToDevice.SetValue(1, 1, m11);
    m_worldToDevice.SetValue(2, 1, m21);

    m_mappingValid = true;
    // Must precede the event, whose handlers get this drawer and would otherwise read a stale
    // m_userToDevice. The clipping region is dropped afterwards, so handlers run while the old one
    // is still set.
    RecomputeUserToDevice();
    SendMappingEvent(true);
    DestroyClippingRegion();
    DoMappingChanged();
}

void d2aDrawer2D::SendMappingEvent(bool refresh)
{
    // An event that cannot go out now is only remembered. However many changes follow, one flag
    // stands for them all, and the refresh request is not kept.
    if (!m_display || m_mappingEventHold > 0) {
        m_pendingMappingEvent = true;
        return;
    }
    d2aEvent event(d2aEVT_MAPPING_CHANGED);
    event.SetEventObject(this);
    // ProcessEvent runs the handlers at once, before SetMapping goes on.
    m_display->GetEventHandler()->ProcessEvent(event);
    if (refresh)
        m_display->Refresh(true, nullptr);
}

void d2aDrawer2D::ResumeMappingEvents()
{
    // Undoes one HoldMappingEvents. With two holds, the first resume sends nothing and the second
    // sends a single event for all changes in between.
    --m_mappingEventHold;
    if (m_pendingMappingEvent && m_mappingEventHold <= 0) {
        // Cleared before sending, so that a change held back during the handlers can raise it
        // again. Without a display window the pending event is dropped.
        m_pendingMappingEvent = false;
        if (m_display)
            SendMappingEvent(false);
    }
}

void d2aDrawer2D::SetMappingDeviceRect(int x, int y, int width, int height, bool remap)
{
    m_deviceX = x;
    m_deviceY = y;
    m_deviceWidth = width;
    m_deviceHeight = height;
    // Without remap the matrix stays as it was, though the visible maximum already follows the new
    // size; a later SetMapping brings them together.
    if (remap)
        SetMapping(x, y, width, height, m_visibleMinX, m_visibleMinY, m_xpp, m_ypp);
}

void d2aDrawer2D::SetMappingUpp(double minX, double minY, double xpp, double ypp)
{
    SetMapping(m_deviceX, m_deviceY, m_deviceWidth, m_deviceHeight, minX, minY, xpp, ypp);
}

void d2aDrawer2D::SetMinX(double x)
{
    SetMappingUpp(x, m_visibleMinY, m_xpp, m_ypp);
}

void d2aDrawer2D::SetMinY(double y)
{
    SetMappingUpp(m_visibleMinX, y, m_xpp, m_ypp);
}

void d2aDrawer2D::SetYaxis(bool up)
{
    m_yaxis = up;
    // The flags enter the matrix only through SetMapping, so changing one needs a remap.
    SetMappingUpp(m_visibleMinX, m_visibleMinY, m_xpp, m_ypp);
}

void d2aDrawer2D::SetDeviceYaxis(bool up)
{
    m_deviceYaxis = up;
    SetMappingUpp(m_visibleMinX, m_visibleMinY, m_xpp, m_ypp);
}

void d2aDrawer2D::SetMappingWidthHeight(double x, double y, double width, double height)
{
    // A device side of zero gives 0 here instead of a division by zero; a zero on either axis then
    // sets both scales to 1.
    double xpp = m_deviceWidth ? width / m_deviceWidth : 0.0;
    double ypp = m_deviceHeight ? height / m_deviceHeight : 0.0;
    if (xpp == 0 || ypp == 0)
        xpp = ypp = 1.0;
    // The larger scale fits the whole window in both directions. A 400 x 400 window on a 200 x 100
    // device gives 2 and 4, so both become 4 and 800 x 400 is visible, with x and y still the
    // minimum corner.
    if (m_keepAspectRatio)
        xpp = ypp = std::max(xpp, ypp);
    SetMappingUpp(x, y, xpp, ypp);
}

void d2aDrawer2D::SetMappingWidthHeight(const d2aBoundingBox& box)
{
    double xpp = m_deviceWidth ? box.GetWidth() / m_deviceWidth : 0.0;
    double ypp = m_deviceHeight ? box.GetHeight() / m_deviceHeight : 0.0;
    if (xpp == 0 || ypp == 0)
        xpp = ypp = 1.0;
    double minX = box.GetMinX();
    double minY = box.GetMinY();
    if (m_keepAspectRatio) {
        const double u = std::max(xpp, ypp);
        xpp = ypp = u;
        // Unlike the overload above, the spare room is split evenly around the box. For a box from
        // 0 to 400 on both axes and a 200 x 100 device, u is 4, minX is 200 - 400 = -200 and minY
        // is 200 - 200 = 0.
        minX = box.GetCentre().m_x - m_deviceWidth * u / 2;
        minY = box.GetCentre().m_y - m_deviceHeight * u / 2;
    }
    SetMappingUpp(minX, minY, xpp, ypp);
}

void d2aDrawer2D::SetMappingMatrix(const d2aAffineMatrix& worldToDevice)
{
    // Replaces the matrix alone: the visible rectangle, the scales and the valid flag stay, and no
    // event is sent. The next SetMapping overwrites its scale and translation.
    m_worldToDevice = worldToDevice;
    RecomputeUserToDevice();
}

d2aBoundingBox d2aDrawer2D::GetVisibleBbox() const
{
    return d2aBoundingBox(m_visibleMinX, m_visibleMinY, GetVisibleMaxX(), GetVisibleMaxY());
}

// ---------------------------------------------------------- transform stack

void d2aDrawer2D::SetTransform(const d2aAffineMatrix& userToWorld)
{
    m_userToWorld = userToWorld;
    RecomputeUserToDevice();
}

void d2aDrawer2D::PushTransform()
{
    // Each level takes three entries, so GetTransformDepth grows by three per push. PopTransform
    // reads them back in reverse; the two orders must match.
    m_affineStack.push_back(m_userToWorld);
    m_affineStack.push_back(m_worldToDevice);
    m_affineStack.push_back(m_userToDevice);
}

void d2aDrawer2D::PushTransform(const d2aAffineMatrix& affine)
{
    PushTransform();
    // As the right-hand factor, affine is applied to a point before the transform already in
    // force.
    m_userToWorld = m_userToWorld * affine;
    RecomputeUserToDevice();
}

void d2aDrawer2D::PushIdentityTransform()
{
    PushTransform();
    // World-to-device is reset too, so until the matching pop both user and world coordinates are
    // device pixels.
    m_userToWorld = m_worldToDevice = m_userToDevice = d2aIDENTITY_MATRIX;
}

void d2aDrawer2D::PopTransform()
{
    // Returns with the matrices untouched when there is nothing to pop.
    wxCHECK_RET(!m_affineStack.empty(), "Unbalanced Push/PopTransform");
    m_userToDevice = m_affineStack.back();
    m_affineStack.pop_back();
    m_worldToDevice = m_affineStack.back();
    m_affineStack.pop_back();
    m_userToWorld = m_affineStack.back();
    m_affineStack.pop_back();
}

// ------------------------------------------------------------------ styles

void d2aDrawer2D::SetDrawerFill(const d2aFill& fill)
{
    // A fixed style ignores requests altogether: not even the current fill changes, so nothing is
    // caught up on later.
    if (IsFixedStyle() || fill.IsSameAs(m_currentFill))
        return;
    m_currentFill = fill;
    SetActiveFill(m_currentFill);
}

void d2aDrawer2D::SetDrawerStroke(const d2aStroke& stroke)
{
    if (IsFixedStyle() || stroke.IsSameAs(m_currentStroke))
        return;
    m_currentStroke = stroke;
    SetActiveStroke(m_currentStroke);
}

void d2aDrawer2D::SetFont(const d2aFont& font)
{
    if (!font.IsSameAs(m_font))
        m_font = font;
    // Runs even for an unchanged font, so the derived drawer gets to select it again on each call.
    DoSetActiveFont(m_font);
}

void d2aDrawer2D::SetActiveFill(const d2aFill& fill)
{
    const Substitution what = SubstitutionFor(m_drawStyle, d2aFILLED);
    if (what == Substitution::Take)
        m_activeFill = fill;
    else if (what == Substitution::Replace && d2aStockFillTransparent)
        m_activeFill = *d2aStockFillTransparent;
    // A fill without data counts as black with alpha 0, so the cache never depends on a missing
    // object.
    const d2aFillRefData* data = m_activeFill.GetData();
    const wxColour c1 = data ? m_activeFill.GetColour() : *wxBLACK;
    const wxColour c2 = data ? m_activeFill.GetColour2() : *wxBLACK;
    m_fillR1 = c1.Red(), m_fillG1 = c1.Green(), m_fillB1 = c1.Blue();
    m_fillR2 = c2.Red(), m_fillG2 = c2.Green(), m_fillB2 = c2.Blue();
    // Invisible fills are expressed through alpha 0 alone; the colour bytes are still filled in.
    if (data && m_activeFill.GetFilled() && m_activeFill.GetStyle() != d2aFILL_TRANSPARENT) {
        m_fillAlpha1 = Scaled(m_opacityFactor, c1.Alpha());
        m_fillAlpha2 = Scaled(m_opacityFactor, c2.Alpha());
    } else
        m_fillAlpha1 = m_fillAlpha2 = 0;
    // Called last, so that the derived drawer finds the active fill and its cache up to date.
    DoSetActiveFill();
}

void d2aDrawer2D::SetActiveStroke(const d2aStroke& stroke)
{
    // Wireframe styles up to d2aWIREFRAME_INVERT keep the asked stroke; a fixed style keeps the
    // active one but still refreshes its cached colour and alpha.
    const Substitution what = SubstitutionFor(m_drawStyle, d2aWIREFRAME_INVERT);
    if (what == Substitution::Take)
        m_activeStroke = stroke;
    else if (what == Substitution::Replace && d2aStockStrokeBlack)
        m_activeStroke = *d2aStockStrokeBlack;
    const bool data = m_activeStroke.GetData() != nullptr;
    const wxColour c = data ? m_activeStroke.GetColour() : *wxBLACK;
    m_strokeR = c.Red(), m_strokeG = c.Green(), m_strokeB = c.Blue();
    if (data && m_activeStroke.GetStyle() != d2aSTROKE_TRANSPARENT)
        m_strokeAlpha = m_strokeAlpha2 = Scaled(m_opacityFactor, c.Alpha());
    else
        m_strokeAlpha = m_strokeAlpha2 = 0;
    DoSetActiveStroke();
}

void d2aDrawer2D::SetDrawStyle(d2aDrawStyle style)
{
    // A fixed style is not left this way, only through SuspendFixedStyle or ResetFixedStyle.
    if (IsFixedStyle())
        return;
    DoSetDrawStyle(style);
}

void d2aDrawer2D::SuspendFixedStyle()
{
    // A second suspend is ignored, which protects the saved styles from being overwritten.
    if (m_fixedStyleSuspended || !IsFixedStyle())
        return;
    m_fixedFill = m_currentFill;
    m_fixedStroke = m_currentStroke;
    m_fixedDrawStyle = m_drawStyle;
    m_drawStyle = d2aFILLED;
    m_fixedStyleSuspended = true;
}

void d2aDrawer2D::ResumeFixedStyle()
{
    if (!m_fixedStyleSuspended)
        return;
    // If a fixed style was set again in the meantime, it wins and the saved styles are not
    // restored.
    if (!IsFixedStyle()) {
        if (!m_fixedFill.IsSameAs(m_currentFill)) {
            m_currentFill = m_fixedFill;
            SetActiveFill(m_currentFill);
        }
        if (!m_fixedStroke.IsSameAs(m_currentStroke)) {
            m_currentStroke = m_fixedStroke;
            SetActiveStroke(m_currentStroke);
        }
        // Comes after the fill and stroke, because under a fixed style SetActiveFill and
        // SetActiveStroke would keep the active ones instead of taking those restored.
        DoSetDrawStyle(m_fixedDrawStyle);
    }
    m_fixedStyleSuspended = false;
}

void d2aDrawer2D::ResetFixedStyle()
{
    if (!IsFixedStyle())
        return;
    // Leaves the fixed style before the virtual ResetStyle, since the style setters do nothing
    // while it is in force. The saved copies are taken afterwards, from the reset state.
    m_drawStyle = d2aFILLED;
    ResetStyle();
    m_fixedFill = m_currentFill;
    m_fixedStroke = m_currentStroke;
    m_fixedDrawStyle = d2aFILLED;
    m_fixedStyleSuspended = false;
}

void d2aDrawer2D::ResetStyle()
{
    m_fixedStyleSuspended = false;
}

void d2aDrawer2D::SetOpacityFactor(unsigned char factor)
{
    m_opacityFactor = factor;
    // Alphas are cached already scaled, so a new factor counts only once both styles are set
    // again.
    SetActiveStroke(m_currentStroke);
    SetActiveFill(m_currentFill);
}

d2aStroke d2aDrawer2D::SwapCurrentStroke(const d2aStroke& stroke)
{
    // A copy, because the member is overwritten next. Under a fixed style nothing is swapped, and
    // passing the result back later changes nothing either.
    d2aStroke previous = m_currentStroke;
    if (!IsFixedStyle()) {
        m_currentStroke = stroke;
        SetActiveStroke(m_currentStroke);
    }
    return previous;
}

void d2aDrawer2D::WithActiveStroke(const d2aStroke& stroke, const std::function<void()>& draw)
{
    // The current stroke is not touched, only the active one. Restoring goes through
    // SetActiveStroke as well, which also renews the cached colour and alpha.
    d2aStroke previous = m_activeStroke;
    SetActiveStroke(stroke);
    draw();
    SetActiveStroke(previous);
}

// ------------------------------------------------------ device coordinates

d2aBoundingBox d2aDrawer2D::DeviceToWorld(const wxRect& rect) const
{
    return d2aBoundingBox(DeviceToWorldX(rect.x), DeviceToWorldY(rect.y), DeviceToWorldX(rect.x + rect.width),
                          DeviceToWorldY(rect.y + rect.height));
}

int d2aDrawer2D::WorldToDeviceX(double x) const
{
    return DeviceCoordinate(m_worldToDevice.GetValue(0, 0) * x + m_worldToDevice.GetValue(2, 0));
}

int d2aDrawer2D::WorldToDeviceY(double y) const
{
    return DeviceCoordinate(m_worldToDevice.GetValue(1, 1) * y + m_worldToDevice.GetValue(2, 1));
}

double d2aDrawer2D::DeviceToWorldX(double x) const
{
    // Exact inverse of the mapping without the rounding, so a trip to the device and back can
    // differ by up to half a pixel. The scale must not be zero.
    return (x - m_worldToDevice.GetValue(2, 0)) / m_worldToDevice.GetValue(0, 0);
}

double d2aDrawer2D::DeviceToWorldY(double y) const
{
    return (y - m_worldToDevice.GetValue(2, 1)) / m_worldToDevice.GetValue(1, 1);
}

int d2aDrawer2D::WorldToDeviceXRel(double d) const
{
    return DeviceCoordinate(m_worldToDevice.GetValue(0, 0) * d);
}

int d2aDrawer2D::WorldToDeviceYRel(double d) const
{
    // Lengths leave out the translation but keep the sign: with a y scale of -0.5, a length of 10
    // gives -5.
    return DeviceCoordinate(m_worldToDevice.GetValue(1, 1) * d);
}

const std::vector<wxPoint>& d2aDrawer2D::ToIntegerPoints(int n, const wxPoint2DDouble* points)
{
    // The buffer only grows, so it can hold more than n points; only the first n belong to this
    // call, and the next call overwrites them.
    if (m_intPoints.size() < size_t(n))
        m_intPoints.resize(n);
    for (int i = 0; i < n; ++i)
        m_intPoints[i] = wxPoint(static_cast<int>(std::floor(points[i].m_x + 0.5)),
                                 static_cast<int>(std::floor(points[i].m_y + 0.5)));
    return m_intPoints;
}

namespace
{

// The rectangle whose outline the points run along, if they form one with
// alternately horizontal and vertical edges and an area.
std::optional<wxRect> AxisParallelRectangle(int n, const wxPoint* p)
{
    // A closing point equal to the first adds no edge.
    if (n == 5 && p[4] == p[0])
        n = 4;
    if (n != 4)
        return std::nullopt;
    const bool firstHorizontal = p[0].y == p[1].y;
    for (int i = 0; i < 4; ++i) {
        const wxPoint& a = p[i];
        const wxPoint& b = p[(i + 1) % 4];
        // Edges must alternate, starting with the direction of the first. (0,0), (10,0), (10,5),
        // (0,5) passes as horizontal, vertical, horizontal, vertical.
        const bool horizontal = (i % 2 == 0) == firstHorizontal;
        if (horizontal ? a.y != b.y : a.x != b.x)
            return std::nullopt;
    }
    // Points 0 and 2 are opposite corners whatever the start or winding; the example gives a
    // rectangle at 0,0 of 10 x 5.
    const int left = std::min(p[0].x, p[2].x), right = std::max(p[0].x, p[2].x);
    const int top = std::min(p[0].y, p[2].y), bottom = std::max(p[0].y, p[2].y);
    if (left == right || top == bottom)
        return std::nullopt;
    return wxRect(left, top, right - left, bottom - top);
}

} // namespace

wxRegion d2aDrawer2D::RegionOfPolygon(int n, const wxPoint* points, wxPolygonFillMode fillStyle)
{
    if (const std::optional<wxRect> rect = AxisParallelRectangle(n, points))
        return wxRegion(*rect);
    return wxRegion(size_t(n), points, fillStyle);
}

wxPoint2DDouble* d2aDrawer2D::DevicePoints(size_t n)
{
    // Grows but never shrinks, so the size of the vector is not the number of valid points. A
    // later call for more points may move the storage and invalidate the pointer.
    if (m_devicePoints.size() < n)
        m_devicePoints.resize(n);
    return m_devicePoints.data();
}

// ------------------------------------------------------- device primitives

void d2aDrawer2D::DeviceDrawPolygon(int, bool, int)
{
    wxFAIL_MSG(kNotImplemented);
}

void d2aDrawer2D::DeviceDrawLines(int, bool)
{
    wxFAIL_MSG(kNotImplemented);
}

void d2aDrawer2D::DeviceDrawLine(double, double, double, double)
{
    wxFAIL_MSG(kNotImplemented);
}

void d2aDrawer2D::DeviceDrawHorizontalLine(int, int, int, bool)
{
    wxFAIL_MSG(kNotImplemented);
}

void d2aDrawer2D::DeviceDrawVerticalLine(int, int, int, bool)
{
    wxFAIL_MSG(kNotImplemented);
}

void d2aDrawer2D::DrawDevicePoints(const std::vector<wxPoint>& points)
{
    if (m_disableDrawing)
        return;
    // The points are pixels already, so no transform is applied; alpha carries the opacity factor.
    for (const wxPoint& p : points)
        DeviceDrawPixel(p.x, p.y, m_strokeR, m_strokeG, m_strokeB, m_strokeAlpha);
}

void d2aDrawer2D::DeviceDrawPixel(int, int, unsigned char, unsigned char, unsigned char, unsigned char)
{
    wxFAIL_MSG(kNotImplemented);
}

// ------------------------------------------------------ gradient scan fill

d2aScanGradient d2aDrawer2D::ScanGradient() const
{
    // Any fill type other than linear or radial returns this default-constructed gradient.
    d2aScanGradient gradient;
    const d2aFillType type = m_activeFill.GetType();
    if (type == d2aFILL_GRADIENT_FILL_LINEAR || type == d2aFILL_GRADIENT_FILL_RADIAL) {
        gradient.m_colour1 = wxColour(m_fillR1, m_fillG1, m_fillB1);
        gradient.m_colour2 = wxColour(m_fillR2, m_fillG2, m_fillB2);
        // For a radial fill the start is the focal point and the end the centre.
        wxPoint2DDouble a =
            type == d2aFILL_GRADIENT_FILL_LINEAR ? m_activeFill.GetStart() : m_activeFill.GetFocal();
        wxPoint2DDouble b =
            type == d2aFILL_GRADIENT_FILL_LINEAR ? m_activeFill.GetStop() : m_activeFill.GetCenter();
        m_userToDevice.TransformPoint(a.m_x, a.m_y, gradient.m_startX, gradient.m_startY);
        m_userToDevice.TransformPoint(b.m_x, b.m_y, gradient.m_endX, gradient.m_endY);
        gradient.m_kind =
            type == d2aFILL_GRADIENT_FILL_LINEAR ? d2aScanGradient::LINEAR : d2aScanGradient::RADIAL;
        if (type == d2aFILL_GRADIENT_FILL_RADIAL) {
            double rx, ry;
            // The radius is measured by mapping a point one radius from the centre along user y:
            // at a uniform scale of 2, radius 5 becomes 10. With unequal scales the y direction
            // decides.
            m_userToDevice.TransformPoint(b.m_x, b.m_y + m_activeFill.GetRadius(), rx, ry);
            gradient.m_radius = std::hypot(rx - gradient.m_endX, ry - gradient.m_endY);
        }
    }
    return gradient;
}

void d2aDrawer2D::FillPolygonScanlines(int count, const wxPoint2DDouble* points)
{
    // Computed once for the whole polygon; the points must be in device coordinates like the
    // gradient.
    const d2aScanGradient gradient = ScanGradient();

    // A local class shares the drawer's access to its device primitives.
    class DeviceSink : public d2aScanlineSink
    {
    public:
        explicit DeviceSink(d2aDrawer2D& drawer) : d(drawer) {}
        void FillSpan(int left, int y, int right) override
        {
            d.DeviceDrawHorizontalLine(left, y, right, false);
        }
        void ColourSpan(int left, int y, int right, unsigned char r, unsigned char g,
                        unsigned char b) override
        {
            // The line primitive takes no colour, so the span colour travels as the current stroke
            // and is given back after each span. Under a fixed style the swap does nothing and the
            // active stroke's colour stays.
            d2aStroke previous = d.SwapCurrentStroke(d2aStroke(wxColour(r, g, b), 0, d2aSTROKE_SOLID));
            d.DeviceDrawHorizontalLine(left, y, right, true);
            d.SwapCurrentStroke(previous);
        }
        void Pixel(int x, int y, unsigned char r, unsigned char g, unsigned char b) override
        {
            d.DeviceDrawPixel(x, y, r, g, b, 255);
        }

    private:
        d2aDrawer2D& d;
    } sink(*this);
    // Passing the clip rectangle lets the fill bound its work to it; the results come back through
    // the sink.
    m_scanFill.Fill(points, count, GetClipRect(), gradient, sink);
}
