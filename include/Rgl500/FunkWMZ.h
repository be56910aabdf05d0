// The heat-meter block (type 12): heat quantity from a flow and a return
// temperature and a flow rate, offered as power and as a counter reading in
// kWh and MWh, reset through a digital input. Without its temperatures it
// counts energy with a factor. The calibration and the counter reading are
// held in the record twice, each calibration word with a parity bit.
#pragma once

#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

#include <cstdint>

class r500FunkWMZ : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkWMZ);

public:
    static constexpr uint8_t Typ = 12;
    // The calibration marker of a set calibration.
    static constexpr uint8_t KalMarke = 0xCA;
    // The two copies of calibration and counter in the record.
    static constexpr int32_t Kopie1 = 64;
    static constexpr int32_t Kopie2 = 96;

    // The calibration and the counter reading: temperatures and differences
    // in hundredths, the counter in tenths of a kWh below one MWh and in MWh.
    struct Kalibrierung {
        bool calStat = false;
        int32_t version = 0; // 0 from A3.18 (one difference), 1 older
        int32_t tMax = 5000;
        int32_t dMax = 0;
        int32_t tMin = 2499;
        int32_t dMin = 0;
        int32_t diff = 0;
        uint32_t kWh = 0;
        uint32_t mWh = 0;
        bool operator==(const Kalibrierung&) const = default;
    };

    explicit r500FunkWMZ(bool mitPins = false);
    r500FunkWMZ(const r500FunkWMZ& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;
    bool GetRam(int& a, int& b) const override;
    // Used as an energy counter (not both temperatures fed) it needs A3.20.
    bool GetMinAnf(r500AnfAbfrage& abfrage) const override;
    void Assign(const r500Funktion& src) override;
    void SchreibEeprom(char*& pos) const override;
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;
    void ZuText(DokuTextFile& doku) const override;

    // Heat-meter use (antifreeze share, flow rate, calibration) when both
    // temperature inputs have a source; else the factor counts energy. The
    // dialog, the file, the image, the documentation and the report all
    // go by it, so that the factor the dialog offers is the one stored.
    bool IstWaermezaehler() const;
    // A calibration word: the low 15 bits and a bit 15 that makes the
    // number of set bits even; its value from the sign in bit 14.
    static uint16_t KalWort(int32_t wert);
    static bool KalWortGueltig(uint16_t wort);
    static int32_t KalWert(uint16_t wort);

    r500EinVar& GetVL() { return m_VL; }
    r500EinVar& GetRL() { return m_RL; }
    r500EinVar& GetFluss() { return m_Fluss; }
    r500EinVar& GetReset() { return m_Reset; }
    r500Wert& GetFrost() { return m_Frost; }
    r500Wert& GetFaktor() { return m_Faktor; }
    Kalibrierung& GetKal() { return m_Kal; }
    const Kalibrierung& GetKal() const { return m_Kal; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void NachLesen(DatEeprom& ctx, const char* start) override;
    void ZuTextParameter(DokuTextFile& doku) const override;

private:
    void BaueGlieder();
    // Exactly one of the two temperature inputs has a source.
    bool EineTemperaturGespeist() const;
    // A share loaded for a block that counts energy becomes its factor.
    void FrostAlsFaktor();
    void LiesKalibrierung(const char* start);
    void LiesZaehler(const char* start);

    r500EinVar m_VL;
    r500EinVar m_RL;
    r500EinVar m_Fluss;
    r500EinVar m_Reset;
    r500Wert m_Frost;
    r500Wert m_Faktor;
    r500AusVar m_Leis;
    r500AusVar m_KWh;
    r500AusVar m_MWh;
    Kalibrierung m_Kal;
    r500FunkGlieder m_Glieder;
};
