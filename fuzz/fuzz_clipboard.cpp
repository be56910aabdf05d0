// Clipboard data from another program, on hostile bytes: the first byte
// picks the format and the target drawing, the rest is handed to the paste
// side of the controller and the canvas data objects as the clipboard
// would hand it. A failed paste must leave nothing pasted.
#include "FuzzMain.h"

#include "Rgl500/RGL500.h"
#include "Rgl700/controller/RGL700.h"
#include "shell/ZoDnD/d2aDnDNonRglObjectData.h"
#include "shell/ZoDnD/d2aDnDRglObjectData.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <cstdlib>

namespace
{

struct Target {
    d2aSmrtPtr<Regler> regler;
    d2aSmrtPtr<d2aDrawingPart> part;
    const wxChar* key;
};

Target MakeTarget(Regler* regler, const wxChar* key)
{
    Target target{regler, new d2aDrawingPart(200, 200), key};
    target.part->SetShowObject(regler->GetDrawing()->GetRootObject());
    return target;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    if (size < 1)
        return 0;
    static Target targets[] = {MakeTarget(new RGL700(0, 0, "RGL700", true), wxT("Rgl700")),
                               MakeTarget(new RGL500(0, 0, "RGL500", true), wxT("Rgl500"))};
    static const wxDataFormat formats[] = {
        wxDataFormat("Q9Comp"),        wxDataFormat("Rgl700"),          wxDataFormat("Rgl300Modb"),
        wxDataFormat("Rgl500"),        wxDataFormat("d2aCanvasObject"), wxDataFormat("OnlyTopDrawing"),
        wxDataFormat("OnlySymEditor"), wxDataFormat(wxDF_UNICODETEXT),  wxDataFormat(wxDF_TEXT),
        wxDataFormat(wxDF_BITMAP),
    };
    const wxDataFormat& format = formats[data[0] % std::size(formats)];
    Target& target = targets[(data[0] / std::size(formats)) % std::size(targets)];
    const uint8_t* bytes = data + 1;
    const size_t length = size - 1;

    d2aDnDRglObjectData rgl(target.part.Get(), (data[0] & 0x80) ? wxT("Q9Comp") : target.key);
    if (!rgl.SetData(format, length, bytes) && rgl.GetRegler())
        std::abort();
    if (Regler* pasted = rgl.GetRegler())
        pasted->GetDrawing()->UpdatePendingObjects();

    d2aDnDNonRglObjectData shapes(nullptr, wxDataObject::Set);
    const bool pasted = shapes.SetData(format, length, bytes);
    if (!pasted && shapes.GetDrawing() && shapes.GetDrawing()->GetRootObject()->HasChildren())
        std::abort();
    d2aDnDCanvasObjectDataCVG canvas(nullptr, wxDataObject::Set);
    canvas.SetMaxImageSize(5000);
    canvas.SetData(format, length, bytes);
    return 0;
}
