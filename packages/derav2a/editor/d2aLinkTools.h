// The link tools: d2aLinkTool spans a rectangle and places a text that
// links to a chosen file, with a font as tall as the rectangle;
// d2aFollowLinkDocDrawCam opens the file that a clicked object links to,
// looking for a missing file's name in the application data folder and
// making a new document of that name when there is none.
#pragma once

#include <derav2a/artbase/d2aFont.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aLinkTool : public d2aStDrawTool
{
    wxDECLARE_CLASS(d2aLinkTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aLinkTool(d2aStToolContr* controller);
    ~d2aLinkTool() override;

    void UpdateStatusText() override;
    const d2aFont& GetLinkFont() const { return m_linkFont; }
    void SetLinkFont(const d2aFont& font) { m_linkFont = font; }
    // The folder the file dialog opens in, shared by every link tool.
    static wxString& LastDirectory();

    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

private:
    void PlaceLink();

    d2aFont m_linkFont;
};

class d2aFollowLinkDocDrawCam : public d2aStTool
{
    wxDECLARE_CLASS(d2aFollowLinkDocDrawCam);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aFollowLinkDocDrawCam(d2aStToolContr* controller);
    ~d2aFollowLinkDocDrawCam() override;

    // The file a link names, as the tool opens it: a path with a drive
    // letter after its slash loses the slash; a path that does not exist
    // is looked for by its name in the folder of "APPLICATION_DATA".
    static wxString LinkedFile(const wxString& uri);
    // Opens what the object links to; false for no or a non-file link.
    bool Follow(d2aCanvasObject* object);

    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
};
