// The boiler-cascade dialog: the number of boilers switches stage 3's and
// boiler C's rows while the dialog is open, boiler C's operating time is
// kept while its entry is off, and each stage's switching differences are
// kept in order while they are chosen.
#include "Rgl500/DataAusVarBox.h"
#include "Rgl500/DataBetFunkBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkKesKas.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"
#include "common/ZoValidators.h"

#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{

const char* const r500KesKasDlgBuchstaben[r500FunkKesKas::AnzKessel] = {"A", "B", "C"};

wxString r500KesKasDlgTr(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}

// An entry's hours when it holds a whole number the record can carry, as
// its validator judges it: the C library's reading would take " 12" or +12.
bool r500KesKasDlgStunden(wxTextCtrl* feld, long& stunden)
{
    const auto* pruefung = dynamic_cast<const ZONumberValidator*>(feld->GetValidator());
    return (!pruefung || pruefung->IsValueValid()) && feld->GetValue().ToLong(&stunden, 10) && stunden >= 0 &&
           stunden <= r500FunkKesKas::StdMax;
}

// The toolkit passes a window's font down to the windows in it, whose
// sizes are measured in their own: each keeps the plain font as its own,
// so that it is drawn in the font its size was taken in.
void r500KesKasDlgSchlicht(wxWindow& fenster, const wxFont& schlicht)
{
    for (wxWindow* kind : fenster.GetChildren()) {
        kind->SetFont(schlicht);
        r500KesKasDlgSchlicht(*kind, schlicht);
    }
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgKesKas, r500DlgFunktion);

r500DlgKesKas::r500DlgKesKas(wxWindow* parent) : r500DlgFunktion(parent)
{
    r500DlgKesKas::CreateControls();
}

r500FunkKesKas* r500DlgKesKas::Block() const
{
    return static_cast<r500FunkKesKas*>(m_Funktion);
}

