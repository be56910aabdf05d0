// Editing a text on its edit copy: the edit start with its handles, the
// end, the mouse that places the caret and selects, the size and direction
// handles of device fonts, caret placement from a point, the insertions
// the application makes while a text is edited, and the snap points.
#include <derav2a/canvas/d2aText.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/d2aShapeCommands.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>

#include <wx/event.h>

#include <algorithm>
#include <cmath>

// clang-format off
wxBEGIN_EVENT_TABLE(d2aText, d2aCanvasObject)
    EVT_CHAR(d2aText::OnChar)
    EVT_CANVAS_OBJECT_MOUSE_EVENT(d2aText::OnCanvasObjectMouseEvent)
    EVT_CANVAS_HANDLE_MOUSE_EVENT(d2aText::OnHandleEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // In this mode the mouse places the caret in the text; mode 0 works with handles.
    // SwitchEditMode alternates between the two.
    constexpr std::uint16_t CaretMode = 1;
    // Fonts of the window system, whose size and direction have handles.
    constexpr int DeviceFontType = 1;
    // DoStartEdit gives the handles these names and OnHandleEvent tells them apart by nothing
    // else.
    const wxString fontSizeHandle = "__text_fontsize__";
    const wxString rotateHandle = "__text_rotate__";
    // Snap features of the rotation handle: the angle modes.
    constexpr std::uint32_t AngleSnapFeatures = 0x1c00000;
    // How far from the frame of a text a press still drags it, in pixels.
    constexpr double BorderPixels = 5;

    // Groups of request bits for GetSnapVpath; one set bit of a group is enough to ask for its
    // points.
    constexpr std::uint32_t TextSnapPosition = 0x1 | 0x2;
    constexpr std::uint32_t TextSnapPins = 0x400;
    constexpr std::uint32_t TextSnapPinsUnconnected = 0x800;
    constexpr std::uint32_t TextSnapBoxPoints = 0x2000 | 0x2000000;

    // One text at a time is dragged by its frame.
    bool borderDrag = false;

    void SetCursorOf(d2aIterC & ic, int id)
    {
        d2aDrawingPart* part = ic.GetDrawingPart();
        if (part && d2aCanvasGlobals && d2aCanvasGlobals->GetArtProvider())
            part->SetCursor(d2aCanvasGlobals->GetArtProvider()->GetCursor(id));
    }

    // The border margin in the coordinates of the context's level.
    double BorderMargin(const d2aIterC& ic)
    {
        // The margin is converted twice, from pixels to world units and then to the level. With 2
        // pixels per world unit, 5 pixels are 2.5 units, and a level that is scaled by 2 makes
        // them 1.25.
        d2aDrawer2D* drawer = ic.GetDrawer2D();
        const double perUnit = drawer ? drawer->GetWorldToDevice().TransformDistance(1) : 1;
        // A scale of zero or less cannot be divided by; the pixel count then serves as the world
        // distance.
        const double world = perUnit > 0 ? BorderPixels / perUnit : BorderPixels;
        return ic.GetInverseTransform().TransformDistance(world);
    }

} // namespace

// ----------------------------------------------------------- start and end

