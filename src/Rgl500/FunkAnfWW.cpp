// The hot-water-demand block: members, tables, the difference check on
// reading, documentation and dialog.
#include "Rgl500/FunkAnfWW.h"

#include "Rgl500/DataAusVarBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500FunkAnfWW, r500FunkRahmen);

// With mitPins false the block gets its members and tables but no pins, which is enough for the
// dialog's template block. The number given to each variable must match the one used in PinTabelle
// and in the dialog's rows. Inputs run from 1 because m_Fg, a member of the base, stands first in
// the list of inputs.
r500FunkAnfWW::r500FunkAnfWW(bool mitPins)
    : r500FunkRahmen(Typ, 6), m_WW(this, 1, "WW", wxGetTranslation("Warmwassertemperatur"),
                                   r500EinVarTyp::Analog, true, r500BenTyp::Unmoeglich, r500Rahmen::Null()),
      m_Soll(this, 2, "Soll", wxGetTranslation("Solltemperatur"), r500EinVarTyp::Analog, false,
             r500BenTyp::Sollwert, r500Wert("Soll", 50, 5, 2, 0, 99)),
      m_Ext(this, 3, "Ext", wxGetTranslation("Externer Schalter"), r500EinVarTyp::Digital, false,
            r500BenTyp::Unbenutzt, r500Rahmen::Egal()),
      m_ZeitProg(2, 2, 0, 50), m_WwMin("WwMin", 40, 5, 2, 0, 99), m_DEin("DEin", 0, 13, 3, 0, 126, 128, 255),
      m_DAus("DAus", 40, 13, 3, 0, 127, 129, 255), m_Br("Br", 100, 5, 1, 20, 100),
      m_EffS(this, 1, r500AusVarTyp::KeinAusgang, "EffS", wxGetTranslation("eff. Solltemp.")),
      m_Anf(this, 2, r500AusVarTyp::Schalt16, "Anf", wxGetTranslation("Anforderung")),
      m_Unb(this, 3, r500AusVarTyp::Unbenutzt, "Unb", wxGetTranslation("Anford.Aus")),
      m_BrAus(this, 4, r500AusVarTyp::Drehzahl, "Br", wxGetTranslation("Brennerleistung")),
      m_Spei(this, 5, r500AusVarTyp::KeinAusgang, "Spei", wxGetTranslation("Solltemp."))
{
    BaueGlieder();
    if (mitPins)
        SetPins();
}

// Each variable is copied with the new block as its owner, while plain values and the time
// programs are simply copied. The tables hold the addresses of members, so the copy builds its
// own; entries taken over from src would still lead into src.
r500FunkAnfWW::r500FunkAnfWW(const r500FunkAnfWW& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_WW(src.m_WW, this, nullptr), m_Soll(src.m_Soll, this, nullptr),
      m_Ext(src.m_Ext, this, nullptr), m_ZeitProg(src.m_ZeitProg), m_WwMin(src.m_WwMin), m_DEin(src.m_DEin),
      m_DAus(src.m_DAus), m_Br(src.m_Br), m_EffS(src.m_EffS, this), m_Anf(src.m_Anf, this),
      m_Unb(src.m_Unb, this), m_BrAus(src.m_BrAus, this), m_Spei(src.m_Spei, this)
{
    BaueGlieder();
}

d2aObject* r500FunkAnfWW::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkAnfWW(*this, options, refs);
}

// Every instance must list its members in the same order. The dialog finds a value's index in a
// template block and later uses that index on the block being edited, so m_DAus has to be entry 2
// of werte in both.
void r500FunkAnfWW::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    g.ev = {&m_Fg, &m_WW, &m_Soll, &m_Ext};
    g.werte = {&m_WwMin, &m_DEin, &m_DAus, &m_Br};
    // The outputs m_EffS, m_Unb and m_Spei appear here but neither in the record nor in the XML
    // list, so these tables store nothing for them.
    g.av = {&m_EffS, &m_Anf, &m_Unb, &m_BrAus, &m_Spei};
    // The check entry stands behind both difference fields because PruefeBeimLesen compares the
    // two values and needs them read. An offset must leave room for the field before it: m_Anf at
    // 0x05 takes two bytes, so m_BrAus follows at 0x07.
    g.satz = {ZeitProgKonf(),   Feld(0x01, m_WwMin), Feld(0x02, m_DEin), Feld(0x03, m_DAus),
              Pruefung(0),      Feld(0x04, m_Br),    Feld(0x05, m_Anf),  Feld(0x07, m_BrAus),
              Feld(0x08, m_Fg), Feld(0x0A, m_WW),    Feld(0x0C, m_Soll), Feld(0x0E, m_Ext),
              ZeitProgDaten()};
    g.xml = {Xml(m_WwMin), Xml(m_DEin), Xml(m_DAus), Xml(m_Br),   Xml(m_Anf),
             Xml(m_BrAus), Xml(m_Fg),   Xml(m_WW),   Xml(m_Soll), Xml(m_Ext)};
    PruefeTabellen();
}

