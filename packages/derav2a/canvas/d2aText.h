// Lines of text in one font at the object's position, placed around it by
// alignment bits. Used as a shape and as the habitat's text template.
#pragma once

#include <derav2a/artbase/d2aFont.h>
#include <derav2a/canvas/d2aCanvasObject.h>

#include <cstdint>

enum : std::int32_t {
    d2aTEXTFLAG_MULTILINE = 0x02,
    d2aTEXTFLAG_CARET = 0x08,
    d2aTEXTFLAG_NEXTLINEUP = 0x10,
    d2aTEXTFLAG_UPRIGHT = 0x20,
    d2aTEXTFLAG_BACKGROUND = 0x40,
    d2aTEXTFLAG_FRAME = 0x80,
};

class d2aText : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aText);

public:
    // At (0, 0) in the default canvas font, aligned top-left (9).
    explicit d2aText(const wxString& text = "not specified");
    // Turned by angle degrees, then moved to (x, y); up makes following
    // lines go towards +y.
    d2aText(const wxString& text, double x, double y, const d2aFont& font, double angle = 0, bool up = true,
            int alignment = wxMINX | wxMAXY);
    d2aText(const d2aText& other, d2aCloneOptions options, d2aRefMap* refs);

    const wxString& GetText() const { return m_text; }
    void SetText(const wxString& text);
    const d2aFont& GetFont() const { return m_font; }
    // The line spacing becomes the font size times factor.
    void SetFont(const d2aFont& font, double factor = 0.1);
    double GetLineSpacing() const { return m_linespace; }
    void SetLineSpacing(double spacing);
    int GetAlignment() const { return m_alignment; }
    void SetAlignment(int alignment);
    std::int32_t GetTextFlags() const { return m_textflags; }
    bool GetChanged() const { return m_changed; }
    int GetCaret() const { return m_caret; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

    d2aFont m_font;
    double m_linespace = 0;
    wxString m_text;
    std::int32_t m_textflags = d2aTEXTFLAG_MULTILINE | d2aTEXTFLAG_CARET | d2aTEXTFLAG_NEXTLINEUP;
    int m_caret = -1;
    bool m_changed = true;
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
    int m_firstEditable = 0;
    int m_alignment = wxMINX | wxMAXY;
};
