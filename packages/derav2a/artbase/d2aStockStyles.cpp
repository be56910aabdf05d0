/*
 * Makes and deletes the shared stock styles, and implements masks that gather the common style of
 * several objects. A mask starts with Set on the first object, takes Mix for each further one, may
 * then be changed through the setters, and is applied to an object's own style with Get. A stroke
 * mask tracks each attribute by its own flag, while a fill mask is either wholly set or not.
 */
#include <derav2a/artbase/d2aStockStyles.h>

#include <derav2a/artbase/d2aArtBaseModule.h>

// The module that makes and deletes the stock values must be linked
// wherever they are used, or nobody would make them.
extern const wxClassInfo* const d2aArtBaseModuleClass;
// A const at namespace scope would be local to this file; the extern declaration above gives it
// external linkage so that other files can refer to it.
const wxClassInfo* const d2aArtBaseModuleClass = wxCLASSINFO(d2aArtBaseModule);

d2aFill* d2aStockFillBlack = nullptr;
d2aFill* d2aStockFillWhite = nullptr;
d2aFill* d2aStockFillTransparent = nullptr;
d2aFill* d2aStockFillNull = nullptr;
d2aFill* d2aStockFillInherit = nullptr;
d2aStroke* d2aStockStrokeBlack = nullptr;
d2aStroke* d2aStockStrokeWhite = nullptr;
d2aStroke* d2aStockStrokeTransparent = nullptr;
d2aStroke* d2aStockStrokeNull = nullptr;
d2aStroke* d2aStockStrokeInherit = nullptr;
d2aFill* d2aStockFillBlackTransparent = nullptr;
d2aStroke* d2aStockStrokeYellow = nullptr;
d2aFont* d2aStockFontNull = nullptr;
d2aFont* d2aStockFontDefault = nullptr;

namespace
{

// Two invalid colours count as the same, a valid and an invalid one do not.
bool SameColour(const wxColour& a, const wxColour& b)
{
    if (a.IsOk() != b.IsOk())
        return false;
    return !a.IsOk() ||
           (a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue() && a.Alpha() == b.Alpha());
}

// Takes the pointer by reference to null it, so deleting a second time does nothing.
template <typename T> void Delete(T*& stock)
{
    delete stock;
    stock = nullptr;
}

} // namespace

void d2aCreateStockStyles()
{
    // Overwrites the pointers without looking at them, so a second call needs d2aDeleteStockStyles
    // first.
    const wxColour black(0, 0, 0, 255), white(255, 255, 255, 255);
    d2aStockFillBlack = new d2aFill(black, d2aFILL_SOLID);
    d2aStockFillWhite = new d2aFill(white, d2aFILL_SOLID);
    d2aStockFillTransparent = new d2aFill(white, d2aFILL_TRANSPARENT);
    d2aStockFillNull = new d2aFill();
    // Has the same values as the black fill; only being a separate object tells them apart.
    d2aStockFillInherit = new d2aFill(black, d2aFILL_SOLID);
    d2aStockStrokeBlack = new d2aStroke(black, 0.0, d2aSTROKE_SOLID);
    d2aStockStrokeWhite = new d2aStroke(white, 0.0, d2aSTROKE_SOLID);
    d2aStockStrokeTransparent = new d2aStroke(white, 0.0, d2aSTROKE_TRANSPARENT);
    d2aStockStrokeNull = new d2aStroke();
    d2aStockStrokeInherit = new d2aStroke(black, 0, d2aSTROKE_SOLID);
    d2aStockFillBlackTransparent = new d2aFill(black, d2aFILL_TRANSPARENT);
    // The colour database must already exist here.
    d2aStockStrokeYellow = new d2aStroke(wxTheColourDatabase->Find("YELLOW"), 2, d2aSTROKE_SOLID);
    d2aStockFontNull = new d2aFont();
    d2aStockFontDefault =
        new d2aFont(100, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxString());
}

void d2aDeleteStockStyles()
{
    Delete(d2aStockFillBlack);
    Delete(d2aStockFillWhite);
    Delete(d2aStockFillTransparent);
    Delete(d2aStockFillNull);
    Delete(d2aStockFillInherit);
    Delete(d2aStockStrokeBlack);
    Delete(d2aStockStrokeWhite);
    Delete(d2aStockStrokeTransparent);
    Delete(d2aStockStrokeNull);
    Delete(d2aStockStrokeInherit);
    Delete(d2aStockFillBlackTransparent);
    Delete(d2aStockStrokeYellow);
    Delete(d2aStockFontNull);
    Delete(d2aStockFontDefault);
}

// ---- fill mask ----

void d2aExtFill::Set(const d2aFill& fill)
{
    const int32_t style = fill.GetStyle();
    // With any other style the mask is unset, and m_fill keeps its former value.
    m_set = style == d2aFILL_SOLID || style == d2aFILL_TRANSPARENT || style == d2aFILL_LAYER ||
            style == d2aFILL_NULLFILL;
    if (m_set)
        m_fill = fill;
}

