// The program's pin classes and which of them may be wired to which. The
// seven element classes accept the wire class and each other but never
// themselves; the wire class accepts itself and the element classes; water
// and electric pins accept only their own class. Set up once at start-up,
// before any drawing is made or read; nothing changes afterwards.
#pragma once

#include <vector>

class d2aHabitat;
class d2aPinClass;
class ElementConnectionGenerator;

// The classes, owned by the canvas framework's registry; null before
// ZoInitConnectionRules has run.
extern d2aPinClass* AnyPin;
extern d2aPinClass* SensorPinOut;
extern d2aPinClass* OutputPinIn;
extern d2aPinClass* OutputPinOut;
extern d2aPinClass* FunctionPinIn;
extern d2aPinClass* FunctionPinOut;
extern d2aPinClass* NetworkPinIn;
extern d2aPinClass* NetworkPinOut;
extern d2aPinClass* ZoWirePin;
extern d2aPinClass* WaterPin;
extern d2aPinClass* ElectricPin;

// Size of every pin of the program, in drawing units; handles in pixels.
inline constexpr double ZoPinSize = 185;
inline constexpr double ZoHandleSize = 8;

// Creates the eleven classes and registers them.
void ZoInitPinClasses();
// Everything: classes, templates, wire templates, the generator, the
// accept lists, and the pin and handle sizes of the given habitats (none
// given: the canvas globals' habitat). Run again while the classes are
// registered, it only gives the habitats their sizes and the generator;
// after the canvas framework dropped its classes it sets all up anew.
void ZoInitConnectionRules(const std::vector<d2aHabitat*>& habitats = {});
// The generator set up by ZoInitConnectionRules.
ElementConnectionGenerator* ZoGetConnectionGenerator();
