// The start-function block (type 16) of solar systems: within an activation
// window it starts a flushing run of up to ten solar-control blocks of the
// controller, for a run time and at an interval, once the activation value
// is reached. That value is one record byte read two ways: as a radiation
// threshold while the solar-radiation input has a source, else as an
// activation gradient.
#pragma once

#include "Rgl500/DataAusVar.h"
#include "Rgl500/DataFunktion.h"
#include "Rgl500/DataFunktionDlg.h"
#include "Rgl500/FunkBetRahmen.h"

#include <array>
#include <utility>

class r500AusSchaltBox;
class r500WertJitBox;

class r500DlgStart;

class r500FunkStart : public r500FunkBetBlock<r500FunkStart, r500DlgStart>
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkStart);
    R500_BET_BLOCK(r500FunkStart);

    static constexpr uint8_t Typ = 16;
    static constexpr int AnzBet = 10;

    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;

    // The reading of the activation value in force.
    const r500Wert& GetAkt() const;

    r500EinVar& GetStr() { return m_Str; }
    r500EinVar& GetBezT() { return m_Bez; }
    r500Wert& GetLauf() { return m_Lauf; }
    r500Wert& GetInt() { return m_Int; }
    r500Wert& GetEin() { return m_Ein; }
    r500Wert& GetAus() { return m_Aus; }
    r500Wert& GetAktGrad() { return m_AktGrad; }
    r500Wert& GetStrSchw() { return m_StrSchw; }
    r500AusVar& GetSpuel() { return m_Spuel; }

protected:
    void SchreibEigene(char* start) const override;
    void NachFeldern(DatEeprom& ctx, const char* start) override;
    wxPoint BetNamenOrt(int i) const override;

private:
    void BaueTabellen();
    // The radiation threshold from the gradient read or loaded, clamped into
    // its own range.
    void LeiteSchwelleAb();

    r500EinVar m_Str;
    r500EinVar m_Bez;
    r500Wert m_Lauf;
    r500Wert m_Int;
    r500Wert m_Ein;
    r500Wert m_Aus;
    r500Wert m_AktGrad;
    r500Wert m_StrSchw;
    r500AusVar m_Spuel;
};

class r500DlgStart : public r500DlgFunktion
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgStart);

public:
    r500DlgStart() = default;
    explicit r500DlgStart(wxWindow* parent);
    void CreateControls() override;

    bool LoadFunktion(r500FunkStart& funk);
    bool TakeOverFunktion(r500FunkStart& funk);

    r500WertJitBox* GetEinZeile() const { return m_Ein; }
    r500WertJitBox* GetAusZeile() const { return m_Aus; }
    r500WertJitBox* GetLaufZeile() const { return m_Lauf; }
    r500WertJitBox* GetIntZeile() const { return m_Int; }
    r500WertJitBox* GetAktGradZeile() const { return m_AktGrad; }
    r500WertJitBox* GetStrSchwZeile() const { return m_StrSchw; }

private:
    // The value rows with their values, in the order they are filled.
    std::array<std::pair<r500WertJitBox*, r500Wert*>, 6> Zeilen(r500FunkStart& funk) const;

    r500WertJitBox* m_Ein = nullptr;
    r500WertJitBox* m_Aus = nullptr;
    r500WertJitBox* m_Lauf = nullptr;
    r500WertJitBox* m_Int = nullptr;
    r500WertJitBox* m_AktGrad = nullptr;
    r500WertJitBox* m_StrSchw = nullptr;
    r500AusSchaltBox* m_Spuel = nullptr;
};
