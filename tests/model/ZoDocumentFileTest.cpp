// The project file: a new project's outside world, the page setup record,
// saving and reopening, refused and damaged files, the version rule, old
// class names and cameleons no instance uses.
#include "ModalDrive.h"
#include "ProjectFileSupport.h"
#include "TempDir.h"
#include "TestController.h"
#include "TestSupport.h"
#include "model/ZoDrawing.h"
#include "model/ZoTempFileOutput.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filedlg.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

using pelkotest::TempDir;
using projectfile::NewProject;

namespace
{

// Saves the document into memory with the project file's output handler. A failed save marks the
// running test as failed but still returns what was written so far. The document is taken
// non-const because saving can change it: a main object that has left the root is given up during
// this call.
std::string ProjectText(ZoDocument& document)
{
    std::ostringstream stream;
    d2aIOHandlerPelkoOut out;
    EXPECT_TRUE(out.Save(stream, &document));
    return stream.str();
}

// Gives null when the main object is missing or is no cameleon, so callers check the result before
// they go on to the drawing.
d2aDiagram* WorldDiagram(ZoDocument& document)
{
    auto* world = wxDynamicCast(document.GetMain(), d2aCameleon);
    return world ? world->GetDiagram() : nullptr;
}

// Cuts out a piece of text with both markers included. In "a<p x/>b" with "<p" and "/>" the start
// is 1 and the end 5, so 5 + 2 - 1 = 6 characters come back: "<p x/>". Without the first marker
// the result is empty; without the second it runs to the end of the text.
std::string Between(const std::string& text, const std::string& from, const std::string& to)
{
    const size_t start = text.find(from);
    if (start == std::string::npos)
        return std::string();
    const size_t end = text.find(to, start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end + to.size() - start);
}

} // namespace

// Makes a project and then a library and compares what each starts with. The project asks once for
// its device, places it as the single child of the outside world and shows its drawing; the
// library asks nothing, has an empty outside world and no object to show.
TEST(ZoDocumentNew, ProjectHasTheOutsideWorldWithItsDeviceAndALibraryNone)
{
    int asked = 0;
    d2aSmrtPtr<ZoDocument> project = NewProject(ZoDocument::PurposeProject, &asked);
    EXPECT_EQ(asked, 1);
    auto* world = wxDynamicCast(project->GetMain(), d2aCameleon);
    ASSERT_TRUE(world);
    EXPECT_EQ(world->GetName(), "outsideRGL");
    d2aDiagram* diagram = world->GetDiagram();
    ASSERT_TRUE(diagram && diagram->GetDrawing());
    EXPECT_EQ(diagram->GetName(), "The outside world");
    EXPECT_EQ(diagram->GetDrawing()->GetName(), "outsideRGL");
    EXPECT_EQ(diagram->GetDrawing()->GetDrawingId(), d2aDrawingId_physical());
    d2aCanvasObject* outside = diagram->GetDrawing()->GetRootObject();
    ASSERT_EQ(outside->GetChildObjectsCount(), 1u);
    // front() is valid here because the child count was asserted to be 1 just before; on an empty
    // list it would be undefined.
    auto* device = wxDynamicCast(outside->GetChildObjectList()->front().Get(), Regler);
    ASSERT_TRUE(device);
    EXPECT_EQ(project->GetShowObject(), device->GetDrawing()->GetRootObject());
    // The translated name goes on with a placeholder after its fixed part, so just the text before
    // the percent sign is compared. That way the check holds whatever is filled in there and in
    // whatever language the test runs.
    EXPECT_TRUE(project->GetTitle().StartsWith(wxGetTranslation("unnamed").BeforeFirst('%')));
    EXPECT_EQ(project->GetFilename().GetFullName(), project->GetTitle());
    EXPECT_TRUE(wxDynamicCast(project->GetDrawing(), ZoDrawing));

    // Set back to 0 so that the project's one question is not counted for the library.
    asked = 0;
    d2aSmrtPtr<ZoDocument> library = NewProject(ZoDocument::PurposeLibrary, &asked);
    EXPECT_EQ(asked, 0);
    ASSERT_TRUE(WorldDiagram(*library));
    EXPECT_EQ(WorldDiagram(*library)->GetDrawing()->GetRootObject()->GetChildObjectsCount(), 0u);
    EXPECT_FALSE(library->GetShowObject());
}

