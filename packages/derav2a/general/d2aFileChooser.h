// Every file and folder chooser of the program goes through these: they
// open in a folder of the user's (never the program's working folder), read
// the chosen names in the file-name encoding of the toolkit's library (which
// is the locale's, Latin-1 say, where the toolkit's own reading gives an
// empty name), and a save gives the name its extension before it asks
// whether that file may be replaced.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>

class wxWindow;

// What a chooser shows as it opens, and what was chosen in it.
struct d2aFileChoice {
    explicit d2aFileChoice(wxWindow* parent_ = nullptr, const wxString& title_ = wxString(),
                           const wxString& folder_ = wxString(), const wxString& name_ = wxString(),
                           const wxString& wildcard_ = wxString())
        : parent(parent_), title(title_), folder(folder_), name(name_), wildcard(wildcard_)
    {
    }

    // The chooser's parent; null: the nearest dialog or frame of the focus.
    wxWindow* parent = nullptr;
    wxString title;
    // Where it opens; empty or missing: the user's documents folder.
    wxString folder;
    // The file name preset.
    wxString name;
    // "description|patterns|..." as the toolkit takes it.
    wxString wildcard;
    // In: the filter preset; out: the filter chosen.
    int filter = 0;
    // Save: a name that does not end in the chosen filter's extension gets
    // it, not only a name without any extension.
    bool forceExtension = false;
    // Save: the extension a name gets where the chosen filter names none.
    wxString defaultExtension;
    // Save: why a name may not be chosen at all (the file of another open
    // document, say), or empty where it may. A refused name is told under
    // the chooser's title, before anything is asked about its file, and
    // the chooser comes back.
    std::function<wxString(const wxString& path)> refusal;
};

// The file to write: the chooser with the toolkit's question for the name
// as typed (none for a name the choice refuses); a name then completed by its extension is asked about again
// when that file exists, and "no" goes back to the chooser. Empty when
// cancelled.
wxString d2aChooseFileToSave(d2aFileChoice& choice);
// One existing file to read; empty when cancelled.
wxString d2aChooseFileToOpen(d2aFileChoice& choice);
// Existing files to read; none when cancelled.
wxArrayString d2aChooseFilesToOpen(d2aFileChoice& choice);
// A folder; empty when cancelled. mustExist: no new folder can be made.
wxString d2aChooseFolder(wxWindow* parent, const wxString& title, const wxString& folder,
                         bool mustExist = false);

// Where a chooser of no folder of its own opens: the folder of the current
// project (as the source set tells it), else the user's documents folder;
// never the program's working folder.
wxString d2aProjectFolder();
void d2aSetProjectFolderSource(wxString (*source)());
// The nearest dialog or frame of the focused window, else the top window:
// the parent of a chooser that names none.
wxWindow* d2aDialogParent();
// The folder a chooser opens in for the folder wanted: that folder when it
// exists, else the user's documents folder.
wxString d2aChooserFolder(const wxString& wanted);
// The name with the extension of the filter (its first pattern "*.ext"),
// or with fallback where the filter names none; unchanged when it has an
// extension already (force: that very extension), unless that extension is
// another filter's of the wildcard and not the chosen one's: then the
// chosen filter's replaces it.
wxString d2aWithFilterExtension(const wxString& path, const wxString& wildcard, int filter,
                                const wxString& fallback, bool force = false);
// A name handed over in the bytes of a file name (the command line, a
// second start) as the program spells file names: the encoding of the
// toolkit's file names.
wxString d2aFileNameFromBytes(const char* bytes);
