// The editor's menu commands the central processor handles itself: the
// layout writers' switches, the objects line tools put at line ends, a new
// view on the selected object, images and SVG of the view or the document,
// import and export through the document templates, and the structure
// dialogs. Every other id goes on to
// the processor of the active drawing.
#include <derav2a/editor/d2aCentralCanvasCommandProcessor.h>
#include <derav2a/general/d2aFileChooser.h>

#include <derav2a/canextobj/d2aCanvasDocumentIOHandlerImageIn.h>
#include <derav2a/canextobj/d2aCanvasDocumentIOHandlerImageOut.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLibraryReference.h>
#include <derav2a/canvas/src/dialogs/d2aCanvasObjectsDialogs.h>
#include <derav2a/canvas/src/dialogs/d2aLayerDialogs.h>
#include <derav2a/canvas/src/dialogs/d2aLayerPropertiesDialog.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aCommand_SetShowObject.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aDrawingCommandSupport.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aViewConnector.h>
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
#include <wx/msgdlg.h>

#include <optional>

namespace
{

d2aDrawingPart* MenuActivePart()
{
    return d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
}

// The ids of the rows handled here, in the order they are compared.
bool MenuHandledHere(int id)
{
    // The list holds accessor functions, so each id is asked for when it is compared. An id that
    // OnMenu or one of its helpers handles must be listed here too, because OnMenu skips the
    // others before it reaches them.
    for (d2aMenuIdItem& (*item)() : {&CmdMenu_GdsIoSaveTextAsPolygon,
                                     &CmdMenu_KeyIoSaveTextAsPolygon,
                                     &CmdMenu_SetGdsIoSaveFromView,
                                     &CmdMenu_SetKeyIoSaveFromView,
                                     &CmdMenu_GdsIoSaveFromView,
                                     &CmdMenu_KeyIoSaveFromView,
                                     &CmdMenu_LineBegin,
                                     &CmdMenu_LineEnd,
                                     &CmdMenu_CreateViewSelected,
                                     &CmdMenu_SaveLayers,
                                     &CmdMenu_SaveLayersHome,
                                     &CmdMenu_SaveLayersLastDir,
                                     &CmdMenu_SaveLayersCurrentDir,
                                     &CmdMenu_LoadLayers,
                                     &CmdMenu_LoadLayersHome,
                                     &CmdMenu_LoadLayersLastDir,
                                     &CmdMenu_LoadLayersCurrentDir,
                                     &CmdMenu_ShowDlgLayers,
                                     &CmdMenu_ShowDlgLayersDocument,
                                     &CmdMenu_ShowDlgLayersGlobal,
                                     &CmdMenu_ViewAsImage_Png,
                                     &CmdMenu_ViewAsImage_Bmp,
                                     &CmdMenu_DocumentAsImage_Png,
                                     &CmdMenu_DocumentAsImage_Bmp,
                                     &CmdMenu_ViewAsSvg,
                                     &CmdMenu_ShowDlgStructureDocument,
                                     &CmdMenu_ShowDlgStructureDocumentModal,
                                     &CmdMenu_FileImport,
                                     &CmdMenu_FileExport,
                                     &CmdMenu_ShowDlgLayerOrderDocument,
                                     &CmdMenu_ShowDlgLayerOrderGlobal,
                                     &CmdMenu_PushTool_Link,
                                     &CmdMenu_PushTool_Link_OneShot,
                                     &CmdMenu_PushTool_FollowLinkDocDrawCam,
                                     &CmdMenu_PushTool_Master3Link})
        if (item().GetId() == id)
            return true;
    return false;
}

} // namespace

// Walks from the document to its view, part and drawing and stops at the first null. OnMenu and
// its helpers rely on this when they dereference the document, the view and its part without
// testing them again.
bool d2aCentralCanvasCommandProcessor::MenuPreconditions() const
{
    d2aCanvasView* view = GetCanvasDocument() ? GetCanvasView() : nullptr;
    return view && view->GetDrawingPart() && view->GetDrawingPart()->GetDrawing();
}

