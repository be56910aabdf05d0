/*
 * Gives canvas elements their common base: number and name, size, pins, snap geometry and saving.
 * Pins are children found by name, so the calls that add them can be repeated on the same element.
 * DoSave and DoLoad check the handler's type and pass on to SaveMembers and LoadMembers, where
 * derived elements add their own data. The element also points to its controller, which
 * SetModified informs of changes.
 */
#include "model/Zoco.h"

#include "common/ZOTranslation.h"
#include "model/RGLGeneric.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aShape.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/general/d2aCachedCast.h>
#include <derav2a/general/d2aDecimalEntry.h>

#include <wx/intl.h>

#include <algorithm>
#include <charconv>
#include <string>

wxIMPLEMENT_DYNAMIC_CLASS(Zoco, d2aCanvasObject);

namespace
{

// Snap masks.
constexpr std::uint32_t SnapPins = 0x400;
// Restricts snapping to pins without a connection. When SnapPins is set as well, the wider choice
// wins.
constexpr std::uint32_t SnapPinsUnconnected = 0x800;
constexpr std::uint32_t SnapVertexes = 0x2000;

// The owner when its class is the named one or derives from it. The
// controller generations live above this library and are known by name.
Regler* OwnerOfClass(Regler* owner, const char* className)
{
    // The lookup gives null for a name that isn't registered, so an unknown class ends in a null
    // owner just like a wrong one.
    const wxClassInfo* info = wxClassInfo::FindClass(className);
    return owner && info && owner->IsKindOf(info) ? owner : nullptr;
}

d2aStroke InputStroke(std::int32_t hideSource)
{
    return hideSource ? d2aStroke(wxColour(0, 0, 255), 0, d2aSTROKE_SOLID)
                      : d2aStroke(wxColour(0, 0, 0), 0, d2aSTROKE_SOLID);
}

d2aStroke OutputStroke()
{
    return d2aStroke(wxColour(0, 128, 0), 0, d2aSTROKE_SOLID);
}

// The pin of that name and class among the element's children, or a new
// one appended.
template <class PinT> PinT* PinNamed(Zoco& element, const wxString& name)
{
    // Looking first keeps a repeated call from adding a twin: the caller gets the existing pin and
    // initialises it again.
    if (auto* pin = wxDynamicCast(element.Find(name), PinT))
        return pin;
    auto* pin = new PinT(&element, name);
    element.Append(pin);
    return pin;
}

double RowY(int row)
{
    // Row 0 lies at 900 and each further row adds 300, so row 2 is at 1500.
    return 900 + 300.0 * row;
}

} // namespace

Zoco::Zoco() : m_numText(L"0")
{
    m_box.Expand(0, 0);
    SetFixedStyle(true);
}

Zoco::Zoco(const Zoco& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs), m_width(other.m_width), m_height(other.m_height),
      m_box(other.m_box), m_update(other.m_update), m_regler(other.m_regler)
{
    // Name, number and number text reach a clone only through this call, so a new member of that
    // kind belongs in AssignZoco. The update flag is copied by the constructor alone.
    AssignZoco(other);
}

d2aObject* Zoco::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new Zoco(*this, options, refs);
}

void Zoco::AssignZoco(const Zoco& src)
{
    m_width = src.m_width;
    m_height = src.m_height;
    m_box = src.m_box;
    m_bez = src.m_bez;
    m_num = src.m_num;
    m_numText = src.m_numText;
    m_regler = src.m_regler;
}

void Zoco::SetNumBez(const int& number, const wxString& bez)
{
    SetNum(number);
    m_bez = bez;
}

bool Zoco::SetBez(const wxString& bez)
{
    // Returns whether the text really changed, so a caller can tell an edit from a repeat.
    if (m_bez == bez)
        return false;
    m_bez = bez;
    return true;
}

