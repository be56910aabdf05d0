// Places images: a click starts a rubber band, a second click ends it and
// asks for an image file; the image fills the band, or after a mere click
// (a band under 3 pixels) takes its own pixel size at the click. With the
// embed flag the drawing stores the image data instead of the file name.
#pragma once

#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aImageTool : public d2aStDrawTool
{
    wxDECLARE_CLASS(d2aImageTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aImageTool(d2aStToolContr* controller);
    ~d2aImageTool() override;

    void UpdateStatusText() override;
    bool GetPatternOnTop() const { return m_patternOnTop; }
    void SetPatternOnTop(bool onTop) { m_patternOnTop = onTop; }
    bool GetEmbed() const { return m_embed; }
    void SetEmbed(bool embed) { m_embed = embed; }

    // The folder the file dialog opens in, shared by every image tool.
    static wxString& LastDirectory();

    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

private:
    void PlaceImage();

    bool m_patternOnTop = false;
    bool m_embed = false;
};
