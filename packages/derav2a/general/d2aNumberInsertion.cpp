#include <derav2a/general/d2aNumberInsertion.h>

#include <derav2a/general/d2aKeysAhead.h>

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <cstring>
#include <dlfcn.h>
#include <memory>

namespace
{

// The toolkit's own functions for an editable field, looked up by name in
// the toolkit already loaded, as the window library offers no way to watch
// what goes into a field.
using Native = void;
using Callback = void (*)();
struct Editables {
    unsigned long (*connect)(Native*, const char*, Callback, void*, void (*)(void*, void*), int) = nullptr;
    void (*block)(Native*, unsigned long) = nullptr;
    void (*unblock)(Native*, unsigned long) = nullptr;
    void (*stop)(Native*, const char*) = nullptr;
    void (*insert)(Native*, const char*, int, int*) = nullptr;
    char* (*chars)(Native*, int, int) = nullptr;
    void (*release)(void*) = nullptr;
    void* (*data)(Native*, const char*) = nullptr;
    void (*setData)(Native*, const char*, void*) = nullptr;
    Native* (*child)(Native*) = nullptr;
    unsigned long (*editableType)() = nullptr;
    int (*isA)(Native*, unsigned long) = nullptr;

    template <class F> static void Find(F& function, const char* name)
    {
        function = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
    }
    Editables()
    {
        Find(connect, "g_signal_connect_data");
        Find(block, "g_signal_handler_block");
        Find(unblock, "g_signal_handler_unblock");
        Find(stop, "g_signal_stop_emission_by_name");
        Find(insert, "gtk_editable_insert_text");
        Find(chars, "gtk_editable_get_chars");
        Find(release, "g_free");
        Find(data, "g_object_get_data");
        Find(setData, "g_object_set_data");
        Find(child, "gtk_bin_get_child");
        Find(editableType, "gtk_editable_get_type");
        Find(isA, "g_type_check_instance_is_a");
    }
    bool Complete() const
    {
        return connect && block && unblock && stop && insert && chars && release && data && setData &&
               child && editableType && isA;
    }
    wxString Text(Native* editable, int start, int end) const
    {
        char* text = chars(editable, start, end);
        const wxString result = text ? wxString::FromUTF8(text) : wxString();
        release(text);
        return result;
    }
    void Insert(Native* editable, const wxString& text, int* position) const
    {
        const wxScopedCharBuffer utf8 = text.utf8_str();
        insert(editable, utf8.data(), int(utf8.length()), position);
    }
};

const Editables& Toolkit()
{
    static const Editables toolkit;
    return toolkit;
}

constexpr const char* WatchedKey = "d2a-number-insertion";

// The native field the text goes into: a combo box holds its own.
Native* EditableOf(wxWindow& control)
{
    const Editables& toolkit = Toolkit();
    Native* native = control.GetHandle();
    if (native && wxDynamicCast(&control, wxComboBox))
        native = toolkit.child(native);
    return native && toolkit.isA(native, toolkit.editableType()) ? native : nullptr;
}

} // namespace

d2aNumberInsertion::d2aNumberInsertion(wxWindow& control, Take take, Tell tell)
    : m_control(control), m_take(std::move(take)), m_tell(std::move(tell))
{
}

void d2aNumberInsertion::Watch(wxWindow& control, Take take, Tell tell)
{
    const Editables& toolkit = Toolkit();
    if (!toolkit.Complete())
        return;
    if (!control.GetHandle()) {
        // Given its rules while it is being made, as a validator passed to
        // its constructor is: it is watched once it has its native field.
        control.CallAfter([&control, take, tell] { Watch(control, take, tell); });
        return;
    }
    Native* editable = EditableOf(control);
    if (!editable || toolkit.data(editable, WatchedKey))
        return;
    auto* watch = new d2aNumberInsertion(control, std::move(take), std::move(tell));
    // Connected before the field's own handling, which a spin control
    // uses to drop what it does not take; the watch goes with the field.
    watch->m_insertHandler =
        toolkit.connect(editable, "insert-text", reinterpret_cast<Callback>(&OnInsert), watch, &Forget, 0);
    toolkit.connect(editable, "delete-text", reinterpret_cast<Callback>(&OnDelete), watch, nullptr, 0);
    toolkit.setData(editable, WatchedKey, watch);
}

