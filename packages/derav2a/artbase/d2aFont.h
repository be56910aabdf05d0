// The font canvas text is drawn with: a value over shared font data of one
// of three kinds (window, FreeType, stroke), described by a five-field
// record and shared through a cache keyed by description strings.
#pragma once

#include <derav2a/artbase/d2aBoundingBox.h>

#include <wx/font.h>
#include <wx/module.h>
#include <wx/object.h>
#include <wx/string.h>

#include <map>
#include <memory>
#include <vector>

class d2aFontFreetypeData;
class d2aAffineMatrix;
class d2aVpath;
class d2aVertexList;
struct d2aGlyph;

// Where a text lies against its position; the middle (0) is the default.
enum d2aTextAlignment : int {
    wxMIDX = 0,
    wxMIDY = 0,
    wxMINX = 1,
    wxMAXX = 2,
    wxMINY = 4,
    wxMAXY = 8,
    wxBASELINE = 16,
    wxBASELINE_CONTRA = 32
};

// The polylines of one stroke-font character.
using d2aStrokeGlyph = std::vector<std::unique_ptr<d2aVertexList>>;

class d2aFontInfo
{
public:
    d2aFontInfo() = default;
    d2aFontInfo(const wxString& type, const wxString& name, const wxString& style, double size,
                const wxString& extra)
        : m_type(type), m_name(name), m_style(style), m_size(size), m_extra(extra)
    {
    }

    // The record string drawing files store.
    wxString CreateString() const;
    void ParseString(const wxString& text);

    const wxString& GetType() const { return m_type; }
    const wxString& GetName() const { return m_name; }
    const wxString& GetStyle() const { return m_style; }
    double GetSize() const { return m_size; }
    const wxString& GetExtra() const { return m_extra; }
    void SetType(const wxString& type) { m_type = type; }
    void SetName(const wxString& name) { m_name = name; }
    void SetStyle(const wxString& style) { m_style = style; }
    void SetSize(double size) { m_size = size; }
    void SetExtra(const wxString& extra) { m_extra = extra; }

    bool operator==(const d2aFontInfo& other) const = default;

private:
    wxString m_type;
    wxString m_name;
    wxString m_style;
    double m_size = 0;
    wxString m_extra;
};

using d2aFontInfoList = std::vector<std::unique_ptr<d2aFontInfo>>;

// The name and extension of a font file, whether its folders are separated
// by slashes or (in files written on Windows) by backslashes.
wxString d2aFontFileName(const wxString& path);
// Font sizes in description strings: "%g" with a full stop.
wxString d2aFontSizeText(double size);
// "Regular", "Light", "Bold", with " Italic" for an italic or slanted style.
wxString d2aFontStyleWords(int weight, wxFontStyle style);

class d2aFontRefData : public wxObjectRefData
{
public:
    explicit d2aFontRefData(double size = 0);
    // Copies the record, the factors and the ok flag (not the count).
    d2aFontRefData(const d2aFontRefData& other);
    ~d2aFontRefData() override = default;

    virtual int GetType() const { return 0; }
    virtual void SetSize(double size) { m_info.SetSize(size); }
    virtual double GetKerning(wxChar first, wxChar second);
    virtual double GetWidth(wxChar c) = 0;
    virtual bool GetVpath(wxChar c, d2aVpath& path, const d2aAffineMatrix& matrix);
    virtual void GetTextExtent(const wxString& text, double& width, double& height, double& descent,
                               double& externalLeading);
    // An unshared copy of the same kind.
    virtual d2aFontRefData* Clone() const = 0;

    double GetSize() const { return m_info.GetSize(); }

    d2aFontInfo m_info;
    double m_heightFactor = 1.0;
    double m_descentFactor = 0.0;
    double m_externalLeadingFactor = 0.0;
    bool m_ok = false;
};

class d2aFont : public wxObject
{
    wxDECLARE_CLASS(d2aFont);

public:
    d2aFont() = default;
    d2aFont(const d2aFont& other) : wxObject(other) {}
    d2aFont& operator=(const d2aFont& other)
    {
        Ref(other);
        return *this;
    }
    // FreeType font.
    d2aFont(const wxString& filename, double size, wxFontEncoding encoding = wxFONTENCODING_DEFAULT,
            int faceIndex = 0);
    // Stroke font.
    d2aFont(const wxString& filename, double size, bool monoSpaced, double weight);
    // Window font.
    d2aFont(double size, wxFontFamily family, wxFontStyle style, wxFontWeight weight, bool underline = false,
            const wxString& faceName = wxString(), wxFontEncoding encoding = wxFONTENCODING_DEFAULT);
    // The best matching font for a record.
    d2aFont(const d2aFontInfo& info, bool force);

    bool Ok() const;
    int GetType() const;
    double GetSize() const;
    void SetSize(double size);
    const d2aFontInfo& GetFontInfo() const;
    wxString GetDescription() const;
    double GetLineHeight() const;
    double GetDescent() const;
    double GetExternalLeading() const;
    double GetWidth(wxChar c) const;
    double GetKerning(wxChar first, wxChar second) const;
    d2aBoundingBox GetTextExtent(const wxString& text, int alignment = wxMIDX | wxMIDY,
                                 double* width = nullptr, double* height = nullptr, double* descent = nullptr,
                                 double* externalLeading = nullptr) const;
    void GetVpath(const wxString& text, d2aVpath& path, double x, double y, int alignment, bool yAxisUp,
                  const d2aAffineMatrix& matrix) const;
    bool GetVpath(wxChar c, d2aVpath& path, const d2aAffineMatrix& matrix) const;
    double GetDeviceHeight() const;
    void SetDeviceHeight(double height);
    double GetStrokeWidth() const;
    void SetStrokeWeight(double weight);
    const wxFont& GetFont() const;
    d2aFont GetFreetypeFont() const;
    const d2aGlyph* GetGlyphFreetype(wxChar c) const;
    // The FreeType data whose glyphs GetGlyphFreetype gives: the font's own,
    // or a window font's companion; null for other fonts.
    d2aFontFreetypeData* GetFreetypeData() const;
    const d2aStrokeGlyph* GetGlyphStroke(wxChar c) const;

    // The window-font description of a wxFont at a size; type 1 ("Device
    // font") or 2 ("Freetype font").
    static wxString CreateString(int type, const wxFont& font, double size);
    // Every font the system offers: FreeType, stroke, then window fonts.
    static void GetInfoList(d2aFontInfoList& list);

    d2aFontRefData* GetData() const { return static_cast<d2aFontRefData*>(m_refData); }
    // Takes over one reference of the data.
    void SetData(d2aFontRefData* data);

protected:
    wxObjectRefData* CreateRefData() const override;
    wxObjectRefData* CloneRefData(const wxObjectRefData* data) const override;

private:
    // Shares the cached data of the key, or makes it and caches it.
    template <typename Make> void FromCache(const wxString& key, Make make);
};

// The cache of fonts made from descriptions; every entry keeps its data
// alive until the FreeType module ends.
std::map<wxString, d2aFont>& d2aFontCache();

// Starts the FreeType library and ends it after emptying the font cache.
class d2aFreetypeModule : public wxModule
{
    wxDECLARE_DYNAMIC_CLASS(d2aFreetypeModule);

public:
    d2aFreetypeModule();
    bool OnInit() override;
    void OnExit() override;
};
