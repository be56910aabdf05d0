// The style choosers, the common fill and stroke of a selection and the
// stroke and fill dialog, driven under the display with its result checked
// on the objects, the habitat and the undo history.
#include "CommandTestSupport.h"

#include <ModalDrive.h>
#include <TestSupport.h>
#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/dialogs/d2aDialogStyle.h>
#include <derav2a/canvas/src/dialogs/d2aExtStyleCollect.h>
#include <derav2a/canvas/src/dialogs/d2aStyleComboBoxes.h>

#include <gtest/gtest.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/gbsizer.h>
#include <wx/spinctrl.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>

using namespace canvastest;
using pelkotest::Choose;
using pelkotest::Drive;

namespace
{

// Red and green differ by 255 in the red channel and 200 in the green one, far beyond the
// tolerance of Near, so no pixel can pass for both.
const wxColour red(255, 0, 0), green(0, 200, 0);

// ---- choosers ----

struct ChooserFixture : ::testing::Test {
    ChooserFixture() : frame(new wxFrame(nullptr, wxID_ANY, "choosers")) {}
    // A top-level window is ended with Destroy, not delete. The choosers are locals of the test
    // bodies and are gone by now; a child still there would be deleted by the frame, though it was
    // never made with new.
    ~ChooserFixture() override { frame->Destroy(); }

    // Counts the selections that reach the frame.
    void CountAtParent()
    {
        // A command event climbs to the parent only if the box lets it pass, so the counter holds
        // the choices a dialog would hear of.
        frame->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ++seenByParent; });
    }

    wxFrame* frame;
    int seenByParent = 0;
};

TEST_F(ChooserFixture, EntriesShowTheValuesTheyStandFor)
{
    d2aStrokeStyleComboBox plain(frame, wxID_ANY, false), layered(frame, wxID_ANY, true);
    struct StrokeCase {
        // A style with the entry expected in the box without and with the layer entry; -1 means
        // that no entry stands for it. d2aSTROKE_LAYER, for example, gives -1 in the plain box and
        // 5 in the layered one.
        int style, plain, layered;
    };
    const StrokeCase strokes[] = {{d2aSTROKE_TRANSPARENT, 4, 4},  {d2aSTROKE_SOLID, 0, 0},
                                  {d2aSTROKE_DOT, 1, 1},          {d2aSTROKE_LONG_DASH, 2, 2},
                                  {d2aSTROKE_SHORT_DASH, -1, -1}, {d2aSTROKE_DOT_DASH, 3, 3},
                                  {d2aSTROKE_STIPPLE, -1, -1},    {d2aSTROKE_INHERIT, -1, -1},
                                  {d2aSTROKE_LAYER, -1, 5},       {d2aSTROKE_NULLSTROKE, -1, 5}};
    for (const StrokeCase& c : strokes) {
        EXPECT_EQ(plain.SelectionFor(c.style), c.plain) << c.style;
        EXPECT_EQ(layered.SelectionFor(c.style), c.layered) << c.style;
    }
    // Goes from entry to style and back. The other way round would not work for each style, as the
    // layer stroke and the null stroke share entry 5.
    for (int item = 0; item < 6; ++item)
        EXPECT_EQ(layered.SelectionFor(d2aStrokeStyleComboBox::StyleOf(item)), item);

    d2aFillComboBox fills(frame, wxID_ANY, false, nullptr), layeredFills(frame, wxID_ANY, true, nullptr);
    EXPECT_EQ(fills.SelectionFor(d2aFill(red, d2aFILL_TRANSPARENT)), 0);
    EXPECT_EQ(fills.SelectionFor(d2aFill(red, d2aFILL_SOLID)), 1);
    EXPECT_EQ(fills.SelectionFor(d2aFill(red, d2aFILL_CROSS_HATCH)), -1);
    // An empty fill has no entry in the plain box; in the layered one it stands for the layer's
    // fill, entry 2.
    EXPECT_EQ(fills.SelectionFor(d2aFill()), -1);
    EXPECT_EQ(layeredFills.SelectionFor(d2aFill()), 2);

    d2aColorComboBox colours(frame, wxID_ANY, false, nullptr), withNone(frame, wxID_ANY, true, nullptr);
    // The alpha decides, not the colour: black with alpha 0 is no colour, which the plain box
    // cannot show (-1) and the other shows as entry 0. Opaque black is a colour like any other and
    // takes entry 1, moved up by the extra entry.
    colours.SetColour(wxColour(0, 0, 0, 0));
    EXPECT_EQ(colours.GetSelection(), -1);
    colours.SetColour(red);
    EXPECT_EQ(colours.GetSelection(), 0);
    // The remembered entry has to move along when the colour is set by code, not only after a
    // choice by the user.
    EXPECT_EQ(colours.m_lastSelection, 0);
    EXPECT_EQ(withNone.SelectionFor(wxColour(0, 0, 0, 0)), 0);
    EXPECT_EQ(withNone.SelectionFor(wxColour(0, 0, 0, 255)), 1);
    EXPECT_EQ(withNone.GetCount(), 2u);
}

