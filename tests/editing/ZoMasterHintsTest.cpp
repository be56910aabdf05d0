// The decisions at pins, as tables: what a hover and a drag start from a
// pin offer for its kind and its connections.
#include "editing/ZoMasterTools/ZoMasterHints.h"
#include "editing/ZoMasterTools/ZoMasterModes.h"

#include <derav2a/canvas/d2aArtProvider.h>

#include <gtest/gtest.h>

namespace
{

// Checks the hint decisions for pins by table: a row pairs the facts about one pin with the
// target, mode and text expected for it, and ExpectHint compares those three with the hint that
// AtWirePin, AtThisPin or one of their German counterparts returned. Each test builds its rows
// locally and keeps no shared state, so a new case is one more row. The cursor and the
// untranslated flag have no column and are checked apart from the tables.
struct PinHintCase {
    const char* name;
    // Filled by position with four booleans and a count, so reordering the members of ZoPinFacts
    // would still compile and silently change what the rows mean. For example, {true, false,
    // false, false, 2} is a drag from a pin that is not dynamic and has two connections.
    ZoPinFacts facts;
    ZoPinHint::Target target;
    // Rows that expect Unchanged give 0 here and an empty text.
    int mode;
    const char* text;
};

// Uses EXPECT throughout, so a wrong row reports all of its differences and the rows after it
// still run.
void ExpectHint(const PinHintCase& row, const ZoPinHint& hint)
{
    // The checks below are the same source lines for every row; the trace puts the row's name into
    // a failure.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(hint.target, row.target);
    EXPECT_EQ(hint.mode, row.mode);
    EXPECT_EQ(hint.text, row.text);
}

} // namespace

// The number of connections steers a drag without Ctrl: none gives PinUnlessWire, one rewires, two
// draw a new wire. Ctrl works in opposite directions: it lets a drag from a dynamic pin draw a
// wire, but leaves the hint unchanged for the ordinary pin with one connection.
TEST(ZoMasterHints, AtAPinFoundOnAWire)
{
    using T = ZoPinHint;
    // dragging, connect mode, dynamic, parent is a wire, connections
    const PinHintCase rows[] = {
        {"hover, one connection",
         {false, false, false, false, 1},
         T::Pin,
         ZoModeWire,
         "draw a wire from pin, or drag to rewire"},
        {"hover, two connections",
         {false, false, false, false, 2},
         T::Pin,
         ZoModeWire,
         "draw a wire from pin"},
        {"hover, loose wire end",
         {false, false, false, true, 0},
         T::Pin,
         ZoModeWire,
         "Drag the pin or start a wire with a click"},
        {"hover, dynamic, Ctrl",
         {false, true, true, true, 0},
         T::Pin,
         ZoModeWire,
         "start a wire with a click"},
        {"drag, one connection rewires",
         {true, false, false, false, 1},
         T::ConnectedUnlessWire,
         ZoModeRewire,
         "drag to rewire"},
        {"drag, two connections draw a wire",
         {true, false, false, false, 2},
         T::Pin,
         ZoModeWire,
         "draw a wire from pin"},
        {"drag, unconnected", {true, false, false, false, 0}, T::PinUnlessWire, ZoModeWire, "drag to rewire"},
        {"drag, loose wire end moves",
         {true, false, false, true, 0},
         T::Pin,
         ZoModeMovePin,
         "drag the pin and reroute wires"},
        {"drag, dynamic", {true, false, true, true, 0}, T::Unchanged, 0, ""},
        {"drag, dynamic, Ctrl", {true, true, true, true, 0}, T::Pin, ZoModeWire, "start a wire with a click"},
        {"drag, Ctrl", {true, true, false, false, 1}, T::Unchanged, 0, ""},
    };
    for (const PinHintCase& row : rows)
        ExpectHint(row, ZoMasterHints::AtWirePin(row.facts));
}

