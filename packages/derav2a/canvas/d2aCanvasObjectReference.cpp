/*
 * Lets canvas objects stand in for another canvas object and passes updates, drawing, walks and
 * hit tests on to it. Rings are handled twice: linking and setting search the object's tree for
 * the reference before accepting it, and traversals open a d2aReferenceVisit, which marks the
 * reference in one static set shared by all of them. On file the object travels as an id among the
 * attributes and, if not yet written, as a nested derived element ahead of the inherited content.
 * Loading reads the two parts in that same order, so saving and loading must change together.
 */
#include <derav2a/canvas/d2aCanvasObjectReference.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aLibraryReference.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

#include <unordered_set>

// wxWidgets can create these classes at run time from their class info, which needs a default
// constructor in each of them.
wxIMPLEMENT_DYNAMIC_CLASS(d2aCanvasObjectReference, d2aCanvasObject);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCanvasObjectArrayReference, d2aCanvasObjectReference);
// The base named here is d2aText, not d2aObjectKeeper, because the template declares no class info
// of its own.
wxIMPLEMENT_DYNAMIC_CLASS(d2aNameReference, d2aText);
wxIMPLEMENT_DYNAMIC_CLASS(d2aExternalReference, d2aText);
wxIMPLEMENT_DYNAMIC_CLASS(d2aSymbolicReference, d2aCanvasObject);

namespace
{

// The references being visited at this moment, keyed by address. The set is one static object
// without a lock, so nested traversals of different kinds see each other's marks.
std::unordered_set<const d2aObject*>& ReferencesInVisit()
{
    static std::unordered_set<const d2aObject*> visiting;
    return visiting;
}

wxString IdOf(const d2aObject& object)
{
    return wxString::Format("%lld", static_cast<long long>(object.GetUniqueId()));
}

// Writes the object inline unless its check flag is set. A flagged object is left out, and only
// the id from the attribute part then points to it. LinkReference sets the same flag on an object
// it accepts.
void SaveReferenced(d2aObject* self, d2aCanvasObject* object, d2aIOHandlerXmlSerOut& out,
                    d2aObjectList* towrite)
{
    if (!object || object->GetCheck())
        return;
    out.WriteStartElement("derived");
    object->Save(self, out, towrite);
    out.WriteEndElement();
    out.WriteNewLine();
}

// The object of a derived element, or null when the element is another.
d2aCanvasObjectPtr LoadReferenced(d2aObject* self, d2aIOHandlerXmlSerIn& in)
{
    d2aCanvasObjectPtr loaded;
    // The reader has not moved at this point, so the caller can go on reading the same element as
    // its own content.
    if (!in.AtStartTag("derived"))
        return loaded;
    in.Next();
    wxObject* created = in.CreateTagObject(wxCLASSINFO(d2aCanvasObject));
    // The cast gives null both when nothing was created and when the created object is no canvas
    // object. The branch below then deletes it, which does nothing for null, and skips its
    // content.
    loaded = dynamic_cast<d2aCanvasObject*>(created);
    if (loaded) {
        loaded->Load(self, in);
    } else {
        delete created;
        TheGeneralGlobal->ReportErrorF(d2aError_XMLparse, _("could not create referenced object at line %d"),
                                       in.GetCurrentLineNumber());
        in.SkipSubTree();
        in.Next();
    }
    // Both branches must leave the reader on the closing derived tag, or this check fails.
    in.Require(END_TAG, "derived");
    in.Next();
    return loaded;
}

// Hands the id, as decimal text, to the reader to be linked now or later. Without the attribute no
// link is asked for, and the reference stays empty unless a derived element follows.
void LoadReferenceId(d2aObject* self, d2aIOHandlerXmlSerIn& in)
{
    if (in.HasAttribute("object"))
        in.ResolveOrAddLink(self, wxString::Format("%lld", static_cast<long long>(
                                                               in.GetAttributeValueLongLong("object", 0))));
}

// The object a reference of any kind holds, or null.
const d2aCanvasObject* HeldBy(const d2aCanvasObject* object)
{
    // Objects kept by external and symbolic references are not returned, so the ring search does
    // not pass through them.
    if (auto* reference = dynamic_cast<const d2aCanvasObjectReference*>(object))
        return reference->GetCanvasObject();
    if (auto* name = dynamic_cast<const d2aNameReference*>(object))
        return name->GetCanvasObject();
    if (auto* library = dynamic_cast<const d2aLibraryReference*>(object))
        return library->GetLibraryObject();
    return nullptr;
}

// Whether object can be reached from root through children and referenced
// objects: a reference to such an object would hold itself.
bool Reaches(const d2aCanvasObject* root, const d2aCanvasObject* object,
             std::unordered_set<const d2aCanvasObject*>& seen)
{
    if (!root || root == object)
        return root != nullptr;
    // An object already seen is not searched again. This ends the search on a ring and saves
    // repeated work where several references share one object.
    if (!seen.insert(root).second)
        return false;
    if (Reaches(HeldBy(root), object, seen))
        return true;
    if (!root->HasChildren())
        return false;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        if (child && Reaches(child.Get(), object, seen))
            return true;
    return false;
}

// A full copy of the object, moved by (dx, dy) on top of its own matrix,
// as a live child of the parent.
void AppendCopy(d2aCanvasObject* parent, const d2aCanvasObject* object, double dx, double dy)
{
    auto* copy = static_cast<d2aCanvasObject*>(object->Clone(7));
    copy->SetRelease(false);
    copy->Translate(dx, dy);
    copy->SetPending(true);
    parent->Append(copy);
}

// Reads a count and forces it into 0 to MaxCount, reporting a value outside. With MaxCount 10000,
// -3 becomes 0 and 20000 becomes 10000, while a missing attribute gives 0 without a report.
std::int32_t CheckedCount(d2aIOHandlerXmlSerIn& in, const char* name)
{
    std::int32_t count = in.GetAttributeValueNumber<std::int32_t>(name, 0);
    if (count < 0 || count > d2aCanvasObjectArrayReference::MaxCount) {
        TheGeneralGlobal->ReportErrorF(d2aError_XMLparse, _("CVG : %s %d out of range at line %d"), name,
                                       count, in.GetCurrentLineNumber());
        count = count < 0 ? 0 : d2aCanvasObjectArrayReference::MaxCount;
    }
    return count;
}

} // namespace

