// Font data of a scalable font file opened through FreeType: metrics, a
// glyph cache, kerning, widths, text extents and glyph outlines.
#pragma once

#include <derav2a/artbase/d2aFont.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class wxEncodingConverter;

struct d2aGlyph;

// A glyph of a line laid out at the glyphs' own pixel size: its pen position
// from the line's left edge, its box in whole pixels and its advance.
struct d2aLineGlyph {
    const d2aGlyph* glyph;
    int pen;
    FT_BBox box;
    int advance;
};

// A text's glyphs laid out, and the width from the first glyph's left edge
// to the pen's end or the farthest glyph's right edge.
struct d2aGlyphLine {
    std::vector<d2aLineGlyph> glyphs;
    int width = 0;
};

struct d2aGlyph {
    FT_UInt m_index = static_cast<FT_UInt>(-1);
    // Owned by the data; null until loaded.
    FT_Glyph m_image = nullptr;
    FT_Pos m_lsbDelta = 0;
    FT_Pos m_rsbDelta = 0;
    FT_Face m_face = nullptr;
    // The load failed and '?' had no glyph either: not retried.
    bool m_failed = false;
    // The image's anti-aliased spans at its own pixel position, kept from
    // the first rendering so that repeated labels skip the rasteriser:
    // rows of (y, span count) over the spans in their order.
    mutable std::vector<FT_Span> m_spans;
    mutable std::vector<std::pair<int, int>> m_spanRows;
    mutable bool m_spansMade = false;
};

// The process-wide library handle; null outside the FreeType module.
FT_Library& d2aFreetypeLibrary();
// The library is owned by the module that started it and by every face
// opened from it, and ends with the last of them: font data that outlives
// the module (a drawer destroyed late) still releases its glyphs and face
// into a live library. A library started outside the module is never
// adopted and never ended here.
void d2aAdoptFreetypeLibrary(FT_Library library);
// The current library with one more owner; null when there is none.
FT_Library d2aHoldFreetypeLibrary();
void d2aReleaseFreetypeLibrary(FT_Library library);
// Flags passed to every glyph load (the application sets FT_LOAD_FORCE_AUTOHINT).
void d2aSetFreetypeLoadFlags(int flags);
int d2aGetFreetypeLoadFlags();

class d2aFontFreetypeData : public d2aFontRefData
{
public:
    d2aFontFreetypeData(const wxString& filename, double size,
                        wxFontEncoding encoding = wxFONTENCODING_DEFAULT, int faceIndex = 0);
    ~d2aFontFreetypeData() override;

    int GetType() const override { return 2; }
    double GetKerning(wxChar first, wxChar second) override;
    double GetWidth(wxChar c) override;
    bool GetVpath(wxChar c, d2aVpath& path, const d2aAffineMatrix& matrix) override;
    void GetTextExtent(const wxString& text, double& width, double& height, double& descent,
                       double& externalLeading) override;
    d2aFontRefData* Clone() const override;

    void SetFilename(const wxString& filename);
    void SetDeviceHeight(double height);
    double GetDeviceHeight() const { return m_deviceHeight; }
    const d2aGlyph* GetGlyph(wxChar c);
    // A number of the glyphs held, new for every font data and every time
    // the glyphs are let go: what was drawn from glyphs of one number is
    // drawn again alike, whatever other font data the process makes.
    std::uint64_t GetGlyphSerial() const { return m_glyphSerial; }
    // The text's line of glyphs: labels are laid out again at every redraw,
    // so the lines go with the glyphs they were laid out from.
    const d2aGlyphLine& GetLine(const wxString& text);
    const wxString& GetFilename() const { return m_filename; }
    bool HasFace() const { return m_face != nullptr; }

private:
    d2aFontFreetypeData(const d2aFontFreetypeData& other);
    void ComputeMetrics();
    void ReleaseGlyphs();
    void ReleaseFace();
    bool LoadGlyph(d2aGlyph& entry, wxChar c);
    // The kerning vector in 26.6 pixels; 0 on any error.
    FT_Pos KerningX(const d2aGlyph& first, const d2aGlyph& second) const;

    // The width of a text in pixels of the glyphs at the device height:
    // the culling of a label and its drawing both ask for it, and so does
    // every redraw. Not a number where no character had a glyph. Goes with
    // the glyphs.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::wstring_view text) const { return std::hash<std::wstring_view>()(text); }
    };
    std::unordered_map<std::wstring, double, TextHash, std::equal_to<>> m_textPixels;
    std::unordered_map<std::wstring, d2aGlyphLine, TextHash, std::equal_to<>> m_lines;
    // The width in pixels worked out from the glyphs.
    double TextPixels(const wxString& text);

    std::uint64_t m_glyphSerial = 0;
    wxString m_filename;
    std::array<d2aGlyph, 95> m_table{};
    bool m_tableMade = false;
    std::unordered_map<wxChar, d2aGlyph> m_map;
    wxChar m_lastChar = static_cast<wxChar>(-1);
    const d2aGlyph* m_lastGlyph = nullptr;
    FT_Face m_face = nullptr;
    // The library the face and the glyph images came from, held while
    // either exists.
    FT_Library m_library = nullptr;
    wxFontEncoding m_encoding;
    double m_deviceHeight = 1000;
    int m_faceIndex;
    std::unique_ptr<wxEncodingConverter> m_converter;
};
