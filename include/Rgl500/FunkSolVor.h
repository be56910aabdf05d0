// The solar-priority block (type 7): ranks up to ten solar-control blocks
// of the controller by priority, with a subordinate time element from a
// priority level on, and a flushing output.
#pragma once

#include "Rgl500/DataAusVar.h"
#include "Rgl500/DataFunktion.h"
#include "Rgl500/DataFunktionDlg.h"
#include "Rgl500/FunkBetRahmen.h"

#include <array>

// Keeps ten priority values in a fixed array beside the block's other settings and offers them
// singly by reference or together as a vector. The shared base drives the block through its
// protected overrides for writing, reading entries and placing names. The dialog works on the
// concrete block type, which it receives by reference for loading and for taking over.
class r500AusSchaltBox;
class r500BetFunkRangBox;
class r500WertJitBox;

// Declared ahead because the block names its dialog as a template argument, while the dialog's
// methods take the block by reference.
class r500DlgSolVor;

class r500FunkSolVor : public r500FunkBetBlock<r500FunkSolVor, r500DlgSolVor>
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkSolVor);
    R500_BET_BLOCK(r500FunkSolVor);

    // No access label precedes these members, so they get the access the macros above leave in
    // force; placed before the macros they would be private.
    static constexpr uint8_t Typ = 7;
    static constexpr int AnzBet = 10;

    r500EinVar& GetStr() { return m_Str; }
    r500Wert& GetSchw() { return m_Schw; }
    r500Wert& GetLauf() { return m_Lauf; }
    r500Wert& GetWart() { return m_Wart; }
    r500Wert& GetVorr() { return m_Vorr; }
    // The index must lie in 0 to 9: the array access is unchecked, and the cast turns -1 into a
    // huge index.
    r500Wert& GetPrio(int i) { return m_Prio[size_t(i)]; }
    // Returns a copy of all ten values, so changes to the vector reach the block only through
    // SetPrios.
    std::vector<r500Wert> GetPrios() const { return {m_Prio.begin(), m_Prio.end()}; }
    void SetPrios(const std::vector<r500Wert>& prios);
    r500AusVar& GetSpuel() { return m_Spuel; }

protected:
    // The pointer comes without a length, so the caller has to supply a buffer with enough room.
    void SchreibEigene(char* start) const override;
    void NachEintrag(DatEeprom& ctx, const char* start, int i) override;
    wxPoint BetNamenOrt(int i) const override;

private:
    void BaueTabellen();

    r500EinVar m_Str;
    std::array<r500Wert, AnzBet> m_Prio;
    r500Wert m_Schw;
    r500Wert m_Lauf;
    r500Wert m_Wart;
    r500Wert m_Vorr;
    r500AusVar m_Spuel;
};

class r500DlgSolVor : public r500DlgFunktion
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgSolVor);

public:
    r500DlgSolVor() = default;
    explicit r500DlgSolVor(wxWindow* parent);
    void CreateControls() override;
    void UpdateStates() override;
    // "Ab Vorrangstufe" ranges over the levels in use.
    void BetFunkAnzUpdate() override;

    bool LoadFunktion(r500FunkSolVor& funk);
    bool TakeOverFunktion(r500FunkSolVor& funk);

    r500BetFunkRangBox* GetRangBox() const { return m_RangBox; }
    r500WertJitBox* GetVorrZeile() const { return m_Vorr; }
    r500WertJitBox* GetSchwZeile() const { return m_Schw; }
    r500WertJitBox* GetLaufZeile() const { return m_Lauf; }
    r500WertJitBox* GetWartZeile() const { return m_Wart; }

private:
    // The defaulted constructor sets nothing itself; these initialisers are what makes the getters
    // return null rather than garbage before the rows exist.
    r500BetFunkRangBox* m_RangBox = nullptr;
    r500WertJitBox* m_Vorr = nullptr;
    r500WertJitBox* m_Lauf = nullptr;
    r500WertJitBox* m_Schw = nullptr;
    r500WertJitBox* m_Wart = nullptr;
    r500AusSchaltBox* m_Spuel = nullptr;
};
