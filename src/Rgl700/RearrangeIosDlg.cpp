// The dialog that renumbers a current controller's inputs and outputs.
#include "Rgl700/RearrangeIosDlg.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/io/DataEingang.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/dnd.h>
#include <wx/listbook.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <cstring>

// Built on the first call and then shared: the drag source, the drop target and the handlers'
// format checks must agree on one format, or a page would refuse its own rows.
const wxDataFormat& r700RearrangeIOFormat()
{
    static const wxDataFormat format("PelkoRearrangeIOFormat");
    return format;
}

// Colours column 1 alone. A row beyond m_farben, a null colour or black returns false and leaves
// the control's default text colour in force. m_farben runs parallel to the list rows and holds
// pointers, so the colours must outlive the painting.
bool r700RearrangeIOsDVModel::GetAttrByRow(unsigned row, unsigned col, wxDataViewItemAttr& attr) const
{
    if (col != 1 || row >= m_farben.size() || !m_farben[row] || *m_farben[row] == *wxBLACK)
        return false;
    attr.SetColour(*m_farben[row]);
    return true;
}

// ------------------------------------------------------------------- page

r700RearrangeIOsCtrl::~r700RearrangeIOsCtrl()
{
    // Data view models are reference counted: AssociateModel takes its own reference, and this
    // gives back the one that came with new. The pointer is null if Create never got that far.
    if (m_dvModel)
        m_dvModel->DecRef();
}

bool r700RearrangeIOsCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                  long style, const wxString& name)
{
    if (!wxPanel::Create(parent, id, pos, size, style | wxTAB_TRAVERSAL, name))
        return false;
    m_liste = new wxDataViewListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxDV_HORIZ_RULES | wxDV_VERT_RULES);
    m_dvModel = new r700RearrangeIOsDVModel;
    // Must precede the columns: AppendTextColumn also registers each column in the list's current
    // store, so columns appended earlier would be missing from this model.
    m_liste->AssociateModel(m_dvModel);
    // The order of the two columns is relied on elsewhere: 0 is the number, 1 the designation.
    // Fuelle pushes its values in this order, and the drag handlers accept column 1 alone.
    m_liste->AppendTextColumn(_("Nr"), wxDATAVIEW_CELL_INERT, ConvertDialogToPixels(wxSize(24, 0)).x,
                              wxALIGN_LEFT, 0);
    m_liste->AppendTextColumn(_("Zeichnung"), wxDATAVIEW_CELL_INERT, FromDIP(175), wxALIGN_LEFT,
                              wxDATAVIEW_COL_RESIZABLE);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_liste, 39, wxEXPAND | wxALL, 0);
    SetSizer(sizer);
    m_liste->Bind(wxEVT_DATAVIEW_ITEM_BEGIN_DRAG, &r700RearrangeIOsCtrl::OnBeginDrag, this);
    m_liste->Bind(wxEVT_DATAVIEW_ITEM_DROP_POSSIBLE, &r700RearrangeIOsCtrl::OnDropPossible, this);
    m_liste->Bind(wxEVT_DATAVIEW_ITEM_DROP, &r700RearrangeIOsCtrl::DoZeiVerschieben, this);
    m_liste->EnableDragSource(r700RearrangeIOFormat());
    m_liste->EnableDropTarget(r700RearrangeIOFormat());
    return true;
}

// Row r of the list stands for row r of this kind in the model, which the page points to but does
// not own. While a row is being appended its colour is not there yet; GetAttrByRow's range test
// covers that moment.
void r700RearrangeIOsCtrl::Fuelle(r700RearrangeIOs* model, int kind)
{
    m_model = model;
    m_kind = kind;
    m_liste->DeleteAllItems();
    m_dvModel->m_farben.clear();
    for (int r = 0; r < model->GetAnz(kind); ++r) {
        wxVector<wxVariant> zeile;
        zeile.push_back(model->GetNrText(kind, r));
        zeile.push_back(model->GetZeiBez(kind, r));
        m_liste->AppendItem(zeile);
        m_dvModel->m_farben.push_back(model->GetZeiFarbe(kind, r));
    }
}

// Rewrites the designations and colours but leaves column 0 alone, because a move shifts
// designations between fixed numbers. The loop stops at the shorter side: with 8 model rows and 6
// list rows, 6 are updated. The colours change without the control's knowledge, hence the Refresh.
void r700RearrangeIOsCtrl::UpdateZeilen()
{
    if (!m_model)
        return;
    m_dvModel->m_farben.clear();
    for (int r = 0; r < m_model->GetAnz(m_kind) && r < m_liste->GetItemCount(); ++r) {
        m_liste->SetTextValue(m_model->GetZeiBez(m_kind, r), unsigned(r), 1);
        m_dvModel->m_farben.push_back(m_model->GetZeiFarbe(m_kind, r));
    }
    m_liste->Refresh();
}

