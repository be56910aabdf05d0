/*
 * Moves fill, stroke, layer, font and line settings between a habitat and the tools of one
 * controller, driven by d2aComEvent signals. OnComEvent is the entry: a before-push signal clears
 * the selection and ends there, a start-edit signal pulls the style out of the edited object, and
 * a signal sent by a draw tool goes through SyncSender, which splits by kind of tool. Signals that
 * get past the before-push test end in FirstToolFollowsHabitat, which updates the controller's
 * first tool. The bits of m_options choose the direction on push and pop. The fixed-style handler
 * reuses the static helpers for keys and selection.
 */
#include <derav2a/canvas/src/sttool/d2aStToolEvtHandler.h>

#include <derav2a/canvas/d2aEndsLine.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawtools/d2aDrawPolygonLTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawWirePolylineLTool.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aStyleCommands.h>
#include <derav2a/canvas/src/drawtools/d2aDrawLineTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawTextTool.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>
#include <derav2a/general/d2aCommandProcessor.h>

wxIMPLEMENT_CLASS(d2aStToolEvtHandler, d2aToolEvtHandler);
wxIMPLEMENT_CLASS(d2aStToolFixedToolStyleEvtHandler, d2aToolEvtHandler);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aStToolEvtHandler, d2aToolEvtHandler)
    EVT_KEY_DOWN(d2aStToolEvtHandler::OnKeyDown)
    EVT_COM_EVENT(d2aStToolEvtHandler::OnComEvent)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(d2aStToolFixedToolStyleEvtHandler, d2aToolEvtHandler)
    EVT_KEY_DOWN(d2aStToolFixedToolStyleEvtHandler::OnKeyDown)
    EVT_COM_EVENT(d2aStToolFixedToolStyleEvtHandler::OnFixedComEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aStToolEvtHandler::d2aStToolEvtHandler(d2aToolContr* controller)
    : m_controller(controller), m_options(30)
{
    // The initial options 30 are 2 + 4 + 8 + 16: every option bit except HabitatFromPushedTool, so
    // by default a pushed tool follows the habitat and not the reverse.
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->ConnectEvent(d2aEVT_COM_EVENT, this);
}

d2aStToolEvtHandler::~d2aStToolEvtHandler()
{
    // Undoes the constructor's connection with the same event type and handler, so that no event
    // is sent to a destroyed object. The global is tested again because it may be null by now.
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->DisconnectEvent(d2aEVT_COM_EVENT, this);
}

bool d2aStToolEvtHandler::UndoRedoKeys(d2aToolContr* controller, wxKeyEvent& event)
{
    d2aBaseTool* tool = controller ? controller->GetFirstTool() : nullptr;
    // A null tool gives a null processor, so the test of processor below also covers the use of
    // tool after it.
    d2aCanvasCommandProcessor* processor = tool ? tool->GetCanvasCommandProcessor() : nullptr;
    // Without a history the key is left to others.
    if (!processor || tool->GetBusy() || !event.ControlDown())
        return false;
    const int key = event.GetKeyCode();
    // Redo is decided first and excludes undo: Ctrl+Shift+Z sets redo, so undo stays false
    // although the key is Z. Ctrl+Z without Shift is left as undo.
    const bool redo = key == 'Y' || key == 'y' || ((key == 'Z' || key == 'z') && event.ShiftDown());
    const bool undo = !redo && (key == 'Z' || key == 'z');
    if (!redo && !undo)
        return false;
    // The results of Redo and Undo are ignored: the key counts as taken even when the history had
    // nothing to do.
    redo ? processor->Redo() : processor->Undo();
    return true;
}

void d2aStToolEvtHandler::OnKeyDown(wxKeyEvent& event)
{
    // A skipped event goes on to the next handler, so keys other than undo and redo still reach
    // the tools.
    if (!UndoRedoKeys(m_controller, event))
        event.Skip();
}

bool d2aStToolEvtHandler::ClearSelectionBeforePush(d2aBaseTool* tool, bool withSecond)
{
    d2aCanvasObject* parent = tool ? tool->GetParentObject() : nullptr;
    if (!parent)
        return false;
    bool any = false;
    // Walks the direct children of the parent only; selections deeper in the tree are not looked
    // at here.
    for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList()) {
        if (!child)
            continue;
        if (child->GetSelected() || (withSecond && child->GetSelected2())) {
            // The old state has to be read before the flags are cleared below. Only children that
            // were selected are marked pending, as the others look the same afterwards.
            child->SetPending(true);
            any = true;
        }
        child->SetSelected(false);
        if (withSecond)
            child->SetSelected2(false);
    }
    if (d2aDrawing* drawing = tool->GetDrawing())
        drawing->SetUpdatesPending(true);
    return any;
}

