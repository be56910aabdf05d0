// The kind page of the paste wizard: the source rows still to be placed on
// the left, every target row with its assignment, take-over arrow and
// drawing designation on the right.
#include "Rgl700/CopyPasteWiz.h"

#include "common/DVModelZeich.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dnd.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstring>

namespace
{

// Three 32-bit fields: list identity, row, model column.
struct CpDragDaten {
    int32_t liste;
    int32_t zeile;
    int32_t spalte;
};

// The list identity inside the running program: 1 the source list, 2 the
// target list of one page.
constexpr int32_t cpQuellListe = 1;
constexpr int32_t cpZielListe = 2;

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(r700WizardPageCPTyp, r700WizardPageCP);

// clang-format off
wxBEGIN_EVENT_TABLE(r700WizardPageCPTyp, r700WizardPageCP)
    EVT_UPDATE_UI(ID_CP_ZUWEISEN, r700WizardPageCPTyp::OnUpdateButtons)
    EVT_UPDATE_UI(ID_CP_ZURUECK, r700WizardPageCPTyp::OnUpdateButtons)
    EVT_BUTTON(ID_CP_ZUWEISEN, r700WizardPageCPTyp::OnZuweisen)
    EVT_BUTTON(ID_CP_ZURUECK, r700WizardPageCPTyp::OnZurueck)
wxEND_EVENT_TABLE()
    // clang-format on

