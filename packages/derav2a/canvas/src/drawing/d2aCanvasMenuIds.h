// The menu vocabulary of the canvas: one shared menu-id item per command that
// a menu entry, a tool-bar button or an event handler of the drawing's
// command processor can name. Each accessor CmdMenu_<name>() makes its item
// on the first call; its numeric id is the resource id of the name, so a
// resource file naming the command and the item meet the same id.
//
// Nothing asks for an item before main: event handlers are bound when their
// handler is made, so the ids never depend on the order of static
// initialisers.
#pragma once

#include <derav2a/general/d2aMenuIdItem.h>

#include <span>

#define D2A_CANVAS_MENU_ROW(name, label, help, kind) D2A_DECLARE_MENU_ITEM(name);
#include "d2aCanvasMenuRows.inc"
#include "d2aPushToolMenuRows.inc"
#undef D2A_CANVAS_MENU_ROW

using d2aMenuIdAccessor = d2aMenuIdItem& (*)();

// Every canvas menu-id accessor, the other commands first and then the tool
// pushes, each family in the order of its rows.
std::span<const d2aMenuIdAccessor> d2aCanvasMenuIdAccessors();

// Makes every canvas item, so that lookups by name and
// d2aMenuIdItem::InitializeBitmaps find them all; module start-up calls it
// before the images are loaded.
void d2aMakeCanvasMenuIdItems();
