// Images that fill the box of a rectangle by two corners: a raster image
// from a file, and a buffer of RGBA pixels that is shown but not stored.
// The box of the object's stroke and fill is drawn under the image, or over
// it when the pattern is on top.
#pragma once

#include <derav2a/artbase/d2aImageRGBA.h>
#include <derav2a/canvas/d2aRectMM.h>

#include <wx/image.h>

class d2aImageMM : public d2aRectMM
{
    wxDECLARE_DYNAMIC_CLASS(d2aImageMM);

public:
    // From (0, 0) to (10, 10) with a black image of 10 by 10 pixels.
    d2aImageMM();
    d2aImageMM(const wxImage& image, double x, double y, double w, double h);
    d2aImageMM(const d2aImageMM& other, d2aCloneOptions options, d2aRefMap* refs);

    const wxImage& GetImage() const { return m_image; }
    void SetImage(const wxImage& image);
    const wxString& GetFilename() const { return m_filename; }
    void SetFilename(const wxString& filename);
    int GetImageType() const { return m_type; }
    void SetImageType(int type) { m_type = type; }
    bool GetPatternOnTop() const { return m_patternOnTop; }
    void SetPatternOnTop(bool onTop);

    // Every point the box lets through is a fill hit.
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    // Rotation but no skew; the aspect kept.
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // The image goes beside the drawing under the bare name of the file
    // name, or of the object's name when there is none.
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;

private:
    wxImage m_image;
    wxString m_filename;
    // The file the pixels were read from (see d2aImage).
    wxString m_readFrom;
    int m_type = wxBITMAP_TYPE_PNG;
    bool m_patternOnTop = false;
};

class d2aRgbaImage : public d2aRectMM
{
    wxDECLARE_DYNAMIC_CLASS(d2aRgbaImage);

public:
    d2aRgbaImage() = default;
    d2aRgbaImage(const d2aRgbaImage& other, d2aCloneOptions options, d2aRefMap* refs);

    d2aImageRGBA& GetPixels() { return m_pixels; }
    std::uint8_t GetOpacity() const { return m_opacity; }
    void SetOpacity(std::uint8_t opacity);
    bool GetPatternOnTop() const { return m_patternOnTop; }
    void SetPatternOnTop(bool onTop);

    void DoRender(d2aIterC& ic, int clipparent) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    d2aImageRGBA m_pixels;
    bool m_patternOnTop = false;
    std::uint8_t m_opacity = 255;
};
