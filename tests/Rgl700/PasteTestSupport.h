// Two RGL700 drawings for the paste tests: in the source a comparison block
// takes input 2 (analog, temperature) at its input A by a wire; in the
// target input 2 is digital and wired to a block of its own, so a paste
// cannot put the source's input 2 there.
#pragma once

#include "ConnTestSupport.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"

namespace rgltest
{

struct PasteZeichnungen {
    PasteZeichnungen()
    {
        r700FunkVergleich::Registriere();
        r700Eingang& e = Eingang(quelle, 2);
        e.SetTyp(r700Eingang::Analog);
        e.SetMessgr(1);
        auto* block = quelle.Block<r700FunkVergleich>();
        element = quelle.Element<r700ZocoEingang>(2);
        quelle.Draht(ConnZeichnung::Pin(*element), ConnZeichnung::Pin(*block, block->GetWertA()));
        Eingang(ziel, 2).SetTyp(r700Eingang::Digital);
        auto* zielBlock = ziel.Block<r700FunkVergleich>();
        auto* zielElement = ziel.Element<r700ZocoEingang>(2);
        ziel.Draht(ConnZeichnung::Pin(*zielElement), ConnZeichnung::Pin(*zielBlock, zielBlock->GetWertA()));
        EXPECT_EQ(quelle.Pruefe().fehler, 0) << quelle.Report();
        EXPECT_EQ(ziel.Pruefe().fehler, 0) << ziel.Report();
    }
    static r700Eingang& Eingang(ConnZeichnung& z, int nr) { return (*z.Rgl().GetEingaenge())[size_t(nr)]; }

    ConnZeichnung quelle;
    ConnZeichnung ziel;
    r700ZocoEingang* element = nullptr;
};

} // namespace rgltest
