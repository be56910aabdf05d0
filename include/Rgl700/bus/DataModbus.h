// The Modbus interface of a current-generation controller: its serial
// settings, its input and output channels, the choices they offer and the
// rules that tie a channel's function to its signal kind and an output's
// data type and byte order to its function and the controller's role.
#pragma once

#include "Rgl700/bus/DataNWEingWerte.h"
#include "Rgl700/bus/NWBus.h"
#include "Rgl700/bus/NWKanal.h"
#include "Rgl700/values/DataEinVar.h"
#include "Rgl700/values/DataWert.h"

#include <derav2a/general/d2aCommandId.h>

#include <vector>

class DatEeprom;
class DokuTextFile;
class ReglerQ9Access;
class r700Modbus;

R700_WERT_ENUM(r700ModbusDatentyp, 8);
R700_WERT_ENUM(r700ModbusFunktion, 17);
R700_WERT_ENUM(r700ModbusByteorder, 4);
R700_WERT_ENUM(r700ModbusMasterSlave, 2);
R700_WERT_ENUM(r700ModbusBaudrate, 8);
R700_WERT_ENUM(r700ModbusParity, 3);
R700_WERT_ENUM(r700ModbusWertTimeoutVerh, 2);

// The functions an input reads with, by signal kind; those an output writes
// with; and the data types and byte orders a single-register write of a
// master can carry.
extern const WertEnumMask ModbusFunkEinAnaAuswahl;
extern const WertEnumMask ModbusFunkEinDigAuswahl;
extern const WertEnumMask ModbusFunkAusAnaAuswahl;
extern const WertEnumMask ModbusFunkAusDigAuswahl;
extern const WertEnumMask ModbusDtypAuswahl;
extern const WertEnumMask ModbusBordAuswahl;

// The id of the undoable edit of a Modbus element.
extern const d2aCommandId r700ZocoModbusCommandId;

// The controller's serial settings on the Modbus: the first bytes of the
// Modbus block and six `wert` elements of the bus element.
class r700ModbSettings
{
public:
    enum Rolle : int32_t { Master = 0, Slave = 1 };
    // Bytes the settings take at the start of the block.
    static constexpr int32_t Groesse = 0x40;

    explicit r700ModbSettings(r700Modbus* owner = nullptr);

    // Seven bytes; the rest of the 0x40 is left as the image held it.
    void SchreibEeprom(char*& pos) const;
    // The role is applied to the owner's outputs at once. Images before
    // data version 16 have no common address space: it becomes "Nein".
    void LiesEeprom(DatEeprom& image, const char*& pos);
    void Save(d2aIOHandlerXMLWrite& writer) const;
    // A run of `wert` elements in any order; missing ones keep their value.
    // Files before 1.0.15 knew no common address space.
    void Load(d2aIOHandlerXMLPull& reader);
    // The device address and common address space only for a slave.
    void ZuText(DokuTextFile& doku) const;

    bool IsSlave() const { return m_MasterSlave.GetWert() == Slave; }

    r700Modbus* m_Owner;
    r700ModbusMasterSlave m_MasterSlave; // MaSl
    Wert m_Geraet;                       // Ger
    WertNeinJa m_AdrRaum;                // AdrR
    r700ModbusBaudrate m_Baudrate;       // Baud
    r700ModbusParity m_Parity;           // ParB
    Wert m_Stopbits;                     // Stop
};

// Where an external master writes an input of a slave.
struct r700ModbusZugriff {
    int32_t geraet;
    int32_t funktion;
    int32_t adresse;
};

// What a Modbus input and output share: the bus that holds them, the
// master's device, function and register address, the value's data type
// and byte order, its divisor and factor, and the idle time.
class r700ModbusKanalFelder
{
public:
    bool IsSlave() const;
    r700Modbus* GetOwner() const { return m_Owner; }
    void SetOwner(r700Modbus* owner) { m_Owner = owner; }

