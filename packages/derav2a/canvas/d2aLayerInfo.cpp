// One layer of a layer table: its name, order, switches, style and the
// descriptive attributes that the layer dialogs show.
#include <derav2a/canvas/d2aLayers.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <derav2a/general/d2aPropertyId.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(d2aLayerInfo, d2aCanvasObject);

wxBEGIN_EVENT_TABLE(d2aLayerInfo, d2aCanvasObject) EVT_COM_EVENT(d2aLayerInfo::OnComEvent) wxEND_EVENT_TABLE()

    namespace
{

    d2aPropertyIdTable& LayerInfoIds()
    {
        // Created on first use, so the table exists when RegisterPropertyIds fills it during
        // static initialisation, whatever the order of the source files.
        static d2aPropertyIdTable table;
        return table;
    }

    // Hands out a reference to the pointer itself, so that d2aSetNullLayerInfo can replace the
    // object. The first call creates a default one and holds a reference to it.
    d2aLayerInfo*& NullLayerInfo()
    {
        static d2aLayerInfo* info = [] {
            auto* made = new d2aLayerInfo();
            made->SmrtPtrOwn();
            return made;
        }();
        return info;
    }

} // namespace

d2aLayerInfo* d2aNullLayerInfo()
{
    return NullLayerInfo();
}

void d2aSetNullLayerInfo(d2aLayerInfo* info)
{
    d2aLayerInfo*& current = NullLayerInfo();
    // The new object is owned before the old one is released: if both are the same, the count
    // never falls to zero in between. Null is accepted and leaves no null layer info at all.
    if (info)
        info->SmrtPtrOwn();
    if (current)
        current->SmrtPtrRelease();
    current = info;
}

d2aPropertyIdString* d2aLayerInfo::PropIdLayerName = nullptr;
d2aPropertyIdBool* d2aLayerInfo::PropIdLayerSelectable = nullptr;
d2aPropertyIdBool* d2aLayerInfo::PropIdLayerVisible = nullptr;
d2aPropertyIdBool* d2aLayerInfo::PropIdReadLayer = nullptr;
d2aPropertyIdUint16* d2aLayerInfo::PropIdOrder = nullptr;
d2aPropertyIdUint16* d2aLayerInfo::PropIdInMap = nullptr;
d2aPropertyIdUint16* d2aLayerInfo::PropIdOutMap = nullptr;

// Runs during static initialisation of this file, after the statics above.
const bool d2aLayerInfo::sm_propertyIdsRegistered = d2aLayerInfo::RegisterPropertyIds();

bool d2aLayerInfo::RegisterPropertyIds()
{
    // Member-bound and announced, so that a dialog's change reaches the
    // drawing as a layer change.
    const std::uint32_t notify = d2aPropertyId::NotifyChange;
    // Each id is tied to the member that holds its value, so a change by property writes the
    // member without going through a setter. OnComEvent and OnPropertyChanged therefore take care
    // of the change stamp.
    AddPropertyId(PropIdLayerName = new d2aPropertyIdString("layerName", notify, &d2aLayerInfo::m_layerName));
    AddPropertyId(PropIdLayerSelectable =
                      new d2aPropertyIdBool("layerSelectable", notify, &d2aLayerInfo::m_selectable));
    AddPropertyId(PropIdLayerVisible =
                      new d2aPropertyIdBool("layerVisible", notify, &d2aLayerInfo::m_visible));
    AddPropertyId(PropIdReadLayer = new d2aPropertyIdBool("readlayer", notify, &d2aLayerInfo::m_read));
    AddPropertyId(PropIdOrder = new d2aPropertyIdUint16("order", notify, &d2aLayerInfo::m_order));
    AddPropertyId(PropIdInMap = new d2aPropertyIdUint16("inmap", notify, &d2aLayerInfo::m_inmap));
    AddPropertyId(PropIdOutMap = new d2aPropertyIdUint16("outmap", notify, &d2aLayerInfo::m_outmap));
    return true;
}

bool d2aLayerInfo::AddPropertyId(d2aPropertyId* id)
{
    return LayerInfoIds().Add(id);
}

d2aLayerInfo::d2aLayerInfo() = default;