bool d2aText::DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle)
{
    // Refused before anything is changed, so a text that is not editable keeps its caret, and its
    // original stays visible.
    if (!GetEditable())
        return false;
    SetShowCaret(true);
    // The caret starts where typing may start, so that no key reaches the
    // protected characters before it.
    m_caret = m_selectionStart = m_selectionEnd =
        std::min(m_firstEditable, static_cast<int>(m_text.length()));
    auto* original = wxDynamicCast(GetOriginal(), d2aText);
    wxASSERT_MSG(original, "wxStaticCast() used incorrectly");
    // Keeps the text as it stood before the first key of this edit.
    PropIdPreEditText->SetValue(this, m_text);
    // The copy is shown in place of the original, which would otherwise be drawn beneath it.
    // DoEndEdit makes it visible again.
    if ((editstyle & 1) && original && original->GetVisible()) {
        original->SetVisible(false);
        original->SetPending(true);
    }
    // Caret editing needs no handles, so this path ends before any child is added.
    if (editmode == CaretMode) {
        SetVisiblechilds(true);
        SetChildrenOnSameLayer(true);
        Update(UpdateAll);
        SetPending(true);
        return true;
    }
    // Fonts of other types get the handles of the base class, with rotation and skew allowed and
    // the children left out.
    if (m_font.GetType() != DeviceFontType) {
        PropIdIncludeChildren->SetValue(this, false);
        PropIdAllowrotation->SetValue(this, true);
        PropIdAllowskew->SetValue(this, true);
        return d2aCanvasObject::DoStartEdit(editmode, editstyle);
    }
    SetVisiblechilds(true);
    SetChildrenOnSameLayer(true);
    d2aBoundingBox box = GetUnTransformedBbox(1);
    // A box without width is asked for a second time in another mode. If that gives no valid box
    // either, the width counts as 0 and the rotation handle lies on the origin.
    if (box.GetWidth() == 0)
        box = GetUnTransformedBbox(3);
    const double w = box.GetValid() ? box.GetWidth() : 0;
    // The rotation handle stands a quarter of the width from the origin, on the side where the
    // text lies: at 50 for a width of 200, or at -50 when the text is right-aligned.
    const double k = (m_alignment & wxMAXX) ? -0.25 : 0.25;
    auto addHandle = [this](const wxString& name, double x, double y) {
        auto* handle = new d2aHandle(this, x, y, name, 0, 0, 0, 0);
        handle->SetLayer(m_layer);
        Append(handle);
    };
    // The handle's distance from the baseline is the font size itself, and its side shows the line
    // direction. OnHandleEvent reads both back from the dragged position.
    addHandle(fontSizeHandle, 0, LineDirection() * m_font.GetSize());
    auto* guide = new d2aSLine(0, 0, k * w, 0);
    guide->SetStroke(d2aStroke(wxColour(255, 0, 0), 0, d2aSTROKE_SOLID));
    guide->SetPending(true);
    guide->SetPrerenderaschild(false);
    guide->SetBin2(true);
    // The guide only shows the baseline and takes no hits, so that it does not get in the way of
    // the handle at its end.
    guide->SetHitFlags(d2aHitNon);
    guide->SetLayer(m_layer);
    Append(guide);
    addHandle(rotateHandle, k * w, 0);
    // Done once all handles are appended, since only children present now are reached. The guide
    // is of another class and has had its flags set one by one.
    m_childobjects->SetSpecificFlags(false, d2aCanvasOFlags::Prerenderaschild, "d2aHandle");
    m_childobjects->SetSpecificFlags(true, d2aCanvasOFlags::Bin2, "d2aHandle");
    Update(UpdateAll);
    SetPending(true);
    return true;
}

void d2aText::DoEndEdit()
{
    // -1 stands for no caret. Code that uses the caret outside an edit has to clamp it first, as
    // InsertAtCaret does.
    m_caret = -1;
    m_selectionStart = m_selectionEnd = 0;
    auto* original = wxDynamicCast(GetOriginal(), d2aText);
    if (!original)
        return;
    // The original's own caret is put away before it is shown again, so that the finished text
    // appears without one.
    original->SetShowCaret(false);
    original->SetCaret(0);
    if (!original->GetVisible()) {
        original->SetVisible(true);
        original->SetPending(true);
    }
}

void d2aText::SwitchEditMode()
{
    if (!FindLocalProperty(PropIdEditmode))
        return;
    // The mode goes from 0 to 1, and from 1 back to 0, because 2 is beyond the last mode.
    const int next = PropIdEditmode->GetPropertyValue(this) + 1;
    ReStartEdit(next > 1 ? 0 : static_cast<std::uint16_t>(next));
}

// ------------------------------------------------------------------ mouse

