// The look of the program's pins: connected pins as dots in their class's
// colours, a ring where a partner no longer meets the pin, water and
// electric dots only where wires meet each other, unconnected pins as
// crosses, and the candidate rectangles while a connection is sought.
#include "model/ZoPin.h"

#include "model/ZoConnectionRules.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPinClass.h>

#include <cmath>

namespace
{

// Render passes that leave pins out.
constexpr std::int32_t NoPinsPasses = 0x200 | 0x400;

struct PinGeometry {
    double px = 0, py = 0; // device position
    double hw = 0, hh = 0, r = 0; // device half sizes and radius
};

bool IsCandidateLook(int mode)
{
    return mode == d2aPin::PinCanConnect || mode == d2aPin::PinConnectTarget || mode == d2aPin::PinCannotConnect;
}

PinGeometry Geometry(const d2aPin& pin, d2aIterC& ic)
{
    PinGeometry g;
    double x = 0, y = 0;
    ic.GetTransform().TransformPoint(0, 0, x, y);
    const d2aDrawer2D* drawer = ic.GetDrawer2D();
    g.px = drawer->WorldToDeviceX(x);
    g.py = drawer->WorldToDeviceY(y);
    g.hw = pin.GetWidth() / 2;
    g.hh = pin.GetHeight() / 2;
    g.r = pin.GetRadius();
    if (IsCandidateLook(pin.GetMode())) {
        const d2aPin* look = pin.GetPinClass()->GetCanConnectPin();
        g.hw = look->GetWidth();
        g.hh = look->GetHeight();
        g.r = look->GetRadius();
    }
    if (d2aPin::PinSizeInWorld) {
        const d2aAffineMatrix& map = ic.GetMappingTransform();
        g.hw *= std::fabs(map.GetValue(0, 0));
        g.hh *= std::fabs(map.GetValue(1, 1));
        g.r *= std::fabs(map.GetValue(1, 1));
    }
    return g;
}

void DrawDot(d2aDrawer2D* drawer, const d2aPin* look, const PinGeometry& g)
{
    drawer->SetDrawerFill(look->GetFill());
    drawer->SetDrawerStroke(look->GetStroke());
    drawer->DrawCircle(g.px, g.py, g.hw / 2);
}

bool IsWaterOrElectric(const d2aPinClass* pinClass)
{
    return pinClass && (pinClass == WaterPin || pinClass == ElectricPin);
}

void DrawConnected(d2aPin& pin, d2aDrawer2D* drawer, const PinGeometry& g)
{
    d2aPinClass* pinClass = pin.GetPinClass();
    if (pin.FindApartConnectedPin() || pin.GetRenderConnected()) {
        if (d2aStockFillTransparent)
            drawer->SetDrawerFill(*d2aStockFillTransparent);
        drawer->DrawCircle(g.px, g.py, (g.hw + g.hh) / 2);
        return;
    }
    if (IsWaterOrElectric(pinClass)) {
        // Only where wires meet wires: at a symbol's pin the symbol shows it.
        const d2aCanvasObject* parent = pin.GetParent();
        if (parent && parent->IsConnect() && !pin.FindConnectedNonWirePin())
            DrawDot(drawer, pinClass->GetTemplatePin(), g);
        return;
    }
    DrawDot(drawer, pinClass->GetTemplatePin(), g);
}

d2aStroke CrossStroke(const d2aPin& pin, d2aIterC& ic, bool parallel)
{
    const d2aPinClass* pinClass = pin.GetPinClass();
    if (pinClass == WaterPin)
        return d2aStroke(wxColour(0, 0, 255), 0, d2aSTROKE_SOLID);
    if (pinClass == ElectricPin && pinClass)
        return const_cast<d2aPinClass*>(pinClass)->GetTemplatePin()->GetStroke();
    const d2aDrawingPart* part = ic.GetDrawingPart();
    if (!parallel && part && pin.GetParent() && part->GetShowObject() == pin.GetParent())
        return d2aStroke(wxColour(0, 0, 255), 4, d2aSTROKE_SOLID);
    return d2aStroke(wxColour(255, 0, 0), 0, d2aSTROKE_SOLID);
}

void DrawUnconnected(d2aPin& pin, d2aIterC& ic, const PinGeometry& g, bool parallel)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    const int mode = pin.GetMode();
    if (mode == d2aPin::PinUnconnected) {
        const d2aCanvasObject* parent = pin.GetParent();
        // The edit copy of a wire shows its ends with handles instead.
        if (!parallel && parent && parent->IsConnect() && parent->GetEditingRender())
            return;
        drawer->SetDrawerStroke(CrossStroke(pin, ic, parallel));
        drawer->DrawXCross(g.px, g.py, 2 * g.hw, 2 * g.hh);
        return;
    }
    if (!IsCandidateLook(mode))
        return;
    d2aPinClass* pinClass = pin.GetPinClass();
    const d2aPin* look =
        mode == d2aPin::PinCannotConnect ? pinClass->GetCannotConnectPin() : pinClass->GetCanConnectPin();
    drawer->SetDrawerFill(look->GetFill());
    drawer->SetDrawerStroke(look->GetStroke());
    drawer->DrawCenterRoundedRectangle(g.px, g.py, g.hw, g.hh, g.r, false);
}

// A temporary pin of a tool's own object shows in its own colours even
// while the tool draws in a fixed style.
bool IsToolPin(const d2aPin& pin)
{
    const d2aCanvasObject* parent = pin.GetParent();
    return pin.GetToolOwned() && parent && d2aCanvasObject::PropIdToolObject &&
           parent->FindLocalProperty(d2aCanvasObject::PropIdToolObject);
}

} // namespace

// Shared by ZoPin and ZoParPin: parallel pins always draw their cross, and
// in red unless water or electric.
void ZoRenderPin(d2aPin& pin, d2aIterC& ic, bool parallel)
{
    if (!d2aPin::ShowPins || (ic.GetRenderPass() & NoPinsPasses) || !pin.GetPinClass())
        return;
    const PinGeometry g = Geometry(pin, ic);
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    drawer->PushIdentityTransform();
    if (pin.GetConnectedPinsNr() > 0) {
        DrawConnected(pin, drawer, g);
    } else if (IsToolPin(pin)) {
        drawer->SetDrawStyle(d2aFILLED);
        DrawUnconnected(pin, ic, g, parallel);
        drawer->ResumeFixedStyle();
    } else {
        DrawUnconnected(pin, ic, g, parallel);
    }
    drawer->PopTransform();
}

void ZoPin::DoRender(d2aIterC& ic, int)
{
    ZoRenderPin(*this, ic, false);
}

void ZoParPin::DoRender(d2aIterC& ic, int)
{
    ZoRenderPin(*this, ic, true);
}
