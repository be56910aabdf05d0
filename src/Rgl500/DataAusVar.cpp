/*
 * Keeps the set of outputs assigned to one variable of a function as a bit mask, output n in bit n
 * - 1, and converts it to display text, to the packed EEPROM image and to XML. The kind given at
 * construction fixes which outputs are allowed, and the setters and both readers keep the mask
 * inside that set. SchreibEeprom and LiesEeprom mirror each other and move the caller's position
 * by exactly GetBytes, so neighbouring values in the image stay aligned. XML stores the plain mask
 * instead of the packed form.
 */
#include "Rgl500/DataAusVar.h"

#include "codec/DatEeprom.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>
#include <wx/log.h>
#include <wx/translation.h>

namespace
{

// bitAnz has to equal the number of bits set in erlaubt, because the image gives each allowed
// output one bit. maxAusg is the last output the loops look at.
struct AusVarArt {
    uint32_t erlaubt;
    int bitAnz;
    int maxAusg;
};

// The mask 0xC063 allows outputs 1, 2, 6, 7, 15 and 16, and 0x0A84 allows 3, 8, 10 and 12. An
// unknown kind allows nothing and takes no bytes in the image.
AusVarArt AusVarArtVon(r500AusVarTyp typ)
{
    switch (typ) {
    case r500AusVarTyp::Schalt15:
        return {0x7FFF, 15, 15};
    case r500AusVarTyp::Schalt16:
        return {0xFFFF, 16, 16};
    case r500AusVarTyp::Drehzahl:
        return {0xC063, 6, 16};
    case r500AusVarTyp::Mischer:
        return {0x0A84, 4, 16};
    default:
        return {0, 0, 0};
    }
}

} // namespace

r500AusVar::r500AusVar(r500Funktion* funktion, int nr, r500AusVarTyp typ, const wxString& xmlName,
                       const wxString& name, bool waehlbar)
    : m_XmlName(xmlName), m_Nr(nr), m_Funktion(funktion), m_Typ(typ), m_Name(name), m_Waehlbar(waehlbar)
{
    const AusVarArt art = AusVarArtVon(typ);
    m_Erlaubt = art.erlaubt;
    m_BitAnz = art.bitAnz;
    m_MaxAusg = art.maxAusg;
}

// Copies everything and then binds the copy to another function, which assignment does not do.
r500AusVar::r500AusVar(const r500AusVar& other, r500Funktion* funktion) : r500AusVar(other)
{
    m_Funktion = funktion;
}

// The target stays with its own function; only the description and the assigned outputs are taken
// over.
r500AusVar& r500AusVar::operator=(const r500AusVar& other)
{
    r500Funktion* funktion = m_Funktion;
    if (this != &other) {
        m_XmlName = other.m_XmlName;
        m_Nr = other.m_Nr;
        m_Typ = other.m_Typ;
        m_Name = other.m_Name;
        m_Erlaubt = other.m_Erlaubt;
        m_Waehlbar = other.m_Waehlbar;
        m_BitAnz = other.m_BitAnz;
        m_MaxAusg = other.m_MaxAusg;
        m_Ausgaenge = other.m_Ausgaenge;
    }
    m_Funktion = funktion;
    return *this;
}

// A mixer variable stores an output number in one byte. The other kinds store one bit per allowed
// output, rounded up to bytes: 6 bits give 1 byte, 15 and 16 bits give 2.
int r500AusVar::GetBytes() const
{
    if (m_Typ == r500AusVarTyp::Mischer)
        return 1;
    return (m_BitAnz + 7) / 8;
}

bool r500AusVar::Erlaubt(int ausg) const
{
    wxASSERT_MSG(ausg != 0, "r500AusVar::Erlaubt: ausg");
    // The range test comes before the shift, since shifting by a negative count or by 32 is
    // undefined.
    return ausg >= 1 && ausg <= 32 && ((m_Erlaubt >> (ausg - 1)) & 1u);
}

bool r500AusVar::IsGesetzt(int ausg) const
{
    return ausg >= 1 && ausg <= 32 && ((m_Ausgaenge >> (ausg - 1)) & 1u);
}

// An output the kind does not allow is reported and not stored: the
// assigned outputs stay a subset of the allowed ones, which the image
// packing, the selection boxes and the connection check rely on.
void r500AusVar::SetAusgang(int ausg, bool ein)
{
    if (!Erlaubt(ausg)) {
        wxFAIL_COND_MSG("Erlaubt(ausg)", wxString::Format("r500AusVar::SetAusgang: output %d not allowed", ausg));
        return;
    }
    if (ein)
        m_Ausgaenge |= 1u << (ausg - 1);
    else
        m_Ausgaenge &= ~(1u << (ausg - 1));
}

// Replaces the whole set. With a mixer variable, 0x0006 is reported because of bit 0x0002 and
// stored as 0x0004, which is output 3.
void r500AusVar::SetAlle(uint32_t alle)
{
    if ((m_Erlaubt | alle) != m_Erlaubt)
        wxFAIL_COND_MSG("(m_Erlaubt | alle) == m_Erlaubt",
                        wxString::Format("r500AusVar::SetAlle: outputs 0x%X not allowed", alle & ~m_Erlaubt));
    m_Ausgaenge = alle & m_Erlaubt;
}

