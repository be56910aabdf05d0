// The command processor of one drawing. Every undoable change of the
// drawing's tree goes through its Submit; it also clears the selection of
// the active view before undo and redo, relays the measuring tool's points
// to the measuring dialog, and keeps the page setup used for printing.
#pragma once

#include <derav2a/canvas/d2aBaseTool.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/general/d2aCommandProcessor.h>

#include <functional>
#include <memory>

class d2aCommandId;
class d2aDrawing;
class d2aHabitat;
class d2aMenuIdItem;
class d2aText;
class d2aPropertyEditEvent;
class wxFileName;
class wxPageSetupDialogData;
class wxPrintPreviewBase;

class d2aCanvasCommandProcessor : public d2aCommandProcessor
{
    wxDECLARE_CLASS(d2aCanvasCommandProcessor);
    wxDECLARE_EVENT_TABLE();

public:
    // Only a drawing makes its processor.
    d2aCanvasCommandProcessor(d2aDrawing* drawing, int maxCommands = -1);
    ~d2aCanvasCommandProcessor() override;

    // Runs the command and, with storeIt, keeps it for undo. A command run
    // without storing does not count as a change of the document.
    bool Submit(d2aCommand* command, bool storeIt = true) override;
    // Both clear the selection of the active view first.
    bool Undo() override;
    bool Redo() override;

    // Clears, without undo, the selection of the children of the object the
    // active drawing part shows; they are redrawn by the next update pass.
    // The drawing acted on, or null without an active part.
    static d2aDrawing* DeselectAllMarkPending();
    // The processor of the drawing the object lies in; null for an object
    // (or null) outside any drawing.
    static d2aCanvasCommandProcessor* Of(const d2aCanvasObject* object);
    static d2aCanvasCommandProcessor* Of(const d2aCanvasObject& object) { return Of(&object); }
    // The habitat of the drawing the command was submitted to; null (with
    // an assertion) when its processor is no canvas command processor.
    static d2aHabitat* GetDrawingHabitat(const d2aCommand* command);

    // The measuring tool's points; the measuring dialog listens to the
    // signals (d2aSIG_ADD_MEASUREMENT and the others).
    void AddMeasurement(double x, double y);
    void ClearMeasurements();
    void StartMeasurement(double x, double y);
    double GetMeasuredX() const { return m_measuredX; }
    double GetMeasuredY() const { return m_measuredY; }

    // Shows (show) or hides the style dialog all processors share, made on
    // first use for this drawing's habitat and given the habitat's own fill
    // and stroke; true when its visibility changed.
    bool ShowDlgStyle(bool show);

    // The canvas menus (d2aCanvasMenu.cpp and the family files beside it):
    // a menu id of the canvas vocabulary acts on this drawing and on the
    // active drawing part; any other id is skipped.
    void OnMenu(wxCommandEvent& event);
    void OnUpdateMenu(wxUpdateUIEvent& event);
    // The tool pushes of the menus (d2aCanvasPushTool.cpp).
    void OnPushToolMenu(wxCommandEvent& event);
    void OnUpdatePushToolMenu(wxUpdateUIEvent& event);
    static bool IsPushToolId(int id);
    // Pushes the tool the id names on the active part's controller, one-shot
    // when asked; selectMode is the select tool's adding mode. PopTool pops
    // instead. False without a drawing or a controller.
    virtual bool PushToolById(const d2aCommandId& toolId, bool selectMode = false, bool oneShot = false);
    // A drag-new tool placing copies of the object; the item is kept as the
    // one that started the tool.
    virtual bool PushDragNewTool(d2aCanvasObject* object, d2aMenuIdItem& item, bool centreDrag, bool oneShot,
                                 bool connectOnDrop);
    // Pops (aborting) the active part's top tool; the tool popped, or null.
    d2aSmrtPtr<d2aBaseTool> PopTool();
    // The text the active part's edit tool is editing, or null.
    static d2aText* GetEditedText();

    // Opening a drawing file in place of the drawing's objects (a name that
    // names no file changes nothing), and saving the drawing as one; the
    // active part shows everything after an opening.
    bool OpenDrawingFile(const wxString& path);
    bool SaveDrawingFile(const wxString& path);

