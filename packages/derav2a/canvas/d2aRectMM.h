// A rectangle given by its minimum and maximum corner in its own
// coordinates, with a corner radius and a contour band. It can fit itself
// around its children; the images that fill a box build on it. It is made
// only through its constructors, never by class name.
#pragma once

#include <derav2a/canvas/d2aShape.h>

#include <cstdint>

class d2aHandleMouseEvent;

class d2aRectMM : public d2aRadiusShape<d2aRectMM, d2aCanvasObject>
{
    wxDECLARE_CLASS(d2aRectMM);
    D2A_DECLARE_SHAPE_PROPERTY_IDS()

public:
    // The corners and the radius as the undoable edits set them.
    static d2aPropertyIdDouble* PropIdMinX;
    static d2aPropertyIdDouble* PropIdMinY;
    static d2aPropertyIdDouble* PropIdMaxX;
    static d2aPropertyIdDouble* PropIdMaxY;
    static d2aPropertyIdDouble* PropIdRadius;

    d2aRectMM() = default;
    // At (x, y), from (0, 0) to (w, h).
    d2aRectMM(double x, double y, double w, double h, double radius = 0, double contourwidth = 0);
    d2aRectMM(const d2aRectMM& other, d2aCloneOptions options, d2aRefMap* refs);

    double GetMinX() const { return m_minx; }
    double GetMinY() const { return m_miny; }
    double GetMaxX() const { return m_maxx; }
    double GetMaxY() const { return m_maxy; }
    void SetMin(double x, double y);
    void SetMax(double x, double y);
    double GetBorder() const { return m_border; }
    void SetBorder(double border);
    // Whether the corners follow the children's box grown by the border.
    bool GetFitToChildren() const { return m_fitToChildren; }
    void SetFitToChildren(bool fit);

    // Edit mode 1 has a rounding handle and eight corner and edge handles.
    D2A_DECLARE_CONTOURED_SHAPE_OVERRIDES()
    bool GeneratePins(d2aPinClass* pinClass, int task, double x, double y, double margin) override;

protected:
    // The corners and radius of the copy reach the original as one undo
    // step when a handle is released.
    void OnHandleEvent(d2aHandleMouseEvent& event);

    double m_contourwidth = 0;
    double m_minx = 0;
    double m_miny = 0;
    double m_maxx = 0;
    double m_maxy = 0;
    double m_border = 0;
    bool m_fitToChildren = false;

private:
    static bool RegisterIds();
    static const bool sm_idsRegistered;

    void PlaceHandles();
    void Commit(bool rounding);

    wxDECLARE_EVENT_TABLE();
};
