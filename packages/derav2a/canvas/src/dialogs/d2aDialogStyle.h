// The modal stroke and fill dialog. It edits an extended stroke and an
// extended fill, in which every attribute carries a set flag: what differs
// between the objects of a selection shows empty and, unless the user sets
// it, stays as each object has it.
#pragma once

#include <derav2a/artbase/d2aStockStyles.h>

#include <wx/colourdata.h>
#include <wx/dialog.h>

#include <array>

class d2aCanvasCommandProcessor;
class d2aColorComboBox;
class d2aDrawingPart;
class d2aFillComboBox;
class d2aStrokeStyleComboBox;
class wxBitmapToggleButton;
class wxSpinCtrlDouble;

class d2aDialogStyle : public wxDialog
{
public:
    enum {
        ID_STYLE = 6000,
        ID_CORNER_MITER,
        ID_CORNER_BEVEL,
        ID_CORNER_ROUND,
        ID_COLOUR,
        ID_CAP_BUTT,
        ID_CAP_PROJECTING,
        ID_CAP_ROUND,
        ID_WIDTH,
        ID_FILL
    };

    d2aDialogStyle(wxWindow* parent, bool global, bool fillAllowed, bool withLayer);

    void SetExtFill(const d2aExtFill& fill) { m_extFill = fill; }
    // fromControls: the controls into the records; else the other way.
    void ExchangeStroke(bool fromControls);

    d2aStrokeStyleComboBox* GetStyleBox() const { return m_styleBox; }
    d2aColorComboBox* GetColourBox() const { return m_colourBox; }
    d2aFillComboBox* GetFillBox() const { return m_fillBox; }
    wxSpinCtrlDouble* GetWidthControl() const { return m_width; }
    wxBitmapToggleButton* GetToggle(int id) const;

    bool m_withFill = true;
    // Stroke widths times this give the millimetres shown.
    double m_unitScale = 1.0;
    std::array<wxColour, wxColourData::NUM_CUSTOM> m_customColours;
    d2aExtStroke m_extStroke;
    d2aExtFill m_extFill;

protected:
    // The texts that tell the framework's dialog from the program's.
    struct Texts {
        wxString title, globalTitle, strokeBox, fillBox, style, corners, colour, caps, width;
        wxString ok, cancel;
    };
    // The spacing of the stroke grid in device-independent pixels: the gaps
    // between its cells, and the size of a cell left empty.
    struct GridSpacing {
        wxSize gap{10, 10};
        wxSize emptyCell{10, 20};
    };

    // For dialogs that build themselves with Build.
    d2aDialogStyle() = default;
    void Build(wxWindow* parent, const Texts& texts, bool global, bool fillAllowed, bool withLayer,
               wxColour* customColours);
    void Build(wxWindow* parent, const Texts& texts, bool global, bool fillAllowed, bool withLayer,
               wxColour* customColours, const GridSpacing& spacing);

    virtual d2aStrokeStyleComboBox* NewStyleBox(wxWindow* parent, bool withLayer);
    virtual d2aColorComboBox* NewColourBox(wxWindow* parent, wxColour* customColours);
    virtual d2aFillComboBox* NewFillBox(wxWindow* parent, bool withLayer, wxColour* customColours);

private:
    void CreateControls(const Texts& texts, bool withLayer, wxColour* customColours,
                        const GridSpacing& spacing);
    void ShowStroke();
    void PressOnly(int first, int pressed);
    int FirstPressed(int first) const;
    void SetWidthText(const wxString& text);

    void OnInitDialog(wxInitDialogEvent& event);
    void OnStyleComboBox(wxCommandEvent& event);
    void OnCornerToggle(wxCommandEvent& event);
    void OnCapToggle(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    d2aStrokeStyleComboBox* m_styleBox = nullptr;
    d2aColorComboBox* m_colourBox = nullptr;
    d2aFillComboBox* m_fillBox = nullptr;
    wxSpinCtrlDouble* m_width = nullptr;
    std::array<wxBitmapToggleButton*, 6> m_toggles{};
    // The width text as the dialog last put it: a width is written back
    // only when the user changed it, since the field clamps and rounds.
    wxString m_shownWidth;
    // The record's width is the base stroke's, which no object had.
    bool m_widthFromBase = false;

    wxDECLARE_EVENT_TABLE();
};

// The stroke and fill of the selection shown by the drawing part (or of its
// habitat when nothing is selected), edited in the dialog and applied as one
// undoable step, submitted to processor (the drawing's when none is given).
// False when nothing was applied.
bool d2aEditSelectedExtStyle(d2aDrawingPart* part, d2aCanvasCommandProcessor* processor = nullptr);
