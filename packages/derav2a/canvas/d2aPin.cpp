/*
 * Joins objects at points: each pin lists the pins it is connected to, and a join stands in the
 * lists of both sides. ConnectTo, Disconnect and the destructor keep the two lists in step and set
 * the mode from them. A removed join may leave a null entry, so walks test for null and DoUpdate
 * squeezes the gaps out. FindWiresToPin follows the joins with Bin marks. Files and clones carry
 * only the partners' ids, which LinkReference turns back into joins.
 */
#include <derav2a/canvas/d2aPin.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPinCommands.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(d2aPin, d2aHandle);

const int d2aPin::PinUnconnected = d2aNewId();
const int d2aPin::PinConnected = d2aNewId();
const int d2aPin::PinCanConnect = d2aNewId();
const int d2aPin::PinConnectTarget = d2aNewId();
const int d2aPin::PinCannotConnect = d2aNewId();

namespace
{

// A released pin can still stand in a list of connections, so null is not the only entry to pass
// over.
bool PinLive(const d2aPin* pin)
{
    return pin && !pin->GetRelease();
}

d2aPinClass* PinStandardClass()
{
    return d2aPinClass::Standard ? d2aPinClass::Standard : d2aPinClass::GetClassByName("standard");
}

// The tolerance for comparing places: the habitat's accuracy, or 1e-10 for an object without a
// habitat.
double PinAccuracy(const d2aCanvasObject* object)
{
    const d2aHabitat* habitat = object->GetHabitat();
    return habitat ? habitat->ACCUR() : 1e-10;
}

} // namespace

d2aPin::d2aPin() : m_pinClass(PinStandardClass())
{
    SetEditingRender(false);
    m_mode = PinUnconnected;
    if (m_pinClass) {
        const d2aPin* look = m_pinClass->GetTemplatePin();
        m_width = look->GetWidth();
        m_height = look->GetHeight();
    }
    if (d2aHabitat* habitat = GetHabitat())
        m_radius = habitat->GetPin()->GetRadius();
}

d2aPin::d2aPin(d2aCanvasObject* parent, const wxString& name, d2aPinClass* pinClass, double x, double y,
               double angle, double width, double height, double radius)
    : d2aHandle(parent, x, y, name, width, height, angle, radius), m_pinClass(pinClass)
{
    wxASSERT_MSG(m_pinClass, "pinClass may not be NULL");
    if (!m_pinClass)
        m_pinClass = PinStandardClass();
    // A size of 0 asks for the template's, each side on its own: width 0 and height 50 take the
    // template's width and keep 50. The radius is used as given.
    if ((m_width == 0 || m_height == 0) && m_pinClass) {
        const d2aPin* look = m_pinClass->GetTemplatePin();
        if (m_width == 0)
            m_width = look->GetWidth();
        if (m_height == 0)
            m_height = look->GetHeight();
    }
    // A pin is part of its object, not of an edit copy's decoration.
    SetEditingRender(false);
    m_mode = PinUnconnected;
    if (parent) {
        parent->SetPending(true);
        parent->SetHasPins(true);
    }
}

d2aPin::d2aPin(const d2aPin& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aHandle(other, options, refs), m_dynamic(other.m_dynamic), m_temporaryPin(other.m_temporaryPin),
      m_internal(other.m_internal), m_otherFlag(other.m_otherFlag), m_pinClass(other.m_pinClass)
{
    m_mode = PinUnconnected;
    if (!refs)
        return;
    // Joins inside a cloned group are remade between the copies once the
    // whole group is copied and the map links.
    for (const d2aPin* peer : other.m_connections.Get()) {
        if (!PinLive(peer))
            continue;
        wxASSERT_MSG(peer->GetUniqueId() != 0, "id != 0");
        // Both copies of a joined pair ask for each other this way; LinkReference makes the join
        // once.
        refs->ResolveOrAddLink(this, d2aIdText(peer->GetUniqueId()));
    }
}

d2aPin::~d2aPin()
{
    for (d2aPin* peer : m_connections.Get()) {
        if (!peer)
            continue;
        // The entry becomes null instead of being erased, so the peer's list keeps its length and
        // the places of its other entries: {A, this, B} becomes {A, null, B}.
        peer->m_connections.Edit([this](Connections& back) {
            std::replace(back.begin(), back.end(), this, static_cast<d2aPin*>(nullptr));
        });
        peer->SetConnectionLook();
    }
}

d2aObject* d2aPin::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aPin(*this, options, refs);
}

