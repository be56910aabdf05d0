// One Modbus input: its parameters and the rules between them, its record in
// the Modbus block, its project element and the hooks of copying,
// rearranging, the connection check and the simulation.
#include "Rgl700/bus/DataModbus.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/intl.h>

namespace
{

// Offsets of the record that do not follow from the fields before them.
constexpr int32_t OffsetZeitwerte = 55; // vhwto, tmot, rhzt

// Older images and files: divisor and factor were plain numbers where 0
// meant 1.
void SetNullAlsEins(Wert& wert, int32_t v)
{
    wert = v == 0 ? 1 : v;
}

} // namespace

r700ModbusEingang::r700ModbusEingang(ReglerQ9Access* regler, r700Modbus* owner, int32_t nr)
    : r700NWEingangT(regler, r700NWTyp("typ", Unbenutzt), r700NWEinAusTyp(wxString(), ModbusEingang)),
      m_Owner(owner), m_Nr(nr), m_Name(r700ModbusKanalText(true, nr)),
      m_Geraet("ger", 1, Einheit::dimlos, {1, 255}, U16), m_Funktion("funk", 1, U8),
      m_Adr("adr", 0, Einheit::dimlos, {0, 65535}, U32), m_Intervall("ivzt", 10, Einheit(4), {1, 1800}, U32),
      m_Datentyp("dtyp", 2, U8), m_Byteorder("bord", 0, U8),
      m_Ruhezeit("rhzt", 0, Einheit::dimlos, {0, 2000}, U16),
      m_Teiler("teil", 1, Einheit::dimlos, {1, 100000}, U32),
      m_Faktor("fakt", 1, Einheit::dimlos, {1, 100000}, U32),
      m_Timeout("tmot", 0, Einheit(5), {0, 1440}, U16), m_VhTimeout("vhwto", 0, U8), m_Werte(S32)
{
    Reset();
}

r700ModbusEingang::r700ModbusEingang(const r700ModbusEingang& other) = default;
r700ModbusEingang& r700ModbusEingang::operator=(const r700ModbusEingang& other) = default;
r700ModbusEingang::~r700ModbusEingang() = default;

void r700ModbusEingang::Assign(const RglEinAus& src)
{
    RglAssignAls(*this, src, "r700ModbusEingang::Assign");
}

void r700ModbusEingang::Reset()
{
    SetTyp(Unbenutzt);
    m_Geraet = 1;
    m_Adr = 2 * m_Nr - 2;
    m_Datentyp = 2;
    m_Byteorder = 0;
    m_Ruhezeit = 0;
    m_Intervall = 10;
    m_Teiler = 1;
    m_Faktor = 1;
    m_Werte.Reset();
    m_Timeout = 0;
    m_VhTimeout = 0;
    ClearBez();
}

bool r700ModbusEingang::IsSlave() const
{
    return m_Owner && m_Owner->m_Settings.IsSlave();
}

int32_t r700ModbusEingang::GetOwnGeraet() const
{
    return m_Owner ? m_Owner->m_Settings.m_Geraet.GetWert() : 1;
}

void r700ModbusEingang::SetTyp(int32_t typ)
{
    m_NWTyp = typ;
    if (GetNWTyp() == Analog)
        m_Funktion.SetMask(ModbusFunkEinAnaAuswahl);
    else if (GetNWTyp() == Digital)
        m_Funktion.SetMask(ModbusFunkEinDigAuswahl);
    else
        m_Funktion.SetMask(WertEnumMask());
    m_Funktion = GetNWTyp() == Analog ? 3 : 1;
}

void r700ModbusEingang::SetEinheit(const r700WertFktGr& fktGr)
{
    m_Werte.SetFktGr(fktGr);
}

void r700ModbusEingang::SetEinheitDigital(const r700FktGrDigital& fktGr)
{
    m_Werte.SetFktGrDigital(fktGr);
}

// ---------------------------------------------------------------- image

