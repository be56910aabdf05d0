// The text attributes a selection of texts has in common, for the font
// dialog: font, text flags and alignment of every text that passes the
// mask, keeps no fixed style and is not being released.
#pragma once

#include <derav2a/canvas/d2aCanvasOFlags.h>

class d2aCanvasObjectList;
class d2aTextChanges;

// The count of texts taken; each gets its Bin2 flag. A record given fresh
// stays as it was when none qualifies.
int CollectTextChanges(d2aTextChanges& changes, const d2aCanvasObjectList& objects, d2aCanvasOFlagsMask mask);
