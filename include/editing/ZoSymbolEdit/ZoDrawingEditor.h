// The symbol editor: a top-level frame in which the user edits one drawing
// of a cameleon (its symbol or its diagram) in a canvas of its own, with
// the canvas framework's drawing, selection and arrangement commands in its
// menus and tool bars, undo and redo through the drawing's own processor, a
// shape clipboard and four status fields. The editor works on the drawing
// it is given; whether the caller keeps the changes is the caller's
// business.
#pragma once

#include "editing/ZoSymbolEdit/ZoDrawingEditorBase.h"

#include <wx/aui/aui.h>

#include <functional>

class d2aCanvas;
class d2aComEvent;
class d2aCommandProcessor;
class d2aCommandProcessorEvent;
class d2aDrawing;
class d2aDrawingPart;
class d2aMenuIdItem;
class d2aStTool;
class d2aStToolContr;
class wxAuiToolBar;

// Window ids of the editor's own commands.
enum ZoDrawingEditorId : int {
    ID_EDITOR_DISCARD_EXIT = 10013,
    ID_EDITOR_STORE_EXIT = 10014,
    ID_EDITOR_SAVEAS_EXIT = 10015,
};

class ZoDrawingEditor : public ZoDrawingEditorBase<wxFrame>
{
public:
    // The drawing must be a project drawing (its page setup gives the
    // scroll area).
    ZoDrawingEditor(d2aDrawing* drawing, wxWindow* parent, wxWindowID id, const wxString& title,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxCAPTION | wxSYSTEM_MENU | wxMAXIMIZE_BOX | wxCLOSE_BOX | wxRESIZE_BORDER);
    ~ZoDrawingEditor() override;

    bool ProcessEvent(wxEvent& event) override;

    d2aDrawing* GetDrawing() const { return m_drawing.Get(); }
    d2aCanvas* GetCanvas() const { return m_canvas; }
    wxMenu* GetEditMenu() const { return m_editMenu; }
    d2aStToolContr* GetToolController() const;
    wxAuiManager& GetAuiManager() { return m_auiManager; }
    // The processor whose menu texts arrived last.
    d2aCommandProcessor* GetMenuStringsProcessor() const { return m_menuStringsProcessor; }

    void CreateControls();
    void CreateMenuBar();
    void CreateToolBars();
    void AddCmdMenu(wxMenu* menu, d2aMenuIdItem& command);
    void AddCmdToToolbar(wxAuiToolBar* toolbar, d2aMenuIdItem& command);

    void OnCloseWindow(wxCloseEvent& event);
    void OnMenuStrings(d2aCommandProcessorEvent& event);
    void OnComEvent(d2aComEvent& event);
    void OnMenuHighlight(wxMenuEvent& event);

protected:
    // Stops the tools (aborting them or finishing them) and takes the
    // selection off the top level of the edited drawing.
    void StopToolsAndDeselect(bool abort);
    // The question asked when a modified drawing is closed.
    static int AskToKeepChanges();

private:
    void SetUpCanvas();
    void SetUpTools();
    void CreateStatusFields();
    // Undoes the drawing's commands done since the editor opened.
    void UndoToOpening();
    void OnPassOn(wxCommandEvent& event) { event.Skip(); }
    void OnCommandDone(d2aCommandProcessorEvent& event);
    void ConnectDrawing(bool connect);

    wxAuiManager m_auiManager;
    wxStatusBar* m_statusBar = nullptr;
    wxMenu* m_editMenu = nullptr;
    bool m_constructed = false;
    // Commands done on the drawing since the editor opened, for No.
    int m_doneSinceOpening = 0;

    wxDECLARE_EVENT_TABLE();
};
