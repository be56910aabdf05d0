// The property ids of the canvas object: its class registry, the static
// members that name each id, and the overrides that consult the registry
// before the base object's.
#include <derav2a/canvas/d2aCanvasObject.h>

#include <wx/intl.h>

#include <map>
#include <unordered_set>

namespace
{

// The canvas object's registry, ordered by name (ordinal comparison).
std::map<wxString, d2aPropertyIdPtr>& CanvasPropIdRegistry()
{
    // Built on first use, so an id can be registered from the static initialisation of another
    // file, whichever runs first. The registry's smart pointers keep the ids alive.
    static std::map<wxString, d2aPropertyIdPtr> registry;
    return registry;
}

// The registered ids themselves: every property command asks whether its id
// is one of them, and a pointer answers that without comparing names.
std::unordered_set<const d2aPropertyId*>& CanvasPropIdSet()
{
    // Holds bare pointers only; the registry owns the ids, so an entry here is valid as long as
    // the registry keeps its own.
    static std::unordered_set<const d2aPropertyId*> ids;
    return ids;
}

// Registers a new id and hands its pointer to the static member.
template <class Id, class... Args> Id* MakeCanvasPropId(Id*& member, Args&&... args)
{
    // The static member is set before the id is registered, and the arguments after it go
    // unchanged to the constructor of the id's type. These are a name, flags and, for most ids,
    // either a pair of accessors or a plain value.
    member = new Id(std::forward<Args>(args)...);
    d2aCanvasObject::AddPropertyId(member);
    return member;
}

using C = d2aCanvasObject;
using Flags = d2aPropertyId;

} // namespace

