// The symbol editor's handlers on a dialog, made by class name: its
// clipboard, undo, redo and the two buttons that end it (10002 stores,
// 10003 cancels) work on a drawing part it is given. It builds no controls
// of its own; without a drawing part its handlers do nothing.
#pragma once

#include "editing/ZoSymbolEdit/ZoDrawingEditorBase.h"

#include <wx/aui/aui.h>

class d2aCanvas;
class d2aCommandProcessor;
class d2aCommandProcessorEvent;
class d2aComEvent;
class d2aDrawing;
class d2aDrawingPart;
class wxAuiToolBar;

class ZoDrawingEditorDlg : public ZoDrawingEditorBase<wxDialog>
{
public:
    static constexpr int ToolBarSlots = 4;

    ZoDrawingEditorDlg();
    ~ZoDrawingEditorDlg() override;

    // The part (a window of the dialog shows it) and its drawing.
    void SetDrawingPart(d2aDrawingPart* part, d2aCanvas* canvas);
    void SetToolBar(int slot, wxAuiToolBar* bar);

    int ShowModal() override;
    bool ProcessEvent(wxEvent& event) override;
    virtual wxAuiToolBar* FindToolBarWithTool(int id) const;

    void OnStore(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnMenuStrings(d2aCommandProcessorEvent& event);
    void OnComEvent(d2aComEvent& event);

private:
    void ConnectDrawing(bool connect);

    wxAuiManager m_auiManager;
    wxAuiToolBar* m_toolBars[ToolBarSlots] = {};

    wxDECLARE_DYNAMIC_CLASS(ZoDrawingEditorDlg);
    wxDECLARE_EVENT_TABLE();
};
