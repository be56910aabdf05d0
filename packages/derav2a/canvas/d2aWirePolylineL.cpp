// The wire's model: construction and copies, its pin classes and flags, the
// pins it offers and keeps on its vertices, its vertex-edit start and its
// canvas XML.
#include <derav2a/canvas/d2aWirePolylineL.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPolyHandleL.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aShape.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(d2aWirePolylineL, d2aPolylineL);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aWirePolylineL, d2aPolylineL)
    EVT_CHAR(d2aWirePolylineL::OnChar)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // Flags of the pins GeneratePins makes: temporary end pins, and a
    // temporary pin that slides along the wire.
    constexpr int temporaryFlags = d2aPin::FlagTemporary;
    // OfferPinAt knows the sliding pin by both bits together, so a permanent dynamic pin, where
    // another wire branches off, is never dragged along with the cursor.
    constexpr int dynamicFlags = d2aPin::FlagDynamic | d2aPin::FlagTemporary;
    // Below this a point lies on the wire.
    constexpr double onWire = 1e-6;
    // The bits a copy keeps: the reroute marks belong to one rerouting.
    constexpr std::uint8_t clonedFlags =
        d2aWirePolylineL::FlagKept | d2aWirePolylineL::FlagInvert | d2aWirePolylineL::FlagCopied;

    // The grid of the habitat's engine alone, whatever it snaps to else.
    void SnapToGrid(double& x, double& y)
    {
        // Without a habitat or an engine the point is left as it came, so callers need no check of
        // their own.
        d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
        d2aRestrictionEngine* engine = habitat ? habitat->GetRestrictionEngine() : nullptr;
        if (!engine)
            return;
        const std::uint32_t sources = engine->GetSnapSourceFeatures();
        // The source features belong to the engine, not to this call. They are widened for the one
        // RestrictPoint and put back right after it, or later snapping would go on with SnapPins
        // set.
        engine->SetSnapSourceFeatures(sources | d2aRestrictionEngine::SnapPins);
        engine->RestrictPoint(x, y,
                              d2aRestrictionEngine::SnapGridX | d2aRestrictionEngine::SnapGridY |
                                  d2aRestrictionEngine::SnapGridForced,
                              true);
        engine->SetSnapSourceFeatures(sources);
    }

    // Reads a pin class by its name and does not return null for a missing or unknown one. A
    // missing attribute quietly gives Standard, while a name that no class bears is reported
    // together with the wire's name first.
    d2aPinClass* ClassOrStandard(d2aIOHandlerXmlSerIn & in, const d2aCanvasObject& wire,
                                 const char* attribute)
    {
        if (!in.HasAttribute(attribute))
            return d2aPinClass::Standard;
        const wxString name = in.GetAttributeValue(attribute, wxString());
        if (d2aPinClass* pinClass = d2aPinClass::GetClassByName(name))
            return pinClass;
        TheGeneralGlobal->ReportErrorF(
            d2aError_NoPinClass,
            _("d2aWirePolylineL with name %s \n Pin class %s not found (replaced with Standard)"),
            wire.GetName(), name);
        return d2aPinClass::Standard;
    }

    // A null class leaves no attribute behind. ClassOrStandard turns the missing attribute into
    // Standard, so a wire saved with a null class comes back with Standard instead.
    void WriteClass(d2aIOHandlerXmlSerOut & out, const char* attribute, const d2aPinClass* pinClass)
    {
        if (pinClass)
            out.WriteAttribute(attribute, pinClass->GetName());
    }

} // namespace

d2aWirePolylineL::d2aWirePolylineL()
{
    // GeneratePins returns false at once while this is off, so a new wire has to switch it on to
    // offer pins.
    SetGeneratePins(true);
}

d2aWirePolylineL::d2aWirePolylineL(d2aVertexList* segments) : d2aPolylineL(segments)
{
    SetGeneratePins(true);
}

// The pin classes are copied as plain pointers, so both wires refer to the same class objects. The
// mask drops the reroute marks: flags 0x1A (invert, reroute pending, rerouted) leave 0x02 in the
// copy.
d2aWirePolylineL::d2aWirePolylineL(const d2aWirePolylineL& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aPolylineL(other, options, refs), m_beginObjectPinClass(other.m_beginObjectPinClass),
      m_endObjectPinClass(other.m_endObjectPinClass), m_wireBeginPinClass(other.m_wireBeginPinClass),
      m_wireEndPinClass(other.m_wireEndPinClass), m_wireFlags(other.m_wireFlags & clonedFlags)
{
    SetGeneratePins(other.GetGeneratePins());
    SetDraggable(other.GetDraggable());
}

d2aWirePolylineL::~d2aWirePolylineL() = default;

d2aObject* d2aWirePolylineL::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aWirePolylineL(*this, options, refs);
}

