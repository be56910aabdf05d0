// The analog function block's dialog.
#include "Rgl700/FunkAnalog/FunkAnalog.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgAnalog, r700DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r700DlgAnalog, r700DlgFunktion)
    EVT_BUTTON(wxID_OK, r700DlgAnalog::OnOk)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    constexpr int32_t AnaAnzVar = r700FunkAnalog::AnzVar;

    // Input groups in pin order: "Fg", "EFgA", "Mux", then for each variable
    // its enable input and the variable.
    constexpr size_t AnaGruppeFreigabe(int32_t k)
    {
        // Variable 1 has its enable group at 3 and its own at 4, variable 10 at 21 and 22. This
        // must match the order of evPins in r700FunkAnalog::Glieder.
        return size_t(2 * k + 1);
    }
    constexpr size_t AnaGruppeVar(int32_t k)
    {
        return size_t(2 * k + 2);
    }
    constexpr size_t AnaGruppeEFgA = 1;

} // namespace

r700DlgAnalog::r700DlgAnalog() = default;

// Builds the input groups, the parameter rows and the output groups. Each row gets a function that
// finds its value in a given block, so the same rows can fill the dialog and read it back.
r700DlgAnalog::r700DlgAnalog(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    const Vorlage vorlage = NeueEinVarGruppen();

    wxPropertyGrid& grid = ParameterSeiteMitModus(m_PropModus, m_PropFktGr);
    m_PropFilt = m_Zeilen.AddWert(grid, _("Filterzeit"), "WFilter", wxString(),
                                  [](r700Funktion& f) -> Wert& { return Block(f).GetFilt(); });
    m_PropMuxO = m_Zeilen.AddWert(grid, ZOTr("Offset Auswahl Multiplexer"), "WOffMux", wxString(),
                                  [](r700Funktion& f) -> Wert& { return Block(f).GetMuxO(); });
    m_PropReset = m_Zeilen.AddEnum(grid, ZOTr("Werte zurücksetzen"), "WReset",
                                   [](r700Funktion& f) -> WertEnum& { return Block(f).GetReset(); });
    m_PropErg110 = m_Zeilen.AddEnum(grid, _("Ausgabe Wert 1-10"), "WErg1_10",
                                    [](r700Funktion& f) -> WertEnum& { return Block(f).GetErg110(); });
    grid.Append(new wxPropertyCategory(wxString(), PTRNC_("16", "Ergebnis")));
    m_PropEFgA = m_Zeilen.AddWert(grid, _("Ergebnis (Freigabe = Aus)"), "WEFgA", _("E.V."),
                                  [](r700Funktion& f) -> Wert& { return Block(f).GetEFgA().GetWert(); });
    // The last argument places the offset below the result value's row.
    m_PropEFgAO = m_Zeilen.AddWert(
        grid, _("Offset"), "WOffEFgA", wxString(),
        [](r700Funktion& f) -> Wert& { return Block(f).GetEFgAO(); }, m_PropEFgA);
    r700FunkDlgRahmen::NeueKategorie(grid, "Eingangsvariablen");
    m_PropAnzahl = r700FunkDlgRahmen::NeueAnzahlZeile(grid, _("Anzahl"));
    for (int32_t k = 1; k <= AnaAnzVar; ++k) {
        // The function is kept with the row and runs after the loop has ended, so it must capture
        // k by value.
        m_PropVar[size_t(k - 1)] = m_Zeilen.AddWert(
            grid, wxString::Format(_("Variable %d"), k), wxString::Format("WVar%d", k), _("E.V."),
            [k](r700Funktion& f) -> Wert& { return Block(f).GetVar(k).GetWert(); });
        m_PropOff[size_t(k - 1)] = m_Zeilen.AddWert(
            grid, _("Offset"), wxString::Format("WOff%d", k), wxString(),
            [k](r700Funktion& f) -> Wert& { return Block(f).GetOff(k); }, m_PropVar[size_t(k - 1)]);
    }
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

// The order matters: the rows and groups are filled first, then UpdateAnzahl finds the lowest
// count from the groups, and UpdatePropStates works from the mode and count now selected.
bool r700DlgAnalog::Fuellen(const r700FunkAnalog& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    UpdateAnzahl(funk.GetAnz().GetWert());
    UpdatePropStates();
    return ok;
}

// Writes the dialog's state into the block and returns whether the rows could be read; the count
// is taken over in either case.
bool r700DlgAnalog::GetFunktion(r700FunkAnalog& funk)
{
    const bool ok = r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, funk.Glieder());
    // The count is taken also where the mode hides its row: the block keeps
    // the count chosen before.
    funk.GetAnz() = r700FunkDlgRahmen::GewaehlteAnzahl(*m_PropAnzahl, m_MinAnzahl);
    return ok;
}

// Offers only counts that cover every connected variable. The loop keeps the last hit, so
// connections at 2 and 5 give a lowest count of 5, and none at all gives 1.
void r700DlgAnalog::UpdateAnzahl(int32_t anz)
{
    m_MinAnzahl = 1;
    for (int32_t k = 1; k <= AnaAnzVar; ++k)
        if (r700FunkDlgRahmen::GruppeGespeist(*this, AnaGruppeFreigabe(k)) ||
            r700FunkDlgRahmen::GruppeGespeist(*this, AnaGruppeVar(k)))
            m_MinAnzahl = k;
    // A count below the lowest (the block raises it on its next check)
    // selects the lowest, so that the row never writes back less.
    r700FunkDlgRahmen::FuelleAnzahl(*m_PropAnzahl, m_MinAnzahl, AnaAnzVar, anz);
}

