/*
 * Shows the layers of a d2aLayers set as rows of a grid in which their properties are edited in
 * place. Init keeps the set in m_layers, takes a deep copy as backup and calls Refill, which
 * rebuilds the rows from the records. An edit goes from the grid event through RowLayer to the
 * record and is written at once, with a signal to the drawing, so Cancel works by putting copies
 * of the backup's records in place. The button captions are part of the state: the sort and bulk
 * handlers read them to decide what a click does.
 */
#include <derav2a/canvas/src/dialogs/d2aLayerPropertiesDialog.h>

#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aDrawingEvent.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aFileChooser.h>
#include <derav2a/general/d2aFitToText.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableMap.h>

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/dataview.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

namespace
{

// The leading digits of a cell's text as a 16-bit number (0 without any).
std::uint16_t Number16(const wxString& text)
{
    unsigned long value = 0;
    for (const wxUniChar c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + unsigned(c - '0');
        // Wrapping at 32 bits leaves the low 16 bits right however long the text is. "70000" gives
        // 4464, "12a" gives 12, and "-5" gives 0 because the minus sign ends the number.
        value &= 0xFFFFFFFFul;
    }
    return static_cast<std::uint16_t>(value & 0xFFFF);
}

wxBitmap Swatch(const wxColour& colour)
{
    wxBitmap bitmap(30, 20);
    wxMemoryDC dc(bitmap);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(0, 0, 30, 20);
    return bitmap;
}

wxBitmap PatternSample(const d2aLayerInfo& layer)
{
    d2aMemDcDrawer drawer(40, 20);
    drawer.BeginDraw();
    // White goes under the layer's own fill, so that a transparent fill or the gaps in a stipple
    // show white.
    drawer.SetDrawerFill(*d2aStockFillWhite);
    drawer.DrawRoundedRectangle(0, 0, 40, 20, 0);
    drawer.SetDrawerFill(layer.GetFill());
    drawer.SetDrawerStroke(layer.GetStroke());
    drawer.DrawRoundedRectangle(0, 0, 40, 20, 0);
    drawer.EndDraw();
    return drawer.GetBuffer();
}

wxVariant Picture(const wxBitmap& bitmap)
{
    wxVariant value;
    // A bitmap enters a wxVariant through operator<<, which the variant has no constructor for.
    value << bitmap;
    return value;
}

wxString Variable(const char* name)
{
    // A variable that is not set reads as an empty string, which OnSave takes as the cue to try
    // its second variable.
    return d2aGeneralGlobal::GetVariableMap().GetVariableString(name).value_or(wxString());
}

void SetVariable(const char* name, const wxString& path)
{
    // Keeps the folder alone: "/data/a.cvg" is stored as "/data".
    d2aGeneralGlobal::GetVariableMap().SetVariableString(name, wxFileName(path).GetPath());
}

// Tells the drawing the record belongs to that the record changed.
void SignalRecord(d2aLayerInfo& layer)
{
    // A record without a root belongs to no drawing, and then no signal is sent.
    if (d2aDrawing* root = layer.GetRoot()) {
        d2aComEvent changed(&layer, d2aLayers::LayersChanged);
        root->ProcessEvent(changed);
    }
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(LayerPropertiesDialog, wxDialog)
    EVT_DATAVIEW_ITEM_VALUE_CHANGED(LayerPropertiesDialog::ID_GRID, LayerPropertiesDialog::OnValueChanged)
    EVT_DATAVIEW_ITEM_ACTIVATED(LayerPropertiesDialog::ID_GRID, LayerPropertiesDialog::OnActivated)
    EVT_DATAVIEW_COLUMN_HEADER_CLICK(LayerPropertiesDialog::ID_GRID, LayerPropertiesDialog::OnHeaderClick)
    EVT_BUTTON(LayerPropertiesDialog::ID_SORT, LayerPropertiesDialog::OnSort)
    EVT_BUTTON(LayerPropertiesDialog::ID_HIDE_ALL, LayerPropertiesDialog::OnBulk)
    EVT_BUTTON(LayerPropertiesDialog::ID_SELECTABLE, LayerPropertiesDialog::OnBulk)
    EVT_BUTTON(LayerPropertiesDialog::ID_READ, LayerPropertiesDialog::OnBulk)
    EVT_BUTTON(LayerPropertiesDialog::ID_OUTLINE, LayerPropertiesDialog::OnBulk)
    EVT_BUTTON(LayerPropertiesDialog::ID_HIDE, LayerPropertiesDialog::OnHide)
    EVT_BUTTON(LayerPropertiesDialog::ID_CANCEL, LayerPropertiesDialog::OnCancel)
    EVT_BUTTON(LayerPropertiesDialog::ID_RESTORE, LayerPropertiesDialog::OnRestore)
    EVT_BUTTON(LayerPropertiesDialog::ID_SAVE, LayerPropertiesDialog::OnSave)
    EVT_BUTTON(LayerPropertiesDialog::ID_LOAD, LayerPropertiesDialog::OnLoad)
    EVT_BUTTON(LayerPropertiesDialog::ID_ADD, LayerPropertiesDialog::OnAdd)
    EVT_CLOSE(LayerPropertiesDialog::OnClose)
wxEND_EVENT_TABLE()
    // clang-format on

    LayerPropertiesDialog::LayerPropertiesDialog(wxWindow* parent, d2aLayers* layers, const wxString& title,
                                                 long style, const wxString& name)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style, name),
      m_patterns(std::make_unique<PatternList>())
{
    m_colourData.SetChooseFull(true);
    // One colour dialog is kept for the life of this window, so its settings, custom colours
    // included, last from one choice to the next.
    m_colourDialog = std::make_unique<wxColourDialog>(this, &m_colourData);
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* panel = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxVSCROLL | wxHSCROLL | wxSUNKEN_BORDER, "panel");
    panel->SetScrollRate(1, 1);
    panel->SetMinSize(wxSize(600, 200));
    row->Add(panel, 1, wxEXPAND | wxALL, 5);
    top->Add(row, 1, wxEXPAND | wxALL, 5);
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);
    m_grid = new wxDataViewListCtrl(panel, ID_GRID, wxDefaultPosition, wxDefaultSize, wxDV_SINGLE);
    const auto text = [this](const char* label, int width, wxDataViewCellMode mode) {
        m_grid->AppendTextColumn(label, mode, d2aHeadingWidth(*m_grid, label, width), wxALIGN_LEFT,
                                 wxDATAVIEW_COL_RESIZABLE);
    };
    const auto toggle = [this](const char* label, int width, wxDataViewCellMode mode) {
        m_grid->AppendToggleColumn(label, mode, d2aHeadingWidth(*m_grid, label, width), wxALIGN_LEFT,
                                   wxDATAVIEW_COL_RESIZABLE);
    };
    // AppendBitmapColumn has to be told its model column, which the text and toggle helpers work
    // out themselves. The current column count is the next free number: 7 for fill, after Nr to
    // Read took 0 to 6.
    const auto picture = [this](const char* label, int width) {
        m_grid->AppendBitmapColumn(label, m_grid->GetColumnCount(), wxDATAVIEW_CELL_ACTIVATABLE, width,
                                   wxALIGN_CENTER, wxDATAVIEW_COL_RESIZABLE);
    };
    // The order of these calls fixes the column numbers. The COL_ constants and the values pushed
    // in Refill must follow the same order, or edits would land in the wrong property.
    text("Nr", 40, wxDATAVIEW_CELL_INERT);
    text("Name", wxCOL_WIDTH_DEFAULT, wxDATAVIEW_CELL_EDITABLE);
    // Inert, so availability is shown but cannot be switched here; WriteCell has no case for it.
    toggle("Avai", 30, wxDATAVIEW_CELL_INERT);
    toggle("Vis", 30, wxDATAVIEW_CELL_ACTIVATABLE);
    toggle("Sel", 30, wxDATAVIEW_CELL_ACTIVATABLE);
    toggle("Outl", 35, wxDATAVIEW_CELL_ACTIVATABLE);
    toggle("Read", 40, wxDATAVIEW_CELL_ACTIVATABLE);
    picture("fill", 40);
    picture("stroke", 40);
    picture("pattern", 50);
    text("inMap", 40, wxDATAVIEW_CELL_EDITABLE);
    text("outMap", 40, wxDATAVIEW_CELL_EDITABLE);
    text("order", 40, wxDATAVIEW_CELL_EDITABLE);
    panelSizer->Add(m_grid, 1, wxEXPAND | wxALL, 5);
    panel->SetSizer(panelSizer);

    auto* box = new wxStaticBoxSizer(
        new wxStaticBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "groupBox"),
        wxVERTICAL);
    top->Add(box, 0);
    const auto buttons = [this, box](std::initializer_list<std::pair<int, const char*>> entries,
                                     bool divider) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        for (const auto& [id, label] : entries)
            line->Add(new wxButton(this, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                   "button"),
                      0, wxALL | wxALIGN_CENTER, 0);
        if (divider)
            line->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(2, 20), wxLI_VERTICAL));
        box->Add(line);
    };
    // OnSort and OnBulk compare the captions with literals, so translating or rewording one of
    // them in a single place changes what a click does.
    buttons({{ID_SORT, "Sort Order"},
             {ID_HIDE_ALL, "Hide All"},
             {ID_SELECTABLE, "None Selectable"},
             {ID_READ, "Read Non"},
             {ID_OUTLINE, "OutLine"}},
            false);
    box->Add(
        new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(200, 2), wxLI_HORIZONTAL, "staticLine"), 0,
        wxALL, 2);
    buttons({{ID_HIDE, "Hide"}, {ID_CANCEL, "Cancel"}}, true);
    // Escape does what Cancel does; the toolkit only knows its own cancel id.
    SetEscapeId(ID_CANCEL);
    buttons({{ID_RESTORE, "Restore"}, {ID_SAVE, "Save File"}, {ID_LOAD, "Load File"}, {ID_ADD, "Add Layer"}},
            false);
    SetSizer(top);
    top->SetSizeHints(this);
    Centre(wxBOTH);
    // Comes last, because Refill needs the grid and sets captions on the buttons made above.
    Init(layers);
}

