/*
 * Lets an object in one drawing show the contents of another through a shared cameleon, with
 * parameter pins standing in for the inner ports. The constructors and LinkReference settle which
 * appearance is shown and record its class name, by which a copied cameleon is searched for the
 * matching appearance. Updating, drawing and hit testing pass through the appearance's drawing,
 * bracketed by Enter and Leave and mapped by its origin. UpdatePins keeps pins and ports matched;
 * DependencyPending calls it when the cameleon's modification stamp is newer than m_lastUpdate,
 * and setting that to 0 requests a new match. DoStartEdit runs on a copy and hands the result to
 * the original by a command.
 */
#include <derav2a/canvas/d2aCameleonInst.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCameleonCommands.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aOrigin.h>
#include <derav2a/canvas/d2aParPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPort.h>
#include <derav2a/canvas/d2aVisibleParameter.h>
#include <derav2a/canvas/d2aWalkers.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <wx/intl.h>

#include <algorithm>

// Supplies the run-time class data that wxDynamicCast and creation by class name work with. The
// base named here has to agree with the class declaration, or casts to that base fail.
wxIMPLEMENT_DYNAMIC_CLASS(d2aCameleonInst, d2aHasParameters);

namespace
{

// Draws the appearance's content in place of the instance: pins, ports and
// origin markers inside it stay hidden meanwhile.
class HiddenMarkers
{
public:
    // d2aPin::ShowPins doubles as the nesting flag. An instance drawn inside another finds it
    // already false, so its guard changes nothing and its destructor restores nothing; the markers
    // come back when the outer guard ends.
    HiddenMarkers() : m_hide(d2aPin::ShowPins)
    {
        if (!m_hide)
            return;
        m_ports = std::exchange(d2aPort::RenderPorts, false);
        m_origins = d2aOrigin::GetDrawOrigins();
        d2aPin::ShowPins = false;
        d2aOrigin::SetDrawOrigins(false);
    }
    ~HiddenMarkers()
    {
        if (!m_hide)
            return;
        // m_hide holds here, so ShowPins was true on entry and needs no saved copy, unlike the
        // other two flags.
        d2aPin::ShowPins = true;
        d2aPort::RenderPorts = m_ports;
        d2aOrigin::SetDrawOrigins(m_origins);
    }
    HiddenMarkers(const HiddenMarkers&) = delete;
    HiddenMarkers& operator=(const HiddenMarkers&) = delete;

private:
    bool m_hide;
    bool m_ports = true;
    bool m_origins = true;
};

// Row 2 of the matrix holds the shift: entries (2, 0) and (2, 1) are x and y. Rotation and scale
// are left out of the result.
wxPoint2DDouble Translation(const d2aAffineMatrix& matrix)
{
    return {matrix.GetValue(2, 0), matrix.GetValue(2, 1)};
}

} // namespace

// m_appearanceName has to be the class name under which GetAppearanceByClassName finds this
// appearance, because copying looks it up again in the copied cameleon.
d2aCameleonInst::d2aCameleonInst(double x, double y, d2aDiagram* diagram)
    : d2aHasParameters(x, y), m_appearance(diagram), m_appearanceName("d2aDiagram")
{
    if (!diagram)
        return;
    SetCameleonFrom(diagram, "d2aCameleon not set in d2aDiagram");
    diagram->CreateInstancePins(this);
}

d2aCameleonInst::d2aCameleonInst(double x, double y, d2aSymbol* symbol)
    : d2aHasParameters(x, y), m_appearance(symbol), m_appearanceName("d2aSymbol")
{
    if (!symbol)
        return;
    SetCameleonFrom(symbol, "d2aCameleon not set in d2aSymbol");
    symbol->CreateInstancePins(this);
    // Looks at the direct children of the drawing's root. The parameters are deep copies with this
    // instance as parent, so that a value changed here does not alter the symbol's own.
    if (d2aDrawing* drawing = symbol->GetDrawing();
        drawing && drawing->GetRootObject()->GetChildObjectList() != wxNullCanvasObjectList)
        for (const d2aCanvasObjectPtr& child : *drawing->GetRootObject()->GetChildObjectList())
            if (wxDynamicCast(child.Get(), d2aVisibleParameter)) {
                auto* copy = static_cast<d2aVisibleParameter*>(child->Clone(clone_deep));
                copy->SetParent(this);
                copy->SetPending(true);
                Append(copy);
            }
    if (m_cameleon)
        m_cameleon->CopyInstanceParameters(this);
}

