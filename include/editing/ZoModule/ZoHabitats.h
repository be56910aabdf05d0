// The program's two habitats and the canvas global that hands them out.
// Both habitats measure in millimetres with a world unit of 0.01 mm, load
// their layers from "pelko2layers.cvg" and clone the program's own drawing
// class: the controller habitat for every controller's program drawing, the
// outside-world habitat for a project's drawing of devices and hydraulics.
#pragma once

#include "model/ZoHabitat.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>

// The layer file both habitats load from the layer search path.
inline constexpr const char* ZoLayerFileName = "pelko2layers.cvg";

// Window id of the symbol editors the habitats open.
inline constexpr int ZoSymbolEditorId = 10002;

class ZoHabitatRgl : public d2aHabitat
{
public:
    ZoHabitatRgl();
    ~ZoHabitatRgl() override;

    // A controller's program holds no symbol instances of its own: one that
    // shows only a diagram gets the diagram's editor frame; the answer is
    // always false.
    bool EditCanvasObject(wxEvent* event, d2aCanvasObject* object) override;
};

class ZoHabitatOutRgl : public ZoHabitatOutRglBase
{
public:
    ZoHabitatOutRgl();
    ~ZoHabitatOutRgl() override;

    // A symbol instance whose cameleon has a symbol: the symbol is edited
    // in the modal symbol editor, true when the user stored it. One with
    // only a diagram opens the diagram's editor frame and answers false.
    bool EditCanvasObject(wxEvent* event, d2aCanvasObject* object) override;
};

// The canvas global of the program: the habitat of a drawing follows its
// id.
class ZoCanvasGlobal : public d2aCanvasGlobal
{
public:
    ZoCanvasGlobal();
    ~ZoCanvasGlobal() override;

    d2aHabitat* GetHabitatByDrawingId(const d2aDrawingId& id) override;
};

// The two habitats the canvas set-up module made; null before its start
// and after its end.
ZoHabitatRgl* ZoModuleHabitatRgl();
ZoHabitatOutRgl* ZoModuleHabitatOutRgl();
void ZoSetModuleHabitats(ZoHabitatRgl* rgl, ZoHabitatOutRgl* outRgl);
