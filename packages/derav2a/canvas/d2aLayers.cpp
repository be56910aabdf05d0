// The layer table: layers by number, name and order, switches of all layers
// at once, and the layer file.
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aWalkers.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <derav2a/general/d2aAtomicFile.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aPropertyId.h>
#include <derav2a/general/d2aRegularFile.h>
#include <derav2a/xmlparse/d2aIOHandlerCVG.h>

#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

wxIMPLEMENT_DYNAMIC_CLASS(d2aLayers, d2aCanvasObject);

// The event types are handed out at start-up, so they can differ from run to run and must not be
// stored.
const d2aSignal d2aLayers::LayersChanged = wxNewEventType();
const d2aSignal d2aLayers::AvailableChanged = wxNewEventType();
const d2aSignal d2aLayers::VisibleAllChanged = wxNewEventType();
const d2aSignal d2aLayers::SelectableAllChanged = wxNewEventType();
const d2aSignal d2aLayers::ReadAllChanged = wxNewEventType();
const d2aSignal d2aLayers::OutlineAllChanged = wxNewEventType();

d2aPropertyIdBool* d2aLayers::PropIdVisibleAll = nullptr;
d2aPropertyIdBool* d2aLayers::PropIdReadAll = nullptr;
d2aPropertyIdBool* d2aLayers::PropIdSelectableAll = nullptr;

namespace
{

d2aPropertyIdTable& LayersIds()
{
    // Built on first use, so it is ready when the static registration below adds the ids.
    static d2aPropertyIdTable table;
    return table;
}

// Colours of new layers only need to tell layers apart.
wxColour RandomColour()
{
    // The generator starts from its default seed, so the sequence of colours is the same in each
    // run of the program.
    static std::minstd_rand generator;
    // The remainder keeps each component between 0 and 253.
    const auto component = [] { return static_cast<unsigned char>(generator() % 254); };
    // Three separate statements fix the order of the draws; as arguments of one call they could be
    // evaluated in any order.
    const unsigned char red = component();
    const unsigned char green = component();
    const unsigned char blue = component();
    return wxColour(red, green, blue, 255);
}

// The null layer info goes after every other layer.
template <class Key> auto SortBy(Key key, bool descending)
{
    return [key, descending](const d2aLayerInfoPtr& a, const d2aLayerInfoPtr& b) {
        const d2aLayerInfo* null = d2aNullLayerInfo();
        // With the null info as a, or as both, the answer is false; with it as b alone, true. So
        // it goes last in either direction, and equal elements never compare as less, which
        // std::sort requires.
        if (a.Get() == null || b.Get() == null)
            return b.Get() == null && a.Get() != null;
        return descending ? key(*b) < key(*a) : key(*a) < key(*b);
    };
}

// The stamp of a child of the table; a child that is no layer has none.
// Asked of every layer for every drawing made: the exact class is
// compared first, which is cheaper than the cast.
std::uint64_t ChildChangeStamp(const d2aCanvasObject* child)
{
    if (child && child->GetClassInfo() == wxCLASSINFO(d2aLayerInfo))
        return static_cast<const d2aLayerInfo*>(child)->GetChangeStamp();
    // Catches classes derived from the layer info, and a null child, which ends up with stamp 0.
    const auto* layer = dynamic_cast<const d2aLayerInfo*>(child);
    return layer ? layer->GetChangeStamp() : 0;
}

} // namespace

std::uint64_t d2aNewLayersChangeStamp()
{
    // The first stamp handed out is 1, so 0 stays free for children that are no layers.
    static std::uint64_t last = 0;
    return ++last;
}

const bool d2aLayers::sm_propertyIdsRegistered = d2aLayers::RegisterPropertyIds();

bool d2aLayers::RegisterPropertyIds()
{
    // Unlike the ids of a single layer, these are bound to no member of the table and carry no
    // flags.
    AddPropertyId(PropIdVisibleAll = new d2aPropertyIdBool("visibleAll", 0));
    AddPropertyId(PropIdReadAll = new d2aPropertyIdBool("readAll", 0));
    AddPropertyId(PropIdSelectableAll = new d2aPropertyIdBool("selectableAll", 0));
    return true;
}

