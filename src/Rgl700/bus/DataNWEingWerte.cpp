/*
 * Keeps the values bus inputs have in common: unit, sensor correction, time-out value and sensor
 * check, and carries them between image, project file, documentation and simulation. The unit
 * comes first on each way in, because SetFktGr and SetFktGrDigital set up the values that depend
 * on it. Use flags are likewise read before the limits they govern. A limit counts in comparison
 * and text only while its flag is user-defined, yet it always occupies its place in an analogue
 * record.
 */
#include "Rgl700/bus/DataNWEingWerte.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"

#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/intl.h>

#include <utility>

namespace
{

bool Benutzerdef(const r700KsUbNutzung& nutzung)
{
    // Use code 1 is the one that makes the accompanying number count.
    return nutzung.GetWert() == 1;
}

// A threshold or value, read only when its use is user-defined.
void LiesWennBenutzt(DatEeprom& image, const char*& pos, const r700KsUbNutzung& nutzung, Wert& wert)
{
    // An unused limit still takes four bytes in the image, so the position moves on either way and
    // the following fields stay aligned; the value keeps what it held. A value passed here must
    // therefore be four bytes wide.
    if (Benutzerdef(nutzung))
        wert.LiesEeprom(image, pos);
    else
        pos += 4;
}

// The value's text when its use is user-defined, else the use's label.
wxString WertOderNutzung(const r700KsUbNutzung& nutzung, const Wert& wert)
{
    return Benutzerdef(nutzung) ? wert.GetTextZahlEh() : nutzung.GetText();
}

} // namespace

// The digital and the analogue time-out value share the attribute name wto. That works because
// saving and loading touch only the one that fits the signal. The caller chooses the stored width
// of the digital value.
r700NWEingWerte::r700NWEingWerte(EepromTyp wtoDigTyp)
    : m_EhNutzung("nueh", 0, U8), m_FktGr("einha", 0, U8), m_FktGrDig("einhd", 0, U8),
      m_SensorKorr("senk", S32), m_VhTimeout("vhwto", 0, U8), m_WertTimeoutDig("wto", wtoDigTyp),
      m_WertTimeoutAna("wto", S32), m_SensorCheck("schk", 0, U8), m_NutzKsSchwelle("nkss", 0, U8),
      m_KsSchwelle("kss", S32), m_NutzKsWert("nksw", 0, U8), m_KsWert("ksw", S32),
      m_NutzUbSchwelle("nubs", 0, U8), m_UbSchwelle("ubs", S32), m_NutzUbWert("nubw", 0, U8),
      m_UbWert("ubw", S32)
{
    m_FktGr.SetMask(NWFktGrAnaAuswahl);
    m_FktGrDig.SetMask(NWFktGrDigAuswahl);
}

void r700NWEingWerte::SetFktGr(const r700WertFktGr& fktGr)
{
    // Only the number is taken over, so readers can pass m_FktGr itself after loading it, just to
    // bring units and ranges in line.
    m_FktGr = fktGr.GetWert();
    const Einheit eh = r700GetFktGrEinh(m_FktGr);
    const WertRange r = r700GetFktGrRange(m_FktGr);
    m_WertTimeoutAna.SetEhRange(eh, r);
    m_KsWert.SetEhRange(eh, r);
    m_UbWert.SetEhRange(eh, r);
    // The two thresholds get ranges shifted by one step so that a short-circuit threshold below
    // the break threshold is possible at either end: a range of 0 to 100 gives 0 to 99 and 1 to
    // 100.
    m_KsSchwelle.SetEhRange(eh, {r.Min, r.Max - 1});
    m_UbSchwelle.SetEhRange(eh, {r.Min + 1, r.Max});
    // The correction is an offset, not a reading, and has a unit and range of its own.
    m_SensorKorr.SetEhRange(r700GetFktGrOffsetEinh(m_FktGr), r700GetFktGrOffsetRange(m_FktGr));
}

void r700NWEingWerte::SetFktGrDigital(const r700FktGrDigital& fktGr)
{
    m_FktGrDig = fktGr.GetWert();
    // Re-creating the value costs an allocation; readers call this for every
    // digital input.
    if (m_WertTimeoutDig.GetFktGr().GetWert() != m_FktGrDig.GetWert())
        m_WertTimeoutDig.AssignFktGr(m_FktGrDig);
}

