/*
 * Places text displays for simulated values on a drawing and keeps them current.
 * r700CreateSimDisplayObjects picks the value cell and the pin by the element's class and appends
 * the displays to root; r700FindSimDisplayGroups, run afterwards, joins the displays whose pins
 * share a net. In an update pass a value display takes over a changed value, follows its element
 * and then settles overlaps within its group by hiding or shifting. The button symbol and the enum
 * text stand at an offset from their module instead of at a pin. Displays refer to cells, pins and
 * modules they do not own, which must outlive them.
 */
#include "Rgl700/simulation/SimDisplayObj.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/devices/VexaGeHzr.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoFixwert.h"
#include "Rgl700/elements/ZocoModbus.h"
#include "Rgl700/elements/ZocoModul.h"
#include "Rgl700/elements/ZocoSystemwert.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/fixed/DataSystemwert.h"
#include "Rgl700/values/DataEinVar.h"
#include "model/ZoDrawResources.h"
#include "model/ZoPin.h"
#include "model/ZocoSignal.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aHitTestRectangle.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <cmath>
#include <unordered_map>

// This class information is what wxDynamicCast uses to tell the kinds apart, for instance when
// r700FindSimDisplayGroups picks the value displays from root's children.
wxIMPLEMENT_DYNAMIC_CLASS(ZoSimDisplayObject, d2aText);
wxIMPLEMENT_DYNAMIC_CLASS(r700SimDisplayObjCan, ZoSimDisplayObject);
wxIMPLEMENT_ABSTRACT_CLASS(ZoSimDisplayObjModul, ZoSimDisplayObject);
wxIMPLEMENT_DYNAMIC_CLASS(r700SimDisplayObjEnum, ZoSimDisplayObjModul);
wxIMPLEMENT_DYNAMIC_CLASS(r700SimDisplayObjButton, ZoSimDisplayObjModul);

