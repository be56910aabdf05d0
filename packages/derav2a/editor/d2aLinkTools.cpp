/*
 * Turns a dragged rectangle into a text object that links to a chosen file, and a click on such an
 * object into an open document. Both tools get their mouse and key events through the event
 * tables. BandGesture hands a finished band to PlaceLink, which builds the link and adds it to the
 * drawing. A left press goes through Follow, which uses LinkedFile to turn the object's URI into a
 * local path. The application data folder serves both sides, as the first dialog folder and as the
 * fallback for a file not found.
 */
#include <derav2a/editor/d2aLinkTools.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/editor/d2aCanvasDocumentReferenceAsText.h>
#include <derav2a/general/d2aFileChooser.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableMap.h>

#include <wx/filedlg.h>
#include <wx/filesys.h>
#include <wx/regex.h>
#include <wx/translation.h>
#include <wx/uri.h>

#include <cmath>

wxIMPLEMENT_CLASS(d2aLinkTool, d2aStDrawTool);
wxIMPLEMENT_CLASS(d2aFollowLinkDocDrawCam, d2aStTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aLinkTool, d2aStDrawTool)
    EVT_CHAR(d2aLinkTool::OnChar)
    EVT_MOUSE_EVENTS(d2aLinkTool::OnMouseEvent)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(d2aFollowLinkDocDrawCam, d2aStTool)
    EVT_CHAR(d2aFollowLinkDocDrawCam::OnChar)
    EVT_MOUSE_EVENTS(d2aFollowLinkDocDrawCam::OnMouseEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // Gives an empty string when the variable is not set; LinkedFile then skips its fallback.
    wxString ApplicationData()
    {
        return d2aGeneralGlobal::GetVariableMap().GetVariableString("APPLICATION_DATA").value_or(wxString());
    }

} // namespace

// -------------------------------------------------------------- link tool

wxString& d2aLinkTool::LastDirectory()
{
    // The variable is read once, on the first call; after that the string changes through the
    // returned reference, as PlaceLink does.
    static wxString directory = ApplicationData();
    return directory;
}

d2aLinkTool::d2aLinkTool(d2aStToolContr* controller)
    : d2aStDrawTool(controller), m_linkFont(d2aStockFontDefault ? *d2aStockFontDefault : d2aFont())
{
    if (controller)
        SetEventHandler(controller->GetFixedStyleEventHandler());
    SetAnnotation(true);
    d2aSetDrawToolCursors(*this);
    m_fill = *d2aStockFillTransparent;
    m_stroke = d2aStroke(*wxRED, 1, d2aSTROKE_DOT);
}

d2aLinkTool::~d2aLinkTool() = default;

void d2aLinkTool::UpdateStatusText()
{
    if (auto* rect = wxDynamicCast(m_canvasobject.Get(), d2aRect))
        PlaceAnnotation(wxString::Format("w %6.3f h %6.3f", rect->GetWidth(), rect->GetHeight()));
}

void d2aLinkTool::OnChar(wxKeyEvent& event)
{
    // The key is consumed only when no band is under way and the controller takes it as a view
    // key; otherwise it travels on.
    if (GetBusy() || !m_stContr || !m_stContr->ViewKey(event))
        event.Skip();
}

void d2aLinkTool::PlaceLink()
{
    // The smart pointer holds the band rectangle through CleanupToolObjects, because its size and
    // box are still read below.
    d2aSmrtPtr<d2aRect> rect(wxDynamicCast(m_canvasobject.Get(), d2aRect));
    d2aDrawer2D* drawer = GetDrawer2D();
    if (!rect || !drawer)
        return;
    CleanupToolObjects();
    const double w = rect->GetWidth(), h = rect->GetHeight();
    // The band's size in device units, rounded; the sign of a flipped axis stays in it, hence the
    // fabs below.
    const double dw = std::round(drawer->GetUserToDevice().GetValue(0, 0) * w);
    const double dh = std::round(drawer->GetUserToDevice().GetValue(1, 1) * h);
    // No blank after a bar: the toolkit would take it as part of the
    // pattern and list no file.
    d2aFileChoice choice{GetDisplayWindow(), _("Select Image File"), LastDirectory(), wxString(),
                         _("All files (*.*)|*.*|CVG files (*.cvg)|*.cvg")};
    const wxString path = d2aChooseFileToOpen(choice);
    // Cancelled: nothing is added and the tool is ready for a new link.
    if (path.empty()) {
        AbortBusyMode();
        return;
    }
    wxFileName file(path);
    LastDirectory() = file.GetPath();
    d2aFont font = m_linkFont;
    // A band under 3 device units both ways counts as a mere click and keeps the tool's own font
    // size. At 2 device units per user unit, a band of 40 by 10 gives 80 and 20, so the font size
    // becomes 10, in user units; a band of 1 by 1 gives 2 and 2 and leaves the font alone.
    if (std::fabs(dw) >= 3 || std::fabs(dh) >= 3)
        font.SetSize(std::fabs(h));
    const d2aBoundingBox box = rect->GetBbox();
    d2aSmrtPtr<d2aCanvasDocumentReferenceAsText> link = new d2aCanvasDocumentReferenceAsText(
        file, box.GetMinX(), box.GetMaxY(), font, 0, !drawer->GetYaxis(), 9);
    if (d2aHabitat* habitat = GetHabitat())
        habitat->SetFont(font);
    // Root, fill, stroke and layer are set before AddNewObject, so the object enters the drawing
    // complete.
    link->SetRoot(GetDrawing(), true);
    link->SetFill(m_fill);
    link->SetStroke(m_stroke);
    link->SetLayer(m_layer);
    SetTarget(link.Get());
    AddNewObject(link.Get());
    FinishBusyMode(true);
    if (d2aDrawingPart* part = GetDrawingPart())
        part->Update(d2aUPD_DRAWING | d2aUPD_AREAS | d2aUPD_BLIT);
}

