#include "editing/ZoMasterTools/ZoMaster12.h"
#include "dialogs/DialogFont.h"
#include "dialogs/DialogStyle.h"

#include "Rgl700/elements/ZocoFixwert.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/simulation/Q9SimulationAccess.h"
#include "Rgl700/simulation/SimDisplayObj.h"
#include "Rgl700/simulation/SimEditDlgs.h"
#include "Rgl700/values/DataWert.h"
#include "editing/ZoMasterTools/ZoDragOneTool.h"
#include "editing/ZoMasterTools/ZoMasterCommands.h"
#include "editing/ZoMasterTools/ZoMasterModes.h"
#include "editing/ZoMasterTools/ZoWireTool.h"
#include "model/RGLGeneric.h"
#include "model/ZoConnectionRules.h"
#include "model/ZocoSignal.h"
#include "shell/FrameApp.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPort.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aMaskCommands.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <algorithm>

wxIMPLEMENT_CLASS(ZoMaster12, d2aMasterTagGroups3);

// clang-format off
wxBEGIN_EVENT_TABLE(ZoMaster12, d2aMasterTagGroups3)
    EVT_KEY_DOWN(ZoMaster12::OnKeyDown)
    EVT_CHAR(ZoMaster12::OnChar)
wxEND_EVENT_TABLE();
// clang-format on

ZoMaster12::ZoMaster12(d2aStToolContr* controller) : d2aMasterTagGroups3(controller)
{
    SetWireEditMode(false);
    if (d2aCanvasGlobals && d2aCanvasGlobals->GetArtProvider())
        SetToolCursor(d2aCanvasGlobals->GetArtProvider()->GetCursor(d2aCURSOR_ARROW));
}

ZoMaster12::~ZoMaster12()
{
    CloseSimEditDialog();
}

ZoMaster12* ZoMaster12::InstallForView(d2aStToolContr* controller)
{
    d2aSmrtPtr<ZoMaster12> master = new ZoMaster12(controller);
    master->m_initiatingMenuId = &CmdMenu_PushTool_Ma1();
    master->SetDlgEdit(true);
    master->SetDlgModal(true);
    master->SetEscapeStopsTool(true);
    master->SetConnectPinsOnDrop(false);
    master->SetUndoableSelect(false);
    d2aMasterTagGroups3::DeselectOnPress = true;
    if (d2aHabitat* habitat = master->GetHabitat())
        master->SetWireMode(habitat->GetWireMode());
    ZoMakeViewMaster(*controller, *master);
    return master.Get();
}

wxString ZoMaster12::GetToolName() const
{
    if (GetWireEditMode())
        return _("Edit Wires");
    return GetDlgEdit() ? _("Edit Dlg") : _("Edit");
}

ReglerQ9SimAccess* ZoMaster12::RunningSimulation() const
{
    d2aDrawingPart* part = GetDrawingPart();
    d2aCanvasObject* show = part ? part->GetShowObject() : nullptr;
    if (!show || !show->HasChildren())
        return nullptr;
    // The drawing's controller is the one its elements belong to.
    for (const d2aCanvasObjectPtr& child : *show->GetChildObjectList()) {
        auto* element = wxDynamicCast(child.Get(), Zoco);
        Regler* regler = element ? element->GetRegler() : nullptr;
        if (!regler || regler->GetDrawing() != part->GetDrawing())
            continue;
        auto* access = dynamic_cast<ReglerQ9SimAccess*>(regler);
        Q9SimulationAccess* simulation = access ? access->GetQ9Simulation() : nullptr;
        return simulation && simulation->IsRunning() ? access : nullptr;
    }
    return nullptr;
}

// ------------------------------------------------------------------ edits

void ZoMaster12::ObjectPressed(d2aCanvasObject*)
{
    CloseSimEditDialog();
}

