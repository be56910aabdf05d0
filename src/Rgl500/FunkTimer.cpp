// The timer block: members, tables, the trigger's use kind by the mode,
// documentation and dialog.
#include "Rgl500/FunkTimer.h"

#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

// Describes the timer to its base class through tables of member pointers, so that one set of
// members serves the binary record, the XML element, the documentation and the dialog. Both
// constructors call BaueGlieder, because these pointers belong to one object. The mode governs the
// rest: after a record is read or XML is loaded, FolgeModus derives the trigger's use kind from
// it, and the dialog applies the same TriggerBenTyp to the copy held in its input box. The on time
// has two roles, pulse length outside "Astabil" and on phase within it, so documentation and
// dialog branch on the mode.
wxIMPLEMENT_DYNAMIC_CLASS(r500FunkTimer, r500FunkRahmen);

namespace
{

const char* const r500TimerFlankeTexte[] = {PTR_("Pos/Neg"), PTR_("Positiv"), PTR_("Negativ")};
// The position of a text is the number of its mode, so a new mode belongs at the end; the count
// given in Labels() has to grow with the list.
const char* const r500TimerModusTexte[] = {PTRNC_("22", "Impuls"),       PTRNC_("22", "Nachlaufzeit"),
                                           PTRNC_("22", "Verzögerung"),  PTRNC_("22", "Mindestlaufz."),
                                           PTRNC_("22", "Blockadezeit"), PTRNC_("22", "Astabil")};

// On and off time: durations up to 48 h.
r500Wert r500TimerZeit(const char* name)
{
    return r500Wert(name, 0, r500Skalen::Dauer, 9, 0, 251);
}

} // namespace

const r500Labels& r500WertTimerFlanke::Labels()
{
    static const r500Labels labels{r500TimerFlankeTexte, 3};
    return labels;
}

r500WertTimerFlanke::r500WertTimerFlanke(const wxString& name, uint8_t wert)
    : r500WertEnum(name, wert, Labels())
{
}

const r500Labels& r500WertTimerModus::Labels()
{
    static const r500Labels labels{r500TimerModusTexte, 6};
    return labels;
}

r500WertTimerModus::r500WertTimerModus(const wxString& name, uint8_t wert)
    : r500WertEnum(name, wert, Labels())
{
}

r500FunkTimer::r500FunkTimer(bool mitPins)
    : r500FunkRahmen(Typ, 4), m_Trig(this, 1, "Trig", wxGetTranslation("Triggereingang"),
                                     r500EinVarTyp::Digital, false, r500BenTyp::AusEin, r500WertAusEin()),
      m_Verh(this, 2, "Verh", wxGetTranslation(wxString::FromUTF8(PTRNC_("20", "Tastverhältnis"))),
             r500EinVarTyp::Analog, false, r500BenTyp::Sollwert, r500Wert("Tast", 100, 5, 1, 0, 100)),
      m_Flank("Flank"), m_Retr("Retr"), m_Mod("Mod"), m_Ein(r500TimerZeit(PTRNC_("Pin", "Ein"))),
      m_Aus(r500TimerZeit(PTRNC_("Pin", "Aus"))),
      m_Ausg(this, 1, r500AusVarTyp::Schalt16, "Ausg", wxGetTranslation("Timerausg.")),
      m_Inv(this, 2, r500AusVarTyp::Schalt16, "Inv", wxGetTranslation("Inv. Timerausg."))
{
    BaueGlieder();
    // The dialog passes false, as it needs the block only as a pattern for its rows.
    if (mitPins)
        SetPins();
}

r500FunkTimer::r500FunkTimer(const r500FunkTimer& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_Trig(src.m_Trig, this, nullptr),
      m_Verh(src.m_Verh, this, nullptr), m_Flank(src.m_Flank), m_Retr(src.m_Retr), m_Mod(src.m_Mod),
      m_Ein(src.m_Ein), m_Aus(src.m_Aus), m_Ausg(src.m_Ausg, this), m_Inv(src.m_Inv, this)
{
    // The tables hold addresses of members, so the copy builds its own; taken over from src they
    // would lead to the members of src.
    BaueGlieder();
}

d2aObject* r500FunkTimer::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkTimer(*this, options, refs);
}

