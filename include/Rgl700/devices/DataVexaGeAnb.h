// The link of a peripheral device to its controller: link kind, device id,
// up to three repeater ids and the automatic connection. It opens every
// device's parameter area in the image (a 50-byte header), is the device's
// "anb" element in the project file and the "Anbindung" section of its
// documentation.
#pragma once

#include "Rgl700/devices/DataVexaGeTyp.h"
#include "Rgl700/values/DataWert.h"

#include <vector>

class DokuTextFile;

class r700VexaGeAnb
{
public:
    static constexpr int EepromSize = 50;
    static constexpr int32_t MaxId = 2147483647;

    // The link kinds the device type allows, the first of them chosen.
    explicit r700VexaGeAnb(int32_t typ = 0);

    // Chooses the first allowed link kind that the controller offers too
    // (rglMaske: bit 0 radio, 1 SX-Bus, 2 CAN). None fits: an internal error,
    // the link kind stays and the answer is false.
    bool SetAnbindungSuitableFor(int rglMaske);

    // The header: link kind, the four ids, the automatic connection and 32
    // reserved zero bytes; pos moves on by exactly 50.
    void SchreibEeprom(char*& pos) const;
    void LiesEeprom(DatEeprom& ctx, const char*& pos);
    // The element "anb"; the repeaters and the automatic connection only
    // for types that may use radio.
    void Save(d2aIOHandlerXMLWrite& writer) const;
    void Load(d2aIOHandlerXMLPull& reader);
    // The section "Anbindung"; the radio rows only for a radio link.
    void ZuText(DokuTextFile& doc) const;

    r700VexaGeAnbindung& GetAnbindung() { return m_Anb; }
    const r700VexaGeAnbindung& GetAnbindung() const { return m_Anb; }
    Wert& GetFuGeId() { return m_FuGeId; }
    const Wert& GetFuGeId() const { return m_FuGeId; }
    // Repeater n, 1 to 3.
    Wert& GetHopId(int n) { return m_HopId[size_t(n - 1)]; }
    const Wert& GetHopId(int n) const { return m_HopId[size_t(n - 1)]; }
    WertNeinJa& GetAutoVerb() { return m_AutoVerb; }
    const WertNeinJa& GetAutoVerb() const { return m_AutoVerb; }
    // The link kinds of the device type.
    int GetMaske() const { return m_Maske; }

private:
    bool MitFunk() const { return (m_Maske & 1) != 0; }
    // The values of the element "anb" in their order.
    template <class Self> static auto XmlWerte(Self& self);

    int m_Maske;
    r700VexaGeAnbindung m_Anb;
    Wert m_FuGeId;
    Wert m_HopId[3];
    WertNeinJa m_AutoVerb;
};
