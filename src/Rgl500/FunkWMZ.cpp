// The heat-meter block: members, tables, the two copies of calibration and
// counter in the record, the project element's number elements, the
// requirement of the energy-counter use and the documentation.
#include "Rgl500/FunkWMZ.h"

#include "Rgl500/FunkWMZDlg.h"
#include "Rgl500/RGL500Helfer.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoLoadNotes.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>
#include <wx/log.h>

#include <bit>

wxIMPLEMENT_DYNAMIC_CLASS(r500FunkWMZ, r500FunkRahmen);

namespace
{

uint16_t r500WmzLiesWort(const char* p)
{
    return uint16_t(uint8_t(p[0]) | (uint8_t(p[1]) << 8));
}

void r500WmzSchreibWort(char* p, uint16_t wort)
{
    p[0] = char(wort & 0xFF);
    p[1] = char(wort >> 8);
}

// The four calibration words and the marker of one copy.
struct r500WmzKopie {
    std::array<uint16_t, 4> worte{};
    uint8_t marke = 0;

    explicit r500WmzKopie(const char* p)
    {
        for (size_t i = 0; i < worte.size(); ++i)
            worte[i] = r500WmzLiesWort(p + 2 * i);
        marke = uint8_t(p[8]);
    }
    bool Gueltig() const
    {
        if (marke != r500FunkWMZ::KalMarke)
            return false;
        for (const uint16_t w : worte)
            if (!r500FunkWMZ::KalWortGueltig(w))
                return false;
        return true;
    }
};

// A copy's counter reading (kWh tenths, MWh); a copy whose two words of one
// part differ counts as zero.
std::pair<uint32_t, uint32_t> r500WmzZaehler(const char* p)
{
    const uint16_t kWh = r500WmzLiesWort(p + 16), mWh = r500WmzLiesWort(p + 18);
    if (kWh != r500WmzLiesWort(p + 24) || mWh != r500WmzLiesWort(p + 26))
        return {0, 0};
    return {kWh, mWh};
}

// A number of the project element outside lo..hi keeps its default, with
// the warning values give.
template <class T>
void r500WmzLadeZahl(d2aIOHandlerXMLPull& reader, const char* name, T& ziel, int64_t lo, int64_t hi)
{
    ziel = T(r500Rahmen::LadeZahl(reader, name, lo, hi, int64_t(ziel)));
}

wxString r500WmzHundertstel(int32_t wert, const char* einheit)
{
    return wxString::Format("%.2f ", wert / 100.0) + einheit;
}

} // namespace

r500FunkWMZ::r500FunkWMZ(bool mitPins)
    : r500FunkRahmen(Typ, 5), m_VL(this, 1, "VL", wxGetTranslation("Vorlauftemperatur"),
                                   r500EinVarTyp::Analog, false, r500BenTyp::Unbenutzt, r500Rahmen::Egal()),
      m_RL(this, 2, "RL", wxGetTranslation("Rücklauftemperatur"), r500EinVarTyp::Analog, false,
           r500BenTyp::Unbenutzt, r500Rahmen::Egal()),
      m_Fluss(this, 3, "Fluss", wxGetTranslation("Durchfluss"), r500EinVarTyp::Analog, false,
              r500BenTyp::Sollwert, r500Wert("Fluss", 16, 8, 14, 0, 200)),
      m_Reset(this, 4, PTRNCC_("16", "22", "Reset"), wxGetTranslation("Zählerrücksetzung"),
              r500EinVarTyp::Digital, false, r500BenTyp::Unbenutzt, r500Rahmen::Egal()),
      m_Frost("Frost", 0, 5, 1, 0, 100), m_Faktor("Faktor", 1, 5, 0, 1, 100),
      m_Leis(this, 1, r500AusVarTyp::KeinAusgang, "Leis", wxGetTranslation("Leistung")),
      m_KWh(this, 2, r500AusVarTyp::KeinAusgang, "KWh", wxGetTranslation("kWh")),
      m_MWh(this, 3, r500AusVarTyp::KeinAusgang, PTRNC_("16", "MWh"), wxGetTranslation("MWh"))
{
    BaueGlieder();
    if (mitPins)
        SetPins();
}

r500FunkWMZ::r500FunkWMZ(const r500FunkWMZ& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_VL(src.m_VL, this, nullptr), m_RL(src.m_RL, this, nullptr),
      m_Fluss(src.m_Fluss, this, nullptr), m_Reset(src.m_Reset, this, nullptr), m_Frost(src.m_Frost),
      m_Faktor(src.m_Faktor), m_Leis(src.m_Leis, this), m_KWh(src.m_KWh, this), m_MWh(src.m_MWh, this),
      m_Kal(src.m_Kal)
{
    BaueGlieder();
}

d2aObject* r500FunkWMZ::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkWMZ(*this, options, refs);
}

