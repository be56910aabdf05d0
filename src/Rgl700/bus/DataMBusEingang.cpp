// One M-Bus input: its record in the bus block, its project element and the
// hooks of copying, rearranging, documentation and simulation.
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/controller/ReglerQ9Access.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/intl.h>

#include <algorithm>

namespace
{

// A controller without M-Bus devices still gives the device number a range
// that its default lies in.
int32_t AnzGeraete(const ReglerQ9Access* regler)
{
    return std::max(regler ? regler->GetAnzMBusGeraete() : 1, 1);
}

} // namespace

wxString MBusKanalText(int32_t nr)
{
    if (nr == 0)
        return _("unbenutzt");
    return wxString::Format("%s %d", _("Eing."), nr);
}

r700MBusEingang::r700MBusEingang(ReglerQ9Access* regler, int32_t nr)
    : r700NWEingangT(regler, r700NWTyp("typ", Unbenutzt), r700NWEinAusTyp(wxString(), MBusEingang)), m_Nr(nr),
      m_Name(MBusKanalText(nr)), m_Ger("ger", 1, Einheit::dimlos, {1, AnzGeraete(regler)}, U8),
      m_WTyp("wtyp", DtWert, U8), m_Wert("wert", 1, Einheit::dimlos, {1, 128}, U16),
      m_GerInfo("gerIn", 0, U8), m_Teil("teil", 1, Einheit::dimlos, {1, 100000}, U32),
      m_Fakt("fakt", 1, Einheit::dimlos, {1, 100000}, U32), m_Werte(S32)
{
    wxASSERT_MSG(regler, "r700MBusEingang: an input needs its controller");
    Reset();
}

r700MBusEingang::r700MBusEingang(const r700MBusEingang& other) = default;
r700MBusEingang::r700MBusEingang(r700MBusEingang&& other) = default;
r700MBusEingang& r700MBusEingang::operator=(const r700MBusEingang& other) = default;
r700MBusEingang::~r700MBusEingang() = default;

void r700MBusEingang::Assign(const RglEinAus& src)
{
    RglAssignGleich(*this, src);
}

void r700MBusEingang::Reset()
{
    m_NWTyp = Unbenutzt;
    m_Ger = 1;
    m_WTyp = DtWert;
    m_Wert = 1;
    m_GerInfo = 0;
    m_Teil = 1;
    m_Fakt = 1;
    m_Werte.Reset();
    ClearBez();
}

void r700MBusEingang::MigriereBez(bool vor7, bool vor9)
{
    SetBez(MigriereGruppe(GetBezGrp(), false, vor7, vor9), GetBezNr(), GetBezIdx());
}

void r700MBusEingang::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    SchreibBezEeprom(pos);
    m_NWTyp.SchreibEeprom(pos);
    m_Ger.SchreibEeprom(pos);
    m_Wert.SchreibEeprom(pos);
    m_Werte.SchreibNutzungen(pos);
    m_Werte.SchreibSignalWerte(pos, GetNWTyp());
    if (IsAnalog()) {
        m_Teil.SchreibEeprom(pos);
        m_Fakt.SchreibEeprom(pos);
        m_WTyp.SchreibEeprom(pos);
        m_GerInfo.SchreibEeprom(pos);
    }
    wxASSERT_MSG(pos - start <= Record, "r700MBusEingang::SchreibEeprom: pos - start <= 0x40");
    pos = start + Record;
}

void r700MBusEingang::LiesEeprom(DatEeprom& image, const char*& pos)
{
    const char* const start = pos;
    const int32_t version = image.GetDataFormatVersion();
    LiesBezEeprom(pos);
    m_NWTyp.LiesEeprom(image, pos);
    m_Ger.LiesEeprom(image, pos);
    m_Wert.LiesEeprom(image, pos);
    m_Werte.LiesNutzungen(image, pos);
    if (IsAnalog())
        MigriereBez(version < 7, version < 9);
    m_Werte.LiesSignalWerte(image, pos, *this);
    if (IsAnalog()) {
        m_Teil.LiesEeprom(image, pos);
        m_Fakt.LiesEeprom(image, pos);
        // Data kind and header field came with data version 9.
        if (version >= 9) {
            m_WTyp.LiesEeprom(image, pos);
            m_GerInfo.LiesEeprom(image, pos);
        }
    }
    CheckBez(IsUnbenutzt());
    wxASSERT_MSG(pos - start <= Record, "r700MBusEingang::LiesEeprom: pos - start <= 0x40");
    pos = start + Record;
}

void r700MBusEingang::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (IsUnbenutzt())
        return;
    writer.WriteStartElementAttributes("mbe");
    writer.WriteAttribute("nr", m_Nr);
    SaveBez(writer);
    for (const WertBase* w :
         {static_cast<const WertBase*>(&m_NWTyp), static_cast<const WertBase*>(&m_Ger),
          static_cast<const WertBase*>(&m_WTyp), static_cast<const WertBase*>(&m_Wert),
          static_cast<const WertBase*>(&m_GerInfo), static_cast<const WertBase*>(&m_Werte.m_EhNutzung)})
        w->SaveAttr(writer);
    if (IsAnalog()) {
        m_Teil.SaveAttr(writer);
        m_Fakt.SaveAttr(writer);
    }
    m_Werte.SaveAttr(writer, IsAnalog());
    writer.WriteEndAttributes(true);
}

