#include "Rgl700/values/DataEinVar.h"
#include "model/ZoLoadNotes.h"

#include "Rgl700/controller/ReglerQ9Access.h"
#include "Rgl700/values/EepromBytes.h"
#include "Rgl700/values/XmlList.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>

const char* const r700EinVarTyp::Labels[3] = {PTRNC_("22", "Ungültig"), PTRNC_("22", "Digital"),
                                              PTRNC_("22", "Analog")};
const char* const r700BenTyp::Labels[4] = {PTRNC_("22", "Unmöglich"), PTRNC_("22", "unbenutzt"),
                                           PTRNC_("22", "Aus/Ein"), PTRNCCC_("16", "20", "22", "Sollwert")};
const char* const r700EinVarQuelleTyp::Labels[13] = {"Benutzer",
                                                     PTRNC_("16", "Eingang"),
                                                     PTRNCC_("16", "22", "Ausgang"),
                                                     "Funktion",
                                                     "Fixwert",
                                                     "Systemwert",
                                                     "SX-Eingang",
                                                     "CAN-Eingang Analog",
                                                     "CAN-Eingang Digital",
                                                     "M-Bus Eingang",
                                                     "KNX-Eingang",
                                                     "Modbus-Eingang",
                                                     "VEXA-Gerät"};

bool r700EinVar::OhneUnbenutzte = false;

namespace
{

// Output values of the sources whose list does not depend on the controller.
const char* const AvEingang[] = {PTR_("Messwert"), PTR_("RMF Modus"), PTR_("Sensorfehler")};
const char* const AvAusgang[] = {PTR_("Ausgangsstatus"),
                                 PTRNCC_("16", "20", "Stellgröße"),
                                 PTR_("Betriebsstunden"),
                                 PTR_("Betriebsstunden Vortag"),
                                 PTR_("Betriebsstunden heute"),
                                 PTR_("Betriebsstunden letzter Lauf"),
                                 PTR_("Betriebsstunden aktueller Lauf"),
                                 PTR_("Impulse"),
                                 PTR_("Impulse Vortag"),
                                 PTR_("Impulse heute")};
const char* const AvBus[] = {PTR_("Messwert"), PTR_("RMF Modus"), PTR_("Sensorfehler"),
                             PTR_("Netzwerkfehler")};
const char* const AvCANDigital[] = {PTR_("Messwert"), PTR_("Netzwerkfehler")};

// The fixed output-value table of a source kind; none (and 0 entries) for
// the kinds whose list the controller gives.
struct AvTabelle {
    const char* const* labels = nullptr;
    size_t anz = 0;
};

template <size_t N> AvTabelle Tabelle(const char* const (&labels)[N])
{
    return {labels, N};
}

AvTabelle FesteAvTabelle(int32_t qTyp)
{
    switch (qTyp) {
    case r700EinVar::QEingang:
        return Tabelle(AvEingang);
    case r700EinVar::QAusgang:
        return Tabelle(AvAusgang);
    case r700EinVar::QSXEin:
    case r700EinVar::QCANEinAnalog:
    case r700EinVar::QMBusEin:
    case r700EinVar::QKnxEin:
    case r700EinVar::QModbusEin:
        return Tabelle(AvBus);
    case r700EinVar::QCANEinDigital:
        return Tabelle(AvCANDigital);
    default:
        return {};
    }
}

bool IstFunkIdTyp(int32_t typ)
{
    return typ == r700EinVar::QFunktion || typ == r700EinVar::QVexaGe;
}

} // namespace

void r700VarBesitzer::SetNeu(ZocoAccess* neuFunk, ReglerQ9Access* neuRgl)
{
    if (neuRgl) {
        if (neuFunk)
            wxFAIL_COND_MSG("funk == 0", "funk == 0");
        funk = nullptr;
        rgl = neuRgl;
    } else if (neuFunk) {
        funk = neuFunk;
        rgl = nullptr;
    }
}

