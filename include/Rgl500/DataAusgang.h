// The RGL500's outputs: 14 digital outputs (switch, speed control, mixer
// pair, data line) and two analog outputs (0-10 V or PWM), each a 16-byte
// record, an "aus" element and documentation; and the anti-blocking
// protection that runs chosen outputs at a time of the chosen weekdays.
#pragma once

#include "Rgl500/DataAusVar.h"
#include "Rgl500/DataKanal.h"
#include "Rgl500/DataWert.h"

#include <array>
#include <vector>

class DokuTextFile;
class RGL500;

class r500AusTyp : public r500WertEnum
{
public:
    enum : uint8_t { Unbenutzt = 0, Digital = 1, Analog = 2 };
    static const r500Labels& Labels();
    explicit r500AusTyp(uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500AusTyp>(*this); }
};

class r500AusDigTyp : public r500WertEnum
{
public:
    enum : uint8_t { Unbenutzt = 0, Schalt = 1, Drehzahl = 2, Mischer = 3, Datenleitung = 4 };
    static const r500Labels& Labels();
    explicit r500AusDigTyp(uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500AusDigTyp>(*this); }
};

class r500AusDigWellePhase : public r500WertEnum
{
public:
    static const r500Labels& Labels();
    explicit r500AusDigWellePhase(uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500AusDigWellePhase>(*this); }
};

class r500AusAnaModus : public r500WertEnum
{
public:
    enum : uint8_t { PWM = 0, V010 = 1 };
    static const r500Labels& Labels();
    explicit r500AusAnaModus(uint8_t wert = 1);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500AusAnaModus>(*this); }
};

// Which outputs the output dialog offers; never stored.
class r500AusGruppe : public r500WertEnum
{
public:
    enum : uint8_t { Unbenutzt = 0, Digital = 1, Analog = 2, Mischer = 3 };
    static const r500Labels& Labels();
    explicit r500AusGruppe(uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500AusGruppe>(*this); }
};

class r500Ausgang : public r500Kanal<r500Ausgang>
{
    R500_KANAL();

    r500Ausgang(RGL500* regler, int nr, uint8_t typ);

    void SetAnaModus(uint8_t modus);
    // Follows the previous output's mode; true when the output just became
    // a mixer partner (and was reset).
    bool UpdateMischPartner();
    bool Unbenutzt() const;
    bool ModusMoeglich(const r500Ausgang& other) const;
    // Whether a block output variable drives this output.
    bool IstVerwendet(const std::vector<const r500AusVar*>& vars) const;
    bool operator==(const r500Ausgang& other) const;
    bool operator!=(const r500Ausgang& other) const { return !(*this == other); }
    // The parameters of another output (the paste of outputs).
    void AssignParameter(const r500Ausgang& other);

    uint8_t GetAusTyp() const { return m_AusTyp.GetWert(); }
    bool IsDigital() const { return m_AusTyp.GetWert() == r500AusTyp::Digital; }
    bool IsAnalog() const { return m_AusTyp.GetWert() == r500AusTyp::Analog; }
    uint32_t GetMoeglich() const { return m_Moeglich; }
    void SetMoeglich(uint32_t moeglich) { m_Moeglich = moeglich; }
    bool IsMischPartner() const { return m_MischPartner; }
    void SetMischPartner(bool partner) { m_MischPartner = partner; }

    r500AusTyp m_AusTyp;
    r500Wert m_Mgrs1;
    r500Wert m_Mgrs2;
    r500Wert m_Pgrs1;
    r500Wert m_Pgrs2;
    r500Wert m_Spg;
    r500AusAnaModus m_AnaModus;
    uint32_t m_Moeglich = 0;
    r500AusDigTyp m_DigTyp;
    bool m_MischPartner = false;
    r500AusDigWellePhase m_WellePhase;
    r500Wert m_Verz;
    r500Wert m_Nachlauf;
    r500Wert m_Laufzeit;
    r500WertNeinJa m_RglE;
    r500WertNeinJa m_NetzwSx;

private:
    // One designation group: its fixed table, none for the user
    // designations, and the entry count.
    struct BezTabelle {
        const char* const* keys = nullptr;
        size_t anz = 0;
    };
    // The groups of the output's mode in group order; none for a mode
    // whose one designation is the empty text.
    struct BezTabellen {
        size_t anz = 0;
        std::array<BezTabelle, 3> gruppen{};
    };
    BezTabellen GetBezTabellen() const;

    const r500Ausgang* Vorgaenger() const;
    bool HatDatenleitung() const { return (m_Moeglich >> r500AusDigTyp::Datenleitung) & 1u; }
    bool BezGleich(const r500Ausgang& other) const;
};

class r500AntiBlockierSchutz : public EepromInhalt, public XmlIO
{
public:
    static constexpr int Groesse = 4;

    r500AntiBlockierSchutz();
    r500AntiBlockierSchutz(const r500AntiBlockierSchutz&) = default;
    r500AntiBlockierSchutz& operator=(const r500AntiBlockierSchutz& other);
    bool operator==(const r500AntiBlockierSchutz& other) const;

    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // Writes and reads nothing while an element library is written or read.
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;
    virtual void ZuText(DokuTextFile& doku) const;
    void Swap(r500AntiBlockierSchutz& other);

    r500Wert m_Tage;
    r500Wert m_Zeit;
    r500AusVar m_AusVar;
};
