// The RGL500's CAN network: the 34 network inputs (0 no channel, 1..16
// digital, 17..32 analog, 33 all network inputs), each naming the bus, the
// sending node and that node's output. Input variables name a network input
// by its position in this list.
#pragma once

#include "Rgl500/DataEinVar.h"
#include "Rgl500/DataWert.h"
#include "model/RglEinAus.h"

#include <vector>

class DokuTextFile;
class RGL500;

// The kind of a network entry: 0 "unbenutzt", 1 "Digital", 2 "Analog",
// 3 "Alle NW-Eingänge".
class r500NWTyp : public r500WertEnum
{
public:
    enum : uint8_t { Unbenutzt = 0, Digital = 1, Analog = 2, Alle = 3 };
    static const r500Labels& Labels();
    explicit r500NWTyp(uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500NWTyp>(*this); }
    // "Alle NW-Eingänge" names the entry of all inputs together: it has a
    // label but is no choice of a single input.
    const wxArrayString& GetAuswahl() override;
};

// The bus of a network input: 0 "unbenutzt", 1 "CAN", 2 "SX".
class r500NWBus : public r500WertEnum
{
public:
    static const r500Labels& Labels();
    explicit r500NWBus(uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500NWBus>(*this); }
};

// The translated kind label, for digital and analog followed by the number.
wxString r500MakeNWName(uint8_t kind, int nr);

class r500NWEingang : public RglEinAus, public XmlIO
{
public:
    r500NWEingang(uint8_t kind, int nr);

    void Assign(const RglEinAus& src) override;
    RglEinAus* Clone() const override { return new r500NWEingang(*this); }
    bool IsAktiv() const override { return true; }
    void Reset() override;
    virtual wxString GetName() const { return m_Name; }
    // "CAN / 5 / 3" for a linked input, else "unbenutzt".
    virtual wxString GetQuelleText() const;
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;

    bool operator==(const r500NWEingang& other) const;
    bool operator!=(const r500NWEingang& other) const { return !(*this == other); }
    // Bus, node and output of another input; kind, number and name stay.
    void AssignQuelle(const r500NWEingang& other);
    bool IsUnbenutzt() const { return m_Typ.GetWert() == 0 || m_Bus.GetWert() == 0; }
    // Whether a variable of vars takes this network input as its source
    // (kind "Netzwerk", number its position); never for the placeholder.
    bool IsQuelle(const std::vector<const r500EinVar*>& vars) const;
    // The position in the network-input list.
    int GetPosition() const;

    const wxString& GetXmlName() const { return m_XmlName; }
    uint8_t GetTyp() const { return m_Typ.GetWert(); }
    int GetNr() const { return m_Nr; }

    wxString m_XmlName;
    r500NWTyp m_Typ;
    int m_Nr;
    wxString m_Name;
    r500NWBus m_Bus;
    r500Wert m_Knoten;
    r500Wert m_Ausgang;
};

// A value the controller sends: an input variable without block whose
// source is what is wired to its element; in the project file only with a
// source.
class r500NWAusgang : public r500EinVar
{
public:
    r500NWAusgang(RGL500* regler, uint8_t kind, int nr);

    void Save(d2aIOHandlerXMLWrite& writer) const override;
    // Reads only an "ev" element carrying its own key.
    void Load(d2aIOHandlerXMLPull& reader) override;
    int GetNummer() const { return m_Nummer; }

private:
    int m_Nummer;
};

// The controller's CAN network settings: node number, release, automatic
// operation, the 34 network inputs with their timeouts, the 33 network
// outputs with their send conditions; a 256-byte record at 0x1A00 and the
// "rgl" element "Netzwerk".
class r500Netzwerk : public EepromInhalt, public XmlIO
{
public:
    static constexpr int AnzEingaenge = 34;
    static constexpr int AnzAusgaenge = 33;
    static constexpr int Alle = 33;
    static constexpr int Groesse = 0x100;

    explicit r500Netzwerk(RGL500* regler = nullptr);

    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // In an element library only the used outputs and inputs.
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;
    // The network section of the documentation; ohneUnbenutzte leaves the
    // unlinked network inputs out.
    virtual void ZuText(DokuTextFile& doku, bool ohneUnbenutzte) const;

    // The network input at position pos (0..33); none outside the list.
    r500NWEingang* GetEingang(int pos);
    const r500NWEingang* GetEingang(int pos) const;
    // The name of the network input at pos; empty outside 1..32.
    wxString GetEingangName(int pos) const;
    // Points the network outputs at regler.
    void SetRegler(RGL500* regler);

    r500Wert m_Knoten;
    r500WertAusEin m_Freigabe;
    r500WertNeinJa m_Auto;
    std::vector<r500NWEingang> m_Eingaenge;
    std::vector<r500Wert> m_TimeoutDig;
    std::vector<r500Wert> m_TimeoutAna;
    std::vector<r500NWAusgang> m_Ausgaenge;
    r500WertNeinJa m_DigSend;
    r500Wert m_DigInt;
    r500Wert m_DigBl;
    // Per analog group k: change threshold, interval time, blocking time.
    std::vector<r500Wert> m_AnaGruppen;

private:
    // Every value of the record, in record order from byte 64.
    std::vector<r500Wert*> Sendewerte();
};
