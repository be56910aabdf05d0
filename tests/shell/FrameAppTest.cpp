/*
 * Builds the main window and checks what a user meets there: menu texts and keys in several
 * languages, docked panes, the status bar, the settings submenu and the behaviour at tiny sizes.
 * The layout helpers at the top are plain functions, called without a window; the later tests go
 * through the fixture's Frame(), except the accelerator test, which builds a new window for each
 * language. Menu texts depend on the program-wide wxTranslations object, so a test that loads
 * catalogs has to take them away again. Expected labels are otherwise the untranslated source
 * texts, mostly German. Handlers are reached by sending the frame the event a menu would send.
 */
#include "shell/FrameApp.h"
#include "FrameAppFixture.h"
#include "MenuLines.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "ToolkitMessages.h"
#include "WindowManagerResize.h"
#include "shell/AppPelko.h"
#include "shell/ZoCommandProcessor.h"

#include "Rgl700/controller/RGL700.h"
#include "common/ConfigPelko.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawingIds.h"

#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableMap.h>

#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/aui/auibar.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <memory>
#include <string>
#include <vector>

using pelkotest::ExpectAsserts;
using pelkotest::ModalAnswers;
using pelkotest::TempDir;

namespace
{

// The stored width is first cut to the frame's width less 150 and then raised to the minimum of
// 174, in that order. With 300 stored and a frame of 200 the cut gives 50 and the minimum lifts it
// to 174; the other way round the result would stay at 50. In a frame of 800 the same 300 lies
// between 174 and 650 and is kept.
TEST(FrameAppLayoutTest, NotebookStartWidth)
{
    struct Case {
        int stored;
        int frame;
        int expected;
    };
    const Case cases[] = {
        {900, 800, 650},                  // wider than the frame: the rest keeps 150
        {100, 800, 174},                  // below the minimum
        {-1, 800, 174},                   // nothing stored: 130 is below the minimum
        {300, 800, 300}, {300, 200, 174}, // a tiny frame still gets the minimum
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameAppNotebookStartWidth(c.stored, c.frame), c.expected) << c.stored << " " << c.frame;
}

// A maximised frame still carries the rectangle it had before, so its own width of 800 says
// nothing about the room it fills. The rectangle is then used to find the display: x 2000 lies on
// the second one, which runs from 1920 to 4480, hence 2560 and not the first display's 1920.
TEST(FrameAppLayoutTest, MaximisedFrameMeasuresAgainstItsDisplay)
{
    const DisplayList displays = {{wxRect(0, 0, 1920, 1080), wxRect(0, 0, 1920, 1040), 1.0, true},
                                  {wxRect(1920, 0, 2560, 1440), wxRect(1920, 0, 2560, 1400), 1.0, false}};
    FrameGeometry frame;
    frame.SetRect(wxRect(2000, 100, 800, 600));
    EXPECT_EQ(FrameAppReferenceWidth(frame, displays), 800);
    frame.m_maximised = true;
    EXPECT_EQ(FrameAppReferenceWidth(frame, displays), 2560);
}

// A regional variant shares the entry of its base language, as US English does here. A language
// without an entry gives 0, which a caller must not take for a menu id.
TEST(FrameAppLayoutTest, LanguageEntries)
{
    const std::pair<int, int> cases[] = {
        {wxLANGUAGE_GERMAN, ID_LANG_DE},     {wxLANGUAGE_ENGLISH, ID_LANG_EN},
        {wxLANGUAGE_ENGLISH_US, ID_LANG_EN}, {wxLANGUAGE_FRENCH, ID_LANG_FR},
        {wxLANGUAGE_ITALIAN, ID_LANG_IT},    {wxLANGUAGE_SPANISH, ID_LANG_ES},
        {wxLANGUAGE_DUTCH, ID_LANG_NL},      {wxLANGUAGE_CZECH, ID_LANG_CS},
        {wxLANGUAGE_HUNGARIAN, ID_LANG_HU},  {wxLANGUAGE_ROMANIAN, ID_LANG_RO},
        {wxLANGUAGE_PORTUGUESE, 0},          {wxLANGUAGE_DANISH, 0},
    };
    // The language number is printed because the loop would otherwise not tell which pair failed.
    for (const auto& [language, id] : cases)
        EXPECT_EQ(FrameAppLanguageMenuId(language), id) << language;
}

// Names the suite for the tests that need a window. The layout tests use another suite name since
// googletest does not accept TEST and TEST_F under the same one.
class FrameAppTest : public FrameAppFixture
{
};

// The whole menu bar is flattened to one line per entry, indented by two spaces per level, with a
// dash for a separator. Any entry added, removed, renamed or moved therefore has to be carried
// over to the list here. Labels of drawing commands are asked from the command objects, so only
// their place in the menu is fixed, not their wording.
TEST_F(FrameAppTest, MenuTree)
{
    const wxMenuBar* bar = Frame().GetMenuBar();
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> lines;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
        lines.push_back(bar->GetMenuLabel(i).utf8_string());
        pelkotest::DescribeMenu(*bar->GetMenu(i), "  ", lines);
    }
    // No catalog is loaded: the accelerators carry the toolkit's English
    // modifier names.
    const std::vector<std::string> expected = {
        "&Datei",
        "  &New",
        "  &Open",
        "  &Close",
        "  &Alle schließen",
        "  Save",
        "  Save &As",
        "  &Save All",
        "  -",
        "  Einstellungen",
        "    Geräteeinstellungen...",
        "    -",
        "    Funktionen ordnen...",
        "  -",
        "  Seite einrichten...",
        "  Seitenansicht...",
        "  Drucken...\tCtrl+P",
        "  -",
        "  Importieren",
        "    Funktionsdaten...",
        "    Bild...",
        "  Exportieren",
        "    Funktionsdaten...\tF7",
        "    Dokumentation...",
        "    Bildschirmausschnitt...",
        "  -",
        "  Zuletzt geöffnete Dateien",
        "  -",
        "  &Exit\tAlt-X",
        "&Bearbeiten",
        "  Rückgängig\tCtrl+Z",
        "  Wiederherstellen\tCtrl+Y",
        "  -",
        "  Ausschneiden\tCtrl+X",
        "  Kopieren\tCtrl+C",
        "  Einfügen\tCtrl+V",
        "  Einfügen als CAN-Eingänge\tCtrl+Alt+V",
        "  Löschen",
        "  -",
        "  Suchen...\tCtrl+F",
        "  Verbindungen markieren\tCtrl+Shift+F",
        "  -",
        "  " + CmdMenu_Selected_SelectAll_NoUndo().GetLabel().utf8_string(),
        "&Ansicht",
        "  Seitennummer",
        "  Seitenraster",
        "  Zeichenraster",
        "Objekt",
        "  Anordnen",
        "    " + CmdMenu_Selected_ToTop().GetLabel().utf8_string(),
        "    " + CmdMenu_Selected_ToBack().GetLabel().utf8_string(),
        "  Ausrichten",
        "    " + CmdMenu_Selected_Align_MinX_Dest().GetLabel().utf8_string(),
        "    " + CmdMenu_Selected_Align_MaxX_Dest().GetLabel().utf8_string(),
        "    " + CmdMenu_Selected_Align_MinY_Dest().GetLabel().utf8_string(),
        "    " + CmdMenu_Selected_Align_MaxY_Dest().GetLabel().utf8_string(),
        "    -",
        "    " + CmdMenu_Selected_Align_MidX_Dest().GetLabel().utf8_string(),
        "    " + CmdMenu_Selected_Align_MidY_Dest().GetLabel().utf8_string(),
        "    -",
        "    " + CmdMenu_Selected_Align_DistributeVert().GetLabel().utf8_string(),
        "    " + CmdMenu_Selected_Align_DistributeHorz().GetLabel().utf8_string(),
        "  -",
        "  " + CmdMenu_Selected_SetExtStyle().GetLabel().utf8_string(),
        "  " + CmdMenu_Selected_SetTextChanges().GetLabel().utf8_string(),
        "Extras",
        "  Sprache",
        "    Deutsch",
        "    English",
        "    Français",
        "    Italiano",
        "    Español",
        "    Nederlands",
        "    Čeština",
        "    Magyar",
        "    Română",
        "  Globale benutzerdef. Bezeichnungen...",
        "&Hilfe",
        "  Manual\tF1",
        "  -",
        "  Info über Pelko2...",
    };
    EXPECT_EQ(lines, expected);
    // German is the default language: its entry is checked.
    EXPECT_TRUE(bar->IsChecked(ID_LANG_DE));
    // wxWidgets asserts when a plain entry is checked, so the page number entry has to be created
    // as a checkable one.
    EXPECT_TRUE(bar->FindItem(CmdMenu_PageText().GetId())->IsCheckable());
    EXPECT_EQ(bar->FindItem(CmdMenu_FileImport().GetId())->GetHelp(),
              "Bild in aktuelles Dokument importieren");
}

