/*
 * Builds the main window's menu bar and tool bars and later adapts two parts of them: the rows of
 * the top tool bars and the tail of the settings menu. Framework commands go through AddCmdMenu or
 * AddCmdToToolbar, which add the entry and bind its id to OnPassOn; entries appended with a plain
 * id rely on handlers bound elsewhere. One language table supplies the language menu, its handler
 * and the lookup of the configured language. CreateMenuBar has to run before UpdateSettingsMenu,
 * which changes a menu created there, and CreateToolBars before FlowToolBars, which finds the bars
 * by their pane names.
 */
#include "Rgl700/controller/ReglerQ9.h"
#include "common/ConfigPelko.h"
#include "common/ZOFixedColours.h"
#include "common/ZOTranslation.h"
#include "model/ZoDrawingIds.h"
#include "shell/FrameApp.h"
#include "shell/ZoCommandProcessor.h"
#include "shell/ZoEditMenus.h"

#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>

#include <wx/aui/auibar.h>
#include <wx/menu.h>

namespace
{

// All tool bars share this layer. In wxAUI a higher layer lies further out, so panes on lower
// layers are placed inside the bars.
constexpr int frameAppToolLayer = 9;
// The number of entries CreateMenuBar puts into the settings menu, separator included: device
// settings, separator, order functions. UpdateSettingsMenu deletes everything after them, so a
// fixed entry added there needs a higher number here.
constexpr int frameAppFixedEntries = 3;

// The picture size is a setting shared by all d2aMenuIdItem pictures. It is changed just for this
// one load and then put back, so that pictures loaded later keep their own size.
wxBitmapBundle FrameAppToolImage(const wxString& name)
{
    // Tool pictures are drawn for 20 x 20.
    const wxSize previous = d2aMenuIdItem::GetSvgSize();
    d2aMenuIdItem::SetSvgSize(wxSize(20, 20));
    wxBitmapBundle image = d2aMenuIdItem::LoadArtBitmap(name);
    d2aMenuIdItem::SetSvgSize(previous);
    return image;
}

// The settings common to the tool bars. The name is the key by which FlowToolBars looks up a pane,
// so it must be the same in both places; position orders the bars within a row.
wxAuiPaneInfo FrameAppToolbarPane(const char* name, int position)
{
    return wxAuiPaneInfo()
        .Name(name)
        .ToolbarPane()
        .Gripper(true)
        .CaptionVisible(false)
        .CloseButton(false)
        .DestroyOnClose(false)
        .Resizable(false)
        .Layer(frameAppToolLayer)
        .Top()
        .Position(position)
        .LeftDockable(false)
        .RightDockable(false)
        .PaneBorder(true);
}

} // namespace

// Built at the first call and kept until the program ends, so references and pointers to its rows
// stay valid. The order of the rows is the order in the menu, and the first row is also the
// starting value in OnLanguage. The texts are UTF-8 and have to be converted with FromUTF8 before
// they are shown.
const std::vector<FrameAppLanguageEntry>& FrameAppLanguages()
{
    // Each restart message is written in its own language and shown as it
    // stands.
    static const std::vector<FrameAppLanguageEntry> entries = {
        {ID_LANG_DE, wxLANGUAGE_GERMAN, PTR_("Deutsch"), PTR_("Deutsch"),
         "Beenden und starten Sie das Programm erneut, um es in der gewählten Sprache auszuführen."},
        {ID_LANG_EN, wxLANGUAGE_ENGLISH, "English", PTR_("Englisch"),
         "Exit the program and restart it to continue execution in the selected language."},
        {ID_LANG_FR, wxLANGUAGE_FRENCH, "Français", PTR_("Französisch"),
         "Quittez puis redémarrez le programme afin de l'exécuter dans la langue sélectionnée."},
        {ID_LANG_IT, wxLANGUAGE_ITALIAN, "Italiano", PTR_("Italienisch"),
         "Chiudere e riavviare il programma per eseguirlo nella lingua desiderata."},
        {ID_LANG_ES, wxLANGUAGE_SPANISH, "Español", PTR_("Spanisch"),
         "Finalice e inicie de nuevo el programa para ejecutarlo en el idioma seleccionado."},
        {ID_LANG_NL, wxLANGUAGE_DUTCH, "Nederlands", PTR_("Niederländisch"),
         "Beëindig en start het programma opnieuw om het in de geweste taal uit te voeren."},
        {ID_LANG_CS, wxLANGUAGE_CZECH, "Čeština", PTR_("Tschechisch"),
         "Ukončete a restartujte programy pro spuštění zvolené řeči."},
        {ID_LANG_HU, wxLANGUAGE_HUNGARIAN, "Magyar", PTR_("Ungarisch"),
         "Fejezze be és indítsa újra a programot, hogy a választott nyelven fusson."},
        {ID_LANG_RO, wxLANGUAGE_ROMANIAN, "Română", PTR_("Rumänisch"),
         "Ieșiți și reporniți programul pentru al rula în limba selectată."},
    };
    return entries;
}