// What a draw tool that sends a tool signal exchanges with the habitat.
void d2aStToolEvtHandler::SyncSender(d2aStDrawTool* tool, int signal, d2aComEvent& event)
{
    d2aHabitat* habitat = tool->GetHabitat();
    if (!habitat)
        return;
    // Wire tools keep their own style.
    if (wxDynamicCast(tool, d2aDrawWirePolylineLTool)) {
        if (signal == sig_toolPopped)
            tool->CloseCommandGroup();
        return;
    }
    // This test and the next deal with splines and line ends only. They don't replace the exchange
    // of fill, stroke and layer further down, which runs for these tools as well.
    if (auto* figure = wxDynamicCast(tool, d2aDrawPolygonLTool); figure && signal == sig_toolPushed)
        SyncFigure(*figure, *habitat, signal);
    if (auto* line = wxDynamicCast(tool, d2aDrawLineTool); line && signal == sig_toolPushed)
        SyncLineEnds(*line, *habitat);
    if (auto* text = wxDynamicCast(tool, d2aDrawTextTool)) {
        // Text tools have their whole exchange here. The general tool-from-habitat step below
        // leaves them out, or the habitat's own fill and stroke would overwrite the text style
        // just set.
        SyncTextStyle(*text, *habitat, signal);
    } else if (signal == sig_toolPushed && (m_options & HabitatFromPushedTool)) {
        // With both push bits set, the habitat takes the tool's style first and the step below
        // then reads it back from the habitat.
        habitat->SetFill(tool->GetFill());
        habitat->SetStroke(tool->GetStroke());
        habitat->SetLayer(tool->GetLayer(), false);
    }
    // With options 30, a push gives 30 & 4 = 4 and a pop gives 30 & 2 = 2, so both hand the
    // habitat's style to the tool.
    const bool onPush = signal == sig_toolPushed && (m_options & ToolFromHabitatOnPush);
    const bool onPop = signal == sig_toolPopped && (m_options & ToolFromHabitatOnPop);
    if ((onPush || onPop) && !wxDynamicCast(tool, d2aDrawTextTool)) {
        tool->SetFill(habitat->GetOwnFill());
        tool->SetStroke(habitat->GetOwnStroke());
        tool->SetLayer(habitat->GetLayer());
        // The habitat's width is divided by the tool's units scale: a value of 5 at a scale of 2
        // becomes 2.5. A pop leaves the tool's width alone.
        if (onPush)
            tool->SetContourWidth(habitat->GetContourWidth().GetValue() / tool->GetUnitsScale());
    }
    if (signal == sig_toolPopped)
        tool->CloseCommandGroup();
    if (signal == sig_toolComEventAddObject && (m_options & NewObjectFromTool)) {
        // The new object travels as the event's property. A missing property or one that holds
        // something other than a canvas object gives null, and nothing is restyled.
        auto* object = event.GetProperty()
                           ? dynamic_cast<d2aCanvasObject*>(event.GetProperty()->GetRefObject())
                           : nullptr;
        if (object) {
            // An unfilled object keeps its fill, while stroke and layer are set whatever the
            // object is.
            if (object->GetFilled())
                object->SetFill(tool->GetFill());
            object->SetStroke(tool->GetStroke());
            object->SetLayer(tool->GetLayer());
        }
    }
}

namespace
{

// The habitat's ends of new lines become those of a line or polyline.
template <class Line> void HabitatTakesLineEnds(d2aHabitat& habitat, const Line& line)
{
    // Works for any type with these four getters, here d2aPolylineL and d2aEndsLine. The ends are
    // copied even when the line has none, which clears those of the habitat.
    habitat.SetLineBegin(line.GetBegin());
    habitat.SetLineEnd(line.GetEnd());
    habitat.SetEndScaleX(line.GetEndScaleX());
    habitat.SetEndScaleY(line.GetEndScaleY());
}

} // namespace

