/*
 * Lets the user assign sources to the entries of two data sets, one notebook page for each, by
 * button or by dragging from a tree of the controller's elements. Set copies the entries into the
 * dialog and Get copies them out, so edits in between touch only the dialog's own lists. The grids
 * merely display these lists: row names such as "A:3" lead from a row to its entry, and
 * UpdateDatensatz writes the texts after a change. A drag carries an index into m_Eintraege, which
 * FillTree builds together with the tree and which has to stay in step with it.
 */
#include "Rgl500/DataCanDatLogDlg.h"

#include "common/ZODialog.h"
#include "common/ZOFixedColours.h"

#include "Rgl500/DataWertBox.h"
#include "Rgl500/RGL500.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZOStdBreiten.h"
#include "common/ZOTranslation.h"
#include "common/ZoNotebook.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/dnd.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <cstring>

wxIMPLEMENT_DYNAMIC_CLASS(r500CanDatLogDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(r500CanDatLogDlg, wxDialog)
    EVT_BUTTON(r500CanDatLogDlg::IdInsert, r500CanDatLogDlg::OnInsert)
    EVT_BUTTON(r500CanDatLogDlg::IdDelete, r500CanDatLogDlg::OnDelete)
    EVT_TREE_SEL_CHANGED(r500CanDatLogDlg::IdTree, r500CanDatLogDlg::OnTreeSelChanged)
    EVT_PG_SELECTED(r500CanDatLogDlg::IdGrid1, r500CanDatLogDlg::OnGridSelected)
    EVT_PG_SELECTED(r500CanDatLogDlg::IdGrid2, r500CanDatLogDlg::OnGridSelected)
    EVT_BUTTON(r500CanDatLogDlg::IdAlleLoeschen1, r500CanDatLogDlg::OnAlleLoeschen)
    EVT_BUTTON(r500CanDatLogDlg::IdAlleLoeschen2, r500CanDatLogDlg::OnAlleLoeschen)
    EVT_BUTTON(r500CanDatLogDlg::IdStandard1, r500CanDatLogDlg::OnStandardLaden)
    EVT_BUTTON(r500CanDatLogDlg::IdStandard2, r500CanDatLogDlg::OnStandardLaden)
    EVT_TREE_BEGIN_DRAG(r500CanDatLogDlg::IdTree, r500CanDatLogDlg::OnTreeBeginDrag)
    EVT_NOTEBOOK_PAGE_CHANGED(r500CanDatLogDlg::IdNotebook, r500CanDatLogDlg::OnPageChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    const wxColour r500DLHighlight(135, 255, 135);

    // The drag data: 4 bytes, the index of the dragged entry in the dialog's
    // table of tree entries.
    class r500DLDataObject : public wxDataObjectSimple
    {
    public:
        // The format name is private to this dialog's drags, so text or files dragged from
        // elsewhere do not match it.
        r500DLDataObject() : wxDataObjectSimple(wxDataFormat("r500DLDataFormat")) {}
        size_t GetDataSize() const override { return sizeof(uint32_t); }
        bool GetDataHere(void* buf) const override
        {
            // Copied bytewise, because the buffer comes as void* with no promise of alignment.
            std::memcpy(buf, &m_Index, sizeof m_Index);
            return true;
        }
        bool SetData(size_t len, const void* buf) override
        {
            // Too short a buffer is refused and leaves m_Index unchanged; of a longer one only the
            // first 4 bytes are used.
            if (len < sizeof m_Index)
                return false;
            std::memcpy(&m_Index, buf, sizeof m_Index);
            return true;
        }
        uint32_t m_Index = 0;
    };

    class r500DLDropTarget : public wxDropTarget
    {
    public:
        // The base class owns the data object and deletes it. The dialog is only pointed to; the
        // target belongs to a grid inside that dialog and so goes away with it.
        explicit r500DLDropTarget(r500CanDatLogDlg* dlg) : wxDropTarget(new r500DLDataObject), m_Dlg(dlg) {}

        wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override
        {
            return OnDragOver(x, y, def);
        }
        wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult) override
        {
            // Runs for every mouse move, so the colour of the previously hovered row has to be
            // taken off before the next one is marked. Otherwise the highlight would trail behind
            // the mouse.
            const int page = m_Dlg->GetPage();
            m_Dlg->ResetHighlighted(page);
            wxPropertyGrid* grid = m_Dlg->GetGrid(page);
            grid->ClearSelection();
            wxPGProperty* row = m_Dlg->RowAt(wxPoint(x, y));
            if (!row) {
                grid->Refresh();
                // Over a category line or empty space the cursor shows that no drop is possible.
                return wxDragNone;
            }
            ZOColourRow(*row, r500DLHighlight);
            grid->Refresh();
            return wxDragMove;
        }
        void OnLeave() override
        {
            // Without this the last marked row would stay coloured when the drag leaves the grid.
            const int page = m_Dlg->GetPage();
            m_Dlg->ResetHighlighted(page);
            m_Dlg->GetGrid(page)->Refresh();
        }
        wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override
        {
            // GetData fills the data object from the drag; m_Index has no meaning for this drop
            // before that.
            if (!GetData())
                return wxDragError;
            const auto* data = static_cast<r500DLDataObject*>(GetDataObject());
            return m_Dlg->Drop(wxPoint(x, y), data->m_Index) ? def : wxDragNone;
        }

    private:
        r500CanDatLogDlg* m_Dlg;
    };

    // Row names link a row to its entry.
    wxString r500DLRowName(char art, int nr)
    {
        // Gives "A:3" for the third analog row and "D:3" for the third digital one. InsertIntoDL
        // and DeletePara take these names apart again, so the form has to fit ParseDatLogKey.
        return wxString::Format("%c:%i", art, nr);
    }

} // namespace

