#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aMatrixProperty.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/window.h>

#include <cmath>

namespace
{

constexpr d2aCanvasOFlagsMask SelectedVisible = d2aCanvasOFlags::Selected | d2aCanvasOFlags::Visible;

bool LiveSelectedVisible(const d2aCanvasObject& object)
{
    return !object.GetRelease() && object.CheckMask(SelectedVisible);
}

// The target of the masked commands among the candidates: the leftmost
// selected, visible one, the lower of two at the same left edge. The
// second selection flag is cleared on every candidate looked at.
template <class Objects> d2aCanvasObject* ChooseTarget(const Objects& candidates)
{
    d2aCanvasObject* chosen = nullptr;
    d2aBoundingBox chosenBox;
    for (const d2aCanvasObjectPtr& object : candidates) {
        if (!object || !LiveSelectedVisible(*object))
            continue;
        object->SetSelected2(false);
        const d2aBoundingBox& box = object->GetBbox();
        if (!chosen || box.GetMinX() < chosenBox.GetMinX() ||
            (box.GetMinX() == chosenBox.GetMinX() && box.GetMaxY() < chosenBox.GetMaxY())) {
            chosen = object.Get();
            chosenBox = box;
        }
    }
    return chosen;
}

// The checked cast of the binding operations: another kind of object is
// reported and bound as null.
d2aCanvasObject* AsCanvasObject(d2aObject* object)
{
    auto* canvasObject = wxDynamicCast(object, d2aCanvasObject);
    wxASSERT_MSG(!object || canvasObject, "only a canvas object can be bound to this command");
    return canvasObject;
}

} // namespace

// ---------------------------------------------------------------------------
// d2aCommand_Select
// ---------------------------------------------------------------------------

d2aCommand_Select::d2aCommand_Select(d2aCanvasObject* parent, const Args& args)
    : d2aCommand(true, d2aCommandId_Select, NoCommandTypeId), m_args(args), m_parent(parent)
{
}

d2aObject* d2aCommand_Select::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_Select(m_parent.Get(), m_args);
}

void d2aCommand_Select::Record(d2aCanvasObject* object)
{
    m_objects.push_back(object);
    m_previous.push_back(object->GetSelected());
}

bool d2aCommand_Select::Qualifies(d2aCanvasObject* object) const
{
    if (m_args.onlyThisLayer && object->GetLayer() != m_args.layer)
        return false;
    if (!m_args.checkLayerVisible || !m_args.checkLayerSelectable)
        return true;
    d2aLayers* layers = object->GetLayerSetup();
    return !layers || (layers->GetVisible(object->GetLayer()) && layers->GetSelectable(object->GetLayer()));
}

bool d2aCommand_Select::Inside(d2aCanvasObject* object) const
{
    const d2aBoundingBox rect(m_args.x1, m_args.y1, m_args.x2, m_args.y2);
    return !rect.GetValid() || rect.Intersect(object->GetBbox()) == d2aBBOX_INSIDE;
}

bool d2aCommand_Select::Do()
{
    if (m_args.mode < SelectAll || m_args.mode > DeselectInRect)
        return false;
    m_objects.clear();
    m_previous.clear();
    m_previousTargets.clear();
    if (!m_parent || !m_parent->HasChildren())
        return true;
    m_parent->CollectObjects(&m_previousTargets, wxEmptyString, d2aCanvasOFlags::Selected2);
    switch (m_args.mode) {
    case SelectAll:
        SelectAllChildren();
        break;
    case DeselectAll:
        DeselectAllChildren();
        break;
    case SelectInRect:
        SelectInside();
        break;
    default:
        DeselectInside();
        break;
    }
    return true;
}

void d2aCommand_Select::SelectAllChildren()
{
    d2aCanvasObjectList& children = *m_parent->GetChildObjectList();
    d2aCanvasObject* oldTarget = nullptr;
    for (const d2aCanvasObjectPtr& child : children) {
        if (!child)
            continue;
        if (!child->GetRelease() && child->GetVisible() && child->GetSelected() && child->GetSelected2())
            oldTarget = child.Get();
        child->SetSelected2(false);
        if (child->GetRelease() || !child->GetVisible() || child->GetSelected() || !Qualifies(child.Get()))
            continue;
        Record(child.Get());
        child->SetSelected(true);
    }
    if (d2aCanvasObject* target = ChooseTarget(children))
        target->SetSelected2(true);
    else if (oldTarget)
        oldTarget->SetSelected2(true);
    SendSelectionUpdate();
}