void d2aWirePolylineL::SetConnectionInfo(bool invert, d2aPinClass* beginObjectClass,
                                         d2aPinClass* endObjectClass)
{
    SetWireFlag(FlagInvert, invert);
    m_beginObjectPinClass = beginObjectClass;
    m_endObjectPinClass = endObjectClass;
}

void d2aWirePolylineL::SetWireFlag(std::uint8_t flag, bool value)
{
    // The operands are widened to int, where ~flag has its high bits set, and the cast cuts the
    // result back to eight bits. Clearing 0x08 in 0x0A leaves 0x02, and the other bits stay as
    // they were.
    m_wireFlags = value ? std::uint8_t(m_wireFlags | flag) : std::uint8_t(m_wireFlags & ~flag);
}

bool d2aWirePolylineL::IsEndPin(const d2aPin* pin)
{
    return pin && pin->GetEndName() != d2aHandle::EndName::None;
}

// --------------------------------------------------------------------- pins

void d2aWirePolylineL::LivePins::push_back(d2aPin* pin)
{
    // A filled m_more is the sign that the pins have left the inline array, and begin() and size()
    // go by the same test. Up to four pins stay inside.
    if (m_more.empty() && m_count < m_inline.size()) {
        m_inline[m_count++] = pin;
        return;
    }
    // The fifth pin gets here with the array full: room for eight is reserved, the four held pins
    // move over in their order, and the new one follows them.
    if (m_more.empty()) {
        m_more.reserve(2 * m_inline.size());
        for (d2aSmrtPtr<d2aPin>& held : m_inline)
            m_more.push_back(std::move(held));
        m_count = 0;
    }
    m_more.emplace_back(pin);
}

// The result holds counted references apart from the child list, so callers can take pins out of
// the wire, or append others, while they walk it.
d2aWirePolylineL::LivePins d2aWirePolylineL::GetLivePins() const
{
    LivePins pins;
    if (!HasChildren())
        return pins;
    for (const d2aCanvasObjectPtr& child : *m_childobjects)
        if (auto* pin = wxDynamicCast(child.Get(), d2aPin); pin && !pin->GetRelease())
            pins.push_back(pin);
    return pins;
}

// Drops each entry for the child and leaves the child's parent pointer alone, so a caller that
// moves the child elsewhere sets that itself. The list may hold the last reference: whoever still
// needs the child must hold one too.
void d2aWirePolylineL::TakeOut(d2aCanvasObject& parent, d2aCanvasObject* child)
{
    if (!parent.HasChildren())
        return;
    parent.GetChildObjectList()->remove_if(
        [child](const d2aCanvasObjectPtr& entry) { return entry.Get() == child; });
    parent.SetPending(true);
}

bool d2aWirePolylineL::PinPointNear(double x, double y, double margin, double& px, double& py) const
{
    // The hit test works in the wire's own coordinates, while px and py stay in the parent's, as
    // the cursor point is. Therefore only a copy is converted.
    double lx = px, ly = py;
    d2aShape::ToLocal(*this, lx, ly);
    const d2aHitResult hit = m_segments->HitTestPolyline(wxPoint2DDouble(lx, ly), onWire);
    const bool vertical = hit.m_hit != d2aHitResult::HIT_NONE && hit.m_place == d2aHitResult::PLACE_VERTICAL;
    const bool horizontal =
        hit.m_hit != d2aHitResult::HIT_NONE && hit.m_place == d2aHitResult::PLACE_HORIZONTAL;
    // Away from straight segments nothing is snapped, and each axis is checked by itself. With
    // margin 5, a point 4 off in x and 5 off in y passes, although it is about 6.4 away.
    if (!vertical && !horizontal)
        return std::fabs(px - x) <= margin && std::fabs(py - y) <= margin;
    // Along a straight segment the pin goes to the grid; across it, the
    // grid line is kept only within the margin of the cursor.
    double sx = px, sy = py;
    SnapToGrid(sx, sy);
    px = sx;
    py = sy;
    if (vertical && std::fabs(sx - x) > margin)
        px = x;
    if (horizontal && std::fabs(sy - y) > margin)
        py = y;
    return true;
}

