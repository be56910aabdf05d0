// The PID block: members, tables, captions, requirement, documentation and
// dialog.
#include "Rgl500/FunkPID.h"

#include "Rgl500/DataAusVarBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/RGL500Helfer.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"
#include "model/ZoDrawResources.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aIterC.h>

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500FunkPID, r500FunkRahmen);

namespace
{

const char* const r500PIDModusTexte[] = {PTRNC_("Pin", "Aus"), PTRNC_("Pin", "Normal"),
                                         PTRNC_("Pin", "Invers")};
const char* const r500PIDBedTexte[] = {PTR_("Ist > Schw"), PTR_("Ist < Schw")};

// An own input variable: a temperature that may stay unconnected, or with a
// set value for the time it has no source.
r500EinVar r500PIDVar(r500Funktion* funk, int nr, const char* key, const char* name, const r500Wert& wert,
                      uint8_t ben = r500BenTyp::Unbenutzt)
{
    return r500EinVar(funk, nr, key, wxGetTranslation(wxString::FromUTF8(name)), r500EinVarTyp::Analog, false,
                      ben, wert);
}

r500Wert r500PIDSoll(const char* name, uint8_t wert)
{
    return r500Wert(name, wert, 5, 2, 0, 200);
}

} // namespace

const r500Labels& r500WertPIDModusReg::Labels()
{
    static const r500Labels labels{r500PIDModusTexte, 3};
    return labels;
}

r500WertPIDModusReg::r500WertPIDModusReg(const wxString& name, uint8_t wert)
    : r500WertEnum(name, wert, Labels())
{
}

const r500Labels& r500WertPIDEreignisBed::Labels()
{
    static const r500Labels labels{r500PIDBedTexte, 2};
    return labels;
}

r500WertPIDEreignisBed::r500WertPIDEreignisBed(const wxString& name, uint8_t wert)
    : r500WertEnum(name, wert, Labels())
{
}

// ---------------------------------------------------------------- block

r500FunkPID::r500FunkPID(bool mitPins)
    : r500FunkRahmen(Typ, 12),
      m_ATemp(r500PIDVar(this, 1, "ATemp", PTR_("Temp. Absolutwertreg."), r500Rahmen::Egal())),
      m_ASoll(r500PIDVar(this, 2, "ASoll", PTR_("Sollwert Absolutwertreg."), r500PIDSoll("AbsSoll", 50),
                         r500BenTyp::Sollwert)),
      m_DTPlus(r500PIDVar(this, 3, "DTPlus", PTR_("Temp.(+) Differenzreg."), r500Rahmen::Egal())),
      m_DTMinus(r500PIDVar(this, 4, "DTMinus", PTR_("Temp.(-) Differenzreg."), r500Rahmen::Egal())),
      m_EAktT(r500PIDVar(this, 5, "EAktT", PTR_("Aktivierungstemp. Ereignisreg."), r500Rahmen::Egal())),
      m_ESchw(r500PIDVar(this, 6, "ESchw", PTR_("Aktivierschwelle Ereignisreg."), r500PIDSoll("ESchw", 60),
                         r500BenTyp::Sollwert)),
      m_ERegT(r500PIDVar(this, 7, "ERegT", PTR_("Regeltemp. Ereignisreg."), r500Rahmen::Egal())),
      m_ESoll(r500PIDVar(this, 8, "ESoll", PTR_("Sollwert Ereignisreg."), r500PIDSoll("ESoll", 90),
                         r500BenTyp::Sollwert)),
      m_AMod("AMod"), m_DMod("DMod"), m_DSoll("DSoll", 80, 12, 3, 0, 189), m_EMod("EMod"), m_EBed("EBed"),
      m_StMax("StMax", 30, 5, 0, 0, 100), m_StMin("StMin", 0, 5, 0, 0, 100), m_P("P", 10, 5, 0, 1, 100),
      m_I("I", 0, 5, 0, 0, 100), m_D("D", 0, 5, 0, 0, 10),
      m_StGr(this, 1, r500AusVarTyp::Drehzahl, "StGr", wxGetTranslation("Stellgröße"))
{
    BaueGlieder();
    if (mitPins)
        SetPins();
}

