/*
 * Opens a scalable font file through FreeType at a fixed pixel height and answers for widths,
 * kerning, text extents and outlines by scaling glyphs of that height to the font's size.
 * SetFilename holds the library, opens the face and computes the metrics; GetGlyph then loads
 * glyphs when first asked for and keeps them, and the measuring methods and GetVpath go through
 * it. Glyph images, laid out lines and text widths depend on the face and the device height, so
 * ReleaseGlyphs drops them together, and it has to run before ReleaseFace. Adopted libraries are
 * counted by owner and end with the last one.
 */
#include <derav2a/artbase/d2aFontFreetype.h>

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/artbase/d2aSearchPaths.h>
#include <derav2a/artbase/d2aTextStrip.h>
#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include FT_OUTLINE_H
#include <wx/encconv.h>
#include <wx/filename.h>

#include <cmath>
#include <limits>
#include <map>
#include <wx/translation.h>

namespace
{

// Read at each glyph load. Glyphs a font data already keeps stay as they were loaded, so a change
// reaches them only after they are released.
int loadFlags = 0;

// The data of the outline walk: the path, the scale and offset.
struct OutlineTarget {
    d2aVpath* path;
    // From 26.6 outline units to font units: at size 10 and device height 1000 it is 10 / 64000,
    // so x = 32000 (500 pixels) becomes 5.
    double k;
    double tx;
    double ty;
    bool started = false;

    double X(const FT_Vector* v) const { return v->x * k + tx; }
    double Y(const FT_Vector* v) const { return v->y * k + ty; }
};

// FreeType reports no end of a contour, so a new contour closes the one before it and GetVpath
// closes the last. The 0 returned lets the walk go on.
int MoveTo(const FT_Vector* to, void* user)
{
    auto* t = static_cast<OutlineTarget*>(user);
    if (t->started)
        t->path->Close();
    t->started = true;
    t->path->MoveTo(t->X(to), t->Y(to));
    return 0;
}

int LineTo(const FT_Vector* to, void* user)
{
    auto* t = static_cast<OutlineTarget*>(user);
    t->path->LineTo(t->X(to), t->Y(to));
    return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
{
    auto* t = static_cast<OutlineTarget*>(user);
    // The path takes the end point first and the control point after it, the reverse of FreeType's
    // order.
    t->path->QBCurveTo(t->X(to), t->Y(to), t->X(control), t->Y(control));
    return 0;
}

int CubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user)
{
    auto* t = static_cast<OutlineTarget*>(user);
    t->path->CBCurveTo(t->X(to), t->Y(to), t->X(control1), t->Y(control1), t->X(control2), t->Y(control2));
    return 0;
}

// FreeType wants an 8-bit path; the file system takes UTF-8 here.
wxCharBuffer FilePath(const wxString& path)
{
    return path.fn_str();
}

} // namespace

FT_Library& d2aFreetypeLibrary()
{
    static FT_Library library = nullptr;
    return library;
}

namespace
{

// Counted by handle and not just for the current library: a face opened from an earlier library
// must be released against that one.
std::map<FT_Library, int>& LibraryOwners()
{
    static std::map<FT_Library, int> owners;
    return owners;
}

} // namespace

// The count is set to 1 and not raised, so adopt a library before any face holds it; holders from
// before would be forgotten.
void d2aAdoptFreetypeLibrary(FT_Library library)
{
    if (library)
        LibraryOwners()[library] = 1;
}

// A library that was not adopted is returned uncounted, and its later release finds no entry and
// does nothing.
FT_Library d2aHoldFreetypeLibrary()
{
    const FT_Library library = d2aFreetypeLibrary();
    const auto owner = LibraryOwners().find(library);
    if (owner != LibraryOwners().end())
        ++owner->second;
    return library;
}

void d2aReleaseFreetypeLibrary(FT_Library library)
{
    const auto owner = LibraryOwners().find(library);
    // With the module and two faces the count is 3. The module's release leaves 2, the first
    // face's leaves 1, and the second face's brings it to 0 and ends the library.
    if (owner == LibraryOwners().end() || --owner->second > 0)
        return;
    LibraryOwners().erase(owner);
    FT_Done_FreeType(library);
}

void d2aSetFreetypeLoadFlags(int flags)
{
    loadFlags = flags;
}

