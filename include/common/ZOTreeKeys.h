// The keyboard in a tree of several selections with a hidden root.
#pragma once

class wxTreeCtrl;

// Such a tree has no current row until the user clicks one, and the
// toolkit's tree handles no key without a current row: Down, Home, Space
// and Enter did nothing after Tab. With this, the first row becomes the
// current one when the tree gets the keyboard and has none, so the keys
// choose rows from there as a click would.
void ZOTreeTakesKeys(wxTreeCtrl& tree);
