// The main window's clipboard commands: copy and cut of the selection of
// the active part, and paste into it. A controller's drawing copies through
// the data object that carries a companion controller, any other drawing
// through the plain one.
#include "shell/FrameApp.h"
#include "shell/FrameAppPlacing.h"
#include "shell/FrameAppServices.h"
#include "shell/ZoDnD/d2aDnDNonRglObjectData.h"
#include "shell/ZoDnD/d2aDnDRglObjectData.h"

#include "Rgl500/RGL500.h"
#include "Rgl700/CopyPasteWiz.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "model/RGLGeneric.h"
#include "platform/ZoClipboardOffers.h"

#include <derav2a/general/d2aClipboardRead.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/src/drawer/d2aDnDSupport.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aMaskCommands.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool2/d2aDragMultiTool.h>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/log.h>

#include <memory>
#include <vector>

namespace
{

constexpr double frameClipPictureSize = 5000;

d2aDrawingPart* FrameClipActivePart()
{
    return d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
}

// The part when it shows a drawing and no pasted objects are being placed.
d2aDrawingPart* FrameClipUsablePart()
{
    d2aDrawingPart* part = FrameClipActivePart();
    if (!part || !part->GetShowObject() || !part->GetDrawing())
        return nullptr;
    d2aToolContr* tools = part->GetCanvasToolContr();
    auto* placing = tools ? wxDynamicCast(tools->GetFirstTool(), d2aDragMultiNewTool) : nullptr;
    return placing && placing->GetBusy() ? nullptr : part;
}

// The text being typed in: its edit copy, which holds the caret and the
// selection and turns each edit into a step of the original's history.
d2aText* FrameClipEditedText(d2aDrawingPart* part)
{
    return d2aDnDEditedText(part);
}

Regler* FrameClipController(d2aDrawingPart* part)
{
    return wxDynamicCast(part->GetDrawing()->GetParent(), Regler);
}

// The data of a copy of the part's selection.
std::unique_ptr<wxDataObject> FrameClipCopyData(d2aDrawingPart* part)
{
    if (Regler* regler = FrameClipController(part)) {
        // The companion that carries the elements: the model and identity
        // of the source, marked as a copy, with no history of its own.
        Regler* like = regler->CreateNewLike();
        if (like) {
            like->SetTransfer(true);
            if (like->GetDrawing())
                like->GetDrawing()->RemoveCommandProcessor();
        }
        auto data = std::make_unique<d2aDnDRglObjectData>(part, like);
        data->SetMaxRenderSize(frameClipPictureSize);
        return data;
    }
    auto data = std::make_unique<d2aDnDNonRglObjectData>(part, wxDataObject::Get);
    data->SetMaxRenderSize(frameClipPictureSize);
    data->SetMaxImageSize(frameClipPictureSize);
    return data;
}

// Runs use on the open clipboard; false, logged, when it cannot be opened.
template <class Use> bool FrameClipUse(Use use)
{
    if (!wxTheClipboard->Open()) {
        wxLogError(_("Can't open the clipboard"));
        return false;
    }
    const bool done = use();
    wxTheClipboard->Close();
    return done;
}

// The clipboard takes the data.
bool FrameClipPut(std::unique_ptr<wxDataObject> data)
{
    const bool put = FrameClipUse([&data] { return wxTheClipboard->SetData(data.release()); });
    // The paste entries show the new clipboard at once.
    ZoClipboardOffers::Get().Refresh();
    return put;
}

} // namespace

bool FrameAppCopySelection(bool cut)
{
    d2aDrawingPart* part = FrameClipUsablePart();
    if (!part)
        return false;
    std::unique_ptr<wxDataObject> data = FrameClipCopyData(part);
    d2aCanvasObject* shown = part->GetShowObject();
    if (!shown || !shown->GetRoot())
        return false;
    // The objects go only once the clipboard holds them.
    const bool taken = FrameClipPut(std::move(data));
    if (!taken || !cut)
        return taken;
    if (d2aText* text = FrameClipEditedText(part)) {
        text->DeleteSelection();
        return true;
    }
    d2aCanvasCommandProcessor* processor = part->GetDrawing()->GetCanvasCommandProcessor();
    return processor && processor->Submit(new d2aCommand_DeleteMask(shown, d2aCanvasOFlags::Selected));
}

