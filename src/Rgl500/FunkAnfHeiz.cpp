// The heating-demand block: members, tables, the differences checked and
// raised on reading, documentation and dialog.
#include "Rgl500/FunkAnfHeiz.h"

#include "Rgl500/DataAusVarBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500FunkAnfHeiz, r500FunkRahmen);

namespace
{

// Builds the starting value of AbT. A function is needed because the value is changed after
// construction and the result goes into the initializer list.
r500Wert r500AnfHeizAbT()
{
    r500Wert wert(r500Rahmen::Egal());
    wert.SetWert(6);
    return wert;
}

} // namespace

// The block keeps two switch-off differences, m_DAnf for work without a source at AbT and m_DAb
// for work with one, although the record has room for just one of them.
r500FunkAnfHeiz::r500FunkAnfHeiz(bool mitPins)
    : r500FunkRahmen(Typ, 5), m_AnfT(this, 1, "AnfT", wxGetTranslation("Anforderungstemperatur"),
                                     r500EinVarTyp::Analog, true, r500BenTyp::Unmoeglich, r500Rahmen::Null()),
      m_AbT(this, 2, "AbT", wxGetTranslation("Abschalttemperatur"), r500EinVarTyp::Analog, false,
            r500BenTyp::Unbenutzt, r500AnfHeizAbT()),
      m_SAnf(this, 3, "SAnf", wxGetTranslation("Sollwert Anforderung"), r500EinVarTyp::Analog, false,
             r500BenTyp::Sollwert, r500Wert("SAnf", 1, 5, 2, 0, 99)),
      m_SAb(this, 4, "SAb", wxGetTranslation("Sollwert Abschaltung"), r500EinVarTyp::Analog, false,
            r500BenTyp::Sollwert, r500Wert("SAb", 1, 5, 2, 0, 99)),
      m_DEin("DEin", 10, 13, 3, 0, 126, 128, 255), m_DAnf("DAnf", 90, 13, 3, 0, 127, 129, 255),
      m_DAb("DAb", 90, 13, 3, 0, 126, 128, 255), m_Sock("Sock", 0, 5, 2, 0, 99), m_Br("Br", 0, 14, 0, 0, 191),
      m_Oeko("Oeko", 0, 5, 1, 0, 50),
      m_Anf(this, 1, r500AusVarTyp::Schalt16, "Anf", wxGetTranslation("Anford.Ein")),
      m_Unb(this, 2, r500AusVarTyp::Unbenutzt, "Unb", wxGetTranslation("Anford.Aus"))
{
    // Comes after the initializers because the tables refer to the members built there.
    BaueGlieder();
    if (mitPins)
        SetPins();
}

r500FunkAnfHeiz::r500FunkAnfHeiz(const r500FunkAnfHeiz& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_AnfT(src.m_AnfT, this, nullptr), m_AbT(src.m_AbT, this, nullptr),
      m_SAnf(src.m_SAnf, this, nullptr), m_SAb(src.m_SAb, this, nullptr), m_DEin(src.m_DEin),
      m_DAnf(src.m_DAnf), m_DAb(src.m_DAb), m_Sock(src.m_Sock), m_Br(src.m_Br), m_Oeko(src.m_Oeko),
      m_Anf(src.m_Anf, this), m_Unb(src.m_Unb, this)
{
    // The copy needs tables of its own, since entries taken from src would point to the members of
    // src.
    BaueGlieder();
}

d2aObject* r500FunkAnfHeiz::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkAnfHeiz(*this, options, refs);
}

