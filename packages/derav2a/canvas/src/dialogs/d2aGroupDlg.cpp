/*
 * Sorts the layers of the active drawing into two groups, picks a target layer and hands the
 * choice to a d2aHabitat. The constructor builds the controls and then calls Fill, which loads the
 * lists from the drawing's layer setup and the habitat. From then on OnButton edits the lists and
 * m_target alone; the habitat is written in its OK branch, so leaving in another way keeps it as
 * it was. The rows carry raw d2aLayerInfo pointers, which Numbers turns back into layer numbers,
 * while m_layers holds the set those records came from.
 */
#include <derav2a/canvas/src/dialogs/d2aGroupDlg.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{

// Yields null without canvas globals; Fill, Set Target and OK test the result and do nothing on
// null.
d2aDrawingPart* GroupPart()
{
    return d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
}

wxListCtrl* NewLayerList(wxWindow* parent, const wxString& heading)
{
    auto* list = new wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxLC_REPORT | wxLC_NO_HEADER, wxDefaultValidator, "listCtrl");
    list->InsertColumn(0, heading, wxLIST_FORMAT_LEFT);
    return list;
}

void FitColumn(wxListCtrl& list)
{
    list.SetColumnWidth(0, wxLIST_AUTOSIZE);
    list.SetColumnWidth(0, 200);
}

// Puts the layer's line at the top of the list.
void InsertAtTop(wxListCtrl& list, const wxString& text, d2aLayerInfo* layer, const wxColour& colour)
{
    // Each insertion at index 0 pushes the earlier rows down, so layers added as 1, 2, 3 show as
    // 3, 2, 1.
    const long item = list.InsertItem(0, text);
    list.SetItemPtrData(item, wxUIntPtr(layer));
    // wxNullColour is not Ok, so such a row keeps the list's default text colour.
    if (colour.IsOk())
        list.SetItemTextColour(item, colour);
}

bool Holds(const std::vector<std::uint16_t>& numbers, std::uint16_t number)
{
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(d2aGroupDlg, wxDialog)
    EVT_COMMAND_RANGE(d2aGroupDlg::ID_ADD_A, d2aGroupDlg::ID_CANCEL, wxEVT_BUTTON, d2aGroupDlg::OnButton)
    EVT_CLOSE(d2aGroupDlg::OnClose)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aGroupDlg::d2aGroupDlg(d2aHabitat* habitat, wxWindow* parent, const wxString& title, long style,
                             const wxString& name)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxSize(400, 400), style, name), m_habitat(habitat)
{
    // What "OK" passes on when no layer becomes the target: the habitat's own.
    if (habitat)
        m_target = habitat->GetTarget();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 1, wxEXPAND);
    auto* layersBox = new wxStaticBoxSizer(
        new wxStaticBox(this, wxID_ANY, _("layers"), wxDefaultPosition, wxDefaultSize, 0, "groupBox"),
        wxVERTICAL);
    m_layersList = NewLayerList(layersBox->GetStaticBox(), "Layers");
    layersBox->Add(m_layersList, 1, wxEXPAND | wxALL, 0);
    row->Add(layersBox, 1, wxEXPAND);
    auto* right = new wxBoxSizer(wxVERTICAL);
    row->Add(right, 1, wxEXPAND);
    // Builds one group's box. Its buttons take firstId, firstId + 1 and firstId + 2, so add,
    // remove and clear must stay consecutive in the enum: for group B they are 6403, 6404 and
    // 6405. The list and the check box go back into the members through the reference parameters.
    const auto group = [&](const wxString& label, const wxString& heading, int firstId, wxListCtrl*& list,
                           wxCheckBox*& selected) {
        auto* box = new wxStaticBoxSizer(wxHORIZONTAL, this, label);
        wxWindow* parentWindow = box->GetStaticBox();
        auto* buttons = new wxBoxSizer(wxVERTICAL);
        buttons->Add(new wxButton(parentWindow, firstId, _("add >>")), 0, wxALL | wxALIGN_CENTER, 2);
        buttons->Add(new wxButton(parentWindow, firstId + 1, _("<< remove")), 0, wxALL | wxALIGN_CENTER, 2);
        buttons->Add(new wxButton(parentWindow, firstId + 2, _("clear")), 0, wxALL | wxALIGN_CENTER, 2);
        selected = new wxCheckBox(parentWindow, wxID_ANY, _("selected"));
        buttons->Add(selected, 0, wxALL | wxALIGN_CENTER, 2);
        box->Add(buttons);
        list = NewLayerList(parentWindow, heading);
        box->Add(list, 1, wxEXPAND | wxALL);
        right->Add(box, 1, wxEXPAND);
    };
    group(_("group A"), "Group A", ID_ADD_A, m_groupA, m_selectedA);
    group(_("group B"), "Group B", ID_ADD_B, m_groupB, m_selectedB);
    auto* destination = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Destination"));
    auto* targetColumn = new wxBoxSizer(wxVERTICAL);
    targetColumn->Add(new wxButton(destination->GetStaticBox(), ID_SET_TARGET, _("Set Target >>")));
    m_clear = new wxCheckBox(destination->GetStaticBox(), wxID_ANY, _("Clear"));
    targetColumn->Add(m_clear);
    destination->Add(targetColumn);
    m_targetText = new wxTextCtrl(destination->GetStaticBox(), wxID_ANY, wxString(), wxDefaultPosition,
                                  wxSize(40, -1), 0, wxDefaultValidator, "text");
    destination->Add(m_targetText, 1);
    right->Add(destination, 0, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, ID_OK, _("OK"));
    // Enter in a field confirms the dialog as OK does.
    ok->SetDefault();
    buttons->Add(ok);
    buttons->Add(new wxButton(this, ID_CANCEL, _("Cancel")));
    // Escape does what Cancel does; the toolkit only knows its own cancel id.
    SetEscapeId(ID_CANCEL);
    top->Add(buttons, 0, wxALIGN_CENTER);
    // Writes into the lists, check boxes and target field, so it runs after the last of them is
    // created.
    Fill();
    for (wxListCtrl* list : {m_layersList, m_groupA, m_groupB})
        FitColumn(*list);
    SetSizer(top);
    top->SetSizeHints(this);
    top->Fit(this);
}