// Finds the menu id for a configured language, or 0 when no entry fits. Austrian German has the
// canonical name "de_AT", which is cut to "de" and matches the German entry; Portuguese gives
// "pt", which no row has, and ends in 0.
int FrameAppLanguageMenuId(int language)
{
    // The settings keep the generic language; its regional variants count
    // as the same entry.
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(language);
    // A language unknown to wxWidgets leaves the code empty. The test for an empty code below
    // keeps it from matching on that, so only an equal language number can still find an entry.
    const wxString code = info ? info->CanonicalName.BeforeFirst('_') : wxString();
    for (const FrameAppLanguageEntry& entry : FrameAppLanguages()) {
        const wxLanguageInfo* own = wxLocale::GetLanguageInfo(entry.language);
        if (entry.language == language ||
            (own && !code.empty() && own->CanonicalName.BeforeFirst('_') == code))
            return entry.id;
    }
    return 0;
}

// Appends a framework command and binds its id in one step, so an entry added this way cannot be
// left without a handler. Label and help are read and translated at this moment; a text changed on
// the item later does not reach the menu.
void FrameApp::AddCmdMenu(wxMenu* menu, d2aMenuIdItem& item)
{
    Bind(wxEVT_MENU, &FrameApp::OnPassOn, this, item.GetId());
    // Radio commands become check entries too. As real radio entries, neighbours would be joined
    // by wxWidgets into a group that switches its members by itself.
    const bool check = item.GetKind() == wxITEM_CHECK || item.GetKind() == wxITEM_RADIO;
    menu->Append(item.GetId(), ZOGetMenuLabel(wxGetTranslation(item.GetLabel())),
                 wxGetTranslation(item.GetHelp()), check ? wxITEM_CHECK : wxITEM_NORMAL);
}

// The counterpart of AddCmdMenu for tool bars. Here the item's kind is kept, so a radio command
// stays a radio tool.
void FrameApp::AddCmdToToolbar(wxAuiToolBar* toolbar, d2aMenuIdItem& item)
{
    Bind(wxEVT_MENU, &FrameApp::OnPassOn, this, item.GetId());
    // The picture is taken from the item when the tool is added, so the bitmaps must have been set
    // up before the first call.
    wxASSERT_MSG(d2aMenuIdItem::GetInitialized(),
                 "call d2aMenuIdItem::InitializeBitmaps() before using AddCmdToToolbar");
    wxASSERT_MSG(item.GetBitmap().IsOk(), "No Bitmap for d2aToolCmd found for: " + item.GetName());
    toolbar->AddTool(item.GetId(), StripAllMenuCodes(wxGetTranslation(item.GetLabel())), item.GetBitmap(),
                     wxGetTranslation(item.GetHelp()), wxItemKind(item.GetKind()));
}

