/*
 * Saves, reloads and draws objects that stand for a shared cameleon and, optionally, for one of
 * its appearances (a diagram or a symbol). Both sides of a save run in two parts: the attributes
 * carry ids, and the content may carry the cameleon itself. Loading asks for links by id in the
 * attribute part and keeps the cameleon's id, so that a cameleon found in the content can be
 * registered under it. LinkReference then completes a symbolic reference, whichever of cameleon or
 * appearance turns up. The rest of the symbolic reference is a placeholder box sized from the
 * habitat's grid distance.
 */
#include <derav2a/canvas/d2aCameleonInst.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCameleonXml.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aHitTestRectangle.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aCameleonSymbolicRef, d2aCanvasObject);

namespace
{

// The "cameleon" child element of a reference to a cameleon: a cameleon
// written in it becomes the reference's before it is registered under the
// id read from the attributes (which resolves the links waiting for it).
d2aWrappedObject ReadReferencedCameleon(d2aObject* reference, d2aSmrtPtr<d2aCameleon>& cameleon,
                                        const wxString& readId, d2aIOHandlerXmlSerIn& in)
{
    // The cast below needs no class check of its own: the loader hands back an object only when it
    // is of the class passed here. Otherwise the object is null and the result may hold a
    // reference id instead.
    d2aWrappedObject read = d2aLoadWrappedObject(reference, "cameleon", wxCLASSINFO(d2aCameleon), in);
    if (auto* found = static_cast<d2aCameleon*>(read.object.Get())) {
        cameleon = found;
        // Without an id in the attributes there is nothing to file the cameleon under, and it is
        // simply held by the reference.
        if (!readId.empty())
            in.RegisterObject(readId, found);
    }
    return read;
}

} // namespace

// ------------------------------------------------------ instance files

void d2aCameleonInst::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                             d2aObjectList* towrite)
{
    d2aHasParameters::DoSave(parent, out, part, towrite);
    // The helper writes nothing for a cameleon this save wrote before. A second instance of the
    // same cameleon therefore leaves only the ids below to find it by.
    if (part == d2aXmlSer_Content) {
        d2aSaveWrappedObject(this, m_cameleon.Get(), "cameleon", out, towrite);
        return;
    }
    if (m_cameleon)
        out.WriteAttribute("cameleon", static_cast<long long>(m_cameleon->GetUniqueId()));
    if (m_appearance)
        out.WriteAttribute("appearance", static_cast<long long>(m_appearance->GetUniqueId()));
}

// Called once for the attributes and once for the content, in that order: the content part relies
// on the id that the attribute part left in m_readCameleonId.
void d2aCameleonInst::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aHasParameters::DoLoad(parent, in, part);
    m_lastUpdate = 0;
    if (part == d2aXmlSer_attrib) {
        // The appearance first: a cameleon known already then finds it set.
        if (const wxString appearance = d2aReadIdAttribute(in, "appearance"); !appearance.empty()) {
            // Set before the link is asked for, since an object that is known already may be
            // linked during that call.
            m_appearanceLinkPending = true;
            in.ResolveOrAddLink(this, appearance);
        }
        m_readCameleonId = d2aReadIdAttribute(in, "cameleon");
        if (!m_readCameleonId.empty())
            in.ResolveOrAddLink(this, m_readCameleonId);
        // Leaves before the clearing at the end, as the content part still needs the id.
        return;
    }
    // The element is missing when the cameleon was written elsewhere; the link asked for by id
    // then has to supply it.
    if (in.AtStartTag("cameleon")) {
        const d2aWrappedObject read = ReadReferencedCameleon(this, m_cameleon, m_readCameleonId, in);
        if (auto* cameleon = static_cast<d2aCameleon*>(read.object.Get())) {
            // The diagram (or symbol) until the appearance's own link comes.
            if (!m_appearance || m_appearance->GetCameleon() != cameleon) {
                // An appearance of another cameleon must not survive here. If the search below
                // finds no diagram, the instance is left without an appearance rather than with a
                // foreign one.
                m_appearance = nullptr;
                // An object without children may answer with the shared null list, so that is
                // ruled out before the loop. The first diagram among the root's direct children
                // wins.
                if (d2aDrawing* drawing = cameleon->GetDrawing();
                    drawing && drawing->GetRootObject()->GetChildObjectList() != wxNullCanvasObjectList)
                    for (const d2aCanvasObjectPtr& child : *drawing->GetRootObject()->GetChildObjectList())
                        if (auto* diagram = wxDynamicCast(child.Get(), d2aDiagram)) {
                            m_appearance = diagram;
                            m_appearanceName = diagram->GetClassInfo()->GetClassName();
                            break;
                        }
            }
        } else if (!read.referenceId.empty()) {
            // The element held only a reference to a cameleon written elsewhere, so it is linked
            // by that id.
            in.ResolveOrAddLink(this, read.referenceId);
        }
    }
    m_readCameleonId.clear();
}

