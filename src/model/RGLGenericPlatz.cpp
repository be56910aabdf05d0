// Placing and wiring elements that the program itself adds to a
// controller's drawing (an import of function data into an existing
// controller): free room on the page grid, inputs and outputs beside the
// block pins they serve, a block kept together with its elements on one
// page, pins joined, and what lost its connections tidied away.
#include "model/RGLGeneric.h"

#include "common/ZOTranslation.h"
#include "model/ZoConnGraph.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawing.h"
#include "model/ZoPin.h"
#include "model/ZocoEinAus.h"
#include "model/ZocoSignal.h"

#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aWalkerFilter.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/general/d2aFileChooser.h>

#include <wx/msgdlg.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace
{

// The strips of a page cell: new elements start in the rightmost strip
// that holds something, at an offset that centres a usual element in it.
struct Streifen {
    // At least 1, so k counts from 0 to anz - 1 in the methods below and never starts negative.
    int anz;
    double breite;
    double versatz;

    // A cell 30000 wide gives two strips of 15000, and an offset of (7500 - 2400) rounded to
    // hundreds, which is 5100.
    explicit Streifen(double cellW)
    {
        anz = int(std::floor(cellW / 14100));
        // A cell narrower than 14100 would come out as 0 strips, and the width below divides by
        // this number.
        if (anz < 1)
            anz = 1;
        breite = cellW / anz;
        versatz = std::round((breite * 0.5 - 2400) / 100) * 100;
    }
};

// Snaps to the grid of hundreds: 1250 becomes 12.5, then 13, then 1300.
double AufHundert(double x)
{
    // std::round rounds halves away from zero.
    return std::round(x / 100) * 100;
}

// The children of the drawing's root that count for placing: those not
// marked for release.
std::vector<d2aCanvasObject*> LebendeKinder(d2aCanvasObject* root)
{
    // These are bare pointers that hold nothing alive, so the list is for use at once, before
    // anything is released. A null root or one without a child list gives an empty result.
    std::vector<d2aCanvasObject*> kinder;
    if (!root || !root->GetChildObjectList())
        return kinder;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        if (child && !child->GetRelease())
            kinder.push_back(child.Get());
    return kinder;
}

// A copy of the root's children, held: releasing objects while walking it
// leaves the walk intact.
std::vector<d2aCanvasObjectPtr> KinderSchnappschuss(d2aCanvasObject* root)
{
    // Unlike LebendeKinder this keeps children already marked for release, so a caller that must
    // not meet them has to test GetRelease itself.
    std::vector<d2aCanvasObjectPtr> kinder;
    if (root && root->GetChildObjectList())
        for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
            if (child)
                kinder.push_back(child);
    return kinder;
}

// Overlap for PlaceZocoEinAus: closed boxes, but two boxes that only share
// a horizontal edge stand one above the other and do not overlap.
bool Ueberlappt(const d2aBoundingBox& other, double x0, double y0, double x1, double y1)
{
    // The comparison is exact: a box ending at 3000 leaves room for one starting at 3000. A shared
    // vertical edge is not excepted and still counts as overlap.
    if (other.GetMaxY() == y0 || other.GetMinY() == y1)
        return false;
    return other.GetMinX() <= x1 && other.GetMaxX() >= x0 && other.GetMinY() <= y1 && other.GetMaxY() >= y0;
}

bool IstInListe(const d2aCanvasObjectList& list, const d2aCanvasObject* object)
{
    for (const d2aCanvasObjectPtr& entry : list)
        if (entry.Get() == object)
            return true;
    return false;
}

} // namespace

void ZoClearBin(d2aCanvasObject* root)
{
    ZoConnGraph::ClearMarks(root, 2);
}

void ZoBinLeerer::Leere(d2aCanvasObject* root)
{
    // Clearing is skipped while the shared counter stands where it stood after this object's last
    // clearing, which means no new marks have been counted since.
    if (m_Stand == d2aCanvasObject::BinMarksMade)
        return;
    ZoClearBin(root);
    m_Stand = d2aCanvasObject::BinMarksMade;
}

ZoDrawing* Regler::GetZoDrawing(const char* operation) const
{
    // The cast gives null for a missing drawing as well as for one of another class, so every
    // caller has to test the result.
    auto* zd = dynamic_cast<ZoDrawing*>(GetDrawing());
    wxCHECK_MSG(zd, nullptr, wxString::Format("ZoDrawing in Regler::%s", operation));
    return zd;
}