// The null is a constant initialiser, in place before any code runs. An early call of
// RegisterPropertyIds from another file therefore fills the members for good, and they are not
// reset when this file's turn comes.
#define D2A_DEFINE_ID(Type, Name) Type* d2aCanvasObject::PropId##Name = nullptr;
D2A_DEFINE_ID(d2aPropertyIdMatrix, TransformMatrix)
D2A_DEFINE_ID(d2aPropertyIdPoint2D, Position)
D2A_DEFINE_ID(d2aPropertyIdUint16, Layer)
D2A_DEFINE_ID(d2aPropertyIdBool, Selected)
D2A_DEFINE_ID(d2aPropertyIdBool, Selectable)
D2A_DEFINE_ID(d2aPropertyIdBool, SubEdit)
D2A_DEFINE_ID(d2aPropertyIdBool, SubEditAsChild)
D2A_DEFINE_ID(d2aPropertyIdBool, Visible)
D2A_DEFINE_ID(d2aPropertyIdBool, Draggable)
D2A_DEFINE_ID(d2aPropertyIdBool, Showshadow)
D2A_DEFINE_ID(d2aPropertyIdBool, Filled)
D2A_DEFINE_ID(d2aPropertyIdBool, GroupA)
D2A_DEFINE_ID(d2aPropertyIdBool, GroupB)
D2A_DEFINE_ID(d2aPropertyIdBool, GeneratePins)
D2A_DEFINE_ID(d2aPropertyIdBool, Bin)
D2A_DEFINE_ID(d2aPropertyIdBool, Bin2)
D2A_DEFINE_ID(d2aPropertyIdBool, Pending)
D2A_DEFINE_ID(d2aPropertyIdBool, Snap)
D2A_DEFINE_ID(d2aPropertyIdBool, SnapTo)
D2A_DEFINE_ID(d2aPropertyIdBool, Pushin)
D2A_DEFINE_ID(d2aPropertyIdBool, Prerenderaschild)
D2A_DEFINE_ID(d2aPropertyIdBool, Visiblechilds)
D2A_DEFINE_ID(d2aPropertyIdBool, Editable)
D2A_DEFINE_ID(d2aPropertyIdBool, Editing)
D2A_DEFINE_ID(d2aPropertyIdBool, EditingRender)
D2A_DEFINE_ID(d2aPropertyIdBool, ChildrenOnSameLayer)
D2A_DEFINE_ID(d2aPropertyIdBool, DoConnect)
D2A_DEFINE_ID(d2aPropertyIdBool, IsOnCorridorPath)
D2A_DEFINE_ID(d2aPropertyIdBool, HasPins)
D2A_DEFINE_ID(d2aPropertyIdBool, IsProperty)
D2A_DEFINE_ID(d2aPropertyIdBool, MouseInObject)
D2A_DEFINE_ID(d2aPropertyIdBool, HighLight)
D2A_DEFINE_ID(d2aPropertyIdBool, Template)
D2A_DEFINE_ID(d2aPropertyIdBool, External)
D2A_DEFINE_ID(d2aPropertyIdBool, Used)
D2A_DEFINE_ID(d2aPropertyIdBool, Release)
D2A_DEFINE_ID(d2aPropertyIdBool, DisableFeedback)
D2A_DEFINE_ID(d2aPropertyIdBool, Allowrotation)
D2A_DEFINE_ID(d2aPropertyIdBool, preserveAspectRatio)
D2A_DEFINE_ID(d2aPropertyIdBool, Allowsizing)
D2A_DEFINE_ID(d2aPropertyIdBool, Allowskew)
D2A_DEFINE_ID(d2aPropertyIdBool, SkipBase)
D2A_DEFINE_ID(d2aPropertyIdBool, IncludeChildren)
D2A_DEFINE_ID(d2aPropertyIdBool, ToolDecoration)
D2A_DEFINE_ID(d2aPropertyIdBool, TemporaryObject)
D2A_DEFINE_ID(d2aPropertyIdBool, FirstEventInObject)
D2A_DEFINE_ID(d2aPropertyIdCanvasObject, Begin)
D2A_DEFINE_ID(d2aPropertyIdCanvasObject, End)
D2A_DEFINE_ID(d2aPropertyIdDouble, EndScaleX)
D2A_DEFINE_ID(d2aPropertyIdDouble, EndScaleY)
D2A_DEFINE_ID(d2aPropertyIdBool, Spline)
D2A_DEFINE_ID(d2aPropertyIdDouble, ContourWidth)
D2A_DEFINE_ID(d2aPropertyIdCanvasObject, Original)
D2A_DEFINE_ID(d2aPropertyIdCanvasObject, Editcopy)
D2A_DEFINE_ID(d2aPropertyIdCanvasObject, Parent)
D2A_DEFINE_ID(d2aPropertyIdCanvasObject, Objecttip)
D2A_DEFINE_ID(d2aPropertyIdRefObjectAutoZero, Controller)
D2A_DEFINE_ID(d2aPropertyIdUint16, Editmode)
D2A_DEFINE_ID(d2aPropertyIdUint16, Editstyle)
D2A_DEFINE_ID(d2aPropertyIdUint16, Index)
D2A_DEFINE_ID(d2aPropertyIdUint32, RefDesCount)
D2A_DEFINE_ID(d2aPropertyIdUint32, RefDesNr)
D2A_DEFINE_ID(d2aPropertyIdProp<d2aShadowStyleProperty>, Shadowstyle)
D2A_DEFINE_ID(d2aPropertyIdFill, Fill)
D2A_DEFINE_ID(d2aPropertyIdStroke, Stroke)
D2A_DEFINE_ID(d2aPropertyIdVoidPtr, ToolObject)
D2A_DEFINE_ID(d2aPropertyIdBoundingBox, BoundingBox)
D2A_DEFINE_ID(d2aPropertyIdColour, FillColour)
D2A_DEFINE_ID(d2aPropertyIdColour, StrokeColour)
D2A_DEFINE_ID(d2aPropertyIdRefObject, ViewSpecific)
D2A_DEFINE_ID(d2aPropertyIdRefObject, ViewDependent)
D2A_DEFINE_ID(d2aPropertyIdMatrix, IntViewDependTransform)
D2A_DEFINE_ID(d2aPropertyIdUint16, Datatype)
D2A_DEFINE_ID(d2aPropertyIdDateTime, DateTime)
D2A_DEFINE_ID(d2aPropertyIdDateTime, ModificationDateTime)
D2A_DEFINE_ID(d2aPropertyIdDateTime, AccessDateTime)
D2A_DEFINE_ID(d2aPropertyIdMenu, PopupMenu)
D2A_DEFINE_ID(d2aPropertyIdWindow, TipWindow)
D2A_DEFINE_ID(d2aPropertyIdTagVec, Tags)
#undef D2A_DEFINE_ID

// Runs during static initialisation of this file, after the statics above.
const bool d2aCanvasObject::sm_propertyIdsRegistered = d2aCanvasObject::RegisterPropertyIds();

