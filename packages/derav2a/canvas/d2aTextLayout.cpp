// The text object's layout and drawing: line boxes, the cached text box,
// the caret point, the readability turn, frame, background, selection,
// caret and edit frame, the hit test, generated pins and glyph outlines.
#include <derav2a/canvas/d2aText.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aHitTestRectangle.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aShape.h>
#include <derav2a/canvas/d2aVectorPath.h>

#include <algorithm>

namespace
{

// Selected characters are drawn in the text colour's opposite: dark on a
// light text colour, light on a dark one.
constexpr int lightColourSum = 576;

// The stroke font kind, whose glyphs are lines drawn with a width.
constexpr int strokeFontType = 3;

} // namespace

// Splits the text at line feeds and hands each line to visit as [start, end), the feed left out.
// With all set, the empty line after a last feed counts too: "a\n" gives (0, 0, 1) and (1, 2, 2),
// without it only the first. Empty text gives one empty line with all set and none without.
template <typename Visit> void d2aText::ForEachLine(bool all, Visit visit) const
{
    const int length = static_cast<int>(m_text.length());
    int start = 0;
    for (int index = 0; all ? start <= length : start < length; ++index) {
        const size_t feed = m_text.find('\n', start);
        const int end = feed == wxString::npos ? length : static_cast<int>(feed);
        visit(Line{index, start, end});
        start = end + 1;
    }
}

d2aBoundingBox d2aText::LineBox(const Line& line) const
{
    d2aBoundingBox box;
    if (line.end > line.start) {
        box = m_font.GetTextExtent(m_text.Mid(line.start, line.end - line.start), m_alignment);
    } else {
        // No width, the height of a bar, at the x the alignment gives.
        const d2aBoundingBox bar = m_font.GetTextExtent("|", m_alignment);
        box = d2aBoundingBox(0, bar.GetMinY(), 0, bar.GetMaxY());
    }
    box.Translate(0, line.index * LineDirection() * LineStep());
    return box;
}

// Measures the text in its own coordinates and, although const, refreshes m_textBox, which the
// drawing and caret code read directly. The cached box is returned only while the caret flag is
// on, so whatever alters the layout in that state has to set m_changed; without the flag each call
// measures anew.
d2aBoundingBox d2aText::DoGetUnTransformedBbox(int) const
{
    if (!m_changed && (m_textflags & d2aTEXTFLAG_CARET))
        return m_textBox;
    d2aBoundingBox box;
    if (m_text.empty())
        box = m_font.GetTextExtent("|", m_alignment);
    else
        ForEachLine(true, [&](const Line& line) { box.Expand(LineBox(line)); });
    m_textBox = box;
    m_changed = false;
    return box;
}

// Turns the index m_caret into a point in the text's own coordinates. For empty text it reads
// m_textBox, so the box must have been measured before. An index outside the text, such as -1,
// matches no line and leaves the old point in place.
void d2aText::ComputeCaretPoint()
{
    if (m_text.empty()) {
        m_caretPoint = {m_textBox.GetMinX(), m_textBox.GetMinY()};
        return;
    }
    bool found = false;
    ForEachLine(true, [&](const Line& line) {
        if (found || m_caret < line.start || m_caret > line.end)
            return;
        found = true;
        const d2aBoundingBox box = LineBox(line);
        const int n = m_caret - line.start;
        double x = box.GetMinX() + m_font.GetTextExtent(m_text.Mid(line.start, n)).GetWidth();
        if (n >= 2)
            x +=
                m_font.GetKerning(m_text.GetChar(line.start + n - 2), m_text.GetChar(line.start + n - 1)) / 2;
        m_caretPoint = {x, box.GetMinY()};
    });
}