int d2aGetFreetypeLoadFlags()
{
    return loadFlags;
}

d2aFontFreetypeData::d2aFontFreetypeData(const wxString& filename, double size, wxFontEncoding encoding,
                                         int faceIndex)
    : d2aFontRefData(size), m_encoding(encoding), m_faceIndex(faceIndex)
{
    m_info.SetType("Freetype font");
    // Without a converter the character codes are taken as Unicode; that also happens when the
    // converter cannot be set up for the encoding.
    if (encoding != wxFONTENCODING_DEFAULT) {
        m_converter = std::make_unique<wxEncodingConverter>();
        if (!m_converter->Init(encoding, wxFONTENCODING_UNICODE, wxCONVERT_STRICT))
            m_converter.reset();
    }
    SetFilename(filename);
}

// Opens a face of its own, because glyph images are freed by the object that loaded them and
// cannot be shared. The caches start empty and the device height starts at 1000, whatever the
// other one has.
d2aFontFreetypeData::d2aFontFreetypeData(const d2aFontFreetypeData& other)
    : d2aFontRefData(other), m_encoding(other.m_encoding), m_faceIndex(other.m_faceIndex)
{
    m_ok = false;
    if (m_encoding != wxFONTENCODING_DEFAULT) {
        m_converter = std::make_unique<wxEncodingConverter>();
        if (!m_converter->Init(m_encoding, wxFONTENCODING_UNICODE, wxCONVERT_STRICT))
            m_converter.reset();
    }
    SetFilename(other.m_filename);
}

d2aFontFreetypeData::~d2aFontFreetypeData()
{
    // Glyph images need a live library, and ReleaseFace may give up its last owner, so the images
    // go first.
    ReleaseGlyphs();
    ReleaseFace();
}

d2aFontRefData* d2aFontFreetypeData::Clone() const
{
    return new d2aFontFreetypeData(*this);
}

// Also runs when nothing is loaded. The face is closed before the library is given up, since
// ending a library destroys the faces still open in it.
void d2aFontFreetypeData::ReleaseFace()
{
    // The held library is alive even after the module's end.
    if (m_face)
        FT_Done_Face(m_face);
    m_face = nullptr;
    if (m_library)
        d2aReleaseFreetypeLibrary(m_library);
    m_library = nullptr;
}

void d2aFontFreetypeData::ReleaseGlyphs()
{
    static std::uint64_t serials = 0;
    m_glyphSerial = ++serials;
    m_textPixels.clear();
    // The lines and m_lastGlyph point into the glyph table and map, so they must not outlive the
    // entries emptied below.
    m_lines.clear();
    m_lastChar = static_cast<wxChar>(-1);
    m_lastGlyph = nullptr;
    // Characters missing in the font share the question mark's image:
    // release that one first and only once.
    FT_Glyph question = m_tableMade ? m_table['?' - 32].m_image : nullptr;
    auto release = [question](d2aGlyph& entry) {
        if (entry.m_image && entry.m_image != question)
            FT_Done_Glyph(entry.m_image);
        entry = d2aGlyph();
    };
    if (question)
        FT_Done_Glyph(question);
    for (d2aGlyph& entry : m_table)
        release(entry);
    for (auto& item : m_map)
        release(item.second);
    m_map.clear();
}

