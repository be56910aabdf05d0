// The look-ups of a controller's list of function blocks by place and by
// id, for every controller model; idOf gives a block's id as the model
// numbers it.
#pragma once

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/debug.h>

#include <algorithm>
#include <vector>

template <class Funk> Funk* FunkAnStelle(const std::vector<d2aSmrtPtr<Funk>>& funks, int i)
{
    return i >= 0 && i < int(funks.size()) ? funks[size_t(i)].Get() : nullptr;
}

// A missing id is a fault of the caller (asserted); null then.
template <class Funk, class IdOf>
Funk* FunkMitId(const std::vector<d2aSmrtPtr<Funk>>& funks, int id, IdOf idOf)
{
    for (const d2aSmrtPtr<Funk>& funk : funks)
        if (idOf(*funk) == id)
            return funk.Get();
    wxFAIL_COND_MSG("i < anz", "i < anz");
    return nullptr;
}

template <class Funk, class IdOf>
bool HatFunkMitId(const std::vector<d2aSmrtPtr<Funk>>& funks, int id, IdOf idOf)
{
    return std::any_of(funks.begin(), funks.end(),
                       [id, &idOf](const d2aSmrtPtr<Funk>& funk) { return idOf(*funk) == id; });
}
