// Read-only owner-drawn combo boxes that pick one part of a style: a colour
// (shown as a swatch), a fill and a stroke style (shown as sample lines).
// Each keeps the chosen value in a public member that its dialog reads and
// writes; a colour chooser cancelled from a new entry puts the previous
// entry back and keeps the event from the dialog.
#pragma once

#include <derav2a/artbase/d2aFill.h>

#include <wx/colour.h>
#include <wx/odcombo.h>

class wxColourData;

// Runs the colour chooser from colour, with the 16 custom colours when
// they are given (copied back after OK). True, and colour changed, on OK.
bool d2aChooseColour(wxWindow* parent, wxColour& colour, wxColour* customColours);

// The fully transparent black that stands for "no colour".
bool d2aIsNoColour(const wxColour& colour);

// The read-only box all three are: no entry chosen at first, and every row
// of its pop-up list as tall as the closed box; Escape in the open list
// closes only the list.
class d2aStyleComboBox : public wxOwnerDrawnComboBox
{
public:
    ~d2aStyleComboBox() override;

protected:
    d2aStyleComboBox(wxWindow* parent, wxWindowID id, const wxSize& size);
    wxCoord OnMeasureItem(size_t item) const override;
};

// The colour and the fill box: an entry that opens the colour chooser with
// the dialog's custom colours, and the entry chosen last, which a chooser
// cancelled from another entry puts back.
class d2aChooserComboBox : public d2aStyleComboBox
{
public:
    wxColour* m_customColours;
    int m_lastSelection = -1;

protected:
    d2aChooserComboBox(wxWindow* parent, wxWindowID id, wxColour* customColours, const wxSize& size);

    // Selects the entry as the one chosen last and shows it.
    void ShowEntry(int entry);

    // What the chooser opened from entry gave: a colour (OK), nothing from
    // the entry chosen already (the value stays), or nothing from another
    // entry, which is then selected again.
    enum class Chooser { chosen, kept, putBack };
    Chooser RunChooser(int entry, wxColour& colour);

private:
    // The box's answer to the entry chosen; false keeps the event from the
    // dialog and the entry from being remembered.
    virtual bool TakeEntry(int chosen) = 0;
    void OnSelect(wxCommandEvent& event);
    wxDECLARE_EVENT_TABLE();
};

class d2aColorComboBox : public d2aChooserComboBox
{
public:
    // chooseText names the entry that opens the colour chooser; empty
    // gives the framework's "Select colour...".
    d2aColorComboBox(wxWindow* parent, wxWindowID id, bool withTransparent, wxColour* customColours,
                     const wxSize& size = wxDefaultSize, const wxString& chooseText = wxString());

    // Takes the colour and selects the entry that describes it.
    void SetColour(const wxColour& colour);
    // The entry that describes a colour: "Transparent" for no colour when
    // offered, none for it otherwise, else the chooser's entry.
    int SelectionFor(const wxColour& colour) const;

    bool m_withTransparent;
    wxColour m_colour;

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;

private:
    bool TakeEntry(int chosen) override;
};

class d2aFillComboBox : public d2aChooserComboBox
{
public:
    d2aFillComboBox(wxWindow* parent, wxWindowID id, bool withLayer, wxColour* customColours,
                    const wxSize& size = wxDefaultSize, const wxString& chooseText = wxString());

    void SetFill(const d2aFill& fill);
    // Transparent 0, solid 1, layer and null 2 when offered, else none.
    int SelectionFor(const d2aFill& fill) const;

    bool m_withLayer;
    d2aFill m_fill;

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;

private:
    bool TakeEntry(int chosen) override;
};

class d2aStrokeStyleComboBox : public d2aStyleComboBox
{
public:
    // noLineText names the entry without a line; empty gives "No Line".
    d2aStrokeStyleComboBox(wxWindow* parent, wxWindowID id, bool withLayer,
                           const wxSize& size = wxDefaultSize, const wxString& noLineText = wxString());

    // The stroke style an entry stands for (-1 for none).
    static int StyleOf(int item);
    // The entry showing a stroke style; none for styles without one.
    int SelectionFor(int style) const;
    // Takes the style and selects its entry.
    void SetStrokeStyle(int style);

    bool m_withLayer;
    int m_strokeStyle;

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;

private:
    void OnSelect(wxCommandEvent& event);
    wxDECLARE_EVENT_TABLE();
};
