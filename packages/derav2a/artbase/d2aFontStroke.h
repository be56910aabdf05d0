// Font data of a vector stroke font (the BGI *.chr format): every
// character a set of polylines in a grid normalised to the capital height,
// drawn with a pen of the font's style.
#pragma once

#include <derav2a/artbase/d2aFont.h>

#include <cstdint>
#include <vector>

class d2aFontStrokeData : public d2aFontRefData
{
public:
    d2aFontStrokeData(const wxString& filename, double size, bool monoSpaced, double weight);
    ~d2aFontStrokeData() override;

    int GetType() const override { return 3; }
    double GetWidth(wxChar c) override;
    bool GetVpath(wxChar c, d2aVpath& path, const d2aAffineMatrix& matrix) override;
    d2aFontRefData* Clone() const override;

    void SetFilename(const wxString& filename);
    const d2aStrokeGlyph* GetGlyph(wxChar c) const;
    void SetStyle(const wxString& style);
    void SetWeight(double weight);
    double GetWeight() const { return m_weight; }
    uint16_t GetCapitalHeight() const { return m_capitalHeight; }
    bool GetMonoSpaced() const { return m_monoSpaced; }

    // "Pixel Pen" (0), "Normalized Pen" (-1), else the weight with one
    // decimal and "% of height".
    static wxString PenText(double weight);
    // The record name of a four-character internal font name.
    static wxString MappedName(const wxString& internal);

private:
    // Reads the file; false (nothing kept) when it is not a valid font.
    bool Load(const wxString& path);
    // The code a character is looked up by, or -1 when the font has none.
    int CodeOf(int code) const;

    wxString m_filename;
    std::vector<uint16_t> m_widths;
    std::vector<d2aStrokeGlyph> m_glyphs;
    uint16_t m_first = 0;
    uint16_t m_count = 0;
    uint16_t m_capitalHeight = 0;
    double m_weight = 0;
    bool m_monoSpaced;
};

// The header facts of a stroke-font file, as the font list reads them.
struct d2aStrokeFontHeader {
    wxString internalName;
    uint32_t headerSize = 0;
};
// False when the bytes are no stroke font (signature, font header).
bool d2aReadStrokeFontHeader(const std::vector<unsigned char>& bytes, d2aStrokeFontHeader& header);
