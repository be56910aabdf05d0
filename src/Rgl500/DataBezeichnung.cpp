/*
 * Translates the designation tables on demand and holds a designation as three small numbers:
 * group, number and index. A language change merely raises a shared counter; a table notices at
 * its next Get that its own count is out of date and translates again. Loading takes the numbers
 * without looking at the lists, and BezInBereich is what fits them in.
 */
#include "Rgl500/DataBezeichnung.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include "common/ZOArrayString.h"
#include "common/ZoSprachSetup.h"

#include <array>

namespace
{

int& r500TextTabellenStand()
{
    static int stand = 0;
    return stand;
}

ZO_SPRACH_SCHRITT_MODULE(r500TextTabellenModule, ZoSprachSetup::RangEingaenge, "r500TextTabellen",
                         r500TextTabelle::SpracheGeaendert)

} // namespace

void r500TextTabelle::SpracheGeaendert()
{
    ++r500TextTabellenStand();
}

const wxArrayString& r500TextTabelle::Get() const
{
    // The result lives in the table, so a reference returned earlier shows the new language after
    // the next Get.
    if (m_Stand != r500TextTabellenStand()) {
        m_Uebersetzt = ZOArrayString(m_Anz, m_Texte,
                                     m_Art == Prefixed ? ZOArrayString::TranslatePrefixed
                                                       : ZOArrayString::TranslatePlain);
        m_Stand = r500TextTabellenStand();
    }
    return m_Uebersetzt;
}

void r500Bezeichnung::Reset()
{
    m_BezGrp = m_BezNr = m_BezIdx = 0;
}

void r500Bezeichnung::SetBez(uint8_t grp, uint8_t nr, uint8_t idx)
{
    m_BezGrp = grp;
    m_BezNr = nr;
    m_BezIdx = idx;
}

void r500Bezeichnung::SaveBez(d2aIOHandlerXMLWrite& writer) const
{
    writer.WriteAttribute("bgrp", int32_t(m_BezGrp));
    writer.WriteAttribute("bnr", int32_t(m_BezNr));
    writer.WriteAttribute("bidx", int32_t(m_BezIdx));
}

void r500Bezeichnung::LoadBez(d2aIOHandlerXMLPull& reader)
{
    m_BezGrp = uint8_t(reader.RequireAttributeValueNumber<int32_t>("bgrp"));
    m_BezNr = uint8_t(reader.RequireAttributeValueNumber<int32_t>("bnr"));
    m_BezIdx = uint8_t(reader.RequireAttributeValueNumber<int32_t>("bidx"));
}

wxString r500Bezeichnung::BezText(const wxArrayString& liste, int nr, int idx)
{
    // A number outside the list gives an empty text, even with an index.
    if (nr < 0 || size_t(nr) >= liste.size())
        return wxString();
    return MitIndex(liste[size_t(nr)], idx);
}

wxString r500Bezeichnung::MitIndex(const wxString& text, int idx)
{
    if (idx <= 0)
        return text;
    // The digits without a formatted print: the checks and lists ask for
    // every designation.
    std::array<wchar_t, 12> ziffern{};
    size_t n = ziffern.size();
    // The digits are filled in from the back: 42 puts '2' at 11 and '4' at 10, and n = 10 leaves
    // two characters to append.
    for (unsigned rest = unsigned(idx); rest != 0; rest /= 10)
        ziffern[--n] = wchar_t(L'0' + rest % 10);
    wxString mitIndex = text;
    mitIndex.append(ziffern.data() + n, ziffern.size() - n);
    return mitIndex;
}

size_t r500Bezeichnung::GetBezListeAnz(size_t grp) const
{
    const std::vector<wxArrayString>& listen = GetBezListen();
    // A group that does not exist counts as empty, so BezInBereich can treat both alike.
    return grp < listen.size() ? listen[grp].size() : 0;
}

bool r500Bezeichnung::BezInBereich()
{
    bool geaendert = false;
    size_t anz = GetBezListeAnz(m_BezGrp);
    // Group 5 of four lists becomes group 0. The count must then be read again, because with the
    // old 0 any number would be dropped below.
    if (m_BezGrp != 0 && anz == 0) {
        m_BezGrp = 0;
        geaendert = true;
        anz = GetBezListeAnz(0);
    }
    if (m_BezNr >= anz) {
        // A number that is already 0 in an empty list is not reported as a change.
        geaendert = geaendert || m_BezNr != 0;
        m_BezNr = 0;
    }
    if (m_BezIdx > 9) {
        m_BezIdx = 0;
        geaendert = true;
    }
    return geaendert;
}