void r700NWEingWerte::Reset()
{
    m_EhNutzung = 0;
    // The units are reset first, so the values below are assigned under the ranges that belong to
    // them.
    SetFktGr(r700WertFktGr(wxString(), 0));
    SetFktGrDigital(r700FktGrDigital(wxString(), 0));
    m_SensorKorr = 0;
    m_VhTimeout = 0;
    m_WertTimeoutDig.GetWertDigital() = 0;
    m_WertTimeoutAna = 0;
    m_SensorCheck = 0;
    m_NutzKsSchwelle = 0;
    // With 1 for the break threshold further down, -1 keeps the order that LiesSchwellen demands;
    // two zeros would break it.
    m_KsSchwelle = -1;
    m_NutzKsWert = 0;
    m_KsWert = 0;
    m_NutzUbSchwelle = 0;
    m_UbSchwelle = 1;
    m_NutzUbWert = 0;
    m_UbWert = 0;
}

void r700NWEingWerte::TakeOver(const r700NWEingWerte& other)
{
    *this = other;
}

void r700NWEingWerte::SchreibNutzungen(char*& pos) const
{
    // LiesNutzungen reads in this same order: unit use, behaviour at time-out, then the five check
    // flags.
    m_EhNutzung.SchreibEeprom(pos);
    m_VhTimeout.SchreibEeprom(pos);
    SchreibCheckNutzungen(pos);
}

void r700NWEingWerte::LiesNutzungen(DatEeprom& image, const char*& pos)
{
    m_EhNutzung.LiesEeprom(image, pos);
    m_VhTimeout.LiesEeprom(image, pos);
    LiesCheckNutzungen(image, pos);
}

void r700NWEingWerte::SchreibCheckNutzungen(char*& pos) const
{
    for (const WertBase* w :
         {static_cast<const WertBase*>(&m_SensorCheck), static_cast<const WertBase*>(&m_NutzKsSchwelle),
          static_cast<const WertBase*>(&m_NutzKsWert), static_cast<const WertBase*>(&m_NutzUbSchwelle),
          static_cast<const WertBase*>(&m_NutzUbWert)})
        w->SchreibEeprom(pos);
}

// The Modbus input calls this directly, because its record keeps the behaviour at time-out
// elsewhere and has no unit use. The order must match SchreibCheckNutzungen.
void r700NWEingWerte::LiesCheckNutzungen(DatEeprom& image, const char*& pos)
{
    for (WertBase* w : {static_cast<WertBase*>(&m_SensorCheck), static_cast<WertBase*>(&m_NutzKsSchwelle),
                        static_cast<WertBase*>(&m_NutzKsWert), static_cast<WertBase*>(&m_NutzUbSchwelle),
                        static_cast<WertBase*>(&m_NutzUbWert)})
        w->LiesEeprom(image, pos);
}

// For a signal that is neither analogue nor digital nothing is written and the position stays put;
// LiesSignalWerte does the same.
void r700NWEingWerte::SchreibSignalWerte(char*& pos, int32_t signal) const
{
    if (signal == r700NWEinAus::Analog) {
        m_FktGr.SchreibEeprom(pos);
        m_WertTimeoutAna.SchreibEeprom(pos);
        SchreibSchwellen(pos);
        m_SensorKorr.SchreibEeprom(pos);
    } else if (signal == r700NWEinAus::Digital) {
        m_FktGrDig.SchreibEeprom(pos);
        m_WertTimeoutDig.GetWertDigital().SchreibEeprom(pos);
    }
}

void r700NWEingWerte::LiesSignalWerte(DatEeprom& image, const char*& pos, const r700NWEinAus& kanal)
{
    if (kanal.GetNWTyp() == r700NWEinAus::Analog) {
        m_FktGr.LiesEeprom(image, pos);
        // The unit just read has to be applied before the values after it, which take their unit
        // and range from it.
        SetFktGr(m_FktGr);
        m_WertTimeoutAna.LiesEeprom(image, pos);
        LiesSchwellen(image, pos, kanal);
        m_SensorKorr.LiesEeprom(image, pos);
    } else if (kanal.GetNWTyp() == r700NWEinAus::Digital) {
        m_FktGrDig.LiesEeprom(image, pos);
        SetFktGrDigital(m_FktGrDig);
        m_WertTimeoutDig.GetWertDigital().LiesEeprom(image, pos);
    }
}

void r700NWEingWerte::SchreibSchwellen(char*& pos) const
{
    // All four are written whatever their flags say, which is why LiesWennBenutzt can skip a fixed
    // width.
    m_KsSchwelle.SchreibEeprom(pos);
    m_KsWert.SchreibEeprom(pos);
    m_UbSchwelle.SchreibEeprom(pos);
    m_UbWert.SchreibEeprom(pos);
}

