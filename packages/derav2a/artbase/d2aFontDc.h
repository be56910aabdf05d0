// Font data of a window-system font: measured on a memory device context at
// a large size and kept per unit of font size, with a FreeType companion of
// the same face for glyphs, outlines and kerning. The character widths are
// measured when first asked for: the stock fonts made at start-up and many
// copies are never measured.
#pragma once

#include <derav2a/artbase/d2aFont.h>

#include <array>
#include <unordered_map>

class d2aFontDcData : public d2aFontRefData
{
public:
    d2aFontDcData(const wxFont& font, double size);
    d2aFontDcData(double size, wxFontFamily family, wxFontStyle style, wxFontWeight weight, bool underline,
                  const wxString& faceName, wxFontEncoding encoding);

    int GetType() const override { return 1; }
    void SetSize(double size) override;
    double GetKerning(wxChar first, wxChar second) override;
    double GetWidth(wxChar c) override;
    bool GetVpath(wxChar c, d2aVpath& path, const d2aAffineMatrix& matrix) override;
    d2aFontRefData* Clone() const override;

    void SetFont(const wxFont& font);
    // The window font's point size for a height in pixels (1.3 pixels a
    // point); at least 1, since a smaller size makes an invalid font.
    static int PointSizeFor(double deviceHeight);
    void SetDeviceHeight(double height);
    double GetDeviceHeight() const { return m_deviceHeight; }
    // The TrueType file of the face (with " Bold" and " Italic" as the
    // font has them), or an empty text.
    wxString FindFontFile() const;
    const wxFont& GetFont() const { return m_font; }
    const d2aFont& GetCompanion() const { return m_companion; }
    // How often a character outside the printable ASCII range was measured.
    int GetMeasureCount() const { return m_measureCount; }

private:
    d2aFontDcData(const d2aFontDcData& other);
    // The font at the measuring size and the factor e of the sizes.
    wxFont MeasuringFont(double& scale) const;
    // The widths of the printable ASCII characters, each by its advance.
    void MeasureWidths();

    double m_deviceHeight = 1000;
    wxFont m_font;
    std::array<float, 95> m_widths{};
    bool m_widthsMeasured = false;
    std::unordered_map<wxChar, double> m_widthMap;
    d2aFont m_companion;
    int m_measureCount = 0;
};
