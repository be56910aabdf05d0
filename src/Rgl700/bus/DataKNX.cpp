// The KNX bus: its settings, its block of the image, its project element
// and its documentation.
#include "Rgl700/bus/DataKNX.h"

#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/controller/ReglerQ9Access.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/intl.h>

#include <algorithm>

const char* const r700KNXDpt::Labels[17] = {PTR_("-"),
                                            PTR_("DPT 1 (1-bit)"),
                                            PTR_("DPT 2"),
                                            PTR_("DPT 3"),
                                            PTR_("DPT 4"),
                                            PTR_("DPT 5 (8-bit unsigned integer)"),
                                            PTR_("DPT 6 (8-bit signed integer)"),
                                            PTR_("DPT 7 (16-bit unsigned integer)"),
                                            PTR_("DPT 8 (16-bit signed integer)"),
                                            PTR_("DPT 9 (16-bit floating point)"),
                                            PTR_("DPT 10"),
                                            PTR_("DPT 11"),
                                            PTR_("DPT 12 (32-bit unsigned integer)"),
                                            PTR_("DPT 13 (32-bit signed integer)"),
                                            PTR_("DPT 14 (32-bit floating point)"),
                                            PTR_("DPT 15"),
                                            PTR_("DPT 16")};
const char* const r700KNXEisTyp::Labels[2] = {"EIS-Typ 5", "EIS-Typ 6"};

namespace
{

wxString& KnxBusText()
{
    static wxString text;
    return text;
}

// "Bereich" and "Linie" share their catalog entries with other texts that
// end in a blank.
wxString KnxGetrimmt(const char* text)
{
    return wxString(wxGetTranslation(text)).Trim(true);
}

} // namespace

wxString KnxKanalText(bool eingang, int32_t nr)
{
    // The Modbus channels are labelled alike.
    return r700ModbusKanalText(eingang, nr);
}

// ---------------------------------------------------------------- settings

r700KnxSettings::r700KnxSettings()
    : m_Ber("Ber", 0, Einheit::dimlos, {0, 15}, U8), m_Lin("Lin", 0, Einheit::dimlos, {0, 15}, U8),
      m_Tei("Tei", 0, Einheit::dimlos, {0, 254}, U16), m_TeBgr("TeBgr", 0, U8),
      m_MaxTe("MaxTe", 6, Einheit::dimlos, {1, 30}, U8)
{
}

void r700KnxSettings::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    for (const WertBase* w : {static_cast<const WertBase*>(&m_Ber), static_cast<const WertBase*>(&m_Lin),
                              static_cast<const WertBase*>(&m_Tei), static_cast<const WertBase*>(&m_TeBgr),
                              static_cast<const WertBase*>(&m_MaxTe)})
        w->SchreibEeprom(pos);
    wxASSERT_MSG(pos - start <= Groesse, "r700KnxSettings::SchreibEeprom: pos - start <= 0x40");
    pos = start + Groesse;
}

void r700KnxSettings::LiesEeprom(DatEeprom& image, const char*& pos)
{
    const char* const start = pos;
    m_Ber.LiesEeprom(image, pos);
    m_Lin.LiesEeprom(image, pos);
    m_Tei.LiesEeprom(image, pos);
    // The telegram limit came with data version 9.
    if (image.GetDataFormatVersion() > 8) {
        m_TeBgr.LiesEeprom(image, pos);
        m_MaxTe.LiesEeprom(image, pos);
    }
    wxASSERT_MSG(pos - start <= Groesse, "r700KnxSettings::LiesEeprom: pos - start <= 0x40");
    pos = start + Groesse;
}

void r700KnxSettings::Save(d2aIOHandlerXMLWrite& writer) const
{
    for (const WertBase* w : {static_cast<const WertBase*>(&m_Ber), static_cast<const WertBase*>(&m_Lin),
                              static_cast<const WertBase*>(&m_Tei), static_cast<const WertBase*>(&m_TeBgr),
                              static_cast<const WertBase*>(&m_MaxTe)})
        w->Save(writer);
}

void r700KnxSettings::Load(d2aIOHandlerXMLPull& reader)
{
    std::vector<Wert*> werte{&m_Ber, &m_Lin, &m_Tei};
    if (ZoProjektDatei::GetDateiVersion(reader) >= d2aVersion(1, 0, 9)) {
        werte.push_back(&m_TeBgr);
        werte.push_back(&m_MaxTe);
    }
    for (Wert* w : werte) {
        w->Load(reader);
        // A file's value passes the value's own rule.
        WertNachLaden(*w);
    }
}

void r700KnxSettings::ZuText(DokuTextFile& doku) const
{
    doku.AddValue(0, KnxGetrimmt(PTR_("Bereich ")), m_Ber.GetTextZahlEh());
    doku.AddValue(0, KnxGetrimmt(PTR_("Linie ")), m_Lin.GetTextZahlEh());
    doku.AddValue(0, _("Teilnehmer"), m_Tei.GetTextZahlEh());
    doku.AddValue(0, _("Telegrammbegrenzung"), m_TeBgr.GetText());
    if (IsBegrenzt())
        doku.AddValue(0, _("max. Telegramme pro Sekunde"), m_MaxTe.GetTextZahlEh());
    doku.AddText(0, wxString('-', 35));
}

