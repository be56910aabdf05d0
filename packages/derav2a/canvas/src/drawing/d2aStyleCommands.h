// Undoable changes of fills, strokes and layers: of one object, of the
// central style that the drawing's habitat hands to new objects, and of the
// children of a parent chosen by a flag mask.
#pragma once

#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/canvas/d2aChosenChildrenCommand.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aCommandMasked.h>

#include <wx/colour.h>

#include <cstdint>
#include <type_traits>
#include <vector>

class d2aHabitat;

// Gives one object a new fill or a new stroke; undo gives back what it had
// of its own, none included.
class d2aCommand_ChangeCanvasObjectStyle : public d2aCommand
{
public:
    d2aCommand_ChangeCanvasObjectStyle(d2aCanvasObject* object, const d2aFill& fill);
    d2aCommand_ChangeCanvasObjectStyle(d2aCanvasObject* object, const d2aStroke& stroke);

    bool Do() override;
    bool Undo() override { return Do(); }

private:
    d2aCanvasObjectPtr m_object;
    d2aFill m_fill;
    d2aStroke m_stroke;
    // Which of the two the command carries; the other stays untouched.
    bool m_isFill;
};

// The central style of the habitat of the drawing the command runs in: its
// fill or its stroke (Style), whole or only its colour (the rest of the
// style stays). Do, Undo and Redo exchange the carried value with the
// habitat's.
template <class Derived, class Style, bool ColourOnly, const d2aCommandId& Id>
class d2aCentralStyleCommand : public d2aCommand
{
public:
    using Value = std::conditional_t<ColourOnly, wxColour, Style>;

    explicit d2aCentralStyleCommand(const Value& value = Initial())
        : d2aCommand(true, Id, NoCommandTypeId), m_value(value)
    {
    }
    bool Do() override;
    bool Undo() override { return Do(); }

protected:
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return new Derived(m_value); }

private:
    // A colour starts as opaque black, a style as none.
    static Value Initial()
    {
        if constexpr (ColourOnly)
            return wxColour(0, 0, 0, 255);
        else
            return Value();
    }

    Value m_value;
};

class d2aCommand_SetFill
    : public d2aCentralStyleCommand<d2aCommand_SetFill, d2aFill, false, d2aCommandId_SetFill>
{
    wxDECLARE_DYNAMIC_CLASS(d2aCommand_SetFill);

public:
    using d2aCentralStyleCommand::d2aCentralStyleCommand;
};

class d2aCommand_SetStroke
    : public d2aCentralStyleCommand<d2aCommand_SetStroke, d2aStroke, false, d2aCommandId_SetStroke>
{
    wxDECLARE_DYNAMIC_CLASS(d2aCommand_SetStroke);

public:
    using d2aCentralStyleCommand::d2aCentralStyleCommand;
};

class d2aCommand_SetFillColour
    : public d2aCentralStyleCommand<d2aCommand_SetFillColour, d2aFill, true, d2aCommandId_SetFillColour>
{
    wxDECLARE_DYNAMIC_CLASS(d2aCommand_SetFillColour);

public:
    using d2aCentralStyleCommand::d2aCentralStyleCommand;
};

class d2aCommand_SetStrokeColour
    : public d2aCentralStyleCommand<d2aCommand_SetStrokeColour, d2aStroke, true, d2aCommandId_SetStrokeColour>
{
    wxDECLARE_DYNAMIC_CLASS(d2aCommand_SetStrokeColour);

public:
    using d2aCentralStyleCommand::d2aCentralStyleCommand;
};

// Their exchanges are made once, in the source.
extern template class d2aCentralStyleCommand<d2aCommand_SetFill, d2aFill, false, d2aCommandId_SetFill>;
extern template class d2aCentralStyleCommand<d2aCommand_SetStroke, d2aStroke, false, d2aCommandId_SetStroke>;
extern template class d2aCentralStyleCommand<d2aCommand_SetFillColour, d2aFill, true,
                                             d2aCommandId_SetFillColour>;
extern template class d2aCentralStyleCommand<d2aCommand_SetStrokeColour, d2aStroke, true,
                                             d2aCommandId_SetStrokeColour>;

// A change of the habitat's group-A or group-B layer list.
struct d2aLayerGroupChange {
    // 0/1 install the list as group A/B, 2/3 append the layer to A/B,
    // 4/5 empty A/B; anything else does nothing.
    std::int32_t action = 0;
    std::uint16_t layer = 0;
    std::vector<std::uint16_t> layers;
    std::uint16_t reservedNumber = 0;
    bool reservedFlag = false;
};

// Cannot be undone: all its steps answer false, so that the history does
// not keep a step it could not take back; Do applies the change all the same.
class d2aCommand_SetLayerGroup : public d2aCommand
{
    wxDECLARE_DYNAMIC_CLASS(d2aCommand_SetLayerGroup);

public:
    explicit d2aCommand_SetLayerGroup(const d2aLayerGroupChange& change = d2aLayerGroupChange());
    bool PreDo() override { return false; }
    bool Do() override;
    bool PostDo() override { return false; }
    bool Undo() override { return false; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    d2aLayerGroupChange m_change;
};

// The chosen children get the central fill and stroke; undo gives each its
// own former fill and stroke back (the objects stay the same objects, with
// their pins and connections).
class d2aCommand_SetFillStrokeMask : public d2aChosenChildrenCommandT<d2aCommand_SetFillStrokeMask>
{
public:
    d2aCommand_SetFillStrokeMask(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask);
    bool Do() override;
    bool Undo() override;

private:
    std::vector<d2aFill> m_fills;
    std::vector<d2aStroke> m_strokes;
};

// Moves the chosen children to a layer; a layer of 32767 or more is refused
// with a message, and the refused command is not kept in the history.
class d2aCommand_SetLayerMask : public d2aChosenChildrenCommand
{
public:
    d2aCommand_SetLayerMask(d2aCanvasObject* parent, std::int32_t layer, d2aCanvasOFlagsMask mask);
    bool PreDo() override;
    bool Do() override;
    bool PostDo() override { return LayerExists(); }
    bool Undo() override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    bool LayerExists() const { return m_layer >= 0 && m_layer < 32767; }

    std::int32_t m_layer;
    std::vector<std::uint16_t> m_previousLayers;
};

// Only the marked attributes of the extended stroke and fill reach the
// chosen children; an object without a style of its own starts from its
// layer's.
class d2aCommand_SetFillStrokeExtMask : public d2aCommandMasked
{
public:
    d2aCommand_SetFillStrokeExtMask(d2aCanvasObject* parent, const d2aExtStroke& stroke,
                                    const d2aExtFill& fill, d2aCanvasOFlagsMask mask);
    bool Do() override;
    bool Undo() override;
    bool Redo() override;

protected:
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }

private:
    void ExchangeStyles();

    std::vector<d2aStroke> m_strokes;
    std::vector<d2aFill> m_fills;
    d2aExtStroke m_extStroke;
    d2aExtFill m_extFill;
    std::vector<d2aCanvasObjectPtr> m_changed;
};
