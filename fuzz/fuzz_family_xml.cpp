// The project-file element of each of the generation's bus devices on
// hostile input, written again as a save after a load would.
#include "FuzzMain.h"

#include "Brix4/BRIX4.h"
#include "DorV7/DorV7.h"
#include "Hvb30/HVB30.h"
#include "Kori70/KORI70.h"
#include "Moza5/MOZA5.h"
#include "Moza6/MOZA6.h"
#include "model/ZoConnectionRules.h"
#include "model/d2aIOHandlerPelko.h"

#include <functional>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    ZoInitConnectionRules();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::function<Regler*()> geraete[] = {
        [] { return new BRIX4; }, [] { return new HVB30; }, [] { return new KORI70; },
        [] { return new MOZA5; }, [] { return new MOZA6; }, [] { return new DorV7; },
    };
    for (const auto& neu : geraete) {
        const d2aSmrtPtr<Regler> geladen = neu();
        std::istringstream in(text);
        d2aIOHandlerPelkoIn reader;
        if (reader.Load(in, geladen.Get())) {
            std::ostringstream out;
            d2aIOHandlerPelkoOut writer;
            writer.Save(out, geladen.Get());
        }
    }
    return 0;
}
