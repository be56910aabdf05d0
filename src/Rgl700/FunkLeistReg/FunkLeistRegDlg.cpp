// The power control's dialog.
#include "Rgl700/FunkLeistReg/FunkLeistReg.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

// Edits the power control block through a grid of value rows plus a device list, which is kept
// apart from the rows. FunkToDlg() fills the dialog from the block and DlgToFunk() writes it back,
// each handling the device list separately. UpdatePropStates() finds its rows by position, so the
// order in CreatePropGrid() matters.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgLeistReg, r700DlgFunktion);

r700DlgLeistReg::r700DlgLeistReg() = default;

r700DlgLeistReg::r700DlgLeistReg(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgLeistReg::CreatePropGrid()
{
    using L = r700FunkLeistReg;
    BaueSeiten([&](r700ZeilenBau& bau) {
        const auto eigen = [&bau](const char* label, const char* name, int32_t ev) {
            bau.Zahl(label, name, EigenerWert(ev), true);
        };
        // These three rows have to stay first and in the order of their input numbers, because
        // UpdatePropStates() computes the row from the number.
        eigen(PTRNC_("20", "Mindestleistung"), "WMinLeist", L::MinL);
        eigen(PTRNCC_("20", "22", "Maximalleistung"), "WMaxLeist", L::MaxL);
        eigen(PTRNC_("20", "Einschaltdifferenz"), "WEinschaltdiff", L::EinD);
        bau.Kategorie("", "WZeiten");
        bau.Zahl("Zykluszeit", "WZykluszeit", Glied<&r700FunkLeistReg::GetZykl>);
        bau.Zahl(PTRNC_("22", "Mindestlaufzeit"), "WMinLaufzeit", Glied<&r700FunkLeistReg::GetMinLf>);
        bau.Zahl(PTRNC_("22", "Nachlaufzeit"), "WNachlaufzeit", Glied<&r700FunkLeistReg::GetNachl>);
        bau.Zahl("Pausenzeit", "WPausenzeit", Glied<&r700FunkLeistReg::GetPause>);
        bau.Kategorie("Beteiligtes VEXA-Gerät");
        m_Bet.AppendToGrid(*GetPGParam());
    });
}

bool r700DlgLeistReg::FunkToDlg(const r700FunkLeistReg& funk)
{
    const r700BetModulList& bet = funk.GetBetVexaGes();
    const int ids[] = {bet.GetId(0)};
    // Only heating rods are offered, whatever the groups gave.
    m_Bet.Init(this, r700FunkTyp("typ", r700FunkLeistReg::Typ, S8));
    // The list is prepared by Init() before the count and the id are set; the array holds one id,
    // as the block has one device.
    m_Bet.Set(bet.GetAnz(), ids);
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    // Runs after filling, since which inputs are fed is known only then.
    UpdatePropStates();
    return ok;
}

bool r700DlgLeistReg::DlgToFunk(r700FunkLeistReg& funk)
{
    // The list points into funk, so reading the outputs at the end writes straight into the block.
    const r700FunkGlieder glieder = funk.Glieder();
    const bool ok = r700FunkDlgRahmen::LesenEinVar(*this, funk, glieder);
    // -1 remains if the list supplies no id, and SetGeraet() then receives that.
    int ids[1] = {-1};
    m_Bet.Get(funk.GetBetVexaGes().GetAnz(), ids);
    funk.SetGeraet(ids[0]);
    // A failure stops the chain, so outputs are not read after a failed row. The inputs and the
    // device have been taken over by then, so false can leave funk partly changed.
    return ok && m_Zeilen.Get(funk) && r700FunkDlgRahmen::LesenAusVar(*this, glieder);
}

void r700DlgLeistReg::UpdatePropStates()
{
    // Nothing can be locked before the grid has been built.
    if (!m_Nr.Gebaut())
        return;
    using r700FunkDlgRahmen::GruppeGespeist;
    for (int32_t ev : {r700FunkLeistReg::MinL, r700FunkLeistReg::MaxL, r700FunkLeistReg::EinD})
        GetWertZeile(1 + ev)->EnableContent(!GruppeGespeist(*this, size_t(ev)));
}

void r700DlgLeistReg::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    // Only a change of the device count alters the list; other rows need no follow-up here.
    if (m_Bet.IsAnzProperty(event.GetProperty()))
        m_Bet.OnAnzChanged();
    event.Skip();
}