void r700NWEingWerte::LiesSchwellen(DatEeprom& image, const char*& pos, const r700NWEinAus& kanal)
{
    LiesWennBenutzt(image, pos, m_NutzKsSchwelle, m_KsSchwelle);
    LiesWennBenutzt(image, pos, m_NutzKsWert, m_KsWert);
    LiesWennBenutzt(image, pos, m_NutzUbSchwelle, m_UbSchwelle);
    // The check applies only if both thresholds are user-defined, and equal ones fail too: 49 and
    // 50 pass, 50 and 50 do not. It stands before the last read so that pos - 1 is still the final
    // byte of the break threshold, where the error is reported.
    if (Benutzerdef(m_NutzKsSchwelle) && Benutzerdef(m_NutzUbSchwelle) &&
        m_KsSchwelle.GetWert() >= m_UbSchwelle.GetWert())
        image.AddErrorAt(pos - 1, kanal.GetBez() + ", " + _("Sensorcheck") + ": " +
                                      _("Schwellwert Kurzschluss nicht kleiner Schwellwert Unterbrechung"));
    LiesWennBenutzt(image, pos, m_NutzUbWert, m_UbWert);
}

void r700NWEingWerte::SaveAttr(d2aIOHandlerXMLWrite& writer, bool analog) const
{
    if (analog) {
        for (const WertBase* w :
             {static_cast<const WertBase*>(&m_FktGr), static_cast<const WertBase*>(&m_SensorKorr),
              static_cast<const WertBase*>(&m_VhTimeout), static_cast<const WertBase*>(&m_WertTimeoutAna)})
            w->SaveAttr(writer);
        // Sensor correction and sensor check belong to analogue inputs; the digital branch saves
        // neither.
        SaveCheckAttr(writer);
    } else {
        m_FktGrDig.SaveAttr(writer);
        m_VhTimeout.SaveAttr(writer);
        m_WertTimeoutDig.GetWertDigital().SaveAttr(writer);
    }
}

void r700NWEingWerte::SaveCheckAttr(d2aIOHandlerXMLWrite& writer) const
{
    m_SensorCheck.SaveAttr(writer);
    for (auto [nutzung, wert] :
         {std::pair{&m_NutzKsSchwelle, &m_KsSchwelle}, std::pair{&m_NutzKsWert, &m_KsWert},
          std::pair{&m_NutzUbSchwelle, &m_UbSchwelle}, std::pair{&m_NutzUbWert, &m_UbWert}}) {
        nutzung->SaveAttr(writer);
        wert->SaveAttr(writer);
    }
}

void r700NWEingWerte::LoadAttr(d2aIOHandlerXMLPull& reader, bool analog, const d2aVersion& dateiVersion)
{
    if (analog) {
        m_FktGr.LoadAttr(reader);
        // The ranges must be in place before the loop, since its assignments clamp each value to
        // them.
        SetFktGr(m_FktGr);
        for (Wert* w : {static_cast<Wert*>(&m_SensorKorr), static_cast<Wert*>(&m_VhTimeout),
                        static_cast<Wert*>(&m_WertTimeoutAna), static_cast<Wert*>(&m_SensorCheck),
                        static_cast<Wert*>(&m_NutzKsSchwelle), static_cast<Wert*>(&m_KsSchwelle),
                        static_cast<Wert*>(&m_NutzKsWert), static_cast<Wert*>(&m_KsWert),
                        static_cast<Wert*>(&m_NutzUbSchwelle), static_cast<Wert*>(&m_UbSchwelle),
                        static_cast<Wert*>(&m_NutzUbWert), static_cast<Wert*>(&m_UbWert)}) {
            w->LoadAttr(reader);
            // A file's value passes the value's own rule: out of range it is
            // clamped, as an edit would.
            *w = w->GetWert();
        }
        return;
    }
    m_FktGrDig.LoadAttr(reader);
    SetFktGrDigital(m_FktGrDig);
    m_VhTimeout.LoadAttr(reader);
    // The reference is taken only now, because SetFktGrDigital may re-create the value it refers
    // to.
    WertEnum& wto = m_WertTimeoutDig.GetWertDigital();
    if (dateiVersion >= d2aVersion(1, 0, 17)) {
        wto.LoadAttr(reader);
    } else {
        // Older files kept the value in an attribute named after its labels.
        WertAusEin alt(m_FktGrDig.GetWert() == 1 ? "wtoNJ" : "wtoAE", 0, S32);
        alt.LoadAttr(reader);
        wto = alt.GetWert();
    }
}

