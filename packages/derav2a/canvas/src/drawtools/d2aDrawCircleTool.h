// Draws circles: a click fixes the start point, the mouse sizes the circle
// in one of three construction modes (Tab cycles them: the square spanned
// from the start, centre and radius, the diameter), a click finishes it.
#pragma once

#include <derav2a/canvas/src/drawtools/d2aRoundDrawTool.h>

class d2aDrawCircleTool : public d2aRoundDrawTool
{
    wxDECLARE_CLASS(d2aDrawCircleTool);

public:
    explicit d2aDrawCircleTool(d2aStToolContr* controller);
    ~d2aDrawCircleTool() override;

    void SetMode(int mode) override;
    void UpdateStatusText() override;
    double GetRadius() const { return m_radius; }

private:
    void Start() override;
    void Finish() override;

    double m_radius = 0;
};
