/*
 * Checks that each new d2aEvent takes the next number of a shared counter as its timestamp; the
 * counter is saved first and restored last.
 */
#include <derav2a/general/d2aEvent.h>

#include <gtest/gtest.h>

#include <memory>

TEST(EventNumber, EachEventTakesTheNextNumberAndWrapsToOne)
{
    const long saved = d2aEvent::GetLastEventNumber();
    d2aEvent::SetLastEventNumber(41);
    d2aEvent first;
    d2aEvent second(wxEVT_NULL, 7);
    EXPECT_EQ(first.GetTimestamp(), 42);
    EXPECT_EQ(second.GetTimestamp(), 43);
    EXPECT_EQ(second.GetId(), 7);

    // Copies keep the number of their original.
    std::unique_ptr<wxEvent> copy(second.Clone());
    EXPECT_EQ(copy->GetTimestamp(), 43);
    EXPECT_EQ(d2aEvent::GetLastEventNumber(), 43);

    // The next number is the largest a signed 32-bit integer holds; the one after it is 1, so 0 is
    // skipped.
    d2aEvent::SetLastEventNumber(2147483646);
    EXPECT_EQ(d2aEvent().GetTimestamp(), 2147483647);
    EXPECT_EQ(d2aEvent().GetTimestamp(), 1);
    d2aEvent::SetLastEventNumber(saved);
}
