// The profile block: members typed by the process quantity, tables, memory
// need, documentation and the dialog with its 64 step rows.
#include "Rgl500/FunkProfil.h"

#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500FunkProfil, r500FunkRahmen);

namespace
{

const char* const r500ProfilPrGrTexte[] = {PTR_("dim.los"),     PTRNCC_("16", "20", "Temperatur"),
                                           PTR_("Solarstr."),   PTRNC_("22", "Zeit"),
                                           PTR_("Anzahl Imp."), PTR_("Wärmem.kWh"),
                                           PTR_("Wärmem.MWh"),  PTRNCCC_("16", "20", "22", "Leistung")};

struct r500ProfilTyp {
    int skala, einheit;
    uint8_t max;
};
const r500ProfilTyp r500ProfilTypen[] = {{5, 0, 100},  {4, 2, 250},  {7, 13, 200}, {7, 6, 250},
                                         {7, 17, 250}, {7, 10, 250}, {7, 11, 250}, {7, 12, 250}};

r500EinVar r500ProfilDigital(r500FunkProfil* funk, int nr, const char* key, const char* name)
{
    return r500EinVar(funk, nr, key, wxGetTranslation(name), r500EinVarTyp::Digital, false,
                      r500BenTyp::Sollwert, r500Rahmen::Egal());
}

} // namespace

const r500Labels& r500WertProfilPrGr::Labels()
{
    static const r500Labels labels{r500ProfilPrGrTexte, 8};
    return labels;
}

r500WertProfilPrGr::r500WertProfilPrGr(const wxString& name, uint8_t wert)
    : r500WertEnum(name, wert, Labels())
{
}

// ---------------------------------------------------------------- block

r500FunkProfil::r500FunkProfil(bool mitPins)
    : r500FunkRahmen(Typ, 6),
      m_SFgA(this, 1, "SFgA", wxGetTranslation("Sollwert (Freig.=Aus)"), r500EinVarTyp::Analog, false,
             r500BenTyp::Sollwert, r500Wert("SFgA", 0, 4, 2, 0, 250)),
      m_Start(r500ProfilDigital(this, 2, PTRNCC_("16", "22", "Start"), PTRNC_("16", "Start Profil"))),
      m_Stop(r500ProfilDigital(this, 3, PTRNC_("22", "Stop"), PTRNC_("16", "Stop Profil"))),
      m_Reset(r500ProfilDigital(this, 4, PTRNCC_("16", "22", "Reset"), PTRNC_("16", "Reset Profil"))),
      m_Takt(this, 5, "Takt", wxGetTranslation("Takt Profil"), r500EinVarTyp::Digital, false,
             r500BenTyp::Sollwert, r500Wert("Takt", 60, 14, 9, 1, 251)),
      m_St(r500Rahmen::Reihe<AnzStufen>(
          [](size_t k) { return r500Wert(wxString::Format("St%d", int(k)), 0, 4, 2, 0, 250); })),
      m_Anz("Anz", 2, 5, 0, 2, 64), m_PGr("PGr", 0), m_Zykl("Zykl", 0), m_Stufe("Stufe", 0, 5, 0, 0, 64),
      m_Stat(this, 1, r500AusVarTyp::Schalt16, "Stat", wxGetTranslation("Profil Aktiv")),
      m_Soll(this, 2, r500AusVarTyp::KeinAusgang, "Soll", wxGetTranslation("Sollwert")),
      m_AktStufe(this, 3, r500AusVarTyp::KeinAusgang, "Stufe", wxGetTranslation("akt. Stufe"))
{
    BaueGlieder();
    if (mitPins)
        SetPins();
    m_SFgA.GetWert().SetVeraenderlich(true);
    for (r500Wert& st : m_St) {
        st.SetVeraenderlich(true);
        st.SetNullIstAus(true);
    }
    SetProzgr(r500WertProfilPrGr(), true);
}

r500FunkProfil::r500FunkProfil(const r500FunkProfil& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_SFgA(src.m_SFgA, this, nullptr),
      m_Start(src.m_Start, this, nullptr), m_Stop(src.m_Stop, this, nullptr),
      m_Reset(src.m_Reset, this, nullptr), m_Takt(src.m_Takt, this, nullptr), m_St(src.m_St),
      m_Anz(src.m_Anz), m_PGr(src.m_PGr), m_Zykl(src.m_Zykl), m_Stufe(src.m_Stufe), m_Stat(src.m_Stat, this),
      m_Soll(src.m_Soll, this), m_AktStufe(src.m_AktStufe, this)
{
    BaueGlieder();
}

d2aObject* r500FunkProfil::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkProfil(*this, options, refs);
}

