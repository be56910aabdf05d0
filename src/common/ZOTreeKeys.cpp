/*
 * Gives a tree that gains the focus with no focused item its first visible item as one.
 */
#include "common/ZOTreeKeys.h"

#include <wx/treectrl.h>

void ZOTreeTakesKeys(wxTreeCtrl& tree)
{
    tree.Bind(wxEVT_SET_FOCUS, [&tree](wxFocusEvent& event) {
        event.Skip();
        if (tree.GetFocusedItem().IsOk())
            return;
        const wxTreeItemId first = tree.GetFirstVisibleItem();
        if (first.IsOk())
            tree.SetFocusedItem(first);
    });
}