// A closed project gives up the cameleon root even when something still
// holds its drawing; closing another project leaves the root alone.
TEST(ZoDocumentNew, ClosingTheProjectOfTheCameleonRootClearsIt)
{
    // The order matters: the document made last owns the cameleon root, which the assertion below
    // confirms before anything is closed.
    d2aSmrtPtr<ZoDocument> other = new ZoDocument;
    d2aSmrtPtr<ZoDocument> current = new ZoDocument;
    // Holding the drawing keeps its root object alive past the end of the document. The root can
    // then become null just because the document gave it up, not because the drawing went away
    // with it.
    const d2aSmrtPtr<d2aDrawing> kept = current->GetDrawing();
    ASSERT_EQ(d2aCameleon::GetCameleonRoot(), kept->GetRootObject());
    other = nullptr;
    EXPECT_EQ(d2aCameleon::GetCameleonRoot(), kept->GetRootObject());
    current = nullptr;
    EXPECT_EQ(d2aCameleon::GetCameleonRoot(), nullptr);
}

// Sends the event for a new document by hand, with a device chooser that answers false as a
// cancelled dialog would, and reads the outcome from the event itself.
TEST(ZoDocumentNew, CancelledDialogFailsTheNewDocument)
{
    ZoDocument::SetDeviceChooser([](wxWindow*, int, d2aSmrtPtr<Regler>&) { return false; });
    d2aSmrtPtr<ZoDocument> document = new ZoDocument;
    d2aDocumentEvent created(d2aEVT_DOC_NEW, wxFileName(), 0, document->GetId());
    created.SetEventObject(document.Get());
    document->ProcessEvent(created);
    // The chooser belongs to the class, not to this document, so it would still refuse devices in
    // later tests if it were not taken back here, ahead of the check.
    ZoDocument::SetDeviceChooser(nullptr);
    EXPECT_FALSE(created.IsSuccess());
}

// Checks the page setup in two steps: first the exact text a fresh drawing writes, attribute order
// included, then a round trip through a file after the values were changed. The changed values
// differ from the defaults, so a value that is not read back shows up as its default.
TEST(ZoDocumentFile, NewDrawingWritesItsPageSetupAndReadsItBack)
{
    d2aSmrtPtr<ZoDocument> document = NewProject();
    const std::string text = ProjectText(*document);
    // The values of a new drawing, in their order.
    EXPECT_NE(
        text.find("<pagesetup headerL=\"\" headerM=\"$[Datei]\" headerR=\"\" footerL=\"\" "
                  "footerM=\"$[Seite] / $[Seiten]\" footerR=\"\" pageWidth=\"210\" pageHeight=\"297\" "
                  "pagesx=\"4\" pagesy=\"2\" orientation=\"1\" MarginTopLeftx=\"70\" MarginTopLefty=\"100\" "
                  "MarginBottomRightx=\"70\" MarginBottomRighty=\"100\" headerPosition=\"50\" "
                  "footerPosition=\"50\"/>"),
        std::string::npos)
        << text.substr(0, 1500);
    // The search text stops before the id of the main object, which differs from document to
    // document.
    const size_t head = text.find("<pelko classname=\"ZoDocument\" main=\"");
    EXPECT_NE(head, std::string::npos);
    for (const char* element : {"<title>", "<desc>", "<version>1.0.20</version>", "<purpose>rgl</purpose>"})
        EXPECT_NE(text.find(element), std::string::npos) << element;
    EXPECT_EQ(text.find("<libraryname>"), std::string::npos);

    ZoDrawing* top = document->GetTopDrawing();
    ASSERT_TRUE(top);
    HeaderFooterData header("header");
    // The ampersand, the angle brackets and the quotes have to be escaped inside an XML attribute;
    // the comparison after reading shows that they come back unchanged.
    header.SetTexts("A & <B>", "\"x\"", "$$5");
    top->SetHeader(header);
    top->SetPageSize(297, 420);
    top->SetPagesX(3);
    top->SetPagesY(5);
    top->SetOrientation(ZoDrawing::Landscape);
    // The order is left, top, right, bottom, as the getters below show. Four different numbers
    // make a swapped pair visible.
    top->SetMargins(11, 12, 13, 14);
    top->SetHeaderPosition(21);
    top->SetFooterPosition(22);
    TempDir dir;
    projectfile::Templates templates;
    ASSERT_TRUE(templates.SaveAs(*document, dir.Path("plan.pdw")));
    d2aSmrtPtr<ZoDocument> read = templates.Open(dir.Path("plan.pdw"));
    ASSERT_TRUE(read);
    ZoDrawing* back = read->GetTopDrawing();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetHeader(), header);
    EXPECT_EQ(back->GetFooter(), top->GetFooter());
    EXPECT_EQ(back->GetPageWidth(), 297);
    EXPECT_EQ(back->GetPageHeight(), 420);
    EXPECT_EQ(back->GetPagesX(), 3);
    EXPECT_EQ(back->GetPagesY(), 5);
    EXPECT_EQ(back->GetOrientation(), ZoDrawing::Landscape);
    EXPECT_EQ(back->GetMarginLeft(), 11);
    EXPECT_EQ(back->GetMarginTop(), 12);
    EXPECT_EQ(back->GetMarginRight(), 13);
    EXPECT_EQ(back->GetMarginBottom(), 14);
    EXPECT_EQ(back->GetHeaderPosition(), 21);
    EXPECT_EQ(back->GetFooterPosition(), 22);
}

