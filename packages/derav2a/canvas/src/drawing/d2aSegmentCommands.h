// Undoable changes of the vertices of polygons and polylines: adding a
// vertex, removing one, moving one or the middle of an arc, and replacing
// the whole list. Each command keeps the vertex objects it works on, so
// that undo and redo move the very same objects back and forth. The moving
// and replacing commands exchange their value with the object: running them
// again restores what was there.
#pragma once

#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/general/d2aCommand.h>

#include <vector>

// What the vertex commands are given: the object, a point and a vertex.
struct d2aSegmentArgs {
    d2aSmrtPtr<d2aCanvasObject> object;
    double x = 0;
    double y = 0;
    d2aLineSegmentPtr segment;
    // The point is in the coordinates of the object's parent.
    bool afterInversion = false;
};

// The base of the vertex commands: the object, counted, and its polygon
// view (null for an object of another class, on which they do nothing).
class d2aSegmentCommand : public d2aCommand
{
public:
    d2aSegmentCommand(const d2aCommandId& id, d2aCanvasObject* object);

protected:
    d2aPolygonL* Polygon() const;
    // Marks the object pending; true.
    bool Changed() const;

    d2aSmrtPtr<d2aCanvasObject> m_object;
};

// Adds a line vertex before a vertex (or at the end); undo takes exactly
// that vertex out again, redo puts the same vertex object back.
class d2aCommand_AddPoint : public d2aSegmentCommand
{
public:
    using Args = d2aSegmentArgs;

    // Before the vertex at index; -1 (or the vertex count) appends. Another
    // index out of range is refused: the command then fails.
    d2aCommand_AddPoint(d2aCanvasObject* object, double x, double y, int index, bool afterInversion);
    // Before args.segment (null: at the end).
    explicit d2aCommand_AddPoint(const Args& args);

    bool Do() override;
    bool Undo() override;
    bool Redo() override;

    d2aLineSegment* GetAddedSegment() const { return m_added.Get(); }

private:
    double m_x;
    double m_y;
    d2aLineSegmentPtr m_position;
    d2aLineSegmentPtr m_added;
    bool m_afterInversion;
    bool m_valid = true;
};

// Removes a vertex; undo puts the same vertex back where it was.
class d2aCommand_RemoveSegment : public d2aSegmentCommand
{
public:
    struct Args {
        d2aSmrtPtr<d2aCanvasObject> object;
        // Null: the last vertex at the time the command is made.
        d2aLineSegmentPtr segment;
    };

    // The vertex at index; an index out of range is refused (reported) and
    // the command fails.
    d2aCommand_RemoveSegment(d2aCanvasObject* object, int index);
    explicit d2aCommand_RemoveSegment(const Args& args);

    bool Do() override;
    bool Undo() override;

    d2aLineSegment* GetSegment() const { return m_segment.Get(); }

private:
    int m_index = -1;
    d2aLineSegmentPtr m_segment;
};

// The base of the moving commands: each run puts the command's point into
// the vertex and keeps the point it replaced, so undo and redo run it again.
class d2aSegmentExchangeCommand : public d2aSegmentCommand
{
public:
    d2aSegmentExchangeCommand(const d2aCommandId& id, const d2aSegmentArgs& args);

    // Fails (reported) for a vertex the polygon does not hold.
    bool Do() override;
    bool Undo() override { return Do(); }
    bool Redo() override { return Do(); }

protected:
    // Puts (x, y) in and gives back the point it replaced; false when
    // nothing changed.
    virtual bool Exchange(d2aPolygonL& polygon, double& x, double& y) = 0;

    d2aLineSegmentPtr m_segment;
    bool m_afterInversion;

private:
    double m_x;
    double m_y;
};

// Moves a vertex.
class d2aCommand_MoveSegment : public d2aSegmentExchangeCommand
{
public:
    using Args = d2aSegmentArgs;

    explicit d2aCommand_MoveSegment(const Args& args);

protected:
    bool Exchange(d2aPolygonL& polygon, double& x, double& y) override;
};

// Moves the middle point of an arc vertex; a straight vertex has none and
// is left as it is.
class d2aCommand_MoveMidSegment : public d2aSegmentExchangeCommand
{
public:
    using Args = d2aSegmentArgs;

    explicit d2aCommand_MoveMidSegment(const Args& args);

protected:
    bool Exchange(d2aPolygonL& polygon, double& x, double& y) override;
};

// Gives the object the command's vertex list (the list object itself) and
// keeps the one it had, to give it back on the next run.
class d2aCommand_SetSegments : public d2aSegmentCommand
{
public:
    // With afterInversion the list's points are mapped into the object's
    // coordinates once, here.
    d2aCommand_SetSegments(d2aCanvasObject* object, d2aVertexList* segments, bool afterInversion);

    bool Do() override;
    bool Undo() override;
    bool Redo() override { return Do(); }

    d2aVertexList* GetSegments() const { return m_segments.Get(); }
    // A new position of a pin of the object that goes with the new list,
    // set after the list and put back before the old list is: one step of
    // the history and one report instead of one per pin (a wire's shape
    // and its end pins are set together when wires follow a move). The
    // pin's position is set as a position command sets it; the record is
    // only the pin and the value, not a command of its own: a move of many
    // wires keeps one per moved end.
    void AddPinPosition(d2aCanvasObject* pin, const wxPoint2DDouble& position);

private:
    bool Exchange();

    struct PinPosition {
        // Not held: a pin that is gone is left alone, as by its own command.
        d2aAutoZeroPtr<d2aObject> pin;
        // The position to set, after a run the one the pin had.
        d2aSmrtPtr<d2aNamedProperty> value;
    };

    d2aSmrtPtr<d2aVertexList> m_segments;
    std::vector<PinPosition> m_pinPositions;
};
