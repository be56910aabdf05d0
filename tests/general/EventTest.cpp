/*
 * Checks the order and lifetime rules of event dispatch between d2aObject sources and their
 * subscribers. A ping runs through the source's dynamic table, from the newest entry to the
 * oldest, then through its static table, and then along the handler chain if the event was
 * skipped. Each node that is reached writes its name to a shared list, which the tests compare
 * with the expected order. Slot counts show when entries that were disconnected or lost their
 * subscriber really leave the table.
 */
#include "TestObjects.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace generaltest;

namespace
{

wxDEFINE_EVENT(EVT_PING, wxCommandEvent);
wxDEFINE_EVENT(EVT_PONG, wxCommandEvent);

// Shared by all nodes, in order of delivery. The fixture clears it before each test, and Heard
// empties it after each look.
std::vector<std::string> heard;

// A source or subscriber: its static table records the name and runs the
// optional action; it handles the event unless told to skip.
class Node : public Thing
{
public:
    explicit Node(std::string name, bool skip = false) : m_label(std::move(name)), m_skip(skip) {}

    std::function<void()> action;
    // Counts the raw table entries, including those already marked for removal, and gives 0 when
    // there is no table.
    size_t Slots() const { return m_dynamicEvents ? m_dynamicEvents->size() : 0; }
    void OnBound(wxCommandEvent& event)
    {
        heard.push_back(m_label + ":bound");
        // Always skipped, so that the search goes on to the remaining entries and a test can see
        // all that match.
        event.Skip();
    }

private:
    void OnPing(wxCommandEvent& event)
    {
        heard.push_back(m_label);
        if (action)
            action();
        event.Skip(m_skip);
    }

    std::string m_label;
    bool m_skip;
    wxDECLARE_EVENT_TABLE();
};

// clang-format off
wxBEGIN_EVENT_TABLE(Node, d2aObject)
    EVT_COMMAND(wxID_ANY, EVT_PING, Node::OnPing)
    EVT_COMMAND(wxID_ANY, EVT_PONG, Node::OnPing)
wxEND_EVENT_TABLE()
    // clang-format on

    bool Ping(d2aObject& source, wxEventType type = EVT_PING, int id = 0)
{
    wxCommandEvent event(type, id);
    // True means a handler took the event without skipping it. A node built with skip set
    // therefore leaves it unhandled.
    return source.ProcessEvent(event);
}

class Dispatch : public ::testing::Test
{
protected:
    void SetUp() override { heard.clear(); }
    // Hands out the names and leaves the list empty, so each expectation covers just the pings
    // since the previous one.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    using Names = std::vector<std::string>;
};

} // namespace

TEST_F(Dispatch, NewestSubscriberFirstThenTheSourcesTable)
{
    d2aSmrtPtr<Node> source = new Node("source"), older = new Node("older"), newer = new Node("newer");
    source->ConnectEvent(EVT_PING, older);
    source->ConnectEvent(EVT_PING, newer);
    EXPECT_TRUE(Ping(*source));
    EXPECT_EQ(Heard(), (Names{"newer", "older", "source"}));

    // Subscribers never consume the event: without a table of its own the
    // source reports it unhandled.
    d2aSmrtPtr<Thing> plain = new Thing;
    plain->ConnectEvent(EVT_PING, older);
    EXPECT_FALSE(Ping(*plain));
    EXPECT_EQ(Heard(), (Names{"older"}));
}

TEST_F(Dispatch, ConnectingTwiceKeepsOneSubscription)
{
    d2aSmrtPtr<Node> source = new Node("source", true), sink = new Node("sink"), other = new Node("other");
    source->ConnectEvent(EVT_PING, sink);
    source->ConnectEvent(EVT_PING, sink);
    // Neither the repeated connection above nor a null event type adds a slot, so the count stays
    // at 1. The three real combinations that follow bring it to 4.
    source->ConnectEvent(wxEVT_NULL, sink);
    EXPECT_EQ(source->Slots(), 1u);
    source->ConnectEvent(EVT_PONG, sink);
    source->ConnectEvent(EVT_PING, other);
    source->ConnectEvent(EVT_PONG, other);
    EXPECT_EQ(source->Slots(), 4u);

    EXPECT_TRUE(source->DisconnectEvent(EVT_PING, sink));
    EXPECT_EQ(source->Slots(), 3u);
    // Takes out the PONG entries of both sink and other, so 3 slots become 1.
    EXPECT_TRUE(source->DisconnectEvent(EVT_PONG, nullptr)); // every sink
    EXPECT_EQ(source->Slots(), 1u);
    EXPECT_TRUE(source->DisconnectEvent(wxEVT_NULL, other)); // every type
    EXPECT_EQ(source->Slots(), 0u);
    EXPECT_FALSE(source->DisconnectEvent(EVT_PING, other));
    EXPECT_FALSE(source->DisconnectEventAll(other));
    Ping(*source);
    EXPECT_EQ(Heard(), (Names{"source"}));
}