void d2aCommand_Select::DeselectAllChildren()
{
    m_parent->SetSelected(false);
    for (const d2aCanvasObjectPtr& child : *m_parent->GetChildObjectList()) {
        if (!child || !LiveSelectedVisible(*child) || !Qualifies(child.Get()))
            continue;
        Record(child.Get());
        child->SetSelected(false);
        child->SetSelected2(false);
    }
}

void d2aCommand_Select::SelectInside()
{
    d2aCanvasObject* oldTarget = nullptr;
    for (const d2aCanvasObjectPtr& child : *m_parent->GetChildObjectList()) {
        if (!child)
            continue;
        if (child->GetRelease() || !child->GetVisible()) {
            child->SetSelected2(false);
            continue;
        }
        if (child->GetSelected()) {
            if (child->GetSelected2())
                oldTarget = child.Get();
            child->SetSelected2(false);
        }
        if (Inside(child.Get()) && Qualifies(child.Get())) {
            Record(child.Get());
            child->SetSelected(true);
        }
    }
    if (d2aCanvasObject* target = ChooseTarget(m_objects))
        target->SetSelected2(true);
    else if (oldTarget)
        oldTarget->SetSelected2(true);
}

void d2aCommand_Select::DeselectInside()
{
    bool targetDeselected = false;
    for (const d2aCanvasObjectPtr& child : *m_parent->GetChildObjectList()) {
        if (!child || !LiveSelectedVisible(*child) || !Inside(child.Get()) || !Qualifies(child.Get()))
            continue;
        Record(child.Get());
        child->SetSelected(false);
        targetDeselected = targetDeselected || child->GetSelected2();
        child->SetSelected2(false);
    }
    // An object that is no longer selected cannot be the reference of the
    // selection: the leftmost of those still selected takes over.
    if (!targetDeselected)
        return;
    if (d2aCanvasObject* target = ChooseTarget(*m_parent->GetChildObjectList()))
        target->SetSelected2(true);
}

bool d2aCommand_Select::Undo()
{
    if (m_args.mode < SelectAll || m_args.mode > DeselectInRect)
        return false;
    auto previous = m_previous.begin();
    for (const d2aCanvasObjectPtr& object : m_objects)
        object->SetSelected(*previous++);
    // The second selection goes back exactly where it was.
    if (m_parent && m_parent->HasChildren())
        m_parent->GetChildObjectList()->SetSpecificFlags(false, d2aCanvasOFlags::Selected2);
    for (const d2aCanvasObjectPtr& object : m_previousTargets)
        object->SetSelected2(true);
    SendSelectionUpdate();
    return true;
}

bool d2aCommand_Select::Redo()
{
    m_objects.clear();
    m_previous.clear();
    return Do();
}

void d2aCommand_Select::SendSelectionUpdate()
{
    if (d2aDrawing* drawing = m_parent ? m_parent->GetRoot() : nullptr)
        drawing->SendUpdateEvent(d2aUPDATE_ALL);
}

// ---------------------------------------------------------------------------
// d2aCommand_SetSelectFlag
// ---------------------------------------------------------------------------

d2aCommand_SetSelectFlag::d2aCommand_SetSelectFlag(d2aCanvasObject* object, bool value, bool reapply)
    : d2aCommand(true, d2aCommandId_SetSelectFlag, NoCommandTypeId), m_canvasobject(object), m_value(value),
      m_reapply(reapply)
{
}

d2aCommand* d2aCommand_SetSelectFlag::CloneAndBind(d2aObject* object)
{
    wxASSERT_MSG(!m_canvasobject, "!m_canvasobject");
    return new d2aCommand_SetSelectFlag(AsCanvasObject(object), m_value, false);
}

void d2aCommand_SetSelectFlag::MarkUpdatesPending()
{
    if (d2aDrawing* drawing = m_canvasobject->GetRoot(); drawing && !drawing->GetIgnorePendingObjects())
        drawing->SetUpdatesPending(true);
}

bool d2aCommand_SetSelectFlag::Do()
{
    wxCHECK_MSG(m_canvasobject, false, "d2aCommand_SetSelectFlag without an object");
    m_previous = m_canvasobject->GetSelected();
    d2aLayers* layers = m_canvasobject->GetLayerSetup();
    if (layers && !layers->GetSelectable(m_canvasobject->GetLayer()))
        return true;
    m_canvasobject->SetSelected(m_value);
    MarkUpdatesPending();
    return true;
}

bool d2aCommand_SetSelectFlag::Undo()
{
    wxCHECK_MSG(m_canvasobject, false, "d2aCommand_SetSelectFlag without an object");
    const bool state = m_reapply ? m_value : m_previous;
    m_previous = m_canvasobject->GetSelected();
    m_canvasobject->SetSelected(state);
    MarkUpdatesPending();
    return true;
}

// ---------------------------------------------------------------------------
// d2aCommand_SetFlag
// ---------------------------------------------------------------------------

