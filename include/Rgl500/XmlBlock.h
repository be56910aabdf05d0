// The "rgl" elements in which the RGL500's records stand in the project
// file, each named by its attribute "block". The records are read in a
// fixed order; another block value where one is expected is reported and
// the records inside are read as those expected.
#pragma once

class d2aIOHandlerXMLPull;

// Requires the start of the "rgl" element of the block (another element
// ends the load with the reader's error); another block value is reported
// with the expected block and the line, and reading goes on. The reader
// stays on the element for its other attributes.
void r500PruefeBlock(d2aIOHandlerXMLPull& reader, const char* block);
// The same, then steps into the element.
void r500BeginBlock(d2aIOHandlerXMLPull& reader, const char* block);
// Requires the end of the element and steps past it.
void r500EndBlock(d2aIOHandlerXMLPull& reader);
