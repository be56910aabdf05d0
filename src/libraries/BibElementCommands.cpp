// The panel's commands on elements and on single libraries: add, replace
// and delete an element (each saved at once under the library's lock, with
// the content put back when the save fails), rename an element or a
// library in place, delete a library, and make an element from what is
// selected in a drawing.
#include "libraries/AuiNotebookPrjBib.h"

#include "Rgl500/RGL500.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "common/ZOTranslation.h"
#include "editing/ZoModule/ZoHabitats.h"
#include "editing/ZoSymbolEdit/ZoDrawingEditorModal.h"
#include "editing/ZoSymbolEdit/ZoSymbolEditScope.h"
#include "libraries/DialogLibElementSaveAs.h"
#include "model/RGLGeneric.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "model/Zoco.h"
#include "model/ZocoEinAus.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aWalkers.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aFileChooser.h>
#include <derav2a/general/d2aRefMap.h>

#include <wx/msgdlg.h>
#include <wx/textdlg.h>

namespace
{

// Gives null for a null file and for one without a document or drawing. The children of this root
// are the library's elements, so the commands below change a library by changing this list and
// then saving the file.
d2aCanvasObject* LibraryRoot(LibraryFile* file)
{
    d2aDrawing* drawing = file && file->GetDocument() ? file->GetDocument()->GetDrawing() : nullptr;
    return drawing ? drawing->GetRootObject() : nullptr;
}

// Anything other than wxYES counts as no, so a box closed without an answer leaves the data as it
// was.
bool AskYesNo(wxWindow* parent, const wxString& question)
{
    return wxMessageBox(question, "Pelko2", wxYES_NO | wxICON_QUESTION, parent) == wxYES;
}

} // namespace

// -------------------------------------------------------------- primitives

bool BibliothekenPanel::AddElement(LibrariesDirectory* dir, LibraryFile* file, d2aCameleon* element)
{
    // The caller must already hold the element in a smart pointer. With a count of zero, keep
    // would be its sole owner after a failed save and would destroy the object while the caller
    // still uses it.
    wxCHECK_MSG(element && element->GetRefCount() > 0, false, "Smart pointer must be used");
    // The lock is the caller's job here, unlike in DeleteElement: OnNewElement and SaveElementAs
    // take it first, so that their check for a free name and this save happen under one lock.
    wxCHECK_MSG(file->IsLockedForExclusiveWriteAccess(), false, "libFile->IsLockedForExclusiveWriteAccess()");
    const d2aSmrtPtr<d2aCameleon> keep(element);
    d2aCanvasObject* root = LibraryRoot(file);
    root->Append(element);
    if (!file->Save()) {
        ShowMessage(file->GetLastError());
        // Undoes the Append, so that the library in memory matches the file that could not be
        // written. DrawNewSymbol relies on this when it calls again with the same element after a
        // failure.
        root->ReleaseChild(element, false, false, true);
        return false;
    }
    // The same library can have a row in several trees, since each drawing kind has its own. The
    // trees are touched after the save has succeeded, so a failure needs no rollback there.
    ForEachFileItem(dir, file, [&](BibTreeCtrl* tree, const wxTreeItemId& fileItem) {
        // Made before the row goes in and destroyed after the sort, so it spans the whole change
        // to this tree.
        BibTreeStateKeeper keeper(tree, dir, file, element, wxID_ADD);
        // AddLibElement gives an invalid item when the element does not suit this tree's drawing
        // kind; then nothing was added and no sort is needed. The name is shown untranslated, as
        // for other rows outside the standard libraries.
        if (AddLibElement(tree, fileItem, element, false).IsOk())
            tree->SortChildren(fileItem);
    });
    return true;
}

