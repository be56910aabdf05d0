/*
 * Keeps a stroke's colour, width, style, cap, join and optional bitmap in reference-counted data,
 * and reads and writes that data as an XML element. Getters read through the data pointer and fall
 * back to fixed values when there is none. Setters that change data in place first make it
 * exclusive, so other strokes sharing it keep their values; SetStyle also swaps the data class
 * when the style needs the other kind. Load picks the class from the start tag and lets the data
 * read its own attributes, and Save hands the writing to DoSave.
 */
#include <derav2a/artbase/d2aStroke.h>

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aStroke, wxObject);

namespace
{

// Indexed by style number, so the order must follow d2aStrokeStyle. The enum has no value 16, but
// the slot must stay or d2aSTROKE_INHERIT would no longer sit at 17.
const char* const strokeStyleNames[] = {"d2aSTROKE_TRANSPARENT",
                                        "d2aSTROKE_SOLID",
                                        "d2aSTROKE_DOT",
                                        "d2aSTROKE_LONG_DASH",
                                        "d2aSTROKE_SHORT_DASH",
                                        "d2aSTROKE_DOT_DASH",
                                        "d2aSTROKE_USER_DASH",
                                        "d2aSTROKE_BDIAGONAL_HATCH",
                                        "d2aSTROKE_CROSSDIAG_HATCH",
                                        "d2aSTROKE_FDIAGONAL_HATCH",
                                        "d2aSTROKE_CROSS_HATCH",
                                        "d2aSTROKE_HORIZONTAL_HATCH",
                                        "d2aSTROKE_VERTICAL_HATCH",
                                        "d2aSTROKE_STIPPLE",
                                        "d2aSTROKE_STIPPLE_MASK_OPAQUE",
                                        "d2aSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT",
                                        "",
                                        "d2aSTROKE_INHERIT",
                                        "d2aSTROKE_LAYER",
                                        "d2aSTROKE_NULLSTROKE"};

// The count must equal the number of entries above, because lookups index and scan up to it. Empty
// text reads as d2aSTROKE_NULLSTROKE.
const d2aStyleNames strokeStyles{strokeStyleNames, 20, "d2aSTROKE_NULLSTROKE", d2aSTROKE_NULLSTROKE};

bool IsStrokeMaskStyle(int32_t style)
{
    return style == d2aSTROKE_STIPPLE_MASK_OPAQUE || style == d2aSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT;
}

// Accepts 0 to 15 and 19, and refuses 16, 17 and 18. The stipple styles 13 to 15 belong here too,
// because d2aPatternStrokeData::DoLoad first runs the one-colour load on the same style attribute.
bool IsOneColourStrokeStyle(int32_t style)
{
    return (style >= d2aSTROKE_TRANSPARENT && style <= d2aSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT) ||
           style == d2aSTROKE_NULLSTROKE;
}

// Null means "write no attribute". That covers wxCAP_ROUND, which freshly made data already holds
// when DoLoad finds no cap.
const char* CapText(int32_t cap)
{
    return cap == wxCAP_PROJECTING ? "projecting" : cap == wxCAP_BUTT ? "butt" : nullptr;
}

// Round joins give null for the same reason as round caps.
const char* JoinText(int32_t join)
{
    return join == wxJOIN_BEVEL ? "bevel" : join == wxJOIN_MITER ? "miter" : nullptr;
}

} // namespace

wxString d2aStrokeStyleToText(int32_t style)
{
    return d2aStyleToText(strokeStyles, style);
}

int32_t d2aTextToStrokeStyle(const wxString& text)
{
    return d2aTextToStyle(strokeStyles, text);
}

// ---- data ----

d2aOneColourStrokeData::d2aOneColourStrokeData(const wxColour& colour, int32_t style) : m_colour(colour)
{
    // A refused style leaves the member's initial d2aSTROKE_SOLID: passing 17 gives a solid stroke
    // in the given colour.
    wxCHECK_RET(IsOneColourStrokeStyle(style), "invalid style for d2aStroke");
    m_style = style;
}

void d2aOneColourStrokeData::SetStyle(int32_t style)
{
    wxCHECK_RET(IsOneColourStrokeStyle(style), "invalid style for d2aStroke");
    m_style = style;
}

