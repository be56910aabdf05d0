/*
 * Puts the canvas dialogs over a drawing and turns what they return into habitat settings or
 * submitted commands. The toggles keep one dialog per shared slot and go through ToggleShared,
 * while the choosers build their dialog on the stack and apply its result after wxID_OK. The style
 * editors collect the common settings of the chosen objects into a record, let a modal dialog
 * change it, and submit mask commands from the root. Those commands find their objects by the
 * Selected or Bin2 flag, so Bin2 is state shared between the steps: old marks are cleared before
 * collecting, and new ones after the submit or a Cancel.
 */
#include <derav2a/canvas/src/dialogs/d2aDialogOpeners.h>
#include <derav2a/general/d2aFileChooser.h>

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aTextChanges.h>
#include <derav2a/canvas/src/dialogs/d2aCanvasObjectsDialogs.h>
#include <derav2a/canvas/src/dialogs/d2aDialogStyle.h>
#include <derav2a/canvas/src/dialogs/d2aExtStyleCollect.h>
#include <derav2a/canvas/src/dialogs/d2aGroupDlg.h>
#include <derav2a/canvas/src/dialogs/d2aLayerDialogs.h>
#include <derav2a/canvas/src/dialogs/d2aLayerPropertiesDialog.h>
#include <derav2a/canvas/src/dialogs/d2aTextPropDlg.h>
#include <derav2a/canvas/src/dialogs/fontdlg2.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aMaskCommands.h>
#include <derav2a/canvas/src/drawing/d2aSharedDialogs.h>
#include <derav2a/canvas/src/drawing/d2aStyleCommands.h>
#include <derav2a/canvas/src/drawing/d2aTextCommands.h>

#include <wx/intl.h>

namespace
{

// Null without a drawing; the callers that need a habitat test for it, the others hand the result
// on to their dialog.
d2aHabitat* OpenerHabitat(d2aCanvasCommandProcessor& processor)
{
    return processor.GetDrawing() ? processor.GetDrawing()->GetHabitat() : nullptr;
}

// With global the table comes from the drawing's habitat, otherwise from the drawing itself. The
// result is null without a drawing and, for global, without a habitat.
d2aLayers* OpenerTable(d2aCanvasCommandProcessor& processor, bool global)
{
    d2aDrawing* drawing = processor.GetDrawing();
    if (!drawing)
        return nullptr;
    if (global)
        return drawing->GetHabitat() ? drawing->GetHabitat()->GetLayerSetup() : nullptr;
    return drawing->GetLayerSetup();
}

// The kept dialog of the slot, made by make on first use; hidden when
// shown, else prepared by show and shown. True when shown afterwards.
template <class D, class Make, class Prepare>
bool ToggleShared(d2aSharedDialog slot, Make make, Prepare prepare)
{
    // An empty slot gives null here, as does a dialog of another class than D, and in both cases a
    // new dialog is made and put in the slot.
    auto* dialog = dynamic_cast<D*>(d2aSharedDialogs::Get(slot));
    if (!dialog) {
        dialog = make();
        d2aSharedDialogs::Set(slot, dialog);
    }
    if (dialog->IsShown()) {
        dialog->Hide();
        return false;
    }
    // A kept dialog may still hold the table or drawing of its last showing, so prepare runs each
    // time before Show and not just after make.
    prepare(*dialog);
    dialog->Show();
    return true;
}

// Touches the direct children alone, not the root or anything deeper, and passes over null
// entries. A root without a child list is left as it is.
void ClearBin2Of(d2aCanvasObject& root)
{
    if (root.GetChildObjectList())
        for (const d2aCanvasObjectPtr& child : *root.GetChildObjectList())
            if (child)
                child->SetBin2(false);
}

// The selected texts among the shown object's children, marked Bin2.
d2aCanvasObjectList SelectedTexts(d2aCanvasObject& root)
{
    // No mark is set in this function, old ones are only taken away. The list goes on to a
    // collector, and the commands submitted later look for Bin2, so a mark left standing would
    // draw an object into the edit that is no longer selected.
    d2aCanvasObjectList texts;
    ClearBin2Of(root);
    if (root.GetChildObjectList())
        for (const d2aCanvasObjectPtr& child : *root.GetChildObjectList())
            if (child && wxDynamicCast(child.Get(), d2aText) && child->GetSelected())
                texts.push_back(child);
    return texts;
}

// Null stroke or fill leaves out the first command, which is how the plain font dialog changes
// text settings alone. Both commands sit between the start and end of one group, so that they
// count as one step. The result is true when at least one of them was carried out.
bool SubmitTextGroup(d2aCanvasCommandProcessor& processor, d2aCanvasObject& root, const d2aExtStroke* stroke,
                     const d2aExtFill* fill, const d2aTextChanges& changes)
{
    d2aCommandGroup* group = processor.CommandGroupStart("SetFillStrokeExtMask SetTextChangesMask");
    bool done = false;
    if (stroke && fill)
        done = processor.Submit(
            new d2aCommand_SetFillStrokeExtMask(&root, *stroke, *fill, d2aCanvasOFlags::Bin2));
    // Submit stands left of the || on purpose: with done first, a successful stroke and fill
    // command would short-circuit the expression and the text changes would never be submitted.
    done = processor.Submit(new d2aCommand_SetTextChangesMask(&root, changes, changes.GetAlignmentValue(),
                                                              d2aCanvasOFlags::Bin2)) ||
           done;
    processor.CommandGroupEnd(group);
    return done;
}

// What the master tools' modal dialogs have: caption, system menu, close,
// minimise and maximise boxes, and no parent to stay above.
constexpr long ModalStyleFlags =
    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxDIALOG_NO_PARENT;

// The common stroke, fill and (for texts) text settings of the selected
// objects of a list, each contributing object marked Bin2.
struct OpenerTextRecords : d2aSelectedStyles {
    // Filled by Collect only when withText is true; otherwise it stays as constructed.
    d2aTextChanges changes;

