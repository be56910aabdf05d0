// The panel's services on whole libraries: start-up loading, preparing a
// library for a change (lock, existence, reload when changed on disk),
// reloading, new libraries and their names, the tree-wide upkeep of library
// items, and the commands new library, choose folder and refresh.
#include "libraries/AuiNotebookPrjBib.h"

#include "common/ZOTranslation.h"
#include "common/ZoSaveFailed.h"
#include "libraries/DialogNewLibrary.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/general/d2aFileChooser.h>

#include "model/ZoTempFileOutput.h"

#include <wx/choicdlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace
{

// Whether two paths name one file (device and inode), as a folder shared
// under two names would.
bool IsSameFile(const wxString& a, const wxString& b)
{
    // Both states are read from disk at the time of the call. A path with nothing behind it makes
    // the answer false, so an import or export target that does not exist yet counts as a
    // different file and the copy goes ahead.
    const FileState first = FileState::Read(a);
    const FileState second = FileState::Read(b);
    return first.exists && second.exists && first.device == second.device && first.inode == second.inode;
}

// Copies through a temporary file beside the target that replaces it in
// one step: a failed copy leaves the target as it was.
bool CopyLibraryFile(const wxString& source, const wxString& target)
{
    std::ifstream in;
    ZoOpenInputStream(in, source);
    // The whole source is held in memory before the target is touched. The stream copies bytes as
    // they are, so nothing of the library's format matters here.
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // A source that could not be opened is neither good nor at its end, and is reported here
    // before any temporary file is made.
    if (!in.good() && !in.eof()) {
        wxLogError(_("Die Datei %s konnte nicht gelesen werden."), source);
        return false;
    }
    ZoTempFileOutput out(target);
    out.GetStream() << bytes.str();
    // The short-circuit matters: Commit runs only after the bytes went out well, so a partly
    // written temporary file does not take the target's place. The system's reason for either
    // failure goes into the message.
    if (!out.GetStream().good() || !out.Commit()) {
        wxLogError("%s", ZoSaveFailed(target, out.GetSystemReason()));
        return false;
    }
    return true;
}

wxString LibraryFileFilter()
{
    // wxWidgets wants label and pattern separated by a bar; untranslated this gives "Bibliothek
    // (*.lib)|*.lib". Only the label goes through translation.
    return _("Bibliothek") + " (*.lib)|*.lib";
}

} // namespace

// --------------------------------------------------------------- services

void BibliothekenPanel::LoadAllLibraries()
{
    for (const auto& dir : m_libDirs) {
        // This is a copy of the folder's list, because RemoveLibFile changes that list inside the
        // loop. A library that fails to load is dropped from the folder, and the second loop below
        // then passes it by.
        const std::vector<LibraryFilePtr> files = dir->GetLibFiles();
        for (const LibraryFilePtr& file : files)
            if (!file->IsLoaded() && !file->Load())
                dir->RemoveLibFile(file.get());
    }
    // The trees were built before the libraries were there.
    for (const auto& dir : m_libDirs)
        for (const LibraryFilePtr& file : dir->GetLibFiles())
            RebuildLibFileItems(dir.get(), file.get());
}