r500CanDatLogDlg::r500CanDatLogDlg(wxWindow* parent, wxWindowID id, const wxString& title, long style)
{
    // Set before the window is created. It keeps command events of the dialog from travelling on
    // to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, wxDefaultPosition, wxDefaultSize, style, "dialog");
    CreateControls();
    const wxRect anzeige = wxDisplay(this).GetClientArea();
    // Only the height is limited, to the usable area of the display; -1 leaves the width free.
    // This has to come before the sizer's hints are applied.
    SetMaxSize(wxSize(-1, anzeige.height));
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    ZOKeepWithinRoom(*this);
}

void r500CanDatLogDlg::CreateControls()
{
    const int b = FromDIP(5);
    auto* haupt = new wxBoxSizer(wxVERTICAL);
    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    haupt->Add(zeile, 1, wxEXPAND | wxALL, b);

    auto* baum = new wxStaticBoxSizer(wxVERTICAL, this, wxGetTranslation("Verfügbare Parameter"));
    // The root is hidden, so the groups appear as the top level. TreeSelection has to allow for
    // that hidden root.
    m_Tree = new wxTreeCtrl(baum->GetStaticBox(), IdTree, wxDefaultPosition, FromDIP(wxSize(220, 300)),
                            wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT);
    baum->Add(m_Tree, 1, wxEXPAND | wxALL, b);
    zeile->Add(baum, 0, wxEXPAND | wxALL, b);

    auto* mitte = new wxBoxSizer(wxVERTICAL);
    mitte->AddStretchSpacer(3);
    m_Insert = new wxButton(this, IdInsert, "=>");
    mitte->Add(m_Insert, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    m_Delete = new wxButton(this, IdDelete, PTR_("<="));
    mitte->Add(m_Delete, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    mitte->AddStretchSpacer(2);
    m_MasterBox = new r500WertJitBox(this, wxID_ANY, wxGetTranslation("Masterknoten") + PTR_(":"),
                                     ZOStdBreiten::WertEinheit(), wxString());
    mitte->Add(m_MasterBox, 0, wxEXPAND | wxLEFT | wxRIGHT, 3 * b);
    m_TimeoutBox = new r500WertJitBox(this, wxID_ANY, wxGetTranslation("Timeout") + PTR_(":"),
                                      ZOStdBreiten::WertEinheit(), wxString());
    mitte->Add(m_TimeoutBox, 0, wxEXPAND | wxLEFT | wxRIGHT, 3 * b);
    mitte->AddStretchSpacer(1);
    zeile->Add(mitte, 0, wxEXPAND);

    m_Notebook = new ZoNotebook(this, IdNotebook);
    zeile->Add(m_Notebook, 1, wxEXPAND | wxALL, b);
    // Each page has its own ids for grid and buttons, but both ids of a pair lead to the same
    // handler, which asks GetPage which data set is meant.
    const wxWindowID grids[] = {IdGrid1, IdGrid2};
    const wxWindowID loeschen[] = {IdAlleLoeschen1, IdAlleLoeschen2};
    const wxWindowID standard[] = {IdStandard1, IdStandard2};
    for (int page = 0; page < 2; ++page) {
        auto* panel = new wxPanel(m_Notebook);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        m_Grid[page] = new ZOPropertyGrid(panel, grids[page], wxDefaultPosition,
                                          ConvertDialogToPixels(wxSize(500, 350)), wxPG_DEFAULT_STYLE);
        // Several rows can be selected at once, which deleting makes use of; inserting works on a
        // single row.
        m_Grid[page]->SetExtraStyle(wxPG_EX_MULTIPLE_SELECTION);
        // Black on the light cells of a light theme; on a dark one the
        // theme's dark cells keep a text that reads on them.
        ZOThemeGridText(*m_Grid[page]);
        // The grid takes ownership of the drop target, and each grid needs one of its own.
        m_Grid[page]->SetDropTarget(new r500DLDropTarget(this));
        sizer->Add(m_Grid[page], 1, wxEXPAND | wxALL, b);
        auto* knoepfe = new wxBoxSizer(wxHORIZONTAL);
        knoepfe->Add(new wxButton(panel, loeschen[page], wxGetTranslation("Alle löschen")), 0, wxALL, b);
        knoepfe->AddStretchSpacer(1);
        knoepfe->Add(new wxButton(panel, standard[page], wxGetTranslation("Standard laden")), 0, wxALL, b);
        sizer->Add(knoepfe, 0, wxEXPAND);
        panel->SetSizer(sizer);
        m_Notebook->AddPage(panel, wxGetTranslation(page == 0 ? "Datensatz 1" : PTR_("Datensatz 2")),
                            page == 0);

        wxPropertyGrid* grid = m_Grid[page];
        grid->Append(new wxPropertyCategory(wxGetTranslation("Analog")));
        for (int n = 1; n <= r500CanDatLog::AnzAnalog; ++n) {
            wxPGProperty* p =
                grid->Append(new wxStringProperty(wxString::Format(wxGetTranslation("ANALOG %d"), n) + "  ",
                                                  r500DLRowName('A', n), wxString()));
            p->SetEditor(ZOGetPGTextCtrlEditor());
            // The text is only the display of a source. Typing into it would change no entry, so
            // the row is read-only.
            p->ChangeFlag(wxPG_PROP_READONLY, true);
        }
        grid->Append(new wxPropertyCategory(wxGetTranslation("Digital")));
        for (int n = 1; n <= r500CanDatLog::AnzDigital; ++n) {
            wxPGProperty* p =
                grid->Append(new wxStringProperty(wxString::Format(wxGetTranslation("DIGITAL %d"), n) + "  ",
                                                  r500DLRowName('D', n), wxString()));
            p->SetEditor(ZOGetPGTextCtrlEditor());
            p->ChangeFlag(wxPG_PROP_READONLY, true);
        }
        // Bound to the grid directly, since key events do not travel up to the dialog as command
        // events do.
        grid->Bind(wxEVT_CHAR, &r500CanDatLogDlg::OnGridChar, this);
    }
    // Both grids as wide as the first one's labels and values need.
    wxPGProperty* probe = m_Grid[0]->Append(new wxStringProperty("WWWWWWWWWWWWWWWWWWW", "probe", wxString()));
    m_Grid[0]->FitColumns();
    const int w1 = m_Grid[0]->GetState()->GetColumnWidth(0);
    m_Grid[0]->DeleteProperty(probe);
    m_Grid[0]->FitColumns();
    m_Grid[1]->FitColumns();
    const int w2 = m_Grid[0]->GetState()->GetColumnWidth(0);
    // 250 dialog units high: at 350 the dialog is taller than a screen of
    // 768 lines leaves it.
    for (wxPropertyGrid* grid : m_Grid)
        grid->SetMinSize(wxSize(w1 + w2, ConvertDialogToPixels(wxSize(0, 250)).y));

    haupt->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, b);
    SetSizer(haupt);
    Layout();
    Fit();
}

// ---------------------------------------------------------------- data

bool r500CanDatLogDlg::Set(const r500CanDatLog& konfig)
{
    // These are copies: editing works on them, and a cancelled dialog leaves konfig untouched.
    for (int ds = 0; ds < 2; ++ds) {
        m_Digital[ds] = konfig.m_Digital[ds];
        m_Analog[ds] = konfig.m_Analog[ds];
    }
    m_MasterBox->SetWert(konfig.m_Master);
    m_TimeoutBox->SetWert(konfig.m_Timeout);
    // The tree lists the elements of a controller; without one it keeps its present content.
    if (konfig.GetRegler())
        FillTree(*konfig.GetRegler());
    UpdateDatensatz(-1);
    // Nothing is chosen yet in the tree, so there is nothing to insert.
    m_Insert->Disable();
    m_Delete->Disable();
    Layout();
    Fit();
    return true;
}

bool r500CanDatLogDlg::Get(r500CanDatLog& konfig) const
{
    for (int ds = 0; ds < 2; ++ds) {
        konfig.m_Digital[ds] = m_Digital[ds];
        konfig.m_Analog[ds] = m_Analog[ds];
    }
    // The copied entries bring the controller pointers of the dialog's lists along. Passing konfig
    // its own controller sets them all to that one again.
    konfig.SetRegler(konfig.GetRegler());
    m_MasterBox->GetWert(konfig.m_Master);
    m_TimeoutBox->GetWert(konfig.m_Timeout);
    return true;
}

void r500CanDatLogDlg::FillTree(const RGL500& regler)
{
    // Deleting the items also deletes their data objects, to which m_Eintraege points, so the list
    // has to be emptied in the same step.
    m_Tree->DeleteAllItems();
    m_Eintraege.clear();
    const wxTreeItemId root = m_Tree->AddRoot(wxGetTranslation("Alle Elemente"));
    // Adds a leaf and records its data object. q, i and f are the source type, index and function
    // id that SetQuelle later receives; the number in the label is for display only.
    const auto eintrag = [this](const wxTreeItemId& gruppe, int nr, const wxString& bez, int32_t q, int32_t i,
                                int32_t f) {
        // The tree owns the object once it is passed to AppendItem; m_Eintraege only refers to it.
        auto* data = new r500CanDLTreeItemData(q, i, f);
        m_Tree->AppendItem(gruppe, wxString::Format("%i: %s", nr, bez), -1, -1, data);
        m_Eintraege.push_back(data);
    };
    const wxTreeItemId eingang = m_Tree->AppendItem(root, wxGetTranslation("Eingang"));
    for (int n = 1; n <= RGL500::AnzEingaenge; ++n)
        eintrag(eingang, n, regler.m_EingangListe[size_t(n)].GetBez(), 1, n, 0);
    const wxTreeItemId sensor = m_Tree->AppendItem(root, wxGetTranslation("Sensorstatus"));
    // Goes one element further than the group of inputs above, so the list has to hold an element
    // at AnzEingaenge + 1.
    for (int n = 1; n <= RGL500::AnzEingaenge + 1; ++n)
        eintrag(sensor, n, regler.m_EingangListe[size_t(n)].GetBez(), 5, n, 0);
    const wxTreeItemId ausgang = m_Tree->AppendItem(root, wxGetTranslation("Ausgang"));
    for (int n = 1; n <= 14; ++n)
        eintrag(ausgang, n, regler.m_AusgangListe[size_t(n)].GetBez(), 2, n, 0);
    for (const d2aSmrtPtr<r500Funktion>& funk : regler.m_Funktionen.GetListe()) {
        // Unused functions get no group at all, while a used one without output variables still
        // gets an empty group.
        if (funk->GetFunkTyp() == r500FunkTyp::Unbenutzt)
            continue;
        const wxTreeItemId gruppe = m_Tree->AppendItem(root, funk->GetBez());
        for (int j = 1; j <= r500FunkTypen::FMAusVarAnz(funk->GetFunkTyp()); ++j)
            eintrag(gruppe, j, funk->GetAusVarBez(j), 3, j, funk->GetFunkId());
    }
    if (regler.m_Meldungen.GetAnz() > 0) {
        const wxTreeItemId meldung = m_Tree->AppendItem(root, wxGetTranslation("Meldung"));
        for (int n = 1; n <= regler.m_Meldungen.GetAnz(); ++n) {
            const r500Funktion* meld = regler.m_Meldungen.GetMeld(n - 1);
            // The label shows the position in the list, but the source stores the message's own
            // number and its function id.
            eintrag(meldung, n, meld->GetBez(), 6, meld->GetNr(), meld->GetFunkId());
        }
    }
    const wxTreeItemId netz = m_Tree->AppendItem(root, wxGetTranslation("Netzwerk"));
    // Stops before Alle, whereas the status group below includes it as its last leaf.
    for (int n = 1; n < r500Netzwerk::Alle; ++n)
        eintrag(netz, n, regler.m_Netzwerk.m_Eingaenge[size_t(n)].GetName(), 7, n, 0);
    const wxTreeItemId status = m_Tree->AppendItem(root, wxGetTranslation("NW-Status"));
    for (int n = 1; n <= r500Netzwerk::Alle; ++n)
        eintrag(status, n, regler.m_Netzwerk.m_Eingaenge[size_t(n)].GetName(), 4, n, 0);
}

int r500CanDatLogDlg::GetPage() const
{
    // No notebook yet, or no page selected, counts as page 0, so the result can always be used as
    // an index into the arrays of two.
    const int page = m_Notebook ? m_Notebook->GetSelection() : 0;
    return page == 1 ? 1 : 0;
}

// Writes the texts of one data set into its grid, or of both for -1. Rows count from 1 and the
// lists from 0, so "A:1" shows element 0.
void r500CanDatLogDlg::UpdateDatensatz(int page)
{
    for (int p = 0; p < 2; ++p) {
        if (page != -1 && page != p)
            continue;
        for (int n = 1; n <= r500CanDatLog::AnzAnalog; ++n)
            m_Grid[p]->SetPropertyValue(r500DLRowName('A', n), m_Analog[p][size_t(n - 1)].ZuTextCanLog());
        for (int n = 1; n <= r500CanDatLog::AnzDigital; ++n)
            m_Grid[p]->SetPropertyValue(r500DLRowName('D', n), m_Digital[p][size_t(n - 1)].ZuTextCanLog());
    }
}

wxTreeItemId r500CanDatLogDlg::TreeSelection() const
{
    // The generic tree answers its hidden root while nothing is selected.
    const wxTreeItemId item = m_Tree->GetSelection();
    return item.IsOk() && item != m_Tree->GetRootItem() && m_Tree->IsSelected(item) ? item : wxTreeItemId();
}

const r500CanDLTreeItemData* r500CanDatLogDlg::TreeData() const
{
    const wxTreeItemId item = TreeSelection();
    // Group items carry no data object, so they give nullptr just as an empty selection does.
    return item.IsOk() ? dynamic_cast<const r500CanDLTreeItemData*>(m_Tree->GetItemData(item)) : nullptr;
}

std::vector<wxPGProperty*> r500CanDatLogDlg::Selected() const
{
    const wxArrayPGProperty sel = m_Grid[GetPage()]->GetSelectedProperties();
    return std::vector<wxPGProperty*>(sel.begin(), sel.end());
}

void r500CanDatLogDlg::UpdateButtons()
{
    // Selection and page events can arrive while CreateControls is still building the pages,
    // before the second grid exists.
    if (!m_Grid[0] || !m_Grid[1])
        return;
    const bool baum = TreeSelection().IsOk();
    wxPGProperty* row = m_Grid[GetPage()]->GetSelection();
    const bool zeile = row && !row->IsCategory();
    // Inserting needs a leaf of the tree and a real row. Deleting asks only for some selection in
    // the tree, which may be a group.
    m_Insert->Enable(baum && TreeData() && zeile);
    m_Delete->Enable(baum && zeile);
}

// ---------------------------------------------------------------- editing

bool r500CanDatLogDlg::InsertIntoDL(wxPGProperty* row, const r500CanDLTreeItemData& data)
{
    if (!row || row->IsCategory())
        return false;
    wxString art;
    int nr = 0;
    const int page = GetPage();
    // The name is checked against the range of its kind before it becomes an index: "D:3" gives
    // art "D" and nr 3 and so changes element 2 of the digital list.
    if (!ParseDatLogKey(row->GetName(), art, nr) || nr < 1 ||
        nr > (art == "A" ? r500CanDatLog::AnzAnalog : r500CanDatLog::AnzDigital)) {
        wxFAIL_MSG("Assert failure");
        return false;
    }
    std::vector<r500EinVar>& liste = art == "A" ? m_Analog[page] : m_Digital[page];
    liste[size_t(nr - 1)].SetQuelle(data.m_Quelle, data.m_Index, data.m_FunkId);
    // The grid does not follow the list by itself, so the page is written again after the source
    // was set.
    UpdateDatensatz(page);
    m_Grid[page]->SelectProperty(row, false);
    return true;
}

bool r500CanDatLogDlg::DeletePara(const std::vector<wxPGProperty*>& rows)
{
    const int page = GetPage();
    for (wxPGProperty* row : rows) {
        // A category in the selection ends the deletion with false; rows handled before it stay
        // reset. A row whose name does not parse is merely passed over. An empty selection gives
        // true.
        if (!row || row->IsCategory())
            return false;
        wxString art;
        int nr = 0;
        if (!ParseDatLogKey(row->GetName(), art, nr) || nr < 1 ||
            nr > (art == "A" ? r500CanDatLog::AnzAnalog : r500CanDatLog::AnzDigital)) {
            wxFAIL_MSG("Assert failure");
            continue;
        }
        (art == "A" ? m_Analog[page] : m_Digital[page])[size_t(nr - 1)].ResetQuelle();
        UpdateDatensatz(page);
    }
    return true;
}

// Moves on to the next row, so that repeated inserting or deleting works down the grid. Categories
// are skipped, which leads from the last analog row to the first digital one. After the last row
// the selection stays.
void r500CanDatLogDlg::SelectNext(wxPGProperty* row)
{
    wxPropertyGrid* grid = m_Grid[GetPage()];
    bool gefunden = false;
    for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_NORMAL); !it.AtEnd(); ++it) {
        wxPGProperty* p = *it;
        if (p->IsCategory())
            continue;
        if (gefunden) {
            grid->SelectProperty(p, false);
            return;
        }
        // Set on the pass that meets the row; the next pass that is not a category then selects.
        gefunden = p == row;
    }
}

