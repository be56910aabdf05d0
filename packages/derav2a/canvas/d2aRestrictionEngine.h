// The snapping engine: moves points, angles and whole objects onto snap
// positions while the user draws, drags or edits: the grid, pins, vertices,
// positions and box points of other objects, a reference point with the
// lines through it, and allowed angles around that point. One engine exists
// per program; both habitats hold it. Every settings change is announced
// with the engine's change signal. Never stored.
#pragma once

#include <derav2a/artbase/d2aMatrixProperty.h>
#include <derav2a/artbase/d2aUnitValue.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aObject.h>
#include <derav2a/general/d2aPropertyIdTyped.h>

#include <wx/geometry.h>

#include <cstdint>
#include <vector>

class d2aCanvasObject;
class d2aIterC;
class d2aVertexArray;
class d2aVertexList;

class d2aRestrictionEngine : public d2aObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aRestrictionEngine);

public:
    // Feature bits of the source and target words and of a caller's mask.
    enum Feature : std::uint32_t {
        SnapObjectPosX = 0x1,
        SnapObjectPosY = 0x2,
        SnapPins = 0x400,
        SnapPinsUnconnected = 0x800,
        SnapObjectVertexes = 0x2000,
        SnapGridX = 0x10000,
        SnapGridY = 0x20000,
        SnapPointX = 0x40000,
        SnapPointY = 0x80000,
        SnapPointAxis = 0x100000,
        SnapPointXY = 0x200000,
        SnapAngleStepNear = 0x400000,
        SnapAngleStep = 0x800000,
        SnapAngleRational = 0x1000000,
        SnapObjectBbox = 0x2000000,
        SnapObjectPaths = 0x4000000,
        SnapGridForced = 0x10000000,
    };
    // Bits 0, 1 and 10 to 15: what objects offer themselves.
    static constexpr std::uint32_t ObjectGroup = 0xFC03;
    // Everything but the three angle bits: what most callers ask for.
    static constexpr std::uint32_t AllButAngles = 0xFE3FFFFF;

    // Sent through the engine's own event handling after a change.
    static const d2aSignal ChangedEvent;

    static d2aPropertyIdBool* PropIdSnapGetSet;
    static d2aPropertyIdUint32* PropIdSnapSourceFeatures;
    static d2aPropertyIdUint32* PropIdSnapTargetFeatures;
    static d2aPropertyIdDouble* PropIdRotationAngle;
    static d2aPropertyIdUint32* PropIdRotationRationalNom;
    static d2aPropertyIdUint32* PropIdRotationRationalDen;
    static d2aPropertyIdInt32* PropIdSnapThresHold;
    static d2aPropertyIdPoint2D* PropIdPointToSnap;
    static d2aPropertyIdPoint2D* PropIdPointToRestrictTo;
    static d2aPropertyIdBool* PropIdSnapOnlyVisbleObjects;
    static d2aPropertyIdBool* PropIdSnap;
    static d2aPropertyIdBool* PropIdAltDown;
    static d2aPropertyIdBool* PropIdShiftDown;
    static d2aPropertyIdUint32* PropIdSnapSourceFeaturesMem;

    d2aRestrictionEngine();
    d2aRestrictionEngine(const d2aRestrictionEngine& other, d2aCloneOptions options, d2aRefMap* refs);

    // Snaps the point in place; true when a group took it.
    virtual bool RestrictPoint(double& x, double& y, std::uint32_t features = AllButAngles,
                               bool ignoreEngineFeatures = false);
    // Snaps an angle (radians) in place; true when it snapped.
    virtual bool RestrictAngle(double& angle, std::uint32_t features = AllButAngles,
                               bool ignoreEngineFeatures = false);
    // The snap point of a dragged object that lands best: the signed move
    // to apply (dx, dy) and the object's point that snapped.
    virtual bool RestrictObject(d2aCanvasObject* object, wxPoint2DDouble& vertex, double& dx, double& dy,
                                std::uint32_t features = AllButAngles, bool ignoreEngineFeatures = false);
    // The same for points: dx and dy are absolute distances.
    virtual bool RestrictVertexList(d2aVertexList& points, wxPoint2DDouble& vertex, double& dx, double& dy,
                                    std::uint32_t features = AllButAngles, bool ignoreEngineFeatures = false);
    virtual bool RestrictVertexArray(d2aVertexArray& points, wxPoint2DDouble& vertex, double& dx, double& dy,
                                     std::uint32_t features = AllButAngles,
                                     bool ignoreEngineFeatures = false);

    bool GetSnap() const { return m_snap; }
    void SetSnap(bool snap);
    std::uint32_t GetSnapSourceFeatures() const { return m_sourceFeatures; }
    void SetSnapSourceFeatures(std::uint32_t features);
    std::uint32_t GetSnapTargetFeatures() const { return m_targetFeatures; }
    void SetSnapTargetFeatures(std::uint32_t features);
    double GetRotationAngle() const { return m_rotationAngle; }
    void SetRotationAngle(double degrees);
    void SetSnapGrid(const d2aUnitValue& x, const d2aUnitValue& y);
    const d2aUnitValue& GetSnapGridX() const { return m_gridX; }
    const d2aUnitValue& GetSnapGridY() const { return m_gridY; }
    void SetSnapGridOrigin(const d2aUnitValue& x, const d2aUnitValue& y);
    const d2aUnitValue& GetSnapGridOriginX() const { return m_originX; }
    const d2aUnitValue& GetSnapGridOriginY() const { return m_originY; }
    int GetSnapThresHold() const { return m_snapThreshold; }
    void SetSnapThresHold(int pixels) { m_snapThreshold = pixels; }
    double GetAngleTolerance() const { return m_angleTolerance; }
    void SetAngleTolerance(double degrees) { m_angleTolerance = degrees; }
    const wxPoint2DDouble& GetPointToRestrictTo() const { return m_pointToRestrictTo; }
    void SetPointToRestrictTo(const wxPoint2DDouble& point) { m_pointToRestrictTo = point; }
    bool GetSnapOnlyVisibleObjects() const { return m_snapOnlyVisible; }
    void SetSnapOnlyVisibleObjects(bool only) { m_snapOnlyVisible = only; }
    bool GetAltDown() const { return m_altDown; }
    void SetAltDown(bool down) { m_altDown = down; }
    bool GetShiftDown() const { return m_shiftDown; }
    void SetShiftDown(bool down) { m_shiftDown = down; }
    // While suspended (a key held down) nothing snaps.
    bool GetSnapSuspended() const { return m_snapSuspended; }
    void SetSnapSuspended(bool suspended) { m_snapSuspended = suspended; }
    void SetRationalMasks(std::uint32_t numerators, std::uint32_t denominators);
    // Its children are the candidate targets; not held.
    d2aCanvasObject* GetParentObject() const { return m_parent.Get(); }
    void SetParentObject(d2aCanvasObject* parent) { m_parent = parent; }

    // Announces a change to tools and dialogs.
    void SignalChange();
    // The grid distances and origins in drawing units.
    void UpdateGridValues();
    // The snap threshold in world units: 0 without an active drawing part.
    double GetThresholdWorld() const;

    double RoundToRotationAngle(double angle) const;
    double RoundToRationalAngle(double angle);
    // Built on first use and kept for the engine's life.
    const std::vector<double>& GetRationalAngles();

    // Property lookups: the engine's own ids first.
    const d2aPropertyId* GetPropertyIdByName(const wxString& name) const override;
    bool HasPropertyId(const d2aPropertyId* id) const override;
    void CollectProperties(d2aNamedPropertyList& list, const d2aPropertyId* id = nullptr,
                           std::uint32_t mask = 0) override;
    d2aNamedProperty* FindPropertyByName(const wxString& name) override;
    static bool AddPropertyId(d2aPropertyId* id);

