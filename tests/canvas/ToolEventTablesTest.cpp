// Which events the drawing tools keep and which they pass on to the handlers
// after them.
#include "StToolTestSupport.h"

#include <derav2a/canvas/src/drawtools/d2aDrawLineTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawPolygonLTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawTextTool.h>

#include <gtest/gtest.h>

namespace
{

using ToolEventTablesTest = sttooltest::StToolFixture;

// True when the tool kept the event (it was not skipped on).
bool Kept(d2aBaseTool& tool, wxEvent& event)
{
    return tool.ProcessEvent(event);
}

TEST_F(ToolEventTablesTest, IdleToolsPassOnWhatTheyDoNotAnswer)
{
    auto* text = Push(new d2aDrawTextTool(Contr()));
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = 'x';
    // No entry of its own: the draw tools' table lets it pass while idle.
    EXPECT_FALSE(Kept(*text, key));

    auto* line = Push(new d2aDrawLineTool(Contr()));
    d2aCommandProcessorEvent done(d2aEVT_COMMAND_DONE);
    EXPECT_FALSE(Kept(*line, done));

    auto* polyline = Push(new d2aDrawPolylineLTool(Contr()));
    d2aCommandProcessorEvent polylineDone(d2aEVT_COMMAND_DONE);
    EXPECT_FALSE(Kept(*polyline, polylineDone));
    d2aComEvent other(Habitat(), d2aHabitat::LayerChanged);
    EXPECT_FALSE(Kept(*polyline, other));
}

} // namespace
