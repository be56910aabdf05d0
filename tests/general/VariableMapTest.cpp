/*
 * Checks setting, reading and removing in the variable map that d2aGeneralGlobal hands out, and
 * that the map outranks the environment for the art root. The tests share that one map, so each
 * removes what it set.
 */
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aNamedProperty.h>
#include <derav2a/general/d2aPropertyIdTyped.h>
#include <derav2a/general/d2aVariableMap.h>

#include "TestEnvironment.h"

#include <gtest/gtest.h>

TEST(VariableMap, SetReportsWhetherTheNameExisted)
{
    d2aVariableMap& variables = d2aGeneralGlobal::GetVariableMap();
    // The result tells new (false) from replaced (true), not failure from success, so the name
    // must be absent when the test starts.
    EXPECT_FALSE(variables.SetVariableString("VariableMapTest_a", "one"));
    EXPECT_TRUE(variables.SetVariableString("VariableMapTest_a", "two"));
    EXPECT_EQ(variables.GetVariableString("VariableMapTest_a"), wxString("two"));
    // Names are case-sensitive.
    EXPECT_EQ(variables.GetVariable("variablemaptest_a"), nullptr);
    EXPECT_FALSE(variables.GetVariableString("VariableMapTest_missing").has_value());
    EXPECT_TRUE(variables.RemoveVariable("VariableMapTest_a"));
    EXPECT_EQ(variables.GetVariable("VariableMapTest_a"), nullptr);
}

TEST(VariableMap, OnlyStringVariablesGiveAText)
{
    static d2aPropertyIdDouble scale("VariableMapTest_scale", 0);
    d2aVariableMap& variables = d2aGeneralGlobal::GetVariableMap();
    variables.SetVariable("VariableMapTest_scale", new d2aDoubleProperty(&scale, 2.5));
    // An empty result does not prove that the name is missing; GetVariable below shows that the
    // variable exists.
    EXPECT_FALSE(variables.GetVariableString("VariableMapTest_scale").has_value());
    ASSERT_NE(variables.GetVariable("VariableMapTest_scale"), nullptr);
    EXPECT_EQ(variables.GetVariable("VariableMapTest_scale")->StringValueRepresentation(), "2.5");
    variables.RemoveVariable("VariableMapTest_scale");
}

TEST(VariableMap, ArtRootVariableComesBeforeTheEnvironment)
{
    generaltest::ArtRootScope environment("/from/environment");
    d2aVariableMap& variables = d2aGeneralGlobal::GetVariableMap();
    variables.SetVariableString("DERAV2A_ART", "/from/variable");
    // With true as first argument the path comes back with a closing slash; the call with false
    // below returns it without one.
    EXPECT_EQ(TheGeneralGlobal->d2aGetArtRoot(true, true), "/from/variable/");
    // An empty variable counts as not set.
    variables.SetVariableString("DERAV2A_ART", "");
    EXPECT_EQ(TheGeneralGlobal->d2aGetArtRoot(false, true), "/from/environment");
    // ArtRootScope restores only the environment, so the map entry, even an empty one, is removed
    // by hand.
    variables.RemoveVariable("DERAV2A_ART");
}
