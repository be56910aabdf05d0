/*
 * Checks how a controller and its drawing behave as one unit: writing and reading as project text,
 * passing over as a transfer, reporting unmatched signals, giving elements their owner, and having
 * the program replaced with undo and redo. The helpers build signals under a drawing's root, turn
 * a controller into text and read it back through the pelko reader and writer. Replacing a program
 * also acts on global state, the current document and the active view, so the tests set these up
 * first and put them back before they end. Pointers that become null with their object show that
 * nothing keeps a released controller alive.
 */
#include "ElementPinsSupport.h"
#include "ProjectTextSupport.h"
#include "TestController.h"
#include "TestSupport.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "model/ZocoSignal.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <gtest/gtest.h>
#include <wx/intl.h>

#include <sstream>
#include <unistd.h>

namespace
{

// The root takes the signal over through Append, so the returned pointer is valid while the root
// holds it.
ZocoSignal* NewSignal(d2aCanvasObject* root, SignalTyp typ, const wxString& name)
{
    auto* signal = new ZocoSignal(root, false, typ);
    signal->SetSignalName(name);
    root->Append(signal);
    return signal;
}

// SaveText clears the marks of an earlier read first and fails the running test if the writer
// reports an error, so the returned text needs no check of its own.
std::string Saved(Regler& controller)
{
    return projecttext::SaveText(controller);
}

// Reads into a controller the caller has made, which lets the caller choose its class. False is
// the reader's own verdict on the text.
bool Load(const std::string& text, Regler& controller)
{
    std::istringstream stream(text);
    d2aIOHandlerPelkoIn in;
    return in.Load(stream, &controller);
}

// The search goes on one character after each find, so overlapping finds count: "aa" is found
// twice in "aaa". An empty part would give the length plus one.
std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A project document made current for the time of a test.
struct CurrentDocument {
    CurrentDocument() : processor(new d2aDocumentCommandProcessor), document(new ZoDocument)
    {
        // Kept before it is replaced, and by a counting pointer, so that it survives until the
        // destructor puts it back.
        previous = TheDocviewGlobal->GetDocviewCommandProcessor();
        TheDocviewGlobal->SetDocviewCommandProcessor(processor.Get());
        processor->SetCurrentDocument(document.Get());
    }
    ~CurrentDocument()
    {
        // Cleared while the document still exists: members go in reverse order after this body,
        // the document first and the processor last.
        processor->SetCurrentDocument(nullptr);
        TheDocviewGlobal->SetDocviewCommandProcessor(previous.Get());
    }
    d2aSmrtPtr<d2aDocumentCommandProcessor> processor;
    d2aSmrtPtr<d2aDocumentCommandProcessor> previous;
    d2aSmrtPtr<ZoDocument> document;
};

} // namespace

// The source identity of a new controller is its process and an address that tells it from others
// alive at the same time.
TEST(Regler, ANewControllerAndItsLikeness)
{
    d2aSmrtPtr<TestController> first = new TestController;
    d2aSmrtPtr<TestController> second = new TestController;
    EXPECT_FALSE(first->IsModified());
    EXPECT_FALSE(first->GetTransfer());
    EXPECT_EQ(first->GetSrcProcId(), std::int64_t(getpid()));
    EXPECT_NE(first->GetSrcAddr(), second->GetSrcAddr());
    // Without an object to go into, the controller falls back to its root.
    EXPECT_EQ(first->PushInto(nullptr), first->Root());

    first->SetTransfer(true);
    first->m_program = 5;
    // The likeness takes over the transfer mark and the source identity but not the program:
    // m_program is 5 in the first and 0 in the new one.
    d2aSmrtPtr<Regler> like = first->CreateNewLike();
    ASSERT_TRUE(like);
    EXPECT_TRUE(like->GetTransfer());
    EXPECT_EQ(like->GetSrcAddr(), first->GetSrcAddr());
    EXPECT_EQ(static_cast<TestController*>(like.Get())->m_program, 0);
}

