/*
 * Models one output of the controller, analog or digital, and converts it to and from the EEPROM
 * image and XML, writes it as documentation text and compares it with others. The output type is
 * fixed, while the mode of a digital output decides which of its values count and which
 * designation lists apply. An output that follows a mixer is the mixer's second half; it finds
 * that neighbour through the controller's output list, so outputs have to be read in ascending
 * order. The anti-blocking protection at the end stores days, a time and a set of outputs through
 * the same kinds of conversion.
 */
#include "Rgl500/DataAusgang.h"

#include "Rgl500/DataZeitProg.h"
#include "Rgl500/RGL500.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <array>

namespace
{

// In this and the next four tables the position of a text is the numeric value of its enumeration,
// so entries must not be reordered.
const char* const r500AusTypTexte[] = {PTRNC_("22", "unbenutzt"), PTRNC_("22", "Digital"),
                                       PTRNC_("22", "Analog")};
const char* const r500AusDigTypTexte[] = {PTRNC_("22", "unbenutzt"), PTR_("Schaltausgang"),
                                          PTR_("Drehzahlreg."), PTRNCC_("16", "22", "Mischer"),
                                          PTR_("Datenleitung")};
const char* const r500AusWellePhaseTexte[] = {PTR_("Wellenpaket"), PTR_("Phasenansch.")};
const char* const r500AusAnaModusTexte[] = {PTR_("PWM"), PTR_("0-10V")};
const char* const r500AusGruppeTexte[] = {PTRNC_("22", "unbenutzt"), PTRNC_("22", "Digital"),
                                          PTRNC_("22", "Analog"), PTRNCC_("16", "22", "Mischer")};

// The position in a designation table is the number kept in m_BezNr and stored in the image, so
// reordering changes what saved outputs are called. The length matters too: SchreibEeprom writes
// entry 0 as the length of the list, which is 19 here.
const char* const r500AusAllgemein[] = {
    PTR_("RIV500:------------"), PTR_("RIV500:Pumpe-Hzkr"),  PTR_("RIV500:Pumpe-Solar"),
    PTR_("RIV500:Ladepumpe"),    PTR_("RIV500:Ladep.SP."),   PTR_("RIV500:Ladep.WW."),
    PTR_("RIV500:Ventil"),       PTR_("RIV500:Vent.Solar"),  PTR_("RIV500:Vent.HzRL"),
    PTR_("RIV500:Ventil-WW"),    PTR_("RIV500:Anf.Kessel"),  PTR_("RIV500:Anf.Brenner"),
    PTR_("RIV500:Anf.Wärmep."),  PTR_("RIV500:Pumpe-Zirku"), PTR_("RIV500:Schichtvent."),
    PTR_("RIV500:Rücklaufanh."), PTR_("RIV500:Filterpumpe"), PTR_("RIV500:Pumpe"),
    PTR_("RIV500:WW-Pumpe")};
const char* const r500AusKlima[] = {PTR_("RIV500:------------"), PTR_("RIV500:Ventilator"),
                                    PTR_("RIV500:Klappe")};
const char* const r500AusMischer[] = {PTR_("RIV500:------------"), PTR_("RIV500:Misch.Hzkr"),
                                      PTR_("RIV500:Misch.RLAnh.")};
const char* const r500AusDatenleitung[] = {PTR_("RIV500:------------"), PTR_("RIV500:Datenleitung")};
const char* const r500AusUnbenutzt[] = {PTR_("RIV500:unbenutzt")};
const char* const r500AusGruppenSchalt[] = {PTR_("Allgemein"), PTR_("Klima"), PTR_("Benutzerdef.")};
const char* const r500AusGruppenZwei[] = {"Allgemein", "Benutzerdef."};
const char* const r500AusGruppenDaten[] = {"Allgemein"};

// Finds the translated list by the address of the key table, not by its content. Callers have to
// pass one of the arrays above, and a new array needs an entry here. An unknown one is reported
// and gets the "unbenutzt" list, which has to stay at index 4.
const wxArrayString& AusListe(const char* const* keys)
{
    static const r500TextTabelle tabellen[] = {
        {r500AusAllgemein, r500TextTabelle::Prefixed}, {r500AusKlima, r500TextTabelle::Prefixed},
        {r500AusMischer, r500TextTabelle::Prefixed},   {r500AusDatenleitung, r500TextTabelle::Prefixed},
        {r500AusUnbenutzt, r500TextTabelle::Prefixed}, {r500AusGruppenSchalt, r500TextTabelle::Plain},
        {r500AusGruppenZwei, r500TextTabelle::Plain},  {r500AusGruppenDaten, r500TextTabelle::Plain}};
    for (const r500TextTabelle& t : tabellen)
        if (t.Keys() == keys)
            return t.Get();
    wxFAIL_MSG("AusListe: unknown table");
    return tabellen[4].Get();
}

} // namespace

