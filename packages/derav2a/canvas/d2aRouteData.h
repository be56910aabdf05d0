// The occupation grid of one rerouting pass. It is laid over the children
// of one parent object when the pass starts; every wire routed through it
// is entered at once, so the wires routed after it keep clear of it. A
// wire end that has to follow a moved pin gets a path from the wire's
// fixed end that avoids objects and never runs along other wires; when
// there is none, the wire becomes a straight line. Never stored.
#pragma once

#include <derav2a/canvas/d2aRouteGrid.h>
#include <derav2a/canvas/d2aRouteQueue.h>
#include <derav2a/general/d2aObject.h>

class d2aCanvasObject;
class d2aPin;
class d2aPolygonL;
class d2aWirePolylineL;

class d2aRouteData : public d2aObject
{
    wxDECLARE_ABSTRACT_CLASS(d2aRouteData);

public:
    using RoutePoint = d2aRouteGrid::RoutePoint;
    using BorderQueue = d2aRouteQueue;

    // World units between grid nodes; the application sets its own at
    // start-up.
    static inline double GridDistance = 4.0;
    // Added around the children's area on every side.
    static constexpr double Margin = 20.0;

    // Without useObjectsThemselves an object that has an edit copy is
    // represented by the copy. Tool objects are left out.
    d2aRouteData(d2aCanvasObject* parent, bool useObjectsThemselves);
    ~d2aRouteData() override;

    bool IsValid() const { return m_grid.IsValid(); }
    d2aCanvasObject* GetParentObject() const { return m_parent; }

    // Routes the wire's end at movingPin to the pin connected to it that
    // left it; otherEndPin is the wire's pin at the other end (may be null),
    // endMoved tells that movingPin is at the wire's last point. True when a
    // grid route was applied; false when the wire became a straight line or
    // the grid is not valid (then nothing changes).
    bool RerouteWire(d2aWirePolylineL* wire, d2aPin* movingPin, d2aPin* otherEndPin, bool endMoved,
                     bool withCommand);

    RoutePoint GetRoutePoint(int column, int row, int direction) const
    {
        return m_grid.GetRoutePoint(column, row, direction);
    }
    bool IsHorizontalOccupied(int column, int row) const { return m_grid.IsHorizontalOccupied(column, row); }
    bool IsVerticalOccupied(int column, int row) const { return m_grid.IsVerticalOccupied(column, row); }
    const d2aRouteGrid& GetGrid() const { return m_grid; }

    // The object's own box united with those of its children that are not
    // pins, in the coordinates of its parent.
    static d2aBoundingBox GetBboxWithoutPins(d2aCanvasObject* object);

protected:
    D2A_DECLARE_COPY_AND_XML()

private:
    // The child that stands for child in the grid; null for tool objects.
    d2aCanvasObject* Represented(d2aCanvasObject* child) const;
    d2aBoundingBox Area() const;
    void Occupy();
    // Frees the area of an internal pin's object; the box to give back.
    d2aBoundingBox FreeArea(d2aPin* pin);
    void MarkTargets(const wxPoint2DDouble& dst);
    // The found route from the target back to the start.
    std::vector<wxPoint2DDouble> RoutePoints(const d2aRouteGrid::Node& found, const wxPoint2DDouble& dst,
                                             d2aPin* startPin);
    // Puts the wire's pin onto a point of the parent's coordinates, as a
    // command of commandOwner's drawing when asked and there is one.
    void MovePinOnto(d2aWirePolylineL* wire, d2aPin* pin, const wxPoint2DDouble& point, bool withCommand,
                     d2aCanvasObject* commandOwner);
    void SetPoints(d2aWirePolylineL* wire, std::vector<wxPoint2DDouble> points, bool forward,
                   bool withCommand);

    d2aCanvasObject* m_parent;
    bool m_useObjectsThemselves;
    double m_margin = Margin;
    d2aRouteGrid m_grid;
};
