// One KNX output: its record in the KNX block, its project element and the
// hooks of copying, the connection check, documentation and simulation.
#include "NWKanalT.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataModbus.h"

#include <algorithm>

namespace
{

// The datapoint types a KNX output offers, in display order.
const WertEnumMask KnxAusDptAuswahl{1, 5, 6, 7, 8, 9, 12, 13, 14};
// Placed-element kind of the KNX outputs.
constexpr int KnxAusZocoArt = 14;

// The datapoint type of an older "EIS" type: 5 was the 16-bit float, 6 the
// signed byte; -1 for a value that names neither.
int32_t KnxDptAusEis(int64_t eis)
{
    // The argument is the stored selection, not the type number: 0 means EIS type 5 and gives
    // datapoint type 9, 1 means EIS type 6 and gives 6. A stored 5 therefore gives -1.
    if (eis == 0)
        return 9;
    if (eis == 1)
        return 6;
    return -1;
}

// The send interval older data gave in minutes.
Wert KnxIntervallMinuten()
{
    // Serves only as a reader for the old field. It has the same U32 width as m_Intervall, and its
    // range of 1 to 59 minutes becomes 60 to 3540 seconds, well within the range of the new field.
    return Wert("dummy", 5, Einheit(5), {1, 59}, U32);
}

} // namespace

r700KnxAusgang::r700KnxAusgang(ReglerQ9Access* regler, int32_t nr)
    : r700NWAusgangT(regler, Digital, KnxAusgang, nr, KnxKanalText(false, nr), "NWA"),
      r700KnxGruppe(9, KnxAusDptAuswahl), m_SendAna("senda", 10, Einheit::dimlos, {0, 1000}, U16),
      m_SendDig("sendd", 1, U16), m_Blockier("blo", 10, Einheit(4), {0, 119}, U32),
      m_IntervallSenden("ivs", 0, U8), m_Intervall("ivzt", 30, Einheit(4), {30, 86400}, U32),
      m_LesenErlaubt("LeEr", 0, U8)
{
    // An output can be switched between these two kinds, so the kind is a setting of the channel
    // and is stored, loaded and copied with it.
    m_NWTyp.SetMask({Digital, Analog});
    Reset();
}

void r700KnxAusgang::Reset()
{
    // The kind goes back to Digital together with the rest, so resetting an analog output also
    // changes which fields are stored for it.
    m_NWTyp = Digital;
    GruppeVorgabe();
    r700NWSendeVorgabe(*this, 30);
    m_LesenErlaubt = 0;
    ClearBez();
}

// Holds what is particular to a KNX output for the shared channel frame: its record, attributes
// and documentation. Being nested, it can reach the private members of the output passed in as k.
struct r700KnxAusgang::Satz {
    static constexpr r700NWArt Art{"r700KnxAusgang", "knxa", nullptr, false, KnxAusZocoArt};

    static void Schreib(const r700KnxAusgang& k, char*& pos, char*)
    {
        // The source comes first, then the kind, which the reader must know before it can tell
        // which send condition follows.
        k.m_EinVar.SchreibEeprom(pos);
        for (const WertBase* w :
             {static_cast<const WertBase*>(&k.m_NWTyp), static_cast<const WertBase*>(&k.m_HaG),
              static_cast<const WertBase*>(&k.m_MiG), static_cast<const WertBase*>(&k.m_UnG),
              static_cast<const WertBase*>(&k.m_Teil), static_cast<const WertBase*>(&k.m_Fakt)})
            w->SchreibEeprom(pos);
        // An output of no signal kind sends on no condition: the fields
        // after it move up by two bytes, and its reader expects them there.
        if (k.IsAnalog())
            k.m_SendAna.SchreibEeprom(pos);
        else if (k.GetNWTyp() == Digital)
            k.m_SendDig.SchreibEeprom(pos);
        // These fields are written for every kind, the datapoint type included, although Lies
        // takes that one over only for analog outputs.
        for (const WertBase* w :
             {static_cast<const WertBase*>(&k.m_Blockier), static_cast<const WertBase*>(&k.m_IntervallSenden),
              static_cast<const WertBase*>(&k.m_Intervall), static_cast<const WertBase*>(&k.m_LesenErlaubt),
              static_cast<const WertBase*>(&k.m_Dpt)})
            w->SchreibEeprom(pos);
        *pos++ = 2;
    }