LayerPropertiesDialog::~LayerPropertiesDialog() = default;

wxButton* LayerPropertiesDialog::GetButton(int id) const
{
    return dynamic_cast<wxButton*>(FindWindow(id));
}

void LayerPropertiesDialog::Init(d2aLayers* layers)
{
    if (!layers)
        return;
    // A deep copy keeps later edits of the records out of the backup. It is taken here and not
    // when the dialog is shown, so Cancel undoes everything since the last Init, even if the
    // dialog was hidden in between.
    m_backup = wxStaticCast(layers->Clone(clone_deep), d2aLayers);
    m_layers = layers;
    Refill();
}

void LayerPropertiesDialog::RestoreBackup()
{
    if (!m_layers || !m_backup)
        return;
    // The records are replaced by copies of the backup's, so that edits made
    // after this restore leave the backup as it was.
    m_layers->ReleaseChildObjects(d2aCanvasOFlags::AllFlags);
    // The old records leave the set here, so a d2aLayerInfo pointer taken before this point must
    // not be used after it.
    m_layers->PurgeReleasedChildren();
    if (m_backup->GetChildObjectList())
        for (const d2aCanvasObjectPtr& record : *m_backup->GetChildObjectList())
            if (record)
                m_layers->Append(wxStaticCast(record->Clone(clone_deep), d2aCanvasObject));
    // Flagged before the event and Refill, since both can lead to the set's indexes being read.
    m_layers->SetPending(true);
    SetEvtHandlerEnabled(false);
    // A set that has no root is passed in the root's place.
    d2aComEvent changed(m_layers->GetRoot() ? static_cast<wxObject*>(m_layers->GetRoot()) : m_layers.Get(),
                        static_cast<d2aObject*>(m_layers.Get()), d2aSIG_LAYERS_CHANGED);
    GetEventHandler()->ProcessEvent(changed);
    SetEvtHandlerEnabled(true);
    // The application is handed the event directly, whatever the window's handlers did with it.
    if (wxTheApp)
        wxTheApp->ProcessEvent(changed);
    Refill();
}

