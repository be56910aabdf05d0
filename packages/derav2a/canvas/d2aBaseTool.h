// The base of every interactive tool: its cursors, the corridor of nested
// objects it works inside with the parent object at its end, the style it
// gives to objects it creates, the one-shot and stop flags, and the busy
// mode that brackets one edit in a named command group of the drawing's
// command processor, so that one drag or one drawn shape undoes as a whole.
#pragma once

#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aStyleProperties.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aObject.h>
#include <derav2a/general/d2aPropertyIdTyped.h>

#include <wx/cursor.h>
#include <wx/font.h>

#include <cstdint>
#include <memory>

class d2aCanvasCommandProcessor;
class d2aCommandGroup;
class d2aCommandProcessorEvent;
class d2aDrawer2D;
class d2aDrawing;
class d2aDrawingPart;
class d2aMenuIdItem;
class d2aToolContr;
class d2aToolEvtHandler;
class wxMenu;
class wxWindow;

// The path of canvas objects from the shown object down to the object a
// tool works inside, with the accumulated matrix and its inverse.
using d2aObjectCorridor = d2aCorridor;

// The menu item of tools that no menu started.
const d2aMenuIdItem& CmdMenu_NoMenu();

class d2aBaseTool : public d2aObject
{
    wxDECLARE_CLASS(d2aBaseTool);
    wxDECLARE_EVENT_TABLE();

public:
    // The parent object is the corridor's end, else the part's show object.
    explicit d2aBaseTool(d2aToolContr* controller, const d2aMenuIdItem& initiatingMenuId = CmdMenu_NoMenu());
    d2aBaseTool(const d2aBaseTool& other);
    ~d2aBaseTool() override;

    d2aToolContr* GetToolController() const { return m_controller; }
    d2aDrawingPart* GetDrawingPart() const;
    // Null when the drawing part shows nothing.
    d2aDrawing* GetDrawing() const;
    d2aCanvasCommandProcessor* GetCanvasCommandProcessor() const;
    d2aDrawer2D* GetDrawer2D() const;
    wxWindow* GetDisplayWindow() const;
    const d2aMenuIdItem& GetInitiatingMenuId() const { return *m_initiatingMenuId; }
    // The menu entry that started the tool, for its check mark.
    void SetInitiatingMenuId(const d2aMenuIdItem& item) { m_initiatingMenuId = &item; }
    // The habitat's tool hit margin where it has one, else half its hit
    // margin; in world units.
    double GetHitMargin() const;

    virtual wxString GetToolName() const;
    // The controller calls it when pushing; false refuses the push.
    virtual bool StartTool(d2aBaseTool* currentFirstTool);
    virtual bool IsInterruptible() { return true; }
    virtual bool AllowPop() { return true; }
    virtual void SetActive(bool active);
    bool GetActive() const { return m_active; }

    virtual bool EnterBusyMode();
    virtual bool EnterBusyModeNoGroup();
    virtual void FinishBusyMode(bool closeCommandGroup = true);
    virtual void AbortBusyMode();
    bool GetBusy() const { return m_busy; }

    virtual void SetMode(int mode) { m_mode = mode; }
    int GetMode() const { return m_mode; }
    virtual void Render() {}

    virtual void OpenCommandGroup(bool continued);
    virtual void OpenCommandGroupNamed(const wxString& name);
    virtual void CloseCommandGroup();
    virtual wxString GetCommandGroupName() const;
    d2aCommandGroup* GetCommandGroup() const { return m_commandgroup; }
    virtual bool Rotate(bool) { return false; }

    // Stops the tool; the controller pops it at the next opportunity.
    void StopTool(bool abort = false);
    bool GetStopTool() const { return m_stop && m_stopDepth == 0; }
    bool GetOneShot() const { return m_oneShot; }
    void SetOneShot(bool oneShot = true) { m_oneShot = oneShot; }
    bool GetHalted() const { return m_halted; }
    void SetHalted(bool halted) { m_halted = halted; }
    bool GetPending() const { return m_pending; }
    void SetPending(bool pending) { m_pending = pending; }
    bool GetEditCheck() const { return m_editCheck; }
    void SetEditCheck(bool check) { m_editCheck = check; }
    bool GetStyleFollow() const { return m_styleFollow; }
    void SetStyleFollow(bool follow) { m_styleFollow = follow; }
    bool GetAnnotation() const { return m_annotation; }
    void SetAnnotation(bool annotation) { m_annotation = annotation; }

