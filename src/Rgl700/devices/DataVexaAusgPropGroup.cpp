// The rows of a device output in the device dialog.
#include "Rgl700/devices/DataVexaAusgPropGroup.h"

#include "../values/PropGroupRows.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "VexaKanalRows.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>

namespace
{

// The suffix keeps the rows of several outputs apart within one grid: "Typ" of output 2 is named
// "TypA2".
wxString VexaAusgName(const char* kurz, int nr)
{
    return wxString::Format("%sA%d", kurz, nr);
}

WertProperty* WertRow(const char* label, const char* kurz, int nr)
{
    return new WertProperty(ZOTr(label), VexaAusgName(kurz, nr), wxString());
}

// The condition as text, passed to the VexaKanalRows helpers together with the index it speaks of.
constexpr const char* AusPruefung = "idx < ausgaenge.size() && idx == m_Nr - 1";

} // namespace

// Creates the rows without values: they join a grid in AppendTo and are filled in Set. nr counts
// from 1, so the output sits at index nr - 1 of the device's list.
r700VexaAusgPropGroup::r700VexaAusgPropGroup(int nr, r700DataDlg* dlg)
    : m_Nr(nr), m_Bez(std::make_unique<r700BezPropGroup>(dlg, 'A', nr)),
      m_Head(new wxPropertyCategory(wxString::Format(ZOTr("Ausgang %d"), nr))),
      m_CatBez(new wxPropertyCategory(ZOTr("Bezeichnung"), VexaAusgName("Bez", nr))),
      m_CatAllg(new wxPropertyCategory(ZOTr("Allgemein"), VexaAusgName("Allg", nr))),
      m_CatDig(
          new wxPropertyCategory(ZOTr("Ausgangswert Digital / Handbetrieb"), VexaAusgName("AgwDig", nr))),
      m_CatSkal(new wxPropertyCategory(ZOTr("Skalierung"), VexaAusgName("Skal", nr))),
      m_CatHand(new wxPropertyCategory(ZOTr("Handbetrieb"), VexaAusgName("Handb", nr))),
      m_WTyp(new WertEnumProperty(ZOTr("Typ"), VexaAusgName("Typ", nr))),
      m_WVerz(WertRow("Verzögerung", "Verz", nr)), m_WNl(WertRow("Nachlauf", "Nachl", nr)),
      m_WAwa(WertRow(PTRNC_("16", "Dominant Aus"), "DomAus", nr)),
      m_WAwe(WertRow("Digital Ein", "DigEin", nr)), m_WEw1(WertRow("Eingangswert 1", "Ew1", nr)),
      m_WZw1(WertRow("Zielwert 1", "Zw1", nr)), m_WEw2(WertRow("Eingangswert 2", "Ew2", nr)),
      m_WZw2(WertRow("Zielwert 2", "Zw2", nr)),
      m_WBetr(new WertEnumProperty(ZOTr("Betrieb"), VexaAusgName("Betr", nr))),
      m_WHw(WertRow("Ausgabewert", "Agw", nr))
{
}

r700VexaAusgPropGroup::~r700VexaAusgPropGroup()
{
    // After AppendTo the grid owns the rows and deletes them; deleting them here as well would
    // free them twice.
    if (m_Appended)
        return;
    r700rows::DeleteFree({m_Head, m_CatBez, m_CatAllg, m_CatDig, m_CatSkal, m_CatHand, m_WTyp, m_WVerz, m_WNl,
                          m_WAwa, m_WAwe, m_WEw1, m_WZw1, m_WEw2, m_WZw2, m_WBetr, m_WHw});
}

