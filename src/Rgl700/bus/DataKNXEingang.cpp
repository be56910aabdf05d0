// One KNX input: its record in the KNX block, its project element and the
// hooks of copying, rearranging, documentation and simulation.
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataModbus.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/intl.h>

namespace
{

// The datapoint types a KNX input offers, in display order.
const WertEnumMask KnxEinDptAuswahl{0, 1, 5, 6, 7, 8, 9, 12, 13, 14};
// Bytes of an analog input's values that a digital input leaves unwritten.
constexpr int32_t KnxEinDigitalLuecke = 28;

} // namespace

r700KnxEingang::r700KnxEingang(ReglerQ9Access* regler, int32_t nr)
    : r700NWEingangT(regler, r700NWTyp("typ", Unbenutzt), r700NWEinAusTyp(wxString(), KnxEingang)), m_Nr(nr),
      m_Name(KnxKanalText(true, nr)), m_HaG("HaG", 0, Einheit::dimlos, {0, 31}, U8),
      m_MiG("MiG", 0, Einheit::dimlos, {0, 7}, U8), m_UnG("UnG", 0, Einheit::dimlos, {0, 254}, U16),
      m_Dpt("dpt", 0, U8), m_Teil("teil", 1, Einheit::dimlos, {1, 100000}, U32),
      m_Fakt("fakt", 1, Einheit::dimlos, {1, 100000}, U32), m_Werte(S32), m_Stabf("stabf", 0, U8)
{
    m_Werte.m_WertTimeoutAna.SetXmlName("sta", S32);
    GetStartDigital().SetXmlName("sta", S32);
    m_Dpt.SetMask(KnxEinDptAuswahl);
    Reset();
}

r700KnxEingang::r700KnxEingang(const r700KnxEingang& other) = default;
r700KnxEingang& r700KnxEingang::operator=(const r700KnxEingang& other) = default;
r700KnxEingang::~r700KnxEingang() = default;

void r700KnxEingang::Assign(const RglEinAus& src)
{
    RglAssignAls(*this, src, "r700KnxEingang::Assign");
}

void r700KnxEingang::Reset()
{
    m_NWTyp = Unbenutzt;
    m_HaG = 0;
    m_MiG = 0;
    m_UnG = 0;
    m_Teil = 1;
    m_Fakt = 1;
    m_Dpt = 0;
    m_Werte.Reset();
    m_Stabf = 0;
    ClearBez();
}

// ---------------------------------------------------------------- image

void r700KnxEingang::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    SchreibBezEeprom(pos);
    for (const WertBase* w : {static_cast<const WertBase*>(&m_NWTyp), static_cast<const WertBase*>(&m_HaG),
                              static_cast<const WertBase*>(&m_MiG), static_cast<const WertBase*>(&m_UnG),
                              static_cast<const WertBase*>(&m_Werte.m_SensorCheck),
                              static_cast<const WertBase*>(&m_Werte.m_NutzKsSchwelle),
                              static_cast<const WertBase*>(&m_Werte.m_NutzKsWert),
                              static_cast<const WertBase*>(&m_Werte.m_NutzUbSchwelle),
                              static_cast<const WertBase*>(&m_Werte.m_NutzUbWert)})
        w->SchreibEeprom(pos);
    if (IsAnalog()) {
        m_Werte.m_FktGr.SchreibEeprom(pos);
        GetStartAnalog().SchreibEeprom(pos);
        m_Werte.SchreibSchwellen(pos);
        for (const WertBase* w :
             {static_cast<const WertBase*>(&m_Werte.m_SensorKorr), static_cast<const WertBase*>(&m_Teil),
              static_cast<const WertBase*>(&m_Fakt), static_cast<const WertBase*>(&m_Stabf),
              static_cast<const WertBase*>(&m_Dpt)})
            w->SchreibEeprom(pos);
    } else if (GetNWTyp() == Digital) {
        m_Werte.m_FktGrDig.SchreibEeprom(pos);
        GetStartDigital().SchreibEeprom(pos);
        pos += KnxEinDigitalLuecke;
        m_Stabf.SchreibEeprom(pos);
    }
    wxASSERT_MSG(pos - start <= Record, "r700KnxEingang::SchreibEeprom: pos - start <= 0x40");
    pos = start + Record;
}