ReglerQ9Access* r700VarBesitzer::FindRGL() const
{
    return funk ? funk->GetReglerQ9() : rgl;
}

ReglerQ9Access* r700VarBesitzer::GetRGL() const
{
    ReglerQ9Access* r = FindRGL();
    if (!r)
        wxFAIL_COND_MSG("r", "r");
    return r;
}

// ---------------------------------------------------------------- r700EinVar

r700EinVar::r700EinVar(ZocoAccess* funk, int32_t index, WertKey key, const wxString& label, bool showPin,
                       const WertEnum& typ, bool pflicht, const WertEnum& benTyp, const Wert& wert)
    : r700VarPin({funk, nullptr}, showPin), m_XmlName(key), m_Index(index), m_Wert(wert), m_Label(label),
      m_Typ(WertEnumKopie<r700EinVarTyp>(typ)), m_Pflicht(pflicht),
      m_BenTyp(WertEnumKopie<r700BenTyp>(benTyp))
{
    // The record reserves four bytes for the own value.
    wxASSERT_MSG(WertBase::GetBreite(m_Wert.GetTyp()) == 4, "own value not stored in 4 bytes");
}

r700EinVar::r700EinVar(ReglerQ9Access* rgl, WertKey key, const wxString& label, const WertEnum& typ,
                       bool ohneWert)
    : r700VarPin({nullptr, rgl}, true, true), m_XmlName(key), m_Wert("Null", 0, Einheit::dimlos, {0, 0}, S32),
      m_Label(label), m_Typ(WertEnumKopie<r700EinVarTyp>(typ)), m_BenTyp(wxString(), 1, U8),
      m_OhneWert(ohneWert)
{
}

r700EinVar::r700EinVar(const r700EinVar& src, ZocoAccess* funk, ReglerQ9Access* rgl) : r700EinVar(src)
{
    m_Besitzer.SetNeu(funk, rgl);
}

r700EinVar::~r700EinVar() = default;

void r700EinVar::Assign(const r700EinVar& src)
{
    KopieVon(*this, src);
}

// ---------------------------------------------------------------- source

void r700EinVar::SetQuelle(int32_t typ, int32_t nr, int32_t funkId, int32_t avIndex)
{
    if (funkId < 0)
        wxFAIL_COND_MSG("qFunkId >= 0", "qFunkId >= 0");
    m_QTypAlt = m_QTyp;
    m_QAvIndexAlt = m_QAvIndex;
    m_QTyp = typ;
    m_QEANr = nr;
    m_QFunkId = funkId;
    m_QAvIndex = avIndex;
}

void r700EinVar::UpdateQuelle(int32_t typ, int32_t nr, int32_t funkId, int32_t avIndex)
{
    // Sources with a fixed list of output values: the list of a block, a
    // device or a system-value group may differ for the same type.
    const bool festeListe = typ != QKeine && typ != QFunktion && typ != QSystemwert && typ != QVexaGe;
    if (festeListe && typ == m_QTypAlt)
        avIndex = m_QAvIndexAlt;
    SetQuelle(typ, nr, funkId, avIndex);
}

void r700EinVar::ClearQuelle()
{
    m_QTyp = QKeine;
    LeereQuelle();
}

void r700EinVar::LeereQuelle()
{
    m_QEANr = 0;
    m_QFunkId = 0;
    m_QAvIndex = 0;
}

ReglerQ9Access* r700EinVar::GetRGL() const
{
    return m_Besitzer.GetRGL();
}

// ---------------------------------------------------------------- checks

