// The rows and groups every block dialog builds, fills and reads back.
#include "Rgl700/functions/FunkDlgRahmen.h"

#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataAusVarPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"

#include "common/ZOTranslation.h"

#include <wx/msgdlg.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <wx/propgrid/propgrid.h>

// ------------------------------------------------------------------ the rows

template <class M>
WertProperty* r700ModulZeilen<M>::AddWert(wxPropertyGridInterface& grid, const wxString& label,
                                          const wxString& key, const wxString& disabledText,
                                          WertZugriff zugriff, wxPGProperty* parent)
{
    // The grid takes ownership of the row when it is appended; m_Zeilen keeps a plain pointer,
    // which is good only as long as the row stays in the grid.
    auto* row = new WertProperty(label, key, disabledText);
    if (parent)
        grid.AppendIn(parent, row);
    else
        grid.Append(row);
    // An entry has either wert or enumRow set. Set, Get and the name look-ups test wert first and
    // take enumRow otherwise, so an entry with neither must not be added.
    Zeile& zeile = m_Zeilen.emplace_back();
    zeile.wert = row;
    zeile.wertZugriff = std::move(zugriff);
    return row;
}

template <class M>
WertEnumProperty* r700ModulZeilen<M>::AddEnum(wxPropertyGridInterface& grid, const wxString& label,
                                              const wxString& key, EnumZugriff zugriff, wxPGProperty* parent)
{
    auto* row = new WertEnumProperty(label, key);
    if (parent)
        grid.AppendIn(parent, row);
    else
        grid.Append(row);
    Zeile& zeile = m_Zeilen.emplace_back();
    zeile.enumRow = row;
    zeile.enumZugriff = std::move(zugriff);
    return row;
}

template <class M> bool r700ModulZeilen<M>::Set(const M& modul) const
{
    // The accessors serve both ways; filling only reads.
    auto& block = const_cast<M&>(modul);
    // Rows are filled in the order of m_Zeilen, which ZuletztUebertragen can make differ from the
    // order in the grid.
    for (const Zeile& zeile : m_Zeilen) {
        if (zeile.wert)
            zeile.wert->SetWert(zeile.wertZugriff(block));
        else
            zeile.enumRow->SetWert(zeile.enumZugriff(block));
    }
    return true;
}

// Writes the rows back in the same order as Set and stops at the first row that refuses. The rows
// before it have already been written, so after false the module holds a mixture of new and old
// values.
template <class M> bool r700ModulZeilen<M>::Get(M& modul) const
{
    for (const Zeile& zeile : m_Zeilen) {
        const bool ok = zeile.wert ? zeile.wert->GetWert(zeile.wertZugriff(modul))
                                   : zeile.enumRow->GetWert(zeile.enumZugriff(modul));
        if (!ok)
            return false;
    }
    return true;
}

// Moves one row to the end of the transfer order, for Set as well as Get; its place in the grid
// does not change. With the rows a, b, c, d and the key b the order becomes a, c, d, b.
template <class M> void r700ModulZeilen<M>::ZuletztUebertragen(const wxString& key)
{
    const auto it = std::find_if(m_Zeilen.begin(), m_Zeilen.end(), [&key](const Zeile& zeile) {
        const wxPGProperty* row = zeile.wert ? static_cast<wxPGProperty*>(zeile.wert) : zeile.enumRow;
        return row->GetName() == key;
    });
    // rotate needs an existing row to start from; an unknown name leaves the order as it was.
    wxCHECK_RET(it != m_Zeilen.end(), "no row of that name");
    std::rotate(it, it + 1, m_Zeilen.end());
}

// Gives the names in transfer order, so a move by ZuletztUebertragen shows here.
template <class M> std::vector<wxString> r700ModulZeilen<M>::Reihenfolge() const
{
    std::vector<wxString> namen;
    for (const Zeile& zeile : m_Zeilen)
        namen.push_back(zeile.wert ? zeile.wert->GetName() : zeile.enumRow->GetName());
    return namen;
}

void r700ZeilenNr::Setze(int n, wxPGProperty* row)
{
    // Row numbers start at 1 and place 0 cannot be set. The lower bound is tested before the cast,
    // so a negative n does not turn into a huge index.
    wxCHECK_RET(n >= 1 && size_t(n) < m_Zeile.size(), "n <= Anzahl()");
    m_Zeile[size_t(n)] = row;
}