void r700KnxEingang::LiesEeprom(DatEeprom& image, const char*& pos)
{
    const char* const start = pos;
    const int32_t version = image.GetDataFormatVersion();
    LiesBezEeprom(pos);
    for (WertBase* w :
         {static_cast<WertBase*>(&m_NWTyp), static_cast<WertBase*>(&m_HaG), static_cast<WertBase*>(&m_MiG),
          static_cast<WertBase*>(&m_UnG), static_cast<WertBase*>(&m_Werte.m_SensorCheck),
          static_cast<WertBase*>(&m_Werte.m_NutzKsSchwelle), static_cast<WertBase*>(&m_Werte.m_NutzKsWert),
          static_cast<WertBase*>(&m_Werte.m_NutzUbSchwelle), static_cast<WertBase*>(&m_Werte.m_NutzUbWert)})
        w->LiesEeprom(image, pos);
    if (IsAnalog()) {
        r700ModbusMigriereBez(*this, version < 7, version < 9);
        m_Werte.m_FktGr.LiesEeprom(image, pos);
        SetFktGr(m_Werte.m_FktGr);
        GetStartAnalog().LiesEeprom(image, pos);
        m_Werte.LiesSchwellen(image, pos, *this);
        for (WertBase* w : {static_cast<WertBase*>(&m_Werte.m_SensorKorr), static_cast<WertBase*>(&m_Teil),
                            static_cast<WertBase*>(&m_Fakt), static_cast<WertBase*>(&m_Stabf)})
            w->LiesEeprom(image, pos);
        // The datapoint type came with data version 13.
        if (version >= 13)
            m_Dpt.LiesEeprom(image, pos);
        else
            m_Dpt = 0;
    } else if (GetNWTyp() == Digital) {
        m_Werte.m_FktGrDig.LiesEeprom(image, pos);
        SetFktGrDigital(m_Werte.m_FktGrDig);
        GetStartDigital().LiesEeprom(image, pos);
        if (version >= 9) {
            pos += KnxEinDigitalLuecke;
            m_Stabf.LiesEeprom(image, pos);
        }
    }
    CheckBez(IsUnbenutzt());
    wxASSERT_MSG(pos - start <= Record, "r700KnxEingang::LiesEeprom: pos - start <= 0x40");
    pos = start + Record;
}

// ---------------------------------------------------------------- project file

void r700KnxEingang::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (IsUnbenutzt())
        return;
    writer.WriteStartElementAttributes("knxe");
    writer.WriteAttribute("nr", m_Nr);
    SaveBez(writer);
    for (const WertBase* w : {static_cast<const WertBase*>(&m_NWTyp), static_cast<const WertBase*>(&m_HaG),
                              static_cast<const WertBase*>(&m_MiG), static_cast<const WertBase*>(&m_UnG)})
        w->SaveAttr(writer);
    if (IsAnalog()) {
        const r700NWEingWerte& w = m_Werte;
        for (const WertBase* wert :
             {static_cast<const WertBase*>(&w.m_FktGr), static_cast<const WertBase*>(&w.m_SensorKorr),
              static_cast<const WertBase*>(&GetStartAnalog()), static_cast<const WertBase*>(&w.m_SensorCheck),
              static_cast<const WertBase*>(&w.m_NutzKsSchwelle),
              static_cast<const WertBase*>(&w.m_KsSchwelle), static_cast<const WertBase*>(&w.m_NutzKsWert),
              static_cast<const WertBase*>(&w.m_KsWert), static_cast<const WertBase*>(&w.m_NutzUbSchwelle),
              static_cast<const WertBase*>(&w.m_UbSchwelle), static_cast<const WertBase*>(&w.m_NutzUbWert),
              static_cast<const WertBase*>(&w.m_UbWert), static_cast<const WertBase*>(&m_Teil),
              static_cast<const WertBase*>(&m_Fakt), static_cast<const WertBase*>(&m_Stabf),
              static_cast<const WertBase*>(&m_Dpt)})
            wert->SaveAttr(writer);
    } else {
        m_Werte.m_FktGrDig.SaveAttr(writer);
        GetStartDigital().SaveAttr(writer);
        m_Stabf.SaveAttr(writer);
    }
    writer.WriteEndAttributes(true);
}

