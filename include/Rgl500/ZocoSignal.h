// The RGL500's signal element: 2500 by 300, the hand-over with its pin "In"
// on the right end, the take-over with its pin "Out" on the left end, the
// name drawn from x 270.
#pragma once

#include "model/ZocoSignal.h"

class r500ZocoSignal : public ZocoSignalT<r500ZocoSignal>
{
    wxDECLARE_DYNAMIC_CLASS(r500ZocoSignal);

public:
    static constexpr double Breite = 2500, Hoehe = 300, TextX = 270;
    static constexpr int NamenFeld = 82;

    using ZocoSignalT::ZocoSignalT;
};
