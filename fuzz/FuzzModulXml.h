// Module elements of a project file on hostile text, for the targets of the
// blocks and of the devices: the first byte gives the build number of the
// file version 1.0.x the text is read as (so that every module's
// conversions of older files are reached), the rest is the text. The
// objects are made by class name and read, then saved again and each
// module of class M written into an image slot of slotBytes at defBytes,
// as a save or a function-data write after loading would.
#pragma once

#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace pelkofuzz
{

template <class M> int ModulXml(const uint8_t* data, size_t size, size_t slotBytes, size_t defBytes)
{
    d2aSmrtPtr<d2aCanvasObject> sheet(new d2aCanvasObject);
    if (size == 0)
        return 0;
    std::istringstream text(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    d2aIOHandlerPelkoIn in;
    in.SetDateiVersion(d2aVersion(1, 0, data[0] % 32));
    if (!in.Load(text, sheet.Get()))
        return 0;

    std::ostringstream saved;
    d2aIOHandlerPelkoOut out;
    out.Save(saved, sheet.Get());
    std::vector<char> slot(slotBytes, 0);
    if (const d2aCanvasObjectList* objects = sheet->GetChildObjectList())
        for (const d2aCanvasObjectPtr& object : *objects)
            if (auto* modul = dynamic_cast<M*>(object.Get())) {
                char* pos = slot.data() + defBytes;
                modul->SchreibEeprom(pos);
            }
    return 0;
}

} // namespace pelkofuzz