void r700VexaAusgPropGroup::AppendTo(wxPropertyGridInterface& grid)
{
    grid.Append(m_Head);
    // Pairs each category with its rows in display order. A new row must be entered here, in the
    // destructor's list and in IsOwnProperty, and in WertRows if it edits a plain Wert.
    const std::pair<wxPropertyCategory*, std::vector<wxPGProperty*>> teile[] = {
        {m_CatBez, {m_Bez->GetPropGrp(), m_Bez->GetPropBez(), m_Bez->GetPropIdx()}},
        {m_CatAllg, {m_WTyp, m_WVerz, m_WNl}},
        {m_CatDig, {m_WAwa, m_WAwe}},
        {m_CatSkal, {m_WEw1, m_WZw1, m_WEw2, m_WZw2}},
        {m_CatHand, {m_WBetr, m_WHw}},
    };
    for (const auto& [kategorie, rows] : teile) {
        // The category has to be in the grid before rows can be put beneath it.
        grid.AppendIn(m_Head, kategorie);
        for (wxPGProperty* row : rows)
            grid.AppendIn(kategorie, row);
    }
    // The destructor and Set go by this flag, so it is raised only when all rows are in the grid.
    m_Appended = true;
}

// One table serves both loading and saving, so a row is read back into the very value it was
// filled from. The pointers lead into aus and are valid only as long as it is.
std::vector<std::pair<WertProperty*, Wert*>> r700VexaAusgPropGroup::WertRows(r700VexaAusgang& aus) const
{
    return {{m_WVerz, &aus.GetVerz()}, {m_WNl, &aus.GetNl()},     {m_WAwa, &aus.GetAwa()},
            {m_WAwe, &aus.GetAwe()},   {m_WEw1, &aus.GetMgrS1()}, {m_WZw1, &aus.GetPgrS1()},
            {m_WEw2, &aus.GetMgrS2()}, {m_WZw2, &aus.GetPgrS2()}};
}

bool r700VexaAusgPropGroup::Set(ReglerQ9Access* regler, std::vector<r700VexaAusgang>& ausgaenge, size_t idx)
{
    r700VexaAusgang* aus = r700VexaKanalRows::Kanal(ausgaenge, idx, m_Nr, AusPruefung);
    if (!aus)
        return false;
    m_Regler = regler;
    // Bound before the call below, so that the other Set finds the same output and skips the copy.
    // The pointer owns nothing: the output has to stay in place while the group uses it.
    m_Ausgang = aus;
    return Set(*m_Ausgang);
}

bool r700VexaAusgPropGroup::Set(r700VexaAusgang& aus)
{
    if (!r700VexaKanalRows::Angehaengt(m_Appended))
        return false;
    // The rows edit the bound output: one shown from elsewhere is taken over,
    // since the states read the bound one and the other may not last.
    if (!m_Ausgang)
        m_Ausgang = &aus;
    else if (&aus != m_Ausgang)
        m_Ausgang->Assign(aus);
    m_Bez->LoadBez(m_Regler, aus);
    m_WTyp->SetWert(aus.GetTyp());
    for (auto [row, wert] : WertRows(aus))
        row->SetWert(*wert);
    m_WBetr->SetWert(aus.GetBetr());
    m_WHw->SetWert(aus.GetHw());
    UpdateTitle();
    // Comes after the values are in place, since it reads the bound output.
    UpdateStates();
    return true;
}

// Writes the rows into aus one after the other. A value row that cannot be read ends the call with
// false; what was stored before it remains, and the type is not taken over.
bool r700VexaAusgPropGroup::GetAusgang(r700VexaAusgang& aus) const
{
    m_Bez->SaveBez(aus);
    for (auto [row, wert] : WertRows(aus))
        if (!row->GetWert(*wert))
            return false;
    m_WBetr->GetWert(aus.GetBetr());
    if (!m_WHw->GetWert(aus.GetHw()))
        return false;
    // The type goes last: the rows still show values in the old type's units, and SetTyp switches
    // the units and ranges of the output.
    r700AusDigTyp typ = aus.GetTyp();
    m_WTyp->GetWert(typ);
    if (typ != aus.GetTyp())
        aus.SetTyp(typ);
    return true;
}

bool r700VexaAusgPropGroup::Get(std::vector<r700VexaAusgang>& ausgaenge, size_t idx)
{
    return r700VexaKanalRows::Zurueck(ausgaenge, idx, m_Nr, AusPruefung, m_Ausgang, "m_Ausgang",
                                      [this](r700VexaAusgang& aus) { return GetAusgang(aus); });
}