// On true the library is current and its lock is still held; the caller must release it when the
// change is done. On false no change may be made, and the user has been told where a message is
// shown here. element may be null; otherwise it is in and out: it can come back pointing to
// another object, or as null, so callers must not keep an older copy of the pointer.
bool BibliothekenPanel::PrepareForWrite(LibrariesDirectory* dir, LibraryFile* file, d2aCameleon** element)
{
    // The lock comes first, so that existence and state on disk are checked while it is held and
    // the answers still count when the caller writes.
    if (!file->LockForExclusiveWriteAccess()) {
        ShowMessage(file->GetLastError());
        return false;
    }
    if (!file->Exists()) {
        ShowMessage(wxString::Format(ZOTr("Bibliothek '%s' existiert nicht mehr."), file->GetName()));
        if (file->IsLoaded())
            file->Unload();
        // The trees and the folder let go of it; the lock ends with it.
        const LibraryFilePtr keep = dir->RemoveLibFile(file);
        // The folder has let go of the library by now, but the bare pointer is still needed to
        // find the tree items. The variable keep holds the object until this block ends.
        RemoveLibFileFromTrees(dir, file);
        // Unloading took the elements with it, so the caller's pointer must not survive.
        if (element)
            *element = nullptr;
        return false;
    }
    if (file->IsUpToDate())
        return true;
    // A reload replaces the element objects, so what identifies the element is copied out
    // beforehand. Suppose an element is selected and the file changes on disk: after the reload
    // the same element sits at another address and is found through this copy. If it is gone from
    // the new file, the name for the message also comes from here.
    std::unique_ptr<LibElementCharacteristics> identity;
    if (element && *element)
        identity = std::make_unique<LibElementCharacteristics>(**element);
    if (!ReloadLibFile(dir, file)) {
        if (element)
            *element = nullptr;
        file->ReleaseExclusiveWriteAccess();
        return false;
    }
    if (identity) {
        *element = file->FindElement(*identity);
        // FindElement's null has already been stored in the caller's pointer, so nothing is left
        // pointing into the old contents. The library itself stays loaded and in the trees; only
        // the lock is given back.
        if (!*element) {
            ShowMessage(wxString::Format(ZOTr("Element '%s' existiert nicht mehr."), identity->m_name));
            file->ReleaseExclusiveWriteAccess();
            return false;
        }
    }
    return true;
}

// Reads a loaded library anew from disk. On false its items have left the trees, but the folder's
// list is untouched: RefreshLibDir strikes the library from it itself.
bool BibliothekenPanel::ReloadLibFile(LibrariesDirectory* dir, LibraryFile* file)
{
    if (!file->IsLoaded()) {
        wxFAIL_MSG("IsLoaded()");
        RemoveLibFileFromTrees(dir, file);
        return false;
    }
    // Load is tried only after the unload succeeded. Either failure ends with the items removed,
    // since they would show contents that are no longer there.
    if (!file->Do(LibraryFileAction_Unload) || !file->Load()) {
        RemoveLibFileFromTrees(dir, file);
        return false;
    }
    // The existing items stand for elements of the previous load and have to be replaced as a
    // whole, not just relabelled.
    RebuildLibFileItems(dir, file);
    ResetPendingLibElement();
    return true;
}

void BibliothekenPanel::RebuildLibFileItems(LibrariesDirectory* dir, LibraryFile* file)
{
    ForEachFileItem(dir, file, [&](BibTreeCtrl* tree, const wxTreeItemId& fileItem) {
        const wxTreeItemId dirItem = tree->GetItemParent(fileItem);
        // The keeper is made before the first change to the tree and lives until after the sort.
        // Parent and expanded state are likewise read before Delete, because the item's id is no
        // longer valid afterwards.
        BibTreeStateKeeper keeper(tree, dir, file, wxID_REFRESH);
        const bool expanded = tree->IsExpanded(fileItem);
        tree->Delete(fileItem);
        const wxTreeItemId rebuilt = AddLibFile(tree, dirItem, file, IsStandard(dir));
        if (expanded)
            tree->Expand(rebuilt);
        tree->SortChildren(dirItem);
    });
}

void BibliothekenPanel::ForEachFileItem(LibrariesDirectory* dir, LibraryFile* file,
                                        const std::function<void(BibTreeCtrl*, const wxTreeItemId&)>& fn)
{
    // Calls fn at most once per tree. A tree without a root has not been built and is skipped; a
    // folder or library the tree does not show gives an invalid item and is skipped too. Since the
    // loop runs over trees and not over items, fn may delete the item it receives.
    for (BibTreeCtrl* tree : m_bibTrees) {
        if (!tree->GetRootItem().IsOk())
            continue;
        const wxTreeItemId fileItem = tree->FindLibFileItem(tree->FindLibDirItem(dir), file);
        if (fileItem.IsOk())
            fn(tree, fileItem);
    }
}

