/*
 * Reads the clipboard without waiting for its owner, by way of toolkit functions looked up by name
 * at run time. Start asks what is on offer, OnClipReadTargets picks a format and asks for its
 * contents, and OnClipReadContents turns the reply into an answer. The steps share one
 * ClipReading, and the read's number travels with the requests as their tag. Finish is the one way
 * out, for replies and the timer alike, and calls the caller's Done at most once per read.
 */
#include <derav2a/general/d2aClipboardRead.h>

#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include <dlfcn.h>

namespace
{

template <class F> void ClipReadFind(F& function, const char* name)
{
    // Null when no loaded library has the name; Complete tests for that before a clipboard is
    // handed out.
    function = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

// The read under way. Requests are numbered, so that an answer that comes
// after its read was given up or replaced is dropped.
class ClipReading : public wxTimer
{
public:
    // Goes up at the start and at the end of a read: read 5 leaves 6 behind when it finishes, so a
    // second reply tagged 5 no longer matches.
    unsigned long m_read = 0;
    std::vector<wxDataFormat> m_formats;
    wxDataFormat m_asked;
    // Set just while a read is under way; Busy and the stale checks rely on it.
    d2aClipboardRead::Done m_done;
    // Where the paste was asked for, whose status bar tells a give-up.
    wxWeakRef<wxFrame> m_asker;

    void Finish(unsigned long read, d2aClipboardRead::Answer answer)
    {
        if (read != m_read || !m_done)
            return;
        Stop();
        // The read is closed before Done runs, so Done may call Start: clearing m_done afterwards
        // would wipe out the new read.
        ++m_read;
        d2aClipboardRead::Done done = std::move(m_done);
        m_done = nullptr;
        if (answer.outcome == d2aClipboardRead::Outcome::NoAnswer)
            Tell(_("The clipboard does not answer: nothing was pasted."));
        done(answer);
    }
    // In the status bar's widest field: the others hold a tool's name or a
    // coordinate and show only the start of a sentence.
    void Tell(const wxString& text) const
    {
        wxFrame* frame = m_asker.get();
        wxStatusBar* bar = frame ? frame->GetStatusBar() : nullptr;
        if (!bar) {
            wxLogStatus("%s", text);
            return;
        }
        int widest = 0;
        wxRect field, wide;
        for (int i = 0; i < bar->GetFieldsCount(); ++i)
            if (bar->GetFieldRect(i, field) && bar->GetFieldRect(widest, wide) && field.width > wide.width)
                widest = i;
        bar->SetStatusText(text, widest);
    }
    // The timer is not restarted between the two requests, so one time limit covers both.
    void Notify() override { Finish(m_read, {d2aClipboardRead::Outcome::NoAnswer, {}, {}}); }
};

ClipReading& TheClipReading()
{
    // Never destroyed: an answer of the toolkit may still arrive at exit.
    static ClipReading* const reading = new ClipReading;
    return *reading;
}

void* ClipReadTag(unsigned long read)
{
    // The number itself is the pointer's value, so nothing has to be freed when a reply never
    // comes.
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(read));
}

unsigned long ClipReadOf(void* tag)
{
    return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(tag));
}

void OnClipReadContents(void*, void* selection, void* tag)
{
    const d2aClipboardToolkit& toolkit = d2aTheClipboardToolkit();
    ClipReading& reading = TheClipReading();
    // A length of -1 gives NotOffered, 0 gives Read with no bytes, and 12 gives Read with 12 bytes
    // copied out of the selection.
    const int length = selection ? toolkit.lengthOf(selection) : -1;
    d2aClipboardRead::Answer answer{d2aClipboardRead::Outcome::NotOffered, reading.m_asked, {}};
    if (length >= 0) {
        answer.outcome = d2aClipboardRead::Outcome::Read;
        if (const unsigned char* start = length > 0 ? toolkit.bytesOf(selection) : nullptr)
            answer.bytes.assign(reinterpret_cast<const char*>(start), size_t(length));
    }
    reading.Finish(ClipReadOf(tag), std::move(answer));
}

