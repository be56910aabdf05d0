#include "ZocoModulStyle.h"

#include "model/ZoDrawResources.h"

namespace r700ModulStyle
{

const d2aStroke& Black()
{
    return ZoGetStrokeOutline();
}

const d2aStroke& Green()
{
    return ZoGetStrokeSignal();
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
    return ZoGetStrokeModuleAlt();
}

const d2aStroke& Yellow()
{
    return ZoGetStrokeModule();
}

const d2aFont& FontBold()
{
    return ZoGetFontTitle();
}

const d2aFont& FontRegular()
{
    return ZoGetFontText();
}

} // namespace r700ModulStyle