void d2aStToolEvtHandler::SyncFigure(d2aDrawPolygonLTool& tool, d2aHabitat& habitat, int)
{
    // Polyline tools arrive as polygon tools too, so the cast tells them apart; the result is null
    // for a plain polygon tool.
    auto* polyline = wxDynamicCast(&tool, d2aDrawPolylineLTool);
    d2aPolygonL* pattern = tool.GetTemplateObject();
    if (!pattern)
        return;
    if (!polyline) {
        // A polygon has no line ends, so its spline setting is all there is to exchange. Either
        // push bit moves it from the habitat to the template.
        if (m_options & (ToolFromHabitatOnPush | HabitatFromPushedTool))
            pattern->SetSpline(habitat.GetSpline());
        return;
    }
    d2aPolylineL* line = polyline->GetPolylineTemplate();
    if (!line)
        return;
    // When both push bits are set, as in options 5, this branch wins and the habitat keeps its
    // settings.
    if (m_options & ToolFromHabitatOnPush) {
        line->SetSpline(habitat.GetSpline());
        // A habitat without ends leaves the template's, as for lines.
        if (habitat.GetLineBegin() || habitat.GetLineEnd()) {
            line->SetBegin(habitat.GetLineBegin());
            line->SetEnd(habitat.GetLineEnd());
            line->SetEndScaleX(habitat.GetEndScaleX());
            line->SetEndScaleY(habitat.GetEndScaleY());
        }
        line->SetPending(true);
    } else if (m_options & HabitatFromPushedTool) {
        habitat.SetSpline(line->GetSpline());
        HabitatTakesLineEnds(habitat, *line);
    }
}

void d2aStToolEvtHandler::TakeStyleFromObject(d2aObjectEditTool& tool)
{
    // Gives the object's style to both the edit tool and the habitat. The caller switches off the
    // tool's event handling meanwhile, because the habitat's setters may send change signals.
    d2aCanvasObject* object = tool.GetTargetObject();
    d2aHabitat* habitat = tool.GetHabitat();
    if (!object || !habitat)
        return;
    tool.SetLayer(object->GetLayer());
    tool.SetFill(object->GetFill());
    tool.SetStroke(object->GetStroke());
    habitat->SetFill(object->GetFill());
    habitat->SetStroke(object->GetStroke());
    habitat->SetLayer(object->GetLayer(), false);
    if (auto* text = wxDynamicCast(object, d2aText))
        habitat->SetTextFont(text->GetFont());
    if (auto* line = wxDynamicCast(object, d2aPolylineL))
        HabitatTakesLineEnds(*habitat, *line);
    else if (auto* ends = wxDynamicCast(object, d2aEndsLine))
        HabitatTakesLineEnds(*habitat, *ends);
    const double units = tool.GetUnitsScale();
    // The comparison is made in the object's units, hence the division; the assignment below
    // multiplies by the same scale to get back to the habitat's.
    if (object->GetContourWidth() != habitat->GetContourWidth().GetValue() / units) {
        d2aUnitValue width = habitat->GetContourWidth();
        const double multiplier = width.GetMultiplier();
        // Keeps the unit the habitat's width is expressed in. An object width of 2 with units 10
        // and multiplier 5 calls Set(2 * 10 / 5 = 4, 5). A multiplier of zero can't be divided by,
        // so a plain value replaces the width.
        if (multiplier != 0)
            width.Set(object->GetContourWidth() * units / multiplier, multiplier);
        else
            width = d2aUnitValue(object->GetContourWidth() * units);
        habitat->SetContourWidth(width);
        tool.SetContourWidth(object->GetContourWidth());
    }
    // The path type is written only on a difference, so an equal one causes no change in the
    // habitat.
    if (auto* line = wxDynamicCast(object, d2aPolylineL);
        line && line->GetPathType() != habitat->GetPathType())
        habitat->SetPathType(line->GetPathType());
    // A straight line's path type is that of the copy being edited.
    if (auto* copy = wxDynamicCast(tool.GetEditCopy(), d2aSLine);
        copy && copy->GetPathType() != habitat->GetPathType())
        habitat->SetPathType(copy->GetPathType());
}

