// The mixer's dialog.
#include "Rgl700/FunkMischer/FunkMischer.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgMischer, r700DlgFunktion);

r700DlgMischer::r700DlgMischer() = default;

r700DlgMischer::r700DlgMischer(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgMischer::CreatePropGrid()
{
    using M = r700FunkMischer;
    BaueSeiten([&](r700ZeilenBau& bau) {
        const auto eigen = [&bau](const char* label, const char* name, int32_t ev) {
            bau.Zahl(label, name, EigenerWert(ev), true);
        };
        bau.Wahl("Modus", nullptr, Glied<&r700FunkMischer::GetMod>);
        bau.Kategorie(PTRNC_("16", "Regelsollwert"));
        eigen(PTRNCCC_("16", "20", "22", "Sollwert"), "Soll", M::Soll);
        eigen("Offset", "Off", M::Off);
        bau.Kategorie("wenn Freigabe = Aus");
        bau.Wahl("Mischerposition", "MischerPos", Glied<&r700FunkMischer::GetPos>);
        bau.Kategorie(PTRNCC_("16", "22", "Mischer"));
        bau.Zahl(PTR_("Regelgeschw."), "Geschw", Glied<&r700FunkMischer::GetGeschw>);
        bau.Kategorie("Initialisierungsfahrt");
        bau.Wahl("Mischerposition", "InitFahrt", Glied<&r700FunkMischer::GetInit>);
    });
}

void r700DlgMischer::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    using r700FunkDlgRahmen::GruppeGespeist;
    const bool istwert = GruppeGespeist(*this, r700FunkMischer::RegT);
    GetWertZeile(4)->EnableContent(!GruppeGespeist(*this, r700FunkMischer::Soll));
    GetWertZeile(5)->EnableContent(!GruppeGespeist(*this, r700FunkMischer::Off));
    GetWertZeile(9)->EnableContent(istwert);
    GetEnumZeile(11)->EnableContent(!istwert);
}
