/*
 * Gives a cameleon its appearances; a diagram, a symbol and a built-in hold a drawing of their
 * own, copied from the habitat's template when there is one. The ports among the drawing's root
 * children define the connections: CalculateOrigin picks the point that becomes the origin, and
 * CreateInstancePins makes a pin of an instance from each port. Drawing events come back through
 * OnPortChange or OnDrawingEvent, which touch the cameleon when a port is pending. Loading takes
 * attributes first, and the drawing id read there is kept in m_readDrawingId for the content.
 */
#include <derav2a/canvas/d2aCameleon.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCameleonXml.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aHitTestRectangle.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aOrigin.h>
#include <derav2a/canvas/d2aParPin.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPort.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_ABSTRACT_CLASS(d2aAppear, d2aCanvasObject);
wxIMPLEMENT_DYNAMIC_CLASS(d2aDiagram, d2aAppear);
wxIMPLEMENT_DYNAMIC_CLASS(d2aSymbol, d2aDiagram);
wxIMPLEMENT_DYNAMIC_CLASS(d2aBuildIn, d2aAppear);
wxIMPLEMENT_DYNAMIC_CLASS(d2aGui, d2aAppear);
wxIMPLEMENT_DYNAMIC_CLASS(d2aParameters, d2aAppear);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aAppear, d2aCanvasObject)
    EVT_D2A_DRAWING_MODIFIED(d2aAppear::OnModified)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(d2aDiagram, d2aAppear)
    EVT_D2A_DRAWING_UPDATE(d2aDiagram::OnPortChange)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(d2aBuildIn, d2aAppear)
    EVT_D2A_DRAWING_UPDATE(d2aBuildIn::OnDrawingEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // A copy of the habitat's template (through getter), else a new drawing.
    d2aDrawing* NewAppearanceDrawing(d2aCameleon * cameleon, d2aDrawing * (d2aHabitat::*templateOf)() const)
    {
        // Without a cameleon, a habitat or a template the chain ends in nullptr and an empty
        // drawing is made, so the caller gets a drawing in each case.
        d2aHabitat* habitat = cameleon ? cameleon->GetCameleonHabitat() : nullptr;
        d2aDrawing* model = habitat ? (habitat->*templateOf)() : nullptr;
        // The deep clone keeps later edits of this appearance out of the template, from which
        // other appearances are copied too.
        auto* drawing = model ? static_cast<d2aDrawing*>(model->Clone(clone_deep)) : new d2aDrawing;
        if (habitat)
            drawing->SetHabitat(habitat);
        return drawing;
    }

    // Follows the drawing, its root and the list without a test, so call it only after
    // DrawingHasChildren was true for the same drawing.
    d2aCanvasObjectList& RootChildren(d2aDrawing * drawing)
    {
        return *drawing->GetRootObject()->GetChildObjectList();
    }

    // True says that the root has a list of its own, not that the list has entries; GetBuildIn
    // therefore tests for empty as well.
    bool DrawingHasChildren(const d2aDrawing* drawing)
    {
        return drawing && drawing->GetRootObject() &&
               drawing->GetRootObject()->GetChildObjectList() != wxNullCanvasObjectList;
    }

    // The drawing of a copy: cloned with the members option (cameleons within
    // are not copied again), else shared.
    d2aDrawing* CopyOfDrawing(d2aDrawing * drawing, d2aCloneOptions options, d2aRefMap * refs)
    {
        // Getting the same pointer back is how CopyDrawingOf recognises a shared drawing.
        if (!drawing || !(options & 1))
            return drawing;
        return static_cast<d2aDrawing*>(drawing->Clone(options | 0x80, refs));
    }

} // namespace

// ------------------------------------------------------------ appearance

d2aAppear::d2aAppear(d2aCameleon* cameleon, double x, double y) : d2aCanvasObject(x, y), m_cameleon(cameleon)
{
}