void d2aOneColourStrokeData::DoSave(d2aIOHandlerXMLWrite& out, d2aStylePart part)
{
    // Everything a stroke stores is in attributes, so the content pass has nothing to write.
    if (part != d2aStylePart::Attributes)
        return;
    // Solid is left out because DoLoad takes it as the default for a missing style.
    if (m_style != d2aSTROKE_SOLID)
        out.WriteAttribute("style", d2aStrokeStyleToText(m_style));
    // A transparent stroke is written without colour, width, cap or join, so these do not survive
    // a save and load.
    if (m_style == d2aSTROKE_TRANSPARENT)
        return;
    if (const char* cap = CapText(m_cap))
        out.WriteAttribute("cap", cap);
    if (const char* join = JoinText(m_join))
        out.WriteAttribute("join", join);
    out.WriteAttribute("colour", d2aColourToText(m_colour));
    if (m_pixelwidth)
        out.WriteAttribute("pixelwidth", true);
    // Zero is what DoLoad assumes for a missing width.
    if (m_width != 0)
        out.WriteAttribute("width", m_width);
}

void d2aOneColourStrokeData::DoLoad(d2aIOHandlerXMLPull& in, d2aStylePart part)
{
    if (part != d2aStylePart::Attributes)
        return;
    const int32_t style = d2aTextToStrokeStyle(in.GetAttributeValue("style", "d2aSTROKE_SOLID"));
    // Stored before the check, so a number SetStyle refuses, such as 17, still stays in m_style;
    // the call then serves to report it.
    m_style = style;
    d2aOneColourStrokeData::SetStyle(style);
    const std::string_view cap = in.GetAttributeUtf8("cap");
    // Missing or unknown text changes nothing, which leaves the round cap of new data. The join
    // below works the same way.
    if (cap == "round")
        m_cap = wxCAP_ROUND;
    else if (cap == "projecting")
        m_cap = wxCAP_PROJECTING;
    else if (cap == "butt")
        m_cap = wxCAP_BUTT;
    const std::string_view join = in.GetAttributeUtf8("join");
    if (join == "bevel")
        m_join = wxJOIN_BEVEL;
    else if (join == "miter")
        m_join = wxJOIN_MITER;
    else if (join == "round")
        m_join = wxJOIN_ROUND;
    m_colour = d2aTextToColour(in.GetAttributeValue("colour"));
    m_pixelwidth = in.GetAttributeValueBool("pixelwidth", false);
    m_width = static_cast<float>(in.GetAttributeValueDouble("width", 0));
}

d2aPatternStrokeData::d2aPatternStrokeData(const wxBitmap& bitmap, int32_t style, bool check)
    : m_stipple(bitmap)
{
    wxASSERT_MSG(!check || m_stipple.IsOk(), "Stipple Bitmap not oke");
    // Both mask styles need a valid bitmap that already has its mask, even when check is off.
    // Callers that fill in the bitmap later therefore pass d2aSTROKE_STIPPLE.
    if (IsStrokeMaskStyle(style))
        wxASSERT_MSG(m_stipple.IsOk() && m_stipple.GetMask(),
                     "require a mask for d2aSTROKE_STIPPLE_MASK_OPAQUE or "
                     "d2aSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT");
    SetStyle(style);
}

// Narrower than the one-colour check: only 0 and 13 to 15 pass, and a refused style leaves the old
// one in place.
void d2aPatternStrokeData::SetStyle(int32_t style)
{
    const bool accepted = style == d2aSTROKE_TRANSPARENT ||
                          (style >= d2aSTROKE_STIPPLE && style <= d2aSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT);
    wxCHECK_RET(accepted, "invalid style for d2aPatternStrokeData");
    // A mask the bitmap already has is kept. Otherwise pixels of m_colour become transparent, so
    // m_colour should be set before a mask style is chosen.
    if (IsStrokeMaskStyle(style) && m_stipple.IsOk() && !m_stipple.GetMask())
        d2aMaskFromColour(m_stipple, m_colour);
    m_style = style;
}

void d2aPatternStrokeData::DoSave(d2aIOHandlerXMLWrite& out, d2aStylePart part)
{
    d2aOneColourStrokeData::DoSave(out, part);
    if (part != d2aStylePart::Attributes)
        return;
    // The one-colour part leaves solid out, but for a pattern a missing style reads back as
    // d2aSTROKE_STIPPLE, so solid has to be written here.
    if (m_style == d2aSTROKE_SOLID)
        out.WriteAttribute("style", d2aStrokeStyleToText(m_style));
    // May write the bitmap to disk and store a generated name in m_filename, which all strokes
    // sharing this data then see.
    d2aPatternFile{m_stipple, m_filename, "d2aPatternStrokeData"}.Save(out);
}

