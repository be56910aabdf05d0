// The data-logging dialog of the current generation and its command.
#include "Rgl700/fixed/DataDatLogDlg.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/fixed/DataSystemwert.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/values/DataWertProperty.h"
#include "common/ZODatLogRows.h"
#include "common/ZOFixedColours.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZOTranslation.h"
#include "common/ZOTreeKeys.h"
#include "common/ZoNotebook.h"

#include <derav2a/general/d2aCommandProcessor.h>

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>

#include <algorithm>
#include <cstring>
#include <functional>

wxIMPLEMENT_DYNAMIC_CLASS(r700DatLogDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(r700DatLogDlg, wxDialog)
    EVT_BUTTON(r700DatLogDlg::IdInsert, r700DatLogDlg::OnInsert)
    EVT_BUTTON(r700DatLogDlg::IdRemove, r700DatLogDlg::OnRemove)
    EVT_TREE_SEL_CHANGED(r700DatLogDlg::IdTree, r700DatLogDlg::OnSelectionChanged)
    EVT_NOTEBOOK_PAGE_CHANGED(r700DatLogDlg::IdNotebook, r700DatLogDlg::OnPageChanged)
    EVT_PG_SELECTED(r700DatLogDlg::IdGridAnalog, r700DatLogDlg::OnGridSelected)
    EVT_PG_SELECTED(r700DatLogDlg::IdGridDigital, r700DatLogDlg::OnGridSelected)
    EVT_PG_CHANGED(r700DatLogDlg::IdGridAllgemein, r700DatLogDlg::OnGeneralChanged)
    EVT_BUTTON(r700DatLogDlg::IdAlleLoeschenAnalog, r700DatLogDlg::OnClearAll)
    EVT_BUTTON(r700DatLogDlg::IdAlleLoeschenDigital, r700DatLogDlg::OnClearAll)
    EVT_BUTTON(r700DatLogDlg::IdStandardAnalog, r700DatLogDlg::OnLoadStandard)
    EVT_BUTTON(r700DatLogDlg::IdStandardDigital, r700DatLogDlg::OnLoadStandard)
    EVT_TREE_BEGIN_DRAG(r700DatLogDlg::IdTree, r700DatLogDlg::OnTreeBeginDrag)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    const wxColour r700DLBenutzt(230, 230, 255);
    const wxColour r700DLUeber(135, 255, 135);

    // The drag data: 4 bytes, the token of the drag the dialog started.
    class r700DLDataObject : public wxDataObjectSimple
    {
    public:
        // The default token 0 is what the drop target starts with; BeginDrag does not hand it out
        // for a running drag.
        explicit r700DLDataObject(uint32_t token = 0)
            : wxDataObjectSimple(wxDataFormat("r700DLDataFormat")), m_Token(token)
        {
        }
        size_t GetDataSize() const override { return sizeof m_Token; }
        bool GetDataHere(void* buf) const override
        {
            std::memcpy(buf, &m_Token, sizeof m_Token);
            return true;
        }
        bool SetData(size_t len, const void* buf) override
        {
            if (len != sizeof m_Token)
                return false;
            std::memcpy(&m_Token, buf, sizeof m_Token);
            return true;
        }
        uint32_t m_Token;
    };

    class r700DLDropTarget : public wxDropTarget
    {
    public:
        // The base class takes over the data object and deletes it. The dialog is only borrowed:
        // it is the parent of the grid that owns this target.
        explicit r700DLDropTarget(r700DatLogDlg* dlg) : wxDropTarget(new r700DLDataObject), m_Dlg(dlg) {}

        wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult) override
        {
            return m_Dlg->DragOver(wxPoint(x, y));
        }
        void OnLeave() override { m_Dlg->DragLeave(); }
        wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override
        {
            // GetData copies what was dropped into the target's own data object, so the token may
            // be read only afterwards. The cast holds because the constructor supplied that
            // object.
            if (!GetData())
                return wxDragError;
            const auto* data = static_cast<const r700DLDataObject*>(GetDataObject());
            return m_Dlg->DropData(wxPoint(x, y), data->m_Token, def);
        }

    private:
        r700DatLogDlg* m_Dlg;
    };

    // The picture between tree and entries: an item carried to the right.
    wxBitmap r700DLBild()
    {
        wxBitmap bild(65, 75);
        wxMemoryDC dc(bild);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(wxColour(80, 80, 160), 2));
        dc.SetBrush(wxBrush(r700DLBenutzt));
        dc.DrawRectangle(4, 8, 26, 14);
        dc.DrawRectangle(35, 52, 26, 14);
        // One unbroken line: down from the upper box, right to the tip at (31, 58), then out and
        // back over the tip for the two barbs.
        const wxPoint pfeil[] = {{17, 24}, {17, 58}, {31, 58}, {27, 53}, {31, 58}, {27, 63}};
        dc.DrawLines(int(std::size(pfeil)), pfeil);
        // The bitmap is released from the device context before it is returned, since a bitmap
        // still selected into one must not be used elsewhere.
        dc.SelectObject(wxNullBitmap);
        return bild;
    }

    // The labels of the variables a numbered source of the type offers.
    wxArrayString r700DLVarTexte(ReglerQ9 & regler, int32_t typ)
    {
        // A temporary variable of the controller is pointed at element 1 of the type and asked for
        // its list. The texts then stand for all elements of the type, and the position in the
        // result is the variable index the tree items store.
        r700EinVar var(&regler, "dl", wxString(), r700EinVarTyp("", 2, U8), true);
        var.SetQuelle(typ, 1, 0, 0);
        wxArrayString texte;
        var.GetQuelleAvListe(texte);
        return texte;
    }

    // The room of the screen the dialog is on.
    wxRect r700DLBildschirm(const wxWindow* dialog)
    {
        const int display = wxDisplay::GetFromWindow(dialog);
        return wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    }

    wxString r700DLText(int nr, const wxString& text)
    {
        return wxString::Format("%i: %s", nr, text);
    }

} // namespace

