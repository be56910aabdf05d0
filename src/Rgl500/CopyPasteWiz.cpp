// The RGL500's paste wizard and the RGL500's side of a paste of elements
// from another RGL500.
#include "Rgl500/CopyPasteWiz.h"

#include "Rgl500/CopyPaste.h"
#include "Rgl500/CopyPasteCmd.h"
#include "Rgl500/RGL500.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500WizardPageCP, CPWizardPage);
wxIMPLEMENT_DYNAMIC_CLASS(r500WizardPageCPStart, CPWizardPageStart);
wxIMPLEMENT_DYNAMIC_CLASS(r500WizardPageCPResult, CPWizardPageResult);
wxIMPLEMENT_DYNAMIC_CLASS(r500CopyPasteWiz, CPWizard);

r500CopyPasteWiz::r500CopyPasteWiz(wxWindow* parent, wxWindowID id, const wxPoint& pos)
{
    Erzeuge(parent, id, pos, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    CreatePages([this](int k) { return new r500WizardPageCPTyp(this, r500CPTyp(uint8_t(k))); },
                {r500CPTyp::BenDefBez, r500CPTyp::Schalt, r500CPTyp::Mischer});
}

// ------------------------------------------------------ controller side

std::unique_ptr<d2aCommand> r500PasteIOs(wxWindow* parent, RGL500& target, RGL500& source)
{
    if (d2aDrawing* drawing = source.GetDrawing())
        d2aWalker_SetRegler(&source).Start(drawing->GetRootObject());
    source.m_Funktionen.MapPasteFunks(&target, false);
    // What uses an element is read from the sources the wires give.
    target.ConnUpdateQuiet(false);
    source.ConnUpdateQuiet(false);
    r500CopyPaste model;
    model.InitZuordnung(&target, &source);
    // The wizard edits the same model that GetErgebnis reads below, so its choices are already in
    // place there. If the wizard is not completed, the function returns null before any command
    // exists, and the caller has to expect that.
    if (model.IsWizardNoetig()) {
        r500CopyPasteWiz wizard(parent, ID_CP_WIZARD);
        wizard.SetCopyPaste(&model);
        if (!wizard.Run())
            return nullptr;
    }
    // The result is worked out on copies of the target's four lists. The target's own lists take
    // it over only when the command's Do installs it, so the paste can be undone as one step.
    std::vector<r500Eingang> eingaenge = target.m_EingangListe;
    std::vector<r500Ausgang> ausgaenge = target.m_AusgangListe;
    std::vector<r500NWEingang> nwEingaenge = target.m_Netzwerk.m_Eingaenge;
    auto benDefBez = std::make_unique<r500BenDefBezListe>(target.m_BenDefBez);
    model.GetErgebnis(eingaenge, ausgaenge, nwEingaenge, *benDefBez);
    // The constructor records the target's present lists as the state for Undo. The command
    // therefore has to be created while the target still holds its old elements.
    return std::make_unique<d2aCommand_r500CopyPasteIOs>(&target, eingaenge, ausgaenge, nwEingaenge,
                                                         std::move(benDefBez));
}
