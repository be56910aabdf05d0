/*
 * Switches a drawing part to another object and remembers the one shown before. Do lets FindObject
 * resolve the selector, stores the current object and hands the new one to Show, which clears
 * selections before the part changes over. Undo goes through Show as well, with the remembered
 * object.
 */
#include <derav2a/canvas/src/drawing/d2aCommand_SetShowObject.h>

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/intl.h>

d2aCommand_SetShowObject::d2aCommand_SetShowObject(d2aDrawingPart* part, const Args& args)
    : d2aCommand(false, d2aCommandId_SetShowObject, NoCommandTypeId), m_part(part), m_args(args)
{
}

d2aObject* d2aCommand_SetShowObject::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_SetShowObject(m_part.Get(), m_args);
}

d2aCanvasObject* d2aCommand_SetShowObject::FindObject() const
{
    // The part is used unchecked here, so the caller has to test m_part first, as Do does. Without
    // a drawing the root is null, and a search by id or name ends as not found.
    d2aDrawing* drawing = m_part->GetDrawing();
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    // An id of 0 or an empty name is no search: the list's search would
    // take them as "any" and find the first child.
    if (m_args.byId)
        return root && m_args.id != 0 ? root->Find(wxEmptyString, wxEmptyString, d2aCanvasOFlags::AllFlags,
                                                   nullptr, wxEmptyString, m_args.id)
                                      : nullptr;
    if (m_args.byName)
        return root && !m_args.name.empty() ? root->Find(m_args.name) : nullptr;
    if (m_args.byShownObject) {
        d2aCanvasObject* shown = m_part->GetShowObject();
        return shown ? shown->Find(wxEmptyString, wxEmptyString, d2aCanvasOFlags::Selected) : nullptr;
    }
    return m_args.byObject ? m_args.object.Get() : nullptr;
}

bool d2aCommand_SetShowObject::Do()
{
    if (!m_part)
        return false;
    // With no selector on there is nothing to change, which counts as success.
    if (!m_args.byId && !m_args.byName && !m_args.byShownObject && !m_args.byObject)
        return true;
    d2aCanvasObject* found = FindObject();
    if (!found) {
        // An empty selection or a null object given directly is no error: the view stays as it is.
        // Only a failed search by id or name is reported.
        if (!m_args.byId && !m_args.byName)
            return true;
        TheGeneralGlobal->ReportErrorF(
            d2aError_NotSpecified, _("No Object with id %ld in d2aCanvasCommandProcessor::SetShowObject()"),
            static_cast<long>(m_args.id));
        return false;
    }
    // Has to be read before Show replaces the part's object.
    m_previous = m_part->GetShowObject();
    m_toShow = found;
    Show(found);
    return true;
}

bool d2aCommand_SetShowObject::Undo()
{
    if (!m_part || !m_previous)
        return false;
    // The two objects swap roles, so a second call would show the first one again.
    m_toShow = m_previous;
    m_previous = m_part->GetShowObject();
    Show(m_toShow.Get());
    return false;
}

void d2aCommand_SetShowObject::Show(d2aCanvasObject* object)
{
    if (object->GetSelectable() && object->GetSelected()) {
        object->SetPendingSelect(true);
        object->SetSpecificFlags(false, d2aCanvasOFlags::Selected);
    }
    // The shared empty list stands for "no children" and must not be written to.
    if (d2aCanvasObjectList* children = object->GetChildObjectList(); children != wxNullCanvasObjectList)
        children->SetSpecificFlags(false, d2aCanvasOFlags::Selected);
    m_part->SetShowObject(object);
}