// Needed by wxIMPLEMENT_DYNAMIC_CLASS. An object made this way has no controls, since only the
// other constructor calls CreateControls.
r700DatLogDlg::r700DatLogDlg() = default;

r700DatLogDlg::r700DatLogDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, pos, size, style, "dialog");
    CreateControls();
    // Limits only the height, to the work area of the screen. It comes after Create because the
    // screen is found from the window.
    SetMaxSize(wxSize(wxDefaultCoord, r700DLBildschirm(this).GetHeight()));
    GetSizer()->SetSizeHints(this);
    Centre();
}

r700DatLogDlg::~r700DatLogDlg()
{
    // The grids are child windows and still exist after this body has run, so their handler on the
    // dialog is taken off first. The test covers an object without controls.
    for (wxPropertyGrid* grid : m_Grid)
        if (grid)
            grid->Unbind(wxEVT_CHAR, &r700DatLogDlg::OnGridChar, this);
}

// Builds tree, buttons and notebook and fixes the page order the other methods rely on: 0 analog,
// 1 digital, 2 general. m_Grid uses the same index for the first two pages. The rows stay empty
// until Set.
void r700DatLogDlg::CreateControls()
{
    const int b = FromDIP(5);
    auto* haupt = new wxBoxSizer(wxVERTICAL);
    auto* oben = new wxBoxSizer(wxHORIZONTAL);
    haupt->Add(oben, 1, wxEXPAND);

    auto* links = new wxStaticBoxSizer(wxVERTICAL, this, ZOTr("Verfügbare Parameter"));
    links->SetMinSize(FromDIP(wxSize(185, -1)));
    m_Tree = new wxTreeCtrl(links->GetStaticBox(), IdTree, wxDefaultPosition, wxDefaultSize,
                            wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_MULTIPLE | wxTR_HIDE_ROOT);
    ZOTreeTakesKeys(*m_Tree);
    links->Add(m_Tree, 1, wxEXPAND | wxALL, b);
    oben->Add(links, 0, wxEXPAND | wxALL, b);

    auto* mitte = new wxBoxSizer(wxVERTICAL);
    mitte->AddStretchSpacer();
    mitte->Add(new wxStaticBitmap(this, wxID_STATIC, r700DLBild()), 0,
               wxALIGN_CENTER_HORIZONTAL | wxTOP | wxBOTTOM, FromDIP(20));
    mitte->AddStretchSpacer();
    m_Insert = new wxButton(this, IdInsert, "=>");
    mitte->Add(m_Insert, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    m_Remove = new wxButton(this, IdRemove, PTR_("<="));
    mitte->Add(m_Remove, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    mitte->AddStretchSpacer(3);
    oben->Add(mitte, 0, wxEXPAND);

    m_Notebook = new ZoNotebook(this, IdNotebook);
    oben->Add(m_Notebook, 1, wxEXPAND | wxALL, b);
    const struct {
        const char* titel;
        wxWindowID grid, loeschen, standard;
        char art;
        const char* label;
    } seiten[] = {
        {PTR_("Analoge Werte"), IdGridAnalog, IdAlleLoeschenAnalog, IdStandardAnalog, 'A', "ANALOG %d"},
        {PTR_("Digitale Werte"), IdGridDigital, IdAlleLoeschenDigital, IdStandardDigital, 'D', "DIGITAL %d"}};
    for (int page = 0; page < 2; ++page) {
        const auto& s = seiten[page];
        auto* panel = new wxPanel(m_Notebook);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        wxPropertyGrid* grid = new ZOPropertyGrid(panel, s.grid, wxDefaultPosition, wxDefaultSize,
                                                  wxPG_STATIC_LAYOUT | wxPG_STATIC_SPLITTER);
        grid->SetExtraStyle(wxPG_EX_MULTIPLE_SELECTION);
        grid->SetDropTarget(new r700DLDropTarget(this));
        for (int n = 1; n <= r700DatLog::AnzEintraege; ++n) {
            // The row's name, such as A:5, is its link to the entry: Eintrag parses it, and
            // FillGrid builds the same name to set the text.
            wxPGProperty* row = grid->Append(new wxStringProperty(
                wxString::Format(ZOTr(s.label), n) + "  ", wxString::Format("%c:%i", s.art, n), wxString()));
            row->SetEditor(ZOGetPGTextCtrlEditor());
            row->ChangeFlag(wxPG_PROP_READONLY, true);
        }
        // Key events do not travel up to the dialog as command events do, so a line in the event
        // table would not see them.
        grid->Bind(wxEVT_CHAR, &r700DatLogDlg::OnGridChar, this);
        // Each page's grid fits its own labels once its page gives it room.
        ZOLabelsFitWhenSized(*grid);
        m_Grid[page] = grid;
        sizer->Add(grid, 1, wxEXPAND | wxALL, b);
        auto* knoepfe = new wxBoxSizer(wxHORIZONTAL);
        knoepfe->Add(new wxButton(panel, s.loeschen, ZOTr("Alle löschen")), 0, wxALL, b);
        knoepfe->AddStretchSpacer();
        knoepfe->Add(new wxButton(panel, s.standard, ZOTr("Standard laden")), 0, wxALL, b);
        sizer->Add(knoepfe, 0, wxEXPAND);
        panel->SetSizer(sizer);
        m_Notebook->AddPage(panel, ZOTr(s.titel), page == 0);
    }
    // As wide as a label of 37 letters plus the labels the rows need.
    wxPGProperty* probe = m_Grid[0]->Append(new wxStringProperty(wxString('W', 37), "probe", wxString()));
    // Two measurements of column 0 are added up: one with the 37-letter row, one after it is gone
    // and the column is fitted to the real labels.
    m_Grid[0]->FitColumns();
    const int breiteProbe = m_Grid[0]->GetState()->GetColumnWidth(0);
    // The probe must be gone before the grid is used: UpdateColours counts rows by position, and
    // the probe's name stands for no entry.
    m_Grid[0]->DeleteProperty(probe);
    m_Grid[0]->FitColumns();
    const int breite = breiteProbe + m_Grid[0]->GetState()->GetColumnWidth(0);
    for (wxPropertyGrid* grid : m_Grid)
        grid->SetMinSize(wxSize(breite, FromDIP(350)));

    auto* panel = new wxPanel(m_Notebook);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_Allgemein = new ZOPropertyGrid(panel, IdGridAllgemein);
    m_SDRow = new WertEnumProperty(ZOTr("Datenlogging auf SD-Karte"), "SDLog");
    m_Allgemein->Append(m_SDRow);
    m_IntervRow = new WertProperty(ZOTr("Intervallzeit"), "Interv", wxString());
    m_Allgemein->Append(m_IntervRow);
    ZOLabelsFitWhenSized(*m_Allgemein);
    sizer->Add(m_Allgemein, 1, wxEXPAND | wxALL, b);
    panel->SetSizer(sizer);
    m_Notebook->AddPage(panel, ZOTr("Allgemein"), false);

    haupt->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, b);
    SetSizer(haupt);
}

// ---------------------------------------------------------------- data

bool r700DatLogDlg::Set(const r700DatLog& config)
{
    // The dialog works on this copy; the caller's configuration stays unchanged until the result
    // is fetched with Get.
    m_DatLog = config;
    auto* regler = dynamic_cast<ReglerQ9*>(config.GetRegler());
    if (regler && regler->HasDatLog()) {
        m_SDRow->SetWert(config.m_SDLog);
        m_IntervRow->SetWert(config.m_Interv);
    } else if (m_Allgemein) {
        // Deleting the page destroys the grid and its two rows, so the pointers are cleared with
        // it. From then on a null m_SDRow tells Get and UpdateStates that there is no general
        // page, and the test above keeps another call from deleting it again.
        m_Notebook->DeletePage(2);
        m_Allgemein = nullptr;
        m_SDRow = nullptr;
        m_IntervRow = nullptr;
    }
    if (regler) {
        // The tree is filled first because FitTree measures its items. Without a ReglerQ9 it is
        // not filled at all.
        FillTree(*regler);
        FitTree();
    }
    // Here 2 stands for both lists, not for the general page.
    FillGrid(2);
    m_Insert->Disable();
    m_Remove->Disable();
    wxTreeItemIdValue cookie;
    const wxTreeItemId erstes = m_Tree->GetFirstChild(m_Tree->GetRootItem(), cookie);
    if (erstes.IsOk())
        m_Tree->SelectItem(erstes);
    UpdateStates();
    Layout();
    return true;
}

bool r700DatLogDlg::Get(r700DatLog& config)
{
    // The sources are already current in the copy, as inserting and deleting write straight to it.
    // SD switch and interval live in their rows until now; without those rows the values given to
    // Set go back.
    config = m_DatLog;
    if (m_SDRow) {
        m_SDRow->GetWert(config.m_SDLog);
        m_IntervRow->GetWert(config.m_Interv);
    }
    return true;
}

void r700DatLogDlg::UpdateStates()
{
    if (!m_SDRow)
        return;
    // The row is read into a copy, so m_DatLog keeps its own value until Get.
    WertNeinJa sd = m_DatLog.m_SDLog;
    m_SDRow->GetWert(sd);
    m_Allgemein->EnableProperty(m_IntervRow, sd.GetWert() == 1);
}

// The tree as wide as its widest item at the item's depth, with room for
// the scroll bar that comes once groups are opened, up to a third of the
// screen: every source shows whole where the dialog can grow for it.
void r700DatLogDlg::FitTree()
{
    // The tree places the text of an item of a depth (the groups 0) that
    // many indents and one more, and its spacing, from its left edge.
    const int indent = int(m_Tree->GetIndent());
    int widest = 0;
    std::function<void(const wxTreeItemId&, int)> walk = [&](const wxTreeItemId& item, int depth) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = m_Tree->GetFirstChild(item, cookie); child.IsOk();
             child = m_Tree->GetNextChild(item, cookie)) {
            // With an indent of 20, a variable at depth 2 starts at 3 * 20 = 60, and its text
            // width is added to that.
            widest =
                std::max(widest, (depth + 1) * indent + m_Tree->GetTextExtent(m_Tree->GetItemText(child)).x);
            walk(child, depth + 1);
        }
    };
    walk(m_Tree->GetRootItem(), 0);
    if (widest == 0)
        return;
    const int frame = m_Tree->GetSize().x - m_Tree->GetClientSize().x;
    const int width = int(m_Tree->GetSpacing()) + widest + FromDIP(8) +
                      wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_Tree) + frame;
    // The first cap is a third of the screen, 640 on one 1920 wide. The sizer's minimum used below
    // already includes this size, so the excess over 1024 can be taken off the tree: at 1100 it
    // gives up 76, but it does not fall below FromDIP(150).
    m_Tree->SetMinSize(
        wxSize(std::min(width, r700DLBildschirm(this).GetWidth() / 3), m_Tree->GetMinSize().y));
    // The dialog fits a screen of 1024 columns: a tree that would make it
    // wider gives up the difference and scrolls.
    if (const int wider = ClientToWindowSize(GetSizer()->GetMinSize()).x - 1024; wider > 0)
        m_Tree->SetMinSize(
            wxSize(std::max(m_Tree->GetMinSize().x - wider, FromDIP(150)), m_Tree->GetMinSize().y));
    GetSizer()->SetSizeHints(this);
    Centre();
}