// Returns a library that is locked, not yet on disk and not yet in the folder's list; creating or
// copying the file, listing it and releasing the lock are left to the caller. Null means the user
// has already been told why, so callers need no message of their own.
LibraryFilePtr BibliothekenPanel::PrepareNewLibFile(LibrariesDirectory* dir, const wxString& name)
{
    const wxString forbidden = LibraryNameForbiddenCharacters(name);
    if (!forbidden.empty()) {
        ShowMessage(wxString::Format(ZOTr("Der Bibliotheksname enthält unzulässige Zeichen: %s"), forbidden));
        return nullptr;
    }
    // A name without letters would give the file ".lib", one starting with
    // a full stop a hidden file that no scan lists again.
    if (name.empty() || name.StartsWith(".")) {
        ShowMessage(ZOTr("Der Bibliotheksname ist ungültig."));
        return nullptr;
    }
    LibraryFilePtr file = dir->CreateLibFile(name);
    if (!file->LockForExclusiveWriteAccess()) {
        ShowMessage(file->GetLastError());
        return nullptr;
    }
    // Existence is asked under the lock, so the name is still free when the caller writes the
    // file. On this return the last pointer goes, and the lock with it.
    if (file->Exists()) {
        ShowMessage(ZOTr("Eine Bibliothek mit diesem Namen existiert bereits."));
        return nullptr;
    }
    return file;
}

// -------------------------------------------------------- tree-wide upkeep

void BibliothekenPanel::InsertLibFileInTrees(LibrariesDirectory* dir, LibraryFile* file)
{
    for (BibTreeCtrl* tree : m_bibTrees) {
        if (!tree->GetRootItem().IsOk())
            continue;
        const wxTreeItemId dirItem = tree->FindLibDirItem(dir);
        if (!dirItem.IsOk())
            continue;
        BibTreeStateKeeper keeper(tree, dir, file, wxID_ADD);
        AddLibFile(tree, dirItem, file, false);
        // AddLibFile puts the new item somewhere among its siblings; the sort brings it to its
        // place by the tree's own order.
        if (tree->ItemHasChildren(dirItem))
            tree->SortChildren(dirItem);
    }
}

void BibliothekenPanel::RemoveLibFileFromTrees(LibrariesDirectory* dir, LibraryFile* file)
{
    // The library is used here just to look up its items, but it must still exist: callers that
    // have already taken it out of the folder hold a pointer to it during this call.
    ForEachFileItem(dir, file, [&](BibTreeCtrl* tree, const wxTreeItemId& fileItem) {
        BibTreeStateKeeper keeper(tree, dir, file, wxID_DELETE);
        tree->Delete(fileItem);
    });
}

void BibliothekenPanel::SelectElement(LibrariesDirectory* dir, LibraryFile* file, d2aCameleon* element)
{
    // The three lookups are nested, from folder to library to element. If one finds nothing, the
    // invalid item is passed on and the method ends without changing the selection. The panel's
    // other trees are not touched.
    const wxTreeItemId item = m_bibTree->FindLibElementItem(
        m_bibTree->FindLibFileItem(m_bibTree->FindLibDirItem(dir), file), element);
    if (!item.IsOk())
        return;
    m_bibTree->SelectItem(item);
    ResetPendingLibElement();
}

// ------------------------------------------------------------- libraries