TEST_F(Dispatch, SubscriberLeavingDuringDispatch)
{
    d2aSmrtPtr<Node> source = new Node("source"), oldest = new Node("oldest"), victim = new Node("victim"),
                     quitter = new Node("quitter");
    source->ConnectEvent(EVT_PING, oldest);
    source->ConnectEvent(EVT_PING, victim);
    // Connected last, so it is called first, while the entries of victim and oldest are still
    // ahead in the scan.
    source->ConnectEvent(EVT_PING, quitter);
    quitter->action = [&] {
        source->DisconnectEventAll(quitter);
        source->DisconnectEvent(EVT_PING, victim); // not delivered any more
        EXPECT_EQ(source->Slots(), 3u);            // deleted only when the search ends
    };
    Ping(*source);
    EXPECT_EQ(Heard(), (Names{"quitter", "oldest", "source"}));
    // Of the 3 slots only the one of oldest is left, once the dispatch has dropped the two marked
    // ones.
    EXPECT_EQ(source->Slots(), 1u);
    Ping(*source);
    EXPECT_EQ(Heard(), (Names{"oldest", "source"}));
}

TEST_F(Dispatch, ReconnectingDuringDispatchKeepsTheSubscription)
{
    d2aSmrtPtr<Node> source = new Node("source"), sink = new Node("sink");
    source->ConnectEvent(EVT_PING, sink);
    // Acts in the first ping only. It takes the running subscription out and adds an equal one;
    // the marked old entry must not pass for the new one, or the sink would be lost after this
    // dispatch.
    sink->action = [&] {
        source->DisconnectEvent(EVT_PING, sink);
        source->ConnectEvent(EVT_PING, sink);
        sink->action = nullptr;
    };
    Ping(*source);
    EXPECT_EQ(Heard(), (Names{"sink", "source"})); // the new entry is not reached in this scan
    Ping(*source);
    EXPECT_EQ(Heard(), (Names{"sink", "source"}));
    EXPECT_EQ(source->Slots(), 1u);
}

TEST_F(Dispatch, DestroyedSinkLeavesASlotThatIsPruned)
{
    d2aSmrtPtr<Node> source = new Node("source"), stays = new Node("stays");
    d2aSmrtPtr<Node> goes = new Node("goes");
    source->ConnectEvent(EVT_PING, stays);
    source->ConnectEvent(EVT_PING, goes);
    // Drops the last reference and so destroys the subscriber. Its slot stays behind, and the next
    // dispatch passes over it and removes it: 2 slots become 1.
    goes = nullptr;
    EXPECT_EQ(source->Slots(), 2u);
    Ping(*source);
    EXPECT_EQ(Heard(), (Names{"stays", "source"}));
    EXPECT_EQ(source->Slots(), 1u);
}

TEST_F(Dispatch, SubscribersAndSourceLiveUntilTheDispatchEnds)
{
    d2aSmrtPtr<Node> source = new Node("source"), dropped = new Node("dropped"),
                     dropper = new Node("dropper");
    // These watch without keeping the nodes alive and read null once a node is gone.
    d2aAutoZeroPtr<Node> droppedWatch = dropped.Get(), sourceWatch = source.Get();
    source->ConnectEvent(EVT_PING, dropped);
    source->ConnectEvent(EVT_PING, dropper);
    dropper->action = [&] {
        dropped = nullptr;
        source = nullptr;
    };
    // Goes through the watch because the action clears source during the call. Dropped is still
    // heard after its last outside reference has gone, and so is the source's own table, so the
    // dispatch itself must hold both until it ends.
    Ping(*sourceWatch);
    EXPECT_EQ(Heard(), (Names{"dropper", "dropped", "source"}));
    EXPECT_EQ(droppedWatch.Get(), nullptr);
    EXPECT_EQ(sourceWatch.Get(), nullptr);
}

