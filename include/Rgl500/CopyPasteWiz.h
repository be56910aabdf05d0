// The RGL500's side of a paste of elements from another RGL500.
#pragma once

#include <memory>

class RGL500;
class d2aCommand;
class wxWindow;

// Maps the pasted blocks of source (the controller copy holding the pasted
// objects) onto target, checks both quietly, sets their inputs and outputs
// side by side and builds the command that installs the result; the pasted
// elements then carry target numbers. None when the paste is abandoned:
// source may have changed, target has not.
std::unique_ptr<d2aCommand> r500PasteIOs(wxWindow* parent, RGL500& target, RGL500& source);
