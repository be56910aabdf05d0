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
    out.WriteStartElementAttributes("o");
    out.WriteAttribute("classname", GetClassInfo()->GetClassName());
    out.WriteAttribute("name", id->GetName());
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

void d2aBoolProperty::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList*)
{
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("value", m_value);
}

void d2aBoolProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib)
        m_value = in.GetAttributeValueBool("value", true);
}

void d2aInt16Property::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList*)
{
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("value", m_value);
}

void d2aInt16Property::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib)
        m_value = in.GetAttributeValueNumber<int16_t>("value", 0);
}

void d2aUint16Property::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList*)
{
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("value", m_value);
}

void d2aUint16Property::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib)
        m_value = in.GetAttributeValueNumber<uint16_t>("value", 0);
}

void d2aInt32Property::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList*)
{
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("value", m_value);
}

void d2aInt32Property::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib)
        m_value = in.GetAttributeValueInt("value", 0);
}

void d2aUint32Property::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList*)
{
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("value", m_value);
}

void d2aUint32Property::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    // Unsigned values above the signed range must read back as written; a
    // negative 32-bit number keeps its bit pattern.
    const int64_t value = in.GetAttributeValueLongLong("value", 0);
    const bool fits =
        value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<uint32_t>::max();
    m_value = fits ? uint32_t(value) : 0;
}

void d2aFloatProperty::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList*)
{
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("value", m_value);
}

void d2aFloatProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    const double value = in.GetAttributeValueDouble("value", 0);
    if (std::fabs(value) <= std::numeric_limits<float>::max()) {
        m_value = float(value);
        return;
    }
    in.ReportNotFinite("value");
    m_value = 0;
}

void d2aDoubleProperty::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList*)
{
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("value", m_value);
}

void d2aDoubleProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib)
        m_value = in.GetAttributeValueDouble("value", 0);
}

void d2aStringProperty::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList*)
{
    if (part == d2aXmlSer_attrib)
        out.WriteAttributeEnt("value", m_value);
}

void d2aStringProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib)
        m_value = in.GetAttributeValue("value", wxString());
}

void d2aColourProperty::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList*)
{
    if (part != d2aXmlSer_attrib)
        return;
    wxString text;
    if (m_value.IsOk() && m_value.Alpha() == wxALPHA_OPAQUE)
        text.Printf("%d %d %d", m_value.Red(), m_value.Green(), m_value.Blue());
    else if (m_value.IsOk())
        text = "#" + ColourToHexText(m_value); // keeps the alpha of a translucent colour
    out.WriteAttribute("colour", text);
}

void d2aColourProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib)
        m_value = ParseSvgColour(in.GetAttributeValue("colour", wxString()));
}

void d2aDateTimeProperty::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList*)
{
    if (part != d2aXmlSer_attrib)
        return;
    if (!m_value.IsValid())
        m_value = wxDateTime::Now();
    out.WriteAttribute("datetime", DateTimeToText(m_value, 'T'));
}

void d2aDateTimeProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    const wxString text = in.GetAttributeValue("datetime", wxString());
    if (DateTimeFromText(text, m_value, 'T'))
        return;
    wxString::const_iterator end;
    if (!m_value.ParseFormat(text, "%c", &end))
        m_value = wxDateTime::Now();
}

void d2aFileNameProperty::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList*)
{
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("fullfilename", m_value.GetFullPath());
}

void d2aFileNameProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib)
        m_value.Assign(in.GetAttributeValue("fullfilename", wxString()), wxPATH_NATIVE);
}

void d2aArrayStringProperty::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                    d2aObjectList*)
{
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("value", wxJoin(m_value, ',', '\0'));
}

void d2aArrayStringProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    // Empty pieces between two commas count; nothing comes after a final one.
    const wxString text = in.GetAttributeValue("value", wxString());
    size_t start = 0;
    while (start < text.length()) {
        const size_t comma = text.find(',', start);
        if (comma == wxString::npos) {
            m_value.Add(text.Mid(start));
            break;
        }
        m_value.Add(text.Mid(start, comma - start));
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

void d2aProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib) {
        m_value = nullptr;
        return;
    }
    if (in.GetEventType() == END_TAG)
        return;
    // The stand-in of a reference element is never held: the holder takes
    // the object it stands for, or stays empty when the file has none.
    const d2aSmrtPtr<d2aObject> loaded = in.LoadOneObject(this);
    if (!loaded)
        return;
    if (in.GetLastObjectLoadedId().empty()) {
        m_value = loaded;
        return;
    }
    if (!in.ResolveOrAdd(&m_value))
        in.KeepUntilLinked(this);
}

void d2aAutoZeroProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib) {
        m_value = nullptr;
        return;
    }
    if (in.GetEventType() == END_TAG)
        return;
    // Nothing owns what was read here: an object element would die at
    // once, and the stand-in of a reference element only names the object
    // to aim at.
    const d2aSmrtPtr<d2aObject> loaded = in.LoadOneObject(this);
    if (loaded && !in.GetLastObjectLoadedId().empty() && !in.ResolveOrAdd(&m_value))
        in.KeepUntilLinked(this);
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
