// The comparison block: members typed by the process quantity, tables,
// the check of its switching differences, documentation and dialog.
#include "Rgl500/FunkVergleich.h"

#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/sizer.h>

// Compares two analog inputs whose units depend on a selectable process quantity. SetProzgr is the
// centre: it looks the quantity up in r500VerglTabelle and gives the set value of input b and both
// switching differences their scale, unit and range. The quantity therefore has to be known before
// those values are interpreted, which is why the record takes it ahead of them and the XML list
// starts with it. The dialog holds no typing rules of its own; on a new quantity it passes its row
// values through a temporary block and SetProzgr.
wxIMPLEMENT_DYNAMIC_CLASS(r500FunkVergleich, r500FunkRahmen);

namespace
{

const char* const r500VerglPrGrTexte[] = {PTR_("dim.los"),
                                          PTRNCC_("16", "20", "Temperatur"),
                                          PTR_("Solarstr."),
                                          PTRNC_("22", "Zeit"),
                                          PTR_("Anzahl Imp."),
                                          PTR_("Wärmem.kWh"),
                                          PTR_("Wärmem.MWh"),
                                          PTRNCCC_("16", "20", "22", "Leistung"),
                                          PTRNCC_("16", "20", "Durchfluss"),
                                          PTRNC_("20", "Windgeschw."),
                                          PTRNC_("22", "Feuchte"),
                                          PTRNC_("16", "Druck")};

// Scale, unit and range of the set value and of the two differences for
// the quantities with one range each ("Temperatur" has its own types).
struct r500VerglTyp {
    // Handed on to SetTyp unchanged; min and max are raw bytes of the stored value, not numbers in
    // the unit.
    int skala, einheit;
    uint8_t min, max;
};
struct r500VerglTypen {
    r500VerglTyp wb, ein, aus;
};
// Indexed by the quantity's number, so the rows must keep the order of r500VerglPrGrTexte, and a
// new quantity needs an entry in both. In the rows with one range the limits of the off difference
// lie one below those of the on difference, 0 to 99 against 1 to 100 for "dim.los". An on
// difference above the off difference thus exists even at the ends.
const r500VerglTypen r500VerglTabelle[] = {
    {{5, 0, 0, 100}, {5, 0, 1, 100}, {5, 0, 0, 99}},      // dim.los
    {{16, 2, 0, 200}, {13, 3, 0, 127}, {13, 3, 0, 126}},  // Temperatur (two ranges, below)
    {{7, 13, 0, 200}, {5, 13, 1, 200}, {5, 13, 0, 199}},  // Solarstr.
    {{7, 6, 0, 250}, {5, 6, 1, 200}, {5, 6, 0, 199}},     // Zeit
    {{7, 17, 0, 250}, {5, 17, 1, 200}, {5, 17, 0, 199}},  // Anzahl Imp.
    {{7, 10, 0, 250}, {5, 10, 1, 200}, {5, 10, 0, 199}},  // Wärmem.kWh
    {{7, 11, 0, 250}, {5, 11, 1, 200}, {5, 11, 0, 199}},  // Wärmem.MWh
    {{7, 12, 0, 250}, {5, 12, 1, 200}, {5, 12, 0, 199}},  // Leistung
    {{8, 14, 0, 200}, {6, 14, 1, 200}, {6, 14, 0, 199}},  // Durchfluss
    {{5, 15, 0, 200}, {5, 15, 1, 100}, {5, 15, 0, 99}},   // Windgeschw.
    {{5, 1, 0, 100}, {13, 1, 0, 127}, {13, 1, 0, 126}},   // Feuchte (two ranges, below)
    {{3, 16, 0, 200}, {2, 16, 1, 199}, {2, 16, 0, 198}}}; // Druck

} // namespace

const r500Labels& r500WertVerglPrGr::Labels()
{
    // The count must match the text list and the rows of r500VerglTabelle, which SetProzgr indexes
    // with the same number.
    static const r500Labels labels{r500VerglPrGrTexte, 12};
    return labels;
}

r500WertVerglPrGr::r500WertVerglPrGr(const wxString& name, uint8_t wert) : r500WertEnum(name, wert, Labels())
{
}

// ---------------------------------------------------------------- block

r500FunkVergleich::r500FunkVergleich(bool mitPins)
    : r500FunkRahmen(Typ, 4), m_Wa(this, 1, "Wa", wxGetTranslation("Wert a"), r500EinVarTyp::Analog, true,
                                   r500BenTyp::Unmoeglich, r500Rahmen::Null()),
      m_Wb(this, 2, "Wb", wxGetTranslation("Wert b"), r500EinVarTyp::Analog, false, r500BenTyp::Sollwert,
           r500Wert(wxString(), 60, 16, 2, 0, 200, 206, 255)),
      m_DEin("DEin", 50, 13, 3, 0, 127, 129, 255), m_DAus("Daus", 0, 13, 3, 0, 126, 128, 255),
      m_Gr(this, 1, r500AusVarTyp::Schalt16, "Gr", wxGetTranslation("Wa > Wb + diff")),
      m_Kl(this, 2, r500AusVarTyp::Schalt16, "Kl", wxGetTranslation("Wa < Wb + diff"))
{
    BaueGlieder();
    if (mitPins)
        SetPins();
    // These three are the values SetProzgr gives a new type. Their start types carry the scales
    // and units of the "Temperatur" row.
    m_Wb.GetWert().SetVeraenderlich(true);
    m_DEin.SetVeraenderlich(true);
    m_DAus.SetVeraenderlich(true);
}

