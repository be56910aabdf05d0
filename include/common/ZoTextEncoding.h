// The program's narrow texts are UTF-8 whatever the user's locale: its
// literals and message ids, what it formats from them and what it keeps in
// std::string. The toolkit converts a narrow text with the locale's codeset
// wherever no conversion is named (a wxString of a literal, _(), %s of a
// char*), and under the C locale, whose codeset is ASCII, every text with an
// umlaut or ß came out empty. Texts the C library makes in the locale's own
// codeset (a thousands separator, an error message, a month name) are still
// read in it where they are no UTF-8. Files that are kept in the locale's
// encoding name their conversion (wxConvLocal) and are not touched by this.
#pragma once

#include <wx/strconv.h>

class ZoTextEncoding : public wxMBConv
{
public:
    size_t ToWChar(wchar_t* dst, size_t dstLen, const char* src, size_t srcLen = wxNO_LEN) const override;
    size_t FromWChar(char* dst, size_t dstLen, const wchar_t* src, size_t srcLen = wxNO_LEN) const override;
    wxMBConv* Clone() const override { return new ZoTextEncoding; }

    // Makes it the toolkit's conversion of narrow texts; before the first
    // text is converted, at the start of the program.
    static void Install();

private:
    wxMBConvLibc m_locale;
};
