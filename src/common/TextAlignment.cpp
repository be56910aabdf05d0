/*
 * Converts alignment flags to a text of wx names joined by '|' and back. Both directions use the
 * one token table, but reading only searches for the names, so their order and separators do not
 * matter.
 */
#include "common/TextAlignment.h"

namespace
{
struct Token {
    uint32_t flag;
    const char* text;
};
// In the order the tokens are written.
const Token kTokens[] = {
    {TextAlign_MinX, "wxMINX"},         {TextAlign_MaxY, "wxMAXY"},
    {TextAlign_MaxX, "wxMAXX"},         {TextAlign_MinY, "wxMINY"},
    {TextAlign_Baseline, "wxBASELINE"}, {TextAlign_BaselineContra, "wxBASELINE_CONTRA"},
};
} // namespace

uint32_t AlignmentFromString(const wxString& text)
{
    uint32_t flags = 0;
    for (const Token& t : kTokens)
        if (t.flag != TextAlign_Baseline && t.flag != TextAlign_BaselineContra && text.Contains(t.text))
            flags |= t.flag;
    // "wxBASELINE" is a part of "wxBASELINE_CONTRA", which wins.
    if (text.Contains("wxBASELINE_CONTRA"))
        flags |= TextAlign_BaselineContra;
    else if (text.Contains("wxBASELINE"))
        flags |= TextAlign_Baseline;
    return flags;
}

wxString AlignmentToString(uint32_t flags)
{
    wxString text;
    // MinX with MaxY gives "wxMINX|wxMAXY"; no flags give an empty text. If both baseline flags
    // are set, both are written, but only the contra one is read back.
    for (const Token& t : kTokens)
        if (flags & t.flag)
            text << t.text << '|';
    if (!text.empty())
        text.RemoveLast();
    return text;
}