    // The number of contributions taken.
    int Collect(const d2aCanvasObjectList& objects, d2aDrawing& drawing, bool withText = true)
    {
        // The sum counts contributions, not objects: a text that gives a stroke, a fill and text
        // settings adds 3. It is therefore good for a test against zero, which is all the callers
        // use it for.
        d2aSelectedStyles::Collect(&objects, drawing.GetLayerSetup());
        const int texts = withText ? changes.Collect(objects, d2aCanvasOFlags::Selected) : 0;
        return strokes + fills + texts;
    }
};

// The records go in as the values to show and come back changed only on OK; after a Cancel they
// still hold what was collected.
bool RunTextDialog(d2aDrawing& drawing, wxWindow* parent, bool global, bool withFill,
                   OpenerTextRecords& records, bool modalStyle = false)
{
    d2aTextPropDlgExt dialog(drawing.GetHabitat(), parent, global, withFill, &d2aAllFontInfos, false);
    if (modalStyle)
        dialog.SetWindowStyleFlag(ModalStyleFlags);
    // The scale and the record have to be in the dialog before ShowModal, which does not return
    // until the user has finished with them.
    dialog.m_unitScale = drawing.GetUnitsScale();
    dialog.m_extStroke = records.stroke;
    dialog.SetExtFill(records.fill);
    dialog.m_textChanges = records.changes;
    if (dialog.ShowModal() != wxID_OK)
        return false;
    records.stroke = dialog.m_extStroke;
    records.fill = dialog.m_extFill;
    records.changes = dialog.m_textChanges;
    return true;
}

} // namespace

bool d2aToggleLayersDialog(d2aCanvasCommandProcessor& processor, bool global)
{
    // One dialog serves both tables. It is made with the drawing's own, but Init then hands it the
    // one global asks for. While it is shown for one table, a call for the other hides it and does
    // not switch tables; the next call shows it with the new one.
    return ToggleShared<LayerPropertiesDialog>(
        d2aSharedDialog::Layers,
        [&] {
            return new LayerPropertiesDialog(nullptr, OpenerTable(processor, false), _("Layer of Document"));
        },
        [&](LayerPropertiesDialog& dialog) { dialog.Init(OpenerTable(processor, global)); });
}

