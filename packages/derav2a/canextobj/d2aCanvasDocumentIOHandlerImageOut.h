// Renders what a canvas document shows into a bitmap of a chosen pixel
// size, centred with a border, and writes it in an image format. Without a
// size the user is asked for the longer side; a cancelled or refused size
// writes nothing.
#pragma once

#include <derav2a/artbase/d2aBoundingBox.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/xmlparse/d2aIOHandler.h>

#include <wx/image.h>

class d2aCanvasDocument;

class d2aCanvasDocumentIOHandlerImageOut : public d2aIOHandlerStrOut
{
    wxDECLARE_DYNAMIC_CLASS(d2aCanvasDocumentIOHandlerImageOut);

public:
    // The most pixels an image may have: larger ones are refused before
    // the buffer is made.
    static constexpr long long MaxPixels = 100LL * 1000 * 1000;

    // 50 (the type CanSave confirms) by default, as when made by class name.
    explicit d2aCanvasDocumentIOHandlerImageOut(int type = wxBITMAP_TYPE_ANY);
    ~d2aCanvasDocumentIOHandlerImageOut() override;

    bool CanSave(d2aObject* document) override;
    // False, with nothing written, when the image could not be rendered
    // (size cancelled or refused) or encoded.
    bool Save(std::ostream& stream, d2aObject* document) override;

    // Invalid when the size was cancelled or refused.
    wxImage RenderImage(d2aCanvasDocument* document);

    // A border in pixels, or in percent of the smaller side.
    void SetBorder(std::uint16_t border, bool percent);
    void SetMaxSize(int width, int height) { m_maxWidth = width, m_maxHeight = height; }
    int GetImageWidth() const { return m_imageWidth; }
    int GetImageHeight() const { return m_imageHeight; }
    void SetShowObject(d2aCanvasObject* object) { m_showObject = object; }
    d2aCanvasObject* GetShowObject() const { return m_showObject.Get(); }
    void SetYaxis(bool up) { m_yAxisUp = up; }
    // World area to render; invalid: the extent of the show object.
    void SetArea(const d2aBoundingBox& area) { m_area = area; }
    const d2aBoundingBox& GetArea() const { return m_area; }
    int GetAskedSize() const { return m_askedSize; }
    // The largest side the size question offers first.
    void SetAskedSize(int size) { m_askedSize = size; }
    int GetMaxWidth() const { return m_maxWidth; }
    int GetMaxHeight() const { return m_maxHeight; }
    int GetImageType() const { return m_imageType; }
    // The format to write, once it is known (from a chosen file name).
    void SetImageType(int type) { m_imageType = m_chosenType = type; }
    int GetChosenType() const { return m_chosenType; }
    // Whether the last render stopped because the user cancelled the size.
    bool GetCancelled() const { return m_cancelled; }

private:
    // The pixel size for an area; false when cancelled or refused.
    bool ChooseSize(double width, double height);

    d2aCanvasDocument* m_document = nullptr;
    int m_maxWidth = 0;
    int m_maxHeight = 0;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    d2aCanvasObjectPtr m_showObject;
    std::uint16_t m_border = 0;
    bool m_borderPercent = true;
    int m_imageType;
    int m_chosenType;
    bool m_yAxisUp = true;
    d2aBoundingBox m_area;
    int m_askedSize = 1000;
    bool m_cancelled = false;
};