void FrameApp::CreateMenuBar()
{
    auto* bar = new wxMenuBar;
    // Has to come before the first AddCmdMenu, which copies the labels as they are at that moment.
    ZoLabelFrameworkCommands();

    auto* file = new wxMenu;
    for (d2aMenuIdItem* item :
         {&CmdMenu_FileNew(), &CmdMenu_FileOpen(), &CmdMenu_FileClose(), &CmdMenu_FileCloseAll(),
          &CmdMenu_FileSave(), &CmdMenu_FileSaveAs(), &CmdMenu_FileSaveAll()})
        AddCmdMenu(file, *item);
    file->AppendSeparator();
    // Kept in a member because its entries after the fixed ones change with the shown drawing.
    m_settingsMenu = new wxMenu;
    // These two entries and the separator between them are what frameAppFixedEntries counts.
    m_settingsMenu->Append(ID_GERAETE_EINST, _("Geräteeinstellungen..."));
    m_settingsMenu->AppendSeparator();
    m_settingsMenu->Append(ID_FUNKTIONEN_ORDNEN, _("Funktionen ordnen..."));
    file->AppendSubMenu(m_settingsMenu, _("Einstellungen"));
    file->AppendSeparator();
    AddCmdMenu(file, CmdMenu_ZoPrintSetup());
    AddCmdMenu(file, CmdMenu_ZoPreviewDrawing());
    AddCmdMenu(file, CmdMenu_ZoPrintDrawing());
    file->AppendSeparator();
    m_importMenu = new wxMenu;
    m_importMenu->Append(ID_IMPORT_FUNKTIONSDATEN, _("Funktionsdaten..."));
    // Label and help are replaced before the entry is added, as AddCmdMenu reads both at once.
    CmdMenu_FileImport().SetItemLabel(_("Bild..."));
    CmdMenu_FileImport().SetHelp(_("Bild in aktuelles Dokument importieren"));
    AddCmdMenu(m_importMenu, CmdMenu_FileImport());
    file->AppendSubMenu(m_importMenu, _("Importieren"));
    m_exportMenu = new wxMenu;
    m_exportMenu->Append(ID_EXPORT_FUNKTIONSDATEN, ZOGetMenuLabel(_("Funktionsdaten...\tF7")));
    m_exportMenu->Append(ID_DOKUMENTATION, _("Dokumentation..."));
    AddCmdMenu(m_exportMenu, CmdMenu_ImageExport());
    file->AppendSubMenu(m_exportMenu, _("Exportieren"));
    file->AppendSeparator();
    m_historyMenu = new wxMenu;
    // The submenu's entry gets an automatic id, so the returned item is needed to bind the update
    // handler to it.
    wxMenuItem* history = file->AppendSubMenu(m_historyMenu, _("Zuletzt geöffnete Dateien"));
    // Without a file opened before, the entry is greyed: its list would
    // open empty.
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) { event.Enable(m_historyMenu->GetMenuItemCount() > 0); },
        history->GetId());
    // Without the central processor no file is ever listed, and the entry stays greyed by the
    // handler above.
    if (d2aDocumentCommandProcessor* processor = d2aDocviewProcessor())
        processor->HistoryUseMenu(m_historyMenu);
    file->AppendSeparator();
    AddCmdMenu(file, CmdMenu_Exit());
    bar->Append(file, _("&Datei"));

    // Lets the shared menu helpers append commands through this window's AddCmdMenu, so that those
    // entries are bound to OnPassOn here as well.
    const ZoAddCmdMenu add = [this](wxMenu* menu, d2aMenuIdItem& item) { AddCmdMenu(menu, item); };
    // Kept in a member because OnMenuStrings enables undo and redo in it directly.
    m_editMenu = new wxMenu;
    ZoAppendUndoClipboard(m_editMenu);
    m_editMenu->Append(ID_PASTE_CAN, ZOGetMenuLabel(_("Einfügen als CAN-Eingänge\tStrg+Alt+V")),
                       _("CAN-Ausgänge als CAN-Eingänge einfügen"));
    ZoAppendDelete(m_editMenu, add);
    m_editMenu->AppendSeparator();
    m_editMenu->Append(wxID_FIND, ZOGetMenuLabel(_("Suchen...\tStrg+F")), _("Objekte suchen und markieren"));
    m_editMenu->Append(ID_MARK_CONNECTIONS, ZOGetMenuLabel(_("Verbindungen markieren\tStrg+Umschalt+F")),
                       _("Verbindungen der selektierten Objekte markieren"));
    ZoCloseEditMenu(bar, m_editMenu, add);
    ZoAppendViewMenu(bar, true, add);

    wxMenu* object = ZoNewObjectMenu(add);
    // AddCmdMenu binds these two ids to OnPassOn; BindEditCommands has to follow later so that
    // OnSelectedStyle comes first.
    AddCmdMenu(object, CmdMenu_Selected_SetExtStyle());
    AddCmdMenu(object, CmdMenu_Selected_SetTextChanges());
    bar->Append(object, _("Objekt"));

    auto* extras = new wxMenu;
    auto* language = new wxMenu;
    // Consecutive radio entries form one group in wxWidgets, so checking one clears the others.
    // The label is each language's own name and stays untranslated, while the help text follows
    // the program's language.
    for (const FrameAppLanguageEntry& entry : FrameAppLanguages())
        language->AppendRadioItem(entry.id, wxString::FromUTF8(entry.label),
                                  wxGetTranslation(wxString::FromUTF8(entry.help)));
    // Needs the entries to exist already, since it checks one of them by its id.
    InitMenuLang(language);
    extras->AppendSubMenu(language, _("Sprache"));
    extras->Append(ID_GLOBAL_BEZEICHNUNGEN, _("Globale benutzerdef. Bezeichnungen..."));
    bar->Append(extras, _("Extras"));

    auto* help = new wxMenu;
    help->Append(wxID_HELP, ZOGetMenuLabel(_("Manual\tF1")));
    help->AppendSeparator();
    help->Append(wxID_ABOUT, _("Info über Pelko2..."), _("Zeigt Informationen über das Programm"));
    bar->Append(help, _("&Hilfe"));

    // From here on the frame owns the bar and all menus in it. The menu members are plain pointers
    // into it and must not be deleted separately.
    SetMenuBar(bar);
}