d2aCameleonInst::d2aCameleonInst(const d2aCameleonInst& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aHasParameters(other, options, refs), m_appearanceName(other.m_appearanceName),
      m_lastUpdate(d2aCameleon::CurrentStamp())
{
    // Bit 1 asks for a copy of the cameleon and 0x80 holds it back. The cameleon is cloned with
    // 0x20 cleared and 8 set, so options 0x21 become 0x09. With 0x80 set, or without a cameleon,
    // the shared branch below runs instead.
    if ((options & 1) && !(options & 0x80) && other.m_cameleon) {
        m_cameleon = static_cast<d2aCameleon*>(other.m_cameleon->Clone((options & ~0x20u) | 8, refs));
        d2aDiagram* diagram =
            wxDynamicCast(m_cameleon->GetAppearanceByClassName(m_appearanceName), d2aDiagram);
        if (!diagram)
            return;
        m_appearance = diagram;
        // Has to come before UpdatePins, which here matches pins by port pointer. A copied pin
        // still bound to a port of the source drawing would count as one whose port is gone: it
        // would be released and a fresh pin made in its stead.
        if (refs)
            refs->LinkReferences(true);
        UpdatePins(diagram->GetDrawing(), diagram->GetOrigin(), false);
        return;
    }
    m_appearance = other.m_appearance;
    m_cameleon = other.m_cameleon;
    if (!m_cameleon)
        return;
    if (auto* diagram = wxDynamicCast(m_cameleon->GetAppearanceByClassName(m_appearanceName), d2aDiagram)) {
        wxASSERT_MSG(diagram == m_appearance, "Appearance with name different from pointer");
        UpdatePins(diagram->GetDrawing(), diagram->GetOrigin(), false);
    }
}

d2aObject* d2aCameleonInst::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aCameleonInst(*this, options, refs);
}

// wxASSERT_MSG does not stop a build without assertions, so m_cameleon can stay null afterwards;
// the symbol constructor tests it before use.
void d2aCameleonInst::SetCameleonFrom(d2aAppear* appearance, const char* missing)
{
    m_cameleon = appearance->GetCameleon();
    wxASSERT_MSG(m_cameleon, missing);
}

// Asks the appearance and not m_cameleon. A non-null result therefore also proves that
// m_appearance is set, which DoUpdate relies on.
d2aCameleon* d2aCameleonInst::GetCameleon() const
{
    return m_appearance ? m_appearance->GetCameleon() : nullptr;
}

d2aDiagram* d2aCameleonInst::ShownDiagram() const
{
    return wxDynamicCast(m_appearance.Get(), d2aDiagram);
}

// The pin gets this instance as parent but is not yet in its child list; the caller appends it. A
// port at (10, 5) with an origin shifted by (100, 20) gives a pin at (110, 25).
d2aParPin* d2aCameleonInst::NewPinFor(d2aPort* port, const d2aAffineMatrix& origin)
{
    d2aParPin* pin = nullptr;
    if (d2aPinClass* pinClass = port->GetPinClass())
        pin = wxDynamicCast(pinClass->GetParPin(), d2aParPin);
    pin = pin ? static_cast<d2aParPin*>(pin->Clone(clone_deep))
              : new d2aParPin(this, port, port->GetPinClass());
    pin->SetParent(this);
    pin->SetPort(port);
    const wxPoint2DDouble at = port->GetPosition() + Translation(origin);
    pin->Set(at.m_x, at.m_y, port->GetTransformMatrix().GetRotation(), port->GetName(), false);
    return pin;
}

// Compares names, not pointers, so a pin can be found for a different port object of the same
// name. Pins without a port are passed over, and with duplicate names the first in child order
// wins.
d2aParPin* d2aCameleonInst::FindParPin(const d2aPort* port) const
{
    if (!port || GetChildObjectList() == wxNullCanvasObjectList)
        return nullptr;
    for (const d2aCanvasObjectPtr& child : *GetChildObjectList())
        if (auto* pin = wxDynamicCast(child.Get(), d2aParPin);
            pin && pin->GetPort() && pin->GetPort()->GetName() == port->GetName())
            return pin;
    return nullptr;
}