// The ends of new lines: the pushed tool's template takes the habitat's,
// or the habitat takes the template's.
void d2aStToolEvtHandler::SyncLineEnds(d2aDrawLineTool& tool, d2aHabitat& habitat)
{
    // The template is what the tool's new lines start from, so changing it affects lines drawn
    // later.
    d2aEndsLine* pattern = tool.GetTemplateObject();
    if (!pattern)
        return;
    // A habitat without ends leaves the template's (the arrow line's).
    if ((m_options & ToolFromHabitatOnPush) && (habitat.GetLineBegin() || habitat.GetLineEnd())) {
        pattern->SetBegin(habitat.GetLineBegin());
        pattern->SetEnd(habitat.GetLineEnd());
        pattern->SetEndScaleX(habitat.GetEndScaleX());
        pattern->SetEndScaleY(habitat.GetEndScaleY());
    } else if ((m_options & HabitatFromPushedTool) && !(m_options & ToolFromHabitatOnPush)) {
        // The second half of the condition matters when both push bits are set and the habitat has
        // no ends: the first branch is skipped, and without this test the habitat would take the
        // template's ends. As it is, neither side changes.
        HabitatTakesLineEnds(habitat, *pattern);
    }
}

// Texts take the habitat's text style: its font for the template, its
// text template's fill, stroke and layer for the tool; or the other way.
void d2aStToolEvtHandler::SyncTextStyle(d2aDrawTextTool& tool, d2aHabitat& habitat, int signal)
{
    // This is the habitat's own text template, not a copy: the setters called on style in the last
    // branch change the habitat's text settings directly.
    d2aText* style = habitat.GetTextTemplateObject();
    d2aText* pattern = tool.GetTemplateObject();
    if (!style || !pattern)
        return;
    // Unlike the line settings, which move on a push only, the text style is taken again on a pop
    // when that option is set.
    const bool fromHabitat = (signal == sig_toolPushed && (m_options & ToolFromHabitatOnPush)) ||
                             (signal == sig_toolPopped && (m_options & ToolFromHabitatOnPop));
    if (fromHabitat) {
        pattern->SetFont(style->GetFont());
        tool.SetFill(style->GetFill());
        tool.SetStroke(style->GetStroke());
        tool.SetLayer(style->GetLayer());
    } else if (signal == sig_toolPushed && (m_options & HabitatFromPushedTool)) {
        habitat.SetTextFont(pattern->GetFont());
        style->SetFill(tool.GetFill());
        style->SetStroke(tool.GetStroke());
        style->SetLayer(tool.GetLayer());
    }
}

bool d2aStToolEvtHandler::IsStyleSignal(int signal)
{
    // Signals outside this list, such as those for line settings, give false.
    // FirstToolFollowsHabitat relies on that to choose between FollowStyle and the line settings.
    for (const d2aSignal style :
         {d2aHabitat::FillChanged, d2aHabitat::StrokeChanged, d2aHabitat::LayerChanged,
          d2aHabitat::FontChanged, d2aHabitat::TextFillChanged, d2aHabitat::TextStrokeChanged,
          d2aHabitat::TextFontChanged})
        if (signal == style)
            return true;
    return false;
}

// Whatever the habitat sent: a tool at work on a figure follows its style,
// a line or polyline tool that follows the habitat its line settings.
void d2aStToolEvtHandler::FirstToolFollowsHabitat(int signal)
{
    // The tool must be active, attached to a drawing part and have its event handling enabled.
    // OnComEvent uses the last condition to shut out an edit tool while its style is being read.
    auto* tool = m_controller ? wxDynamicCast(m_controller->GetFirstTool(), d2aStTool) : nullptr;
    if (!tool || !tool->GetActive() || !tool->GetEvtHandlerEnabled() || !m_controller->GetDrawingPart())
        return;
    d2aHabitat* habitat = tool->GetHabitat();
    if (!habitat)
        return;
    // For a draw or edit tool a style signal is handled completely by FollowStyle; the line
    // settings are then not touched.
    const bool draws = wxDynamicCast(tool, d2aStDrawTool) != nullptr;
    if ((draws || wxDynamicCast(tool, d2aObjectEditTool)) && IsStyleSignal(signal)) {
        FollowStyle(*tool, *habitat, signal);
        return;
    }
    // Reached by tool signals too, not just the habitat's, so it may run with nothing to change.
    // Polyline and line tools take part only if GetStyleFromHabitat is set.
    if (auto* polyline = wxDynamicCast(tool, d2aDrawPolylineLTool);
        polyline && polyline->GetStyleFromHabitat())
        FollowFigure(*polyline, *habitat);
    else if (auto* line = wxDynamicCast(tool, d2aDrawLineTool); line && line->GetStyleFromHabitat())
        FollowLineEnds(*line, *habitat);
}

