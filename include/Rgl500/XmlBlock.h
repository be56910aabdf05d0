// The "rgl" elements in which the RGL500's records stand in the project
// file, each named by its attribute "block". The records are read in a
// fixed order, so another block where one is expected means a broken file.
#pragma once

class d2aIOHandlerXMLPull;

// Requires the start of the "rgl" element of the block; another element
// or block ends the load with the reader's error naming the expected block
// and the line. The reader stays on the element for its other attributes.
void r500PruefeBlock(d2aIOHandlerXMLPull& reader, const char* block);
// The same, then steps into the element.
void r500BeginBlock(d2aIOHandlerXMLPull& reader, const char* block);
// Requires the end of the element and steps past it.
void r500EndBlock(d2aIOHandlerXMLPull& reader);
