// Editing on an edit copy: making the copy with its handles and edit
// markers, restarting it, and taking it apart again.
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aBaseTool.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aToolContr.h>

namespace
{

// Copies made for editing carry the edit links both ways and a deep copy of
// the children.
constexpr d2aCloneOptions EditCloneOptions = 0x3d;

// An edit marker that is only shown, never hit: red, one pixel wide.
void StyleEditMarker(d2aCanvasObject& marker, const wxString& name, std::int32_t style)
{
    marker.SetName(name);
    marker.SetStroke(d2aStroke(*wxRED, 0, style));
    marker.SetFill(*d2aStockFillTransparent);
    marker.SetPending(true);
    marker.SetPrerenderaschild(false);
    marker.SetHitFlags(d2aHitNon);
}

void Deselect(d2aCanvasObject* object)
{
    object->SetSelected(false);
}

} // namespace

d2aCanvasObject* d2aCanvasObject::StartEdit(d2aBaseTool* tool, std::uint16_t editmode,
                                            std::uint16_t editstyle, d2aRefMap* refs)
{
    return StartEditCloned(tool, editmode, editstyle, refs, EditCloneOptions);
}

// Clones the object, prepares the clone as an edit copy and hands it to the tool. Two cases return
// null: an object that is not editable, where nothing has been changed yet, and a refusal by
// DoStartEdit, after which EndEdit takes the half-made edit apart. The caller gets a plain pointer
// and does not own the copy.
d2aCanvasObject* d2aCanvasObject::StartEditCloned(d2aBaseTool* tool, std::uint16_t editmode,
                                                  std::uint16_t editstyle, d2aRefMap* refs,
                                                  d2aCloneOptions options)
{
    if (!GetEditable())
        return nullptr;
    d2aCanvasObjectPtr copy(static_cast<d2aCanvasObject*>(Clone(options, refs)));
    copy->SetDoConnect(false);
    SetSnapTo(false);
    copy->SetSnapTo(false);
    Deselect(this);
    Deselect(copy.Get());
    // A permission stored on the object itself is left alone; only one without a local value is
    // switched on for the copy. An object with none of the three therefore gets sizing, rotation
    // and skew handles.
    for (const d2aPropertyIdBool* allow : {PropIdAllowrotation, PropIdAllowsizing, PropIdAllowskew})
        if (!FindLocalProperty(allow))
            allow->SetValue(copy.Get(), true);
    d2aToolContr* controller = tool ? tool->GetToolController() : nullptr;
    // EndEdit reads this property to find the child list from which the copy must be taken.
    PropIdParent->SetValue(copy.Get(), tool ? tool->GetParentObject() : nullptr);
    // The tool may have hidden the original already; its copy is seen, and
    // only what is seen takes the mouse.
    copy->SetVisible(true);
    copy->SetEditingRender(true);
    // The pushed-cursor flags are shared by all objects. A press left unfinished in an earlier
    // edit would otherwise make the first release in this one pop a cursor it never pushed.
    ResetEditGesture();
    copy->Update(UpdateAll);
    // The two flags sit on different objects: the original is marked as being edited, the copy as
    // the one drawn for editing.
    SetEditing(true);
    PropIdEditmode->SetValue(copy.Get(), editmode);
    PropIdEditstyle->SetValue(copy.Get(), editstyle);
    PropIdIncludeChildren->SetValue(copy.Get(), true);
    PropIdController->SetValue(copy.Get(), d2aAutoZeroPtr<d2aObject>(controller));
    PropIdViewSpecific->SetValue(copy.Get(), d2aSmrtPtr<d2aObject>(tool ? tool->GetDrawingPart() : nullptr));
    PropIdFirstEventInObject->SetValue(copy.Get(), true);
    if (!copy->DoStartEdit(editmode, editstyle)) {
        copy->EndEdit();
        return nullptr;
    }
    if (tool)
        tool->AddEditobject(copy.Get());
    // The tool's parent now holds the copy.
    return copy.Get();
}

