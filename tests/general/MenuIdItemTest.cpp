/*
 * Checks menu items that are registered by name: how a name turns into a numeric id, how state,
 * label and accelerator text change, and how bitmaps are looked up on disk. Registration is shared
 * by the whole process, so the tests take item names of their own and clash only where a duplicate
 * is wanted. The art tests share a fixture that points the art root at a temporary folder; they
 * write the images first and only then ask for bitmaps.
 */
#include <derav2a/general/d2aCommandId.h>
#include <derav2a/general/d2aMenuIdItem.h>

#include "TestEnvironment.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/xrc/xmlres.h>

#include <memory>

using generaltest::ArtRootScope;
using generaltest::TempFolder;
using pelkotest::ExpectAsserts;

namespace
{

// The macro puts CmdMenu_ before the given name: the accessor is CmdMenu_TestFileOpen(), and the
// same text is the name the item is registered under.
D2A_DEFINE_MENU_ITEM(TestFileOpen, "&Open", "Open existing file", wxITEM_NORMAL)

} // namespace

TEST(CommandId, NamesAreUniqueAndIdsCompareByIdentity)
{
    EXPECT_EQ(NoCommandId.GetName(), "NoCommandId");
    EXPECT_EQ(SetPropertyCommandId.GetName(), "SetProperty");
    EXPECT_EQ(NoCommandId.GetIdClassName(), "d2aCommandId");

    // Has to exist before the second id is made, because the constructor itself raises the assert.
    ExpectAsserts expect;
    d2aCommandId again("NoCommandId");
    EXPECT_TRUE(expect.Saw("The command id name 'NoCommandId' already exists"));
    // The clash does not stop the construction: two ids of one name are still told apart by their
    // addresses.
    EXPECT_NE(&again, &NoCommandId);
}

TEST(MenuIdItem, AccessorMakesOneRegisteredItem)
{
    d2aMenuIdItem& item = CmdMenu_TestFileOpen();
    EXPECT_EQ(&item, &CmdMenu_TestFileOpen());
    EXPECT_EQ(item.GetName(), "CmdMenu_TestFileOpen");
    EXPECT_EQ(item.GetLabel(), "&Open");
    EXPECT_EQ(item.GetHelp(), "Open existing file");
    EXPECT_EQ(item.GetKind(), wxITEM_NORMAL);
    EXPECT_TRUE(item.IsEnabled());
    EXPECT_FALSE(item.IsChecked());
    EXPECT_EQ(&d2aMenuIdItem::GetItemByName("CmdMenu_TestFileOpen"), &item);
    // Resource files and event tables naming the command meet the same id.
    EXPECT_EQ(item.GetId(), wxXmlResource::GetXRCID("CmdMenu_TestFileOpen"));
}

TEST(MenuIdItem, IdsFollowTheNamedIdRules)
{
    // Static items live until the program ends, so their names stay in use after this test and
    // must not be taken by another.
    static d2aMenuIdItem first("MenuIdRules_First", "a", "", wxITEM_CHECK);
    static d2aMenuIdItem second("MenuIdRules_Second", "b", "", wxITEM_NORMAL);
    EXPECT_NE(first.GetId(), second.GetId());
    EXPECT_EQ(first.GetKind(), wxITEM_CHECK);

    // A name made of digits is the id itself, so "42" gives 42 and no new id is drawn.
    static d2aMenuIdItem number("42", "", "", wxITEM_NORMAL);
    EXPECT_EQ(number.GetId(), 42);
    static d2aMenuIdItem exitItem("wxID_EXIT", "E&xit", "", wxITEM_NORMAL);
    EXPECT_EQ(exitItem.GetId(), wxID_EXIT);
    // This id overrules the kind passed in: made as wxITEM_NORMAL, the item still reports
    // wxITEM_SEPARATOR.
    static d2aMenuIdItem separator("wxID_SEPARATOR", "", "", wxITEM_NORMAL);
    EXPECT_EQ(separator.GetKind(), wxITEM_SEPARATOR);
    // wxID_ANY is -1 and cannot name one command, so the item has to end up with a positive id
    // instead.
    static d2aMenuIdItem any("wxID_ANY", "", "", wxITEM_NORMAL);
    EXPECT_GT(any.GetId(), 0);
}

