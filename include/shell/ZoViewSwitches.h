// The program-wide display switches of the project views: loaded from the
// settings at start-up, toggled by the "Ansicht" menu (which writes them
// back to the settings object) and read by every project drawing part when
// it paints. Each starts on, as the settings' defaults do.
#pragma once

struct ZoViewSwitches {
    bool pageNumbers = true;
    bool pageGrid = true;
    // The drawing grid shown, with the coarse snapping distance.
    bool gridCoarse = true;
};

// Constant-initialised, so that the drawing part's switches can be bound to
// it before any other initialiser runs.
inline constinit ZoViewSwitches zoViewSwitches;

inline ZoViewSwitches& ZoGetViewSwitches()
{
    return zoViewSwitches;
}
