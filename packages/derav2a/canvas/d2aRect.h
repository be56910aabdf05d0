// The rectangle: the box from the origin to (width, height) with corners
// rounded outward (radius > 0) or inward (radius < 0), drawn as a stroke or
// as a band of a contour width. The dashed box of every edit copy is one.
#pragma once

#include <derav2a/canvas/d2aWH.h>

#include <cstdint>

class d2aHandleMouseEvent;

class d2aRect : public d2aRadiusShape<d2aRect, d2aWH>
{
    wxDECLARE_DYNAMIC_CLASS(d2aRect);
    D2A_DECLARE_SHAPE_PROPERTY_IDS()

public:
    static d2aPropertyIdDouble* PropIdRadius;
    static d2aPropertyIdBool* PropIdAllowRounding;

    d2aRect() = default;
    d2aRect(double x, double y, double width, double height, double radius = 0, double contourwidth = 0);
    d2aRect(const d2aRect& other, d2aCloneOptions options, d2aRefMap* refs);

    double GetRoundingRatio() const { return m_roundingRatio; }
    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }

    D2A_DECLARE_SHAPE_OVERRIDES()
    // "pinc" at the centre, "pin1" to "pin8" round the box from the origin.
    bool GeneratePins(d2aPinClass* pinClass, int task, double x, double y, double margin) override;

    // The rectangle's own edit modes: 1 keeps the corner radius in
    // proportion while resizing, 2 keeps it. Other modes get the canvas
    // object's box handles, with rotation and skew.
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

protected:
    void OnHandleEvent(d2aHandleMouseEvent& event);

    double m_contourwidth = 0;
    // The smaller absolute size over the radius, kept while resizing.
    double m_roundingRatio = 1.0;

private:
    void ResetRoundingRatio();
    // One drag step of a named handle to (lx, ly) in the copy's coordinates,
    // (x, y) in the parent's; false for a handle the rectangle does not own.
    bool DragHandle(const wxString& name, double x, double y, double lx, double ly, int editmode,
                    double minSize);
    void DragSize(const wxString& name, double lx, double ly, int editmode, double minSize);
    void DragSkew(bool alongX, double lx, double ly);
    // Moves the edit aids to the new box after a drag step.
    void PlaceEditAids();
    // The undoable transfer of the copy's matrix and sizes to the original.
    void Commit();

    static bool RegisterIds();
    static const bool sm_idsRegistered;

    wxDECLARE_EVENT_TABLE();
};