d2aAppear::d2aAppear(const d2aAppear& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs), m_cameleon(other.m_cameleon.Get()), m_origin(other.m_origin),
      m_fixedOrigin(other.m_fixedOrigin)
{
}

d2aObject* d2aAppear::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aAppear(*this, options, refs);
}

// The scale of the placeholder boxes, texts and hit tests. With a grid distance of 2 a diagram's
// placeholder is 60 wide and 8 high.
double d2aAppear::Unit() const
{
    const d2aHabitat* habitat = GetHabitat();
    return habitat ? habitat->GetCameleonGridDistance() : 1;
}

void d2aAppear::OnModified(d2aDrawingEvent& event)
{
    if (d2aCameleon* cameleon = m_cameleon.Get())
        cameleon->ProcessEvent(event);
    // Skip lets the event go on to further handlers after the cameleon has had it.
    event.Skip();
}

// Builds m_origin as the shift that brings one chosen point of the drawing to 0,0. The first
// d2aOrigin child wins, then the leftmost port, then the centre of the content box. An origin
// object at (5, 2) gives a shift by (-5, -2).
void d2aAppear::CalculateOrigin()
{
    // Reset first, because Translate adds to the matrix and repeated calls would pile up their
    // shifts.
    m_origin = d2aAffineMatrix();
    d2aDrawing* drawing = GetDrawing();
    if (!DrawingHasChildren(drawing))
        return;
    for (const d2aCanvasObjectPtr& child : RootChildren(drawing))
        if (wxDynamicCast(child.Get(), d2aOrigin)) {
            const wxPoint2DDouble at = child->GetPosition();
            m_origin.Translate(-at.m_x, -at.m_y);
            return;
        }
    // A fixed origin stays at the identity, but a d2aOrigin child found above still overrides it.
    if (m_fixedOrigin)
        return;
    const d2aCanvasObject* leftmost = nullptr;
    // Because of the <= the later of two ports with equal x is taken: for x values 4, 1 and 1 it
    // is the third port.
    for (const d2aCanvasObjectPtr& child : RootChildren(drawing))
        if (wxDynamicCast(child.Get(), d2aPort) &&
            (!leftmost || child->GetPosition().m_x <= leftmost->GetPosition().m_x))
            leftmost = child.Get();
    const wxPoint2DDouble at = leftmost ? leftmost->GetPosition() : GetContentBox().GetCentre();
    m_origin.Translate(-at.m_x, -at.m_y);
}

d2aBoundingBox d2aAppear::GetContentBox() const
{
    d2aBoundingBox box;
    d2aDrawing* drawing = GetDrawing();
    // Leave is due only after an Enter that succeeded. When Enter refuses, the children are left
    // out and the box ends as the point 0,0.
    if (DrawingHasChildren(drawing) && Enter()) {
        for (const d2aCanvasObjectPtr& child : RootChildren(drawing)) {
            if (child->GetRelease())
                continue;
            // A port counts with its position alone, so its drawn size does not widen the box.
            if (wxDynamicCast(child.Get(), d2aPort))
                box.Expand(child->GetPosition().m_x, child->GetPosition().m_y);
            else
                box.Expand(child->GetBbox());
        }
        Leave();
    }
    // Gives CalculateOrigin a valid box to take the centre of, even for a drawing with nothing in
    // it.
    if (!box.GetValid())
        box.Expand(0, 0);
    return box;
}

void d2aAppear::CreateInstancePins(d2aCameleonInst* instance)
{
    // Computed afresh because NewPinFor receives the matrix, and the ports may have moved since
    // the last time.
    CalculateOrigin();
    d2aDrawing* drawing = GetDrawing();
    if (!DrawingHasChildren(drawing))
        return;
    for (const d2aCanvasObjectPtr& child : RootChildren(drawing))
        if (auto* port = wxDynamicCast(child.Get(), d2aPort)) {
            d2aParPin* pin = instance->NewPinFor(port, m_origin);
            instance->Append(pin);
            // The connection a cut made survives as one to the new pin.
            if (auto* outside = wxDynamicCast(port->GetWasConnectedTo(), d2aPin)) {
                outside->ConnectTo(pin);
                // Cleared so that a later call does not connect the same outside pin again.
                port->SetWasConnectedTo(nullptr);
            }
        }
}

