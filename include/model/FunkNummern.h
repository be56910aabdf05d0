// Block numbers made unique: the blocks keep their order, a block whose
// number lies in 1..n and is still free keeps it, every other block gets
// the lowest free number. Every controller model numbers its blocks so.
#pragma once

#include <vector>

template <class Funk> void RenumberByNr(const std::vector<Funk*>& funks)
{
    const int anz = int(funks.size());
    std::vector<bool> vergeben(funks.size() + 1, false);
    // Every number below frei is taken.
    int frei = 1;
    for (Funk* funk : funks) {
        int nr = int(funk->GetNr());
        if (nr < 1 || nr > anz || vergeben[size_t(nr)]) {
            while (vergeben[size_t(frei)])
                ++frei;
            nr = frei;
            funk->SetNr(nr);
        }
        vergeben[size_t(nr)] = true;
    }
}
