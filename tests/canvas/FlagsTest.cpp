#include <derav2a/canvas/d2aCanvasObject.h>

#include "CanvasTestObjects.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using F = d2aCanvasOFlags;
using pelkotest::ExpectAsserts;

namespace
{

// Every flag with a mask, as its getter on the object sees it.
struct Named {
    d2aCanvasOFlagsMask mask;
    const char* name;
};
const Named masked[] = {
    {F::Selected, "Selected"},
    {F::Selected2, "Selected2"},
    {F::Selectable, "Selectable"},
    {F::PendingSelect, "PendingSelect"},
    {F::SubEdit, "SubEdit"},
    {F::SubEditAsChild, "SubEditAsChild"},
    {F::Visible, "Visible"},
    {F::Draggable, "Draggable"},
    {F::Showshadow, "Showshadow"},
    {F::Filled, "Filled"},
    {F::GroupA, "GroupA"},
    {F::GroupB, "GroupB"},
    {F::GeneratePins, "GeneratePins"},
    {F::Bin, "Bin"},
    {F::Bin2, "Bin2"},
    {F::Pending, "Pending"},
    {F::Snap, "Snap"},
    {F::SnapTo, "SnapTo"},
    {F::Pushin, "Pushin"},
    {F::Prerenderaschild, "Prerenderaschild"},
    {F::Visiblechilds, "Visiblechilds"},
    {F::Editable, "Editable"},
    {F::FixedStyle, "FixedStyle"},
    {F::Editing, "Editing"},
    {F::EditingRender, "EditingRender"},
    {F::SuppressPendingNotify, "SuppressPendingNotify"},
    {F::ChildrenOnSameLayer, "ChildrenOnSameLayer"},
    {F::DoConnect, "DoConnect"},
    {F::IsOnCorridorPath, "IsOnCorridorPath"},
    {F::HasPins, "HasPins"},
    {F::IsProperty, "IsProperty"},
    {F::MouseInObject, "MouseInObject"},
    {F::HighLight, "HighLight"},
    {F::ToolOwned, "ToolOwned"},
    {F::ChildOnlyTranslate, "ChildOnlyTranslate"},
    {F::AnyLayer, "AnyLayer"},
    {F::PlainEmpty, "PlainEmpty"},
    {F::SelectedBelow, "SelectedBelow"},
    {F::Reserved35, "Reserved35"},
};

} // namespace

TEST(CanvasFlags, PlacesFollowTheDeclaredOrder)
{
    // One flag at a time lands at its own place, Pushin as a whole byte.
    struct Case {
        d2aCanvasOFlagsMask mask;
        std::uint64_t bits;
    } cases[] = {
        {F::Selected, 1ull << 0},    {F::Selected2, 1ull << 1},   {F::PendingSelect, 1ull << 3},
        {F::Snap, 1ull << 16},       {F::SnapTo, 1ull << 17},     {F::Pushin, 1ull << 24},
        {F::FixedStyle, 1ull << 35}, {F::Editing, 1ull << 36},    {F::ChildrenOnSameLayer, 1ull << 39},
        {F::AnyLayer, 1ull << 48},   {F::PlainEmpty, 1ull << 53}, {F::SelectedBelow, 1ull << 54},
        {F::Reserved35, 1ull << 56}};
    for (const Case& c : cases) {
        F flags;
        flags.Set(c.mask, true);
        EXPECT_EQ(flags.GetBits(), c.bits) << std::hex << c.mask;
    }
    EXPECT_EQ(F::DefaultMask, 0x4002D89E2u);
}

TEST(CanvasFlags, EachMaskedFlagRoundTripsThroughSetFlagsAndGetFlag)
{
    for (const Named& n : masked) {
        F flags(n.mask);
        const bool covered = n.mask != F::ChildOnlyTranslate && n.mask != F::AnyLayer;
        if (covered) {
            EXPECT_TRUE(flags.GetFlag(n.mask)) << n.name;
        }
        EXPECT_TRUE(flags.Get(n.mask)) << n.name << " SetFlags covers bits 32-39 too";
        for (const Named& other : masked)
            if (other.mask != n.mask) {
                EXPECT_FALSE(flags.Get(other.mask)) << n.name << " set " << other.name;
            }
    }
}

