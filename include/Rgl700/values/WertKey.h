// The XML key of a value. A controller builds its whole default content
// before its file is read, so an open makes values by the hundred thousand,
// while their keys are a few hundred texts fixed by the program. Every
// distinct key text is therefore kept once, for the program's life, and the
// values only point at it: making or copying a value neither converts its
// key from a narrow text nor allocates.
#pragma once

#include <derav2a/xmlparse/d2aXMLPlainText.h>

#include <wx/string.h>

#include <string>
#include <string_view>

class WertKey
{
public:
    WertKey() : m_Kept(&Leer()) {}
    // A narrow text is taken as wxString takes it; an ASCII one is widened
    // directly, without the locale's conversion.
    WertKey(const char* text);
    WertKey(const wchar_t* text);
    WertKey(const wxString& text);
    // The key of a numbered entry: the ASCII prefix followed by the number
    // as "%d" writes it ("A" and 12 give "A12"), made without formatting.
    static WertKey Nummer(const char* prefix, int n);

    const wxString& Get() const { return m_Kept->text; }
    operator const wxString&() const { return m_Kept->text; }
    bool empty() const { return m_Kept->text.empty(); }
    // The key as a project file holds it (UTF-8), kept with the text, so
    // that a reader compares the file's names byte for byte.
    std::string_view Utf8() const { return m_Kept->utf8; }
    // The key as an attribute value puts it, where that is the key as it
    // stands: a save writes the keys of every block's members.
    const d2aXMLPlainText& Plain() const { return m_Kept->plain; }

    // A kept key: its text and the same text in UTF-8.
    struct Kept {
        wxString text;
        std::string utf8;
        d2aXMLPlainText plain;
    };

private:
    static const Kept& Leer();

    const Kept* m_Kept;
};
