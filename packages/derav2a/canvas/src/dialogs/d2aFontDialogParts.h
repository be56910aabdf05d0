// What both font dialogs are made of: the lists of font types, names,
// styles and sizes, the size field, the alignment and text flag switches,
// and a live sample of the chosen font on a small canvas, with a grey cross
// through its anchor.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class d2aCanvas;
class d2aFill;
class d2aSLine;
class d2aText;
class wxCheckBox;
class wxListBox;
class wxTextCtrl;
class wxWindow;

class d2aFontDialogParts
{
public:
    d2aText* GetSample() const { return m_sample; }
    d2aCanvas* GetPreview() const { return m_canvas; }

protected:
    // The sample's canvas in parent (y upwards, the scale kept on resize),
    // showing text in black and the cross drawn crossPixels wide at every
    // zoom; the caller places the canvas.
    d2aCanvas* MakeSample(wxWindow* parent, const wxSize& size, const wxString& text, int crossPixels);
    // Stretches the cross to twice the sample's width either way and shows
    // the sample's box with a margin, moved towards the anchor of
    // alignment. A text filled to its box's height shows background where
    // one is given; every other text is transparent.
    void FitSample(int alignment, const d2aFill* background);

    wxListBox* m_types = nullptr;
    wxListBox* m_names = nullptr;
    wxListBox* m_styles = nullptr;
    wxTextCtrl* m_size = nullptr;
    wxListBox* m_sizes = nullptr;
    wxCheckBox* m_alignBbox = nullptr;
    wxCheckBox* m_frame = nullptr;
    wxCheckBox* m_fillBackground = nullptr;
    d2aCanvas* m_canvas = nullptr;
    d2aText* m_sample = nullptr;
    d2aSLine* m_crossX = nullptr;
    d2aSLine* m_crossY = nullptr;
};