LibraryFilePtr BibliothekenPanel::NewLibrary(LibrariesDirectory* dir, const wxString& name)
{
    LibraryFilePtr file = PrepareNewLibFile(dir, name);
    if (!file)
        return nullptr;
    // Nothing has been listed or shown yet, so a failed Create leaves folder and trees as they
    // were.
    if (!file->Create()) {
        ShowMessage(file->GetLastError());
        return nullptr;
    }
    file->ReleaseExclusiveWriteAccess();
    dir->AppendLibFile(file);
    InsertLibFileInTrees(dir, file.get());
    return file;
}

void BibliothekenPanel::RefreshLibDir(LibrariesDirectory* dir)
{
    // Scan brings the folder's list up to date and reports the differences. With A deleted, B
    // changed and C added on disk, A leaves the trees and is unloaded, B is reloaded in place, and
    // C is loaded and inserted. The change lists hold the libraries, so those taken out of the
    // folder stay valid during the loops.
    LibrariesDirectoryChanges changes;
    dir->Scan(&changes);
    for (const LibraryFilePtr& file : changes.removed) {
        RemoveLibFileFromTrees(dir, file.get());
        if (file->IsLoaded())
            file->Unload();
    }
    for (const LibraryFilePtr& file : changes.modified)
        if (!ReloadLibFile(dir, file.get()))
            dir->RemoveLibFile(file.get());
    for (const LibraryFilePtr& file : changes.added) {
        // A newcomer has no tree items yet, so after a failed load it is enough to strike it from
        // the folder.
        if (!file->Load()) {
            dir->RemoveLibFile(file.get());
            continue;
        }
        InsertLibFileInTrees(dir, file.get());
    }
    ResetPendingLibElement();
}

void BibliothekenPanel::SelectDirectory(LibrariesDirectory* dir, const wxString& path)
{
    // The old libraries are unloaded while the folder still lists them; after the assignment below
    // they can no longer be reached through it.
    for (const LibraryFilePtr& file : dir->GetLibFiles())
        if (file->IsLoaded())
            file->Unload();
    // The folder's list is made anew from the new path.
    LibrariesDirectory fresh(dir->GetName(), path, dir->IsReadOnly());
    *dir = std::move(fresh);
    // The loop runs over a copy, as RemoveLibFile shortens the folder's own list.
    for (const LibraryFilePtr& file : std::vector<LibraryFilePtr>(dir->GetLibFiles()))
        if (!file->Load())
            dir->RemoveLibFile(file.get());
    for (BibTreeCtrl* tree : m_bibTrees) {
        const wxTreeItemId dirItem = tree->GetRootItem().IsOk() ? tree->FindLibDirItem(dir) : wxTreeItemId();
        if (!dirItem.IsOk())
            continue;
        BibTreeStateKeeper keeper(tree, dir, wxID_REPLACE);
        // The folder's item stays and only its children are exchanged, so its place in the tree is
        // kept.
        tree->DeleteChildren(dirItem);
        for (const LibraryFilePtr& file : dir->GetLibFiles())
            AddLibFile(tree, dirItem, file.get(), IsStandard(dir));
        if (tree->ItemHasChildren(dirItem))
            tree->SortChildren(dirItem);
        tree->Expand(dirItem);
    }
    ResetPendingLibElement();
}

// --------------------------------------------------------------- commands

void BibliothekenPanel::OnNewLibrary(wxCommandEvent&)
{
    ResetPendingLibElement();
    LibrariesDirectory* preselected = m_userLibDir;
    // A folder whose place on disk is not chosen yet cannot take a library:
    // the user's own folder is offered then.
    if (const auto summary = SelectedSummary();
        summary && !summary->GetLibDir()->IsReadOnly() && !summary->GetLibDir()->GetPath().empty())
        preselected = summary->GetLibDir();
    // Shown without a parent window, as a dialog of its own.
    DialogNewLibrary dialog(d2aDialogParent(), this, preselected);
    if (dialog.ShowModal() != wxID_OK || !dialog.GetLibFile())
        return;
    // The folder is asked of the dialog and not taken from preselected, since the two may differ.
    // If the library has no item in the main tree, the selection stays as it is.
    const wxTreeItemId item =
        m_bibTree->FindLibFileItem(m_bibTree->FindLibDirItem(dialog.GetLibDir()), dialog.GetLibFile().get());
    if (item.IsOk())
        m_bibTree->SelectItem(item);
}