void d2aPin::SetPinClass(d2aPinClass* pinClass)
{
    wxCHECK_RET(pinClass, "pinClass may not be NULL");
    m_pinClass = pinClass;
}

// Sets the three flags together, so a bit left out clears its flag; m_internal is not among them.
void d2aPin::SetPinFlags(int flags)
{
    m_dynamic = flags & FlagDynamic;
    m_temporaryPin = flags & FlagTemporary;
    m_otherFlag = flags & FlagOther;
}

int d2aPin::GetPinFlags() const
{
    return (m_dynamic ? FlagDynamic : 0) | (m_temporaryPin ? FlagTemporary : 0) |
           (m_otherFlag ? FlagOther : 0);
}

// ---------------------------------------------------------- connections

void d2aPin::SetConnectionLook()
{
    // An entry that is not null counts as connected, even a released pin.
    SetMode(IsConnectedTo(nullptr) ? PinConnected : PinUnconnected);
}

void d2aPin::ConnectTo(d2aPin* pin)
{
    wxCHECK_RET(pin, "connect pin should not be NULL");
    wxCHECK_RET(pin != this, "connect pin should not be itself");
    // Nothing here looks for an existing join, so callers ask IsConnectedTo first; a second call
    // would list the pair twice on both sides.
    m_connections.Edit([pin](Connections& mine) { mine.push_back(pin); });
    pin->m_connections.Edit([this](Connections& back) { back.push_back(this); });
    pin->SetMode(PinConnected);
    SetMode(PinConnected);
}

// Removes the joins with pin, or all joins when pin is null, from the lists of both sides. With
// erase false the entries become null and the lists keep their length: {A, B} without A is {null,
// B}, with erase {B}. Returns false when there was nothing to remove.
bool d2aPin::Disconnect(d2aPin* pin, bool erase)
{
    bool removed = false;
    // The peers' looks follow their lists, so they are set once this list
    // is done with.
    Connections peers;
    m_connections.Edit([&](Connections& mine) {
        for (auto it = mine.begin(); it != mine.end();) {
            d2aPin* other = *it;
            if (!other || (pin && other != pin)) {
                ++it;
                continue;
            }
            bool found = false;
            // The other list can be edited inside this edit because no pin stands in its own list:
            // ConnectTo refuses that.
            other->m_connections.Edit([&](Connections& back) {
                found = std::find(back.begin(), back.end(), this) != back.end();
                if (erase)
                    back.erase(std::remove(back.begin(), back.end(), this), back.end());
                else
                    std::replace(back.begin(), back.end(), this, static_cast<d2aPin*>(nullptr));
            });
            peers.push_back(other);
            wxASSERT_MSG(found, "connection not found in other pin");
            if (erase) {
                it = mine.erase(it);
            } else {
                *it = nullptr;
                ++it;
            }
            removed = true;
        }
    });
    for (d2aPin* other : peers)
        other->SetConnectionLook();
    SetConnectionLook();
    return removed;
}

// Answers two questions: with null it gives the first joined pin, if there is one; otherwise pin
// itself when it is listed here, or null. The other side's list is only looked at to assert that
// both agree.
d2aPin* d2aPin::IsConnectedTo(const d2aPin* pin) const
{
    if (!pin) {
        for (d2aPin* other : m_connections.Get())
            if (other)
                return other;
        return nullptr;
    }
    const Connections& mine = m_connections;
    if (std::find(mine.begin(), mine.end(), pin) == mine.end())
        return nullptr;
    const Connections& back = pin->m_connections;
    wxASSERT_MSG(std::find(back.begin(), back.end(), this) != back.end(),
                 "connection not found in other pin");
    return const_cast<d2aPin*>(pin);
}

