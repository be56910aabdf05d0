/*
 * Turns a transform and an indexed point into text and back, for display and as XML attributes of
 * canvas files. Saving writes the same text that StringValueRepresentation returns, and loading
 * parses it again, so a change to that text also changes the file format. Both DoLoad methods let
 * the base class load first and then share LoadAttribute, which acts in the attribute pass only.
 */
#include <derav2a/artbase/d2aMatrixProperty.h>
#include <derav2a/artbase/d2aTransformText.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

// The run-time class information creates objects through the default constructor, so both classes
// must keep one.
wxIMPLEMENT_DYNAMIC_CLASS(d2aMatrixProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aPoint2DProperty, d2aNamedProperty);

namespace
{

// Reads one attribute in the attribute pass. An empty or missing value
// leaves the property as it is; one that does not read is reported with the
// line and loading goes on.
template <class Parse>
void LoadAttribute(d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part, const char* name, const wxString& message,
                   Parse parse)
{
    if (part != d2aXmlSer_attrib)
        return;
    const wxString text = in.GetAttributeValue(name, wxString());
    // The message must take the rejected text first and the line number second.
    if (!text.empty() && !parse(text))
        TheGeneralGlobal->ReportErrorF(d2aError_XMLparse, message, text, in.GetCurrentLineNumber());
}

} // namespace

// Parses into a local matrix first, so no property is created for a text that fails; the parser's
// error text is dropped and null is the only sign.
d2aMatrixProperty* d2aMatrixProperty::CreatePropertyFromString(const d2aPropertyId* id, const wxString& text)
{
    d2aAffineMatrix matrix;
    wxString error;
    if (!ParseCvgTransform(matrix, text, error))
        return nullptr;
    return new d2aMatrixProperty(id, matrix);
}

wxString d2aMatrixProperty::StringRepresentation() const
{
    return GetName() + " = " + StringValueRepresentation();
}

wxString d2aMatrixProperty::StringValueRepresentation() const
{
    return d2aMatrixToText(m_value);
}

void d2aMatrixProperty::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList*)
{
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("transform", StringValueRepresentation());
}

void d2aMatrixProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    LoadAttribute(in, part, "transform", _("CVG : invalid transform %s at line %d"),
                  [this](const wxString& text) {
                      // Not passed on: LoadAttribute reports the failure with the text and its
                      // line.
                      wxString error;
                      return ParseCvgTransform(m_value, text, error);
                  });
}

// ---------------------------------------------------------------------------

d2aPoint2DProperty::d2aPoint2DProperty(const d2aPropertyId* id, const wxPoint2DDouble& point, int32_t index,
                                       bool afterInversion)
    : d2aNamedProperty(id), m_point(point), m_index(index), m_afterInversion(afterInversion)
{
}

// Another class is reported through WrongClass and leaves this property unchanged. A field added
// to the class must be copied here too, or AssignCopiesAll no longer holds.
void d2aPoint2DProperty::Assign(const d2aNamedProperty& other)
{
    const auto* same = dynamic_cast<const d2aPoint2DProperty*>(&other);
    if (!same) {
        WrongClass();
        return;
    }
    m_point = same->m_point;
    m_index = same->m_index;
    m_afterInversion = same->m_afterInversion;
}

wxString d2aPoint2DProperty::StringRepresentation() const
{
    return GetName() + " = " + StringValueRepresentation();
}

// Index and flag are part of the text, since DoLoad restores all three values from this one
// attribute.
wxString d2aPoint2DProperty::StringValueRepresentation() const
{
    return d2aPointToText(m_point, m_index, m_afterInversion);
}

void d2aPoint2DProperty::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList*)
{
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("point2d", StringValueRepresentation());
}

// The point is read back from the form it is written in.
void d2aPoint2DProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    LoadAttribute(
        in, part, "point2d", _("CVG : invalid point2d %s at line %d"),
        [this](const wxString& text) { return d2aTextToPoint(text, m_point, m_index, m_afterInversion); });
}

// The copy constructor is defaulted, so it takes the base part and any new field along; the
// options and the reference map are not used.
d2aNamedProperty* d2aPoint2DProperty::DoClone(uint32_t, d2aRefMap*) const
{
    return new d2aPoint2DProperty(*this);
}
