/*
 * Implements a fill as a handle whose m_refData points at one data object of a kind, or at nothing
 * for an empty fill. The getters look at the kind first and fall back to a fixed answer when the
 * data cannot supply the value. The setters call AllocExclusive before they change data, and
 * SetStyle swaps the whole data object when the new style belongs to another kind. Load works out
 * the kind from the element, makes default data with NewData and passes it to d2aLoadStyleElement;
 * Save goes the other way. DoSave and DoLoad of a kind act on the Attributes part only and must
 * agree on attribute names and defaults.
 */
#include <derav2a/artbase/d2aFill.h>

#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aFill, wxObject);

namespace
{

// The names stand in the order of d2aFillStyle, so the entry at index 17 is the linear gradient,
// whose enum value is 17 as well. A style added to the enum needs its name at the same place here,
// and the count of 23 in fillStyles has to follow.
const char* const fillStyleNames[] = {"d2aFILL_TRANSPARENT",
                                      "d2aFILL_SOLID",
                                      "d2aFILL_BDIAGONAL_HATCH",
                                      "d2aFILL_CROSSDIAG_HATCH",
                                      "d2aFILL_FDIAGONAL_HATCH",
                                      "d2aFILL_CROSS_HATCH",
                                      "d2aFILL_HORIZONTAL_HATCH",
                                      "d2aFILL_VERTICAL_HATCH",
                                      "d2aFILL_TWOCOL_BDIAGONAL_HATCH",
                                      "d2aFILL_TWOCOL_CROSSDIAG_HATCH",
                                      "d2aFILL_TWOCOL_FDIAGONAL_HATCH",
                                      "d2aFILL_TWOCOL_CROSS_HATCH",
                                      "d2aFILL_TWOCOL_HORIZONTAL_HATCH",
                                      "d2aFILL_TWOCOL_VERTICAL_HATCH",
                                      "d2aFILL_STIPPLE",
                                      "d2aFILL_STIPPLE_MASK_OPAQUE",
                                      "d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT",
                                      "d2aFILL_GRADIENT_FILL_XY_LINEAR",
                                      "d2aFILL_GRADIENT_FILL_XY_RADIAL",
                                      "d2aFILL_GRADIENT_FILL_XY_DROP",
                                      "d2aFILL_INHERIT",
                                      "d2aFILL_LAYER",
                                      "d2aFILL_NULLFILL"};

const d2aStyleNames fillStyles{fillStyleNames, 23, "d2aFILL_NULLFILL", d2aFILL_NULLFILL};

// Save indexes this table with the data's GetType and Load casts a matching index back to
// d2aFillType, so the order must stay that of the enum. Load's loop bound of 6 is the length of
// this table.
const char* const fillTypeNames[] = {"d2aFILL_NULL",
                                     "d2aFILL_ONE_COLOUR",
                                     "d2aFILL_HATCH_TWO_COLOUR",
                                     "d2aFILL_GRADIENT_FILL_LINEAR",
                                     "d2aFILL_GRADIENT_FILL_RADIAL",
                                     "d2aFILL_BITMAP"};

// Accepts the values 0 to 7 and also 22, the null style. A one-colour fill may thus carry the null
// style when it is constructed with it, while SetStyle with that style drops the data instead.
bool IsOneColourFillStyle(int32_t style)
{
    return (style >= d2aFILL_TRANSPARENT && style <= d2aFILL_VERTICAL_HATCH) || style == d2aFILL_NULLFILL;
}

// Transparent is accepted next to the two-colour hatches because a hatch may be switched to
// transparent and keep its data, as GetTypeForStyle decides.
bool IsFillHatchStyle(int32_t style)
{
    return style == d2aFILL_TRANSPARENT ||
           (style >= d2aFILL_TWOCOL_BDIAGONAL_HATCH && style <= d2aFILL_TWOCOL_VERTICAL_HATCH);
}

bool IsFillPatternStyle(int32_t style)
{
    return style == d2aFILL_TRANSPARENT ||
           (style >= d2aFILL_STIPPLE && style <= d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT);
}

// The mask styles are the part of the pattern range that needs a bitmap with a mask; plain stipple
// is left out.
bool IsFillMaskStyle(int32_t style)
{
    return style == d2aFILL_STIPPLE_MASK_OPAQUE || style == d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT;
}

// Default data of a kind, as loading and the style conversion start from.
d2aFillRefData* NewData(d2aFillType type)
{
    switch (type) {
    case d2aFILL_ONE_COLOUR:
        return new d2aOneColourFillData();
    case d2aFILL_HATCH_TWO_COLOUR:
        return new d2aHatchFillData();
    case d2aFILL_GRADIENT_FILL_LINEAR:
        return new d2aLinearGradientFillData();
    case d2aFILL_GRADIENT_FILL_RADIAL:
        return new d2aRadialGradientFillData();
    case d2aFILL_BITMAP:
        return new d2aPatternFillData();
    // The null kind has no data object. Load stores this null pointer as it is, which makes the
    // fill empty.
    default:
        return nullptr;
    }
}

} // namespace