void d2aText::OnCanvasObjectMouseEvent(d2aCanvasObjectMouseEvent& event)
{
    // Reset with each event, because only a plain move of the pointer sets it below.
    PropIdSkipBase->SetValue(this, false);
    d2aIterC* ic = event.GetIterC();
    if (PropIdEditmode->GetPropertyValue(this) != CaretMode || !ic) {
        event.Skip();
        return;
    }
    if (!GetEditingRender())
        return;
    const wxMouseEvent& mouse = event.GetMouseEvent();
    const double x = event.GetX();
    const double y = event.GetY();
    // The event's point in the coordinates of the text's box.
    double px = 0, py = 0;
    ic->GetInverseTransform().TransformPoint(x, y, px, py);
    const double margin = BorderMargin(*ic);
    const d2aBoundingBox& box = GetBbox();
    const bool inside = box.PointInBox(px, py, 0);
    // The frame is a band reaching one margin to either side of the box edge. With a margin of 5
    // and a left edge at 0, x = -3 and x = 3 are on it and x = 10 is not.
    const bool onBorder = box.PointInBox(px, py, margin) && !box.PointInBox(px, py, -margin);

    if (mouse.LeftDown()) {
        // The order of the tests matters: the inner half of the frame is also inside the box, so
        // the frame comes first. A press with Ctrl is swallowed, one inside places the caret, and
        // one elsewhere ends the edit.
        if (onBorder) {
            borderDrag = true;
            event.Skip();
        } else if (mouse.ControlDown()) {
        } else if (inside) {
            // Has to exist before SetCaretWorld is called, which reads the transform of the
            // context.
            const d2aIterCU level(*ic, this);
            SetCaretWorld(*ic, x, y);
            m_selectionStart = m_selectionEnd = m_caret;
            CommitToOriginal();
            SetPending(true);
        } else {
            EndEdit();
        }
    } else if (mouse.Moving() && !borderDrag) {
        SetCursorOf(*ic, onBorder ? d2aCURSOR_HAND : inside ? d2aCURSOR_ARROW : d2aCURSOR_SIZEWE);
        PropIdSkipBase->SetValue(this, true);
        event.Skip();
    } else if (mouse.Dragging()) {
        // A drag that began on the frame moves the text and must not select, so it is passed on.
        if (borderDrag) {
            event.Skip();
            return;
        }
        if (!mouse.LeftIsDown() || mouse.ControlDown())
            return;
        // The selection only follows while the pointer hits the text; outside it the last
        // selection stays.
        d2aHitEvent hit(x, y, false, 0);
        if (!IsHitWorld(*ic, hit))
            return;
        // Kept because the end of the selection that equals the old caret is the one that moves.
        const int before = m_caret;
        const d2aIterCU level(*ic, this);
        SetCaretWorld(*ic, x, y);
        // The other end stays fixed. With 3 to 7 selected and the caret at 7, a drag to 1 keeps 3
        // as the anchor and selects 1 to 3; the caret is now the start, so the next move finds 3
        // again.
        const int anchor = m_selectionStart == before ? m_selectionEnd : m_selectionStart;
        m_selectionStart = std::min(anchor, m_caret);
        m_selectionEnd = std::max(anchor, m_caret);
        SetPending(true);
    } else {
        // Releasing the button ends a frame drag wherever the pointer is; otherwise later moves
        // would still count as part of it.
        if (mouse.LeftUp())
            borderDrag = false;
        event.Skip();
    }
}

// ---------------------------------------------------------------- handles

void d2aText::OnHandleEvent(d2aHandleMouseEvent& event)
{
    d2aIterC* ic = event.GetIterC();
    // These handles exist only in mode 0 and for device fonts; other cases go on to the next
    // handler.
    if (!GetEditingRender() || PropIdEditmode->GetPropertyValue(this) != 0 ||
        m_font.GetType() != DeviceFontType || !ic) {
        event.Skip();
        return;
    }
    const wxMouseEvent& mouse = event.GetMouseEvent();
    auto* handle = wxDynamicCast(event.GetEventObject(), d2aCanvasObject);
    const wxString name = handle ? handle->GetName() : wxString();
    auto* original = wxDynamicCast(GetOriginal(), d2aText);

    if (mouse.LeftDown())
        return;
    // While dragging, only the copy changes. The original follows here with a single command, so a
    // whole drag is one undo step.
    if (mouse.LeftUp()) {
        if (name == fontSizeHandle && original) {
            // Through a command, so that undo takes the new size back.
            const bool up = m_textflags & d2aTEXTFLAG_NEXTLINEUP;
            const bool originalUp = original->m_textflags & d2aTEXTFLAG_NEXTLINEUP;
            // A click that changed neither size nor direction leaves no empty step in the history.
            if (m_font.GetSize() != original->m_font.GetSize() || up != originalUp) {
                // Only the direction bit comes from the copy; the original's other flags stay as
                // they are.
                const std::int32_t flags = up ? original->m_textflags | d2aTEXTFLAG_NEXTLINEUP
                                              : original->m_textflags & ~d2aTEXTFLAG_NEXTLINEUP;
                SubmitToOriginal(*original,
                                 new d2aCommand_ChangeText(original, original->m_text, original->m_caret,
                                                           m_font, original->m_linespace, flags));
            }
        } else if (name == rotateHandle && original) {
            SubmitRotationToOriginal(*original);
        }
        return;
    }
    if (!mouse.Dragging())
        return;
    double u = 0, v = 0;
    // Brings the pointer into the coordinates the handles were placed in, so that v can be read
    // directly as a font size at any zoom.
    ic->GetInverseTransform().TransformPoint(event.GetX(), event.GetY(), u, v);
    if (name == fontSizeHandle) {
        // A size of nothing would leave no text to grab again.
        if (v == 0 || !std::isfinite(v))
            return;
        // The sign of v gives the direction and its amount the size: v = -18 means size 18 with
        // the following lines not going up.
        SetTextHeight(std::fabs(v));
        // The handle marks the side towards which the following lines go.
        SetNextLineUp(v > 0);
        // x is held at 0, so the handle slides along one axis whatever the pointer does sideways.
        SetHandlePos(fontSizeHandle, 0, v);
        SetPending(true);
    } else if (name == rotateHandle) {
        DragRotateHandle(*ic, event.GetX(), event.GetY());
        SetPending(true);
    } else {
        SetPending(true);
        event.Skip();
    }
}

