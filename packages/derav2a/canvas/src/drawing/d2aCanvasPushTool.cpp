// The tool pushes of the canvas menus: a menu id names a tool id (pushed on
// the active part's tool controller), or makes an object that a drag-new
// tool then places.
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/general/d2aFileChooser.h>

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aEndsLine.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aOrigin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPort.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/camcreate/d2aCamCreate.h>
#include <derav2a/canvas/src/dialogs/d2aCanvasObjectsDialogs.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aToolIds.h>
#include <derav2a/canvas/src/drawtools/d2aDrawArcTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawCircleTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawEllipseTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawEllipticArcTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawLineTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawPolygonLTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawRectangleTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawTextTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawVPathTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawWirePolylineLTool.h>
#include <derav2a/canvas/src/drawtools/d2aImageTool.h>
#include <derav2a/canvas/src/edit/d2aMultiEditTool.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/edit/d2aPropertyTool.h>
#include <derav2a/canvas/src/edit/d2aRecursiveEditTool.h>
#include <derav2a/canvas/src/edit/d2aRotateTool.h>
#include <derav2a/canvas/src/mastertool/d2aMasterSingleClick.h>
#include <derav2a/canvas/src/mastertool/d2aMasterTagGroups3.h>
#include <derav2a/canvas/src/measure/d2aMeasureTool.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool/d2aZoomTool.h>
#include <derav2a/canvas/src/sttool2/d2aCopyTool.h>
#include <derav2a/canvas/src/sttool2/d2aDeleteTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragMultiTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragNewTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragOrgTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragTool.h>
#include <derav2a/canvas/src/sttool2/d2aSelectTool.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/textdlg.h>

#include <tuple>
#include <unordered_map>

