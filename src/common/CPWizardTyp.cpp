// The kind page of the paste wizards: its controls, the source rows kept in
// order, the three operations mirrored in the lists, the buttons and the
// drag records.
#include "common/CPWizard.h"

#include "common/DVModelZeich.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dnd.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

namespace
{

// 32-bit fields: list identity, row and, for pages that drag single cells,
// the model column.
struct CptDragDaten {
    int32_t liste;
    int32_t zeile;
    // Must stay the last field: pages that drag whole rows send the record cut off just before it.
    int32_t spalte;
};

// The list identity inside the running program: 1 the source list, 2 the
// target list of one page.
constexpr int32_t cptQuellListe = 1;
constexpr int32_t cptZielListe = 2;

} // namespace

wxIMPLEMENT_ABSTRACT_CLASS(CPWizardPageTyp, CPWizardPage);

// clang-format off
wxBEGIN_EVENT_TABLE(CPWizardPageTyp, CPWizardPage)
    EVT_UPDATE_UI(ID_CP_ZUWEISEN, CPWizardPageTyp::OnUpdateButtons)
    EVT_UPDATE_UI(ID_CP_ZURUECK, CPWizardPageTyp::OnUpdateButtons)
    EVT_BUTTON(ID_CP_ZUWEISEN, CPWizardPageTyp::OnZuweisen)
    EVT_BUTTON(ID_CP_ZURUECK, CPWizardPageTyp::OnZurueck)
wxEND_EVENT_TABLE();
// clang-format on

CPWizardPageTyp::CPWizardPageTyp(wxWizard* parent, const wxString& titel)
    : CPWizardPage(parent), m_titelText(titel)
{
}

void CPWizardPageTyp::Baue()
{
    if (IstGebaut())
        return;
    // Made with the wizard's window when that came first.
    Erstelle();
    // Asked again because Erstelle() can come back with the page already built: it may make the
    // wizard's window, which measures the first kind page and builds it for that. Without this
    // test that page would get its controls twice.
    if (IstGebaut())
        return;
    CreateControls();
    GetSizer()->Fit(this);
    m_titel->SetLabel(m_titelText);
    Layout();
    m_quelle->Bind(wxEVT_DATAVIEW_ITEM_BEGIN_DRAG, &CPWizardPageTyp::OnBeginDragQuelle, this);
    m_quelle->Bind(wxEVT_DATAVIEW_ITEM_DROP_POSSIBLE, &CPWizardPageTyp::OnDropPossibleQuelle, this);
    m_quelle->Bind(wxEVT_DATAVIEW_ITEM_DROP, &CPWizardPageTyp::OnDropQuelle, this);
    m_ziel->Bind(wxEVT_DATAVIEW_ITEM_BEGIN_DRAG, &CPWizardPageTyp::OnBeginDragZiel, this);
    m_ziel->Bind(wxEVT_DATAVIEW_ITEM_DROP_POSSIBLE, &CPWizardPageTyp::OnDropPossibleZiel, this);
    m_ziel->Bind(wxEVT_DATAVIEW_ITEM_DROP, &CPWizardPageTyp::OnDropZiel, this);
    m_ziel->Bind(wxEVT_DATAVIEW_ITEM_VALUE_CHANGED, &CPWizardPageTyp::OnValueChangedZiel, this);
    // Must come before the filling, since FuelleListen() on a page not yet built only sets
    // m_fuellen again.
    Gebaut();
    if (m_fuellen) {
        m_fuellen = false;
        FuelleListen();
    }
}

// Measures the page with a pending fill held back, so that Baue() leaves the lists empty and the
// rows have no say in the size. The pending fill is made up for afterwards.
wxSize CPWizardPageTyp::GroesseOhneZeilen()
{
    const bool fuellen = std::exchange(m_fuellen, false);
    Baue();
    const wxSize groesse = GetBestSize();
    if (fuellen)
        FuelleListen();
    return groesse;
}

CPWizardPageTyp::~CPWizardPageTyp()
{
    // Gives back the reference held since the model was made with new; the list control holds its
    // own. The pointer is null if the controls were never built.
    if (m_zielModel)
        m_zielModel->DecRef();
}