void r700ModbusEingang::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    SchreibBezEeprom(pos);
    for (const WertBase* w :
         {static_cast<const WertBase*>(&m_NWTyp), static_cast<const WertBase*>(&m_Funktion),
          static_cast<const WertBase*>(&m_Geraet), static_cast<const WertBase*>(&m_Adr),
          static_cast<const WertBase*>(&m_Intervall), static_cast<const WertBase*>(&m_Datentyp),
          static_cast<const WertBase*>(&m_Byteorder), static_cast<const WertBase*>(&m_Werte.m_SensorCheck),
          static_cast<const WertBase*>(&m_Werte.m_NutzKsSchwelle),
          static_cast<const WertBase*>(&m_Werte.m_NutzKsWert),
          static_cast<const WertBase*>(&m_Werte.m_NutzUbSchwelle),
          static_cast<const WertBase*>(&m_Werte.m_NutzUbWert)})
        w->SchreibEeprom(pos);
    if (IsAnalog()) {
        m_Werte.m_FktGr.SchreibEeprom(pos);
        m_Werte.m_WertTimeoutAna.SchreibEeprom(pos);
        m_Werte.SchreibSchwellen(pos);
        m_Werte.m_SensorKorr.SchreibEeprom(pos);
        m_Teiler.SchreibEeprom(pos);
        m_Faktor.SchreibEeprom(pos);
    } else if (GetNWTyp() == Digital) {
        m_Werte.m_FktGrDig.SchreibEeprom(pos);
        m_Werte.m_WertTimeoutDig.GetWertDigital().SchreibEeprom(pos);
        pos = start + OffsetZeitwerte;
    }
    if (!IsUnbenutzt()) {
        m_VhTimeout.SchreibEeprom(pos);
        m_Timeout.SchreibEeprom(pos);
        m_Ruhezeit.SchreibEeprom(pos);
    }
    wxASSERT_MSG(pos - start <= Record, "r700ModbusEingang::SchreibEeprom: pos - start <= 0x40");
    pos = start + Record;
}

void r700ModbusEingang::LiesAnalog(DatEeprom& image, const char*& pos)
{
    const int32_t version = image.GetDataFormatVersion();
    r700ModbusMigriereBez(*this, version < 7, version < 9);
    m_Werte.m_FktGr.LiesEeprom(image, pos);
    SetEinheit(m_Werte.m_FktGr);
    m_Werte.m_WertTimeoutAna.LiesEeprom(image, pos);
    m_Werte.LiesSchwellen(image, pos, *this);
    m_Werte.m_SensorKorr.LiesEeprom(image, pos);
    if (version >= 13) {
        m_Teiler.LiesEeprom(image, pos);
        m_Faktor.LiesEeprom(image, pos);
        return;
    }
    for (Wert* w : {&m_Teiler, &m_Faktor}) {
        Wert alt(w->GetXmlName(), w->GetWert(), Einheit::dimlos, {0, 100000}, U32);
        alt.LiesEeprom(image, pos);
        SetNullAlsEins(*w, alt.GetWert());
    }
}

void r700ModbusEingang::LiesEeprom(DatEeprom& image, const char*& pos)
{
    const char* const start = pos;
    const int32_t version = image.GetDataFormatVersion();
    LiesBezEeprom(pos);
    m_NWTyp.LiesEeprom(image, pos);
    SetTyp(GetNWTyp());
    if (IsSlave()) {
        r700ModbusLiesAdrSlave(m_Adr, IsAnalog(), m_Nr, image, pos);
    } else {
        m_Funktion.LiesEeprom(image, pos);
        m_Geraet.LiesEeprom(image, pos);
        m_Adr.LiesEeprom(image, pos);
    }
    for (WertBase* w :
         {static_cast<WertBase*>(&m_Intervall), static_cast<WertBase*>(&m_Datentyp),
          static_cast<WertBase*>(&m_Byteorder), static_cast<WertBase*>(&m_Werte.m_SensorCheck),
          static_cast<WertBase*>(&m_Werte.m_NutzKsSchwelle), static_cast<WertBase*>(&m_Werte.m_NutzKsWert),
          static_cast<WertBase*>(&m_Werte.m_NutzUbSchwelle), static_cast<WertBase*>(&m_Werte.m_NutzUbWert)})
        w->LiesEeprom(image, pos);
    if (IsAnalog()) {
        LiesAnalog(image, pos);
    } else if (GetNWTyp() == Digital) {
        m_Werte.m_FktGrDig.LiesEeprom(image, pos);
        SetEinheitDigital(m_Werte.m_FktGrDig);
        m_Werte.m_WertTimeoutDig.GetWertDigital().LiesEeprom(image, pos);
    }
    if (!IsUnbenutzt()) {
        pos = start + OffsetZeitwerte;
        if (version >= 10)
            m_VhTimeout.LiesEeprom(image, pos);
        pos = start + OffsetZeitwerte + 1;
        if (version >= 15)
            m_Timeout.LiesEeprom(image, pos);
        pos = start + OffsetZeitwerte + 3;
        if (version >= 20)
            m_Ruhezeit.LiesEeprom(image, pos);
    }
    CheckBez(IsUnbenutzt());
    wxASSERT_MSG(pos - start <= Record, "r700ModbusEingang::LiesEeprom: pos - start <= 0x40");
    pos = start + Record;
}