// Does nothing while m_bbox is still valid. Otherwise it measures first, as that also refreshes
// m_textBox for ComputeCaretPoint, and maps only m_bbox to the world at the end; the text box and
// caret point stay local.
bool d2aText::DoUpdate(int, const d2aBoundingBox&, const d2aBoundingBox&, const d2aBoundingBox&)
{
    if (m_bbox.GetValid())
        return false;
    m_bbox = DoGetUnTransformedBbox(0);
    if ((m_textflags & d2aTEXTFLAG_CARET) || m_text.empty())
        ComputeCaretPoint();
    // Raises the pixel margin to at least 2 while editing and never lowers a larger one.
    if (GetEditingRender())
        m_pixelExtend = std::max<std::uint16_t>(m_pixelExtend, 2);
    m_bbox.MapBbox(m_lworld);
    return true;
}

// Gives the identity, or a half turn about the middle of the text box for text that would read
// upside down.
d2aAffineMatrix d2aText::GetUprightMatrix(const d2aIterC& ic) const
{
    // The cosine and sine of 10 degrees: turned text stays as it is until
    // it leans more than 10 degrees past the vertical.
    constexpr double C = 0.984807753, S = 0.1736481776;
    const d2aAffineMatrix& t = ic.GetTransform();
    const bool yUp = ic.GetDrawer2D() && ic.GetDrawer2D()->GetYaxis();
    const double lean = yUp ? -S : S;
    d2aAffineMatrix upright;
    // Both sides grow alike with a uniform scale, so only the direction counts. Values (0,0) = -1
    // and (0,1) = 0, a half turn, give 0 > -0.98 and the text is turned. With y up, (0,0) = 0 and
    // (0,1) = 1 give -0.17 > 0 and it stays, while (0,1) = -1 turns it.
    if (t.GetValue(0, 1) * lean > t.GetValue(0, 0) * C) {
        const d2aBoundingBox box = DoGetUnTransformedBbox(0);
        upright.Mirror(true, true);
        // Mirroring both axes moves the box across the origin, and this brings it back onto
        // itself: x from 2 to 10 becomes -10 to -2, and adding 12 gives 2 to 10 again.
        upright.Translate(box.GetMinX() + box.GetMaxX(), box.GetMinY() + box.GetMaxY());
    }
    return upright;
}

// ------------------------------------------------------- caret by a point

int d2aText::CaretInLine(const Line& line, double x) const
{
    const d2aBoundingBox box = LineBox(line);
    const double x0 = box.GetMinX();
    double p = x0;
    double cellStart = x0;
    for (int j = line.start; j < line.end; ++j) {
        const wxChar c = m_text.GetChar(j);
        const double kerning = j > line.start ? m_font.GetKerning(m_text.GetChar(j - 1), c) : 0.0;
        // A cell ends halfway through the kerning with the character before it; p takes the other
        // half below, so the pen advances by the full kerning.
        const double cellEnd = p + m_font.GetWidth(c) + kerning / 2;
        // The middle of a cell decides. With two characters 10 wide, no kerning and the box at 0,
        // x = 4 gives the first index, 5 the second, and 15 falls through to line.end.
        if (x < (cellEnd + cellStart) / 2)
            return j;
        p = cellEnd + kerning / 2;
        cellStart = cellEnd;
    }
    return line.end;
}

// Places the caret by a point in the text's own coordinates. The first line whose band holds y
// wins, each band being widened by half the line space on both sides.
void d2aText::SetCaretLocal(double x, double y)
{
    int caret = 0;
    bool hit = false;
    const int s = LineDirection();
    const double half = m_linespace / 2;
    ForEachLine(true, [&](const Line& line) {
        if (hit)
            return;
        const d2aBoundingBox box = LineBox(line);
        bool inLine = box.GetMinY() - half <= y && y < box.GetMaxY() + half;
        if (line.index == 0)
            inLine = inLine || (s == 1 && y < box.GetMaxY() + half) || (s == -1 && y >= box.GetMinY() - half);
        if (!inLine)
            return;
        hit = true;
        caret = line.end == line.start ? line.start : CaretInLine(line, x);
    });
    // Keeps the caret out of the characters before m_firstEditable, also when no line was hit and
    // caret is still 0.
    m_caret = std::max(caret, m_firstEditable);
    SetPending(true);
}

