/*
 * Fills a list box with canvas objects and makes the chosen one the top object of the current view
 * by submitting a command. Init does the filling and keeps m_objects in step with the lines, so
 * that SetTopObject can turn the selected line back into an object by its index. Notices from the
 * command processors in m_listened lead back to Init. The document manager, when there is one,
 * stands first in m_listened, and Listen and StopListening count on that place.
 */
#include <derav2a/editor/d2aCanvasObjectsDocDialog.h>

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aWalkerFilter.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCommand_SetShowObject.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/editor/d2aCanvasView.h>
#include <derav2a/editor/d2aCentralCanvasCommandProcessor.h>
#include <derav2a/general/d2aCommandProcessor.h>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_CLASS(d2aCanvasObjectsDocDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aCanvasObjectsDocDialog, wxDialog)
    EVT_LISTBOX_DCLICK(d2aCanvasObjectsDocDialog::ID_LIST, d2aCanvasObjectsDocDialog::OnDoubleClick)
    EVT_BUTTON(d2aCanvasObjectsDocDialog::ID_FIRST, d2aCanvasObjectsDocDialog::OnFirst)
    EVT_BUTTON(d2aCanvasObjectsDocDialog::ID_SECOND, d2aCanvasObjectsDocDialog::OnSecond)
    EVT_CLOSE(d2aCanvasObjectsDocDialog::OnCloseWindow)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aCanvasObjectsDocDialog::d2aCanvasObjectsDocDialog(wxWindow* parent, d2aCanvasDocument* document,
                                                         bool modal, long style, wxWindowID id,
                                                         const wxString& title, const wxPoint& position,
                                                         const wxSize& size)
    : wxDialog(parent, id, title, position, size, style), m_modal(modal)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_count = new wxStaticText(this, ID_COUNT, _("Number of objects:"));
    m_count->SetToolTip(_("Displays number of objects in list"));
    m_count->SetHelpText(_("Displays number of objects in list"));
    sizer->Add(m_count, 0, wxALL, 5);
    // Without wxLB_SORT the lines keep the order in which Init appends them. SetTopObject uses the
    // line number as an index into m_objects, so a sorted list would pick the wrong object.
    m_list = new wxListBox(this, ID_LIST, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE);
    m_list->SetToolTip(_("list of objects to choose from, Double click to choose."));
    m_list->SetHelpText(_("list of objects to choose from, Double click to choose."));
    sizer->Add(m_list, 1, wxEXPAND | wxALL, 1);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_first = new wxButton(this, ID_FIRST, modal ? _("Ok") : _("Hide"));
    // Enter confirms the modal form as its OK does, Escape ends it as its
    // Cancel (of an id of its own) does.
    if (modal) {
        m_first->SetDefault();
        SetEscapeId(ID_SECOND);
    }
    m_first->SetToolTip(_("Hide this dialog"));
    m_first->SetHelpText(_("Hide this dialog"));
    m_second = new wxButton(this, ID_SECOND, modal ? _("Cancel") : _("Apply"));
    m_second->SetToolTip(_("Set this object as top in canvas"));
    m_second->SetHelpText(_("Set this object as top in canvas"));
    buttons->Add(m_first, 0, wxALL, 5);
    buttons->Add(m_second, 0, wxALL, 5);
    sizer->Add(buttons, 0, wxALIGN_CENTER);
    SetSizer(sizer);
    // SetSizeHints fits the dialog to its controls and makes that its smallest size, which
    // overrides the size given to wxDialog. SetSize then restores the requested size, and Centre
    // comes last because it depends on the final one.
    sizer->SetSizeHints(this);
    SetSize(size);
    Centre(wxBOTH);
    // The manager is added before Init runs, so it takes the front of m_listened and Listen puts
    // the drawing's processor behind it.
    if (d2aCentralCanvasCommandProcessor* central = GetCentralCanvasCommandProcessor()) {
        central->Bind(d2aEVT_CURRENT_DOCUMENT_CHANGED, &d2aCanvasObjectsDocDialog::OnChangedDocument, this);
        central->Bind(d2aEVT_COMMAND_DONE, &d2aCanvasObjectsDocDialog::OnCommandDone, this);
        m_listened.emplace_back(central);
    }
    Init(document);
}