void CPWizardPageTyp::CreateControls()
{
    const int b = FromDIP(5);
    auto* haupt = new wxBoxSizer(wxVERTICAL);
    SetSizer(haupt);
    auto* kopf = new wxBoxSizer(wxHORIZONTAL);
    haupt->Add(kopf, 0, 0, 0);
    m_titel = new wxStaticText(this, wxID_STATIC, "Dummy", wxDefaultPosition, wxDefaultSize, 0, "staticText");
    m_titel->SetFont(wxFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Tahoma"));
    kopf->Add(m_titel, 0, wxLEFT | wxRIGHT | wxTOP, b);
    // The placeholder stays until UpdateAnzOffen() writes the count or an empty text.
    m_status = new wxStaticText(this, wxID_STATIC, "Dummy");
    m_status->SetForegroundColour(wxColour(255, 0, 0));
    kopf->Add(m_status, 0, wxLEFT | wxRIGHT | wxTOP | wxALIGN_BOTTOM, b);
    haupt->Add(
        new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL, "staticLine"),
        0, wxEXPAND | wxALL, b);
    auto* koerper = new wxBoxSizer(wxHORIZONTAL);
    haupt->Add(koerper, 1, wxEXPAND, 0);

    // Single selection is what the buttons rely on: at most one row in each list is selected.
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
    // The model goes in before the columns, because appending a column also registers it in the
    // model the control has at that moment.
    m_ziel->AssociateModel(m_zielModel);
    // The order fixes the model columns used elsewhere: 0 number, 1 assigned source, 2 direction
    // arrow, 3 drawing. SetZielZeile() and RefreshZeichnung() address them by these numbers.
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
    // Both lists send and accept the same format, so a record has to say which list it came from.
    for (wxDataViewListCtrl* liste : {m_quelle, m_ziel}) {
        liste->EnableDragSource(CPDnDFormat());
        liste->EnableDropTarget(CPDnDFormat());
    }
    Layout();
}

void CPWizardPageTyp::FuelleListen()
{
    // Set even when there are no controls yet, so the page path is right before the page is ever
    // built.
    SetSkip(Erledigt());
    if (!IstGebaut()) {
        // Baue() sees this mark and fills the lists as soon as the controls exist.
        m_fuellen = true;
        return;
    }
    m_quelle->DeleteAllItems();
    // m_quellZeilen maps list positions to source rows. If only sources 1 and 3 of five are open,
    // it holds {1, 3}, and position 1 means source 3. It must change together with the list.
    m_quellZeilen.clear();
    m_ziel->DeleteAllItems();
    m_zielModel->m_farben.clear();
    for (int s = 0; s < QuellAnz(); ++s)
        if (QuelleOffen(s))
            AddQuellZei(s);
    // Each target gets a row, assigned or not, so the row number in this list equals t. The other
    // methods use it without a mapping.
    for (int t = 0; t < ZielAnz(); ++t) {
        wxVector<wxVariant> zeile;
        zeile.push_back(NrText(t));
        zeile.push_back(ZugewiesenText(t));
        zeile.push_back(wxVariant(PuState(t)));
        zeile.push_back(ZeichnungText(t));
        m_ziel->AppendItem(zeile);
        // One colour for each row, in row order, beside the cell values.
        m_zielModel->m_farben.push_back(ZielFarbe(t));
    }
    UpdateAnzOffen();
}

void CPWizardPageTyp::SetZielZeile(int t)
{
    if (!IstGebaut() || t < 0 || t >= m_ziel->GetItemCount())
        return;
    // Assigning changes only the assigned text and the arrow, so the other two columns are left
    // alone. The row numbers of the list are checked above, so a t outside it is ignored.
    m_ziel->SetTextValue(ZugewiesenText(t), unsigned(t), 1);
    m_ziel->SetValue(wxVariant(PuState(t)), unsigned(t), 2);
}

void CPWizardPageTyp::RefreshZeichnung()
{
    if (!IstGebaut())
        return;
    m_zielModel->m_farben.clear();
    for (int t = 0; t < m_ziel->GetItemCount(); ++t) {
        const wxString zeichnung = ZeichnungText(t);
        if (m_ziel->GetTextValue(unsigned(t), 3) != zeichnung)
            m_ziel->SetTextValue(zeichnung, unsigned(t), 3);
        m_zielModel->m_farben.push_back(ZielFarbe(t));
    }
    // The colours are not cell values, so replacing them alone does not redraw anything; the
    // repaint makes them visible.
    m_ziel->Refresh();
}

