// The solar-control block: members, tables, the check of its switching
// differences, documentation and dialog.
#include "Rgl500/FunkSolReg.h"

#include "Rgl500/DataAusVarBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

// Builds the solar-control block from its temperature inputs, limits, switching differences and
// outputs, and describes them to the base class as tables of pointers in m_Glieder. Record,
// project file and check on reading work through these tables, so the block itself adds just the
// hooks the tables can't express. The dialog lays out its rows from a temporary block and couples
// the two difference rows, much as the check on reading compares the two stored values. Whether
// the limiting input has a source decides, in documentation and dialog alike, if its limit and
// hysteresis count.
wxIMPLEMENT_DYNAMIC_CLASS(r500FunkSolReg, r500FunkRahmen);

// The number after this is the variable's index in its table: the inputs 1 to 3 follow m_Fg at 0,
// the outputs start at 1. Both differences have two ranges with a gap of one number between them:
// DKRE takes 0 to 127 and 129 to 255, DKRA 0 to 126 and 128 to 255.
r500FunkSolReg::r500FunkSolReg(bool mitPins)
    : r500FunkRahmen(Typ, 4), m_Koll(this, 1, "Koll", wxGetTranslation("Kollektortemperatur"),
                                     r500EinVarTyp::Analog, true, r500BenTyp::Unmoeglich, r500Rahmen::Null()),
      m_Ref(this, 2, "Ref", wxGetTranslation("Referenztemperatur"), r500EinVarTyp::Analog, true,
            r500BenTyp::Unmoeglich, r500Rahmen::Null()),
      m_Beg(this, 3, "Beg", wxGetTranslation("Begrenzungstemperatur"), r500EinVarTyp::Analog, false,
            r500BenTyp::Unbenutzt, r500Rahmen::Egal()),
      m_DKRE("DKRE", 70, 13, 3, 0, 127, 129, 255), m_DKRA("DKRA", 40, 13, 3, 0, 126, 128, 255),
      m_KTMax("KTMax", 130, 5, 2, 90, 200), m_KTMHy("KTMHy", 100, 12, 3, 5, 115),
      m_RTMax("RTMax", 70, 5, 2, 0, 150), m_RTMHy("RTMHy", 30, 12, 3, 5, 115),
      m_BTMax("BTMax", 70, 5, 2, 0, 150), m_BTMHy("BTMHy", 30, 12, 3, 5, 115),
      m_Sol(this, 1, r500AusVarTyp::Schalt16, "Sol", wxGetTranslation("Solarkreis")),
      m_Max(this, 2, r500AusVarTyp::KeinAusgang, "Max", wxGetTranslation("Max. Begr."))
{
    BaueGlieder();
    if (mitPins)
        SetPins();
}

r500FunkSolReg::r500FunkSolReg(const r500FunkSolReg& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_Koll(src.m_Koll, this, nullptr), m_Ref(src.m_Ref, this, nullptr),
      m_Beg(src.m_Beg, this, nullptr), m_DKRE(src.m_DKRE), m_DKRA(src.m_DKRA), m_KTMax(src.m_KTMax),
      m_KTMHy(src.m_KTMHy), m_RTMax(src.m_RTMax), m_RTMHy(src.m_RTMHy), m_BTMax(src.m_BTMax),
      m_BTMHy(src.m_BTMHy), m_Sol(src.m_Sol, this), m_Max(src.m_Max, this)
{
    // The tables are built anew instead of being taken from src, because their pointers would
    // still lead to the members of src.
    BaueGlieder();
}

d2aObject* r500FunkSolReg::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkSolReg(*this, options, refs);
}

