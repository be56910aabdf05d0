// The heat request's dialog.
#include "Rgl700/FunkAnfHeiz/FunkAnfHeiz.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgAnfHeiz, r700DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r700DlgAnfHeiz, r700DlgFunktion)
    EVT_PG_CHANGED(ID_R700_MODUL_PARAM_GRID, r700DlgAnfHeiz::OnPropertyGridChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    using r700FunkDlgRahmen::GruppeGespeist;

    r700FunkAnfHeiz& AnfHeiz(r700Funktion & funk)
    {
        return static_cast<r700FunkAnfHeiz&>(funk);
    }

} // namespace

r700DlgAnfHeiz::r700DlgAnfHeiz() = default;

r700DlgAnfHeiz::r700DlgAnfHeiz(wxWindow* parent) : r700DlgFunktion(parent)
{
    CreatePropGrid();
}

void r700DlgAnfHeiz::CreatePropGrid()
{
    const d2aSmrtPtr<r700FunkAnfHeiz> vorlage(new r700FunkAnfHeiz);
    const r700FunkGlieder glieder = vorlage->Glieder();
    r700FunkDlgRahmen::NeueEinVarGruppen(*this, glieder);

    wxPropertyGrid& grid = *GetPGParam();
    GetBezPropGroup()->AppendTo(grid);
    const auto kategorie = [&grid](const char* label) {
        return r700FunkDlgRahmen::NeueKategorie(grid, label);
    };
    const auto zeile = [this, &grid](const char* label, const char* name, bool ev,
                                     r700FunkZeilen::WertZugriff zugriff, wxPGProperty* parent = nullptr) {
        return m_Zeilen.AddWert(grid, ZOTr(label), name, ev ? ZOTr("E.V.") : wxString(), std::move(zugriff),
                                parent);
    };
    kategorie("Anforderungstemperatur");
    m_WAnfS = zeile(PTR_("T.Anf. Soll"), "WAnfS", true,
                    [](r700Funktion& f) -> Wert& { return AnfHeiz(f).GetSAnf().GetWert(); });
    m_WAnfDE =
        zeile("Diff. Ein", "WAnfDE", false, [](r700Funktion& f) -> Wert& { return AnfHeiz(f).GetDEin(); });
    m_WAnfDA =
        zeile("Diff. Aus", "WAnfDA", false, [](r700Funktion& f) -> Wert& { return AnfHeiz(f).GetDAnf(); });
    kategorie("Abschalttemperatur");
    m_WAbsS = zeile(PTR_("T.Aus. Soll"), "WAbsS", true,
                    [](r700Funktion& f) -> Wert& { return AnfHeiz(f).GetSAb().GetWert(); });
    m_WAbsDA =
        zeile("Diff. Aus", "WAbsDA", false, [](r700Funktion& f) -> Wert& { return AnfHeiz(f).GetDAb(); });
    // Shown here, filled and read back after all other rows.
    wxPGProperty* einmalLaden = kategorie(PTRNC_("16", "Einmal Laden"));
    kategorie("Sockeltemperatur");
    m_WSockT = zeile(PTR_("T.Anf. Min"), "WSockT", false,
                     [](r700Funktion& f) -> Wert& { return AnfHeiz(f).GetSock(); });
    kategorie("Erzeugertemperatur");
    m_WErzMx = zeile(PTR_("T.Erz. Max"), "WErzMx", true,
                     [](r700Funktion& f) -> Wert& { return AnfHeiz(f).GetErzM().GetWert(); });
    m_WErzDE =
        zeile("Diff. Ein", "WErzDE", false, [](r700Funktion& f) -> Wert& { return AnfHeiz(f).GetDEErz(); });
    m_WErzDA =
        zeile("Diff. Aus", "WErzDA", false, [](r700Funktion& f) -> Wert& { return AnfHeiz(f).GetDAErz(); });
    kategorie("Ökobetrieb");
    m_WUntrd = zeile(PTRNC_("20", "Unterdeckung"), "WUntrd", true,
                     [](r700Funktion& f) -> Wert& { return AnfHeiz(f).GetUdk().GetWert(); });
    kategorie(PTRNC_("22", "Mindestlaufzeit"));
    m_WBrML = zeile(PTRNC_("22", "Erzeuger"), "WBrML", false,
                    [](r700Funktion& f) -> Wert& { return AnfHeiz(f).GetBr(); });
    m_SollEL = zeile(
        PTRNC_("20", "T.Soll.Einm.Laden"), "SollEL", true,
        [](r700Funktion& f) -> Wert& { return AnfHeiz(f).GetSollEL().GetWert(); }, einmalLaden);
    r700FunkDlgRahmen::FitParameter(*this);

    r700FunkDlgRahmen::NeueAusVarGruppen(*this, glieder);
}

WertProperty* r700DlgAnfHeiz::GetZeile(const wxString& name) const
{
    return r700FunkDlgRahmen::WertZeile(*this, name);
}

bool r700DlgAnfHeiz::Fuellen(const r700FunkAnfHeiz& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    UpdatePropStates();
    return ok;
}

bool r700DlgAnfHeiz::SetFunktion(r700FunkAnfHeiz* funk)
{
    if (!r700DlgFunktion::SetFunktion(funk)) {
        UpdatePropStates();
        return false;
    }
    return Fuellen(*funk);
}

bool r700DlgAnfHeiz::GetFunktion(r700FunkAnfHeiz& funk)
{
    return r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, funk.Glieder());
}

void r700DlgAnfHeiz::UpdatePropStates()
{
    if (!m_WAnfS)
        return;
    const bool abT = GruppeGespeist(*this, 2), erzT = GruppeGespeist(*this, 6);
    m_WAnfS->EnableContent(!GruppeGespeist(*this, 3));
    m_WAnfDA->EnableContent(!abT);
    // "E.V." only where an input supplies the value; a row of a part that
    // is off stays empty.
    m_WAbsS->SetDisabledText(abT ? ZOTr("E.V.") : wxString());
    m_WAbsS->EnableContent(abT && !GruppeGespeist(*this, 4));
    m_WAbsDA->EnableContent(abT);
    m_WErzMx->SetDisabledText(erzT ? ZOTr("E.V.") : wxString());
    m_WErzMx->EnableContent(erzT && !GruppeGespeist(*this, 7));
    m_WErzDE->EnableContent(erzT);
    m_WErzDA->EnableContent(erzT);
    m_WUntrd->EnableContent(!GruppeGespeist(*this, 5));
    m_SollEL->EnableContent(!GruppeGespeist(*this, 9));
}

void r700DlgAnfHeiz::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (row == m_WAnfDE || row == m_WAnfDA)
        r700EnsurePropLessEqual(m_WAnfDE, m_WAnfDA, row);
    if (row == m_WErzDE || row == m_WErzDA)
        r700EnsurePropLessEqual(m_WErzDE, m_WErzDA, row);
    event.Skip();
}
