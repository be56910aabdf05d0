/*
 * Fonts here are light values over reference-counted data. The constructors turn a request into a
 * description key, and either share the data the cache holds under that key or make it and store
 * it. Metric, glyph and outline queries go through the font to its data, and the answers scale
 * with the font size. Setting the size or stroke weight first takes a private copy of shared data,
 * so other holders of that data keep theirs. The module at the end starts the FreeType library,
 * then empties the cache before letting the library go.
 */
#include <derav2a/artbase/d2aFont.h>

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/artbase/d2aFontDc.h>
#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/artbase/d2aFontMatch.h>
#include <derav2a/artbase/d2aFontStroke.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aNumberText.h>

#include <wx/filename.h>

wxIMPLEMENT_CLASS(d2aFont, wxObject);
// The dynamic form is needed because wxWidgets finds modules through their class information and
// creates them from it.
wxIMPLEMENT_DYNAMIC_CLASS(d2aFreetypeModule, wxModule);

d2aFreetypeModule::d2aFreetypeModule()
{
    // Makes wxWidgets start the general module before this one and end it after.
    AddDependency(wxCLASSINFO(d2aGeneralModule));
}

// ---- description strings ----

wxString d2aFontFileName(const wxString& path)
{
    // AfterLast gives the whole string when the separator is absent, so the two calls chain for
    // either style: "C:\fonts\a.ttf" and "/fonts/a.ttf" both give "a.ttf", as does a bare "a.ttf".
    return path.AfterLast('/').AfterLast('\\');
}

wxString d2aFontSizeText(double size)
{
    char text[d2aDoubleTextMax];
    return wxString::FromAscii(text, d2aFormatDouble(size, text, sizeof text));
}

wxString d2aFontStyleWords(int weight, wxFontStyle style)
{
    wxString words;
    // Only three weights have a word. Normal weight with italic gives none here, so the result is
    // " Italic", and the trim below removes the leading space. An upright weight of 500 gives an
    // empty string.
    if (weight == wxFONTWEIGHT_NORMAL && style == wxFONTSTYLE_NORMAL)
        words = "Regular";
    else if (weight == wxFONTWEIGHT_LIGHT)
        words = "Light";
    else if (weight == wxFONTWEIGHT_BOLD)
        words = "Bold";
    if (style == wxFONTSTYLE_ITALIC || style == wxFONTSTYLE_SLANT)
        words += " Italic";
    return words.Trim(false).Trim(true);
}

wxString d2aFontInfo::CreateString() const
{
    // Built in one buffer: the cache looks every record up by this text.
    char size[d2aDoubleTextMax];
    const size_t sizeLength = d2aFormatDouble(m_size, size, sizeof size);
    const bool freetype = m_type == "Freetype font";
    // FreeType records keep only the file name, so the text does not depend on the folder the font
    // was found in.
    const wxString extra = freetype ? d2aFontFileName(m_extra) : m_extra;
    wxString text;
    // At most five dashes join the fields, so the 6 covers them without a second allocation.
    text.reserve(m_type.length() + m_name.length() + m_style.length() + extra.length() + sizeLength + 6);
    text.append(m_type).append('-').append(m_name).append('-').append(m_style).append('-');
    for (size_t i = 0; i < sizeLength; ++i)
        text.append(wxUniChar(size[i]));
    if (!freetype)
        text.append('-');
    if (!extra.empty())
        text.append(freetype ? "--" : "-").append(extra);
    return text;
}