void r700RearrangeIOsCtrl::UpdateSeite()
{
    if (m_model)
        m_model->UpdateTyp(m_kind);
    UpdateZeilen();
}

// Reads the pointer's position at the moment of the call, not the event's row. Either result is -1
// when no row or no column lies under it, so callers must test both.
void r700RearrangeIOsCtrl::ZelleUnterMaus(int& row, int& column) const
{
    wxDataViewItem item;
    wxDataViewColumn* spalte = nullptr;
    m_liste->HitTest(m_liste->ScreenToClient(wxGetMousePosition()), item, spalte);
    row = item.IsOk() ? m_liste->ItemToRow(item) : -1;
    column = spalte ? int(spalte->GetModelColumn()) : -1;
}

void r700RearrangeIOsCtrl::OnBeginDrag(wxDataViewEvent& event)
{
    int row = -1;
    int column = -1;
    ZelleUnterMaus(row, column);
    // Rows that must keep their place are refused here, before a drag starts: outputs the model
    // reports as belonging to a pair, and inputs with a fixed measuring role.
    if (!m_model || !event.GetItem().IsOk() || row < 0 || column != 1 ||
        (m_kind == r700cp::Ausgang && m_model->IsPaarAusgInZei(r700cp::Ausgang, row)) ||
        (m_kind == r700cp::Eingang && m_model->IsEingMessFix(row))) {
        event.Veto();
        return;
    }
    // The payload is the bare row number as four bytes; DoZeiVerschieben checks for exactly this
    // size. The data object passes to the event and must not be deleted here.
    const int32_t zeile = row;
    auto* data = new wxCustomDataObject(r700RearrangeIOFormat());
    data->SetData(sizeof(zeile), &zeile);
    event.SetDataObject(data);
    // Remembered because OnDropPossible judges the target while the drag is still running, without
    // reading the payload.
    m_dragZeile = row;
}

void r700RearrangeIOsCtrl::OnDropPossible(wxDataViewEvent& event)
{
    int row = -1;
    int column = -1;
    ZelleUnterMaus(row, column);
    if (!m_model || event.GetDataFormat() != r700RearrangeIOFormat() || m_dragZeile < 0 || row < 0 ||
        column != 1 || !m_model->CanZeiVerschieben(m_kind, m_dragZeile, row))
        event.Veto();
}

void r700RearrangeIOsCtrl::DoZeiVerschieben(wxDataViewEvent& event)
{
    // Cleared before the checks, so a refused drop ends the drag as well.
    m_dragZeile = -1;
    int32_t from = -1;
    if (!m_model || event.GetDataFormat() != r700RearrangeIOFormat() || event.GetDataSize() != sizeof(from) ||
        !event.GetDataBuffer()) {
        event.Veto();
        return;
    }
    // Copied only after the size and null tests above, since the buffer is untyped and a shorter
    // one would be read past its end.
    std::memcpy(&from, event.GetDataBuffer(), sizeof(from));
    // The toolkit names the nearest row for a drop below the last one: the
    // cell under the pointer decides, and only the designation column.
    int to = -1;
    int column = -1;
    ZelleUnterMaus(to, column);
    const int anz = m_model->GetAnz(m_kind);
    // The payload is checked against the present row count: with 12 rows, 0 to 11 pass.
    // CanZeiVerschieben is asked again, as the pointer may have moved since the last
    // OnDropPossible.
    if (from < 0 || from >= anz || to < 0 || to >= anz || column != 1 ||
        !m_model->CanZeiVerschieben(m_kind, from, to)) {
        event.Veto();
        return;
    }
    m_model->ZeiVerschieben(m_kind, from, to);
    UpdateZeilen();
    m_liste->SelectRow(unsigned(to));
}

// ------------------------------------------------------------------ pages

r700RearrangeIOsCtrlList::~r700RearrangeIOsCtrlList() = default;