protected:
    D2A_DECLARE_COPY_AND_XML()

private:
    static bool InitializePropertyIds();
    static const bool sm_propertyIdsRegistered;

    // The children of the parent that may be snapped to near (x, y).
    template <class Visit> void ForEachCandidate(double x, double y, double threshold, Visit visit);
    bool RestrictToObjects(double x, double y, std::uint32_t features, double threshold);
    bool RestrictToAngles(double& x, double& y, std::uint32_t features) const;
    bool RestrictToReferencePoint(double& x, double& y, std::uint32_t features, double threshold) const;
    bool RestrictToSnapPaths(double& x, double& y, std::uint32_t features, double threshold);
    bool RestrictToGrid(double& x, double& y, std::uint32_t features, double threshold);
    double SnapToGridX(double x) const;
    double SnapToGridY(double y) const;
    template <class Points>
    bool RestrictPoints(const Points& points, wxPoint2DDouble& vertex, double& dx, double& dy,
                        std::uint32_t features, bool ignoreEngineFeatures);

    std::uint32_t m_sourceFeatures = 0x2002803;
    std::uint32_t m_targetFeatures = 0x6002803;
    d2aUnitValue m_gridX{1};
    d2aUnitValue m_gridY{1};
    d2aUnitValue m_originX{0};
    d2aUnitValue m_originY{0};
    double m_rotationAngle = 10.0;
    std::uint32_t m_rationalNumerators = 0x3F;
    std::uint32_t m_rationalDenominators = 0x24;
    std::vector<double> m_rationalAngles;
    bool m_rationalBuilt = false;
    std::int32_t m_snapThreshold = 6;
    double m_angleTolerance = 1.0;
    wxPoint2DDouble m_pointToSnap;
    wxPoint2DDouble m_bestPoint;
    wxPoint2DDouble m_pointToRestrictTo;
    bool m_snapOnlyVisible = true;
    bool m_snap = true;
    bool m_altDown = false;
    bool m_shiftDown = false;
    bool m_snapSuspended = false;
    // Cleared when the parent dies, so a tool that forgot to reset it leaves
    // no dangling target list behind.
    d2aAutoZeroPtr<d2aCanvasObject> m_parent;
    double m_gridValueX = 1;
    double m_gridValueY = 1;
    double m_originValueX = 0;
    double m_originValueY = 0;
};
