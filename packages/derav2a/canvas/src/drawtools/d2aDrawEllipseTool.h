// Draws ellipses: a click fixes the start point, the mouse sizes the
// ellipse about it (mode 0) or spans its box from corner to corner (mode 1;
// Tab switches), a click finishes it.
#pragma once

#include <derav2a/canvas/src/drawtools/d2aRoundDrawTool.h>

class d2aDrawEllipseTool : public d2aRoundDrawTool
{
    wxDECLARE_CLASS(d2aDrawEllipseTool);

public:
    explicit d2aDrawEllipseTool(d2aStToolContr* controller);
    ~d2aDrawEllipseTool() override;

    void SetMode(int mode) override;
    void UpdateStatusText() override;

private:
    void Start() override;
    void Finish() override;
};
