/*
 * Exercises d2aRefMap, which finds objects by id and remembers references that come before their
 * object. RegisterObject and SetObject record an object; ResolveOrAdd and its variants either
 * deliver it at once or queue a link, and LinkReferences works through that queue at the end. The
 * map does not keep objects alive, so several tests delete objects while the map still knows their
 * ids. Ids may be given as numbers or as text, and both forms must meet in the same entry.
 */
#include "TestObjects.h"
#include "TestSupport.h"

#include <derav2a/general/d2aValueUtils.h>

#include <gtest/gtest.h>

#include <vector>

using namespace generaltest;
using pelkotest::ExpectAsserts;
using pelkotest::LogCapture;

TEST(RefMap, ReferenceAfterTheObjectResolvesAtOnce)
{
    d2aRefMap refs;
    d2aSmrtPtr<Thing> target = new Thing;
    ASSERT_TRUE(refs.RegisterObject("7", target));
    d2aSmrtPtr<d2aObject> holder;
    EXPECT_TRUE(refs.ResolveOrAdd(&holder, "7"));
    EXPECT_EQ(holder.Get(), target.Get());
    // The two references are target and holder; the map's own entry does not count.
    EXPECT_EQ(target->GetRefCount(), 2);
    EXPECT_TRUE(refs.GetPendingLinks().empty());
}

TEST(RefMap, ReferenceBeforeTheObjectIsLinkedAtTheEnd)
{
    d2aRefMap refs;
    d2aSmrtPtr<d2aObject> counted;
    d2aAutoZeroPtr<d2aObject> weak;
    d2aSmrtPtr<Thing> linker = new Thing;
    d2aSmrtPtr<Thing> informed = new Thing;
    // This stores a refid for one use: the next ResolveOrAdd without an id takes it and leaves the
    // slot empty.
    refs.SetLastObjectLoadedId("5");
    EXPECT_FALSE(refs.ResolveOrAdd(&counted)); // takes the pending refid
    EXPECT_TRUE(refs.GetLastObjectLoadedId().empty());
    EXPECT_FALSE(refs.ResolveOrAdd(&weak, "5"));
    EXPECT_FALSE(refs.ResolveOrAddLink(linker, "5"));
    EXPECT_FALSE(refs.ResolveOrAddInform(informed, "5"));
    // One link of each kind is waiting: counted pointer, auto-zero pointer, link call and inform
    // call.
    EXPECT_EQ(refs.GetPendingLinks().size(), 4u);

    d2aSmrtPtr<Thing> target = new Thing;
    refs.RegisterObject("5", target);
    LogCapture log;
    EXPECT_TRUE(refs.LinkReferences(false));
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_EQ(counted.Get(), target.Get());
    EXPECT_EQ(weak.Get(), target.Get());
    // A link call hands the object over, while an inform call just tells the waiting object that
    // it is there, so one test object keeps a list and the other a counter.
    ASSERT_EQ(linker->linked.size(), 1u);
    EXPECT_EQ(linker->linked[0], target.Get());
    EXPECT_EQ(informed->informed, 1);
    EXPECT_TRUE(refs.GetPendingLinks().empty());
}

TEST(RefMap, UnresolvedLinksStayAndAreReportedUnlessIgnored)
{
    d2aRefMap refs;
    d2aSmrtPtr<d2aObject> empty;
    d2aSmrtPtr<d2aObject> full = new Thing;
    d2aSmrtPtr<Thing> linker = new Thing;
    refs.ResolveOrAdd(&empty, "11");
    refs.ResolveOrAdd(&full, "12");
    refs.ResolveOrAddLink(linker, "13");
    {
        LogCapture log;
        // With true the missing ids are passed over without a message. The links stay queued all
        // the same, which is why the second call below can report all three.
        EXPECT_TRUE(refs.LinkReferences(true));
        EXPECT_EQ(log.Entries().size(), 0u);
    }
    LogCapture log;
    EXPECT_TRUE(refs.LinkReferences(false));
    ASSERT_EQ(log.CountAt(wxLOG_Warning), 3u);
    EXPECT_EQ(log.Entries()[0].text, "Reference not resolved: 11");
    // The holder is never looked at (its property may be gone); a map that
    // knows no owner names the id alone.
    EXPECT_EQ(log.Entries()[1].text, "Reference not resolved: 12");
    EXPECT_EQ(refs.GetPendingLinks().size(), 3u);
    EXPECT_EQ(empty.Get(), nullptr);

    // Removing by id drops the queued link; the second attempt finds nothing left and returns
    // false.
    EXPECT_TRUE(refs.RemoveReference("12"));
    EXPECT_FALSE(refs.RemoveReference("12"));
    EXPECT_EQ(refs.GetPendingLinks().size(), 2u);
}

