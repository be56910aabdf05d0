// One Modbus input: its parameters and the rules between them, its record in
// the Modbus block, its project element and the hooks of copying,
// rearranging, the connection check and the simulation.
#include "NWKanalT.h"
#include "Rgl700/bus/DataModbus.h"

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
    : r700NWEingangT(regler, ModbusEingang, nr, r700ModbusKanalText(true, nr)),
      r700ModbusKanalFelder(owner, 1), m_Intervall("ivzt", 10, Einheit(4), {1, 1800}, U32),
      m_Timeout("tmot", 0, Einheit(5), {0, 1440}, U16), m_VhTimeout("vhwto", 0, U8)
{
    // Construction and a later reset thus end in the same state, including the function choices
    // that SetTyp sets up.
    Reset();
}

void r700ModbusEingang::Reset()
{
    SetTyp(Unbenutzt);
    FelderVorgabe(m_Nr);
    m_Intervall = 10;
    m_Werte.Reset();
    m_Timeout = 0;
    m_VhTimeout = 0;
    ClearBez();
}

int32_t r700ModbusEingang::GetOwnGeraet() const
{
    // An input without an owner reports device 1.
    return m_Owner ? m_Owner->m_Settings.m_Geraet.GetWert() : 1;
}

// Besides the type, this sets the selectable functions and puts the function back to its default:
// 3 (read holding registers) for analogue, otherwise 1 (read coils). Lies and Load therefore call
// it before they read the address part; called afterwards it would discard a stored function.
void r700ModbusEingang::SetTyp(int32_t typ)
{
    m_NWTyp = typ;
    SetFunktionen(GetNWTyp(), ModbusFunkEinAnaAuswahl, ModbusFunkEinDigAuswahl);
    m_Funktion = GetNWTyp() == Analog ? 3 : 1;
}

void r700ModbusEingang::SetEinheit(const r700WertFktGr& fktGr)
{
    // Going through SetFktGr keeps the ranges of the start value and the sensor limits in step
    // with the unit.
    m_Werte.SetFktGr(fktGr);
}

void r700ModbusEingang::SetEinheitDigital(const r700FktGrDigital& fktGr)
{
    m_Werte.SetFktGrDigital(fktGr);
}

// The stored forms of an input. Schreib and Lies have to agree on every offset, Save and Load on
// the attributes; a field added to one side needs its counterpart on the other.
struct r700ModbusEingang::Satz {
    static constexpr r700NWArt Art{"r700ModbusEingang", "modbe"};

    static void Schreib(const r700ModbusEingang& k, char*& pos, char* start)
    {
        k.SchreibKopf(
            pos, {&k.m_Funktion, &k.m_Geraet, &k.m_Adr, &k.m_Intervall, &k.m_Datentyp, &k.m_Byteorder}, true);
        if (k.IsAnalog()) {
            k.m_Teiler.SchreibEeprom(pos);
            k.m_Faktor.SchreibEeprom(pos);
        } else if (k.GetNWTyp() == Digital) {
            // A digital input has no divisor and factor, so the position jumps to where the time
            // values start. An analogue record gets no jump: its fields must end exactly at offset
            // 55, because Lies looks for the time values there.
            pos = start + OffsetZeitwerte;
        }
        // An unused input ends before the time values. For the others the behaviour at time-out
        // takes the byte at 55, the time-out two bytes from 56, and the idle time follows at 58.
        if (!k.IsUnbenutzt()) {
            k.m_VhTimeout.SchreibEeprom(pos);
            k.m_Timeout.SchreibEeprom(pos);
            k.m_Ruhezeit.SchreibEeprom(pos);
        }
    }

    // Divisor and factor; older images held plain numbers where 0 meant 1.
    static void LiesTeilerFaktor(r700ModbusEingang& k, DatEeprom& image, const char*& pos)
    {
        if (image.GetDataFormatVersion() >= 13) {
            k.m_Teiler.LiesEeprom(image, pos);
            k.m_Faktor.LiesEeprom(image, pos);
            return;
        }
        for (Wert* w : {&k.m_Teiler, &k.m_Faktor}) {
            // The temporary value has the wider range 0 to 100000, so an old 0 can be read at all
            // before it turns into 1. A stored 0 gives divisor 1, a stored 10 is assigned as 10.
            Wert alt(w->GetXmlName(), w->GetWert(), Einheit::dimlos, {0, 100000}, U32);
            alt.LiesEeprom(image, pos);
            SetNullAlsEins(*w, alt.GetWert());
        }
    }

