// Saving the current view as an SVG file through the editor's command.
#include "CurrentCanvasView.h"
#include "ReportedErrors.h"
#include "TempDir.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/editor/d2aCanvasView.h>
#include <derav2a/editor/d2aCentralCanvasCommandProcessor.h>
#include <derav2a/editor/d2aEditorCommands.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>

namespace
{

// The current view of the central processor shows a canvas document in a
// canvas window.
struct SvgViewFixture : ::testing::Test, pelkotest::CurrentCanvasView {
    SvgViewFixture() : CurrentCanvasView("svg")
    {
        auto* circle = new d2aCircle(0, 0, 10);
        circle->SetName("boiler");
        Root()->Append(circle);
    }
    bool Export(const std::string& name)
    {
        d2aCommand_ViewAsSvg::Args args;
        args.SetFile(wxFileName(name));
        const d2aSmrtPtr<d2aCommand> command(new d2aCommand_ViewAsSvg(args));
        command->SetCommandProcessor(central.Get());
        return command->Do();
    }
};

} // namespace

TEST_F(SvgViewFixture, CommandWritesTheCurrentView)
{
    EXPECT_THROW(std::unique_ptr<wxObject>(wxCreateDynamicObject("d2aCommand_ViewAsSvg")),
                 d2aCommandException);
    const pelkotest::TempDir dir;
    ASSERT_TRUE(Export(dir.Path("view.svg")));
    const std::string svg = pelkotest::TempDir::Read(dir.Path("view.svg"));
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("<circle cx=\"0\" cy=\"0\" r=\"10\"/>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    EXPECT_TRUE(pelkotest::TakeReportedMessages().empty());
}

TEST_F(SvgViewFixture, FailuresAreReportedAndLeaveTheOldFile)
{
    const pelkotest::TempDir dir;
    EXPECT_FALSE(Export(""));
    EXPECT_EQ(pelkotest::TakeReportedMessages().size(), 1u);
    EXPECT_FALSE(Export(dir.Path("missing/view.svg")));
    // One message with the file and the system's reason.
    EXPECT_EQ(pelkotest::TakeReportedMessages(),
              (std::vector<wxString>{"The file " + dir.Path("missing/view.svg") +
                                     " could not be saved.\nNo such file or directory"}));
    // A view without a drawing part writes nothing and keeps the old file.
    std::ofstream(dir.Path("old.svg")) << "old";
    view->SetDisplayWindow(nullptr);
    EXPECT_FALSE(Export(dir.Path("old.svg")));
    EXPECT_EQ(pelkotest::TempDir::Read(dir.Path("old.svg")), "old");
}