void Zoco::SetNum(int number)
{
    m_num = number;
    // Every element made, read or pasted is numbered: the decimal text
    // without a formatter or the library's wide printf.
    char digits[16];
    // A 32-bit int needs at most 11 characters, as in -2147483648, so 16 are enough. No terminator
    // is written; the end pointer gives the length, which is 2 for the number 42.
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    wchar_t wide[16];
    const size_t length = size_t(end - digits);
    // Digits and the minus sign have the same codes in both character types, so widening each one
    // is enough.
    std::copy(static_cast<const char*>(digits), end, wide);
    m_numText.assign(wide, length);
}

void Zoco::SetSize(double width, double height)
{
    m_width = width;
    m_height = height;
}

wxString Zoco::GetZocoLongBez() const
{
    wxFAIL_MSG("Assert failure");
    return "Error";
}

void Zoco::SetModified()
{
    // An element may have no controller yet; its own flags are set in either case.
    if (m_regler)
        m_regler->SetModified(true);
    m_update = true;
    SetPending(true);
}

void Zoco::SetPins()
{
    wxFAIL_MSG("Assert failure");
}

Regler* Zoco::GetReglerQ9() const
{
    // Null when the element has no owner or one of another class. The assert reports this in debug
    // builds only, so callers have to handle null.
    Regler* owner = OwnerOfClass(m_regler, "ReglerQ9");
    wxASSERT_MSG(owner, "Zoco::GetReglerQ9");
    return owner;
}

Regler* Zoco::GetRGL500() const
{
    Regler* owner = OwnerOfClass(m_regler, PTR_("RGL500"));
    wxASSERT_MSG(owner, "Zoco::GetRGL500");
    return owner;
}

// -------------------------------------------------------------------- pins

FunkPin* Zoco::AddFunkInPin(std::int32_t varIndex, int row, const wxString& name, const wxString& label,
                            std::int32_t hideSource, d2aPinClass* pinClass)
{
    auto* pin = PinNamed<FunkInPin>(*this, name);
    // Inputs sit on the left edge at x 0. Rows count from 0 here but are passed on counted from 1.
    pin->Init(pinClass, 0, RowY(row), varIndex, label, InputStroke(hideSource), hideSource, row + 1);
    return pin;
}

FunkPin* Zoco::AddFunkOutPin(std::int32_t varIndex, int row, std::int32_t outputKind, const wxString& name,
                             const wxString& label, d2aPinClass* pinClass)
{
    auto* pin = PinNamed<FunkOutPin>(*this, name);
    // Takes the width as it is now, so SetSize has to come first; setting another width later
    // doesn't move the pin.
    pin->Init(pinClass, m_width, RowY(row), varIndex, label, OutputStroke(), outputKind, row + 1);
    return pin;
}

// ---------------------------------------------------------------- geometry

bool Zoco::Update(int mode)
{
    // Cleared before the base runs, so a change flagged during its update isn't lost.
    m_update = false;
    return d2aCanvasObject::Update(mode);
}

d2aBoundingBox Zoco::DoGetUnTransformedBbox(int) const
{
    // The box is a stored value and isn't worked out from the children, so code that changes the
    // shape must set m_box too.
    return m_box;
}

d2aCanvasObjectList* Zoco::GetSnapVpath(std::uint32_t features)
{
    // Each pin becomes one single-point segment of this path. The path goes into the result even
    // when no pin qualifies, so the list has at least one entry.
    auto* points = new d2aVpath;
    if ((features & (SnapPins | SnapPinsUnconnected)) && GetHasPins() && HasChildren())
        for (const d2aCanvasObjectPtr& child : *GetChildObjectList()) {
            auto* pin = wxDynamicCast(child.Get(), d2aPin);
            // Children that aren't pins and pins already marked for release offer no snap point.
            if (!pin || pin->GetRelease())
                continue;
            if ((features & SnapPins) || !pin->IsConnectedTo(nullptr))
                points->push_back(new d2aVpathSegment(pin->GetAbsX(), pin->GetAbsY(), d2aPATHSEG_MOVETO,
                                                      d2aPATHSEG_END_OPEN));
        }
    auto* list = new d2aCanvasObjectList;
    list->push_back(new d2aVectorPath(points));
    if (features & SnapVertexes) {
        d2aCanvasObjectList* outline = GetAsCanvasVpaths(true);
        // The outline's entries pass to the result first, then the leftover container is deleted.
        list->TakeOverFrom(outline, wxEmptyString, d2aCanvasOFlags::AllFlags);
        delete outline;
    }
    return list;
}

