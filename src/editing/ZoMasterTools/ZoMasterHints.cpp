#include "editing/ZoMasterTools/ZoMasterHints.h"

#include "editing/ZoMasterTools/ZoMasterModes.h"

#include <derav2a/canvas/d2aArtProvider.h>

#include <wx/translation.h>

namespace
{

ZoPinHint ZoHint(ZoPinHint::Target target, int mode, int cursor, const char* text)
{
    ZoPinHint hint;
    hint.target = target;
    hint.mode = mode;
    hint.cursor = cursor;
    hint.text = text;
    return hint;
}

bool ZoLoosePin(const ZoPinFacts& facts)
{
    return facts.parentIsWire && facts.connections == 0;
}

} // namespace

ZoPinHint ZoMasterHints::AtWirePin(const ZoPinFacts& facts)
{
    using T = ZoPinHint;
    if (!facts.dragging) {
        if (facts.dynamic || ZoLoosePin(facts))
            return facts.connectMode ? ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL,
                                              wxTRANSLATE("start a wire with a click"))
                                     : ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL,
                                              wxTRANSLATE("Drag the pin or start a wire with a click"));
        return facts.connections < 2
                   ? ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL,
                            wxTRANSLATE("draw a wire from pin, or drag to rewire"))
                   : ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL, wxTRANSLATE("draw a wire from pin"));
    }
    if (facts.dynamic)
        return facts.connectMode
                   ? ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL, wxTRANSLATE("start a wire with a click"))
                   : ZoPinHint{};
    if (facts.connectMode)
        return ZoPinHint{};
    if (ZoLoosePin(facts))
        return ZoHint(T::Pin, ZoModeMovePin, d2aCURSOR_DRAG, wxTRANSLATE("drag the pin and reroute wires"));
    if (facts.connections == 0)
        return ZoHint(T::PinUnlessWire, ZoModeWire, d2aCURSOR_PENCIL, wxTRANSLATE("drag to rewire"));
    if (facts.connections == 1)
        return ZoHint(T::ConnectedUnlessWire, ZoModeRewire, d2aCURSOR_PENCIL, wxTRANSLATE("drag to rewire"));
    return ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL, wxTRANSLATE("draw a wire from pin"));
}

ZoPinHint ZoMasterHints::AtThisPin(const ZoPinFacts& facts)
{
    using T = ZoPinHint;
    if (!facts.dragging)
        return ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL, wxTRANSLATE("draw a wire from this pin"));
    if (facts.dynamic)
        return ZoPinHint{};
    if (!facts.connectMode && ZoLoosePin(facts))
        return ZoHint(T::Pin, ZoModeMovePin, d2aCURSOR_DRAG, wxTRANSLATE("drag the pin and reroute wires"));
    if (ZoLoosePin(facts))
        return ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL, wxTRANSLATE("draw a wire from this pin"));
    if (!facts.parentIsWire && facts.connections == 0) {
        ZoPinHint hint = ZoHint(T::Parent, ZoModeDrag, d2aCURSOR_DRAG, "drag object to new position");
        hint.untranslated = true;
        return hint;
    }
    return ZoHint(T::Pin, ZoModeRewire, d2aCURSOR_PENCIL, wxTRANSLATE("Rewire this pin"));
}