// An id outside MenuHandledHere is skipped for the next handler, while a listed id is consumed
// even when the preconditions fail. The helpers are asked first: nullopt passes the id on to the
// branches below, true ends with the log being sent, and false ends without it.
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
    // viewPart belongs to the canvas view and is certain after the preconditions. The active part
    // comes from the canvas globals, may be another one or null, and is therefore tested wherever
    // it is used.
    d2aDrawingPart* viewPart = GetCanvasView()->GetDrawingPart();
    d2aDrawingPart* active = MenuActivePart();
    // Each group acts only on its own ids.
    for (const std::optional<bool> done : {MenuLayoutSwitch(id), MenuLayerFile(id), MenuLayerDialog(id),
                                           MenuLineEnds(id), MenuCreateViewSelected(id, active)})
        if (done) {
            // The braced list is built before the loop starts, so all five helpers have already
            // run by now. A helper must therefore change nothing for an id that is not its own.
            if (*done)
                TheGeneralGlobal->SendToLogTarget();
            return;
        }
    if (id == CmdMenu_ViewAsImage_Png().GetId() || id == CmdMenu_ViewAsImage_Bmp().GetId() ||
        id == CmdMenu_DocumentAsImage_Png().GetId() || id == CmdMenu_DocumentAsImage_Bmp().GetId()) {
        if (!active)
            return;
        // The four ids come down to two choices. CmdMenu_DocumentAsImage_Bmp, for example, gives
        // png false and view false, so the dialog offers *.bmp and ExportImage gets
        // wxBITMAP_TYPE_BMP with the root object of the document's drawing.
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
        // SetFile marks the file as given even when the name is empty, so the command's
        // constructor does not throw after a cancelled dialog. Do answers false once the name
        // expands to nothing.
        d2aCommand_ViewAsSvg::Args args;
        args.SetFile(wxFileName(name));
        Submit(new d2aCommand_ViewAsSvg(args), false);
    } else if (id == CmdMenu_ShowDlgLayerOrderDocument().GetId() ||
               id == CmdMenu_ShowDlgLayerOrderGlobal().GetId()) {
        // Both ids share one dialog, made on first use and kept in the member.
        // RefillLayerOrderDialog casts the member back in the same unchecked way, so it may hold
        // no other type of dialog.
        auto* dialog = static_cast<d2aLayerOrderDlg*>(m_layerOrderDialog);
        if (!dialog) {
            dialog = new d2aLayerOrderDlg(d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr,
                                          nullptr, nullptr, _("Layer of Document"));
            // The document's dialog: its own caption, plain "%04d  %s" lines.
            dialog->SetMessageCaption("d2aLayerOrderDialog");
            dialog->SetMarkCurrentLayer(false);
            m_layerOrderDialog = dialog;
        }
        // Either id hides a shown dialog. With the document's order on screen, the global command
        // first hides it, and only its next call shows the habitat's layers.
        if (dialog->IsShown())
            dialog->Hide();
        else {
            d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
            // The layers are chosen anew at each showing, whatever the dialog was made with.
            // Without a habitat the global command passes null.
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
            // The dialog may have been made for an earlier document, so each showing hands it the
            // current one.
            dialog->Init(document);
        }
    } else if (id == CmdMenu_ShowDlgStructureDocumentModal().GetId()) {
        if (!active)
            return;
        // This dialog is separate from m_structureDialog and lives only in this branch. The choice
        // reaches the active part through a command; after Cancel, or OK with nothing chosen, the
        // part keeps what it shows.
        d2aCanvasObjectsDocDialog dialog(d2aDialogParent(), document, true);
        if (dialog.ShowModal() == wxID_OK && dialog.GetChosenObject()) {
            d2aCommand_SetShowObject::Args args;
            args.SetObject(dialog.GetChosenObject());
            Submit(new d2aCommand_SetShowObject(active, args), false);
        }
    } else if (id == CmdMenu_PushTool_Link().GetId() || id == CmdMenu_PushTool_Link_OneShot().GetId() ||
               id == CmdMenu_PushTool_FollowLinkDocDrawCam().GetId() ||
               id == CmdMenu_PushTool_Master3Link().GetId()) {
        // The cast gives null for a tool controller of another class. That is tested before a tool
        // is made, so none is created without a controller to push it onto.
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
        // FileImport gets no file name, so this code cannot tell which template will be used. Each
        // image reader among them is given the view's part beforehand; handlers of another class
        // are passed over.
        for (const d2aSmrtPtr<d2aDocumentTemplate>& docTemplate : GetDocumentTemplates())
            if (auto* reader =
                    wxDynamicCast(docTemplate->GetDocumentIOHandlerIn(), d2aCanvasDocumentIOHandlerImageIn))
                reader->SetDrawingPart(viewPart);
        FileImport(wxFileName(), wxString(), 0);
    } else if (id == CmdMenu_FileExport().GetId()) {
        for (const d2aSmrtPtr<d2aDocumentTemplate>& docTemplate : GetDocumentTemplates())
            if (auto* writer = wxDynamicCast(docTemplate->GetDocumentIOHandlerOut(),
                                             d2aCanvasDocumentIOHandlerImageOut)) {
                // Read from the view at each export, and before FileExport runs, so that the
                // writers follow what the view shows at that moment.
                writer->SetShowObject(viewPart->GetShowObject());
                writer->SetBorder(5, true);
            }
        FileExport(wxFileName(), wxString(), 0);
    }
    TheGeneralGlobal->SendToLogTarget();
}

