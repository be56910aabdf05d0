/*
 * Carries out style and layer changes as commands. Those for one object and for the central style
 * undo by exchange: a run swaps the carried value with the current one, and a second run swaps it
 * back. The masked commands work on several children and keep lists of former values, matched by
 * index with the objects they belong to. Commands that use the central style or the layer groups
 * reach the habitat through the drawing's command processor and change nothing when there is none.
 */
#include <derav2a/canvas/src/drawing/d2aStyleCommands.h>
#include <derav2a/general/d2aFileChooser.h>

#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aCommandProcessor.h>

#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace
{

// Layers from this number on do not exist.
constexpr std::int32_t StyleLayerLimit = 32767;

d2aHabitat* HabitatOf(const d2aCommand& command)
{
    d2aHabitat* habitat = d2aCanvasCommandProcessor::GetDrawingHabitat(&command);
    // The assertion only reports in debug builds; a null habitat is still returned, so callers
    // test the result before using it.
    wxASSERT_MSG(habitat, "a style command runs only in the command processor of a drawing");
    return habitat;
}

// The central-style exchange: the habitat takes the carried value and the
// command keeps the one it replaced, so that the next run reverses it.
template <class Value, class Read, class Write>
bool ExchangeWithHabitat(const d2aCommand& command, Value& carried, Read read, Write write)
{
    d2aHabitat* habitat = HabitatOf(command);
    if (!habitat)
        return false;
    // The old value has to be read before the write replaces it, or undo would have nothing to put
    // back.
    Value old = read(*habitat);
    write(*habitat, carried);
    carried = old;
    return true;
}

// Compares what GetData returns, not the single attributes; two styles without data count as the
// same.
template <class Style> bool SameData(const Style& a, const Style& b)
{
    return a.GetData() == b.GetData();
}

} // namespace

// ------------------------------------------------------------ one object

d2aCommand_ChangeCanvasObjectStyle::d2aCommand_ChangeCanvasObjectStyle(d2aCanvasObject* object,
                                                                       const d2aFill& fill)
    : d2aCommand(true, d2aCommandId_SetCanvasObjectFillStyle, d2aCommandId_SetCanvasObjectStyle),
      m_object(object), m_fill(fill), m_isFill(true)
{
}

d2aCommand_ChangeCanvasObjectStyle::d2aCommand_ChangeCanvasObjectStyle(d2aCanvasObject* object,
                                                                       const d2aStroke& stroke)
    : d2aCommand(true, d2aCommandId_SetCanvasObjectStrokeStyle, d2aCommandId_SetCanvasObjectStyle),
      m_object(object), m_stroke(stroke), m_isFill(false)
{
}

bool d2aCommand_ChangeCanvasObjectStyle::Do()
{
    // The exchange also runs for an empty style, so that an object that had
    // none of its own has none again after the undo.
    if (m_isFill) {
        // The former fill is copied before SetFill replaces it. With fill A on the object and B in
        // the command, one run leaves B on the object and A in the command, and the next run turns
        // that round.
        const d2aFill old = m_object->GetFill();
        m_object->SetFill(m_fill);
        m_fill = old;
    } else {
        const d2aStroke old = m_object->GetStroke();
        m_object->SetStroke(m_stroke);
        m_stroke = old;
    }
    return true;
}

// --------------------------------------------------------- central style

wxIMPLEMENT_DYNAMIC_CLASS(d2aCommand_SetFill, d2aObject);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCommand_SetStroke, d2aObject);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCommand_SetFillColour, d2aObject);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCommand_SetStrokeColour, d2aObject);
// Creation through the class information needs a default constructor, which the default argument
// provides. A command made that way carries action 0 with an empty list, so running it empties
// group A.
wxIMPLEMENT_DYNAMIC_CLASS(d2aCommand_SetLayerGroup, d2aObject);

namespace
{

// Where the habitat keeps its central fill and stroke.
template <class Style> struct CentralPart;
// The specialisation is picked by Style at compile time, so one Do body serves fills and strokes.
// The getter and setter must name the same central style, or the exchange would not reverse
// itself.
template <> struct CentralPart<d2aFill> {
    static constexpr auto Get = &d2aHabitat::GetOwnFill;
    static constexpr auto Set = &d2aHabitat::SetFill;
};
template <> struct CentralPart<d2aStroke> {
    static constexpr auto Get = &d2aHabitat::GetOwnStroke;
    static constexpr auto Set = &d2aHabitat::SetStroke;
};

} // namespace

