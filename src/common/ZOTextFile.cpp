#include "common/ZOTextFile.h"

#include <derav2a/general/d2aAtomicFile.h>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/strconv.h>

#include <algorithm>
#include <memory>

namespace
{

// The mark written before the text, as bytes.
std::string MarkBytes(wxFontEncoding enc)
{
    switch (enc) {
    case wxFONTENCODING_UTF8:
        return std::string("\xEF\xBB\xBF", 3);
    case wxFONTENCODING_UTF16BE:
        return std::string("\xFE\xFF", 2);
    case wxFONTENCODING_UTF16LE:
        return std::string("\xFF\xFE", 2);
    case wxFONTENCODING_UTF32BE:
        return std::string("\x00\x00\xFE\xFF", 4);
    case wxFONTENCODING_UTF32LE:
        return std::string("\xFF\xFE\x00\x00", 4);
    default:
        return std::string();
    }
}

std::unique_ptr<wxMBConv> MakeConverter(wxFontEncoding enc)
{
    // The locale's encoding as the program runs now: the toolkit's own
    // conversion object for it was made as the process started, before the
    // user's locale was set, and wrote UTF-8 under a Latin-1 locale. The C
    // locale's ASCII counts as Latin-1, as the toolkit reads it.
    if (enc == wxFONTENCODING_SYSTEM || enc == wxFONTENCODING_DEFAULT)
        return std::make_unique<wxCSConv>(wxLocale::GetSystemEncoding());
    return std::make_unique<wxCSConv>(enc);
}

bool Convert(const wxMBConv& conv, const wxString& text, wxCharBuffer& out, size_t& len)
{
    wxWCharBuffer wide = text.wc_str();
    out = conv.cWC2MB(wide.data(), text.length(), &len);
    return len != wxCONV_FAILED && out.data() != nullptr;
}

// What stands in a file for a character its encoding lacks: the spelling
// German writes without the letter, or a name of the sign; else "?".
wxString StandIn(wxUniChar ch)
{
    static const struct {
        wchar_t ch;
        const char* text;
    } spellings[] = {
        {L'\u00E4', "ae"}, {L'\u00F6', "oe"},  {L'\u00FC', "ue"},   {L'\u00C4', "Ae"},  {L'\u00D6', "Oe"},
        {L'\u00DC', "Ue"}, {L'\u00DF', "ss"},  {L'\u00B0', "Grad"}, {L'\u00B2', "2"},   {L'\u00B3', "3"},
        {L'\u00B5', "u"},  {L'\u20AC', "EUR"}, {L'\u03A9', "Ohm"},  {L'\u03C6', "phi"}, {L'\u2013', "-"},
        {L'\u2014', "-"},  {L'\u2026', "..."}, {L'\u201E', "\""},   {L'\u201C', "\""},  {L'\u201D', "\""},
        {L'\u201A', "'"},  {L'\u2018', "'"},   {L'\u2019', "'"},    {L'\u00A0', " "},
    };
    for (const auto& s : spellings)
        if (ch == s.ch)
            return s.text;
    return "?";
}

// The text with a stand-in for each character the converter cannot take;
// each character replaced is noted once in replaced.
wxString Representable(const wxMBConv& conv, const wxString& text, ZOTextFile::Replacements& replaced)
{
    wxString kept;
    for (wxUniChar ch : text) {
        wxString one(ch);
        wxCharBuffer buf;
        size_t len = 0;
        if (Convert(conv, one, buf, len)) {
            kept += ch;
            continue;
        }
        wxString instead = StandIn(ch);
        if (!Convert(conv, instead, buf, len))
            instead = "?";
        kept += instead;
        const auto same = [ch](const auto& r) { return r.first == ch; };
        if (std::none_of(replaced.begin(), replaced.end(), same))
            replaced.emplace_back(ch, instead);
    }
    return kept;
}

} // namespace

bool ZOTextFile::Write(wxTextFileType type, wxFontEncoding encoding)
{
    // The name is used as given: "Preis$HOME.txt" or "~x" are names, not
    // variables or someone's home folder; a relative one lies in the
    // working folder.
    wxFileName fn(m_strBufferName);
    if (!fn.IsAbsolute())
        fn.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    wxString name = fn.GetFullPath();

    m_replaced.clear();
    d2aAtomicFile file(name);
    std::string mark = MarkBytes(encoding);
    file.Write(mark.data(), mark.size());
    std::unique_ptr<wxMBConv> conv = MakeConverter(encoding);
    for (size_t i = 0; i < GetLineCount(); ++i) {
        wxTextFileType eol = type == wxTextFileType_None ? GetLineType(i) : type;
        wxString line = GetLine(i) + GetEOL(eol);
        if (line.empty())
            continue;
        wxCharBuffer bytes;
        size_t len = 0;
        if (!Convert(*conv, line, bytes, len) &&
            !Convert(*conv, Representable(*conv, line, m_replaced), bytes, len))
            continue;
        file.Write(bytes.data(), len);
    }
    // The caller tells the user, once, in its own message.
    const bool written = file.Commit();
    m_saveReason = written ? wxString() : file.GetSystemReason();
    return written;
}
