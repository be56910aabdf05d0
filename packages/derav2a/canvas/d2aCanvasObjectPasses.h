// Rules the render, hit and routing walks share: which children a child
// pass takes, which leaves wait for their own layer, and the identity tests
// of the stock styles.
#pragma once

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aIterC.h>

namespace d2aPasses
{

// Whether the pass mask takes the child's kind; adds the kind to the mask
// of kinds found, whether the child is taken or not.
inline bool TakeChildKind(const d2aCanvasObject* child, std::uint8_t asked, std::uint8_t& found)
{
    const bool prerender = child->GetPrerenderaschild();
    found |= prerender ? d2aChildPrerender : d2aChildNormal;
    if (child->GetIsProperty()) {
        found |= d2aChildProperty;
        return asked & d2aChildProperty;
    }
    return asked & (prerender ? d2aChildPrerender : d2aChildNormal);
}

// A leaf on another layer waits for its own layer's pass.
inline bool OnPassLayer(const d2aCanvasObject* child, std::uint16_t layer)
{
    return child->GetLayer() == layer || layer == d2aIterC::AllLayers ||
           !child->GetChildObjectList()->empty() || child->GetAnyLayer();
}

// The context layer is the object's own (or all, or it is on every layer).
inline bool OwnLayer(const d2aCanvasObject* object, std::uint16_t layer)
{
    return layer == object->GetLayer() || layer == d2aIterC::AllLayers || object->GetAnyLayer();
}

// Shared style data decides, never the value.
inline bool Shares(const d2aFill& fill, const d2aFill* stock)
{
    return stock && fill.GetData() && fill.GetData() == stock->GetData();
}

inline bool Shares(const d2aStroke& stroke, const d2aStroke* stock)
{
    return stock && stroke.GetData() && stroke.GetData() == stock->GetData();
}

} // namespace d2aPasses
