// The document of the canvas framework: one drawing and one layer table,
// read and written as a CVG file. Its header (the `cvg` element with the
// main, show and start objects, title, description, library name and
// version) is the envelope of every drawing file of the program. The
// document keeps its modification count in step with the drawing's and
// makes its drawing's root the cameleon root when a cameleon is placed.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/general/d2aComEvent.h>

class d2aCameleonEvent;
class d2aCommandProcessorEvent;
class d2aDrawing;
class d2aDrawingEvent;
class d2aIOHandlerStrOut;
class d2aLayers;

// Sent through the document when its layer table was replaced.
extern const d2aSignal d2aCanvasDocument_sig_layersChanged;

class d2aCanvasDocument : public d2aDocument
{
    wxDECLARE_DYNAMIC_CLASS(d2aCanvasDocument);
    wxDECLARE_EVENT_TABLE();

public:
    d2aCanvasDocument();
    // The drawing and the layer table are cloned through one map, so that
    // main, show and start point at the clones.
    d2aCanvasDocument(const d2aCanvasDocument& other, d2aCloneOptions options = clone_deep,
                      d2aRefMap* refs = nullptr);
    ~d2aCanvasDocument() override;

    d2aDrawing* GetDrawing() const { return m_drawing.Get(); }
    d2aLayers* GetLayerSetup() const { return m_layers.Get(); }
    // Takes the table (may be null), roots it in the drawing and announces
    // it with d2aCanvasDocument_sig_layersChanged.
    void SetLayerSetup(d2aLayers* layers);

    // Objects a file names by id; one of another kind reads as none.
    d2aCanvasObject* GetMain() const { return wxDynamicCast(m_main.Get(), d2aCanvasObject); }
    void SetMain(d2aCanvasObject* object) { m_main = object; }
    d2aCanvasObject* GetStart() const { return wxDynamicCast(m_start.Get(), d2aCanvasObject); }
    void SetStart(d2aCanvasObject* object) { m_start = object; }
    d2aCanvasObject* GetShow() const { return wxDynamicCast(m_show.Get(), d2aCanvasObject); }
    void SetShow(d2aCanvasObject* object) { m_show = object; }
    bool GetMultiRoot() const { return m_multiRoot; }
    void SetMultiRoot(bool multiRoot) { m_multiRoot = multiRoot; }
    bool GetMayEdit() const { return m_mayEdit; }
    void SetMayEdit(bool mayEdit) { m_mayEdit = mayEdit; }
    double GetUnitsAccuracy() const { return m_unitsAccuracy; }
    double GetUnitsScale() const { return m_unitsScale; }
    void SetUnitsScale(double scale) { m_unitsScale = scale; }
    double GetNormalizeFactor() const { return m_normalizeFactor; }
    void SetNormalizeFactor(double factor) { m_normalizeFactor = factor; }
    const wxString& GetUnits() const { return m_units; }
    const wxString& GetUnitsMeasure() const { return m_unitsMeasure; }
    const wxDateTime& GetLastModified() const { return m_lastModified; }
    const wxDateTime& GetLastAccess() const { return m_lastAccess; }
    // A file-format version of derived documents; not read or written here.
    const wxString& GetFormatVersion() const { return m_formatVersion; }
    void SetFormatVersion(const wxString& version) { m_formatVersion = version; }
    const wxString& GetLibraryName() const { return m_libraryName; }
    void SetLibraryName(const wxString& name) { m_libraryName = name; }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& text) { m_description = text; }
    const wxString& GetVersion() const { return m_version; }
    void SetVersion(const wxString& version) { m_version = version; }

    // The CVG header with the layer table and the drawing.
    void Save(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite) override;
    void Load(wxObject* parent, d2aIOHandlerXmlSerIn& in) override;
    // Without a reader or writer the CVG ones; every failure is reported
    // and recorded as the last error.
    std::istream& LoadFromStream(std::istream& stream, d2aIOHandlerStrIn* reader) override;
    std::ostream& SaveToStream(std::ostream& stream, d2aIOHandlerStrOut* writer) override;
    // The drawing keeps the command processor; the document none.
    void CreateCommandProcessor() override;
    // Drops the undo history and everything the drawing holds.
    void DeleteContents() override;
    // Told after the layer part of a file was read.
    virtual void LayersLoaded() {}

    // Replaces the layer table by that of a layer-settings file; a file that
    // cannot be opened or read is reported and the table stays as it was.
    bool LoadLayers(const wxString& filename);
    // After loading: roots and completes the layer table, updates the tree.
    void UpdateLoadedDrawing(int mode);
    // A completed read: the drawing updated with the mode, and the loaded
    // event sent to the document itself.
    void FinishLoad(int mode);
    // Writes the document through the writer into the file, which is only
    // replaced once the whole content is written.
    bool ExportToFile(const wxString& filename, d2aIOHandlerStrOut* writer);
    // Writes what the view shows as SVG, with the area and scale of its
    // drawing part; top, width, height and unit do not shape the output.
    bool WriteSVG(class d2aCanvasView* view, const wxString& filename, d2aCanvasObject* top = nullptr,
                  double width = 10, double height = 10, const wxString& unit = "cm");

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // Makes drawing the document's drawing (owned by the document).
    void SetDrawing(d2aDrawing* drawing) { AdoptDrawing(drawing); }
    // Clears the check flags of the drawing and the layer table, so that a
    // writer writes every shared object once.
    void ClearCheckFlags() { ClearChecks(); }
    // The holders of main and show, for readers that resolve them by id.
    d2aSmrtPtr<d2aObject>& MainHolder() { return m_main; }
    d2aSmrtPtr<d2aObject>& ShowHolder() { return m_show; }

    void OnOpenDocument(d2aDocumentEvent& event);
    void OnDoCommand(d2aCommandProcessorEvent& event);
    void OnUndoCommand(d2aCommandProcessorEvent& event);
    void OnModificationCount(d2aDrawingEvent& event);
    void OnCameleonEvent(d2aCameleonEvent& event);

private:
    void AdoptDrawing(d2aDrawing* drawing);
    void ClearChecks();
    void LoadHeaderTexts(d2aIOHandlerXmlSerIn& in);
    void LoadContent(d2aIOHandlerXmlSerIn& in);
    // Whether the event comes from the drawing's own processor (its count
    // reaches the document through the drawing's modification event).
    bool FromDrawing(const d2aCommandProcessorEvent& event) const;

    d2aSmrtPtr<d2aDrawing> m_drawing;
    d2aSmrtPtr<d2aObject> m_main;
    d2aSmrtPtr<d2aObject> m_start;
    d2aSmrtPtr<d2aObject> m_show;
    d2aSmrtPtr<d2aLayers> m_layers;
    bool m_multiRoot = false;
    double m_unitsAccuracy = 0.001;
    double m_unitsScale = 1;
    double m_normalizeFactor = 1;
    wxString m_units = "non";
    wxString m_unitsMeasure = "non";
    wxDateTime m_lastModified;
    wxDateTime m_lastAccess;
    wxString m_formatVersion;
    wxString m_libraryName = "Not specified";
    wxString m_description = "d2aCanvasDocument generated by deRav2A";
    wxString m_version = "1";
    bool m_mayEdit = true;
};