// Pumpe is handed over twice and never taken, so it is reported with its count. Brenner has both
// sides and is left out. Kessel is taken but not handed over, and its unused signal does not count
// as the other side.
TEST(Regler, SignalCheckListsUnmatchedNamesWithTheirCounts)
{
    d2aSmrtPtr<TestController> controller = new TestController;
    d2aCanvasObject* root = controller->Root();
    NewSignal(root, SignalTyp::Nach, "Pumpe");
    NewSignal(root, SignalTyp::Nach, "Pumpe");
    NewSignal(root, SignalTyp::Nach, "Brenner");
    NewSignal(root, SignalTyp::Von, "Brenner");
    NewSignal(root, SignalTyp::Von, "Kessel");
    NewSignal(root, SignalTyp::Unbenutzt, "Kessel");

    wxArrayString report;
    controller->CheckSignals(*root->GetChildObjectList(), report);
    ASSERT_EQ(report.size(), 2u);
    // The number that chooses singular or plural is that of the signals, 2, not of the names, 1.
    // The expected text goes through the translation as well, so the test does not depend on the
    // language.
    EXPECT_EQ(report[0], wxGetTranslation("Signal-Übergabe ohne zugehörige Signal-Übernahme:",
                                          "Signal-Übergaben ohne zugehörige Signal-Übernahme:", 2) +
                             "\n    Pumpe (2x)\n");
    // A name that occurs once is listed without a count.
    EXPECT_EQ(report[1], wxGetTranslation("Signal-Übernahme ohne zugehörige Signal-Übergabe:",
                                          "Signal-Übernahmen ohne zugehörige Signal-Übergabe:", 1) +
                             "\n    Kessel\n");
    // Would fail if a translation gave both headings the same text.
    EXPECT_NE(report[0], report[1]);

    report.clear();
    // With no names to list, not even the heading is added.
    controller->AppendReport(wxArrayString(), report, "heading");
    EXPECT_TRUE(report.empty());
}

TEST(Regler, TheDrawingIsWrittenOnceAndReadWithOrWithoutItsWrapper)
{
    elementtest::UseConnectionRules();
    d2aSmrtPtr<TestController> controller = new TestController;
    NewSignal(controller->Root(), SignalTyp::Von, "A");
    const std::string text = Saved(*controller);
    // One reference to the drawing as an attribute, so the drawing is not written a second time
    // from another place.
    EXPECT_EQ(Count(text, " drawing=\""), 1u);
    EXPECT_EQ(Count(text, "<drawing>"), 2u); // ours and the drawing's own root wrapper

    for (bool wrapped : {true, false}) {
        std::string source = text;
        if (!wrapped) {
            // The outer wrapper: the first start and the last end tag.
            source.erase(source.find("<drawing>"), 9);
            // 9 and 10 are the lengths of the two tags. Searching from the front and from the back
            // leaves the inner pair, which belongs to the drawing's root, in place.
            source.erase(source.rfind("</drawing>"), 10);
        }
        d2aSmrtPtr<TestController> read = new TestController;
        ASSERT_TRUE(Load(source, *read)) << wrapped;
        d2aDrawing* drawing = read->GetDrawing();
        ASSERT_TRUE(drawing);
        // Reading must build a drawing of its own, with the controller read as its parent.
        EXPECT_NE(drawing, controller->GetDrawing());
        EXPECT_EQ(drawing->GetParent(), read.Get());
        // The drawing's id is checked just for the text that has the wrapper.
        if (wrapped) {
            EXPECT_EQ(drawing->GetDrawingId().GetName(), "d2aDrawingId_programming");
        }
        ASSERT_EQ(drawing->GetRootObject()->GetChildObjectsCount(), 1u);
        auto* signal =
            wxDynamicCast(drawing->GetRootObject()->GetChildObjectList()->front().Get(), ZocoSignal);
        ASSERT_TRUE(signal);
        EXPECT_EQ(signal->GetSignalName(), "A");
    }

    std::string broken = text;
    // The replacement has the same length but no longer matches its start tag, so the text is not
    // well-formed and reading has to fail.
    broken.replace(broken.rfind("</drawing>"), 10, "</drawinx>");
    pelkotest::LogCapture log;
    d2aSmrtPtr<TestController> failed = new TestController;
    EXPECT_FALSE(Load(broken, *failed));
}

namespace
{

// Runs the reader by hand, because ReadTransfer works on a reader that is already started: stream,
// start, read, reset. The result is kept over the reset. The stream is declared first and so
// outlives the reader that points to it.
bool ReadTransferText(const std::string& source, Regler& into)
{
    std::istringstream in(source);
    d2aIOHandlerPelkoIn reader;
    reader.SetStream(&in);
    reader.InitializeLoad();
    const bool ok = into.ReadTransfer(reader);
    reader.ResetLoad();
    return ok;
}

} // namespace

