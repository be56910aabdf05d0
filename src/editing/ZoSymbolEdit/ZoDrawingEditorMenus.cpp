// The symbol editor's command vocabulary: its menu bar and five tool bars.
// Commands added from named menu items only pass on: the central processor
// carries out the program's and hands the framework's to the active drawing
// part's drawing.
#include "editing/ZoSymbolEdit/ZoDrawingEditor.h"

#include "common/ZOFixedColours.h"
#include "common/ZOTranslation.h"
#include "shell/ZoCommandProcessor.h"
#include "shell/ZoEditMenus.h"

#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/general/d2aMenuIdItem.h>

#include <wx/aui/auibar.h>
#include <wx/menu.h>

namespace
{

// A tool with a fixed id and a picture of the art folder.
struct EditorFixedTool {
    // With wxID_SEPARATOR here the other three fields are not read, which is why such entries
    // carry empty strings.
    int id;
    // Handed to the tool bar as it stands, whereas the help text is translated when the tool is
    // added.
    const char* label;
    const char* bitmap;
    const char* help;
};

// Brings the picture to 20 by 20 pixels, so tools with a fixed id share one size. A bundle that
// failed to load is returned unchanged, since no bitmap can be taken from it.
wxBitmapBundle EditorToolBitmap(const char* name)
{
    wxBitmapBundle bundle = d2aMenuIdItem::LoadArtBitmap(name);
    if (bundle.IsOk())
        return wxBitmapBundle::FromBitmap(bundle.GetBitmap(wxSize(20, 20)));
    return bundle;
}

void AddEditorFixedTools(wxAuiToolBar* bar, std::initializer_list<EditorFixedTool> tools)
{
    for (const EditorFixedTool& tool : tools) {
        if (tool.id == wxID_SEPARATOR)
            bar->AddSeparator();
        else
            bar->AddTool(tool.id, tool.label, EditorToolBitmap(tool.bitmap), wxGetTranslation(tool.help));
    }
}

// Builds the common pane settings. Position orders the bars within the dock, and layer 9 places
// them outside panes of lower layers. With left and right docking off, a bar can be dragged only
// to the top or bottom edge. DestroyOnClose(false) keeps the window alive when its pane is closed.
wxAuiPaneInfo EditorToolPane(const char* name, int position)
{
    return wxAuiPaneInfo()
        .Name(name)
        .ToolbarPane()
        .Top()
        .Layer(9)
        .Position(position)
        .CaptionVisible(false)
        .CloseButton(false)
        .DestroyOnClose(false)
        .Resizable(false)
        .LeftDockable(false)
        .RightDockable(false)
        .PaneBorder(true);
}

} // namespace

void ZoDrawingEditor::AddCmdMenu(wxMenu* menu, d2aMenuIdItem& command)
{
    // The binding is made per command id, so a command needs no entry in a static event table.
    Bind(wxEVT_MENU, &ZoDrawingEditor::OnPassOn, this, command.GetId());
    // A radio command becomes a check item, because wxWidgets would join neighbouring radio items
    // into a group and switch them by itself. A command of kind wxITEM_RADIO thus yields
    // wxITEM_CHECK, and one that is neither check nor radio yields wxITEM_NORMAL.
    const wxItemKind kind =
        command.GetKind() == wxITEM_CHECK || command.GetKind() == wxITEM_RADIO ? wxITEM_CHECK : wxITEM_NORMAL;
    menu->Append(new wxMenuItem(menu, command.GetId(), ZOGetMenuLabel(wxGetTranslation(command.GetLabel())),
                                wxGetTranslation(command.GetHelp()), kind));
}

