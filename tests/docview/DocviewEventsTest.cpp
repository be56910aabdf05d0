/*
 * Checks the event classes by themselves: the running number each new event takes from a shared
 * counter, the copying of fields by Clone, and the start values the constructors set. Apart from
 * that counter, which its test puts back, the tests share no state.
 */
#include "DocviewFixtures.h"

#include <derav2a/docview/d2aDocviewEvents.h>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

TEST(DocviewEvents, RunningNumberCountsUpAndWrapsToOne)
{
    d2aDocumentEvent first(d2aEVT_DOC_SAVE);
    d2aViewEvent second(d2aEVT_VIEW_CREATED);
    EXPECT_EQ(second.GetTimestamp(), first.GetTimestamp() + 1);

    // The counter is shared by all events in the process, so its value is kept here and restored
    // at the end.
    const long saved = d2aEvent::GetLastEventNumber();
    // One below the 32-bit maximum: the next event gets 2147483647 and the one after it 1, so zero
    // is skipped.
    d2aEvent::SetLastEventNumber(std::numeric_limits<std::int32_t>::max() - 1);
    d2aTemplateEvent last(d2aEVT_TEMPLATE_VIEW_CREATED);
    d2aCloseViewEvent wrapped(d2aEVT_VIEW_CLOSE);
    EXPECT_EQ(last.GetTimestamp(), 2147483647);
    EXPECT_EQ(wrapped.GetTimestamp(), 1);
    d2aEvent::SetLastEventNumber(saved);
}

TEST(DocviewEvents, CloneOfTemplateEventKeepsItsFields)
{
    docviewtest::TextDocument document;
    d2aTemplateEvent event(d2aEVT_TEMPLATE_DOC_CREATED, nullptr, 5, 7);
    event.SetDocument(&document);
    event.SetTemplateMask(13);
    std::unique_ptr<wxEvent> copy(event.Clone());
    // The cast fails if Clone returned a mere base class copy, which would have lost the fields
    // below.
    auto* clone = dynamic_cast<d2aTemplateEvent*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetDocument(), &document);
    EXPECT_EQ(clone->GetFlags(), 5u);
    EXPECT_EQ(clone->GetTemplateMask(), 13u);
    EXPECT_EQ(clone->GetView(), nullptr);
    EXPECT_EQ(clone->GetId(), 7);
    // The mask set above, 13, differs from this default, so a clone that merely kept the default
    // would be noticed.
    EXPECT_EQ(d2aTemplateEvent(d2aEVT_TEMPLATE_DOC_CREATED).GetTemplateMask(), 61u);
}

// The constructor takes one bool, and the event type decides where it goes: to active, to enable,
// or, for types that use neither, nowhere.
TEST(DocviewEvents, ViewEventValueGoesToTheFlagOfItsType)
{
    struct Case {
        wxEventType type;
        bool active;
        bool enable;
    };
    const Case cases[] = {
        {d2aEVT_VIEW_ACTIVATION, true, false},     {d2aEVT_VIEW_WINDOW_ACTIVATION, true, false},
        {d2aEVT_VIEW_SET_ENABLED, false, true},    {d2aEVT_VIEW_CREATED, false, false},
        {d2aEVT_VIEW_TITLE_CHANGED, false, false},
    };
    for (const Case& c : cases) {
        d2aViewEvent event(c.type, true, 0);
        EXPECT_EQ(event.GetActive(), c.active);
        EXPECT_EQ(event.GetEnable(), c.enable);
        EXPECT_TRUE(event.IsCommandEvent());
        EXPECT_TRUE(event.ShouldPropagate());
    }
}

TEST(DocviewEvents, DocumentEventForAViewStartsSuccessful)
{
    d2aDocumentEvent event(d2aEVT_DOC_SET_VIEWS_ENABLED, nullptr, true, 3);
    EXPECT_TRUE(event.IsSuccess());
    EXPECT_EQ(event.GetError(), d2aError_NoError);
    EXPECT_TRUE(event.GetEnable());
    EXPECT_EQ(event.GetId(), 3);
}