// ---------------------------------------------------------------- project file

void r700ModbusEingang::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (IsUnbenutzt())
        return;
    writer.WriteStartElementAttributes("modbe");
    writer.WriteAttribute("nr", wxString::Format("%d", m_Nr));
    SaveBez(writer);
    for (const WertBase* w :
         {static_cast<const WertBase*>(&m_NWTyp), static_cast<const WertBase*>(&m_Geraet),
          static_cast<const WertBase*>(&m_Funktion), static_cast<const WertBase*>(&m_Adr),
          static_cast<const WertBase*>(&m_Ruhezeit), static_cast<const WertBase*>(&m_Intervall)})
        w->SaveAttr(writer);
    if (IsAnalog()) {
        for (const WertBase* w :
             {static_cast<const WertBase*>(&m_Datentyp), static_cast<const WertBase*>(&m_Byteorder),
              static_cast<const WertBase*>(&m_Teiler), static_cast<const WertBase*>(&m_Faktor),
              static_cast<const WertBase*>(&m_Werte.m_FktGr),
              static_cast<const WertBase*>(&m_Werte.m_SensorKorr),
              static_cast<const WertBase*>(&m_Werte.m_WertTimeoutAna),
              static_cast<const WertBase*>(&m_Timeout), static_cast<const WertBase*>(&m_VhTimeout),
              static_cast<const WertBase*>(&m_Werte.m_SensorCheck),
              static_cast<const WertBase*>(&m_Werte.m_NutzKsSchwelle),
              static_cast<const WertBase*>(&m_Werte.m_KsSchwelle),
              static_cast<const WertBase*>(&m_Werte.m_NutzKsWert),
              static_cast<const WertBase*>(&m_Werte.m_KsWert),
              static_cast<const WertBase*>(&m_Werte.m_NutzUbSchwelle),
              static_cast<const WertBase*>(&m_Werte.m_UbSchwelle),
              static_cast<const WertBase*>(&m_Werte.m_NutzUbWert),
              static_cast<const WertBase*>(&m_Werte.m_UbWert)})
            w->SaveAttr(writer);
    } else {
        for (const WertBase* w :
             {static_cast<const WertBase*>(&m_Werte.m_FktGrDig),
              static_cast<const WertBase*>(&m_Werte.m_WertTimeoutDig.GetWertDigital()),
              static_cast<const WertBase*>(&m_Timeout), static_cast<const WertBase*>(&m_VhTimeout)})
            w->SaveAttr(writer);
    }
    writer.WriteEndAttributes(true);
}

