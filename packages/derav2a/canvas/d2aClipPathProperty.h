// A property that clips what its owner draws to a polygon: rendering pushes
// the polygon on the drawer before the owner and its children and pops it
// after them; the owner's box is cut to the polygon's.
#pragma once

#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/general/d2aNamedProperty.h>
#include <derav2a/general/d2aPropertyIdTyped.h>

#include <wx/region.h>

class d2aDrawingPart;

class d2aClipPathProperty : public d2aNamedProperty
{
    wxDECLARE_DYNAMIC_CLASS(d2aClipPathProperty);

public:
    // Created by class name: no polygon, not visible, walked.
    d2aClipPathProperty();
    d2aClipPathProperty(const d2aPropertyId* id, d2aPolygonL* clip, bool visible = false,
                        bool canRender = true);
    d2aClipPathProperty(const d2aClipPathProperty& other);
    ~d2aClipPathProperty() override;

    virtual d2aPolygonL* GetClipObject() const;
    void SetClipObject(d2aPolygonL* clip);

    void Assign(const d2aNamedProperty& other) override;
    d2aObject* GetRefObject() const override { return m_clip.Get(); }
    d2aObject* FindRefObject() const override { return m_clip.Get(); }
    // Visible: the polygon's box also counts as the owner's.
    bool IsVisible() const override { return m_visible; }
    virtual void SetVisible(bool visible) { m_visible = visible; }
    // Off: walkers pass the polygon by.
    bool CanRender() const override { return m_canRender; }
    void SetCanRender(bool canRender) { m_canRender = canRender; }
    void DoWalker(wxObject* parent, d2aWalkerIOHandler& walker) override;
    bool WalksNoObject() const override { return false; }
    // A file may name the property freely: an unknown name gets an id.
    const d2aPropertyId* FindOrCreateId(d2aObject* object, const wxString& name) override;

    // The polygon on the drawer of the part, combined with the clip there
    // by mode (intersect for an object's first clip path, union for each
    // further one), with the winding rule it is drawn with. Without a
    // polygon nothing is pushed, and nothing popped.
    void PushClip(d2aDrawingPart* part, wxRegionOp mode) const;
    void PopClip(d2aDrawingPart* part) const;

protected:
    // With clone option 1 the polygon is cloned too, else shared.
    d2aNamedProperty* DoClone(uint32_t options, d2aRefMap* refs) const override;
    D2A_DECLARE_XML()

private:
    // Held as a base object so that a reference in a file can be linked to
    // the polygon it names once the file is read.
    d2aSmrtPtr<d2aObject> m_clip;
    bool m_visible = false;
    bool m_canRender = true;
};

using d2aPropertyIdClipPath = d2aPropertyIdProp<d2aClipPathProperty>;
