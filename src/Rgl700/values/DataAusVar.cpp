#include "Rgl700/values/DataAusVar.h"

#include "Rgl700/controller/ReglerQ9Access.h"
#include "Rgl700/values/EepromBytes.h"
#include "Rgl700/values/XmlList.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>

const char* const r700VexaGeTimeoutVerh::Labels[2] = {PTR_("Unverändert"), PTR_("Benutzerdef.")};
const char* const r700VexaGeBenTyp::Labels[5] = {PTRNC_("22", "unbenutzt"),
                                                 PTRNCCC_("16", "20", "22", "Sollwert"), PTR_("Aus / Ein"),
                                                 PTR_("Nein / Ja"), PTR_("Geschlossen / Offen")};

bool r700AusVar::OhneUnbenutzte = false;

namespace
{

// The bit set of a switched-output field holds 32 outputs.
constexpr int MaxAusgaenge = 32;

// Modes of r700AusDigTyp (bit m for mode m) that each kind may drive.
uint32_t ModusMaske(r700AusVarTyp typ)
{
    switch (typ) {
    case r700AusVarTyp::Schaltend:
        return 0x02;
    case r700AusVarTyp::Modulierend:
        return 0x34;
    case r700AusVarTyp::Paar:
        return 0x08;
    default:
        return 0;
    }
}

uint32_t Bit(int n)
{
    return uint32_t(1) << (n - 1);
}

} // namespace

r700AusVar::r700AusVar(ZocoAccess* funk, int32_t index, r700AusVarTyp typ, WertKey key, const wxString& label,
                       bool showPin)
    : r700VarPin({funk, nullptr}, showPin), m_XmlName(key), m_Index(index), m_Typ(typ), m_Label(label)
{
}

r700AusVar::r700AusVar(ReglerQ9Access* rgl, r700AusVarTyp typ, WertKey key, const wxString& label)
    : r700VarPin({nullptr, rgl}, false), m_XmlName(key), m_Typ(typ), m_Label(label)
{
}

r700AusVar::r700AusVar(const r700AusVar& src, ZocoAccess* funk, ReglerQ9Access* rgl) : r700AusVar(src)
{
    m_Besitzer.SetNeu(funk, rgl);
}

r700AusVar::~r700AusVar() = default;

void r700AusVar::Assign(const r700AusVar& src)
{
    KopieVon(*this, src);
}

ReglerQ9Access* r700AusVar::GetRGL() const
{
    return m_Besitzer.GetRGL();
}

// ---------------------------------------------------------------- outputs

uint32_t r700AusVar::Erlaubt() const
{
    const uint32_t maske = ModusMaske(m_Typ);
    if (!maske)
        return 0;
    const ReglerQ9Access* r = GetRGL();
    if (!r)
        return 0;
    uint32_t erlaubt = 0;
    const int anz = std::min(r->GetAnzAusgaenge(), MaxAusgaenge);
    for (int n = 1; n <= anz; ++n)
        if (r->GetAusgangTypMaske(n) & maske)
            erlaubt |= Bit(n);
    return erlaubt;
}

bool r700AusVar::Erlaubt(int ausg) const
{
    if (ausg == 0) {
        wxFAIL_COND_MSG("ausg", "ausg");
        return false;
    }
    if (ausg < 0 || ausg > MaxAusgaenge)
        return false;
    // The bit of Erlaubt() for this output alone: the connection check asks
    // for every output a variable switches.
    const uint32_t maske = ModusMaske(m_Typ);
    const ReglerQ9Access* r = maske ? GetRGL() : nullptr;
    return r && ausg <= r->GetAnzAusgaenge() && (r->GetAusgangTypMaske(ausg) & maske) != 0;
}

void r700AusVar::SetAusgang(int n, bool ein)
{
    if (!Erlaubt(n))
        wxFAIL_COND_MSG("Erlaubt(ausg)", "Erlaubt(ausg)");
    // Outputs beyond the bit set have no bit to change.
    if (n < 1 || n > MaxAusgaenge)
        return;
    if (ein)
        m_Ausgaenge |= Bit(n);
    else
        m_Ausgaenge &= ~Bit(n);
}

void r700AusVar::SetAlle(uint32_t bits)
{
    // No outputs are always allowed: the connection check clears every
    // output variable this way, and the allowed set asks every output.
    if (bits != 0 && (Erlaubt() & bits) != bits)
        wxFAIL_COND_MSG("(Erlaubt() & alle) == alle", "(Erlaubt() & alle) == alle");
    m_Ausgaenge = bits;
}

bool r700AusVar::HatAusgang(int n) const
{
    return n >= 1 && n <= MaxAusgaenge && (m_Ausgaenge & Bit(n));
}

wxString r700AusVar::GetAusgaengeText() const
{
    const ReglerQ9Access* r = m_Besitzer.FindRGL();
    if (!r)
        return wxString();
    wxString text;
    const int anz = std::min(r->GetAnzAusgaenge(), MaxAusgaenge);
    for (int n = 1; n <= anz; ++n) {
        if (!HatAusgang(n))
            continue;
        if (!text.empty())
            text += ", ";
        if (m_Typ == r700AusVarTyp::Paar)
            text += wxString::Format("%d/%d", n, n + 1);
        else
            text += wxString::Format("%d", n);
    }
    return text.empty() ? ZOTr("Keiner") : text;
}

void r700AusVar::ZuText(DokuTextFile& doc) const
{
    if (OhneUnbenutzte && m_Ausgaenge == 0)
        return;
    doc.AddHeading(1, GetLabel(), true);
    doc.AddValue(2, ZOTr("Ausgang"), GetAusgaengeText());
}

