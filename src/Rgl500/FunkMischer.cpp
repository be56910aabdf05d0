// The mixer block: members, tables, documentation and dialog.
#include "Rgl500/FunkMischer.h"

#include "Rgl500/DataAusVarBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500FunkMischer, r500FunkRahmen);

namespace
{

const char* const r500MischPosTexte[] = {PTRNC_("16", "Öffnen"), PTRNC_("16", "Schließen"),
                                         PTR_("Unverändert")};

} // namespace

const r500Labels& r500WertMischPos::Labels()
{
    static const r500Labels labels{r500MischPosTexte, 3};
    return labels;
}

r500WertMischPos::r500WertMischPos(const wxString& name, uint8_t wert) : r500WertEnum(name, wert, Labels()) {}

r500FunkMischer::r500FunkMischer(bool mitPins)
    : r500FunkRahmen(Typ, 3), m_RegT(this, 1, "RegT", wxGetTranslation("Regeltemperatur"),
                                     r500EinVarTyp::Analog, true, r500BenTyp::Unmoeglich, r500Rahmen::Null()),
      m_Soll(this, 2, "Soll", wxGetTranslation("Sollwert"), r500EinVarTyp::Analog, false,
             r500BenTyp::Sollwert, r500Wert("Soll", 30, 5, 2, 0, 99)),
      m_Diff("Diff", 0, 13, 3, 0, 127, 131, 255), m_Pos("Pos"), m_Inv("Inv"),
      m_RegST(this, 1, r500AusVarTyp::KeinAusgang, "RegST", wxGetTranslation("Regelsolltemp.")),
      m_Misch(this, 2, r500AusVarTyp::Mischer, "Misch", wxGetTranslation("Mischer"))
{
    BaueGlieder();
    if (mitPins)
        SetPins();
}

r500FunkMischer::r500FunkMischer(const r500FunkMischer& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_RegT(src.m_RegT, this, nullptr),
      m_Soll(src.m_Soll, this, nullptr), m_Diff(src.m_Diff), m_Pos(src.m_Pos), m_Inv(src.m_Inv),
      m_RegST(src.m_RegST, this), m_Misch(src.m_Misch, this)
{
    BaueGlieder();
}

d2aObject* r500FunkMischer::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkMischer(*this, options, refs);
}

void r500FunkMischer::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    g.ev = {&m_Fg, &m_RegT, &m_Soll};
    g.werte = {&m_Diff, &m_Pos, &m_Inv};
    g.av = {&m_RegST, &m_Misch};
    // The inputs go in the order enable, set value, control temperature.
    g.satz = {Feld(0x00, m_Diff), Bits(0x01, m_Pos, 0, 3), Bits(0x01, m_Inv, 4, 4), Feld(0x02, m_Misch),
              Feld(0x03, m_Fg),   Feld(0x05, m_Soll),      Feld(0x07, m_RegT)};
    g.xml = {Xml(m_Diff), Xml(m_Pos), Xml(m_Inv), Xml(m_Misch), Xml(m_Fg), Xml(m_Soll), Xml(m_RegT)};
    PruefeTabellen();
}

const std::vector<r500PinZeile>& r500FunkMischer::PinTabelle() const
{
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {true, 1, 1, "RegT", PTRC_("20", "Regeltemp."), "20", 1},
        {true, 2, 2, "Soll", PTRNCCC_("16", "20", "22", "Sollwert"), "20", 0},
        {false, 1, 0, "RegST", PTRNC_("16", "Regelsolltemp."), "16", 1},
        {false, 2, 1, "Misch", PTRNCC_("16", "22", "Mischer"), "16", 4}};
    return pins;
}

bool r500FunkMischer::GetRam(int& a, int& b) const
{
    a += 11;
    b += 9;
    return true;
}

void r500FunkMischer::ZuTextParameter(DokuTextFile& doku) const
{
    // Belongs to the mixer output listed just before.
    doku.AddValue(0, wxGetTranslation("Modus"), m_Inv.GetText());
    doku.AddHeading(0, wxGetTranslation("Regeltemperatur"), true);
    if (!m_Soll.HatQuelle())
        doku.AddValue(1, wxGetTranslation("T.Reg.Soll"), m_Soll.GetWert().GetText());
    doku.AddValue(1, wxGetTranslation("Differenz"), m_Diff.GetText());
    doku.AddValue(0, wxGetTranslation("Wenn Freig. = Aus, Mischer"), m_Pos.GetText());
}

std::unique_ptr<r500DlgRahmen> r500FunkMischer::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgMischer>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgMischer, r500DlgFunktion);

r500DlgMischer::r500DlgMischer(wxWindow* parent) : r500DlgRahmen(parent)
{
    r500DlgMischer::CreateControls();
}

void r500DlgMischer::CreateControls()
{
    const d2aSmrtPtr<r500FunkMischer> block = new r500FunkMischer(false);
    r500FunkMischer& vorlage = *block;
    NeueEinVarSeite(vorlage, 2);

    const int b = FromDIP(5);
    const int breite = ZOTextWidth(ZOTW_TEMPERATUR);
    wxPanel* panel = GetPanel(SeiteParameter);
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    NeueJitZeile(par, vorlage, vorlage.GetInv(), wxID_ANY, ZeilenLabel("Modus"), breite);
    auto* reg = NeueGruppe(par, wxGetTranslation("Regeltemperatur"), 0, wxEXPAND);
    m_SollZeile = NeueEigenwertZeile(panel, reg, 2, wxID_ANY, ZeilenLabel("T.Reg.Soll"), breite,
                                     wxGetTranslation("E.V."));
    NeueJitZeile(reg, vorlage, vorlage.GetDiff(), wxID_ANY, ZeilenLabel(PTRNC_("20", "Differenz")), breite);
    NeueJitZeile(par, vorlage, vorlage.GetPos(), wxID_ANY, ZeilenLabel("Wenn Freig. = Aus, Mischer"), breite);

    m_Misch = new r500AusMischBox(GetPanel(SeiteAusgaenge), vorlage.GetMisch(), vorlage.GetMisch().GetName());
    GetSeitenSizer(SeiteAusgaenge)->Add(m_Misch, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, b);
}

bool r500DlgMischer::Fuellen(r500FunkRahmen& funk)
{
    const bool ok = r500DlgRahmen::Fuellen(funk);
    m_Misch->SetAusVar(static_cast<r500FunkMischer&>(funk).GetMisch());
    return ok;
}

void r500DlgMischer::UpdateStates()
{
    const r500EinVarBox* box = GetEinVarBox(2);
    if (m_SollZeile)
        m_SollZeile->Enable(!(box && box->GetKopie() && box->GetKopie()->HatQuelle()));
}
