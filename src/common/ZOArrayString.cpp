/*
 * A string array that is filled from a table of UTF-8 texts, translating each one as it is added.
 * The texts are therefore fixed in the language active at construction; a later change of language
 * does not reach them.
 */
#include "common/ZOArrayString.h"

#include "common/ZOTranslation.h"

#include <wx/translation.h>

ZOArrayString::ZOArrayString(size_t n, const char* const* table, const wxString& context)
{
    // Reserves room only; the array is still empty. The table must hold at least n texts.
    Alloc(n);
    for (size_t i = 0; i < n; ++i)
        wxArrayString::Add(wxGetTranslation(wxString::FromUTF8(table[i]), wxString(), context));
}

ZOArrayString::ZOArrayString(size_t n, const char* const* table, int kind)
{
    Alloc(n);
    for (size_t i = 0; i < n; ++i) {
        wxString text = wxString::FromUTF8(table[i]);
        switch (kind) {
        case TranslatePrefixed:
            wxArrayString::Add(ZOGetPrefixedTranslation(text));
            break;
        case TranslateBracketed:
            wxArrayString::Add(ZOGetBracketedTranslation(text));
            break;
        // Any other kind gets the plain translation.
        default:
            wxArrayString::Add(wxGetTranslation(text));
            break;
        }
    }
}

void ZOArrayString::Add(const wxString& text, size_t count)
{
    if (count > 0)
        wxArrayString::Add(text, count);
}

void ZOArrayString::Append(const wxArrayString& other)
{
    for (const wxString& s : other)
        wxArrayString::Add(s);
}

wxString ZOArrayString::Join() const
{
    wxString all;
    // The last entry gets a line end too: "a" and "b" give "a\nb\n", an empty array an empty
    // string.
    for (const wxString& s : *this)
        all << s << '\n';
    return all;
}
