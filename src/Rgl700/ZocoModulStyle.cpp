/*
 * Hands out fixed strokes and fonts by const reference. Each one is built on the first call of its
 * function and then lives until the program ends, so a caller may keep the reference.
 */
#include "ZocoModulStyle.h"

#include <derav2a/artbase/d2aSearchPaths.h>

namespace
{

d2aFont LiberationSans(const char* file, wxFontWeight weight)
{
    // An empty path means the search found no such file. The generic Swiss family then stands in
    // at the same size of 220, and it needs the weight, which the named file would otherwise bring
    // with it.
    const wxString path = d2aFontPath().FindValidPath(file, false);
    return path.empty() ? d2aFont(220.0, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight)
                        : d2aFont(path, 220.0);
}

} // namespace

namespace r700ModulStyle
{

const d2aStroke& Black()
{
    static const d2aStroke stroke(wxColour(0, 0, 0), 20.0, d2aSTROKE_SOLID);
    return stroke;
}

const d2aStroke& Green()
{
    static const d2aStroke stroke(wxColour(0, 128, 0), 20.0, d2aSTROKE_SOLID);
    return stroke;
}

const d2aStroke& Purple()
{
    static const d2aStroke stroke(wxColour(128, 0, 128), d2aSTROKE_SOLID);
    return stroke;
}

const d2aStroke& Blue()
{
    static const d2aStroke stroke(wxColour(0, 0, 255), d2aSTROKE_SOLID);
    return stroke;
}

const d2aStroke& Cyan()
{
    static const d2aStroke stroke(wxColour(0, 255, 255), d2aSTROKE_SOLID);
    return stroke;
}

const d2aStroke& Yellow()
{
    static const d2aStroke stroke(wxColour(255, 255, 0), d2aSTROKE_SOLID);
    return stroke;
}

const d2aFont& FontBold()
{
    static const d2aFont font = LiberationSans("LiberationSans-Bold.ttf", wxFONTWEIGHT_BOLD);
    return font;
}

const d2aFont& FontRegular()
{
    static const d2aFont font = LiberationSans("LiberationSans-Regular.ttf", wxFONTWEIGHT_NORMAL);
    return font;
}

} // namespace r700ModulStyle
