/*
 * Saves, loads and assigns the style properties. Saving a fill or stroke property first asks the
 * writer for bytes kept under a key built from the value, and goes through the normal element
 * writing when there are none. The style itself is written and read in the content part, after the
 * attributes. A combined style property holds up to two such elements and tells them apart by
 * class while reading, and the shadow variant adds its two numbers as attributes.
 */
#include <derav2a/canvas/d2aStyleProperties.h>

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>

// Registers the classes with wxWidgets' class info, which creates objects by name through the
// default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(d2aFillProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aStrokeProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aFontProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aStyleProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aShadowStyleProperty, d2aStyleProperty);

namespace
{

// The style's own element goes in the child stage of the property element.
template <class Style>
void SaveStyle(const Style& style, wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part)
{
    // A null style writes no element, so reading it back leaves the property's value untouched.
    if (part == d2aXmlSer_Content && style.GetData())
        style.Save(parent, out);
}

// Reads the style element when the property element holds one.
template <class Style>
void LoadStyle(Style& style, wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    // Without a start tag here the property element is empty and the style keeps the value it had.
    if (part == d2aXmlSer_Content && in.GetEventType() == START_TAG)
        style.Load(parent, in);
}

// What the save of a property of one of the two kinds that layers hold is
// made from, or none for the other kinds: they are written as they come.
std::optional<d2aIOHandlerXMLWrite::KeptKey> KeyOf(const d2aNamedProperty& property, const d2aFill& fill)
{
    const d2aFillRefData* data = fill.GetData();
    // The exact type is compared, not a cast tried: a derived data class could hold more than the
    // key covers, and two different fills would then share the same bytes.
    if (!data || typeid(*data) != typeid(d2aOneColourFillData))
        return std::nullopt;
    const auto& one = static_cast<const d2aOneColourFillData&>(*data);
    if (!one.m_colour.IsOk())
        return std::nullopt;
    // Everything that shapes the written element has to be in the key. The id counts by its
    // address, and the class keeps fill and stroke keys apart. The style goes through 32 bits
    // first, so a negative number does not spread into the upper half: -1 becomes
    // 0x00000000FFFFFFFF. The fourth place is unused for a fill.
    return d2aIOHandlerXMLWrite::KeptKey{&typeid(property),
                                         {reinterpret_cast<std::uintptr_t>(property.GetId()),
                                          std::uint64_t(std::uint32_t(one.m_style)), one.m_colour.GetRGBA(),
                                          0}};
}

std::optional<d2aIOHandlerXMLWrite::KeptKey> KeyOf(const d2aNamedProperty& property, const d2aStroke& stroke)
{
    const d2aStrokeRefData* data = stroke.GetData();
    if (!data || typeid(*data) != typeid(d2aOneColourStrokeData))
        return std::nullopt;
    const auto& one = static_cast<const d2aOneColourStrokeData&>(*data);
    // A width that is no number is reported each time it is left out.
    if (!one.m_colour.IsOk() || !std::isfinite(one.m_width))
        return std::nullopt;
    // Packs two 32-bit values into one place of the key: low 1 and high 2 give 0x0000000200000001.
    const auto pair = [](auto low, auto high) {
        return std::uint64_t(std::uint32_t(low)) | std::uint64_t(std::uint32_t(high)) << 32;
    };
    // The width enters by its bit pattern, not rounded, so two widths share bytes when they are
    // exactly the same. 0.0 and -0.0 get separate keys, which costs one more normal write and
    // nothing else.
    return d2aIOHandlerXMLWrite::KeptKey{
        &typeid(property),
        {reinterpret_cast<std::uintptr_t>(property.GetId()), pair(one.m_style, one.m_pixelwidth),
         pair(one.m_cap, one.m_join),
         pair(std::bit_cast<std::uint32_t>(one.m_width), one.m_colour.GetRGBA())}};
}

template <class Property>
void SaveKept(Property& property, wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite)
{
    const auto key = KeyOf(property, property.GetValue());
    if (key && out.WriteKept(*key))
        return;
    // The start is taken before the element is written, so that EndKept can tell which output
    // belongs to the key.
    const d2aIOHandlerXMLWrite::KeptStart start = out.BeginKept();
    // The qualified name bypasses the override; a plain Save call would come back here without
    // end.
    property.d2aNamedProperty::Save(parent, out, towrite);
    if (key)
        out.EndKept(*key, start);
}

} // namespace

void d2aFillProperty::Save(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite)
{
    SaveKept(*this, parent, out, towrite);
}

void d2aStrokeProperty::Save(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite)
{
    SaveKept(*this, parent, out, towrite);
}

