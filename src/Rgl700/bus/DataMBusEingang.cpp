// One M-Bus input: its record in the bus block, its project element and the
// hooks of copying, rearranging, documentation and simulation.
#include "NWKanalT.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/controller/ReglerQ9Access.h"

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
    : r700NWEingangT(regler, MBusEingang, nr, MBusKanalText(nr)),
      m_Ger("ger", 1, Einheit::dimlos, {1, AnzGeraete(regler)}, U8), m_WTyp("wtyp", DtWert, U8),
      m_Wert("wert", 1, Einheit::dimlos, {1, 128}, U16), m_GerInfo("gerIn", 0, U8),
      m_Teil("teil", 1, Einheit::dimlos, {1, 100000}, U32),
      m_Fakt("fakt", 1, Einheit::dimlos, {1, 100000}, U32)
{
    wxASSERT_MSG(regler, "r700MBusEingang: an input needs its controller");
    Reset();
}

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

struct r700MBusEingang::Satz {
    static constexpr r700NWArt Art{"r700MBusEingang", "mbe", nullptr, true};

    static void Schreib(const r700MBusEingang& k, char*& pos, char*)
    {
        k.SchreibKopf(pos, {&k.m_Ger, &k.m_Wert}, false);
        if (k.IsAnalog()) {
            k.m_Teil.SchreibEeprom(pos);
            k.m_Fakt.SchreibEeprom(pos);
            k.m_WTyp.SchreibEeprom(pos);
            k.m_GerInfo.SchreibEeprom(pos);
        }
    }

    static void Lies(r700MBusEingang& k, DatEeprom& image, const char*& pos, const char*)
    {
        const int32_t version = image.GetDataFormatVersion();
        k.LiesKopf(image, pos, {&k.m_Ger, &k.m_Wert}, false,
                   [&] { k.MigriereBez(version < 7, version < 9); });
        if (k.IsAnalog()) {
            k.m_Teil.LiesEeprom(image, pos);
            k.m_Fakt.LiesEeprom(image, pos);
            // Data kind and header field came with data version 9.
            if (version >= 9) {
                k.m_WTyp.LiesEeprom(image, pos);
                k.m_GerInfo.LiesEeprom(image, pos);
            }
        }
    }

    static void Save(const r700MBusEingang& k, d2aIOHandlerXMLWrite& writer)
    {
        for (const WertBase* w :
             {static_cast<const WertBase*>(&k.m_NWTyp), static_cast<const WertBase*>(&k.m_Ger),
              static_cast<const WertBase*>(&k.m_WTyp), static_cast<const WertBase*>(&k.m_Wert),
              static_cast<const WertBase*>(&k.m_GerInfo),
              static_cast<const WertBase*>(&k.m_Werte.m_EhNutzung)})
            w->SaveAttr(writer);
        if (k.IsAnalog()) {
            k.m_Teil.SaveAttr(writer);
            k.m_Fakt.SaveAttr(writer);
        }
        k.m_Werte.SaveAttr(writer, k.IsAnalog());
    }

    static void Load(r700MBusEingang& k, d2aIOHandlerXMLPull& reader, const d2aVersion& version)
    {
        for (WertBase* w :
             {static_cast<WertBase*>(&k.m_NWTyp), static_cast<WertBase*>(&k.m_Ger),
              static_cast<WertBase*>(&k.m_WTyp), static_cast<WertBase*>(&k.m_Wert),
              static_cast<WertBase*>(&k.m_GerInfo), static_cast<WertBase*>(&k.m_Werte.m_EhNutzung)})
            LoadWertAttr(reader, *w);
        if (k.IsAnalog()) {
            k.MigriereBez(!(version >= d2aVersion(1, 0, 8)), !(version >= d2aVersion(1, 0, 9)));
            LoadWertAttr(reader, k.m_Teil);
            LoadWertAttr(reader, k.m_Fakt);
        }
        if (!k.IsUnbenutzt())
            k.m_Werte.LoadAttr(reader, k.IsAnalog(), version);
    }

    static void ZuText(const r700MBusEingang& k, DokuTextFile& doku);
};

void r700MBusEingang::TakeOver(const r700MBusEingang& src)
{
    using S = r700MBusEingang;
    r700NWUebernehmen<&S::m_NWTyp, &S::m_Ger, &S::m_WTyp, &S::m_Wert, &S::m_GerInfo, &S::m_Teil, &S::m_Fakt>(
        *this, src);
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

void r700MBusEingang::Satz::ZuText(const r700MBusEingang& k, DokuTextFile& doku)
{
    doku.AddValue(2, _("Gerät"), k.m_Ger.GetTextZahlEh());
    doku.AddValue(2, _("Datentyp"), k.m_WTyp.GetText());
    if (k.IsGeraeteinfo())
        doku.AddValue(2, _("Geräteinformation"), k.m_GerInfo.GetText());
    else
        doku.AddValue(2, _("Wertnummer"), k.m_Wert.GetTextZahlEh());
    k.ZuTextBez(doku);
    if (k.IsGeraeteinfo())
        return;
    if (k.IsAnalog()) {
        doku.AddValue(2, _("Teiler"), k.m_Teil.GetTextZahlEh());
        doku.AddValue(2, _("Faktor"), k.m_Fakt.GetTextZahlEh());
    }
    doku.AddValue(2, _("Messgröße"), k.m_Werte.m_EhNutzung.GetText());
    if (k.m_Werte.IsBenutzerEinheit()) {
        if (k.IsAnalog()) {
            doku.AddValue(2, _("Einheit"), k.m_Werte.m_FktGr.GetText());
            doku.AddValue(2, _("Sensorkorrektur"), k.m_Werte.m_SensorKorr.GetTextZahlEh());
        } else {
            doku.AddValue(2, _("Einheit"), k.m_Werte.m_FktGrDig.GetText());
        }
        doku.AddValue(2, _("Wert bei Timeout"), k.m_Werte.m_VhTimeout.GetText());
        if (k.m_Werte.IsBenutzerTimeout())
            doku.AddValue(2, _("Ausgabewert"),
                          k.IsAnalog() ? k.m_Werte.m_WertTimeoutAna.GetTextZahlEh()
                                       : k.m_Werte.m_WertTimeoutDig.GetWertDigital().GetText());
    }
    if (k.IsAnalog())
        k.m_Werte.ZuTextSensorCheck(doku);
}

R700_NW_RAHMEN(, r700NWEingangT, r700MBusEingang);

// ---------------------------------------------------------------- simulation

void r700MBusEingang::InitSimWert()
{
    // A header field is a plain number, whatever the unit use says.
    if (IsAnalog() && IsGeraeteinfo())
        m_SimWert.GetBenWert().InitFuerLauf(Einheit::dimlos, m_Werte.IsBenutzerEinheit(), false, true);
    else
        m_Werte.InitSimWert(m_SimWert.GetBenWert(), GetNWTyp(), !IsUnbenutzt());
}
