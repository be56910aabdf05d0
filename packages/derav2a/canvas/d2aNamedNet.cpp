/*
 * Finds the objects that share a net by name and carries a wire search on through their pins.
 * d2aNamedNetPeers gathers the members not yet visited, and d2aNamedNetWiresToPin enters each
 * through its open pins until one reaches the target. Bin marks what the search has entered, and
 * neither function clears it.
 */
#include <derav2a/canvas/d2aNamedNet.h>

namespace
{

// The pins of an object that a running search may still enter.
std::vector<d2aSmrtPtr<d2aPin>> OpenPins(const d2aCanvasObject& object)
{
    std::vector<d2aSmrtPtr<d2aPin>> pins;
    if (!object.HasChildren())
        return pins;
    for (const d2aCanvasObjectPtr& child : *object.GetChildObjectList())
        if (auto* pin = wxDynamicCast(child.Get(), d2aPin); pin && !pin->GetRelease() && !pin->GetBin())
            pins.emplace_back(pin);
    return pins;
}

} // namespace

d2aCanvasObjectList d2aNamedNetPeers(const d2aCanvasObject& self, d2aCanvasObject* parent,
                                     const std::function<bool(const d2aCanvasObject&)>& sameNet)
{
    d2aCanvasObjectList peers;
    if (!parent || !parent->HasChildren())
        return peers;
    for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList()) {
        d2aCanvasObject* other = child.Get();
        if (!other || other == &self || other->GetBin() || other->GetRelease() || !sameNet(*other))
            continue;
        if (!OpenPins(*other).empty())
            peers.push_back(other);
    }
    return peers;
}

bool d2aNamedNetWiresToPin(const d2aCanvasObjectList& peers, d2aPin* target, d2aCanvasObjectList* list,
                           d2aSmrtPtr<d2aPin>* foundPin)
{
    for (const d2aCanvasObjectPtr& peer : peers) {
        // An earlier peer's search may have reached this one.
        if (peer->GetBin())
            continue;
        // Marked before its pins are searched, so a chain that leads back to this net does not
        // enter the peer again.
        peer->SetBin(true);
        for (const d2aSmrtPtr<d2aPin>& pin : OpenPins(*peer)) {
            if (!pin->FindWiresToPin(target, list))
                continue;
            if (foundPin)
                *foundPin = pin.Get();
            peer->SetBin2(true);
            // Appended after the search beyond it has returned, so the list runs from the target
            // back to the start.
            if (list)
                list->push_back(peer);
            return true;
        }
    }
    return false;
}
