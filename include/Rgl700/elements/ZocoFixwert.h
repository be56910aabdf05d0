// A fixed value of the current controller on its programming drawing: a box
// that shows "F", the fixed value's number and its designation, with the
// pin "Out" from which the value feeds block inputs. Its number points into
// the controller's list of fixed values.
#pragma once

#include "Rgl700/elements/ZocoEintrag.h"
#include "Rgl700/fixed/DataFixwert.h"

class r700ZocoFixwert : public r700ZocoQuelleT<r700ZocoFixwert, r700Fixwert>
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoFixwert);

public:
    using r700ZocoQuelleT::r700ZocoQuelleT;
};