// Takes the element out of the library, saves, and puts it back at its old place if the save
// fails. The rows in the trees go last. A false result means the library's content is unchanged.
bool BibliothekenPanel::DeleteElement(LibrariesDirectory* dir, LibraryFile* file, d2aCameleon* element)
{
    // The element goes in by address, so the call can point it at another object. The index, the
    // smart pointer and the tree search below must therefore all come after this line.
    if (!PrepareForWrite(dir, file, &element))
        return false;
    LibraryFileLockLimiter limiter(file);
    // ReleaseChild ends the root's hold on the element, but the pointer is still needed
    // afterwards, for the Insert after a failed save or for finding the rows to delete.
    const d2aSmrtPtr<d2aCameleon> keep(element);
    d2aCanvasObject* root = LibraryRoot(file);
    // Read before the release, because the position is lost with it. An element at index 3 goes
    // back to index 3 when the save fails, so the order in the library stays the same.
    const int index = root->IndexOf(element);
    wxCHECK_MSG(index >= 0, false, "index >= 0");
    root->ReleaseChild(element, false, false, true);
    if (!file->Save()) {
        ShowMessage(file->GetLastError());
        root->Insert(size_t(index), element);
        return false;
    }
    ForEachFileItem(dir, file, [&](BibTreeCtrl* tree, const wxTreeItemId& fileItem) {
        const wxTreeItemId item = tree->FindLibElementItem(fileItem, element);
        // Trees whose drawing kind the element does not suit have no row for it and are left
        // alone.
        if (!item.IsOk())
            return;
        BibTreeStateKeeper keeper(tree, dir, file, element, wxID_DELETE);
        tree->Delete(item);
    });
    // The deleted element may be the one last chosen for placing, so the pending entry is dropped
    // along with it.
    ResetPendingLibElement();
    return true;
}

bool BibliothekenPanel::ReplaceElement(LibrariesDirectory* dir, LibraryFile* file, d2aCameleon* oldElement,
                                       d2aCameleon* newElement)
{
    wxCHECK_MSG(newElement && newElement->GetRefCount() > 0, false, "Smart pointer must be used");
    // The new element takes over the place and the identity of the old one, so the names must
    // agree beforehand. OnReplaceElement copies the name across, and SaveElementAs has looked the
    // old element up by the new one's characteristics.
    wxCHECK_MSG(newElement->GetName() == oldElement->GetName(), false,
                "camNew->GetName() == camOld->GetName()");
    // Filled just when this call takes the lock itself. When the caller already holds it, as
    // SaveElementAs does, the pointer stays empty and the lock remains under the caller's limiter.
    std::unique_ptr<LibraryFileLockLimiter> limiter;
    if (!file->IsLockedForExclusiveWriteAccess()) {
        if (!PrepareForWrite(dir, file, &oldElement))
            return false;
        limiter = std::make_unique<LibraryFileLockLimiter>(file);
    }
    // Both are held because each leaves the root on one of the paths: the old one on success, the
    // new one when the swap is undone.
    const d2aSmrtPtr<d2aCameleon> keepOld(oldElement);
    const d2aSmrtPtr<d2aCameleon> keepNew(newElement);
    d2aCanvasObject* root = LibraryRoot(file);
    const int index = root->IndexOf(oldElement);
    wxCHECK_MSG(index >= 0, false, "index >= 0");
    // Release first, then insert, so the index means the same place. With five elements and the
    // old one at 2, four remain and the new one goes in at 2; the elements after it keep their
    // positions.
    root->ReleaseChild(oldElement, false, false, true);
    root->Insert(size_t(index), newElement);
    if (!file->Save()) {
        ShowMessage(file->GetLastError());
        // The swap in reverse: the new element goes out before the old one returns to the same
        // index.
        root->ReleaseChild(newElement, false, false, true);
        root->Insert(size_t(index), oldElement);
        return false;
    }
    ForEachFileItem(dir, file, [&](BibTreeCtrl* tree, const wxTreeItemId& fileItem) {
        // Old and new element can suit different trees. If the old one has a row and the new one
        // does not suit, the row just disappears; if the old one had none and the new one suits,
        // it counts as an addition.
        const wxTreeItemId oldItem = tree->FindLibElementItem(fileItem, oldElement);
        BibTreeStateKeeper keeper(tree, dir, file, newElement, oldItem.IsOk() ? wxID_REPLACE : wxID_ADD);
        if (oldItem.IsOk())
            tree->Delete(oldItem);
        if (AddLibElement(tree, fileItem, newElement, false).IsOk())
            tree->SortChildren(fileItem);
    });
    return true;
}