    // Layer files (d2aCanvasCommandProcessorFile.cpp). The name's path
    // variables are expanded; a failure is reported and gives false. A
    // file that cannot be read whole leaves the drawing's layers as they
    // were.
    bool LoadLayersDrawing(const wxFileName& filename);
    bool SaveLayersDrawing(const wxFileName& filename);
    // Printing what the active drawing part makes a printout of for the
    // code (20 the drawing, 22 the part's view; 21 and 23 for previews).
    // Print is true also when there is nothing to print or the user cancels;
    // PrintPreview is false without a usable preview (no printer).
    // offered: the file a print to file writes unless the user names
    // another (the project's folder and name).
    bool Print(std::int16_t printWhat, const wxString& offered = wxString());
    // offered: the file the preview's print to file offers.
    bool PrintPreview(std::int16_t printWhat, const wxString& offered = wxString());
    // Whether a preview can be shown; tests replace it to take the path of
    // a system without a printer.
    using PreviewCheck = bool (*)(wxPrintPreviewBase& preview);
    static PreviewCheck SetPreviewCheck(PreviewCheck check);

    // The page setup for printing; the processor takes ownership. Until one
    // is set, a default setup made when first asked for (it looks up the
    // paper database, which every drawing read from a file would pay).
    void SetPageSetupData(wxPageSetupDialogData* data);
    wxPageSetupDialogData* GetPageSetupData() const;

    d2aDrawing* GetDrawing() const { return m_drawing.Get(); }
    // Where new objects are added; the drawing's root object at first.
    d2aCanvasObject* GetParentObject() const { return m_parentObject.Get(); }
    void SetParentObject(d2aCanvasObject* object) { m_parentObject = object; }
    d2aCanvasObject* GetCurrentCanvasObject() const { return m_currentObject.Get(); }
    void SetCurrentObject(d2aCanvasObject* object) { m_currentObject = object; }
    // Whether objects added without undo go at the end of the root's list.
    bool GetAppend() const { return m_append; }
    void SetAppend(bool append) { m_append = append; }
    // The active drawing part shows the rectangle, or with byUpp takes
    // (x, y) as origin and (width, height) as units per pixel; false, with
    // the error reported, without an active part.
    bool Zoom(double x, double y, double width, double height, bool byUpp);
    // The active part's canvas shows everything.
    bool ZoomAll();
    double GetZoomFactor() const { return m_zoomFactor; }
    void SetZoomFactor(double factor) { m_zoomFactor = factor; }

    // The current object, through which the tools add what they make
    // (d2aCanvasCommandProcessorCurrent.cpp). The object becomes current,
    // takes over the processor's properties of the listed ids and is added:
    // with undo through an add command under the parent object (a parent
    // given replaces it), without undo to the end or the front of the root.
    d2aCanvasObject* AddCurrent(d2aCanvasObject* object, bool withUndo = false,
                                const d2aPropertyIdList* ids = nullptr, d2aCanvasObject* parent = nullptr);
    // With takeProperties the processor keeps the object's style properties
    // as its own, for the next objects added with a list of ids.
    void SetCurrentCanvasObject(d2aCanvasObject* object, bool takeProperties = false);
    // Submits one clone of the prototype bound to each object, stored as one
    // group "Multiple " + the prototype's name; true when every submission
    // succeeded. The prototype is used up.
    virtual bool SubmitMultiple(d2aCommand* prototype, const d2aCanvasObjectList& objects, bool store = true);

    // The active drawing part shows the busy cursor while a submission
    // runs, the normal one after it.
    void OnBusyBegin(d2aCommandProcessorEvent& event);
    void OnBusyEnd(d2aCommandProcessorEvent& event);
    // Property edits that reach the processor are taken and dropped.
    void OnPropertyEdit(d2aPropertyEditEvent& event);

protected:
    // A group that names the group it belongs in is stored there.
    void AttachSubmittedGroup(d2aCommandGroup* group) override;

private:
    // Gives the object copies of the kept style properties of the ids.
    void TakeStyle(d2aCanvasObject* object, const d2aPropertyIdList& ids);
    // Undo and redo in a busy period, after the shown selection is cleared.
    bool WithSelectionCleared(const std::function<bool()>& step);
    void SendSignal(int signal);

    // Not held: the objects and the drawing own each other the other way
    // round; each reads null once its object is gone.
    d2aAutoZeroPtr<d2aCanvasObject> m_parentObject;
    d2aAutoZeroPtr<d2aCanvasObject> m_currentObject;
    bool m_append = true;
    d2aAutoZeroPtr<d2aDrawing> m_drawing;
    double m_measuredX = 0;
    double m_measuredY = 0;
    double m_zoomFactor = 1.5;
    mutable std::unique_ptr<wxPageSetupDialogData> m_pageSetupData;
    mutable bool m_pageSetupDue = true;
};
