/*
 * Holds a weekday set, a time of day, the switched outputs and, per output, a set of outputs
 * switched jointly, and moves them between the controller image, the project file and the printed
 * documentation. The number of joint sets follows the controller's output count, so the controller
 * has to be set before an image or file is read; otherwise there is no set to receive a value.
 * Image records have a fixed size that depends on the data format version.
 */
#include "Rgl700/io/DataBlockierSchutz.h"

#include "Rgl700/controller/ReglerQ9Access.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>

namespace
{

// First data format version whose records carry the joint output sets; it decides the record size
// and whether the sets are read.
constexpr int32_t VersionGs = 18;

} // namespace

r700BlockierSchutz::r700BlockierSchutz(ReglerQ9Access* regler)
    : m_Wt("wt", 0, Einheit::dimlos, {0, 127}, U8), m_Az("az", 0, Einheit::Uhr, {0, 1440}, U16),
      m_Sch(regler, r700AusVarTyp::Schaltend, "Sch", SchutzLabel())
{
    if (regler)
        AnpassenAusgaenge(regler);
}

wxString r700BlockierSchutz::SchutzLabel()
{
    return ZOTr("Ausgänge");
}

void r700BlockierSchutz::SetRegler(ReglerQ9Access* regler)
{
    m_Sch.NeuerBesitzer(nullptr, regler);
    AnpassenAusgaenge(regler);
}

// Rebuilds the sets for the new output count and carries over the values of outputs that still
// exist. Going from 3 to 5 outputs keeps gs1 to gs3 and adds gs4 and gs5 as 0; going from 5 to 3
// drops the last two. Without a controller the list becomes empty, and an unchanged count leaves
// it untouched.
void r700BlockierSchutz::AnpassenAusgaenge(ReglerQ9Access* regler)
{
    const int32_t n = regler ? regler->GetAnzAusgaenge() : 0;
    if (int32_t(m_Gs.size()) == n)
        return;
    std::vector<WertAusgaenge> neu;
    neu.reserve(size_t(n));
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t alt = size_t(i) <= m_Gs.size() ? m_Gs[size_t(i - 1)].GetWert() : 0;
        neu.emplace_back(wxString::Format("gs%d", i), 0, n, U32);
        neu.back() = alt;
    }
    m_Gs = std::move(neu);
}

void r700BlockierSchutz::AssignDaten(const r700BlockierSchutz& src)
{
    m_Wt = src.m_Wt.GetWert();
    m_Az = src.m_Az.GetWert();
    m_Sch.Assign(src.m_Sch);
    m_Gs = src.m_Gs;
}

void r700BlockierSchutz::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    *pos++ = static_cast<char>(r700WochentageZuBild(m_Wt));
    m_Az.WertBase::SchreibEeprom(pos);
    m_Sch.SchreibEeprom(pos);
    for (const WertAusgaenge& gs : m_Gs)
        gs.SchreibEeprom(pos);
    wxASSERT_MSG(pos - start <= BsEepromSize, "pos - start <= BsEepromSize");
    // The record takes its full size, so the next one starts at the right place even when few
    // outputs leave a remainder.
    pos = start + BsEepromSize;
}

int32_t r700BlockierSchutz::GetBlockGroesse(int32_t version)
{
    return version >= VersionGs ? BsEepromSize : BsEepromSizeAlt;
}

void r700BlockierSchutz::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* p = pos;
    m_Wt = r700WochentageAusBild(uint8_t(*p++));
    m_Az.LiesEeprom(ctx, p);
    m_Sch.LiesEeprom(ctx, p);
    const bool mitGs = ctx.GetDataFormatVersion() >= VersionGs;
    // The sets may not run past the record, whatever the output count.
    for (WertAusgaenge& gs : m_Gs) {
        // Older records hold no sets, so the sets are cleared instead of keeping values from
        // before the read.
        if (!mitGs)
            gs = 0;
        else if (p + 4 <= pos + BsEepromSize)
            gs.LiesEeprom(ctx, p);
    }
    // The step follows the version of the image, since older records have their own size.
    pos += GetBlockGroesse(ctx.GetDataFormatVersion());
}

void r700BlockierSchutz::Save(d2aIOHandlerXMLWrite& writer) const
{
    // Library files leave the element out; Load makes the same test, so both must change together.
    if (ZoProjektDatei::IsBibliothek(writer))
        return;
    writer.WriteStartElementAttributes("bs");
    m_Wt.SaveAttr(writer);
    m_Az.SaveAttr(writer);
    for (const WertAusgaenge& gs : m_Gs)
        if (gs.GetWert() != 0)
            gs.SaveAttr(writer);
    writer.WriteEndAttributes();
    m_Sch.Save(writer);
    writer.WriteEndElement();
}

void r700BlockierSchutz::Load(d2aIOHandlerXMLPull& reader)
{
    if (ZoProjektDatei::IsBibliothek(reader))
        return;
    reader.Require(START_TAG, "bs");
    // Values from a file pass their class's rule: weekdays and time are
    // clamped, a set keeps the bits of existing outputs.
    m_Wt.LoadAttr(reader);
    WertNachLaden(m_Wt);
    m_Az.LoadAttr(reader);
    WertNachLaden(m_Az);
    for (WertAusgaenge& gs : m_Gs)
        gs.LoadAttr(reader);
    reader.Next();
    m_Sch.Load(reader);
    reader.Require(END_TAG, "bs");
    reader.Next();
}

void r700BlockierSchutz::ZuText(DokuTextFile& doc) const
{
    const WertWochentage tage("", m_Wt.GetWert());
    doc.AddValue(0, ZOTr("Tag"), m_Wt.GetWert() ? tage.GetText() : ZOTr("keiner"));
    doc.AddValue(0, ZOTr("Zeit"), m_Az.GetTextZahlEh());
    doc.AddValue(0, ZOTr("Ausgang"), m_Sch.GetAusgaengeText());
    r700ZuTextGemSchalt(doc, m_Gs, 0, 1);
}

void r700ZuTextGemSchalt(DokuTextFile& doc, const std::vector<WertAusgaenge>& gs, int32_t ebene,
                         int32_t spalte)
{
    bool kopf = false;
    for (size_t i = 0; i < gs.size(); ++i) {
        if (gs[i].GetWert() == 0)
            continue;
        // The heading waits for the first non-empty set, so a list of zeros prints nothing.
        if (!kopf)
            doc.AddHeading(ebene, ZOTr("Gemeinsames Schalten"), true);
        kopf = true;
        doc.AddValue(spalte, wxString::Format(ZOTr("A%d"), int(i + 1)), gs[i].GetText());
    }
}
