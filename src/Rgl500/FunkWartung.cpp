// The maintenance block: its members and tables on the base with
// participating functions, the heating circuits in the record and the
// project file, drawing, documentation and dialog.
#include "Rgl500/FunkWartung.h"

#include "Rgl500/DataAusVarBox.h"
#include "Rgl500/DataBetFunkBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>
#include <wx/sizer.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(r500FunkWartung, r500FunkBetRahmen);

r500FunkWartung::r500FunkWartung(bool mitPins)
    : r500FunkBetBlock(Typ, 7, "BetF", 1, AnzBet), m_Lauf("Lauf", 20, 5, 7, 0, 120),
      m_Br("Br", 100, 5, 1, 20, 100),
      m_Anf(this, 1, r500AusVarTyp::Schalt16, "Anf", wxGetTranslation("Brenneranf.")),
      m_BrAus(this, 2, r500AusVarTyp::Drehzahl, "Br", wxGetTranslation("Br.Leistung"))
{
    // The dialog passes false, since its template block is never drawn.
    if (mitPins)
        SetPins();
    // The enable input is the external switch here.
    m_Fg = r500EinVar(this, 0, "Ext", wxGetTranslation("Externer Schalter"), r500EinVarTyp::Digital, false,
                      r500BenTyp::Unbenutzt, r500Wert("Egal", r500Rahmen::Egal()));
    // The tables are built from this object's own members, so the copy constructor builds them
    // anew rather than taking those of the source.
    BaueTabellen();
}

// The output variables are given the new block as owner; a plain copy would not name it.
r500FunkWartung::r500FunkWartung(const r500FunkWartung& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkBetBlock(src, options, refs), m_Lauf(src.m_Lauf), m_Br(src.m_Br), m_Anf(src.m_Anf, this),
      m_BrAus(src.m_BrAus, this)
{
    BaueTabellen();
}

// m_Satz serves the record and m_XmlVor the project file. The number of participating functions
// appears only in the second, because SchreibEigene and NachFeldern carry it in the record
// themselves. The numbers in m_Satz skip 0x04.
void r500FunkWartung::BaueTabellen()
{
    using namespace r500Rahmen;
    m_Satz = {Feld(0x01, m_Lauf), Feld(0x02, m_Br), Feld(0x03, m_Anf), Feld(0x05, m_BrAus), Feld(0x06, m_Fg)};
    m_XmlVor = {Xml(m_Anzahl), Xml(m_Lauf), Xml(m_Br), Xml(m_Anf), Xml(m_BrAus), Xml(m_Fg)};
}

// A source of another type passes on only what the base class takes over; the members of this
// class then keep their values. The tables need no rebuilding, as the members stay where they are.
void r500FunkWartung::Assign(const r500Funktion& src)
{
    if (&src == this)
        return;
    r500FunkBetRahmen::Assign(src);
    const auto* w = dynamic_cast<const r500FunkWartung*>(&src);
    if (!w)
        return;
    m_Lauf = w->m_Lauf;
    m_Br = w->m_Br;
    m_Anf = w->m_Anf;
    m_BrAus = w->m_BrAus;
}

r500EinVar* r500FunkWartung::GetEV(int n)
{
    return n == 0 ? &m_Fg : nullptr;
}

// Outputs are numbered from 1, as in the constructor. Zero raises an assertion in debug builds
// and, like any unknown number, yields a null pointer.
r500AusVar* r500FunkWartung::GetAV(int n)
{
    if (n == 0)
        wxFAIL_COND_MSG("idx", "r500FunkWartung::GetAV");
    return n == 1 ? &m_Anf : n == 2 ? &m_BrAus : nullptr;
}

// Adds to the caller's sums instead of setting them, so both must hold a value beforehand. Three
// participating functions add 3 to a and 11 to b.
bool r500FunkWartung::GetRam(int& a, int& b) const
{
    a += 3;
    b += 8 + m_Anzahl.GetWert();
    return true;
}

// The count takes the first byte at start, where NachFeldern looks for it.
void r500FunkWartung::SchreibEigene(char* start) const
{
    start[0] = char(m_Anzahl.GetWert());
}

// A stored 0 becomes 1, and a count above AnzBet is lowered to it. The cast to uint8_t matters
// where char is signed: a byte of 200 would otherwise be -56 and end as 1.
void r500FunkWartung::NachFeldern(DatEeprom&, const char* start)
{
    // The count comes into its range without a message.
    m_Anzahl.SetWert(uint8_t(std::clamp<int>(uint8_t(start[0]), 1, AnzBet)));
}

void r500FunkWartung::SetPins()
{
    // The table is built once, at the first call, and shared by all blocks. The first number of
    // each row is the one GetEV or GetAV answers to: 0 for the input, 1 and 2 for the outputs.
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Ext", PTRNC_("16", "Externer Schalter"), "16", 0},
        {false, 1, 0, "Anf", PTRC_("16", "Brenneranford."), "16", 2},
        {false, 2, 2, "Br", PTRNC_("16", "Brennerleistung"), "16", 3}};
    r500Rahmen::SetzePins(*this, pins);
}

// Each name sits 300 below the one before: index 0 lies at 1500, index 4 at 2700.
wxPoint r500FunkWartung::BetNamenOrt(int i) const
{
    // In the rows 2 to 6 the single input leaves free.
    return wxPoint(275, 1500 + 300 * i);
}

