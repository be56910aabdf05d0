// The XML forms of the named properties: one `o` element with the class
// name, the id's name and the value's attribute.
#include <derav2a/general/d2aNamedProperty.h>

#include <wx/intl.h>

#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aProperty.h>
#include <derav2a/general/d2aPropertyIdTyped.h>
#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

// ---------------------------------------------------------------- base

void d2aNamedProperty::Save(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite)
{
    const d2aPropertyId* id = GetId();
    if (!id || id->CheckFlags(d2aPropertyId::NotSaved))
        return;
    out.WritePreparedStart("o");
    out.WriteClassName(GetClassInfo());
    out.WritePreparedAttribute(" name=\"", id->GetName());
    DoSave(parent, out, d2aXmlSer_attrib, towrite);
    out.WriteEndAttributes();
    DoSave(parent, out, d2aXmlSer_Content, towrite);
    out.WriteEndElement();
}

void d2aNamedProperty::Load(wxObject* parent, d2aIOHandlerXmlSerIn& in)
{
    in.Require(START_TAG, "o");
    if (!in.HasAttribute("classname"))
        in.RequireAttributeValue("classname"); // raises the missing-attribute failure
    if (!in.HasAttribute("name"))
        in.RequireAttributeValue("name");
    if (d2aObject* object = dynamic_cast<d2aObject*>(parent)) {
        m_id = in.FindPropertyIdByTag(object, *this);
        if (!m_id)
            in.SetError(TheGeneralGlobal->GetLastError());
    } else {
        WrongClass();
    }
    DoLoad(parent, in, d2aXmlSer_attrib);
    in.Next();
    DoLoad(parent, in, d2aXmlSer_Content);
    in.Require(END_TAG, "o");
    in.Next();
}

void d2aNamedProperty::DoSave(wxObject*, d2aIOHandlerXmlSerOut&, d2aXmlSerIOMode, d2aObjectList*) {}

void d2aNamedProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    // Load has bound the id already when it could; the name is read again
    // only for a property read without it.
    if (part != d2aXmlSer_attrib || m_id)
        return;
    const wxString name = in.RequireAttributeValue("name");
    d2aObject* object = dynamic_cast<d2aObject*>(parent);
    if (!object) {
        WrongClass();
        return;
    }
    // The id registered under the name, unless Load found that id to be of
    // another value type and bound this property to one of its own type.
    const d2aPropertyId* byName = object->GetPropertyIdByName(name);
    if (byName && byName->AcceptsProperty(this))
        m_id = byName;
}

namespace
{

void ReportUnknownName(const wxString& name)
{
    TheGeneralGlobal->ReportErrorF(
        d2aError_XMLparse,
        _("Property with name: %s has no internal d2aPropertyId, binding this name to an internal property"),
        name);
}

// Ids for property names that no class registered, made when a file names
// them. A name that some file used with another value type gets a second id
// of this type, kept outside the class table (whose entry under the name
// stays), so that a property of that name is never dropped for its type.
struct IdsCreatedOnLoad {
    size_t max = 1024;
    size_t created = 0;
    bool reported = false;
};

IdsCreatedOnLoad& CreatedOnLoad()
{
    static IdsCreatedOnLoad ids;
    return ids;
}

// Counts one more id made on load; false, with one report, once the cap is
// reached.
bool MayCreateIdOnLoad(const wxString& name)
{
    IdsCreatedOnLoad& ids = CreatedOnLoad();
    if (ids.created < ids.max) {
        ++ids.created;
        return true;
    }
    if (!ids.reported) {
        ids.reported = true;
        TheGeneralGlobal->ReportErrorF(
            d2aError_XMLparse,
            _("Too many unknown property names: %s and further unknown properties are skipped"), name);
    }
    return false;
}

template <class Id>
const d2aPropertyId* FindOrCreateTypedId(const d2aNamedProperty& property, d2aObject* object,
                                         const wxString& name, const typename Id::ValueType& defaultValue)
{
    const d2aPropertyId* id = object->GetPropertyIdByName(name);
    if (id && id->AcceptsProperty(&property))
        return id;
    static std::map<wxString, d2aPropertyIdPtr> otherType;
    if (id) {
        const auto known = otherType.find(name);
        if (known != otherType.end())
            return known->second.Get();
    }
    if (!MayCreateIdOnLoad(name))
        return nullptr;
    if (!id) {
        Id* created = new Id(name, d2aPropertyId::CreatedOnLoad, defaultValue);
        d2aObject::AddPropertyId(created);
        return created;
    }
    d2aPropertyIdPtr& second = otherType[name];
    second = new Id(name, d2aPropertyId::CreatedOnLoad, defaultValue);
    return second.Get();
}

} // namespace

size_t d2aNamedProperty::SetMaxIdsCreatedOnLoad(size_t max)
{
    IdsCreatedOnLoad& ids = CreatedOnLoad();
    ids.reported = false;
    return std::exchange(ids.max, max);
}