// The result tells whether the event came after an update, not whether a port changed; the callers
// decide on their own next step by it. The cameleon is touched once at most, however many ports
// are pending.
bool d2aAppear::TouchIfPortsChanged(const d2aDrawingEvent& event)
{
    if (!(event.GetUpdateHint() & d2aUPDATE_AFTER))
        return false;
    d2aDrawing* drawing = GetDrawing();
    d2aCameleon* cameleon = m_cameleon.Get();
    if (!DrawingHasChildren(drawing) || !cameleon)
        return true;
    for (const d2aCanvasObjectPtr& child : RootChildren(drawing))
        if (wxDynamicCast(child.Get(), d2aPort) && child->GetPending()) {
            cameleon->Touch();
            break;
        }
    return true;
}

// ------------------------------------------------- with a drawing of their own

d2aCanvasObject* d2aDrawingAppear::PushInto(d2aCanvasObject*)
{
    return m_drawing ? m_drawing->GetRootObject() : this;
}

void d2aDrawingAppear::DoWalker(wxObject* parent, d2aWalkerIOHandler& walker)
{
    d2aCanvasObject::DoWalker(parent, walker);
    if (m_drawing && Enter()) {
        m_drawing->Walker(this, walker);
        Leave();
    }
}

// Takes the drawing that an id read from a file turned out to mean. The base class is asked first;
// false says that the object was not used.
bool d2aDrawingAppear::LinkReference(d2aObject* other)
{
    if (d2aAppear::LinkReference(other))
        return true;
    auto* drawing = dynamic_cast<d2aDrawing*>(other);
    // A drawing whose tree holds this appearance is refused, since taking it would make the
    // drawing contain itself.
    if (!drawing || drawing->GetRootObject()->HoldsInTree(this))
        return false;
    if (drawing != m_drawing)
        TakeDrawing(drawing);
    DrawingLinked();
    return true;
}

// A cloned drawing is taken over through TakeDrawing, while a shared one, or none, is only pointed
// to.
void d2aDrawingAppear::CopyDrawingOf(const d2aDrawingAppear& other, d2aCloneOptions options, d2aRefMap* refs)
{
    if (d2aDrawing* drawing = CopyOfDrawing(other.m_drawing.Get(), options, refs); drawing != other.m_drawing)
        TakeDrawing(drawing);
    else
        m_drawing = drawing;
}

// Asks for the link at once, so the drawing can arrive through LinkReference. The id is also kept,
// as DoLoad needs it when the drawing itself follows in the content.
void d2aDrawingAppear::ReadDrawingId(d2aIOHandlerXmlSerIn& in)
{
    m_readDrawingId = d2aReadIdAttribute(in, "drawing");
    if (!m_readDrawingId.empty())
        in.ResolveOrAddLink(this, m_readDrawingId);
}

// --------------------------------------------------------------- diagram

d2aDiagram::d2aDiagram(d2aCameleon* cameleon, double x, double y)
    : d2aDiagram(cameleon, x, y, &d2aHabitat::GetDrawingTemplate)
{
}

// The template getter is all that differs between making a diagram and making a symbol.
d2aDiagram::d2aDiagram(d2aCameleon* cameleon, double x, double y,
                       d2aDrawing* (d2aHabitat::*templateOf)() const)
    : d2aDrawingAppear(cameleon, x, y)
{
    wxASSERT_MSG(cameleon, "d2aCamelon not set in d2aDiagram");
    SetDrawing(NewAppearanceDrawing(cameleon, templateOf));
}

