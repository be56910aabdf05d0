// The circulation block: members, tables, the difference check on reading,
// documentation and dialog with its mode rule.
#include "Rgl500/FunkZirku.h"

#include "Rgl500/DataAusVarBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500FunkZirku, r500FunkRahmen);

namespace
{

// The position is the mode number: 0 time, 1 pulse, 2 both. The radio ids and the mask bits in the
// dialog count the same way, so reordering the texts would shift them all.
const char* const r500ZirkModusTexte[] = {PTRNC_("22", "Zeit"), PTR_("Puls"), PTR_("Zeit/Puls")};

// Returns a fresh value each time, so the inputs that use it do not share one. It differs from the
// plain Egal value in being set to 1.
r500Wert r500ZirkuEgal()
{
    r500Wert egal(r500Rahmen::Egal());
    egal.SetWert(1);
    return egal;
}

// Together with the next function this splits the three modes: mode 0 passes only here, mode 1
// only there, and mode 2 passes both. Documentation and dialog both use the pair, so they agree on
// what applies.
bool r500ZirkuMitZeit(int modus)
{
    return modus != r500ZirkModus::Puls;
}

bool r500ZirkuMitPuls(int modus)
{
    return modus != r500ZirkModus::Zeit;
}

} // namespace

const r500Labels& r500ZirkModus::Labels()
{
    // The 3 has to equal the number of entries in r500ZirkModusTexte.
    static const r500Labels labels{r500ZirkModusTexte, 3};
    return labels;
}

r500ZirkModus::r500ZirkModus(const wxString& name, uint8_t wert) : r500WertEnum(name, wert, Labels()) {}

// The numbers 1 to 4 given to the inputs and 1 and 2 given to the outputs recur in the pin table
// and in the dialog, so they have to be changed together.
r500FunkZirku::r500FunkZirku(bool mitPins)
    : r500FunkRahmen(Typ, 5), m_RL(this, 1, "RL", wxGetTranslation(wxString::FromUTF8("Rücklauftemperatur")),
                                   r500EinVarTyp::Analog, true, r500BenTyp::Unmoeglich, r500Rahmen::Null()),
      m_WW(this, 2, "WW", wxGetTranslation("Warmwassertemperatur"), r500EinVarTyp::Analog, false,
           r500BenTyp::Unbenutzt, r500ZirkuEgal()),
      m_Soll(this, 3, "Soll", wxGetTranslation("Solltemp. Zirku."), r500EinVarTyp::Analog, false,
             r500BenTyp::Sollwert, r500Wert("Soll", 50, 5, 2, 0, 99)),
      m_Spei(this, 4, "Spei", wxGetTranslation("Speichertemperatur"), r500EinVarTyp::Analog, false,
             r500BenTyp::Unbenutzt, r500ZirkuEgal()),
      m_ZeitProg(2, 2, 0, 50), m_Mod("Mod"), m_DEin("DEin", 0, 13, 3, 0, 126, 128, 255),
      m_DAus("DAus", 50, 13, 3, 0, 127, 129, 255), m_DDEin("dDEin", 20, 12, 3, 0, 100),
      m_Lauf("Lauf", 90, 14, 0, 0, 127), m_Int("Int", 10, 5, 7, 0, 120),
      m_DVerm("DVerm", 80, 13, 3, 0, 125, 129, 255), m_SpMin("SpMin", 30, 5, 2, 0, 99),
      m_Stat(this, 1, r500AusVarTyp::Schalt16, "Stat", wxGetTranslation("Status Zirku.")),
      m_Eff(this, 2, r500AusVarTyp::KeinAusgang, "Eff", wxGetTranslation("eff. ZRLSolltemp."))
{
    BaueGlieder();
    if (mitPins)
        SetPins();
}

r500FunkZirku::r500FunkZirku(const r500FunkZirku& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_RL(src.m_RL, this, nullptr), m_WW(src.m_WW, this, nullptr),
      m_Soll(src.m_Soll, this, nullptr), m_Spei(src.m_Spei, this, nullptr), m_ZeitProg(src.m_ZeitProg),
      m_Mod(src.m_Mod), m_DEin(src.m_DEin), m_DAus(src.m_DAus), m_DDEin(src.m_DDEin), m_Lauf(src.m_Lauf),
      m_Int(src.m_Int), m_DVerm(src.m_DVerm), m_SpMin(src.m_SpMin), m_Stat(src.m_Stat, this),
      m_Eff(src.m_Eff, this)
{
    // The tables lead to members of one particular block, so the copy fills its own after its
    // members have been built.
    BaueGlieder();
}

d2aObject* r500FunkZirku::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkZirku(*this, options, refs);
}

