// The CAN bus of a current-generation controller: its own settings on the
// bus (node, bit rate, name) and, with the channels, its block of the
// controller image and its project-file element.
#pragma once

#include "Rgl700/DataWert.h"

class DatEeprom;
class DokuTextFile;

R700_WERT_ENUM(r700CANBusrate, 7);

// The controller's settings on the CAN bus: the first 52 bytes of the bus
// block, three `wert` elements of the bus element.
class r700CANBusSettings
{
public:
    // Longest device name, in UTF-16 units; the image field holds 50 bytes.
    static constexpr int32_t BezLaengeMax = 24;
    static constexpr int32_t BezBytes = 50;

    explicit r700CANBusSettings(int32_t knoten = 1, const wxString& name = wxString());
    virtual ~r700CANBusSettings() = default;

    virtual void Save(d2aIOHandlerXMLWrite& writer) const;
    // Node, bit rate and name in the order Save writes them; values out of
    // range follow their class's rule, a longer name is cut to 24 units.
    virtual void Load(d2aIOHandlerXMLPull& reader);
    virtual void ZuText(DokuTextFile& doku) const;

    // 52 bytes: node, bit rate, name; pos moves past them.
    void SchreibEeprom(char*& pos) const;
    void LiesEeprom(DatEeprom& image, const char*& pos);

    Wert m_Knoten;
    r700CANBusrate m_Busrate;
    wxString m_CANBez;
};
