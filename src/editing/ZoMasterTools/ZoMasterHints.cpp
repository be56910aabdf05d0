/*
 * Decides what a mouse press at a pin would do and how to announce it: which object it acts on,
 * which mode it starts, which cursor and text show it. Classify sorts a hit into an object and a
 * child pin, FactsOf reduces that pin to a few plain facts, and the At... tables map the facts to
 * a ZoPinHint. TargetOf turns the hint's symbolic target back into an object for the same pin. The
 * tables read the facts alone and keep no state, so the order of their tests decides the outcome.
 */
#include "editing/ZoMasterTools/ZoMasterHints.h"

#include "editing/ZoMasterTools/ZoMasterModes.h"

#include "model/ZoConnectionRules.h"

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>

#include <wx/translation.h>

namespace
{

// wxTRANSLATE at the callers only marks a literal for the message catalogue and returns it
// unchanged, so a hint carries the source text and not the translated one.
ZoPinHint ZoHint(ZoPinHint::Target target, int mode, int cursor, const char* text)
{
    ZoPinHint hint;
    hint.target = target;
    hint.mode = mode;
    hint.cursor = cursor;
    hint.text = text;
    return hint;
}

// True for the free end of a wire. An unconnected pin of any other object is not loose, and the
// tables treat it separately.
bool ZoLoosePin(const ZoPinFacts& facts)
{
    return facts.parentIsWire && facts.connections == 0;
}

} // namespace

ZoHoverHit ZoMasterHints::Classify(d2aCanvasObject* hit, const d2aHitEvent& event,
                                   const d2aCanvasObject* show, bool dragging)
{
    ZoHoverHit found;
    found.childPin = wxDynamicCast(hit, d2aPin);
    // Nested hits count only while hovering; in a drag the pin has to be the hit itself. The first
    // nested pin wins.
    if (!found.childPin && !dragging)
        for (const d2aNestedHit& nested : event.nestedHits)
            if (!found.childPin)
                found.childPin = wxDynamicCast(nested.object.Get(), d2aPin);
    // A pin of the shown object is no child pin. If such a pin was hit directly, the object below
    // is then the pin itself.
    if (found.childPin && found.childPin->GetParent() == show)
        found.childPin = nullptr;
    // A pin hit directly yields its parent as the object. A pin found among the nested hits leaves
    // the hit object as it is.
    found.object = found.childPin && hit == found.childPin ? found.childPin->GetParent() : hit;
    return found;
}

void ZoMasterHints::SnapAtWire(d2aRestrictionEngine* engine, const d2aHitEvent& hit, double& x, double& y)
{
    // Only kinds 1 to 3 snap; for any other kind, or without an engine, x and y stay as they came.
    const std::uint32_t kind = hit.how[0];
    if (!engine || kind < 1 || kind > 3)
        return;
    engine->RestrictPoint(x, y, WireSnapFeatures);
    // Takes x and y as they stand after RestrictPoint, so the two calls must keep this order.
    engine->SetPointToRestrictTo(wxPoint2DDouble(x, y));
}

ZoPinFacts ZoMasterHints::FactsOf(const d2aPin& pin, bool dragging, bool connectMode)
{
    ZoPinFacts facts;
    facts.dragging = dragging;
    facts.connectMode = connectMode;
    // Dynamic and temporary pins are one case for the tables.
    facts.dynamic = pin.IsDynamicPin() || pin.IsTemporaryPin();
    // A pin without a parent counts as not being on a wire.
    facts.parentIsWire = pin.GetParent() && pin.GetParent()->IsConnect();
    facts.connections = pin.GetConnectedPinsNr();
    return facts;
}

d2aPinClass* ZoMasterHints::StartPinClass()
{
    // The framework's class stands in as long as AnyPin is null.
    return AnyPin ? AnyPin : d2aPinClass::Any;
}

// Falls back to the current object wherever the hint's target does not apply to this pin. With
// Parent the result can be null.
d2aCanvasObject* ZoMasterHints::TargetOf(const ZoPinHint& hint, d2aPin& pin, d2aCanvasObject* current)
{
    const bool onWire = pin.GetParent() && pin.GetParent()->IsConnect();
    switch (hint.target) {
    case ZoPinHint::Pin:
        return &pin;
    case ZoPinHint::Parent:
        return pin.GetParent();
    case ZoPinHint::PinUnlessWire:
        return onWire ? current : &pin;
    case ZoPinHint::ConnectedUnlessWire:
        // With several connected pins the first one is taken.
        return !onWire && !pin.GetConnections().empty() ? pin.GetConnections().front() : current;
    default:
        return current;
    }
}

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
    // Loose pins have returned above, so this pin is not on a wire and TargetOf resolves the
    // target to the pin itself.
    if (facts.connections == 0)
        return ZoHint(T::PinUnlessWire, ZoModeWire, d2aCURSOR_PENCIL, wxTRANSLATE("drag to rewire"));
    // One connection gives a rewire at the connected pin; a second connection falls through to
    // drawing a new wire. On a wire TargetOf keeps the current object instead.
    if (facts.connections == 1)
        return ZoHint(T::ConnectedUnlessWire, ZoModeRewire, d2aCURSOR_PENCIL, wxTRANSLATE("drag to rewire"));
    return ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL, wxTRANSLATE("draw a wire from pin"));
}