void r500FunkZirku::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    // The position equals the input number, from 0 for the enable input to 4 for m_Spei.
    g.ev = {&m_Fg, &m_RL, &m_WW, &m_Soll, &m_Spei};
    g.werte = {&m_Mod, &m_DEin, &m_DAus, &m_DDEin, &m_Lauf, &m_Int, &m_DVerm, &m_SpMin};
    g.av = {&m_Stat, &m_Eff};
    // The order counts, not just the offsets: Pruefung(0) stands behind m_DEin and m_DAus because
    // the check needs both values read. The time program's configuration opens the list and its
    // data closes it. Output and inputs take two bytes each, from 0x07 to 0x12, and the last two
    // values follow at 0x13 and 0x14.
    g.satz = {ZeitProgKonf(),     Feld(0x01, m_Mod),   Feld(0x02, m_DEin),  Feld(0x03, m_DAus),
              Pruefung(0),        Feld(0x04, m_DDEin), Feld(0x05, m_Lauf),  Feld(0x06, m_Int),
              Feld(0x07, m_Stat), Feld(0x09, m_Fg),    Feld(0x0B, m_RL),    Feld(0x0D, m_WW),
              Feld(0x0F, m_Soll), Feld(0x11, m_Spei),  Feld(0x13, m_DVerm), Feld(0x14, m_SpMin),
              ZeitProgDaten()};
    // m_Eff is missing here and in the record above: it is listed as an output only and has no
    // setting to store.
    g.xml = {Xml(m_Mod), Xml(m_DEin), Xml(m_DAus), Xml(m_DDEin), Xml(m_Lauf), Xml(m_Int),   Xml(m_Stat),
             Xml(m_Fg),  Xml(m_RL),   Xml(m_WW),   Xml(m_Soll),  Xml(m_Spei), Xml(m_DVerm), Xml(m_SpMin)};
    PruefeTabellen();
}

const std::vector<r500PinZeile>& r500FunkZirku::PinTabelle() const
{
    // One table serves all blocks of this kind, so it holds fixed texts and numbers only.
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {true, 1, 1, "RL", PTRC_("20", "Rücklauftemp."), "20", 1},
        {true, 2, 2, "WW", PTRNCC_("16", "20", "Warmwassertemp."), "20", 0},
        {true, 3, 3, "Soll", PTRNC_("20", "Solltemp. Zirku."), "20", 0},
        {true, 4, 4, "Spei", PTRC_("20", "Speichertemp."), "20", 0},
        {false, 1, 1, "Stat", PTRNC_("16", "Status Zirku."), "16", 2},
        {false, 2, 0, "Eff", PTRNC_("16", "eff. ZRLSolltemp."), "16", 1}};
    return pins;
}

// Adds the block's fixed share to the caller's sums, then lets the time program add its own to the
// same sums. The time program's result is passed on as the answer.
bool r500FunkZirku::GetRam(int& a, int& b) const
{
    a += 9;
    b += 21;
    return m_ZeitProg.GetRam(a, b);
}

void r500FunkZirku::PruefeBeimLesen(DatEeprom& ctx, const char* start, int)
{
    // 0x02 is the offset of m_DEin in the record, with m_DAus in the byte after it, so the address
    // points at the pair in the image. If the two move in g.satz, this offset has to move too.
    r500Rahmen::PruefeDiffPaar(ctx, start + 0x02, *this, m_DEin, m_DAus, false);
}

wxString r500FunkZirku::AusVarDokuText(int n) const
{
    return n == 1 ? wxGetTranslation("Zirkulation") : r500FunkRahmen::AusVarDokuText(n);
}

