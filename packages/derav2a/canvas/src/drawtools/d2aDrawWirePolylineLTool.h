// Wires drawn from pin to pin. A wire starts only at a pin or on another
// wire; the start pin's connection generator makes it, its free end follows
// the mouse as one straight segment or as two axis-parallel ones, every
// fixed vertex is an undoable step of the group "create connection", and a
// click on a pin that accepts the free end connects the two and ends the
// wire. A double click, a right click or Space end it where it is; close to
// where it started they abandon it, and an abort takes back everything the
// wire did: the wire, the pins made permanent for it and the wires it split.
#pragma once

#include <derav2a/canvas/src/drawtools/d2aDrawPolygonLTool.h>

class d2aPin;
class d2aPinClass;
class d2aWirePolylineL;

// How the free end of a wire is drawn.
enum {
    WIREEND_STRAIGHT = 0,
    WIREEND_MANHATTAN_X = 1,
    WIREEND_MANHATTAN_Y = 2,
};

class d2aDrawWirePolylineLTool : public d2aDrawPolylineLTool
{
    wxDECLARE_CLASS(d2aDrawWirePolylineLTool);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr std::uint32_t WireSnapSourceFeatures = 1024;
    static constexpr std::uint32_t WireSnapFeatureMask = 0x1003E800;

    explicit d2aDrawWirePolylineLTool(d2aStToolContr* controller);
    ~d2aDrawWirePolylineLTool() override;

    void SetActive(bool active) override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;
    wxString GetCommandGroupName() const override;
    void AdjustRenderOptions() override;
    // The wire mode (WIREEND_*); rebuilds the rubber band while drawing.
    void SetMode(int mode) override;

    // A left click or Space while drawing: a vertex, or the end at a pin.
    void AddPointOrConnect();
    // The pin a wire may start at near (x, y), or null.
    d2aPin* FindStartPin(d2aCanvasObject* root, double x, double y);

    int GetWireMode() const { return m_wireMode; }
    int GetConnectMode() const { return m_connectMode; }
    // 0: the start class the generator chose, 1, 2: the start pin's class
    // for both ends, 3: no wire starts, 4: the free end's own class.
    void SetConnectMode(int mode) { m_connectMode = mode; }
    bool GetSplitAtPin() const { return m_splitAtPin; }
    void SetSplitAtPin(bool split) { m_splitAtPin = split; }
    d2aWirePolylineL* GetWire() const;

    void OnMouseEvent(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnUndoEvent(d2aCommandProcessorEvent& event);
    void OnIdle(wxIdleEvent& event);

private:
    // The engine's snap with the tool's source features and mask.
    void RestrictWithToolSettings(double& x, double& y);
    d2aCanvasObject* Root() const;
    d2aConnectionGenerator* Generator() const;
    // The wire's free end: "begin" when it hangs on its end pin.
    d2aPin* FreeEndPin() const;
    void MoveFreeEndTo(double x, double y);
    // The pin near the free end that it could end on, or null.
    d2aPin* SearchEndPin(d2aPinClass* pinClass);
    // A temporary pin as a permanent one of its parent, by command.
    d2aPin* MakePermanent(d2aPin* pin);
    // A dynamic pin on a wire cuts that wire in two, by command.
    void SplitAt(d2aPin* pin);
    void StartWire();
    void FollowMouse();
    void Hover();
    // The corner for the current point and the last fixed vertex.
    void UpdateCorner(double x, double y);
    // The end steps: journal, the wire's flags back, the pins' state.
    void MarkWireEnded();
    // The wire stays: vertices that add nothing go, inside its step, so
    // that undo and redo give the wire back as it was drawn.
    void FinishWire();
    // Finishes unless the mouse is within the handle width of the start.
    void EndOrAbandon();
    void EndAtLastVertex();
    // The rubber band from the wire again, with corner and moving vertex
    // at the point.
    void RebuildRubberBand(double x, double y);
    void ResetPins();
    // Shows an information box captioned "Connect".
    void Inform(const wxString& message);
    bool NearLastVertex() const;
    // The habitat's handle width in pixels.
    double HandleWidth() const;

    int m_wireMode = WIREEND_STRAIGHT;
    bool m_manhattan = false;
    bool m_xFirst = true;
    wxPoint2DDouble m_cornerPoint;
    d2aLineSegmentPtr m_cornerSegment;
    int m_connectMode = 0;
    d2aPinClass* m_startPinClass = nullptr;
    d2aPinClass* m_endPinClass = nullptr;
    bool m_splitAtPin = true;
    wxPoint m_startDevice{0, 0};
    wxPoint m_downDevice{0, 0};
    bool m_skipLeftUp = false;
    // A press seen since the last release: a release without one (the one
    // that ends the click a master tool handed over) adds no vertex.
    bool m_leftPressed = false;
    double m_xUnsnapped = 0;
    double m_yUnsnapped = 0;
};
