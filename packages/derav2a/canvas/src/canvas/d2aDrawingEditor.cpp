/*
 * Builds and runs the windows in which a drawing is edited: a plain frame, a frame that runs
 * modally on its own event loop, and a dialog. The frame makes a drawing part, a canvas and a tool
 * controller, puts menus, toolbars and a status bar around them, and then listens to the drawing's
 * command processor and to d2aCanvasGlobals. Events it leaves unhandled go on to that processor.
 * The modal frame bypasses the plain frame's setup and wraps its whole run in one command group,
 * which is kept or abandoned at the end. Handlers bound during construction are unbound in the
 * destructors.
 */
#include <derav2a/canvas/src/canvas/d2aDrawingEditor.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawer/d2aDrawingPartTiled.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/mastertool/d2aMasterTagGroups3.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool/d2aStToolEvtHandler.h>
#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aMenuIdItem.h>

#include <wx/aui/auibar.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/translation.h>
#include <wx/utils.h>

// Both are raised with ProcessWindowEvent from constructors, so OnTheme or OnInit has finished by
// the time the call returns.
wxDEFINE_EVENT(d2aEVT_DRAWINGEDITOR_THEME, d2aDrawingEditorFrameEvent);
wxDEFINE_EVENT(d2aEVT_DRAWINGEDITOR_INIT, d2aDrawingEditorFrameEvent);

wxIMPLEMENT_CLASS(d2aDrawingEditor, wxFrame);
wxIMPLEMENT_CLASS(d2aDrawingEditorModal, d2aDrawingEditor);
wxIMPLEMENT_DYNAMIC_CLASS(d2aDrawingEditorDlg, wxDialog);

