/*
 * Lists canvas objects in a dialog and either leaves the picked one for the caller or makes it the
 * object shown in the active view. Both dialogs take the same path: the controls are created, the
 * objects are gathered through Add, and ShowLines writes one line for each of them in the same
 * order. That order is the only link between a line and its object. The choose dialog just records
 * the pick, while the structure dialog submits a command to the active drawing's processor and
 * refills itself when such a command is reported done.
 */
#include <derav2a/canvas/src/dialogs/d2aCanvasObjectsDialogs.h>

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aWalkerFilter.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCommand_SetShowObject.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aCommandProcessor.h>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{

// Display text only, put behind the name of a marked object; picking goes by line number, so the
// mark never has to be stripped again.
constexpr const char* topMark = "=>top";

wxString ListTitle(const wxString& title)
{
    return title.empty() ? _("Choose Canvas Object") : title;
}

void WithTip(wxWindow* window, const wxString& tip)
{
    window->SetToolTip(tip);
    window->SetHelpText(tip);
}

} // namespace

// ---- the shared part ----

void d2aObjectListDialog::CreateControls(wxWindow* parent, wxWindowID id, const wxString& title,
                                         const wxPoint& pos, const wxSize& size, long style, const Ids& ids,
                                         bool okCancel)
{
    // Command events of the controls stop at this dialog instead of climbing to the parent window.
    // The flag is added to the extra styles already set.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    Create(parent, id, ListTitle(title), pos, size, style, "dialog");
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_count = new wxStaticText(this, ids.count, _("Number of objects:"));
    WithTip(m_count, _("Displays number of objects in list"));
    top->Add(m_count, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    m_list = new wxListBox(this, ids.list, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE,
                           wxDefaultValidator, "listBox");
    WithTip(m_list, _("list of objects to choose from, Double click to choose."));
    listRow->Add(m_list, 1, wxEXPAND | wxALL, 1);
    top->Add(listRow, 1, wxEXPAND | wxALL, 1);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* first = new wxButton(this, ids.first, okCancel ? _("Ok") : _("Hide"), wxDefaultPosition,
                               wxDefaultSize, 0, wxDefaultValidator, "button");
    auto* second = new wxButton(this, ids.second, okCancel ? _("Cancel") : _("Apply"), wxDefaultPosition,
                                wxDefaultSize, 0, wxDefaultValidator, "button");
    // Enter confirms the modal form as its OK does, Escape ends it as its
    // Cancel does: the toolkit looks for its own cancel id, which Cancel
    // does not carry here.
    if (okCancel) {
        first->SetDefault();
        SetEscapeId(ids.second);
    }
    WithTip(first, _("Hide this dialog"));
    WithTip(second, _("Set this object as top in canvas"));
    buttons->Add(first, 0, wxALL | wxALIGN_CENTER_VERTICAL, 1);
    buttons->Add(second, 0, wxALL | wxALIGN_CENTER_VERTICAL, 1);
    top->Add(buttons, 0, wxEXPAND | wxALL, 1);
    // The sizer is set without fitting the window to its contents, so the size passed by the
    // caller stands.
    SetSizer(top);
    Centre(wxBOTH);
}

// Ignores null, so callers may pass the result of a lookup unchecked. Duplicates are found by
// address and the first position wins: adding a, b, a leaves a, b. Two different objects with the
// same name both stay.
void d2aObjectListDialog::Add(d2aCanvasObject* object)
{
    if (!object)
        return;
    if (std::none_of(m_objects.begin(), m_objects.end(),
                     [object](const d2aCanvasObjectPtr& held) { return held.Get() == object; }))
        m_objects.emplace_back(object);
}

// Rewrites the list box from m_objects, where line n stands for m_objects[n]; PickSelected relies
// on this, so the box must not be sorted or filtered on its own. An empty function marks nothing.
void d2aObjectListDialog::ShowLines(const std::function<bool(const d2aCanvasObject&)>& marked)
{
    m_list->Clear();
    for (const d2aCanvasObjectPtr& object : m_objects)
        m_list->Append(object->GetName() + (marked && marked(*object) ? topMark : ""));
    m_count->SetLabel(wxString::Format(_("Number of structures: %ld"), long(m_objects.size()) - 1));
    // Preselecting the first line lets the user confirm without clicking. It is not yet a choice:
    // the chosen object is reset below and stays null until PickSelected runs.
    if (!m_objects.empty())
        m_list->SetSelection(0);
    m_chosen = nullptr;
}

// Turns the selected line into the chosen object. With no selection the list box answers -1, which
// fails the range test and leaves an earlier choice as it was.
void d2aObjectListDialog::PickSelected()
{
    const int line = m_list->GetSelection();
    if (line >= 0 && line < int(m_objects.size()))
        m_chosen = m_objects[size_t(line)].Get();
}

// ---- choose dialog ----

// clang-format off
wxBEGIN_EVENT_TABLE(d2aCanvasObjectsChooseDialog, wxDialog)
    EVT_LISTBOX_DCLICK(10092, d2aCanvasObjectsChooseDialog::OnDoubleClick)
    EVT_BUTTON(10093, d2aCanvasObjectsChooseDialog::OnOk)
    EVT_BUTTON(10094, d2aCanvasObjectsChooseDialog::OnCancel)
    EVT_CLOSE(d2aCanvasObjectsChooseDialog::OnClose)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aCanvasObjectsChooseDialog::d2aCanvasObjectsChooseDialog(wxWindow* parent, d2aCanvasObjectList* objects,
                                                               const wxString& appearanceClassName,
                                                               long style, wxWindowID id,
                                                               const wxString& title, const wxPoint& pos,
                                                               const wxSize& size)
{
    // These ids have to agree with the event table above, where 10092 is the list's double click,
    // 10093 confirms and 10094 cancels.
    CreateControls(parent, id, title, pos, size, style, {10091, 10092, 10093, 10094}, true);
    if (objects)
        for (const d2aCanvasObjectPtr& object : *objects) {
            auto* cameleon = wxDynamicCast(object.Get(), d2aCameleon);
            if (!cameleon)
                continue;
            // Without a class name the cameleons themselves are listed, otherwise the appearance
            // each one answers for that class. A null answer is dropped by Add, and an appearance
            // answered twice gets a single line.
            if (appearanceClassName.empty())
                Add(cameleon);
            else
                Add(cameleon->GetAppearanceByClassName(appearanceClassName));
        }
    ShowLines([](const d2aCanvasObject& object) { return object.GetHighLight(); });
}

d2aCanvasObjectsChooseDialog::d2aCanvasObjectsChooseDialog(wxWindow* parent, d2aCanvasObjectList* objects,
                                                           long style, wxWindowID id, const wxString& title,
                                                           const wxPoint& pos, const wxSize& size)
{
    CreateControls(parent, id, title, pos, size, style, {10091, 10092, 10093, 10094}, true);
    if (objects)
        for (const d2aCanvasObjectPtr& object : *objects)
            Add(object.Get());
    ShowLines({});
}

// Records the choice only; the dialog stays open until a button or a close ends it.
void d2aCanvasObjectsChooseDialog::OnDoubleClick(wxCommandEvent&)
{
    PickSelected();
}

void d2aCanvasObjectsChooseDialog::OnOk(wxCommandEvent&)
{
    // The selection is read before the modal loop ends, so the caller finds the choice once the
    // dialog has returned.
    PickSelected();
    EndModal(wxID_OK);
}

// Does not clear a choice made by an earlier double click, so callers need the return code to tell
// a cancelled run.
void d2aCanvasObjectsChooseDialog::OnCancel(wxCommandEvent&)
{
    EndModal(wxID_CANCEL);
}

// Closing answers wxID_OK but does not read the selection, so the chosen object is null unless a
// double click has set it. EndModal is valid only during a modal run, hence the separate path that
// just hides the window.
void d2aCanvasObjectsChooseDialog::OnClose(wxCloseEvent&)
{
    if (IsModal())
        EndModal(wxID_OK);
    else {
        SetReturnCode(wxID_OK);
        Hide();
    }
}

// ---- structure dialog ----

// clang-format off
wxBEGIN_EVENT_TABLE(d2aCanvasObjectsDialog, wxDialog)
    EVT_LISTBOX_DCLICK(10002, d2aCanvasObjectsDialog::OnDoubleClick)
    EVT_BUTTON(10003, d2aCanvasObjectsDialog::OnFirst)
    EVT_BUTTON(10004, d2aCanvasObjectsDialog::OnSecond)
    EVT_CLOSE(d2aCanvasObjectsDialog::OnClose)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_DONE, d2aCanvasObjectsDialog::OnCommandDone)
    EVT_COM_EVENT(d2aCanvasObjectsDialog::OnComEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aCanvasObjectsDialog::d2aCanvasObjectsDialog(wxWindow* parent, d2aCanvasObjectList* objects, bool modal,
                                                   long style, wxWindowID id, const wxString& title,
                                                   const wxPoint& pos, const wxSize& size)
    : m_modal(modal)
{
    CreateControls(parent, id, title, pos, size, style, {10001, 10002, 10003, 10004}, modal);
    // Init is not called on this path: the objects are listed as passed, with no root marked.
    if (objects)
        for (const d2aCanvasObjectPtr& object : *objects)
            Add(object.Get());
    ShowLines({});
}

d2aCanvasObjectsDialog::d2aCanvasObjectsDialog(wxWindow* parent, d2aDrawing* drawing, bool modal, long style,
                                               wxWindowID id, const wxString& title, const wxPoint& pos,
                                               const wxSize& size)
    : m_modal(modal)
{
    CreateControls(parent, id, title, pos, size, style, {10001, 10002, 10003, 10004}, modal);
    Init(drawing);
}

// Fills the list from a drawing, both at construction and again after commands that change what is
// shown. Each refill puts the selection back on the first line and drops the choice.
void d2aCanvasObjectsDialog::Init(d2aDrawing* drawing)
{
    m_drawing = drawing;
    Clear();
    if (!drawing) {
        ShowLines({});
        return;
    }
    d2aCanvasObject* root = drawing->GetRootObject();
    // A drawing of cameleon references is not listed by its own objects. Each reference is
    // followed to its cameleon and on to that cameleon's own drawing; a reference where a step of
    // this chain is missing gets no line.
    if (drawing->GetDrawingId() == d2aDrawingId_cameleonrefs()) {
        if (root && root->GetChildObjectList())
            for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList()) {
                auto* ref = wxDynamicCast(child.Get(), d2aCameleonSymbolicRef);
                d2aCameleon* cameleon = ref ? ref->GetCameleon() : nullptr;
                d2aDrawing* own = cameleon ? cameleon->GetDrawing() : nullptr;
                if (!own || !own->GetRootObject() || !own->GetRootObject()->GetChildObjectList())
                    continue;
                // Only the first diagram among the root's children stands for the cameleon: for
                // children text, diagram A, diagram B the list gets A.
                for (const d2aCanvasObjectPtr& appearance : *own->GetRootObject()->GetChildObjectList())
                    if (wxDynamicCast(appearance.Get(), d2aDiagram)) {
                        Add(appearance.Get());
                        break;
                    }
            }
        ShowLines([](const d2aCanvasObject& object) { return object.GetHighLight(); });
        return;
    }
    d2aWalker_CollectCanvasObjectsSet walker(d2aCanvasOFlags::AllFlags, true);
    walker.Start(root);
    for (const d2aCanvasObjectPtr& object : walker.GetResultSet())
        Add(object.Get());
    // The root is recognised by address, so another object of the same name is not marked.
    ShowLines([root](const d2aCanvasObject& object) { return &object == root; });
}

