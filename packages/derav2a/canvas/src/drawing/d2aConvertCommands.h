// Conversions of shapes: the vector paths of a primitive shape, and the
// undoable commands that replace the chosen children of a parent by their
// polygons, polylines, arcs, lines or vector paths. The offset, merge, ring
// and surface commands check their target layer and change nothing.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/general/d2aCommand.h>

#include <cstdint>
#include <vector>

class d2aCommand_DisConnectPins;
class d2aHabitat;
class d2aUnitValue;

// The vector paths of a primitive shape (mapped by its matrix with
// transform), as a new list the caller owns; wxNullCanvasObjectList, never
// to be deleted, for null and for every object that is no primitive shape.
d2aCanvasObjectList* ConvertToVectorPaths(const d2aCanvasObject* object, bool transform);

// A length setting of the habitat in the units of the drawing the command
// was submitted to.
double d2aDrawingLength(const d2aCommand* command, const d2aUnitValue& value);

class d2aCommand_ConvertMask : public d2aCommand
{
public:
    // The conversions.
    enum {
        ToPolygonsWithArcs = 0,
        ToPolygonsWithoutArcs = 1,
        PolygonToArcs = 2,
        PolylineToArcs = 3,
        ToVectorPaths = 4,
        ToLinesArcs = 5,
        ToPolylines = 6
    };

    d2aCommand_ConvertMask(d2aCanvasObject* parent, std::int32_t conversion, std::int32_t targetLayer,
                           d2aCanvasOFlagsMask mask, bool replace, bool useObjectLayer);
    ~d2aCommand_ConvertMask() override;

    // Refuses a target layer that is not available before anything is
    // chosen, so the refusal leaves nothing in the history; then chooses
    // the children.
    bool PreDo() override;
    // False after a refusal, so that the refused step is not kept.
    bool PostDo() override { return !m_refused; }
    // Converts the chosen children; with replace, those that gave a result
    // leave the parent, their pins parted within this step. A child that
    // gives none (a group or an image in the selection) stays: removing it
    // would lose it without anything in its place.
    bool Do() override;
    // The converted children come back at their places and connections,
    // the results go.
    bool Undo() override;

    std::int32_t GetTargetLayer() const { return m_targetLayer; }
    const d2aCanvasObjectList& GetAddedObjects() const { return m_added; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    struct Lengths {
        double radiusMin, radiusMax, aberration, arcAberration;
    };
    // The results of one child, each already given its layer and Bin.
    void Convert(d2aCanvasObject* object, const Lengths& lengths, d2aCanvasObjectList& results) const;
    void PartPins(d2aCanvasObject* object);

    std::int32_t m_conversion;
    std::int32_t m_targetLayer;
    d2aCanvasOFlagsMask m_mask;
    bool m_replace;
    bool m_useObjectLayer;
    bool m_refused = false;
    d2aCanvasObjectPtr m_parent;
    d2aCanvasObjectList m_added;
    d2aCanvasObjectList m_chosen;
    d2aIndexList m_positions;
    // The chosen children Do took out of the parent, with their positions.
    d2aCanvasObjectList m_removed;
    d2aIndexList m_removedPositions;
    std::vector<d2aSmrtPtr<d2aCommand_DisConnectPins>> m_partings;
};

// What the offset, merge, ring and surface commands share: the target layer
// check and the record of the chosen children. No shape changes.
class d2aCommand_OffsetFamilyMask : public d2aCommand
{
public:
    // As for the conversions: a target layer that is not available is
    // refused before anything happens, and the refused step is not kept.
    bool PreDo() override;
    bool PostDo() override { return !m_refused; }
    bool Do() override;
    bool Undo() override;

    std::int32_t GetTargetLayer() const { return m_targetLayer; }
    const d2aCanvasObjectList& GetChosenObjects() const { return m_chosen; }

protected:
    d2aCommand_OffsetFamilyMask(const d2aCommandId& id, d2aCanvasObject* parent, d2aCanvasOFlagsMask mask,
                                std::int32_t targetLayer, bool flag, bool record, std::int32_t count);

    std::int32_t m_targetLayer;
    bool m_flag;
    bool m_record;
    std::int32_t m_count;
    bool m_refused = false;
    d2aCanvasOFlagsMask m_mask;
    d2aCanvasObjectPtr m_parent;
    d2aCanvasObjectList m_chosen;
    d2aCanvasObjectList m_added;
    d2aIndexList m_positions;
};

#define D2A_OFFSET_FAMILY_COMMAND(Name)                                                                      \
    class Name : public d2aCommand_OffsetFamilyMask                                                          \
    {                                                                                                        \
    public:                                                                                                  \
        Name(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask, std::int32_t targetLayer, bool flag,         \
             bool record, std::int32_t count);                                                               \
                                                                                                             \
    protected:                                                                                               \
        d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;                         \
    };

D2A_OFFSET_FAMILY_COMMAND(d2aCommand_OffsetMask)
D2A_OFFSET_FAMILY_COMMAND(d2aCommand_MergeMask)
D2A_OFFSET_FAMILY_COMMAND(d2aCommand_CreateRingMask)
D2A_OFFSET_FAMILY_COMMAND(d2aCommand_PolygonToSurfaceMask)
D2A_OFFSET_FAMILY_COMMAND(d2aCommand_SurfaceToPolygonMask)

#undef D2A_OFFSET_FAMILY_COMMAND