// Brings the lists in line with the model by touching only rows that differ, instead of filling
// them anew.
void CPWizardPageTyp::RefreshZuweisungen()
{
    // Lists made later are filled from the model as it is then.
    if (!IstGebaut()) {
        SetSkip(Erledigt());
        return;
    }
    bool geaendert = false;
    for (int s = 0; s < QuellAnz(); ++s) {
        const bool offen = QuelleOffen(s);
        // Searched afresh for each source, because adding and removing shifts the positions. From
        // {1, 3}, with source 1 now assigned and source 2 open, the loop goes to {3} and then to
        // {2, 3}.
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
        if (ZugewiesenText(t) != m_ziel->GetTextValue(unsigned(t), 1)) {
            SetZielZeile(t);
            geaendert = true;
        }
    SetSkip(Erledigt());
    // Rows may have moved under the selection, so it is dropped, but only if something changed;
    // otherwise the user keeps it.
    if (geaendert) {
        m_ziel->UnselectAll();
        m_quelle->UnselectAll();
        UpdateAnzOffen();
    }
}

int CPWizardPageTyp::QuellZeileVon(int position) const
{
    // A list without a selection reports -1, which comes out as -1 here too, so callers need to
    // test only the result.
    return position >= 0 && size_t(position) < m_quellZeilen.size() ? m_quellZeilen[size_t(position)] : -1;
}

int CPWizardPageTyp::AddQuellZei(int s)
{
    Baue();
    // Finds the place that keeps the source rows ascending. Adding 3 to {1, 4} gives position 1
    // and {1, 3, 4}.
    const auto it = std::upper_bound(m_quellZeilen.begin(), m_quellZeilen.end(), s);
    // Worked out before the insert, which makes the iterator invalid.
    const int position = int(it - m_quellZeilen.begin());
    m_quellZeilen.insert(it, s);
    m_quelle->InsertItem(unsigned(position), QuellZeile(s));
    return position;
}

void CPWizardPageTyp::RemoveQuellZei(int position)
{
    Baue();
    if (position < 0 || size_t(position) >= m_quellZeilen.size())
        return;
    // Mapping and list lose the same position, or later positions would point to the wrong source.
    m_quellZeilen.erase(m_quellZeilen.begin() + position);
    m_quelle->DeleteItem(unsigned(position));
}

void CPWizardPageTyp::UpdateAnzOffen()
{
    if (!IstGebaut())
        return;
    // Without a model nothing is counted and the text stays empty, just as with no open rows.
    const int offen = HatModell() ? AnzOffen() : 0;
    m_status->SetLabel(offen > 0 ? wxString::Format(_("(%d nicht zugewiesen)"), offen) : wxString());
    Layout();
}

// Here i is a position in the source list, not a source row, while t is a target row. Zuweisen()
// gets the translated source row and returns the one that t held before, or -1.
void CPWizardPageTyp::DoZuweisen(int i, int t)
{
    Baue();
    wxCHECK_RET(i > -1 && t > -1, "from > -1 && to > -1");
    const int vorher = Zuweisen(QuellZeileVon(i), t);
    // Removed before the displaced source is added, since adding can shift positions. With {1, 4},
    // i = 1 and 2 displaced, the list goes to {1} and then {1, 2}; the other way round, position 1
    // would be source 2.
    RemoveQuellZei(i);
    SetZielZeile(t);
    m_ziel->SelectRow(unsigned(t));
    if (vorher != -1)
        AddQuellZei(vorher);
    UpdateAnzOffen();
}

void CPWizardPageTyp::DoZurueck(int t)
{
    Baue();
    wxCHECK_RET(t > -1, "from > -1");
    const int s = Zurueck(t);
    // With -1 there was nothing to give back, and both lists stay as they are.
    if (s != -1) {
        SetZielZeile(t);
        // The returned source is selected, so it can be assigned elsewhere straight away.
        m_quelle->SelectRow(unsigned(AddQuellZei(s)));
    }
    UpdateAnzOffen();
}

void CPWizardPageTyp::DoVerschieben(int von, int nach)
{
    Baue();
    wxCHECK_RET(von > -1 && nach > -1, "from > -1 && to > -1");
    const int vorher = Verschieben(von, nach);
    // Both target rows are rewritten, since the move changes the one left as well as the one
    // reached.
    SetZielZeile(von);
    SetZielZeile(nach);
    m_ziel->SelectRow(unsigned(nach));
    // Only a source pushed out of its target becomes open again. A move to a free target leaves
    // the number of open rows as it was, so the count is not renewed.
    if (vorher != -1) {
        m_quelle->SelectRow(unsigned(AddQuellZei(vorher)));
        UpdateAnzOffen();
    }
}

int CPWizardPageTyp::AusgewaehltZiel() const
{
    // Gives -1 when nothing is selected. It reads the control, so the page has to be built.
    return m_ziel->GetSelectedRow();
}

int CPWizardPageTyp::AusgewaehltQuelle() const
{
    return m_quelle->GetSelectedRow();
}

// wxWidgets sends this again and again while idle, so the buttons follow selection and model
// without further calls.
void CPWizardPageTyp::OnUpdateButtons(wxUpdateUIEvent& event)
{
    if (!HatModell() || !TastenAktiv()) {
        event.Enable(false);
        return;
    }
    const int s = QuellZeileVon(AusgewaehltQuelle());
    const int t = AusgewaehltZiel();
    if (event.GetId() == ID_CP_ZUWEISEN)
        event.Enable(s > -1 && t > -1 && CanDrag(s) && CanZuweisen(s, t));
    else
        event.Enable(t > -1 && CanZurueck(t));
}

void CPWizardPageTyp::OnZuweisen(wxCommandEvent&)
{
    const int i = AusgewaehltQuelle();
    const int t = AusgewaehltZiel();
    const int s = QuellZeileVon(i);
    // The same conditions as for enabling the button, tested once more because its state dates
    // from the last update event.
    if (HatModell() && s > -1 && t > -1 && CanDrag(s) && CanZuweisen(s, t))
        DoZuweisen(i, t);
}

void CPWizardPageTyp::OnZurueck(wxCommandEvent&)
{
    const int t = AusgewaehltZiel();
    if (HatModell() && t > -1 && CanZurueck(t))
        DoZurueck(t);
}

void CPWizardPageTyp::ZelleUnterMaus(const wxDataViewListCtrl* liste, int& row, int& column)
{
    wxDataViewItem item;
    wxDataViewColumn* spalte = nullptr;
    // The mouse position is in screen coordinates, but HitTest() wants those of the list.
    liste->HitTest(liste->ScreenToClient(wxGetMousePosition()), item, spalte);
    row = item.IsOk() ? liste->ItemToRow(item) : -1;
    // The model column is used, not the place on screen, so it matches the numbers from
    // CreateControls(). Beside any cell, row or column becomes -1.
    column = spalte ? int(spalte->GetModelColumn()) : -1;
}

// Three 32-bit fields make 12 bytes with the column and 8 without. Writing and reading both ask
// here, so a record of the other length is turned down.
std::size_t CPWizardPageTyp::DragGroesse() const
{
    return MitSpalte() ? sizeof(CptDragDaten) : offsetof(CptDragDaten, spalte);
}

bool CPWizardPageTyp::LiesDaten(const wxDataViewEvent& event, DragInfo& info) const
{
    // The column keeps its -1 when the short record is copied over the first two fields.
    CptDragDaten daten{0, -1, -1};
    if (event.GetDataFormat() != CPDnDFormat() || event.GetDataSize() != DragGroesse() ||
        !event.GetDataBuffer())
        return false;
    std::memcpy(&daten, event.GetDataBuffer(), DragGroesse());
    // The record carries a number, not a pointer, which is turned into this page's own list here.
    // An unknown number gives nullptr, and the answer is false.
    info.liste = daten.liste == cptQuellListe ? m_quelle : daten.liste == cptZielListe ? m_ziel : nullptr;
    info.zeile = daten.zeile;
    info.spalte = daten.spalte;
    return info.liste != nullptr;
}

void CPWizardPageTyp::StarteDrag(wxDataViewEvent& event, const wxDataViewListCtrl* liste, int zeile,
                                 int spalte)
{
    const CptDragDaten daten{liste == m_quelle ? cptQuellListe : cptZielListe, zeile, spalte};
    auto* data = new wxCustomDataObject(CPDnDFormat());
    // SetData() copies the bytes, so the local record may end with this method.
    data->SetData(DragGroesse(), &daten);
    event.SetDataObject(data);
    // The page keeps the same details for itself, with the list as a pointer instead of its
    // number.
    m_drag = {liste, zeile, spalte};
}
