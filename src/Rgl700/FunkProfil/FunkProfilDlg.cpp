// The profile block's dialog.
#include "Rgl700/FunkProfil/FunkProfil.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

#include <string>

// Builds the rows of the profile dialog, fills them from a block and keeps dependent rows in step
// with each edit. The constructor lays the rows out through one builder callback. SetFunk loads
// the values and then works out which stages are shown and which own values can be edited. Later
// edits arrive in OnPropertyGridChanged, which uses the same helpers or, for a new quantity, sends
// the row values through a scratch block.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgProfil, r700DlgFunktion);

namespace
{

using PrDlgD = r700DlgProfil;
using PrDlgF = r700FunkProfil;

} // namespace

// wxIMPLEMENT_DYNAMIC_CLASS creates objects through this constructor. It does not call
// CreatePropGrid, so the methods below ask m_Nr.Gebaut() before they look up a row.
r700DlgProfil::r700DlgProfil() = default;

r700DlgProfil::r700DlgProfil(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgProfil::CreatePropGrid()
{
    BaueSeiten([&](r700ZeilenBau& bau) {
        bau.Wahl("Funktionsgröße", "WFktGr", Glied<&r700FunkProfil::GetFGr>);
        bau.Wahl("Zyklisch", "WZyklisch", Glied<&r700FunkProfil::GetZykl>);
        bau.Zahl("Interner Takt", "WIntTakt", Glied<&r700FunkProfil::GetIntTakt>, true);
        bau.Kategorie("", "WKategorie2");
        bau.Zahl("Sollwert (Freigabe = Aus)", "WEFgA", EigenerWert(PrDlgF::EFgA), true);
        bau.Kategorie("Stufen");
        bau.Zahl("Anzahl Stufen", "WAnzStufen", Glied<&r700FunkProfil::GetAnz>);
        for (int i = 0; i < PrDlgF::AnzStufenMax; ++i) {
            // The std::string keeps the formatted text alive while name.c_str() is in use. Names
            // count from 1, so i = 0 gives the number 1.
            const std::string name = wxString::Format(PTRNC_("16", "Stufe %d"), i + 1).utf8_string();
            // The accessor captures i by value, because it must still name its own stage after the
            // loop has moved on.
            WertEnumProperty* stufe = bau.Wahl(
                "Stufe", name.c_str(), [i](r700Funktion& f) -> WertEnum& { return Block(f).GetQuelle(i); });
            stufe->SetLabel(ZOTr("Stufe") + wxString::Format(" %d", i + 1));
            bau.Zahl(
                PTRNCC_("16", "20", "Wert"), PTRNCC_("16", "20", "Wert"),
                [i](r700Funktion& f) -> Wert& { return Block(f).GetStufe(i); }, false, stufe);
        }
    });
}

bool r700DlgProfil::SetFunk(const r700FunkProfil& funk)
{
    // The result is kept rather than returned at once, so that visibility and locks are also
    // brought up to date after a failed fill.
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    UpdateAnzStufen();
    UpdatePropStates();
    return ok;
}

void r700DlgProfil::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    using r700FunkDlgRahmen::GruppeGespeist;
    // An own value can be edited only while its input is not fed by a variable.
    GetWertZeile(WEFgA)->EnableContent(!GruppeGespeist(*this, PrDlgF::EFgA));
    GetWertZeile(WIntTakt)->EnableContent(!GruppeGespeist(*this, PrDlgF::Takt));
    GetPGParam()->Refresh();
}

// Reads the count from the row, not from a block, so an edit counts at once. The range is checked
// by assertion only and the value is returned unchanged; wo names the caller in the report.
int r700DlgProfil::AnzStufen(const char* wo) const
{
    const int32_t stufen = GetWertZeile(WAnzStufen)->GetEditWert().GetWert();
    wxASSERT_MSG_AT(stufen >= 1 && stufen <= r700FunkProfil::AnzStufenMax,
                    "stufen >= 1 && stufen <= r700FunkProfil::AnzStufenMax", __FILE__, __LINE__, wo);
    return int(stufen);
}

bool r700DlgProfil::Benutzerdef(int index) const
{
    return GetEnumZeile(QuellZeile(index))->GetWertAt(r700WertProfilQuelle()) == PrDlgF::QuelleBenutzerdef;
}

void r700DlgProfil::UpdateAnzStufen()
{
    if (!m_Nr.Gebaut())
        return;
    const int anz = AnzStufen("r700DlgProfil::UpdateAnzStufen");
    for (int i = 0; i < PrDlgF::AnzStufenMax; ++i) {
        // With 3 stages the indices 0 to 2 stay visible and those from 3 on are hidden.
        GetPGParam()->HideProperty(GetZeile(QuellZeile(i)), i >= anz);
        // The test of i comes first, so the source of a hidden stage is not read.
        GetWertZeile(WertZeile(i))->EnableContent(i < anz && Benutzerdef(i));
    }
    GetPGParam()->Refresh();
}

void r700DlgProfil::OnFktGr()
{
    // The block's own rule on a scratch block gives the new unit and range.
    const d2aSmrtPtr<PrDlgF> temp(new PrDlgF);
    // All reads come before the first SetWert. If one row cannot be read, the method leaves with
    // the grid untouched.
    if (!GetEnumZeile(WFktGr)->GetWert(temp->GetFGr()) ||
        !GetWertZeile(WEFgA)->GetWert(temp->GetEingang(PrDlgF::EFgA).GetWert()))
        return;
    for (int i = 0; i < PrDlgF::AnzStufenMax; ++i)
        if (!GetWertZeile(WertZeile(i))->GetWert(temp->GetStufe(i)))
            return;
    temp->SetFktGr(temp->GetFGr());
    GetWertZeile(WEFgA)->SetWert(temp->GetEingang(PrDlgF::EFgA).GetWert());
    for (int i = 0; i < PrDlgF::AnzStufenMax; ++i)
        GetWertZeile(WertZeile(i))->SetWert(temp->GetStufe(i));
}

void r700DlgProfil::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (m_Nr.Gebaut()) {
        if (row == GetZeile(WAnzStufen))
            UpdateAnzStufen();
        const int anz = AnzStufen("r700DlgProfil::OnPropertyGridChanged");
        // A changed source concerns just its own stage, so only that value row is opened or
        // locked.
        for (int i = 0; i < anz && i < PrDlgF::AnzStufenMax; ++i)
            if (row == GetZeile(QuellZeile(i)))
                GetWertZeile(WertZeile(i))->EnableContent(Benutzerdef(i));
        if (row == GetZeile(WFktGr))
            OnFktGr();
    }
    event.Skip();
}