d2aGroupDlg::~d2aGroupDlg() = default;

void d2aGroupDlg::Fill()
{
    d2aDrawingPart* part = GroupPart();
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    // With one of these missing the lists stay empty, the boxes unticked and m_target as the
    // constructor set it.
    if (!drawing || !drawing->GetLayerSetup() || !m_habitat)
        return;
    m_layers = drawing->GetLayerSetup();
    const std::uint16_t target = m_habitat->GetTarget();
    for (const auto& [number, layer] : m_layers->GetLayerIndex()) {
        // Layer 7 named Cut gives "0007     Cut". Add compares whole lines to find duplicates, so
        // the lists must share this format.
        const wxString text = wxString::Format("%04d     %s", int(number), layer->GetName());
        const wxColour colour = layer->GetAvailable() ? wxColour(255, 0, 0) : wxNullColour;
        InsertAtTop(*m_layersList, text, layer.Get(), colour);
        if (Holds(m_habitat->GetGroupALayers(), number))
            InsertAtTop(*m_groupA, text, layer.Get(), colour);
        if (Holds(m_habitat->GetGroupBLayers(), number))
            InsertAtTop(*m_groupB, text, layer.Get(), colour);
        // If the habitat's target is not in the index, the field stays empty and m_target keeps
        // its number.
        if (number == target) {
            m_targetText->ChangeValue(text);
            m_target = number;
        }
    }
    m_selectedA->SetValue(m_habitat->GetGroupASelectedOnly());
    m_selectedB->SetValue(m_habitat->GetGroupBSelectedOnly());
    m_clear->SetValue(m_habitat->GetClearTarget());
}

std::vector<std::uint16_t> d2aGroupDlg::Numbers(wxListCtrl& list)
{
    std::vector<std::uint16_t> numbers;
    // A row with null data is passed over. Since rows are inserted at the top, layers filled in as
    // 1, 3 come back as 3, 1; Fill tests membership alone, so this order does not matter to it.
    for (long item = 0; item < list.GetItemCount(); ++item)
        if (auto* layer = reinterpret_cast<d2aLayerInfo*>(list.GetItemData(item)))
            numbers.push_back(layer->GetLayer());
    return numbers;
}

void d2aGroupDlg::Add(wxListCtrl& group)
{
    for (long item = m_layersList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); item != -1;
         item = m_layersList->GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
        const wxString text = m_layersList->GetItemText(item);
        // A layer already in this group is skipped, so adding it twice has no effect. The other
        // group is not consulted: a layer may be in both.
        if (group.FindItem(-1, text) != -1)
            continue;
        InsertAtTop(group, text, reinterpret_cast<d2aLayerInfo*>(m_layersList->GetItemData(item)),
                    wxNullColour);
    }
    FitColumn(group);
}

void d2aGroupDlg::OnButton(wxCommandEvent& event)
{
    const int id = event.GetId();
    // The ids of group A lie below ID_ADD_B, which ties this test to the order of the enum. The
    // branches from ID_SET_TARGET on do not use group.
    wxListCtrl& group = id < ID_ADD_B ? *m_groupA : *m_groupB;
    switch (id) {
    case ID_ADD_A:
    case ID_ADD_B:
        Add(group);
        break;
    case ID_REMOVE_A:
    case ID_REMOVE_B:
        // Deleting a row moves those below it up, so the search starts from -1 again. With rows 1
        // and 2 selected, deleting row 1 puts the second one at 1, where a search after row 1
        // would miss it.
        for (long item = group.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); item != -1;
             item = group.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
            group.DeleteItem(item);
        break;
    case ID_CLEAR_A:
    case ID_CLEAR_B:
        group.DeleteAllItems();
        break;
    case ID_SET_TARGET: {
        const long item = m_layersList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        if (item == -1 || !GroupPart())
            break;
        m_targetText->ChangeValue(m_layersList->GetItemText(item));
        if (auto* layer = reinterpret_cast<d2aLayerInfo*>(m_layersList->GetItemData(item)))
            m_target = layer->GetLayer();
        // Left selected, the target's row would go along with the next add.
        m_layersList->SetItemState(item, 0, wxLIST_STATE_SELECTED);
        break;
    }
    case ID_OK:
        // Without a drawing part or a habitat nothing is written and the dialog stays open.
        if (!GroupPart() || !m_habitat)
            break;
        // Both vectors are replaced in full, so a layer removed from a list also leaves the
        // habitat's group.
        m_habitat->GetGroupALayers() = Numbers(*m_groupA);
        m_habitat->GetGroupBLayers() = Numbers(*m_groupB);
        m_habitat->SetGroupASelectedOnly(m_selectedA->GetValue());
        m_habitat->SetGroupBSelectedOnly(m_selectedB->GetValue());
        m_habitat->SetClearTarget(m_clear->GetValue());
        // The number comes from m_target, which Fill and Set Target keep; the text field is not
        // parsed.
        m_habitat->SetTarget(m_target);
        EndModal(0);
        break;
    default:
        EndModal(1);
        break;
    }
}

void d2aGroupDlg::OnClose(wxCloseEvent&)
{
    // EndModal needs a running modal loop, so a dialog shown without one is hidden instead.
    if (IsModal())
        EndModal(0);
    else
        Hide();
}