// Reads the fields from left to right, so type, name and style must not contain a dash. "Freetype
// font-Arial-Regular-12--a-b.ttf" gives size 12 and extra "a-b.ttf"; a text ending in "-12-" gives
// an empty extra.
void d2aFontInfo::ParseString(const wxString& text)
{
    size_t pos = 0;
    auto field = [&text, &pos]() {
        const size_t dash = text.find('-', pos);
        const wxString value = text.substr(pos, dash == wxString::npos ? wxString::npos : dash - pos);
        // When no dash is left the position moves to the end, so each later call yields an empty
        // field and short texts need no special case.
        pos = dash == wxString::npos ? text.length() : dash + 1;
        return value;
    };
    m_type = field();
    m_name = field();
    m_style = field();
    double size = 0;
    m_size = d2aTextToNumber(field(), size, d2aNumberEnd::Prefix) ? size : 0;
    // The size's own dash is taken; one more field separator (the empty
    // field of "--") leads to the extra text, which may hold dashes.
    const size_t dash = text.find('-', pos);
    m_extra = dash == wxString::npos ? wxString() : text.substr(dash + 1);
}

// ---- data base ----

d2aFontRefData::d2aFontRefData(double size)
{
    m_info.SetSize(size);
}

// The base is default-constructed so that the copy starts with a reference count of its own.
d2aFontRefData::d2aFontRefData(const d2aFontRefData& other)
    : wxObjectRefData(), m_info(other.m_info), m_heightFactor(other.m_heightFactor),
      m_descentFactor(other.m_descentFactor), m_externalLeadingFactor(other.m_externalLeadingFactor),
      m_ok(other.m_ok)
{
}

double d2aFontRefData::GetKerning(wxChar, wxChar)
{
    return 0;
}

bool d2aFontRefData::GetVpath(wxChar, d2aVpath&, const d2aAffineMatrix&)
{
    return false;
}

// Sums the advances and the kerning between neighbours. The vertical values depend only on the
// size, so an empty text has no width but keeps the full line height. Data that is not ok reports
// zero for everything.
void d2aFontRefData::GetTextExtent(const wxString& text, double& width, double& height, double& descent,
                                   double& externalLeading)
{
    width = height = descent = externalLeading = 0;
    if (!m_ok)
        return;
    wxChar previous = 0;
    bool first = true;
    for (wxChar c : text) {
        if (!first)
            width += GetKerning(previous, c);
        width += GetWidth(c);
        previous = c;
        first = false;
    }
    height = m_heightFactor * GetSize();
    descent = m_descentFactor * GetSize();
    externalLeading = m_externalLeadingFactor * GetSize();
}

// ---- cache ----

std::map<wxString, d2aFont>& d2aFontCache()
{
    static std::map<wxString, d2aFont> cache;
    return cache;
}

template <typename Make> void d2aFont::FromCache(const wxString& key, Make make)
{
    auto& cache = d2aFontCache();
    const auto found = cache.find(key);
    if (found != cache.end()) {
        Ref(found->second);
        return;
    }
    // New data starts with one reference, which this font takes over; the copy stored next adds a
    // second. From then on a change through AllocExclusive clones the data and leaves the cached
    // entry as it was.
    SetData(make());
    cache.emplace(key, *this);
}

// ---- the font ----

void d2aFont::SetData(d2aFontRefData* data)
{
    // The old reference is dropped and the new pointer stored without raising its count, so the
    // caller must hand over a reference it owns.
    UnRef();
    m_refData = data;
}

d2aFont::d2aFont(const wxString& filename, double size, wxFontEncoding encoding, int faceIndex)
{
    const wxString file = d2aFontFileName(filename);
    const wxString stem = file.Contains(".") ? file.BeforeLast('.') : file;
    // Has the form CreateString gives FreeType records: "/fonts/arial.ttf" at size 12 becomes
    // "Freetype font-arial-Regular-12--arial.ttf".
    const wxString key = "Freetype font-" + stem + "-Regular-" + d2aFontSizeText(size) + "--" + file;
    FromCache(key, [&] { return new d2aFontFreetypeData(filename, size, encoding, faceIndex); });
}

d2aFont::d2aFont(const wxString& filename, double size, bool monoSpaced, double weight)
{
    const wxString key = "Stroke font-" + filename + "-" + d2aFontStrokeData::PenText(weight) + "-" +
                         d2aFontSizeText(size) + "-" + (monoSpaced ? "monoSpaced" : "");
    FromCache(key, [&] { return new d2aFontStrokeData(filename, size, monoSpaced, weight); });
}

