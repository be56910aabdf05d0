// One page of a drawing part's show object on a printer or a preview: a
// title centred at the top, a footer at the bottom left and the drawing in
// the printable area inside the page setup's margins. The canvas framework's
// print factory makes previews whose pages render into a bitmap.
#pragma once

#include <wx/generic/printps.h>
#include <wx/pen.h>
#include <wx/prntbase.h>

#include <cstdint>

class d2aDrawingPart;
class wxPageSetupDialogData;

// The print commands: the whole drawing or the view as it stands, printed
// or previewed.
enum d2aPrintType : std::int16_t {
    d2aPRINT_DRAWING = 20,
    d2aPREVIEW_DRAWING = 21,
    d2aPRINT_DRAWING_PART = 22,
    d2aPREVIEW_DRAWING_PART = 23,
};

class d2aDrawingPrintOut : public wxPrintout
{
public:
    // The page setup and the part are not held; value64 is kept for the
    // application's print-outs.
    d2aDrawingPrintOut(wxPageSetupDialogData* pageSetup, d2aDrawingPart* drawingPart, const wxString& title,
                       const wxString& footer, std::int16_t printType, bool drawFrame = false,
                       std::int64_t value64 = 0, bool stretch = false);

    bool OnPrintPage(int page) override;
    bool HasPage(int page) override { return page == 1; }
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;

    std::int16_t GetPrintType() const { return m_printType; }
    const wxString& GetFooter() const { return m_footer; }
    std::int64_t GetValue64() const { return m_value64; }
    // The pen of the frame around the printable area (black by default).
    void SetFramePen(const wxPen& pen) { m_framePen = pen; }

    // The longest side of the off-screen picture of the drawing; a larger
    // printable area gets the picture stretched onto it.
    static constexpr int MaxBitmapSide = 4000;

protected:
    // The drawing into the printable area (device pixels of the DC).
    virtual void RenderDrawing(wxDC& dc, const wxRect& area);

private:
    void DrawTitleAndFooter(wxDC& dc, const wxSize& size);

    wxPageSetupDialogData* m_pageSetup;
    std::int16_t m_printType;
    d2aDrawingPart* m_drawingPart;
    wxString m_title;
    wxString m_footer;
    std::int64_t m_value64;
    bool m_drawFrame;
    bool m_stretch;
    wxPen m_framePen = *wxBLACK_PEN;
};

// A preview whose pages are cleared and rendered into the preview's bitmap.
// Its Drucken prints as the print command does, through the print dialog,
// whose print to file offers the file set for the previews made after it.
class d2aWindowsPrintPreview : public wxPostScriptPrintPreview
{
public:
    d2aWindowsPrintPreview(wxPrintout* preview, wxPrintout* printout, wxPrintDialogData* data);
    d2aWindowsPrintPreview(wxPrintout* preview, wxPrintout* printout, wxPrintData* data);

    static void SetOffered(const wxString& offered);
    bool Print(bool interactive) override;

protected:
    bool RenderPageIntoBitmap(wxBitmap& bitmap, int page) override;

private:
    wxString m_offered;
};

// Makes the previews of the canvas framework and everything else as the
// toolkit's own printing does. The canvas module installs it at start-up.
class d2aPrintFactory : public wxNativePrintFactory
{
public:
    wxPrintPreviewBase* CreatePrintPreview(wxPrintout* preview, wxPrintout* printout,
                                           wxPrintDialogData* data) override;
    wxPrintPreviewBase* CreatePrintPreview(wxPrintout* preview, wxPrintout* printout,
                                           wxPrintData* data) override;
#if defined(__WXGTK__) && wxUSE_GTKPRINT
    // The GTK print system stays the printer, its dialogs and its DC: the
    // generic factory's PostScript printer would lose the system's printers.
    wxPrinterBase* CreatePrinter(wxPrintDialogData* data) override;
    wxPrintDialogBase* CreatePrintDialog(wxWindow* parent, wxPrintDialogData* data) override;
    wxPrintDialogBase* CreatePrintDialog(wxWindow* parent, wxPrintData* data) override;
    wxPageSetupDialogBase* CreatePageSetupDialog(wxWindow* parent, wxPageSetupDialogData* data) override;
    wxDCImpl* CreatePrinterDCImpl(wxPrinterDC* owner, const wxPrintData& data) override;
    bool HasPrintSetupDialog() override
    {
        return false;
    }
    wxDialog* CreatePrintSetupDialog(wxWindow*, wxPrintData*) override
    {
        return nullptr;
    }
    bool HasOwnPrintToFile() override
    {
        return true;
    }
    bool HasPrinterLine() override
    {
        return true;
    }
    wxString CreatePrinterLine() override
    {
        return wxString();
    }
    bool HasStatusLine() override
    {
        return true;
    }
    wxString CreateStatusLine() override
    {
        return wxString();
    }
    wxPrintNativeDataBase* CreatePrintNativeData() override;
#endif
};
