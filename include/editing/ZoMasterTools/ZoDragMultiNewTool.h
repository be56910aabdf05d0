// Places new elements, from the clipboard or dropped from a library, into a
// program drawing: clones of the templates follow the mouse without a
// button pressed, and a click drops them in one step with the owning
// controller set on every element, the wires among them joined to the new
// elements and rerouted.
#pragma once

#include <derav2a/canvas/src/sttool2/d2aDragMultiTool.h>
#include <derav2a/general/d2aSmrtPtr.h>

class Regler;
class d2aCommandProcessorEvent;

class ZoDragMultiNewTool : public d2aDragMultiNewTool
{
    wxDECLARE_CLASS(ZoDragMultiNewTool);
    wxDECLARE_EVENT_TABLE();

public:
    // The templates are cloned, never inserted; their elements get the
    // controller as owner (null: none) and are marked changed.
    ZoDragMultiNewTool(d2aStToolContr* controller, const d2aCanvasObjectList& templates, Regler* regler);
    ~ZoDragMultiNewTool() override;

    // Pushed, it clears the selection: what was selected before is not
    // what is being placed.
    bool StartTool(d2aBaseTool* currentFirstTool) override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    wxString GetCommandGroupName() const override;

    // With it the group is centred on the mouse point, else every clone
    // lies by the mouse point from its template.
    bool GetCentreOnMouse() const { return m_centreOnMouse; }
    void SetCentreOnMouse(bool centre) { m_centreOnMouse = centre; }
    Regler* GetRegler() const { return m_regler.Get(); }
    // The controller the templates come from, kept while they are placed.
    Regler* GetSourceRegler() const { return m_source.Get(); }
    void SetSourceRegler(Regler* source) { m_source = source; }

    void OnCanUndo(d2aCommandProcessorEvent& event);

protected:
    wxPoint2DDouble CloneOffset() const override;

private:
    d2aSmrtPtr<Regler> m_regler;
    d2aSmrtPtr<Regler> m_source;
    bool m_centreOnMouse = false;
};
