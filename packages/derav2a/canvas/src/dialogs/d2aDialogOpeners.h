// What the canvas menu commands do with the dialogs: open them over the
// drawing of a command processor (or the active drawing part) and apply
// their result. The menu handling only binds its command ids to these.
#pragma once

#include <wx/string.h>

class d2aCanvasCommandProcessor;
class d2aCanvasObject;
class d2aDrawingPart;

// The shared layer properties dialog, for the drawing's layer table or the
// habitat's (global): hidden when shown, else shown and handed the table.
// True when it is shown afterwards.
bool d2aToggleLayersDialog(d2aCanvasCommandProcessor& processor, bool global);
// The shared layer order dialog, the same way.
bool d2aToggleLayerOrderDialog(d2aCanvasCommandProcessor& processor, bool global);
// The shared layer palette, which sets the current layer at a click.
bool d2aToggleLayerPalette(d2aCanvasCommandProcessor& processor);
// The shared structure dialog over the drawing.
bool d2aToggleStructureDialog(d2aCanvasCommandProcessor& processor);

// The shared style dialog shown (if hidden), then the habitat's style
// given to the selected objects as one step.
bool d2aSetSelectedStyle(d2aCanvasCommandProcessor& processor);
// The shared style dialog hidden when shown, else shown.
bool d2aToggleStyleDialog(d2aCanvasCommandProcessor& processor);
// The structure chosen in the modal structure list becomes the shown one.
bool d2aChooseStructure(d2aCanvasCommandProcessor& processor);
// A cameleon chosen among those of the drawing's cameleon root has its
// drawing shown by the active part.
bool d2aChooseCameleonToShow(d2aCanvasCommandProcessor& processor);

// A layer chosen in the modal chooser: the current layer (target false) or
// the target layer (true) of the drawing's habitat. False on Cancel.
bool d2aChooseLayer(d2aCanvasCommandProcessor& processor, bool target);
// The target layer chosen, then the selection moved or copied onto it as
// one undoable step.
bool d2aMoveSelectionToLayer(d2aCanvasCommandProcessor& processor, bool copy);
// The layer groups of the habitat in their modal dialog.
void d2aEditLayerGroups(d2aCanvasCommandProcessor& processor);

// The habitat's text font chosen in "Choose Font".
bool d2aSetCurrentFont(d2aCanvasCommandProcessor& processor);
// Font, alignment and flags of the selected texts in "Choose Font" (of the
// habitat's text style without a selection); one step on OK.
bool d2aEditSelectedTextFont(d2aDrawingPart* part);
// The selected texts, or the habitat's text style, in the extended text
// property dialog; one step on OK.
bool d2aEditSelectedTextChanges(d2aDrawingPart* part);

// The style of the object a master tool edits on a double click, in a modal
// dialog over the drawing part's window. Without text only the object's
// own fill and stroke are shown. With text the object is selected for the
// edit and the selection of its kind is edited with it: texts in the
// extended text property dialog (their text settings too), other objects
// in the stroke and fill dialog. One undoable step on OK, also for an
// object that was not selected; false when nothing was applied.
bool d2aEditObjectStyleModal(d2aDrawingPart* part, d2aCanvasObject* object, bool withText);
