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
// started, with the record it gave.
class r500WizardPageCPTyp : public CPWizardPageTypT<r500CopyPaste, r500CPTyp, 1, r500CPTyp::BenDefBez>
{
    wxDECLARE_DYNAMIC_CLASS(r500WizardPageCPTyp);

public:
    r500WizardPageCPTyp() = default;
    r500WizardPageCPTyp(wxWizard* parent, r500CPTyp kind);

    void OnBeginDragQuelle(wxDataViewEvent& event) override;
    void OnDropPossibleQuelle(wxDataViewEvent& event) override;
    void OnDropQuelle(wxDataViewEvent& event) override;
    void OnBeginDragZiel(wxDataViewEvent& event) override;
    void OnDropPossibleZiel(wxDataViewEvent& event) override;
    void OnDropZiel(wxDataViewEvent& event) override;
    void OnValueChangedZiel(wxDataViewEvent& event) override;

protected:
    int QuellAnz() const override { return m_model->GetAnz(m_kind); }
    wxString NrText(int t) const override { return m_model->GetZeiText(m_kind, 0, t); }
    wxString ZugewiesenText(int t) const override { return m_model->GetZeiText(m_kind, 2, t); }
    wxString ZeichnungText(int t) const override { return m_model->GetZeiText(m_kind, 4, t); }
    const wxColour* ZielFarbe(int t) const override { return &m_model->GetZeiFarbe(m_kind, t); }

private:
    // The drag this page started, forgotten; false unless the drop carries
    // its record.
    bool EigenerDrop(const wxDataViewEvent& event, DragInfo& info);
};

class r500CopyPasteWiz : public CPWizardT<r500CopyPaste, r500WizardPageCPTyp, r500CPTyp::Anz>
{
    wxDECLARE_DYNAMIC_CLASS(r500CopyPasteWiz);

public:
    r500CopyPasteWiz() = default;
    r500CopyPasteWiz(wxWindow* parent, wxWindowID id = ID_CP_WIZARD, const wxPoint& pos = wxDefaultPosition);
};

// Maps the pasted blocks of source (the controller copy holding the pasted
// objects) onto target, checks both quietly, sets their inputs and outputs
// side by side, lets the user settle the rest in the wizard when needed and
// builds the command that installs the result; the pasted elements then
// carry target numbers. None when the user cancels the wizard: source may
// have changed, target has not.
std::unique_ptr<d2aCommand> r500PasteIOs(wxWindow* parent, RGL500& target, RGL500& source);
