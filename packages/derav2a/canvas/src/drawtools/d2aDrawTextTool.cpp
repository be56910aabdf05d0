/*
 * Places a new text or picks an existing one on a left press, then hands it to an edit tool. One
 * hit test decides both the cursor shown on a plain move and whether a press creates or picks, so
 * the two agree. New texts are deep clones of a template that the constructor prepares once, with
 * caret, line direction, fill and stroke already set.
 */
#include <derav2a/canvas/src/drawtools/d2aDrawTextTool.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>

wxIMPLEMENT_CLASS(d2aDrawTextTool, d2aStDrawTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDrawTextTool, d2aStDrawTool)
    EVT_MOUSE_EVENTS(d2aDrawTextTool::OnMouseEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aDrawTextTool::d2aDrawTextTool(d2aStToolContr* controller, d2aText* templateObject)
    : d2aStDrawTool(controller), m_templateObject(templateObject)
{
    SetStyledRenderMode(0);
    if (m_templateObject) {
        m_fill = m_templateObject->GetFill();
        m_stroke = m_templateObject->GetStroke();
    } else {
        d2aHabitat* habitat = GetHabitat();
        const d2aText* style = habitat ? habitat->GetTextTemplateObject() : nullptr;
        m_templateObject =
            style ? new d2aText("", 0, 0, style->GetFont(), 0, false, wxMINX | wxMAXY) : new d2aText("");
        m_templateObject->SetCaret(0);
        m_templateObject->SetPending(true);
        // The flags are read back after SetCaret and stored without the caret bit, so clones of
        // the template start without it.
        std::int32_t flags = m_templateObject->GetTextFlags() & ~d2aTEXTFLAG_CARET;
        // Lines follow upwards on screen whatever the y axis does.
        const d2aDrawer2D* drawer = GetDrawer2D();
        if (!drawer || !drawer->GetYaxis())
            flags |= d2aTEXTFLAG_NEXTLINEUP;
        else
            flags &= ~d2aTEXTFLAG_NEXTLINEUP;
        m_templateObject->SetTextFlags(flags);
        m_templateObject->SetFill(m_fill);
        m_templateObject->SetStroke(m_stroke);
    }
    SetToolCursor(d2aDrawToolCursor(d2aCURSOR_PENCIL, wxCURSOR_PENCIL));
    SetEditCopy(nullptr);
}

d2aDrawTextTool::~d2aDrawTextTool() = default;

d2aText* d2aDrawTextTool::HitText(bool shift) const
{
    // A null result has one meaning for Place: make a new text. Shift, a missing part or drawer,
    // and a hit on something other than a text all end that way.
    d2aDrawingPart* part = GetDrawingPart();
    if (shift || !part || !part->GetDrawer2D())
        return nullptr;
    return wxDynamicCast(part->IsHitWorld(m_xWorld, m_yWorld, 0x7fff, 1), d2aText);
}

void d2aDrawTextTool::Place(bool shift)
{
    WriteCursorPosition();
    d2aSmrtPtr<d2aText> text = HitText(shift);
    const bool created = !text;
    if (created) {
        text = static_cast<d2aText*>(m_templateObject->Clone(clone_deep));
        text->SetPosXY(m_xWorld, m_yWorld);
    }
    // The new text is not in the drawing yet, so on refusal the smart pointer just drops it and
    // there is nothing to undo.
    if (!d2aBaseTool::EnterBusyMode())
        return;
    // The setting is forced on while the text is added and opened for editing, then put back. The
    // early return stands before this, so it needs no restoring.
    const bool editAfter = m_editAfterCreation;
    m_editAfterCreation = true;
    if (created)
        AddNewObject(text.Get());
    SetTarget(text.Get());
    // The edit tool shows the text as it is, not the styled outline of a shape.
    if (auto* edit = wxDynamicCast(EditCreatedObject(text.Get()), d2aStTool))
        edit->SetStyledRenderMode(0);
    if (GetOneShot())
        StopTool(false);
    m_editAfterCreation = editAfter;
}

void d2aDrawTextTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    TakeMousePoint(event);
    const wxEventType type = event.GetEventType();
    // Moves with a button held fall through to the last branch and leave the cursor as it is.
    if (type == wxEVT_MOTION && !event.ButtonIsDown(wxMOUSE_BTN_ANY)) {
        if (d2aDrawingPart* part = GetDrawingPart()) {
            if (GetBusy())
                part->SetCursor(m_busyCursor);
            else if (HitText(event.ShiftDown()))
                part->SetCursor(d2aDrawToolCursor(d2aCURSOR_TEXTEDIT, wxCURSOR_IBEAM));
            else
                part->SetCursor(m_toolcursor);
        }
        event.Skip();
    } else if (type == wxEVT_LEFT_DOWN && !GetBusy()) {
        Place(event.ShiftDown());
    } else {
        event.Skip();
    }
}