bool d2aReferenceWouldHoldItself(const d2aCanvasObject* object, const d2aCanvasObject* reference)
{
    std::unordered_set<const d2aCanvasObject*> seen;
    return Reaches(object, reference, seen);
}

// The insert tells whether the reference was new to the set, and that answer becomes m_entered.
// Callers must test Entered() before following the object.
d2aReferenceVisit::d2aReferenceVisit(const d2aObject* reference)
    : m_reference(reference), m_entered(ReferencesInVisit().insert(reference).second)
{
}

d2aReferenceVisit::~d2aReferenceVisit()
{
    // Only the visit that made the mark removes it. If an inner, refused visit erased it, the
    // outer one would lose its protection while still running.
    if (m_entered)
        ReferencesInVisit().erase(m_reference);
}

// ------------------------------------------------------------ reference

d2aCanvasObjectReference::d2aCanvasObjectReference() : d2aCanvasObject(0, 0)
{
    SetAnyLayer(true);
}

d2aCanvasObjectReference::d2aCanvasObjectReference(double x, double y, d2aCanvasObject* object)
    : d2aCanvasObject(x, y)
{
    SetAnyLayer(true);
    SetCanvasObject(object);
}

// The copy shares the referenced object with the original; cloning a reference does not clone what
// it refers to here.
d2aCanvasObjectReference::d2aCanvasObjectReference(const d2aCanvasObjectReference& other,
                                                   d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs), m_object(other.m_object)
{
}

d2aObject* d2aCanvasObjectReference::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aCanvasObjectReference(*this, options, refs);
}

// Null is accepted without a search and empties the reference. On refusal the former object stays
// in place and nothing is marked pending.
bool d2aCanvasObjectReference::SetCanvasObject(d2aCanvasObject* object)
{
    if (object && d2aReferenceWouldHoldItself(object, this)) {
        TheGeneralGlobal->ReportErrorF(
            d2aError_XMLparse, _("Reference %s refused: the object would hold itself"), IdOf(*object));
        return false;
    }
    m_object = object;
    SetPending(true);
    return true;
}

d2aBoundingBox d2aCanvasObjectReference::ReferencedBox() const
{
    const d2aReferenceVisit visit(this);
    d2aBoundingBox box;
    if (m_object && visit.Entered())
        box = m_object->GetBbox();
    // A missing, empty or already visited object gives the single point (0, 0), so callers can
    // rely on a valid box.
    if (!box.GetValid())
        box.Expand(0, 0);
    return box;
}

d2aBoundingBox d2aCanvasObjectReference::DoGetUnTransformedBbox(int) const
{
    return ReferencedBox();
}

