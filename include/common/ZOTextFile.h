// A text file written in a chosen character encoding with the matching
// byte-order mark. Characters the encoding cannot represent are dropped
// instead of failing the whole file.
#pragma once

#include <wx/fontenc.h>
#include <wx/textfile.h>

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
    // The system's reason why the last Write failed ("Keine Berechtigung"),
    // for the caller's one message; empty after a Write that succeeded.
    const wxString& GetSaveReason() const { return m_saveReason; }

private:
    wxString m_saveReason;
};
