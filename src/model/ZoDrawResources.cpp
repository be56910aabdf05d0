#include "model/ZoDrawResources.h"

#include <derav2a/artbase/d2aSearchPaths.h>

const d2aStroke& ZoGetStrokeSignal()
{
    static const d2aStroke stroke(wxColour(0, 128, 0), 20.0, d2aSTROKE_SOLID);
    return stroke;
}

const d2aStroke& ZoGetStrokeOutline()
{
    static const d2aStroke stroke = [] {
        d2aStroke s(wxColour(0, 0, 0), 20.0, d2aSTROKE_SOLID);
        s.SetCap(wxCAP_BUTT);
        s.SetJoin(wxJOIN_MITER);
        return s;
    }();
    return stroke;
}

const d2aStroke& ZoGetStrokeIO()
{
    static const d2aStroke stroke(wxColour(0, 0, 255), 0, d2aSTROKE_SOLID);
    return stroke;
}

const d2aStroke& ZoGetStrokeNetwork()
{
    static const d2aStroke stroke(wxColour(128, 0, 128), 0, d2aSTROKE_SOLID);
    return stroke;
}

const d2aStroke& ZoGetStrokeFieldBus()
{
    static const d2aStroke stroke(wxColour(255, 102, 0), 0, d2aSTROKE_SOLID);
    return stroke;
}

const d2aStroke& ZoGetStrokeDefault()
{
    static const d2aStroke stroke(wxColour(0, 0, 0), 0, d2aSTROKE_SOLID);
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

d2aFont ZoLoadFont(const char* file, double size, wxFontWeight weight)
{
    const wxString path = d2aFontPath().FindValidPath(file, false);
    return path.empty() ? d2aFont(size, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight) : d2aFont(path, size);
}

const d2aFont& ZoGetFontSmall()
{
    static const d2aFont font = ZoLoadFont("LiberationSans-Regular.ttf", 190.0, wxFONTWEIGHT_NORMAL);
    return font;
}

const d2aStroke& ZoGetStrokeModule()
{
    static const d2aStroke stroke(wxColour(0, 0, 0), 20.0, d2aSTROKE_SOLID);
    return stroke;
}

const d2aFont& ZoGetFontTitle()
{
    static const d2aFont font = ZoLoadFont("LiberationSans-Bold.ttf", 220.0, wxFONTWEIGHT_BOLD);
    return font;
}

const d2aFont& ZoGetFontText()
{
    static const d2aFont font = ZoLoadFont("LiberationSans-Regular.ttf", 220.0, wxFONTWEIGHT_NORMAL);
    return font;
}