bool r700EinVar::ChkQEANr(int32_t nr) const
{
    const ReglerQ9Access* r = GetRGL();
    if (!r)
        return false;
    int anz = 0;
    switch (m_QTyp) {
    case QEingang:
        anz = r->GetAnzEingaenge();
        break;
    case QAusgang:
        anz = r->GetAnzAusgaenge();
        break;
    case QFixwert:
        anz = r->GetAnzFixwerte();
        break;
    case QSystemwert:
        return r->IsSystemwertGruppe(nr);
    case QSXEin:
        anz = r->GetAnzSXEin();
        break;
    case QCANEinAnalog:
        anz = r->GetAnzCANEinAnalog();
        break;
    case QCANEinDigital:
        anz = r->GetAnzCANEinDigital();
        break;
    case QMBusEin:
        anz = r->GetAnzMBusEin();
        break;
    case QKnxEin:
        anz = r->GetAnzKnxEin();
        break;
    case QModbusEin:
        anz = r->GetAnzModbusEin();
        break;
    default:
        wxFAIL_MSG("Assert failure");
        return false;
    }
    return nr >= 1 && nr <= anz;
}

bool r700EinVar::ChkQFunkId(int32_t id) const
{
    const ReglerQ9Access* r = GetRGL();
    if (!r)
        return false;
    if (m_QTyp == QFunktion)
        return r->HatFunkId(id);
    if (m_QTyp == QVexaGe)
        return r->HatVexaGeraete() && r->HasVexaGeId(id);
    wxFAIL_MSG("Assert failure");
    return false;
}

bool r700EinVar::ChkQAvIndex(int32_t index) const
{
    if (m_QTyp == QKeine || m_QTyp >= AnzQuelleTyp || m_QTyp < 0) {
        wxFAIL_MSG("Assert failure");
        return false;
    }
    const ReglerQ9Access* r = GetRGL();
    if (!r)
        return false;
    if (m_QTyp == QSystemwert)
        return r->IsSystemwert(m_QEANr, index);
    if (m_QTyp == QFixwert)
        return index == 0;
    // A fixed table is counted, not translated: every variable of an image
    // passes here.
    const AvTabelle tabelle = FesteAvTabelle(m_QTyp);
    if (tabelle.labels)
        return static_cast<uint32_t>(index) < tabelle.anz;
    wxArrayString liste;
    GetQuelleAvListe(liste);
    return static_cast<uint32_t>(index) < liste.size();
}

// ---------------------------------------------------------------- texts

wxString r700EinVar::GetQuelleTypText() const
{
    return r700EinVarQuelleTyp::GetText(m_QTyp);
}

wxString r700EinVar::GetQuelleText() const
{
    if (m_QTyp == QKeine)
        return wxString();
    const ReglerQ9Access* r = GetRGL();
    if (!r)
        return wxString();
    wxString bez;
    switch (m_QTyp) {
    case QFunktion:
        if (!r->HatFunkId(m_QFunkId)) {
            wxFAIL_COND_MSG("i < anz", "i < anz");
            return wxString();
        }
        return r->GetFunkBez(m_QFunkId);
    case QVexaGe:
        if (!r->HatVexaGeraete() || !r->HasVexaGeId(m_QFunkId)) {
            wxFAIL_COND_MSG("i < anz", "i < anz");
            return wxString();
        }
        return r->GetVexaGeBez(m_QFunkId);
    case QSystemwert:
        return r->GetSysWertGruppeText(m_QEANr);
    case QEingang:
        bez = r->GetEingangBez(m_QEANr);
        break;
    case QAusgang:
        bez = r->GetAusgangBez(m_QEANr);
        break;
    case QFixwert:
        bez = r->GetFixwertBez(m_QEANr);
        break;
    case QSXEin:
        bez = r->GetSXEinBez(m_QEANr);
        break;
    case QCANEinAnalog:
        bez = r->GetCANEinAnalogBez(m_QEANr);
        break;
    case QCANEinDigital:
        bez = r->GetCANEinDigitalBez(m_QEANr);
        break;
    case QMBusEin:
        bez = r->GetMBusEinBez(m_QEANr);
        break;
    case QKnxEin:
        bez = r->GetKnxEinBez(m_QEANr);
        break;
    case QModbusEin:
        bez = r->GetModbusEinBez(m_QEANr);
        break;
    default:
        return wxString();
    }
    return wxString::Format("%d: %s", m_QEANr, bez);
}