void r500FunkWartung::ZuText(DokuTextFile& doku) const
{
    doku.AddHeading(0, wxGetTranslation("Eingangsvariable"), true);
    // The alignment applies to the external switch alone and is reset before the participating
    // functions are listed.
    doku.SetAlign(true, true);
    m_Fg.ZuText(doku);
    doku.SetAlign(false, false);
    doku.AddHeading(1, wxGetTranslation("beteil. Funktionen"), true);
    // Lists the names that BetNamenInUse returns; with none the heading stands alone.
    for (const wxString& name : BetNamenInUse())
        doku.AddText(2, name);
    doku.AddHeading(0, wxGetTranslation("Ausgangsvariable"), true);
    doku.AddHeading(1, wxGetTranslation("Brenneranforderung"), true);
    doku.AddValue(2, wxGetTranslation("Ausgang"), m_Anf.GetAusgText());
    doku.AddHeading(1, wxGetTranslation("Br.Leistung"), true);
    doku.AddValue(2, wxGetTranslation("Drehz.Ausg."), m_BrAus.GetAusgText());
    doku.AddValue(0, wxGetTranslation("Gesamtlfzt."), m_Lauf.GetText());
    doku.AddValue(0, wxGetTranslation("Brennerleist."), m_Br.GetText());
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgWartung, r500DlgFunktion);

r500DlgWartung::r500DlgWartung(wxWindow* parent) : r500DlgFunktion(parent)
{
    // This only builds the controls; the values of a block arrive with LoadFunktion.
    r500DlgWartung::CreateControls();
}

void r500DlgWartung::CreateControls()
{
    // As the template it supplies the input and the two outputs from which the boxes are made;
    // LoadFunktion later sets those of the real block.
    const d2aSmrtPtr<r500FunkWartung> block = new r500FunkWartung(false);
    r500FunkWartung& v = *block;
    const int b = FromDIP(5);
    wxBoxSizer* eing = GetSeitenSizer(SeiteEingaenge);
    NeueEinVarBox(0, eing, v.GetFreigabe());
    // The box learns the block type and the largest count only through Init in LoadFunktion.
    m_BetFunkBox = new r500BetFunkBox(GetPanel(SeiteEingaenge));
    eing->Add(m_BetFunkBox, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);

    wxPanel* panel = GetPanel(SeiteParameter);
    auto* spalte = new wxBoxSizer(wxVERTICAL);
    GetSeitenSizer(SeiteParameter)->Add(spalte, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    const int breite = ZOTextWidth(ZOTW_TEMPERATUR);
    // Both value boxes start without a value from the template, unlike the output boxes below.
    m_Lauf = new r500WertJitBox(panel, wxID_ANY, wxGetTranslation("Gesamtlaufzeit") + PTR_(":"), breite,
                                wxString());
    m_Br = new r500WertJitBox(panel, wxID_ANY, wxGetTranslation("Brennerleistung") + PTR_(":"), breite,
                              wxString());
    spalte->Add(m_Lauf, 0, wxEXPAND | wxALL, b);
    spalte->Add(m_Br, 0, wxEXPAND | wxALL, b);

    wxBoxSizer* aus = GetSeitenSizer(SeiteAusgaenge);
    m_Anf = new r500AusSchaltBox(GetPanel(SeiteAusgaenge), v.GetAnf(), wxGetTranslation("Brenneranf."));
    m_BrAus = new r500AusDrehBox(GetPanel(SeiteAusgaenge), v.GetBrAus(), wxGetTranslation("Brennerleistung"));
    aus->Add(m_Anf, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, b);
    aus->Add(m_BrAus, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, b);
}

// Once a step in the chain of ok fails, the later ones in that chain are skipped. The
// participating functions, the outputs and UpdateStates are handled regardless, so the dialog may
// be partly filled when false is returned.
bool r500DlgWartung::LoadFunktion(r500FunkWartung& funk)
{
    bool ok = SetFunktion(&funk);
    ok = ok && GetEinVarBox(0)->SetEinVar(funk.GetFreigabe());
    // Init must precede SetBetFunks, which fills the box for the type and count given here.
    m_BetFunkBox->Init(this, funk.GetTyp(), r500FunkWartung::AnzBet);
    if (wxSizer* sizer = GetSizer())
        sizer->SetSizeHints(this);
    m_BetFunkBox->SetBetFunks(funk.GetAnzahl(), funk.GetBetFunks());
    ok = ok && m_Lauf->SetWert(funk.GetLauf());
    ok = ok && m_Br->SetWert(funk.GetBr());
    m_Anf->SetAusVar(funk.GetAnf());
    m_BrAus->SetAusVar(funk.GetBrAus());
    UpdateStates();
    return ok;
}

// The way back from LoadFunktion, with the same chain of ok: a failing row leaves the later values
// of the block untouched, but the participating functions are taken over in any case. The block
// may thus be partly changed when false is returned.
bool r500DlgWartung::TakeOverFunktion(r500FunkWartung& funk)
{
    bool ok = r500DlgFunktion::TakeOverFunktion(&funk);
    ok = ok && GetEinVarBox(0)->GetEinVar(funk.GetFreigabe());
    m_BetFunkBox->GetBetFunks(funk.GetAnzahl(), funk.GetBetFunks());
    ok = ok && m_Lauf->GetWert(funk.GetLauf());
    ok = ok && m_Br->GetWert(funk.GetBr());
    return ok;
}
