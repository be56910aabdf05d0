// The controller's readers on hostile input: the transfer element that
// carries a controller through the clipboard, and a controller element of a
// project file with its programming drawing and the signal elements in it,
// written again as a save after a load would.
#include "FuzzMain.h"

#include "model/RGLGeneric.h"
#include "model/ZoConnectionRules.h"
#include "model/ZocoSignal.h"
#include "model/d2aIOHandlerPelko.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    ZoInitConnectionRules();
    // Referenced, so that files can create signal elements by class name.
    const d2aSmrtPtr<ZocoSignal> known = new ZocoSignal;
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        const d2aSmrtPtr<Regler> received = new Regler;
        std::istringstream in(text);
        d2aIOHandlerPelkoIn reader;
        reader.SetStream(&in);
        reader.InitializeLoad();
        received->ReadTransfer(reader);
        reader.ResetLoad();
    }
    const d2aSmrtPtr<Regler> loaded = new Regler;
    std::istringstream in(text);
    d2aIOHandlerPelkoIn reader;
    if (reader.Load(in, loaded.Get())) {
        std::ostringstream out;
        d2aIOHandlerPelkoOut writer;
        writer.Save(out, loaded.Get());
    }
    return 0;
}