const r500Labels& r500AusTyp::Labels()
{
    // The count repeats the length of the text table, here and in the Labels methods below; both
    // have to change together.
    static const r500Labels labels{r500AusTypTexte, 3};
    return labels;
}
r500AusTyp::r500AusTyp(uint8_t wert) : r500WertEnum("typ", wert, Labels()) {}

const r500Labels& r500AusDigTyp::Labels()
{
    static const r500Labels labels{r500AusDigTypTexte, 5};
    return labels;
}
r500AusDigTyp::r500AusDigTyp(uint8_t wert) : r500WertEnum("dig", wert, Labels()) {}

const r500Labels& r500AusDigWellePhase::Labels()
{
    static const r500Labels labels{r500AusWellePhaseTexte, 2};
    return labels;
}
r500AusDigWellePhase::r500AusDigWellePhase(uint8_t wert) : r500WertEnum("wp", wert, Labels()) {}

const r500Labels& r500AusAnaModus::Labels()
{
    static const r500Labels labels{r500AusAnaModusTexte, 2};
    return labels;
}
r500AusAnaModus::r500AusAnaModus(uint8_t wert) : r500WertEnum("ana", wert, Labels()) {}

const r500Labels& r500AusGruppe::Labels()
{
    static const r500Labels labels{r500AusGruppeTexte, 4};
    return labels;
}
r500AusGruppe::r500AusGruppe(uint8_t wert) : r500WertEnum(wxString(), wert, Labels()) {}

// ---------------------------------------------------------------- r500Ausgang

r500Ausgang::r500Ausgang(RGL500* regler, int nr, uint8_t typ)
    : r500Kanal(regler, nr), m_AusTyp(typ), m_Mgrs1("mgrs1", 0, 7, 0, 0, 99),
      m_Mgrs2("mgrs2", 100, 7, 0, 1, 100), m_Pgrs1("pgrs1", 0, 2, 20, 0, 200),
      m_Pgrs2("pgrs2", 200, 2, 20, 0, 200), m_Spg("spg", 200, 2, 20, 0, 200),
      m_Verz("verz", 0, 14, 9, 0, 127), m_Nachlauf("nl", 0, 14, 9, 0, 127),
      m_Laufzeit("lz", 92, 14, 9, 0, 127), m_RglE("rgl_e"), m_NetzwSx("sx")
{
    // SetAnaModus gives these three values another type whenever the mode changes.
    for (r500Wert* w : {&m_Pgrs1, &m_Pgrs2, &m_Spg})
        w->SetVeraenderlich(true);
    Reset();
}

// Restores the default values and the designation. The number, type, capability and second-output
// mark stay, so UpdateMischPartner can call it for an output that is becoming a partner.
void r500Ausgang::Reset()
{
    m_Mgrs1.SetWert(0);
    m_Mgrs2.SetWert(100);
    m_Pgrs1.SetWert(0);
    m_Pgrs2.SetWert(200);
    m_Spg.SetWert(200);
    SetAnaModus(r500AusAnaModus::V010);
    m_DigTyp.SetWert(0);
    m_WellePhase.SetWert(0);
    m_Verz.SetWert(0);
    m_Nachlauf.SetWert(0);
    m_Laufzeit.SetWert(92);
    m_RglE.SetWert(0);
    m_NetzwSx.SetWert(0);
    r500Bezeichnung::Reset();
}

// On an analog output the mode also decides how the three level values are represented, while
// their range stays 0 to 200. Setting m_AnaModus directly would leave them in the old
// representation. A digital output merely stores the mode.
void r500Ausgang::SetAnaModus(uint8_t modus)
{
    if (IsAnalog() && modus <= 1)
        for (r500Wert* w : {&m_Spg, &m_Pgrs1, &m_Pgrs2})
            w->SetTyp(modus == r500AusAnaModus::PWM ? 4 : 2, modus == r500AusAnaModus::PWM ? 1 : 20, 0, 200);
    m_AnaModus.SetWert(modus);
}

