// The cooling circuit's dialog.
#include "Rgl700/FunkKuehlkreis/FunkKuehlkreis.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

// Builds the cooling circuit's dialog and keeps its parameter rows in step with the inputs.
// CreatePropGrid creates the input groups, the parameter page and the output groups, and records
// the setpoint rows in m_Sollwerte and the three switch-off conditions in m_Bedingungen.
// UpdatePropStates enables or disables the recorded rows, and OnPropertyGridChanged calls it when
// a condition's choice changes and keeps the on and off differences in order.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgKuehlkreis, r700DlgFunktion);

namespace
{

using r700FunkDlgRahmen::GruppeGespeist;

} // namespace

// Leaves the grid unbuilt and m_Sollwerte empty, which UpdatePropStates takes as its sign to do
// nothing.
r700DlgKuehlkreis::r700DlgKuehlkreis() = default;

r700DlgKuehlkreis::r700DlgKuehlkreis(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    CreatePropGrid();
}

void r700DlgKuehlkreis::CreatePropGrid()
{
    // Kept until the end of the method, because the output groups are built from the same
    // template.
    const Vorlage vorlage = NeueEinVarGruppen();

    r700FunkDlgRahmen::NeueParameterSeite(*this);
    wxPropertyGrid& grid = *GetPGParam();
    using F = r700Funktion;
    using K = r700FunkKuehlkreis;
    const r700FunkDlgRahmen::WertZeilen zeile{m_Zeilen, grid};
    // Adds a row for an input's own value and remembers it. The accessor captures ev by value
    // since it is stored with the row and runs after this method has returned.
    const auto soll = [&](const char* label, const char* name, int32_t ev) {
        m_Sollwerte.push_back(
            zeile(label, name, true, [ev](F& f) -> Wert& { return Block(f).GetEingang(ev).GetWert(); }));
    };
    // The order of these three calls must match sollEV in UpdatePropStates, which pairs rows and
    // inputs by position.
    soll(PTR_("Raumsolltemperatur"), "WRSoll", K::RTSoll);
    soll(PTR_("Vorlaufsolltemperatur"), "WVLSoll", K::VLSoll);
    soll(PTR_("Taupunkt / Vorlauf min."), "WTau", K::Tau);
    // A second category without a label; its name only has to differ.
    grid.Append(new wxPropertyCategory(wxString(), "Allgemein"));
    zeile(PTR_("Regelgeschwindigkeit"), "WReg", false,
          [](F& f) -> Wert& { return Block(f).GetRegelgeschw(); });
    zeile(PTR_("Filterzeit für Außentemperatur"), "WMW", false,
          [](F& f) -> Wert& { return Block(f).GetMWVorlauf(); });
    zeile(PTRNCCC_("16", "20", "22", "Vorhaltezeit"), "WVor", false,
          [](F& f) -> Wert& { return Block(f).GetVorhaltezeit(); });
    zeile(PTR_("Offset VL-Taupunkt"), "Off", false, [](F& f) -> Wert& { return Block(f).GetOffT(); });
    wxPGProperty* abschalt =
        grid.Append(new wxPropertyCategory(ZOTr("Abschaltbedingungen"), "Abschaltbedingungen"));
    const auto unter = [&grid, abschalt](const char* label) {
        return grid.AppendIn(abschalt, new wxPropertyCategory(ZOTr(label), wxPG_LABEL));
    };
    // Without a name the translated label becomes the row's name, so GetWahl finds such a row only
    // under that text.
    const auto wahl = [this, &grid](const char* label, const char* name, wxPGProperty* parent,
                                    r700FunkZeilen::EnumZugriff z) {
        return m_Zeilen.AddEnum(grid, ZOTr(label), name ? wxString(name) : ZOTr(label), std::move(z), parent);
    };
    wxPGProperty* raum = unter(PTR_("wenn T.Raum"));
    // Each reference is used only until the next emplace_back, which may move the elements.
    Bedingung& r = m_Bedingungen.emplace_back();
    r.eingang = K::RT;
    r.wahl = wahl(PTR_("Ist < Soll"), "RaumIstKlSoll", raum,
                  [](F& f) -> WertEnum& { return Block(f).GetRaumIstKlSoll(); });
    // "Diff. Ein" and "Diff. Aus" must be the last two rows, in this order, as
    // OnPropertyGridChanged finds them from the end.
    r.zeilen = {
        zeile(
            "Diff. Ein", "RaumDEin", false, [](F& f) -> Wert& { return Block(f).GetRaumDEin(); }, raum),
        zeile(
            "Diff. Aus", "RaumDAus", false, [](F& f) -> Wert& { return Block(f).GetRaumDAus(); }, raum)};
    wxPGProperty* vorlauf = unter(PTR_("wenn T.Vorlauf"));
    Bedingung& v = m_Bedingungen.emplace_back();
    v.eingang = K::VLT;
    v.wahl =
        wahl(PTR_("Ist < Min"), nullptr, vorlauf, [](F& f) -> WertEnum& { return Block(f).GetVLIstKlMin(); });
    v.zeilen = {
        zeile(
            "Diff. Ein", "VLDEin", false, [](F& f) -> Wert& { return Block(f).GetVLDEin(); }, vorlauf),
        zeile(
            "Diff. Aus", "VLDAus", false, [](F& f) -> Wert& { return Block(f).GetVLDAus(); }, vorlauf)};
    wxPGProperty* aussen = unter(PTR_("wenn T.Außen"));
    Bedingung& a = m_Bedingungen.emplace_back();
    a.eingang = K::AT;
    a.wahl = wahl(PTR_("MWa < Min"), nullptr, aussen,
                  [](F& f) -> WertEnum& { return Block(f).GetAussenMWaKlMin(); });
    // Three rows here: the limit stands first so that the differences stay at the end.
    a.zeilen = {
        zeile(
            PTR_("T.Außen Min"), "AussenMin", false, [](F& f) -> Wert& { return Block(f).GetAssenMin(); },
            aussen),
        zeile(
            "Diff. Ein", "AussenDEin", false, [](F& f) -> Wert& { return Block(f).GetAussenDEin(); }, aussen),
        zeile(
            "Diff. Aus", "AussenDAus", false, [](F& f) -> Wert& { return Block(f).GetAussenDAus(); },
            aussen)};
    // These two choices belong to no condition and stay out of m_Bedingungen, so UpdatePropStates
    // does not touch them.
    wahl(PTRNCC_("16", "22", "Mischer"), "MischerAus", unter(PTR_("wenn Kühlkreispumpe = Aus")),
         [](F& f) -> WertEnum& { return Block(f).GetMischerAus(); });
    wahl(PTRNCC_("16", "22", "Mischer"), "FgMischerAus", unter("wenn Freigabe Mischer = Aus"),
         [](F& f) -> WertEnum& { return Block(f).GetFgMischerAus(); });
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

WertEnumProperty* r700DlgKuehlkreis::GetWahl(const wxString& name) const
{
    // Yields null if the name is unknown or the row is not a choice.
    return dynamic_cast<WertEnumProperty*>(GetPGParam()->GetPropertyByName(name));
}

void r700DlgKuehlkreis::UpdatePropStates()
{
    if (m_Sollwerte.empty())
        return;
    const int32_t sollEV[] = {r700FunkKuehlkreis::RTSoll, r700FunkKuehlkreis::VLSoll,
                              r700FunkKuehlkreis::Tau};
    // Setpoints work the opposite way to the conditions below: an own value can be edited only
    // while its input is not fed.
    for (size_t i = 0; i < m_Sollwerte.size(); ++i)
        m_Sollwerte[i]->EnableContent(!GruppeGespeist(*this, size_t(sollEV[i])));
    for (const Bedingung& b : m_Bedingungen) {
        // A fed room temperature with choice 0 leaves the choice enabled and its differences
        // disabled; choice 1 enables them too. Without a feed both are disabled, whatever is
        // selected.
        const bool gespeist = GruppeGespeist(*this, size_t(b.eingang));
        b.wahl->EnableContent(gespeist);
        const bool ja = gespeist && b.wahl->GetSelection() == 1;
        for (WertProperty* row : b.zeilen)
            row->EnableContent(ja);
    }
}

void r700DlgKuehlkreis::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    for (const Bedingung& b : m_Bedingungen) {
        if (row == b.wahl)
            UpdatePropStates();
        // The last two rows of a condition are its "Diff. Ein" and "Diff. Aus".
        WertProperty* ein = b.zeilen[b.zeilen.size() - 2];
        // Needs at least two rows in each condition; CreatePropGrid gives two, two and three.
        WertProperty* aus = b.zeilen.back();
        // Keeps on difference >= off difference, the rule LiesSatz also checks. The edited row is
        // passed along to tell which side the user changed.
        if (row == ein || row == aus)
            r700EnsurePropGreaterEqual(ein, aus, row);
    }
    // Lets the event travel on to further handlers.
    event.Skip();
}
