#include <derav2a/canvas/d2aShape.h>

#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aClipPathProperty.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aLibraryReference.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPolygonLClipper.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/d2aSurface.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/canvas/d2aVirtWire.h>
#include <derav2a/canvas/d2aWireEnd.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/event.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace d2aShape
{

const std::vector<const wxClassInfo*>& ClassInfos()
{
    static const std::vector<const wxClassInfo*> classes = {
        wxCLASSINFO(d2aPolygonL),
        wxCLASSINFO(d2aPolygonLClipper),
        wxCLASSINFO(d2aPolygonLClipper2),
        wxCLASSINFO(d2aSurface),
        wxCLASSINFO(d2aPolylineL),
        wxCLASSINFO(d2aWirePolylineL),
        wxCLASSINFO(d2aWireEnd),
        wxCLASSINFO(d2aVirtWire),
        wxCLASSINFO(d2aVectorPath),
        wxCLASSINFO(d2aClipPathProperty),
        wxCLASSINFO(d2aSLine),
        wxCLASSINFO(d2aRect),
        wxCLASSINFO(d2aText),
        wxCLASSINFO(d2aImage),
        wxCLASSINFO(d2aLibraryReference),
    };
    return classes;
}

void WriteOptionalLength(d2aIOHandlerXmlSerOut& out, d2aXMLName name, double value)
{
    if (value != 0)
        WriteLength(out, name, value);
}

void WriteLength(d2aIOHandlerXmlSerOut& out, d2aXMLName name, double value)
{
    out.WriteAttribute(name, value * out.GetScale());
}

double ReadLength(const d2aIOHandlerXmlSerIn& in, d2aXMLName name)
{
    return in.GetAttributeValueDouble(name, 0) * in.GetScale();
}

double RequireLength(const d2aIOHandlerXmlSerIn& in, d2aXMLName name)
{
    return in.RequireAttributeValueDouble(name) * in.GetScale();
}

void AddContourMargin(d2aBoundingBox& box, double contourWidth)
{
    if (contourWidth > 0 && box.GetValid())
        box.Enlarge(contourWidth / 2);
}

void RenderVpaths(const d2aCanvasObject& shape, d2aIterC& ic, int clipparent)
{
    d2aCanvasObjectList* paths = shape.GetAsCanvasVpaths(false);
    // The shared empty list of shapes without an outline is not ours.
    if (!paths || paths == wxNullCanvasObjectList)
        return;
    for (const d2aCanvasObjectPtr& path : *paths)
        if (path)
            path->DoRender(ic, clipparent);
    delete paths;
}

namespace
{

// A units scale that cannot divide leaves the aberration as it is.
double PerUnit(const d2aCanvasObject& shape, double aberration)
{
    const d2aDrawing* drawing = shape.GetRoot();
    const double scale = drawing ? drawing->GetUnitsScale() : 1.0;
    return std::isfinite(scale) && scale > 0 ? aberration / scale : aberration;
}

} // namespace

double ArcAberration(const d2aCanvasObject& shape)
{
    const d2aHabitat* habitat = shape.GetHabitat();
    return PerUnit(shape, habitat ? habitat->GetArcConversionAberration().GetValue() : 0.0);
}

double SplineAberration(const d2aCanvasObject& shape)
{
    const d2aHabitat* habitat = shape.GetHabitat();
    return PerUnit(shape, habitat ? habitat->GetConversionAberration().GetValue() : 0.0);
}

void ToLocal(const d2aCanvasObject& shape, double& x, double& y)
{
    if (shape.GetTransformMatrix().IsIdentityFlagged())
        return;
    d2aAffineMatrix inverse = shape.GetTransformMatrix();
    inverse.Invert();
    inverse.TransformPoint(x, y, x, y);
}

wxPoint2DDouble ToLocal(const d2aCanvasObject& shape, const wxPoint2DDouble& point)
{
    double x = point.m_x, y = point.m_y;
    ToLocal(shape, x, y);
    return {x, y};
}

void CloseRun(d2aVertexList& vertices)
{
    if (vertices.size() < 2)
        return;
    const d2aLineSegment* first = vertices.front();
    const d2aLineSegment* last = vertices.back();
    if (first->m_x != last->m_x || first->m_y != last->m_y)
        vertices.AddPoint(first->m_x, first->m_y);
}

d2aCanvasObjectList* OutlineList(const d2aCanvasObject& shape, d2aVpath* segments, bool transform)
{
    const d2aAffineMatrix& matrix = shape.GetTransformMatrix();
    if (transform && !matrix.IsIdentityFlagged()) {
        if (KeepsCircles(matrix))
            segments->MapPoints(matrix);
        else
            segments->Transform(matrix);
    }
    auto* path = new d2aVectorPath(segments);
    path->SetStroke(shape.GetStroke());
    path->SetFill(shape.GetFill());
    path->SetLayer(shape.GetLayer());
    auto* list = new d2aCanvasObjectList();
    list->push_back(path);
    return list;
}

d2aVertexList* VertexListFromOutline(const d2aCanvasObject& shape, bool& isPolygon)
{
    auto* vertices = new d2aVertexList();
    isPolygon = true;
    d2aCanvasObjectList* paths = shape.GetAsCanvasVpaths(true);
    // The shared empty list of shapes without an outline is not ours.
    if (!paths || paths == wxNullCanvasObjectList)
        return vertices;
    const std::unique_ptr<d2aCanvasObjectList> owned(paths);
    const auto* path = paths->empty() ? nullptr : wxDynamicCast(paths->front().Get(), d2aVectorPath);
    if (!path) {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        return vertices;
    }
    d2aVpath flat(*path->GetSegments());
    flat.ConvertToLines(ArcAberration(shape));
    for (std::size_t i = 0; i < flat.size(); ++i)
        vertices->push_back(new d2aLineSegment(flat[i]->m_x, flat[i]->m_y));
    return vertices;
}

bool GeneratePinsAt(d2aCanvasObject& shape, d2aPinClass* pinClass, int task, const wxPoint2DDouble& centre,
                    const wxPoint2DDouble (&outline)[8])
{
    if (!shape.GetGeneratePins() || !pinClass || !pinClass->GetConnectionGenerator())
        return false;
    d2aPinClass* chosen =
        pinClass->GetConnectionGenerator()->GetPinClassForTask(pinClass, task, &shape, nullptr, nullptr);
    if (!chosen)
        return false;
    // Temporary (2) and generated (4): never saved, removed when unused.
    constexpr int pinFlags = 6;
    shape.SetVisiblechilds(true);
    if (!shape.HasPinNamed("pinc*", true))
        if (d2aPin* pin = shape.AddPin("pinc", centre.m_x, centre.m_y, pinFlags, chosen))
            pin->SetInternal(true);
    for (int i = 0; i < 8; ++i) {
        const wxString name = wxString::Format("pin%d", i + 1);
        if (!shape.HasPinNamed(name, true))
            shape.AddPin(name, outline[i].m_x, outline[i].m_y, pinFlags, chosen);
    }
    wxASSERT_MSG(shape.HasPins(true), "HasPins( true )");
    if (d2aCanvasObjectList* children = shape.GetChildObjectList(); children != wxNullCanvasObjectList)
        children->SetSpecificFlags(false, d2aCanvasOFlags::Prerenderaschild, "d2aPin");
    return true;
}

bool StartBoxEdit(d2aCanvasObject& copy, std::uint16_t editmode, std::uint16_t editstyle)
{
    d2aCanvasObject::PropIdIncludeChildren->SetValue(&copy, false);
    d2aCanvasObject::PropIdAllowrotation->SetValue(&copy, true);
    d2aCanvasObject::PropIdAllowskew->SetValue(&copy, true);
    return copy.d2aCanvasObject::DoStartEdit(editmode, editstyle);
}

bool SwitchEditModeOnTab(d2aCanvasObject& copy, const wxKeyEvent& key)
{
    if (!copy.GetEditingRender() || key.GetKeyCode() != WXK_TAB)
        return false;
    if (!copy.FindLocalProperty(d2aCanvasObject::PropIdEditmode))
        return true;
    const int mode = d2aCanvasObject::PropIdEditmode->GetPropertyValue(&copy) + 1;
    copy.ReStartEdit(mode > 1 ? 0 : std::uint16_t(mode));
    return true;
}

void AddHandle(d2aCanvasObject& copy, const wxString& name, double x, double y)
{
    auto* handle = new d2aHandle(&copy, x, y, name, 0, 0, 0, 0);
    handle->SetLayer(copy.GetLayer());
    copy.Append(handle);
}

void MarkEditAids(d2aCanvasObject& copy)
{
    if (d2aCanvasObjectList* children = copy.GetChildObjectList(); children != wxNullCanvasObjectList) {
        children->SetSpecificFlags(false, d2aCanvasOFlags::Prerenderaschild, "d2aHandle");
        children->SetSpecificFlags(true, d2aCanvasOFlags::Bin2, "d2aHandle");
    }
    copy.Update(d2aCanvasObject::UpdateAll);
    copy.SetPending(true);
}

bool KeepsCircles(const d2aAffineMatrix& m)
{
    const double a = m.GetValue(0, 0), b = m.GetValue(0, 1);
    const double c = m.GetValue(1, 0), d = m.GetValue(1, 1);
    const double lengthX = a * a + b * b;
    const double lengthY = c * c + d * d;
    const double tolerance = 1e-12 * std::max(lengthX, lengthY);
    return lengthX > 0 && std::fabs(a * c + b * d) <= tolerance && std::fabs(lengthX - lengthY) <= tolerance;
}

} // namespace d2aShape
