// A list of search folders. Folders are added with the toolkit path list's
// own Add, which normalises them and keeps each folder once.
//
// Texts that name files may refer to variables: "$NAME" or "${NAME}" is the
// environment variable, "%NAME", "@NAME" and their braced forms the
// framework variable of that name. ExpandPath replaces them, and
// FindValidPath finds a file by trying the name itself and then each folder.
#pragma once

#include <wx/filefn.h>
#include <wx/filename.h>

class d2aPathList : public wxPathList
{
public:
    using wxPathList::wxPathList;

    // Which references an expansion replaces. Names read from files use
    // VariablesOnly, so a file cannot pick an environment variable.
    enum Expand { AllReferences, VariablesOnly };

    // Replaces every reference in path, pass after pass while a pass
    // replaced something, and normalises the result as a file path. Text
    // after a NUL, newline, ";" or tab is dropped. On failure path is left
    // unchanged, the result is false and GetErrorMessage tells why.
    bool ExpandPath(wxString& path, wxPathFormat format = wxPATH_NATIVE, Expand expand = AllReferences);
    // The expanded path of an existing file: the name itself, else its
    // name (without folders when it is absolute) in each folder in list
    // order; empty when none exists, reported when asked to.
    wxString FindValidPath(const wxString& name, bool report = true, Expand expand = AllReferences);
    // Every folder followed by ";".
    wxString GetAsString() const;

    // The message of the last failed expansion.
    const wxString& GetErrorMessage() const { return m_error; }
    // The text the last expansion produced, before it was normalised.
    const wxString& GetExpandOutput() const { return m_output; }

    // Expansions stop with an error beyond these bounds: a variable that
    // refers to itself would otherwise be expanded without end.
    static constexpr int max_passes = 32;
    static constexpr size_t max_length = 32768;

private:
    bool ExpandPass(const wxString& text, Expand expand, bool& expanded);
    bool ExpandReference(const wxString& text, Expand expand);
    bool ReadName(const wxString& text);
    bool Fail(const wxString& message);
    wxUniChar Current(const wxString& text) const;

    wxString m_output;
    wxString m_error;
    wxString m_name;
    size_t m_position = 0;
};