// ----------------------------------------------------------------- rename

bool BibliothekenPanel::RenameElement(LibrariesDirectory* dir, LibraryFile* file, d2aCameleon* element,
                                      const wxString& name)
{
    // Taken from the element before PrepareForWrite, which may exchange it. With the new name put
    // in below, it describes the element as it would be after the rename, and a match in the file
    // means that this identity is taken.
    LibElementCharacteristics identity(*element);
    if (!PrepareForWrite(dir, file, &element))
        return false;
    LibraryFileLockLimiter limiter(file);
    const wxString oldName = element->GetName();
    identity.m_name = name;
    if (file->FindElement(identity)) {
        ShowMessage(ZOTr("Ein Element mit diesem Namen existiert bereits."));
        return false;
    }
    // The name must be set before Save so that it reaches the file. If the save fails, the old
    // name is set again and the trees, not yet touched, still show it.
    element->SetName(name);
    if (!file->Save()) {
        ShowMessage(file->GetLastError());
        element->SetName(oldName);
        return false;
    }
    ForEachFileItem(dir, file, [&](BibTreeCtrl* tree, const wxTreeItemId& fileItem) {
        const wxTreeItemId item = tree->FindLibElementItem(fileItem, element);
        if (!item.IsOk())
            return;
        tree->SetItemText(item, element->GetName());
        // A new name can belong at another place in the alphabetical order, so the rows of the
        // library are sorted again.
        tree->SortChildren(fileItem);
    });
    return true;
}

bool BibliothekenPanel::RenameLibrary(LibrariesDirectory* dir, LibraryFile* file, const wxString& name)
{
    // The new name is checked first: if no target results from it, the method ends before the old
    // file is prepared for writing.
    const LibraryFilePtr target = PrepareNewLibFile(dir, name);
    if (!target)
        return false;
    // A null element pointer, since the rename concerns the library as a whole and no element has
    // to be followed through the call.
    if (!PrepareForWrite(dir, file, nullptr))
        return false;
    LibraryFileLockLimiter limiter(file);
    if (!file->Rename(*target)) {
        ShowMessage(file->GetLastError());
        return false;
    }
    ForEachFileItem(dir, file, [&](BibTreeCtrl* tree, const wxTreeItemId& item) {
        tree->SetItemText(item, file->GetName());
        // The library's row is sorted among its siblings, so the sort runs on the parent, the
        // folder's row.
        tree->SortChildren(tree->GetItemParent(item));
    });
    return true;
}

// Passes the edited label on to the rename that fits the row. A folder matches neither branch, so
// nothing happens for it. The results are not needed, since a failed save or rename shows its own
// message.
void BibliothekenPanel::BibTreeItemLabelEdited(const wxTreeItemId& item, const wxString& label)
{
    const auto summary = m_bibTree->GetItemDataSummary(item);
    wxCHECK_RET(summary, "libItem");
    if (summary->IsElement())
        RenameElement(summary->GetLibDir(), summary->GetLibFile(), summary->GetLibElement(), label);
    else if (summary->IsFile())
        RenameLibrary(summary->GetLibDir(), summary->GetLibFile(), label);
}

// Works from the file name and the element's characteristics instead of pointers, and looks both
// up again when it runs. A library or element that has gone by then ends the call quietly. A null
// element means that the library itself is renamed.
void BibliothekenPanel::RenameLater(LibrariesDirectory* dir, const wxString& fileName,
                                    const std::shared_ptr<LibElementCharacteristics>& element,
                                    const wxString& label)
{
    const LibraryFilePtr file = dir->FindLibFile(fileName);
    if (!file)
        return;
    if (!element) {
        RenameLibrary(dir, file.get(), label);
        return;
    }
    // A file that is not loaded is left as it is; the element is searched for among loaded
    // content.
    if (!file->IsLoaded())
        return;
    if (d2aCameleon* found = file->FindElement(*element))
        RenameElement(dir, file.get(), found, label);
}

