// A measuring input of a peripheral device: what kind of signal arrives,
// what it measures, how a voltage or current signal is scaled into a
// process quantity, a sensor correction and a designation. The device owns
// its inputs and pairs each with one of its output variables, the pin through
// which the measured value enters the program; the input keeps that
// variable's kind and range in step with its own settings.
#pragma once

#include "Rgl700/designations/BezStandard.h"
#include "Rgl700/devices/VexaKanal.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/values/DataWert.h"

class DatEeprom;
class DokuTextFile;
class r700AusVarVexaGe;

// Kind of signal at a device input.
R700_WERT_ENUM(r700VexaEinTyp, 3);

class r700VexaEingang : public r700BezStandardT<r700VexaEingang>, public r700VexaKanal
{
public:
    enum Typ : int32_t { TypUnbenutzt = 0, Digital, Analog };
    // Bits of the allowed-type mask beyond the three type bits.
    enum Faehigkeit : int32_t { KannSpannung = 1 << 3, KannStrom = 1 << 4 };
    enum Messgroesse : int32_t { Temperatur = 1, Spannung = 3, Strom = 4, AusEin = 14 };
    // Size of the record in the device's image area.
    static constexpr int32_t EingEepromSize = 24;
    // Unit and range of the value at timeout of the variable a device makes
    // for each input, a temperature; an unused input keeps them.
    static Einheit NeuTimeoutEinheit() { return Einheit(1); }
    static WertRange NeuTimeoutBereich() { return {-2732, 20000}; }

    // vexaGe: the owning device as its variables see it; ausVar: the device's
    // output variable that carries this input's value (may be none).
    r700VexaEingang(ZocoAccess* vexaGe, r700AusVarVexaGe* ausVar, int32_t nr, int32_t typMgl);
    R700_VEXA_KANAL(r700VexaEingang);

    // Takes everything but the device and variable links from an input of
    // the same number.
    void Assign(const r700VexaEingang& src);

    // Each setter derives what depends on its field and then runs the next
    // one with its default: type, measured quantity, process quantity.
    void SetTyp(int32_t typ);
    void SetMessgr(int32_t mg);
    void SetProzgr(int32_t pgr);

    bool IsUnbenutzt() const { return m_Typ == TypUnbenutzt; }
    // Brings the linked output variable's kind and value at timeout in line
    // with the input.
    void UpdateAusVar();

    r700AusVarVexaGe* GetAusVar() const { return m_AusVar; }
    void SetAusVar(r700AusVarVexaGe* ausVar) { m_AusVar = ausVar; }
    int32_t GetMessgrMaske() const { return m_MessgrMaske; }
    bool HatSkalierung() const { return m_HatSkalierung; }
    const r700VexaEinTyp& GetTyp() const { return m_Typ; }
    const r700EinMessgr& GetMessgr() const { return m_Messgr; }
    const r700WertFktGr& GetProzgr() const { return m_Prozgr; }
    Wert& GetSkorr() { return m_Skorr; }
    const Wert& GetSkorr() const { return m_Skorr; }

private:
    friend class r700BezStandardT<r700VexaEingang>;
    r700BezStandardListen StandardListen() const;

    r700AusVarVexaGe* m_AusVar;
    r700VexaEinTyp m_Typ;
    int32_t m_MessgrMaske = 0;
    r700EinMessgr m_Messgr;
    bool m_HatSkalierung = false;
    r700WertFktGr m_Prozgr;
    Wert m_Skorr;
};