TEST(CanvasFlags, CheckMaskTable)
{
    F none;
    F visibleOnly(F::Visible);
    F translateOnly(F::ChildOnlyTranslate);
    struct Case {
        const F& flags;
        d2aCanvasOFlagsMask mask;
        bool expected;
    } cases[] = {
        {none, F::NoFlags, true},
        {none, F::AllFlags, true},
        {visibleOnly, F::Selected | F::Visible, false},
        {visibleOnly, F::Visible, true},
        {none, F::ChildOnlyTranslate, true},  // not covered: always passes
        {none, F::AnyLayer | F::Bit31, true}, // neither names a checked flag
        {translateOnly, F::ChildOnlyTranslate | F::Visible, false},
        {F(F::Pushin), F::Pushin, true},
        {F(F::PlainEmpty | F::PendingSelect), F::PlainEmpty | F::PendingSelect, true},
        {none, F::PlainEmpty, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.flags.CheckMask(c.mask), c.expected) << std::hex << c.mask;
}

TEST(CanvasFlags, SetSpecificFlagsWithAllFlagsSparesStyleAndLayerMarks)
{
    F flags(F::AllFlags);
    flags.SetSpecificFlags(true, F::FixedStyle); // SetFlags(AllFlags) keeps it as it was
    flags.SetAt(F::PlaceUsed, true);
    flags.SetSpecificFlags(false, F::AllFlags);
    EXPECT_TRUE(flags.Get(F::FixedStyle));
    EXPECT_TRUE(flags.GetAt(F::PlaceUsed));
    EXPECT_FALSE(flags.Get(F::Pushin));
    EXPECT_EQ(flags.GetPushinByte(), 0);
    EXPECT_FALSE(flags.Get(F::Selected));
    EXPECT_FALSE(flags.Get(F::SnapTo));
    EXPECT_FALSE(flags.GetAt(F::PlaceTemplate));

    F cleared;
    cleared.SetSpecificFlags(true, F::AllFlags);
    EXPECT_FALSE(cleared.Get(F::FixedStyle));
    EXPECT_FALSE(cleared.Get(F::ChildOnlyTranslate));
    EXPECT_FALSE(cleared.Get(F::AnyLayer));
    EXPECT_FALSE(cleared.Get(F::PlainEmpty));
    EXPECT_TRUE(cleared.GetAt(F::PlaceTemplate));
    EXPECT_TRUE(cleared.GetAt(F::PlaceExternal));
    EXPECT_FALSE(cleared.GetAt(F::PlaceEditingBelow));
    EXPECT_EQ(cleared.GetPushinByte(), 1);
}

TEST(CanvasFlags, SetSpecificFlagsIgnoresUncoveredMasks)
{
    F flags;
    flags.SetSpecificFlags(true, F::PlainEmpty | F::ChildOnlyTranslate | F::AnyLayer | F::Bit31);
    EXPECT_EQ(flags.GetBits(), 0u);
    flags.SetSpecificFlags(true, F::Selected | F::FixedStyle);
    EXPECT_TRUE(flags.Get(F::Selected));
    EXPECT_TRUE(flags.Get(F::FixedStyle));
    flags.SetSpecificFlags(false, F::Selected);
    EXPECT_FALSE(flags.Get(F::Selected));
    EXPECT_TRUE(flags.Get(F::FixedStyle));
}

TEST(CanvasFlags, SetFlagsAssignsCoveredAndKeepsUnmaskedPlaces)
{
    F flags;
    flags.SetAt(F::PlaceTemplate, true);
    flags.SetAt(F::PlaceUsed, true);
    flags.SetFlags(F::Visible | F::AnyLayer);
    EXPECT_TRUE(flags.Get(F::Visible));
    EXPECT_TRUE(flags.Get(F::AnyLayer));
    EXPECT_TRUE(flags.GetAt(F::PlaceTemplate));
    EXPECT_TRUE(flags.GetAt(F::PlaceUsed));
    flags.SetFlags(F::NoFlags);
    EXPECT_FALSE(flags.Get(F::Visible));
    EXPECT_FALSE(flags.Get(F::AnyLayer));

    F all;
    all.SetFlags(F::AllFlags);
    EXPECT_FALSE(all.Get(F::ChildOnlyTranslate));
    EXPECT_FALSE(all.Get(F::AnyLayer));
    EXPECT_FALSE(all.GetAt(F::PlaceUsed));
    EXPECT_TRUE(all.GetAt(F::PlaceTemplate));
    EXPECT_TRUE(all.Get(F::PlainEmpty));
    EXPECT_TRUE(all.Get(F::Pushin));
}

TEST(CanvasFlags, GetFlagRefusesAnythingButOneCoveredFlag)
{
    F flags(F::AllFlags);
    for (d2aCanvasOFlagsMask mask : {F::NoFlags, F::AllFlags, F::Selected | F::Selectable, F::Bit31,
                                     F::ChildOnlyTranslate, F::AnyLayer, d2aCanvasOFlagsMask(1) << 40}) {
        ExpectAsserts expect;
        EXPECT_FALSE(flags.GetFlag(mask)) << std::hex << mask;
        EXPECT_TRUE(expect.Saw("This Flag not implemented")) << std::hex << mask;
    }
}

TEST(CanvasFlags, NewObjectHasTheDefaultsAndPending)
{
    d2aSmrtPtr<d2aCanvasObject> object = new d2aCanvasObject;
    EXPECT_TRUE(object->GetFlag(F::Selectable));
    EXPECT_TRUE(object->GetFlag(F::SnapTo));
    EXPECT_TRUE(object->GetFlag(F::Pushin));
    EXPECT_FALSE(object->GetFlag(F::Selected));
    EXPECT_EQ(object->GetFlags().GetBits(), (F::Default().GetBits() | (1u << 15)));

    d2aCanvasObject::PendingSuppressed = true;
    d2aSmrtPtr<d2aCanvasObject> quiet = new d2aCanvasObject;
    quiet->SetPending(true);
    d2aCanvasObject::PendingSuppressed = false;
    EXPECT_FALSE(quiet->GetPending());
    EXPECT_EQ(quiet->GetFlags(), F::Default());
}

TEST(CanvasFlags, SettersMarkPendingAsEachFlagRequires)
{
    d2aSmrtPtr<d2aCanvasObject> object = new d2aCanvasObject;
    const auto pendingAfter = [&](auto set) {
        object->SetPending(false);
        object->SetPendingSelect(false);
        set();
        return object->GetPending();
    };
    // Visible and Filled only on a change; the group marks on every store.
    EXPECT_FALSE(pendingAfter([&] { object->SetVisible(true); }));
    EXPECT_TRUE(pendingAfter([&] { object->SetVisible(false); }));
    EXPECT_FALSE(pendingAfter([&] { object->SetFilled(true); }));
    EXPECT_TRUE(pendingAfter([&] { object->SetFilled(false); }));
    EXPECT_TRUE(pendingAfter([&] { object->SetGroupA(false); }));
    EXPECT_TRUE(pendingAfter([&] { object->SetIsProperty(false); }));
    EXPECT_FALSE(pendingAfter([&] { object->SetBin(true); }));

    object->SetSelectable(false);
    object->SetPendingSelect(false);
    object->SetSelected(true);
    EXPECT_FALSE(object->GetSelected());
    EXPECT_FALSE(object->GetPendingSelect());
    object->SetSelectable(true);
    object->SetSelected(true);
    EXPECT_TRUE(object->GetSelected());
    EXPECT_TRUE(object->GetPendingSelect());
}

// Objects of many kinds of flags take turns in a save: each gets its own
// words, also after others of other flags came between.
TEST(CanvasFlags, FileWordsOfFlagsTakingTurns)
{
    struct Case {
        d2aCanvasOFlagsMask mask;
        bool value;
        const char* words;
    };
    const Case cases[] = {
        {F::Selected, true, " selected"},
        {F::Selected2, true, " selected2"},
        {F::Selectable, false, " selectable(0)"},
        {F::SubEdit, true, " subedit"},
        {F::Visible, false, " visible(0)"},
        {F::Draggable, false, " draggable(0)"},
        {F::Filled, false, " filled(0)"},
        {F::GroupA, true, " a"},
        {F::GroupB, true, " b"},
        {F::FixedStyle, true, " fixedStyle"},
        {F::Bin, true, " bin"},
        {F::Snap, false, " snap(0)"},
        {F::NoFlags, false, ""},
    };
    for (int round = 0; round < 3; ++round)
        for (const Case& c : cases) {
            F flags = F::Default();
            if (c.mask != F::NoFlags)
                flags.Set(c.mask, c.value);
            EXPECT_EQ(flags.ToAscii(), c.words) << round;
            EXPECT_EQ(flags.ToText(), c.words) << round;
        }
}

TEST(CanvasFlags, FileWordsDifferFromTheDefaults)
{
    F flags = F::Default();
    EXPECT_EQ(flags.ToText(), "");
    flags.Set(F::Selected, true);
    flags.Set(F::Visible, false);
    flags.Set(F::GroupB, true);
    flags.Set(F::SnapTo, false); // read, never written
    flags.Set(F::Pending, true); // not saved
    EXPECT_EQ(flags.ToText(), " selected visible(0) b");

    F read = F::Default();
    read.ApplyText(" selected\tvisible(0)\nb shadow(0) snap_to(0) unknown");
    EXPECT_TRUE(read.Get(F::Selected));
    EXPECT_FALSE(read.Get(F::Visible));
    EXPECT_TRUE(read.Get(F::GroupB));
    EXPECT_FALSE(read.Get(F::Showshadow));
    EXPECT_FALSE(read.Get(F::SnapTo));
    read.ApplyText(read.ToText());
    EXPECT_FALSE(read.Get(F::Showshadow));
    EXPECT_NE(read.ToText().find("showshadow(0)"), wxString::npos);
}

// A file repeats the same flags texts from object to object: whatever the
// object's flags were before, each text gives what it always gave, and a
// text with a word it cannot read names that word every time.
TEST(CanvasFlags, EachFlagsTextGivesTheSameFlagsEveryTimeItIsRead)
{
    const F starts[] = {F::Default(), F(), F(F::AllFlags), F::Default()};
    const struct {
        const char* text;
        std::uint64_t bits[std::size(starts)];
        int errors;
    } cases[] = {
        {" fixedStyle", {0x10e010313c4, 0x800000000, 0x1667fff0103ffff, 0x10e010313c4}, 0},
        {" selected visible(0) b", {0x10601031b85, 0x801, 0x1667fff0103ffbf, 0x10601031b85}, 0},
        {"  selected selected(0) pushin shadow(0)\tsnap_to\n",
         {0x106010312c4, 0x1020000, 0x1667fff0103fefe, 0x106010312c4},
         0},
        {" pushin(0) bin a(7) subedit(0) draggable",
         {0x106000337c4, 0x2480, 0x1667fff0003ffef, 0x106000337c4},
         0},
        {" selected visible(x filled", {0x106010313c5, 0x201, 0x1667fff0103ffff, 0x106010313c5}, 1},
    };
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases)
            for (size_t s = 0; s < std::size(starts); ++s) {
                F flags = starts[s];
                int errors = 0;
                flags.ApplyText(c.text, [&errors](const wxString&, const wxString&) { ++errors; });
                EXPECT_EQ(flags.GetBits(), c.bits[s]) << c.text << " from " << s << " in round " << round;
                EXPECT_EQ(errors, c.errors) << c.text << " from " << s << " in round " << round;
            }
}

