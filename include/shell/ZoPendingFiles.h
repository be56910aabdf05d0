// The files waiting to be opened: names from the command line, from a
// second start and from files dropped on the main frame. They are opened
// all at once from the event loop, and wait while a modal dialog is open.
#pragma once

#include <wx/arrstr.h>

#include <functional>

class ZoPendingFiles
{
public:
    // Opens one existing file (the result is the document framework's
    // business, which reports its own errors).
    using Opener = std::function<void(const wxString& path)>;

    const wxArrayString& Get() const { return m_files; }
    bool IsEmpty() const { return m_files.empty(); }
    void Clear() { m_files.clear(); }
    void Append(const wxArrayString& files);
    // Replaces the list by the names of a text joined with "|".
    void SetFileList(const wxString& list);
    // Appends the dropped names that are existing project drawings (".pdw",
    // exactly so); every other name is reported.
    void AddDropped(const wxArrayString& files);
    // Opens every file in order and reports each that is not there; the
    // list is empty afterwards. While a modal dialog is open nothing happens
    // and the files wait. yield runs after each file so the screen follows.
    void Open(bool modalDialogOpen, const Opener& opener, const std::function<void()>& yield = {});

    // "Die Datei %s konnte nicht geöffnet werden!", and on its next line why:
    // a folder, no file of that name, or a file of another kind.
    static void ReportCouldNotOpen(const wxString& name);
    static wxString WhyNotOpened(const wxString& name);

private:
    wxArrayString m_files;
};
