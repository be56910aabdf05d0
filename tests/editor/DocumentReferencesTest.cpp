// Objects that refer to another canvas document: the link text edited in
// place and opened with Control and Shift, the marker that the mouse never
// takes, and the library picture that follows the referenced drawing.
#include "EditTestSupport.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aWalkerFilter.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/editor/d2aCanvasDocumentReference.h>
#include <derav2a/editor/d2aCanvasDocumentReferenceAsText.h>
#include <derav2a/editor/d2aCentralCanvasCommandProcessor.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <gtest/gtest.h>
#include <wx/uri.h>

namespace
{

// Covers three kinds of object that refer to a canvas document: a link text, a marker and a
// library picture. Mouse handling is tested by sending a hand-made event straight to the object,
// with no tool between, and reading whether it was passed on. Editing uses the tool and the
// command processor of the fixture, so each change can be undone and counted. The paths name files
// that the tests do not create; what matters is the name a document or text carries.
class DocumentReferenceTest : public canvastest::EditFixture
{
protected:
    // A mouse event on the object; true when something took it.
    bool Press(d2aCanvasObject* object, bool ctrl, bool shift)
    {
        d2aIterC ic(m_part.Get());
        // Has a name so that it lives until the method ends; a temporary would be gone before the
        // event is sent.
        const d2aIterCU partLevel(ic, d2aAffineMatrix());
        wxMouseEvent mouse(wxEVT_LEFT_DOWN);
        mouse.SetLeftDown(true);
        mouse.SetControlDown(ctrl);
        mouse.SetShiftDown(shift);
        d2aCanvasObjectMouseEvent event(&ic, object, d2aHitHow{}, 0, 0, mouse);
        object->ProcessEvent(event);
        // A handler that passes an event on calls Skip, so an event left unskipped counts as
        // taken.
        return !event.GetSkipped();
    }
};

d2aCanvasDocument* DocumentOfFile(const wxString& path)
{
    // Returned as a bare pointer; the callers put it into a d2aSmrtPtr at once.
    auto* document = new d2aCanvasDocument;
    document->SetFilename(wxFileName(path), false);
    return document;
}

} // namespace

TEST_F(DocumentReferenceTest, TheLinkTextIsEditedAsAWholePathAndUndoneAsOneStep)
{
    auto* link =
        new d2aCanvasDocumentReferenceAsText(wxFileName("/plans/a/plan.cvg"), 0, 0, d2aFont(), 0, true, 9);
    Parent()->Append(link);
    // The edit runs on an object of its own, which holds the whole path while the link shows only
    // "plan". EndEdit carries the result back to the link.
    auto* copy = wxDynamicCast(link->StartEdit(m_tool.Get(), 1, 0), d2aCanvasDocumentReferenceAsText);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetText(), "/plans/a/plan.cvg");
    EXPECT_FALSE(copy->FindLocalProperty(d2aCanvasObject::PropIdObjecttip));
    copy->SetText("/plans/b/other.cvg");
    copy->EndEdit();
    // From the one new path come four things: the shown text without folder and extension
    // ("other"), the file name, the URI, and the tip, which names only the folder.
    EXPECT_EQ(link->GetText(), "other");
    EXPECT_EQ(link->GetFileName().GetFullPath(), "/plans/b/other.cvg");
    EXPECT_EQ(link->GetURI().BuildURI(), "file:/plans/b/other.cvg");
    const auto* tip = d2aCanvasObject::PropIdObjecttip->GetPropertyValue(link).Get();
    ASSERT_TRUE(wxDynamicCast(tip, d2aText));
    EXPECT_EQ(static_cast<const d2aText*>(tip)->GetText(), "file:///plans/b/");
    // The old link comes back with what it showed.
    ASSERT_TRUE(Processor()->Undo());
    // A single Undo restores both path and shown text, so the two belong to one command.
    EXPECT_EQ(link->GetFileName().GetFullPath(), "/plans/a/plan.cvg");
    EXPECT_EQ(link->GetText(), "plan");
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(link->GetText(), "other");
    // An unchanged path adds no step; a locked text is not edited at all.
    const std::size_t steps = Processor()->GetRootGroup()->GetCommands().size();
    auto* again = link->StartEdit(m_tool.Get(), 1, 0);
    ASSERT_TRUE(again);
    // EndEdit without a SetText before it: the path is the same as at the start, and the number of
    // commands must stay as counted.
    again->EndEdit();
    EXPECT_EQ(Processor()->GetRootGroup()->GetCommands().size(), steps);
    d2aCanvasObject::PropIdEditable->SetValue(link, false);
    EXPECT_FALSE(link->DoStartEdit(1, 0));
}