namespace
{

// Looks up the active part anew at each call. The result is null when the canvas globals do not
// exist or no part is active, so callers test it before use.
d2aDrawingPart* PushPart()
{
    return d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
}

// A menu id that pushes a tool by its id, and its one-shot twin.
struct ToolRow {
    // The accessors are functions, so a row can be set up without asking for the menu id; the id
    // is read when the action table is built.
    d2aMenuIdAccessor plain;
    d2aMenuIdAccessor oneShot;
    // A reference and not a copy, because MakeTool and AfterPush recognise an id by its address. A
    // copied id would match none of their tests.
    const d2aCommandId& tool;
    // Matters to the select tool alone: it tells the two select entries apart, which otherwise
    // name the same tool id.
    bool selectMode;
};

// A tool that gets a row here also needs a branch in MakeTool, or choosing its entry ends in the
// no-tool error. The rows must keep static storage, as the actions built from them hold references
// to them.
const ToolRow toolRows[] = {
    {&CmdMenu_PushTool_Zoom, &CmdMenu_PushTool_Zoom_OneShot, PushTool_Zoom, false},
    {&CmdMenu_PushTool_Select, &CmdMenu_PushTool_Select_OneShot, PushTool_Select, false},
    {&CmdMenu_PushTool_Select2, &CmdMenu_PushTool_Select2_OneShot, PushTool_Select, true},
    {&CmdMenu_PushTool_RecursiveEdit, &CmdMenu_PushTool_RecursiveEdit_OneShot, PushTool_RecursiveEdit, false},
    {&CmdMenu_PushTool_MultiEdit, &CmdMenu_PushTool_MultiEdit_OneShot, PushTool_MultiEdit, false},
    {&CmdMenu_PushTool_DragOriginal, &CmdMenu_PushTool_DragOriginal_OneShot, PushTool_DragOrg, false},
    {&CmdMenu_PushTool_Drag, &CmdMenu_PushTool_Drag_OneShot, PushTool_Drag, false},
    {&CmdMenu_PushTool_Copy, &CmdMenu_PushTool_Copy_OneShot, PushTool_Copy, false},
    {&CmdMenu_PushTool_Rotate, &CmdMenu_PushTool_Rotate_OneShot, PushTool_Rotate, false},
    {&CmdMenu_PushTool_Delete, &CmdMenu_PushTool_Delete_OneShot, PushTool_Delete, false},
    {&CmdMenu_PushTool_DrawText, &CmdMenu_PushTool_DrawText_OneShot, PushTool_DrawText, false},
    {&CmdMenu_PushTool_Image, &CmdMenu_PushTool_Image_OneShot, PushTool_Image, false},
    {&CmdMenu_PushTool_Image_Embedded, &CmdMenu_PushTool_Image_Embedded_OneShot, PushTool_Image_Embedded,
     false},
    {&CmdMenu_PushTool_DrawLine, &CmdMenu_PushTool_DrawLine_OneShot, PushTool_DrawLine, false},
    {&CmdMenu_PushTool_DrawLineScaledArrow, &CmdMenu_PushTool_DrawLineScaledArrow_OneShot,
     PushTool_DrawLineScaledArrow, false},
    {&CmdMenu_PushTool_DrawEllipse, &CmdMenu_PushTool_DrawEllipse_OneShot, PushTool_DrawEllipse, false},
    {&CmdMenu_PushTool_DrawEllipticArc, &CmdMenu_PushTool_DrawEllipticArc_OneShot, PushTool_EllipticArc,
     false},
    {&CmdMenu_PushTool_DrawEllipticArc_Chord, &CmdMenu_PushTool_DrawEllipticArc_Chord_OneShot,
     PushTool_EllipticArcChord, false},
    {&CmdMenu_PushTool_DrawArc, &CmdMenu_PushTool_DrawArc_OneShot, PushTool_DrawArc, false},
    {&CmdMenu_PushTool_DrawArc_Chord, &CmdMenu_PushTool_DrawArc_Chord_OneShot, PushTool_DrawArcChord, false},
    {&CmdMenu_PushTool_DrawPolylineL, &CmdMenu_PushTool_DrawPolylineL_OneShot, PushTool_DrawPolylineL, false},
    {&CmdMenu_PushTool_DrawPolygonL, &CmdMenu_PushTool_DrawPolygonL_OneShot, PushTool_DrawPolygonL, false},
    {&CmdMenu_PushTool_DrawPolylineL_Splined, &CmdMenu_PushTool_DrawPolylineL_Splined_OneShot,
     PushTool_DrawPolylineL_Splined, false},
    {&CmdMenu_PushTool_DrawPolygonL_Splined, &CmdMenu_PushTool_DrawPolygonL_Splined_OneShot,
     PushTool_DrawPolygonL_Splined, false},
    {&CmdMenu_PushTool_Property, &CmdMenu_PushTool_Property_OneShot, PushTool_Property, false},
    {&CmdMenu_PushTool_Measure, &CmdMenu_PushTool_Measure_OneShot, PushTool_Measure, false},
    {&CmdMenu_PushTool_DrawWirePolylineL, &CmdMenu_PushTool_DrawWirePolylineL_OneShot,
     PushTool_DrawWirePolylineL, false},
    {&CmdMenu_PushTool_DragMulti, &CmdMenu_PushTool_DragMulti_OneShot, PushTool_DragMulti, false},
    {&CmdMenu_PushTool_CopyMulti, &CmdMenu_PushTool_CopyMulti_OneShot, PushTool_CopyMulti, false},
    {&CmdMenu_PushTool_DrawRectangle, &CmdMenu_PushTool_DrawRectangle_OneShot, PushTool_DrawRectangle, false},
    {&CmdMenu_PushTool_DrawCircle, &CmdMenu_PushTool_DrawCircle_OneShot, PushTool_DrawCircle, false},
    {&CmdMenu_PushTool_DrawVPath, &CmdMenu_PushTool_DrawVPath_OneShot, PushTool_DrawVPath, false},
};

using PushAction = std::function<void(d2aCanvasCommandProcessor&, d2aMenuIdItem&)>;

// Takes a freshly made object that nobody holds yet. PushDragNewTool puts it into a smart pointer
// at once, so the object is released there if the push is refused.
void PushNewObject(d2aCanvasCommandProcessor& processor, d2aMenuIdItem& item, d2aCanvasObject* object,
                   bool centre, bool oneShot)
{
    object->SetStroke(d2aStroke(wxColour(0, 24, 255), 0, d2aSTROKE_SOLID));
    object->SetFill(d2aFill(wxColour(255, 0, 0), d2aFILL_SOLID));
    processor.PushDragNewTool(object, item, centre, oneShot, true);
}

// What a cameleon's instance drops: its built-in object, else an instance
// of its symbol, else of its diagram.
d2aCanvasObject* DropOfCameleon(d2aCameleon& cameleon)
{
    // This branch hands out the object the built-in already has, while the other two make a new
    // instance. The caller therefore has to hold the result in a counting pointer, which suits
    // both cases, and must not delete it. Null comes back when the cameleon has none of the three.
    if (d2aBuildIn* buildIn = cameleon.GetBuildIn(false))
        return buildIn->GetBuildIn();
    if (d2aSymbol* symbol = cameleon.GetSymbol(false))
        return new d2aCameleonInst(0, 0, symbol);
    if (d2aDiagram* diagram = cameleon.GetDiagram(false))
        return new d2aCameleonInst(0, 0, diagram);
    return nullptr;
}

void PushCameleonDrop(d2aCanvasCommandProcessor& processor, d2aMenuIdItem& item, d2aCameleon& cameleon)
{
    // The pointer frees a new instance that no tool took over, and leaves a built-in's object to
    // its owner. The test for null matters as well: PushDragNewTool would take a running drag-new
    // tool off the stack before it noticed that there is nothing to place.
    const d2aSmrtPtr<d2aCanvasObject> drop(DropOfCameleon(cameleon));
    if (drop)
        processor.PushDragNewTool(drop.Get(), item, true, false, true);
}

// Logs the missing root itself, so the callers can simply return on null without a message of
// their own.
d2aCanvasObject* PushCameleonRoot()
{
    d2aCanvasObject* root = d2aCameleon::GetCameleonRoot();
    if (!root)
        wxLogWarning(_("d2aCameleon::GetCameleonRoot() not available"));
    return root;
}

void PushNamedInstance(d2aCanvasCommandProcessor& processor, d2aMenuIdItem& item)
{
    d2aCanvasObject* root = PushCameleonRoot();
    if (!root)
        return;
    // Cancelling gives an empty string just as an empty entry does, and both end the action
    // without a warning.
    const wxString name = wxGetTextFromUser(_("give d2aCameleon name:"), _("Input Text"), wxString(), nullptr,
                                            wxDefaultCoord, wxDefaultCoord, true);
    if (name.empty())
        return;
    // A root without children may give null or the shared empty list, and neither is searched.
    // Find may return nothing, which the cast passes on as null, so all these cases meet in the
    // one warning below.
    d2aCanvasObjectList* cameleons = root->GetChildObjectList();
    auto* cameleon = cameleons && cameleons != wxNullCanvasObjectList
                         ? wxDynamicCast(cameleons->Find(name, "d2aCameleon"), d2aCameleon)
                         : nullptr;
    if (!cameleon) {
        wxLogWarning(_("A d2aCameleon with this name does not exist"));
        return;
    }
    PushCameleonDrop(processor, item, *cameleon);
}

void PushChosenInstance(d2aCanvasCommandProcessor& processor, d2aMenuIdItem& item)
{
    d2aCanvasObject* root = PushCameleonRoot();
    if (!root)
        return;
    d2aCanvasObjectsChooseDialog dialog(d2aDialogParent(), root->GetChildObjectList(), wxString(),
                                        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER, 10090,
                                        _("Choose Canvas Object"), wxDefaultPosition, wxSize(200, 600));
    if (dialog.ShowModal() != wxID_OK)
        return;
    // An OK without a choice, or with an object that is no cameleon, ends quietly.
    if (auto* cameleon = wxDynamicCast(dialog.GetChosenObject(), d2aCameleon))
        PushCameleonDrop(processor, item, *cameleon);
}

// Selects both the filter given to the choose dialog and the class the chosen object has to be.
enum class RefKind { Diagram, Symbol, Cameleon };

void PushChosenReference(d2aCanvasCommandProcessor& processor, d2aMenuIdItem& item, RefKind kind)
{
    d2aCanvasObject* root = PushCameleonRoot();
    if (!root)
        return;
    const wxString filter = kind == RefKind::Diagram  ? "d2aDiagram"
                            : kind == RefKind::Symbol ? "d2aSymbol"
                                                      : "";
    d2aCanvasObjectsChooseDialog dialog(d2aDialogParent(), root->GetChildObjectList(), filter,
                                        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER, 10090,
                                        _("Choose Canvas Object"), wxDefaultPosition, wxSize(400, 300));
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxObject* chosen = dialog.GetChosenObject();
    // Stays empty unless the choice fits the kind. As a counting pointer it also releases the new
    // reference if the push below is refused.
    d2aSmrtPtr<d2aCanvasObject> reference;
    if (kind == RefKind::Diagram) {
        // A symbol is a diagram too.
        if (auto* diagram = wxDynamicCast(chosen, d2aDiagram))
            reference = new d2aCameleonSymbolicRef(0, 0, diagram);
        else
            wxLogWarning(_("Diagram not available choosen"));
    } else if (kind == RefKind::Symbol) {
        // A choice that is a diagram but no symbol fails this cast and gets the warning.
        if (auto* symbol = wxDynamicCast(chosen, d2aSymbol))
            reference = new d2aCameleonSymbolicRef(0, 0, symbol);
        else
            wxLogWarning(_("Symbol not available choosen"));
    } else if (auto* cameleon = wxDynamicCast(chosen, d2aCameleon)) {
        // Unlike the two kinds above, an unsuitable choice is passed over here without a warning.
        reference = new d2aCameleonSymbolicRef(0, 0, cameleon);
    }
    // An empty reference must not be passed on, as the push would first remove a drag-new tool
    // that is already on top.
    if (reference)
        processor.PushDragNewTool(reference.Get(), item, true, false, true);
}

void AddBuildIn(d2aCanvasCommandProcessor& processor)
{
    const wxString className =
        wxGetTextFromUser(_("give Build in Canvas Object it's ClassName:"), _("Input Text"), wxString(),
                          nullptr, wxDefaultCoord, wxDefaultCoord, true);
    // FindClass gives null for a name that is not registered. An empty or cancelled entry skips
    // the lookup and ends in the same warning.
    const wxClassInfo* info = className.empty() ? nullptr : wxClassInfo::FindClass(className);
    // Only classes of canvas objects are made: a name must not build an
    // object of any other kind.
    d2aSmrtPtr<d2aCanvasObject> object;
    // The class is checked before anything is constructed. With wxFrame, for example, the class is
    // found but is no canvas object, so no window is made and the warning follows. A class that
    // cannot be created dynamically gives null from CreateObject and ends the same way.
    if (info && info->IsKindOf(wxCLASSINFO(d2aCanvasObject)))
        object = wxDynamicCast(info->CreateObject(), d2aCanvasObject);
    if (!object) {
        wxLogWarning(_("This BuildIn object not available"));
        return;
    }
    // The pointer keeps the cameleon alive through the event and the changes after it, whether or
    // not a handler takes hold of it.
    const d2aSmrtPtr<d2aCameleon> cameleon(new d2aCameleon("cameleon_", 0, 0));
    // The cameleon is announced while it still has its provisional name and no appearance.
    // Handlers see it in that state; the built-in and the class name are added afterwards. Nothing
    // is pushed for placing, so this entry only extends the stock of cameleons.
    d2aCameleonEvent event(processor.GetDrawing(), cameleon.Get());
    processor.ProcessEvent(event);
    auto* buildIn = new d2aBuildIn(cameleon.Get(), 0, 0, object.Get());
    buildIn->SetName(className);
    cameleon->AddAppearance(buildIn);
    cameleon->SetName(className);
}

// A new cameleon made in its dialog, announced (the canvas document adds it
// to the cameleon root) and, unless the view shows the root itself, an
// instance of its diagram to place.
void CreateCameleon(d2aCanvasCommandProcessor& processor, d2aMenuIdItem& item)
{
    d2aCamCreate dialog(nullptr, processor.GetDrawing()->GetHabitat(), 10013, _("camcreate"),
                        wxDefaultPosition, wxSize(400, 300),
                        wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    if (dialog.ShowModal() != wxID_OK || !dialog.GetCameleon())
        return;
    // Taken while the dialog still exists, so that the cameleon does not depend on the dialog's
    // own hold on it.
    const d2aSmrtPtr<d2aCameleon> cameleon(dialog.GetCameleon());
    d2aCameleonEvent event(processor.GetDrawing(), cameleon.Get());
    processor.ProcessEvent(event);
    d2aDrawingPart* part = PushPart();
    // Without a diagram an instance would show nothing.
    d2aDiagram* diagram = cameleon->GetDiagram(false);
    // The cameleon has been announced by now, so a missing part or diagram only means that there
    // is nothing to place. The new instance goes in unheld, and PushDragNewTool takes charge of
    // it.
    if (part && diagram && part->GetShowObject() != d2aCameleon::GetCameleonRoot())
        processor.PushDragNewTool(new d2aCameleonInst(0, 0, diagram), item, true, false, true);
}

// A master tool made for the active part's standard controller and pushed
// on top of its stack, knowing the entry that started it.
void PushMasterTool(d2aMenuIdItem& item, const std::function<d2aMasterTagGroups3*(d2aStToolContr*)>& make)
{
    // The part's controller may be of another kind, in which case the cast gives null and no tool
    // is made.
    d2aDrawingPart* part = PushPart();
    auto* contr = part ? wxDynamicCast(part->GetCanvasToolContr(), d2aStToolContr) : nullptr;
    if (!contr)
        return;
    // The caller's function makes and configures the tool once a controller is known. It may
    // return a derived tool, as the single-click entry does.
    const d2aSmrtPtr<d2aMasterTagGroups3> tool(make(contr));
    tool->SetInitiatingMenuId(item);
    // The tool below stays on the stack, whatever the setting for popping before a push says; only
    // PushToolById follows that setting.
    contr->PushTool(tool.Get());
}

// Maps the number of a menu id to what choosing it does. The table is built at the first call and
// shared by IsPushToolId and OnPushToolMenu, so both go by the same set of ids. Ids are read at
// that moment and not again.
const std::unordered_map<int, PushAction>& PushActions()
{
    static const std::unordered_map<int, PushAction> actions = [] {
        std::unordered_map<int, PushAction> made;
        for (const ToolRow& row : toolRows) {
            // Capturing the row by reference works because the rows live as long as the program.
            // The two actions of a row differ only in the one-shot flag.
            made[row.plain().GetId()] = [&row](d2aCanvasCommandProcessor& p, d2aMenuIdItem&) {
                p.PushToolById(row.tool, row.selectMode, false);
            };
            made[row.oneShot().GetId()] = [&row](d2aCanvasCommandProcessor& p, d2aMenuIdItem&) {
                p.PushToolById(row.tool, row.selectMode, true);
            };
        }
        // The origin is centred on the mouse and the tool is one-shot.
        made[CmdMenu_PushTool_Origin_OneShot().GetId()] = [](d2aCanvasCommandProcessor& p,
                                                             d2aMenuIdItem& item) {
            PushNewObject(p, item, new d2aOrigin, true, true);
        };
        // Both pin class arguments are the class named standard, looked up at each choice and not
        // when the table is built. The port is neither centred on the mouse nor one-shot.
        made[CmdMenu_PushTool_Port().GetId()] = [](d2aCanvasCommandProcessor& p, d2aMenuIdItem& item) {
            d2aPinClass* standard = d2aPinClass::GetClassByName("standard");
            PushNewObject(p, item, new d2aPort(nullptr, 0, 0, wxString(), standard, standard), false, false);
        };
        made[CmdMenu_PushTool_Cameleon().GetId()] = &CreateCameleon;
        made[CmdMenu_PushTool_Cameleon_BuildIn().GetId()] = [](d2aCanvasCommandProcessor& p, d2aMenuIdItem&) {
            AddBuildIn(p);
        };
        made[CmdMenu_PushTool_CameleonInst().GetId()] = &PushNamedInstance;
        made[CmdMenu_PushTool_CameleonInstDlg().GetId()] = &PushChosenInstance;
        made[CmdMenu_PushTool_CameleonRefDlg_Diagram().GetId()] = [](d2aCanvasCommandProcessor& p,
                                                                     d2aMenuIdItem& item) {
            PushChosenReference(p, item, RefKind::Diagram);
        };
        made[CmdMenu_PushTool_CameleonRefDlg_Symbol().GetId()] = [](d2aCanvasCommandProcessor& p,
                                                                    d2aMenuIdItem& item) {
            PushChosenReference(p, item, RefKind::Symbol);
        };
        made[CmdMenu_PushTool_CameleonRefDlg().GetId()] = [](d2aCanvasCommandProcessor& p,
                                                             d2aMenuIdItem& item) {
            PushChosenReference(p, item, RefKind::Cameleon);
        };
        // The tag-group master tools go on top of the stack; the dialog
        // variants edit in a modal style dialog of their own, without the
        // text settings that the master-tool menu's variants add.
        const std::tuple<d2aMenuIdAccessor, bool, bool> masters[] = {
            {&CmdMenu_PushTool_TagGroups, false, false},
            {&CmdMenu_PushTool_TagGroups_WireMode, true, false},
            {&CmdMenu_PushTool_TagGroups_DlgMode, false, true},
            {&CmdMenu_PushTool_TagGroups_WireMode_DlgMode, true, true},
        };
        // Both flags are copied into the action, since the array exists only while the table is
        // being built. The inner function copies them again for the call that makes the tool.
        for (const auto& [master, wire, dialogs] : masters)
            made[master().GetId()] = [wire = wire, dialogs = dialogs](d2aCanvasCommandProcessor&,
                                                                      d2aMenuIdItem& item) {
                PushMasterTool(item, [wire, dialogs](d2aStToolContr* contr) {
                    auto* tool = new d2aMasterTagGroups3(contr);
                    tool->SetWireEditMode(wire);
                    // One flag drives both dialog settings, so a variant edits either in a modal
                    // dialog or without one.
                    tool->SetDlgEdit(dialogs);
                    tool->SetDlgModal(dialogs);
                    return tool;
                });
            };
        made[CmdMenu_PushTool_SingleClick().GetId()] = [](d2aCanvasCommandProcessor&, d2aMenuIdItem& item) {
            PushMasterTool(item, [](d2aStToolContr* contr) { return new d2aMasterSingleClick(contr); });
        };
        return made;
    }();
    return actions;
}

// The event carries just a number, while the actions pass on the menu id object itself. This walks
// all canvas menu ids and returns the first with that number, or null when there is none.
d2aMenuIdItem* ItemOfId(int id)
{
    for (const d2aMenuIdAccessor accessor : d2aCanvasMenuIdAccessors())
        if (accessor().GetId() == id)
            return &accessor();
    return nullptr;
}

// Makes the tool the id names, with the settings that go before the push.
d2aStTool* MakeTool(const d2aCommandId& id, d2aStToolContr* contr, d2aHabitat* habitat, bool selectMode)
{
    // Ids are compared by address here and below, so the caller must pass the global id object
    // itself. The controller is not touched, which lets PushToolById make the tool before it
    // changes the stack.
    if (&id == &PushTool_Select) {
        auto* tool = new d2aSelectTool(contr);
        // The flag is inverted: the second pair of select entries passes true and so gets a tool
        // without the standard style.
        tool->SetStandardStyle(!selectMode);
        return tool;
    }
    // No row of the menu table names this id, so it is reached through PushToolById alone.
    if (&id == &PushTool_ObjectEdit)
        return new d2aObjectEditTool(contr, 1, true);
    if (&id == &PushTool_RecursiveEdit)
        return new d2aRecursiveEditTool(contr, 1, true);
    if (&id == &PushTool_MultiEdit)
        return new d2aMultiEditTool(contr);
    if (&id == &PushTool_Drag)
        return new d2aDragTool(contr, false, 0, 0);
    if (&id == &PushTool_DragOrg)
        return new d2aDragOrgTool(contr);
    if (&id == &PushTool_Copy)
        return new d2aCopyTool(contr, false, 0, 0);
    if (&id == &PushTool_Rotate)
        return new d2aRotateTool(contr);
    if (&id == &PushTool_Zoom)
        return new d2aZoomTool(contr);
    if (&id == &PushTool_Delete)
        return new d2aDeleteTool(contr, 0xFFFFFFFFu, 0xFFFFFFFFu);
    // Without a habitat the text tool is made without a template object.
    if (&id == &PushTool_DrawText)
        return new d2aDrawTextTool(contr, habitat ? habitat->GetTextTemplateObject() : nullptr);
    // One class serves both image ids, and the embed flag is all that differs.
    if (&id == &PushTool_Image || &id == &PushTool_Image_Embedded) {
        auto* tool = new d2aImageTool(contr);
        tool->SetEmbed(&id == &PushTool_Image_Embedded);
        return tool;
    }
    if (&id == &PushTool_DrawRectangle)
        return new d2aDrawRectangleTool(contr);
    if (&id == &PushTool_DrawCircle)
        return new d2aDrawCircleTool(contr);
    // The scaled arrow starts as an ordinary line tool; AfterPush gives it its template object.
    if (&id == &PushTool_DrawLine || &id == &PushTool_DrawLineScaledArrow)
        return new d2aDrawLineTool(contr);
    if (&id == &PushTool_DrawEllipse)
        return new d2aDrawEllipseTool(contr);
    // The chord variants are made like the plain ones, here and for the arc below. AfterPush sets
    // the chord.
    if (&id == &PushTool_EllipticArc || &id == &PushTool_EllipticArcChord)
        return new d2aDrawEllipticArcTool(contr);
    if (&id == &PushTool_DrawArc || &id == &PushTool_DrawArcChord)
        return new d2aDrawArcTool(contr);
    const bool splined = &id == &PushTool_DrawPolylineL_Splined || &id == &PushTool_DrawPolygonL_Splined;
    // The tools take the habitat's spline setting for their objects.
    if (&id == &PushTool_DrawPolylineL || &id == &PushTool_DrawPolylineL_Splined) {
        // The setting belongs to the habitat and outlasts the tool. It is the same one the spline
        // option of the view menu toggles, so pushing the plain polyline tool switches that option
        // off, and the splined one switches it on.
        if (habitat)
            habitat->SetSpline(splined);
        return new d2aDrawPolylineLTool(contr);
    }
    if (&id == &PushTool_DrawPolygonL || &id == &PushTool_DrawPolygonL_Splined) {
        if (habitat)
            habitat->SetSpline(splined);
        return new d2aDrawPolygonLTool(contr);
    }
    if (&id == &PushTool_DragMulti)
        return new d2aDragMultiTool(contr);
    if (&id == &PushTool_CopyMulti)
        return new d2aCopyMultiTool(contr);
    if (&id == &PushTool_Property)
        return new d2aPropertyTool(contr);
    if (&id == &PushTool_Measure)
        return new d2aMeasureTool(contr);
    if (&id == &PushTool_DrawWirePolylineL)
        return new d2aDrawWirePolylineLTool(contr);
    if (&id == &PushTool_DrawVPath)
        return new d2aDrawVPathTool(contr);
    // PushToolById turns this null into the no-tool error and leaves the stack as it was.
    return nullptr;
}

// The settings that go after the push.
void AfterPush(const d2aCommandId& id, d2aStTool& tool)
{
    // The casts below are unchecked and rely on MakeTool having made exactly that class for the
    // same id. When an id gets another tool class there, its branch here has to change with it.
    if (&id == &PushTool_Select)
        tool.SetStroke(d2aStroke(wxColour(200, 0, 0), 0, d2aSTROKE_LONG_DASH));
    else if (&id == &PushTool_Zoom)
        tool.SetStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_LONG_DASH));
    else if (&id == &PushTool_DrawLineScaledArrow)
        static_cast<d2aDrawLineTool&>(tool).SetTemplateObject(new d2aScaledEndLine);
    else if (&id == &PushTool_EllipticArcChord)
        static_cast<d2aDrawEllipticArcTool&>(tool).SetChord(true);
    else if (&id == &PushTool_DrawArcChord)
        static_cast<d2aDrawArcTool&>(tool).SetChord(true);
}

} // namespace

