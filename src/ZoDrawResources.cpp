/*
 * Hands out shared drawing tools: each getter builds its object on the first call and then returns
 * a const reference to that same one.
 */
#include "ZoDrawResources.h"

#include <derav2a/artbase/d2aSearchPaths.h>

const d2aStroke& ZoGetStrokeSignal()
{
    static const d2aStroke stroke(wxColour(0, 128, 0), 20.0, d2aSTROKE_SOLID);
    return stroke;
}

const d2aFill& ZoGetFillElement()
{
    static const d2aFill fill(wxColour(255, 255, 255), d2aFILL_SOLID);
    return fill;
}

const d2aFill& ZoGetFillEmpty()
{
    static const d2aFill fill(wxColour(255, 255, 255), d2aFILL_TRANSPARENT);
    return fill;
}

const d2aFont& ZoGetFontSmall()
{
    // The lambda searches for the file only on the first call; a font file that appears later is
    // not picked up.
    static const d2aFont font = [] {
        const wxString file = d2aFontPath().FindValidPath("LiberationSans-Regular.ttf", false);
        // Without the file the window system's sans font stands in.
        return file.empty() ? d2aFont(190.0, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL)
                            : d2aFont(file, 190.0);
    }();
    return font;
}
