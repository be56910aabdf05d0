/*
 * Shows an image with a name text above it that stands in for a library object. The library object
 * is only referred to and walked; drawing, hit testing and boxes use the image and the text alone.
 * The text is held in a member of its own, so each of those passes calls the image's version and
 * then handles the text explicitly. A new pass has to do the same or the text is left out.
 */
#include <derav2a/canvas/d2aLibraryReference.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObjectReference.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/intl.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(d2aLibraryReference, d2aImage);

d2aLibraryReference::d2aLibraryReference()
{
    if (d2aCanvasGlobals && d2aCanvasGlobals->GetHabitat())
        SetLayer(d2aCanvasGlobals->GetHabitat()->GetLayer());
    SetName("libraryref");
    const double textHeight = m_size / 5;
    const d2aFont font(textHeight, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    m_nameText = new d2aText("libraryref", -m_size / 2, -m_size / 2 - textHeight, font);
    m_nameText->SetLayer(GetLayer());
}

d2aLibraryReference::d2aLibraryReference(double x, double y, d2aCanvasObject* object, const wxString& name,
                                         double size, const d2aFont& font, int imageWidth, int imageHeight)
    : d2aImage(wxImage(std::max(imageWidth, 1), std::max(imageHeight, 1)), x, y, size, size), m_size(size)
{
    if (d2aCanvasGlobals && d2aCanvasGlobals->GetHabitat())
        SetLayer(d2aCanvasGlobals->GetHabitat()->GetLayer());
    SetName(name);
    SetLibraryObject(object);
    d2aFont textFont(font);
    // The text height follows the size and replaces that of the given font: for size 100 the text
    // is 20 high and placed at (-50, -70).
    const double textHeight = size / 5;
    textFont.SetSize(textHeight);
    m_nameText = new d2aText(name, -size / 2, -size / 2 - textHeight, textFont);
    m_nameText->SetLayer(GetLayer());
}

// The copy refers to the same library object as the original but gets its own clone of the text.
d2aLibraryReference::d2aLibraryReference(const d2aLibraryReference& other, d2aCloneOptions options,
                                         d2aRefMap* refs)
    : d2aImage(other, options, refs), m_libObject(other.m_libObject), m_description(other.m_description),
      m_sourceObject(other.m_sourceObject), m_size(other.m_size), m_libWidth(other.m_libWidth)
{
    if (other.m_nameText)
        m_nameText = static_cast<d2aText*>(other.m_nameText->Clone(7));
}

d2aObject* d2aLibraryReference::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aLibraryReference(*this, options, refs);
}

// On refusal the previous library object stays set. Null passes the check and clears the
// reference.
bool d2aLibraryReference::SetLibraryObject(d2aCanvasObject* object)
{
    if (object && d2aReferenceWouldHoldItself(object, this)) {
        TheGeneralGlobal->ReportErrorF(d2aError_XMLparse,
                                       _("Library reference %s refused: the object would hold itself"),
                                       object->GetName());
        return false;
    }
    m_libObject = object;
    return true;
}

void d2aLibraryReference::DoRender(d2aIterC& ic, int clipparent)
{
    d2aImage::DoRender(ic, clipparent);
    if (m_nameText)
        m_nameText->Render(ic, clipparent);
}

bool d2aLibraryReference::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    if (m_nameText && m_nameText->IsHitWorld(ic, hitEvent))
        return true;
    return d2aImage::DoIsHitWorld(ic, hitEvent);
}

d2aBoundingBox d2aLibraryReference::DoGetUnTransformedBbox(int flags) const
{
    d2aBoundingBox box = d2aImage::DoGetUnTransformedBbox(flags);
    // The text counts where it is drawn, above the image.
    if (m_nameText)
        box.Expand(m_nameText->GetBbox());
    return box;
}

bool d2aLibraryReference::DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                                   const d2aBoundingBox& propbox)
{
    // A valid box means there is nothing to do, so a changed text is taken in only once the box
    // has been invalidated.
    if (m_bbox.GetValid())
        return false;
    d2aImage::DoUpdate(mode, childbox, clipbox, propbox);
    if (m_nameText) {
        // The text is updated before its box is read. That box is in the reference's own
        // coordinates, so a copy is mapped by the world matrix before it joins m_bbox.
        m_nameText->Update(mode);
        d2aBoundingBox text = m_nameText->GetBbox();
        text.MapBbox(m_lworld);
        m_bbox.Expand(text);
    }
    // Taken after the text has joined the box, so a long name can make it wider than the image.
    m_libWidth = m_bbox.GetWidth();
    return true;
}

void d2aLibraryReference::DoWalker(wxObject* parent, d2aWalkerIOHandler& walker)
{
    d2aImage::DoWalker(parent, walker);
    // The guard keeps a library object that came to hold this reference
    // after it was set from being entered again and again.
    const d2aReferenceVisit visit(this);
    // A nested entry has walked the image part by now and skips only the library object and the
    // text.
    if (!visit.Entered())
        return;
    if (m_libObject)
        m_libObject->Walker(this, walker);
    if (m_nameText)
        m_nameText->Walker(this, walker);
}