// Answers from the table that the menu handler uses, so each id accepted here also has an action
// there. The first call builds that table.
bool d2aCanvasCommandProcessor::IsPushToolId(int id)
{
    return PushActions().count(id) != 0;
}

void d2aCanvasCommandProcessor::OnPushToolMenu(wxCommandEvent& event)
{
    // Without a drawing the event ends here without a skip, so no other handler gets it.
    if (!GetDrawing())
        return;
    const auto found = PushActions().find(event.GetId());
    // The menu ids are searched only when the table knows the number. An id needs both an action
    // and a menu id object to go on.
    d2aMenuIdItem* item = found == PushActions().end() ? nullptr : ItemOfId(event.GetId());
    if (!item) {
        // Skipping lets wxWidgets look for another handler, as the id is not one of the tool
        // pushes.
        event.Skip();
        return;
    }
    found->second(*this, *item);
}

// Returns false when there is no drawing or no controller, or when a requested pop finds no tool.
// An id that makes no tool is reported as an error but still returns true, so the result does not
// tell whether the stack has changed.
bool d2aCanvasCommandProcessor::PushToolById(const d2aCommandId& toolId, bool selectMode, bool oneShot)
{
    if (!GetDrawing()) {
        TheGeneralGlobal->ReportError(d2aError_NoView);
        return false;
    }
    d2aDrawingPart* part = PushPart();
    d2aToolContr* contr = part ? part->GetCanvasToolContr() : nullptr;
    if (!contr) {
        TheGeneralGlobal->ReportError(d2aError_NoController);
        return false;
    }
    // Here the global id named PopTool is meant, not the member function called on the next line.
    // It shares this entry point, so a caller holding only an id can also take a tool off the
    // stack.
    if (&toolId == &::PopTool)
        return PopTool().Get() != nullptr;
    // A controller of another kind gives null, so no tool is made for it and the call ends in the
    // no-tool error.
    auto* stContr = wxDynamicCast(contr, d2aStToolContr);
    // Made before the top tool goes: a name that stands for no tool leaves
    // the user's tool where it is.
    const d2aSmrtPtr<d2aStTool> tool(
        stContr ? MakeTool(toolId, stContr, GetDrawing()->GetHabitat(), selectMode) : nullptr);
    if (!tool) {
        TheGeneralGlobal->ReportError(d2aError_NoTool);
        return true;
    }
    // Replacing the top tool is a global setting. Without it, or with an empty stack, the new tool
    // simply goes on top and keeps the way into the drawing it was made with.
    if (d2aCanvasGlobals->GetPopBeforePush() && contr->GetFirstTool()) {
        d2aSmrtPtr<d2aBaseTool> popped;
        contr->PopTool(popped, false);
        // The tool was made while the popped one's way into the drawing
        // stood, an edit tool's into the object it edited: the new tool
        // works where the tool now first does, so that what it draws goes
        // into the drawing, not into the shape edited last.
        tool->TakeCorridorFromDrawingPart();
    }
    // Set before the push, so the controller receives the tool with its one-shot state already in
    // place.
    if (oneShot)
        tool->SetOneShot();
    contr->PushTool(tool.Get());
    // The smart pointer still holds the tool, so these settings reach it whatever the push has
    // done with it.
    AfterPush(toolId, *tool);
    // The stack is asked for its top again, so what follows applies to the tool that is really
    // there. Only drawing tools take the setting for editing after creation; for any other the
    // cast gives null.
    if (d2aBaseTool* top = contr->GetFirstTool()) {
        if (auto* draw = wxDynamicCast(top, d2aStDrawTool))
            draw->SetEditAfterCreation(d2aCanvasGlobals->GetEditAfterCreation());
        top->SetActive(true);
    }
    return true;
}

