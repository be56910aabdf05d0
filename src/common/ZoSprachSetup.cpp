#include "common/ZoSprachSetup.h"

#include <algorithm>

namespace
{

struct Eintrag {
    int rang;
    const char* name;
    ZoSprachSetup::Schritt schritt;
};

// A function-local list: modules may add steps before any other static of
// this file exists.
std::vector<Eintrag>& Liste()
{
    static std::vector<Eintrag> liste;
    return liste;
}

} // namespace

namespace ZoSprachSetup
{

void AddSchritt(int rang, const char* name, Schritt schritt)
{
    std::vector<Eintrag>& liste = Liste();
    if (std::any_of(liste.begin(), liste.end(), [schritt](const Eintrag& e) { return e.schritt == schritt; }))
        return;
    // Stable for equal ranks: behind the last step of the same rank.
    auto pos = std::upper_bound(liste.begin(), liste.end(), rang,
                                [](int r, const Eintrag& e) { return r < e.rang; });
    liste.insert(pos, {rang, name, schritt});
}

void Run()
{
    // A copy: a step may add further steps without invalidating the loop.
    const std::vector<Eintrag> liste = Liste();
    for (const Eintrag& e : liste)
        e.schritt();
}

std::vector<const char*> GetNamen()
{
    std::vector<const char*> namen;
    for (const Eintrag& e : Liste())
        namen.push_back(e.name);
    return namen;
}

} // namespace ZoSprachSetup
