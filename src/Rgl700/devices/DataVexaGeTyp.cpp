/*
 * Supplies the texts, link masks and standard designations of the device types from parallel
 * tables indexed by type number, so a new type needs an entry at the same position in each. A type
 * outside the tables yields an empty text, a zero mask or an empty list. Texts are stored in
 * German and translated on lookup under one context. Designation number 0 is the separator, so the
 * table entries count from 1.
 */
#include "Rgl700/devices/DataVexaGeTyp.h"

#include "Rgl700/designations/BezTexteScope.h"
#include "codec/DatEeprom.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>
#include <wx/translation.h>

#include <array>
#include <vector>

const char* const r700VexaGeTyp::Labels[12] = {
    PTRNC_("22", "unbenutzt"),        PTRC_("22", "Heizstab HZR"),      PTRC_("22", "Sensor VLS"),
    PTRC_("22", "Thermostat TMK"),    PTRC_("22", "BRENVIK3"),          PTRC_("22", "Stromsensor AMPX"),
    PTRC_("22", "Feuchtesensor HMS"), PTRC_("22", "Pumpengruppe PGK"),  PTRC_("22", "Erweiterung ZBN8"),
    PTRC_("22", "Raumsensor RMF-K9"), PTRC_("22", "Erweiterung KX310"), PTRC_("22", "Steckdose SKT40")};

const char* const r700VexaGeAnbindung::Labels[3] = {PTR_("VEXA-Funk"), PTR_("VEXA-SX"), PTR_("VEXA-CAN")};

// Number of standard designations without the separator. Each value must equal the length of the
// type's row in GeTypStdBez, for example 6 for type 2 and 4 for type 7.
const int32_t GMBezAnz[r700VexaGeTyp::Anz] = {0, 1, 6, 4, 1, 1, 1, 4, 1, 1, 1, 1};

namespace
{

// Device texts share their German words with other texts that translate
// differently, so they have a context of their own.
constexpr const char* Kontext = "22";

wxString Uebersetzt(const char* text)
{
    // Converted once, at the first call. The empty domain in the call below makes wx search all
    // loaded catalogs.
    static const wxString kontext = wxString::FromUTF8(Kontext);
    return wxGetTranslation(wxString::FromUTF8(text), wxString(), kontext);
}

bool GeTypIstTyp(int32_t typ)
{
    return typ >= 0 && typ < r700VexaGeTyp::Anz;
}

constexpr std::array<int, r700VexaGeTyp::Anz> AnbMasken = {0, 3, 2, 3, 2, 2, 2, 3, 2, 3, 3, 1};

using Paar = r700BezList::Paar;

// The standard designations of each type from entry 1 on.
const std::vector<std::vector<Paar>>& GeTypStdBez()
{
    // The empty first row belongs to type 0 and keeps the outer index equal to the type number.
    static const std::vector<std::vector<Paar>> bez = {
        {},
        {{PTRC_("22", "Heizstab"), ""}},
        {{PTRC_("22", "VLS Solar"), ""},
         {PTRC_("22", "VLS Heizkreis"), ""},
         {PTRC_("22", "VLS Kühlkreis"), ""},
         {PTRC_("22", "VLS Ladekreis"), ""},
         {PTRC_("22", "VLS Kaltwasser"), ""},
         {PTRC_("22", "VLS Warmwasser"), ""}},
        {{PTRC_("22", "TMK Heizkörper"), ""},
         {PTRC_("22", "TMK Fußboden"), ""},
         {PTRC_("22", "TMK Wand"), ""},
         {PTRC_("22", "TMK Decke"), ""}},
        {{PTRC_("22", "Frischwasserstation"), ""}},
        {{PTRC_("22", "Stromsensor"), ""}},
        {{PTRC_("22", "Feuchtesensor"), ""}},
        {{PTRC_("22", "Pumpengruppe"), ""},
         {PTRC_("22", "Heizkreis"), ""},
         {PTRC_("22", "Kühlkreis"), ""},
         {PTRNC_("22", "Rücklaufanhebung"), ""}},
        {{PTRC_("22", "Erweiterung"), ""}},
        {{PTRC_("22", "Raumsensor"), ""}},
        {{PTRC_("22", "Erweiterung"), ""}},
        {{PTRC_("22", "Steckdose"), ""}},
    };
    return bez;
}

} // namespace

