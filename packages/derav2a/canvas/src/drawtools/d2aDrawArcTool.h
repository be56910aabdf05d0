// Draws circular arcs: the mouse sizes the arc as the circle tool sizes a
// circle; the stages are those of every arc tool.
#pragma once

#include <derav2a/canvas/src/drawtools/d2aArcStagesTool.h>

class d2aDrawArcTool : public d2aArcStagesTool
{
    wxDECLARE_CLASS(d2aDrawArcTool);

public:
    explicit d2aDrawArcTool(d2aStToolContr* controller);

    void SetMode(int mode) override;
    void UpdateStatusText() override;
    wxString GetCommandGroupName() const override;

private:
    void Start() override;
    bool SetAngle(d2aCanvasObject& copy, bool start, double angle) override;
    void Finish(bool bySpace) override;
};