// The list index equals the output number, so output 4 finds output 3 at index 3. The search goes
// through the controller's list: a copy of an output kept elsewhere still sees the neighbour
// there, not the one beside the copy. Null without a controller, for output 0, or while the list
// is too short.
const r500Ausgang* r500Ausgang::Vorgaenger() const
{
    if (!m_Regler || m_Nr < 1)
        return nullptr;
    const std::vector<r500Ausgang>& liste = m_Regler->m_AusgangListe;
    return size_t(m_Nr - 1) < liste.size() ? &liste[size_t(m_Nr - 1)] : nullptr;
}

// Returns true only when the output has just become a partner and was reset by that, for example
// output 4 when output 3 is switched to mixer. Losing the mark gives false, as does no change. The
// neighbour's mode has to be up to date before the call.
bool r500Ausgang::UpdateMischPartner()
{
    const r500Ausgang* vor = Vorgaenger();
    if (m_Nr == 0 || !vor || vor->m_DigTyp.GetWert() != r500AusDigTyp::Mischer) {
        m_MischPartner = false;
        return false;
    }
    // An output already marked keeps its values; the reset belongs to the change alone.
    if (m_MischPartner)
        return false;
    Reset();
    m_MischPartner = true;
    return true;
}

// A partner counts as used although its own mode is 0, since the mixer drives it.
bool r500Ausgang::Unbenutzt() const
{
    wxASSERT_MSG(!IsAnalog(), "r500Ausgang::Unbenutzt: m_AusTyp != r500AusTyp::Analog");
    return !((m_AusTyp.GetWert() != 0 && m_DigTyp.GetWert() != 0) || m_MischPartner);
}

// Bit n of m_Moeglich stands for mode n. Speed control and data line are checked against this
// output's capability; every other mode gives true.
bool r500Ausgang::ModusMoeglich(const r500Ausgang& other) const
{
    const uint8_t modus = other.m_DigTyp.GetWert();
    if (modus == r500AusDigTyp::Drehzahl || modus == r500AusDigTyp::Datenleitung)
        return (m_Moeglich >> modus) & 1u;
    return true;
}

bool r500Ausgang::IstVerwendet(const std::vector<const r500AusVar*>& vars) const
{
    // A mixer is assigned under its first output, so the partner asks for the number before its
    // own: output 4 looks for output 3.
    const int nr = m_MischPartner ? m_Nr - 1 : m_Nr;
    for (const r500AusVar* var : vars)
        if (var && var->IsGesetzt(nr))
            return true;
    return false;
}

// A paste takes the designation and every value over, the second-output mark
// included (a switching output pasted over a mixer's partner is no longer
// one); the output stays of its controller, its number, type and capability.
void r500Ausgang::AssignParameter(const r500Ausgang& other)
{
    RGL500* const regler = m_Regler;
    const int nr = m_Nr;
    const uint32_t moeglich = m_Moeglich;
    const r500AusTyp typ = m_AusTyp;
    *this = other;
    m_Regler = regler;
    m_Nr = nr;
    m_Moeglich = moeglich;
    m_AusTyp = typ;
}

// ---------------------------------------------------------------- designation

wxArrayString r500Ausgang::GetBezGruppen() const
{
    // The names have to match the groups of GetBezTabellen in number and order, because m_BezGrp
    // indexes both.
    if (m_MischPartner)
        return AusListe(r500AusGruppenZwei);
    if (IsDigital())
        switch (m_DigTyp.GetWert()) {
        case r500AusDigTyp::Schalt:
        case r500AusDigTyp::Drehzahl:
            return AusListe(r500AusGruppenSchalt);
        case r500AusDigTyp::Mischer:
            return AusListe(r500AusGruppenZwei);
        case r500AusDigTyp::Datenleitung:
            return AusListe(r500AusGruppenDaten);
        default:
            break;
        }
    return wxArrayString(1, &wxEmptyString);
}

r500Ausgang::BezTabellen r500Ausgang::GetBezTabellen() const
{
    // The parameter has to be a reference to the array; a plain pointer would lose the length that
    // std::size needs.
    const auto tabelle = [](const auto& keys) { return BezTabelle{keys, std::size(keys)}; };
    // A group without keys stands for the user-defined designations, whose texts come from the
    // controller. It is always the last group, which GetBenDefBezNr relies on.
    const BezTabelle benDef{nullptr, m_Regler ? size_t(m_Regler->m_BenDefBez.GetAnz()) : 0};
    if (m_MischPartner)
        return {2, {tabelle(r500AusMischer), benDef}};
    if (IsDigital())
        switch (m_DigTyp.GetWert()) {
        case r500AusDigTyp::Unbenutzt:
            return {1, {tabelle(r500AusUnbenutzt)}};
        case r500AusDigTyp::Schalt:
        case r500AusDigTyp::Drehzahl:
            return {3, {tabelle(r500AusAllgemein), tabelle(r500AusKlima), benDef}};
        case r500AusDigTyp::Mischer:
            return {2, {tabelle(r500AusMischer), benDef}};
        case r500AusDigTyp::Datenleitung:
            return {1, {tabelle(r500AusDatenleitung)}};
        default:
            break;
        }
    return {};
}

