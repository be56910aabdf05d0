/*
 * Checks the order of walk events and the switches that stop, skip or redirect a walk. Recorder
 * turns every event into a line of text, so a whole visit can be compared with a list. The other
 * tests use the ready-made walkers that set check marks and renumber objects, and call the base
 * WalkTask directly to see its task table at work.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <derav2a/general/d2aPropertyIdTyped.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <set>

namespace
{

// Not registered as a dynamic class of its own, so its class info is that of d2aObject. That is
// why the recorded events and the task name below say "d2aObject" and not "Node".
class Node : public d2aObject
{
public:
    Node() = default;
    Node(const Node& other, d2aCloneOptions options, d2aRefMap* refs) : d2aObject(other, options, refs) {}

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new Node(*this, options, refs);
    }
};

// Writes down every walk event with the name of what it concerns.
class Recorder : public d2aWalkerIOHandler
{
public:
    bool WalkTask(wxObject*, wxObject* object, int event) override
    {
        wxString what = object->GetClassInfo()->GetClassName();
        // Properties are recorded under their own name, since the class name would not tell two
        // properties of one type apart.
        if (auto* p = wxDynamicCast(object, d2aNamedProperty))
            what = p->GetName();
        events.push_back(Name(event) + " " + what.ToStdString());
        // Sets the stop flag from within the walk, after the event has been recorded, so BodyStart
        // itself is still in the list.
        if (event == d2aWalkEvent_ObjectBodyStart && stopAtBody)
            m_stopWalking = true;
        return true;
    }
    static std::string Name(int event)
    {
        const std::pair<int, const char*> names[] = {
            {d2aWalkEvent_ObjectStart, "ObjectStart"},         {d2aWalkEvent_ObjectEnd, "ObjectEnd"},
            {d2aWalkEvent_ObjectBodyStart, "BodyStart"},       {d2aWalkEvent_ObjectBodyEnd, "BodyEnd"},
            {d2aWalkEvent_PropertiesStart, "PropertiesStart"}, {d2aWalkEvent_PropertiesEnd, "PropertiesEnd"},
            {d2aWalkEvent_PropertyStart, "PropertyStart"},     {d2aWalkEvent_PropertyEnd, "PropertyEnd"}};
        for (const auto& [id, name] : names)
            if (id == event)
                return name;
        return "?";
    }
    std::vector<std::string> events;
    bool stopAtBody = false;
};

} // namespace

TEST(Walker, EventsOfOneObjectVisit)
{
    d2aSmrtPtr<Node> node = new Node;
    node->SetName("n");
    // A property set to null is still visited, as the expected events show.
    d2aObject::PROPID_autozeroptrlist()->SetValue(node, nullptr);
    Recorder walker;
    EXPECT_TRUE(node->Walker(nullptr, walker));
    EXPECT_EQ(walker.events, (std::vector<std::string>{
                                 "ObjectStart d2aObject", "BodyStart d2aObject", "PropertiesStart d2aObject",
                                 "PropertyStart Name", "PropertyEnd Name", "PropertyStart autozeroptrlist",
                                 "PropertyEnd autozeroptrlist", "PropertiesEnd d2aObject",
                                 "BodyEnd d2aObject", "ObjectEnd d2aObject"}));
    EXPECT_EQ(walker.GetDepth(), 0);

    Recorder stopping;
    stopping.stopAtBody = true;
    stopping.Start(node);
    // Stopping leaves out the properties, but the end events still come, so each start keeps its
    // matching end.
    EXPECT_EQ(stopping.events, (std::vector<std::string>{"ObjectStart d2aObject", "BodyStart d2aObject",
                                                         "BodyEnd d2aObject", "ObjectEnd d2aObject"}));
    // Initialize clears the stop flag, which makes the walker usable for another walk.
    stopping.Initialize();
    EXPECT_FALSE(stopping.GetStopWalking());
}

TEST(Walker, CheckedObjectsAreSkippedWhenAsked)
{
    d2aSmrtPtr<Node> node = new Node;
    Recorder walker;
    walker.SetUseCheck(true);
    node->SetCheck(true);
    // Called directly, the skipped object answers false, while Start answers true for the same
    // object. Neither records an event.
    EXPECT_FALSE(node->Walker(nullptr, walker));
    EXPECT_TRUE(walker.Start(node));
    EXPECT_TRUE(walker.events.empty());
    d2aWalker_SetCheck clear(false);
    // This walker does not skip by the check mark, otherwise it could not reach the marked node to
    // clear it.
    clear.Start(node);
    EXPECT_FALSE(node->GetCheck());
}

TEST(Walker, BaseTaskTableDecides)
{
    d2aSmrtPtr<Node> node = new Node;
    d2aWalker_SetCheck walker; // any walker with the base task table
    // The qualified call bypasses overrides. With no task for the object's class the base answers
    // false, and with one it runs the task and answers true.
    EXPECT_FALSE(walker.d2aWalkerIOHandler::WalkTask(nullptr, node, d2aWalkEvent_ObjectStart));
    int calls = 0;
    walker.SetTask("d2aObject", [&](wxObject*, wxObject*, int) { ++calls; });
    EXPECT_TRUE(walker.d2aWalkerIOHandler::WalkTask(nullptr, node, d2aWalkEvent_ObjectStart));
    EXPECT_EQ(calls, 1);
}

TEST(Walker, RenumberingGivesFreshIncreasingIds)
{
    d2aSmrtPtr<Node> node = new Node;
    // Draws an id first as a lower bound: ids handed out later are greater, so the node's new one
    // must exceed it.
    const std::int64_t before = d2aNewUniqueId();
    d2aWalker_Renumber renumber;
    EXPECT_TRUE(renumber.GetContainersFirst());
    renumber.Start(node);
    EXPECT_GT(node->GetUniqueId(), before);
}