namespace
{

// Alignments of the text against its anchor.
constexpr int SimDisplayLinks = wxMAXX | wxMAXY;  // 10
// Here the anchor is the left edge and the text grows to the right; with SimDisplayLinks it is the
// right edge and the text grows to the left. In both cases the text lies on the smaller-y side of
// the anchor.
constexpr int SimDisplayRechts = wxMINX | wxMAXY; // 9

const d2aFont& SimDisplayFont()
{
    return ZoGetFontSim();
}

// The element pin of that name among the element's children.
d2aPin* SimDisplayPin(d2aCanvasObject& element, const wxString& name)
{
    // Looks at direct children only. No match gives null, which SimDisplayAdd takes as nothing to
    // show.
    if (!element.GetChildObjectList())
        return nullptr;
    for (const d2aCanvasObjectPtr& child : *element.GetChildObjectList())
        if (auto* pin = wxDynamicCast(child.Get(), ZocoPin); pin && pin->GetName() == name)
            return pin;
    return nullptr;
}

// Returns the number of displays appended, 0 or 1, so callers can add up the results and pass on a
// missing cell or pin without a check of their own.
int SimDisplayAdd(d2aCanvasObject& root, r700SimWertCan* zelle, d2aPin* pin, int side, bool element)
{
    if (!zelle || !pin)
        return 0;
    root.Append(new r700SimDisplayObjCan(zelle, pin, side, element));
    return 1;
}

// The button symbol's rounded box around its centre, 60 above the anchor.
constexpr double SimButtonMinX = -150;
// The box spans y from -90 to 210, so its centre lies at 60. The button's constructor takes the
// same 60 off its offset; change one and the other must follow.
constexpr double SimButtonMinY = -90;
constexpr double SimButtonSize = 300;
constexpr double SimButtonRadius = 30;

// Where a module shows its button symbol: 275 left of its right edge.
constexpr int SimButtonOffsetRechts = 275;
constexpr int SimButtonOffsetY = 400;
constexpr int SimButtonFlags = 6;
// Where the heating rod shows its simulated variant.
const wxPoint SimHzrTypOffset(4625, 400);

constexpr int32_t BenTypUnbenutzt = 1;

// The displays of a module: its shown pins in use, then its button symbol
// with the buttons made for this run.
int SimDisplayModul(d2aCanvasObject& root, r700ZocoModul& modul)
{
    // The module owns its records; the display only reads and resets their
    // received values, which the module keeps for exactly that.
    int anz = 0;
    // The display keeps the address of the record's m_SimWert, so the module's record lists must
    // stay in place while displays exist.
    for (const FPinData& d : modul.GetFipDatas()) {
        // An input shows what it receives, or the own value it uses.
        const bool inUse =
            d.m_EinVar && (d.m_EinVar->IsBenutzt() || d.m_EinVar->GetBenTyp().GetWert() != BenTypUnbenutzt);
        if (inUse && d.m_Show && d.m_Pin)
            anz +=
                SimDisplayAdd(root, const_cast<r700SimWertCanValue*>(&d.m_SimWert), d.m_Pin, wxLEFT, false);
    }
    for (const FPinData& d : modul.GetFopDatas())
        if (d.m_AusVar && d.m_Show && d.m_Pin)
            anz +=
                SimDisplayAdd(root, const_cast<r700SimWertCanValue*>(&d.m_SimWert), d.m_Pin, wxRIGHT, false);
    // Stored even when empty, so that no button of an earlier run remains. The symbol and the
    // popup read the list from the module.
    modul.SetSimButtonWerte(modul.GetSimButtons());
    if (!modul.GetSimButtonWerte().empty()) {
        const wxPoint offset(int(modul.GetWidth()) - SimButtonOffsetRechts, SimButtonOffsetY);
        root.Append(new r700SimDisplayObjButton(&modul, offset, SimButtonFlags));
        ++anz;
    }
    if (auto* hzr = wxDynamicCast(&modul, r700VexaGeHzr)) {
        root.Append(new r700SimDisplayObjEnum(hzr->GetSimWertEnum(), hzr, wxRIGHT, SimHzrTypOffset));
        ++anz;
    }
    return anz;
}

d2aBoundingBox SimDisplayBox(const d2aCanvasObject& display)
{
    // The display's own matrix takes the box into the coordinates of its parent, where Overlaps
    // can compare it with pin positions.
    d2aBoundingBox box = display.DoGetUnTransformedBbox(0);
    box.MapBbox(display.GetTransformMatrix());
    return box;
}

// A bus input shows what its channel receives while the channel is in use,
// a bus output what it sends while its input variable has a source; -1
// for another class.
template <class E> int SimDisplayBusEingang(d2aCanvasObject& root, d2aCanvasObject& element)
{
    auto* e = wxDynamicCast(&element, E);
    if (!e)
        return -1;
    // An unused channel gives 0 and not -1: the class was the right one, so SimDisplayBus must
    // stop searching although there is nothing to show.
    auto* kanal = e->GetEinAus();
    return kanal && !kanal->IsUnbenutzt()
               ? SimDisplayAdd(root, &kanal->m_SimWert, SimDisplayPin(element, "Out"), wxRIGHT, false)
               : 0;
}

template <class A> int SimDisplayBusAusgang(d2aCanvasObject& root, d2aCanvasObject& element)
{
    auto* a = wxDynamicCast(&element, A);
    if (!a)
        return -1;
    // Unlike a bus input, the display is added with true as last argument, so CheckOverlap may
    // hide it when it meets another text.
    auto* kanal = a->GetEinAus();
    return kanal && kanal->GetEinVar().IsBenutzt()
               ? SimDisplayAdd(root, &kanal->m_SimWert, SimDisplayPin(element, "In"), wxLEFT, true)
               : 0;
}

int SimDisplayBus(d2aCanvasObject& root, d2aCanvasObject& element)
{
    // All nine calls run before the loop sees a result. That does no harm, because a call for
    // another class appends nothing and returns -1; the first result from 0 upwards is the
    // element's count.
    for (int anz : {SimDisplayBusEingang<r700ZocoCANEingang>(root, element),
                    SimDisplayBusEingang<r700ZocoSXEingang>(root, element),
                    SimDisplayBusEingang<r700ZocoMBusEingang>(root, element),
                    SimDisplayBusEingang<r700ZocoKnxEingang>(root, element),
                    SimDisplayBusEingang<r700ZocoModbusEingang>(root, element),
                    SimDisplayBusAusgang<r700ZocoCANAusgang>(root, element),
                    SimDisplayBusAusgang<r700ZocoSXAusgang>(root, element),
                    SimDisplayBusAusgang<r700ZocoKnxAusgang>(root, element),
                    SimDisplayBusAusgang<r700ZocoModbusAusgang>(root, element)})
        if (anz >= 0)
            return anz;
    return 0;
}

// Bin cleared on every object below root, pins and wires included.
void SimDisplayClearBin(d2aCanvasObject& object)
{
    object.SetBin(false);
    if (object.GetChildObjectList())
        for (const d2aCanvasObjectPtr& child : *object.GetChildObjectList())
            if (child)
                SimDisplayClearBin(*child);
}

} // namespace