bool d2aWirePolylineL::GeneratePins(d2aPinClass* pinClass, int task, double x, double y, double margin)
{
    // The generator of the asking class names the class it needs for the task, and the wire offers
    // pins only if that is the class of one of its own ends. A null class or one without a
    // generator ends in false as well.
    d2aConnectionGenerator* generator = pinClass ? pinClass->GetConnectionGenerator() : nullptr;
    d2aPinClass* needed =
        generator ? generator->GetPinClassForTask(pinClass, task, this, nullptr, nullptr) : nullptr;
    if (!GetGeneratePins() || !needed || (needed != m_wireBeginPinClass && needed != m_wireEndPinClass))
        return false;
    SetVisiblechilds(true);
    if (!m_segments->empty()) {
        // Vertices and pins share the wire's coordinates, so the end pins take the vertex position
        // unchanged. They are added before the distance check and thus stay in place even when the
        // call then returns false.
        if (!FindBeginPin())
            AddPin("begin", m_segments->front()->m_x, m_segments->front()->m_y, temporaryFlags,
                   m_wireBeginPinClass);
        if (!FindEndPin())
            AddPin("end", m_segments->back()->m_x, m_segments->back()->m_y, temporaryFlags,
                   m_wireEndPinClass);
        double px = 0, py = 0;
        // Fewer than two vertices have no nearest point: only the end pins.
        if (FindNearestPoint(nullptr, x, y, px, py)) {
            if (!PinPointNear(x, y, margin, px, py))
                return false;
            // PinPointNear leaves the point in the parent's coordinates, but a pin's position is
            // relative to the wire.
            d2aShape::ToLocal(*this, px, py);
            OfferPinAt(px, py, needed);
        }
    }
    wxASSERT_MSG(HasPins(), "HasPins()");
    // The class is compared exactly, so children of classes derived from the pin keep their
    // setting.
    if (HasChildren())
        for (const d2aCanvasObjectPtr& child : *GetChildObjectList())
            if (child && child->GetClassInfo() == wxCLASSINFO(d2aPin))
                child->SetPrerenderaschild(false);
    return true;
}

// Expects a child list to be there, which the end pins made by GeneratePins see to. The class
// counts only for a new pin: one that slides keeps the class it was made with.
void d2aWirePolylineL::OfferPinAt(double x, double y, d2aPinClass* pinClass)
{
    bool moved = false;
    for (const d2aCanvasObjectPtr& child : *GetChildObjectList()) {
        auto* pin = wxDynamicCast(child.Get(), d2aPin);
        // The pin offered before slides to the new place.
        if (pin && !pin->GetRelease() && pin->IsTemporaryPin() && pin->IsDynamicPin()) {
            pin->SetPosXY(x, y);
            moved = true;
        }
    }
    if (moved)
        return;
    // Only a fresh pin is made the connect target and marked as under the mouse. A later call
    // finds it by its flags and merely moves it.
    if (d2aPin* pin = AddPin("dynamic", x, y, dynamicFlags, pinClass)) {
        pin->SetMode(d2aPin::PinConnectTarget);
        pin->SetMouseInObject(true);
    }
}

bool d2aWirePolylineL::GeneratePinsPossibleConnections(d2aPinClass* pinClass, int task, double x, double y,
                                                       double margin)
{
    wxCHECK_MSG(pinClass, false, "pinClass");
    wxASSERT_MSG(pinClass->GetConnectionGenerator(), "pinclass connection generator not set");
    // The task chooses which end of the wire answers, and that end's generator does the work with
    // the class that was asked for. Tasks other than these two find no end class and give false.
    d2aPinClass* end = task == d2aConnectionGenerator::TaskWireBeginPins ? m_wireBeginPinClass
                       : task == d2aConnectionGenerator::TaskWireEndPins ? m_wireEndPinClass
                                                                         : nullptr;
    d2aConnectionGenerator* generator = end ? end->GetConnectionGenerator() : nullptr;
    return generator && generator->GeneratePinsForObject(this, pinClass, task, x, y, margin);
}

