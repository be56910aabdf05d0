// An input of the current controller on its programming drawing: a box that
// shows "S", the input number and the input's designation, with the pin
// "Out" from which wires lead to block inputs. It holds no input data: its
// number points into the controller's list of inputs.
#pragma once

#include "Rgl700/elements/ZocoEintrag.h"
#include "Rgl700/io/DataEingang.h"

class r700ZocoEingang : public r700ZocoQuelleT<r700ZocoEingang, r700Eingang>
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoEingang);

public:
    using r700ZocoQuelleT::r700ZocoQuelleT;
};
