// The habitats of the program's drawings, found through the canvas
// globals by drawing id: the program drawings every controller owns, and
// the outside-world drawing of a project. Until the canvas set-up module
// has installed its own canvas global, both are the framework's default
// habitat; none before the canvas module started.
#pragma once

#include <derav2a/canvas/d2aHabitat.h>

d2aHabitat* ZoGetHabitatRgl();
d2aHabitat* ZoGetHabitatOutRgl();

// What the outside-world habitat adds for the model: whether a new
// controller is shown, and so can be picked, on the outside-world drawing.
// Clear from the start, and the program's set-up keeps it off: a controller
// there is the owner of its program, not a figure of the hydraulics, and a
// user who could select it could delete it with all its work.
class ZoHabitatOutRglBase : public d2aHabitat
{
public:
    bool GetNewControllerVisible() const { return m_newControllerVisible; }
    void SetNewControllerVisible(bool visible) { m_newControllerVisible = visible; }

private:
    bool m_newControllerVisible = false;
};

// The outside-world habitat's switch; off where that habitat is not the
// program's own.
bool ZoNewControllerVisible();