// Works in two passes: first bind or create a pin for each port, then move the pins or retire
// them. With ports A and B and pins for A and C, A's pin is bound and moved, B gets a new pin, and
// C's is disconnected and released. With keep, a pin passes to a new port object of the same name
// and so retains its wires.
void d2aCameleonInst::UpdatePins(d2aDrawing* drawing, const d2aAffineMatrix& origin, bool keep)
{
    if (!drawing || drawing->GetRootObject()->GetChildObjectList() == wxNullCanvasObjectList)
        return;
    const d2aCanvasObjectList& ports = *drawing->GetRootObject()->GetChildObjectList();
    const auto ownPinOf = [this](const d2aPort* port) -> d2aParPin* {
        if (GetChildObjectList() != wxNullCanvasObjectList)
            for (const d2aCanvasObjectPtr& child : *GetChildObjectList())
                if (auto* pin = wxDynamicCast(child.Get(), d2aParPin); pin && pin->GetPort() == port)
                    return pin;
        return nullptr;
    };
    for (const d2aCanvasObjectPtr& child : ports) {
        auto* port = wxDynamicCast(child.Get(), d2aPort);
        if (!port)
            continue;
        if (d2aParPin* pin = keep ? FindParPin(port) : ownPinOf(port))
            pin->SetPort(port);
        else
            Append(NewPinFor(port, origin));
    }
    const wxPoint2DDouble offset = Translation(origin);
    for (const d2aCanvasObjectPtr& child : *GetChildObjectList()) {
        auto* pin = wxDynamicCast(child.Get(), d2aParPin);
        // Released pins stay in the child list after an earlier pass and must not be handled
        // again.
        if (!pin || pin->GetRelease())
            continue;
        const d2aCanvasObject* port = ports.Find(pin->GetPort());
        if (port && pin->GetPort()) {
            pin->SetPosXyPoint(port->GetPosition() + offset);
            continue;
        }
        // A pin whose port is gone must not keep wires hanging on nothing.
        const d2aPin::Connections connections = pin->GetConnections();
        // Runs over a copy of the connection list, because Disconnect may change the pin's own
        // list during the loop.
        for (d2aPin* other : connections)
            if (other && !other->GetRelease())
                pin->Disconnect(other);
        pin->SetRelease(true);
        pin->SetPending(true);
    }
}

void d2aCameleonInst::Flatten(d2aCanvasObject* parent)
{
    d2aDiagram* diagram = ShownDiagram();
    d2aDrawing* drawing = diagram ? diagram->GetDrawing() : nullptr;
    if (!parent || !drawing || drawing->GetRootObject()->GetChildObjectList() == wxNullCanvasObjectList)
        return;
    // One map serves the whole loop, so that references between the objects, such as joined pins,
    // can be led from copy to copy. Linking waits until the last object is cloned, since an
    // earlier one may refer to a later one.
    d2aRefMap refs;
    const wxPoint2DDouble at = GetPosition();
    for (const d2aCanvasObjectPtr& child : *drawing->GetRootObject()->GetChildObjectList()) {
        if (child->GetRelease())
            continue;
        auto* copy = static_cast<d2aCanvasObject*>(child->Clone(clone_deep, &refs));
        // Drawing coordinates become parent coordinates by adding the instance's position: with
        // the instance at (50, 30), an object at (10, 0) lands at (60, 30). The instance itself
        // stays; removing it is up to the caller.
        copy->Translate(at.m_x, at.m_y);
        copy->SetPending(true);
        parent->Append(copy);
    }
    refs.LinkReferences(true);
}

// The base class gets the first try; what it declines is taken as an appearance or a cameleon.
// Either may arrive first: a cameleon alone selects an appearance by m_appearanceName, and an
// appearance arriving later replaces that choice.
bool d2aCameleonInst::LinkReference(d2aObject* other)
{
    if (!other)
        return false;
    if (d2aHasParameters::LinkReference(other))
        return true;
    if (auto* appearance = wxDynamicCast(other, d2aAppear)) {
        // An appearance named outright wins over one found by kind.
        appearance->SetCheck(true);
        m_appearanceLinkPending = false;
        m_appearance = appearance;
        m_appearanceName = appearance->GetClassInfo()->GetClassName();
        if (appearance->GetCameleon())
            m_cameleon = appearance->GetCameleon();
    } else if (auto* cameleon = wxDynamicCast(other, d2aCameleon)) {
        // An appearance already shown fixes the cameleon, so a different one is refused and
        // nothing changes.
        if (m_appearance && m_appearance->GetCameleon() != cameleon)
            return false;
        m_cameleon = cameleon;
        if (!m_appearance && !m_appearanceLinkPending) {
            m_appearance = cameleon->GetAppearanceByClassName(m_appearanceName);
            if (m_appearance)
                m_appearance->SetCheck(true);
            else
                TheGeneralGlobal->ReportErrorF(d2aError_LinkRef,
                                               _("Appearance with name: %s not found in d2aCameleonInst"),
                                               m_appearanceName);
        }
    } else {
        TheGeneralGlobal->ReportErrorF(d2aError_LinkRef, _("cannot Link To: %s with name %s"),
                                       other->GetClassInfo()->GetClassName(), other->GetName());
        return false;
    }
    // Makes the next DependencyPending treat the pins as out of date, provided the cameleon's
    // modification stamp is above 0.
    m_lastUpdate = 0;
    return true;
}

