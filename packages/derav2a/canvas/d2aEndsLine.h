// Shapes with an object at either end, turned along the shape and scaled
// by two end scales: the straight line, the line whose arrowheads follow
// its contour width, and the elliptic arc with objects at its angles.
#pragma once

#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aEndObjects.h>
#include <derav2a/canvas/d2aSLine.h>

class d2aEndsLine : public d2aSLine
{
    wxDECLARE_DYNAMIC_CLASS(d2aEndsLine);

public:
    d2aEndsLine() = default;
    d2aEndsLine(double x1, double y1, double x2, double y2, double contourwidth = 0);
    // With clone option 1 the end objects are cloned, else shared.
    d2aEndsLine(const d2aEndsLine& other, d2aCloneOptions options, d2aRefMap* refs);

    void SetBegin(d2aCanvasObject* object) override;
    void SetEnd(d2aCanvasObject* object) override;
    d2aCanvasObject* GetBegin() const override { return m_ends.GetBegin(); }
    d2aCanvasObject* GetEnd() const override { return m_ends.GetEnd(); }
    void SetEndScaleX(double scale) override;
    void SetEndScaleY(double scale) override;
    double GetEndScaleX() const { return m_ends.GetScaleX(); }
    double GetEndScaleY() const { return m_ends.GetScaleY(); }

    // The begin object at the begin point looking along the line, the end
    // object at the end point looking back.
    d2aAffineMatrix GetBeginPlacement() const;
    d2aAffineMatrix GetEndPlacement() const;

    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    bool LinkReference(d2aObject* other) override;
    d2aCanvasObject* GetDerivedObject(std::size_t index) const override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void DoWalker(wxObject* parent, d2aWalkerIOHandler& walker) override;
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;
    void RenderEnds(d2aIterC& ic, int clipparent);

    d2aEndObjects m_ends;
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

class d2aEndsEllipticChord : public d2aEllipticArc
{
    wxDECLARE_DYNAMIC_CLASS(d2aEndsEllipticChord);

public:
    d2aEndsEllipticChord() = default;
    d2aEndsEllipticChord(const d2aEndsEllipticChord& other, d2aCloneOptions options, d2aRefMap* refs);

    d2aCanvasObject* GetBegin() const { return m_ends.GetBegin(); }
    d2aCanvasObject* GetEnd() const { return m_ends.GetEnd(); }
    void SetBegin(d2aCanvasObject* object) { m_ends.SetBegin(*this, object); }
    void SetEnd(d2aCanvasObject* object) { m_ends.SetEnd(*this, object); }
    void SetEndScaleX(double scale);
    void SetEndScaleY(double scale);

    // At the start angle along the arc, at the end angle back into it.
    d2aAffineMatrix GetBeginPlacement() const;
    d2aAffineMatrix GetEndPlacement() const;

    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;
    bool LinkReference(d2aObject* other) override;
    d2aCanvasObject* GetDerivedObject(std::size_t index) const override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void DoWalker(wxObject* parent, d2aWalkerIOHandler& walker) override;
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override;
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                  const d2aBoundingBox& propbox) override;

private:
    d2aEndObjects m_ends;
};
