#include <derav2a/canvas/src/tooldlg/ToolDlg.h>

#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aMenuIdItem.h>

#include <wx/bmpbndl.h>
#include <wx/bmpbuttn.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>

// clang-format off
wxBEGIN_EVENT_TABLE(ToolDlg, wxMiniFrame)
    EVT_CLOSE(ToolDlg::OnCloseWindow)
wxEND_EVENT_TABLE();
// clang-format on

namespace
{

// Caption, stay on top, close box, system menu and tool window; floating on
// the parent when there is one.
constexpr long toolDlgStyle = wxCAPTION | wxSTAY_ON_TOP | wxCLOSE_BOX | wxSYSTEM_MENU | wxFRAME_TOOL_WINDOW;

} // namespace

ToolDlg::ToolDlg(wxWindow* parent)
    : wxMiniFrame(parent, wxID_ANY, "Tools", wxDefaultPosition, wxDefaultSize,
                  parent ? toolDlgStyle | wxFRAME_FLOAT_ON_PARENT : toolDlgStyle, "frame")
{
    m_panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    m_sizer = new wxGridSizer(2, 0, 0);
    m_panel->SetSizer(m_sizer);
    FillTools();
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(m_panel, 1, wxEXPAND);
    SetSizer(frameSizer);
    frameSizer->SetSizeHints(this);
    if (parent) {
        const wxPoint at = parent->GetPosition();
        Move(at.x - GetSize().x, at.y);
    } else {
        Centre();
    }
}

ToolDlg::~ToolDlg() = default;

void ToolDlg::FillTools()
{
    static const d2aMenuIdAccessor tools[] = {
        &CmdMenu_PushTool_Zoom,
        &CmdMenu_PushTool_DrawPolygonL,
        &CmdMenu_PushTool_DrawPolygonL_Splined,
        &CmdMenu_PushTool_DrawPolylineL,
        &CmdMenu_PushTool_DrawPolylineL_Splined,
        &CmdMenu_PushTool_DrawRectangle,
        &CmdMenu_PushTool_DrawCircle,
        &CmdMenu_PushTool_DrawEllipse,
        &CmdMenu_PushTool_DrawEllipticArc,
        &CmdMenu_PushTool_DrawEllipticArc_Chord,
        &CmdMenu_PushTool_DrawArc,
        &CmdMenu_PushTool_DrawArc_Chord,
        &CmdMenu_PushTool_DrawText,
        &CmdMenu_PushTool_Image,
        &CmdMenu_PushTool_Rotate,
        &CmdMenu_PushTool_Drag,
        &CmdMenu_PushTool_Copy,
        &CmdMenu_PushTool_Delete,
        &CmdMenu_PushTool_RecursiveEdit,
        &CmdMenu_PushTool_Select,
    };
    for (const d2aMenuIdAccessor tool : tools)
        AddToolButton(GetToolBitmap(tool().GetName()), tool());
}

void ToolDlg::AddToolButton(const wxBitmap& picture, const d2aMenuIdItem& command)
{
    Bind(wxEVT_BUTTON, &ToolDlg::OnToolButton, this, command.GetId());
    auto* button = new wxBitmapButton(m_panel, command.GetId(), picture, wxDefaultPosition, wxDefaultSize, 0,
                                      wxDefaultValidator, "button");
    button->SetToolTip(wxGetTranslation(command.GetHelp()));
    m_sizer->Add(button, 0, wxALL, 1);
}

wxBitmap ToolDlg::GetToolBitmap(const wxString& name)
{
    // This program's pictures are drawn as SVG; the other forms are taken
    // as they come.
    const wxString svg = d2aGlobal::IconPath.FindValidPath(name + ".svg", false);
    if (!svg.empty()) {
        const wxBitmapBundle bundle = d2aMenuIdItem::LoadSvg(svg, wxSize(32, 32));
        if (bundle.IsOk())
            return bundle.GetBitmap(wxSize(32, 32));
    }
    const std::pair<const char*, wxBitmapType> kinds[] = {
        {".png", wxBITMAP_TYPE_PNG}, {".ico", wxBITMAP_TYPE_ANY}, {".bmp", wxBITMAP_TYPE_BMP}};
    for (const auto& [extension, type] : kinds) {
        const wxString path = d2aGlobal::IconPath.FindValidPath(name + extension, false);
        if (path.empty())
            continue;
        wxInitAllImageHandlers();
        wxImage image;
        if (image.LoadFile(path, type))
            return wxBitmap(image);
    }
    TheGeneralGlobal->ReportErrorF(d2aError_FileCouldNotOpen, _("invalid bitmap %s"), name);
    return wxBitmap(wxImage(32, 32));
}

void ToolDlg::OnToolButton(wxCommandEvent& event)
{
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    if (!drawing || !drawing->GetCanvasCommandProcessor())
        return;
    wxCommandEvent menu(wxEVT_MENU, event.GetId());
    drawing->GetCanvasCommandProcessor()->ProcessEvent(menu);
    wxWindow* display = part->GetDisplayWindow();
    if (display && !display->HasFocus())
        display->SetFocus();
}

void ToolDlg::OnCloseWindow(wxCloseEvent&)
{
    Hide();
}
