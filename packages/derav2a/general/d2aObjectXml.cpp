// XML persistence of d2aObject: one `o` element per object with its class
// name, its id when the object is shared, and its saveable properties; an
// object met again in the same save becomes a reference element.
#include <derav2a/general/d2aObject.h>

#include <wx/intl.h>

#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aNamedProperty.h>
#include <derav2a/general/d2aNumberText.h>
#include <derav2a/general/d2aPropertyIdTyped.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

namespace
{

std::string_view IdDigits(std::int64_t id, char (&digits)[24])
{
    const char* end = d2aPutDecimal(digits, id);
    return std::string_view(digits, size_t(end - digits));
}

wxString IdText(std::int64_t id)
{
    char digits[24];
    const std::string_view text = IdDigits(id, digits);
    return d2aAsciiToText(text.data(), text.size());
}

// Whether the text is the id's decimal form, compared without making a text.
bool IsIdText(const wxString& text, std::int64_t id)
{
    char digits[24];
    return d2aXMLSameText(text, IdDigits(id, digits));
}

} // namespace

void d2aObject::Save(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite)
{
    if (GetCheck()) {
        out.WritePreparedStart("o");
        out.WriteClassName(GetClassInfo());
        out.WriteAttribute("refid", static_cast<long long>(GetUniqueId()));
        out.WriteEndAttributes();
        out.WriteEndElement();
        return;
    }
    if (IsTemporary())
        return;
    out.WritePreparedStart("o");
    out.WriteClassName(GetClassInfo());
    if (m_refcount > 1 || AlwaysWriteId())
        out.WritePreparedAttribute(" id=\"", static_cast<long long>(GetUniqueId()));
    if (KeepsNameOfItsOwn() && !FindLocalProperty(PROPID_Name(), 0)) {
        const wxString name = GetName();
        if (!IsIdText(name, GetUniqueId()))
            out.WriteAttribute("name", name);
    }
    // Marked before the children are written: an object that its own
    // children refer to back is then written as a reference, not again.
    out.MarkWritten(this);
    DoSave(parent, out, d2aXmlSer_attrib, towrite);
    out.WriteEndAttributes();
    DoSave(parent, out, d2aXmlSer_Content, towrite);
    out.WriteEndElement();
}

void d2aObject::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList* towrite)
{
    if (part != d2aXmlSer_Content || m_properties.empty())
        return;
    const auto saveable = [](const d2aNamedPropertyPtr& p) {
        return !p->GetId() || !p->GetId()->CheckFlags(d2aPropertyId::NotSaved);
    };
    if (std::none_of(m_properties.begin(), m_properties.end(), saveable))
        return;
    out.WriteNewLine();
    out.WriteStartElement("properties");
    for (const d2aNamedPropertyPtr& property : m_properties)
        if (saveable(property) && property->CanSave())
            property->Save(this, out, towrite);
    out.WriteEndElement();
    out.WriteNewLine();
}

void d2aObject::Load(wxObject* parent, d2aIOHandlerXmlSerIn& in)
{
    // A plain object read as a whole file starts before its element.
    if (in.GetEventType() == START_DOCUMENT)
        in.Next();
    in.Require(START_TAG, "o");
    in.SetLastObjectLoadedId(wxString());
    if (in.HasAttribute("refid") && this == in.GetObjectToLoad()) {
        // The document itself: an object of another save that this file
        // does not hold. Nothing is read, and the object stays as it is.
        TheGeneralGlobal->ReportErrorF(d2aError_XMLparse,
                                       _("The document at line %d is only a reference to object %s: nothing read"),
                                       in.GetCurrentLineNumber(), in.GetAttributeValue("refid"));
        in.SetError(d2aError_XMLparse);
        in.Next();
        in.Require(END_TAG, "o");
        in.Next();
        return;
    }
    if (in.HasAttribute("refid")) {
        // A reference element always stands for another object: one whose
        // id cannot be read is kept as text that no object answers.
        const std::int64_t refid = in.GetAttributeValueLongLong("refid", 0);
        in.SetLastObjectLoadedId(refid != 0 ? IdText(refid) : "?" + in.GetAttributeValue("refid"));
        SetCheck(true);
        in.Next();
        in.Require(END_TAG, "o");
        in.Next();
        return;
    }
    if (in.HasAttribute("id"))
        LoadId(in);
    DoLoad(parent, in, d2aXmlSer_attrib);
    in.Next();
    DoLoad(parent, in, d2aXmlSer_Content);
    in.Require(END_TAG, "o");
    in.Next();
}

void d2aObject::LoadId(d2aIOHandlerXmlSerIn& in)
{
    // Links find the object under the file's id in any case; only an id in
    // the generator's range becomes the object's own, so that no file can
    // make later ids run past the end of the type.
    const std::int64_t id = in.GetAttributeValueLongLong("id", 0);
    if (id > 0 && id <= d2aMaxUniqueId)
        SetUniqueId(id);
    else
        TheGeneralGlobal->ReportErrorF(d2aError_XMLparse,
                                       _("Object id %s out of range at line %d: a new id is used"),
                                       in.GetAttributeValue("id"), in.GetCurrentLineNumber());
    // Under the key a reference element to the same text makes, also for
    // an id that is no number of the type.
    if (id != 0)
        in.SetObject(id, this);
    else
        in.SetObject("?" + in.GetAttributeValue("id"), this);
}

void d2aObject::DoLoad(wxObject*, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    if (part != d2aXmlSer_Content || !in.AtStartTag("properties"))
        return;
    in.Next();
    while (in.AtStartTag("o"))
        LoadProperty(in);
    in.Require(END_TAG, "properties");
    in.Next();
}

void d2aObject::LoadProperty(d2aIOHandlerXmlSerIn& in)
{
    wxObject* created = in.CreateTagObject(wxCLASSINFO(d2aNamedProperty));
    d2aNamedPropertyPtr property = dynamic_cast<d2aNamedProperty*>(created);
    if (!property) {
        delete created;
        TheGeneralGlobal->ReportErrorF(
            d2aError_XMLparse, _("could not create d2aNamedProperty %s, will be skipped line %d"),
            in.GetAttributeValue("classname", wxString()), in.GetCurrentLineNumber());
        in.SetError(d2aError_XMLparse);
        in.SkipSubTree();
        in.Require(END_TAG, "o");
        in.Next();
        return;
    }
    property->Load(this, in);
    if (property->HasId())
        SetLoadedProperty(property.Get());
}

void d2aObject::SetLoadedProperty(d2aNamedProperty* property)
{
    wxASSERT(!m_recursion_active);
    const d2aPropertyId* id = property->GetId();
    if (!id->AcceptsProperty(property))
        return;
    if (!id->KeepsValueInList()) {
        id->SetPropertyToObject(this, property, 0);
        OnPropertyChanged(id);
        return;
    }
    // The loaded property itself goes into the list, not a copy: links it
    // recorded while reading (a reference to an object further on in the
    // file) fill its holder once the whole file has been read.
    if (!HasPropertyId(id)) {
        id->SetPropertyToObject(this, property, 0); // reports the unknown id
        return;
    }
    d2aNamedProperty* existing = id->CheckFlags(d2aPropertyId::Multiple) ? nullptr : FindLocalProperty(id, 0);
    if (existing) {
        for (d2aNamedPropertyPtr& entry : m_properties)
            if (entry.Get() == existing) {
                CountHeld(existing, -1);
                entry = property;
                CountHeld(property, 1);
            }
    } else {
        AddProperty(property);
    }
    // Announced as a set announces it: once for the store, once for the set.
    OnPropertyChanged(id);
    OnPropertyChanged(id);
}