void r700MBusEingang::Load(d2aIOHandlerXMLPull& reader)
{
    if (reader.GetEventType() != START_TAG || reader.GetTagName() != "mbe" ||
        reader.RequireAttributeValueNumber<int32_t>("nr") != m_Nr)
        return;
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(reader);
    LoadBez(reader);
    for (WertBase* w : {static_cast<WertBase*>(&m_NWTyp), static_cast<WertBase*>(&m_Ger),
                        static_cast<WertBase*>(&m_WTyp), static_cast<WertBase*>(&m_Wert),
                        static_cast<WertBase*>(&m_GerInfo), static_cast<WertBase*>(&m_Werte.m_EhNutzung)})
        LoadWertAttr(reader, *w);
    if (IsAnalog()) {
        MigriereBez(!(version >= d2aVersion(1, 0, 8)), !(version >= d2aVersion(1, 0, 9)));
        LoadWertAttr(reader, m_Teil);
        LoadWertAttr(reader, m_Fakt);
    }
    if (!IsUnbenutzt())
        m_Werte.LoadAttr(reader, IsAnalog(), version);
    CheckBez(IsUnbenutzt());
    reader.Next();
    reader.Require(END_TAG, "mbe");
    reader.Next();
}

void r700MBusEingang::TakeOver(const r700MBusEingang& src)
{
    SetBez(src.GetBezGrp(), src.GetBezNr(), src.GetBezIdx());
    m_NWTyp = src.GetNWTyp();
    m_Ger = src.m_Ger.GetWert();
    m_WTyp = src.m_WTyp.GetWert();
    m_Wert = src.m_Wert.GetWert();
    m_GerInfo = src.m_GerInfo.GetWert();
    m_Teil = src.m_Teil.GetWert();
    m_Fakt = src.m_Fakt.GetWert();
    m_Werte.TakeOver(src.m_Werte);
}

bool r700MBusEingang::IsGleich(const r700MBusEingang& o) const
{
    if (!IsBezGleich(o) || GetNWTyp() != o.GetNWTyp() || m_Ger.GetWert() != o.m_Ger.GetWert())
        return false;
    if (IsAnalog() && m_WTyp.GetWert() != o.m_WTyp.GetWert())
        return false;
    if (IsGeraeteinfo())
        return m_GerInfo.GetWert() == o.m_GerInfo.GetWert();
    if (m_Wert.GetWert() != o.m_Wert.GetWert() ||
        m_Werte.m_EhNutzung.GetWert() != o.m_Werte.m_EhNutzung.GetWert())
        return false;
    if (IsAnalog() && (m_Teil.GetWert() != o.m_Teil.GetWert() || m_Fakt.GetWert() != o.m_Fakt.GetWert()))
        return false;
    return IsUnbenutzt() || m_Werte.IsGleich(o.m_Werte, IsAnalog());
}

void r700MBusEingang::ZuText(DokuTextFile& doku, bool nurBenutzte) const
{
    if (nurBenutzte && IsUnbenutzt())
        return;
    doku.AddHeading(1, wxString::Format("%s %d", _("Eingang"), m_Nr), false);
    doku.AddValue(2, _("Typ"), m_NWTyp.GetText());
    if (IsUnbenutzt())
        return;
    doku.AddValue(2, _("Gerät"), m_Ger.GetTextZahlEh());
    doku.AddValue(2, _("Datentyp"), m_WTyp.GetText());
    if (IsGeraeteinfo())
        doku.AddValue(2, _("Geräteinformation"), m_GerInfo.GetText());
    else
        doku.AddValue(2, _("Wertnummer"), m_Wert.GetTextZahlEh());
    ZuTextBez(doku);
    if (IsGeraeteinfo())
        return;
    if (IsAnalog()) {
        doku.AddValue(2, _("Teiler"), m_Teil.GetTextZahlEh());
        doku.AddValue(2, _("Faktor"), m_Fakt.GetTextZahlEh());
    }
    doku.AddValue(2, _("Messgröße"), m_Werte.m_EhNutzung.GetText());
    if (m_Werte.IsBenutzerEinheit()) {
        if (IsAnalog()) {
            doku.AddValue(2, _("Einheit"), m_Werte.m_FktGr.GetText());
            doku.AddValue(2, _("Sensorkorrektur"), m_Werte.m_SensorKorr.GetTextZahlEh());
        } else {
            doku.AddValue(2, _("Einheit"), m_Werte.m_FktGrDig.GetText());
        }
        doku.AddValue(2, _("Wert bei Timeout"), m_Werte.m_VhTimeout.GetText());
        if (m_Werte.IsBenutzerTimeout())
            doku.AddValue(2, _("Ausgabewert"),
                          IsAnalog() ? m_Werte.m_WertTimeoutAna.GetTextZahlEh()
                                     : m_Werte.m_WertTimeoutDig.GetWertDigital().GetText());
    }
    if (IsAnalog())
        m_Werte.ZuTextSensorCheck(doku);
}

// ---------------------------------------------------------------- simulation

void r700MBusEingang::AddSimObjects(r700SimPollListe& liste) const
{
    if (!IsUnbenutzt())
        AddSimEingang(liste, m_Nr, SimObjWert, IsAnalog() ? SimObjStatus : 0);
}

void r700MBusEingang::InterpretSimCanObject(const r700SimCanObject& objekt)
{
    if (!IsUnbenutzt())
        SetSimEingang(m_SimWert, objekt, m_Nr, SimObjWert, IsAnalog() ? SimObjStatus : 0);
}

void r700MBusEingang::InitSimWert()
{
    // A header field is a plain number, whatever the unit use says.
    if (IsAnalog() && IsGeraeteinfo())
        m_SimWert.GetBenWert().InitFuerLauf(Einheit::dimlos, m_Werte.IsBenutzerEinheit(), false, true);
    else
        m_Werte.InitSimWert(m_SimWert.GetBenWert(), GetNWTyp(), !IsUnbenutzt());
}
