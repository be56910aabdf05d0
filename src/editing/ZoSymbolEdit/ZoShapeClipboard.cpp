#include "editing/ZoSymbolEdit/ZoShapeClipboard.h"

#include "model/RGLGeneric.h"
#include "platform/ZoClipboardOffers.h"
#include "shell/FrameAppPlacing.h"
#include "shell/ZoDnD/d2aDnDNonRglObjectData.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aWalkerFilter.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aMaskCommands.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool2/d2aDragMultiTool.h>

#include <derav2a/general/d2aClipboardRead.h>

#include <wx/clipbrd.h>
#include <wx/log.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <memory>

namespace
{

constexpr double ShapeSizeLimit = 5000;

d2aStToolContr* ShapeTools(const d2aDrawingPart* part)
{
    return part ? dynamic_cast<d2aStToolContr*>(part->GetCanvasToolContr()) : nullptr;
}

bool ShapeEditsText(const d2aDrawingPart* part)
{
    d2aStToolContr* tools = ShapeTools(part);
    return tools && dynamic_cast<d2aObjectEditTool*>(tools->GetFirstTool()) && d2aDnDEditedText(part);
}

// The part shows a drawing that keeps a history.
bool ShapeHasHistory(const d2aDrawingPart* part)
{
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    return drawing && drawing->GetCanvasCommandProcessor();
}

d2aDnDNonRglObjectData* ShapeCopyData(d2aDrawingPart* part)
{
    auto* data = new d2aDnDNonRglObjectData(part, wxDataObject::Get);
    data->SetMaxImageSize(ShapeSizeLimit);
    data->SetMaxRenderSize(ShapeSizeLimit);
    return data;
}

void ShapeToClipboard(d2aDnDNonRglObjectData* data)
{
    std::unique_ptr<d2aDnDNonRglObjectData> owned(data);
    if (!wxTheClipboard->Open()) {
        wxLogError(_("Can't open the clipboard"));
        return;
    }
    wxTheClipboard->AddData(owned.release());
    wxTheClipboard->Close();
    ZoClipboardOffers::Get().Refresh();
}

// A coordinate outside the canvas becomes the middle of that side.
int ShapeInside(int value, int size)
{
    return value < 0 || value > size ? size / 2 : value;
}

// Nothing selected afterwards, in the tree the part draws.
void ShapeDropSelection(d2aCanvasObject* shown)
{
    d2aWalker_SetPendingFlags pending(d2aCanvasOFlags::Selected);
    pending.Start(shown, true);
    d2aWalker_SetSpecificFlagsCanvasObjects clear(d2aCanvasOFlags::Selected | d2aCanvasOFlags::Selected2);
    clear.Start(shown, false);
}

} // namespace

bool ZoShapeClipboard::IsReady(const d2aDrawingPart* part)
{
    d2aCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    if (!shown || !shown->GetRoot())
        return false;
    d2aToolContr* tools = part->GetCanvasToolContr();
    auto* placing = tools ? dynamic_cast<d2aDragMultiNewTool*>(tools->GetFirstTool()) : nullptr;
    return !placing || !placing->GetBusy();
}

void ZoShapeClipboard::Copy(d2aDrawingPart* part)
{
    if (IsReady(part))
        ShapeToClipboard(ShapeCopyData(part));
}

void ZoShapeClipboard::Cut(d2aDrawingPart* part)
{
    if (!IsReady(part))
        return;
    d2aDrawing* drawing = part->GetShowObject()->GetRoot();
    if (wxDynamicCast(drawing->GetParent(), Regler))
        return;
    // The copy is taken before anything is deleted.
    d2aDnDNonRglObjectData* data = ShapeCopyData(part);
    // While a text is typed in, its selected characters go, as Ctrl+X takes
    // them: one step of the text's history.
    if (ShapeEditsText(part)) {
        d2aDnDEditedText(part)->DeleteSelection();
        ShapeToClipboard(data);
        return;
    }
    if (d2aDrawing* shown = part->GetDrawing())
        if (d2aCanvasCommandProcessor* processor = shown->GetCanvasCommandProcessor())
            processor->Submit(new d2aCommand_DeleteMask(part->GetShowObject(), d2aCanvasOFlags::Selected),
                              true);
    ShapeToClipboard(data);
}

