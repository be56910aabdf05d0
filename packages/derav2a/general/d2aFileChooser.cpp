#include "d2aFileChooser.h"

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>

#include <string>

#include <dlfcn.h>

namespace
{

// The toolkit's chooser, reached by name: the window library reads its
// names as UTF-8, which they are not where the toolkit's file names follow
// a Latin-1 locale.
struct ChooserToolkit {
    struct List {
        void* data;
        List* next;
    };
    char* (*filename)(void*) = nullptr;
    void (*setCurrentName)(void*, const char*) = nullptr;
    List* (*filenames)(void*) = nullptr;
    char* (*displayName)(const char*) = nullptr;
    void (*release)(void*) = nullptr;
    void (*releaseList)(List*) = nullptr;
    unsigned long (*connect)(void*, const char*, void (*)(), void*, void*, int) = nullptr;
    ChooserToolkit()
    {
        Find(connect, "g_signal_connect_data");
        Find(filename, "gtk_file_chooser_get_filename");
        Find(setCurrentName, "gtk_file_chooser_set_current_name");
        Find(filenames, "gtk_file_chooser_get_filenames");
        Find(displayName, "g_filename_display_name");
        Find(release, "g_free");
        Find(releaseList, "g_slist_free");
    }
    template <class F> static void Find(F& function, const char* name)
    {
        function = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
    }
    bool Complete() const { return filename && filenames && displayName && release && releaseList; }
};

const ChooserToolkit& ChooserGtk()
{
    static const ChooserToolkit toolkit;
    return toolkit;
}

// One name of the chooser as the program spells it; what cannot be read is
// told to the user in the toolkit's own rendering of it.
bool ReadName(const char* bytes, wxString& path, wxWindow* parent)
{
    path = d2aFileNameFromBytes(bytes);
    if (!path.empty())
        return true;
    const ChooserToolkit& gtk = ChooserGtk();
    char* shown = gtk.displayName(bytes);
    wxMessageBox(
        wxString::Format(_("The name of the chosen file cannot be read:\n%s"), wxString::FromUTF8(shown)),
        _("Error"), wxOK | wxICON_ERROR, parent);
    gtk.release(shown);
    return false;
}

// The names the chooser holds; false, after a message, when one of them
// cannot be read or none is there.
bool ChosenNames(wxWindow& chooser, wxWindow* parent, wxArrayString& paths)
{
    paths.clear();
    const ChooserToolkit& gtk = ChooserGtk();
    if (!gtk.Complete()) {
        // No toolkit to ask: the window library's reading.
        if (auto* files = wxDynamicCast(&chooser, wxFileDialog)) {
            if (files->HasFlag(wxFD_MULTIPLE))
                files->GetPaths(paths);
            else
                paths.push_back(files->GetPath());
        } else if (auto* folder = wxDynamicCast(&chooser, wxDirDialog))
            paths.push_back(folder->GetPath());
    } else {
        bool read = true;
        ChooserToolkit::List* all = gtk.filenames(chooser.GetHandle());
        for (ChooserToolkit::List* at = all; at; at = at->next) {
            wxString path;
            read = read && ReadName(static_cast<const char*>(at->data), path, parent);
            paths.push_back(path);
            gtk.release(at->data);
        }
        gtk.releaseList(all);
        if (!read)
            return false;
    }
    wxArrayString named;
    for (const wxString& path : paths)
        if (!path.empty())
            named.push_back(path);
    paths = named;
    if (!paths.empty())
        return true;
    // Never taken as a file, nor as a silent cancel.
    wxMessageBox(_("No file was chosen."), _("Error"), wxOK | wxICON_ERROR, parent);
    return false;
}

wxWindow* ChooserParent(wxWindow* parent)
{
    return parent ? parent : d2aDialogParent();
}

} // namespace

