/*
 * Checks how a d2aPathList expands references in a path, looks for files in its folders and writes
 * itself as text. The Expansion cases set variables in the program-wide map, then pass texts to
 * ExpandPath, which rewrites the path in place or returns false and keeps a message. The Search
 * cases create real folders and files and ask FindValidPath for names; its failures go to the
 * program-wide error list. Because map and error list outlive a single case, the fixtures clear
 * what they use there.
 */
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aPathList.h>
#include <derav2a/general/d2aVariableMap.h>

#include "TestEnvironment.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>

using generaltest::EnvScope;

namespace
{

// Variables and environment the expansion cases refer to.
class Expansion : public ::testing::Test
{
protected:
    Expansion() : m_env("PATHLIST_HOME", "/home/user")
    {
        Variables().SetVariableString("layers", "derav2alayers.cvg");
        // Both -x and x exist, so that %-x giving dash instead of ex proves a leading dash to be
        // part of the name.
        Variables().SetVariableString("-x", "dash");
        Variables().SetVariableString("x", "ex");
        Variables().SetVariableString("nested", "%{layers}/more");
        // The two endless variables hit different limits. self gains one letter a per pass, so it
        // stays short and the number of passes stops it. twice doubles its references per pass, so
        // the length stops it first.
        Variables().SetVariableString("self", "a%{self}");
        Variables().SetVariableString("twice", "%{twice}%{twice}");
        Variables().SetVariableString("cut", "head;tail");
    }
    // The map is shared, so names left in it would be visible to later tests.
    ~Expansion() override
    {
        for (const char* name : {"layers", "-x", "x", "nested", "self", "twice", "cut"})
            Variables().RemoveVariable(name);
    }
    static d2aVariableMap& Variables() { return d2aGeneralGlobal::GetVariableMap(); }

    d2aPathList list;

private:
    EnvScope m_env;
};

} // namespace

TEST_F(Expansion, ReferencesAreReplaced)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // The sign picks the source: $ reads the environment, % and @ read variables. Braces end a
    // name where the next character would otherwise belong to it, so ${PATHLIST_HOME}x gives
    // /home/userx instead of asking for PATHLIST_HOMEx.
    const Case cases[] = {
        {"plain/file.txt", "plain/file.txt"},
        {"$PATHLIST_HOME/a", "/home/user/a"},
        {"${PATHLIST_HOME}x", "/home/userx"},
        {"%layers", "derav2alayers.cvg"},
        {"%{layers}", "derav2alayers.cvg"},
        {"@{layers}", "derav2alayers.cvg"},
        {"/d/@layers", "/d/derav2alayers.cvg"},
        {"%-x", "dash"},
        // A "-" after the first character ends the name.
        {"%x-y", "ex-y"},
        // Values are expanded again in the next pass.
        {"%{nested}", "derav2alayers.cvg/more"},
        // Text after ";", a newline or a tab is dropped, also when a value
        // brings it in.
        {"first;second", "first"},
        {"first\nsecond", "first"},
        {"%{cut}", "head"},
    };
    for (const Case& c : cases) {
        // A copy, because ExpandPath writes its result into the string it is given.
        wxString path = c.text;
        EXPECT_TRUE(list.ExpandPath(path)) << c.text << ": " << list.GetErrorMessage();
        EXPECT_EQ(path, c.expected) << c.text;
    }
}

TEST_F(Expansion, FailuresLeaveThePathAndTellWhy)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // A blank after the sign and the end of the text both leave no name, so these two rows share
    // one message.
    const Case cases[] = {
        {"$PATHLIST_NOT_SET/a", "wrong environment Variable, environment does not exist"},
        {"%{layers", "wrong environment name, end brace missing"},
        {"% layers", "wrong name"},
        {"a/%", "wrong name"},
        {"%{missing}", "wrong Variable name, Variable does not exist"},
        // Variables that refer to themselves are cut off.
        {"%{self}", "variables refer to each other without end"},
        {"%{twice}", "expanded path too long"},
    };
    for (const Case& c : cases) {
        wxString path = c.text;
        EXPECT_FALSE(list.ExpandPath(path)) << c.text;
        // The caller's text has to survive even when earlier passes had already replaced
        // something, as with self and twice.
        EXPECT_EQ(path, c.text);
        EXPECT_EQ(list.GetErrorMessage(), c.message) << c.text;
    }
}