// Lists only the settings that apply to the block as it is connected and set. In pulse mode with
// neither m_Soll nor m_Spei connected, the time program and the mixing protection are left out,
// while the own setpoint, both differences and the pulse values appear.
void r500FunkZirku::ZuTextParameter(DokuTextFile& doku) const
{
    const auto wert = [&doku](int spalte, const char* label, const r500Wert& w) {
        doku.AddValue(spalte, wxGetTranslation(wxString::FromUTF8(label)), w.GetText());
    };
    const int modus = m_Mod.GetWert();
    wert(0, "Betrieb", m_Mod);
    doku.AddHeading(0, wxGetTranslation(wxString::FromUTF8(PTR_("Zirku.Rücklauf"))), true);
    // A connected source takes the place of the input's own value, so that value is printed only
    // when there is none.
    if (!m_Soll.HatQuelle())
        wert(1, PTR_("T.Zrl.Soll"), m_Soll.GetWert());
    if (r500ZirkuMitZeit(modus))
        m_ZeitProg.ZuText(doku, 1);
    wert(1, "Diff. Ein", m_DEin);
    wert(1, "Diff. Aus", m_DAus);
    if (r500ZirkuMitPuls(modus)) {
        doku.AddHeading(0, wxGetTranslation("Pulsbetrieb"), true);
        wert(1, PTR_("dDiff.Ein"), m_DDEin);
        wert(1, "Laufzeit", m_Lauf);
        wert(1, "Pausenzeit", m_Int);
    }
    // The mixing protection works from the storage temperature, so its limits mean nothing without
    // a source at that input. The dialog enables its rows by the same condition.
    if (m_Spei.HatQuelle()) {
        doku.AddHeading(0, wxGetTranslation("Vermisch. Schutz"), true);
        wert(1, PTR_("T.Sp.Min"), m_SpMin);
        wert(1, PTR_("Diff. Verm."), m_DVerm);
    }
}

std::unique_ptr<r500DlgRahmen> r500FunkZirku::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgZirku>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgZirku, r500DlgFunktion);

r500DlgZirku::r500DlgZirku(wxWindow* parent) : r500DlgRahmen(parent)
{
    r500DlgZirku::CreateControls();
}

void r500DlgZirku::CreateControls()
{
    // Used only to build the rows and released at the end of this method; the real values come in
    // through Fuellen.
    const d2aSmrtPtr<r500FunkZirku> block = new r500FunkZirku(false);
    r500FunkZirku& v = *block;
    NeueEinVarSeite(v, 2);

    const int b = FromDIP(5);
    const int temp = ZOTextWidth(ZOTW_TEMPERATUR);
    const int dauer = ZOTextWidth(ZOTW_ZEIT);
    wxPanel* panel = GetPanel(SeiteParameter);
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    m_Betrieb = NeueRadioZeile(par, v, v.GetMod(), IdBetrieb, wxGetTranslation("Betrieb"));
    auto* grid = new wxFlexGridSizer(3, 0, 0);
    for (int i = 0; i < 3; ++i)
        grid->AddGrowableCol(i);
    par->Add(grid, 0, wxEXPAND);
    const auto box = [panel, grid, b](const char* titel) {
        auto* s = new wxStaticBoxSizer(wxVERTICAL, panel, wxGetTranslation(wxString::FromUTF8(titel)));
        grid->Add(s, 1, wxEXPAND | wxALL, b);
        return s;
    };
    wxSizer* ruecklauf = box(PTR_("Zirku. Rücklauf"));
    // The 3 is the number of the setpoint input: this row edits that input's own value, not a
    // separate parameter.
    m_Soll = NeueEigenwertZeile(panel, ruecklauf, 3, wxID_ANY, ZeilenLabel(PTR_("T.zrl.Soll")), temp);
    m_ZeitProgKnopf = NeuerZeitProgKnopf(ruecklauf, v);
    m_DEin = NeueJitZeile(ruecklauf, v, v.GetDEin(), IdDEin, ZeilenLabel("Diff. Ein"), temp);
    m_DAus = NeueJitZeile(ruecklauf, v, v.GetDAus(), IdDAus, ZeilenLabel("Diff. Aus"), temp);
    wxSizer* puls = box("Pulsbetrieb");
    // Kept together because SetModus enables or disables these three rows as a group.
    m_Puls = {NeueJitZeile(puls, v, v.GetDDEin(), wxID_ANY, ZeilenLabel(PTR_("dDIFF_ein")), dauer),
              NeueJitZeile(puls, v, v.GetLauf(), wxID_ANY, ZeilenLabel("Laufzeit"), dauer),
              NeueJitZeile(puls, v, v.GetInt(), wxID_ANY, ZeilenLabel("Pausenzeit"), dauer)};
    wxSizer* verm = box("Vermisch. Schutz");
    // UpdateStates switches this pair together, depending on the storage temperature input.
    m_Verm = {NeueJitZeile(verm, v, v.GetSpMin(), wxID_ANY, ZeilenLabel(PTR_("T.sp.Min")), temp),
              NeueJitZeile(verm, v, v.GetDVerm(), wxID_ANY, ZeilenLabel(PTR_("Diff. Verm.")), temp)};

    NeueSchaltZeile(GetSeitenSizer(SeiteAusgaenge), v, 1, wxGetTranslation("Zirkulation"));

    // Consecutive ids let OnBetrieb recover the mode by subtraction: IdBetrieb + 2 is mode 2.
    for (int i = 0; i < 3; ++i)
        Bind(wxEVT_RADIOBUTTON, &r500DlgZirku::OnBetrieb, this, IdBetrieb + i);
    for (int id : {IdDEin, IdDAus})
        Bind(wxEVT_COMBOBOX, &r500DlgZirku::OnDiff, this, id);
}