r500FunkVergleich::r500FunkVergleich(const r500FunkVergleich& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_Wa(src.m_Wa, this, nullptr), m_Wb(src.m_Wb, this, nullptr),
      m_PGr(src.m_PGr), m_DEin(src.m_DEin), m_DAus(src.m_DAus), m_Gr(src.m_Gr, this), m_Kl(src.m_Kl, this)
{
    // Rebuilt for the copy, since the entries point at members and must not lead back into src.
    BaueGlieder();
}

d2aObject* r500FunkVergleich::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkVergleich(*this, options, refs);
}

void r500FunkVergleich::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    g.ev = {&m_Fg, &m_Wa, &m_Wb};
    g.werte = {&m_PGr, &m_DEin, &m_DAus};
    g.av = {&m_Gr, &m_Kl};
    // The process quantity at 0x0C types the differences before it.
    g.satz = {Feld(0x00, m_DEin), Feld(0x01, m_DAus), Pruefung(0),
              Feld(0x02, m_Gr),   Feld(0x04, m_Kl),   Feld(0x06, m_Fg),
              Feld(0x08, m_Wa),   Feld(0x0A, m_Wb),   Vorab(Feld(0x0C, m_PGr))};
    // The quantity comes first: NachXmlWert retypes the other values as soon as it is loaded, so
    // the differences and the set value that follow meet their proper ranges. The sequence differs
    // from the record, where the quantity lies last.
    g.xml = {Xml(m_PGr), Xml(m_DEin), Xml(m_DAus), Xml(m_Gr), Xml(m_Kl), Xml(m_Fg), Xml(m_Wa), Xml(m_Wb)};
    PruefeTabellen();
}

const std::vector<r500PinZeile>& r500FunkVergleich::PinTabelle() const
{
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {true, 1, 1, "Wa", PTRNC_("20", "Wert a"), "20", 1},
        {true, 2, 2, "Wb", PTRNC_("20", "Wert b"), "20", 0},
        {false, 1, 0, "Gr", PTRNC_("16", "Wa > Wb + diff"), "16", 2},
        {false, 2, 2, "Kl", PTRNC_("16", "Wa < Wb + diff"), "16", 2}};
    return pins;
}

void r500FunkVergleich::SetProzgr(const r500Wert& q)
{
    // The argument may be the block's own member, as in NachXmlWert, or a foreign value, as in the
    // dialog; only the foreign one has to be copied in.
    if (&q != &m_PGr)
        m_PGr.SetWert(q.GetWert());
    const uint8_t p = q.GetWert();
    // The table has 12 rows, so numbers from 12 on stop here and the three types stay as they
    // were.
    if (p >= std::size(r500VerglTabelle)) {
        wxFAIL_MSG("Assert failure");
        return;
    }
    // Quantity 3, "Zeit", for example gives the set value scale 7, unit 6 and range 0 to 250, the
    // on difference scale 5 and range 1 to 200, and the off difference scale 5 and range 0 to 199.
    const r500VerglTypen& t = r500VerglTabelle[p];
    if (p == r500WertVerglPrGr::Temperatur)
        m_Wb.GetWert().SetTyp(r500Rahmen::T50200());
    else
        m_Wb.GetWert().SetTyp(t.wb.skala, t.wb.einheit, t.wb.min, t.wb.max);
    // Both quantities allow negative differences, kept as a second range. Read as signed bytes,
    // 129 to 255 are -127 to -1 and 128 to 255 are -128 to -1. The on difference thus spans -127
    // to 127 and the off difference -128 to 126, again one lower. The table supplies only scale
    // and unit here; the ranges are these literals.
    if (p == r500WertVerglPrGr::Temperatur || p == r500WertVerglPrGr::Feuchte) {
        m_DEin.SetTyp(t.ein.skala, t.ein.einheit, 0, 127, 129, 255);
        m_DAus.SetTyp(t.aus.skala, t.aus.einheit, 0, 126, 128, 255);
    } else {
        m_DEin.SetTyp(t.ein.skala, t.ein.einheit, t.ein.min, t.ein.max);
        m_DAus.SetTyp(t.aus.skala, t.aus.einheit, t.aus.min, t.aus.max);
    }
}

void r500FunkVergleich::PruefeBeimLesen(DatEeprom& ctx, const char* start, int)
{
    // The record has a single check, so its number is not needed.
    r500Rahmen::PruefeDiffPaar(ctx, start, *this, m_DEin, m_DAus, true);
}

