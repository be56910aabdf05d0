// A text file written in a chosen character encoding with the matching
// byte-order mark. A character the encoding cannot represent is written as
// a stand-in ("ae" for "ä", "EUR" for "€", else "?") instead of failing the
// whole file, and the writer tells which were replaced.
#pragma once

#include <wx/fontenc.h>
#include <wx/textfile.h>

#include <utility>
#include <vector>

class ZOTextFile : public wxTextFile
{
public:
    ZOTextFile() = default;
    explicit ZOTextFile(const wxString& fileName) : wxTextFile(fileName) {}

    // Writes all lines with the line end type (each line's own type for
    // wxTextFileType_None) in the encoding; wxFONTENCODING_SYSTEM is the
    // locale's encoding. The file is replaced as a whole, so a failed write
    // leaves the old file; false on failure, with GetSaveReason telling why.
    bool Write(wxTextFileType type, wxFontEncoding encoding);
    // Each character the last Write replaced, once, with its stand-in.
    using Replacements = std::vector<std::pair<wxUniChar, wxString>>;
    const Replacements& GetReplaced() const { return m_replaced; }
    // The system's reason why the last Write failed ("Keine Berechtigung"),
    // for the caller's one message; empty after a Write that succeeded.
    const wxString& GetSaveReason() const { return m_saveReason; }

private:
    wxString m_saveReason;
    Replacements m_replaced;
};