bool d2aFillProperty::CanSave() const
{
    // The comparison is by shared data, not by content: a fill that looks like the inherit fill
    // but has its own data is written. The stock pointer is tested first, as it may be null.
    return m_value.GetData() && !(d2aStockFillInherit && m_value.GetData() == d2aStockFillInherit->GetData());
}

bool d2aStrokeProperty::CanSave() const
{
    return m_value.GetData() &&
           !(d2aStockStrokeInherit && m_value.GetData() == d2aStockStrokeInherit->GetData());
}

void d2aFillProperty::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                             d2aObjectList*)
{
    SaveStyle(m_value, parent, out, part);
}

void d2aFillProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    LoadStyle(m_value, parent, in, part);
}

void d2aStrokeProperty::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                               d2aObjectList*)
{
    SaveStyle(m_value, parent, out, part);
}

void d2aStrokeProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    LoadStyle(m_value, parent, in, part);
}

void d2aStyleProperty::Assign(const d2aNamedProperty& other)
{
    // A shadow style is accepted as well, but just its stroke and fill are taken over.
    const auto* same = dynamic_cast<const d2aStyleProperty*>(&other);
    if (!same) {
        WrongClass();
        return;
    }
    m_stroke = same->m_stroke;
    m_fill = same->m_fill;
}

void d2aShadowStyleProperty::Assign(const d2aNamedProperty& other)
{
    const auto* same = dynamic_cast<const d2aShadowStyleProperty*>(&other);
    if (!same) {
        WrongClass();
        return;
    }
    // Reached after the class check, so a refused object leaves stroke, fill, depth and angle all
    // unchanged.
    d2aStyleProperty::Assign(other);
    m_depth = same->m_depth;
    m_angle = same->m_angle;
}

namespace
{

// Whether the current element describes a style of the class.
bool IsStyleElement(d2aIOHandlerXmlSerIn& in, const wxClassInfo* styleClass)
{
    // The object is created as a probe and dropped at once; the style itself is loaded afterwards
    // from the same element.
    std::unique_ptr<wxObject> created(in.CreateTagObject(styleClass));
    return created != nullptr;
}

// A style element: the shared inherit style when its style says so, else
// the style it describes.
template <class Style>
void LoadStyleElement(Style& style, const Style* inherit, wxObject* parent, d2aIOHandlerXmlSerIn& in)
{
    // Assigning the stock handle shares its data, which is how an inherit style is recognised by
    // pointer elsewhere. The element is then passed over up to and beyond its end tag, leaving the
    // reader on whatever follows. Without a stock style the element is loaded like the others.
    if (in.GetAttributeValue("style") == "inherit" && inherit) {
        style = *inherit;
        in.SkipSubTree();
        in.Require(END_TAG, "o");
        in.Next();
        return;
    }
    style.Load(parent, in);
}

} // namespace

void d2aStyleProperty::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                              d2aObjectList*)
{
    SaveStyle(m_fill, parent, out, part);
    SaveStyle(m_stroke, parent, out, part);
}

void d2aStyleProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part != d2aXmlSer_Content)
        return;
    // Each branch has to move the reader past its element, or the loop would meet the same start
    // tag again. The order of fill and stroke in the input does not matter, since the class of the
    // element decides.
    while (in.AtStartTag("o")) {
        if (IsStyleElement(in, wxCLASSINFO(d2aFill))) {
            LoadStyleElement(m_fill, d2aStockFillInherit, parent, in);
        } else if (IsStyleElement(in, wxCLASSINFO(d2aStroke))) {
            LoadStyleElement(m_stroke, d2aStockStrokeInherit, parent, in);
        } else {
            // A style this program does not know keeps the style empty.
            TheGeneralGlobal->ReportErrorF(d2aError_XMLparse,
                                           _("could not create style %s, will be skipped line %d"),
                                           in.GetAttributeValue("classname"), in.GetCurrentLineNumber());
            in.SkipSubTree();
            in.Require(END_TAG, "o");
            in.Next();
        }
    }
}

void d2aShadowStyleProperty::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                    d2aObjectList* towrite)
{
    if (part == d2aXmlSer_attrib) {
        out.WriteAttribute("depth", m_depth);
        out.WriteAttribute("angle", m_angle);
    }
    d2aStyleProperty::DoSave(parent, out, part, towrite);
}

void d2aShadowStyleProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    if (part == d2aXmlSer_attrib) {
        // A missing attribute reads as 0, for the angle too, although a newly made property starts
        // at 30.
        m_depth = in.GetAttributeValueDouble("depth", 0);
        m_angle = in.GetAttributeValueDouble("angle", 0);
    }
    d2aStyleProperty::DoLoad(parent, in, part);
}
