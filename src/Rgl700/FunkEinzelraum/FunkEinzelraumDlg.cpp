// The single-room control's dialog.
#include "Rgl700/FunkEinzelraum/FunkEinzelraum.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgEinzelraum, r700DlgFunktion);

namespace
{

using r700FunkDlgRahmen::GruppeGespeist;
using E = r700FunkEinzelraum;

r700ErParameter& ErPar(r700Funktion& funk)
{
    return static_cast<r700FunkEinzelraum&>(funk).GetPar();
}

// One order a change keeps: row erste <= row zweite (or >=), the row
// bezug counting as the changed one (0: the row that changed).
struct ErRegel {
    int erste = 0, zweite = 0;
    bool groesserGleich = false;
    int bezug = 0;
};
// The rules that run, in order, when one of two rows changed: the pair
// itself, then what it pushes.
struct ErGruppe {
    int zeile1, zeile2;
    ErRegel regeln[3];
};
constexpr ErGruppe ErGruppen[] = {
    // Heating's differences stay at or below cooling's.
    {5, 6, {{5, 6, false, 0}, {7, 6, true, 6}, {8, 6, true, 6}}},
    {7, 8, {{7, 8, true, 0}, {5, 8, false, 8}, {6, 8, false, 8}}},
    // The floor's minimum differences stay at or below its maximum's.
    {11, 12, {{11, 12, false, 0}, {13, 12, true, 12}, {14, 12, true, 12}}},
    {13, 14, {{13, 14, false, 0}, {11, 13, false, 13}, {12, 13, false, 13}}},
    {24, 25, {{24, 25, false, 0}}},
    {29, 30, {{29, 30, true, 0}}},
};

// The two outside conditions' switch rows.
constexpr int ErSchalterHeizen = 22, ErSchalterKuehlen = 27;

} // namespace

r700DlgEinzelraum::r700DlgEinzelraum() = default;