// Just opens the label for editing in the tree. The rename itself follows from the edited label,
// through RenameElement or RenameLibrary.
void BibliothekenPanel::OnRename(wxCommandEvent&)
{
    ResetPendingLibElement();
    m_pressArmed = false;
    const wxTreeItemId item = m_bibTree->GetSelection();
    if (item.IsOk())
        m_bibTree->EditLabel(item);
}

// ----------------------------------------------------------------- delete

bool BibliothekenPanel::DeleteLibrary(LibrariesDirectory* dir, LibraryFile* file)
{
    // The lock is taken directly and no limiter is used, so the branch for a failed deletion has
    // to release it by hand.
    if (!file->LockForExclusiveWriteAccess()) {
        ShowMessage(file->GetLastError());
        return false;
    }
    if (!file->Delete()) {
        file->ReleaseExclusiveWriteAccess();
        ShowMessage(file->GetLastError());
        return false;
    }
    // Takes over the folder's pointer to the library, so that the object stays alive while
    // RemoveLibFileFromTrees still searches for rows by its address.
    const LibraryFilePtr keep = dir->RemoveLibFile(file);
    RemoveLibFileFromTrees(dir, file);
    return true;
}

void BibliothekenPanel::OnDelete(wxCommandEvent&)
{
    ResetPendingLibElement();
    const auto summary = SelectedSummary();
    // Folders and read-only libraries cannot be deleted, and the same test protects the elements
    // of a read-only library.
    if (!summary || summary->IsDir() || summary->GetLibFile()->IsReadOnly())
        return;
    if (summary->IsElement()) {
        d2aCameleon* element = summary->GetLibElement();
        if (AskYesNo(m_messageParent,
                     wxString::Format(ZOTr("Element '%s' wirklich löschen?"), element->GetName())))
            DeleteElement(summary->GetLibDir(), summary->GetLibFile(), element);
        return;
    }
    // The text comes from the row and not from the file, because the standard libraries appear
    // under translated names and the question should name what the user sees.
    const wxString shown = m_bibTree->GetItemText(m_bibTree->GetSelection());
    if (AskYesNo(m_messageParent, wxString::Format(ZOTr("Bibliothek '%s' wirklich löschen?"), shown)))
        DeleteLibrary(summary->GetLibDir(), summary->GetLibFile());
}

void BibliothekenPanel::OnBibTreeKeyDown(wxTreeEvent& event)
{
    if (event.GetKeyCode() != WXK_DELETE) {
        // Without Skip the tree would lose its own handling of the other keys, such as moving with
        // the arrows.
        event.Skip();
        return;
    }
    // The key takes the same way as the menu command, so the checks and the question in OnDelete
    // apply to both.
    wxCommandEvent command(wxEVT_MENU, ID_BIB_DELETE);
    OnDelete(command);
}

// ---------------------------------------------------- from the selection

