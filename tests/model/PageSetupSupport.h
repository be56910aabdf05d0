// What the tests of both controller families share about a drawing's page
// setup: one that differs from the habitat's in every part a program's
// assignment has to carry over.
#pragma once

#include "model/ZoDrawing.h"

namespace pagesetuptest
{

// Gives the drawing header and footer texts, a page count, an orientation
// and a margin of its own, and answers the page setup it then has.
inline ZoDrawing::PageSetup GiveOwnPageSetup(ZoDrawing& drawing)
{
    ZoDrawing::PageSetup setup = drawing.GetPageSetup();
    setup.header.SetTexts("Anlage", "", "Seite");
    setup.footer.SetTexts("", "Fuss", "");
    setup.pagesx = 3;
    setup.orientation = 2;
    setup.marginTopLeftX = 15;
    drawing.SetPageSetup(setup);
    return setup;
}

} // namespace pagesetuptest
