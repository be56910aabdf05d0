#include "../artbase/RecordingDrawer.h"
#include "CanvasTestObjects.h"
#include "ShapeEditSupport.h"
#include "TestSupport.h"
#include "TextTestFont.h"

#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aShapeCommands.h>
#include <derav2a/canvas/d2aText.h>

#include <gtest/gtest.h>

using canvastest::LoadText;
using canvastest::SameBox;
using canvastest::SaveText;

namespace
{

using canvastest::FixedFont;

// The spacing is set to 1 so that it shows in the results: a further line adds 11, not 10.
d2aSmrtPtr<d2aText> MakeAlignedText(const wxString& value, int alignment = wxMINX | wxMAXY, bool up = false)
{
    d2aSmrtPtr<d2aText> text = new d2aText(value, 0, 0, FixedFont(), 0, up, alignment);
    text->SetLineSpacing(1);
    return text;
}

} // namespace

TEST(TextAlignment, NamesBothWays)
{
    // The value is a sum of bits: 9 is wxMINX (1) plus wxMAXY (8), and 0x15 is 1 + 4 + 0x10. The
    // names come in a fixed order that is not the order of the bits, as 10 (8 + 2) shows with
    // wxMAXY before wxMAXX.
    const struct {
        int alignment;
        const char* names;
    } written[] = {
        {9, "wxMINX|wxMAXY"},
        {10, "wxMAXY|wxMAXX"},
        {0x20, "wxBASELINE_CONTRA"},
        {0, ""},
        {0x15, "wxMINX|wxMINY|wxBASELINE"},
    };
    for (const auto& c : written)
        EXPECT_EQ(d2aAlignmentToString(c.alignment), c.names) << c.alignment;
    // Names are found wherever they stand, even without a separator. wxBASELINE_CONTRA contains
    // the name wxBASELINE and must still give 0x20, not 0x30. Names without a bit, such as wxMIDX,
    // and unknown words add nothing.
    const struct {
        const char* names;
        int alignment;
    } read[] = {
        {"wxBASELINE_CONTRA", 0x20}, {"wxMIDX|wxMIDY", 0}, {"wxMINX|wxMAXX", 3},
        {"wxMAXYwxMINX", 9},         {"wxBASELINE", 0x10}, {"nothing", 0},
    };
    for (const auto& c : read)
        EXPECT_EQ(d2aAlignmentFromString(c.names), c.alignment) << c.names;
}

TEST(Text, ConstructorFlags)
{
    EXPECT_EQ(d2aText("a").GetTextFlags(), 0x1a);
    EXPECT_EQ(MakeAlignedText("a", 9, false)->GetTextFlags(), 0x0a);
    EXPECT_EQ(d2aText("a").GetAlignment(), 9);
}

TEST(Text, LineBoxesStepByHeightAndSpacing)
{
    d2aSmrtPtr<d2aText> down = MakeAlignedText("a\nb");
    // Two lines of 10 and a spacing of 1 make 21. The first line stays at y -10 to 0 and the
    // second goes to -21 to -11.
    EXPECT_TRUE(SameBox(down->DoGetUnTransformedBbox(0), 0, -21, 5, 0));
    d2aSmrtPtr<d2aText> up = MakeAlignedText("a\nb", 9, true);
    // With up set the second line goes the other way, to y 1 to 11, while the first stays at -10
    // to 0.
    EXPECT_TRUE(SameBox(up->DoGetUnTransformedBbox(0), 0, -10, 5, 11));
    // A trailing line feed adds an empty line of full height.
    d2aSmrtPtr<d2aText> trailing = MakeAlignedText("ab\n");
    EXPECT_TRUE(SameBox(trailing->DoGetUnTransformedBbox(0), 0, -21, 10, 0));
    // An empty text has the box of a bar.
    d2aSmrtPtr<d2aText> empty = MakeAlignedText("", wxMAXX | wxMINY);
    // The font gives the bar a width of 5 like other characters. wxMAXX puts the box left of x 0,
    // and wxMINY lets it start at y 0.
    EXPECT_TRUE(SameBox(empty->DoGetUnTransformedBbox(0), -5, 0, 0, 10));
}

