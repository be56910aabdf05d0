/*
 * Holds the time programs of a controller and moves them between three forms: a fixed-size EEPROM
 * image, XML attributes and documentation text. A program is a set of weekday bits plus several
 * time windows, each with an on and an off time and a list of setpoints. Image and XML both walk
 * the values of a program through one flat list built by Werte, so reading and writing stay in
 * step. The weekday bits travel outside that list because the EEPROM stores them in a different
 * bit order.
 */
#include "Rgl700/values/DataZeitProg.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>

// The position in the table carries the meaning: En+ sits at 2n-1 and En- at 2n, so E3+ is 5 and
// E3- is 6. Entry 0 is the empty text for no offset. Reordering would change the meaning of stored
// numbers.
const char* const r700WertZFZeitOffset::Labels[21] = {
    "",          PTR_("E1+"), PTR_("E1-"), PTR_("E2+"), PTR_("E2-"), PTR_("E3+"),  PTR_("E3-"),
    PTR_("E4+"), PTR_("E4-"), PTR_("E5+"), PTR_("E5-"), PTR_("E6+"), PTR_("E6-"),  PTR_("E7+"),
    PTR_("E7-"), PTR_("E8+"), PTR_("E8-"), PTR_("E9+"), PTR_("E9-"), PTR_("E10+"), PTR_("E10-")};
// Entry 1 has to stay the user-defined source, because BenutzerDef refers to it by number. An
// input En sits at n+1, so E3 is 4.
const char* const r700WertZFWertQuelle::Labels[12] = {PTRNC_("22", "unbenutzt"),
                                                      PTR_("benutzerdef."),
                                                      PTR_("E1"),
                                                      PTR_("E2"),
                                                      PTR_("E3"),
                                                      PTR_("E4"),
                                                      PTR_("E5"),
                                                      PTR_("E6"),
                                                      PTR_("E7"),
                                                      PTR_("E8"),
                                                      PTR_("E9"),
                                                      PTR_("E10")};

namespace
{

// Minutes since midnight; 1440 is 24:00.
constexpr WertRange Tageszeit{0, 1440};
// Starting range of the setpoints, valid until SetFktGr replaces it along with the unit.
constexpr WertRange SollwertBereich{-2732, 20000};
constexpr int32_t BenutzerDef = 1;

} // namespace

// n counts from 1 and becomes part of the value names. All windows of a program are saved as
// attributes of one XML element, so the names must differ between windows: window 2 gets ein2,
// aus2 and sq1_2.
r700ZeitProg::Fenster::Fenster(int n)
    : m_OffsEin(wxString::Format("oe%d", n), 0, U8),
      m_Ein(wxString::Format("ein%d", n), 0, Einheit::Uhr, Tageszeit, U16),
      m_OffsAus(wxString::Format("oa%d", n), 0, U8),
      m_Aus(wxString::Format("aus%d", n), 0, Einheit::Uhr, Tageszeit, U16)
{
    // The first number in the name is the setpoint, the second the window. A new setpoint starts
    // as user-defined with value 0.
    for (int j = 0; j < AnzSWMax; ++j) {
        m_Quelle[j] = r700WertZFWertQuelle(wxString::Format("sq%d_%d", j + 1, n), BenutzerDef, U8);
        m_Sw[j] = Wert(wxString::Format("sw%d_%d", j + 1, n), 0, Einheit(1), SollwertBereich, S32);
    }
}

// A window counts as used when it has an offset or when its two times differ. 360 to 360 without
// offsets is unused, 360 to 480 is used. Setpoints play no part here.
bool r700ZeitProg::Fenster::IsBenutzt() const
{
    return m_OffsEin.GetWert() != 0 || m_OffsAus.GetWert() != 0 || m_Ein.GetWert() != m_Aus.GetWert();
}

// The range 0 to 127 covers seven weekday bits, with Monday in bit 0 and Sunday in bit 6.
r700ZeitProg::Programm::Programm() : m_Wt("wt", 0, Einheit::dimlos, {0, 127}, U8)
{
    for (int w = 0; w < AnzFenster; ++w)
        m_Fenster[w] = Fenster(w + 1);
}