const std::vector<wxArrayString>& r500Ausgang::GetBezListen() const
{
    // The lists are rebuilt in a member on every call, so the returned reference shows the state
    // of the latest call on this output.
    m_BezListen.clear();
    const BezTabellen tabellen = GetBezTabellen();
    for (size_t g = 0; g < tabellen.anz; ++g) {
        const BezTabelle& t = tabellen.gruppen[g];
        m_BezListen.push_back(t.keys     ? AusListe(t.keys)
                              : m_Regler ? m_Regler->GetBenDefBezTexte(true)
                                         : wxArrayString());
    }
    // Callers can count on at least one list; without designation tables it holds a single blank
    // entry.
    if (m_BezListen.empty())
        m_BezListen.emplace_back(1, &wxEmptyString);
    return m_BezListen;
}

// Gives the length of a list without building its texts. The 1 for group 0 matches the blank entry
// of GetBezListen, and a group that does not exist has length 0.
size_t r500Ausgang::GetBezListeAnz(size_t grp) const
{
    const BezTabellen tabellen = GetBezTabellen();
    if (tabellen.anz == 0)
        return grp == 0 ? 1 : 0;
    return grp < tabellen.anz ? tabellen.gruppen[grp].anz : 0;
}

wxString r500Ausgang::GetBez() const
{
    if (m_MischPartner) {
        const r500Ausgang* vor = Vorgaenger();
        // Asking a neighbour that is itself a partner would walk further down the list, so this
        // case ends with the error text.
        return vor && !vor->m_MischPartner ? vor->GetBez() : wxGetTranslation("Fehler");
    }
    if (!IsDigital())
        return m_AusTyp.GetText();
    // Only the list the designation stands in, and that without a copy.
    if (m_BezNr >= GetBezListeAnz(m_BezGrp))
        return wxGetTranslation("Fehler");
    const BezTabellen tabellen = GetBezTabellen();
    if (tabellen.anz == 0)
        return MitIndex(wxString(), m_BezIdx);
    if (const char* const* keys = tabellen.gruppen[m_BezGrp].keys)
        return BezText(AusListe(keys), m_BezNr, m_BezIdx);
    // m_Regler needs no test here: without a controller the user-defined list has length 0, and
    // the range check above has already returned.
    return m_Regler->m_BenDefBez.GetBezText(m_BezNr, m_BezIdx);
}

// Gives the index in the controller's user-defined designations, or -1 if the output uses none of
// them. A partner answers with the mixer's index.
int r500Ausgang::GetBenDefBezNr() const
{
    if (m_MischPartner) {
        const r500Ausgang* vor = Vorgaenger();
        return vor && !vor->m_MischPartner ? vor->GetBenDefBezNr() : -1;
    }
    if (!IsDigital())
        return -1;
    const uint8_t modus = m_DigTyp.GetWert();
    if (modus < r500AusDigTyp::Schalt || modus > r500AusDigTyp::Mischer)
        return -1;
    // The user-defined group comes last: group 2 for switching and speed outputs, group 1 for
    // mixers.
    return m_BezGrp + 1u == GetBezTabellen().anz ? m_BezNr : -1;
}

wxString r500Ausgang::GetKurzText() const
{
    if (m_DigTyp.GetWert() == r500AusDigTyp::Mischer)
        return wxString::Format("A%d/A%d - %s", m_Nr, m_Nr + 1, GetBez());
    return wxString::Format("A%d - %s", m_Nr, GetBez());
}

// ---------------------------------------------------------------- image

