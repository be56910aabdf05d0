/*
 * Holds the polygon that clips an owner's drawing, pushes and pops it on the drawer, and reads and
 * writes it as XML. The reference is kept as a plain object, and GetClipObject narrows it to a
 * polygon; push and pop both go through it, so a reference to another class clips nothing. Copying
 * and assigning share the polygon, and a clone copies it only when asked to. Loading makes the
 * polygon from its own element, or leaves the reference with the reader until the polygon it names
 * is there.
 */
#include <derav2a/canvas/d2aClipPathProperty.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <wx/intl.h>
#include <wx/log.h>

#include <map>

wxIMPLEMENT_DYNAMIC_CLASS(d2aClipPathProperty, d2aNamedProperty);

d2aClipPathProperty::d2aClipPathProperty() = default;

d2aClipPathProperty::d2aClipPathProperty(const d2aPropertyId* id, d2aPolygonL* clip, bool visible,
                                         bool canRender)
    : d2aNamedProperty(id), m_clip(clip), m_visible(visible), m_canRender(canRender)
{
}

d2aClipPathProperty::d2aClipPathProperty(const d2aClipPathProperty& other)
    : d2aNamedProperty(other), m_clip(other.m_clip), m_visible(other.m_visible),
      m_canRender(other.m_canRender)
{
}

d2aClipPathProperty::~d2aClipPathProperty() = default;

d2aPolygonL* d2aClipPathProperty::GetClipObject() const
{
    // A linked reference may name an object of another class.
    return dynamic_cast<d2aPolygonL*>(m_clip.Get());
}

void d2aClipPathProperty::SetClipObject(d2aPolygonL* clip)
{
    m_clip = clip;
}

// Afterwards both properties refer to the same polygon, so a change to its points shows in both.
// The id of this property stays as it is.
void d2aClipPathProperty::Assign(const d2aNamedProperty& other)
{
    const auto* same = dynamic_cast<const d2aClipPathProperty*>(&other);
    if (!same) {
        WrongClass();
        return;
    }
    m_clip = same->m_clip;
    m_visible = same->m_visible;
    m_canRender = same->m_canRender;
}

d2aNamedProperty* d2aClipPathProperty::DoClone(uint32_t options, d2aRefMap* refs) const
{
    auto* copy = new d2aClipPathProperty(*this);
    // The copy constructor has already shared the polygon, so only bit 1 needs work: options 3
    // replaces it with a clone, options 2 leaves it shared.
    if ((options & 1) && m_clip)
        copy->m_clip = m_clip->Clone(options, refs);
    return copy;
}

void d2aClipPathProperty::DoWalker(wxObject*, d2aWalkerIOHandler& walker)
{
    if (m_clip && m_canRender)
        m_clip->Walker(this, walker);
}

const d2aPropertyId* d2aClipPathProperty::FindOrCreateId(d2aObject* object, const wxString& name)
{
    const d2aPropertyId* id = object->GetPropertyIdByName(name);
    if (id && id->AcceptsProperty(this))
        return id;
    if (!id) {
        auto* created = new d2aPropertyIdClipPath(name, d2aPropertyId::CreatedOnLoad);
        d2aObject::AddPropertyId(created);
        return created;
    }
    // The name is some other kind of property's: a clip path of that name
    // gets an id of its own outside the class tables.
    static std::map<wxString, d2aPropertyIdPtr> otherKind;
    d2aPropertyIdPtr& second = otherKind[name];
    // The map keeps the id, so a second clip path of that name gets the same id back instead of a
    // new one.
    if (!second)
        second = new d2aPropertyIdClipPath(name, d2aPropertyId::CreatedOnLoad);
    return second.Get();
}

void d2aClipPathProperty::PushClip(d2aDrawingPart* part, wxRegionOp mode) const
{
    const d2aPolygonL* clip = GetClipObject();
    if (!clip)
        return;
    // Polygons have no fill rule of their own: they clip as they are drawn.
    part->GetDrawer2D()->ExtendAndPushClippingRegion(clip->GetSegments(), clip->GetSpline(), wxWINDING_RULE,
                                                     mode);
}

void d2aClipPathProperty::PopClip(d2aDrawingPart* part) const
{
    // This is the same test as in PushClip, which keeps the two paired. Setting or clearing the
    // polygon between them would leave the drawer's clipping stack uneven.
    if (GetClipObject())
        part->GetDrawer2D()->PopClippingRegion();
}

void d2aClipPathProperty::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                 d2aObjectList* towrite)
{
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("clippath", GetName());
    else if (m_clip)
        m_clip->Save(this, out, towrite);
}

void d2aClipPathProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    // The old polygon goes first, so that an element without a child leaves the property without a
    // clip.
    m_clip = nullptr;
    if (!in.AtStartTag("o"))
        return;
    const wxString className = in.GetAttributeValue("classname");
    // Only polygons clip: any other class, and a reference, is passed by.
    wxObject* created = className == "ref" ? nullptr : in.CreateTagObject(wxCLASSINFO(d2aPolygonL));
    if (auto* clip = dynamic_cast<d2aPolygonL*>(created)) {
        m_clip = clip;
        clip->Load(this, in);
        if (in.GetLastObjectLoadedId().empty())
            return;
        // A polygon written before in the file: linked once it is read.
        m_clip = nullptr;
        // The reader is given the address of m_clip to fill in later, so the property has to stay
        // alive until then.
        if (!in.ResolveOrAdd(&m_clip))
            in.KeepUntilLinked(this);
        return;
    }
    delete created;
    if (className != "ref")
        wxLogError(_("could not create d2aPolygonL from %s, will be skipped line %d"), className,
                   in.GetCurrentLineNumber());
    // Moves the reader past the closing tag, so that the caller continues with the next element.
    in.SkipSubTree();
    in.Require(END_TAG, "o");
    in.Next();
}
