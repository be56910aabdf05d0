// The editor's menu vocabulary: one shared menu-id item per editor command,
// each made on the first call of its accessor CmdMenu_<name>(). The central
// command processor handles them.
#pragma once

#include <derav2a/general/d2aMenuIdItem.h>

#include <span>

#define D2A_EDITOR_MENU_ROW(name, label, help, kind) D2A_DECLARE_MENU_ITEM(name);
#include "d2aEditorMenuRows.inc"
#undef D2A_EDITOR_MENU_ROW

using d2aEditorMenuIdAccessor = d2aMenuIdItem& (*)();

// Every editor accessor in the order of the rows.
std::span<const d2aEditorMenuIdAccessor> d2aEditorMenuIdAccessors();
