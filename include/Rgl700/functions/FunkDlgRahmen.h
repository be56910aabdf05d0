// The shape of every function block's dialog: one group per input variable
// on the first page, the block's parameter rows under the designation on
// the second, one group per output variable on the third; filled from a
// block and written back into one in that order, stopping at the first
// row that fails.
#pragma once

#include "Rgl700/functions/DataDlg.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataWertProperty.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class r700VexaGeraet;

// Opens the dialog class D of a block or a device with its class
// information and its two constructors, public: one only for creation by
// class name (no controls) and the one that builds the dialog's rows.
#define R700_FUNK_DLG(D)                                                                                     \
    wxDECLARE_DYNAMIC_CLASS(D);                                                                              \
                                                                                                             \
public:                                                                                                      \
    D();                                                                                                     \
    explicit D(wxWindow* parent)

// The parameter rows of a block's (M = r700Funktion) or a device's (M =
// r700VexaGeraet) dialog, each bound to the value of the module it shows
// and writes back.
template <class M> class r700ModulZeilen
{
public:
    using WertZugriff = std::function<Wert&(M&)>;
    using EnumZugriff = std::function<WertEnum&(M&)>;

    // Appends a number row (label translated by the caller) to grid, as the
    // last child of parent when one is given.
    WertProperty* AddWert(wxPropertyGridInterface& grid, const wxString& label, const wxString& key,
                          const wxString& disabledText, WertZugriff zugriff, wxPGProperty* parent = nullptr);
    WertEnumProperty* AddEnum(wxPropertyGridInterface& grid, const wxString& label, const wxString& key,
                              EnumZugriff zugriff, wxPGProperty* parent = nullptr);

    // Each row takes its value from the module.
    bool Set(const M& modul) const;
    // Each row's value into the module; false at the first row that cannot
    // be read.
    bool Get(M& modul) const;

    // The row of that name moves to the end of the transfer, wherever it
    // stands in the grid.
    void ZuletztUebertragen(const wxString& key);
    // The rows' names in the order they are filled and read back.
    std::vector<wxString> Reihenfolge() const;

private:
    struct Zeile {
        WertProperty* wert = nullptr;
        WertEnumProperty* enumRow = nullptr;
        WertZugriff wertZugriff;
        EnumZugriff enumZugriff;
    };
    std::vector<Zeile> m_Zeilen;
};
using r700FunkZeilen = r700ModulZeilen<r700Funktion>;
using r700GeraetZeilen = r700ModulZeilen<r700VexaGeraet>;

// A dialog's rows by their number in its table (1 to anz, categories
// included); none for another number or a row of another kind.
class r700ZeilenNr
{
public:
    explicit r700ZeilenNr(int anz) : m_Zeile(size_t(anz) + 1, nullptr) {}
    void Setze(int n, wxPGProperty* row);
    // Whether the rows were built (a dialog made by class name has none).
    bool Gebaut() const { return m_Zeile.size() > 1 && m_Zeile[1]; }
    int Anzahl() const { return int(m_Zeile.size()) - 1; }
    wxPGProperty* Zeile(int n) const
    {
        return n >= 1 && size_t(n) < m_Zeile.size() ? m_Zeile[size_t(n)] : nullptr;
    }
    WertProperty* WertZeile(int n) const { return dynamic_cast<WertProperty*>(Zeile(n)); }
    WertEnumProperty* EnumZeile(int n) const { return dynamic_cast<WertEnumProperty*>(Zeile(n)); }

private:
    std::vector<wxPGProperty*> m_Zeile;
};

// Appends rows to a dialog's parameter page in the order of its table,
// numbering them from the category row it starts with (none: from the
// first row appended): a category at the top level or under the category
// named unter, every other row into the category appended last. Labels
// and "E.V." are translated, row names are not.
template <class M> class r700ModulZeilenBau
{
public:
    r700ModulZeilenBau(r700DataDlg& dlg, r700ModulZeilen<M>& zeilen, r700ZeilenNr& nr,
                       wxPGProperty* kategorie);
    // Named by its label when name is none.
    wxPGProperty* Kategorie(const char* label, const char* name = nullptr, const char* unter = nullptr);
    // A category of a text made by the caller (translated).
    wxPGProperty* Kategorie(const wxString& label, const wxString& name, wxPGProperty* unter = nullptr);
    // A number row; with ev its disabled text is "E.V."; with unter the
    // last child of that row (in the same category); with nummer above 0
    // the translated label is a format that takes it.
    WertProperty* Zahl(const char* label, const char* name, typename r700ModulZeilen<M>::WertZugriff zugriff,
                       bool ev = false, wxPGProperty* unter = nullptr, int32_t nummer = 0);
    // A choice row, named by its label when name is none; with nummer above
    // 0 the translated label is a format that takes it.
    WertEnumProperty* Wahl(const char* label, const char* name,
                           typename r700ModulZeilen<M>::EnumZugriff zugriff, int32_t nummer = 0);
    // A row appended by the caller, numbered in its place.
    void Zeile(wxPGProperty* row) { Setze(row); }
    // A row of the caller's appended to the category appended last and
    // numbered in its place.
    template <class P> P* Anhaengen(P* row)
    {
        m_Dlg.GetPGParam()->AppendIn(m_Kategorie, row);
        Setze(row);
        return row;
    }
    // Every row of the table appended (an internal check), the columns
    // fitted.
    void Ende();

private:
    void Setze(wxPGProperty* row);

    r700DataDlg& m_Dlg;
    r700ModulZeilen<M>& m_Zeilen;
    r700ZeilenNr& m_Nr;
    wxPGProperty* m_Kategorie = nullptr;
    int m_N = 0;
};

