// A tree of canvas objects under one root, with the layer table it is drawn
// with, its kind, its habitat and the updates-pending state its objects
// report to.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aObject.h>

#include <wx/datetime.h>

class d2aHabitat;
class d2aLayers;

// The layer setup of a drawing was replaced or changed (value: the setup).
extern const d2aSignal d2aSIG_LAYERS_CHANGED;
// A layer got its first object or lost its last (value: the layer).
extern const d2aSignal d2aSIG_LAYER_AVAILABILITY_CHANGED;

class d2aDrawing : public d2aObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aDrawing);

public:
    // Class-wide defaults of the two layer-setup switches of new drawings.
    static inline bool SaveLayerSetupDefault = true;
    static inline bool UseGlobalLayerSetupDefault = true;

    // Without a habitat, the canvas globals' default habitat.
    explicit d2aDrawing(const wxString& name = wxString(), d2aHabitat* habitat = nullptr);
    d2aDrawing(const d2aDrawing& other, d2aCloneOptions options, d2aRefMap* refs);
    ~d2aDrawing() override;

    d2aCanvasObject* GetRootObject() const { return m_rootObject.Get(); }
    // An empty root is refused; the old one stays.
    void SetRootObject(d2aCanvasObject* root);
    // Appends to the root object.
    void Append(d2aCanvasObject* object);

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
    d2aObject* GetParent() const { return m_parent; }
    void SetParent(d2aObject* parent) { m_parent = parent; }

    // False while pending objects are ignored.
    bool GetUpdatesPending() const { return !m_ignorePendingObjects && m_updatesPending; }
    // False clears the pending flag of every object of the tree.
    void SetUpdatesPending(bool pending);
    bool GetIgnorePendingObjects() const { return m_ignorePendingObjects; }
    void SetIgnorePendingObjects(bool ignore) { m_ignorePendingObjects = ignore; }

    double GetInitialSizeX() const { return m_initialSizeX; }
    double GetInitialSizeY() const { return m_initialSizeY; }
    void SetInitialSize(double x, double y)
    {
        m_initialSizeX = x;
        m_initialSizeY = y;
    }
    double GetUnitsAccuracy() const { return m_unitsAccuracy; }
    double GetUnitsScale() const { return m_unitsScale; }
    double GetNormalizeScale() const { return m_normalizeScale; }
    const wxString& GetUnits() const { return m_units; }
    const wxString& GetUnitsMeasure() const { return m_unitsMeasure; }
    bool GetMayEdit() const { return m_mayEdit; }
    void SetMayEdit(bool mayEdit) { m_mayEdit = mayEdit; }
    bool GetSaveLayerSetup() const { return m_saveLayerSetup; }
    void SetSaveLayerSetup(bool save) { m_saveLayerSetup = save; }
    bool GetUseGlobalLayerSetup() const { return m_useGlobalLayerSetup; }
    void SetUseGlobalLayerSetup(bool use) { m_useGlobalLayerSetup = use; }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& text) { m_description = text; }

    // The parent sees every event first.
    bool ProcessEvent(wxEvent& event) override;
    // Walkers see the drawing, its layer setup, its root object and then its
    // own properties.
    void DoWalker(wxObject* parent, d2aWalkerIOHandler& walker) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    // A clone of the habitat's layer table, else of the default habitat's.
    d2aLayers* HabitatLayerSetup() const;
    static void ClearPending(d2aCanvasObject* object);

    d2aDrawingId m_drawingId;
    d2aSmrtPtr<d2aLayers> m_layersetup;
    d2aSmrtPtr<d2aCanvasObject> m_rootObject;
    d2aSmrtPtr<d2aCanvasObject> m_contentObject;
    d2aObject* m_parent = nullptr;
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