// Shows the configured language as the checked entry. If the table has none for it, the check
// reports this and returns before Check is called with an id the menu does not contain.
void FrameApp::InitMenuLang(wxMenu* languageMenu)
{
    const int id = FrameAppLanguageMenuId(ConfigPelko::Get()->m_language);
    wxCHECK_RET(id != 0, "the configured language has no entry in the language menu");
    languageMenu->Check(id, true);
}

void FrameApp::CreateToolBars()
{
    // Both pictures are loaded once and kept, as OnUpdateSimulation swaps them whenever a
    // simulation starts or ends.
    m_simStopBitmap = FrameAppToolImage("CmdMenu_Simulation_Stop");
    m_simStartBitmap = FrameAppToolImage("CmdMenu_Simulation_Start");
    // False although the start picture is shown: the first update for an idle controller then
    // finds the state equal to running and fills in the short help, which is still empty when the
    // tool is added below.
    m_simToolState = false;

    auto* file = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_TB_GRIPPER);
    // This bar is kept in a member because its simulation tool is changed while the program runs.
    m_fileToolBar = file;
    AddCmdToToolbar(file, CmdMenu_FileNew());
    AddCmdToToolbar(file, CmdMenu_FileOpen());
    AddCmdToToolbar(file, CmdMenu_FileSave());
    AddCmdToToolbar(file, CmdMenu_FileSaveAll());
    file->AddSeparator();
    AddCmdToToolbar(file, CmdMenu_ZoPrintDrawing());
    AddCmdToToolbar(file, CmdMenu_ZoPreviewDrawing());
    file->AddSeparator();
    // Tools with a standard id need no binding here: they send the same id as the menu entry, and
    // the frame's handlers for that id serve both.
    file->AddTool(wxID_COPY, "Copy", FrameAppToolImage("CmdMenu_EditCopy"), _("Kopieren"));
    file->AddTool(wxID_PASTE, "Paste", FrameAppToolImage("CmdMenu_EditPaste"), _("Einfügen"));
    file->AddSeparator();
    file->AddTool(wxID_UNDO, "Undo", FrameAppToolImage("CmdMenu_EditUndo"), _("Rückgängig"));
    file->AddTool(wxID_REDO, "Redo", FrameAppToolImage("CmdMenu_EditRedo"), _("Wiederherstellen"));
    file->AddSeparator();
    file->AddTool(ID_SIMULATION, "Simulation", m_simStartBitmap, wxString());
    // Realize lays out the tools added so far, so it has to follow the last AddTool of each bar.
    file->Realize();
    ZODimGreyedTools(*file);
    // Registers the bar with the manager. The three top bars get the positions 0, 1 and 2 in this
    // order, which is also the order FlowToolBars walks through.
    m_auiManager.AddPane(file, FrameAppToolbarPane("tbFile", 0));

    auto* view = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_TB_GRIPPER);
    AddCmdToToolbar(view, CmdMenu_PushTool_Zoom_OneShot());
    AddCmdToToolbar(view, CmdMenu_ZoomIn2CondSelected());
    AddCmdToToolbar(view, CmdMenu_ZoomOut2CondSelected());
    AddCmdToToolbar(view, CmdMenu_ZoomOut());
    view->AddTool(wxID_FIND, "Find", FrameAppToolImage("CmdMenu_Find"), _("Suchen"));
    AddCmdToToolbar(view, CmdMenu_SnapGridFineCoarse());
    view->Realize();
    ZODimGreyedTools(*view);
    m_auiManager.AddPane(view, FrameAppToolbarPane("tbView", 1));

    auto* object = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_TB_GRIPPER);
    AddCmdToToolbar(object, CmdMenu_Selected_ToTop());
    AddCmdToToolbar(object, CmdMenu_Selected_ToBack());
    object->AddSeparator();
    AddCmdToToolbar(object, CmdMenu_Selected_Rotate90LeftBbox());
    AddCmdToToolbar(object, CmdMenu_Selected_Rotate90RightBbox());
    AddCmdToToolbar(object, CmdMenu_Selected_Align_MirrorVertBbox());
    AddCmdToToolbar(object, CmdMenu_Selected_Align_MirrorHorzBbox());
    object->AddSeparator();
    AddCmdToToolbar(object, CmdMenu_Selected_Align_MinX_Dest());
    AddCmdToToolbar(object, CmdMenu_Selected_Align_MaxX_Dest());
    AddCmdToToolbar(object, CmdMenu_Selected_Align_MinY_Dest());
    AddCmdToToolbar(object, CmdMenu_Selected_Align_MaxY_Dest());
    object->AddSeparator();
    AddCmdToToolbar(object, CmdMenu_Selected_Align_MidX_Dest());
    AddCmdToToolbar(object, CmdMenu_Selected_Align_MidY_Dest());
    object->AddSeparator();
    AddCmdToToolbar(object, CmdMenu_Selected_Align_DistributeVert());
    AddCmdToToolbar(object, CmdMenu_Selected_Align_DistributeHorz());
    object->Realize();
    ZODimGreyedTools(*object);
    m_auiManager.AddPane(object, FrameAppToolbarPane("tbObject", 2));

    auto* tools = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxAUI_TB_GRIPPER | wxAUI_TB_VERTICAL);
    AddCmdToToolbar(tools, CmdMenu_PushTool_Ma1());
    AddCmdToToolbar(tools, CmdMenu_PushTool_Ma2());
    AddCmdToToolbar(tools, CmdMenu_PushTool_Ma3());
    tools->AddSeparator();
    AddCmdToToolbar(tools, CmdMenu_PushTool_DrawText());
    AddCmdToToolbar(tools, CmdMenu_PushTool_DrawPolygonL());
    AddCmdToToolbar(tools, CmdMenu_PushTool_DrawPolylineL());
    AddCmdToToolbar(tools, CmdMenu_PushTool_DrawRectangle());
    tools->Realize();
    ZODimGreyedTools(*tools);
    // Right() replaces the Top() set by the helper. This bar stands upright at the side and is not
    // among the names FlowToolBars arranges, so it takes no part in the rows.
    m_auiManager.AddPane(
        tools,
        FrameAppToolbarPane("tbTools", 0).Right().TopDockable(false).BottomDockable(false).PaneBorder(false));
}