void r700EinVar::GetQuelleAvListe(wxArrayString& liste) const
{
    liste.clear();
    const AvTabelle tabelle = FesteAvTabelle(m_QTyp);
    if (tabelle.labels) {
        for (size_t i = 0; i < tabelle.anz; ++i)
            liste.Add(ZOTr(tabelle.labels[i]));
        return;
    }
    if (m_QTyp != QFunktion && m_QTyp != QVexaGe && m_QTyp != QSystemwert)
        return;
    const ReglerQ9Access* r = GetRGL();
    if (!r)
        return;
    if (m_QTyp == QSystemwert)
        liste = r->GetSystemwertLabels(m_QEANr);
    else if (m_QTyp == QFunktion)
        liste = r->GetFunkAusVarBez(m_QFunkId);
    else if (r->HatVexaGeraete())
        liste = r->GetVexaGeAusVarBez(m_QFunkId);
}

wxString r700EinVar::GetQuelleAvBez() const
{
    wxArrayString liste;
    GetQuelleAvListe(liste);
    if (static_cast<uint32_t>(m_QAvIndex) >= liste.size()) {
        wxFAIL_COND_MSG("m_QAvIndex < liste.size()", "m_QAvIndex < liste.size()");
        return wxString();
    }
    return liste[size_t(m_QAvIndex)];
}

wxString r700EinVar::GetQuelleInfo() const
{
    if (m_QTyp == QKeine)
        return ZOTr("unbenutzt");
    wxString info = GetQuelleTypText();
    if (m_QTyp == QSystemwert) {
        info += ": ";
    } else if (IstFunkIdTyp(m_QTyp)) {
        const ReglerQ9Access* r = GetRGL();
        int nr = 0;
        if (r)
            nr = m_QTyp == QFunktion ? r->GetFunkNr(m_QFunkId) : r->GetVexaGeNr(m_QFunkId);
        info += wxString::Format(" %i: ", nr);
    } else {
        info += " ";
    }
    info += GetQuelleText();
    if (m_QTyp != QFixwert)
        info += " - " + GetQuelleAvBez();
    return info;
}

wxString r700EinVar::GetPinZusatz() const
{
    if (m_Typ.GetWert() != 1)
        return wxString();
    if (!IsBenutzt())
        return m_BenTyp.GetWert() == 2 && m_Wert.GetWert() == 0 ? ZOTr(" (AUS)") : wxString();
    return m_Invers ? ZOTr(" (inv.)") : wxString();
}

void r700EinVar::ZuText(DokuTextFile& doc) const
{
    const int32_t benTyp = m_BenTyp.GetWert();
    if (OhneUnbenutzte && !IsBenutzt() && benTyp != 2)
        return;
    doc.AddHeading(1, GetLabel(), false);
    const wxString quelleTyp = ZOTr("Quelletyp");
    if (IsBenutzt()) {
        doc.AddValue(2, quelleTyp, GetQuelleTypText());
        doc.AddValue(2, ZOTr("Quelle"), GetQuelleText());
        if (m_QTyp != QFixwert)
            doc.AddValue(2, ZOTr("Variable"), GetQuelleAvBez());
        if (!m_OhneWert && m_Typ.GetWert() == 1)
            doc.AddValue(2, ZOTr("Modus"), m_Invers ? ZOTr("Invers") : ZOTr("Normal"));
    } else if (benTyp == 1) {
        doc.AddValue(2, quelleTyp, ZOTr("unbenutzt"));
    } else {
        doc.AddValue(2, quelleTyp, GetQuelleTypText());
        if (benTyp == 2)
            doc.AddValue(2, ZOTr("Status"), (m_Wert.GetWert() & 1) ? ZOTr("Ein") : ZOTr("Aus"));
    }
}

