// An image with a name text that stands for an object of a library: the
// library panel shows one for each element, and a drop hands on the object
// it stands for. The library object and the source it came from (a
// document, say) are shared, not owned alone.
#pragma once

#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aText.h>

class d2aLibraryReference : public d2aImage
{
    wxDECLARE_DYNAMIC_CLASS(d2aLibraryReference);

public:
    // Named "libraryref" on the habitat's current layer, of size 100, with
    // the name text "libraryref" above its top left corner.
    d2aLibraryReference();
    // At (x, y), standing for the object, named by a text in the font one
    // fifth of the size tall above the top left corner, over a blank
    // picture of the given pixels, size wide and high.
    d2aLibraryReference(double x, double y, d2aCanvasObject* object, const wxString& name, double size,
                        const d2aFont& font, int imageWidth, int imageHeight);
    // The library and source objects are shared, the name text cloned.
    d2aLibraryReference(const d2aLibraryReference& other, d2aCloneOptions options, d2aRefMap* refs);

    d2aCanvasObject* GetLibraryObject() const { return m_libObject.Get(); }
    // Refuses (false, reported) an object that holds this reference: walks
    // would enter it without end.
    bool SetLibraryObject(d2aCanvasObject* object);
    d2aObject* GetSourceObject() const { return m_sourceObject.Get(); }
    void SetSourceObject(d2aObject* source) { m_sourceObject = source; }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& description) { m_description = description; }
    d2aText* GetNameText() const { return m_nameText.Get(); }
    double GetSize() const { return m_size; }
    // The width of the box of image and name text, as the last update found.
    double GetLibWidth() const { return m_libWidth; }

    // The image, then the name text over it.
    void DoRender(d2aIterC& ic, int clipparent) override;
    // The name text first, then the image.
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    // The image's box with the name text where the text stands.
    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    // After its own walk the library object's and the name text's.
    void DoWalker(wxObject* parent, d2aWalkerIOHandler& walker) override;
    bool WalksPropertiesAndChildrenOnly() const override { return false; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;

private:
    d2aCanvasObjectPtr m_libObject;
    wxString m_description;
    d2aSmrtPtr<d2aText> m_nameText;
    d2aSmrtPtr<d2aObject> m_sourceObject;
    double m_size = 100;
    double m_libWidth = 0;
};
