// The events a drawing sends about itself: update hints for its views, the
// change of its modification count, and cameleons added to it; and the
// signal ids of its layer and measurement notices.
#pragma once

#include <derav2a/canvas/src/drawing/d2aDrawingRegistrations.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aEvent.h>

#include <cstdint>

class d2aCameleon;
class d2aDrawing;
class d2aDrawingEvent;

// Update hints to the views (d2aDrawingEvent).
wxDECLARE_EVENT(d2aEVT_DRAWING_UPDATE, d2aDrawingEvent);
// The modification count of the drawing went up or down by one.
wxDECLARE_EVENT(d2aEVT_DRAWING_MODIFIED, d2aDrawingEvent);

// The layer setup of a drawing was replaced or changed (value: the setup).
extern const d2aSignal d2aSIG_LAYERS_CHANGED;
// A layer got its first object or lost its last (value: the layer number).
extern const d2aSignal d2aSIG_LAYER_AVAILABILITY_CHANGED;
// What a canvas command processor tells the measuring dialog.
extern const d2aSignal d2aSIG_ADD_MEASUREMENT;
extern const d2aSignal d2aSIG_CLEAR_MEASUREMENTS;
extern const d2aSignal d2aSIG_START_MEASUREMENT;

// Bits of an update hint; the views decode them one by one.
enum d2aDrawingUpdateHint : std::int32_t {
    d2aUPDATE_PASS = 0x001,          // views run UpdatePendingObjects
    d2aUPDATE_PENDING = 0x002,       // with one of the three below
    d2aUPDATE_ALL = 0x004,           // everything changed: redraw all
    d2aUPDATE_VIEW_8 = 0x008,        // view-defined
    d2aUPDATE_VIEW_10 = 0x010,       // view-defined
    d2aUPDATE_VIEW_20 = 0x020,       // view-defined; with 8 after an idle-time pass
    d2aUPDATE_BEFORE_DIRECT = 0x040, // pending objects are brought up to date now
    d2aUPDATE_BEFORE = 0x100,        // with 2: areas before the update
    d2aUPDATE_AFTER = 0x200,         // with 2: areas after the update
    d2aUPDATE_FIRST = 0x800,         // with 2: first notice of a pass
};

class d2aDrawingEvent : public d2aEvent
{
public:
    // An update event carrying the hint.
    explicit d2aDrawingEvent(std::int32_t hint = 0, d2aDrawing* drawing = nullptr);
    // A modification event carrying the change of the count (+1 or -1);
    // fresh marks a change made for the first time (a command done, not
    // redone, or a change outside the history), after which the drawing's
    // redo steps are gone.
    static d2aDrawingEvent Modification(d2aDrawing* drawing, std::int32_t delta, bool fresh = true);
    d2aDrawingEvent(const d2aDrawingEvent& other) = default;

    wxEvent* Clone() const override { return new d2aDrawingEvent(*this); }

    d2aDrawing* GetDrawing() const;
    std::int32_t GetModificationDelta() const { return m_modificationDelta; }
    bool IsFreshModification() const { return m_freshModification; }
    std::int32_t GetUpdateHint() const { return m_updateHint; }

private:
    std::int32_t m_modificationDelta = 0;
    bool m_freshModification = false;
    std::int32_t m_updateHint = 0;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(d2aDrawingEvent);
};

using d2aDrawingEventFunction = void (wxEvtHandler::*)(d2aDrawingEvent&);
#define d2aDrawingEventHandler(func) wxEVENT_HANDLER_CAST(d2aDrawingEventFunction, func)
#define EVT_D2A_DRAWING_UPDATE(func) wx__DECLARE_EVT0(d2aEVT_DRAWING_UPDATE, d2aDrawingEventHandler(func))
#define EVT_D2A_DRAWING_MODIFIED(func) wx__DECLARE_EVT0(d2aEVT_DRAWING_MODIFIED, d2aDrawingEventHandler(func))

// A cameleon or an instance of one was added to the drawing that sends it.
class d2aCameleonEvent : public d2aEvent
{
public:
    explicit d2aCameleonEvent(wxObject* sender = nullptr, d2aCameleon* cameleon = nullptr);
    d2aCameleonEvent(const d2aCameleonEvent& other) = default;

    wxEvent* Clone() const override { return new d2aCameleonEvent(*this); }

    d2aCameleon* GetCameleon() const { return m_cameleon; }

private:
    // Not held: the event lives only while it is delivered, and the drawing
    // it was added to holds the cameleon.
    d2aCameleon* m_cameleon;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(d2aCameleonEvent);
};

using d2aCameleonEventFunction = void (wxEvtHandler::*)(d2aCameleonEvent&);
#define d2aCameleonEventHandler(func) wxEVENT_HANDLER_CAST(d2aCameleonEventFunction, func)
#define EVT_D2A_CAMELEON(func) wx__DECLARE_EVT0(d2aEVT_CAMELEON, d2aCameleonEventHandler(func))