TEST_F(Expansion, NamesFromFilesDoNotReachTheEnvironment)
{
    wxString path = "$PATHLIST_HOME/a";
    // The environment variable is set, yet under VariablesOnly the reference is refused: the call
    // returns false instead of passing the text through as a success.
    EXPECT_FALSE(list.ExpandPath(path, wxPATH_NATIVE, d2aPathList::VariablesOnly));
    EXPECT_EQ(path, "$PATHLIST_HOME/a");
    path = "%{layers}";
    EXPECT_TRUE(list.ExpandPath(path, wxPATH_NATIVE, d2aPathList::VariablesOnly));
    EXPECT_EQ(path, "derav2alayers.cvg");
}

namespace
{

// Three folders, in list order, with files in some of them.
class Search : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = m_folder.Path();
        for (const char* folder : {"one", "two", "three"}) {
            ASSERT_TRUE(wxFileName::Mkdir(m_root + "/" + folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
            // The order of adding is the order of searching. Folder one stays empty and file.txt
            // lies in both two and three, so a result in two shows that the first match wins.
            list.Add(m_root + "/" + folder);
        }
        for (const char* file : {"two/file.txt", "three/file.txt", "three/sub/deep.txt", "direct.txt"})
            m_folder.Touch(file);
        // Errors left by earlier tests would spoil the checks for an empty list.
        TheGeneralGlobal->ClearErrors();
    }
    void TearDown() override { TheGeneralGlobal->ClearErrors(); }

    generaltest::TempFolder m_folder;
    wxString m_root;
    d2aPathList list;
    pelkotest::LogCapture log;
};

} // namespace

TEST_F(Search, TheNameItselfComesFirstThenTheFoldersInOrder)
{
    EXPECT_EQ(list.FindValidPath(m_root + "/direct.txt"), m_root + "/direct.txt");
    // An absolute name that does not exist is looked for by its file name.
    EXPECT_EQ(list.FindValidPath("/nowhere/file.txt"), m_root + "/two/file.txt");
    // A relative name keeps its folders below each search folder.
    EXPECT_EQ(list.FindValidPath("sub/deep.txt"), m_root + "/three/sub/deep.txt");
    // Tries that fail on the way leave no error as long as the search succeeds in the end.
    EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());
}

TEST_F(Search, NothingFoundIsReportedOnlyWhenAsked)
{
    EXPECT_EQ(list.FindValidPath("absent.txt", false), "");
    EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());

    EXPECT_EQ(list.FindValidPath("%{PathListNoSuchVariable}/file.txt", true), "");
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_FileCouldNotOpen);
    // The message quotes the name as it was asked for, with the reference unexpanded, followed by
    // the list in its text form.
    EXPECT_EQ(TheGeneralGlobal->GetLastError().GetRawMessage(),
              "valid Path not found for: %{PathListNoSuchVariable}/file.txt in path list: " +
                  list.GetAsString());
}

TEST_F(Search, ReferencesInFoldersAreExpanded)
{
    d2aGeneralGlobal::GetVariableMap().SetVariableString("PathListRoot", m_root);
    d2aPathList byVariable;
    // The folder enters the list as a reference and is expanded by the search, so the variable has
    // to exist when FindValidPath runs.
    byVariable.push_back("%{PathListRoot}/three");
    EXPECT_EQ(byVariable.FindValidPath("file.txt"), m_root + "/three/file.txt");
    d2aGeneralGlobal::GetVariableMap().RemoveVariable("PathListRoot");

    // Without folders a name that exists as it stands is still found, while a bare file name has
    // nowhere to be looked for.
    d2aPathList empty;
    EXPECT_EQ(empty.FindValidPath(m_root + "/two/file.txt"), m_root + "/two/file.txt");
    EXPECT_EQ(empty.FindValidPath("file.txt", false), "");
}

TEST(PathList, TextFormEndsEachFolderWithASemicolon)
{
    d2aPathList list;
    EXPECT_EQ(list.GetAsString(), "");
    list.push_back("/a");
    EXPECT_EQ(list.GetAsString(), "/a;");
    list.push_back("b");
    EXPECT_EQ(list.GetAsString(), "/a;b;");
}