wxWindow* d2aDialogParent()
{
    for (wxWindow* window = wxWindow::FindFocus(); window; window = window->GetParent())
        if (wxDynamicCast(window, wxFrame) || wxDynamicCast(window, wxDialog))
            return window;
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

namespace
{

bool AskReplace(const wxString& path, wxWindow* parent)
{
    const wxFileName file(path);
    wxMessageDialog question(
        parent,
        wxString::Format(_("A file named \"%s\" already exists. Do you want to replace it?"),
                         file.GetFullName()),
        _("Replace file"), wxYES_NO | wxYES_DEFAULT | wxICON_QUESTION);
    question.SetExtendedMessage(wxString::Format(
        _("The file already exists in \"%s\". Replacing it will overwrite its contents."), file.GetPath()));
    question.SetYesNoLabels(_("&Replace"), _("&Cancel"));
    return question.ShowModal() == wxID_YES;
}

// The toolkit's question whether a file that exists may be replaced: not
// for a name the choice refuses, which the chooser then hands back to be
// told why. The answers of the toolkit's enumeration.
int ConfirmReplace(void* chooser, void* data)
{
    constexpr int askTheUser = 0, acceptTheName = 1;
    const auto* choice = static_cast<const d2aFileChoice*>(data);
    const ChooserToolkit& gtk = ChooserGtk();
    char* bytes = gtk.filename(chooser);
    const wxString path = d2aFileNameFromBytes(bytes);
    gtk.release(bytes);
    return !path.empty() && !choice->refusal(path).empty() ? acceptTheName : askTheUser;
}

void AskNothingAboutRefusedNames(wxFileDialog& dialog, d2aFileChoice& choice)
{
    const ChooserToolkit& gtk = ChooserGtk();
    if (choice.refusal && gtk.connect && gtk.Complete())
        gtk.connect(dialog.GetHandle(), "confirm-overwrite", reinterpret_cast<void (*)()>(&ConfirmReplace),
                    &choice, nullptr, 0);
}

// The file dialog shown until a name is read; false when cancelled.
bool RunFileDialog(d2aFileChoice& choice, const wxString& folder, const wxString& name, long style,
                   wxArrayString& paths)
{
    for (;;) {
        // The name field shows text, UTF-8, where the window library hands
        // it the name in the file names' encoding: under a Latin-1 locale
        // "Heizungsbüro.txt" came as bytes the field cannot show, and the
        // toolkit refused it as an invalid name.
        const bool ownName = (style & wxFD_SAVE) && ChooserGtk().setCurrentName &&
                             std::string(name.fn_str()) != std::string(name.utf8_str());
        wxFileDialog dialog(ChooserParent(choice.parent), choice.title, folder, ownName ? wxString() : name,
                            choice.wildcard, style);
        if (ownName)
            ChooserGtk().setCurrentName(dialog.GetHandle(), name.utf8_str());
        if (choice.filter > 0)
            dialog.SetFilterIndex(choice.filter);
        if (style & wxFD_SAVE)
            AskNothingAboutRefusedNames(dialog, choice);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        if (!ChosenNames(dialog, ChooserParent(choice.parent), paths))
            continue;
        // A dialog without filters has none to hand back.
        if (!choice.wildcard.empty())
            choice.filter = dialog.GetFilterIndex();
        return true;
    }
}

} // namespace

namespace
{

wxString (*projectFolderSource)() = nullptr;

} // namespace

wxString d2aProjectFolder()
{
    return d2aChooserFolder(projectFolderSource ? projectFolderSource() : wxString());
}

void d2aSetProjectFolderSource(wxString (*source)())
{
    projectFolderSource = source;
}

wxString d2aChooserFolder(const wxString& wanted)
{
    if (!wanted.empty() && wxFileName::DirExists(wanted))
        return wanted;
    return wxStandardPaths::Get().GetDocumentsDir();
}

namespace
{

// The extension a filter's first pattern "*.ext" names; empty for "*.*".
wxString FilterExtension(const wxString& patterns)
{
    const wxString first = patterns.BeforeFirst(';').Trim(false).Trim(true);
    const wxString named = first.AfterLast('.');
    if (first.StartsWith("*.") && !named.empty() && named.find_first_of("*?") == wxString::npos)
        return named;
    return wxString();
}

// Whether one of the patterns "*.a;*.b" names extension, in any case, or
// (anyName) takes every name.
bool FilterHolds(const wxString& patterns, const wxString& extension, bool anyName)
{
    for (wxString pattern : wxSplit(patterns, ';')) {
        pattern.Trim(false).Trim(true);
        if ((anyName && (pattern == "*" || pattern == "*.*")) ||
            (pattern.StartsWith("*.") && pattern.Mid(2).IsSameAs(extension, false)))
            return true;
    }
    return false;
}

} // namespace

wxString d2aWithFilterExtension(const wxString& path, const wxString& wildcard, int filter,
                                const wxString& fallback, bool force)
{
    wxString extension = fallback;
    wxArrayString descriptions, filters;
    const int count = wxParseCommonDialogsFilter(wildcard, descriptions, filters);
    const bool chosen = filter >= 0 && filter < count;
    if (chosen && !FilterExtension(filters[size_t(filter)]).empty())
        extension = FilterExtension(filters[size_t(filter)]);
    if (extension.empty())
        return path;
    const wxString has = wxFileName(path).GetExt();
    // The extension of another filter of the chooser (the one preset with
    // the name, as a rule) gives way to the chosen filter's: "plan.txt"
    // saved as CSV is "plan.csv", not a CSV under a text file's name.
    if (chosen && !has.empty() && !FilterHolds(filters[size_t(filter)], has, true))
        for (int other = 0; other < count; ++other)
            if (other != filter && FilterHolds(filters[size_t(other)], has, false)) {
                wxFileName replaced(path);
                replaced.SetExt(extension);
                return replaced.GetFullPath();
            }
    if (force ? has == extension : !has.empty())
        return path;
    return path + "." + extension;
}

wxString d2aFileNameFromBytes(const char* bytes)
{
    if (!bytes || !*bytes)
        return wxString();
    return wxString(bytes, *wxConvFileName);
}

wxString d2aChooseFileToSave(d2aFileChoice& choice)
{
    wxString folder = d2aChooserFolder(choice.folder);
    wxString name = choice.name;
    for (;;) {
        wxArrayString paths;
        if (!RunFileDialog(choice, folder, name, wxFD_SAVE | wxFD_OVERWRITE_PROMPT, paths))
            return wxString();
        const wxString typed = paths.front();
        const wxString path = d2aWithFilterExtension(typed, choice.wildcard, choice.filter,
                                                     choice.defaultExtension, choice.forceExtension);
        folder = wxFileName(typed).GetPath();
        name = wxFileName(typed).GetFullName();
        if (const wxString refused = choice.refusal ? choice.refusal(path) : wxString(); !refused.empty()) {
            wxMessageBox(refused, choice.title, wxOK | wxICON_EXCLAMATION, ChooserParent(choice.parent));
            continue;
        }
        // The toolkit asked about the name as typed only.
        if (path == typed || !wxFileName::Exists(path) || AskReplace(path, ChooserParent(choice.parent)))
            return path;
    }
}

wxString d2aChooseFileToOpen(d2aFileChoice& choice)
{
    wxArrayString paths;
    if (!RunFileDialog(choice, d2aChooserFolder(choice.folder), choice.name, wxFD_OPEN | wxFD_FILE_MUST_EXIST,
                       paths))
        return wxString();
    return paths.front();
}

wxArrayString d2aChooseFilesToOpen(d2aFileChoice& choice)
{
    wxArrayString paths;
    if (!RunFileDialog(choice, d2aChooserFolder(choice.folder), choice.name,
                       wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE, paths))
        paths.clear();
    return paths;
}

wxString d2aChooseFolder(wxWindow* parent, const wxString& title, const wxString& folder, bool mustExist)
{
    for (;;) {
        wxDirDialog dialog(ChooserParent(parent), title, d2aChooserFolder(folder),
                           wxDD_DEFAULT_STYLE | (mustExist ? wxDD_DIR_MUST_EXIST : 0));
        if (dialog.ShowModal() != wxID_OK)
            return wxString();
        wxArrayString paths;
        if (ChosenNames(dialog, ChooserParent(parent), paths))
            return paths.front();
    }
}
