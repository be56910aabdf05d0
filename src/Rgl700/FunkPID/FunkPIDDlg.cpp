// The PID block's dialog.
#include "Rgl700/FunkPID/FunkPID.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

#include <iterator>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgPID, r700DlgFunktion);

namespace
{

// The rows by their number.
enum PidZeile : int {
    PFktGr = 2,
    PZyklus,
    PIReset,
    PASoll = 7,
    PDSoll = 10,
    PESw = 14,
    PESwDE,
    PESwDA,
    PESoll,
};

// The own-value rows with the input that gives them.
const std::pair<int, int32_t> PidEigene[] = {
    {PASoll, r700FunkPID::ASoll}, {PDSoll, r700FunkPID::DSoll}, {PESw, r700FunkPID::ESchw},
    {PESoll, r700FunkPID::ESoll}, {19, r700FunkPID::P},         {20, r700FunkPID::I},
    {21, r700FunkPID::D},         {23, r700FunkPID::StMax},     {24, r700FunkPID::StMin},
};

} // namespace

r700DlgPID::r700DlgPID() = default;

r700DlgPID::r700DlgPID(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgPID::CreatePropGrid()
{
    using F = r700FunkPID;
    BaueSeiten([&](r700ZeilenBau& bau) {
        const auto eigen = [&bau](const char* label, const char* name, int32_t index) {
            bau.Zahl(label, name, EigenerWert(index), true);
        };
        bau.Wahl("Funktionsgröße", "WFktGr", Glied<&F::GetFktGr>);
        bau.Zahl("Zykluszeit", "WZyklus", Glied<&F::GetZykl>);
        bau.Wahl("Integralzähler zurücksetzen", "WIReset", Glied<&F::GetIRst>);
        bau.Kategorie(PTRNC_("20", "Absolutwertregelung"));
        bau.Wahl("Modus", "WAMod", Glied<&F::GetAMod>);
        eigen(PTR_("Sollwert Abs."), "WASoll", F::ASoll);
        bau.Kategorie(PTRNC_("20", "Differenzregelung"));
        bau.Wahl("Modus", "WDMod", Glied<&F::GetDMod>);
        eigen(PTR_("Sollwert Diff."), "WDSoll", F::DSoll);
        bau.Kategorie(PTRNC_("20", "Ereignisregelung"));
        bau.Wahl("Modus", "WEMod", Glied<&F::GetEMod>);
        bau.Wahl("Bedingung", "WEBed", Glied<&F::GetEBed>);
        eigen(PTR_("Akt. Schwelle"), "WESw", F::ESchw);
        bau.Zahl("Diff. Ein", "WESwDE", Glied<&F::GetESchwDE>);
        bau.Zahl("Diff. Aus", "WESwDA", Glied<&F::GetESchwDA>);
        eigen(PTR_("Sollwert Ereignis"), "WESoll", F::ESoll);
        bau.Kategorie(PTRNC_("20", "Regelparameter"));
        eigen(PTRNC_("20", "Proportionalteil"), "WP", F::P);
        eigen(PTRNC_("20", "Integralteil"), "WI", F::I);
        eigen(PTRNC_("20", "Differentialteil"), "WD", F::D);
        bau.Kategorie(PTRNCC_("16", "20", "Stellgröße"));
        eigen(PTRNCC_("20", "22", "Maximum"), "WMax", F::StMax);
        eigen(PTRNCC_("20", "22", "Minimum"), "WMin", F::StMin);
    });
}

bool r700DlgPID::DlgToFunk(r700FunkPID& funk)
{
    const bool ok = r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, funk.Glieder());
    funk.UpdatePinHeadings();
    funk.Relayout();
    return ok;
}

void r700DlgPID::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    using r700FunkDlgRahmen::GruppeGespeist;
    GetEnumZeile(PIReset)->EnableContent(!GruppeGespeist(*this, r700FunkPID::StStart));
    for (const auto& [zeile, eingang] : PidEigene)
        GetWertZeile(zeile)->EnableContent(!GruppeGespeist(*this, size_t(eingang)));
}

void r700DlgPID::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (m_Nr.Gebaut()) {
        if (row == GetZeile(PESwDE) || row == GetZeile(PESwDA)) {
            r700EnsurePropGreaterEqual(GetZeile(PESwDE), GetZeile(PESwDA), row);
        } else if (row == GetZeile(PFktGr)) {
            // The block's own rule on a scratch block gives the new units
            // and ranges.
            const d2aSmrtPtr<r700FunkPID> temp(new r700FunkPID);
            const int zeilen[] = {PASoll, PDSoll, PESw, PESwDE, PESwDA, PESoll};
            Wert* ziele[] = {&temp->GetEingang(r700FunkPID::ASoll).GetWert(),
                             &temp->GetEingang(r700FunkPID::DSoll).GetWert(),
                             &temp->GetEingang(r700FunkPID::ESchw).GetWert(),
                             &temp->GetESchwDE(),
                             &temp->GetESchwDA(),
                             &temp->GetEingang(r700FunkPID::ESoll).GetWert()};
            bool ok = GetEnumZeile(PFktGr)->GetWert(temp->GetFktGr());
            for (size_t i = 0; ok && i < std::size(zeilen); ++i)
                ok = GetWertZeile(zeilen[i])->GetWert(*ziele[i]);
            if (ok) {
                temp->SetFktGr(temp->GetFktGr());
                for (size_t i = 0; i < std::size(zeilen); ++i)
                    GetWertZeile(zeilen[i])->SetWert(*ziele[i]);
            }
        }
    }
    event.Skip();
}