void r500FunkWMZ::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    g.ev = {&m_Fg, &m_VL, &m_RL, &m_Fluss, &m_Reset};
    g.werte = {&m_Frost, &m_Faktor};
    g.av = {&m_Leis, &m_KWh, &m_MWh};
    // Byte 0 depends on the inputs' sources, so the block reads it after
    // them; calibration and counter are the block's own.
    g.satz = {Eigen(0x00, 1),        Fest(0x01, 0),         Feld(0x02, m_Fg),    Feld(0x04, m_VL),
              Feld(0x06, m_RL),      Feld(0x08, m_Fluss),   Feld(0x0A, m_Reset), Eigen(Kopie1, 9),
              Eigen(Kopie1 + 16, 4), Eigen(Kopie1 + 24, 4), Eigen(Kopie2, 9),    Eigen(Kopie2 + 16, 4),
              Eigen(Kopie2 + 24, 4)};
    g.xml = {Xml(m_Fg), Xml(m_VL), Xml(m_RL), Xml(m_Fluss), Xml(m_Reset)};
    PruefeTabellen();
}

const std::vector<r500PinZeile>& r500FunkWMZ::PinTabelle() const
{
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {true, 1, 1, "VL", PTRCC_("16", "20", "Vorlauftemp."), "20", 0},
        {true, 2, 2, "RL", PTRC_("20", "Rücklauftemp."), "20", 0},
        {true, 3, 3, "Fluss", PTRNCC_("16", "20", "Durchfluss"), "20", 0},
        {true, 4, 4, PTRNCC_("16", "22", "Reset"), PTRNC_("16", "Zählerrücksetzung"), "16", 0},
        {false, 1, 0, "Leis", PTRNCCC_("16", "20", "22", "Leistung"), "16", 1},
        {false, 3, 1, PTRNC_("16", "MWh"), PTRNC_("16", "MWh"), "16", 1},
        {false, 2, 2, "KWh", PTRNC_("16", "kWh"), "16", 1}};
    return pins;
}

bool r500FunkWMZ::IstWaermezaehler() const
{
    return m_VL.HatQuelle() && m_RL.HatQuelle();
}

bool r500FunkWMZ::GetRam(int& a, int& b) const
{
    a += 30;
    b += 12;
    return true;
}

bool r500FunkWMZ::GetMinAnf(r500AnfAbfrage& abfrage) const
{
    if (IstWaermezaehler())
        return false;
    abfrage.RaiseMinOs(320);
    return true;
}

void r500FunkWMZ::Assign(const r500Funktion& src)
{
    r500FunkRahmen::Assign(src);
    if (&src != this && src.GetClassInfo() == GetClassInfo())
        m_Kal = static_cast<const r500FunkWMZ&>(src).m_Kal;
}

// ---------------------------------------------------------------- image

uint16_t r500FunkWMZ::KalWort(int32_t wert)
{
    const auto wort = uint16_t(wert & 0x7FFF);
    return std::popcount(wort) % 2 ? uint16_t(wort | 0x8000) : wort;
}

bool r500FunkWMZ::KalWortGueltig(uint16_t wort)
{
    return std::popcount(wort) % 2 == 0;
}

int32_t r500FunkWMZ::KalWert(uint16_t wort)
{
    const int32_t wert = wort & 0x7FFF;
    return wert & 0x4000 ? wert - 0x8000 : wert;
}

void r500FunkWMZ::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    r500FunkRahmen::SchreibEeprom(pos);
    start[0] = char(IstWaermezaehler() ? m_Frost.GetWert() : m_Faktor.GetWert());
    const bool alt = m_Kal.version == 1;
    for (const int32_t kopie : {Kopie1, Kopie2}) {
        char* p = start + kopie;
        r500WmzSchreibWort(p, KalWort(m_Kal.tMax));
        r500WmzSchreibWort(p + 2, KalWort(alt ? m_Kal.dMax : m_Kal.diff));
        r500WmzSchreibWort(p + 4, KalWort(m_Kal.tMin));
        r500WmzSchreibWort(p + 6, KalWort(alt ? m_Kal.dMin : m_Kal.diff));
        p[8] = char(m_Kal.calStat ? KalMarke : 0);
        for (const int zaehler : {16, 24}) {
            r500WmzSchreibWort(p + zaehler, uint16_t(m_Kal.kWh));
            r500WmzSchreibWort(p + zaehler + 2, uint16_t(m_Kal.mWh));
        }
    }
}