    // Reads records of several data versions. Up to version 6 the record ends for this reader
    // after the blocking time; version 7 adds interval sending in minutes, version 9 changes to
    // seconds and adds the read permission, and version 13 replaces the EIS type by the datapoint
    // type. Fields a version lacks keep their previous value.
    static void Lies(r700KnxAusgang& k, DatEeprom& image, const char*& pos, const char*)
    {
        const int32_t version = image.GetDataFormatVersion();
        k.m_EinVar.LiesEeprom(image, pos);
        for (WertBase* w : {static_cast<WertBase*>(&k.m_NWTyp), static_cast<WertBase*>(&k.m_HaG),
                            static_cast<WertBase*>(&k.m_MiG), static_cast<WertBase*>(&k.m_UnG),
                            static_cast<WertBase*>(&k.m_Teil), static_cast<WertBase*>(&k.m_Fakt)})
            w->LiesEeprom(image, pos);
        // Uses the kind read in the loop above, not the one the output had before. Only analog
        // outputs have their designation migrated.
        if (k.IsAnalog()) {
            r700ModbusMigriereBez(k, version < 7, version < 9);
            k.m_SendAna.LiesEeprom(image, pos);
        } else if (k.GetNWTyp() == Digital) {
            k.m_SendDig.LiesEeprom(image, pos);
        }
        k.m_Blockier.LiesEeprom(image, pos);
        if (version >= 7) {
            k.m_IntervallSenden.LiesEeprom(image, pos);
            if (version >= 9) {
                k.m_Intervall.LiesEeprom(image, pos);
            } else {
                // Versions 7 and 8 hold minutes: a stored 5 becomes 300 seconds.
                Wert minuten = KnxIntervallMinuten();
                minuten.LiesEeprom(image, pos);
                k.m_Intervall = 60 * minuten.GetWert();
            }
        }
        if (version >= 9) {
            k.m_LesenErlaubt.LiesEeprom(image, pos);
            if (k.IsAnalog() && version >= 13) {
                k.m_Dpt.LiesEeprom(image, pos);
            } else if (k.IsAnalog()) {
                // The byte decides; its reader reports a value it does not
                // know.
                const int64_t roh = uint8_t(*pos);
                // Read through a temporary of the old type so that pos advances as for any field.
                // The raw byte had to be fetched before, as unsigned, so that 255 stays 255 and
                // does not turn into -1.
                r700KNXEisTyp eis("dummy", 0, U8);
                eis.LiesEeprom(image, pos);
                // Byte 0 gives datapoint type 9 and byte 1 gives 6; with any other byte the type
                // already set is kept.
                if (const int32_t dpt = KnxDptAusEis(roh); dpt >= 0)
                    k.m_Dpt = dpt;
            }
        }
    }

    static void Save(const r700KnxAusgang& k, d2aIOHandlerXMLWrite& writer)
    {
        for (const WertBase* w :
             {static_cast<const WertBase*>(&k.m_HaG), static_cast<const WertBase*>(&k.m_MiG),
              static_cast<const WertBase*>(&k.m_UnG), static_cast<const WertBase*>(&k.m_NWTyp)})
            w->SaveAttr(writer);
        // Scaling, datapoint type and the numeric send condition are written for analog outputs
        // only. Load makes the same distinction, so both have to be changed together.
        if (k.IsAnalog()) {
            for (const WertBase* w :
                 {static_cast<const WertBase*>(&k.m_Dpt), static_cast<const WertBase*>(&k.m_SendAna),
                  static_cast<const WertBase*>(&k.m_Teil), static_cast<const WertBase*>(&k.m_Fakt)})
                w->SaveAttr(writer);
        } else if (k.GetNWTyp() == Digital) {
            k.m_SendDig.SaveAttr(writer);
        }
        for (const WertBase* w :
             {static_cast<const WertBase*>(&k.m_Blockier), static_cast<const WertBase*>(&k.m_IntervallSenden),
              static_cast<const WertBase*>(&k.m_Intervall), static_cast<const WertBase*>(&k.m_LesenErlaubt)})
            w->SaveAttr(writer);
    }