// Files of older versions: an outside world before 1.0.6 did not name its
// kind of drawing, drawings before 1.0.13 had no units; and a file opens
// with nothing selected.
TEST(ZoDocumentFile, OlderDrawingsAreBroughtUpToDateAndNothingOpensSelected)
{
    // The drawing is given the normal kind and centimetres before the text is taken, so the file
    // holds values that the reader must replace for an old version and must keep for a newer one.
    d2aSmrtPtr<ZoDocument> document = NewProject();
    d2aDrawing* outside = WorldDiagram(*document)->GetDrawing();
    outside->SetDrawingId(d2aDrawingId_normal());
    outside->SetUnits("cm", "cm");
    d2aCanvasObject* device = outside->GetRootObject()->GetChildObjectList()->front().Get();
    device->SetSelected(true);
    const std::string good = ProjectText(*document);
    struct Case {
        const char* version;
        bool physical;
        const char* units;
    };
    TempDir dir;
    projectfile::Templates templates;
    // Each version sits at a border of the rules. 1.0.5 gets both the physical kind and
    // millimetres; 1.0.6 keeps the stored normal kind but still gets millimetres; 1.0.13 keeps
    // both stored values, normal and cm.
    for (const Case& c :
         {Case{"1.0.5", true, "mm"}, Case{"1.0.6", false, "mm"}, Case{"1.0.13", false, "cm"}}) {
        SCOPED_TRACE(c.version);
        std::string text = good;
        // Replaces the first "1.0.20" in the text, six characters long, so nothing written ahead
        // of the version element may contain that string. The new version may have another length.
        text.replace(text.find("1.0.20"), 6, c.version);
        TempDir::Put(dir.Path("old.pdw"), text);
        d2aSmrtPtr<ZoDocument> read = templates.Open(dir.Path("old.pdw"));
        ASSERT_TRUE(read);
        ASSERT_TRUE(WorldDiagram(*read));
        d2aDrawing* world = WorldDiagram(*read)->GetDrawing();
        EXPECT_EQ(world->GetDrawingId() == d2aDrawingId_physical(), c.physical);
        EXPECT_EQ(world->GetUnits(), c.units);
        ASSERT_EQ(world->GetRootObject()->GetChildObjectsCount(), 1u);
        EXPECT_FALSE(world->GetRootObject()->GetChildObjectList()->front()->GetSelected());
    }
}