void d2aStToolEvtHandler::FollowStyle(d2aStTool& tool, d2aHabitat& habitat, int signal)
{
    // Starts from the tool's present fill and stroke. The helpers replace just the one the signal
    // names, and ToolTakesStyle then sees the other as unchanged.
    d2aFill fill = tool.GetFill();
    d2aStroke stroke = tool.GetStroke();
    if (auto* edit = wxDynamicCast(&tool, d2aObjectEditTool)) {
        // An idle edit tool has no object in work, so a fill, stroke or font signal passes it by.
        if (edit->GetBusy())
            EditedObjectFollows(*edit, habitat, signal);
    } else if (auto* text = wxDynamicCast(&tool, d2aDrawTextTool)) {
        TextToolFollows(*text, habitat, signal, fill, stroke);
    }
    // A text tool can pass through both helpers without conflict: TextToolFollows reacts to the
    // text fill and stroke signals, CurrentStyleFor to the plain ones.
    if (wxDynamicCast(&tool, d2aStDrawTool)) {
        CurrentStyleFor(habitat, signal, fill, stroke);
        ToolTakesStyle(tool, fill, stroke);
    }
    if (signal == d2aHabitat::LayerChanged)
        ToolTakesLayer(tool, habitat.GetLayer());
}

bool d2aStToolEvtHandler::TextToolFollows(d2aDrawTextTool& tool, const d2aHabitat& habitat, int signal,
                                          d2aFill& fill, d2aStroke& stroke)
{
    d2aText* style = habitat.GetTextTemplateObject();
    d2aText* pattern = tool.GetTemplateObject();
    if (!style || !pattern)
        return false;
    // The font is compared at every style signal, not just at font signals, and set only on a
    // difference.
    if (!(pattern->GetFont().GetFontInfo() == style->GetFont().GetFontInfo()))
        pattern->SetFont(style->GetFont(), 0.1);
    if (signal == d2aHabitat::TextFillChanged)
        fill = style->GetFill();
    else if (signal == d2aHabitat::TextStrokeChanged)
        stroke = style->GetStroke();
    // True means that a style and a template were there, not that anything changed.
    return true;
}

void d2aStToolEvtHandler::CurrentStyleFor(const d2aHabitat& habitat, int signal, d2aFill& fill,
                                          d2aStroke& stroke)
{
    // For any other signal both references keep the values the caller put in.
    if (signal == d2aHabitat::FillChanged)
        fill = habitat.GetOwnFill();
    else if (signal == d2aHabitat::StrokeChanged)
        stroke = habitat.GetOwnStroke();
}

void d2aStToolEvtHandler::ToolTakesStyle(d2aStTool& tool, const d2aFill& fill, const d2aStroke& stroke)
{
    // The object being drawn changes with its tool, as an undoable step.
    d2aCanvasObject* held = tool.GetTargetObject();
    d2aCanvasCommandProcessor* processor = tool.GetCanvasCommandProcessor();
    // A command is submitted only if the tool is busy, holds an object and has a processor.
    // Otherwise the tool alone changes, and the object it may hold keeps its look.
    const bool restyle = tool.GetBusy() && held && processor;
    if (!fill.IsSameAs(tool.GetFill())) {
        tool.SetFill(fill);
        if (restyle)
            processor->Submit(new d2aCommand_ChangeCanvasObjectStyle(held, fill));
    }
    if (!stroke.IsSameAs(tool.GetStroke())) {
        tool.SetStroke(stroke);
        if (restyle)
            processor->Submit(new d2aCommand_ChangeCanvasObjectStyle(held, stroke));
    }
}

void d2aStToolEvtHandler::ToolTakesLayer(d2aStTool& tool, std::uint16_t layer)
{
    // Leaving early on an equal layer also leaves the held object as it is. The layer is set
    // directly on that object, not by a command as fill and stroke are.
    if (tool.GetLayer() == layer)
        return;
    tool.SetLayer(layer);
    if (d2aCanvasObject* held = tool.GetTargetObject())
        held->SetLayer(layer);
}