bool Regler::ConfirmStacking()
{
    // Consent is kept in the placement flags, so one OK covers all further elements. A cancel is
    // not kept, and the next element without room asks again.
    if (m_placementFlags & PlatzStapeln)
        return true;
    wxMessageDialog frage(
        d2aDialogParent(),
        ZOTr("Nicht genügend freier Platz hinter dem letzten bestehenden Zeichenobjekt um alle "
             "neuen Zeichenobjekte verteilt einzufügen. Dennoch fortfahren und alle restlichen "
             "Zeichenobjekte am Beginn der letzten Seite übereinander liegend einfügen?"),
        "Pelko2", wxOK | wxCANCEL | wxICON_EXCLAMATION);
    if (frage.ShowModal() != wxID_OK)
        return false;
    m_placementFlags |= PlatzStapeln;
    return true;
}

bool Regler::FindFreePlace(double& x, double& y, d2aCanvasObject* element, int& column, int& row,
                           int startPage)
{
    // Without an element there is no position to hand out, so a missing drawing counts as failure
    // only when something was to be placed.
    ZoDrawing* zd = GetZoDrawing("FindFreePlace");
    if (!zd)
        return element == nullptr;
    return FindFreePlaceIn(*zd, x, y, element, column, row, startPage, 0);
}

// Picks a start page, finds the rightmost occupied strip on it, then tries in turn: below what
// stands there, the next strip, the next column, the next row, a larger grid, and stacking as the
// last resort. With a null element only the grid may grow, and x, y, column and row stay as they
// were.
bool Regler::FindFreePlaceIn(ZoDrawing& zd, double& x, double& y, d2aCanvasObject* element, int& column,
                             int& row, int startPage, int depth)
{
    const int cols = zd.GetPagesX();
    int rows = zd.GetPagesY();
    int p = 1;
    // In this mode only the last column is searched, from the bottom up. Pages count row by row,
    // so with 3 columns and 4 rows the pages tried are 12, 9 and 6, and page 3 is taken when none
    // of them holds anything.
    if (m_placementFlags & PlatzSpalteNeu) {
        int r = rows;
        while (r >= 2 && !zd.PageHasObjects(cols * r))
            --r;
        p = cols * (r >= 2 ? r : 1);
    } else if (startPage != 0) {
        p = startPage;
    } else {
        // Without a given page the search starts on the last page that holds something, or on page
        // 1 in an empty drawing.
        p = zd.GetPageCount();
        while (p >= 2 && !zd.PageHasObjects(p))
            --p;
        p = std::max(p, 1);
    }
    // The page after the last one lies below the grid: the grid gets the
    // row, so that nothing is placed outside every page.
    p = std::clamp(p, 1, cols * ZoDrawing::MaxPages);
    // Page numbers start at 1 while rows and columns start at 0: page 5 in a grid of 3 columns is
    // row 1, column 1.
    const int r = (p - 1) / cols, c = (p - 1) % cols;
    if (r >= rows) {
        rows = r + 1;
        zd.SetPagesY(rows);
    }
    const double cellW = zd.GetCellWidth(), cellH = zd.GetCellHeight();
    const Streifen s(cellW);

    // From the last strip leftwards to the first that holds something.
    const std::vector<d2aCanvasObject*> kinder = LebendeKinder(zd.GetRootObject());
    std::vector<d2aBoundingBox> boxen;
    boxen.reserve(kinder.size());
    for (d2aCanvasObject* kind : kinder)
        boxen.push_back(ZoDrawing::OwnBox(kind));
    int k = s.anz - 1;
    // 1000 doubles as the sign that nothing was found, which the choice of y below tests for.
    // Empty strips add nothing, so after the loop this is the lowest edge among the boxes touching
    // strip k.
    double maxY = 1000;
    for (;; --k) {
        const double x0 = c * cellW + k * s.breite;
        const d2aBoundingBox streifen(x0, r * cellH, x0 + s.breite, (r + 1) * cellH);
        bool belegt = false;
        for (const d2aBoundingBox& box : boxen)
            if (ZoDrawing::Touches(box, streifen)) {
                belegt = true;
                maxY = std::max(maxY, box.GetMaxY());
            }
        // Strip 0 ends the scan even when it is empty, so k is a valid strip in either case.
        if (belegt || k == 0)
            break;
    }
    if (!element)
        return true;

    // The height is needed only from here on, after the null element has been dealt with.
    const double h = ZoDrawing::OwnBox(element).GetHeight();
    const double rowBottom = (r + 1) * cellH;
    column = c;
    row = r;
    // There must be a gap of 1000 above the element and room left below it: with maxY 5000 and a
    // height of 2000 the row has to end beyond 8000, and y becomes 6000. A given start page rules
    // this case out.
    if (maxY + 1000 + h < rowBottom && startPage <= 0) {
        x = c * cellW + s.versatz + k * s.breite;
        // The gap of 1000 is added only below something that is really there.
        y = maxY == 1000 ? 1000 : maxY + 1000;
    } else if (s.anz > 1 && k != s.anz - 1) {
        // The scan came from the right and stopped at k, so strip k + 1 is known to be empty and
        // its top can be used.
        x = c * cellW + (k + 1) * s.breite + s.versatz;
        y = r * cellH + 1000;
    } else if (c + 1 <= cols - 1) {
        // From a given page the search keeps to that page's column.
        if (startPage != 0) {
            x = c * cellW + s.versatz;
        } else {
            x = (c + 1) * cellW + s.versatz;
            column = c + 1;
        }
        y = r * cellH + 1000;
    } else if (r + 1 < ZoDrawing::MaxPages) {
        if (m_placementFlags & PlatzSpalteNeu) {
            // An element below the grid would lie off every page.
            if (r + 1 >= rows)
                zd.SetPagesY(r + 2);
            x = c * cellW + s.versatz;
            y = rowBottom + 1000;
            row = r + 1;
        } else if (r + 1 < rows) {
            x = s.versatz + k * s.breite;
            y = rowBottom + 1000;
            column = 0;
            row = r + 1;
        } else {
            // The new row makes the case above apply when the search runs again. The given start
            // page is dropped for that round, which begins at the last page that holds something.
            zd.SetPagesY(rows + 1);
            return FindFreePlaceIn(zd, x, y, element, column, row, 0, depth + 1);
        }
    } else if (c + 1 < ZoDrawing::MaxPages) {
        // The rows are used up, so the grid grows sideways. The flag makes the repeated search
        // look at the new last column only; as that is empty, it starts on its topmost page.
        zd.SetPagesX(cols + 1);
        m_placementFlags |= PlatzSpalteNeu;
        return FindFreePlaceIn(zd, x, y, element, column, row, 0, depth + 1);
    } else {
        // Neither rows nor columns can grow any more. Without the user's consent the placement
        // fails and x and y stay unset.
        if (!ConfirmStacking())
            return false;
        x = c * cellW + s.versatz + k * s.breite;
        y = r * cellH + 1000;
    }
    // Only x is snapped to hundreds; y keeps the exact distance from the element above.
    x = AufHundert(x);
    return true;
}

