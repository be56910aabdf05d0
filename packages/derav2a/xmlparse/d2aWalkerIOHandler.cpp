#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <derav2a/general/d2aNamedProperty.h>

#include <algorithm>
#include <array>

wxIMPLEMENT_ABSTRACT_CLASS(d2aWalkerIOHandler, d2aIOHandler);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_Renumber, d2aWalkerIOHandler);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_SetCheck, d2aWalkerIOHandler);

// Taken in this order from the toolkit's id counter.
const int d2aWalkEvent_DrawingEnd = wxNewId();
const int d2aWalkEvent_DrawingStart = wxNewId();
const int d2aWalkEvent_PropertyEnd = wxNewId();
const int d2aWalkEvent_PropertiesEnd = wxNewId();
const int d2aWalkEvent_PropertiesStart = wxNewId();
const int d2aWalkEvent_PropertyStart = wxNewId();
const int d2aWalkEvent_ObjectEnd = wxNewId();
const int d2aWalkEvent_ObjectStart = wxNewId();
const int d2aWalkEvent_ObjectBodyEnd = wxNewId();
const int d2aWalkEvent_ObjectBodyStart = wxNewId();
const int d2aWalkEvent_ChildrenPass = wxNewId();
const int d2aWalkEvent_SecondChildrenPass = wxNewId();

bool d2aWalkPhaseAnswer(int event)
{
    return event != d2aWalkEvent_SecondChildrenPass;
}

void d2aWalkerIOHandler::Initialize()
{
    m_depth = 0;
    m_currentParent = nullptr;
    m_stopWalking = false;
    m_result = false;
    m_enteredCameleons.clear();
}

bool d2aWalkerIOHandler::WalkTask(wxObject* parent, wxObject* object, int event)
{
    const auto task = m_tasks.find(object->GetClassInfo()->GetClassName());
    if (task == m_tasks.end())
        return false;
    task->second(parent, object, event);
    return true;
}

bool d2aWalkerIOHandler::WalkTaskWithContext(d2aIterC&, wxObject* parent, wxObject* object, int event)
{
    return WalkTask(parent, object, event);
}

bool d2aWalkerIOHandler::Start(d2aObject* object)
{
    if ((m_useCheck && object->GetCheck()) || PassesOver(object))
        return true;
    ++m_depth;
    WalkTask(nullptr, object, d2aWalkEvent_ObjectStart);
    object->DoWalker(nullptr, *this);
    WalkTask(nullptr, object, d2aWalkEvent_ObjectEnd);
    --m_depth;
    return true;
}

bool d2aObject::Walker(wxObject* parent, d2aWalkerIOHandler& walker)
{
    if ((walker.GetUseCheck() && GetCheck()) || walker.PassesOver(this))
        return false;
    walker.IncDepth();
    walker.WalkTask(parent, this, d2aWalkEvent_ObjectStart);
    DoWalker(parent, walker);
    const bool result = walker.WalkTask(parent, this, d2aWalkEvent_ObjectEnd);
    walker.DecDepth();
    return result;
}

void d2aObject::DoWalker(wxObject* parent, d2aWalkerIOHandler& walker)
{
    walker.WalkTask(parent, this, d2aWalkEvent_ObjectBodyStart);
    if (!walker.GetStopWalking()) {
        walker.WalkTask(this, this, d2aWalkEvent_PropertiesStart);
        // A task may change the list; the walk keeps every property alive
        // in a copy, which for the few properties most objects have stays
        // on the stack instead of a block of its own for every object.
        const d2aNamedPropertyList& list = GetPropertyList();
        const std::size_t count = list.size();
        std::array<d2aNamedPropertyPtr, 4> few;
        d2aNamedPropertyList many;
        d2aNamedPropertyPtr* kept = few.data();
        if (count <= few.size()) {
            std::copy(list.begin(), list.end(), few.begin());
        } else {
            many = list;
            kept = many.data();
        }
        for (std::size_t i = 0; i < count; ++i) {
            const d2aNamedPropertyPtr& property = kept[i];
            walker.WalkTask(this, property.Get(), d2aWalkEvent_PropertyStart);
            walker.IncDepth();
            property->DoWalker(this, walker);
            walker.WalkTask(this, property.Get(), d2aWalkEvent_PropertyEnd);
            walker.DecDepth();
        }
        // Let go in the list's order, as the copy did.
        for (std::size_t i = 0; i < count && kept == few.data(); ++i)
            few[i] = nullptr;
        walker.WalkTask(this, this, d2aWalkEvent_PropertiesEnd);
    }
    walker.WalkTask(parent, this, d2aWalkEvent_ObjectBodyEnd);
}

// The toolkit's class check, not dynamic_cast: every object of a walk passes
// here, and a dynamic_cast from wxObject compares type names all along the
// deep class chains of the elements.
bool d2aWalker_Renumber::WalkTask(wxObject*, wxObject* object, int event)
{
    if (event == d2aWalkEvent_ObjectStart)
        if (d2aObject* o = wxDynamicCast(object, d2aObject))
            o->Renumber();
    return true;
}

bool d2aWalker_SetCheck::WalkTask(wxObject*, wxObject* object, int event)
{
    if (event == d2aWalkEvent_ObjectStart)
        if (d2aObject* o = wxDynamicCast(object, d2aObject))
            o->SetCheck(m_value);
    return d2aWalkPhaseAnswer(event);
}

void d2aObject::Renumber()
{
    SetUniqueId(d2aNewUniqueId());
}