void r700DatLogDlg::FillTree(const ReglerQ9& konstRegler)
{
    // The variable texts are read through a variable of the controller.
    auto& regler = const_cast<ReglerQ9&>(konstRegler);
    // This deletes the items' data too, so pointers from SelectedItems, and those kept in m_Drag,
    // do not survive a refill.
    m_Tree->DeleteAllItems();
    const wxTreeItemId root = m_Tree->AddRoot(ZOTr("Alle Elemente"));
    const auto kategorie = [&](const char* text) { return m_Tree->AppendItem(root, ZOTr(text)); };
    // The tree owns the data object from here on. Items with nullptr can be opened and selected
    // but name no source.
    const auto item = [&](const wxTreeItemId& oben, const wxString& text, r700DLTreeItemData* data) {
        return m_Tree->AppendItem(oben, text, -1, -1, data);
    };
    // Numbered elements of one source type, each with its variables.
    const auto nummeriert = [&](const char* text, int32_t typ, int anz,
                                const std::function<wxString(int)>& bez, bool mitVariablen) {
        // The element itself carries variable 0, the same as its first child, so it can be
        // inserted without opening it. The variable texts are fetched once per category.
        const wxTreeItemId kat = kategorie(text);
        const wxArrayString vars = mitVariablen ? r700DLVarTexte(regler, typ) : wxArrayString();
        for (int i = 1; i <= anz; ++i) {
            const wxTreeItemId el = item(kat, r700DLText(i, bez(i)), new r700DLTreeItemData(typ, i, 0, 0));
            for (size_t v = 0; v < vars.size(); ++v)
                item(el, vars[v], new r700DLTreeItemData(typ, i, 0, int32_t(v)));
        }
    };
    // Modules named by id, with their output variables.
    const auto module = [&](const wxTreeItemId& kat, int32_t typ, int nr, const wxString& bez, int id,
                            const wxArrayString& vars) {
        // Functions and devices are identified by id; their number is only part of the label and
        // is stored as 0. The module line itself names no source, its outputs do, and the output
        // labelled 1 has variable index 0.
        const wxTreeItemId el = item(kat, r700DLText(nr, bez), nullptr);
        for (size_t k = 0; k < vars.size(); ++k)
            item(el, r700DLText(int(k) + 1, vars[k]), new r700DLTreeItemData(typ, 0, id, int32_t(k)));
    };

    // Inputs and outputs get a category only if there are any, while fixed values and CAN inputs
    // get theirs even when empty.
    if (regler.GetAnzEingaenge() > 0)
        nummeriert(
            "Eingänge", r700EinVar::QEingang, regler.GetAnzEingaenge(),
            [&](int i) { return regler.GetEingangBez(i); }, true);
    if (regler.GetAnzAusgaenge() > 0)
        nummeriert(
            "Ausgänge", r700EinVar::QAusgang, regler.GetAnzAusgaenge(),
            [&](int i) { return regler.GetAusgangBez(i); }, true);
    const r700Funktionen* funks = regler.GetFunktionen();
    if (funks && funks->GetAnz() > 0) {
        const wxTreeItemId kat = kategorie("Funktionen");
        for (int i = 0; i < funks->GetAnz(); ++i)
            if (const r700Funktion* f = funks->GetFunk(i))
                module(kat, r700EinVar::QFunktion, f->GetNr(), f->GetBez(), f->GetId(),
                       regler.GetFunkAusVarBez(f->GetId()));
    }
    nummeriert(
        "Fixwerte", r700EinVar::QFixwert, regler.GetAnzFixwerte(),
        [&](int i) { return regler.GetFixwertBez(i); }, false);
    const wxTreeItemId sysKat = kategorie(PTR_("Systemwerte"));
    if (const r700Systemwert* sw = regler.GetSystemwerte()) {
        const wxArrayString gruppen = sw->m_Gruppe.GetTexte();
        for (int p = 1; p < sw->GetAnzGruppen() && size_t(p) < gruppen.size(); ++p) {
            const wxTreeItemId gr = item(sysKat, gruppen[size_t(p)], nullptr);
            const wxArrayString werte = sw->GetWertTexte(p);
            // Group and value are stored as the numbers the system value object returns for a
            // position, not as the positions themselves.
            for (size_t v = 0; v < werte.size(); ++v)
                item(gr, werte[v],
                     new r700DLTreeItemData(r700EinVar::QSystemwert, sw->GetGruppeAt(p), 0,
                                            sw->GetWert(p, int(v))));
        }
    }
    if (regler.GetSXBus())
        nummeriert(
            "SX-Eingänge", r700EinVar::QSXEin, regler.GetAnzSXEin(),
            [&](int i) { return regler.GetSXEinBez(i); }, true);
    nummeriert(
        PTR_("CAN-Eingänge Analog"), r700EinVar::QCANEinAnalog, regler.GetAnzCANEinAnalog(),
        [&](int i) { return regler.GetCANEinAnalogBez(i); }, true);
    nummeriert(
        PTR_("CAN-Eingänge Digital"), r700EinVar::QCANEinDigital, regler.GetAnzCANEinDigital(),
        [&](int i) { return regler.GetCANEinDigitalBez(i); }, true);
    if (regler.GetMBus())
        nummeriert(
            "M-Bus Eingänge", r700EinVar::QMBusEin, regler.GetAnzMBusEin(),
            [&](int i) { return regler.GetMBusEinBez(i); }, true);
    if (regler.GetModbus())
        nummeriert(
            "Modbus-Eingänge", r700EinVar::QModbusEin, regler.GetAnzModbusEin(),
            [&](int i) { return regler.GetModbusEinBez(i); }, true);
    if (regler.GetKnx())
        nummeriert(
            "KNX-Eingänge", r700EinVar::QKnxEin, regler.GetAnzKnxEin(),
            [&](int i) { return regler.GetKnxEinBez(i); }, true);
    const r700VexaGeraete* geraete = regler.GetVexaGeraete();
    if (geraete && geraete->GetAnz() > 0) {
        const wxTreeItemId kat = kategorie("VEXA-Geräte");
        for (int i = 0; i < geraete->GetAnz(); ++i)
            if (const r700VexaGeraet* g = geraete->Get(i))
                module(kat, r700EinVar::QVexaGe, g->GetNr(), g->GetBez(), g->GetId(),
                       regler.GetVexaGeAusVarBez(g->GetId()));
    }
}