wxString r500AusVar::GetAusgText() const
{
    wxString text;
    for (int n = 1; n <= m_MaxAusg; ++n) {
        if (!IsGesetzt(n))
            continue;
        if (!text.empty())
            text << ", ";
        // A mixer drives two neighbouring outputs but is stored under the first, so output 3 reads
        // "3/4".
        if (m_Typ == r500AusVarTyp::Mischer)
            text << wxString::Format("%d/%d", n, n + 1);
        else
            text << wxString::Format("%d", n);
    }
    return text.empty() ? wxGetTranslation("Keiner") : text;
}

void r500AusVar::SchreibEeprom(char*& pos) const
{
    const char* start = pos;
    // One byte has room for one output only: the highest one set is written, or 0 for none.
    if (m_Typ == r500AusVarTyp::Mischer) {
        int hoechster = 0;
        for (int n = 1; n <= m_MaxAusg; ++n)
            if (IsGesetzt(n))
                hoechster = n;
        *pos++ = char(hoechster);
    } else if (m_BitAnz > 0) {
        // Allowed outputs are packed without gaps. For the speed kind, outputs 1 and 15 are the
        // first and fifth allowed ones and give 0x11.
        uint32_t feld = 0;
        int k = 0;
        for (int n = 1; n <= m_MaxAusg; ++n)
            if ((m_Erlaubt >> (n - 1)) & 1u) {
                if (IsGesetzt(n))
                    feld |= 1u << k;
                // Counts every allowed output, set or not, so that an output's bit position does
                // not depend on the others.
                ++k;
            }
        for (int i = 0; i < GetBytes(); ++i)
            *pos++ = char((feld >> (8 * i)) & 0xFF);
    }
    wxASSERT_MSG(pos - start == GetBytes(), "r500AusVar::SchreibEeprom: pos - start == bytes");
}

void r500AusVar::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    if (m_Typ == r500AusVarTyp::Mischer) {
        const uint8_t v = uint8_t(*pos++);
        m_Ausgaenge = 0;
        if (v != 0) {
            // An impossible number is reported at its byte and leaves the variable empty. The
            // position has already moved on, so reading can continue.
            if (v <= 32 && ((m_Erlaubt >> (v - 1)) & 1u))
                m_Ausgaenge = 1u << (v - 1);
            else
                ctx.AddErrorAt(start, wxString::Format(ZOTr("Unmöglicher Mischerausgang %d"), int(v)));
        }
    } else if (m_BitAnz > 0) {
        uint32_t feld = 0;
        for (int i = 0; i < GetBytes(); ++i)
            feld |= uint32_t(uint8_t(*pos++)) << (8 * i);
        // Clears the padding bits above the last allowed output; 6 bits keep 0x3F.
        feld &= (1u << m_BitAnz) - 1;
        m_Ausgaenge = 0;
        int k = 0;
        for (int n = 1; n <= m_MaxAusg; ++n)
            if ((m_Erlaubt >> (n - 1)) & 1u) {
                // Reverses the packing: 0x11 read for the speed kind becomes the mask 0x4001,
                // outputs 1 and 15.
                if ((feld >> k) & 1u)
                    m_Ausgaenge |= 1u << (n - 1);
                ++k;
            }
    }
    wxASSERT_MSG(pos - start == GetBytes(), "r500AusVar::LiesEeprom: pos - start == bytes");
}

void r500AusVar::Save(d2aIOHandlerXMLWrite& writer) const
{
    writer.WriteStartElementAttributes("av");
    writer.WriteAttribute("name", m_XmlName);
    writer.WriteAttribute("bits", int32_t(m_Ausgaenge));
    writer.WriteEndAttributes(true);
}

void r500AusVar::Load(d2aIOHandlerXMLPull& reader)
{
    reader.Require(START_TAG, "av");
    const wxString xml = reader.RequireAttributeValue("name");
    // A wrong name is only reported; the bits are still taken from the element.
    if (xml != m_XmlName)
        wxFAIL_COND_MSG("xml == m_XmlName",
                        wxString::Format("r500AusVar::Load: element '%s' loaded into '%s'", xml, m_XmlName));
    const uint32_t bits = reader.GetAttributeValueNumber<uint32_t>("bits", 0);
    // Outputs the kind does not allow would reach the selection boxes and
    // the connection check: they are dropped with one warning.
    if ((bits & ~m_Erlaubt) != 0)
        wxLogWarning(ZOTr("Ausgangsvariable \"%s\": unzulässige Ausgänge 0x%X verworfen."), m_XmlName,
                     bits & ~m_Erlaubt);
    m_Ausgaenge = bits & m_Erlaubt;
    // The attributes belong to the start tag and have to be read before this step. The second Next
    // leaves the reader behind the element, where the caller goes on.
    reader.Next();
    reader.Require(END_TAG, "av");
    reader.Next();
}