void d2aText::SubmitToOriginal(d2aText& original, d2aCommand* command)
{
    // The original's drawing is preferred, as that is where the changed object lives; the copy's
    // root is the fallback.
    d2aDrawing* drawing = original.GetRoot() ? original.GetRoot() : GetRoot();
    d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (processor) {
        processor->Submit(command);
        return;
    }
    // No history to keep it in: the change is made all the same.
    d2aSmrtPtr<d2aCommand> held(command);
    held->Do();
}

void d2aText::SubmitRotationToOriginal(d2aText& original)
{
    const d2aAffineMatrix& matrix = m_lworld;
    // An unchanged matrix would add an empty undo step. One that cannot be inverted, or whose
    // position is not finite, would leave the original beyond the reach of the pointer, so it is
    // not passed on.
    if (matrix == original.GetTransformMatrix() || matrix.GetDeterminant() == 0 ||
        !std::isfinite(matrix.GetValue(2, 0)) || !std::isfinite(matrix.GetValue(2, 1)))
        return;
    SubmitToOriginal(original, new d2aCommand_SetCanvasProperty(&original, PropIdTransformMatrix, matrix));
}

void d2aText::DragRotateHandle(d2aIterC& ic, double x, double y)
{
    // The engine adjusts x and y in place and must do so before they are converted below, because
    // it works on the event's own coordinates.
    if (d2aHabitat* habitat = GetHabitat())
        if (d2aRestrictionEngine* engine = habitat->GetRestrictionEngine())
            engine->RestrictPoint(x, y, AngleSnapFeatures, false);
    double px = 0, py = 0;
    // The parent's coordinates are needed: in those of the text its own rotation would already be
    // taken out and the angle would be wrong.
    ic.GetInverseParentTransform().TransformPoint(x, y, px, py);
    const double ox = m_lworld.GetValue(2, 0);
    const double oy = m_lworld.GetValue(2, 1);
    double dx = px - ox;
    double dy = py - oy;
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return;
    // Right-aligned text runs towards the origin: its baseline points away
    // from the pointer.
    if (m_alignment & wxMAXX) {
        // A pointer at (-10, 0) from the origin becomes (10, 0), which gives 0 degrees and not
        // 180, so the text is not turned upside down.
        dx = -dx;
        dy = -dy;
    }
    const double angle = (dx == 0 && dy == 0) ? 0.0 : std::atan2(dy, dx) * 180 / M_PI;
    d2aAffineMatrix matrix = m_lworld;
    // Only the difference is added, since the matrix already holds the present rotation: 45
    // degrees wanted and 30 present turn it by 15. Turning about the text's origin keeps its
    // position.
    matrix.Rotate(angle - matrix.GetRotation(), ox, oy);
    SetTransformMatrix(matrix);
}

// ------------------------------------------------------- caret by a point

bool d2aText::SetCaretWorld(const d2aIterC& ic, double x, double y)
{
    // Holds the forward transform until Invert succeeds. The upright correction has to be
    // multiplied in before that, so that the point is matched with the text as it is drawn.
    d2aAffineMatrix inverse = ic.GetTransform();
    if (m_textflags & d2aTEXTFLAG_UPRIGHT)
        inverse = inverse * GetUprightMatrix(ic);
    // Without an inverse the point cannot be placed; the caret stays where it is and the result is
    // still true.
    if (!inverse.Invert())
        return true;
    double lx = 0, ly = 0;
    inverse.TransformPoint(x, y, lx, ly);
    SetCaretLocal(lx, ly);
    return true;
}