void BibliothekenPanel::OnSelectDirectory(wxCommandEvent&)
{
    ResetPendingLibElement();
    const auto summary = SelectedSummary();
    if (!summary || !summary->IsDir() || summary->GetLibDir()->IsReadOnly())
        return;
    LibrariesDirectory* dir = summary->GetLibDir();
    const wxString chosenDir = d2aChooseFolder(this, ZOTr("Verzeichnis wählen"), dir->GetPath());
    if (chosenDir.empty())
        return;
    // Two folders on one directory would show, lock and change one library
    // twice.
    for (const auto& other : m_libDirs)
        if (other.get() != dir && IsSameFile(other->GetPath(), chosenDir)) {
            wxMessageBox(
                wxString::Format(ZOTr("Der Pfad für '%s' konnte nicht geändert werden."), dir->GetName()) +
                    "\n" +
                    wxString::Format(ZOTr("Das gewählte Verzeichnis wird bereits für '%s' verwendet."),
                                     other->GetName()),
                "Pelko2", wxOK | wxICON_EXCLAMATION | wxCENTRE, this);
            return;
        }
    // The check above leaves out the folder itself, so choosing its present path again is allowed
    // and loads its libraries anew.
    SelectDirectory(dir, chosenDir);
}

void BibliothekenPanel::OnLibsRefresh(wxCommandEvent&)
{
    ResetPendingLibElement();
    const auto summary = SelectedSummary();
    if (!summary)
        return;
    if (summary->IsDir()) {
        RefreshLibDir(summary->GetLibDir());
        return;
    }
    if (summary->IsFile())
        RefreshLibFile(summary->GetLibDir(), summary->GetLibFile());
}

// True means that the library was removed as missing or has been read anew. False covers two
// cases: it was current already, or it could not be loaded.
bool BibliothekenPanel::RefreshLibFile(LibrariesDirectory* dir, LibraryFile* file)
{
    if (!file->Exists()) {
        ShowMessage(wxString::Format(ZOTr("Bibliothek '%s' existiert nicht mehr."), file->GetName()));
        // As in PrepareForWrite, keep holds the library after the folder has dropped it, so the
        // tree lookup and the unload below still have an object to work on.
        const LibraryFilePtr keep = dir->RemoveLibFile(file);
        RemoveLibFileFromTrees(dir, file);
        if (keep && keep->IsLoaded())
            keep->Unload();
        return true;
    }
    if (file->IsLoaded())
        return !file->IsUpToDate() && ReloadLibFile(dir, file);
    if (!file->Load())
        return false;
    // Its item had no elements while it was not loaded.
    RemoveLibFileFromTrees(dir, file);
    InsertLibFileInTrees(dir, file);
    return true;
}

// ------------------------------------------------------- import and export

void BibliothekenPanel::OnImportLibraries(wxCommandEvent&)
{
    ResetPendingLibElement();
    const auto summary = SelectedSummary();
    if (!summary || !summary->IsDir() || summary->GetLibDir()->IsReadOnly())
        return;
    d2aFileChoice choice;
    choice.parent = this;
    choice.title = ZOTr("Bibliotheken importieren");
    choice.folder = m_lastFileDialogDir;
    choice.wildcard = LibraryFileFilter();
    const wxArrayString paths = d2aChooseFilesToOpen(choice);
    if (paths.empty())
        return;
    // Import and export share this folder, so the next file dialog of either kind opens where the
    // last one ended.
    m_lastFileDialogDir = wxFileName(paths.front()).GetPath();
    ImportLibraries(summary->GetLibDir(), paths);
}