d2aSmrtPtr<d2aCameleon> BibliothekenPanel::CreateLibElementFromSelection(d2aDrawing* drawing)
{
    // The result is never null: a template element with a diagram is made first, and the copies of
    // the selected objects go into it. Objects of a physical drawing go in directly, those of a
    // controller's program inside a copy of the controller. Without a usable selection the diagram
    // stays empty, which ElementFromSelection tests for.
    d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
    d2aSmrtPtr<d2aCameleon> element = new d2aCameleon(wxString(), 0, 0, habitat);
    auto* diagram = new d2aDiagram(element.Get(), 0, 0);
    element->AddAppearance(diagram);
    element->SetTemplate(true);
    d2aDrawing* target = diagram->GetDrawing();
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (!target || !root || !root->GetChildObjectList())
        return element;
    // One map serves all the clones, so that a link between two selected objects can be joined
    // between their copies once both exist.
    d2aSmrtPtr<d2aRefMap> refs(new d2aRefMap);
    const bool physical = drawing->GetDrawingId().GetId() == d2aDrawingId_physical().GetId();
    // Both cases give the physical id, also for elements from a controller's program. AddLibFile
    // lists just elements with this id; the kind of tree an element suits is read from the
    // controller inside it.
    element->SetDrawingId(physical ? drawing->GetDrawingId() : d2aDrawingId_physical());
    target->SetDrawingId(element->GetDrawingId());

    std::vector<d2aCanvasObject*> selected;
    // Grows to enclose the selected objects. Its lower corner becomes the origin of the element,
    // so the objects keep their positions relative to each other.
    d2aBoundingBox box;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        if (child && !child->GetRelease() && child->GetSelected() && child->GetVisible()) {
            selected.push_back(child.Get());
            box.Expand(child->GetBbox());
        }
    if (!box.GetValid() || selected.empty())
        return element;
    const auto copyInto = [&](d2aDrawing* into, d2aCanvasObject* source) {
        auto* copy = static_cast<d2aCanvasObject*>(source->Clone(0xD7, refs.Get()));
        // The copy's link to its source, and a placed object's to the
        // template it was placed from, point outside the element: each
        // later copy of the element would warn of them.
        d2aWalker_RemovePropertyCandoc unlink(d2aCanvasObject::PropIdOriginal, d2aCanvasOFlags::AllFlags,
                                              true);
        unlink.AddPropertyId(d2aCanvasObject::PropIdEditcopy);
        unlink.Start(copy);
        copy->SetRootRecursive(target);
        // With a box starting at (120, 80), an object at (150, 90) ends up at (30, 10).
        copy->Translate(-box.GetMinX(), -box.GetMinY());
        copy->SetPending(true);
        into->Append(copy);
        return copy;
    };
    if (physical) {
        for (d2aCanvasObject* source : selected)
            copyInto(target, source);
    } else if (auto* source = wxDynamicCast(drawing->GetParent(), Regler)) {
        // Objects of a program need a controller around them, so they are copied into a new one
        // like the source. The transfer flag is set for as long as the copy is being filled.
        d2aSmrtPtr<Regler> copyRegler = source->CreateNewLike();
        copyRegler->SetTransfer(true);
        if (d2aDrawing* program = copyRegler->GetDrawing()) {
            program->ReleaseCommandProcessor();
            for (d2aCanvasObject* object : selected) {
                d2aCanvasObject* copy = copyInto(program, object);
                // An input or output is also a Zoco, so it passes through this call and the next
                // one. Other Zocos take just the second, and plain drawing objects neither.
                if (wxDynamicCast(copy, ZocoEinAus))
                    copyRegler->TakeOverEinAus(static_cast<Zoco*>(copy), source);
                if (auto* zoco = wxDynamicCast(copy, Zoco))
                    copyRegler->TakeOverBDB(zoco, source);
            }
            // Runs after the loop so that it reaches all the copies in the program.
            d2aWalker_SetRegler setRegler(copyRegler.Get());
            setRegler.Start(program->GetRootObject());
            // Ids start afresh, as after a paste into an empty controller.
            d2aSmrtPtr<Regler> fresh = source->CreateNewObject();
            if (auto* q9 = wxDynamicCast(copyRegler.Get(), ReglerQ9)) {
                q9->MapPasteModuls(wxDynamicCast(fresh.Get(), ReglerQ9), false);
            } else if (auto* r500 = wxDynamicCast(copyRegler.Get(), RGL500)) {
                // The lists are rebuilt before the mapping, so that they hold the copied blocks,
                // and again after it, so that they agree with the mapped ones.
                r500->RebuildLists();
                r500->m_Funktionen.MapPasteFunks(wxDynamicCast(fresh.Get(), RGL500), false);
                r500->RebuildLists();
            }
        }
        copyRegler->SetTransfer(false);
        // The controller becomes a top-level object of the diagram, which is where FirstRegler
        // looks for it when the trees decide whether to show the element.
        target->Append(copyRegler.Get());
    }
    if (target->GetRootObject()->GetChildObjectsCount() > 0) {
        // Has to wait until the last object is cloned, because a link can lead to an object copied
        // later.
        refs->LinkReferences(true);
        // The finished element belongs to no controller yet, so the walker takes the controller
        // back out of the objects.
        d2aWalker_SetRegler clear(nullptr);
        clear.Start(element.Get());
    }
    return element;
}