// Creates all ids of the class once. The result is there so that a static constant can be
// initialised with the call, which is what makes it run at start-up. A new id needs its definition
// in the list above as well as a line here, or its member stays null.
bool d2aCanvasObject::RegisterPropertyIds()
{
    // The first id made stands for all of them, so TransformMatrix has to remain the first one
    // created below.
    if (PropIdTransformMatrix)
        return true;
        // A flag whose id reads and writes it through the object's accessors.
#define D2A_FLAG_ID(Name, flags) MakeCanvasPropId(PropId##Name, #Name, flags, &C::Get##Name, &C::Set##Name)
    // Ids made with a getter and a setter, like this one, reach the value through the object's own
    // methods.
    MakeCanvasPropId(PropIdTransformMatrix, "TransformMatrix", 0, &C::GetTransformMatrixValue,
                     &C::SetTransformMatrixValue);
    MakeCanvasPropId(PropIdPosition, "Position", 0, &C::GetPosition, &C::SetPosition);
    MakeCanvasPropId(PropIdLayer, "Layer", 0, &C::GetLayer, &C::SetLayer);
    // One name yields the member, the text and both accessors: Selected becomes PropIdSelected,
    // "Selected", GetSelected and SetSelected. The spelling must therefore match in all four
    // places, and a missing accessor shows up when compiling.
    D2A_FLAG_ID(Selected, 0);
    D2A_FLAG_ID(Selectable, 0);
    D2A_FLAG_ID(SubEdit, 0);
    D2A_FLAG_ID(SubEditAsChild, 0);
    D2A_FLAG_ID(Visible, 0);
    D2A_FLAG_ID(Draggable, 0);
    D2A_FLAG_ID(Showshadow, 0);
    D2A_FLAG_ID(Filled, 0);
    D2A_FLAG_ID(GroupA, 0);
    D2A_FLAG_ID(GroupB, 0);
    D2A_FLAG_ID(GeneratePins, 0);
    D2A_FLAG_ID(Bin, 0);
    D2A_FLAG_ID(Bin2, 0);
    D2A_FLAG_ID(Pending, 0);
    D2A_FLAG_ID(Snap, 0);
    D2A_FLAG_ID(SnapTo, 0);
    D2A_FLAG_ID(Pushin, 0);
    D2A_FLAG_ID(Prerenderaschild, 0);
    D2A_FLAG_ID(Visiblechilds, 0);
    D2A_FLAG_ID(Editable, 0);
    D2A_FLAG_ID(Editing, 0);
    D2A_FLAG_ID(EditingRender, 0);
    D2A_FLAG_ID(ChildrenOnSameLayer, 0);
    D2A_FLAG_ID(DoConnect, 0);
    D2A_FLAG_ID(IsOnCorridorPath, 0);
    D2A_FLAG_ID(HasPins, 0);
    D2A_FLAG_ID(IsProperty, 0);
    D2A_FLAG_ID(MouseInObject, 0);
    // Unlike the other flags in this list, this one asks for change notification.
    D2A_FLAG_ID(HighLight, Flags::NotifyChange);
    D2A_FLAG_ID(Template, 0);
    D2A_FLAG_ID(External, 0);
    D2A_FLAG_ID(Used, 0);
#undef D2A_FLAG_ID
    // Written out because its accessors are those of the base object.
    MakeCanvasPropId(PropIdRelease, "Release", 0, &d2aObject::GetRelease, &d2aObject::SetRelease);
    // Rare attributes live in the property list.
    MakeCanvasPropId(PropIdDisableFeedback, "DisableFeedback", 0, false);
    // A plain value instead of accessors marks the ids that have no methods of their own on the
    // object.
    MakeCanvasPropId(PropIdAllowrotation, "Allowrotation", 0, false);
    // The small first letter belongs to the name: the registry compares ordinally, so a lookup
    // with a capital P does not find this id.
    MakeCanvasPropId(PropIdpreserveAspectRatio, "preserveAspectRatio", 0, false);
    MakeCanvasPropId(PropIdAllowsizing, "Allowsizing", 0, false);
    MakeCanvasPropId(PropIdAllowskew, "Allowskew", 0, false);
    MakeCanvasPropId(PropIdSkipBase, "SkipBase", 0, false);
    MakeCanvasPropId(PropIdIncludeChildren, "IncludeChildren", 0, false);
    MakeCanvasPropId(PropIdToolDecoration, "ToolDecoration", 0, false);
    MakeCanvasPropId(PropIdTemporaryObject, "TemporaryObject", 0, false);
    MakeCanvasPropId(PropIdFirstEventInObject, "FirstEventInObject", 0, false);
    MakeCanvasPropId(PropIdBegin, "Begin", 0x000A, d2aSmrtPtr<d2aCanvasObject>());
    MakeCanvasPropId(PropIdEnd, "End", 0x000A, d2aSmrtPtr<d2aCanvasObject>());
    MakeCanvasPropId(PropIdEndScaleX, "EndScaleX", 0x000A, 0.0);
    MakeCanvasPropId(PropIdEndScaleY, "EndScaleY", 0x000A, 0.0);
    MakeCanvasPropId(PropIdSpline, "Spline", 0x000A, false);
    MakeCanvasPropId(PropIdContourWidth, "ContourWidth", 0, &C::GetContourWidth, &C::SetContourWidth);
    // Links such as this one, and Editcopy, Parent, Controller and ToolObject below, carry
    // NotSaved, as they point at other things in the running program.
    MakeCanvasPropId(PropIdOriginal, "Original", Flags::NotSaved, d2aSmrtPtr<d2aCanvasObject>());
    MakeCanvasPropId(PropIdEditcopy, "Editcopy", Flags::NotSaved, d2aSmrtPtr<d2aCanvasObject>());
    // The links between objects and their edit copies are looked for and
    // cleared on every object an edit touches, and held only while one runs.
    d2aObject::CountHoldersOf(PropIdOriginal);
    // Both counting calls have to follow the creation of their ids, as they pass on the static
    // members, which are null until then.
    d2aObject::CountHoldersOf(PropIdEditcopy);
    MakeCanvasPropId(PropIdParent, "Parent", Flags::NotSaved, d2aSmrtPtr<d2aCanvasObject>());
    MakeCanvasPropId(PropIdObjecttip, "Objecttip", 0x0801, d2aSmrtPtr<d2aCanvasObject>());
    MakeCanvasPropId(PropIdController, "Controller", Flags::NotSaved, d2aAutoZeroPtr<d2aObject>());
    // The casts fix the type that the forwarding template hands on; a bare 0 would arrive as an
    // int.
    MakeCanvasPropId(PropIdEditmode, "Editmode", 0, uint16_t(0));
    MakeCanvasPropId(PropIdEditstyle, "Editstyle", 0, uint16_t(0));
    MakeCanvasPropId(PropIdIndex, "Index", 0, uint16_t(0));
    MakeCanvasPropId(PropIdRefDesCount, "RefDesCount", 0, uint32_t(0));
    MakeCanvasPropId(PropIdRefDesNr, "RefDesNr", 0, uint32_t(0));
    MakeCanvasPropId(PropIdShadowstyle, "Shadowstyle", Flags::NotifyChange);
    // Fill and stroke are written through the Store methods, so a change made by property takes
    // that path and not a Set method of the same name.
    MakeCanvasPropId(PropIdFill, "Fill", 0x0852, &C::GetFill, &C::StoreFill);
    MakeCanvasPropId(PropIdStroke, "Stroke", 0x0852, &C::GetStroke, &C::StoreStroke);
    MakeCanvasPropId(PropIdToolObject, "ToolObject", Flags::NotSaved, nullptr);
    MakeCanvasPropId(PropIdBoundingBox, "BoundingBox", 0x0021, d2aBoundingBox());
    MakeCanvasPropId(PropIdFillColour, "FillColour", 0, &C::GetFillColour, &C::SetFillColour);
    MakeCanvasPropId(PropIdStrokeColour, "StrokeColour", 0, &C::GetStrokeColour, &C::SetStrokeColour);
    MakeCanvasPropId(PropIdViewSpecific, "ViewSpecific", 0x0081, d2aSmrtPtr<d2aObject>());
    MakeCanvasPropId(PropIdViewDependent, "ViewDependent", 0x0081, d2aSmrtPtr<d2aObject>());
    MakeCanvasPropId(PropIdIntViewDependTransform, "IntViewDependTransform", 0, d2aAffineMatrix());
    MakeCanvasPropId(PropIdDatatype, "Datatype", 0, uint16_t(0));
    MakeCanvasPropId(PropIdDateTime, "DateTime", 0x0150, wxDateTime());
    MakeCanvasPropId(PropIdModificationDateTime, "ModificationDateTime", 0x0150, wxDateTime());
    MakeCanvasPropId(PropIdAccessDateTime, "AccessDateTime", 0x0150, wxDateTime());
    MakeCanvasPropId(PropIdPopupMenu, "PopupMenu", 0x0050, nullptr);
    MakeCanvasPropId(PropIdTipWindow, "TipWindow", 0x0850, nullptr);
    MakeCanvasPropId(PropIdTags, "Tags", 0x0850, d2aTagVec());
    return true;
}

