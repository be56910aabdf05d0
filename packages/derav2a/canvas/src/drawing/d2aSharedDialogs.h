// The modeless canvas dialogs that every drawing's command processor shares:
// made on first use by the menu handling and kept for the rest of the run.
// One registry for the application's lifetime: a new processor must not
// lose track of open dialogs, and a processor that dies (a copied drawing
// dropped again) must not close them under the user.
#pragma once

#include <wx/weakref.h>
#include <wx/window.h>

#include <array>
#include <cstddef>

enum class d2aSharedDialog : std::size_t {
    Tools,
    Style,
    Layers,
    LayerOrder,
    Snap,
    Identify,
    CoordinateEntry,
    Measure,
    PathSettings,
    Settings,
    Transform,
    Structure,
    LayersModeless,
    Count
};

class d2aSharedDialogs
{
public:
    // The dialog kept for the slot; null when none was made or it was
    // destroyed meanwhile (the user closed it for good).
    static wxWindow* Get(d2aSharedDialog slot);
    // Keeps the dialog for the slot; a different dialog kept before is
    // destroyed.
    static void Set(d2aSharedDialog slot, wxWindow* dialog);
    // Destroys every kept dialog (at the end of the canvas module).
    static void DestroyAll();

private:
    using Slots = std::array<wxWeakRef<wxWindow>, static_cast<std::size_t>(d2aSharedDialog::Count)>;
    static Slots& TheSlots();
};
