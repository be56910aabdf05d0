// Walkers that work layer by layer for the drawing's group commands: they
// pick the objects on the layers of group A and copy, move, delete, measure
// or convert them, putting what they make on a target layer.
#pragma once

class d2aCircle;
class d2aPolygonL;

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aWalkerFilter.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <vector>

class d2aIOHandlerXmlSerOut;

// A copy of an outline whose vertices lie the distance apart along it: arcs
// first become lines within the aberration; a polyline stays open, any other
// polygon is closed. keepVertices keeps the outline's own corners as well,
// dropLast drops a last point that comes too close to the first. The copy
// takes the outline's matrix. The caller owns it.
d2aPolygonL* d2aOutlineAtDistance(const d2aPolygonL& outline, double distance, bool keepVertices,
                                  bool dropLast, double aberration);

class d2aWalker_LayerGroup : public d2aWalker_FilterCanvasObjects
{
    wxDECLARE_ABSTRACT_CLASS(d2aWalker_LayerGroup);

public:
    // A list holding this layer stands for every layer.
    static constexpr std::uint16_t AllLayers = 0x7fff;

    explicit d2aWalker_LayerGroup(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags);
    void Initialize() override;
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
    // Clears the Bin flag of the tree, by which objects made in the run are
    // known, then walks from the object; the result tells whether an object
    // was processed.
    virtual bool Start(d2aCanvasObject* object);

    void SetGroupA(const std::vector<std::uint16_t>& layers) { m_groupA = layers; }
    void SetGroupB(const std::vector<std::uint16_t>& layers) { m_groupB = layers; }
    const std::vector<std::uint16_t>& GetGroupA() const { return m_groupA; }
    const std::vector<std::uint16_t>& GetGroupB() const { return m_groupB; }
    // A layer in the reserved range is reported and kept all the same.
    void SetTarget(std::uint16_t layer);
    std::uint16_t GetTarget() const { return m_target; }
    void SetSelectedOnly(bool only) { m_selectedOnly = only; }
    bool GetSelectedOnly() const { return m_selectedOnly; }
    bool InGroupA(std::uint16_t layer) const;

protected:
    // The work on one object that lies on a group-A layer.
    virtual void Process(d2aCanvasObject* parent, d2aCanvasObject* object) = 0;
    // Marks an object made by the run, appends it to the parent and puts it
    // on the target layer.
    void Make(d2aCanvasObject* parent, d2aCanvasObject* made);

private:
    std::vector<std::uint16_t> m_groupA;
    std::vector<std::uint16_t> m_groupB;
    std::uint16_t m_target = 0;
    bool m_selectedOnly = false;
};

// Finds objects smaller than a size in both directions: copies them to the
// target layer, or writes them to a canvas file text.
class d2aWalker_DetectSmall : public d2aWalker_LayerGroup
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_DetectSmall);

public:
    explicit d2aWalker_DetectSmall(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags, double size = 0,
                                   bool toFile = false);
    ~d2aWalker_DetectSmall() override;
    void Initialize() override;
    bool Start(d2aCanvasObject* object) override;

    void SetSize(double size) { m_size = size; }
    void SetToFile(bool toFile) { m_toFile = toFile; }
    // The canvas file text of the small objects found by the last run in
    // file mode: one group element holding them.
    std::string GetReport() const { return m_report.str(); }

protected:
    void Process(d2aCanvasObject* parent, d2aCanvasObject* object) override;

private:
    double m_size;
    bool m_toFile;
    std::ostringstream m_report;
    std::unique_ptr<d2aIOHandlerXmlSerOut> m_out;
};

// One of fourteen operations on every object of the group-A layers.
class d2aWalker_LayerCanvasObjects : public d2aWalker_LayerGroup
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_LayerCanvasObjects);

