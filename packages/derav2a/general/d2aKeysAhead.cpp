#include <derav2a/general/d2aKeysAhead.h>

#include <cstdint>
#include <dlfcn.h>

namespace
{

// The toolkit's event dispatch, looked up by name in the toolkit already
// loaded: the window library hands the key presses of a native message box
// to no handler of its own, so they are judged before the toolkit's own
// dispatch sees them.
using Native = void;
using EventFunction = void (*)(Native* event, void* data);

constexpr int KeyPress = 8;   // GDK_KEY_PRESS
constexpr int Map = 14;       // GDK_MAP
constexpr int DialogHint = 1; // GDK_WINDOW_TYPE_HINT_DIALOG

struct Dispatch {
    void (*handlerSet)(EventFunction, void*, void (*)(void*)) = nullptr;
    void (*mainDoEvent)(Native*) = nullptr;
    int (*type)(const Native*) = nullptr;
    uint32_t (*time)(const Native*) = nullptr;
    Native* (*window)(const Native*) = nullptr;
    int (*typeHint)(Native*) = nullptr;
    Native* (*frameClock)(Native*) = nullptr;
    uint32_t (*serverTime)(Native*) = nullptr;
    unsigned long (*x11Window)() = nullptr;
    int (*isA)(Native*, unsigned long) = nullptr;
    unsigned long (*connect)(Native*, const char*, void (*)(), void*, void (*)(void*, void*), int) = nullptr;
    void (*disconnect)(Native*, unsigned long) = nullptr;
    Native* (*ref)(Native*) = nullptr;
    void (*unref)(Native*) = nullptr;

    template <class F> static void Find(F& function, const char* name)
    {
        function = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
    }
    Dispatch()
    {
        Find(handlerSet, "gdk_event_handler_set");
        Find(mainDoEvent, "gtk_main_do_event");
        Find(type, "gdk_event_get_event_type");
        Find(time, "gdk_event_get_time");
        Find(window, "gdk_event_get_window");
        Find(typeHint, "gdk_window_get_type_hint");
        Find(frameClock, "gdk_window_get_frame_clock");
        Find(serverTime, "gdk_x11_get_server_time");
        Find(x11Window, "gdk_x11_window_get_type");
        Find(isA, "g_type_check_instance_is_a");
        Find(connect, "g_signal_connect_data");
        Find(disconnect, "g_signal_handler_disconnect");
        Find(ref, "g_object_ref");
        Find(unref, "g_object_unref");
    }
    bool Complete() const
    {
        return handlerSet && mainDoEvent && type && time && window && typeHint && frameClock && connect &&
               disconnect && ref && unref;
    }
};

const Dispatch& KeysAheadToolkit()
{
    static const Dispatch toolkit;
    return toolkit;
}

// One watch for all the refusals being told at a time.
struct Watch {
    int holders = 0;
    // The message's window, once it came, and the clock that draws it.
    Native* shown = nullptr;
    Native* clock = nullptr;
    unsigned long painted = 0;
    bool drawn = false;
    // The display server's time when the message was drawn, where it tells
    // one: a key pressed before it was not meant for the message.
    bool timed = false;
    uint32_t drawnAt = 0;

    void Forget()
    {
        const Dispatch& toolkit = KeysAheadToolkit();
        if (clock) {
            if (!drawn)
                toolkit.disconnect(clock, painted);
            toolkit.unref(clock);
        }
        if (shown)
            toolkit.unref(shown);
        *this = Watch{holders};
    }
};

Watch& Watched()
{
    static Watch watch;
    return watch;
}

void OnPainted(Native* clock, void*)
{
    Watch& watch = Watched();
    const Dispatch& toolkit = KeysAheadToolkit();
    watch.drawn = true;
    toolkit.disconnect(clock, watch.painted);
    if (toolkit.serverTime && toolkit.x11Window && toolkit.isA &&
        toolkit.isA(watch.shown, toolkit.x11Window())) {
        watch.drawnAt = toolkit.serverTime(watch.shown);
        watch.timed = true;
    }
}

void OnEvent(Native* event, void*)
{
    Watch& watch = Watched();
    const Dispatch& toolkit = KeysAheadToolkit();
    const int type = toolkit.type(event);
    if (type == KeyPress) {
        if (!watch.drawn)
            return;
        // Compared as the display server's clock turns over.
        if (watch.timed && int32_t(toolkit.time(event) - watch.drawnAt) < 0)
            return;
    } else if (type == Map && !watch.shown) {
        Native* window = toolkit.window(event);
        if (window && toolkit.typeHint(window) == DialogHint) {
            if (Native* clock = toolkit.frameClock(window)) {
                watch.shown = toolkit.ref(window);
                watch.clock = toolkit.ref(clock);
                watch.painted = toolkit.connect(
                    clock, "after-paint", reinterpret_cast<void (*)()>(&OnPainted), nullptr, nullptr, 0);
            }
        }
    }
    toolkit.mainDoEvent(event);
}

} // namespace

d2aKeysAhead::d2aKeysAhead()
{
    const Dispatch& toolkit = KeysAheadToolkit();
    if (!toolkit.Complete() || Watched().holders++ > 0)
        return;
    toolkit.handlerSet(&OnEvent, nullptr, nullptr);
}

void d2aKeysAhead::Renew()
{
    if (KeysAheadToolkit().Complete())
        KeysAheadToolkit().handlerSet(&OnEvent, nullptr, nullptr);
}

d2aKeysAhead::~d2aKeysAhead()
{
    const Dispatch& toolkit = KeysAheadToolkit();
    if (!toolkit.Complete() || --Watched().holders > 0)
        return;
    Watched().Forget();
    // The toolkit's own dispatch, as the window library's yield puts it
    // back too.
    toolkit.handlerSet(reinterpret_cast<EventFunction>(reinterpret_cast<void (*)()>(toolkit.mainDoEvent)),
                       nullptr, nullptr);
}