void BibliothekenPanel::ImportLibraries(LibrariesDirectory* dir, const wxArrayString& paths)
{
    // Each path is handled for itself: continue gives up one file, while return ends the import
    // for this file and the remaining ones. Libraries imported before that stay.
    for (const wxString& path : paths) {
        // Shows messages logged for the previous file now, before this one can open a question of
        // its own.
        wxLog::FlushActive();
        // A file that is no library is refused (its loader tells why)
        // before anything of the folder changes: imported over a library
        // of its name, it would have replaced that library by nothing
        // usable, and a new name would have kept a file that never lists.
        if (!LibraryFile(wxFileName(path), true).Load())
            continue;
        // The library's name is the file name without folder and extension: "/tmp/Holz.lib"
        // becomes "Holz".
        wxString name = wxFileName(path).GetName();
        LibraryFilePtr file = dir->CreateLibFile(name);
        // A library of the folder itself would be replaced by itself.
        if (IsSameFile(path, file->GetFileName().GetFullPath())) {
            wxLogError(ZOTr("Die Bibliothek '%s' ist bereits in diesem Verzeichnis."), name);
            continue;
        }
        if (!file->LockForExclusiveWriteAccess()) {
            wxLogError("%s", file->GetLastError());
            continue;
        }
        if (file->Exists()) {
            // Yes goes on with the locked library and copies over it, No asks for another name,
            // and Cancel ends the whole import.
            const int answer = wxMessageBox(
                wxString::Format(
                    ZOTr("Eine Bibliothek mit dem Namen '%s' existiert bereits.\nMöchten Sie die "
                         "vorhandene Bibliothek ersetzen?"),
                    name),
                "Pelko2", wxYES_NO | wxCANCEL | wxICON_EXCLAMATION | wxCENTRE, m_messageParent);
            if (answer == wxCANCEL)
                return;
            if (answer == wxNO) {
                // The existing library is to be left alone, so its lock is given up before the
                // user starts typing a name.
                file.reset();
                // Repeats until a usable name is given or the user cancels. An empty entry just
                // asks again; other unusable names are explained by PrepareNewLibFile, and the
                // prompt opens with the last entry. The library that leaves the loop is locked and
                // not yet on disk, so nothing gets replaced on this path.
                for (;;) {
                    wxTextEntryDialog prompt(
                        m_messageParent, ZOTr("Geben Sie bitte einen Namen für die neue Bibliothek ein."),
                        ZOTr("Neue Bibliothek hinzufügen"), name, wxOK | wxCANCEL | wxCENTRE);
                    if (prompt.ShowModal() != wxID_OK)
                        return;
                    name = prompt.GetValue();
                    if (name.empty())
                        continue;
                    file = PrepareNewLibFile(dir, name);
                    if (file)
                        break;
                }
            }
        }
        // The old library stays, on disk and listed, until the copy stands
        // in its place.
        if (!CopyLibraryFile(path, file->GetFileName().GetFullPath())) {
            file->ReleaseExclusiveWriteAccess();
            continue;
        }
        // When a library was replaced, the folder still lists the old object under this name. It
        // has to go before the new one is appended, or the name would be listed twice. After a
        // newly chosen name there is normally nothing to find.
        if (const LibraryFilePtr listed = dir->FindLibFile(name)) {
            if (listed->IsLoaded())
                listed->Unload();
            dir->RemoveLibFile(listed.get());
            RemoveLibFileFromTrees(dir, listed.get());
        }
        dir->AppendLibFile(file);
        if (file->Load())
            InsertLibFileInTrees(dir, file.get());
        // The lock covers the copy, the exchange in the list and the loading, and ends only here.
        file->ReleaseExclusiveWriteAccess();
    }
}

