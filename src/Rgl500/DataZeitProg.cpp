#include "Rgl500/DataZeitProg.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>
#include <wx/translation.h>

wxString r500WochentageText(uint8_t maske)
{
    static const char* const tage[] = {PTR_("Mo"), PTR_("Di"), PTR_("Mi"), PTR_("Do"),
                                       PTR_("Fr"), PTR_("Sa"), PTR_("So")};
    wxString text;
    for (int i = 0; i < 7; ++i)
        if (maske & (1u << i)) {
            if (!text.empty())
                text << ", ";
            text << wxGetTranslation(tage[i]);
        }
    return text.empty() ? wxGetTranslation("keiner") : text;
}

r500ZeitProg::r500ZeitProg(uint8_t anzzf, uint8_t anzzp, uint8_t mitSollwert, uint8_t sollwert)
    : m_AnzZP("anzzp", anzzp, 5, 0, 0, 5), m_AnzZF("anzzf", anzzf, 5, 0, 1, 3),
      m_MitSollwert("sw", mitSollwert >= 2 ? 1 : mitSollwert)
{
    for (Programm& p : m_Programme) {
        p.m_Wochentage = r500Wert("wt", 0, 5, 0, 0, 127);
        for (size_t i = 0; i < p.m_Fenster.size(); ++i) {
            Fenster& f = p.m_Fenster[i];
            f.m_Ein = r500Wert(wxString::Format("ein%d", int(i)), 0, 15, 4, 0, 143);
            f.m_Aus = r500Wert(wxString::Format("aus%d", int(i)), 0, 15, 4, 0, 143);
            f.m_Sollwert = r500Wert(wxString::Format("sw%d", int(i)), 0, 5, 2, 0, 90);
            f.m_Sollwert.SetWertImBereich(sollwert);
        }
    }
}

void r500ZeitProg::SchreibEepromKonf(char*& pos) const
{
    *pos++ = char((m_AnzZF.GetWert() & 0x0F) | ((m_AnzZP.GetWert() & 7) << 4) | (m_MitSollwert.GetWert() << 7));
}

void r500ZeitProg::LiesEepromKonf(DatEeprom&, const char*& pos)
{
    const uint8_t b = uint8_t(*pos++);
    m_AnzZF.SetWertImBereich(b & 0x0F);
    m_AnzZP.SetWertImBereich((b >> 4) & 7);
    m_MitSollwert.SetWert(b >> 7);
}

void r500ZeitProg::SchreibEepromData(char*& pos) const
{
    const char* start = pos;
    for (const Programm& p : m_Programme) {
        p.m_Wochentage.SchreibEeprom(pos);
        for (const Fenster& f : p.m_Fenster) {
            f.m_Ein.SchreibEeprom(pos);
            f.m_Aus.SchreibEeprom(pos);
            f.m_Sollwert.SchreibEeprom(pos);
        }
    }
    wxASSERT_MSG(pos - start == DatenGroesse, "r500ZeitProg::SchreibEepromData: pos - start == 0x32");
}

void r500ZeitProg::LiesEepromData(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    for (Programm& p : m_Programme) {
        p.m_Wochentage.LiesEepromBits(ctx, pos, 0, 6);
        ++pos;
        for (Fenster& f : p.m_Fenster) {
            f.m_Ein.LiesEeprom(ctx, pos);
            f.m_Aus.LiesEeprom(ctx, pos);
            f.m_Sollwert.LiesEeprom(ctx, pos);
        }
    }
    wxASSERT_MSG(pos - start == DatenGroesse, "r500ZeitProg::LiesEepromData: pos - start == 0x32");
}

void r500ZeitProg::Save(d2aIOHandlerXMLWrite& writer) const
{
    writer.WriteStartElementAttributes("zp");
    m_AnzZP.SaveAttr(writer);
    m_AnzZF.SaveAttr(writer);
    m_MitSollwert.SaveAttr(writer);
    writer.WriteEndAttributes(false);
    for (size_t i = 0; i < m_Programme.size(); ++i) {
        const Programm& p = m_Programme[i];
        writer.WriteStartElementAttributes("zf");
        writer.WriteAttribute("zp", int32_t(i));
        p.m_Wochentage.SaveAttr(writer);
        for (const Fenster& f : p.m_Fenster) {
            f.m_Ein.SaveAttr(writer);
            f.m_Aus.SaveAttr(writer);
            f.m_Sollwert.SaveAttr(writer);
        }
        writer.WriteEndAttributes(true);
    }
    writer.WriteEndElement();
}

void r500ZeitProg::Load(d2aIOHandlerXMLPull& reader)
{
    reader.Require(START_TAG, "zp");
    m_AnzZP.LoadAttr(reader);
    m_AnzZF.LoadAttr(reader);
    m_MitSollwert.LoadAttr(reader);
    reader.Next();
    for (size_t i = 0; i < m_Programme.size(); ++i) {
        Programm& p = m_Programme[i];
        reader.Require(START_TAG, "zf");
        if (reader.GetAttributeValueInt("zp", 0) != int(i))
            wxFAIL_COND_MSG("parser.GetAttributeValueInt( \"zp\" ) == i",
                            wxString::Format("r500ZeitProg::Load: program %d out of order", int(i)));
        p.m_Wochentage.LoadAttr(reader);
        for (Fenster& f : p.m_Fenster) {
            f.m_Ein.LoadAttr(reader);
            f.m_Aus.LoadAttr(reader);
            f.m_Sollwert.LoadAttr(reader);
        }
        reader.Next();
        reader.Require(END_TAG, "zf");
        reader.Next();
    }
    reader.Require(END_TAG, "zp");
    reader.Next();
}

void r500ZeitProg::ZuText(DokuTextFile& doc, int level) const
{
    // Counters from a project file are taken as stored: limit them to the
    // programs and windows that exist.
    const int anzZP = std::min<int>(m_AnzZP.GetWert(), AnzProgramme);
    const int anzZF = std::min<int>(m_AnzZF.GetWert(), AnzFenster);
    if (anzZP == 0)
        return;
    doc.AddHeading(level, wxGetTranslation("Zeitprogramme"), true);
    for (int p = 0; p < anzZP; ++p) {
        const Programm& prog = m_Programme[size_t(p)];
        doc.AddHeading(level + 1, wxString::Format(wxGetTranslation("ZP%d"), p + 1), false);
        doc.AddValue(level + 2, wxGetTranslation("Tag"), r500WochentageText(prog.m_Wochentage.GetWert()));
        for (int w = 0; w < anzZF; ++w) {
            const Fenster& f = prog.m_Fenster[size_t(w)];
            wxString text = f.m_Ein.GetText().Left(5) + " - " + f.m_Aus.GetText().Left(5);
            if (m_MitSollwert.GetWert())
                text << ", " << f.m_Sollwert.GetText();
            doc.AddValue(level + 2, wxString::Format(wxGetTranslation("ZF%d"), w + 1), text);
        }
    }
}

bool r500ZeitProg::GetRam(int&, int& b) const
{
    b += m_AnzZP.GetWert() * (3 * m_AnzZF.GetWert() + 1);
    return true;
}
