// Hostile elements of a controller's drawing, read as the children of a
// sheet: each element given the controller and updated from its records,
// then asked for its record and long designation and the sheet written
// again as a save after a load would (ElementeLesen), or put on the
// controller's drawing for the connection check (ConnRunde).
#pragma once

#include "model/RGLGeneric.h"
#include "model/ZocoEinAus.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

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

// The sheet's children go onto the drawing of the controller neu() makes
// once the sheet was read, each handed to added(controller, child) after;
// the connection check runs as check(controller, focus, report, a, b,
// cleanUp) over the whole drawing with the wires of faulty nets released,
// then with each element as focus.
template <class Neu, class Added, class Check>
void ConnRunde(const uint8_t* data, size_t size, Neu neu, Added added, Check check)
{
    const d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    d2aIOHandlerPelkoIn reader;
    if (!reader.Load(in, sheet.Get()))
        return;
    const auto regler = neu();
    d2aCanvasObject* root = regler->GetDrawing()->GetRootObject();
    std::vector<Zoco*> elemente;
    for (const d2aCanvasObjectPtr& child : *sheet->GetChildObjectList()) {
        if (auto* zoco = wxDynamicCast(child.Get(), Zoco)) {
            zoco->SetRegler(regler.Get());
            zoco->SetModified();
            zoco->Update(d2aCanvasObject::UpdateAll);
            elemente.push_back(zoco);
        }
        root->Append(child.Get());
        added(*regler, child.Get());
    }
    wxString report;
    int a = 0, b = 0;
    check(*regler, nullptr, report, a, b, true);
    for (Zoco* element : elemente)
        check(*regler, element, report, a, b, false);
    regler->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
    for (Zoco* element : elemente)
        element->SetRegler(nullptr);
}

} // namespace pelkofuzz