    r700Modbus* m_Owner;
    Wert m_Geraet;                   // ger
    r700ModbusFunktion m_Funktion;   // funk
    Wert m_Adr;                      // adr
    r700ModbusDatentyp m_Datentyp;   // dtyp
    r700ModbusByteorder m_Byteorder; // bord
    Wert m_Teiler;                   // teil
    Wert m_Faktor;                   // fakt
    Wert m_Ruhezeit;                 // rhzt

protected:
    // The function starts at the channel kind's own.
    r700ModbusKanalFelder(r700Modbus* owner, int32_t funktion);

    // The fields but the function to their defaults; the address follows
    // the channel's number nr.
    void FelderVorgabe(int32_t nr);
    // The functions signal kind typ allows: ana for an analog channel, dig
    // for a digital one, any without a kind.
    void SetFunktionen(int32_t typ, const WertEnumMask& ana, const WertEnumMask& dig);
    // A master's record holds function, device and address, a slave's only
    // the address (see r700ModbusLiesAdrSlave).
    void LiesAdresse(bool analog, int32_t nr, DatEeprom& image, const char*& pos);
    // The idle time at an, which images hold from data version 20 on; pos
    // stands at an after it whatever the version.
    void LiesRuhezeit(DatEeprom& image, const char*& pos, const char* an);
    // The element's first attributes: the signal kind typ, device, function
    // and address.
    void SaveAdresse(d2aIOHandlerXMLWrite& writer, const WertBase& typ) const;
    // Device, function and address of the element; a slave's channel in a
    // file before 1.0.15 has its address of old (r700ModbusAdrAlt).
    void LoadAdresse(d2aIOHandlerXMLPull& reader, const d2aVersion& version, bool analog, int32_t nr);
};

// A value the controller takes from the Modbus: as master it polls another
// device's register or coil, as slave an external master writes it. Its
// simulator objects are the value (analog and digital) and the status of
// an analog value.
class r700ModbusEingang : public r700NWEingangT<r700ModbusEingang>,
                          public r700ModbusKanalFelder,
                          public r700NWKonst<0x40, 10064, 10066, r700EinVar::QModbusEin>
{
public:
    // The fields of record, element and documentation, in the source.
    struct Satz;

    r700ModbusEingang(ReglerQ9Access* regler, r700Modbus* owner, int32_t nr);

    void Reset() override;

    // The signal kind with the functions it allows: 3 for an analog input,
    // 1 otherwise.
    void SetTyp(int32_t typ);
    // The quantity, and with it unit and range of the analog values.
    void SetEinheit(const r700WertFktGr& fktGr);
    void SetEinheitDigital(const r700FktGrDigital& fktGr);
    // Designation and parameters of another input, for copying and pasting.
    void AssignParameter(const r700ModbusEingang& other);
    int32_t GetAnzRegister() const;
    // 1 when other's range starts inside this one's, see the connection
    // check; 0 when they do not meet.
    int32_t Ueberlappt(const r700ModbusEingang& other) const;
    r700ModbusZugriff GetSlaveZugriff() const;
    bool IsGleich(const r700ModbusEingang& other) const;
    bool IsQuelleBenutzt(const std::vector<const r700EinVar*>& vars) const;
    // The controller's own device address (1 without a bus).
    int32_t GetOwnGeraet() const;

    // Prepares the user-set value before a run.
    void InitSimWert();

    // Of the shared values (m_Werte), the start values are "wto"; the unit
    // use stays "Standard" and its own time-out rule is not used.
    Wert m_Intervall;                      // ivzt
    Wert m_Timeout;                        // tmot
    r700ModbusWertTimeoutVerh m_VhTimeout; // vhwto
};

