// A small floating window with one picture button for each of twenty
// drawing and editing tools. A button does what the tool's menu entry
// does: its menu command goes to the command processor of the active
// drawing, which pushes the tool.
#pragma once

#include <wx/bitmap.h>
#include <wx/minifram.h>

class d2aMenuIdItem;
class wxGridSizer;
class wxPanel;

class ToolDlg : public wxMiniFrame
{
    wxDECLARE_EVENT_TABLE();

public:
    explicit ToolDlg(wxWindow* parent);
    ~ToolDlg() override;

    // Adds the twenty buttons.
    virtual void FillTools();
    void AddToolButton(const wxBitmap& picture, const d2aMenuIdItem& command);

    // The picture of the name in the icon search path: SVG, PNG, ICO or
    // BMP, else a blank 32 x 32 picture after an error report.
    static wxBitmap GetToolBitmap(const wxString& name);

    wxPanel* GetPanel() const { return m_panel; }

private:
    void OnToolButton(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    wxPanel* m_panel = nullptr;
    wxGridSizer* m_sizer = nullptr;
};