    // Every value passes its class's rule (clamped, or refused by an
    // enumeration).
    static void Load(r700KnxAusgang& k, d2aIOHandlerXMLPull& reader, const d2aVersion& version)
    {
        // The kind must be loaded in this first group, because the branches below ask for it to
        // decide which attributes to read.
        for (WertBase* w : {static_cast<WertBase*>(&k.m_HaG), static_cast<WertBase*>(&k.m_MiG),
                            static_cast<WertBase*>(&k.m_UnG), static_cast<WertBase*>(&k.m_NWTyp)})
            LoadWertAttr(reader, *w);
        if (k.IsAnalog()) {
            r700ModbusMigriereBezDatei(k, version);
            if (version >= d2aVersion(1, 0, 13)) {
                // From file version 1.0.13 the type is stored directly. Older files give the EIS
                // selection in "EisT"; if that attribute is absent, 0 is assumed, which leads to
                // datapoint type 9.
                LoadWertAttr(reader, k.m_Dpt);
            } else if (const int32_t dpt = KnxDptAusEis(reader.GetAttributeValueNumber<int64_t>("EisT", 0));
                       dpt >= 0) {
                k.m_Dpt = dpt;
            }
            for (WertBase* w : {static_cast<WertBase*>(&k.m_SendAna), static_cast<WertBase*>(&k.m_Teil),
                                static_cast<WertBase*>(&k.m_Fakt)})
                LoadWertAttr(reader, *w);
        } else if (k.GetNWTyp() == Digital) {
            LoadWertAttr(reader, k.m_SendDig);
        }
        LoadWertAttr(reader, k.m_Blockier);
        LoadWertAttr(reader, k.m_IntervallSenden);
        // The attribute "ivzt" changed its unit from minutes to seconds at this version, so the
        // number alone does not tell which is meant. An old 75 is clamped to 59 and becomes 3540
        // seconds; a missing one counts as 5 and becomes 300. Clamping before the conversion to 32
        // bits keeps the multiplication from overflowing.
        if (version >= d2aVersion(1, 0, 9)) {
            LoadWertAttr(reader, k.m_Intervall);
        } else {
            // Minutes, clamped into their range of 1 to 59 as any file
            // value is.
            k.m_Intervall =
                60 * int32_t(std::clamp<int64_t>(reader.GetAttributeValueNumber<int64_t>("ivzt", 5), 1, 59));
        }
        LoadWertAttr(reader, k.m_LesenErlaubt);
    }

    static void ZuText(const r700KnxAusgang& k, DokuTextFile& doku)
    {
        doku.AddValue(2, _("Typ"), k.m_NWTyp.GetText());
        k.ZuTextGruppe(doku);
        // Only analog outputs show scaling and a numeric threshold; every other kind is documented
        // with the on-change selection.
        if (k.IsAnalog()) {
            k.ZuTextSkalierung(doku);
            doku.AddValue(2, _("bei Änderung >"), k.m_SendAna.GetTextZahlEh());
        } else {
            doku.AddValue(2, _("bei Änderung"), k.m_SendDig.GetText());
        }
        doku.AddValue(2, _("Blockierzeit"), k.m_Blockier.GetTextZahlEh());
        doku.AddValue(2, _("Im Intervall senden"), k.m_IntervallSenden.GetText());
        // The interval time is listed only while interval sending is switched on, although it is
        // stored in either case.
        if (k.m_IntervallSenden.GetWert() == 1)
            doku.AddValue(2, _("Intervallzeit"), k.m_Intervall.GetTextZahlEh());
        doku.AddValue(2, _("Lesen erlaubt"), k.m_LesenErlaubt.GetText());
    }
};

// Stands below Satz because code that uses the members of the struct needs its complete
// definition.
R700_NW_RAHMEN(, r700NWAusgangT, r700KnxAusgang);

// ---------------------------------------------------------------- copying

void r700KnxAusgang::TakeOver(const r700KnxAusgang& src)
{
    using S = r700KnxAusgang;
    // Lists the output's own settings; address, scaling and datapoint type follow through
    // GruppeUebernehmen. A new setting has to be added in whichever of the two owns it, or copying
    // would leave the target's old value. The source m_EinVar is not in the list.
    r700NWUebernehmen<&S::m_NWTyp, &S::m_SendAna, &S::m_Blockier, &S::m_Intervall, &S::m_SendDig,
                      &S::m_IntervallSenden, &S::m_LesenErlaubt>(*this, src);
    GruppeUebernehmen(src);
}
