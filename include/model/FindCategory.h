// One category of the find dialog (inputs, outputs, functions, ...): its
// translated name and its entries in the order added. An entry is a name
// with every canvas object that carries it, so that an element placed
// several times is found as one entry. The flags hold the state of the last
// search and whether the dialog sorts the entries.
#pragma once

#include <derav2a/canvas/d2aCanvasObjectList.h>

#include <wx/string.h>

#include <vector>

class d2aCanvasObject;

// One entry of a category.
struct FindObject {
    wxString m_name;
    d2aCanvasObjectList m_objects;
    bool m_matched = false;
};

class FindCategory
{
public:
    // No entries, both flags clear.
    explicit FindCategory(const wxString& name) : m_name(name) {}

    // An entry of that name holding the one object.
    void AddObject(const wxString& name, d2aCanvasObject* object);
    // An entry of that name holding a copy of the list.
    void AddObject(const wxString& name, const d2aCanvasObjectList& objects);
    // The same, taking over a list the caller no longer needs.
    void AddObject(const wxString& name, d2aCanvasObjectList&& objects);

    wxString GetName() const { return m_name; }
    size_t GetObjCount() const { return m_objects.size(); }
    // Name and objects of entry nr; past the entries an internal error,
    // answered with an empty name or an empty list.
    wxString GetObjectName(size_t nr) const;
    d2aCanvasObjectList GetObjCanvasObjectList(size_t nr) const;

    void SetSortObjects(bool sort) { m_sortObjects = sort; }
    bool GetSortObjects() const { return m_sortObjects; }
    // Set while the search words select the whole category.
    void SetNameMatched(bool matched) { m_nameMatched = matched; }
    bool GetNameMatched() const { return m_nameMatched; }
    std::vector<FindObject>& GetObjects() { return m_objects; }
    const std::vector<FindObject>& GetObjects() const { return m_objects; }

private:
    wxString m_name;
    std::vector<FindObject> m_objects;
    bool m_nameMatched = false;
    bool m_sortObjects = false;
};