bool d2aLayers::AddPropertyId(d2aPropertyId* id)
{
    return LayersIds().Add(id);
}

const d2aPropertyId* d2aLayers::GetPropertyIdByName(const wxString& name) const
{
    if (const d2aPropertyId* id = LayersIds().Find(name))
        return id;
    return d2aCanvasObject::GetPropertyIdByName(name);
}

bool d2aLayers::HasPropertyId(const d2aPropertyId* id) const
{
    return LayersIds().Has(id) || d2aCanvasObject::HasPropertyId(id);
}

void d2aLayers::CollectProperties(d2aNamedPropertyList& list, const d2aPropertyId* id, std::uint32_t mask)
{
    LayersIds().Collect(this, list, id, mask);
    d2aCanvasObject::CollectProperties(list, id, mask);
}

d2aNamedProperty* d2aLayers::FindPropertyByName(const wxString& name)
{
    if (const d2aPropertyId* id = LayersIds().Find(name))
        return FindProperty(id, 0).Get();
    return d2aCanvasObject::FindPropertyByName(name);
}

// ------------------------------------------------------------ construction

d2aLayers::d2aLayers()
{
    // Marks the indexes of the empty table as valid for zero children.
    UpdateIndexes();
}

d2aLayers::d2aLayers(const d2aLayers& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs)
{
    // The indexes are not copied, since they would point to the layers of the other table. They
    // are built afresh from the children cloned by the base class.
    SetPending(true);
    UpdateIndexes();
}

d2aObject* d2aLayers::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    // A table shared by two drawings would let one change the other's
    // layers: copies are always deep.
    wxASSERT_MSG((options & clone_deep) == clone_deep, "( options & clone_deep ) == clone_deep");
    return new d2aLayers(*this, options, refs);
}

void d2aLayers::SetPending(bool pending)
{
    d2aCanvasObject::SetPending(pending);
    // Done for either value of the flag: a needless rebuild costs little, a stale index would
    // answer with the wrong layer.
    m_indexesValid = false;
    // Releasing layers and reading the table mark it pending.
    if (pending)
        m_changeStamp = d2aNewLayersChangeStamp();
}

void d2aLayers::OnPropertyChanged(const d2aPropertyId* id)
{
    // Stamped before the base class passes the change on, so a record taken earlier no longer
    // matches by then.
    m_changeStamp = d2aNewLayersChangeStamp();
    d2aCanvasObject::OnPropertyChanged(id);
}

void d2aLayers::RecordChanges(std::vector<std::uint64_t>& record) const
{
    // The table's stamp comes first, then one stamp per child in list order. A table with stamp 12
    // and two layers with stamps 5 and 9 gives {12, 5, 9}; IsAsRecorded relies on this layout.
    record.assign(1, m_changeStamp);
    if (m_childobjects != wxNullCanvasObjectList)
        for (const d2aCanvasObjectPtr& child : *m_childobjects)
            record.push_back(ChildChangeStamp(child.Get()));
}

bool d2aLayers::IsAsRecorded(const std::vector<std::uint64_t>& record) const
{
    // Asked for every drawing made: compared in place, nothing is built.
    if (record.empty() || record.front() != m_changeStamp || record.size() != 1 + GetChildObjectsCount())
        return false;
    // The sizes agreed above, so for the shared empty list there is nothing left to compare.
    if (m_childobjects == wxNullCanvasObjectList)
        return true;
    // The size check guarantees one entry for each child, so the iterator cannot run past the end.
    // Order counts as well: swapping the layers with stamps 5 and 9 makes the record differ.
    auto stamp = record.begin() + 1;
    for (const d2aCanvasObjectPtr& child : *m_childobjects)
        if (*stamp++ != ChildChangeStamp(child.Get()))
            return false;
    return true;
}

bool d2aLayers::DoUpdate(int, const d2aBoundingBox&, const d2aBoundingBox&, const d2aBoundingBox&)
{
    // True is returned only if the indexes had to be rebuilt.
    if (GetIndexesValid())
        return false;
    UpdateIndexes();
    return true;
}