// A main object that no longer stands in the top root is given up: the
// file names the top root instead.
TEST(ZoDocumentFile, AMainCameleonTakenOutOfTheRootIsWrittenAsTheRoot)
{
    d2aSmrtPtr<ZoDocument> document = NewProject();
    d2aCanvasObject* root = document->GetDrawing()->GetRootObject();
    // The smart pointer keeps the cameleon alive after it leaves the list, so its address and id
    // can still be used for comparison.
    const d2aSmrtPtr<d2aObject> world = document->GetMain();
    ASSERT_TRUE(world);
    EXPECT_NE(ProjectText(*document).find("main=\"" + std::to_string(world->GetUniqueId()) + "\""),
              std::string::npos);
    d2aCanvasObjectList& children = *root->GetChildObjectList();
    // Takes the object out of the list directly, so the document is not told. The next save has to
    // notice by itself that its main object no longer stands in the root.
    children.remove_if([&](const d2aCanvasObjectPtr& child) { return child.Get() == world.Get(); });
    const std::string text = ProjectText(*document);
    EXPECT_NE(text.find("main=\"" + std::to_string(root->GetUniqueId()) + "\""), std::string::npos) << text;
    EXPECT_EQ(document->GetMain(), nullptr);
}

// Saves a project, opens it again and compares first the objects, then the bytes. Equal bytes also
// mean that the ids, such as the one in the main attribute, survive reading and writing.
TEST(ZoDocumentFile, SavedProjectOpensEqualAndSavesTheSameBytes)
{
    d2aSmrtPtr<ZoDocument> document = NewProject();
    TempDir dir;
    projectfile::Templates templates;
    const std::string path = dir.Path("anlage.pdw");
    ASSERT_TRUE(templates.SaveAs(*document, path));
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetTitle(), "anlage");
    const std::string first = TempDir::Read(path);

    d2aSmrtPtr<ZoDocument> read = templates.Open(path);
    ASSERT_TRUE(read);
    auto* world = wxDynamicCast(read->GetMain(), d2aCameleon);
    ASSERT_TRUE(world);
    EXPECT_EQ(world->GetName(), "outsideRGL");
    ASSERT_TRUE(WorldDiagram(*read));
    d2aCanvasObject* outside = WorldDiagram(*read)->GetDrawing()->GetRootObject();
    ASSERT_EQ(outside->GetChildObjectsCount(), 1u);
    auto* device = wxDynamicCast(outside->GetChildObjectList()->front().Get(), Regler);
    ASSERT_TRUE(device && device->GetDrawing());
    EXPECT_EQ(read->GetShowObject(), device->GetDrawing()->GetRootObject());
    EXPECT_TRUE(read->GetDocumentSaved());

    // Saving without a change writes nothing; after a change the same bytes.
    EXPECT_FALSE(read->Save());
    // Without this mark Save would return false again and the file would stay unwritten, so the
    // byte comparison would prove nothing.
    read->Modify(true);
    ASSERT_TRUE(read->Save());
    EXPECT_EQ(TempDir::Read(path), first);
}

