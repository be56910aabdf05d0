// Designation texts looked up once for a whole check: while a scope lives on
// a thread, the texts that come from the catalog (the standard designations
// of blocks and devices by type and number, the "Fehler" of a designation
// past its list) are looked up at their first use and kept. A check of the
// whole program asks every channel, block and device for its designation,
// and the language does not change within one check. Outside a scope every
// text is looked up as it is asked for, so a change of language shows at
// once; scopes nest, an inner one using the texts of the outermost.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <unordered_map>

class r700BezTexteScope
{
public:
    // The kinds of kept texts; a key is the kind and two numbers.
    enum Art : std::uint32_t { Fehler = 0, FunkStd = 1, VexaGeStd = 2 };

    r700BezTexteScope();
    ~r700BezTexteScope();
    r700BezTexteScope(const r700BezTexteScope&) = delete;
    r700BezTexteScope& operator=(const r700BezTexteScope&) = delete;

    // The text of art for a and b: kept from its first use while a scope
    // lives, made by mache() on every use otherwise.
    template <class Mache> static wxString Text(Art art, std::uint16_t a, std::uint8_t b, Mache&& mache)
    {
        const wxString* text = Gehalten(art, a, b, mache);
        return text ? *text : mache();
    }
    // The kept text itself, which stays while the scope lives; null outside
    // a scope.
    template <class Mache>
    static const wxString* Gehalten(Art art, std::uint16_t a, std::uint8_t b, Mache&& mache)
    {
        r700BezTexteScope* scope = Aktiv();
        if (!scope)
            return nullptr;
        const std::uint32_t key = (std::uint32_t(art) << 24) | (std::uint32_t(a) << 8) | b;
        if (const auto it = scope->m_Texte.find(key); it != scope->m_Texte.end())
            return &it->second;
        return &scope->m_Texte.emplace(key, mache()).first->second;
    }

    // The translated "Fehler" that stands for a designation past its list.
    static wxString FehlerText();
    // The kept "Fehler" itself; null outside a scope.
    static const wxString* FehlerGehalten();

private:
    static r700BezTexteScope*& Aktiv();

    // Whether an outer scope keeps the texts.
    bool m_Innen = false;
    std::unordered_map<std::uint32_t, wxString> m_Texte;
    // The kept "Fehler", once asked for.
    const wxString* m_Fehler = nullptr;
};