void r500FunkTimer::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    g.ev = {&m_Fg, &m_Trig, &m_Verh};
    g.werte = {&m_Flank, &m_Retr, &m_Mod, &m_Ein, &m_Aus};
    g.av = {&m_Ausg, &m_Inv};
    // Byte 0x01 is shared by three values: edge in bits 0 to 1, retrigger in bit 2, mode in bits 3
    // to 7. Edge 1, retrigger 1 and mode 5 give 1 + 4 + 40 = 45, that is 0x2D. A wider value here
    // would run into its neighbour.
    g.satz = {Feld(0x00, m_Ein),       Bits(0x01, m_Flank, 0, 1), Bits(0x01, m_Retr, 2, 2),
              Bits(0x01, m_Mod, 3, 7), Feld(0x02, m_Ausg),        Feld(0x04, m_Inv),
              Feld(0x06, m_Fg),        Feld(0x08, m_Trig),        Feld(0x0A, m_Aus),
              Feld(0x0B, m_Verh)};
    g.xml = {Xml(m_Ein), Xml(m_Flank), Xml(m_Retr), Xml(m_Mod), Xml(m_Ausg),
             Xml(m_Inv), Xml(m_Fg),    Xml(m_Trig), Xml(m_Aus), Xml(m_Verh)};
    PruefeTabellen();
}

const std::vector<r500PinZeile>& r500FunkTimer::PinTabelle() const
{
    // Built once and shared by all timer blocks, so it may hold nothing that belongs to one
    // object. The second column repeats the numbers given to the inputs and outputs in the
    // constructor.
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {true, 1, 1, "Trig", PTRNC_("16", "Triggereingang"), "16", 0},
        {true, 2, 2, "Verh", PTRNC_("20", "Tastverhältnis"), "20", 0},
        {false, 1, 0, "Ausg", PTRNC_("16", "Timerausgang"), "16", 2},
        {false, 2, 2, "Inv", PTRNC_("16", "Inv. Timerausg."), "16", 2}};
    return pins;
}

bool r500FunkTimer::GetRam(int& a, int& b) const
{
    // Adds to what the caller has summed so far; an assignment would drop the share of the blocks
    // counted before.
    a += 4;
    b += 13;
    return true;
}

// Static, so that the dialog can ask for a mode the user has just picked and no block holds yet.
uint8_t r500FunkTimer::TriggerBenTyp(int modus)
{
    return modus == r500WertTimerModus::Astabil ? r500BenTyp::Unbenutzt : r500BenTyp::AusEin;
}

void r500FunkTimer::FolgeModus()
{
    m_Trig.SetBenTyp(TriggerBenTyp(m_Mod.GetWert()));
}

void r500FunkTimer::NachLesen(DatEeprom&, const char*)
{
    // The use kind is derived and not a field of the record, so it can be set only once the mode
    // bits are in.
    FolgeModus();
}

void r500FunkTimer::NachLaden()
{
    FolgeModus();
}

wxString r500FunkTimer::AusVarDokuText(int n) const
{
    if (n == 1)
        return wxGetTranslation("Timerausgang");
    return n == 2 ? wxGetTranslation("Inv.Ausgang") : r500FunkRahmen::AusVarDokuText(n);
}

void r500FunkTimer::ZuTextParameter(DokuTextFile& doku) const
{
    const auto wert = [&doku](int spalte, const char* label, const r500Wert& w) {
        doku.AddValue(spalte, wxGetTranslation(wxString::FromUTF8(label)), w.GetText());
    };
    const int modus = m_Mod.GetWert();
    wert(0, "Modus", m_Mod);
    if (modus == r500WertTimerModus::Impuls)
        wert(0, "Flanke", m_Flank);
    // "Astabil" needs both phases, on and off. The other modes have one duration, which is the on
    // time under the label "Impulszeit"; the off time is then left out.
    if (modus == r500WertTimerModus::Astabil) {
        doku.AddHeading(0, wxGetTranslation("Impulszeit"), true);
        wert(1, PTRNC_("Pin", "Ein"), m_Ein);
        wert(1, PTRNC_("Pin", "Aus"), m_Aus);
    } else {
        wert(0, "Retriggern", m_Retr);
        wert(0, "Impulszeit", m_Ein);
    }
    // With a source connected the ratio comes from there, and the block's own value would mislead
    // the reader.
    if (!m_Verh.HatQuelle())
        wert(0, PTR_("Tastverh."), m_Verh.GetWert());
}

std::unique_ptr<r500DlgRahmen> r500FunkTimer::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgTimer>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgTimer, r500DlgFunktion);

r500DlgTimer::r500DlgTimer(wxWindow* parent) : r500DlgRahmen(parent)
{
    r500DlgTimer::CreateControls();
}

