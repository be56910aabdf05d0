// The time-switch block: members and tables on the block frame, which
// writes, reads, stores and copies its time programs; documentation and
// dialog.
#include "Rgl500/FunkSchaltuhr.h"

#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <tuple>

// Implements the time-switch block as tables for the frame, plus its parameter text and its
// dialog. Both constructors end up in BaueGlieder, which points the lists at the members of that
// very object; from then on the frame can write, read, save and copy it. The dialog builds its
// rows from a temporary block and enables them according to its own working copies. List positions
// matter across the code, as the dialog addresses inputs and outputs by number.
wxIMPLEMENT_DYNAMIC_CLASS(r500FunkSchaltuhr, r500FunkRahmen);

namespace
{

// The two blocking durations as days and a time of at most 23.5 hours.
constexpr int r500SchaltuhrSkalaTage = 5;
constexpr int r500SchaltuhrTage = 5;
constexpr int r500SchaltuhrSkalaDauer = 14;
constexpr int r500SchaltuhrDauer = 9;

wxString r500SchaltuhrTr(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}

} // namespace

r500FunkSchaltuhr::r500FunkSchaltuhr(bool mitPins)
    : r500FunkRahmen(Typ, 3),
      m_Block(this, 1, "Block", r500SchaltuhrTr(PTRNC_("16", "Blockadeeingang")), r500EinVarTyp::Digital,
              false, r500BenTyp::Unbenutzt, r500Rahmen::Egal()),
      m_ZeitProg(1, 1, 0, 5), m_Soll("Soll", 5, 5, 2, 0, 99),
      m_BedT("BedT", 0, r500SchaltuhrSkalaTage, r500SchaltuhrTage, 0, 31),
      m_BedS("BedS", 60, r500SchaltuhrSkalaDauer, r500SchaltuhrDauer, 0, 202),
      m_BlT("BlT", 0, r500SchaltuhrSkalaTage, r500SchaltuhrTage, 0, 31),
      m_BlS("BlS", 60, r500SchaltuhrSkalaDauer, r500SchaltuhrDauer, 0, 202),
      m_SollAus(this, 2, r500AusVarTyp::KeinAusgang, "Soll",
                r500SchaltuhrTr(PTRNCCC_("16", "20", "22", "Sollwert"))),
      m_Stat(this, 1, r500AusVarTyp::Schalt16, "Stat", r500SchaltuhrTr(PTRNC_("16", "Zeitbed. erfüllt")))
{
    // Has to wait until the members are constructed, and comes in the constructor body so that
    // PruefeTabellen sees this class's lists.
    BaueGlieder();
    if (mitPins)
        SetPins();
}

// Inputs and outputs receive this as their new owner, while plain values are simply copied.
// m_Glieder is deliberately absent from the list: its pointers would lead into src, so it is
// filled anew.
r500FunkSchaltuhr::r500FunkSchaltuhr(const r500FunkSchaltuhr& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_Block(src.m_Block, this, nullptr), m_ZeitProg(src.m_ZeitProg),
      m_Soll(src.m_Soll), m_BedT(src.m_BedT), m_BedS(src.m_BedS), m_BlT(src.m_BlT), m_BlS(src.m_BlS),
      m_SollAus(src.m_SollAus, this), m_Stat(src.m_Stat, this)
{
    BaueGlieder();
}

d2aObject* r500FunkSchaltuhr::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkSchaltuhr(*this, options, refs);
}

void r500FunkSchaltuhr::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    // The position is the input number: 0 for Fg and 1 for Block, which the dialog uses in
    // NeueEinVarZeile and GetEinVarBox.
    g.ev = {&m_Fg, &m_Block};
    g.werte = {&m_Soll, &m_BedT, &m_BedS, &m_BlT, &m_BlS};
    // Stat comes first because it was constructed as output 1 and m_SollAus as output 2; GetAV(1)
    // must give Stat.
    g.av = {&m_Stat, &m_SollAus};
    // Each duration stores its time byte before its days: 0x08 and 0x09 for the condition, 0x0A
    // and 0x0B for the blocking. The first and last entries only reserve the time program's areas,
    // which the frame fills itself.
    g.satz = {ZeitProgKonf(),      Feld(0x01, m_Stat), Feld(0x03, m_Fg),   Feld(0x05, m_Soll),
              Feld(0x06, m_Block), Feld(0x08, m_BedS), Feld(0x09, m_BedT), Feld(0x0A, m_BlS),
              Feld(0x0B, m_BlT),   ZeitProgDaten()};
    g.xml = {Xml(m_Stat), Xml(m_Fg),   Xml(m_Soll), Xml(m_Block),
             Xml(m_BedS), Xml(m_BedT), Xml(m_BlS),  Xml(m_BlT)};
    // Comes last, since it checks the record table just filled.
    PruefeTabellen();
}