// Active means at least one weekday and at least one used window. Windows without a weekday are
// not enough, nor is a weekday alone.
bool r700ZeitProg::Programm::IsAktiv() const
{
    if (m_Wt.GetWert() == 0)
        return false;
    for (const Fenster& f : m_Fenster)
        if (f.IsBenutzt())
            return true;
    return false;
}

r700ZeitProg::r700ZeitProg(int anzSw) : m_AnzSw("anzSw", anzSw, Einheit::dimlos, {0, AnzSWMax}, U8) {}

r700ZeitProg::~r700ZeitProg() = default;

// Lists the window values of p in the order used for the EEPROM image, so changing the order
// changes the image layout. m_Wt is left out and handled by the callers. The pointers refer into p
// and are valid only as long as p exists.
std::array<const WertBase*, r700ZeitProg::AnzWerte> r700ZeitProg::Werte(const Programm& p)
{
    // AnzWerte must equal AnzFenster * (4 + 2 * AnzSWMax). A smaller number would let the loops
    // write past the array, a larger one would leave null pointers that the callers dereference.
    std::array<const WertBase*, AnzWerte> werte{};
    size_t i = 0;
    for (const Fenster& f : p.m_Fenster) {
        for (const WertBase* w :
             {static_cast<const WertBase*>(&f.m_OffsEin), static_cast<const WertBase*>(&f.m_Ein),
              static_cast<const WertBase*>(&f.m_OffsAus), static_cast<const WertBase*>(&f.m_Aus)})
            werte[i++] = w;
        for (int j = 0; j < AnzSWMax; ++j) {
            werte[i++] = &f.m_Quelle[j];
            werte[i++] = &f.m_Sw[j];
        }
    }
    return werte;
}

std::array<WertBase*, r700ZeitProg::AnzWerte> r700ZeitProg::Werte(Programm& p)
{
    std::array<WertBase*, AnzWerte> werte{};
    // The cast selects the const overload; without it this function would call itself. Removing
    // const again below is allowed because p itself is not const.
    const std::array<const WertBase*, AnzWerte> konst = Werte(static_cast<const Programm&>(p));
    for (size_t i = 0; i < AnzWerte; ++i)
        werte[i] = const_cast<WertBase*>(konst[i]);
    return werte;
}

// Limits the count to the size of the setpoint arrays, so it can serve as a loop bound whatever
// m_AnzSw holds.
int r700ZeitProg::GetAnzSwBenutzt() const
{
    return std::clamp(m_AnzSw.GetWert(), 0, AnzSWMax);
}

// Rotates the seven bits left by one, which puts Sunday in bit 0 and Monday in bit 1. Monday plus
// Sunday is 0x41 here and becomes 0x03. Bit 7 stays clear.
uint8_t r700ZeitProg::WochentageZuEeprom(int32_t wt)
{
    return static_cast<uint8_t>(((wt << 1) & 0x7F) | ((wt >> 6) & 1));
}

// Reverses WochentageZuEeprom: bit 0 moves back to bit 6 and the others drop by one, so 0x03 gives
// 0x41. Bit 7 of the input is ignored.
int32_t r700ZeitProg::WochentageVonEeprom(uint8_t b)
{
    return ((b << 6) & 0x7F) | ((b >> 1) & 0x3F);
}

// Gives setpoint idx, counted from 0, the unit and range of the function group in all windows of
// all programs. An index out of range raises an assertion and changes nothing.
void r700ZeitProg::SetFktGr(int idx, const r700WertFktGr& fktGr)
{
    if (idx < 0 || idx >= AnzSWMax) {
        wxFAIL_COND_MSG("idx < AnzSWMax", "idx < AnzSWMax");
        return;
    }
    const Einheit eh = r700GetFktGrEinh(fktGr);
    const WertRange range = r700GetFktGrRange(fktGr);
    for (Programm& p : m_Prog)
        for (Fenster& f : p.m_Fenster)
            f.m_Sw[idx].SetEhRange(eh, range);
}

// ---------------------------------------------------------------- image

void r700ZeitProg::SchreibEeprom(char*& pos) const
{
    char* start = pos;
    m_AnzSw.SchreibEeprom(pos);
    for (const Programm& p : m_Prog) {
        *pos++ = static_cast<char>(WochentageZuEeprom(p.m_Wt.GetWert()));
        for (const WertBase* w : Werte(p))
            w->SchreibEeprom(pos);
    }
    if (pos - start != EepromSize)
        wxFAIL_COND_MSG("pos - start == 0x238", "pos - start == 0x238");
}