// Called on the copy itself. It ends the running edit and starts another with the same original,
// parent, controller and style. These are read first because EndEdit removes the properties that
// hold them. Aspect ratio and the three permissions are not carried over but start again from
// fixed values.
void d2aCanvasObject::ReStartEdit(std::uint16_t editmode)
{
    const d2aCanvasObjectPtr original = PropIdOriginal->GetPropertyValue(this);
    const d2aCanvasObjectPtr parent = PropIdParent->GetPropertyValue(this);
    d2aObject* held = PropIdController->GetPropertyValue(this).Get();
    d2aToolContr* controller = wxDynamicCast(held, d2aToolContr);
    wxASSERT_MSG(!held || controller, "wxStaticCast() used incorrectly");
    const std::uint16_t editstyle = PropIdEditstyle->GetPropertyValue(this);

    // Keeps the copy alive while EndEdit takes it out of its parent.
    const d2aCanvasObjectPtr self(this);
    EndEdit();
    SetRelease(false);
    // EndEdit leaves the copy hidden and its pending notices suppressed; both must be turned back
    // before it can be edited again.
    if (!GetVisible()) {
        SetVisible(true);
        SetPending(true);
    }
    SetSuppressPendingNotify(false);
    Deselect(this);

    PropIdpreserveAspectRatio->SetValue(this, false);
    PropIdAllowrotation->SetValue(this, true);
    PropIdAllowsizing->SetValue(this, true);
    PropIdAllowskew->SetValue(this, true);
    PropIdOriginal->SetValue(this, original);
    PropIdParent->SetValue(this, parent);
    PropIdEditstyle->SetValue(this, editstyle);
    // EndEdit cut the link in both directions, so the original's side is restored here too.
    if (original)
        PropIdEditcopy->SetValue(original.Get(), this);

    SetEditingRender(true);
    Update(UpdateAll);
    if (original)
        original->SetEditing(true);
    PropIdEditmode->SetValue(this, editmode);
    PropIdIncludeChildren->SetValue(this, true);
    PropIdController->SetValue(this, d2aAutoZeroPtr<d2aObject>(controller));

    DoStartEdit(editmode, editstyle);
    // EndEdit also took the copy out of its parent's children, so it has to be appended again.
    if (parent)
        parent->Append(this);
}

// Puts the markers on the copy according to its permissions. The mode and style are not used here.
// It returns false only for an object that is not editable, before changing anything.
bool d2aCanvasObject::DoStartEdit(std::uint16_t, std::uint16_t)
{
    if (!GetEditable())
        return false;
    const bool rotation = PropIdAllowrotation->GetPropertyValue(this);
    const bool sizing = PropIdAllowsizing->GetPropertyValue(this);
    const bool skew = PropIdAllowskew->GetPropertyValue(this);
    // The handles are children of the copy, so hidden children would hide them as well.
    SetVisiblechilds(true);
    SetChildrenOnSameLayer(true);

    // An object whose own geometry has no area (a group, a line) gets its
    // handles on the box of its children.
    d2aBoundingBox box = GetUnTransformedBbox(1);
    // One empty side is enough: a box 100 wide and 0 high has no room between its upper and lower
    // handles, so the deeper box is taken.
    if (box.GetWidth() == 0 || box.GetHeight() == 0)
        box = GetUnTransformedBbox(3);
    AddEditMarkers(box, sizing, rotation, skew);

    // AddEditMarkers has appended at least the frame, so there is a child list here. Bin2 marks
    // what EndEdit removes again; the frame and the rotation line set it themselves.
    m_childobjects->SetSpecificFlags(false, d2aCanvasOFlags::Prerenderaschild, "d2aHandle");
    m_childobjects->SetSpecificFlags(true, d2aCanvasOFlags::Bin2, "d2aHandle");
    Update(UpdateAll);
    SetPending(true);
    return true;
}

// Positions are in the copy's own coordinates, before its matrix. For a box from (0, 0) to (40,
// 20), handle1 is at (0, 0), handle3 at (40, 20), handle12 at (0, 10), rotate at (30, 10), skewx
// at (30, 20) and skewy at (40, 15). An invalid box puts them all at the origin.
void d2aCanvasObject::AddEditMarkers(const d2aBoundingBox& box, bool sizing, bool rotation, bool skew)
{
    const double x = box.GetValid() ? box.GetMinX() : 0;
    const double y = box.GetValid() ? box.GetMinY() : 0;
    const double w = box.GetValid() ? box.GetWidth() : 0;
    const double h = box.GetValid() ? box.GetHeight() : 0;

    auto* around = new d2aRect(x, y, w, h);
    StyleEditMarker(*around, "around", d2aSTROKE_DOT_DASH);
    around->SetBin2(true);
    around->SetLayer(m_layer);
    Append(around);

    // The names are more than labels: OnCanvasObjectHandleEvent and the scale rules choose the
    // operation by them, so a renamed handle must be renamed there too.
    auto addHandle = [this](const wxString& name, double hx, double hy) {
        auto* handle = new d2aHandle(this, hx, hy, name, 0, 0, 0, 0);
        handle->SetLayer(m_layer);
        Append(handle);
    };
    if (sizing) {
        addHandle("handle1", x, y);
        addHandle("handle2", x, y + h);
        addHandle("handle3", x + w, y + h);
        addHandle("handle4", x + w, y);
        addHandle("handle12", x, y + h / 2);
        addHandle("handle23", x + w / 2, y + h);
        addHandle("handle34", x + w, y + h / 2);
        addHandle("handle41", x + w / 2, y);
    }
    if (rotation) {
        // The handle lies straight to the right of the centre, which RotateByHandle measures as
        // angle 0 on an unrotated copy.
        auto* line = new d2aSLine(x + w / 2, y + h / 2, x + 3 * w / 4, y + h / 2);
        StyleEditMarker(*line, "rotline", d2aSTROKE_SOLID);
        Append(line);
        line->SetLayer(m_layer);
        addHandle("rotate", x + 3 * w / 4, y + h / 2);
        line->SetBin2(true);
    }
    if (skew) {
        // SkewByHandle measures from these same three-quarter points, so a handle at rest gives an
        // angle of 0. With the box above, pulling skewx 10 to the right gives atan2(10, 10), a
        // skew of 45 degrees.
        addHandle("skewx", x + 3 * w / 4, y + h);
        addHandle("skewy", x + w, y + 3 * h / 4);
    }
}