r500FunkPID::r500FunkPID(const r500FunkPID& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_ATemp(src.m_ATemp, this, nullptr),
      m_ASoll(src.m_ASoll, this, nullptr), m_DTPlus(src.m_DTPlus, this, nullptr),
      m_DTMinus(src.m_DTMinus, this, nullptr), m_EAktT(src.m_EAktT, this, nullptr),
      m_ESchw(src.m_ESchw, this, nullptr), m_ERegT(src.m_ERegT, this, nullptr),
      m_ESoll(src.m_ESoll, this, nullptr), m_AMod(src.m_AMod), m_DMod(src.m_DMod), m_DSoll(src.m_DSoll),
      m_EMod(src.m_EMod), m_EBed(src.m_EBed), m_StMax(src.m_StMax), m_StMin(src.m_StMin), m_P(src.m_P),
      m_I(src.m_I), m_D(src.m_D), m_StGr(src.m_StGr, this)
{
    BaueGlieder();
}

d2aObject* r500FunkPID::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkPID(*this, options, refs);
}

void r500FunkPID::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    g.ev = {&m_Fg, &m_ATemp, &m_ASoll, &m_DTPlus, &m_DTMinus, &m_EAktT, &m_ESchw, &m_ERegT, &m_ESoll};
    g.werte = {&m_AMod, &m_DMod, &m_DSoll, &m_EMod, &m_EBed, &m_StMax, &m_StMin, &m_P, &m_I, &m_D};
    g.av = {&m_StGr};
    g.satz = {Bits(0x00, m_AMod, 0, 1), Bits(0x00, m_DMod, 2, 3), Bits(0x00, m_EMod, 4, 5),
              Bits(0x00, m_EBed, 6, 6), Feld(0x01, m_DSoll),      Feld(0x02, m_StGr),
              Feld(0x03, m_Fg),         Feld(0x05, m_ATemp),      Feld(0x07, m_ASoll),
              Feld(0x09, m_DTPlus),     Feld(0x0B, m_DTMinus),    Feld(0x0D, m_EAktT),
              Feld(0x0F, m_ESchw),      Feld(0x11, m_ERegT),      Feld(0x13, m_ESoll),
              Feld(0x15, m_StMax),      Feld(0x16, m_StMin),      Feld(0x17, m_P),
              Feld(0x18, m_I),          Feld(0x19, m_D)};
    g.xml = {Xml(m_AMod),    Xml(m_DMod),  Xml(m_EMod),  Xml(m_EBed),  Xml(m_DSoll),
             Xml(m_StGr),    Xml(m_Fg),    Xml(m_ATemp), Xml(m_ASoll), Xml(m_DTPlus),
             Xml(m_DTMinus), Xml(m_EAktT), Xml(m_ESchw), Xml(m_ERegT), Xml(m_ESoll),
             Xml(m_StMax),   Xml(m_StMin), Xml(m_P),     Xml(m_I),     Xml(m_D)};
    PruefeTabellen();
}

const std::vector<r500PinZeile>& r500FunkPID::PinTabelle() const
{
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {true, 1, 2, "ATemp", PTRNC_("20", "Temp."), "20", 0},
        {true, 2, 3, "ASoll", PTRNCCC_("16", "20", "22", "Sollwert"), "20", 0},
        {true, 3, 5, "DTPlus", PTRC_("20", "Temp.(+)"), "20", 0},
        {true, 4, 6, "DTMinus", PTRC_("20", "Temp.(-)"), "20", 0},
        {true, 5, 8, "EAktT", PTRC_("20", "Aktivierungstemp."), "20", 0},
        {true, 6, 9, "ESchw", PTRC_("20", "Aktivierungsschw."), "20", 0},
        {true, 7, 10, "ERegT", PTRC_("20", "Regeltemp."), "20", 0},
        {true, 8, 11, "ESoll", PTRNCCC_("16", "20", "22", "Sollwert"), "20", 0},
        {false, 1, 0, "StGr", PTRC_("16", "Stellgrösse"), "16", 3}};
    return pins;
}

