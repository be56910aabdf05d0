/*
 * Runs the variable commands and checks the value, the found flag and the error each leaves
 * behind. They work on two stores, the shared variable map and the process environment, while
 * failures are read from the global error list. All of these outlive a single test, so the fixture
 * clears the errors around each one, and the tests remove the variables they set or hold them in
 * an EnvScope.
 */
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aNamedProperty.h>
#include <derav2a/general/d2aPropertyIdTyped.h>
#include <derav2a/general/d2aVariableCommands.h>
#include <derav2a/general/d2aVariableMap.h>

#include "TestEnvironment.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using generaltest::EnvScope;

namespace
{

class VariableCommands : public ::testing::Test
{
protected:
    // Clearing first makes the error counts in the tests exact; clearing again in TearDown keeps
    // expected errors from reaching later tests.
    void SetUp() override { TheGeneralGlobal->ClearErrors(); }
    void TearDown() override { TheGeneralGlobal->ClearErrors(); }

    static d2aVariableMap& Variables() { return d2aGeneralGlobal::GetVariableMap(); }
    static wxString LastMessage() { return TheGeneralGlobal->GetLastError().GetRawMessage(); }

    pelkotest::LogCapture log;
};

} // namespace

TEST_F(VariableCommands, AreCreatedByNameAndCannotBeUndone)
{
    for (const char* name : {"d2aCommand_SetVariable", "d2aCommand_GetVariable",
                             "d2aCommand_SetEnvironmentVariable", "d2aCommand_GetEnvVariable"}) {
        // wxCreateDynamicObject uses the default constructor of a class registered with wxWidgets,
        // so the commands start without a name. An unregistered class gives null, which the
        // assertion below catches.
        d2aSmrtPtr<d2aObject> object = wxDynamicCast(wxCreateDynamicObject(name), d2aObject);
        auto* command = dynamic_cast<d2aVariableCommand*>(object.Get());
        ASSERT_NE(command, nullptr) << name;
        EXPECT_FALSE(command->CanUndo()) << name;
        EXPECT_FALSE(command->Undo()) << name;
        // Compares addresses: the command must return the shared NoCommandId itself, not an equal
        // copy.
        EXPECT_EQ(command->GetCommandId(), &NoCommandId) << name;
        EXPECT_EQ(command->GetMenuString(), "") << name;
        EXPECT_FALSE(command->GetFound()) << name;
    }
    // Only the environment reader insists on a name, at once.
    ASSERT_EQ(d2aGeneralGlobal::GetErrors().size(), 1u);
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_GetEnv);
    EXPECT_EQ(LastMessage(), "wrong variable name, variable may not be empty");
}

TEST_F(VariableCommands, SetAndGetFrameworkVariables)
{
    d2aSmrtPtr<d2aCommand_SetVariable> set =
        new d2aCommand_SetVariable(d2aVariableCommandArgs().Name("VarCmd_dir").Value("/data"));
    EXPECT_TRUE(set->Do());
    EXPECT_EQ(Variables().GetVariableString("VarCmd_dir"), wxString("/data"));

    // The command starts out holding "old", so reading "/data" proves that Do() replaced it.
    d2aSmrtPtr<d2aCommand_GetVariable> get =
        new d2aCommand_GetVariable(d2aVariableCommandArgs().Name("VarCmd_dir").Value("old"));
    EXPECT_TRUE(get->Do());
    EXPECT_TRUE(get->GetFound());
    EXPECT_EQ(get->GetValue(), "/data");

    // A variable of another kind is read through its text form.
    static d2aPropertyIdDouble scale("VarCmd_scale", 0);
    Variables().SetVariable("VarCmd_number", new d2aDoubleProperty(&scale, 0.5));
    // GetVariableString gives no text for a double property, so the command has to obtain "0.5"
    // another way.
    d2aSmrtPtr<d2aCommand_GetVariable> number =
        new d2aCommand_GetVariable(d2aVariableCommandArgs().Name("VarCmd_number"));
    EXPECT_TRUE(number->Do());
    EXPECT_EQ(number->GetValue(), "0.5");

    d2aSmrtPtr<d2aCommand_GetVariable> missing =
        new d2aCommand_GetVariable(d2aVariableCommandArgs().Name("VarCmd_missing"));
    EXPECT_FALSE(missing->Do());
    EXPECT_FALSE(missing->GetFound());
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_GetVar);
    EXPECT_EQ(LastMessage(), "wrong variable name, variable does not exist");

    // The map lives on after the test. The checks above are EXPECTs, which do not leave the test,
    // so this clean-up also runs after a failed one.
    Variables().RemoveVariable("VarCmd_dir");
    Variables().RemoveVariable("VarCmd_number");
}

TEST_F(VariableCommands, SetAndGetEnvironmentVariables)
{
    // Removes the variable for the test and puts back its earlier state at the end, whatever the
    // commands and wxUnsetEnv do to it in between.
    EnvScope scope("VARCMD_ENV", "");
    d2aSmrtPtr<d2aCommand_SetEnvironmentVariable> set =
        new d2aCommand_SetEnvironmentVariable(d2aVariableCommandArgs().Name("VARCMD_ENV").Value("value"));
    EXPECT_TRUE(set->Do());
    d2aSmrtPtr<d2aCommand_GetEnvVariable> get =
        new d2aCommand_GetEnvVariable(d2aVariableCommandArgs().Name("VARCMD_ENV"));
    EXPECT_TRUE(get->Do());
    EXPECT_TRUE(get->GetFound());
    EXPECT_EQ(get->GetValue(), "value");

    wxUnsetEnv("VARCMD_ENV");
    d2aSmrtPtr<d2aCommand_GetEnvVariable> gone =
        new d2aCommand_GetEnvVariable(d2aVariableCommandArgs().Name("VARCMD_ENV"));
    EXPECT_FALSE(gone->Do());
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_GetEnv);
    EXPECT_EQ(LastMessage(), "environment variable does not exist");
    // Counts from SetUp on: the two successful commands added no error, the failed read exactly
    // one.
    EXPECT_TRUE(d2aGeneralGlobal::GetErrors().size() == 1u);
}

TEST_F(VariableCommands, AnEnvironmentThatRefusesIsReportedAsFailure)
{
    // POSIX setenv refuses a name containing '=', which makes the failure repeatable. The raw
    // message is compared whole, including its leading space and final newline.
    d2aSmrtPtr<d2aCommand_SetEnvironmentVariable> set =
        new d2aCommand_SetEnvironmentVariable(d2aVariableCommandArgs().Name("BAD=NAME").Value("v"));
    EXPECT_FALSE(set->Do());
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_SetEnv);
    EXPECT_EQ(LastMessage(), " SetEnv() Error: Could not set Environment variable BAD=NAME = v\n");
}
