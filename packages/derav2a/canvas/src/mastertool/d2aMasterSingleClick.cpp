/*
 * Takes the base tool's hover decision as it stands and words the hint for it anew, and starts an
 * edit through a one-shot tool. The base has to decide first, because the wording depends on the
 * m_mode and m_hitObject it leaves behind; a mode without wording here keeps the base's hint.
 */
#include <derav2a/canvas/src/mastertool/d2aMasterSingleClick.h>

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <wx/translation.h>

wxIMPLEMENT_CLASS(d2aMasterSingleClick, d2aMasterTagGroups3);

d2aMasterSingleClick::d2aMasterSingleClick(d2aStToolContr* controller) : d2aMasterTagGroups3(controller) {}

d2aMasterSingleClick::~d2aMasterSingleClick() = default;

void d2aMasterSingleClick::DecideHover(bool control, bool shift, bool alt)
{
    d2aMasterTagGroups3::DecideHover(control, shift, alt);
    wxString hint;
    switch (m_mode) {
    case ModeSelect:
        if (!m_hitObject)
            hint = _("move to object and click to select");
        else if (m_dlgEdit)
            hint = _("click to (de)select, double click for dlg");
        else
            hint = _("click to select or deselect");
        break;
    case ModeWire:
        hint = _("draw a wire");
        break;
    case ModeDrag:
    case ModeDragSelection:
        hint = _("click on object, to edit or drag");
        break;
    default:
        return;
    }
    m_hint = hint;
    SetStatusText(hint, 3);
}

void d2aMasterSingleClick::PushEditTool(d2aCanvasObject* object)
{
    // The smart pointer holds the tool across the push, and StartToEdit runs only once PushOneShot
    // has succeeded.
    d2aSmrtPtr<d2aObjectEditTool> tool = new d2aObjectEditTool(m_stContr, 1, true);
    if (PushOneShot(tool.Get(), d2aCURSOR_EDIT))
        tool->StartToEdit(object);
}
