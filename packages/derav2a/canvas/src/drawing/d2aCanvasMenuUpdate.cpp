// The check and enable states of the canvas menu entries.
#include <derav2a/canvas/src/drawing/d2aCanvasMenu.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSharedDialogs.h>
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
#include <derav2a/canvas/src/edit/d2aPropertyTool.h>
#include <derav2a/canvas/src/edit/d2aRecursiveEditTool.h>
#include <derav2a/canvas/src/edit/d2aRotateTool.h>
#include <derav2a/canvas/src/mastertool/d2aMasterDrawSelectFirst.h>
#include <derav2a/canvas/src/mastertool/d2aMasterDrawZoomFirst.h>
#include <derav2a/canvas/src/mastertool/d2aMasterSingleClick.h>
#include <derav2a/canvas/src/mastertool/d2aMasterTagGroups3.h>
#include <derav2a/canvas/src/measure/d2aMeasureTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool/d2aZoomTool.h>
#include <derav2a/canvas/src/sttool2/d2aCopyTool.h>
#include <derav2a/canvas/src/sttool2/d2aDeleteTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragMultiTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragNewTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragOrgTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragTool.h>
#include <derav2a/canvas/src/sttool2/d2aSelectTool.h>

#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/toplevel.h>

#include <iterator>
#include <typeinfo>
#include <unordered_map>