// Opens a series of files that must all be refused. For each one no document comes back, the log
// holds the expected message and the bytes on disk are the same as before.
TEST(ZoDocumentFile, RefusedAndDamagedFilesGiveAMessageAndKeepTheFile)
{
    d2aSmrtPtr<ZoDocument> document = NewProject();
    const std::string good = ProjectText(*document);
    // Works on a copy, so the good text stays intact for the next case. The lambda refers to that
    // text and must not outlive it.
    auto withVersion = [&good](const std::string& version) {
        std::string text = good;
        text.replace(text.find("1.0.20"), 6, version);
        return text;
    };
    // The name matters as well as the bytes, since its extension tells a project from a library
    // and a library that is too new gets a message of its own. The message is a fragment that is
    // looked for in the log, not the full text.
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // The versions lie on both sides of the range that can be read: 1.0.21 is one step past the
    // current 1.0.20, 2.0 has a newer major number and 0.9.5 is too old. The misspelt end tag
    // makes the XML malformed, and an empty file is refused like one with a foreign root element.
    const Case cases[] = {
        {"cut.pdw", good.substr(0, good.size() / 2), "Sorry, could not Load file"},
        {"broken.pdw", std::string(good).replace(good.find("</title>"), 8, "</titel>"), "CVG parsing error"},
        {"newer.pdw", withVersion("1.0.21"), "Die Dateiversion 1.0.21 wird nicht unterst"},
        {"major.pdw", withVersion("2.0"), "Eine neuere Version von Pelko2"},
        {"old.pdw", withVersion("0.9.5"), "wird nicht mehr unterst"},
        {"newer.lib", withVersion("1.1.0"), "Die Bibliothek 'newer.lib' konnte nicht geladen werden."},
        {"other.pdw", "<?xml version=\"1.0\"?>\n<cvg classname=\"x\"/>",
         "keine Projekt- oder Bibliotheksdatei"},
        {"empty.pdw", "", "keine Projekt- oder Bibliotheksdatei"},
    };
    TempDir dir;
    projectfile::Templates templates;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Path(c.name);
        TempDir::Put(path, c.bytes);
        // Made anew for each file, so a message from an earlier case cannot satisfy this one.
        pelkotest::LogCapture log;
        EXPECT_FALSE(templates.Open(path));
        EXPECT_TRUE(log.Contains(c.message));
        EXPECT_EQ(TempDir::Read(path), c.bytes);
    }
}

// Opens files of the oldest, a middle and the current version without any error or warning. After
// reading, the document reports the current format version 1.0.20, whichever one the file carried.
TEST(ZoDocumentFile, VersionRuleAcceptsWhatItReadsAndATitlePastTheFirstBytes)
{
    d2aSmrtPtr<ZoDocument> document = NewProject();
    // The title is written ahead of the version, so 3000 characters push the version element far
    // back. A reader that looked for it in just the first bytes would miss it; the assertion on
    // position 500 confirms that the text really has this shape.
    document->SetTitle(wxString('T', 3000));
    const std::string good = ProjectText(*document);
    ASSERT_GT(good.find("<version>"), 500u);
    TempDir dir;
    projectfile::Templates templates;
    for (const char* version : {"1.0.20", "1.0.0", "1.0.13"}) {
        SCOPED_TRACE(version);
        std::string text = good;
        text.replace(text.find("1.0.20"), 6, version);
        TempDir::Put(dir.Path("v.pdw"), text);
        pelkotest::LogCapture log;
        d2aSmrtPtr<ZoDocument> read = templates.Open(dir.Path("v.pdw"));
        ASSERT_TRUE(read);
        EXPECT_EQ(log.CountAt(wxLOG_Error) + log.CountAt(wxLOG_Warning), 0u);
        EXPECT_EQ(read->GetFormatVersion(), "1.0.20");
        EXPECT_EQ(read->GetTitle(), wxString('T', 3000));
    }
}