void ZoMaster12::CloseSimEditDialog()
{
    ZoSimulationEdit* dialog = m_simEditDialog.get();
    m_simEditDialog = nullptr;
    if (!dialog)
        return;
    if (dialog->IsShown()) {
        dialog->Hide();
        dialog->ApplySimValues();
    }
    dialog->Destroy();
}

void ZoMaster12::DoStopTool(bool abort)
{
    d2aMasterTagGroups3::DoStopTool(abort);
    m_pressPending = false;
    ObjectPressed(nullptr);
    m_pressPending = false;
}

void ZoMaster12::PushEditTool(d2aCanvasObject* object)
{
    if (auto* instance = wxDynamicCast(object, d2aCameleonInst)) {
        d2aCameleon* cameleon = instance->GetCameleon();
        if (!cameleon || (!cameleon->GetSymbol(false) && !cameleon->GetDiagram(false)))
            return;
    }
    auto* element = wxDynamicCast(object, Zoco);
    if (element && !wxDynamicCast(object, Regler)) {
        Regler* regler = element->GetRegler();
        wxASSERT_MSG(regler, "an element without its controller");
        // The element's dialog shows the connections, so they are checked
        // first; the controller may refuse the edit.
        if (!regler || !regler->ConnUpdateConfirm(element))
            return;
    }
    d2aMasterTagGroups3::PushEditTool(object);
}

void ZoMaster12::PushDlgEditTool(d2aCanvasObject* object)
{
    auto* display = wxDynamicCast(object, ZoSimDisplayObject);
    if (!display)
        return;
    auto* cell = wxDynamicCast(display, r700SimDisplayObjCan);
    r700SimWertCan* value = cell ? cell->GetSimWert() : nullptr;
    wxASSERT_MSG(!cell || value, "Assert failure");
    if (value) {
        r700SimBenWert& set = value->GetBenWert();
        // A pulse sends its one state; a switching value toggles at once: a
        // popup would only say on or off.
        auto* fix = wxDynamicCast(cell->GetElement(), r700ZocoFixwert);
        const r700Fixwert* fixwert = fix ? fix->GetEinAus() : nullptr;
        if (fixwert && fixwert->GetTyp() == r700Fixwert::Impuls) {
            set.GetWert() = fixwert->m_FgrImp.GetWert() == 0 ? 1 : 0;
            set.SetGeaendert(true);
            SelectHitObject(display);
            return;
        }
        if (Einheit::IsDigital(set.GetEinheit())) {
            set.GetWert() = set.GetWert().GetWert() == 0 ? 1 : 0;
            set.SetGeaendert(true);
            SelectHitObject(display);
            return;
        }
    }
    CloseSimEditDialog();
    d2aDrawingPart* part = GetDrawingPart();
    wxWindow* window = part ? part->GetDisplayWindow() : nullptr;
    if (!window)
        return;
    const wxPoint at = window->ClientToScreen(wxPoint(GetMouseX(), GetMouseY()));
    ZoSimulationEdit* dialog = nullptr;
    if (wxDynamicCast(display, r700SimDisplayObjButton))
        dialog = new r700SimButtonEditDlg(display, window, at);
    else
        dialog = r700SimValueEditDlg::Open(display, window, at);
    m_simEditDialog = dialog;
    dialog->Show();
    SelectHitObject(display);
}

void ZoMaster12::PushDragTool(d2aCanvasObject* object)
{
    SelectHitObject(object);
    const d2aSmrtPtr<d2aDragTool> tool =
        ZoNewDragTool(m_stContr, object, m_xWorld, m_yWorld, true, GetConnectPinsOnDrop());
    if (PushOneShot(tool.Get(), d2aCURSOR_DRAG))
        tool->StartDragging(m_mouseX, m_mouseY, object);
}

void ZoMaster12::PushWireTool()
{
    PushOneShot(ZoWireTool::ForMaster(m_stContr, GetWireMode(), GetConnectMode()).Get(), 0, false);
}

