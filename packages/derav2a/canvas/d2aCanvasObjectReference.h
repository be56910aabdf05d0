// Objects that stand for another canvas object without owning it alone: the
// reference draws it at its own place, the array reference as a grid, the
// name reference is a text naming it, the external and symbolic references
// only keep it. The referenced object is no child: it keeps its own root
// and matrix, and several references may share it.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aText.h>

// Keeps a reference from following its referenced object into itself: a
// reference met again while its referenced object is being visited (it lies
// inside that object, directly or through other references) is passed over.
class d2aReferenceVisit
{
public:
    explicit d2aReferenceVisit(const d2aObject* reference);
    ~d2aReferenceVisit();
    d2aReferenceVisit(const d2aReferenceVisit&) = delete;
    d2aReferenceVisit& operator=(const d2aReferenceVisit&) = delete;

    // False when the reference is already being visited.
    bool Entered() const { return m_entered; }

private:
    const d2aObject* m_reference;
    bool m_entered;
};

// Whether reference can be reached from object through children and the
// objects that references hold: a reference to object would hold itself.
bool d2aReferenceWouldHoldItself(const d2aCanvasObject* object, const d2aCanvasObject* reference);

class d2aCanvasObjectReference : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aCanvasObjectReference);

public:
    d2aCanvasObjectReference();
    d2aCanvasObjectReference(double x, double y, d2aCanvasObject* object);
    d2aCanvasObjectReference(const d2aCanvasObjectReference& other, d2aCloneOptions options, d2aRefMap* refs);

    d2aCanvasObject* GetCanvasObject() const { return m_object.Get(); }
    // Refuses (false, reported) an object that holds this reference, which
    // would draw itself without end.
    bool SetCanvasObject(d2aCanvasObject* object);

    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    void DoWalker(wxObject* parent, d2aWalkerIOHandler& walker) override;
    bool WalksPropertiesAndChildrenOnly() const override { return false; }
    void DoWalkerWithContext(d2aIterC& ic, wxObject* parent, d2aWalkerIOHandler& walker) override;
    void OnPendingAreaHook(d2aIterC& ic) override;
    bool HasPendingAreaHook() const override { return true; }
    d2aCanvasObject* PushInto(d2aCanvasObject* parent) override;
    void MakeChildrenUnique() override;
    void RemoveHierarchy() override;
    bool LinkReference(d2aObject* other) override;
    // Copies of the referenced object become children, placed where the
    // reference draws it; the reference then refers to nothing.
    virtual void CopyReferencedIntoChildren();

protected:
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;
    D2A_DECLARE_COPY_AND_XML()
    // Draws the referenced object in the reference's coordinates.
    void RenderReferenced(d2aIterC& ic, int clipparent);
    // The referenced object's box in the reference's coordinates, or the
    // origin without one.
    d2aBoundingBox ReferencedBox() const;

    d2aCanvasObjectPtr m_object;
};

// The referenced object drawn in rows and columns at fixed spacings.
class d2aCanvasObjectArrayReference : public d2aCanvasObjectReference
{
    wxDECLARE_DYNAMIC_CLASS(d2aCanvasObjectArrayReference);

public:
    // Counts from files beyond this are cut to it (reported).
    static constexpr std::int32_t MaxCount = 10000;

    d2aCanvasObjectArrayReference();
    d2aCanvasObjectArrayReference(double x, double y, std::int32_t columns, std::int32_t rows,
                                  double horzSpace, double vertSpace, d2aCanvasObject* object);
    d2aCanvasObjectArrayReference(const d2aCanvasObjectArrayReference& other, d2aCloneOptions options,
                                  d2aRefMap* refs);

    std::int32_t GetColumns() const { return m_columns; }
    std::int32_t GetRows() const { return m_rows; }
    double GetHorzSpace() const { return m_horzSpace; }
    double GetVertSpace() const { return m_vertSpace; }

    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    void RemoveHierarchy() override;
    void CopyReferencedIntoChildren() override;

protected:
    D2A_DECLARE_COPY_AND_XML()

private:
    std::int32_t m_columns = 0;
    std::int32_t m_rows = 0;
    double m_horzSpace = 0;
    double m_vertSpace = 0;
};

// What the name, external and symbolic references keep: the referenced
// object, shared with whoever else holds it; a copy keeps the same object.
template <class Base> class d2aObjectKeeper : public Base
{
public:
    d2aCanvasObject* GetCanvasObject() const { return m_object.Get(); }
    void SetCanvasObject(d2aCanvasObject* object) { m_object = object; }

protected:
    using Base::Base;
    d2aObjectKeeper() = default;
    d2aObjectKeeper(const d2aObjectKeeper& other, d2aCloneOptions options, d2aRefMap* refs)
        : Base(other, options, refs), m_object(other.m_object)
    {
    }

    d2aCanvasObjectPtr m_object;
};

// A text that names the referenced object.
class d2aNameReference : public d2aObjectKeeper<d2aText>
{
    wxDECLARE_DYNAMIC_CLASS(d2aNameReference);

public:
    d2aNameReference();
    // The text is text, or the object's name when text is empty.
    d2aNameReference(double x, double y, d2aCanvasObject* object, const wxString& text, double angle,
                     const d2aFont& font);
    d2aNameReference(const d2aNameReference& other, d2aCloneOptions options, d2aRefMap* refs);

    void DoWalker(wxObject* parent, d2aWalkerIOHandler& walker) override;
    bool WalksPropertiesAndChildrenOnly() const override { return false; }
    void OnPendingAreaHook(d2aIterC& ic) override;
    bool HasPendingAreaHook() const override { return true; }
    d2aCanvasObject* PushInto(d2aCanvasObject* parent) override;
    bool LinkReference(d2aObject* other) override;

protected:
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;
    D2A_DECLARE_COPY_AND_XML()
};

// A text that keeps an object of elsewhere; walks do not enter it.
class d2aExternalReference : public d2aObjectKeeper<d2aText>
{
    wxDECLARE_DYNAMIC_CLASS(d2aExternalReference);

public:
    d2aExternalReference();
    d2aExternalReference(const d2aExternalReference& other, d2aCloneOptions options, d2aRefMap* refs);

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};

// Keeps an object and draws nothing of its own.
class d2aSymbolicReference : public d2aObjectKeeper<d2aCanvasObject>
{
    wxDECLARE_DYNAMIC_CLASS(d2aSymbolicReference);

public:
    d2aSymbolicReference() = default;
    d2aSymbolicReference(const d2aSymbolicReference& other, d2aCloneOptions options, d2aRefMap* refs);

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};