template <class Derived, class Style, bool ColourOnly, const d2aCommandId& Id>
bool d2aCentralStyleCommand<Derived, Style, ColourOnly, Id>::Do()
{
    using Part = CentralPart<Style>;
    return ExchangeWithHabitat(
        *this, m_value,
        [](d2aHabitat& h) -> Value {
            if constexpr (ColourOnly)
                return (h.*Part::Get)().GetColour();
            else
                return (h.*Part::Get)();
        },
        [](d2aHabitat& h, const Value& value) {
            if constexpr (ColourOnly) {
                // Only the colour goes into a copy of the habitat's present style. If another
                // attribute was changed since the last run, undoing the colour leaves that
                // attribute alone instead of bringing back an older whole style.
                Style style = (h.*Part::Get)();
                style.SetColour(value);
                (h.*Part::Set)(style);
            } else {
                (h.*Part::Set)(value);
            }
        });
}

// Do is defined in this source only, so each combination the header declares extern needs its
// instantiation here; a missing one shows up as a link error in the code that uses it.
template class d2aCentralStyleCommand<d2aCommand_SetFill, d2aFill, false, d2aCommandId_SetFill>;
template class d2aCentralStyleCommand<d2aCommand_SetStroke, d2aStroke, false, d2aCommandId_SetStroke>;
template class d2aCentralStyleCommand<d2aCommand_SetFillColour, d2aFill, true, d2aCommandId_SetFillColour>;
template class d2aCentralStyleCommand<d2aCommand_SetStrokeColour, d2aStroke, true,
                                      d2aCommandId_SetStrokeColour>;

d2aCommand_SetLayerGroup::d2aCommand_SetLayerGroup(const d2aLayerGroupChange& change)
    : d2aCommand(false, d2aCommandId_SetLayerGroup, NoCommandTypeId), m_change(change)
{
}

bool d2aCommand_SetLayerGroup::Do()
{
    d2aHabitat* habitat = HabitatOf(*this);
    if (!habitat)
        return false;
    // These are references to the habitat's own lists, so the cases below take effect directly and
    // nothing is written back afterwards.
    std::vector<std::uint16_t>& groupA = habitat->GetGroupALayers();
    std::vector<std::uint16_t>& groupB = habitat->GetGroupBLayers();
    switch (m_change.action) {
    case 0:
        groupA = m_change.layers;
        break;
    case 1:
        groupB = m_change.layers;
        break;
    case 2:
        // No search for the number comes first: appending 7 to {3, 5} gives {3, 5, 7}, and
        // appending it again lists it twice.
        groupA.push_back(m_change.layer);
        break;
    case 3:
        groupB.push_back(m_change.layer);
        break;
    case 4:
        groupA.clear();
        break;
    case 5:
        groupB.clear();
        break;
    default:
        break;
    }
    return false;
}

d2aObject* d2aCommand_SetLayerGroup::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_SetLayerGroup(m_change);
}

// --------------------------------------------------------- masked children

d2aCommand_SetFillStrokeMask::d2aCommand_SetFillStrokeMask(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask)
    : d2aChosenChildrenCommandT(d2aCommandId_SetFillStrokeMask, parent, mask)
{
}

bool d2aCommand_SetFillStrokeMask::Do()
{
    d2aHabitat* habitat = HabitatOf(*this);
    if (!habitat)
        return false;
    // Lists left from an earlier run are dropped, because Undo pairs entry n of both with
    // m_objects[n]. The loop therefore adds one fill and one stroke per chosen child, in the order
    // of the choice.
    m_fills.clear();
    m_strokes.clear();
    for (const d2aCanvasObjectPtr& child : Choose()) {
        m_fills.push_back(child->GetFill());
        m_strokes.push_back(child->GetStroke());
        child->SetFill(habitat->GetOwnFill());
        child->SetStroke(habitat->GetOwnStroke());
    }
    return true;
}

bool d2aCommand_SetFillStrokeMask::Undo()
{
    for (std::size_t n = 0; n < m_objects.size(); ++n) {
        m_objects[n]->SetFill(m_fills[n]);
        m_objects[n]->SetStroke(m_strokes[n]);
    }
    // This has to run before m_objects is cleared, while the chosen objects are still listed.
    KeepChoiceForRedo();
    m_objects.clear();
    m_fills.clear();
    m_strokes.clear();
    return true;
}

d2aCommand_SetLayerMask::d2aCommand_SetLayerMask(d2aCanvasObject* parent, std::int32_t layer,
                                                 d2aCanvasOFlagsMask mask)
    : d2aChosenChildrenCommand(d2aCommandId_SetLayerMask, parent, mask), m_layer(layer)
{
}

bool d2aCommand_SetLayerMask::PreDo()
{
    // The check comes before any child is touched, so a refused layer leaves the drawing as it
    // was.
    if (LayerExists())
        return true;
    wxMessageBox(_("Target Layer is not available"), _("Layers"), wxOK | wxICON_INFORMATION,
                 d2aDialogParent());
    return false;
}

