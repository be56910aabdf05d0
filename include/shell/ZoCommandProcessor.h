// The program's central command processor: the one document manager of the
// application, and the handler of every menu command the main frame leaves
// to it; what it does not handle itself goes on to the command processor of
// the drawing shown (zoom, arrange, tools). It closes projects before libraries, keeps six recent files
// without library files, and owns the view switches of the "Ansicht" menu.
#pragma once

#include "shell/ZoViewSwitches.h"

#include <derav2a/editor/d2aCentralCanvasCommandProcessor.h>
#include <derav2a/general/d2aMenuIdItem.h>

class d2aDrawingPart;

D2A_DECLARE_MENU_ITEM(ImageExport);
D2A_DECLARE_MENU_ITEM(PageGrid);
D2A_DECLARE_MENU_ITEM(PageText);
D2A_DECLARE_MENU_ITEM(PushTool_ElectricPort);
D2A_DECLARE_MENU_ITEM(PushTool_Ma1);
D2A_DECLARE_MENU_ITEM(PushTool_Ma2);
D2A_DECLARE_MENU_ITEM(PushTool_Ma3);
D2A_DECLARE_MENU_ITEM(PushTool_MaSymbol1);
D2A_DECLARE_MENU_ITEM(PushTool_MaSymbol3);
D2A_DECLARE_MENU_ITEM(PushTool_ZoPort);
D2A_DECLARE_MENU_ITEM(PushTool_WaterPort);
D2A_DECLARE_MENU_ITEM(ShowDiagramZo);
D2A_DECLARE_MENU_ITEM(SnapGridFineCoarse);
D2A_DECLARE_MENU_ITEM(SwitchLateConnect);
D2A_DECLARE_MENU_ITEM(ZoPreviewDocument);
D2A_DECLARE_MENU_ITEM(ZoPreviewDrawing);
D2A_DECLARE_MENU_ITEM(ZoPreviewView);
D2A_DECLARE_MENU_ITEM(ZoPrintDocument);
D2A_DECLARE_MENU_ITEM(ZoPrintDrawing);
D2A_DECLARE_MENU_ITEM(ZoPrintSetup);
D2A_DECLARE_MENU_ITEM(ZoPrintView);

class d2aStToolContr;

class ZoCommandProcessor : public d2aCentralCanvasCommandProcessor
{
public:
    static constexpr int recentFileCount = 6;
    static constexpr int recentFileIdBase = 5051;

    explicit ZoCommandProcessor(std::uint32_t documentFlags = 0, int maxCommands = -1);
    ~ZoCommandProcessor() override;

    void OnBeforeExit() override;
    bool CloseDocuments(bool force = true) override;
    d2aFileHistory* CreateFileHistory() override;
    // A file named to be opened whose own template (by its extension) opens
    // no files, a library say, is refused by name before anything reads it.
    d2aError CreateDocument(const wxString& path, std::uint32_t documentFlags = 0,
                            d2aDocumentTemplate* docTemplate = nullptr, int dialogFlags = 1,
                            std::uint32_t templateMask = 1) override;
    d2aError ChooseDocumentFiles(const wxString& title, const d2aDocumentTemplateList& templates,
                                 wxString& path, std::uint32_t documentFlags, wxArrayString& chosenPaths,
                                 d2aDocumentTemplate*& chosenTemplate, int dialogFlags,
                                 std::uint32_t templateMask, d2aDocumentTemplate* preferredTemplate) override;
    void AddFileToHistory(const wxFileName& file, d2aDocumentTemplate* docTemplate,
                          d2aViewTemplate* viewTemplate) override;

    // Sets the master tool of a tool command (the selection, node and edit
    // modes) on the controller; the canvas editing room, which holds the
    // master tools, sets it at start-up. False when the command is not one.
    using MasterToolPusher = bool (*)(int commandId, d2aStToolContr* controller, bool lateConnect);
    static void SetMasterToolPusher(MasterToolPusher pusher);

    bool GetLateConnect() const { return m_lateConnect; }
    void SetLateConnect(bool lateConnect) { m_lateConnect = lateConnect; }

    // The program's own menu-id items, in the order of their table.
    static std::vector<d2aMenuIdItem*> GetOwnMenuItems();

    // Whether the part is the program's drawing part (the project room's
    // class, known here by name).
    static bool IsProgramDrawingPart(const d2aDrawingPart* part);

    void OnMenu(wxCommandEvent& event);
    // "Create a new view from selected": a selected cameleon's symbol goes
    // into the symbol editor; any other object is the framework's.
    void OnCreateViewSelected(wxCommandEvent& event);
    // "Seite einrichten...", "Drucken..." and "Seitenansicht..." for the
    // active view's project drawing.
    void RunPrinting(int id, d2aDrawingPart* part);
    // The three port commands: a drag-new tool on the part that places
    // ports of the command's pin class, the command shown as its own.
    void PushPortTool(int id, d2aDrawingPart* part);
    void OnUpdateFileClose(wxUpdateUIEvent& event);
    void OnUpdateFileCloseAll(wxUpdateUIEvent& event);
    void OnUpdateMenu(wxUpdateUIEvent& event);

    // A project document that is not a library.
    static bool IsProjectDocument(const d2aDocument* document);

private:
    static MasterToolPusher s_masterToolPusher;
    bool CloseOneDocument(d2aDocument* document, bool force);
    // True (and the user told) when the file is one no template opens.
    bool RefusesToOpen(const wxString& path) const;
    // Toggles one view switch, stores it in the settings and redraws.
    void ToggleViewSwitch(bool ZoViewSwitches::*which);
    void BindCommands();

    bool m_lateConnect = false;
};
