// The habitat of the controllers' own programming drawings: new program
// drawings are clones of its drawing template.
#pragma once

class d2aHabitat;

// The canvas globals' habitat for programming drawings, which the program's
// connection rules are set up on; none before the canvas module started.
d2aHabitat* ZoGetHabitatRgl();
