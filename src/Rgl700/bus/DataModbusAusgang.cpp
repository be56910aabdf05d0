// One Modbus output: its parameters and the rules between them, its record
// in the Modbus block, its project element and the hooks of copying, the
// connection check and the simulation.
#include "Rgl700/bus/DataModbus.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/intl.h>

#include <algorithm>

namespace
{

constexpr int32_t OffsetKonstante = 43;
// Placed-element kind of the Modbus outputs.
constexpr int ZocoArt = 12;

// Older images and files gave the send interval in minutes.
int32_t MinutenAlsSekunden(int64_t minuten)
{
    return int32_t(std::clamp<int64_t>(minuten * 60, 1, 7200));
}

} // namespace

r700ModbusAusgang::r700ModbusAusgang(ReglerQ9Access* regler, r700Modbus* owner, int32_t nr)
    : r700NWAusgangT(regler, r700NWTyp("typ", Digital), r700NWEinAusTyp(wxString(), ModbusAusgang)),
      m_Owner(owner), m_Nr(nr), m_Name(r700ModbusKanalText(false, nr)),
      m_Geraet("ger", 1, Einheit::dimlos, {1, 255}, U16), m_Funktion("funk", 5, U8),
      m_Adr("adr", 0, Einheit::dimlos, {0, 65535}, U32), m_Datentyp("dtyp", 2, U8),
      m_Byteorder("bord", 0, U8), m_Teiler("teil", 1, Einheit::dimlos, {1, 100000}, U32),
      m_Faktor("fakt", 1, Einheit::dimlos, {1, 100000}, U32),
      m_Ruhezeit("rhzt", 0, Einheit::dimlos, {0, 2000}, U16),
      m_SendAna("senda", 10, Einheit::dimlos, {0, 1000}, U16), m_SendDig("sendd", 1, U16),
      m_Blockier("blo", 10, Einheit(4), {0, 119}, U32), m_IntervallSenden("ivs", 0, U8),
      m_Intervall("ivzt", 300, Einheit(4), {1, 7200}, U32),
      m_EinVar(regler, "NWA", _("Eingangsvariable"), r700EinVarTyp(wxString(), nr == 0 ? 0 : Analog), true)
{
    m_NWTyp.SetMask({Digital, Analog});
    Reset();
}

r700ModbusAusgang::r700ModbusAusgang(const r700ModbusAusgang& other) = default;
r700ModbusAusgang& r700ModbusAusgang::operator=(const r700ModbusAusgang& other) = default;
r700ModbusAusgang::~r700ModbusAusgang() = default;

void r700ModbusAusgang::Assign(const RglEinAus& src)
{
    RglAssignAls(*this, src, "r700ModbusAusgang::Assign");
}

void r700ModbusAusgang::Reset()
{
    SetTyp(Digital);
    m_Geraet = 1;
    m_Adr = 2 * m_Nr - 2;
    m_Datentyp = 2;
    m_Byteorder = 0;
    m_Teiler = 1;
    m_Faktor = 1;
    m_Ruhezeit = 0;
    m_SendAna = 10;
    m_SendDig = 1;
    m_Blockier = 10;
    m_IntervallSenden = 0;
    m_Intervall = 300;
    ClearBez();
}

void r700ModbusAusgang::SetRegler(ReglerQ9Access* regler)
{
    r700NWEinAus::SetRegler(regler);
    m_EinVar = r700EinVar(m_EinVar, nullptr, regler);
}

bool r700ModbusAusgang::IsSlave() const
{
    return m_Owner && m_Owner->m_Settings.IsSlave();
}

void r700ModbusAusgang::SetTyp(int32_t typ)
{
    m_NWTyp = typ;
    if (GetNWTyp() == Analog)
        m_Funktion.SetMask(ModbusFunkAusAnaAuswahl);
    else if (GetNWTyp() == Digital)
        m_Funktion.SetMask(ModbusFunkAusDigAuswahl);
    else
        m_Funktion.SetMask(WertEnumMask());
    SetFunktion(GetNWTyp() == Analog ? 6 : 5);
}

void r700ModbusAusgang::SetFunktion(int32_t funktion)
{
    m_Funktion = funktion;
    if (IsSlave() || m_Funktion.GetWert() != 6) {
        m_Datentyp.SetMask(WertEnumMask());
        m_Byteorder.SetMask(WertEnumMask());
        return;
    }
    if (!ModbusDtypAuswahl.HasWert(m_Datentyp.GetWert()))
        m_Datentyp = 2;
    m_Datentyp.SetMask(ModbusDtypAuswahl);
    if (!ModbusBordAuswahl.HasWert(m_Byteorder.GetWert()))
        m_Byteorder = 0;
    m_Byteorder.SetMask(ModbusBordAuswahl);
}

// ---------------------------------------------------------------- image

