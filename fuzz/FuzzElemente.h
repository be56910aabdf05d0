// Hostile elements of a controller's drawing: the text read as the
// children of a sheet, each element given the controller, updated from
// its records, asked for its record and long designation, then the sheet
// written again as a save after a load would.
#pragma once

#include "model/ZocoEinAus.h"
#include "model/d2aIOHandlerPelko.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace pelkofuzz
{

inline void ElementeLesen(Regler& regler, const uint8_t* data, size_t size)
{
    const d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    d2aIOHandlerPelkoIn reader;
    if (!reader.Load(in, sheet.Get()))
        return;
    for (const d2aCanvasObjectPtr& child : *sheet->GetChildObjectList()) {
        auto* element = wxDynamicCast(child.Get(), ZocoEinAus);
        if (!element)
            continue;
        element->SetRegler(&regler);
        element->SetModified();
        element->Update(d2aCanvasObject::UpdateAll);
        element->GetEinAus();
        element->GetZocoLongBez();
        element->SetRegler(nullptr);
    }
    std::ostringstream out;
    d2aIOHandlerPelkoOut writer;
    writer.Save(out, sheet.Get());
}

} // namespace pelkofuzz
