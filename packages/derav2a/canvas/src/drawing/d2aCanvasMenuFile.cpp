// The file and layer actions of the canvas menus: opening, clearing and
// saving the drawing, the current and target layer, layer files and the
// layer dialogs.
#include <derav2a/canvas/src/drawing/d2aCanvasMenu.h>

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/dialogs/d2aDialogOpeners.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aDrawingCommandSupport.h>
#include <derav2a/canvas/src/drawing/d2aDrawingEvent.h>
#include <derav2a/general/d2aDecimalEntry.h>
#include <derav2a/general/d2aFileChooser.h>
#include <derav2a/xmlparse/d2aIOHandlerCVG.h>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/textdlg.h>

#include <array>

namespace
{

// The values serve as indexes into the array in RememberedFolder, so Open, Save and SaveAs must
// stay 0, 1 and 2, and a further action needs a further slot there.
enum class CvgAction { Open, Save, SaveAs };

// Each file action starts where it was confirmed last, first in the user's
// documents folder; nothing keeps them beyond the run.
wxString& RememberedFolder(CvgAction action)
{
    // Made on the first call with three empty strings. The caller gets a reference to its slot,
    // which AskCvgFile both reads and writes; SaveAs, for example, uses slot 2 and leaves the
    // folder of Save, slot 1, alone.
    static std::array<wxString, 3> folders;
    return folders[static_cast<std::size_t>(action)];
}

// The file chosen for the action; empty when the user cancelled.
wxString AskCvgFile(d2aDrawingPart& part, CvgAction action)
{
    // GTK keeps blanks after the bars as part of the patterns.
    const wxString wildcard = _("All files (*.*)|*.*|CVG files (*.cvg)|*.cvg");
    d2aFileChoice choice{part.GetDisplayWindow(), _("Select CVG File"), RememberedFolder(action), wxString(),
                         wildcard};
    // The CVG filter is the one a name without extension is saved by.
    choice.defaultExtension = "cvg";
    // Save and SaveAs take the same chooser and differ here only in the folder they start from.
    const wxString path =
        action == CvgAction::Open ? d2aChooseFileToOpen(choice) : d2aChooseFileToSave(choice);
    // Leaving before the folder is stored keeps the last confirmed one after a cancel.
    if (path.empty())
        return wxString();
    const wxFileName chosen(path);
    // The separator flag leaves a slash at the end of the folder, which the joining below relies
    // on: /home/u/a.cvg is split into /home/u/ and a.cvg and put together again unchanged.
    RememberedFolder(action) = chosen.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR, wxPATH_UNIX);
    return RememberedFolder(action) + chosen.GetFullName();
}

d2aMenuEnd FileDialogAction(d2aMenuContext& context, CvgAction action)
{
    const wxString path = AskCvgFile(context.part, action);
    if (path.empty())
        return d2aMenuEnd::Return;
    if (action == CvgAction::Open)
        context.processor.OpenDrawingFile(path);
    else
        context.processor.SaveDrawingFile(path);
    // Done is returned whatever the open or save call reports, since Done is the ending that shows
    // the user the errors collected meanwhile.
    return d2aMenuEnd::Done;
}

// 32766 can be typed into the prompt; it is refused here.
d2aMenuEnd AskLayerNumber(d2aMenuContext& context, bool target)
{
    d2aHabitat* habitat = context.Habitat();
    if (!habitat)
        return d2aMenuEnd::Return;
    // The prompt starts from the value set now, the target or the current layer, and allows 0 to
    // 32766.
    const long layer = d2aGetNumberFromUser(_("Give layer number:"), _("Layer:"),
                                            target ? _("Set Target Layer") : _("layer number"),
                                            target ? habitat->GetTarget() : habitat->GetLayer(), 0, 32766);
    // -1 lies below the prompt's minimum of 0, so it cannot be a layer the user gave; it ends the
    // action without a message.
    if (layer == -1)
        return d2aMenuEnd::Done;
    // The highest layer accepted is 32765; 32766 gets the message. The check also ensures that the
    // casts to 16 bits below lose nothing.
    if (layer < 0 || layer >= 32766) {
        d2aMenuMessage(_("Layer is not available"), _("Layers"));
        return d2aMenuEnd::Done;
    }
    if (target)
        habitat->SetTarget(static_cast<std::uint16_t>(layer));
    else
        habitat->SetLayer(static_cast<std::uint16_t>(layer), true);
    return d2aMenuEnd::Done;
}

d2aMenuEnd AddLayerIfMissing(d2aMenuContext& context)
{
    // wxGetTextFromUser returns an empty string both on cancel and on a blank entry, so either one
    // leaves the layers unchanged.
    const wxString name = wxGetTextFromUser("give name for new layer:", "Add Layer", wxString(), nullptr,
                                            wxDefaultCoord, wxDefaultCoord, true);
    d2aLayers* layers = context.drawing.GetLayerSetup();
    if (name.empty() || !layers)
        return d2aMenuEnd::Done;
    // The layer is added before the event goes out, so that a listener reading the setup finds it
    // there.
    layers->AddLayer(name);
    // Through the drawing, so that its views and layer dialogs hear of it.
    d2aComEvent event(&context.drawing, layers, d2aSIG_LAYERS_CHANGED);
    context.drawing.ProcessEvent(event);
    return d2aMenuEnd::Done;
}

// One layer file entry of the menu: the accessor of its item, the folder text handed to
// AskFileExpanded, and whether the entry writes or reads.
struct LayerFileRow {
    d2aMenuIdItem& (*item)();
    const char* folder;
    bool save;
};