TEST_F(ChooserFixture, ColourChooserStartsFromTheCustomColours)
{
    CountAtParent();
    // The box is given a pointer to these sixteen colours, so the array is declared before it and
    // outlives it. One slot differs from the white ones, to show that the colours arrive in their
    // places.
    std::array<wxColour, 16> custom;
    custom.fill(*wxWHITE);
    custom[3] = green;
    d2aColorComboBox box(frame, wxID_ANY, false, custom.data());
    wxColour offered;
    pelkotest::ModalAnswers answers;
    answers.Then([&](wxDialog* dialog) {
        // The offered colour is read while the chooser is open and before the answer sets red,
        // since afterwards it is no longer at hand.
        offered = static_cast<wxColourDialog*>(dialog)->GetColourData().GetCustomColour(3);
        pelkotest::SetChooserColour(dialog, red);
        return int(wxID_OK);
    });
    // Picking the colour entry opens the chooser, so this returns only after the queued answer has
    // been used.
    Choose(&box, wxEVT_COMBOBOX, 0);
    EXPECT_EQ(offered, green);
    EXPECT_EQ(box.m_colour, red);
    EXPECT_EQ(box.m_lastSelection, 0);
    EXPECT_EQ(seenByParent, 1);
}

TEST_F(ChooserFixture, CancelledChooserPutsThePreviousEntryBack)
{
    CountAtParent();
    d2aFillComboBox box(frame, wxID_ANY, false, nullptr);
    pelkotest::ModalAnswers answers;
    // The very first choice cancelled: no entry, and the dialog never hears.
    answers.Then(wxID_CANCEL);
    // Nothing was chosen before, so Cancel goes back to -1 and the frame must not hear of the
    // attempt.
    Choose(&box, wxEVT_COMBOBOX, 1);
    EXPECT_EQ(box.GetSelection(), -1);
    EXPECT_EQ(seenByParent, 0);

    // The transparent entry needs no colour, so no chooser opens and no answer is queued for it.
    Choose(&box, wxEVT_COMBOBOX, 0);
    EXPECT_EQ(box.m_fill.GetStyle(), d2aFILL_TRANSPARENT);
    answers.Then(wxID_CANCEL);
    Choose(&box, wxEVT_COMBOBOX, 1);
    EXPECT_EQ(box.GetSelection(), 0);
    EXPECT_EQ(box.m_fill.GetStyle(), d2aFILL_TRANSPARENT);
    EXPECT_EQ(seenByParent, 1);

    // Chosen again while it is the entry: Cancel keeps the colour and goes on.
    answers.Then([](wxDialog* dialog) {
        pelkotest::SetChooserColour(dialog, wxColour(255, 0, 0));
        return int(wxID_OK);
    });
    // The entry changes from transparent to solid red here. The next choice picks the same entry
    // again, where Cancel has no other entry to go back to.
    Choose(&box, wxEVT_COMBOBOX, 1);
    answers.Then(wxID_CANCEL);
    Choose(&box, wxEVT_COMBOBOX, 1);
    EXPECT_EQ(box.GetSelection(), 1);
    EXPECT_EQ(box.m_fill.GetStyle(), d2aFILL_SOLID);
    EXPECT_EQ(box.m_fill.GetColour(), red);
    // The box had the stock fill as its value before the colour was set. Stock fills are shared,
    // so the new colour must go into a fill of the box's own.
    EXPECT_EQ(d2aStockFillTransparent->GetStyle(), d2aFILL_TRANSPARENT) << "the stock fill it started from";
    EXPECT_EQ(d2aStockFillTransparent->GetColour(), *wxWHITE);
    // The transparent entry, the red one and the red one chosen again make three; the two choices
    // that were taken back are not counted.
    EXPECT_EQ(seenByParent, 3);
    // No answer is left over, so each choice of the colour entry really opened a chooser.
    EXPECT_EQ(answers.Remaining(), 0u);
}

