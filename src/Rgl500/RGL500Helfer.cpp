/*
 * Supplies the label table of an enum value, fills a result record with its report and two
 * parallel text lists, and hands out two layout strings that are built once and shared.
 */
#include "Rgl500/RGL500Helfer.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>

namespace
{

const char* const r500RglTypTexte[] = {PTR_("RGL500-A"), PTR_("RGL500-B"), PTR_("RGL500-C")};

} // namespace

const r500Labels& r500RglTyp::Labels()
{
    static const r500Labels labels{r500RglTypTexte, Anzahl};
    return labels;
}

r500RglTyp::r500RglTyp(uint8_t wert) : r500WertEnum("", wert, Labels()) {}

void r500ErzInfo::Set(bool fehlerfrei, const wxString& bericht, const std::vector<ZOArrayString>& anfKurz,
                      const std::vector<ZOArrayString>& anfLang)
{
    wxASSERT_MSG(anfKurz.size() == anfLang.size(), "anz == anfLang.size()");
    m_Fehlerfrei = fehlerfrei;
    m_Bericht = bericht;
    m_AnfKurz = anfKurz;
    m_AnfLang = anfLang;
    // Cuts or pads the second list so that one index fits both, even where the assert is compiled
    // out.
    m_AnfLang.resize(anfKurz.size());
}

const wxString& r500Bericht::Trenner()
{
    static const wxString text(30, '-');
    return text;
}

const wxString& r500Bericht::Einzug()
{
    static const wxString text(4, ' ');
    return text;
}