bool d2aToggleLayerOrderDialog(d2aCanvasCommandProcessor& processor, bool global)
{
    // Made without a table, which Init supplies right afterwards, before the first showing.
    return ToggleShared<d2aLayerOrderDlg>(
        d2aSharedDialog::LayerOrder,
        [&] {
            return new d2aLayerOrderDlg(OpenerHabitat(processor), nullptr, nullptr, _("Layer of Document"));
        },
        [&](d2aLayerOrderDlg& dialog) { dialog.Init(OpenerTable(processor, global)); });
}

bool d2aToggleLayerPalette(d2aCanvasCommandProcessor& processor)
{
    // The same class as the modal chooser in d2aChooseLayer, but kept in a shared slot and handed
    // the drawing's current table at each showing.
    return ToggleShared<d2aLayerDlg>(
        d2aSharedDialog::LayersModeless,
        [&] {
            return new d2aLayerDlg(OpenerHabitat(processor), nullptr, OpenerTable(processor, false), false,
                                   false, _("Set Layer"));
        },
        [&](d2aLayerDlg& dialog) { dialog.Init(OpenerTable(processor, false)); });
}

bool d2aToggleStructureDialog(d2aCanvasCommandProcessor& processor)
{
    // Built here as not modal, while d2aChooseStructure runs the same class modally. Init hands
    // over the drawing again at each showing, since the processor may have another one by then.
    return ToggleShared<d2aCanvasObjectsDialog>(
        d2aSharedDialog::Structure,
        [&] { return new d2aCanvasObjectsDialog(nullptr, processor.GetDrawing(), false); },
        [&](d2aCanvasObjectsDialog& dialog) { dialog.Init(processor.GetDrawing()); });
}

bool d2aToggleStyleDialog(d2aCanvasCommandProcessor& processor)
{
    // This toggle does not use ToggleShared, because the processor itself shows and hides the
    // style dialog. Only the present state is looked up here, and an empty slot counts as hidden,
    // so that the first call asks for it to be shown.
    const auto* dialog = d2aSharedDialogs::Get(d2aSharedDialog::Style);
    return processor.ShowDlgStyle(!(dialog && dialog->IsShown()));
}

bool d2aSetSelectedStyle(d2aCanvasCommandProcessor& processor)
{
    d2aDrawing* drawing = processor.GetDrawing();
    if (!drawing)
        return false;
    // The dialog is brought up first, whether or not the command then finds something to change.
    // The return value is that of the command alone.
    processor.ShowDlgStyle(true);
    return processor.Submit(
        new d2aCommand_SetFillStrokeMask(drawing->GetRootObject(), d2aCanvasOFlags::Selected));
}

bool d2aChooseStructure(d2aCanvasCommandProcessor& processor)
{
    d2aCanvasObjectsDialog dialog(d2aDialogParent(), processor.GetDrawing(), true);
    // Its "Ok" has made the chosen structure the shown object already.
    return dialog.ShowModal() == wxID_OK && dialog.GetChosenObject();
}

bool d2aChooseCameleonToShow(d2aCanvasCommandProcessor& processor)
{
    d2aDrawing* drawing = processor.GetDrawing();
    // The cameleon root is not reached through the drawing, but without a drawing none is asked
    // for, and the null then ends the function at the test below.
    d2aCanvasObject* cameleons = drawing ? d2aCameleon::GetCameleonRoot() : nullptr;
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    if (!cameleons || !part)
        return false;
    // The third argument picks the constructor that takes an appearance class name; without it the
    // overload listing every object of the list would be called.
    d2aCanvasObjectsChooseDialog dialog(d2aDialogParent(), cameleons->GetChildObjectList(), wxString());
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // An OK with no object chosen gives null here, as does an object that is no d2aCameleon; both
    // end without a change to the part.
    auto* cameleon = wxDynamicCast(dialog.GetChosenObject(), d2aCameleon);
    if (!cameleon || !cameleon->GetDrawing())
        return false;
    // The shown object is switched before the mapping is set, so that the mapping call works on
    // the new root and not on the one shown before.
    part->SetShowObject(cameleon->GetDrawing()->GetRootObject());
    part->SetMappingShowAll();
    return true;
}

