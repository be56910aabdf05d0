// Walkers: one task performed on every object of a tree. The traversal
// belongs to the objects (their DoWalker reports each phase); the walker only
// reacts in WalkTask.
#pragma once

#include <derav2a/xmlparse/d2aIOHandler.h>

#include <functional>
#include <unordered_map>
#include <unordered_set>

// The phases a visit reports; fixed for a run, taken at start-up.
extern const int d2aWalkEvent_DrawingEnd;
extern const int d2aWalkEvent_DrawingStart;
extern const int d2aWalkEvent_PropertyEnd;
extern const int d2aWalkEvent_PropertiesEnd;
extern const int d2aWalkEvent_PropertiesStart;
extern const int d2aWalkEvent_PropertyStart;
extern const int d2aWalkEvent_ObjectEnd;
extern const int d2aWalkEvent_ObjectStart;
extern const int d2aWalkEvent_ObjectBodyEnd;
extern const int d2aWalkEvent_ObjectBodyStart;
// A canvas object's children are walked in up to two passes; the walker's
// answer to each of these phases decides.
extern const int d2aWalkEvent_ChildrenPass;
extern const int d2aWalkEvent_SecondChildrenPass;

// The answer of walkers that visit every object once: the children are
// walked in the first pass, never in a second (a second pass at every level
// would visit an object 2^depth times).
bool d2aWalkPhaseAnswer(int event);

class d2aIterC;

class d2aWalkerIOHandler : public d2aIOHandler
{
    wxDECLARE_ABSTRACT_CLASS(d2aWalkerIOHandler);

public:
    using Task = std::function<void(wxObject* parent, wxObject* object, int event)>;

    d2aWalkerIOHandler() = default;

    // Resets the walk state; the reference map keeps its content.
    void Initialize() override;
    // Calls the task registered for the visited object's class; false when
    // there is none.
    virtual bool WalkTask(wxObject* parent, wxObject* object, int event);
    // The task of a walk that carries an iteration context (the passes over
    // canvas trees); the base does the plain task.
    virtual bool WalkTaskWithContext(d2aIterC& ic, wxObject* parent, wxObject* object, int event);
    // Walks the tree below an object that has no parent.
    bool Start(d2aObject* object);

    void SetTask(const wxString& className, Task task) { m_tasks[className] = std::move(task); }

    bool GetResult() const { return m_result; }
    void SetResult(bool result) { m_result = result; }
    wxObject* GetCurrentParent() const { return m_currentParent; }
    void SetCurrentParent(wxObject* parent) { m_currentParent = parent; }
    bool GetStopWalking() const { return m_stopWalking; }
    void SetStopWalking(bool stop) { m_stopWalking = stop; }
    int GetDepth() const { return m_depth; }
    void IncDepth() { ++m_depth; }
    void DecDepth() { --m_depth; }
    bool GetContainersFirst() const { return m_containersFirst; }
    void SetContainersFirst(bool first) { m_containersFirst = first; }
    bool GetUseCheck() const { return m_useCheck; }
    void SetUseCheck(bool useCheck) { m_useCheck = useCheck; }
    // Released objects are left out of walks with a context unless cleared.
    bool GetSkipReleased() const { return m_skipReleased; }
    void SetSkipReleased(bool skip) { m_skipReleased = skip; }
    bool GetSkipCameleonDrawings() const { return m_skipCameleonDrawings; }
    void SetSkipCameleonDrawings(bool skip) { m_skipCameleonDrawings = skip; }
    // A walk that only gathers what objects show (the layers in use) finds
    // the same in a cameleon through each of its instances, and may enter
    // each cameleon once. False when it does so and entered this one before.
    bool EnterCameleon(const wxObject* cameleon)
    {
        return !m_cameleonsOnce || m_enteredCameleons.insert(cameleon).second;
    }
    void SetCameleonsOnce(bool once)
    {
        m_cameleonsOnce = once;
        m_enteredCameleons.clear();
    }
    // Objects the walk leaves out with all they hold, for a walk that only
    // finishes what walks of those parts did before; none when null. The
    // set is the caller's and must outlive the walk.
    void SetPassOver(const std::unordered_set<const wxObject*>* objects) { m_passOver = objects; }
    bool PassesOver(const wxObject* object) const { return m_passOver && m_passOver->count(object) != 0; }

protected:
    bool m_result = false;
    wxObject* m_currentParent = nullptr;
    bool m_stopWalking = false;
    int m_depth = 0;
    bool m_containersFirst = false;
    bool m_useCheck = false;
    bool m_skipCameleonDrawings = false;
    bool m_skipReleased = true;
    bool m_cameleonsOnce = false;
    std::unordered_set<const wxObject*> m_enteredCameleons;
    const std::unordered_set<const wxObject*>* m_passOver = nullptr;

private:
    std::unordered_map<wxString, Task, wxStringHash, wxStringEqual> m_tasks;
};

// Gives every object reached a fresh unique id, in visiting order, so that
// pasted copies do not collide with the objects already in a drawing.
class d2aWalker_Renumber : public d2aWalkerIOHandler
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_Renumber);

public:
    d2aWalker_Renumber() { m_containersFirst = true; }
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
};

// Sets the check flag of every object of a tree to one value; run with false
// before a save, so that every object counts as not yet written.
class d2aWalker_SetCheck : public d2aWalkerIOHandler
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_SetCheck);

public:
    explicit d2aWalker_SetCheck(bool value = false) : m_value(value) {}
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

private:
    bool m_value;
};