// Goes through GetElement, which the derived classes answer with their module or the parent of
// their pin. Without such an element, or with a controller of another class, the result is null,
// in debug builds after an assertion; callers have to check it.
ReglerQ9* ZoSimDisplayObject::GetReglerQ9() const
{
    auto* element = wxDynamicCast(GetElement(), Zoco);
    auto* regler = element ? wxDynamicCast(element->GetRegler(), ReglerQ9) : nullptr;
    wxASSERT_MSG(regler, "rx2");
    return regler;
}

// Only stores the offset. The derived constructors call SetPositionRelModule themselves, since the
// button symbol changes its offset first.
ZoSimDisplayObjModul::ZoSimDisplayObjModul(r700ZocoModul* modul, int side, const wxPoint& offset)
    : ZoSimDisplayObject(side), m_OffsetX(offset.x), m_OffsetY(offset.y), m_Modul(modul)
{
}

// A clone stays tied to the same module as its source; refs is handed to the base only.
ZoSimDisplayObjModul::ZoSimDisplayObjModul(const ZoSimDisplayObjModul& other, d2aCloneOptions options,
                                           d2aRefMap* refs)
    : ZoSimDisplayObject(other, options, refs), m_OffsetX(other.m_OffsetX), m_OffsetY(other.m_OffsetY),
      m_Modul(other.m_Modul)
{
}

d2aCanvasObject* ZoSimDisplayObjModul::GetElement() const
{
    return m_Modul;
}

// With the module at (2000, 1000) and an offset of (4625, 400), the anchor goes to (6625, 1400).
void ZoSimDisplayObjModul::SetPositionRelModule()
{
    if (!m_Modul)
        return;
    const wxPoint2DDouble at = m_Modul->GetPosition();
    SetPosXY(at.m_x + m_OffsetX, at.m_y + m_OffsetY);
}

// A move is noticed only while the module is still marked pending. The display is marked as well,
// and this has to happen before the base Update so that the new place counts in the same pass.
bool ZoSimDisplayObjModul::FollowModul()
{
    if (!m_Modul || !m_Modul->GetPending())
        return false;
    SetPositionRelModule();
    SetPending(true);
    return true;
}

r700SimDisplayObjEnum::r700SimDisplayObjEnum(const r700SimWertEnum& simWert, r700ZocoModul* modul, int side,
                                             const wxPoint& offset)
    : ZoSimDisplayObjModul(modul, side, offset), m_SimWert(simWert)
{
    wxASSERT_MSG(simWert.GetWertEnum() != nullptr && modul != nullptr, "simWert != 0 && parentZoco != 0");
    wxASSERT_MSG(side == wxLEFT || side == wxRIGHT, "dir == wxLEFT || dir == wxRIGHT");
    SetPositionRelModule();
}

// The last value is copied along with the text, so the clone does not set the same text again on
// its first Update.
r700SimDisplayObjEnum::r700SimDisplayObjEnum(const r700SimDisplayObjEnum& other, d2aCloneOptions options,
                                             d2aRefMap* refs)
    : ZoSimDisplayObjModul(other, options, refs), m_SimWert(other.m_SimWert), m_LastWert(other.m_LastWert)
{
}

d2aObject* r700SimDisplayObjEnum::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700SimDisplayObjEnum(*this, options, refs);
}