namespace
{

// Makes the pasted objects under root ready to be placed in the part: the
// target's selection cleared, root centred on the origin, with the shown
// drawing as their drawing.
void FrameClipPrepare(d2aDrawingPart* part, d2aCanvasObject& root)
{
    d2aCanvasObject* shown = part->GetShowObject();
    if (shown->GetChildObjectList())
        for (const d2aCanvasObjectPtr& child : *shown->GetChildObjectList()) {
            child->SetPending(true);
            child->SetSelected(false);
        }
    root.Update(d2aCanvasObject::UpdateAll);
    root.SetRootRecursive(part->GetDrawing());
    // The placing tool takes the children without root, so they are moved
    // themselves: the copies are then placed around the pointer, not offset
    // by where the originals stood.
    if (!root.GetChildObjectList())
        return;
    d2aBoundingBox box;
    for (const d2aCanvasObjectPtr& child : *root.GetChildObjectList())
        box.Expand(child->GetBbox());
    if (!box.GetValid())
        return;
    const double dx = -(box.GetMinX() + box.GetMaxX()) / 2, dy = -(box.GetMinY() + box.GetMaxY()) / 2;
    for (const d2aCanvasObjectPtr& child : *root.GetChildObjectList())
        child->Translate(dx, dy);
    root.Update(d2aCanvasObject::UpdateAll);
}

// Pushes the placing tool for the children of root at the last mouse
// position, with the merge of inputs and outputs first in its group.
void FrameClipPlace(d2aDrawingPart* part, d2aCanvasObject& root, Regler* target,
                    std::unique_ptr<d2aCommand> merge = nullptr)
{
    auto* tools = wxDynamicCast(part->GetCanvasToolContr(), d2aStToolContr);
    if (!tools || !root.GetChildObjectList() || root.GetChildObjectList()->empty()) {
        wxLogStatus(_("No shape on the clipboard"));
        return;
    }
    // What the user was doing ends before the placing begins, so that the
    // placed copies are a step of their own and the selection mode comes
    // back after them.
    ZoPopToMasterTool(tools);
    const d2aCanvasObjectList children = *root.GetChildObjectList();
    const auto& make = ZoFrameAppServices().makePlacingTool;
    d2aSmrtPtr<d2aDragMultiNewTool> tool =
        target && make ? make(tools, children, target) : new d2aDragMultiNewTool(tools, children);
    if (!FrameAppPushPlacingTool(*tools, *tool, children, *part->GetDrawing(), std::move(merge)))
        return;
    const wxPoint mouse = tools->GetMousePosition();
    tool->StartDragging(mouse.x, mouse.y);
}

// Reads the clipboard into data without waiting for its owner, then runs
// paste with it while part is still the part to paste into. A clipboard
// that holds nothing the data takes is told in the status bar, as an owner
// that does not answer is by the read itself.
template <class Data, class Paste>
void FrameClipTake(d2aDrawingPart* part, std::shared_ptr<Data> data, Paste paste)
{
    const d2aAutoZeroPtr<d2aDrawingPart> alive(part);
    d2aClipboardRead::Start(*data, [alive, data, paste](const d2aClipboardRead::Answer& answer) {
        if (answer.outcome == d2aClipboardRead::Outcome::NoAnswer || !alive || FrameClipUsablePart() != alive)
            return;
        if (!answer.Into(*data)) {
            wxLogStatus(_("No shape on the clipboard"));
            return;
        }
        paste(*data);
    });
}

// The pasted objects of any other drawing, taken from data.
void FrameClipPastePlain(d2aDrawingPart* part, d2aDnDNonRglObjectData& data)
{
    if (!data.GetDrawing())
        return;
    d2aCanvasObject* root = data.GetDrawing()->GetRootObject();
    FrameClipPrepare(part, *root);
    FrameClipPlace(part, *root, nullptr);
}

// The pasted elements of a controller's drawing, taken from data.
void FrameClipPasteElements(d2aDrawingPart* part, Regler* target, int id, d2aDnDRglObjectData& data)
{
    Regler* source = data.GetRegler();
    d2aDrawing* holder = source ? source->GetDrawing() : data.GetDrawing();
    if (!holder)
        return;
    d2aCanvasObject* root = holder->GetRootObject();
    const bool same = source && source->GetSrcProcId() == target->GetSrcProcId() &&
                      source->GetSrcAddr() == target->GetSrcAddr();
    std::unique_ptr<d2aCommand> merge;
    if ((source && !same) || id == ID_PASTE_CAN) {
        merge = FrameAppMergeIOs(source, target, id == ID_PASTE_CAN, same);
        if (!merge)
            return;
    } else if (auto* q9 = wxDynamicCast(source, ReglerQ9)) {
        q9->MapPasteModuls(wxDynamicCast(target, ReglerQ9), true);
    } else if (auto* r500 = wxDynamicCast(source, RGL500)) {
        // The copies get ids of their own; a copy naming only originals
        // keeps naming them, since they stand in this very controller.
        d2aWalker_SetRegler(r500).Start(root);
        r500->m_Funktionen.MapPasteFunks(wxDynamicCast(target, RGL500), true);
    }
    d2aWalker_SetRegler(target).Start(root);
    FrameClipPrepare(part, *root);
    FrameClipPlace(part, *root, target, std::move(merge));
}

} // namespace

