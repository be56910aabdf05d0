// The base of the small borderless popups in which the user sets a
// simulated value or presses a module's simulation button beside the
// display object that was clicked. The popup keeps its command events to
// itself and is placed next to the mouse, inside the display's client area.
#pragma once

#include "Rgl700/simulation/SimDisplayObj.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/dialog.h>

class ZoSimulationEdit : public wxDialog
{
    wxDECLARE_ABSTRACT_CLASS(ZoSimulationEdit);

public:
    ZoSimulationEdit();
    ~ZoSimulationEdit() override;

    // Stores the display object and creates the window: no border, the
    // title "Simulation Edit", events blocked from the parent.
    bool Create(ZoSimDisplayObject* displayObject, wxWindow* parent, const wxPoint& position);
    // Places the popup at a screen point: wxALIGN_CENTER_HORIZONTAL or
    // wxALIGN_RIGHT move it left by half or all of its width,
    // wxALIGN_CENTER_VERTICAL or wxALIGN_BOTTOM up by half or all of its
    // height; then it is kept inside the client area of the display under
    // the point, its top-left corner winning.
    void SetPositionAdjusted(const wxPoint& anchor, int flags);
    // The popup's values into the simulation values.
    virtual void ApplySimValues() = 0;

    ZoSimDisplayObject* GetDisplayObject() const { return m_displayObject.Get(); }

    // Every open popup of the controller's displays hidden and destroyed:
    // its values lose their meaning when the run stops.
    static void CloseFor(const ReglerQ9* regler);

    // Where a popup of that size goes for the anchor, flags and area.
    static wxPoint AdjustedPosition(const wxPoint& anchor, const wxSize& size, int flags, const wxRect* area);

protected:
    // Counted: the run may remove the display object while the popup is up.
    d2aSmrtPtr<ZoSimDisplayObject> m_displayObject;
};
