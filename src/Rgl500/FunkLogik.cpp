// The logic block: members, tables, the input count, memory need,
// documentation and dialog.
#include "Rgl500/FunkLogik.h"

#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/sizer.h>

// Keeps a logic block with a selectable function, a row of equal digital inputs and a result that
// is also available inverted. The inputs are an array filled by a helper, and the tables are
// extended in loops over AnzEingaenge. AnzUpdate derives the input count from the connected
// sources, and GetRam bases the memory need on it, so the count has to be current before the need
// is asked for.
wxIMPLEMENT_DYNAMIC_CLASS(r500FunkLogik, r500FunkRahmen);

namespace
{

// Labels states the length as 4, so an added text needs that number raised too.
const char* const r500LogikFunkTexte[] = {PTRNC_("Pin", "Aus"), PTRNC_("22", "Oder"), PTRNC_("22", "Und"),
                                          PTRNC_("22", "Flip Flop")};

// The array index k starts at 0 but the input numbers at 1, because Fg holds number 0. Index 0
// thus becomes EV1.
r500EinVar r500LogikEingang(r500FunkLogik* funk, size_t k)
{
    const int n = int(k) + 1;
    return r500EinVar(funk, n, wxString::Format("EV%d", n),
                      wxGetTranslation("Eingangsvariable") + wxString::Format(" %d", n),
                      r500EinVarTyp::Digital, false, r500BenTyp::Unbenutzt, r500Rahmen::Egal());
}

} // namespace

const r500Labels& r500WertLogikFunk::Labels()
{
    static const r500Labels labels{r500LogikFunkTexte, 4};
    return labels;
}

r500WertLogikFunk::r500WertLogikFunk(const wxString& name, uint8_t wert) : r500WertEnum(name, wert, Labels())
{
}

r500FunkLogik::r500FunkLogik(bool mitPins)
    : r500FunkRahmen(Typ, 7),
      m_EV(r500Rahmen::Reihe<AnzEingaenge>([this](size_t k) { return r500LogikEingang(this, k); })),
      m_Anz("Anz", 1, 5, 0, 1, 6), m_F("F", 1),
      m_Erg(this, 1, r500AusVarTyp::Schalt16, "Erg", wxGetTranslation("Ergebnis")),
      m_Inv(this, 2, r500AusVarTyp::Schalt16, "Inv", wxGetTranslation("Inverses Ergebnis"))
{
    BaueGlieder();
    if (mitPins)
        SetPins();
}

// The array is rebuilt element by element, since each input must name this block as its owner.
r500FunkLogik::r500FunkLogik(const r500FunkLogik& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_EV(r500Rahmen::Reihe<AnzEingaenge>([this, &src](size_t k) {
          return r500EinVar(src.m_EV[k], this, nullptr);
      })),
      m_Anz(src.m_Anz), m_F(src.m_F), m_Erg(src.m_Erg, this), m_Inv(src.m_Inv, this)
{
    BaueGlieder();
}

d2aObject* r500FunkLogik::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkLogik(*this, options, refs);
}

void r500FunkLogik::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    g.ev = {&m_Fg};
    for (r500EinVar& ev : m_EV)
        g.ev.push_back(&ev);
    g.werte = {&m_Anz, &m_F};
    g.av = {&m_Erg, &m_Inv};
    g.satz = {Feld(0x00, m_Anz), Feld(0x01, m_F), Feld(0x02, m_Erg), Feld(0x04, m_Inv), Feld(0x06, m_Fg)};
    // The inputs start at 0x40, apart from the other fields, and take two bytes each: EV1 lies at
    // 0x40, EV2 at 0x42 and EV6 at 0x4A.
    for (int n = 1; n <= AnzEingaenge; ++n)
        g.satz.push_back(Feld(0x40 + 2 * (n - 1), m_EV[size_t(n - 1)]));
    g.xml = {Xml(m_Anz), Xml(m_F), Xml(m_Erg), Xml(m_Inv), Xml(m_Fg)};
    for (r500EinVar& ev : m_EV)
        g.xml.push_back(Xml(ev));
    PruefeTabellen();
}

const std::vector<r500PinZeile>& r500FunkLogik::PinTabelle() const
{
    // The lambda runs once, at the first call, so that the input rows can be added in a loop. The
    // keys equal the names r500LogikEingang forms, and the input number at the end of a row tells
    // the otherwise equal labels apart.
    static const std::vector<r500PinZeile> pins = [] {
        std::vector<r500PinZeile> p = {{true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0}};
        static const char* const keys[] = {"EV1", "EV2", "EV3", "EV4", "EV5", "EV6"};
        for (int n = 1; n <= AnzEingaenge; ++n)
            p.push_back({true, n, n, keys[n - 1], PTRNCC_("16", "20", "Eingangsvariable"), "16", 0, n});
        p.push_back({false, 1, 0, "Erg", PTRNC_("16", "Ergebnis"), "16", 2});
        // Right-hand row 1 stays free.
        p.push_back({false, 2, 2, "Inv", PTRC_("16", "Inv. Ergebnis"), "16", 2});
        return p;
    }();
    return pins;
}

// Finds the highest connected input number, not how many are connected. Sources on EV1 and EV4
// give 4, so the gap counts too. With no source the count stays 1, the lowest value m_Anz allows.
void r500FunkLogik::AnzUpdate()
{
    int anz = 1;
    for (int n = 1; n <= AnzEingaenge; ++n)
        if (m_EV[size_t(n - 1)].HatQuelle())
            anz = n;
    m_Anz.SetWert(uint8_t(anz));
}

bool r500FunkLogik::GetRam(int& a, int& b) const
{
    a += 2;
    // Each counted input adds two: a count of 1 gives 10, a count of 4 gives 16 and the full six
    // give 20.
    b += 8 + 2 * m_Anz.GetWert();
    return true;
}

wxString r500FunkLogik::AusVarDokuText(int n) const
{
    // Only 1 and 2 exist as output numbers, so anything but 1 means the inverse.
    return wxGetTranslation(n == 1 ? PTRNC_("16", "Ergebnis") : PTR_("Inv.Ergebnis"));
}

void r500FunkLogik::ZuTextParameter(DokuTextFile& doku) const
{
    doku.AddValue(0, wxGetTranslation("Funktion"), m_F.GetText());
}

std::unique_ptr<r500DlgRahmen> r500FunkLogik::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgLogik>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgLogik, r500DlgFunktion);

r500DlgLogik::r500DlgLogik(wxWindow* parent) : r500DlgRahmen(parent)
{
    r500DlgLogik::CreateControls();
}

void r500DlgLogik::CreateControls()
{
    // Labels and choices come from a block of this class.
    const d2aSmrtPtr<r500FunkLogik> block = new r500FunkLogik(false);
    r500FunkLogik& vorlage = *block;
    NeueEinVarSeite(vorlage, 3);
    m_Funktion = NeueRadioZeile(GetSeitenSizer(SeiteParameter), vorlage, vorlage.GetFunk(), IdFunktion,
                                wxGetTranslation("Funktion"));
    wxBoxSizer* aus = GetSeitenSizer(SeiteAusgaenge);
    // The numbers 1 and 2 are those m_Erg and m_Inv received in the constructor.
    NeueSchaltZeile(aus, vorlage, 1, wxGetTranslation("Ergebnis"));
    NeueSchaltZeile(aus, vorlage, 2, wxGetTranslation("Inverses Ergebnis"));
}
