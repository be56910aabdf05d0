/*
 * Passes objects and mask to the collector and returns its result unchanged.
 */
#include "dialogs/CollectTextChanges.h"

#include <derav2a/canvas/d2aTextChanges.h>

int CollectTextChanges(d2aTextChanges& changes, const d2aCanvasObjectList& objects, d2aCanvasOFlagsMask mask)
{
    return changes.Collect(objects, mask);
}