void d2aCanvasObjectsDialog::ApplySelected()
{
    PickSelected();
    d2aCanvasObject* chosen = GetChosenObject();
    if (!chosen)
        return;
    // In a drawing of references the listed diagram stands for its cameleon, so the root of the
    // diagram's own drawing is shown in its place. A diagram without a drawing is submitted
    // itself.
    if (m_drawing && m_drawing->GetDrawingId() == d2aDrawingId_cameleonrefs())
        if (auto* diagram = wxDynamicCast(chosen, d2aDiagram); diagram && diagram->GetDrawing())
            chosen = diagram->GetDrawing()->GetRootObject();
    // The command goes to the part active at this moment, which need not show m_drawing. Without
    // an active part, a drawing or a processor nothing is submitted, though the choice is already
    // recorded.
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    if (!drawing || !drawing->GetCanvasCommandProcessor())
        return;
    d2aCommand_SetShowObject::Args args;
    args.SetObject(chosen);
    drawing->GetCanvasCommandProcessor()->Submit(new d2aCommand_SetShowObject(part, args));
    // Has to follow the submit; ahead of it the zoom would act on the object shown before.
    drawing->GetCanvasCommandProcessor()->ZoomAll();
}

// Shared by the first button and the window's close. A modeless dialog is hidden and not
// destroyed, so it can be shown again with its list.
void d2aCanvasObjectsDialog::Confirm()
{
    if (IsModal())
        EndModal(wxID_OK);
    else {
        SetReturnCode(wxID_OK);
        Hide();
    }
}