// The keys of the menu entries work in whatever language the menus are
// built: the toolkit reads the German modifier names only with its German
// catalog loaded, and drops a modifier it does not know.
TEST_F(FrameAppTest, AcceleratorsInEveryLanguage)
{
    struct Key {
        int id;
        int flags;
        int key;
    };
    // These are the parsed results expected in every language: the letter and the modifier flags
    // stay the same while the label text changes. F7 stands alone and must come out with no
    // modifier flag.
    const Key keys[] = {
        {wxID_UNDO, wxACCEL_CTRL, 'Z'},
        {wxID_REDO, wxACCEL_CTRL, 'Y'},
        {wxID_CUT, wxACCEL_CTRL, 'X'},
        {wxID_COPY, wxACCEL_CTRL, 'C'},
        {wxID_PASTE, wxACCEL_CTRL, 'V'},
        {ID_PASTE_CAN, wxACCEL_CTRL | wxACCEL_ALT, 'V'},
        {wxID_FIND, wxACCEL_CTRL, 'F'},
        {ID_MARK_CONNECTIONS, wxACCEL_CTRL | wxACCEL_SHIFT, 'F'},
        {CmdMenu_ZoPrintDrawing().GetId(), wxACCEL_CTRL, 'P'},
        {ID_EXPORT_FUNKTIONSDATEN, wxACCEL_NORMAL, WXK_F7},
    };
    // The label names the modifiers as the toolkit does in the language.
    struct Language {
        // Also decides whether catalogs are loaded at all in a pass.
        int language; // none: no catalog at all
        const char* undo;
        const char* markConnections;
    };
    const Language languages[] = {
        {wxLANGUAGE_UNKNOWN, "Rückgängig\tCtrl+Z", "Verbindungen markieren\tCtrl+Shift+F"},
        {wxLANGUAGE_GERMAN, "Rückgängig\tStrg+Z", "Verbindungen markieren\tStrg+Umschalt+F"},
        {wxLANGUAGE_ENGLISH, "Undo\tCtrl+Z", "Mark connections\tCtrl+Shift+F"},
        // No program catalog: the German texts with the toolkit's French names.
        {wxLANGUAGE_FRENCH, "Rückgängig\tCtrl+Z", "Verbindungen markieren\tCtrl+Majuscule+F"},
    };
    // The catalogs are looked for beside the built program, so the test depends on them having
    // been put there.
    const wxString catalogs = wxFileName(PELKO_PROGRAM).GetPath() + "/share/locale";
    for (const Language& l : languages) {
        // Set takes ownership and deletes the object set before. A new one for each language keeps
        // the catalogs of one pass from supplying texts in the next.
        wxTranslations::Set(new wxTranslations);
        if (l.language != wxLANGUAGE_UNKNOWN) {
            ModalAnswers missing; // the French program and framework catalogs
            missing.Then(wxID_OK).Then(wxID_OK);
            ZoLoadCatalogs(l.language, catalogs);
        }
        // Labels are translated while the menus are built, so the window has to be created after
        // the catalogs are loaded, and a window from an earlier pass would keep its old texts. It
        // is held by a plain pointer because a wxWidgets window is deleted through Destroy.
        auto* frame = new FrameApp;
        const wxMenuBar* bar = frame->GetMenuBar();
        EXPECT_EQ(bar->GetLabel(wxID_UNDO).utf8_string(), l.undo) << l.language;
        EXPECT_EQ(bar->GetLabel(ID_MARK_CONNECTIONS).utf8_string(), l.markConnections) << l.language;
        for (const Key& k : keys) {
            // GetAccel hands out a newly allocated entry that the caller must delete, or null if
            // the label has no key that could be parsed.
            const std::unique_ptr<wxAcceleratorEntry> accel(bar->FindItem(k.id)->GetAccel());
            ASSERT_TRUE(accel) << l.language << " " << k.id;
            // Flags are compared exactly, so a modifier dropped from the label is noticed even
            // though the letter is still right: Strg+Umschalt+F read without its second modifier
            // would turn into the key of the search entry.
            EXPECT_EQ(accel->GetFlags(), k.flags) << l.language << " " << k.id;
            EXPECT_EQ(accel->GetKeyCode(), k.key) << l.language << " " << k.id;
        }
        // Destroy only marks a top-level window for later deletion. Yielding lets the event loop
        // get to it while the translations this window was built with are still set.
        frame->Destroy();
        wxYield();
        // With no translations object the source texts are used again, which the label checks of
        // the other tests rely on.
        wxTranslations::Set(nullptr);
    }
}

