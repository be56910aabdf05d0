// The M-Bus of a current-generation device that is master of a meter bus:
// its settings (baud rate, polling interval, the devices it polls) and its
// inputs, each a value or a header field of one of those devices. The bus's
// block of the controller image, its project-file element and its
// documentation. Choices store the index into their label table.
#pragma once

#include "Rgl700/bus/DataNWEingWerte.h"
#include "Rgl700/bus/NWKanal.h"
#include "Rgl700/values/DataEinVar.h"
#include "Rgl700/values/DataWert.h"

#include <vector>

class DatEeprom;
class DokuTextFile;
class ReglerQ9Access;

R700_WERT_ENUM(r700MBusBaudrate, 8);
R700_WERT_ENUM(r700MBusAdrTyp, 2);
R700_WERT_ENUM(r700MBusDatentyp, 2);
R700_WERT_ENUM(r700MBusGeraeteinfo, 8);

// Most devices any model polls, and so any settings page shows.
constexpr int32_t AnzMaxMBusDev = 8;

// "unbenutzt" for number 0, else "Eing." and the number.
wxString MBusKanalText(int32_t nr);

// One polled M-Bus device: 6 bytes of the settings area, one element `ger`.
class r700MBusGeraet
{
public:
    enum AdrTyp : int32_t { Primaer = 0, Sekundaer = 1 };
    static constexpr int32_t Record = 6;
    // Records of images before data version 18: enable flag and a two-byte
    // primary address.
    static constexpr int32_t RecordAlt = 3;

    explicit r700MBusGeraet(int32_t nr = 1);
    virtual ~r700MBusGeraet() = default;
    r700MBusGeraet(const r700MBusGeraet&) = default;
    r700MBusGeraet& operator=(const r700MBusGeraet&) = default;

    virtual void Save(d2aIOHandlerXMLWrite& writer) const;
    // Requires the element `ger` of this device's number; "aty" counts from
    // file version 1.0.17 on, older files address primarily.
    virtual void Load(d2aIOHandlerXMLPull& reader);
    virtual void ZuText(DokuTextFile& doku, bool nurBenutzte) const;

    // The addressing mode, with the address range it implies (primary
    // 0..250, secondary 0..99999999); the address is clamped into it.
    void SetAdrTyp(int32_t typ);

    void SchreibEeprom(char*& pos) const;
    void LiesEeprom(DatEeprom& image, const char*& pos);

    int32_t m_Nr;
    WertNeinJa m_Freigabe;   // fg
    r700MBusAdrTyp m_AdrTyp; // aty
    Wert m_Adr;              // adr
};

// Baud rate, polling interval and the devices: the first 0x40 bytes of the
// bus block, `wert` and `ger` elements of the bus element.
class r700MBusSettings
{
public:
    static constexpr int32_t Groesse = 0x40;

    // Devices 1..m of the controller's model; none without a controller.
    explicit r700MBusSettings(ReglerQ9Access* regler = nullptr);
    virtual ~r700MBusSettings() = default;
    r700MBusSettings(const r700MBusSettings&) = default;
    r700MBusSettings& operator=(const r700MBusSettings&) = default;

    virtual void Save(d2aIOHandlerXMLWrite& writer) const;
    virtual void Load(d2aIOHandlerXMLPull& reader);
    virtual void ZuText(DokuTextFile& doku, bool nurBenutzte) const;

    // The settings area; pos moves on by 0x40 whatever was written or read.
    void SchreibEeprom(char*& pos) const;
    // Reads anzGeraete device records, at most as many as the list holds.
    void LiesEeprom(DatEeprom& image, const char*& pos, size_t anzGeraete);

    r700MBusBaudrate m_Baud;             // Baud
    Wert m_Intzt;                        // Intzt
    std::vector<r700MBusGeraet> m_MBGer; // devices 1..m
};

// One M-Bus input: a value of a device's response (by its value number) or
// one field of the device's data header, analog or digital. Its simulator
// objects are the value and an analog value's status.
class r700MBusEingang : public r700NWEingangT<r700MBusEingang>,
                        public r700NWKonst<0x40, 0x26D0, 0x26D2, r700EinVar::QMBusEin>
{
public:
    R700_NW_KANAL(r700MBusEingang);
    enum Datentyp : int32_t { DtWert = 0, DtGeraeteinfo = 1 };

    void Assign(const RglEinAus& src) override;
    bool IsGleich(const r700MBusEingang& other) const;
    void InitSimWert();

    bool IsGeraeteinfo() const { return m_WTyp.GetWert() == DtGeraeteinfo; }
    // Older data knew fewer designation groups of analog inputs; M-Bus
    // inputs came after the first of those changes.
    void MigriereBez(bool vor7, bool vor9);

    Wert m_Ger;                    // ger
    r700MBusDatentyp m_WTyp;       // wtyp
    Wert m_Wert;                   // wert
    r700MBusGeraeteinfo m_GerInfo; // gerIn
    Wert m_Teil;                   // teil
    Wert m_Fakt;                   // fakt
};

// The frame of the input class stands in its source.
R700_NW_RAHMEN(extern, r700NWEingangT, r700MBusEingang);

// The M-Bus: settings and inputs. m_MBEs holds an unused element 0 and the
// inputs 1 to n at their numbers.
class r700MBus
{
public:
    // Without a controller the device list and the inputs stay empty: a
    // working copy that a copy assignment fills.
    explicit r700MBus(ReglerQ9Access* regler);
    r700MBus(const r700MBus& other) = default;
    r700MBus& operator=(const r700MBus& other) = default;
    virtual ~r700MBus();

    virtual void Save(d2aIOHandlerXMLWrite& writer) const;
    virtual void Load(d2aIOHandlerXMLPull& reader);

    // Every input, element 0 included; returns the number of elements.
    size_t SetRegler(ReglerQ9Access* regler);
    // Settings area, then inputs 1..n; pos moves past the block.
    void SchreibEeprom(char*& pos) const;
    // The block with as many devices and inputs as this bus has.
    void LiesEeprom(DatEeprom& image, const char*& pos);
    // The block of a model with other counts (larger counts than this bus
    // has are an internal error; the surplus is skipped). pos moves past
    // the block as the counts lay it out.
    void LiesEeprom(DatEeprom& image, const char*& pos, size_t anzGeraete, size_t anzEingaenge);
    // Bytes of the block this bus writes.
    int32_t GetBlockGroesse() const;
    void ZuText(DokuTextFile& doku, bool nurBenutzte) const;
    size_t GetAnzEingaenge() const { return m_MBEs.empty() ? 0 : m_MBEs.size() - 1; }

    // The bus name the M-Bus input elements draw, in the language of the
    // last bus built.
    static const wxString& GetBusText();

    r700MBusSettings m_Settings;
    std::vector<r700MBusEingang> m_MBEs;
};
