// Loading of a run of keyed elements (values, input and output variables)
// in any order into the objects whose keys they name.
#pragma once

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>

#include <wx/debug.h>
#include <wx/string.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// The "name" of the current start tag as the file holds it (UTF-8), so that
// keys are compared without making a text of every element's name; an
// element without one fails as RequireAttributeValue does.
inline std::string_view XmlListName(const d2aIOHandlerXMLPull& reader)
{
    if (const std::string_view* name = reader.GetCurrent()->FindAttribute("name"))
        return *name;
    reader.RequireAttributeValue("name");
    return std::string_view();
}

// Whether the current start tag's "name" is key.
inline bool XmlListNameIs(const d2aIOHandlerXMLPull& reader, const wxString& key)
{
    return d2aXMLSameText(key, XmlListName(reader));
}

// While the current event is a start tag named tag: the first object of the
// list whose key (GetXmlName) equals the element's "name" loads the element
// and leaves the list, so that a repeated name cannot load an object twice.
// An element that names no object left is reported with the object kind
// what and skipped. The run ends at the first other event; objects that no
// element names keep their values.
template <class T>
void LoadXmlList(d2aIOHandlerXMLPull& reader, const char* tag, const char* what, std::vector<T*> list)
{
    while (reader.GetEventType() == START_TAG && reader.GetCurrent()->HasName(tag)) {
        const std::string_view name = XmlListName(reader);
        auto found = std::find_if(list.begin(), list.end(),
                                  [&name](const T* o) { return o && d2aXMLSameText(o->GetXmlName(), name); });
        if (found != list.end()) {
            (*found)->Load(reader);
            *found = nullptr;
            continue;
        }
        wxFAIL_MSG(wxString::Format("No corresponding object for %s '%s' at line %d.", what,
                                    d2aXMLFromUTF8(name), reader.GetCurrentLineNumber()));
        reader.SkipSubTree();
        reader.Require(END_TAG, tag);
        reader.Next();
    }
}
