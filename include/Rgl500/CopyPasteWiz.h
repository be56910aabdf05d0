// The RGL500's side of a paste of elements from another RGL500: the paste
// wizard, on which the user places what the paste model could not place
// itself, and the routine the paste and the drop call.
#pragma once

#include "Rgl500/CopyPaste.h"
#include "common/CPWizard.h"

#include <array>
#include <memory>

class RGL500;
class d2aCommand;
class wxWindow;

CP_WIZARD_SEITE(r500WizardPageCP, CPWizardPage);
CP_WIZARD_SEITE(r500WizardPageCPStart, CPWizardPageStart);
CP_WIZARD_SEITE(r500WizardPageCPResult, CPWizardPageResult);

// The page of one element kind. Drops are taken only from a drag this page
// started, with the record it gave: list and row, 8 bytes.
class r500WizardPageCPTyp : public CPWizardPageTypT<r500CopyPaste, r500CPTyp, 1, r500CPTyp::BenDefBez, 0>
{
    wxDECLARE_DYNAMIC_CLASS(r500WizardPageCPTyp);

public:
    r500WizardPageCPTyp() = default;
    r500WizardPageCPTyp(wxWizard* parent, r500CPTyp kind);

    CP_WIZARD_SEITE_ZIEHEN();

private:
    bool MitSpalte() const override { return false; }
    // The drag this page started, forgotten; false unless the drop carries
    // its record.
    bool EigenerDrop(const wxDataViewEvent& event, DragInfo& info);
};

CP_WIZARD(r500CopyPasteWiz, r500CopyPaste, r500WizardPageCPTyp, r500CPTyp::Anz);

// Maps the pasted blocks of source (the controller copy holding the pasted
// objects) onto target, checks both quietly, sets their inputs and outputs
// side by side, lets the user settle the rest in the wizard when needed and
// builds the command that installs the result; the pasted elements then
// carry target numbers. None when the user cancels the wizard: source may
// have changed, target has not.
std::unique_ptr<d2aCommand> r500PasteIOs(wxWindow* parent, RGL500& target, RGL500& source);