// The text is set only when the value differs from the one last shown; without an enum it stays as
// it is. Text and place are both settled before the base Update works on them.
bool r700SimDisplayObjEnum::Update(int mode)
{
    if (m_SimWert.GetWertEnum() && m_SimWert.GetWert() != m_LastWert) {
        m_LastWert = m_SimWert.GetWert();
        SetText(m_SimWert.GetText());
        SetPending(true);
    }
    FollowModul();
    return ZoSimDisplayObjModul::Update(mode);
}

r700SimDisplayObjButton::r700SimDisplayObjButton(r700ZocoModul* modul, const wxPoint& offset, int flags)
    : ZoSimDisplayObjModul(modul, wxLEFT, offset)
{
    wxASSERT_MSG(modul != nullptr, "m_simWerte != 0 && parentZoco != 0");
    SetText("...");
    SetAlignment(0);
    SetFont(ZoGetFontTitle(), 0.1);
    // Bit 1 puts the box to the right of the offset point, otherwise left; bit 4 puts it towards
    // larger y. For a module 1000 wide the offset is (725, 400) and flags are 6: x becomes 575, y
    // becomes 550 and then 490. The box therefore covers x 425 to 725 and y 400 to 700, with one
    // corner exactly on the offset point.
    m_OffsetX += (flags & 1) ? 150 : -150;
    m_OffsetY += (flags & 4) ? 150 : -150;
    m_OffsetY -= 60;
    SetPositionRelModule();
}

r700SimDisplayObjButton::r700SimDisplayObjButton(const r700SimDisplayObjButton& other,
                                                 d2aCloneOptions options, d2aRefMap* refs)
    : ZoSimDisplayObjModul(other, options, refs)
{
}

d2aObject* r700SimDisplayObjButton::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700SimDisplayObjButton(*this, options, refs);
}

// Points into the module, so the content changes with the next SetSimButtonWerte. Null without a
// module.
const r700SimButtonListe* r700SimDisplayObjButton::GetSimWerte() const
{
    return m_Modul ? &m_Modul->GetSimButtonWerte() : nullptr;
}

bool r700SimDisplayObjButton::Update(int mode)
{
    FollowModul();
    return ZoSimDisplayObjModul::Update(mode);
}

d2aBoundingBox r700SimDisplayObjButton::DoGetUnTransformedBbox(int flags) const
{
    // The text lays itself out here; the symbol's box is its button.
    ZoSimDisplayObjModul::DoGetUnTransformedBbox(flags);
    // The box is fixed and independent of the text; DoRender and DoIsHitWorld use the same
    // constants and must stay in step with it.
    return d2aBoundingBox(SimButtonMinX, SimButtonMinY, SimButtonMinX + SimButtonSize,
                          SimButtonMinY + SimButtonSize);
}

// Tests the full square, so the cut-off corners of the rounded box count as hits too. The result
// is written to the event on a miss as well, and fabs keeps a negative transformed margin from
// shrinking the box.
bool r700SimDisplayObjButton::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    const d2aHitResult result =
        HitTestRectangle(hitEvent.x, hitEvent.y, SimButtonMinX, SimButtonMinY, SimButtonMinX + SimButtonSize,
                         SimButtonMinY + SimButtonSize, std::fabs(ic.GetTransformedHitMargin()));
    hitEvent.SetHitResult(result);
    return result.m_hit != d2aHitResult::HIT_NONE;
}

void r700SimDisplayObjButton::DoRender(d2aIterC& ic, int clipparent)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    drawer->SetDrawerStroke(ZoGetStrokeSimButton());
    drawer->SetDrawerFill(ZoGetFillSimButton());
    drawer->DrawRoundedRectangle(SimButtonMinX, SimButtonMinY, SimButtonSize, SimButtonSize, SimButtonRadius);
    // The box is drawn first to lie behind the text. The object's own stroke and fill are then put
    // back, or the base would start with those of the box.
    drawer->SetDrawerStroke(GetStroke());
    drawer->SetDrawerFill(GetFill());
    ZoSimDisplayObjModul::DoRender(ic, clipparent);
}

