// The signal element of the current controller: 3200 by 300, the take-over
// with its pin "In" on the right end, the hand-over with its pin "Out" on
// the left end (the names stand the other way round to the pin classes,
// and project files carry them so).
#pragma once

#include "model/ZocoSignal.h"

class r700ZocoSignal : public ZocoSignalT<r700ZocoSignal>
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoSignal);

public:
    static constexpr double Breite = 3200, Hoehe = 300, TextX = 275;
    static constexpr int NamenFeld = 104;

    using ZocoSignalT::ZocoSignalT;
};
