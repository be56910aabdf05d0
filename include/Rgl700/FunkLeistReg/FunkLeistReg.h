// The power control block (type 43): drives the power of one electric
// heating rod of the device link between a minimum and a maximum power,
// with a switch-on difference, forced operation, a cycle time and minimum
// run, run-on and pause times. The only block that commands a peripheral
// device; energy managers command it. With its dialog.
#pragma once

#include "Rgl700/devices/BetModulPropGroup.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgTabelle.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/FunkVariablen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

class r700FunkLeistReg : public r700FunkBlock<r700FunkLeistReg, r700FunkSatz<43, 94>,
                                              r700FunkVariablen<6, 7, r700FunkMitBetVexaGe>>
{
    R700_FUNK_BLOCK(r700FunkLeistReg);

    enum Eingang : int32_t { MinL = 1, MaxL = 2, EinD = 3, ZwBe = 4, ZwLs = 5 };
    enum Ausgang : int32_t { ZyzZ = 6 };
    // The data-format version that brought the cycle time, and the one
    // before which a referenced rod's cycle time is 2.0 s.
    static constexpr int32_t VersionZykl = 11;
    static constexpr int32_t VersionZyklFrei = 15;
    static constexpr int32_t ZyklVorgabe = 20;

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    bool GetRam(int& a, int& b) const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700AusVar& GetAusgang(int32_t index) { return *GetAV(index); }
    Wert& GetZykl() { return m_Zykl; }
    Wert& GetMinLf() { return m_MinLf; }
    Wert& GetNachl() { return m_Nachl; }
    Wert& GetPause() { return m_Pause; }
    // The referenced heating rod's id, -1 for none.
    int32_t GetGeraet() const { return m_BetModule.GetId(0); }
    void SetGeraet(int32_t id) { m_BetModule.SetId(0, id); }

private:
    // Inputs 1 to 5.
    Wert m_Zykl{"Zykl", ZyklVorgabe, Einheit(57), {1, 8639999}, U32};
    Wert m_MinLf{"MinLf", 0, Einheit(4), {0, 863999}, U32};
    Wert m_Nachl{"Nachl", 0, Einheit(4), {0, 863999}, U32};
    Wert m_Pause{"Pause", 0, Einheit(4), {0, 863999}, U32};
};

// The power control's dialog: the three powers (each "E.V." while its
// input has a source when the dialog opens), the four times and the
// heating rod, chosen among the controller's heating rods.
class r700DlgLeistReg : public r700DlgFunkTabelle<r700FunkLeistReg, 10>
{
    R700_FUNK_DLG(r700DlgLeistReg);

    // After SetFunktion: groups, the device and rows from the block.
    bool FunkToDlg(const r700FunkLeistReg& funk);
    // The device is written back even when a variable was not.
    bool DlgToFunk(r700FunkLeistReg& funk);
    void UpdatePropStates() override;

    r700BetModulPropGroup& GetBetGroup() { return m_Bet; }

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;

    r700BetModulPropGroup m_Bet{r700ZocoModul::VexaGeraet, false};
};
