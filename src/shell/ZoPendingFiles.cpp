#include "shell/ZoPendingFiles.h"

#include "platform/ZoIpc.h"

#include <derav2a/general/d2aFileChooser.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

void ZoPendingFiles::Append(const wxArrayString& files)
{
    for (const wxString& file : files)
        m_files.push_back(file);
}

void ZoPendingFiles::SetFileList(const wxString& list)
{
    m_files = ZoSplitFileList(list);
}

void ZoPendingFiles::AddDropped(const wxArrayString& files)
{
    for (const wxString& name : files) {
        const wxFileName file(name);
        if (!name.empty() && file.IsOk() && file.GetExt() == "pdw" && file.FileExists())
            m_files.push_back(name);
        else
            ReportCouldNotOpen(name);
    }
}

void ZoPendingFiles::Open(bool modalDialogOpen, const Opener& opener, const std::function<void()>& yield)
{
    if (modalDialogOpen)
        return;
    // Taken first: names that arrive while one is opened wait for the next
    // round instead of changing the list under the loop.
    wxArrayString files;
    files.swap(m_files);
    for (const wxString& name : files) {
        const wxFileName file(name);
        if (!name.empty() && file.IsOk() && file.FileExists())
            opener(file.GetFullPath());
        else
            ReportCouldNotOpen(name);
        if (yield)
            yield();
    }
}

wxString ZoPendingFiles::WhyNotOpened(const wxString& name)
{
    const wxFileName file(name);
    if (!name.empty() && wxDirExists(name))
        return _("Es ist ein Ordner.");
    if (name.empty() || !file.IsOk() || !file.FileExists())
        return _("Sie existiert nicht.");
    return _("Nur Pelko2 Zeichnungen (*.pdw) können so geöffnet werden.");
}

void ZoPendingFiles::ReportCouldNotOpen(const wxString& name)
{
    wxMessageBox(wxString::Format(_("Die Datei %s konnte nicht geöffnet werden!"), name) + "\n" +
                     WhyNotOpened(name),
                 "Pelko2", wxOK | wxICON_WARNING, d2aDialogParent());
}