void ZoMaster12::EditStyleOrHandles(d2aCanvasObject* object, bool handlesOnly, bool wireNeedsSelection)
{
    if (!object || wxDynamicCast(object, d2aPort) || wxDynamicCast(object, ZoSimDisplayObject))
        return;
    if (auto* signal = wxDynamicCast(object, ZocoSignal)) {
        d2aDrawingPart* part = GetDrawingPart();
        if (!RunningSimulation() && part && part->GetShowObject())
            ZoRenameSignals(signal, part->GetShowObject(), ZoGetFrameApp());
        return;
    }
    auto* wire = wxDynamicCast(object, d2aWirePolylineL);
    const bool dialogPath = GetDlgEdit() && !handlesOnly;
    if (!dialogPath && wire && !wire->GetSelected() && wireNeedsSelection)
        return;
    if (dialogPath && !wxDynamicCast(object, Zoco) && !wxDynamicCast(object, d2aCameleonInst)) {
        // The program's wires keep their style: they are drawn by the rules.
        if (wire && wire->GetWireBeginPinClass() == ZoWirePin)
            return;
        if (GetDlgModal())
            EditStyleModal(*object);
        else if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->ShowDlgStyle(true);
        return;
    }
    object->SetSelected(m_selectedAtPress);
    ShowCursor(d2aCURSOR_ARROW);
    m_mode = ZoModeEdit;
    PushEditTool(object);
}

void ZoMaster12::EditStyleModal(d2aCanvasObject& object)
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!part)
        return;
    // Selected, the object is edited with the selection of its kind.
    object.SetSelected(true);
    auto* text = wxDynamicCast(&object, d2aText);
    if (!text) {
        ZoEditSelectedExtStyle(part, &object);
        return;
    }
    part->PushCursor(d2aCanvasGlobals->GetArtProvider()->GetCursor(d2aCURSOR_WAIT));
    ZoEditSelectedTextChanges(part, text);
    part->PopCursor();
}

// ------------------------------------------------------------------- keys

void ZoMaster12::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // The framework's route keys do not apply to the program's wires.
    if (GetActive() && (key == 'R' || key == 'T' || key == 'r' || key == 't'))
        return;
    // The bases' own handlers come next in the event tables.
    event.Skip();
}

void ZoMaster12::OnChar(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_DELETE) {
        event.Skip();
        return;
    }
    DeleteSelection(event.ShiftDown());
}

void ZoMaster12::DeleteSelection(bool shift)
{
    d2aDrawingPart* part = GetDrawingPart();
    d2aCanvasObject* parent = GetParentObject();
    wxASSERT_MSG(part && parent == part->GetShowObject(),
                 "m_parentobject == GetDrawingPart()->GetShowObject()");
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (!parent || !processor || !parent->HasChildren())
        return;
    d2aCanvasObjectList selected;
    for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList())
        if (child && !child->GetRelease() && child->GetSelected())
            selected.push_back(child);
    // A running simulation needs its elements and their wires.
    if (RunningSimulation())
        for (const d2aCanvasObjectPtr& object : selected)
            if (wxDynamicCast(object.Get(), Zoco) || object->IsConnect()) {
                object->SetSelected(false);
                object->SetPending(true);
            }
    // Nothing left to delete is no step of the history.
    if (std::none_of(selected.begin(), selected.end(),
                     [](const d2aCanvasObjectPtr& object) { return object->GetSelected(); }))
        return;
    for (const d2aCanvasObjectPtr& object : selected)
        object->SetBin2(shift);
    processor->Submit(new d2aCommand_DeleteMask(parent, d2aCanvasOFlags::Selected));
    if (d2aConnectionGenerator* generator = Generator(); generator && part->GetShowObject())
        generator->SetPinsToBeginState(part->GetShowObject(), d2aCanvasOFlags::Visible);
    if (shift)
        for (const d2aCanvasObjectPtr& object : selected)
            object->SetBin2(false);
}
