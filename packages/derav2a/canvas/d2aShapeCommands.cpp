/*
 * Both edits are carried out as swaps. Do reads the shape's present state, writes the command's
 * fields into the shape and then keeps what it read, so the next call puts the earlier state back.
 * The fields hold the values to set before a call and the replaced values after it, so calls have
 * to alternate as a history does. A null shape pointer counts as success and changes nothing.
 */
#include <derav2a/canvas/d2aShapeCommands.h>

#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>

d2aCommand_MovePoint::d2aCommand_MovePoint(d2aSLine* line, double x, double y, bool begin,
                                           bool afterinversion)
    : d2aCommand(true, d2aCommandId_MovePoint, NoCommandTypeId), m_line(line), m_x(x), m_y(y), m_begin(begin),
      m_afterinversion(afterinversion)
{
}

bool d2aCommand_MovePoint::Do()
{
    if (!m_line)
        return true;
    // Read with the same m_afterinversion as the write below, so the kept point and the set point
    // share one coordinate system.
    const double oldX = m_begin ? m_line->GetPosX1(m_afterinversion) : m_line->GetPosX2(m_afterinversion);
    const double oldY = m_begin ? m_line->GetPosY1(m_afterinversion) : m_line->GetPosY2(m_afterinversion);
    if (m_begin)
        m_line->SetPosXY1(m_x, m_y, m_afterinversion);
    else
        m_line->SetPosXY2(m_x, m_y, m_afterinversion);
    m_line->SetPending(true);
    m_x = oldX;
    m_y = oldY;
    return true;
}

d2aCommand_ChangeText::d2aCommand_ChangeText(d2aText* text, const wxString& value, int caret,
                                             const d2aFont& font, double linespace, std::int32_t textflags,
                                             int alignment)
    : d2aCommand(true, d2aCommandId_ChangeText, NoCommandTypeId), m_text(text), m_value(value),
      m_caret(caret), m_font(font), m_linespace(linespace), m_textflags(textflags), m_alignment(alignment)
{
}

bool d2aCommand_ChangeText::Do()
{
    if (!m_text)
        return true;
    // The old state is read completely before the first setter runs, because SetFont also affects
    // the line spacing.
    wxString value = m_text->GetText();
    int caret = m_text->GetCaret();
    d2aFont font = m_text->GetFont();
    double linespace = m_text->GetLineSpacing();
    std::int32_t textflags = m_text->GetTextFlags();
    m_text->SetText(m_value);
    m_text->SetCaret(m_caret);
    m_text->SetFont(m_font, 0.1);
    // The command's spacing stands, not the one the font gave.
    m_text->SetLineSpacing(m_linespace);
    m_text->SetTextFlags(m_textflags);
    // KeepAlignment (-1) is never swapped away, so such a command leaves the alignment alone in
    // Undo and Redo too.
    if (m_alignment != KeepAlignment) {
        const int alignment = m_text->GetAlignment();
        m_text->SetAlignment(m_alignment);
        m_alignment = alignment;
    }
    m_value = std::move(value);
    m_caret = caret;
    m_font = font;
    m_linespace = linespace;
    m_textflags = textflags;
    return true;
}
