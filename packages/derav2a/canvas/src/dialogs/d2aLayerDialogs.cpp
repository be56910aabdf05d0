/*
 * Provides a list box whose lines can be dragged, a layer chooser and a dialog that reorders
 * layers. Both dialogs copy a d2aLayers set into list lines in Init and keep the set in m_layers.
 * The chooser passes a click on to the habitat at once when it runs modelessly, and otherwise just
 * remembers the pick. In the order dialog, dragging and the Up and Down buttons rearrange text
 * alone; Apply is the step that turns line positions into layer orders and announces the change.
 */
#include <derav2a/canvas/src/dialogs/d2aLayerDialogs.h>
#include <derav2a/general/d2aFileChooser.h>

#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aDrawingEvent.h>
#include <derav2a/general/d2aComEvent.h>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

namespace
{

wxButton* LayerButton(wxWindow* parent, int id, const wxString& label)
{
    return new wxButton(parent, id, label, wxDefaultPosition, wxSize(55, 22), 0, wxDefaultValidator,
                        "button");
}

} // namespace

// Layer 12 named Text, marked, gives "0012  Text <=". The number must come first, since
// d2aLayerOfLine reads it back from there.
wxString d2aLayerLine(const d2aLayerInfo& layer, bool marked)
{
    return wxString::Format("%04d  %s", int(layer.GetLayer()), layer.GetName()) + (marked ? " <=" : "");
}

std::uint16_t d2aLayerOfLine(const wxString& line)
{
    unsigned long number = 0;
    for (const wxUniChar c : line) {
        if (c < '0' || c > '9')
            break;
        // The mask keeps a long run of digits from overflowing and leaves alone the low 16 bits,
        // which are all the cast returns: "70000" gives 70000 - 65536 = 4464. A line without
        // leading digits gives 0.
        number = (number * 10 + unsigned(c - '0')) & 0xFFFFFFul;
    }
    return static_cast<std::uint16_t>(number);
}

// ---- drag list ----

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDragListBox, wxListBox)
    EVT_LISTBOX(d2aID_LAYER_LIST, d2aDragListBox::OnSelect)
    EVT_LEFT_DOWN(d2aDragListBox::OnLeftDown)
    EVT_LEFT_UP(d2aDragListBox::OnLeftUp)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aDragListBox::d2aDragListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   int n, const wxString choices[], long style)
    : wxListBox(parent, id, pos, size, n, choices, style, wxDefaultValidator, "listBox")
{
}

void d2aDragListBox::SwapLines(int a, int b)
{
    const wxString text = GetString(unsigned(a));
    SetString(unsigned(a), GetString(unsigned(b)));
    SetString(unsigned(b), text);
}

void d2aDragListBox::MoveLine(int from, int to)
{
    // The range test also covers wxNOT_FOUND (-1), which HitTest and GetSelection return when
    // there is no line.
    if (from < 0 || to < 0 || from == to || from >= int(GetCount()) || to >= int(GetCount()))
        return;
    // The line travels by swaps with its neighbour, which keeps the others in order: moving 0 to 2
    // in A B C D gives B A C D, then B C A D.
    if (from < to)
        for (int k = from; k < to; ++k)
            SwapLines(k, k + 1);
    else
        for (int k = from; k > to; --k)
            SwapLines(k, k - 1);
}

void d2aDragListBox::OnSelect(wxCommandEvent& event)
{
    m_dragStart = GetSelection();
    // The list handles its own selection event first; without Skip it would not travel on to the
    // dialog's OnSelect.
    event.Skip();
}

void d2aDragListBox::OnLeftDown(wxMouseEvent& event)
{
    m_dragStart = HitTest(event.GetPosition());
    event.Skip();
}

void d2aDragListBox::OnLeftUp(wxMouseEvent& event)
{
    // A plain click ends on the line it began on, and MoveLine then changes nothing.
    MoveLine(m_dragStart, GetSelection());
    event.Skip();
}

// ---- layer chooser ----

