// The RGL500's signal element: 2500 by 300, the hand-over with its pin "In"
// on the right end, the take-over with its pin "Out" on the left end, the
// name drawn from x 270.
#pragma once

#include "model/ZocoSignal.h"

class r500ZocoSignal : public ZocoSignal
{
    wxDECLARE_DYNAMIC_CLASS(r500ZocoSignal);

public:
    explicit r500ZocoSignal(d2aCanvasObject* parent = nullptr, bool pins = false,
                            SignalTyp st = SignalTyp::Unbenutzt);
    r500ZocoSignal(const r500ZocoSignal& other, d2aCloneOptions options, d2aRefMap* refs);

    wxSize GetNameFieldSize() const override { return wxSize(82, -1); }
    void DoRender(d2aIterC& ic, int clipparent) override;
    void SetPins() override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};
