#include <derav2a/canvas/d2aText.h>

#include <derav2a/artbase/d2aStockStyles.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aText, d2aCanvasObject);

namespace
{

d2aFont DefaultCanvasFont()
{
    return d2aStockFontDefault ? *d2aStockFontDefault : d2aFont();
}

double ExternalLeading(const d2aFont& font)
{
    return font.GetData() ? font.GetExternalLeading() : 0.0;
}

} // namespace

d2aText::d2aText(const wxString& text)
    : m_font(DefaultCanvasFont()), m_linespace(ExternalLeading(m_font)), m_text(text)
{
}

d2aText::d2aText(const wxString& text, double x, double y, const d2aFont& font, double angle, bool up,
                 int alignment)
    : m_font(font), m_linespace(ExternalLeading(font)), m_text(text), m_alignment(alignment)
{
    if (!up)
        m_textflags &= ~d2aTEXTFLAG_NEXTLINEUP;
    SetPending(true);
    Rotate(angle);
    m_lworld.Translate(x, y);
}

d2aText::d2aText(const d2aText& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs), m_font(other.m_font), m_linespace(other.m_linespace),
      m_text(other.m_text), m_textflags(other.m_textflags), m_changed(other.m_changed),
      m_firstEditable(other.m_firstEditable), m_alignment(other.m_alignment)
{
}

d2aObject* d2aText::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aText(*this, options, refs);
}

void d2aText::SetText(const wxString& text)
{
    m_text = text;
    m_changed = true;
    SetPending(true);
}

void d2aText::SetFont(const d2aFont& font, double factor)
{
    if (font.GetData() != m_font.GetData())
        m_font = font;
    m_linespace = m_font.GetData() ? m_font.GetSize() * factor : 0.0;
    m_changed = true;
    SetPending(true);
}

void d2aText::SetLineSpacing(double spacing)
{
    m_linespace = spacing;
    m_changed = true;
    SetPending(true);
}

void d2aText::SetAlignment(int alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    m_changed = true;
    SetPending(true);
}