d2aCanvasObjectsDocDialog::~d2aCanvasObjectsDocDialog()
{
    // The manager's entry carries two bindings, while StopListening undoes just the command
    // notice. Once the entry is erased, StopListening no longer finds the manager in front and
    // empties the rest.
    if (!m_listened.empty()) {
        m_listened.front()->Unbind(d2aEVT_CURRENT_DOCUMENT_CHANGED,
                                   &d2aCanvasObjectsDocDialog::OnChangedDocument, this);
        m_listened.front()->Unbind(d2aEVT_COMMAND_DONE, &d2aCanvasObjectsDocDialog::OnCommandDone, this);
        m_listened.erase(m_listened.begin());
    }
    StopListening();
}

void d2aCanvasObjectsDocDialog::Listen(d2aCommandProcessor* drawingProcessor)
{
    // The former drawing's processor is let go first, so a refill for the same drawing ends with
    // one binding, not two. If the manager left in front is itself the processor passed in, it is
    // bound already.
    StopListening();
    if (!drawingProcessor || (!m_listened.empty() && m_listened.front().Get() == drawingProcessor))
        return;
    drawingProcessor->Bind(d2aEVT_COMMAND_DONE, &d2aCanvasObjectsDocDialog::OnCommandDone, this);
    m_listened.emplace_back(drawingProcessor);
}

void d2aCanvasObjectsDocDialog::StopListening()
{
    // The first entry is the document manager, kept for the dialog's life.
    const bool central =
        !m_listened.empty() && m_listened.front().Get() == GetCentralCanvasCommandProcessor();
    // With the manager in front and one drawing behind it the size is 2 and the bound 1, so the
    // drawing's entry goes and the manager stays. Without the manager in front the bound is 0 and
    // the list is emptied.
    while (m_listened.size() > (central ? 1u : 0u)) {
        m_listened.back()->Unbind(d2aEVT_COMMAND_DONE, &d2aCanvasObjectsDocDialog::OnCommandDone, this);
        m_listened.pop_back();
    }
}

// Starts from nothing at each call, so it serves the first fill, a switch of document and a
// refresh alike. A null document, or one without a drawing, leaves an empty list and no drawing
// processor bound.
void d2aCanvasObjectsDocDialog::Init(d2aCanvasDocument* document)
{
    m_objects.clear();
    m_list->Clear();
    m_chosen = nullptr;
    m_document = document;
    d2aDrawing* drawing = document ? document->GetDrawing() : nullptr;
    Listen(drawing ? drawing->GetCanvasCommandProcessor() : nullptr);
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (root && drawing->GetDrawingId() == d2aDrawingId_cameleonrefs()) {
        // Each cameleon by its first symbol; one without a symbol by none.
        for (const d2aCanvasObjectPtr& child :
             root->GetChildObjectList() ? *root->GetChildObjectList() : d2aCanvasObjectList()) {
            auto* cameleon = wxDynamicCast(child.Get(), d2aCameleon);
            d2aDrawing* own = cameleon ? cameleon->GetDrawing() : nullptr;
            d2aCanvasObject* appearances = own ? own->GetRootObject() : nullptr;
            if (!appearances || !appearances->GetChildObjectList())
                continue;
            for (const d2aCanvasObjectPtr& appearance : *appearances->GetChildObjectList())
                if (wxDynamicCast(appearance.Get(), d2aSymbol)) {
                    // A symbol reached through two cameleons is listed once. The break below runs
                    // in that case too, so the second cameleon does not fall back on its next
                    // symbol.
                    if (std::find(m_objects.begin(), m_objects.end(), appearance) == m_objects.end())
                        m_objects.push_back(appearance);
                    break;
                }
        }
        for (const d2aCanvasObjectPtr& object : m_objects)
            m_list->Append(object->GetName() + (object->GetHighLight() ? "=>top" : ""));
    } else if (root) {
        d2aWalker_CollectCanvasObjectsSet walker(d2aCanvasOFlags::AllFlags, true);
        walker.Start(root);
        m_objects = walker.GetResultSet();
        for (const d2aCanvasObjectPtr& object : m_objects)
            m_list->Append(object->GetName() + (object.Get() == root ? "=>top" : ""));
    }
    // The drawing's root is no structure of its own; an empty list shows 0.
    const int structures = m_objects.empty() ? 0 : int(m_objects.size()) - 1;
    // Four collected objects, the root among them, give four lines and the label 3. A root alone
    // gives one line and the label 0.
    m_count->SetLabel(wxString::Format(_("Number of structures: %i"), structures));
    if (!m_objects.empty())
        m_list->SetSelection(0);
}