// ------------------------------------------------ edits by the application

void d2aText::InsertAtCaret(const wxString& s)
{
    // The caret may be -1 after an edit has ended, in which case the insertion goes to the front.
    const int at = std::clamp(m_caret, 0, static_cast<int>(m_text.length()));
    m_text.insert(at, s);
    m_changed = true;
    m_caret = m_selectionStart = m_selectionEnd = at + static_cast<int>(s.length());
    SetPending(true);
    if (GetEditingRender())
        CommitToOriginal();
}

void d2aText::InsertText(const wxString& s)
{
    SetSelection(m_selectionStart, m_selectionEnd);
    if (!HasSelection()) {
        InsertAtCaret(s);
        return;
    }
    m_text.replace(m_selectionStart, m_selectionEnd - m_selectionStart, s);
    // Assigned from right to left: the start moves first, then the end and the caret take its
    // value. Replacing 1 to 4 of "abcdef" by "XY" gives "aXYef" with all three at 3.
    m_caret = m_selectionEnd = m_selectionStart += static_cast<int>(s.length());
    m_changed = true;
    SetPending(true);
    if (GetEditingRender())
        CommitToOriginal();
}

void d2aText::SelectAll()
{
    const int length = static_cast<int>(m_text.length());
    // Protected characters are not selected: with 2 as the first editable position and a length of
    // 6, the selection is 2 to 6.
    m_selectionStart = std::min(m_firstEditable, length);
    m_caret = m_selectionEnd = length;
    SetPending(true);
}

wxString d2aText::GetSelectedText() const
{
    const int length = static_cast<int>(m_text.length());
    const int from = std::clamp(m_selectionStart, 0, length);
    // Bounded below by from, so that ends in the wrong order give an empty string and not a
    // negative length.
    const int to = std::clamp(m_selectionEnd, from, length);
    return m_text.Mid(from, to - from);
}

// ------------------------------------------------------------ snap points

d2aCanvasObjectList* d2aText::GetSnapVpath(std::uint32_t features)
{
    auto* points = new d2aVpath;
    const auto add = [points](double x, double y) {
        // Each point is a move of its own, so the path consists of loose points without lines
        // between them.
        points->push_back(new d2aVpathSegment(x, y, d2aPATHSEG_MOVETO, d2aPATHSEG_END_OPEN));
    };
    if ((features & (TextSnapPins | TextSnapPinsUnconnected)) && GetHasPins() && HasChildren())
        for (const d2aCanvasObjectPtr& child : *m_childobjects) {
            auto* pin = wxDynamicCast(child.Get(), d2aPin);
            // The first pin bit admits each pin that is not being released; with the second bit
            // alone, the connection test decides as well.
            if (pin && !pin->GetRelease() && ((features & TextSnapPins) || !pin->IsConnectedTo(nullptr))) {
                const wxPoint2DDouble at = pin->GetAbsXY();
                add(at.m_x, at.m_y);
            }
        }
    // The translation of the matrix is the place of the text's origin in its parent.
    if (features & TextSnapPosition)
        add(m_lworld.GetValue(2, 0), m_lworld.GetValue(2, 1));
    if (features & TextSnapBoxPoints) {
        d2aBoundingBox box = GetUnTransformedBbox(1);
        if (box.GetWidth() == 0)
            box = GetUnTransformedBbox(3);
        const double x0 = box.GetMinX(), y0 = box.GetMinY(), x1 = box.GetMaxX(), y1 = box.GetMaxY();
        const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
        // Four corners and the middles of the four sides. Each is transformed by itself, so the
        // points follow a rotated or skewed text, which the corners of a transformed box would
        // not.
        for (const wxPoint2DDouble& corner :
             {wxPoint2DDouble(x0, y0), wxPoint2DDouble(x0, y1), wxPoint2DDouble(x1, y1),
              wxPoint2DDouble(x1, y0), wxPoint2DDouble(x0, my), wxPoint2DDouble(mx, y1),
              wxPoint2DDouble(x1, my), wxPoint2DDouble(mx, y0)}) {
            double x = 0, y = 0;
            m_lworld.TransformPoint(corner.m_x, corner.m_y, x, y);
            add(x, y);
        }
    }
    // The list is new with each call and is returned even if no feature asked for a point.
    auto* list = new d2aCanvasObjectList;
    list->push_back(new d2aVectorPath(points));
    return list;
}
