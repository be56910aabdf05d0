// The KNX side of the bus converter's KNX variant: the device's own KNX
// settings (its source address and the telegram limit), its KNX inputs and
// outputs, their records in the KNX block of the image, their project
// elements and their documentation. Choices store the index into their
// label table.
#pragma once

#include "Rgl700/bus/DataNWEingWerte.h"
#include "Rgl700/bus/NWBus.h"
#include "Rgl700/bus/NWKanal.h"
#include "Rgl700/values/DataEinVar.h"
#include "Rgl700/values/DataWert.h"

#include <vector>

class DatEeprom;
class DokuTextFile;
class ReglerQ9Access;

R700_WERT_ENUM(r700KNXDpt, 17);
// The datapoint's older form: only older images and project files carry it.
R700_WERT_ENUM(r700KNXEisTyp, 2);

// "unbenutzt" for number 0, else "Eing." or "Ausg." and the number.
wxString KnxKanalText(bool eingang, int32_t nr);

// The group address, the datapoint type and the scaling that both KNX
// channel kinds carry.
class r700KnxGruppe
{
public:
    Wert m_HaG;       // HaG
    Wert m_MiG;       // MiG
    Wert m_UnG;       // UnG
    r700KNXDpt m_Dpt; // dpt
    Wert m_Teil;      // teil
    Wert m_Fakt;      // fakt

protected:
    // The datapoint type starts at dpt and is one of dpts.
    r700KnxGruppe(int32_t dpt, const WertEnumMask& dpts);

    // Every field to its default.
    void GruppeVorgabe();
    void GruppeUebernehmen(const r700KnxGruppe& src);
    // The lines of main, middle and sub group.
    void ZuTextGruppe(DokuTextFile& doku) const;
    // The lines of an analog value: datapoint type, divisor and factor.
    void ZuTextSkalierung(DokuTextFile& doku) const;

private:
    int32_t m_DptVorgabe;
};

// The device's source address and telegram limit: the first 0x40 bytes of
// the KNX block, five `wert` elements of the bus element.
class r700KnxSettings
{
public:
    static constexpr int32_t Groesse = 0x40;

    r700KnxSettings();
    virtual ~r700KnxSettings() = default;
    r700KnxSettings(const r700KnxSettings&) = default;
    r700KnxSettings& operator=(const r700KnxSettings&) = default;

    virtual void Save(d2aIOHandlerXMLWrite& writer) const;
    // Area, line and device; the telegram limit from file version 1.0.9 on.
    virtual void Load(d2aIOHandlerXMLPull& reader);
    virtual void ZuText(DokuTextFile& doku) const;

    // pos moves on by 0x40 whatever was written or read.
    void SchreibEeprom(char*& pos) const;
    // The telegram limit from data version 9 on.
    void LiesEeprom(DatEeprom& image, const char*& pos);

    bool IsBegrenzt() const { return m_TeBgr.GetWert() == 1; }

    Wert m_Ber;         // Ber
    Wert m_Lin;         // Lin
    Wert m_Tei;         // Tei
    WertNeinJa m_TeBgr; // TeBgr
    Wert m_MaxTe;       // MaxTe
};

// One KNX input: the value of a group address, analog or digital, with its
// scaling, start value and sensor check. Its simulator objects are the
// value (analog or digital) and an analog value's status.
class r700KnxEingang : public r700NWEingangT<r700KnxEingang>,
                       public r700NWKonst<0x40, 0x2750, 0x2752, r700EinVar::QKnxEin>,
                       public r700KnxGruppe
{
public:
    R700_NW_KANAL(r700KnxEingang);

    bool IsGleich(const r700KnxEingang& other) const;

    // The start values: an analog input's follows its quantity's unit and
    // range, a digital input's is a value of its digital quantity. The KNX
    // input has no time-out: the time-out values of the shared set serve
    // as its start values "sta", whose rules they share.
    Wert& GetStartAnalog() { return m_Werte.m_WertTimeoutAna; }
    const Wert& GetStartAnalog() const { return m_Werte.m_WertTimeoutAna; }
    WertEnum& GetStartDigital() { return m_Werte.m_WertTimeoutDig.GetWertDigital(); }
    const WertEnum& GetStartDigital() const { return m_Werte.m_WertTimeoutDig.GetWertDigital(); }

    // The user-set value starts at the configured start value, in the
    // quantity's unit, unless it was set before in the same unit.
    void InitSimWert();

    WertNeinJa m_Stabf; // stabf
};

// One KNX output: sends the value of its input variable to a group address
// under its send conditions; its simulator object is the value sent.
class r700KnxAusgang : public r700NWAusgangT<r700KnxAusgang>,
                       public r700NWKonst<0x30, 0x279D>,
                       public r700KnxGruppe
{
public:
    // Reset sets every field but the input variable.
    R700_NW_KANAL(r700KnxAusgang);

    Wert m_SendAna;               // senda
    WertNeinJa m_SendDig;         // sendd
    Wert m_Blockier;              // blo
    WertNeinJa m_IntervallSenden; // ivs
    Wert m_Intervall;             // ivzt
    WertNeinJa m_LesenErlaubt;    // LeEr
};

// The frame of both channel classes stands in their sources.
R700_NW_KANAELE_EXTERN(r700KnxEingang, r700KnxAusgang);

// The KNX bus: settings, then the inputs and the outputs, each vector with
// an unused element 0 and the channels 1..n at their numbers.
class r700KnxBus : public r700NWBus<r700KnxBus, r700KnxEingang, r700KnxAusgang>
{
public:
    // Settings (0x40 bytes), inputs, outputs; the settings are not in an
    // element library.
    static constexpr r700NWBlock Block{"KNX", "r700KnxBus::Load", r700KnxSettings::Groesse};
    template <class S> static auto& Kopf(S& bus) { return bus.m_Settings; }

    // Without a controller both vectors stay empty: a working copy that a
    // copy assignment fills.
    explicit r700KnxBus(ReglerQ9Access* regler);
    virtual ~r700KnxBus();

    void ZuText(DokuTextFile& doku, bool nurBenutzte) const;

    // The bus name the KNX elements draw, in the language of the last bus
    // built.
    static const wxString& GetBusText();

    r700KnxSettings m_Settings;
};
