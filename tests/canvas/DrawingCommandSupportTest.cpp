/*
 * Checks which menu commands are greyed without an active drawing, and how a file is asked for
 * when its directory has to be expanded first. The menu test walks all registered canvas commands
 * and compares the handler with a separate rule based on their names. The file tests answer the
 * modal dialog from code, or prove that none was shown.
 */
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawingCommandSupport.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <set>

using pelkotest::ModalAnswers;

namespace
{

// The commands that need an active drawing, by their families: every tool
// push but the one the editor handles itself, every selection command but
// the plain text-property one, and eleven view commands.
bool NeedsDrawing(const wxString& name)
{
    static const std::set<wxString> views = {"CmdMenu_PopOut",      "CmdMenu_PushInto",
                                             "CmdMenu_ShowDiagram", "CmdMenu_ShowDlgCameleonModal",
                                             "CmdMenu_ShowGui",     "CmdMenu_ShowSymbol",
                                             "CmdMenu_ZoomIn2",     "CmdMenu_ZoomIn2CondSelected",
                                             "CmdMenu_ZoomOut2",    "CmdMenu_ZoomOut2CondSelected",
                                             "CmdMenu_ZoomOut"};
    // A new command with one of the two prefixes is expected to need a drawing without a change
    // here; a new view command has to be added to the set.
    if (name.StartsWith("CmdMenu_PushTool_"))
        return name != "CmdMenu_PushTool_RenderImageZoom";
    if (name.StartsWith("CmdMenu_Selected_"))
        return name != "CmdMenu_Selected_SetTextChanges2";
    return views.count(name) > 0;
}

// Sets an environment variable for the scope.
class EnvVariable
{
public:
    EnvVariable(const wxString& name, const wxString& value) : m_name(name)
    {
        // Whether the variable existed is kept apart from its value, because one that was empty
        // and one that was missing are restored differently.
        m_had = wxGetEnv(name, &m_old);
        wxSetEnv(name, value);
    }
    ~EnvVariable() { m_had ? wxSetEnv(m_name, m_old) : wxUnsetEnv(m_name); }

private:
    wxString m_name;
    wxString m_old;
    bool m_had;
};

} // namespace

TEST(DisableCanvasMenuCommands, GreysExactlyTheDrawingCommands)
{
    size_t disabled = 0;
    for (const d2aMenuIdAccessor accessor : d2aCanvasMenuIdAccessors()) {
        const d2aMenuIdItem& item = accessor();
        // A fresh event for each command, so no state is carried over from the one before.
        wxUpdateUIEvent event(item.GetId());
        event.Check(true); // other state stays as the caller set it
        DisableCanvasMenuCommands(event);
        const bool expected = NeedsDrawing(item.GetName());
        // For other commands the handler must leave the enabled state unset, which is not the same
        // as enabling them.
        EXPECT_EQ(event.GetSetEnabled(), expected) << item.GetName();
        if (expected) {
            EXPECT_FALSE(event.GetEnabled()) << item.GetName();
        }
        EXPECT_TRUE(event.GetChecked());
        disabled += event.GetSetEnabled();
    }
    // The total catches commands that join or leave the greyed families, which the comparison by
    // name alone would let through.
    EXPECT_EQ(disabled, 152u);

    for (const int other : {int(wxID_OPEN), int(wxID_ANY), 0, 1, -1, 32767, -32768}) {
        wxUpdateUIEvent event(other);
        // True comes back even for ids that are left alone, so the result doesn't say that
        // something was disabled.
        EXPECT_TRUE(DisableCommandItems(event));
        EXPECT_FALSE(event.GetSetEnabled()) << other;
    }
    wxUpdateUIEvent pushed(CmdMenu_PushTool_Zoom().GetId());
    EXPECT_TRUE(DisableCommandItems(pushed));
    EXPECT_TRUE(pushed.GetSetEnabled());
    EXPECT_FALSE(pushed.GetEnabled());
}

TEST(AskFileExpanded, DirectoryThatDoesNotExpandIsReportedWithoutAsking)
{
    ModalAnswers none; // a selector shown would fail the test
    pelkotest::LogCapture log;
    // Cleared first so the last error can only come from this call, and again at the end so it
    // doesn't reach later tests.
    TheGeneralGlobal->ClearErrors();
    // The variable doesn't exist, so the expansion fails. The caller gets an empty string, the
    // same as after a cancelled dialog.
    EXPECT_EQ(AskFileExpanded("Give Name of input Layer file", "@{noSuchLayerFolderVariable}/x", "", "*.cvg",
                              "*.cvg", wxFD_OPEN | wxFD_FILE_MUST_EXIST),
              "");
    EXPECT_EQ(none.Shown(), 0u);
    const d2aError last = TheGeneralGlobal->GetLastError();
    EXPECT_TRUE(last == d2aError_CouldNotEvaluatePath);
    EXPECT_EQ(last.GetRawMessage(), "Could not expand @{noSuchLayerFolderVariable}/x");
    TheGeneralGlobal->ClearErrors();
}

TEST(AskFileExpanded, SelectorStartsInTheExpandedDirectory)
{
    const wxString folder = wxFileName::GetTempDir();
    EnvVariable variable("PELKO_LAYER_TEST_FOLDER", folder);
    struct Case {
        wxString directory;
        wxString expected;
    } cases[] = {{"${PELKO_LAYER_TEST_FOLDER}", folder}, {"", ""}};
    for (const Case& c : cases) {
        // This text remains if the dialog never opens, and so shows up in the failure.
        wxString seen = "not shown";
        ModalAnswers answers;
        answers.Then([&seen](wxDialog* dialog) {
            auto* selector = wxDynamicCast(dialog, wxFileDialog);
            seen = selector ? selector->GetDirectory() : "no file dialog";
            return wxID_CANCEL;
        });
        EXPECT_EQ(AskFileExpanded("Give Name of output Layer file", c.directory, "", "*.cvg", "*.cvg",
                                  wxFD_SAVE | wxFD_OVERWRITE_PROMPT),
                  "");
        EXPECT_EQ(answers.Shown(), 1u);
        // With no directory given, where the dialog starts is not checked, only that it was shown.
        if (!c.expected.empty()) {
            // Both sides go through DirName, so a trailing separator on one of them makes no
            // difference.
            EXPECT_EQ(wxFileName::DirName(seen).GetFullPath(), wxFileName::DirName(c.expected).GetFullPath());
        }
    }
}