TEST(Text, FileFormatWithLineBreaksAndNames)
{
    d2aSmrtPtr<d2aText> text = MakeAlignedText("one\ntwo");
    const std::string saved = SaveText(*text);
    const size_t linespace = saved.find("linespace=\"1\"");
    // The line feed is saved as a backslash and an n, so a real line break between the attributes
    // never gets mixed up with the text.
    const size_t value = saved.find("text=\"one\\ntwo\"");
    const size_t flags = saved.find("textflags=\"10\"");
    const size_t font = saved.find("font=\"");
    const size_t first = saved.find("firsteditable=\"0\"");
    const size_t alignment = saved.find("alignment=\"wxMINX|wxMAXY\"");
    ASSERT_NE(linespace, std::string::npos) << saved;
    ASSERT_NE(value, std::string::npos) << saved;
    ASSERT_NE(alignment, std::string::npos) << saved;
    // A missing textflags, font or firsteditable needs no check of its own: npos is the largest
    // size_t, so the comparison with the next position fails.
    EXPECT_TRUE(linespace < value && value < flags && flags < font && font < first && first < alignment)
        << saved;
    // A line break after "linespace", after "text" and after "font".
    EXPECT_NE(saved.find('\n', linespace), std::string::npos);
    EXPECT_LT(saved.find('\n', linespace), value);
    EXPECT_LT(saved.find('\n', value), flags);
    EXPECT_LT(saved.find('\n', font), first);

    const std::string bare = "<o classname=\"d2aText\" linespace=\"2\" text=\"a\\nb\" font=\"Freetype "
                             "font-Nowhere Sans-Regular-7\"/>";
    d2aSmrtPtr<d2aText> read = LoadText<d2aText>(bare);
    EXPECT_EQ(read->GetText(), "a\nb");
    // 5 is wxMINX|wxMINY, where a text built in code gets 9. Files that leave the attribute out
    // rely on this value.
    EXPECT_EQ(read->GetAlignment(), 5) << "the read default differs from the constructor's";
    EXPECT_EQ(read->GetTextFlags(), 0x1a);
    EXPECT_EQ(read->GetLineSpacing(), 2);
}

TEST(Text, SubstitutedFontIsWrittenBackUnchanged)
{
    const std::string description = "Freetype font-Nowhere Sans-Regular-7";
    d2aSmrtPtr<d2aText> read = LoadText<d2aText>(
        "<o classname=\"d2aText\" linespace=\"0\" text=\"x\" font=\"" + description + "\"/>");
    ASSERT_TRUE(read->GetFontSubstituted());
    d2aFontInfo info;
    // The expected text goes through ParseString() and CreateString() because the saved
    // description has the form CreateString() gives, which may differ from the one read.
    info.ParseString(description);
    const std::string saved = SaveText(*read);
    EXPECT_NE(saved.find("font=\"" + std::string(info.CreateString().utf8_str()) + "\""), std::string::npos)
        << saved;
}

TEST(Text, MissingMandatoryAttributeFailsTheLoad)
{
    pelkotest::LogCapture log;
    // What is missing is the font. The texts loaded above show that textflags, alignment and
    // firsteditable may be left out.
    EXPECT_TRUE(canvastest::LoadFails<d2aText>("<o classname=\"d2aText\" linespace=\"0\" text=\"x\"/>"));
}

TEST(Text, FirstEditableOutsideTheTextIsHeldToIt)
{
    d2aSmrtPtr<d2aText> read = LoadText<d2aText>(
        "<o classname=\"d2aText\" linespace=\"0\" text=\"abc\" font=\"x\" firsteditable=\"99\"/>");
    EXPECT_EQ(read->GetFirstEditable(), 3);
}