void LayerPropertiesDialog::Refill()
{
    m_grid->DeleteAllItems();
    if (!m_layers)
        return;
    const d2aLayerSort& records = m_sortByOrder ? m_layers->GetOrderIndex() : m_layers->GetLayerSort();
    // Each flag starts true and a single record to the contrary clears it, so an empty set counts
    // as none visible, all filled and none read.
    bool noneVisible = true, allFilling = true, noneRead = true;
    for (const d2aLayerInfoPtr& layer : records) {
        wxVector<wxVariant> values;
        values.push_back(wxString::Format("%03d", int(layer->GetLayer())));
        values.push_back(layer->GetName());
        values.push_back(layer->GetAvailable());
        values.push_back(layer->GetVisible());
        values.push_back(layer->GetSelectable());
        // The outline cell shows the inverse of the filled flag; WriteCell inverts it back.
        values.push_back(!layer->GetFill().GetFilled());
        values.push_back(layer->GetRead());
        values.push_back(Picture(Swatch(layer->GetFillColour())));
        values.push_back(Picture(Swatch(layer->GetStrokeColour())));
        values.push_back(Picture(PatternSample(*layer)));
        values.push_back(wxString::Format("%i", int(layer->GetInMap())));
        values.push_back(wxString::Format("%i", int(layer->GetOutMap())));
        values.push_back(wxString::Format("%i", int(layer->GetOrder())));
        m_grid->AppendItem(values);
        noneVisible = noneVisible && !layer->GetVisible();
        allFilling = allFilling && layer->GetFill().GetFilled();
        noneRead = noneRead && !layer->GetRead();
    }
    if (noneVisible) {
        GetButton(ID_HIDE_ALL)->SetLabel("Show All");
        GetButton(ID_SELECTABLE)->SetLabel("All Selectable");
    }
    // The caption names what the next click does, not the present state: while the rows are sorted
    // by order it reads "Sort Layer".
    GetButton(ID_SORT)->SetLabel(m_sortByOrder ? "Sort Layer" : "Sort Order");
    // One layer drawn as outline is enough for "Outline Non"; "Outline All" appears when every
    // record is filled.
    GetButton(ID_OUTLINE)->SetLabel(allFilling ? "Outline All" : "Outline Non");
    if (noneRead)
        GetButton(ID_READ)->SetLabel("Read All");
}

