// The cooling request's dialog.
#include "Rgl700/FunkAnfKuehl/FunkAnfKuehl.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgAnfKuehl, r700DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r700DlgAnfKuehl, r700DlgFunktion)
    EVT_PG_CHANGED(ID_R700_MODUL_PARAM_GRID, r700DlgAnfKuehl::OnPropertyGridChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    using r700FunkDlgRahmen::GruppeGespeist;

    r700FunkAnfKuehl& AnfKuehl(r700Funktion & funk)
    {
        return static_cast<r700FunkAnfKuehl&>(funk);
    }

} // namespace

r700DlgAnfKuehl::r700DlgAnfKuehl() = default;

r700DlgAnfKuehl::r700DlgAnfKuehl(wxWindow* parent) : r700DlgFunktion(parent)
{
    CreatePropGrid();
}

void r700DlgAnfKuehl::CreatePropGrid()
{
    const d2aSmrtPtr<r700FunkAnfKuehl> vorlage(new r700FunkAnfKuehl);
    const r700FunkGlieder glieder = vorlage->Glieder();
    r700FunkDlgRahmen::NeueEinVarGruppen(*this, glieder);

    wxPropertyGrid& grid = *GetPGParam();
    GetBezPropGroup()->AppendTo(grid);
    const auto kategorie = [&grid](const char* label) { r700FunkDlgRahmen::NeueKategorie(grid, label); };
    const auto zeile = [this, &grid](const char* label, const char* name, bool ev,
                                     r700FunkZeilen::WertZugriff zugriff) {
        return m_Zeilen.AddWert(grid, ZOTr(label), name, ev ? ZOTr("E.V.") : wxString(), std::move(zugriff));
    };
    using F = r700Funktion;
    kategorie("Anforderungstemperatur");
    m_WAnfS = zeile(PTR_("T.Anf. Soll"), "WAnfS", true,
                    [](F& f) -> Wert& { return AnfKuehl(f).GetSAnf().GetWert(); });
    m_WAnfDE = zeile("Diff. Ein", "WAnfDE", false, [](F& f) -> Wert& { return AnfKuehl(f).GetDEin(); });
    m_WAnfDA = zeile("Diff. Aus", "WAnfDA", false, [](F& f) -> Wert& { return AnfKuehl(f).GetDAnf(); });
    kategorie("Abschalttemperatur");
    m_WAbsS = zeile(PTR_("T.Aus. Soll"), "WAbsS", true,
                    [](F& f) -> Wert& { return AnfKuehl(f).GetSAb().GetWert(); });
    m_WAbsDA = zeile("Diff. Aus", "WAbsDA", false, [](F& f) -> Wert& { return AnfKuehl(f).GetDAb(); });
    kategorie(PTRNC_("16", "Einmal Laden"));
    m_SollEL = zeile(PTRNC_("20", "T.Soll.Einm.Laden"), "SollEL", true,
                     [](F& f) -> Wert& { return AnfKuehl(f).GetSollEL().GetWert(); });
    kategorie("Sockeltemperatur");
    m_WSockT =
        zeile(PTR_("T.Anf. Max"), "WSockT", false, [](F& f) -> Wert& { return AnfKuehl(f).GetSock(); });
    kategorie("Erzeugertemperatur");
    m_WErzMin = zeile(PTR_("T.Erz. Min"), "WErzMin", true,
                      [](F& f) -> Wert& { return AnfKuehl(f).GetErzM().GetWert(); });
    m_WErzDE = zeile("Diff. Ein", "WErzDE", false, [](F& f) -> Wert& { return AnfKuehl(f).GetDEErz(); });
    m_WErzDA = zeile("Diff. Aus", "WErzDA", false, [](F& f) -> Wert& { return AnfKuehl(f).GetDAErz(); });
    kategorie(PTRNC_("22", "Mindestlaufzeit"));
    m_WBrML =
        zeile(PTRNC_("22", "Erzeuger"), "WBrML", false, [](F& f) -> Wert& { return AnfKuehl(f).GetBr(); });
    r700FunkDlgRahmen::FitParameter(*this);

    r700FunkDlgRahmen::NeueAusVarGruppen(*this, glieder);
}

WertProperty* r700DlgAnfKuehl::GetZeile(const wxString& name) const
{
    return r700FunkDlgRahmen::WertZeile(*this, name);
}

bool r700DlgAnfKuehl::Fuellen(const r700FunkAnfKuehl& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    UpdatePropStates();
    return ok;
}

bool r700DlgAnfKuehl::SetFunktion(r700FunkAnfKuehl* funk)
{
    if (!r700DlgFunktion::SetFunktion(funk)) {
        UpdatePropStates();
        return false;
    }
    return Fuellen(*funk);
}

bool r700DlgAnfKuehl::GetFunktion(r700FunkAnfKuehl& funk)
{
    return r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, funk.Glieder());
}

void r700DlgAnfKuehl::UpdatePropStates()
{
    if (!m_WAnfS)
        return;
    const bool abT = GruppeGespeist(*this, 2), erzT = GruppeGespeist(*this, 5);
    m_WAnfS->EnableContent(!GruppeGespeist(*this, 3));
    m_WAnfDA->EnableContent(!abT);
    // "E.V." only where an input supplies the value; a row of a part that
    // is off stays empty.
    m_WAbsS->SetDisabledText(abT ? ZOTr("E.V.") : wxString());
    m_WAbsS->EnableContent(abT && !GruppeGespeist(*this, 4));
    m_WAbsDA->EnableContent(abT);
    m_WErzMin->SetDisabledText(erzT ? ZOTr("E.V.") : wxString());
    m_WErzMin->EnableContent(erzT && !GruppeGespeist(*this, 6));
    m_WErzDE->EnableContent(erzT);
    m_WErzDA->EnableContent(erzT);
    m_SollEL->EnableContent(!GruppeGespeist(*this, 8));
}

void r700DlgAnfKuehl::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (row == m_WAnfDE || row == m_WAnfDA)
        r700EnsurePropGreaterEqual(m_WAnfDE, m_WAnfDA, row);
    if (row == m_WErzDE || row == m_WErzDA)
        r700EnsurePropGreaterEqual(m_WErzDE, m_WErzDA, row);
    event.Skip();
}