TEST(Text, SavedWhileEditedIsVisibleAndStaysHidden)
{
    d2aSmrtPtr<d2aText> text = MakeAlignedText("a");
    text->SetEditing(true);
    text->SetVisible(false);
    // The hidden state belongs to the running edit. Written to the file it would leave the text
    // invisible after loading, and saving must not make the text appear in the drawing either.
    const std::string saved = SaveText(*text);
    // The test font has no file to read back from.
    pelkotest::LogCapture log;
    d2aSmrtPtr<d2aText> read = LoadText<d2aText>(saved);
    EXPECT_TRUE(read->GetVisible());
    EXPECT_FALSE(text->GetVisible());
}

TEST(Text, DeletionsOnAnEditCopyCommitUndoableChanges)
{
    canvastest::EditCopy<d2aText> edit(MakeAlignedText("abcd").Get(), 1);
    edit.copy->SetCaret(1);
    // Put in order, the selection covers characters 1 and 2, the "bc". The caret is at its start
    // and stays there.
    edit.copy->SetSelection(3, 1); // given the wrong way round
    edit.copy->DeleteSelection();
    EXPECT_EQ(edit.copy->GetText(), "ad");
    EXPECT_EQ(edit.copy->GetCaret(), 1);
    EXPECT_EQ(edit.original->GetText(), "ad");
    // The caret stands between "a" and "d", so this takes the "d".
    edit.copy->DeleteForward();
    EXPECT_EQ(edit.copy->GetText(), "a");
    EXPECT_EQ(edit.original->GetText(), "a");
    // At the end nothing changes and nothing is committed.
    edit.copy->DeleteForward();
    EXPECT_EQ(edit.copy->GetText(), "a");
    // Had the deletion at the end been committed, this first Undo() would take back that empty
    // step and leave "a".
    ASSERT_TRUE(edit.Processor().Undo());
    EXPECT_EQ(edit.original->GetText(), "ad");
    ASSERT_TRUE(edit.Processor().Undo());
    EXPECT_EQ(edit.original->GetText(), "abcd");
    // The copy's caret at 1 does not stay behind on the original once its changes are undone.
    EXPECT_EQ(edit.original->GetCaret(), -1);
}

TEST(Text, DeleteSelectionWithoutAnOriginalIsReported)
{
    d2aSmrtPtr<d2aText> text = MakeAlignedText("abcd");
    text->SetSelection(0, 2);
    pelkotest::ExpectAsserts asserts;
    // With no original to commit to, the cast asserts, but the text itself has lost its first two
    // characters all the same.
    text->DeleteSelection();
    EXPECT_TRUE(asserts.Saw("wxStaticCast() used incorrectly"));
    EXPECT_EQ(text->GetText(), "cd");
}

TEST(Text, ChangeTextExchangesEveryValue)
{
    d2aSmrtPtr<d2aText> text = MakeAlignedText("old");
    const d2aFont big = FixedFont(20);
    // The values differ from those the text has (size 10, spacing 1, flags 0x0a), so one that Do()
    // or Undo() passes over is noticed.
    d2aCommand_ChangeText command(text.Get(), "new", 2, big, 3, 0x80);
    ASSERT_TRUE(command.Do());
    EXPECT_EQ(text->GetText(), "new");
    EXPECT_EQ(text->GetCaret(), 2);
    EXPECT_EQ(text->GetFont().GetSize(), 20);
    EXPECT_EQ(text->GetLineSpacing(), 3);
    EXPECT_EQ(text->GetTextFlags(), 0x80);
    ASSERT_TRUE(command.Undo());
    EXPECT_EQ(text->GetText(), "old");
    EXPECT_EQ(text->GetFont().GetSize(), 10);
    EXPECT_EQ(text->GetLineSpacing(), 1);
    EXPECT_EQ(text->GetTextFlags(), 0x0a);
}