// ---------------------------------------------------------------- bus

r700KnxBus::r700KnxBus(ReglerQ9Access* regler)
{
    KnxBusText() = _("KNX");
    if (!regler)
        return;
    const int32_t n = std::max(regler->GetAnzKnxEin(), 0);
    m_Eingaenge.reserve(size_t(n) + 1);
    for (int32_t nr = 0; nr <= n; ++nr)
        m_Eingaenge.emplace_back(regler, nr);
    const int32_t m = std::max(regler->GetAnzKnxAus(), 0);
    m_Ausgaenge.reserve(size_t(m) + 1);
    for (int32_t nr = 0; nr <= m; ++nr)
        m_Ausgaenge.emplace_back(regler, nr);
}

r700KnxBus::~r700KnxBus() = default;

const wxString& r700KnxBus::GetBusText()
{
    // Elements drawn where no KNX bus was built yet still name their bus.
    if (KnxBusText().empty())
        KnxBusText() = _("KNX");
    return KnxBusText();
}

void r700KnxBus::SetRegler(ReglerQ9Access* regler)
{
    for (r700KnxEingang& e : m_Eingaenge)
        e.SetRegler(regler);
    for (r700KnxAusgang& a : m_Ausgaenge)
        a.SetRegler(regler);
}

int32_t r700KnxBus::GetBlockGroesse() const
{
    return int32_t(r700KnxSettings::Groesse + GetAnzEingaenge() * r700KnxEingang::Record +
                   GetAnzAusgaenge() * r700KnxAusgang::Record);
}

void r700KnxBus::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    m_Settings.SchreibEeprom(pos);
    for (size_t nr = 1; nr < m_Eingaenge.size(); ++nr)
        m_Eingaenge[nr].SchreibEeprom(pos);
    for (size_t nr = 1; nr < m_Ausgaenge.size(); ++nr)
        m_Ausgaenge[nr].SchreibEeprom(pos);
    wxASSERT_MSG(pos - start == GetBlockGroesse(),
                 "r700KnxBus::SchreibEeprom: pos - start == 0x40 + AnzKnxEing * 0x40 + AnzKnxAusg * 0x30");
}

void r700KnxBus::LiesEeprom(DatEeprom& image, const char*& pos)
{
    const char* const start = pos;
    m_Settings.LiesEeprom(image, pos);
    for (size_t nr = 1; nr < m_Eingaenge.size(); ++nr)
        m_Eingaenge[nr].LiesEeprom(image, pos);
    for (size_t nr = 1; nr < m_Ausgaenge.size(); ++nr)
        m_Ausgaenge[nr].LiesEeprom(image, pos);
    wxASSERT_MSG(pos - start == GetBlockGroesse(),
                 "r700KnxBus::LiesEeprom: pos - start == 0x40 + AnzKnxEing * 0x40 + AnzKnxAusg * 0x30");
}

void r700KnxBus::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (r700NWBlockSaveStart(writer, "KNX"))
        m_Settings.Save(writer);
    for (size_t nr = 1; nr < m_Eingaenge.size(); ++nr)
        m_Eingaenge[nr].Save(writer);
    for (size_t nr = 1; nr < m_Ausgaenge.size(); ++nr)
        m_Ausgaenge[nr].Save(writer);
    r700NWBlockSaveEnde(writer);
}

void r700KnxBus::Load(d2aIOHandlerXMLPull& reader)
{
    if (r700NWBlockLoadStart(reader, "KNX", "r700KnxBus::Load"))
        m_Settings.Load(reader);
    for (size_t nr = 1; nr < m_Eingaenge.size(); ++nr)
        m_Eingaenge[nr].Load(reader);
    for (size_t nr = 1; nr < m_Ausgaenge.size(); ++nr)
        m_Ausgaenge[nr].Load(reader);
    r700NWBlockLoadEnde(reader);
}

void r700KnxBus::ZuText(DokuTextFile& doku, bool nurBenutzte) const
{
    m_Settings.ZuText(doku);
    doku.AddHeading(0, wxString(_("Eingangsvariable")).Upper(), true);
    for (size_t nr = 1; nr < m_Eingaenge.size(); ++nr)
        m_Eingaenge[nr].ZuText(doku, nurBenutzte);
    doku.AddHeading(0, wxString(_("Ausgangsvariable")).Upper(), true);
    for (size_t nr = 1; nr < m_Ausgaenge.size(); ++nr) {
        r700KnxAusgang kopie(m_Ausgaenge[nr]);
        kopie.m_EinVar.SetLabel(wxString::Format("%s %d", _("Ausgang"), int(nr)));
        kopie.ZuText(doku, nurBenutzte);
    }
}