// Enters an id under its name and takes over the pointer. A name can be registered once: if it is
// already there, the first id stays and the new one goes into neither container.
bool d2aCanvasObject::AddPropertyId(d2aPropertyId* id)
{
    auto& registry = CanvasPropIdRegistry();
    if (registry.count(id->GetName())) {
        wxFAIL_MSG(wxString(_("The property id name '")) + id->GetName() +
                   _("' already exists in #d2aCanvasObject"));
        return true;
    }
    registry.emplace(id->GetName(), id);
    // Map and set must be filled together. CollectProperties finds a given id by its pointer in
    // the set, whereas lookups by name use the map, so an id in only one of them would be found by
    // one way and not by the other.
    CanvasPropIdSet().insert(id);
    return true;
}

// Gives the ids in name order, without those of the base object. The pointers still belong to the
// registry.
std::vector<const d2aPropertyId*> d2aCanvasObject::GetCanvasPropertyIds()
{
    std::vector<const d2aPropertyId*> ids;
    for (const auto& entry : CanvasPropIdRegistry())
        ids.push_back(entry.second.Get());
    return ids;
}

// The registry comes first, so an id here hides one of the same name in the base object.
const d2aPropertyId* d2aCanvasObject::GetPropertyIdByName(const wxString& name) const
{
    const auto it = CanvasPropIdRegistry().find(name);
    return it != CanvasPropIdRegistry().end() ? it->second.Get() : d2aObject::GetPropertyIdByName(name);
}

