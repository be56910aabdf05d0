/*
 * Keeps two data sets of analog and digital entries, each naming a source in the controller,
 * together with a master and a timeout value. The same state goes out and comes back through a
 * fixed-layout EEPROM record and an XML block, and goes out as document text. Writer and reader of
 * a format have to agree on offsets or on order, since the entries are found by position. When
 * functions or messages are removed or reordered, the sources that name them are reset or
 * renumbered here. The command at the end swaps whole configurations in the controller and then
 * binds the copied entries to it again.
 */
#include "Rgl500/DataCanDatLog.h"

#include "Rgl500/RGL500.h"
#include "Rgl500/XmlBlock.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>
#include <wx/translation.h>

namespace
{

// Offsets in the record.
constexpr int r500CdlDigital = 0x080;
// The digital area ends where the analog one starts, so it has 0x80 bytes. Two data sets of 4-byte
// entries fit into it only while AnzDigital is at most 16.
constexpr int r500CdlAnalog = 0x100;
// Each entry: its two bytes and two never written.
constexpr int r500CdlEintrag = 4;

} // namespace

r500CanDatLog::r500CanDatLog(RGL500* regler)
    : m_Regler(regler), m_Master(PTR_("Master"), 62, 5, 0, 1, 62),
      m_Timeout(PTRNC_("16", "Timeout"), 60, 14, 9, 10, 251)
{
    const wxString digital = r500EinVarTyp::Labels().Get(r500EinVarTyp::Digital);
    const wxString analog = r500EinVarTyp::Labels().Get(r500EinVarTyp::Analog);
    for (int ds = 0; ds < 2; ++ds) {
        for (int n = 1; n <= AnzDigital; ++n) {
            r500EinVar& e = m_Digital[ds].emplace_back(regler, wxString::Format("DS%dD%d", ds + 1, n),
                                                       digital + wxString::Format(" %d", n),
                                                       r500EinVarTyp::Digital, false);
            // The default source of a digital entry has the entry's own number: DS1D3 takes output
            // 3, DS2D3 takes network input 3.
            e.SetQuelle(ds == 0 ? r500QuelleTyp::Ausgang : r500QuelleTyp::Netzwerk, n, 0);
        }
        for (int n = 1; n <= AnzAnalog; ++n) {
            r500EinVar& e =
                m_Analog[ds].emplace_back(regler, wxString::Format("DS%dA%d", ds + 1, n),
                                          analog + wxString::Format(" %d", n), r500EinVarTyp::Analog, false);
            // The second data set's analog entries start behind the first 16 network inputs: DS2A1
            // takes network input 17, DS1A1 takes plain input 1.
            e.SetQuelle(ds == 0 ? r500QuelleTyp::Eingang : r500QuelleTyp::Netzwerk, ds == 0 ? n : n + 16, 0);
        }
    }
}

// Each entry carries its own controller pointer, so changing m_Regler alone would leave the
// entries on the old one. Call this after entries were copied in from another object.
void r500CanDatLog::SetRegler(RGL500* regler)
{
    m_Regler = regler;
    for (r500EinVar* e : AlleEintraege())
        e->SetRegler(regler);
}

// The pointers lead into the member vectors and hold only until one of these is resized. The order
// is data set by data set, analog before digital, which differs from the order in the record and
// in the XML.
std::vector<r500EinVar*> r500CanDatLog::AlleEintraege()
{
    std::vector<r500EinVar*> alle;
    for (int ds = 0; ds < 2; ++ds) {
        for (r500EinVar& e : m_Analog[ds])
            alle.push_back(&e);
        for (r500EinVar& e : m_Digital[ds])
            alle.push_back(&e);
    }
    return alle;
}

std::vector<const r500EinVar*> r500CanDatLog::AlleEintraege() const
{
    std::vector<const r500EinVar*> alle;
    // The cast only reuses the other overload, which changes nothing; the result hands the entries
    // out as const again.
    for (r500EinVar* e : const_cast<r500CanDatLog*>(this)->AlleEintraege())
        alle.push_back(e);
    return alle;
}

// ---------------------------------------------------------------- image