bool r500FunkWMZ::EineTemperaturGespeist() const
{
    return m_VL.HatQuelle() != m_RL.HatQuelle();
}

void r500FunkWMZ::NachLesen(DatEeprom& ctx, const char* start)
{
    // The member the writer chose, with that member's range. Reading the
    // byte into the antifreeze share and copying that into the factor would
    // take a factor of 0 without a word, and a byte outside the share's
    // range would leave the factor with the share's old value.
    const char* p = start;
    if (!IstWaermezaehler() && EineTemperaturGespeist() && uint8_t(*start) == 0) {
        // Earlier versions wrote the antifreeze share here as soon as one
        // temperature had a source; its default 0 is no factor. The image
        // is still taken, and the user learns what the block now counts by.
        m_Frost.SetWert(0);
        ctx.AddNoteAt(start,
                      wxString::Format(ZOTr("Der Wärmemengenzähler \"%s\" hat nur eine Temperatur mit "
                                            "Quelle und zählt Energie mit dem Faktor. Das Byte hält den "
                                            "Frostschutz 0 %% früherer Versionen, der kein Faktor ist "
                                            "(erlaubt 1 bis 100); es gilt der Faktor %d."),
                                       GetBez(), int(m_Faktor.GetWert())));
    } else {
        (IstWaermezaehler() ? m_Frost : m_Faktor).LiesEeprom(ctx, p);
    }
    LiesKalibrierung(start);
    LiesZaehler(start);
}

void r500FunkWMZ::LiesKalibrierung(const char* start)
{
    r500WmzKopie kopie(start + Kopie1);
    if (!kopie.Gueltig())
        kopie = r500WmzKopie(start + Kopie2);
    Kalibrierung& k = m_Kal;
    const Kalibrierung standard;
    if (kopie.Gueltig()) {
        k.calStat = true;
        k.tMax = KalWert(kopie.worte[0]);
        k.dMax = KalWert(kopie.worte[1]);
        k.tMin = KalWert(kopie.worte[2]);
        k.dMin = KalWert(kopie.worte[3]);
    } else {
        k.calStat = false;
        k.tMax = standard.tMax;
        k.dMax = standard.dMax;
        k.tMin = standard.tMin;
        k.dMin = standard.dMin;
    }
    if (k.dMin == k.dMax) {
        k.diff = k.dMin;
        k.version = 0;
    } else {
        k.version = 1;
    }
}

void r500FunkWMZ::LiesZaehler(const char* start)
{
    const auto erste = r500WmzZaehler(start + Kopie1);
    const auto zweite = r500WmzZaehler(start + Kopie2);
    // The kWh part counts tenths up to 9999, so one MWh weighs 10000.
    const auto register_ = [](const std::pair<uint32_t, uint32_t>& z) { return z.second * 10000u + z.first; };
    const auto& wahl = register_(erste) > register_(zweite) ? erste : zweite;
    m_Kal.kWh = wahl.first;
    m_Kal.mWh = wahl.second;
}

// ---------------------------------------------------------------- project file

void r500FunkWMZ::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                              d2aObjectList* towrite)
{
    r500FunkRahmen::SaveMembers(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib)
        return;
    (IstWaermezaehler() ? m_Frost : m_Faktor).Save(out);
    out.WriteStartElementAttributes("int");
    out.WriteAttribute("RGL500Version", m_Kal.version);
    out.WriteAttribute("TMax", m_Kal.tMax);
    out.WriteAttribute("DMax", m_Kal.dMax);
    out.WriteAttribute("TMin", m_Kal.tMin);
    out.WriteAttribute("DMin", m_Kal.dMin);
    out.WriteAttribute("Diff", m_Kal.diff);
    out.WriteAttribute("KWh", m_Kal.kWh);
    out.WriteAttribute(PTRNC_("16", "MWh"), m_Kal.mWh);
    out.WriteEndAttributes(true);
    out.WriteStartElementAttributes("bool");
    out.WriteAttribute("CalStat", m_Kal.calStat ? "true" : "false");
    out.WriteEndAttributes(true);
}

