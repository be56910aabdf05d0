// The cursors of the drawing tools: the stock pencil while idle and the
// stock cross while busy, from the art provider where there is one.
#pragma once

#include <wx/cursor.h>

wxCursor d2aDrawToolCursor(int id, wxStockCursor stock);
// Gives the tool the pencil and cross cursors.
void d2aSetDrawToolCursors(class d2aBaseTool& tool);