bool d2aChooseLayer(d2aCanvasCommandProcessor& processor, bool target)
{
    // Both are needed: the table is what the dialog offers, and the habitat is what receives the
    // chosen layer.
    d2aHabitat* habitat = OpenerHabitat(processor);
    d2aLayers* table = OpenerTable(processor, false);
    if (!habitat || !table)
        return false;
    d2aLayerDlg dialog(habitat, nullptr, table, false, true, target ? _("Set Target Layer") : _("Set Layer"));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    if (target)
        habitat->SetTarget(dialog.GetSelectedLayer());
    else
        habitat->SetLayer(dialog.GetSelectedLayer(), false);
    return true;
}

bool d2aMoveSelectionToLayer(d2aCanvasCommandProcessor& processor, bool copy)
{
    d2aDrawing* drawing = processor.GetDrawing();
    // The choice is stored as the habitat's target layer and read back from there below, so the
    // new target stays in force after the move or copy, even if the command fails. On Cancel
    // nothing is submitted.
    if (!drawing || !d2aChooseLayer(processor, true))
        return false;
    // The habitat needs no test of its own, as d2aChooseLayer returns true only when the drawing
    // has one.
    const std::int32_t target = drawing->GetHabitat()->GetTarget();
    d2aCanvasObject* root = drawing->GetRootObject();
    if (copy)
        return processor.Submit(new d2aCommand_CopyMask(root, 0, 0, target, 0, d2aCanvasOFlags::Selected));
    return processor.Submit(new d2aCommand_MoveMask(root, 0, 0, target, 0, d2aCanvasOFlags::Selected));
}

void d2aEditLayerGroups(d2aCanvasCommandProcessor& processor)
{
    // The result of ShowModal is not used: there is nothing to apply here after OK, and nothing to
    // take back after Cancel.
    d2aGroupDlg dialog(OpenerHabitat(processor), nullptr, _("choose layer groups"));
    dialog.ShowModal();
}

bool d2aSetCurrentFont(d2aCanvasCommandProcessor& processor)
{
    d2aHabitat* habitat = OpenerHabitat(processor);
    if (!habitat)
        return false;
    // The stock font is a pointer that can be null, in which case a default-constructed font is
    // shown.
    d2aTextPropDlg dialog(d2aDialogParent(), d2aStockFontDefault ? *d2aStockFontDefault : d2aFont(), 0x1a, 9);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Only the font is taken over; flags or an alignment set in the dialog have no effect on this
    // path.
    habitat->SetTextFont(dialog.GetFont());
    return true;
}

bool d2aEditSelectedTextFont(d2aDrawingPart* part)
{
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    d2aCanvasObject* root = part ? part->GetShowObject() : nullptr;
    d2aHabitat* habitat = drawing ? drawing->GetHabitat() : nullptr;
    // The command processor is tested before the dialog opens, because the submit below
    // dereferences it without a further check.
    if (!root || !habitat || !drawing->GetCanvasCommandProcessor())
        return false;
    const d2aCanvasObjectList texts = SelectedTexts(*root);
    d2aTextChanges gathered;
    d2aText* style = habitat->GetTextTemplateObject();
    // Texts the collector passes over (fixed styles) count as no selection.
    const bool global = gathered.Collect(texts, d2aCanvasOFlags::Selected) == 0;
    // With no text taken, the record is filled from the habitat's text style, so that the dialog
    // shows the settings an OK will change.
    if (global && style)
        gathered.Set(style->GetFont(), unsigned(style->GetTextFlags()), style->GetAlignment(), false);
    d2aTextPropDlg dialog(d2aDialogParent(), gathered.GetFont(), int(gathered.GetTextFlags(0x1a)),
                          gathered.GetAlignment(9));
    const bool ok = dialog.ShowModal() == wxID_OK;
    // The text style is written directly and not through the command processor; only the branch
    // for selected texts submits a command group.
    if (ok && global && style) {
        style->SetFont(dialog.GetFont(), 0.1);
        style->SetAlignment(dialog.GetAlignment());
        style->SetTextFlags(dialog.GetTextFlags());
    } else if (ok && !global)
        SubmitTextGroup(
            *drawing->GetCanvasCommandProcessor(), *root, nullptr, nullptr,
            d2aTextChanges(dialog.GetFont(), unsigned(dialog.GetTextFlags()), dialog.GetAlignment()));
    // Reached after OK and Cancel alike, since the marks are set while collecting, before the
    // dialog is even opened.
    ClearBin2Of(*root);
    return ok;
}