void r700ModbusAusgang::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    SchreibBezEeprom(pos);
    m_EinVar.SchreibEeprom(pos);
    for (const WertBase* w :
         {static_cast<const WertBase*>(&m_NWTyp), static_cast<const WertBase*>(&m_Funktion),
          static_cast<const WertBase*>(&m_Geraet), static_cast<const WertBase*>(&m_Adr),
          static_cast<const WertBase*>(&m_Datentyp), static_cast<const WertBase*>(&m_Byteorder),
          static_cast<const WertBase*>(&m_IntervallSenden),
          IsAnalog() ? static_cast<const WertBase*>(&m_SendAna) : static_cast<const WertBase*>(&m_SendDig),
          static_cast<const WertBase*>(&m_Teiler), static_cast<const WertBase*>(&m_Faktor),
          static_cast<const WertBase*>(&m_Blockier), static_cast<const WertBase*>(&m_Intervall)})
        w->SchreibEeprom(pos);
    *pos++ = 2;
    m_Ruhezeit.SchreibEeprom(pos);
    wxASSERT_MSG(pos - start <= Record, "r700ModbusAusgang::SchreibEeprom: pos - start <= 0x30");
    pos = start + Record;
}

void r700ModbusAusgang::LiesEeprom(DatEeprom& image, const char*& pos)
{
    const char* const start = pos;
    const int32_t version = image.GetDataFormatVersion();
    LiesBezEeprom(pos);
    m_EinVar.LiesEeprom(image, pos);
    m_NWTyp.LiesEeprom(image, pos);
    SetTyp(GetNWTyp());
    if (IsSlave()) {
        r700ModbusLiesAdrSlave(m_Adr, IsAnalog(), m_Nr, image, pos);
    } else {
        m_Funktion.LiesEeprom(image, pos);
        SetFunktion(m_Funktion.GetWert());
        m_Geraet.LiesEeprom(image, pos);
        m_Adr.LiesEeprom(image, pos);
    }
    m_Datentyp.LiesEeprom(image, pos);
    m_Byteorder.LiesEeprom(image, pos);
    m_IntervallSenden.LiesEeprom(image, pos);
    if (IsAnalog()) {
        r700ModbusMigriereBez(*this, version < 7, version < 9);
        m_SendAna.LiesEeprom(image, pos);
    } else {
        m_SendDig.LiesEeprom(image, pos);
    }
    m_Teiler.LiesEeprom(image, pos);
    m_Faktor.LiesEeprom(image, pos);
    m_Blockier.LiesEeprom(image, pos);
    if (version >= 17)
        m_Intervall.LiesEeprom(image, pos);
    else
        m_Intervall = MinutenAlsSekunden(static_cast<uint32_t>(m_Intervall.WertBase::LiesEeprom(pos)));
    pos = start + OffsetKonstante + 1;
    if (version >= 20)
        m_Ruhezeit.LiesEeprom(image, pos);
    CheckBez(m_Nr == 0);
    wxASSERT_MSG(pos - start <= Record, "r700ModbusAusgang::LiesEeprom: pos - start <= 0x30");
    pos = start + Record;
}

// ---------------------------------------------------------------- project file

void r700ModbusAusgang::Save(d2aIOHandlerXMLWrite& writer) const
{
    const bool platziert = IsPlatziert(ZocoArt, m_Nr, "r700ModbusAusgang::Save");
    if (!m_EinVar.IsBenutzt() && !platziert)
        return;
    writer.WriteStartElementAttributes("modba");
    writer.WriteAttribute("nr", wxString::Format("%d", m_Nr));
    SaveBez(writer);
    for (const WertBase* w :
         {static_cast<const WertBase*>(&m_NWTyp), static_cast<const WertBase*>(&m_Geraet),
          static_cast<const WertBase*>(&m_Funktion), static_cast<const WertBase*>(&m_Adr),
          static_cast<const WertBase*>(&m_Datentyp), static_cast<const WertBase*>(&m_Byteorder),
          static_cast<const WertBase*>(&m_IntervallSenden),
          IsAnalog() ? static_cast<const WertBase*>(&m_SendAna) : static_cast<const WertBase*>(&m_SendDig),
          static_cast<const WertBase*>(&m_Teiler), static_cast<const WertBase*>(&m_Faktor),
          static_cast<const WertBase*>(&m_Ruhezeit), static_cast<const WertBase*>(&m_Blockier),
          static_cast<const WertBase*>(&m_Intervall)})
        w->SaveAttr(writer);
    writer.WriteEndAttributes();
    m_EinVar.Save(writer);
    writer.WriteEndElement();
}