// clang-format off
wxBEGIN_EVENT_TABLE(d2aLayerDlg, wxDialog)
    EVT_BUTTON(d2aLayerDlg::ID_FIRST, d2aLayerDlg::OnFirst)
    EVT_BUTTON(d2aLayerDlg::ID_CANCEL, d2aLayerDlg::OnCancel)
    EVT_LISTBOX(d2aID_LAYER_LIST, d2aLayerDlg::OnSelect)
    EVT_CLOSE(d2aLayerDlg::OnClose)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aLayerDlg::d2aLayerDlg(d2aHabitat* habitat, wxWindow* parent, d2aLayers* layers, bool orderSorted,
                             bool modal, const wxString& title, const wxString& name)
    : wxDialog(parent, d2aID_LAYER_DIALOG, title, wxPoint(0, 0), wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, name),
      m_orderSorted(orderSorted), m_modal(modal), m_habitat(habitat)
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    m_list = new wxListBox(this, d2aID_LAYER_LIST, wxDefaultPosition, wxSize(200, 500), 0, nullptr,
                           wxLB_SINGLE, wxDefaultValidator, "listBox");
    m_list->SetToolTip(_("Select a layer"));
    m_list->SetHelpText(_("Select a layer"));
    top->Add(m_list, 1, wxEXPAND | wxALL, 0);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    // The modal argument picks the label here; how a click or a button acts is decided by
    // IsModal() at that moment.
    buttons->Add(LayerButton(this, ID_FIRST, modal ? _("Oke") : _("Hide")), 0,
                 wxALL | wxALIGN_CENTER_HORIZONTAL, 0);
    buttons->Add(LayerButton(this, ID_CANCEL, _("Cancel")), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0);
    buttons->Add(5, 5, 0, wxALL, 5);
    top->Add(buttons, 0, wxALL | wxALIGN_CENTER_VERTICAL, 0);
    // Escape does what Cancel does; the toolkit only knows its own cancel id.
    SetEscapeId(ID_CANCEL);
    SetSizer(top);
    top->SetSizeHints(this);
    Centre(wxBOTH);
    Init(layers);
}

// Needs m_layers, so Init assigns it and OnSelect tests it before calling. Both must read the same
// index, because OnSelect uses the line number as a position in it.
const d2aLayerSort& d2aLayerDlg::Sorted() const
{
    return m_orderSorted ? m_layers->GetOrderIndex() : m_layers->GetLayerSort();
}

void d2aLayerDlg::Init(d2aLayers* layers)
{
    if (!layers)
        return;
    m_layers = layers;
    m_list->Clear();
    for (const d2aLayerInfoPtr& layer : Sorted())
        m_list->Append(d2aLayerLine(*layer, layer->GetLayer() == m_selected));
}

void d2aLayerDlg::End(int code)
{
    // A modeless dialog has no loop to end, so it stores the code and stays alive, hidden. A layer
    // already given to the habitat by a click is not taken back on cancel.
    if (IsModal())
        EndModal(code);
    else {
        SetReturnCode(code);
        Hide();
    }
}

void d2aLayerDlg::OnFirst(wxCommandEvent&)
{
    End(wxID_OK);
}

void d2aLayerDlg::OnCancel(wxCommandEvent&)
{
    End(wxID_CANCEL);
}

void d2aLayerDlg::OnClose(wxCloseEvent&)
{
    End(wxID_CANCEL);
}

void d2aLayerDlg::OnSelect(wxCommandEvent&)
{
    const int line = m_list->GetSelection();
    if (!m_layers || line < 0 || line >= int(Sorted().size()))
        return;
    // The line is turned into a number before Init clears the list and rebuilds it with the " <="
    // on the picked layer.
    m_selected = Sorted()[size_t(line)]->GetLayer();
    Init(m_layers.Get());
    // In a modal run the habitat is left alone and the pick is read through GetSelectedLayer.
    if (!IsModal() && m_habitat)
        m_habitat->SetLayer(m_selected, false);
}

// ---- layer order ----