d2aDiagram::d2aDiagram(const d2aDiagram& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aDrawingAppear(other, options, refs)
{
    CopyDrawingOf(other, options, refs);
}

// Keeps the drawing from pointing at a destroyed parent. A drawing shared with a copy can have
// another appearance as its parent, and that one must stay.
d2aDiagram::~d2aDiagram()
{
    if (m_drawing && m_drawing->GetParent() == this)
        m_drawing->SetParent(nullptr);
}

d2aObject* d2aDiagram::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aDiagram(*this, options, refs);
}

void d2aDiagram::SetDrawing(d2aDrawing* drawing)
{
    m_drawing = drawing;
    if (drawing)
        drawing->SetParent(this);
}

void d2aDiagram::OnPortChange(d2aDrawingEvent& event)
{
    // Done after an update even if no port is pending, because an origin object or the content box
    // may have moved as well.
    if (TouchIfPortsChanged(event))
        CalculateOrigin();
    event.Skip();
}

// Lays the diagram's ports out in two columns, the left one first. With 5 ports, a width of 30 and
// a distance of 3 the left column gets 3 ports at y0, y0 + 3 and y0 + 6, the right one 2 ports at
// x0 + 30.
void d2aDiagram::GenerateSymbol(d2aDrawing* symbolDrawing, double x0, double y0)
{
    wxCHECK_RET(symbolDrawing, "no symbol drawing");
    const d2aHabitat* habitat = GetHabitat();
    const double width = habitat ? habitat->GetSymbolWidth() : 30;
    const double distance = habitat ? habitat->GetPortDistance() : 3;
    // Collected beforehand, since the length of a column depends on the total.
    std::vector<d2aPort*> ports;
    if (DrawingHasChildren(m_drawing.Get()))
        for (const d2aCanvasObjectPtr& child : RootChildren(m_drawing.Get()))
            if (auto* port = wxDynamicCast(child.Get(), d2aPort))
                ports.push_back(port);
    const int n = int(ports.size());
    int row = 0;
    int column = 0;
    for (d2aPort* port : ports) {
        if (row == (n + 1) / 2) {
            row = 0;
            ++column;
        }
        const d2aPin* pin = port->GetPin();
        auto* generated =
            new d2aPort(symbolDrawing->GetRootObject(), x0 + column * width, y0 + row * distance,
                        port->GetName(), pin ? pin->GetPinClass() : nullptr, port->GetPinClass());
        symbolDrawing->Append(generated);
        // The outside object moves to the generated port, where CreateInstancePins can find it;
        // clearing the old port keeps it from being connected twice.
        if (d2aCanvasObject* outside = port->GetWasConnectedTo()) {
            generated->SetWasConnectedTo(outside);
            port->SetWasConnectedTo(nullptr);
        }
        ++row;
        if (column == 0)
            generated->SetRotation(180);
    }
    // For 5 ports at distance 3 the height is 3 * 3 + 3 = 12, from y0 - 3 to y0 + 9, which leaves
    // one distance beyond the first and the last row.
    symbolDrawing->Append(new d2aRect(x0, y0 - distance, width, ((n + 2) / 2) * distance + distance, 0));
}

// The 30 by 4 units are repeated in DoIsHitWorld and RenderPlaceholder. Change the three together,
// or the area that can be hit no longer matches what is drawn.
d2aBoundingBox d2aDiagram::DoGetUnTransformedBbox(int) const
{
    const double u = Unit();
    return d2aBoundingBox(0, 0, 30 * u, 4 * u * (YAxisUp ? 1 : -1));
}

bool d2aDiagram::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    return d2aHitPlaceholder(ic, hitEvent, 30 * Unit(), 4 * Unit() * (YAxisUp ? 1 : -1));
}

