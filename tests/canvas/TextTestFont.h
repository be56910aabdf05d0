// A font for layout tests: every character 5 wide, lines as high as the
// size, a descent of a fifth, described by the given family and style.
#pragma once

#include <derav2a/artbase/d2aFont.h>

namespace canvastest
{

class FixedFontData : public d2aFontRefData
{
public:
    FixedFontData(double size, const wxString& name, const wxString& style) : d2aFontRefData(size)
    {
        m_info = d2aFontInfo("Freetype font", name, style, size, style + ".ttf");
        m_ok = true;
        m_descentFactor = 0.2;
    }
    double GetWidth(wxChar) override { return 5; }
    d2aFontRefData* Clone() const override { return new FixedFontData(*this); }
};

inline d2aFont FixedFont(double size = 10, const wxString& name = "Fixed", const wxString& style = "Regular")
{
    d2aFont font;
    font.SetData(new FixedFontData(size, name, style));
    return font;
}

} // namespace canvastest
