// Undoable changes of the matrices of the children a flag mask chooses:
// one matrix applied to each, rotation by an angle, and aligning, mirroring
// and distributing. Wires are left where they are and follow the moved
// objects: they are made ready before the move and rerouted when the step
// ends, inside it, so that undo gives back every wire as it was.
#pragma once

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/canvas/src/drawing/d2aCommandMasked.h>

#include <cstdint>
#include <utility>
#include <vector>

// What the three share: each changed object with its matrix before the
// change; undo and redo exchange the recorded matrices with the current
// ones, which gives back exactly the matrices of before, whatever the
// change was.
class d2aCommand_MatrixMask : public d2aCommandMasked
{
public:
    bool Undo() override;
    bool Redo() override;
    // Reroutes the wires, then closes the group Do opened.
    bool PostDo() override;

protected:
    d2aCommand_MatrixMask(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask, bool withWires,
                          const d2aCommandId& commandId);

    // Opens the group and does the masked base's Do; false without a
    // processor.
    bool Begin();
    // The live children the mask chooses, wires left out.
    std::vector<d2aCanvasObject*> Chosen() const;
    void RecordMatrix(d2aCanvasObject* object);

private:
    void Exchange();

    std::vector<std::pair<d2aCanvasObjectPtr, d2aAffineMatrix>> m_matrices;
};

class d2aCommand_TransformMask : public d2aCommand_MatrixMask
{
public:
    d2aCommand_TransformMask(d2aCanvasObject* parent, const d2aAffineMatrix& matrix, d2aCanvasOFlagsMask mask,
                             bool withWires);

    // Each chosen object is transformed by the matrix in its parent's
    // coordinates.
    bool Do() override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    d2aAffineMatrix m_matrix;
};

class d2aCommand_RotateMask : public d2aCommand_MatrixMask
{
public:
    // The modes.
    enum { AboutPosition = 0, AboutOwnCentre = 1, AboutCommonCentre = 2 };

    d2aCommand_RotateMask(d2aCanvasObject* parent, double angle, std::int32_t mode, d2aCanvasOFlagsMask mask);
    // false: about each position, true: about each centre.
    d2aCommand_RotateMask(d2aCanvasObject* parent, double angle, bool aboutCentre, d2aCanvasOFlagsMask mask);

    // Counter-clockwise by the angle in degrees; ports turn about their
    // position except about a common centre.
    bool Do() override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    double m_angle;
    std::int32_t m_mode;
};

class d2aCommand_AlignMask : public d2aCommand_MatrixMask
{
public:
    // The modes; the Dest ones align on the box of the reference object
    // (the last child with the second selection flag) when there is one.
    enum : std::int32_t {
        MidY = 0,
        MidX = 1,
        MinX = 2,
        MaxX = 4,
        MinY = 8,
        MaxY = 16,
        MirrorX = 0x20,
        MirrorY = 0x40,
        MirrorXExtent = 0x80,
        MirrorYExtent = 0x100,
        DistributeY = 0x200,
        DistributeX = 0x400,
        MidYDest = 0x10000,
        MidXDest = 0x20000,
        MinXDest = 0x40000,
        MaxXDest = 0x80000,
        MinYDest = 0x100000,
        MaxYDest = 0x200000,
        MirrorXExtentDest = 0x400000,
        MirrorYExtentDest = 0x800000
    };

    d2aCommand_AlignMask(d2aCanvasObject* parent, std::int32_t mode, d2aCanvasOFlagsMask mask, bool snap);

    bool Do() override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    void Place(d2aCanvasObject* object, std::int32_t mode, const d2aBoundingBox& extent,
               const d2aCanvasObject* reference);
    void Distribute(const std::vector<d2aCanvasObject*>& chosen, bool inY, const d2aBoundingBox& extent);
    // The snap offset of the object as it stands, (0, 0) when nothing
    // snaps or snapping is off.
    wxPoint2DDouble SnapOffset(d2aCanvasObject* object) const;

    std::int32_t m_mode;
    bool m_snap;
    // Set while Do snaps: the engine and its target features.
    class d2aRestrictionEngine* m_engine = nullptr;
    std::uint32_t m_snapTargets = 0;
};
