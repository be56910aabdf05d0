/*
 * Picks ink colours by comparing the brightness of the system's window text and window, asked for
 * afresh on each call with nothing kept here. On a light theme the picture inks hand back the
 * caller's colour unchanged.
 */
#include <derav2a/general/d2aThemeInk.h>

#include <wx/settings.h>

namespace
{

// The relative luminance of the colour, 0 to 255.
double Luminance(const wxColour& colour)
{
    return 0.299 * colour.Red() + 0.587 * colour.Green() + 0.114 * colour.Blue();
}

wxColour Blend(const wxColour& from, const wxColour& to, double share)
{
    const auto mix = [share](unsigned char a, unsigned char b) {
        // The difference is taken as int, so a darker target gives a negative step, and 0.5 rounds
        // to the nearest value: 200 towards 100 at 0.55 gives 145.
        return static_cast<unsigned char>(a + (b - a) * share + 0.5);
    };
    return wxColour(mix(from.Red(), to.Red()), mix(from.Green(), to.Green()), mix(from.Blue(), to.Blue()));
}

} // namespace

bool d2aDarkTheme()
{
    return Luminance(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)) >
           Luminance(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
}

wxColour d2aPictureInk(const wxColour& lightInk)
{
    return d2aDarkTheme() ? wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT) : lightInk;
}

wxColour d2aGreyedPictureInk(const wxColour& lightInk)
{
    if (!d2aDarkTheme())
        return lightInk;
    // The share of 0.55 lands slightly nearer the button face than the text.
    return Blend(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT),
                 wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE), 0.55);
}

wxColour d2aPressedPictureInk(const wxColour& lightInk)
{
    return d2aDarkTheme() ? wxColour(0x78, 0xAE, 0xED) : lightInk;
}

wxColour d2aTextOn(const wxColour& background)
{
    // Pure red, at about 76, gets white; pure green, at about 150, gets black.
    return Luminance(background) < 128 ? *wxWHITE : *wxBLACK;
}

wxString d2aColourHex(const wxColour& colour)
{
    return wxString::Format("#%02x%02x%02x", colour.Red(), colour.Green(), colour.Blue());
}
