/*
 * Draws and extends a net whose pins are its own children. The pins are collected anew from the
 * child list for each operation, so there is no second list to keep in step. Matching against
 * foreign pins is done on absolute positions, while drawing and line making use the positions
 * inside the net. Both connect methods look for net pins within the margin first and turn to
 * AddNetPin when none fits.
 */
#include <derav2a/canvas/d2aWires.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/d2aShape.h>

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(d2aWires, d2aCanvasObject);

namespace
{

// A square test with open edges, not a distance: with margin 5 an offset of (4, 4) fits, (5, 0)
// does not, and margin 0 matches nothing, not even equal points.
bool WiresWithin(const wxPoint2DDouble& a, const wxPoint2DDouble& b, double margin)
{
    return std::fabs(a.m_x - b.m_x) < margin && std::fabs(a.m_y - b.m_y) < margin;
}

} // namespace

d2aWires::d2aWires()
{
    CreateChildObjectList();
    SetDraggable(false);
}

d2aWires::d2aWires(const d2aWires& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs)
{
    CreateChildObjectList();
}

d2aObject* d2aWires::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aWires(*this, options, refs);
}

// Skips children that are not pins, such as the lines of LinesFromPins, and pins marked released.
// The result is a snapshot of plain pointers: callers may append children while walking it, but
// must not keep it longer than the children live.
std::vector<d2aPin*> d2aWires::NetPins() const
{
    std::vector<d2aPin*> pins;
    if (const d2aCanvasObjectList* children = GetChildObjectList(); children != wxNullCanvasObjectList)
        for (const d2aCanvasObjectPtr& child : *children)
            if (auto* pin = wxDynamicCast(child.Get(), d2aPin); pin && !pin->GetRelease())
                pins.push_back(pin);
    return pins;
}

wxString d2aWires::NextPinName() const
{
    return wxString::Format("pin%d", GetPinCount() + 1);
}

void d2aWires::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    const std::vector<d2aPin*> pins = NetPins();
    for (const d2aPin* p : pins)
        for (const d2aPin* q : pins)
            if (p != q)
                drawer->DrawLine(p->GetPosition().m_x, p->GetPosition().m_y, q->GetPosition().m_x,
                                 q->GetPosition().m_y);
}

d2aPin* d2aWires::AddNetPin(const wxString& name, d2aPin* foreign)
{
    // The foreign pin's place and direction, seen from inside the net.
    const wxPoint2DDouble at = d2aShape::ToLocal(*this, foreign->GetAbsXY());
    const double angle = 180 - foreign->GetAbsAngle() - GetTransformMatrix().GetRotation();
    d2aPinClass* standard = d2aPinClass::GetClassByName("standard");
    auto* pin = new d2aPin(this, name, standard ? standard : d2aPinClass::Standard, at.m_x, at.m_y, angle);
    Append(pin);
    foreign->ConnectTo(pin);
    return pin;
}

bool d2aWires::ConnectWithPin(d2aCanvasObject*, d2aPin* pin, double margin, bool)
{
    if (!pin || pin->GetParent() == this)
        return false;
    bool joined = false;
    for (d2aPin* own : NetPins())
        if (WiresWithin(own->GetAbsXY(), pin->GetAbsXY(), margin)) {
            // A pin that is already connected still counts as joined; otherwise a repeated call
            // would add a second net pin at the same place.
            if (!pin->IsConnectedTo(own))
                pin->ConnectTo(own);
            joined = true;
        }
    if (!joined)
        AddNetPin(NextPinName(), pin);
    SetPending(true);
    return true;
}

bool d2aWires::ConnectWith(d2aCanvasObject* connectObject, d2aCanvasObject* other, const wxString& pinName,
                           double margin, bool)
{
    if (!other || other == this)
        return false;
    std::vector<d2aPin*> theirs;
    if (const d2aCanvasObjectList* children = other->GetChildObjectList(); children != wxNullCanvasObjectList)
        for (const d2aCanvasObjectPtr& child : *children)
            if (auto* pin = wxDynamicCast(child.Get(), d2aPin); pin && !pin->GetRelease())
                theirs.push_back(pin);
    bool joined = false;
    // There is no break on a match: one net pin may join several foreign pins, and the other way
    // round.
    for (d2aPin* own : NetPins())
        for (d2aPin* pin : theirs)
            if ((pinName.empty() || pin->GetName() == pinName) && WiresWithin(own->GetAbsXY(), pin->GetAbsXY(), margin)) {
                ConnectPins(connectObject, own, pin, false);
                joined = true;
            }
    if (joined) {
        SetPending(true);
        return true;
    }
    const wxString name = NextPinName();
    bool made = false;
    // Here an empty pinName is no wildcard: it matches just pins without a name, so such a call
    // returns false when the other object has none.
    for (d2aPin* pin : theirs)
        if (pin->GetName() == pinName) {
            AddNetPin(name, pin);
            made = true;
        }
    SetPending(true);
    return made;
}

void d2aWires::LinesFromPins()
{
    const std::vector<d2aPin*> pins = NetPins();
    for (const d2aPin* p : pins)
        for (const d2aPin* q : pins) {
            if (p == q)
                continue;
            // The line becomes a child beside the pins, so their positions serve unconverted.
            // Three pins give six lines.
            auto* line = new d2aSLine(p->GetPosition().m_x, p->GetPosition().m_y, q->GetPosition().m_x,
                                      q->GetPosition().m_y, 0);
            line->SetLayer(0);
            line->SetGroupA(true);
            line->SetRoot(GetRoot(), true);
            Append(line);
        }
}
