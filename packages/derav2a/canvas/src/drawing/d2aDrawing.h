// A tree of canvas objects under one root, with the layer table it is drawn
// with, its kind, its habitat, the command processor every edit of it goes
// through, and the updates-pending state its objects report to. Changed
// objects are not drawn at once: an update pass (normally from idle time)
// tells the views what to redraw before and after they are brought up to
// date, so that a burst of changes costs one pass.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/canvas/src/drawing/d2aDrawingEvent.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aObject.h>
#include <derav2a/xmlparse/d2aIOHandlerCVG.h>

#include <wx/datetime.h>

#include <vector>

class d2aCanvasCommandProcessor;
class d2aCommandProcessorEvent;
class d2aHabitat;
class d2aIOHandlerStrIn;
class d2aIOHandlerStrOut;
class d2aLayers;
class wxIdleEvent;

class d2aDrawing : public d2aObject, public d2aContentSaver
{
    wxDECLARE_DYNAMIC_CLASS(d2aDrawing);
    wxDECLARE_EVENT_TABLE();

public:
    // Class-wide defaults of the two layer-setup switches of new drawings.
    static inline bool SaveLayerSetupDefault = true;
    static inline bool UseGlobalLayerSetupDefault = true;

    // Without a habitat, the canvas globals' default habitat.
    explicit d2aDrawing(const wxString& name = wxString(), d2aHabitat* habitat = nullptr);
    d2aDrawing(const d2aDrawing& other, d2aCloneOptions options, d2aRefMap* refs);
    ~d2aDrawing() override;

    bool SmrtPtrRelease() override;

    // While a drawing ends, its tree is let go object by object (see
    // d2aCanvasObject::LeaveEndingDrawing); these tell whether one does.
    static bool AnyEnding() { return t_ending != nullptr; }
    static bool IsEnding(const d2aDrawing* drawing);

    d2aCanvasObject* GetRootObject() const { return m_rootObject.Get(); }
    // An empty root is refused; the old one stays.
    void SetRootObject(d2aCanvasObject* root);
    // Replaces the root by a deep clone of the other drawing's root, with
    // the references among its objects relinked to the clones.
    virtual void CloneRootFrom(d2aDrawing* other);
    // Places the cameleons of the root that are not released in rows of
    // columns, from (50, 50).
    void ArrangeCameleons(int columns);
    // Appends to the root object.
    void Append(d2aCanvasObject* object);
    // Tells the holders of the drawing (a canvas document adds it to its
    // cameleon root) of a cameleon, or the cameleon of an instance, that was
    // added to the drawing; other objects send nothing.
    void AnnounceCameleon(d2aCanvasObject* object);
    // A reference resolved by id while loading: a canvas object becomes the
    // root of a drawing that has none.
    bool LinkReference(d2aObject* other) override;

    // Makes a new processor for this drawing and connects the drawing to
    // its command events (the history of the old one is dropped).
    virtual void CreateCommandProcessor();
    // Drops the processor and its history: what is done to a drawing that
    // only carries objects (a clipboard copy) is recorded nowhere.
    void RemoveCommandProcessor();
    // The processor is made when first asked for, as CreateCommandProcessor
    // makes it: most drawings (those of library elements) are only read
    // and written and never edited. Null once removed or released.
    d2aCanvasCommandProcessor* GetCanvasCommandProcessor() const;
    // Without a processor nothing done in the drawing is a step of a
    // history (a preview's drawing).
    void ReleaseCommandProcessor();

    // The drawing's own layer table. Until a table is set or read, it is a
    // clone of the habitat's table the drawing was given, made when first
    // asked for: the many drawings that are only read and written (those
    // of library symbols) never copy it.
    d2aLayers* GetLayerSetup() const;
    // Without a table, a clone of the habitat's (or the default habitat's).
    void SetLayerSetup(d2aLayers* layers);
    // Makes this drawing the root of every object of its tree and its
    // layer setup.
    void SetRootRecursive();

    d2aHabitat* GetHabitat() const { return m_habitat; }
    void SetHabitat(d2aHabitat* habitat) { m_habitat = habitat; }
    const d2aDrawingId& GetDrawingId() const { return m_drawingId; }
    void SetDrawingId(const d2aDrawingId& id) { m_drawingId = id; }
    // The document or cameleon holding the drawing; it sees every event of
    // the drawing first. Not held: it reads null once the holder is gone.
    d2aObject* GetParent() const { return m_parent.Get(); }
    void SetParent(d2aObject* parent) { m_parent = parent; }