bool FrameAppPaste(int id)
{
    d2aDrawingPart* part = FrameClipUsablePart();
    if (!part)
        return false;
    // A text being typed takes the clipboard's text as the paste keys take
    // it, in place of its selected characters.
    if (d2aText* text = FrameClipEditedText(part); text && ZoClipboardOffers::Get().OffersText()) {
        text->PasteAtCaret(true);
        return true;
    }
    Regler* target = FrameClipController(part);
    if (!target) {
        auto data = std::make_shared<d2aDnDNonRglObjectData>(part, wxDataObject::Set);
        data->SetMaxRenderSize(frameClipPictureSize);
        data->SetMaxImageSize(frameClipPictureSize);
        FrameClipTake(part, data,
                      [part](d2aDnDNonRglObjectData& taken) { FrameClipPastePlain(part, taken); });
        return true;
    }
    auto data = std::make_shared<d2aDnDRglObjectData>(part, target->GetModelKey().wc_str());
    data->SetMaxRenderSize(frameClipPictureSize);
    FrameClipTake(part, data, [part, target, id](d2aDnDRglObjectData& taken) {
        // The document may have changed its controller meanwhile.
        if (FrameClipController(part) == target)
            FrameClipPasteElements(part, target, id, taken);
    });
    return true;
}

namespace
{

bool FrameClipOffers(const char* name)
{
    return ZoClipboardOffers::Get().Offers(wxString(name));
}

// The compatibility record of the copied elements, read from the bytes the
// clipboard has given for it; false while they have not arrived.
bool FrameClipRecord(d2aDnDRglObjectData& data)
{
    ZoClipboardOffers& offers = ZoClipboardOffers::Get();
    offers.FetchContents(r700DnDInfoObject::FormatName);
    const std::string* bytes = offers.Contents(r700DnDInfoObject::FormatName);
    if (!bytes)
        return false;
    if (!data.SetData(wxDataFormat(r700DnDInfoObject::FormatName), bytes->size(), bytes->data()))
        wxLogStatus(_("No shape on the clipboard"));
    return true;
}

// The rule in a controller's drawing.
bool FrameClipControllerRule(d2aDrawingPart* part, Regler& target, bool asCan, d2aDnDRglObjectData& data)
{
    const bool record = FrameClipOffers(r700DnDInfoObject::FormatName);
    // Until the record has arrived nothing is known of what was copied.
    if (record && !FrameClipRecord(data))
        return false;
    if (FrameClipOffers(d2aDnDNonRglObjectData::FormatOnlyTopDrawing) ||
        FrameClipOffers(d2aDnDNonRglObjectData::FormatOnlySymEditor))
        return false;
    if (record) {
        auto* q9 = wxDynamicCast(&target, ReglerQ9);
        const r700DnDZocoInfo* info = data.GetDnDInfo();
        if (!q9 || q9->GetSimulation().IsRunning() || !info) {
            wxASSERT_MSG(info || !q9, "the copied elements came without their compatibility record");
            return false;
        }
        if (asCan)
            return (info->GetFlags() & r700DnDZocoInfo::CANAusgang) && (q9->GetModelFlags() & 0x80);
        return q9->IsDnDCompatible(*info);
    }
    if (asCan)
        return false;
    if (FrameClipOffers("Rgl500"))
        return !wxDynamicCast(&target, ReglerQ9);
    if (FrameClipEditedText(part))
        return ZoClipboardOffers::Get().OffersText();
    if (FrameClipOffers(d2aDnDRglObjectData::FormatCanvasObject))
        return true;
    return ZoClipboardOffers::Get().OffersOneOf(data);
}

// The rule in any other drawing.
bool FrameClipPlainRule(d2aDrawingPart* part, bool asCan)
{
    if (asCan)
        return false;
    if (FrameClipEditedText(part))
        return ZoClipboardOffers::Get().OffersText();
    if (FrameClipOffers(d2aDnDNonRglObjectData::FormatCanvasObject) ||
        FrameClipOffers(d2aDnDNonRglObjectData::FormatOnlyTopDrawing))
        return true;
    if (FrameClipOffers(d2aDnDNonRglObjectData::FormatOnlySymEditor))
        return false;
    return ZoClipboardOffers::Get().OffersOneOf(d2aDnDNonRglObjectData(part, wxDataObject::Set));
}

} // namespace

void FrameApp::OnUpdatePasteShape(wxUpdateUIEvent& event)
{
    d2aDrawingPart* part = FrameClipActivePart();
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    if (!drawing || !drawing->GetCanvasCommandProcessor() || !part->GetShowObject()) {
        event.Enable(false);
        return;
    }
    // Asked at every idle time: the rules read what the clipboard is known
    // to offer and never wait for its owner.
    const bool asCan = event.GetId() == ID_PASTE_CAN;
    if (Regler* target = FrameClipController(part)) {
        d2aDnDRglObjectData data(part, wxT("Q9Comp"));
        event.Enable(FrameClipControllerRule(part, *target, asCan, data));
    } else {
        event.Enable(FrameClipPlainRule(part, asCan));
    }
}