d2aLayerInfo* LayerPropertiesDialog::RowLayer(int row) const
{
    // Covers wxNOT_FOUND (-1) as well, so OnActivated can pass on the result of ItemToRow
    // unchecked.
    if (!m_layers || row < 0 || row >= m_grid->GetItemCount())
        return nullptr;
    const d2aLayerIndex& index = m_layers->GetLayerIndex();
    // The record is found by the number in the row's first cell, "007" giving 7, and not by the
    // row's position. The lookup therefore holds in either sort order and after RestoreBackup has
    // replaced the records.
    const auto found = index.find(Number16(m_grid->GetTextValue(unsigned(row), COL_NR)));
    return found == index.end() ? nullptr : found->second.Get();
}

// Copies one cell into its record. With refillOnOrder set, as OnValueChanged does, an order edit
// also re-sorts the rows; OnActivated passes false and leaves them where they are.
void LayerPropertiesDialog::WriteCell(int row, int column, bool refillOnOrder)
{
    d2aLayerInfo* layer = RowLayer(row);
    if (!layer)
        return;
    const unsigned r = unsigned(row);
    switch (column) {
    case COL_NAME:
        layer->SetName(m_grid->GetTextValue(r, COL_NAME));
        break;
    case COL_VISIBLE:
        layer->SetVisible(m_grid->GetToggleValue(r, COL_VISIBLE));
        break;
    case COL_SELECTABLE:
        layer->SetSelectable(m_grid->GetToggleValue(r, COL_SELECTABLE));
        break;
    case COL_READ:
        layer->SetRead(m_grid->GetToggleValue(r, COL_READ));
        break;
    case COL_OUTLINE: {
        // The flag is changed in a copy of the fill that is then set as a whole, so colours and
        // style are carried along.
        d2aFill fill = layer->GetFill();
        fill.SetFilled(!m_grid->GetToggleValue(r, COL_OUTLINE));
        layer->SetFill(fill);
        break;
    }
    case COL_INMAP:
        // Text that does not begin with a digit writes 0, here and in the two columns that follow.
        layer->SetInMap(Number16(m_grid->GetTextValue(r, COL_INMAP)));
        break;
    case COL_OUTMAP:
        layer->SetOutMap(Number16(m_grid->GetTextValue(r, COL_OUTMAP)));
        break;
    case COL_ORDER:
        layer->SetOrder(Number16(m_grid->GetTextValue(r, COL_ORDER)));
        // The order index follows the record's order field.
        m_layers->SetPending(true);
        break;
    default:
        // Columns with no case, such as the number and the pictures, leave here without a signal.
        return;
    }
    SignalRecord(*layer);
    // Refill deletes the rows and reads them anew, so it has to wait until the record holds the
    // new order and the set is flagged.
    if (column == COL_ORDER && refillOnOrder)
        Refill();
}

