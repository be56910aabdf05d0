/*
 * Keeps one weak reference per slot in a function-local static array; replacing or clearing a slot
 * also destroys the window it still refers to.
 */
#include <derav2a/canvas/src/drawing/d2aSharedDialogs.h>

d2aSharedDialogs::Slots& d2aSharedDialogs::TheSlots()
{
    static Slots slots;
    return slots;
}

wxWindow* d2aSharedDialogs::Get(d2aSharedDialog slot)
{
    return TheSlots()[static_cast<std::size_t>(slot)].get();
}

void d2aSharedDialogs::Set(d2aSharedDialog slot, wxWindow* dialog)
{
    wxWeakRef<wxWindow>& kept = TheSlots()[static_cast<std::size_t>(slot)];
    if (kept && kept.get() != dialog)
        kept->Destroy();
    kept = dialog;
}

void d2aSharedDialogs::DestroyAll()
{
    for (wxWeakRef<wxWindow>& kept : TheSlots()) {
        if (kept)
            kept->Destroy();
        // Destroy may delete a top-level window later, so the slot is emptied at once.
        kept = nullptr;
    }
}
