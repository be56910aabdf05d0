// The plain tag-group master tool for drawings of objects, pins and wires.
// It decides as the graphics master tool does, and besides: without a
// modifier a pin near the mouse offers to start a wire there (with O held
// to move the pin). W toggles a wire mode in which hovering a wire offers
// to drag its vertices and segments or insert a vertex. Holding or letting
// go of Control or Shift decides the hover again at once.
#pragma once

#include <derav2a/canvas/src/mastertool/d2aMasterDrawBase.h>

class d2aMasterTagGroups : public d2aMasterDrawBase
{
    wxDECLARE_CLASS(d2aMasterTagGroups);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aMasterTagGroups(d2aStToolContr* controller);
    ~d2aMasterTagGroups() override;

    // Decides mode, hit object and cursor for the tool's point.
    void DecideHover(bool control, bool shift);

    wxString GetToolName() const override;
    void SetActive(bool active) override;

    bool GetWireEditMode() const { return m_wireEdit; }
    void SetWireEditMode(bool on) { m_wireEdit = on; }

    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);

private:
    bool m_wireEdit = false;
};