void r500FunkAnfHeiz::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    // The position is the input number, the same one that the constructor, the pin table and the
    // dialog's boxes use.
    g.ev = {&m_Fg, &m_AnfT, &m_AbT, &m_SAnf, &m_SAb};
    g.werte = {&m_DEin, &m_DAnf, &m_DAb, &m_Sock, &m_Br, &m_Oeko};
    // m_Unb is listed as output 2 but has no place in the record, the XML list or the pin table.
    g.av = {&m_Anf, &m_Unb};
    // Byte 1 holds one of two differences, chosen by the switch-off input's
    // source: the block reads it after the inputs.
    g.satz = {Feld(0x00, m_DEin), Eigen(0x01, 1),    Feld(0x02, m_Sock), Feld(0x03, m_Br),
              Feld(0x04, m_Anf),  Feld(0x06, m_Fg),  Feld(0x08, m_AnfT), Feld(0x0A, m_AbT),
              Feld(0x0C, m_SAnf), Feld(0x0E, m_SAb), Feld(0x10, m_Oeko)};
    // Unlike the record, the XML list carries both differences, so neither is lost there whichever
    // one is active.
    g.xml = {Xml(m_DEin), Xml(m_DAb),  Xml(m_DAnf), Xml(m_Sock), Xml(m_Br),  Xml(m_Anf),
             Xml(m_Fg),   Xml(m_AnfT), Xml(m_AbT),  Xml(m_SAnf), Xml(m_SAb), Xml(m_Oeko)};
    PruefeTabellen();
}

const std::vector<r500PinZeile>& r500FunkAnfHeiz::PinTabelle() const
{
    // Shared by all blocks of this class. The number in an input's row is its place in the input
    // list, from 0 for the enable to 4 for SAb.
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {true, 1, 1, "AnfT", PTRNC_("20", "Anforderungstemp."), "20", 1},
        {true, 2, 2, "AbT", PTRC_("20", "Abschalttemp."), "20", 0},
        {true, 3, 3, "SAnf", PTRC_("20", "Sollw. Anforderung"), "20", 0},
        {true, 4, 4, "SAb", PTRC_("20", "Sollw. Abschaltung"), "20", 0},
        {false, 1, 0, "Anf", PTRNC_("16", "Anforderung"), "16", 2}};
    return pins;
}

bool r500FunkAnfHeiz::GetRam(int& a, int& b) const
{
    // The need is fixed and is added to the caller's sums.
    a += 7;
    b += 17;
    return true;
}

// The set value for switching off counts only when AbT has a source, so its use follows that
// source.
void r500FunkAnfHeiz::SetzeAbBenutzung()
{
    m_SAb.SetBenTyp(m_AbT.HatQuelle() ? r500BenTyp::Sollwert : r500BenTyp::Unbenutzt);
}

void r500FunkAnfHeiz::SchreibEeprom(char*& pos) const
{
    // Kept because the base class moves pos on while writing, and byte 1 is found from the start
    // of the record.
    char* const start = pos;
    r500FunkRahmen::SchreibEeprom(pos);
    // Written after the base class, which does not know which difference applies. Without a source
    // at AbT and with a DAnf of 90, the byte becomes 90. NachLesen makes the same choice, and the
    // two have to agree.
    start[1] = char(m_AbT.HatQuelle() ? m_DAb.GetWert() : m_DAnf.GetWert());
}

void r500FunkAnfHeiz::NachLesen(DatEeprom& ctx, const char* start)
{
    // Byte 1 can be interpreted only now, after the inputs have been read, because the source of
    // AbT decides which difference it holds.
    const char* pos = start + 1;
    if (m_AbT.HatQuelle()) {
        m_DAb.LiesEeprom(ctx, pos);
        // The same choice position is one step above the switch-on one.
        if (!(m_DEin.GetZahl() < m_DAnf.GetZahl()))
            m_DAnf.SetWert(m_DAnf.IndexToWert(m_DEin.WertToIndex()));
    } else {
        m_DAnf.LiesEeprom(ctx, pos);
        // Here both differences come from the record, so they are checked as a pair.
        r500Rahmen::PruefeDiffPaar(ctx, start, *this, m_DEin, m_DAnf, false);
    }
    // Needed after either branch, because the source of AbT may have changed with the reading.
    SetzeAbBenutzung();
}

wxString r500FunkAnfHeiz::AusVarDokuText(int n) const
{
    // Only output 1 has a text of its own. Other numbers are left to the base class.
    return n == 1 ? wxGetTranslation("Anforderung") : r500FunkRahmen::AusVarDokuText(n);
}

