// The main frame's tool commands that choose the master tool of the shown
// view: "Selektionsmodus" (also for symbol drawings, without wiring),
// "Knotenmodus" and "Editiermodus" (also for symbol drawings).
#pragma once

class d2aMasterDrawBase;
class d2aStToolContr;

// Stops every tool (an object edit is finished, anything else aborted) and
// makes the command's master tool the controller's default tool; false for
// a command that names none.
bool ZoPushMasterTool(int commandId, d2aStToolContr* controller, bool lateConnect);

// The master becomes the controller's default tool and the first tool of
// its stack, on the stack once: a tool started twice pushes its cursor
// twice and takes one away when it stops.
void ZoMakeViewMaster(d2aStToolContr& controller, d2aMasterDrawBase& master);
