#include "Rgl500/DataGeraet/KontrollFunk.h"
#include "Rgl500/XmlBlock.h"

#include "codec/DatEeprom.h"
#include "common/ConfigPelko.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>

namespace
{

// Scales and units of the table of values.
constexpr int r500KfMal1 = 5;
constexpr int r500KfMal10 = 7;
constexpr int r500KfSek = 8;

uint8_t r500KfNibble(const r500Wert& wert)
{
    return uint8_t(wert.GetWert() & 0x0F);
}

} // namespace

r500KontrollFunk::r500KontrollFunk()
    : m_Ben("Ben", 3, r500KfMal1, 0, 0, 255), m_Kontrast("Kontr", 41, r500KfMal1, 0, 30, 50),
      m_AutoFV("AutoFV", 0), m_Hell("Hell", 10, r500KfMal1, 0, 0, 10), m_Dunkel("Dunkel", 0),
      m_DZeit("DZeit", 3, r500KfMal10, r500KfSek, 1, 15), m_C1("C1", 0, r500KfMal1, 0, 0, 9),
      m_C2("C2", 0, r500KfMal1, 0, 0, 9), m_C3("C3", 0, r500KfMal1, 0, 0, 9),
      m_C4("C4", 0, r500KfMal1, 0, 0, 9), m_Timeout(PTRNC_("16", "Timeout"), 0, r500KfMal1, 0, 0, 255),
      m_AutoZU("AutoZU", 1), m_ULP("ULP", 0), m_ULA("ULA", 0), m_ULM("ULM", 0)
{
    const ConfigPelko* cfg = ConfigPelko::Exists() ? ConfigPelko::Get() : nullptr;
    SetExpCode(cfg ? cfg->m_rgl500ExpCode : 0);
}

int r500KontrollFunk::GetExpCode() const
{
    return m_C4.GetWert() * 1000 + m_C3.GetWert() * 100 + m_C2.GetWert() * 10 + m_C1.GetWert();
}

void r500KontrollFunk::SetExpCode(int code)
{
    const int v = code < 0 ? 0 : code;
    m_C1.SetWertImBereich(uint8_t(v % 10));
    m_C2.SetWertImBereich(uint8_t((v % 100) / 10));
    m_C3.SetWertImBereich(uint8_t((v % 1000) / 100));
    m_C4.SetWertImBereich(uint8_t((v % 10000) / 1000));
}

std::vector<r500Wert*> r500KontrollFunk::XmlWerte()
{
    return {&m_Ben, &m_Kontrast, &m_AutoZU, &m_AutoFV,  &m_Hell, &m_Dunkel, &m_DZeit, &m_C1,
            &m_C2,  &m_C3,       &m_C4,     &m_Timeout, &m_ULP,  &m_ULA,    &m_ULM};
}

void r500KontrollFunk::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    // Every field is masked to its bits: a value never spills into its
    // neighbour in the same byte.
    start[0] = char(m_Ben.GetWert());
    start[1] = char((m_Kontrast.GetWert() & 0x3F) | ((m_AutoZU.GetWert() & 1) << 6) |
                    ((m_AutoFV.GetWert() & 1) << 7));
    const uint8_t dzeit = m_Dunkel.GetWert() ? r500KfNibble(m_DZeit) : 0;
    start[2] = char(r500KfNibble(m_Hell) | (dzeit << 4));
    start[3] = char(r500KfNibble(m_C1) | (r500KfNibble(m_C2) << 4));
    start[4] = char(r500KfNibble(m_C3) | (r500KfNibble(m_C4) << 4));
    start[5] = char(m_Timeout.GetWert());
    // Bits 2 and 4-7 are always set; the menu lock is stored inverted.
    start[6] =
        char(0xF4 | (m_ULP.GetWert() & 1) | ((m_ULA.GetWert() & 1) << 1) | (m_ULM.GetWert() ? 0 : 0x08));
    pos = start + Groesse;
}