void LayerPropertiesDialog::DrawPattern(int row, d2aLayerInfo& layer)
{
    m_grid->SetValue(Picture(PatternSample(layer)), unsigned(row), COL_PATTERN);
}

void LayerPropertiesDialog::ChooseColour(int row, bool fill)
{
    d2aLayerInfo* layer = RowLayer(row);
    // Without a record for the row, the test ends before the colour dialog opens.
    if (!layer || m_colourDialog->ShowModal() != wxID_OK)
        return;
    m_colourData = m_colourDialog->GetColourData();
    const wxColour chosen = m_colourData.GetColour();
    // Picking the colour the layer already has writes nothing and sends no signal.
    if (chosen != (fill ? layer->GetFillColour() : layer->GetStrokeColour())) {
        if (fill)
            layer->SetFillColour(chosen);
        else
            layer->SetStrokeColour(chosen);
        SignalRecord(*layer);
    }
    // The cell is painted from the record and not from the chosen value, so it shows what the
    // layer holds.
    m_grid->SetValue(Picture(Swatch(fill ? layer->GetFillColour() : layer->GetStrokeColour())), unsigned(row),
                     fill ? COL_FILL : COL_STROKE);
    if (fill)
        DrawPattern(row, *layer);
}

void LayerPropertiesDialog::ChoosePattern(int row)
{
    d2aLayerInfo* layer = RowLayer(row);
    if (!layer)
        return;
    PatternDialog chooser(this, m_patterns.get(), "Patterns", wxCAPTION | wxSYSTEM_MENU, "main_pattern_dlg");
    const int index = chooser.ShowModal();
    const d2aFill current = layer->GetFill();
    d2aFill fill;
    // Results 0 and 1 stand for the plain fills, transparent and solid, which take the layer's
    // fill colour. Another result is used as an index into the pattern list.
    if (index == 0)
        fill = d2aFill(layer->GetFillColour(), d2aFILL_TRANSPARENT);
    else if (index == 1)
        fill = d2aFill(layer->GetFillColour(), d2aFILL_SOLID);
    else {
        fill = d2aFill(*m_patterns->GetPattern(short(index)), d2aFILL_STIPPLE);
        // A layer that already has one of the two mask styles keeps it. From another style, such
        // as solid, the new fill gets d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT.
        const int style = current.GetStyle();
        fill.SetStyle(style == d2aFILL_STIPPLE_MASK_OPAQUE || style == d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT
                          ? style
                          : int(d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT));
        // Both colours pass from the old fill to the new one, so a change of pattern keeps them.
        // If the old fill has no data, the new fill stays with the colours it was built with.
        if (current.GetData()) {
            fill.SetColour(current.GetColour());
            fill.SetColour2(current.GetColour2());
        }
    }
    // The record is updated first, because DrawPattern draws its sample from it.
    layer->SetFill(fill);
    DrawPattern(row, *layer);
    SignalRecord(*layer);
}