// These have to stand above the event tables. Dynamic initialisation within one source file runs
// in order of definition, and the table entries of d2aDrawingEditorModal read the ids when they
// are built.
const int d2aDrawingEditorModal::ID_STORE_AND_EXIT = wxNewId();
const int d2aDrawingEditorModal::ID_CANCEL_EDITING = wxNewId();

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDrawingEditor, wxFrame)
    EVT_ACTIVATE(d2aDrawingEditor::OnActivate)
    EVT_CLOSE(d2aDrawingEditor::OnCloseWindow)
    EVT_MENU(wxID_UNDO, d2aDrawingEditor::OnUndo)
    EVT_MENU(wxID_REDO, d2aDrawingEditor::OnRedo)
    EVT_MENU(wxID_CUT, d2aDrawingEditor::OnNoEffect)
    EVT_MENU(wxID_COPY, d2aDrawingEditor::OnNoEffect)
    EVT_MENU(wxID_PASTE, d2aDrawingEditor::OnNoEffect)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_UNDO_REDO_LABELS, d2aDrawingEditor::OnMenuStrings)
    EVT_UPDATE_UI(wxID_UNDO, d2aDrawingEditor::OnUpdateUndo)
    EVT_UPDATE_UI(wxID_REDO, d2aDrawingEditor::OnUpdateRedo)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_DONE, d2aDrawingEditor::OnNoCommandEffect)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_UNDONE, d2aDrawingEditor::OnNoCommandEffect)
    EVT_COM_EVENT(d2aDrawingEditor::OnComEvent)
    EVT_UPDATE_UI(wxID_PASTE, d2aDrawingEditor::OnUpdatePaste)
    EVT_UPDATE_UI(wxID_CUT, d2aDrawingEditor::OnUpdateCopy)
    EVT_UPDATE_UI(wxID_COPY, d2aDrawingEditor::OnUpdateCopy)
    EVT_MENU_HIGHLIGHT_ALL(d2aDrawingEditor::OnMenuHighlight)
    wx__DECLARE_EVT0(d2aEVT_DRAWINGEDITOR_INIT, &d2aDrawingEditor::OnInit)
    wx__DECLARE_EVT0(d2aEVT_DRAWINGEDITOR_THEME, &d2aDrawingEditor::OnTheme)
    EVT_MENU(wxID_EXIT, d2aDrawingEditor::OnExit)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(d2aDrawingEditorModal, d2aDrawingEditor)
    EVT_MENU(d2aDrawingEditorModal::ID_CANCEL_EDITING, d2aDrawingEditorModal::OnCancelEditing)
    EVT_MENU(d2aDrawingEditorModal::ID_STORE_AND_EXIT, d2aDrawingEditorModal::OnStoreAndExit)
    EVT_CLOSE(d2aDrawingEditorModal::OnModalClose)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(d2aDrawingEditorDlg, wxDialog)
    EVT_BUTTON(10002, d2aDrawingEditorDlg::OnStore)
    EVT_BUTTON(10003, d2aDrawingEditorDlg::OnCancel)
    EVT_COM_EVENT(d2aDrawingEditorDlg::OnComEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aDrawingEditorFrameEvent::d2aDrawingEditorFrameEvent(wxEventType type, wxFrame* frame)
    : wxEvent(wxID_ANY, type)
{
    SetEventObject(frame);
}

// ---------------------------------------------------------------- the frame

d2aDrawingEditor::d2aDrawingEditor(d2aDrawing* drawing, wxWindow*, wxWindowID, const wxString&,
                                   const wxPoint&, const wxSize&, long)
    : wxFrame(nullptr, wxID_ANY, "deRav2a", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE, "frame"),
      m_drawing(drawing)
{
    // Without a drawing the frame stays empty and FinishConstruction does not run.
    // d2aDrawingEditorModal relies on this return: it passes null here and does its own setup
    // afterwards.
    if (!drawing)
        return;
    SetStatusBar(nullptr);
    d2aDrawingEditorFrameEvent theme(d2aEVT_DRAWINGEDITOR_THEME, this);
    ProcessWindowEvent(theme);
    // OnInit creates m_drawingPart and the edit menu, and FinishConstruction works with both, so
    // this event has to be handled first.
    d2aDrawingEditorFrameEvent init(d2aEVT_DRAWINGEDITOR_INIT, this);
    ProcessWindowEvent(init);
    FinishConstruction();
}

d2aDrawingEditor::~d2aDrawingEditor()
{
    // m_registered tells that FinishConstruction has run. The processor and d2aCanvasGlobals can
    // outlive the frame, and a handler left bound there would be called on a destroyed object.
    if (m_registered) {
        // Uses the drawing remembered when connecting, so the handlers come off the right one even
        // if the part has been given another drawing since.
        if (m_connected)
            ConnectToDrawing(*m_connected, false);
        if (d2aCanvasGlobals)
            d2aCanvasGlobals->Unbind(d2aEVT_COM_EVENT, &d2aDrawingEditor::OnComEvent, this);
    }
    // The view that was active before the editor's takes over again.
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->ReleaseDrawingPart(m_drawingPart);
    // wxAuiManager hooks into the window it manages and must let go of it before that window is
    // destroyed.
    m_manager.UnInit();
}

void d2aDrawingEditor::FinishConstruction()
{
    // OnUpdateUndo and OnUpdateCopy ask the globals for the active part, so the state of those
    // menu items depends on this registration.
    if (d2aCanvasGlobals && m_drawingPart)
        d2aCanvasGlobals->SetActiveDrawingPart(m_drawingPart);
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->Bind(d2aEVT_COM_EVENT, &d2aDrawingEditor::OnComEvent, this);
    if (d2aDrawing* drawing = m_drawingPart ? m_drawingPart->GetDrawing() : nullptr) {
        m_connected = drawing;
        ConnectToDrawing(*drawing, true);
        // Comes after ConnectToDrawing, so that a label event raised here finds OnMenuStrings
        // bound and can fill the edit menu from the start.
        if (d2aCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor())
            processor->SetMenuStrings();
    }
    m_registered = true;
}

void d2aDrawingEditor::ConnectToDrawing(d2aDrawing& drawing, bool connect)
{
    // The undo labels and the done and undone notices reach the frame
    // through the drawing's processor.
    d2aCanvasCommandProcessor* processor = drawing.GetCanvasCommandProcessor();
    if (!processor)
        return;
    if (connect) {
        processor->Bind(d2aEVT_UNDO_REDO_LABELS, &d2aDrawingEditor::OnMenuStrings, this);
        processor->Bind(d2aEVT_COMMAND_DONE, &d2aDrawingEditor::OnPassCommand, this);
        processor->Bind(d2aEVT_COMMAND_UNDONE, &d2aDrawingEditor::OnPassCommand, this);
    } else {
        // Unbind matches on event type, method and object, so these lines have to mirror the Bind
        // calls above. A Bind added there needs its Unbind here.
        processor->Unbind(d2aEVT_UNDO_REDO_LABELS, &d2aDrawingEditor::OnMenuStrings, this);
        processor->Unbind(d2aEVT_COMMAND_DONE, &d2aDrawingEditor::OnPassCommand, this);
        processor->Unbind(d2aEVT_COMMAND_UNDONE, &d2aDrawingEditor::OnPassCommand, this);
    }
}

d2aDrawingPart* d2aDrawingEditor::GetDrawingPart() const
{
    return m_drawingPart;
}

bool d2aDrawingEditor::ProcessEvent(wxEvent& event)
{
    // A handler that calls Skip leaves the event unhandled, so a skipped event can go on to the
    // processor as well. An event that a handler keeps ends here.
    if (wxFrame::ProcessEvent(event))
        return true;
    // What the frame leaves goes to the drawing's command processor.
    d2aCanvasCommandProcessor* processor = m_drawing ? m_drawing->GetCanvasCommandProcessor() : nullptr;
    return processor && processor->ProcessEvent(event);
}

// Needs m_drawing to be set, which both frames' constructors ensure by returning early when there
// is no drawing.
void d2aDrawingEditor::BuildCanvas()
{
    m_manager.SetManagedWindow(this);
    const wxSize size = GetSize();
    // The canvas does not exist yet, so the part starts with the size of the whole frame.
    m_drawingPart = new d2aDrawingPartTiled(size.x, size.y);
    m_drawingPart->SetShowOrigin(false);
    m_drawingPart->Update(d2aUPD_ALL);
    m_canvas = new d2aCanvas(m_drawingPart, this, wxID_ANY, wxDefaultPosition, size,
                             wxHSCROLL | wxVSCROLL | wxALWAYS_SHOW_SB | wxSUNKEN_BORDER | wxWANTS_CHARS);
    m_manager.AddPane(m_canvas, wxAuiPaneInfo()
                                    .Name("Canvas")
                                    .CenterPane()
                                    .Row(1)
                                    .Position(1)
                                    .Resizable()
                                    .CaptionVisible(false)
                                    .CloseButton(false)
                                    .PaneBorder(false)
                                    .DestroyOnClose(false));
    d2aDrawer2D* drawer = m_drawingPart->GetDrawer2D();
    // Held until ResumeMappingEvents near the end, so that the mapping calls in between send no
    // events from a half-built view. A return added in between would leave them held.
    drawer->HoldMappingEvents();
    drawer->SetSplineAberration(1000);
    m_canvas->SetDrawing(m_drawing.Get());
    m_drawingPart->SetShowObject(m_drawing->GetRootObject());
    drawer->SetFontHeightThreshold(50);
    // A free function that takes neither drawer nor part, so the setting is not tied to this
    // editor alone.
    d2aSetFreetypeLoadFlags(32);
    m_drawingPart->SetBorder(25);
    m_canvas->SetScrollbars(20, 20, 50, 50, 0, 0);
    // The view starts at world point (-1000, -1000) with 50 units per pixel on both axes, so 400
    // pixels span 20000 units.
    m_canvas->SetMappingUpp(-1000, -1000, 50, 50);
    m_canvas->SetLimitToScrollMaximum(true);
    m_canvas->SetScrollMaximum(-1000, -1000, 20000, 20000);
    m_canvas->SetScrollStepX(10);
    m_canvas->SetScrollStepY(10);
    m_canvas->SetBackgroundFill(d2aFill(wxColour(255, 255, 255, 255), d2aFILL_SOLID));
    m_drawingPart->SetGridStroke(d2aStroke(wxColour(129, 129, 129, 255), 0, d2aSTROKE_DOT));
    m_drawingPart->SetGridSize(0);
    m_drawingPart->SetGridSpacing(100.0, 100.0);
    m_drawingPart->Update(d2aUPD_ALL);
    m_canvas->SetYaxis(true);
    m_drawingPart->SetGrid(true);
    m_drawingPart->SetGridAtFront(false);
    m_drawingPart->SetGridThreshold(5);
    m_drawingPart->Update(d2aUPD_ALL);
    m_canvas->SetCursor(wxCursor(wxCURSOR_PENCIL));
    m_canvas->SetBackgroundColour(wxColour(0, 235, 235, 255));
    m_canvas->ClearBackground();

    // The frame keeps no pointer to the controller. StopTools and OnUpdateCopy find it again
    // through the drawing part.
    auto* contr = new d2aStToolContr(m_drawingPart, this, false);
    contr->SetFixedStyleEventHandler(new d2aStToolFixedToolStyleEvtHandler(contr));
    contr->RestoreTopTool(true);
    contr->SetSnap(true);
    contr->SetCoordinateFormat("%6.1f");
    if (d2aBaseTool* first = contr->GetFirstTool())
        first->SetAnnotation(false);
    contr->SetSwitches(d2aStToolContr::IgnoreKeys | d2aStToolContr::NoPopupMenu |
                       d2aStToolContr::NoMouseModeTools);
    contr->SetRecordSelection(true);
    contr->SetSelectNewObjects(true);

    // The local smart pointer lets go of the tool when this method returns, so the tool has to be
    // handed to the controller with SetTopTool before that.
    d2aSmrtPtr<d2aMasterTagGroups3> master = new d2aMasterTagGroups3(contr);
    master->SetEscapeStopsTool(true);
    master->SetDlgEdit(true);
    master->SetDlgModal(true);
    master->SetAllowMultiEdit(false);
    master->SetConnectPinsOnDrop(false);
    // A static member: setting it here changes the behaviour for the master tools of other editors
    // too.
    d2aMasterTagGroups3::DeselectOnPress = true;
    // The wire mode is copied once, while the editor is built; this line does not follow later
    // changes in the habitat.
    if (d2aCanvasGlobals && d2aCanvasGlobals->GetHabitat())
        master->SetWireMode(d2aCanvasGlobals->GetHabitat()->GetWireMode());
    // Has to come before SetTopTool, or the tool just put in place would be among those stopped.
    contr->StopAllTools(true);
    contr->SetTopTool(master.Get());

    drawer->ResumeMappingEvents();
    // In the plain frame the menus are built only after this method, and the processor's handlers
    // are not bound yet. The request repeated in FinishConstruction is the one that can fill the
    // edit menu.
    if (d2aCanvasCommandProcessor* processor = m_drawing->GetCanvasCommandProcessor())
        processor->SetMenuStrings();
    // AddPane only records a pane; wxAUI places it on screen when Update is called.
    m_manager.Update();
}

// The id comes from the command item, so a menu entry and a toolbar button made from the same item
// raise the same wxEVT_MENU event.
void d2aDrawingEditor::AddMenuCommand(wxMenu* menu, const d2aMenuIdItem& command)
{
    Bind(wxEVT_MENU, &d2aDrawingEditor::OnSkip, this, command.GetId());
    menu->Append(command.GetId(), wxGetTranslation(command.GetLabel()), wxGetTranslation(command.GetHelp()),
                 wxItemKind(command.GetKind()));
}

void d2aDrawingEditor::AddMenuCommands(wxMenu* menu, std::initializer_list<const d2aMenuIdItem*> commands)
{
    for (const d2aMenuIdItem* command : commands) {
        // A null pointer in the list stands for a separator.
        if (command)
            AddMenuCommand(menu, *command);
        else
            menu->AppendSeparator();
    }
}

// With modal set the Exit entry is left out, since BuildModalMenus appends its own two ways out to
// m_fileMenu afterwards.
void d2aDrawingEditor::BuildMenus(bool modal)
{
    BuildToolbars();
    wxStatusBar* status = new wxStatusBar(this, wxID_ANY, wxSTB_SIZEGRIP | wxNO_BORDER, "statusBar");
    // Negative widths share what the fixed fields leave over. Of 980 pixels the first four take
    // 680, and the last three get about 100 each. Field 3 takes the menu help from
    // OnMenuHighlight, and fields 4 to 6 take the route method, layer and drawing name from
    // OnComEvent. A change in the number or order of fields has to be followed there.
    const int widths[] = {80, 100, 200, 300, -1, -1, -1};
    status->SetFieldsCount(7, widths);
    SetStatusBar(status);

    auto* bar = new wxMenuBar;
    SetMenuBar(bar);

    m_fileMenu = new wxMenu;
    AddMenuCommands(m_fileMenu, {&CmdMenu_Drawing_FileOpen(), &CmdMenu_Drawing_FileClose(),
                                 &CmdMenu_Drawing_FileSave(), &CmdMenu_Drawing_FileSaveAs(),
                                 &CmdMenu_PreviewDrawing(), &CmdMenu_PrintDrawing(), nullptr});
    // wxWidgets passes ownership along: a submenu belongs to the menu it is appended to, and a
    // menu to its bar. None of them is deleted by hand.
    auto* import = new wxMenu;
    AddMenuCommand(import, CmdMenu_FileImport());
    m_fileMenu->AppendSubMenu(import, _("import file"), _("Import a file"));
    auto* exportAs = new wxMenu;
    AddMenuCommand(exportAs, CmdMenu_FileExport());
    m_fileMenu->AppendSubMenu(exportAs, _("Export As"), _("Export in other format"));
    m_fileMenu->AppendSeparator();
    m_fileMenu->AppendSeparator();
    if (!modal) {
        m_fileMenu->AppendSeparator();
        m_fileMenu->Append(wxID_EXIT, _("Exit"), _("exit"));
    }
    bar->Append(m_fileMenu, _("&File"));

    m_editMenu = new wxMenu;
    // These two texts are only a start. OnMenuStrings later finds the entries by their stock ids
    // and sets their labels and enabled state from the processor's event.
    m_editMenu->Append(wxID_UNDO, _("Undo\tCtrl+Z"), _("Undo"));
    m_editMenu->Append(wxID_REDO, _("Redo\tCtrl+Y"), _("Redo"));
    m_editMenu->AppendSeparator();
    m_editMenu->Append(wxID_CUT, _("Cut\tCtrl+X"), _("Cut"));
    m_editMenu->Append(wxID_COPY, _("Copy\tCtrl+C"), _("Copy"));
    m_editMenu->Append(wxID_PASTE, _("Paste\tCtrl+V"), _("Paste"));
    AddMenuCommands(m_editMenu, {&CmdMenu_Selected_Delete(), nullptr, &CmdMenu_Selected_SelectAll_NoUndo(),
                                 &CmdMenu_Selected_DeSelectAll_NoUndo()});
    bar->Append(m_editMenu, _("&Edit"));

    auto* options = new wxMenu;
    AddMenuCommands(options, {&CmdMenu_Option_SplinePoly(), &CmdMenu_Option_CursorCrosshair(),
                              &CmdMenu_Option_RescaleAtReSize(), &CmdMenu_Option_ReverseLayers(),
                              &CmdMenu_SetYAxis()});
    bar->Append(options, _("&Options"));

    auto* cameleons = new wxMenu;
    AddMenuCommands(
        cameleons,
        {&CmdMenu_ShowDlgCameleonModal(), &CmdMenu_ShowDiagram(), &CmdMenu_ShowSymbol(), &CmdMenu_ShowGui(),
         &CmdMenu_Selected_CameleonSymbol(), &CmdMenu_Selected_CameleonDiagram(),
         &CmdMenu_Selected_CloneCameleonFromInst(), &CmdMenu_Selected_FlattenCameleon(),
         &CmdMenu_PushTool_CameleonInst(), &CmdMenu_PushTool_CameleonInstDlg(), &CmdMenu_PushTool_Cameleon(),
         &CmdMenu_PushTool_Cameleon_BuildIn(), &CmdMenu_PushTool_Port(), &CmdMenu_PushTool_CameleonRefDlg(),
         &CmdMenu_PushTool_CameleonRefDlg_Symbol(), &CmdMenu_PushTool_CameleonRefDlg_Diagram()});
    bar->Append(cameleons, _("&Cameleons"));

    auto* tools = new wxMenu;
    // A command may stand in several menus, as the port tool does here and under Cameleons. The
    // entries share one id, so they raise the same event, and OnMenuHighlight shows the same help
    // for each.
    AddMenuCommands(tools, {&CmdMenu_PushTool_Select(),
                            &CmdMenu_PushTool_RecursiveEdit(),
                            &CmdMenu_PushTool_MultiEdit(),
                            &CmdMenu_PushTool_Drag(),
                            &CmdMenu_PushTool_Copy(),
                            &CmdMenu_PushTool_Rotate(),
                            &CmdMenu_PushTool_Delete(),
                            &CmdMenu_PushTool_DrawText(),
                            &CmdMenu_PushTool_Image(),
                            &CmdMenu_PushTool_DrawRectangle(),
                            &CmdMenu_PushTool_DrawCircle(),
                            &CmdMenu_PushTool_DrawLine(),
                            &CmdMenu_PushTool_DrawLineScaledArrow(),
                            &CmdMenu_PushTool_DrawEllipse(),
                            &CmdMenu_PushTool_DrawEllipticArc(),
                            &CmdMenu_PushTool_DrawEllipticArc_Chord(),
                            &CmdMenu_PushTool_DrawArc(),
                            &CmdMenu_PushTool_DrawArc_Chord(),
                            &CmdMenu_PushTool_DrawPolylineL(),
                            &CmdMenu_PushTool_DrawPolygonL(),
                            &CmdMenu_PushTool_Property(),
                            &CmdMenu_PushTool_DragMulti(),
                            &CmdMenu_PushTool_CopyMulti(),
                            &CmdMenu_PushTool_Measure(),
                            &CmdMenu_PushTool_DrawWirePolylineL(),
                            &CmdMenu_PushTool_DrawVPath(),
                            &CmdMenu_PushTool_Port(),
                            &CmdMenu_PushTool_Cameleon(),
                            nullptr,
                            &CmdMenu_RotateObject90Left(),
                            &CmdMenu_RotateObject90Right(),
                            &CmdMenu_LineBegin(),
                            &CmdMenu_LineEnd(),
                            &CmdMenu_LineScale(),
                            &CmdMenu_SetNormalizeFactor()});
    bar->Append(tools, _("&Tools"));

    auto* show = new wxMenu;
    AddMenuCommands(show, {&CmdMenu_ShowDlgStructure()});
    bar->Append(show, _("&Show"));

    auto* action = new wxMenu;
    AddMenuCommands(action,
                    {&CmdMenu_Refresh(), &CmdMenu_PushInto(), &CmdMenu_NewGroup(), &CmdMenu_NewPin()});
    bar->Append(action, _("&Action"));

    auto* perform = new wxMenu;
    auto* selected = new wxMenu;
    // Select and deselect are other commands here than in the Edit menu, which takes the _NoUndo
    // items; a change to one pair does not reach the other.
    AddMenuCommands(selected, {&CmdMenu_Selected_SelectAll(),
                               &CmdMenu_Selected_DeSelectAll(),
                               &CmdMenu_Selected_Delete(),
                               &CmdMenu_Selected_MoveXY(),
                               &CmdMenu_Selected_MoveLayer(),
                               &CmdMenu_Selected_CopyXY(),
                               &CmdMenu_Selected_CopyLayer(),
                               &CmdMenu_Selected_Transform(),
                               &CmdMenu_Selected_Rotate(),
                               &CmdMenu_Selected_Rotate90Left(),
                               &CmdMenu_Selected_Rotate90Right(),
                               &CmdMenu_Selected_Align_MinX(),
                               &CmdMenu_Selected_Align_MaxX(),
                               &CmdMenu_Selected_Align_MinY(),
                               &CmdMenu_Selected_Align_MaxY(),
                               &CmdMenu_Selected_Align_MidX(),
                               &CmdMenu_Selected_Align_MidY(),
                               &CmdMenu_Selected_Group(),
                               &CmdMenu_Selected_ImageToRectangles(),
                               &CmdMenu_Selected_ToTop(),
                               &CmdMenu_Selected_ToBack(),
                               &CmdMenu_Selected_SetStyle(),
                               &CmdMenu_Selected_SetExtStyle(),
                               &CmdMenu_Selected_SetTextChanges(),
                               &CmdMenu_Selected_ConvertToPolygonPolylinesWithArcs(),
                               &CmdMenu_Selected_ConvertToPolygonPolylinesWithoutArcs(),
                               &CmdMenu_Selected_ConvertToPolylines(),
                               &CmdMenu_Selected_ConvertLinesArcs(),
                               &CmdMenu_Selected_ConvertPolygonToArcs(),
                               &CmdMenu_Selected_ConvertPolylineToArcs(),
                               &CmdMenu_Selected_ConvertToVPaths(),
                               &CmdMenu_Selected_UnGroup(),
                               &CmdMenu_Selected_UnGroupDeep(),
                               &CmdMenu_Selected_Merge(),
                               &CmdMenu_Selected_Offset(),
                               &CmdMenu_Selected_CreateRing(),
                               &CmdMenu_Selected_Align_MinX_Dest(),
                               &CmdMenu_Selected_Align_MaxX_Dest(),
                               &CmdMenu_Selected_Align_MinY_Dest(),
                               &CmdMenu_Selected_Align_MaxY_Dest(),
                               &CmdMenu_Selected_Align_MidX_Dest(),
                               &CmdMenu_Selected_Align_MidY_Dest(),
                               &CmdMenu_Selected_Align_DistributeVert(),
                               &CmdMenu_Selected_Align_DistributeHorz(),
                               &CmdMenu_Selected_Align_MirrorVertBbox(),
                               &CmdMenu_Selected_Align_MirrorHorzBbox()});
    perform->AppendSubMenu(selected, _("selected objects"), _("operation on selected objects"));
    AddMenuCommands(perform, {&CmdMenu_EmptyDocument(), &CmdMenu_EmptyShownObject()});
    bar->Append(perform, _("&Perform Operation"));

    auto* settings = new wxMenu;
    AddMenuCommands(settings, {&CmdMenu_ShowDlgStyle(), &CmdMenu_SetFont(), &CmdMenu_SetBackgroundStyle(),
                               &CmdMenu_DrawGridLines(), &CmdMenu_DrawGridAtFront(), &CmdMenu_DrawGrid(),
                               &CmdMenu_SetSnap(), &CmdMenu_SetDrawWireFrame()});
    bar->Append(settings, _("Settings"));

    auto* layers = new wxMenu;
    AddMenuCommands(layers,
                    {&CmdMenu_SetLayerDlg(), &CmdMenu_SetLayerDlgModeless(), &CmdMenu_SetTargetDlg()});
    auto* layerDlg = new wxMenu;
    AddMenuCommands(layerDlg, {&CmdMenu_ShowDlgLayersDrawing(), &CmdMenu_ShowDlgLayersGlobal()});
    layers->AppendSubMenu(layerDlg, _("LayerDlg"), _("Show LayerDlg"));
    auto* orderDlg = new wxMenu;
    AddMenuCommands(orderDlg, {&CmdMenu_ShowDlgLayerOrderGlobal()});
    layers->AppendSubMenu(orderDlg, _("OrderDlg"), _("Show OrderDlg"));
    bar->Append(layers, _("Layers"));

    auto* dialogs = new wxMenu;
    AddMenuCommands(dialogs,
                    {&CmdMenu_ShowDlgPathSettings(), &CmdMenu_ShowDlgSettings(), &CmdMenu_ShowDlgTrans(),
                     &CmdMenu_ShowDlgTools(), &CmdMenu_ShowDlgStyle(), &CmdMenu_ShowDlgSnap(),
                     &CmdMenu_ShowDlgStructure(), &CmdMenu_ShowDlgIdentify(), &CmdMenu_ShowDlgMeasure(),
                     &CmdMenu_ShowDlgCoordEntry(), &CmdMenu_ShowDlgGroups(), &CmdMenu_ShowDlgPropEdit()});
    bar->Append(dialogs, _("&Dialogs"));
    bar->Append(new wxMenu, _("&Help"));
}

void d2aDrawingEditor::BuildToolbars()
{
    auto pane = [this](wxAuiToolBar* bar, const char* name) {
        // This has to be the last step for a bar. Realize works out the layout from the tools
        // added so far, and AddPane then takes over the bar with that size.
        bar->Realize();
        // In wxAUI a higher layer lies further from the centre, so layer 10 keeps the bars outside
        // the canvas pane. The manager looks up panes by name, so each bar needs its own.
        m_manager.AddPane(bar, wxAuiPaneInfo()
                                   .Name(name)
                                   .ToolbarPane()
                                   .Top()
                                   .Layer(10)
                                   .LeftDockable(false)
                                   .RightDockable(false)
                                   .CaptionVisible(false)
                                   .CloseButton(false)
                                   .PaneBorder(false)
                                   .Resizable(false)
                                   .DestroyOnClose(false));
    };
    auto toolbar = [this] {
        return new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_TB_GRIPPER);
    };
    auto commands = [this](wxAuiToolBar* bar, std::initializer_list<const d2aMenuIdItem*> items) {
        for (const d2aMenuIdItem* item : items) {
            if (item)
                AddCmdToToolbar(bar, *item);
            else
                bar->AddSeparator();
        }
    };

    wxAuiToolBar* cameleon = toolbar();
    commands(cameleon, {&CmdMenu_PushTool_Port(), &CmdMenu_PushTool_Origin_OneShot()});
    pane(cameleon, "tbCameleon");

    wxAuiToolBar* file = toolbar();
    // A null label marks a separator, and the id beside it is not used.
    const std::pair<int, const char*> edits[] = {
        {wxID_COPY, "Copy"}, {wxID_PASTE, "Paste"}, {0, nullptr}, {wxID_UNDO, "Undo"}, {wxID_REDO, "Redo"}};
    for (const auto& [id, label] : edits) {
        if (!label) {
            file->AddSeparator();
            continue;
        }
        // The picture name is built from the untranslated label: "Undo" asks for
        // "CmdMenu_EditUndo". Changing a label therefore changes which file is looked for, and a
        // button without a picture is dropped.
        AddPictureTool(file, id, label, wxString("CmdMenu_Edit") + label, wxGetTranslation(label));
    }
    pane(file, "tbFile");

    wxAuiToolBar* view = toolbar();
    commands(view, {&CmdMenu_PushTool_Zoom_OneShot(), &CmdMenu_ZoomIn2CondSelected(),
                    &CmdMenu_ZoomOut2CondSelected(), &CmdMenu_ZoomOut()});
    pane(view, "tbView");

    wxAuiToolBar* object = toolbar();
    commands(object, {&CmdMenu_Selected_Group(),
                      &CmdMenu_Selected_UnGroup(),
                      nullptr,
                      &CmdMenu_Selected_ToTop(),
                      &CmdMenu_Selected_ToBack(),
                      nullptr,
                      &CmdMenu_Selected_Rotate90Left(),
                      &CmdMenu_Selected_Rotate90Right(),
                      &CmdMenu_Selected_Align_MirrorVertBbox(),
                      &CmdMenu_Selected_Align_MirrorHorzBbox(),
                      nullptr,
                      &CmdMenu_Selected_Align_MinX_Dest(),
                      &CmdMenu_Selected_Align_MaxX_Dest(),
                      &CmdMenu_Selected_Align_MinY_Dest(),
                      &CmdMenu_Selected_Align_MaxY_Dest(),
                      nullptr,
                      &CmdMenu_Selected_Align_MidX_Dest(),
                      &CmdMenu_Selected_Align_MidY_Dest(),
                      nullptr,
                      &CmdMenu_Selected_Align_DistributeVert(),
                      &CmdMenu_Selected_Align_DistributeHorz()});
    pane(object, "tbObject");

    wxAuiToolBar* drawTools = toolbar();
    commands(drawTools, {&CmdMenu_PushTool_RecursiveEdit(), &CmdMenu_PushTool_DrawText(),
                         &CmdMenu_PushTool_DrawPolygonL(), &CmdMenu_PushTool_DrawPolylineL(),
                         &CmdMenu_PushTool_DrawRectangle(), &CmdMenu_PushTool_DrawCircle(),
                         &CmdMenu_PushTool_DrawEllipse(), &CmdMenu_PushTool_DrawEllipticArc(),
                         &CmdMenu_PushTool_DrawEllipticArc_Chord(), &CmdMenu_PushTool_DrawArc(),
                         &CmdMenu_PushTool_DrawArc_Chord()});
    pane(drawTools, "tbTools");
}