// ----------------------------------------------------------------- indexes

void d2aLayers::ClearIndexes()
{
    // The containers hold references to the layers, so clearing them also lets go of those;
    // SaveLayers depends on that.
    m_indexesValid = false;
    m_layerIndex.clear();
    m_nameIndex.clear();
    m_layerSort.clear();
    m_orderIndex.clear();
    m_reverseOrderIndex.clear();
}

bool d2aLayers::GetIndexesValid() const
{
    // A child appended or erased by the list operations changes the count.
    return m_indexesValid && m_indexedChildren == GetChildObjectsCount();
}

void d2aLayers::UpdateIndexes()
{
    // Every lookup calls this first, so the usual case has to end here without work.
    if (GetIndexesValid())
        return;
    ClearIndexes();
    m_indexesValid = true;
    // The count is kept next to the flag, so that GetIndexesValid can notice a child added or
    // removed without SetPending.
    m_indexedChildren = GetChildObjectsCount();
    if (m_childobjects != wxNullCanvasObjectList) {
        for (const d2aCanvasObjectPtr& child : *m_childobjects) {
            // Children that are no layers stay out of the indexes, though they are part of the
            // count above.
            auto* layer = dynamic_cast<d2aLayerInfo*>(child.Get());
            if (!layer)
                continue;
            const std::uint16_t number = layer->GetLayer();
            // A doubled number or name draws a warning and the later child wins in the two maps.
            // If two children have number 3, GetLayerInfo(3) returns the second, while the three
            // sorted lists still hold both.
            const auto byNumber = m_layerIndex.find(number);
            if (byNumber != m_layerIndex.end() && byNumber->second.Get() != layer)
                wxLogWarning(_("layer index %d defined twice"), int(number));
            m_layerSort.emplace_back(layer);
            m_orderIndex.emplace_back(layer);
            m_reverseOrderIndex.emplace_back(layer);
            const auto byName = m_nameIndex.find(layer->GetName());
            if (byName != m_nameIndex.end() && byName->second.Get() != layer)
                wxLogWarning(_("layer name %s defined twice, was %d set to %d"), layer->GetName(),
                             int(byName->second->GetLayer()), int(number));
            m_layerIndex[number] = layer;
            m_nameIndex[layer->GetName()] = layer;
        }
    }
    // The sort is not stable, so layers with equal keys may come out in any order among
    // themselves.
    std::sort(m_layerSort.begin(), m_layerSort.end(),
              SortBy([](const d2aLayerInfo& l) { return l.GetLayer(); }, false));
    std::sort(m_orderIndex.begin(), m_orderIndex.end(),
              SortBy([](const d2aLayerInfo& l) { return l.GetOrder(); }, false));
    std::sort(m_reverseOrderIndex.begin(), m_reverseOrderIndex.end(),
              SortBy([](const d2aLayerInfo& l) { return l.GetOrder(); }, true));
}

const d2aLayerIndex& d2aLayers::GetLayerIndex()
{
    // The reference is to the member itself: a later rebuild changes the contents under a caller
    // who keeps it or is still iterating.
    UpdateIndexes();
    return m_layerIndex;
}

const d2aLayerSort& d2aLayers::GetLayerSort()
{
    UpdateIndexes();
    return m_layerSort;
}

const d2aLayerSort& d2aLayers::GetOrderIndex()
{
    UpdateIndexes();
    return m_orderIndex;
}

const d2aLayerSort& d2aLayers::GetReverseOrderIndex()
{
    UpdateIndexes();
    return m_reverseOrderIndex;
}

// ----------------------------------------------------------- adding layers

d2aLayerInfo* d2aLayers::AppendNewLayer(std::uint16_t layer, const wxString& name)
{
    auto* info = new d2aLayerInfo(layer, name);
    const wxColour fill = RandomColour();
    const wxColour stroke = RandomColour();
    info->SetFill(d2aFill(fill, d2aFILL_SOLID));
    info->SetStroke(d2aStroke(stroke, 0, d2aSTROKE_SOLID));
    Append(info);
    m_changeStamp = d2aNewLayersChangeStamp();
    // The indexes are rebuilt at once, because GetLayerInfo reads the new entry straight from the
    // map after this returns.
    m_indexesValid = false;
    UpdateIndexes();
    return info;
}

