// The undoable forms of the wire edits: cutting a wire at a pin, merging two
// wires that meet, removing a wire of zero length between two pins, and
// folding an object's matrix into its geometry. Each holds the objects it
// changes by counted reference.
#pragma once

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/general/d2aCommand.h>

class d2aPin;
class d2aWirePolylineL;

// Cuts the split pin's wire there; undo joins both parts again.
class d2aCommand_SplitAtPin : public d2aCommand
{
public:
    d2aCommand_SplitAtPin(d2aCanvasObject* parent, d2aPin* splitPin, double margin);
    bool Do() override;
    bool Undo() override;
    bool Redo() override;

    d2aPin* GetNewPin() const { return m_newPin.Get(); }
    d2aWirePolylineL* GetNewWire() const { return m_newWire.Get(); }

private:
    d2aCanvasObjectPtr m_parent;
    d2aSmrtPtr<d2aPin> m_splitPin;
    d2aSmrtPtr<d2aPin> m_newPin;
    d2aSmrtPtr<d2aWirePolylineL> m_wire;
    d2aSmrtPtr<d2aWirePolylineL> m_newWire;
    double m_margin;
};

// Merges the other pin's wire into the join pin's wire; undo gives both
// wires back as they were.
class d2aCommand_JoinAtPin : public d2aCommand
{
public:
    d2aCommand_JoinAtPin(d2aCanvasObject* parent, d2aPin* joinPin, d2aPin* otherPin);
    bool Do() override;
    bool Undo() override;
    bool Redo() override;

private:
    bool Merge();

    d2aCanvasObjectPtr m_parent;
    d2aSmrtPtr<d2aPin> m_joinPin;
    d2aSmrtPtr<d2aPin> m_otherPin;
    d2aSmrtPtr<d2aPin> m_renamedPin;
    d2aSmrtPtr<d2aWirePolylineL> m_wire;
    d2aSmrtPtr<d2aWirePolylineL> m_otherWire;
    // Where the other wire stood among the parent's children: undo puts it
    // back there, not after them.
    int m_otherIndex = -1;
    d2aSmrtPtr<d2aWirePolylineL> m_saved;
    bool m_nameChanged = false;
    bool m_front = false;
};

// Takes a wire of zero length out and joins the two pins it joined
// directly; undo puts the wire back between them.
class d2aCommand_RemoveZeroWire : public d2aCommand
{
public:
    d2aCommand_RemoveZeroWire(d2aCanvasObject* parent, d2aWirePolylineL* wire);
    bool Do() override;
    bool Undo() override;

private:
    d2aCanvasObjectPtr m_parent;
    d2aSmrtPtr<d2aPin> m_beginPeer;
    d2aSmrtPtr<d2aPin> m_endPeer;
    d2aSmrtPtr<d2aWirePolylineL> m_wire;
    // Where the wire stood among the parent's children: undo puts it back
    // there, not after them.
    int m_index = -1;
};

// Folds the object's matrix into its geometry; undo puts it back.
class d2aCommand_EliminateMatrix : public d2aCommand
{
public:
    explicit d2aCommand_EliminateMatrix(d2aCanvasObject* object);
    bool Do() override;
    bool Undo() override;

private:
    d2aAffineMatrix m_matrix;
    d2aCanvasObjectPtr m_object;
};