void d2aLinkTool::OnMouseEvent(wxMouseEvent& event)
{
    BandGesture(event, [this] { PlaceLink(); });
}

// ----------------------------------------------------------- follow link

d2aFollowLinkDocDrawCam::d2aFollowLinkDocDrawCam(d2aStToolContr* controller) : d2aStTool(controller)
{
    if (controller)
        SetEventHandler(controller->GetFixedStyleEventHandler());
    d2aSetDrawToolCursors(*this);
    SetTarget(nullptr);
}

d2aFollowLinkDocDrawCam::~d2aFollowLinkDocDrawCam() = default;

wxString d2aFollowLinkDocDrawCam::LinkedFile(const wxString& uri)
{
    wxString path = wxFileSystem::URLToFileName(uri).GetFullPath();
    // A link made on Windows: the drive follows the slash.
    static const wxRegEx drive("^/[a-fA-F]:", wxRE_EXTENDED);
    if (drive.Matches(path))
        path = path.Mid(1);
    if (!wxFileExists(path)) {
        // A backslash marks a Windows path, which has to be split by Windows rules even on Unix to
        // get the bare name.
        const wxString name = wxFileName(path, path.Contains('\\') ? wxPATH_WIN : wxPATH_UNIX).GetFullName();
        const wxString data = ApplicationData();
        if (!data.empty() && !name.empty())
            path = data + "/" + name;
    }
    // The result may still name no existing file, so callers test it themselves.
    return path;
}

bool d2aFollowLinkDocDrawCam::Follow(d2aCanvasObject* object)
{
    // A null object gives an empty URI, whose scheme is not "file", and so ends in false.
    const wxURI uri = object ? object->GetURI() : wxURI();
    if (uri.GetScheme() != "file")
        return false;
    d2aDocumentCommandProcessor* manager = d2aDocviewProcessor();
    if (!manager)
        return false;
    const wxString path = LinkedFile(uri.BuildURI());
    d2aSmrtPtr<d2aDocument> document;
    if (!wxFileExists(path)) {
        // Nothing there: a new document of that name.
        manager->FileNew(document, 1);
        if (document) {
            document->SetTitle(path, true);
            document->SetFilename(wxFileName(path), true);
        }
        // True means that the link was handled, even if FileNew gave no document.
        return true;
    }
    manager->FileOpenCheck(document, wxFileName(path), true);
    return true;
}

void d2aFollowLinkDocDrawCam::OnChar(wxKeyEvent& event)
{
    if (GetBusy() && event.GetKeyCode() == WXK_SPACE)
        FinishBusyMode(true);
    else
        event.Skip();
}

void d2aFollowLinkDocDrawCam::OnMouseEvent(wxMouseEvent& event)
{
    // Other mouse events, the double click's own event among them, are passed on untouched.
    if (!GetActive() || event.GetEventType() != wxEVT_LEFT_DOWN) {
        event.Skip();
        return;
    }
    TakeMousePoint(event);
    d2aDrawingPart* part = GetDrawingPart();
    d2aCanvasObject* hit = part ? part->IsHitWorld(m_xWorld, m_yWorld, 0x7fff) : nullptr;
    if (!hit) {
        event.Skip();
        return;
    }
    SetTarget(hit);
    // Follow returns true for an opened file and for a new document alike. Looking for the file
    // again afterwards tells them apart: if it is still absent, a new document was made, and the
    // target and the one-shot state are left as they are.
    const bool madeNew = Follow(hit) && !wxFileExists(LinkedFile(hit->GetURI().BuildURI()));
    if (madeNew)
        return;
    hit->SetPending(true);
    SetTarget(nullptr);
    if (GetOneShot())
        StopTool();
}