void LayerPropertiesDialog::OnValueChanged(wxDataViewEvent& event)
{
    const int row = m_grid->ItemToRow(event.GetItem());
    // An item that has no row in the grid is ignored.
    if (row == wxNOT_FOUND)
        return;
    m_grid->SelectRow(unsigned(row));
    WriteCell(row, event.GetColumn(), true);
    Refresh();
}

void LayerPropertiesDialog::OnActivated(wxDataViewEvent& event)
{
    const int row = m_grid->ItemToRow(event.GetItem());
    d2aLayerInfo* layer = RowLayer(row);
    if (!layer)
        return;
    // Toggle columns match no branch below, as OnValueChanged writes them. The last branch relies
    // on the constants for inMap, outMap and order lying side by side.
    const int column = event.GetColumn();
    if (column == COL_NR) {
        layer->SetLayer(Number16(m_grid->GetTextValue(unsigned(row), COL_NR)));
        SignalRecord(*layer);
    } else if (column == COL_NAME)
        WriteCell(row, COL_NAME, false);
    else if (column == COL_FILL || column == COL_STROKE)
        ChooseColour(row, column == COL_FILL);
    else if (column == COL_PATTERN)
        ChoosePattern(row);
    else if (column >= COL_INMAP && column <= COL_ORDER)
        WriteCell(row, column, false);
    Refresh();
}

void LayerPropertiesDialog::OnHeaderClick(wxDataViewEvent& event)
{
    // Just these two headings choose a sort order; a click on another one changes nothing.
    if (event.GetColumn() != COL_NR && event.GetColumn() != COL_ORDER)
        return;
    m_sortByOrder = event.GetColumn() == COL_ORDER;
    Refill();
}

void LayerPropertiesDialog::OnSort(wxCommandEvent&)
{
    // "Sort Layer" means that the rows are sorted by order now, so the click switches back to the
    // layer sort; otherwise it switches to the order index.
    m_sortByOrder = GetButton(ID_SORT)->GetLabel() != "Sort Layer";
    Refill();
}

void LayerPropertiesDialog::OnBulk(wxCommandEvent& event)
{
    if (!m_layers)
        return;
    wxButton* button = GetButton(event.GetId());
    // The caption read here is the action asked for. With "Hide All", SetVisibleAll gets false and
    // the caption turns to "Show All", so the next click passes true.
    const wxString label = button->GetLabel();
    switch (event.GetId()) {
    case ID_HIDE_ALL:
        m_layers->SetVisibleAll(label != "Hide All");
        button->SetLabel(label == "Hide All" ? "Show All" : "Hide All");
        break;
    case ID_SELECTABLE:
        m_layers->SetSelectableAll(label == "All Selectable");
        button->SetLabel(label == "All Selectable" ? "None Selectable" : "All Selectable");
        break;
    case ID_READ:
        m_layers->SetReadAll(label != "Read Non");
        button->SetLabel(label == "Read Non" ? "Read All" : "Read Non");
        break;
    // ID_OUTLINE is the one other id the event table sends here. A new bulk button needs a case of
    // its own, or it would switch the outlines.
    default:
        m_layers->SetOutlineAll(label != "Outline Non");
        button->SetLabel(label == "Outline Non" ? "Outline All" : "Outline Non");
        break;
    }
    // The cells show the old flags until the rows are rebuilt from the records.
    Refill();
}