// The text starts as a single blank, which a value display keeps until its cell reports a change.
ZoSimDisplayObject::ZoSimDisplayObject(int side) : d2aText(" "), m_Side(side)
{
    SetAlignment(side == wxRIGHT ? SimDisplayRechts : SimDisplayLinks);
    SetStroke(d2aStroke(*wxBLACK, 20.0, d2aSTROKE_SOLID));
    SetFill(*wxWHITE, d2aFILL_SOLID);
    SetFont(SimDisplayFont(), 0.1);
    // The fill shows behind the text: white, or light green for a 1.
    SetBackground(true);
    SetSelectable(false);
}

ZoSimDisplayObject::ZoSimDisplayObject(const ZoSimDisplayObject& other, d2aCloneOptions options,
                                       d2aRefMap* refs)
    : d2aText(other, options, refs), m_Side(other.m_Side)
{
}

// Accepts the edit request without opening a text editor: the editing flag is put back to false
// before returning. Where the object hit refers to an original display, that original is the one
// handled.
bool ZoSimDisplayObject::DoStartEdit(std::uint16_t, std::uint16_t)
{
    if (!GetEditable())
        return false;
    auto* edited = wxDynamicCast(GetOriginal(), ZoSimDisplayObject);
    if (!edited)
        edited = this;
    if (edited->GetSelectable() && !edited->GetSelected())
        edited->SetSelected(true);
    d2aDrawing* drawing = edited->GetRoot();
    // The inner call runs first, so the group is opened and closed at once and holds no commands.
    if (d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr)
        processor->CommandGroupEnd(processor->CommandGroupStart("ZoSimDisplayObject edit"));
    edited->SetEditing(false);
    return true;
}

d2aObject* ZoSimDisplayObject::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new ZoSimDisplayObject(*this, options, refs);
}

r700SimDisplayObjCan::r700SimDisplayObjCan(r700SimWertCan* simWert, d2aPin* relatedPin, int side,
                                           bool element)
    : ZoSimDisplayObject(side), m_SimWert(simWert), m_RelatedPin(relatedPin), m_Element(element)
{
    wxASSERT_MSG(simWert != nullptr && relatedPin != nullptr, "simWert != 0 && relatedPin != 0");
    wxASSERT_MSG(side == wxLEFT || side == wxRIGHT, "dir == wxLEFT || dir == wxRIGHT");
    // Each run starts from a cleared value, so creating a display discards what its cell had
    // received. The two displays of an output share one cell; the second reset just repeats the
    // first. Cloning does not reset.
    if (m_SimWert)
        m_SimWert->GetCanValue().Reset(0);
    SetPositionAtPin();
}

// The group is not copied, so a clone takes no part in overlap checks until SetGruppe gives it
// one.
r700SimDisplayObjCan::r700SimDisplayObjCan(const r700SimDisplayObjCan& other, d2aCloneOptions options,
                                           d2aRefMap* refs)
    : ZoSimDisplayObject(other, options, refs), m_SimWert(other.m_SimWert), m_RelatedPin(other.m_RelatedPin),
      m_LastCounter(other.m_LastCounter), m_Element(other.m_Element), m_Shifted(other.m_Shifted)
{
}

d2aObject* r700SimDisplayObjCan::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700SimDisplayObjCan(*this, options, refs);
}

// For a pin at (1000, 500) a wxLEFT text ends at x 1170 and a wxRIGHT text begins at x 830, both
// anchored at y 470. The shifted wxRIGHT text changes its alignment too: it ends at x 770, left of
// the pin, and is anchored at y 585, on the other side of the wire.
void r700SimDisplayObjCan::SetPositionAtPin()
{
    if (!m_RelatedPin)
        return;
    const double x = m_RelatedPin->GetAbsX();
    const double y = m_RelatedPin->GetAbsY();
    if (m_Side == wxLEFT) {
        SetPosXY(x + 170, y - 30);
    } else if (!m_Shifted) {
        SetAlignment(SimDisplayRechts);
        SetPosXY(x - 170, y - 30);
    } else {
        SetAlignment(SimDisplayLinks);
        SetPosXY(x - 230, y + 85);
    }
}