    r700WizardPageCPTyp::r700WizardPageCPTyp(wxWizard* parent, int kind)
    : r700WizardPageCP(parent), m_kind(kind)
{
    CreateControls();
    GetSizer()->Fit(this);
    m_titel->SetLabel(r700cp::TypText(kind));
    Layout();
}

r700WizardPageCPTyp::~r700WizardPageCPTyp()
{
    if (m_zielModel)
        m_zielModel->DecRef();
}

void r700WizardPageCPTyp::CreateControls()
{
    const int b = FromDIP(5);
    auto* haupt = new wxBoxSizer(wxVERTICAL);
    SetSizer(haupt);
    auto* kopf = new wxBoxSizer(wxHORIZONTAL);
    haupt->Add(kopf, 0, 0, 0);
    m_titel = new wxStaticText(this, wxID_STATIC, "Dummy", wxDefaultPosition, wxDefaultSize, 0, "staticText");
    m_titel->SetFont(wxFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Tahoma"));
    kopf->Add(m_titel, 0, wxLEFT | wxRIGHT | wxTOP, b);
    m_status = new wxStaticText(this, wxID_STATIC, "Dummy");
    m_status->SetForegroundColour(wxColour(255, 0, 0));
    kopf->Add(m_status, 0, wxLEFT | wxRIGHT | wxTOP | wxALIGN_BOTTOM, b);
    haupt->Add(
        new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL, "staticLine"),
        0, wxEXPAND | wxALL, b);
    auto* koerper = new wxBoxSizer(wxHORIZONTAL);
    haupt->Add(koerper, 1, wxEXPAND, 0);

    const long stil = wxDV_SINGLE | wxDV_HORIZ_RULES | wxDV_VERT_RULES;
    m_quelle = new wxDataViewListCtrl(this, wxID_ANY, wxDefaultPosition,
                                      ConvertDialogToPixels(wxSize(130, 217)), stil);
    m_quelle->AppendTextColumn(_("Nr"), wxDATAVIEW_CELL_INERT, ConvertDialogToPixels(wxSize(24, 0)).x,
                               wxALIGN_LEFT, 0);
    m_quelle->AppendTextColumn(_("Einfügen"), wxDATAVIEW_CELL_INERT, FromDIP(175), wxALIGN_LEFT,
                               wxDATAVIEW_COL_RESIZABLE);
    koerper->Add(m_quelle, 20, wxEXPAND | wxALL, b);

    auto* mitte = new wxBoxSizer(wxVERTICAL);
    koerper->Add(mitte, 0, wxALIGN_CENTER_VERTICAL, 0);
    mitte->Add(
        new wxStaticBitmap(this, wxID_STATIC,
                           wxArtProvider::GetBitmap(wxART_GO_FORWARD, wxART_OTHER, FromDIP(wxSize(65, 75))),
                           wxDefaultPosition, wxDefaultSize, 0, "staticBitmap"),
        0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxBOTTOM, 4 * b);
    mitte->AddStretchSpacer(1);
    m_zuweisen = new wxButton(this, ID_CP_ZUWEISEN, _("Zuweisen >"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "button");
    mitte->Add(m_zuweisen, 0, wxEXPAND | wxALL, b);
    m_zurueck = new wxButton(this, ID_CP_ZURUECK, _("< Zurück"), wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "button");
    mitte->Add(m_zurueck, 0, wxEXPAND | wxALL, b);

    m_ziel = new wxDataViewListCtrl(this, wxID_ANY, wxDefaultPosition,
                                    wxSize(-1, ConvertDialogToPixels(wxSize(0, 217)).y), stil);
    m_zielModel = new DVModelZeich;
    m_ziel->AssociateModel(m_zielModel);
    m_ziel->AppendTextColumn(_("Nr"), wxDATAVIEW_CELL_INERT, ConvertDialogToPixels(wxSize(24, 0)).x,
                             wxALIGN_LEFT, 0);
    m_ziel->AppendTextColumn(_("Zugewiesen"), wxDATAVIEW_CELL_INERT, ConvertDialogToPixels(wxSize(101, 0)).x,
                             wxALIGN_LEFT, wxDATAVIEW_COL_RESIZABLE);
    m_renderer = new PURenderer;
    m_ziel->AppendColumn(new wxDataViewColumn(wxString(), m_renderer, 2, FromDIP(30), wxALIGN_CENTER, 0),
                         "long");
    m_ziel->AppendTextColumn(_("Zeichnung"), wxDATAVIEW_CELL_INERT, FromDIP(175), wxALIGN_LEFT,
                             wxDATAVIEW_COL_RESIZABLE);
    koerper->Add(m_ziel, 39, wxEXPAND | wxALL, b);

    m_quelle->Bind(wxEVT_DATAVIEW_ITEM_BEGIN_DRAG, &r700WizardPageCPTyp::OnBeginDragQuelle, this);
    m_quelle->Bind(wxEVT_DATAVIEW_ITEM_DROP_POSSIBLE, &r700WizardPageCPTyp::OnDropPossibleQuelle, this);
    m_quelle->Bind(wxEVT_DATAVIEW_ITEM_DROP, &r700WizardPageCPTyp::OnDropQuelle, this);
    m_ziel->Bind(wxEVT_DATAVIEW_ITEM_BEGIN_DRAG, &r700WizardPageCPTyp::OnBeginDragZiel, this);
    m_ziel->Bind(wxEVT_DATAVIEW_ITEM_DROP_POSSIBLE, &r700WizardPageCPTyp::OnDropPossibleZiel, this);
    m_ziel->Bind(wxEVT_DATAVIEW_ITEM_DROP, &r700WizardPageCPTyp::OnDropZiel, this);
    m_ziel->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &r700WizardPageCPTyp::OnSelectionChangedZiel, this);
    m_ziel->Bind(wxEVT_DATAVIEW_ITEM_VALUE_CHANGED, &r700WizardPageCPTyp::OnValueChangedZiel, this);
    for (wxDataViewListCtrl* liste : {m_quelle, m_ziel}) {
        liste->EnableDragSource(r700CPDnDFormat());
        liste->EnableDropTarget(r700CPDnDFormat());
    }
    Layout();
}

int r700WizardPageCPTyp::GetHellSpalte() const
{
    return m_zielModel->m_hellSpalte;
}

void r700WizardPageCPTyp::SetHellSpalte(int spalte)
{
    m_zielModel->m_hellSpalte = spalte;
    m_ziel->Refresh();
}

void r700WizardPageCPTyp::Fuelle(r700CopyPaste* model)
{
    SetCopyPaste(model);
    SetSkip(model->IsErledigt(m_kind));
    m_quelle->DeleteAllItems();
    m_quellZeilen.clear();
    for (int s = 0; s < model->GetQuellAnz(m_kind); ++s)
        if (model->IsEinfuegen(m_kind, s) && !model->IsZugewiesen(m_kind, s))
            AddQuellZei(s);
    m_ziel->DeleteAllItems();
    m_zielModel->m_farben.clear();
    for (int t = 0; t < model->GetAnz(m_kind); ++t) {
        wxVector<wxVariant> zeile;
        zeile.push_back(model->GetZeiText(m_kind, 1, t));
        zeile.push_back(model->GetZeiText(m_kind, 3, t));
        zeile.push_back(wxVariant(long(model->GetPuState(m_kind, t))));
        zeile.push_back(model->GetZeiText(m_kind, 5, t));
        m_ziel->AppendItem(zeile);
        m_zielModel->m_farben.push_back(model->GetZeiFarbe(m_kind, t));
    }
    UpdateAnzOffen();
}

int r700WizardPageCPTyp::QuellZeileVon(int position) const
{
    return position >= 0 && size_t(position) < m_quellZeilen.size() ? m_quellZeilen[size_t(position)] : -1;
}

int r700WizardPageCPTyp::AddQuellZei(int s)
{
    const auto it = std::upper_bound(m_quellZeilen.begin(), m_quellZeilen.end(), s);
    const int position = int(it - m_quellZeilen.begin());
    m_quellZeilen.insert(it, s);
    wxVector<wxVariant> zeile;
    zeile.push_back(m_model->GetZeiText(m_kind, 0, s));
    zeile.push_back(m_model->GetZeiText(m_kind, 2, s));
    m_quelle->InsertItem(unsigned(position), zeile);
    return position;
}

void r700WizardPageCPTyp::RemoveQuellZei(int position)
{
    if (position < 0 || size_t(position) >= m_quellZeilen.size())
        return;
    m_quellZeilen.erase(m_quellZeilen.begin() + position);
    m_quelle->DeleteItem(unsigned(position));
}

void r700WizardPageCPTyp::UpdateAnzOffen()
{
    const int offen = m_model ? m_model->GetAnzOffen(m_kind) : 0;
    m_status->SetLabel(offen > 0 ? wxString::Format(_("(%d nicht zugewiesen)"), offen) : wxString());
    Layout();
}

void r700WizardPageCPTyp::SetZielZeile(int t)
{
    if (t < 0 || t >= m_ziel->GetItemCount())
        return;
    m_ziel->SetTextValue(m_model->GetZeiText(m_kind, 3, t), unsigned(t), 1);
    m_ziel->SetValue(wxVariant(long(m_model->GetPuState(m_kind, t))), unsigned(t), 2);
}

void r700WizardPageCPTyp::DoZuweisen(int i, int t)
{
    wxCHECK_RET(i > -1 && t > -1, "from > -1 && to > -1");
    const int s = QuellZeileVon(i);
    const int vorher = m_model->Zuweisen(m_kind, s, t);
    RemoveQuellZei(i);
    SetZielZeile(t);
    m_ziel->SelectRow(unsigned(t));
    if (vorher != -1)
        AddQuellZei(vorher);
    UpdateAnzOffen();
}

void r700WizardPageCPTyp::DoZurueck(int t)
{
    wxCHECK_RET(t > -1, "from > -1");
    const int s = m_model->Zurueck(m_kind, t);
    if (s != -1) {
        SetZielZeile(t);
        m_quelle->SelectRow(unsigned(AddQuellZei(s)));
    }
    UpdateAnzOffen();
}

void r700WizardPageCPTyp::DoVerschieben(int von, int nach)
{
    wxCHECK_RET(von > -1 && nach > -1, "from > -1 && to > -1");
    const int vorher = m_model->Verschieben(m_kind, von, nach);
    SetZielZeile(von);
    SetZielZeile(nach);
    m_ziel->SelectRow(unsigned(nach));
    if (vorher != -1) {
        m_quelle->SelectRow(unsigned(AddQuellZei(vorher)));
        UpdateAnzOffen();
    }
}

void r700WizardPageCPTyp::DoZeiVerschieben(int von, int nach)
{
    wxCHECK_RET(von > -1 && nach > -1, "from > -1 && to > -1");
    m_model->ZeiVerschieben(m_kind, von, nach);
    RefreshPuStates();
    RefreshZeichnung();
    m_ziel->SelectRow(unsigned(nach));
}

void r700WizardPageCPTyp::RefreshPuStates()
{
    for (int t = 0; t < m_ziel->GetItemCount(); ++t)
        m_ziel->SetValue(wxVariant(long(m_model->GetPuState(m_kind, t))), unsigned(t), 2);
}

void r700WizardPageCPTyp::RefreshZeichnung()
{
    m_zielModel->m_farben.clear();
    for (int t = 0; t < m_ziel->GetItemCount(); ++t) {
        m_ziel->SetTextValue(m_model->GetZeiText(m_kind, 5, t), unsigned(t), 3);
        m_zielModel->m_farben.push_back(m_model->GetZeiFarbe(m_kind, t));
    }
}

void r700WizardPageCPTyp::RefreshTyp()
{
    if (!m_model || !m_model->UpdateTyp(m_kind))
        return;
    if (m_kind != r700cp::BenDefBez) {
        RefreshZeichnung();
        return;
    }
    bool geaendert = false;
    for (int s = 0; s < m_model->GetQuellAnz(m_kind); ++s) {
        const bool offen = m_model->IsEinfuegen(m_kind, s) && !m_model->IsZugewiesen(m_kind, s);
        const auto it = std::find(m_quellZeilen.begin(), m_quellZeilen.end(), s);
        if (offen && it == m_quellZeilen.end()) {
            AddQuellZei(s);
            geaendert = true;
        } else if (!offen && it != m_quellZeilen.end()) {
            RemoveQuellZei(int(it - m_quellZeilen.begin()));
            geaendert = true;
        }
    }
    for (int t = 0; t < m_ziel->GetItemCount(); ++t)
        if (m_model->GetZeiText(m_kind, 3, t) != m_ziel->GetTextValue(unsigned(t), 1)) {
            SetZielZeile(t);
            geaendert = true;
        }
    SetSkip(m_model->IsErledigt(m_kind));
    if (geaendert) {
        m_ziel->UnselectAll();
        m_quelle->UnselectAll();
        UpdateAnzOffen();
    }
}

// ---------------------------------------------------------------- handlers

int r700WizardPageCPTyp::AusgewaehltZiel() const
{
    return m_ziel->GetSelectedRow();
}

int r700WizardPageCPTyp::AusgewaehltQuelle() const
{
    return m_quelle->GetSelectedRow();
}

void r700WizardPageCPTyp::OnUpdateButtons(wxUpdateUIEvent& event)
{
    if (!m_model) {
        event.Enable(false);
        return;
    }
    const int s = QuellZeileVon(AusgewaehltQuelle());
    const int t = AusgewaehltZiel();
    const bool z = GetHellSpalte() == 3;
    if (event.GetId() == ID_CP_ZUWEISEN)
        event.Enable(!z && s > -1 && t > -1 && m_model->CanDragEinfuegen(m_kind, s) &&
                     m_model->CanZuweisen(m_kind, s, t));
    else
        event.Enable(!z && t > -1 && m_model->CanZurueck(m_kind, t));
}

void r700WizardPageCPTyp::OnZuweisen(wxCommandEvent&)
{
    const int i = AusgewaehltQuelle();
    const int t = AusgewaehltZiel();
    const int s = QuellZeileVon(i);
    if (i > -1 && t > -1 && m_model->CanDragEinfuegen(m_kind, s) && m_model->CanZuweisen(m_kind, s, t))
        DoZuweisen(i, t);
}

void r700WizardPageCPTyp::OnZurueck(wxCommandEvent&)
{
    const int t = AusgewaehltZiel();
    if (t > -1 && m_model->CanZurueck(m_kind, t))
        DoZurueck(t);
}

void r700WizardPageCPTyp::ZelleUnterMaus(const wxDataViewListCtrl* liste, int& row, int& column)
{
    wxDataViewItem item;
    wxDataViewColumn* spalte = nullptr;
    liste->HitTest(liste->ScreenToClient(wxGetMousePosition()), item, spalte);
    row = item.IsOk() ? liste->ItemToRow(item) : -1;
    column = spalte ? int(spalte->GetModelColumn()) : -1;
}

bool r700WizardPageCPTyp::LiesDaten(const wxDataViewEvent& event, DragInfo& info) const
{
    CpDragDaten daten{};
    if (event.GetDataFormat() != r700CPDnDFormat() || event.GetDataSize() != sizeof(daten) ||
        !event.GetDataBuffer())
        return false;
    std::memcpy(&daten, event.GetDataBuffer(), sizeof(daten));
    info.liste = daten.liste == cpQuellListe ? m_quelle : daten.liste == cpZielListe ? m_ziel : nullptr;
    info.zeile = daten.zeile;
    info.spalte = daten.spalte;
    return info.liste != nullptr;
}

void r700WizardPageCPTyp::StarteDrag(wxDataViewEvent& event, const wxDataViewListCtrl* liste, int zeile,
                                     int spalte)
{
    const CpDragDaten daten{liste == m_quelle ? cpQuellListe : cpZielListe, zeile, spalte};
    auto* data = new wxCustomDataObject(r700CPDnDFormat());
    data->SetData(sizeof(daten), &daten);
    event.SetDataObject(data);
    m_drag = {liste, zeile, spalte};
}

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
