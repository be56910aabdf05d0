// The SX-Bus: its outputs, its block of the image, its project element and
// its documentation.
#include "Rgl700/bus/DataSX.h"

#include "NWBusT.h"
#include "NWKanalT.h"
#include "Rgl700/controller/ReglerQ9Access.h"

namespace
{

wxString& SXBusText()
{
    static wxString text;
    return text;
}

} // namespace

// ---------------------------------------------------------------- output

r700SXAusgang::r700SXAusgang(ReglerQ9Access* regler, int32_t nr)
    : r700NWAusgangT(regler, Unbenutzt, SXAusgang, nr, SXKanalText(false, nr),
                     wxString::Format("NWAA%d", nr)),
      m_Adr("adr", 1, Einheit::dimlos, {1, 15}, U8), m_Indx("indx", 1, Einheit::dimlos, {1, 15}, U8)
{
    Reset();
}

void r700SXAusgang::Reset()
{
    m_Adr = 1;
    m_Indx = 1;
    ClearBez();
}

struct r700SXAusgang::Satz {
    static constexpr r700NWArt Art{"r700SXAusgang", "sxa", "A%d", false, 9};

    static void Schreib(const r700SXAusgang& k, char*& pos, char*)
    {
        k.m_EinVar.SchreibEeprom(pos);
        k.m_Adr.SchreibEeprom(pos);
        k.m_Indx.SchreibEeprom(pos);
        *pos++ = 2;
    }

    static void Lies(r700SXAusgang& k, DatEeprom& image, const char*& pos, const char*)
    {
        k.MigriereBezEeprom(image.GetDataFormatVersion());
        k.m_EinVar.LiesEeprom(image, pos);
        k.m_Adr.LiesEeprom(image, pos);
        k.m_Indx.LiesEeprom(image, pos);
        ++pos;
    }

    static void Save(const r700SXAusgang& k, d2aIOHandlerXMLWrite& writer)
    {
        k.m_Adr.SaveAttr(writer);
        k.m_Indx.SaveAttr(writer);
    }

    static void Load(r700SXAusgang& k, d2aIOHandlerXMLPull& reader, const d2aVersion& version)
    {
        k.MigriereBezDatei(version);
        for (Wert* w : {&k.m_Adr, &k.m_Indx}) {
            w->LoadAttr(reader);
            WertNachLaden(*w);
        }
    }

    static void ZuText(const r700SXAusgang& k, DokuTextFile& doku)
    {
        doku.AddValue(2, _("Adresse"), k.m_Adr.GetTextZahlEh());
        doku.AddValue(2, _("Index"), k.m_Indx.GetTextZahlEh());
    }
};

R700_NW_RAHMEN(, r700NWAusgangT, r700SXAusgang);

void r700SXAusgang::TakeOver(const r700SXAusgang& src)
{
    r700NWUebernehmen<&r700SXAusgang::m_Adr, &r700SXAusgang::m_Indx>(*this, src);
}

// ---------------------------------------------------------------- bus

r700SX::r700SX(ReglerQ9Access* regler) : m_DatenAusgabe("DAusg", 1, U8)
{
    SXBusText() = _("SX");
    if (!regler)
        return;
    const int n = regler->GetAnzSXEin(), m = regler->GetAnzSXAus();
    wxASSERT_MSG(n <= AnzSXEingAlloc && m <= AnzSXAusgAlloc, "r700SX: more channels than the block holds");
    m_Eingaenge.reserve(n + 1);
    for (int k = 0; k <= std::min(n, int(AnzSXEingAlloc)); ++k)
        m_Eingaenge.emplace_back(regler, k);
    m_Ausgaenge.reserve(m + 1);
    for (int k = 0; k <= std::min(m, int(AnzSXAusgAlloc)); ++k)
        m_Ausgaenge.emplace_back(regler, k);
}

r700SX::~r700SX() = default;

std::vector<wxString> r700SX::KanalTexte()
{
    return {_("unbenutzt"), _("Eingang"), _("Ausgang"), _("Eingangsvariable")};
}

void r700SX::NeueTexte(const std::vector<wxString>& texte)
{
    for (r700SXEingang& k : m_Eingaenge)
        k.m_Name = SXKanalText(k.m_Nr, texte[0], texte[1]);
    for (r700SXAusgang& k : m_Ausgaenge) {
        k.m_Name = SXKanalText(k.m_Nr, texte[0], texte[2]);
        k.m_EinVar.SetLabel(texte[3]);
    }
}

void r700SX::NeuerBusText()
{
    SXBusText() = _("SX");
}

const wxString& r700SX::GetBusText()
{
    return SXBusText();
}

void r700SX::Load(d2aIOHandlerXMLPull& reader)
{
    if (r700NWBlockLoadStart(reader, Block.name, Block.laden)) {
        m_DatenAusgabe.Load(reader);
        WertNachLaden(m_DatenAusgabe);
    }
    LoadKanaele(reader);
    r700NWBlockLoadEnde(reader);
}

void r700SX::ZuText(DokuTextFile& doku, bool nurBenutzte) const
{
    doku.AddValue(0, _("Datenausgabe"), m_DatenAusgabe.GetText());
    doku.AddText(0, wxString('-', 35));
    ZuTextKanaele(doku, nurBenutzte);
}