// One item of a box painted as the box paints it, into a white 80 x 24
// picture with black text.
template <class Box> wxImage Painted(const Box& box, int item, int flags)
{
    // OnDrawItem is not public in the boxes. The using declaration makes its name reachable, and
    // the member pointer taken through it still belongs to the class that declares the method, so
    // it can be called on a plain Box without a cast.
    struct Open : Box {
        using Box::OnDrawItem;
    };
    wxBitmap picture(80, 24);
    {
        // The inner block ends the life of the memory DC before the picture is converted; a bitmap
        // still selected into a DC should not be read.
        wxMemoryDC dc(picture);
        // Background and text colour are set here, so that the pixel checks do not depend on the
        // desktop theme.
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetTextForeground(*wxBLACK);
        (box.*(&Open::OnDrawItem))(dc, wxRect(0, 0, 80, 24), item, flags);
    }
    return picture.ConvertToImage();
}

bool Near(const wxImage& image, int x, int y, const wxColour& colour)
{
    // Each channel may be off by less than 40, which leaves room for smoothed edges: a red of 216
    // still passes for 255, one of 215 does not. The channels are promoted to int, so a negative
    // difference is handled by abs.
    return std::abs(image.GetRed(x, y) - colour.Red()) < 40 &&
           std::abs(image.GetGreen(x, y) - colour.Green()) < 40 &&
           std::abs(image.GetBlue(x, y) - colour.Blue()) < 40;
}

int CountNear(const wxImage& image, const wxColour& colour)
{
    // A count of 0 says that the colour appears nowhere in the picture, which one probed pixel
    // could not show.
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += Near(image, x, y, colour) ? 1 : 0;
    return count;
}

// Rows of a column darker than mid grey.
int DarkRows(const wxImage& image, int x)
{
    // The red channel is enough, as this is used for black lines and text on white. A pure red
    // pixel would count as light.
    int rows = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        rows += image.GetRed(x, y) < 128 ? 1 : 0;
    return rows;
}

TEST_F(ChooserFixture, ClosedBoxesShowSwatchesTextsAndSampleLines)
{
    // This flag marks the painting of the closed box; flags of 0 stand for a row of the open list.
    const int control = wxODCB_PAINTING_CONTROL;
    d2aColorComboBox colours(frame, wxID_ANY, true, nullptr);
    colours.m_colour = red;
    wxImage swatch = Painted(colours, 1, control);
    EXPECT_TRUE(Near(swatch, 40, 12, red));
    EXPECT_TRUE(Near(swatch, 1, 1, *wxWHITE)) << "inset by 3";
    EXPECT_TRUE(Near(swatch, 3, 12, *wxBLACK)) << "framed in black";
    EXPECT_EQ(CountNear(Painted(colours, 1, 0), red), 0) << "a list row is its text";
    colours.m_colour = wxColour(0, 0, 0, 0);
    const wxImage none = Painted(colours, 0, control);
    EXPECT_TRUE(Near(none, 3, 12, *wxWHITE)) << "no swatch for no colour";
    // The picture has 80 x 24 = 1920 pixels, and those not near white must be the text, as the
    // check before found no frame.
    EXPECT_GT(80 * 24 - CountNear(none, *wxWHITE), 0) << "but the text Transparent";

    d2aFillComboBox fills(frame, wxID_ANY, false, nullptr);
    fills.m_fill = d2aFill(green, d2aFILL_SOLID);
    EXPECT_TRUE(Near(Painted(fills, 1, control), 40, 12, green));
    EXPECT_EQ(CountNear(Painted(fills, 0, control), green), 0) << "only the colour entry shows a swatch";
    fills.m_fill = d2aFill(green, d2aFILL_CROSS_HATCH);
    EXPECT_EQ(CountNear(Painted(fills, 1, control), green), 0) << "a hatch shows the text";

    d2aStrokeStyleComboBox strokes(frame, wxID_ANY, true);
    // The stroke box draws its sample line in the closed box and in the list alike, unlike the
    // colour box, whose list rows are text.
    for (int flags : {control, 0}) {
        const wxImage solid = Painted(strokes, 0, flags);
        EXPECT_EQ(DarkRows(solid, 40), 3) << "a 3-pixel sample line, flags " << flags;
        // Columns 6 to 73 lie strictly inside the line, which runs from 5 to 75, so its smoothed
        // ends are left out. The assertion stops at the first gap instead of reporting each
        // column.
        for (int x = 6; x < 74; ++x)
            ASSERT_LT(solid.GetRed(x, 12), 128) << "solid from x+5 to x+w-5: " << x;
        EXPECT_GT(solid.GetRed(2, 12), 128) << "it starts 5 pixels in";
        // Entries 4 and 5 are no line and the layer's line, for which there is no sample to draw.
        for (int item : {4, 5}) {
            const wxImage text = Painted(strokes, item, flags);
            int across = 0;
            for (int x = 6; x < 74; ++x)
                across += text.GetRed(x, 12) < 128 ? 1 : 0;
            // A line would darken all 68 columns of this row; letters leave gaps and stay below
            // 40.
            EXPECT_LT(across, 40) << "item " << item << " is its text";
            // Three columns are looked at together, because a single one may fall between two
            // letters.
            EXPECT_GT(DarkRows(text, 40) + DarkRows(text, 30) + DarkRows(text, 50), 0) << item;
        }
    }
}

