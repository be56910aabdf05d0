/*
 * Base class of the controllers: it keeps the modified state and the drawing, and marks that
 * drawing for updating.
 */
#include "RGLGeneric.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

wxIMPLEMENT_DYNAMIC_CLASS(Regler, Zoco);

Regler::Regler() = default;

// The drawing is not taken over; a copying class such as RGL300 sets it itself.
Regler::Regler(const Regler& other, d2aCloneOptions options, d2aRefMap* refs) : Zoco(other, options, refs) {}

Regler::~Regler() = default;

d2aObject* Regler::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new Regler(*this, options, refs);
}

void Regler::SetModified(bool modified)
{
    m_modified = modified;
    if (m_drawing)
        m_drawing->SetUpdatesPending(true);
}

d2aDrawing* Regler::GetDrawing() const
{
    return m_drawing.Get();
}

void Regler::SetDrawing(d2aDrawing* drawing)
{
    m_drawing = drawing;
}
