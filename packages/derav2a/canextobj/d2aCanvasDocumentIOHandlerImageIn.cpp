/*
 * Turns an image stream into one canvas image object and adds it to a document's drawing, or to
 * what a set drawing part shows. CanLoad probes the stream; Load decodes it, works out its world
 * size and inserts it. Both go through Bytes, which holds the whole stream in memory and
 * recognises it by its pointer, so a Load right after a successful CanLoad on the same stream
 * reads nothing again. Load forgets the stream when it is done, because a later one may have the
 * same address.
 */
#include <derav2a/canextobj/d2aCanvasDocumentIOHandlerImageIn.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aUnitValue.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aCanvasDocumentIOHandlerImageIn, d2aIOHandlerStrIn);

d2aCanvasDocumentIOHandlerImageIn::d2aCanvasDocumentIOHandlerImageIn(int type) : m_imageType(type)
{
    // CanLoad measures a caller's class against this one; SetDocumentClass replaces it.
    m_documentClass = wxCLASSINFO(d2aCanvasDocument);
}

d2aCanvasDocumentIOHandlerImageIn::~d2aCanvasDocumentIOHandlerImageIn() = default;

// Null means no stream or one over MaxFileBytes; an empty stream gives an empty string. The result
// points to m_bytes, so its content lasts only until that is cleared or refilled.
const std::string* d2aCanvasDocumentIOHandlerImageIn::Bytes()
{
    wxCHECK_MSG(m_stream, nullptr, "m_streami");
    // The pointer is noted before reading, so a stream found too large is refused again through
    // m_tooLarge without another read.
    if (m_readStream != m_stream) {
        m_readStream = m_stream;
        m_bytes.clear();
        m_tooLarge = false;
        SeekI(0);
        char block[10000];
        for (std::size_t n; (n = Read(block, sizeof block)) > 0;) {
            // Tested before appending, so m_bytes never grows past the bound.
            if (m_bytes.size() + n > MaxFileBytes) {
                m_tooLarge = true;
                m_bytes.clear();
                break;
            }
            m_bytes.append(block, n);
        }
        // Rewound so that whoever reads the stream next starts at its first byte.
        SeekI(0);
    }
    return m_tooLarge ? nullptr : &m_bytes;
}

int d2aCanvasDocumentIOHandlerImageIn::DetectImageType()
{
    const std::string* bytes = Bytes();
    if (!bytes)
        return wxBITMAP_TYPE_ANY;
    d2aImageFiles::RegisterHandlers();
    wxLogNull quiet;
    // The first handler in wxImage's list that accepts the bytes decides. Each gets a new memory
    // stream, so what one handler consumed is not missing for the next.
    for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node;
         node = node->GetNext()) {
        auto* handler = static_cast<wxImageHandler*>(node->GetData());
        wxMemoryInputStream in(bytes->data(), bytes->size());
        if (handler->CanRead(in))
            return handler->GetType();
    }
    return wxBITMAP_TYPE_ANY;
}

bool d2aCanvasDocumentIOHandlerImageIn::CanLoad(std::istream& stream, d2aObject* document,
                                                const wxClassInfo* documentClass)
{
    if (!wxDynamicCast(document, d2aCanvasDocument))
        return false;
    // A null class passes; otherwise it must be the expected class or derived from it.
    if (documentClass && documentClass != m_documentClass && !documentClass->IsKindOf(m_documentClass))
        return false;
    // A stream of another import may lie where this one lies: each probe
    // reads its stream afresh, and what it refused is not kept.
    m_readStream = nullptr;
    SetStream(&stream);
    const int detected = DetectImageType();
    // Without a fixed type any recognised format will do. With one, the content must match it: a
    // reader made for PNG refuses JPEG bytes whatever the file is called.
    const bool readable =
        m_imageType == wxBITMAP_TYPE_ANY
            ? detected != wxBITMAP_TYPE_ANY
            : detected == m_imageType && wxImage::FindHandler(static_cast<wxBitmapType>(m_imageType));
    if (!readable) {
        m_readStream = nullptr;
        m_bytes.clear();
    }
    return readable;
}

