// Polygons and polylines drawn vertex by vertex: each left press fixes a
// vertex as an undoable step of the gesture's group, the last vertex of the
// rubber band follows the mouse, a double click or a right release ends the
// figure. Added vertices may be undone while drawing (the first one not),
// Tab cycles the overlays shown at idle time (none, the bounding box, the
// box and a splined polygon's control polygon), and a cursor command run
// while the tool is active draws as the mouse does.
#pragma once

#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aCommand;
class d2aCommandProcessorEvent;

class d2aDrawPolygonLTool : public d2aStDrawTool
{
    wxDECLARE_CLASS(d2aDrawPolygonLTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aDrawPolygonLTool(d2aStToolContr* controller, d2aPolygonL* templateObject = nullptr);
    ~d2aDrawPolygonLTool() override;

    wxString GetCommandGroupName() const override;
    // 0 to 2; larger values give 0.
    void SetMode(int mode) override;

    void StartPolygon(double x, double y);
    void AddPolygonPoint(double x, double y);
    // At the front of the rubber band's points when drawing in reverse.
    void InsertPoint(d2aLineSegment* vertex);

    d2aPolygonL* GetTemplateObject() const { return m_templateObject.Get(); }
    d2aVertexList* GetPoints() const { return m_points.Get(); }
    const wxPoint2DDouble& GetLastPoint() const { return m_lastPoint; }

    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnDoEvent(d2aCommandProcessorEvent& event);
    void OnUndoEvent(d2aCommandProcessorEvent& event);
    void OnCanUndoEvent(d2aCommandProcessorEvent& event);
    void OnCanRedoEvent(d2aCommandProcessorEvent& event);

protected:
    // The point snapped as an end point.
    void RestrictForEnd(double& x, double& y) const;
    // Last-point and offset status fields.
    void ShowVertexStatus(double x, double y);
    // The rubber band made again from the object after its points changed.
    void RebuildEditCopy();
    // Whether the pixel lies 3 pixels or more from the world point.
    bool FarFromInPixels(int mouseX, int mouseY, const wxPoint2DDouble& point) const;
    // The number of vertices of the object being drawn.
    std::size_t OriginalVertexCount() const;
    // Whether the query may go through while the tool draws.
    bool VetoWhileDrawing(const d2aCommandProcessorEvent& event, bool undo) const;
    // Moves the whole figure being drawn by the step.
    void MoveFigure(double dx, double dy);
    // The last fixed vertex taken again from the figure, after one of its
    // steps was undone or redone.
    void TakeLastPointFromFigure();
    // The steps the tool makes on its figure: a vertex added, the figure moved.
    static bool IsFigureStep(const d2aCommand* command);

    d2aSmrtPtr<d2aPolygonL> m_templateObject;
    d2aSmrtPtr<d2aVertexList> m_points;
    d2aLineSegmentPtr m_movingSegment;
    wxPoint2DDouble m_lastPoint;
    bool m_reverse = false;
};

class d2aDrawPolylineLTool : public d2aDrawPolygonLTool
{
    wxDECLARE_CLASS(d2aDrawPolylineLTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aDrawPolylineLTool(d2aStToolContr* controller, d2aPolylineL* templateObject = nullptr);
    ~d2aDrawPolylineLTool() override;

    d2aPolylineL* GetPolylineTemplate() const { return m_polylineTemplate.Get(); }

    void OnMouseEvent(wxMouseEvent& event);
    void OnDoEvent(d2aCommandProcessorEvent& event);
    void OnComEvent(d2aComEvent& event);

protected:
    void StartPolyline(double x, double y);

    d2aSmrtPtr<d2aPolylineL> m_polylineTemplate;
};