// For a display in a group this holds only until the next CheckOverlap, which decides the shift
// anew.
void r700SimDisplayObjCan::SetShifted(bool shifted)
{
    if (shifted == m_Shifted)
        return;
    m_Shifted = shifted;
    SetPositionAtPin();
    SetPending(true);
}

d2aCanvasObject* r700SimDisplayObjCan::GetElement() const
{
    return m_RelatedPin ? m_RelatedPin->GetParent() : nullptr;
}

// Takes only width and height from its own box and works out the place from the pin, as if it were
// not shifted. A shifted display thus tests the place it would return to; testing its present
// place would make it jump back and forth.
bool r700SimDisplayObjCan::Overlaps(r700SimDisplayObjCan& other)
{
    if (&other == this || !m_RelatedPin)
        return false;
    const int x = int(m_RelatedPin->GetAbsX());
    const int y = int(m_RelatedPin->GetAbsY());
    // The boxes where the texts stand now: the update pass's box also
    // holds the area a moved text left.
    const d2aBoundingBox own = SimDisplayBox(*this);
    const int w = int(own.GetWidth());
    const int h = int(own.GetHeight());
    const d2aBoundingBox box = SimDisplayBox(other);
    const int minX = int(box.GetMinX());
    const int maxX = int(box.GetMaxX());
    const int minY = int(box.GetMinY());
    const int maxY = int(box.GetMaxY());
    // The text's own height with a margin of 10 on both ends: for y 500 and h 100 the other box
    // must reach into 360 to 480.
    const bool band = minY < y - 20 && maxY > y - 40 - h;
    // The text's own width with a margin of 100 on both ends: for x 1000 and w 300 the range is
    // 730 to 1230, and for the wxLEFT case below 770 to 1270. Two texts of the same side never
    // count as overlapping.
    if (m_Side == wxRIGHT && other.m_Side == wxLEFT)
        return band && minX < x - 70 + w && maxX > x - 270;
    if (m_Side == wxLEFT && other.m_Side == wxRIGHT)
        return band && minX < x + 270 && maxX > x + 70 - w;
    return false;
}

// Decides anew whether this display is hidden or shifted. Only displays created with the element
// flag give way: a wxLEFT one hides, a wxRIGHT one moves to its shifted place. Displays of modules
// and bus inputs stay put. After a change of its own value or place it also makes the other
// members with the flag check themselves. Returns true if visibility or place changed.
bool r700SimDisplayObjCan::CheckOverlap(int mode)
{
    // Without m_InCheck, a member that has changed as well would call back into this check from
    // its own Update.
    if (!m_Gruppe || m_InCheck)
        return false;
    m_InCheck = true;
    const bool hadChanged = m_Changed;
    // Cleared before the loop, and for each member inside it, so that one change leads to one
    // round and not to a further round from every member.
    m_Changed = false;
    bool covers = false;
    bool shift = false;
    for (r700SimDisplayObjCan* member : *m_Gruppe) {
        if (!member || member == this)
            continue;
        if (hadChanged) {
            member->m_Changed = false;
            // Overlaps measures the member's box, which would still be that of the old text if a
            // pending member were not updated first.
            if (member->GetPending())
                member->Update(mode);
        }
        // Where the text of an input meets the one at an output's "In" pin, the latter hides, so
        // the input need not shift. A module's wxLEFT text never gives way, so there the input's
        // text has to move.
        if (m_Element && m_Side == wxLEFT)
            covers = Overlaps(*member) || covers;
        else if (m_Element && m_Side == wxRIGHT && Overlaps(*member) &&
                 !(member->m_Element && member->m_Side == wxLEFT))
            shift = true;
        if (hadChanged && member->m_Element)
            member->CheckOverlap(mode);
    }
    bool changed = false;
    const bool visible = !(m_Element && m_Side == wxLEFT && covers);
    if (visible != GetVisible()) {
        SetVisible(visible);
        SetPending(true);
        changed = true;
    }
    // When called from Update, the base has already run, so the new place needs it once more in
    // this pass. Calling the base directly avoids another Refresh and check.
    if (shift != m_Shifted) {
        m_Shifted = shift;
        SetPositionAtPin();
        ZoSimDisplayObject::Update(mode);
        changed = true;
    }
    m_InCheck = false;
    return changed;
}

