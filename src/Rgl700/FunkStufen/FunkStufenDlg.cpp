// The stage switch's dialog.
#include "Rgl700/FunkStufen/FunkStufen.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgStufen, r700DlgFunktion);

namespace
{

// The rows by their number.
enum StufenZeile : int { ZModus = 2, ZFktGr, ZMin, ZMax, ZSchr, ZZwang, ZBetr = 9, ZHand };

} // namespace

r700DlgStufen::r700DlgStufen() = default;

r700DlgStufen::r700DlgStufen(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgStufen::CreatePropGrid()
{
    BaueSeiten([&](r700ZeilenBau& bau) {
        bau.Wahl("Modus", "WModus", [](r700Funktion& f) -> WertEnum& { return Block(f).GetModus(); });
        bau.Wahl("Funktionsgröße", "WFktGr", Glied<&r700FunkStufen::GetFktGr>);
        bau.Zahl("Minimalstufe", "WMinStufe", Glied<&r700FunkStufen::GetMin>);
        bau.Zahl("Maximalstufe", "WMaxStufe", Glied<&r700FunkStufen::GetMax>);
        bau.Zahl("Schrittweite", "WSchrittw", Glied<&r700FunkStufen::GetSchr>);
        bau.Zahl("Stufe Zwangsbetrieb", "WStufeZwang", Glied<&r700FunkStufen::GetStufeZwang>, true);
        bau.Kategorie("Handbetrieb");
        bau.Wahl("Betrieb", "WBetrieb", Glied<&r700FunkStufen::GetBetr>);
        bau.Zahl("Stufe", "WStufeHand", Glied<&r700FunkStufen::GetStHa>);
    });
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