bool d2aCommand_SetLayerMask::Do()
{
    // Do checks again by itself because the layer is narrowed to 16 bits below. The last accepted
    // number is 32766; without the check, -1 would become layer 65535.
    if (!LayerExists())
        return false;
    m_previousLayers.clear();
    for (const d2aCanvasObjectPtr& child : Choose()) {
        m_previousLayers.push_back(child->GetLayer());
        child->SetLayer(static_cast<std::uint16_t>(m_layer));
    }
    return true;
}

bool d2aCommand_SetLayerMask::Undo()
{
    // Each child returns to its own former layer: two children moved from layers 2 and 9 to layer
    // 4 go back to 2 and 9.
    for (std::size_t n = 0; n < m_objects.size(); ++n)
        m_objects[n]->SetLayer(m_previousLayers[n]);
    KeepChoiceForRedo();
    m_objects.clear();
    m_previousLayers.clear();
    return true;
}

d2aObject* d2aCommand_SetLayerMask::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    // The copy gets the parent, layer and mask only; the saved layers belong to this command's own
    // run.
    return new d2aCommand_SetLayerMask(m_parent.Get(), m_layer, m_mask);
}

d2aCommand_SetFillStrokeExtMask::d2aCommand_SetFillStrokeExtMask(d2aCanvasObject* parent,
                                                                 const d2aExtStroke& stroke,
                                                                 const d2aExtFill& fill,
                                                                 d2aCanvasOFlagsMask mask)
    : d2aCommandMasked(parent, nullptr, mask, d2aCanvasOFlags::Selected2, false, false,
                       d2aCommandId_SetFillStrokeExtMask),
      m_extStroke(stroke), m_extFill(fill)
{
    SetModifies(true);
}

bool d2aCommand_SetFillStrokeExtMask::Do()
{
    if (!OpenGroup())
        return false;
    d2aCommandMasked::Do();
    for (const d2aCanvasObjectPtr& object : GetRecordedObjects()) {
        // What undo puts back: the object's own style, none where it had
        // none, not its layer's that the change started from.
        const d2aStroke ownStroke = object->GetStroke();
        const d2aFill ownFill = object->GetFill();
        d2aStroke stroke = ownStroke;
        d2aFill fill = ownFill;
        d2aLayers* layers = object->GetLayerSetup();
        // These flags remember that the starting style is borrowed from the layer, which decides
        // below whether an empty result counts as a change. Without a layer setup the change
        // starts from the empty style itself.
        const bool strokeFromLayer = !stroke.GetData() && layers;
        const bool fillFromLayer = !fill.GetData() && layers;
        if (strokeFromLayer)
            stroke = layers->GetStroke(object->GetLayer());
        if (fillFromLayer)
            fill = layers->GetFill(object->GetLayer());

        const d2aStroke newStroke = m_extStroke.Get(stroke);
        bool changed = false;
        // A stroke is set only if it differs from the starting one, and an empty result is skipped
        // where the start was the layer's, as the object has no stroke of its own to remove. So an
        // object drawn with its layer's red stroke gets its own stroke when the result is blue,
        // but stays without one when the result is still the layer's or is empty.
        if (!SameData(newStroke, stroke) && !(!newStroke.GetData() && strokeFromLayer)) {
            object->SetPending(true);
            object->SetStroke(newStroke);
            changed = true;
        }
        const d2aFill newFill = m_extFill.Get(fill);
        // The same rule holds for the fill, with one more condition: objects that do not report
        // themselves as filled keep the fill they have.
        if (!SameData(newFill, fill) && !(!newFill.GetData() && fillFromLayer) && object->GetFilled()) {
            object->SetPending(true);
            object->SetFill(newFill);
            changed = true;
        }
        if (!changed)
            continue;
        // Both former styles are saved even if only one changed, since the three lists share an
        // index and ExchangeStyles sets both.
        m_changed.push_back(object);
        m_strokes.push_back(ownStroke);
        m_fills.push_back(ownFill);
    }
    CloseGroup();
    return true;
}

// Serves undo and redo alike: after each call the lists hold the styles just taken off the
// objects, ready for the opposite step. Only objects that Do really changed are visited.
void d2aCommand_SetFillStrokeExtMask::ExchangeStyles()
{
    for (std::size_t n = 0; n < m_changed.size(); ++n) {
        d2aCanvasObject* object = m_changed[n].Get();
        const d2aStroke stroke = object->GetStroke();
        const d2aFill fill = object->GetFill();
        object->SetStroke(m_strokes[n]);
        object->SetFill(m_fills[n]);
        object->SetPending(true);
        m_strokes[n] = stroke;
        m_fills[n] = fill;
    }
}

bool d2aCommand_SetFillStrokeExtMask::Undo()
{
    d2aCommandMasked::Undo();
    ExchangeStyles();
    return true;
}

bool d2aCommand_SetFillStrokeExtMask::Redo()
{
    // The order is the reverse of Undo's, where the base class goes first and the styles follow.
    ExchangeStyles();
    d2aCommandMasked::Redo();
    return true;
}