void ZoDrawingEditor::AddCmdToToolbar(wxAuiToolBar* toolbar, d2aMenuIdItem& command)
{
    // Leaving before the Bind means that a missing bar adds no handler either.
    if (!toolbar)
        return;
    Bind(wxEVT_MENU, &ZoDrawingEditor::OnPassOn, this, command.GetId());
    // The assertions act only in builds with wxWidgets debugging on. The command's bitmap is read
    // right below, so the bitmaps have to be loaded before the first bar is filled.
    wxASSERT_MSG(d2aMenuIdItem::GetInitialized(),
                 "call d2aMenuIdItem::InitializeBitmaps() before using AddCmdToToolbar");
    wxASSERT_MSG(command.GetBitmap().IsOk(), "No Bitmap for d2aToolCmd found for: " + command.GetName());
    // Tool labels cannot show mnemonics or accelerators, so both are stripped: a label such as
    // "&Copy\tCtrl+C" would become "Copy". Unlike in AddCmdMenu, the command's kind is kept, radio
    // included.
    toolbar->AddTool(command.GetId(), wxGetTranslation(wxStripMenuCodes(command.GetLabel(), wxStrip_All)),
                     command.GetBitmap(), wxGetTranslation(command.GetHelp()),
                     static_cast<wxItemKind>(command.GetKind()));
}

void ZoDrawingEditor::CreateMenuBar()
{
    auto* bar = new wxMenuBar;
    SetMenuBar(bar);
    // This has to come before the menus are filled: AddCmdMenu reads a command's label at the
    // moment it is called, and an item already appended would not follow a later change.
    ZoLabelFrameworkCommands();

    auto* editor = new wxMenu;
    // These three ids do not go through OnPassOn; the event table of ZoDrawingEditorModal handles
    // them.
    editor->Append(ID_EDITOR_STORE_EXIT, _("Speichern + Beenden"),
                   _("Änderungen speichern und Editor beenden"));
    editor->Append(ID_EDITOR_SAVEAS_EXIT, _("Speichern unter... + Beenden"),
                   _("Als neues Bibliothekselement speichern und Editor beenden"));
    editor->Append(ID_EDITOR_DISCARD_EXIT, _("Abbrechen"), _("Änderungen verwerfen und Editor beenden"));
    bar->Append(editor, _("&Editor"));

    // The shared menu builders receive this callback instead of appending items themselves, so
    // that their commands are also bound to this window's OnPassOn.
    const ZoAddCmdMenu add = [this](wxMenu* menu, d2aMenuIdItem& item) { AddCmdMenu(menu, item); };
    m_editMenu = new wxMenu;
    ZoAppendUndoClipboard(m_editMenu);
    ZoAppendDelete(m_editMenu, add);
    ZoCloseEditMenu(bar, m_editMenu, add);
    ZoAppendViewMenu(bar, false, add);

    wxMenu* object = ZoNewObjectMenu(add);
    // The shared object menu is extended by mirroring and rotation before the bar takes it over.
    AddCmdMenu(object, CmdMenu_Selected_Align_MirrorVertBbox());
    AddCmdMenu(object, CmdMenu_Selected_Align_MirrorHorzBbox());
    AddCmdMenu(object, CmdMenu_Selected_Rotate90LeftBbox());
    AddCmdMenu(object, CmdMenu_Selected_Rotate90RightBbox());
    bar->Append(object, _("Objekt"));
}

