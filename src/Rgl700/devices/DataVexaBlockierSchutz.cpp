#include "Rgl700/devices/DataVexaBlockierSchutz.h"

#include "Rgl700/io/DataBlockierSchutz.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>

#include <algorithm>

r700VexaBlockierSchutz::r700VexaBlockierSchutz(int32_t anzAusg)
    : m_Wt(L"wt", 0, U8), m_Az(L"az", 0, Einheit::Uhr, {0, 1440}, U16), m_Sch(L"sch", 0, anzAusg, U32)
{
    m_GemSchalt.reserve(size_t(std::max(anzAusg, 0)));
    for (int32_t k = 1; k <= anzAusg; ++k)
        m_GemSchalt.emplace_back(wxString::Format(L"gs%d", k), 0, anzAusg, U32);
}

void r700VexaBlockierSchutz::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    m_Az.WertBase::SchreibEeprom(pos);
    *pos++ = static_cast<char>(r700WochentageZuBild(m_Wt));
    m_Sch.SchreibEeprom(pos);
    for (const WertAusgaenge& gs : m_GemSchalt)
        gs.SchreibEeprom(pos);
    wxASSERT_MSG(pos - start == GetEepromSize(), "pos - start == 7 + m_GemSchalt.size() * 4");
}

void r700VexaBlockierSchutz::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    m_Az.LiesEeprom(ctx, pos);
    m_Wt = r700WochentageAusBild(static_cast<uint8_t>(*pos++));
    m_Sch.LiesEeprom(ctx, pos);
    for (WertAusgaenge& gs : m_GemSchalt)
        gs.LiesEeprom(ctx, pos);
    wxASSERT_MSG(pos - start == GetEepromSize(), "pos - start == 7 + m_GemSchalt.size() * 4");
}

void r700VexaBlockierSchutz::Save(d2aIOHandlerXMLWrite& writer) const
{
    writer.WriteStartElementAttributes("bs");
    m_Wt.SaveAttr(writer);
    m_Az.SaveAttr(writer);
    m_Sch.SaveAttr(writer);
    for (const WertAusgaenge& gs : m_GemSchalt)
        if (gs.GetWert() != 0)
            gs.SaveAttr(writer);
    writer.WriteEndAttributes(true);
}

void r700VexaBlockierSchutz::Load(d2aIOHandlerXMLPull& reader)
{
    reader.Require(START_TAG, "bs");
    // Every value passes its class's rule: the time is clamped, the sets
    // keep the bits of existing days and outputs.
    LoadWertAttr(reader, m_Wt);
    LoadWertAttr(reader, m_Az);
    LoadWertAttr(reader, m_Sch);
    for (WertAusgaenge& gs : m_GemSchalt)
        LoadWertAttr(reader, gs);
    reader.Next();
    reader.Require(END_TAG, "bs");
    reader.Next();
}

void r700VexaBlockierSchutz::ZuText(DokuTextFile& doc) const
{
    doc.AddHeading(0, ZOTr("Blockierschutz"), true);
    doc.AddValue(1, ZOTr("Tag"), m_Wt.GetWert() ? m_Wt.GetText() : ZOTr("keiner"));
    doc.AddValue(1, ZOTr("Zeit"), m_Az.GetTextZahlEh());
    doc.AddValue(1, ZOTr("Ausgang"), m_Sch.GetWert() ? m_Sch.GetText() : ZOTr("keiner"));
    r700ZuTextGemSchalt(doc, m_GemSchalt, 1, 2);
}