wxPGProperty* r500CanDatLogDlg::RowAt(const wxPoint& punkt) const
{
    wxPropertyGrid* grid = m_Grid[GetPage()];
    const wxPropertyGridHitTestResult treffer = grid->HitTest(punkt);
    wxPGProperty* row = treffer.GetProperty();
    // Category lines count as no row, so callers need only test for nullptr.
    return row && !row->IsCategory() ? row : nullptr;
}

// For an unknown object the answer is the size of the list, an index that Drop turns down.
uint32_t r500CanDatLogDlg::IndexOf(const r500CanDLTreeItemData* data) const
{
    for (size_t i = 0; i < m_Eintraege.size(); ++i)
        if (m_Eintraege[i] == data)
            return uint32_t(i);
    return uint32_t(m_Eintraege.size());
}

bool r500CanDatLogDlg::Drop(const wxPoint& punkt, uint32_t index)
{
    // The 4 bytes mean something only to the drag this dialog started.
    if (!m_ZiehtGerade || index >= m_Eintraege.size())
        return false;
    const int page = GetPage();
    wxPGProperty* row = RowAt(punkt);
    // InsertIntoDL takes care of the entry and the grid text; what follows is needed whether or
    // not a row was hit, to remove the marking left by the drag.
    if (row)
        InsertIntoDL(row, *m_Eintraege[index]);
    ResetHighlighted(page);
    UpdateButtons();
    m_Grid[page]->Refresh();
    return row != nullptr;
}

