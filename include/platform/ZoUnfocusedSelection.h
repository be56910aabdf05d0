// The chosen row of a tree that lacks the keyboard drawn in grey, as an
// inactive selection. The toolkit's theme draws a chosen row alike with and
// without the focus, so a tree beside the window that has the keys (the
// catalogue beside the drawing after a new document) looked as if typing
// went to it.
#pragma once

// Called once at start, before the first tree is drawn.
void ZoDrawUnfocusedSelectionsGrey();
