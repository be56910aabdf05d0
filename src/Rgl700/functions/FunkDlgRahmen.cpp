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

WertProperty* r700FunkZeilen::AddWert(wxPropertyGridInterface& grid, const wxString& label,
                                      const wxString& key, const wxString& disabledText, WertZugriff zugriff,
                                      wxPGProperty* parent)
{
    auto* row = new WertProperty(label, key, disabledText);
    if (parent)
        grid.AppendIn(parent, row);
    else
        grid.Append(row);
    Zeile& zeile = m_Zeilen.emplace_back();
    zeile.wert = row;
    zeile.wertZugriff = std::move(zugriff);
    return row;
}

WertEnumProperty* r700FunkZeilen::AddEnum(wxPropertyGridInterface& grid, const wxString& label,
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

bool r700FunkZeilen::Set(const r700Funktion& funk) const
{
    // The accessors serve both ways; filling only reads.
    auto& block = const_cast<r700Funktion&>(funk);
    for (const Zeile& zeile : m_Zeilen) {
        if (zeile.wert)
            zeile.wert->SetWert(zeile.wertZugriff(block));
        else
            zeile.enumRow->SetWert(zeile.enumZugriff(block));
    }
    return true;
}

bool r700FunkZeilen::Get(r700Funktion& funk) const
{
    for (const Zeile& zeile : m_Zeilen) {
        const bool ok = zeile.wert ? zeile.wert->GetWert(zeile.wertZugriff(funk))
                                   : zeile.enumRow->GetWert(zeile.enumZugriff(funk));
        if (!ok)
            return false;
    }
    return true;
}

void r700ZeilenNr::Setze(int n, wxPGProperty* row)
{
    wxCHECK_RET(n >= 1 && size_t(n) < m_Zeile.size(), "n <= Anzahl()");
    m_Zeile[size_t(n)] = row;
}

r700ZeilenBau::r700ZeilenBau(r700DlgFunktion& dlg, r700FunkZeilen& zeilen, r700ZeilenNr& nr)
    : m_Dlg(dlg), m_Zeilen(zeilen), m_Nr(nr)
{
    m_Kategorie = r700FunkDlgRahmen::NeueParameterSeite(dlg);
    Setze(m_Kategorie);
}

void r700ZeilenBau::Setze(wxPGProperty* row)
{
    m_Nr.Setze(++m_N, row);
}

wxPGProperty* r700ZeilenBau::Kategorie(const char* label, const char* name, const char* unter)
{
    wxPropertyGrid& grid = *m_Dlg.GetPGParam();
    // An empty label stays empty: the catalogs answer the empty message id
    // with their header.
    auto* neu =
        new wxPropertyCategory(*label ? ZOTr(label) : wxString(), wxString::FromUTF8(name ? name : label));
    m_Kategorie =
        unter ? grid.AppendIn(grid.GetPropertyByName(wxString::FromUTF8(unter)), neu) : grid.Append(neu);
    Setze(m_Kategorie);
    return m_Kategorie;
}

WertProperty* r700ZeilenBau::Zahl(const char* label, const char* name, r700FunkZeilen::WertZugriff zugriff,
                                  bool ev, wxPGProperty* unter)
{
    WertProperty* row =
        m_Zeilen.AddWert(*m_Dlg.GetPGParam(), ZOTr(label), name, ev ? ZOTr("E.V.") : wxString(),
                         std::move(zugriff), unter ? unter : m_Kategorie);
    Setze(row);
    return row;
}

WertEnumProperty* r700ZeilenBau::Wahl(const char* label, const char* name,
                                      r700FunkZeilen::EnumZugriff zugriff, int32_t nummer)
{
    const wxString text = nummer > 0 ? wxString::Format(ZOTr(label), nummer) : ZOTr(label);
    WertEnumProperty* row = m_Zeilen.AddEnum(
        *m_Dlg.GetPGParam(), text, wxString::FromUTF8(name ? name : label), std::move(zugriff), m_Kategorie);
    Setze(row);
    return row;
}

void r700ZeilenBau::Ende()
{
    wxASSERT_MSG(m_N == m_Nr.Anzahl(), "m_N == m_Nr.Anzahl()");
    r700FunkDlgRahmen::FitParameter(m_Dlg);
}

// ------------------------------------------------------------ groups, pages

namespace r700FunkDlgRahmen
{

void NeueEinVarGruppen(r700DlgFunktion& dlg, const r700FunkGlieder& vorlage)
{
    const r700FunkGlieder::EvListe& ev = vorlage.EvInPinFolge();
    for (size_t i = 0; i < ev.size(); ++i)
        dlg.NeueEinVarPropGrp(int(i), *dlg.GetPGEinVar(), *ev[i]);
    dlg.GetPGEinVar()->FitColumns();
}

wxPGProperty* NeueParameterSeite(r700DlgFunktion& dlg)
{
    wxPropertyGrid& grid = *dlg.GetPGParam();
    dlg.GetBezPropGroup()->AppendTo(grid);
    return grid.Append(new wxPropertyCategory(wxString(), wxPG_LABEL));
}

void FitParameter(r700DlgFunktion& dlg)
{
    dlg.GetPGParam()->FitColumns();
}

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

bool Lesen(r700DlgFunktion& dlg, const r700FunkZeilen& zeilen, r700Funktion& funk,
           const r700FunkGlieder& glieder)
{
    return LesenEinVar(dlg, funk, glieder) && zeilen.Get(funk) && LesenAusVar(dlg, glieder);
}

bool BezPasstZuModus(r700DlgFunktion& dlg, r700Bezeichnung& scratch, int erste, int letzte, int modus)
{
    if (!dlg.GetBezPropGroup()->SaveBez(scratch) || scratch.GetBezGrp() != 0)
        return true;
    const int nr = scratch.GetBezNr();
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
    row.SetChoiceSelection(std::clamp(anz, min, max) - min);
}

int32_t GewaehlteAnzahl(const wxEnumProperty& row, int32_t min)
{
    return min + std::max(0, row.GetChoiceSelection());
}

const r700EinVar* GruppenEinVar(const r700DlgFunktion& dlg, size_t index)
{
    const auto& evp = dlg.GetEVP();
    return index < evp.size() ? evp[index]->GetWorkingCopy() : nullptr;
}

bool GruppeGespeist(const r700DlgFunktion& dlg, size_t index)
{
    const r700EinVar* ev = GruppenEinVar(dlg, index);
    return ev && ev->IsBenutzt();
}

wxPGProperty* NeueKategorie(wxPropertyGridInterface& grid, const char* label)
{
    return grid.Append(new wxPropertyCategory(ZOTr(label), wxPG_LABEL));
}

WertProperty* WertZeile(const r700DlgFunktion& dlg, const wxString& name)
{
    return dynamic_cast<WertProperty*>(dlg.GetPGParam()->GetPropertyByName(name));
}

} // namespace r700FunkDlgRahmen
