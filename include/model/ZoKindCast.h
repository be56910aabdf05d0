// wxDynamicCast with its answer kept per class: whether an object is of a
// kind depends on its class alone, so each kind remembers the answer for
// the classes it was asked about. The connection check asks for the kind
// of every pin's element again and again, and each wxDynamicCast walks the
// class's whole chain of base classes.
#pragma once

#include <wx/object.h>

#include <cstddef>
#include <cstdint>

namespace zokind
{

// The answers of one kind, by class; a class that meets another's place
// takes it over.
class Antworten
{
public:
    bool IsKindOf(const wxClassInfo* klasse, const wxClassInfo* art)
    {
        Eintrag& e = m_Eintraege[(reinterpret_cast<std::uintptr_t>(klasse) >> 4) % Anz];
        if (e.klasse != klasse)
            e = {klasse, klasse->IsKindOf(art)};
        return e.ist;
    }

private:
    static constexpr std::size_t Anz = 64;
    struct Eintrag {
        const wxClassInfo* klasse = nullptr;
        bool ist = false;
    };
    Eintrag m_Eintraege[Anz];
};

} // namespace zokind

// The object as a T, or null when it is none (or null itself).
template <class T> T* ZoKindCast(const wxObject* objekt)
{
    if (!objekt)
        return nullptr;
    thread_local zokind::Antworten antworten;
    if (!antworten.IsKindOf(objekt->GetClassInfo(), wxCLASSINFO(T)))
        return nullptr;
    return static_cast<T*>(const_cast<wxObject*>(objekt));
}