d2aCommand_SetFlag::d2aCommand_SetFlag(d2aCanvasObject* object, d2aCanvasOFlagsMask mask, bool value)
    : d2aCommand(true, d2aCommandId_SetFlag, NoCommandTypeId), m_canvasobject(object), m_mask(mask),
      m_value(value)
{
}

d2aCommand* d2aCommand_SetFlag::CloneAndBind(d2aObject* object)
{
    wxASSERT_MSG(!m_canvasobject, "!m_canvasobject");
    return new d2aCommand_SetFlag(AsCanvasObject(object), m_mask, m_value);
}

bool d2aCommand_SetFlag::Do()
{
    wxCHECK_MSG(m_canvasobject, false, "d2aCommand_SetFlag without an object");
    const bool current = m_canvasobject->GetFlag(m_mask);
    m_canvasobject->SetSpecificFlags(m_value, m_mask);
    m_canvasobject->SetPending(true);
    m_value = current;
    return true;
}

// ---------------------------------------------------------------------------
// d2aCommand_SetCanvasProperty
// ---------------------------------------------------------------------------

d2aCommand_SetCanvasProperty::d2aCommand_SetCanvasProperty(d2aObject* object, d2aNamedProperty* property)
    : d2aCommand_SetProperty(object, property)
{
}

d2aCommand_SetCanvasProperty::d2aCommand_SetCanvasProperty(d2aObject* object, const d2aPropertyId* id,
                                                           const d2aAffineMatrix& matrix)
    : d2aCommand_SetProperty(object, new d2aMatrixProperty(id, matrix))
{
}

d2aCommand_SetCanvasProperty::d2aCommand_SetCanvasProperty(d2aObject* object, const d2aPropertyId* id,
                                                           double x, double y, std::int32_t index,
                                                           bool afterInversion)
    : d2aCommand_SetProperty(object, new d2aPoint2DProperty(id, wxPoint2DDouble(x, y), index, afterInversion))
{
}

d2aCommand* d2aCommand_SetCanvasProperty::CloneAndBind(d2aObject* object)
{
    wxASSERT_MSG(!GetObject(), "!m_propRefObject");
    d2aNamedProperty* property = GetProperty();
    return new d2aCommand_SetCanvasProperty(object, property ? property->Clone(0) : nullptr);
}

// ---------------------------------------------------------------------------
// d2aCommand_SetCursor
// ---------------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(d2aCommand_SetCursor, d2aCommand);

namespace
{

// The habitat of the drawing the command was submitted to, else the
// current one of the canvas globals.
d2aHabitat* CursorHabitat(const d2aCommand& command)
{
    if (wxDynamicCast(command.GetCommandProcessor(), d2aCanvasCommandProcessor))
        return d2aCanvasCommandProcessor::GetDrawingHabitat(&command);
    return d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
}

// Puts the pointer of the active view's window on the world point.
void WarpTo(double x, double y)
{
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    if (!part || !part->GetDrawer2D())
        return;
    const d2aAffineMatrix& m = part->GetDrawer2D()->GetUserToDevice();
    const int deviceX = int(std::floor(m.GetValue(2, 0) + m.GetValue(0, 0) * x + 0.5));
    const int deviceY = int(std::floor(m.GetValue(2, 1) + m.GetValue(1, 1) * y + 0.5));
    if (wxWindow* window = part->GetDisplayWindow())
        window->WarpPointer(deviceX, deviceY);
}

} // namespace

d2aCommand_SetCursor::d2aCommand_SetCursor(const Args& args)
    : d2aCommand(false, d2aCommandId_SetCursor, NoCommandTypeId), m_args(args)
{
}

d2aObject* d2aCommand_SetCursor::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_SetCursor(m_args);
}

bool d2aCommand_SetCursor::Do()
{
    d2aHabitat* habitat = CursorHabitat(*this);
    wxCHECK_MSG(habitat, false, "d2aCommand_SetCursor: no habitat");
    const wxPoint2DDouble previous = habitat->GetCursorPosition();
    m_previousX = previous.m_x;
    m_previousY = previous.m_y;
    double a = m_args.x;
    double b = m_args.y;
    if (m_args.polar) {
        const double radians = m_args.x * M_PI / 180.0;
        a = std::cos(radians) * m_args.y;
        b = std::sin(radians) * m_args.y;
    }
    if (m_args.relative) {
        a += m_previousX;
        b += m_previousY;
    }
    WarpTo(a, b);
    habitat->SetCursorPosition(wxPoint2DDouble(a, b));
    return true;
}

bool d2aCommand_SetCursor::Undo()
{
    WarpTo(m_previousX, m_previousY);
    return true;
}
