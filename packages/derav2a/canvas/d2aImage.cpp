#include <derav2a/canvas/d2aImage.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aSearchPaths.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasObjectPasses.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aHitTestRectangle.h>
#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/base64.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cmath>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(d2aImage, d2aCanvasObject);
D2A_IMPLEMENT_SHAPE_PROPERTY_IDS(d2aImage, d2aCanvasObject)

d2aPropertyIdDouble* d2aImage::PropIdWidth = nullptr;
d2aPropertyIdDouble* d2aImage::PropIdHeight = nullptr;

bool d2aImage::RegisterIds()
{
    PropIdWidth = new d2aPropertyIdDouble("Width", 0, &d2aImage::GetWidth, &d2aImage::SetWidth);
    PropIdHeight = new d2aPropertyIdDouble("Height", 0, &d2aImage::GetHeight, &d2aImage::SetHeight);
    AddPropertyId(PropIdWidth);
    AddPropertyId(PropIdHeight);
    return true;
}

// Registration runs as a side effect of initialising this constant. The two pointers above start
// as constant nulls, set before any dynamic initialisation, so they cannot overwrite what
// RegisterIds stores.
const bool d2aImage::sm_idsRegistered = d2aImage::RegisterIds();

d2aImage::d2aImage() : m_image(10, 10, true) {}

// The sizes are taken from the parameter and not from m_image, which is declared after them and so
// is not yet constructed at that point. The file name stays empty, so the image is saved embedded.
d2aImage::d2aImage(const wxImage& image, double x, double y, double width, double height)
    : d2aCanvasObject(x, y), m_width(width != 0 ? width : image.GetWidth()),
      m_height(height != 0 ? height : image.GetHeight()), m_image(image)
{
}

d2aImage::d2aImage(const d2aImage& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs), m_width(other.m_width), m_height(other.m_height),
      m_image(other.m_image), m_filename(other.m_filename), m_readFrom(other.m_readFrom),
      m_type(other.m_type), m_patternOnTop(other.m_patternOnTop), m_opacity(other.m_opacity)
{
}

d2aObject* d2aImage::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aImage(*this, options, refs);
}

void d2aImage::SetWidth(double width)
{
    m_width = width;
    SetPending(true);
}

void d2aImage::SetHeight(double height)
{
    m_height = height;
    SetPending(true);
}

void d2aImage::SetImage(const wxImage& image)
{
    m_image = image;
    // The new pixels no longer belong to the file read before. If the path stayed, a save would
    // take that file as holding the picture and would not write the new pixels.
    m_readFrom.clear();
    SetPending(true);
}

void d2aImage::SetImageType(int type)
{
    // Nothing drawn depends on the type, so no update is requested; it matters when the pixels are
    // encoded or decoded.
    m_type = type;
}

void d2aImage::SetOpacity(std::uint8_t opacity)
{
    m_opacity = opacity;
    SetPending(true);
}

void d2aImage::SetPatternOnTop(bool onTop)
{
    if (onTop == m_patternOnTop)
        return;
    m_patternOnTop = onTop;
    SetPending(true);
}

void d2aImage::SetFilename(const wxString& filename, int type, bool doread)
{
    m_filename = filename;
    // Only an absolute name gives a source path here; a relative one leaves it empty.
    m_readFrom = d2aImageFiles::LinkedSource(filename);
    m_type = type;
    SetPending(true);
    if (!doread)
        return;
    if (!wxFileName::FileExists(filename))
        TheGeneralGlobal->ReportErrorF(d2aError_FileCouldNotOpen, _("image file %s not found"), filename);
    // A file that cannot be read leaves the image as it was.
    const wxImage read = d2aImageFiles::DecodeFile(filename, type);
    if (!read.IsOk()) {
        wxFAIL_MSG("\"m_image.LoadFile( m_filename, type )\"");
        return;
    }
    m_image = read;
}

// ------------------------------------------------------ geometry, drawing

d2aBoundingBox d2aImage::DoGetUnTransformedBbox(int) const
{
    return d2aBoundingBox(-m_width / 2, -m_height / 2, m_width / 2, m_height / 2);
}

bool d2aImage::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    // Magnitudes make a negative width or height test like a positive one. With a size of 40 by 20
    // and a margin of 2, the point (19, 0) hits the right edge from inside, (21, 0) the same edge
    // from outside, (0, 0) the fill, and (22, 0) misses. The object's fill style is not consulted,
    // so the middle can be hit even with a transparent fill.
    const double w = std::fabs(m_width / 2), h = std::fabs(m_height / 2);
    const double margin = ic.GetStrokeWorldExtend() + std::fabs(ic.GetTransformedHitMargin());
    const d2aHitResult result = HitTestRectangle(hitEvent.x, hitEvent.y, -w, -h, w, h, margin);
    hitEvent.SetHitResult(result);
    return result.m_hit != d2aHitResult::HIT_NONE;
}

bool d2aImage::ShowsBox() const
{
    return !(d2aPasses::Shares(GetStroke(), d2aStockStrokeTransparent) &&
             d2aPasses::Shares(GetFill(), d2aStockFillTransparent));
}

void d2aImage::DrawBox(d2aIterC& ic) const
{
    ic.GetDrawer2D()->DrawCenterRoundedRectangle(0, 0, m_width, m_height, 0);
}

