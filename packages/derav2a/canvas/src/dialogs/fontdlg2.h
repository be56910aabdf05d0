// The extended text property dialog: font (kind, name, style, size), the
// anchor of the text, its colour and background, with a live sample. It
// edits records in which every attribute carries a set flag, so that what
// the user leaves alone keeps each text's own value.
#pragma once

#include <derav2a/artbase/d2aFont.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aTextChanges.h>
#include <derav2a/canvas/src/dialogs/d2aFontDialogParts.h>

#include <wx/colourdata.h>
#include <wx/dialog.h>

#include <array>
#include <set>
#include <vector>

class d2aColorComboBox;
class d2aDrawingPart;
class d2aFillComboBox;
class d2aHabitat;
class wxBitmapToggleButton;
class wxListBox;
class wxTextCtrl;

// A style name of the font descriptions and the text the style list shows.
struct d2aStyleName {
    wxString style;
    wxString shown;
};

class d2aTextPropDlgExt : public wxDialog, public d2aFontDialogParts
{
public:
    enum {
        ID_COLOUR = 6000,
        ID_BACKGROUND,
        ID_TYPES,
        ID_NAMES,
        ID_STYLES,
        ID_SIZE,
        ID_SIZES,
        ID_SEARCH_PATH,
        ID_ALIGN_FIRST = 6009,
        ID_ALIGN_LAST = 6017,
        ID_ALIGN_BBOX,
        ID_FRAME,
        ID_FILL_BACKGROUND
    };

    d2aTextPropDlgExt(d2aHabitat* habitat, wxWindow* parent, bool global, bool fillAllowed,
                      d2aFontInfoList* fontList, bool layerEntry);
    ~d2aTextPropDlgExt() override;

    void SetExtFill(const d2aExtFill& fill) { m_extFill = fill; }

    // Font sizes: drawing units and points through the units scale; sizes
    // the dialog sets are whole drawing units.
    static double ToPoints(double units, double unitScale);
    static double ToUnits(double points, double unitScale);
    // "%.1f", or "%.0f" when the first decimal rounds to 0.
    static wxString SizeText(double points);
    // The alignment value of anchor toggle id.
    static int AlignmentOf(int id);

    wxListBox* GetTypeList() const { return m_types; }
    wxListBox* GetNameList() const { return m_names; }
    wxListBox* GetStyleList() const { return m_styles; }
    wxListBox* GetSizeList() const { return m_sizes; }
    wxTextCtrl* GetSizeField() const { return m_size; }
    wxBitmapToggleButton* GetAnchor(int id) const { return m_anchors[size_t(id - ID_ALIGN_FIRST)]; }
    d2aColorComboBox* GetColourBox() const { return m_colourBox; }
    d2aFillComboBox* GetBackgroundBox() const { return m_backgroundBox; }
    const wxString& ShownStyle(const wxString& style) const;
    // The style whose shown text this is, the first in the table's order.
    wxString StyleOf(const wxString& shown) const;

    bool m_withFill = true;
    // Drawing units times this give millimetres.
    double m_unitScale = 1.0;
    // The last preview found a description matching type, name and style.
    bool m_fontFound = false;
    std::array<wxColour, wxColourData::NUM_CUSTOM> m_customColours;
    d2aExtStroke m_extStroke;
    d2aExtFill m_extFill;
    d2aTextChanges m_textChanges;

protected:
    // What tells the framework's dialog from the program's.
    struct Flavour {
        wxString title, globalTitle, types, names, styles, size, alignment, sample, textColour, background;
        wxString ok, cancel;
        std::vector<d2aStyleName> styleNames;
        // The kind list, the bbox and text-flag boxes and "Search Path".
        bool showTypes = true, showFlagBoxes = true, searchPath = true;
        // Opening with an unknown kind chooses the FreeType fonts.
        bool defaultToFreetype = false;
        // Styles without a shown text are reported (each once).
        bool reportUnknownStyles = true;
        // Names the assertion of a missing FreeType kind.
        const char* where = "d2aTextPropDlgExt::InitControls";
    };
    static std::vector<d2aStyleName> FrameworkStyleNames();

    d2aTextPropDlgExt() = default;
    void Build(d2aHabitat* habitat, wxWindow* parent, bool global, bool fillAllowed,
               d2aFontInfoList* fontList, bool layerEntry, const Flavour& flavour, wxColour* customColours);

    virtual d2aColorComboBox* NewColourBox(wxWindow* parent, wxColour* customColours);
    virtual d2aFillComboBox* NewBackgroundBox(wxWindow* parent, bool layerEntry, wxColour* customColours);

private:
    void CreateControls(bool layerEntry, wxColour* customColours);
    void FillTypes();
    wxArrayString GetFontNames(const wxString& type) const;
    wxString GetLongestStyle() const;
    bool Fits(const d2aFontInfo& info, const wxString& type, const wxString& name) const;
    bool TypedPoints(double& points) const;
    double SizePoints() const;
    void RebuildFont(const d2aFontInfo& info);
    void ReportUnknownStyle(const wxString& style);
    void SetAlignmentButtons(int alignment);
    void TransferColour(bool toRecord);
    void InitControls();
    void UpdatePreview();
    void LayoutPreview();

    void OnInitDialog(wxInitDialogEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnColour(wxCommandEvent& event);
    void OnChangeType(wxCommandEvent& event);
    void OnChangeFontName(wxCommandEvent& event);
    void OnChangeStyle(wxCommandEvent& event);
    void OnSelectSize(wxCommandEvent& event);
    void OnSizeText(wxCommandEvent& event);
    void OnAlign(wxCommandEvent& event);
    void OnTextFlags(wxCommandEvent& event);
    void OnSearchPath(wxCommandEvent& event);
    void DoChangeType();
    void DoChangeFontName();

    Flavour m_flavour;
    d2aHabitat* m_habitat = nullptr;
    d2aFontInfoList* m_fontList = nullptr;
    d2aColorComboBox* m_colourBox = nullptr;
    d2aFillComboBox* m_backgroundBox = nullptr;
    std::array<wxBitmapToggleButton*, 9> m_anchors{};
    // Unknown styles already reported while this dialog is open.
    std::set<wxString> m_reported;

    wxDECLARE_EVENT_TABLE();
};