int d2aPin::GetConnectedPinsNr() const
{
    const Connections& mine = m_connections;
    return int(std::count_if(mine.begin(), mine.end(), [](const d2aPin* p) { return p; }));
}

void d2aPin::RemoveEmptyConnections()
{
    // Looks first, so a list without gaps is not edited at all.
    if (std::find(m_connections->begin(), m_connections->end(), nullptr) == m_connections->end())
        return;
    m_connections.Edit([](Connections& mine) {
        mine.erase(std::remove(mine.begin(), mine.end(), nullptr), mine.end());
    });
}

bool d2aPin::MayConnectTo(d2aPin* pin)
{
    if (!pin || !m_pinClass || !pin->m_pinClass)
        return false;
    const bool mine = m_pinClass->CanConnectTo(pin->m_pinClass) != nullptr;
    const bool theirs = pin->m_pinClass->CanConnectTo(m_pinClass) != nullptr;
    wxASSERT_MSG(mine == theirs, "pinclass incompatible on both sides");
    // The class lists are only compared for symmetry; whether the two pins
    // join is the generator's rule (the stock one asks for any listed class).
    d2aConnectionGenerator* generator = m_pinClass->GetConnectionGenerator();
    // Without a generator the answer comes from this pin's class alone; the other pin's class
    // plays no part.
    if (!generator)
        return m_pinClass->CanConnectTo(nullptr) != nullptr;
    return generator->GetPinClassForTask(m_pinClass, 10, GetParent(), pin->m_pinClass, pin) != nullptr;
}

// Searches depth first and stops at the first chain found. Bin is set on entry and not cleared
// here, so a search must start with clear marks, or pins marked earlier are passed over. Objects
// are appended while the calls return, so the list begins next to the target; a target joined
// directly adds nothing.
bool d2aPin::FindWiresToPin(d2aPin* target, d2aCanvasObjectList* list)
{
    SetBin(true);
    // Connections may be added while the search runs; walk a copy.
    const Connections connections = m_connections;
    for (d2aPin* other : connections) {
        if (!PinLive(other) || other->GetBin())
            continue;
        wxASSERT_MSG(other->IsConnectedTo(this), "connected pin not reflected in connected pin");
        if (other == target)
            return true;
        d2aCanvasObject* object = other->GetParent();
        if (!object)
            continue;
        // A wire or virtual wire is crossed by FindWiresThroughObject, and if that fails this
        // branch is done. An object of another kind is not crossed: the search goes on only
        // through the joins of the pin on it.
        if (object->IsConnect() || object->IsVirtualConnect()) {
            if (object->FindWiresThroughObject(other, target, list)) {
                object->SetBin2(true);
                if (list)
                    list->push_back(object);
                return true;
            }
            continue;
        }
        if (other->FindWiresToPin(target, list))
            return true;
    }
    return false;
}

void d2aPin::ConnectMaybeUndo(d2aPin* a, d2aPin* b, bool undo)
{
    // The direct join below is made when no undo is wanted or the command was not taken.
    if (undo && d2aSubmitPinCommand(this, a, b, true))
        return;
    a->ConnectTo(b);
}

// Gives this pin the live joins of the other one, which keeps its own. This pin itself and pins
// already joined to it are left out, so no pair is listed twice.
void d2aPin::ConnectToConnectionsOf(d2aPin* pin, bool undo)
{
    if (!pin)
        return;
    const Connections connections = pin->m_connections;
    for (d2aPin* other : connections)
        if (PinLive(other) && other != this && !IsConnectedTo(other))
            ConnectMaybeUndo(this, other, undo);
}

// Joins the connected pins directly to one another, while their joins to this pin stay: A, B and C
// get the joins A-B, A-C and B-C. The reversed pair finds its join already made.
void d2aPin::ConnectConnectionsTogether(bool undo)
{
    const Connections connections = m_connections;
    for (d2aPin* a : connections) {
        if (!PinLive(a))
            continue;
        for (d2aPin* b : connections)
            if (b && b != a && !a->IsConnectedTo(b))
                ConnectMaybeUndo(a, b, undo);
    }
}

