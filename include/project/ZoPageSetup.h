// The page-setup dialog of a project drawing: paper and orientation,
// margins, header and footer distances, pages across and down, and the
// header and footer texts with buttons that insert their fields, each
// notebook page with a live preview. The dialog changes nothing but its own
// record; the caller applies the record to the drawing with an undoable
// command. Margins and distances are tenths of a millimetre in the record
// and millimetres with one decimal on screen.
#pragma once

#include "model/HeaderFooterData.h"
#include "model/ZoDrawing.h"

#include <wx/cmndata.h>
#include <wx/printdlg.h>
#include <wx/scrolwin.h>

class wxComboBox;
class wxNotebook;
class wxPrintPaperType;
class wxRadioBox;
class wxTextCtrl;
class d2aDocument;
class d2aView;

class ZoPageSetupDialogData : public wxPageSetupDialogData
{
    wxDECLARE_DYNAMIC_CLASS(ZoPageSetupDialogData);

public:
    ZoPageSetupDialogData() = default;
    // The base record only; the rest as a new record has it.
    explicit ZoPageSetupDialogData(const wxPageSetupDialogData& data) : wxPageSetupDialogData(data) {}
    ZoPageSetupDialogData& operator=(const wxPageSetupDialogData& data)
    {
        wxPageSetupDialogData::operator=(data);
        return *this;
    }
    ZoPageSetupDialogData(const ZoPageSetupDialogData&) = default;
    ZoPageSetupDialogData& operator=(const ZoPageSetupDialogData&) = default;

    // The page setup the record gives a drawing; false when it holds no
    // paper (a width or height of 0).
    bool ToPageSetup(ZoDrawing::PageSetup& setup) const;

    int m_pagesX = 1;
    int m_pagesY = 1;
    HeaderFooterData m_header{"header"};
    HeaderFooterData m_footer{"footer"};
    int m_headerPosition = 0;
    int m_footerPosition = 0;
};

class ZoPageSetupDialog : public wxPageSetupDialogBase
{
    wxDECLARE_EVENT_TABLE();

public:
    // Window ids of the controls.
    static constexpr int ID_ORIENTATION = 11;
    static constexpr int ID_PAPER = 14;
    static constexpr int ID_MARGIN_LEFT = 30;
    static constexpr int ID_MARGIN_RIGHT = 31;
    static constexpr int ID_MARGIN_TOP = 32;
    static constexpr int ID_MARGIN_BOTTOM = 33;
    static constexpr int ID_HEADER_POSITION = 10000;
    static constexpr int ID_FOOTER_POSITION = 10001;
    static constexpr int ID_PAGES_X = 10002;
    static constexpr int ID_PAGES_Y = 10003;
    static constexpr int ID_HEADER_LEFT = 10004;
    static constexpr int ID_FOOTER_LEFT = 10007;
    static constexpr int ID_FOOTER_RIGHT = 10009;
    static constexpr int ID_HEADER_BUTTON = 10010;
    static constexpr int ID_FOOTER_BUTTON = 10016;
    static constexpr int ID_LAST_BUTTON = 10021;
    class PrevCanvas;

    // The base record of data (when given) is the dialog's; the page
    // counts, texts and distances come from the drawing (when given).
    ZoPageSetupDialog(wxWindow* parent, ZoPageSetupDialogData* data, ZoDrawing* drawing);
    ~ZoPageSetupDialog() override;

    wxPageSetupDialogData& GetPageSetupDialogData() override { return m_data; }
    ZoPageSetupDialogData& GetZoPageSetupDialogData() { return m_data; }

    // Every numeric field, on whichever notebook page it stands.
    bool Validate() override;
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    // The margin and distance fields may take half the oriented page; a
    // larger value is cut to that half.
    void UpdateMarginRanges();
    // The six texts into the record, in stored form.
    void UpdateHeaderFooterData();

    void OnKeyDown(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnText(wxCommandEvent& event);
    // The field's text without line breaks, the caret kept where it was.
    void DropLineBreaks(int id);
    void OnFieldButton(wxCommandEvent& event);
    void OnPaperOrOrientation(wxCommandEvent& event);
    void OnMargin(wxCommandEvent& event);
    void OnPages(wxCommandEvent& event);

    // What the previews draw from.
    // The selected paper as oriented, tenths of a millimetre; 0 x 0 with
    // no paper selected.
    wxSize GetOrientedPaper() const;
    bool IsLandscape() const;
    // A millimetre field's number, limited to its range when asked.
    double ReadMillimetres(int id, bool limited) const;
    // A page-count field, 1 to 15.
    int ReadPages(int id) const;
    void DrawHeaderFooterPreview(wxDC& dc, bool header);

    // The document whose file name the header and footer previews show.
    void SetDocument(const d2aDocument* document) { m_document = document; }

    wxTextCtrl* GetField(int id) const;
    PrevCanvas* GetPreview(int kind) const { return m_previews[kind - 1]; }
    wxNotebook* GetNotebook() const { return m_notebook; }
    wxComboBox* GetPaperChoice() const { return m_paper; }
    wxRadioBox* GetOrientationChoice() const { return m_orientation; }

    // The page-setup command of the program: the dialog for the view's
    // project drawing with the application's record; after OK the record
    // takes the result and the drawing gets it as an undoable command.
    // False when nothing changed (no project view, cancelled, no paper).
    // A record that is no ZoPageSetupDialogData keeps the base part only.
    static bool EditPageSetup(wxWindow* parent, wxPageSetupDialogData& record, d2aView* view);

private:
    void CreateControls();
    wxWindow* CreatePaperPage(wxWindow* parent);
    wxWindow* CreateGridPage(wxWindow* parent);
    wxWindow* CreateTextPage(wxWindow* parent, bool header);
    void TransferDataFromDrawing();
    void TransferDataFromRecord();
    void SelectPaper(double widthMm, double heightMm, int paperId);
    const wxPrintPaperType* GetSelectedPaper() const;
    void SetMillimetres(int id, double value);
    // Where a field's memory is kept: the header's or the footer's group.
    struct FieldMemory {
        wxTextCtrl* field = nullptr;
        long insertion = 0;
        wxString selected;
    };

    ZoPageSetupDialogData m_data;
    ZoDrawing* m_drawing;
    const d2aDocument* m_document = nullptr;
    wxNotebook* m_notebook = nullptr;
    wxComboBox* m_paper = nullptr;
    wxRadioBox* m_orientation = nullptr;
    PrevCanvas* m_previews[4] = {};
    FieldMemory m_lastFocusHeader;
    FieldMemory m_lastFocusFooter;
};

// The live picture on a notebook page: 1 the paper with its margins and
// header and footer lines, 2 the page grid, 3 the header, 4 the footer.
class ZoPageSetupDialog::PrevCanvas : public wxScrolled<wxWindow>
{
public:
    PrevCanvas(wxWindow* parent, ZoPageSetupDialog* dialog, int kind, const wxPoint& pos, const wxSize& size,
               long style);

    void OnDraw(wxDC& dc) override;
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    // Clears the picture and gives the client and the chosen paper size;
    // false when no paper is chosen or there is nothing to draw into.
    bool ClearForPaper(wxDC& dc, wxSize& client, wxSize& paper) const;
    void DrawPaper(wxDC& dc);
    void DrawPageGrid(wxDC& dc);

    ZoPageSetupDialog* m_dialog;
    int m_kind;
};
