// Library files and folders: scanning, names, the write lock against
// another holder and another writer, saving, renaming, deleting, damaged
// files and finding an element again after a reload.
#include "LibrarySupport.h"
#include "Moza6/MOZA6.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/controller/RGL700.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>

#include <wx/checkbox.h>
#include <wx/dialog.h>

#include <regex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

using libtest::ElementNames;
using libtest::FileNames;
using libtest::WriteLibrary;
using pelkotest::TempDir;
using pelkotest::U;

namespace
{

// Writes directly through TempDir, not through LibraryFile, so the content need not be a library
// at all.
void Touch(const std::string& path, const std::string& bytes = "x")
{
    TempDir::Put(path, bytes);
}

} // namespace

// Two rescans follow the first listing. The first has to report one library of each kind (added,
// removed, modified), the second has to report nothing.
TEST(LibrariesDirectory, ScanListsByCharacterCodeThenAppendsAndReportsChanges)
{
    TempDir dir;
    // Written out of order, so the expected list cannot simply mirror the order of creation. By
    // character code 'A' (65) comes before 'a' (97) and 'b' (98), and names differing only in case
    // are two libraries.
    for (const char* name : {"b", "A", "a"})
        WriteLibrary(dir.Path(), name, {{"E1"}});
    // Three entries the listing has to leave out: a name that contains ".lib" but ends in ".lck",
    // another file type, and a folder that carries the library extension.
    Touch(dir.Path(".~$b.lib.lck"));
    Touch(dir.Path("notes.txt"));
    wxFileName::Mkdir(dir.Path("sub.lib"));

    LibrariesDirectory folder("Eigene", dir.Path(), false);
    EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"A", "a", "b"}));

    // Both pointers are taken before the disk changes, because the checks on removed and modified
    // compare with these very objects, not just with their names.
    LibraryFilePtr a = folder.FindLibFile("a");
    LibraryFilePtr b = folder.FindLibFile("b");
    ASSERT_TRUE(b->Load());
    // Another user rewrites b while it is loaded here; a vanishes, c comes.
    WriteLibrary(dir.Path(), "b", {{"E1"}, {"E2"}});
    wxRemoveFile(dir.Path("a.lib"));
    WriteLibrary(dir.Path(), "c", {});

    LibrariesDirectoryChanges changes;
    folder.Scan(&changes);
    EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"A", "b", "c"}));
    ASSERT_EQ(changes.added.size(), 1u);
    EXPECT_EQ(changes.added[0]->GetName(), "c");
    ASSERT_EQ(changes.removed.size(), 1u);
    EXPECT_EQ(changes.removed[0], a);
    ASSERT_EQ(changes.modified.size(), 1u);
    EXPECT_EQ(changes.modified[0], b);
    // Once reloaded, a scan of what it just saw changes nothing.
    ASSERT_TRUE(b->Unload() && b->Load());
    EXPECT_EQ(ElementNames(*b), (std::vector<std::string>{"E1", "E2"}));
    // The same changes object goes in again while it still holds one entry per list, so the empty
    // result also requires Scan to drop the entries of the previous call.
    folder.Scan(&changes);
    EXPECT_TRUE(changes.added.empty() && changes.removed.empty() && changes.modified.empty());
}

TEST(LibrariesDirectory, EmptyOrMissingFolderHoldsNoLibraries)
{
    EXPECT_TRUE(LibrariesDirectory("Gemeinsame", "", false).GetLibFiles().empty());
    EXPECT_TRUE(LibrariesDirectory("Gemeinsame", "/nonexistent/folder", false).GetLibFiles().empty());
}

