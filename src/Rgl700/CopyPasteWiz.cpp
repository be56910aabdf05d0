// The paste wizard of a current controller and the controller side of a
// paste from another controller.
#include "Rgl700/CopyPasteWiz.h"

#include "Rgl700/CopyPasteCmd.h"
#include "Rgl700/controller/ReglerQ9.h"

wxIMPLEMENT_DYNAMIC_CLASS(r700WizardPageCP, CPWizardPage);
wxIMPLEMENT_DYNAMIC_CLASS(r700WizardPageCPStart, CPWizardPageStart);
wxIMPLEMENT_DYNAMIC_CLASS(r700WizardPageCPResult, CPWizardPageResult);
wxIMPLEMENT_DYNAMIC_CLASS(r700CopyPasteWiz, CPWizard);

r700CopyPasteWiz::r700CopyPasteWiz(wxWindow* parent, wxWindowID id, const wxPoint& pos)
{
    Erzeuge(parent, id, pos, wxDEFAULT_DIALOG_STYLE | wxMAXIMIZE_BOX | wxRESIZE_BORDER);
    CreatePages([this](int k) { return new r700WizardPageCPTyp(this, k); },
                {r700cp::BenDefBez, r700cp::Ausgang, r700cp::AusPaar});
}

// ------------------------------------------------------ controller side

std::unique_ptr<d2aCommand> r700PasteIOs(wxWindow* parent, ReglerQ9& target, ReglerQ9& source)
{
    target.ConnUpdateQuiet(false);
    source.ConnUpdateQuiet(false);
    r700CopyPaste model;
    model.InitZuordnung(&target, &source);
    if (model.IsWizardNoetig()) {
        r700CopyPasteWiz wizard(parent, ID_CP_WIZARD);
        wizard.SetCopyPaste(&model);
        if (!wizard.Run())
            return nullptr;
    }
    r700CPDaten kopien = r700CPDaten::Von(target, model.GeaenderteArten());
    r700cp::Map map;
    model.GetErgebnis(kopien, map);
    return std::make_unique<d2aCommand_r700CopyPasteIOs>(&target, std::move(kopien), map);
}
