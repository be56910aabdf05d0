// RGL500 block and controller elements of a project file on hostile text:
// the objects are made by class name and read (a block reads its member
// children in their fixed order, a controller its records, a wrong one ends
// the load), then saved again; a block is written into an image slot, a
// controller into its function-data file, its requirement report and its
// element texts, as a save, a generation or the find dialog after loading
// would.
#include "FuzzMain.h"

#include "Rgl500/DataFunktion.h"
#include "Rgl500/RGL500.h"
#include "codec/RGLDatDatei.h"
#include "model/ElementIndex.h"
#include "model/FindCategory.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>

#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    r500RegistriereFunktionen();
    d2aSmrtPtr<d2aCanvasObject> sheet(new d2aCanvasObject);
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    d2aIOHandlerPelkoIn in;
    if (!in.Load(text, sheet.Get()))
        return 0;

    std::ostringstream saved;
    d2aIOHandlerPelkoOut out;
    out.Save(saved, sheet.Get());
    std::vector<char> slot(r500Funktion::RecordGroesse, 0);
    if (const d2aCanvasObjectList* objects = sheet->GetChildObjectList()) {
        for (const d2aCanvasObjectPtr& object : *objects) {
            if (auto* funk = dynamic_cast<r500Funktion*>(object.Get())) {
                char* pos = slot.data();
                funk->SchreibEeprom(pos);
            } else if (auto* rgl = dynamic_cast<RGL500*>(object.Get())) {
                DatDatei dat;
                rgl->WriteDatDatei(dat);
                std::vector<ZOArrayString> kurz, lang;
                unsigned ram = 0, par = 0;
                rgl->GetMinAnf(kurz, lang, ram, par);
                std::vector<FindCategory> kategorien;
                wxArrayString selektiert;
                r700ElementIndex index;
                rgl->GetElementTexte(&kategorien, &selektiert, &index);
            }
        }
    }
    return 0;
}
