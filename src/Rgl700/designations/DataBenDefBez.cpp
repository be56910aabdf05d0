#include "Rgl700/designations/DataBenDefBez.h"

#include "codec/DatEeprom.h"
#include "Rgl700/designations/BDBText.h"
#include "Rgl700/designations/DataBezeichnung.h"
#include "Rgl700/controller/ReglerQ9Access.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>

#include <cstring>

namespace
{

// Images older than this data-format version hold 100 records.
constexpr int32_t BDBVersionVoll = 15;
constexpr int32_t BDBAnzAlt = 100;

bool Verwendet(const BDBErsatz::Halter& halter, int32_t nr)
{
    for (const r700Bezeichnung* bez : halter)
        if (bez && bez->GetBezListIdx() == nr)
            return true;
    return false;
}

// One collection of the usage test, from the overrides when set.
bool SammlungVerwendet(const ReglerQ9Access& regler, const BDBErsatz* ersatz, int art, int32_t nr)
{
    if (ersatz && ersatz->m_Listen[size_t(art)])
        return Verwendet(*ersatz->m_Listen[size_t(art)], nr);
    BDBErsatz::Halter halter;
    regler.GetBezHalter(art, halter);
    return Verwendet(halter, nr);
}

bool FunktionenVerwendet(const ReglerQ9Access& regler, const BDBErsatz* ersatz, int32_t nr)
{
    BDBErsatz::Halter halter;
    regler.GetBezHalter(BDBErsatz::Funktion, halter);
    if (ersatz && ersatz->m_Funktion && ersatz->m_FunktionNr >= 1 &&
        size_t(ersatz->m_FunktionNr) <= halter.size())
        halter[size_t(ersatz->m_FunktionNr - 1)] = ersatz->m_Funktion;
    return Verwendet(halter, nr);
}

bool VexaVerwendet(const ReglerQ9Access& regler, const BDBErsatz* ersatz, int32_t nr)
{
    if (!regler.HatVexaGeraete())
        return false;
    const int anz = regler.GetAnzVexaGeraete();
    BDBErsatz::Halter halter;
    for (int p = 1; p <= anz; ++p) {
        if (ersatz && ersatz->m_VexaGeraet && ersatz->m_VexaNr == p) {
            if (Verwendet(*ersatz->m_VexaGeraet, nr))
                return true;
            continue;
        }
        halter.clear();
        regler.GetVexaBezHalter(p, halter);
        if (Verwendet(halter, nr))
            return true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------- r700BenDefBez

r700BenDefBez::r700BenDefBez(int32_t nr) : m_Name(WertKey::Nummer("bdb", nr)), m_Nr(nr) {}

void r700BenDefBez::SchreibEeprom(char*& pos) const
{
    // At most 24 units, so the record always ends with a zero unit.
    [[maybe_unused]] const bool ganz = BDBTextSchreib(pos, m_Text, 2 * BDBLengthMax);
    wxASSERT_MSG(ganz, "m_Text.length() <= BDBLengthMax");
    std::memset(pos, 0, BDBEepromSize - 2 * BDBLengthMax);
    pos += BDBEepromSize - 2 * BDBLengthMax;
}

void r700BenDefBez::LiesEeprom(DatEeprom&, const char*& pos)
{
    // A record without a zero unit is taken whole and cut to the longest
    // text the controller holds.
    BDBTextLies(pos, BDBEepromSize, m_Text);
    if (BDBTextLength(m_Text) > BDBLengthMax)
        m_Text = BDBTextCut(m_Text, BDBLengthMax);
}

void r700BenDefBez::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (m_Text.empty())
        return;
    writer.WriteStartElementAttributes("bdb");
    writer.WriteAttribute("name", m_Name);
    writer.WriteAttributeEnt("text", m_Text);
    writer.WriteEndAttributes(true);
}

void r700BenDefBez::Load(d2aIOHandlerXMLPull& reader)
{
    if (reader.GetEventType() != START_TAG || reader.GetTagName() != "bdb" ||
        reader.GetAttributeValue("name") != m_Name)
        return;
    // The controller holds at most 24 units; a longer text from a file is cut
    // as the image would cut it.
    m_Text = BDBTextCut(reader.GetAttributeValue("text"), BDBLengthMax);
    reader.Next();
    reader.Require(END_TAG, "bdb");
    reader.Next();
}

bool r700BenDefBez::IsUsed(const ReglerQ9Access& regler, const BDBErsatz* ersatz) const
{
    using A = BDBErsatz;
    if (SammlungVerwendet(regler, ersatz, A::Eingaenge, m_Nr) ||
        SammlungVerwendet(regler, ersatz, A::Ausgaenge, m_Nr) || FunktionenVerwendet(regler, ersatz, m_Nr) ||
        VexaVerwendet(regler, ersatz, m_Nr))
        return true;
    for (int art : {A::Fixwerte, A::CanEinAnalog, A::CanEinDigital, A::CanAusAnalog, A::CanAusDigital,
                    A::SXEin, A::SXAus, A::MBusEin, A::ModbusEin, A::ModbusAus, A::KnxEin, A::KnxAus})
        if (SammlungVerwendet(regler, ersatz, art, m_Nr))
            return true;
    return false;
}

// ---------------------------------------------------------------- r700BenDefBezListe

r700BenDefBezListe::r700BenDefBezListe(ReglerQ9Access* regler, int32_t anz) : m_Regler(regler)
{
    m_Liste.reserve(size_t(std::max(anz, 0)));
    for (int32_t i = 0; i < anz; ++i)
        m_Liste.emplace_back(i);
}

int32_t r700BenDefBezListe::RestToEnd(int32_t k)
{
    return (16 - (k * BDBEepromSize) % 16) % 16;
}

void r700BenDefBezListe::SchreibEeprom(char*& pos) const
{
    const char* const start = pos;
    for (const r700BenDefBez& bdb : m_Liste)
        bdb.SchreibEeprom(pos);
    pos += RestToEnd(GetAnz());
    wxASSERT_MSG(pos - start == GetAnz() * BDBEepromSize + RestToEnd(GetAnz()),
                 "pos - start == AnzBDB * BDBEepromSize + restToEnd");
}

int32_t r700BenDefBezListe::GetBlockGroesse(int32_t version) const
{
    const int32_t k = version < BDBVersionVoll ? std::min(BDBAnzAlt, GetAnz()) : GetAnz();
    return k * BDBEepromSize + RestToEnd(k);
}

void r700BenDefBezListe::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const int32_t k = ctx.GetDataFormatVersion() < BDBVersionVoll ? std::min(BDBAnzAlt, GetAnz()) : GetAnz();
    for (int32_t i = 0; i < k; ++i)
        m_Liste[size_t(i)].LiesEeprom(ctx, pos);
    pos += RestToEnd(k);
}

void r700BenDefBezListe::Save(d2aIOHandlerXMLWrite& writer) const
{
    writer.WriteStartElementAttributes("rgl");
    writer.WriteAttribute("block", "BDBListe");
    writer.WriteEndAttributes();
    for (const r700BenDefBez& bdb : m_Liste)
        bdb.Save(writer);
    writer.WriteEndElement();
}

void r700BenDefBezListe::Load(d2aIOHandlerXMLPull& reader)
{
    reader.Require(START_TAG, "rgl");
    wxASSERT_MSG(reader.GetAttributeValue("block") == "BDBListe", "block == BDBListe");
    reader.Next();
    for (r700BenDefBez& bdb : m_Liste)
        bdb.Load(reader);
    // An element out of order, or past the list, is left here and fails the
    // load.
    reader.Require(END_TAG, "rgl");
    reader.Next();
}

wxString r700BenDefBezListe::GetText(int32_t n) const
{
    wxCHECK_MSG(n >= 0 && n < GetAnz(), wxString(), "n < AnzBDB");
    return m_Liste[size_t(n)].GetText();
}

void r700BenDefBezListe::SetText(int32_t n, const wxString& text)
{
    wxCHECK_RET(n >= 0 && n < GetAnz(), "n < AnzBDB");
    m_Liste[size_t(n)].SetText(text);
}

bool r700BenDefBezListe::IsEmpty(int32_t n) const
{
    wxCHECK_MSG(n >= 0 && n < GetAnz(), true, "n < AnzBDB");
    return m_Liste[size_t(n)].GetText().empty();
}

bool r700BenDefBezListe::IsUsed(int32_t n, const BDBErsatz* ersatz) const
{
    wxCHECK_MSG(n >= 0 && n < GetAnz(), false, "n < AnzBDB");
    wxCHECK_MSG(m_Regler, false, "m_Regler");
    return m_Liste[size_t(n)].IsUsed(*m_Regler, ersatz);
}

wxArrayString r700BenDefBezListe::GetTexte() const
{
    wxArrayString texte;
    texte.reserve(m_Liste.size());
    for (const r700BenDefBez& bdb : m_Liste)
        texte.Add(bdb.GetText());
    return texte;
}

void r700BenDefBezListe::Swap(r700BenDefBezListe& other)
{
    std::swap(m_Regler, other.m_Regler);
    m_Liste.swap(other.m_Liste);
}

void r700GetBenDefBezList(const ReglerQ9Access* regler, r700BezList& list)
{
    const r700BenDefBezListe* bdb = regler ? regler->GetBenDefBezListe() : nullptr;
    list = r700BezList(bdb ? bdb->GetTexte() : wxArrayString());
}

const wxString* r700GetBenDefText(const ReglerQ9Access* regler, int nr)
{
    const r700BenDefBezListe* bdb = regler ? regler->GetBenDefBezListe() : nullptr;
    if (!bdb || nr < 0 || nr >= bdb->GetAnz())
        return nullptr;
    return &bdb->GetTextRef(nr);
}

// ---------------------------------------------------------------- d2aCommand_r700BenDefBez

const d2aCommandId& d2aCommand_r700BenDefBez::CommandId()
{
    static const d2aCommandId id("r700BenDefBez");
    return id;
}

d2aCommand_r700BenDefBez::d2aCommand_r700BenDefBez(r700BenDefBezListe* ziel, const r700BenDefBezListe& neu)
    : d2aCommand(true, CommandId(), NoCommandTypeId, wxString()), m_Ziel(ziel),
      m_Liste(std::make_unique<r700BenDefBezListe>(neu))
{
}

bool d2aCommand_r700BenDefBez::Do()
{
    wxCHECK_MSG(m_Ziel, false, "m_Ziel");
    m_Ziel->Swap(*m_Liste);
    if (ReglerQ9Access* regler = m_Ziel->GetRegler()) {
        wxASSERT_MSG(regler->HatDrawing(), "drawing");
        regler->SetModified(true);
    }
    return true;
}

bool d2aCommand_r700BenDefBez::Undo()
{
    return Do();
}