// One number serves as layer, order and both map entries: index 7 gives order 7, inmap 7 and
// outmap 7 until they are set apart.
d2aLayerInfo::d2aLayerInfo(std::uint16_t index, const wxString& name)
    : m_order(index), m_inmap(index), m_outmap(index), m_layerName(name)
{
    wxASSERT_MSG(index < FirstReserved, " wxLAYER_ALL layer is reserved do not use");
    m_layer = index;
    StoreFill(d2aFill(wxColour(0, 0, 0, 255), d2aFILL_SOLID));
    StoreStroke(d2aStroke(wxColour(255, 0, 0, 255), 0, d2aSTROKE_SOLID));
}

// Each field is listed by hand, so a new one must be added here or clones will carry its default.
// The change stamp is not taken over from the source.
d2aLayerInfo::d2aLayerInfo(const d2aLayerInfo& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs), m_selectable(other.m_selectable), m_visible(other.m_visible),
      m_read(other.m_read), m_available(other.m_available), m_order(other.m_order), m_inmap(other.m_inmap),
      m_outmap(other.m_outmap), m_width(other.m_width), m_height(other.m_height),
      m_layerName(other.m_layerName), m_feature(other.m_feature), m_subfeature(other.m_subfeature),
      m_type(other.m_type), m_spanFrom(other.m_spanFrom), m_spanTo(other.m_spanTo),
      m_description(other.m_description), m_area(other.m_area), m_polarity(other.m_polarity)
{
}

void d2aLayerInfo::Changed()
{
    // The number comes from the counter that the layer table uses too, so no two changes share a
    // stamp and the table can detect a change by comparing for equality.
    m_changeStamp = d2aNewLayersChangeStamp();
}

void d2aLayerInfo::SetPending(bool pending)
{
    // Style, layer number and list changes of the canvas object all mark it
    // pending; clearing the mark after an update pass changes nothing.
    d2aCanvasObject::SetPending(pending);
    if (pending)
        Changed();
}

void d2aLayerInfo::OnPropertyChanged(const d2aPropertyId* id)
{
    Changed();
    d2aCanvasObject::OnPropertyChanged(id);
}

d2aObject* d2aLayerInfo::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aLayerInfo(*this, options, refs);
}

d2aBoundingBox d2aLayerInfo::DoGetUnTransformedBbox(int) const
{
    // The layer's rectangle runs from its local origin to width and height; drawing and hit test
    // use the same two fields and must stay in step with it.
    return d2aBoundingBox(0, 0, m_width, m_height);
}

void d2aLayerInfo::DoRender(d2aIterC& ic, int)
{
    // The last argument is the corner radius, so 0 draws plain corners.
    ic.GetDrawer2D()->DrawRoundedRectangle(0, 0, m_width, m_height, 0);
}

bool d2aLayerInfo::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    // Anywhere in the rectangle or within twice the margin of it.
    const double margin = 2 * ic.GetTransformedHitMargin();
    // The minimum and maximum allow for a negative size. With a hit margin of 1.5 the margin is 3:
    // a width of 100 accepts x from -3 to 103, a width of -40 accepts -43 to 3.
    const auto within = [margin](double v, double end) {
        return v >= std::min(0.0, end) - margin && v <= std::max(0.0, end) + margin;
    };
    if (!within(hitEvent.x, m_width) || !within(hitEvent.y, m_height))
        return false;
    d2aHitResult result;
    result.m_hit = d2aHitResult::HIT_FILL;
    hitEvent.SetHitResult(result);
    return true;
}

// ------------------------------------------------------------- property ids

const d2aPropertyId* d2aLayerInfo::GetPropertyIdByName(const wxString& name) const
{
    // The layer's own ids are searched first, so they win over an id of the same name in the base
    // class.
    if (const d2aPropertyId* id = LayerInfoIds().Find(name))
        return id;
    return d2aCanvasObject::GetPropertyIdByName(name);
}

bool d2aLayerInfo::HasPropertyId(const d2aPropertyId* id) const
{
    return LayerInfoIds().Has(id) || d2aCanvasObject::HasPropertyId(id);
}

void d2aLayerInfo::CollectProperties(d2aNamedPropertyList& list, const d2aPropertyId* id, std::uint32_t mask)
{
    // Both tables contribute: the layer's own properties come first, then those of every canvas
    // object.
    LayerInfoIds().Collect(this, list, id, mask);
    d2aCanvasObject::CollectProperties(list, id, mask);
}

d2aNamedProperty* d2aLayerInfo::FindPropertyByName(const wxString& name)
{
    if (const d2aPropertyId* id = LayerInfoIds().Find(name))
        return FindProperty(id, 0).Get();
    return d2aCanvasObject::FindPropertyByName(name);
}

