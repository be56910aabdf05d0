/*
 * Expands the one row list twice, first into the menu item definitions and then into a table of
 * their accessors, so the table follows the rows.
 */
#include <derav2a/editor/d2aEditorMenuIds.h>

#define D2A_EDITOR_MENU_ROW(name, label, help, kind) D2A_DEFINE_MENU_ITEM(name, label, help, kind)
#include "d2aEditorMenuRows.inc"
#undef D2A_EDITOR_MENU_ROW

namespace
{

constexpr d2aEditorMenuIdAccessor editorMenuIdAccessors[] = {
#define D2A_EDITOR_MENU_ROW(name, label, help, kind) &CmdMenu_##name,
#include "d2aEditorMenuRows.inc"
#undef D2A_EDITOR_MENU_ROW
};

} // namespace

std::span<const d2aEditorMenuIdAccessor> d2aEditorMenuIdAccessors()
{
    return editorMenuIdAccessors;
}
