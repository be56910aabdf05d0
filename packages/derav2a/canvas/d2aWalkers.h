// Walkers that visit every object of a canvas tree for one task: calling a
// member, connecting events, finding an object and the path to it, removing
// properties, marking used layers and setting the drawing root.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <set>
#include <unordered_set>
#include <vector>

class d2aCameleon;
class d2aDrawing;
class d2aDrawingPart;
class d2aLayers;

// Walks the tree from the object for a walker whose task acts at one phase
// of each canvas object and at nothing else, as object.Walker(parent, walker)
// would, and reaches the same objects with the same parent and depth. The
// walker's visit costs far more than its task: where an object's walk
// reaches nothing but its properties and children, and no property of it
// walks an object (or the walker never enters properties), the task is
// called for the phase and the walk goes on to the children that are not
// released. Classes that walk members of their own take the walker from
// where they stand, as the walk did when it reached them. The walker's task
// must not change the child lists it passes.
void d2aWalkQuickly(d2aObject& object, wxObject* parent, d2aWalkerIOHandler& walker, int phase,
                    bool entersProperties);

// Calls a member function of every canvas object with the walker; the
// parent of each phase is kept as the current parent for it.
class d2aWalker_CallMemberFuncW : public d2aWalkerIOHandler
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_CallMemberFuncW);

public:
    using Member = void (d2aCanvasObject::*)(d2aWalkerIOHandler&);

    d2aWalker_CallMemberFuncW() = default;
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
    bool Start(d2aObject* object, Member member);

private:
    Member m_member = nullptr;
};

// Connects (or disconnects) event types of the objects of the classes
// named to a handler: the type given first, and each type AddEvent adds,
// for the classes named after it; one walk serves them all.
class d2aWalker_ConnectEvent : public d2aWalkerIOHandler
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_ConnectEvent);

public:
    d2aWalker_ConnectEvent() = default;
    d2aWalker_ConnectEvent(d2aObject* handler, wxEventType type, bool connect = true);
    void Initialize() override;
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
    bool Start(d2aObject* object);

    // A further type, for the classes named from now on.
    void AddEvent(wxEventType type) { m_events.push_back({type, {}, {}, {}}); }
    void AddClassName(const wxString& name)
    {
        m_events.back().classNames.insert(name);
        m_events.back().answers.clear();
    }
    // The class and the classes derived from it.
    void AddClassInfo(const wxClassInfo* info)
    {
        m_events.back().classInfos.push_back(info);
        m_events.back().answers.clear();
    }

private:
    struct Event {
        wxEventType type;
        std::set<wxString> classNames;
        std::vector<const wxClassInfo*> classInfos;
        // The answers for the classes met so far: an answer depends on the
        // class alone, and a walk meets few classes among many objects.
        mutable std::vector<std::pair<const wxClassInfo*, bool>> answers;

        bool Chosen(const wxObject* object) const;
        bool ChosenClass(const wxClassInfo* info) const;
    };

    d2aSmrtPtr<d2aObject> m_handler;
    bool m_connect = true;
    std::vector<Event> m_events{Event{wxEVT_NULL, {}, {}, {}}};
};

// Finds one object; once found nothing more is entered.
class d2aWalker_FindCanvasObject : public d2aWalkerIOHandler
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_FindCanvasObject);

public:
    explicit d2aWalker_FindCanvasObject(d2aCanvasObject* target = nullptr) : m_target(target) {}
    void Initialize() override;
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
    // True when the target lies in the tree.
    bool Start(d2aObject* object);

    void SetTarget(d2aCanvasObject* target) { m_target = target; }

protected:
    d2aSmrtPtr<d2aCanvasObject> m_target;
};

// Looks for cameleon instances in a tree. Built with a cameleon it tells
// whether an instance of that one was met; each run also keeps the
// cameleons of all instances it met, so that one run answers for many.
class d2aWalker_FindCameleonInst : public d2aWalkerIOHandler
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_FindCameleonInst);

public:
    explicit d2aWalker_FindCameleonInst(const d2aCameleon* cameleon = nullptr) : m_cameleon(cameleon) {}
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
    // True when an instance of the cameleon lies in the tree.
    bool Start(d2aObject* object);

    bool Found() const { return m_result; }
    // Whether an instance of that cameleon was met in the last run.
    bool Uses(const d2aCameleon* cameleon) const { return m_used.count(cameleon) > 0; }

private:
    const d2aCameleon* m_cameleon;
    std::unordered_set<const d2aCameleon*> m_used;
};

// Leaves IsOnCorridorPath set on the objects from the start object down to
// the target, and cleared on those passed before it was found.
class d2aWalker_FindAndSetCorridorPath : public d2aWalker_FindCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_FindAndSetCorridorPath);

public:
    explicit d2aWalker_FindAndSetCorridorPath(d2aCanvasObject* target = nullptr)
        : d2aWalker_FindCanvasObject(target)
    {
    }
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
};

// Removes the properties of the ids from the objects that match the mask.
class d2aWalker_RemovePropertyCandoc : public d2aWalkerIOHandler
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_RemovePropertyCandoc);

public:
    d2aWalker_RemovePropertyCandoc() = default;
    d2aWalker_RemovePropertyCandoc(const d2aPropertyId* id, d2aCanvasOFlagsMask mask, bool all,
                                   bool setPending = false);
    void AddPropertyId(const d2aPropertyId* id) { m_ids.push_back(id); }
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
    // True when a property was removed.
    bool Start(d2aObject* object);

private:
    std::vector<const d2aPropertyId*> m_ids;
    d2aCanvasOFlagsMask m_mask = d2aCanvasOFlags::AllFlags;
    bool m_all = false;
    bool m_setPending = false;
};

// Marks the layers of the objects visited as available, in a layer table
// or in a view's layer render records; missing layers are added.
class d2aWalker_SetAvailable : public d2aWalkerIOHandler
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_SetAvailable);

public:
    explicit d2aWalker_SetAvailable(d2aLayers* layers = nullptr) : m_layers(layers) {}
    explicit d2aWalker_SetAvailable(d2aDrawingPart* part) : m_part(part) {}
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
    bool Start(d2aObject* object);

private:
    d2aLayers* m_layers = nullptr;
    d2aDrawingPart* m_part = nullptr;
};

// Gives every canvas object reached, also through properties, the drawing
// root. Symbol drawings keep their own.
class d2aWalker_SetRoot : public d2aWalkerIOHandler
{
    wxDECLARE_ABSTRACT_CLASS(d2aWalker_SetRoot);

public:
    explicit d2aWalker_SetRoot(d2aDrawing* root = nullptr);
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
    bool Start(d2aObject* object);
    // Walks again from its start, for another root.
    bool Start(d2aObject* object, d2aDrawing* root);
    // The object's properties only, for that root, as a walk over the
    // object visits them.
    void WalkProperties(d2aCanvasObject& object, d2aDrawing* root);
    // Clears the roots of the object and of what it reaches, but not of
    // its children: those are let go one by one as the object dies.
    void StartLeavingChildren(d2aCanvasObject* object);

private:
    d2aDrawing* m_root;
    // The object whose children this walk does not enter.
    const wxObject* m_childrenLater = nullptr;
};
