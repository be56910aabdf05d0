// Reaching one channel record of a controller's areas: vectors whose
// element 0 is a placeholder and whose channels stand at their numbers, and
// bus members that are none while the model lacks the bus.
#pragma once

#include <vector>

namespace r700kanal
{

// Channel nr of a (const or changeable) vector; none without the vector,
// for 0 and past it.
template <class V> auto* Bei(V* kanaele, int nr)
{
    return kanaele && nr >= 1 && size_t(nr) < kanaele->size() ? &(*kanaele)[size_t(nr)] : nullptr;
}

// A member vector of a bus (or of its base C); none without the bus.
template <class B, class C, class V> V* Feld(B* bus, V C::*feld)
{
    return bus ? &(bus->*feld) : nullptr;
}
template <class B, class C, class V> const V* Feld(const B* bus, V C::*feld)
{
    return bus ? &(bus->*feld) : nullptr;
}

} // namespace r700kanal