// Panes are found by name, and GetPane answers an unknown name with an invalid pane rather than
// failing, hence the IsOk check before their properties are read.
TEST_F(FrameAppTest, PanesToolBarsAndStatusFields)
{
    FrameApp& frame = Frame();
    wxAuiManager& manager = frame.GetAuiManager();
    for (const char* name : {"tbFile", "tbView", "tbObject", "tbTools", "NBPrjBib", "NBRegelungen"})
        EXPECT_TRUE(manager.GetPane(name).IsOk()) << name;
    EXPECT_TRUE(manager.GetPane("tbTools").IsToolbar());
    EXPECT_EQ(manager.GetPane("tbTools").dock_direction, wxAUI_DOCK_RIGHT);
    EXPECT_EQ(manager.GetPane("NBPrjBib").dock_direction, wxAUI_DOCK_LEFT);
    // The minimum is kept in device-independent pixels and must be scaled for the display, so the
    // plain constant would match only at normal scaling.
    EXPECT_EQ(manager.GetPane("NBPrjBib").min_size.x, frame.FromDIP(FrameApp::notebookMinWidth));
    EXPECT_EQ(manager.GetPane("NBRegelungen").dock_direction, wxAUI_DOCK_CENTER);
    auto* file = wxDynamicCast(manager.GetPane("tbFile").window, wxAuiToolBar);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetToolCount(), 15u); // eleven tools and four separators
    EXPECT_EQ(file->FindTool(wxID_COPY)->GetLabel(), "Copy");

    wxStatusBar* status = frame.GetStatusBar();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetFieldsCount(), 4);
    wxRect field;
    ASSERT_TRUE(status->GetFieldRect(0, field));
    // At least as wide as asked, and wide enough for a place the tools tell.
    EXPECT_GE(field.width, frame.FromDIP(57) - 4);
    // Measured with the status bar's own font, so a larger system font raises the width required
    // here.
    EXPECT_GE(field.width, status->GetTextExtent("-88888.8 : -88888.8").x);

    // A highlighted entry shows its help in the last field.
    wxMenuEvent highlight(wxEVT_MENU_HIGHLIGHT, wxID_ABOUT);
    // The event is sent straight to the frame, so no menu has to be opened. Index 3 is the last of
    // the four fields.
    frame.ProcessWindowEvent(highlight);
    EXPECT_EQ(status->GetStatusText(3), "Zeigt Informationen über das Programm");
}