// --------------------------------------------------- symbolic reference

d2aCameleonSymbolicRef::d2aCameleonSymbolicRef(double x, double y, d2aCameleon* cameleon)
    : d2aCanvasObject(x, y), m_cameleon(cameleon)
{
}

// The cameleon is taken from the diagram, which keeps the two in step as GetCameleon expects. A
// null diagram leaves both null and raises the assertion in debug builds.
d2aCameleonSymbolicRef::d2aCameleonSymbolicRef(double x, double y, d2aDiagram* diagram)
    : d2aCanvasObject(x, y), m_appearance(diagram), m_cameleon(diagram ? diagram->GetCameleon() : nullptr)
{
    wxASSERT_MSG(m_cameleon, "d2aCamelon not set in d2aDiagram");
}

d2aCameleonSymbolicRef::d2aCameleonSymbolicRef(double x, double y, d2aSymbol* symbol)
    : d2aCanvasObject(x, y), m_appearance(symbol), m_cameleon(symbol ? symbol->GetCameleon() : nullptr)
{
    wxASSERT_MSG(m_cameleon, "d2aCamelon not set in d2aSymbol");
}

// The copy shares the appearance and the cameleon with the original; neither is cloned.
d2aCameleonSymbolicRef::d2aCameleonSymbolicRef(const d2aCameleonSymbolicRef& other, d2aCloneOptions options,
                                               d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs), m_appearance(other.m_appearance), m_cameleon(other.m_cameleon)
{
}

d2aObject* d2aCameleonSymbolicRef::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aCameleonSymbolicRef(*this, options, refs);
}

d2aCameleon* d2aCameleonSymbolicRef::GetCameleon() const
{
    // The rule for the pair: an appearance, when set, belongs to the cameleon held here. Code that
    // changes one of them has to change the other as well.
    wxASSERT_MSG(!m_appearance || m_appearance->GetCameleon() == m_cameleon,
                 "d2aCamelon not same in m_appearance");
    return m_cameleon.Get();
}

// The length that the box, the hit test and the text positions are all multiples of. It is 1 while
// no habitat can be reached, so the placeholder keeps a usable size.
double d2aCameleonSymbolicRef::Unit() const
{
    const d2aHabitat* habitat = GetHabitat();
    return habitat ? habitat->GetCameleonGridDistance() : 1;
}

// Takes a cameleon or an appearance, in whichever order the links are resolved. An object of
// another class is reported, and the answer is still true.
bool d2aCameleonSymbolicRef::LinkReference(d2aObject* other)
{
    if (!other)
        return false;
    if (d2aCanvasObject::LinkReference(other))
        return true;
    if (auto* cameleon = wxDynamicCast(other, d2aCameleon)) {
        m_cameleon = cameleon;
        // With a name read from the file, the appearance is looked up anew in this cameleon, and
        // becomes null when the name is not found. Without a name the present appearance stays.
        if (!m_appearanceName.empty()) {
            m_appearance = cameleon->GetAppearanceByName(m_appearanceName);
            if (m_appearance)
                m_appearance->SetCheck(true);
            else
                TheGeneralGlobal->ReportErrorF(
                    d2aError_LinkRef, _("Appearance with name: %s not found in d2aCameleonSymbolicRef"),
                    m_appearanceName);
        }
    } else if (auto* appearance = wxDynamicCast(other, d2aAppear)) {
        appearance->SetCheck(true);
        m_appearance = appearance;
        // The appearance decides the cameleon, so one link is enough to fill both.
        m_cameleon = appearance->GetCameleon();
    } else {
        TheGeneralGlobal->ReportErrorF(d2aError_LinkRef, _("cannot Link To: %s with name %s"),
                                       other->GetClassInfo()->GetClassName(), other->GetName());
    }
    return true;
}