void r500DlgTimer::CreateControls()
{
    // A pattern block that supplies the values and inputs the rows are built from; the smart
    // pointer releases it at the end of this method.
    const d2aSmrtPtr<r500FunkTimer> block = new r500FunkTimer(false);
    r500FunkTimer& v = *block;
    NeueEinVarSeite(v, 2);

    const int breite = ZOTextWidth(ZOTextWidthIndexForLetters(13));
    wxPanel* panel = GetPanel(SeiteParameter);
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    m_Modus = NeueJitZeile(par, v, v.GetMod(), IdModus, ZeilenLabel("Modus"), breite);
    auto* trigger = NeueGruppe(par, wxGetTranslation("Trigger"), 0, wxEXPAND);
    m_Flanke = NeueJitZeile(trigger, v, v.GetFlank(), wxID_ANY, ZeilenLabel("Flanke"), breite);
    m_Retr = NeueJitZeile(trigger, v, v.GetRetr(), IdRetr, ZeilenLabel("Retriggern"), breite);
    auto* zeit = NeueGruppe(par, wxGetTranslation("Impulszeit"), 0, wxEXPAND);
    // "Dauer" and "Ein" both show the on time. UpdateStates enables one of them at a time, and
    // Lesen decides which of the two counts.
    m_Dauer = NeueJitZeile(zeit, v, v.GetEin(), 11121, ZeilenLabel(PTR_("Dauer")), breite);
    m_Ein = NeueJitZeile(zeit, v, v.GetEin(), 11122, ZeilenLabel(PTRNC_("Pin", "Ein")), breite);
    m_Aus = NeueJitZeile(zeit, v, v.GetAus(), 11122, ZeilenLabel(PTRNC_("Pin", "Aus")), breite);
    m_Tast = NeueEigenwertZeile(panel, par, 2, 11122, ZeilenLabel(PTR_("Tastverh.")), breite,
                                wxGetTranslation("E.V."));

    wxSizer* aus = GetSeitenSizer(SeiteAusgaenge);
    NeueSchaltZeile(aus, v, 1, wxGetTranslation("Timerausg."));
    NeueSchaltZeile(aus, v, 2, wxGetTranslation("Inv. Timerausg."));

    Bind(wxEVT_COMBOBOX, &r500DlgTimer::OnModus, this, IdModus);
}

int r500DlgTimer::Modus() const
{
    // Before the row exists the answer is 0, the first entry of the mode list.
    return m_Modus ? m_Modus->GetAuswahlWert() : 0;
}

bool r500DlgTimer::Fuellen(r500FunkRahmen& funk)
{
    const bool ok = r500DlgRahmen::Fuellen(funk);
    // Filling the rows from code raises no combo box event in wxWidgets, so the states are brought
    // up to date here, even when the base class reports a failure.
    UpdateStates();
    return ok;
}

bool r500DlgTimer::Lesen(r500FunkRahmen& funk)
{
    // The rows run in their order, so "Ein" has set the on time; outside
    // "Astabil" the row "Dauer" holds it.
    bool ok = r500DlgRahmen::Lesen(funk);
    // The cast is unchecked: the caller has to pass a timer block.
    auto& timer = static_cast<r500FunkTimer&>(funk);
    if (ok && timer.GetMod().GetWert() != r500WertTimerModus::Astabil)
        ok = m_Dauer->GetWert(timer.GetEin());
    return ok;
}

void r500DlgTimer::OnModus(wxCommandEvent&)
{
    r500EinVarBox* box = GetEinVarBox(1);
    if (box && box->GetKopie()) {
        // Works on a copy and hands it back whole, so the box takes over source and use kind
        // together.
        r500EinVar trig(*box->GetKopie());
        // The box is about to be disabled, and a source left in it could no longer be removed by
        // the user. Leaving "Astabil" later does not bring the source back.
        if (Modus() == r500WertTimerModus::Astabil)
            trig.ResetQuelle();
        trig.SetBenTyp(r500FunkTimer::TriggerBenTyp(Modus()));
        box->SetEinVar(trig);
    }
    UpdateStates();
}

void r500DlgTimer::UpdateStates()
{
    if (!m_Modus)
        return;
    const int m = Modus();
    const bool astabil = m == r500WertTimerModus::Astabil;
    if (r500EinVarBox* trig = GetEinVarBox(1))
        trig->Enable(!astabil);
    m_Flanke->Enable(m == r500WertTimerModus::Impuls);
    m_Retr->Enable(!astabil);
    m_Dauer->Enable(!astabil);
    m_Ein->Enable(astabil);
    m_Aus->Enable(astabil);
    const r500EinVarBox* verh = GetEinVarBox(2);
    // The own ratio can be edited unless the input has a source; a missing box or copy counts as
    // having none.
    m_Tast->Enable(!(verh && verh->GetKopie() && verh->GetKopie()->HatQuelle()));
}