// Moves x to the next strip to the right, or to the next cell when x is already in the last strip,
// and sets y back to the top. With cells of 30000 and offset 0, x = 4000 goes to 15000 + 5100 =
// 20100, and x = 16000 goes to 30000 + 5100 = 35100.
bool Regler::FindNextColumn(double& x, double& y, double cellW, double cellH, double offset)
{
    const Streifen s(cellW);
    y = 1000;
    for (int i = 1; i <= ZoDrawing::MaxPages - 1; ++i) {
        // Skips the columns that end at or before x, so the first i to get past here is the column
        // x lies in.
        if (x >= i * cellW)
            continue;
        if (s.anz > 1)
            for (int j = 1; j <= s.anz - 1; ++j) {
                const double b = (i - 1) * cellW + j * s.breite;
                if (x < b) {
                    x = b + s.versatz - offset;
                    return true;
                }
            }
        x = i * cellW + s.versatz + offset;
        return true;
    }
    // Reached only when x already lies in the last column the grid may have.
    if (!ConfirmStacking())
        return false;
    // Past the last column: the last page of the largest grid.
    y = 1000 + (ZoDrawing::MaxPages - 1) * cellH;
    x = (ZoDrawing::MaxPages - 1) * cellW + s.versatz + offset;
    return true;
}