wxString d2aFillStyleToText(int32_t style)
{
    return d2aStyleToText(fillStyles, style);
}

int32_t d2aTextToFillStyle(const wxString& text)
{
    return d2aTextToStyle(fillStyles, text);
}

// ---- data ----

d2aOneColourFillData::d2aOneColourFillData(const wxColour& colour, int32_t style) : m_colour(colour)
{
    // A rejected style leaves the constructor here, and m_style keeps its member default, solid. A
    // two-colour hatch style such as 8 would be rejected, while 7, the last one-colour hatch,
    // passes.
    wxCHECK_RET(IsOneColourFillStyle(style), "invalid style for d2aOneColourFillData");
    m_style = style;
}

void d2aOneColourFillData::DoSave(d2aIOHandlerXMLWrite& out, d2aStylePart part)
{
    if (part != d2aStylePart::Attributes)
        return;
    // The two tests leave out what the reader can do without: a solid fill writes only its colour,
    // a transparent one only its style, and a cross hatch writes both.
    if (m_style != d2aFILL_SOLID)
        out.WriteAttribute("style", d2aFillStyleToText(m_style));
    if (m_style != d2aFILL_TRANSPARENT)
        out.WriteAttribute("colour", d2aColourToText(m_colour));
}

void d2aOneColourFillData::DoLoad(d2aIOHandlerXMLPull& in, d2aStylePart part)
{
    if (part != d2aStylePart::Attributes)
        return;
    // Solid is the assumed style because DoSave leaves the attribute out for it; the two must
    // change together.
    m_style = d2aTextToFillStyle(in.GetAttributeValue("style", "d2aFILL_SOLID"));
    m_colour = d2aTextToColour(in.GetAttributeValue("colour"));
}

d2aTwoColourFillData::d2aTwoColourFillData(const wxColour& colour, const wxColour& colour2, int32_t style)
    : m_colour(colour), m_colour2(colour2), m_style(style)
{
}

void d2aTwoColourFillData::DoSave(d2aIOHandlerXMLWrite& out, d2aStylePart part)
{
    // A transparent fill writes no colours. The derived kinds call this first and then write their
    // style themselves, so the style still reaches the file.
    if (part != d2aStylePart::Attributes || m_style == d2aFILL_TRANSPARENT)
        return;
    out.WriteAttribute("colour", d2aColourToText(m_colour));
    out.WriteAttribute("colour2", d2aColourToText(m_colour2));
}

void d2aTwoColourFillData::DoLoad(d2aIOHandlerXMLPull& in, d2aStylePart part)
{
    if (part != d2aStylePart::Attributes)
        return;
    m_colour = d2aTextToColour(in.GetAttributeValue("colour"));
    // The second colour is optional in the file. Without it m_colour2 keeps the value the data was
    // constructed with, which is black for data made by NewData.
    const wxString colour2 = in.GetAttributeValue("colour2");
    if (!colour2.empty())
        m_colour2 = d2aTextToColour(colour2);
}

// The default is passed in because the base serves several kinds. Each caller has to give the same
// default here and in its loading code, or a file without the attribute comes back with another
// style.
void d2aTwoColourFillData::SaveStyle(d2aIOHandlerXMLWrite& out, int32_t defaultStyle) const
{
    if (m_style != defaultStyle)
        out.WriteAttribute("style", d2aFillStyleToText(m_style));
}