// A block dialog's parameter page: the designation rows, row 1 (a category
// without a label), then the rows numbered on.
class r700ZeilenBau : public r700ModulZeilenBau<r700Funktion>
{
public:
    // The table opens with a category row with an empty label unless the
    // block's first row is a category of its own (leereKategorie false).
    r700ZeilenBau(r700DlgFunktion& dlg, r700FunkZeilen& zeilen, r700ZeilenNr& nr, bool leereKategorie = true);
};
using r700GeraetZeilenBau = r700ModulZeilenBau<r700VexaGeraet>;

namespace r700FunkDlgRahmen
{

// The groups of the two variable pages, one per variable of a fresh block
// (vorlage), the input groups in pin order, with the pages' columns fitted. The
// parameter page starts with the designation rows and, unless leereKategorie
// is false, a category row with an empty label; the caller adds its rows and
// then FitParameter.
void NeueEinVarGruppen(r700DlgFunktion& dlg, const r700FunkGlieder& vorlage);
// The category row is returned; none without it.
wxPGProperty* NeueParameterSeite(r700DlgFunktion& dlg, bool leereKategorie = true);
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
// Its steps: the designation and the input groups; the output groups.
bool LesenEinVar(r700DlgFunktion& dlg, r700Funktion& funk, const r700FunkGlieder& glieder);
bool LesenAusVar(r700DlgFunktion& dlg, const r700FunkGlieder& glieder);

// The edit of block F through its dialog D (which fills with Fuellen (F)
// and writes back with GetFunktion (F), unless fill and back name other
// members of D or of a base of D), hoehe dialog units high.
template <class F, class D, auto fill = &D::Fuellen, auto back = &D::GetFunktion>
bool StartEdit(F& funk, int hoehe, bool immerUebernehmen = false)
{
    r700FunkRahmen::EditSchritte schritte;
    schritte.create = [](wxWindow* parent) -> std::unique_ptr<r700DlgFunktion> {
        return std::make_unique<D>(parent);
    };
    schritte.fill = [](r700DlgFunktion& dlg, const r700Funktion& f) {
        const auto* block = dynamic_cast<const F*>(&f);
        return block && (static_cast<D&>(dlg).*fill)(*block);
    };
    schritte.writeBack = [](r700DlgFunktion& dlg, r700Funktion& f) {
        auto* block = dynamic_cast<F*>(&f);
        return block && (static_cast<D&>(dlg).*back)(*block);
    };
    schritte.hoehe = hoehe;
    schritte.immerUebernehmen = immerUebernehmen;
    return r700FunkRahmen::StartEdit(funk, schritte);
}

// The check on OK of a block whose standard designations erste to letzte
// name its modes from 0 on: the designation rows are written into scratch
// (a block of the dialog's class); a user-defined designation, one outside
// that range or the one of modus passes, any other asks whether to go on
// (No the default). True when the dialog may close.
bool BezPasstZuModus(r700DlgFunktion& dlg, r700Bezeichnung& scratch, int erste, int letzte, int modus);

// The "Anzahl" row of a block whose count the user chooses: a plain choice
// row named by its label, offering the counts from the lowest the inputs'
// sources allow (min) to max. A count below min (the block raises it on its
// next check) selects min, so the row never writes back less.
wxEnumProperty* NeueAnzahlZeile(wxPropertyGridInterface& grid, const wxString& label);
void FuelleAnzahl(wxEnumProperty& row, int32_t min, int32_t max, int32_t anz);
int32_t GewaehlteAnzahl(const wxEnumProperty& row, int32_t min);

// The variable input group index (in pin order) shows, its working copy;
// none before it is filled.
const r700EinVar* GruppenEinVar(const r700DlgFunktion& dlg, size_t index);
// Whether that variable has a source.
bool GruppeGespeist(const r700DlgFunktion& dlg, size_t index);

// A category row of the parameter page, its label translated.
wxPGProperty* NeueKategorie(wxPropertyGridInterface& grid, const char* label);
// The value rows a dialog appends to its parameter page, bound through
// zeilen: each with its label translated and "E.V." as the text it shows
// while the block's input gives the value (ev), under parent when given.
struct WertZeilen {
    r700FunkZeilen& zeilen;
    wxPropertyGridInterface& grid;

    WertProperty* operator()(const char* label, const char* name, bool ev,
                             r700FunkZeilen::WertZugriff zugriff, wxPGProperty* parent = nullptr) const;
};
// A value row of the parameter page by its name; none for another name or
// before the page is made.
WertProperty* WertZeile(const r700DlgFunktion& dlg, const wxString& name);
// A switch-on/switch-off pair of value rows (by name) and how they are
// kept in order (r700EnsurePropGreaterEqual or r700EnsurePropLessEqual).
struct ZeilenPaar {
    const char* ein;
    const char* aus;
    bool (*ordnung)(wxPGProperty* first, wxPGProperty* second, wxPGProperty* changed);
};
// Keeps the pair of paare that the changed row belongs to in order.
void HalteInOrdnung(const r700DlgFunktion& dlg, wxPGProperty* changed,
                    std::initializer_list<ZeilenPaar> paare);

} // namespace r700FunkDlgRahmen
