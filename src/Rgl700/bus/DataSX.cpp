// The SX-Bus: its outputs, its block of the image, its project element and
// its documentation.
#include "Rgl700/bus/DataSX.h"

#include "Rgl700/controller/ReglerQ9Access.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/intl.h>

namespace
{

wxString& SXBusText()
{
    static wxString text;
    return text;
}

// Labels of the variable's source kinds as the documentation shows them.
r700EinVarTyp AnalogOderUngueltig(int32_t nr)
{
    return r700EinVarTyp(wxString(), nr == 0 ? 0 : 2);
}

} // namespace

// ---------------------------------------------------------------- output

r700SXAusgang::r700SXAusgang(ReglerQ9Access* regler, int32_t nr)
    : r700NWAusgangT(regler, r700NWTyp("typ", Unbenutzt), r700NWEinAusTyp(wxString(), SXAusgang)),
      m_Name(SXKanalText(false, nr)), m_Adr("adr", 1, Einheit::dimlos, {1, 15}, U8),
      m_Indx("indx", 1, Einheit::dimlos, {1, 15}, U8), m_Nr(nr),
      m_EinVar(regler, wxString::Format("NWAA%d", nr), _("Eingangsvariable"), AnalogOderUngueltig(nr), true)
{
    Reset();
}

r700SXAusgang::r700SXAusgang(const r700SXAusgang& other) = default;
r700SXAusgang& r700SXAusgang::operator=(const r700SXAusgang& other) = default;
r700SXAusgang::~r700SXAusgang() = default;

void r700SXAusgang::Assign(const RglEinAus& src)
{
    RglAssignAls(*this, src, "r700SXAusgang::Assign");
}

void r700SXAusgang::Reset()
{
    m_Adr = 1;
    m_Indx = 1;
    ClearBez();
}

void r700SXAusgang::SetRegler(ReglerQ9Access* regler)
{
    r700NWEinAus::SetRegler(regler);
    m_EinVar = r700EinVar(m_EinVar, nullptr, regler);
}

void r700SXAusgang::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    SchreibBezEeprom(pos);
    m_EinVar.SchreibEeprom(pos);
    m_Adr.SchreibEeprom(pos);
    m_Indx.SchreibEeprom(pos);
    *pos++ = 2;
    wxASSERT_MSG(pos - start <= Record, "r700SXAusgang::SchreibEeprom: pos - start <= 0x30");
    pos = start + Record;
}

void r700SXAusgang::LiesEeprom(DatEeprom& image, const char*& pos)
{
    const char* const start = pos;
    LiesBezEeprom(pos);
    MigriereBezEeprom(image.GetDataFormatVersion());
    m_EinVar.LiesEeprom(image, pos);
    m_Adr.LiesEeprom(image, pos);
    m_Indx.LiesEeprom(image, pos);
    ++pos;
    CheckBez(m_Nr == 0);
    wxASSERT_MSG(pos - start <= Record, "r700SXAusgang::LiesEeprom: pos - start <= 0x30");
    pos = start + Record;
}

void r700SXAusgang::Save(d2aIOHandlerXMLWrite& writer) const
{
    const bool platziert = IsPlatziert(9, m_Nr, "r700SXAusgang::Save");
    if (!m_EinVar.IsBenutzt() && !platziert)
        return;
    writer.WriteStartElementAttributes("sxa");
    writer.WriteAttribute("name", wxString::Format("A%d", m_Nr));
    SaveBez(writer);
    m_Adr.SaveAttr(writer);
    m_Indx.SaveAttr(writer);
    writer.WriteEndAttributes();
    m_EinVar.Save(writer);
    writer.WriteEndElement();
}

void r700SXAusgang::Load(d2aIOHandlerXMLPull& reader)
{
    if (!IsEigenesElement(reader, "sxa", wxString::Format("A%d", m_Nr)))
        return;
    LoadBez(reader);
    MigriereBezDatei(ZoProjektDatei::GetDateiVersion(reader));
    for (Wert* w : {&m_Adr, &m_Indx}) {
        w->LoadAttr(reader);
        WertNachLaden(*w);
    }
    reader.Next();
    m_EinVar.Load(reader);
    CheckBez(m_Nr == 0);
    reader.Require(END_TAG, "sxa");
    reader.Next();
}

void r700SXAusgang::TakeOver(const r700SXAusgang& src)
{
    SetBez(src.GetBezGrp(), src.GetBezNr(), src.GetBezIdx());
    m_Adr = src.m_Adr.GetWert();
    m_Indx = src.m_Indx.GetWert();
}

void r700SXAusgang::ZuText(DokuTextFile& doku, bool nurBenutzte) const
{
    if (nurBenutzte && !m_EinVar.IsBenutzt())
        return;
    m_EinVar.ZuText(doku);
    if (!m_EinVar.IsBenutzt())
        return;
    ZuTextBez(doku);
    doku.AddValue(2, _("Adresse"), m_Adr.GetTextZahlEh());
    doku.AddValue(2, _("Index"), m_Indx.GetTextZahlEh());
}

