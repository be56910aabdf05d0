// The range block's dialog.
#include "Rgl700/FunkBereich/FunkBereich.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgBereich, r700DlgFunktion);

namespace
{

// Input group of threshold k.
constexpr size_t BereichGruppeSchwelle(size_t k)
{
    return k + 2;
}

} // namespace

r700DlgBereich::r700DlgBereich() = default;

r700DlgBereich::r700DlgBereich(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    const Vorlage vorlage = NeueEinVarGruppen();

    wxPropertyGrid& grid = ParameterSeiteMitModus(m_PropModus, m_PropFktGr);
    m_PropDEin = m_Zeilen.AddWert(grid, _("Diff. Ein"), "WDE", wxString(),
                                  [](r700Funktion& f) -> Wert& { return Block(f).GetDEin(); });
    m_PropDAus = m_Zeilen.AddWert(grid, _("Diff. Aus"), "WDA", wxString(),
                                  [](r700Funktion& f) -> Wert& { return Block(f).GetDAus(); });
    grid.Append(new wxPropertyCategory(_("Schwellen"), wxPG_LABEL));
    m_PropAnzahl = r700FunkDlgRahmen::NeueAnzahlZeile(grid, _("Anzahl"));
    for (size_t k = 0; k < r700FunkBereich::AnzSchwellen; ++k)
        m_PropSchwelle[k] = m_Zeilen.AddWert(
            grid, vorlage.block->GetSchwelle(k).GetLabel(), wxString::Format("WSchw%c", char('A' + k)),
            _("E.V."), [k](r700Funktion& f) -> Wert& { return Block(f).GetSchwelle(k).GetWert(); });
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

bool r700DlgBereich::Fuellen(const r700FunkBereich& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    // The count offered starts at the highest threshold fed.
    m_MinAnzahl = 2;
    for (size_t k = 0; k < r700FunkBereich::AnzSchwellen; ++k) {
        const r700EinVar* sw = r700FunkDlgRahmen::GruppenEinVar(*this, BereichGruppeSchwelle(k));
        if (sw && sw->IsBenutzt())
            m_MinAnzahl = std::max(m_MinAnzahl, int32_t(k) + 1);
    }
    auto& block = const_cast<r700FunkBereich&>(funk);
    r700FunkDlgRahmen::FuelleAnzahl(*m_PropAnzahl, m_MinAnzahl, r700FunkBereich::AnzSchwellen,
                                    block.GetAnz().GetWert());
    UpdatePropStates();
    return ok;
}

bool r700DlgBereich::GetFunktion(r700FunkBereich& funk)
{
    funk.GetAnz() = Anzahl();
    return r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, funk.Glieder());
}

int32_t r700DlgBereich::Anzahl() const
{
    return r700FunkDlgRahmen::GewaehlteAnzahl(*m_PropAnzahl, m_MinAnzahl);
}

void r700DlgBereich::UpdatePropStates()
{
    if (!m_PropModus)
        return;
    // The choices list the modes in value order.
    const int32_t modus = std::max(0, m_PropModus->GetSelection());
    m_PropFktGr->EnableContent(modus != r700FunkBereich::ModusBinaer);
    const bool diff = modus != r700FunkBereich::ModusBinaer && modus != r700FunkBereich::ModusGleich;
    m_PropDEin->EnableContent(diff);
    m_PropDAus->EnableContent(diff);
    const int32_t anz = Anzahl();
    const auto& evp = GetEVP();
    for (size_t k = 0; k < r700FunkBereich::AnzSchwellen; ++k) {
        const bool inGebrauch = int32_t(k) < anz;
        r700EinVarPropGroup* gruppe =
            BereichGruppeSchwelle(k) < evp.size() ? evp[BereichGruppeSchwelle(k)].get() : nullptr;
        if (gruppe)
            gruppe->SetBenTyp(inGebrauch ? 3 : 1);
        const r700EinVar* sw = gruppe ? gruppe->GetWorkingCopy() : nullptr;
        m_PropSchwelle[k]->EnableContent(!sw || !sw->IsBenutzt());
        GetPGParam()->HideProperty(m_PropSchwelle[k], !inGebrauch);
    }
}

void r700DlgBereich::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (row == m_PropDEin || row == m_PropDAus)
        r700EnsurePropGreaterEqual(m_PropDEin, m_PropDAus, row);
    else if (row == m_PropModus) {
        UpdateFktGr(true);
        UpdatePropStates();
    } else if (row == m_PropFktGr)
        UpdateFktGr(false);
    else if (row == m_PropAnzahl)
        UpdatePropStates();
    event.Skip();
}

void r700DlgBereich::UpdateFktGr(bool modusGeaendert)
{
    const d2aSmrtPtr<r700FunkBereich> temp(new r700FunkBereich);
    if (!m_PropFktGr->GetWert(temp->GetFktGr()))
        return;
    if (modusGeaendert) {
        if (!m_PropModus->GetWert(temp->GetModus()) ||
            temp->GetModus().GetWert() != r700FunkBereich::ModusBinaer || temp->GetFktGr().GetWert() == 0)
            return;
        temp->GetFktGr() = 0;
        m_PropFktGr->SetWert(temp->GetFktGr());
    }
    if (!m_PropDEin->GetWert(temp->GetDEin()) || !m_PropDAus->GetWert(temp->GetDAus()))
        return;
    for (size_t k = 0; k < r700FunkBereich::AnzSchwellen; ++k)
        if (!m_PropSchwelle[k]->GetWert(temp->GetSchwelle(k).GetWert()))
            return;
    temp->SetFktGr(temp->GetFktGr());
    m_PropDEin->SetWert(temp->GetDEin());
    m_PropDAus->SetWert(temp->GetDAus());
    for (size_t k = 0; k < r700FunkBereich::AnzSchwellen; ++k)
        m_PropSchwelle[k]->SetWert(temp->GetSchwelle(k).GetWert());
}