// Separate X and Y resolutions win over a single one, which otherwise fills both. With neither,
// both values and the result are 0.
int d2aCanvasDocumentIOHandlerImageIn::GetResolutionFromOptions(const wxImage& image, double* x, double* y)
{
    wxCHECK_MSG(x && y, 0, "NULL pointer");
    if (image.HasOption(wxIMAGE_OPTION_RESOLUTIONX) && image.HasOption(wxIMAGE_OPTION_RESOLUTIONY)) {
        *x = wxAtof(image.GetOption(wxIMAGE_OPTION_RESOLUTIONX));
        *y = wxAtof(image.GetOption(wxIMAGE_OPTION_RESOLUTIONY));
    } else if (image.HasOption(wxIMAGE_OPTION_RESOLUTION)) {
        *x = *y = wxAtof(image.GetOption(wxIMAGE_OPTION_RESOLUTION));
    } else {
        *x = *y = 0;
        return 0;
    }
    // GetOptionInt gives 0 for an option that is not set, so a resolution without a unit counts as
    // per inch.
    const int unit = image.GetOptionInt(wxIMAGE_OPTION_RESOLUTIONUNIT);
    return unit == 0 ? wxIMAGE_RESOLUTION_INCHES : unit;
}

wxRealPoint d2aCanvasDocumentIOHandlerImageIn::WorldSize(const wxImage& image,
                                                         d2aCanvasDocument* document) const
{
    const double pw = image.GetWidth(), ph = image.GetHeight();
    // With resolutions off an explicit scale wins, else the box. In a 1000 x 1000 box, 200 x 100
    // pixels have the ratios 5 and 10, and the larger one gives 2000 x 1000.
    if (m_dotsPerInch == -1) {
        if (m_scale != -1)
            return {pw * m_scale, ph * m_scale};
        // Uniformly by the larger ratio: the image covers the box.
        if (m_maxWidth / pw <= m_maxHeight / ph)
            return {m_maxHeight * pw / ph, m_maxHeight};
        return {m_maxWidth, m_maxWidth * ph / pw};
    }
    double rx = 0, ry = 0;
    const int unit = GetResolutionFromOptions(image, &rx, &ry);
    constexpr double perInch = 0.39370078740157477;
    // Dots per centimetre: 72 per inch gives about 28.35. This stays in force when the image
    // stores no usable resolution.
    double cx = m_dotsPerInch * perInch, cy = cx;
    // A resolution of 0 or less is as good as none.
    if (rx > 0 && ry > 0) {
        if (unit == wxIMAGE_RESOLUTION_INCHES)
            cx = rx * perInch, cy = ry * perInch;
        else if (unit == wxIMAGE_RESOLUTION_CM)
            cx = rx, cy = ry;
        else if (unit != wxIMAGE_RESOLUTION_NONE)
            wxFAIL_MSG("unexpected image resolution units");
    }
    const double dx = cx * 100, dy = cy * 100;
    const d2aDrawing* drawing =
        m_drawingPart && m_drawingPart->GetDrawing() ? m_drawingPart->GetDrawing() : document->GetDrawing();
    wxString units = drawing ? drawing->GetUnits() : wxString("mm");
    if (units == "non" || units.empty())
        units = "mm";
    double metres = 0.001;
    // Unknown units or a multiplier of 0 or less fall back to millimetres, which keeps the divisor
    // below above 0.
    if (!d2aUnitValue::UnitToMultiplier(units, metres) || metres <= 0)
        metres = 0.001;
    double scale = document->GetDrawing() ? document->GetDrawing()->GetUnitsScale() : 1.0;
    if (scale <= 0)
        scale = 1.0;
    // At 72 per inch dx is about 2834.6 dots per metre, so 100 pixels in mm at units scale 1 are
    // 100 / (0.001 * 2834.6), about 35.3. A units scale of 2 halves that.
    return {pw / (metres * dx * scale), ph / (metres * dy * scale)};
}

