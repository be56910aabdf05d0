// One of the RGL500's inputs: type, measured quantity, process quantity
// with two-point scaling, sensor, averaging, pulse quotient or divisor and
// its designation; its 16-byte image record, the "ein" element and its
// documentation. The controller keeps 18 of them: 0 no input, 1 to 16 the
// inputs, 17 all inputs together.
#pragma once

#include "Rgl500/DataKanal.h"
#include "Rgl500/DataWert.h"

class DokuTextFile;
class RGL500;

class r500EinTyp : public r500WertEnum
{
public:
    enum : uint8_t { Unbenutzt = 0, Digital = 1, Analog = 2, Impuls = 3, AnaIR = 4, SensorStatus = 5 };
    static const r500Labels& Labels();
    explicit r500EinTyp(const wxString& name = "typ", uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500EinTyp>(*this); }
};

class r500EinMessgr : public r500WertEnum
{
public:
    enum : uint8_t {
        DimLos,
        Temperatur,
        Solarstr,
        Spannung,
        Strom,
        Widerstand,
        Durchfluss,
        Impuls,
        Windgeschw
    };
    static const r500Labels& Labels();
    explicit r500EinMessgr(const wxString& name = "mgr", uint8_t wert = 1);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500EinMessgr>(*this); }
};

class r500EinProzgr : public r500WertEnum
{
public:
    static const r500Labels& Labels();
    explicit r500EinProzgr(const wxString& name = "pgr", uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500EinProzgr>(*this); }
};

class r500SensorTyp : public r500WertEnum
{
public:
    enum : uint8_t { SLX02 = 5 };
    static const r500Labels& Labels();
    explicit r500SensorTyp(const wxString& name = "styp", uint8_t wert = 1);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500SensorTyp>(*this); }
};

class r500Eingang : public r500Kanal<r500Eingang>
{
    R500_KANAL();

    r500Eingang(RGL500* regler, int nr, uint8_t typMaske);

    // The parameters of another input (the paste of inputs).
    void AssignParameter(const r500Eingang& other);
    void SetTyp(uint8_t typ);
    bool CanTyp(uint8_t typ) const { return typ < 8 && ((m_TypMaske >> typ) & 1u); }
    bool CanMessgr(uint8_t mg) const;
    void SetMessgr(uint8_t mg);
    void SetProzgr(uint8_t pg);
    bool Unbenutzt() const { return m_Typ.GetWert() == r500EinTyp::Unbenutzt; }
    // Whether this input could take the other's type and measured quantity.
    bool TypMoeglich(const r500Eingang& other) const;
    // Parameter equality, also between inputs of two controllers.
    bool operator==(const r500Eingang& other) const;
    bool operator!=(const r500Eingang& other) const { return !(*this == other); }

    uint8_t GetTypMaske() const { return m_TypMaske; }
    int GetMessgrMaske() const { return m_MessgrMaske; }
    int GetSensorMaske() const { return m_SensorMaske; }
    bool MitSkalierung() const { return m_MitSkalierung; }
    bool MitSensor() const { return m_MitSensor; }

    uint8_t m_TypMaske;
    r500EinTyp m_Typ;
    int m_MessgrMaske = 0;
    r500EinMessgr m_Messgr;
    bool m_MitSkalierung = false;
    r500EinProzgr m_Prozgr;
    bool m_MitSensor = false;
    int m_SensorMaske = 0x1E;
    r500SensorTyp m_SensorTyp;
    r500Wert m_Mittelwert;
    r500Wert m_Quotient;
    r500Wert m_Teiler;
    r500WertNeinJa m_SensorCheck;
    r500Wert m_SensorKorr;
    r500Wert m_Mgrs1;
    r500Wert m_Mgrs2;
    r500Wert m_Pgrs1;
    r500Wert m_Pgrs2;

private:
    // Whether a quantity read from a file stays although this input cannot
    // measure it: an analog input keeps any quantity that has a label, as
    // its record writes every one back unchanged.
    bool BleibtMessgr(uint8_t mg) const;
    // The quantity and what follows from it, without asking whether the
    // input can measure it.
    void UebernimmMessgr(uint8_t mg);
    // Which designation lists apply: none, the unused list, or the
    // standard lists of the input's kind.
    enum class ListenArt { Keine, Unbenutzt, Digital, Durchfluss, Temperatur, Strahlung, Stellglied, Ohne };
    ListenArt GetListenArt() const;
    // The key tables of the standard lists of the input's kind, in group
    // order (the user-defined designations follow them); their count.
    size_t FesteListen(std::array<const char* const*, 5>& keys) const;
    // Byte 3 of the record: number and index, number 0 of a used input as
    // its list's count.
    uint8_t BezByte() const;
    bool IstTemperaturSolar() const;
};