void LayerPropertiesDialog::OnHide(wxCommandEvent&)
{
    // Nothing is left to store, as each edit has already gone into its record.
    Hide();
}

void LayerPropertiesDialog::OnClose(wxCloseEvent&)
{
    Hide();
}

void LayerPropertiesDialog::OnCancel(wxCommandEvent&)
{
    RestoreBackup();
    Hide();
}

void LayerPropertiesDialog::OnRestore(wxCommandEvent&)
{
    RestoreBackup();
}

void LayerPropertiesDialog::OnSave(wxCommandEvent&)
{
    if (!m_layers)
        return;
    wxString folder = Variable("lastLayerFileSavePath");
    // With no last folder stored, the second variable supplies the folder to start in.
    if (folder.empty())
        folder = Variable("layerFileSavePath");
    d2aFileChoice choice{this, _("Save layer file"), folder, _("Myderav2alayers.cvg"), "*.cvg"};
    choice.defaultExtension = "cvg";
    const wxString path = d2aChooseFileToSave(choice);
    // Leaves before the folder is stored, so a cancelled choice does not change the last folder.
    if (path.empty())
        return;
    SetVariable("lastLayerFileSavePath", path);
    wxBusyCursor busy;
    // While the file is written, events find this dialog's handlers switched off. They must be
    // switched on again afterwards, or the buttons would stay dead.
    SetEvtHandlerEnabled(false);
    m_layers->SaveLayers(path);
    SetEvtHandlerEnabled(true);
}

bool LayerPropertiesDialog::ApplyLayerFile(const wxString& path)
{
    // The folder is remembered even if the file then fails to load. OnSave uses the same variable,
    // so each file dialog starts where the last one, of either kind, ended.
    SetVariable("lastLayerFileSavePath", path);
    wxBusyCursor busy;
    // The file is read into a set of its own, so both failure returns below leave the drawing's
    // layers untouched.
    d2aSmrtPtr<d2aLayers> loaded(new d2aLayers);
    // A file read only in part would replace the drawing's layers by what
    // happened to come before the fault.
    if (!loaded->LoadLayers(path))
        return false;
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    if (!drawing || !drawing->GetLayerSetup())
        return false;
    drawing->SetLayerSetup(loaded.Get());
    SetEvtHandlerEnabled(false);
    // Points the dialog at the loaded set and takes a new backup from it. From here on Cancel and
    // Restore go back to the layers of the file, not to those the drawing had before.
    Init(loaded.Get());
    SetEvtHandlerEnabled(true);
    return true;
}

void LayerPropertiesDialog::OnLoad(wxCommandEvent&)
{
    d2aFileChoice choice{this, _("Choose layer file to load"), Variable("lastLayerFileSavePath"), wxString(),
                         "*.cvg"};
    if (const wxString path = d2aChooseFileToOpen(choice); !path.empty())
        ApplyLayerFile(path);
}

void LayerPropertiesDialog::OnAdd(wxCommandEvent&)
{
    wxTextEntryDialog ask(this, _("give name for new layer:"), _("Add Layer"), wxString());
    ask.Centre();
    // Cancelling, an empty name or a missing set adds no layer; the rows are rebuilt in each case.
    if (ask.ShowModal() == wxID_OK && !ask.GetValue().empty() && m_layers)
        m_layers->AddLayer(ask.GetValue());
    Refill();
}
