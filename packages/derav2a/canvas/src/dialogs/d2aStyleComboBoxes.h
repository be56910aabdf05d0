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
// of its pop-up list as tall as the closed box.
class d2aStyleComboBox : public wxOwnerDrawnComboBox
{
protected:
    d2aStyleComboBox(wxWindow* parent, wxWindowID id, const wxSize& size);
    wxCoord OnMeasureItem(size_t item) const override;
};

class d2aColorComboBox : public d2aStyleComboBox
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
    wxColour* m_customColours;
    wxColour m_colour;
    int m_lastSelection = -1;

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;

private:
    void OnSelect(wxCommandEvent& event);
    wxDECLARE_EVENT_TABLE();
};

class d2aFillComboBox : public d2aStyleComboBox
{
public:
    d2aFillComboBox(wxWindow* parent, wxWindowID id, bool withLayer, wxColour* customColours,
                    const wxSize& size = wxDefaultSize, const wxString& chooseText = wxString());

    void SetFill(const d2aFill& fill);
    // Transparent 0, solid 1, layer and null 2 when offered, else none.
    int SelectionFor(const d2aFill& fill) const;

    bool m_withLayer;
    wxColour* m_customColours;
    d2aFill m_fill;
    int m_lastSelection = -1;

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;

private:
    void OnSelect(wxCommandEvent& event);
    wxDECLARE_EVENT_TABLE();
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
