// Writes what a view of a canvas document shows as an SVG 1.1 document:
// every canvas object becomes a group with its id, transform and style,
// followed by its geometry and, by layer, its children. The area and the
// scale come from the drawer of the view's drawing part; with the y axis
// up the whole drawing sits in a flipping group, and texts and images are
// flipped back so that they read upright. Nothing reads the file back.
#pragma once

#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class d2aCanvasDocument;
class d2aCanvasObject;
class d2aFill;
class d2aIterC;
class d2aNamedProperty;
class d2aStroke;
class d2aVertexList;

class d2aIOHandlerSVGOut : public d2aIOHandlerXMLWrite
{
    wxDECLARE_DYNAMIC_CLASS(d2aIOHandlerSVGOut);

public:
    // Every layer, as an iteration context starts.
    static constexpr int AllLayers = 0x7fff;

    d2aIOHandlerSVGOut();
    ~d2aIOHandlerSVGOut() override;

    // The context of the drawing part to write; not owned. Without one,
    // Save uses the current canvas view of the document manager.
    void SetIterC(d2aIterC* ic) { m_ic = ic; }

    bool CanSave(d2aObject* document) override;
    // The whole document; false without a context or drawer, or when the
    // stream failed on the way.
    bool Save(std::ostream& stream, d2aObject* document) override;

    void WriteObject(d2aCanvasObject* object, int layer);
    void WriteProperty(d2aCanvasObject* owner, d2aNamedProperty* property, int layer);
    // "obj_<name>_<n>", n counting the objects of that name in this save;
    // characters an XML name cannot hold become '_'.
    wxString UniqueId(const wxString& name);

    // The geometry of one object in its own coordinates.
    void WriteShape(d2aCanvasObject* object, int layer);
    // A vertex list as quadratic pieces through the mid points of its edges.
    void WriteSplinePath(const d2aVertexList& points, bool closed, const wxString& style);

    // The style attribute of the open start tag: stroke, fill, clip paths.
    void WriteStyle(const d2aFill& fill, const d2aStroke& stroke, d2aCanvasObject* object);
    // The gradient a fill refers to, once per save.
    void WriteGradient(const d2aFill& fill, d2aCanvasObject* object);
    // The id of the gradient element of a fill used by an object, made
    // once per save.
    wxString GradientId(const d2aFill& fill, d2aCanvasObject* object);
    static wxString ClipId(const d2aObject* clip);

private:
    bool SaveFrame(d2aCanvasDocument* document);
    void WriteChildren(d2aCanvasObject* object, int layer);
    void WriteLineEnd(d2aCanvasObject* end, const class d2aAffineMatrix& placement, int layer);
    void WriteArc(d2aCanvasObject* object, double rx, double ry, double start, double sweep, bool pie);
    void WriteText(class d2aText* text);
    void WritePointList(const char* element, const d2aVertexList& points, const wxString& style);
    void WriteVectorPath(class d2aVectorPath* path);
    void WriteRect(double x, double y, double width, double height, double radius);
    // The scale of the drawer, device pixels per world unit in x and y.
    double PixelsPerUnitX() const;
    double PixelsPerUnitY() const;
    // Gradients depend on the object only when they take its box.
    static bool GradientUsesBox(const d2aFill& fill);
    // The fill an object is painted with: none unless it is filled, the
    // layer's when it has none of its own.
    d2aFill EffectiveFill(const d2aFill& fill, const d2aCanvasObject* object) const;

    d2aCanvasDocument* m_document = nullptr;
    d2aIterC* m_ic = nullptr;
    bool m_yUp = false;
    std::map<wxString, std::int32_t> m_idCounters;
    // Gradient ids given in this save, by gradient data and (for gradients
    // that take the object's box) object.
    std::map<std::pair<const void*, const void*>, wxString> m_gradients;
    std::set<wxString> m_gradientIds;
    std::set<std::pair<const void*, const void*>> m_gradientsWritten;
    // Objects being written: a reference back to one of them stops there.
    std::vector<const d2aCanvasObject*> m_path;
};