TEST(RefMap, NothingIsRecordedWithoutHolderOrId)
{
    d2aRefMap refs;
    d2aSmrtPtr<d2aObject> holder;
    // The cast picks one of the overloads, since a bare nullptr would fit more than one pointer
    // type.
    EXPECT_FALSE(refs.ResolveOrAdd(static_cast<d2aSmrtPtr<d2aObject>*>(nullptr), "1"));
    // No id is passed and no last loaded id is set, so there is nothing to wait for.
    EXPECT_FALSE(refs.ResolveOrAdd(&holder));
    EXPECT_TRUE(refs.GetPendingLinks().empty());
}

TEST(RefMap, ObjectsThatDiedAreNotReachedAgain)
{
    d2aRefMap refs;
    // A plain pointer, so the test decides when the object dies; the entry in the map does not
    // prevent it.
    auto* dropped = new Thing;
    refs.RegisterObject("3", dropped);
    delete dropped;
    EXPECT_EQ(refs.FindObject("3"), nullptr);
    d2aSmrtPtr<d2aObject> holder;
    // An id whose object has died counts as not found, so this reference is queued like one to an
    // unknown id.
    EXPECT_FALSE(refs.ResolveOrAdd(&holder, "3"));

    // A link whose object died before linking is skipped.
    auto* linker = new Thing;
    refs.ResolveOrAddLink(linker, "4");
    delete linker;
    d2aSmrtPtr<Thing> target = new Thing;
    refs.RegisterObject("4", target);
    // Id "4" is registered, but the object waiting for it is gone, so its link is dropped. The
    // link for "3" has no object to resolve to and stays.
    refs.LinkReferences(true);
    EXPECT_EQ(refs.GetPendingLinks().size(), 1u); // only the one for "3"
}

TEST(RefMap, DuplicateIdKeepsTheFirstObject)
{
    d2aRefMap refs;
    d2aSmrtPtr<Thing> first = new Thing, second = new Thing;
    EXPECT_TRUE(refs.RegisterObject("9", first));
    // Registering the same object again under its id is accepted; a different object is refused.
    EXPECT_TRUE(refs.RegisterObject("9", first));
    EXPECT_FALSE(refs.RegisterObject("9", second));
    EXPECT_EQ(refs.FindObject("9"), first.Get());
}

TEST(RefMap, AnIdIsFoundUnderItsOwnTextOnly)
{
    // Numbers and their decimal texts are one id; a text that only reads as
    // the same number (leading zeros, a sign, blanks) is an id of its own.
    d2aRefMap refs;
    d2aSmrtPtr<Thing> byNumber = new Thing, byText = new Thing, negative = new Thing, zero = new Thing,
                      longest = new Thing, tooLong = new Thing, padded = new Thing;
    refs.SetObject(std::int64_t(123456789012), byNumber);
    // This is the largest signed 64-bit value. It is recorded as text here and looked up as a
    // number further down.
    refs.SetObject("9223372036854775807", byText);
    refs.SetObject(std::int64_t(-42), negative);
    refs.SetObject("0", zero);
    // Too large for a signed 64-bit number, though it would still fit an unsigned one.
    refs.SetObject("9999999999999999999", longest);
    // This is 2 to the power of 64. Arithmetic that wrapped around would turn it into 0 and
    // confuse it with the object recorded under "0".
    refs.SetObject("18446744073709551616", tooLong);
    refs.SetObject("0123", padded);
    // The null rows are near misses of recorded ids: "123" against "0123", a sign or blank added
    // to a number, the long id without its last digit, and a digit that is not ASCII.
    const std::pair<const char*, Thing*> texts[] = {
        {"123456789012", byNumber.Get()},
        {"9223372036854775807", byText.Get()},
        {"-42", negative.Get()},
        {"0", zero.Get()},
        {"9999999999999999999", longest.Get()},
        {"18446744073709551616", tooLong.Get()},
        {"0123", padded.Get()},
        {"123", nullptr},
        {"00", nullptr},
        {"+123456789012", nullptr},
        {" 123456789012", nullptr},
        {"123456789012 ", nullptr},
        {"?123456789012", nullptr},
        {"", nullptr},
        {"1844674407370955161", nullptr},
        {"\u0661", nullptr},
    };
    for (const auto& [text, object] : texts)
        EXPECT_EQ(refs.FindObject(wxString::FromUTF8(text)), object) << text;
    EXPECT_EQ(refs.FindObject(std::int64_t(9223372036854775807)), byText.Get());
    EXPECT_EQ(refs.FindObject(std::int64_t(-42)), negative.Get());
    EXPECT_EQ(refs.FindObject(std::int64_t(0)), zero.Get());
    EXPECT_EQ(refs.FindObject(std::int64_t(123)), nullptr);

    // A link to a number's text meets the object recorded under the number.
    d2aSmrtPtr<d2aObject> holder;
    EXPECT_TRUE(refs.ResolveOrAdd(&holder, "123456789012"));
    EXPECT_EQ(holder.Get(), byNumber.Get());
    // The id was recorded as a number, yet registering its text meets the same entry and is
    // refused because another object holds it.
    EXPECT_FALSE(refs.RegisterObject("123456789012", padded));
    EXPECT_FALSE(refs.RegisterObject("-42", zero));

    refs.ClearIdTable();
    EXPECT_EQ(refs.FindObject(std::int64_t(123456789012)), nullptr);
    EXPECT_EQ(refs.FindObject("0123"), nullptr);
}