// Turns an empty result into a message and a null pointer, so callers can stop without telling the
// user anything more.
d2aSmrtPtr<d2aCameleon> BibliothekenPanel::ElementFromSelection(d2aDrawing* drawing)
{
    d2aSmrtPtr<d2aCameleon> element = CreateLibElementFromSelection(drawing);
    d2aDiagram* diagram = element->GetDiagram(false);
    if (diagram && diagram->GetDrawing() &&
        diagram->GetDrawing()->GetRootObject()->GetChildObjectsCount() > 0)
        return element;
    wxMessageBox(ZOTr("Um ein neues Bibliothekselement erstellen zu können, müssen Objekte in der Zeichnung "
                      "markiert sein."),
                 "Pelko2", wxOK | wxICON_EXCLAMATION | wxCENTRE, this);
    return nullptr;
}

// Asks until the name is free in the library or the user cancels. The name is passed both ways: it
// fills the field at first, and a rejected entry is offered again for correction. On success the
// element already carries the name.
bool BibliothekenPanel::AskElementName(LibraryFile* file, d2aCameleon* element, wxString& name)
{
    for (;;) {
        wxTextEntryDialog prompt(this, ZOTr("Geben Sie bitte einen Namen für das neue Element ein."),
                                 ZOTr("Neues Element hinzufügen"), name, wxOK | wxCANCEL | wxCENTRE);
        if (prompt.ShowModal() != wxID_OK)
            return false;
        name = prompt.GetValue();
        // An empty name brings the prompt back without a message.
        if (name.empty())
            continue;
        // The name must be on the element before the search, because the characteristics are read
        // from the element itself.
        element->SetName(name);
        if (!file->FindElement(LibElementCharacteristics(*element)))
            return true;
        wxMessageBox(ZOTr("Ein Element mit diesem Namen existiert bereits."), "Pelko2",
                     wxOK | wxICON_EXCLAMATION | wxCENTRE, this);
    }
}

void BibliothekenPanel::OnNewElement(wxCommandEvent&)
{
    ResetPendingLibElement();
    const auto summary = SelectedSummary();
    wxCHECK_RET(summary && !summary->IsDir(), "libDir && libFile");
    LibrariesDirectory* dir = summary->GetLibDir();
    LibraryFile* file = summary->GetLibFile();
    if (!PrepareForWrite(dir, file, nullptr))
        return;
    // Stays in place while the prompts and the editor are open, so a name found free in
    // AskElementName is still free when AddElement saves.
    LibraryFileLockLimiter limiter(file);
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    wxCHECK_RET(part && part->GetDrawing(), "part");
    d2aDrawing* drawing = part->GetDrawing();
    // Symbols of the project's own drawing are drawn in the symbol editor;
    // a controller's elements come from what is selected in its drawing.
    const d2aSmrtPtr<d2aCameleon> element = drawing->GetDrawingId().GetId() == d2aDrawingId_physical().GetId()
                                                ? DrawNewSymbol(dir, file, drawing->GetDrawingId())
                                                : AddElementFromSelection(dir, file, drawing);
    m_bibTree->SetFocus();
    if (element)
        SelectElement(dir, file, element.Get());
}

// The steps run in this order because each needs the one before: objects to copy, a free name,
// then the save. No selection, a cancelled prompt and a failed save all give null, and the user
// has seen a message where one is due.
d2aSmrtPtr<d2aCameleon> BibliothekenPanel::AddElementFromSelection(LibrariesDirectory* dir, LibraryFile* file,
                                                                   d2aDrawing* drawing)
{
    const d2aSmrtPtr<d2aCameleon> element = ElementFromSelection(drawing);
    wxString name;
    if (!element || !AskElementName(file, element.Get(), name) || !AddElement(dir, file, element.Get()))
        return nullptr;
    return element;
}

