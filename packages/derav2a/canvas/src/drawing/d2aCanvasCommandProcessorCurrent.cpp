// The operations of the canvas command processor that build on the canvas
// commands: the current object through which the tools add what they make,
// and the submission of one command for each of many objects.
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <wx/intl.h>

namespace
{

// Ids with this flag carry the properties an object hands on as the current
// style for the next new objects.
constexpr std::uint32_t CollectFlag = 0x2;

} // namespace

bool d2aCanvasCommandProcessor::SubmitMultiple(d2aCommand* prototype, const d2aCanvasObjectList& objects,
                                               bool store)
{
    // The prototype is used up here, whatever happens.
    const d2aSmrtPtr<d2aCommand> owned(prototype);
    wxCHECK_MSG(prototype, false, "no command in d2aCanvasCommandProcessor::SubmitMultiple");
    if (objects.empty())
        return true;
    d2aCommandGroup* group = store ? CommandGroupStart(_("Multiple ") + prototype->GetName()) : nullptr;
    bool all = true;
    for (const d2aCanvasObjectPtr& object : objects) {
        d2aCommand* bound = prototype->CloneAndBind(object.Get());
        if (!bound || !Submit(bound, store))
            all = false;
    }
    if (group)
        CommandGroupEnd(group);
    return all;
}

d2aCanvasObject* d2aCanvasCommandProcessor::AddCurrent(d2aCanvasObject* object, bool withUndo,
                                                       const d2aPropertyIdList* ids, d2aCanvasObject* parent)
{
    if (parent)
        SetParentObject(parent);
    SetCurrentObject(object);
    if (!object)
        return nullptr;
    if (ids)
        TakeStyle(object, *ids);
    d2aDrawing* drawing = GetDrawing();
    if (withUndo) {
        auto* add = new d2aCommand_AddObject(GetParentObject(), object);
        add->SetSendBusyEvent(false);
        Submit(add, true);
    } else if (drawing && drawing->GetRootObject()) {
        if (GetAppend())
            drawing->GetRootObject()->Append(object);
        else
            drawing->GetRootObject()->Prepend(object);
    }
    if (drawing)
        drawing->AnnounceCameleon(object);
    return GetCurrentCanvasObject();
}

void d2aCanvasCommandProcessor::SetCurrentCanvasObject(d2aCanvasObject* object, bool takeProperties)
{
    SetCurrentObject(object);
    if (!object || !takeProperties)
        return;
    d2aNamedPropertyList properties;
    object->CollectProperties(properties, nullptr, CollectFlag);
    // Kept in the processor's own list: most of these ids belong to the
    // canvas object's class, whose setters do not apply to the processor.
    for (const d2aNamedPropertyPtr& property : properties) {
        RemoveProperty(property->GetId(), true);
        AddProperty(property.Get());
    }
}

void d2aCanvasCommandProcessor::TakeStyle(d2aCanvasObject* object, const d2aPropertyIdList& ids)
{
    for (const d2aPropertyId* id : ids) {
        if (const d2aNamedProperty* kept = FindLocalProperty(id)) {
            const d2aNamedPropertyPtr copy(kept->Clone(0));
            object->SetProperty(copy.Get());
        }
    }
}