bool d2aEditSelectedTextChanges(d2aDrawingPart* part)
{
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    d2aCanvasObject* root = part ? part->GetShowObject() : nullptr;
    d2aHabitat* habitat = drawing ? drawing->GetHabitat() : nullptr;
    if (!root || !habitat || !drawing->GetCanvasCommandProcessor())
        return false;
    OpenerTextRecords records;
    // Collecting clears the old marks, gathers the common settings and counts them in one go. A
    // count of 0 switches the whole function to the habitat's styles.
    const int taken = records.Collect(SelectedTexts(*root), *drawing);
    d2aText* style = habitat->GetTextTemplateObject();
    const bool global = taken == 0;
    if (global) {
        if (!style)
            return false;
        // The habitat's current styles are shown and changed: those of the
        // text style while it is in use, else those new objects get. The
        // text style keeps only the alignment and flags of its own.
        records.stroke.Set(habitat->GetStroke());
        records.fill.Set(habitat->GetFill());
        records.changes.Set(habitat->GetFont(), unsigned(style->GetTextFlags()), style->GetAlignment(),
                            false);
    }
    // In the global case fills is 0, because nothing was taken and Set on the record does not
    // count. The fill is therefore allowed by global itself, and otherwise by at least one object
    // that gave a fill.
    const bool ok = RunTextDialog(*drawing, nullptr, global, global || records.fills > 0, records);
    if (ok && global) {
        // The habitat's present value is passed along as the base for each Get, so it has to be
        // read before the matching setter replaces it.
        habitat->SetTextFill(records.fill.Get(habitat->GetFill()));
        habitat->SetTextStroke(records.stroke.Get(habitat->GetStroke()));
        // The styles of the record's family, so that a new family keeps the
        // text's own style where it has one.
        habitat->SetTextFont(
            records.changes.MakeFont(habitat->GetFont(), records.changes.GetStyles(), wxArrayString()));
        style->SetAlignment(records.changes.GetAlignment(style->GetAlignment()));
        style->SetTextFlags(int(records.changes.GetTextFlags(unsigned(style->GetTextFlags()))));
    } else if (ok)
        SubmitTextGroup(*drawing->GetCanvasCommandProcessor(), *root, &records.stroke, &records.fill,
                        records.changes);
    ClearBin2Of(*root);
    return ok;
}

