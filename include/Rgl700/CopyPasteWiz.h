// The paste wizard of a current controller: an explanation page, a page per
// element kind on which the user places what the paste model could not
// place itself, and a result page. Every decision goes straight into the
// model; the caller applies its result only when the wizard finishes.
#pragma once

#include "Rgl700/CopyPaste.h"

#include "common/CPWizard.h"

#include <array>
#include <memory>

class d2aCommand;
class ReglerQ9;

// The drag data format of the kind pages.
inline const wxDataFormat& r700CPDnDFormat()
{
    return CPDnDFormat();
}

CP_WIZARD_SEITE(r700WizardPageCP, CPWizardPage);
CP_WIZARD_SEITE(r700WizardPageCPStart, CPWizardPageStart);
CP_WIZARD_SEITE(r700WizardPageCPResult, CPWizardPageResult);

class r700WizardPageCPTyp : public CPWizardPageTypT<r700CopyPaste, int, 2, r700cp::BenDefBez, 1>
{
    wxDECLARE_DYNAMIC_CLASS(r700WizardPageCPTyp);

public:
    r700WizardPageCPTyp() = default;
    r700WizardPageCPTyp(wxWizard* parent, int kind);

    r700CopyPaste* GetCopyPaste() const { return m_model; }

    void DoZeiVerschieben(int von, int nach);
    void RefreshPuStates();

    CP_WIZARD_SEITE_ZIEHEN();
    void OnSelectionChangedZiel(wxDataViewEvent& event);

    // Which cell of the selected target row is highlighted: 1 "Zugewiesen"
    // or 3 "Zeichnung".
    int GetHellSpalte() const;
    void SetHellSpalte(int spalte);

protected:
    // A kind's source may have other counts than the target.
    int QuellAnz() const override { return m_model->GetQuellAnz(m_kind); }
    // While the drawing column is highlighted the buttons rest.
    bool TastenAktiv() const override { return GetHellSpalte() != 3; }

private:
    // Binds the highlight of the selected target row.
    void Gebaut() override;
};

CP_WIZARD(r700CopyPasteWiz, r700CopyPaste, r700WizardPageCPTyp, r700cp::Anz);

// The controller side of pasting source's elements into target: the quiet
// checks on both, the paste model, the wizard when the model needs one, and
// the result as the paste command (not yet submitted). None when the user
// cancelled the wizard: then nothing may be pasted.
std::unique_ptr<d2aCommand> r700PasteIOs(wxWindow* parent, ReglerQ9& target, ReglerQ9& source);
