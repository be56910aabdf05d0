// The stage switch's dialog.
#include "Rgl700/FunkStufen/FunkStufen.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgStufen, r700DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r700DlgStufen, r700DlgFunktion)
    EVT_PG_CHANGED(ID_R700_MODUL_PARAM_GRID, r700DlgStufen::OnPropertyGridChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    r700FunkStufen& Stufen(r700Funktion & funk)
    {
        return static_cast<r700FunkStufen&>(funk);
    }

    // The rows by their number.
    enum StufenZeile : int { ZModus = 2, ZFktGr, ZMin, ZMax, ZSchr, ZZwang, ZBetr = 9, ZHand };

} // namespace

r700DlgStufen::r700DlgStufen() = default;

r700DlgStufen::r700DlgStufen(wxWindow* parent) : r700DlgFunktion(parent)
{
    CreatePropGrid();
}

void r700DlgStufen::CreatePropGrid()
{
    const d2aSmrtPtr<r700FunkStufen> vorlage(new r700FunkStufen);
    const r700FunkGlieder glieder = vorlage->Glieder();
    r700FunkDlgRahmen::NeueEinVarGruppen(*this, glieder);

    r700ZeilenBau bau(*this, m_Zeilen, m_Nr);
    bau.Wahl("Modus", "WModus", [](r700Funktion& f) -> WertEnum& { return Stufen(f).GetModus(); });
    bau.Wahl("Funktionsgröße", "WFktGr", [](r700Funktion& f) -> WertEnum& { return Stufen(f).GetFktGr(); });
    bau.Zahl("Minimalstufe", "WMinStufe", [](r700Funktion& f) -> Wert& { return Stufen(f).GetMin(); });
    bau.Zahl("Maximalstufe", "WMaxStufe", [](r700Funktion& f) -> Wert& { return Stufen(f).GetMax(); });
    bau.Zahl("Schrittweite", "WSchrittw", [](r700Funktion& f) -> Wert& { return Stufen(f).GetSchr(); });
    bau.Zahl(
        "Stufe Zwangsbetrieb", "WStufeZwang",
        [](r700Funktion& f) -> Wert& { return Stufen(f).GetStufeZwang(); }, true);
    bau.Kategorie("Handbetrieb");
    bau.Wahl("Betrieb", "WBetrieb", [](r700Funktion& f) -> WertEnum& { return Stufen(f).GetBetr(); });
    bau.Zahl("Stufe", "WStufeHand", [](r700Funktion& f) -> Wert& { return Stufen(f).GetStHa(); });
    bau.Ende();

    r700FunkDlgRahmen::NeueAusVarGruppen(*this, glieder);
}

bool r700DlgStufen::FunkToDlg(const r700FunkStufen& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    m_StAuBenutzt = funk.GetEingang(r700FunkStufen::StAu).IsBenutzt();
    if (m_Nr.Gebaut())
        GetZeile(ZBetr)->Hide(!m_StAuBenutzt);
    UpdatePropStates();
    return ok;
}

bool r700DlgStufen::DlgToFunk(r700FunkStufen& funk)
{
    return r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, funk.Glieder());
}

void r700DlgStufen::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    const bool werte = GetEnumZeile(ZModus)->GetWertAt(r700StufenModus()) == r700FunkStufen::Werte;
    GetEnumZeile(ZFktGr)->EnableContent(werte);
    GetWertZeile(ZSchr)->EnableContent(werte);
    // Without forced operation there is no forced stage; with a source at
    // its own input that input gives it.
    using r700FunkDlgRahmen::GruppeGespeist;
    const bool zwang = GruppeGespeist(*this, r700FunkStufen::ZwBe);
    GetWertZeile(ZZwang)->SetDisabledText(zwang ? ZOTr("E.V.") : wxString());
    GetWertZeile(ZZwang)->EnableContent(zwang && !GruppeGespeist(*this, r700FunkStufen::StZw));
    const bool hand = GetEnumZeile(ZBetr)->GetWertAt(r700StufenBetrieb()) == 1;
    GetWertZeile(ZHand)->EnableContent(!m_StAuBenutzt || hand);
}

bool r700DlgStufen::LiesTemp(r700FunkStufen& temp) const
{
    return GetEnumZeile(ZModus)->GetWert(temp.GetModus()) && GetEnumZeile(ZFktGr)->GetWert(temp.GetFktGr()) &&
           GetWertZeile(ZMin)->GetWert(temp.GetMin()) && GetWertZeile(ZMax)->GetWert(temp.GetMax()) &&
           GetWertZeile(ZSchr)->GetWert(temp.GetSchr()) && GetWertZeile(ZHand)->GetWert(temp.GetStHa()) &&
           GetWertZeile(ZZwang)->GetWert(temp.GetStufeZwang());
}

void r700DlgStufen::SchreibTemp(const r700FunkStufen& temp, bool mitFktGr)
{
    auto& t = const_cast<r700FunkStufen&>(temp);
    if (mitFktGr)
        GetEnumZeile(ZFktGr)->SetWert(t.GetFktGr());
    GetWertZeile(ZMin)->SetWert(t.GetMin());
    GetWertZeile(ZMax)->SetWert(t.GetMax());
    GetWertZeile(ZSchr)->SetWert(t.GetSchr());
    GetWertZeile(ZHand)->SetWert(t.GetStHa());
    GetWertZeile(ZZwang)->SetWert(t.GetStufeZwang());
}

void r700DlgStufen::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (m_Nr.Gebaut()) {
        const d2aSmrtPtr<r700FunkStufen> temp(new r700FunkStufen);
        if (row == GetZeile(ZModus)) {
            if (GetEnumZeile(ZModus)->GetWert(temp->GetModus())) {
                temp->SetModus(temp->GetModus());
                SchreibTemp(*temp, true);
            }
            UpdatePropStates();
        } else if (row == GetZeile(ZFktGr)) {
            if (LiesTemp(*temp)) {
                temp->SetFktGr(temp->GetFktGr());
                SchreibTemp(*temp, false);
            }
        } else if (row == GetZeile(ZMin) || row == GetZeile(ZMax)) {
            r700EnsurePropLess(GetZeile(ZMin), GetZeile(ZMax), row);
            if (LiesTemp(*temp)) {
                temp->SetMinMax(temp->GetMin(), temp->GetMax());
                GetWertZeile(ZHand)->SetWert(temp->GetStHa());
                GetWertZeile(ZZwang)->SetWert(temp->GetStufeZwang());
            }
        } else if (row == GetZeile(ZBetr)) {
            UpdatePropStates();
        }
    }
    event.Skip();
}