void r700VexaAusgPropGroup::UpdateStates()
{
    wxCHECK_RET(m_Ausgang, "m_Ausgang");
    // Type and mode come from the bound output, not from the rows, so an edit must have been
    // stored by GetAusgang before this runs.
    const int32_t t = m_Ausgang->GetTyp();
    const bool analog = t == r700VexaAusgang::Analog010 || t == r700VexaAusgang::PWM;
    const bool schalt = t == r700VexaAusgang::Schaltausgang || t == r700VexaAusgang::Drehzahlregelung;
    m_Bez->Enable(t != r700VexaAusgang::TypUnbenutzt);
    m_WBetr->EnableContent(t != r700VexaAusgang::TypUnbenutzt);
    m_WVerz->EnableContent(schalt);
    m_WNl->EnableContent(schalt);
    for (WertProperty* row : {m_WAwa, m_WAwe, m_WEw1, m_WZw1, m_WEw2, m_WZw2})
        row->EnableContent(analog);
    // The manual value is open only in mode Hand, and not for a Schaltausgang. Drehzahlregelung
    // has it in addition to delay and run-on.
    m_WHw->EnableContent((analog || t == r700VexaAusgang::Drehzahlregelung) &&
                         m_Ausgang->GetBetr() == r700Ausgang::Hand);
}

void r700VexaAusgPropGroup::UpdateTitle()
{
    r700VexaKanalRows::SetzeTitel(*m_Head, wxString::Format(ZOTr("Ausgang %d"), m_Nr), *m_WTyp, *m_Bez);
}

bool r700VexaAusgPropGroup::IsOwnProperty(const wxPGProperty* row) const
{
    return r700VexaKanalRows::IstEigene(
        row, *m_Bez,
        {m_WTyp, m_WBetr, m_WHw, m_WVerz, m_WNl, m_WAwa, m_WAwe, m_WEw1, m_WZw1, m_WEw2, m_WZw2});
}

// ersterWert tells that "Eingangswert 1" was the row edited. The helper receives copies, so the
// bound output keeps its values. OnChanged has already checked m_Ausgang.
void r700VexaAusgPropGroup::OnSkalierungChanged(bool ersterWert)
{
    // The output takes the values when the group is read.
    Wert ew1 = m_Ausgang->GetMgrS1();
    Wert ew2 = m_Ausgang->GetMgrS2();
    r700VexaKanalRows::HalteReihenfolge(*m_WEw1, *m_WEw2, ew1, ew2, ersterWert);
}

void r700VexaAusgPropGroup::OnChanged(wxPGProperty* row)
{
    wxCHECK_RET(m_Ausgang, "m_Ausgang");
    if (m_Bez->HasProperty(row)) {
        m_Bez->OnPropertyChanged(row);
        UpdateTitle();
    } else if (row == m_WTyp) {
        // Read before GetAusgang overwrites the type, because AnpassenBezNachTyp needs the old one
        // to decide what becomes of the designation. Set then reloads the rows, whose units and
        // designation may have changed.
        const int32_t alt = m_Ausgang->GetTyp();
        GetAusgang(*m_Ausgang);
        m_Ausgang->AnpassenBezNachTyp(alt);
        Set(*m_Ausgang);
        if (wxPropertyGrid* grid = m_Head->GetGrid())
            grid->Refresh();
    } else if (row == m_WEw1 || row == m_WEw2) {
        OnSkalierungChanged(row == m_WEw1);
    } else if (row == m_WBetr) {
        // The mode decides whether the manual value can be edited, so it is stored before
        // UpdateStates looks at it.
        GetAusgang(*m_Ausgang);
        UpdateStates();
    }
}

void r700VexaAusgPropGroup::CheckForMultiBez(const std::vector<r700VexaAusgang>* ausgaenge)
{
    if (!ausgaenge) {
        wxFAIL_MSG("vexaGe.GetAusgaenge()");
        return;
    }
    // Converts the 1-based number to an index: output 3 is entry 2 of the list.
    m_Bez->MarkMultipleUse(*ausgaenge, size_t(m_Nr - 1));
}