void d2aFontFreetypeData::SetFilename(const wxString& filename)
{
    // A face that is loaded already is kept; an earlier failure is retried.
    // A font that never named a file is a valid font without glyphs.
    if (filename == m_filename && (m_face || filename.empty())) {
        m_ok = true;
        return;
    }
    // Kept even when loading fails, so that a copy made later tries the same file again.
    m_filename = filename;
    // Glyphs first: they need the library the face holds.
    m_tableMade = true;
    ReleaseGlyphs();
    ReleaseFace();
    m_ok = false;
    if (filename.empty()) {
        TheGeneralGlobal->ReportError(d2aError_FileCouldNotOpen, wxTRANSLATE("Font file path is empty"));
        return;
    }
    const wxString path = d2aFontPath().FindValidPath(filename, true, d2aPathList::VariablesOnly);
    if (path.empty() || !wxFileName::FileExists(path)) {
        TheGeneralGlobal->ReportErrorF(d2aError_FileCouldNotOpen,
                                       _("Sorry, could not open file %s for loading font"), filename);
        return;
    }
    FT_Face face = nullptr;
    const FT_Library library = d2aHoldFreetypeLibrary();
    // The converted path is a temporary that lasts until the condition is evaluated. A null
    // library has no entry among the owners, so releasing it below does nothing.
    if (!library || FT_New_Face(library, FilePath(path), m_faceIndex, &face) != 0) {
        d2aReleaseFreetypeLibrary(library);
        TheGeneralGlobal->ReportErrorF(d2aError_FileCouldNotOpen, _("file %s contains wrong font"), filename);
        return;
    }
    // Until the face is accepted it lives in local variables alone; a refusal frees it here and
    // leaves the object without face or library.
    auto refuse = [&] {
        FT_Done_Face(face);
        d2aReleaseFreetypeLibrary(library);
    };
    if (!(face->face_flags & FT_FACE_FLAG_SCALABLE)) {
        refuse();
        TheGeneralGlobal->ReportErrorF(d2aError_FileCouldNotOpen, _("file %s contains non scalable font"),
                                       filename);
        return;
    }
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(m_deviceHeight)) != 0) {
        refuse();
        wxFAIL_MSG("d2aText problem setting character size");
        return;
    }
    m_face = face;
    m_library = library;
    ComputeMetrics();
    m_info.SetName(wxString::FromUTF8(face->family_name ? face->family_name : ""));
    m_info.SetStyle(wxString::FromUTF8(face->style_name ? face->style_name : ""));
    m_info.SetExtra(d2aFontFileName(filename));
    m_ok = true;
}

// The metrics are 26.6 pixels and the descender is negative. At height 1000, d is 64000; an
// ascender of 58000, a descender of -14000 and a line height of 73600 give 72000 / d = 1.125 for
// the height, 0.21875 for the descent and 1600 / d = 0.025 for the leading. Multiplied by the font
// size these are the final values, so a new size needs no new metrics.
void d2aFontFreetypeData::ComputeMetrics()
{
    const FT_Size_Metrics& metrics = m_face->size->metrics;
    const double d = m_deviceHeight * 64.0;
    m_heightFactor = (metrics.ascender - metrics.descender) / d;
    m_descentFactor = -metrics.descender / d;
    m_externalLeadingFactor = (metrics.height + metrics.descender - metrics.ascender) / d;
}

// Changes the resolution the glyphs are loaded at and not the font's size. The kept glyphs and the
// widths taken from them belong to the old height and are let go. When the face cannot be resized,
// it is given up as well.
void d2aFontFreetypeData::SetDeviceHeight(double height)
{
    if (std::fabs(m_deviceHeight - height) <= 0.0001)
        return;
    m_deviceHeight = height < 1 ? 1 : height;
    if (!m_face || FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(m_deviceHeight)) != 0) {
        wxFAIL_MSG("d2aText problem setting character size");
        ReleaseGlyphs();
        ReleaseFace();
        return;
    }
    ComputeMetrics();
    m_tableMade = true;
    ReleaseGlyphs();
}

bool d2aFontFreetypeData::LoadGlyph(d2aGlyph& entry, wxChar c)
{
    FT_ULong code = static_cast<FT_ULong>(c);
    // A code below 256 counts as a byte of the font's encoding: with ISO 8859-2, 0xA1 becomes
    // U+0104. Higher codes are taken as Unicode already.
    if (m_converter && c < 256) {
        const char in[2] = {static_cast<char>(c), 0};
        wchar_t out[2] = {0, 0};
        if (m_converter->Convert(in, out))
            code = static_cast<FT_ULong>(out[0]);
    }
    const FT_UInt index = FT_Get_Char_Index(m_face, code);
    // A character the font lacks (index 0) is drawn as the question mark.
    if (index == 0 && c != '?')
        return false;
    if (FT_Load_Glyph(m_face, index, loadFlags) != 0) {
        wxFAIL_MSG("Glyph could not be loaded");
        return false;
    }
    FT_Glyph image = nullptr;
    if (FT_Get_Glyph(m_face->glyph, &image) != 0) {
        wxFAIL_MSG("Glyph could not be get");
        return false;
    }
    // FT_Get_Glyph stores the advance as 16.16, while the slot has 26.6. The slot's value is put
    // back because the widths here divide by 64: ten pixels are 640.
    image->advance = m_face->glyph->advance;
    entry.m_index = index;
    entry.m_image = image;
    entry.m_lsbDelta = m_face->glyph->lsb_delta;
    entry.m_rsbDelta = m_face->glyph->rsb_delta;
    entry.m_face = m_face;
    return true;
}

