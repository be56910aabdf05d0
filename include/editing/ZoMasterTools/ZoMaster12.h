// The default master tool of every drawing view and of the symbol editor.
// It keeps the framework master's mouse handling and adds the program's
// rules: English hover hints that follow pins, their connections and the
// simulation, element edits only after the controller's connection check,
// signal elements renamed together, simulated values set on the canvas,
// the program's wire tool, and Delete that spares elements and wires while
// the controller is simulated.
#pragma once

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/mastertool/d2aMasterTagGroups3.h>

#include <wx/weakref.h>

class ZoSimulationEdit;
class ReglerQ9SimAccess;
struct ZoPinHint;

class ZoMaster12 : public d2aMasterTagGroups3
{
    wxDECLARE_CLASS(ZoMaster12);
    wxDECLARE_EVENT_TABLE();

public:
    explicit ZoMaster12(d2aStToolContr* controller);
    ~ZoMaster12() override;

    // The master of a view canvas, installed as its controller's default
    // tool: edits with dialogs, Escape stops a sub-tool, no late connect,
    // the habitat's wire mode.
    static ZoMaster12* InstallForView(d2aStToolContr* controller);

    wxString GetToolName() const override;
    void DecideHover(bool control, bool shift, bool alt) override;
    void ObjectPressed(d2aCanvasObject* object) override;
    void PushEditTool(d2aCanvasObject* object) override;
    void PushDragTool(d2aCanvasObject* object) override;
    void PushDlgEditTool(d2aCanvasObject* object) override;
    void PushWireTool() override;
    void EditStyleOrHandles(d2aCanvasObject* object, bool handlesOnly, bool wireNeedsSelection) override;

    // Off in symbol drawings: pins give no hints and start no wires.
    bool GetWiringAllowed() const { return m_handlePins; }
    void SetWiringAllowed(bool allowed) { m_handlePins = allowed; }
    bool GetShowConnectablePins() const { return m_showConnectablePins; }
    void SetShowConnectablePins(bool show) { m_showConnectablePins = show; }
    // The open simulation value popup applies its values and closes.
    void CloseSimEditDialog();
    ZoSimulationEdit* GetSimEditDialog() const { return m_simEditDialog.get(); }
    // The simulation of the drawing's current-generation controller while
    // it runs, else none.
    ReglerQ9SimAccess* RunningSimulation() const;

    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);

protected:
    void DoStopTool(bool abort) override;

private:
    // Shift alone, or nothing under the mouse: only selecting is offered.
    bool DecideSelectOnly(d2aCanvasObject* object, d2aPin* childPin, bool control, bool shift);
    void DecideSimulationHover(d2aCanvasObject* object, d2aPin* childPin, bool control, bool shift);
    void DecideAtProgramWire(class d2aWirePolylineL& wire, bool control, bool alt);
    void DecideProgramObject(d2aCanvasObject& object, bool control, bool shift);
    // The hint's decision on the pin; false when it changes nothing.
    void ApplyPinHint(const ZoPinHint& hint, d2aPin& pin);
    d2aPin* StartPinNear(d2aCanvasObject* object, bool generate);
    // An element's pin without a connection at the mouse point, which wins
    // over a wire that runs over it; null when there is none.
    d2aPin* FreeElementPinNear();
    // The temporary pins of the last hover go again; only the objects
    // that got them are walked.
    void ResetTemporaryPins();
    void DeleteSelection(bool shift);
    // The modal line-and-fill or font dialog on the double-clicked object.
    void EditStyleModal(d2aCanvasObject& object);

    // The popup is the window system's once shown; it may go first.
    wxWeakRef<ZoSimulationEdit> m_simEditDialog;
    bool m_showConnectablePins = true;
    d2aCanvasObjectList m_temporaryPinsOn;
};
