// The rows of a device input in the device dialog.
#include "Rgl700/devices/DataVexaEingPropGroup.h"

#include "../values/PropGroupRows.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataAusVarPropGroup.h"
#include "VexaKanalRows.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>

namespace
{

wxString VexaEingName(const char* kurz, int nr)
{
    return wxString::Format("%sE%d", kurz, nr);
}

constexpr const char* EinPruefung = "idx < eingaenge.size() && idx == m_Nr - 1";

} // namespace

r700VexaEingPropGroup::r700VexaEingPropGroup(int nr, r700DataDlg* dlg)
    : m_Nr(nr), m_Bez(std::make_unique<r700BezPropGroup>(dlg, 'E', nr)),
      m_Head(new wxPropertyCategory(wxString::Format(ZOTr("Eingang %d"), nr), r700rows::Name("E", nr))),
      m_CatBez(new wxPropertyCategory(ZOTr("Bezeichnung"), VexaEingName("Bez", nr))),
      m_CatAllg(new wxPropertyCategory(ZOTr("Allgemein"), VexaEingName("Allg", nr))),
      m_CatSkal(new wxPropertyCategory(ZOTr("Skalierung"), VexaEingName("Skal", nr))),
      m_WTyp(new WertEnumProperty(ZOTr("Typ"), VexaEingName("Typ", nr))),
      m_WMessgr(new WertEnumProperty(ZOTr("Messgröße"), VexaEingName("Messgr", nr))),
      m_WProzgr(new WertEnumProperty(ZOTr("Prozessgröße"), VexaEingName("Prozgr", nr))),
      m_WSkorr(new WertProperty(ZOTr("Sensorkorrektur"), VexaEingName("Senskorr", nr), wxString())),
      m_WEw1(new WertProperty(ZOTr("Eingangswert 1"), VexaEingName("Ew1", nr), wxString())),
      m_WZw1(new WertProperty(ZOTr("Zielwert 1"), VexaEingName("Zw1", nr), wxString())),
      m_WEw2(new WertProperty(ZOTr("Eingangswert 2"), VexaEingName("Ew2", nr), wxString())),
      m_WZw2(new WertProperty(ZOTr("Zielwert 2"), VexaEingName("Zw2", nr), wxString()))
{
}

r700VexaEingPropGroup::~r700VexaEingPropGroup()
{
    if (m_Appended)
        return;
    r700rows::DeleteFree({m_Head, m_CatBez, m_CatAllg, m_CatSkal, m_WTyp, m_WMessgr, m_WProzgr, m_WSkorr,
                          m_WEw1, m_WZw1, m_WEw2, m_WZw2});
}

void r700VexaEingPropGroup::AppendTo(wxPropertyGridInterface& grid)
{
    grid.Append(m_Head);
    grid.AppendIn(m_Head, m_CatBez);
    for (wxPGProperty* row :
         {static_cast<wxPGProperty*>(m_Bez->GetPropGrp()), static_cast<wxPGProperty*>(m_Bez->GetPropBez()),
          static_cast<wxPGProperty*>(m_Bez->GetPropIdx())})
        grid.AppendIn(m_CatBez, row);
    grid.AppendIn(m_Head, m_CatAllg);
    for (wxPGProperty* row : {static_cast<wxPGProperty*>(m_WTyp), static_cast<wxPGProperty*>(m_WMessgr),
                              static_cast<wxPGProperty*>(m_WProzgr), static_cast<wxPGProperty*>(m_WSkorr)})
        grid.AppendIn(m_CatAllg, row);
    grid.AppendIn(m_Head, m_CatSkal);
    for (WertProperty* row : {m_WEw1, m_WZw1, m_WEw2, m_WZw2})
        grid.AppendIn(m_CatSkal, row);
    m_Appended = true;
}

bool r700VexaEingPropGroup::Set(ReglerQ9Access* regler, std::vector<r700VexaEingang>& eingaenge, size_t idx,
                                r700AusVarVexaGePropGroup* ausVarGrp)
{
    r700VexaEingang* ein = r700VexaKanalRows::Kanal(eingaenge, idx, m_Nr, EinPruefung);
    if (!ein)
        return false;
    m_Regler = regler;
    m_AusVarGrp = ausVarGrp;
    m_Eingang = ein;
    return Set(*m_Eingang);
}

bool r700VexaEingPropGroup::Set(r700VexaEingang& ein)
{
    if (!r700VexaKanalRows::Angehaengt(m_Appended))
        return false;
    m_Bez->LoadBez(m_Regler, ein);
    m_WTyp->SetWert(ein.GetTyp());
    m_WMessgr->SetWert(ein.GetMessgr());
    m_WProzgr->SetWert(ein.GetProzgr());
    m_WSkorr->SetWert(ein.GetSkorr());
    m_WEw1->SetWert(ein.GetMgrS1());
    m_WZw1->SetWert(ein.GetPgrS1());
    m_WEw2->SetWert(ein.GetMgrS2());
    m_WZw2->SetWert(ein.GetPgrS2());
    const bool benutzt = !ein.IsUnbenutzt();
    m_Bez->Enable(benutzt);
    m_WMessgr->EnableContent(benutzt);
    m_WProzgr->EnableContent(ein.HatSkalierung());
    m_WSkorr->EnableContent(ein.GetTyp() == r700VexaEingang::Analog);
    for (WertProperty* row : {m_WEw1, m_WZw1, m_WEw2, m_WZw2})
        row->EnableContent(ein.HatSkalierung());
    UpdateTitle();
    return true;
}