bool d2aCanvasCommandProcessor::PushDragNewTool(d2aCanvasObject* object, d2aMenuIdItem& item, bool centreDrag,
                                                bool oneShot, bool connectOnDrop)
{
    // Held before the first check, so an object passed straight from new is released on every
    // early return. Callers may pass an object they hold themselves, since the count then merely
    // goes up and down again.
    const d2aSmrtPtr<d2aCanvasObject> held(object);
    if (!GetDrawing()) {
        TheGeneralGlobal->ReportError(d2aError_NoView);
        return false;
    }
    d2aDrawingPart* part = PushPart();
    auto* contr = part ? wxDynamicCast(part->GetCanvasToolContr(), d2aStToolContr) : nullptr;
    if (!contr) {
        TheGeneralGlobal->ReportError(d2aError_NoController);
        return false;
    }
    // A drag-new tool already on top is replaced, not buried. Choosing the port and then the
    // origin leaves one such tool, the one that places the origin. Tools of other kinds stay below
    // the new one.
    if (wxDynamicCast(contr->GetFirstTool(), d2aDragNewTool)) {
        d2aSmrtPtr<d2aBaseTool> popped;
        contr->PopTool(popped, true);
    }
    // Tested only after the pop, so a call with null still takes a running drag-new tool off. The
    // callers in this file check their object first where it may be null.
    if (!object)
        return false;
    // The part needs no test of its own, as a controller was found only if there is a part. The
    // parent is the object the view shows, set before the tool is made.
    object->SetParent(part->GetShowObject());
    const d2aSmrtPtr<d2aDragNewTool> tool(new d2aDragNewTool(contr, object, item));
    tool->SetStroke(d2aStroke(wxColour(255, 0, 0), 1, d2aSTROKE_SOLID));
    tool->SetFill(d2aFill(wxColour(192, 255, 255), d2aFILL_SOLID));
    tool->SetCentreOnMouse(centreDrag);
    tool->SetConnectAfterDrop(connectOnDrop);
    if (oneShot)
        tool->SetOneShot();
    // The result is the controller's own answer to the push, unlike PushToolById, which does not
    // look at it.
    return contr->PushTool(tool.Get());
}