    static void Lies(r700ModbusEingang& k, DatEeprom& image, const char*& pos, const char* start)
    {
        const int32_t version = image.GetDataFormatVersion();
        k.m_NWTyp.LiesEeprom(image, pos);
        // The type just read is set once more through SetTyp, which brings function choices and
        // default function in line before LiesAdresse.
        k.SetTyp(k.GetNWTyp());
        k.LiesAdresse(k.IsAnalog(), k.m_Nr, image, pos);
        for (WertBase* f : {static_cast<WertBase*>(&k.m_Intervall), static_cast<WertBase*>(&k.m_Datentyp),
                            static_cast<WertBase*>(&k.m_Byteorder)})
            f->LiesEeprom(image, pos);
        // The use flags must be known before LiesSignalWerte, which reads a limit only if its flag
        // calls for it.
        k.m_Werte.LiesCheckNutzungen(image, pos);
        if (k.IsAnalog())
            r700ModbusMigriereBez(k, version < 7, version < 9);
        k.m_Werte.LiesSignalWerte(image, pos, k);
        if (k.IsAnalog())
            LiesTeilerFaktor(k, image, pos);
        if (!k.IsUnbenutzt()) {
            // Each time value is reached from the record's start, not from the previous field, as
            // older images lack some of them. With version 12 the behaviour at time-out is read,
            // while the time-out keeps the value it had.
            pos = start + OffsetZeitwerte;
            if (version >= 10)
                k.m_VhTimeout.LiesEeprom(image, pos);
            pos = start + OffsetZeitwerte + 1;
            if (version >= 15)
                k.m_Timeout.LiesEeprom(image, pos);
            k.LiesRuhezeit(image, pos, start + OffsetZeitwerte + 3);
        }
    }

    static void Save(const r700ModbusEingang& k, d2aIOHandlerXMLWrite& writer)
    {
        k.SaveAdresse(writer, k.m_NWTyp);
        for (const WertBase* f :
             {static_cast<const WertBase*>(&k.m_Ruhezeit), static_cast<const WertBase*>(&k.m_Intervall)})
            f->SaveAttr(writer);
        const r700NWEingWerte& w = k.m_Werte;
        // The attributes are listed here instead of calling w.SaveAttr, which would write
        // m_Werte's own m_VhTimeout; that one has the same attribute name, vhwto, as the input's.
        // An unused input takes the digital branch.
        if (k.IsAnalog()) {
            for (const WertBase* f :
                 {static_cast<const WertBase*>(&k.m_Datentyp), static_cast<const WertBase*>(&k.m_Byteorder),
                  static_cast<const WertBase*>(&k.m_Teiler), static_cast<const WertBase*>(&k.m_Faktor),
                  static_cast<const WertBase*>(&w.m_FktGr), static_cast<const WertBase*>(&w.m_SensorKorr),
                  static_cast<const WertBase*>(&w.m_WertTimeoutAna),
                  static_cast<const WertBase*>(&k.m_Timeout), static_cast<const WertBase*>(&k.m_VhTimeout)})
                f->SaveAttr(writer);
            w.SaveCheckAttr(writer);
        } else {
            for (const WertBase* f :
                 {static_cast<const WertBase*>(&w.m_FktGrDig),
                  static_cast<const WertBase*>(&w.m_WertTimeoutDig.GetWertDigital()),
                  static_cast<const WertBase*>(&k.m_Timeout), static_cast<const WertBase*>(&k.m_VhTimeout)})
                f->SaveAttr(writer);
        }
    }

    static void Load(r700ModbusEingang& k, d2aIOHandlerXMLPull& reader, const d2aVersion& version)
    {
        LoadWertAttr(reader, k.m_NWTyp);
        k.SetTyp(k.GetNWTyp());
        k.LoadAdresse(reader, version, k.IsAnalog(), k.m_Nr);
        LoadWertAttr(reader, k.m_Ruhezeit);
        LoadWertAttr(reader, k.m_Intervall);
        if (k.IsAnalog()) {
            r700ModbusMigriereBezDatei(k, version);
            LoadWertAttr(reader, k.m_Datentyp);
            LoadWertAttr(reader, k.m_Byteorder);
            // In files before 1.0.13 a 0 meant 1. The closing self-assignment puts the loaded
            // number through the value's range rule, as an edit would.
            for (Wert* w : {&k.m_Teiler, &k.m_Faktor}) {
                w->LoadAttr(reader);
                if (!(version >= d2aVersion(1, 0, 13)))
                    SetNullAlsEins(*w, w->GetWert());
                *w = w->GetWert();
            }
        }
        // Quantity, start value, sensor correction and sensor check, with
        // the start value of older files' digital inputs.
        k.m_Werte.LoadAttr(reader, k.IsAnalog(), version);
        // m_Werte has read vhwto into its own member by now; the input's m_VhTimeout, the one it
        // saves and compares, is filled here from the same attribute.
        LoadWertAttr(reader, k.m_Timeout);
        LoadWertAttr(reader, k.m_VhTimeout);
    }

    static void ZuText(const r700ModbusEingang& k, DokuTextFile& doku);
};

// ---------------------------------------------------------------- copying and checks

void r700ModbusEingang::AssignParameter(const r700ModbusEingang& other)
{
    // Owner, number, name, controller and simulation cell stay the
    // channel's own.
    using S = r700ModbusEingang;
    // The list names the exceptions, so a member added later is copied unless it is entered here.
    r700ZuweisenAusser<&S::m_Owner, &S::m_Nr, &S::m_Name, &S::m_Regler, &S::m_SimWert>(*this, other);
}

int32_t r700ModbusEingang::GetAnzRegister() const
{
    return r700ModbusAnzRegister(GetNWTyp(), m_Datentyp.GetWert());
}

