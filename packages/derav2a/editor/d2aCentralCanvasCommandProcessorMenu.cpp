// The editor's menu commands the central processor handles itself: images
// and SVG of the view or the document, import and export through the
// document templates, and the structure dialogs. Every other id goes on to
// the processor of the active drawing.
#include <derav2a/editor/d2aCentralCanvasCommandProcessor.h>

#include <derav2a/canextobj/d2aCanvasDocumentIOHandlerImageIn.h>
#include <derav2a/canextobj/d2aCanvasDocumentIOHandlerImageOut.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/dialogs/d2aLayerDialogs.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aCommand_SetShowObject.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aDrawingCommandSupport.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/editor/d2aCanvasObjectsDocDialog.h>
#include <derav2a/editor/d2aCanvasView.h>
#include <derav2a/editor/d2aEditorCommands.h>
#include <derav2a/editor/d2aEditorMenuIds.h>
#include <derav2a/editor/d2aLinkTools.h>
#include <derav2a/editor/d2aMasterTagGroups3Link.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/filedlg.h>
#include <wx/intl.h>

namespace
{

d2aDrawingPart* MenuActivePart()
{
    return d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
}

// The ids of the rows handled here, in the order they are compared.
bool MenuHandledHere(int id)
{
    for (d2aMenuIdItem& (*item)() :
         {&CmdMenu_ViewAsImage_Png, &CmdMenu_ViewAsImage_Bmp, &CmdMenu_DocumentAsImage_Png,
          &CmdMenu_DocumentAsImage_Bmp, &CmdMenu_ViewAsSvg, &CmdMenu_ShowDlgStructureDocument,
          &CmdMenu_ShowDlgStructureDocumentModal, &CmdMenu_FileImport, &CmdMenu_FileExport,
          &CmdMenu_ShowDlgLayerOrderDocument, &CmdMenu_ShowDlgLayerOrderGlobal, &CmdMenu_PushTool_Link,
          &CmdMenu_PushTool_Link_OneShot, &CmdMenu_PushTool_FollowLinkDocDrawCam,
          &CmdMenu_PushTool_Master3Link})
        if (item().GetId() == id)
            return true;
    return false;
}

} // namespace

bool d2aCentralCanvasCommandProcessor::MenuPreconditions() const
{
    d2aCanvasView* view = GetCanvasDocument() ? GetCanvasView() : nullptr;
    return view && view->GetDrawingPart() && view->GetDrawingPart()->GetDrawing();
}