// Without a selection the grid reports -1, which is treated as the first mode.
int32_t r700DlgAnalog::Modus() const
{
    // The choices list the modes in value order.
    return std::max(0, m_PropModus->GetSelection());
}

// Adapts rows and input groups to the mode, the count and the connections. It changes no values,
// so a setting hidden or disabled by one mode is still there on return to the other.
void r700DlgAnalog::UpdatePropStates()
{
    if (!m_PropModus)
        return;
    const int32_t modus = Modus();
    wxPropertyGrid& grid = *GetPGParam();
    const bool rampe = modus == r700FunkAnalog::Rampe;
    // Ramp and filter share this row, as they share the member behind it; only the label differs.
    m_PropFilt->SetLabel(rampe ? _("Intervallzeit") : _("Filterzeit"));
    m_PropFilt->EnableContent(rampe || modus == r700FunkAnalog::Filter);
    m_PropMuxO->EnableContent(modus == r700FunkAnalog::Multiplexer || modus == r700FunkAnalog::Demultiplexer);
    m_PropReset->EnableContent(modus == r700FunkAnalog::Demultiplexer);
    m_PropErg110->EnableContent(modus == r700FunkAnalog::Minimum || modus == r700FunkAnalog::Maximum);
    // The constant counts only while no source feeds the input, so its row is open only then.
    m_PropEFgA->EnableContent(!r700FunkDlgRahmen::GruppeGespeist(*this, AnaGruppeEFgA));
    m_PropEFgAO->EnableContent(true);
    const int32_t gewaehlt = r700FunkDlgRahmen::GewaehlteAnzahl(*m_PropAnzahl, m_MinAnzahl);
    const int32_t n = r700FunkAnalog::VariablenInGebrauch(modus, gewaehlt);
    // The modes of one or three variables need no count.
    grid.HideProperty(m_PropAnzahl,
                      modus == r700FunkAnalog::Filter || modus == r700FunkAnalog::Demultiplexer || rampe);
    const auto& evp = GetEVP();
    for (int32_t k = 1; k <= AnaAnzVar; ++k) {
        const bool inGebrauch = k <= n;
        // The variable's group lies directly behind its enable group, so checking the higher
        // position covers both.
        if (AnaGruppeVar(k) < evp.size()) {
            evp[AnaGruppeFreigabe(k)]->SetBenTyp(inGebrauch ? 2 : 1);
            evp[AnaGruppeVar(k)]->SetBenTyp(inGebrauch ? 3 : 1);
        }
        WertProperty* var = m_PropVar[size_t(k - 1)];
        var->EnableContent(!r700FunkDlgRahmen::GruppeGespeist(*this, AnaGruppeVar(k)));
        m_PropOff[size_t(k - 1)]->EnableContent(true);
        // The offset hangs below the variable's row and disappears with it.
        grid.HideProperty(var, !inGebrauch);
    }
    grid.RefreshProperty(m_PropFilt);
}

// Converts the rows to a newly chosen quantity by way of a temporary block: read the rows, let
// SetFktGr apply units and ranges, show the result. The edited block is not touched.
void r700DlgAnalog::UpdateFktGr()
{
    const d2aSmrtPtr<r700FunkAnalog> temp(new r700FunkAnalog);
    // Reading stops at the first row without a usable value, and then no row is changed, so the
    // grid never shows a mixture of two quantities.
    bool ok = m_PropFktGr->GetWert(temp->GetFktGr()) && m_PropEFgA->GetWert(temp->GetEFgA().GetWert()) &&
              m_PropEFgAO->GetWert(temp->GetEFgAO());
    for (int32_t k = 1; ok && k <= AnaAnzVar; ++k)
        ok = m_PropVar[size_t(k - 1)]->GetWert(temp->GetVar(k).GetWert()) &&
             m_PropOff[size_t(k - 1)]->GetWert(temp->GetOff(k));
    if (!ok)
        return;
    // The temporary block already holds the new quantity; passing it its own member applies it to
    // the values.
    temp->SetFktGr(temp->GetFktGr());
    m_PropEFgA->SetWert(temp->GetEFgA().GetWert());
    m_PropEFgAO->SetWert(temp->GetEFgAO());
    for (int32_t k = 1; k <= AnaAnzVar; ++k) {
        m_PropVar[size_t(k - 1)]->SetWert(temp->GetVar(k).GetWert());
        m_PropOff[size_t(k - 1)]->SetWert(temp->GetOff(k));
    }
}

// Only mode, count and quantity affect other rows; the event is passed on in each case.
void r700DlgAnalog::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (row == m_PropModus || row == m_PropAnzahl)
        UpdatePropStates();
    else if (row == m_PropFktGr)
        UpdateFktGr();
    event.Skip();
}

// OK goes on to the further handling only if the event is skipped. That happens when the name
// check accepts the mode, and also when the mode cannot be read; otherwise the dialog stays open.
void r700DlgAnalog::OnOk(wxCommandEvent& event)
{
    const d2aSmrtPtr<r700FunkAnalog> scratch(new r700FunkAnalog);
    if (!m_PropModus->GetWert(scratch->GetModus()) ||
        r700FunkDlgRahmen::BezPasstZuModus(*this, *scratch, r700FunkAnalog::BezErsterModus,
                                           r700FunkAnalog::BezErsterModus + r700WertAnaModus::Anz - 1,
                                           scratch->GetModus().GetWert()))
        event.Skip();
}
