#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aNamedProperty.h>
#include <derav2a/general/d2aProperty.h>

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
    // Held for the load, as every object read is; the caller keeps it.
    object->SmrtPtrOwn();
    try {
        {
            const OpenObject open(*this, object);
            object->Load(nullptr, *this);
        }
        LinkReferences(false);
        ReportUnresolved();
    } catch (const d2aIOHandlerXMLException& e) {
        ReportException(e, _("CVG parsing error: %s at line %d column %d"));
        NoteDamage(e.GetLine());
        result = false;
    }
    ResetLoad();
    object->SmrtPtrDisown();
    return result;
}

void d2aIOHandlerXmlSerIn::ReportUnresolved()
{
    // Each link was warned about when linking; its holder stays empty.
    if (GetPendingLinks().empty())
        return;
    m_error = d2aError_XMLparse;
    ClearPendingLinks();
}

d2aObject* d2aIOHandlerXmlSerIn::LinkOwner() const
{
    // Only a reference read as a child of an object makes a child link; a
    // property may hold its own object or one that holds it (the writer
    // writes such rings once).
    return m_childLink && !m_openObjects.empty() ? m_openObjects.back() : nullptr;
}

namespace
{

// Whether target can be reached from object through the counted references
// of properties (auto-zero ones own nothing).
bool Holds(d2aObject* object, const d2aObject* target, std::unordered_set<const d2aObject*>& seen)
{
    if (object == target)
        return true;
    if (!seen.insert(object).second)
        return false;
    for (const d2aNamedPropertyPtr& property : object->GetPropertyList()) {
        if (dynamic_cast<const d2aAutoZeroProperty*>(property.Get()))
            continue;
        if (d2aObject* held = property->FindRefObject(); held && Holds(held, target, seen))
            return true;
    }
    return false;
}

} // namespace

bool d2aIOHandlerXmlSerIn::RefusesLink(const d2aResolveIdInfo& link, d2aObject* found)
{
    const d2aObject* owner = link.m_owner.Get();
    if (link.m_kind != d2aResolveIdInfo::SmrtPtrHolder || !owner)
        return false;
    std::unordered_set<const d2aObject*> seen;
    const bool open = std::find(m_openObjects.begin(), m_openObjects.end(), found) != m_openObjects.end();
    if (!open && !Holds(found, owner, seen))
        return false;
    TheGeneralGlobal->ReportErrorF(d2aError_XMLparse,
                                   _("Reference %s refused: the object would hold itself (line %d)"),
                                   link.m_id, GetCurrentLineNumber());
    m_error = d2aError_XMLparse;
    return true;
}

void d2aIOHandlerXmlSerIn::ResetLoad()
{
    d2aIOHandlerXMLPullExpat::ResetLoad();
    m_keptForLinks.clear();
    // What no counted holder took by now dies here.
    m_keptObjects.clear();
    m_knownIds.clear();
}

const d2aPropertyId* d2aIOHandlerXmlSerIn::FindPropertyIdByTag(d2aObject* object, d2aNamedProperty& property)
{
    const std::string_view name = RequiredText("name");
    const wxClassInfo* objectClass = object->GetClassInfo();
    const wxClassInfo* propertyClass = property.GetClassInfo();
    for (const KnownId& known : m_knownIds)
        if (known.objectClass == objectClass && known.propertyClass == propertyClass && known.name == name)
            return known.id;
    // Only found ids are kept: a name without one is reported each time.
    const d2aPropertyId* id = property.FindOrCreateId(object, d2aXMLFromUTF8(name));
    if (id && m_knownIds.size() < 64)
        m_knownIds.push_back({objectClass, propertyClass, std::string(name), id});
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
    wxObject* created = CreateTagObject(wxCLASSINFO(d2aObject));
    if (d2aObject* object = dynamic_cast<d2aObject*>(created)) {
        // Frees the object when its load fails.
        d2aSmrtPtr<d2aObject> hold = object;
        {
            const OpenObject open(*this, object);
            object->Load(parent, *this);
        }
        m_childLink = dynamic_cast<d2aObject*>(parent) != nullptr;
        // Handed on uncounted, as if new.
        object->SmrtPtrOwn();
        hold = nullptr;
        return object->SmrtPtrDisown();
    }
    delete created;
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
    const std::string_view* name = StartTag().FindAttribute("classname");
    return CreateObjectOf(FindClassForName(name ? *name : std::string_view()), expectedBase);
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

void d2aIOHandlerXmlSerOut::MarkWritten(d2aObject* object)
{
    if (m_save == 0)
        m_save = d2aObject::BeginSaveMarks();
    object->MarkSaved(m_save);
}

void d2aIOHandlerXmlSerOut::ResetSave()
{
    d2aIOHandlerXMLWrite::ResetSave();
    ClearWrittenMarks();
}

d2aIOHandlerXmlSerOut::~d2aIOHandlerXmlSerOut()
{
    ClearWrittenMarks();
}

void d2aIOHandlerXmlSerOut::ClearWrittenMarks()
{
    if (m_save != 0)
        d2aObject::EndSaveMarks(m_save);
    m_save = 0;
}

bool d2aIOHandlerXmlSerOut::FinishStream()
{
    // A stream that failed on the way (a full disk) must not pass for a
    // save; who opened the file tells the user, with the system's reason.
    return IsOk();
}
