// The status bar names the tool the user works with, in the user's words:
// every tool of the tool bars, typing a text, placing from the library and
// drawing a wire from a pin. No tool shows the name of its class.
#include "ProgramDriver.h"
#include "ProgramJourney.h"

#include "UserKeys.h"

#include "shell/FrameApp.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/d2aBaseTool.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>

#include <gtest/gtest.h>
#include <wx/statusbr.h>

#include <string>
#include <vector>

namespace
{

using programtest::ProgramDriver;
using pelkotest::UserKeys;

class ToolNames : public programtest::ProgramJourney
{
protected:
    static std::vector<wxString> ToolClassNames()
    {
        std::vector<wxString> names;
        for (const wxClassInfo* info = wxClassInfo::GetFirst(); info; info = info->GetNext())
            if (info->IsKindOf(wxCLASSINFO(d2aBaseTool)))
                names.emplace_back(info->GetClassName());
        return names;
    }
    wxString StatusLine()
    {
        wxString line;
        if (const wxStatusBar* bar = m_drive.Frame().GetStatusBar())
            for (int i = 0; i < bar->GetFieldsCount(); ++i)
                line += bar->GetStatusText(i) + " | ";
        return line;
    }
    wxString ToolName()
    {
        d2aToolContr* tools = m_drive.Part() ? m_drive.Part()->GetCanvasToolContr() : nullptr;
        d2aBaseTool* first = tools ? tools->GetFirstTool() : nullptr;
        return first ? first->GetToolName() : wxString("<no tool>");
    }
    // The status bar while the pointer is over the drawing at the point:
    // no class name, and the tool's name, which it shows while the tool
    // writes no size of its own there (shown: it writes none).
    void ExpectNamed(const char* step, const wxString& expected, const wxPoint2DDouble& at, bool shown)
    {
        m_drive.MoveTo(at.m_x, at.m_y);
        m_drive.MoveTo(at.m_x + 10, at.m_y + 10);
        ProgramDriver::Settle(10);
        const wxString line = StatusLine();
        EXPECT_TRUE(ToolName().Contains(expected)) << step << ": the tool is named " << ToolName();
        if (shown) {
            EXPECT_TRUE(line.Contains(expected)) << step << ": " << line << " does not name " << expected;
        }
        for (const wxString& name : m_classNames)
            EXPECT_FALSE(line.Contains(name)) << step << ": the status bar shows " << name << ": " << line;
    }

    const std::vector<wxString> m_classNames = ToolClassNames();
};

TEST_F(ToolNames, TheStatusBarNamesEveryToolInTheUsersWords)
{
    ASSERT_FALSE(m_classNames.empty());
    ASSERT_TRUE(NewProject());
    const wxRect2DDouble view = ZoomedIn();
    const wxPoint2DDouble middle(view.m_x + view.m_width / 2, view.m_y + view.m_height / 2);
    struct ToolRow {
        int (*id)();
        const char* expected;
        // The program's own edit modes were named in English before.
        const char* english;
    };
    const ToolRow rows[] = {
        {[] { return CmdMenu_PushTool_Ma1().GetId(); }, "Bearbeiten mit Dialog", "Edit"},
        {[] { return CmdMenu_PushTool_Ma2().GetId(); }, "Leitungen bearbeiten", "Edit"},
        {[] { return CmdMenu_PushTool_Ma3().GetId(); }, "Einfacher Klick mit Dialog", "Single Click"},
        {[] { return CmdMenu_PushTool_DrawText().GetId(); }, "Text einfügen", nullptr},
        {[] { return CmdMenu_PushTool_DrawPolygonL().GetId(); }, "Polygon zeichnen", nullptr},
        {[] { return CmdMenu_PushTool_DrawPolylineL().GetId(); }, "Linienzug zeichnen", nullptr},
        {[] { return CmdMenu_PushTool_DrawRectangle().GetId(); }, "Rechteck zeichnen", nullptr},
        {[] { return CmdMenu_PushTool_Zoom_OneShot().GetId(); }, "Vergrößern und verkleinern", nullptr},
    };
    for (const ToolRow& row : rows) {
        m_drive.ClickTool(row.id());
        const std::string step = wxString::FromUTF8(row.expected).utf8_string();
        ExpectNamed(step.c_str(), wxString::FromUTF8(row.expected), middle, true);
        if (row.english) {
            EXPECT_EQ(ToolName(), wxString::FromUTF8(row.expected));
            EXPECT_FALSE(StatusLine().Contains(row.english)) << step << ": " << StatusLine();
        }
        m_drive.Key(WXK_ESCAPE);
    }

    // Typing a text.
    m_drive.ClickTool(CmdMenu_PushTool_DrawText().GetId());
    m_drive.AwaitClickOfItsOwn();
    ASSERT_TRUE(m_drive.ClickAt(middle.m_x, middle.m_y));
    UserKeys::Type("abc");
    ExpectNamed("typing a text", wxString::FromUTF8("Objekt bearbeiten"), middle, false);
    m_drive.Key(WXK_ESCAPE);
    m_drive.ClickTool(CmdMenu_PushTool_Ma1().GetId());

    // An input from the library following the pointer, then a wire from
    // its pin.
    ASSERT_TRUE(m_drive.ClickTreeItem("Eingang"));
    const wxPoint2DDouble left(view.m_x + view.m_width / 4, middle.m_y);
    ExpectNamed("placing an input", wxString::FromUTF8("Objekte platzieren"), left, false);
    m_drive.AwaitClickOfItsOwn();
    ASSERT_TRUE(m_drive.ClickAt(left.m_x, left.m_y));
    ProgramDriver::Settle(20);
    const std::vector<r700ZocoEingang*> inputs = Placed<r700ZocoEingang>();
    ASSERT_EQ(inputs.size(), 1u) << "the input was not placed";
    const wxPoint2DDouble pin = At(*inputs[0], PinOf(*inputs[0]));
    m_drive.MoveTo(pin.m_x - 300, pin.m_y - 300);
    m_drive.AwaitClickOfItsOwn();
    ASSERT_TRUE(m_drive.ClickAt(pin.m_x, pin.m_y));
    ExpectNamed("drawing a wire", wxString::FromUTF8("Leitungswerkzeug"),
                {pin.m_x + view.m_width / 8, pin.m_y + view.m_height / 8}, false);
    m_drive.Shot("tool-name-wire");
    m_drive.Key(WXK_ESCAPE);
    m_drive.Key(WXK_ESCAPE);
    CloseProjectUnsaved();
}

} // namespace