// ----------------------------------------------------------------- drawing

void d2aText::DrawBoxRect(d2aIterC& ic)
{
    ic.GetDrawer2D()->DrawRoundedRectangle(m_textBox.GetMinX(), m_textBox.GetMinY(), m_textBox.GetWidth(),
                                           m_textBox.GetHeight(), 0);
}

// Draws the piece with the text colour as its background fill and black or white as its stroke,
// then puts the drawer's fill and stroke back for the unselected text that follows.
void d2aText::DrawSelected(d2aIterC& ic, const wxString& piece, double x, double y, int alignment)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    drawer->SuspendFixedStyle();
    const d2aFill fill = drawer->GetDrawerFill();
    const d2aStroke stroke = drawer->GetDrawerStroke();
    const wxColour colour = drawer->GetActiveStroke().GetColour();
    drawer->SetDrawerFill(d2aFill(colour, d2aFILL_SOLID));
    // The sum runs from 0 to 765: white (765) gets black characters, a grey of 128 (384) gets
    // white ones, and 192 in each channel (576) still counts as dark.
    const bool light = colour.Red() + colour.Green() + colour.Blue() > lightColourSum;
    if (const d2aStroke* inverse = light ? d2aStockStrokeBlack : d2aStockStrokeWhite)
        drawer->SetDrawerStroke(*inverse);
    drawer->DrawText(piece, x, y, alignment, true);
    drawer->SetDrawerFill(fill);
    drawer->SetDrawerStroke(stroke);
    drawer->ResumeFixedStyle();
}

// Draws a line in up to three pieces, left to right. In "hello" with selection 1 to 3 these are
// "h", "el" and "lo". Only the start x depends on the alignment; the pieces themselves are all
// placed by their top left corner.
void d2aText::DrawPartlySelected(d2aIterC& ic, const Line& line, double y, bool background)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    const d2aBoundingBox box =
        m_font.GetTextExtent(m_text.Mid(line.start, line.end - line.start), m_alignment);
    double x = box.GetMinX();
    const double top = y + box.GetMaxY();
    constexpr int topLeft = wxMINX | wxMAXY;
    const int from = std::max(m_selectionStart, line.start);
    const int to = std::min(m_selectionEnd, line.end);
    const wxString before = m_text.Mid(line.start, from - line.start);
    const wxString selected = m_text.Mid(from, to - from);
    const wxString after = m_text.Mid(to, line.end - to);
    if (!before.empty()) {
        drawer->DrawText(before, x, top, topLeft, background);
        x += m_font.GetTextExtent(before).GetWidth();
        // Drawing the pieces apart would lose the kerning across the cut, so it is added by hand.
        // The selected piece is empty when the selection merely touches an end of the line.
        if (!selected.empty())
            x += m_font.GetKerning(before.Last(), selected[0]);
    }
    if (!selected.empty()) {
        DrawSelected(ic, selected, x, top, topLeft);
        x += m_font.GetTextExtent(selected).GetWidth();
        if (!after.empty())
            x += m_font.GetKerning(selected.Last(), after[0]);
    }
    if (!after.empty())
        drawer->DrawText(after, x, top, topLeft, background);
}

void d2aText::DrawLines(d2aIterC& ic)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    // With both flags set the frame rectangle has already filled the background, so the lines do
    // not fill it again.
    const bool background = (m_textflags & d2aTEXTFLAG_BACKGROUND) && !(m_textflags & d2aTEXTFLAG_FRAME);
    const bool selection = m_selectionStart != m_selectionEnd;
    ForEachLine(false, [&](const Line& line) {
        const double y = line.index * LineDirection() * LineStep();
        const wxString text = m_text.Mid(line.start, line.end - line.start);
        // The tests are strict: a selection that ends exactly at the line's ends goes to
        // DrawPartlySelected, which then finds only a middle piece.
        if (!selection || m_selectionStart > line.end || m_selectionEnd < line.start)
            drawer->DrawText(text, 0, y, m_alignment, background);
        else if (m_selectionStart < line.start && m_selectionEnd > line.end)
            DrawSelected(ic, text, 0, y, m_alignment);
        else
            DrawPartlySelected(ic, line, y, background);
    });
}

