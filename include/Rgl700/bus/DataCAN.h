// The CAN bus of a current-generation controller: its own settings on the
// bus (node, bit rate, name) and, with the channels, its block of the
// controller image and its project-file element.
#pragma once

#include "Rgl700/bus/DataNWEingWerte.h"
#include "Rgl700/values/DataEinVar.h"
#include "Rgl700/values/DataWert.h"

#include <vector>

class DatEeprom;
class DokuTextFile;
class ReglerQ9Access;

R700_WERT_ENUM(r700CANBusrate, 7);

// The controller's settings on the CAN bus: the first 52 bytes of the bus
// block, three `wert` elements of the bus element.
// A CAN channel's name: the text of its signal kind, then its number unless
// it is not in use.
wxString r700CANKanalName(const wxString& typText, int32_t nwTyp, int32_t nr);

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

// One CAN input: a value another device on the CAN bus sends, named by that
// device's node and the number of its CAN output.
class r700CANEingang : public r700NWEinAus
{
public:
    static constexpr int32_t RecordAna = 0x40;
    static constexpr int32_t RecordDig = 0x20;

    r700CANEingang(ReglerQ9Access* regler, const r700NWTyp& nwTyp, int32_t nr);
    r700CANEingang(const r700CANEingang& other);
    r700CANEingang& operator=(const r700CANEingang& other);
    ~r700CANEingang() override;

    void Assign(const RglEinAus& src) override;
    RglEinAus* Clone() const override { return new r700CANEingang(*this); }
    void Reset() override;
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;

    // The record of 0x40 (analog) or 0x20 (digital) bytes; pos moves past it.
    void SchreibEeprom(char*& pos) const;
    void LiesEeprom(DatEeprom& image, const char*& pos);
    void ZuText(DokuTextFile& doku, bool ohneUnbenutzte) const;

    // Designation and parameters of another input, for copying and pasting.
    void TakeOver(const r700CANEingang& other);
    bool IsGleich(const r700CANEingang& other) const;
    // Not in use: no signal kind, or node 0.
    bool IsUnbenutzt() const override { return GetNWTyp() == Unbenutzt || m_Knoten.GetWert() == 0; }
    bool IsQuelle(const std::vector<const r700EinVar*>& vars) const;

    // Simulator objects: the analog value and its status, the digital value.
    static constexpr uint16_t SimObjAnalog = 0x2250;
    static constexpr uint16_t SimObjStatus = 0x2252;
    static constexpr uint16_t SimObjDigital = 0x2350;
    // Poll entries of an input in use; none for one that is not.
    void AddSimObjects(r700SimPollListe& liste) const;
    void InterpretSimCanObject(const r700SimCanObject& objekt);
    // Prepares the user-set value before a run.
    void InitSimWert();

    int32_t GetNr() const { return m_Nr; }
    const wxString& GetName() const { return m_Name; }
    // "A" or "D" and the number: the name of the project-file element.
    wxString GetXmlName() const;

    int32_t m_Nr;
    wxString m_Name;
    Wert m_Knoten;  // knot
    Wert m_Ausgang; // ausg
    Wert m_Timeout; // tmot
    r700NWEingWerte m_Werte;
    r700SimWertCanValueEing m_SimWert;

private:
    bool IsAnalog() const { return GetNWTyp() == Analog; }

protected:
    r700NWEingWerte* GetEingWerte() override { return &m_Werte; }
};

// One CAN output: a value of the controller's program that it sends on the
// bus, chosen by its input variable, with its send conditions.
class r700CANAusgang : public r700NWEinAus
{
public:
    static constexpr int32_t Record = 0x30;

    r700CANAusgang(ReglerQ9Access* regler, const r700NWTyp& nwTyp, int32_t nr);
    r700CANAusgang(const r700CANAusgang& other);
    r700CANAusgang& operator=(const r700CANAusgang& other);
    ~r700CANAusgang() override;

    void Assign(const RglEinAus& src) override;
    RglEinAus* Clone() const override { return new r700CANAusgang(*this); }
    // Send parameters and designation to their defaults; the input variable
    // keeps its source.
    void Reset() override;
    void SetRegler(ReglerQ9Access* regler) override;
    // Written when the variable has a source or the output's element is
    // placed.
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;

