#include "editing/ZoModule/ZoHabitats.h"

#include "common/ZOTranslation.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawing.h"
#include "model/ZoDrawingIds.h"

#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/general/d2aSmrtPtr.h>

namespace
{

d2aSmrtPtr<ZoHabitatRgl>& ZoHabitatRglSlot()
{
    static d2aSmrtPtr<ZoHabitatRgl> habitat;
    return habitat;
}

d2aSmrtPtr<ZoHabitatOutRgl>& ZoHabitatOutRglSlot()
{
    static d2aSmrtPtr<ZoHabitatOutRgl> habitat;
    return habitat;
}

// The settings both habitats share; the symbol sizes differ.
void ZoSetUpProgramHabitat(d2aHabitat& habitat, const d2aDrawingId& templateId)
{
    habitat.LoadLayers(ZoLayerFileName);
    habitat.SetUnits(PTR_("mm"));
    habitat.SetUnitsMeasure(PTR_("mm"));
    habitat.SetUnitsScale(0.01);
    // Pins closer than 0.11 world units in x and in y coincide. The pins
    // compare against the habitat's accuracy, which ACCUR answers divided
    // by 10 000; the units accuracy is a number of the unit system only.
    habitat.SetAccuracy(0.11 * 10000);
    habitat.SetCameleonGridDistance(100);
    habitat.SetWireMode(1);
    habitat.SetRenderStyleB(0x60000);
    // Pins are world sized: the tools meet one within half its size at
    // every zoom, not within a pixel or two.
    habitat.SetToolHitMarginWorld(ZoPinSize / 2);
    d2aDrawing* templates[4];
    for (d2aDrawing*& drawing : templates) {
        drawing = new ZoDrawing(wxString(), &habitat);
        drawing->SetDrawingId(templateId);
    }
    auto* symbol = static_cast<ZoDrawing*>(templates[1]);
    symbol->SetPagesX(1);
    symbol->SetPagesY(1);
    habitat.SetTemplates(templates[0], templates[1], templates[2], templates[3]);
}

bool ZoIsModelDrawingId(const d2aDrawingId& id)
{
    for (const d2aDrawingId& (*model)() :
         {d2aDrawingId_Rgl500, d2aDrawingId_Rgl700, d2aDrawingId_Hvb30, d2aDrawingId_Hvb30MBus,
          d2aDrawingId_Moza5, d2aDrawingId_Kori70, d2aDrawingId_Brix4, d2aDrawingId_Brix4Modb,
          d2aDrawingId_Brix4Knx, d2aDrawingId_Rgl300, d2aDrawingId_Rgl300Modb, d2aDrawingId_Moza6,
          d2aDrawingId_DorV7})
        if (id == model())
            return true;
    return false;
}

} // namespace

ZoHabitatRgl::ZoHabitatRgl()
{
    ZoSetUpProgramHabitat(*this, d2aDrawingId_normal());
    SetPortDistance(300);
    SetSymbolWidth(1000);
}

ZoHabitatRgl::~ZoHabitatRgl() = default;

ZoHabitatOutRgl::ZoHabitatOutRgl()
{
    ZoSetUpProgramHabitat(*this, d2aDrawingId_physical());
}

ZoHabitatOutRgl::~ZoHabitatOutRgl() = default;

ZoCanvasGlobal::ZoCanvasGlobal() = default;

ZoCanvasGlobal::~ZoCanvasGlobal() = default;

d2aHabitat* ZoCanvasGlobal::GetHabitatByDrawingId(const d2aDrawingId& id)
{
    d2aHabitat* habitat = nullptr;
    if (id == d2aDrawingId_physical())
        habitat = ZoModuleHabitatOutRgl();
    else if (id == d2aDrawingId_programming() || ZoIsModelDrawingId(id))
        habitat = ZoModuleHabitatRgl();
    // Every other kind, and both kinds once the module ended, take the
    // default habitat.
    return habitat ? habitat : GetHabitat();
}

ZoHabitatRgl* ZoModuleHabitatRgl()
{
    return ZoHabitatRglSlot().Get();
}

ZoHabitatOutRgl* ZoModuleHabitatOutRgl()
{
    return ZoHabitatOutRglSlot().Get();
}

void ZoSetModuleHabitats(ZoHabitatRgl* rgl, ZoHabitatOutRgl* outRgl)
{
    ZoHabitatRglSlot() = rgl;
    ZoHabitatOutRglSlot() = outRgl;
}
