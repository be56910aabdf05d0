// The symbol editor's save-as command shows the libraries' save-as dialog
// for a copy of the edited symbol; refused there, the editor goes on.
#include "TempDir.h"
#include "TempProgramConfig.h"
#include "TestSupport.h"

#include "common/ConfigPelko.h"
#include "editing/ZoSymbolEdit/ZoDrawingEditorModal.h"
#include "libraries/DialogLibElementSaveAs.h"
#include "libraries/ZoSymbolEditSaveAs.h"
#include "model/ZoDrawing.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableMap.h>

#include <gtest/gtest.h>

// Drives the modal editor from a callback queued before its loop starts: save-as opens a second
// dialog, which is cancelled, and discard then ends the editor. Art path, settings and the save-as
// hook are program-wide, so the test sets them up first and puts them back or clears them at the
// end.
TEST(SymbolEditSaveAs, TheEditorOffersItsContentToTheLibrariesDialog)
{
    const wxString oldArt = TheGeneralGlobal->GetVariableMap().GetVariableString("DERAV2A_ART").value_or("");
    TheGeneralGlobal->GetVariableMap().SetVariableString("DERAV2A_ART", PELKO_SOURCE_DIR "/art");
    d2aMakeCanvasMenuIdItems();
    ZoCommandProcessor::GetOwnMenuItems();
    d2aMenuIdItem::InitializeBitmaps();
    ZoInstallSymbolEditSaveAs();
    // Settings of its own, gone with the test.
    pelkotest::TempDir folder;
    pelkotest::TempProgramConfig config;
    config.TakeHome(folder);
    const bool ownConfig = !ConfigPelko::Exists();
    if (ownConfig)
        pelkotest::TempProgramConfig::Create(folder);
    // Declared outside the block, so the drawing outlives the editor, which gets only a raw
    // pointer.
    d2aSmrtPtr<ZoDrawing> drawing = new ZoDrawing("symbol");
    drawing->Append(new d2aRect(0, 0, 500, 300));
    {
        ZoDrawingEditorModal editor(drawing.Get(), nullptr, 10002, _("Symboleditor"));
        editor.SetElementName("Kessel");
        pelkotest::ModalAnswers answers;
        bool offered = false;
        // Answers are used in the order dialogs open: the first goes to the editor's own ShowModal
        // and leaves it running, the second to the save-as dialog opened from within it.
        answers.Then(wxID_NONE).Then([&](wxDialog* dialog) {
            auto* saveAs = dynamic_cast<DialogLibElementSaveAs*>(dialog);
            offered = saveAs && saveAs->GetNameText()->GetValue() == "Kessel";
            return wxID_CANCEL;
        });
        // ShowModal blocks, so the commands must be queued beforehand; its event loop then runs
        // them.
        editor.CallAfter([&] {
            wxCommandEvent saveAs(wxEVT_MENU, ID_EDITOR_SAVEAS_EXIT);
            editor.ProcessEvent(saveAs);
            EXPECT_TRUE(editor.IsModal());
            wxCommandEvent discard(wxEVT_MENU, ID_EDITOR_DISCARD_EXIT);
            // Without this command the modal loop would not end and ShowModal would not return.
            editor.ProcessEvent(discard);
        });
        // Without a library panel the dialog has no folder to choose.
        pelkotest::ExpectAsserts asserts;
        EXPECT_EQ(editor.ShowModal(), wxID_CANCEL);
        EXPECT_TRUE(offered);
    }
    // Settings that existed before the test are not destroyed.
    if (ownConfig)
        pelkotest::TempProgramConfig::Destroy();
    config.GiveBackHome();
    ZoDrawingEditorModal::SetSaveAsDialog(nullptr);
    TheGeneralGlobal->GetVariableMap().SetVariableString("DERAV2A_ART", oldArt);
}
