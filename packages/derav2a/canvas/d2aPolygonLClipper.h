// Polygons whose outline clips what their children draw. The first keeps
// its outline in its parent's coordinates (the local matrix moves only the
// children) and draws the outline itself in the style the drawer holds; the
// second keeps it in its own coordinates and does not clip while it is
// shown as an edit copy, so that handles outside the outline stay visible.
#pragma once

#include <derav2a/canvas/d2aPolygonL.h>

class d2aPolygonLClipper : public d2aPolygonL
{
    wxDECLARE_DYNAMIC_CLASS(d2aPolygonLClipper);

public:
    // The shared null box (compared by address) gives no vertices; any
    // other box, also an invalid one, its four corners from (min x, min y)
    // round to (max x, min y).
    explicit d2aPolygonLClipper(const d2aBoundingBox& box = d2aNullBoundingBox);
    // The copy's clip transform is the identity, whatever its source held.
    d2aPolygonLClipper(const d2aPolygonLClipper& other, d2aCloneOptions options, d2aRefMap* refs);
    ~d2aPolygonLClipper() override;

    const d2aAffineMatrix& GetClipTransform() const { return m_clipTransform; }

    void Render(d2aIterC& ic, int clipparent) override;
    // The outline is the clip: nothing of its own to draw.
    void DoRender(d2aIterC& ic, int clipparent) override;
    // The box is the outline's, whatever the children reach.
    bool Update(int mode) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    d2aAffineMatrix m_clipTransform;
};

class d2aPolygonLClipper2 : public d2aPolygonL
{
    wxDECLARE_DYNAMIC_CLASS(d2aPolygonLClipper2);

public:
    d2aPolygonLClipper2() = default;
    d2aPolygonLClipper2(const d2aPolygonLClipper2& other, d2aCloneOptions options, d2aRefMap* refs);

    void Render(d2aIterC& ic, int clipparent) override;
    // The plain outline: no band, no markers, no edit overlay.
    void DoRender(d2aIterC& ic, int clipparent) override;
    bool Update(int mode) override;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
};
