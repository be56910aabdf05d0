// The layer table of a drawing: one layer info per layer number, with its
// name, drawing order, style and switches, and lazily built indexes by
// number, name and order. Both are canvas objects, so a table saves and
// loads itself in the canvas XML like any other object.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/general/d2aComEvent.h>

#include <cstdint>
#include <map>
#include <vector>

// A stamp never given before, for a table or a layer that is made or
// changed (the GUI thread's alone).
std::uint64_t d2aNewLayersChangeStamp();

class d2aLayerInfo : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aLayerInfo);

public:
    // Numbers from this one on are reserved (0x7fff stands for all layers).
    static constexpr std::uint16_t FirstReserved = 32767 - 1;

    // The form made by class name: number 0, no name, no style.
    d2aLayerInfo();
    // A layer with a solid black fill and a red hairline stroke.
    d2aLayerInfo(std::uint16_t index, const wxString& name);
    // Copies every field (the available switch too) but the object counts.
    d2aLayerInfo(const d2aLayerInfo& other, d2aCloneOptions options, d2aRefMap* refs);

    wxString GetName() const override { return m_layerName; }
    bool KeepsNameOfItsOwn() const override { return true; }
    void SetName(const wxString& name) override { Change(m_layerName, name); }

    // The plain setters change the field only: no signal, no index update;
    // they do renew the change stamp.
    bool GetVisible() const { return m_visible; }
    void SetVisible(bool visible) { Change(m_visible, visible); }
    bool GetSelectable() const { return m_selectable; }
    void SetSelectable(bool selectable) { Change(m_selectable, selectable); }
    bool GetRead() const { return m_read; }
    void SetRead(bool read) { Change(m_read, read); }
    bool GetAvailable() const { return m_available; }
    void SetAvailable(bool available) { Change(m_available, available); }
    std::uint16_t GetOrder() const { return m_order; }
    void SetOrder(std::uint16_t order) { Change(m_order, order); }
    std::uint16_t GetInMap() const { return m_inmap; }
    void SetInMap(std::uint16_t inmap) { Change(m_inmap, inmap); }
    std::uint16_t GetOutMap() const { return m_outmap; }
    void SetOutMap(std::uint16_t outmap) { Change(m_outmap, outmap); }

    // Descriptive fields: stored, copied, saved and loaded only.
    const wxString& GetFeature() const { return m_feature; }
    void SetFeature(const wxString& text) { Change(m_feature, text); }
    const wxString& GetSubFeature() const { return m_subfeature; }
    void SetSubFeature(const wxString& text) { Change(m_subfeature, text); }
    const wxString& GetType() const { return m_type; }
    void SetType(const wxString& text) { Change(m_type, text); }
    const wxString& GetSpanFrom() const { return m_spanFrom; }
    const wxString& GetSpanTo() const { return m_spanTo; }
    void SetSpan(const wxString& from, const wxString& to)
    {
        Change(m_spanFrom, from);
        Change(m_spanTo, to);
    }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& text) { Change(m_description, text); }
    double GetArea() const { return m_area; }
    void SetArea(double area) { Change(m_area, area); }
    bool GetPolarity() const { return m_polarity; }
    void SetPolarity(bool polarity) { Change(m_polarity, polarity); }
    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }
    void SetSize(double width, double height)
    {
        Change(m_width, width);
        Change(m_height, height);
    }

    // Renewed by every change of what a copy of the layer holds (the object
    // counts are not copied); unique among all layers and tables.
    std::uint64_t GetChangeStamp() const { return m_changeStamp; }
    void SetPending(bool pending) override;
    void OnPropertyChanged(const d2aPropertyId* id) override;

    // Objects of the drawing on this layer, counted by the update pass.
    std::int32_t GetObjectCount() const { return m_objectCount; }
    void SetObjectCount(std::int32_t count) { m_objectCount = count; }
    void AddToObjectCount(std::int32_t delta) { m_objectCount += delta; }
    std::int32_t GetPreviousObjectCount() const { return m_previousObjectCount; }
    void SetPreviousObjectCount(std::int32_t count) { m_previousObjectCount = count; }

    // The layer info's own ids; they are looked up before the canvas
    // object's.
    static d2aPropertyIdString* PropIdLayerName;
    static d2aPropertyIdBool* PropIdLayerSelectable;
    static d2aPropertyIdBool* PropIdLayerVisible;
    static d2aPropertyIdBool* PropIdReadLayer;
    static d2aPropertyIdUint16* PropIdOrder;
    static d2aPropertyIdUint16* PropIdInMap;
    static d2aPropertyIdUint16* PropIdOutMap;
    D2A_DECLARE_PROPERTY_ID_LOOKUPS()

    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    // The layer's own rectangle from (0, 0) to its width and height.
    void DoRender(d2aIterC& ic, int clipparent) override;
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;

protected:
    D2A_DECLARE_COPY_AND_XML()

    // A change made through one of the ids marks the layer pending and tells
    // the drawing that the layers changed.
    void OnComEvent(d2aComEvent& event);

private:
    static bool RegisterPropertyIds();
    static const bool sm_propertyIdsRegistered;
    template <class T, class V> void Change(T& field, const V& value)
    {
        field = value;
        Changed();
    }
    void Changed();

    std::uint64_t m_changeStamp = d2aNewLayersChangeStamp();
    bool m_selectable = true;
    bool m_visible = true;
    bool m_read = true;
    bool m_available = false;
    std::uint16_t m_order = 0;
    std::uint16_t m_inmap = 0;
    std::uint16_t m_outmap = 0;
    double m_width = 100;
    double m_height = 100;
    wxString m_layerName;
    wxString m_feature;
    wxString m_subfeature;
    wxString m_type = "SIGNAL";
    wxString m_spanFrom;
    wxString m_spanTo;
    wxString m_description;
    double m_area = 0;
    bool m_polarity = true;
    std::int32_t m_objectCount = 0;
    std::int32_t m_previousObjectCount = 0;

    wxDECLARE_EVENT_TABLE();
};