void d2aCanvasObjectsDocDialog::SetTopObject()
{
    const int line = m_list->GetSelection();
    if (line == wxNOT_FOUND || line >= int(m_objects.size()))
        return;
    m_chosen = m_objects[size_t(line)];
    d2aCanvasObject* shown = m_chosen.Get();
    d2aDrawing* drawing = m_document ? m_document->GetDrawing() : nullptr;
    // For a drawing of references the object to show is not the listed symbol but the root of the
    // drawing its GetDrawing returns. wxCHECK_RET leaves the method in release builds as well, by
    // then with m_chosen already set.
    if (drawing && drawing->GetDrawingId() == d2aDrawingId_cameleonrefs()) {
        auto* diagram = wxDynamicCast(shown, d2aDiagram);
        wxCHECK_RET(diagram && diagram->GetDrawing(), "wxStaticCast() used incorrectly");
        shown = diagram->GetDrawing()->GetRootObject();
    }
    d2aCentralCanvasCommandProcessor* central = GetCentralCanvasCommandProcessor();
    d2aCanvasView* view = central ? central->GetCanvasView() : nullptr;
    d2aDrawingPart* part = view ? view->GetDrawingPart() : nullptr;
    if (!part || !shown)
        return;
    d2aCommand_SetShowObject::Args args;
    args.SetObject(shown);
    central->Submit(new d2aCommand_SetShowObject(part, args), false);
    if (d2aDrawingPart* active = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr)
        active->SetMappingShowAll();
}

void d2aCanvasObjectsDocDialog::OnDoubleClick(wxCommandEvent&)
{
    SetTopObject();
}

// The choice is applied while the dialog is still open. EndModal is valid just for a dialog run by
// ShowModal, so the modeless form stores the return code itself and hides.
void d2aCanvasObjectsDocDialog::OnFirst(wxCommandEvent&)
{
    SetTopObject();
    if (m_modal)
        EndModal(wxID_OK);
    else {
        SetReturnCode(wxID_OK);
        Hide();
    }
}

void d2aCanvasObjectsDocDialog::OnSecond(wxCommandEvent&)
{
    // Apply shows the chosen object and leaves the dialog open.
    if (m_modal)
        EndModal(wxID_CANCEL);
    else
        SetTopObject();
}

void d2aCanvasObjectsDocDialog::OnCloseWindow(wxCloseEvent&)
{
    if (m_modal)
        EndModal(wxID_OK);
    else {
        SetReturnCode(wxID_OK);
        Hide();
    }
}

void d2aCanvasObjectsDocDialog::OnChangedDocument(d2aCommandEvent& event)
{
    event.Skip();
    d2aCentralCanvasCommandProcessor* central = GetCentralCanvasCommandProcessor();
    // When no canvas document is current, or the current one is listed already, the list stays as
    // it is. A modal dialog keeps the document it was opened with.
    d2aCanvasDocument* current = central ? central->GetCanvasDocument() : nullptr;
    if (m_document && !m_modal && current && current != m_document.Get())
        Init(current);
}

void d2aCanvasObjectsDocDialog::OnCommandDone(d2aCommandProcessorEvent& event)
{
    event.Skip();
    const d2aCommand* command = event.GetCommand();
    if (!m_document || !command)
        return;
    // Ids are compared by address, so a command has to return the shared id object, not an equal
    // copy. Other commands cause no refill, which would set the selection back to the first line.
    if (command->GetCommandId() == &d2aCommandId_SetShowObject ||
        command->GetCommandId() == &d2aCommandId_NewGroup)
        Init(m_document.Get());
}
