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