void r500FunkPID::DoRender(d2aIterC& ic, int clipparent)
{
    r500FunkRahmen::DoRender(ic, clipparent);
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    drawer->SetFont(ZoGetFontText());
    drawer->SetDrawerStroke(*d2aStockStrokeBlack);
    // At the heights of rows 1, 4 and 7, which carry no pins.
    drawer->DrawText(wxGetTranslation("Absolutwertregelung"), 275, 1200, wxMINX);
    drawer->DrawText(wxGetTranslation("Differenzregelung"), 275, 2100, wxMINX);
    drawer->DrawText(wxGetTranslation("Ereignisregelung"), 275, 3000, wxMINX);
}

bool r500FunkPID::GetRam(int& a, int& b) const
{
    a += 6;
    b += 26;
    return true;
}

bool r500FunkPID::GetMinAnf(r500AnfAbfrage& abfrage) const
{
    bool noetig = false;
    for (const int nr : SollEV) {
        const r500EinVar& ev = *m_Glieder.ev[size_t(nr)];
        noetig = noetig || (!ev.HatQuelle() && ev.GetWert().GetWert() > 150);
    }
    if (noetig)
        abfrage.RaiseMinOs(320);
    return noetig;
}

wxString r500FunkPID::AusVarDokuLabel(int n) const
{
    return n == 1 ? wxGetTranslation("Drehz.Ausg.") : r500FunkRahmen::AusVarDokuLabel(n);
}

void r500FunkPID::ZuTextParameter(DokuTextFile& doku) const
{
    const auto soll = [&doku](const r500EinVar& ev, const char* label) {
        if (!ev.HatQuelle())
            doku.AddValue(1, wxGetTranslation(label), ev.GetWert().GetText());
    };
    doku.AddHeading(0, wxGetTranslation("Absolutwertreg."), true);
    doku.AddValue(1, wxGetTranslation("Modus"), m_AMod.GetText());
    soll(m_ASoll, PTR_("T.Abs.Soll"));
    doku.AddHeading(0, wxGetTranslation("Differenzregelung"), true);
    doku.AddValue(1, wxGetTranslation("Modus"), m_DMod.GetText());
    doku.AddValue(1, wxGetTranslation("Diff. Soll"), m_DSoll.GetText());
    doku.AddHeading(0, wxGetTranslation("Ereignisregelung"), true);
    doku.AddValue(1, wxGetTranslation("Modus"), m_EMod.GetText());
    doku.AddValue(1, wxGetTranslation("Beding."), m_EBed.GetText());
    soll(m_ESchw, PTR_("T.Akt.Schw"));
    soll(m_ESoll, "T.Reg.Soll");
    doku.AddHeading(0, wxGetTranslation("Stellgröße"), true);
    doku.AddValue(1, wxGetTranslation("Maximal"), m_StMax.GetText());
    doku.AddValue(1, wxGetTranslation("Minimal"), m_StMin.GetText());
    doku.AddHeading(0, wxGetTranslation("Regelparameter"), true);
    doku.AddValue(1, "P", m_P.GetText());
    doku.AddValue(1, "I", m_I.GetText());
    doku.AddValue(1, "D", m_D.GetText());
}

std::unique_ptr<r500DlgRahmen> r500FunkPID::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgPID>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgPID, r500DlgFunktion);

r500DlgPID::r500DlgPID(wxWindow* parent) : r500DlgRahmen(parent)
{
    r500DlgPID::CreateControls();
}