// A new member has to be entered in the list of its kind and, if it is stored, in both g.satz and
// g.xml. m_Max, declared as KeinAusgang, stands in g.av but in neither of the stored tables.
void r500FunkSolReg::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    g.ev = {&m_Fg, &m_Koll, &m_Ref, &m_Beg};
    g.werte = {&m_DKRE, &m_DKRA, &m_KTMax, &m_KTMHy, &m_RTMax, &m_RTMHy, &m_BTMax, &m_BTMHy};
    g.av = {&m_Sol, &m_Max};
    // Values take one byte and variables two, so m_Sol at 0x08 is followed by m_Fg at 0x0A.
    // Pruefung(0) has to stand after both differences, since PruefeBeimLesen compares the two
    // values just read.
    g.satz = {Feld(0x00, m_DKRE),  Feld(0x01, m_DKRA),  Pruefung(0),         Feld(0x02, m_KTMax),
              Feld(0x03, m_KTMHy), Feld(0x04, m_RTMax), Feld(0x05, m_RTMHy), Feld(0x06, m_BTMax),
              Feld(0x07, m_BTMHy), Feld(0x08, m_Sol),   Feld(0x0A, m_Fg),    Feld(0x0C, m_Koll),
              Feld(0x0E, m_Ref),   Feld(0x10, m_Beg)};
    g.xml = {Xml(m_DKRE),  Xml(m_DKRA), Xml(m_KTMax), Xml(m_KTMHy), Xml(m_RTMax), Xml(m_RTMHy), Xml(m_BTMax),
             Xml(m_BTMHy), Xml(m_Sol),  Xml(m_Fg),    Xml(m_Koll),  Xml(m_Ref),   Xml(m_Beg)};
    PruefeTabellen();
}

// The first number of a row is the variable's index, the second its place among the pins of its
// side. They differ for the outputs: Max is output 2 at place 0, Sol output 1 at place 1. The
// table is built on the first call and shared by all blocks, so it may hold nothing that belongs
// to one block.
const std::vector<r500PinZeile>& r500FunkSolReg::PinTabelle() const
{
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {true, 1, 1, "Koll", PTRC_("20", "Kollektortemp."), "20", 1},
        {true, 2, 2, "Ref", PTRC_("20", "Referenztemp."), "20", 1},
        {true, 3, 3, "Beg", PTRC_("20", "Begrenzungstemp."), "20", 0},
        {false, 1, 1, "Sol", PTRC_("16", "Solarkreis Ein"), "16", 2},
        {false, 2, 0, "Max", PTRNC_("16", "Max. Begr."), "16", 1}};
    return pins;
}

// The check number goes unused because the record table has a single Pruefung entry.
void r500FunkSolReg::PruefeBeimLesen(DatEeprom& ctx, const char* start, int)
{
    r500Rahmen::PruefeDiffPaar(ctx, start, *this, m_DKRE, m_DKRA, true);
}

// Adds to the caller's totals instead of setting them. The 18 matches the record: the last
// variable starts at 0x10 and takes two bytes.
bool r500FunkSolReg::GetRam(int& a, int& b) const
{
    a += 8;
    b += 18;
    return true;
}

wxString r500FunkSolReg::AusVarDokuText(int n) const
{
    return n == 1 ? wxGetTranslation("Solarkreis") : r500FunkRahmen::AusVarDokuText(n);
}

void r500FunkSolReg::ZuTextParameter(DokuTextFile& doku) const
{
    const auto gruppe = [&doku](const char* titel, const char* label, const r500Wert& max,
                                const r500Wert& hy) {
        doku.AddHeading(0, wxGetTranslation(wxString::FromUTF8(titel)), true);
        doku.AddValue(1, wxGetTranslation(wxString::FromUTF8(label)), max.GetText());
        doku.AddValue(1, wxGetTranslation("Hysterese"), hy.GetText());
    };
    gruppe("Kollektortemperatur", PTR_("T.Koll.Max"), m_KTMax, m_KTMHy);
    gruppe("Referenztemperatur", "T.Ref.Max", m_RTMax, m_RTMHy);
    doku.AddHeading(0, wxGetTranslation("Differenz Koll. - Ref."), true);
    doku.AddValue(1, wxGetTranslation("Diff. Ein"), m_DKRE.GetText());
    doku.AddValue(1, wxGetTranslation("Diff. Aus"), m_DKRA.GetText());
    // Without a source for the limiting input its limit and hysteresis have no effect to document,
    // so the group is left out. UpdateStates disables the same two rows in the dialog.
    if (m_Beg.HatQuelle())
        gruppe("Begrenzungstemperatur", PTR_("T.Beg.Max"), m_BTMax, m_BTMHy);
}

std::unique_ptr<r500DlgRahmen> r500FunkSolReg::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgSolReg>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgSolReg, r500DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r500DlgSolReg, r500DlgRahmen)
    EVT_COMBOBOX(r500DlgSolReg::IdDKRE, r500DlgSolReg::OnDiffChoice)
    EVT_COMBOBOX(r500DlgSolReg::IdDKRA, r500DlgSolReg::OnDiffChoice)