// A command without a bitmap is a programming mistake worth an assert, yet the tool must still
// land on the bar so that the command stays reachable.
TEST_F(FrameAppTest, ToolWithoutPictureIsReportedAndAdded)
{
    FrameApp& frame = Frame();
    auto* bar = new wxAuiToolBar(&frame, wxID_ANY);
    d2aMenuIdItem& item = CmdMenu_Selected_GroupNamed();
    // The test needs a command that has no picture. Should this one be given a bitmap, it stops
    // here instead of failing on the missing assert below.
    ASSERT_FALSE(item.GetBitmap().IsOk());
    ExpectAsserts asserts;
    frame.AddCmdToToolbar(bar, item);
    EXPECT_TRUE(asserts.Saw(("No Bitmap for d2aToolCmd found for: " + item.GetName()).utf8_string()));
    EXPECT_NE(bar->FindTool(item.GetId()), nullptr);
}

TEST_F(FrameAppTest, SettingsSubmenuFollowsTheDrawing)
{
    FrameApp& frame = Frame();
    // The pointer is fetched once and used throughout, so an update has to change the entries
    // inside this same menu. Replacing the menu object would leave the pointer behind.
    wxMenu* settings = frame.GetSettingsMenu();
    // Reads the menu anew at each call, as its items change with every update.
    auto labels = [settings] {
        std::vector<std::string> out;
        for (const wxMenuItem* item : settings->GetMenuItems())
            out.push_back(item->IsSeparator() ? "-" : item->GetItemLabel().utf8_string());
        return out;
    };
    // A bare drawing with nothing but its id set is enough to get the entries of the older
    // generation; no controller stands behind it.
    d2aSmrtPtr<d2aDrawing> older = new d2aDrawing;
    older->SetDrawingId(d2aDrawingId_Rgl500());
    frame.UpdateSettingsMenu(older);
    EXPECT_EQ(labels(), (std::vector<std::string>{"Geräteeinstellungen...", "-", "Funktionen ordnen...",
                                                  "Meldungen ordnen...", "Funktionsübersicht...",
                                                  "CAN-Datenlogging..."}));
    ZoInitConnectionRules();
    const d2aSmrtPtr<RGL700> rgl(static_cast<RGL700*>(RGL700().CreateNewObject()));
    // The entry for ordering VEXA devices is expected below, so the controller must be one that
    // has them.
    ASSERT_TRUE(rgl->HatVexaGeraete());
    frame.UpdateSettingsMenu(rgl->GetDrawing());
    EXPECT_EQ(labels(), (std::vector<std::string>{"Geräteeinstellungen...", "-", "Funktionen ordnen...",
                                                  "VEXA-Geräte ordnen...", "Ein-/Ausgänge ordnen...",
                                                  "Datenlogging..."}));
    // Going back to no drawing must remove the entries of the last controller. The three that stay
    // are those common to all the lists.
    frame.UpdateSettingsMenu(nullptr);
    EXPECT_EQ(labels(), (std::vector<std::string>{"Geräteeinstellungen...", "-", "Funktionen ordnen..."}));
}

