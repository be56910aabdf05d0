// What the block lists of every controller model share: the blocks in the
// order of their numbers, their controller and slot count, and the look-ups
// by place and by id; IdOf is the member that gives a block's id as the
// model numbers it.
#pragma once

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/debug.h>

#include <algorithm>
#include <vector>

template <class Funk, class Regler, auto IdOf> class FunkListeT
{
public:
    using Liste = std::vector<d2aSmrtPtr<Funk>>;

    void Clear() { m_Funktionen.clear(); }

    int GetAnz() const { return int(m_Funktionen.size()); }
    int GetAnzRgl() const { return m_AnzRgl; }
    // The block at position i (0-based); none outside the list.
    Funk* GetFunk(int i) const { return i >= 0 && i < GetAnz() ? m_Funktionen[size_t(i)].Get() : nullptr; }
    const Liste& GetListe() const { return m_Funktionen; }
    // The first block with the id; none (and the check "i < anz") when no
    // block carries it.
    Funk* GetFunkById(int id) const
    {
        for (const d2aSmrtPtr<Funk>& funk : m_Funktionen)
            if (((*funk).*IdOf)() == id)
                return funk.Get();
        wxFAIL_COND_MSG("i < anz", "i < anz");
        return nullptr;
    }
    bool HatFunkId(int id) const
    {
        return std::any_of(m_Funktionen.begin(), m_Funktionen.end(),
                           [id](const d2aSmrtPtr<Funk>& funk) { return ((*funk).*IdOf)() == id; });
    }
    Regler* GetRegler() const { return m_Regler; }

    // The blocks' memory demand added up; false when a block could not say.
    bool GetRam(int& a, int& b) const
    {
        a = 0;
        b = 0;
        bool ok = true;
        for (const d2aSmrtPtr<Funk>& funk : m_Funktionen)
            ok = funk->GetRam(a, b) && ok;
        return ok;
    }

protected:
    FunkListeT(Regler* regler, int anzRgl) : m_Regler(regler), m_AnzRgl(anzRgl) {}
    ~FunkListeT() = default;

    Liste m_Funktionen;
    Regler* m_Regler;
    int m_AnzRgl;
};