void r500CanDatLog::SchreibEeprom(char*& pos) const
{
    // All offsets count from the start of the record. pos is set anew before each entry, so an
    // entry's place does not depend on how far the previous write moved it.
    char* const start = pos;
    start[0] = char(m_Master.GetWert());
    start[1] = char(m_Timeout.GetWert());
    for (int ds = 0; ds < 2; ++ds)
        for (size_t n = 0; n < m_Digital[ds].size(); ++n) {
            pos = start + r500CdlDigital + (ds * AnzDigital + int(n)) * r500CdlEintrag;
            m_Digital[ds][n].SchreibEeprom(pos);
        }
    for (int ds = 0; ds < 2; ++ds)
        for (size_t n = 0; n < m_Analog[ds].size(); ++n) {
            pos = start + r500CdlAnalog + (ds * AnzAnalog + int(n)) * r500CdlEintrag;
            m_Analog[ds][n].SchreibEeprom(pos);
        }
    // The caller gets pos behind the whole record, however far the last entry reached.
    pos = start + Groesse;
}

void r500CanDatLog::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    // pos is moved before the check below, so that an early return still leaves the caller at the
    // next record.
    pos = start + Groesse;
    // With 0xFF in the first byte nothing is read and all values stay as they are. The cast
    // matters where char is signed: there the byte would compare as -1 and never equal 0xFF.
    if (uint8_t(start[0]) == 0xFF)
        return;
    const char* p = start;
    // Both values are read through the same p, so the first read has to leave it on byte 1, where
    // SchreibEeprom puts the timeout.
    m_Master.LiesEeprom(ctx, p);
    m_Timeout.LiesEeprom(ctx, p);
    for (int ds = 0; ds < 2; ++ds)
        for (size_t n = 0; n < m_Digital[ds].size(); ++n) {
            p = start + r500CdlDigital + (ds * AnzDigital + int(n)) * r500CdlEintrag;
            m_Digital[ds][n].LiesEeprom(ctx, p);
        }
    for (int ds = 0; ds < 2; ++ds)
        for (size_t n = 0; n < m_Analog[ds].size(); ++n) {
            p = start + r500CdlAnalog + (ds * AnzAnalog + int(n)) * r500CdlEintrag;
            m_Analog[ds][n].LiesEeprom(ctx, p);
        }
}

// ---------------------------------------------------------------- XML

void r500CanDatLog::Save(d2aIOHandlerXMLWrite& writer) const
{
    // Load makes the same test, so a library file neither contains the block nor is searched for
    // it.
    if (ZoProjektDatei::IsBibliothek(writer))
        return;
    writer.WriteStartElementAttributes("rgl");
    writer.WriteAttribute("block", wxString("CanDatLog"));
    writer.WriteEndAttributes(false);
    m_Master.Save(writer);
    m_Timeout.Save(writer);
    // Both digital lists come before both analog ones. Load walks the lists in this same order and
    // counts on it.
    for (const std::vector<r500EinVar>* liste : {&m_Digital[0], &m_Digital[1], &m_Analog[0], &m_Analog[1]})
        for (const r500EinVar& e : *liste)
            e.Save(writer);
    writer.WriteEndElement();
}

void r500CanDatLog::Load(d2aIOHandlerXMLPull& reader)
{
    if (ZoProjektDatei::IsBibliothek(reader))
        return;
    r500BeginBlock(reader, "CanDatLog");
    m_Master.Load(reader);
    m_Timeout.Load(reader);
    for (std::vector<r500EinVar>* liste : {&m_Digital[0], &m_Digital[1], &m_Analog[0], &m_Analog[1]})
        for (r500EinVar& e : *liste)
            e.Load(reader);
    // The end tag has to be the current event here; Next then moves on to what follows the block.
    reader.Require(END_TAG, "rgl");
    reader.Next();
}

void r500CanDatLog::ZuText(DokuTextFile& doku) const
{
    doku.AddValue(0, wxGetTranslation("Master Knoten"), m_Master.GetText());
    doku.AddValue(0, wxGetTranslation("Timeout"), m_Timeout.GetText());
    for (int ds = 0; ds < 2; ++ds) {
        doku.AddText(0, wxString(35, '-'));
        doku.AddHeading(0, wxGetTranslation("Datensatz") + wxString::Format(" %d", ds + 1), true);
        for (const r500EinVar& e : m_Analog[ds])
            e.ZuTextCanLog(doku);
        for (const r500EinVar& e : m_Digital[ds])
            e.ZuTextCanLog(doku);
    }
}

// ---------------------------------------------------------------- references

bool r500CanDatLog::IsFunk(int funkId) const
{
    for (const r500EinVar* e : AlleEintraege())
        if (e->GetQuelleTyp() == r500QuelleTyp::Funktion && e->GetFunkId() == funkId)
            return true;
    return false;
}

// Entries that used the function get their source reset but stay in the list, because their
// position is their number.
void r500CanDatLog::RemoveFunk(int funkId)
{
    for (r500EinVar* e : AlleEintraege())
        if (e->GetQuelleTyp() == r500QuelleTyp::Funktion && e->GetFunkId() == funkId)
            e->ResetQuelle();
}