void d2aLayers::AddIfMissing(int layer)
{
    UpdateIndexes();
    const auto number = static_cast<std::uint16_t>(layer);
    if (m_layerIndex.count(number))
        return;
    if (m_childobjects != wxNullCanvasObjectList) {
        // The index has just said that the number is free. A child that carries it nevertheless
        // means the index does not match the list, and appending would double the number.
        const bool layerfound = std::any_of(
            m_childobjects->begin(), m_childobjects->end(),
            [number](const d2aCanvasObjectPtr& child) { return child && child->GetLayer() == number; });
        wxASSERT_MSG(!layerfound, wxString::Format("layer %d already in child, wrong index", layer));
    }
    AppendNewLayer(number, wxString::Format("Layer %d", layer));
}

std::uint16_t d2aLayers::AddLayer(const wxString& name)
{
    UpdateIndexes();
    // A known name returns its layer, so asking twice for the same name adds one layer at most.
    const auto found = m_nameIndex.find(name);
    if (found != m_nameIndex.end())
        return found->second->GetLayer();
    if (m_layerIndex.empty()) {
        AddIfMissing(0);
        return 0;
    }
    // The map is sorted by number, so its last key is the highest. Layers 0, 3 and 7 give 8 for
    // the new one; gaps are not filled.
    const int highest = m_layerIndex.rbegin()->first;
    // The highest number cannot grow further: the next one is reserved.
    wxCHECK_MSG(highest + 1 < d2aLayerInfo::FirstReserved, std::uint16_t(highest), "no layer number left");
    const auto number = static_cast<std::uint16_t>(highest + 1);
    AppendNewLayer(number, name);
    return number;
}

void d2aLayers::AddDefaultLayer()
{
    // Searches the children and not the indexes, because LoadLayers calls this while the indexes
    // are stale.
    if (m_childobjects != wxNullCanvasObjectList)
        for (const d2aCanvasObjectPtr& child : *m_childobjects)
            if (dynamic_cast<d2aLayerInfo*>(child.Get()) && child->GetLayer() == 0)
                return;
    auto* info = new d2aLayerInfo(0, "default");
    info->SetStroke(d2aStroke(wxColour(0, 255, 255, 255), 0, d2aSTROKE_SOLID));
    info->SetFill(d2aFill(wxColour(0, 0, 0, 255), d2aFILL_SOLID));
    Append(info);
    // Makes the indexes stale and gives the table a new stamp; the next lookup finds the layer.
    SetPending(true);
}

// ------------------------------------------------------------ per layer

d2aLayerInfo* d2aLayers::GetLayerInfo(std::uint16_t layer)
{
    // Every object of an update pass and every stroke of a layer asks: a
    // layer in the table is found by one search, not by a count and then
    // the search again.
    UpdateIndexes();
    if (const auto found = m_layerIndex.find(layer); found != m_layerIndex.end())
        return found->second.Get();
    // A lookup can therefore change the table: an unknown number gets a layer named after it with
    // random colours. That is why the getters below are not const and can use the result without a
    // null test.
    AddIfMissing(layer);
    return m_layerIndex[layer].Get();
}

const d2aFill& d2aLayers::GetFill(std::uint16_t layer)
{
    // The qualified call takes the canvas object's own version, bypassing virtual dispatch. The
    // reference returned belongs to the layer and is good only as long as that layer lives.
    return GetLayerInfo(layer)->d2aCanvasObject::GetFill();
}

const d2aStroke& d2aLayers::GetStroke(std::uint16_t layer)
{
    return GetLayerInfo(layer)->d2aCanvasObject::GetStroke();
}

void d2aLayers::SetFill(std::uint16_t layer, const d2aFill& fill)
{
    GetLayerInfo(layer)->d2aCanvasObject::SetFill(fill);
}

void d2aLayers::SetStroke(std::uint16_t layer, const d2aStroke& stroke)
{
    GetLayerInfo(layer)->d2aCanvasObject::SetStroke(stroke);
}

