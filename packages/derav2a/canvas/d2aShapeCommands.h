// Undo steps of the shapes' own edits: an end point of a line moved, and a
// text replaced together with its caret, font, spacing and flags.
#pragma once

#include <derav2a/artbase/d2aFont.h>
#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <cstdint>

class d2aSLine;
class d2aText;

// Exchanges one end point of a line with the command's point, so that Do,
// Undo and Redo are one operation.
class d2aCommand_MovePoint : public d2aCommand
{
public:
    // begin: the begin point, else the end point; with afterinversion the
    // point is in the parent's coordinates.
    d2aCommand_MovePoint(d2aSLine* line, double x, double y, bool begin, bool afterinversion);
    bool Do() override;
    bool Undo() override { return Do(); }
    bool Redo() override { return Do(); }

private:
    d2aSmrtPtr<d2aSLine> m_line;
    double m_x;
    double m_y;
    bool m_begin;
    bool m_afterinversion;
};

// Exchanges the text, caret, font, line spacing and text flags of a text,
// and its alignment when one is given, so that an alignment chosen while
// typing is undone with the typing.
class d2aCommand_ChangeText : public d2aCommand
{
public:
    static constexpr int KeepAlignment = -1;

    d2aCommand_ChangeText(d2aText* text, const wxString& value, int caret, const d2aFont& font,
                          double linespace, std::int32_t textflags, int alignment = KeepAlignment);
    bool Do() override;
    bool Undo() override { return Do(); }
    bool Redo() override { return Do(); }

private:
    d2aSmrtPtr<d2aText> m_text;
    wxString m_value;
    int m_caret;
    d2aFont m_font;
    double m_linespace;
    std::int32_t m_textflags;
    int m_alignment;
};