bool r700NWEingWerte::IsGleich(const r700NWEingWerte& o, bool analog) const
{
    if (IsBenutzerEinheit()) {
        if (analog) {
            if (m_FktGr.GetWert() != o.m_FktGr.GetWert() ||
                m_SensorKorr.GetWert() != o.m_SensorKorr.GetWert() ||
                m_VhTimeout.GetWert() != o.m_VhTimeout.GetWert())
                return false;
            // The behaviour at time-out has been found equal above, so asking this side alone is
            // enough.
            if (IsBenutzerTimeout() && m_WertTimeoutAna.GetWert() != o.m_WertTimeoutAna.GetWert())
                return false;
        } else {
            if (m_FktGrDig.GetWert() != o.m_FktGrDig.GetWert() ||
                m_VhTimeout.GetWert() != o.m_VhTimeout.GetWert())
                return false;
            if (IsBenutzerTimeout() &&
                m_WertTimeoutDig.GetWertDigital().GetWert() != o.m_WertTimeoutDig.GetWertDigital().GetWert())
                return false;
        }
    }
    if (!analog)
        return true;
    if (m_SensorCheck.GetWert() != o.m_SensorCheck.GetWert())
        return false;
    // Both checks are equal here, so if they are not switched on, differing limits have no effect
    // and are ignored.
    if (m_SensorCheck.GetWert() != 1)
        return true;
    const std::pair<const r700KsUbNutzung*, const Wert*> paare[4][2] = {
        {{&m_NutzKsSchwelle, &m_KsSchwelle}, {&o.m_NutzKsSchwelle, &o.m_KsSchwelle}},
        {{&m_NutzKsWert, &m_KsWert}, {&o.m_NutzKsWert, &o.m_KsWert}},
        {{&m_NutzUbSchwelle, &m_UbSchwelle}, {&o.m_NutzUbSchwelle, &o.m_UbSchwelle}},
        {{&m_NutzUbWert, &m_UbWert}, {&o.m_NutzUbWert, &o.m_UbWert}}};
    // The flags are compared first and the number only if it is in use: with both flags at 0,
    // thresholds of 10 and 20 count as equal.
    for (const auto& p : paare) {
        if (p[0].first->GetWert() != p[1].first->GetWert())
            return false;
        if (Benutzerdef(*p[0].first) && p[0].second->GetWert() != p[1].second->GetWert())
            return false;
    }
    return true;
}

void r700NWEingWerte::ZuText(DokuTextFile& doku, bool analog) const
{
    // The unit part is left out unless its use is user-defined; the Modbus input lists unit and
    // start value itself.
    if (IsBenutzerEinheit()) {
        if (analog) {
            doku.AddValue(2, _("Einheit"), m_FktGr.GetText());
            doku.AddValue(2, _("Sensorkorrektur"), m_SensorKorr.GetTextZahlEh());
            doku.AddValue(2, _("Wert bei Timeout"),
                          IsBenutzerTimeout() ? m_WertTimeoutAna.GetTextZahlEh() : m_VhTimeout.GetText());
        } else {
            doku.AddValue(2, _("Einheit"), m_FktGrDig.GetText());
            doku.AddValue(2, _("Wert bei Timeout"),
                          IsBenutzerTimeout() ? m_WertTimeoutDig.GetWertDigital().GetText()
                                              : m_VhTimeout.GetText());
        }
    }
    if (analog)
        ZuTextSensorCheck(doku);
}

void r700NWEingWerte::ZuTextSensorCheck(DokuTextFile& doku) const
{
    doku.AddValue(2, _("Sensorcheck"), m_SensorCheck.GetText());
    // Without a single user-defined limit the state of the check says it all. As soon as one is
    // set, all four lines appear, the others with the label of their use.
    if (m_SensorCheck.GetWert() != 1 || !(Benutzerdef(m_NutzKsSchwelle) || Benutzerdef(m_NutzKsWert) ||
                                          Benutzerdef(m_NutzUbSchwelle) || Benutzerdef(m_NutzUbWert)))
        return;
    doku.AddValue(2, _("Kurzschlussschwelle"), WertOderNutzung(m_NutzKsSchwelle, m_KsSchwelle));
    doku.AddValue(2, _("Kurzschlusswert"), WertOderNutzung(m_NutzKsWert, m_KsWert));
    doku.AddValue(2, _("Unterbrechungsschwelle"), WertOderNutzung(m_NutzUbSchwelle, m_UbSchwelle));
    doku.AddValue(2, _("Unterbrechungswert"), WertOderNutzung(m_NutzUbWert, m_UbWert));
}

void r700NWEingWerte::InitSimWert(r700SimBenEing& wert, int32_t signal, bool benutzt) const
{
    Einheit eh = 1;
    if (signal == r700NWEinAus::Digital) {
        eh = 43;
    } else if (signal == r700NWEinAus::Analog) {
        // Without a user-defined unit the cell keeps the unit it already has. If that is a digital
        // one, it does not suit an analogue input and unit 1 takes its place.
        eh = IsBenutzerEinheit() ? r700GetFktGrEinh(m_FktGr) : wert.GetEinheit();
        if (Einheit::IsDigital(eh))
            eh = 1;
    }
    wert.InitFuerLauf(eh, IsBenutzerEinheit(), false, benutzt);
}
