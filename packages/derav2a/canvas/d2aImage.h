// A raster image shown at a given width and height, centred on the object's
// origin. Its pixels come from an image file or are embedded in the drawing
// file; the box of the object's stroke and fill is drawn under the image,
// or over it when the pattern is on top.
#pragma once

#include <derav2a/canvas/d2aShape.h>

#include <wx/image.h>

#include <cstdint>
#include <string_view>

class d2aImage : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aImage);
    D2A_DECLARE_SHAPE_PROPERTY_IDS()

public:
    // The image type embedded pixels are stored in when none is given.
    static constexpr int DefaultType = wxBITMAP_TYPE_PNG;
    // Black stand-in images made from sizes read in a file are cut to this
    // many pixels a side.
    static constexpr int MaxStandInPixels = 4096; // as d2aImageFiles::MaxPixels

    static d2aPropertyIdDouble* PropIdWidth;
    static d2aPropertyIdDouble* PropIdHeight;

    // 10 by 10, a black image of 10 by 10 pixels, embedded.
    d2aImage();
    // At (x, y); a width or height of 0 takes the image's pixel size.
    d2aImage(const wxImage& image, double x, double y, double width = 0, double height = 0);
    // The pixel data is shared until one of the two changes it.
    d2aImage(const d2aImage& other, d2aCloneOptions options, d2aRefMap* refs);

    double GetWidth() const { return m_width; }
    void SetWidth(double width);
    double GetHeight() const { return m_height; }
    void SetHeight(double height);
    const wxImage& GetImage() const { return m_image; }
    void SetImage(const wxImage& image);
    const wxString& GetFilename() const { return m_filename; }
    int GetImageType() const { return m_type; }
    void SetImageType(int type);
    std::uint8_t GetOpacity() const { return m_opacity; }
    void SetOpacity(std::uint8_t opacity);
    bool GetPatternOnTop() const { return m_patternOnTop; }
    void SetPatternOnTop(bool onTop);
    // Stores the file name and type; with doread the image is read from
    // that file (a missing file is reported, a failed read asserted).
    void SetFilename(const wxString& filename, int type, bool doread);

    // Rectangles over the runs of pixels whose colour lies between colour1
    // and colour2 in each channel, row by row from the top; with transform
    // they stand where the image stands. The caller owns the list.
    d2aCanvasObjectList* GetAsRectangles(const wxColour& colour1, const wxColour& colour2,
                                         bool transform) const;

    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    // The box handles, with rotation and without skew.
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

protected:
    D2A_DECLARE_COPY_AND_XML()

private:
    // Whether the object has a box to draw: not both of its styles are the
    // transparent stock ones.
    bool ShowsBox() const;
    void DrawBox(d2aIterC& ic) const;
    // The image of a file name read from a drawing: beside that drawing,
    // else on the image path; reported and left as it was when not found.
    void LoadNamedFile(const d2aIOHandlerXmlSerIn& in);
    // The embedded pixels; a black image of the object's size when they
    // are missing or cannot be read.
    void LoadEmbedded(std::string_view base64);

    static bool RegisterIds();
    static const bool sm_idsRegistered;

    double m_width = 10;
    double m_height = 10;
    wxImage m_image;
    wxString m_filename;
    // The file the pixels were read from, so that a save into the folder
    // that holds it keeps it linked; empty when they came from elsewhere.
    wxString m_readFrom;
    int m_type = DefaultType;
    bool m_patternOnTop = false;
    std::uint8_t m_opacity = 255;
};
