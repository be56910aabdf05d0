// The tool-mode, dialog and print actions of the canvas menus. None of them
// counts as handled by a flag; each ends with the errors shown or returns.
#include <derav2a/canvas/src/drawing/d2aCanvasMenu.h>

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/dialogs/d2aDialogOpeners.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aSharedDialogs.h>
#include <derav2a/canvas/src/identify/IdentifyDialog.h>
#include <derav2a/canvas/src/mastertool/d2aMasterDrawSelectFirst.h>
#include <derav2a/canvas/src/mastertool/d2aMasterDrawZoomFirst.h>
#include <derav2a/canvas/src/mastertool/d2aMasterSingleClick.h>
#include <derav2a/canvas/src/mastertool/d2aMasterTagGroups3.h>
#include <derav2a/canvas/src/measure/d2aMeasureDlg.h>
#include <derav2a/canvas/src/pathsettings/d2aPathSettings.h>
#include <derav2a/canvas/src/settings/d2aSettings.h>
#include <derav2a/canvas/src/snap/d2aCoordinateEntry.h>
#include <derav2a/canvas/src/snap/d2aSnapSettings.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/tooldlg/ToolDlg.h>
#include <derav2a/canvas/src/transdlg/d2aTransDlg.h>

#include <wx/intl.h>
#include <wx/log.h>

namespace
{

// Builds the action of one print or preview entry. The code and the flag are copied into the
// closure, because the table runs it long after this call has returned. The action ends with Done
// whatever the processor makes of the request.
d2aMenuAction Printing(std::int16_t code, bool preview)
{
    return [code, preview](d2aMenuContext& context) {
        if (preview)
            context.processor.PrintPreview(code);
        else
            context.processor.Print(code);
        return d2aMenuEnd::Done;
    };
}

// One kept dialog per slot, made on first use: shown when hidden, hidden
// when shown.
void ToggleKept(d2aSharedDialog slot, const std::function<wxWindow*()>& make)
{
    // The slot decides whether make runs. Once a dialog is stored, later calls never call make
    // again, so whatever the dialog was built with on first use, such as a habitat, is not
    // replaced here by a later context.
    wxWindow* dialog = d2aSharedDialogs::Get(slot);
    if (!dialog) {
        dialog = make();
        d2aSharedDialogs::Set(slot, dialog);
    }
    // A wx dialog starts hidden unless its constructor shows it, so the first use falls through to
    // here and shows the new one. The next use finds it shown and hides it without destroying it.
    dialog->Show(!dialog->IsShown());
}

} // namespace

