// The kind page of the RGL500's paste wizard: the source rows still to be
// placed on the left, every target number with its assignment, take-over
// arrow and drawing designation on the right; drags between the two lists
// of the page, the arrow and the refresh after other pages.
#include "Rgl500/CopyPasteWiz.h"

#include "common/DVModelZeich.h"

wxIMPLEMENT_DYNAMIC_CLASS(r500WizardPageCPTyp, CPWizardPageTyp);

r500WizardPageCPTyp::r500WizardPageCPTyp(wxWizard* parent, r500CPTyp kind)
    : CPWizardPageTypT(parent, r500CPTyp::Labels().Get(kind.GetWert()), kind)
{
}

// ---------------------------------------------------------------- drags

void r500WizardPageCPTyp::OnBeginDragQuelle(wxDataViewEvent& event)
{
    const int i = event.GetItem().IsOk() ? m_quelle->ItemToRow(event.GetItem()) : -1;
    if (i < 0 || !m_model || !CanDrag(QuellZeileVon(i))) {
        event.Veto();
        return;
    }
    StarteDrag(event, m_quelle, i, -1);
}

void r500WizardPageCPTyp::OnBeginDragZiel(wxDataViewEvent& event)
{
    const int t = event.GetItem().IsOk() ? m_ziel->ItemToRow(event.GetItem()) : -1;
    if (t < 0 || !m_model || !CanZurueck(t)) {
        event.Veto();
        return;
    }
    StarteDrag(event, m_ziel, t, -1);
}

void r500WizardPageCPTyp::OnDropPossibleQuelle(wxDataViewEvent& event)
{
    if (event.GetDataFormat() != CPDnDFormat() || m_drag.zeile < 0 || m_drag.liste != m_ziel || !m_model ||
        !CanZurueck(m_drag.zeile))
        event.Veto();
}

void r500WizardPageCPTyp::OnDropPossibleZiel(wxDataViewEvent& event)
{
    int t = -1;
    int spalte = -1;
    ZelleUnterMaus(m_ziel, t, spalte);
    bool erlaubt = false;
    if (event.GetDataFormat() == CPDnDFormat() && m_drag.zeile >= 0 && t > -1 && m_model) {
        if (m_drag.liste == m_ziel)
            erlaubt = m_model->CanVerschieben(m_kind, m_drag.zeile, t);
        else if (m_drag.liste == m_quelle)
            erlaubt = QuellZeileVon(m_drag.zeile) > -1 && CanZuweisen(QuellZeileVon(m_drag.zeile), t);
    }
    if (!erlaubt)
        event.Veto();
}

bool r500WizardPageCPTyp::EigenerDrop(const wxDataViewEvent& event, DragInfo& info)
{
    const DragInfo lauf = m_drag;
    m_drag = {};
    return m_model && LiesDaten(event, info) && lauf.liste == info.liste && lauf.zeile == info.zeile &&
           info.zeile >= 0;
}

void r500WizardPageCPTyp::OnDropQuelle(wxDataViewEvent& event)
{
    DragInfo info;
    if (EigenerDrop(event, info) && info.liste == m_ziel && CanZurueck(info.zeile))
        DoZurueck(info.zeile);
    else
        event.Veto();
}

void r500WizardPageCPTyp::OnDropZiel(wxDataViewEvent& event)
{
    DragInfo info;
    if (!EigenerDrop(event, info)) {
        event.Veto();
        return;
    }
    // The toolkit names the nearest row for a drop below the last one: the
    // row under the pointer decides.
    int t = -1;
    int spalte = -1;
    ZelleUnterMaus(m_ziel, t, spalte);
    if (t < 0 || t >= m_ziel->GetItemCount())
        event.Veto();
    else if (info.liste == m_ziel && m_model->CanVerschieben(m_kind, info.zeile, t))
        DoVerschieben(info.zeile, t);
    else if (info.liste == m_quelle && QuellZeileVon(info.zeile) > -1 &&
             CanZuweisen(QuellZeileVon(info.zeile), t))
        DoZuweisen(info.zeile, t);
    else
        event.Veto();
}

void r500WizardPageCPTyp::OnValueChangedZiel(wxDataViewEvent& event)
{
    if (event.GetColumn() != 2 || !event.GetItem().IsOk() || !m_model)
        return;
    const int t = m_ziel->ItemToRow(event.GetItem());
    wxVariant wert;
    m_ziel->GetValue(wert, unsigned(t), 2);
    const long state = wert.GetLong();
    if (state == r500PuState::Ueberschreiben || state == r500PuState::Behalten)
        m_model->SetPuState(m_kind, t, r500PuState(uint8_t(state)));
}