bool d2aCanvasObjectReference::DoUpdate(int mode, const d2aBoundingBox&, const d2aBoundingBox&,
                                        const d2aBoundingBox&)
{
    bool changed = false;
    {
        // The inner block ends this visit before the box is computed below. ReferencedBox opens
        // its own visit on the same reference, and with this one still open it would be refused
        // and return only the origin.
        const d2aReferenceVisit visit(this);
        if (m_object && visit.Entered())
            changed = m_object->Update(mode);
    }
    // The stored box is kept only if it is valid and the referenced object reported no change.
    // Otherwise it is rebuilt in the reference's coordinates and then mapped through m_lworld.
    if (m_bbox.GetValid() && !changed)
        return false;
    m_bbox = DoGetUnTransformedBbox(0);
    m_bbox.MapBbox(m_lworld);
    return true;
}

// Expects m_object to be set, which both DoRender methods check first. A clipparent of 1 is handed
// on as it is; for other values the object is asked for its own status, and 4 means it is not
// drawn.
void d2aCanvasObjectReference::RenderReferenced(d2aIterC& ic, int clipparent)
{
    const d2aReferenceVisit visit(this);
    if (!visit.Entered())
        return;
    const int clip = clipparent == 1 ? 1 : m_object->GetClipStatus(ic, 2);
    if (clip != 4)
        m_object->Render(ic, clip);
}

void d2aCanvasObjectReference::DoRender(d2aIterC& ic, int clipparent)
{
    // An empty reference draws through the base class. With an object, the base drawing is not
    // called, and the object appears only if the context asks for derived children.
    if (!m_object) {
        d2aCanvasObject::DoRender(ic, clipparent);
        return;
    }
    if (ic.GetRenderChildDerived())
        RenderReferenced(ic, clipparent);
}

bool d2aCanvasObjectReference::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    const d2aReferenceVisit visit(this);
    return m_object && visit.Entered() && m_object->IsHitWorld(ic, hitEvent);
}

void d2aCanvasObjectReference::DoWalker(wxObject* parent, d2aWalkerIOHandler& walker)
{
    {
        // The mark is dropped before the base walk starts, so it covers only the walk through the
        // referenced object.
        const d2aReferenceVisit visit(this);
        if (m_object && visit.Entered())
            m_object->Walker(this, walker);
    }
    d2aCanvasObject::DoWalker(parent, walker);
}

void d2aCanvasObjectReference::DoWalkerWithContext(d2aIterC& ic, wxObject* parent, d2aWalkerIOHandler& walker)
{
    if (!m_object)
        return;
    // Here the reference itself is walked before its object, the reverse of DoWalker.
    d2aCanvasObject::DoWalkerWithContext(ic, parent, walker);
    const d2aReferenceVisit visit(this);
    if (visit.Entered())
        m_object->WalkerWithContext(ic, this, walker);
}

void d2aCanvasObjectReference::OnPendingAreaHook(d2aIterC& ic)
{
    const d2aReferenceVisit visit(this);
    if (m_object && visit.Entered())
        m_object->AddPending(ic);
}

d2aCanvasObject* d2aCanvasObjectReference::PushInto(d2aCanvasObject*)
{
    return m_object ? m_object.Get() : this;
}

void d2aCanvasObjectReference::MakeChildrenUnique()
{
    // A count above 1 means someone else holds the object as well, so this reference changes to a
    // clone of its own. A sole holder keeps the object it has.
    if (m_object && m_object->GetRefCount() > 1)
        m_object = static_cast<d2aCanvasObject*>(m_object->Clone(0));
    d2aCanvasObject::MakeChildrenUnique();
}

void d2aCanvasObjectReference::RemoveHierarchy()
{
    // The object becomes a real child before m_object lets go of it, since m_object may be its
    // last holder. A released object is dropped rather than appended.
    if (m_object && !m_object->GetRelease())
        Append(m_object.Get());
    m_object = nullptr;
    d2aCanvasObject::RemoveHierarchy();
}

void d2aCanvasObjectReference::CopyReferencedIntoChildren()
{
    if (m_object)
        AppendCopy(this, m_object.Get(), 0, 0);
    // Must come after the copy, which still reads the object.
    SetCanvasObject(nullptr);
}

bool d2aCanvasObjectReference::LinkReference(d2aObject* other)
{
    auto* object = dynamic_cast<d2aCanvasObject*>(other);
    // The first link wins: a reference that already holds an object refuses another. The check
    // flag is set only once the object has been accepted.
    if (!object || m_object)
        return false;
    if (!SetCanvasObject(object))
        return false;
    object->SetCheck(true);
    return true;
}