// The object an edit tool is busy with, and the copy it shows, take the new
// style: a text the text style (the central font when that changed), any
// other object the current fill and stroke. The object changes by commands
// in the edit's group, so that undoing or cancelling the edit gives its
// style back.
void d2aStToolEvtHandler::EditedObjectFollows(d2aObjectEditTool& tool, d2aHabitat& habitat, int signal)
{
    d2aCanvasObject* target = tool.GetTargetObject();
    d2aCanvasObject* copy = tool.GetEditCopy();
    d2aText* style = habitat.GetTextTemplateObject();
    // The cast of a null target gives null, so text is false then and the next test returns.
    const bool text = wxDynamicCast(target, d2aText) != nullptr;
    if (!target || (text && !style))
        return;
    if (text) {
        const d2aFont& font = signal == d2aHabitat::FontChanged ? habitat.GetOwnFont() : style->GetFont();
        // The copy may be null; the cast inside the loop then fails and skips it.
        for (d2aCanvasObject* object : {target, copy})
            if (auto* shown = wxDynamicCast(object, d2aText)) {
                shown->SetFont(font, 0.1);
                shown->SetPending(true);
            }
    }
    // Local copies, so that the target and the shown copy get the same values even though the
    // target is changed in between.
    const d2aFill fill = text ? style->GetFill() : habitat.GetOwnFill();
    const d2aStroke stroke = text ? style->GetStroke() : habitat.GetOwnStroke();
    d2aCanvasCommandProcessor* processor = tool.GetCanvasCommandProcessor();
    // Comparing first keeps an empty step out of the history when the target already has this
    // fill. Without a processor the fill is set directly and can't be undone.
    if (!fill.IsSameAs(target->GetFill())) {
        if (processor)
            processor->Submit(new d2aCommand_ChangeCanvasObjectStyle(target, fill));
        else
            target->SetFill(fill);
    }
    if (!stroke.IsSameAs(target->GetStroke())) {
        if (processor)
            processor->Submit(new d2aCommand_ChangeCanvasObjectStyle(target, stroke));
        else
            target->SetStroke(stroke);
    }
    // The copy is only what the tool shows during the edit, so it is changed without commands and
    // marked pending.
    if (copy) {
        copy->SetFill(fill);
        copy->SetStroke(stroke);
        copy->SetPending(true);
    }
}

namespace
{

// A line template takes the habitat's line ends, each only when it differs
// (a habitat without ends leaves the template's, as when a tool is
// pushed), and its end scales; with plainScales false a scale of 1 leaves
// the template's.
template <class Line> void LineTakesHabitatEnds(Line& line, const d2aHabitat& habitat, bool plainScales)
{
    // One end is enough to pass this test: a habitat with just a begin also sets the template's
    // end to null.
    if (habitat.GetLineBegin() || habitat.GetLineEnd()) {
        if (line.GetBegin() != habitat.GetLineBegin())
            line.SetBegin(habitat.GetLineBegin());
        if (line.GetEnd() != habitat.GetLineEnd())
            line.SetEnd(habitat.GetLineEnd());
    }
    // The scales follow even when the habitat has no ends. With plainScales false and a template
    // scale of 2, a habitat scale of 1 leaves 2, while 1.5 replaces it; with true, 1 replaces it
    // as well.
    if (line.GetEndScaleX() != habitat.GetEndScaleX() && (plainScales || habitat.GetEndScaleX() != 1))
        line.SetEndScaleX(habitat.GetEndScaleX());
    if (line.GetEndScaleY() != habitat.GetEndScaleY() && (plainScales || habitat.GetEndScaleY() != 1))
        line.SetEndScaleY(habitat.GetEndScaleY());
}

} // namespace

void d2aStToolEvtHandler::FollowFigure(d2aDrawPolylineLTool& tool, d2aHabitat& habitat)
{
    if (d2aPolylineL* pattern = tool.GetPolylineTemplate()) {
        if (pattern->GetSpline() != habitat.GetSpline())
            pattern->SetSpline(habitat.GetSpline());
        // Polylines always take a scale of 1, whereas FollowLineEnds leaves that to
        // m_plainEndScalesFollow.
        LineTakesHabitatEnds(*pattern, habitat, true);
    }
    tool.SetContourWidth(habitat.GetContourWidth().GetValue() / tool.GetUnitsScale());
}

void d2aStToolEvtHandler::FollowLineEnds(d2aDrawLineTool& tool, d2aHabitat& habitat)
{
    if (d2aEndsLine* pattern = tool.GetTemplateObject())
        LineTakesHabitatEnds(*pattern, habitat, m_plainEndScalesFollow);
    // Stands outside the template test, so the width follows the habitat even for a tool without a
    // template.
    tool.SetContourWidth(habitat.GetContourWidth().GetValue() / tool.GetUnitsScale());
}