// An editor that saved the file as UTF-8 with a byte-order mark: still the
// project it was.
TEST(ZoDocumentFile, AByteOrderMarkBeforeTheDeclarationIsReadPast)
{
    d2aSmrtPtr<ZoDocument> document = NewProject();
    document->SetTitle("Mit BOM");
    TempDir dir;
    // The three bytes stand directly before the XML declaration, where a parser that expects the
    // declaration at the very start would stumble.
    TempDir::Put(dir.Path("bom.pdw"), "\xEF\xBB\xBF" + ProjectText(*document));
    projectfile::Templates templates;
    pelkotest::LogCapture log;
    d2aSmrtPtr<ZoDocument> read = templates.Open(dir.Path("bom.pdw"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetTitle(), "Mit BOM");
    EXPECT_EQ(log.CountAt(wxLOG_Error), 0u);
}

// Up to version 1.0.0 the element class names of the older controller gain the prefix r500, so
// FunkLogik becomes r500FunkLogik, while the pin classes and d2aCameleon listed here keep their
// names. From 1.0.1 on FunkLogik already means the newer class and stays as it is.
TEST(ZoDocumentFile, OldClassNamesOfTheOlderController)
{
    struct Case {
        const char* name;
        d2aVersion version;
        const char* mapped;
    };
    const Case cases[] = {
        {"FunkInPin", d2aVersion(1, 0, 0), "FunkInPin"},
        {"FunkOutPin", d2aVersion(1, 0, 0), "FunkOutPin"},
        {"ZocoPinX", d2aVersion(1, 0, 0), "ZocoPinX"},
        {"FunkLogik", d2aVersion(1, 0, 0), "r500FunkLogik"},
        {"ZocoEingang", d2aVersion(0, 9, 9), "r500ZocoEingang"},
        {"d2aCameleon", d2aVersion(1, 0, 0), "d2aCameleon"},
        {"FunkLogik", d2aVersion(1, 0, 1), "FunkLogik"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d2aIOHandlerPelkoIn::MapClassName(c.name, c.version), c.mapped) << c.name;
}

// Puts one cameleon without an instance and one with an instance into a document of each purpose.
// The unused one must be missing from the project's text but present in the library's.
TEST(ZoDocumentFile, CameleonsWithoutInstancesAreLeftOutOfProjectsOnly)
{
    for (const std::int32_t purpose : {ZoDocument::PurposeProject, ZoDocument::PurposeLibrary}) {
        SCOPED_TRACE(purpose);
        d2aSmrtPtr<ZoDocument> document = NewProject(purpose);
        // AddToRoot names no root, so the one it uses has to be set to this document's before the
        // cameleons are made.
        d2aCameleon::SetCameleonRoot(document->GetDrawing()->GetRootObject());
        auto* orphan = new d2aCameleon("orphan");
        orphan->AddToRoot(true);
        auto* used = new d2aCameleon("used");
        used->AddToRoot(true);
        d2aSymbol* symbol = used->GetSymbol(true);
        // This instance in the outside world is what makes the cameleon count as used.
        WorldDiagram(*document)->GetDrawing()->GetRootObject()->Append(new d2aCameleonInst(0, 0, symbol));

        const std::string text = ProjectText(*document);
        EXPECT_NE(text.find("used"), std::string::npos);
        // Compares two truth values, so one line covers both purposes: the name is found exactly
        // when the document is a library.
        EXPECT_EQ(text.find("orphan") != std::string::npos, purpose == ZoDocument::PurposeLibrary);
        // The tag is gone again once the file is written.
        EXPECT_FALSE(orphan->IsTemporary());
        // Check flags left set by some earlier walk hide nothing: the save
        // clears them before it writes.
        d2aWalker_SetCheck(true).Start(document->GetDrawing());
        EXPECT_EQ(ProjectText(*document), text);
    }
}

// A save that gives up the main cameleon still untags what it tagged, or a
// cameleon would stay out of every later file, instances or not.
TEST(ZoDocumentFile, ACameleonLeftOutWhileTheMainOneGoesIsWrittenOnceItHasAnInstance)
{
    d2aSmrtPtr<ZoDocument> document = NewProject();
    d2aCanvasObject* root = document->GetDrawing()->GetRootObject();
    d2aCameleon::SetCameleonRoot(root);
    // Has no instance yet, so the first save tags it as temporary and leaves it out, and in that
    // same save the main cameleon is given up.
    auto* later = new d2aCameleon("laterUsed");
    later->AddToRoot(true);
    const d2aSmrtPtr<d2aObject> world = document->GetMain();
    root->GetChildObjectList()->remove_if(
        [&](const d2aCanvasObjectPtr& child) { return child.Get() == world.Get(); });

    EXPECT_EQ(ProjectText(*document).find("laterUsed"), std::string::npos);
    EXPECT_EQ(document->GetMain(), nullptr);
    EXPECT_FALSE(later->IsTemporary());

    // With an instance in place the same cameleon must now be written. A tag left over from the
    // first save would still hide it.
    root->Append(new d2aCameleonInst(0, 0, later->GetSymbol(true)));
    EXPECT_NE(ProjectText(*document).find("laterUsed"), std::string::npos);
}

// Changes one attribute of the page setup at a time in an otherwise good file, opens it and counts
// the errors. One bad value brings back the default page grid, but the header texts are kept.
TEST(ZoDocumentFile, PageSetupOfOldFilesAndValuesThatBreakThePageGrid)
{
    d2aSmrtPtr<ZoDocument> document = NewProject();
    HeaderFooterData header("header");
    // Differs from the default header, so the old file, which must ignore the stored texts, can be
    // told from one that reads them.
    header.SetTexts("L", "M", "R");
    document->GetTopDrawing()->SetHeader(header);
    const std::string good = ProjectText(*document);
    const std::string pagesetup = Between(good, "<pagesetup", "/>");
    ASSERT_FALSE(pagesetup.empty());
    // Edits the page setup element on its own and then puts it back, so the replacement cannot hit
    // the same characters elsewhere in the file. With an empty search text just the version
    // changes.
    auto changed = [&](const std::string& version, const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find("1.0.20"), 6, version);
        std::string setup = pagesetup;
        if (!from.empty())
            setup.replace(setup.find(from), from.size(), to);
        text.replace(text.find(pagesetup), pagesetup.size(), setup);
        return text;
    };
    TempDir dir;
    projectfile::Templates templates;
    // Writes the text to one reused file name and opens it. The number of errors must match
    // exactly, so a fault reported twice fails as well as one not reported.
    auto open = [&](const std::string& text, size_t errors) {
        TempDir::Put(dir.Path("p.pdw"), text);
        pelkotest::LogCapture log;
        d2aSmrtPtr<ZoDocument> read = templates.Open(dir.Path("p.pdw"));
        EXPECT_EQ(log.CountAt(wxLOG_Error), errors);
        return read;
    };
    // Before 1.0.3 the header and footer were not stored.
    d2aSmrtPtr<ZoDocument> old = open(changed("1.0.2", "", ""), 0);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->GetTopDrawing()->GetHeader().GetMiddle(), "$[Datei]");
    EXPECT_EQ(old->GetTopDrawing()->GetHeader().GetLeft(), "");

    // No columns, a paper of no width, margins wider than the paper: each
    // reads as the default, reported once per page setup.
    for (const auto& [from, to] :
         {std::pair{"pagesx=\"4\"", "pagesx=\"0\""}, std::pair{"pagesy=\"2\"", "pagesy=\"16\""},
          std::pair{"pageWidth=\"210\"", ""},
          std::pair{"MarginTopLeftx=\"70\"", "MarginTopLeftx=\"5000\""}}) {
        SCOPED_TRACE(to);
        d2aSmrtPtr<ZoDocument> read = open(changed("1.0.20", from, to), 1);
        ASSERT_TRUE(read);
        ZoDrawing* top = read->GetTopDrawing();
        EXPECT_EQ(top->GetPagesX(), 4);
        EXPECT_EQ(top->GetPagesY(), 2);
        EXPECT_EQ(top->GetPageWidth(), 210);
        EXPECT_EQ(top->GetMarginLeft(), 70);
        EXPECT_EQ(top->GetHeader(), header);
    }
}

