// The kind of an element of a current-generation drawing, as both the
// element index (its 15 channel kinds) and the drag-and-drop record tell
// them apart.
#pragma once

#include "model/ElementIndex.h"

class d2aCanvasObject;

// What an element of a program drawing is, by the first class it is kind
// of, in this order (a derived class counts as its base).
enum class r700ZocoArt {
    Eingang,
    Ausgang,
    AusPaar,
    CANEingang,
    CANAusgang,
    SXEingang,
    SXAusgang,
    MBusEingang,
    ModbusEingang,
    ModbusAusgang,
    KnxEingang,
    KnxAusgang,
    Fixwert,
    Systemwert,
    Signal,
    Funktion,
    VexaGeraet,
    // A Zoco of none of these classes.
    Unbekannt,
    // No Zoco at all (a wire, a shape).
    KeinZoco
};

r700ZocoArt r700GetZocoArt(const d2aCanvasObject* object);