// ---------------------------------------------------------------- rows

int r700DatLogDlg::GetPage() const
{
    // The notebook gives -1 when no page is selected, which counts as page 0 here. Callers still
    // have to sort out the general page, which has no list.
    const int page = m_Notebook ? m_Notebook->GetSelection() : 0;
    return page < 0 ? 0 : page;
}

// Turns a row's name back into list and number, A:5 into analog and 5. On false, analog is
// unchanged and nr must not be used; wo is the message shown in a debug build.
bool r700DatLogDlg::Eintrag(const wxPGProperty* row, const char* wo, bool& analog, int& nr) const
{
    wxString art;
    if (!row || !ParseDatLogKey(row->GetName(), art, nr) || nr < 1 || nr > r700DatLog::AnzEintraege) {
        wxFAIL_MSG(wo);
        return false;
    }
    analog = art == "A";
    return true;
}

// Writes the source texts of one list, or of both with 2, and recolours them, so this one call
// brings a page up to date after entries have changed.
void r700DatLogDlg::FillGrid(int which)
{
    for (int page = 0; page < 2; ++page) {
        if (which != 2 && which != page)
            continue;
        for (int n = 1; n <= r700DatLog::AnzEintraege; ++n) {
            r700EinVar& eintrag = page == 0 ? m_DatLog.GetAnalog(n) : m_DatLog.GetDigital(n);
            m_Grid[page]->SetPropertyValue(wxString::Format("%c:%i", page == 0 ? 'A' : 'D', n),
                                           eintrag.IsBenutzt() ? eintrag.GetQuelleText() : ZOTr("unbenutzt"));
        }
    }
    UpdateColours(which);
}

