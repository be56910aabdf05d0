// One KNX input: its record in the KNX block, its project element and the
// hooks of copying, rearranging, documentation and simulation.
#include "NWKanalT.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataModbus.h"

namespace
{

// The datapoint types a KNX input offers, in display order.
const WertEnumMask KnxEinDptAuswahl{0, 1, 5, 6, 7, 8, 9, 12, 13, 14};
// Bytes of an analog input's values that a digital input leaves unwritten.
constexpr int32_t KnxEinDigitalLuecke = 28;

} // namespace

r700KnxEingang::r700KnxEingang(ReglerQ9Access* regler, int32_t nr)
    : r700NWEingangT(regler, KnxEingang, nr, KnxKanalText(true, nr)), r700KnxGruppe(0, KnxEinDptAuswahl),
      m_Stabf("stabf", 0, U8)
{
    m_Werte.m_WertTimeoutAna.SetXmlName("sta", S32);
    GetStartDigital().SetXmlName("sta", S32);
    Reset();
}

void r700KnxEingang::Reset()
{
    m_NWTyp = Unbenutzt;
    GruppeVorgabe();
    m_Werte.Reset();
    m_Stabf = 0;
    ClearBez();
}

struct r700KnxEingang::Satz {
    static constexpr r700NWArt Art{"r700KnxEingang", "knxe"};

    static void Schreib(const r700KnxEingang& k, char*& pos, char*)
    {
        k.SchreibKopf(pos, {&k.m_HaG, &k.m_MiG, &k.m_UnG}, true);
        if (k.IsAnalog()) {
            for (const WertBase* f :
                 {static_cast<const WertBase*>(&k.m_Teil), static_cast<const WertBase*>(&k.m_Fakt),
                  static_cast<const WertBase*>(&k.m_Stabf), static_cast<const WertBase*>(&k.m_Dpt)})
                f->SchreibEeprom(pos);
        } else if (k.GetNWTyp() == Digital) {
            pos += KnxEinDigitalLuecke;
            k.m_Stabf.SchreibEeprom(pos);
        }
    }

    static void Lies(r700KnxEingang& k, DatEeprom& image, const char*& pos, const char*)
    {
        const int32_t version = image.GetDataFormatVersion();
        k.LiesKopf(image, pos, {&k.m_HaG, &k.m_MiG, &k.m_UnG}, true,
                   [&] { r700ModbusMigriereBez(k, version < 7, version < 9); });
        if (k.IsAnalog()) {
            for (WertBase* f : {static_cast<WertBase*>(&k.m_Teil), static_cast<WertBase*>(&k.m_Fakt),
                                static_cast<WertBase*>(&k.m_Stabf)})
                f->LiesEeprom(image, pos);
            // The datapoint type came with data version 13.
            if (version >= 13)
                k.m_Dpt.LiesEeprom(image, pos);
            else
                k.m_Dpt = 0;
        } else if (k.GetNWTyp() == Digital && version >= 9) {
            pos += KnxEinDigitalLuecke;
            k.m_Stabf.LiesEeprom(image, pos);
        }
    }

    static void Save(const r700KnxEingang& k, d2aIOHandlerXMLWrite& writer)
    {
        for (const WertBase* f :
             {static_cast<const WertBase*>(&k.m_NWTyp), static_cast<const WertBase*>(&k.m_HaG),
              static_cast<const WertBase*>(&k.m_MiG), static_cast<const WertBase*>(&k.m_UnG)})
            f->SaveAttr(writer);
        const r700NWEingWerte& w = k.m_Werte;
        if (k.IsAnalog()) {
            for (const WertBase* f :
                 {static_cast<const WertBase*>(&w.m_FktGr), static_cast<const WertBase*>(&w.m_SensorKorr),
                  static_cast<const WertBase*>(&k.GetStartAnalog())})
                f->SaveAttr(writer);
            w.SaveCheckAttr(writer);
            for (const WertBase* f :
                 {static_cast<const WertBase*>(&k.m_Teil), static_cast<const WertBase*>(&k.m_Fakt),
                  static_cast<const WertBase*>(&k.m_Stabf), static_cast<const WertBase*>(&k.m_Dpt)})
                f->SaveAttr(writer);
        } else {
            w.m_FktGrDig.SaveAttr(writer);
            k.GetStartDigital().SaveAttr(writer);
            k.m_Stabf.SaveAttr(writer);
        }
    }