void r700ModbusEingang::Load(d2aIOHandlerXMLPull& reader)
{
    if (!r700ModbusIsEigenesElement(reader, "modbe", m_Nr))
        return;
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(reader);
    LoadBez(reader);
    LoadWertAttr(reader, m_NWTyp);
    SetTyp(GetNWTyp());
    for (WertBase* w : {static_cast<WertBase*>(&m_Geraet), static_cast<WertBase*>(&m_Funktion),
                        static_cast<WertBase*>(&m_Adr)})
        LoadWertAttr(reader, *w);
    if (!(version >= d2aVersion(1, 0, 15)) && IsSlave())
        m_Adr = r700ModbusAdrAlt(IsAnalog(), m_Nr);
    LoadWertAttr(reader, m_Ruhezeit);
    LoadWertAttr(reader, m_Intervall);
    if (IsAnalog()) {
        r700ModbusMigriereBezDatei(*this, version);
        LoadWertAttr(reader, m_Datentyp);
        LoadWertAttr(reader, m_Byteorder);
        for (Wert* w : {&m_Teiler, &m_Faktor}) {
            w->LoadAttr(reader);
            if (!(version >= d2aVersion(1, 0, 13)))
                SetNullAlsEins(*w, w->GetWert());
            *w = w->GetWert();
        }
    }
    // Quantity, start value, sensor correction and sensor check, with the
    // start value of older files' digital inputs.
    m_Werte.LoadAttr(reader, IsAnalog(), version);
    LoadWertAttr(reader, m_Timeout);
    LoadWertAttr(reader, m_VhTimeout);
    CheckBez(IsUnbenutzt());
    reader.Next();
    reader.Require(END_TAG, "modbe");
    reader.Next();
}

// ---------------------------------------------------------------- copying and checks

void r700ModbusEingang::AssignParameter(const r700ModbusEingang& other)
{
    // Owner, number, name, controller and simulation cell stay the
    // channel's own.
    using S = r700ModbusEingang;
    r700ZuweisenAusser<&S::m_Owner, &S::m_Nr, &S::m_Name, &S::m_Regler, &S::m_SimWert>(*this, other);
}

int32_t r700ModbusEingang::GetAnzRegister() const
{
    return r700ModbusAnzRegister(GetNWTyp(), m_Datentyp.GetWert());
}

int32_t r700ModbusEingang::Ueberlappt(const r700ModbusEingang& other) const
{
    if (IsUnbenutzt() || GetNWTyp() != other.GetNWTyp())
        return 0;
    if (!IsSlave() && (m_Geraet.GetWert() != other.m_Geraet.GetWert() ||
                       m_Funktion.GetWert() != other.m_Funktion.GetWert()))
        return 0;
    return r700ModbusUeberlappung(m_Adr.GetWert(), GetAnzRegister(), other.m_Adr.GetWert(),
                                  other.GetAnzRegister());
}

r700ModbusZugriff r700ModbusEingang::GetSlaveZugriff() const
{
    int32_t funktion = 5;
    if (IsAnalog())
        funktion = GetAnzRegister() == 1 ? 6 : 16;
    return {GetOwnGeraet(), funktion, m_Adr.GetWert()};
}

bool r700ModbusEingang::IsGleich(const r700ModbusEingang& o) const
{
    auto gleich = [](const WertBase& a, const WertBase& b) { return a.GetWert() == b.GetWert(); };
    if (!IsBezGleich(o) || GetNWTyp() != o.GetNWTyp() || !gleich(m_Adr, o.m_Adr))
        return false;
    const bool beideMaster = !IsSlave() && !o.IsSlave();
    const bool beideSlave = IsSlave() && o.IsSlave();
    if (beideMaster && (!gleich(m_Geraet, o.m_Geraet) || !gleich(m_Funktion, o.m_Funktion)))
        return false;
    if (beideMaster && (!gleich(m_Ruhezeit, o.m_Ruhezeit) || !gleich(m_Intervall, o.m_Intervall)))
        return false;
    if (beideSlave && !gleich(m_Timeout, o.m_Timeout))
        return false;
    if (!gleich(m_VhTimeout, o.m_VhTimeout))
        return false;
    if (IsAnalog())
        return gleich(m_Datentyp, o.m_Datentyp) && gleich(m_Byteorder, o.m_Byteorder) &&
               gleich(m_Teiler, o.m_Teiler) && gleich(m_Faktor, o.m_Faktor) &&
               gleich(m_Werte.m_FktGr, o.m_Werte.m_FktGr) &&
               gleich(m_Werte.m_SensorKorr, o.m_Werte.m_SensorKorr) &&
               gleich(m_Werte.m_WertTimeoutAna, o.m_Werte.m_WertTimeoutAna) &&
               m_Werte.IsGleich(o.m_Werte, true);
    if (GetNWTyp() == Digital)
        return gleich(m_Werte.m_FktGrDig, o.m_Werte.m_FktGrDig) &&
               gleich(m_Werte.m_WertTimeoutDig.GetWertDigital(), o.m_Werte.m_WertTimeoutDig.GetWertDigital());
    return true;
}