void d2aDrawingEditor::AddCmdToToolbar(wxAuiToolBar* toolbar, const d2aMenuIdItem& command)
{
    if (!toolbar)
        return;
    // Done before the picture test below, so the id is bound even when the bar gets no button for
    // it.
    Bind(wxEVT_MENU, &d2aDrawingEditor::OnSkip, this, command.GetId());
    // Commands without a picture of this program's art are left out of the
    // bar (their menu entries stay): noted, not asserted, since the editor
    // opens with them every time.
    if (!d2aMenuIdItem::GetInitialized() || !command.GetBitmap().IsOk()) {
        // Reached in two cases: the command pictures are not initialised yet, and then GetBitmap
        // is not asked, or this command's own picture is not usable.
        wxLogDebug("No Bitmap for d2aToolCmd found for: %s", command.GetName());
        return;
    }
    // Menu codes are stripped before the translation is looked up, so "&Group\tCtrl+G" is searched
    // for as "Group". The menu searches for the full label, so a catalogue needs an entry for both
    // forms.
    toolbar->AddTool(command.GetId(), wxGetTranslation(wxStripMenuCodes(command.GetLabel())),
                     command.GetBitmap(), wxGetTranslation(command.GetHelp()), wxItemKind(command.GetKind()));
}

void d2aDrawingEditor::AddPictureTool(wxAuiToolBar* toolbar, int id, const wxString& label,
                                      const wxString& picture, const wxString& help)
{
    // A missing picture means no button at all, not a blank one. LoadBitmapResource has already
    // logged the reason.
    const wxBitmapBundle bitmap = LoadBitmapResource(picture);
    if (bitmap.IsOk())
        toolbar->AddTool(id, label, bitmap, help);
}