// Found by fuzzing: a controller inside the drawing it refers to made a
// ring of drawing, root, controller and drawing that was never freed.
TEST(Regler, ATransferWhoseDrawingHoldsItsOwnControllerIsRefusedAndFreed)
{
    // Controller 10 refers to drawing 12, whose root 13 holds controller 14, which refers to
    // drawing 12 again.
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelko srcprocid=\"1\" srcaddr=\"2\">"
        "<o classname=\"Regler\" id=\"10\" drawing=\"12\"><drawing><o classname=\"d2aDrawing\" id=\"12\">"
        "<drawing><o classname=\"d2aCanvasObject\" id=\"13\">"
        "<o classname=\"Regler\" id=\"14\" drawing=\"12\"></o>"
        "</o></drawing></o></drawing></o></pelko>";
    // These pointers do not keep their objects alive and turn null when those are freed. They
    // stand outside the block so they can be asked after the controller is gone.
    d2aAutoZeroPtr<d2aDrawing> drawing;
    d2aAutoZeroPtr<d2aCanvasObject> inner;
    {
        pelkotest::LogCapture log;
        d2aSmrtPtr<Regler> received = new Regler;
        ReadTransferText(text, *received);
        EXPECT_TRUE(log.Contains("holds its own controller"));
        drawing = received->GetDrawing();
        ASSERT_TRUE(drawing);
        ASSERT_EQ(drawing->GetRootObject()->GetChildObjectsCount(), 1u);
        inner = drawing->GetRootObject()->GetChildObjectList()->front().Get();
        auto* innerRegler = dynamic_cast<Regler*>(inner.Get());
        ASSERT_TRUE(innerRegler);
        // The ring is broken at this one link: the inner controller stays a child of the root but
        // gets no drawing, while the outer one keeps its own.
        EXPECT_EQ(innerRegler->GetDrawing(), nullptr);
    }
    // The block released the only owner, so anything still alive here would be held by a ring.
    EXPECT_FALSE(drawing);
    EXPECT_FALSE(inner);
}

// 0x123456789 is 4886718345 in decimal and needs more than 32 bits, so an address cut short on
// writing or reading would be noticed.
TEST(Regler, TheTransferElementCarriesTheSourceIdentity)
{
    d2aSmrtPtr<TestController> controller = new TestController;
    NewSignal(controller->Root(), SignalTyp::Nach, "B");
    controller->SetSource(4711, 0x123456789LL);
    std::ostringstream stream;
    d2aIOHandlerPelkoOut out;
    out.SetStream(&stream);
    // WriteTransfer writes just its own element; start and end of the document are up to the
    // caller. The flush comes before the text is taken from the stream.
    out.InitializeSave();
    out.WriteStartDocument("1.0", "UTF-8", true);
    controller->WriteTransfer(out);
    out.WriteEndDocument();
    out.Flush();
    const std::string text = stream.str();
    EXPECT_NE(text.find("<pelko srcprocid=\"4711\" srcaddr=\"4886718345\""), std::string::npos) << text;

    const auto read = ReadTransferText;
    d2aSmrtPtr<TestController> received = new TestController;
    ASSERT_TRUE(read(text, *received));
    EXPECT_EQ(received->GetSrcProcId(), 4711);
    EXPECT_EQ(received->GetSrcAddr(), 0x123456789LL);
    EXPECT_EQ(received->Root()->GetChildObjectsCount(), 1u);

    std::string other = text;
    // Start and end tag are renamed alike, so the text stays well-formed and is refused for the
    // name of its element alone.
    other.replace(other.find("<pelko"), 6, "<pelkx");
    other.replace(other.find("</pelko"), 7, "</pelkx");
    pelkotest::LogCapture log;
    d2aSmrtPtr<TestController> refused = new TestController;
    EXPECT_FALSE(read(other, *refused));
}

// A signal gets its controller in an update pass of the drawing, not on being appended; until then
// GetRegler is null.
TEST(Regler, UpdatePassesGiveElementsTheirControllerAndClearModified)
{
    d2aSmrtPtr<TestController> controller = new TestController;
    // The first pass of a new drawing sets up its layers.
    controller->GetDrawing()->UpdatePendingObjects();
    ZocoSignal* signal = NewSignal(controller->Root(), SignalTyp::Nach, "C");
    EXPECT_EQ(signal->GetRegler(), nullptr);
    // Set by hand so that the check below shows the passes clearing it.
    controller->SetModified(true);
    EXPECT_TRUE(controller->GetDrawing()->GetUpdatesPending());
    // A new child may change the layers first: a pass of its own.
    for (int pass = 0; pass < 3 && controller->GetDrawing()->UpdatePendingObjects(); ++pass) {
    }
    EXPECT_EQ(signal->GetRegler(), controller.Get());
    EXPECT_FALSE(controller->IsModified());
    // The pass marked the element changed, so its shown name followed.
    EXPECT_EQ(signal->GetShownName(), "C");

    // A walk over the controller goes into its drawing.
    d2aSmrtPtr<TestController> other = new TestController;
    // Started at the controller itself, the walk must still find the signal and overwrite the
    // owner it already has.
    d2aWalker_SetRegler(other.Get()).Start(controller.Get());
    EXPECT_EQ(signal->GetRegler(), other.Get());
}