void r500DlgKesKas::CreateControls()
{
    const d2aSmrtPtr<r500FunkKesKas> block = new r500FunkKesKas(false);
    r500FunkKesKas& v = *block;
    const int b = FromDIP(5);
    constexpr int anz = r500FunkKesKas::AnzKessel;

    wxBoxSizer* eing = GetSeitenSizer(SeiteEingaenge);
    auto* evGrid = new wxGridSizer(3);
    eing->Add(evGrid, 0, wxALIGN_CENTER_HORIZONTAL);
    NeueEinVarBox(0, evGrid, v.GetFreigabe());
    NeueEinVarBox(1, evGrid, v.GetFg2());
    NeueEinVarBox(2, evGrid, v.GetFg3());
    evGrid->AddSpacer(b);
    NeueEinVarBox(3, evGrid, v.GetVL());
    m_BetFunkBox = new r500BetFunkBox(GetPanel(SeiteEingaenge));
    eing->Add(m_BetFunkBox, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);

    wxPanel* panel = GetPanel(SeiteParameter);
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    const int diff = ZOTextWidth(ZOTextWidthIndexForLetters(8));
    const auto zeile = [b](wxWindow* in, wxSizer* sizer, int id, const wxString& text, int breite) {
        auto* z = new r500WertJitBox(in, id, text + PTR_(":"), breite, wxString());
        sizer->Add(z, 0, wxEXPAND | wxALL, b);
        return z;
    };
    m_Kess = new r500WertJitBox(panel, IdKesselAnz, r500KesKasDlgTr(PTR_("Anzahl Kessel")) + PTR_(":"),
                                ZOTextWidth(ZOTextWidthIndexForLetters(2)), wxString());
    par->Add(m_Kess, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);

    auto* spalte = new wxBoxSizer(wxVERTICAL);
    par->Add(spalte, 0, wxALIGN_CENTER_HORIZONTAL);
    auto* stufen = new wxGridSizer(anz);
    spalte->Add(stufen, 0, wxEXPAND | wxLEFT | wxRIGHT, 2 * b);
    for (int i = 0; i < anz; ++i) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, panel,
                                         wxString::Format(r500KesKasDlgTr(PTR_("%d. Kessel")), i + 1));
        stufen->Add(box, 0, wxEXPAND | wxALL, b);
        wxWindow* sb = box->GetStaticBox();
        m_DEin[size_t(i)] = zeile(sb, box, IdDiff + 2 * i, r500KesKasDlgTr("Diff. Ein"), diff);
        m_DAus[size_t(i)] = zeile(sb, box, IdDiff + 2 * i + 1, r500KesKasDlgTr("Diff. Aus"), diff);
        m_Verz[size_t(i)] = zeile(sb, box, wxID_ANY, r500KesKasDlgTr(PTR_("Verzög.")), diff);
    }

    auto* service = new wxStaticBoxSizer(wxVERTICAL, panel, r500KesKasDlgTr(PTR_("Servicemenü")));
    spalte->Add(service, 0, wxEXPAND | wxALL, b);
    wxWindow* ssb = service->GetStaticBox();
    auto* dienste = new wxGridSizer(anz);
    service->Add(dienste, 0, wxEXPAND);
    const auto gruppe = [ssb, dienste, b](const char* titel) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, ssb, r500KesKasDlgTr(titel));
        dienste->Add(box, 0, wxEXPAND | wxALL, b);
        return box;
    };
    const auto kessel = [](int i) {
        return r500KesKasDlgTr(PTRNC_("22", "Kessel")) + " " + r500KesKasDlgBuchstaben[i];
    };
    wxStaticBoxSizer* reihe = gruppe(PTR_("Kesselreihenfolge"));
    for (int i = 0; i < anz; ++i)
        m_Reih[size_t(i)] = zeile(reihe->GetStaticBox(), reihe, wxID_ANY, kessel(i),
                                  ZOTextWidth(ZOTextWidthIndexForLetters(2)));
    wxStaticBoxSizer* tausch = gruppe(PTR_("Automat. Kesseltausch"));
    for (int i = 0; i < anz; ++i)
        m_Tau[size_t(i)] = zeile(tausch->GetStaticBox(), tausch, wxID_ANY, kessel(i),
                                 ZOTextWidth(ZOTextWidthIndexForLetters(5)));
    wxStaticBoxSizer* dauer = gruppe(PTR_("Betriebsdauer bisher"));
    wxWindow* dsb = dauer->GetStaticBox();
    for (int i = 0; i < anz; ++i) {
        auto* z = new wxBoxSizer(wxHORIZONTAL);
        dauer->Add(z, 0, wxEXPAND | wxALL, b);
        z->Add(new wxStaticText(dsb, wxID_ANY, kessel(i) + PTR_(":")), 0, wxALIGN_CENTER_VERTICAL);
        z->AddStretchSpacer();
        auto* feld = new wxTextCtrl(dsb, IdStd + i, wxString(), wxDefaultPosition,
                                    ConvertDialogToPixels(wxSize(30, -1)));
        ZOIntValidator validator;
        validator.SetMaxLength(5);
        validator.SetRange(0, r500FunkKesKas::StdMax);
        feld->SetValidator(validator);
        z->Add(feld, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, b);
        z->Add(new wxStaticText(dsb, wxID_ANY, r500KesKasDlgTr("Std")), 0, wxALIGN_CENTER_VERTICAL);
        m_StdFeld[size_t(i)] = feld;
    }
    m_ZDT = new r500WertJitBox(
        ssb, wxID_ANY, r500KesKasDlgTr(PTR_("Unterschied Betriebsstunden für Kesseltausch")) + PTR_(":"),
        ZOTextWidth(ZOTextWidthIndexForLetters(9)), wxString());
    service->Add(m_ZDT, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    // The caption in bold and the rows in it plain; the
    // system's dialog font stands for a fixed face, which need not exist.
    const wxFont schlicht = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    wxFont fett = schlicht;
    fett.SetWeight(wxFONTWEIGHT_BOLD);
    ssb->SetFont(fett);
    r500KesKasDlgSchlicht(*ssb, schlicht);

    wxBoxSizer* aus = GetSeitenSizer(SeiteAusgaenge);
    for (int i = 0; i < anz; ++i) {
        m_Anf[size_t(i)] = new r500AusSchaltBox(GetPanel(SeiteAusgaenge), v.GetAnf(i),
                                                r500KesKasDlgTr(PTRNC_("22", "Anforderung Kessel")) + " " +
                                                    r500KesKasDlgBuchstaben[i]);
        aus->Add(m_Anf[size_t(i)], 0, wxALL | wxALIGN_CENTER_HORIZONTAL, b);
    }

    Bind(wxEVT_COMBOBOX, &r500DlgKesKas::OnKesselAnz, this, IdKesselAnz);
    Bind(wxEVT_COMBOBOX, &r500DlgKesKas::OnDiff, this, IdDiff, IdDiff + 2 * anz - 1);
    Bind(wxEVT_BUTTON, &r500DlgKesKas::OnOK, this, wxID_OK);
}

std::vector<std::pair<r500WertJitBox*, r500Wert*>> r500DlgKesKas::Zeilen(r500FunkKesKas& funk) const
{
    std::vector<std::pair<r500WertJitBox*, r500Wert*>> zeilen = {{m_Kess, &funk.GetKess()}};
    for (int i = 0; i < r500FunkKesKas::AnzKessel; ++i)
        for (auto [z, w] :
             {std::pair{m_DEin[size_t(i)], &funk.GetDEin(i)}, std::pair{m_DAus[size_t(i)], &funk.GetDAus(i)},
              std::pair{m_Verz[size_t(i)], &funk.GetVerz(i)}})
            zeilen.emplace_back(z, w);
    for (int i = 0; i < r500FunkKesKas::AnzKessel; ++i)
        zeilen.emplace_back(m_Reih[size_t(i)], &funk.GetReih(i));
    for (int i = 0; i < r500FunkKesKas::AnzKessel; ++i)
        zeilen.emplace_back(m_Tau[size_t(i)], &funk.GetTau(i));
    return zeilen;
}