d2aFont::d2aFont(double size, wxFontFamily family, wxFontStyle style, wxFontWeight weight, bool underline,
                 const wxString& faceName, wxFontEncoding encoding)
{
    const wxString key =
        "Device font-" + faceName + "-" + d2aFontStyleWords(weight, style) + "-" + d2aFontSizeText(size);
    FromCache(key,
              [&] { return new d2aFontDcData(size, family, style, weight, underline, faceName, encoding); });
}

// Tries the cache, then a match without force. If that fails and force is false, the font stays
// without data and nothing is cached, so a later request searches again.
d2aFont::d2aFont(const d2aFontInfo& info, bool force)
{
    const wxString key = info.CreateString();
    auto& cache = d2aFontCache();
    const auto found = cache.find(key);
    if (found != cache.end()) {
        Ref(found->second);
        return;
    }
    d2aFontRefData* data = d2aMatchFont(info, false);
    if (!data && !force)
        return;
    if (!data)
        data = d2aMatchFont(info, true);
    if (data) {
        SetData(data);
    } else if (d2aStockFontDefault) {
        // Nothing at all fits: a private copy of the default font.
        Ref(*d2aStockFontDefault);
        // SetSize clones the data just shared, so the default font keeps its own size.
        SetSize(info.GetSize());
    } else {
        return;
    }
    // Stored under the requested description even when the match describes itself differently,
    // which spares the next identical request the search.
    cache.emplace(key, *this);
}

bool d2aFont::Ok() const
{
    return GetData() && GetData()->m_ok;
}

int d2aFont::GetType() const
{
    return GetData() ? GetData()->GetType() : 0;
}

double d2aFont::GetSize() const
{
    return GetData() ? GetData()->GetSize() : 0;
}

void d2aFont::SetSize(double size)
{
    // A font without data gets window-font data from CreateRefData here, so it has type 1
    // afterwards although it is still not ok.
    AllocExclusive();
    if (GetData())
        GetData()->SetSize(size);
}

const d2aFontInfo& d2aFont::GetFontInfo() const
{
    // Static, because the function returns a reference that must outlive the call.
    static const d2aFontInfo empty;
    return GetData() ? GetData()->m_info : empty;
}

wxString d2aFont::GetDescription() const
{
    return GetData() ? GetData()->m_info.CreateString() : wxString();
}

double d2aFont::GetLineHeight() const
{
    return Ok() ? GetData()->m_heightFactor * GetSize() : 0;
}

double d2aFont::GetDescent() const
{
    return Ok() ? GetData()->m_descentFactor * GetSize() : 0;
}

double d2aFont::GetExternalLeading() const
{
    return Ok() ? GetData()->m_externalLeadingFactor * GetSize() : 0;
}

double d2aFont::GetWidth(wxChar c) const
{
    return GetData() ? GetData()->GetWidth(c) : 0;
}

double d2aFont::GetKerning(wxChar first, wxChar second) const
{
    return GetData() ? GetData()->GetKerning(first, second) : 0;
}

// The box is relative to the text position. For a width of 100, height 20 and descent 4, the
// default gives (-50, -10) to (50, 10), wxMINX starts x at 0 and wxMAXX at -100; both together
// cancel out to the middle.
d2aBoundingBox d2aFont::GetTextExtent(const wxString& text, int alignment, double* width, double* height,
                                      double* descent, double* externalLeading) const
{
    double w = 0, h = 0, d = 0, l = 0;
    if (GetData())
        GetData()->GetTextExtent(text, w, h, d, l);
    double x = -w / 2;
    if (alignment & wxMINX)
        x += w / 2;
    if (alignment & wxMAXX)
        x -= w / 2;
    double y = -h / 2;
    // The first matching flag wins. With the numbers above, wxBASELINE starts y at -4 and
    // wxBASELINE_CONTRA at -16.
    if (alignment & wxMINY)
        y = 0;
    else if (alignment & wxMAXY)
        y = -h;
    else if (alignment & wxBASELINE)
        y = -d;
    else if (alignment & wxBASELINE_CONTRA)
        y = d - h;
    if (width)
        *width = w;
    if (height)
        *height = h;
    if (descent)
        *descent = d;
    if (externalLeading)
        *externalLeading = l;
    return d2aBoundingBox(x, y, x + w, y + h);
}