// Fills the bars, realizes them and only then registers them as panes. The layout is not applied
// here: the manager shows new panes only after its Update, which ZoDrawingEditorModal::ShowModal
// calls.
void ZoDrawingEditor::CreateToolBars()
{
    const long style = wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER;
    auto* file = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
    AddEditorFixedTools(file, {{wxID_COPY, "Copy", "CmdMenu_EditCopy", "Kopieren"},
                               {wxID_PASTE, "Paste", "CmdMenu_EditPaste", "Einfügen"},
                               {wxID_SEPARATOR, "", "", ""},
                               {wxID_UNDO, "Undo", "CmdMenu_EditUndo", "Rückgängig"},
                               {wxID_REDO, "Redo", "CmdMenu_EditRedo", "Wiederherstellen"}});

    auto* view = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
    // The list holds pointers because an initializer list cannot hold references; AddCmdToToolbar
    // gets the command itself.
    for (d2aMenuIdItem* command :
         {&CmdMenu_PushTool_Zoom_OneShot(), &CmdMenu_ZoomIn2CondSelected(), &CmdMenu_ZoomOut2CondSelected(),
          &CmdMenu_ZoomOut(), &CmdMenu_SnapGridFineCoarse()})
        AddCmdToToolbar(view, *command);

    // Null stands for a separator.
    auto* object = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
    // The null entries are cast because a braced list in a range-for must deduce a single element
    // type, and a bare nullptr has a type of its own. The list gives 14 tools in groups of 2, 4,
    // 4, 2 and 2, parted by 4 separators.
    for (d2aMenuIdItem* command :
         {&CmdMenu_Selected_ToTop(), &CmdMenu_Selected_ToBack(), static_cast<d2aMenuIdItem*>(nullptr),
          &CmdMenu_Selected_Rotate90LeftBbox(), &CmdMenu_Selected_Rotate90RightBbox(),
          &CmdMenu_Selected_Align_MirrorVertBbox(), &CmdMenu_Selected_Align_MirrorHorzBbox(),
          static_cast<d2aMenuIdItem*>(nullptr), &CmdMenu_Selected_Align_MinX_Dest(),
          &CmdMenu_Selected_Align_MaxX_Dest(), &CmdMenu_Selected_Align_MinY_Dest(),
          &CmdMenu_Selected_Align_MaxY_Dest(), static_cast<d2aMenuIdItem*>(nullptr),
          &CmdMenu_Selected_Align_MidX_Dest(), &CmdMenu_Selected_Align_MidY_Dest(),
          static_cast<d2aMenuIdItem*>(nullptr), &CmdMenu_Selected_Align_DistributeVert(),
          &CmdMenu_Selected_Align_DistributeHorz()}) {
        if (command)
            AddCmdToToolbar(object, *command);
        else
            object->AddSeparator();
    }

    // The vertical style belongs to the right-hand dock this bar is given below.
    auto* tools =
        new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, style | wxAUI_TB_VERTICAL);
    for (d2aMenuIdItem* command :
         {&CmdMenu_PushTool_MaSymbol1(), &CmdMenu_PushTool_MaSymbol3(), static_cast<d2aMenuIdItem*>(nullptr),
          &CmdMenu_PushTool_WaterPort(), &CmdMenu_PushTool_DrawText(), &CmdMenu_PushTool_DrawPolygonL(),
          &CmdMenu_PushTool_DrawPolylineL(), &CmdMenu_PushTool_DrawRectangle(),
          &CmdMenu_PushTool_DrawCircle(), &CmdMenu_PushTool_DrawEllipse(),
          &CmdMenu_PushTool_DrawEllipticArc(), &CmdMenu_PushTool_DrawEllipticArc_Chord(),
          &CmdMenu_PushTool_DrawArc(), &CmdMenu_PushTool_DrawArc_Chord()}) {
        if (command)
            AddCmdToToolbar(tools, *command);
        else
            tools->AddSeparator();
    }

    auto* okCancel = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
    // The ids are those of the Editor menu, so button and menu item reach the same handler.
    AddEditorFixedTools(okCancel, {{ID_EDITOR_STORE_EXIT, "OK", "OK", PTR_("Speichern und Beenden")},
                                   {ID_EDITOR_DISCARD_EXIT, "Cancel", "Cancel", PTR_("Abbrechen")}});

    for (wxAuiToolBar* bar : {file, view, object, tools, okCancel}) {
        // Realize works out the layout from the tools present, so it must follow the last added
        // tool. Dimming comes after it, on the finished bar.
        bar->Realize();
        ZODimGreyedTools(*bar);
    }
    // The pane names are the manager's keys and must stay unique. The top dock holds positions 0
    // to 3 from left to right: file, view, object and OK/Cancel.
    m_auiManager.AddPane(file, EditorToolPane("tbFile", 0));
    m_auiManager.AddPane(view, EditorToolPane("tbView", 1));
    m_auiManager.AddPane(object, EditorToolPane("tbObject", 2));
    // Right() replaces the Top() set by EditorToolPane, so position 0 does not compete with
    // tbFile. With docking switched off for all four sides, the bar cannot be dragged to another
    // edge.
    m_auiManager.AddPane(tools, EditorToolPane("tbTools", 0)
                                    .Right()
                                    .TopDockable(false)
                                    .BottomDockable(false)
                                    .LeftDockable(false)
                                    .RightDockable(false)
                                    .PaneBorder(false));
    m_auiManager.AddPane(okCancel, EditorToolPane("tbOKCancel", 3));
}