d2aSmrtPtr<d2aCameleon> BibliothekenPanel::DrawNewSymbol(LibrariesDirectory* dir, LibraryFile* file,
                                                         const d2aDrawingId& drawingId)
{
    d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
    const d2aSmrtPtr<d2aCameleon> element = new d2aCameleon(wxString(), 0, 0, habitat);
    auto* symbol = new d2aSymbol(element.Get(), 0, 0);
    d2aDrawing* drawing = symbol->GetDrawing();
    drawing->SetDrawingId(drawingId);
    element->SetDrawingId(drawingId);
    element->AddAppearance(symbol);
    wxString name;
    // The name is asked for before the editor opens, so cancelling here costs no drawing work.
    if (!AskElementName(file, element.Get(), name))
        return nullptr;
    ZoDrawingEditorModal* editor = nullptr;
    bool added = false;
    {
        const ZoSymbolEditScope scope(true);
        editor = NewSymbolEditor(drawing, dir, file, name);
        // A failed save shows its message and gives the drawing back to
        // the user, who may try again or give up.
        while (!added && editor->ShowModal() == wxID_OK)
            added = AddElement(dir, file, element.Get());
        // The drawing now belongs to the library element, or is given up, so the undo steps from
        // the editor are dropped in both cases.
        if (d2aCanvasCommandProcessor* history = drawing->GetCanvasCommandProcessor())
            history->ClearCommands();
    }
    editor->Destroy();
    return added ? element : nullptr;
}

// Hands the editor over to the caller, who must call Destroy on it after the last ShowModal. New
// and existing symbols share this setup.
ZoDrawingEditorModal* BibliothekenPanel::NewSymbolEditor(d2aDrawing* drawing, LibrariesDirectory* dir,
                                                         LibraryFile* file, const wxString& name)
{
    auto* editor =
        new ZoDrawingEditorModal(drawing, ZoSymbolEditorParent(), ZoSymbolEditorId, ZOTr("Symboleditor"),
                                 wxDefaultPosition, wxDefaultSize, ZoSymbolEditorStyle);
    editor->SetElementName(name);
    editor->SetLibrary(dir, file);
    return editor;
}

void BibliothekenPanel::OnReplaceElement(wxCommandEvent&)
{
    ResetPendingLibElement();
    const auto summary = SelectedSummary();
    wxCHECK_RET(summary && summary->IsElement(), "libDir && libFile && cam");
    wxCHECK_RET(!summary->GetLibFile()->IsReadOnly(), "!libFile->IsReadOnly()");
    d2aCameleon* old = summary->GetLibElement();
    wxCHECK_RET(old->IsTemplate(), "cam->IsTemplate()");
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    wxCHECK_RET(part && part->GetDrawing(), "part");
    if (!AskYesNo(this, wxString::Format(ZOTr("Element '%s' wirklich ersetzen?"), old->GetName())))
        return;
    const d2aSmrtPtr<d2aCameleon> element = ElementFromSelection(part->GetDrawing());
    if (!element)
        return;
    // ReplaceElement refuses elements whose names differ, and the one made from the selection has
    // none yet.
    element->SetName(old->GetName());
    LibrariesDirectory* dir = summary->GetLibDir();
    LibraryFile* file = summary->GetLibFile();
    if (ReplaceElement(dir, file, old, element.Get()))
        SelectElement(dir, file, element.Get());
}

void BibliothekenPanel::OnEditElement(wxCommandEvent&)
{
    ResetPendingLibElement();
    const auto summary = SelectedSummary();
    wxCHECK_RET(summary && summary->IsElement(), "libDir && libFile && cam");
    LibrariesDirectory* dir = summary->GetLibDir();
    LibraryFile* file = summary->GetLibFile();
    wxCHECK_RET(!file->IsReadOnly(), "!libFile->IsReadOnly()");
    d2aCameleon* element = summary->GetLibElement();
    // Locked before the editor opens, so that the user does not draw for a while and then find the
    // library taken by someone else.
    if (!PrepareForWrite(dir, file, &element))
        return;
    LibraryFileLockLimiter limiter(file);
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    wxCHECK_RET(part, "part");
    d2aSymbol* symbol = element->GetSymbol(false);
    // Just symbols of the physical kind open in the editor; elements holding a controller's
    // program end here without a message.
    if (element->GetDrawingId().GetId() != d2aDrawingId_physical().GetId() || !symbol ||
        !symbol->GetDrawing())
        return;
    EditSymbol(dir, file, element, *symbol->GetDrawing());
    m_bibTree->SetFocus();
    // Choosing the row again brings the preview up to date with the edited symbol, but also arms
    // the element for placing. The reset after it takes that back.
    BibTreeSelected(m_bibTree->GetSelection());
    ResetPendingLibElement();
}

