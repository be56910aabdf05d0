// The kind page of the paste wizard: the source rows still to be placed on
// the left, every target row with its assignment, take-over arrow and
// drawing designation on the right.
#include "Rgl700/CopyPasteWiz.h"

#include "common/DVModelZeich.h"

wxIMPLEMENT_DYNAMIC_CLASS(r700WizardPageCPTyp, CPWizardPageTyp);

r700WizardPageCPTyp::r700WizardPageCPTyp(wxWizard* parent, int kind)
    : CPWizardPageTypT(parent, r700cp::TypText(kind), kind)
{
}

void r700WizardPageCPTyp::Gebaut()
{
    m_ziel->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &r700WizardPageCPTyp::OnSelectionChangedZiel, this);
}

int r700WizardPageCPTyp::GetHellSpalte() const
{
    return m_zielModel ? m_zielModel->m_hellSpalte : DVModelZeich::HellSpalteAnfang;
}

void r700WizardPageCPTyp::SetHellSpalte(int spalte)
{
    Baue();
    m_zielModel->m_hellSpalte = spalte;
    m_ziel->Refresh();
}

void r700WizardPageCPTyp::DoZeiVerschieben(int von, int nach)
{
    wxCHECK_RET(von > -1 && nach > -1, "from > -1 && to > -1");
    Baue();
    m_model->ZeiVerschieben(m_kind, von, nach);
    RefreshPuStates();
    RefreshZeichnung();
    m_ziel->SelectRow(unsigned(nach));
}

void r700WizardPageCPTyp::RefreshPuStates()
{
    if (!IstGebaut())
        return;
    for (int t = 0; t < m_ziel->GetItemCount(); ++t)
        m_ziel->SetValue(wxVariant(long(m_model->GetPuState(m_kind, t))), unsigned(t), 2);
}

// ---------------------------------------------------------------- handlers

void r700WizardPageCPTyp::OnSelectionChangedZiel(wxDataViewEvent&)
{
    int row = -1;
    int column = -1;
    ZelleUnterMaus(m_ziel, row, column);
    if (column == 1 || column == 3)
        SetHellSpalte(column);
    m_zielModel->m_hellZeile = AusgewaehltZiel();
    m_ziel->Refresh();
}

void r700WizardPageCPTyp::OnValueChangedZiel(wxDataViewEvent& event)
{
    if (event.GetColumn() != 2 || !event.GetItem().IsOk())
        return;
    const int row = m_ziel->ItemToRow(event.GetItem());
    wxVariant wert;
    m_ziel->GetValue(wert, unsigned(row), 2);
    const long state = wert.GetLong();
    if (state == r700cp::PuUeber || state == r700cp::PuBehalten) {
        m_model->SetPuState(m_kind, row, int(state));
        RefreshZeichnung();
    }
}

void r700WizardPageCPTyp::OnBeginDragQuelle(wxDataViewEvent& event)
{
    const int i = event.GetItem().IsOk() ? m_quelle->ItemToRow(event.GetItem()) : -1;
    if (i < 0 || !m_model) {
        event.Veto();
        return;
    }
    SetHellSpalte(1);
    m_ziel->UnselectAll();
    if (!m_model->CanDragEinfuegen(m_kind, QuellZeileVon(i))) {
        event.Veto();
        return;
    }
    StarteDrag(event, m_quelle, i, -1);
}

void r700WizardPageCPTyp::OnBeginDragZiel(wxDataViewEvent& event)
{
    int r = -1;
    int c = -1;
    ZelleUnterMaus(m_ziel, r, c);
    if (r < 0 && event.GetItem().IsOk())
        r = m_ziel->ItemToRow(event.GetItem());
    bool erlaubt = false;
    if (r >= 0 && m_model) {
        if (c == 1)
            erlaubt = m_model->CanZurueck(m_kind, r);
        else if (c == 3)
            erlaubt = !(m_kind == r700cp::BenDefBez ||
                        (m_kind == r700cp::Ausgang && m_model->IsPaarAusgInZei(r700cp::Ausgang, r)) ||
                        (m_kind == r700cp::AusPaar && m_model->IsSingleAusgZugewInZei(r)) ||
                        (m_kind == r700cp::Eingang && m_model->IsEingMessFix(r)));
    }
    if (!erlaubt) {
        event.Veto();
        return;
    }
    StarteDrag(event, m_ziel, r, c);
}

void r700WizardPageCPTyp::OnDropPossibleQuelle(wxDataViewEvent& event)
{
    if (event.GetDataFormat() != r700CPDnDFormat() || m_drag.liste != m_ziel || m_drag.zeile < 0 ||
        m_drag.spalte != 1 || !m_model->CanZurueck(m_kind, m_drag.zeile))
        event.Veto();
}

void r700WizardPageCPTyp::OnDropPossibleZiel(wxDataViewEvent& event)
{
    int r = -1;
    int c = -1;
    ZelleUnterMaus(m_ziel, r, c);
    bool erlaubt = false;
    if (event.GetDataFormat() == r700CPDnDFormat() && m_drag.zeile >= 0 && r > -1 && m_model) {
        if (m_drag.liste == m_ziel && m_drag.spalte == 3)
            erlaubt = c == 3 && m_model->CanZeiVerschieben(m_kind, m_drag.zeile, r);
        else if (m_drag.liste == m_ziel && m_drag.spalte == 1)
            erlaubt = c == 1 && m_model->CanVerschieben(m_kind, m_drag.zeile, r);
        else if (m_drag.liste == m_quelle)
            erlaubt = c == 1 && m_model->CanZuweisen(m_kind, QuellZeileVon(m_drag.zeile), r);
    }
    if (!erlaubt)
        event.Veto();
}

void r700WizardPageCPTyp::OnDropQuelle(wxDataViewEvent& event)
{
    m_drag = {};
    DragInfo info;
    if (!m_model || !LiesDaten(event, info)) {
        event.Veto();
        return;
    }
    if (info.liste == m_ziel && info.zeile >= 0 && m_model->CanZurueck(m_kind, info.zeile))
        DoZurueck(info.zeile);
    else
        event.Veto();
}

void r700WizardPageCPTyp::OnDropZiel(wxDataViewEvent& event)
{
    m_drag = {};
    DragInfo info;
    if (!m_model || !LiesDaten(event, info)) {
        event.Veto();
        return;
    }
    // The toolkit names the nearest row for a drop below the last one: the
    // cell under the pointer decides.
    int r = -1;
    int c = -1;
    ZelleUnterMaus(m_ziel, r, c);
    const int anz = m_ziel->GetItemCount();
    if (r < 0 || r >= anz || info.zeile < 0) {
        event.Veto();
        return;
    }
    if (info.liste == m_quelle && size_t(info.zeile) < m_quellZeilen.size() && c == 1 &&
        m_model->CanZuweisen(m_kind, QuellZeileVon(info.zeile), r))
        DoZuweisen(info.zeile, r);
    else if (info.liste == m_ziel && info.spalte == 3 && info.zeile < anz && c == 3 &&
             m_model->CanZeiVerschieben(m_kind, info.zeile, r))
        DoZeiVerschieben(info.zeile, r);
    else if (info.liste == m_ziel && info.spalte == 1 && info.zeile < anz && c == 1 &&
             m_model->CanVerschieben(m_kind, info.zeile, r))
        DoVerschieben(info.zeile, r);
    else
        event.Veto();
}
