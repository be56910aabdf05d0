#include <derav2a/canvas/d2aPinCommands.h>

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aPin.h>

bool d2aSubmitPinCommand(const d2aCanvasObject*, d2aPin*, d2aPin*, bool)
{
    // Drawings carry no command processor of their own yet: every change is
    // made directly.
    return false;
}