TEST(MenuIdItem, UnknownNamesAndDuplicatesMeetTheFirstItem)
{
    // The lookup returns a reference and has no null to give for a miss; callers must compare the
    // name with NoCommandId to notice one.
    d2aMenuIdItem& missing = d2aMenuIdItem::GetItemByName("NoSuchMenuItem");
    EXPECT_EQ(missing.GetName(), "NoCommandId");
    EXPECT_EQ(missing.GetLabel(), "");
    EXPECT_EQ(missing.GetHelp(), "");

    static d2aMenuIdItem original("MenuIdDuplicate", "first", "", wxITEM_NORMAL);
    ExpectAsserts expect;
    // The second item is made despite the clash, but the name keeps leading to the first one.
    d2aMenuIdItem copy("MenuIdDuplicate", "second", "", wxITEM_NORMAL);
    EXPECT_TRUE(expect.Saw("duplicate id"));
    EXPECT_EQ(&d2aMenuIdItem::GetItemByName("MenuIdDuplicate"), &original);
}

TEST(MenuIdItem, StateAndLabelOperations)
{
    d2aMenuIdItem item("MenuIdState", "&Exit\tAlt-X", "help", wxITEM_NORMAL);
    item.SetCheckable(true);
    EXPECT_EQ(item.GetKind(), wxITEM_CHECK);
    item.SetCheckable(false);
    EXPECT_EQ(item.GetKind(), wxITEM_NORMAL);
    item.Enable(false);
    // Enabled and checked are kept apart from the kind: the item is back at wxITEM_NORMAL and
    // disabled, yet the check mark is still taken.
    item.Check(true);
    EXPECT_FALSE(item.IsEnabled());
    EXPECT_TRUE(item.IsChecked());
    item.SetHelp("other");
    EXPECT_EQ(item.GetHelp(), "other");
    // Both menu codes go, the mnemonic ampersand and the tab with all that follows, so
    // "&Exit\tAlt-X" becomes "Exit".
    EXPECT_EQ(StripAllMenuCodes(item.GetLabel()), "Exit");
}

TEST(MenuIdItem, AcceleratorIsTheLabelAfterTheTab)
{
    d2aMenuIdItem item("MenuIdAccel", "&Exit\tAlt-X", "", wxITEM_NORMAL);
    // The caller owns the entry that GetAccel makes, hence the unique_ptr here and the reset
    // further down.
    std::unique_ptr<wxAcceleratorEntry> accel(item.GetAccel());
    ASSERT_TRUE(accel);
    EXPECT_EQ(accel->GetFlags(), wxACCEL_ALT);
    EXPECT_EQ(accel->GetKeyCode(), 'X');

    // A null entry cuts the label at the tab; the mnemonic before it stays.
    item.SetAccel(nullptr);
    EXPECT_EQ(item.GetLabel(), "&Exit");
    EXPECT_EQ(item.GetAccel(), nullptr);

    wxAcceleratorEntry ctrlS(wxACCEL_CTRL, 'S');
    item.SetAccel(&ctrlS);
    // The accelerator is stored only as label text in the form of ToString, and the next GetAccel
    // parses that text back.
    EXPECT_EQ(item.GetLabel(), "&Exit\t" + ctrlS.ToString());
    accel.reset(item.GetAccel());
    ASSERT_TRUE(accel);
    EXPECT_EQ(accel->GetFlags(), wxACCEL_CTRL);
    EXPECT_EQ(accel->GetKeyCode(), 'S');

    // A tab with nothing after it counts as no accelerator.
    d2aMenuIdItem broken("MenuIdAccelBroken", "&Go\t", "", wxITEM_NORMAL);
    EXPECT_EQ(broken.GetAccel(), nullptr);
}

namespace
{

// An art root in a fresh temporary folder.
class ArtFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wxFileName::Mkdir(m_root.Path() + "/resources", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        // The handler list belongs to wxImage and outlives a single test, so a handler is added
        // only when none is there yet.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO))
            wxImage::AddHandler(new wxICOHandler);
    }