// Marks everything up to the highest used entry, gaps included: with entries 2 and 5 used, rows 1
// to 5 are coloured. Rows are matched by counting, so they have to stand in entry order. The
// others go back to the theme colour, which also removes the mark of a drag.
void r700DatLogDlg::UpdateColours(int which)
{
    for (int page = 0; page < 2; ++page) {
        if (which != 2 && which != page)
            continue;
        int hoechster = 0;
        for (int n = 1; n <= r700DatLog::AnzEintraege; ++n)
            if ((page == 0 ? m_DatLog.GetAnalog(n) : m_DatLog.GetDigital(n)).IsBenutzt())
                hoechster = n;
        int n = 0;
        for (wxPropertyGridIterator it = m_Grid[page]->GetIterator(); !it.AtEnd(); ++it) {
            if (++n <= hoechster)
                ZOColourRow(**it, r700DLBenutzt);
            else
                ZOThemeRow(**it);
        }
        m_Grid[page]->Refresh();
    }
}

std::vector<wxPGProperty*> r700DatLogDlg::SelectedRows() const
{
    const int page = GetPage();
    if (page > 1)
        return {};
    const wxArrayPGProperty sel = m_Grid[page]->GetSelectedProperties();
    return std::vector<wxPGProperty*>(sel.begin(), sel.end());
}

