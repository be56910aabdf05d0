// The RGL500's small device records beside its function blocks: the control
// settings (display, backlight, automatic switches, user locks and the expert
// code) at 0x0000, the potentiostat at 0x0080 and the four-byte record at
// 0x1CFC. Only the control settings are kept in the project file.
#pragma once

#include "Rgl500/DataWert.h"

#include <vector>

// Display contrast and brightness, backlight delay, automatic switches,
// user locks and the four digits of the expert code; a 0x40-byte record of
// which bytes 0 to 6 are written, and the "rgl" element "KontrollFunk".
class r500KontrollFunk : public EepromInhalt, public XmlIO
{
public:
    static constexpr int Groesse = 0x40;

    // The digits of the expert code come from the setting "ExpCode".
    r500KontrollFunk();
    r500KontrollFunk(const r500KontrollFunk& other) = default;
    r500KontrollFunk& operator=(const r500KontrollFunk& other) = default;

    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // Nothing while an element library is written or read. Values outside
    // their ranges are refused on loading (they share bytes in the record).
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;

    // C4 C3 C2 C1 as one number.
    int GetExpCode() const;
    // The digits of code mod 10000; a negative code gives 0000.
    void SetExpCode(int code);

    r500Wert m_Ben;
    r500Wert m_Kontrast;
    r500WertNeinJa m_AutoFV;
    r500Wert m_Hell;
    r500WertNeinJa m_Dunkel;
    r500Wert m_DZeit;
    r500Wert m_C1;
    r500Wert m_C2;
    r500Wert m_C3;
    r500Wert m_C4;
    r500Wert m_Timeout;
    r500WertNeinJa m_AutoZU;
    r500WertNeinJa m_ULP;
    r500WertNeinJa m_ULA;
    r500WertNeinJa m_ULM;

private:
    // The values in the order of the project file.
    std::vector<r500Wert*> XmlWerte();
};

// The potentiostat settings: written as the controller expects them, read
// back only as far as the first three bytes; not in the project file.
class r500Potentiostat : public EepromInhalt
{
public:
    static constexpr int Groesse = 0x78;

    r500Potentiostat();

    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;

    r500WertNeinJa m_Aktiv;
    uint8_t m_Byte0 = 4;
    uint8_t m_Byte2 = 1;
    uint8_t m_Byte1 = 1;
    uint8_t m_BlockByte0 = 0;
    uint8_t m_BlockByte1 = 0;
    uint8_t m_BlockByte2 = 0;
    uint8_t m_BlockByte3 = 0;
    uint8_t m_BlockByte4 = 0;
    uint8_t m_BlockByte5 = 0;
};

// Four bytes 0x1E behind output 16's record; nothing is read back.
class r500Pdr : public EepromInhalt
{
public:
    static constexpr int Groesse = 4;

    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
};
