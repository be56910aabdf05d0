/*
 * Provides a few standard control widths, measured from sample texts, and widens static box sizers
 * so that their captions show whole. The widths lie in one table for the whole program, filled by
 * Init from the main window's font or, if a width is asked for earlier, from the screen with the
 * normal font. The caption functions do not use that table and walk sizers and child windows
 * recursively.
 */
#include "common/ZOStdBreiten.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

#include <wx/dcscreen.h>
#include <wx/settings.h>
#include <wx/window.h>

#include <algorithm>
#include <array>
#include <functional>

namespace
{

// StdAnzahl must stay last: it is the number of widths and sizes the array.
enum StdBreite { StdZahl2, StdKurz, StdAuswahl10, StdBreit6, StdWertEinheit, StdGemeinsam, StdAnzahl };

struct StdBreitenTabelle {
    std::array<int, StdAnzahl> breiten{};
    bool gemessen = false;
};

StdBreitenTabelle& StdBreitenDaten()
{
    static StdBreitenTabelle tabelle;
    return tabelle;
}

// Fills the whole table at once, with pfeil added to each text width. Calling it again overwrites
// the earlier values.
void StdBreitenMessen(const std::function<int(const wxString&)>& extent, int pfeil)
{
    auto& t = StdBreitenDaten();
    t.breiten[StdZahl2] = extent("00") + pfeil;
    t.breiten[StdKurz] = extent("Invers") + pfeil;
    t.breiten[StdAuswahl10] = extent("MMMMMMMMMM") + pfeil;
    t.breiten[StdBreit6] = extent("WWWWWW") + pfeil;
    t.breiten[StdWertEinheit] = std::max({extent(wxString::FromUTF8("-000.0 °C")), extent("50.0 Std"), extent(wxString::FromUTF8("00000 W/m²"))}) + pfeil;
    // Built from two entries set above, which already contain pfeil, so it must come after them
    // and adds nothing.
    t.breiten[StdGemeinsam] = std::max(t.breiten[StdAuswahl10], t.breiten[StdWertEinheit]);
    t.gemessen = true;
}

int StdBreite(StdBreite welche)
{
    // Measures only while the table is empty; a later Init still replaces these values.
    if (!StdBreitenDaten().gemessen) {
        wxScreenDC dc;
        dc.SetFont(*wxNORMAL_FONT);
        StdBreitenMessen([&](const wxString& s) { return dc.GetTextExtent(s).x; },
                         wxSystemSettings::GetMetric(wxSYS_VSCROLL_X) + 16);
    }
    return StdBreitenDaten().breiten[welche];
}

} // namespace

void ZOStdBreiten::Init(wxWindow* mainWindow)
{
    StdBreitenMessen([&](const wxString& s) { return mainWindow->GetTextExtent(s).x; },
                     wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, mainWindow) + mainWindow->FromDIP(16));
}

int ZOStdBreiten::Zahl2()
{
    return StdBreite(StdZahl2);
}
int ZOStdBreiten::KurzeAuswahl()
{
    return StdBreite(StdKurz);
}
int ZOStdBreiten::Auswahl10()
{
    return StdBreite(StdAuswahl10);
}
int ZOStdBreiten::Breit6()
{
    return StdBreite(StdBreit6);
}
int ZOStdBreiten::WertEinheit()
{
    return StdBreite(StdWertEinheit);
}
int ZOStdBreiten::Gemeinsam()
{
    return StdBreite(StdGemeinsam);
}

// Only ever raises the minimum width and keeps the height. A caption of 90 pixels plus a margin of
// 16 lifts a minimum of 80 to 106, while one of 120 stays.
void ZOStdBreiten::CaptionFits(wxStaticBoxSizer& box)
{
    wxStaticBox* frame = box.GetStaticBox();
    const wxString caption = frame->GetLabel();
    if (caption.empty())
        return;
    const int width = frame->GetTextExtent(caption).x + frame->FromDIP(16);
    const wxSize least = box.GetMinSize();
    if (width > least.x)
        box.SetMinSize(wxSize(width, least.y));
}

namespace
{

void CaptionsOfSizerFit(wxSizer& sizer)
{
    if (auto* box = wxDynamicCast(&sizer, wxStaticBoxSizer))
        ZOStdBreiten::CaptionFits(*box);
    // Items holding a window or a spacer have no sizer and are passed over; CaptionsFit reaches
    // the windows.
    for (wxSizerItem* item : sizer.GetChildren())
        if (wxSizer* inner = item->GetSizer())
            CaptionsOfSizerFit(*inner);
}

} // namespace

void ZOStdBreiten::CaptionsFit(wxWindow& window)
{
    if (wxSizer* sizer = window.GetSizer())
        CaptionsOfSizerFit(*sizer);
    // Child windows may have sizers of their own, so each is visited too. Top-level children such
    // as dialogs are left out.
    for (wxWindow* child : window.GetChildren())
        if (!child->IsTopLevel())
            CaptionsFit(*child);
}