void r500KontrollFunk::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    m_Ben.SetWertImBereich(uint8_t(start[0]));
    m_Kontrast.SetWertImBereich(ctx.ReadBits(start + 1, 0, 5, 30, 50));
    m_AutoZU.SetWert(ctx.ReadBits(start + 1, 6, 6, 0, 1));
    m_AutoFV.SetWert(ctx.ReadBits(start + 1, 7, 7, 0, 1));
    m_Hell.SetWertImBereich(ctx.ReadBits(start + 2, 0, 3, 0, 10));
    const uint8_t n = ctx.ReadBits(start + 2, 4, 7, 0, 15);
    m_Dunkel.SetWert(n != 0 ? 1 : 0);
    m_DZeit.SetWertImBereich(n != 0 ? n : 3);
    m_C1.SetWertImBereich(ctx.ReadBits(start + 3, 0, 3, 0, 9));
    m_C2.SetWertImBereich(ctx.ReadBits(start + 3, 4, 7, 0, 9));
    m_C3.SetWertImBereich(ctx.ReadBits(start + 4, 0, 3, 0, 9));
    m_C4.SetWertImBereich(ctx.ReadBits(start + 4, 4, 7, 0, 9));
    m_Timeout.SetWertImBereich(uint8_t(start[5]));
    m_ULP.SetWert(ctx.ReadBits(start + 6, 0, 0, 0, 1));
    m_ULA.SetWert(ctx.ReadBits(start + 6, 1, 1, 0, 1));
    m_ULM.SetWert(uint8_t(1 - ctx.ReadBits(start + 6, 3, 3, 0, 1)));
    pos = start + Groesse;
}

void r500KontrollFunk::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (ZoProjektDatei::IsBibliothek(writer))
        return;
    writer.WriteStartElementAttributes("rgl");
    writer.WriteAttribute("block", wxString("KontrollFunk"));
    writer.WriteEndAttributes(false);
    for (const r500Wert* wert : const_cast<r500KontrollFunk*>(this)->XmlWerte())
        wert->Save(writer);
    writer.WriteEndElement();
}

void r500KontrollFunk::Load(d2aIOHandlerXMLPull& reader)
{
    if (ZoProjektDatei::IsBibliothek(reader))
        return;
    r500BeginBlock(reader, "KontrollFunk");
    for (r500Wert* wert : XmlWerte())
        wert->LoadImBereich(reader);
    reader.Require(END_TAG, "rgl");
    reader.Next();
}

// ---------------------------------------------------------------- potentiostat

r500Potentiostat::r500Potentiostat() : m_Aktiv(wxString(), 0) {}

void r500Potentiostat::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    const bool aktiv = m_Aktiv.GetWert() != 0;
    start[0] = char(aktiv ? uint8_t(m_Byte0 << 1) | 1 : 0);
    start[1] = char(aktiv ? m_Byte1 | 0xE0 : 0xE0);
    start[2] = char(aktiv ? m_Byte2 | 0xF0 : 0xF0);
    for (int block = 0; block < 4; ++block) {
        char* b = start + 0x40 + 0x10 * block;
        b[0] = char(uint8_t(m_BlockByte0 << 3));
        b[1] = char(m_BlockByte1);
        b[2] = char(m_BlockByte2);
        b[3] = char(uint8_t(m_BlockByte3 << 3));
        b[4] = char(m_BlockByte4);
        b[5] = char(m_BlockByte5);
    }
    pos = start + Groesse;
}

void r500Potentiostat::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    m_Aktiv.SetWert(ctx.ReadBits(start, 0, 0, 0, 1));
    m_Byte0 = ctx.ReadBits(start, 1, 7, 0, 127);
    m_Byte1 = ctx.ReadBits(start + 1, 0, 4, 0, 31);
    m_Byte2 = ctx.ReadBits(start + 2, 0, 3, 0, 15);
    m_BlockByte0 = m_BlockByte1 = m_BlockByte2 = m_BlockByte3 = m_BlockByte4 = m_BlockByte5 = 0;
    pos = start + Groesse;
}

// ---------------------------------------------------------------- four bytes

void r500Pdr::SchreibEeprom(char*& pos) const
{
    for (int i = 0; i < Groesse; ++i)
        *pos++ = 0x1E;
}

void r500Pdr::LiesEeprom(DatEeprom&, const char*& pos)
{
    pos += Groesse;
}
