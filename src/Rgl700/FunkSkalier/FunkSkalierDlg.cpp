// The scaling block's dialog.
#include "Rgl700/FunkSkalier/FunkSkalier.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

// Shows a scaling block's parameters as property grid rows and keeps them consistent while they
// are edited. The constructor binds the rows to the block through getter lambdas and keeps
// pointers to those needed again. UpdatePropStates looks rows up by input number through
// GetPropWert and locks those whose input is in use. When one of the two quantity rows changes,
// OnPropertyGridChanged has the dependent rows converted with the help of a scratch block.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgSkalier, r700DlgFunktion);

namespace
{

// Reads rows into the values of scratch, applies the quantity there and
// sets the rows again: units and ranges follow, values are held to them.
template <class Apply>
void SkalierNeueEinheiten(WertEnumProperty& fktGrRow, r700WertFktGr& fktGr,
                          std::initializer_list<WertProperty*> rows, std::initializer_list<Wert*> werte,
                          Apply apply)
{
    // Nothing is written back before every read has succeeded, so an unreadable quantity or value
    // leaves the rows as they are. rows and werte are paired by position, and werte must be at
    // least as long as rows, because its iterator advances without a check.
    if (!fktGrRow.GetWert(fktGr))
        return;
    auto wert = werte.begin();
    for (WertProperty* row : rows)
        if (!row->GetWert(**wert++))
            return;
    apply();
    wert = werte.begin();
    for (WertProperty* row : rows)
        row->SetWert(**wert++);
}

} // namespace

r700DlgSkalier::r700DlgSkalier() = default;

r700DlgSkalier::r700DlgSkalier(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    // The template that comes from the input groups is held until the end, where the output groups
    // take it; the parameter rows are added in between.
    const Vorlage vorlage = NeueEinVarGruppen();

    r700FunkDlgRahmen::NeueParameterSeite(*this);
    wxPropertyGrid& grid = *GetPGParam();
    const wxString ev = _("E.V.");
    m_PropEFgA = m_Zeilen.AddWert(grid, _("Ergebnis (Freigabe = Aus)"), "WEFgA", ev,
                                  [](r700Funktion& f) -> Wert& { return Block(f).GetEingang(1).GetWert(); });
    m_PropErgMin = m_Zeilen.AddWert(grid, _("Ergebnis Minimum"), "WErgMin", ev, [](r700Funktion& f) -> Wert& {
        return Block(f).GetEingang(3).GetWert();
    });
    m_PropErgMax = m_Zeilen.AddWert(grid, _("Ergebnis Maximum"), "WErgMax", ev, [](r700Funktion& f) -> Wert& {
        return Block(f).GetEingang(4).GetWert();
    });
    grid.Append(new wxPropertyCategory(wxString(), "SkalierBegr"));
    m_Zeilen.AddEnum(grid, _("Begrenzung"), "WBegr",
                     [](r700Funktion& f) -> WertEnum& { return Block(f).GetBegr(); });
    grid.Append(new wxPropertyCategory(ZOTr("Funktionsgröße"), "SkalierFktGr"));
    m_PropFktGrIn = m_Zeilen.AddEnum(grid, _("Eingang"), "WFktGrIn",
                                     [](r700Funktion& f) -> WertEnum& { return Block(f).GetFktGrIn(); });
    m_PropFktGrOut = m_Zeilen.AddEnum(grid, _("Ausgang"), "WFktGrOut",
                                      [](r700Funktion& f) -> WertEnum& { return Block(f).GetFktGrOut(); });
    grid.Append(new wxPropertyCategory(_("Skalierung"), "Skalierung"));
    m_PropSkIn1 = m_Zeilen.AddWert(grid, _("Eingangswert 1"), "WSkalIn1", ev,
                                   [](r700Funktion& f) -> Wert& { return Block(f).GetSkIn1(); });
    m_PropSkOut1 = m_Zeilen.AddWert(grid, _("Zielwert 1"), "WSkalOut1", ev,
                                    [](r700Funktion& f) -> Wert& { return Block(f).GetSkOut1(); });
    m_PropSkIn2 = m_Zeilen.AddWert(grid, _("Eingangswert 2"), "WSkalIn2", ev,
                                   [](r700Funktion& f) -> Wert& { return Block(f).GetSkIn2(); });
    m_PropSkOut2 = m_Zeilen.AddWert(grid, _("Zielwert 2"), "WSkalOut2", ev,
                                    [](r700Funktion& f) -> Wert& { return Block(f).GetSkOut2(); });
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

WertProperty* r700DlgSkalier::GetPropWert(int32_t index) const
{
    // The place is the index minus one: 3 gives rows[2], the minimum. Index 2 has an empty place
    // and 0 or 9 fail the range check, so callers must expect null in both cases.
    WertProperty* const rows[] = {m_PropEFgA,  nullptr,      m_PropErgMin, m_PropErgMax,
                                  m_PropSkIn1, m_PropSkOut1, m_PropSkIn2,  m_PropSkOut2};
    return index >= 1 && index <= 8 ? rows[index - 1] : nullptr;
}

void r700DlgSkalier::UpdatePropStates()
{
    for (int32_t index = 1; index <= 8; ++index)
        if (WertProperty* row = GetPropWert(index)) {
            // Without an input variable for this number the row stays editable; with one it is
            // locked as long as that input is in use.
            const r700EinVar* ev = r700FunkDlgRahmen::GruppenEinVar(*this, size_t(index));
            row->EnableContent(!ev || !ev->IsBenutzt());
        }
}

void r700DlgSkalier::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    if (event.GetProperty() == m_PropFktGrIn)
        FktGrInGeaendert();
    else if (event.GetProperty() == m_PropFktGrOut)
        FktGrOutGeaendert();
    event.Skip();
}

void r700DlgSkalier::FktGrInGeaendert()
{
    const d2aSmrtPtr<r700FunkSkalier> temp(new r700FunkSkalier);
    // GetWert has already stored the new quantity in temp when the lambda hands it back to the
    // setter. The call is made for what the setter does to the units and ranges of the values.
    SkalierNeueEinheiten(*m_PropFktGrIn, temp->GetFktGrIn(), {m_PropSkIn1, m_PropSkIn2},
                         {&temp->GetSkIn1(), &temp->GetSkIn2()},
                         [&temp] { temp->SetFktGrIn(temp->GetFktGrIn()); });
}

void r700DlgSkalier::FktGrOutGeaendert()
{
    const d2aSmrtPtr<r700FunkSkalier> temp(new r700FunkSkalier);
    // The output quantity governs the three result inputs as well as the two target values. A new
    // row needs its value at the same place in the second list, as m_PropEFgA and input 1 both
    // stand third.
    SkalierNeueEinheiten(*m_PropFktGrOut, temp->GetFktGrOut(),
                         {m_PropSkOut1, m_PropSkOut2, m_PropEFgA, m_PropErgMin, m_PropErgMax},
                         {&temp->GetSkOut1(), &temp->GetSkOut2(), &temp->GetEingang(1).GetWert(),
                          &temp->GetEingang(3).GetWert(), &temp->GetEingang(4).GetWert()},
                         [&temp] { temp->SetFktGrOut(temp->GetFktGrOut()); });
}