TEST_F(Dispatch, UncountedObjectsAreNotDeletedByDispatch)
{
    pelkotest::ExpectAsserts none;
    // Both live on the stack with a reference count of 0. A reference taken for the dispatch and
    // given back returns the count to 0, which must not delete them.
    Node source("source"), sink("sink");
    source.ConnectEvent(EVT_PING, &sink);
    Ping(source);
    EXPECT_EQ(Heard(), (Names{"sink", "source"}));
    EXPECT_EQ(sink.GetRefCount(), 0);
    EXPECT_EQ(none.Count(), 0u);
}

TEST_F(Dispatch, ChainsOfSubscriptionsAndHandlers)
{
    d2aSmrtPtr<Node> a = new Node("a", true), b = new Node("b", true), c = new Node("c", true);
    a->ConnectEvent(EVT_PING, b);
    b->ConnectEvent(EVT_PING, c);
    // Each subscriber serves its own subscribers before its own table: a calls b, b calls c first,
    // which gives c, b, a.
    Ping(*a);
    EXPECT_EQ(Heard(), (Names{"c", "b", "a"}));

    // The handler chain is walked unless the event is restricted to one
    // handler.
    d2aSmrtPtr<Node> head = new Node("head", true), next = new Node("next");
    head->SetNextHandler(next);
    EXPECT_TRUE(Ping(*head));
    EXPECT_EQ(Heard(), (Names{"head", "next"}));
    wxCommandEvent restricted(EVT_PING);
    // While this object lives, the event stays with head. As head skips it and next is not asked,
    // the result is false.
    wxEventProcessInHandlerOnly only(restricted, head);
    EXPECT_FALSE(head->ProcessEvent(restricted));
    EXPECT_EQ(Heard(), (Names{"head"}));
    // Locals are destroyed in reverse order, next before head, so without this head would still
    // point to a destroyed handler.
    head->SetNextHandler(nullptr);
}

TEST_F(Dispatch, ToolkitBindingsShareTheTable)
{
    d2aSmrtPtr<Node> source = new Node("source", true), sink = new Node("sink");
    // The id 7 sent below lies within 5 to 9, and the second binding has no id limit, so both run.
    // The sink is connected last and therefore comes first.
    source->Bind(EVT_PING, &Node::OnBound, source.Get(), 5, 9);
    source->Bind(EVT_PING, &Node::OnBound, source.Get());
    source->ConnectEvent(EVT_PING, sink);
    Ping(*source, EVT_PING, 7);
    EXPECT_EQ(Heard(), (Names{"sink", "source:bound", "source:bound", "source"}));

    // A last id of -1 matches any range end; a first id of -1 only entries
    // bound without an id.
    const auto functor = wxMakeEventFunctor(EVT_PING, &Node::OnBound, source.Get());
    // The range must match the one bound: 5 to 8 does not find the entry for 5 to 9, while 5 with
    // an open end does. The last call fails because the entry without an id is already marked.
    EXPECT_FALSE(source->DisconnectBinding(5, 8, EVT_PING, functor));
    EXPECT_TRUE(source->DisconnectBinding(5, -1, EVT_PING, functor));
    EXPECT_TRUE(source->DisconnectBinding(-1, -1, EVT_PING, functor));
    EXPECT_FALSE(source->DisconnectBinding(-1, -1, EVT_PING, functor));
    // Marked entries are not delivered but wait for the next removal run.
    EXPECT_EQ(source->Slots(), 3u);
    Ping(*source, EVT_PING, 7);
    EXPECT_EQ(Heard(), (Names{"sink", "source"}));
    EXPECT_EQ(source->Slots(), 1u);
}

TEST_F(Dispatch, MisuseIsReported)
{
    pelkotest::ExpectAsserts expect;
    d2aSmrtPtr<Node> source = new Node("source");
    wxCommandEvent event(EVT_PING);
    // Nothing is connected yet, so there is no dynamic table to search. The direct call reports
    // this and returns false.
    EXPECT_FALSE(source->SearchDynamicEventTable(event));
    EXPECT_TRUE(expect.Saw("caller should check that we have dynamic events"));
    // The lower id 9 is above the upper id 3, which is reported when the entry is added.
    source->AddConnection(9, 3, EVT_PING, new wxObjectEventFunctor(nullptr, source.Get()), nullptr);
    EXPECT_TRUE(expect.Saw("invalid IDs range: lower bound > upper bound"));
}
