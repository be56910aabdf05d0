/*
 * Draws, edits, saves and loads rectangles filled by a picture, and draws those filled by a pixel
 * buffer. Both kinds render through one template, which settles the order of box and pixels and
 * leaves the drawing of the pixels to a callback. The file image carries its pixels together with
 * a name, a stored type and the path they were read from. Loading fills these four, and saving
 * hands them to d2aImageFiles, which picks the name that is written. The path must therefore
 * describe the current pixels, so replacing the image or the name resets it.
 */
#include <derav2a/canvas/d2aImageMM.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasObjectPasses.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/filename.h>
#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aImageMM, d2aRectMM);
wxIMPLEMENT_DYNAMIC_CLASS(d2aRgbaImage, d2aRectMM);

namespace
{

bool ImageBoxStyled(const d2aCanvasObject& shape)
{
    // One visible part is enough: a transparent stroke with a coloured fill still counts as
    // styled. Only the two shared stock styles together mean there is no box to draw.
    return !(d2aPasses::Shares(shape.GetStroke(), d2aStockStrokeTransparent) &&
             d2aPasses::Shares(shape.GetFill(), d2aStockFillTransparent));
}

// The box, then the pixels (or the outline alone when drawn inverted), then
// the box again when the pattern is on top. A selected object shows its box
// over the pixels; under them only where selectedUnder says so (the file
// image does, the pixel buffer draws its box under only when styled).
template <class Draw>
void RenderImageBox(const d2aRectMM& shape, d2aIterC& ic, bool patternOnTop, bool selectedUnder,
                    Draw drawPixels)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    const double w = shape.GetMaxX() - shape.GetMinX(), h = shape.GetMaxY() - shape.GetMinY();
    const bool styled = ImageBoxStyled(shape);
    const bool box = shape.GetSelected() || styled;
    if (!patternOnTop && (selectedUnder ? box : styled))
        drawer->DrawRoundedRectangle(shape.GetMinX(), shape.GetMinY(), w, h, 0);
    if (drawer->GetDrawStyle() == d2aWIREFRAME_INVERT)
        drawer->DrawRoundedRectangle(shape.GetMinX(), shape.GetMinY(), w, h, 0);
    else
        drawPixels(*drawer, w, h);
    // Excludes the box step before the pixels, since that one needs patternOnTop to be false. Here
    // selection alone is enough for both kinds of image, whatever selectedUnder says.
    if (patternOnTop && box)
        drawer->DrawRoundedRectangle(shape.GetMinX(), shape.GetMinY(), w, h, 0);
}

} // namespace

// -------------------------------------------------------------- the image

d2aImageMM::d2aImageMM() : d2aRectMM(0, 0, 10, 10), m_image(10, 10, true) {}

d2aImageMM::d2aImageMM(const wxImage& image, double x, double y, double w, double h)
    : d2aRectMM(x, y, w, h), m_image(image)
{
}

d2aImageMM::d2aImageMM(const d2aImageMM& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aRectMM(other, options, refs), m_image(other.m_image), m_filename(other.m_filename),
      m_readFrom(other.m_readFrom), m_type(other.m_type), m_patternOnTop(other.m_patternOnTop)
{
}

void d2aImageMM::SetFilename(const wxString& filename)
{
    m_filename = filename;
    // Only the names change here; the pixels in m_image are not read again.
    m_readFrom = d2aImageFiles::LinkedSource(filename);
}

d2aObject* d2aImageMM::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aImageMM(*this, options, refs);
}

void d2aImageMM::SetImage(const wxImage& image)
{
    m_image = image;
    // The new pixels came from no file. A path left here would let saving take the old file for
    // one that holds this picture.
    m_readFrom.clear();
    SetPending(true);
}

void d2aImageMM::SetPatternOnTop(bool onTop)
{
    m_patternOnTop = onTop;
    SetPending(true);
}

bool d2aImageMM::DoIsHitWorld(d2aIterC&, d2aHitEvent& hitEvent)
{
    d2aHitResult result;
    result.m_hit = d2aHitResult::HIT_FILL;
    hitEvent.SetHitResult(result);
    return true;
}

void d2aImageMM::DoRender(d2aIterC& ic, int)
{
    RenderImageBox(*this, ic, m_patternOnTop, true, [this](d2aDrawer2D& drawer, double w, double h) {
        // This call passes the centre of the box: from x 10 to 30, w is 20 and the x given is 20.
        // The pixel buffer below passes the minimum corner instead.
        if (m_image.IsOk())
            drawer.DrawImage(m_image, m_minx + w / 2, m_miny + h / 2, w, h, 255);
    });
}

bool d2aImageMM::DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle)
{
    if (!d2aImageFiles::PrepareEdit(*this))
        return false;
    // Set before the base class starts the edit, and only once PrepareEdit has accepted the
    // object, so a refused edit leaves the property alone.
    PropIdpreserveAspectRatio->SetValue(this, true);
    return d2aRectMM::DoStartEdit(editmode, editstyle);
}

void d2aImageMM::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                        d2aObjectList* towrite)
{
    d2aRectMM::DoSave(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        return;
    // Without a file name the pixels go beside the drawing under the bare
    // object name: a name read from a file must not choose where on the disk
    // they are written. A linked file goes along into the drawing's folder
    // when it would not be found from there.
    wxString filename = m_filename.empty() ? wxFileName(GetName()).GetFullName() : m_filename;
    if (!filename.empty())
        filename = d2aImageFiles::SaveBesideDrawing(m_image, filename, m_type, m_readFrom, out);
    out.WriteAttribute("filename", filename);
    out.WriteAttribute("type", static_cast<std::int32_t>(m_type));
    out.WriteAttribute("patternontop", m_patternOnTop);
}

void d2aImageMM::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aRectMM::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    m_filename = in.GetAttributeValue("filename");
    // ReadLinked may fail without setting a path, so one from an earlier load must not survive.
    m_readFrom.clear();
    // A missing attribute gives 0, which has the type detected from the bytes; a successful read
    // then replaces it with the type found.
    m_type = in.GetAttributeValueNumber<std::int32_t>("type", 0);
    m_patternOnTop = in.GetAttributeValueBool("patternontop", false);
    if (m_filename.empty()) {
        // The size is bounded: a box of 5000 by 20 gives no side above MaxPixels, 4096.
        m_image = d2aImageFiles::StandIn(m_maxx - m_minx, m_maxy - m_miny);
        return;
    }
    d2aImageFiles::ReadLinked(m_filename, in, m_image, m_type, &m_readFrom);
}

// --------------------------------------------------------- the RGBA buffer

d2aRgbaImage::d2aRgbaImage(const d2aRgbaImage& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aRectMM(other, options, refs), m_pixels(other.m_pixels), m_patternOnTop(other.m_patternOnTop),
      m_opacity(other.m_opacity)
{
}

d2aObject* d2aRgbaImage::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aRgbaImage(*this, options, refs);
}

void d2aRgbaImage::SetOpacity(std::uint8_t opacity)
{
    m_opacity = opacity;
    SetPending(true);
}

void d2aRgbaImage::SetPatternOnTop(bool onTop)
{
    m_patternOnTop = onTop;
    SetPending(true);
}

void d2aRgbaImage::DoRender(d2aIterC& ic, int)
{
    RenderImageBox(*this, ic, m_patternOnTop, false, [this](d2aDrawer2D& drawer, double w, double h) {
        drawer.DrawImage(m_pixels, m_minx, m_miny, w, h, m_opacity);
    });
}
