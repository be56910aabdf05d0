/*
 * Checks the canvas library's process-wide state: the globals object with its default habitat,
 * fonts and pin classes, the active drawing part, the registry of drawing ids, and the art
 * provider. The module tests read what is already there when they run, while the activation tests
 * change the shared globals and end with no part active. The cursor tests that depend on a folder
 * first point the art variable at it through a scoped helper, then make a provider of their own,
 * so the provider's first lookup sees that folder and starts with an empty cache. Log and assert
 * captures turn reported errors into values a test can count.
 */
#include "TempDir.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aFont.h>
#include <derav2a/artbase/d2aSearchPaths.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableMap.h>

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>

using pelkotest::ExpectAsserts;
using pelkotest::LogCapture;
using pelkotest::TempDir;

namespace
{

// Points the art folder at a folder while it lives.
class ArtFolder
{
public:
    explicit ArtFolder(const wxString& folder)
    {
        d2aGeneralGlobal::GetVariableMap().SetVariableString("DERAV2A_ART", folder);
    }
    // Leaves an empty value, not the one found at construction, so two of these must not overlap:
    // the end of the inner one would take the folder from the outer one as well.
    ~ArtFolder() { d2aGeneralGlobal::GetVariableMap().SetVariableString("DERAV2A_ART", wxString()); }
};

// The repository's art folder.
wxString RepositoryArt()
{
    // The slash at the end makes wxFileName read "art" as a folder; without it "art" would be the
    // file name and GetPath would leave it out.
    wxFileName folder(wxString(PELKO_TEST_DATA_DIR) + "/../../art/");
    // Folds the two ".." steps: /r/tests/data/../../art becomes /r/art.
    folder.Normalize(wxPATH_NORM_DOTS);
    return folder.GetPath();
}

} // namespace

TEST(CanvasModule, MakesGlobalsHabitatNullLayerAndFonts)
{
    ASSERT_TRUE(d2aCanvasGlobals);
    ASSERT_TRUE(d2aCanvasGlobals->GetHabitat());
    EXPECT_EQ(d2aCanvasGlobals->GetHabitatByDrawingId(d2aDrawingId_programming()),
              d2aCanvasGlobals->GetHabitat());
    EXPECT_EQ(d2aNullLayerInfo()->GetName(), "not defined");
    EXPECT_TRUE(d2aCanvasGlobals->GetArtProvider());
    for (d2aFont* font : {d2aDefaultFontBold, d2aDefaultFont, d2aDefaultFontSmall, d2aDefaultFontTiny})
        ASSERT_TRUE(font && font->Ok());
    EXPECT_DOUBLE_EQ(d2aDefaultFontSmall->GetSize(), 0.8);
    EXPECT_DOUBLE_EQ(d2aDefaultFontTiny->GetSize(), 0.5);
    // GetFullPath joins folder and name without making them absolute, so the entry looked for is
    // the relative one, which depends on the working directory.
    EXPECT_NE(d2aCanvasGlobal::GetConfigSearchPath().Index(wxFileName("./config").GetFullPath()),
              wxNOT_FOUND);
}

TEST(CanvasModule, StockPinClassesShareTheDefaultHabitatsGenerator)
{
    ASSERT_TRUE(d2aPinClass::Standard && d2aPinClass::Any);
    d2aConnectionGenerator* generator = d2aCanvasGlobals->GetHabitat()->GetConnectionGenerator();
    ASSERT_TRUE(generator);
    // Compared by pointer: both classes must hold the habitat's own generator, not an equal one.
    EXPECT_EQ(d2aPinClass::Standard->GetConnectionGenerator(), generator);
    EXPECT_EQ(d2aPinClass::Any->GetConnectionGenerator(), generator);
    // The pins it generates are of class "standard".
    EXPECT_EQ(generator->GetGeneralPinClass(), d2aPinClass::GetClassByName("standard"));
}

TEST(CanvasModule, DefaultFontsAreFreetypeFontsWhenTheirFilesAreFound)
{
    if (d2aFontPath().FindValidPath("LiberationSans-Regular.ttf", false).empty())
        GTEST_SKIP() << "Liberation fonts are not installed";
    EXPECT_EQ(d2aDefaultFont->GetFontInfo().GetType(), "Freetype font");
    EXPECT_EQ(d2aDefaultFontBold->GetFontInfo().GetType(), "Freetype font");
}

TEST(CanvasGlobal, ActiveDrawingPartSignalsOnlyAChangeUnlessForced)
{
    int signals = 0;
    auto count = [&](d2aComEvent& event) {
        // Adds one for a matching id and zero for other signals; the Skip lets further handlers of
        // the globals see the event too.
        signals += event.GetId() == d2aCanvasGlobal::ActiveDrawingPartChanged;
        event.Skip();
    };
    // wxWidgets finds a bound functor again by its address, so Bind and Unbind get the same named
    // lambda. Otherwise the handler would stay bound, with a reference to a counter that is gone.
    d2aCanvasGlobals->Bind(d2aEVT_COM_EVENT, count);
    auto* part = reinterpret_cast<d2aDrawingPart*>(&signals);
    d2aCanvasGlobals->SetActiveDrawingPart(part);
    d2aCanvasGlobals->SetActiveDrawingPart(part);
    d2aCanvasGlobals->SetActiveDrawingPart(part, true);
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    d2aCanvasGlobals->Unbind(d2aEVT_COM_EVENT, count);
    // The first activation, the forced repeat and the change to none signal; the plain repeat of
    // the same part does not.
    EXPECT_EQ(signals, 3);
}

