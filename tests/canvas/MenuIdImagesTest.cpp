#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <set>

namespace
{

// The items that tool bars and the tool dialog show with an image.
const char* const shownWithImage[] = {
    // tool bars of the editor and the main window
    "CmdMenu_PushTool_DrawArc", "CmdMenu_PushTool_DrawArc_Chord", "CmdMenu_PushTool_DrawCircle",
    "CmdMenu_PushTool_DrawEllipse", "CmdMenu_PushTool_DrawEllipticArc",
    "CmdMenu_PushTool_DrawEllipticArc_Chord", "CmdMenu_PushTool_DrawPolygonL",
    "CmdMenu_PushTool_DrawPolylineL", "CmdMenu_PushTool_DrawRectangle", "CmdMenu_PushTool_DrawText",
    "CmdMenu_PushTool_Zoom_OneShot", "CmdMenu_ZoomIn2CondSelected", "CmdMenu_ZoomOut2CondSelected",
    "CmdMenu_ZoomOut", "CmdMenu_Selected_ToTop", "CmdMenu_Selected_ToBack",
    "CmdMenu_Selected_Align_MinX_Dest", "CmdMenu_Selected_Align_MaxX_Dest",
    "CmdMenu_Selected_Align_MinY_Dest", "CmdMenu_Selected_Align_MaxY_Dest",
    "CmdMenu_Selected_Align_MidX_Dest", "CmdMenu_Selected_Align_MidY_Dest",
    "CmdMenu_Selected_Align_DistributeHorz", "CmdMenu_Selected_Align_DistributeVert",
    "CmdMenu_Selected_Align_MirrorHorzBbox", "CmdMenu_Selected_Align_MirrorVertBbox",
    "CmdMenu_Selected_Rotate90LeftBbox", "CmdMenu_Selected_Rotate90RightBbox",
    // the tool dialog's buttons not named above
    "CmdMenu_PushTool_Zoom", "CmdMenu_PushTool_DrawPolygonL_Splined",
    "CmdMenu_PushTool_DrawPolylineL_Splined", "CmdMenu_PushTool_Image", "CmdMenu_PushTool_Rotate",
    "CmdMenu_PushTool_Drag", "CmdMenu_PushTool_Copy", "CmdMenu_PushTool_Delete",
    "CmdMenu_PushTool_RecursiveEdit", "CmdMenu_PushTool_Select"};

wxString ArtRoot()
{
    // The fixtures are in tests/data; the art folder is at the top.
    wxFileName folder = wxFileName::DirName(PELKO_TEST_DATA_DIR);
    folder.RemoveLastDir();
    folder.RemoveLastDir();
    folder.AppendDir("art");
    return folder.GetPath();
}

// Opaque pixels of an image: a line drawing has some, but not all.
int InkedPixels(const wxImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            inked += !image.HasAlpha() || image.GetAlpha(x, y) > 0;
    return inked;
}

} // namespace

TEST(CanvasMenuIdImages, EveryItemShownWithAnImageFindsItsDrawing)
{
    wxString oldArt;
    const bool hadArt = wxGetEnv("DERAV2A_ART", &oldArt);
    wxSetEnv("DERAV2A_ART", ArtRoot());
    d2aMakeCanvasMenuIdItems();
    const wxSize oldSize = d2aMenuIdItem::GetSvgSize();
    d2aMenuIdItem::SetSvgSize(wxSize(24, 24));
    d2aMenuIdItem::InitializeBitmaps();
    d2aMenuIdItem::SetSvgSize(oldSize);
    hadArt ? wxSetEnv("DERAV2A_ART", oldArt) : wxUnsetEnv("DERAV2A_ART");

    EXPECT_EQ(std::size(shownWithImage), 38u);
    for (const char* name : shownWithImage) {
        const d2aMenuIdItem& item = d2aMenuIdItem::GetItemByName(name);
        ASSERT_EQ(item.GetName(), name);
        const wxBitmap bitmap = item.GetBitmap().GetBitmap(wxSize(24, 24));
        ASSERT_TRUE(bitmap.IsOk()) << name;
        const int inked = InkedPixels(bitmap.ConvertToImage());
        EXPECT_GT(inked, 20) << name;
        EXPECT_LT(inked, 24 * 24 / 2) << name;
        // Without an image of its own the greyed state shows the same one.
        EXPECT_TRUE(item.GetDisabledBitmap().IsOk()) << name;
    }

    // Every canvas command drawn is one that is shown with its image.
    std::set<wxString> canvasNames;
    for (const d2aMenuIdAccessor accessor : d2aCanvasMenuIdAccessors())
        canvasNames.insert(accessor().GetName());
    const std::set<wxString> expected(std::begin(shownWithImage), std::end(shownWithImage));
    wxArrayString files;
    wxDir::GetAllFiles(ArtRoot() + "/resources", &files, "CmdMenu_*", wxDIR_FILES);
    std::set<wxString> found;
    for (const wxString& file : files)
        if (canvasNames.count(wxFileName(file).GetName()))
            found.insert(wxFileName(file).GetName());
    EXPECT_EQ(found, expected);
}