// ---- common style of a selection ----

using CollectTest = CommandFixture;

TEST_F(CollectTest, OnlyWhatAllTakenObjectsShareStaysSet)
{
    auto* a = new d2aRect(0, 0, 10, 10);
    auto* b = new d2aRect(20, 0, 10, 10);
    auto* line = new d2aPolylineL;
    auto* fixed = new d2aRect(40, 0, 10, 10);
    // The objects are selected as they are added, because the collecting below looks only at
    // selected children.
    for (d2aCanvasObject* object : std::initializer_list<d2aCanvasObject*>{a, b, line, fixed}) {
        Drawing()->Append(object);
        object->SetSelected(true);
    }
    a->SetFill(d2aFill(red, d2aFILL_SOLID));
    b->SetFill(d2aFill(red, d2aFILL_SOLID));
    a->SetStroke(d2aStroke(green, 2.0, d2aSTROKE_SOLID));
    b->SetStroke(d2aStroke(green, 3.0, d2aSTROKE_SOLID));
    line->SetStroke(d2aStroke(green, 2.0, d2aSTROKE_SOLID));
    fixed->SetFixedStyle(true);
    // The green fill would spoil the common red if this object were taken, so the result also
    // shows that an object with a fixed style is left out.
    fixed->SetFill(d2aFill(green, d2aFILL_SOLID));

    d2aExtFill fill;
    d2aExtStroke stroke;
    const d2aCanvasObjectList* children = Parent()->GetChildObjectList();
    // The return value is the number of objects taken. For the fill these are a and b, as a line
    // takes no fill; for the stroke the line comes third. The widths 2, 3 and 2 differ, so only
    // the width stays unset.
    EXPECT_EQ(d2aSetExtFill(fill, children, d2aCanvasOFlags::Selected, nullptr), 2);
    EXPECT_EQ(d2aSetExtStroke(stroke, children, d2aCanvasOFlags::Selected, nullptr), 3);
    EXPECT_TRUE(fill.IsSet());
    EXPECT_EQ(fill.GetFill().GetColour(), red);
    EXPECT_TRUE(stroke.IsStyleSet());
    EXPECT_TRUE(stroke.IsColourSet());
    EXPECT_FALSE(stroke.IsWidthSet());
    // Objects taken carry the Bin2 mark afterwards. The line can have it only from the stroke, as
    // the fill passed it over.
    EXPECT_TRUE(line->GetBin2());
    EXPECT_FALSE(fixed->GetBin2());

    b->SetFill(d2aFill(green, d2aFILL_SOLID));
    d2aExtFill mixed;
    d2aSetExtFill(mixed, children, d2aCanvasOFlags::Selected, nullptr);
    // Red and green have no common value, so the result is not set at all, rather than holding the
    // first or the last fill found.
    EXPECT_FALSE(mixed.IsSet());
}

TEST_F(CollectTest, ChordsCountOnlyForTheStrokeAndReleasedObjectsNotAtAll)
{
    auto* open = new d2aArc(0, 0, 5, 0, 90, false);
    // The last argument makes the arc a chord; the first arc, with false, stays open.
    auto* chord = new d2aArc(0, 0, 5, 0, 90, true);
    auto* ellipticChord = new d2aEllipticArc(0, 0, 10, 5, 0, 90, true);
    auto* released = new d2aRect(0, 0, 10, 10);
    for (d2aCanvasObject* object :
         std::initializer_list<d2aCanvasObject*>{open, chord, ellipticChord, released}) {
        Drawing()->Append(object);
        object->SetSelected(true);
        object->SetFill(d2aFill(red, d2aFILL_SOLID));
        object->SetStroke(d2aStroke(green, 1.0, d2aSTROKE_SOLID));
    }
    // Released while still selected and styled like the others, so that nothing but the release
    // can keep it out.
    Parent()->ReleaseChild(released);
    const d2aCanvasObjectList* children = Parent()->GetChildObjectList();
    d2aExtFill fill;
    d2aExtStroke stroke;
    // Only the open arc counts for the fill, while all three arcs count for the stroke.
    EXPECT_EQ(d2aSetExtFill(fill, children, d2aCanvasOFlags::Selected, nullptr), 1);
    EXPECT_EQ(d2aSetExtStroke(stroke, children, d2aCanvasOFlags::Selected, nullptr), 3);
    EXPECT_TRUE(chord->GetBin2()) << "marked by the stroke";
    EXPECT_FALSE(released->GetBin2());
}

