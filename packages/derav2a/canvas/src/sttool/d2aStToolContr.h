// The tool controller of every drawing part the standard tools work on. On
// top of the tool stack it keeps the status fields (mouse, world position,
// tool name, hints and what the tools write), a stack of earlier views for
// undoing zooms, the zoom commands, a pop-up menu of tool and zoom commands,
// the keys every view shares (Escape, undo and redo, wire routing, zoom),
// panning with the right button, the default tool that comes back whenever
// the stack runs empty, and the render mode of the tools' edit copies.
#pragma once

#include <derav2a/artbase/d2aBoundingBox.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/general/d2aCommandProcessor.h>

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class d2aStTool;
class d2aZoomTool;
class wxFrame;
class wxMenu;
class wxStatusBar;

// The controller's status fields changed; the receiver reads them.
extern const d2aSignal sig_changedStatusText;

class d2aStToolContr : public d2aToolContr
{
    wxDECLARE_CLASS(d2aStToolContr);
    wxDECLARE_EVENT_TABLE();

public:
    static const int MENU_ENDTOOL;
    static const int MENU_UNDO;
    static const int MENU_REDO;
    static const int MENU_ZOOMWINDOW;
    static const int MENU_ZOOMUNDO;
    static const int MENU_ZOOMOUT;
    static const int MENU_ZOOMOUT2X;
    static const int MENU_ZOOMIN2X;
    static const int MENU_PANXY;
    static const int MENU_EDITPROPERTIES;
    static constexpr int StatusFieldCount = 21;

    // Switch bits.
    static constexpr int IgnoreKeys = 1;
    static constexpr int NoPopupMenu = 2;
    static constexpr int NoMouseModeTools = 4;

    explicit d2aStToolContr(d2aDrawingPart* part, wxFrame* frame = nullptr, bool frameStatusLine = false);
    ~d2aStToolContr() override;

    void ReStart() override;
    bool PushTool(d2aBaseTool* tool) override;
    bool PopTool(d2aSmrtPtr<d2aBaseTool>& popped, bool abort) override;
    // Empties the stack; the top tool does not come back meanwhile.
    void StopAllTools(bool abort) override;
    // A new object edit tool edits the object (inside nested objects along
    // the iteration context's corridor).
    bool StartEditingObject(d2aCanvasObject* object, d2aIterC& ic) override;
    bool StartEditingObject(d2aCanvasObject* object) override;
    // The edit tool on top makes its copy again; false without one.
    bool ForwardToEditTool(int request) override;
    void SetStatusText(const wxString& text, int field) override;

    // Zooming; each new mapping is recorded in the action journal.
    void Zoomout();
    void ZoomUndo();
    void ZoomIn2();
    void ZoomOut2();
    void ZoomInAtMouse();
    void ZoomOutAtMouse();
    void PanToXY();

    // The keys of the tools that only look: Return shows everything, the
    // numeric-pad minus goes back one zoom; true when taken.
    bool ViewKey(const wxKeyEvent& event);

    void SetTopTool(d2aStTool* tool);
    d2aStTool* GetTopTool() const { return m_topTool.Get(); }
    // With no tool active, the zoom tool becomes the top tool and is pushed.
    void RestoreTopTool(bool push);
    d2aZoomTool* GetZoomTool() const { return m_zoomTool.Get(); }
    bool Rotate(bool request);
    void ClearStatusFields();
    const wxString& GetStatusField(int field) const;
    // The first four fields of a frame's status bar as every editing frame
    // shows them: the mouse position, the world position, the tool's size
    // text (or else its name) and its hint.
    void ShowStatusFields(wxStatusBar& bar) const;
    // Earlier visible areas, most recent first.
    std::list<d2aBoundingBox>& GetZoomStack() { return m_zoomStack; }
    wxMenu* GetMenu() const { return m_toolMenu.get(); }
    wxPoint GetMousePosition() const { return wxPoint(m_mouseX, m_mouseY); }

