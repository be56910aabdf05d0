// The main window's edit commands: undo and redo of the shown drawing's or
// the document's history, the search, the marking of connections and the
// style dialogs of the selection.
#include "shell/FrameApp.h"
#include "shell/FrameAppServices.h"
#include "shell/ZoCommandProcessor.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "model/ZoConnectionRules.h"
#include "model/Zoco.h"
#include "model/ZocoSignal.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawer/d2aDnDSupport.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>

#include <wx/menu.h>

// The one set of hooks lives in a function-local static, built at the first call and handed out by
// reference, so whoever sets a hook and whoever calls it meet in the same object. A hook may be
// unset; the callers here test it first.
FrameAppServices& ZoFrameAppServices()
{
    static FrameAppServices services;
    return services;
}

namespace
{

// Null without canvas globals as well as without an active part, so callers test the result before
// using it.
d2aDrawingPart* FrameEditActivePart()
{
    return d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
}

d2aDocument* FrameEditCurrentDocument()
{
    d2aDocumentCommandProcessor* central = d2aDocviewProcessor();
    return central ? central->GetCurrentDocument() : nullptr;
}

// The shown drawing of the active part when it has a command processor.
d2aDrawing* FrameEditDrawingWithProcessor()
{
    // A drawing returned from here can have its command processor used without another null test.
    d2aDrawingPart* part = FrameEditActivePart();
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    return drawing && drawing->GetCanvasCommandProcessor() ? drawing : nullptr;
}

// Clears the bin flag of the object and, by recursion, of its whole subtree. OnMarkConnections
// reads this flag as the trace of a search, so a flag left set would count as a hit in the next
// one.
void FrameEditClearBin(d2aCanvasObject& object)
{
    object.SetBin(false);
    if (const d2aCanvasObjectList* children = object.GetChildObjectList())
        for (const d2aCanvasObjectPtr& child : *children)
            FrameEditClearBin(*child);
}

// Selecting sets the pending state first, so that the drawing redraws it.
void FrameEditSelect(d2aCanvasObject& object)
{
    if (!object.GetSelectable())
        return;
    // Only a real change from unselected to selected gets the pending state; an object already
    // selected just has SetSelected confirmed.
    if (!object.GetSelected())
        object.SetPendingSelect(true);
    object.SetSelected(true);
}

// The selected flag alone is not enough: an object that is hidden or released may still carry it
// and must not count for the commands.
bool FrameEditIsSelected(const d2aCanvasObject& object)
{
    return object.GetSelected() && object.GetVisible() && !object.GetRelease();
}

// The object the edit tool on top of the part is editing, if any.
d2aCanvasObject* FrameEditEditedObject(d2aDrawingPart* part)
{
    // Only the first tool is looked at. The cast gives null for another kind of tool, so the
    // result is null unless an edit tool is in front.
    d2aToolContr* tools = part ? part->GetCanvasToolContr() : nullptr;
    auto* edit = tools ? wxDynamicCast(tools->GetFirstTool(), d2aObjectEditTool) : nullptr;
    return edit ? edit->GetTargetObject() : nullptr;
}

// While a controller is simulated its elements and the wires between them
// stay where they are.
bool FrameEditFixedWhileSimulated(d2aCanvasObject& object)
{
    if (wxDynamicCast(&object, Zoco))
        return true;
    // One end on a ZoWirePin is enough to hold the wire. Testing ZoWirePin itself first keeps a
    // null class from matching a wire end whose pin class is null too.
    auto* wire = wxDynamicCast(&object, d2aWirePolylineL);
    return wire && ZoWirePin &&
           (wire->GetWireBeginPinClass() == ZoWirePin || wire->GetWireEndPinClass() == ZoWirePin);
}

} // namespace

// Looks only at the direct children of the shown object. Without a simulation the first selected
// child settles it with true. With one, the walk must go on, because a single fixed element
// forbids the whole selection: a selected text followed by a selected Zoco first sets any, then
// returns false. An empty selection gives false in both cases.
bool FrameAppCanTakeSelection(const d2aCanvasObject& shown, bool simulated)
{
    bool any = false;
    if (shown.GetChildObjectList())
        for (const d2aCanvasObjectPtr& child : *shown.GetChildObjectList()) {
            if (!FrameEditIsSelected(*child))
                continue;
            if (!simulated)
                return true;
            if (FrameEditFixedWhileSimulated(*child))
                return false;
            any = true;
        }
    return any;
}