void d2aTwoColourFillData::LoadStyle(d2aIOHandlerXMLPull& in, int32_t defaultStyle)
{
    // The default goes through text so that a missing attribute takes the same path as a written
    // one. The result is stored without a check against the styles of the kind.
    m_style = d2aTextToFillStyle(in.GetAttributeValue("style", d2aFillStyleToText(defaultStyle)));
}

d2aHatchFillData::d2aHatchFillData(const wxColour& colour, const wxColour& colour2, int32_t style)
    : d2aTwoColourFillData(colour, colour2, style)
{
    SetStyle(style);
}

void d2aHatchFillData::SetStyle(int32_t style)
{
    // A rejected style returns before the assignment, so the hatch keeps the style it had.
    wxCHECK_RET(IsFillHatchStyle(style), "invalid style for d2aHatchFillData");
    m_style = style;
}

void d2aHatchFillData::DoSave(d2aIOHandlerXMLWrite& out, d2aStylePart part)
{
    // The base looks at the part itself, so it can be called for any part; only the style written
    // here needs its own test.
    d2aTwoColourFillData::DoSave(out, part);
    if (part == d2aStylePart::Attributes)
        SaveStyle(out, d2aFILL_TWOCOL_BDIAGONAL_HATCH);
}

void d2aHatchFillData::DoLoad(d2aIOHandlerXMLPull& in, d2aStylePart part)
{
    d2aTwoColourFillData::DoLoad(in, part);
    if (part == d2aStylePart::Attributes)
        LoadStyle(in, d2aFILL_TWOCOL_BDIAGONAL_HATCH);
}

// Every gradient data gets its own stamp, so that writers that name
// gradient definitions after it never give two of them one name.
d2aLinearGradientFillData::d2aLinearGradientFillData(const wxColour& colour, const wxColour& colour2)
    : d2aTwoColourFillData(colour, colour2, d2aFILL_GRADIENT_FILL_XY_LINEAR), m_stamp(d2aNewId())
{
}

void d2aLinearGradientFillData::DoSave(d2aIOHandlerXMLWrite& out, d2aStylePart part)
{
    d2aTwoColourFillData::DoSave(out, part);
    if (part != d2aStylePart::Attributes)
        return;
    // The style is written when it differs from the linear one, which SetStyle can bring about by
    // making a gradient transparent. The end points are written in either case, so they survive
    // saving while transparent.
    SaveStyle(out, d2aFILL_GRADIENT_FILL_XY_LINEAR);
    out.WriteAttribute("x1", m_x1);
    out.WriteAttribute("y1", m_y1);
    out.WriteAttribute("x2", m_x2);
    out.WriteAttribute("y2", m_y2);
}

void d2aLinearGradientFillData::DoLoad(d2aIOHandlerXMLPull& in, d2aStylePart part)
{
    d2aTwoColourFillData::DoLoad(in, part);
    if (part != d2aStylePart::Attributes)
        return;
    // The end points are read whatever the style turned out to be, matching DoSave, which writes
    // them for a transparent gradient too. The stamp is not read: it belongs to the data object
    // and not to the file.
    LoadStyle(in, d2aFILL_GRADIENT_FILL_XY_LINEAR);
    m_x1 = in.GetAttributeValueDouble("x1");
    m_y1 = in.GetAttributeValueDouble("y1");
    m_x2 = in.GetAttributeValueDouble("x2");
    m_y2 = in.GetAttributeValueDouble("y2");
}

d2aRadialGradientFillData::d2aRadialGradientFillData(const wxColour& colour, const wxColour& colour2)
    : d2aTwoColourFillData(colour, colour2, d2aFILL_GRADIENT_FILL_XY_RADIAL), m_stamp(d2aNewId())
{
}

void d2aRadialGradientFillData::DoSave(d2aIOHandlerXMLWrite& out, d2aStylePart part)
{
    d2aTwoColourFillData::DoSave(out, part);
    if (part != d2aStylePart::Attributes)
        return;
    // Centre, radius and focal point follow the style even when it is transparent, so the geometry
    // is not lost with the colours.
    SaveStyle(out, d2aFILL_GRADIENT_FILL_XY_RADIAL);
    out.WriteAttribute("cx", m_cx);
    out.WriteAttribute("cy", m_cy);
    out.WriteAttribute("r", m_r);
    out.WriteAttribute("fx", m_fx);
    out.WriteAttribute("fy", m_fy);
}