// Places the whole text by its aligned box, then adds one character outline after another under a
// matrix that moves along with the pen.
void d2aFont::GetVpath(const wxString& text, d2aVpath& path, double x, double y, int alignment, bool yAxisUp,
                       const d2aAffineMatrix& matrix) const
{
    d2aFontRefData* data = GetData();
    if (!data)
        return;
    const d2aBoundingBox box = GetTextExtent(text, alignment);
    d2aAffineMatrix placement;
    if (!yAxisUp) {
        placement.Translate(0, -GetLineHeight());
        placement.Mirror();
    }
    placement.Translate(box.GetMinX() + x, box.GetMinY() + y);
    d2aAffineMatrix running = matrix;
    running *= placement;
    wxChar previous = 0;
    double previousWidth = 0;
    bool first = true;
    for (wxChar c : text) {
        if (!first) {
            d2aAffineMatrix step;
            // Steps accumulate in the running matrix. With a previous width of 6 and a kerning of
            // -1 the next character starts 5 further on, not 5 from the start of the text.
            step.Translate(previousWidth + data->GetKerning(previous, c), 0);
            running *= step;
        }
        previousWidth = data->GetWidth(c);
        // The result is not needed: a character without an outline, such as a space, still moves
        // the pen by its width.
        data->GetVpath(c, path, running);
        previous = c;
        first = false;
    }
}

bool d2aFont::GetVpath(wxChar c, d2aVpath& path, const d2aAffineMatrix& matrix) const
{
    return GetData() && GetData()->GetVpath(c, path, matrix);
}

double d2aFont::GetDeviceHeight() const
{
    // Type 1 is window data, 2 FreeType and 3 stroke. The static casts in this class rely on
    // GetType agreeing with the concrete class.
    switch (GetType()) {
    case 1:
        return static_cast<d2aFontDcData*>(GetData())->GetDeviceHeight();
    case 2:
        return static_cast<d2aFontFreetypeData*>(GetData())->GetDeviceHeight();
    default:
        return 0;
    }
}

void d2aFont::SetDeviceHeight(double height)
{
    // Changes the shared data in place: every font drawn at this height
    // profits from the glyphs loaded for it.
    if (GetType() == 1)
        static_cast<d2aFontDcData*>(GetData())->SetDeviceHeight(height);
    else if (GetType() == 2)
        static_cast<d2aFontFreetypeData*>(GetData())->SetDeviceHeight(height);
}

double d2aFont::GetStrokeWidth() const
{
    if (GetType() != 3 || !Ok())
        return 0;
    const auto* data = static_cast<const d2aFontStrokeData*>(GetData());
    const double weight = data->GetWeight();
    // A weight of -1 derives the pen from the capital height: size 12 with a capital height of 20
    // gives 0.75. Other weights are percentages of the size, so weight 5 at size 20 gives 1.
    if (weight == -1)
        return data->GetCapitalHeight() ? GetSize() * 1.25 / data->GetCapitalHeight() : 0;
    if (weight == 0)
        return 0;
    return GetSize() * weight * 0.01;
}

void d2aFont::SetStrokeWeight(double weight)
{
    const double current = GetType() == 3 ? static_cast<d2aFontStrokeData*>(GetData())->GetWeight() : 0;
    // Returning before AllocExclusive keeps the data shared when the weight does not change.
    if (current == weight)
        return;
    AllocExclusive();
    // The data is fetched again because AllocExclusive may have replaced it with a copy.
    if (GetType() == 3)
        static_cast<d2aFontStrokeData*>(GetData())->SetWeight(weight);
}