// The command is sent although the submenu offers no data logging without a controller; the
// handler has to cope with that by itself.
TEST_F(FrameAppTest, DataLoggingWithoutAControllerSaysSo)
{
    FrameApp& frame = Frame();
    wxString text;
    pelkotest::ModalAnswers answers;
    answers.Then([&text](wxDialog* shown) {
        // The text is copied while the dialog is up. A dialog of another kind would leave it
        // empty, and the comparison below would fail.
        if (auto* msg = dynamic_cast<wxMessageDialog*>(shown))
            text = msg->GetMessage();
        return static_cast<int>(wxID_OK);
    });
    wxCommandEvent event(wxEVT_MENU, ID_DATENLOGGING);
    frame.ProcessWindowEvent(event);
    EXPECT_EQ(text, "No active RGL set");
    EXPECT_EQ(answers.Titles(), (std::vector<std::string>{"RGL"}));
}

// A window manager first maps the main window at about the size of its own
// frame around it, a few pixels, before it maximises it, and a user can
// force a window smaller than it asks to be. At such a size no widget is
// squeezed below what it needs to be drawn (the toolkit would complain of
// it), and back at a usable size the window is laid out as before.
TEST_F(FrameAppTest, ATinyFrameSqueezesNoWidget)
{
    // Resizes and their layout come back from the window system some time later, so one yield
    // could run before they arrive. Twenty rounds with 5 ms pauses wait at least 100 ms.
    const auto settle = [] {
        for (int i = 0; i < 20; ++i) {
            wxYield();
            wxMilliSleep(5);
        }
    };
    FrameApp& frame = Frame();
    frame.SetSize(1000, 700);
    frame.Show();
    settle();
    // A window manager may have given it another size.
    const wxSize normal = frame.GetSize();
    const wxSize client = frame.GetClientSize();
    // Set up once the window has settled at its normal size, ahead of the first squeeze.
    pelkotest::ToolkitMessageCount messages;
    // Two sizes are tiny both ways, and two are short in one direction only, so height and width
    // are also squeezed separately.
    for (const wxSize tiny : {wxSize(4, 26), wxSize(2, 1), wxSize(300, 40), wxSize(40, 300)}) {
        // The size is forced from outside the way a window manager does it, since a size set
        // through the frame could be held to the minimum it asks for.
        ASSERT_TRUE(pelkotest::ResizeAsWindowManager(frame, tiny));
        settle();
        EXPECT_EQ(messages.Count(), 0) << tiny.x << " x " << tiny.y << ": " << messages.Last();
    }
    frame.SetSize(normal);
    settle();
    EXPECT_EQ(frame.GetSize(), normal);
    // The outer size alone would not show a menu bar that stayed hidden: the frame would be as
    // large as before, with a taller client area.
    EXPECT_EQ(frame.GetClientSize(), client) << "the menu bar did not come back";
}

} // namespace
