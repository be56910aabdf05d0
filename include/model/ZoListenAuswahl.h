// What a check picks from the objects of a child list, in the list's order,
// kept while the revision stands (see d2aRevision). A child list raises the
// revision with every change of its entries, and an object's class is fixed
// for its life, so a pick that goes by the class (and by nothing else the
// revision does not cover) is the same until the revision moves. The checks
// of a whole drawing pick the elements of one kind from the root's objects
// several times per check, and again at every check: each walk over the
// list reads every object, most of them wires, and meets them out of the
// cache after a redraw.
//
// A list that changes without raising the revision (a search's result, a
// selection) is picked anew at every ask, and so is every list while
// ZoConnGraph::NeuSchneiden() asks for a check from scratch.
#pragma once

#include "model/ZoConnGraph.h"
#include "model/ZoKindCast.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/general/d2aRevision.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zoauswahl
{

template <class E> struct Gehalten {
    const d2aCanvasObjectList* liste = nullptr;
    std::uint64_t revision = 0;
    std::vector<E> eintraege;
};

} // namespace zoauswahl

// The entries nimm makes of the objects of liste, in order: nimm(object)
// gives a std::optional<E>, empty for an object not picked, and must go by
// the object's class (or other state the revision covers) alone. Each call
// site (each type of nimm) keeps the picks of a few lists of its own; the
// result holds until the next ask of that call site.
template <class E, class Nimm>
const std::vector<E>& ZoListenAuswahl(const d2aCanvasObjectList& liste, Nimm&& nimm)
{
    constexpr std::size_t Anz = 4;
    thread_local std::array<zoauswahl::Gehalten<E>, Anz> gehalten;
    thread_local std::size_t naechste = 0;
    const std::uint64_t jetzt = d2aRevision::Now();
    const bool haelt = liste.CountsChanges() && !ZoConnGraph::NeuSchneiden();
    if (haelt)
        for (const zoauswahl::Gehalten<E>& g : gehalten)
            if (g.liste == &liste && g.revision == jetzt)
                return g.eintraege;
    zoauswahl::Gehalten<E>* ziel = nullptr;
    for (zoauswahl::Gehalten<E>& g : gehalten)
        if (g.liste == &liste)
            ziel = &g;
    if (!ziel)
        ziel = &gehalten[naechste++ % Anz];
    ziel->eintraege.clear();
    for (const d2aCanvasObjectPtr& objekt : liste)
        if (std::optional<E> e = nimm(objekt.Get()))
            ziel->eintraege.push_back(*e);
    // An uncounted list is never found again: the record serves this ask.
    ziel->liste = haelt ? &liste : nullptr;
    ziel->revision = jetzt;
    return ziel->eintraege;
}

// The objects of liste of class T (as ZoKindCast finds them), in order.
template <class T> const std::vector<T*>& ZoObjekteDerKlasse(const d2aCanvasObjectList& liste)
{
    return ZoListenAuswahl<T*>(liste, [](const d2aCanvasObject* o) -> std::optional<T*> {
        if (T* t = ZoKindCast<T>(o))
            return t;
        return std::nullopt;
    });
}
