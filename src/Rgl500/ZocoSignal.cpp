#include "Rgl500/ZocoSignal.h"

wxIMPLEMENT_DYNAMIC_CLASS(r500ZocoSignal, ZocoSignal);

namespace
{

constexpr double r500SignalBreite = 2500;
constexpr double r500SignalHoehe = 300;
constexpr double r500SignalTextX = 270;

} // namespace

r500ZocoSignal::r500ZocoSignal(d2aCanvasObject* parent, bool pins, SignalTyp st)
    : ZocoSignal(parent, false, st)
{
    wxASSERT_MSG(!pins || st != SignalTyp::Unbenutzt, "!pins || st != SignalTyp::Unbenutzt");
    SetSize(r500SignalBreite, r500SignalHoehe);
    d2aBoundingBox box;
    box.Expand(0, 0);
    box.Expand(r500SignalBreite, r500SignalHoehe);
    SetBox(box);
    if (pins && st != SignalTyp::Unbenutzt)
        SetPins();
}

r500ZocoSignal::r500ZocoSignal(const r500ZocoSignal& other, d2aCloneOptions options, d2aRefMap* refs)
    : ZocoSignal(other, options, refs)
{
}

d2aObject* r500ZocoSignal::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500ZocoSignal(*this, options, refs);
}

void r500ZocoSignal::SetPins()
{
    SetSignalPins(r500SignalBreite, "In", "Out");
}

void r500ZocoSignal::DoRender(d2aIterC& ic, int)
{
    RenderSignal(ic, r500SignalBreite, r500SignalTextX);
}