// A value the controller puts on the Modbus, taken through its input
// variable: as master it writes another device, as slave an external master
// reads it.
class r700ModbusAusgang : public r700NWAusgangT<r700ModbusAusgang>,
                          public r700ModbusKanalFelder,
                          public r700NWKonst<0x30, 10142>
{
public:
    // The fields of record, element and documentation, in the source.
    struct Satz;

    r700ModbusAusgang(ReglerQ9Access* regler, r700Modbus* owner, int32_t nr);

    // Parameters and designation to their defaults; the input variable
    // keeps its source.
    void Reset() override;

    // The signal kind with the functions it allows, then function 6 for an
    // analog output and 5 otherwise.
    void SetTyp(int32_t typ);
    // A master's single-register write carries only 8- and 16-bit data in
    // big- or little-endian order; values outside become 16-bit signed and
    // big-endian. Otherwise every data type and byte order is allowed.
    void SetFunktion(int32_t funktion);
    void AssignParameter(const r700ModbusAusgang& other);
    int32_t GetAnzRegister() const;
    int32_t Ueberlappt(const r700ModbusAusgang& other) const;

    Wert m_SendAna;               // senda
    WertNeinJa m_SendDig;         // sendd
    Wert m_Blockier;              // blo
    WertNeinJa m_IntervallSenden; // ivs
    Wert m_Intervall;             // ivzt
};

// The frame of both channel classes stands in their sources.
R700_NW_KANAELE_EXTERN(r700ModbusEingang, r700ModbusAusgang);

// The Modbus of a controller: the settings and the two channel vectors.
// Each vector holds an unused element 0 and the channels 1 to n at their
// numbers; every channel and the settings point at the bus that holds them.
class r700Modbus : public r700NWBus<r700Modbus, r700ModbusEingang, r700ModbusAusgang>
{
public:
    // Settings (0x40 bytes), inputs, outputs. Element libraries carry the
    // settings too: the role decides what an output may carry.
    static constexpr r700NWBlock Block{"Modbus", "r700Modbus::Load", r700ModbSettings::Groesse, 0, 0, true};
    template <class S> static auto& Kopf(S& bus) { return bus.m_Settings; }

    // Without a controller the vectors stay empty: a working copy.
    explicit r700Modbus(ReglerQ9Access* regler);
    r700Modbus(const r700Modbus& other);
    r700Modbus& operator=(const r700Modbus& other);
    virtual ~r700Modbus();

    // Element libraries before 1.0.15 carry no settings: the user is
    // asked for the role.
    virtual void Load(d2aIOHandlerXMLPull& reader);

    // The role, re-applying every output's function (and with it the data
    // types and byte orders the output allows).
    void SetMasterSlave(int32_t wert);
    // No input has a signal kind and no output a source.
    bool IsUnbenutzt() const { return KanaeleUnbenutzt(); }
    void ZuText(DokuTextFile& doku, bool ohneUnbenutzte) const;

    // The bus name the Modbus elements draw, in the language of the last
    // bus built.
    static const wxString& GetBusText();

    r700ModbSettings m_Settings;

private:
    // Settings and channels point at this bus.
    void SetOwner();
};

// What inputs and outputs share: "Eing. 3" or "Ausg. 3" ("unbenutzt" for
// number 0); whether the reader stands at the channel's own element; the
// address a slave's channel had before images and files stored it; and the
// registers a value occupies.
wxString r700ModbusKanalText(bool eingang, int32_t nr);
bool r700ModbusIsEigenesElement(const d2aIOHandlerXMLPull& reader, const char* tag, int32_t nr);
int32_t r700ModbusAdrAlt(bool analog, int32_t nr);
// A slave's record skips the master's function and device address; images
// before data version 16 hold no address either.
void r700ModbusLiesAdrSlave(Wert& adr, bool analog, int32_t nr, DatEeprom& image, const char*& pos);
// Groups inserted before the 27th and 29th group of an analog channel's
// designations.
void r700ModbusMigriereBez(r700NWEinAus& kanal, bool vor7, bool vor9);
void r700ModbusMigriereBezDatei(r700NWEinAus& kanal, const d2aVersion& version);
int32_t r700ModbusAnzRegister(int32_t nwTyp, int32_t datentyp);
// Range a (nA registers) against range b: b - a + 1 when b starts inside a
// past its first register, 1 when b starts at or before a and reaches it,
// else 0. The connection check tests both orders and takes 1 as overlap.
int32_t r700ModbusUeberlappung(int32_t a, int32_t nA, int32_t b, int32_t nB);