// Toggles the habitat's value and, for GDS-II, carries it to the writers. Without a habitat it
// answers nullopt even for its own ids; no branch in OnMenu matches them, so only the log is sent.
std::optional<bool> d2aCentralCanvasCommandProcessor::MenuLayoutSwitch(int id)
{
    d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
    if (!habitat)
        return std::nullopt;
    if (id == CmdMenu_GdsIoSaveTextAsPolygon().GetId()) {
        // The writers take the habitat's new value instead of toggling their own, so they agree
        // afterwards. With the habitat at false and two writers at true and false, both writers
        // end at true.
        habitat->SetGdsIoSaveTextAsPolygon(!habitat->GetGdsIoSaveTextAsPolygon());
        for (d2aLayoutWriterSwitches* writer : d2aLayoutWriterSwitches::Writers(this, "GDS-II"))
            writer->m_textAsPolygon = habitat->GetGdsIoSaveTextAsPolygon();
    } else if (id == CmdMenu_KeyIoSaveTextAsPolygon().GetId())
        // No KEY writer takes the switch; only the habitat keeps it.
        habitat->SetKeyIoSaveTextAsPolygon(!habitat->GetKeyIoSaveTextAsPolygon());
    else if (id == CmdMenu_SetGdsIoSaveFromView().GetId() || id == CmdMenu_GdsIoSaveFromView().GetId()) {
        // Both ids do the same. The habitat is toggled first because the command is made with the
        // new value; using a command lets Undo give the writers their old values back.
        habitat->SetGdsIoSaveFromView(!habitat->GetGdsIoSaveFromView());
        Submit(new d2aCommand_GdsIoSaveFromView(habitat->GetGdsIoSaveFromView()), true);
    } else if (id == CmdMenu_SetKeyIoSaveFromView().GetId() || id == CmdMenu_KeyIoSaveFromView().GetId()) {
        // Same order as for GDS-II, but the KEY command is built with applies false, so its Do
        // succeeds without touching a writer.
        habitat->SetKeyIoSaveFromView(!habitat->GetKeyIoSaveFromView());
        Submit(new d2aCommand_KeyIoSaveFromView(habitat->GetKeyIoSaveFromView()), true);
    } else
        return std::nullopt;
    return true;
}