void r500DlgPID::CreateControls()
{
    const d2aSmrtPtr<r500FunkPID> block = new r500FunkPID(false);
    r500FunkPID& vorlage = *block;
    NeueEinVarSeite(vorlage, 3, true);

    const int b = FromDIP(5);
    const wxString ev = wxGetTranslation("E.V.");
    const int breite = ZOTextWidth(ZOTW_TEMPERATUR);
    wxPanel* panel = GetPanel(SeiteParameter);
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    const auto gruppe = [this](wxSizer* zeile, const char* titel) {
        return NeueGruppe(zeile, wxGetTranslation(wxString::FromUTF8(titel)), 0, wxEXPAND);
    };
    auto* oben = new wxBoxSizer(wxHORIZONTAL);
    par->Add(oben, 0, wxALIGN_CENTER_HORIZONTAL);
    auto* abs = gruppe(oben, PTRNC_("16", "Absolutwertreg."));
    NeueJitZeile(abs, vorlage, vorlage.GetAMod(), wxID_ANY, ZeilenLabel("Modus"), breite);
    m_Soll[0] = NeueEigenwertZeile(panel, abs, 2, wxID_ANY, ZeilenLabel(PTR_("T.Abs.Soll")), breite, ev);
    auto* diff = gruppe(oben, PTRNC_("16", "Differenzreg."));
    NeueJitZeile(diff, vorlage, vorlage.GetDMod(), wxID_ANY, ZeilenLabel("Modus"), breite);
    NeueJitZeile(diff, vorlage, vorlage.GetDSoll(), wxID_ANY, ZeilenLabel("Diff. Soll"), breite);
    auto* ereignis = gruppe(oben, PTRNC_("16", "Ereignisreg."));
    NeueJitZeile(ereignis, vorlage, vorlage.GetEMod(), wxID_ANY, ZeilenLabel("Modus"), breite);
    NeueJitZeile(ereignis, vorlage, vorlage.GetEBed(), wxID_ANY, ZeilenLabel("Beding."), breite);
    m_Soll[1] = NeueEigenwertZeile(panel, ereignis, 6, wxID_ANY, ZeilenLabel(PTR_("T.Akt.Schw")), breite, ev);
    m_Soll[2] = NeueEigenwertZeile(panel, ereignis, 8, wxID_ANY, ZeilenLabel("T.Reg.Soll"), breite, ev);

    auto* unten = new wxBoxSizer(wxHORIZONTAL);
    par->Add(unten, 0, wxALIGN_CENTER_HORIZONTAL);
    auto* stgr = gruppe(unten, PTRNCC_("16", "20", "Stellgröße"));
    NeueJitZeile(stgr, vorlage, vorlage.GetStMax(), wxID_ANY, ZeilenLabel("Maximal"), breite);
    NeueJitZeile(stgr, vorlage, vorlage.GetStMin(), wxID_ANY, ZeilenLabel("Minimal"), breite);
    auto* regel = gruppe(unten, PTRNC_("20", "Regelparameter"));
    NeueJitZeile(regel, vorlage, vorlage.GetP(), wxID_ANY, "P:", breite);
    regel->AddStretchSpacer(5);
    NeueJitZeile(regel, vorlage, vorlage.GetI(), wxID_ANY, "I:", breite);
    regel->AddStretchSpacer(5);
    NeueJitZeile(regel, vorlage, vorlage.GetD(), wxID_ANY, "D:", breite);

    m_StGr = new r500AusDrehBox(GetPanel(SeiteAusgaenge), vorlage.GetStGr(), vorlage.GetStGr().GetName());
    GetSeitenSizer(SeiteAusgaenge)->Add(m_StGr, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, b);
}

bool r500DlgPID::Fuellen(r500FunkRahmen& funk)
{
    const bool ok = r500DlgRahmen::Fuellen(funk);
    m_StGr->SetAusVar(static_cast<r500FunkPID&>(funk).GetStGr());
    return ok;
}

r500WertJitBox* r500DlgPID::GetSollZeile(int nr) const
{
    for (size_t i = 0; i < r500FunkPID::SollEV.size(); ++i)
        if (r500FunkPID::SollEV[i] == nr)
            return m_Soll[i];
    return nullptr;
}

void r500DlgPID::UpdateStates()
{
    for (size_t i = 0; i < r500FunkPID::SollEV.size(); ++i) {
        const r500EinVarBox* box = GetEinVarBox(r500FunkPID::SollEV[i]);
        const r500EinVar* ev = box ? box->GetKopie() : nullptr;
        if (m_Soll[i])
            m_Soll[i]->Enable(!(ev && ev->HatQuelle()));
    }
}