namespace
{

// wxDir lists hidden entries and folders too by default, so a leftover temporary file would show
// up. The order of a directory listing is not fixed, hence the sort before comparing.
std::vector<std::string> FolderNames(const std::string& path)
{
    std::vector<std::string> names;
    wxDir dir(path);
    wxString name;
    for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name))
        names.push_back(name.ToStdString());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Saves over an existing file with a template whose write fails. The old content must remain, no
// second file may lie beside it, and the document must still count as not saved, so the user's
// changes are not taken for stored.
TEST(ZoDocumentSave, FailedWriteKeepsTheOldFileAndLeavesNoTemporary)
{
    TempDir dir;
    const std::string path = dir.Path("plan.pdw");
    TempDir::Put(path, "old content");
    d2aSmrtPtr<d2aDocumentTemplate> failing = projectfile::Templates::Failing();
    d2aSmrtPtr<ZoDocument> document = NewProject();
    document->SetDocumentTemplate(failing.Get());
    pelkotest::LogCapture log;
    EXPECT_FALSE(document->SaveAs(wxFileName(path), d2aDocument::saveAsNoDialog));
    EXPECT_TRUE(log.Contains("konnte nicht gespeichert werden"));
    EXPECT_EQ(TempDir::Read(path), "old content");
    EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{"plan.pdw"});
    EXPECT_TRUE(document->IsModified() || !document->GetDocumentSaved());
}

