// One Modbus output: its parameters and the rules between them, its record
// in the Modbus block, its project element and the hooks of copying, the
// connection check and the simulation.
#include "NWKanalT.h"
#include "Rgl700/bus/DataModbus.h"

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
    : r700NWAusgangT(regler, Digital, ModbusAusgang, nr, r700ModbusKanalText(false, nr), "NWA"),
      r700ModbusKanalFelder(owner, 5), m_SendAna("senda", 10, Einheit::dimlos, {0, 1000}, U16),
      m_SendDig("sendd", 1, U16), m_Blockier("blo", 10, Einheit(4), {0, 119}, U32),
      m_IntervallSenden("ivs", 0, U8), m_Intervall("ivzt", 300, Einheit(4), {1, 7200}, U32)
{
    m_NWTyp.SetMask({Digital, Analog});
    Reset();
}

void r700ModbusAusgang::Reset()
{
    SetTyp(Digital);
    FelderVorgabe(m_Nr);
    r700NWSendeVorgabe(*this, 300);
    ClearBez();
}

void r700ModbusAusgang::SetTyp(int32_t typ)
{
    m_NWTyp = typ;
    SetFunktionen(GetNWTyp(), ModbusFunkAusAnaAuswahl, ModbusFunkAusDigAuswahl);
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

struct r700ModbusAusgang::Satz {
    static constexpr r700NWArt Art{"r700ModbusAusgang", "modba", nullptr, false, ZocoArt};

    static void Schreib(const r700ModbusAusgang& k, char*& pos, char*)
    {
        k.m_EinVar.SchreibEeprom(pos);
        for (const WertBase* w :
             {static_cast<const WertBase*>(&k.m_NWTyp), static_cast<const WertBase*>(&k.m_Funktion),
              static_cast<const WertBase*>(&k.m_Geraet), static_cast<const WertBase*>(&k.m_Adr),
              static_cast<const WertBase*>(&k.m_Datentyp), static_cast<const WertBase*>(&k.m_Byteorder),
              static_cast<const WertBase*>(&k.m_IntervallSenden), Senden(k),
              static_cast<const WertBase*>(&k.m_Teiler), static_cast<const WertBase*>(&k.m_Faktor),
              static_cast<const WertBase*>(&k.m_Blockier), static_cast<const WertBase*>(&k.m_Intervall)})
            w->SchreibEeprom(pos);
        *pos++ = 2;
        k.m_Ruhezeit.SchreibEeprom(pos);
    }

    static void Lies(r700ModbusAusgang& k, DatEeprom& image, const char*& pos, const char* start)
    {
        const int32_t version = image.GetDataFormatVersion();
        k.m_EinVar.LiesEeprom(image, pos);
        k.m_NWTyp.LiesEeprom(image, pos);
        k.SetTyp(k.GetNWTyp());
        k.LiesAdresse(k.IsAnalog(), k.m_Nr, image, pos);
        // The function decides the data types and byte orders allowed.
        if (!k.IsSlave())
            k.SetFunktion(k.m_Funktion.GetWert());
        k.m_Datentyp.LiesEeprom(image, pos);
        k.m_Byteorder.LiesEeprom(image, pos);
        k.m_IntervallSenden.LiesEeprom(image, pos);
        if (k.IsAnalog()) {
            r700ModbusMigriereBez(k, version < 7, version < 9);
            k.m_SendAna.LiesEeprom(image, pos);
        } else {
            k.m_SendDig.LiesEeprom(image, pos);
        }
        k.m_Teiler.LiesEeprom(image, pos);
        k.m_Faktor.LiesEeprom(image, pos);
        k.m_Blockier.LiesEeprom(image, pos);
        if (version >= 17)
            k.m_Intervall.LiesEeprom(image, pos);
        else
            k.m_Intervall =
                MinutenAlsSekunden(static_cast<uint32_t>(k.m_Intervall.WertBase::LiesEeprom(pos)));
        k.LiesRuhezeit(image, pos, start + OffsetKonstante + 1);
    }

    static void Save(const r700ModbusAusgang& k, d2aIOHandlerXMLWrite& writer)
    {
        k.SaveAdresse(writer, k.m_NWTyp);
        for (const WertBase* w :
             {static_cast<const WertBase*>(&k.m_Datentyp), static_cast<const WertBase*>(&k.m_Byteorder),
              static_cast<const WertBase*>(&k.m_IntervallSenden), Senden(k),
              static_cast<const WertBase*>(&k.m_Teiler), static_cast<const WertBase*>(&k.m_Faktor),
              static_cast<const WertBase*>(&k.m_Ruhezeit), static_cast<const WertBase*>(&k.m_Blockier),
              static_cast<const WertBase*>(&k.m_Intervall)})
            w->SaveAttr(writer);
    }

    static void Load(r700ModbusAusgang& k, d2aIOHandlerXMLPull& reader, const d2aVersion& version)
    {
        LoadWertAttr(reader, k.m_NWTyp);
        k.SetTyp(k.GetNWTyp());
        k.LoadAdresse(reader, version, k.IsAnalog(), k.m_Nr);
        // The function decides the data types and byte orders allowed.
        k.SetFunktion(k.m_Funktion.GetWert());
        for (WertBase* w : {static_cast<WertBase*>(&k.m_Datentyp), static_cast<WertBase*>(&k.m_Byteorder),
                            static_cast<WertBase*>(&k.m_IntervallSenden)})
            LoadWertAttr(reader, *w);
        if (k.IsAnalog()) {
            r700ModbusMigriereBezDatei(k, version);
            LoadWertAttr(reader, k.m_SendAna);
        } else {
            LoadWertAttr(reader, k.m_SendDig);
        }
        for (WertBase* w : {static_cast<WertBase*>(&k.m_Teiler), static_cast<WertBase*>(&k.m_Faktor),
                            static_cast<WertBase*>(&k.m_Ruhezeit), static_cast<WertBase*>(&k.m_Blockier)})
            LoadWertAttr(reader, *w);
        if (version >= d2aVersion(1, 0, 16))
            LoadWertAttr(reader, k.m_Intervall);
        else if (reader.HasAttribute("ivzt"))
            k.m_Intervall = MinutenAlsSekunden(reader.GetAttributeValueNumber<int64_t>("ivzt", 0));
    }

    static void ZuText(const r700ModbusAusgang& k, DokuTextFile& doku);

    // The send condition of the output's signal kind.
    static const WertBase* Senden(const r700ModbusAusgang& k)
    {
        return k.IsAnalog() ? static_cast<const WertBase*>(&k.m_SendAna)
                            : static_cast<const WertBase*>(&k.m_SendDig);
    }
};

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

void r700ModbusAusgang::Satz::ZuText(const r700ModbusAusgang& k, DokuTextFile& doku)
{
    const bool slave = k.IsSlave();
    doku.AddValue(2, _("Typ"), k.m_NWTyp.GetText());
    doku.AddValue(2, _("Gerät"),
                  slave ? k.m_Owner->m_Settings.m_Geraet.GetTextZahl() : k.m_Geraet.GetTextZahl());
    // A slave's outputs are read by the external master.
    doku.AddValue(2, _("Funktion"),
                  slave ? r700ModbusFunktion::GetText(k.IsAnalog() ? 4 : 2) : k.m_Funktion.GetText());
    doku.AddValue(2, _("Adresse"), k.m_Adr.GetTextZahl());
    if (k.IsAnalog()) {
        doku.AddValue(2, _("Datentyp"), k.m_Datentyp.GetText());
        doku.AddValue(2, _("Byte-Reihenfolge"), k.m_Byteorder.GetText());
        doku.AddValue(2, _("Teiler"), k.m_Teiler.GetTextZahl());
        doku.AddValue(2, _("Faktor"), k.m_Faktor.GetTextZahl());
    }
    if (slave)
        return;
    doku.AddValue(2, _("Ruhezeit [ms]"), k.m_Ruhezeit.GetTextZahl());
    if (k.IsAnalog())
        doku.AddValue(2, _("bei Änderung >"), k.m_SendAna.GetTextZahlEh());
    else
        doku.AddValue(2, _("bei Änderung"), k.m_SendDig.GetText());
    doku.AddValue(2, _("Blockierzeit"), k.m_Blockier.GetTextZahlEh());
    doku.AddValue(2, _("Im Intervall senden"), k.m_IntervallSenden.GetText());
    if (k.m_IntervallSenden.GetWert() == 1)
        doku.AddValue(2, _("Intervallzeit"), k.m_Intervall.GetTextZahlEh());
}

R700_NW_RAHMEN(, r700NWAusgangT, r700ModbusAusgang);
