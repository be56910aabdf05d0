// The cooling block: members, tables, the check of its switching
// differences, documentation and dialog.
#include "Rgl500/FunkKuehl.h"

#include "Rgl500/DataAusVarBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

// Keeps the settings of a cooling block and lets the user edit them in a dialog. Both constructors
// enter the members through BaueGlieder into the tables of m_Glieder, which list inputs, values,
// outputs, record offsets and XML entries. When a record is read, PruefeBeimLesen checks the pair
// of switching differences, and the dialog couples the same pair whenever one of the two is
// picked. The dialog lays out its rows from a pinless block made for that purpose and takes the
// values of the real block later, in Fuellen.
wxIMPLEMENT_DYNAMIC_CLASS(r500FunkKuehl, r500FunkRahmen);

// The last four numbers of a difference are two raw ranges. DEin takes 0 to 127 and 129 to 255,
// DAus takes 0 to 126 and 128 to 255, so both offer 255 choices. With the second range first,
// index 0 pairs 129 with 128 and index 128 pairs 1 with 0. The coupling in OnDiffSelected rests on
// this, so the ranges can only be changed together.
r500FunkKuehl::r500FunkKuehl(bool mitPins)
    : r500FunkRahmen(Typ, 4), m_Ref(this, 1, "Ref", wxGetTranslation("Referenztemperatur"),
                                    r500EinVarTyp::Analog, true, r500BenTyp::Unmoeglich, r500Rahmen::Null()),
      m_Max(this, 2, "Max", wxGetTranslation("Maximaltemp. Ref."), r500EinVarTyp::Analog, false,
            r500BenTyp::Sollwert, r500Wert("Max", 90, 5, 2, 0, 99)),
      m_DEin("DEin", 50, 13, 3, 0, 127, 129, 255), m_DAus("DAus", 0, 13, 3, 0, 126, 128, 255),
      m_ZEin("ZEin", 0, 15, 4, 0, 143), m_ZAus("ZAus", 36, 15, 4, 0, 143),
      m_StGrWert("StGr", 15, 5, 0, 0, 100),
      m_StGr(this, 1, r500AusVarTyp::Drehzahl, "StGr", ZOTr("Stellgröße")),
      m_Kuehl(this, 2, r500AusVarTyp::Schalt16, "Kuehl", ZOTr("Kühlung"))
{
    // The tables take the addresses of the members, so they are filled in the body, once all
    // members exist.
    BaueGlieder();
    if (mitPins)
        SetPins();
}

// Inputs and outputs are copied with the new block as their owner; the plain values have no owner
// and are copied as they are.
r500FunkKuehl::r500FunkKuehl(const r500FunkKuehl& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_Ref(src.m_Ref, this, nullptr), m_Max(src.m_Max, this, nullptr),
      m_DEin(src.m_DEin), m_DAus(src.m_DAus), m_ZEin(src.m_ZEin), m_ZAus(src.m_ZAus),
      m_StGrWert(src.m_StGrWert), m_StGr(src.m_StGr, this), m_Kuehl(src.m_Kuehl, this)
{
    // The tables must point into this copy and not into src, so they are built anew.
    BaueGlieder();
}

d2aObject* r500FunkKuehl::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkKuehl(*this, options, refs);
}

void r500FunkKuehl::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    g.ev = {&m_Fg, &m_Ref, &m_Max};
    g.werte = {&m_DEin, &m_DAus, &m_ZEin, &m_ZAus, &m_StGrWert};
    g.av = {&m_StGr, &m_Kuehl};
    // The first argument is the byte offset in the record. Pruefung(0) stands behind both
    // differences because the check needs the two bytes already read. Kuehl at 0x05 has two bytes
    // up to StGr at 0x07, so a new field must not be put at 0x06.
    g.satz = {Feld(0x00, m_DEin), Feld(0x01, m_DAus),     Pruefung(0),         Feld(0x02, m_ZEin),
              Feld(0x03, m_ZAus), Feld(0x04, m_StGrWert), Feld(0x05, m_Kuehl), Feld(0x07, m_StGr),
              Feld(0x08, m_Fg),   Feld(0x0A, m_Ref),      Feld(0x0C, m_Max)};
    g.xml = {Xml(m_DEin),  Xml(m_DAus), Xml(m_ZEin), Xml(m_ZAus), Xml(m_StGrWert),
             Xml(m_Kuehl), Xml(m_StGr), Xml(m_Fg),   Xml(m_Ref),  Xml(m_Max)};
    PruefeTabellen();
}

const std::vector<r500PinZeile>& r500FunkKuehl::PinTabelle() const
{
    // One static table serves all blocks of this class. The outputs take rows 0 and 2, which
    // leaves row 1 free.
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {true, 1, 1, "Ref", PTRC_("20", "Referenztemp."), "20", 1},
        {true, 2, 2, "Max", PTRNC_("20", "Maximaltemp. Ref."), "20", 0},
        {false, 1, 0, "StGr", PTRC_("16", "Stellgrösse"), "16", 3},
        {false, 2, 2, "Kuehl", PTRNCC_("16", "22", "Kühlung"), "16", 2}};
    return pins;
}

void r500FunkKuehl::PruefeBeimLesen(DatEeprom& ctx, const char* start, int)
{
    // The final true marks a pair that switches on above its switch-off difference, the same flag
    // OnDiffSelected passes.
    r500Rahmen::PruefeDiffPaar(ctx, start, *this, m_DEin, m_DAus, true);
}

bool r500FunkKuehl::GetRam(int& a, int& b) const
{
    // The need is added to the caller's totals; an assignment would lose what was summed before.
    a += 2;
    b += 14;
    return true;
}