// Gives the items that name a source, in the order the tree reports them, which is the order
// InsertIntoDL places them in. Categories and module lines carry no data and drop out. The
// pointers belong to the tree.
r700DatLogDlg::Items r700DatLogDlg::SelectedItems() const
{
    Items items;
    wxArrayTreeItemIds sel;
    m_Tree->GetSelections(sel);
    for (size_t i = 0; i < sel.size(); ++i)
        if (const wxTreeItemId id = sel[i]; id != m_Tree->GetRootItem())
            if (const auto* data = dynamic_cast<const r700DLTreeItemData*>(m_Tree->GetItemData(id)))
                items.push_back(data);
    return items;
}

void r700DatLogDlg::UpdateButtons()
{
    const int page = GetPage();
    if (page > 1) {
        m_Insert->Disable();
        m_Remove->Disable();
        return;
    }
    wxArrayTreeItemIds sel;
    const bool baum = m_Tree->GetSelections(sel) > 0;
    const wxPGProperty* row = m_Grid[page]->GetSelection();
    const bool zeile = row && !row->IsCategory();
    m_Insert->Enable(baum && zeile && !SelectedItems().empty());
    m_Remove->Enable(baum && zeile);
}

// Puts the items into consecutive entries, beginning at the given row, and overwrites what is
// there. The size of gesetzt is also the index of the next item. Afterwards the filled rows are
// the selected ones, and OnInsert goes on from them. False means there was no list row to start
// from.
bool r700DatLogDlg::InsertIntoDL(wxPGProperty* row, const Items& items)
{
    const int page = GetPage();
    if (!row || row->IsCategory() || page > 1)
        return false;
    wxPropertyGrid* grid = m_Grid[page];
    std::vector<wxPGProperty*> gesetzt;
    bool ab = false;
    for (wxPropertyGridIterator it = grid->GetIterator(); !it.AtEnd() && gesetzt.size() < items.size();
         ++it) {
        ab = ab || *it == row;
        bool analog = true;
        int nr = 0;
        if (!ab || !Eintrag(*it, "r700DatLogDlg::InsertIntoDL", analog, nr))
            continue;
        const r700DLTreeItemData& q = *items[gesetzt.size()];
        r700EinVar& eintrag = analog ? m_DatLog.GetAnalog(nr) : m_DatLog.GetDigital(nr);
        const bool perId = q.m_Typ == r700EinVar::QFunktion || q.m_Typ == r700EinVar::QVexaGe;
        eintrag.SetQuelle(q.m_Typ, perId ? 0 : q.m_Nr, q.m_Id, q.m_Var);
        gesetzt.push_back(*it);
    }
    // Four items placed from the last but one row on set two entries and report 2 of 4.
    if (!gesetzt.empty() && gesetzt.size() < items.size())
        wxMessageBox(wxString::Format(ZOTr("Es können nur %1$i der %2$i Werte eingefügt werden."),
                                      int(gesetzt.size()), int(items.size())),
                     "Pelko2", wxOK | wxICON_WARNING, this);
    FillGrid(page);
    grid->ClearSelection(false);
    for (wxPGProperty* r : gesetzt)
        grid->AddToSelection(r);
    return true;
}

