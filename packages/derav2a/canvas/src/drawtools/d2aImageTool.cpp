/*
 * Turns a rubber band drawn with the mouse into an image object. OnMouseEvent leaves the gesture
 * to BandGesture, which gets PlaceImage as its callback; PlaceImage measures the band, asks for a
 * file, decodes it and adds the result to the drawing. The band is held in m_canvasobject, where
 * UpdateStatusText reads its size for the annotation. Cancelling the dialog leaves the tool busy,
 * while an unreadable file aborts it.
 */
#include <derav2a/canvas/src/drawtools/d2aImageTool.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aFileChooser.h>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <cmath>

wxIMPLEMENT_CLASS(d2aImageTool, d2aStDrawTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aImageTool, d2aStDrawTool)
    EVT_CHAR(d2aImageTool::OnChar)
    EVT_MOUSE_EVENTS(d2aImageTool::OnMouseEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // The image type by the file's extension, compared exactly.
    int ImageToolType(const wxString& extension)
    {
        if (extension == "bmp")
            return wxBITMAP_TYPE_BMP;
        if (extension == "gif")
            return wxBITMAP_TYPE_GIF;
        if (extension == "jpg")
            return wxBITMAP_TYPE_JPEG;
        if (extension == "png")
            return wxBITMAP_TYPE_PNG;
        // Any other spelling, such as "jpeg" or "PNG", ends here, and PlaceImage hands this value
        // on to the decoder.
        return wxBITMAP_TYPE_ANY;
    }

} // namespace

// The reference is to a function-local static, so what PlaceImage assigns through it is the folder
// the next dialog opens in, whichever image tool asks.
wxString& d2aImageTool::LastDirectory()
{
    // First the user's documents folder, not the program's working folder.
    static wxString directory;
    return directory;
}

d2aImageTool::d2aImageTool(d2aStToolContr* controller) : d2aStDrawTool(controller)
{
    if (controller)
        SetEventHandler(controller->GetFixedStyleEventHandler());
    d2aSetDrawToolCursors(*this);
    m_fill = *d2aStockFillTransparent;
    m_stroke = d2aStroke(*wxRED, 1, d2aSTROKE_DOT);
}

d2aImageTool::~d2aImageTool() = default;

void d2aImageTool::UpdateStatusText()
{
    // The cast gives null when there is no band or the object is of another kind, and then no
    // annotation is placed.
    if (auto* rect = wxDynamicCast(m_canvasobject.Get(), d2aRect))
        PlaceAnnotation(wxString::Format("w %6.3f h %6.3f", rect->GetWidth(), rect->GetHeight()));
}

void d2aImageTool::OnChar(wxKeyEvent& event)
{
    // Keys are offered to the controller's view handling only while no band is being drawn.
    // Whatever is not taken is skipped on to other handlers.
    if (GetBusy() || !m_stContr || !m_stContr->ViewKey(event))
        event.Skip();
}

void d2aImageTool::PlaceImage()
{
    // The counted reference keeps the rectangle usable to the end of the method, even when the
    // tool lets go of it.
    d2aSmrtPtr<d2aRect> band(wxDynamicCast(m_canvasobject.Get(), d2aRect));
    d2aDrawer2D* drawer = GetDrawer2D();
    if (!band || !drawer)
        return;
    CleanupToolObjects();
    const double w = band->GetWidth();
    const double h = band->GetHeight();
    // The band's size in pixels, used only to tell a click from a drag. The sign may be negative
    // here, so the test below takes absolute values.
    const double dw = drawer->GetUserToDevice().GetValue(0, 0) * w;
    const double dh = drawer->GetUserToDevice().GetValue(1, 1) * h;
    // No blank after a bar: the toolkit would take it as part of the
    // pattern and list no file.
    d2aFileChoice choice{GetDisplayWindow(), _("Select Image File"), LastDirectory(), wxString(),
                         _("All files (*.*)|*.*|BMP files (*.bmp)|*.bmp|GIF files (*.gif)|*.gif|JPEG files "
                           "(*.jpg)|*.jpg;*.JPG|PNG files (*.png)|*.png")};
    const wxString path = d2aChooseFileToOpen(choice);
    // Cancelled: the band stays spanned for the next click.
    if (path.empty())
        return;
    // Remembered before decoding, so the folder is kept even when the file turns out to be
    // unreadable.
    LastDirectory() = wxFileName(path).GetPath();
    const int type = ImageToolType(wxFileName(path).GetExt());
    // Decoding is bounded: the pixels may end up stored in the drawing.
    const wxImage image = d2aImageFiles::DecodeFile(path, type);
    if (!image.IsOk()) {
        wxLogError(_("The image file \"%s\" cannot be read."), path);
        AbortBusyMode();
        return;
    }
    const d2aBoundingBox box = band->GetBbox();
    // Both sides must be under 3 pixels. At a scale of 2, a band of 1 by 1 gives 2 by 2 pixels and
    // counts as a click; one of 1 by 40 gives 2 by 80 and is filled as a band.
    const bool click = std::fabs(dw) < 3 && std::fabs(dh) < 3;
    // Half the size is added to the box minimum because the image is positioned by its centre. A
    // 64 pixel wide image clicked at x 10 gets x 42, so its left edge stays at 10.
    d2aSmrtPtr<d2aImage> placed =
        click ? new d2aImage(image, box.GetMinX() + image.GetWidth() / 2.0,
                             box.GetMinY() + image.GetHeight() / 2.0)
              : new d2aImage(image, box.GetMinX() + std::fabs(w) / 2, box.GetMinY() + std::fabs(h) / 2,
                             std::fabs(w), std::fabs(h));
    placed->SetFilename(m_embed ? wxString() : path, type, false);
    placed->SetRoot(GetDrawing(), true);
    placed->SetFill(*d2aStockFillTransparent);
    placed->SetStroke(*d2aStockStrokeTransparent);
    placed->SetLayer(m_layer);
    // The ANY value names no format, so the object gets the default type instead.
    placed->SetImageType(type == wxBITMAP_TYPE_ANY ? d2aImage::DefaultType : type);
    placed->SetPatternOnTop(m_patternOnTop);
    SetTarget(placed.Get());
    // The image is added before FinishBusyMode(true) closes the command group.
    AddNewObject(placed.Get());
    FinishBusyMode(true);
    if (d2aDrawingPart* part = GetDrawingPart())
        part->Update(d2aUPD_DRAWING | d2aUPD_AREAS | d2aUPD_BLIT);
}

void d2aImageTool::OnMouseEvent(wxMouseEvent& event)
{
    BandGesture(event, [this] { PlaceImage(); });
}
