// Objects that join pins by a name instead of a drawn line (virtual wires,
// signal elements): all such objects of one name among the children of one
// parent form one net. A search that reaches one member goes on through the
// others; these helpers find them and search through their pins.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aPin.h>

#include <functional>

// The members of self's net under parent that the running search has not
// visited yet: children accepted by sameNet, other than self, without Bin,
// not released, with at least one pin that is neither released nor marked
// Bin. The list holds them, so the search may change the children.
d2aCanvasObjectList d2aNamedNetPeers(const d2aCanvasObject& self, d2aCanvasObject* parent,
                                     const std::function<bool(const d2aCanvasObject&)>& sameNet);

// Looks for a chain of wires from a pin of one of the peers to target. On
// success foundPin (when given) takes that pin, the peer is marked Bin2 and
// appended to list (when given), as a wire search marks what it went through.
bool d2aNamedNetWiresToPin(const d2aCanvasObjectList& peers, d2aPin* target, d2aCanvasObjectList* list,
                           d2aSmrtPtr<d2aPin>* foundPin = nullptr);
