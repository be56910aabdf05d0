// What the block-command tests of both controller families share: blocks
// whose data assignment also takes the other block's selection flags, as
// an assignment of the whole canvas state would. A command that keeps the
// block's selection then has to put it back itself, and its test can tell.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>

namespace selectiontest
{

inline void TakeSelectionFlags(d2aCanvasObject& target, const d2aCanvasObject& source)
{
    target.SetSelected(source.GetSelected());
    target.SetSelected2(source.GetSelected2());
}

} // namespace selectiontest