void r500FunkAnfHeiz::ZuTextParameter(DokuTextFile& doku) const
{
    doku.AddHeading(0, wxGetTranslation("Anforderungstemperatur"), true);
    // An own value is documented only while no source replaces it. The same holds for SAb below.
    if (!m_SAnf.HatQuelle())
        doku.AddValue(1, wxGetTranslation("T.Anf.Soll"), m_SAnf.GetWert().GetText());
    doku.AddValue(1, wxGetTranslation("Diff. Ein"), m_DEin.GetText());
    // Makes the same choice as SchreibEeprom, so the documented switch-off difference is the one
    // that goes into the record. The section on the switch-off temperature appears only when AbT
    // has a source.
    if (!m_AbT.HatQuelle()) {
        doku.AddValue(1, wxGetTranslation("Diff. Aus"), m_DAnf.GetText());
    } else {
        doku.AddHeading(0, wxGetTranslation("Abschalttemperatur"), true);
        if (!m_SAb.HatQuelle())
            doku.AddValue(1, wxGetTranslation("T.Aus.Soll"), m_SAb.GetWert().GetText());
        doku.AddValue(1, wxGetTranslation("Diff. Aus"), m_DAb.GetText());
    }
    doku.AddHeading(0, wxGetTranslation("Sockeltemperatur"), true);
    doku.AddValue(1, wxGetTranslation("T.Anf.Min"), m_Sock.GetText());
    doku.AddHeading(0, wxGetTranslation("Mindestlaufzeit"), true);
    doku.AddValue(1, wxGetTranslation("Brenner"), m_Br.GetText());
    doku.AddHeading(0, wxGetTranslation("Ökobetrieb"), true);
    doku.AddValue(1, wxGetTranslation("Unterdeckung"), m_Oeko.GetText());
}

std::unique_ptr<r500DlgRahmen> r500FunkAnfHeiz::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgAnfHeiz>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgAnfHeiz, r500DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r500DlgAnfHeiz, r500DlgRahmen)
    EVT_COMBOBOX(r500DlgAnfHeiz::IdDEin, r500DlgAnfHeiz::OnDiffChoice)
    EVT_COMBOBOX(r500DlgAnfHeiz::IdDAnf, r500DlgAnfHeiz::OnDiffChoice)
wxEND_EVENT_TABLE()
    // clang-format on

    r500DlgAnfHeiz::r500DlgAnfHeiz(wxWindow* parent)
    : r500DlgRahmen(parent)
{
    // Named with its class, because a virtual call in a constructor does not reach a further
    // derived class anyway.
    r500DlgAnfHeiz::CreateControls();
}