// ---------------------------------------------------------------- bus

r700SX::r700SX(ReglerQ9Access* regler) : m_DatenAusgabe("DAusg", 1, U8)
{
    SXBusText() = _("SX");
    if (!regler)
        return;
    const int n = regler->GetAnzSXEin(), m = regler->GetAnzSXAus();
    wxASSERT_MSG(n <= AnzSXEingAlloc && m <= AnzSXAusgAlloc, "r700SX: more channels than the block holds");
    m_Eingaenge.reserve(n + 1);
    for (int k = 0; k <= std::min(n, int(AnzSXEingAlloc)); ++k)
        m_Eingaenge.emplace_back(regler, k);
    m_Ausgaenge.reserve(m + 1);
    for (int k = 0; k <= std::min(m, int(AnzSXAusgAlloc)); ++k)
        m_Ausgaenge.emplace_back(regler, k);
}

r700SX::~r700SX() = default;

const wxString& r700SX::GetBusText()
{
    return SXBusText();
}

void r700SX::SetRegler(ReglerQ9Access* regler)
{
    for (r700SXEingang& e : m_Eingaenge)
        e.SetRegler(regler);
    for (r700SXAusgang& a : m_Ausgaenge)
        a.SetRegler(regler);
}

void r700SX::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    m_DatenAusgabe.SchreibEeprom(pos);
    wxASSERT_MSG(pos - start <= 0x20, "r700SX::SchreibEeprom: pos - start <= 0x20");
    pos = start + 0x20;
    for (size_t k = 1; k < m_Eingaenge.size(); ++k)
        m_Eingaenge[k].SchreibEeprom(pos);
    pos = start + 0x20 + AnzSXEingAlloc * r700SXEingang::Record;
    for (size_t k = 1; k < m_Ausgaenge.size(); ++k)
        m_Ausgaenge[k].SchreibEeprom(pos);
    pos = start + BlockGroesse;
}

void r700SX::LiesEeprom(DatEeprom& image, const char*& pos)
{
    const char* const start = pos;
    m_DatenAusgabe.LiesEeprom(image, pos);
    pos = start + 0x20;
    for (size_t k = 1; k < m_Eingaenge.size(); ++k)
        m_Eingaenge[k].LiesEeprom(image, pos);
    pos = start + 0x20 + AnzSXEingAlloc * r700SXEingang::Record;
    for (size_t k = 1; k < m_Ausgaenge.size(); ++k)
        m_Ausgaenge[k].LiesEeprom(image, pos);
    pos = start + BlockGroesse;
}

void r700SX::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (r700NWBlockSaveStart(writer, "SX"))
        m_DatenAusgabe.Save(writer);
    for (size_t k = 1; k < m_Eingaenge.size(); ++k)
        m_Eingaenge[k].Save(writer);
    for (size_t k = 1; k < m_Ausgaenge.size(); ++k)
        m_Ausgaenge[k].Save(writer);
    r700NWBlockSaveEnde(writer);
}

void r700SX::Load(d2aIOHandlerXMLPull& reader)
{
    if (r700NWBlockLoadStart(reader, "SX", "r700SX::Load")) {
        m_DatenAusgabe.Load(reader);
        WertNachLaden(m_DatenAusgabe);
    }
    for (size_t k = 1; k < m_Eingaenge.size(); ++k)
        m_Eingaenge[k].Load(reader);
    for (size_t k = 1; k < m_Ausgaenge.size(); ++k)
        m_Ausgaenge[k].Load(reader);
    r700NWBlockLoadEnde(reader);
}

void r700SX::ZuText(DokuTextFile& doku, bool nurBenutzte) const
{
    doku.AddValue(0, _("Datenausgabe"), m_DatenAusgabe.GetText());
    doku.AddText(0, wxString('-', 35));
    doku.AddHeading(0, wxString(_("Eingangsvariable")).Upper(), true);
    for (size_t k = 1; k < m_Eingaenge.size(); ++k)
        m_Eingaenge[k].ZuText(doku, nurBenutzte);
    doku.AddHeading(0, wxString(_("Ausgangsvariable")).Upper(), true);
    for (size_t k = 1; k < m_Ausgaenge.size(); ++k) {
        r700SXAusgang kopie(m_Ausgaenge[k]);
        kopie.m_EinVar.SetLabel(SXKanalText(false, int32_t(k)));
        kopie.ZuText(doku, nurBenutzte);
    }
}

// ---------------------------------------------------------------- simulation

void r700SXAusgang::AddSimObjects(r700SimPollListe& liste) const
{
    if (!IsUnbenutzt())
        AddSimObjekte(liste, m_Nr, {SimObjWert});
}

void r700SXAusgang::InterpretSimCanObject(const r700SimCanObject& objekt)
{
    SetSimAusgang(m_SimWert, objekt, m_Nr, SimObjWert);
}
