// The document manager of the canvas editor, one per application: it knows
// canvas documents and views, handles the editor's menu commands, and hands
// every menu and update-UI event it does not handle to the command
// processor of the drawing shown in the active drawing part, so that one
// processor serves the menus of every drawing. While a command runs the
// active part shows the busy cursor; the current document decides the
// cameleon root and the curve tolerances.
#pragma once

#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/general/d2aCommandId.h>

#include <wx/cursor.h>

#include <optional>

class d2aCanvasDocument;
class d2aCanvasObject;
class d2aCanvasView;
class d2aCommandProcessorEvent;
class d2aDrawingPart;
class wxWindow;

class d2aCentralCanvasCommandProcessor : public d2aDocumentCommandProcessor
{
    wxDECLARE_CLASS(d2aCentralCanvasCommandProcessor);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aCentralCanvasCommandProcessor(std::uint32_t processorFlags = 0, bool reserved = true,
                                              int maxCommands = -1);
    ~d2aCentralCanvasCommandProcessor() override;

    // The current document or view when it is of the canvas kind.
    d2aCanvasDocument* GetCanvasDocument() const;
    d2aCanvasView* GetCanvasView() const;

    // Layer-settings files of the current canvas document; false without
    // one or when the name does not expand (reported).
    bool LoadLayers(const wxString& filename);
    bool SaveLayers(const wxString& filename);
    // Writes the document as an image of the type (PNG 15, BMP 1) showing
    // the object in the active part's visible area, with a border of 10
    // percent; the user is asked for the size. The file is only replaced
    // once the image is written whole; false, with nothing written, when
    // the size is cancelled, and reported on every other failure.
    bool ExportImage(d2aCanvasDocument* document, const wxString& filename, int type,
                     d2aCanvasObject* object);
    // Every open document updates its views (hint 4).
    void UpdateAllDocumentViews();
    // Shows the dialog the command id names; none here.
    virtual bool ShowDlg(const d2aCommandId& id, bool first, bool second);

    void SetCurrentView(d2aView* view) override;
    // Routes what the tables leave to the active drawing's processor.
    bool ProcessEvent(wxEvent& event) override;

    // The editor's modeless dialogs, made on first use and destroyed at
    // exit; set by the menu commands that make them.
    wxWindow* GetLayerDialog() const { return m_layerDialog; }
    void SetLayerDialog(wxWindow* dialog) { m_layerDialog = dialog; }
    wxWindow* GetLayerOrderDialog() const { return m_layerOrderDialog; }
    void SetLayerOrderDialog(wxWindow* dialog) { m_layerOrderDialog = dialog; }
    wxWindow* GetStructureDialog() const { return m_structureDialog; }
    void SetStructureDialog(wxWindow* dialog) { m_structureDialog = dialog; }
    // A document whose drawing's root holds the library references the
    // line-end rows offer; none until the application sets one.
    d2aCanvasDocument* GetPointLibrary() const { return m_pointLibrary.Get(); }
    void SetPointLibrary(d2aCanvasDocument* library);

protected:
    // After the documents are closed: no active drawing part, no dialogs.
    void OnBeforeExit() override;

    void OnBusyBegin(d2aCommandProcessorEvent& event);
    void OnBusyEnd(d2aCommandProcessorEvent& event);
    void OnChangedDocument(d2aCommandEvent& event);
    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);
    // The editor rows handled here (layout switches, layer files and the
    // layer dialog of the document, line ends, a view of
    // the selection, images, SVG, import, export, the structure dialogs);
    // every other id is passed on.
    void OnMenu(wxCommandEvent& event);
    void OnUpdateMenu(wxUpdateUIEvent& event);

private:
    // A canvas document in a current canvas view whose part shows a drawing.
    bool MenuPreconditions() const;
    // The rows of one group: nothing when the id is none of theirs, else
    // whether the action ran to its end (and the errors it reported are to
    // be shown).
    std::optional<bool> MenuLayoutSwitch(int id);
    std::optional<bool> MenuLayerFile(int id);
    std::optional<bool> MenuLayerDialog(int id);
    std::optional<bool> MenuLineEnds(int id);
    std::optional<bool> MenuCreateViewSelected(int id, d2aDrawingPart* active);
    void RefillLayerOrderDialog();
    void UpdateHistoryItem(wxUpdateUIEvent& event, bool undo);
    void DestroyDialogs();
    // The command processor of the drawing the active part shows, or null.
    static d2aCommandProcessor* ActiveDrawingProcessor();

    d2aSmrtPtr<d2aCanvasDocument> m_pointLibrary;
    wxWindow* m_layerDialog = nullptr;
    wxWindow* m_layerOrderDialog = nullptr;
    wxWindow* m_structureDialog = nullptr;
};

// The name of a file the editor writes or reads, expanded in the current
// folder; empty after a report when it does not expand or expands to
// nothing (notInFormat, taking the name and the folders, says so).
wxString d2aExpandEditorFile(const wxString& filename, const wxString& notInFormat);

// The application's document manager when it is a central canvas command
// processor, else null.
d2aCentralCanvasCommandProcessor* GetCentralCanvasCommandProcessor();