void OnClipReadTargets(void* clipboard, void** atoms, int count, void* tag)
{
    const d2aClipboardToolkit& toolkit = d2aTheClipboardToolkit();
    ClipReading& reading = TheClipReading();
    const unsigned long read = ClipReadOf(tag);
    // Finish would drop a stale reply too, but by then this function would have changed m_asked
    // and sent a request for the wrong read.
    if (read != reading.m_read || !reading.m_done)
        return;
    std::set<wxString> offered;
    for (int i = 0; atoms && i < count; ++i)
        if (char* name = toolkit.atomName(atoms[i])) {
            offered.insert(wxString::FromUTF8(name));
            // The name is allocated for the caller, and the set holds its own copy.
            toolkit.release(name);
        }
    // The first format the data takes, as the window library chooses.
    for (const wxDataFormat& format : reading.m_formats)
        if (offered.count(format.GetId())) {
            reading.m_asked = format;
            toolkit.requestContents(clipboard, toolkit.intern(format.GetId().utf8_str(), 0),
                                    &OnClipReadContents, tag);
            return;
        }
    reading.Finish(read, {});
}

} // namespace

d2aClipboardToolkit::d2aClipboardToolkit()
{
    ClipReadFind(intern, "gdk_atom_intern");
    ClipReadFind(atomName, "gdk_atom_name");
    ClipReadFind(release, "g_free");
    ClipReadFind(clipboardOf, "gtk_clipboard_get");
    ClipReadFind(connect, "g_signal_connect_data");
    ClipReadFind(requestTargets, "gtk_clipboard_request_targets");
    ClipReadFind(requestContents, "gtk_clipboard_request_contents");
    ClipReadFind(bytesOf, "gtk_selection_data_get_data");
    ClipReadFind(lengthOf, "gtk_selection_data_get_length");
    ClipReadFind(display, "gdk_display_get_default");
    ClipReadFind(notifies, "gdk_display_supports_selection_notification");
}

bool d2aClipboardToolkit::Complete() const
{
    return intern && atomName && release && clipboardOf && connect && requestTargets && requestContents &&
           bytesOf && lengthOf && display && notifies;
}

d2aClipboardToolkit::Native* d2aClipboardToolkit::Clipboard() const
{
    // Complete comes first, as display and the others may be null pointers.
    return Complete() && display() ? clipboardOf(intern("CLIPBOARD", 0)) : nullptr;
}

const d2aClipboardToolkit& d2aTheClipboardToolkit()
{
    // Looked up once, at the first call; a name not found then stays null.
    static const d2aClipboardToolkit toolkit;
    return toolkit;
}

bool d2aClipboardRead::Answer::Into(wxDataObject& data) const
{
    return outcome == Outcome::Read && data.SetData(format, bytes.size(), bytes.data());
}

void d2aClipboardRead::Start(const wxDataObject& data, Done done)
{
    ClipReading& reading = TheClipReading();
    reading.Stop();
    const unsigned long read = ++reading.m_read;
    reading.m_formats.assign(data.GetFormatCount(wxDataObject::Set), wxDataFormat());
    if (!reading.m_formats.empty())
        data.GetAllFormats(reading.m_formats.data(), wxDataObject::Set);
    // A read still under way is replaced here, and its Done is dropped without being called.
    reading.m_done = std::move(done);
    wxWindow* focus = wxWindow::FindFocus();
    reading.m_asker = focus ? wxDynamicCast(wxGetTopLevelParent(focus), wxFrame) : nullptr;
    const d2aClipboardToolkit& toolkit = d2aTheClipboardToolkit();
    d2aClipboardToolkit::Native* clipboard = toolkit.Clipboard();
    if (!clipboard) {
        // Here Done runs before Start returns.
        reading.Finish(read, {});
        return;
    }
    // Started before the request, so that a reply from within that call can stop it.
    reading.StartOnce(giveUpMs);
    toolkit.requestTargets(clipboard, &OnClipReadTargets, ClipReadTag(read));
}

bool d2aClipboardRead::Busy()
{
    // Already false while Done runs.
    return bool(TheClipReading().m_done);
}