// Elements inside the appearances of a symbol placed in the drawing are the
// controller's as well: the walk goes through the instance into them.
TEST(Regler, TheOwnerWalkReachesElementsInsideSymbolInstances)
{
    // Diagram and symbol each have a drawing with elements of their own, and neither is a child of
    // the controller's root. The instance appended there is the only way to them.
    d2aSmrtPtr<TestController> controller = new TestController;
    d2aSmrtPtr<d2aCameleon> cameleon = new d2aCameleon("gruppe");
    d2aDiagram* diagram = cameleon->GetDiagram(true);
    d2aSymbol* symbol = cameleon->GetSymbol(true);
    ASSERT_TRUE(diagram && diagram->GetDrawing() && symbol && symbol->GetDrawing());
    ZocoSignal* inDiagram = NewSignal(diagram->GetDrawing()->GetRootObject(), SignalTyp::Nach, "innen");
    ZocoSignal* inSymbol = NewSignal(symbol->GetDrawing()->GetRootObject(), SignalTyp::Von, "innen");
    // Made from the diagram alone, yet the element in the symbol has to be reached too.
    auto* instance = new d2aCameleonInst(0, 0, diagram);
    controller->Root()->Append(instance);
    EXPECT_EQ(inDiagram->GetRegler(), nullptr);

    d2aWalker_SetRegler(controller.Get()).Start(controller->Root());
    EXPECT_EQ(inDiagram->GetRegler(), controller.Get());
    EXPECT_EQ(inSymbol->GetRegler(), controller.Get());
}

TEST(Regler, ReplacingTheProgramAlternatesProgramsRootsAndTheShownObject)
{
    // Declared before the controller, so the document is still current when the controller and its
    // history go.
    CurrentDocument current;
    d2aSmrtPtr<TestController> controller = new TestController;
    controller->m_program = 1;
    NewSignal(controller->Root(), SignalTyp::Nach, "alt");
    d2aSmrtPtr<TestController> changed = new TestController;
    changed->m_program = 2;
    NewSignal(changed->Root(), SignalTyp::Nach, "neu");
    NewSignal(changed->Root(), SignalTyp::Von, "neu");

    // Joins the names in the order of the children, so two signals called neu give "neu;neu;". The
    // cast relies on the root holding nothing but signals.
    const auto names = [&controller] {
        wxString text;
        for (const d2aCanvasObjectPtr& child : *controller->Root()->GetChildObjectList())
            text += static_cast<ZocoSignal*>(child.Get())->GetSignalName() + ";";
        return text;
    };
    d2aCanvasObject* oldRoot = controller->Root();
    d2aCanvasCommandProcessor* processor = controller->Processor();
    processor->Submit(new d2aCommand_ReglerReplaceProgram(controller.Get(), changed.Get()), true);
    // Released right after the submit: from here on the command has to keep by itself what undo
    // and redo need.
    changed = nullptr;
    d2aCanvasObject* newRoot = controller->Root();
    EXPECT_NE(newRoot, oldRoot);
    EXPECT_EQ(controller->m_program, 2);
    EXPECT_EQ(names(), "neu;neu;");
    EXPECT_TRUE(controller->IsModified());
    EXPECT_EQ(current.document->GetShowObject(), newRoot);
    // The signals came from the other controller's drawing and must belong to this one now.
    for (const d2aCanvasObjectPtr& child : *newRoot->GetChildObjectList())
        EXPECT_EQ(static_cast<Zoco*>(child.Get())->GetRegler(), controller.Get());

    // Undo, redo, undo: the second undo shows that a redo leaves the command able to go back
    // again.
    for (int step = 0; step < 3; ++step) {
        const bool backToOld = step % 2 == 0;
        if (backToOld)
            processor->Undo();
        else
            processor->Redo();
        EXPECT_EQ(controller->m_program, backToOld ? 1 : 2) << step;
        EXPECT_EQ(names(), backToOld ? "alt;" : "neu;neu;") << step;
        // The same two root objects take turns; neither is built anew, so pointers into them stay
        // good across undo and redo.
        EXPECT_EQ(controller->Root(), backToOld ? oldRoot : newRoot) << step;
        EXPECT_EQ(current.document->GetShowObject(), controller->Root()) << step;
    }
    // The command lives in the history of the controller's own drawing:
    // letting the controller go frees it, its drawing and the history.
    const d2aAutoZeroPtr<TestController> gone = controller.Get();
    controller = nullptr;
    EXPECT_FALSE(gone);
}

