// One operation over the objects on the layers of group A below a start
// object: delete, move or copy them to the target layer, convert their
// shapes, copy the small ones (with a report file), or give their outlines
// points at a distance. The operations between group A and group B, offset,
// smooth, ring and surface change nothing. The operations are not undoable.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/general/d2aCommand.h>

#include <cstdint>

class d2aHabitat;

class d2aCommand_GroupAB : public d2aCommand
{
public:
    // The operations.
    enum : std::int32_t {
        Delete = 0,
        Move = 1,
        Copy = 2,
        PolylineContour = 3,
        ToPolygons = 4,
        ToPolygonsPlain = 5,
        PolygonToArcs = 6,
        PolylineToArcs = 7,
        ToVectorPaths = 8,
        ToLinesArcs = 9,
        ToPolylines = 10,
        DetectSmall = 11,
        RemoveRedundant = 12,
        Or = 13,
        SurfaceToPolygon = 22,
        PointsAtDistance = 23
    };

    struct Args {
        std::int32_t operation = 0;
        std::uint16_t target = 0;
        bool clearTarget = false;
        bool selectedA = false;
        bool selectedB = false;
        bool detectCircles = false;
        // Where the small-object operation writes its report.
        wxString fileName;
        bool flag = false;
        // Without these the habitat's settings hold.
        bool useOwnTarget = false;
        bool useOwnClearTarget = false;
        bool useOwnSelectedA = false;
        std::uint16_t useOwnSelectedB = 0;
        bool writeReport = false;
    };

    d2aCommand_GroupAB(d2aCanvasObject* start, const Args& args);
    ~d2aCommand_GroupAB() override;

    // Resolves the options from the habitat and refuses, telling the user, a
    // target layer that is not available: nothing is walked or stored.
    bool PreDo() override;
    // True when the operation changed the drawing.
    bool Do() override;
    // False after a refusal, so that the refused step is not kept.
    bool PostDo() override { return !m_refused; }
    bool Undo() override;

    const Args& GetArgs() const { return m_args; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    bool ResolveOptions();
    bool Walk(const d2aHabitat& habitat);
    bool WalkLayers(const d2aHabitat& habitat, int operation);
    bool WalkSmall(const d2aHabitat& habitat);
    bool WalkPointsAtDistance(const d2aHabitat& habitat);
    double Length(const class d2aUnitValue& value) const;

    Args m_args;
    d2aCanvasObjectPtr m_start;
    bool m_refused = false;
};