// The editor works on a copy, and the library's own drawing changes when the user confirms. If the
// save then fails, the backup goes back into the library while the copy keeps the user's edits, so
// the editor opens again with them. Cancelling at that point leaves the library as it was.
bool BibliothekenPanel::EditSymbol(LibrariesDirectory* dir, LibraryFile* file, d2aCameleon* element,
                                   d2aDrawing& drawing)
{
    const d2aSmrtPtr<d2aDrawing> held(&drawing);
    const d2aSmrtPtr<d2aDrawing> backup(static_cast<d2aDrawing*>(drawing.Clone(clone_deep)));
    const d2aSmrtPtr<ZoDrawing> working = ZoSymbolWorkingCopy(drawing);
    ZoDrawingEditorModal* editor = nullptr;
    bool saved = false;
    {
        const ZoSymbolEditScope scope(true);
        editor = NewSymbolEditor(working.Get(), dir, file, element->GetName());
        while (!saved && editor->ShowModal() == wxID_OK) {
            ZoDrawing::CopyContent(drawing, *working);
            // The undo steps recorded so far belong to the content that has just been replaced.
            if (d2aCanvasCommandProcessor* history = drawing.GetCanvasCommandProcessor())
                history->ClearCommands();
            saved = file->Save();
            if (!saved) {
                ShowMessage(file->GetLastError());
                ZoDrawing::CopyContent(drawing, *backup);
            }
        }
    }
    editor->Destroy();
    return saved;
}

bool BibliothekenPanel::SaveElementAs(LibrariesDirectory* dir, LibraryFile* file, d2aCameleon* element)
{
    std::unique_ptr<LibraryFileLockLimiter> limiter;
    if (!file->IsLockedForExclusiveWriteAccess()) {
        if (!PrepareForWrite(dir, file, nullptr))
            return false;
        limiter = std::make_unique<LibraryFileLockLimiter>(file);
    }
    // The search runs under the lock, so its answer still holds for the replacement or addition
    // that follows.
    if (d2aCameleon* found = file->FindElement(LibElementCharacteristics(*element))) {
        const int answer = wxMessageBox(
            ZOTr("Ein Element mit diesem Namen existiert bereits.\nMöchten Sie das Element ersetzen?"),
            "Pelko2", wxYES_NO | wxICON_EXCLAMATION | wxCENTRE, m_messageParent);
        // Answering no gives false, just like a failed save. On yes, ReplaceElement finds the lock
        // already held and does not take it again.
        return answer == wxYES && ReplaceElement(dir, file, found, element);
    }
    return AddElement(dir, file, element);
}

void BibliothekenPanel::OnDuplicateElement(wxCommandEvent&)
{
    const auto summary = SelectedSummary();
    if (!summary || !summary->IsElement())
        return;
    d2aCameleon* element = summary->GetLibElement();
    // The dialog works on a deep copy, so a name given there does not touch the element in the
    // library.
    const d2aSmrtPtr<d2aCameleon> copy = static_cast<d2aCameleon*>(element->Clone(clone_deep));
    LibrariesDirectory* dir = summary->GetLibDir();
    // For a read-only folder the dialog gets neither folder nor library, so it does not start with
    // a target that cannot be written.
    const bool writable = !dir->IsReadOnly();
    DialogLibElementSaveAs dialog(d2aDialogParent(), copy.Get(), element->GetName(), writable ? dir : nullptr,
                                  writable ? summary->GetLibFile() : nullptr);
    dialog.ShowModal();
}