void r500DlgAnfHeiz::CreateControls()
{
    // A block without pins that supplies names, types and ranges for the rows and is released when
    // this method ends.
    const d2aSmrtPtr<r500FunkAnfHeiz> block = new r500FunkAnfHeiz(false);
    r500FunkAnfHeiz& vorlage = *block;
    NeueEinVarSeite(vorlage, 2);

    const int breite = ZOTextWidth(ZOTW_TEMPERATUR);
    const wxString ev = wxGetTranslation("E.V.");
    wxPanel* panel = GetPanel(SeiteParameter);
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    auto* block_ = new wxBoxSizer(wxVERTICAL);
    par->Add(block_, 0, wxALIGN_CENTER_HORIZONTAL);
    const auto gruppe = [this](wxSizer* grid, const char* titel) {
        // The titles are UTF-8 literals and are converted explicitly before the lookup,
        // independent of the system's character set.
        return NeueGruppe(grid, wxGetTranslation(wxString::FromUTF8(titel)), 1, wxEXPAND);
    };
    auto* oben = new wxGridSizer(2, 0, 0);
    block_->Add(oben, 0, wxEXPAND);
    auto* anf = gruppe(oben, "Anforderungstemperatur");
    // The 3 is the input number of SAnf, whose own value this row edits. The row for SAb below
    // passes 4 in the same way.
    m_SAnf = NeueEigenwertZeile(panel, anf, 3, wxID_ANY, ZeilenLabel("T.Anf.Soll"), breite, ev);
    m_DEin = NeueJitZeile(anf, vorlage, vorlage.GetDEin(), IdDEin, ZeilenLabel("Diff. Ein"), breite);
    m_DAnf = NeueJitZeile(anf, vorlage, vorlage.GetDAnf(), IdDAnf, ZeilenLabel("Diff. Aus"), breite);
    auto* ab = gruppe(oben, "Abschalttemperatur");
    m_SAb = NeueEigenwertZeile(panel, ab, 4, wxID_ANY, ZeilenLabel("T.Aus.Soll"), breite, ev);
    m_DAb = NeueJitZeile(ab, vorlage, vorlage.GetDAb(), wxID_ANY, ZeilenLabel("Diff. Aus"), breite);
    auto* unten = new wxGridSizer(2, 0, 0);
    block_->Add(unten, 0, wxEXPAND);
    // The rows for Sock, Br and Oeko are not kept in members, since no state in this dialog
    // depends on them.
    NeueJitZeile(gruppe(unten, "Sockeltemperatur"), vorlage, vorlage.GetSock(), wxID_ANY,
                 ZeilenLabel("T.Anf.Min"), breite);
    NeueJitZeile(gruppe(unten, PTRNC_("22", "Mindestlaufzeit")), vorlage, vorlage.GetBr(), wxID_ANY,
                 ZeilenLabel(PTRNC_("22", "Brenner")), ZOTextWidth(ZOTextWidthIndexForLetters(4)));
    auto* oeko = NeueGruppe(par, wxGetTranslation("Ökobetrieb"), 0, wxALIGN_CENTER_HORIZONTAL);
    NeueJitZeile(oeko, vorlage, vorlage.GetOeko(), wxID_ANY, ZeilenLabel(PTRNC_("20", "Unterdeckung")),
                 breite);

    NeueSchaltZeile(GetSeitenSizer(SeiteAusgaenge), vorlage, 1, wxGetTranslation("Anforderung"));
}

void r500DlgAnfHeiz::UpdateStates()
{
    // Gives null for a missing box as well as for a box without a variable, so the callers test
    // one pointer only.
    const auto kopie = [this](int nr) {
        const r500EinVarBox* box = GetEinVarBox(nr);
        return box ? box->GetKopie() : nullptr;
    };
    const auto gespeist = [&kopie](int nr) { return kopie(nr) && kopie(nr)->HatQuelle(); };
    const bool ab = gespeist(2);
    // The switch-off set value's use follows the switch-off input; set only
    // on a change, since the box reports its new variable back here.
    const uint8_t ben = ab ? r500BenTyp::Sollwert : r500BenTyp::Unbenutzt;
    // When SetEinVar leads back into this method, the use already matches and the nested call does
    // not set it again. Without the comparison the two would keep calling each other.
    if (const r500EinVar* sab = kopie(4); sab && sab->GetBenTyp() != ben) {
        r500EinVar neu(*sab);
        neu.SetBenTyp(ben);
        GetEinVarBox(4)->SetEinVar(neu);
    }
    // The input boxes are created before the parameter rows, so a call can arrive while these rows
    // do not exist yet.
    if (!m_SAnf)
        return;
    m_SAnf->Enable(!gespeist(3));
    // Exactly one of DAnf and DAb can be edited, the one that SchreibEeprom would store.
    m_DAnf->Enable(!ab);
    m_SAb->SetDisabledText(ab ? wxGetTranslation("E.V.") : wxString());
    // Needs a source at AbT to have a use, and none at SAb itself, which would replace the own
    // value.
    m_SAb->Enable(ab && !gespeist(4));
    m_DAb->Enable(ab);
}

void r500DlgAnfHeiz::OnDiffChoice(wxCommandEvent& event)
{
    // Serves both boxes of the pair. The third argument tells which one the user changed. DAb has
    // no entry in the event table and is not coupled to DEin.
    KoppleDiffPaar(*m_DEin, *m_DAnf, event.GetId() == IdDEin, false);
}