bool r700ModbusEingang::IsQuelleBenutzt(const std::vector<const r700EinVar*>& vars) const
{
    return IsQuelleVon(vars, r700EinVar::QModbusEin, m_Nr);
}

// ---------------------------------------------------------------- documentation

void r700ModbusEingang::ZuText(DokuTextFile& doku, bool ohneUnbenutzte) const
{
    if (ohneUnbenutzte && IsUnbenutzt())
        return;
    doku.AddHeading(1, wxString::Format("%s %d", _("Eingang"), m_Nr), false);
    doku.AddValue(2, _("Typ"), m_NWTyp.GetText());
    if (IsUnbenutzt())
        return;
    const bool slave = IsSlave();
    doku.AddValue(2, _("Gerät"), slave ? wxString::Format("%d", GetOwnGeraet()) : m_Geraet.GetTextZahl());
    doku.AddValue(2, _("Funktion"),
                  slave ? r700ModbusFunktion::GetText(GetSlaveZugriff().funktion) : m_Funktion.GetText());
    doku.AddValue(2, _("Adresse"), m_Adr.GetTextZahl());
    ZuTextBez(doku);
    if (IsAnalog()) {
        doku.AddValue(2, _("Datentyp"), m_Datentyp.GetText());
        doku.AddValue(2, _("Byte-Reihenfolge"), m_Byteorder.GetText());
        doku.AddValue(2, _("Teiler"), m_Teiler.GetTextZahl());
        doku.AddValue(2, _("Faktor"), m_Faktor.GetTextZahl());
    }
    if (!slave) {
        doku.AddValue(2, _("Ruhezeit [ms]"), m_Ruhezeit.GetTextZahl());
        doku.AddValue(2, _("Intervallzeit"), m_Intervall.GetTextZahlEh());
    }
    doku.AddValue(2, _("Einheit"), IsAnalog() ? m_Werte.m_FktGr.GetText() : m_Werte.m_FktGrDig.GetText());
    if (IsAnalog())
        doku.AddValue(2, _("Sensorkorrektur"), m_Werte.m_SensorKorr.GetTextZahlEh());
    doku.AddValue(2, _("Startwert"),
                  IsAnalog() ? m_Werte.m_WertTimeoutAna.GetTextZahlEh()
                             : m_Werte.m_WertTimeoutDig.GetWertDigital().GetText());
    if (slave)
        doku.AddValue(2, _("Timeout"), m_Timeout.GetTextZahlEh());
    doku.AddValue(2, _("Wert bei Timeout"), m_VhTimeout.GetText());
    if (IsAnalog())
        m_Werte.ZuText(doku, true); // sensor check; the unit use is never user-defined here
}

// ---------------------------------------------------------------- simulation

void r700ModbusEingang::AddSimCanObjects(r700SimPollListe& liste) const
{
    if (!IsUnbenutzt())
        AddSimEingang(liste, m_Nr, SimObjWert, IsAnalog() ? SimObjStatus : 0);
}

void r700ModbusEingang::InterpretSimCanObject(const r700SimCanObject& objekt)
{
    if (!IsUnbenutzt())
        SetSimEingang(m_SimWert, objekt, m_Nr, SimObjWert, IsAnalog() ? SimObjStatus : 0);
}

void r700ModbusEingang::InitSimWert()
{
    Einheit eh = 1;
    if (IsAnalog())
        eh = r700GetFktGrEinh(m_Werte.m_FktGr);
    else if (GetNWTyp() == Digital)
        eh = r700GetFktGrDigitalEinh(m_Werte.m_FktGrDig);
    r700SimBenEing& wert = m_SimWert.GetBenWert();
    const bool neu = !wert.IsInitialisiert() || wert.GetEinheit() != eh;
    wert.InitFuerLauf(eh, true, false, !IsUnbenutzt());
    if (neu)
        wert.GetWert() = IsAnalog() ? m_Werte.m_WertTimeoutAna.GetWert()
                                    : m_Werte.m_WertTimeoutDig.GetWertDigital().GetWert();
}
