// Pasting inputs, outputs, fixed values, bus channels and user-defined
// designations that come with elements copied from one current-generation
// controller into another: the paste model sets source and target side by
// side for every kind, assigns what it can safely, holds the user's
// decisions of the paste wizard and at last writes them into copies of the
// target's data and renumbers the elements about to be pasted.
#pragma once

#include "Rgl700/RearrangeIOs.h"

#include <array>
#include <vector>

class wxArrayString;
struct r700CPDaten;

// The take-over state of a target row.
R700_WERT_ENUM(r700PuState, 5);

namespace r700cp
{
enum PuState : int {
    PuLeer = 0,     // nothing assigned
    PuGleich = 1,   // the assigned source element is identical
    PuFrei = 2,     // the source goes to a free target element
    PuUeber = 3,    // the source overwrites an occupied target element
    PuBehalten = 4, // the occupied target element stays as it is
};
} // namespace r700cp

class r700CopyPaste : public r700RearrangeIOs
{
public:
    r700CopyPaste();
    ~r700CopyPaste() override;

    void InitZuordnung(ReglerQ9* target, ReglerQ9* source);
    bool IsWizardNoetig() const;
    bool IsErledigt(int kind) const { return kind >= 0 && kind < r700cp::Anz && m_erledigt[size_t(kind)]; }
    ReglerQ9* GetQuelle() const { return m_quelle; }

    // The map of the rows' final order and the copies of the target's data
    // with every taken-over source element; the source's elements get their
    // target numbers.
    void GetErgebnis(r700CPDaten& kopien, r700cp::Map& map);
    // The kinds the result changes in the target: those whose rows moved
    // or that take something over. Only their copies are needed.
    std::array<bool, r700cp::Anz> GeaenderteArten() const;

    // Assignment; zielZei and quellZei stay inverse to each other.
    int Zuweisen(int kind, int quellZeile, int zielZeile);
    int Zurueck(int kind, int zielZeile);
    int Verschieben(int kind, int vonZiel, int nachZiel);
    void UpdatePuState(int kind, int zielZeile);
    void SetPuState(int kind, int zielZeile, int state);
    int GetPuState(int kind, int zielZeile) const;
    int GetQuellAnz(int kind) const;
    bool IsEinfuegen(int kind, int quellZeile) const;
    bool IsZugewiesen(int kind, int quellZeile) const;
    int GetZielZei(int kind, int quellZeile) const;
    int GetQuellZei(int kind, int zielZeile) const;
    int GetAnzOffen(int kind) const;

    // Rules.
    bool CanDragEinfuegen(int kind, int quellZeile) const;
    bool CanZurueck(int kind, int zielZeile) const;
    bool CanVerschieben(int kind, int vonZiel, int nachZiel) const;
    bool CanZuweisen(int kind, int quellZeile, int zielZeile) const;
    bool CanZeiVerschieben(int kind, int row1, int row2) const override;
    bool IsPaarAusgInZei(int kind, int row) const override;
    bool IsSingleAusgInZei(int row) const override;
    bool IsSingleAusgZugewInZei(int row) const;
    // Mode 0: target pair row to its first output; mode 1: the same on the
    // source side; mode 2: source output number to its source pair row.
    int MischNrUmrechnen(int value, int mode) const;

    // Column 0 source number, 1 target number, 2 source designation while
    // unassigned, 3 the assigned source's designation, 5 what the target
    // row shows after the paste; "???" for any other column.
    wxString GetZeiText(int kind, int column, int row) const;
    void GetOffeneZeilen(wxArrayString& list) const;
    bool IsBenDefBezBenutzt(int entry, bool strict) const;

    bool UpdateTyp(int kind) override;
    void TauscheZeilen(int kind, int a, int b) override;

private:
    using Bits = std::vector<bool>;
    using Ints = std::vector<int>;

    bool IstQuelle(int kind, int s) const;
    bool IstZiel(int kind, int t) const;
    // The source kind's use: is element nr (1..) marked to be pasted.
    void FuelleArt(int kind, const class r700ElementIndex& quellIndex);
    void FuellePaarZuordnung(const class r700ElementIndex& quellIndex);
    void FuelleBenDefBez();
    bool ZuweisenFreieZei(int kind, int quellZeile);
    bool ZuweisenBenDefBez();
    // The user-designation entry a source record carries, -1 for none.
    int QuellBezIdx(int kind, int s) const;
    // Target pair row covering an output row, -1 for none.
    int PaarZeileVonAusgang(int row) const;
    void UebernimmDaten(r700CPDaten& kopien);
    void NummeriereElemente();

    ReglerQ9* m_quelle = nullptr;
    std::array<int, r700cp::Anz> m_quellAnz{};
    std::array<bool, r700cp::Anz> m_erledigt{};
    std::array<std::vector<wxString>, r700cp::Anz> m_quellNrText;
    std::array<std::vector<wxString>, r700cp::Anz> m_quellBezText;
    std::array<Ints, r700cp::Anz> m_zielZei;
    std::array<Ints, r700cp::Anz> m_quellZei;
    std::array<Bits, r700cp::Anz> m_einfuegen;
    // Keyed by the target element: the source row identical to it.
    std::array<Ints, r700cp::Anz> m_gleichZei;
    std::array<Ints, r700cp::Anz> m_puState;
};
