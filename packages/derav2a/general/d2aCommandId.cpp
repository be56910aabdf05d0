#include <derav2a/general/d2aCommandId.h>

#include <wx/debug.h>
#include <wx/intl.h>

#include <unordered_set>

namespace
{

struct NameHash {
    size_t operator()(const wxString& name) const { return std::hash<std::wstring>()(name.ToStdWstring()); }
};

std::unordered_set<wxString, NameHash>& CommandIdNames()
{
    static std::unordered_set<wxString, NameHash> ids(100);
    return ids;
}

} // namespace

d2aCommandId::d2aCommandId(const wxString& name) : m_name(name)
{
    // Names stay when an id dies (a group's own id dies with the group);
    // group names carry a fresh number, so they never meet a stale entry.
    const bool added = CommandIdNames().insert(name).second;
    wxASSERT_MSG(added, _("The command id name '") + name + _("' already exists"));
}
