/*
 * Drives the image tool with simulated clicks and a scripted file dialog, then checks the image
 * left in the drawing. The fixture writes a good PNG and a broken one to a temporary directory,
 * and each test queues its dialog answers before the click that needs them. The first click starts
 * a band and the second opens the dialog. The answer decides whether an image is added, the band
 * is kept for another try or the drawing is dropped.
 */
#include "StToolTestSupport.h"
#include "TempDir.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/canvas/src/drawtools/d2aImageTool.h>

#include <wx/filedlg.h>
#include <wx/utils.h>

#include <fstream>

using pelkotest::ModalAnswers;
using sttooltest::StToolFixture;

namespace
{

// Answers the file dialog with the path, once the chooser has taken it.
ModalAnswers::Answer ImageToolChoose(const wxString& path)
{
    // The path is captured by value, because the answer runs after the caller's temporary string
    // is gone.
    return [path](wxDialog* dialog) {
        auto* files = wxDynamicCast(dialog, wxFileDialog);
        EXPECT_NE(files, nullptr);
        if (!files)
            return wxID_CANCEL;
        EXPECT_EQ(files->GetMessage(), "Select Image File");
        files->SetPath(path);
        // The chooser may report the new path only after more events have run, so this polls up to
        // 300 times 10 ms, about 3 seconds.
        for (int i = 0; i < 300 && files->GetPath() != path; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
        return wxID_OK;
    };
}

class ImageTool : public StToolFixture
{
protected:
    ImageTool()
    {
        // wxImage can write a PNG only with its handler present, so the registration comes before
        // SaveFile.
        d2aImageFiles::RegisterHandlers();
        wxImage(640, 480).SaveFile(m_dir.Path("photo.png"), wxBITMAP_TYPE_PNG);
        std::ofstream(m_dir.Path("broken.png")) << "not an image";
    }
    d2aImageTool* Tool() { return Push(new d2aImageTool(Contr())); }
    wxString File(const char* name) const { return m_dir.Path(name); }

    pelkotest::TempDir m_dir;
};

} // namespace

TEST_F(ImageTool, AClickPlacesTheImageAtItsOwnSizeWithItsCornerThere)
{
    Tool();
    ModalAnswers answers;
    answers.Then(ImageToolChoose(File("photo.png")));
    Kit().Click(10, 20);
    EXPECT_TRUE(Shapes().empty());
    Kit().Click(10, 20);
    auto* image = OnlyShape<d2aImage>();
    ASSERT_TRUE(image);
    EXPECT_DOUBLE_EQ(image->GetWidth(), 640);
    EXPECT_DOUBLE_EQ(image->GetHeight(), 480);
    // The position is the centre: 10 + 640 / 2 = 330 and 20 + 480 / 2 = 260, which puts a corner
    // on the clicked point.
    EXPECT_EQ(image->GetPosition(), wxPoint2DDouble(330, 260));
    EXPECT_EQ(image->GetFilename(), File("photo.png"));
    EXPECT_EQ(History(), std::vector<wxString>{"d2aImageTool"});
    EXPECT_FALSE(GroupOpen());
}

TEST_F(ImageTool, ASpannedBandIsFilledEitherWay)
{
    d2aImageTool* tool = Tool();
    tool->SetEmbed(true);
    ModalAnswers answers;
    answers.Then(ImageToolChoose(File("photo.png")));
    Kit().Click(10, 10);
    Kit().Move(0, 0);
    Kit().Click(0, 0);
    auto* image = OnlyShape<d2aImage>();
    ASSERT_TRUE(image);
    // The band runs backwards from 10 to 0, yet the size comes out positive and the centre lies at
    // 5,5.
    EXPECT_DOUBLE_EQ(image->GetWidth(), 10);
    EXPECT_DOUBLE_EQ(image->GetHeight(), 10);
    EXPECT_EQ(image->GetPosition(), wxPoint2DDouble(5, 5));
    // Embedded: the drawing stores the pixels, not the file.
    EXPECT_TRUE(image->GetFilename().empty());
}

TEST_F(ImageTool, ACancelledDialogOpensAgainWithTheSameBand)
{
    d2aImageTool* tool = Tool();
    ModalAnswers answers;
    answers.Then(wxID_CANCEL).Then(ImageToolChoose(File("photo.png")));
    Kit().Click(0, 0);
    Kit().Move(40, 30);
    Kit().Click(40, 30);
    // Cancelling keeps the tool busy with its band, so the next click asks again instead of
    // starting a new band.
    EXPECT_TRUE(tool->GetBusy());
    EXPECT_TRUE(Shapes().empty());
    Kit().Click(40, 30);
    auto* image = OnlyShape<d2aImage>();
    ASSERT_TRUE(image);
    EXPECT_DOUBLE_EQ(image->GetWidth(), 40);
    EXPECT_EQ(answers.Shown(), 2u);
}

TEST_F(ImageTool, AFileThatCannotBeReadAddsNothing)
{
    d2aImageTool* tool = Tool();
    pelkotest::LogCapture log;
    ModalAnswers answers;
    answers.Then(ImageToolChoose(File("broken.png")));
    Kit().Click(0, 0);
    Kit().Move(40, 30);
    Kit().Click(40, 30);
    EXPECT_TRUE(Shapes().empty());
    // Unlike a cancelled dialog, an unreadable file ends the drawing and leaves no undo step.
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_TRUE(History().empty());
    EXPECT_TRUE(log.Contains("cannot be read"));
}
