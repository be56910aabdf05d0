// An input variable of the RGL500: the value a block pin receives. It knows
// where the value comes from (nothing, an input, a switch output, an output
// variable of another block, a network input or status, a sensor status or
// a message), whether a digital source is used inverted, and the variable's
// own value for when there is no source. Blocks own theirs; the CAN data
// logging and the network outputs own free ones that belong to the
// controller.
#pragma once

#include "Rgl500/DataWert.h"

#include <cstdint>

class DokuTextFile;
class RGL500;
class r500Funktion;

// The signal a variable takes: 0 "Ungültig", 1 "Digital", 2 "Analog".
class r500EinVarTyp : public r500WertEnum
{
public:
    enum : uint8_t { Ungueltig = 0, Digital = 1, Analog = 2 };
    static const r500Labels& Labels();
    explicit r500EinVarTyp(uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500EinVarTyp>(*this); }
};

// How the own value is used: 0 "Unmöglich", 1 "unbenutzt", 2 "Aus/Ein",
// 3 "Sollwert".
class r500BenTyp : public r500WertEnum
{
public:
    enum : uint8_t { Unmoeglich = 0, Unbenutzt = 1, AusEin = 2, Sollwert = 3 };
    static const r500Labels& Labels();
    explicit r500BenTyp(uint8_t wert = 1);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500BenTyp>(*this); }
};

// Source kinds; 255 marks a block reference an image named but no block
// carries (until the next connection check).
namespace r500QuelleTyp
{
enum : int32_t {
    Benutzer = 0,
    Eingang = 1,
    Ausgang = 2,
    Funktion = 3,
    NWStatus = 4,
    SensorStatus = 5,
    Meldung = 6,
    Netzwerk = 7,
    Unbekannt = 255
};
// The translated label of a kind 0..7; empty for another kind.
wxString Text(int32_t kind);
} // namespace r500QuelleTyp

class r500EinVar : public EepromInhalt, public XmlIO
{
public:
    static constexpr int Groesse = 2;

    // A block's variable n (0 is the enable input).
    r500EinVar(r500Funktion* funktion, int nr, const wxString& xmlName, const wxString& name, uint8_t typ,
               bool pflicht, uint8_t benTyp, const r500Wert& vorlage);
    // A free variable of the controller.
    r500EinVar(RGL500* regler, const wxString& xmlName, const wxString& name, uint8_t typ, bool ohneModus);
    // A copy for new owners; with neither it keeps the source's.
    r500EinVar(const r500EinVar& src, r500Funktion* funktion, RGL500* regler);
    r500EinVar(const r500EinVar& src) : r500EinVar(src, nullptr, nullptr) {}
    // Keeps this variable's owners.
    r500EinVar& operator=(const r500EinVar& src);
    ~r500EinVar() override = default;

    // Everything, owners included.
    void CopyFrom(const r500EinVar& src);

    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;

    virtual void ZuText(DokuTextFile& doku) const;
    // The source as the data-logging lists show it.
    virtual wxString ZuTextCanLog() const;
    // The data-logging documentation rows.
    virtual void ZuTextCanLog(DokuTextFile& doku) const;
    virtual wxString GetName() const { return m_Name; }
    void SetName(const wxString& name) { m_Name = name; }
    virtual wxString GetQuelleText() const;

    void SetQuelle(int32_t kind, int32_t index, int32_t funkId);
    void ResetQuelle() { SetQuelle(0, 0, 0); }
    bool HatQuelle() const { return m_QuelleTyp != r500QuelleTyp::Benutzer; }
    // Whether index is an element of the list the source kind addresses.
    bool ChkIndex(int32_t index) const;
    // The suffix of the variable's pin label: " (AUS)" or " (inv.)".
    wxString GetPinZusatz() const;
    RGL500* GetRGL() const;

    int32_t GetQuelleTyp() const { return m_QuelleTyp; }
    int32_t GetIndex() const { return m_Index; }
    int32_t GetFunkId() const { return m_FunkId; }
    bool IsInvers() const { return m_Invers; }
    void SetInvers(bool on) { m_Invers = on; }
    bool IsPflicht() const { return m_Pflicht; }
    bool IsOhneModus() const { return m_OhneModus; }
    int GetNr() const { return m_Nr; }
    uint8_t GetTyp() const { return m_Typ.GetWert(); }
    uint8_t GetBenTyp() const { return m_BenTyp.GetWert(); }
    void SetBenTyp(uint8_t benTyp) { m_BenTyp.SetWert(benTyp); }
    const wxString& GetXmlName() const { return m_XmlName; }
    r500Wert& GetWert() { return m_Wert; }
    const r500Wert& GetWert() const { return m_Wert; }
    r500Funktion* GetFunktion() const { return m_Funktion; }
    RGL500* GetRegler() const { return m_Regler; }
    void SetFunktion(r500Funktion* funktion) { m_Funktion = funktion; }
    void SetRegler(RGL500* regler) { m_Regler = regler; }

    // The shared template of own values: "Egal", raw 0, range 0..255.
    static const r500Wert& Egal();
    // Set by the documentation for the section being written: variables
    // without source and use leave themselves out.
    static bool OhneUnbenutzte;

private:
    // The item a source names (an input's designation, a block output's
    // label, ...); false when the index is outside the kind's list.
    // alleFuerJedeArt also names entry 17 of an input source and entry 33
    // of a network source "Alle Eingänge".
    bool ItemText(bool alleFuerJedeArt, wxString& text) const;
    // The source's name in the documentation: the source block's
    // designation or the kind's label.
    wxString QuelleName() const;

    wxString m_XmlName;
    int m_Nr = 0;
    r500Wert m_Wert;
    wxString m_Name;
    r500EinVarTyp m_Typ;
    bool m_Pflicht = false;
    r500BenTyp m_BenTyp;
    bool m_Invers = false;
    int32_t m_QuelleTyp = 0;
    int32_t m_Index = 0;
    int32_t m_FunkId = 0;
    bool m_OhneModus = false;
    r500Funktion* m_Funktion = nullptr;
    RGL500* m_Regler = nullptr;
};
