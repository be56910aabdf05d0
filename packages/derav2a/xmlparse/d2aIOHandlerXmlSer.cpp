#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

#include <cstring>

#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aNamedProperty.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aIOHandlerXmlSerIn, d2aIOHandlerXMLPullExpat);
wxIMPLEMENT_DYNAMIC_CLASS(d2aIOHandlerXmlSerOut, d2aIOHandlerXMLWrite);

d2aIOHandlerXmlSerIn::d2aIOHandlerXmlSerIn() = default;

bool d2aIOHandlerXmlSerIn::CanLoad(std::istream& stream, d2aObject*, const wxClassInfo*)
{
    SetStream(&stream);
    SeekI(0);
    char start[6];
    const size_t got = Read(start, sizeof start);
    SeekI(0);
    return got == sizeof start && std::memcmp(start, "<?xml ", sizeof start) == 0;
}

bool d2aIOHandlerXmlSerIn::Load(std::istream& stream, d2aObject* object)
{
    SetStream(&stream);
    m_objectToLoad = object;
    m_error = d2aError_NoError;
    InitializeLoad();
    bool result = true;
    try {
        object->Load(nullptr, *this);
        LinkReferences(false);
    } catch (const d2aIOHandlerXMLException& e) {
        ReportException(e, _("CVG parsing error: %s at line %d column %d"));
        result = false;
    }
    ResetLoad();
    return result;
}

void d2aIOHandlerXmlSerIn::ResetLoad()
{
    d2aIOHandlerXMLPullExpat::ResetLoad();
    m_keptForLinks.clear();
    m_knownIds.clear();
}

const d2aPropertyId* d2aIOHandlerXmlSerIn::FindPropertyIdByTag(d2aObject* object, d2aNamedProperty& property)
{
    const std::string& name = RequiredText("name");
    const wxClassInfo* objectClass = object->GetClassInfo();
    const wxClassInfo* propertyClass = property.GetClassInfo();
    for (const KnownId& known : m_knownIds)
        if (known.objectClass == objectClass && known.propertyClass == propertyClass && known.name == name)
            return known.id;
    // Only found ids are kept: a name without one is reported each time.
    const d2aPropertyId* id = property.FindOrCreateId(object, d2aXMLFromUTF8(name));
    if (id && m_knownIds.size() < 64)
        m_knownIds.push_back({objectClass, propertyClass, name, id});
    return id;
}

void d2aIOHandlerXmlSerIn::ReportException(const d2aIOHandlerXMLException& e, const wxString& format)
{
    TheGeneralGlobal->ReportErrorF(d2aError_XMLparse, format, e.GetMessage(), e.GetLine(), e.GetColumn());
    m_error = d2aError_XMLparse;
}

d2aObject* d2aIOHandlerXmlSerIn::LoadOneObject(wxObject* parent)
{
    if (!IsNamed("o"))
        return nullptr;
    Require(START_TAG, "o");
    // Only model objects: a file must not make the reader build objects of
    // unrelated classes.
    if (d2aObject* object = wxDynamicCast(CreateTagObject(wxCLASSINFO(d2aObject)), d2aObject)) {
        object->Load(parent, *this);
        return object;
    }
    TheGeneralGlobal->ReportErrorF(d2aError_XMLparse,
                                   _("could not create d2aObject %s, will be skipped line %d"),
                                   GetAttributeValue("classname", wxString()), GetCurrentLineNumber());
    m_error = d2aError_XMLparse;
    SkipSubTree();
    Require(END_TAG, "o");
    Next();
    return nullptr;
}

wxObject* d2aIOHandlerXmlSerIn::CreateTagObject(const wxClassInfo* expectedBase)
{
    const std::string* name = StartTag().FindAttribute("classname");
    return CreateObjectOf(FindClassForName(name ? std::string_view(*name) : std::string_view()),
                          expectedBase);
}

bool d2aIOHandlerXmlSerOut::StartStream(std::ostream& stream)
{
    SetStream(&stream);
    if (IsOk())
        return true;
    TheGeneralGlobal->ReportError(d2aError_FileCouldNotOpen, _("Sorry, could not open stream for saving"));
    return false;
}

bool d2aIOHandlerXmlSerOut::Save(std::ostream& stream, d2aObject* object)
{
    m_objectToSave = object;
    if (!StartStream(stream))
        return false;
    InitializeSave();
    object->Save(nullptr, *this, nullptr);
    ResetSave();
    return FinishStream();
}

bool d2aIOHandlerXmlSerOut::FinishStream()
{
    // A stream that failed on the way (a full disk) must not pass for a save.
    if (IsOk())
        return true;
    TheGeneralGlobal->ReportError(d2aError_SaveFile, wxString());
    return false;
}
