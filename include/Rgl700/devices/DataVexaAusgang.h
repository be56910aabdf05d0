// An output of a peripheral device that the controller drives: switched,
// speed-controlled or analog (0-10 V or PWM), with its switch delay and
// run-on time, the two-point scaling and digital values of analog outputs,
// the operating mode with its manual value and a designation. The device
// owns its outputs, numbered from 1, and drives each through its input
// variable of the same number.
#pragma once

#include "Rgl700/designations/BezStandard.h"
#include "Rgl700/devices/VexaKanal.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/values/DataWert.h"

class DatEeprom;
class DokuTextFile;

class r700VexaAusgang : public r700BezStandardT<r700VexaAusgang>, public r700VexaKanal
{
public:
    enum Typ : int32_t {
        TypUnbenutzt = r700Ausgang::TypUnbenutzt,
        Schaltausgang = r700Ausgang::Schaltausgang,
        Drehzahlregelung = r700Ausgang::Drehzahlregelung,
        AusgPaar = r700Ausgang::Ausgangspaar,
        Analog010 = r700Ausgang::Analog010,
        PWM = r700Ausgang::PWM
    };
    // Size of the record in the device's image area.
    static constexpr int32_t AusgEepromSize = 35;

    // vexaGe: the owning device as its variables see it; typMgl: bit n
    // allows type n (never the pair, 3).
    r700VexaAusgang(ZocoAccess* vexaGe, int32_t nr, int32_t typMgl);
    R700_VEXA_KANAL(r700VexaAusgang);

    // Takes everything but the device from an output of the same number.
    void Assign(const r700VexaAusgang& src);

    // The type with the manual value's unit and range and the allowed modes
    // that follow from it.
    void SetTyp(int32_t typ);
    // Units and ranges of the target and digital values: volt for 0-10 V,
    // percent for PWM.
    void SetAnaModus(int32_t modus);
    void SetDefaults();
    // After a type change from alterTyp: the designation follows its group
    // into the new type's groups, or starts again where it has no place.
    void AnpassenBezNachTyp(int32_t alterTyp);

    bool IsUnbenutzt() const { return m_Typ == TypUnbenutzt; }

    const r700AusDigTyp& GetTyp() const { return m_Typ; }
    r700AusBetrieb& GetBetr() { return m_Betr; }
    const r700AusBetrieb& GetBetr() const { return m_Betr; }
    Wert& GetAwa() { return m_Awa; }
    const Wert& GetAwa() const { return m_Awa; }
    Wert& GetAwe() { return m_Awe; }
    const Wert& GetAwe() const { return m_Awe; }
    Wert& GetVerz() { return m_Verz; }
    const Wert& GetVerz() const { return m_Verz; }
    Wert& GetNl() { return m_Nl; }
    const Wert& GetNl() const { return m_Nl; }
    Wert& GetHw() { return m_Hw; }
    const Wert& GetHw() const { return m_Hw; }

private:
    friend class r700BezStandardT<r700VexaAusgang>;
    r700BezStandardListen StandardListen() const;

    r700AusDigTyp m_Typ;
    Wert m_Awa;
    Wert m_Awe;
    Wert m_Verz;
    Wert m_Nl;
    r700AusBetrieb m_Betr;
    Wert m_Hw;
};