void r500FunkVergleich::NachXmlWert(const r500Wert& wert)
{
    // Called with whichever value was loaded; identity by address picks out the quantity, and the
    // others change no types.
    if (&wert == &m_PGr)
        SetProzgr(m_PGr);
}

bool r500FunkVergleich::GetRam(int& a, int& b) const
{
    // Raises the caller's running totals and must not overwrite them.
    a += 1;
    b += 13;
    return true;
}

void r500FunkVergleich::ZuTextParameter(DokuTextFile& doku) const
{
    doku.AddValue(0, wxGetTranslation("Funk.gr."), m_PGr.GetText());
    // A connected source replaces the own set value, so that is listed only without one.
    if (!m_Wb.HatQuelle())
        doku.AddValue(0, wxGetTranslation("Wert b"), m_Wb.GetWert().GetText());
    doku.AddValue(0, wxGetTranslation("Diff. Ein"), m_DEin.GetText());
    doku.AddValue(0, wxGetTranslation("Diff. Aus"), m_DAus.GetText());
}

std::unique_ptr<r500DlgRahmen> r500FunkVergleich::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgVergleich>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgVergleich, r500DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r500DlgVergleich, r500DlgRahmen)
    EVT_COMBOBOX(r500DlgVergleich::IdPGr, r500DlgVergleich::OnProzgrChanged)
    EVT_COMBOBOX(r500DlgVergleich::IdDEin, r500DlgVergleich::OnDiffChanged)
    EVT_COMBOBOX(r500DlgVergleich::IdDAus, r500DlgVergleich::OnDiffChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    r500DlgVergleich::r500DlgVergleich(wxWindow* parent)
    : r500DlgRahmen(parent)
{
    r500DlgVergleich::CreateControls();
}

void r500DlgVergleich::CreateControls()
{
    // Pattern for the rows, built without pins and released at the end of this method.
    const d2aSmrtPtr<r500FunkVergleich> block = new r500FunkVergleich(false);
    r500FunkVergleich& vorlage = *block;
    NeueEinVarSeite(vorlage, 2);

    const auto label = [](const char* text) { return wxGetTranslation(text) + PTR_(":"); };
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    m_PGr = NeueJitZeile(par, vorlage, vorlage.GetPGr(), IdPGr, label("Funk.gr."),
                         ZOTextWidth(ZOTextWidthIndexForLetters(9)));
    const int breite = ZOTextWidth(ZOTW_STRAHLUNG4);
    // This row edits the own value of input 2, not a member of the block, so it is tied to the
    // input's number.
    m_Wb = NeueEigenwertZeile(GetPanel(SeiteParameter), par, 2, wxID_ANY, label(PTRNC_("20", "Wert b")),
                              breite, wxGetTranslation("E.V."));
    m_DEin = NeueJitZeile(par, vorlage, vorlage.GetDEin(), IdDEin, label("Diff. Ein"), breite);
    m_DAus = NeueJitZeile(par, vorlage, vorlage.GetDAus(), IdDAus, label("Diff. Aus"), breite);
    wxBoxSizer* aus = GetSeitenSizer(SeiteAusgaenge);
    NeueSchaltZeile(aus, vorlage, 1, wxGetTranslation("Wa > Wb + diff"));
    NeueSchaltZeile(aus, vorlage, 2, wxGetTranslation("Wa < Wb + diff"));
}

void r500DlgVergleich::UpdateStates()
{
    // Box and copy may both be absent; the row then stays enabled, as it does without a source.
    const r500EinVar* wb = GetEinVarBox(2) ? GetEinVarBox(2)->GetKopie() : nullptr;
    if (m_Wb)
        m_Wb->Enable(!(wb && wb->HatQuelle()));
}

void r500DlgVergleich::OnDiffChanged(wxCommandEvent& event)
{
    // Indexes in the value's choice order, second range first, that is
    // ascending numbers also for the two-range types.
    KoppleDiffPaar(*m_DEin, *m_DAus, event.GetId() == IdDEin, true);
}

void r500DlgVergleich::OnProzgrChanged(wxCommandEvent&)
{
    // A fresh block serves as go-between. The order matters: first the row contents go into it,
    // then SetProzgr changes the types, then the rows are filled again. Retyping before reading
    // would leave the block with its default values, and the user's entries would be replaced by
    // them.
    const d2aSmrtPtr<r500FunkVergleich> block = new r500FunkVergleich(false);
    m_Wb->GetWert(block->GetWb().GetWert());
    m_DEin->GetWert(block->GetDEin());
    m_DAus->GetWert(block->GetDAus());
    // The temporary only carries the chosen number; SetProzgr copies it into the block's own
    // quantity.
    block->SetProzgr(r500WertVerglPrGr("PGr", m_PGr->GetAuswahlWert()));
    m_Wb->SetWert(block->GetWb().GetWert());
    m_DEin->SetWert(block->GetDEin());
    m_DAus->SetWert(block->GetDAus());
    // Refilling the row of "Wert b" does not settle whether it may be edited; that depends on the
    // source of input 2, so it is decided anew.
    UpdateStates();
}