wxString r500FunkKuehl::AusVarDokuLabel(int n) const
{
    return n == 1 ? wxGetTranslation("Drehz.Ausg.") : r500FunkRahmen::AusVarDokuLabel(n);
}

void r500FunkKuehl::ZuTextParameter(DokuTextFile& doku) const
{
    doku.AddHeading(0, wxGetTranslation("Zeitfenster"), true);
    doku.AddText(1, m_ZEin.GetText() + " - " + m_ZAus.GetText());
    doku.AddHeading(0, wxGetTranslation("Referenztemperatur"), true);
    // The block's own limit is printed only while no source feeds the input. UpdateStates greys
    // out its row by the same test.
    if (!m_Max.HatQuelle())
        doku.AddValue(1, wxGetTranslation("T.Ref.Max"), m_Max.GetWert().GetText());
    doku.AddValue(1, wxGetTranslation("Diff. Ein"), m_DEin.GetText());
    doku.AddValue(1, wxGetTranslation("Diff. Aus"), m_DAus.GetText());
    doku.AddValue(0, m_StGr.GetName(), m_StGrWert.GetText());
}

std::unique_ptr<r500DlgRahmen> r500FunkKuehl::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgKuehl>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgKuehl, r500DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r500DlgKuehl, r500DlgRahmen)
    EVT_COMBOBOX(r500DlgKuehl::IdDEin, r500DlgKuehl::OnDiffSelected)
    EVT_COMBOBOX(r500DlgKuehl::IdDAus, r500DlgKuehl::OnDiffSelected)
wxEND_EVENT_TABLE()
    // clang-format on

    r500DlgKuehl::r500DlgKuehl(wxWindow* parent)
    : r500DlgRahmen(parent)
{
    // The qualified name says openly that this class's version runs; a virtual call in a
    // constructor would not reach a further derived class either.
    r500DlgKuehl::CreateControls();
}

void r500DlgKuehl::CreateControls()
{
    // This block only supplies labels, choices and names for the rows and ends with the function,
    // so no pins are needed.
    const d2aSmrtPtr<r500FunkKuehl> block = new r500FunkKuehl(false);
    r500FunkKuehl& vorlage = *block;
    NeueEinVarSeite(vorlage, 2);

    const int b = FromDIP(5);
    wxPanel* panel = GetPanel(SeiteParameter);
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    auto* gruppen = new wxGridSizer(2, 0, b);
    par->Add(gruppen, 0, wxALIGN_CENTER_HORIZONTAL);
    auto* fenster = new wxStaticBoxSizer(wxVERTICAL, panel, wxGetTranslation("Zeitfenster"));
    gruppen->Add(fenster, 0, wxEXPAND);
    const int breite = ZOTextWidth(ZOTW_TEMPERATUR);
    NeueJitZeile(fenster, vorlage, vorlage.GetZEin(), wxID_ANY, ZeilenLabel("Von"), breite);
    NeueJitZeile(fenster, vorlage, vorlage.GetZAus(), wxID_ANY, ZeilenLabel(PTR_("Bis")), breite);
    auto* ref = new wxStaticBoxSizer(wxVERTICAL, panel, wxGetTranslation("Referenztemperatur"));
    gruppen->Add(ref, 0, wxEXPAND);
    m_Max = NeueEigenwertZeile(panel, ref, 2, wxID_ANY, ZeilenLabel("T.Ref.Max"), breite,
                               wxGetTranslation("E.V."));
    // These two rows carry ids of their own because the event table routes their selection to
    // OnDiffSelected. The other rows need no handler and use wxID_ANY.
    m_DEin = NeueJitZeile(ref, vorlage, vorlage.GetDEin(), IdDEin, ZeilenLabel("Diff. Ein"), breite);
    m_DAus = NeueJitZeile(ref, vorlage, vorlage.GetDAus(), IdDAus, ZeilenLabel("Diff. Aus"), breite);
    NeueJitZeile(par, vorlage, vorlage.GetStGrWert(), wxID_ANY,
                 ZeilenLabel(PTRNCC_("16", "20", "Stellgröße")), breite);

    wxBoxSizer* aus = GetSeitenSizer(SeiteAusgaenge);
    m_StGr = new r500AusDrehBox(GetPanel(SeiteAusgaenge), vorlage.GetStGr(), vorlage.GetStGr().GetName());
    aus->Add(m_StGr, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, b);
    NeueSchaltZeile(aus, vorlage, 2, vorlage.GetKuehl().GetName());
}

bool r500DlgKuehl::Fuellen(r500FunkRahmen& funk)
{
    // The speed box was created directly in CreateControls, so it is given its output here. The
    // cast needs funk to be a cooling block.
    const bool ok = r500DlgRahmen::Fuellen(funk);
    m_StGr->SetAusVar(static_cast<r500FunkKuehl&>(funk).GetStGr());
    return ok;
}

void r500DlgKuehl::UpdateStates()
{
    // Without a box or without its copy max stays null, and the row of the own limit remains
    // enabled.
    const r500EinVar* max = GetEinVarBox(2) ? GetEinVarBox(2)->GetKopie() : nullptr;
    if (m_Max)
        m_Max->Enable(!(max && max->HatQuelle()));
}

void r500DlgKuehl::OnDiffSelected(wxCommandEvent& event)
{
    // Indexes in the value's choice order, second range first: ascending
    // kelvin, the switch-off one raw step behind at each index.
    KoppleDiffPaar(*m_DEin, *m_DAus, event.GetId() == IdDEin, true);
}