// Clears the entry of each row. A null or category row ends it with false, with the rows before it
// already cleared; an empty list gives true.
bool r700DatLogDlg::DeletePara(const std::vector<wxPGProperty*>& rows)
{
    for (const wxPGProperty* row : rows) {
        if (!row || row->IsCategory())
            return false;
        bool analog = true;
        int nr = 0;
        if (!Eintrag(row, "r700DatLogDlg::DeletePara", analog, nr))
            continue;
        (analog ? m_DatLog.GetAnalog(nr) : m_DatLog.GetDigital(nr)).SetQuelle(0, 0, 0, 0);
        FillGrid(analog ? 0 : 1);
    }
    return true;
}

// Makes the following row the only selected one. After the last row the selection stays as it is.
void r700DatLogDlg::SelectNext(wxPGProperty* row)
{
    const int page = GetPage();
    if (page > 1)
        return;
    wxPropertyGrid* grid = m_Grid[page];
    for (wxPropertyGridIterator it = grid->GetIterator(); !it.AtEnd(); ++it) {
        if (*it != row)
            continue;
        if ((++it).AtEnd())
            return;
        grid->SelectProperty(*it, false);
        UpdateColours(page);
        grid->EnsureVisible(*it);
        return;
    }
}

wxPGProperty* r700DatLogDlg::RowAt(const wxPoint& point) const
{
    const int page = GetPage();
    if (page > 1)
        return nullptr;
    wxPGProperty* row = m_Grid[page]->HitTest(point).GetProperty();
    return row && !row->IsCategory() ? row : nullptr;
}

// Finds a category by its displayed, translated text and then goes down by zero-based positions:
// {2, 0} is the first child of its third child. An empty path gives the category, a missing step
// an invalid item.
wxTreeItemId r700DatLogDlg::FindItem(const wxString& kategorie, const std::vector<int>& pfad) const
{
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = m_Tree->GetRootItem();
    wxTreeItemId item = m_Tree->GetFirstChild(root, cookie);
    while (item.IsOk() && m_Tree->GetItemText(item) != kategorie)
        item = m_Tree->GetNextChild(root, cookie);
    for (int pos : pfad) {
        if (!item.IsOk())
            break;
        const wxTreeItemId oben = item;
        item = m_Tree->GetFirstChild(oben, cookie);
        for (int i = 0; i < pos && item.IsOk(); ++i)
            item = m_Tree->GetNextChild(oben, cookie);
    }
    return item;
}

// ---------------------------------------------------------------- drag and drop

uint32_t r700DatLogDlg::BeginDrag()
{
    // The selection is taken now and used at the drop, so only the token has to travel. A return
    // of 0 tells the caller that nothing draggable is selected.
    m_Drag = SelectedItems();
    if (m_Drag.empty())
        return 0;
    static uint32_t zaehler = 0;
    // 0 is kept free as the sign for no drag: when the counter wraps from 4294967295 to 0, it goes
    // straight on to 1. Being static, it is shared by all dialogs, so two of them do not start
    // with the same token.
    m_DragToken = ++zaehler == 0 ? ++zaehler : zaehler;
    m_DragAktiv = true;
    return m_DragToken;
}

// Has to follow a drag whatever its result: DropData then refuses the old token, and no item
// pointers are left behind.
void r700DatLogDlg::EndDrag()
{
    m_DragAktiv = false;
    m_Drag.clear();
}

wxDragResult r700DatLogDlg::DragOver(const wxPoint& point)
{
    const int page = GetPage();
    if (page > 1)
        return wxDragNone;
    // Recolouring first takes the mark off the row the pointer came from. Where there is no row,
    // the drop is refused.
    UpdateColours(page);
    m_Grid[page]->ClearSelection(false);
    wxPGProperty* row = RowAt(point);
    if (row)
        ZOColourRow(*row, r700DLUeber);
    m_Grid[page]->Refresh();
    return row ? wxDragMove : wxDragNone;
}

void r700DatLogDlg::DragLeave()
{
    const int page = GetPage();
    if (page <= 1)
        UpdateColours(page);
}