void d2aNumberInsertion::WatchValidated(wxWindow& field)
{
    const auto take = [&field](const wxString& inserted, const wxString& text,
                               int pos) -> std::optional<wxString> {
        const auto* rule = dynamic_cast<const Rule*>(field.GetValidator());
        if (!rule)
            return inserted;
        const wxString shown = rule->Inserted(inserted);
        if (rule->Refuses(text.Left(size_t(pos)) + shown + text.Mid(size_t(pos))))
            return std::nullopt;
        return shown;
    };
    Watch(field, take, [&field] {
        if (const auto* rule = dynamic_cast<const Rule*>(field.GetValidator()))
            rule->Tell(field);
    });
}

void d2aNumberInsertion::Forget(void* self, void*)
{
    delete static_cast<d2aNumberInsertion*>(self);
}

void d2aNumberInsertion::OnDelete(void* editable, int start, int end, void* self)
{
    auto* watch = static_cast<d2aNumberInsertion*>(self);
    watch->m_replaced = Toolkit().Text(editable, start, end);
    watch->m_replacedAt = start;
    // A paste or a key over a selection inserts right after it takes the
    // selection out, in the same turn of the event loop; a deletion alone
    // (Backspace) is forgotten by the next turn.
    watch->m_control.CallAfter([watch] {
        watch->m_replaced.clear();
        watch->m_replacedAt = -1;
    });
}

void d2aNumberInsertion::OnInsert(void* editable, char* text, int length, int* position, void* self)
{
    auto* watch = static_cast<d2aNumberInsertion*>(self);
    const Editables& toolkit = Toolkit();
    const wxString replaced = watch->m_replaced;
    const int replacedAt = watch->m_replacedAt;
    watch->m_replaced.clear();
    watch->m_replacedAt = -1;

    const wxString inserted = wxString::FromUTF8(text, length < 0 ? std::strlen(text) : size_t(length));
    // Keys typed on before the refusal shows belong behind the refused
    // text: they go nowhere, as the refused text does, and the field keeps
    // what it had before it.
    const std::optional<wxString> taken =
        watch->m_telling ? std::nullopt : watch->m_take(inserted, toolkit.Text(editable, 0, -1), *position);
    if (taken && *taken == inserted)
        return;
    toolkit.stop(editable, "insert-text");
    toolkit.block(editable, watch->m_insertHandler);
    if (taken) {
        toolkit.Insert(editable, *taken, position);
    } else if (!replaced.empty() && replacedAt >= 0) {
        int at = replacedAt;
        toolkit.Insert(editable, replaced, &at);
    }
    toolkit.unblock(editable, watch->m_insertHandler);
    if (taken || !watch->m_tell || watch->m_telling)
        return;
    // Told once the toolkit is done with the gesture: a message shown from
    // inside the insertion would run its loop in the middle of it. The keys
    // typed on meanwhile go nowhere: an Enter would take what the field
    // holds, or answer the message before the user saw it. The field may
    // go before it is told (a grid drops the cell editor it replaced):
    // the watch goes with it. Once the message comes, no key reaches the
    // field before it is answered, and what the field is given then (its
    // value shown again) goes in.
    watch->m_telling = true;
    auto ahead = std::make_shared<d2aKeysAhead>();
    const wxWeakRef<wxWindow> control(&watch->m_control);
    wxTheApp->CallAfter([control, watch, ahead] {
        if (!control)
            return;
        watch->m_telling = false;
        ahead->Renew();
        watch->m_tell();
    });
}