void d2aCanvasObjectReference::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                      d2aObjectList* towrite)
{
    if (part == d2aXmlSer_attrib) {
        d2aCanvasObject::DoSave(parent, out, part, towrite);
        if (m_object)
            out.WriteAttribute("object", static_cast<long long>(m_object->GetUniqueId()));
        return;
    }
    // The derived element must precede the inherited content, because DoLoad looks for it once,
    // before the base class reads on.
    SaveReferenced(this, m_object.Get(), out, towrite);
    d2aCanvasObject::DoSave(parent, out, part, towrite);
}

void d2aCanvasObjectReference::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    if (part == d2aXmlSer_attrib) {
        d2aCanvasObject::DoLoad(parent, in, part);
        LoadReferenceId(this, in);
        return;
    }
    // The object written inside may hold the reference's own parents: the
    // ring is refused as a link would be.
    if (d2aCanvasObjectPtr loaded = LoadReferenced(this, in); loaded && loaded != m_object)
        SetCanvasObject(loaded.Get());
    d2aCanvasObject::DoLoad(parent, in, part);
}

// ------------------------------------------------------ array reference

d2aCanvasObjectArrayReference::d2aCanvasObjectArrayReference() = default;

d2aCanvasObjectArrayReference::d2aCanvasObjectArrayReference(double x, double y, std::int32_t columns,
                                                             std::int32_t rows, double horzSpace,
                                                             double vertSpace, d2aCanvasObject* object)
    : d2aCanvasObjectReference(x, y, object), m_columns(columns), m_rows(rows), m_horzSpace(horzSpace),
      m_vertSpace(vertSpace)
{
}

d2aCanvasObjectArrayReference::d2aCanvasObjectArrayReference(const d2aCanvasObjectArrayReference& other,
                                                             d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObjectReference(other, options, refs), m_columns(other.m_columns), m_rows(other.m_rows),
      m_horzSpace(other.m_horzSpace), m_vertSpace(other.m_vertSpace)
{
}

d2aObject* d2aCanvasObjectArrayReference::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aCanvasObjectArrayReference(*this, options, refs);
}

d2aBoundingBox d2aCanvasObjectArrayReference::DoGetUnTransformedBbox(int) const
{
    const d2aBoundingBox cell = ReferencedBox();
    // Spacing is even, so the four corner copies bound the whole grid, also with negative spacing.
    // Example: a cell from (0, 0) to (4, 2), 3 columns 10 apart and 2 rows 5 apart give right = 20
    // and down = 5, so the box runs from (0, 0) to (24, 7).
    const double right = (m_columns - 1) * m_horzSpace;
    const double down = (m_rows - 1) * m_vertSpace;
    d2aBoundingBox box;
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {right, 0.0}, {right, down}, {0.0, down}}) {
        box.Expand(cell.GetMinX() + dx, cell.GetMinY() + dy);
        box.Expand(cell.GetMaxX() + dx, cell.GetMaxY() + dy);
    }
    return box;
}

void d2aCanvasObjectArrayReference::DoRender(d2aIterC& ic, int clipparent)
{
    if (!m_object)
        return;
    for (std::int32_t row = 0; row < m_rows; ++row) {
        for (std::int32_t column = 0; column < m_columns; ++column) {
            // The offset is counted from the grid's origin, not from the previous copy, and cell
            // lasts for one pass only. RenderReferenced opens and closes its visit on each call,
            // so the next copy can enter again.
            const d2aIterCU cell(ic, d2aAffineMatrix(column * m_horzSpace, row * m_vertSpace));
            RenderReferenced(ic, clipparent);
        }
    }
}

bool d2aCanvasObjectArrayReference::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    if (!m_object)
        return false;
    // The whole grid counts, whether or not a copy lies under the point.
    const bool hit =
        DoGetUnTransformedBbox(0).PointInBox(hitEvent.x, hitEvent.y, 2 * ic.GetTransformedHitMargin());
    if (hit)
        hitEvent.how[0] |= d2aHitEvent::HowFill;
    return hit;
}

void d2aCanvasObjectArrayReference::CopyReferencedIntoChildren()
{
    if (m_object) {
        // With 3 columns 10 apart and 2 rows 5 apart this makes six children, the last one moved
        // by (20, 5). A count of 0 makes none.
        for (std::int32_t row = 0; row < m_rows; ++row)
            for (std::int32_t column = 0; column < m_columns; ++column)
                AppendCopy(this, m_object.Get(), column * m_horzSpace, row * m_vertSpace);
    }
    SetCanvasObject(nullptr);
}

void d2aCanvasObjectArrayReference::RemoveHierarchy()
{
    // Each copy keeps its place in the picture: moved by its cell's offset
    // under the array reference.
    if (m_object && !m_object->GetRelease())
        CopyReferencedIntoChildren();
    m_object = nullptr;
    d2aCanvasObject::RemoveHierarchy();
}