wxEND_EVENT_TABLE()
    // clang-format on

    r500DlgSolReg::r500DlgSolReg(wxWindow* parent)
    : r500DlgRahmen(parent)
{
    r500DlgSolReg::CreateControls();
}

void r500DlgSolReg::CreateControls()
{
    // The block serves as a pattern for the rows and is gone when this method ends; it needs no
    // pins.
    const d2aSmrtPtr<r500FunkSolReg> block = new r500FunkSolReg(false);
    r500FunkSolReg& vorlage = *block;
    wxBoxSizer* seite = GetSeitenSizer(SeiteEingaenge);
    NeueEinVarZeile(0, seite, vorlage, 0);
    auto* paar = new wxGridSizer(2, 0, 0);
    seite->Add(paar, 0, wxALIGN_CENTER_HORIZONTAL);
    NeueEinVarZeile(1, paar, vorlage, 1);
    NeueEinVarZeile(2, paar, vorlage, 2);
    NeueEinVarZeile(3, seite, vorlage, 3);

    const int breite = ZOTextWidth(ZOTW_TEMPERATUR);
    // With two columns the groups fill the grid in the order of creation: collector and reference
    // above, difference and limit below.
    auto* grid = new wxGridSizer(2, 0, 0);
    GetSeitenSizer(SeiteParameter)->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL);
    const auto gruppe = [this, grid](const char* titel) {
        return NeueGruppe(grid, wxGetTranslation(wxString::FromUTF8(titel)), 0, wxEXPAND);
    };
    auto* koll = gruppe("Kollektortemperatur");
    NeueJitZeile(koll, vorlage, vorlage.GetKTMax(), wxID_ANY, ZeilenLabel(PTR_("T.Koll.Max")), breite);
    NeueJitZeile(koll, vorlage, vorlage.GetKTMHy(), wxID_ANY, ZeilenLabel("Hysterese"), breite);
    auto* ref = gruppe("Referenztemperatur");
    NeueJitZeile(ref, vorlage, vorlage.GetRTMax(), wxID_ANY, ZeilenLabel("T.Ref.Max"), breite);
    NeueJitZeile(ref, vorlage, vorlage.GetRTMHy(), wxID_ANY, ZeilenLabel("Hysterese"), breite);
    auto* diff = gruppe("Differenz Koll. - Ref.");
    // These two rows need their own ids, by which the event table finds them, and are kept as
    // members for OnDiffChoice. The rows of the limiting input are kept for UpdateStates; the
    // others are not needed again here.
    m_DKRE = NeueJitZeile(diff, vorlage, vorlage.GetDKRE(), IdDKRE, ZeilenLabel("Diff. Ein"), breite);
    m_DKRA = NeueJitZeile(diff, vorlage, vorlage.GetDKRA(), IdDKRA, ZeilenLabel("Diff. Aus"), breite);
    auto* beg = gruppe("Begrenzungstemperatur");
    m_BTMax =
        NeueJitZeile(beg, vorlage, vorlage.GetBTMax(), wxID_ANY, ZeilenLabel(PTR_("T.Beg.Max")), breite);
    m_BTMHy = NeueJitZeile(beg, vorlage, vorlage.GetBTMHy(), wxID_ANY, ZeilenLabel("Hysterese"), breite);

    NeueSchaltZeile(GetSeitenSizer(SeiteAusgaenge), vorlage, 1, wxGetTranslation("Solarkreis"));
}

// Looks at the copy held by the input box, so a source changed in the dialog counts before the
// block is updated. The null checks allow a call before the rows exist; without a box or copy the
// rows are disabled.
void r500DlgSolReg::UpdateStates()
{
    const r500EinVarBox* box = GetEinVarBox(3);
    const bool beg = box && box->GetKopie() && box->GetKopie()->HatQuelle();
    if (m_BTMax)
        m_BTMax->Enable(beg);
    if (m_BTMHy)
        m_BTMHy->Enable(beg);
}

void r500DlgSolReg::OnDiffChoice(wxCommandEvent& event)
{
    // One handler serves both rows. The id tells the coupling which of the two the user has just
    // changed.
    KoppleDiffPaar(*m_DKRE, *m_DKRA, event.GetId() == IdDKRE, true);
}
