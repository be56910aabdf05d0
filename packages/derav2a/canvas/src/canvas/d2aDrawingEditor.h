// A complete editor window for one drawing: a canvas with the standard
// tools and the tag-group master tool, a status bar, the menus and tool
// bars of the canvas commands. The frame holds no editing logic: its menu
// entries and tool buttons only skip, so that the drawing's command
// processor performs them, and the mouse work is the tools'. The modal
// variant runs the frame in a loop of its own and answers whether the user
// stored or cancelled; a cancelled session leaves the drawing as it was.
#pragma once

#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/aui/aui.h>
#include <wx/dialog.h>
#include <wx/frame.h>

class d2aCanvas;
class d2aCommandGroup;
class d2aCommandProcessor;
class d2aCommandProcessorEvent;
class d2aDrawing;
class d2aDrawingPart;
class d2aDrawingPartTiled;
class d2aMenuIdItem;
class wxAuiToolBar;
class wxEventLoop;
class wxWindowDisabler;

// Sent by an editor frame to itself as it is made: its look, then its
// canvas and menus.
class d2aDrawingEditorFrameEvent : public wxEvent
{
public:
    d2aDrawingEditorFrameEvent(wxEventType type, wxFrame* frame);
    wxEvent* Clone() const override { return new d2aDrawingEditorFrameEvent(*this); }
    // The sending frame; null when the event object is no frame.
    wxFrame* GetFrame() const { return wxDynamicCast(GetEventObject(), wxFrame); }
};

wxDECLARE_EVENT(d2aEVT_DRAWINGEDITOR_THEME, d2aDrawingEditorFrameEvent);
wxDECLARE_EVENT(d2aEVT_DRAWINGEDITOR_INIT, d2aDrawingEditorFrameEvent);

class d2aDrawingEditor : public wxFrame
{
    wxDECLARE_CLASS(d2aDrawingEditor);
    wxDECLARE_EVENT_TABLE();

public:
    // The window always gets the title "deRav2a" and the default place,
    // size and style; the arguments are kept for callers that pass them.
    // Without a drawing only the window is made.
    d2aDrawingEditor(d2aDrawing* drawing, wxWindow* parent = nullptr, wxWindowID id = wxID_ANY,
                     const wxString& title = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxDEFAULT_FRAME_STYLE);
    ~d2aDrawingEditor() override;

    bool ProcessEvent(wxEvent& event) override;

    void AddCmdToToolbar(wxAuiToolBar* toolbar, const d2aMenuIdItem& command);
    // A tool-bar picture of the art folder's "resources/": name.ico, .bmp
    // or .png, the first that exists; an invalid bitmap, reported, else.
    // This program's own pictures are SVG files, tried last.
    static wxBitmapBundle LoadBitmapResource(const wxString& name);

    d2aCanvas* GetCanvas() const { return m_canvas; }
    d2aDrawingPart* GetDrawingPart() const;
    d2aDrawing* GetDrawing() const { return m_drawing.Get(); }
    wxMenu* GetEditMenu() const { return m_editMenu; }
    wxMenu* GetFileMenu() const { return m_fileMenu; }
    d2aCommandProcessor* GetLastCommandProcessor() const { return m_lastProcessor; }

protected:
    void BuildCanvas();
    void BuildMenus(bool modal);
    void BuildToolbars();
    // Registrations, the active part and the undo labels once assembled.
    void FinishConstruction();
    void StopTools();
    // A tool with a picture resource; none when the picture is missing.
    void AddPictureTool(wxAuiToolBar* toolbar, int id, const wxString& label, const wxString& picture,
                        const wxString& help);

    void OnSkip(wxEvent& event) { event.Skip(); }
    void OnActivate(wxActivateEvent& event) { event.Skip(); }
    // Done and undone commands pass on; the frame does nothing with them.
    void OnPassCommand(d2aCommandProcessorEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnNoEffect(wxCommandEvent&) {}
    void OnNoCommandEffect(d2aCommandProcessorEvent&) {}
    void OnMenuStrings(d2aCommandProcessorEvent& event);
    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);
    void OnUpdatePaste(wxUpdateUIEvent& event);
    void OnUpdateCopy(wxUpdateUIEvent& event);
    void OnComEvent(d2aComEvent& event);
    void OnMenuHighlight(wxMenuEvent& event);
    void OnInit(d2aDrawingEditorFrameEvent& event);
    void OnTheme(d2aDrawingEditorFrameEvent& event);
    void OnExit(wxCommandEvent&) { Close(true); }

    wxAuiManager m_manager;
    d2aDrawingPartTiled* m_drawingPart = nullptr;
    d2aSmrtPtr<d2aDrawing> m_drawing;
    d2aCanvas* m_canvas = nullptr;
    wxMenu* m_editMenu = nullptr;
    wxMenu* m_fileMenu = nullptr;
    d2aCommandProcessor* m_lastProcessor = nullptr;

private:
    void AddMenuCommand(wxMenu* menu, const d2aMenuIdItem& command);
    void AddMenuCommands(wxMenu* menu, std::initializer_list<const d2aMenuIdItem*> commands);
    wxString CurrentLayerName() const;
    void ConnectToDrawing(d2aDrawing& drawing, bool connect);

    bool m_registered = false;
    // The drawing whose processor the frame listens to.
    d2aSmrtPtr<d2aDrawing> m_connected;
};

// The editor run as a modal window: ShowModal answers wxID_OK after "Store
// and exit" and wxID_CANCEL after "Cancel"; the edits of a cancelled run
// are taken back.
class d2aDrawingEditorModal : public d2aDrawingEditor
{
    wxDECLARE_CLASS(d2aDrawingEditorModal);
    wxDECLARE_EVENT_TABLE();

public:
    static const int ID_STORE_AND_EXIT;
    static const int ID_CANCEL_EDITING;

    d2aDrawingEditorModal(d2aDrawing* drawing, wxWindow* parent = nullptr, wxWindowID id = wxID_ANY,
                          const wxString& title = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxDEFAULT_FRAME_STYLE);
    ~d2aDrawingEditorModal() override;

    int ShowModal();
    void EndModal(int code);
    bool Show(bool show = true) override;
    bool IsRunning() const { return m_running; }
    int GetReturnCode() const { return m_returnCode; }

protected:
    void BuildModalMenus();
    void BuildModalToolbar();
    void OnStoreAndExit(wxCommandEvent& event);
    void OnCancelEditing(wxCommandEvent& event);
    void OnModalClose(wxCloseEvent& event);

private:
    // The session's edits are one group; a cancelled run abandons it.
    void OpenSession();
    void CloseSession(bool keep);

    wxWindowDisabler* m_windowDisabler = nullptr;
    wxEventLoop* m_eventLoop = nullptr;
    bool m_running = false;
    int m_returnCode = 0;
    d2aCommandGroup* m_session = nullptr;
};

// A dialog that only carries the buttons of a modal run (10002 stores, 10003
// cancels); whoever fills it supplies its drawing part and the buttons.
class d2aDrawingEditorDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(d2aDrawingEditorDlg);
    wxDECLARE_EVENT_TABLE();

public:
    d2aDrawingEditorDlg();
    ~d2aDrawingEditorDlg() override;

    void SetDrawingPart(d2aDrawingPart* part) { m_drawingPart = part; }
    void SetDrawing(d2aDrawing* drawing);

protected:
    void OnStore(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnComEvent(d2aComEvent& event) { event.Skip(); }

private:
    void StopTools();

    wxAuiManager m_manager;
    d2aDrawingPart* m_drawingPart = nullptr;
    d2aSmrtPtr<d2aDrawing> m_drawing;
};