void d2aRadialGradientFillData::DoLoad(d2aIOHandlerXMLPull& in, d2aStylePart part)
{
    d2aTwoColourFillData::DoLoad(in, part);
    if (part != d2aStylePart::Attributes)
        return;
    LoadStyle(in, d2aFILL_GRADIENT_FILL_XY_RADIAL);
    m_cx = in.GetAttributeValueDouble("cx");
    m_cy = in.GetAttributeValueDouble("cy");
    m_r = in.GetAttributeValueDouble("r");
    m_fx = in.GetAttributeValueDouble("fx");
    m_fy = in.GetAttributeValueDouble("fy");
}

// The base starts with plain stipple and black for both colours, and the wanted style is set only
// in the body, once m_stipple exists. A rejected style therefore leaves a plain stipple.
d2aPatternFillData::d2aPatternFillData(const wxBitmap& bitmap, int32_t style)
    : d2aTwoColourFillData(*wxBLACK, *wxBLACK, d2aFILL_STIPPLE), m_stipple(bitmap)
{
    // The assertion only reports a missing mask; construction goes on to SetStyle, which builds a
    // mask from m_colour, black at this point, if the bitmap is valid.
    if (IsFillMaskStyle(style))
        wxASSERT_MSG(
            m_stipple.GetMask(),
            "require a mask for d2aFILL_STIPPLE_MASK_OPAQUE or d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT");
    SetStyle(style);
}

void d2aPatternFillData::SetStyle(int32_t style)
{
    wxCHECK_RET(IsFillPatternStyle(style), "invalid style for d2aPatternFillData");
    // A mask is built only when the style needs one, the bitmap is valid and it has none yet, so a
    // mask that came with the bitmap is kept. This uses m_colour, so a colour set earlier decides
    // what the mask is made from.
    if (IsFillMaskStyle(style) && m_stipple.IsOk() && !m_stipple.GetMask())
        d2aMaskFromColour(m_stipple, m_colour);
    m_style = style;
}

void d2aPatternFillData::DoSave(d2aIOHandlerXMLWrite& out, d2aStylePart part)
{
    d2aTwoColourFillData::DoSave(out, part);
    if (part != d2aStylePart::Attributes)
        return;
    SaveStyle(out, d2aFILL_STIPPLE);
    d2aPatternFile{m_stipple, m_filename, "d2aPatternFillData"}.Save(out);
}

void d2aPatternFillData::DoLoad(d2aIOHandlerXMLPull& in, d2aStylePart part)
{
    d2aTwoColourFillData::DoLoad(in, part);
    if (part != d2aStylePart::Attributes)
        return;
    // The bitmap has to be in place before the style is set, because SetStyle and the mask step
    // below both work on m_stipple.
    d2aPatternFile{m_stipple, m_filename, "d2aPatternFillData"}.Load(in);
    const int32_t style = d2aTextToFillStyle(in.GetAttributeValue("style", "d2aFILL_STIPPLE"));
    m_style = style;
    SetStyle(style);
    // For loaded patterns the mask is made from black, whatever the colour attribute said.
    if (IsFillMaskStyle(style))
        d2aMaskFromColour(m_stipple, *wxBLACK);
}

// ---- the fill ----

d2aFill::d2aFill(const wxColour& colour, int32_t style)
{
    SetData(new d2aOneColourFillData(colour, style));
}

// The style alone selects the kind: 17 gives a linear gradient, 18 a radial one, 8 to 13 a hatch
// and 14 to 16 a pattern without a bitmap. One-colour styles, transparent among them, are refused,
// and the fill then stays empty.
d2aFill::d2aFill(const wxColour& colour, const wxColour& colour2, int32_t style)
{
    if (style == d2aFILL_GRADIENT_FILL_XY_LINEAR)
        SetData(new d2aLinearGradientFillData(colour, colour2));
    else if (style == d2aFILL_GRADIENT_FILL_XY_RADIAL)
        SetData(new d2aRadialGradientFillData(colour, colour2));
    else if (style >= d2aFILL_TWOCOL_BDIAGONAL_HATCH && style <= d2aFILL_TWOCOL_VERTICAL_HATCH)
        SetData(new d2aHatchFillData(colour, colour2, style));
    else if (style >= d2aFILL_STIPPLE && style <= d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT)
        SetData(new d2aPatternFillData(wxNullBitmap, style));
    else
        wxFAIL_MSG("invalid style for in d2aFill for two colours");
}