// The popped tool comes back in a counting pointer and lives on while the caller keeps it.
// PushToolById only checks whether there was one and lets it go at once.
d2aSmrtPtr<d2aBaseTool> d2aCanvasCommandProcessor::PopTool()
{
    d2aDrawingPart* part = PushPart();
    if (!part) {
        TheGeneralGlobal->ReportError(d2aError_NoView);
        return nullptr;
    }
    d2aToolContr* contr = part->GetCanvasToolContr();
    if (!contr) {
        TheGeneralGlobal->ReportError(d2aError_NoController);
        return nullptr;
    }
    d2aSmrtPtr<d2aBaseTool> popped;
    contr->PopTool(popped, true);
    // The controller leaves the pointer empty when it had no tool to give. That is reported, and
    // the caller gets null.
    if (!popped)
        TheGeneralGlobal->ReportError(d2aError_NoTool);
    return popped;
}

// Gives the text being edited just now, or null as soon as one step fails: no part, another
// controller, another tool on top, or an edited object that is no text. An edit tool lying under
// another tool does not count.
d2aText* d2aCanvasCommandProcessor::GetEditedText()
{
    d2aDrawingPart* part = PushPart();
    auto* contr = part ? wxDynamicCast(part->GetCanvasToolContr(), d2aStToolContr) : nullptr;
    auto* edit = contr ? wxDynamicCast(contr->GetFirstTool(), d2aObjectEditTool) : nullptr;
    // This is the copy the edit tool works on, not the object it was made from. The tool keeps it,
    // so the pointer should not be stored beyond the edit.
    return edit ? wxDynamicCast(edit->GetEditCopy(), d2aText) : nullptr;
}
