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
