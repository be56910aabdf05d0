// Editing the properties of the clicked object: its property editing runs
// with undo in one step of the tool, and a one-shot tool stops after it.
#pragma once

#include <derav2a/canvas/src/sttool/d2aStTool.h>

class d2aPropertyTool : public d2aStTool
{
    wxDECLARE_CLASS(d2aPropertyTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aPropertyTool(d2aStToolContr* controller);
    ~d2aPropertyTool() override;

    wxString GetCommandGroupName() const override;

    // The property edited; null for all.
    const d2aPropertyId* GetPropertyId() const { return m_propertyId; }
    void SetPropertyId(const d2aPropertyId* id) { m_propertyId = id; }
    bool GetWithUndo() const { return m_withUndo; }
    void SetWithUndo(bool withUndo) { m_withUndo = withUndo; }

    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

private:
    const d2aPropertyId* m_propertyId = nullptr;
    bool m_withUndo = true;
};