TEST(CanvasGlobal, APartGoingAwayHandsTheActivationBackToTheOneActiveBeforeIt)
{
    wxFrame frame(nullptr, wxID_ANY, "views");
    auto* view = new d2aCanvas(&frame, wxID_ANY);
    auto* other = new d2aCanvas(&frame, wxID_ANY);
    d2aDrawingPart* viewPart = view->GetDrawingPart();
    const auto active = [] { return d2aCanvasGlobals->GetActiveDrawingPart(); };
    // A dialog's sample view takes the activation and goes with the dialog.
    d2aCanvasGlobals->SetActiveDrawingPart(other->GetDrawingPart());
    d2aCanvasGlobals->SetActiveDrawingPart(viewPart);
    auto* sample = new d2aCanvas(&frame, wxID_ANY);
    d2aCanvasGlobals->SetActiveDrawingPart(sample->GetDrawingPart(), true);
    // Deleting a canvas takes its part along. Here the parts were activated in the order other,
    // view, sample, so the activation falls back to the view's.
    delete sample;
    EXPECT_EQ(active(), viewPart);
    // An earlier part that went meanwhile is passed over.
    sample = new d2aCanvas(&frame, wxID_ANY);
    d2aCanvasGlobals->SetActiveDrawingPart(sample->GetDrawingPart());
    // The view goes while the sample is the active one, so when the sample goes too the fallback
    // has to reach past the view to the other canvas.
    delete view;
    delete sample;
    EXPECT_EQ(active(), other->GetDrawingPart());
    // No active part chosen on purpose forgets the earlier ones.
    sample = new d2aCanvas(&frame, wxID_ANY);
    // The other canvas still lives at the end, yet it does not get the activation back, because
    // this call dropped it from the earlier parts.
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    d2aCanvasGlobals->SetActiveDrawingPart(sample->GetDrawingPart());
    delete sample;
    EXPECT_EQ(active(), nullptr);
}

TEST(DrawingId, DuplicateNamesKeepTheFirstAndUnknownNamesGiveNoId)
{
    const int normal = d2aDrawingId_normal().GetId();
    {
        ExpectAsserts asserts;
        d2aDrawingId again("d2aDrawingId_normal");
        EXPECT_TRUE(asserts.Saw("duplicate id"));
    }
    EXPECT_EQ(d2aDrawingId::GetItemByName("d2aDrawingId_normal").GetId(), normal);
    EXPECT_EQ(d2aDrawingId::GetItemByName("no such kind").GetId(), d2aDrawingId_noId().GetId());
    EXPECT_EQ(d2aDrawingId().GetName(), "d2aDrawingId_noId");
}

TEST(ArtProvider, WithoutArtFolderStockCursorsAreNotCached)
{
    ArtFolder none{wxString()};
    wxString env;
    // A folder named in the environment could serve in place of the empty variable, and then the
    // stock cursors would not be what is tested.
    if (wxGetEnv("DERAV2A_ART", &env) || wxGetEnv("DERAV2A", &env))
        GTEST_SKIP() << "an art folder is set in the environment";
    d2aArtProvider provider;
    EXPECT_TRUE(provider.GetCursor(d2aCURSOR_DRAG).IsOk());
    EXPECT_FALSE(provider.IsCursorCached(d2aCURSOR_DRAG));
    EXPECT_TRUE(provider.GetCursor(d2aCURSOR_HAND).IsOk());
}

TEST(ArtProvider, MissingCursorFileGivesArrowOnceAndIsCached)
{
    TempDir dir;
    ArtFolder art(dir.Path());
    d2aArtProvider provider;
    LogCapture log;
    EXPECT_TRUE(provider.GetCursor(d2aCURSOR_DRAG).IsOk());
    EXPECT_TRUE(provider.IsCursorCached(d2aCURSOR_DRAG));
    provider.GetCursor(d2aCURSOR_DRAG);
    // Two requests but one error: the second is answered from the cache and does not try the file
    // again.
    EXPECT_EQ(log.CountAt(wxLOG_Error), 1u);
    EXPECT_TRUE(log.Contains("Could not load cursor from file: " + dir.Path() + "/cursors/drag_cur.cur"));
}

TEST(ArtProvider, CursorFilesOfTheArtFolderLoad)
{
    ArtFolder art(RepositoryArt());
    d2aArtProvider provider;
    LogCapture log;
    for (int id : {d2aCURSOR_DRAG, d2aCURSOR_MOVE, d2aCURSOR_COPY, d2aCURSOR_WIRESTART, d2aCURSOR_DRAGVERTEX,
                   d2aCURSOR_DELETEVERTEX, d2aCURSOR_DRAGSEGMENT, d2aCURSOR_DRAGSEGMENT_HORIZONTAL,
                   d2aCURSOR_DRAGSEGMENT_VERTICAL, d2aCURSOR_INSERTSEGMENT, d2aCURSOR_EDITVERTEX})
        EXPECT_TRUE(provider.GetCursor(id).IsOk());
    // A cursor being valid proves little, since a missing file gives a valid arrow as well; it is
    // the empty error log that shows the files were read.
    EXPECT_EQ(log.CountAt(wxLOG_Error), 0u);
    wxImage image(RepositoryArt() + "/cursors/drag_cur.cur", wxBITMAP_TYPE_CUR);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetWidth(), 32);
}

TEST(ArtProvider, PatternBitmapIsAnEightByEightCheckerWithMask)
{
    d2aArtProvider provider;
    const wxBitmap& bitmap = provider.GetBitmap(d2aBITMAP_PATTERN);
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetWidth(), 8);
    EXPECT_EQ(bitmap.GetHeight(), 8);
    EXPECT_TRUE(bitmap.GetMask());
    // An id of a cursor gets no bitmap in its place, just an invalid one.
    EXPECT_FALSE(provider.GetBitmap(d2aCURSOR_DRAG).IsOk());
}
