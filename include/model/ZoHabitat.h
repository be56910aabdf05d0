// The habitats of the program's drawings, found through the canvas
// globals by drawing id: the program drawings every controller owns, and
// the outside-world drawing of a project. Until the canvas set-up module
// has installed its own canvas global, both are the framework's default
// habitat; none before the canvas module started.
#pragma once

class d2aHabitat;

d2aHabitat* ZoGetHabitatRgl();
d2aHabitat* ZoGetHabitatOutRgl();
