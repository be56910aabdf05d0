#include "model/ZoDrawingIds.h"

const d2aDrawingId& d2aDrawingId_Rgl500()
{
    static const d2aDrawingId id("d2aDrawingId_Rgl500");
    return id;
}

const d2aDrawingId& d2aDrawingId_Rgl700()
{
    static const d2aDrawingId id("d2aDrawingId_Rgl700");
    return id;
}

const d2aDrawingId& d2aDrawingId_Rgl300()
{
    static const d2aDrawingId id("d2aDrawingId_Rgl300");
    return id;
}

const d2aDrawingId& d2aDrawingId_Rgl300Modb()
{
    static const d2aDrawingId id("d2aDrawingId_Rgl300Modb");
    return id;
}

const d2aDrawingId& d2aDrawingId_Brix4()
{
    static const d2aDrawingId id("d2aDrawingId_Brix4");
    return id;
}

const d2aDrawingId& d2aDrawingId_Brix4Modb()
{
    static const d2aDrawingId id("d2aDrawingId_Brix4Modb");
    return id;
}

const d2aDrawingId& d2aDrawingId_Brix4Knx()
{
    static const d2aDrawingId id("d2aDrawingId_Brix4Knx");
    return id;
}

const d2aDrawingId& d2aDrawingId_Hvb30()
{
    static const d2aDrawingId id("d2aDrawingId_Hvb30");
    return id;
}

const d2aDrawingId& d2aDrawingId_Hvb30MBus()
{
    static const d2aDrawingId id("d2aDrawingId_Hvb30MBus");
    return id;
}

const d2aDrawingId& d2aDrawingId_Kori70()
{
    static const d2aDrawingId id("d2aDrawingId_Kori70");
    return id;
}

const d2aDrawingId& d2aDrawingId_Moza5()
{
    static const d2aDrawingId id("d2aDrawingId_Moza5");
    return id;
}

const d2aDrawingId& d2aDrawingId_Moza6()
{
    static const d2aDrawingId id("d2aDrawingId_Moza6");
    return id;
}

const d2aDrawingId& d2aDrawingId_DorV7()
{
    static const d2aDrawingId id("d2aDrawingId_DorV7");
    return id;
}

const d2aDrawingId& d2aDrawingId_NoDrawing()
{
    static const d2aDrawingId id("d2aDrawingId_NoDrawing");
    return id;
}

const d2aDrawingId& d2aDrawingId_textPropCanvas()
{
    static const d2aDrawingId id("d2aDrawingId_textPropCanvas");
    return id;
}

const d2aDrawingId& d2aDrawingId_previewCanvas()
{
    static const d2aDrawingId id("d2aDrawingId_previewCanvas");
    return id;
}

void ZoCreateDrawingIds()
{
    for (const d2aDrawingId& (*id)() :
         {d2aDrawingId_Rgl500, d2aDrawingId_Rgl700, d2aDrawingId_Hvb30, d2aDrawingId_Hvb30MBus,
          d2aDrawingId_Kori70, d2aDrawingId_Moza5, d2aDrawingId_Brix4, d2aDrawingId_Brix4Modb,
          d2aDrawingId_Brix4Knx, d2aDrawingId_Rgl300, d2aDrawingId_Rgl300Modb, d2aDrawingId_Moza6,
          d2aDrawingId_DorV7, d2aDrawingId_NoDrawing, d2aDrawingId_textPropCanvas,
          d2aDrawingId_previewCanvas})
        id();
}
