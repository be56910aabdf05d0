// The request blocks' dialog, made once for each block in its own file.
#pragma once

#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/functions/FunkAnforderungDlg.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOTranslation.h"

#include <wx/propgrid/propgrid.h>

// Each row pairs a label and a row name with a lambda that reaches its value in the block. The
// lambdas take the block as r700Funktion and cast it to F without a check, so they hold only for
// blocks of class F. The names are the keys by which UpdatePropStates and OnPropertyGridChanged
// look the rows up, so a renamed row must be renamed there too.
template <class F> void r700DlgAnforderung<F>::CreatePropGrid()
{
    const r700AnforderungArt& art = F::Art();
    // Kept to the end, because the output groups at the bottom are made from the same template
    // block as the input groups.
    const auto vorlage = this->NeueEinVarGruppen();

    wxPropertyGrid& grid = *this->GetPGParam();
    this->GetBezPropGroup()->AppendTo(grid);
    const auto kategorie = [&grid](const char* label) {
        return r700FunkDlgRahmen::NeueKategorie(grid, label);
    };
    const r700FunkDlgRahmen::WertZeilen zeile{this->m_Zeilen, grid};
    using B = r700Funktion;
    kategorie("Anforderungstemperatur");
    zeile(PTR_("T.Anf. Soll"), "WAnfS", true,
          [](B& f) -> Wert& { return static_cast<F&>(f).GetSAnf().GetWert(); });
    zeile("Diff. Ein", "WAnfDE", false, [](B& f) -> Wert& { return static_cast<F&>(f).GetDEin(); });
    zeile("Diff. Aus", "WAnfDA", false, [](B& f) -> Wert& { return static_cast<F&>(f).GetDAnf(); });
    kategorie("Abschalttemperatur");
    zeile(PTR_("T.Aus. Soll"), "WAbsS", true,
          [](B& f) -> Wert& { return static_cast<F&>(f).GetSAb().GetWert(); });
    zeile("Diff. Aus", "WAbsDA", false, [](B& f) -> Wert& { return static_cast<F&>(f).GetDAb(); });
    // The category is kept as a parent for its row: with einmalLadenZuletzt the row is made only
    // after later categories have been opened, and must be told where it belongs.
    wxPGProperty* einmalLaden = kategorie(PTRNC_("16", "Einmal Laden"));
    // The heat request's row stands here; in both requests it is filled
    // and read back after all other rows.
    const auto sollEL = [&](wxPGProperty* parent) {
        zeile(
            PTRNC_("20", "T.Soll.Einm.Laden"), "SollEL", true,
            [](B& f) -> Wert& { return static_cast<F&>(f).GetSollEL().GetWert(); }, parent);
    };
    // This call and the one after the last category test the same flag the opposite way, so the
    // row is made exactly once.
    if (!art.einmalLadenZuletzt)
        sollEL(nullptr);
    kategorie("Sockeltemperatur");
    zeile(art.sockText, "WSockT", false, [](B& f) -> Wert& { return static_cast<F&>(f).GetSock(); });
    kategorie("Erzeugertemperatur");
    zeile(art.erzMText, art.erzMZeile, true,
          [](B& f) -> Wert& { return static_cast<F&>(f).GetErzM().GetWert(); });
    zeile("Diff. Ein", "WErzDE", false, [](B& f) -> Wert& { return static_cast<F&>(f).GetDEErz(); });
    zeile("Diff. Aus", "WErzDA", false, [](B& f) -> Wert& { return static_cast<F&>(f).GetDAErz(); });
    // Must stay a compile-time branch: a block without the undersupply input need not have
    // GetUdk(), and a plain if would still have to compile the call.
    if constexpr (F::HatUnterdeckung) {
        kategorie("Ökobetrieb");
        zeile(PTRNC_("20", "Unterdeckung"), "WUntrd", true,
              [](B& f) -> Wert& { return static_cast<F&>(f).GetUdk().GetWert(); });
    }
    kategorie(PTRNC_("22", "Mindestlaufzeit"));
    zeile(PTRNC_("22", "Erzeuger"), "WBrML", false, [](B& f) -> Wert& { return static_cast<F&>(f).GetBr(); });
    if (art.einmalLadenZuletzt)
        sollEL(einmalLaden);
    this->m_Zeilen.ZuletztUebertragen("SollEL");
    r700FunkDlgRahmen::FitParameter(*this);

    this->NeueAusVarGruppen(vorlage);
}

// The group numbers are the input numbers of the block's GetEV. With the undersupply (u = 1) the
// generator temperature is 6, its limit 7 and the one-time charge's setpoint 9; without it they
// are 5, 6 and 8.
template <class F> void r700DlgAnforderung<F>::UpdatePropStates()
{
    using r700FunkDlgRahmen::GruppeGespeist;
    // Nothing before the rows are made.
    WertProperty* anfS = this->GetZeile("WAnfS");
    if (!anfS)
        return;
    const auto zeile = [this](const char* name) { return this->GetZeile(name); };
    // The undersupply's group stands before the generator's.
    const size_t u = F::HatUnterdeckung ? 1 : 0;
    const bool abT = GruppeGespeist(*this, 2), erzT = GruppeGespeist(*this, 5 + u);
    anfS->EnableContent(!GruppeGespeist(*this, 3));
    // Exactly one of the two "Diff. Aus" rows is enabled: this one while the switch-off
    // temperature is not fed, "WAbsDA" while it is.
    zeile("WAnfDA")->EnableContent(!abT);
    // "E.V." only where an input supplies the value; a row of a part that
    // is off stays empty.
    WertProperty* absS = zeile("WAbsS");
    absS->SetDisabledText(abT ? ZOTr("E.V.") : wxString());
    absS->EnableContent(abT && !GruppeGespeist(*this, 4));
    zeile("WAbsDA")->EnableContent(abT);
    WertProperty* erzM = zeile(F::Art().erzMZeile);
    erzM->SetDisabledText(erzT ? ZOTr("E.V.") : wxString());
    erzM->EnableContent(erzT && !GruppeGespeist(*this, 6 + u));
    // The differences have no input of their own, so they depend on the generator temperature
    // alone.
    zeile("WErzDE")->EnableContent(erzT);
    zeile("WErzDA")->EnableContent(erzT);
    if constexpr (F::HatUnterdeckung)
        zeile("WUntrd")->EnableContent(!GruppeGespeist(*this, 5));
    zeile("SollEL")->EnableContent(!GruppeGespeist(*this, 8 + u));
}

// After a change, each listed pair is handed over with the comparison for this kind of block:
// "Diff. Ein" at least "Diff. Aus" where einGroesserGleich is set, at most otherwise. "WAbsDA"
// belongs to no pair, just as LiesEeprom checks no order for it.
template <class F> void r700DlgAnforderung<F>::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    const auto inOrdnung = F::Art().einGroesserGleich ? r700EnsurePropGreaterEqual : r700EnsurePropLessEqual;
    r700FunkDlgRahmen::HalteInOrdnung(*this, event.GetProperty(),
                                      {{"WAnfDE", "WAnfDA", inOrdnung}, {"WErzDE", "WErzDA", inOrdnung}});
    // Lets the event go on to further handlers.
    event.Skip();
}
