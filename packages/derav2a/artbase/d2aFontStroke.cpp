/*
 * Reads a stroke font file into polylines measured in capital heights and hands them out scaled to
 * the font size. SetFilename drives the loading: it drops the old glyphs, resolves the path and
 * lets Load parse the bytes; m_ok then tells the lookups whether there is anything to use.
 * GetWidth and GetVpath both find a character through CodeOf, which turns a code outside the
 * font's range into the question mark.
 */
#include <derav2a/artbase/d2aFontStroke.h>

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/artbase/d2aSearchPaths.h>
#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/general/d2aNumberText.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/translation.h>

namespace
{

// Real stroke fonts are a few kilobytes (their size field has 16 bits);
// anything much larger is not one.
constexpr wxFileOffset maxFileSize = 1 << 20;

// Bounds-checked little-endian reading of the file's bytes.
class Bytes
{
public:
    // Keeps only a reference, so the vector must outlive the reader. Has must be asked before U8,
    // S8 or U16, which do not check.
    explicit Bytes(const std::vector<unsigned char>& bytes) : m_bytes(bytes) {}
    bool Has(size_t pos, size_t count) const
    {
        return pos <= m_bytes.size() && count <= m_bytes.size() - pos;
    }
    unsigned char U8(size_t pos) const { return m_bytes[pos]; }
    int S8(size_t pos) const { return static_cast<signed char>(m_bytes[pos]); }
    uint16_t U16(size_t pos) const { return static_cast<uint16_t>(m_bytes[pos] | (m_bytes[pos + 1] << 8)); }

private:
    const std::vector<unsigned char>& m_bytes;
};

// A coordinate of a stroke command: seven bits, two's complement.
int Coordinate(unsigned char byte)
{
    // The top bit belongs to the command and is masked off: 0x85 gives 5, and 0xff gives 127 and
    // so -1.
    const int value = byte & 0x7f;
    return value >= 64 ? value - 128 : value;
}

bool ReadFile(const wxString& path, std::vector<unsigned char>& bytes)
{
    wxFFile file;
    {
        wxLogNull quiet;
        if (!file.Open(path, "rb"))
            return false;
    }
    const wxFileOffset length = file.Length();
    if (length <= 0 || length > maxFileSize)
        return false;
    bytes.resize(static_cast<size_t>(length));
    return file.Read(bytes.data(), bytes.size()) == bytes.size();
}

} // namespace

bool d2aReadStrokeFontHeader(const std::vector<unsigned char>& data, d2aStrokeFontHeader& header)
{
    const Bytes bytes(data);
    static const unsigned char signature[8] = {'P', 'K', 8, 8, 'B', 'G', 'I', ' '};
    if (!bytes.Has(0, 8) || !std::equal(signature, signature + 8, data.begin()))
        return false;
    // Skips the text before the byte 26. Without one, pos stops at the end of the data and the
    // next test fails.
    size_t pos = 8;
    while (pos < data.size() && data[pos] != 26)
        ++pos;
    // The 26 and then header size, name, file size and version.
    if (!bytes.Has(pos, 13))
        return false;
    header.headerSize = bytes.U16(pos + 1);
    header.internalName = wxString::From8BitData(reinterpret_cast<const char*>(&data[pos + 3]), 4);
    return bytes.Has(header.headerSize, 16) && bytes.U8(header.headerSize) == '+';
}

d2aFontStrokeData::d2aFontStrokeData(const wxString& filename, double size, bool monoSpaced, double weight)
    : d2aFontRefData(size), m_monoSpaced(monoSpaced)
{
    m_info.SetType("Stroke font");
    SetWeight(weight);
    SetFilename(filename);
}

d2aFontStrokeData::~d2aFontStrokeData() = default;

d2aFontRefData* d2aFontStrokeData::Clone() const
{
    // The empty file name makes the constructor skip loading; SetFilename at the end reads the
    // file anew for the copy. When that succeeds, Load sets the name and the factors again.
    auto* copy = new d2aFontStrokeData(wxString(), GetSize(), m_monoSpaced, m_weight);
    copy->m_info = m_info;
    copy->m_info.SetType("Stroke font");
    copy->m_heightFactor = m_heightFactor;
    copy->m_descentFactor = m_descentFactor;
    copy->m_externalLeadingFactor = m_externalLeadingFactor;
    copy->SetFilename(m_filename);
    return copy;
}