wxString r700VexaGeTyp::GetText(int32_t typ)
{
    // The assert reports a type that is too large; the line below still returns an empty text for
    // it, as for a negative one.
    wxASSERT_MSG_AT(typ < Anz, "wert < Anz", __FILE__, __LINE__, "r700VexaGeTyp::GetText");
    return GeTypIstTyp(typ) ? Uebersetzt(Labels[typ]) : wxString();
}

wxString r700VexaGeTyp::GetText() const
{
    return GeTypIstTyp(m_Wert) ? Uebersetzt(Labels[m_Wert]) : wxString();
}

wxArrayString r700VexaGeTyp::GetTexte() const
{
    wxArrayString texte;
    // With a mask, position i shows the type that the mask holds there; without one, position and
    // type number are the same.
    for (int32_t i = 0; i < GetAnz(); ++i)
        texte.Add(GetText(m_Mask.GetSize() > 0 ? m_Mask.GetWert(i) : i));
    return texte;
}

int r700VexaGeAnbMaske(int32_t typ)
{
    return GeTypIstTyp(typ) ? AnbMasken[size_t(typ)] : 0;
}

r700BezList r700VexaGeStdBezListe(int32_t typ)
{
    if (!GeTypIstTyp(typ))
        return r700BezList();
    // The separator goes in first so that list positions equal designation numbers: for type 3 it
    // is position 0 and the four texts are 1 to 4.
    std::vector<Paar> tabelle{{BezTrenner, ""}};
    tabelle.insert(tabelle.end(), GeTypStdBez()[size_t(typ)].begin(), GeTypStdBez()[size_t(typ)].end());
    return r700BezList(tabelle.data(), tabelle.size(), Kontext);
}

namespace
{

bool IstStdBez(int32_t typ, int32_t nr)
{
    // The upper bound is included because entry 0 is not in the table: type 1 has one text and
    // accepts the numbers 0 and 1.
    return GeTypIstTyp(typ) && nr >= 0 && size_t(nr) <= GeTypStdBez()[size_t(typ)].size();
}

// Entry nr of a type's short texts, translated; nr within the list.
wxString StdBezText(int32_t typ, int32_t nr)
{
    return nr == 0 ? wxString(BezTrenner) : Uebersetzt(GeTypStdBez()[size_t(typ)][size_t(nr - 1)].kurz);
}

} // namespace

// Returns false and leaves text unchanged when the type or the number is outside the table.
bool r700VexaGeStdBez(int32_t typ, int32_t nr, wxString& text)
{
    if (!IstStdBez(typ, nr))
        return false;
    // The range check above keeps both numbers small, so the narrowing casts lose nothing.
    text = r700BezTexteScope::Text(r700BezTexteScope::VexaGeStd, std::uint16_t(typ), std::uint8_t(nr),
                                   [&] { return StdBezText(typ, nr); });
    return true;
}

const wxString* r700VexaGeStdBezGehalten(int32_t typ, int32_t nr)
{
    if (!IstStdBez(typ, nr))
        return nullptr;
    return r700BezTexteScope::Gehalten(r700BezTexteScope::VexaGeStd, std::uint16_t(typ), std::uint8_t(nr),
                                       [&] { return StdBezText(typ, nr); });
}

r700VexaGeTyp r700LiesEepromVexaGeTyp(DatEeprom& ctx, const char*& pos)
{
    r700VexaGeTyp typ(L"typ", 0, S16);
    const char* start = pos;
    typ.LiesEeprom(ctx, pos);
    // The type has to take up exactly two bytes, or whatever is read next from pos would start at
    // the wrong place.
    wxASSERT_MSG(pos - start == 2, "pos - start == 2");
    return typ;
}
