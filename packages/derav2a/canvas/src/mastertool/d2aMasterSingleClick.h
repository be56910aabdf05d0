// The single-click master tool: the tag-group tool's decisions with hints
// of its own, and an edit that starts on the object without selecting it
// first. It is reached only through its menu entry.
#pragma once

#include <derav2a/canvas/src/mastertool/d2aMasterTagGroups3.h>

class d2aMasterSingleClick : public d2aMasterTagGroups3
{
    wxDECLARE_CLASS(d2aMasterSingleClick);

public:
    explicit d2aMasterSingleClick(d2aStToolContr* controller);
    ~d2aMasterSingleClick() override;

    void DecideHover(bool control, bool shift, bool alt) override;
    // A one-shot edit tool with the edit cursor, editing the object as it is.
    void PushEditTool(d2aCanvasObject* object) override;
};
