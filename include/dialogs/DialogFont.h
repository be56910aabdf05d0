// The program's font dialog: the canvas framework's text property dialog
// with the program's texts, its German style names, its custom colours and
// only the FreeType fonts to choose from.
#pragma once

#include "common/CustomColors.h"

#include <derav2a/canvas/src/dialogs/fontdlg2.h>

class d2aCanvasObject;
class d2aDrawingPart;

class DialogFont : public d2aTextPropDlgExt
{
public:
    DialogFont(wxWindow* parent, bool global, bool withFill, d2aFontInfoList* fonts, bool withLayer);

    // Copied in from the settings by the caller.
    CustomColors m_customColors;

    // The font style names and their German display names, in the order
    // the way back from a display name searches them.
    static std::vector<d2aStyleName> StyleNames();

protected:
    d2aColorComboBox* NewColourBox(wxWindow* parent, wxColour* customColours) override;
    d2aFillComboBox* NewBackgroundBox(wxWindow* parent, bool layerEntry, wxColour* customColours) override;
};

// The text-style command of the main window on the drawing part's selected
// texts; without any, the text given (the one an edit tool holds) or else
// the default style of new texts, which then also goes into the settings.
// One undo step on OK; false when nothing was applied. The colours the
// user made in the colour chooser go into the settings only with
// coloursToSettings: the editing tools keep them, the main window's
// command does not.
bool ZoEditSelectedTextChanges(d2aDrawingPart* part, d2aText* edited = nullptr,
                               bool coloursToSettings = true);
