// The RGL500's CAN network: the 34 network inputs (0 no channel, 1..16
// digital, 17..32 analog, 33 all network inputs), each naming the bus, the
// sending node and that node's output. Input variables name a network input
// by its position in this list.
#pragma once

#include "Rgl500/DataWert.h"
#include "model/RglEinAus.h"

#include <vector>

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

// The network settings as far as input variables and the data logging
// need them: the list of network inputs.
class r500Netzwerk
{
public:
    static constexpr int AnzEingaenge = 34;
    static constexpr int Alle = 33;

    r500Netzwerk();
    // The network input at position pos (0..33); none outside the list.
    r500NWEingang* GetEingang(int pos);
    const r500NWEingang* GetEingang(int pos) const;
    // The name of the network input at pos; empty outside 1..32.
    wxString GetEingangName(int pos) const;

    std::vector<r500NWEingang> m_Eingaenge;
};