template <class M>
r700ModulZeilenBau<M>::r700ModulZeilenBau(r700DataDlg& dlg, r700ModulZeilen<M>& zeilen, r700ZeilenNr& nr,
                                          wxPGProperty* kategorie)
    : m_Dlg(dlg), m_Zeilen(zeilen), m_Nr(nr), m_Kategorie(kategorie)
{
    // A category handed in counts as row 1; without one, the first row built gets that number.
    if (kategorie)
        Setze(kategorie);
}

template <class M> void r700ModulZeilenBau<M>::Setze(wxPGProperty* row)
{
    // The number comes from the order of the build calls, so adding or moving a call renumbers the
    // rows after it.
    m_Nr.Setze(++m_N, row);
}

// Without a name of its own the category is named by the untranslated label, so look-ups by name
// do not depend on the language. If the grid has no row named unter, the category is appended at
// the top level.
template <class M>
wxPGProperty* r700ModulZeilenBau<M>::Kategorie(const char* label, const char* name, const char* unter)
{
    wxPropertyGrid& grid = *m_Dlg.GetPGParam();
    // An empty label stays empty: the catalogs answer the empty message id
    // with their header.
    return Kategorie(*label ? ZOTr(label) : wxString(), wxString::FromUTF8(name ? name : label),
                     unter ? grid.GetPropertyByName(wxString::FromUTF8(unter)) : nullptr);
}

template <class M>
wxPGProperty* r700ModulZeilenBau<M>::Kategorie(const wxString& label, const wxString& name,
                                               wxPGProperty* unter)
{
    wxPropertyGrid& grid = *m_Dlg.GetPGParam();
    auto* neu = new wxPropertyCategory(label, name);
    // The new category becomes the parent of the rows that follow, also when it is itself nested
    // under another one.
    m_Kategorie = unter ? grid.AppendIn(unter, neu) : grid.Append(neu);
    Setze(m_Kategorie);
    return m_Kategorie;
}

template <class M>
WertProperty* r700ModulZeilenBau<M>::Zahl(const char* label, const char* name,
                                          typename r700ModulZeilen<M>::WertZugriff zugriff, bool ev,
                                          wxPGProperty* unter, int32_t nummer)
{
    // The label is translated first and the number put in afterwards, so the catalog holds the
    // text with its placeholder: "X %d" with 3 gives "X 3". A nummer of 0 or less leaves the label
    // unformatted. The name gets no number, so numbered rows need different names from the caller.
    const wxString text = nummer > 0 ? wxString::Format(ZOTr(label), nummer) : ZOTr(label);
    // A given unter applies to this row alone; later rows go under the current category again.
    WertProperty* row = m_Zeilen.AddWert(*m_Dlg.GetPGParam(), text, name, ev ? ZOTr("E.V.") : wxString(),
                                         std::move(zugriff), unter ? unter : m_Kategorie);
    Setze(row);
    return row;
}

template <class M>
WertEnumProperty* r700ModulZeilenBau<M>::Wahl(const char* label, const char* name,
                                              typename r700ModulZeilen<M>::EnumZugriff zugriff,
                                              int32_t nummer)
{
    const wxString text = nummer > 0 ? wxString::Format(ZOTr(label), nummer) : ZOTr(label);
    // The name falls back to the untranslated label without the number, so numbered choices that
    // share a label need a name.
    WertEnumProperty* row = m_Zeilen.AddEnum(
        *m_Dlg.GetPGParam(), text, wxString::FromUTF8(name ? name : label), std::move(zugriff), m_Kategorie);
    Setze(row);
    return row;
}

// Called after the last row: the number of rows built has to equal the size of the number table,
// otherwise numbers would lead to missing or wrong rows. The columns are fitted here once, when
// the labels are in place.
template <class M> void r700ModulZeilenBau<M>::Ende()
{
    wxASSERT_MSG(m_N == m_Nr.Anzahl(), "m_N == m_Nr.Anzahl()");
    m_Dlg.GetPGParam()->FitColumns();
}

// Blocks and devices build their rows through these.
template class r700ModulZeilen<r700Funktion>;
// The templates' bodies are in this source file, so a further module type needs its own
// instantiation here to link.
template class r700ModulZeilen<r700VexaGeraet>;
template class r700ModulZeilenBau<r700Funktion>;
template class r700ModulZeilenBau<r700VexaGeraet>;

