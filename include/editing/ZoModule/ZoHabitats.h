// The program's two habitats and the canvas global that hands them out.
// Both habitats measure in millimetres with a world unit of 0.01 mm, load
// their layers from "pelko2layers.cvg" and clone the program's own drawing
// class: the controller habitat for every controller's program drawing, the
// outside-world habitat for a project's drawing of devices and hydraulics.
#pragma once

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>

// The layer file both habitats load from the layer search path.
inline constexpr const char* ZoLayerFileName = "pelko2layers.cvg";

class ZoHabitatRgl : public d2aHabitat
{
public:
    ZoHabitatRgl();
    ~ZoHabitatRgl() override;
};

class ZoHabitatOutRgl : public d2aHabitat
{
public:
    ZoHabitatOutRgl();
    ~ZoHabitatOutRgl() override;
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