void r500Ausgang::SchreibEeprom(char*& pos) const
{
    // Bytes through a local pointer: a store through pos would make the
    // compiler reload it after every byte.
    char* out = pos;
    if (IsAnalog()) {
        out[0] = char(m_Mgrs1.GetWert());
        out[1] = char(m_Mgrs2.GetWert());
        out[2] = char(m_Pgrs1.GetWert());
        out[3] = char(m_Pgrs2.GetWert());
        out[4] = char(m_Spg.GetWert());
        // The two values differ only in bit 1, the bit LiesEeprom reads back as the mode.
        out[5] = char(m_AnaModus.GetWert() ? 0xFF : 0xFD);
        // The position moves by the whole block. Bytes not assigned above keep what the buffer
        // held before.
        pos = out + Groesse;
    } else if (IsDigital()) {
        const uint8_t modus = m_DigTyp.GetWert();
        // The mode is in the low four bits, bit 6 is the wave packet or phase choice, and bits 5
        // and 7 are always set. A switching output with choice 0 gives 0xA1.
        out[0] = char((modus & 0x0F) | 0x20 | (m_WellePhase.GetWert() ? 0x40 : 0) | 0x80);
        out[1] = char(m_Verz.GetWert());
        // Byte 2 has two uses: run time for a mixer, follow-up time for the other modes.
        // LiesEeprom has to know the mode before it reads this byte.
        out[2] = char(modus == r500AusDigTyp::Mischer ? m_Laufzeit.GetWert() : m_Nachlauf.GetWert());
        int nr = m_BezNr;
        // For a used output, entry 0 is written as the length of its list, one past the last valid
        // number.
        if (nr == 0 && modus != r500AusDigTyp::Unbenutzt)
            nr = int(GetBezListeAnz(m_BezGrp));
        // Number and index share one byte: number 3 with index 2 gives 3 * 10 + 2 - 9 = 23. An
        // unused output with 0 and 0 gives -9, which wraps to 247.
        out[3] = char(uint8_t(nr * 10 + m_BezIdx - 9));
        // Both flags are stored inverted, a set bit meaning 0. Group 1 with both flags at 0 gives
        // 0xF1.
        out[4] =
            char((m_BezGrp & 0x0F) | 0x30 | (m_RglE.GetWert() ? 0 : 0x40) | (m_NetzwSx.GetWert() ? 0 : 0x80));
        pos = out + Groesse;
    }
    wxASSERT_MSG(pos - out == Groesse, "r500Ausgang::SchreibEeprom: pos - start == 0x10");
}

void r500Ausgang::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    Reset();
    if (IsAnalog()) {
        // On output 16, 0xFF in byte 4 lies above the limit of 200 for that value; the block is
        // then skipped and the defaults from Reset remain.
        if (!(m_Nr == 16 && uint8_t(pos[4]) == 0xFF)) {
            // Each value moves p on by its own byte, while pos stays at the start of the block for
            // the mode in byte 5.
            const char* p = pos;
            for (r500Wert* w : {&m_Mgrs1, &m_Mgrs2, &m_Pgrs1, &m_Pgrs2, &m_Spg})
                w->LiesEeprom(ctx, p);
            SetAnaModus(r500LiesBits(ctx, pos + 5, 1, 1, 0, 1));
        }
        pos = start + Groesse;
    } else if (IsDigital()) {
        // The partner flag comes from the previous output just read, never
        // from before: a partner is then reset as on a first read.
        m_MischPartner = false;
        // The mode comes first, because the check of the capability, the use of byte 2 and the
        // designation lists all depend on it.
        m_DigTyp.LiesEepromBits(ctx, pos, 0, 3);
        // A mode the output cannot drive (a mixer on output 4) is reported
        // and the output is read as unused.
        const uint8_t modus = m_DigTyp.GetWert();
        if (!((m_Moeglich >> modus) & 1u)) {
            ctx.AddErrorAt(pos,
                           wxString::Format(ZOTr("Ausgang %d kann Modus %d nicht haben"), m_Nr, int(modus)));
            m_DigTyp.SetWert(0);
        }
        m_WellePhase.LiesEepromBits(ctx, pos, 6, 6);
        // The delay and then byte 2 are read in sequence. Of run time and follow-up time, the one
        // the mode does not use keeps its default of 92 or 0.
        const char* p = pos + 1;
        m_Verz.LiesEeprom(ctx, p);
        (m_DigTyp.GetWert() == r500AusDigTyp::Mischer ? m_Laufzeit : m_Nachlauf).LiesEeprom(ctx, p);
        // The outer cast to eight bits undoes the wrap of the writer: 23 becomes 32, number 3 and
        // index 2, and 247 becomes 0, number 0 and index 0.
        const uint8_t b = uint8_t(uint8_t(pos[3]) + 9);
        m_BezNr = b / 10;
        m_BezIdx = b % 10;
        m_BezGrp = r500LiesBits(ctx, pos + 4, 0, 3, 0, 3);
        m_RglE.SetWert(1 - ((uint8_t(pos[4]) >> 6) & 1));
        m_NetzwSx.SetWert(1 - ((uint8_t(pos[4]) >> 7) & 1));
        BezInBereich();
        // Needs the previous output to be read already. If that one is a mixer, everything just
        // read for this output is reset again.
        UpdateMischPartner();
        pos = start + Groesse;
    }
    wxASSERT_MSG(pos - start == Groesse, "r500Ausgang::LiesEeprom: pos - start == 0x10");
}