void d2aCanvasObjectArrayReference::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                           d2aObjectList* towrite)
{
    // The base class handles both parts; the grid's own values are attributes and are added only
    // in the attribute part.
    d2aCanvasObjectReference::DoSave(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        return;
    out.WriteAttribute("columns", m_columns);
    out.WriteAttribute("rows", m_rows);
    out.WriteAttribute("horzspace", m_horzSpace);
    out.WriteAttribute("vertspace", m_vertSpace);
    out.WriteNewLine();
}

void d2aCanvasObjectArrayReference::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aCanvasObjectReference::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    m_columns = CheckedCount(in, "columns");
    m_rows = CheckedCount(in, "rows");
    m_horzSpace = in.GetAttributeValueDouble("horzspace", 0);
    m_vertSpace = in.GetAttributeValueDouble("vertspace", 0);
}

// ------------------------------------------------------- name reference

d2aNameReference::d2aNameReference() : d2aObjectKeeper("nameref") {}

d2aNameReference::d2aNameReference(double x, double y, d2aCanvasObject* object, const wxString& text,
                                   double angle, const d2aFont& font)
    : d2aObjectKeeper(!text.empty() || !object ? text : object->GetName(), x, y, font, angle)
{
    m_object = object;
}

d2aNameReference::d2aNameReference(const d2aNameReference& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aObjectKeeper(other, options, refs)
{
}

d2aObject* d2aNameReference::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aNameReference(*this, options, refs);
}

bool d2aNameReference::DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                                const d2aBoundingBox& propbox)
{
    {
        const d2aReferenceVisit visit(this);
        // The result is ignored, because the box belongs to the text and does not depend on the
        // referenced object.
        if (m_object && visit.Entered())
            m_object->Update(mode);
    }
    return d2aText::DoUpdate(mode, childbox, clipbox, propbox);
}

void d2aNameReference::DoWalker(wxObject* parent, d2aWalkerIOHandler& walker)
{
    {
        const d2aReferenceVisit visit(this);
        if (m_object && visit.Entered())
            m_object->Walker(this, walker);
    }
    d2aText::DoWalker(parent, walker);
}

void d2aNameReference::OnPendingAreaHook(d2aIterC& ic)
{
    const d2aReferenceVisit visit(this);
    if (m_object && visit.Entered())
        m_object->AddPending(ic);
}

d2aCanvasObject* d2aNameReference::PushInto(d2aCanvasObject*)
{
    return m_object ? m_object.Get() : this;
}

bool d2aNameReference::LinkReference(d2aObject* other)
{
    auto* object = dynamic_cast<d2aCanvasObject*>(other);
    // The ring test is made here because the inherited SetCanvasObject stores the pointer without
    // one.
    if (!object || m_object || d2aReferenceWouldHoldItself(object, this))
        return false;
    m_object = object;
    object->SetCheck(true);
    return true;
}

void d2aNameReference::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                              d2aObjectList* towrite)
{
    if (part == d2aXmlSer_attrib) {
        d2aText::DoSave(parent, out, part, towrite);
        if (m_object)
            out.WriteAttribute("object", static_cast<long long>(m_object->GetUniqueId()));
        return;
    }
    // Same order as in d2aCanvasObjectReference: the derived element first, then the text's own
    // content, as DoLoad expects.
    SaveReferenced(this, m_object.Get(), out, towrite);
    d2aText::DoSave(parent, out, part, towrite);
}

void d2aNameReference::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    if (part == d2aXmlSer_attrib) {
        d2aText::DoLoad(parent, in, part);
        LoadReferenceId(this, in);
        return;
    }
    if (d2aCanvasObjectPtr loaded = LoadReferenced(this, in))
        m_object = loaded;
    d2aText::DoLoad(parent, in, part);
}

// -------------------------------------------- external and symbolic

d2aExternalReference::d2aExternalReference() : d2aObjectKeeper("nameref") {}

d2aExternalReference::d2aExternalReference(const d2aExternalReference& other, d2aCloneOptions options,
                                           d2aRefMap* refs)
    : d2aObjectKeeper(other, options, refs)
{
}

d2aObject* d2aExternalReference::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aExternalReference(*this, options, refs);
}

// The copy keeps the same object as the original, through the d2aObjectKeeper copy constructor.
d2aSymbolicReference::d2aSymbolicReference(const d2aSymbolicReference& other, d2aCloneOptions options,
                                           d2aRefMap* refs)
    : d2aObjectKeeper(other, options, refs)
{
}

d2aObject* d2aSymbolicReference::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aSymbolicReference(*this, options, refs);
}