void d2aStToolEvtHandler::OnComEvent(d2aComEvent& event)
{
    // Handles tool and habitat signals alike. The order below matters: the sender's exchange comes
    // first, so that the first tool then follows a habitat that is up to date.
    const int signal = event.GetId();
    if (signal == sig_toolBeforePush) {
        // Before a push the tool concerned is the event's property, not its sender, so the sender
        // tests below don't apply and the method returns.
        auto* tool =
            event.GetProperty() ? dynamic_cast<d2aStTool*>(event.GetProperty()->GetRefObject()) : nullptr;
        // An edit tool works on the selection, and gives it back afterwards.
        if (tool && tool->GetStyleFollow() && !wxDynamicCast(tool, d2aObjectEditTool))
            ClearSelectionBeforePush(tool, false);
        // The tools see the signal too (an edit tool halts on it).
        event.Skip();
        return;
    }
    if (auto* edit = wxDynamicCast(event.GetEventObject(), d2aObjectEditTool);
        edit && signal == sig_toolStartEditObject && (m_options & StyleFromEditedObject) &&
        edit->GetActive() && edit->GetEvtHandlerEnabled() && edit->GetDrawingPart()) {
        // The habitat's change signals must not reach the edit tool itself.
        edit->SetEvtHandlerEnabled(false);
        TakeStyleFromObject(*edit);
        // The drawing gets the event once tool and habitat have the object's style, and before the
        // tool listens again.
        if (d2aDrawing* drawing = edit->GetDrawing())
            drawing->ProcessEvent(event);
        // Setting true restores the earlier state, since the condition above required the handler
        // to be enabled.
        edit->SetEvtHandlerEnabled(true);
    }
    // Only draw tools exchange their style with the habitat: the edit tools
    // and the drag-new tool keep the style of what they edit or place.
    if (auto* tool = wxDynamicCast(event.GetEventObject(), d2aStDrawTool))
        SyncSender(tool, signal, event);
    FirstToolFollowsHabitat(signal);
    event.Skip();
}

// ------------------------------------------------------------ fixed style

d2aStToolFixedToolStyleEvtHandler::d2aStToolFixedToolStyleEvtHandler(d2aToolContr* controller)
    : m_controller(controller)
{
}

void d2aStToolFixedToolStyleEvtHandler::OnKeyDown(wxKeyEvent& event)
{
    if (!d2aStToolEvtHandler::UndoRedoKeys(m_controller, event))
        event.Skip();
}

void d2aStToolFixedToolStyleEvtHandler::OnFixedComEvent(d2aComEvent& event)
{
    // Skipped at once because the method has several returns; every signal goes on to other
    // handlers whatever happens here.
    event.Skip();
    const int signal = event.GetId();
    if (signal == sig_toolBeforePush) {
        auto* tool =
            event.GetProperty() ? dynamic_cast<d2aStTool*>(event.GetProperty()->GetRefObject()) : nullptr;
        // Clears both kinds of selection and makes no exception for edit tools, unlike the default
        // handler.
        if (tool && tool->GetStyleFollow())
            d2aStToolEvtHandler::ClearSelectionBeforePush(tool, true);
        return;
    }
    auto* tool = wxDynamicCast(event.GetEventObject(), d2aStDrawTool);
    if (!tool)
        return;
    d2aHabitat* habitat = tool->GetHabitat();
    // Any nonzero option enables this step; single bits aren't told apart. The default is 0, so a
    // push normally leaves the habitat alone. The habitat is needed by this branch alone.
    if (signal == sig_toolPushed && m_options != 0 && habitat) {
        habitat->SetFill(tool->GetFill());
        habitat->SetStroke(tool->GetStroke());
    } else if (signal == sig_toolPopped) {
        tool->CloseCommandGroup();
    } else if (signal == sig_toolComEventAddObject) {
        auto* object = event.GetProperty()
                           ? dynamic_cast<d2aCanvasObject*>(event.GetProperty()->GetRefObject())
                           : nullptr;
        if (object) {
            // Fill and stroke are set without asking whether the object is filled, and its layer
            // is left as it is.
            object->SetFill(tool->GetFill());
            object->SetStroke(tool->GetStroke());
        }
    }
}