TEST(Text, HitOnTheCachedBox)
{
    d2aSmrtPtr<d2aText> text = MakeAlignedText("ab");
    d2aIterC ic;
    ic.SetHitMarginWorld(1);
    d2aHitEvent inside(5, -5);
    EXPECT_TRUE(text->DoIsHitWorld(ic, inside));
    EXPECT_EQ(inside.GetHitResult().m_hit, d2aHitResult::HIT_FILL);
    // The box ends at x 10 and the margin is 1: a point 0.5 outside counts as the edge, and the
    // one at 12 below, 2 outside, misses.
    d2aHitEvent edge(10.5, -5);
    EXPECT_TRUE(text->DoIsHitWorld(ic, edge));
    EXPECT_EQ(edge.GetHitResult().m_hit, d2aHitResult::HIT_STROKE);
    d2aHitEvent outside(12, -5);
    EXPECT_FALSE(text->DoIsHitWorld(ic, outside));
}

TEST(Text, PinsFollowATextChange)
{
    d2aSmrtPtr<d2aText> text = MakeAlignedText("ab");
    text->SetGeneratePins(true);
    ASSERT_TRUE(text->GeneratePins(d2aPinClass::Standard, d2aConnectionGenerator::TaskWireStart, 0, 0, 0));
    // The pins lie on the box of 10 by 10: pin3 at the corner (10, -10) and pinc in the middle.
    // Four characters make the box 20 wide, and the right-hand pins move to x 20.
    EXPECT_EQ(text->HasPinNamed("pin3")->GetPosition(), wxPoint2DDouble(10, -10));
    EXPECT_EQ(text->HasPinNamed("pinc")->GetPosition(), wxPoint2DDouble(5, -5));
    text->SetText("abcd");
    ASSERT_TRUE(text->RepositionPins());
    EXPECT_EQ(text->HasPinNamed("pin3")->GetPosition(), wxPoint2DDouble(20, -10));
    EXPECT_EQ(text->HasPinNamed("pin4")->GetPosition(), wxPoint2DDouble(20, -5));
    d2aSmrtPtr<d2aText> none = MakeAlignedText("x");
    // No pins were generated for this text, so there is nothing to move and the call says so.
    EXPECT_FALSE(none->RepositionPins());
}

TEST(Text, CaretPointAfterUpdate)
{
    d2aSmrtPtr<d2aText> text = MakeAlignedText("ab\ncd");
    // The line feed counts as a character: "a", "b", the feed and "c" come before position 4,
    // which is thus one character into the second line.
    text->SetCaret(4);
    text->Update(d2aCanvasObject::UpdateAll);
    // Line 1 runs from y -21 to -11; the caret stands after one character.
    EXPECT_EQ(text->GetCaretPoint(), wxPoint2DDouble(5, -21));
}

namespace
{

struct TextDrawing {
    TextDrawing() : part(new d2aDrawingPart(100, 100, new pelkotest::RecordingDrawer(100, 100)))
    {
        // A plain pointer to the drawer the part was made with, to be used while the part lives.
        drawer = static_cast<pelkotest::RecordingDrawer*>(part->GetDrawer2D());
        // The upper left pixel shows world (-50, -50) at one unit per pixel, so world 0 lies in
        // the middle of the buffer.
        drawer->SetMappingUpp(-50, -50, 1, 1);
    }
    d2aSmrtPtr<d2aDrawingPart> part;
    pelkotest::RecordingDrawer* drawer;
};

} // namespace