void r700ModbusAusgang::Load(d2aIOHandlerXMLPull& reader)
{
    if (!r700ModbusIsEigenesElement(reader, "modba", m_Nr))
        return;
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(reader);
    LoadBez(reader);
    LoadWertAttr(reader, m_NWTyp);
    SetTyp(GetNWTyp());
    LoadWertAttr(reader, m_Geraet);
    LoadWertAttr(reader, m_Funktion);
    SetFunktion(m_Funktion.GetWert());
    LoadWertAttr(reader, m_Adr);
    if (!(version >= d2aVersion(1, 0, 15)) && IsSlave())
        m_Adr = r700ModbusAdrAlt(IsAnalog(), m_Nr);
    for (WertBase* w : {static_cast<WertBase*>(&m_Datentyp), static_cast<WertBase*>(&m_Byteorder),
                        static_cast<WertBase*>(&m_IntervallSenden)})
        LoadWertAttr(reader, *w);
    if (IsAnalog()) {
        r700ModbusMigriereBezDatei(*this, version);
        LoadWertAttr(reader, m_SendAna);
    } else {
        LoadWertAttr(reader, m_SendDig);
    }
    for (WertBase* w : {static_cast<WertBase*>(&m_Teiler), static_cast<WertBase*>(&m_Faktor),
                        static_cast<WertBase*>(&m_Ruhezeit), static_cast<WertBase*>(&m_Blockier)})
        LoadWertAttr(reader, *w);
    if (version >= d2aVersion(1, 0, 16))
        LoadWertAttr(reader, m_Intervall);
    else if (reader.HasAttribute("ivzt"))
        m_Intervall = MinutenAlsSekunden(reader.GetAttributeValueNumber<int64_t>("ivzt", 0));
    reader.Next();
    m_EinVar.Load(reader);
    CheckBez(m_Nr == 0);
    reader.Require(END_TAG, "modba");
    reader.Next();
}

// ---------------------------------------------------------------- copying and checks

void r700ModbusAusgang::AssignParameter(const r700ModbusAusgang& other)
{
    // Owner, number, name, controller, input variable and simulation cell
    // stay the channel's own.
    using S = r700ModbusAusgang;
    r700ZuweisenAusser<&S::m_Owner, &S::m_Nr, &S::m_Name, &S::m_Regler, &S::m_EinVar, &S::m_SimWert>(*this,
                                                                                                     other);
}

int32_t r700ModbusAusgang::GetAnzRegister() const
{
    return r700ModbusAnzRegister(GetNWTyp(), m_Datentyp.GetWert());
}

int32_t r700ModbusAusgang::Ueberlappt(const r700ModbusAusgang& other) const
{
    if (other.IsUnbenutzt() || GetNWTyp() != other.GetNWTyp())
        return 0;
    if (!IsSlave() && m_Geraet.GetWert() != other.m_Geraet.GetWert())
        return 0;
    return r700ModbusUeberlappung(m_Adr.GetWert(), GetAnzRegister(), other.m_Adr.GetWert(),
                                  other.GetAnzRegister());
}

// ---------------------------------------------------------------- documentation

void r700ModbusAusgang::ZuText(DokuTextFile& doku, bool ohneUnbenutzte) const
{
    if (ohneUnbenutzte && IsUnbenutzt())
        return;
    m_EinVar.ZuText(doku);
    if (IsUnbenutzt())
        return;
    const bool slave = IsSlave();
    ZuTextBez(doku);
    doku.AddValue(2, _("Typ"), m_NWTyp.GetText());
    doku.AddValue(2, _("Gerät"), slave ? m_Owner->m_Settings.m_Geraet.GetTextZahl() : m_Geraet.GetTextZahl());
    // A slave's outputs are read by the external master.
    doku.AddValue(2, _("Funktion"),
                  slave ? r700ModbusFunktion::GetText(IsAnalog() ? 4 : 2) : m_Funktion.GetText());
    doku.AddValue(2, _("Adresse"), m_Adr.GetTextZahl());
    if (IsAnalog()) {
        doku.AddValue(2, _("Datentyp"), m_Datentyp.GetText());
        doku.AddValue(2, _("Byte-Reihenfolge"), m_Byteorder.GetText());
        doku.AddValue(2, _("Teiler"), m_Teiler.GetTextZahl());
        doku.AddValue(2, _("Faktor"), m_Faktor.GetTextZahl());
    }
    if (slave)
        return;
    doku.AddValue(2, _("Ruhezeit [ms]"), m_Ruhezeit.GetTextZahl());
    if (IsAnalog())
        doku.AddValue(2, _("bei Änderung >"), m_SendAna.GetTextZahlEh());
    else
        doku.AddValue(2, _("bei Änderung"), m_SendDig.GetText());
    doku.AddValue(2, _("Blockierzeit"), m_Blockier.GetTextZahlEh());
    doku.AddValue(2, _("Im Intervall senden"), m_IntervallSenden.GetText());
    if (m_IntervallSenden.GetWert() == 1)
        doku.AddValue(2, _("Intervallzeit"), m_Intervall.GetTextZahlEh());
}

// ---------------------------------------------------------------- simulation

void r700ModbusAusgang::AddSimCanObjects(r700SimPollListe& liste) const
{
    if (!IsUnbenutzt())
        AddSimObjekte(liste, m_Nr, {SimObjWert});
}

void r700ModbusAusgang::InterpretSimCanObject(const r700SimCanObject& objekt)
{
    SetSimAusgang(m_SimWert, objekt, m_Nr, SimObjWert);
}