void d2aCanvasObjectsDialog::OnDoubleClick(wxCommandEvent&)
{
    ApplySelected();
}

void d2aCanvasObjectsDialog::OnFirst(wxCommandEvent&)
{
    ApplySelected();
    Confirm();
}

void d2aCanvasObjectsDialog::OnSecond(wxCommandEvent&)
{
    if (IsModal())
        EndModal(wxID_CANCEL);
}

// Unlike the first button, closing does not apply the selected line.
void d2aCanvasObjectsDialog::OnClose(wxCloseEvent&)
{
    Confirm();
}

void d2aCanvasObjectsDialog::OnCommandDone(d2aCommandProcessorEvent& event)
{
    if (!m_drawing)
        return;
    const d2aCommand* command = event.GetCommand();
    const d2aCommandId* id = command ? command->GetCommandId() : nullptr;
    // Command ids are compared by address, so a command must answer these very objects to trigger
    // the refill. The two handled commands end here, others are passed on.
    if (id == &d2aCommandId_SetShowObject || id == &d2aCommandId_NewGroup)
        Init(m_drawing);
    else
        event.Skip();
}

void d2aCanvasObjectsDialog::OnComEvent(d2aComEvent& event)
{
    // With a drawing set, the notice of a changed show object stops here and every other one
    // passes on. The refill itself hangs on the finished command, not on this notice.
    if (m_drawing && event.GetId() != sig_changedShowObject)
        event.Skip();
}