void r700SimDisplayObjCan::Refresh()
{
    if (!m_SimWert || !m_RelatedPin)
        return;
    const r700SimCanValue& wert = m_SimWert->GetCanValue();
    // The counter is compared and not the value, so a change of unit alone can be noticed as well.
    // A negative unit is shown as a blank.
    if (wert.GetChangeCounter() != m_LastCounter) {
        m_LastCounter = wert.GetChangeCounter();
        SetText(wert.GetUnit() < 0 ? wxString(" ") : wert.GetText());
        // Only digital units steer the fill: 1 gives r700SimDigitalEinFarbe, any other value
        // white.
        if (Einheit::IsDigital(wert.GetUnit()))
            SetFill(wert.GetValue() == 1 ? r700SimDigitalEinFarbe : *wxWHITE, d2aFILL_SOLID);
        SetPending(true);
        m_Changed = true;
    }
    // A pending element may have moved. m_Changed is set as well, because the neighbours' overlaps
    // then need a new check.
    const d2aCanvasObject* element = m_RelatedPin->GetParent();
    if (element && element->GetPending()) {
        SetPositionAtPin();
        SetPending(true);
        m_Changed = true;
    }
}

// The order matters: Refresh sets text and place, the base Update works them in, and only then can
// CheckOverlap measure. CheckOverlap stands first in the last expression so that it runs even when
// the base already reported a change.
bool r700SimDisplayObjCan::Update(int mode)
{
    Refresh();
    const bool changed = ZoSimDisplayObject::Update(mode);
    return CheckOverlap(mode) || changed;
}

// Returns how many displays were appended for the element; 0 covers unused records, missing pins
// and classes without a display. The groups have to be found again afterwards.
int r700CreateSimDisplayObjects(d2aCanvasObject& root, d2aCanvasObject& element)
{
    // Inputs and outputs show values only for a record of their controller.
    const auto* einAus = wxDynamicCast(&element, ZocoEinAus);
    if (einAus && (!einAus->GetRegler() || einAus->GetNum() < 1))
        return 0;
    if (auto* eingang = wxDynamicCast(&element, r700ZocoEingang)) {
        r700Eingang* e = eingang->GetEinAus();
        if (!e || e->GetTyp().GetWert() == r700Eingang::TypUnbenutzt)
            return 0;
        return SimDisplayAdd(root, &e->GetSimWert(), SimDisplayPin(element, "Out"), wxRIGHT, true);
    }
    if (auto* ausgang = wxDynamicCast(&element, r700ZocoAusgang)) {
        // A pair part shows what its pair drives.
        r700Ausgang* a = ausgang->GetEinAus();
        if (!a || (a->GetTyp().GetWert() == r700Ausgang::TypUnbenutzt && !a->IsPaarTeil()))
            return 0;
        // Placed by an element: on a short wire they give way to the
        // block's display instead of printing over it.
        return SimDisplayAdd(root, &a->GetSimWert1(), SimDisplayPin(element, "In"), wxLEFT, true) +
               SimDisplayAdd(root, &a->GetSimWert1(), SimDisplayPin(element, "Out"), wxRIGHT, true);
    }
    if (auto* paar = wxDynamicCast(&element, r700ZocoAusPaar)) {
        r700Ausgang* a = paar->GetEinAus();
        if (!a || a->GetTyp().GetWert() == r700Ausgang::TypUnbenutzt)
            return 0;
        // The pair shows the record's second cell, whereas the output above shows the first one at
        // both of its pins.
        return SimDisplayAdd(root, &a->GetSimWert2(), SimDisplayPin(element, "In"), wxLEFT, true);
    }
    if (auto* fix = wxDynamicCast(&element, r700ZocoFixwert)) {
        r700Fixwert* f = fix->GetEinAus();
        if (!f || f->GetTyp() == 0)
            return 0;
        return SimDisplayAdd(root, &f->GetSimWert(), SimDisplayPin(element, "Out"), wxRIGHT, true);
    }
    if (auto* sys = wxDynamicCast(&element, r700ZocoSystemwert)) {
        // The controller's cell of the group and value the element names; a
        // group the controller does not offer has none.
        auto* regler = wxDynamicCast(sys->GetRegler(), ReglerQ9);
        // The range is checked before GetWertIndex is asked, as the element may name a group or
        // value that this controller does not have.
        const r700Systemwert* werte = regler ? regler->GetSystemwerte() : nullptr;
        const r700Systemwert& gewaehlt = sys->GetSystemwert();
        if (!werte || !werte->ImBereich(gewaehlt.GetGruppe(), gewaehlt.GetWert()))
            return 0;
        const std::shared_ptr<r700SimWertCanValue> zelle =
            werte->GetWertIndex(gewaehlt.GetGruppe(), gewaehlt.GetWert());
        // The display gets the plain pointer and no share in the ownership, so the cell must be
        // held elsewhere while the display exists.
        return zelle ? SimDisplayAdd(root, zelle.get(), SimDisplayPin(element, "Out"), wxRIGHT, true) : 0;
    }
    if (wxDynamicCast(&element, r700ZocoBusKanal))
        return SimDisplayBus(root, element);
    auto* modul = wxDynamicCast(&element, r700ZocoModul);
    return modul ? SimDisplayModul(root, *modul) : 0;
}

