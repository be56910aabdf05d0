// The signal element of the current controller: 3200 by 300, the take-over
// with its pin "In" on the right end, the hand-over with its pin "Out" on
// the left end (the names stand the other way round to the pin classes,
// and project files carry them so).
#pragma once

#include "model/ZocoSignal.h"

class r700ZocoSignal : public ZocoSignal
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoSignal);

public:
    explicit r700ZocoSignal(d2aCanvasObject* parent = nullptr, bool pins = false,
                            SignalTyp st = SignalTyp::Unbenutzt);
    r700ZocoSignal(const r700ZocoSignal& other, d2aCloneOptions options, d2aRefMap* refs);

    wxSize GetNameFieldSize() const override { return wxSize(104, -1); }
    void DoRender(d2aIterC& ic, int clipparent) override;
    void SetPins() override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};