// The second entry of a line is the variable's number from the constructor. Output 3, m_Unb, has
// no line and so no pin. The table is built on the first call and shared by all blocks of this
// type.
const std::vector<r500PinZeile>& r500FunkAnfWW::PinTabelle() const
{
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {true, 1, 1, "WW", PTRNCC_("16", "20", "Warmwassertemp."), "20", 1},
        {true, 2, 2, "Soll", PTRNCC_("16", "20", "Solltemp."), "20", 0},
        {true, 3, 3, "Ext", PTRNC_("16", "Externer Schalter"), "16", 0},
        {false, 1, 0, "EffS", PTRNC_("16", "eff. Solltemp."), "16", 1},
        {false, 2, 2, "Anf", PTRNC_("16", "Anforderung"), "16", 2},
        {false, 4, 4, "Br", PTRNC_("16", "Br.Leistung"), "16", 3},
        {false, 5, 1, "Spei", PTRNCC_("16", "20", "Solltemp."), "16", 1}};
    return pins;
}

// Adds to the caller's sums instead of setting them, so both must hold a valid count on entry. The
// time programs add their share last and decide the result.
bool r500FunkAnfWW::GetRam(int& a, int& b) const
{
    a += 8;
    b += 16;
    return m_ZeitProg.GetRam(a, b);
}

// The unnamed number can be ignored, as the record table holds a single check. 0x02 is the offset
// of m_DEin in BaueGlieder and has to move with that field. The closing false is also what
// OnDiffChoice passes for this pair.
void r500FunkAnfWW::PruefeBeimLesen(DatEeprom& ctx, const char* start, int)
{
    r500Rahmen::PruefeDiffPaar(ctx, start + 0x02, *this, m_DEin, m_DAus, false);
}

// Output 4 is m_BrAus; its short text replaces the base's here, and all other numbers keep the
// base's text.
wxString r500FunkAnfWW::AusVarDokuText(int n) const
{
    return n == 4 ? wxGetTranslation("Br.Leistung") : r500FunkRahmen::AusVarDokuText(n);
}

wxString r500FunkAnfWW::AusVarDokuLabel(int n) const
{
    return n == 4 ? wxGetTranslation("Drehz.Ausg.") : r500FunkRahmen::AusVarDokuLabel(n);
}

void r500FunkAnfWW::ZuTextParameter(DokuTextFile& doku) const
{
    doku.AddHeading(0, wxGetTranslation("Warmwassertemperatur"), true);
    // The own set value counts only while the input has no source, so a fed input leaves this line
    // out of the documentation.
    if (!m_Soll.HatQuelle())
        doku.AddValue(1, wxGetTranslation("T.WW.Soll"), m_Soll.GetWert().GetText());
    m_ZeitProg.ZuText(doku, 1);
    doku.AddValue(1, wxGetTranslation("T.WW.Min"), m_WwMin.GetText());
    doku.AddValue(1, wxGetTranslation("Diff. Ein"), m_DEin.GetText());
    doku.AddValue(1, wxGetTranslation("Diff. Aus"), m_DAus.GetText());
    doku.AddValue(0, wxGetTranslation("Br.Leistung"), m_Br.GetText());
}

// The dialog is made without the block's data; Fuellen has to bring the values in before it is
// shown. The caller owns the dialog.
std::unique_ptr<r500DlgRahmen> r500FunkAnfWW::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgAnfWW>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgAnfWW, r500DlgFunktion);

r500DlgAnfWW::r500DlgAnfWW(wxWindow* parent) : r500DlgRahmen(parent)
{
    r500DlgAnfWW::CreateControls();
}