const d2aGlyph* d2aFontFreetypeData::GetGlyph(wxChar c)
{
    // At the start, and after a release, the pair is -1 and null, so the first real character goes
    // on to the lookup.
    if (c == m_lastChar)
        return m_lastGlyph;
    if (!m_face)
        return nullptr;
    const bool inTable = c >= 32 && c <= 126;
    // The table covers codes 32 to 126, so 'A' (65) is entry 33. Entries of both containers keep
    // their addresses when others are added, which lets lines hold pointers to them.
    d2aGlyph& entry = inTable ? m_table[c - 32] : m_map[c];
    if (!entry.m_image && !entry.m_failed && !LoadGlyph(entry, c)) {
        // This goes one level deep at most, as '?' does not ask for itself. The image is shared
        // and not copied, which is why ReleaseGlyphs treats the question mark's image apart.
        const d2aGlyph* question = c != '?' ? GetGlyph('?') : nullptr;
        if (question && question->m_image) {
            entry.m_image = question->m_image;
            entry.m_lsbDelta = question->m_lsbDelta;
            entry.m_rsbDelta = question->m_rsbDelta;
            entry.m_face = question->m_face;
            if (!inTable)
                entry.m_index = question->m_index;
        } else {
            entry.m_failed = true;
        }
    }
    // Set after the lookup of '?', which has overwritten both values.
    m_lastChar = c;
    m_lastGlyph = entry.m_failed ? nullptr : &entry;
    return m_lastGlyph;
}

FT_Pos d2aFontFreetypeData::KerningX(const d2aGlyph& first, const d2aGlyph& second) const
{
    FT_Vector kerning{0, 0};
    if (FT_Get_Kerning(m_face, first.m_index, second.m_index, FT_KERNING_DEFAULT, &kerning) != 0)
        return 0;
    return kerning.x;
}

double d2aFontFreetypeData::GetKerning(wxChar first, wxChar second)
{
    if (!m_face)
        return 0;
    const d2aGlyph* a = GetGlyph(first);
    if (!a)
        return 0;
    const d2aGlyph copy = *a;
    const d2aGlyph* b = GetGlyph(second);
    if (!b)
        return 0;
    const FT_Pos k = KerningX(copy, *b);
    // Hinting moved the glyph edges; correct the gap by a whole pixel when
    // the edges moved apart or together by half a pixel or more.
    const FT_Pos r = copy.m_rsbDelta - b->m_lsbDelta;
    // In 26.6 units 64 is one pixel and 32 half of one. Deltas of 40 and 0 give r = 40 and pull
    // the glyphs together by a pixel; 0 and 40 give -40 and push them apart.
    const FT_Pos correction = r >= 32 ? -64 : r < -32 ? 64 : 0;
    return (k + correction) * GetSize() / (m_deviceHeight * 64.0);
}

double d2aFontFreetypeData::GetWidth(wxChar c)
{
    const d2aGlyph* glyph = m_face ? GetGlyph(c) : nullptr;
    if (!glyph || !glyph->m_image)
        return 0;
    return glyph->m_image->advance.x * GetSize() / (m_deviceHeight * 64.0);
}

// Adds up advances, kerning and hinting corrections in pixels. Nothing here depends on the font
// size, so the result stays valid when the size changes.
double d2aFontFreetypeData::TextPixels(const wxString& text)
{
    double x = 0;
    double left = 0;
    bool first = true;
    d2aGlyph previous;
    for (wxChar c : text) {
        const d2aGlyph* found = GetGlyph(c);
        // A character without any glyph adds nothing.
        if (!found || !found->m_image)
            continue;
        const d2aGlyph glyph = *found;
        if (first) {
            FT_BBox box;
            FT_Glyph_Get_CBox(glyph.m_image, FT_GLYPH_BBOX_PIXELS, &box);
            left = box.xMin;
            first = false;
        } else {
            x += KerningX(previous, glyph) / 64.0;
            const FT_Pos r = previous.m_rsbDelta - glyph.m_lsbDelta;
            if (r >= 32)
                x -= 1;
            else if (r < -32)
                x += 1;
        }
        x += glyph.m_image->advance.x / 64.0;
        previous = glyph;
    }
    // Two glyphs of advance 10 without kerning, the first with its left edge at 2, give 20 + 1 - 2
    // = 19.
    return first ? std::numeric_limits<double>::quiet_NaN() : x + 1 - left;
}