// An undo skips looking for selected objects it did not record while the
// count of selected objects says there are none, and a load skips clearing
// the marks while neither mark is counted, so the counts must follow every
// way the flags come and go: setters, masks, copies, files and destruction.
TEST(CanvasFlags, TheSelectedObjectsAreCountedAsTheyComeAndGo)
{
    d2aSmrtPtr<d2aCanvasObject> a = new d2aCanvasObject;
    d2aSmrtPtr<d2aCanvasObject> child = new d2aCanvasObject;
    a->Append(child.Get());
    d2aSmrtPtr<d2aCanvasObject> copy;
    struct Step {
        const char* what;
        std::function<void()> run;
        std::int64_t more;
        std::int64_t more2;
    } steps[] = {
        {"selected", [&] { a->SetSelected(true); }, 1, 0},
        {"selected again", [&] { a->SetSelected(true); }, 0, 0},
        {"mask with another flag", [&] { child->SetSpecificFlags(true, F::Selected | F::Selected2); }, 1, 1},
        {"other flag only", [&] { child->SetSelected2(false); }, 0, -1},
        {"other flag again", [&] { child->SetSelected2(true); }, 0, 1},
        {"other flag twice", [&] { child->SetSelected2(true); }, 0, 0},
        {"deep copy of both", [&] { copy = static_cast<d2aCanvasObject*>(a->Clone(clone_deep)); }, 2, 1},
        {"copy released", [&] { copy = nullptr; }, -2, -1},
        {"mask cleared", [&] { child->SetSpecificFlags(false, F::Selected); }, -1, 0},
        {"other mask cleared", [&] { child->SetSpecificFlags(false, F::Selected2); }, 0, -1},
        {"deselected", [&] { a->SetSelected(false); }, -1, 0},
        {"deselected again", [&] { a->SetSelected(false); }, 0, 0},
        {"read from a file",
         [&] {
             copy = canvastest::LoadText<d2aCanvasObject>(
                 "<o classname=\"d2aCanvasObject\" flags=\" selected selected2\"/>");
         },
         1, 1},
        {"read one released", [&] { copy = nullptr; }, -1, -1},
        {"read without",
         [&] { copy = canvastest::LoadText<d2aCanvasObject>("<o classname=\"d2aCanvasObject\"/>"); }, 0, 0},
        {"selected and released",
         [&] {
             copy->SetSelected(true);
             copy->SetSelected2(true);
             copy = nullptr;
         },
         0, 0},
        {"marked child released with its parent",
         [&] {
             child->SetSelected2(true);
             child = nullptr;
             a = nullptr;
         },
         0, 0},
    };
    const std::int64_t start2 = d2aCanvasObject::Selected2Held;
    for (const Step& step : steps) {
        const std::int64_t before = d2aCanvasObject::SelectedHeld;
        const std::int64_t before2 = d2aCanvasObject::Selected2Held;
        step.run();
        EXPECT_EQ(d2aCanvasObject::SelectedHeld - before, step.more) << step.what;
        EXPECT_EQ(d2aCanvasObject::Selected2Held - before2, step.more2) << step.what;
    }
    EXPECT_EQ(d2aCanvasObject::Selected2Held, start2);
}
