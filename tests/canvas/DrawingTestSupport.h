// What the drawing tests share: a recorder of the events a drawing sends,
// and a command whose three steps answer as told.
#pragma once

#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aCommand.h>

#include <cstdio>
#include <string>
#include <vector>

namespace canvastest
{

// Records the update hints, layer signals and modification events a drawing
// sends, as short texts ("0x802", "layers", "avail 3", "mod +1"). With a
// layer table it also counts the root's children (released ones too) on
// their layers while it handles the before and after hints, as a view that
// collects their areas does.
class DrawingEventLog
{
public:
    explicit DrawingEventLog(d2aDrawing& drawing, bool countLayers = true) : m_drawing(drawing)
    {
        drawing.Bind(d2aEVT_DRAWING_UPDATE, &DrawingEventLog::OnUpdate, this);
        drawing.Bind(d2aEVT_DRAWING_MODIFIED, &DrawingEventLog::OnModified, this);
        drawing.Bind(d2aEVT_COM_EVENT, &DrawingEventLog::OnCom, this);
        m_countLayers = countLayers;
    }
    ~DrawingEventLog()
    {
        m_drawing.Unbind(d2aEVT_DRAWING_UPDATE, &DrawingEventLog::OnUpdate, this);
        m_drawing.Unbind(d2aEVT_DRAWING_MODIFIED, &DrawingEventLog::OnModified, this);
        m_drawing.Unbind(d2aEVT_COM_EVENT, &DrawingEventLog::OnCom, this);
    }

    std::vector<std::string> entries;

private:
    void OnUpdate(d2aDrawingEvent& event)
    {
        char text[16];
        std::snprintf(text, sizeof text, "0x%03x", static_cast<unsigned>(event.GetUpdateHint()));
        entries.push_back(text);
        const std::int32_t hint = event.GetUpdateHint();
        d2aLayers* layers = m_drawing.GetLayerSetup();
        d2aCanvasObjectList* children = m_drawing.GetRootObject()->GetChildObjectList();
        if (m_countLayers && layers && (hint & (d2aUPDATE_BEFORE | d2aUPDATE_AFTER)) &&
            children != wxNullCanvasObjectList)
            for (const d2aCanvasObjectPtr& child : *children)
                layers->GetLayerInfo(child->GetLayer())->AddToObjectCount(1);
        event.Skip();
    }
    void OnModified(d2aDrawingEvent& event)
    {
        entries.push_back(event.GetModificationDelta() > 0 ? "mod +1" : "mod -1");
        event.Skip();
    }
    void OnCom(d2aComEvent& event)
    {
        if (event.GetId() == d2aSIG_LAYERS_CHANGED)
            entries.push_back("layers");
        else if (event.GetId() == d2aSIG_LAYER_AVAILABILITY_CHANGED)
            entries.push_back("avail " + event.GetProperty()->StringValueRepresentation().ToStdString());
        event.Skip();
    }

    d2aDrawing& m_drawing;
    bool m_countLayers = true;
};

inline const d2aCommandId TestCommandId{"DrawingTestCommand"};

// A command whose PreDo, Do and PostDo answer as given (or throw from Do);
// it counts its runs.
class StepCommand : public d2aCommand
{
public:
    StepCommand(bool pre = true, bool done = true, bool post = true, bool throws = false)
        : d2aCommand(true, TestCommandId, NoCommandTypeId, "step"), m_pre(pre), m_done(done), m_post(post),
          m_throws(throws)
    {
    }
    bool PreDo() override { return m_pre; }
    bool Do() override
    {
        ++runs;
        if (m_throws)
            throw d2aCommandException("broken step");
        return m_done;
    }
    bool PostDo() override { return m_post; }
    bool Undo() override
    {
        ++undos;
        return true;
    }

    int runs = 0;
    int undos = 0;

private:
    bool m_pre, m_done, m_post, m_throws;
};

} // namespace canvastest
