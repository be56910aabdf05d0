// How every controller shows in the project drawing: a body between its
// input and output pins with its designation and number, a stub on each
// pin and the pins' labels.
#include "model/RGLGeneric.h"

#include "model/ZoDrawResources.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aIterC.h>

namespace
{

// The drawing pass that leaves the element's texts out.
constexpr int ReglerOhneTexte = 0x200;

} // namespace

void Regler::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    drawer->SetDrawerStroke(*d2aStockStrokeBlack);
    drawer->SetDrawerFill(*d2aStockFillWhite);
    drawer->DrawRoundedRectangle(200, 0, m_width - 400, m_height, 0);
    // The designation stands in yellow on its own black box, as a module's
    // title does on its head.
    drawer->SetDrawerStroke(ZoGetStrokeModule());
    drawer->SetDrawerFill(*d2aStockFillBlack);
    drawer->SetFont(ZoGetFontTitle());
    if (!(ic.GetRenderPass() & ReglerOhneTexte))
        drawer->DrawText(m_bez, 275, 425, wxMINX | wxMINY, true);
    drawer->SetDrawerStroke(*d2aStockStrokeBlack);
    drawer->SetDrawerFill(*d2aStockFillNull);
    if (!(ic.GetRenderPass() & ReglerOhneTexte))
        drawer->DrawText(m_numText, m_width - 275, 100, wxMAXX | wxMINY, false);
    drawer->SetFont(ZoGetFontText());
    DrawFunkPins(ic);
}
