// The base of every controller: one element of the project drawing that
// owns its own programming drawing, in which its elements live. Elements
// reach their controller to mark it changed.
#pragma once

#include "Zoco.h"

#include <derav2a/general/d2aSmrtPtr.h>

class d2aDrawing;

class Regler : public Zoco
{
    wxDECLARE_DYNAMIC_CLASS(Regler);

public:
    Regler();
    // The drawing is not copied; model classes clone their own.
    Regler(const Regler& other, d2aCloneOptions options, d2aRefMap* refs);
    ~Regler() override;

    using Zoco::SetModified;
    // Sets the flag and tells the drawing that updates are pending.
    void SetModified(bool modified);
    bool IsModified() const { return m_modified; }

    d2aDrawing* GetDrawing() const;
    // The controller's own programming drawing.
    void SetDrawing(d2aDrawing* drawing);

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    bool m_modified = false;
    d2aSmrtPtr<d2aDrawing> m_drawing;
};