// NeueParameterSeite runs as an argument of the base constructor, so the designation group stands
// in the grid before the first row. The empty category, if asked for, becomes row 1; otherwise
// null is passed and the numbering starts with the first real row.
r700ZeilenBau::r700ZeilenBau(r700DlgFunktion& dlg, r700FunkZeilen& zeilen, r700ZeilenNr& nr, bool leereKategorie)
    : r700ModulZeilenBau<r700Funktion>(dlg, zeilen, nr, r700FunkDlgRahmen::NeueParameterSeite(dlg, leereKategorie))
{
}

// ------------------------------------------------------------ groups, pages

namespace r700FunkDlgRahmen
{

// Group i belongs to the input at place i in pin order. Fuellen and LesenEinVar pair them by the
// same order, and a change in one of the three would put values into the wrong input.
void NeueEinVarGruppen(r700DlgFunktion& dlg, const r700FunkGlieder& vorlage)
{
    const r700FunkGlieder::EvListe& ev = vorlage.EvInPinFolge();
    for (size_t i = 0; i < ev.size(); ++i)
        dlg.NeueEinVarPropGrp(int(i), *dlg.GetPGEinVar(), *ev[i]);
    dlg.GetPGEinVar()->FitColumns();
}

// Returns the empty category, or null when none is wanted; the designation group is appended in
// both cases.
wxPGProperty* NeueParameterSeite(r700DlgFunktion& dlg, bool leereKategorie)
{
    wxPropertyGrid& grid = *dlg.GetPGParam();
    dlg.GetBezPropGroup()->AppendTo(grid);
    return leereKategorie ? grid.Append(new wxPropertyCategory(wxString(), wxPG_LABEL)) : nullptr;
}

void FitParameter(r700DlgFunktion& dlg)
{
    dlg.GetPGParam()->FitColumns();
}

// Outputs are paired by their place in av, not by pin order; Fuellen and LesenAusVar count the
// same way.
void NeueAusVarGruppen(r700DlgFunktion& dlg, const r700FunkGlieder& vorlage)
{
    for (size_t i = 0; i < vorlage.av.size(); ++i)
        dlg.NeueAusVarPropGrp(int(i), *dlg.GetPGAusVar(), *vorlage.av[i]);
    dlg.GetPGAusVar()->FitColumns();
}

bool Fuellen(r700DlgFunktion& dlg, const r700FunkZeilen& zeilen, const r700Funktion& funk,
             const r700FunkGlieder& glieder)
{
    const auto& evp = dlg.GetEVP();
    const auto& avp = dlg.GetAVP();
    const r700FunkGlieder::EvListe& ev = glieder.EvInPinFolge();
    // The groups may have been made from another block than the one shown. Both counts are
    // compared before the first value is set, so a mismatch leaves the dialog as it was.
    if (evp.size() != ev.size() || avp.size() != glieder.av.size())
        return false;
    for (size_t i = 0; i < evp.size(); ++i)
        if (!evp[i]->SetEinVar(*ev[i]))
            return false;
    if (!zeilen.Set(funk))
        return false;
    for (size_t i = 0; i < avp.size(); ++i)
        if (!avp[i]->SetAusVar(*glieder.av[i]))
            return false;
    return true;
}

// The designation is applied before the counts are compared, so funk can have its new designation
// although the result is false.
bool LesenEinVar(r700DlgFunktion& dlg, r700Funktion& funk, const r700FunkGlieder& glieder)
{
    const auto& evp = dlg.GetEVP();
    const r700FunkGlieder::EvListe& ev = glieder.EvInPinFolge();
    if (!dlg.ApplyBez(funk) || evp.size() != ev.size())
        return false;
    for (size_t i = 0; i < evp.size(); ++i)
        if (!evp[i]->GetEinVar(*ev[i]))
            return false;
    return true;
}

// Writes through the pointers in glieder; the count is checked first, so no group is read when the
// lists do not match.
bool LesenAusVar(r700DlgFunktion& dlg, const r700FunkGlieder& glieder)
{
    const auto& avp = dlg.GetAVP();
    if (avp.size() != glieder.av.size())
        return false;
    for (size_t i = 0; i < avp.size(); ++i)
        if (!avp[i]->GetAusVar(*glieder.av[i]))
            return false;
    return true;
}

// The steps run from left to right and end at the first failure. glieder has to list the members
// of this same funk, because the rows write through funk while the inputs and outputs write
// through glieder.
bool Lesen(r700DlgFunktion& dlg, const r700FunkZeilen& zeilen, r700Funktion& funk,
           const r700FunkGlieder& glieder)
{
    return LesenEinVar(dlg, funk, glieder) && zeilen.Get(funk) && LesenAusVar(dlg, glieder);
}

// Returns true when the choice may stand. scratch is overwritten with the designation chosen in
// the dialog.
bool BezPasstZuModus(r700DlgFunktion& dlg, r700Bezeichnung& scratch, int erste, int letzte, int modus)
{
    if (!dlg.GetBezPropGroup()->SaveBez(scratch) || scratch.GetBezGrp() != 0)
        return true;
    const int nr = scratch.GetBezNr();
    // The numbers erste to letzte stand for the modes 0, 1, 2 and so on. With erste 10, letzte 12
    // and modus 1, number 11 fits, 12 leads to the question, and 20 lies outside and passes.
    if (nr < erste || nr > letzte || nr - erste == modus)
        return true;
    wxMessageDialog frage(&dlg,
                          ZOTr("Widersprüchliche Auswahl von Bezeichnung und Modus.") + "\n" +
                              ZOTr("Trotzdem fortfahren?"),
                          "Pelko2", wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    return frage.ShowModal() != wxID_NO;
}

wxEnumProperty* NeueAnzahlZeile(wxPropertyGridInterface& grid, const wxString& label)
{
    auto* row = new wxEnumProperty(label, label);
    grid.Append(row);
    return row;
}

void FuelleAnzahl(wxEnumProperty& row, int32_t min, int32_t max, int32_t anz)
{
    wxPGChoices choices;
    for (int32_t n = min; n <= max; ++n)
        choices.Add(wxString::Format("%d", n));
    row.SetChoices(choices);
    // The index in the choices is the count minus min. With min 2, max 5 and anz 7 the count is
    // cut to 5, which is index 3. min must not exceed max.
    row.SetChoiceSelection(std::clamp(anz, min, max) - min);
}

int32_t GewaehlteAnzahl(const wxEnumProperty& row, int32_t min)
{
    // Reverses FuelleAnzahl and needs the same min. A row without a selection gives index -1,
    // which is raised to 0 and so yields min.
    return min + std::max(0, row.GetChoiceSelection());
}

// index counts in pin order, as the groups were made. The result is the group's working copy,
// which can differ from the block's input until the dialog is read back.
const r700EinVar* GruppenEinVar(const r700DlgFunktion& dlg, size_t index)
{
    const auto& evp = dlg.GetEVP();
    return index < evp.size() ? evp[index]->GetWorkingCopy() : nullptr;
}

bool GruppeGespeist(const r700DlgFunktion& dlg, size_t index)
{
    const r700EinVar* ev = GruppenEinVar(dlg, index);
    // A group that does not exist counts as not fed.
    return ev && ev->IsBenutzt();
}

wxPGProperty* NeueKategorie(wxPropertyGridInterface& grid, const char* label)
{
    return grid.Append(new wxPropertyCategory(ZOTr(label), wxPG_LABEL));
}

WertProperty* WertZeilen::operator()(const char* label, const char* name, bool ev,
                                     r700FunkZeilen::WertZugriff zugriff, wxPGProperty* parent) const
{
    return zeilen.AddWert(grid, ZOTr(label), name, ev ? ZOTr("E.V.") : wxString(), std::move(zugriff),
                          parent);
}

WertProperty* WertZeile(const r700DlgFunktion& dlg, const wxString& name)
{
    wxPropertyGrid* grid = dlg.GetPGParam();
    // Null comes back for a missing grid, an unknown name and a row of another class alike.
    return grid ? dynamic_cast<WertProperty*>(grid->GetPropertyByName(name)) : nullptr;
}

void HalteInOrdnung(const r700DlgFunktion& dlg, wxPGProperty* changed,
                    std::initializer_list<ZeilenPaar> paare)
{
    for (const ZeilenPaar& paar : paare) {
        WertProperty* ein = WertZeile(dlg, paar.ein);
        WertProperty* aus = WertZeile(dlg, paar.aus);
        // Only the first pair that contains the changed row is put in order; a row that stands in
        // two pairs is handled with the earlier one. The partner passed to ordnung is null when
        // the grid has no such row.
        if (changed == ein || changed == aus) {
            paar.ordnung(ein, aus, changed);
            return;
        }
    }
}

} // namespace r700FunkDlgRahmen
