// Shapes with an object at either end, turned along the shape and scaled
// by two end scales: the straight line, the line whose arrowheads follow
// its contour width, and the elliptic arc with objects at its angles.
#pragma once

#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aEndObjects.h>
#include <derav2a/canvas/d2aSLine.h>

// What every shape with end objects does alike: their copies, boxes, hits,
// references, walks, updates and storage, under the attribute names of
// Derived (BeginName, EndName). Derived places the objects
// (GetBeginPlacement, GetEndPlacement) and draws itself.
template <class Derived, class Shape> class d2aEndsShape : public Shape
{
public:
    d2aCanvasObject* GetDerivedObject(std::size_t index) const override { return m_ends.Derived(index); }
    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    bool LinkReference(d2aObject* other) override;

protected:
    using Shape::Shape;
    d2aEndsShape() = default;
    // With clone option 1 the end objects are cloned, else shared.
    d2aEndsShape(const d2aEndsShape& other, d2aCloneOptions options, d2aRefMap* refs)
        : Shape(other, options, refs), m_ends(other.m_ends, options, refs, (options & 1) != 0)
    {
    }

    void DoWalker(wxObject* parent, d2aWalkerIOHandler& walker) override;
    bool WalksPropertiesAndChildrenOnly() const override { return false; }
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    // The box anew when an end object changed or the box is not valid.
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;
    void RenderEnds(d2aIterC& ic, int clipparent);
    void SetEndScale(bool x, double scale);

    d2aEndObjects m_ends;

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

class d2aEndsLine : public d2aEndsShape<d2aEndsLine, d2aSLine>
{
    wxDECLARE_DYNAMIC_CLASS(d2aEndsLine);

public:
    static constexpr const char* BeginName = "begin";
    static constexpr const char* EndName = "end";

    d2aEndsLine() = default;
    d2aEndsLine(double x1, double y1, double x2, double y2, double contourwidth = 0);
    d2aEndsLine(const d2aEndsLine& other, d2aCloneOptions options, d2aRefMap* refs)
        : d2aEndsShape(other, options, refs)
    {
    }

    void SetBegin(d2aCanvasObject* object) override { m_ends.SetBegin(*this, object); }
    void SetEnd(d2aCanvasObject* object) override { m_ends.SetEnd(*this, object); }
    d2aCanvasObject* GetBegin() const override { return m_ends.GetBegin(); }
    d2aCanvasObject* GetEnd() const override { return m_ends.GetEnd(); }
    void SetEndScaleX(double scale) override { SetEndScale(true, scale); }
    void SetEndScaleY(double scale) override { SetEndScale(false, scale); }
    double GetEndScaleX() const { return m_ends.GetScaleX(); }
    double GetEndScaleY() const { return m_ends.GetScaleY(); }

    // The begin object at the begin point looking along the line, the end
    // object at the end point looking back.
    d2aAffineMatrix GetBeginPlacement() const;
    d2aAffineMatrix GetEndPlacement() const;

    void DoRender(d2aIterC& ic, int clipparent) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};

class d2aScaledEndLine : public d2aEndsLine
{
    wxDECLARE_DYNAMIC_CLASS(d2aScaledEndLine);

public:
    // Two small arrows as end objects.
    d2aScaledEndLine();
    d2aScaledEndLine(const d2aScaledEndLine& other, d2aCloneOptions options, d2aRefMap* refs)
        : d2aEndsLine(other, options, refs)
    {
    }

    // Without a contour width the bare line; with one a band that ends
    // inside arrowheads, then the end objects scaled by that width.
    void DoRender(d2aIterC& ic, int clipparent) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // The end scales follow the contour width.
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;
};

class d2aEndsEllipticChord : public d2aEndsShape<d2aEndsEllipticChord, d2aEllipticArc>
{
    wxDECLARE_DYNAMIC_CLASS(d2aEndsEllipticChord);

public:
    // "end" is the arc's end angle: the objects go by other names.
    static constexpr const char* BeginName = "beginobj";
    static constexpr const char* EndName = "endobj";

    d2aEndsEllipticChord() = default;
    d2aEndsEllipticChord(const d2aEndsEllipticChord& other, d2aCloneOptions options, d2aRefMap* refs)
        : d2aEndsShape(other, options, refs)
    {
    }

    d2aCanvasObject* GetBegin() const { return m_ends.GetBegin(); }
    d2aCanvasObject* GetEnd() const { return m_ends.GetEnd(); }
    void SetBegin(d2aCanvasObject* object) { m_ends.SetBegin(*this, object); }
    void SetEnd(d2aCanvasObject* object) { m_ends.SetEnd(*this, object); }
    void SetEndScaleX(double scale) { SetEndScale(true, scale); }
    void SetEndScaleY(double scale) { SetEndScale(false, scale); }

    // At the start angle along the arc, at the end angle back into it.
    d2aAffineMatrix GetBeginPlacement() const;
    d2aAffineMatrix GetEndPlacement() const;

    void DoRender(d2aIterC& ic, int clipparent) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};

extern template class d2aEndsShape<d2aEndsLine, d2aSLine>;
extern template class d2aEndsShape<d2aEndsEllipticChord, d2aEllipticArc>;
