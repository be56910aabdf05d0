// "Choose Font": a font of any kind (FreeType, stroke or device), its size,
// the text's anchor and two text flags, with a live sample. A value editor:
// the caller reads the chosen font, alignment and flags after OK.
#pragma once

#include <derav2a/artbase/d2aFont.h>
#include <derav2a/canvas/src/dialogs/d2aFontDialogParts.h>

#include <wx/dialog.h>

#include <array>

class d2aDrawingPart;
class wxButton;

class d2aTextPropDlg : public wxDialog, public d2aFontDialogParts
{
    wxDECLARE_DYNAMIC_CLASS(d2aTextPropDlg);

public:
    enum {
        ID_TYPES = 6200,
        ID_NAMES,
        ID_STYLES,
        ID_SIZE,
        ID_SIZES,
        ID_SEARCH_PATH,
        ID_ALIGN_BBOX,
        ID_FRAME,
        ID_FILL_BACKGROUND,
        ID_ALIGN_FIRST
    };

    // With the framework's default font, text flags 0x1a and alignment 9.
    d2aTextPropDlg();
    d2aTextPropDlg(wxWindow* parent, const d2aFont& font, int textFlags, int alignment);

    const d2aFont& GetFont() const { return m_font; }
    int GetAlignment() const { return m_alignment; }
    int GetTextFlags() const { return m_textFlags; }

    wxListBox* GetTypeList() const { return m_types; }
    wxListBox* GetNameList() const { return m_names; }
    wxListBox* GetStyleList() const { return m_styles; }
    wxListBox* GetSizeList() const { return m_sizes; }
    wxTextCtrl* GetSizeField() const { return m_size; }
    wxButton* GetAnchor(int index) const { return m_anchors[size_t(index)]; }
    wxCheckBox* GetAlignBbox() const { return m_alignBbox; }

private:
    void Build(wxWindow* parent, const d2aFont& font, int textFlags, int alignment);
    void FillTypes();
    bool InType(const d2aFontInfo& info) const;
    void UpdatePreview();
    void FitSample();

    void OnChangeType(wxCommandEvent& event);
    void OnChangeFontName(wxCommandEvent& event);
    void OnChangeStyle(wxCommandEvent& event);
    void OnSelectSize(wxCommandEvent& event);
    void OnSizeText(wxCommandEvent& event);
    void OnSearchPath(wxCommandEvent& event);
    void OnAlign(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);
    void DoChangeType();
    void DoChangeFontName();

    d2aFont m_font;
    d2aFontInfoList m_fonts;
    int m_alignment = 9;
    int m_textFlags = 0x1a;
    d2aFontInfo m_initial;
    // The size of the last text that read as a number: what the sample keeps
    // while the field holds something else.
    double m_lastSize = 0;

    std::array<wxButton*, 9> m_anchors{};

    wxDECLARE_EVENT_TABLE();
};