void d2aImage::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    const bool box = ShowsBox();
    if (!m_patternOnTop && box)
        DrawBox(ic);
    // In this draw style the outline replaces the pixels, even when both styles are transparent.
    if (drawer->GetDrawStyle() == d2aWIREFRAME_INVERT)
        DrawBox(ic);
    else if (m_image.IsOk())
        drawer->DrawImage(m_image, 0, 0, m_width, m_height, m_opacity);
    if (m_patternOnTop && box)
        DrawBox(ic);
    // The passes of selected objects outline the image once more.
    if ((ic.GetRenderPass() & (0x200 | 0x400)) && GetSelected())
        DrawBox(ic);
}

bool d2aImage::DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle)
{
    // PrepareEdit must come first: it refuses an object that is not editable and sets the
    // rotation, skew and children properties before the base class starts the edit.
    return d2aImageFiles::PrepareEdit(*this) && d2aCanvasObject::DoStartEdit(editmode, editstyle);
}

d2aCanvasObjectList* d2aImage::GetAsRectangles(const wxColour& colour1, const wxColour& colour2,
                                               bool transform) const
{
    auto* list = new d2aCanvasObjectList();
    if (!m_image.IsOk())
        return list;
    const int columns = m_image.GetWidth(), rows = m_image.GetHeight();
    const double pw = m_width / columns, ph = m_height / rows;
    const auto inside = [&](int c, int r) {
        const unsigned char red = m_image.GetRed(c, r), green = m_image.GetGreen(c, r),
                            blue = m_image.GetBlue(c, r);
        // Both bounds are inclusive, and colour1 must hold the lower value in each channel; a
        // channel with swapped bounds matches no pixel.
        return colour1.Red() <= red && red <= colour2.Red() && colour1.Green() <= green &&
               green <= colour2.Green() && colour1.Blue() <= blue && blue <= colour2.Blue();
    };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns;) {
            if (!inside(c, r)) {
                ++c;
                continue;
            }
            // A run ends at the first pixel outside the range or at the end of the row. For 4 by 2
            // pixels shown at 40 by 20, a run over columns 1 and 2 of row 1 starts at (-10, 0), 20
            // wide and -10 high.
            const int first = c;
            while (c < columns && inside(c, r))
                ++c;
            // Each run reaches down from the top of its pixel row.
            auto* rect = new d2aRect(first * pw - m_width / 2, m_height / 2 - r * ph, (c - first) * pw, -ph);
            if (transform)
                rect->Transform(m_lworld);
            rect->SetLayer(GetLayer());
            rect->SetContourWidth(GetContourWidth());
            rect->SetRoot(GetRoot(), false);
            rect->SetPending(true);
            list->push_back(rect);
        }
    }
    return list;
}

// ------------------------------------------------------------------- file

void d2aImage::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                      d2aObjectList* towrite)
{
    d2aCanvasObject::DoSave(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        return;
    if (!m_filename.empty()) {
        // The name written can differ from m_filename, which is not changed: if another picture
        // already holds logo.png beside the drawing, this one may be saved as logo-2.png.
        out.WriteAttribute("filename",
                           d2aImageFiles::SaveBesideDrawing(m_image, m_filename, m_type, m_readFrom, out));
    } else {
        const wxMemoryBuffer bytes = d2aImageFiles::Encode(m_image, m_type);
        out.WriteAttribute("filedata", bytes.IsEmpty() ? wxString() : wxBase64Encode(bytes));
    }
    out.WriteAttribute("width", m_width);
    out.WriteAttribute("height", m_height);
    out.WriteAttribute("type", static_cast<std::int32_t>(m_type));
    out.WriteAttribute("patternontop", m_patternOnTop);
    out.WriteAttribute("opacityfactor", static_cast<std::int32_t>(m_opacity));
}

void d2aImage::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aCanvasObject::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    m_filename = in.GetAttributeValue("filename");
    m_readFrom.clear();
    m_width = in.GetAttributeValueDouble("width", 0);
    m_height = in.GetAttributeValueDouble("height", 0);
    m_type = in.GetAttributeValueNumber<std::int32_t>("type", 0);
    m_patternOnTop = in.GetAttributeValueBool("patternontop", false);
    // Clamping comes before the narrowing cast, so 300 becomes 255 rather than wrapping to 44.
    m_opacity = static_cast<std::uint8_t>(
        std::clamp(in.GetAttributeValueNumber<std::int32_t>("opacityfactor", 0), 0, 255));
    if (!m_filename.empty())
        LoadNamedFile(in);
    else
        LoadEmbedded(in.GetAttributeUtf8("filedata"));
}

void d2aImage::LoadNamedFile(const d2aIOHandlerXmlSerIn& in)
{
    // A stored type of 0 lets the decoder detect the format, and m_type then receives the one
    // found. On failure the source path stays empty, as DoLoad cleared it.
    d2aImageFiles::ReadLinked(m_filename, in, m_image, m_type, &m_readFrom);
}

void d2aImage::LoadEmbedded(std::string_view base64)
{
    // Decoded straight from the file's text: a wide copy of megabytes of
    // Base64 would cost more than decoding it.
    const wxMemoryBuffer bytes =
        base64.empty() ? wxMemoryBuffer()
                       : wxBase64Decode(base64.data(), base64.size(), wxBase64DecodeMode_Strict);
    wxImage read;
    // The type goes in as a hint and comes back as the format used, changed only on success, so a
    // detected format is also used for the next save.
    if (bytes.GetDataLen() > 0)
        read = d2aImageFiles::Decode(bytes.GetData(), bytes.GetDataLen(), m_type, &m_type);
    if (read.IsOk()) {
        m_image = read;
        return;
    }
    TheGeneralGlobal->ReportErrorF(d2aError_FileCouldNotOpen, _("could not load embedded image %s"),
                                   GetName());
    m_image = d2aImageFiles::StandIn(m_width, m_height);
}