public:
    // The operations, numbered at start-up.
    static const int Move;
    static const int Copy;
    static const int Delete;
    static const int PolylineContour;
    static const int ToPolygonsWithArcs;
    static const int ToPolygonsWithoutArcs;
    static const int PolygonToArcs;
    static const int PolylineToArcs;
    static const int ToVectorPaths;
    static const int PolygonPieces;
    static const int ToPolylines;
    static const int Reduce;
    static const int Area;
    static const int Outline;

    explicit d2aWalker_LayerCanvasObjects(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags);
    void Initialize() override;

    void SetOperation(int operation) { m_operation = operation; }
    int GetOperation() const { return m_operation; }
    void SetRadiusMin(double radius) { m_radiusMin = radius; }
    void SetRadiusMax(double radius) { m_radiusMax = radius; }
    void SetArcAberration(double aberration) { m_arcAberration = aberration; }
    void SetLineAberration(double aberration) { m_lineAberration = aberration; }
    // The spacing of the outline's points and the outline's two switches:
    // the corner option and whether a closing point near the first goes.
    void SetDistance(double distance) { m_distance = distance; }
    void SetOutlineSwitches(bool corners, bool dropLast)
    {
        m_corners = corners;
        m_dropLast = dropLast;
    }
    void SetDetectCircles(bool detect) { m_detectCircles = detect; }
    void SetReductionDistance(double distance) { m_reductionDistance = distance; }
    // The sum of the polygon areas found by the area operation.
    double GetArea() const { return m_area; }

protected:
    void Process(d2aCanvasObject* parent, d2aCanvasObject* object) override;

private:
    void MakeOutlines(d2aCanvasObject* parent, d2aCanvasObjectList* list, bool withoutArcs);
    // The circle a polygon converted to arcs forms, null when it forms none.
    static d2aCircle* CircleOf(const d2aPolygonL& polygon);
    void MakeArcs(d2aCanvasObject* parent, d2aCanvasObject* object);
    void MakePieces(d2aCanvasObject* parent, d2aCanvasObject* object);
    void MakePolylines(d2aCanvasObject* parent, d2aCanvasObject* object);
    void ReducePoints(d2aCanvasObject* object);
    void AddArea(d2aCanvasObject* object);
    void MakeEquidistant(d2aCanvasObject* parent, d2aCanvasObject* object);

    int m_operation;
    double m_radiusMin = 0;
    double m_radiusMax = 0;
    double m_arcAberration = 0;
    double m_lineAberration = 0;
    double m_distance = 0;
    bool m_corners = false;
    bool m_dropLast = true;
    bool m_detectCircles = false;
    double m_area = 0;
    double m_reductionDistance = 0;
};

// Hands every canvas object of a tree, children before their parent, to a
// functor `bool(d2aWalker_LayerGroup&, d2aCanvasObject* parent,
// d2aCanvasObject* object)`; the functor decides by the walker's layers and
// switches what to do. The result tells whether the functor ever answered
// true.
template <class Functor> class d2aWalker_ForEachCanvasObject : public d2aWalker_LayerGroup
{
public:
    explicit d2aWalker_ForEachCanvasObject(const Functor& functor,
                                           d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags)
        : d2aWalker_LayerGroup(mask), m_functor(functor)
    {
    }

    bool WalkTask(wxObject* parent, wxObject* object, int event) override
    {
        StopLikeFlagWalker(event);
        auto* canvasParent = wxDynamicCast(parent, d2aCanvasObject);
        auto* done =
            event == d2aWalkEvent_CanvasObjectDone ? wxDynamicCast(object, d2aCanvasObject) : nullptr;
        if (done && canvasParent && !done->GetAnyLayer() && !done->GetBin() && Allowed(done) &&
            m_functor(*this, canvasParent, done))
            m_result = true;
        return d2aWalkPhaseAnswer(event);
    }

    Functor& GetFunctor() { return m_functor; }

protected:
    // The functor does the work, at the end of each object.
    void Process(d2aCanvasObject*, d2aCanvasObject*) override {}

private:
    Functor m_functor;
};