wxDragResult r700DatLogDlg::DropData(const wxPoint& point, uint32_t token, wxDragResult def)
{
    // The 4 bytes mean something only to the drag this dialog runs.
    const int page = GetPage();
    // After EndDrag, or with a token other than that of the current drag, nothing is inserted.
    if (!m_DragAktiv || token != m_DragToken || page > 1)
        return wxDragError;
    InsertIntoDL(RowAt(point), m_Drag);
    UpdateColours(page);
    UpdateButtons();
    return def;
}

// ---------------------------------------------------------------- events

void r700DatLogDlg::OnInsert(wxCommandEvent&)
{
    const Items items = SelectedItems();
    const int page = GetPage();
    if (items.empty() || page > 1)
        return;
    wxPropertyGrid* grid = m_Grid[page];
    grid->Freeze();
    InsertIntoDL(grid->GetSelection(), items);
    // InsertIntoDL has selected the rows it filled. Moving to the one after the last lets the next
    // press of the button continue there.
    const wxArrayPGProperty sel = grid->GetSelectedProperties();
    if (!sel.empty())
        SelectNext(sel.back());
    grid->Thaw();
    UpdateButtons();
}

void r700DatLogDlg::OnRemove(wxCommandEvent&)
{
    const std::vector<wxPGProperty*> rows = SelectedRows();
    if (DeletePara(rows) && !rows.empty())
        SelectNext(rows.back());
    UpdateButtons();
}

void r700DatLogDlg::OnSelectionChanged(wxTreeEvent&)
{
    UpdateButtons();
}

void r700DatLogDlg::OnPageChanged(wxBookCtrlEvent&)
{
    UpdateButtons();
}

void r700DatLogDlg::OnGridSelected(wxPropertyGridEvent& event)
{
    UpdateButtons();
    const int page = GetPage();
    if (page > 1)
        return;
    // The focus goes to the grid, where OnGridChar listens for the delete key.
    if (event.GetProperty() && !event.GetProperty()->IsCategory())
        m_Grid[page]->SetFocus();
    UpdateColours(page);
}

void r700DatLogDlg::OnGeneralChanged(wxPropertyGridEvent& event)
{
    if (event.GetProperty() == m_SDRow)
        UpdateStates();
    event.Skip();
}

void r700DatLogDlg::OnClearAll(wxCommandEvent&)
{
    const int page = GetPage();
    // The page number serves as the list constant of SetStandard, so the page order and those
    // constants must agree. The buttons for this exist only on pages 0 and 1.
    m_DatLog.SetStandard(page, true);
    FillGrid(page);
}

void r700DatLogDlg::OnLoadStandard(wxCommandEvent&)
{
    const int page = GetPage();
    m_DatLog.SetStandard(page, false);
    FillGrid(page);
}

void r700DatLogDlg::OnTreeBeginDrag(wxTreeEvent& event)
{
    // A drag can start on an item that is not selected yet, and BeginDrag takes only the
    // selection.
    if (event.GetItem().IsOk())
        m_Tree->SelectItem(event.GetItem(), true);
    const uint32_t token = BeginDrag();
    if (token == 0) {
        event.Skip();
        return;
    }
    r700DLDataObject data(token);
    wxDropSource quelle(data, m_Tree);
    // The call does not return before the drag is over, so DropData runs inside it, while m_Drag
    // is still filled. The data object can therefore be a local.
    quelle.DoDragDrop(wxDrag_AllowMove);
    EndDrag();
    if (wxPropertyGrid* grid = GetGrid(GetPage()))
        grid->SetFocus();
}

void r700DatLogDlg::OnGridChar(wxKeyEvent& event)
{
    // Other keys are passed on, and so is the delete key when DeletePara succeeded. The event is
    // swallowed only if a selected row could not be treated as an entry.
    if (!IsDatLogDeleteKey(event) || DeletePara(SelectedRows()))
        event.Skip();
}

// ---------------------------------------------------------------- the command

bool r700EditDatLog(ReglerQ9& regler, wxWindow* parent)
{
    r700DatLog* alt = regler.GetDatLog();
    d2aCommandProcessor* processor = regler.GetDrawingCommandProcessor();
    // Without a configuration there is nothing to edit, and without a processor the change could
    // not be submitted, so no dialog opens.
    if (!alt || !processor)
        return false;
    r700DatLogDlg dlg(parent, r700DatLogDlg::IdDlg, ZOTr("Datenlogging"));
    dlg.Set(*alt);
    if (dlg.ShowModal() != wxID_OK)
        return false;
    // The result goes into an object of its own, and the controller's configuration is left to the
    // command, which gets both the old and the new state. The function returns true once OK was
    // pressed, even if nothing was changed.
    r700DatLog neu(&regler);
    dlg.Get(neu);
    processor->Submit(new d2aCommand_r700DatLog(&regler, *alt, neu), true);
    return true;
}