void d2aText::DrawEditFrame(d2aIterC& ic)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    drawer->SuspendFixedStyle();
    d2aSmrtPtr<d2aRect> frame =
        new d2aRect(m_textBox.GetMinX(), m_textBox.GetMinY(), m_textBox.GetWidth(), m_textBox.GetHeight(), 0);
    frame->SetStroke(wxColour(192, 192, 192), 5, d2aSTROKE_CROSSDIAG_HATCH);
    if (d2aStockFillTransparent)
        frame->SetFill(*d2aStockFillTransparent);
    // The rectangle is a temporary outside the document, so it gets its root here and is updated
    // before it can be rendered.
    frame->SetRoot(GetRoot(), false);
    frame->Update(UpdateAll);
    frame->Render(ic, 0);
    if (d2aStockStrokeBlack)
        drawer->SetDrawerStroke(*d2aStockStrokeBlack);
    drawer->ResumeFixedStyle();
}

void d2aText::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    // Called for its effect on m_textBox, which the rectangles and the edit frame below rely on.
    DoGetUnTransformedBbox(0);
    drawer->SetFont(m_font);
    if (GetEditingRender())
        drawer->SetNormalizedText(true);
    if (m_textflags & d2aTEXTFLAG_FRAME) {
        const d2aFill fill = drawer->GetDrawerFill();
        if (!(m_textflags & d2aTEXTFLAG_BACKGROUND) && d2aStockFillTransparent)
            drawer->SetDrawerFill(*d2aStockFillTransparent);
        // Drawn before the upright turn is pushed, which does not matter for its place, as that
        // turn maps the box onto itself.
        DrawBoxRect(ic);
        drawer->SetDrawerFill(fill);
    }
    const bool upright = m_textflags & d2aTEXTFLAG_UPRIGHT;
    if (upright)
        drawer->PushTransform(GetUprightMatrix(ic));
    const bool wireframe = drawer->GetDrawStyle() == d2aWIREFRAME_INVERT;
    if (wireframe) {
        d2aSmrtPtr<d2aRect> box = new d2aRect(m_textBox.GetMinX(), m_textBox.GetMinY(), m_textBox.GetWidth(),
                                              m_textBox.GetHeight(), 0);
        box->SetStroke(drawer->GetActiveStroke());
        if (d2aStockFillTransparent)
            box->SetFill(*d2aStockFillTransparent);
        box->SetRoot(GetRoot(), false);
        box->Update(UpdateAll);
        box->Render(ic, 0);
    } else {
        if (!(m_textflags & d2aTEXTFLAG_FRAME) && m_text.empty())
            DrawBoxRect(ic);
        DrawLines(ic);
    }
    if (GetEditingRender()) {
        // SetCaretLocal changes only the index, so the point is worked out again here before the
        // caret is drawn.
        if (m_textflags & d2aTEXTFLAG_CARET)
            ComputeCaretPoint();
        else if (m_text.empty())
            m_caretPoint = {m_bbox.GetMinX(), m_bbox.GetMinY()};
    }
    if (!wireframe && (m_textflags & d2aTEXTFLAG_CARET) && m_caret != -1 &&
        m_selectionStart == m_selectionEnd) {
        drawer->SuspendFixedStyle();
        drawer->SetDrawerStroke(d2aStroke(*wxBLACK, 2, d2aSTROKE_SOLID));
        drawer->DrawLine(m_caretPoint.m_x, m_caretPoint.m_y, m_caretPoint.m_x,
                         m_caretPoint.m_y + m_font.GetLineHeight());
        if (d2aStockStrokeBlack)
            drawer->SetDrawerStroke(*d2aStockStrokeBlack);
        drawer->ResumeFixedStyle();
    }
    drawer->SetFont(d2aStockFontNull ? *d2aStockFontNull : d2aFont());
    // Still inside the upright transform, which is popped only after it.
    if (GetEditingRender())
        DrawEditFrame(ic);
    if (upright)
        drawer->PopTransform();
    if (GetEditingRender())
        drawer->SetNormalizedText(false);
}