void d2aCentralCanvasCommandProcessor::OnMenu(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (!MenuHandledHere(id)) {
        event.Skip();
        return;
    }
    if (!MenuPreconditions())
        return;
    d2aCanvasDocument* document = GetCanvasDocument();
    d2aDrawingPart* viewPart = GetCanvasView()->GetDrawingPart();
    d2aDrawingPart* active = MenuActivePart();
    if (id == CmdMenu_ViewAsImage_Png().GetId() || id == CmdMenu_ViewAsImage_Bmp().GetId() ||
        id == CmdMenu_DocumentAsImage_Png().GetId() || id == CmdMenu_DocumentAsImage_Bmp().GetId()) {
        if (!active)
            return;
        const bool png =
            id == CmdMenu_ViewAsImage_Png().GetId() || id == CmdMenu_DocumentAsImage_Png().GetId();
        const bool view = id == CmdMenu_ViewAsImage_Png().GetId() || id == CmdMenu_ViewAsImage_Bmp().GetId();
        const wxString name =
            AskFileExpanded(png ? _("Give Name of output PNG file") : _("Give Name of output BMP file"), "",
                            "", png ? "*.png" : "*.bmp", png ? "*.png" : "*.bmp", wxFD_SAVE);
        ExportImage(document, name, png ? wxBITMAP_TYPE_PNG : wxBITMAP_TYPE_BMP,
                    view ? active->GetShowObject() : document->GetDrawing()->GetRootObject());
    } else if (id == CmdMenu_ViewAsSvg().GetId()) {
        const wxString name =
            AskFileExpanded(_("Give Name of output SVG file"), "", "", "*.svg", "*.svg", wxFD_SAVE);
        d2aCommand_ViewAsSvg::Args args;
        args.SetFile(wxFileName(name));
        Submit(new d2aCommand_ViewAsSvg(args), false);
    } else if (id == CmdMenu_ShowDlgLayerOrderDocument().GetId() ||
               id == CmdMenu_ShowDlgLayerOrderGlobal().GetId()) {
        auto* dialog = static_cast<d2aLayerOrderDlg*>(m_layerOrderDialog);
        if (!dialog) {
            dialog = new d2aLayerOrderDlg(d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr,
                                          nullptr, nullptr, _("Layer of Document"));
            m_layerOrderDialog = dialog;
        }
        if (dialog->IsShown())
            dialog->Hide();
        else {
            d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
            dialog->Init(id == CmdMenu_ShowDlgLayerOrderDocument().GetId() ? document->GetLayerSetup()
                         : habitat                                         ? habitat->GetLayerSetup()
                                                                           : nullptr);
            dialog->Show();
        }
    } else if (id == CmdMenu_ShowDlgStructureDocument().GetId()) {
        auto* dialog = static_cast<d2aCanvasObjectsDocDialog*>(m_structureDialog);
        if (!dialog) {
            dialog = new d2aCanvasObjectsDocDialog(nullptr, document, false);
            m_structureDialog = dialog;
        }
        if (dialog->IsShown())
            dialog->Hide();
        else {
            dialog->Show();
            dialog->Init(document);
        }
    } else if (id == CmdMenu_ShowDlgStructureDocumentModal().GetId()) {
        if (!active)
            return;
        d2aCanvasObjectsDocDialog dialog(nullptr, document, true);
        if (dialog.ShowModal() == wxID_OK && dialog.GetChosenObject()) {
            d2aCommand_SetShowObject::Args args;
            args.SetObject(dialog.GetChosenObject());
            Submit(new d2aCommand_SetShowObject(active, args), false);
        }
    } else if (id == CmdMenu_PushTool_Link().GetId() || id == CmdMenu_PushTool_Link_OneShot().GetId() ||
               id == CmdMenu_PushTool_FollowLinkDocDrawCam().GetId() ||
               id == CmdMenu_PushTool_Master3Link().GetId()) {
        auto* controller = active ? wxDynamicCast(active->GetCanvasToolContr(), d2aStToolContr) : nullptr;
        if (!controller)
            return;
        d2aStTool* tool = nullptr;
        if (id == CmdMenu_PushTool_FollowLinkDocDrawCam().GetId())
            tool = new d2aFollowLinkDocDrawCam(controller);
        else if (id == CmdMenu_PushTool_Master3Link().GetId()) {
            auto* master = new d2aMasterTagGroups3Link(controller);
            master->SetDlgEdit(true);
            master->SetDlgModal(true);
            tool = master;
        } else {
            tool = new d2aLinkTool(controller);
            tool->SetOneShot(id == CmdMenu_PushTool_Link_OneShot().GetId());
        }
        controller->PushTool(tool);
    } else if (id == CmdMenu_FileImport().GetId()) {
        for (const d2aSmrtPtr<d2aDocumentTemplate>& docTemplate : GetDocumentTemplates())
            if (auto* reader =
                    wxDynamicCast(docTemplate->GetDocumentIOHandlerIn(), d2aCanvasDocumentIOHandlerImageIn))
                reader->SetDrawingPart(viewPart);
        FileImport(wxFileName(), wxString(), 0);
    } else if (id == CmdMenu_FileExport().GetId()) {
        for (const d2aSmrtPtr<d2aDocumentTemplate>& docTemplate : GetDocumentTemplates())
            if (auto* writer = wxDynamicCast(docTemplate->GetDocumentIOHandlerOut(),
                                             d2aCanvasDocumentIOHandlerImageOut)) {
                writer->SetShowObject(viewPart->GetShowObject());
                writer->SetBorder(5, true);
            }
        FileExport(wxFileName(), wxString(), 0);
    }
    TheGeneralGlobal->SendToLogTarget();
}

void d2aCentralCanvasCommandProcessor::OnUpdateMenu(wxUpdateUIEvent& event)
{
    const int id = event.GetId();
    if (id == CmdMenu_ShowDlgStructureDocumentModal().GetId()) {
        event.Check(m_structureDialog && m_structureDialog->IsShown());
        return;
    }
    for (d2aMenuIdItem& (*item)() :
         {&CmdMenu_FileExport, &CmdMenu_FileImport, &CmdMenu_ViewAsImage_Png, &CmdMenu_ViewAsImage_Bmp,
          &CmdMenu_DocumentAsImage_Png, &CmdMenu_ViewAsSvg, &CmdMenu_DocumentAsImage_Bmp})
        if (item().GetId() == id) {
            d2aDrawingPart* active = MenuActivePart();
            event.Enable(GetCanvasDocument() && active && active->GetDrawing());
            return;
        }
    event.Skip();
}

void d2aCentralCanvasCommandProcessor::RefillLayerOrderDialog()
{
    // A shown order dialog follows the drawing of the view that became
    // current, with the layers that drawing uses.
    auto* dialog = static_cast<d2aLayerOrderDlg*>(m_layerOrderDialog);
    d2aCanvasView* view = dialog && dialog->IsShown() ? GetCanvasView() : nullptr;
    d2aDrawingPart* part = view ? view->GetDrawingPart() : nullptr;
    d2aCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    d2aDrawing* drawing = shown ? shown->GetRoot() : nullptr;
    d2aLayers* layers = drawing ? drawing->GetLayerSetup() : nullptr;
    if (!layers)
        return;
    layers->SetAvailable(shown);
    dialog->Init(layers);
}
