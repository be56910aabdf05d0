// The Hydraulik page of a new project: the controller is the owner of the
// project's program, not a figure of the hydraulics; a click and Delete
// there leave it, so that what the user does on the Programmierung page
// afterwards is saved with it. The drawings of a new project are those of
// the outside world, whichever drawing was shown before.
#include "ModalDrive.h"
#include "ProgramDriver.h"
#include "ProgramJourney.h"

#include "Rgl700/elements/ZocoEingang.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "model/ZoHabitat.h"
#include "project/ZoNotebookConnector.h"
#include "shell/FrameApp.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>

#include <gtest/gtest.h>

namespace
{

using programtest::ProgramDriver;

class HydraulikPage : public programtest::ProgramJourney
{
protected:
    ZoDocument* Project() { return dynamic_cast<ZoDocument*>(d2aDocviewProcessor()->GetCurrentDocument()); }
    // The drawings of the project's outside world have the outside world's
    // habitat.
    void ExpectOutsideWorldHabitat(const char* when)
    {
        ZoDocument* project = Project();
        ASSERT_TRUE(project);
        d2aHabitat* outside = ZoGetHabitatOutRgl();
        ASSERT_TRUE(outside);
        EXPECT_EQ(project->GetDrawing()->GetHabitat(), outside) << when;
        auto* world = wxDynamicCast(project->GetMain(), d2aCameleon);
        ASSERT_TRUE(world) << when;
        EXPECT_EQ(world->GetCameleonHabitat(), outside) << when;
        ZoDrawing* diagram = ZoGetOutsideWorldDrawing(project);
        ASSERT_TRUE(diagram) << when;
        EXPECT_EQ(diagram->GetHabitat(), outside) << when;
        EXPECT_EQ(diagram->GetHabitat()->GetPortDistance(), 3) << when;
    }
};

TEST_F(HydraulikPage, ClickAndDeleteThereKeepTheControllerAndTheWorkOnItsProgram)
{
    ASSERT_TRUE(NewProject());
    RGL700* controller = Controller();
    ExpectOutsideWorldHabitat("a new project");

    // The Hydraulik page, a click where the controller stands, Delete.
    ZoDrawing* outside = ZoGetOutsideWorldDrawing(Project());
    ASSERT_TRUE(ShowProjectPage("Hydraulik", outside)) << "the Hydraulik page did not come";
    const wxPoint2DDouble at =
        controller->GetPosition() + wxPoint2DDouble(controller->GetWidth() / 2, controller->GetHeight() / 2);
    ASSERT_TRUE(m_drive.ClickAt(at.m_x, at.m_y));
    m_drive.Key(WXK_DELETE);
    ProgramDriver::Settle(20);
    m_drive.Shot("hydraulik-after-delete");
    EXPECT_FALSE(controller->GetSelected()) << "the controller could be picked on the Hydraulik page";
    EXPECT_EQ(ZoGetFirstRegler(Project()), controller) << "the controller was deleted";

    // The Programmierung page: an input placed there is saved with the
    // controller.
    ASSERT_TRUE(ShowProjectPage("Programmierung", controller->GetDrawing()))
        << "the Programmierung page did not come";
    ASSERT_TRUE(Place<r700ZocoEingang>("Eingang", Middle().m_x, Middle().m_y));
    const std::string path = m_dir.Path("hydraulik.pdw");
    {
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(path));
        Menu(CmdMenu_FileSave().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return wxFileExists(path); })) << "not saved";
    }
    const std::string saved = pelkotest::TempDir::Read(path);
    EXPECT_NE(saved.find("\"RGL700\""), std::string::npos) << "the saved project holds no controller";
    EXPECT_NE(saved.find("\"r700ZocoEingang\""), std::string::npos) << "the saved project holds no input";
    CloseProjectUnsaved();

    // A project made after a programming drawing was shown.
    ASSERT_TRUE(NewProject());
    ExpectOutsideWorldHabitat("a project made after a program was shown");
    CloseProjectUnsaved();
}

} // namespace
