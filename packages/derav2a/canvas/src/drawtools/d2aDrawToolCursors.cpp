/*
 * Looks up a tool cursor by id in the canvas globals' art provider, and falls back to the given
 * wxWidgets stock cursor when the globals or the provider are missing.
 */
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aBaseTool.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>

wxCursor d2aDrawToolCursor(int id, wxStockCursor stock)
{
    if (d2aCanvasGlobals && d2aCanvasGlobals->GetArtProvider())
        return d2aCanvasGlobals->GetArtProvider()->GetCursor(id);
    return wxCursor(stock);
}

void d2aSetDrawToolCursors(d2aBaseTool& tool)
{
    tool.SetToolCursor(d2aDrawToolCursor(d2aCURSOR_PENCIL, wxCURSOR_PENCIL));
    tool.SetBusyCursor(d2aDrawToolCursor(d2aCURSOR_CROSS, wxCURSOR_CROSS));
}