    // False while pending objects are ignored.
    bool GetUpdatesPending() const { return !m_ignorePendingObjects && m_updatesPending; }
    // False clears the pending flag of every object of the tree; while
    // pending objects are ignored only true is noted.
    void SetUpdatesPending(bool pending);
    // Sets the flag alone, without touching the objects.
    void MarkUpdatesPending() { m_updatesPending = true; }
    bool GetIgnorePendingObjects() const { return m_ignorePendingObjects; }
    // Suspends the update handling (tools while they drag, views around
    // their own area updates); objects keep their pending marks meanwhile.
    void SetIgnorePendingObjects(bool ignore) { m_ignorePendingObjects = ignore; }

    // Lets pending objects mark pending what depends on them, until no new
    // mark is made.
    void PropagatePendingDependencies();
    // The update pass: tells the views what to redraw, brings the tree up
    // to date and clears the pending marks. False when nothing was to do.
    bool UpdatePendingObjects();
    // Sends an update event with the hint; a hint with d2aUPDATE_ALL first
    // brings pending objects up to date. The second argument is unused.
    void SendUpdateEvent(std::int32_t hint, void* extra = nullptr);
    // Changes the modification count by one and tells the listeners.
    // fresh: see d2aDrawingEvent::Modification.
    void Modify(bool increase, bool fresh = true);
    std::int32_t GetModificationCount() const { return m_modificationCount; }

    // When the idle handler last propagated pending dependencies; tests set
    // it to drive the periodic check without waiting.
    const wxDateTime& GetLastCheckTime() const { return m_lastCheckTime; }
    void SetLastCheckTime(const wxDateTime& time) { m_lastCheckTime = time; }
    const wxDateTime& GetCreationTime() const { return m_creationTime; }

    void OnIdle(wxIdleEvent& event);
    void OnComEvent(d2aComEvent& event);
    void OnCameleonEvent(d2aCameleonEvent& event);
    void OnCommandDone(d2aCommandProcessorEvent& event);
    void OnCommandUndone(d2aCommandProcessorEvent& event);
    void OnModified(d2aDrawingEvent& event);

    double GetInitialSizeX() const { return m_initialSizeX; }
    double GetInitialSizeY() const { return m_initialSizeY; }
    void SetInitialSize(double x, double y)
    {
        m_initialSizeX = x;
        m_initialSizeY = y;
    }
    double GetUnitsAccuracy() const { return m_unitsAccuracy; }
    double GetUnitsScale() const { return m_unitsScale; }
    void SetUnitsScale(double scale) { m_unitsScale = scale; }
    double GetNormalizeScale() const { return m_normalizeScale; }
    void SetNormalizeScale(double scale) { m_normalizeScale = scale; }
    const wxString& GetUnits() const { return m_units; }
    const wxString& GetUnitsMeasure() const { return m_unitsMeasure; }
    void SetUnits(const wxString& units, const wxString& measure)
    {
        m_units = units;
        m_unitsMeasure = measure;
    }
    bool GetMayEdit() const { return m_mayEdit; }
    void SetMayEdit(bool mayEdit) { m_mayEdit = mayEdit; }
    bool GetSaveLayerSetup() const { return m_saveLayerSetup; }
    void SetSaveLayerSetup(bool save) { m_saveLayerSetup = save; }
    bool GetUseGlobalLayerSetup() const { return m_useGlobalLayerSetup; }
    void SetUseGlobalLayerSetup(bool use) { m_useGlobalLayerSetup = use; }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& text) { m_description = text; }
    // The text of the title element read last; nothing uses it.
    const wxString& GetTitle() const { return m_title; }
    // What a save writes as the drawing's content.
    d2aCanvasObject* GetContentObject() const { return m_contentObject.Get(); }

    // The parent sees every event first.
    bool ProcessEvent(wxEvent& event) override;
    // Walkers see the drawing, its layer setup, its root object and then its
    // own properties.
    void DoWalker(wxObject* parent, d2aWalkerIOHandler& walker) override;

    // Reads the file with the handler into this drawing as it stands (the
    // caller clears it first when it wants a fresh load); false, reported
    // (nothing reported without a handler), when it cannot be read.
    // (d2aDrawingFile.cpp)
    bool LoadFromFile(const wxString& filename, d2aIOHandlerStrIn* handler);
    // Opening a file: it is read into a drawing of its own first, and only
    // a file read whole replaces this drawing's objects, layer setup and
    // settings, so that a broken file leaves the drawing as it was. The
    // history, which still names the old objects, is cleared and the
    // change counted.
    bool ReplaceFromFile(const wxString& filename, d2aIOHandlerStrIn* handler);
    // Writes the drawing with the handler. The handler is asked first and
    // the file is replaced only once it is written whole, so that every
    // failure leaves the file as it was.
    bool SaveToFile(const wxString& filename, d2aIOHandlerStrOut* handler);
    // The layer setup marks the layers this drawing uses available.
    void SetAvailable();
    // Releases every object of the tree outside the history (a new
    // drawing); the history is cleared, as it names the released objects,
    // and the change counted.
    void ReleaseAllObjects();

    // Without a parent, a whole canvas XML document (declaration, `cvg`,
    // the drawing's element); with one, the drawing's element as any object.
    void Save(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite) override;
    void Load(wxObject* parent, d2aIOHandlerXmlSerIn& in) override;
    // Saves with the object (the root object when none) as the content; the
    // content object stays set afterwards.
    virtual void SaveObject(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite,
                            d2aCanvasObject* object);
    void SaveContent(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite,
                     d2aObject* content) override;