// A kind without rows gets no page, and its slot in m_seiten stays as it was; users of the array
// test for null.
void r700RearrangeIOsCtrlList::ErzeugeSeiten(r700RearrangeIosDlg& dialog)
{
    ReglerQ9* regler = m_model ? m_model->GetRegler() : nullptr;
    for (int k = 0; k < r700cp::Anz; ++k) {
        if (!m_model || m_model->GetAnz(k) == 0 || k == r700cp::BenDefBez)
            continue;
        if (k == r700cp::Eingang) {
            // The input page is worth showing only if some input can be moved. The search starts
            // at index 1, so entry 0 doesn't count, and a missing list or one holding just that
            // entry gives no page.
            const std::vector<r700Eingang>* ein = regler ? regler->GetEingaenge() : nullptr;
            bool frei = false;
            for (size_t n = 1; ein && n < ein->size(); ++n)
                frei = frei || !(*ein)[n].IsMessFix();
            if (!frei)
                continue;
        }
        auto* seite = new r700RearrangeIOsCtrl;
        seite->Create(dialog.GetListbook());
        m_seiten[size_t(k)] = seite;
    }
}

void r700RearrangeIOsCtrlList::FuelleSeiten()
{
    for (int k = 0; k < r700cp::Anz; ++k)
        if (r700RearrangeIOsCtrl* seite = m_seiten[size_t(k)])
            seite->Fuelle(m_model, k);
}

// ----------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r700RearrangeIosDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(r700RearrangeIosDlg, wxDialog)
    EVT_LISTBOOK_PAGE_CHANGED(wxID_ANY, r700RearrangeIosDlg::OnPageChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    r700RearrangeIosDlg::r700RearrangeIosDlg() = default;

r700RearrangeIosDlg::r700RearrangeIosDlg(wxWindow* parent, ReglerQ9* regler)
    : wxDialog(parent, wxID_ANY, _("Ein-/Ausgänge ordnen"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog")
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_listbook =
        new wxListbook(this, wxWindow::NewControlId(), wxDefaultPosition, FromDIP(wxSize(430, 500)), 0);
    sizer->Add(m_listbook, 1, wxEXPAND | wxALL, FromDIP(5));
    sizer->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    // The order matters: the model must be initialised before ErzeugeSeiten asks it for row
    // counts, and the listbook must exist as the pages' parent. Skipped kinds leave no gap in the
    // book, so a page's position can differ from its kind: without kind 1, kind 2 moves up to
    // position 1 if kind 0 has a page.
    m_model.Init(regler);
    m_seiten.m_model = &m_model;
    m_seiten.ErzeugeSeiten(*this);
    m_seiten.FuelleSeiten();
    for (int k = 0; k < r700cp::Anz; ++k)
        if (r700RearrangeIOsCtrl* seite = m_seiten.m_seiten[size_t(k)])
            AddPage(r700CPTyp::GetText(k), seite);
    SetSizerAndFit(sizer);
    Centre(wxBOTH);
}

void r700RearrangeIosDlg::AddPage(const wxString& text, wxWindow* page)
{
    m_listbook->AddPage(page, text, false);
}

// Null for a kind out of range as well as for one without a page.
r700RearrangeIOsCtrl* r700RearrangeIosDlg::GetSeite(int kind) const
{
    return kind >= 0 && kind < r700cp::Anz ? m_seiten.m_seiten[size_t(kind)] : nullptr;
}

void r700RearrangeIosDlg::OnPageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    // Book events travel up from child windows, so one from another book inside the dialog must
    // not be taken for this one.
    if (event.GetEventObject() != m_listbook)
        return;
    const int alt = event.GetOldSelection();
    wxWindow* verlassen =
        alt >= 0 && size_t(alt) < m_listbook->GetPageCount() ? m_listbook->GetPage(size_t(alt)) : nullptr;
    r700RearrangeIOsCtrl* ausgaenge = GetSeite(r700cp::Ausgang);
    r700RearrangeIOsCtrl* paare = GetSeite(r700cp::AusPaar);
    if (!verlassen)
        return;
    // Outputs and output pairs are refreshed crosswise: leaving one page recomputes the other from
    // the model, even if a third page is being opened. Pages are compared by window because their
    // positions vary.
    if (ausgaenge && verlassen == ausgaenge && paare)
        paare->UpdateSeite();
    else if (paare && verlassen == paare && ausgaenge)
        ausgaenge->UpdateSeite();
}

// Returns false without a drawing or command processor and on Cancel; otherwise the result is that
// of Submit. The new order leaves the dialog as a map and reaches the controller through a
// command, not by direct writing here.
bool r700EinAusOrdnen(wxWindow* parent, ReglerQ9& regler)
{
    d2aDrawing* drawing = regler.GetDrawing();
    d2aCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (!processor)
        return false;
    regler.ConnUpdateQuiet(false);
    r700RearrangeIosDlg dialog(parent, &regler);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    r700cp::Map map;
    dialog.GetModel().GetNeueOrdnung(map);
    return processor->Submit(new d2aCommand_r700RearrangeIOs(&regler, map), true);
}