// ---------------------------------------------------------------- storage

void r700EinVar::SchreibEeprom(char*& pos) const
{
    char* start = pos;
    *pos++ = static_cast<char>(m_QTyp);
    int32_t v = 0;
    if (IstFunkIdTyp(m_QTyp))
        v = m_QFunkId;
    else if (m_QTyp != QKeine)
        v = m_QEANr - 1;
    EepromSchreibS32(pos, v);
    *pos++ = static_cast<char>(m_QAvIndex);
    *pos++ = m_Invers ? 1 : 0;
    m_Wert.SchreibEeprom(pos);
    if (pos - start != EepromSize)
        wxFAIL_COND_MSG("pos - start == 0x0B", "pos - start == 0x0B");
    // The next record starts where this one must end.
    pos = start + EepromSize;
}

void r700EinVar::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    m_QTyp = QKeine;
    LeereQuelle();
    const int32_t typ = EepromLiesU8(pos);
    const int32_t v = EepromLiesS32(pos);
    const int32_t index = EepromLiesU8(pos);
    if (typ >= AnzQuelleTyp) {
        ctx.AddErrorAt(start, wxString::Format(ZOTr("Eingangsvariable, Quelle Typ %d ungültig"), typ));
    } else if (typ != QKeine) {
        m_QTyp = typ;
        bool ok;
        if (IstFunkIdTyp(typ)) {
            m_QFunkId = v;
            ok = ChkQFunkId(v);
            if (!ok)
                ctx.AddErrorAt(start + 1,
                               wxString::Format(ZOTr("Eingangsvariable, Quelle Id %d ungültig"), v));
        } else {
            // Computed unsigned: the largest stored number would overflow.
            m_QEANr = static_cast<int32_t>(static_cast<uint32_t>(v) + 1);
            ok = ChkQEANr(m_QEANr);
            if (!ok)
                ctx.AddErrorAt(start + 1,
                               wxString::Format(ZOTr("Eingangsvariable, Quelle Nr %d ungültig"), v));
        }
        if (ok) {
            m_QAvIndex = index;
            ok = ChkQAvIndex(index);
            if (!ok)
                ctx.AddErrorAt(start + 5,
                               wxString::Format(ZOTr("Eingangsvariable, Quelle Index %d ungültig"), index));
        }
        if (!ok)
            ClearQuelle();
    }
    m_Invers = EepromLiesU8(pos) != 0;
    if (m_OhneWert)
        pos += 4;
    else
        m_Wert.LiesEeprom(ctx, pos);
    if (pos - start != EepromSize)
        wxFAIL_COND_MSG("pos - start == 0x0B", "pos - start == 0x0B");
    pos = start + EepromSize;
}

void r700EinVar::Save(d2aIOHandlerXMLWrite& writer) const
{
    Save(writer, nullptr);
}

void r700EinVar::Save(d2aIOHandlerXMLWrite& writer, const WertBase* zusatz) const
{
    // Written for every input of every block: in one run where the key is
    // plain, else the names go as prepared pieces.
    if (!m_XmlName.Plain().empty())
        if (auto* run = writer.BeginLeafRun("ev", 200)) {
            run->Attribute(" name=\"", m_XmlName.Plain());
            run->Attribute(" qu=\"", m_QTyp);
            run->Flag(" inv=\"", m_Invers);
            run->Attribute(" fid=\"", m_QFunkId);
            run->Attribute(" wert=\"", m_Wert.GetWert());
            run->Attribute(" eanr=\"", m_QEANr);
            run->Attribute(" avi=\"", m_QAvIndex);
            run->Flag(" spin=\"", m_ShowPin);
            if (!zusatz) {
                writer.EndLeafRun();
                return;
            }
            writer.LeaveRunOpen();
            zusatz->SaveAttr(writer);
            writer.EndLeaf();
            return;
        }
    writer.BeginLeaf("ev");
    writer.WritePreparedAttribute(" name=\"", m_XmlName.Plain(), m_XmlName.Get());
    writer.WritePreparedAttribute(" qu=\"", m_QTyp);
    writer.WritePreparedFlag(" inv=\"", m_Invers);
    writer.WritePreparedAttribute(" fid=\"", m_QFunkId);
    writer.WritePreparedAttribute(" wert=\"", m_Wert.GetWert());
    writer.WritePreparedAttribute(" eanr=\"", m_QEANr);
    writer.WritePreparedAttribute(" avi=\"", m_QAvIndex);
    writer.WritePreparedFlag(" spin=\"", m_ShowPin);
    if (zusatz)
        zusatz->SaveAttr(writer);
    writer.EndLeaf();
}