// Detaches the instance from a shared cameleon by cloning it and switching to the appearance of
// the same class name in the clone. If the clone has none, the former appearance stays.
void d2aCameleonInst::MakeChildrenUnique()
{
    if (m_cameleon) {
        auto* copy = wxDynamicCast(m_cameleon->Clone(clone_deep), d2aCameleon);
        wxASSERT_MSG(copy, "wxStaticCast() used incorrectly");
        d2aAppear* shown = copy ? copy->GetAppearanceByClassName(m_appearanceName) : nullptr;
        m_cameleon = copy;
        if (shown)
            m_appearance = shown;
        m_lastUpdate = 0;
    }
    d2aHasParameters::MakeChildrenUnique();
}

void d2aCameleonInst::DependencyPending(d2aWalkerIOHandler& walker)
{
    const d2aCameleon* cameleon = GetCameleon();
    // Stamps order the changes: with m_lastUpdate at 7 and a modification at 9 the pins are
    // matched again, while equal stamps mean there is nothing to do.
    if (cameleon && m_lastUpdate < cameleon->GetLastModification()) {
        m_lastUpdate = d2aCameleon::CurrentStamp();
        if (d2aDiagram* diagram = ShownDiagram())
            UpdatePins(diagram->GetDrawing(), diagram->GetOrigin(), false);
        if (GetPending())
            SetPending(true);
    }
    d2aHasParameters::DependencyPending(walker);
}

d2aCanvasObject* d2aCameleonInst::PushInto(d2aCanvasObject*)
{
    d2aCameleon* cameleon = GetCameleon();
    return m_appearance && cameleon ? cameleon->PushInto(this) : this;
}

// The cameleon is walked ahead of the instance's own part. One shared by several instances is
// offered to the walker by each of them, so a walker can meet it more than once.
void d2aCameleonInst::DoWalker(wxObject* parent, d2aWalkerIOHandler& walker)
{
    // The cameleon's drawing keeps its own root.
    if (m_cameleon && !dynamic_cast<d2aWalker_SetRoot*>(&walker))
        m_cameleon->Walker(this, walker);
    d2aHasParameters::DoWalker(parent, walker);
}

bool d2aCameleonInst::DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                               const d2aBoundingBox& propbox)
{
    (void)childbox;
    (void)clipbox;
    (void)propbox;
    bool changed = false;
    // Enter can refuse, and then the update is skipped; this is what ends the recursion when a
    // cameleon contains an instance of itself. A successful Enter has to be paired with Leave.
    if (d2aCameleon* cameleon = GetCameleon(); cameleon && m_appearance->Enter()) {
        changed = cameleon->UpdateAppearance(m_appearance.Get(), mode);
        m_appearance->Leave();
    }
    // The cross of pixels the instance draws at its position when it shows
    // nothing, or a diagram without entries, lies beyond its box: its
    // redraw takes the cross in.
    const d2aDiagram* diagram = m_appearance ? ShownDiagram() : nullptr;
    const d2aCanvasObject* root =
        diagram && diagram->GetDrawing() ? diagram->GetDrawing()->GetRootObject() : nullptr;
    if (!m_appearance || (root && (!root->HasChildren() || root->GetChildObjectList()->empty())))
        m_pixelExtend = std::max(m_pixelExtend, d2aCanvasObject::EmptyMarkExtend);
    // A box that is still valid is kept unless the appearance reported a change; false tells the
    // caller that the box was not recomputed.
    if (m_bbox.GetValid() && !changed)
        return false;
    // The box is first in the instance's own coordinates, then m_lworld takes it to world
    // coordinates.
    m_bbox = DoGetUnTransformedBbox(0);
    m_bbox.MapBbox(m_lworld);
    return true;
}

