/*
 * Checks how ZoArtProvider maps cursor numbers to ids, ids to a stock cursor or a file name, and
 * then loads cursors and the pattern bitmap. The table test uses only static functions, so it
 * needs neither a provider nor image files. The folder tests steer a real provider through the
 * variable DERAV2A_ART, which lives in a process-wide map and therefore has to be set before a
 * cursor is requested and cleared after each test.
 */
#include "shell/ZoArtProvider.h"
#include "TempDir.h"
#include "TestSupport.h"

#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableMap.h>

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/image.h>

using pelkotest::LogCapture;
using pelkotest::TempDir;

namespace
{

// If file is set, only the file name is compared and artStock is ignored; if it is null, artStock
// decides. Number 51 shows why two stock columns are needed: arrow without an art folder, cross
// with one.
struct CursorCase {
    int number;
    int stock;           // without an art folder
    const char* file;    // with an art folder, else the stock cursor below
    int artStock;
};

// Fills artStock in rows that name a file, where it is not compared.
constexpr int none = -1;

// Numbers 29 to 58 in the order the canvas globals declare their ids.
const CursorCase cursorCases[] = {
    {2, wxCURSOR_ARROW, nullptr, wxCURSOR_ARROW},
    {7, wxCURSOR_HAND, nullptr, wxCURSOR_HAND},
    {28, wxCURSOR_ARROWWAIT, nullptr, wxCURSOR_ARROWWAIT},
    {29, wxCURSOR_ARROW, nullptr, wxCURSOR_ARROW},
    {30, wxCURSOR_ARROW, "edit_cur.cur", none},
    {31, wxCURSOR_MAGNIFIER, nullptr, wxCURSOR_MAGNIFIER},
    {32, wxCURSOR_HAND, "drag_cur.cur", none},
    {33, wxCURSOR_HAND, "move_cur.cur", none},
    {34, wxCURSOR_HAND, nullptr, wxCURSOR_HAND},
    {35, wxCURSOR_PENCIL, nullptr, wxCURSOR_PENCIL},
    {36, wxCURSOR_HAND, nullptr, wxCURSOR_HAND},
    {37, wxCURSOR_HAND, "drag_vertex.cur", none},
    {38, wxCURSOR_ARROW, "delete_vertex.cur", none},
    {39, wxCURSOR_HAND, "drag_seg.cur", none},
    {40, wxCURSOR_SIZENS, "drag_seg_horz.cur", none},
    {41, wxCURSOR_SIZEWE, "drag_seg_vert.cur", none},
    {42, wxCURSOR_CROSS, "over_editable.cur", none},
    {43, wxCURSOR_SIZEWE, "edit_cur.cur", none},
    {44, wxCURSOR_HAND, "edit_cur.cur", none},
    {45, wxCURSOR_ARROW, "delete_vertex.cur", none},
    {46, wxCURSOR_SIZENS, nullptr, wxCURSOR_SIZENS},
    {47, wxCURSOR_HAND, nullptr, wxCURSOR_HAND},
    {48, wxCURSOR_HAND, nullptr, wxCURSOR_HAND},
    {49, wxCURSOR_HAND, nullptr, wxCURSOR_HAND},
    {51, wxCURSOR_ARROW, nullptr, wxCURSOR_CROSS},
    {52, wxCURSOR_ARROW, "drag_vertex.cur", none},
    {53, wxCURSOR_ARROW, "edit_cur.cur", none},
    {54, wxCURSOR_ARROW, "drag_vertex.cur", none},
    {55, wxCURSOR_ARROW, "drag_vertex.cur", none},
    {56, wxCURSOR_ARROW, "over_editable.cur", none},
    {57, wxCURSOR_ARROW, "over_editable.cur", none},
    {58, wxCURSOR_ARROW, "edit_cur.cur", none},
};

TEST(ZoArtProviderTest, EveryCursorNumberChoosesItsStockCursorOrFile)
{
    for (const CursorCase& c : cursorCases) {
        SCOPED_TRACE(c.number);
        const int id = ZoArtProvider::CursorIdOfNumber(c.number);
        // 0 is the answer for a number without an id, as 59 shows below, so a gap in the mapping
        // stops here before ChooseCursor is asked.
        ASSERT_NE(id, 0);
        const ZoArtProvider::Choice plain = ZoArtProvider::ChooseCursor(id, false);
        EXPECT_EQ(plain.stock, c.stock);
        EXPECT_EQ(plain.file, nullptr);
        const ZoArtProvider::Choice art = ZoArtProvider::ChooseCursor(id, true);
        if (c.file)
            EXPECT_STREQ(art.file, c.file);
        else
            EXPECT_EQ(art.stock, c.artStock);
    }
    // 50 is absent from the table because its id belongs to a bitmap, not a cursor.
    EXPECT_EQ(ZoArtProvider::CursorIdOfNumber(50), d2aBITMAP_PATTERN);
    EXPECT_EQ(ZoArtProvider::CursorIdOfNumber(59), 0);
}

class ZoArtProviderFolderTest : public ::testing::Test
{
protected:
    void SetArt(const wxString& art) { TheGeneralGlobal->GetVariableMap().SetVariableString("DERAV2A_ART", art); }
    // Without this reset the next test in the process would inherit the folder.
    void TearDown() override { SetArt(wxString()); }
};

TEST_F(ZoArtProviderFolderTest, MissingFileGivesTheArrowWithOneErrorAndIsCached)
{
    TempDir dir;
    // The folder exists but stays empty, so it is the single file that fails to load.
    wxFileName::Mkdir(dir.Path("art/cursors"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    SetArt(dir.Path("art"));
    ZoArtProvider provider;
    LogCapture log;
    const wxCursor first = provider.GetCursor(d2aCURSOR_DRAG);
    EXPECT_TRUE(first.IsOk());
    EXPECT_EQ(log.CountAt(wxLOG_Error), 1u);
    EXPECT_TRUE(log.Contains("Could not load cursor from file: " + dir.Path("art/cursors/drag_cur.cur")));
    EXPECT_TRUE(provider.IsCursorCached(d2aCURSOR_DRAG));
    // The substitute arrow is cached like a loaded cursor, so asking again must not log a second
    // error.
    provider.GetCursor(d2aCURSOR_DRAG);
    EXPECT_EQ(log.CountAt(wxLOG_Error), 1u);
}

TEST_F(ZoArtProviderFolderTest, OurCursorFilesLoadWithoutMessage)
{
    SetArt(PELKO_SOURCE_DIR "/art");
    ZoArtProvider provider;
    LogCapture log;
    // 50 may return any result, but its request too must log no error.
    for (int number = 29; number <= 58; ++number)
        EXPECT_TRUE(provider.GetCursor(ZoArtProvider::CursorIdOfNumber(number)).IsOk() || number == 50);
    EXPECT_EQ(log.CountAt(wxLOG_Error), 0u);
}

TEST_F(ZoArtProviderFolderTest, WithoutArtFolderNothingIsCached)
{
    SetArt(wxString());
    wxString saved;
    // The environment variable of the same name is removed as well; had tells an unset variable
    // from an empty one, so the old state can be restored.
    const bool had = wxGetEnv("DERAV2A_ART", &saved);
    wxUnsetEnv("DERAV2A_ART");
    ZoArtProvider provider;
    EXPECT_TRUE(provider.GetCursor(d2aCURSOR_DRAG).IsOk());
    EXPECT_FALSE(provider.IsCursorCached(d2aCURSOR_DRAG));
    if (had)
        wxSetEnv("DERAV2A_ART", saved);
}

TEST(ZoArtProviderTest, PatternIsACheckerWithTheUpperRowsMasked)
{
    ZoArtProvider provider;
    const wxBitmap& bitmap = provider.GetBitmap(d2aBITMAP_PATTERN);
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetSize(), wxSize(8, 8));
    ASSERT_NE(bitmap.GetMask(), nullptr);
    const wxImage image = bitmap.ConvertToImage();
    // Rows alternate " # # # #" and "# # # # ": black where the space is
    // (where the mask lets the pixel through).
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (!image.IsTransparent(x, y)) {
                EXPECT_EQ(image.GetRed(x, y) == 0, (x + y) % 2 == 0) << x << "," << y;
            }
    // One byte per row, lowest bit leftmost: 13 00 15 00 FF FF FF FF.
    const unsigned char mask[] = {0x13, 0x00, 0x15, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
    // Whether a set bit means transparent or opaque is read from pixel (0,4), whose row is FF. The
    // others are judged relative to it: 13 in row 0 has bits 0, 1 and 4 set, so x = 0, 1 and 4
    // must match that pixel and the remaining five must differ.
    const bool setState = image.IsTransparent(0, 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(image.IsTransparent(x, y), ((mask[y] >> x) & 1) ? setState : !setState) << x << "," << y;
    // Same address, so the second call hands out the stored bitmap instead of building another.
    EXPECT_EQ(&provider.GetBitmap(d2aBITMAP_PATTERN), &bitmap);
}

} // namespace