// Sets the element beside its pin and moves it down, or on to another column, until it overlaps no
// other element. The element joins the drawing only on success, and bottom is written only then,
// with its lower edge.
bool Regler::PlaceZocoEinAus(ZocoEinAus* element, int number, ZocoPin* pin, d2aCanvasObject* module,
                             double xOffset, double& bottom)
{
    wxCHECK_MSG(element && module, false, "element");
    element->SetRegler(this);
    element->SetNum(number);
    ZoDrawing* zd = GetZoDrawing("PlaceZocoEinAus");
    if (!zd)
        return false;
    wxCHECK_MSG(pin && wxDynamicCast(pin, ZocoPin), false, "zocoPin");

    const d2aBoundingBox eigen = ZoDrawing::OwnBox(element);
    const double w = eigen.GetWidth(), h = eigen.GetHeight();
    const double cellW = zd->GetCellWidth(), cellH = zd->GetCellHeight();
    const double totalW = zd->GetPagesX() * cellW, totalH = zd->GetPagesY() * cellH;
    const double maxH = ZoDrawing::MaxPages * cellH;
    const wxPoint2DDouble modulPos = module->GetPosition(), pinPos = pin->GetPosition();
    // The pin's position is relative to its module, so both are added up. Half the height is taken
    // off to centre the element on the pin: a pin at 5000 and a height of 800 give y = 4600.
    double x = modulPos.m_x + pinPos.m_x + xOffset;
    double y = modulPos.m_y + pinPos.m_y - h / 2;

    // The other elements' boxes do not change while this one is placed:
    // they are brought up to date once.
    std::vector<d2aBoundingBox> andere;
    // The element itself is left out, since it would otherwise be in its own way. Wires and other
    // children that are no Zoco do not block a place.
    for (d2aCanvasObject* kind : LebendeKinder(zd->GetRootObject()))
        if (kind != element && wxDynamicCast(kind, Zoco)) {
            kind->Update(d2aCanvasObject::UpdateAll);
            andere.push_back(kind->GetBbox());
        }

    // NaN compares unequal to everything, so the first round can never be taken for a repeated
    // one.
    double vorherX = NAN, vorherY = NAN;
    for (;;) {
        x = std::max(x, 0.0);
        y = std::max(y, 0.0);
        if (x + w > totalW)
            x = totalW - w;
        // Beyond the lowest row the grid may have, moving down no longer helps, and the search
        // goes on in the next strip or column.
        if (y + h > totalH && y + h > maxH) {
            if (!FindNextColumn(x, y, cellW, cellH, xOffset))
                return false;
            if (y + h > totalH && y + h <= maxH)
                zd->SetPagesY(zd->GetPagesY() + 1);
        }
        if (x > totalW && x <= ZoDrawing::MaxPages * cellW) {
            zd->SetPagesX(zd->GetPagesX() + 1);
            m_placementFlags |= PlatzSpalteNeu;
        }
        // A round that starts where the last one did can place nothing:
        // with stacking on, an element taller than the last page would
        // come back here for ever.
        if (x == vorherX && y == vorherY) {
            wxFAIL_MSG("Assert failure");
            return false;
        }
        vorherX = x;
        vorherY = y;
        if (!(m_placementFlags & PlatzStapeln)) {
            // Down in steps of 10 until no element overlaps: the first
            // such step, whichever element was in the way.
            for (bool verschoben = true; verschoben;) {
                verschoben = false;
                for (const d2aBoundingBox& box : andere)
                    while (Ueberlappt(box, x, y, x + w, y + h)) {
                        y += 10;
                        verschoben = true;
                    }
            }
        }
        if (zd->GetPagesX() > ZoDrawing::MaxPages || zd->GetPagesY() > ZoDrawing::MaxPages) {
            wxFAIL_MSG("Assert failure");
            return false;
        }
        if (y + h > totalH && zd->GetPagesY() < ZoDrawing::MaxPages)
            zd->SetPagesY(zd->GetPagesY() + 1);
        // An element pushed below the lowest possible row is not placed here; the next round sends
        // it to another column.
        if (y + h <= maxH) {
            element->SetPosXY(x, y);
            bottom = y + h;
            zd->Append(element);
            return true;
        }
    }
}

bool Regler::KeepGroupOnPage(d2aCanvasObject* module, const double& groupHeight, double& x, double& y,
                             int& column, int& row)
{
    ZoDrawing* zd = GetZoDrawing("KeepGroupOnPage");
    // A group that ends above the bottom of its row stays where it is, and the caller's position,
    // column and row are unchanged.
    if (!zd || y + groupHeight < zd->GetCellHeight() * (row + 1))
        return true;
    // The page the module is on has the number column + row * columns + 1, so adding 2 names the
    // one after it. In a grid of 3 columns, column 1 of row 0 is page 2 and the search starts at
    // page 3.
    if (!FindFreePlace(x, y, module, column, row, column + row * zd->GetPagesX() + 2))
        return false;
    MoveZocoWithIOs(module, x, y);
    return true;
}