wxBitmapBundle d2aDrawingEditor::LoadBitmapResource(const wxString& name)
{
    // The name comes without an extension. Without TheGeneralGlobal there is no art directory to
    // put in front, and the bare name is resolved against the working directory.
    const wxString base =
        TheGeneralGlobal ? TheGeneralGlobal->d2aGetArtRoot(true, true) + "resources/" + name : name;
    const std::pair<const char*, wxBitmapType> kinds[] = {
        {".ico", wxBITMAP_TYPE_ICO}, {".bmp", wxBITMAP_TYPE_BMP}, {".png", wxBITMAP_TYPE_PNG}};
    for (const auto& [extension, type] : kinds) {
        if (!wxFileName::FileExists(base + extension))
            continue;
        wxBitmap bitmap;
        if (bitmap.LoadFile(base + extension, type))
            return bitmap;
        // The first file that exists decides. If both a .bmp and an .svg are present and the .bmp
        // cannot be read, the result is an empty bundle and the .svg is not tried.
        wxLogDebug("Bitmap resource \"%s\" could not be loaded.", name);
        return wxBitmapBundle();
    }
    // This program's pictures are drawn as SVG.
    if (wxFileName::FileExists(base + ".svg"))
        return d2aMenuIdItem::LoadSvg(base + ".svg", wxSize(16, 16));
    wxLogDebug("Bitmap resource \"%s\" could not be loaded.", name);
    return wxBitmapBundle();
}

