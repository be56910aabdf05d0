#include "Rgl700/simulation/ZoSimulationEdit.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <vector>

wxIMPLEMENT_ABSTRACT_CLASS(ZoSimulationEdit, wxDialog);

ZoSimulationEdit::ZoSimulationEdit() = default;

ZoSimulationEdit::~ZoSimulationEdit() = default;

bool ZoSimulationEdit::Create(ZoSimDisplayObject* displayObject, wxWindow* parent, const wxPoint& position)
{
    m_displayObject = displayObject;
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    return wxDialog::Create(parent, wxID_ANY, "Simulation Edit", position, wxDefaultSize, wxBORDER_NONE,
                            "dialog");
}

wxPoint ZoSimulationEdit::AdjustedPosition(const wxPoint& anchor, const wxSize& size, int flags,
                                           const wxRect* area)
{
    wxPoint at = anchor;
    if (flags & wxALIGN_CENTER_HORIZONTAL)
        at.x -= size.x / 2;
    else if (flags & wxALIGN_RIGHT)
        at.x -= size.x;
    if (flags & wxALIGN_CENTER_VERTICAL)
        at.y -= size.y / 2;
    else if (flags & wxALIGN_BOTTOM)
        at.y -= size.y;
    if (!area)
        return at;
    at.x = std::min(at.x, area->GetRight() + 1 - size.x);
    at.y = std::min(at.y, area->GetBottom() + 1 - size.y);
    at.x = std::max(at.x, area->GetLeft());
    at.y = std::max(at.y, area->GetTop());
    return at;
}

void ZoSimulationEdit::SetPositionAdjusted(const wxPoint& anchor, int flags)
{
    const wxSize size = GetSize();
    wxASSERT(size.IsFullySpecified());
    const int display = wxDisplay::GetFromPoint(anchor);
    wxRect area;
    if (display != wxNOT_FOUND)
        area = wxDisplay(static_cast<unsigned>(display)).GetClientArea();
    Move(AdjustedPosition(anchor, size, flags, display != wxNOT_FOUND ? &area : nullptr));
}

void ZoSimulationEdit::CloseFor(const ReglerQ9* regler)
{
    std::vector<ZoSimulationEdit*> popups;
    for (wxWindow* window : wxTopLevelWindows) {
        auto* popup = wxDynamicCast(window, ZoSimulationEdit);
        if (popup && !popup->IsBeingDeleted() && popup->GetDisplayObject() &&
            popup->GetDisplayObject()->GetElement() && popup->GetDisplayObject()->GetReglerQ9() == regler)
            popups.push_back(popup);
    }
    for (ZoSimulationEdit* popup : popups) {
        popup->Hide();
        popup->Destroy();
    }
}