    // A square image of the given edge, so sizes tell which file was read.
    void WriteImage(const wxString& file, int edge, wxBitmapType type)
    {
        wxImage image(edge, edge);
        image.SetRGB(wxRect(0, 0, edge, edge), 10, 20, 30);
        ASSERT_TRUE(image.SaveFile(m_root.Path() + "/resources/" + file, type));
    }
    // The drawing's own size is 4 by 4, which no test expects, so a bitmap of another size shows
    // that the size set for SVG was applied.
    void WriteSvg(const wxString& file)
    {
        m_root.Touch("resources/" + file, "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
                                          "<rect width='4' height='4' fill='red'/></svg>");
    }

    // Must stay declared before m_art, whose initializer reads its path; members are built in the
    // order of declaration and destroyed in reverse.
    TempFolder m_root;
    ArtRootScope m_art{m_root.Path()};
};

} // namespace

TEST_F(ArtFolder, ImageLookupOrderIsSvgIcoPngBmp)
{
    // With 16 for the SVG against 5 for the PNG, the size of the result tells which of the two
    // files won.
    d2aMenuIdItem::SetSvgSize(wxSize(16, 16));
    WriteSvg("both.svg");
    WriteImage("both.png", 5, wxBITMAP_TYPE_PNG);
    EXPECT_EQ(d2aMenuIdItem::LoadArtBitmap("both").GetDefaultSize(), wxSize(16, 16));

    WriteImage("icopng.ico", 8, wxBITMAP_TYPE_ICO);
    WriteImage("icopng.png", 5, wxBITMAP_TYPE_PNG);
    EXPECT_EQ(d2aMenuIdItem::LoadArtBitmap("icopng").GetDefaultSize(), wxSize(8, 8));

    WriteImage("pngbmp.png", 5, wxBITMAP_TYPE_PNG);
    WriteImage("pngbmp.bmp", 7, wxBITMAP_TYPE_BMP);
    EXPECT_EQ(d2aMenuIdItem::LoadArtBitmap("pngbmp").GetDefaultSize(), wxSize(5, 5));

    WriteImage("onlybmp.bmp", 7, wxBITMAP_TYPE_BMP);
    EXPECT_EQ(d2aMenuIdItem::LoadArtBitmap("onlybmp").GetDefaultSize(), wxSize(7, 7));

    EXPECT_FALSE(d2aMenuIdItem::LoadArtBitmap("nothing").IsOk());
}

TEST_F(ArtFolder, InitializeBitmapsLoadsNormalAndDisabledImages)
{
    static d2aMenuIdItem both("MenuIdBitmapsBoth", "", "", wxITEM_NORMAL);
    static d2aMenuIdItem single("MenuIdBitmapsSingle", "", "", wxITEM_NORMAL);
    static d2aMenuIdItem none("MenuIdBitmapsNone", "", "", wxITEM_NORMAL);
    WriteImage("MenuIdBitmapsBoth.png", 5, wxBITMAP_TYPE_PNG);
    // The ending _Un after the item's name marks the image for the disabled state.
    WriteImage("MenuIdBitmapsBoth_Un.png", 6, wxBITMAP_TYPE_PNG);
    WriteImage("MenuIdBitmapsSingle.png", 5, wxBITMAP_TYPE_PNG);

    d2aMenuIdItem::InitializeBitmaps();
    EXPECT_TRUE(d2aMenuIdItem::GetInitialized());
    EXPECT_EQ(both.GetBitmap().GetDefaultSize(), wxSize(5, 5));
    EXPECT_EQ(both.GetDisabledBitmap().GetDefaultSize(), wxSize(6, 6));
    // Without an _Un file the disabled bitmap still exists, in the size of the normal image.
    EXPECT_EQ(single.GetDisabledBitmap().GetDefaultSize(), wxSize(5, 5));
    EXPECT_FALSE(none.GetBitmap().IsOk());
    EXPECT_FALSE(none.GetDisabledBitmap().IsOk());
}

TEST(MenuIdItemArt, WithoutArtRootTheUserIsToldOnceAndNothingLoads)
{
    ArtRootScope noArt("");
    pelkotest::ModalAnswers answers;
    // The answer must be queued before InitializeBitmaps, which brings up the message while it
    // runs.
    answers.Then(wxID_OK);
    d2aMenuIdItem::InitializeBitmaps();
    EXPECT_EQ(answers.Shown(), 1u);
    // A run that found no art counts as initialized too.
    EXPECT_TRUE(d2aMenuIdItem::GetInitialized());
}