size_t d2aNamedProperty::GetIdsCreatedOnLoad()
{
    return CreatedOnLoad().created;
}

const d2aPropertyId* d2aNamedProperty::FindOrCreateId(d2aObject* object, const wxString& name)
{
    const d2aPropertyId* id = object->GetPropertyIdByName(name);
    if (id && id->AcceptsProperty(this))
        return id;
    ReportUnknownName(name);
    return nullptr;
}

const d2aPropertyId* d2aBoolProperty::FindOrCreateId(d2aObject* object, const wxString& name)
{
    return FindOrCreateTypedId<d2aPropertyIdBool>(*this, object, name, false);
}

const d2aPropertyId* d2aInt32Property::FindOrCreateId(d2aObject* object, const wxString& name)
{
    return FindOrCreateTypedId<d2aPropertyIdInt32>(*this, object, name, 0);
}

const d2aPropertyId* d2aDoubleProperty::FindOrCreateId(d2aObject* object, const wxString& name)
{
    return FindOrCreateTypedId<d2aPropertyIdDouble>(*this, object, name, 0);
}

const d2aPropertyId* d2aStringProperty::FindOrCreateId(d2aObject* object, const wxString& name)
{
    return FindOrCreateTypedId<d2aPropertyIdString>(*this, object, name, wxString());
}

// ---------------------------------------------------------------- values

template <class Derived, class T>
void d2aAttrValuePropertyT<Derived, T>::SaveValue(d2aIOHandlerXmlSerOut& out, T& value)
{
    out.WriteAttribute("value", value);
}

template <class Derived, class T>
void d2aAttrValuePropertyT<Derived, T>::LoadValue(d2aIOHandlerXmlSerIn& in, T& value)
{
    value = in.GetAttributeValueNumber<T>("value", T(0));
}

template <class Derived, class T>
void d2aAttrValuePropertyT<Derived, T>::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                               d2aObjectList*)
{
    if (part == d2aXmlSer_attrib)
        Derived::SaveValue(out, this->m_value);
}

template <class Derived, class T>
void d2aAttrValuePropertyT<Derived, T>::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in,
                                               d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib)
        Derived::LoadValue(in, this->m_value);
}

// Every class's reading and writing, made here where the reader and the
// writer are known.
#define D2A_ATTR_VALUE_PROPERTY_IO(Class, T)                                                                 \
    template void d2aAttrValuePropertyT<Class, T>::DoSave(wxObject*, d2aIOHandlerXmlSerOut&,                 \
                                                          d2aXmlSerIOMode, d2aObjectList*);                  \
    template void d2aAttrValuePropertyT<Class, T>::DoLoad(wxObject*, d2aIOHandlerXmlSerIn&, d2aXmlSerIOMode);

D2A_ATTR_VALUE_PROPERTY_IO(d2aBoolProperty, bool)
D2A_ATTR_VALUE_PROPERTY_IO(d2aInt16Property, int16_t)
D2A_ATTR_VALUE_PROPERTY_IO(d2aUint16Property, uint16_t)
D2A_ATTR_VALUE_PROPERTY_IO(d2aInt32Property, int32_t)
D2A_ATTR_VALUE_PROPERTY_IO(d2aUint32Property, uint32_t)
D2A_ATTR_VALUE_PROPERTY_IO(d2aFloatProperty, float)
D2A_ATTR_VALUE_PROPERTY_IO(d2aDoubleProperty, double)
D2A_ATTR_VALUE_PROPERTY_IO(d2aStringProperty, wxString)
D2A_ATTR_VALUE_PROPERTY_IO(d2aColourProperty, wxColour)
D2A_ATTR_VALUE_PROPERTY_IO(d2aDateTimeProperty, wxDateTime)
D2A_ATTR_VALUE_PROPERTY_IO(d2aFileNameProperty, wxFileName)
D2A_ATTR_VALUE_PROPERTY_IO(d2aArrayStringProperty, wxArrayString)

void d2aBoolProperty::LoadValue(d2aIOHandlerXmlSerIn& in, bool& value)
{
    value = in.GetAttributeValueBool("value", true);
}

void d2aUint32Property::LoadValue(d2aIOHandlerXmlSerIn& in, uint32_t& value)
{
    // A negative 32-bit number keeps its bit pattern.
    const int64_t read = in.GetAttributeValueLongLong("value", 0);
    const bool fits =
        read >= std::numeric_limits<int32_t>::min() && read <= std::numeric_limits<uint32_t>::max();
    value = fits ? uint32_t(read) : 0;
}

void d2aFloatProperty::LoadValue(d2aIOHandlerXmlSerIn& in, float& value)
{
    const double read = in.GetAttributeValueDouble("value", 0);
    if (std::fabs(read) <= std::numeric_limits<float>::max()) {
        value = float(read);
        return;
    }
    in.ReportNotFinite("value");
    value = 0;
}

