/*
 * Turns small values into text and back and hands out integers from a counter. A version text is
 * cut at full stops and each piece goes through VersionPart. The two date functions build the same
 * format around the separator, so reading a text back takes the separator it was written with.
 */
#include <derav2a/general/d2aValueUtils.h>

#include <wx/tokenzr.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <tuple>

namespace
{

// The platform's text-to-long reading (leading digits count, anything else
// reads as 0), kept within the 32-bit range of a version part.
std::int32_t VersionPart(const wxString& text)
{
    // Where long has 64 bits, 3000000000 comes through strtol intact and the clamp below brings it
    // to 2147483647; where it has 32, strtol itself stops at that limit.
    const long value = std::strtol(text.utf8_str(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

} // namespace

d2aVersion::d2aVersion(const wxString& text)
{
    std::int32_t* parts[] = {&m_major, &m_minor, &m_build};
    // Empty pieces are returned too, so "1..3" reads as 1, 0, 3 and the 3 does not slip into the
    // minor part.
    wxStringTokenizer pieces(text, ".", wxTOKEN_RET_EMPTY_ALL);
    for (std::int32_t* part : parts) {
        if (!pieces.HasMoreTokens())
            break;
        *part = VersionPart(pieces.GetNextToken());
    }
}

wxString d2aVersion::ToString() const
{
    return wxString::Format("%d.%d.%d", m_major, m_minor, m_build);
}

bool d2aVersion::operator>(const d2aVersion& other) const
{
    // Compared part by part as numbers, the major first: 1.10.0 is above 1.9.5, which a comparison
    // of texts would turn round.
    return std::tie(m_major, m_minor, m_build) > std::tie(other.m_major, other.m_minor, other.m_build);
}

bool d2aVersion::operator>=(const d2aVersion& other) const
{
    return std::tie(m_major, m_minor, m_build) >= std::tie(other.m_major, other.m_minor, other.m_build);
}

std::int32_t d2aNewId()
{
    static std::int32_t last = 0;
    return ++last;
}

wxString d2aIdText(std::int64_t id)
{
    // Digits from the back of a buffer that holds the longest one, sign
    // included; the magnitude is taken unsigned so that the smallest value
    // has one too.
    wchar_t digits[24];
    wchar_t* const end = digits + std::size(digits);
    wchar_t* at = end;
    std::uint64_t rest = id < 0 ? 0 - static_cast<std::uint64_t>(id) : static_cast<std::uint64_t>(id);
    // The body runs at least once, so that id 0 gives "0" and not an empty text.
    do {
        *--at = static_cast<wchar_t>(L'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (id < 0)
        *--at = L'-';
    return wxString(at, static_cast<size_t>(end - at));
}

wxString ColourToHexText(const wxColour& colour)
{
    return wxString::Format("%02X%02X%02X%02X", colour.Red(), colour.Green(), colour.Blue(), colour.Alpha());
}

int GetXRCIdOfName(const wxString& name, int valueIfNotFound)
{
    return wxXmlResource::GetXRCID(name, valueIfNotFound);
}

wxString DateTimeToText(const wxDateTime& dateTime, wxChar separator)
{
    if (!dateTime.IsValid())
        return wxString();
    return dateTime.Format("%Y-%m-%d") + separator + dateTime.Format("%H:%M:%S");
}

bool DateTimeFromText(const wxString& text, wxDateTime& dateTime, wxChar separator)
{
    const wxString format = wxString("%Y-%m-%d") + separator + "%H:%M:%S";
    wxString::const_iterator end;
    wxDateTime parsed;
    // ParseFormat also succeeds when only the beginning of the text matches, so the end is checked
    // to refuse trailing characters. Parsing into a local leaves the caller's dateTime as it was
    // on failure.
    if (!parsed.ParseFormat(text, format, &end) || end != text.end())
        return false;
    dateTime = parsed;
    return true;
}
