// Which events the drawing tools keep and which they pass on to the handlers
// after them.
#include "StToolTestSupport.h"

#include <derav2a/canvas/src/drawtools/d2aDrawLineTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawPolygonLTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawTextTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolEvtHandler.h>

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

// Events a tool or its style handler only watches go on to the handlers
// after them, whatever tool is idle on top.
TEST_F(ToolEventTablesTest, WatchedEventsGoOn)
{
    auto* line = Push(new d2aDrawLineTool(Contr()));
    d2aStToolEvtHandler styles(Contr());
    d2aStToolFixedToolStyleEvtHandler fixedStyles(Contr());

    wxKeyEvent keyUp(wxEVT_KEY_UP);
    keyUp.m_keyCode = 'x';
    wxIdleEvent idle;
    EXPECT_FALSE(styles.ProcessEvent(keyUp));
    EXPECT_FALSE(fixedStyles.ProcessEvent(keyUp));
    EXPECT_FALSE(styles.ProcessEvent(idle));
    for (wxEventType type : {d2aEVT_COMMAND_DONE, d2aEVT_COMMAND_UNDONE, d2aEVT_COMMAND_REDONE}) {
        d2aCommandProcessorEvent command(type);
        EXPECT_FALSE(Kept(*line, command)) << type;
        EXPECT_FALSE(styles.ProcessEvent(command)) << type;
        EXPECT_FALSE(fixedStyles.ProcessEvent(command)) << type;
    }
}

} // namespace
