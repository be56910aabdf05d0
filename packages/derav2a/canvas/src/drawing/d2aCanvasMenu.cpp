// The frame every canvas menu action runs in, and the tables behind it.
#include <derav2a/canvas/src/drawing/d2aCanvasMenu.h>
#include <derav2a/general/d2aFileChooser.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aMenuIdItem.h>

#include <wx/intl.h>
#include <wx/msgdlg.h>

d2aDrawingPart* d2aMenuActivePart()
{
    return d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
}

d2aHabitat* d2aMenuContext::Habitat() const
{
    return drawing.GetHabitat();
}

d2aDrawer2D* d2aMenuContext::Drawer() const
{
    return part.GetDrawer2D();
}

d2aStToolContr* d2aMenuContext::StContr() const
{
    // Null when the active part's controller is of another class, so an action has to test the
    // result before using it.
    return wxDynamicCast(part.GetCanvasToolContr(), d2aStToolContr);
}

d2aHabitat* d2aUpdateContext::Habitat() const
{
    // Drawing and part are pointers here, unlike the references in d2aMenuContext, because update
    // rules also run when there is no drawing or no active part.
    return drawing ? drawing->GetHabitat() : nullptr;
}

bool d2aUpdateContext::HasSelection() const
{
    d2aCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    return shown && shown->Find(wxEmptyString, wxEmptyString, d2aCanvasOFlags::Selected);
}

void d2aMenuTable::Add(d2aMenuIdItem& item, d2aMenuAction action)
{
    // A second registration of the same id replaces the first, so the order in which the table is
    // filled matters.
    m_actions[item.GetId()] = std::move(action);
}

void d2aMenuTable::AddHandledOnly(d2aMenuIdItem& item)
{
    // The action does nothing but report Done, so OnMenu consumes the event instead of skipping it
    // on to other handlers.
    Add(item, [](d2aMenuContext&) { return d2aMenuEnd::Done; });
}

const d2aMenuAction* d2aMenuTable::Find(int id) const
{
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : &found->second;
}

const d2aMenuTable& d2aCanvasMenuTable()
{
    // Built once, on the first lookup, because the ids behind the items are known only at run
    // time.
    static const d2aMenuTable table = [] {
        d2aMenuTable made;
        d2aAddFileMenuActions(made);
        d2aAddViewMenuActions(made);
        d2aAddObjectMenuActions(made);
        d2aAddStyleMenuActions(made);
        d2aAddToolMenuActions(made);
        // These entries are added after the menu families, so an id listed here loses any action a
        // family gave it. Take an id off this list when it gets a real action.
        for (const d2aMenuIdAccessor item :
             {&CmdMenu_Drawing_FileClose, &CmdMenu_ChangeCanvasObjectStyle, &CmdMenu_SetSnapFeatures,
              &CmdMenu_SetSnapFeature, &CmdMenu_SetStroke, &CmdMenu_SetFill, &CmdMenu_SetStrokeColour,
              &CmdMenu_SetFillColour, &CmdMenu_SetContourWidth, &CmdMenu_SetPathType, &CmdMenu_SetCursor,
              &CmdMenu_SetRelativeStart, &CmdMenu_AddMeasurement, &CmdMenu_ClearMeasurements,
              &CmdMenu_Selected_ConvertPathToPolygon, &CmdMenu_PopTool, &CmdMenu_InsertGroupRef,
              &CmdMenu_ShowDlgPropEdit})
            made.AddHandledOnly(item());
        return made;
    }();
    return table;
}

const d2aUpdateTable& d2aCanvasUpdateTable()
{
    static const d2aUpdateTable table = [] {
        d2aUpdateTable made;
        d2aAddMenuUpdateRules(made);
        return made;
    }();
    return table;
}

void d2aMenuMessage(const wxString& message, const wxString& caption)
{
    wxMessageBox(message, caption, wxOK | wxICON_INFORMATION, d2aDialogParent());
}

d2aMenuEnd d2aMenuDialogMissing(const wxString& caption)
{
    // Returning Done lets an action end with this call as its return statement.
    d2aMenuMessage(_("This dialog is not available"), caption);
    return d2aMenuEnd::Done;
}

d2aMenuEnd d2aMenuToolMissing(const wxString& caption)
{
    d2aMenuMessage(_("This tool is not available"), caption);
    return d2aMenuEnd::Done;
}

void d2aCanvasCommandProcessor::OnMenu(wxCommandEvent& event)
{
    // Tool pushes are sorted out first and never reach the table, so an action registered there
    // under a push tool id would not run.
    if (IsPushToolId(event.GetId())) {
        OnPushToolMenu(event);
        return;
    }
    const d2aMenuAction* action = d2aCanvasMenuTable().Find(event.GetId());
    d2aDrawingPart* part = d2aMenuActivePart();
    // This test comes before the one for drawing and part: an unknown id is skipped for other
    // handlers even when there is no drawing, while a known id without a drawing or an active part
    // is consumed without effect.
    if (!action) {
        event.Skip();
        return;
    }
    if (!GetDrawing() || !part)
        return;
    // Held for the whole action: a dialog's event loop or the action itself
    // may drop the part's hold on it.
    const d2aSmrtPtr<d2aCanvasObject> shown(part->GetShowObject());
    // The context refers to the part by reference, so the part has to outlive the action even when
    // the action closes its view. The shown object may be null, and actions receive it that way.
    const d2aSmrtPtr<d2aDrawingPart> heldPart(part);
    d2aMenuContext context{*this, *GetDrawing(), *part, shown.Get(), event.GetId()};
    // Done consumes the event and sends the collected messages to the log target, Skip passes the
    // event on, and Return consumes it without touching the log.
    switch ((*action)(context)) {
    case d2aMenuEnd::Done:
        TheGeneralGlobal->SendToLogTarget();
        break;
    case d2aMenuEnd::Skip:
        event.Skip();
        break;
    case d2aMenuEnd::Return:
        break;
    }
}

void d2aCanvasCommandProcessor::OnUpdateMenu(wxUpdateUIEvent& event)
{
    if (IsPushToolId(event.GetId())) {
        OnUpdatePushToolMenu(event);
        return;
    }
    const auto found = d2aCanvasUpdateTable().find(event.GetId());
    if (found == d2aCanvasUpdateTable().end()) {
        event.Skip();
        return;
    }
    // No test for drawing or part here, unlike in OnMenu: the rule still runs, so that it can set
    // the state of its menu item when either is missing. Each rule must therefore cope with null
    // for both.
    d2aUpdateContext context{*this, GetDrawing(), d2aMenuActivePart()};
    found->second(context, event);
}