protected:
    D2A_DECLARE_COPY_AND_XML()

private:
    // The drawings whose trees are being let go, innermost first, each link
    // on the stack of the EndTree that lets its tree go. A plain pointer per
    // thread, which lasts as long as the thread: a drawing held by a
    // thread-local or a static object may end after every other object of
    // the thread has.
    struct EndingLink {
        const d2aDrawing* drawing;
        const EndingLink* outer;
    };
    static constinit thread_local const EndingLink* t_ending;
    // Lets the tree go while the drawing is whole: each object gives up its
    // root as its holder lets it go, and those held elsewhere are cleared
    // with their subtrees.
    void EndTree();
    // The holds of the root that are the drawing's own.
    int OwnHoldsOfRoot() const;
    // The snapshot of the habitat's layer table, else of the default
    // habitat's.
    d2aLayers* HabitatLayerSource() const;
    // The table of the drawing, its clone of the source made now if due.
    d2aLayers* Layers() const;
    // Whether an event of the drawing reaches more than its own table: its
    // parent, a handler after it or one connected to it.
    bool IsListenedTo() const;
    // Clears the pending marks of the tree and of the layer setup.
    void ResetPendingFlags();
    // The pass taken when the layer setup or one of its layers changed.
    bool UpdateAfterLayerChange(bool signal);
    // The pass over pending objects with the availability of each layer.
    void UpdatePendingPass();
    void SendHint(std::int32_t hint);
    void SendSignal(d2aObject* value, d2aSignal signal);
    // Takes the objects, layer setup and settings of a drawing just read.
    void TakeOverLoaded(d2aDrawing& loaded);
    // After a change of the tree outside the history.
    void ForgetHistory();
    void LoadAttributes(d2aIOHandlerXmlSerIn& in);
    void LoadChildren(wxObject* parent, d2aIOHandlerXmlSerIn& in);
    void LoadLayerElement(d2aIOHandlerXmlSerIn& in);

    d2aDrawingId m_drawingId;
    mutable d2aSmrtPtr<d2aLayers> m_layersetup;
    // The habitat's snapshot m_layersetup is to be cloned from while it is
    // not made.
    mutable d2aSmrtPtr<d2aLayers> m_layersSource;
    mutable d2aSmrtPtr<d2aCanvasCommandProcessor> m_commandProcessor;
    // False once the processor is removed or released, and while the
    // drawing dies: no processor is made then.
    bool m_wantsCommandProcessor = true;
    d2aSmrtPtr<d2aCanvasObject> m_rootObject;
    d2aSmrtPtr<d2aCanvasObject> m_contentObject;
    d2aAutoZeroPtr<d2aObject> m_parent;
    bool m_updatesPending = false;
    bool m_ignorePendingObjects = false;
    std::int32_t m_modificationCount = 0;
    double m_initialSizeX = 100;
    double m_initialSizeY = 100;
    double m_unitsAccuracy = 0.001;
    double m_unitsScale = 1;
    double m_normalizeScale = 1;
    wxString m_units;
    wxString m_unitsMeasure;
    wxDateTime m_creationTime;
    wxDateTime m_lastCheckTime;
    bool m_mayEdit = true;
    bool m_saveLayerSetup = SaveLayerSetupDefault;
    bool m_useGlobalLayerSetup = UseGlobalLayerSetupDefault;
    wxString m_title;
    wxString m_description;
    d2aHabitat* m_habitat = nullptr;
};
