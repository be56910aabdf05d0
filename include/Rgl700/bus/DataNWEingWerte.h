// The values that every bus input of a current-generation controller shares
// past its address: unit use and quantities, sensor correction, the value
// after a time-out and the sensor check with its thresholds. Each input
// class places them in its own record and element; the rules that tie the
// values together live here once.
#pragma once

#include "Rgl700/bus/DataNetzwerk.h"

class d2aVersion;
class DatEeprom;
class DokuTextFile;

struct r700NWEingWerte {
    // The digital time-out value is stored in `wtoDigTyp` (one byte on CAN,
    // four on the SX-Bus).
    explicit r700NWEingWerte(EepromTyp wtoDigTyp);

    // Quantity of an analog input, with the unit and range of the analog
    // values it implies (each value clamped into its new range).
    void SetFktGr(const r700WertFktGr& fktGr);
    // Quantity of a digital input; the time-out value takes its kind.
    void SetFktGrDigital(const r700FktGrDigital& fktGr);
    // Every value to its default, in the order of the fields.
    void Reset();
    // Everything but the quantities' derived ranges, which follow them.
    void TakeOver(const r700NWEingWerte& other);

    // The uses, one byte each: unit, time-out behaviour, sensor check and
    // the four limits (nueh, vhwto, schk, nkss, nksw, nubs, nubw).
    void SchreibNutzungen(char*& pos) const;
    void LiesNutzungen(DatEeprom& image, const char*& pos);
    // The last five of them: the sensor check and the uses of its four
    // limits, which every bus input's record holds in this order.
    void SchreibCheckNutzungen(char*& pos) const;
    void LiesCheckNutzungen(DatEeprom& image, const char*& pos);
    // The values of the signal kind after the uses: an analog input's
    // quantity, time-out value, limits and sensor correction, a digital
    // input's quantity and time-out value; nothing for an unused one. The
    // reader takes the kind from the channel and sets the quantities'
    // ranges as it goes.
    void SchreibSignalWerte(char*& pos, int32_t signal) const;
    void LiesSignalWerte(DatEeprom& image, const char*& pos, const r700NWEinAus& kanal);

    // The four thresholds and values in the order kss, ksw, ubs, ubw.
    void SchreibSchwellen(char*& pos) const;
    // Reads each of them only when its use is user-defined (else its four
    // bytes are skipped and it keeps its value); reports a short-circuit
    // threshold not below the interruption threshold at the last byte of
    // the latter, prefixed by the input's designation.
    void LiesSchwellen(DatEeprom& image, const char*& pos, const r700NWEinAus& kanal);

    // Attributes of the project element after the address, by signal kind.
    void SaveAttr(d2aIOHandlerXMLWrite& writer, bool analog) const;
    // The sensor check's attributes: schk, then each limit's use and value
    // (nkss, kss, nksw, ksw, nubs, ubs, nubw, ubw).
    void SaveCheckAttr(d2aIOHandlerXMLWrite& writer) const;
    void LoadAttr(d2aIOHandlerXMLPull& reader, bool analog, const d2aVersion& dateiVersion);

    // Settings compared when inputs are rearranged (past designation and
    // address); this input's unit use and sensor check decide what counts.
    bool IsGleich(const r700NWEingWerte& other, bool analog) const;
    // Lines from the unit on, in column 2.
    void ZuText(DokuTextFile& doku, bool analog) const;
    // The sensor check of an analog input and, when it is on and one of its
    // limits user-defined, the four limits; in column 2.
    void ZuTextSensorCheck(DokuTextFile& doku) const;

    // Prepares the user-set simulation value of the input before a run: a
    // user-defined unit gives the quantity's unit, the automatic unit keeps
    // the unit the value has (a digital one becomes unit 1), a digital input
    // counts on/off and an unused one unit 1.
    void InitSimWert(r700SimBenEing& wert, int32_t signal, bool benutzt) const;

    r700NWEinheitNutzung m_EhNutzung;       // nueh
    r700WertFktGr m_FktGr;                  // einha
    r700FktGrDigital m_FktGrDig;            // einhd
    Wert m_SensorKorr;                      // senk
    r700NWWertTimeoutVerhalten m_VhTimeout; // vhwto
    WertDigitalAny m_WertTimeoutDig;        // wto, digital
    Wert m_WertTimeoutAna;                  // wto, analog
    WertNeinJa m_SensorCheck;               // schk
    r700KsUbNutzung m_NutzKsSchwelle;       // nkss
    Wert m_KsSchwelle;                      // kss
    r700KsUbNutzung m_NutzKsWert;           // nksw
    Wert m_KsWert;                          // ksw
    r700KsUbNutzung m_NutzUbSchwelle;       // nubs
    Wert m_UbSchwelle;                      // ubs
    r700KsUbNutzung m_NutzUbWert;           // nubw
    Wert m_UbWert;                          // ubw

    bool IsBenutzerEinheit() const { return m_EhNutzung.GetWert() == 1; }
    bool IsBenutzerTimeout() const { return m_VhTimeout.GetWert() == 1; }
};