// clang-format off
wxBEGIN_EVENT_TABLE(d2aLayerOrderDlg, wxDialog)
    EVT_BUTTON(d2aLayerOrderDlg::ID_HIDE, d2aLayerOrderDlg::OnHide)
    EVT_BUTTON(d2aLayerOrderDlg::ID_CANCEL, d2aLayerOrderDlg::OnCancel)
    EVT_BUTTON(d2aLayerOrderDlg::ID_UP, d2aLayerOrderDlg::OnUp)
    EVT_BUTTON(d2aLayerOrderDlg::ID_DOWN, d2aLayerOrderDlg::OnDown)
    EVT_BUTTON(d2aLayerOrderDlg::ID_APPLY, d2aLayerOrderDlg::OnApply)
    EVT_LISTBOX(d2aID_LAYER_LIST, d2aLayerOrderDlg::OnSelect)
    EVT_CLOSE(d2aLayerOrderDlg::OnClose)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aLayerOrderDlg::d2aLayerOrderDlg(d2aHabitat* habitat, wxWindow* parent, d2aLayers* layers,
                                       const wxString& title, long style, const wxString& name)
    : wxDialog(parent, d2aID_LAYER_DIALOG, title, wxPoint(0, 0), wxSize(200, 500), style, name),
      m_habitat(habitat)
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    m_list = new d2aDragListBox(this, d2aID_LAYER_LIST, wxDefaultPosition, wxSize(100, 500), 0, nullptr,
                                wxLB_SINGLE);
    m_list->SetToolTip(_("Select a layer and press up or down button"));
    m_list->SetHelpText(_("Select a layer and press up or down button"));
    top->Add(m_list, 1, wxEXPAND | wxALL, 0);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    const int flags = wxALL | wxALIGN_CENTER_HORIZONTAL;
    buttons->Add(LayerButton(this, ID_HIDE, _("Hide")), 0, flags, 0);
    buttons->Add(LayerButton(this, ID_CANCEL, _("Cancel")), 0, flags, 0);
    buttons->Add(5, 5, 0, wxALL, 5);
    buttons->Add(LayerButton(this, ID_UP, _("Up")), 0, flags, 0);
    buttons->Add(LayerButton(this, ID_DOWN, _("Down")), 0, flags, 0);
    buttons->Add(LayerButton(this, ID_APPLY, _("Apply")), 0, flags, 0);
    top->Add(buttons, 0, wxALL | wxALIGN_CENTER_VERTICAL, 0);
    // Escape does what Cancel does; the toolkit only knows its own cancel id.
    SetEscapeId(ID_CANCEL);
    SetSizer(top);
    top->SetSizeHints(this);
    Centre(wxBOTH);
    Init(layers);
}

// Gives null for an id that is no button here. The handlers dereference the result directly, so
// the ids they pass must be among those created in the constructor.
wxButton* d2aLayerOrderDlg::GetButton(int id) const
{
    return dynamic_cast<wxButton*>(FindWindow(id));
}

int d2aLayerOrderDlg::LayerCount() const
{
    return m_layers ? int(m_layers->GetLayerSort().size()) : 0;
}

void d2aLayerOrderDlg::Init(d2aLayers* layers)
{
    if (!layers)
        return;
    m_layers = layers;
    m_list->Clear();
    // No 16-bit layer number equals -1, so without a habitat or with marking off no line is
    // marked.
    const int current = m_habitat && m_markCurrent ? m_habitat->GetLayer() : -1;
    for (const d2aLayerInfoPtr& layer : m_layers->GetOrderIndex())
        m_list->Append(d2aLayerLine(*layer, layer->GetLayer() == current));
}