r700DlgEinzelraum::r700DlgEinzelraum(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgEinzelraum::CreatePropGrid()
{
    BaueSeiten([&](r700ZeilenBau& bau) {
        const auto kat = [&bau](const char* label, const char* unter = nullptr) {
            bau.Kategorie(label, nullptr, unter);
        };
        const auto wert = [&bau](const char* label, const char* name, Wert r700ErParameter::*glied) {
            bau.Zahl(label, name, [glied](r700Funktion& f) -> Wert& { return ErPar(f).*glied; });
        };
        // The own value of an input, "E.V." while the input supplies it.
        const auto soll = [&bau](const char* name, int32_t ev) {
            bau.Zahl(
                PTRNCC_("20", "22", "Solltemperatur"), name,
                [ev](r700Funktion& f) -> Wert& {
                    return static_cast<r700FunkEinzelraum&>(f).GetEingang(ev).GetWert();
                },
                true);
        };
        const auto wahl = [&bau](const char* label, const char* name, auto glied) {
            bau.Wahl(label, name, [glied](r700Funktion& f) -> WertEnum& { return ErPar(f).*glied; });
        };
        using P = r700ErParameter;
        wahl("Betrieb", nullptr, &P::Betrieb);
        kat("Raumtemperatur");
        soll("WSolltemp", E::RSTemp);
        wert(PTR_("Heizen Diff. Ein"), "WHeizDE", &P::HeizDE);
        wert(PTR_("Heizen Diff. Aus"), "WHeizDA", &P::HeizDA);
        wert(PTR_("Kühlen Diff. Ein"), "WKuehlDE", &P::KuehlDE);
        wert(PTR_("Kühlen Diff. Aus"), "WKuehlDA", &P::KuehlDA);
        kat(PTR_("Bodentemperatur"));
        soll("WBodenSolltemp", E::BSTemp);
        wert(PTR_("Min. Diff. Ein"), "WBodenMinDE", &P::BMinDE);
        wert(PTR_("Min. Diff. Aus"), "WBodenMinDA", &P::BMinDA);
        wert(PTR_("Max. Diff. Ein"), "WBodenMaxDE", &P::BMaxDE);
        wert(PTR_("Max. Diff. Aus"), "WBodenMaxDA", &P::BMaxDA);
        kat("Verzögerung");
        wert(PTR_("Kühlen -> Heizen"), "WVerzKH", &P::VerzKH);
        wert(PTR_("Heizen -> Kühlen"), "WVerzHK", &P::VerzHK);
        kat(PTR_("Mittelwert - Außentemperatur"));
        wert(PTR_("für Abschaltung"), "WAusFilterZeit", &P::AusFZ);
        kat("Abschaltbedingungen");
        const char* const ab = "Abschaltbedingungen";
        kat(PTR_("Heizen - wenn T.Außen"), ab);
        wahl(PTR_("MWa > Max"), "WMWaGrMaxHeiz", &P::MWaGrMaxHeiz);
        wert(PTR_("T.Außen Max"), "WAusMaxHeiz", &P::AusMaxHeiz);
        wert("Diff. Ein", "WAusHeizDE", &P::AusHeizDE);
        wert("Diff. Aus", "WAusHeizDA", &P::AusHeizDA);
        kat(PTR_("Kühlen - wenn T.Außen"), ab);
        wahl(PTR_("MWa < Min"), "WMWaKlMinKuehl", &P::MWaKlMinKuehl);
        wert(PTR_("T.Außen Min"), "WAusMinKuehl", &P::AusMinKuehl);
        wert("Diff. Ein", "WAusKuehlDE", &P::AusKuehlDE);
        wert("Diff. Aus", "WAusKuehlDA", &P::AusKuehlDA);
        kat("Frostschutz");
        wert(PTR_("T.Raum Frost"), "RaumFrost", &P::RaumFrost);
    });
}

bool r700DlgEinzelraum::FunkToDlg(const r700FunkEinzelraum& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    UpdateAbschHeizen();
    UpdateAbschKuehlen();
    UpdatePropStates();
    return ok;
}

void r700DlgEinzelraum::UpdateAbsch(int schalter)
{
    if (!m_Nr.Gebaut())
        return;
    const bool on = GetEnumZeile(schalter)->GetSelection() == 1 && GruppeGespeist(*this, E::ATemp);
    for (int n = schalter + 1; n <= schalter + 3; ++n)
        GetWertZeile(n)->EnableContent(on);
}

void r700DlgEinzelraum::UpdateAbschHeizen()
{
    UpdateAbsch(ErSchalterHeizen);
}

void r700DlgEinzelraum::UpdateAbschKuehlen()
{
    UpdateAbsch(ErSchalterKuehlen);
}

void r700DlgEinzelraum::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    GetWertZeile(4)->EnableContent(!GruppeGespeist(*this, E::RSTemp));
    const bool boden = GruppeGespeist(*this, E::BTemp);
    WertProperty* bodenSoll = GetWertZeile(10);
    bodenSoll->SetDisabledText(boden ? ZOTr("E.V.") : wxString());
    bodenSoll->EnableContent(boden && !GruppeGespeist(*this, E::BSTemp));
    for (int n = 11; n <= 14; ++n)
        GetWertZeile(n)->EnableContent(boden);
    const bool aussen = GruppeGespeist(*this, E::ATemp);
    GetEnumZeile(ErSchalterHeizen)->EnableContent(aussen);
    GetEnumZeile(ErSchalterKuehlen)->EnableContent(aussen);
}

void r700DlgEinzelraum::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (row && m_Nr.Gebaut()) {
        for (const ErGruppe& gruppe : ErGruppen) {
            if (row != GetZeile(gruppe.zeile1) && row != GetZeile(gruppe.zeile2))
                continue;
            for (const ErRegel& r : gruppe.regeln) {
                if (!r.erste)
                    continue;
                wxPGProperty* bezug = r.bezug ? GetZeile(r.bezug) : row;
                if (r.groesserGleich)
                    r700EnsurePropGreaterEqual(GetZeile(r.erste), GetZeile(r.zweite), bezug);
                else
                    r700EnsurePropLessEqual(GetZeile(r.erste), GetZeile(r.zweite), bezug);
            }
        }
        if (row == GetZeile(ErSchalterHeizen))
            UpdateAbschHeizen();
        if (row == GetZeile(ErSchalterKuehlen))
            UpdateAbschKuehlen();
    }
    event.Skip();
}