wxString d2aLayers::GetLayerName(std::uint16_t layer)
{
    return GetLayerInfo(layer)->GetName();
}

bool d2aLayers::GetVisible(std::uint16_t layer)
{
    // Asking for an unknown layer adds it, as in the other getters, and then answers with a new
    // layer's default.
    return GetLayerInfo(layer)->GetVisible();
}

bool d2aLayers::GetSelectable(std::uint16_t layer)
{
    return GetLayerInfo(layer)->GetSelectable();
}

// ------------------------------------------------------------ all layers

template <class Visit> void d2aLayers::ForEachLayer(Visit visit)
{
    // The visitor must not do anything that rebuilds the indexes, since that would clear the map
    // under this loop. Of two layers with the same number just the one in the map is visited.
    UpdateIndexes();
    for (const auto& entry : m_layerIndex)
        visit(*entry.second);
}

void d2aLayers::Signal(d2aSignal signal)
{
    // A table outside a drawing has nobody to tell, and the signal is dropped.
    if (!m_root)
        return;
    d2aComEvent event(this, signal);
    m_root->ProcessEvent(event);
}

void d2aLayers::SignalChange()
{
    Signal(LayersChanged);
}

void d2aLayers::SetVisibleAll(bool visible)
{
    ForEachLayer([visible](d2aLayerInfo& layer) { layer.SetVisible(visible); });
    // Sent once after the loop, so that a handler finds every indexed layer switched already.
    Signal(VisibleAllChanged);
}

void d2aLayers::SetSelectableAll(bool selectable)
{
    ForEachLayer([selectable](d2aLayerInfo& layer) { layer.SetSelectable(selectable); });
    Signal(SelectableAllChanged);
}

void d2aLayers::SetReadAll(bool read)
{
    ForEachLayer([read](d2aLayerInfo& layer) { layer.SetRead(read); });
    Signal(ReadAllChanged);
}

void d2aLayers::SetAvailableAll(bool available)
{
    ForEachLayer([available](d2aLayerInfo& layer) { layer.SetAvailable(available); });
    Signal(AvailableChanged);
}

void d2aLayers::SetOutlineAll(bool outline)
{
    ForEachLayer([outline](d2aLayerInfo& layer) {
        // The fill is changed as a copy and set again, so its colour and style survive and outline
        // mode can be undone. Outline true means filled false.
        d2aFill fill = layer.d2aCanvasObject::GetFill();
        fill.SetFilled(!outline);
        layer.d2aCanvasObject::SetFill(fill);
    });
    Signal(OutlineAllChanged);
}

void d2aLayers::SetAvailable(d2aCanvasObject* root)
{
    // The order matters: all switches go off first, then layer 0 goes on, then the walker goes
    // through the objects of the root. Without a root only layer 0 remains available.
    SetAvailableAll(false);
    GetLayerInfo(0)->SetAvailable(true);
    if (root) {
        d2aWalker_SetAvailable walker(this);
        walker.Start(root);
    }
}

void d2aLayers::MergeAvailable(d2aLayers* other)
{
    if (!other)
        return;
    // Each layer of the other table passes on its switch, false as well as true. A layer missing
    // here is added under its number by GetLayerInfo; name and colours are not taken from the
    // other table.
    for (const auto& entry : other->GetLayerIndex())
        GetLayerInfo(entry.first)->SetAvailable(entry.second->GetAvailable());
    // Comes last, as the loop may just have switched layer 0 off.
    GetLayerInfo(0)->SetAvailable(true);
}

// ----------------------------------------------------------------- files

void d2aLayers::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                       d2aObjectList* towrite)
{
    // The children themselves, not the indexes: their references would make
    // every layer look shared and be written with an id.
    if (part == d2aXmlSer_attrib && m_childobjects != wxNullCanvasObjectList)
        for (const d2aCanvasObjectPtr& child : *m_childobjects) {
            auto* layer = dynamic_cast<d2aLayerInfo*>(child.Get());
            // Available layers lose their temporary mark before the base class writes the
            // children; the others keep the mark they have.
            if (layer && layer->GetAvailable())
                PropIdTemporaryObject->SetValue(layer, false);
        }
    d2aCanvasObject::DoSave(parent, out, part, towrite);
}