    int GetRenderMode() const { return m_renderMode; }
    void SetRenderMode(int mode) { m_renderMode = mode; }
    int GetSwitches() const { return m_switches; }
    void SetSwitches(int switches) { m_switches = switches; }
    std::uint8_t GetOpacityFactor() const { return m_opacityFactor; }
    void SetOpacityFactor(std::uint8_t factor) { m_opacityFactor = factor; }
    bool GetUseOpacity() const { return m_useOpacity; }
    void SetUseOpacity(bool use) { m_useOpacity = use; }
    int GetSnapSuspendKey() const { return m_snapSuspendKey; }
    void SetSnapSuspendKey(int key) { m_snapSuspendKey = key; }
    bool GetRecordSelection() const { return m_recordSelection; }
    void SetRecordSelection(bool record) { m_recordSelection = record; }
    bool GetSelectNewObjects() const { return m_selectNewObjects; }
    void SetSelectNewObjects(bool select) { m_selectNewObjects = select; }
    bool GetRightButtonPanning() const { return m_rightButtonPanning; }
    void SetRightButtonPanning(bool pan) { m_rightButtonPanning = pan; }
    bool GetCentreOnZoomOut() const { return m_centreOnZoomOut; }
    void SetCentreOnZoomOut(bool centre) { m_centreOnZoomOut = centre; }
    const wxString& GetCoordinateFormat() const { return m_coordinateFormat; }
    void SetCoordinateFormat(const wxString& format) { m_coordinateFormat = format; }
    bool GetFrameStatusLine() const { return m_frameStatusLine; }
    void SetFrameStatusLine(bool on) { m_frameStatusLine = on; }
    bool GetPanning() const { return m_panning; }

    void OnComEvent(d2aComEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnEndTool(wxCommandEvent& event);
    void OnZoomWindow(wxCommandEvent& event);
    void OnZoomUndo(wxCommandEvent&) { ZoomUndo(); }
    void OnZoomOut(wxCommandEvent&) { Zoomout(); }
    void OnPanXY(wxCommandEvent&) { PanToXY(); }
    void OnZoomOut2(wxCommandEvent&) { ZoomOut2(); }
    void OnZoomIn2(wxCommandEvent&) { ZoomIn2(); }
    void OnEditProperties(wxCommandEvent& event);
    void OnMenuStrings(d2aCommandProcessorEvent& event);
    // Sets the label and state of one menu entry where they differ.
    static void ShowMenuEntry(wxMenuItem* item, const wxString& label, bool enable);

protected:
    // Shows the tool menu; a seam so that a test sees the menu without the
    // toolkit's modal menu loop.
    virtual void PopupToolMenu(wxWindow* window, const wxPoint& position);

private:
    // Of the shown drawing, or null.
    class d2aCanvasCommandProcessor* Processor() const;
    class d2aHabitat* Habitat() const;
    bool FirstToolBusy() const;
    // A one-shot clone of the zoom tool on top.
    void PushZoomClone();
    void SetMappingAndRecord(double x, double y, double uppX, double uppY);
    void Undo();
    void Redo();
    bool MouseModeA(wxMouseEvent& event);
    bool MouseModeB(wxMouseEvent& event);
    void ShowMenuAt(int x, int y);
    void UpdateFrameStatus();
    void CycleRouteMethod();
    void ToggleAutoReroute();
    // Control held: a one-shot drag tool on top, unless one is there.
    bool PushControlDragTool();
    void SuspendSnapping(bool suspend);
    void NotifyStatus();

    bool m_frameStatusLine;
    wxFrame* m_frame;
    std::vector<wxString> m_statusFields;
    wxString m_coordinateFormat = "%6.1f";
    // The last texts of the mouse's pixel and world point, and what they
    // were made of: tools set the status many times at one point.
    struct PointTexts {
        bool made = false;
        wxPoint pixel;
        wxPoint2DDouble world;
        wxString format;
        wxString texts[2];
    } m_pointTexts;
    std::list<d2aBoundingBox> m_zoomStack;
    std::unique_ptr<wxMenu> m_toolMenu;
    int m_mouseX = 0;
    int m_mouseY = 0;
    int m_lastPanX = 0;
    int m_lastPanY = 0;
    bool m_panning = false;
    bool m_rightButtonPanning = true;
    int m_panStartX = 0;
    int m_panStartY = 0;
    bool m_centreOnZoomOut = true;
    int m_renderMode = 3;
    int m_switches = 0;
    d2aSmrtPtr<d2aStTool> m_topTool;
    d2aSmrtPtr<d2aZoomTool> m_zoomTool;
    std::uint8_t m_opacityFactor = 125;
    bool m_useOpacity = false;
    int m_snapSuspendKey = 0;
    bool m_recordSelection = false;
    bool m_selectNewObjects = false;
    bool m_stoppingAll = false;
};
