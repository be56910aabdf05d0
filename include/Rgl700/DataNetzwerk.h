// The base of every bus channel of a current-generation controller, its
// shared choices and the project-file element that every bus is.
#pragma once

#include "Rgl700/DataEingang.h"
#include "Rgl700/DataWert.h"

R700_WERT_ENUM(r700NWTyp, 3);
R700_WERT_ENUM(r700NWEinheitNutzung, 2);
R700_WERT_ENUM(r700NWEinAusTyp, 9);
R700_WERT_ENUM(r700NWWertTimeoutVerhalten, 2);

// A bus is one element `rgl` whose attribute `block` names it. The start
// functions return whether the bus's settings belong in the element: they do
// not in an element library.
bool r700NWBlockSaveStart(d2aIOHandlerXMLWrite& writer, const char* block);
void r700NWBlockSaveEnde(d2aIOHandlerXMLWrite& writer);
// Requires the start tag `rgl` (a reader error otherwise) and moves to its
// content; a different block is only reported, naming the operation.
bool r700NWBlockLoadStart(d2aIOHandlerXMLPull& reader, const char* block, const char* operation);
// Requires the end tag `rgl` and moves past it.
void r700NWBlockLoadEnde(d2aIOHandlerXMLPull& reader);
