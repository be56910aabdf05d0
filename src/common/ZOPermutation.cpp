/*
 * Accepts order only if it holds each index from 0 to count - 1 once: {2,0,1} passes, {0,0,1}
 * fails.
 */
#include "common/ZOPermutation.h"

bool ZOIstPermutation(const std::vector<int>& order, size_t count)
{
    if (order.size() != count)
        return false;
    std::vector<bool> gesehen(count, false);
    for (int i : order) {
        if (i < 0 || size_t(i) >= count || gesehen[size_t(i)])
            return false;
        gesehen[size_t(i)] = true;
    }
    return true;
}
