// The habitat of test drawings measured as the program's are: world units
// of a hundredth of a millimetre. Drawings refer to it without holding it,
// so it lives as long as the test binary.
#pragma once

#include <derav2a/canvas/d2aHabitat.h>

namespace pelkotest
{

inline d2aHabitat* MmHabitat()
{
    static d2aHabitat* habitat = [] {
        auto* h = new d2aHabitat;
        h->SetUnitsScale(0.01);
        h->SmrtPtrOwn();
        return h;
    }();
    return habitat;
}

} // namespace pelkotest
