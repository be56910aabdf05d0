// Reads an image file into a canvas document as one image object, sized
// by the resolution the file stores (or the reader's dots per inch), by a
// fixed scale, or to cover a box. With a drawing part set the image goes
// into what the part shows, at its visible corner.
#pragma once

#include <derav2a/xmlparse/d2aIOHandler.h>

#include <wx/gdicmn.h>

#include <string>

class d2aCanvasDocument;
class d2aDrawingPart;
class wxImage;

class d2aCanvasDocumentIOHandlerImageIn : public d2aIOHandlerStrIn
{
    wxDECLARE_DYNAMIC_CLASS(d2aCanvasDocumentIOHandlerImageIn);

public:
    // Files larger than this are not read: no image of the bound is.
    static constexpr std::size_t MaxFileBytes = 512u << 20;
    // Images whose header declares a longer side are refused before any
    // pixel is decoded.
    static constexpr int MaxSide = 16384;

    // 50 (any type) by default, as when made by class name.
    explicit d2aCanvasDocumentIOHandlerImageIn(int type = wxBITMAP_TYPE_ANY);
    ~d2aCanvasDocumentIOHandlerImageIn() override;

    bool CanLoad(std::istream& stream, d2aObject* document = nullptr,
                 const wxClassInfo* documentClass = nullptr) override;
    bool Load(std::istream& stream, d2aObject* document) override;

    // The type of the current stream, or 50 when no handler knows it. The
    // stream is read once; Load uses what was read.
    int DetectImageType();
    // The resolution the image stores: 0 none, 1 per inch, 2 per cm.
    static int GetResolutionFromOptions(const wxImage& image, double* x, double* y);

    void SetDocumentClass(const wxClassInfo* info) { m_documentClass = info; }
    double GetDotsPerInch() const { return m_dotsPerInch; }
    // -1 switches resolutions off: then the scale, else the box sizes.
    void SetDotsPerInch(double dpi) { m_dotsPerInch = dpi; }
    void SetScale(double worldPerPixel) { m_scale = worldPerPixel; }
    void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }
    void SetPosition(double x, double y) { m_x = x, m_y = y; }
    double GetPosX() const { return m_x; }
    double GetPosY() const { return m_y; }
    void SetMaxSize(double width, double height) { m_maxWidth = width, m_maxHeight = height; }
    int GetImageType() const { return m_imageType; }
    void SetDrawingPart(d2aDrawingPart* part) { m_drawingPart = part; }
    d2aDrawingPart* GetDrawingPart() const { return m_drawingPart; }

private:
    // The whole stream, read once per stream.
    const std::string* Bytes();
    // World size of an image of pw x ph pixels.
    wxRealPoint WorldSize(const wxImage& image, d2aCanvasDocument* document) const;

    d2aCanvasDocument* m_document = nullptr;
    double m_dotsPerInch = 72;
    double m_scale = -1;
    bool m_preserveAspect = true;
    double m_x = 0;
    double m_y = 0;
    double m_maxWidth = 1000;
    double m_maxHeight = 1000;
    int m_imageType;
    d2aDrawingPart* m_drawingPart = nullptr;

    std::istream* m_readStream = nullptr;
    std::string m_bytes;
    bool m_tooLarge = false;
};
