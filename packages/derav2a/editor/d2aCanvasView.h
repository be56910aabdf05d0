// The view of a canvas document. It draws nothing itself: its display window
// is a canvas window whose drawing part renders the drawing. The view finds
// that drawing part for commands, dialogs, writers and printouts, offers
// events to its window first, and carries the print options its printouts
// take over.
#pragma once

#include <derav2a/docview/d2aView.h>

class d2aDrawingPart;

class d2aCanvasView : public d2aView
{
    wxDECLARE_DYNAMIC_CLASS(d2aCanvasView);
    wxDECLARE_EVENT_TABLE();

public:
    d2aCanvasView() = default;

    // The drawing part of the display window when it is a canvas window,
    // else null.
    d2aDrawingPart* GetDrawingPart() const;

    // Drawing goes through the drawing part and printing through the view
    // printout; this only reports the misuse.
    void OnDraw(wxDC& dc) override;
    // A view printout with the view's print options: the document's
    // description as title, its file as footer.
    wxPrintout* OnCreatePrintout(std::uint16_t printKind, wxPageSetupDialogData* pageSetup) override;
    // The display window sees the event first.
    bool ProcessEvent(wxEvent& event) override;

    bool GetPrintTitle() const { return m_printTitle; }
    void SetPrintTitle(bool print) { m_printTitle = print; }
    bool GetPrintFileName() const { return m_printFileName; }
    void SetPrintFileName(bool print) { m_printFileName = print; }
    double GetPrintNumber() const { return m_printNumber; }
    void SetPrintNumber(double number) { m_printNumber = number; }
    bool GetPrintFrame() const { return m_printFrame; }
    void SetPrintFrame(bool frame) { m_printFrame = frame; }
    bool GetPrintStretched() const { return m_printStretched; }
    void SetPrintStretched(bool stretched) { m_printStretched = stretched; }

private:
    bool m_printTitle = true;
    bool m_printFileName = true;
    double m_printNumber = 0;
    bool m_printFrame = true;
    bool m_printStretched = false;
};
