#include "StToolTestSupport.h"

#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>

#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawtools/d2aDrawTextTool.h>

using sttooltest::StToolFixture;

namespace
{

class TextTool : public StToolFixture
{
protected:
    d2aDrawTextTool* Tool() { return Push(new d2aDrawTextTool(Contr())); }
};

} // namespace

TEST_F(TextTool, AClickAddsATextThatIsTypedIntoInOneStep)
{
    Tool();
    const std::size_t cursors = Cursors();
    Kit().Click(30, 40);
    auto* text = OnlyShape<d2aText>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetPosition(), wxPoint2DDouble(30, 40));
    // The new text is edited at once: typing goes into it, shown unstyled.
    auto* edit = wxDynamicCast(Contr()->GetFirstTool(), d2aObjectEditTool);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->GetStyledRenderMode(), 0);
    Kit().Key('a');
    Kit().Key('b');
    Kit().Key(WXK_ESCAPE);
    EXPECT_EQ(text->GetText(), "ab");
    EXPECT_EQ(History(), std::vector<wxString>{"d2aDrawTextTool"});
    EXPECT_FALSE(GroupOpen());
    EXPECT_EQ(Cursors(), cursors);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(Shapes().empty());
}

TEST_F(TextTool, AClickOnATextPicksItAndShiftMakesANewOne)
{
    d2aSmrtPtr<d2aText> existing = new d2aText("hello", 50, 50, *d2aDefaultFont);
    Root()->Append(existing.Get());
    // The view takes the new text in at idle time.
    Kit().Idle();
    d2aDrawTextTool* tool = Tool();
    const d2aBoundingBox box = existing->GetBbox();
    const double x = (box.GetMinX() + box.GetMaxX()) / 2;
    const double y = (box.GetMinY() + box.GetMaxY()) / 2;
    // Over a text the text-edit cursor shows, with Shift and elsewhere the
    // tool's pencil. (Stock cursors made twice do not compare equal, so the
    // text-edit one is told by not being the pencil.)
    const auto shown = [this] { return Kit().Part()->GetDisplayWindow()->GetCursor(); };
    Kit().Move(x, y);
    EXPECT_TRUE(shown().IsOk());
    EXPECT_FALSE(shown().IsSameAs(tool->GetToolCursor()));
    Kit().Move(x, y, wxMOD_SHIFT);
    EXPECT_TRUE(shown().IsSameAs(tool->GetToolCursor()));
    Kit().Move(x + 300, y);
    EXPECT_TRUE(shown().IsSameAs(tool->GetToolCursor()));
    Kit().Click(x, y);
    Kit().Key(WXK_ESCAPE);
    // A picked text left as it was adds nothing.
    EXPECT_EQ(Shapes().size(), 1u);
    EXPECT_TRUE(History().empty());
    EXPECT_FALSE(GroupOpen());
    Kit().Click(x, y, wxMOUSE_BTN_LEFT, wxMOD_SHIFT);
    Kit().Key(WXK_ESCAPE);
    EXPECT_EQ(Shapes().size(), 2u);
}

TEST_F(TextTool, AOneShotTextToolStopsAfterTheClick)
{
    d2aDrawTextTool* tool = Tool();
    tool->SetOneShot(true);
    Kit().Click(10, 10);
    Kit().Key(WXK_ESCAPE);
    Kit().Idle();
    EXPECT_EQ(Shapes().size(), 1u);
    EXPECT_EQ(Contr()->GetFirstTool(), nullptr);
    EXPECT_FALSE(GroupOpen());
}