d2aVertexArray* Zoco::GetAlignmentPoints()
{
    const double x0 = m_box.GetMinX(), y0 = m_box.GetMinY(), x1 = m_box.GetMaxX(), y1 = m_box.GetMaxY();
    // The corners come first, then the middles of the sides. A box from (0,0) to (400,200) adds
    // (0,100), (200,200), (400,100) and (200,0).
    const double xc = (x0 + x1) / 2, yc = (y0 + y1) / 2;
    auto* points = new d2aVertexArray;
    // The ninth repeats the fifth.
    for (const wxPoint2DDouble& p :
         {wxPoint2DDouble(x0, y0), wxPoint2DDouble(x0, y1), wxPoint2DDouble(x1, y1), wxPoint2DDouble(x1, y0),
          wxPoint2DDouble(x0, yc), wxPoint2DDouble(xc, y1), wxPoint2DDouble(x1, yc), wxPoint2DDouble(xc, y0),
          wxPoint2DDouble(x0, yc)}) {
        wxPoint2DDouble mapped;
        // The box is in the element's own coordinates, so each point goes through its transform.
        GetTransformMatrix().TransformPoint(p, mapped);
        points->AddPoint(mapped);
    }
    return points;
}

d2aCanvasObjectList* Zoco::GetAsCanvasVpaths(bool transform) const
{
    auto* path = new d2aVpath;
    // The sides are set in by 200 because the pins sit outside them, at x 0 and at m_width. A
    // width of 2000 puts the sides at 200 and 1800.
    path->MoveTo(200, 0);
    path->LineTo(200, m_height);
    path->LineTo(m_width - 200, m_height);
    path->LineTo(m_width - 200, 0);
    d2aCanvasObjectList* list = d2aShape::OutlineList(*this, path, transform);
    list->front()->SetContourWidth(GetContourWidth());
    return list;
}

// ----------------------------------------------------------------- editing

d2aCanvasObject* Zoco::StartEditIfAllowed(d2aBaseTool* tool, std::uint16_t editmode, std::uint16_t editstyle)
{
    return GetEditable() ? StartEdit(tool, editmode, editstyle) : nullptr;
}

bool Zoco::DoStartEdit(std::uint16_t, std::uint16_t)
{
    if (!GetEditable())
        return false;
    const long answer =
        d2aGetNumberFromUser(_("Give answer to the Ultimate Question of Life, the Universe, and Everything:"),
                             _("Pixels:"), _("Question"), 42, 0, 50000);
    // The answer goes to the original where there is one, otherwise to this element.
    auto* edited = wxDynamicCast(GetOriginal(), Zoco);
    if (!edited)
        edited = this;
    // A cancelled question changes nothing.
    if (answer >= 0)
        edited->m_num = static_cast<std::int32_t>(answer);
    edited->SetEditing(false);
    return true;
}

// --------------------------------------------------------------------- XML

void Zoco::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList* towrite)
{
    // Asked of every element a save writes: the cast is looked up once per
    // class of handler.
    wxASSERT_MSG(d2aCachedCast<d2aIOHandlerPelkoOut>(&out), "pelkoOutHandler");
    SaveMembers(parent, out, part, towrite);
}

void Zoco::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    wxASSERT_MSG(dynamic_cast<d2aIOHandlerPelkoIn*>(&in), "pelkoInHandler");
    LoadMembers(parent, in, part);
}

void Zoco::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aCanvasObject::DoLoad(parent, in, part);
}

void Zoco::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                       d2aObjectList* towrite)
{
    d2aCanvasObject::DoSave(parent, out, part, towrite);
}