d2aFill::d2aFill(const wxBitmap& bitmap, int32_t style)
{
    SetData(new d2aPatternFillData(bitmap, style));
}

d2aFill::d2aFill(const wxColour& colour, const wxColour& colour2, const wxPoint2DDouble& start,
                 const wxPoint2DDouble& stop)
{
    // The data is filled in through the raw pointer before SetData takes it over; nobody else can
    // share it yet, so no exclusive copy is needed.
    auto* data = new d2aLinearGradientFillData(colour, colour2);
    data->m_x1 = start.m_x;
    data->m_y1 = start.m_y;
    data->m_x2 = stop.m_x;
    data->m_y2 = stop.m_y;
    SetData(data);
}

// The focal point comes before the centre in the parameters. Both are plain doubles, so the
// compiler does not notice if a caller swaps them.
d2aFill::d2aFill(const wxColour& colour, const wxColour& colour2, double fx, double fy, double cx, double cy,
                 double radius)
{
    auto* data = new d2aRadialGradientFillData(colour, colour2);
    data->m_fx = fx;
    data->m_fy = fy;
    data->m_cx = cx;
    data->m_cy = cy;
    data->m_r = radius;
    SetData(data);
}

// Takes over the one reference that new data is born with. UnRef gives up this fill's share of the
// old data and frees it if no other fill holds it, so pointers into the old data must not be used
// afterwards. Passing null empties the fill.
void d2aFill::SetData(d2aFillRefData* data)
{
    UnRef();
    m_refData = data;
}

d2aFillType d2aFill::GetType() const
{
    return GetData() ? GetData()->GetType() : d2aFILL_NULL;
}

// Relies on the order of d2aFillType: the kinds from the two-colour hatch upwards, 2 to 5, all
// derive from d2aTwoColourFillData. A kind added above them with another base would make this cast
// invalid.
d2aTwoColourFillData* d2aFill::TwoColour() const
{
    const d2aFillType type = GetType();
    return type >= d2aFILL_HATCH_TWO_COLOUR ? static_cast<d2aTwoColourFillData*>(GetData()) : nullptr;
}

int32_t d2aFill::GetStyle() const
{
    if (auto* one = DataAs<d2aOneColourFillData>(d2aFILL_ONE_COLOUR))
        return one->m_style;
    if (auto* two = TwoColour())
        return two->m_style;
    // An empty fill reports the null style, so SetStyle with that style on an empty fill returns
    // at once.
    return d2aFILL_NULLFILL;
}

wxColour d2aFill::GetColour() const
{
    if (auto* one = DataAs<d2aOneColourFillData>(d2aFILL_ONE_COLOUR))
        return one->m_colour;
    if (auto* two = TwoColour())
        return two->m_colour;
    return *wxBLACK;
}

wxColour d2aFill::GetColour2() const
{
    if (auto* two = TwoColour())
        return two->m_colour2;
    // Fills without a second colour answer black with alpha 0. SetStyle passes this on, so a solid
    // red fill turned into a linear gradient runs from red to fully transparent.
    return wxColour(0, 0, 0, 0);
}

unsigned char d2aFill::GetAlpha() const
{
    // This is the alpha of the first colour only; an empty fill gives that of opaque black, 255.
    return GetColour().Alpha();
}

bool d2aFill::GetFilled() const
{
    // The kind is tested first because an empty fill has no data to read the flag from; it counts
    // as not filled.
    return GetType() != d2aFILL_NULL && GetData()->m_filled;
}

wxPoint2DDouble d2aFill::GetStart() const
{
    auto* data = DataAs<d2aLinearGradientFillData>(d2aFILL_GRADIENT_FILL_LINEAR);
    // Asking a fill of another kind for gradient geometry is a caller's error: it raises the check
    // and yields the origin. The other geometry getters work alike, with 0 for the radius.
    wxCHECK_MSG(data, wxPoint2DDouble(0, 0), "No ref data");
    return {data->m_x1, data->m_y1};
}

