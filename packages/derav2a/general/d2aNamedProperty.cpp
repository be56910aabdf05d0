/*
 * Supplies the shared behaviour of named properties and the conversions between their values and
 * text. The base class counts its owners and answers each typed getter with a failed assertion and
 * a zero value, so a value class overrides the getters that fit it. Going out, a value passes
 * through its class's ValueText; coming in, CreateFromString parses the text and returns a new
 * property bound to the given id. Text that does not parse gives a default such as 0, false or an
 * invalid value instead of an error. The colour functions at the end try one notation after
 * another and serve the colour property as well as outside callers.
 */
#include <derav2a/general/d2aNamedProperty.h>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include <cerrno>
#include <limits>

#include <derav2a/general/d2aNumberText.h>
#include <derav2a/general/d2aValueUtils.h>

// The base has pure virtual methods and cannot be created by class name. The classes below can,
// through their default constructor, which leaves the id null until one is bound.
wxIMPLEMENT_ABSTRACT_CLASS(d2aNamedProperty, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(d2aBoolProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aInt16Property, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aUint16Property, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aInt32Property, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aUint32Property, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aFloatProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aDoubleProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aStringProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aColourProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aDateTimeProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aFileNameProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aArrayStringProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aUriProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aPathListProperty, d2aNamedProperty);

// ---------------------------------------------------------------- base

const d2aPropertyId* d2aNamedProperty::GetId() const
{
    // A missing id asserts but is still returned as null, which GetName turns into an empty name.
    // HasId asks the same question without the assertion.
    wxASSERT_MSG(m_id, "id not set in property");
    return m_id;
}

wxString d2aNamedProperty::GetName() const
{
    const d2aPropertyId* id = GetId();
    return id ? id->GetName() : wxString();
}

bool d2aNamedProperty::SmrtPtrRelease()
{
    // The count starts at 0, so a new property belongs to nobody until SmrtPtrOwn is called. With
    // two owners the first release goes from 2 to 1 and returns false; the second deletes the
    // object and returns true, after which the caller must not touch it. Counted properties must
    // therefore come from new.
    --m_refcount;
    wxASSERT_MSG(m_refcount >= 0, "d2aNamedProperty Own/Release not matched (extra Release calls)");
    if (m_refcount > 0)
        return false;
    delete this;
    return true;
}

void d2aNamedProperty::WrongClass()
{
    // Reached from Assign when the other property is of a different class; the value held stays as
    // it was.
    wxFAIL_MSG("wxStaticCast() used incorrectly");
}

wxString d2aNamedProperty::GetString() const
{
    // This and the getters below run only when a class has no override for the type asked for.
    // Without assertions the caller just gets the empty or zero value.
    wxFAIL_MSG("Not derived from d2aStringProperty");
    return wxString();
}

double d2aNamedProperty::GetDouble() const
{
    wxFAIL_MSG("Not derived from d2aDoubleProperty");
    return 0;
}

float d2aNamedProperty::GetFloat() const
{
    wxFAIL_MSG("Not derived from d2aFloatProperty");
    return 0;
}

bool d2aNamedProperty::GetBool() const
{
    wxFAIL_MSG("Not derived from d2aBoolProperty");
    return false;
}

int16_t d2aNamedProperty::GetInt16() const
{
    wxFAIL_MSG("Not derived from d2aInt16Property");
    return 0;
}

uint16_t d2aNamedProperty::GetUint16() const
{
    wxFAIL_MSG("Not derived from d2aUint16Property");
    return 0;
}

int32_t d2aNamedProperty::GetInt32() const
{
    wxFAIL_MSG("Not derived from d2aInt32Property");
    return 0;
}

uint32_t d2aNamedProperty::GetUint32() const
{
    wxFAIL_MSG("Not derived from d2aUint32Property");
    return 0;
}

void* d2aNamedProperty::GetVoidPtr() const
{
    wxFAIL_MSG("Not derived from d2aVoidPtrProperty");
    return nullptr;
}

d2aObject* d2aNamedProperty::GetRefObject() const
{
    wxFAIL_MSG("Not derived from d2aProperty");
    return nullptr;
}

wxString d2aNamedProperty::StringValueRepresentation() const
{
    wxASSERT(0);
    return wxString();
}

// Does nothing, which matches WalksNoObject answering true; a class that overrides one to reach an
// object must override the other.
void d2aNamedProperty::DoWalker(wxObject*, d2aWalkerIOHandler&) {}

// ---------------------------------------------------------------- text forms

namespace
{

template <class T> T LeadingNumber(const wxString& text)
{
    T value = 0;
    // A refused text gives 0 whatever the call may have left in value.
    if (!d2aTextToNumber(text, value, d2aNumberEnd::Prefix))
        return 0;
    return value;
}

wxString ColourTriple(const wxColour& c)
{
    // An invalid colour has no components to read, so it is shown as empty text. Pure red gives
    // "{255 0 0}"; alpha is not shown.
    if (!c.IsOk())
        return wxString();
    return wxString::Format("{%d %d %d}", c.Red(), c.Green(), c.Blue());
}

} // namespace

d2aBoolProperty* d2aBoolProperty::CreateFromString(const d2aPropertyId* id, const wxString& text)
{
    wxString t = text.Lower();
    t.Trim(true).Trim(false);
    // Case and outer blanks do not count, so " YES " is true, and the user's translated word for
    // yes is accepted beside the English ones. Everything else, empty text included, is false.
    const bool yes = t == "true" || t == "yes" || t == "y" || t == "1" || t == wxString(_("yes")).Lower();
    return new d2aBoolProperty(id, yes);
}

d2aUint16Property* d2aUint16Property::CreateFromString(const d2aPropertyId* id, const wxString& text)
{
    // Read as 32 bits and then narrowed to the low 16: 65535 stays as it is, 65536 becomes 0.
    return new d2aUint16Property(id, uint16_t(LeadingNumber<uint32_t>(text)));
}

d2aInt32Property* d2aInt32Property::CreateFromString(const d2aPropertyId* id, const wxString& text)
{
    return new d2aInt32Property(id, LeadingNumber<int32_t>(text));
}

d2aUint32Property* d2aUint32Property::CreateFromString(const d2aPropertyId* id, const wxString& text)
{
    return new d2aUint32Property(id, LeadingNumber<uint32_t>(text));
}

// Three decimals in a width of at least six, so 2.5 is shown as " 2.500". ValueText goes through
// d2aDoubleToText instead.
wxString d2aFloatProperty::StringRepresentation() const
{
    // For the user's eyes: the locale's decimal separator.
    return wxString::Format("%s = %6.3f", GetName(), double(m_value));
}

wxString d2aFloatProperty::ValueText(float value)
{
    return d2aDoubleToText(value);
}

wxString d2aDoubleProperty::ValueText(double value)
{
    return d2aDoubleToText(value);
}

d2aDoubleProperty* d2aDoubleProperty::CreateFromString(const d2aPropertyId* id, const wxString& text)
{
    // Typed by the user: the number is read in the user's locale.
    const wxStringCharType* start = text.wx_str();
    wxStringCharType* end = nullptr;
    // wxStrtod sets errno on a range error but does not clear it on success; a stale ERANGE would
    // turn a good number into 0.
    errno = 0;
    double value = wxStrtod(start, &end);
    // No digits at all or a number out of range gives 0. Text after the number is ignored, so
    // "12abc" gives 12.
    if (end == start || errno == ERANGE)
        value = 0;
    return new d2aDoubleProperty(id, value);
}

d2aStringProperty* d2aStringProperty::CreateFromString(const d2aPropertyId* id, const wxString& text)
{
    return new d2aStringProperty(id, text);
}

wxString d2aColourProperty::ValueText(const wxColour& value)
{
    return ColourTriple(value);
}

d2aColourProperty* d2aColourProperty::CreateFromString(const d2aPropertyId* id, const wxString& text)
{
    return new d2aColourProperty(id, ParseSvgColour(text));
}

wxString d2aDateTimeProperty::ValueText(const wxDateTime& value)
{
    return value.IsValid() ? DateTimeToText(value, 'T') : wxString();
}

d2aDateTimeProperty* d2aDateTimeProperty::CreateFromString(const d2aPropertyId* id, const wxString& text)
{
    wxDateTime value;
    // The same 'T' is passed here as in ValueText, so both directions agree on the form. On
    // failure the value is reset, so nothing half read is kept.
    if (!DateTimeFromText(text, value, 'T'))
        value = wxDateTime();
    return new d2aDateTimeProperty(id, value);
}

wxString d2aArrayStringProperty::ValueText(const wxArrayString& value)
{
    wxString all;
    for (const wxString& item : value)
        all += item;
    return all;
}

d2aUriProperty* d2aUriProperty::CreateFromString(const d2aPropertyId* id, const wxString& text)
{
    return new d2aUriProperty(id, wxURI(text));
}

d2aPathListProperty* d2aPathListProperty::CreateFromString(const d2aPropertyId* id, const wxString& text)
{
    d2aPathList list;
    list.Add(text);
    return new d2aPathListProperty(id, list);
}

// ---------------------------------------------------------------- colours

namespace
{

int HexPair(const wxString& text, size_t at)
{
    unsigned long v = 0;
    const wxString pair = text.Mid(at, 2);
    // The digits are checked first because ToULong would also take a sign, as in "+5". Mid returns
    // fewer than two characters near the end of the text, which counts as 0 too. "80" gives 128.
    if (pair.length() != 2 || !wxIsxdigit(pair[0]) || !wxIsxdigit(pair[1]) || !pair.ToULong(&v, 16))
        return 0;
    return int(v);
}

bool AllHex(const wxString& text)
{
    // Empty text passes, so the caller checks the length as well.
    for (wxUniChar c : text)
        if (!wxIsxdigit(c))
            return false;
    return true;
}

bool UnsignedDecimal(const wxString& text, int& value)
{
    if (text.empty())
        return false;
    // Digits alone are accepted: signs and blanks are refused before ToULong could let them
    // through. 255 passes, 256 does not, and value is written only on success.
    for (wxUniChar c : text)
        if (c < '0' || c > '9')
            return false;
    unsigned long v = 0;
    if (!text.ToULong(&v) || v > 255)
        return false;
    value = int(v);
    return true;
}

bool ThreeNumbers(const wxArrayString& pieces, wxColour& colour)
{
    int rgb[3];
    if (pieces.size() != 3)
        return false;
    // The colour is set only after all three numbers have passed, so a failed attempt leaves it
    // untouched for the next notation.
    for (size_t i = 0; i < 3; ++i)
        if (!UnsignedDecimal(pieces[i], rgb[i]))
            return false;
    colour.Set(rgb[0], rgb[1], rgb[2], wxALPHA_OPAQUE);
    return true;
}

wxColour ParseRgbFunction(const wxString& text)
{
    const int close = text.Find(')', true);
    // The caller has matched the four characters "rgb(", so a closing bracket lies at 4 or later
    // and the length is not negative. In "rgb(10, 20, 30)" it is at 14, and the ten characters
    // from 4 are "10, 20, 30".
    const wxString inner = close == wxNOT_FOUND ? wxString() : text.Mid(4, close - 4);
    const wxArrayString pieces = wxSplit(inner, ',', '\0');
    // A wrong count only warns and the parse goes on: a missing component counts as 0, a fourth is
    // ignored. "rgb(300,5)" gives 0, 5, 0 with three warnings: for the count, for 300 and for the
    // missing blue.
    if (pieces.size() != 3)
        wxLogWarning(_("Invalid RGB value"));
    int rgb[3] = {0, 0, 0};
    for (size_t i = 0; i < 3; ++i) {
        wxString piece = i < pieces.size() ? pieces[i] : wxString();
        piece.Trim(true).Trim(false);
        long v = 0;
        if (piece.ToLong(&v) && v >= 0 && v <= 255)
            rgb[i] = int(v);
        else
            wxLogWarning(_("Invalid RGB value"));
    }
    return wxColour(rgb[0], rgb[1], rgb[2], wxALPHA_OPAQUE);
}

} // namespace

wxColour HexToColour(const wxString& text)
{
    // "FF8000" gives 255, 128, 0 and opaque; "FF800080" adds an alpha of 128.
    if (text.length() == 6)
        return wxColour(HexPair(text, 0), HexPair(text, 2), HexPair(text, 4), wxALPHA_OPAQUE);
    if (text.length() == 8)
        return wxColour(HexPair(text, 0), HexPair(text, 2), HexPair(text, 4), HexPair(text, 6));
    return wxColour(0, 0, 0, wxALPHA_OPAQUE);
}

wxColour ParseSvgColour(const wxString& given)
{
    wxString text = given;
    text.Trim(true).Trim(false);
    // A leading "#" or "rgb(" settles the notation: faulty text after it gives a colour with zeros
    // and is not tried as a name.
    if (text.StartsWith("#"))
        return HexToColour(text.Mid(1));
    if (text.Left(4).Lower() == "rgb(")
        return ParseRgbFunction(text);
    // The length is tested as well, so that short names made of hex letters and plain numbers go
    // on to the later forms.
    if (text.length() == 6 && AllHex(text))
        return HexToColour(text);
    wxColour colour;
    // The null escape character turns off wxSplit's backslash handling.
    if (ThreeNumbers(wxSplit(text, ',', '\0'), colour))
        return colour;
    // This mode drops empty tokens, so doubled blanks between the numbers do no harm.
    if (ThreeNumbers(wxStringTokenize(text, " ", wxTOKEN_STRTOK), colour))
        return colour;
    if (text.empty())
        return wxColour();
    // A name the database does not know also comes back as an invalid colour, so callers test
    // IsOk.
    return wxTheColourDatabase->Find(text);
}