// Decides for cut and copy alike. While a text is being edited, its marked characters count
// instead of the selected objects: a start of 3 and an end of 7 allow the command, while 3 and 3
// are a bare caret and do not.
bool FrameAppCanCutOrCopy()
{
    d2aDrawingPart* part = FrameEditActivePart();
    d2aDrawing* drawing = FrameEditDrawingWithProcessor();
    d2aCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    if (!drawing || !shown)
        return false;
    // The selection of a text being typed in lies in its edit copy.
    if (const d2aText* text = d2aDnDEditedText(part))
        return text->GetSelectionStart() != text->GetSelectionEnd();
    // A drawing whose parent is not a ReglerQ9 gives null here and is treated as not simulated.
    auto* regler = wxDynamicCast(drawing->GetParent(), ReglerQ9);
    return FrameAppCanTakeSelection(*shown, regler && regler->GetSimulation().IsRunning());
}

// Must run after CreateMenuBar. AddCmdMenu binds the two style ids to OnPassOn there, and
// wxWidgets tries the handler bound last first; in the other order OnPassOn would get those
// commands before OnSelectedStyle.
void FrameApp::BindEditCommands()
{
    Bind(wxEVT_MENU, &FrameApp::OnUndo, this, wxID_UNDO);
    Bind(wxEVT_MENU, &FrameApp::OnRedo, this, wxID_REDO);
    Bind(wxEVT_UPDATE_UI, &FrameApp::OnUpdateUndo, this, wxID_UNDO);
    Bind(wxEVT_UPDATE_UI, &FrameApp::OnUpdateRedo, this, wxID_REDO);
    Bind(wxEVT_MENU, &FrameApp::OnCutShape, this, wxID_CUT);
    Bind(wxEVT_MENU, &FrameApp::OnCopyShape, this, wxID_COPY);
    Bind(wxEVT_MENU, &FrameApp::OnPasteShape, this, wxID_PASTE);
    // Both paste ids share one handler, which passes the id on so that the two ways of pasting can
    // be told apart.
    Bind(wxEVT_MENU, &FrameApp::OnPasteShape, this, ID_PASTE_CAN);
    Bind(wxEVT_UPDATE_UI, &FrameApp::OnUpdatePasteShape, this, wxID_PASTE);
    Bind(wxEVT_UPDATE_UI, &FrameApp::OnUpdatePasteShape, this, ID_PASTE_CAN);
    Bind(wxEVT_UPDATE_UI, &FrameApp::OnUpdateCutCopy, this, wxID_CUT);
    Bind(wxEVT_UPDATE_UI, &FrameApp::OnUpdateCutCopy, this, wxID_COPY);
    Bind(wxEVT_MENU, &FrameApp::OnFind, this, wxID_FIND);
    Bind(wxEVT_UPDATE_UI, &FrameApp::OnUpdateFind, this, wxID_FIND);
    Bind(wxEVT_MENU, &FrameApp::OnMarkConnections, this, ID_MARK_CONNECTIONS);
    Bind(wxEVT_UPDATE_UI, &FrameApp::OnUpdateMarkConnections, this, ID_MARK_CONNECTIONS);
    // Bound after the entries' pass-on handlers, so these run first.
    Bind(wxEVT_MENU, &FrameApp::OnSelectedStyle, this, CmdMenu_Selected_SetExtStyle().GetId());
    Bind(wxEVT_MENU, &FrameApp::OnSelectedStyle, this, CmdMenu_Selected_SetTextChanges().GetId());
}

// Replaces the watched processors by those of the given drawing and the current document, so it
// can be called again at each change of drawing. Without a drawing processor only the document's
// is watched, and m_activeProcessor keeps its value.
void FrameApp::WatchProcessors(d2aDrawing* drawing)
{
    UnwatchProcessors();
    d2aDocument* document = FrameEditCurrentDocument();
    // The drawing's processor has to stay at index 0, since that entry becomes the active one at
    // the end.
    d2aCommandProcessor* processors[] = {drawing ? drawing->GetCanvasCommandProcessor() : nullptr,
                                         document ? document->GetCommandProcessor() : nullptr};
    for (d2aCommandProcessor* processor : processors) {
        // When drawing and document share one processor, the second entry is skipped; bound twice,
        // it would run OnMenuStrings twice for one event. With two candidates, comparing with the
        // front entry is enough.
        if (!processor || (!m_watched.empty() && m_watched.front() == processor))
            continue;
        // Each Bind needs its entry in m_watched, because UnwatchProcessors unbinds just what that
        // list holds.
        processor->Bind(d2aEVT_UNDO_REDO_LABELS, &FrameApp::OnMenuStrings, this);
        m_watched.emplace_back(processor);
    }
    // A drawing newly shown offers its own history until a processor
    // announces otherwise.
    if (processors[0])
        m_activeProcessor = processors[0];
}