void r700KnxEingang::Load(d2aIOHandlerXMLPull& reader)
{
    if (!r700ModbusIsEigenesElement(reader, "knxe", m_Nr))
        return;
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(reader);
    LoadBez(reader);
    // Every value passes its class's rule: a file's number outside its
    // range is clamped, an enumeration refuses a value it does not allow.
    for (WertBase* w : {static_cast<WertBase*>(&m_NWTyp), static_cast<WertBase*>(&m_HaG),
                        static_cast<WertBase*>(&m_MiG), static_cast<WertBase*>(&m_UnG)})
        LoadWertAttr(reader, *w);
    r700NWEingWerte& w = m_Werte;
    if (IsAnalog()) {
        r700ModbusMigriereBezDatei(*this, version);
        LoadWertAttr(reader, w.m_FktGr);
        SetFktGr(w.m_FktGr);
        for (WertBase* wert :
             {static_cast<WertBase*>(&w.m_SensorKorr), static_cast<WertBase*>(&GetStartAnalog()),
              static_cast<WertBase*>(&w.m_SensorCheck), static_cast<WertBase*>(&w.m_NutzKsSchwelle),
              static_cast<WertBase*>(&w.m_KsSchwelle), static_cast<WertBase*>(&w.m_NutzKsWert),
              static_cast<WertBase*>(&w.m_KsWert), static_cast<WertBase*>(&w.m_NutzUbSchwelle),
              static_cast<WertBase*>(&w.m_UbSchwelle), static_cast<WertBase*>(&w.m_NutzUbWert),
              static_cast<WertBase*>(&w.m_UbWert), static_cast<WertBase*>(&m_Teil),
              static_cast<WertBase*>(&m_Fakt), static_cast<WertBase*>(&m_Stabf)})
            LoadWertAttr(reader, *wert);
        if (version >= d2aVersion(1, 0, 13))
            LoadWertAttr(reader, m_Dpt);
        else
            m_Dpt = 0;
    } else if (GetNWTyp() == Digital) {
        LoadWertAttr(reader, w.m_FktGrDig);
        SetFktGrDigital(w.m_FktGrDig);
        if (version >= d2aVersion(1, 0, 17)) {
            LoadWertAttr(reader, GetStartDigital());
        } else {
            // Older files kept the start value under a key named after its
            // labels.
            WertAusEin alt(w.m_FktGrDig.GetWert() == 1 ? "staNJ" : "staAE", GetStartDigital().GetWert(), S32);
            LoadWertAttr(reader, alt);
            GetStartDigital() = alt.GetWert();
        }
        LoadWertAttr(reader, m_Stabf);
    }
    CheckBez(IsUnbenutzt());
    reader.Next();
    reader.Require(END_TAG, "knxe");
    reader.Next();
}

// ---------------------------------------------------------------- copying

void r700KnxEingang::TakeOver(const r700KnxEingang& src)
{
    SetBez(src.GetBezGrp(), src.GetBezNr(), src.GetBezIdx());
    m_NWTyp = src.GetNWTyp();
    for (auto [ziel, quelle] :
         {std::pair{&m_HaG, &src.m_HaG}, std::pair{&m_MiG, &src.m_MiG}, std::pair{&m_UnG, &src.m_UnG},
          std::pair{&m_Teil, &src.m_Teil}, std::pair{&m_Fakt, &src.m_Fakt}})
        *ziel = quelle->GetWert();
    m_Dpt = src.m_Dpt.GetWert();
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

// ---------------------------------------------------------------- documentation

void r700KnxEingang::ZuText(DokuTextFile& doku, bool nurBenutzte) const
{
    if (nurBenutzte && IsUnbenutzt())
        return;
    doku.AddHeading(1, wxString::Format("%s %d", _("Eingang"), m_Nr), false);
    doku.AddValue(2, _("Typ"), m_NWTyp.GetText());
    if (IsUnbenutzt())
        return;
    doku.AddValue(2, _("Hauptgruppe"), m_HaG.GetTextZahlEh());
    doku.AddValue(2, _("Mittelgruppe"), m_MiG.GetTextZahlEh());
    doku.AddValue(2, _("Untergruppe"), m_UnG.GetTextZahlEh());
    ZuTextBez(doku);
    doku.AddValue(2, _("beim Starten abfragen"), m_Stabf.GetText());
    if (!IsAnalog()) {
        doku.AddValue(2, _("Einheit"), m_Werte.m_FktGrDig.GetText());
        doku.AddValue(2, _("Startwert"), GetStartDigital().GetText());
        return;
    }
    doku.AddValue(2, _("Datenpunkttyp"), m_Dpt.GetText());
    doku.AddValue(2, _("Teiler"), m_Teil.GetTextZahlEh());
    doku.AddValue(2, _("Faktor"), m_Fakt.GetTextZahlEh());
    doku.AddValue(2, _("Einheit"), m_Werte.m_FktGr.GetText());
    doku.AddValue(2, _("Sensorkorrektur"), m_Werte.m_SensorKorr.GetTextZahlEh());
    doku.AddValue(2, _("Startwert"), GetStartAnalog().GetTextZahlEh());
    m_Werte.ZuTextSensorCheck(doku);
}

// ---------------------------------------------------------------- simulation

void r700KnxEingang::AddSimObjects(r700SimPollListe& liste) const
{
    if (!IsUnbenutzt())
        AddSimEingang(liste, m_Nr, SimObjWert, IsAnalog() ? SimObjStatus : 0);
}

void r700KnxEingang::InterpretSimCanObject(const r700SimCanObject& objekt)
{
    if (!IsUnbenutzt())
        SetSimEingang(m_SimWert, objekt, m_Nr, SimObjWert, IsAnalog() ? SimObjStatus : 0);
}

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
