// Objects with a table of property ids of every storage kind, children that
// are written as nested elements, and helpers that save and load through
// strings.
#pragma once

#include "ChildObjectsXml.h"
#include "LineFeeds.h"

#include <derav2a/general/d2aObject.h>
#include <derav2a/general/d2aPropertyIdTyped.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <list>
#include <map>
#include <string>

namespace proptest
{

class Holder : public d2aObject
{
    wxDECLARE_DYNAMIC_CLASS(Holder);

public:
    Holder() { ++live; }
    Holder(const Holder& other, d2aCloneOptions options, d2aRefMap* refs)
        : d2aObject(other, options, refs), m_count(other.m_count), m_width(other.m_width)
    {
        ++live;
    }
    ~Holder() override { --live; }

    // Holders alive now: a load that fails must free what it made.
    inline static int live = 0;

    static d2aPropertyIdInt32* PROPID_Count();            // member m_count
    static d2aPropertyIdDouble* PROPID_Width();           // getter and setter
    static d2aPropertyIdString* PROPID_Tag();             // list, Multiple
    static d2aPropertyIdBool* PROPID_Visible();           // list, NotifyChange
    static d2aPropertyIdInt32* PROPID_Locked();           // MemberOnly without a member
    static d2aPropertyIdUint32* PROPID_Mask();            // list
    static d2aPropertyIdUint16* PROPID_Small();           // list
    static d2aPropertyIdRefObject* PROPID_Ref();          // list, shares the held object
    static d2aPropertyIdRefObject* PROPID_Owned();        // list, CloneHeldObject
    static d2aPropertyIdRefObjectAutoZero* PROPID_Weak(); // list
    static d2aPropertyIdString* PROPID_Secret();          // list, NotSaved
    static d2aPropertyIdColour* PROPID_Tint();            // list
    static d2aPropertyIdDateTime* PROPID_When();          // list
    static d2aPropertyIdProp<d2aArrayStringProperty>* PROPID_Items();

    const d2aPropertyId* GetPropertyIdByName(const wxString& name) const override;
    bool HasPropertyId(const d2aPropertyId* id) const override;
    void CollectProperties(d2aNamedPropertyList& list, const d2aPropertyId* id = nullptr,
                           std::uint32_t mask = 0) override;

    void OnPropertyChanged(const d2aPropertyId* id) override
    {
        ++changes[id ? id->GetName() : wxString()];
        d2aObject::OnPropertyChanged(id);
    }
    bool IsTemporary() const override { return temporary; }
    bool AlwaysWriteId() const override { return alwaysWriteId; }

    double GetWidth() const { return m_width; }
    void SetWidth(double width) { m_width = width; }
    std::int32_t GetCount() const { return m_count; }

    std::map<wxString, int> changes;
    pelkotest::ChildObjects children;
    bool temporary = false;
    bool alwaysWriteId = false;
    std::int32_t m_count = 0; // bound to the Count id as a data member

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new Holder(*this, options, refs);
    }
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;

private:
    double m_width = 0;
};

// Writes the object with a fresh writer; the text keeps its CR LF.
std::string SaveToText(d2aObject& object);
// Loads text into a new object of the class the text names.
d2aSmrtPtr<Holder> LoadFromText(const std::string& text);
using pelkotest::Lf;

} // namespace proptest