TEST(Text, UprightTurnDependsOnTheYAxis)
{
    TextDrawing view;
    d2aSmrtPtr<d2aText> text = MakeAlignedText("ab");
    // The limits move with the axis: at 95 degrees the text is turned with y down but left alone
    // with y up.
    const struct {
        bool yUp;
        double angle;
        bool turned;
    } cases[] = {
        {true, 120, true}, {true, 95, false},  {true, 0, false},   {true, 279, true},
        {false, 95, true}, {false, 75, false}, {false, 250, true},
    };
    for (const auto& c : cases) {
        view.drawer->SetYaxis(c.yUp);
        d2aIterC ic(view.part.Get());
        d2aAffineMatrix rotation;
        rotation.Rotate(c.angle, 0, 0);
        // Never read again, but needed: it puts the rotation on ic while GetUprightMatrix() looks
        // at it.
        d2aIterCU level(ic, rotation);
        const d2aAffineMatrix upright = text->GetUprightMatrix(ic);
        EXPECT_EQ(!upright.IsIdentity(), c.turned) << c.yUp << " " << c.angle;
        if (c.turned) {
            // Turned about the box centre (5, -5): the box maps onto itself.
            double x, y;
            // A half turn about (5, -5) takes (x, y) to (10 - x, -10 - y), so the corner (0, 0)
            // lands on the opposite one.
            upright.TransformPoint(0, 0, x, y);
            EXPECT_NEAR(x, 10, 1e-9);
            EXPECT_NEAR(y, -10, 1e-9);
        }
    }
}

TEST(Text, EmptyTextWithoutFrameShowsItsBox)
{
    TextDrawing view;
    d2aIterC ic(view.part.Get());
    d2aSmrtPtr<d2aText> text = MakeAlignedText("");
    text->DoRender(ic, 0);
    EXPECT_EQ(view.drawer->Of("polygon").size(), 1u);
}

namespace
{

// Keeps the text pieces drawn with the colours they were drawn in.
class TextPieceDrawer : public pelkotest::RecordingDrawer
{
public:
    struct Piece {
        std::string text;
        double x;
        bool background;
        wxColour fill;
        wxColour stroke;
    };
    std::vector<Piece> pieces;

    // Records instead of drawing. The colours are copied at the time of the call, since the text
    // changes them between its pieces.
    void DrawText(const wxString& text, double x, double, int, bool background) override
    {
        pieces.push_back(
            {text.ToStdString(), x, background, GetDrawerFill().GetColour(), GetDrawerStroke().GetColour()});
    }
};

} // namespace

TEST(Text, SelectionInThreePiecesInInvertedColours)
{
    // The light grey calls for black on it and the blue for white, so the inverse depends on the
    // colour and is not fixed.
    for (const auto& [colour, inverse] :
         {std::pair{wxColour(200, 200, 200), *wxBLACK}, {*wxBLUE, *wxWHITE}}) {
        auto* drawer = new TextPieceDrawer();
        d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(100, 100, drawer);
        drawer->SetMappingUpp(-50, -50, 1, 1);
        drawer->SetDrawerStroke(d2aStroke(colour, 1, d2aSTROKE_SOLID));
        drawer->SetDrawerFill(d2aFill(*wxGREEN, d2aFILL_SOLID));
        d2aIterC ic(part.Get());
        d2aSmrtPtr<d2aText> text = MakeAlignedText("abcd");
        // The end is exclusive: characters 1 and 2 are selected. The pieces start at 1 * 5 = 5 and
        // 3 * 5 = 15.
        text->SetSelection(1, 3);
        text->DoRender(ic, 0);
        ASSERT_EQ(drawer->pieces.size(), 3u);
        EXPECT_EQ(drawer->pieces[0].text, "a");
        EXPECT_EQ(drawer->pieces[1].text, "bc");
        EXPECT_EQ(drawer->pieces[2].text, "d");
        EXPECT_EQ(drawer->pieces[1].x, 5);
        EXPECT_EQ(drawer->pieces[2].x, 15);
        // The selected piece is filled with the text's own colour and its letters take the
        // inverse.
        EXPECT_EQ(drawer->pieces[1].fill, colour);
        EXPECT_EQ(drawer->pieces[1].stroke, inverse);
        EXPECT_EQ(drawer->pieces[2].fill, *wxGREEN) << "the rest as before";
        EXPECT_EQ(drawer->pieces[2].stroke, colour);
    }
}