void FrameApp::UnwatchProcessors()
{
    // Unbind finds a binding only by the same event, method and object that were given to Bind, so
    // a change in WatchProcessors has to be repeated here.
    for (const d2aSmrtPtr<d2aCommandProcessor>& processor : m_watched)
        processor->Unbind(d2aEVT_UNDO_REDO_LABELS, &FrameApp::OnMenuStrings, this);
    m_watched.clear();
}

// Makes the processor that announced last the target of undo and redo, and sets the two menu
// entries at once from the event, without waiting for the next update event.
void FrameApp::OnMenuStrings(d2aCommandProcessorEvent& event)
{
    // The processor's other listeners (tools, views) hear it as well.
    event.Skip();
    d2aDrawingPart* part = FrameEditActivePart();
    d2aDocument* document = FrameEditCurrentDocument();
    if (!part || !ZoCommandProcessor::IsProjectDocument(document))
        return;
    auto* announcing = wxDynamicCast(event.GetEventObject(), d2aCommandProcessor);
    // Set before the ownership test below. A processor belonging neither to the shown drawing nor
    // to the document is therefore remembered too, and UndoRedoProcessor then greys the entries.
    m_activeProcessor = announcing;
    d2aDrawing* drawing = part->GetDrawing();
    if (!m_editMenu || !drawing || !announcing)
        return;
    if (announcing != drawing->GetCanvasCommandProcessor() && announcing != document->GetCommandProcessor())
        return;
    m_editMenu->Enable(wxID_UNDO, event.CanUndo());
    m_editMenu->Enable(wxID_REDO, event.CanRedo());
}

void FrameApp::OnUndo(wxCommandEvent&)
{
    // The step goes to the history that announced last, which may be the document's and not that
    // of the shown drawing. Without a shown drawing nothing is undone.
    d2aDrawingPart* part = FrameEditActivePart();
    if (part && part->GetDrawing() && m_activeProcessor)
        m_activeProcessor->Undo();
}

void FrameApp::OnRedo(wxCommandEvent&)
{
    d2aDrawingPart* part = FrameEditActivePart();
    if (part && part->GetDrawing() && m_activeProcessor)
        m_activeProcessor->Redo();
}

// Settles the cases common to both update handlers. True means that processor is set and the
// caller decides by its history; after false the caller leaves the event alone. Without a document
// or processor the entry is greyed, and for a document that is not a project the event is skipped
// so that another handler can decide.
bool FrameApp::UndoRedoProcessor(wxUpdateUIEvent& event, d2aCommandProcessor*& processor)
{
    d2aDocument* document = FrameEditCurrentDocument();
    processor = m_activeProcessor.Get();
    if (!document || !processor) {
        event.Enable(false);
        return false;
    }
    if (!ZoCommandProcessor::IsProjectDocument(document)) {
        event.Skip();
        return false;
    }
    d2aDrawingPart* part = FrameEditActivePart();
    if (!part)
        return false;
    d2aDrawing* drawing = part->GetDrawing();
    // The remembered processor may come from a drawing shown earlier. Only a match with the
    // current drawing or document lets its history be offered.
    const bool own = (drawing && processor == drawing->GetCanvasCommandProcessor()) ||
                     processor == document->GetCommandProcessor();
    if (!own) {
        event.Enable(false);
        return false;
    }
    return true;
}

void FrameApp::OnUpdateUndo(wxUpdateUIEvent& event)
{
    d2aCommandProcessor* processor = nullptr;
    if (UndoRedoProcessor(event, processor))
        event.Enable(processor->CanUndo());
}

void FrameApp::OnUpdateRedo(wxUpdateUIEvent& event)
{
    d2aCommandProcessor* processor = nullptr;
    if (UndoRedoProcessor(event, processor))
        event.Enable(processor->CanRedo());
}