void d2aPin::DisconnectFromConnectionsOf(d2aPin* pin)
{
    if (!pin)
        return;
    const Connections connections = pin->m_connections;
    for (d2aPin* other : connections)
        if (PinLive(other) && other != this && IsConnectedTo(other))
            Disconnect(other, false);
}

// ------------------------------------------------------------- position

double d2aPin::GetAbsX() const
{
    return GetAbsXY().m_x;
}

double d2aPin::GetAbsY() const
{
    return GetAbsXY().m_y;
}

// Takes the pin's place in its parent, row 2 of m_lworld, through the parent's matrix: a pin at
// (100, 0) in an unrotated, unscaled parent at (500, 200) is at (600, 200). Without a parent its
// own place counts.
wxPoint2DDouble d2aPin::GetAbsXY() const
{
    const d2aCanvasObject* parent = GetParent();
    const double x = m_lworld.GetValue(2, 0), y = m_lworld.GetValue(2, 1);
    if (!parent)
        return wxPoint2DDouble(x, y);
    wxPoint2DDouble abs;
    parent->GetTransformMatrix().TransformPoint(x, y, abs.m_x, abs.m_y);
    return abs;
}

double d2aPin::GetAbsAngle() const
{
    const d2aCanvasObject* parent = GetParent();
    if (!parent)
        return m_lworld.GetRotation();
    return (parent->GetTransformMatrix() * m_lworld).GetRotation();
}

bool d2aPin::IsSameLocation(const d2aPin* pin, double margin) const
{
    // A margin of 0 stands for the accuracy. Each axis is tested by itself, and a difference equal
    // to the margin already counts as apart.
    if (margin == 0)
        margin = PinAccuracy(this);
    const wxPoint2DDouble a = GetAbsXY(), b = pin->GetAbsXY();
    return std::fabs(a.m_x - b.m_x) < margin && std::fabs(a.m_y - b.m_y) < margin;
}

// Returns null when the live joined pins all lie within the accuracy. The bounds grow per axis, so
// the result is the last pin to exceed the bound reached on either one: with accuracy 1 and
// offsets (10, 0), then (3, 4), it is the second.
d2aPin* d2aPin::FindApartConnectedPin() const
{
    double boundX = PinAccuracy(this), boundY = boundX;
    const wxPoint2DDouble here = GetAbsXY();
    d2aPin* found = nullptr;
    for (d2aPin* other : m_connections.Get()) {
        if (!PinLive(other))
            continue;
        const wxPoint2DDouble there = other->GetAbsXY();
        const double dx = std::fabs(there.m_x - here.m_x), dy = std::fabs(there.m_y - here.m_y);
        if (dx > boundX || dy > boundY) {
            found = other;
            boundX = std::max(boundX, dx);
            boundY = std::max(boundY, dy);
        }
    }
    return found;
}

d2aPin* d2aPin::FindConnectedNonWirePin(d2aCanvasOFlagsMask mask) const
{
    for (d2aPin* other : m_connections.Get()) {
        const d2aCanvasObject* parent = PinLive(other) ? other->GetParent() : nullptr;
        if (parent && !parent->IsConnect() && parent->CheckMask(mask))
            return other;
    }
    return nullptr;
}

d2aPin* d2aPin::FindConnectedWirePin(d2aCanvasOFlagsMask mask) const
{
    for (d2aPin* other : m_connections.Get()) {
        const d2aCanvasObject* parent = PinLive(other) ? other->GetParent() : nullptr;
        if (parent && parent->IsConnect() && parent->CheckMask(mask))
            return other;
    }
    return nullptr;
}

void d2aPin::Set(double x, double y, double angle, const wxString& name, bool dynamic)
{
    SetPrerenderaschild(false);
    m_dynamic = dynamic;
    // Rebuilt from the identity, so earlier turns and moves do not add up.
    m_lworld = d2aAffineMatrix();
    m_lworld.Rotate(angle);
    m_lworld.Translate(x, y);
    SetPending(true);
    if (!name.empty())
        SetHandleName(name);
}