wxPoint2DDouble d2aFill::GetStop() const
{
    auto* data = DataAs<d2aLinearGradientFillData>(d2aFILL_GRADIENT_FILL_LINEAR);
    wxCHECK_MSG(data, wxPoint2DDouble(0, 0), "No ref data");
    return {data->m_x2, data->m_y2};
}

wxPoint2DDouble d2aFill::GetCenter() const
{
    auto* data = DataAs<d2aRadialGradientFillData>(d2aFILL_GRADIENT_FILL_RADIAL);
    wxCHECK_MSG(data, wxPoint2DDouble(0, 0), "No ref data");
    return {data->m_cx, data->m_cy};
}

wxPoint2DDouble d2aFill::GetFocal() const
{
    auto* data = DataAs<d2aRadialGradientFillData>(d2aFILL_GRADIENT_FILL_RADIAL);
    wxCHECK_MSG(data, wxPoint2DDouble(0, 0), "No ref data");
    return {data->m_fx, data->m_fy};
}

double d2aFill::GetRadius() const
{
    auto* data = DataAs<d2aRadialGradientFillData>(d2aFILL_GRADIENT_FILL_RADIAL);
    wxCHECK_MSG(data, 0.0, "No ref data");
    return data->m_r;
}

int32_t d2aFill::GetStamp() const
{
    if (auto* linear = DataAs<d2aLinearGradientFillData>(d2aFILL_GRADIENT_FILL_LINEAR))
        return linear->m_stamp;
    if (auto* radial = DataAs<d2aRadialGradientFillData>(d2aFILL_GRADIENT_FILL_RADIAL))
        return radial->m_stamp;
    // Only gradients carry a stamp, so a caller has to test the kind before asking.
    wxFAIL_MSG("Not a gradient fill");
    return 0;
}

const wxBitmap& d2aFill::GetStipple() const
{
    // The reference points into the fill's data and holds only while that data lives; changing or
    // destroying the fill can end it.
    if (auto* pattern = DataAs<d2aPatternFillData>(d2aFILL_BITMAP))
        return pattern->m_stipple;
    return wxNullBitmap;
}

d2aFillType d2aFill::GetTypeForStyle(int32_t style) const
{
    // Transparent does not name a kind of its own. The fill keeps the kind it has, so a gradient
    // made transparent can get its look back with its colours and points; an empty fill becomes
    // one-colour.
    if (style == d2aFILL_TRANSPARENT) {
        const d2aFillType present = GetType();
        return present == d2aFILL_NULL ? d2aFILL_ONE_COLOUR : present;
    }
    if (style >= d2aFILL_SOLID && style <= d2aFILL_VERTICAL_HATCH)
        return d2aFILL_ONE_COLOUR;
    if (style >= d2aFILL_TWOCOL_BDIAGONAL_HATCH && style <= d2aFILL_TWOCOL_VERTICAL_HATCH)
        return d2aFILL_HATCH_TWO_COLOUR;
    if (style >= d2aFILL_STIPPLE && style <= d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT)
        return d2aFILL_BITMAP;
    if (style == d2aFILL_GRADIENT_FILL_XY_LINEAR)
        return d2aFILL_GRADIENT_FILL_LINEAR;
    if (style == d2aFILL_GRADIENT_FILL_XY_RADIAL)
        return d2aFILL_GRADIENT_FILL_RADIAL;
    // The null, layer and inherit styles need no data, so SetStyle empties the fill for them.
    if (style >= d2aFILL_INHERIT && style <= d2aFILL_NULLFILL)
        return d2aFILL_NULL;
    // Besides values outside the enum, the drop gradient, 19, ends here because no kind stands for
    // it.
    wxFAIL_MSG("invalid style for in d2aFill");
    return d2aFILL_NULL;
}