bool d2aCanvasObject::HasPropertyId(const d2aPropertyId* id) const
{
    // The pointer test settles the usual case; a null id skips both registry tests and is left to
    // the base object.
    if (id && CanvasPropIdSet().count(id))
        return true;
    // A different id object with a registered name is accepted too, so this test is wider than the
    // pointer lookup in CollectProperties.
    return (id && CanvasPropIdRegistry().count(id->GetName())) || d2aObject::HasPropertyId(id);
}

// Appends to the list the properties this object has for one id, or for all registered ids when
// the id is null, as far as the flags pass the mask. Properties already in the list stay.
void d2aCanvasObject::CollectProperties(d2aNamedPropertyList& list, const d2aPropertyId* id,
                                        std::uint32_t mask)
{
    const auto collect = [&](const d2aPropertyId* registered) {
        if ((id && !registered->IsSameId(id)) || !registered->CheckFlags(mask))
            return;
        // An id may yield no property for this object; null is then left out, so the list holds no
        // empty entries from here.
        if (d2aNamedProperty* property = registered->CreatePropertyFromObject(this))
            list.emplace_back(property);
    };
    auto& registry = CanvasPropIdRegistry();
    if (id) {
        // Ids are the same only as one object: the id itself is the only
        // candidate, if it is registered. Every property command looks its
        // property up this way.
        if (CanvasPropIdSet().count(id))
            collect(id);
    } else {
        for (const auto& entry : registry)
            collect(entry.second.Get());
    }
    // The base object is asked in every case, even when the id was found above, and its properties
    // come after those of the canvas object.
    d2aObject::CollectProperties(list, id, mask);
}

// Turns the name into an id first and then searches by id with a mask of 0. Only names unknown to
// this registry go to the base object's search by name.
d2aNamedProperty* d2aCanvasObject::FindPropertyByName(const wxString& name)
{
    const auto it = CanvasPropIdRegistry().find(name);
    if (it == CanvasPropIdRegistry().end())
        return d2aObject::FindPropertyByName(name);
    return FindProperty(it->second.Get(), 0).Get();
}