void r500CanDatLog::MapFunk(int fromId, int toId)
{
    // Only the function id is exchanged; the source type and the index of the variable within the
    // function stay.
    for (r500EinVar* e : AlleEintraege())
        if (e->GetQuelleTyp() == r500QuelleTyp::Funktion && e->GetFunkId() == fromId)
            e->SetQuelle(e->GetQuelleTyp(), e->GetIndex(), toId);
}

// Also true for messages above nr, because those are the ones MeldRemoved renumbers: an entry on
// message 5 answers true for nr 3.
bool r500CanDatLog::IsMeld(int nr) const
{
    for (const r500EinVar* e : AlleEintraege())
        if (e->GetQuelleTyp() == r500QuelleTyp::Meldung && e->GetIndex() >= nr)
            return true;
    return false;
}

// Closes the gap in the numbering. After message 2 is removed, an entry on 2 is reset, one on 3
// now names 2, and one on 1 stays.
void r500CanDatLog::MeldRemoved(int nr)
{
    for (r500EinVar* e : AlleEintraege()) {
        if (e->GetQuelleTyp() != r500QuelleTyp::Meldung)
            continue;
        if (e->GetIndex() == nr)
            e->ResetQuelle();
        else if (e->GetIndex() > nr)
            e->SetQuelle(e->GetQuelleTyp(), e->GetIndex() - 1, e->GetFunkId());
    }
}

void r500CanDatLog::MapMelds(const std::vector<int>& order)
{
    // order gives the old place for each new place, both from 0, while the entries hold numbers
    // from 1, so the inverse is needed. With order {2, 0, 1}, inv becomes {1, 2, 0}, and an entry
    // on message 3 moves to inv[2] + 1 = 1. Old places that order does not name keep -1 and leave
    // their entries alone.
    std::vector<int> inv(order.size(), -1);
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] >= 0 && size_t(order[i]) < inv.size())
            inv[size_t(order[i])] = int(i);
    for (r500EinVar* e : AlleEintraege()) {
        const int k = e->GetIndex();
        // An index beyond the order names no message that moved: it stays.
        if (e->GetQuelleTyp() == r500QuelleTyp::Meldung && k >= 1 && size_t(k) <= inv.size() &&
            inv[size_t(k - 1)] >= 0)
            e->SetQuelle(e->GetQuelleTyp(), inv[size_t(k - 1)] + 1, e->GetFunkId());
    }
}

// Takes back MapMelds for the same order, which needs no inverse: with {2, 0, 1}, message 1 goes
// to order[0] + 1 = 3 again.
void r500CanDatLog::UnmapMelds(const std::vector<int>& order)
{
    for (r500EinVar* e : AlleEintraege()) {
        const int k = e->GetIndex();
        if (e->GetQuelleTyp() == r500QuelleTyp::Meldung && k >= 1 && size_t(k) <= order.size())
            e->SetQuelle(e->GetQuelleTyp(), order[size_t(k - 1)] + 1, e->GetFunkId());
    }
}

// ---------------------------------------------------------------- command

const d2aCommandId& d2aCommand_r500CanDatLog::CommandId()
{
    static const d2aCommandId id("r500CanDatLog");
    return id;
}

// Both states are copied, so Do and Undo can run repeatedly whatever happens to the objects passed
// in. The controller is taken from the old state.
d2aCommand_r500CanDatLog::d2aCommand_r500CanDatLog(const r500CanDatLog& alt, const r500CanDatLog& neu)
    : d2aCommand(true, CommandId(), NoCommandTypeId), m_Regler(alt.GetRegler()), m_Alt(alt), m_Neu(neu)
{
}

bool d2aCommand_r500CanDatLog::Do()
{
    if (!m_Regler)
        return false;
    m_Regler->m_CanDatLog = m_Neu;
    // The assignment also brought along the controller pointers stored in the copy, so they are
    // set to this controller afterwards.
    m_Regler->m_CanDatLog.SetRegler(m_Regler.Get());
    m_Regler->SetModified(true);
    return true;
}

bool d2aCommand_r500CanDatLog::Undo()
{
    if (!m_Regler)
        return false;
    // The same steps as in Do with the old state; the controller counts as modified after an undo
    // too.
    m_Regler->m_CanDatLog = m_Alt;
    m_Regler->m_CanDatLog.SetRegler(m_Regler.Get());
    m_Regler->SetModified(true);
    return true;
}