// ------------------------------------------------------------------ events

void d2aDrawingEditor::OnInit(d2aDrawingEditorFrameEvent&)
{
    // The canvas comes first because BuildCanvas gives the manager its window, and BuildMenus then
    // adds the toolbars to that manager. The status bar is made in BuildMenus too, so its text can
    // only be set after both.
    BuildCanvas();
    BuildMenus(false);
    if (GetStatusBar())
        GetStatusBar()->SetStatusText(CurrentLayerName(), 1);
}

void d2aDrawingEditor::OnTheme(d2aDrawingEditorFrameEvent&)
{
    const wxString art = TheGeneralGlobal ? TheGeneralGlobal->d2aGetArtRoot(true, true) : wxString();
    const wxString icon = art + "resources/chrt_icn.ico";
    // Without the file the frame keeps its default icon, and no load error is raised.
    if (wxFileName::FileExists(icon))
        SetIcon(wxIcon(icon, wxBITMAP_TYPE_ICO));
}

wxString d2aDrawingEditor::CurrentLayerName() const
{
    d2aLayers* layers = m_drawing ? m_drawing->GetLayerSetup() : nullptr;
    d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
    if (!layers || !habitat)
        return wxString();
    // The current layer number comes from the habitat of the globals, but its name from this
    // drawing's own layer setup. A number that the drawing has no entry for gives an empty string.
    d2aLayerInfo* info = layers->GetLayerInfo(habitat->GetLayer());
    return info ? info->GetName() : wxString();
}