// Registers the actions under their menu items. Only the item accessors run now; the lambdas run
// when an entry is chosen, so whatever they capture must still exist then.
void d2aAddToolMenuActions(d2aMenuTable& table)
{
    // One tag-groups entry. The wire flag goes to the wire edit mode, and the dialogs flag drives
    // the three dialog settings together.
    struct MasterRow {
        d2aMenuIdAccessor item;
        bool wire;
        bool dialogs;
    };
    // Static because each action below keeps a reference to its row. With an ordinary local array
    // those references would dangle as soon as this function returned.
    static const MasterRow tagGroups[] = {
        {&CmdMenu_SetMasterTool_TagGroups, false, false},
        {&CmdMenu_SetMasterTool_TagGroups_WireMode, true, false},
        {&CmdMenu_SetMasterTool_TagGroups_DlgMode, false, true},
        {&CmdMenu_SetMasterTool_TagGroups_WireMode_DlgMode, true, true},
    };
    for (const MasterRow& row : tagGroups)
        table.Add(row.item(), [&row](d2aMenuContext& c) {
            // Checked before the tool is made, so without a controller nothing is allocated and
            // the running tools are left alone.
            d2aStToolContr* contr = c.StContr();
            if (!contr)
                return d2aMenuEnd::Return;
            auto* tool = new d2aMasterTagGroups3(contr);
            // The row decides the mode: the WireMode entry has {true, false}, which gives wire
            // editing with the dialog settings off, and WireMode_DlgMode has {true, true}, which
            // turns on both.
            tool->SetWireEditMode(row.wire);
            // All three dialog settings, the modal style dialog too.
            tool->SetDlgEdit(row.dialogs);
            tool->SetDlgModal(row.dialogs);
            tool->SetDlgWithText(row.dialogs);
            // The running tools are stopped before the new master goes in. SetTopTool sets the
            // tool that the update rules later read through GetTopTool to check these entries.
            contr->StopAllTools(true);
            contr->SetTopTool(tool);
            return d2aMenuEnd::Done;
        });
    // The other editing modes; their multi edit is off.
    using Make = d2aStTool* (*)(d2aStToolContr*);
    // Each factory names d2aStTool* as its return type. Left to deduction, a lambda would return a
    // pointer to its own tool class and would not convert to Make.
    static const std::pair<d2aMenuIdAccessor, Make> others[] = {
        {&CmdMenu_SetMasterTool_SelectFirst,
         [](d2aStToolContr* contr) -> d2aStTool* {
             auto* tool = new d2aMasterDrawSelectFirst(contr);
             tool->SetAllowMultiEdit(false);
             return tool;
         }},
        {&CmdMenu_SetMasterTool_ZoomFirst,
         [](d2aStToolContr* contr) -> d2aStTool* {
             auto* tool = new d2aMasterDrawZoomFirst(contr);
             tool->SetAllowMultiEdit(false);
             return tool;
         }},
        {&CmdMenu_SetMasterTool_SingleClick,
         [](d2aStToolContr* contr) -> d2aStTool* { return new d2aMasterSingleClick(contr); }},
    };
    // The factory pointer is copied into the action by the init-capture, so unlike the tag-groups
    // actions this one does not refer back to its table row.
    for (const auto& [item, make] : others)
        table.Add(item(), [make = make](d2aMenuContext& c) {
            d2aStToolContr* contr = c.StContr();
            if (!contr)
                return d2aMenuEnd::Return;
            // The smart pointer holds the new tool while the old ones are stopped and until
            // SetTopTool has been given the bare pointer.
            d2aSmrtPtr<d2aStTool> tool = make(contr);
            contr->StopAllTools(true);
            contr->SetTopTool(tool.Get());
            return d2aMenuEnd::Done;
        });
    table.Add(CmdMenu_ShowDlgStyle(), [](d2aMenuContext& c) {
        d2aToggleStyleDialog(c.processor);
        return d2aMenuEnd::Done;
    });
    table.Add(CmdMenu_ShowDlgGroups(), [](d2aMenuContext& c) {
        d2aEditLayerGroups(c.processor);
        return d2aMenuEnd::Done;
    });
    table.Add(CmdMenu_ShowDlgStructure(), [](d2aMenuContext& c) {
        d2aToggleStructureDialog(c.processor);
        return d2aMenuEnd::Done;
    });
    table.Add(CmdMenu_ShowDlgStructureModal(), [](d2aMenuContext& c) {
        d2aChooseStructure(c.processor);
        return d2aMenuEnd::Done;
    });
    // The chooser needs a cameleon root. Without one the user gets an error and no dialog opens;
    // the update rule of this entry disables it on the same condition.
    table.Add(CmdMenu_ShowDlgCameleonModal(), [](d2aMenuContext& c) {
        if (!d2aCameleon::GetCameleonRoot()) {
            wxLogError(_("d2aCameleon::GetCameleonRoot() not available"));
            return d2aMenuEnd::Return;
        }
        d2aChooseCameleonToShow(c.processor);
        return d2aMenuEnd::Done;
    });
    table.Add(CmdMenu_ShowDlgTools(), [](d2aMenuContext&) {
        ToggleKept(d2aSharedDialog::Tools, [] { return new ToolDlg(nullptr); });
        return d2aMenuEnd::Done;
    });
    // The engine is required only while no dialog exists yet. Once it has been made, the entry
    // still shows and hides it even if the current context has no habitat.
    table.Add(CmdMenu_ShowDlgSnap(), [](d2aMenuContext& c) {
        // The dialog edits the engine of the habitat it was made for.
        if (!d2aSharedDialogs::Get(d2aSharedDialog::Snap) &&
            !(c.Habitat() && c.Habitat()->GetRestrictionEngine()))
            return d2aMenuDialogMissing(_("Dialog"));
        // Capturing the context by reference works because ToggleKept calls make, if at all,
        // before it returns, and does not keep it.
        ToggleKept(d2aSharedDialog::Snap, [&c] {
            return new d2aSnapSettings(c.Habitat(), nullptr, 10011, _("Dialog"), wxDefaultPosition,
                                       wxSize(400, 300), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
        });
        return d2aMenuEnd::Done;
    });
    // Only shown, never hidden by its entry, and refilled each time.
    table.Add(CmdMenu_ShowDlgIdentify(), [](d2aMenuContext& c) {
        // The cast gives null for an empty slot and for a window of another class, and in both
        // cases a new dialog is made and stored.
        auto* dialog = wxDynamicCast(d2aSharedDialogs::Get(d2aSharedDialog::Identify), IdentifyDialog);
        if (!dialog) {
            dialog =
                new IdentifyDialog(nullptr, -1, _("Identify Selected"), wxDefaultPosition, wxSize(500, 100),
                                   wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
            d2aSharedDialogs::Set(d2aSharedDialog::Identify, dialog);
        }
        // Runs on every use, also when the dialog is already on screen, and before Show, so that a
        // hidden dialog comes up with the object shown now.
        dialog->Init(c.part.GetShowObject());
        if (!dialog->IsShown())
            dialog->Show();
        return d2aMenuEnd::Done;
    });
    table.Add(CmdMenu_ShowDlgCoordEntry(), [](d2aMenuContext&) {
        ToggleKept(d2aSharedDialog::CoordinateEntry, [] {
            return new d2aCoordinateEntry(nullptr, 10004, false, _("SetCursor"), wxDefaultPosition,
                                          wxSize(400, 300), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
        });
        return d2aMenuEnd::Done;
    });
    // The habitat is handed over only when the dialog is made, on first use. The path settings and
    // settings entries below work in the same way.
    table.Add(CmdMenu_ShowDlgMeasure(), [](d2aMenuContext& c) {
        ToggleKept(d2aSharedDialog::Measure, [&c] {
            return new d2aMeasureDlg(c.Habitat(), nullptr, -1, _("Measure"), wxDefaultPosition,
                                     wxSize(400, 300),
                                     wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
        });
        return d2aMenuEnd::Done;
    });
    table.Add(CmdMenu_ShowDlgPathSettings(), [](d2aMenuContext& c) {
        ToggleKept(d2aSharedDialog::PathSettings, [&c] {
            return new d2aPathSettings(
                c.Habitat(), nullptr, 10000, _("Path Settings"), wxDefaultPosition, wxSize(400, 300),
                wxCAPTION | wxTAB_TRAVERSAL | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER);
        });
        return d2aMenuEnd::Done;
    });
    table.Add(CmdMenu_ShowDlgSettings(), [](d2aMenuContext& c) {
        ToggleKept(d2aSharedDialog::Settings, [&c] {
            return new d2aSettings(c.Habitat(), nullptr, 10009, _("Settings"), wxDefaultPosition,
                                   wxSize(400, 300),
                                   wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
        });
        return d2aMenuEnd::Done;
    });
    table.Add(CmdMenu_ShowDlgTrans(), [](d2aMenuContext&) {
        ToggleKept(d2aSharedDialog::Transform, [] {
            return new d2aTransDlg(nullptr, false, 10008, _("transform"), wxDefaultPosition, wxSize(400, 300),
                                   wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
        });
        return d2aMenuEnd::Done;
    });
    // The code is passed on unchanged: 20 and 22 reach Print, while 21 and 23 reach PrintPreview.
    table.Add(CmdMenu_PrintDrawing(), Printing(20, false));
    table.Add(CmdMenu_PreviewDrawing(), Printing(21, true));
    table.Add(CmdMenu_PrintDrawingPart(), Printing(22, false));
    table.Add(CmdMenu_PreviewDrawingPart(), Printing(23, true));
}