void r700EinVar::Load(d2aIOHandlerXMLPull& reader)
{
    reader.Require(START_TAG, "ev");
    if (!XmlListNameIs(reader, m_XmlName.Utf8()))
        wxFAIL_COND_MSG("xml == m_XmlName", "xml == m_XmlName");
    // One pass over the attributes (every input of every block is read
    // here), by the reader's rules: a number as far as it goes, else 0; an
    // empty flag as an absent one.
    const auto number = [](std::string_view text) {
        return d2aIOHandlerXMLPull::IntegerFromText<int32_t>(text, 0);
    };
    const auto flag = [](std::string_view text) { return d2aIOHandlerXMLPull::BoolFromText(text, false); };
    m_QTyp = m_QFunkId = m_QEANr = m_QAvIndex = 0;
    m_Invers = m_ShowPin = false;
    int32_t wert = 0;
    for (const d2aXMLTag::Attribute& attribute : reader.GetCurrent()->GetAttributes()) {
        const std::string_view key = attribute.first, value = attribute.second;
        if (key == "qu")
            m_QTyp = number(value);
        else if (key == "inv")
            m_Invers = flag(value);
        else if (key == "fid")
            m_QFunkId = number(value);
        else if (key == "wert")
            wert = number(value);
        else if (key == "eanr")
            m_QEANr = number(value);
        else if (key == "avi")
            m_QAvIndex = number(value);
        else if (key == "spin")
            m_ShowPin = flag(value);
    }
    m_Wert = wert;
    // The source is not checked here (the next connection check rebuilds
    // it), but a type outside the table would index past its labels.
    if (m_QTyp < 0 || m_QTyp >= AnzQuelleTyp) {
        ClearQuelle();
        ZoLoadNotes::ValueChanged();
    }
    reader.Next();
    reader.Require(END_TAG, "ev");
    reader.Next();
}

void LoadEinVarList(d2aIOHandlerXMLPull& reader, std::span<r700EinVar* const> list)
{
    LoadXmlList(reader, "ev", "EinVar", list);
}

// ---------------------------------------------------------------- device form

r700EinVarVexaGe::r700EinVarVexaGe(ZocoAccess* vexaGe, int32_t index, WertKey key, const wxString& label,
                                   bool showPin, const WertEnum& typ, bool pflicht, const WertEnum& benTyp,
                                   const Wert& wert)
    : r700EinVar(nullptr, index, key, label, showPin, typ, pflicht, benTyp, wert), m_VexaGe(vexaGe)
{
}

r700EinVarVexaGe::r700EinVarVexaGe(const r700EinVarVexaGe& src, ZocoAccess* vexaGe)
    : r700EinVar(src, nullptr, nullptr), m_VexaGe(vexaGe)
{
}

void r700EinVarVexaGe::Assign(const r700EinVarVexaGe& src)
{
    r700EinVar::Assign(src);
}

ReglerQ9Access* r700EinVarVexaGe::GetRGL() const
{
    return r700VarBesitzer{m_VexaGe, nullptr}.GetRGL();
}