void d2aPatternStrokeData::DoLoad(d2aIOHandlerXMLPull& in, d2aStylePart part)
{
    d2aOneColourStrokeData::DoLoad(in, part);
    if (part != d2aStylePart::Attributes)
        return;
    // The bitmap must be loaded before the style is set, since the mask is attached to it.
    d2aPatternFile{m_stipple, m_filename, "d2aPatternStrokeData"}.Load(in);
    // Reads the style again because the default differs: the one-colour part took a missing
    // attribute as solid.
    const int32_t style = d2aTextToStrokeStyle(in.GetAttributeValue("style", "d2aSTROKE_STIPPLE"));
    m_style = style;
    SetStyle(style);
    // For the mask styles black becomes the transparent colour, replacing a mask SetStyle may just
    // have made from m_colour.
    if (IsStrokeMaskStyle(style))
        d2aMaskFromColour(m_stipple, *wxBLACK);
}

// ---- the stroke ----

d2aStroke::d2aStroke(const wxColour& colour, int32_t style)
{
    SetData(new d2aOneColourStrokeData(colour, style));
}

d2aStroke::d2aStroke(const wxColour& colour, int width, int32_t style)
{
    auto* data = new d2aOneColourStrokeData(colour, style);
    data->m_width = static_cast<float>(width);
    data->m_pixelwidth = true;
    SetData(data);
}

d2aStroke::d2aStroke(const wxColour& colour, double width, int32_t style)
{
    auto* data = new d2aOneColourStrokeData(colour, style);
    data->m_width = static_cast<float>(width);
    SetData(data);
}

d2aStroke::d2aStroke(const wxBitmap& bitmap, int32_t style)
{
    SetData(new d2aPatternStrokeData(bitmap, style));
}

// Takes over the reference that new data starts with and drops the old one, which may delete the
// old data. Anything still needed from it must be read before this call. Null makes the stroke
// empty.
void d2aStroke::SetData(d2aStrokeRefData* data)
{
    UnRef();
    m_refData = data;
}

d2aStrokeType d2aStroke::GetType() const
{
    return GetData() ? GetData()->GetType() : d2aSTROKE_NULL;
}

int32_t d2aStroke::GetStyle() const
{
    return GetData() ? OneColour()->m_style : d2aSTROKE_NULLSTROKE;
}

wxColour d2aStroke::GetColour() const
{
    return GetData() ? OneColour()->m_colour : *wxBLACK;
}

unsigned char d2aStroke::GetAlpha() const
{
    return GetColour().Alpha();
}

float d2aStroke::GetWidth() const
{
    return GetData() ? OneColour()->m_width : 0.0f;
}

bool d2aStroke::GetPixelStroke() const
{
    return GetData() && OneColour()->m_pixelwidth;
}

int32_t d2aStroke::GetCap() const
{
    return GetData() ? OneColour()->m_cap : static_cast<int32_t>(wxCAP_ROUND);
}

int32_t d2aStroke::GetJoin() const
{
    return GetData() ? OneColour()->m_join : static_cast<int32_t>(wxJOIN_ROUND);
}

// The reference points into the shared data, so it must not be used after a change that may
// release that data.
const wxBitmap& d2aStroke::GetStipple() const
{
    if (GetType() == d2aSTROKE_BITMAP)
        return static_cast<d2aPatternStrokeData*>(GetData())->m_stipple;
    return wxNullBitmap;
}

d2aStrokeType d2aStroke::GetTypeForStyle(int32_t style) const
{
    // Transparent suits both kinds, so the present one stays and a bitmap stroke keeps its bitmap.
    // An empty stroke counts as one-colour.
    if (style == d2aSTROKE_TRANSPARENT)
        return GetData() ? GetType() : d2aSTROKE_ONE_COLOUR;
    if (style >= d2aSTROKE_SOLID && style <= d2aSTROKE_VERTICAL_HATCH)
        return d2aSTROKE_ONE_COLOUR;
    if (style >= d2aSTROKE_STIPPLE && style <= d2aSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT)
        return d2aSTROKE_BITMAP;
    if (style >= d2aSTROKE_INHERIT && style <= d2aSTROKE_NULLSTROKE)
        return d2aSTROKE_NULL;
    wxFAIL_MSG("invalid style for in d2aStroke");
    return d2aSTROKE_NULL;
}

