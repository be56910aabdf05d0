// Datei > Importieren > Bild after a file that is no picture: the refusal
// names the file and what is wrong with it, and the picture chosen next is
// imported, on the program page and on the Hydraulik page.
#include "ProgramJourney.h"

#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aImage.h>

#include <wx/image.h>
#include <wx/msgdlg.h>

#include <string>
#include <vector>

namespace programtest
{
namespace
{

class PictureImport : public ProgramJourney
{
protected:
    // The pictures in what the drawing part shows.
    size_t Pictures()
    {
        // Pictures() counts on whichever page is shown, so the page has to be switched before a
        // count is taken. Without a part, a shown object or a child list the count is 0, and
        // images whose GetRelease() is true are left out.
        d2aCanvasObject* shown = m_drive.Part() ? m_drive.Part()->GetShowObject() : nullptr;
        size_t count = 0;
        if (shown && shown->GetChildObjectList())
            for (const d2aCanvasObjectPtr& child : *shown->GetChildObjectList())
                count += wxDynamicCast(child.Get(), d2aImage) && !child->GetRelease() ? 1 : 0;
        return count;
    }
    // The file chosen in Datei > Importieren; what the user was told.
    std::vector<std::string> Import(const std::string& path)
    {
        // Declared ahead of the answers, whose lambdas keep a reference to it: locals are
        // destroyed in reverse order, so the list outlives them.
        std::vector<std::string> told;
        pelkotest::LogCapture log;
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(path));
        // Up to two message boxes after the file dialog are closed with OK; a dialog of another
        // type is closed too but adds no text.
        for (int i = 0; i < 2; ++i)
            answers.Then([&told](wxDialog* shown) {
                if (auto* box = dynamic_cast<wxMessageDialog*>(shown))
                    told.push_back((box->GetMessage() + "\n" + box->GetExtendedMessage()).utf8_string());
                return int(wxID_OK);
            });
        Menu(CmdMenu_FileImport().GetId());
        ProgramDriver::Until([&] { return answers.Shown() > 0; }, 5000);
        // The wait above ends with the first dialog, so messages that follow it need this time to
        // arrive.
        ProgramDriver::Settle(50);
        // wxLog levels grow as severity falls, so this keeps errors and warnings and drops plain
        // messages.
        for (const auto& entry : log.Entries())
            if (entry.level <= wxLOG_Warning)
                told.push_back(entry.text);
        return told;
    }
};

TEST_F(PictureImport, APictureAfterAFileThatIsNoPictureIsImported)
{
    const std::string fake = m_dir.Path("fake.png");
    pelkotest::TempDir::Put(fake, "Dies ist kein Bild.\n");
    wxImage red(48, 24);
    red.SetRGB(wxRect(0, 0, 48, 24), 200, 30, 30);
    const std::string picture = m_dir.Path("rot.png");
    ASSERT_TRUE(red.SaveFile(picture, wxBITMAP_TYPE_PNG));

    ASSERT_TRUE(NewProject());
    struct Page {
        const char* label;
        d2aDrawing* drawing;
    };
    // Both drawings are looked up only now because they belong to the project just created.
    const Page pages[] = {
        {"Programmierung", Controller()->GetDrawing()},
        {"Hydraulik", ZoGetOutsideWorldDrawing(ZoDocument::GetCurrent())},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.label);
        ASSERT_TRUE(ShowProjectPage(page.label, page.drawing));
        const size_t before = Pictures();
        const std::vector<std::string> refused = Import(fake);
        ASSERT_FALSE(refused.empty()) << "the refusal said nothing";
        bool named = false;
        for (const std::string& text : refused) {
            // One message with the full path is enough, while the two checks below apply to every
            // message.
            named = named || text.find(fake) != std::string::npos;
            EXPECT_EQ(text.find("NULL"), std::string::npos) << text;
            EXPECT_EQ(text.find("handler must"), std::string::npos) << text;
        }
        EXPECT_TRUE(named) << "no message names the file";
        EXPECT_EQ(Pictures(), before);
        // The same file goes in twice: from 0 pictures the count must be 1, then 2.
        for (int i = 1; i <= 2; ++i) {
            const std::vector<std::string> told = Import(picture);
            // The streamed part runs only when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(told.empty()) << told.front();
            EXPECT_EQ(Pictures(), before + size_t(i)) << "the picture was not imported";
        }
    }
    CloseProjectUnsaved();
}

} // namespace
} // namespace programtest