void d2aFill::SetStyle(int32_t style)
{
    // Comparing first also spares shared data a needless copy.
    if (style == GetStyle())
        return;
    // This comes before the kinds are compared because it gives an empty fill default one-colour
    // data. An empty fill set to solid thus finds a matching kind and ends up solid black.
    AllocExclusive();
    const d2aFillType wanted = GetTypeForStyle(style);
    const d2aFillType present = GetType();
    if (wanted == present) {
        switch (present) {
        case d2aFILL_ONE_COLOUR:
            static_cast<d2aOneColourFillData*>(GetData())->m_style = style;
            break;
        case d2aFILL_HATCH_TWO_COLOUR:
            static_cast<d2aHatchFillData*>(GetData())->SetStyle(style);
            break;
        case d2aFILL_BITMAP:
            static_cast<d2aPatternFillData*>(GetData())->SetStyle(style);
            break;
        case d2aFILL_GRADIENT_FILL_LINEAR:
        case d2aFILL_GRADIENT_FILL_RADIAL:
            // The style here is either the gradient's own or transparent, the only ones
            // GetTypeForStyle maps to the present gradient, so it is stored directly.
            TwoColour()->m_style = style;
            break;
        default:
            SetData(nullptr);
        }
        return;
    }
    // The colours are taken as values before SetData below can free the data they come from. They
    // are what a conversion carries over; other members start from the new kind's defaults.
    const wxColour colour = GetColour();
    const wxColour colour2 = GetColour2();
    switch (wanted) {
    case d2aFILL_ONE_COLOUR:
        SetData(new d2aOneColourFillData(colour, style));
        break;
    case d2aFILL_HATCH_TWO_COLOUR:
        SetData(new d2aHatchFillData(colour, colour2, style));
        break;
    case d2aFILL_GRADIENT_FILL_LINEAR:
        // The end points start at 0, and the constructor sets the gradient style itself, so the
        // style is not passed.
        SetData(new d2aLinearGradientFillData(colour, colour2));
        break;
    case d2aFILL_GRADIENT_FILL_RADIAL:
        SetData(new d2aRadialGradientFillData(colour, colour2));
        break;
    case d2aFILL_BITMAP:
        // A pattern starts without a bitmap, which SetStipple supplies later.
        SetData(new d2aPatternFillData(wxNullBitmap, style));
        break;
    default:
        SetData(nullptr);
    }
}

void d2aFill::SetColour(const wxColour& colour)
{
    // The data may be replaced by a copy here, so it is looked up only afterwards. An empty fill
    // gets solid data at this step and takes the colour.
    AllocExclusive();
    if (auto* one = DataAs<d2aOneColourFillData>(d2aFILL_ONE_COLOUR))
        one->m_colour = colour;
    else if (auto* two = TwoColour())
        two->m_colour = colour;
    else
        SetData(nullptr);
}

void d2aFill::SetColour2(const wxColour& colour)
{
    AllocExclusive();
    // One-colour data has no place for a second colour, so the value is dropped for it.
    if (auto* two = TwoColour())
        two->m_colour2 = colour;
    else if (GetType() == d2aFILL_NULL)
        SetData(nullptr);
}

void d2aFill::SetStipple(const wxBitmap& bitmap)
{
    AllocExclusive();
    // An existing pattern keeps its style and colours and only changes its bitmap; any other kind
    // is replaced by a plain stipple pattern.
    if (auto* pattern = DataAs<d2aPatternFillData>(d2aFILL_BITMAP))
        pattern->m_stipple = bitmap;
    else
        SetData(new d2aPatternFillData(bitmap, d2aFILL_STIPPLE));
}

void d2aFill::SetFilled(bool filled)
{
    // An empty fill has nothing to hold the flag; it stays empty.
    if (!GetData() || filled == GetData()->m_filled)
        return;
    // Reached only for a real change. Copying shared data without need would, for a gradient, also
    // hand out a new stamp.
    AllocExclusive();
    GetData()->m_filled = filled;
}

// AllocExclusive calls this when the fill has no data, so the kind is null and the result is solid
// black one-colour data.
wxObjectRefData* d2aFill::CreateRefData() const
{
    const d2aFillType type = GetType();
    d2aFillRefData* data = NewData(type == d2aFILL_NULL ? d2aFILL_ONE_COLOUR : type);
    if (type == d2aFILL_BITMAP)
        static_cast<d2aPatternFillData*>(data)->SetStyle(d2aFILL_STIPPLE);
    return data;
}