// Gives the root of the drawing to descend into: the diagram's own, or the cameleon's when no
// appearance is set. A symbol, or a diagram without a drawing, gives the reference itself.
d2aCanvasObject* d2aCameleonSymbolicRef::PushInto(d2aCanvasObject*)
{
    if (auto* diagram = wxDynamicCast(m_appearance.Get(), d2aDiagram); diagram && diagram->GetDrawing())
        return diagram->GetDrawing()->GetRootObject();
    if (!m_appearance && m_cameleon && m_cameleon->GetDrawing())
        return m_cameleon->GetDrawing()->GetRootObject();
    return this;
}

void d2aCameleonSymbolicRef::DoWalker(wxObject* parent, d2aWalkerIOHandler& walker)
{
    // The cameleon is walked only for a reference that has an appearance, and before the
    // reference's own walk.
    if (m_appearance && m_cameleon)
        m_cameleon->Walker(this, walker);
    d2aCanvasObject::DoWalker(parent, walker);
}

bool d2aCameleonSymbolicRef::DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                                      const d2aBoundingBox& propbox)
{
    // The placeholder's box depends on the unit alone, not on the appearance's contents, so a
    // valid box needs no further update.
    if (m_bbox.GetValid() && m_appearance)
        return false;
    return d2aCanvasObject::DoUpdate(mode, childbox, clipbox, propbox);
}

d2aBoundingBox d2aCameleonSymbolicRef::DoGetUnTransformedBbox(int) const
{
    const double u = Unit();
    // Thirty units wide and three high, lying below the origin: a grid distance of 2 gives x from
    // 0 to 60 and y from -6 to 0. The hit test and the drawing repeat these numbers and must
    // change with them.
    return d2aBoundingBox(0, -3 * u, 30 * u, 0);
}

bool d2aCameleonSymbolicRef::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    return d2aHitPlaceholder(ic, hitEvent, 30 * Unit(), -3 * Unit());
}

void d2aCameleonSymbolicRef::DoRender(d2aIterC& ic, int)
{
    const double u = Unit();
    // The text hangs from its upper edge, which is the maximum y when the axis points up and the
    // minimum otherwise.
    const int alignment = YAxisUp ? wxMINX | wxMAXY : wxMINX | wxMINY;
    d2aDrawPlaceholder(ic, 30 * u, -3 * u, 0.2 * u,
                       " cam : " + (m_cameleon ? m_cameleon->GetName() : wxString()), -u, alignment);
    if (!m_appearance)
        return;
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    drawer->DrawText(wxString(" type: ") + m_appearance->GetClassInfo()->GetClassName(), 0, -2.1 * u,
                     alignment);
    drawer->DrawText(" name: " + m_appearance->GetName(), 0, -3.2 * u, alignment);
}

void d2aCameleonSymbolicRef::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                    d2aObjectList* towrite)
{
    d2aCanvasObject::DoSave(parent, out, part, towrite);
    // Without a cameleon neither part writes more than the base class does.
    if (!m_cameleon)
        return;
    // A reference made from a cameleon alone has no appearance, and still
    // must keep its cameleon: inside it, or by its id when another object
    // wrote it before.
    if (part == d2aXmlSer_Content) {
        d2aSaveWrappedObject(this, m_cameleon.Get(), "cameleon", out, towrite);
        return;
    }
    out.WriteAttribute("cameleon", static_cast<long long>(m_cameleon->GetUniqueId()));
    if (!m_appearance)
        return;
    out.WriteAttribute("appearance", static_cast<long long>(m_appearance->GetUniqueId()));
    out.WriteAttribute("appearanceClassName", m_appearance->GetClassInfo()->GetClassName());
    // The name lets LinkReference find the appearance through the cameleon.
    out.WriteAttribute("appearanceName", m_appearance->GetName());
}

void d2aCameleonSymbolicRef::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aCanvasObject::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib) {
        // Read before any link is asked for: a cameleon that is known already may be linked at
        // once, and LinkReference needs the name then.
        m_appearanceName = in.GetAttributeValue("appearanceName", wxString());
        const wxString appearance = d2aReadIdAttribute(in, "appearance");
        m_readCameleonId = d2aReadIdAttribute(in, "cameleon");
        if (!m_readCameleonId.empty()) {
            if (!appearance.empty())
                in.ResolveOrAddLink(this, appearance);
            in.ResolveOrAddLink(this, m_readCameleonId);
        }
        return;
    }
    // Registering the cameleon under its id also serves the link this reference asked for in the
    // attribute part, and that is when the appearance is looked up by name.
    if (in.AtStartTag("cameleon"))
        ReadReferencedCameleon(this, m_cameleon, m_readCameleonId, in);
    m_readCameleonId.clear();
}
