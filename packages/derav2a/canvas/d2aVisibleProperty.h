// A text next to an object that shows the value of one of its properties
// (after the property's name and " = " when asked) and lets the user edit
// it there; the edited value reaches the object as one undoable command.
#pragma once

#include <derav2a/canvas/d2aShownValueText.h>
#include <derav2a/general/d2aSmrtPtr.h>

class d2aVisibleProperty : public d2aShownValueText
{
    wxDECLARE_DYNAMIC_CLASS(d2aVisibleProperty);

public:
    d2aVisibleProperty();
    d2aVisibleProperty(const d2aVisibleProperty& other, d2aCloneOptions options, d2aRefMap* refs);

    // The owner is the object whose property is shown.
    void SetParent(d2aCanvasObject* owner) override;
    d2aCanvasObject* GetParent() const override { return m_owner.Get(); }
    void SetShownPropertyId(const d2aPropertyId* id) { m_shown = id; }
    const d2aPropertyId* GetShownPropertyId() const override { return m_shown; }
    void SetShowName(bool show) { m_showName = show; }
    int GetFirstEditable() const { return m_firstEditable; }

    // Takes the value text after the name part, makes a property of the
    // shown id from it and submits it to the owner's drawing.
    void DoEndEdit() override;

protected:
    D2A_DECLARE_COPY_AND_XML()
    const d2aPropertyId* ShownId() const override { return m_shown; }
    // The owner's property of the shown id.
    wxString ShownValueText() const override;

private:
    void OnMouse(d2aCanvasObjectMouseEvent& event);
    void OnOwnerChange(d2aComEvent& event);

    // Weak: the visible property lives as a child of its owner, but a copy
    // may outlive it.
    d2aAutoZeroPtr<d2aCanvasObject> m_owner;
    const d2aPropertyId* m_shown = nullptr;

    wxDECLARE_EVENT_TABLE();
};