void r500FunkWMZ::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r500FunkRahmen::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    // The value is the one the file names: files of before kept the
    // antifreeze share as soon as one temperature had a source.
    const wxString name = in.GetEventType() == START_TAG ? in.GetAttributeValue("name") : wxString();
    r500Wert& wert = name == m_Frost.GetXmlName()    ? m_Frost
                     : name == m_Faktor.GetXmlName() ? m_Faktor
                     : IstWaermezaehler()            ? m_Frost
                                                     : m_Faktor;
    r500Rahmen::PruefeKind(in, "wert", wert.GetXmlName());
    if (wert.LoadImBereich(in) && &wert == &m_Frost && EineTemperaturGespeist())
        FrostAlsFaktor();

    in.Require(START_TAG, "int");
    Kalibrierung& k = m_Kal;
    const int32_t version = in.GetAttributeValueNumber<int32_t>("RGL500Version", 0);
    // A selector the controller does not know is taken as the older one.
    k.version = version == 0 ? 0 : 1;
    r500WmzLadeZahl(in, "TMax", k.tMax, -16384, 16383);
    r500WmzLadeZahl(in, "DMax", k.dMax, -16384, 16383);
    r500WmzLadeZahl(in, "TMin", k.tMin, -16384, 16383);
    r500WmzLadeZahl(in, "DMin", k.dMin, -16384, 16383);
    r500WmzLadeZahl(in, "Diff", k.diff, -16384, 16383);
    r500WmzLadeZahl(in, "KWh", k.kWh, 0, 9999);
    r500WmzLadeZahl(in, PTRNC_("16", "MWh"), k.mWh, 0, 32767);
    in.Next();
    in.Require(END_TAG, "int");
    in.Next();
    in.Require(START_TAG, "bool");
    k.calStat = in.GetAttributeValue("CalStat") == "true";
    in.Next();
    in.Require(END_TAG, "bool");
    in.Next();
}

void r500FunkWMZ::FrostAlsFaktor()
{
    // Earlier versions stored and sent the antifreeze share of a block with
    // one temperature fed, which the controller counts energy by: as the
    // factor the controller keeps what it got, and the next save writes it
    // as the factor it is.
    const uint8_t frost = m_Frost.GetWert();
    if (m_Faktor.IstImBereich(frost)) {
        m_Faktor.SetWert(frost);
        wxLogWarning(
            ZOTr("Der Wärmemengenzähler \"%s\" hat nur eine Temperatur mit Quelle und zählt Energie "
                 "mit dem Faktor. Der gespeicherte Frostschutz %d %% gilt als Faktor %d, den das Gerät "
                 "schon bisher erhielt; das nächste Speichern schreibt ihn als Faktor."),
            GetBez(), int(frost), int(frost));
        return;
    }
    wxLogWarning(
        ZOTr("Der Wärmemengenzähler \"%s\" hat nur eine Temperatur mit Quelle und zählt Energie mit "
             "dem Faktor. Der gespeicherte Frostschutz %d %% ist kein Faktor (erlaubt 1 bis 100); es "
             "gilt der Faktor %d."),
        GetBez(), int(frost), int(m_Faktor.GetWert()));
    ZoLoadNotes::ValueChanged();
}

// ---------------------------------------------------------------- documentation

void r500FunkWMZ::ZuText(DokuTextFile& doku) const
{
    // Its output variables drive no outputs: nothing to list of them.
    ZuTextEinVars(doku);
    ZuTextParameter(doku);
}

void r500FunkWMZ::ZuTextParameter(DokuTextFile& doku) const
{
    const Kalibrierung& k = m_Kal;
    if (IstWaermezaehler()) {
        doku.AddValue(0, wxGetTranslation("Frostschutz"), m_Frost.GetText());
        if (!m_Fluss.HatQuelle())
            doku.AddValue(0, wxGetTranslation("Durchfluss"), m_Fluss.GetWert().GetText());
        doku.AddHeading(0, wxGetTranslation("Kalibrierung"), true);
        const wxString untere = wxGetTranslation("untere"), obere = wxGetTranslation("obere");
        if (!k.calStat) {
            doku.AddText(1, wxGetTranslation("unkalibiriert"));
        } else if (k.version == 1) {
            doku.AddHeading(1, wxGetTranslation("Kalibriertemperatur"), true);
            doku.AddValue(2, untere, r500WmzHundertstel(k.tMin, PTR_("°C")));
            doku.AddValue(2, obere, r500WmzHundertstel(k.tMax, PTR_("°C")));
            doku.AddHeading(1, wxGetTranslation("Differenz"), true);
            doku.AddValue(2, untere, r500WmzHundertstel(k.dMin, PTR_("K")));
            doku.AddValue(2, obere, r500WmzHundertstel(k.dMax, PTR_("K")));
        } else {
            doku.AddValue(1, wxGetTranslation("Differenz"), r500WmzHundertstel(k.diff, PTR_("K")));
        }
    } else {
        doku.AddValue(0, wxGetTranslation("Faktor"), m_Faktor.GetText());
    }
    doku.AddValue(0, wxGetTranslation("Zählerstand"),
                  wxString::Format("%d MWh %.1f kWh", int(k.mWh), k.kWh / 10.0));
}

std::unique_ptr<r500DlgRahmen> r500FunkWMZ::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgWMZ>(parent);
}
