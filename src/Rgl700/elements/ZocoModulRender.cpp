// The standard module symbol: a white box between the pin stubs, the head
// with type name, designation and number, and the pin rows with their
// texts.
#include "Rgl700/elements/ZocoModul.h"

#include "ZocoModulStyle.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aHitTestRectangle.h>
#include <derav2a/canvas/d2aIterC.h>

namespace
{

// The pass that leaves out every text of modules.
constexpr std::int32_t OhneTexte = 0x200;

constexpr int AlignLinks = wxMINX;
constexpr int AlignRechts = wxMAXX;
constexpr int AlignKopfLinks = wxMINX | wxMINY;
constexpr int AlignKopfRechts = wxMAXX | wxMINY;

void Rechteck(d2aVertexList& list, double x0, double y0, double x1, double y1)
{
    list.push_back(new d2aLineSegment(x0, y0));
    list.push_back(new d2aLineSegment(x1, y0));
    list.push_back(new d2aLineSegment(x1, y1));
    list.push_back(new d2aLineSegment(x0, y1));
}

} // namespace

void r700ZocoModul::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    const bool texte = (ic.GetRenderPass() & OhneTexte) != OhneTexte;
    const double rechts = m_width - 200;

    drawer->SetDrawerStroke(r700ModulStyle::Black());
    drawer->SetDrawerFill(*d2aStockFillWhite);
    drawer->DrawRoundedRectangle(200, 0, rechts - 200, m_height, 0);

    d2aVertexList clip;
    Rechteck(clip, 200, 0, rechts, m_height);
    drawer->ExtendAndPushClippingRegion(&clip);
    drawer->SetDrawerStroke(GetArt() == VexaGeraet ? r700ModulStyle::Cyan() : r700ModulStyle::Yellow());
    drawer->SetDrawerFill(*d2aStockFillBlack);
    drawer->SetFont(r700ModulStyle::FontBold());
    if (texte) {
        drawer->DrawText(m_TypName, 275, 100, AlignKopfLinks);
        drawer->DrawText(m_bez, 275, 425, AlignKopfLinks);
    }
    drawer->SetDrawerStroke(r700ModulStyle::Black());
    drawer->SetDrawerFill(*d2aStockFillTransparent);
    drawer->SetFont(r700ModulStyle::FontRegular());
    if (texte)
        drawer->DrawText(m_numText, m_width - 275, 100, AlignKopfRechts);
    drawer->PopClippingRegion();

    for (const FPinData& d : m_FipDatas) {
        if (!d.m_Show)
            continue;
        if (d.m_Pin) {
            drawer->SetDrawerStroke(r700ModulStyle::Black());
            drawer->DrawLine(0, d.m_Y, 200, d.m_Y);
        }
        if (texte) {
            drawer->SetDrawerStroke(d.m_TextStroke ? *d.m_TextStroke : r700ModulStyle::Black());
            drawer->DrawText(d.m_Text, 275, d.m_Y, AlignLinks);
        }
    }
    for (const FPinData& d : m_FopDatas) {
        if (!d.m_Show)
            continue;
        if (d.m_Pin) {
            drawer->SetDrawerStroke(r700ModulStyle::Black());
            drawer->DrawLine(m_width, d.m_Y, rechts, d.m_Y);
        }
        if (texte) {
            drawer->SetDrawerStroke(d.m_TextStroke ? *d.m_TextStroke : r700ModulStyle::Black());
            drawer->DrawText(d.m_Text, m_width - 275, d.m_Y, AlignRechts);
        }
    }
}

bool r700ZocoModul::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    const d2aHitResult result = HitTestRectangle(hitEvent.x, hitEvent.y, 200, 0, m_width - 200, m_height,
                                                 ic.GetTransformedHitMargin());
    hitEvent.SetHitResult(result);
    return result.m_hit != d2aHitResult::HIT_NONE;
}
