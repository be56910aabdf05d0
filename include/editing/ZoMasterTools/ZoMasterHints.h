// What the master tools tell the user while the mouse is over a pin: the
// hint, the cursor and what a click or a drag from there does. The rules
// look only at the facts of the pin, so they are the same for every pin
// kind and can be read as tables.
#pragma once

#include <wx/string.h>

#include <cstdint>

class d2aCanvasObject;
class d2aHitEvent;
class d2aPin;
class d2aPinClass;
class d2aRestrictionEngine;

struct ZoPinFacts {
    // The hover runs again once a drag started: the decision is the drag's.
    bool dragging = false;
    // Ctrl held (exclusive-or the wires mode, outside a selected wire).
    bool connectMode = false;
    // A pin generated on the fly.
    bool dynamic = false;
    bool parentIsWire = false;
    // Pins connected to this one.
    int connections = 0;
};

struct ZoPinHint {
    // What becomes the object the decision acts on.
    enum Target {
        Unchanged,           // nothing changes: no text, cursor, mode or target
        Pin,                 // the pin
        Parent,              // the pin's parent
        PinUnlessWire,       // the pin, unless its parent is a wire
        ConnectedUnlessWire, // the pin connected to it, unless its parent is a wire
    };
    Target target = Unchanged;
    int mode = 0;
    // d2aCURSOR_* id; 0 keeps the cursor.
    int cursor = 0;
    wxString text;
    // The text is shown as it stands, not translated.
    bool untranslated = false;
};

// What the hover found: the pin of an element under the mouse (none for
// pins of the shown object itself) and the object the decision is about.
struct ZoHoverHit {
    d2aPin* childPin = nullptr;
    d2aCanvasObject* object = nullptr;
};

class ZoMasterHints
{
public:
    // From the hit (the last one while dragging) and its nested hits.
    static ZoHoverHit Classify(d2aCanvasObject* hit, const d2aHitEvent& event, const d2aCanvasObject* show,
                               bool dragging);
    static ZoPinFacts FactsOf(const d2aPin& pin, bool dragging, bool connectMode);
    // The class every pin may start a wire at.
    static d2aPinClass* StartPinClass();
    // In connect mode over a wire: the point snaps (every snap but the
    // angles) only where the wire itself was hit, on its stroke or inside
    // it (hit kinds 1 to 3), not through a pin or an end object of it; the
    // snapped point becomes the engine's reference point.
    static constexpr std::uint32_t WireSnapFeatures = 0xfe3fffff;
    static void SnapAtWire(d2aRestrictionEngine* engine, const d2aHitEvent& hit, double& x, double& y);
    // The object the hint's decision is about, given the current one.
    static d2aCanvasObject* TargetOf(const ZoPinHint& hint, d2aPin& pin, d2aCanvasObject* current);

    // A pin found at a wire under the mouse ("a wire from pin").
    static ZoPinHint AtWirePin(const ZoPinFacts& facts);
    // A pin of an element, or one found near a non-wire object.
    static ZoPinHint AtThisPin(const ZoPinFacts& facts);
    // The same decisions of the edit-mode master, with its German texts;
    // at a drag start an unconnected element pin decides nothing, and a
    // dynamic pin of an element nothing at all.
    static ZoPinHint AtWirePinGerman(const ZoPinFacts& facts);
    static ZoPinHint AtThisPinGerman(const ZoPinFacts& facts);
};
