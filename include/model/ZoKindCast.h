// wxDynamicCast with its answer kept per class: whether an object is of a
// kind depends on its class alone, so each kind remembers the answer for
// the classes it was asked about. The connection checks ask for the kind
// of every pin's element again and again, and each wxDynamicCast walks the
// class's whole chain of base classes.
#pragma once

#include <wx/object.h>

#include <cstddef>
#include <cstdint>

namespace zokind
{

// Answers of type V by class, made by a function of the class the first
// time a class is asked; a class that meets another's place takes it over.
template <class V> class NachKlasse
{
public:
    template <class Bestimme> V Wert(const wxClassInfo* klasse, Bestimme&& bestimme)
    {
        Eintrag& e = m_Eintraege[(reinterpret_cast<std::uintptr_t>(klasse) >> 4) % Anz];
        if (e.klasse != klasse)
            e = {klasse, bestimme(klasse)};
        return e.wert;
    }

private:
    static constexpr std::size_t Anz = 64;
    struct Eintrag {
        const wxClassInfo* klasse = nullptr;
        V wert{};
    };
    Eintrag m_Eintraege[Anz];
};

} // namespace zokind

// The object as a T, or null when it is none (or null itself).
template <class T> T* ZoKindCast(const wxObject* objekt)
{
    if (!objekt)
        return nullptr;
    thread_local zokind::NachKlasse<bool> antworten;
    const bool ist = antworten.Wert(
        objekt->GetClassInfo(), [](const wxClassInfo* klasse) { return klasse->IsKindOf(wxCLASSINFO(T)); });
    return ist ? static_cast<T*>(const_cast<wxObject*>(objekt)) : nullptr;
}