TEST(RefMap, ManyIdsAreFoundAsRecordedWhileTheTableGrows)
{
    // Ids as a clock gives them (close together) and far apart, recorded
    // while the table grows many times over, some objects dying between.
    d2aRefMap refs;
    // Far fewer than the 3000 ids that follow, so the reservation does not spare the table from
    // growing.
    refs.ReserveIds(100);
    std::vector<std::pair<std::int64_t, d2aSmrtPtr<Thing>>> recorded;
    for (std::int64_t n = 0; n < 3000; ++n) {
        // Multiples of three give widely spaced ids and the rest give neighbours: n = 0 gives 5, n
        // = 1 gives 1767000000000001, n = 3 gives 23757071276. The product starts with n and is
        // therefore computed in 64 bits. Its largest value stays far below the other group, so no
        // id occurs twice.
        const std::int64_t id = n % 3 ? 1767000000000000 + n : n * 7919 * 1000003 + 5;
        recorded.emplace_back(id, new Thing);
        refs.SetObject(id, recorded.back().second.Get());
        // Every seventh step releases the object at half the index: n = 0 releases entry 0, n = 7
        // entry 3, n = 14 entry 7. The emptied pointer then serves as the expected null in the
        // loop below.
        if (n % 7 == 0)
            recorded[size_t(n / 2)].second = nullptr;
    }
    for (const auto& [id, object] : recorded) {
        EXPECT_EQ(refs.FindObject(id), object.Get()) << id;
        EXPECT_EQ(refs.FindObject(d2aIdText(id)), object.Get()) << id;
    }
    // Neither id was recorded: 3 is a multiple of three and got a spaced id, and 3000 is one past
    // the last n.
    EXPECT_EQ(refs.FindObject(std::int64_t(1767000000000000 + 3)), nullptr);
    EXPECT_EQ(refs.FindObject(std::int64_t(1767000000000000 + 3000)), nullptr);
    // A dead object's id takes another; a live one's keeps its own.
    d2aSmrtPtr<Thing> other = new Thing;
    const auto& [deadId, dead] = recorded[0];
    ASSERT_EQ(dead.Get(), nullptr);
    EXPECT_TRUE(refs.RegisterObject(d2aIdText(deadId), other.Get()));
    EXPECT_EQ(refs.FindObject(deadId), other.Get());
    // Entry 1 is still alive, because no multiple of seven halves to 1.
    const auto& [liveId, live] = recorded[1];
    EXPECT_FALSE(refs.RegisterObject(d2aIdText(liveId), other.Get()));
    EXPECT_EQ(refs.FindObject(liveId), live.Get());
    refs.ClearIdTable();
    EXPECT_EQ(refs.FindObject(liveId), nullptr);
    // Clearing frees the id even though its first object is still alive, so it can now be given to
    // another.
    refs.SetObject(liveId, other.Get());
    EXPECT_EQ(refs.FindObject(liveId), other.Get());
}

TEST(RefMap, InitializeKeepsClassNameReplacements)
{
    d2aRefMap refs;
    refs.SetClassNameReplacement("OldCircle", "d2aCircle");
    d2aSmrtPtr<Thing> thing = new Thing;
    refs.RegisterObject("1", thing);
    d2aSmrtPtr<d2aObject> holder;
    refs.ResolveOrAdd(&holder, "2");
    // Forgets the recorded objects and the queued links, but not the class name table.
    refs.Initialize();
    EXPECT_EQ(refs.FindObject("1"), nullptr);
    EXPECT_TRUE(refs.GetPendingLinks().empty());
    EXPECT_EQ(refs.GetClassNameReplacement("OldCircle"), "d2aCircle");
    // A name without a replacement comes back unchanged.
    EXPECT_EQ(refs.GetClassNameReplacement("d2aRect"), "d2aRect");
}

TEST(RefMap, MisuseIsReported)
{
    // Must exist before the first misuse, so that the asserts are caught and can be asked for by
    // text.
    ExpectAsserts expect;
    d2aRefMap refs;
    EXPECT_EQ(refs.Clone(0), nullptr);
    EXPECT_TRUE(expect.Saw("cannot clone d2aRefMap"));
    refs.SetLastObjectLoadedId("1");
    // The first id has not been taken yet, so this is reported, but the new id still replaces the
    // old one.
    refs.SetLastObjectLoadedId("2");
    EXPECT_TRUE(expect.Saw("last refid not resolved"));
    EXPECT_EQ(refs.GetLastObjectLoadedId(), "2");
}