    // Style of created objects.
    const d2aFill& GetFill() const { return m_fill; }
    void SetFill(const d2aFill& fill) { m_fill = fill; }
    const d2aStroke& GetStroke() const { return m_stroke; }
    void SetStroke(const d2aStroke& stroke) { m_stroke = stroke; }
    std::uint16_t GetLayer() const { return m_layer; }
    void SetLayer(std::uint16_t layer) { m_layer = layer; }
    double GetContourWidth() const { return m_contourWidth; }
    void SetContourWidth(double width) { m_contourWidth = width; }
    const wxFont& GetFont() const { return m_font; }
    void SetHoldPendingUpdates(bool hold);
    const wxCursor& GetToolCursor() const { return m_toolcursor; }
    void SetToolCursor(const wxCursor& cursor) { m_toolcursor = cursor; }
    const wxCursor& GetBusyCursor() const { return m_busyCursor; }
    void SetBusyCursor(const wxCursor& cursor) { m_busyCursor = cursor; }
    d2aToolEvtHandler* GetEventHandler() const;
    void SetEventHandler(d2aToolEvtHandler* handler);

    const d2aObjectCorridor& GetCorridor() const { return m_corridor; }
    void SetCorridor(const d2aObjectCorridor& corridor);
    void TakeCorridorFromDrawingPart();
    d2aCanvasObject* GetParentObject() const { return m_parentobject.Get(); }
    void SetParentObject(d2aCanvasObject* parent) { m_parentobject = parent; }

    // Rubber bands, handles and markers shown in this view only.
    void AddDecorationObject(d2aCanvasObject* object);
    // The object becomes a tool object of this tool in this view and a child
    // of the parent object; it is no snap target while it is edited.
    void AddEditobject(d2aCanvasObject* object);
    void DropDecorObjects();
    void DropDecorObjectsQuiet();

    bool ProcessEvent(wxEvent& event) override;
    void OnComEvent(d2aComEvent& event);

    static d2aPropertyIdBool* PropIdOneshot;
    static d2aPropertyIdBool* PropIdStop;
    static d2aPropertyIdUint16* PropIdLayer;
    static d2aPropertyIdFill* PropIdFill;
    static d2aPropertyIdStroke* PropIdStroke;
    D2A_DECLARE_PROPERTY_ID_LOOKUPS()

protected:
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }
    virtual void DoStopTool(bool abort);
    void ReleaseDecorations(bool process);

    const d2aMenuIdItem* m_initiatingMenuId;
    wxCursor m_toolcursor;
    wxCursor m_busyCursor;
    // Not owned: the controller's stack holds the tool.
    d2aToolContr* m_controller;
    bool m_active = true;
    std::uint8_t m_stopDepth = 0;
    d2aSmrtPtr<d2aObject> m_eventHandler;
    bool m_holdPendingUpdates = false;
    d2aObjectCorridor m_corridor;
    bool m_editCheck = true;
    bool m_styleFollow = true;
    bool m_busy = false;
    bool m_halted = false;
    bool m_pending = false;
    bool m_oneShot = false;
    bool m_stop = false;
    d2aFill m_fill;
    d2aStroke m_stroke;
    double m_contourWidth = 0;
    std::uint16_t m_layer = 0;
    bool m_savedMouseEvents = true;
    bool m_annotation = true;
    wxFont m_font;
    int m_mode = 0;
    d2aCommandGroup* m_commandgroup = nullptr;
    std::unique_ptr<wxMenu> m_menu;
    d2aCanvasObjectPtr m_parentobject;

private:
    bool BeginBusy(bool withGroup);
    static bool RegisterPropertyIds();
    static const bool sm_propertyIdsRegistered;
};