// Looks the id up in a table of start folders and directions, then asks for a file and saves or
// loads the layers. True means that a row matched, not that the operation succeeded.
std::optional<bool> d2aCentralCanvasCommandProcessor::MenuLayerFile(int id)
{
    struct Row {
        d2aMenuIdItem& (*item)();
        const char* folder;
        bool save;
    };
    static const Row rows[] = {
        {&CmdMenu_SaveLayers, "@{layerFileApplication}", true},
        {&CmdMenu_SaveLayersLastDir, "@{lastLayerFileSavePath}", true},
        {&CmdMenu_SaveLayersHome, "@{layerFileSavePath}", true},
        {&CmdMenu_SaveLayersCurrentDir, "./", true},
        {&CmdMenu_LoadLayers, "@{layerFileApplication}", false},
        {&CmdMenu_LoadLayersHome, "@{layerFileSavePath}", false},
        {&CmdMenu_LoadLayersLastDir, "@{lastLayerFileSavePath}", false},
        {&CmdMenu_LoadLayersCurrentDir, "./", false},
    };
    for (const Row& row : rows) {
        if (row.item().GetId() != id)
            continue;
        // Saving asks before it overwrites, and loading accepts only an existing file.
        // CmdMenu_LoadLayersHome, for example, finds the row with @{layerFileSavePath} and false,
        // so it shows the input prompt and ends in LoadLayers.
        const wxString name = AskFileExpanded(
            row.save ? _("Give Name of output Layer file") : _("Give Name of input Layer file"), row.folder,
            "", "*.cvg", "*.cvg",
            row.save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        // An empty name (cancelled, or a folder that did not expand) is
        // reported by the operation.
        row.save ? SaveLayers(name) : LoadLayers(name);
        return true;
    }
    return std::nullopt;
}

// Three ids share one toggled dialog and differ in the layers they fill it with: the habitat's for
// the global id, the document's for the document id, and those of the document's drawing for
// CmdMenu_ShowDlgLayers.
std::optional<bool> d2aCentralCanvasCommandProcessor::MenuLayerDialog(int id)
{
    const bool document = id == CmdMenu_ShowDlgLayersDocument().GetId();
    const bool global = id == CmdMenu_ShowDlgLayersGlobal().GetId();
    if (!document && !global && id != CmdMenu_ShowDlgLayers().GetId())
        return std::nullopt;
    d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
    auto* dialog = static_cast<LayerPropertiesDialog*>(m_layerDialog);
    if (!dialog) {
        dialog = new LayerPropertiesDialog(nullptr, habitat ? habitat->GetLayerSetup() : nullptr,
                                           _("Layer of Document"));
        m_layerDialog = dialog;
    }
    // A shown dialog is hidden by any of the three ids, even one that stands for other layers.
    if (dialog->IsShown()) {
        dialog->Hide();
        return true;
    }
    dialog->Show();
    // The document id dereferences this pointer directly, so the helper may be called only after
    // MenuPreconditions has found a document, as OnMenu does.
    d2aCanvasDocument* canvasDocument = GetCanvasDocument();
    d2aDrawing* drawing = canvasDocument ? canvasDocument->GetDrawing() : nullptr;
    if (global)
        dialog->Init(habitat ? habitat->GetLayerSetup() : nullptr);
    else
        dialog->Init(document  ? canvasDocument->GetLayerSetup()
                     : drawing ? drawing->GetLayerSetup()
                               : nullptr);
    return true;
}

// Lets the user pick a library object for the begin or end of lines. Only a missing point library
// answers false, which keeps OnMenu from sending the log; a cancelled choice answers true.
std::optional<bool> d2aCentralCanvasCommandProcessor::MenuLineEnds(int id)
{
    const bool begin = id == CmdMenu_LineBegin().GetId();
    if (!begin && id != CmdMenu_LineEnd().GetId())
        return std::nullopt;
    d2aDrawing* library = m_pointLibrary ? m_pointLibrary->GetDrawing() : nullptr;
    if (!library || !library->GetRootObject()) {
        wxMessageBox(_("point library not loaded"), _("Points"), wxOK | wxICON_INFORMATION,
                     d2aDialogParent());
        return false;
    }
    d2aCanvasObjectList references;
    library->GetRootObject()->CollectObjects(&references, "d2aLibraryReference");
    // Only picks: the structure dialog would also show the choice in the
    // active view, which holds no library object.
    d2aCanvasObjectsChooseDialog dialog(d2aDialogParent(), &references,
                                        wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxSTAY_ON_TOP, 10000,
                                        _("Choose Canvas Object"));
    auto* chosen = dialog.ShowModal() == wxID_OK
                       ? wxDynamicCast(dialog.GetChosenObject(), d2aLibraryReference)
                       : nullptr;
    // The list offers references, but the habitat gets the object a reference stands for. After
    // Cancel, or a choice of another class, object is null and the line ends stay as they are.
    d2aCanvasObject* object = chosen ? chosen->GetLibraryObject() : nullptr;
    d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
    if (!object || !habitat)
        return true;
    object->SetPosXY(0, 0);
    if (begin)
        habitat->SetLineBegin(object);
    else
        habitat->SetLineEnd(object);
    return true;
}

// Opens another view of the document on the inside of the selected object. A null at any step
// carries through to part, so one test covers a missing selection, an object that cannot be
// entered, a missing connector and a view of another class.
std::optional<bool> d2aCentralCanvasCommandProcessor::MenuCreateViewSelected(int id, d2aDrawingPart* active)
{
    if (id != CmdMenu_CreateViewSelected().GetId())
        return std::nullopt;
    d2aCanvasObject* shown = active ? active->GetShowObject() : nullptr;
    d2aCanvasDocument* document = GetCanvasDocument();
    if (!shown || !document)
        return false;
    d2aCanvasObject* selected = shown->Find(wxEmptyString, wxEmptyString, d2aCanvasOFlags::Selected);
    d2aCanvasObject* inside = selected ? selected->PushInto(shown) : nullptr;
    d2aDocumentTemplate* docTemplate = document->GetDocumentTemplate();
    d2aViewConnector* connector = docTemplate ? docTemplate->GetViewConnector() : nullptr;
    d2aView* view = inside && connector ? connector->CreateView(document, wxString(), 0, 0x3D) : nullptr;
    auto* canvasView = wxDynamicCast(view, d2aCanvasView);
    d2aDrawingPart* part = canvasView ? canvasView->GetDrawingPart() : nullptr;
    if (!part) {
        wxMessageBox(_("unable to view selected"), _("create view"), wxOK | wxICON_INFORMATION,
                     d2aDialogParent());
        return true;
    }
    // A non-null part implies that selected and inside are set. The selection is cleared only now,
    // so a failed attempt keeps it; the children are cleared too, as the new view shows these same
    // objects.
    selected->SetSelected(false);
    if (d2aCanvasObjectList* children = inside->GetChildObjectList())
        children->SetSpecificFlags(false, d2aCanvasOFlags::Selected);
    part->SetShowObject(inside);
    return true;
}

// Ids answered here return without Skip. All others are passed on, including those of the layout
// switches when there is no habitat.
void d2aCentralCanvasCommandProcessor::OnUpdateMenu(wxUpdateUIEvent& event)
{
    const int id = event.GetId();
    // The check marks are read from the habitat, whose values MenuLayoutSwitch toggles, and not
    // from the writers.
    if (d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr)
        for (const auto& [item, on] :
             {std::pair{&CmdMenu_GdsIoSaveTextAsPolygon, habitat->GetGdsIoSaveTextAsPolygon()},
              std::pair{&CmdMenu_KeyIoSaveTextAsPolygon, habitat->GetKeyIoSaveTextAsPolygon()},
              std::pair{&CmdMenu_SetGdsIoSaveFromView, habitat->GetGdsIoSaveFromView()},
              std::pair{&CmdMenu_SetKeyIoSaveFromView, habitat->GetKeyIoSaveFromView()}})
            if (item().GetId() == id) {
                event.Check(on);
                return;
            }
    if (id == CmdMenu_ShowDlgStructureDocumentModal().GetId()) {
        event.Check(m_structureDialog && m_structureDialog->IsShown());
        return;
    }
    for (d2aMenuIdItem& (*item)() :
         {&CmdMenu_FileExport, &CmdMenu_FileImport, &CmdMenu_ViewAsImage_Png, &CmdMenu_ViewAsImage_Bmp,
          &CmdMenu_DocumentAsImage_Png, &CmdMenu_ViewAsSvg, &CmdMenu_DocumentAsImage_Bmp})
        if (item().GetId() == id) {
            d2aDrawingPart* active = MenuActivePart();
            // Needs a document and an active part with a drawing. OnMenu makes its own tests, on
            // the view's part, and does not rely on this state.
            event.Enable(GetCanvasDocument() && active && active->GetDrawing());
            return;
        }
    event.Skip();
}

// Does nothing while the order dialog is missing or hidden, since OnMenu fills it at its next
// showing. If any later step gives null, the dialog keeps the layers it has.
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
    // Must come before Init, so that the dialog is filled from a setup that already reflects the
    // shown object.
    layers->SetAvailable(shown);
    dialog->Init(layers);
}
