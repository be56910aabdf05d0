// Labels of the block-variable pins that the older controller's blocks and
// the terminals of controllers and devices show beside their pins.
#include "model/Zoco.h"

#include "model/ZoPin.h"

#include "common/ZoSprachSetup.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aFont.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aIterC.h>

#include <wx/intl.h>

#include <array>

namespace
{

// Render pass that leaves labels out.
constexpr std::int32_t NoLabelsPass = 0x200;

// Message ids by output kind; kind 1 writes none.
constexpr std::array<const char*, 5> AusArtIds = {"ERROR", "ERROR", wxTRANSLATE("(Schaltausg.)"),
                                                  wxTRANSLATE("(Drehz.ausg.)"), wxTRANSLATE("(Mischerausg.)")};

std::array<wxString, 5>& AusArtTexte()
{
    // Built on first use, so the table exists however early the language step runs. Until then it
    // holds the untranslated ids.
    static std::array<wxString, 5> texte = {AusArtIds[0], AusArtIds[1], AusArtIds[2], AusArtIds[3],
                                            AusArtIds[4]};
    return texte;
}

// The texts below output pins follow the program language.
ZO_SPRACH_SCHRITT_MODULE(ZocoAusArtModule, ZoSprachSetup::RangEinheiten, "Zoco::TranslateAusArtTexte",
                         Zoco::TranslateAusArtTexte);

} // namespace

void Zoco::TranslateAusArtTexte()
{
    for (std::size_t i = 0; i < AusArtIds.size(); ++i)
        AusArtTexte()[i] = wxGetTranslation(AusArtIds[i]);
}

wxString Zoco::GetAusArtText(std::int32_t outputKind)
{
    // Kinds outside 0 to 4, such as -1 or 5, fall back to the first entry. The size is cast to a
    // signed type so that both sides compare as signed numbers.
    if (outputKind < 0 || outputKind >= static_cast<std::int32_t>(AusArtIds.size()))
        return AusArtTexte()[0];
    return AusArtTexte()[outputKind];
}

void Zoco::DrawFunkPinLabel(d2aIterC& ic, FunkPin* pin)
{
    if (!pin || (ic.GetRenderPass() & NoLabelsPass))
        return;
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    drawer->SetDrawerStroke(pin->GetLabelStroke());
    if (auto* in = wxDynamicCast(pin, FunkInPin)) {
        wxString text = in->GetLabel();
        // The source is added to the label only when it isn't hidden and has a text.
        if (!in->GetHideSource() && !in->GetSourceText().empty())
            text += in->GetSourceText();
        // Starts 275 from the left edge, which is 75 inside the outline's side at 200. Output
        // labels mirror this: a width of 2000 ends them at 1725.
        drawer->DrawText(text, 275, in->GetY(), wxMINX);
        return;
    }
    auto* out = wxDynamicCast(pin, FunkOutPin);
    if (!out)
        return;
    drawer->DrawText(out->GetLabel(), m_width - 275, out->GetY(), wxMAXX);
    if (out->GetOutputKind() == 1)
        return;
    if (d2aDefaultFontSmall)
        drawer->SetFont(*d2aDefaultFontSmall);
    // The offset of 225 stays below the row distance of 300, so this second text starts before the
    // next pin's row.
    drawer->DrawText(GetAusArtText(out->GetOutputKind()), m_width - 275, out->GetY() + 225, wxMAXX);
    // The drawer keeps its font between calls, so the default is put back for the next label.
    if (d2aDefaultFont)
        drawer->SetFont(*d2aDefaultFont);
}

void Zoco::DrawFunkPins(d2aIterC& ic)
{
    if (!HasChildren())
        return;
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    // All lines are drawn before the first label, because DrawFunkPinLabel changes the drawer's
    // stroke. In a single loop, later lines would take on the label stroke of the pin before.
    for (const d2aCanvasObjectPtr& child : *GetChildObjectList())
        if (auto* pin = wxDynamicCast(child.Get(), FunkPin))
            drawer->DrawLine(pin->GetX(), pin->GetY(), pin->GetLabelX(), pin->GetY());
    for (const d2aCanvasObjectPtr& child : *GetChildObjectList())
        if (auto* pin = wxDynamicCast(child.Get(), FunkPin))
            DrawFunkPinLabel(ic, pin);
}