void d2aDrawingEditor::StopTools()
{
    if (m_drawingPart && m_drawingPart->GetCanvasToolContr())
        m_drawingPart->GetCanvasToolContr()->StopAllTools(true);
}

void d2aDrawingEditor::OnCloseWindow(wxCloseEvent& event)
{
    // Close(true) gives an event that cannot be vetoed, so it passes without the question, as does
    // a drawing with no modifications.
    if (event.CanVeto() && m_drawing && m_drawing->GetModificationCount() != 0) {
        const int answer =
            wxMessageBox(_("Store result?"), "deRav2A", wxYES_NO | wxCANCEL | wxICON_QUESTION, this);
        if (answer == wxCANCEL) {
            event.Veto();
            return;
        }
    }
    StopTools();
    // Destroy on a top-level window only schedules the deletion, so the frame stays valid until
    // this handler has returned.
    Destroy();
}

void d2aDrawingEditor::OnUndo(wxCommandEvent&)
{
    // Undo goes to the processor that last reported its labels to OnMenuStrings. Until such a
    // report has come, the command does nothing.
    if (m_drawingPart && m_drawingPart->GetDrawing() && m_lastProcessor)
        m_lastProcessor->Undo();
}

void d2aDrawingEditor::OnRedo(wxCommandEvent&)
{
    if (m_drawingPart && m_drawingPart->GetDrawing() && m_lastProcessor)
        m_lastProcessor->Redo();
}

void d2aDrawingEditor::OnPassCommand(d2aCommandProcessorEvent& event)
{
    // The frame does nothing with these notices itself; Skip lets the processor's other handlers
    // have them.
    event.Skip();
}

void d2aDrawingEditor::OnMenuStrings(d2aCommandProcessorEvent& event)
{
    // The processor's other listeners see the labels too.
    event.Skip();
    d2aDrawing* drawing = m_drawingPart ? m_drawingPart->GetDrawing() : nullptr;
    if (!drawing)
        return;
    auto* sender = wxDynamicCast(event.GetEventObject(), d2aCommandProcessor);
    wxASSERT_MSG(sender, "menu strings from something that is no command processor");
    // Recorded before the test below, so a report from a foreign processor also counts as the
    // latest. OnUpdateUndo and OnUpdateRedo compare with this value and switch their items off
    // when it is not the drawing's own processor. A sender of the wrong type leaves null here.
    m_lastProcessor = sender;
    // Labels are taken only from the processor of the drawing shown here, and only once the edit
    // menu exists.
    if (!m_editMenu || !sender || sender != drawing->GetCanvasCommandProcessor())
        return;
    m_editMenu->SetLabel(wxID_UNDO, event.GetUndoLabel());
    m_editMenu->SetLabel(wxID_REDO, event.GetRedoLabel());
    m_editMenu->Enable(wxID_UNDO, event.CanUndo());
    m_editMenu->Enable(wxID_REDO, event.CanRedo());
}

