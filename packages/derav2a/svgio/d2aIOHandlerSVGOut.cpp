/*
 * Walks the canvas objects from the drawing part's shown object downwards and writes nested SVG
 * elements to a stream. Save settles the iteration context and the stream, then SaveFrame writes
 * the document head and starts the recursion. WriteObject opens a group and fills it through
 * WriteShape, WriteProperty and WriteChildren, which lead back to WriteObject for nested objects.
 * The context, the document, the id and gradient tables and the path of open objects are members
 * shared by the whole walk, so the writing methods count on Save having set them up.
 */
#include <derav2a/svgio/d2aIOHandlerSVGOut.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aClipPathProperty.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aStyleProperties.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/editor/d2aCanvasView.h>
#include <derav2a/svgio/d2aSvgText.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <wx/intl.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(d2aIOHandlerSVGOut, d2aIOHandlerXMLWrite);

using d2aSvgText::F;
using d2aSvgText::W;

d2aIOHandlerSVGOut::d2aIOHandlerSVGOut() = default;
d2aIOHandlerSVGOut::~d2aIOHandlerSVGOut() = default;

bool d2aIOHandlerSVGOut::CanSave(d2aObject* document)
{
    return wxDynamicCast(document, d2aCanvasDocument) != nullptr;
}

bool d2aIOHandlerSVGOut::Save(std::ostream& stream, d2aObject* object)
{
    auto* document = wxDynamicCast(object, d2aCanvasDocument);
    wxCHECK_MSG(document, false, "wxStaticCast() used incorrectly");
    // Without a context of its own the writer exports the current view.
    std::unique_ptr<d2aIterC> own;
    if (!m_ic) {
        d2aDocumentCommandProcessor* manager = d2aDocviewProcessor();
        auto* view = manager ? wxDynamicCast(manager->GetCurrentView(), d2aCanvasView) : nullptr;
        if (view && view->GetDrawingPart())
            own = std::make_unique<d2aIterC>(view->GetDrawingPart());
        m_ic = own.get();
    }
    // SaveFrame uses the context and its drawer without testing them, so both are tested here
    // first. A stream that is already in error stops the save before anything is written.
    bool written = false;
    if (!m_ic)
        wxFAIL_MSG("No iteration context set while writing SVG output");
    else if (!m_ic->GetDrawer2D())
        wxFAIL_MSG("d2aIOHandlerSVGOut no d2aDrawer2D while writing SVG output");
    else {
        SetStream(&stream);
        written = IsOk() && SaveFrame(document);
    }
    // The temporary context dies with this call, so the member must be emptied or the next Save
    // would take a dangling pointer for a given context. One set through SetIterC stays in place.
    if (own)
        m_ic = nullptr;
    return written;
}