// Spreads the top bars over rows by their widths. With a client width of 1000 and bars needing
// 400, 300 and 350, the first two fill 700 of row 0; the third would reach 1050 and so becomes
// position 0 of row 1.
void FrameApp::FlowToolBars()
{
    // Without a usable width every bar would seem too wide, so the present arrangement is kept.
    const int width = GetClientSize().x;
    if (width <= 0)
        return;
    // The top tool bars stand in one row as long as they fit, else a bar
    // that would run out of the window starts the next row.
    bool changed = false;
    int row = 0, used = 0, position = 0;
    for (const char* name : {"tbFile", "tbView", "tbObject"}) {
        wxAuiPaneInfo& pane = m_auiManager.GetPane(name);
        // A bar that is hidden, floating or docked at another side takes no room at the top and is
        // left where it is.
        if (!pane.IsOk() || !pane.IsShown() || !pane.IsDocked() || pane.dock_direction != wxAUI_DOCK_TOP)
            continue;
        // The width the bar would like to have, not its present one, plus an allowance scaled to
        // the display's resolution.
        const int needed = pane.window->GetBestSize().x + FromDIP(12);
        // The test for used keeps a bar wider than the window in the row it would start anyway;
        // otherwise an empty row would be left above it.
        if (used > 0 && used + needed > width) {
            ++row;
            used = 0;
            position = 0;
        }
        // Only a real move counts as a change, so resizing the window without a new row break does
        // not lay out all panes again.
        if (pane.dock_row != row || pane.dock_pos != position) {
            pane.Row(row).Position(position);
            changed = true;
        }
        used += needed;
        ++position;
    }
    if (changed)
        m_auiManager.Update();
}

