// The texts a user reads in a window, and whether any of them belongs to the
// other interface language: the catalogs' own files tell which texts are
// German (the program's message ids, the framework's translations) and which
// are English (the program's translations, the framework's message ids).
#pragma once

#include <wx/string.h>

#include <map>
#include <set>
#include <string>
#include <vector>

class wxMenuBar;
class wxMessageDialog;
class wxStatusBar;
class wxWindow;

namespace programtest
{

// A window's labels: menus, tool tips, tabs, static texts, buttons, check
// boxes, box titles, tree items and property-grid rows of it and of every
// window inside it.
std::vector<wxString> ShownLabels(wxWindow* window);
std::vector<wxString> ShownLabels(wxMenuBar* bar);
// What a message box says and its buttons' labels.
std::vector<wxString> ShownLabels(wxMessageDialog* box);
// The texts of a status bar's fields, each whole and each cut at its
// numbers: "Breite =  77.9 Höhe =  91.3" gives the pieces "Breite =" and
// "Höhe =", which are the texts the catalogs hold.
std::vector<wxString> ShownStatusTexts(const wxStatusBar& bar);

class CatalogLanguages
{
public:
    // Reads po/pelko2/en.po, po/derav2a/de.po and po/pelko2/de.po under the
    // source tree.
    explicit CatalogLanguages(const std::string& poDir);

    bool Loaded() const { return !m_german.empty() && !m_english.empty(); }
    // The labels that are a text of the other language only (a text both
    // languages write alike never counts).
    std::vector<wxString> Foreign(const std::vector<wxString>& labels, bool english) const;
    // How many labels are a text of the language itself.
    size_t Own(const std::vector<wxString>& labels, bool english) const;
    // A framework message in the language: its id in English, else its
    // German translation.
    wxString Framework(const wxString& id, bool english) const;

private:
    static wxString Normal(const wxString& text);
    // The ids read.
    std::vector<wxString> Read(const std::string& path, bool idsGerman);

    std::set<wxString> m_german;
    std::set<wxString> m_english;
    std::map<wxString, wxString> m_frameworkGerman;
};

} // namespace programtest