void d2aPin::SetParent(d2aCanvasObject* parent)
{
    d2aHandle::SetParent(parent);
    if (!parent)
        return;
    parent->SetHasPins(true);
    SetConnectionLook();
}

bool d2aPin::LinkReference(d2aObject* other)
{
    auto* pin = dynamic_cast<d2aPin*>(other);
    if (!pin) {
        TheGeneralGlobal->ReportErrorF(d2aError_LinkPin,
                                       _("d2aPin with name %s \n Linked to wrong object type"), GetName());
        return false;
    }
    // A join may be asked for by both of its pins, so the second request finds it made and still
    // succeeds.
    if (pin != this && !IsConnectedTo(pin))
        ConnectTo(pin);
    return true;
}

// --------------------------------------------------------------- update

bool d2aPin::DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                      const d2aBoundingBox& propbox)
{
    // Gaps are squeezed out only when the box has to be made anew; with a valid box the list is
    // left alone.
    if (m_bbox.GetValid())
        return false;
    RemoveEmptyConnections();
    return d2aHandle::DoUpdate(mode, childbox, clipbox, propbox);
}

// -------------------------------------------------------------- drawing

bool d2aPin::AllConnectedHere() const
{
    // Null and released entries count as being here, so they cannot make the pin look torn apart.
    return std::all_of(m_connections->begin(), m_connections->end(),
                       [this](const d2aPin* other) { return !PinLive(other) || IsSameLocation(other); });
}

void d2aPin::DependencyPending(d2aWalkerIOHandler& walker)
{
    d2aHandle::DependencyPending(walker);
    const d2aCanvasObject* parent = GetParent();
    // A pin moves with its parent without being pending itself, so the parent's state counts too.
    // The joined pins follow because their look depends on where this one is.
    if (!GetPending() && !(parent && parent->GetPending()))
        return;
    for (d2aPin* other : m_connections.Get())
        if (PinLive(other) && !other->GetPending())
            other->SetPending(true);
}

void d2aPin::DoRender(d2aIterC& ic, int)
{
    if (!ShowPins || (ic.GetRenderPass() & 0x400))
        return;
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    double px = 0, py = 0;
    DevicePosition(ic, px, py);
    double hw = m_width / 2, hh = m_height / 2, r = m_radius;
    const bool candidate =
        m_mode == PinCanConnect || m_mode == PinConnectTarget || m_mode == PinCannotConnect;
    if (candidate) {
        // A candidate is sized from the class's look, whatever its own width and height are.
        // PinCannotConnect shares these sizes and differs only in fill and stroke.
        const d2aPin* look = m_pinClass->GetCanConnectPin();
        hw = look->GetWidth();
        hh = look->GetHeight();
        r = look->GetRadius();
    }
    double w = 0, h = 0, rr = 0;
    DeviceSizes(ic, hw, hh, r, w, h, rr);
    // Position and sizes are in device units by now, so they are drawn under the identity; every
    // path below must reach the matching pop.
    drawer->PushIdentityTransform();
    // A join takes precedence over the candidate modes. Pins that meet get the template's look; a
    // pin apart from one of its partners, or with m_renderConnected set, gets a wider circle with
    // the transparent fill.
    if (IsConnectedTo(nullptr)) {
        if (AllConnectedHere() && !m_renderConnected) {
            const d2aPin* look = m_pinClass->GetTemplatePin();
            drawer->SetDrawerFill(look->GetFill());
            drawer->SetDrawerStroke(look->GetStroke());
            drawer->DrawCircle(px, py, w / 2);
        } else {
            if (d2aStockFillTransparent)
                drawer->SetDrawerFill(*d2aStockFillTransparent);
            drawer->DrawCircle(px, py, (h + w) / 2);
        }
    } else if (m_mode == PinUnconnected) {
        drawer->SetDrawerStroke(d2aStroke(wxColour(0, 0, 255), 0, d2aSTROKE_SOLID));
        drawer->DrawXCross(px, py, 2 * w, 2 * h);
    } else if (candidate) {
        const d2aPin* look =
            m_mode == PinCannotConnect ? m_pinClass->GetCannotConnectPin() : m_pinClass->GetCanConnectPin();
        drawer->SetDrawerFill(look->GetFill());
        drawer->SetDrawerStroke(look->GetStroke());
        drawer->DrawCenterRoundedRectangle(px, py, w, h, rr, false);
    }
    drawer->PopTransform();
}