void d2aStroke::SetStyle(int32_t style)
{
    if (style == GetStyle())
        return;
    // Also gives an empty stroke default one-colour data, so from here on GetData is not null and
    // the present type is one-colour or bitmap.
    AllocExclusive();
    const d2aStrokeType wanted = GetTypeForStyle(style);
    const d2aStrokeType present = GetType();
    // Same kind: solid to dot (1 to 2) only changes the number. Solid to stipple (1 to 13) goes on
    // to build new data below.
    if (wanted == present) {
        if (present == d2aSTROKE_BITMAP)
            static_cast<d2aPatternStrokeData*>(GetData())->SetStyle(style);
        else
            OneColour()->SetStyle(style);
        return;
    }
    // Styles 17 to 19 hold no data, so GetStyle answers d2aSTROKE_NULLSTROKE afterwards, even when
    // d2aSTROKE_INHERIT was asked for.
    if (wanted == d2aSTROKE_NULL) {
        SetData(nullptr);
        return;
    }
    d2aOneColourStrokeData* data = nullptr;
    if (wanted == d2aSTROKE_ONE_COLOUR) {
        data = new d2aOneColourStrokeData(GetColour(), style);
    } else {
        auto* pattern = new d2aPatternStrokeData(wxNullBitmap, style);
        pattern->m_colour = GetColour();
        data = pattern;
    }
    // These getters still read the old data, so the copying must be finished before SetData
    // releases it.
    data->m_width = GetWidth();
    data->m_join = GetJoin();
    data->m_cap = GetCap();
    data->m_pixelwidth = GetPixelStroke();
    SetData(data);
}

// Every plain setter goes through here. On an empty stroke it first creates black solid data, so
// SetWidth(2) alone gives a black solid stroke of width 2.
d2aOneColourStrokeData* d2aStroke::Exclusive()
{
    AllocExclusive();
    return OneColour();
}

void d2aStroke::SetColour(const wxColour& colour)
{
    Exclusive()->m_colour = colour;
}

void d2aStroke::SetWidth(float width)
{
    Exclusive()->m_width = width;
}

void d2aStroke::SetPixelStroke(bool pixel)
{
    Exclusive()->m_pixelwidth = pixel;
}

void d2aStroke::SetCap(int32_t cap)
{
    Exclusive()->m_cap = cap;
}

void d2aStroke::SetJoin(int32_t join)
{
    Exclusive()->m_join = join;
}

// Called by AllocExclusive when a setter meets a stroke without data.
wxObjectRefData* d2aStroke::CreateRefData() const
{
    return new d2aOneColourStrokeData();
}

// Called by AllocExclusive when the data is shared. The pattern copy starts as plain stipple with
// the check off, so an empty bitmap or one without a mask raises no assertion.
wxObjectRefData* d2aStroke::CloneRefData(const wxObjectRefData* source) const
{
    const auto* from = static_cast<const d2aOneColourStrokeData*>(source);
    d2aOneColourStrokeData* copy = nullptr;
    if (from->GetType() == d2aSTROKE_BITMAP) {
        // The copy's bitmap is written under a new name at the next save.
        auto* pattern = new d2aPatternStrokeData(static_cast<const d2aPatternStrokeData*>(from)->m_stipple,
                                                 d2aSTROKE_STIPPLE, false);
        copy = pattern;
    } else {
        copy = new d2aOneColourStrokeData();
    }
    copy->m_colour = from->m_colour;
    copy->m_width = from->m_width;
    copy->m_pixelwidth = from->m_pixelwidth;
    copy->m_join = from->m_join;
    copy->m_cap = from->m_cap;
    // Assigned directly, not through SetStyle, so the style is copied unchecked and no mask is
    // built.
    copy->m_style = from->m_style;
    return copy;
}

void d2aStroke::Load(wxObject*, d2aIOHandlerXMLPull& in)
{
    in.Require(START_TAG, "o");
    // Compared as the file's bytes; a missing type matches none of the kinds.
    const std::string_view className = in.GetAttributeUtf8("classname");
    const std::string_view type = in.GetAttributeUtf8("type");
    d2aStrokeRefData* data = nullptr;
    // The class name wins over the type; other class names, such as the "d2aStroke" that Save
    // writes, leave the choice to the type.
    if (className == "d2aOneColourStroke" ||
        (className != "d2aPatternFill" && type == "d2aSTROKE_ONE_COLOUR"))
        data = new d2aOneColourStrokeData();
    else if (className == "d2aPatternFill" || type == "d2aSTROKE_BITMAP")
        data = new d2aPatternStrokeData(wxNullBitmap, d2aSTROKE_STIPPLE, false);
    // The stroke owns the data before it is filled, so an exception during loading does not leak
    // it. With no matching kind the stroke becomes empty, and the element is still read to its
    // end.
    SetData(data);
    d2aLoadStyleElement(in, data);
}

void d2aStroke::Save(wxObject*, d2aIOHandlerXMLWrite& out) const
{
    d2aStrokeRefData* data = GetData();
    const bool bitmap = data && data->GetType() == d2aSTROKE_BITMAP;
    // Without data the type is not written, so Load matches no kind and gets an empty stroke back.
    d2aSaveStyleElement(out, "d2aStroke", bitmap ? "d2aSTROKE_BITMAP" : "d2aSTROKE_ONE_COLOUR", data);
}