void r500CanDatLogDlg::ResetHighlighted(int page)
{
    if (page < 0 || page >= 2) {
        wxFAIL_COND_MSG("SelNbPage < 2", "SelNbPage < 2");
        return;
    }
    wxPropertyGrid* grid = m_Grid[page];
    // Gives all rows their theme colours back instead of remembering which one was marked.
    // Categories are never marked and are left out.
    for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_NORMAL); !it.AtEnd(); ++it)
        if (!(*it)->IsCategory())
            ZOThemeRow(**it);
}

// ---------------------------------------------------------------- events

void r500CanDatLogDlg::OnInsert(wxCommandEvent&)
{
    const r500CanDLTreeItemData* data = TreeData();
    wxPGProperty* row = m_Grid[GetPage()]->GetSelection();
    // The selection moves on only after a successful insert, so a refused one leaves the user on
    // the same row.
    if (data && InsertIntoDL(row, *data))
        SelectNext(row);
    UpdateButtons();
}

void r500CanDatLogDlg::OnDelete(wxCommandEvent&)
{
    const std::vector<wxPGProperty*> rows = Selected();
    // DeletePara also answers true for an empty list, so the second test is needed before back().
    if (DeletePara(rows) && !rows.empty())
        SelectNext(rows.back());
    UpdateButtons();
}