int32_t r700ModbusEingang::Ueberlappt(const r700ModbusEingang& other) const
{
    // Testing only this input for being unused is enough: an unused partner has a different type
    // and drops out in the second condition.
    if (IsUnbenutzt() || GetNWTyp() != other.GetNWTyp())
        return 0;
    // For a master, registers can meet only on the same device under the same function. A slave's
    // inputs all lie on its own device, so just the addresses count there.
    if (!IsSlave() && (m_Geraet.GetWert() != other.m_Geraet.GetWert() ||
                       m_Funktion.GetWert() != other.m_Funktion.GetWert()))
        return 0;
    // Lengths matter as much as starts: an input of two registers at address 100 also takes 101.
    return r700ModbusUeberlappung(m_Adr.GetWert(), GetAnzRegister(), other.m_Adr.GetWert(),
                                  other.GetAnzRegister());
}

r700ModbusZugriff r700ModbusEingang::GetSlaveZugriff() const
{
    // This is the function an external master uses to write the input: 5 for a single coil, 6 for
    // a single register, 16 for several. An analogue input of two registers therefore gives 16.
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
    // Fields of one role are compared only if both inputs have that role. Two slave inputs with
    // devices 3 and 4 stored can still be equal, because a slave does not use the channel's
    // device.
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
    // Unit, correction and start value are compared here because m_Werte.IsGleich looks at its
    // unit part only for a user-defined unit use, which a Modbus input does not have; that call
    // contributes the sensor check.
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
    return IsQuelle(vars);
}

// ---------------------------------------------------------------- documentation

void r700ModbusEingang::Satz::ZuText(const r700ModbusEingang& k, DokuTextFile& doku)
{
    const bool slave = k.IsSlave();
    // A slave documents its own device and the function derived for the external master, since its
    // stored device and function have no effect.
    doku.AddValue(2, _("Gerät"), slave ? wxString::Format("%d", k.GetOwnGeraet()) : k.m_Geraet.GetTextZahl());
    doku.AddValue(2, _("Funktion"),
                  slave ? r700ModbusFunktion::GetText(k.GetSlaveZugriff().funktion) : k.m_Funktion.GetText());
    doku.AddValue(2, _("Adresse"), k.m_Adr.GetTextZahl());
    k.ZuTextBez(doku);
    if (k.IsAnalog()) {
        doku.AddValue(2, _("Datentyp"), k.m_Datentyp.GetText());
        doku.AddValue(2, _("Byte-Reihenfolge"), k.m_Byteorder.GetText());
        doku.AddValue(2, _("Teiler"), k.m_Teiler.GetTextZahl());
        doku.AddValue(2, _("Faktor"), k.m_Faktor.GetTextZahl());
    }
    // Idle time and interval are listed for a master, the time-out further down for a slave,
    // matching the rows the dialog enables.
    if (!slave) {
        doku.AddValue(2, _("Ruhezeit [ms]"), k.m_Ruhezeit.GetTextZahl());
        doku.AddValue(2, _("Intervallzeit"), k.m_Intervall.GetTextZahlEh());
    }
    doku.AddValue(2, _("Einheit"),
                  k.IsAnalog() ? k.m_Werte.m_FktGr.GetText() : k.m_Werte.m_FktGrDig.GetText());
    if (k.IsAnalog())
        doku.AddValue(2, _("Sensorkorrektur"), k.m_Werte.m_SensorKorr.GetTextZahlEh());
    doku.AddValue(2, _("Startwert"),
                  k.IsAnalog() ? k.m_Werte.m_WertTimeoutAna.GetTextZahlEh()
                               : k.m_Werte.m_WertTimeoutDig.GetWertDigital().GetText());
    if (slave)
        doku.AddValue(2, _("Timeout"), k.m_Timeout.GetTextZahlEh());
    doku.AddValue(2, _("Wert bei Timeout"), k.m_VhTimeout.GetText());
    if (k.IsAnalog())
        k.m_Werte.ZuText(doku, true); // sensor check; the unit use is never user-defined here
}

R700_NW_RAHMEN(, r700NWEingangT, r700ModbusEingang);

// ---------------------------------------------------------------- simulation

void r700ModbusEingang::InitSimWert()
{
    Einheit eh = 1;
    if (IsAnalog())
        eh = r700GetFktGrEinh(m_Werte.m_FktGr);
    else if (GetNWTyp() == Digital)
        eh = r700GetFktGrDigitalEinh(m_Werte.m_FktGrDig);
    r700SimBenEing& wert = m_SimWert.GetBenWert();
    // This has to be determined before InitFuerLauf, which sets up the cell with the new unit and
    // would hide the difference.
    const bool neu = !wert.IsInitialisiert() || wert.GetEinheit() != eh;
    wert.InitFuerLauf(eh, true, false, !IsUnbenutzt());
    // The start value is written only into a fresh cell or after a change of unit, so a value set
    // during simulation survives a further run.
    if (neu)
        wert.GetWert() = IsAnalog() ? m_Werte.m_WertTimeoutAna.GetWert()
                                    : m_Werte.m_WertTimeoutDig.GetWertDigital().GetWert();
}