namespace
{

// Stroke and fill serve as input and output: the dialog starts from them, and they are overwritten
// only on OK.
bool RunStyleDialog(d2aDrawing& drawing, wxWindow* parent, bool withFill, d2aExtStroke& stroke,
                    d2aExtFill& fill)
{
    d2aDialogStyle dialog(parent, false, withFill, true);
    dialog.SetWindowStyleFlag(ModalStyleFlags);
    // These must be set before ShowModal, since the dialog's init handler fills its controls from
    // the stroke and fill and multiplies the width by the scale.
    dialog.m_unitScale = drawing.GetUnitsScale();
    dialog.m_extStroke = stroke;
    dialog.SetExtFill(fill);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    stroke = dialog.m_extStroke;
    fill = dialog.m_extFill;
    return true;
}

// The object's own fill and stroke; a selected object shares the result
// with the rest of the selection, an unselected one takes it alone.
bool EditOwnStyle(d2aDrawingPart& part, d2aDrawing& drawing, d2aCanvasObject& root, d2aCanvasObject& object)
{
    d2aExtStroke stroke;
    d2aExtFill fill;
    stroke.Set(object.GetStroke());
    fill.Set(object.GetFill());
    if (!RunStyleDialog(drawing, part.GetDisplayWindow(), true, stroke, fill))
        return false;
    // The command starts at the root, so the flag alone decides which objects it reaches. With A
    // and B selected, an edit of A goes to both through Selected. An edit of the unselected C
    // clears the old marks, marks C alone and uses Bin2, so that A and B stay as they are.
    d2aCanvasOFlagsMask mask = d2aCanvasOFlags::Selected;
    if (!object.GetSelected()) {
        ClearBin2Of(root);
        object.SetBin2(true);
        mask = d2aCanvasOFlags::Bin2;
    }
    const bool done = drawing.GetCanvasCommandProcessor()->Submit(
        new d2aCommand_SetFillStrokeExtMask(&root, stroke, fill, mask));
    ClearBin2Of(root);
    return done;
}

// The selected children of the object's kind (texts or the others), with
// the object selected for the edit.
bool EditSelectionOfKind(d2aDrawingPart& part, d2aDrawing& drawing, d2aCanvasObject& root,
                         d2aCanvasObject& object)
{
    // Expects a root with a child list, which the caller has checked. The loop sorts by kind only
    // and also takes unselected children; picking the selected ones is left to Collect, which is
    // why the caller selects the object beforehand.
    const bool isText = wxDynamicCast(&object, d2aText) != nullptr;
    ClearBin2Of(root);
    d2aCanvasObjectList kind;
    for (const d2aCanvasObjectPtr& child : *root.GetChildObjectList())
        if (child && (wxDynamicCast(child.Get(), d2aText) != nullptr) == isText)
            kind.push_back(child);
    OpenerTextRecords records;
    const int taken = records.Collect(kind, drawing, isText);
    d2aCanvasCommandProcessor& processor = *drawing.GetCanvasCommandProcessor();
    if (!isText) {
        // Without a contribution the || stops at once and no dialog appears. The fill can be
        // edited only if at least one object gave one.
        if (taken == 0 || !RunStyleDialog(drawing, part.GetDisplayWindow(), records.fills > 0, records.stroke,
                                          records.fill))
            return false;
        // One command is a step by itself, so no group is opened here, unlike for texts.
        return processor.Submit(
            new d2aCommand_SetFillStrokeExtMask(&root, records.stroke, records.fill, d2aCanvasOFlags::Bin2));
    }
    // The result is held in ok until the cursor is popped, so that push and pop stay paired after
    // a Cancel too. The commands are submitted only after that.
    part.PushCursor(d2aCanvasGlobals->GetArtProvider()->GetCursor(d2aCURSOR_WAIT));
    const bool ok = RunTextDialog(drawing, part.GetDisplayWindow(), false, records.fills > 0, records, true);
    part.PopCursor();
    return ok && SubmitTextGroup(processor, root, &records.stroke, &records.fill, records.changes);
}

} // namespace

bool d2aEditObjectStyleModal(d2aDrawingPart* part, d2aCanvasObject* object, bool withText)
{
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    d2aCanvasObject* root = part ? part->GetShowObject() : nullptr;
    // These tests cover both helpers below, which take references and dereference the child list
    // and the command processor without asking again.
    if (!object || !root || !root->GetChildObjectList() || !drawing || !drawing->GetCanvasCommandProcessor())
        return false;
    if (!withText)
        return EditOwnStyle(*part, *drawing, *root, *object);
    // The object is selected just for the time of the edit, so that it is collected along with the
    // others of its kind. Its former state is put back whether or not something was applied, and
    // the marks left by the collecting are cleared last, when the command no longer needs them.
    const bool wasSelected = object->GetSelected();
    object->SetSelected(true);
    const bool applied = EditSelectionOfKind(*part, *drawing, *root, *object);
    object->SetSelected(wasSelected);
    ClearBin2Of(*root);
    return applied;
}