void d2aLayerInfo::OnComEvent(d2aComEvent& event)
{
    // Stamped before the base class handles the event, so that whoever looks at the table during
    // that handling already sees the layer as changed.
    if (event.GetId() == d2aComEvent::sm_propertyChanged)
        Changed();
    // First what every canvas object does with a change.
    OnPropertyChangeEvent(event);
    if (event.GetId() != d2aComEvent::sm_propertyChanged || !m_root)
        return;
    const d2aPropertyId* id = event.GetPropertyId();
    // The root hears of it as a change of the layers, with the id of the property that changed.
    // Other events stop above, and so does a layer that is not in a drawing, as it has no root to
    // tell.
    d2aComEvent changed(this, id, d2aLayers::LayersChanged);
    m_root->ProcessEvent(changed);
}

// -------------------------------------------------------------------- file form

void d2aLayerInfo::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                          d2aObjectList* towrite)
{
    d2aCanvasObject::DoSave(parent, out, part, towrite);
    // The base class takes part in each pass, while the layer's own values are attributes and
    // belong to this pass alone.
    if (part != d2aXmlSer_attrib)
        return;
    // Written for every layer of every drawing: the names go as prepared
    // pieces.
    out.WritePreparedBool(" layervisible=\"", m_visible);
    out.WritePreparedBool(" layerselectable=\"", m_selectable);
    out.WritePreparedBool(" readlayer=\"", m_read);
    out.WritePreparedAttribute(" inmap=\"", m_inmap);
    out.WritePreparedAttribute(" outmap=\"", m_outmap);
    out.WritePreparedAttribute(" order=\"", m_order);
    // The usual size of 100 is left out. DoLoad puts in 100 for a missing attribute, so the two
    // numbers have to be changed together.
    if (m_width != 100)
        out.WriteAttribute("width", m_width);
    if (m_height != 100)
        out.WriteAttribute("height", m_height);
    out.WritePreparedAttribute(" description=\"", m_description);
    out.WritePreparedAttribute(" feature=\"", m_feature);
    out.WritePreparedAttribute(" subfeature=\"", m_subfeature);
    out.WritePreparedAttribute(" type=\"", m_type);
    out.WritePreparedBool(" polarity=\"", m_polarity);
    // Both ends share one attribute: from 1 to 4 is written as 1:4, which DoLoad splits at the
    // first colon.
    out.WriteAttributeJoined("span", m_spanFrom, ':', m_spanTo);
    out.WriteAttribute("area", m_area);
}

void d2aLayerInfo::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aCanvasObject::DoLoad(parent, in, part);
    // Runs in each pass of the load, before the early return, so that reading a layer counts as a
    // change.
    Changed();
    if (part != d2aXmlSer_attrib)
        return;
    m_width = in.GetAttributeValueDouble("width", 100);
    m_height = in.GetAttributeValueDouble("height", 100);
    m_layerName = in.GetAttributeValue("name", m_layerName);
    // Missing map and order entries fall back to the layer number, so the base class must have
    // loaded before: layer 12 without these attributes gets 12 for all three.
    m_inmap = in.GetAttributeValueNumber<std::uint16_t>("inmap", m_layer);
    m_outmap = in.GetAttributeValueNumber<std::uint16_t>("outmap", m_layer);
    m_order = in.GetAttributeValueNumber<std::uint16_t>("order", m_layer);
    m_read = in.GetAttributeValueBool("readlayer", m_read);
    m_visible = in.GetAttributeValueBool("layervisible", m_visible);
    m_selectable = in.GetAttributeValueBool("layerselectable", m_selectable);
    m_description = in.GetAttributeValue("description", m_description);
    m_feature = in.GetAttributeValue("feature", m_feature);
    m_subfeature = in.GetAttributeValue("subfeature", m_subfeature);
    m_type = in.GetAttributeValue("type", m_type);
    m_polarity = in.GetAttributeValueBool("polarity", m_polarity);
    const wxString span = in.GetAttributeValue("span", m_spanFrom + ":" + m_spanTo);
    // The part before the first colon is returned and the rest goes into the second field. 1:4
    // gives 1 and 4; a text without a colon goes wholly into the first field and empties the
    // second.
    m_spanFrom = span.BeforeFirst(':', &m_spanTo);
    m_area = in.GetAttributeValueDouble("area", m_area);
}