bool r700VexaEingPropGroup::Get(std::vector<r700VexaEingang>& eingaenge, size_t idx)
{
    return r700VexaKanalRows::Zurueck(eingaenge, idx, m_Nr, EinPruefung, m_Eingang, "m_Eingang",
                                      [this](r700VexaEingang& ein) { return GetEingang(ein); });
}

bool r700VexaEingPropGroup::GetEingang(r700VexaEingang& ein) const
{
    m_Bez->SaveBez(ein);
    r700VexaEinTyp typ = ein.GetTyp();
    m_WTyp->GetWert(typ);
    if (typ != ein.GetTyp()) {
        ein.SetTyp(typ);
        return true;
    }
    if (!ein.IsUnbenutzt()) {
        r700EinMessgr mg = ein.GetMessgr();
        m_WMessgr->GetWert(mg);
        if (mg != ein.GetMessgr()) {
            ein.SetMessgr(mg);
            return true;
        }
    }
    if (ein.HatSkalierung()) {
        r700WertFktGr pgr = ein.GetProzgr();
        m_WProzgr->GetWert(pgr);
        if (pgr != ein.GetProzgr()) {
            ein.SetProzgr(pgr);
            return true;
        }
    }
    bool ok = true;
    if (ein.GetTyp() == r700VexaEingang::Analog)
        ok = m_WSkorr->GetWert(ein.GetSkorr());
    if (ein.HatSkalierung())
        ok = m_WEw1->GetWert(ein.GetMgrS1()) && m_WZw1->GetWert(ein.GetPgrS1()) &&
             m_WEw2->GetWert(ein.GetMgrS2()) && m_WZw2->GetWert(ein.GetPgrS2()) && ok;
    return ok;
}

void r700VexaEingPropGroup::UebernimmSetter(bool bezReset)
{
    wxCHECK_RET(m_Eingang, "m_Eingang");
    r700AusVarVexaGe* ausVar = m_Eingang->GetAusVar();
    if (m_AusVarGrp && ausVar)
        m_AusVarGrp->GetAusVar(*ausVar);
    GetEingang(*m_Eingang);
    m_Eingang->UpdateAusVar();
    if (bezReset)
        m_Eingang->ClearBez();
    Set(*m_Eingang);
    if (m_AusVarGrp && ausVar)
        m_AusVarGrp->SetAusVar(*ausVar);
    if (wxPropertyGrid* grid = m_Head->GetGrid())
        grid->Refresh();
}

void r700VexaEingPropGroup::OnSkalierungChanged(bool ersterWert)
{
    wxCHECK_RET(m_Eingang, "m_Eingang");
    // The input takes the values at once.
    r700VexaKanalRows::HalteReihenfolge(*m_WEw1, *m_WEw2, m_Eingang->GetMgrS1(), m_Eingang->GetMgrS2(),
                                        ersterWert);
}

void r700VexaEingPropGroup::OnChanged(wxPGProperty* row)
{
    if (m_Bez->HasProperty(row)) {
        m_Bez->OnPropertyChanged(row);
        UpdateTitle();
    } else if (row == m_WTyp || row == m_WProzgr) {
        UebernimmSetter(true);
    } else if (row == m_WMessgr) {
        UebernimmSetter(m_Eingang && m_Eingang->GetTyp() != r700VexaEingang::Digital);
    } else if (row == m_WEw1 || row == m_WEw2) {
        OnSkalierungChanged(row == m_WEw1);
    }
}

bool r700VexaEingPropGroup::IsOwnProperty(const wxPGProperty* row) const
{
    return r700VexaKanalRows::IstEigene(
        row, *m_Bez, {m_WTyp, m_WMessgr, m_WProzgr, m_WSkorr, m_WEw1, m_WZw1, m_WEw2, m_WZw2});
}

void r700VexaEingPropGroup::CheckForMultiBez(const std::vector<r700VexaEingang>* eingaenge)
{
    if (!eingaenge) {
        wxFAIL_MSG("vexaGe.GetEingaenge()");
        return;
    }
    m_Bez->MarkMultipleUse(*eingaenge, size_t(m_Nr - 1));
}

void r700VexaEingPropGroup::UpdateTitle()
{
    r700VexaKanalRows::SetzeTitel(*m_Head, wxString::Format(ZOTr("Eingang %d"), m_Nr), *m_WTyp, *m_Bez);
}