// Groups hold plain pointers to displays, so they must be rebuilt once displays are added or
// deleted. An input wired to two module inputs, each with a display, gives one group of three.
r700SimDisplayGruppen r700FindSimDisplayGroups(d2aCanvasObject& root)
{
    r700SimDisplayGruppen gruppen;
    if (!root.GetChildObjectList())
        return gruppen;
    std::unordered_map<const d2aPin*, std::vector<r700SimDisplayObjCan*>> anPin;
    std::vector<d2aCanvasObject*> elemente;
    for (const d2aCanvasObjectPtr& child : *root.GetChildObjectList()) {
        if (auto* display = wxDynamicCast(child.Get(), r700SimDisplayObjCan)) {
            // Old groups are dropped first; a display that ends up alone on its net then stays
            // without one.
            display->SetGruppe(nullptr);
            anPin[display->GetRelatedPin()].push_back(display);
        } else if (wxDynamicCast(child.Get(), Zoco) && !wxDynamicCast(child.Get(), ZocoSignal)) {
            elemente.push_back(child.Get());
        }
    }
    // The loop skips pins whose Bin is set, so a mark left over from elsewhere would lose a whole
    // net.
    SimDisplayClearBin(root);
    for (d2aCanvasObject* element : elemente) {
        if (!element->GetChildObjectList())
            continue;
        for (const d2aCanvasObjectPtr& child : *element->GetChildObjectList()) {
            auto* pin = wxDynamicCast(child.Get(), d2aPin);
            // A marked pin belongs to a net already collected from another pin; going on would
            // build the same group twice.
            if (!pin || pin->GetBin())
                continue;
            // The net's pins: this one and those it reaches through wires.
            d2aCanvasObjectList verbunden;
            element->FindConnectedPins(verbunden, pin);
            auto gruppe = std::make_shared<r700SimDisplayGruppe>();
            auto sammle = [&anPin, &gruppe](const d2aPin* p) {
                if (auto it = anPin.find(p); it != anPin.end())
                    gruppe->insert(gruppe->end(), it->second.begin(), it->second.end());
            };
            sammle(pin);
            for (const d2aCanvasObjectPtr& p : verbunden) {
                wxASSERT_MSG(wxDynamicCast(p.Get(), ZocoPin), "zocoPin");
                sammle(wxDynamicCast(p.Get(), d2aPin));
            }
            // A single display has nothing to overlap with.
            if (gruppe->size() < 2)
                continue;
            for (r700SimDisplayObjCan* display : *gruppe)
                display->SetGruppe(gruppe);
            gruppen.push_back(gruppe);
        }
    }
    // The marks served this search only and must not reach later users of Bin.
    SimDisplayClearBin(root);
    return gruppen;
}
