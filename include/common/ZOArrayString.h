// The program's text array: translated copies of static text tables in one
// step, and collected messages shown as one text.
#pragma once

#include <wx/arrstr.h>

class ZOArrayString : public wxArrayString
{
public:
    // How the texts of a table are translated.
    enum TranslationKind {
        TranslatePlain = 0,
        TranslatePrefixed = 1,  // "STR<tag>:text" keys
        TranslateBracketed = 2, // texts enclosed in a pair of brackets
    };

    ZOArrayString() = default;
    // The translation of each text in the given context, in table order.
    ZOArrayString(size_t n, const char* const* table, const wxString& context);
    // The translation of each text by kind (prefixed, bracketed, else plain).
    ZOArrayString(size_t n, const char* const* table, int kind);
    virtual ~ZOArrayString() = default;

    // Appends text count times (none for 0).
    void Add(const wxString& text, size_t count = 1);
    // Appends all texts of other in order.
    void Append(const wxArrayString& other);
    // All texts, each followed by "\n" (the last one too).
    wxString Join() const;
};
