// The XML key of a value. A controller builds its whole default content
// before its file is read, so an open makes values by the hundred thousand,
// while their keys are a few hundred texts fixed by the program. Every
// distinct key text is therefore kept once, for the program's life, and the
// values only point at it: making or copying a value neither converts its
// key from a narrow text nor allocates.
#pragma once

#include <wx/string.h>

class WertKey
{
public:
    WertKey() : m_Text(&Leer()) {}
    // A narrow text is taken as wxString takes it; an ASCII one is widened
    // directly, without the locale's conversion.
    WertKey(const char* text);
    WertKey(const wchar_t* text);
    WertKey(const wxString& text);
    // The key of a numbered entry: the ASCII prefix followed by the number
    // as "%d" writes it ("A" and 12 give "A12"), made without formatting.
    static WertKey Nummer(const char* prefix, int n);

    const wxString& Get() const { return *m_Text; }
    operator const wxString&() const { return *m_Text; }
    bool empty() const { return m_Text->empty(); }

private:
    static const wxString& Leer();

    const wxString* m_Text;
};
