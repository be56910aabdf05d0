/*
 * Keeps a list of the selected children of one canvas object in step with the active view. The
 * follower made in the default constructor, to which the other one delegates, passes canvas events
 * and command events to two handlers, and both end in Init, as does the Update button. Init
 * remembers the object weakly and rebuilds the list from the selection at that moment. A selection
 * that changes later therefore shows after the next event or Update. Hiding and closing both empty
 * the list but keep the dialog alive.
 */
#include <derav2a/canvas/src/identify/IdentifyDialog.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/dialogs/d2aActiveViewFollower.h>
#include <derav2a/canvas/src/drawing/d2aCommand_SetShowObject.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aNamedProperty.h>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(IdentifyDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(IdentifyDialog, wxDialog)
    EVT_BUTTON(IdentifyDialog::ID_HIDE, IdentifyDialog::OnHide)
    EVT_BUTTON(IdentifyDialog::ID_UPDATE, IdentifyDialog::OnUpdate)
    EVT_CLOSE(IdentifyDialog::OnCloseWindow)
    EVT_SIZE(IdentifyDialog::OnSize)
wxEND_EVENT_TABLE();
// clang-format on

IdentifyDialog::IdentifyDialog()
    : m_follower(std::make_unique<d2aActiveViewFollower>(
          [this](d2aComEvent& event) { OnComEvent(event); },
          [this](d2aCommandProcessorEvent& event) { OnDoEvent(event); }))
{
}

IdentifyDialog::IdentifyDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
    : IdentifyDialog()
{
    // Its buttons' events must not reach the window it belongs to.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // The base part was default-constructed through the delegation, so the window comes into being
    // here, after the extra style is set. An empty title is replaced by the translated default.
    wxDialog::Create(parent, id, title.empty() ? _("Identify Selected") : title, pos, size, style, "dialog");
    CreateControls();
    Centre();
}

IdentifyDialog::~IdentifyDialog()
{
    // No event may reach the half-destroyed dialog.
    m_follower.reset();
}

void IdentifyDialog::CreateControls()
{
    // The list has proportion 1 and takes the spare height, while the button row with proportion 0
    // keeps its own.
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    m_list = new wxListBox(this, ID_LIST, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                           wxLB_SINGLE | wxLB_SORT, wxDefaultValidator, "listBox");
    m_list->SetToolTip(_("Object selected for identify"));
    m_list->SetHelpText(_("Object selected for identify"));
    top->Add(m_list, 1, wxEXPAND, 0);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const auto button = [&](wxWindowID id, const wxString& label, const wxString& help) {
        // The dialog is the parent and deletes the button; the sizer row merely places it.
        auto* made =
            new wxButton(this, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
        made->SetToolTip(help);
        made->SetHelpText(help);
        row->Add(made, 0, wxALIGN_CENTER_VERTICAL, 0);
        return made;
    };
    button(ID_HIDE, _("Hide"), _("Hide dialog"));
    m_update = button(ID_UPDATE, _("Update"), _("Update dialog for selected objects in view"));
    top->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

// A child on layer 3 named Top, moved to (12.5, 40), gives "layerId=3 layer=Top x=12.5, y=40
// name=... class=...". The layer name stays empty when there is no root drawing, no layer setup or
// no entry for the number. Position is the translation in row 2 of the child's own matrix.
wxString IdentifyDialog::Line(const d2aCanvasObject& child)
{
    const std::uint16_t layer = child.GetLayer();
    wxString layerName;
    // Looked up without adding the layer to the setup.
    if (d2aDrawing* drawing = child.GetRoot(); drawing && drawing->GetLayerSetup()) {
        const d2aLayerIndex& index = drawing->GetLayerSetup()->GetLayerIndex();
        if (const auto found = index.find(layer); found != index.end() && found->second)
            layerName = found->second->GetName();
    }
    const d2aAffineMatrix& matrix = child.GetTransformMatrix();
    return wxString::Format("layerId=%d layer=%s ", int(layer), layerName) +
           wxString::Format("x=%lg, y=%lg ", matrix.GetValue(2, 0), matrix.GetValue(2, 1)) +
           "name=" + child.GetName() + " class=" + child.GetClassInfo()->GetClassName();
}

void IdentifyDialog::Init(d2aCanvasObject* object)
{
    // The follower exists before the controls do, and a dialog made by class name has no list at
    // all, so a call may come without one.
    if (!m_list)
        return;
    m_list->Clear();
    // Returning before the assignment keeps the earlier object, so Update can list it again after
    // a null call.
    if (!object)
        return;
    m_object = object;
    if (!object->HasChildren())
        return;
    wxArrayString lines;
    for (const d2aCanvasObjectPtr& child : *object->GetChildObjectList())
        if (child && child->GetSelected())
            lines.Add(Line(*child));
    // One insertion of all lines: the list sorts them as it takes them.
    if (!lines.empty())
        m_list->Append(lines);
}

void IdentifyDialog::OnComEvent(d2aComEvent& event)
{
    // An event without a property, or with one that holds no canvas object, leaves the list as it
    // is.
    const d2aSignal signal = event.GetId();
    if (signal == sig_changedShowObject) {
        if (auto* shown = event.GetProperty()
                              ? wxDynamicCast(event.GetProperty()->GetRefObject(), d2aCanvasObject)
                              : nullptr)
            Init(shown);
    } else if (signal == d2aCanvasGlobal::ActiveDrawingPartChanged) {
        d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
        d2aCanvasObject* shown = part ? part->GetShowObject() : nullptr;
        // An object outside a drawing is not listed; the old lines stay then.
        if (shown && shown->GetRoot())
            Init(shown);
    }
}

void IdentifyDialog::OnDoEvent(d2aCommandProcessorEvent& event)
{
    d2aCommand* command = event.GetCommand();
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    // The command kind is told by the address of its id. Unlike the view change above, a null
    // shown object reaches Init here and empties the list.
    if (command && command->GetCommandId() == &d2aCommandId_SetShowObject && part)
        Init(part->GetShowObject());
}

void IdentifyDialog::OnHide(wxCommandEvent&)
{
    m_list->Clear();
    Hide();
}

void IdentifyDialog::OnCloseWindow(wxCloseEvent&)
{
    // The event is neither skipped nor answered with Destroy, so the dialog survives and can be
    // shown again.
    m_list->Clear();
    Hide();
}

void IdentifyDialog::OnUpdate(wxCommandEvent&)
{
    // The weak reference yields null once the object is deleted, and the list is then just
    // emptied.
    Init(m_object.get());
}

void IdentifyDialog::OnSize(wxSizeEvent& event)
{
    Layout();
    event.Skip();
}