void d2aLayerOrderDlg::Apply()
{
    if (!m_layers)
        return;
    const d2aLayerIndex& index = m_layers->GetLayerIndex();
    for (unsigned r = 0; r < m_list->GetCount(); ++r) {
        const auto found = index.find(d2aLayerOfLine(m_list->GetString(r)));
        // Line r gets order r * 10, so the third line gets 20; the 16-bit order holds this up to r
        // = 6553. A line whose number is not in the index is passed over, but its place still
        // counts.
        if (found != index.end())
            found->second->SetOrder(static_cast<std::uint16_t>(r * 10));
    }
    m_layers->SetPending(true);
    d2aComEvent changed(m_layers->GetRoot(), static_cast<d2aObject*>(m_layers.Get()), d2aSIG_LAYERS_CHANGED);
    // Past this dialog to the views and the application.
    SetEvtHandlerEnabled(false);
    ProcessWindowEvent(changed);
    // Left disabled, the dialog would no longer answer its own buttons.
    SetEvtHandlerEnabled(true);
}

void d2aLayerOrderDlg::Message(const char* text) const
{
    wxMessageBox(text, m_messageCaption, wxOK | wxICON_INFORMATION, d2aDialogParent());
}

void d2aLayerOrderDlg::Move(int from, int to)
{
    // Text and selection move together, so repeated presses carry the same layer on. SetSelection
    // sends no event, so OnSelect does not run and the callers set the button states themselves.
    m_list->MoveLine(from, to);
    m_list->Deselect(from);
    m_list->SetSelection(to);
}

void d2aLayerOrderDlg::OnUp(wxCommandEvent&)
{
    const int sel = m_list->GetSelection();
    if (sel == wxNOT_FOUND) {
        Message("You must select a layer first");
        return;
    }
    if (sel == 0) {
        Message("layer is allready at the highest possible order");
        return;
    }
    // Down is off while the last line is selected and comes back as the line leaves that place:
    // with 5 layers, when sel is 4.
    if (LayerCount() == sel + 1)
        GetButton(ID_DOWN)->Enable();
    Move(sel, sel - 1);
    if (sel == 1)
        GetButton(ID_UP)->Disable();
}

void d2aLayerOrderDlg::OnDown(wxCommandEvent&)
{
    const int sel = m_list->GetSelection();
    if (sel == wxNOT_FOUND) {
        Message("You must select a layer first");
        return;
    }
    if (sel + 1 >= int(m_list->GetCount())) {
        Message("layer is allready at the lowest possible order");
        return;
    }
    if (sel == 0)
        GetButton(ID_UP)->Enable();
    Move(sel, sel + 1);
    // sel is still the old position: with 5 layers and sel 3 the line now stands at 4, the last
    // place.
    if (LayerCount() == sel + 2)
        GetButton(ID_DOWN)->Disable();
}

void d2aLayerOrderDlg::OnSelect(wxCommandEvent& event)
{
    const int line = m_list->GetSelection();
    if (line == wxNOT_FOUND)
        return;
    // The buttons follow the position, but the layer is taken from the line's text, because after
    // moves not yet applied the position no longer matches the order index.
    GetButton(ID_UP)->Enable(line != 0);
    GetButton(ID_DOWN)->Enable(line + 1 != LayerCount());
    if (m_habitat)
        m_habitat->SetLayer(d2aLayerOfLine(m_list->GetString(unsigned(line))), true);
    event.Skip();
}

void d2aLayerOrderDlg::OnHide(wxCommandEvent&)
{
    if (const int sel = m_list->GetSelection(); sel != wxNOT_FOUND)
        m_list->Deselect(sel);
    // Hiding applies the order first, which Cancel and closing do not.
    Apply();
    Hide();
}

void d2aLayerOrderDlg::OnCancel(wxCommandEvent&)
{
    // Moves made since the last Apply are lost with the lines, while orders already applied stay.
    // The list is then empty until Init is called again.
    Hide();
    m_list->Clear();
}

void d2aLayerOrderDlg::OnClose(wxCloseEvent&)
{
    Hide();
    m_list->Clear();
}

void d2aLayerOrderDlg::OnApply(wxCommandEvent&)
{
    if (const int sel = m_list->GetSelection(); sel != wxNOT_FOUND)
        m_list->Deselect(sel);
    Apply();
}
