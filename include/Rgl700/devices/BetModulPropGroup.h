// The rows of a module dialog that choose the modules taking part in the
// module: a count row "Anzahl" and twelve selectors, each offering the
// controller's modules that may take part, optionally with a priority row
// under each selector. The group lives with its dialog: filled from the
// module, read back into the edited copy on OK.
#pragma once

#include "Rgl700/elements/ZocoModul.h"

#include <wx/arrstr.h>

#include <array>
#include <memory>
#include <vector>

class Wert;
class r700DataDlg;
class r700EinVar;
class r700FunkTyp;
class r700VexaGeTyp;
class wxEnumProperty;
class wxPGProperty;
class wxPropertyGridInterface;

class r700BetModulPropGroup
{
public:
    static constexpr int AnzBetMax = 12;

    // kind: 1 selects function blocks, 2 peripheral devices.
    r700BetModulPropGroup(const int& art, bool withPrio);
    ~r700BetModulPropGroup();
    r700BetModulPropGroup(const r700BetModulPropGroup&) = delete;
    r700BetModulPropGroup& operator=(const r700BetModulPropGroup&) = delete;

    // The count row, then the twelve selectors, each with its priority row
    // as a child.
    void AppendToGrid(wxPropertyGridInterface& grid);

    // The choices from the controller of the dialog's module: for a
    // peripheral device of type 9 two lists (the odd selectors use the
    // second), otherwise one.
    void Init(r700DataDlg* dlg, const r700VexaGeTyp& geraetTyp);
    void Init(r700DataDlg* dlg, const r700FunkTyp& funkTyp);

    void Set(const Wert& anz, const int ids[]);
    // prioVars may be null; an input variable with a source supplies its
    // priority, and its row shows "E.V.".
    void Set(const Wert& anz, const int ids[], const Wert prios[], r700EinVar* const prioVars[]);
    void Get(Wert& anz, int ids[]) const;
    void Get(Wert& anz, int ids[], Wert prios[]) const;

    int GetAnz() const;
    bool IsAnzProperty(const wxPGProperty* row) const;
    // The count row changed: selectors and priorities follow, then the
    // owner dialog's hook.
    void OnAnzChanged();

    wxEnumProperty* GetAnzRow() const { return m_AnzRow; }
    wxEnumProperty* GetSelector(int i) const { return m_Selectors[size_t(i)]; }
    // None without priority rows.
    wxEnumProperty* GetPrioRow(int i) const { return m_WithPrio ? m_Prios[size_t(i)] : nullptr; }

private:
    // One choice list: "-------" (-1), then one entry per module.
    struct Auswahl {
        wxArrayString labels;
        std::vector<int> ids;
        void Reset();
        void Add(const r700ZocoModul& modul);
    };

    const Auswahl& AuswahlVon(int i) const;
    void SetAnz(const Wert& anz);
    void SetIds(const int ids[]);
    void GetIds(int ids[]) const;
    void SetPrios(const Wert prios[], r700EinVar* const prioVars[]);
    void FillPrioChoices(int i, int sel);
    void ShowSelector(int i, bool show);

    r700ZocoModulArt m_Art;
    bool m_WithPrio;
    int m_MinAnz = 0;
    int m_MaxAnz = AnzBetMax;
    int m_Anz = 0;
    wxEnumProperty* m_AnzRow;
    std::array<wxEnumProperty*, AnzBetMax> m_Selectors{};
    std::array<wxEnumProperty*, AnzBetMax> m_Prios{};
    // A priority row fed by a block input: disabled with its one choice.
    std::array<bool, AnzBetMax> m_PrioEV{};
    Auswahl m_Liste;
    std::unique_ptr<Auswahl> m_Liste2;
    r700DataDlg* m_Dlg = nullptr;
};