void r500DlgAnfWW::CreateControls()
{
    // A block with default values serves as template for the rows and goes away at the end of this
    // method. The row lists therefore keep numbers and indices rather than pointers into it.
    const d2aSmrtPtr<r500FunkAnfWW> block = new r500FunkAnfWW(false);
    r500FunkAnfWW& v = *block;
    wxBoxSizer* eing = GetSeitenSizer(SeiteEingaenge);
    NeueEinVarZeile(0, eing, v, 0);
    auto* evGrid = new wxGridSizer(2);
    eing->Add(evGrid, 0, wxALIGN_CENTER_HORIZONTAL);
    NeueEinVarZeile(1, evGrid, v, 1);
    NeueEinVarZeile(2, evGrid, v, 2);
    NeueEinVarZeile(3, eing, v, 3);

    const int b = FromDIP(5);
    const int breite = ZOTextWidth(ZOTW_TEMPERATUR);
    wxPanel* panel = GetPanel(SeiteParameter);
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    auto* ww = NeueGruppe(par, wxGetTranslation("Warmwassertemperatur"), 0, wxALIGN_CENTER_HORIZONTAL);
    auto* grid = new wxFlexGridSizer(2, 0, b);
    grid->AddGrowableCol(0);
    grid->AddGrowableCol(1);
    ww->Add(grid, 0, wxEXPAND);
    // This row edits the own value of input 2, the set temperature, and not an entry of werte.
    // "E.V." is the text handed over for the inactive state, which UpdateStates controls.
    m_Soll = NeueEigenwertZeile(panel, grid, 2, wxID_ANY, ZeilenLabel("T.WW.Soll"), breite,
                                wxGetTranslation("E.V."));
    m_DEin = NeueJitZeile(grid, v, v.GetDEin(), IdDEin, ZeilenLabel("Diff. Ein"), breite);
    NeuerZeitProgKnopf(grid, v);
    m_DAus = NeueJitZeile(grid, v, v.GetDAus(), IdDAus, ZeilenLabel("Diff. Aus"), breite);
    NeueJitZeile(grid, v, v.GetWwMin(), wxID_ANY, ZeilenLabel("T.WW.Min"), breite);
    // Five items leave the sixth cell of the two-column grid empty; the spacer fills it.
    grid->AddSpacer(b / 5);
    NeueJitZeile(par, v, v.GetBr(), wxID_ANY, ZeilenLabel(PTRNC_("16", "Brennerleistung")), breite);

    wxBoxSizer* aus = GetSeitenSizer(SeiteAusgaenge);
    NeueSchaltZeile(aus, v, 2, wxGetTranslation("Anforderung"));
    // This box is created directly and not by NeueSchaltZeile, so it is missing from the base's
    // row lists and Fuellen below has to supply it.
    m_BrBox = new r500AusDrehBox(GetPanel(SeiteAusgaenge), v.GetBrAus(), wxGetTranslation("Brennerleistung"));
    aus->Add(m_BrBox, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, b);

    for (int id : {IdDEin, IdDAus})
        Bind(wxEVT_COMBOBOX, &r500DlgAnfWW::OnDiffChoice, this, id);
}

// The block must be an r500FunkAnfWW, as the cast does not check it. The burner box is set even
// when the base reports a failure, and the base's result is passed on.
bool r500DlgAnfWW::Fuellen(r500FunkRahmen& funk)
{
    const bool ok = r500DlgRahmen::Fuellen(funk);
    m_BrBox->SetAusVar(static_cast<r500FunkAnfWW&>(funk).GetBrAus());
    return ok;
}

void r500DlgAnfWW::UpdateStates()
{
    // Box 2 shows the set temperature input. What counts is the box's working copy, so the row
    // follows the choice in the dialog before anything is written to the block. The test of m_Soll
    // covers a call made before the row exists.
    const r500EinVarBox* box = GetEinVarBox(2);
    if (m_Soll)
        m_Soll->Enable(!(box && box->GetKopie() && box->GetKopie()->HatQuelle()));
}

void r500DlgAnfWW::OnDiffChoice(wxCommandEvent& event)
{
    // The row just changed wins and the other follows. With "Diff. Ein" moved to index 45 and
    // "Diff. Aus" at 40, the latter goes to 45; with "Diff. Aus" moved to 10 and "Diff. Ein" at
    // 20, the former stays and "Diff. Ein" drops to 10.
    KoppleDiffPaar(*m_DEin, *m_DAus, event.GetId() == IdDEin, false);
}