void d2aDrawingEditor::OnUpdateUndo(wxUpdateUIEvent& event)
{
    if (!m_drawingPart || !m_drawingPart->GetDrawing()) {
        event.Enable(false);
        return;
    }
    d2aDrawingPart* active = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    // Returning without a call to Enable leaves the item in the state it had.
    if (!active)
        return;
    d2aDrawing* drawing = active->GetDrawing();
    d2aCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    // Looks at the active part, which may belong to another window. The item is enabled only if
    // that part's processor is also the one that OnUndo would call.
    event.Enable(processor && processor == m_lastProcessor && processor->CanUndo());
}

void d2aDrawingEditor::OnUpdateRedo(wxUpdateUIEvent& event)
{
    // Unlike OnUpdateUndo, this asks the frame's own part and does not look at the active one.
    if (!m_drawingPart)
        return;
    d2aDrawing* drawing = m_drawingPart->GetDrawing();
    d2aCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    event.Enable(processor && processor == m_lastProcessor && processor->CanRedo());
}

void d2aDrawingEditor::OnUpdatePaste(wxUpdateUIEvent& event)
{
    d2aDrawing* drawing = m_drawingPart ? m_drawingPart->GetDrawing() : nullptr;
    if (!drawing || !drawing->GetCanvasCommandProcessor())
        event.Enable(false);
}

void d2aDrawingEditor::OnUpdateCopy(wxUpdateUIEvent& event)
{
    d2aDrawingPart* active = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    d2aDrawing* drawing = active ? active->GetDrawing() : nullptr;
    d2aCanvasObject* show = active ? active->GetShowObject() : nullptr;
    bool enable = false;
    if (drawing && drawing->GetCanvasCommandProcessor() && show && show->HasChildren()) {
        auto* contr = wxDynamicCast(active->GetCanvasToolContr(), d2aStToolContr);
        auto* edit = contr ? wxDynamicCast(contr->GetFirstTool(), d2aObjectEditTool) : nullptr;
        auto* text = edit ? wxDynamicCast(edit->GetEditCopy(), d2aText) : nullptr;
        // If the first tool is an object edit tool whose edit copy is a text, characters selected
        // within that text are enough to allow cut and copy.
        enable = text && !text->GetSelectedText().empty();
        // Otherwise one selected and visible child that is not released is enough. wxWidgets asks
        // for this state repeatedly while idle, so the loop over the children of the shown object
        // should stay cheap.
        for (const d2aCanvasObjectPtr& child : *show->GetChildObjectList())
            enable |= child && !child->GetRelease() && child->GetSelected() && child->GetVisible();
    }
    event.Enable(enable);
}

void d2aDrawingEditor::OnComEvent(d2aComEvent& event)
{
    wxStatusBar* status = GetStatusBar();
    // The identifier alone does not decide: without a status bar both known events fall through to
    // the last branch and are skipped.
    if (event.GetId() == sig_changedStatusText && status) {
        auto* contr = wxDynamicCast(event.GetEventObject(), d2aStToolContr);
        wxASSERT_MSG(contr, "status texts from something that is no standard tool controller");
        if (!contr)
            return;
        // The controller writes its fields first; fields 4 to 6 are set after it, so the frame's
        // values stand there whatever the controller wrote.
        contr->ShowStatusFields(*status);
        d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
        d2aConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr;
        status->SetStatusText(generator ? generator->GetRouteMethodName() : wxString(), 4);
        status->SetStatusText(CurrentLayerName(), 5);
        d2aDrawing* drawing = contr->GetDrawingPart() ? contr->GetDrawingPart()->GetDrawing() : nullptr;
        status->SetStatusText(drawing ? drawing->GetName() : wxString(), 6);
    } else if (event.GetId() == d2aHabitat::LayerChanged && status) {
        status->SetStatusText(CurrentLayerName(), 5);
    } else {
        // Only events that are not used here are passed on. One that updated the status bar stops
        // at this handler.
        event.Skip();
    }
}

void d2aDrawingEditor::OnMenuHighlight(wxMenuEvent& event)
{
    const int id = event.GetMenuId();
    // These two ids leave the help text as it is, while a separator or an id not found in the menu
    // bar clears it below.
    if (id == -2 || id == -3 || !GetStatusBar())
        return;
    wxMenuItem* item = GetMenuBar() ? GetMenuBar()->FindItem(id) : nullptr;
    GetStatusBar()->SetStatusText(item && !item->IsSeparator() ? item->GetHelp() : wxString(), 3);
}

// ------------------------------------------------------------- modal frame

d2aDrawingEditorModal::d2aDrawingEditorModal(d2aDrawing* drawing, wxWindow* parent, wxWindowID id,
                                             const wxString& title, const wxPoint& pos, const wxSize& size,
                                             long style)
    : d2aDrawingEditor(nullptr, parent, id, title, pos, size, style)
{
    // The base constructor got a null drawing and returned early, so no INIT event was raised and
    // OnInit did not build the plain menus. The steps below replace it, and m_drawing has to be
    // set before BuildCanvas uses it.
    m_drawing = drawing;
    d2aDrawingEditorFrameEvent theme(d2aEVT_DRAWINGEDITOR_THEME, this);
    ProcessWindowEvent(theme);
    if (!drawing)
        return;
    BuildModalMenus();
    BuildModalToolbar();
    BuildCanvas();
    FinishConstruction();
    // Added only now because the base class creates the frame without a parent. ShowModal gives it
    // one if there is a top window.
    SetWindowStyle(GetWindowStyle() | wxFRAME_FLOAT_ON_PARENT);
}

d2aDrawingEditorModal::~d2aDrawingEditorModal()
{
    // Destroying the frame during a run counts as a cancel, so the open command group is
    // abandoned. This has to happen here, while the drawing part and the tools of the base class
    // still exist.
    if (m_running)
        EndModal(wxID_CANCEL);
    delete m_eventLoop;
    delete m_windowDisabler;
}

void d2aDrawingEditorModal::BuildModalMenus()
{
    // Creates m_fileMenu, so it has to run before the two entries are appended.
    BuildMenus(true);
    m_fileMenu->Append(ID_STORE_AND_EXIT, _("Store and exit"), _("Exit and store changes"));
    m_fileMenu->Append(ID_CANCEL_EDITING, _("Cancel"), _("Cancel Editing do not store changes"));
}