// With nothing shown the box is the single point (0, 0), which still gives the instance a place.
// Otherwise the content box is in drawing coordinates and the origin maps it to the instance's.
d2aBoundingBox d2aCameleonInst::DoGetUnTransformedBbox(int) const
{
    if (!m_appearance)
        return d2aBoundingBox(0, 0, 0, 0);
    d2aDiagram* diagram = ShownDiagram();
    if (!diagram)
        return d2aBoundingBox();
    d2aBoundingBox box = diagram->GetContentBox();
    box.MapBbox(diagram->GetOrigin());
    return box;
}

void d2aCameleonInst::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    if (!m_appearance) {
        // A cross of 7 pixels marks an instance that shows nothing.
        const d2aAffineMatrix& toWorld = ic.GetTransform();
        const double x = drawer->WorldToDeviceX(toWorld.GetValue(2, 0));
        const double y = drawer->WorldToDeviceY(toWorld.GetValue(2, 1));
        // The ends are already in device units, so the identity transform keeps the cross the same
        // size at any zoom. For x = 100 the line runs from 97 to 104; with the end pixel left out
        // that is 7 pixels centred on 100.
        drawer->PushIdentityTransform();
        drawer->DrawLine(x - 3, y, x + 4, y);
        drawer->DrawLine(x, y + 3, x, y - 4);
        drawer->PopTransform();
        return;
    }
    d2aDiagram* diagram = ShownDiagram();
    // Enter stands last in the condition on purpose: were a later test to fail after it, the
    // return would skip Leave and the appearance would stay entered.
    if (!ic.GetRenderChildDerived() || !diagram || !diagram->GetDrawing() || !m_appearance->Enter())
        return;
    {
        // The block ends the origin's level and the marker guard before Leave, so the iterator and
        // the static flags are back to their former state by then.
        const d2aIterCU level(ic, diagram->GetOrigin());
        const HiddenMarkers hidden;
        diagram->GetDrawing()->GetRootObject()->Render(ic, 1);
    }
    m_appearance->Leave();
}

// Any hit on the shown contents counts as a hit on the instance. The iterator carries the origin's
// transform meanwhile, so the test uses the same placement as DoRender.
bool d2aCameleonInst::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    d2aDiagram* diagram = ShownDiagram();
    if (!diagram || !diagram->GetDrawing() || !m_appearance->Enter())
        return false;
    bool hit = false;
    {
        const d2aIterCU level(ic, diagram->GetOrigin());
        hit = diagram->GetDrawing()->GetRootObject()->IsHitWorld(ic, hitEvent) != nullptr;
    }
    m_appearance->Leave();
    return hit;
}

// Runs on the editing copy, with GetOriginal giving the instance that stands in the drawing.
// Without an original there is nothing to hand a result to, and it returns true without opening
// the habitat.
bool d2aCameleonInst::DoStartEdit(std::uint16_t, std::uint16_t)
{
    if (!GetEditable())
        return false;
    auto* original = wxDynamicCast(GetOriginal(), d2aCameleonInst);
    wxASSERT_MSG(original || !GetOriginal(), "wxStaticCast() used incorrectly");
    if (!original)
        return true;
    if (original->GetSelectable())
        original->SetSelected(true);
    d2aDrawing* drawing = original->GetRoot();
    d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    d2aHabitat* habitat = drawing ? drawing->GetHabitat() : GetHabitat();
    if (processor && habitat) {
        // The group opens before the habitat so that commands submitted during the edit fall into
        // it. Acceptance adds the exchange command and closes the group as one step; refusal
        // abandons it with its contents.
        d2aCommandGroup* group = processor->CommandGroupStart("d2aCameleonInst edit");
        if (habitat->EditCanvasObject(nullptr, this)) {
            // The edit may have added, moved or removed ports, so the copy's pins are matched to
            // its diagram before the command takes the copy.
            if (d2aDiagram* diagram = ShownDiagram())
                UpdatePins(diagram->GetDrawing(), diagram->GetOrigin(), false);
            processor->Submit(new d2aCommand_CameleonInst(original, this));
            processor->CommandGroupEnd(group);
        } else {
            processor->CommandGroupAbandon(group);
        }
    }
    // Reached after acceptance, refusal and when no processor or habitat was found, so the
    // original does not stay marked as being edited.
    original->SetEditing(false);
    return true;
}