// The reference returned holds until the glyphs are released or a later call finds the cache full
// and clears it, so use it before asking for further lines.
const d2aGlyphLine& d2aFontFreetypeData::GetLine(const wxString& text)
{
    constexpr std::size_t kLinesKept = 4096;
    const std::wstring_view key(text.wc_str(), text.length());
    if (auto it = m_lines.find(key); it != m_lines.end())
        return it->second;
    if (m_lines.size() >= kLinesKept)
        m_lines.clear();
    d2aGlyphLine line;
    // Characters the font cannot give a glyph are left out; the others keep
    // their places.
    for (wxChar c : text) {
        const d2aGlyph* g = GetGlyph(c);
        if (g && g->m_image)
            line.glyphs.push_back({g, 0, d2aGlyphPixelBox(g->m_image), int(g->m_image->advance.x / 64)});
    }
    // The line starts at the first glyph's left edge and ends where the
    // pen ends, or where a glyph reaching past its advance ends.
    if (!line.glyphs.empty()) {
        int pen = -int(line.glyphs[0].box.xMin);
        int right = 0;
        for (size_t i = 0; i < line.glyphs.size(); ++i) {
            if (i > 0)
                pen += d2aKerningStep(*line.glyphs[i - 1].glyph, *line.glyphs[i].glyph);
            line.glyphs[i].pen = pen;
            right = std::max(right, pen + int(line.glyphs[i].box.xMax));
            pen += line.glyphs[i].advance;
        }
        line.width = std::max(pen, right);
    }
    return m_lines.emplace(std::wstring(key), std::move(line)).first->second;
}

void d2aFontFreetypeData::GetTextExtent(const wxString& text, double& width, double& height, double& descent,
                                        double& externalLeading)
{
    width = height = descent = externalLeading = 0;
    if (!m_ok)
        return;
    // A few labels, drawn again and again: beyond that many texts the
    // widths are worked out afresh.
    constexpr std::size_t kTextsKept = 4096;
    const std::wstring_view key(text.wc_str(), text.length());
    auto it = m_textPixels.find(key);
    if (it == m_textPixels.end()) {
        if (m_textPixels.size() >= kTextsKept)
            m_textPixels.clear();
        it = m_textPixels.emplace(std::wstring(key), TextPixels(text)).first;
    }
    // Not a number is cached like any width, so a text without glyphs is not measured again; its
    // width stays 0 while the heights below are still given. Otherwise 2500 pixels at height 1000
    // and size 12 make 30.
    if (!std::isnan(it->second))
        width = it->second * GetSize() / m_deviceHeight;
    height = m_heightFactor * GetSize();
    descent = m_descentFactor * GetSize();
    externalLeading = m_externalLeadingFactor * GetSize();
}

bool d2aFontFreetypeData::GetVpath(wxChar c, d2aVpath& path, const d2aAffineMatrix& matrix)
{
    const d2aGlyph* glyph = GetGlyph(c);
    if (!glyph || !glyph->m_image || glyph->m_image->format != FT_GLYPH_FORMAT_OUTLINE)
        return false;
    // Of the matrix just the translation is used. The baseline is raised by the descent, so the
    // matrix's origin lies at the bottom of the text and not on its baseline.
    OutlineTarget target{&path, GetSize() / (m_deviceHeight * 64.0), matrix.GetValue(2, 0),
                         matrix.GetValue(2, 1) + (m_ok ? m_descentFactor * GetSize() : 0.0)};
    FT_Outline_Funcs funcs{};
    funcs.move_to = MoveTo;
    funcs.line_to = LineTo;
    funcs.conic_to = ConicTo;
    funcs.cubic_to = CubicTo;
    FT_Outline* outline = &reinterpret_cast<FT_OutlineGlyph>(glyph->m_image)->outline;
    if (FT_Outline_Decompose(outline, &funcs, &target) != 0)
        return false;
    // A glyph without contours, such as a space, adds nothing to the path and still counts as a
    // success.
    if (target.started)
        path.Close();
    return true;
}
