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
// time a class is asked. A class has two places: where the addresses of
// the classes in use fall depends on how the program is linked, and two
// classes asked in turn that shared one place would replace each other on
// every ask. A class asked anew takes the first place and moves its
// holder to the second.
template <class V> class NachKlasse
{
public:
    template <class Bestimme> V Wert(const wxClassInfo* klasse, Bestimme&& bestimme)
    {
        Eintrag* e = &m_Eintraege[Platz(klasse)];
        if (e[0].klasse == klasse)
            return e[0].wert;
        if (e[1].klasse == klasse)
            return e[1].wert;
        return Neu(e, klasse, bestimme);
    }

private:
    // 64 places, two for a class: the top bits of the address's product.
    static constexpr std::size_t Anz = 64;
    struct Eintrag {
        const wxClassInfo* klasse = nullptr;
        V wert{};
    };
    static std::size_t Platz(const wxClassInfo* klasse)
    {
        return std::size_t((reinterpret_cast<std::uintptr_t>(klasse) * 0x9E3779B97F4A7C15ull) >> 58) &
               ~std::size_t(1);
    }
    // Out of line, so that the look-up of a known class stays small enough
    // to be inlined where it is asked.
    template <class Bestimme>
    [[gnu::noinline]] static V Neu(Eintrag* e, const wxClassInfo* klasse, Bestimme& bestimme)
    {
        e[1] = e[0];
        e[0] = {klasse, bestimme(klasse)};
        return e[0].wert;
    }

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
