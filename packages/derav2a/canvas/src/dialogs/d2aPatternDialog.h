// The 72 fill patterns (stipples) of the framework and the modal chooser
// that shows them as a grid of buttons and returns the index clicked.
#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include <array>
#include <memory>

class wxBitmapButton;

class PatternList
{
public:
    static constexpr int count = 72;

    // Loads pat01.bmp to pat72.bmp from the image search path, black made
    // transparent; a file missing or unreadable is reported and its entry
    // holds a blank pattern.
    PatternList();
    PatternList(const PatternList&) = delete;
    PatternList& operator=(const PatternList&) = delete;

    // Entry index (0 to 71); the first entry for an index out of range.
    wxBitmap* GetPattern(short index) const;

private:
    std::array<std::unique_ptr<wxBitmap>, count> m_patterns;
};

class PatternDialog : public wxDialog
{
public:
    enum { ID_FIRST = 800 };

    PatternDialog(wxWindow* parent, PatternList* patterns, const wxString& title, long style,
                  const wxString& name);

    wxBitmapButton* GetButton(int index) const { return m_buttons[size_t(index)]; }

private:
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);

    std::array<wxBitmapButton*, PatternList::count> m_buttons{};
    int m_chosen = 0;

    wxDECLARE_EVENT_TABLE();
};