d2aMenuEnd LayerFileAction(d2aMenuContext& context, const LayerFileRow& row)
{
    // The dialog styles follow the direction: saving asks before it replaces an existing file,
    // loading accepts only a file that exists.
    const wxString name = row.save
                              ? AskFileExpanded(_("Give Name of output Layer file"), row.folder, wxString(),
                                                "*.cvg", "*.cvg", wxFD_SAVE | wxFD_OVERWRITE_PROMPT, -1, -1)
                              : AskFileExpanded(_("Give Name of input Layer file"), row.folder, wxString(),
                                                "*.cvg", "*.cvg", wxFD_OPEN | wxFD_FILE_MUST_EXIST, -1, -1);
    if (row.save)
        context.processor.SaveLayersDrawing(wxFileName(name));
    else
        context.processor.LoadLayersDrawing(wxFileName(name));
    return d2aMenuEnd::Done;
}

} // namespace

// Tells whether the drawing was replaced from the file; the result is false as well when there is
// no drawing or no such file.
bool d2aCanvasCommandProcessor::OpenDrawingFile(const wxString& path)
{
    d2aDrawing* drawing = GetDrawing();
    if (!drawing)
        return false;
    bool opened = false;
    // A name that names no file leaves the drawing alone.
    if (wxFileExists(path)) {
        d2aIOHandlerCVGIn reader;
        opened = drawing->ReplaceFromFile(path, &reader);
    }
    // This runs whether or not the file was read. The active part is looked up here because the
    // method gets no menu context.
    if (d2aDrawingPart* part = d2aMenuActivePart())
        part->ShowAllInCanvas();
    return opened;
}

// The drawing is tested first, so without one nothing is written and the result is false.
bool d2aCanvasCommandProcessor::SaveDrawingFile(const wxString& path)
{
    d2aIOHandlerCVGOut writer;
    return GetDrawing() && GetDrawing()->SaveToFile(path, &writer);
}

void d2aAddFileMenuActions(d2aMenuTable& table)
{
    table.Add(CmdMenu_Drawing_FileOpen(),
              [](d2aMenuContext& c) { return FileDialogAction(c, CvgAction::Open); });
    table.Add(CmdMenu_Drawing_FileSave(),
              [](d2aMenuContext& c) { return FileDialogAction(c, CvgAction::Save); });
    table.Add(CmdMenu_Drawing_FileSaveAs(),
              [](d2aMenuContext& c) { return FileDialogAction(c, CvgAction::SaveAs); });
    table.Add(CmdMenu_Drawing_FileNew(), [](d2aMenuContext& c) {
        c.drawing.ReleaseAllObjects();
        return d2aMenuEnd::Done;
    });
    table.Add(CmdMenu_SetLayer(), [](d2aMenuContext& c) { return AskLayerNumber(c, false); });
    table.Add(CmdMenu_SetTarget(), [](d2aMenuContext& c) { return AskLayerNumber(c, true); });
    table.Add(CmdMenu_SetLayerDlg(), [](d2aMenuContext& c) {
        d2aChooseLayer(c.processor, false);
        return d2aMenuEnd::Done;
    });
    table.Add(CmdMenu_SetTargetDlg(), [](d2aMenuContext& c) {
        d2aChooseLayer(c.processor, true);
        return d2aMenuEnd::Done;
    });
    table.Add(CmdMenu_SetLayerDlgModeless(), [](d2aMenuContext& c) {
        d2aToggleLayerPalette(c.processor);
        return d2aMenuEnd::Done;
    });
    table.Add(CmdMenu_AddLayerIfMissing(), &AddLayerIfMissing);
    // Static because the lambdas below keep a reference to their row and are called from the table
    // after this function has returned; rows in a local array would be gone by then.
    static const LayerFileRow rows[] = {
        {&CmdMenu_SaveLayersDrawing, "@{layerFileApplication}", true},
        {&CmdMenu_SaveLayersDrawingLastDir, "@{lastLayerFileSavePath}", true},
        {&CmdMenu_SaveLayersDrawingHome, "@{layerFileSavePath}", true},
        {&CmdMenu_SaveLayersDrawingCurrentDir, "./", true},
        {&CmdMenu_LoadLayersDrawing, "@{layerFileApplication}", false},
        {&CmdMenu_LoadLayersDrawingHome, "@{layerFileSavePath}", false},
        {&CmdMenu_LoadLayersDrawingLastDir, "@{lastLayerFileSavePath}", false},
        {&CmdMenu_LoadLayersDrawingCurrentDir, "./", false},
    };
    for (const LayerFileRow& row : rows)
        table.Add(row.item(), [&row](d2aMenuContext& c) { return LayerFileAction(c, row); });
    // The flag is copied into each lambda, since the list of pairs lives only as long as the loop
    // while the action stays in the table.
    for (const auto& [item, global] :
         {std::pair{&CmdMenu_ShowDlgLayersDrawing, false}, std::pair{&CmdMenu_ShowDlgLayersGlobal, true}})
        table.Add(item(), [global = global](d2aMenuContext& c) {
            d2aToggleLayersDialog(c.processor, global);
            return d2aMenuEnd::Done;
        });
    for (const auto& [item, global] : {std::pair{&CmdMenu_ShowDlgLayerOrderDrawing, false},
                                       std::pair{&CmdMenu_ShowDlgLayerOrderGlobal, true}})
        table.Add(item(), [global = global](d2aMenuContext& c) {
            d2aToggleLayerOrderDialog(c.processor, global);
            return d2aMenuEnd::Done;
        });
}
