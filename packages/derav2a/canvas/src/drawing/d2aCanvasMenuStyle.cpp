// The style, text and font actions of the canvas menus: the selected
// children of the shown object get the styles chosen, or, with nothing
// suitable selected, the habitat's styles for new objects change.
#include <derav2a/canvas/src/drawing/d2aCanvasMenu.h>

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/dialogs/d2aDialogOpeners.h>
#include <derav2a/canvas/src/dialogs/d2aDialogStyle.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aStyleCommands.h>

namespace
{

d2aMenuEnd SetSelectedStyle(d2aMenuContext& context)
{
    if (!context.shown)
        return d2aMenuEnd::Return;
    context.processor.ShowDlgStyle(true);
    context.processor.Submit(new d2aCommand_SetFillStrokeMask(context.shown, d2aCanvasOFlags::Selected));
    return d2aMenuEnd::Done;
}

// The stroke and fill dialog of the selection, applied through this
// processor.
d2aMenuEnd SetSelectedExtStyle(d2aMenuContext& context)
{
    if (!context.shown || !context.part.GetDrawing())
        return d2aMenuEnd::Return;
    d2aEditSelectedExtStyle(&context.part, &context.processor);
    return d2aMenuEnd::Done;
}

} // namespace

void d2aAddStyleMenuActions(d2aMenuTable& table)
{
    table.Add(CmdMenu_Selected_SetStyle(), &SetSelectedStyle);
    table.Add(CmdMenu_Selected_SetExtStyle(), &SetSelectedExtStyle);
    table.Add(CmdMenu_Selected_SetTextChanges(), [](d2aMenuContext& c) {
        if (!c.shown || !c.part.GetDrawing())
            return d2aMenuEnd::Return;
        d2aEditSelectedTextChanges(&c.part);
        return d2aMenuEnd::Done;
    });
    table.Add(CmdMenu_Selected_SetTextChanges2(), [](d2aMenuContext& c) {
        if (!c.shown || !c.part.GetDrawing())
            return d2aMenuEnd::Return;
        d2aEditSelectedTextFont(&c.part);
        return d2aMenuEnd::Done;
    });
    table.Add(CmdMenu_SetFont(), [](d2aMenuContext& c) {
        d2aSetCurrentFont(c.processor);
        return d2aMenuEnd::Done;
    });
}
