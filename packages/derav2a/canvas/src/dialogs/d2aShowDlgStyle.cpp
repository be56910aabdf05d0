// The command processor's way to the shared style dialog.
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/dialogs/d2aStyleDialog.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSharedDialogs.h>

// Returns true only when the dialog's visibility changed; false also covers a dialog that was
// already in the state asked for.
bool d2aCanvasCommandProcessor::ShowDlgStyle(bool show)
{
    d2aHabitat* habitat = GetDrawing() ? GetDrawing()->GetHabitat() : nullptr;
    auto* dialog = dynamic_cast<d2aStyleDialog*>(d2aSharedDialogs::Get(d2aSharedDialog::Style));
    if (!dialog) {
        // Also reached when show is false, so the first call creates the dialog either way.
        dialog = new d2aStyleDialog(habitat, nullptr,
                                    wxCAPTION | wxSTAY_ON_TOP | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER,
                                    false, true);
        d2aSharedDialogs::Set(d2aSharedDialog::Style, dialog);
    }
    // Done before the visibility test, so that a dialog already open picks up the current fill and
    // stroke. Without a habitat it keeps what it last showed.
    if (habitat) {
        dialog->SetFill(habitat->GetOwnFill());
        dialog->SetStroke(habitat->GetOwnStroke());
    }
    if (dialog->IsShown() == show)
        return false;
    dialog->Show(show);
    return true;
}

// Runs its own modal dialog, apart from the shared one, and changes the part only on OK.
bool d2aEditBackgroundStyle(d2aDrawingPart* part)
{
    if (!part)
        return false;
    d2aHabitat* habitat = part->GetDrawing() ? part->GetDrawing()->GetHabitat() : nullptr;
    d2aStyleDialog dialog(habitat, nullptr,
                          wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX |
                              wxDIALOG_NO_PARENT,
                          true, true);
    dialog.SetFill(part->GetBackgroundFill());
    // The stroke is only shown; just the fill is read back.
    if (habitat)
        dialog.SetStroke(habitat->GetOwnStroke());
    if (dialog.ShowModal() != wxID_OK)
        return false;
    part->SetBackgroundFill(dialog.GetFill());
    return true;
}