void BibliothekenPanel::OnExport(wxCommandEvent&)
{
    // Export only reads, so unlike the import it is also offered for read-only folders.
    const auto summary = SelectedSummary();
    if (!summary || summary->IsElement())
        return;
    std::vector<LibraryFile*> chosen;
    if (summary->IsFile()) {
        chosen.push_back(summary->GetLibFile());
    } else {
        std::vector<LibraryFile*> files;
        for (const LibraryFilePtr& file : summary->GetLibDir()->GetLibFiles())
            files.push_back(file.get());
        // Sorting must come before the names are collected, because the dialog answers with
        // positions in that list. Stahl and Holz become Holz at 0 and Stahl at 1, so a ticked 1
        // picks Stahl from files as well. The comparison is case-sensitive: "Zink" comes before
        // "holz".
        std::sort(files.begin(), files.end(), [](const LibraryFile* a, const LibraryFile* b) {
            return a->GetName().compare(b->GetName()) < 0;
        });
        wxArrayString names;
        for (const LibraryFile* file : files)
            names.push_back(file->GetName());
        // OK without a tick brings a message and the dialog again; Cancel is the way out without
        // choosing.
        for (;;) {
            wxMultiChoiceDialog choose(this, ZOTr("Bibliotheken:"), ZOTr("Exportieren"), names);
            if (choose.ShowModal() != wxID_OK)
                return;
            for (const int index : choose.GetSelections())
                chosen.push_back(files[size_t(index)]);
            if (!chosen.empty())
                break;
            wxMessageBox(ZOTr("Keine Bibliothek ausgewählt."), "Pelko2", wxOK | wxICON_EXCLAMATION | wxCENTRE,
                         this);
        }
    }
    // A single library can be saved under any name. Several go into one folder under their own
    // names.
    if (chosen.size() == 1) {
        LibraryFile* file = chosen.front();
        d2aFileChoice choice;
        choice.parent = this;
        choice.title = ZOTr("Speichern unter");
        choice.folder = m_lastFileDialogDir;
        choice.name = file->GetName();
        choice.wildcard = LibraryFileFilter();
        const wxString target = d2aChooseFileToSave(choice);
        if (target.empty())
            return;
        m_lastFileDialogDir = wxFileName(target).GetPath();
        // Copying a file onto itself would leave nothing of it.
        if (IsSameFile(target, file->GetFileName().GetFullPath()))
            return;
        // The result is not needed, as CopyLibraryFile logs its own failures.
        CopyLibraryFile(file->GetFileName().GetFullPath(), target);
        return;
    }
    const wxString folder = d2aChooseFolder(this, ZOTr("Speichern in"), m_lastFileDialogDir, true);
    if (folder.empty())
        return;
    m_lastFileDialogDir = folder;
    ExportLibraries(chosen, m_lastFileDialogDir);
}

void BibliothekenPanel::ExportLibraries(const std::vector<LibraryFile*>& files, const wxString& folder)
{
    int failed = 0;
    for (LibraryFile* file : files) {
        const wxString target = wxFileName(folder, file->GetName(), "lib").GetFullPath();
        if (wxFileName::FileExists(target)) {
            if (IsSameFile(target, file->GetFileName().GetFullPath()))
                continue;
            const int answer = wxMessageBox(
                wxString::Format(ZOTr("'%s' ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?"),
                                 target),
                "Pelko2", wxYES_NO | wxCANCEL | wxICON_EXCLAMATION | wxCENTRE, m_messageParent);
            // Leaves the remaining libraries uncopied, but by break and not return, so that
            // failures up to here are still summed up below.
            if (answer == wxCANCEL)
                break;
            if (answer == wxNO)
                continue;
        }
        if (!CopyLibraryFile(file->GetFileName().GetFullPath(), target))
            ++failed;
    }
    // Each failed copy has already been logged on its own. One failure therefore adds nothing
    // here, while three give their three messages and this total. Files skipped by the user's
    // answer are not counted.
    if (failed >= 2)
        wxLogError(ZOTr("Exportieren von %d Bibliotheken fehlgeschlagen."), failed);
}