namespace
{

// Turns a rule that needs a drawing part into a general one. Without a part the inner rule is not
// called, and the event gets neither a check nor an enable setting. The rule is moved into the
// closure, so it lives as long as the table entry does.
d2aUpdateRule WithPart(std::function<void(d2aDrawingPart&, wxUpdateUIEvent&)> rule)
{
    return [rule = std::move(rule)](d2aUpdateContext& context, wxUpdateUIEvent& event) {
        if (context.part)
            rule(*context.part, event);
    };
}

// The slot is looked up at each update and not when the rule is made, because a dialog may be
// created only on first use. An empty slot and a hidden dialog both leave the entry unchecked.
d2aUpdateRule CheckedWhenShown(d2aSharedDialog slot)
{
    return [slot](d2aUpdateContext&, wxUpdateUIEvent& event) {
        const wxWindow* dialog = d2aSharedDialogs::Get(slot);
        event.Check(dialog && dialog->IsShown());
    };
}

// Adds the rules of the entries that open dialogs. Most follow the shared dialog slots, the same
// ones the menu actions fill and toggle.
void AddDialogRules(d2aUpdateTable& table)
{
    // An entry must be paired with the slot its action uses, or its check mark would follow
    // another dialog. The array can be local, since each rule gets its own copy of the slot.
    const std::pair<d2aMenuIdAccessor, d2aSharedDialog> dialogs[] = {
        {&CmdMenu_ShowDlgLayersDrawing, d2aSharedDialog::Layers},
        {&CmdMenu_ShowDlgTools, d2aSharedDialog::Tools},
        {&CmdMenu_ShowDlgStyle, d2aSharedDialog::Style},
        {&CmdMenu_ShowDlgSnap, d2aSharedDialog::Snap},
        {&CmdMenu_ShowDlgIdentify, d2aSharedDialog::Identify},
        {&CmdMenu_ShowDlgCoordEntry, d2aSharedDialog::CoordinateEntry},
        {&CmdMenu_ShowDlgMeasure, d2aSharedDialog::Measure},
        {&CmdMenu_ShowDlgStructure, d2aSharedDialog::Structure},
        {&CmdMenu_ShowDlgPathSettings, d2aSharedDialog::PathSettings},
        {&CmdMenu_ShowDlgSettings, d2aSharedDialog::Settings},
        {&CmdMenu_ShowDlgTrans, d2aSharedDialog::Transform},
    };
    for (const auto& [item, slot] : dialogs)
        table[item().GetId()] = CheckedWhenShown(slot);
    // A dialog in this slot counts only while it is shown and not modal. The cast gives null for
    // an empty slot or a window that is no wxDialog, which unchecks the entry.
    table[CmdMenu_SetLayerDlgModeless().GetId()] = [](d2aUpdateContext&, wxUpdateUIEvent& event) {
        const auto* dialog = wxDynamicCast(d2aSharedDialogs::Get(d2aSharedDialog::LayersModeless), wxDialog);
        event.Check(dialog && !dialog->IsModal() && dialog->IsShown());
    };
    // These rules do nothing on purpose: the entries have no check state to show. Unlike the rules
    // at the end of AddSelectionRules, they do not call Skip on the event.
    for (const d2aMenuIdAccessor item : {&CmdMenu_ShowDlgGroups, &CmdMenu_ShowDlgStructureModal})
        table[item().GetId()] = [](d2aUpdateContext&, wxUpdateUIEvent&) {};
    table[CmdMenu_ShowDlgCameleonModal().GetId()] = [](d2aUpdateContext& context, wxUpdateUIEvent& event) {
        // The second call overrides the first, so the entry ends up enabled only when there is
        // both a cameleon root and a part. With a root but no part it is disabled.
        event.Enable(false);
        event.Enable(d2aCameleon::GetCameleonRoot() && context.part);
    };
}

// Adds the rules that show the state of the view: master tool, grid and drawing options, snap,
// axis, spline and route method. Where the object that holds a state is missing, the rule leaves
// the event without a setting instead of unchecking the entry.
void AddViewRules(d2aUpdateTable& table)
{
    // The master tool is the one at the bottom of the stack.
    const std::pair<d2aMenuIdAccessor, const wxClassInfo*> exact[] = {
        {&CmdMenu_SetMasterTool_SelectFirst, wxCLASSINFO(d2aMasterDrawSelectFirst)},
        {&CmdMenu_SetMasterTool_ZoomFirst, wxCLASSINFO(d2aMasterDrawZoomFirst)},
    };
    // The init-capture copies the class info pointer into the rule, as the array is gone once this
    // function has returned.
    for (const auto& [item, info] : exact)
        table[item().GetId()] = WithPart([info = info](d2aDrawingPart& part, wxUpdateUIEvent& event) {
            // Compares class info by address, which works because wx keeps one wxClassInfo object
            // per class. A tool of a derived class with its own class info does not match. A
            // missing controller leaves the check unset, while a controller without a master
            // unchecks the entry.
            if (auto* contr = wxDynamicCast(part.GetCanvasToolContr(), d2aStToolContr))
                event.Check(contr->GetTopTool() && contr->GetTopTool()->GetClassInfo() == info);
        });
    // One rule is made for each of the two entries, and wire is captured by value, so each keeps
    // its own flag after the loop.
    for (const bool wire : {false, true})
        table[(wire ? CmdMenu_SetMasterTool_TagGroups_WireMode() : CmdMenu_SetMasterTool_TagGroups())
                  .GetId()] = WithPart([wire](d2aDrawingPart& part, wxUpdateUIEvent& event) {
            auto* contr = wxDynamicCast(part.GetCanvasToolContr(), d2aStToolContr);
            if (!contr)
                return;
            // The cast passes null through, so a missing master and a master of another kind both
            // end in an unchecked entry.
            const auto* master = wxDynamicCast(contr->GetTopTool(), d2aMasterTagGroups3);
            // The single-click tool has a mode entry of its own.
            if (wxDynamicCast(master, d2aMasterSingleClick))
                master = nullptr;
            // The plain entry is checked for a tag-groups master in either mode; the wire entry
            // also needs wire editing on. A master with GetWireEditMode() true therefore checks
            // both entries, and one with false checks the plain entry only.
            event.Check(master && (!wire || master->GetWireEditMode()));
        });
    // Shows whether the master edits through dialogs.
    table[CmdMenu_SetMasterTool_TagGroups_DlgMode().GetId()] =
        WithPart([](d2aDrawingPart& part, wxUpdateUIEvent& event) {
            // The single-click tool is not filtered out here, unlike in the two rules above: it is
            // a d2aMasterTagGroups3 too, so the entry follows its GetDlgEdit as well.
            auto* contr = wxDynamicCast(part.GetCanvasToolContr(), d2aStToolContr);
            // A null master can mean no controller or no suitable master. The test of contr below
            // keeps these apart: the first leaves the event alone, the second unchecks the entry.
            const auto* master = contr ? wxDynamicCast(contr->GetTopTool(), d2aMasterTagGroups3) : nullptr;
            if (contr)
                event.Check(master && master->GetDlgEdit());
        });
    // Only bit 0x4 of the draw style counts. A style of 0x6 gives 0x4 and a check mark, a style of
    // 0x3 gives 0 and none.
    table[CmdMenu_SetDrawWireFrame().GetId()] = WithPart(
        [](d2aDrawingPart& part, wxUpdateUIEvent& event) { event.Check(part.GetDrawStyle() & 0x4); });
    // Plain on/off options of the part, read through member pointers. A new option needs only a
    // row here, provided its getter is const, takes nothing and returns bool.
    const std::pair<d2aMenuIdAccessor, bool (d2aDrawingPart::*)() const> options[] = {
        {&CmdMenu_DrawGridLines, &d2aDrawingPart::GetGridLines},
        {&CmdMenu_DrawGridAtFront, &d2aDrawingPart::GetGridAtFront},
        {&CmdMenu_DrawGrid, &d2aDrawingPart::GetGrid},
        {&CmdMenu_Option_CursorCrosshair, &d2aDrawingPart::GetCrossHair},
        {&CmdMenu_Option_ReverseLayers, &d2aDrawingPart::GetReverseLayerOrder},
    };
    for (const auto& [item, getter] : options)
        table[item().GetId()] = WithPart([getter = getter](d2aDrawingPart& part, wxUpdateUIEvent& event) {
            event.Check((part.*getter)());
        });
    // The setting belongs to the canvas and not to the part, so the display window has to be a
    // d2aCanvas. For another window, or none, the event is left alone.
    table[CmdMenu_Option_RescaleAtReSize().GetId()] =
        WithPart([](d2aDrawingPart& part, wxUpdateUIEvent& event) {
            if (auto* canvas = wxDynamicCast(part.GetDisplayWindow(), d2aCanvas))
                event.Check(canvas->GetKeepScaleOnResize());
        });
    // The entry toggles the engine's switch, so it shows that one.
    table[CmdMenu_SetSnap().GetId()] = [](d2aUpdateContext& context, wxUpdateUIEvent& event) {
        // The engine hangs on the habitat, so this rule takes the whole context and not just the
        // part. Part, habitat and engine must all be there before the check is set.
        d2aHabitat* habitat = context.Habitat();
        if (context.part && habitat && habitat->GetRestrictionEngine())
            event.Check(habitat->GetRestrictionEngine()->GetSnap());
    };
    table[CmdMenu_SetYAxis().GetId()] = WithPart([](d2aDrawingPart& part, wxUpdateUIEvent& event) {
        if (part.GetDrawer2D())
            event.Check(part.GetDrawer2D()->GetYaxis());
    });
    // Needs only a habitat; the rule itself does not ask for a part.
    table[CmdMenu_Option_SplinePoly().GetId()] = [](d2aUpdateContext& context, wxUpdateUIEvent& event) {
        if (context.Habitat())
            event.Check(context.Habitat()->GetSpline());
    };
    // The order is part of the meaning: the index of an entry is the number compared with
    // GetRouteMethod(). Moving or inserting a row would put the check mark on the wrong method.
    const d2aMenuIdAccessor routes[] = {&CmdMenu_RouteMethod_StraightSegment,
                                        &CmdMenu_RouteMethod_StraightEndSegment,
                                        &CmdMenu_RouteMethod_GridRouting,
                                        &CmdMenu_RouteMethod_StraightEndSegmentUnlessPins,
                                        &CmdMenu_RouteMethod_StraightSegmentUnlessPins,
                                        &CmdMenu_RouteMethod_ManhattanSegments,
                                        &CmdMenu_RouteMethod_ManhattanEndSegments,
                                        &CmdMenu_RouteMethod_ManhattanEndSegmentsStay,
                                        &CmdMenu_RouteMethod_ManhattanEndSegmentsConvertAndStay};
    // With GetRouteMethod() at 2 only the GridRouting entry, at index 2, is checked. A value
    // outside 0 to 8 checks none of them. The method is captured by value because the counter
    // changes with every pass.
    for (int method = 0; method < int(std::size(routes)); ++method)
        table[routes[method]().GetId()] = [method](d2aUpdateContext& context, wxUpdateUIEvent& event) {
            d2aHabitat* habitat = context.Habitat();
            if (habitat && habitat->GetConnectionGenerator())
                event.Check(habitat->GetConnectionGenerator()->GetRouteMethod() == method);
        };
}

// Adds the rules that enable entries by what there is to act on: a part, a selection, text being
// edited or an object to return to.
void AddSelectionRules(d2aUpdateTable& table)
{
    // Enabled for any part, whether or not something is selected, unlike the Selected_Rotate90
    // entries in the list below.
    for (const d2aMenuIdAccessor item : {&CmdMenu_RotateObject90Left, &CmdMenu_RotateObject90Right})
        table[item().GetId()] = WithPart([](d2aDrawingPart&, wxUpdateUIEvent& event) { event.Enable(true); });
    // These need a part but no selection. They do not go through WithPart, because they have to be
    // disabled explicitly when there is no part, and WithPart would leave the event untouched.
    for (const d2aMenuIdAccessor item :
         {&CmdMenu_ZoomIn2, &CmdMenu_ZoomOut2, &CmdMenu_ZoomIn2CondSelected, &CmdMenu_ZoomOut2CondSelected,
          &CmdMenu_ZoomOut, &CmdMenu_Selected_SelectAll, &CmdMenu_Selected_SelectAll_NoUndo})
        table[item().GetId()] = [](d2aUpdateContext& context, wxUpdateUIEvent& event) {
            event.Enable(context.part != nullptr);
        };
    // Entries that act on the selected children. Listing an entry here is all it takes to have it
    // disabled while nothing is selected. Selected_SetTextChanges2 is not in this list but among
    // the skipped entries further down.
    const d2aMenuIdAccessor selectionItems[] = {
        &CmdMenu_PushInto,
        &CmdMenu_Selected_DeSelectAll,
        &CmdMenu_Selected_DeSelectAll_NoUndo,
        &CmdMenu_Selected_Group,
        &CmdMenu_Selected_ImageToRectangles,
        &CmdMenu_Selected_ToTop,
        &CmdMenu_Selected_ToBack,
        &CmdMenu_Selected_SetStyle,
        &CmdMenu_Selected_SetExtStyle,
        &CmdMenu_Selected_SetTextChanges,
        &CmdMenu_Selected_ConvertToPolygonPolylinesWithArcs,
        &CmdMenu_Selected_ConvertToPolygonPolylinesWithoutArcs,
        &CmdMenu_Selected_ConvertToPolylines,
        &CmdMenu_Selected_ConvertLinesArcs,
        &CmdMenu_Selected_ConvertToVPaths,
        &CmdMenu_Selected_ConvertPolygonToArcs,
        &CmdMenu_Selected_ConvertPolylineToArcs,
        &CmdMenu_Selected_ConvertPathToPolygon,
        &CmdMenu_Selected_ConvertPolygonToSurface,
        &CmdMenu_Selected_ConvertSurfaceToPolygon,
        &CmdMenu_Selected_UnGroup,
        &CmdMenu_Selected_UnGroupDeep,
        &CmdMenu_Selected_Merge,
        &CmdMenu_Selected_Offset,
        &CmdMenu_Selected_CreateRing,
        &CmdMenu_Selected_CameleonDiagram,
        &CmdMenu_Selected_CameleonSymbol,
        &CmdMenu_Selected_CameleonSymbolDiagram,
        &CmdMenu_Selected_FlattenCameleon,
        &CmdMenu_Selected_CloneCameleonFromInst,
        &CmdMenu_Selected_MoveXY,
        &CmdMenu_Selected_MoveLayer,
        &CmdMenu_Selected_CopyXY,
        &CmdMenu_Selected_CopyLayer,
        &CmdMenu_Selected_Transform,
        &CmdMenu_Selected_Rotate,
        &CmdMenu_Selected_Rotate90Left,
        &CmdMenu_Selected_Rotate90Right,
        &CmdMenu_Selected_Rotate90LeftBbox,
        &CmdMenu_Selected_Rotate90RightBbox,
        &CmdMenu_Selected_Align_MinX,
        &CmdMenu_Selected_Align_MaxX,
        &CmdMenu_Selected_Align_MinY,
        &CmdMenu_Selected_Align_MaxY,
        &CmdMenu_Selected_Align_MidX,
        &CmdMenu_Selected_Align_MidY,
        &CmdMenu_Selected_Align_MirrorVert,
        &CmdMenu_Selected_Align_MirrorHorz,
        &CmdMenu_Selected_Align_MirrorVertBbox,
        &CmdMenu_Selected_Align_MirrorHorzBbox,
        &CmdMenu_Selected_Align_DistributeVert,
        &CmdMenu_Selected_Align_DistributeHorz,
        &CmdMenu_Selected_Align_MinX_Dest,
        &CmdMenu_Selected_Align_MaxX_Dest,
        &CmdMenu_Selected_Align_MinY_Dest,
        &CmdMenu_Selected_Align_MaxY_Dest,
        &CmdMenu_Selected_Align_MidX_Dest,
        &CmdMenu_Selected_Align_MidY_Dest,
        &CmdMenu_Selected_Align_MirrorVert_Dest,
        &CmdMenu_Selected_Align_MirrorHorz_Dest,
    };
    // Without a part neither HasSelection is asked nor the state set, so the event stays as it
    // came.
    for (const d2aMenuIdAccessor item : selectionItems)
        table[item().GetId()] = [](d2aUpdateContext& context, wxUpdateUIEvent& event) {
            if (context.part)
                event.Enable(context.HasSelection());
        };
    // Delete also has a use while a text is being edited, so it stays enabled then even with no
    // object selected.
    table[CmdMenu_Selected_Delete().GetId()] = [](d2aUpdateContext& context, wxUpdateUIEvent& event) {
        if (context.part)
            event.Enable(context.HasSelection() || d2aCanvasCommandProcessor::GetEditedText());
    };
    // A size of 0 means there is no outer object to go back to, so the entry is disabled.
    table[CmdMenu_PopOut().GetId()] = WithPart([](d2aDrawingPart& part, wxUpdateUIEvent& event) {
        event.Enable(part.GetShowObjectStackSize() != 0);
    });
    // Later handlers set these.
    for (const d2aMenuIdAccessor item :
         {&CmdMenu_Drawing_FileOpen, &CmdMenu_Drawing_FileClose, &CmdMenu_Drawing_FileNew,
          &CmdMenu_Drawing_FileSave, &CmdMenu_Drawing_FileSaveAs, &CmdMenu_Selected_GroupNamed,
          &CmdMenu_Selected_SetTextChanges2, &CmdMenu_ShowDiagram, &CmdMenu_ShowSymbol, &CmdMenu_ShowGui,
          &CmdMenu_ShowDlgPropEdit, &CmdMenu_SetMasterTool_TagGroups_WireMode_DlgMode,
          &CmdMenu_SetMasterTool_SingleClick})
        table[item().GetId()] = [](d2aUpdateContext&, wxUpdateUIEvent& event) { event.Skip(); };
}

// Accepts the class and everything derived from it. A null tool gives false, so callers need no
// test of their own.
template <class Tool> bool IsToolOf(const d2aBaseTool* tool)
{
    return dynamic_cast<const Tool*>(tool) != nullptr;
}

using ToolMatch = std::function<bool(const d2aBaseTool*, const d2aMenuIdItem&)>;

// Wraps the class test as a match and ignores the menu item. Entries that push the same class,
// such as Select and Select2, are therefore checked together.
template <class Tool> ToolMatch MatchTool()
{
    return [](const d2aBaseTool* tool, const d2aMenuIdItem&) { return IsToolOf<Tool>(tool); };
}

// For a tool that others are made from: the entry pushes this class and no
// other, so a copy tool does not show the drag entry checked as well, nor a
// wire tool the polyline and polygon entries.
template <class Tool> bool IsExactly(const d2aBaseTool* tool)
{
    // The null test has to come first, as typeid on a dereferenced null pointer throws
    // std::bad_typeid. Since the tools are polymorphic, typeid gives the class of the actual
    // object and not d2aBaseTool.
    return tool && typeid(*tool) == typeid(Tool);
}

// The strict counterpart of MatchTool, for a class whose derived tools have entries of their own.
template <class Tool> ToolMatch MatchExactly()
{
    return [](const d2aBaseTool* tool, const d2aMenuIdItem&) { return IsExactly<Tool>(tool); };
}

// The check of a push-tool entry: whether the top tool is the one it pushes.
const std::unordered_map<int, ToolMatch>& PushToolMatches()
{
    // Built once, on the first call, by the lambda called at the end. The menu ids are read at
    // that moment and become the keys, so they must have their final values by then. Later calls
    // return the same map.
    static const std::unordered_map<int, ToolMatch> matches = [] {
        std::unordered_map<int, ToolMatch> made;
        // Gives the plain entry and its one-shot twin the same match. With a zoom tool on top both
        // zoom entries are checked, whichever of them pushed it.
        const auto both = [&made](d2aMenuIdAccessor plain, d2aMenuIdAccessor oneShot,
                                  const ToolMatch& match) {
            made[plain().GetId()] = match;
            made[oneShot().GetId()] = match;
        };
        both(&CmdMenu_PushTool_Zoom, &CmdMenu_PushTool_Zoom_OneShot, MatchTool<d2aZoomTool>());
        both(&CmdMenu_PushTool_Select, &CmdMenu_PushTool_Select_OneShot, MatchTool<d2aSelectTool>());
        both(&CmdMenu_PushTool_Select2, &CmdMenu_PushTool_Select2_OneShot, MatchTool<d2aSelectTool>());
        // For an entry that never shows a check mark. It still gets a place in the map, because an
        // id that is not found there is passed on to other handlers and not enabled here.
        const ToolMatch none = [](const d2aBaseTool*, const d2aMenuIdItem&) { return false; };
        both(&CmdMenu_PushTool_RecursiveEdit, &CmdMenu_PushTool_RecursiveEdit_OneShot,
             MatchTool<d2aRecursiveEditTool>());
        both(&CmdMenu_PushTool_MultiEdit, &CmdMenu_PushTool_MultiEdit_OneShot, MatchTool<d2aMultiEditTool>());
        both(&CmdMenu_PushTool_Measure, &CmdMenu_PushTool_Measure_OneShot, MatchTool<d2aMeasureTool>());
        both(&CmdMenu_PushTool_DragOriginal, &CmdMenu_PushTool_DragOriginal_OneShot,
             MatchTool<d2aDragOrgTool>());
        both(&CmdMenu_PushTool_Drag, &CmdMenu_PushTool_Drag_OneShot, MatchExactly<d2aDragTool>());
        both(&CmdMenu_PushTool_Copy, &CmdMenu_PushTool_Copy_OneShot, MatchTool<d2aCopyTool>());
        both(&CmdMenu_PushTool_Rotate, &CmdMenu_PushTool_Rotate_OneShot, MatchTool<d2aRotateTool>());
        both(&CmdMenu_PushTool_Delete, &CmdMenu_PushTool_Delete_OneShot, MatchTool<d2aDeleteTool>());
        both(&CmdMenu_PushTool_DrawText, &CmdMenu_PushTool_DrawText_OneShot, MatchTool<d2aDrawTextTool>());
        both(&CmdMenu_PushTool_DrawEllipse, &CmdMenu_PushTool_DrawEllipse_OneShot,
             MatchTool<d2aDrawEllipseTool>());
        both(&CmdMenu_PushTool_Property, &CmdMenu_PushTool_Property_OneShot, MatchTool<d2aPropertyTool>());
        both(&CmdMenu_PushTool_DrawWirePolylineL, &CmdMenu_PushTool_DrawWirePolylineL_OneShot,
             MatchTool<d2aDrawWirePolylineLTool>());
        both(&CmdMenu_PushTool_DragMulti, &CmdMenu_PushTool_DragMulti_OneShot,
             MatchExactly<d2aDragMultiTool>());
        both(&CmdMenu_PushTool_CopyMulti, &CmdMenu_PushTool_CopyMulti_OneShot, MatchTool<d2aCopyMultiTool>());
        both(&CmdMenu_PushTool_DrawRectangle, &CmdMenu_PushTool_DrawRectangle_OneShot,
             MatchTool<d2aDrawRectangleTool>());
        both(&CmdMenu_PushTool_DrawCircle, &CmdMenu_PushTool_DrawCircle_OneShot,
             MatchTool<d2aDrawCircleTool>());
        both(&CmdMenu_PushTool_DrawVPath, &CmdMenu_PushTool_DrawVPath_OneShot, MatchTool<d2aDrawVPathTool>());
        // Both pairs of image entries push a d2aImageTool, so the class alone cannot tell them
        // apart and the embed flag decides. The flag is captured by value, one match for each
        // pass.
        for (const bool embedded : {false, true})
            both(embedded ? &CmdMenu_PushTool_Image_Embedded : &CmdMenu_PushTool_Image,
                 embedded ? &CmdMenu_PushTool_Image_Embedded_OneShot : &CmdMenu_PushTool_Image_OneShot,
                 [embedded](const d2aBaseTool* tool, const d2aMenuIdItem&) {
                     // An image tool with GetEmbed() true checks Image_Embedded and its one-shot
                     // twin and leaves the two Image entries unchecked. With false it is the other
                     // way round.
                     const auto* image = dynamic_cast<const d2aImageTool*>(tool);
                     return image && image->GetEmbed() == embedded;
                 });
        both(&CmdMenu_PushTool_DrawLine, &CmdMenu_PushTool_DrawLine_OneShot, MatchTool<d2aDrawLineTool>());
        both(&CmdMenu_PushTool_DrawLineScaledArrow, &CmdMenu_PushTool_DrawLineScaledArrow_OneShot,
             MatchTool<d2aDrawLineTool>());
        for (const bool chord : {false, true})
            both(chord ? &CmdMenu_PushTool_DrawEllipticArc_Chord : &CmdMenu_PushTool_DrawEllipticArc,
                 chord ? &CmdMenu_PushTool_DrawEllipticArc_Chord_OneShot
                       : &CmdMenu_PushTool_DrawEllipticArc_OneShot,
                 [chord](const d2aBaseTool* tool, const d2aMenuIdItem&) {
                     // As with the image tool, one class serves both pairs and the tool's own
                     // setting picks the pair: GetChord() true checks the chord entries, false the
                     // plain ones.
                     const auto* arc = dynamic_cast<const d2aDrawEllipticArcTool*>(tool);
                     return arc && arc->GetChord() == chord;
                 });
        both(&CmdMenu_PushTool_DrawArc, &CmdMenu_PushTool_DrawArc_OneShot, MatchTool<d2aDrawArcTool>());
        both(&CmdMenu_PushTool_DrawArc_Chord, &CmdMenu_PushTool_DrawArc_Chord_OneShot,
             MatchTool<d2aDrawArcTool>());
        for (const bool splined : {false, true})
            both(splined ? &CmdMenu_PushTool_DrawPolylineL_Splined : &CmdMenu_PushTool_DrawPolylineL,
                 splined ? &CmdMenu_PushTool_DrawPolylineL_Splined_OneShot
                         : &CmdMenu_PushTool_DrawPolylineL_OneShot,
                 [splined](const d2aBaseTool* tool, const d2aMenuIdItem&) {
                     // Not the wire or measure tools, which draw as a polyline tool does.
                     const auto* polyline = dynamic_cast<const d2aDrawPolylineLTool*>(tool);
                     // The order of the tests matters: the exact class match proves that the cast
                     // above gave no null pointer, and only then is polyline used. A tool without
                     // a template object matches neither the splined nor the plain entries.
                     return IsExactly<d2aDrawPolylineLTool>(tool) && polyline->GetTemplateObject() &&
                            polyline->GetTemplateObject()->GetSpline() == splined;
                 });
        both(&CmdMenu_PushTool_DrawPolygonL, &CmdMenu_PushTool_DrawPolygonL_OneShot,
             MatchExactly<d2aDrawPolygonLTool>());
        both(&CmdMenu_PushTool_DrawPolygonL_Splined, &CmdMenu_PushTool_DrawPolygonL_Splined_OneShot,
             MatchExactly<d2aDrawPolygonLTool>());
        // The entries listed below share d2aDragNewTool, so the class cannot tell which one is
        // active. The match compares the address of the menu item that started the tool, which
        // relies on an accessor returning the same object at every call. The class test comes
        // first and also rules out a null tool.
        const ToolMatch startedHere = [](const d2aBaseTool* tool, const d2aMenuIdItem& item) {
            return IsToolOf<d2aDragNewTool>(tool) && &tool->GetInitiatingMenuId() == &item;
        };
        for (const d2aMenuIdAccessor item :
             {&CmdMenu_PushTool_Port, &CmdMenu_PushTool_Cameleon, &CmdMenu_PushTool_CameleonInst,
              &CmdMenu_PushTool_CameleonInstDlg, &CmdMenu_PushTool_CameleonRefDlg,
              &CmdMenu_PushTool_CameleonRefDlg_Diagram, &CmdMenu_PushTool_CameleonRefDlg_Symbol,
              &CmdMenu_PushTool_Origin_OneShot})
            made[item().GetId()] = startedHere;
        // Here the starting entry alone decides and the class of the tool is not looked at, so the
        // match must test for null itself before it asks for the initiating item.
        for (const d2aMenuIdAccessor item :
             {&CmdMenu_PushTool_TagGroups, &CmdMenu_PushTool_TagGroups_WireMode,
              &CmdMenu_PushTool_TagGroups_DlgMode, &CmdMenu_PushTool_TagGroups_WireMode_DlgMode,
              &CmdMenu_PushTool_SingleClick})
            made[item().GetId()] = [](const d2aBaseTool* tool, const d2aMenuIdItem& item) {
                return tool && &tool->GetInitiatingMenuId() == &item;
            };
        // Registered so that OnUpdatePushToolMenu enables it like the other push-tool entries,
        // though it stays unchecked.
        made[CmdMenu_PushTool_Cameleon_BuildIn().GetId()] = none;
        return made;
    }();
    return matches;
}

} // namespace