ZoPinHint ZoMasterHints::AtThisPin(const ZoPinFacts& facts)
{
    using T = ZoPinHint;
    // While hovering the other facts play no part.
    if (!facts.dragging)
        return ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL, wxTRANSLATE("draw a wire from this pin"));
    if (facts.dynamic)
        return ZoPinHint{};
    // A loose pin is moved by a drag, but in connect mode the next test makes it start a wire.
    if (!facts.connectMode && ZoLoosePin(facts))
        return ZoHint(T::Pin, ZoModeMovePin, d2aCURSOR_DRAG, wxTRANSLATE("drag the pin and reroute wires"));
    if (ZoLoosePin(facts))
        return ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL, wxTRANSLATE("draw a wire from this pin"));
    // An unconnected pin of an object that is no wire drags the whole object, hence the parent as
    // target.
    if (!facts.parentIsWire && facts.connections == 0) {
        ZoPinHint hint = ZoHint(T::Parent, ZoModeDrag, d2aCURSOR_DRAG, "drag object to new position");
        hint.untranslated = true;
        return hint;
    }
    // Only pins with a connection get this far, on a wire or not.
    return ZoHint(T::Pin, ZoModeRewire, d2aCURSOR_PENCIL, wxTRANSLATE("Rewire this pin"));
}

ZoPinHint ZoMasterHints::AtWirePinGerman(const ZoPinFacts& facts)
{
    using T = ZoPinHint;
    if (!facts.dragging) {
        if (facts.dynamic || ZoLoosePin(facts))
            return facts.connectMode
                       ? ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL,
                                wxTRANSLATE("Neue Verbindung mit einem Klick beginnen"))
                       : ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL,
                                wxTRANSLATE("Zu einem Pin ziehen oder mit einem Klick weiter zeichnen"));
        return facts.connections < 2
                   ? ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL,
                            wxTRANSLATE("Eine Verbindung vom Pin zeichnen, oder ziehen um neu zu verbinden"))
                   : ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL,
                            wxTRANSLATE("Eine Verbindung ausgehend vom Pin zeichnen"));
    }
    if (facts.dynamic)
        return facts.connectMode ? ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL,
                                          wxTRANSLATE("Neue Verbindung mit einem Klick beginnen"))
                                 : ZoPinHint{};
    if (facts.connectMode)
        return ZoPinHint{};
    if (ZoLoosePin(facts))
        return ZoHint(T::Pin, ZoModeMovePin, d2aCURSOR_DRAG,
                      wxTRANSLATE("Pin verschieben um Verbindung herzustellen"));
    // Covers zero and one connection in a single test, where AtWirePin has two. With zero,
    // TargetOf finds no connected pin and keeps the current object.
    if (facts.connections < 2)
        return ZoHint(T::ConnectedUnlessWire, ZoModeRewire, d2aCURSOR_PENCIL,
                      wxTRANSLATE("Ziehen um neu zu verbinden"));
    return ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL,
                  wxTRANSLATE("Eine Verbindung ausgehend vom Pin zeichnen"));
}

ZoPinHint ZoMasterHints::AtThisPinGerman(const ZoPinFacts& facts)
{
    using T = ZoPinHint;
    // Tested before dragging, so a dynamic pin gets the default hint while hovering too, unlike in
    // AtThisPin.
    if (facts.dynamic)
        return ZoPinHint{};
    if (!facts.dragging)
        return ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL,
                      wxTRANSLATE("Eine Verbindung ausgehend von diesem Pin zeichnen"));
    if (!facts.connectMode && ZoLoosePin(facts))
        return ZoHint(T::Pin, ZoModeMovePin, d2aCURSOR_DRAG,
                      wxTRANSLATE("Pin verschieben um Verbindung herzustellen"));
    if (ZoLoosePin(facts))
        return ZoHint(T::Pin, ZoModeWire, d2aCURSOR_PENCIL,
                      wxTRANSLATE("Eine Verbindung ausgehend von diesem Pin zeichnen"));
    // The pin is still the target here, but no mode is started; AtThisPin drags the parent in this
    // case.
    if (!facts.parentIsWire && facts.connections == 0)
        return ZoHint(T::Pin, ZoModeNone, 0, "");
    return ZoHint(T::Pin, ZoModeRewire, d2aCURSOR_PENCIL, wxTRANSLATE("Pin neu verbinden"));
}
