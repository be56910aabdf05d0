// Which elements of a controller's program drawing show which channel: for
// each kind of channel, one list of elements per channel number 0..count
// (0 is the placeholder no channel uses). Every controller model fills one
// with its own kinds; the project save, the rearranging and the copy of
// inputs and outputs read it.
#pragma once

#include "model/Zoco.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <vector>

// The elements of one channel, in drawing order.
using r700ElementListe = std::vector<d2aSmrtPtr<Zoco>>;

class r700ElementIndex
{
public:
    // The kind lists of the current generation in their fixed order; its
    // code addresses them by these numbers. Other models add their own.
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
