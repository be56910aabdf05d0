#include "Rgl700/elements/ZocoSignal700.h"

wxIMPLEMENT_DYNAMIC_CLASS(r700ZocoSignal, ZocoSignal);

namespace
{

constexpr double Width = 3200;
constexpr double Height = 300;

} // namespace

r700ZocoSignal::r700ZocoSignal(d2aCanvasObject* parent, bool pins, SignalTyp st) : ZocoSignal(parent, false, st)
{
    wxASSERT_MSG(!pins || st != SignalTyp::Unbenutzt, "!pins || st != SignalTyp::Unbenutzt");
    SetSize(Width, Height);
    d2aBoundingBox box;
    box.Expand(0, 0);
    box.Expand(Width, Height);
    SetBox(box);
    if (pins && st != SignalTyp::Unbenutzt)
        SetPins();
}

r700ZocoSignal::r700ZocoSignal(const r700ZocoSignal& other, d2aCloneOptions options, d2aRefMap* refs)
    : ZocoSignal(other, options, refs)
{
}

d2aObject* r700ZocoSignal::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700ZocoSignal(*this, options, refs);
}

void r700ZocoSignal::SetPins()
{
    SetSignalPins(Width, "In", "Out");
}

void r700ZocoSignal::DoRender(d2aIterC& ic, int)
{
    RenderSignal(ic, Width);
}