// The module goes to x, y and each input or output connected to it is shifted by the same distance
// together with its wires, so the group keeps its shape. The old position has to be read before
// the module is moved.
void Regler::MoveZocoWithIOs(d2aCanvasObject* module, double& x, double& y)
{
    wxCHECK_RET(module, "module");
    const wxPoint2DDouble alt = module->GetPosition();
    const double dx = x - alt.m_x, dy = y - alt.m_y;
    module->SetPosXY(x, y);
    d2aCanvasObject* root = GetDrawing() ? GetDrawing()->GetRootObject() : nullptr;
    // Holds elements and wires alike. One that is reached through several pins would otherwise be
    // shifted once for each of them and drift away from the group.
    std::set<d2aCanvasObject*> bewegt;
    for (const d2aCanvasObjectPtr& kind : KinderSchnappschuss(module)) {
        auto* pin = wxDynamicCast(kind.Get(), ZocoPin);
        if (!pin) {
            wxASSERT_MSG(!wxDynamicCast(kind.Get(), d2aPin), "pin");
            continue;
        }
        ZoClearBin(root);
        d2aCanvasObjectList verbunden;
        module->FindConnectedPins(verbunden, pin, true);
        for (const d2aCanvasObjectPtr& gefunden : verbunden) {
            auto* anderer = wxDynamicCast(gefunden.Get(), ZocoPin);
            if (!anderer)
                continue;
            d2aCanvasObject* eltern = anderer->GetParent();
            if (!wxDynamicCast(eltern, Zoco)) {
                wxFAIL_MSG("conZoco");
                continue;
            }
            // Other blocks at the far end of a connection stay put; just inputs and outputs belong
            // to the group.
            if (!wxDynamicCast(eltern, ZocoEinAus) || !bewegt.insert(eltern).second)
                continue;
            eltern->Translate(dx, dy);
            ZoClearBin(root);
            d2aCanvasObjectList draehte;
            pin->FindWiresToPin(anderer, &draehte);
            for (const d2aCanvasObjectPtr& draht : draehte)
                if (bewegt.insert(draht.Get()).second)
                    draht->Translate(dx, dy);
        }
    }
}

void Regler::ConnectZocoPins(d2aCanvasObject* parent, ZocoPin* pin1, ZocoPin* pin2, d2aCanvasObject* owner)
{
    // The cast also yields null for a null pin, so this check covers a missing pin as well as one
    // of the wrong class.
    wxCHECK_RET(wxDynamicCast(pin1, ZocoPin), "zocoPin1");
    wxCHECK_RET(wxDynamicCast(pin2, ZocoPin), "zocoPin2");
    wxCHECK_RET(owner, "owner");
    owner->JoinPins(parent, pin1, pin2, false);
}

// True as soon as one pin that is not released reaches another pin. An element without children
// counts as unconnected.
bool Regler::IsIoZocoConn(d2aCanvasObject* element)
{
    if (!element || !element->GetChildObjectList())
        return false;
    d2aCanvasObject* root = GetDrawing() ? GetDrawing()->GetRootObject() : nullptr;
    for (const d2aCanvasObjectPtr& kind : KinderSchnappschuss(element)) {
        auto* pin = wxDynamicCast(kind.Get(), ZocoPin);
        if (!pin) {
            wxFAIL_MSG("pin");
            continue;
        }
        // The cheap test comes first: a pin without connections needs neither the clearing of
        // marks nor the search.
        if (pin->GetRelease() || pin->GetConnectedPinsNr() == 0)
            continue;
        ZoClearBin(root ? root : element);
        d2aCanvasObjectList verbunden;
        if (element->FindConnectedPins(verbunden, pin, true) && !verbunden.empty())
            return true;
    }
    return false;
}

