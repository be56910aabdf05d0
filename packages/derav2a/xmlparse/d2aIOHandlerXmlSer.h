// Readers and writers of whole object trees in the object syntax: the reader
// hands the input to an object's Load and links the references afterwards,
// the writer hands the stream to the object's Save.
#pragma once

#include <derav2a/general/d2aError.h>
#include <derav2a/general/d2aNamedProperty.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <deque>

class d2aIOHandlerXmlSerIn : public d2aIOHandlerXMLPullExpat
{
    wxDECLARE_DYNAMIC_CLASS(d2aIOHandlerXmlSerIn);

public:
    d2aIOHandlerXmlSerIn();

    // True for input that starts with "<?xml" and a blank.
    bool CanLoad(std::istream& stream, d2aObject* object = nullptr,
                 const wxClassInfo* documentClass = nullptr) override;
    // Reads the input from its present position into the object and links
    // the references; false (reported) on an XML failure.
    bool Load(std::istream& stream, d2aObject* object) override;
    // Reads the object element at the current event; none when the current
    // element is no `o` or its class cannot be created (then skipped). The
    // object is held while it loads (its own properties may refer to it and
    // be dropped), and freed when the load fails inside it.
    d2aObject* LoadOneObject(wxObject* parent);
    // An object of the class that the current start tag names in its
    // classname attribute, when that class derives from expectedBase; none
    // otherwise. A reader of older files maps the names first.
    virtual wxObject* CreateTagObject(const wxClassInfo* expectedBase);
    // The id that the current start tag's required name attribute gives the
    // property on the object (FindOrCreateId); kept for the rest of the
    // load, so that the many properties of one name are bound at once.
    const d2aPropertyId* FindPropertyIdByTag(d2aObject* object, d2aNamedProperty& property);
    // Whether the current event has this name, and is a start tag; names are
    // compared as the document's bytes, without making a text of them.
    bool IsNamed(d2aXMLName name) const { return m_current && m_current->HasName(name); }
    bool AtStartTag(d2aXMLName name) const { return GetEventType() == START_TAG && IsNamed(name); }

    const wxString& GetFormatVersion() const { return m_formatVersion; }
    void SetFormatVersion(const wxString& version) { m_formatVersion = version; }
    d2aObject* GetObjectToLoad() const { return m_objectToLoad; }

    // Keeps a property whose holder waits for a link alive until the load
    // has ended, whatever becomes of it on the object meanwhile.
    void KeepUntilLinked(d2aNamedProperty* property) { m_keptForLinks.emplace_back(property); }
    // Keeps an object that only a holder without ownership took alive until
    // the load has ended, so that a counted reference further on in the
    // file still finds it.
    void KeepUntilLinked(d2aObject* object) { m_keptObjects.emplace_back(object); }
    void ResetLoad() override;

    // The last error met while reading the current file.
    const d2aError& GetError() const { return m_error; }
    void SetError(const d2aError& error) { m_error = error; }

protected:
    // Reports the failure that ended a load.
    void ReportException(const d2aIOHandlerXMLException& e, const wxString& format);
    // The innermost object being read, when the last object element was
    // one of its children.
    d2aObject* LinkOwner() const override;
    // A child link is refused when its object is the holder's owner, one of
    // the objects it lies in, or one that already holds the owner: a file
    // must not make an object its own child (it would never be freed, and
    // every walk over the tree would run without end).
    bool RefusesLink(const d2aResolveIdInfo& link, d2aObject* found) override;
    // Reports the links that no object of the file answered.
    void ReportUnresolved();

    // Keeps an object on the open path while it is read.
    class OpenObject
    {
    public:
        OpenObject(d2aIOHandlerXmlSerIn& in, d2aObject* object) : m_in(in)
        {
            in.m_openObjects.push_back(object);
        }
        ~OpenObject() { m_in.m_openObjects.pop_back(); }
        OpenObject(const OpenObject&) = delete;
        OpenObject& operator=(const OpenObject&) = delete;

    private:
        d2aIOHandlerXmlSerIn& m_in;
    };

    wxString m_formatVersion;
    d2aObject* m_objectToLoad = nullptr;
    d2aError m_error = d2aError_NoError;
    d2aNamedPropertyList m_keptForLinks;
    std::vector<d2aSmrtPtr<d2aObject>> m_keptObjects;

private:
    struct KnownId {
        const wxClassInfo* objectClass;
        const wxClassInfo* propertyClass;
        std::string name;
        const d2aPropertyId* id;
    };
    std::vector<KnownId> m_knownIds;
    // The objects whose elements are open, outermost first.
    std::vector<d2aObject*> m_openObjects;
    // Whether the object element read last was read for an object (a
    // child) rather than for a property.
    bool m_childLink = false;
};

class d2aIOHandlerXmlSerOut : public d2aIOHandlerXMLWrite
{
    wxDECLARE_DYNAMIC_CLASS(d2aIOHandlerXmlSerOut);

public:
    d2aIOHandlerXmlSerOut() = default;
    // Clears the marks of a save that was not reset.
    ~d2aIOHandlerXmlSerOut() override;

    bool CanSave(d2aObject*) override { return true; }
    // Writes the object (a document or drawing writes its own declaration
    // and root element); false, with nothing written, on an unusable stream.
    bool Save(std::ostream& stream, d2aObject* object) override;

    d2aObject* GetObjectToSave() const { return m_objectToSave; }

    // Marks an object as written in this save (its GetCheck answers true):
    // met again, it is written as a reference. The marks go when the save
    // ends, so that the next save of the same tree writes the same file.
    void MarkWritten(d2aObject* object);
    void ResetSave() override;

protected:
    // Takes the stream; false (reported) when it cannot be written.
    bool StartStream(std::ostream& stream);
    // True when every byte reached the stream; else reported.
    bool FinishStream();

    d2aObject* m_objectToSave = nullptr;

private:
    // The number this save marks its written objects with; none until the
    // first is written.
    std::uint32_t m_save = 0;
    void ClearWrittenMarks();
};