const std::vector<r500PinZeile>& r500FunkSchaltuhr::PinTabelle() const
{
    // Built once and shared by all blocks of this class. PinText translates the texts each time
    // pins are set.
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {true, 1, 1, "Block", PTRNC_("16", "Blockadeeingang"), "16", 0},
        {false, 1, 1, "Stat", PTRNC_("16", "Zeitbed. erfüllt"), "16", 2},
        {false, 2, 0, "Soll", PTRNCCC_("16", "20", "22", "Sollwert"), "16", 1}};
    return pins;
}

// Adds this block's share to the caller's running totals and lets the time program go on with the
// same two variables, whose result is passed back.
bool r500FunkSchaltuhr::GetRam(int& a, int& b) const
{
    a += 7;
    b += 12;
    return m_ZeitProg.GetRam(a, b);
}

void r500FunkSchaltuhr::ZuTextParameter(DokuTextFile& doku) const
{
    m_ZeitProg.ZuText(doku, 0);
    // Listed only while the time program works with setpoints, the same condition that enables the
    // field in the dialog.
    if (m_ZeitProg.m_MitSollwert.GetWert())
        doku.AddValue(0, r500SchaltuhrTr(PTR_("Sollwert wenn ZP nicht erfüllt")), m_Soll.GetText());
    // Without a source on the blocking input both durations have no effect worth listing, so they
    // are left out; UpdateStates disables them likewise.
    if (m_Block.HatQuelle()) {
        doku.AddValue(0, r500SchaltuhrTr(PTR_("Min.Zeit Blockadebed.")),
                      m_BedT.GetText() + " " + m_BedS.GetText());
        doku.AddValue(0, r500SchaltuhrTr(PTR_("Blockierz. Schaltuhr")),
                      m_BlT.GetText() + " " + m_BlS.GetText());
    }
}

std::unique_ptr<r500DlgRahmen> r500FunkSchaltuhr::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgSchaltuhr>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgSchaltuhr, r500DlgFunktion);

r500DlgSchaltuhr::r500DlgSchaltuhr(wxWindow* parent) : r500DlgRahmen(parent)
{
    // Named with its class because virtual calls in a constructor don't reach further derived
    // classes anyway.
    r500DlgSchaltuhr::CreateControls();
}

void r500DlgSchaltuhr::CreateControls()
{
    // Only serves as a pattern for the rows and needs no pins. The values of the block being
    // edited arrive later through Fuellen.
    const d2aSmrtPtr<r500FunkSchaltuhr> block = new r500FunkSchaltuhr(false);
    r500FunkSchaltuhr& v = *block;
    wxBoxSizer* eing = GetSeitenSizer(SeiteEingaenge);
    NeueEinVarZeile(0, eing, v, 0);
    NeueEinVarZeile(1, eing, v, 1);

    const int b = FromDIP(5);
    wxPanel* panel = GetPanel(SeiteParameter);
    auto* spalte = new wxBoxSizer(wxVERTICAL);
    GetSeitenSizer(SeiteParameter)->Add(spalte, 0, wxALIGN_CENTER_HORIZONTAL);
    NeuerZeitProgKnopf(spalte, v, wxALIGN_CENTER_HORIZONTAL);
    m_Soll = NeueJitZeile(spalte, v, v.GetSoll(), wxID_ANY,
                          r500SchaltuhrTr(PTR_("Sollwert wenn ZP nicht erfüllt")) + PTR_(":"),
                          ZOTextWidth(ZOTW_TEMPERATUR));
    const int dauer = ZOTextWidth(ZOTextWidthIndexForLetters(4));
    size_t n = 0;
    for (const auto& [titel, tage, zeit] :
         {std::tuple{PTR_("Min.Zeit Blockadebedingung"), &v.GetBedT(), &v.GetBedS()},
          std::tuple{PTR_("Blockierzeit Schaltuhr"), &v.GetBlT(), &v.GetBlS()}}) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, r500SchaltuhrTr(titel));
        spalte->Add(box, 0, wxEXPAND | wxALL, b);
        auto* grid = new wxGridSizer(2);
        box->Add(grid, 0, wxEXPAND);
        // Fills m_Blockade in the order BedT, BedS, BlT, BlS, so days sit at 0 and 2 and times at
        // 1 and 3.
        m_Blockade[n++] = NeueJitZeile(grid, v, *tage, wxID_ANY, wxString(), dauer);
        m_Blockade[n++] = NeueJitZeile(grid, v, *zeit, wxID_ANY, wxString(), dauer);
    }

    NeueSchaltZeile(GetSeitenSizer(SeiteAusgaenge), v, 1, r500SchaltuhrTr(PTRNC_("16", "Zeitbed. erfüllt")));
}

void r500DlgSchaltuhr::UpdateStates()
{
    // Reads the dialog's own time program, so the field follows a change made there before the
    // block itself is updated.
    if (m_Soll && GetZeitProg())
        m_Soll->Enable(GetZeitProg()->m_MitSollwert.GetWert() != 0);
    const r500EinVarBox* box = GetEinVarBox(1);
    // A missing box or copy counts as no source and disables the four duration fields.
    const bool blockade = box && box->GetKopie() && box->GetKopie()->HatQuelle();
    for (r500WertJitBox* zeile : m_Blockade)
        if (zeile)
            zeile->Enable(blockade);
}