void FrameApp::OnUpdateCutCopy(wxUpdateUIEvent& event)
{
    event.Enable(FrameAppCanCutOrCopy());
}

void FrameApp::OnCutShape(wxCommandEvent&)
{
    // The flag is the whole difference between the two commands: true for cut, false for copy.
    FrameAppCopySelection(true);
}

void FrameApp::OnCopyShape(wxCommandEvent&)
{
    FrameAppCopySelection(false);
}

void FrameApp::OnPasteShape(wxCommandEvent& event)
{
    FrameAppPaste(event.GetId());
}

void FrameApp::OnFind(wxCommandEvent&)
{
    // With no search hook set the command does nothing.
    if (const auto& showFind = ZoFrameAppServices().showFind)
        showFind(this);
}

void FrameApp::OnUpdateFind(wxUpdateUIEvent& event)
{
    // The search needs a drawing with a processor but no selection.
    event.Enable(FrameEditDrawingWithProcessor() != nullptr);
}

// Extends the selection along the connections. Each selected object gets a round of its own: a pin
// search from it, selection of the signals that search has flagged, then selection of the wires at
// the pins found. The selected state is asked when the walk reaches an object, so a signal picked
// up in an earlier round can start a round as well.
void FrameApp::OnMarkConnections(wxCommandEvent&)
{
    d2aDrawingPart* part = FrameEditActivePart();
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    d2aCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    if (!root || !shown || !shown->GetChildObjectList())
        return;
    // Cleared from the root and not just from the shown object, so that no flag from earlier work
    // anywhere in the tree passes for a hit.
    FrameEditClearBin(*root);
    // A copy: selecting must not disturb the walk.
    const d2aCanvasObjectList children = *shown->GetChildObjectList();
    for (const d2aCanvasObjectPtr& object : children) {
        if (!FrameEditIsSelected(*object))
            continue;
        d2aCanvasObjectList pins;
        // Gives results in two ways: the pins in the list, and the bin flags that the loop below
        // reads. Nothing may clear the flags between the two.
        object->FindConnectedPins(pins, nullptr, true);
        for (const d2aCanvasObjectPtr& child : children)
            if (child->GetBin() && wxDynamicCast(child.Get(), ZocoSignal))
                FrameEditSelect(*child);
        // The flags have served their purpose once the signals are selected. Clearing them here
        // gives the wire search, and the next object's pin search, a fresh start.
        FrameEditClearBin(*root);
        for (const d2aCanvasObjectPtr& found : pins) {
            // Entries that are not pins, and pins without a parent, have no owner to ask for wires
            // and are passed over.
            auto* pin = wxDynamicCast(found.Get(), d2aPin);
            d2aCanvasObject* owner = pin ? pin->GetParent() : nullptr;
            if (!owner)
                continue;
            d2aCanvasObjectList wires;
            owner->FindConnectedWires(wires, pin, true);
            for (const d2aCanvasObjectPtr& wire : wires)
                FrameEditSelect(*wire);
        }
    }
}

void FrameApp::OnUpdateMarkConnections(wxUpdateUIEvent& event)
{
    d2aDrawingPart* part = FrameEditActivePart();
    d2aCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    // Uses the same test as the command's walk, so the entry is greyed when no child could start a
    // round.
    bool any = false;
    if (shown && shown->GetChildObjectList())
        for (const d2aCanvasObjectPtr& child : *shown->GetChildObjectList())
            any = any || FrameEditIsSelected(*child);
    event.Enable(any);
}

// The event is not skipped, so the pass-on handler bound earlier for the same id does not run
// afterwards, even when the hook is unset.
void FrameApp::OnSelectedStyle(wxCommandEvent& event)
{
    d2aDrawingPart* part = FrameEditActivePart();
    if (!part || !part->GetShowObject())
        return;
    // May be null when no object is being edited; the hooks are called all the same and get the
    // null pointer.
    d2aCanvasObject* edited = FrameEditEditedObject(part);
    const FrameAppServices& services = ZoFrameAppServices();
    if (event.GetId() == CmdMenu_Selected_SetExtStyle().GetId()) {
        if (services.editExtStyle)
            services.editExtStyle(part, edited);
    } else if (services.editTextChanges) {
        // An edited object that is not a text arrives as null, as if nothing were being edited.
        services.editTextChanges(part, wxDynamicCast(edited, d2aText));
    }
}