TEST_F(CollectTest, ObjectOnItsLayersFillGivesTheLayersFillWhenTheTableIsGiven)
{
    auto* box = new d2aRect(0, 0, 10, 10);
    Drawing()->Append(box);
    box->SetSelected(true);
    d2aLayers* layers = Drawing()->GetLayerSetup();
    ASSERT_TRUE(layers);
    layers->GetFill(box->GetLayer()); // the layer exists
    d2aFill layerFill(green, d2aFILL_SOLID);
    layers->SetFill(box->GetLayer(), layerFill);

    d2aExtFill withTable, withoutTable;
    // The box has no fill of its own. With the table the layer's green is looked up; without it
    // the result is set but empty.
    d2aSetExtFill(withTable, Parent()->GetChildObjectList(), d2aCanvasOFlags::Selected, layers);
    d2aSetExtFill(withoutTable, Parent()->GetChildObjectList(), d2aCanvasOFlags::Selected, nullptr);
    EXPECT_EQ(withTable.GetFill().GetColour(), green);
    // Set with no data means that the objects agree on having no fill, which must stay distinct
    // from unset, where they disagree.
    EXPECT_TRUE(withoutTable.IsSet());
    EXPECT_FALSE(withoutTable.GetFill().GetData());
}

// ---- the dialog ----

struct DialogStyleTest : CommandFixture {
    DialogStyleTest() : part(new d2aDrawingPart(100, 80, new d2aBlindDrawer2D(100, 80)))
    {
        // The edit function is given the part alone and finds the selection and the drawing
        // through what the part shows.
        part->SetShowObject(Parent());
    }

    // Adds a rectangle with a red stroke of the given width, round joins, butt caps and a green
    // fill. The tests rely on these values when they check which toggles are down and what comes
    // back after an edit.
    d2aRect* Rect(double width, bool selected = true)
    {
        auto* rect = new d2aRect(0, 0, 10, 10);
        Drawing()->Append(rect);
        d2aStroke stroke(red, width, d2aSTROKE_SOLID);
        stroke.SetJoin(wxJOIN_ROUND);
        stroke.SetCap(wxCAP_BUTT);
        rect->SetStroke(stroke);
        rect->SetFill(d2aFill(green, d2aFILL_SOLID));
        rect->SetSelected(selected);
        return rect;
    }

    // Runs the edit of the selection with the given steps and then ends the dialog with the
    // button. The steps have to be queued first, since the call blocks while the dialog is open.
    // Returns what the edit reports: true after OK, false after Cancel.
    bool Edit(std::function<void(d2aDialogStyle&)> drive, int button = wxID_OK)
    {
        pelkotest::ModalAnswers answers;
        Drive<d2aDialogStyle>(answers, drive, button);
        const bool applied = d2aEditSelectedExtStyle(part.Get());
        // An answer left over would mean that no dialog came up and the steps never ran.
        EXPECT_EQ(answers.Remaining(), 0u);
        return applied;
    }

    d2aSmrtPtr<d2aDrawingPart> part;
};

TEST(DialogStyle, StrokeRowsSitInAGridWithTenPixelGaps)
{
    d2aDialogStyle dialog(nullptr, false, true, true);
    auto* grid = dynamic_cast<wxGridBagSizer*>(dialog.GetStyleBox()->GetContainingSizer());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->GetHGap(), 10);
    EXPECT_EQ(grid->GetVGap(), 10);
    // The position is given as row and column: the style box is in the first row, with column 0
    // left of it.
    EXPECT_EQ(grid->GetItemPosition(dialog.GetStyleBox()), wxGBPosition(0, 1));
}

