// A text in a symbol that shows one parameter of the instance it belongs to
// (after the parameter's name and " = " when asked) and lets the user edit
// the value there. Instances copy the symbol's visible parameters and make
// themselves their parent.
#pragma once

#include <derav2a/canvas/d2aShownValueText.h>

class d2aHasParameters;
class d2aPropertyId;

class d2aVisibleParameter : public d2aShownValueText
{
    wxDECLARE_DYNAMIC_CLASS(d2aVisibleParameter);

public:
    d2aVisibleParameter();
    d2aVisibleParameter(const d2aVisibleParameter& other, d2aCloneOptions options, d2aRefMap* refs);
    ~d2aVisibleParameter() override;

    // The object whose parameter is shown.
    void SetParent(d2aCanvasObject* parent) override;
    d2aCanvasObject* GetParent() const override;
    const d2aPropertyId* GetParameterId() const { return m_id.Get(); }
    void SetParameterId(const d2aPropertyId* id);
    void SetShowName(bool show);

    // The text after the fixed name part becomes the parent's parameter.
    void DoEndEdit() override;

protected:
    D2A_DECLARE_COPY_AND_XML()
    const d2aPropertyId* ShownId() const override { return m_id.Get(); }
    // The parent's parameter under the id.
    wxString ShownValueText() const override;

private:
    // Renews the text when the parent announces a change of the parameter.
    void OnParentChange(d2aComEvent& event);
    void Subscribe(bool on);

    // Not held: the parent holds this text as a child, but a copy kept for
    // undo may outlive it.
    d2aAutoZeroPtr<d2aHasParameters> m_parent;
    d2aSmrtPtr<d2aPropertyId> m_id;
};