void r500FunkProfil::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    g.ev = {&m_Fg, &m_SFgA, &m_Start, &m_Stop, &m_Reset, &m_Takt};
    g.werte.clear();
    for (r500Wert& st : m_St)
        g.werte.push_back(&st);
    for (r500Wert* wert : {&m_Anz, static_cast<r500Wert*>(&m_PGr), static_cast<r500Wert*>(&m_Zykl), &m_Stufe})
        g.werte.push_back(wert);
    g.av = {&m_Stat, &m_Soll, &m_AktStufe};
    // The quantity in bits 0-6 of byte 1 types the steps.
    g.satz = {Feld(0x00, m_Anz),
              Vorab(Bits(0x01, m_PGr, 0, 6)),
              Vorab(Bits(0x01, m_Zykl, 7, 7)),
              Feld(0x02, m_Stat),
              Feld(0x04, m_Fg),
              Feld(0x06, m_Start),
              Feld(0x08, m_Stop),
              Feld(0x0A, m_Takt),
              Feld(0x0C, m_Reset),
              Feld(0x0E, m_SFgA),
              Fest(0x3F, 0)};
    for (int n = 1; n <= AnzStufen; ++n)
        g.satz.push_back(Feld(0x3F + n, GetStufe(n)));
    g.xml = {Xml(m_Anz),  Xml(m_PGr),  Xml(m_Zykl),  Xml(m_Stat), Xml(m_Fg),   Xml(m_Start),
             Xml(m_Stop), Xml(m_Takt), Xml(m_Reset), Xml(m_SFgA), Xml(m_Stufe)};
    for (r500Wert& st : m_St)
        g.xml.push_back(Xml(st));
    PruefeTabellen();
}

const std::vector<r500PinZeile>& r500FunkProfil::PinTabelle() const
{
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {true, 1, 1, "SFgA", PTRC_("20", "Sollwert (Frg.=Aus)"), "20", 0},
        {true, 2, 2, PTRNCC_("16", "22", "Start"), PTRNC_("16", "Start Profil"), "16", 0},
        {true, 3, 3, PTRNC_("22", "Stop"), PTRNC_("16", "Stop Profil"), "16", 0},
        {true, 4, 4, PTRNCC_("16", "22", "Reset"), PTRNC_("16", "Reset Profil"), "16", 0},
        {true, 5, 5, "Takt", PTRNC_("16", "Takt Profil"), "16", 0},
        {false, 1, 2, "Stat", PTRNC_("16", "Profil Aktiv"), "16", 2},
        {false, 2, 0, "Soll", PTRNCCC_("16", "20", "22", "Sollwert"), "16", 1},
        {false, 3, 1, "Stufe", PTRNC_("16", "akt. Stufe"), "16", 1}};
    return pins;
}

void r500FunkProfil::TypNachProzgr(r500Wert& wert, uint8_t q)
{
    if (q >= std::size(r500ProfilTypen)) {
        wxFAIL_MSG("Assert failure");
        return;
    }
    const r500ProfilTyp& t = r500ProfilTypen[q];
    wert.SetTyp(t.skala, t.einheit, 0, t.max);
}

void r500FunkProfil::SetProzgr(const r500Wert& q, bool alle)
{
    const uint8_t p = q.GetWert();
    TypNachProzgr(m_SFgA.GetWert(), p);
    if (&q != &m_PGr)
        m_PGr.SetWert(p);
    if (alle)
        for (r500Wert& st : m_St)
            st.SetTyp(m_SFgA.GetWert());
}

void r500FunkProfil::NachXmlWert(const r500Wert& wert)
{
    if (&wert == &m_Zykl)
        SetProzgr(m_PGr, true);
}

bool r500FunkProfil::GetRam(int& a, int& b) const
{
    a += 8;
    b += 16 + m_Anz.GetWert();
    return true;
}

wxString r500FunkProfil::AusVarDokuText(int n) const
{
    return n == 1 ? wxGetTranslation("Profil aktiv") : r500FunkRahmen::AusVarDokuText(n);
}

void r500FunkProfil::ZuTextParameter(DokuTextFile& doku) const
{
    doku.AddValue(0, wxGetTranslation("Funk.gr."), m_PGr.GetText());
    doku.AddValue(0, wxGetTranslation("Zyklisch"), m_Zykl.GetText());
    if (!m_Takt.HatQuelle())
        doku.AddValue(0, wxGetTranslation("Int. Takt"), m_Takt.GetWert().GetText());
    if (!m_SFgA.HatQuelle())
        doku.AddValue(0, m_SFgA.GetName(), m_SFgA.GetWert().GetText());
    doku.AddHeading(0, wxGetTranslation("Profilstufen"), true);
    for (int n = 1; n <= m_Anz.GetWert() && n <= AnzStufen; ++n)
        doku.AddValue(1, wxString::Format(wxGetTranslation("Stufe %d"), n), m_St[size_t(n - 1)].GetText());
}

