/*
 * Renders a canvas object, by default the root of the document's drawing, into a bitmap and writes
 * it to a stream through a wxImage handler. Save drives the work: RenderImage settles the area to
 * show, ChooseSize the pixel size, and a temporary drawing part with a memory drawer paints the
 * result. CanSave registers the image handlers that Save later looks up, so it belongs before
 * Save. After a failed Save, m_cancelled tells a size dialog that gave no size from other
 * failures.
 */
#include <derav2a/canextobj/d2aCanvasDocumentIOHandlerImageOut.h>
#include <derav2a/general/d2aFileChooser.h>

#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/general/d2aDecimalEntry.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/numdlg.h>
#include <wx/quantize.h>
#include <wx/spinctrl.h>

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(d2aCanvasDocumentIOHandlerImageOut, d2aIOHandlerStrOut);

d2aCanvasDocumentIOHandlerImageOut::d2aCanvasDocumentIOHandlerImageOut(int type)
    : m_imageType(type), m_chosenType(type)
{
}

d2aCanvasDocumentIOHandlerImageOut::~d2aCanvasDocumentIOHandlerImageOut() = default;

void d2aCanvasDocumentIOHandlerImageOut::SetBorder(std::uint16_t border, bool percent)
{
    m_border = border;
    m_borderPercent = percent;
    // Only a percentage is bounded; a border in pixels may have any value of its type.
    wxASSERT_MSG(!m_borderPercent || m_border <= 100, "percentage must be >=0 and <= 100");
}

bool d2aCanvasDocumentIOHandlerImageOut::CanSave(d2aObject*)
{
    d2aImageFiles::RegisterHandlers();
    if (!wxImage::FindHandler(static_cast<wxBitmapType>(m_imageType)))
        return false;
    m_chosenType = m_imageType;
    return true;
}

// Leaves the result in m_imageWidth and m_imageHeight, which change only on success.
bool d2aCanvasDocumentIOHandlerImageOut::ChooseSize(double width, double height)
{
    long iw = m_maxWidth, ih = m_maxHeight;
    // Two maximum sizes that are both set are taken as they are, without a dialog and without
    // fitting them to the drawing's proportions.
    if (!m_maxWidth || !m_maxHeight) {
        wxNumberEntryDialog dialog(d2aDialogParent(), _("Give Maximum pixel size in width and height:"),
                                   _("Pixels:"), _("Pixel"), m_askedSize, 0, 50000);
        d2aRefuseDecimalMarks(dialog);
        long n = -1;
        if (dialog.ShowModal() == wxID_OK) {
            n = dialog.GetValue();
            // The spin control holds the answer however the dialog ended.
            for (wxWindow* child : dialog.GetChildren())
                if (auto* spin = wxDynamicCast(child, wxSpinCtrl))
                    n = spin->GetValue();
        }
        // Cancelled (-1) or nothing to draw into: no image.
        if (n <= 0) {
            m_cancelled = true;
            return false;
        }
        m_askedSize = int(n);
        // The longer side gets n pixels and the other follows in proportion: 1000 x 500 with n =
        // 800 gives 800 x 400.
        if (width / n > height / n) {
            iw = n;
            ih = long(std::trunc(height / (width / n)));
        } else {
            ih = n;
            iw = long(std::trunc(width / (height / n)));
        }
    }
    // Truncation can bring the short side of a very thin drawing to 0: 10000 x 1 with n = 800
    // gives a height of 0.08, so no image.
    if (iw <= 0 || ih <= 0)
        return false;
    // Widened before multiplying, since 50000 x 50000 does not fit a 32-bit long.
    if (static_cast<long long>(iw) * ih > MaxPixels) {
        TheGeneralGlobal->ReportErrorF(d2aError_NotSpecified,
                                       _("An image of %ld x %ld pixels is too large to be made"), iw, ih);
        return false;
    }
    m_imageWidth = int(iw);
    m_imageHeight = int(ih);
    return true;
}

