// The selection, object and structure actions of the canvas menus: each
// builds its command on the children of the object the active part shows,
// or changes which object the part shows.
#include <derav2a/canvas/src/drawing/d2aCanvasMenu.h>
#include <derav2a/general/d2aFileChooser.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonCommands.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/dialogs/d2aDialogOpeners.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aCommand_NewPin.h>
#include <derav2a/canvas/src/drawing/d2aConvertCommands.h>
#include <derav2a/canvas/src/drawing/d2aDoubleNumberEntryDialog.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aGroupABCommand.h>
#include <derav2a/canvas/src/drawing/d2aGroupCommands.h>
#include <derav2a/canvas/src/drawing/d2aMaskCommands.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/canvas/src/drawing/d2aTransformCommands.h>
#include <derav2a/canvas/src/snap/d2aCoordinateEntry.h>
#include <derav2a/canvas/src/transdlg/d2aTransDlg.h>

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include <cfloat>
#include <tuple>

namespace
{

// The flag by which the commands here pick their objects among the children of the shown object.
// It covers Selected but not Selected2, which PushInto has to clear separately.
constexpr d2aCanvasOFlagsMask MenuSelected = d2aCanvasOFlags::Selected;

using CommandMaker = std::function<d2aCommand*(d2aCanvasObject* parent)>;

// The command is built on the shown object's children.
d2aMenuAction Submitting(CommandMaker make, bool store = true)
{
    // The maker is moved into the action because the table keeps the action after Submitting has
    // returned. It runs anew at each menu choice, so each choice gets a command of its own.
    return [make = std::move(make), store](d2aMenuContext& context) {
        // Tested before the maker runs, so the makers passed in can rely on a parent that is not
        // null.
        if (!context.shown)
            return d2aMenuEnd::Return;
        context.processor.Submit(make(context.shown), store);
        return d2aMenuEnd::Done;
    };
}

// Builds a selection action. The mode says what to select or deselect, store goes on to Submit,
// and textFirst lets a text being edited take the choice instead of the objects.
d2aMenuAction Selecting(std::int32_t mode, bool store, bool textFirst)
{
    return [mode, store, textFirst](d2aMenuContext& context) {
        // The edited text is asked before the shown object is tested, so selecting all in a text
        // works even when the part shows no object. No command is submitted in that case.
        if (textFirst)
            if (d2aText* text = d2aCanvasCommandProcessor::GetEditedText()) {
                text->SelectAll();
                return d2aMenuEnd::Done;
            }
        if (!context.shown)
            return d2aMenuEnd::Return;
        d2aCommand_Select::Args args;
        args.mode = mode;
        args.menuOption = true;
        context.processor.Submit(new d2aCommand_Select(context.shown, args), store);
        return d2aMenuEnd::Done;
    };
}

// While a text is being edited, Delete belongs to the text and the selected objects stay.
// Otherwise the selected children of the shown object are deleted by a command.
d2aMenuEnd DeleteSelected(d2aMenuContext& context)
{
    if (d2aText* text = d2aCanvasCommandProcessor::GetEditedText()) {
        // Equal ends mean that nothing is marked. With start 3 and end 7 the marked stretch is
        // deleted; with both at 5 the deletion goes forward from the cursor.
        if (text->GetSelectionStart() != text->GetSelectionEnd())
            text->DeleteSelection();
        else
            text->DeleteForward();
        return d2aMenuEnd::Done;
    }
    if (!context.shown)
        return d2aMenuEnd::Return;
    context.processor.Submit(new d2aCommand_DeleteMask(context.shown, MenuSelected));
    return d2aMenuEnd::Done;
}

// Outside the history: the history is cleared, as it names what is gone.
d2aMenuEnd EmptyShownObject(d2aMenuContext& context)
{
    if (!context.shown)
        return d2aMenuEnd::Return;
    context.shown->ReleaseChildObjects(d2aCanvasOFlags::AllFlags);
    // The history is cleared right after the release, before anything can undo or redo a command
    // that refers to a released object.
    context.processor.ClearCommands();
    // No command is submitted here, so the drawing has to be marked as changed by hand.
    context.drawing.Modify(true);
    return d2aMenuEnd::Done;
}

// Makes the inside of an object the shown object. The object to enter is a selected child or,
// failing that, the sole child; what is then shown is whatever its own PushInto returns.
d2aMenuEnd PushInto(d2aMenuContext& context)
{
    if (!context.shown)
        return d2aMenuEnd::Return;
    d2aCanvasObject* object = context.shown->Find(wxEmptyString, wxEmptyString, MenuSelected);
    // With nothing selected, a single child is unambiguous and is taken. With two or more children
    // and none selected, object stays null and the user gets the message.
    d2aCanvasObjectList* children = context.shown->GetChildObjectList();
    if (!object && children && children->size() == 1)
        object = children->front().Get();
    // A null result covers both cases, no object to enter and an object that has nothing to push
    // into, so one message serves both.
    d2aCanvasObject* target = object ? object->PushInto(context.shown) : nullptr;
    if (!target) {
        d2aMenuMessage(_("Does not contain a group, unable to push into"), _("push into"));
        return d2aMenuEnd::Done;
    }
    // The flags are cleared on the target and on its children before the change. Menu commands act
    // on selected children of the shown object, so a flag left over inside the target would make
    // the next command act on objects the user did not pick there.
    target->SetSelected(false);
    target->SetSelected2(false);
    if (target->GetChildObjectList())
        target->GetChildObjectList()->SetSpecificFlags(false, MenuSelected | d2aCanvasOFlags::Selected2);
    // The object is pushed, not set, so that PopOut can go back with PopShowObject. The mapping
    // follows afterwards because it has to fit the new object.
    context.part.PushShowObject(target);
    context.part.SetMappingShowAll();
    return d2aMenuEnd::Done;
}

// The cameleon whose appearance holds the shown object's drawing.
d2aCameleon* OwningCameleon(d2aMenuContext& context)
{
    // Goes from the shown object up to its drawing and on to the drawing's parent. That parent may
    // be the cameleon itself or an appearance, which then names its cameleon.
    d2aDrawing* drawing = context.shown ? context.shown->GetRoot() : nullptr;
    d2aObject* owner = drawing ? drawing->GetParent() : nullptr;
    // wxDynamicCast gives null for a null pointer, so a missing shown object, drawing or parent
    // falls through both casts and ends in a null result.
    if (auto* cameleon = wxDynamicCast(owner, d2aCameleon))
        return cameleon;
    auto* appear = wxDynamicCast(owner, d2aAppear);
    return appear ? appear->GetCameleon() : nullptr;
}

// Switches the part to the diagram or the symbol of the cameleon that owns the shown drawing, and
// offers to create the appearance when there is none yet.
d2aMenuEnd ShowAppearance(d2aMenuContext& context, bool diagram)
{
    if (!context.shown || !context.Drawer())
        return d2aMenuEnd::Return;
    d2aCameleon* cameleon = OwningCameleon(context);
    if (!cameleon) {
        d2aMenuMessage(_("Does not contain appearance asked for"), _("Set View"));
        return d2aMenuEnd::Done;
    }
    // The argument false only looks and creates nothing. The cast gives both branches of the
    // conditional one pointer type.
    d2aAppear* appear =
        diagram ? static_cast<d2aAppear*>(cameleon->GetDiagram(false)) : cameleon->GetSymbol(false);
    if (!appear) {
        const int answer = wxMessageBox(
            diagram ? "No Diagram found, Create it?:" : "No Symbol found, Create it?:",
            diagram ? "Diagram Creation" : "Symbol Creation", wxYES | wxNO | wxCANCEL, d2aDialogParent());
        // No and Cancel are treated alike: nothing is created and the action leaves at once.
        if (answer != wxYES)
            return d2aMenuEnd::Return;
        // The same getters with true create the missing appearance.
        appear = diagram ? static_cast<d2aAppear*>(cameleon->GetDiagram(true)) : cameleon->GetSymbol(true);
    }
    // An appearance without a drawing leaves the part as it was. Otherwise the root object is set
    // with SetShowObject, where PushInto pushes, and the mapping is then fitted to it.
    if (appear && appear->GetDrawing()) {
        context.part.SetShowObject(appear->GetDrawing()->GetRootObject());
        context.part.SetMappingShowAll();
    }
    return d2aMenuEnd::Done;
}

// Makes sure that the cameleon has a Gui. Unlike ShowAppearance, it leaves the part's shown object
// as it is in every case.
d2aMenuEnd ShowGui(d2aMenuContext& context)
{
    if (!context.shown || !context.Drawer())
        return d2aMenuEnd::Return;
    d2aDrawing* drawing = context.shown->GetRoot();
    // Only an appearance counts as the owner here; any other parent, or none, ends in the message
    // below.
    auto* appear = wxDynamicCast(drawing ? drawing->GetParent() : nullptr, d2aAppear);
    d2aCameleon* cameleon = appear ? appear->GetCameleon() : nullptr;
    if (!cameleon) {
        d2aMenuMessage(_("Does not contain appearance asked for"), _("Set View"));
        return d2aMenuEnd::Done;
    }
    // A Gui that exists already needs no question and no further work.
    if (cameleon->GetGui(false))
        return d2aMenuEnd::Done;
    if (wxMessageBox("No Gui found, Create it?:", "Gui Creation", wxYES | wxNO | wxCANCEL,
                     d2aDialogParent()) != wxYES)
        return d2aMenuEnd::Return;
    cameleon->GetGui(true);
    return d2aMenuEnd::Done;
}

d2aMenuEnd AskRotation(d2aMenuContext& context)
{
    if (!context.shown)
        return d2aMenuEnd::Return;
    const double angle = wxGetDoubleNumberFromUser(_("Give angle to rotate:"), _("Rotate"), _("Angle"), 0.0,
                                                   -180.0, 180.0, nullptr);
    // DBL_MAX lies far outside the prompt's range and stands for no answer, so it must be sorted
    // out before the range test, which would otherwise show the angle message.
    if (angle == DBL_MAX)
        return d2aMenuEnd::Done;
    // The prompt allows both ends of its range, but they are refused here: 179.5 is submitted,
    // while 180 and -180 bring up the message. The command gets mode 1, as the plain quarter turns
    // do.
    if (angle > -180 && angle < 180)
        context.processor.Submit(
            new d2aCommand_RotateMask(context.shown, angle, std::int32_t(1), MenuSelected));
    else
        d2aMenuMessage(_("Angle must be > -180 and < 180"), _("Angle"));
    return d2aMenuEnd::Done;
}

// The entry reckons a relative point from the habitat's cursor position,
// which the tools leave where the mouse last pressed: from the origin, a
// relative entry is the displacement itself, as an absolute one is.
d2aMenuEnd AskDisplacement(d2aMenuContext& context, bool copy)
{
    if (!context.shown)
        return d2aMenuEnd::Return;
    if (d2aHabitat* habitat = context.Habitat())
        habitat->SetCursorPosition(wxPoint2DDouble(0, 0));
    d2aCoordinateEntry dialog(nullptr, wxID_ANY, true, _("XY for copy"), wxDefaultPosition, wxSize(400, 300),
                              wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    // Only OK goes on. The cursor position has been set to the origin by then and is not put back
    // here on cancel.
    if (dialog.ShowModal() != wxID_OK)
        return d2aMenuEnd::Done;
    // Copy and move take the same arguments. The fifth is 0 here, where MoveToLayer passes 1.
    if (copy)
        context.processor.Submit(
            new d2aCommand_CopyMask(context.shown, dialog.GetX(), dialog.GetY(), -1, 0, MenuSelected));
    else
        context.processor.Submit(
            new d2aCommand_MoveMask(context.shown, dialog.GetX(), dialog.GetY(), -1, 0, MenuSelected));
    return d2aMenuEnd::Done;
}

d2aMenuEnd AskTransform(d2aMenuContext& context)
{
    if (!context.shown)
        return d2aMenuEnd::Return;
    d2aTransDlg dialog(d2aDialogParent(), true, 10008, _("transform"), wxDefaultPosition, wxSize(400, 300),
                       wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    // Any ending other than OK submits nothing. The transform is read while the dialog still
    // exists, as the dialog is destroyed on return.
    if (dialog.ShowModal() == wxID_OK)
        context.processor.Submit(
            new d2aCommand_TransformMask(context.shown, dialog.GetTransform(), MenuSelected, true));
    return d2aMenuEnd::Done;
}

// Moves or copies the selected children to a layer the user picks first. The choice is made
// through the target layer, so it goes through the same dialog call as the Set Target entry.
d2aMenuEnd MoveToLayer(d2aMenuContext& context, bool copy)
{
    if (!context.shown)
        return d2aMenuEnd::Return;
    // A false result ends the action before any command is built, so the objects stay on their
    // layers.
    if (!d2aChooseLayer(context.processor, true))
        return d2aMenuEnd::Done;
    // The displacement of 0, 0 keeps the objects in place. The 1 in the fifth argument is what
    // sets these commands apart from the plain displacements, which pass 0.
    if (copy)
        context.processor.Submit(new d2aCommand_CopyMask(context.shown, 0, 0, -1, 1, MenuSelected));
    else
        context.processor.Submit(new d2aCommand_MoveMask(context.shown, 0, 0, -1, 1, MenuSelected));
    return d2aMenuEnd::Done;
}

// The bottom and top of a view follow its y axis.
d2aMenuAction Aligning(std::int32_t mode, std::int32_t modeWhenYDown = -1)
{
    // Only the modes are captured. The direction of the axis is read when the menu is used, so the
    // action follows the drawer that the part has at that moment.
    return [mode, modeWhenYDown](d2aMenuContext& context) {
        if (!context.shown)
            return d2aMenuEnd::Return;
        // Without a drawer the y axis counts as pointing up and the plain mode is taken.
        const bool yDown = context.Drawer() && !context.Drawer()->GetYaxis();
        // The second mode is used only if there is one and y points down. MinY comes with 8 and
        // 16: with y up it submits 8, with y down 16, which is the plain mode of MaxY. The test is
        // >= 0 because 0 is itself a valid mode.
        const std::int32_t chosen = modeWhenYDown >= 0 && yDown ? modeWhenYDown : mode;
        context.processor.Submit(new d2aCommand_AlignMask(context.shown, chosen, MenuSelected, false));
        return d2aMenuEnd::Done;
    };
}

// One builder for all the A and B group operations; they differ in the operation number and in
// ownSelectedA, which sets two arguments of the command together.
d2aMenuAction GroupAB(std::int32_t operation, bool ownSelectedA)
{
    return Submitting([operation, ownSelectedA](d2aCanvasObject* parent) {
        d2aCommand_GroupAB::Args args;
        args.operation = operation;
        args.flag = true;
        args.selectedA = ownSelectedA;
        args.useOwnSelectedA = ownSelectedA;
        return new d2aCommand_GroupAB(parent, args);
    });
}

// Serves commands that share one constructor signature, so that the conversions between surface
// and polygon, the merge, the offset and the ring all start from the same default arguments.
template <class Command> d2aMenuAction OffsetFamily()
{
    return Submitting([](d2aCanvasObject* p) { return new Command(p, MenuSelected, -1, false, true, 20); });
}

void AddStructureActions(d2aMenuTable& table)
{
    table.Add(CmdMenu_Selected_Group(), Submitting([](d2aCanvasObject* p) {
                  return new d2aCommand_GroupMask(p, wxString(), MenuSelected);
              }));
    table.Add(CmdMenu_Selected_GroupNamed(), [](d2aMenuContext& c) {
        // Tested before the prompt, so that the user is not asked for a name that could not be
        // used.
        if (!c.shown)
            return d2aMenuEnd::Return;
        const wxString name = wxGetTextFromUser("give name for group:", "Group Naming", wxString(), nullptr,
                                                wxDefaultCoord, wxDefaultCoord, true);
        c.processor.Submit(new d2aCommand_GroupMask(c.shown, name, MenuSelected));
        return d2aMenuEnd::Done;
    });
    // The second argument is all that tells this entry from the deep ungrouping below: false here,
    // true there.
    table.Add(CmdMenu_Selected_UnGroup(), Submitting([](d2aCanvasObject* p) {
                  return new d2aCommand_UnGroupMask(p, false, MenuSelected);
              }));
    table.Add(CmdMenu_Selected_UnGroupDeep(), Submitting([](d2aCanvasObject* p) {
                  return new d2aCommand_UnGroupMask(p, true, MenuSelected);
              }));
    table.Add(CmdMenu_Selected_ToTop(),
              Submitting([](d2aCanvasObject* p) { return new d2aCommand_ToTopMask(p, MenuSelected); }));
    table.Add(CmdMenu_Selected_ToBack(),
              Submitting([](d2aCanvasObject* p) { return new d2aCommand_ToBackMask(p, MenuSelected); }));
    table.Add(CmdMenu_Selected_ImageToRectangles(), Submitting([](d2aCanvasObject* p) {
                  return new d2aCommand_ImagesToRectMask(p, MenuSelected);
              }));
    table.Add(CmdMenu_NewGroup(), Submitting([](d2aCanvasObject* p) {
                  return new d2aCommand_NewGroup(p, d2aCommand_NewGroup::Args());
              }));
    table.Add(CmdMenu_NewPin(), Submitting([](d2aCanvasObject* p) {
                  return new d2aCommand_NewPin(p, d2aCommand_NewPin::Args());
              }));
    // The numbers go to the command as they are. They are not consecutive, 0, 1 and 3, so they
    // cannot be replaced by the position in the list.
    const std::pair<d2aMenuIdAccessor, int> cameleons[] = {{&CmdMenu_Selected_CameleonSymbol, 0},
                                                           {&CmdMenu_Selected_CameleonDiagram, 1},
                                                           {&CmdMenu_Selected_CameleonSymbolDiagram, 3}};
    // The mode is copied into the maker, because this array is local and gone once the function
    // has returned.
    for (const auto& [item, mode] : cameleons)
        table.Add(item(), Submitting([mode = mode](d2aCanvasObject* p) {
                      return new d2aCommand_CreateCameleonMask(p, wxString(), MenuSelected, mode);
                  }));
    table.Add(CmdMenu_Selected_FlattenCameleon(), Submitting([](d2aCanvasObject* p) {
                  return new d2aCommand_FlattenCameleonMask(p, MenuSelected);
              }));
    table.Add(CmdMenu_Selected_CloneCameleonFromInst(), Submitting([](d2aCanvasObject* p) {
                  return new d2aCommand_CloneCameleonFromInstMask(p, MenuSelected);
              }));
    // These entries change the drawing or the view directly, so they are plain functions and not
    // built with Submitting.
    table.Add(CmdMenu_EmptyShownObject(), &EmptyShownObject);
    table.Add(CmdMenu_PushInto(), &PushInto);
    // The way back from PushInto: the shown object is popped first, then the mapping is fitted to
    // the object that is shown again.
    table.Add(CmdMenu_PopOut(), [](d2aMenuContext& c) {
        if (!c.shown || !c.Drawer())
            return d2aMenuEnd::Return;
        c.part.PopShowObject();
        c.part.SetMappingShowAll();
        return d2aMenuEnd::Done;
    });
    table.Add(CmdMenu_ShowDiagram(), [](d2aMenuContext& c) { return ShowAppearance(c, true); });
    table.Add(CmdMenu_ShowSymbol(), [](d2aMenuContext& c) { return ShowAppearance(c, false); });
    table.Add(CmdMenu_ShowGui(), &ShowGui);
}

void AddConversionActions(d2aMenuTable& table)
{
    // Each number is handed unchanged to d2aCommand_ConvertMask as its conversion, so a new row
    // must use a number that the command knows, not simply the next free one.
    const std::pair<d2aMenuIdAccessor, int> conversions[] = {
        {&CmdMenu_Selected_ConvertToPolygonPolylinesWithArcs, 0},
        {&CmdMenu_Selected_ConvertToPolygonPolylinesWithoutArcs, 1},
        {&CmdMenu_Selected_ConvertPolygonToArcs, 2},
        {&CmdMenu_Selected_ConvertPolylineToArcs, 3},
        {&CmdMenu_Selected_ConvertToVPaths, 4},
        {&CmdMenu_Selected_ConvertLinesArcs, 5},
        {&CmdMenu_Selected_ConvertToPolylines, 6},
    };
    for (const auto& [item, conversion] : conversions)
        table.Add(item(), Submitting([conversion = conversion](d2aCanvasObject* p) {
                      return new d2aCommand_ConvertMask(p, conversion, -1, MenuSelected, true, true);
                  }));
    table.Add(CmdMenu_Selected_ConvertSurfaceToPolygon(), OffsetFamily<d2aCommand_SurfaceToPolygonMask>());
    table.Add(CmdMenu_Selected_ConvertPolygonToSurface(), OffsetFamily<d2aCommand_PolygonToSurfaceMask>());
    table.Add(CmdMenu_Selected_Merge(), OffsetFamily<d2aCommand_MergeMask>());
    table.Add(CmdMenu_Selected_Offset(), OffsetFamily<d2aCommand_OffsetMask>());
    table.Add(CmdMenu_Selected_CreateRing(), OffsetFamily<d2aCommand_CreateRingMask>());
    // The operation numbers of d2aCommand_GroupAB that have a menu entry. They run from 0 to 3 and
    // from 13 to 23; the numbers between have no entry here.
    const std::pair<d2aMenuIdAccessor, int> groupAB[] = {
        {&CmdMenu_GroupAB_Delete, 0},
        {&CmdMenu_GroupAB_Move, 1},
        {&CmdMenu_GroupAB_Copy, 2},
        {&CmdMenu_GroupAB_ToArcs, 3},
        {&CmdMenu_GroupAB_Or, 13},
        {&CmdMenu_GroupAB_And, 14},
        {&CmdMenu_GroupAB_Exor, 15},
        {&CmdMenu_GroupAB_AsubB, 16},
        {&CmdMenu_GroupAB_BsubA, 17},
        {&CmdMenu_GroupAB_Offset, 18},
        {&CmdMenu_GroupAB_Smooth, 19},
        {&CmdMenu_GroupAB_CreateRing, 20},
        {&CmdMenu_GroupAB_ConvertPolygonToSurface, 21},
        {&CmdMenu_GroupAB_ConvertSurfaceToPolygon, 22},
        {&CmdMenu_GroupAB_ConvertPointsAtDistance, 23},
    };
    // Operations 18 to 20, which are offset, smooth and ring, set ownSelectedA. Number 17 and
    // number 21 both fall outside and get false, so a renumbering of the rows must move these
    // bounds too.
    for (const auto& [item, operation] : groupAB)
        table.Add(item(), GroupAB(operation, operation >= 18 && operation <= 20));
}

void AddPlacementActions(d2aMenuTable& table)
{
    table.Add(CmdMenu_Selected_MoveXY(), [](d2aMenuContext& c) { return AskDisplacement(c, false); });
    table.Add(CmdMenu_Selected_CopyXY(), [](d2aMenuContext& c) { return AskDisplacement(c, true); });
    table.Add(CmdMenu_Selected_MoveLayer(), [](d2aMenuContext& c) { return MoveToLayer(c, false); });
    table.Add(CmdMenu_Selected_CopyLayer(), [](d2aMenuContext& c) { return MoveToLayer(c, true); });
    table.Add(CmdMenu_Selected_Transform(), &AskTransform);
    table.Add(CmdMenu_Selected_Rotate(), &AskRotation);
    // Left is the negative angle and right the positive one. The last number is the rotation mode:
    // 1 for the plain entries, 2 for those named Bbox.
    const std::tuple<d2aMenuIdAccessor, double, std::int32_t> rotations[] = {
        {&CmdMenu_Selected_Rotate90Left, -90.0, 1},
        {&CmdMenu_Selected_Rotate90Right, 90.0, 1},
        {&CmdMenu_Selected_Rotate90LeftBbox, -90.0, 2},
        {&CmdMenu_Selected_Rotate90RightBbox, 90.0, 2},
    };
    for (const auto& [item, angle, mode] : rotations)
        table.Add(item(), Submitting([angle = angle, mode = mode](d2aCanvasObject* p) {
                      return new d2aCommand_RotateMask(p, angle, mode, MenuSelected);
                  }));
    // Each row gives the item, its mode and the mode to take when y points down, or -1 for none.
    // Only the four MinY and MaxY rows have a second mode, each naming the other's, so a change to
    // one of a pair must be made to both: MinY_Dest has 0x100000 and 0x200000, MaxY_Dest the
    // reverse.
    const std::tuple<d2aMenuIdAccessor, std::int32_t, std::int32_t> aligns[] = {
        {&CmdMenu_Selected_Align_MidY, 0, -1},
        {&CmdMenu_Selected_Align_MidX, 1, -1},
        {&CmdMenu_Selected_Align_MinX, 2, -1},
        {&CmdMenu_Selected_Align_MaxX, 4, -1},
        {&CmdMenu_Selected_Align_MinY, 8, 16},
        {&CmdMenu_Selected_Align_MaxY, 16, 8},
        {&CmdMenu_Selected_Align_MirrorVert, 0x20, -1},
        {&CmdMenu_Selected_Align_MirrorHorz, 0x40, -1},
        {&CmdMenu_Selected_Align_MirrorVertBbox, 0x80, -1},
        {&CmdMenu_Selected_Align_MirrorHorzBbox, 0x100, -1},
        {&CmdMenu_Selected_Align_DistributeVert, 0x200, -1},
        {&CmdMenu_Selected_Align_DistributeHorz, 0x400, -1},
        {&CmdMenu_Selected_Align_MidY_Dest, 0x10000, -1},
        {&CmdMenu_Selected_Align_MidX_Dest, 0x20000, -1},
        {&CmdMenu_Selected_Align_MinX_Dest, 0x40000, -1},
        {&CmdMenu_Selected_Align_MaxX_Dest, 0x80000, -1},
        {&CmdMenu_Selected_Align_MinY_Dest, 0x100000, 0x200000},
        {&CmdMenu_Selected_Align_MaxY_Dest, 0x200000, 0x100000},
        {&CmdMenu_Selected_Align_MirrorVert_Dest, 0x400000, -1},
        {&CmdMenu_Selected_Align_MirrorHorz_Dest, 0x800000, -1},
    };
    for (const auto& [item, mode, modeWhenYDown] : aligns)
        table.Add(item(), Aligning(mode, modeWhenYDown));
}

} // namespace

void d2aAddObjectMenuActions(d2aMenuTable& table)
{
    // The select entries let an edited text take the choice first; the deselect entries below go
    // straight to the objects. The NoUndo variants differ only in passing false as store.
    table.Add(CmdMenu_Selected_SelectAll(), Selecting(d2aCommand_Select::SelectAll, true, true));
    table.Add(CmdMenu_Selected_SelectAll_NoUndo(), Selecting(d2aCommand_Select::SelectAll, false, true));
    table.Add(CmdMenu_Selected_DeSelectAll(), Selecting(d2aCommand_Select::DeselectAll, true, false));
    table.Add(CmdMenu_Selected_DeSelectAll_NoUndo(), Selecting(d2aCommand_Select::DeselectAll, false, false));
    table.Add(CmdMenu_Selected_Delete(), &DeleteSelected);
    AddStructureActions(table);
    AddConversionActions(table);
    AddPlacementActions(table);
}