const wxFont& d2aFont::GetFont() const
{
    // wxCHECK_MSG returns the fallback in release builds too, so the cast below is reached only
    // for window data.
    wxCHECK_MSG(GetType() == 1, wxNullFont, "need wxDc font d2aFontDcData");
    return static_cast<d2aFontDcData*>(GetData())->GetFont();
}

d2aFont d2aFont::GetFreetypeFont() const
{
    wxCHECK_MSG(GetType() == 1, d2aFont(), "need wxDc font d2aFontDcData");
    return static_cast<d2aFontDcData*>(GetData())->GetCompanion();
}

const d2aGlyph* d2aFont::GetGlyphFreetype(wxChar c) const
{
    if (GetType() == 1) {
        // A face without a TrueType file has no companion and no glyphs.
        const d2aFont& companion = static_cast<d2aFontDcData*>(GetData())->GetCompanion();
        return companion.GetData() ? companion.GetGlyphFreetype(c) : nullptr;
    }
    if (GetType() == 2)
        return static_cast<d2aFontFreetypeData*>(GetData())->GetGlyph(c);
    wxFAIL_MSG("need stroked font d2aFontFreetypeData");
    return nullptr;
}

d2aFontFreetypeData* d2aFont::GetFreetypeData() const
{
    if (GetType() == 1)
        return static_cast<d2aFontDcData*>(GetData())->GetCompanion().GetFreetypeData();
    if (GetType() == 2)
        return static_cast<d2aFontFreetypeData*>(GetData());
    return nullptr;
}

const d2aStrokeGlyph* d2aFont::GetGlyphStroke(wxChar c) const
{
    wxCHECK_MSG(GetType() == 3, nullptr, "need stroked font d2aFontStrokeData");
    return static_cast<d2aFontStrokeData*>(GetData())->GetGlyph(c);
}

wxString d2aFont::CreateString(int type, const wxFont& font, double size)
{
    wxString typeText;
    if (type == 1)
        typeText = "Device font";
    else if (type == 2)
        typeText = "Freetype font";
    else
        wxFAIL_MSG("wrong font to set a wxFont to");
    // An invalid wxFont counts as a nameless regular one: type 1 at size 12 gives "Device
    // font--Regular-12".
    const wxString face = font.IsOk() ? font.GetFaceName() : wxString();
    const int weight = font.IsOk() ? font.GetWeight() : wxFONTWEIGHT_NORMAL;
    const wxFontStyle style = font.IsOk() ? font.GetStyle() : wxFONTSTYLE_NORMAL;
    return typeText + "-" + face + "-" + d2aFontStyleWords(weight, style) + "-" + d2aFontSizeText(size);
}

// AllocExclusive calls this when a font without data is about to be changed.
wxObjectRefData* d2aFont::CreateRefData() const
{
    return new d2aFontDcData(wxNullFont, 0);
}

wxObjectRefData* d2aFont::CloneRefData(const wxObjectRefData* data) const
{
    // Clone is virtual, so the copy keeps the concrete kind and the type casts stay valid.
    return static_cast<const d2aFontRefData*>(data)->Clone();
}

bool d2aFreetypeModule::OnInit()
{
    if (FT_Init_FreeType(&d2aFreetypeLibrary()) != 0)
        return false;
    d2aAdoptFreetypeLibrary(d2aFreetypeLibrary());
    return true;
}

void d2aFreetypeModule::OnExit()
{
    // Goes first, so that font data held only by the cache is destroyed while the library still
    // exists.
    d2aFontCache().clear();
    // Font data still held elsewhere keeps the library until it goes.
    const FT_Library library = d2aFreetypeLibrary();
    // Cleared before the release, so the global never refers to a library that has already gone.
    d2aFreetypeLibrary() = nullptr;
    d2aReleaseFreetypeLibrary(library);
}