bool d2aWirePolylineL::UpdatePinPositions(bool final)
{
    if (!HasChildren() || m_segments->empty())
        return false;
    if (!final)
        return UpdatePinPositionsOf(*GetChildObjectList(), false, nullptr);
    // A moved pin may be released by a command, which only a final update
    // submits: walk a copy then. Otherwise nothing here changes the list,
    // which is walked where it is: a reroute asks on every pass.
    d2aDrawing* drawing = GetRoot();
    const d2aCanvasObjectList children = *GetChildObjectList();
    // Without a drawing there is no processor, and the pins are then moved directly, with no
    // command to undo.
    return UpdatePinPositionsOf(children, true, drawing ? drawing->GetCanvasCommandProcessor() : nullptr);
}

bool d2aWirePolylineL::UpdatePinPositionsOf(const d2aCanvasObjectList& children, bool final,
                                            d2aCanvasCommandProcessor* processor)
{
    bool changed = false;
    for (const d2aCanvasObjectPtr& child : children) {
        auto* pin = wxDynamicCast(child.Get(), d2aPin);
        if (!pin || pin->GetRelease())
            continue;
        if (pin->IsDynamicPin()) {
            // With |= the call is made for each dynamic pin. A short-circuiting or would stop
            // moving pins after the first change.
            changed |= MoveDynamicPinCloseTo(pin, pin->GetAbsXY(), final);
            continue;
        }
        const d2aHandle::EndName end = pin->GetEndName();
        const d2aLineSegment* vertex = end == d2aHandle::EndName::Begin ? m_segments->front()
                                       : end == d2aHandle::EndName::End ? m_segments->back()
                                                                        : nullptr;
        // Pins that bear no end name have no vertex to follow. The comparison is exact, so a pin
        // already in place makes no command, and a repeated update reports no change.
        if (!vertex || pin->GetPosition() == wxPoint2DDouble(vertex->m_x, vertex->m_y))
            continue;
        if (processor)
            processor->Submit(
                new d2aCommand_SetCanvasProperty(pin, PropIdPosition, vertex->m_x, vertex->m_y, -1, false),
                true);
        else
            pin->SetPosXY(vertex->m_x, vertex->m_y);
        changed = true;
    }
    return changed;
}

// ------------------------------------------------------------------ editing

bool d2aWirePolylineL::DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle)
{
    if (!d2aPolylineL::DoStartEdit(editmode, editstyle))
        return false;
    // The handles are children of this edit copy, whereas the pins are looked up on the wire being
    // edited. Only vertex mode, which is 1, needs the link between them.
    auto* original = wxDynamicCast(GetOriginal(), d2aWirePolylineL);
    if (editmode != 1 || !original || !HasChildren())
        return true;
    // The vertices under the edited wire's end pins may not be removed
    // alone: their handles know the pins.
    d2aPin* ends[] = {original->FindBeginPin(), original->FindEndPin()};
    for (const d2aCanvasObjectPtr& child : *GetChildObjectList()) {
        auto* handle = wxDynamicCast(child.Get(), d2aPolyHandleL);
        // The handle in the middle of an arc shapes the arc and stands for no vertex, so it gets
        // no pin even if one lies at the same place.
        if (!handle || handle->GetArcMid())
            continue;
        // Positions must match exactly. Where both ends of the wire lie on one point, each handle
        // there is given the end pin last; it still counts as carrying a pin, and the Delete key
        // leaves it alone.
        for (d2aPin* pin : ends)
            if (pin && pin->GetPosition() == handle->GetPosition())
                handle->SetPin(pin);
    }
    return true;
}

// ------------------------------------------------------------------ storage

void d2aWirePolylineL::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                              d2aObjectList* towrite)
{
    d2aPolylineL::DoSave(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        return;
    // The attribute names have to stay the same as those DoLoad reads, because a name it does not
    // find falls back to false or Standard without a report.
    out.WriteAttribute("invert", GetInvert());
    WriteClass(out, "pcobjbegin", m_beginObjectPinClass);
    WriteClass(out, "pcwirebegin", m_wireBeginPinClass);
    WriteClass(out, "pcwireend", m_wireEndPinClass);
}

void d2aWirePolylineL::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aPolylineL::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    // A wire stored without this attribute loads as not inverted. The flag goes through
    // SetWireFlag so that the other bits are left as they are.
    SetWireFlag(FlagInvert, in.GetAttributeValueBool("invert", false));
    m_beginObjectPinClass = ClassOrStandard(in, *this, "pcobjbegin");
    m_wireBeginPinClass = ClassOrStandard(in, *this, "pcwirebegin");
    m_wireEndPinClass = ClassOrStandard(in, *this, "pcwireend");
}