TEST(LibraryName, ForbiddenCharactersAreListedOnceInTheirOrder)
{
    // The listing follows a fixed order, not the order in the name: "wer?*" has the question mark
    // first but gives "* ?". A repeated character counts once, so "a|b|c" gives a single bar. The
    // results are separated by one space.
    const struct {
        const char* name;
        const char* listed;
    } cases[] = {
        {"Heizung", ""}, {"a:b", ":"}, {"wer?*", "* ?"}, {"a|b|c", "|"}, {"<\"x\">/\\", "\\ / \" < >"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LibraryNameForbiddenCharacters(c.name), c.listed) << c.name;
}

// Three states of the lock file in turn: locked with an owner text, locked without one, and
// present but locked by nobody. Only the last lets the library take the lock.
TEST(LibraryFile, LockHeldByAnotherNamesItsOwner)
{
    TempDir dir;
    WriteLibrary(dir.Path(), "Heizung", {{"E1"}});
    LibraryFile library(wxFileName(dir.Path(), "Heizung", "lib"), false);

    FileLock other;
    ASSERT_TRUE(other.Lock(library.GetFileName(), "kollege"));
    EXPECT_FALSE(library.LockForExclusiveWriteAccess());
    EXPECT_EQ(library.GetLastError(), U("Bibliothek 'Heizung' ist zum Bearbeiten durch 'kollege' gesperrt."));
    EXPECT_FALSE(library.IsLockedForExclusiveWriteAccess());
    other.Unlock();

    // An empty owner text cannot name anyone.
    const int fd = ::open(FileLock::LockFilePath(library.GetFileName()).fn_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    // An flock lock belongs to the open file description, so this descriptor blocks a second open
    // of the same file even within one process. Nothing is written through it, which leaves no
    // owner to name.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_FALSE(library.LockForExclusiveWriteAccess());
    EXPECT_EQ(library.GetLastError(),
              U("Bibliothek 'Heizung' ist zum Bearbeiten durch einen anderen Benutzer gesperrt."));
    ::close(fd);

    // A lock file its holder left behind is free.
    ASSERT_TRUE(library.LockForExclusiveWriteAccess()) << library.GetLastError();
    {
        // The limiter is handed a lock that is already held. The end of its scope has to give the
        // lock back and remove the lock file, as the two checks after the block require.
        LibraryFileLockLimiter limiter(&library);
        EXPECT_TRUE(wxFileName::FileExists(FileLock::LockFilePath(library.GetFileName())));
    }
    EXPECT_FALSE(library.IsLockedForExclusiveWriteAccess());
    EXPECT_FALSE(wxFileName::FileExists(FileLock::LockFilePath(library.GetFileName())));
}

// The foreign write happens while the library holds its lock, so the lock alone cannot prevent it.
// Save has to notice that the file on disk is no longer the one that was loaded.
TEST(LibraryFile, RewriteBetweenLockAndSaveIsNotOverwritten)
{
    TempDir dir;
    WriteLibrary(dir.Path(), "Heizung", {{"E1"}});
    LibraryFile library(wxFileName(dir.Path(), "Heizung", "lib"), false);
    ASSERT_TRUE(library.Load());
    ASSERT_TRUE(library.LockForExclusiveWriteAccess());

    // A program that ignores lock files writes the same number of bytes
    // within the same time stamp: the file is another file all the same.
    const std::string path = dir.Path("Heizung.lib");
    // Kept so that the time stamps can be put back after the file has been replaced.
    struct stat before;
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    std::string foreign = TempDir::Read(path);
    // "E1" and "E9" are both two bytes long, so the file size stays equal.
    foreign.replace(foreign.find("E1"), 2, "E9");
    const std::string temporary = dir.Path("foreign.tmp");
    TempDir::Put(temporary, foreign);
    // Renaming over the path puts the temporary file's inode in its place. Writing into the
    // existing file would have kept the inode, and with it the one difference that is left besides
    // the content and the change time.
    ASSERT_EQ(::rename(temporary.c_str(), path.c_str()), 0);
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    // Restores access and modification time to the nanosecond values read before, so a comparison
    // of size and modification time alone would take the file for unchanged.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);

    EXPECT_FALSE(library.IsUpToDate());
    libtest::AppendElement(library, libtest::MakeElement("E2", d2aDrawingId_normal()));
    EXPECT_FALSE(library.Save());
    EXPECT_EQ(
        library.GetLastError(),
        U("Unerwarteter Fehler.\nBibliothek 'Heizung' wurde in der Zwischenzeit von einem anderen Benutzer "
          "bearbeitet."));
    // A refused save does not give up the lock; releasing it stays with the caller.
    EXPECT_TRUE(library.IsLockedForExclusiveWriteAccess());
    EXPECT_EQ(TempDir::Read(path), foreign);
}

TEST(LibraryFile, SaveRenameAndDelete)
{
    TempDir dir;
    WriteLibrary(dir.Path(), "Alt", {{"E1"}, {"E2"}});
    LibraryFile library(wxFileName(dir.Path(), "Alt", "lib"), false);
    ASSERT_TRUE(library.Load());
    EXPECT_TRUE(library.IsUpToDate());
    EXPECT_EQ(ElementNames(library), (std::vector<std::string>{"E1", "E2"}));

    // Saving without the lock is refused.
    {
        // Limited to this block, since only the save without a lock is expected to raise an
        // assertion. The text looked for is part of the failed condition.
        pelkotest::ExpectAsserts asserts;
        EXPECT_FALSE(library.Save());
        EXPECT_TRUE(asserts.Saw("m_filelock"));
    }
    EXPECT_EQ(library.GetLastError(), U("Unerwarteter Fehler."));

    ASSERT_TRUE(library.LockForExclusiveWriteAccess());
    // The new name is represented by a LibraryFile of its own, with no file on disk yet. Its lock
    // is taken before Rename, so both the old and the new name are held during the change.
    LibraryFile target(wxFileName(dir.Path(), "Neu", "lib"), false);
    ASSERT_TRUE(target.LockForExclusiveWriteAccess());
    ASSERT_TRUE(library.Rename(target)) << library.GetLastError();
    EXPECT_EQ(library.GetName(), "Neu");
    EXPECT_FALSE(wxFileName::FileExists(dir.Path("Alt.lib")));
    // The name is also stored inside the document, so moving the file is not enough: the content
    // has to be written anew with the new name.
    EXPECT_NE(TempDir::Read(dir.Path("Neu.lib")).find("<libraryname>Neu</libraryname>"), std::string::npos);
    EXPECT_EQ(ElementNames(library), (std::vector<std::string>{"E1", "E2"}));
    // The library has to remember the state of the file it has just written, otherwise the next
    // Save would mistake its own rename for a foreign change.
    EXPECT_TRUE(library.IsUpToDate());
    // Each now holds the lock of the other's name.
    EXPECT_EQ(target.GetName(), "Alt");
    // Releasing target therefore frees "Alt". The lock file of "Neu" must survive this, because
    // library now depends on it for the Save and Delete that follow.
    target.ReleaseExclusiveWriteAccess();
    EXPECT_TRUE(wxFileName::FileExists(FileLock::LockFilePath(wxFileName(dir.Path("Neu.lib")))));
    EXPECT_TRUE(library.Save()) << library.GetLastError();

    ASSERT_TRUE(library.Delete()) << library.GetLastError();
    EXPECT_FALSE(library.IsLoaded());
    EXPECT_FALSE(wxFileName::FileExists(dir.Path("Neu.lib")));
}

// Runs two failing writes, one in Save and one in Rename. Each is followed by a successful Save,
// which shows that the library is still usable and still locked.
TEST(LibraryFile, FailedWriteLeavesTheFileAsItWas)
{
    TempDir dir;
    WriteLibrary(dir.Path(), "Heizung", {{"E1"}});
    const std::string before = TempDir::Read(dir.Path("Heizung.lib"));
    LibraryFile library(wxFileName(dir.Path(), "Heizung", "lib"), false);
    ASSERT_TRUE(library.Load());
    ASSERT_TRUE(library.LockForExclusiveWriteAccess());
    libtest::AppendElement(library, libtest::MakeElement("E2", d2aDrawingId_normal()));
    // Sets the flag explicitly, so that the later checks see it survive the failed save and be
    // cleared by the successful one.
    library.GetDocument()->Modify(true);

    // The interceptor is static and thus applies to every LibraryFile until it is reset. Between
    // setting and resetting it only EXPECT is used: a failing ASSERT would leave the function
    // early and keep it active for the tests that run afterwards.
    LibraryFile::SetWriteInterceptor([](const LibraryFile&) { return false; });
    pelkotest::LogCapture log;
    EXPECT_FALSE(library.Save());
    LibraryFile::SetWriteInterceptor(nullptr);
    EXPECT_TRUE(log.Contains("Heizung.lib"));
    EXPECT_EQ(TempDir::Read(dir.Path("Heizung.lib")), before);
    // What is not on disk stays marked as not saved.
    EXPECT_TRUE(library.GetDocument()->IsModified());
    // The lock still holds the file as it was: the next save goes through.
    EXPECT_TRUE(library.Save()) << library.GetLastError();
    EXPECT_FALSE(library.GetDocument()->IsModified());

    // A rename whose write fails keeps the old name, file and lock.
    LibraryFile target(wxFileName(dir.Path(), "Neu", "lib"), false);
    ASSERT_TRUE(target.LockForExclusiveWriteAccess());
    LibraryFile::SetWriteInterceptor([](const LibraryFile&) { return false; });
    EXPECT_FALSE(library.Rename(target));
    LibraryFile::SetWriteInterceptor(nullptr);
    EXPECT_EQ(library.GetLastError(),
              wxString::Format(U("Die Datei '%s' konnte nicht umbenannt werden in '%s'."),
                               dir.Path("Heizung.lib"), dir.Path("Neu.lib")));
    EXPECT_EQ(library.GetName(), "Heizung");
    // The name in the document is checked separately from the file name, since a rename changes
    // both and a failed one has to leave both as they were.
    EXPECT_EQ(library.GetDocument()->GetLibraryName(), "Heizung");
    EXPECT_FALSE(wxFileName::FileExists(dir.Path("Neu.lib")));
    EXPECT_TRUE(library.Save()) << library.GetLastError();
}

TEST(LibraryFile, ReadOnlyLibraryIsNeverWritten)
{
    TempDir dir;
    WriteLibrary(dir.Path(), "Standard", {{"E1"}});
    LibraryFile library(wxFileName(dir.Path(), "Standard", "lib"), true);
    ASSERT_TRUE(library.Load());
    pelkotest::ExpectAsserts asserts;
    // The unary plus turns each lambda into a plain function pointer. Without it the three lambdas
    // would have three different types, and the braced list could not be deduced.
    for (const auto& change :
         {+[](LibraryFile& f) { return f.Save(); }, +[](LibraryFile& f) { return f.Delete(); },
          +[](LibraryFile& f) { return f.Create(); }}) {
        EXPECT_FALSE(change(library));
        EXPECT_EQ(library.GetLastError(), U("Unerwarteter Fehler."));
    }
    // No lock is held here, which is reason enough for Save to fail. The assertion text shows that
    // the read-only condition was what stopped a call.
    EXPECT_TRUE(asserts.Saw("!IsReadOnly()"));
    EXPECT_TRUE(wxFileName::FileExists(dir.Path("Standard.lib")));
}

TEST(LibraryFile, DamagedOrForeignFileLoadsNothing)
{
    TempDir dir;
    WriteLibrary(dir.Path(), "Gut", {{"E1"}, {"E2"}});
    std::string damaged = TempDir::Read(dir.Path("Gut.lib"));
    // Keeps the first two thirds, so the XML breaks off before its closing tags: 900 bytes would
    // become 600.
    damaged.resize(damaged.size() * 2 / 3);
    TempDir::Put(dir.Path("Kaputt.lib"), damaged);
    std::string project = TempDir::Read(dir.Path("Gut.lib"));
    // 22 is the length of the searched text: 9 for the opening tag, 3 for "lib", 10 for the
    // closing tag. The file stays well-formed XML and differs only in its purpose.
    project.replace(project.find("<purpose>lib</purpose>"), 22, "<purpose>rgl</purpose>");
    TempDir::Put(dir.Path("Projekt.lib"), project);

    pelkotest::LogCapture log;
    LibraryFile broken(wxFileName(dir.Path(), "Kaputt", "lib"), false);
    EXPECT_FALSE(broken.Load());
    EXPECT_FALSE(broken.IsLoaded());
    EXPECT_TRUE(log.Contains("line"));
    EXPECT_TRUE(log.Contains(dir.Path("Kaputt.lib")));
    // A failed load must not touch the file, so the damaged content is still there byte for byte.
    EXPECT_EQ(TempDir::Read(dir.Path("Kaputt.lib")), damaged);

    // Cleared so that the messages about the first file cannot satisfy the check for the second.
    log.Clear();
    LibraryFile foreign(wxFileName(dir.Path(), "Projekt", "lib"), false);
    EXPECT_FALSE(foreign.Load());
    EXPECT_FALSE(foreign.IsLoaded());
    EXPECT_TRUE(log.Contains((U("Die Bibliothek '") + dir.Path("Projekt.lib") +
                              U("' konnte nicht geladen werden.\nDas Dateiformat wird nicht unterstützt."))
                                 .utf8_string()));
}

// The elements are, in order, "Pumpe" normal, "Pumpe" physical and "Regelung" programming. The
// shared name forces the drawing id to decide between the first two; the third can be found under
// a different drawing id only through its controller family.
TEST(LibraryFile, ElementIsFoundAgainByNameAndDrawingIdOrByFamily)
{
    TempDir dir;
    WriteLibrary(dir.Path(), "Lib", {{"Pumpe", d2aDrawingId_normal()}, {"Pumpe", d2aDrawingId_physical()}});
    LibraryFile library(wxFileName(dir.Path(), "Lib", "lib"), false);
    ASSERT_TRUE(library.Load());
    // A template holding a current-generation controller, made for another
    // drawing kind than the one asked for.
    d2aCameleon* withController = libtest::MakeElement("Regelung", d2aDrawingId_programming());
    withController->GetDiagram(true)->GetDrawing()->GetRootObject()->Append(new RGL700);
    libtest::AppendElement(library, withController);
    ASSERT_TRUE(library.LockForExclusiveWriteAccess());
    ASSERT_TRUE(library.Save());
    library.ReleaseExclusiveWriteAccess();
    ASSERT_TRUE(library.Unload());
    ASSERT_TRUE(library.Load());

    // Fetched after the reload, because the checks below compare pointers and need the objects
    // read from the file. The pointer withController from before Unload is not used again.
    const std::vector<d2aCameleon*> elements = library.GetElements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(LibElementCharacteristics::DetermineReglerFamily(*elements[0]), ReglerFamily_None);
    EXPECT_EQ(LibElementCharacteristics::DetermineReglerFamily(*elements[2]), ReglerFamily_Q9);
    EXPECT_EQ(library.FindElement(LibElementCharacteristics("Pumpe", d2aDrawingId_physical())), elements[1]);
    EXPECT_EQ(library.FindElement(LibElementCharacteristics("Pumpe", d2aDrawingId_normal())), elements[0]);
    // The name is compared with regard to case.
    EXPECT_EQ(library.FindElement(LibElementCharacteristics("pumpe", d2aDrawingId_normal())), nullptr);
    LibElementCharacteristics controller("Regelung", d2aDrawingId_normal());
    EXPECT_EQ(library.FindElement(controller), nullptr);
    // Name and drawing id are the same as in the failed search just before; the family alone turns
    // the miss into a hit.
    controller.m_family = ReglerFamily_Q9;
    EXPECT_EQ(library.FindElement(controller), elements[2]);
    EXPECT_EQ(LibElementCharacteristics(*elements[2]).m_family, ReglerFamily_Q9);
}

namespace
{

// A library of three energy meters as the program wrote them before 1.0.15:
// the Modbus block holds its channels but no settings.
void WriteOldModbusLibrary(const std::string& folder, const char* version)
{
    {
        // The library is first written in the current format by LibraryFile itself, then its text
        // is cut back to the old form. The inner block ends the object before the file is changed
        // behind its back. A failing ASSERT in here returns from this helper only, not from the
        // calling test.
        LibraryFile library(wxFileName(folder, "Alt", "lib"), false);
        ASSERT_TRUE(library.LockForExclusiveWriteAccess());
        ASSERT_TRUE(library.Create());
        for (const char* name : {"Zaehler1", "Zaehler2", "Zaehler3"}) {
            d2aCameleon* element = libtest::MakeElement(name, d2aDrawingId_programming());
            element->GetDiagram(true)->GetDrawing()->GetRootObject()->Append(new MOZA6);
            libtest::AppendElement(library, element);
        }
        ASSERT_TRUE(library.Save());
        library.ReleaseExclusiveWriteAccess();
        library.Unload();
    }
    std::string text = TempDir::Read(folder + "/Alt.lib");
    // Replaces the text of every version element, whatever it was, so the caller alone decides
    // which program version the file claims.
    text = std::regex_replace(text, std::regex("<version>[^<]*</version>"),
                              std::string("<version>") + version + "</version>");
    // Group 1 is the opening tag of the Modbus block, followed by one or more "wert" elements
    // directly after it. Replacing the match with "$1" keeps the tag and drops that run; the match
    // ends at the first other element, so what follows stays in the block.
    const std::regex settings("(<rgl block=\"Modbus\">)(\\s*<wert [^>]*/>)+");
    // Without a match the replacement would quietly change nothing, and the file would still carry
    // its settings.
    ASSERT_TRUE(std::regex_search(text, settings));
    text = std::regex_replace(text, settings, "$1");
    TempDir::Put(folder + "/Alt.lib", text);
}

// Collects one value per meter, in the order of the library's elements. Only direct children of
// the root object are looked at, which is where WriteOldModbusLibrary puts the meters; objects of
// other types are skipped.
std::vector<int> ModbusRoles(const LibraryFile& library)
{
    std::vector<int> roles;
    for (d2aCameleon* element : library.GetElements()) {
        d2aCanvasObject* root = element->GetDiagram(false)->GetDrawing()->GetRootObject();
        for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
            if (auto* meter = wxDynamicCast(child.Get(), MOZA6))
                roles.push_back(meter->GetModbus()->m_Settings.m_MasterSlave.GetWert());
    }
    return roles;
}

// Answers the master/slave question with the button of id, the box for all
// elements ticked or not.
pelkotest::ModalAnswers::Answer RoleAnswer(int id, bool forAll)
{
    // Captures by value, because the answer runs later, when the dialog is shown and the arguments
    // of RoleAnswer are long gone.
    return [id, forAll](wxDialog* dialog) {
        // A std::function, since the lambda has to call itself by name. It searches depth first
        // and returns the first check box at any level below the window.
        std::function<wxCheckBox*(wxWindow*)> find = [&find](wxWindow* window) -> wxCheckBox* {
            for (wxWindow* child : window->GetChildren()) {
                if (auto* box = dynamic_cast<wxCheckBox*>(child))
                    return box;
                if (wxCheckBox* box = find(child))
                    return box;
            }
            return nullptr;
        };
        wxCheckBox* box = find(dialog);
        // EXPECT instead of ASSERT, as ASSERT would return without a value from a function that
        // has to return the id. Hence the null checks on box below.
        EXPECT_NE(box, nullptr);
        EXPECT_EQ(box ? box->GetLabel() : wxString(), "Alle Elemente in der Bibliothek");
        if (box)
            box->SetValue(forAll);
        return id;
    };
}

} // namespace

// Three runs over the same three meters: one answer for all, one answer each, and cancel. The old
// file is written anew before each run, because a completed load saves the settings and the
// question would not come up again.
TEST(LibraryFile, OldModbusLibraryAsksForTheRoleOnceForAllOrPerElement)
{
    TempDir dir;
    WriteOldModbusLibrary(dir.Path(), "1.0.14");
    {
        pelkotest::ModalAnswers answers;
        // "No" stands for role 1 and "Yes" for role 0. With the box ticked this one answer covers
        // all three meters, so one dialog gives {1, 1, 1}.
        answers.Then(RoleAnswer(wxID_NO, true));
        LibraryFile library(wxFileName(dir.Path(), "Alt", "lib"), false);
        ASSERT_TRUE(library.Load()) << library.GetLastError();
        EXPECT_EQ(answers.Shown(), 1u);
        EXPECT_EQ(ModbusRoles(library), (std::vector<int>{1, 1, 1}));
        EXPECT_TRUE(library.GetDocument()->GetCompletedOnLoad());
    }
    // The completed library was saved again, with the role.
    EXPECT_NE(TempDir::Read(dir.Path("Alt.lib")).find("<wert name=\"MaSl\" val=\"1\"/>"), std::string::npos);
    WriteOldModbusLibrary(dir.Path(), "1.0.14");
    {
        pelkotest::ModalAnswers answers;
        // With the box left unticked each meter asks for itself, in element order: yes, no, yes
        // becomes {0, 1, 0}.
        answers.Then(RoleAnswer(wxID_YES, false))
            .Then(RoleAnswer(wxID_NO, false))
            .Then(RoleAnswer(wxID_YES, false));
        LibraryFile library(wxFileName(dir.Path(), "Alt", "lib"), false);
        ASSERT_TRUE(library.Load()) << library.GetLastError();
        EXPECT_EQ(answers.Shown(), 3u);
        EXPECT_EQ(ModbusRoles(library), (std::vector<int>{0, 1, 0}));
    }
    WriteOldModbusLibrary(dir.Path(), "1.0.14");
    {
        // Cancelled: the library is not loaded.
        pelkotest::LogCapture log;
        pelkotest::ModalAnswers answers;
        // One cancel ends the whole load; the remaining two meters are not asked about.
        answers.Then(RoleAnswer(wxID_CANCEL, false));
        LibraryFile library(wxFileName(dir.Path(), "Alt", "lib"), false);
        EXPECT_FALSE(library.Load());
        EXPECT_EQ(answers.Shown(), 1u);
        EXPECT_TRUE(log.Contains("Missing Modbus settings (master/slave)"));
        EXPECT_TRUE(
            log.Contains("Bibliothek (Version 1.0.14): Elemente ohne Modbus-Einstellungen des Gerätes."));
    }
}

TEST(LibraryFile, ModbusLibraryFrom1015IsNeverAsked)
{
    TempDir dir;
    // The content is cut down just as in the test above; only the version differs, so it alone
    // decides whether the question is asked.
    WriteOldModbusLibrary(dir.Path(), "1.0.15");
    pelkotest::ModalAnswers answers;
    LibraryFile library(wxFileName(dir.Path(), "Alt", "lib"), false);
    // The settings are gone from this file, so every meter keeps the default.
    ASSERT_TRUE(library.Load()) << library.GetLastError();
    // No answer was prepared, as no dialog is expected. The count has to be checked as well, since
    // role 0 is also what a "Yes" would have given.
    EXPECT_EQ(answers.Shown(), 0u);
    EXPECT_EQ(ModbusRoles(library), (std::vector<int>{0, 0, 0}));
}
