// The mixer's dialog.
#include "Rgl700/FunkMischer/FunkMischer.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgMischer, r700DlgFunktion);

namespace
{

r700FunkMischer& Mischer(r700Funktion& funk)
{
    return static_cast<r700FunkMischer&>(funk);
}

} // namespace

r700DlgMischer::r700DlgMischer() = default;

r700DlgMischer::r700DlgMischer(wxWindow* parent) : r700DlgFunktion(parent)
{
    CreatePropGrid();
}

void r700DlgMischer::CreatePropGrid()
{
    using M = r700FunkMischer;
    const d2aSmrtPtr<r700FunkMischer> vorlage(new r700FunkMischer);
    const r700FunkGlieder glieder = vorlage->Glieder();
    r700FunkDlgRahmen::NeueEinVarGruppen(*this, glieder);

    r700ZeilenBau bau(*this, m_Zeilen, m_Nr);
    const auto eigen = [&bau](const char* label, const char* name, int32_t ev) {
        bau.Zahl(
            label, name, [ev](r700Funktion& f) -> Wert& { return Mischer(f).GetEingang(ev).GetWert(); },
            true);
    };
    bau.Wahl("Modus", nullptr, [](r700Funktion& f) -> WertEnum& { return Mischer(f).GetMod(); });
    bau.Kategorie("Regelsollwert");
    eigen("Sollwert", "Soll", M::Soll);
    eigen("Offset", "Off", M::Off);
    bau.Kategorie("wenn Freigabe = Aus");
    bau.Wahl("Mischerposition", "MischerPos",
             [](r700Funktion& f) -> WertEnum& { return Mischer(f).GetPos(); });
    bau.Kategorie("Mischer");
    bau.Zahl("Regelgeschw.", "Geschw", [](r700Funktion& f) -> Wert& { return Mischer(f).GetGeschw(); });
    bau.Kategorie("Initialisierungsfahrt");
    bau.Wahl("Mischerposition", "InitFahrt",
             [](r700Funktion& f) -> WertEnum& { return Mischer(f).GetInit(); });
    bau.Ende();

    r700FunkDlgRahmen::NeueAusVarGruppen(*this, glieder);
}

bool r700DlgMischer::FunkToDlg(const r700FunkMischer& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    UpdatePropStates();
    return ok;
}

bool r700DlgMischer::DlgToFunk(r700FunkMischer& funk)
{
    return r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, funk.Glieder());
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