void d2aDiagram::RenderPlaceholder(d2aIterC& ic, const wxString& title)
{
    const double u = Unit();
    const double s = YAxisUp ? 1 : -1;
    const int alignment = YAxisUp ? wxMINX | wxMAXY : wxMINX | wxMINY;
    d2aDrawPlaceholder(ic, 30 * u, 4 * u * s, u, title + GetName(), 1.5 * u * s, alignment);
    ic.GetDrawer2D()->DrawText(wxString("type: ") + GetClassInfo()->GetClassName(), 2 * u, 2.6 * u * s,
                               alignment);
}

void d2aDiagram::DoRender(d2aIterC& ic, int)
{
    RenderPlaceholder(ic, " diagram : ");
}

void d2aDiagram::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                        d2aObjectList* towrite)
{
    d2aAppear::DoSave(parent, out, part, towrite);
    if (part == d2aXmlSer_Content)
        d2aSaveWrappedObject(this, m_drawing.Get(), "drawing", out, towrite);
    else if (m_drawing)
        out.WriteAttribute("drawing", static_cast<long long>(m_drawing->GetUniqueId()));
}

// The attribute pass must leave m_readDrawingId as it is, because the content pass registers the
// drawing under that id and clears it at the end.
void d2aDiagram::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aAppear::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib) {
        ReadDrawingId(in);
        return;
    }
    if (in.AtStartTag("drawing")) {
        const d2aWrappedObject read = d2aLoadWrappedObject(this, "drawing", wxCLASSINFO(d2aDrawing), in);
        // A drawing that holds this appearance is refused here as in LinkReference. When none is
        // taken, a reference id that was read is linked instead.
        if (auto* drawing = static_cast<d2aDrawing*>(read.object.Get());
            drawing && !drawing->GetRootObject()->HoldsInTree(this)) {
            SetDrawing(drawing);
            if (!m_readDrawingId.empty())
                d2aRegisterReadId(in, m_readDrawingId, drawing);
        } else if (!read.referenceId.empty()) {
            in.ResolveOrAddLink(this, read.referenceId);
        }
        // The origin depends on the ports just loaded.
        CalculateOrigin();
    }
    m_readDrawingId.clear();
}

// ---------------------------------------------------------------- symbol

d2aSymbol::d2aSymbol(d2aCameleon* cameleon, double x, double y)
    : d2aDiagram(cameleon, x, y, &d2aHabitat::GetSymbolTemplate)
{
}

d2aSymbol::d2aSymbol(const d2aSymbol& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aDiagram(other, options, refs)
{
}

d2aObject* d2aSymbol::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aSymbol(*this, options, refs);
}

void d2aSymbol::DoRender(d2aIterC& ic, int)
{
    RenderPlaceholder(ic, " symbol : ");
}

// -------------------------------------------------------------- built-in

d2aBuildIn::d2aBuildIn(d2aCameleon* cameleon, double x, double y, d2aCanvasObject* object)
    : d2aDrawingAppear(cameleon, x, y)
{
    wxASSERT_MSG(cameleon, "d2aCamelon not set in d2aDiagram");
    AttachDrawing(NewAppearanceDrawing(cameleon, &d2aHabitat::GetBuildInTemplate));
    if (object)
        m_drawing->Append(object);
}

d2aBuildIn::d2aBuildIn(const d2aBuildIn& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aDrawingAppear(other, options, refs)
{
    CopyDrawingOf(other, options, refs);
}

d2aBuildIn::~d2aBuildIn()
{
    DetachDrawing();
}

d2aObject* d2aBuildIn::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aBuildIn(*this, options, refs);
}

// Moves the event connection along with the drawing: the old one is disconnected, the new one
// reports its updates here and is closed to editing. With nullptr it only detaches.
void d2aBuildIn::AttachDrawing(d2aDrawing* drawing)
{
    DetachDrawing();
    m_drawing = drawing;
    if (!drawing)
        return;
    drawing->ConnectEvent(d2aEVT_DRAWING_UPDATE, this);
    drawing->SetMayEdit(false);
}