// ---------------------------------------------------------------- storage

void r700AusVar::SchreibEeprom(char*& pos) const
{
    EepromSchreibS32(pos, static_cast<int32_t>(m_Ausgaenge));
}

void r700AusVar::LiesEeprom(DatEeprom&, const char*& pos)
{
    m_Ausgaenge = static_cast<uint32_t>(EepromLiesS32(pos)) & Erlaubt();
}

void r700AusVar::Save(d2aIOHandlerXMLWrite& writer) const
{
    writer.BeginLeaf("av");
    writer.WritePreparedAttribute(" name=\"", m_XmlName.Plain(), m_XmlName.Get());
    writer.WritePreparedFlag(" spin=\"", m_ShowPin);
    writer.WritePreparedAttribute(" bits=\"", m_Ausgaenge);
    SaveAttrs(writer);
    writer.EndLeaf();
}

void r700AusVar::SaveAttrs(d2aIOHandlerXMLWrite&) const {}

void r700AusVar::Load(d2aIOHandlerXMLPull& reader)
{
    reader.Require(START_TAG, "av");
    if (!XmlListNameIs(reader, m_XmlName.Utf8()))
        wxFAIL_COND_MSG("xml == m_XmlName", "xml == m_XmlName");
    m_ShowPin = reader.GetAttributeValueBool("spin", false);
    m_Ausgaenge = reader.GetAttributeValueNumber<uint32_t>("bits", 0);
    LoadAttrs(reader);
    reader.Next();
    reader.Require(END_TAG, "av");
    reader.Next();
}

void r700AusVar::LoadAttrs(d2aIOHandlerXMLPull&) {}

void LoadAusVarList(d2aIOHandlerXMLPull& reader, std::span<r700AusVar* const> list)
{
    LoadXmlList(reader, "av", "AusVar", list);
}

// ---------------------------------------------------------------- device form

r700AusVarVexaGe::r700AusVarVexaGe(ZocoAccess* vexaGe, int32_t index, r700AusVarTyp typ, WertKey key,
                                   const wxString& label, bool showPin, const WertEnum& benTyp,
                                   const Wert& wertTimeout)
    : r700AusVar(nullptr, index, typ, key, label, showPin), m_BenTyp(WertEnumKopie<r700VexaGeBenTyp>(benTyp)),
      m_TimeoutVerh(wxString(), 0, U8), m_WertTimeout(wertTimeout), m_VexaGe(vexaGe)
{
    // The record reserves four bytes for the value at timeout.
    wxASSERT_MSG(WertBase::GetBreite(m_WertTimeout.GetTyp()) == 4, "value at timeout not stored in 4 bytes");
}

r700AusVarVexaGe::r700AusVarVexaGe(const r700AusVarVexaGe& src, ZocoAccess* vexaGe) : r700AusVarVexaGe(src)
{
    m_VexaGe = vexaGe;
}

void r700AusVarVexaGe::Assign(const r700AusVarVexaGe& src)
{
    ZocoAccess* vexaGe = m_VexaGe;
    *this = src;
    m_VexaGe = vexaGe;
}

wxString r700AusVarVexaGe::GetWertTimeoutText() const
{
    if (m_TimeoutVerh.GetWert() != 1)
        return m_TimeoutVerh.GetText();
    const int32_t v = m_WertTimeout.GetWert();
    switch (m_BenTyp.GetWert()) {
    case 2:
        return WertAusEin::GetText(v);
    case 3:
        return WertNeinJa::GetText(v);
    case 4:
        return WertGeschlOffen::GetText(v);
    default:
        return m_WertTimeout.GetTextZahlEh();
    }
}

void r700AusVarVexaGe::ZuText(DokuTextFile& doc) const
{
    const bool ausgang = m_Typ != r700AusVarTyp::KeinAusgang && !(OhneUnbenutzte && m_Ausgaenge == 0);
    const bool timeout = m_BenTyp.GetWert() != 0 && !(OhneUnbenutzte && m_TimeoutVerh.GetWert() == 0);
    if (!ausgang && !timeout)
        return;
    doc.AddHeading(1, GetLabel(), true);
    if (ausgang)
        doc.AddValue(2, ZOTr("Ausgang"), GetAusgaengeText());
    if (timeout)
        doc.AddValue(2, ZOTr("Wert bei Timeout"), GetWertTimeoutText());
}

void r700AusVarVexaGe::SchreibEeprom(char*& pos) const
{
    char* start = pos;
    m_TimeoutVerh.SchreibEeprom(pos);
    m_WertTimeout.SchreibEeprom(pos);
    if (pos - start != EepromSize)
        wxFAIL_COND_MSG("pos - start == 0x05", "pos - start == 0x05");
    pos = start + EepromSize;
}

void r700AusVarVexaGe::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    m_TimeoutVerh.LiesEeprom(ctx, pos);
    m_WertTimeout.LiesEeprom(ctx, pos);
    if (pos - start != EepromSize)
        wxFAIL_COND_MSG("pos - start == 0x05", "pos - start == 0x05");
    pos = start + EepromSize;
}

void r700AusVarVexaGe::SaveAttrs(d2aIOHandlerXMLWrite& writer) const
{
    writer.WriteAttribute("tovh", m_TimeoutVerh.GetWert());
    writer.WriteAttribute("towe", m_WertTimeout.GetWert());
}

void r700AusVarVexaGe::LoadAttrs(d2aIOHandlerXMLPull& reader)
{
    m_TimeoutVerh = reader.GetAttributeValueNumber<int32_t>("tovh", 0);
    m_WertTimeout = reader.GetAttributeValueNumber<int32_t>("towe", 0);
}
