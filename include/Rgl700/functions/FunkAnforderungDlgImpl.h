// The request blocks' dialog, made once for each block in its own file.
#pragma once

#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/functions/FunkAnforderungDlg.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

template <class F> void r700DlgAnforderung<F>::CreatePropGrid()
{
    const r700AnforderungArt& art = F::Art();
    const d2aSmrtPtr<F> vorlage(new F);
    const r700FunkGlieder glieder = vorlage->Glieder();
    r700FunkDlgRahmen::NeueEinVarGruppen(*this, glieder);

    wxPropertyGrid& grid = *GetPGParam();
    GetBezPropGroup()->AppendTo(grid);
    const auto kategorie = [&grid](const char* label) {
        return r700FunkDlgRahmen::NeueKategorie(grid, label);
    };
    const r700FunkDlgRahmen::WertZeilen zeile{m_Zeilen, grid};
    using B = r700Funktion;
    kategorie("Anforderungstemperatur");
    m_WAnfS = zeile(PTR_("T.Anf. Soll"), "WAnfS", true,
                    [](B& f) -> Wert& { return static_cast<F&>(f).GetSAnf().GetWert(); });
    m_WAnfDE =
        zeile("Diff. Ein", "WAnfDE", false, [](B& f) -> Wert& { return static_cast<F&>(f).GetDEin(); });
    m_WAnfDA =
        zeile("Diff. Aus", "WAnfDA", false, [](B& f) -> Wert& { return static_cast<F&>(f).GetDAnf(); });
    kategorie("Abschalttemperatur");
    m_WAbsS = zeile(PTR_("T.Aus. Soll"), "WAbsS", true,
                    [](B& f) -> Wert& { return static_cast<F&>(f).GetSAb().GetWert(); });
    m_WAbsDA = zeile("Diff. Aus", "WAbsDA", false, [](B& f) -> Wert& { return static_cast<F&>(f).GetDAb(); });
    wxPGProperty* einmalLaden = kategorie(PTRNC_("16", "Einmal Laden"));
    // The heat request's row stands here, filled and read back after all
    // other rows.
    const auto sollEL = [&](wxPGProperty* parent) {
        m_SollEL = zeile(
            PTRNC_("20", "T.Soll.Einm.Laden"), "SollEL", true,
            [](B& f) -> Wert& { return static_cast<F&>(f).GetSollEL().GetWert(); }, parent);
    };
    if (!art.einmalLadenZuletzt)
        sollEL(nullptr);
    kategorie("Sockeltemperatur");
    m_WSockT =
        zeile(art.sockText, "WSockT", false, [](B& f) -> Wert& { return static_cast<F&>(f).GetSock(); });
    kategorie("Erzeugertemperatur");
    m_WErzM = zeile(art.erzMText, art.erzMZeile, true,
                    [](B& f) -> Wert& { return static_cast<F&>(f).GetErzM().GetWert(); });
    m_WErzDE =
        zeile("Diff. Ein", "WErzDE", false, [](B& f) -> Wert& { return static_cast<F&>(f).GetDEErz(); });
    m_WErzDA =
        zeile("Diff. Aus", "WErzDA", false, [](B& f) -> Wert& { return static_cast<F&>(f).GetDAErz(); });
    if constexpr (F::HatUnterdeckung) {
        kategorie("Ökobetrieb");
        m_WUntrd = zeile(PTRNC_("20", "Unterdeckung"), "WUntrd", true,
                         [](B& f) -> Wert& { return static_cast<F&>(f).GetUdk().GetWert(); });
    }
    kategorie(PTRNC_("22", "Mindestlaufzeit"));
    m_WBrML = zeile(PTRNC_("22", "Erzeuger"), "WBrML", false,
                    [](B& f) -> Wert& { return static_cast<F&>(f).GetBr(); });
    if (art.einmalLadenZuletzt)
        sollEL(einmalLaden);
    r700FunkDlgRahmen::FitParameter(*this);

    r700FunkDlgRahmen::NeueAusVarGruppen(*this, glieder);
}

template <class F> bool r700DlgAnforderung<F>::Fuellen(const F& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    UpdatePropStates();
    return ok;
}

template <class F> bool r700DlgAnforderung<F>::SetFunktion(F* funk)
{
    if (!r700DlgFunktion::SetFunktion(funk)) {
        UpdatePropStates();
        return false;
    }
    return Fuellen(*funk);
}

template <class F> bool r700DlgAnforderung<F>::GetFunktion(F& funk)
{
    return r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, funk.Glieder());
}

template <class F> void r700DlgAnforderung<F>::UpdatePropStates()
{
    using r700FunkDlgRahmen::GruppeGespeist;
    if (!m_WAnfS)
        return;
    // The undersupply's group stands before the generator's.
    const size_t u = F::HatUnterdeckung ? 1 : 0;
    const bool abT = GruppeGespeist(*this, 2), erzT = GruppeGespeist(*this, 5 + u);
    m_WAnfS->EnableContent(!GruppeGespeist(*this, 3));
    m_WAnfDA->EnableContent(!abT);
    // "E.V." only where an input supplies the value; a row of a part that
    // is off stays empty.
    m_WAbsS->SetDisabledText(abT ? ZOTr("E.V.") : wxString());
    m_WAbsS->EnableContent(abT && !GruppeGespeist(*this, 4));
    m_WAbsDA->EnableContent(abT);
    m_WErzM->SetDisabledText(erzT ? ZOTr("E.V.") : wxString());
    m_WErzM->EnableContent(erzT && !GruppeGespeist(*this, 6 + u));
    m_WErzDE->EnableContent(erzT);
    m_WErzDA->EnableContent(erzT);
    if (m_WUntrd)
        m_WUntrd->EnableContent(!GruppeGespeist(*this, 5));
    m_SollEL->EnableContent(!GruppeGespeist(*this, 8 + u));
}

template <class F> void r700DlgAnforderung<F>::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    const auto inOrdnung = F::Art().einGroesserGleich ? r700EnsurePropGreaterEqual : r700EnsurePropLessEqual;
    wxPGProperty* row = event.GetProperty();
    if (row == m_WAnfDE || row == m_WAnfDA)
        inOrdnung(m_WAnfDE, m_WAnfDA, row);
    if (row == m_WErzDE || row == m_WErzDA)
        inOrdnung(m_WErzDE, m_WErzDA, row);
    event.Skip();
}
