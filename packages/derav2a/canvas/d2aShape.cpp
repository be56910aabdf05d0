#include <derav2a/canvas/d2aShape.h>

#include <derav2a/canvas/d2aClipPathProperty.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPolygonLClipper.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <cmath>

namespace d2aShape
{

const std::vector<const wxClassInfo*>& ClassInfos()
{
    static const std::vector<const wxClassInfo*> classes = {
        wxCLASSINFO(d2aPolygonL),   wxCLASSINFO(d2aPolygonLClipper),  wxCLASSINFO(d2aPolygonLClipper2),
        wxCLASSINFO(d2aVectorPath), wxCLASSINFO(d2aClipPathProperty),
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

} // namespace d2aShape