// ---------------------------------------------------------------- XML

void r500Ausgang::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (!IsDigital() && !IsAnalog())
        return;
    // An unused output leaves no element at all, which Load takes into account. A partner is
    // written, since Unbenutzt does not count it as unused.
    if (IsDigital() && Unbenutzt())
        return;
    writer.WriteStartElementAttributes("aus");
    writer.WriteAttribute("nr", int32_t(m_Nr));
    SaveBez(writer);
    m_AusTyp.SaveAttr(writer);
    if (IsAnalog())
        for (const r500Wert* w :
             {&m_Mgrs1, &m_Mgrs2, &m_Pgrs1, &m_Pgrs2, &m_Spg, static_cast<const r500Wert*>(&m_AnaModus)})
            w->SaveAttr(writer);
    else
        for (const r500Wert* w :
             {static_cast<const r500Wert*>(&m_DigTyp), static_cast<const r500Wert*>(&m_WellePhase), &m_Verz,
              &m_Nachlauf, &m_Laufzeit, static_cast<const r500Wert*>(&m_RglE),
              static_cast<const r500Wert*>(&m_NetzwSx)})
            w->SaveAttr(writer);
    writer.WriteEndAttributes(true);
}

void r500Ausgang::Load(d2aIOHandlerXMLPull& reader)
{
    // Defaults come first, because the current element may belong to a later output or to
    // something else. In that case the reader is not moved, the element stays for whoever reads
    // next, and this output remains at its defaults.
    Reset();
    if (reader.GetEventType() != START_TAG || reader.GetTagName() != "aus" ||
        reader.RequireAttributeValueNumber<int32_t>("nr") != m_Nr)
        return;
    LoadBez(reader);
    // The type is fixed by the output number; a different one in the file
    // is refused by the type's range and reported.
    r500AusTyp typ(m_AusTyp.GetWert());
    typ.LoadAttr(reader);
    if (typ != m_AusTyp)
        wxLogWarning(ZOTr("Ausgang %d: Typ %d ist hier nicht möglich."), m_Nr, int(typ.GetWert()));
    if (IsAnalog()) {
        for (r500Wert* w :
             {&m_Mgrs1, &m_Mgrs2, &m_Pgrs1, &m_Pgrs2, &m_Spg, static_cast<r500Wert*>(&m_AnaModus)})
            w->LoadAttr(reader);
        // Loading the attribute changes the mode alone; this call brings the three level values
        // into the matching representation.
        SetAnaModus(m_AnaModus.GetWert());
    } else {
        for (r500Wert* w :
             {static_cast<r500Wert*>(&m_DigTyp), static_cast<r500Wert*>(&m_WellePhase), &m_Verz, &m_Nachlauf,
              &m_Laufzeit, static_cast<r500Wert*>(&m_RglE), static_cast<r500Wert*>(&m_NetzwSx)})
            w->LoadAttr(reader);
        if (!((m_Moeglich >> m_DigTyp.GetWert()) & 1u)) {
            wxLogWarning(ZOTr("Ausgang %d kann Modus %d nicht haben"), m_Nr, int(m_DigTyp.GetWert()));
            m_DigTyp.SetWert(0);
        }
        // With the mark still set from before, UpdateMischPartner would return early and a partner
        // would keep the values just loaded.
        m_MischPartner = false;
        UpdateMischPartner();
    }
    // Comes after the mode check and the partner update, since both can change which lists apply.
    if (BezInBereich())
        wxLogWarning(ZOTr("Ausgang %d: Bezeichnung außerhalb der Listen, sie wird zurückgesetzt."), m_Nr);
    reader.Next();
    reader.Require(END_TAG, "aus");
    reader.Next();
}

// ---------------------------------------------------------------- documentation

