// The program's line-and-fill dialog: the canvas framework's stroke and fill
// dialog with the program's texts, its custom colours and its choosers.
// Program elements and signal wires keep the style the program gives them,
// so the collectors leave them out.
#pragma once

#include "common/CustomColors.h"

#include <derav2a/canvas/src/dialogs/d2aDialogStyle.h>

class d2aCanvasObject;
class d2aCanvasObjectList;
class d2aLayers;

class DialogStyle : public d2aDialogStyle
{
public:
    DialogStyle(wxWindow* parent, bool global, bool withFill, bool withLayer);

    // Copied in from the settings by the caller and back whatever the result.
    CustomColors m_customColors;

protected:
    d2aStrokeStyleComboBox* NewStyleBox(wxWindow* parent, bool withLayer) override;
    d2aColorComboBox* NewColourBox(wxWindow* parent, wxColour* customColours) override;
    d2aFillComboBox* NewFillBox(wxWindow* parent, bool withLayer, wxColour* customColours) override;
};

// The common stroke (fill) of the objects that pass the mask, leaving out
// program elements and, for strokes, the signal wires; the count taken.
int CollectExtStroke(d2aExtStroke& ext, const d2aCanvasObjectList& objects, d2aCanvasOFlagsMask mask,
                     d2aLayers* layers);
int CollectExtFill(d2aExtFill& ext, const d2aCanvasObjectList& objects, d2aCanvasOFlagsMask mask,
                   d2aLayers* layers);

// What the dialog is opened on and gives back.
struct ZoStyleRecords {
    d2aExtStroke stroke;
    d2aExtFill fill;
    bool global = false;
    bool withFill = true;
};

// Runs the modal dialog with the settings' custom colours copied into
// colours and, with backToSettings, back whatever the result; true on OK.
bool ZoShowModalWithCustomColors(wxDialog& dialog, CustomColors& colours, bool backToSettings = true);

// Runs the dialog on the records with the drawing's unit scale and the
// settings' custom colours (written back whatever the result); true on OK,
// with the records replaced by the dialog's.
bool ZoRunDialogStyle(ZoStyleRecords& records, double unitScale);

// The line-and-fill command of the main window on the drawing part's
// selection: texts are deselected and left out; without a selection it
// edits the object given (the one an edit tool holds) or else the global
// style of new objects, which then also goes into the settings. One undo
// step on OK; false when nothing was applied.
bool ZoEditSelectedExtStyle(d2aDrawingPart* part, d2aCanvasObject* edited = nullptr);