void d2aStringProperty::SaveValue(d2aIOHandlerXmlSerOut& out, wxString& value)
{
    out.WriteAttributeEnt("value", value);
}

void d2aStringProperty::LoadValue(d2aIOHandlerXmlSerIn& in, wxString& value)
{
    value = in.GetAttributeValue("value", wxString());
}

void d2aColourProperty::SaveValue(d2aIOHandlerXmlSerOut& out, wxColour& value)
{
    wxString text;
    if (value.IsOk() && value.Alpha() == wxALPHA_OPAQUE)
        text.Printf("%d %d %d", value.Red(), value.Green(), value.Blue());
    else if (value.IsOk())
        text = "#" + ColourToHexText(value); // keeps the alpha of a translucent colour
    out.WriteAttribute("colour", text);
}

void d2aColourProperty::LoadValue(d2aIOHandlerXmlSerIn& in, wxColour& value)
{
    value = ParseSvgColour(in.GetAttributeValue("colour", wxString()));
}

void d2aDateTimeProperty::SaveValue(d2aIOHandlerXmlSerOut& out, wxDateTime& value)
{
    if (!value.IsValid())
        value = wxDateTime::Now();
    out.WriteAttribute("datetime", DateTimeToText(value, 'T'));
}

void d2aDateTimeProperty::LoadValue(d2aIOHandlerXmlSerIn& in, wxDateTime& value)
{
    const wxString text = in.GetAttributeValue("datetime", wxString());
    if (DateTimeFromText(text, value, 'T'))
        return;
    wxString::const_iterator end;
    if (!value.ParseFormat(text, "%c", &end))
        value = wxDateTime::Now();
}

void d2aFileNameProperty::SaveValue(d2aIOHandlerXmlSerOut& out, wxFileName& value)
{
    out.WriteAttribute("fullfilename", value.GetFullPath());
}

void d2aFileNameProperty::LoadValue(d2aIOHandlerXmlSerIn& in, wxFileName& value)
{
    value.Assign(in.GetAttributeValue("fullfilename", wxString()), wxPATH_NATIVE);
}

void d2aArrayStringProperty::SaveValue(d2aIOHandlerXmlSerOut& out, wxArrayString& value)
{
    out.WriteAttribute("value", wxJoin(value, ',', '\0'));
}

void d2aArrayStringProperty::LoadValue(d2aIOHandlerXmlSerIn& in, wxArrayString& value)
{
    // Empty pieces between two commas count; nothing comes after a final one.
    const wxString text = in.GetAttributeValue("value", wxString());
    size_t start = 0;
    while (start < text.length()) {
        const size_t comma = text.find(',', start);
        if (comma == wxString::npos) {
            value.Add(text.Mid(start));
            break;
        }
        value.Add(text.Mid(start, comma - start));
        start = comma + 1;
    }
}

void d2aUriProperty::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList*)
{
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("uri", m_value.BuildURI());
}

void d2aUriProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib)
        m_value = wxURI(in.GetAttributeValue("uri", wxString()));
}

// ---------------------------------------------------------------- references

namespace
{

// The element inside a reference property's element. At the attributes the
// holder is emptied. A reference element names an object written earlier:
// the holder aims at it now or once it is read, and the stand-in the element
// was read into is never held. An object element's object is handed back to
// the caller, which keeps it or lets it die.
template <class Ptr>
d2aSmrtPtr<d2aObject> LoadHeldReference(d2aNamedProperty* property, Ptr& holder, d2aIOHandlerXmlSerIn& in,
                                        d2aXmlSerIOMode part)
{
    if (part == d2aXmlSer_attrib) {
        holder = nullptr;
        return nullptr;
    }
    if (in.GetEventType() == END_TAG)
        return nullptr;
    d2aSmrtPtr<d2aObject> loaded = in.LoadOneObject(property);
    if (!loaded || in.GetLastObjectLoadedId().empty())
        return loaded;
    if (!in.ResolveOrAdd(&holder))
        in.KeepUntilLinked(property);
    return nullptr;
}

} // namespace

void d2aProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    // The holder takes the object an object element brings, or stays empty
    // when the file has none.
    if (d2aSmrtPtr<d2aObject> loaded = LoadHeldReference(this, m_value, in, part))
        m_value = loaded;
}

void d2aAutoZeroProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    // The holder owns nothing: an object written here in full lives on while
    // the file is read, for the counted references to it that come later,
    // and dies after the load when none took it.
    if (d2aSmrtPtr<d2aObject> loaded = LoadHeldReference(this, m_value, in, part)) {
        m_value = loaded.Get();
        in.KeepUntilLinked(loaded.Get());
    }
}

void d2aVoidPtrProperty::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList*)
{
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("value", "VOID");
}

void d2aVoidPtrProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    m_value = nullptr;
}
