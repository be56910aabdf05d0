// Alignment flags of canvas texts and their text form in files and settings.
#pragma once

#include <wx/string.h>

#include <cstdint>

enum TextAlignFlag : uint32_t {
    TextAlign_MinX = 0x01,
    TextAlign_MaxX = 0x02,
    TextAlign_MinY = 0x04,
    TextAlign_MaxY = 0x08,
    TextAlign_Baseline = 0x10,
    TextAlign_BaselineContra = 0x20,
};

// Each token found anywhere in the text sets its flag: "wxMINX", "wxMAXX",
// "wxMINY", "wxMAXY", and "wxBASELINE_CONTRA" or else "wxBASELINE"
// ("wxMIDX" and "wxMIDY" set nothing). Never fails.
uint32_t AlignmentFromString(const wxString& text);
// The tokens of the set flags joined by "|", in the order wxMINX, wxMAXY,
// wxMAXX, wxMINY, wxBASELINE, wxBASELINE_CONTRA; empty for no flag.
wxString AlignmentToString(uint32_t flags);