void r500CanDatLogDlg::OnTreeSelChanged(wxTreeEvent&)
{
    UpdateButtons();
}

void r500CanDatLogDlg::OnGridSelected(wxPropertyGridEvent& event)
{
    // The buttons depend on the row as well as on the tree, so both selection handlers end up
    // here.
    UpdateButtons();
    if (event.GetProperty() && !event.GetProperty()->IsCategory())
        m_Grid[GetPage()]->SetFocus();
}

void r500CanDatLogDlg::OnAlleLoeschen(wxCommandEvent&)
{
    // Clears just the visible page; the other data set is not touched.
    const int page = GetPage();
    for (r500EinVar& e : m_Analog[page])
        e.ResetQuelle();
    for (r500EinVar& e : m_Digital[page])
        e.ResetQuelle();
    UpdateDatensatz(page);
}

// Restores the sources that the constructor of r500CanDatLog assigns. The numbers are those
// FillTree uses: 1 for inputs, 2 for outputs, 7 for the network. On the second page analog row 1
// gets network input 17, on the first page input 1.
void r500CanDatLogDlg::OnStandardLaden(wxCommandEvent&)
{
    const int page = GetPage();
    for (int n = 1; n <= r500CanDatLog::AnzAnalog; ++n)
        m_Analog[page][size_t(n - 1)].SetQuelle(page == 0 ? 1 : 7, page == 0 ? n : n + 16, 0);
    for (int n = 1; n <= r500CanDatLog::AnzDigital; ++n)
        m_Digital[page][size_t(n - 1)].SetQuelle(page == 0 ? 2 : 7, n, 0);
    UpdateDatensatz(page);
}