// --------------------------------------------------------- hit and pins

bool d2aText::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    const double margin = ic.GetStrokeWorldExtend() + ic.GetTransformedHitMargin();
    // The box is untransformed, so the event's x and y must be in the text's own coordinates. The
    // upright turn needs no handling, since it covers the same box.
    const d2aBoundingBox box = DoGetUnTransformedBbox(0);
    const d2aHitResult result = HitTestRectangle(hitEvent.x, hitEvent.y, box.GetMinX(), box.GetMinY(),
                                                 box.GetMaxX(), box.GetMaxY(), margin);
    hitEvent.SetHitResult(result);
    return result.m_hit != d2aHitResult::HIT_NONE;
}

void d2aText::BoxPinPositions(wxPoint2DDouble& centre, wxPoint2DDouble (&outline)[8]) const
{
    const d2aBoundingBox box = DoGetUnTransformedBbox(0);
    const double x0 = box.GetMinX(), y0 = box.GetMinY(), x1 = box.GetMaxX(), y1 = box.GetMaxY();
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    centre = {mx, my};
    // Runs round the edge from the minimum corner, corners and edge middles in turn: for a box of
    // 10 by 4 at the origin (0,0), (5,0), (10,0), (10,2) and so on. RepositionPins ties pin1 to
    // pin8 to this order.
    const wxPoint2DDouble places[8] = {{x0, y0}, {mx, y0}, {x1, y0}, {x1, my},
                                       {x1, y1}, {mx, y1}, {x0, y1}, {x0, my}};
    std::copy(std::begin(places), std::end(places), std::begin(outline));
}

bool d2aText::GeneratePins(d2aPinClass* pinClass, int task, double, double, double)
{
    wxPoint2DDouble centre, outline[8];
    BoxPinPositions(centre, outline);
    return d2aShape::GeneratePinsAt(*this, pinClass, task, centre, outline);
}

bool d2aText::RepositionPins()
{
    if (!GetHasPins())
        return false;
    wxPoint2DDouble centre, outline[8];
    BoxPinPositions(centre, outline);
    // A pin that is not found by its name is skipped, and the result is true all the same.
    if (d2aPin* pin = HasPinNamed("pinc*"))
        pin->SetPosXY(centre.m_x, centre.m_y);
    for (int i = 0; i < 8; ++i)
        if (d2aPin* pin = HasPinNamed(wxString::Format("pin%d", i + 1)))
            pin->SetPosXY(outline[i].m_x, outline[i].m_y);
    return true;
}

// Builds one path per line in a new list that is handed to the caller. Empty text gives an empty
// list, not null. Without transform the outlines stay in the text's own coordinates.
d2aCanvasObjectList* d2aText::GetAsCanvasVpaths(bool transform) const
{
    auto* list = new d2aCanvasObjectList();
    const d2aAffineMatrix placement = transform ? m_lworld : d2aAffineMatrix();
    const bool strokeFont = m_font.GetType() == strokeFontType;
    ForEachLine(false, [&](const Line& line) {
        auto* segments = new d2aVpath();
        m_font.GetVpath(m_text.Mid(line.start, line.end - line.start), *segments, 0,
                        line.index * LineDirection() * LineStep(), m_alignment, true, placement);
        auto* path = new d2aVectorPath(segments);
        path->SetStroke(GetStroke());
        path->SetFill(GetFill());
        path->SetLayer(GetLayer());
        // Glyphs of a stroke font are bare lines, so the path needs the font's width.
        if (strokeFont) {
            path->SetContourWidth(m_font.GetStrokeWidth());
            path->SetPathType(1);
        }
        list->push_back(path);
    });
    return list;
}