void d2aCanvasObject::EndEdit()
{
    // The original's link to its copy may be the copy's last holder: the
    // copy stays alive until its edit has ended.
    const d2aCanvasObjectPtr self(this);
    DoEndEdit();
    SetSnapTo(true);
    SetEditingRender(false);
    // Takes off the frame, the rotation line and the handles by their flag; children without it
    // stay on the copy.
    if (HasChildren())
        m_childobjects->Release(d2aCanvasOFlags::Bin2);

    // Original and parent are each fetched into a holding pointer before their property is
    // removed, since both are still needed below.
    const d2aCanvasObjectPtr original = PropIdOriginal->GetPropertyValue(this);
    for (const d2aPropertyId* id : std::initializer_list<const d2aPropertyId*>{
             PropIdOriginal, PropIdAllowrotation, PropIdAllowsizing, PropIdAllowskew,
             PropIdpreserveAspectRatio, PropIdEditmode, PropIdEditstyle, PropIdController,
             PropIdIncludeChildren})
        RemoveProperty(id, true);
    const d2aCanvasObjectPtr parent = PropIdParent->GetPropertyValue(this);
    RemoveProperty(PropIdParent, true);
    SetPending(true);

    if (original) {
        original->SetEditing(false);
        original->RemoveProperty(PropIdEditcopy, true);
    }
    if (GetVisible()) {
        SetVisible(false);
        SetPending(true);
    }
    SetSuppressPendingNotify(true);

    if (parent && parent->HasChildren()) {
        d2aCanvasObjectList* siblings = parent->GetChildObjectList();
        // Pins are disconnected only if the copy really was in the parent's list and has children.
        if (siblings->Release(this) && HasChildren() && HasPins())
            DisConnectWith(nullptr, wxEmptyString, false);
        if (parent->GetChildObjectList()->empty())
            parent->FreeEmptyChildList();
    }
}

// Replaces any earlier tip text. The text is held by the property and not appended as a child, so
// the returned pointer is for adjusting it, not for deleting. The enter and leave handlers show
// and hide it through that property.
d2aText* d2aCanvasObject::SetObjectTip(const wxString& text, double x, double y, double height, double angle,
                                       const d2aFont& font)
{
    // The size is set on a local font, so the caller's font keeps its own.
    d2aFont sized(font);
    sized.SetSize(height);
    auto* tip = new d2aText(text, x, y, sized, angle, true, 9);
    tip->SetLayer(m_layer);
    tip->SetStroke(*d2aStockStrokeBlack);
    tip->SetFill(*d2aStockFillTransparent);
    tip->SetRootRecursive(m_root);
    tip->SetPending(true);
    tip->SetIsProperty(true);
    RemoveProperty(PropIdObjecttip, true);
    SetProperty(new d2aCanvasObjectPtrProperty(PropIdObjecttip, d2aCanvasObjectPtr(tip), false, true));
    return tip;
}

// Moves the first handle with this name and returns it, or returns null if no child handle has it.
// The object's own matrix is not touched.
d2aHandle* d2aCanvasObject::SetHandlePos(const wxString& name, double x, double y)
{
    for (const d2aCanvasObjectPtr& child : *m_childobjects) {
        auto* handle = wxDynamicCast(child.Get(), d2aHandle);
        if (!handle || handle->GetName() != name)
            continue;
        const d2aAffineMatrix& matrix = handle->GetTransformMatrix();
        // Column 2 of the matrix holds the position. The comparison is exact, so setting the same
        // place again causes no redraw.
        if (matrix.GetValue(2, 0) != x || matrix.GetValue(2, 1) != y) {
            handle->SetPosXY(x, y);
            handle->SetPending(true);
        }
        return handle;
    }
    return nullptr;
}
