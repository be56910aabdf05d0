/*
 * Ties a port's look to its pin class. The constructor that takes a symbol and classes colours the
 * port once the base is built, while cloning relies on the base copy.
 */
#include "model/ZoPin.h"

#include "model/ZoConnectionRules.h"

#include <derav2a/canvas/d2aPinClass.h>

wxIMPLEMENT_DYNAMIC_CLASS(ZoPort, d2aPort);

ZoPort::ZoPort()
{
    if (WaterPin)
        SetPinClass(WaterPin);
}

ZoPort::ZoPort(d2aCanvasObject* symbol, double x, double y, const wxString& name, d2aPinClass* pinClass,
               d2aPinClass* portPinClass)
    : d2aPort(symbol, x, y, name, pinClass, portPinClass)
{
    ColourByPinClass();
}

ZoPort::ZoPort(const ZoPort& other, d2aCloneOptions options, d2aRefMap* refs) : d2aPort(other, options, refs)
{
}

d2aObject* ZoPort::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new ZoPort(*this, options, refs);
}

void ZoPort::ColourByPinClass()
{
    const d2aPinClass* pinClass = GetPinClass();
    wxColour fill;
    // The null test keeps a port without a pin class from matching a global that is itself unset.
    // Any other class returns before a style is touched.
    if (pinClass && pinClass == WaterPin)
        fill = wxColour(0, 145, 255);
    else if (pinClass && pinClass == ElectricPin)
        fill = wxColour(206, 135, 255);
    else if (pinClass && pinClass == FunctionPinIn)
        fill = wxColour(25, 250, 0);
    else
        return;
    SetStroke(wxColour(0, 0, 255), 0, d2aSTROKE_SOLID);
    SetFill(fill, d2aFILL_SOLID);
    // Views keep the port's own colours.
    SetFixedStyle(true);
}