// Fills the table with the rules of all three groups. They are assigned by menu id, so if an id
// were put in two groups the later one would replace the earlier. The push-tool entries are not
// among them; OnUpdatePushToolMenu works out their state from its own map.
void d2aAddMenuUpdateRules(d2aUpdateTable& table)
{
    AddDialogRules(table);
    AddViewRules(table);
    AddSelectionRules(table);
}

namespace
{

// Whether the window that asks for the update (a tool bar, or the window of
// a menu) lies in the top-level window of the part's display; true when the
// asker is not known.
bool d2aAskedFromWindowOf(const wxUpdateUIEvent& event, const d2aDrawingPart& part)
{
    // The asker of a tool bar update is a window, but a menu is not one, so this cast gives null
    // for it and the window is taken from the menu instead.
    wxWindow* asker = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (auto* menu = wxDynamicCast(event.GetEventObject(), wxMenu))
        asker = menu->GetWindow();
    wxWindow* display = part.GetDisplayWindow();
    // Top-level windows are compared because the asker and the display are usually different
    // children of the same frame. A part without a display window also counts as a match.
    return !asker || !display || wxGetTopLevelParent(asker) == wxGetTopLevelParent(display);
}

} // namespace

// Sets the state of one push-tool entry in steps: disabled without a tool controller, enabled with
// one, and checked only if the request comes from the part's own window and the running tool
// matches the entry.
void d2aCanvasCommandProcessor::OnUpdatePushToolMenu(wxUpdateUIEvent& event)
{
    // An id without a match is not a push-tool entry known here, so the event is skipped and other
    // handlers can set it.
    const auto found = PushToolMatches().find(event.GetId());
    if (found == PushToolMatches().end()) {
        event.Skip();
        return;
    }
    // Both states are set before anything can return, so every early exit below leaves a definite
    // result: disabled and unchecked without a controller, enabled and unchecked when asked from
    // another window.
    event.Check(false);
    event.Enable(false);
    d2aDrawingPart* part = d2aMenuActivePart();
    // Covers a missing part as well as a part whose controller is of another kind, so past the
    // next test the part is known to exist.
    auto* contr = part ? wxDynamicCast(part->GetCanvasToolContr(), d2aStToolContr) : nullptr;
    if (!contr)
        return;
    event.Enable(true);
    // A tool shows pressed only in the window whose drawing runs it: the
    // main window's button stays up while an editor's drawing, active
    // meanwhile, runs the same tool.
    if (!d2aAskedFromWindowOf(event, *part))
        return;
    // This is the tool running on top of the stack, not the master tool at the bottom, which the
    // rules in AddViewRules read through GetTopTool.
    d2aBaseTool* top = contr->GetFirstTool();
    // The map is keyed by the number of the id, but some matches compare the address of the menu
    // item, so the item belonging to this number has to be found first. The first accessor with
    // the id ends the search; if there is none, the entry stays unchecked.
    for (const d2aMenuIdAccessor accessor : d2aCanvasMenuIdAccessors())
        if (accessor().GetId() == event.GetId()) {
            // Without a running tool the match is not called and the entry is unchecked.
            event.Check(top && found->second(top, accessor()));
            break;
        }
}