// Unlike at a wire's pin, a drag from an unconnected pin targets the parent here, so the whole
// element moves.
TEST(ZoMasterHints, AtAPinOfAnElement)
{
    using T = ZoPinHint;
    // The two loose wire end rows differ in the second flag alone: without Ctrl the pin moves,
    // with it a wire is drawn.
    const PinHintCase rows[] = {
        {"hover", {false, false, false, false, 3}, T::Pin, ZoModeWire, "draw a wire from this pin"},
        {"drag, dynamic", {true, false, true, false, 0}, T::Unchanged, 0, ""},
        {"drag, loose wire end",
         {true, false, false, true, 0},
         T::Pin,
         ZoModeMovePin,
         "drag the pin and reroute wires"},
        {"drag, loose wire end, Ctrl",
         {true, true, false, true, 0},
         T::Pin,
         ZoModeWire,
         "draw a wire from this pin"},
        {"drag, unconnected element pin drags the element",
         {true, false, false, false, 0},
         T::Parent,
         ZoModeDrag,
         "drag object to new position"},
        {"drag, connected element pin",
         {true, false, false, false, 1},
         T::Pin,
         ZoModeRewire,
         "Rewire this pin"},
    };
    for (const PinHintCase& row : rows)
        ExpectHint(row, ZoMasterHints::AtThisPin(row.facts));
    // The one text that is shown as written.
    EXPECT_TRUE(ZoMasterHints::AtThisPin({true, false, false, false, 0}).untranslated);
    // One connection more turns the element drag into a rewire, whose text goes through
    // translation.
    EXPECT_FALSE(ZoMasterHints::AtThisPin({true, false, false, false, 1}).untranslated);
    // The same hover with three connections is in the table; this one has none and looks at the
    // cursor.
    EXPECT_EQ(ZoMasterHints::AtThisPin({false, false, false, false, 0}).cursor, d2aCURSOR_PENCIL);
}

// The German functions decide for themselves and are more than a translation. A dragged
// unconnected wire pin gives ConnectedUnlessWire with ZoModeRewire here but PinUnlessWire with
// ZoModeWire above, so a change to one function does not carry over to the other.
TEST(ZoMasterHints, TheEditModeInGerman)
{
    using T = ZoPinHint;
    const PinHintCase wireRows[] = {
        {"hover, loose wire end",
         {false, false, false, true, 0},
         T::Pin,
         ZoModeWire,
         "Zu einem Pin ziehen oder mit einem Klick weiter zeichnen"},
        {"hover, loose wire end, Ctrl",
         {false, true, false, true, 0},
         T::Pin,
         ZoModeWire,
         "Neue Verbindung mit einem Klick beginnen"},
        {"hover, one connection",
         {false, false, false, false, 1},
         T::Pin,
         ZoModeWire,
         "Eine Verbindung vom Pin zeichnen, oder ziehen um neu zu verbinden"},
        {"drag, unconnected rewires too",
         {true, false, false, false, 0},
         T::ConnectedUnlessWire,
         ZoModeRewire,
         "Ziehen um neu zu verbinden"},
        {"drag, two connections",
         {true, false, false, false, 2},
         T::Pin,
         ZoModeWire,
         "Eine Verbindung ausgehend vom Pin zeichnen"},
    };
    for (const PinHintCase& row : wireRows)
        ExpectHint(row, ZoMasterHints::AtWirePinGerman(row.facts));
    // An empty text has two meanings here: the dynamic hover leaves the hint Unchanged, while the
    // unconnected drag still targets the pin, with ZoModeNone. Above, that same drag moves the
    // element.
    const PinHintCase pinRows[] = {
        {"hover",
         {false, false, false, false, 1},
         T::Pin,
         ZoModeWire,
         "Eine Verbindung ausgehend von diesem Pin zeichnen"},
        {"hover, dynamic", {false, false, true, false, 0}, T::Unchanged, 0, ""},
        {"drag, unconnected element pin", {true, false, false, false, 0}, T::Pin, ZoModeNone, ""},
        {"drag, connected element pin",
         {true, false, false, false, 1},
         T::Pin,
         ZoModeRewire,
         "Pin neu verbinden"},
    };
    for (const PinHintCase& row : pinRows)
        ExpectHint(row, ZoMasterHints::AtThisPinGerman(row.facts));
}
