// Measuring along a path on the canvas: the first press fixes the relative
// start, every further press is a measured point, a double click ends the
// path. The tool draws the path as a dashed polyline and shows the cursor
// position and the length so far beside the mouse; it tells its drawing's
// command processor of every point, and the measure dialog listens there.
#pragma once

#include <derav2a/canvas/src/drawtools/d2aDrawPolygonLTool.h>

class d2aMeasureTool : public d2aDrawPolylineLTool
{
    wxDECLARE_CLASS(d2aMeasureTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aMeasureTool(d2aStToolContr* controller);
    ~d2aMeasureTool() override;

    wxString GetCommandGroupName() const override;
    // "x %6.3f y %6.3f l %6.3f": the world point and the length of the
    // path drawn so far.
    void UpdateStatusText() override;

    void OnMouseEvent(wxMouseEvent& event);
};