void d2aDrawingEditorModal::BuildModalToolbar()
{
    // Made with its tools; where it goes is left open, so it stays hidden.
    auto* bar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_TB_GRIPPER);
    AddPictureTool(bar, ID_STORE_AND_EXIT, "OK", "OK", _("Store and exit"));
    AddPictureTool(bar, ID_CANCEL_EDITING, "Cancel", "Cancel", _("Cancel editing"));
    bar->Hide();
}

void d2aDrawingEditorModal::OpenSession()
{
    d2aCanvasCommandProcessor* processor = m_drawing ? m_drawing->GetCanvasCommandProcessor() : nullptr;
    // Commands given during the run are collected in this group, so that the run can be kept or
    // dropped as a whole. Without a processor m_session is null and CloseSession returns at once.
    m_session = processor ? processor->CommandGroupStart(_("Edit drawing")) : nullptr;
}

void d2aDrawingEditorModal::CloseSession(bool keep)
{
    d2aCanvasCommandProcessor* processor = m_drawing ? m_drawing->GetCanvasCommandProcessor() : nullptr;
    if (!m_session || !processor)
        return;
    d2aCommandGroup* session = m_session;
    // Cleared before the calls below, so that a nested or repeated call finds no open session and
    // cannot close the group twice.
    m_session = nullptr;
    // The tools stop while the group is still open, so whatever they finish on stopping shares the
    // fate of the other commands.
    StopTools();
    if (keep)
        processor->CommandGroupEnd(session);
    else
        processor->CommandGroupAbandon(session);
}

int d2aDrawingEditorModal::ShowModal()
{
    m_manager.Update();
    if (m_drawingPart)
        m_drawingPart->ShowAllInCanvas();
    // A second call during a run starts no second loop; it returns the code held at that moment.
    if (m_running) {
        wxFAIL_MSG("d2aDrawingEditorModal::ShowModal called twice");
        return m_returnCode;
    }
    if (!GetParent())
        if (wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr; top && top != this)
            SetParent(top);
    // Opened before the frame is shown, so that the user's first command already falls into the
    // group.
    OpenSession();
    d2aDrawingEditor::Show(true);
    m_running = true;
    wxASSERT_MSG(!m_windowDisabler, "disabling windows twice?");
    delete m_windowDisabler;
    // Disables the program's other top-level windows for as long as the object exists; Show(false)
    // deletes it.
    m_windowDisabler = new wxWindowDisabler(this);
    // Kept after the run and used again if the frame is shown modally once more.
    if (!m_eventLoop)
        m_eventLoop = new wxEventLoop;
    // Blocks here until EndModal calls Exit on the loop; m_returnCode has been set by then.
    m_eventLoop->Run();
    return m_returnCode;
}

void d2aDrawingEditorModal::EndModal(int code)
{
    wxASSERT_MSG(m_eventLoop, "d2aDrawingEditorModal is not modal");
    m_returnCode = code;
    if (!m_running) {
        wxFAIL_MSG("d2aDrawingEditorModal::EndModal called twice");
        return;
    }
    // Cleared before Show(false) below, because Show calls EndModal while m_running is set, and
    // the two would call each other again.
    m_running = false;
    // What a cancelled run did goes again.
    CloseSession(code == wxID_OK);
    if (m_eventLoop)
        m_eventLoop->Exit();
    Show(false);
}

bool d2aDrawingEditorModal::Show(bool show)
{
    if (!show) {
        // The other windows are enabled again before this one is hidden. Otherwise the system
        // would find none of the program's windows to activate and might bring another program to
        // the front.
        delete m_windowDisabler;
        m_windowDisabler = nullptr;
        // Hiding the frame from outside ends the run as cancelled. EndModal then calls Show(false)
        // again, which finds m_running cleared and only hides the frame.
        if (m_running)
            EndModal(wxID_CANCEL);
    }
    return d2aDrawingEditor::Show(show);
}

void d2aDrawingEditorModal::OnStoreAndExit(wxCommandEvent&)
{
    // The code is set first because Close(true) leads straight to OnModalClose, which asks no
    // question when it cannot veto and passes m_returnCode to EndModal. With wxID_OK the command
    // group is kept.
    m_returnCode = wxID_OK;
    Close(true);
}

void d2aDrawingEditorModal::OnCancelEditing(wxCommandEvent&)
{
    // The same path as storing, but EndModal sees a code other than wxID_OK and abandons the
    // group.
    m_returnCode = wxID_CANCEL;
    Close(true);
}

void d2aDrawingEditorModal::OnModalClose(wxCloseEvent& event)
{
    if (event.CanVeto() && m_drawing && m_drawing->GetModificationCount() != 0) {
        const int answer = wxMessageBox(_("Do you want to preserve the changes?"), "deRav2a",
                                        wxYES_NO | wxCANCEL | wxICON_QUESTION, this);
        if (answer == wxCANCEL) {
            event.Veto();
            return;
        }
        // Yes turns the run into a stored one; after No the code stays as it was.
        if (answer == wxYES)
            m_returnCode = wxID_OK;
    }
    StopTools();
    // Ends the run but does not destroy the frame, which is only hidden and still belongs to
    // whoever created it. The event is not skipped, so OnCloseWindow of the base class, which
    // would destroy it, is not reached.
    if (m_running)
        EndModal(m_returnCode);
}

// ------------------------------------------------------------------ dialog

d2aDrawingEditorDlg::d2aDrawingEditorDlg()
{
    // The destructor undoes this binding, since the globals can outlive the dialog.
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->Bind(d2aEVT_COM_EVENT, &d2aDrawingEditorDlg::OnComEvent, this);
}

d2aDrawingEditorDlg::~d2aDrawingEditorDlg()
{
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->Unbind(d2aEVT_COM_EVENT, &d2aDrawingEditorDlg::OnComEvent, this);
    m_manager.UnInit();
}

void d2aDrawingEditorDlg::SetDrawing(d2aDrawing* drawing)
{
    m_drawing = drawing;
}

void d2aDrawingEditorDlg::StopTools()
{
    // Does nothing as long as there is no part or the part has no controller.
    if (m_drawingPart && m_drawingPart->GetCanvasToolContr())
        m_drawingPart->GetCanvasToolContr()->StopAllTools(true);
}

void d2aDrawingEditorDlg::OnStore(wxCommandEvent&)
{
    StopTools();
    // Storing and cancelling differ only in this code; no command group is kept or abandoned here,
    // so the caller has to act on the result.
    EndModal(wxID_OK);
}

void d2aDrawingEditorDlg::OnCancel(wxCommandEvent&)
{
    StopTools();
    EndModal(wxID_CANCEL);
}