// Escape in an open list closes the list and leaves the dialog open; a
// dialog ended with a list still open closes it before the box goes, which
// the toolkit would otherwise report from the list's last drawing.
TEST_F(DialogStyleTest, EscapeClosesAnOpenListAndAnEndedDialogClosesItFirst)
{
    Rect(20);
    wxUIActionSimulator user;
    const auto settle = [](const std::function<bool()>& done) {
        // Up to 200 rounds of handling events and sleeping 5 ms, so about one second at most. The
        // condition is asked once more at the end, so a state reached in the last round still
        // counts.
        for (int i = 0; i < 200 && !done(); ++i) {
            wxYield();
            wxMilliSleep(5);
        }
        return done();
    };
    const auto open = [&](wxComboCtrl& box) {
        box.GetParent()->Raise();
        user.MouseMove(box.GetScreenRect().GetPosition() + box.GetSize() / 2);
        // A condition that is never met makes this a plain wait of about a second, which gives the
        // raised window and the pointer time to arrive before the click.
        settle([] { return false; });
        user.MouseClick();
        return settle([&] { return box.IsPopupShown(); });
    };
    // The steps only take notes and the checks come after the edit: an assertion that fails inside
    // the lambda would leave just the lambda, not the test.
    bool opened = false, stayed = false, listClosed = false, openAtEnd = false;
    Edit(
        [&](d2aDialogStyle& dialog) {
            wxComboCtrl& box = *dialog.GetStyleBox();
            opened = open(box);
            user.Char(WXK_ESCAPE);
            listClosed = settle([&] { return !box.IsPopupShown(); });
            stayed = dialog.IsModal();
            // The list is opened again and left so on purpose; the Cancel that follows ends the
            // dialog over an open list.
            openAtEnd = open(box);
        },
        wxID_CANCEL);
    ASSERT_TRUE(opened) << "a click did not open the list";
    EXPECT_TRUE(listClosed) << "Escape left the list open";
    EXPECT_TRUE(stayed) << "Escape in the open list ended the dialog";
    EXPECT_TRUE(openAtEnd) << "the list was not open when the dialog ended";
}

TEST_F(DialogStyleTest, UntouchedWidthKeepsEachObjectsWidthInOneStep)
{
    d2aRect* a = Rect(20);
    d2aRect* b = Rect(30);
    // The dialog shows widths times this scale, so the 20 and 30 of the objects would read 0.2 and
    // 0.3. As they differ, the field stays empty.
    Drawing()->SetUnitsScale(0.01);
    wxString shown;
    // Starts at -2 because -1 is a real answer, no entry selected, and would hide that the steps
    // never ran.
    int style = -2;
    wxColour colour;
    ASSERT_TRUE(Edit([&](d2aDialogStyle& dialog) {
        shown = dialog.GetWidthControl()->GetTextValue();
        style = dialog.GetStyleBox()->GetSelection();
        colour = dialog.GetColourBox()->m_colour;
        EXPECT_TRUE(dialog.GetToggle(d2aDialogStyle::ID_CORNER_ROUND)->GetValue());
        EXPECT_TRUE(dialog.GetToggle(d2aDialogStyle::ID_CAP_BUTT)->GetValue());
        // A new colour for both; nothing else touched.
        dialog.GetColourBox()->SetColour(green);
    }));
    EXPECT_EQ(shown, "");
    EXPECT_EQ(style, 0);
    EXPECT_EQ(colour, red);
    // An empty width field means keep, so each object has its own width still while both take the
    // new colour.
    EXPECT_FLOAT_EQ(a->GetStroke().GetWidth(), 20);
    EXPECT_FLOAT_EQ(b->GetStroke().GetWidth(), 30);
    EXPECT_EQ(a->GetStroke().GetColour(), green);
    EXPECT_EQ(b->GetStroke().GetColour(), green);
    Processor()->Undo();
    EXPECT_EQ(a->GetStroke().GetColour(), red);
    EXPECT_EQ(b->GetStroke().GetColour(), red);
    // One undo gave both objects their red back and nothing is left to undo, so the change of two
    // objects was a single step.
    EXPECT_FALSE(Processor()->CanUndo());
}

TEST_F(DialogStyleTest, ClampedWidthIsOnlyShownAndATypedOneIsTaken)
{
    // With the scale 0.01 a width of 700 is 7.0 in the dialog, above the 5.0 at which the field
    // stops.
    d2aRect* a = Rect(700);
    d2aRect* b = Rect(700);
    Drawing()->SetUnitsScale(0.01);
    wxString shown;
    ASSERT_TRUE(Edit([&](d2aDialogStyle& dialog) {
        shown = dialog.GetWidthControl()->GetTextValue();
        dialog.GetColourBox()->SetColour(green);
    }));
    EXPECT_EQ(shown, "5.0");
    // The shown 5.0 would be 500 if it were written back; the width stays 700 because the user did
    // not touch the field.
    EXPECT_FLOAT_EQ(a->GetStroke().GetWidth(), 700);

    // Typed, never confirmed with Enter or Tab: taken at OK.
    ASSERT_TRUE(Edit([](d2aDialogStyle& dialog) { dialog.GetWidthControl()->SetValue("0.5"); }));
    // 0.5 divided by the scale 0.01 gives 50, and a typed width goes to both objects.
    EXPECT_FLOAT_EQ(a->GetStroke().GetWidth(), 50);
    EXPECT_FLOAT_EQ(b->GetStroke().GetWidth(), 50);
}