TEST_F(DocumentReferenceTest, ControlAndShiftOpenTheReferencedDocument)
{
    // The smart pointer keeps the former processor alive while another one is installed; it is put
    // back at the end of the test.
    d2aSmrtPtr<d2aDocumentCommandProcessor> saved = TheDocviewGlobal->GetDocviewCommandProcessor();
    d2aSmrtPtr<d2aCentralCanvasCommandProcessor> central = new d2aCentralCanvasCommandProcessor;
    TheDocviewGlobal->SetDocviewCommandProcessor(central.Get());
    // The error list is shared by the process. It is emptied here so that the checks below see
    // only errors of this test, and again at the end so that the expected one does not reach later
    // tests.
    TheGeneralGlobal->ClearErrors();
    d2aSmrtPtr<d2aCanvasDocument> document = DocumentOfFile("/nowhere/plan.cvg");
    d2aSmrtPtr<d2aCanvasDocumentReferenceAsText> link =
        new d2aCanvasDocumentReferenceAsText(document.Get(), 0, 0, d2aFont(), 0, true, 9);
    EXPECT_EQ(link->GetText(), "plan");
    EXPECT_EQ(link->GetDocument(), document.Get());
    // Plain clicks and Control alone go on to the text as for any text.
    EXPECT_FALSE(Press(link.Get(), false, false));
    EXPECT_FALSE(Press(link.Get(), true, false));
    // The errors serve as witness: opening this file fails with an entry, so an empty list shows
    // that neither click tried to open it.
    EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());
    // With both the file is opened: here no template can read it.
    EXPECT_TRUE(Press(link.Get(), true, true));
    EXPECT_FALSE(d2aGeneralGlobal::GetErrors().empty());
    // A text made from a file name refers to no document.
    d2aSmrtPtr<d2aCanvasDocumentReferenceAsText> named =
        new d2aCanvasDocumentReferenceAsText(wxFileName("/nowhere/plan.cvg"), 0, 0, d2aFont(), 0, true, 9);
    // Same path and same keys as for the link above, but without a document behind the text the
    // event is passed on.
    EXPECT_FALSE(Press(named.Get(), true, true));
    d2aSmrtPtr<d2aCanvasDocumentReferenceAsText> none =
        new d2aCanvasDocumentReferenceAsText(nullptr, 0, 0, d2aFont(), 0, true, 9);
    EXPECT_EQ(none->GetText(), "not specified");
    TheDocviewGlobal->SetDocviewCommandProcessor(saved.Get());
    TheGeneralGlobal->ClearErrors();
}

TEST_F(DocumentReferenceTest, TheMarkerHoldsItsDocumentAndTakesEveryMouseEvent)
{
    d2aSmrtPtr<d2aCanvasDocument> document = DocumentOfFile("/plans/heat room/plan.cvg");
    d2aSmrtPtr<d2aCanvasDocumentReference2> marker = new d2aCanvasDocumentReference2(3, 4, document.Get());
    EXPECT_EQ(marker->GetURI().BuildURI(), "file:/plans/heat%20room/plan.cvg");
    EXPECT_TRUE(marker->FindLocalProperty(d2aCanvasObject::PropIdObjecttip));
    // Taken even without Control and Shift, where the link text passes a plain click on.
    EXPECT_TRUE(Press(marker.Get(), false, false));
    d2aSmrtPtr<d2aCanvasDocumentReference2> clone =
        wxDynamicCast(marker->Clone(d2aCanvasObject::CloneDeep), d2aCanvasDocumentReference2);
    ASSERT_TRUE(clone);
    // Even a deep clone points to the same document; the document itself is not copied.
    EXPECT_EQ(clone->GetDocument(), document.Get());
    // Made by name it refers to nothing and carries no link.
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("d2aCanvasDocumentReference2"));
    // release hands the object over to the smart pointer below. If both pointers kept it, it would
    // be deleted twice.
    auto* empty = dynamic_cast<d2aCanvasDocumentReference2*>(made.release());
    ASSERT_TRUE(empty);
    const d2aSmrtPtr<d2aCanvasDocumentReference2> held(empty);
    EXPECT_FALSE(empty->GetDocument());
    EXPECT_TRUE(empty->GetURI().BuildURI().empty());
}

TEST_F(DocumentReferenceTest, ThePictureIsNamedByItsDocumentAndFollowsItsDrawing)
{
    d2aSmrtPtr<d2aCanvasDocument> document = DocumentOfFile("/plans/plan.cvg");
    d2aSmrtPtr<d2aCanvasDocumentReference> picture =
        new d2aCanvasDocumentReference(0, 0, document.Get(), 50, d2aFont(), 20, 20);
    // The picture keeps the extension in its name, "plan.cvg", where a link text to such a file
    // shows "plan".
    EXPECT_EQ(picture->GetName(), "plan.cvg");
    EXPECT_EQ(picture->GetNameText()->GetText(), "plan.cvg");
    // The very root object of the drawing, not a copy, so a change in the drawing concerns the
    // picture directly.
    EXPECT_EQ(picture->GetLibraryObject(), document->GetDrawing()->GetRootObject());
    d2aSmrtPtr<d2aCanvasDocument> unnamed = new d2aCanvasDocument;
    d2aSmrtPtr<d2aCanvasDocumentReference> printable =
        new d2aCanvasDocumentReference(0, 0, unnamed.Get(), 50, d2aFont(), 20, 20);
    // A document without a file name lends its printable name instead.
    EXPECT_EQ(printable->GetName(), unnamed->GetPrintableName());

    // Cleared first, so that the flag found set below can only come from the referenced drawing.
    // The root object is then marked, and DependencyPending carries the mark over to the picture.
    picture->SetPending(false);
    document->GetDrawing()->GetRootObject()->SetPending(true);
    d2aWalker_CollectCanvasObjects walker;
    picture->DependencyPending(walker);
    EXPECT_TRUE(picture->GetPending());
    // Without a document nothing follows.
    d2aSmrtPtr<d2aCanvasDocumentReference> made = new d2aCanvasDocumentReference;
    made->SetPending(false);
    made->DependencyPending(walker);
    EXPECT_FALSE(made->GetPending());
}