bool r500DlgKesKas::LoadFunktion(r500FunkKesKas& funk)
{
    bool ok = SetFunktion(&funk);
    for (int i = 0; i < 4; ++i)
        ok = ok && GetEinVarBox(i)->SetEinVar(*funk.GetEV(i));
    m_BetFunkBox->Init(this, funk.GetTyp(), r500FunkKesKas::AnzBet);
    if (wxSizer* sizer = GetSizer())
        sizer->SetSizeHints(this);
    m_BetFunkBox->SetBetFunks(funk.GetAnzahl(), funk.GetBetFunks());
    for (auto [zeile, wert] : Zeilen(funk))
        ok = ok && zeile->SetWert(*wert);
    for (int i = 0; i < r500FunkKesKas::AnzKessel; ++i)
        m_StdFeld[size_t(i)]->ChangeValue(wxString::Format("%d", int(funk.GetStd(i))));
    m_StdC = funk.GetStd(2);
    ok = ok && m_ZDT->SetWert(funk.GetZDT());
    for (int i = 0; i < r500FunkKesKas::AnzKessel; ++i)
        m_Anf[size_t(i)]->SetAusVar(funk.GetAnf(i));
    // A stored stage 3 out of order is shown put right.
    r500DlgRahmen::KoppleDiffPaar(*m_DEin[2], *m_DAus[2], true, false);
    UpdateKesselAnz();
    UpdateStates();
    return ok;
}

bool r500DlgKesKas::TakeOverFunktion(r500FunkKesKas& funk)
{
    bool ok = r500DlgFunktion::TakeOverFunktion(&funk);
    for (int i = 0; i < 4; ++i)
        ok = ok && GetEinVarBox(i)->GetEinVar(*funk.GetEV(i));
    m_BetFunkBox->GetBetFunks(funk.GetAnzahl(), funk.GetBetFunks());
    for (auto [zeile, wert] : Zeilen(funk))
        ok = ok && zeile->GetWert(*wert);
    // An entry that holds no whole number of hours leaves the block's time.
    for (int i = 0; i < r500FunkKesKas::AnzKessel; ++i) {
        long stunden = 0;
        if (r500KesKasDlgStunden(m_StdFeld[size_t(i)], stunden))
            funk.SetStd(i, int32_t(stunden));
    }
    if (!m_StdFeld[2]->IsEnabled())
        funk.SetStd(2, m_StdC);
    ok = ok && m_ZDT->GetWert(funk.GetZDT());
    return ok;
}

void r500DlgKesKas::UpdateKesselAnz()
{
    const bool drei = Block() && Block()->GetKesselAnz() == 3;
    for (r500WertJitBox* z : {m_DEin[2], m_DAus[2], m_Verz[2], m_Reih[2], m_Tau[2]})
        z->Enable(drei);
    m_StdFeld[2]->Enable(drei);
    m_StdFeld[2]->ChangeValue(drei ? wxString::Format("%i", int(m_StdC)) : wxString());
}

void r500DlgKesKas::OnKesselAnz(wxCommandEvent& event)
{
    r500FunkKesKas* block = Block();
    if (!block)
        return;
    // Boiler C's entry goes out of sight with two boilers: a text it does
    // not take is told first, and the third boiler stays for the user to
    // mend it. Made 0, it would replace boiler C's time without a word.
    if (m_Kess->GetIndex() == 0 && m_StdFeld[2]->IsEnabled() &&
        !m_StdFeld[2]->GetValidator()->Validate(this)) {
        m_Kess->SetIndex(1);
        return;
    }
    TakeOverFunktion(*block);
    block->KesAnzUpdate();
    LoadFunktion(*block);
    UpdateKesselAnz();
    if (block->GetKesselAnz() == 3 && m_StdFeld[2]->IsEnabled())
        m_StdFeld[2]->ChangeValue(wxString::Format("%d", int(m_StdC)));
    event.Skip();
}

void r500DlgKesKas::OnDiff(wxCommandEvent& event)
{
    // The switch-off choices run one step above those at the same index.
    const int n = event.GetId() - IdDiff;
    r500DlgRahmen::KoppleDiffPaar(*m_DEin[size_t(n / 2)], *m_DAus[size_t(n / 2)], n % 2 == 0, false);
    event.Skip();
}

void r500DlgKesKas::OnOK(wxCommandEvent& event)
{
    // A switched-off entry passes its validator.
    const std::vector<wxWindow*> felder(m_StdFeld.begin(), m_StdFeld.end());
    if (PruefeFelder(felder))
        event.Skip();
}