wxImage d2aCanvasDocumentIOHandlerImageOut::RenderImage(d2aCanvasDocument* document)
{
    m_document = document;
    m_cancelled = false;
    if (!m_showObject && document && document->GetDrawing())
        m_showObject = document->GetDrawing()->GetRootObject();
    if (!m_showObject)
        return wxImage();
    // An area that is already valid is kept. Otherwise the object is updated first, so that its
    // box is current, and the box is taken back through the inverse of the object's own transform.
    if (!m_area.GetValid()) {
        m_showObject->Update(d2aCanvasObject::UpdateAll);
        d2aBoundingBox box = m_showObject->GetBbox();
        d2aAffineMatrix inverse = m_showObject->GetTransformMatrix();
        if (box.GetValid() && inverse.Invert())
            box.MapBbox(inverse);
        m_area = box;
    }
    // A missing or zero extent becomes 1000, so neither the proportions nor the scale divide by 0.
    const double w = m_area.GetValid() && m_area.GetWidth() != 0 ? m_area.GetWidth() : 1000;
    const double h = m_area.GetValid() && m_area.GetHeight() != 0 ? m_area.GetHeight() : 1000;
    const double minX = m_area.GetValid() ? m_area.GetMinX() : 0,
                 minY = m_area.GetValid() ? m_area.GetMinY() : 0;
    if (!ChooseSize(w, h))
        return wxImage();
    const int iw = m_imageWidth, ih = m_imageHeight;
    // The border is the total for both sides together, and a percentage refers to the shorter
    // side: 10 percent of 800 x 600 is 60 pixels, leaving 740 x 540. A side the border would use
    // up keeps its full length for the scale.
    const int b = m_borderPercent ? int(std::trunc(m_border * std::min(iw, ih) / 100.0)) : m_border;
    const int cw = iw - b > 0 ? iw - b : iw, ch = ih - b > 0 ? ih - b : ih;
    // World units per pixel; the larger ratio makes the whole area fit. For 1000 x 500 units in
    // 740 x 540 pixels it is 1000 / 740, about 1.35. The origin then centres the area: x0 lies 400
    // * 1.35 left of its middle, about 40 units before minX.
    const double u = std::max(h / ch, w / cw);
    const double x0 = minX + w / 2 - (cw + b) / 2.0 * u;
    const double y0 = minY + h / 2 - (ch + b) / 2.0 * u;

    // The memory drawer the editor's views draw with.
    auto* drawer = new d2aMemDcDrawer(iw, ih);
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(iw, ih, drawer);
    part->SetShowOrigin(false);
    part->SetGrid(false);
    part->SetShowObjectQuiet(m_showObject.Get());
    drawer->SetYaxis(m_yAxisUp);
    drawer->SetMappingUpp(x0, y0, u, u);
    part->Update(d2aUPD_DRAWING | d2aUPD_ALL);
    part->UpdateArea(0, 0, iw, ih);
    // Copied out while the part, and with it the drawer, is still alive.
    const wxImage image = drawer->GetBuffer().ConvertToImage();
    part->SetShowObjectQuiet(nullptr);
    return image;
}

bool d2aCanvasDocumentIOHandlerImageOut::Save(std::ostream& stream, d2aObject* object)
{
    auto* document = wxDynamicCast(object, d2aCanvasDocument);
    wxCHECK_MSG(document, false, "wxStaticCast() used incorrectly");
    SetStream(&stream);
    InitializeSave();
    const wxImage image = RenderImage(document);
    const int type = m_imageType == wxBITMAP_TYPE_ANY ? m_chosenType : m_imageType;
    wxImageHandler* handler = wxImage::FindHandler(static_cast<wxBitmapType>(type));
    bool written = false;
    if (image.IsOk() && handler) {
        wxLogNull quiet;
        // Encoded in memory first, so an encoder that fails leaves nothing half written in the
        // caller's stream.
        wxMemoryOutputStream encoded;
        wxImage copy = image;
        // The GIF encoder takes no more than 256 colours, which a drawing
        // with smoothed edges has: it gets a palette of its own first.
        if (type == wxBITMAP_TYPE_GIF && !copy.HasPalette()) {
            wxImage reduced;
            if (wxQuantize::Quantize(image, reduced, 256, nullptr, wxQUANTIZE_FILL_DESTINATION_IMAGE))
                copy = reduced;
        }
        if (handler->SaveFile(&copy, encoded, false)) {
            const size_t size = encoded.GetSize();
            std::string bytes(size, '\0');
            encoded.CopyTo(bytes.data(), size);
            stream.write(bytes.data(), std::streamsize(size));
            // The stream's state after the write counts too, so a full disk it reports makes Save
            // return false.
            written = bool(stream);
        }
    }
    ResetSave();
    m_document = nullptr;
    return written;
}