wxString d2aFontStrokeData::PenText(double weight)
{
    // wxTRANSLATE only marks the text and returns it untranslated, so SetStyle can match these
    // names.
    if (weight == 0)
        return wxTRANSLATE("Pixel Pen");
    if (weight == -1)
        return wxTRANSLATE("Normalized Pen");
    return wxString::FromCDouble(weight, 1) + "% of height";
}

wxString d2aFontStrokeData::MappedName(const wxString& internal)
{
    static const char* const names[][2] = {
        {"EURO", "EuroStyle"},      {"GOTH", "Gothic"},  {"LCOM", "Complex"}, {"LITT", "Small"},
        {"SANS", "Sans serif"},     {"SCRI", "Script"},  {"SIMP", "Simple"},  {"TRIP", "Triplex"},
        {"TSCR", "Triplex Script"}, {"NEN ", "NEN 3094"}};
    for (const auto& entry : names)
        if (internal == entry[0])
            return entry[1];
    return internal;
}

void d2aFontStrokeData::SetWeight(double weight)
{
    m_weight = weight;
    m_info.SetStyle(PenText(weight));
}

void d2aFontStrokeData::SetStyle(const wxString& style)
{
    m_info.SetStyle(style);
    const wxString upper = style.Upper();
    if (upper == "PIXEL PEN") {
        m_weight = 0;
        return;
    }
    if (upper == "NORMALIZED PEN") {
        m_weight = -1;
        return;
    }
    // "2.5% of height" finds the sign at 3 and reads "2.5"; spaces before the sign are skipped, so
    // "Pen 4 %" reads "4".
    const size_t percent = style.find('%', 1);
    if (percent == wxString::npos) {
        m_weight = -1;
        return;
    }
    size_t end = percent;
    while (end > 0 && style[end - 1] == ' ')
        --end;
    size_t begin = end;
    while (begin > 0 && style[begin - 1] != ' ')
        --begin;
    double weight = 0;
    m_weight = d2aTextToNumber(style.substr(begin, end - begin), weight, d2aNumberEnd::Prefix) ? weight : 0;
}

void d2aFontStrokeData::SetFilename(const wxString& filename)
{
    m_ok = false;
    m_widths.clear();
    m_glyphs.clear();
    // The name is kept even when loading fails, so Clone hands it on.
    m_filename = filename;
    if (filename.empty())
        return;
    wxString path = d2aFontPath().FindValidPath(filename, true, d2aPathList::VariablesOnly);
    if (path.empty())
        path = filename;
    if (!Load(path))
        return;
    m_ok = true;
    m_info.SetExtra(d2aFontFileName(filename));
}

