/*
 * Runs the shell's menu commands for documents, view switches, drawing tools and printing, and
 * decides which entries are enabled or checked. The constructor binds the ids; a chosen command
 * then reaches OnMenu, which runs it or skips the event for the next handler, while OnUpdateMenu
 * and the two close rules answer the update events. Both sides work on the active drawing part,
 * the current document, the shared view switches and m_lateConnect. Closing goes through
 * CloseOneDocument, opening is filtered by RefusesToOpen. Master tools, page setup and symbol
 * views run through function hooks, and without its hook such a command does nothing.
 */
#include "shell/ZoCommandProcessor.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "common/ConfigPelko.h"
#include "common/ZOTranslation.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "model/ZoPin.h"
#include "shell/FrameApp.h"
#include "shell/FrameAppServices.h"
#include "shell/ZoConfigDocTemplates.h"
#include "shell/ZoImageExport.h"
#include "shell/ZoPendingFiles.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/mastertool/d2aMasterDrawBase.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool2/d2aDragNewTool.h>
#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aFileHistory.h>
#include <derav2a/docview/d2aView.h>
#include <derav2a/editor/d2aEditorMenuIds.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/cmndata.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/paper.h>
#include <wx/stdpaths.h>

// Each definition gives an accessor named CmdMenu_ plus the first argument. A new entry has to be
// listed in GetOwnMenuItems to be bound, and in ZoCmdIsHandledHere with a branch in OnMenu to be
// run here. The kind matters as well: OnUpdateMenu sets a check mark only on wxITEM_CHECK entries.
D2A_DEFINE_MENU_ITEM(ImageExport, PTR_("Bildschirmausschnitt..."),
                     PTR_("Aktuelle Ansicht als Bild exportieren"), wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(PageGrid, PTR_("Seitenraster"),
                     PTR_("Seitenraster in der Zeichenfläche ein-/ausblenden"), wxITEM_CHECK)
D2A_DEFINE_MENU_ITEM(PageText, PTR_("Seitennummer"),
                     PTR_("Seitennummern in der Zeichenfläche ein-/ausblenden"), wxITEM_CHECK)
D2A_DEFINE_MENU_ITEM(PushTool_ElectricPort, "Add new Electric Ports",
                     "add Electric Ports objects using mouse", wxITEM_CHECK)
D2A_DEFINE_MENU_ITEM(PushTool_Ma1, PTR_("Selektionsmodus"), PTR_("Selektionsmodus auswählen"), wxITEM_CHECK)
D2A_DEFINE_MENU_ITEM(PushTool_Ma2, PTR_("Knotenmodus"), PTR_("Knotenmodus auswählen"), wxITEM_CHECK)
D2A_DEFINE_MENU_ITEM(PushTool_Ma3, PTR_("Editiermodus"), PTR_("Editiermodus auswählen"), wxITEM_CHECK)
D2A_DEFINE_MENU_ITEM(PushTool_MaSymbol1, PTR_("Selektionsmodus"), PTR_("Selektionsmodus auswählen"),
                     wxITEM_CHECK)
D2A_DEFINE_MENU_ITEM(PushTool_MaSymbol3, PTR_("Editiermodus"), PTR_("Editiermodus auswählen"), wxITEM_CHECK)
D2A_DEFINE_MENU_ITEM(PushTool_ZoPort, "Add new Zo Ports", "add Zo Ports objects using mouse", wxITEM_CHECK)
D2A_DEFINE_MENU_ITEM(PushTool_WaterPort, PTR_("Einen neuen Pin hinzufügen"),
                     PTR_("Einen neuen Pin hinzufügen"), wxITEM_CHECK)
D2A_DEFINE_MENU_ITEM(ShowDiagramZo, "Show Diagram (RGL or Cameleon)",
                     "Show Diagram of current Cameleon or RGL", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(SnapGridFineCoarse, PTR_("Zeichenraster"), PTR_("Raster ein-/ausschalten"), wxITEM_CHECK)
D2A_DEFINE_MENU_ITEM(SwitchLateConnect, "Late Connect",
                     "Set Connect true or false at end of dragging objects", wxITEM_CHECK)
D2A_DEFINE_MENU_ITEM(ZoPreviewDocument, "preview document", "preview print document", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(ZoPreviewDrawing, PTR_("Seitenansicht..."), PTR_("Seitenansicht des Dokuments"),
                     wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(ZoPreviewView, "preview view", "preview print view", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(ZoPrintDocument, "print document", "print document", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(ZoPrintDrawing, PTR_("Drucken...\tStrg+P"), PTR_("Dokument ausdrucken"), wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(ZoPrintSetup, PTR_("Seite einrichten..."), "Seite einrichten", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(ZoPrintView, "print view", "print view", wxITEM_NORMAL)

namespace
{

// The processor's update hint that makes views redraw their page frame.
constexpr std::uint32_t zoCmdHintPageView = 4;

// The document must not be null. The template decides first; the file's extension is the second
// way in, so a document without a template is still recognised by a name such as parts.lib.
bool ZoCmdIsLibraryDocument(const d2aDocument* document)
{
    // Libraries are the documents of the "lib" template.
    const d2aDocumentTemplate* docTemplate = document->GetDocumentTemplate();
    if (docTemplate && docTemplate->GetDefaultExtension() == "lib")
        return true;
    return document->GetFilename().GetExt() == "lib";
}

// Commands left to the classes that build the style dialogs, the diagram
// and the view of the selection: their entries and update rules are in
// place, their command is passed on until those classes take it.
bool ZoCmdIsMasterTool(int id)
{
    return id == CmdMenu_PushTool_Ma1().GetId() || id == CmdMenu_PushTool_Ma2().GetId() ||
           id == CmdMenu_PushTool_Ma3().GetId() || id == CmdMenu_PushTool_MaSymbol1().GetId() ||
           id == CmdMenu_PushTool_MaSymbol3().GetId();
}

// Has to name the same ids as PushPortTool tells apart, since an id unknown there is treated as
// the water port.
bool ZoCmdIsPortTool(int id)
{
    return id == CmdMenu_PushTool_ZoPort().GetId() || id == CmdMenu_PushTool_WaterPort().GetId() ||
           id == CmdMenu_PushTool_ElectricPort().GetId();
}

// ZoPrintDocument, ZoPrintView and their preview counterparts are not listed, so OnMenu passes
// them on.
bool ZoCmdIsPrinting(int id)
{
    return id == CmdMenu_ZoPrintSetup().GetId() || id == CmdMenu_ZoPrintDrawing().GetId() ||
           id == CmdMenu_ZoPreviewDrawing().GetId();
}

// The printer's paper and orientation follow the drawing's page setup, so
// that the printout maps the drawing's pages onto the paper they were made
// for.
void ZoCmdPaperFromDrawing(wxPrintData& data, const ZoDrawing& drawing)
{
    // The paper database works in tenths of a millimetre, the print data in whole ones: a drawing
    // page of 210 by 297 is looked up as 2100 by 2970 and finds A4.
    const wxSize paper(int(drawing.GetPageWidth()), int(drawing.GetPageHeight()));
    if (const wxPrintPaperType* type =
            wxThePrintPaperDatabase->FindPaperType(wxSize(paper.x * 10, paper.y * 10))) {
        data.SetPaperId(type->GetId());
    } else {
        // No known format fits, so the id is cleared and the size given as it is; a paper id left
        // in place would name another format than the size does.
        data.SetPaperId(wxPAPER_NONE);
        data.SetPaperSize(paper);
    }
    data.SetOrientation(drawing.GetOrientation() == ZoDrawing::Landscape ? wxLANDSCAPE : wxPORTRAIT);
}

// Elements beyond the page grid are not printed, or only in part: the user
// is told before the printout is made and may stop to move them or to
// change the pages. False when the user stops.
bool ZoCmdPrintDespiteBeyondPages(const ZoDrawing& drawing)
{
    const std::int32_t beyond = drawing.CountBeyondPages();
    if (beyond == 0)
        return true;
    const wxString text =
        wxString::Format(
            ZOTrPlural("%d Element liegt ganz oder teilweise außerhalb der Seiten und wird nicht "
                       "vollständig gedruckt.",
                       "%d Elemente liegen ganz oder teilweise außerhalb der Seiten und werden "
                       "nicht vollständig gedruckt.",
                       unsigned(beyond)),
            int(beyond)) +
        "\n" + ZOTr("Die Seiten lassen sich unter \"Seite einrichten\" ändern.");
    return wxMessageBox(text, "Pelko2", wxOK | wxCANCEL | wxICON_WARNING | wxCENTRE,
                        wxTheApp ? wxTheApp->GetTopWindow() : nullptr) == wxOK;
}

// The drawing the part shows belongs to a current-generation controller
// whose simulation runs: its elements are not to be changed.
bool ZoCmdSimulating(d2aDrawingPart* part)
{
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    auto* regler = drawing ? wxDynamicCast(drawing->GetParent(), ReglerQ9) : nullptr;
    return regler && regler->GetSimulation().IsRunning();
}

// The command that started the tool on top of the part's tools, if any.
const d2aMenuIdItem* ZoCmdActiveToolCommand(d2aDrawingPart* part, bool dragNewOnly)
{
    // With dragNewOnly set, only a d2aDragNewTool on top counts, so a port entry is not shown as
    // checked through another kind of tool. The result is the address of the menu item the tool
    // reports; the master tool rules compare that address, the port rule compares ids.
    auto* contr = part ? wxDynamicCast(part->GetCanvasToolContr(), d2aStToolContr) : nullptr;
    d2aBaseTool* tool = contr ? contr->GetFirstTool() : nullptr;
    if (!tool || (dragNewOnly && !wxDynamicCast(tool, d2aDragNewTool)))
        return nullptr;
    return &tool->GetInitiatingMenuId();
}

// The gate of OnMenu: an id named here is consumed there and goes no further, an id not named is
// skipped to the next handler. The list and the branches of OnMenu have to match, since an id with
// no branch would be swallowed without effect. ShowDiagramZo, for example, is bound but not
// listed, so it is passed on.
bool ZoCmdIsHandledHere(int id)
{
    return id == CmdMenu_Exit().GetId() || id == CmdMenu_FileClose().GetId() ||
           id == CmdMenu_FileCloseAll().GetId() || id == CmdMenu_PageText().GetId() ||
           id == CmdMenu_PageGrid().GetId() || id == CmdMenu_SnapGridFineCoarse().GetId() ||
           id == CmdMenu_SwitchLateConnect().GetId() || id == CmdMenu_ImageExport().GetId() ||
           ZoCmdIsMasterTool(id) || ZoCmdIsPortTool(id) || ZoCmdIsPrinting(id);
}

// The file dialogs of the templates start in a folder of the user, never in
// the program's working folder: a template without a folder, or whose folder
// is gone, takes the current project's folder, else the documents folder.
void ZoCmdGiveTemplatesAFolder(const d2aDocumentCommandProcessor& processor)
{
    const d2aDocument* document = processor.GetCurrentDocument();
    // Only an absolute file name yields a folder. A relative one would be resolved against the
    // working folder, so it counts as none and the documents folder is taken.
    wxString folder =
        document && document->GetFilename().IsAbsolute() ? document->GetFilename().GetPath() : wxString();
    if (folder.empty() || !wxDirExists(folder))
        folder = wxStandardPaths::Get().GetDocumentsDir();
    for (d2aDocumentTemplate* docTemplate : processor.GetDocumentTemplates())
        if (docTemplate->GetDirectory().empty() || !wxDirExists(docTemplate->GetDirectory()))
            docTemplate->SetDirectory(folder);
}

// A print to file offers the project's folder and name, as every chooser
// does: the folder of the project's file (else the documents folder) and the
// project's name with the extension of the print's format.
wxString ZoCmdPrintFileOffered(const d2aDocumentCommandProcessor& processor)
{
    const d2aDocument* document = processor.GetCurrentDocument();
    const wxFileName file = document ? document->GetFilename() : wxFileName();
    wxString folder = file.IsAbsolute() ? file.GetPath() : wxString();
    if (folder.empty() || !wxDirExists(folder))
        folder = wxStandardPaths::Get().GetDocumentsDir();
    // For a project /work/plan.x in an existing folder the offer is /work/plan.pdf. A document
    // without a file name gives its title in the documents folder, and with neither name nor title
    // the result is empty.
    wxString name = file.GetName();
    if (name.empty() && document)
        name = document->GetTitle();
    return name.empty() ? wxString() : wxFileName(folder, name, "pdf").GetFullPath();
}

} // namespace

// Shared by the processors of this class and null until SetMasterToolPusher is called; until then
// OnMenu takes the mode commands and does nothing.
ZoCommandProcessor::MasterToolPusher ZoCommandProcessor::s_masterToolPusher = nullptr;

void ZoCommandProcessor::SetMasterToolPusher(MasterToolPusher pusher)
{
    s_masterToolPusher = pusher;
}

ZoCommandProcessor::ZoCommandProcessor(std::uint32_t documentFlags, int maxCommands)
    : d2aCentralCanvasCommandProcessor(documentFlags, true, maxCommands)
{
    BindCommands();
}

ZoCommandProcessor::~ZoCommandProcessor() = default;

// BindCommands takes both the command ids and the update ids from this list, and OnUpdateMenu
// looks up an entry's kind in it. An item missing here gets no handler through the list and no
// check mark.
std::vector<d2aMenuIdItem*> ZoCommandProcessor::GetOwnMenuItems()
{
    return {&CmdMenu_ImageExport(),           &CmdMenu_PageGrid(),           &CmdMenu_PageText(),
            &CmdMenu_PushTool_ElectricPort(), &CmdMenu_PushTool_Ma1(),       &CmdMenu_PushTool_Ma2(),
            &CmdMenu_PushTool_Ma3(),          &CmdMenu_PushTool_MaSymbol1(), &CmdMenu_PushTool_MaSymbol3(),
            &CmdMenu_PushTool_ZoPort(),       &CmdMenu_PushTool_WaterPort(), &CmdMenu_ShowDiagramZo(),
            &CmdMenu_SnapGridFineCoarse(),    &CmdMenu_SwitchLateConnect(),  &CmdMenu_ZoPreviewDocument(),
            &CmdMenu_ZoPreviewDrawing(),      &CmdMenu_ZoPreviewView(),      &CmdMenu_ZoPrintDocument(),
            &CmdMenu_ZoPrintDrawing(),        &CmdMenu_ZoPrintSetup(),       &CmdMenu_ZoPrintView()};
}

// Handlers bound at run time are tried before those of a static event table. OnMenu can therefore
// see FileOpen and FileImport first, give the templates their folders and then let the event go on
// to whoever opens the file.
void ZoCommandProcessor::BindCommands()
{
    // Bound here rather than in a static table: the ids of menu-id items
    // exist only once their accessor ran.
    std::vector<int> menuIds = {CmdMenu_FileClose().GetId(),
                                CmdMenu_FileCloseAll().GetId(),
                                CmdMenu_Exit().GetId(),
                                CmdMenu_FileOpen().GetId(),
                                CmdMenu_FileImport().GetId(),
                                CmdMenu_FileExport().GetId(),
                                CmdMenu_Selected_SetExtStyle().GetId(),
                                CmdMenu_Selected_SetTextChanges().GetId()};
    for (d2aMenuIdItem* item : GetOwnMenuItems())
        menuIds.push_back(item->GetId());
    for (int id : menuIds)
        Bind(wxEVT_MENU, &ZoCommandProcessor::OnMenu, this, id);
    Bind(wxEVT_MENU, &ZoCommandProcessor::OnCreateViewSelected, this, CmdMenu_CreateViewSelected().GetId());

    // Save As shares the rule of Close: both need a project as the current document. These ids are
    // left out of updateIds below, where OnUpdateMenu would apply its own rule to them.
    Bind(wxEVT_UPDATE_UI, &ZoCommandProcessor::OnUpdateFileClose, this, CmdMenu_FileClose().GetId());
    Bind(wxEVT_UPDATE_UI, &ZoCommandProcessor::OnUpdateFileClose, this, CmdMenu_FileSaveAs().GetId());
    Bind(wxEVT_UPDATE_UI, &ZoCommandProcessor::OnUpdateFileCloseAll, this, CmdMenu_FileCloseAll().GetId());
    // The bare numbers have no branch of their own in OnUpdateMenu and so follow its default rule.
    std::vector<int> updateIds = {6000,
                                  6001,
                                  6002,
                                  6003,
                                  6005,
                                  6006,
                                  6007,
                                  6008,
                                  6009,
                                  CmdMenu_Selected_Delete().GetId(),
                                  CmdMenu_Selected_SetExtStyle().GetId(),
                                  CmdMenu_Selected_SetTextChanges().GetId()};
    for (d2aMenuIdItem* item : GetOwnMenuItems())
        updateIds.push_back(item->GetId());
    for (int id : updateIds)
        Bind(wxEVT_UPDATE_UI, &ZoCommandProcessor::OnUpdateMenu, this, id);
}

void ZoCommandProcessor::OnBeforeExit()
{
    // The template preferences are updated before the base class runs its exit step. With an empty
    // template list the update is left out, so it never runs on a processor without templates.
    if (ConfigPelko* config = ConfigPelko::Get(); config && !GetDocumentTemplates().empty()) {
        ZoConfigDocTemplates templates(*this);
        config->UpdatePreferredDocTemplates(true, templates);
    }
    d2aCentralCanvasCommandProcessor::OnBeforeExit();
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr, true);
}

// Libraries are excluded even when they are ZoDocuments, so the close entries are disabled for
// them. wxDynamicCast yields a non-const pointer, which is why the constness is cast away; the
// result is used only for the null test.
bool ZoCommandProcessor::IsProjectDocument(const d2aDocument* document)
{
    return document && wxDynamicCast(const_cast<d2aDocument*>(document), ZoDocument) &&
           !ZoCmdIsLibraryDocument(document);
}

bool ZoCommandProcessor::IsProgramDrawingPart(const d2aDrawingPart* part)
{
    // The class is looked up by its name, so this code needs no header of it. The static is filled
    // on the first call, and a null result is asked for again later, since the lookup finds a
    // class only once it is registered.
    static const wxClassInfo* programPart = wxClassInfo::FindClass("ZoDrawingPart");
    if (!part)
        return false;
    if (!programPart)
        programPart = wxClassInfo::FindClass("ZoDrawingPart");
    return programPart && part->IsKindOf(programPart);
}

// Returns false only when the document refuses and force is not set; it then stays in the
// processor's list with its views connected. With force the answer of Close is ignored and the
// document goes anyway.
bool ZoCommandProcessor::CloseOneDocument(d2aDocument* document, bool force)
{
    // The reference keeps the document alive after RemoveDocument, as its pointer is still
    // compared below and the caller may hold only a bare one.
    d2aSmrtPtr<d2aDocument> keep = document;
    if (!document->Close(force) && !force)
        return false;
    document->DisConnectAllViews();
    RemoveDocument(document);
    // The current view and document must not go on pointing at a document that was just removed.
    // They are cleared only if they belong to it, so closing another document leaves them alone.
    if (d2aView* view = GetCurrentView(); view && view->GetDocument() == document)
        ForgetView(view);
    if (GetCurrentDocument() == document)
        SetCurrentDocument(nullptr);
    return true;
}

// Without force, the first project that refuses ends the run: projects closed before it stay
// closed, the remaining ones and the libraries stay open. A library that refuses does not stop the
// others and only turns the result to false.
bool ZoCommandProcessor::CloseDocuments(bool force)
{
    // Projects first: a library must stay open while a project that uses
    // it still asks whether to save.
    const d2aDocumentList documents = GetDocuments();
    for (d2aDocument* document : documents) {
        if (ZoCmdIsLibraryDocument(document))
            continue;
        if (!CloseOneDocument(document, force) && !force)
            return false;
    }
    bool result = true;
    // The list is read again because the first pass removed the projects. Both passes walk a list
    // of their own, since CloseOneDocument takes entries out of the processor's.
    const d2aDocumentList libraries = GetDocuments();
    for (d2aDocument* document : libraries)
        if (!CloseOneDocument(document, force))
            result = false;
    ForgetView(nullptr);
    SetCurrentDocument(nullptr);
    return result;
}

bool ZoCommandProcessor::RefusesToOpen(const wxString& path) const
{
    // The open commands take any template that loads for any file, so a
    // library would be read as a project nobody sees: its own template
    // saves and never opens.
    const wxString extension = wxFileName(path).GetExt();
    if (extension.empty())
        return false;
    // Becomes true when a template has this extension but does not load. For parts.lib with one
    // save-only lib template it ends as true and the file is reported; an extension no template
    // knows leaves it false, and the file goes the normal way. One loading template for the
    // extension is enough to return false at once.
    bool own = false;
    for (const auto& docTemplate : GetDocumentTemplates()) {
        if (!docTemplate || docTemplate->GetDefaultExtension().CmpNoCase(extension) != 0)
            continue;
        if (docTemplate->GetFlags().CheckMask(d2aTemplateFlag::load))
            return false;
        own = true;
    }
    if (own)
        ZoPendingFiles::ReportCouldNotOpen(path);
    return own;
}

d2aError ZoCommandProcessor::CreateDocument(const wxString& path, std::uint32_t documentFlags,
                                            d2aDocumentTemplate* docTemplate, int dialogFlags,
                                            std::uint32_t templateMask)
{
    // Only the silent opening of an existing file without a given template is checked here; files
    // picked in a chooser are checked by ChooseDocumentFiles. A refusal counts as cancelled, as
    // RefusesToOpen has already reported it.
    if (!docTemplate && !(documentFlags & d2aDOC_NEW) && (documentFlags & d2aDOC_SILENT) &&
        RefusesToOpen(path))
        return d2aError_Canceled;
    return d2aCentralCanvasCommandProcessor::CreateDocument(path, documentFlags, docTemplate, dialogFlags,
                                                            templateMask);
}

d2aError ZoCommandProcessor::ChooseDocumentFiles(const wxString& title,
                                                 const d2aDocumentTemplateList& templates, wxString& path,
                                                 std::uint32_t documentFlags, wxArrayString& chosenPaths,
                                                 d2aDocumentTemplate*& chosenTemplate, int dialogFlags,
                                                 std::uint32_t templateMask,
                                                 d2aDocumentTemplate* preferredTemplate)
{
    const d2aError chosen = d2aCentralCanvasCommandProcessor::ChooseDocumentFiles(
        title, templates, path, documentFlags, chosenPaths, chosenTemplate, dialogFlags, templateMask,
        preferredTemplate);
    // The flags tell an open dialog from a save dialog. A template that only saves is fine for
    // saving, so only files to be opened are checked.
    if (chosen != d2aError_NoError || !(dialogFlags & wxFD_OPEN))
        return chosen;
    // One refused file cancels the whole choice: of plan.x and a refused parts.lib neither is
    // opened.
    for (const wxString& each : chosenPaths)
        if (RefusesToOpen(each))
            return d2aError_Canceled;
    return chosen;
}

d2aFileHistory* ZoCommandProcessor::CreateFileHistory()
{
    return new d2aFileHistory(recentFileCount, recentFileIdBase);
}

void ZoCommandProcessor::AddFileToHistory(const wxFileName& file, d2aDocumentTemplate* docTemplate,
                                          d2aViewTemplate* viewTemplate)
{
    // Libraries stay out of the recent files, where choosing one would ask to open it as a
    // project. The call names d2aDocumentCommandProcessor and so goes past the direct base class.
    if (GetFileHistory() && file.GetExt() != "lib")
        d2aDocumentCommandProcessor::AddFileToHistory(file, docTemplate, viewTemplate);
}

// The member pointer picks the switch to flip. The config then takes the three values together, so
// it also picks up a switch that was changed elsewhere since. Without a config the switch still
// changes, but only for the running program.
void ZoCommandProcessor::ToggleViewSwitch(bool ZoViewSwitches::*which)
{
    ZoViewSwitches& switches = ZoGetViewSwitches();
    switches.*which = !(switches.*which);
    if (ConfigPelko::Exists()) {
        ConfigPelko* config = ConfigPelko::Get();
        config->m_showPageNumbers = switches.pageNumbers;
        config->m_showPageRaster = switches.pageGrid;
        config->m_showGrid = switches.gridCoarse;
    }
}

void ZoCommandProcessor::OnMenu(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (id == CmdMenu_FileOpen().GetId() || id == CmdMenu_FileImport().GetId())
        ZoCmdGiveTemplatesAFolder(*this);
    if (!ZoCmdIsHandledHere(id)) {
        event.Skip();
        return;
    }
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    // The clipboard may hold objects of the documents that go; it is
    // emptied once they really go, so a cancelled close keeps the copy.
    bool closed = false;
    if (id == CmdMenu_Exit().GetId()) {
        closed = Exit(false);
    } else if (id == CmdMenu_FileClose().GetId()) {
        d2aSmrtPtr<d2aDocument> document = GetCurrentDocument();
        closed = document && CloseOneDocument(document, false);
    } else if (id == CmdMenu_FileCloseAll().GetId()) {
        closed = CloseDocuments(false);
    } else if (id == CmdMenu_PageText().GetId() || id == CmdMenu_PageGrid().GetId() ||
               id == CmdMenu_SnapGridFineCoarse().GetId()) {
        // The switches act only while a program drawing part is active; otherwise the command is
        // consumed without a change.
        if (!IsProgramDrawingPart(part))
            return;
        if (id == CmdMenu_PageText().GetId()) {
            ToggleViewSwitch(&ZoViewSwitches::pageNumbers);
        } else if (id == CmdMenu_PageGrid().GetId()) {
            ToggleViewSwitch(&ZoViewSwitches::pageGrid);
        } else {
            ToggleViewSwitch(&ZoViewSwitches::gridCoarse);
            // The snap grid follows the switch just flipped: coarse gives steps of 1.0, fine 0.1,
            // in both directions. d2aCanvasGlobals needs no test here, because part came from it
            // and is not null at this point.
            const double distance = ZoGetViewSwitches().gridCoarse ? 1.0 : 0.1;
            d2aHabitat* habitat = d2aCanvasGlobals->GetHabitat();
            if (d2aRestrictionEngine* engine = habitat ? habitat->GetRestrictionEngine() : nullptr) {
                engine->SetSnapGrid(d2aUnitValue(distance), d2aUnitValue(distance));
                engine->SignalChange();
            }
        }
        for (d2aDocument* document : GetDocuments())
            document->UpdateAllViews(nullptr, zoCmdHintPageView, nullptr);
    } else if (id == CmdMenu_SwitchLateConnect().GetId()) {
        // The setting is also handed to the master tool pusher below, so a tool started later gets
        // it too.
        m_lateConnect = !m_lateConnect;
        // The master tool in use drops with the new setting at once.
        if (auto* contr = part ? wxDynamicCast(part->GetCanvasToolContr(), d2aStToolContr) : nullptr)
            if (auto* master = wxDynamicCast(contr->GetFirstTool(), d2aMasterDrawBase))
                master->SetConnectPinsOnDrop(m_lateConnect);
    } else if (ZoCmdIsMasterTool(id)) {
        auto* contr = part ? wxDynamicCast(part->GetCanvasToolContr(), d2aStToolContr) : nullptr;
        if (contr && s_masterToolPusher)
            s_masterToolPusher(id, contr, m_lateConnect);
    } else if (ZoCmdIsPortTool(id)) {
        PushPortTool(id, part);
    } else if (ZoCmdIsPrinting(id)) {
        RunPrinting(id, part);
    } else if (id == CmdMenu_ImageExport().GetId()) {
        d2aDocument* document = GetCurrentDocument();
        if (document && part && part->GetShowObject())
            ZoImageExport(document, part->GetShowObject());
    }
    if (closed && wxTheClipboard && wxTheClipboard->Open()) {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
    if (TheGeneralGlobal)
        TheGeneralGlobal->SendToLogTarget();
}

void ZoCommandProcessor::OnCreateViewSelected(wxCommandEvent& event)
{
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    d2aCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    // Without a canvas document no selection is looked for. wxDynamicCast of null gives null, so
    // an empty selection and a selected object of another class take the same way out below: the
    // event is skipped to the next handler.
    d2aCanvasObject* selected = shown && GetCanvasDocument()
                                    ? shown->Find(wxEmptyString, wxEmptyString, d2aCanvasOFlags::Selected)
                                    : nullptr;
    auto* cameleon = wxDynamicCast(selected, d2aCameleon);
    if (!cameleon) {
        event.Skip();
        return;
    }
    // A cameleon without a symbol has nothing to edit: none is made for it.
    d2aSymbol* symbol = cameleon->GetSymbol(false);
    if (symbol && symbol->GetDrawing() && ZoFrameAppServices().viewSymbol)
        ZoFrameAppServices().viewSymbol(symbol->GetDrawing());
    if (TheGeneralGlobal)
        TheGeneralGlobal->SendToLogTarget();
}

void ZoCommandProcessor::PushPortTool(int id, d2aDrawingPart* part)
{
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    // Tested before the ZoPort is created, so that no port is made without a processor to take it.
    if (!processor || !GetCanvasDocument())
        return;
    // Water ports are placed where the pointer lands and join nothing on
    // the drop; the others hang centred on the pointer and connect.
    d2aMenuIdItem* command = &CmdMenu_PushTool_WaterPort();
    d2aPinClass* pinClass = WaterPin;
    if (id == CmdMenu_PushTool_ZoPort().GetId()) {
        command = &CmdMenu_PushTool_ZoPort();
        pinClass = FunctionPinIn;
    } else if (id == CmdMenu_PushTool_ElectricPort().GetId()) {
        command = &CmdMenu_PushTool_ElectricPort();
        pinClass = ElectricPin;
    }
    // False for the water port, true for the two others. Addresses can be compared because the
    // accessor hands out the same item on each call.
    const bool centredAndConnected = command != &CmdMenu_PushTool_WaterPort();
    processor->PushDragNewTool(new ZoPort(nullptr, 0, 0, wxString(), pinClass, pinClass), *command,
                               centredAndConnected, false, centredAndConnected);
}

void ZoCommandProcessor::RunPrinting(int id, d2aDrawingPart* part)
{
    // Page setup needs no drawing, so it is handled before the checks for one. It ends here even
    // if the record or the editPageSetup hook is missing.
    if (id == CmdMenu_ZoPrintSetup().GetId()) {
        wxPageSetupDialogData* record = GetPageSetupData(d2aPAGE_SETUP);
        if (record && ZoFrameAppServices().editPageSetup)
            ZoFrameAppServices().editPageSetup(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, *record,
                                               GetCurrentView());
        return;
    }
    auto* drawing = part ? wxDynamicCast(part->GetDrawing(), ZoDrawing) : nullptr;
    d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (!processor || !processor->GetPageSetupData())
        return;
    // Asked before the print data is touched: if the user stops, paper and orientation stay as
    // they were.
    if (!ZoCmdPrintDespiteBeyondPages(*drawing))
        return;
    ZoCmdPaperFromDrawing(processor->GetPageSetupData()->GetPrintData(), *drawing);
    if (id == CmdMenu_ZoPrintDrawing().GetId())
        processor->Print(20, ZoCmdPrintFileOffered(*this));
    else
        processor->PrintPreview(21, ZoCmdPrintFileOffered(*this));
}

void ZoCommandProcessor::OnUpdateFileClose(wxUpdateUIEvent& event)
{
    event.Enable(IsProjectDocument(GetCurrentDocument()));
}

void ZoCommandProcessor::OnUpdateFileCloseAll(wxUpdateUIEvent& event)
{
    // One open project is enough, even while a library is the current document.
    bool any = false;
    for (d2aDocument* document : GetDocuments())
        any = any || IsProjectDocument(document);
    event.Enable(any);
}

void ZoCommandProcessor::OnUpdateMenu(wxUpdateUIEvent& event)
{
    const int id = event.GetId();
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    const bool programPart = IsProgramDrawingPart(part);
    const bool withDocument = programPart && wxDynamicCast(GetCurrentDocument(), d2aDocument) != nullptr;
    const ZoViewSwitches& switches = ZoGetViewSwitches();
    // Start values: an entry without a branch below is enabled by a program drawing part plus a
    // current document, and is not checked. The branches replace only what differs from that.
    bool enable = withDocument;
    bool check = false;
    if (id == CmdMenu_PageText().GetId()) {
        check = switches.pageNumbers;
    } else if (id == CmdMenu_PageGrid().GetId()) {
        check = switches.pageGrid;
    } else if (id == CmdMenu_SnapGridFineCoarse().GetId()) {
        check = switches.gridCoarse;
    } else if (id == CmdMenu_SwitchLateConnect().GetId()) {
        enable = programPart;
        check = m_lateConnect;
    } else if (id == CmdMenu_PushTool_Ma1().GetId() || id == CmdMenu_PushTool_MaSymbol1().GetId()) {
        // Both selection modes start a master that shows itself as the first.
        enable = part != nullptr;
        check = ZoCmdActiveToolCommand(part, false) == &CmdMenu_PushTool_Ma1();
    } else if (id == CmdMenu_PushTool_Ma2().GetId()) {
        // Node mode and edit mode are off while the simulation runs, as its elements are not to be
        // changed; selection mode needs just a drawing part.
        enable = programPart && !ZoCmdSimulating(part);
        check = ZoCmdActiveToolCommand(part, false) == &CmdMenu_PushTool_Ma2();
    } else if (id == CmdMenu_PushTool_Ma3().GetId() || id == CmdMenu_PushTool_MaSymbol3().GetId()) {
        enable = programPart && !ZoCmdSimulating(part);
        check = ZoCmdActiveToolCommand(part, false) == &CmdMenu_PushTool_Ma3();
    } else if (id == CmdMenu_PushTool_ZoPort().GetId() || id == CmdMenu_PushTool_WaterPort().GetId() ||
               id == CmdMenu_PushTool_ElectricPort().GetId()) {
        enable = programPart;
        const d2aMenuIdItem* command = ZoCmdActiveToolCommand(part, true);
        check = command && command->GetId() == id;
    } else if (id == CmdMenu_ShowDiagramZo().GetId()) {
        enable = programPart;
    } else if (id == CmdMenu_Selected_Delete().GetId()) {
        // Nothing selected would be an empty step of the history. While a
        // text is typed in, it deletes in the text, as the Delete key does.
        d2aCanvasObject* shown = part ? part->GetShowObject() : nullptr;
        // A running simulation blocks deleting in both cases, for a selection as well as for a
        // text being typed.
        enable = shown && !ZoCmdSimulating(part) &&
                 (FrameAppCanTakeSelection(*shown, false) || d2aCanvasCommandProcessor::GetEditedText());
    }
    event.Enable(enable);
    // Check entries are unchecked whenever their rule disables them.
    for (d2aMenuIdItem* item : GetOwnMenuItems())
        if (item->GetId() == id && item->GetKind() == wxITEM_CHECK)
            event.Check(enable && check);
}
