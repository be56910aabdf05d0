/*
 * Measures and cuts text in 16-bit units: a character from U+10000 up counts as two, and a cut
 * stops before the first character that no longer fits.
 */
#include "Rgl700/BDBText.h"

namespace
{

int32_t Units(wxUniChar ch)
{
    return ch.GetValue() >= 0x10000 ? 2 : 1;
}

} // namespace

int32_t BDBTextLength(const wxString& text)
{
    int32_t units = 0;
    for (wxUniChar ch : text)
        units += Units(ch);
    return units;
}

wxString BDBTextCut(const wxString& text, int32_t maxUnits)
{
    int32_t units = 0;
    size_t count = 0;
    for (wxUniChar ch : text) {
        if (units + Units(ch) > maxUnits)
            break;
        units += Units(ch);
        ++count;
    }
    return text.Left(count);
}
