// The two tool event handlers of the standard controller. The default one
// keeps the habitat's current style and the style of the active tool in
// step: when a tool is pushed or uncovered, when the habitat's settings
// change, and when a tool adds a new object. The fixed-style one serves the
// tools that keep their own look (zoom, image). Both give the tools undo
// and redo on the keyboard.
#pragma once

#include <derav2a/canvas/d2aToolContr.h>

#include <cstdint>

class d2aStTool;
class d2aStDrawTool;
class d2aFill;
class d2aStroke;

class d2aStToolEvtHandler : public d2aToolEvtHandler
{
    wxDECLARE_CLASS(d2aStToolEvtHandler);
    wxDECLARE_EVENT_TABLE();

public:
    // Option bits.
    static constexpr int HabitatFromPushedTool = 1;
    static constexpr int ToolFromHabitatOnPop = 2;
    static constexpr int ToolFromHabitatOnPush = 4;
    static constexpr int NewObjectFromTool = 8;
    static constexpr int StyleFromEditedObject = 16;

    explicit d2aStToolEvtHandler(d2aToolContr* controller);
    ~d2aStToolEvtHandler() override;

    d2aToolContr* GetController() const { return m_controller; }
    int GetStyleOptions() const { return m_options; }
    void SetStyleOptions(int options) { m_options = options; }

    void OnKeyDown(wxKeyEvent& event);
    void OnComEvent(d2aComEvent& event);

    // Undo and redo keys for the controller's first tool; true when taken.
    static bool UndoRedoKeys(d2aToolContr* controller, wxKeyEvent& event);
    // Before a push: the new tool's parent object loses its selection
    // (with flag bit 38 too when asked); false when nothing was selected.
    static bool ClearSelectionBeforePush(d2aBaseTool* tool, bool withSecond);

    // The habitat's signals that tell of a new current style.
    static bool IsStyleSignal(int signal);

protected:
    // Any signal reached the handler: the active draw or edit tool follows
    // a new style of the habitat, a line or polyline tool that follows the
    // habitat its line settings.
    virtual void FirstToolFollowsHabitat(int signal);
    // A tool takes a fill and a stroke; when it is busy, the object it
    // holds takes them too, each as an undoable step.
    static void ToolTakesStyle(d2aStTool& tool, const d2aFill& fill, const d2aStroke& stroke);
    // The tool, and the object it holds, take the layer.
    static void ToolTakesLayer(d2aStTool& tool, std::uint16_t layer);
    // A text tool's template takes the habitat's text font, and the text
    // fill or stroke the signal tells of replaces fill or stroke; false
    // without a text style or template.
    static bool TextToolFollows(class d2aDrawTextTool& tool, const class d2aHabitat& habitat, int signal,
                                d2aFill& fill, d2aStroke& stroke);
    // The current fill or stroke the signal tells of replaces fill or
    // stroke.
    static void CurrentStyleFor(const class d2aHabitat& habitat, int signal, d2aFill& fill,
                                d2aStroke& stroke);
    // What the first tool takes of the habitat's new style.
    virtual void FollowStyle(d2aStTool& tool, class d2aHabitat& habitat, int signal);

    d2aToolContr* m_controller;
    int m_options;
    // Whether a line tool that follows the habitat takes an end scale of 1
    // too, or keeps its own then.
    bool m_plainEndScalesFollow = true;

private:
    void FollowFigure(class d2aDrawPolylineLTool& tool, class d2aHabitat& habitat);
    void FollowLineEnds(class d2aDrawLineTool& tool, class d2aHabitat& habitat);
    void EditedObjectFollows(class d2aObjectEditTool& tool, class d2aHabitat& habitat, int signal);
    void SyncTextStyle(class d2aDrawTextTool& tool, class d2aHabitat& habitat, int signal);
    void SyncLineEnds(class d2aDrawLineTool& tool, class d2aHabitat& habitat);
    void SyncSender(d2aStDrawTool* tool, int signal, d2aComEvent& event);
    // Splines and line ends between the habitat and a pushed polygon or
    // polyline tool.
    void SyncFigure(class d2aDrawPolygonLTool& tool, class d2aHabitat& habitat, int signal);
    // The edit tool and the habitat take the style of the object it edits.
    void TakeStyleFromObject(class d2aObjectEditTool& tool);
};

class d2aStToolFixedToolStyleEvtHandler : public d2aToolEvtHandler
{
    wxDECLARE_CLASS(d2aStToolFixedToolStyleEvtHandler);
    wxDECLARE_EVENT_TABLE();

public:
    explicit d2aStToolFixedToolStyleEvtHandler(d2aToolContr* controller);

    d2aToolContr* GetController() const { return m_controller; }
    int GetStyleOptions() const { return m_options; }
    void SetStyleOptions(int options) { m_options = options; }

    void OnKeyDown(wxKeyEvent& event);
    void OnFixedComEvent(d2aComEvent& event);

protected:
    d2aToolContr* m_controller;
    int m_options = 0;
};