namespace
{

// A controller whose programming drawing has pages, as every model's has.
class PagedController : public TestController
{
public:
    // The drawing replaces the one the base class set up and takes the id of a programming
    // drawing.
    explicit PagedController(std::int32_t pagesX = 1)
    {
        d2aSmrtPtr<ZoDrawing> drawing = new ZoDrawing;
        drawing->SetDrawingId(d2aDrawingId_programming());
        drawing->SetPagesX(pagesX);
        SetDrawing(drawing.Get());
    }
    Regler* CreateNewObject() const override { return new PagedController; }
    // The cast holds because the constructor put a ZoDrawing in; a drawing of another class set
    // later would break it.
    ZoDrawing& Pages() const { return *static_cast<ZoDrawing*>(GetDrawing()); }
};

} // namespace

// An import that added a page column brings the column along, the view of
// the drawing scrolls over it, and undo takes both back.
TEST(Regler, ReplacingTheProgramCarriesItsPageGridIntoTheView)
{
    // The grids differ in both directions: 2 columns and the default 2 rows against 3 and 3.
    CurrentDocument current;
    d2aSmrtPtr<PagedController> controller = new PagedController(2);
    d2aSmrtPtr<PagedController> changed = new PagedController(3);
    changed->Pages().SetPagesY(3);
    NewSignal(changed->Root(), SignalTyp::Nach, "neu");

    auto* frame = new wxFrame(nullptr, wxID_ANY, "pages", wxDefaultPosition, wxSize(400, 300));
    auto* canvas = new d2aCanvas(frame, wxID_ANY, wxDefaultPosition, wxSize(300, 200));
    canvas->SetDrawing(controller->GetDrawing());
    // As the program's views are: they scroll over the pages only.
    canvas->SetLimitToScrollMaximum(true);
    // The command is given two controllers and no view, so the canvas is made the active one here.
    d2aCanvasGlobals->SetActiveDrawingPart(canvas->GetDrawingPart());
    const auto scrollsOver = [&canvas](const ZoDrawing& pages) {
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        pages.GetPageScrollArea(minX, minY, maxX, maxY);
        return canvas->GetScrollMaxX() == maxX && canvas->GetScrollMaxY() == maxY;
    };
    // From millimetres to drawing units, a hundred to one: 196 mm would give 19600.
    const double cellW = controller->Pages().GetPrintableWidth() * 100;
    {
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        controller->Pages().GetPageScrollArea(minX, minY, maxX, maxY);
        // Gives the view the scroll range of the old grid, the state that undo has to bring back.
        canvas->SetScrollMaximum(minX, minY, maxX, maxY);
    }

    d2aCanvasCommandProcessor* processor = controller->Processor();
    processor->Submit(new d2aCommand_ReglerReplaceProgram(controller.Get(), changed.Get()), true);
    changed = nullptr;
    EXPECT_EQ(controller->Pages().GetPagesX(), 3);
    EXPECT_EQ(controller->Pages().GetPagesY(), 3);
    // The scroll area ends 1000 after the last column; with cells of 19600 that is 59800. The
    // number is spelled out because scrollsOver compares with the drawing's own answer and would
    // not notice if that were wrong.
    EXPECT_DOUBLE_EQ(canvas->GetScrollMaxX(), 3 * cellW + 1000);
    EXPECT_TRUE(scrollsOver(controller->Pages()));

    processor->Undo();
    EXPECT_EQ(controller->Pages().GetPagesX(), 2);
    EXPECT_EQ(controller->Pages().GetPagesY(), 2);
    EXPECT_DOUBLE_EQ(canvas->GetScrollMaxX(), 2 * cellW + 1000);
    EXPECT_TRUE(scrollsOver(controller->Pages()));

    processor->Redo();
    EXPECT_EQ(controller->Pages().GetPagesX(), 3);
    EXPECT_TRUE(scrollsOver(controller->Pages()));

    // The global pointer and the drawing are taken off the canvas before the frame goes. Destroy
    // may delete a top-level window later, and the canvas with it, when the controller's drawing
    // is already gone.
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    canvas->SetDrawing(nullptr);
    frame->Destroy();
}
