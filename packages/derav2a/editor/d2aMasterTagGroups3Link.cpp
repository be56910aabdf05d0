/*
 * Sends a double click on a document link to a follow tool that is pushed for one use and fed a
 * made-up left press. Handle edits, other objects and the mode without dialogs go on to the base
 * class.
 */
#include <derav2a/editor/d2aMasterTagGroups3Link.h>

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/editor/d2aCanvasDocumentReferenceAsText.h>
#include <derav2a/editor/d2aLinkTools.h>

wxIMPLEMENT_CLASS(d2aMasterTagGroups3Link, d2aMasterTagGroups3);

d2aMasterTagGroups3Link::d2aMasterTagGroups3Link(d2aStToolContr* controller) : d2aMasterTagGroups3(controller)
{
    SetWireEditMode(false);
}

d2aMasterTagGroups3Link::~d2aMasterTagGroups3Link() = default;

wxString d2aMasterTagGroups3Link::GetToolName() const
{
    if (GetWireEditMode())
        return _("Edit Wires");
    return GetDlgEdit() ? _("Edit Dlg") : _("Edit");
}

void d2aMasterTagGroups3Link::EditStyleOrHandles(d2aCanvasObject* object, bool handlesOnly,
                                                 bool wireNeedsSelection)
{
    if (!m_dlgEdit || handlesOnly || !wxDynamicCast(object, d2aCanvasDocumentReferenceAsText)) {
        d2aMasterTagGroups3::EditStyleOrHandles(object, handlesOnly, wireNeedsSelection);
        return;
    }
    // Puts back the selection noted at the press, before the follow tool takes over.
    if (object->GetSelectable())
        object->SetSelected(m_selectedAtPress);
    ShowCursor(d2aCURSOR_SELECT);
    m_mode = ModeEdit;
    // The smart pointer keeps the tool alive until ProcessEvent has returned.
    d2aSmrtPtr<d2aFollowLinkDocDrawCam> follow = new d2aFollowLinkDocDrawCam(m_stContr);
    if (!PushOneShot(follow.Get(), 0))
        return;
    SelectHitObject(object);
    // The link is followed at once, where the double click was.
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    // The follow tool reacts to wxEVT_LEFT_DOWN alone, so a press is built at the stored mouse
    // position, with the left button marked as down.
    wxMouseEvent from(wxEVT_LEFT_DOWN);
    from.SetLeftDown(true);
    PrepareMouseEvent(down, m_mouseX, m_mouseY, from);
    follow->ProcessEvent(down);
}
