/*
 * Keeps a registry of drawing kinds by name, which a kind built from a new name enters under a
 * fresh id. The accessors at the end build the framework's kinds on their first call, and
 * GetItemByName finds a kind by its name.
 */
#include <derav2a/canvas/d2aDrawingId.h>

#include <wx/debug.h>
#include <wx/utils.h>

#include <map>

namespace
{

// Name to kind, kept as copies: a kind made on the stack may end first.
std::map<wxString, d2aDrawingId>& DrawingIdRegistry()
{
    static std::map<wxString, d2aDrawingId> registry;
    return registry;
}

} // namespace

d2aDrawingId::d2aDrawingId() : m_id(d2aDrawingId_noId().m_id), m_name(d2aDrawingId_noId().m_name) {}

d2aDrawingId::d2aDrawingId(const wxString& name) : m_id(wxNewId()), m_name(name)
{
    // Both members are set before the body runs, so the copy in the map has the same id and
    // compares equal to this object.
    if (!DrawingIdRegistry().emplace(name, *this).second)
        wxFAIL_MSG("duplicate id");
}

const d2aDrawingId& d2aDrawingId::GetItemByName(const wxString& name)
{
    // The framework's own kinds are registered before anything is looked up.
    d2aDrawingId_noId();
    d2aDrawingId_cameleonrefs();
    d2aDrawingId_normal();
    d2aDrawingId_physical();
    d2aDrawingId_programming();
    d2aDrawingId_appearances();
    const auto found = DrawingIdRegistry().find(name);
    return found != DrawingIdRegistry().end() ? found->second : d2aDrawingId_noId();
}

// The accessor's own name becomes the registered one, such as "d2aDrawingId_normal", so renaming
// an accessor also changes the name its kind is looked up by.
#define D2A_DRAWING_ID(Name)                                                                                 \
    const d2aDrawingId& Name()                                                                               \
    {                                                                                                        \
        static const d2aDrawingId id(#Name);                                                                 \
        return id;                                                                                           \
    }
D2A_DRAWING_ID(d2aDrawingId_normal)
D2A_DRAWING_ID(d2aDrawingId_physical)
D2A_DRAWING_ID(d2aDrawingId_programming)
D2A_DRAWING_ID(d2aDrawingId_appearances)
D2A_DRAWING_ID(d2aDrawingId_cameleonrefs)
D2A_DRAWING_ID(d2aDrawingId_noId)
#undef D2A_DRAWING_ID