std::unique_ptr<r500DlgRahmen> r500FunkProfil::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgProfil>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgProfil, r500DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r500DlgProfil, r500DlgRahmen)
    EVT_COMBOBOX(r500DlgProfil::IdAnz, r500DlgProfil::OnAnzStufenChanged)
    EVT_COMBOBOX(r500DlgProfil::IdPGr, r500DlgProfil::OnProzgrChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    r500DlgProfil::r500DlgProfil(wxWindow* parent)
    : r500DlgRahmen(parent)
{
    r500DlgProfil::CreateControls();
}

void r500DlgProfil::CreateControls()
{
    const d2aSmrtPtr<r500FunkProfil> block = new r500FunkProfil(false);
    r500FunkProfil& vorlage = *block;
    NeueEinVarSeite(vorlage, 2, true);

    const int b = FromDIP(5);
    const auto label = [](const char* text) { return wxGetTranslation(text) + PTR_(":"); };
    wxPanel* panel = GetPanel(SeiteParameter);
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    // The four rows of the head side by side: below them stand ten rows of
    // steps, and a dialog of two rows more is taller than a screen of 768
    // lines leaves it.
    auto* kopf = new wxGridSizer(4, 0, b);
    par->Add(kopf, 0, wxALIGN_CENTER_HORIZONTAL);
    const wxString ev = wxGetTranslation("E.V.");
    m_Anz = NeueJitZeile(kopf, vorlage, vorlage.GetAnz(), IdAnz, label("Anzahl Stufen"),
                         ZOTextWidth(ZOTextWidthIndexForDigits(3)));
    m_PGr = NeueJitZeile(kopf, vorlage, vorlage.GetPGr(), IdPGr, label("Funk.gr."),
                         ZOTextWidth(ZOTextWidthIndexForLetters(9)));
    NeueJitZeile(kopf, vorlage, vorlage.GetZykl(), wxID_ANY, label("Zyklisch"), ZOTextWidth(ZOTW_TEMPERATUR));
    m_Takt = NeueEigenwertZeile(panel, kopf, 5, wxID_ANY, label("Interner Takt"),
                                ZOTextWidth(ZOTextWidthIndexForLetters(4)), ev);

    auto* stufen = NeueGruppe(par, wxGetTranslation("Stufen"), 0, wxALIGN_CENTER_HORIZONTAL);
    auto* grid = new wxFlexGridSizer(7);
    stufen->Add(grid);
    const int breite = ZOTextWidth(ZOTW_STRAHLUNG4);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 7; ++c) {
            const int n = 10 * c + r + 1;
            if (n > r500FunkProfil::AnzStufen) {
                grid->AddSpacer(b / 5);
                continue;
            }
            m_St[size_t(n - 1)] = NeueJitZeile(grid, vorlage, vorlage.GetStufe(n), wxID_ANY,
                                               wxString::Format("%d:", n), breite);
        }
    m_SFgA = NeueEigenwertZeile(panel, par, 1, wxID_ANY, label("Sollwert (Freig.=Aus)"), breite, ev);
    NeueSchaltZeile(GetSeitenSizer(SeiteAusgaenge), vorlage, 1, wxGetTranslation("Profil Aktiv"));
}

bool r500DlgProfil::Fuellen(r500FunkRahmen& funk)
{
    const bool ok = r500DlgRahmen::Fuellen(funk);
    m_AktPGr = static_cast<r500FunkProfil&>(funk).GetPGr().GetWert();
    StufenFreigeben();
    UpdateStates();
    return ok;
}

void r500DlgProfil::StufenFreigeben()
{
    const int n = m_Anz->GetAuswahlWert();
    for (int i = 1; i <= r500FunkProfil::AnzStufen; ++i)
        m_St[size_t(i - 1)]->Enable(i <= n);
}

void r500DlgProfil::UpdateStates()
{
    const auto gespeist = [this](int box) {
        const r500EinVarBox* b = GetEinVarBox(box);
        return b && b->GetKopie() && b->GetKopie()->HatQuelle();
    };
    if (m_Takt)
        m_Takt->Enable(!gespeist(5));
    if (m_SFgA)
        m_SFgA->Enable(!gespeist(1));
}

void r500DlgProfil::OnAnzStufenChanged(wxCommandEvent&)
{
    StufenFreigeben();
}

void r500DlgProfil::OnProzgrChanged(wxCommandEvent&)
{
    const uint8_t p = m_PGr->GetAuswahlWert();
    if (p == m_AktPGr)
        return;
    std::unique_ptr<r500Wert> soll = m_SFgA->GetKopie().Clone();
    soll->SetWert(m_SFgA->GetAuswahlWert());
    r500FunkProfil::TypNachProzgr(*soll, p);
    m_SFgA->SetWert(*soll);
    for (r500WertJitBox* zeile : m_St) {
        std::unique_ptr<r500Wert> stufe = zeile->GetKopie().Clone();
        stufe->SetWert(zeile->GetAuswahlWert());
        stufe->SetTyp(*soll);
        zeile->SetWert(*stufe);
    }
    m_AktPGr = p;
}
