// Filters that decide which objects a pass visits. The layer-mask filters
// answer from the object's layer and flags; the blind family visits every
// object and switches the drawer's output on only inside the subtree of an
// object that meets its condition, so that matching objects below
// non-matching ones are still reached.
#pragma once

#include <derav2a/canvas/d2aCanvasOFlags.h>
#include <derav2a/general/d2aObject.h>

#include <cstdint>

class d2aCanvasObject;
class d2aIterC;
class d2aPropertyId;

class d2aCanvasObjectFilter : public d2aObject
{
public:
    // Whether the pass visits the object.
    virtual bool Filter(d2aIterC& ic, d2aCanvasObject* object);
    // The object and its subtree are done.
    virtual void EndFilter(d2aIterC& ic, d2aCanvasObject* object);
};

class d2aCanvasObjectFilterLayerMask : public d2aCanvasObjectFilter
{
public:
    // Layer 0x7fff stands for all layers; an excluding mask of 0 for none.
    d2aCanvasObjectFilterLayerMask(std::uint16_t layer, d2aCanvasOFlagsMask mask,
                                   d2aCanvasOFlagsMask excluding = 0)
        : m_layer(layer), m_mask(mask), m_excluding(excluding)
    {
    }

    bool Filter(d2aIterC& ic, d2aCanvasObject* object) override;

    std::uint16_t GetLayer() const { return m_layer; }
    void SetLayer(std::uint16_t layer) { m_layer = layer; }

protected:
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }

    std::uint16_t m_layer;
    d2aCanvasOFlagsMask m_mask;
    d2aCanvasOFlagsMask m_excluding;
};

// As the layer-mask filter, leaving out objects drawn as being edited and
// the objects of tools.
class d2aCanvasObjectFilterLayerMaskNoToolNoEdit : public d2aCanvasObjectFilterLayerMask
{
public:
    using d2aCanvasObjectFilterLayerMask::d2aCanvasObjectFilterLayerMask;
    bool Filter(d2aIterC& ic, d2aCanvasObject* object) override;
};

// Visits every object; draws the subtrees of the objects matching the mask.
class d2aCanvasObjectFilterOnlyNoMaskBlind : public d2aCanvasObjectFilter
{
public:
    explicit d2aCanvasObjectFilterOnlyNoMaskBlind(d2aCanvasOFlagsMask mask) : m_mask(mask) {}
    ~d2aCanvasObjectFilterOnlyNoMaskBlind() override;

    bool Filter(d2aIterC& ic, d2aCanvasObject* object) override;
    void EndFilter(d2aIterC& ic, d2aCanvasObject* object) override;

    d2aCanvasObject* GetRemembered() const { return m_remembered.Get(); }

protected:
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }
    void Remember(d2aCanvasObject* object);
    // The shared rule of the selected, second-selected and highlighted
    // filters, with each one's condition.
    bool FilterChosen(d2aIterC& ic, d2aCanvasObject* object, bool chosen);
    // Leaving the chosen subtree: nothing remembered, drawing off.
    void EndChosen(d2aIterC& ic, d2aCanvasObject* object);

    d2aCanvasOFlagsMask m_mask;
    d2aSmrtPtr<d2aCanvasObject> m_remembered;
};

class d2aCanvasObjectFilterSelected : public d2aCanvasObjectFilterOnlyNoMaskBlind
{
public:
    using d2aCanvasObjectFilterOnlyNoMaskBlind::d2aCanvasObjectFilterOnlyNoMaskBlind;
    bool Filter(d2aIterC& ic, d2aCanvasObject* object) override;
    void EndFilter(d2aIterC& ic, d2aCanvasObject* object) override { EndChosen(ic, object); }
};

class d2aCanvasObjectFilterSelected2 : public d2aCanvasObjectFilterOnlyNoMaskBlind
{
public:
    using d2aCanvasObjectFilterOnlyNoMaskBlind::d2aCanvasObjectFilterOnlyNoMaskBlind;
    bool Filter(d2aIterC& ic, d2aCanvasObject* object) override;
    void EndFilter(d2aIterC& ic, d2aCanvasObject* object) override { EndChosen(ic, object); }
};

class d2aCanvasObjectFilterHighLighted : public d2aCanvasObjectFilterOnlyNoMaskBlind
{
public:
    using d2aCanvasObjectFilterOnlyNoMaskBlind::d2aCanvasObjectFilterOnlyNoMaskBlind;
    bool Filter(d2aIterC& ic, d2aCanvasObject* object) override;
    void EndFilter(d2aIterC& ic, d2aCanvasObject* object) override { EndChosen(ic, object); }
};

// Draws the subtrees of objects carrying the property (the tool's objects or
// decorations); only objects with something edited below are visited.
class d2aCanvasObjectFilterToolObjects : public d2aCanvasObjectFilterOnlyNoMaskBlind
{
public:
    d2aCanvasObjectFilterToolObjects(const d2aPropertyId* id, d2aCanvasOFlagsMask mask)
        : d2aCanvasObjectFilterOnlyNoMaskBlind(mask), m_id(id)
    {
    }
    bool Filter(d2aIterC& ic, d2aCanvasObject* object) override;
    void EndFilter(d2aIterC& ic, d2aCanvasObject* object) override { EndChosen(ic, object); }

private:
    const d2aPropertyId* m_id;
};
