// The check every rearranging command makes on the order it was given.
#pragma once

#include <cstddef>
#include <vector>

// Whether order names every position 0..count - 1 exactly once.
bool ZOIstPermutation(const std::vector<int>& order, size_t count);