    wxString GetBez() const override { return NWGetBez(NichtBenutzt(), IsBenutzerGruppe(NichtBenutzt())); }
    Teile GetBezTeile() const override
    {
        return NWGetBezTeile(NichtBenutzt(), IsBenutzerGruppe(NichtBenutzt()));
    }
    int GetBezListIdx() const override { return NWGetBezListIdx(true, IsBenutzerGruppe(NichtBenutzt())); }
    const wxArrayString& GetBezGruppen() const override { return NWGetBezGruppen(NichtBenutzt()); }
    const std::vector<r700BezList>& GetBezListe() override { return NWGetBezListe(NichtBenutzt()); }

    // The 0x30-byte record; pos moves past it.
    void SchreibEeprom(char*& pos) const;
    void LiesEeprom(DatEeprom& image, const char*& pos);
    void ZuText(DokuTextFile& doku, bool ohneUnbenutzte) const;

    r700EinVar& GetEinVar() { return m_EinVar; }
    const r700EinVar& GetEinVar() const { return m_EinVar; }
    void TakeOver(const r700CANAusgang& other);
    bool IsUnbenutzt() const override { return !m_EinVar.IsBenutzt(); }

    // Simulator objects of the value sent, analog or digital.
    static constexpr uint16_t SimObjAnalog = 0x2294;
    static constexpr uint16_t SimObjDigital = 0x2394;
    // Polls the value while the input variable has a source.
    void AddSimObjects(r700SimPollListe& liste) const;
    void InterpretSimCanObject(const r700SimCanObject& objekt);

    int32_t GetNr() const { return m_Nr; }
    const wxString& GetName() const { return m_Name; }
    wxString GetXmlName() const;

    wxString m_Name;
    Wert m_SendAna;       // senda
    WertNeinJa m_SendDig; // sendd
    Wert m_Intervall;     // int
    Wert m_Blockier;      // blo
    int32_t m_Nr;
    r700EinVar m_EinVar;
    r700SimWertCanValue m_SimWert{true};

private:
    bool NichtBenutzt() const { return GetNWTyp() == Unbenutzt; }
    bool IsAnalog() const { return GetNWTyp() == Analog; }
};

// The CAN bus: the controller's settings and its four channel vectors. Each
// vector holds an unused element 0 and the channels 1 to n at their numbers.
class r700CANBus
{
public:
    static constexpr int32_t SettingsGroesse = 0x100;

    // Without a controller the vectors stay empty: a working copy.
    r700CANBus(ReglerQ9Access* regler, int32_t knoten, const wxString& name);
    r700CANBus(const r700CANBus& other) = default;
    r700CANBus& operator=(const r700CANBus& other) = default;
    virtual ~r700CANBus();

    virtual void Save(d2aIOHandlerXMLWrite& writer) const;
    virtual void Load(d2aIOHandlerXMLPull& reader);

    void SetRegler(ReglerQ9Access* regler);
    // Settings, then analog inputs, analog outputs, digital inputs, digital
    // outputs; pos moves past the block.
    void SchreibEeprom(char*& pos) const;
    // Images before data version 17 hold exactly 32 outputs of each kind.
    void LiesEeprom(DatEeprom& image, const char*& pos);
    // Bytes of the block this bus writes.
    int32_t GetBlockGroesse() const;
    // Bytes of the block in an image of the data-format version.
    int32_t GetBlockGroesse(int32_t version) const;
    void ZuText(DokuTextFile& doku, bool ohneUnbenutzte) const;
    // The texts of the catalog loaded now that a new bus gives its channels:
    // the signal kinds' texts, then the outputs' variable label.
    static std::vector<wxString> KanalTexte();
    // The channels' names and variable labels from those texts, as a new
    // bus gives them: for a bus copied from one made under other texts.
    void NeueTexte(const std::vector<wxString>& texte);
    // The bus name as a new bus sets it.
    static void NeuerBusText();

    // The bus name the CAN elements draw, in the language of the last bus
    // built.
    static const wxString& GetBusText();

    r700CANBusSettings m_Settings;
    std::vector<r700CANEingang> m_CanAnaEs;
    std::vector<r700CANEingang> m_CanDigEs;
    std::vector<r700CANAusgang> m_CanAnaAs;
    std::vector<r700CANAusgang> m_CanDigAs;
};