void d2aExtFill::Mix(const d2aFill& fill)
{
    // Once a difference has cleared the mask, further fills cannot set it again.
    if (!m_set)
        return;
    // Transparent fills agree whatever their colours, solid ones only with equal colour and alpha.
    // A layer or null fill clears the mask on any mix, even with its own kind.
    const int32_t own = m_fill.GetStyle();
    if (own == d2aFILL_TRANSPARENT)
        m_set = fill.GetStyle() == d2aFILL_TRANSPARENT;
    else if (own == d2aFILL_SOLID)
        m_set = fill.GetStyle() == d2aFILL_SOLID && SameColour(fill.GetColour(), m_fill.GetColour());
    else
        m_set = false;
}

d2aFill d2aExtFill::Get(const d2aFill& fill) const
{
    return m_set ? m_fill : fill;
}

// ---- stroke mask ----

bool d2aExtStroke::IsDrawable(const d2aStroke& stroke)
{
    const int32_t style = stroke.GetStyle();
    return stroke.GetType() != d2aSTROKE_NULL && style != d2aSTROKE_TRANSPARENT &&
           style != d2aSTROKE_INHERIT && style != d2aSTROKE_LAYER && style != d2aSTROKE_NULLSTROKE;
}

void d2aExtStroke::Set(const d2aStroke& stroke)
{
    m_style = stroke.GetStyle();
    m_styleSet = true;
    // A stroke that draws no line gives only its style; the other attributes stay as they were.
    m_line = IsDrawable(stroke);
    if (m_line)
        SetAll(stroke);
}

void d2aExtStroke::SetAll(const d2aStroke& stroke)
{
    m_colour = stroke.GetColour();
    m_width = stroke.GetWidth();
    m_widthChosen = false;
    m_cap = stroke.GetCap();
    m_join = stroke.GetJoin();
    m_collected = m_colourSet = m_widthSet = m_capSet = m_joinSet = true;
}

void d2aExtStroke::Mix(const d2aStroke& stroke)
{
    // The style is compared before undrawn strokes are left out, since they count for the style
    // but have no line attributes to offer.
    if (m_styleSet && stroke.GetStyle() != m_style)
        m_styleSet = false;
    if (!IsDrawable(stroke))
        return;
    m_line = true;
    // The first drawn stroke supplies the values to compare with. Set with a transparent stroke,
    // then Mix with red of width 2 and red of width 3, leaves the colour set but style and width
    // unset.
    if (!m_collected) {
        SetAll(stroke);
        return;
    }
    m_colourSet = m_colourSet && SameColour(stroke.GetColour(), m_colour);
    m_widthSet = m_widthSet && stroke.GetWidth() == m_width;
    m_capSet = m_capSet && stroke.GetCap() == m_cap;
    m_joinSet = m_joinSet && stroke.GetJoin() == m_join;
}

d2aStroke d2aExtStroke::Get(const d2aStroke& stroke) const
{
    // These styles replace the whole stroke by a stock one, so the stock styles must exist.
    if (m_styleSet && m_style == d2aSTROKE_TRANSPARENT)
        return *d2aStockStrokeTransparent;
    if (m_styleSet && (m_style == d2aSTROKE_LAYER || m_style == d2aSTROKE_NULLSTROKE))
        return *d2aStockStrokeNull;
    d2aStroke result = stroke;
    // A stroke without a line stays as it is unless the mask carries a style; then the base stroke
    // provides whatever the mask leaves open.
    if (!IsDrawable(stroke)) {
        if (!m_styleSet)
            return stroke;
        result = m_stroke;
    }
    if (m_colourSet && !SameColour(result.GetColour(), m_colour))
        result.SetColour(m_colour);
    // The record's width is one in world units; a pixel stroke given a new
    // width, or the one the user chose, counts it so from then on.
    if (m_widthSet && (result.GetWidth() != m_width || (m_widthChosen && result.GetPixelStroke()))) {
        // A pixel stroke of width 2 stays one when the mask's 2 came from Mix, but becomes 2 world
        // units after SetWidth(2).
        result.SetWidth(m_width);
        result.SetPixelStroke(false);
    }
    if (m_capSet && result.GetCap() != m_cap)
        result.SetCap(m_cap);
    if (m_joinSet && result.GetJoin() != m_join)
        result.SetJoin(m_join);
    // Comes after the base stroke may have been taken over, whose own style must not win.
    if (m_styleSet)
        result.SetStyle(m_style);
    return result;
}

void d2aExtStroke::SetStyle(int32_t style)
{
    // Judges by the style alone, as there is no stroke whose type IsDrawable could check.
    m_style = style;
    m_styleSet = true;
    m_line = style != d2aSTROKE_TRANSPARENT && style != d2aSTROKE_INHERIT && style != d2aSTROKE_LAYER &&
             style != d2aSTROKE_NULLSTROKE;
}

void d2aExtStroke::SetColour(const wxColour& colour)
{
    // Like the other setters, this belongs after the last Mix: the first drawn stroke mixed in
    // overwrites the value, and a later differing one clears the flag.
    m_colour = colour;
    m_colourSet = true;
}

void d2aExtStroke::SetWidth(float width)
{
    m_width = width;
    m_widthSet = true;
    m_widthChosen = true;
}

void d2aExtStroke::SetCap(int32_t cap)
{
    m_cap = cap;
    m_capSet = true;
}

void d2aExtStroke::SetJoin(int32_t join)
{
    m_join = join;
    m_joinSet = true;
}