// A project never saved asks for a name: a name without extension gets the
// template's, the title becomes the bare name; saving again unmodified
// writes nothing.
TEST(ZoDocumentSave, ANewProjectIsSavedAsTheChosenNameWithItsExtension)
{
    TempDir dir;
    projectfile::Templates templates;
    d2aSmrtPtr<ZoDocument> document = NewProject();
    document->SetDocumentTemplate(templates.For("plan.pdw"));
    // Save writes nothing for an unmodified document, so the mark is needed to reach the file
    // dialog.
    document->Modify(true);
    {
        // The prepared answer lives just for this block. It gives a name without extension, and
        // the count of 1 shows that the dialog came up once.
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(dir.Path("plan"), [](wxFileDialog* files) {
            EXPECT_EQ(files->GetMessage(), "Speichern unter");
            EXPECT_TRUE(files->HasFlag(wxFD_OVERWRITE_PROMPT));
        }));
        EXPECT_TRUE(document->Save());
        EXPECT_EQ(answers.Shown(), 1u);
    }
    const std::string path = dir.Path("plan.pdw");
    EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{"plan.pdw"});
    // rfind with position 0 looks at the start of the text alone, so this asks whether the file
    // begins with the XML declaration.
    EXPECT_EQ(TempDir::Read(path).rfind("<?xml ", 0), 0u);
    EXPECT_EQ(document->GetTitle(), "plan");
    EXPECT_EQ(document->GetFilename().GetFullPath(), path);
    EXPECT_FALSE(document->IsModified());
    // Overwrites the saved file by hand, so that a write by the second Save would be noticed even
    // if it stored the same project again.
    TempDir::Put(path, "kept");
    EXPECT_FALSE(document->Save());
    EXPECT_EQ(TempDir::Read(path), "kept");
}

// A child process replaces the file over and over until the parent kills it at a random moment.
// Whatever the moment, the target must hold one of the two contents in full, not a mixture or a
// shortened one.
TEST(ZoDocumentSave, KilledWhileSavingTheTargetIsTheOldOrTheNewFile)
{
    TempDir dir;
    const std::string path = dir.Path("plan.pdw");
    // Two contents large enough that a write takes several system calls.
    const std::string a(300000, 'a'), b(300000, 'b');
    TempDir::Put(path, a);
    // A fixed seed gives the same series of waiting times in each run; the exact point where the
    // kill lands still depends on the system.
    std::srand(67);
    // Each wait lies between 0 and 19999 microseconds, so 200 rounds take about two seconds. A
    // round starts with the file the last one left, which may be either content.
    for (int round = 0; round < 200; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no end, so the child cannot run on into the rest of the test; SIGKILL
            // ends it without any cleanup code. It writes b first, for i = 0, and then a and b in
            // turn, so the first commit already changes the file.
            for (int i = 0;; ++i) {
                ZoTempFileOutput file(wxString::FromUTF8(path));
                const std::string& text = i % 2 ? a : b;
                file.GetStream().write(text.data(), std::streamsize(text.size()));
                file.Commit();
            }
        }
        ::usleep(useconds_t(std::rand() % 20000));
        ::kill(child, SIGKILL);
        // Waiting for the child comes before reading: once it has ended, nothing can replace the
        // file during the check, and no dead process is left behind for each round.
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = TempDir::Read(path);
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    }
}