// Meant to be called before the wiring changes, since RemoveOpenEinAus takes the list as the
// earlier state. An input that was open from the start is thereby told apart from one that has
// just lost its connection.
void Regler::CollectOpenEinAus(d2aCanvasObjectList& list)
{
    d2aCanvasObject* root = GetDrawing() ? GetDrawing()->GetRootObject() : nullptr;
    for (const d2aCanvasObjectPtr& kind : KinderSchnappschuss(root))
        if (wxDynamicCast(kind.Get(), ZocoEinAus) && !IsIoZocoConn(kind.Get()))
            list.push_back(kind);
}

void Regler::RemoveOpenEinAus(const d2aCanvasObjectList& list)
{
    d2aDrawing* drawing = GetDrawing();
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    for (const d2aCanvasObjectPtr& kind : KinderSchnappschuss(root)) {
        if (!wxDynamicCast(kind.Get(), ZocoEinAus) || kind->GetRelease())
            continue;
        if (!IsIoZocoConn(kind.Get())) {
            // Lost its last connection since the list was made.
            if (!IstInListe(list, kind.Get())) {
                // The connections are undone before the release, so that no neighbour stays joined
                // to an element on its way out.
                kind->DisConnectWith();
                kind->SetRelease(true);
            }
        } else if (kind->GetBin2() && drawing->GetCanvasCommandProcessor()) {
            drawing->GetCanvasCommandProcessor()->Submit(new d2aCommand_ReleaseObject(root, kind.Get()),
                                                         false);
        }
    }
}

void Regler::RemoveUnconfirmedWires()
{
    d2aDrawing* drawing = GetDrawing();
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (!root)
        return;
    const std::vector<d2aCanvasObjectPtr> kinder = KinderSchnappschuss(root);
    for (const d2aCanvasObjectPtr& kind : kinder) {
        auto* draht = wxDynamicCast(kind.Get(), d2aWirePolylineL);
        const bool signal = wxDynamicCast(kind.Get(), ZocoSignal) != nullptr;
        if (!draht && !signal)
            continue;
        // Flipping the mark sorts and resets in one step: a wire or signal marked beforehand loses
        // its mark and stays, one without a mark gets it and is a candidate for removal.
        kind->SetBin2(!kind->GetBin2());
        if (!kind->GetBin2())
            continue;
        // The signal test has to come first, because draht is null for a signal. A wire goes only
        // if both its ends are of the class ZoWirePin.
        if (signal ||
            (draht->GetWireBeginPinClass() == ZoWirePin && draht->GetWireEndPinClass() == ZoWirePin)) {
            kind->DisConnectWith();
            kind->SetRelease(true);
        }
    }
    ZoClearBin(root);
    for (const d2aCanvasObjectPtr& kind : kinder) {
        auto* draht = wxDynamicCast(kind.Get(), d2aWirePolylineL);
        // Rerouting waits until all removals are done, so that it works on what remains. Wires
        // without segments or with practically no length have no route to improve.
        if (!draht || draht->GetRelease() || !draht->GetSegments() || draht->GetSegments()->Length() < 1e-6)
            continue;
        draht->OptimizeRerouteWires(root, true, true, false);
    }
}

// Only sets marks and removes nothing; RemoveOpenEinAus acts on them later. Null arguments are
// passed over.
void Regler::MarkForRemoval(d2aCanvasObject* element, bool alsoSource, d2aCanvasObject* source)
{
    if (element)
        element->SetBin2(true);
    if (alsoSource && source)
        source->SetBin2(true);
}

// Takes the pin out of its net without splitting the rest. With neighbours A, B and C, A is joined
// to B and B to C before the pin lets go.
void Regler::DetachPin(d2aPin* pin)
{
    wxCHECK_RET(pin, "pin");
    std::vector<d2aPin*> netz;
    for (d2aPin* q : pin->GetConnections())
        if (q)
            netz.push_back(q);
    // Written as i + 1 < size because size - 1 would wrap around for an empty net. With no
    // neighbour or just one there is nothing to join.
    for (size_t i = 0; i + 1 < netz.size(); ++i)
        if (!netz[i]->IsConnectedTo(netz[i + 1]))
            netz[i]->ConnectTo(netz[i + 1]);
    // Comes last, after the neighbours have been linked to each other directly.
    pin->Disconnect();
}

// The pin is detached in every case. The element is marked only if the collected list held exactly
// one entry.
void Regler::DetachPinMark(d2aPin* pin, const d2aCanvasObjectList& collected, d2aCanvasObject* element,
                           bool mark)
{
    DetachPin(pin);
    if (collected.size() == 1 && mark && element)
        element->SetBin2(true);
}
