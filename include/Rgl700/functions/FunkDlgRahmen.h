// The shape of every function block's dialog: one group per input variable
// on the first page, the block's parameter rows under the designation on
// the second, one group per output variable on the third; filled from a
// block and written back into one in that order, stopping at the first
// row that fails.
#pragma once

#include "Rgl700/functions/DataDlg.h"
#include "Rgl700/values/DataWertProperty.h"
#include "Rgl700/functions/FunkRahmen.h"

#include <functional>
#include <vector>

// The parameter rows of a block dialog, each bound to the value of a block
// it shows and writes back.
class r700FunkZeilen
{
public:
    using WertZugriff = std::function<Wert&(r700Funktion&)>;
    using EnumZugriff = std::function<WertEnum&(r700Funktion&)>;

    // Appends a number row (label translated by the caller) to grid.
    WertProperty* AddWert(wxPropertyGridInterface& grid, const wxString& label, const wxString& key,
                          const wxString& disabledText, WertZugriff zugriff);
    WertEnumProperty* AddEnum(wxPropertyGridInterface& grid, const wxString& label, const wxString& key,
                              EnumZugriff zugriff);

    // Each row takes its value from funk.
    bool Set(const r700Funktion& funk) const;
    // Each row's value into funk; false at the first row that cannot be read.
    bool Get(r700Funktion& funk) const;

private:
    struct Zeile {
        WertProperty* wert = nullptr;
        WertEnumProperty* enumRow = nullptr;
        WertZugriff wertZugriff;
        EnumZugriff enumZugriff;
    };
    std::vector<Zeile> m_Zeilen;
};

namespace r700FunkDlgRahmen
{

// The groups of the two variable pages, one per variable of a fresh block
// (vorlage) in index order, with the pages' columns fitted. The
// parameter page starts with the designation rows and a category row with
// an empty label; the caller adds its rows and then FitParameter.
void NeueEinVarGruppen(r700DlgFunktion& dlg, const r700FunkGlieder& vorlage);
void NeueParameterSeite(r700DlgFunktion& dlg);
void FitParameter(r700DlgFunktion& dlg);
void NeueAusVarGruppen(r700DlgFunktion& dlg, const r700FunkGlieder& vorlage);

// Input groups, rows, output groups from the block; false at the first that
// fails.
bool Fuellen(r700DlgFunktion& dlg, const r700FunkZeilen& zeilen, const r700Funktion& funk,
             const r700FunkGlieder& glieder);
// The designation, then groups and rows back into the block in the same
// order; false at the first that fails.
bool Lesen(r700DlgFunktion& dlg, const r700FunkZeilen& zeilen, r700Funktion& funk,
           const r700FunkGlieder& glieder);

// The variable an input group shows (its working copy); none before it is
// filled.
const r700EinVar* GruppenEinVar(const r700DlgFunktion& dlg, size_t index);

} // namespace r700FunkDlgRahmen