void r500CanDatLogDlg::OnTreeBeginDrag(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    // The drag also selects its item, so tree and buttons show what is being dragged.
    if (item.IsOk())
        m_Tree->SelectItem(item);
    const auto* data =
        item.IsOk() ? dynamic_cast<const r500CanDLTreeItemData*>(m_Tree->GetItemData(item)) : nullptr;
    // Groups have no data and cannot be dragged.
    if (!data) {
        event.Skip();
        return;
    }
    r500DLDataObject objekt;
    // The index is passed instead of a pointer, so Drop can check it against the list before using
    // it.
    objekt.m_Index = IndexOf(data);
    wxDropSource quelle(objekt, m_Tree);
    // DoDragDrop returns only when the drag has ended, so Drop runs while the flag is set. The
    // flag has to be cleared right afterwards, or Drop would accept an index that no drag of this
    // dialog supplied.
    m_ZiehtGerade = true;
    quelle.DoDragDrop(wxDrag_AllowMove);
    m_ZiehtGerade = false;
    m_Grid[GetPage()]->SetFocus();
}

void r500CanDatLogDlg::OnPageChanged(wxBookCtrlEvent& event)
{
    if (event.GetSelection() == 0 || event.GetSelection() == 1) {
        UpdateButtons();
    } else {
        m_Insert->Disable();
        m_Delete->Disable();
    }
}

void r500CanDatLogDlg::OnGridChar(wxKeyEvent& event)
{
    // Other keys are passed on at once. For a delete key the selected rows are reset first, and
    // the key is held back only if DeletePara answers false.
    if (!IsDatLogDeleteKey(event) || DeletePara(Selected()))
        event.Skip();
}

// Looks for the first group with this displayed text and returns its child number row, counted
// from 0. An unknown group or too large a row gives an invalid item, so the caller has to test
// IsOk.
wxTreeItemId r500CanDatLogDlg::FindItem(const wxString& gruppe, int row) const
{
    const wxTreeItemId root = m_Tree->GetRootItem();
    // The outer and inner walk each need their own cookie, as the cookie holds the position of a
    // walk.
    wxTreeItemIdValue c1, c2;
    for (wxTreeItemId g = m_Tree->GetFirstChild(root, c1); g.IsOk(); g = m_Tree->GetNextChild(root, c1)) {
        if (m_Tree->GetItemText(g) != gruppe)
            continue;
        wxTreeItemId k = m_Tree->GetFirstChild(g, c2);
        for (int i = 0; i < row && k.IsOk(); ++i)
            k = m_Tree->GetNextChild(g, c2);
        return k;
    }
    return wxTreeItemId();
}
