// Loading of a run of keyed elements (values, input and output variables)
// in any order into the objects whose keys they name.
#pragma once

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>

#include <wx/debug.h>
#include <wx/string.h>

#include <span>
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

// Whether the current start tag's "name" is key (UTF-8).
inline bool XmlListNameIs(const d2aIOHandlerXMLPull& reader, std::string_view key)
{
    return XmlListName(reader) == key;
}

// While the current event is a start tag named tag: the first object of the
// list whose key (GetXmlNameUtf8) equals the element's "name" and that has
// not loaded one yet loads the element, so that a repeated name cannot load
// an object twice. An element that names no object left is reported with
// the object kind what and skipped. The run ends at the first other event;
// objects that no element names keep their values. Files name the objects
// in the list's order: the first object not loaded yet is tried first, and
// the whole list only for a file in another order.
template <class T>
void LoadXmlList(d2aIOHandlerXMLPull& reader, const char* tag, const char* what, std::span<T* const> list)
{
    // Marks of the loaded objects; in place for any block's lists.
    constexpr size_t InPlace = 192;
    bool markedInPlace[InPlace] = {};
    std::vector<bool> markedOnHeap;
    if (list.size() > InPlace)
        markedOnHeap.resize(list.size());
    const auto loaded = [&](size_t i) -> bool {
        return list.size() > InPlace ? bool(markedOnHeap[i]) : markedInPlace[i];
    };
    const auto mark = [&](size_t i) {
        if (list.size() > InPlace)
            markedOnHeap[i] = true;
        else
            markedInPlace[i] = true;
    };
    const auto names = [&](size_t i, std::string_view name) {
        return list[i] && !loaded(i) && list[i]->GetXmlNameUtf8() == name;
    };
    size_t next = 0;
    while (reader.GetEventType() == START_TAG && reader.GetCurrent()->HasName(tag)) {
        while (next < list.size() && (!list[next] || loaded(next)))
            ++next;
        const std::string_view name = XmlListName(reader);
        size_t found = next;
        if (found == list.size() || !names(found, name)) {
            found = 0;
            while (found < list.size() && !names(found, name))
                ++found;
        }
        if (found < list.size()) {
            mark(found);
            list[found]->Load(reader);
            continue;
        }
        wxFAIL_MSG(wxString::Format("No corresponding object for %s '%s' at line %d.", what,
                                    d2aXMLFromUTF8(name), reader.GetCurrentLineNumber()));
        reader.SkipSubTree();
        reader.Require(END_TAG, tag);
        reader.Next();
    }
}
