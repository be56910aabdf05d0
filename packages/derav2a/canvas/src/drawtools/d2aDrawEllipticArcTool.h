// Draws elliptic arcs: sized like an ellipse (centre and half axes, or the
// box from corner to corner); the stages are those of every arc tool.
#pragma once

#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/src/drawtools/d2aArcStagesTool.h>

class d2aDrawEllipticArcTool : public d2aArcStagesTool
{
    wxDECLARE_CLASS(d2aDrawEllipticArcTool);

public:
    explicit d2aDrawEllipticArcTool(d2aStToolContr* controller, d2aEllipticArc* templateObject = nullptr);
    ~d2aDrawEllipticArcTool() override;

    void SetMode(int mode) override;
    void UpdateStatusText() override;

private:
    void Start() override;
    bool SetAngle(d2aCanvasObject& copy, bool start, double angle) override;
    void Finish(bool bySpace) override;

    d2aSmrtPtr<d2aEllipticArc> m_templateObject;
};
