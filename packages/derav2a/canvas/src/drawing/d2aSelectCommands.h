// Commands that change no geometry: selecting and deselecting children of a
// parent, setting the selection or another flag of one object, setting one
// property of a canvas object, and moving the mouse pointer to a world
// point.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aPropertyCommand.h>

#include <vector>

class d2aCommand_Select : public d2aCommand
{
public:
    enum Mode : std::int32_t {
        SelectAll = 0,
        DeselectAll = 1,
        SelectInRect = 2,
        DeselectInRect = 3,
    };

    // What the caller fills in; the rectangle is in world units.
    struct Args {
        std::int32_t mode = SelectAll;
        std::uint16_t layer = 0;
        double x1 = 0;
        double y1 = 0;
        double x2 = 0;
        double y2 = 0;
        bool checkLayerVisible = true;
        bool checkLayerSelectable = true;
        // Set by the menu and the select tool; not read here.
        bool menuOption = false;
        bool onlyThisLayer = false;
        // Set by the select tool; not read here.
        bool toolOptions[4] = {false, false, false, false};
    };

    d2aCommand_Select(d2aCanvasObject* parent, const Args& args);

    // False for an unknown mode.
    bool Do() override;
    // Gives each object the command changed its former selection back, and
    // the second selection to the objects that had it.
    bool Undo() override;
    // Records anew.
    bool Redo() override;

    const Args& GetArgs() const { return m_args; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    void Record(d2aCanvasObject* object);
    bool Qualifies(d2aCanvasObject* object) const;
    bool Inside(d2aCanvasObject* object) const;
    void SelectAllChildren();
    void DeselectAllChildren();
    void SelectInside();
    void DeselectInside();
    void SendSelectionUpdate();

    Args m_args;
    d2aCanvasObjectList m_objects;
    std::vector<bool> m_previous;
    // The children that carried the second selection before the last Do.
    d2aCanvasObjectList m_previousTargets;
    d2aCanvasObjectPtr m_parent;
};

class d2aCommand_SetSelectFlag : public d2aCommand
{
public:
    // reapply makes Undo set value again instead of the former state.
    d2aCommand_SetSelectFlag(d2aCanvasObject* object, bool value, bool reapply = false);

    d2aCommand* CloneAndBind(d2aObject* object) override;
    // Nothing changes for an object on a layer that is not selectable.
    bool Do() override;
    // Undo and redo toggle between the two states.
    bool Undo() override;
    bool Redo() override { return Undo(); }

private:
    void MarkUpdatesPending();

    d2aCanvasObjectPtr m_canvasobject;
    bool m_value;
    bool m_reapply;
    bool m_previous = false;
};

class d2aCommand_SetFlag : public d2aCommand
{
public:
    // mask names one flag.
    d2aCommand_SetFlag(d2aCanvasObject* object, d2aCanvasOFlagsMask mask, bool value);

    d2aCommand* CloneAndBind(d2aObject* object) override;
    // Do and Undo swap the flag with the value held.
    bool Do() override;
    bool Undo() override { return Do(); }

private:
    d2aCanvasObjectPtr m_canvasobject;
    d2aCanvasOFlagsMask m_mask;
    bool m_value;
};

// The property command for the geometric properties of canvas objects that
// tools and edit handles change.
class d2aCommand_SetCanvasProperty : public d2aCommand_SetProperty
{
public:
    d2aCommand_SetCanvasProperty(d2aObject* object, d2aNamedProperty* property);
    d2aCommand_SetCanvasProperty(d2aObject* object, const d2aPropertyId* id, const d2aAffineMatrix& matrix);
    d2aCommand_SetCanvasProperty(d2aObject* object, const d2aPropertyId* id, double x, double y,
                                 std::int32_t index, bool afterInversion);

    d2aCommand* CloneAndBind(d2aObject* object) override;
};

class d2aCommand_SetCursor : public d2aCommand
{
    wxDECLARE_DYNAMIC_CLASS(d2aCommand_SetCursor);

public:
    struct Args {
        double x = 0;
        double y = 0;
        // x is an angle in degrees and y a distance.
        bool polar = false;
        // From the last cursor position on.
        bool relative = false;
    };

    d2aCommand_SetCursor() : d2aCommand_SetCursor(Args()) {}
    explicit d2aCommand_SetCursor(const Args& args);

    // Moves the pointer to the point and keeps it as the habitat's cursor
    // position.
    bool Do() override;
    // Moves the pointer back; the habitat keeps the new position.
    bool Undo() override;

    const Args& GetArgs() const { return m_args; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    Args m_args;
    double m_previousX = 0;
    double m_previousY = 0;
};
