// The element index of a program drawing.
#include "model/ElementIndex.h"

namespace
{

const r700ElementListe& KeineElemente()
{
    static const r700ElementListe leer;
    return leer;
}

} // namespace

void r700ElementIndex::AddArt(int anzahl)
{
    m_Arten.emplace_back(size_t(anzahl < 0 ? 0 : anzahl) + 1);
}

void r700ElementIndex::Append(r700ElementIndex&& other)
{
    if (m_Arten.empty()) {
        m_Arten = std::move(other.m_Arten);
    } else {
        for (auto& art : other.m_Arten)
            m_Arten.push_back(std::move(art));
    }
    other.m_Arten.clear();
}

int r700ElementIndex::GetAnzahl(int art) const
{
    if (art < 0 || size_t(art) >= m_Arten.size())
        return -1;
    return int(m_Arten[size_t(art)].size()) - 1;
}

bool r700ElementIndex::Add(int art, int nr, Zoco* element)
{
    if (nr < 0 || nr > GetAnzahl(art))
        return false;
    r700ElementListe& slot = m_Arten[size_t(art)][size_t(nr)];
    // A channel is mostly shown a few times: room for those at once, so a
    // save's index does not grow each slot step by step.
    if (slot.empty())
        slot.reserve(4);
    slot.emplace_back(element);
    return true;
}

const r700ElementListe& r700ElementIndex::GetElemente(int art, int nr) const
{
    if (nr < 0 || nr > GetAnzahl(art))
        return KeineElemente();
    return m_Arten[size_t(art)][size_t(nr)];
}