bool r500DlgZirku::Fuellen(r500FunkRahmen& funk)
{
    const bool ok = r500DlgRahmen::Fuellen(funk);
    // SetModus has to come before UpdateStates, which may force the time mode. The other way
    // round, a stored pulse mode would enable the pulse rows again although the hot-water input
    // has no source.
    SetModus(static_cast<r500FunkZirku&>(funk).GetMod().GetWert());
    UpdateStates();
    return ok;
}

// Adapts the rows to a mode but does not move the radio selection. In mode 2 both the pulse rows
// and the time program button are enabled.
void r500DlgZirku::SetModus(int modus)
{
    for (r500WertJitBox* zeile : m_Puls)
        zeile->Enable(r500ZirkuMitPuls(modus));
    m_ZeitProgKnopf->Enable(r500ZirkuMitZeit(modus));
}

void r500DlgZirku::UpdateStates()
{
    // The input page is built before the mode row, so a call during construction may find no row
    // yet and has nothing to adjust.
    if (!m_Betrieb)
        return;
    const auto gespeist = [this](int nr) {
        // Asks the dialog's working copy of the input, so a source picked or removed here takes
        // effect before OK. A missing box or copy counts as not connected.
        const r500EinVarBox* box = GetEinVarBox(nr);
        return box && box->GetKopie() && box->GetKopie()->HatQuelle();
    };
    for (r500WertJitBox* zeile : m_Verm)
        zeile->Enable(gespeist(4));
    // The own setpoint can be edited only if no source feeds input 3 and the time program has
    // m_MitSollwert switched off. Without a time program the row stays disabled.
    m_Soll->Enable(!gespeist(3) && GetZeitProg() && !GetZeitProg()->m_MitSollwert.GetWert());
    if (gespeist(2)) {
        // One bit per mode, so 0x7 permits all three. The current selection is left alone.
        m_Betrieb->EnableMaske(0x7);
        return;
    }
    // Without the hot-water temperature the programs alone run the pump.
    m_Betrieb->SetIndex(r500ZirkModus::Zeit);
    // 0x1 leaves only mode 0. The selection was moved there first, so it never rests on a disabled
    // button. Connecting the input again frees the other modes but does not bring back the earlier
    // choice.
    m_Betrieb->EnableMaske(0x1);
    SetModus(r500ZirkModus::Zeit);
}

void r500DlgZirku::OnBetrieb(wxCommandEvent& event)
{
    SetModus(event.GetId() - IdBetrieb);
}

void r500DlgZirku::OnDiff(wxCommandEvent& event)
{
    // The third argument tells which of the two boxes the user changed: true for m_DEin, false for
    // m_DAus.
    KoppleDiffPaar(*m_DEin, *m_DAus, event.GetId() == IdDEin, false);
}
