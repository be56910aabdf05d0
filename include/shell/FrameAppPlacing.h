// What the paste and the library share when objects come into a drawing:
// the merge of a controller's inputs and outputs into the target's, and the
// tool that places the objects with the next click.
#pragma once

#include <derav2a/canvas/d2aCanvasObjectList.h>

#include <memory>

class Regler;
class d2aCommand;
class d2aDragMultiNewTool;
class d2aDrawing;
class d2aStToolContr;
class d2aToolContr;

// Pops the controller's tools until its master tool is on top or no tool
// is left; sub-tools are aborted, an object edit tool is finished. Done
// before a placing tool is made: a tool takes the corridor of the part as
// it is when the tool is made.
void ZoPopToMasterTool(d2aToolContr* controller);

// The command merging the inputs and outputs of source (the controller
// copy holding the pasted elements) into target's, after the paste wizard
// when the controllers' data do not fit by themselves; asCan pastes
// source's CAN outputs as CAN inputs, same says the elements were copied
// from target itself. None when the user cancels the wizard or the two
// controllers cannot merge: then nothing may be placed.
std::unique_ptr<d2aCommand> FrameAppMergeIOs(Regler* source, Regler* target, bool asCan, bool same);

// Pushes tool, which places objects, as a paste tool: one drop, red
// outlines on cyan, snapping by their pins when they have pins, and the
// fixed-style event handler. A merge goes first into the tool's group
// "paste objects and merge IOs" on the drawing's processor, so that one
// undo takes back the data and the placed objects, and leaving the tool
// unplaced takes it back too. False when the tool was not pushed.
bool FrameAppPushPlacingTool(d2aStToolContr& tools, d2aDragMultiNewTool& tool,
                             const d2aCanvasObjectList& objects, d2aDrawing& drawing,
                             std::unique_ptr<d2aCommand> merge = nullptr);