namespace
{

// The shapes read from the clipboard hang in a placing tool.
void ShapePasteTaken(d2aDrawingPart* part, const wxWindow* canvas, d2aDnDNonRglObjectData& data)
{
    d2aSmrtPtr<d2aCanvasObject> pasted = data.GetDrawing() ? data.GetDrawing()->GetRootObject() : nullptr;
    d2aStToolContr* tools = ShapeTools(part);
    ShapeDropSelection(part->GetShowObject());
    if (!pasted || !pasted->HasChildren() || !tools) {
        wxLogStatus(_("No shape on the clipboard"));
        return;
    }
    // Centred on the origin, so that the group hangs centred on the mouse.
    pasted->Update(d2aCanvasObject::UpdateAll);
    pasted->SetRoot(part->GetDrawing(), true);
    const wxPoint2DDouble centre = pasted->GetBbox().GetCentre();
    pasted->Translate(-centre.m_x, -centre.m_y);
    pasted->EliminateMatrix();

    // As in the program's drawings: what the user was doing ends first.
    ZoPopToMasterTool(tools);
    auto* placing = new d2aDragMultiNewTool(tools, *pasted->GetChildObjectList());
    placing->SetOneShot();
    placing->SetStroke(d2aStroke(wxColour(255, 0, 0), 1, d2aSTROKE_SOLID));
    placing->SetFill(d2aFill(wxColour(192, 255, 255, 255), d2aFILL_SOLID));
    tools->PushTool(placing);
    const wxSize size =
        canvas ? canvas->GetClientSize() : wxSize(part->GetBufferWidth(), part->GetBufferHeight());
    const wxPoint mouse = tools->GetMousePosition();
    placing->StartDragging(ShapeInside(mouse.x, size.x), ShapeInside(mouse.y, size.y));
}

} // namespace

void ZoShapeClipboard::Paste(d2aDrawingPart* part, const wxWindow* canvas)
{
    if (!IsReady(part))
        return;
    // While an edit is under way the clipboard's text goes into a text
    // being typed, as the paste keys put it there, and nothing else; known
    // without asking the clipboard's owner.
    d2aStToolContr* tools = ShapeTools(part);
    if (ZoClipboardOffers::Get().OffersText() && tools &&
        dynamic_cast<d2aObjectEditTool*>(tools->GetFirstTool())) {
        if (d2aText* text = d2aDnDEditedText(part))
            text->PasteAtCaret();
        return;
    }
    auto data = std::make_shared<d2aDnDNonRglObjectData>(part, wxDataObject::Set);
    data->SetMaxImageSize(ShapeSizeLimit);
    data->SetMaxRenderSize(ShapeSizeLimit);
    const d2aAutoZeroPtr<d2aDrawingPart> alive(part);
    const wxWeakRef<wxWindow> shown(const_cast<wxWindow*>(canvas));
    d2aClipboardRead::Start(*data, [alive, shown, data](const d2aClipboardRead::Answer& answer) {
        // The editor may have been closed while the owner took its time.
        if (answer.outcome == d2aClipboardRead::Outcome::NoAnswer || !alive || !IsReady(alive))
            return;
        if (!answer.Into(*data)) {
            wxLogStatus(_("No shape on the clipboard"));
            return;
        }
        ShapePasteTaken(alive, shown.get(), *data);
    });
}

namespace
{

// The markers show where the pointer is; the shapes stored keep them when
// the pointer left the window without leaving the shape first.
void ZoHideVertexMarkers(d2aCanvasObject& object)
{
    if (auto* polygon = wxDynamicCast(&object, d2aPolygonL))
        polygon->SetShowVertexMarkers(false);
    if (object.HasChildren())
        for (const d2aCanvasObjectPtr& child : *object.GetChildObjectList())
            if (child)
                ZoHideVertexMarkers(*child);
}

} // namespace

void ZoShapeClipboard::ForgetEditState(const d2aDrawingPart* part)
{
    ForgetEditState(part ? part->GetShowObject() : nullptr);
}

void ZoShapeClipboard::ForgetEditState(d2aCanvasObject* shown)
{
    if (!shown || !shown->HasChildren())
        return;
    for (const d2aCanvasObjectPtr& child : *shown->GetChildObjectList()) {
        if (!child)
            continue;
        ZoHideVertexMarkers(*child);
        if (child->GetSelected() || child->GetSelected2())
            child->SetPending(true);
        child->SetSelected(false);
        child->SetSelected2(false);
    }
}

bool ZoShapeClipboard::CanCutCopy(const d2aDrawingPart* part)
{
    if (!ShapeHasHistory(part) || !part->GetShowObject() || !part->GetShowObject()->GetRoot())
        return false;
    if (ShapeEditsText(part) && !d2aDnDEditedText(part)->GetSelectedText().empty())
        return true;
    return !d2aDnDCopiedObjects(part).empty();
}

bool ZoShapeClipboard::CanPaste(const d2aDrawingPart* part)
{
    if (!ShapeHasHistory(part))
        return false;
    // Asked at every idle time: what the clipboard is known to offer, never
    // a wait for its owner.
    const ZoClipboardOffers& offers = ZoClipboardOffers::Get();
    if (ShapeEditsText(part))
        return offers.OffersText();
    if (offers.Offers(wxString(d2aDnDNonRglObjectData::FormatCanvasObject)))
        return true;
    // Elements, placed symbols and water wires do not go into a symbol.
    if (offers.Offers(wxString(d2aDnDNonRglObjectData::FormatOnlyTopDrawing)))
        return false;
    return offers.OffersOneOf(d2aDnDNonRglObjectData(const_cast<d2aDrawingPart*>(part), wxDataObject::Set));
}
