/*
 * Expands the two row lists twice, first into the definitions of the item accessors, then into a
 * constant table of their addresses, which callers can read as a span or have walked to make every
 * item.
 */
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>

#define D2A_CANVAS_MENU_ROW(name, label, help, kind) D2A_DEFINE_MENU_ITEM(name, label, help, kind)
#include "d2aCanvasMenuRows.inc"
#include "d2aPushToolMenuRows.inc"
#undef D2A_CANVAS_MENU_ROW

namespace
{

// Function addresses only: constant-initialised, so usable at any time.
constexpr d2aMenuIdAccessor canvasMenuIdAccessors[] = {
#define D2A_CANVAS_MENU_ROW(name, label, help, kind) &CmdMenu_##name,
#include "d2aCanvasMenuRows.inc"
#include "d2aPushToolMenuRows.inc"
#undef D2A_CANVAS_MENU_ROW
};

} // namespace

std::span<const d2aMenuIdAccessor> d2aCanvasMenuIdAccessors()
{
    return canvasMenuIdAccessors;
}

void d2aMakeCanvasMenuIdItems()
{
    for (const d2aMenuIdAccessor accessor : canvasMenuIdAccessors)
        accessor();
}