// Must read in exactly the order SchreibEeprom writes, since the image has no markers between the
// values. The caller has to supply EepromSize readable bytes.
void r700ZeitProg::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    m_AnzSw.LiesEeprom(ctx, pos);
    for (Programm& p : m_Prog) {
        p.m_Wt = WochentageVonEeprom(static_cast<uint8_t>(*pos++));
        for (WertBase* w : Werte(p))
            w->LiesEeprom(ctx, pos);
    }
    if (pos - start != EepromSize)
        wxFAIL_COND_MSG("pos - start == 0x238", "pos - start == 0x238");
}

// ---------------------------------------------------------------- XML

void r700ZeitProg::Save(d2aIOHandlerXMLWrite& writer) const
{
    writer.WriteStartElementAttributes("zp");
    m_AnzSw.SaveAttr(writer);
    writer.WriteEndAttributes();
    for (int i = 0; i < AnzProg; ++i) {
        writer.WriteStartElementAttributes("zf");
        writer.WriteAttribute("zp", int32_t(i + 1));
        m_Prog[i].m_Wt.SaveAttr(writer);
        for (const WertBase* w : Werte(m_Prog[i]))
            w->SaveAttr(writer);
        writer.WriteEndAttributes(true);
    }
    writer.WriteEndElement();
}

// Expects the reader on the zp start tag and leaves it behind the matching end tag. The zf
// elements are taken by position; a differing number raises an assertion, but the values still go
// to the program of that position.
void r700ZeitProg::Load(d2aIOHandlerXMLPull& reader)
{
    reader.Require(START_TAG, "zp");
    m_AnzSw.LoadAttr(reader);
    reader.Next();
    for (int i = 0; i < AnzProg; ++i) {
        reader.Require(START_TAG, "zf");
        if (reader.GetAttributeValueInt("zp") != i + 1)
            wxFAIL_COND_MSG("parser.GetAttributeValueInt( \"zp\" ) == zp + 1",
                            "parser.GetAttributeValueInt( \"zp\" ) == zp + 1");
        // Attributes belong to the current start tag, so they must be read before Next moves on.
        m_Prog[i].m_Wt.LoadAttr(reader);
        for (WertBase* w : Werte(m_Prog[i]))
            w->LoadAttr(reader);
        reader.Next();
        reader.Require(END_TAG, "zf");
        reader.Next();
    }
    reader.Require(END_TAG, "zp");
    reader.Next();
}

// ---------------------------------------------------------------- documentation

void r700ZeitProg::ZuText(DokuTextFile& doc) const
{
    for (int i = 0; i < AnzProg; ++i) {
        const Programm& p = m_Prog[i];
        if (!p.IsAktiv())
            continue;
        doc.AddHeading(0, wxString::Format(ZOTr("Zeitprogramm %d"), i + 1), false);
        WertWochentage tage;
        tage = p.m_Wt.GetWert();
        doc.AddValue(1, ZOTr("Tag"), tage.GetWert() ? tage.GetText() : ZOTr("keiner"));
        for (int w = 0; w < AnzFenster; ++w) {
            const Fenster& f = p.m_Fenster[w];
            if (!f.IsBenutzt())
                continue;
            // Numbered by position, so the text names the window the dialog shows.
            doc.AddHeading(1, wxString::Format(ZOTr("Zeitfenster %d"), w + 1), false);
            doc.AddValue(2, ZOTr("von"), f.m_OffsEin.GetText() + f.m_Ein.GetTextZahlEh());
            doc.AddValue(2, ZOTr("bis"), f.m_OffsAus.GetText() + f.m_Aus.GetTextZahlEh());
            for (int j = 0; j < GetAnzSwBenutzt(); ++j) {
                // A user-defined source prints the number with its unit; otherwise the name of the
                // source stands in for it, since the stored number is not what applies.
                const wxString sollwert = f.m_Quelle[j].GetWert() == BenutzerDef ? f.m_Sw[j].GetTextZahlEh()
                                                                                 : f.m_Quelle[j].GetText();
                doc.AddValue(2, wxString::Format(ZOTr("Sollwert %d"), j + 1), sollwert);
            }
        }
    }
}