// Called by AllocExclusive when other fills share the data. Each case builds the same kind and
// copies member by member, so a new member has to be added here as well to survive a change to a
// shared fill.
wxObjectRefData* d2aFill::CloneRefData(const wxObjectRefData* source) const
{
    const auto* from = static_cast<const d2aFillRefData*>(source);
    d2aFillRefData* copy = nullptr;
    switch (from->GetType()) {
    case d2aFILL_ONE_COLOUR: {
        const auto* one = static_cast<const d2aOneColourFillData*>(from);
        auto* data = new d2aOneColourFillData(one->m_colour);
        // The style is copied directly and not through the constructor, whose check would refuse
        // an unusual style that DoLoad had accepted.
        data->m_style = one->m_style;
        copy = data;
        break;
    }
    case d2aFILL_HATCH_TWO_COLOUR: {
        const auto* hatch = static_cast<const d2aHatchFillData*>(from);
        auto* data = new d2aHatchFillData(hatch->m_colour, hatch->m_colour2);
        data->m_style = hatch->m_style;
        copy = data;
        break;
    }
    case d2aFILL_GRADIENT_FILL_LINEAR: {
        const auto* linear = static_cast<const d2aLinearGradientFillData*>(from);
        // The constructor draws a fresh stamp and the source's is left behind on purpose of
        // uniqueness: the copy is about to differ from the source.
        auto* data = new d2aLinearGradientFillData(linear->m_colour, linear->m_colour2);
        data->m_style = linear->m_style;
        data->m_x1 = linear->m_x1;
        data->m_y1 = linear->m_y1;
        data->m_x2 = linear->m_x2;
        data->m_y2 = linear->m_y2;
        copy = data;
        break;
    }
    case d2aFILL_GRADIENT_FILL_RADIAL: {
        const auto* radial = static_cast<const d2aRadialGradientFillData*>(from);
        auto* data = new d2aRadialGradientFillData(radial->m_colour, radial->m_colour2);
        data->m_style = radial->m_style;
        data->m_r = radial->m_r;
        data->m_cx = radial->m_cx;
        data->m_cy = radial->m_cy;
        data->m_fx = radial->m_fx;
        data->m_fy = radial->m_fy;
        copy = data;
        break;
    }
    case d2aFILL_BITMAP: {
        const auto* pattern = static_cast<const d2aPatternFillData*>(from);
        // Built as plain stipple, with the true style assigned below, so that neither the mask
        // assertion nor the mask building of SetStyle runs on a mere copy.
        auto* data = new d2aPatternFillData(pattern->m_stipple);
        data->m_colour = pattern->m_colour;
        data->m_colour2 = pattern->m_colour2;
        data->m_style = pattern->m_style;
        copy = data;
        break;
    }
    default:
        return nullptr;
    }
    // The flag sits in the common base, so one line serves the kinds above.
    copy->m_filled = from->m_filled;
    return copy;
}

void d2aFill::Load(wxObject*, d2aIOHandlerXMLPull& in)
{
    in.Require(START_TAG, "o");
    // Compared as the file's bytes: a toolkit text compared with a C text
    // converts the C text anew each time.
    const std::string_view className = in.GetAttributeUtf8("classname");
    // A known class name settles the kind by itself. Otherwise the type attribute decides, and a
    // missing or unknown type leaves the null kind. Two-colour hatches have no class name here and
    // are found through the type only.
    d2aFillType type = d2aFILL_NULL;
    if (className == "d2aOneColourFill")
        type = d2aFILL_ONE_COLOUR;
    else if (className == "d2aLinearGradientFill")
        type = d2aFILL_GRADIENT_FILL_LINEAR;
    else if (className == "d2aRadialGradientFill")
        type = d2aFILL_GRADIENT_FILL_RADIAL;
    else if (className == "d2aPatternFill")
        type = d2aFILL_BITMAP;
    else {
        const std::string_view typeText =
            in.HasAttribute("type") ? in.GetAttributeUtf8("type") : std::string_view("d2aFILL_NULL");
        for (int32_t i = 0; i < 6; ++i)
            if (typeText == fillTypeNames[i])
                type = static_cast<d2aFillType>(i);
    }
    // The data belongs to the fill before its attributes are read, so the fill owns it whatever
    // happens during reading. For the null kind the pointer is null and is passed on as such.
    d2aFillRefData* data = NewData(type);
    SetData(data);
    d2aLoadStyleElement(in, data);
}

void d2aFill::Save(wxObject*, d2aIOHandlerXMLWrite& out) const
{
    // An empty fill passes null for both the type name and the data.
    d2aFillRefData* data = GetData();
    d2aSaveStyleElement(out, "d2aFill", data ? fillTypeNames[data->GetType()] : nullptr, data);
}
