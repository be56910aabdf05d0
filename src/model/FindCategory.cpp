// Categories of the find dialog as the controllers fill them.
#include "model/FindCategory.h"

#include <derav2a/canvas/d2aCanvasObject.h>

#include <wx/debug.h>

// Each call appends an entry of its own, also for a name already there; nr in the getters is the
// position in m_objects, from 0.
void FindCategory::AddObject(const wxString& name, d2aCanvasObject* object)
{
    FindObject& eintrag = m_objects.emplace_back();
    eintrag.m_name = name;
    eintrag.m_objects.push_back(d2aCanvasObjectPtr(object));
}

void FindCategory::AddObject(const wxString& name, const d2aCanvasObjectList& objects)
{
    m_objects.push_back(FindObject{name, objects, false});
}

void FindCategory::AddObject(const wxString& name, d2aCanvasObjectList&& objects)
{
    FindObject& eintrag = m_objects.emplace_back();
    eintrag.m_name = name;
    // Swapping takes over the caller's list without copying its elements.
    eintrag.m_objects.swap(objects);
}

wxString FindCategory::GetObjectName(size_t nr) const
{
    // The check also returns the empty string where asserts are compiled out.
    wxCHECK_MSG(nr < m_objects.size(), wxString(), "nr < m_objects.size()");
    return m_objects[nr].m_name;
}

d2aCanvasObjectList FindCategory::GetObjCanvasObjectList(size_t nr) const
{
    wxCHECK_MSG(nr < m_objects.size(), d2aCanvasObjectList(), "nr < m_objects.size()");
    // Returned by value, so changes to the result do not reach the entry.
    return m_objects[nr].m_objects;
}