void d2aLayers::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aCanvasObject::DoLoad(parent, in, part);
    // Loading replaces values without a setter, so the table gets its new stamp here in each pass.
    m_changeStamp = d2aNewLayersChangeStamp();
    // The file readers know no layer table, so they cannot rebuild its
    // indexes after linking; marked stale here, every lookup rebuilds them
    // (and warns of doubled numbers or names) before it answers.
    m_indexesValid = false;
}

bool d2aLayers::LoadLayers(const wxString& filename)
{
    // A FIFO would block the reader, a folder opens but never reads.
    wxString why;
    // Checked before the stream is opened, because opening a FIFO can already block.
    if (!d2aIsRegularFile(filename, &why)) {
        TheGeneralGlobal->ReportErrorF(d2aError_FileCouldNotOpen,
                                       _("Could not open layers settings file %s: %s"), filename, why);
        return false;
    }
    std::ifstream stream(filename.fn_str(), std::ios::binary);
    if (!stream) {
        TheGeneralGlobal->ReportErrorF(d2aError_FileCouldNotOpen, _("Could not open layers settings file %s"),
                                       filename);
        return false;
    }
    d2aIOHandlerCVGIn reader;
    // A fresh table takes the file, so a file that cannot be read leaves
    // the layers that were there.
    d2aSmrtPtr<d2aLayers> loaded(new d2aLayers);
    // The check and the load use the same stream and the same fresh table. Each failure up to here
    // returns before the layers of this table have been touched.
    if (!reader.CanLoad(stream, loaded.Get())) {
        TheGeneralGlobal->ReportErrorF(d2aError_LoadLayers, _("Cannot load layers from this file %s"),
                                       filename);
        return false;
    }
    if (!reader.LoadLayers(stream, loaded.Get())) {
        TheGeneralGlobal->ReportErrorF(d2aError_LoadLayers, _("Cannot load layers from this file %s"),
                                       filename);
        return false;
    }
    // From here on nothing can fail, so the old layers can go.
    ReleaseChildObjects(d2aCanvasOFlags::AllFlags);
    if (loaded->m_childobjects != wxNullCanvasObjectList)
        for (const d2aCanvasObjectPtr& layer : *loaded->m_childobjects) {
            if (!layer)
                continue;
            // The numbers from 32766 on stand for all layers.
            if (layer->GetLayer() >= d2aLayerInfo::FirstReserved) {
                // A reserved layer is reported and left out, but the rest of the file is still
                // taken.
                TheGeneralGlobal->ReportErrorF(d2aError_LoadLayers,
                                               _("Layer %d of file %s is reserved, skipped"),
                                               int(layer->GetLayer()), filename);
                continue;
            }
            Append(layer.Get());
        }
    // The list has been replaced, perhaps by one of the same length, which the child count alone
    // would not show; the mark makes the indexes stale. The default layer is added before they are
    // rebuilt, so it is included.
    SetPending(true);
    AddDefaultLayer();
    UpdateIndexes();
    return true;
}

bool d2aLayers::SaveLayers(const wxString& filename)
{
    // The indexes hold the layers too; without them only layers that are
    // really shared count as shared and get private copies.
    ClearIndexes();
    if (m_childobjects != wxNullCanvasObjectList)
        m_childobjects->MakeUnique();
    // The whole text is built in memory first, so a writer that fails leaves an existing file as
    // it was.
    std::ostringstream text;
    d2aIOHandlerCVGOut writer;
    if (!writer.SaveLayers(text, this))
        return false;
    const std::string bytes = text.str();
    wxString error;
    // The indexes stay empty after saving, whether or not this succeeds; the next lookup builds
    // them again.
    if (!d2aAtomicFile::WriteFile(filename, bytes.data(), bytes.size(), d2aAtomicFile::DefaultMode, &error)) {
        TheGeneralGlobal->ReportError(d2aError_FileCouldNotOpen, error);
        return false;
    }
    return true;
}