// Fits the entries after the fixed ones to the kind of drawing shown. For a drawing that is
// neither the Rgl500 one nor a child of a ReglerQ9, and for no drawing at all, just the fixed
// entries remain.
void FrameApp::UpdateSettingsMenu(d2aDrawing* drawing)
{
    const d2aDrawingId id = drawing ? drawing->GetDrawingId() : d2aDrawingId_noId();
    // The id of the last build is remembered, so calls with an unchanged id leave the menu alone.
    if (id == m_menuDrawingId)
        return;
    m_menuDrawingId = id;
    // Deleting at a fixed position works because the following entries move up: with 6 entries,
    // position 3 is deleted three times until 3 are left. Destroy also frees the item, which
    // Remove would not.
    while (m_settingsMenu->GetMenuItemCount() > frameAppFixedEntries)
        m_settingsMenu->Destroy(m_settingsMenu->FindItemByPosition(frameAppFixedEntries));

    if (id == d2aDrawingId_Rgl500()) {
        m_settingsMenu->Append(ID_MELDUNGEN_ORDNEN, _("Meldungen ordnen..."));
        m_settingsMenu->Append(ID_FUNKTIONSUEBERSICHT, _("Funktionsübersicht..."));
        m_settingsMenu->Append(ID_DATENLOGGING, _("CAN-Datenlogging..."));
    } else if (auto* regler = drawing ? wxDynamicCast(drawing->GetParent(), ReglerQ9) : nullptr) {
        // Offered only when the controller reports such devices; the two entries after it are
        // added for each ReglerQ9.
        if (regler->HatVexaGeraete())
            m_settingsMenu->Append(ID_VEXA_ORDNEN, _("VEXA-Geräte ordnen..."));
        m_settingsMenu->Append(ID_EINAUS_ORDNEN, _("Ein-/Ausgänge ordnen..."));
        m_settingsMenu->Append(ID_DATENLOGGING, _("Datenlogging..."));
    }
}