// Disconnects while m_drawing still points to the drawing. The destructor needs this, as a drawing
// that lives on elsewhere would otherwise send events to a destroyed object.
void d2aBuildIn::DetachDrawing()
{
    if (m_drawing)
        m_drawing->DisconnectEvent(d2aEVT_DRAWING_UPDATE, this);
    m_drawing = nullptr;
}

// Computes no origin, unlike the diagram, and lets only events after an update go on to further
// handlers.
void d2aBuildIn::OnDrawingEvent(d2aDrawingEvent& event)
{
    if (TouchIfPortsChanged(event))
        event.Skip();
}

// The built-in object is the first root child. With nullptr DoRender shows Not Defined.
d2aCanvasObject* d2aBuildIn::GetBuildIn() const
{
    if (!DrawingHasChildren(m_drawing.Get()) || RootChildren(m_drawing.Get()).empty())
        return nullptr;
    return RootChildren(m_drawing.Get()).front().Get();
}

// The box runs from 0 down to -4 units; DoIsHitWorld and DoRender repeat these numbers and must
// stay in step.
d2aBoundingBox d2aBuildIn::DoGetUnTransformedBbox(int) const
{
    const double u = Unit();
    return d2aBoundingBox(0, 0, 30 * u, -4 * u);
}

bool d2aBuildIn::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    return d2aHitPlaceholder(ic, hitEvent, 30 * Unit(), -4 * Unit());
}

void d2aBuildIn::DoRender(d2aIterC& ic, int)
{
    const double u = Unit();
    const int alignment = d2aDiagram::YAxisUp ? wxMINX | wxMAXY : wxMINX | wxMINY;
    const d2aCanvasObject* object = GetBuildIn();
    const wxString what = object ? wxString(object->GetClassInfo()->GetClassName()) : wxString("Not Defined");
    d2aDrawPlaceholder(ic, 30 * u, -4 * u, u, " buildin : " + GetName() + " : " + what, -2 * u, alignment);
    ic.GetDrawer2D()->DrawText(wxString("type: ") + GetClassInfo()->GetClassName(), 2 * u, -3.1 * u,
                               alignment);
}

// Adds only the object's class name, not its state, so DoLoad makes a fresh object of that class.
void d2aBuildIn::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                        d2aObjectList* towrite)
{
    d2aAppear::DoSave(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        return;
    if (const d2aCanvasObject* object = GetBuildIn())
        out.WriteAttribute("buildin", object->GetClassInfo()->GetClassName());
}

void d2aBuildIn::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aAppear::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib) {
        m_readClassName = in.GetAttributeValue("buildin", wxString());
        ReadDrawingId(in);
        return;
    }
    if (in.AtStartTag("drawing")) {
        const d2aWrappedObject read = d2aLoadWrappedObject(this, "drawing", wxCLASSINFO(d2aDrawing), in);
        if (auto* drawing = static_cast<d2aDrawing*>(read.object.Get()))
            AttachDrawing(drawing);
        else if (!read.referenceId.empty())
            in.ResolveOrAddLink(this, read.referenceId);
    } else {
        // The object is made again from its class: only canvas objects.
        AttachDrawing(new d2aDrawing);
        const wxClassInfo* info = in.FindClassForName(m_readClassName.utf8_string());
        // A name that fits no such class leaves the drawing empty but present. IsDynamic is asked
        // because CreateObject can make nothing from a class without a default constructor.
        if (info && info->IsKindOf(wxCLASSINFO(d2aCanvasObject)) && info->IsDynamic())
            m_drawing->Append(static_cast<d2aCanvasObject*>(info->CreateObject()));
    }
    m_readClassName.clear();
    m_readDrawingId.clear();
}

// ------------------------------------------------ GUI and parameters

d2aObject* d2aGui::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aGui(*this, options, refs);
}

d2aObject* d2aParameters::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aParameters(*this, options, refs);
}