// The width typed with the keys and the decimal mark of the other
// convention: the locale's separator shows and the width is the one typed.
// The control's own field takes only the locale's mark, so without help
// 2,5 became 25 and 0,5 the maximum.
TEST_F(DialogStyleTest, WidthTypedWithEitherDecimalMark)
{
    d2aRect* a = Rect(20);
    Drawing()->SetUnitsScale(0.01);
    struct Case {
        const char* locale;
        const char* typed;
        const char* shown;
        float width;
    };
    // Widths are the typed number divided by 0.01, so 2,5 gives 250. The last row types the
    // locale's own mark, which has to go on working. Neighbouring rows expect different widths, so
    // a row that changes nothing fails on the width left by the row before.
    const Case cases[] = {{"C.UTF-8", "2,5", "2.5", 250},
                          {"C.UTF-8", "0,5", "0.5", 50},
                          {"de_DE.UTF-8", "2.5", "2,5", 250},
                          {"de_DE.UTF-8", "0,3", "0,3", 30}};
    wxUIActionSimulator user;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << " " << c.typed);
        wxString shown;
        const bool ran = pelkotest::WithLocale(c.locale, [&] {
            ASSERT_TRUE(Edit([&](d2aDialogStyle& dialog) {
                wxSpinCtrlDouble& width = *dialog.GetWidthControl();
                dialog.Raise();
                width.SetFocus();
                // The whole text is selected, so that the keys replace the shown width. The short
                // wait after it, about 100 ms, lets the focus arrive; keys sent earlier could be
                // lost.
                width.SetSelection(-1, -1);
                for (int i = 0; i < 20; ++i) {
                    wxYield();
                    wxMilliSleep(5);
                }
                user.Text(c.typed);
                // Waits until the field shows the expected text, for about a second at most. If it
                // never does, the loop just ends and the comparison after the edit reports what
                // was there.
                for (int i = 0; i < 200 && width.GetTextValue() != c.shown; ++i) {
                    wxYield();
                    wxMilliSleep(5);
                }
                shown = width.GetTextValue();
            }));
        });
        // A locale that could not be used skips its row instead of failing it.
        if (!ran)
            continue;
        EXPECT_EQ(shown, c.shown);
        EXPECT_FLOAT_EQ(a->GetStroke().GetWidth(), c.width);
    }
}

TEST_F(DialogStyleTest, SwitchingALineOnShowsTheBaseStroke)
{
    d2aRect* a = Rect(20);
    // The hidden line keeps red and 20, so the black and 0.3 found later can come only from the
    // base stroke and not from the object.
    a->SetStroke(d2aStroke(red, 20.0, d2aSTROKE_TRANSPARENT));
    bool enabledBefore = true;
    wxString width;
    ASSERT_TRUE(Edit([&](d2aDialogStyle& dialog) {
        // True if either control is enabled, so the check after the edit demands that both are
        // off. The flag starts as true and fails if the steps never ran.
        enabledBefore = dialog.GetColourBox()->IsEnabled() || dialog.GetWidthControl()->IsEnabled();
        EXPECT_EQ(dialog.GetStyleBox()->GetSelection(), 4);
        // Entry 0 is the solid line. Going through Choose sends the event, which is what makes the
        // dialog fill in the other attributes.
        Choose(dialog.GetStyleBox(), wxEVT_COMBOBOX, 0);
        width = dialog.GetWidthControl()->GetTextValue();
        EXPECT_TRUE(dialog.GetToggle(d2aDialogStyle::ID_CORNER_MITER)->GetValue());
        EXPECT_TRUE(dialog.GetToggle(d2aDialogStyle::ID_CAP_BUTT)->GetValue());
        EXPECT_EQ(dialog.GetColourBox()->m_colour, wxColour(0, 0, 0));
    }));
    EXPECT_FALSE(enabledBefore);
    EXPECT_EQ(width, "0.3");
    const d2aStroke& stroke = a->GetStroke();
    EXPECT_EQ(stroke.GetStyle(), d2aSTROKE_SOLID);
    EXPECT_EQ(stroke.GetColour(), wxColour(0, 0, 0));
    // No units scale is set in this test, so the 0.3 of the field is stored as it is.
    EXPECT_FLOAT_EQ(stroke.GetWidth(), 0.3f);
    EXPECT_EQ(stroke.GetJoin(), wxJOIN_MITER);
    EXPECT_EQ(stroke.GetCap(), wxCAP_BUTT);
}

