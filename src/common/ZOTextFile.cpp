#include "common/ZOTextFile.h"

#include <derav2a/general/d2aAtomicFile.h>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/strconv.h>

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

// The text without the characters the converter cannot take.
wxString Representable(const wxMBConv& conv, const wxString& text)
{
    wxString kept;
    for (wxUniChar ch : text) {
        wxString one(ch);
        wxCharBuffer buf;
        size_t len = 0;
        if (Convert(conv, one, buf, len))
            kept += ch;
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
        if (!Convert(*conv, line, bytes, len) && !Convert(*conv, Representable(*conv, line), bytes, len))
            continue;
        file.Write(bytes.data(), len);
    }
    // The caller tells the user, once, in its own message.
    const bool written = file.Commit();
    m_saveReason = written ? wxString() : file.GetSystemReason();
    return written;
}
