// Which elements of a controller's program drawing show which channel: for
// each of the 15 channel kinds, one list of elements per channel number
// 0..count (0 is the placeholder no channel uses). The project save keeps
// one while it writes the data areas, so that a bus output whose source is
// not wired is written only when an element shows it; the rearranging of
// inputs and outputs reads it too.
//
// The kind of an element of the drawing, as both the index and the
// drag-and-drop record tell them apart, is here as well.
#pragma once

#include "model/Zoco.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <vector>

class d2aCanvasObject;

// The elements of one channel, in drawing order.
using r700ElementListe = std::vector<d2aSmrtPtr<Zoco>>;

class r700ElementIndex
{
public:
    // The kind lists in their fixed order; other code addresses them by
    // these numbers.
    enum Art : int {
        Eingang = 0,
        Ausgang = 1,
        AusPaar = 2, // by the number of the pair's first output
        Fixwert = 3,
        CANEinAnalog = 4,
        CANEinDigital = 5,
        CANAusAnalog = 6,
        CANAusDigital = 7,
        SXEin = 8,
        SXAus = 9,
        MBusEin = 10,
        ModbusEin = 11,
        ModbusAus = 12,
        KnxEin = 13,
        KnxAus = 14,
        AnzArten = 15
    };

    // Appends a kind list with empty slots for the numbers 0..anzahl.
    void AddArt(int anzahl);
    // Appends the kind lists of other, leaving it empty.
    void Append(r700ElementIndex&& other);
    size_t GetAnzArten() const { return m_Arten.size(); }
    // The count of kind art (its highest number); -1 for a kind it lacks.
    int GetAnzahl(int art) const;
    // Adds element to slot nr of kind art; false, leaving the index as it
    // was, for a number or kind it has no slot for.
    bool Add(int art, int nr, Zoco* element);
    // The elements showing channel nr of kind art; an empty list outside.
    const r700ElementListe& GetElemente(int art, int nr) const;
    bool IsGezeigt(int art, int nr) const { return !GetElemente(art, nr).empty(); }

private:
    std::vector<std::vector<r700ElementListe>> m_Arten;
};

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