bool d2aFontStrokeData::Load(const wxString& path)
{
    std::vector<unsigned char> data;
    d2aStrokeFontHeader header;
    if (!ReadFile(path, data) || !d2aReadStrokeFontHeader(data, header))
        return false;
    const Bytes bytes(data);
    const size_t base = header.headerSize;
    const uint16_t count = bytes.U16(base + 1);
    const uint16_t first = bytes.U8(base + 4);
    const uint16_t strokes = bytes.U16(base + 5);
    const int top = bytes.S8(base + 8);
    const int baseline = bytes.S8(base + 9);
    const int descender = bytes.S8(base + 10);
    // A font without a capital height has no grid to scale to.
    if (top - baseline <= 0)
        return false;
    // Two-byte stroke offsets come first, then one-byte widths, count of each. Checking the end of
    // the widths covers the offsets too. No member is written before this test, so a failure
    // leaves them as they were.
    const size_t offsets = base + 16;
    const size_t widths = offsets + 2 * size_t(count);
    if (!bytes.Has(widths, count))
        return false;
    m_first = first;
    m_count = count;
    m_capitalHeight = static_cast<uint16_t>(top - baseline);
    const double cap = m_capitalHeight;
    m_heightFactor = 1.11;
    // Lifts the glyphs so that the descender stays 1.5 grid units above zero: with capital height
    // 40, baseline 0 and descender -10 the factor is 0.2875, and a point at -10 lands at 0.0375.
    m_descentFactor = (baseline - descender + 1.5) / cap;
    m_externalLeadingFactor = 0;
    m_widths.assign(data.begin() + widths, data.begin() + widths + count);
    // SetFilename has emptied m_glyphs; otherwise the push_back calls below would add to the old
    // characters.
    m_glyphs.resize(count);
    for (size_t j = 0; j < count; ++j) {
        d2aStrokeGlyph& glyph = m_glyphs[j];
        auto list = std::make_unique<d2aVertexList>();
        double moveX = 0, moveY = 0;
        bool penUp = true;
        auto point = [&](unsigned char bx, unsigned char by, double& x, double& y) {
            x = Coordinate(bx) / cap;
            y = (Coordinate(by) - baseline) / cap + m_descentFactor;
        };
        // A character whose strokes run off the file ends there.
        for (size_t pos = base + strokes + bytes.U16(offsets + 2 * j); bytes.Has(pos, 2); pos += 2) {
            const unsigned char bx = bytes.U8(pos), by = bytes.U8(pos + 1);
            // The two top bits form the command: 0 ends the character, 2 moves, 3 draws, 1 is
            // passed over. Bytes 0x85 and 0x83 give 3, a line to grid point 5, 3.
            const int op = ((bx >> 7) << 1) | (by >> 7);
            if (op == 0)
                break;
            double x = 0, y = 0;
            point(bx, by, x, y);
            if (op == 2) {
                if (!penUp) {
                    glyph.push_back(std::move(list));
                    list = std::make_unique<d2aVertexList>();
                }
                moveX = x;
                moveY = y;
                penUp = true;
            } else if (op == 3) {
                // The start point is added with the first line drawn from it, so a move alone
                // leaves no vertex.
                if (penUp)
                    list->AddPoint(moveX, moveY);
                penUp = false;
                list->AddPoint(x, y);
            }
        }
        // Runs even for an empty list, so a character without lines still holds one list.
        glyph.push_back(std::move(list));
    }
    m_info.SetName(MappedName(header.internalName));
    return true;
}

int d2aFontStrokeData::CodeOf(int code) const
{
    if (code >= m_first && code < m_first + m_count)
        return code;
    if ('?' >= m_first && '?' < m_first + m_count)
        return '?';
    return -1;
}

// The pointer leads into m_glyphs and holds until the next SetFilename.
const d2aStrokeGlyph* d2aFontStrokeData::GetGlyph(wxChar c) const
{
    if (!m_ok || m_glyphs.empty())
        return nullptr;
    const int code = CodeOf(static_cast<int>(c % 256));
    return code < 0 ? nullptr : &m_glyphs[code - m_first];
}

double d2aFontStrokeData::GetWidth(wxChar c)
{
    if (!m_ok || m_widths.empty())
        return 0;
    const int code = CodeOf(m_monoSpaced ? 'm' : static_cast<int>(c % 256));
    if (code < 0)
        return 0;
    // With file width 20, capital height 40 and size 12 a proportional character is 6 wide. In a
    // monospaced font each character gets 0.83 of the width of 'm', here 4.98 if that is the 'm'.
    const double width = m_widths[code - m_first] * GetSize() / m_capitalHeight;
    return m_monoSpaced ? width * 0.83 : width;
}

bool d2aFontStrokeData::GetVpath(wxChar c, d2aVpath& path, const d2aAffineMatrix& matrix)
{
    d2aAffineMatrix transform = matrix;
    d2aAffineMatrix scale;
    scale.Scale(GetSize());
    transform *= scale;
    if (const d2aStrokeGlyph* glyph = GetGlyph(c)) {
        for (const auto& list : *glyph) {
            // The glyph serves later calls as well, so the transform works on a copy.
            d2aVertexList copy(*list);
            copy.Transform(transform);
            path.Add(copy);
        }
    }
    return true;
}