void r500Ausgang::ZuText(DokuTextFile& doku) const
{
    if (IsAnalog()) {
        doku.AddHeading(1, wxGetTranslation("Ausgang") + wxString::Format(" %d", m_Nr), false);
        doku.AddValue(0, wxGetTranslation("Modus"), m_AnaModus.GetText());
        doku.AddValue(0, wxGetTranslation("Skalierung"), m_Mgrs1.GetText() + " : " + m_Pgrs1.GetText());
        doku.AddValue(0, wxString(), m_Mgrs2.GetText() + " : " + m_Pgrs2.GetText());
        doku.AddValue(0, wxGetTranslation("Ausgsp.Dig."), m_Spg.GetText());
        return;
    }
    const uint8_t modus = m_DigTyp.GetWert();
    doku.AddHeading(1,
                    wxGetTranslation("Ausgang") + (modus == r500AusDigTyp::Mischer
                                                       ? wxString::Format(" %d, %d", m_Nr, m_Nr + 1)
                                                       : wxString::Format(" %d", m_Nr)),
                    false);
    doku.AddValue(0, wxGetTranslation("Typ"), m_DigTyp.GetText());
    // Mode 0 has no designation worth printing, so an unused output ends after its type.
    if (modus >= r500AusDigTyp::Schalt && modus <= r500AusDigTyp::Datenleitung) {
        const wxArrayString gruppen = GetBezGruppen();
        // The group number is checked against the names, so one outside them prints as blank.
        doku.AddValue(0, wxGetTranslation("Bez.-Gruppe"),
                      m_BezGrp < gruppen.size() ? gruppen[m_BezGrp] : wxString());
        doku.AddValue(0, wxGetTranslation("Bezeichnung"), GetBez());
    }
    switch (modus) {
    case r500AusDigTyp::Schalt:
        doku.AddValue(0, ZOTr("Verzögerung"), m_Verz.GetText());
        doku.AddValue(0, wxGetTranslation("Nachlauf"), m_Nachlauf.GetText());
        if (HatDatenleitung()) {
            doku.AddValue(0, "RGL500-D:", m_RglE.GetText());
            // m_NetzwSx matters only while m_RglE is set; operator== treats the pair the same way.
            if (m_RglE.GetWert())
                doku.AddValue(0, wxGetTranslation("Netzw.Eg.=>SX."), m_NetzwSx.GetText());
        }
        break;
    case r500AusDigTyp::Drehzahl:
        doku.AddValue(0, wxGetTranslation("Modus"), m_WellePhase.GetText());
        doku.AddValue(0, ZOTr("Verzögerung"), m_Verz.GetText());
        doku.AddValue(0, wxGetTranslation("Nachlauf"), m_Nachlauf.GetText());
        break;
    case r500AusDigTyp::Mischer:
        doku.AddValue(0, wxGetTranslation("Laufzeit"), m_Laufzeit.GetText());
        break;
    case r500AusDigTyp::Datenleitung:
        doku.AddValue(0, wxGetTranslation("Netzw.Eg.=>SX."), m_NetzwSx.GetText());
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- equality

bool r500Ausgang::BezGleich(const r500Ausgang& other) const
{
    // Numbers are comparable only for the fixed tables. A user-defined number points into the list
    // of its own controller, where the same number can carry another name, so the texts are
    // compared instead.
    if (m_BezGrp != other.m_BezGrp)
        return false;
    const bool benDef = GetBenDefBezNr() >= 0;
    if (!benDef)
        return m_BezNr == other.m_BezNr && m_BezIdx == other.m_BezIdx;
    return GetBez() == other.GetBez();
}

// Compares what takes effect in the current mode and ignores the rest: two mixers that differ only
// in their delay are equal. Number and controller are not compared, so outputs of different
// controllers can be matched. A new value for a mode has to be added here as well as in ZuText.
bool r500Ausgang::operator==(const r500Ausgang& other) const
{
    if (!BezGleich(other) || m_AusTyp != other.m_AusTyp)
        return false;
    if (IsAnalog())
        return m_Mgrs1 == other.m_Mgrs1 && m_Mgrs2 == other.m_Mgrs2 && m_Pgrs1 == other.m_Pgrs1 &&
               m_Pgrs2 == other.m_Pgrs2 && m_Spg == other.m_Spg && m_AnaModus == other.m_AnaModus;
    if (m_DigTyp != other.m_DigTyp || m_MischPartner != other.m_MischPartner)
        return false;
    switch (m_DigTyp.GetWert()) {
    case r500AusDigTyp::Schalt:
        if (m_Verz != other.m_Verz || m_Nachlauf != other.m_Nachlauf)
            return false;
        if (HatDatenleitung() && m_RglE != other.m_RglE)
            return false;
        return !(HatDatenleitung() && m_RglE.GetWert() == 1 && m_NetzwSx != other.m_NetzwSx);
    case r500AusDigTyp::Drehzahl:
        return m_WellePhase == other.m_WellePhase && m_Verz == other.m_Verz && m_Nachlauf == other.m_Nachlauf;
    case r500AusDigTyp::Mischer:
        return m_Laufzeit == other.m_Laufzeit;
    case r500AusDigTyp::Datenleitung:
        return m_NetzwSx == other.m_NetzwSx;
    default:
        return true;
    }
}

// ---------------------------------------------------------------- anti-blocking protection

r500AntiBlockierSchutz::r500AntiBlockierSchutz()
    : m_Tage("wt", 0, 5, 0, 0, 127), m_Zeit("az", 0, 15, 4, 0, 143),
      m_AusVar(nullptr, 0, r500AusVarTyp::Schalt16, "Sch", ZOTr("Ausgänge"), true)
{
}

r500AntiBlockierSchutz& r500AntiBlockierSchutz::operator=(const r500AntiBlockierSchutz& other)
{
    m_Tage = other.m_Tage;
    m_Zeit = other.m_Zeit;
    m_AusVar = other.m_AusVar;
    return *this;
}

// Of the output variable only the assigned outputs count, not its names or its function.
bool r500AntiBlockierSchutz::operator==(const r500AntiBlockierSchutz& other) const
{
    return m_Tage == other.m_Tage && m_Zeit == other.m_Zeit && m_AusVar.GetAlle() == other.m_AusVar.GetAlle();
}

void r500AntiBlockierSchutz::Swap(r500AntiBlockierSchutz& other)
{
    r500AntiBlockierSchutz tmp(*this);
    *this = other;
    other = tmp;
}

// The order is days, time, outputs, and LiesEeprom has to keep it. The sixteen switching outputs
// take the last two of the four bytes.
void r500AntiBlockierSchutz::SchreibEeprom(char*& pos) const
{
    const char* start = pos;
    m_Tage.SchreibEeprom(pos);
    m_Zeit.SchreibEeprom(pos);
    m_AusVar.SchreibEeprom(pos);
    wxASSERT_MSG(pos - start == Groesse, "r500AntiBlockierSchutz::SchreibEeprom: pos - start == 0x04");
}

void r500AntiBlockierSchutz::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    m_Tage.LiesEeprom(ctx, pos);
    m_Zeit.LiesEeprom(ctx, pos);
    m_AusVar.LiesEeprom(ctx, pos);
    wxASSERT_MSG(pos - start == Groesse, "r500AntiBlockierSchutz::LiesEeprom: pos - start == 0x04");
}

void r500AntiBlockierSchutz::Save(d2aIOHandlerXMLWrite& writer) const
{
    // Library files carry no such element. Load has to make the same test, or it would require a
    // tag that was never written.
    if (ZoProjektDatei::IsBibliothek(writer))
        return;
    writer.WriteStartElementAttributes(PTR_("abs"));
    m_Tage.SaveAttr(writer);
    m_Zeit.SaveAttr(writer);
    // The element stays open here, because the output variable follows as its child;
    // WriteEndElement closes it.
    writer.WriteEndAttributes(false);
    m_AusVar.Save(writer);
    writer.WriteEndElement();
}

void r500AntiBlockierSchutz::Load(d2aIOHandlerXMLPull& reader)
{
    if (ZoProjektDatei::IsBibliothek(reader))
        return;
    reader.Require(START_TAG, PTR_("abs"));
    m_Tage.LoadAttr(reader);
    m_Zeit.LoadAttr(reader);
    // Steps from the start tag to the child element, so the attributes have to be read before. The
    // variable's Load then stops at the closing tag checked below.
    reader.Next();
    m_AusVar.Load(reader);
    reader.Require(END_TAG, PTR_("abs"));
    reader.Next();
}

void r500AntiBlockierSchutz::ZuText(DokuTextFile& doku) const
{
    doku.AddValue(0, wxGetTranslation("Tag"), r500WochentageText(m_Tage.GetWert()));
    // Only the first five characters of the time text are used, and the translated pattern
    // supplies the word after them.
    doku.AddValue(0, wxGetTranslation("Zeit"), wxString::Format(wxGetTranslation("%s Uhr"), m_Zeit.GetText().Left(5)));
    doku.AddValue(0, wxGetTranslation("Ausgang"), m_AusVar.GetAusgText());
}