void d2aPin::DrawHighLighted(d2aIterC& ic)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    if (const d2aHabitat* habitat = GetHabitat()) {
        drawer->SetDrawerStroke(habitat->GetHighLightStroke());
        drawer->SetDrawerFill(habitat->GetHighLightFill());
    }
    double px = 0, py = 0;
    DevicePosition(ic, px, py);
    drawer->PushIdentityTransform();
    drawer->DrawCenterRoundedRectangle(std::round(px), std::round(py), 1.1 * m_width, 1.1 * m_height,
                                       m_radius, false);
    drawer->PopTransform();
}

// ---------------------------------------------------------------- files

void d2aPin::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                    d2aObjectList* towrite)
{
    d2aCanvasObject::DoSave(parent, out, part, towrite);
    const int connected = GetConnectedPinsNr();
    if (part == d2aXmlSer_attrib) {
        wxASSERT_MSG(!m_temporaryPin, "temporary pins should have bin deleted");
        SaveSizes(out);
        out.WriteAttribute("pinclass", m_pinClass->GetName());
        // A single partner fits into an attribute. With two or more none is written here, and the
        // later part writes one connect element for each partner.
        if (connected == 1)
            out.WriteAttribute("resolveid", static_cast<long long>(IsConnectedTo(nullptr)->GetUniqueId()));
        out.WriteAttribute("RenderConnected", m_renderConnected, true);
        out.WriteAttribute("dynamicPin", m_dynamic, true);
        out.WriteAttribute("internal", m_internal, true);
        return;
    }
    if (connected < 2)
        return;
    for (const d2aPin* other : m_connections.Get()) {
        if (!other)
            continue;
        out.WriteStartElementAttributes("connect");
        out.WriteAttribute("resolveid", static_cast<long long>(other->GetUniqueId()));
        out.WriteEndAttributes(true);
    }
}

void d2aPin::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    if (part == d2aXmlSer_attrib) {
        auto* object = dynamic_cast<d2aCanvasObject*>(parent);
        wxASSERT_MSG(object || !parent, "wxStaticCast() used incorrectly");
        if (object) {
            // Calls the base version past the pin's own SetParent; the look is set by ConnectTo
            // once the joins are made.
            d2aHandle::SetParent(object);
            object->SetHasPins(true);
        }
    }
    d2aCanvasObject::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib)
        LoadAttributes(in);
    else
        LoadConnects(in);
}

void d2aPin::LoadAttributes(d2aIOHandlerXmlSerIn& in)
{
    LoadSizes(in);
    const wxString className = in.RequireAttributeValue("pinclass");
    if (d2aPinClass* pinClass = d2aPinClass::GetClassByName(className)) {
        m_pinClass = pinClass;
    } else {
        // The pin is kept although its class is unknown, and saving it again writes the name of
        // the standard class.
        m_pinClass = PinStandardClass();
        TheGeneralGlobal->ReportErrorF(
            d2aError_NoPinClass, _("d2aPin with name %s \n Pin class %s not found (replaced with Standard)"),
            GetName(), className);
    }
    if (in.HasAttribute("resolveid"))
        in.ResolveOrAddLink(this, in.GetAttributeValue("resolveid"));
    m_renderConnected = in.GetAttributeValueBool("RenderConnected", false);
    m_dynamic = in.GetAttributeValueBool("dynamicPin", false);
    m_internal = in.GetAttributeValueBool("internal", false);
}

void d2aPin::LoadConnects(d2aIOHandlerXmlSerIn& in)
{
    while (in.AtStartTag("connect")) {
        if (in.HasAttribute("resolveid"))
            in.ResolveOrAddLink(this, in.GetAttributeValue("resolveid"));
        // The first Next goes to the end tag and the second past it, where the loop looks for
        // another connect. A connect element must therefore be empty.
        in.Next();
        in.Require(END_TAG, "connect");
        in.Next();
    }
}
