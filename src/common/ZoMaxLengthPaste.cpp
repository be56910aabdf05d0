#include "common/ZoMaxLengthPaste.h"

#include "common/ZoToolkitFunction.h"

#include <wx/event.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

namespace
{

using PasteTextReceived = void (*)(void* clipboard, const char* text, void* data);

struct PasteToolkit {
    unsigned long (*entryType)() = nullptr;
    int (*isA)(void*, unsigned long) = nullptr;
    int (*maxLength)(void*) = nullptr;
    void* (*intern)(const char*, int) = nullptr;
    void* (*clipboardOf)(void*) = nullptr;
    void (*requestText)(void*, PasteTextReceived, void*) = nullptr;

    PasteToolkit()
    {
        ZoToolkitFunction(entryType, "gtk_entry_get_type");
        ZoToolkitFunction(isA, "g_type_check_instance_is_a");
        ZoToolkitFunction(maxLength, "gtk_entry_get_max_length");
        ZoToolkitFunction(intern, "gdk_atom_intern");
        ZoToolkitFunction(clipboardOf, "gtk_clipboard_get");
        ZoToolkitFunction(requestText, "gtk_clipboard_request_text");
    }
    bool Complete() const { return entryType && isA && maxLength && intern && clipboardOf && requestText; }
};

const PasteToolkit& ThePasteToolkit()
{
    static const PasteToolkit toolkit;
    return toolkit;
}

// The greatest length of the field's entry; 0 for none (or no entry).
int MaxLengthOf(wxTextCtrl& field)
{
    const PasteToolkit& gtk = ThePasteToolkit();
    void* entry = field.GetHandle();
    if (!gtk.Complete() || !entry || !gtk.isA(entry, gtk.entryType()))
        return 0;
    return gtk.maxLength(entry);
}

// What the clipboard gave, for the field that asked, if it still exists:
// as much as there is room for, in place of the selection, at the caret.
void TakePastedText(void*, const char* utf8, void* data)
{
    auto* field = static_cast<wxWeakRef<wxTextCtrl>*>(data);
    if (wxTextCtrl* target = field->get(); target && utf8) {
        const int room0 = MaxLengthOf(*target);
        long from = 0, to = 0;
        target->GetSelection(&from, &to);
        const long kept = long(target->GetLastPosition()) - (to - from);
        const long room = room0 > 0 ? room0 - kept : 0;
        const wxString text = wxString::FromUTF8(utf8);
        if (room > 0)
            target->Replace(from, to, text.Left(size_t(room)));
        else
            wxBell();
    }
    delete field;
}

} // namespace

void ZoMaxLengthPaste::Install()
{
    static ZoMaxLengthPaste* installed = nullptr;
    if (installed)
        return;
    installed = new ZoMaxLengthPaste;
    wxEvtHandler::AddFilter(installed);
}

int ZoMaxLengthPaste::FilterEvent(wxEvent& event)
{
    if (event.GetEventType() != wxEVT_TEXT_PASTE)
        return Event_Skip;
    auto* field = dynamic_cast<wxTextCtrl*>(event.GetEventObject());
    if (!field || field->IsMultiLine() || !field->IsEditable() || MaxLengthOf(*field) <= 0)
        return Event_Skip;
    // Asked without waiting, as the toolkit's own paste asks: the answer
    // comes from the event loop, and a clipboard owner that never answers
    // holds up nothing.
    const PasteToolkit& gtk = ThePasteToolkit();
    gtk.requestText(gtk.clipboardOf(gtk.intern("CLIPBOARD", 0)), &TakePastedText,
                    new wxWeakRef<wxTextCtrl>(field));
    return Event_Processed;
}