TEST_F(DialogStyleTest, KnownAttributesComeBackAfterNoLine)
{
    d2aRect* a = Rect(20);
    ASSERT_TRUE(Edit([](d2aDialogStyle& dialog) {
        // Entry 4 is no line: the controls are switched off and the width is emptied. Entry 1, the
        // dotted line, has to bring the object's own attributes back, not those of the base
        // stroke.
        Choose(dialog.GetStyleBox(), wxEVT_COMBOBOX, 4);
        EXPECT_FALSE(dialog.GetColourBox()->IsEnabled());
        EXPECT_EQ(dialog.GetWidthControl()->GetTextValue(), "");
        Choose(dialog.GetStyleBox(), wxEVT_COMBOBOX, 1);
        EXPECT_EQ(dialog.GetColourBox()->m_colour, wxColour(255, 0, 0));
        EXPECT_TRUE(dialog.GetToggle(d2aDialogStyle::ID_CORNER_ROUND)->GetValue());
        // Corners behave as one group.
        Choose(dialog.GetToggle(d2aDialogStyle::ID_CORNER_BEVEL), wxEVT_TOGGLEBUTTON);
        EXPECT_FALSE(dialog.GetToggle(d2aDialogStyle::ID_CORNER_ROUND)->GetValue());
    }));
    EXPECT_EQ(a->GetStroke().GetStyle(), d2aSTROKE_DOT);
    EXPECT_EQ(a->GetStroke().GetColour(), red);
    // The width was emptied on the way and nothing was typed, so the object's 20 has to survive.
    EXPECT_FLOAT_EQ(a->GetStroke().GetWidth(), 20);
    EXPECT_EQ(a->GetStroke().GetJoin(), wxJOIN_BEVEL);
}

TEST_F(DialogStyleTest, CancelChangesNothing)
{
    d2aRect* a = Rect(20);
    const d2aStroke before = a->GetStroke();
    EXPECT_FALSE(
        Edit([](d2aDialogStyle& dialog) { Choose(dialog.GetStyleBox(), wxEVT_COMBOBOX, 4); }, wxID_CANCEL));
    // The same data, not just equal values: Cancel must not even set the old stroke again.
    EXPECT_EQ(a->GetStroke().GetData(), before.GetData());
    EXPECT_FALSE(Processor()->CanUndo());
    // The collecting marks the objects it takes with Bin2, and the mark must not outlast a
    // cancelled edit.
    EXPECT_FALSE(a->GetBin2());
}

TEST_F(DialogStyleTest, WithoutSelectionTheHabitatsStyleIsEdited)
{
    // An object is there but not selected, so it is the missing selection, not an empty drawing,
    // that sends the edit to the habitat.
    Rect(20, false);
    d2aHabitat* habitat = Drawing()->GetHabitat();
    const d2aStroke before = habitat->GetOwnStroke();
    // Starts from a known green, so that the red found later is the dialog's. The former stroke is
    // kept and put back at the end.
    habitat->SetStroke(d2aStroke(green, 1.0, d2aSTROKE_SOLID));
    wxString title;
    ASSERT_TRUE(Edit([&](d2aDialogStyle& dialog) {
        title = dialog.GetTitle();
        EXPECT_TRUE(dialog.GetFillBox()->IsEnabled());
        dialog.GetColourBox()->SetColour(red);
    }));
    EXPECT_EQ(title, "Global stroke and fill");
    EXPECT_EQ(habitat->GetOwnStroke().GetColour(), red);
    // The habitat is changed directly in this case, without a step in the history.
    EXPECT_FALSE(Processor()->CanUndo());
    habitat->SetStroke(before);
}

TEST_F(DialogStyleTest, SelectionWithoutFillsLeavesTheFillAlone)
{
    auto* line = new d2aPolylineL;
    Drawing()->Append(line);
    line->SetStroke(d2aStroke(red, 2.0, d2aSTROKE_SOLID));
    // The line has a fill although it takes none in the dialog, so an unwanted write would show.
    line->SetFill(d2aFill(green, d2aFILL_SOLID));
    line->SetSelected(true);
    ASSERT_TRUE(Edit([](d2aDialogStyle& dialog) {
        EXPECT_FALSE(dialog.GetFillBox()->IsEnabled());
        // Set by code in spite of the disabled box: a fill that the selection cannot take must not
        // be applied even if the box holds one, while the stroke colour still goes through.
        dialog.GetFillBox()->SetFill(d2aFill(red, d2aFILL_SOLID));
        dialog.GetColourBox()->SetColour(green);
    }));
    EXPECT_EQ(line->GetFill().GetColour(), green);
    EXPECT_EQ(line->GetStroke().GetColour(), green);
}

} // namespace
