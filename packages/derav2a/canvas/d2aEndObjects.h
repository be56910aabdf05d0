// The begin and end objects of the lines that carry them (arrowheads and
// the like): held by reference outside the child list, placed by scaling,
// turning along the line and moving onto its end, and stored inside a
// "derived" element linked by their ids.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>

class d2aIOHandlerXmlSerIn;
class d2aIOHandlerXmlSerOut;
class d2aIterC;
class d2aHitEvent;
class d2aWalkerIOHandler;

class d2aEndObjects
{
public:
    d2aEndObjects() = default;
    // Clones the other's objects with the options, or shares them when
    // cloneObjects is false.
    d2aEndObjects(const d2aEndObjects& other, d2aCloneOptions options, d2aRefMap* refs, bool cloneObjects);
    d2aEndObjects(const d2aEndObjects&) = delete;
    d2aEndObjects& operator=(const d2aEndObjects&) = delete;

    // Scale by (xscale, yscale), turn by the angle (radians) and move to
    // (x, y).
    static d2aAffineMatrix Placement(double x, double y, double angle, double xscale, double yscale);

    d2aCanvasObject* GetBegin() const { return m_begin.Get(); }
    d2aCanvasObject* GetEnd() const { return m_end.Get(); }
    // The object takes the owner's drawing; the owner is marked pending.
    void SetBegin(d2aCanvasObject& owner, d2aCanvasObject* object);
    void SetEnd(d2aCanvasObject& owner, d2aCanvasObject* object);
    double GetScaleX() const { return m_xscale; }
    double GetScaleY() const { return m_yscale; }
    void SetScaleX(double scale) { m_xscale = scale; }
    void SetScaleY(double scale) { m_yscale = scale; }
    // The present objects in order, begin first.
    d2aCanvasObject* Derived(std::size_t index) const;

    // The scales (only with an object) and the ids under the given names;
    // scalesAreLengths multiplies the scales by the writer's length scale.
    void SaveAttributes(d2aIOHandlerXmlSerOut& out, const char* beginName, const char* endName,
                        bool scalesAreLengths) const;
    void LoadAttributes(const d2aIOHandlerXmlSerIn& in, const char* beginName, const char* endName,
                        bool scalesAreLengths);
    // The "derived" element with the objects not yet written in this save.
    void SaveDerived(d2aCanvasObject& owner, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite) const;
    // Reads a "derived" element when it is the current tag, then asks the
    // reader to link the ids read for objects written elsewhere.
    void LoadDerived(d2aCanvasObject& owner, d2aIOHandlerXmlSerIn& in);
    // An object read elsewhere whose id one end named; false for others.
    bool Link(d2aCanvasObject& owner, d2aObject* object);
    // Whether the object carries an id one end is waiting for.
    bool Awaits(const d2aObject* object) const;

    // Walks the present objects with the owner as their parent.
    void Walk(d2aCanvasObject& owner, d2aWalkerIOHandler& walker) const;
    // Updates the present objects; true when one of them changed.
    bool Update(int mode) const;
    // Adds the boxes of the present objects at their places.
    void AddBoxes(d2aBoundingBox& box, const d2aAffineMatrix& beginPlace, const d2aAffineMatrix& endPlace) const;
    // Draws one object at its place, its children on its own layer.
    static void RenderAt(d2aIterC& ic, d2aCanvasObject* object, const d2aAffineMatrix& placement,
                         int clipparent);
    // Asks one object at its place; the event's point is kept.
    static bool HitAt(d2aIterC& ic, d2aHitEvent& hitEvent, d2aCanvasObject* object,
                      const d2aAffineMatrix& placement);

private:
    // Takes the object at each end whose id it carries.
    bool Take(d2aCanvasObject& owner, d2aObject* object);

    d2aCanvasObjectPtr m_begin;
    d2aCanvasObjectPtr m_end;
    double m_xscale = 1;
    double m_yscale = 1;
    // The ids a file gave for the two ends, until they are linked.
    wxString m_beginId;
    wxString m_endId;
};