bool d2aCanvasDocumentIOHandlerImageIn::Load(std::istream& stream, d2aObject* object)
{
    auto* document = wxDynamicCast(object, d2aCanvasDocument);
    wxCHECK_MSG(document && document->GetDrawing(), false, "wxStaticCast() used incorrectly");
    SetStream(&stream);
    // A fixed type is taken without probing, so its handler must already be registered, as a
    // CanLoad before this does.
    const int type = m_imageType == wxBITMAP_TYPE_ANY ? DetectImageType() : m_imageType;
    wxImageHandler* handler =
        type == wxBITMAP_TYPE_ANY ? nullptr : wxImage::FindHandler(static_cast<wxBitmapType>(type));
    const std::string* bytes = Bytes();
    if (!handler || !bytes) {
        m_readStream = nullptr;
        return false;
    }
    m_document = document;
    // From here on each return has to pass ResetLoad and clear m_document, which is set only while
    // a load runs.
    InitializeLoad();
    wxImage image;
    {
        wxLogNull quiet;
        // A header that declares more pixels than an import may hold is
        // refused before the decoder asks for the memory.
        wxMemoryInputStream in(bytes->data(), bytes->size());
        if (!d2aImageFiles::DeclaredSizeWithin(bytes->data(), bytes->size(), MaxSide) ||
            !handler->LoadFile(&image, in, false) || !image.IsOk())
            image = wxImage();
    }
    m_readStream = nullptr;
    m_bytes.clear();
    // Refused headers, decoder failures and empty images all end here. Past this test both sides
    // are above 0, which the divisions in WorldSize need.
    if (!image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0) {
        TheGeneralGlobal->ReportErrorF(d2aError_NotSpecified, _("error in Image file reading\n %s \n"),
                                       GetFileName().GetFullPath());
        ResetLoad();
        m_document = nullptr;
        return false;
    }
    const wxRealPoint size = WorldSize(image, document);
    // A part overrides the position set before. The position is the image's centre, hence the half
    // size: 200 wide at a visible minimum of 50 gives x = 150.
    if (m_drawingPart && m_drawingPart->GetDrawer2D()) {
        m_x = size.x * 0.5 + m_drawingPart->GetDrawer2D()->GetVisibleMinX();
        m_y = size.y * 0.5 + m_drawingPart->GetDrawer2D()->GetVisibleMinY();
    }
    d2aSmrtPtr<d2aImage> shown = new d2aImage(image, m_x, m_y, size.x, size.y);
    if (m_preserveAspect)
        d2aCanvasObject::PropIdpreserveAspectRatio->SetValue(shown.Get(), true);
    shown->SetFill(*d2aStockFillTransparent);
    shown->SetStroke(*d2aStockStrokeTransparent);
    d2aCanvasObject* parent = m_drawingPart && m_drawingPart->GetShowObject()
                                  ? m_drawingPart->GetShowObject()
                                  : document->GetDrawing()->GetRootObject();
    // Into a part the user works in the image comes as an edit of its own:
    // undoable, and the drawing's document counts it as a change.
    d2aCanvasCommandProcessor* processor =
        m_drawingPart && m_drawingPart->GetShowObject() && m_drawingPart->GetDrawing()
            ? m_drawingPart->GetDrawing()->GetCanvasCommandProcessor()
            : nullptr;
    shown->SetRoot(parent->GetRoot());
    if (processor)
        processor->Submit(new d2aCommand_AddObject(parent, shown.Get()), true);
    else
        parent->Append(shown.Get());
    ResetLoad();
    m_document = nullptr;
    return true;
}