    // Every value passes its class's rule: a file's number outside its
    // range is clamped, an enumeration refuses a value it does not allow.
    static void Load(r700KnxEingang& k, d2aIOHandlerXMLPull& reader, const d2aVersion& version)
    {
        for (WertBase* f : {static_cast<WertBase*>(&k.m_NWTyp), static_cast<WertBase*>(&k.m_HaG),
                            static_cast<WertBase*>(&k.m_MiG), static_cast<WertBase*>(&k.m_UnG)})
            LoadWertAttr(reader, *f);
        r700NWEingWerte& w = k.m_Werte;
        if (k.IsAnalog()) {
            r700ModbusMigriereBezDatei(k, version);
            LoadWertAttr(reader, w.m_FktGr);
            k.SetFktGr(w.m_FktGr);
            for (WertBase* f :
                 {static_cast<WertBase*>(&w.m_SensorKorr), static_cast<WertBase*>(&k.GetStartAnalog()),
                  static_cast<WertBase*>(&w.m_SensorCheck), static_cast<WertBase*>(&w.m_NutzKsSchwelle),
                  static_cast<WertBase*>(&w.m_KsSchwelle), static_cast<WertBase*>(&w.m_NutzKsWert),
                  static_cast<WertBase*>(&w.m_KsWert), static_cast<WertBase*>(&w.m_NutzUbSchwelle),
                  static_cast<WertBase*>(&w.m_UbSchwelle), static_cast<WertBase*>(&w.m_NutzUbWert),
                  static_cast<WertBase*>(&w.m_UbWert), static_cast<WertBase*>(&k.m_Teil),
                  static_cast<WertBase*>(&k.m_Fakt), static_cast<WertBase*>(&k.m_Stabf)})
                LoadWertAttr(reader, *f);
            if (version >= d2aVersion(1, 0, 13))
                LoadWertAttr(reader, k.m_Dpt);
            else
                k.m_Dpt = 0;
        } else if (k.GetNWTyp() == Digital) {
            LoadWertAttr(reader, w.m_FktGrDig);
            k.SetFktGrDigital(w.m_FktGrDig);
            if (version >= d2aVersion(1, 0, 17)) {
                LoadWertAttr(reader, k.GetStartDigital());
            } else {
                // Older files kept the start value under a key named after
                // its labels.
                WertAusEin alt(w.m_FktGrDig.GetWert() == 1 ? "staNJ" : "staAE", k.GetStartDigital().GetWert(),
                               S32);
                LoadWertAttr(reader, alt);
                k.GetStartDigital() = alt.GetWert();
            }
            LoadWertAttr(reader, k.m_Stabf);
        }
    }

    static void ZuText(const r700KnxEingang& k, DokuTextFile& doku)
    {
        k.ZuTextGruppe(doku);
        k.ZuTextBez(doku);
        doku.AddValue(2, _("beim Starten abfragen"), k.m_Stabf.GetText());
        if (!k.IsAnalog()) {
            doku.AddValue(2, _("Einheit"), k.m_Werte.m_FktGrDig.GetText());
            doku.AddValue(2, _("Startwert"), k.GetStartDigital().GetText());
            return;
        }
        k.ZuTextSkalierung(doku);
        doku.AddValue(2, _("Einheit"), k.m_Werte.m_FktGr.GetText());
        doku.AddValue(2, _("Sensorkorrektur"), k.m_Werte.m_SensorKorr.GetTextZahlEh());
        doku.AddValue(2, _("Startwert"), k.GetStartAnalog().GetTextZahlEh());
        k.m_Werte.ZuTextSensorCheck(doku);
    }
};

R700_NW_RAHMEN(, r700NWEingangT, r700KnxEingang);

// ---------------------------------------------------------------- copying

void r700KnxEingang::TakeOver(const r700KnxEingang& src)
{
    r700NWUebernehmen<&r700KnxEingang::m_NWTyp>(*this, src);
    GruppeUebernehmen(src);
    m_Werte.TakeOver(src.m_Werte);
    m_Stabf = src.m_Stabf.GetWert();
}

bool r700KnxEingang::IsGleich(const r700KnxEingang& o) const
{
    if (!IsBezGleich(o) || GetNWTyp() != o.GetNWTyp() || m_HaG.GetWert() != o.m_HaG.GetWert() ||
        m_MiG.GetWert() != o.m_MiG.GetWert() || m_UnG.GetWert() != o.m_UnG.GetWert())
        return false;
    if (IsAnalog()) {
        const r700NWEingWerte& a = m_Werte;
        const r700NWEingWerte& b = o.m_Werte;
        return m_Teil.GetWert() == o.m_Teil.GetWert() && m_Fakt.GetWert() == o.m_Fakt.GetWert() &&
               a.m_FktGr.GetWert() == b.m_FktGr.GetWert() &&
               a.m_SensorKorr.GetWert() == b.m_SensorKorr.GetWert() &&
               GetStartAnalog().GetWert() == o.GetStartAnalog().GetWert() &&
               m_Dpt.GetWert() == o.m_Dpt.GetWert() && a.IsGleich(b, true) &&
               m_Stabf.GetWert() == o.m_Stabf.GetWert();
    }
    if (GetNWTyp() == Digital)
        return m_Werte.m_FktGrDig.GetWert() == o.m_Werte.m_FktGrDig.GetWert() &&
               GetStartDigital().GetWert() == o.GetStartDigital().GetWert() &&
               m_Stabf.GetWert() == o.m_Stabf.GetWert();
    return true;
}

// ---------------------------------------------------------------- simulation

void r700KnxEingang::InitSimWert()
{
    Einheit eh = 1;
    int32_t start = 0;
    if (IsAnalog()) {
        eh = r700GetFktGrEinh(m_Werte.m_FktGr);
        start = GetStartAnalog().GetWert();
    } else if (GetNWTyp() == Digital) {
        eh = r700GetFktGrDigitalEinh(m_Werte.m_FktGrDig);
        start = GetStartDigital().GetWert();
    }
    r700SimBenEing& wert = m_SimWert.GetBenWert();
    const bool neu = !wert.IsInitialisiert() || wert.GetEinheit() != eh;
    wert.InitFuerLauf(eh, true, false, !IsUnbenutzt());
    if (neu)
        wert.GetWert() = start;
}
