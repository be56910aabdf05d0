// One SX-Bus input: its record in the bus block, its project element and
// the hooks of copying, rearranging and documentation.
#include "NWKanalT.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/controller/ZahlText.h"

wxString SXKanalText(bool eingang, int32_t nr)
{
    if (nr == 0)
        return _("unbenutzt");
    return SXKanalText(nr, wxString(), eingang ? _("Eingang") : _("Ausgang"));
}

wxString SXKanalText(int32_t nr, const wxString& unbenutzt, const wxString& art)
{
    if (nr == 0)
        return unbenutzt;
    wxString text = art;
    text << ' ' << r700ZahlText(nr);
    return text;
}

r700SXEingang::r700SXEingang(ReglerQ9Access* regler, int32_t nr)
    : r700NWEingangT(regler, SXEingang, nr, SXKanalText(true, nr)),
      m_Adr("adr", 1, Einheit::dimlos, {1, 15}, U8), m_Indx("indx", 1, Einheit::dimlos, {1, 15}, U8)
{
    Reset();
}

void r700SXEingang::Reset()
{
    m_NWTyp = Unbenutzt;
    m_Adr = 1;
    m_Indx = 1;
    m_Werte.Reset();
    ClearBez();
}

struct r700SXEingang::Satz {
    static constexpr r700NWArt Art{"r700SXEingang", "sxe", "E%d"};

    static void Schreib(const r700SXEingang& k, char*& pos, char*)
    {
        k.SchreibKopf(pos, {&k.m_Adr, &k.m_Indx}, false);
    }

    static void Lies(r700SXEingang& k, DatEeprom& image, const char*& pos, const char*)
    {
        k.LiesKopf(image, pos, {&k.m_Adr, &k.m_Indx}, false,
                   [&] { k.MigriereBezEeprom(image.GetDataFormatVersion()); });
    }

    static void Save(const r700SXEingang& k, d2aIOHandlerXMLWrite& writer)
    {
        for (const WertBase* w :
             {static_cast<const WertBase*>(&k.m_NWTyp), static_cast<const WertBase*>(&k.m_Adr),
              static_cast<const WertBase*>(&k.m_Indx), static_cast<const WertBase*>(&k.m_Werte.m_EhNutzung)})
            w->SaveAttr(writer);
        k.m_Werte.SaveAttr(writer, k.IsAnalog());
    }

    static void Load(r700SXEingang& k, d2aIOHandlerXMLPull& reader, const d2aVersion& version)
    {
        k.m_NWTyp.LoadAttr(reader);
        for (Wert* w : {&k.m_Adr, &k.m_Indx}) {
            w->LoadAttr(reader);
            WertNachLaden(*w);
        }
        k.m_Werte.m_EhNutzung.LoadAttr(reader);
        if (k.IsAnalog())
            k.MigriereBezDatei(version);
        if (!k.IsUnbenutzt())
            k.m_Werte.LoadAttr(reader, k.IsAnalog(), version);
    }

    static void ZuText(const r700SXEingang& k, DokuTextFile& doku)
    {
        doku.AddValue(2, _("Adresse"), k.m_Adr.GetTextZahlEh());
        doku.AddValue(2, _("Index"), k.m_Indx.GetTextZahlEh());
        k.ZuTextBez(doku);
        doku.AddValue(2, _("Messgröße"), k.m_Werte.m_EhNutzung.GetText());
        k.m_Werte.ZuText(doku, k.IsAnalog());
    }
};

R700_NW_RAHMEN(, r700NWEingangT, r700SXEingang);

void r700SXEingang::TakeOver(const r700SXEingang& src)
{
    using S = r700SXEingang;
    r700NWUebernehmen<&S::m_NWTyp, &S::m_Adr, &S::m_Indx>(*this, src);
    m_Werte.TakeOver(src.m_Werte);
}

bool r700SXEingang::IsGleich(const r700SXEingang& other) const
{
    using S = r700SXEingang;
    return r700NWGleich<&S::m_NWTyp, &S::m_Adr, &S::m_Indx>(*this, other) &&
           m_Werte.m_EhNutzung.GetWert() == other.m_Werte.m_EhNutzung.GetWert() &&
           m_Werte.IsGleich(other.m_Werte, IsAnalog());
}

// ---------------------------------------------------------------- simulation

void r700SXEingang::InitSimWert()
{
    m_Werte.InitSimWert(m_SimWert.GetBenWert(), GetNWTyp(), !IsUnbenutzt());
}
