// The per-object step of the points-at-distance group operation: every
// polygon and polyline of an object's outline on a group-A layer gets a copy
// whose vertices lie a fixed distance apart, first among the parent's
// children on the target layer. Run it through
// d2aWalker_ForEachCanvasObject<d2aConvertPointsAtDistance>.
#pragma once

#include <derav2a/canvas/d2aLayerGroupWalkers.h>

class d2aConvertPointsAtDistance
{
public:
    d2aConvertPointsAtDistance(double distance = 0, bool pointOption = false, bool secondFlag = false,
                               double aberration = 0)
        : m_distance(distance), m_pointOption(pointOption), m_secondFlag(secondFlag), m_aberration(aberration)
    {
    }

    // False for an object the walker's layers and switches leave out.
    bool operator()(d2aWalker_LayerGroup& walker, d2aCanvasObject* parent, d2aCanvasObject* object) const;

    double GetDistance() const { return m_distance; }
    bool GetPointOption() const { return m_pointOption; }
    bool GetSecondFlag() const { return m_secondFlag; }
    double GetAberration() const { return m_aberration; }

private:
    // In world units.
    double m_distance;
    // Keeps the outline's own vertices among the new ones.
    bool m_pointOption;
    // Set by the group command and read by no step.
    bool m_secondFlag;
    // How far lines that replace an arc may lie from it (0: the default).
    double m_aberration;
};