bool d2aIOHandlerSVGOut::SaveFrame(d2aCanvasDocument* document)
{
    m_document = document;
    InitializeSave();
    d2aCanvasObject* start = m_ic->GetDrawingPart()->GetShowObject();
    const d2aDrawer2D* drawer = m_ic->GetDrawer2D();
    m_yUp = drawer->GetYaxis();
    if (start) {
        d2aWalker_SetCheck clear(false);
        clear.Start(start);
    }

    WriteStartDocument("1.0", "UTF-8", false);
    WriteStringOnNewLine("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" ");
    WriteStringOnNewLine("\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\"> ");

    // With the y axis up the flip group below maps world y to -y, so the
    // box shown is the visible one mirrored about the x axis.
    const double width = drawer->GetVisibleWidth(), height = drawer->GetVisibleHeight();
    // With y up, a visible minimum of 10 and a height of 50 give -60: the world range 10 to 60
    // lands on -60 to -10 after the flip.
    const double minY = m_yUp ? -(drawer->GetVisibleMinY() + height) : drawer->GetVisibleMinY();
    WriteStartElementAttributes("svg");
    WriteAttribute("xmlns", "http://www.w3.org/2000/svg");
    WriteAttribute("xmlns:xlink", "http://www.w3.org/1999/xlink");
    WriteContent(W(" width=\"1000.00um\" height=\"1000.00um\" viewBox=\"" + F(drawer->GetVisibleMinX()) +
                   " " + F(minY) + " " + F(width) + " " + F(height) + " \" "));
    WriteEndAttributes();
    WriteElement("title", document->GetPrintableName());
    WriteElement("desc", document->GetDescription());

    WriteStartElementAttributes("g");
    // Strokes of no width are the drawer's thinnest line: one pixel.
    WriteAttribute("style", W("fill:black; stroke:black; stroke-width:" + F(1 / PixelsPerUnitX())));
    WriteEndAttributes();
    if (m_yUp) {
        WriteStartElementAttributes("g");
        WriteAttribute("transform", "scale( 1,-1)");
        WriteEndAttributes();
    }
    // These tables hold for one save. Emptying them before the walk restarts the id counts at 0
    // and makes each gradient count as not yet written in the new file.
    m_idCounters.clear();
    m_gradients.clear();
    m_gradientIds.clear();
    m_gradientsWritten.clear();
    m_path.clear();
    // A null start is allowed: WriteObject returns at once and the file holds just the head and
    // the empty groups.
    WriteObject(start, AllLayers);
    if (m_yUp)
        WriteEndElement();
    WriteEndElement();
    WriteEndElement();
    WriteEndDocument();
    ResetSave();
    m_document = nullptr;
    return IsOk();
}

wxString d2aIOHandlerSVGOut::UniqueId(const wxString& name)
{
    // Ids are XML names: what a name cannot hold becomes '_'; counting by
    // the name as written keeps two names that come out alike apart.
    wxString clean;
    for (wxUniChar c : name) {
        const bool fits = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '_' || c == '-' || c == '.' || c.GetValue() > 0x7f;
        clean += fits ? c : wxUniChar('_');
    }
    // The counter belongs to the cleaned name. "a b" and "a_b" both become "a_b", so the first one
    // met gets obj_a_b_0 and the next obj_a_b_1.
    const auto [entry, added] = m_idCounters.try_emplace(clean, 0);
    if (!added)
        ++entry->second;
    return wxString::Format("obj_%s_%d", clean, int(entry->second));
}

wxString d2aIOHandlerSVGOut::ClipId(const d2aObject* clip)
{
    return wxString::Format("clip_%lld", static_cast<long long>(clip->GetUniqueId()));
}

// Writes one object with all that hangs below it. With AllLayers any layer passes; with a layer
// number, an object of another layer is left out together with its children.
void d2aIOHandlerSVGOut::WriteObject(d2aCanvasObject* object, int layer)
{
    if (!object || (layer != AllLayers && object->GetLayer() != layer) || object->IsTemporary())
        return;
    // A reference to one of the objects being written would never end.
    if (std::find(m_path.begin(), m_path.end(), object) != m_path.end())
        return;
    // Pushed after the early returns and popped at the end. A return added in between would leave
    // the object on the path, and later references to it would be skipped.
    m_path.push_back(object);

    const d2aShadowStyleProperty* shadow = nullptr;
    // The loop runs to the end, so the last shadow property in the list counts, and it counts only
    // while the object shows its shadow.
    for (const d2aNamedPropertyPtr& property : object->GetPropertyList())
        if (const auto* found = dynamic_cast<const d2aShadowStyleProperty*>(property.Get()))
            shadow = object->GetShowshadow() ? found : nullptr;
    // Gradients go out before the group is opened, ahead of the style attributes that use them.
    WriteGradient(EffectiveFill(object->GetFill(), object), object);
    if (shadow)
        WriteGradient(EffectiveFill(shadow->GetFill(), object), object);

    const wxString uri = object->GetURI().BuildURI();
    if (uri.empty())
        WriteStartElementAttributes("g");
    else {
        WriteStartElementAttributes("a");
        WriteAttribute("xlink:href", uri);
    }
    WriteAttribute("id", UniqueId(object->GetName()));
    const d2aAffineMatrix& matrix = object->GetTransformMatrix();
    if (!matrix.IsIdentity())
        WriteAttribute("transform", d2aSvgText::Matrix(matrix));
    WriteStyle(object->GetFill(), object->GetStroke(), object);
    WriteEndAttributes();

    // The shadow is the same geometry drawn once more, before the object so that it lies beneath.
    // The group is already open, so the shift is in the object's own coordinates: depth 5 at angle
    // 0 moves it by (5, 0).
    if (shadow) {
        const double dx = std::cos(shadow->GetAngle()) * shadow->GetDepth();
        const double dy = std::sin(shadow->GetAngle()) * shadow->GetDepth();
        WriteStartElementAttributes("g");
        WriteAttribute("transform", W("translate(" + F(dx) + "," + F(dy) + ")"));
        WriteStyle(shadow->GetFill(), shadow->GetStroke(), object);
        WriteEndAttributes();
        WriteShape(object, layer);
        WriteEndElement();
    }
    WriteShape(object, layer);
    // A copy: writing an array reference marks objects pending.
    const d2aNamedPropertyList properties = object->GetPropertyList();
    // Objects held by properties are written whatever layer is being drawn, hence AllLayers.
    for (const d2aNamedPropertyPtr& property : properties)
        WriteProperty(object, property.Get(), AllLayers);
    WriteChildren(object, layer);
    WriteEndElement();
    m_path.pop_back();
}

void d2aIOHandlerSVGOut::WriteChildren(d2aCanvasObject* object, int layer)
{
    d2aCanvasObjectList* children = object->GetChildObjectList();
    if (!children || children->empty())
        return;
    // A copy: a child written may change the list (pending marks).
    const std::vector<d2aCanvasObjectPtr> list(children->begin(), children->end());
    d2aLayers* layers = m_document ? m_document->GetLayerSetup() : nullptr;
    const bool isShown = object == m_ic->GetDrawingPart()->GetShowObject();
    // Without a layer setup, or inside a pass for one layer, the children keep their list order
    // and are just filtered. Sorting by layer happens for the shown object and wherever AllLayers
    // is still in force.
    if (!layers || (layer != AllLayers && !isShown)) {
        for (const d2aCanvasObjectPtr& child : list)
            if (layer == AllLayers || child->GetLayer() == layer)
                WriteObject(child.Get(), layer);
        return;
    }
    // The layers stack as the drawing part draws them: the first drawn
    // lies at the bottom.
    const bool reverse = m_ic->GetDrawingPart()->GetReverseLayerOrder();
    const d2aLayerSort order(reverse ? layers->GetReverseOrderIndex() : layers->GetOrderIndex());
    for (const d2aLayerInfoPtr& info : order) {
        if (!info || info.Get() == d2aNullLayerInfo() || !layers->GetVisible(info->GetLayer()))
            continue;
        const std::uint16_t number = info->GetLayer();
        // The layer number is handed down in place of AllLayers, so a child on layer 3 brings
        // along only descendants that are on layer 3 too.
        for (const d2aCanvasObjectPtr& child : list)
            if (child->GetLayer() == number)
                WriteObject(child.Get(), number);
    }
}

void d2aIOHandlerSVGOut::WriteProperty(d2aCanvasObject* owner, d2aNamedProperty* property, int layer)
{
    (void)owner;
    // The clip shape goes into a clipPath under the id from ClipId. WriteShape is used rather than
    // WriteObject because a clipPath takes shapes but no groups.
    if (auto* clip = dynamic_cast<d2aClipPathProperty*>(property)) {
        d2aPolygonL* shape = clip->GetClipObject();
        if (!shape)
            return;
        WriteStartElement("defs");
        WriteStartElementAttributes("clipPath");
        WriteAttribute("id", ClipId(shape));
        const d2aAffineMatrix& matrix = shape->GetTransformMatrix();
        if (!matrix.IsIdentity())
            WriteAttribute("transform", d2aSvgText::Matrix(matrix));
        WriteEndAttributes();
        WriteShape(shape, layer);
        if (d2aCanvasObjectList* children = shape->GetChildObjectList())
            for (const d2aCanvasObjectPtr& child : *children)
                WriteShape(child.Get(), layer);
        WriteEndElement();
        WriteEndElement();
        // A visible clip shape is also drawn as an ordinary object, outside the defs.
        if (clip->IsVisible())
            WriteObject(shape, layer);
        return;
    }
    if (auto* held = dynamic_cast<d2aCanvasObjectPtrProperty*>(property))
        if (held->CanRender() && held->IsVisible())
            WriteObject(held->GetCanvasObject(), layer);
}