using d2aLayerInfoPtr = d2aSmrtPtr<d2aLayerInfo>;
using d2aLayerIndex = std::map<std::uint16_t, d2aLayerInfoPtr>;
using d2aLayerNameIndex = std::map<wxString, d2aLayerInfoPtr>;
using d2aLayerSort = std::vector<d2aLayerInfoPtr>;

// The layer info that stands for "no layer": number 0, "not defined". Made
// by the canvas module; before it runs, a layer info without a name.
d2aLayerInfo* d2aNullLayerInfo();
void d2aSetNullLayerInfo(d2aLayerInfo* info);

class d2aLayers : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aLayers);

public:
    // Signals sent to the drawing the table belongs to.
    static const d2aSignal LayersChanged;
    static const d2aSignal AvailableChanged;
    static const d2aSignal VisibleAllChanged;
    static const d2aSignal SelectableAllChanged;
    static const d2aSignal ReadAllChanged;
    static const d2aSignal OutlineAllChanged;

    d2aLayers();
    d2aLayers(const d2aLayers& other, d2aCloneOptions options, d2aRefMap* refs);

    // Makes sure the layer exists; a new one is named "Layer %d" and gets
    // random colours.
    void AddIfMissing(int layer);
    // The number of the layer of that name, added (numbered one above the
    // highest) when missing.
    std::uint16_t AddLayer(const wxString& name);
    // Adds layer 0, "default", when no layer has number 0.
    void AddDefaultLayer();

    // Lookups by number add a missing layer first.
    d2aLayerInfo* GetLayerInfo(std::uint16_t layer);
    const d2aFill& GetFill(std::uint16_t layer);
    const d2aStroke& GetStroke(std::uint16_t layer);
    void SetFill(std::uint16_t layer, const d2aFill& fill);
    void SetStroke(std::uint16_t layer, const d2aStroke& stroke);
    wxString GetLayerName(std::uint16_t layer);
    bool GetVisible(std::uint16_t layer);
    bool GetSelectable(std::uint16_t layer);

    // Indexes, rebuilt first when out of date.
    const d2aLayerIndex& GetLayerIndex();
    const d2aLayerSort& GetLayerSort();
    const d2aLayerSort& GetOrderIndex();
    const d2aLayerSort& GetReverseOrderIndex();
    void UpdateIndexes();
    bool GetIndexesValid() const;

    void SetVisibleAll(bool visible);
    void SetSelectableAll(bool selectable);
    void SetReadAll(bool read);
    void SetAvailableAll(bool available);
    // Marks exactly the layers used by the objects under the root (and
    // layer 0) available.
    void SetAvailable(d2aCanvasObject* root);
    // Switches the filling of every layer's fill off (outline) or on.
    void SetOutlineAll(bool outline);
    // Takes over the other table's available switches; layer 0 is always
    // available.
    void MergeAvailable(d2aLayers* other);
    void SignalChange();

    // Replaces the layers by those of a layer file; the table stays as it
    // was when the file cannot be opened or read.
    bool LoadLayers(const wxString& filename);
    // Writes the table as a layer file, replacing the file only once it is
    // written completely.
    bool SaveLayers(const wxString& filename);

    void SetPending(bool pending) override;
    void OnPropertyChanged(const d2aPropertyId* id) override;

    // The change stamps of the table and of its layers, in child order: a
    // table whose stamps equal a record taken earlier holds what it held
    // then (a stamp is never given twice, so a replaced layer or table
    // differs too).
    void RecordChanges(std::vector<std::uint64_t>& record) const;
    bool IsAsRecorded(const std::vector<std::uint64_t>& record) const;

    static bool AddPropertyId(d2aPropertyId* id);
    static d2aPropertyIdBool* PropIdVisibleAll;
    static d2aPropertyIdBool* PropIdReadAll;
    static d2aPropertyIdBool* PropIdSelectableAll;
    const d2aPropertyId* GetPropertyIdByName(const wxString& name) const override;
    bool HasPropertyId(const d2aPropertyId* id) const override;
    void CollectProperties(d2aNamedPropertyList& list, const d2aPropertyId* id = nullptr,
                           std::uint32_t mask = 0) override;
    d2aNamedProperty* FindPropertyByName(const wxString& name) override;

protected:
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;
    D2A_DECLARE_COPY_AND_XML()

private:
    static bool RegisterPropertyIds();
    static const bool sm_propertyIdsRegistered;
    // Appends a new layer with random colours and rebuilds the indexes.
    d2aLayerInfo* AppendNewLayer(std::uint16_t layer, const wxString& name);
    void Signal(d2aSignal signal);
    void ClearIndexes();
    template <class Visit> void ForEachLayer(Visit visit);

    d2aLayerIndex m_layerIndex;
    d2aLayerNameIndex m_nameIndex;
    d2aLayerSort m_layerSort;
    d2aLayerSort m_orderIndex;
    d2aLayerSort m_reverseOrderIndex;
    bool m_indexesValid = false;
    std::size_t m_indexedChildren = 0;
    std::uint64_t m_changeStamp = d2aNewLayersChangeStamp();
};
