// The time-switch block's dialog.
#include "Rgl700/FunkSchaltuhr/FunkSchaltuhr.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "Rgl700/values/DataZeitProgDlg.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

// Shows the time-switch block as rows and writes them back on request. Most rows go through the
// common table m_Zeilen, while the count and the time programs have rows of their own that
// FunkToDlg and DlgToFunk handle separately. UpdatePropStates derives visibility and locks from
// the current rows. A change of count or quantity goes through a scratch block, so that the time
// program row follows it too.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgSchaltuhr, r700DlgFunktion);

namespace
{

using SuDlgD = r700DlgSchaltuhr;
using SuDlgF = r700FunkSchaltuhr;

// The own-value rows with the input that gives them.
const std::pair<int, int32_t> SuEigene[] = {
    {SuDlgD::WSw1FgA, SuDlgF::Sw1FgA}, {SuDlgD::WSw2FgA, SuDlgF::Sw2FgA}, {SuDlgD::WSw1ZpA, SuDlgF::Sw1ZpA},
    {SuDlgD::WSw2ZpA, SuDlgF::Sw2ZpA}, {SuDlgD::WVh, SuDlgF::Vorh},       {SuDlgD::WNh, SuDlgF::Nachh},
};

// The input groups stand in pin order: "Sw1ZpA" and "Sw2ZpA" after "Sw2FgA".
size_t SuGruppe(int32_t eingang)
{
    // Sw1ZpA gives group EV1 and Sw2ZpA gives EV1 + 1; lower inputs keep their index. It is called
    // only for the inputs in SuEigene, none of which is a numbered one.
    return eingang >= SuDlgF::Sw1ZpA ? size_t(SuDlgF::EV1 + eingang - SuDlgF::Sw1ZpA) : size_t(eingang);
}

} // namespace

// Needed by wxIMPLEMENT_DYNAMIC_CLASS; the rows are created only by the constructor with a parent.
r700DlgSchaltuhr::r700DlgSchaltuhr() = default;

r700DlgSchaltuhr::r700DlgSchaltuhr(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgSchaltuhr::CreatePropGrid()
{
    BaueSeiten([&](r700ZeilenBau& bau) {
        const auto eigen = [&bau](const char* label, const char* name, int32_t index, int32_t nummer = 0) {
            bau.Zahl(label, name, EigenerWert(index), true, nullptr, nummer);
        };
        // The pointer is kept, since this row is addressed directly and not through a row number.
        m_AnzSW = bau.Anhaengen(new WertAnzahlProperty(ZOTr("Anzahl Sollwerte"), "WAnzSW"));
        bau.Wahl(PTR_("Funktionsgröße %d"), "WFktGr1", Glied<&r700FunkSchaltuhr::GetFktGr1>, 1);
        bau.Wahl(PTR_("Funktionsgröße %d"), "WFktGr2", Glied<&r700FunkSchaltuhr::GetFktGr2>, 2);
        eigen(PTR_("Sollwert %d (Freigabe = Aus)"), "WSw1FgA", SuDlgF::Sw1FgA, 1);
        eigen(PTR_("Sollwert %d (Freigabe = Aus)"), "WSw2FgA", SuDlgF::Sw2FgA, 2);
        m_ZP = bau.Anhaengen(new r700ZeitProgProperty(ZOTr("Zeitprogramme"), "WZP"));
        // Bound to the block's own member instead of an input's value, because the input Sw1ZpA
        // carries none.
        bau.Zahl(PTR_("Sollwert %d (Zeitprogr. = Aus)"), "WSw1ZpA", Glied<&r700FunkSchaltuhr::GetSw1ZpA>,
                 true, nullptr, 1);
        bau.Zahl(PTR_("Sollwert %d (Zeitprogr. = Aus)"), "WSw2ZpA", Glied<&r700FunkSchaltuhr::GetSw2ZpA>,
                 true, nullptr, 2);
        eigen(PTRNCCC_("16", "20", "22", "Vorhaltezeit"), "WVh", SuDlgF::Vorh);
        eigen(PTRNC_("20", "Nachhaltezeit"), "WNh", SuDlgF::Nachh);
        bau.Kategorie("Blockade");
        bau.Zahl("Min. Zeit Bedingung", "WBlBedMin", Glied<&r700FunkSchaltuhr::GetBBedMin>);
        bau.Zahl("Blockierzeit", "WBlZeit", Glied<&r700FunkSchaltuhr::GetBlockZt>);
    });
}

bool r700DlgSchaltuhr::FunkToDlg(const r700FunkSchaltuhr& funk)
{
    // The count and the programs follow only if the common rows were filled, and the result covers
    // all three steps.
    bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    if (ok) {
        m_AnzSW->SetWert(funk.GetZeitProg().GetAnzSw());
        ok = m_ZP->SetZeitProg(funk.GetZeitProg());
    }
    UpdatePropStates();
    return ok;
}

// Reading stops at the first row that fails, so funk may then hold just part of the edits; the
// result tells the caller. The count is read after the programs and replaces the one that came
// with them.
bool r700DlgSchaltuhr::DlgToFunk(r700FunkSchaltuhr& funk)
{
    // The count row is the count of the program row's copy (the change
    // handler keeps them one).
    const bool ok = r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, funk.Glieder()) &&
                    m_ZP->GetZeitProg(funk.GetZeitProg()) && m_AnzSW->GetWert(funk.GetZeitProg().GetAnzSw());
    // Needed because the count was written straight into the time programs, past the rule for the
    // inputs.
    funk.UpdateEinVarStates();
    return ok;
}

void r700DlgSchaltuhr::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    using r700FunkDlgRahmen::GruppeGespeist;
    // The row is asked, not a block, so the states follow an edit that has not been written back.
    const int32_t anz = m_AnzSW->GetAnzahl();
    // The same rule as in UpdateEinVarStates, here for the inputs shown in the dialog: with a
    // count of 1 the first gets 3 and the second 1. A group that does not exist is passed over.
    for (int32_t i = 0; i < 2; ++i)
        if (r700FunkDlgRahmen::GruppenEinVar(*this, size_t(SuDlgF::Sw1FgA + i)))
            GetEVP()[size_t(SuDlgF::Sw1FgA + i)]->SetBenTyp(anz > i ? 3 : 1);
    for (int zeile : {WFktGr1, WSw1FgA, WSw1ZpA})
        GetPGParam()->HideProperty(GetZeile(zeile), anz < 1);
    for (int zeile : {WFktGr2, WSw2FgA, WSw2ZpA})
        GetPGParam()->HideProperty(GetZeile(zeile), anz < 2);
    // Own values are locked while a variable feeds their input.
    for (const auto& [zeile, eingang] : SuEigene)
        GetWertZeile(zeile)->EnableContent(!GruppeGespeist(*this, SuGruppe(eingang)));
    // This works the other way round: the blocking times open only when the blocking input is fed.
    const bool block = GruppeGespeist(*this, SuDlgF::Block);
    GetWertZeile(WBlBedMin)->EnableContent(block);
    GetWertZeile(WBlZeit)->EnableContent(block);
}

void r700DlgSchaltuhr::OnAnzSWChanged()
{
    // The programs are taken out, given the new count and put back, which keeps the copy in the
    // program row equal to the count row.
    const d2aSmrtPtr<SuDlgF> temp(new SuDlgF);
    if (m_ZP->GetZeitProg(temp->GetZeitProg()) && m_AnzSW->GetWert(temp->GetZeitProg().GetAnzSw()))
        m_ZP->SetZeitProg(temp->GetZeitProg());
    UpdatePropStates();
}

void r700DlgSchaltuhr::OnFktGrChanged(int idx)
{
    // The block's own rule on a scratch block gives the new units and
    // ranges, in every window too.
    const d2aSmrtPtr<SuDlgF> temp(new SuDlgF);
    // The three references point into the scratch block. The reads below therefore fill the block
    // itself, and after SetFktGr1 or SetFktGr2 the same references show the adapted values.
    r700WertFktGr& fktGr = idx == 0 ? temp->GetFktGr1() : temp->GetFktGr2();
    Wert& fgA = temp->GetEingang(SuDlgF::Sw1FgA + idx).GetWert();
    Wert& zpA = idx == 0 ? temp->GetSw1ZpA() : temp->GetSw2ZpA();
    const int zeileFgA = idx == 0 ? WSw1FgA : WSw2FgA, zeileZpA = idx == 0 ? WSw1ZpA : WSw2ZpA;
    // All four reads must succeed before anything is written back, otherwise the rows would end up
    // with mixed units.
    if (!GetEnumZeile(idx == 0 ? WFktGr1 : WFktGr2)->GetWert(fktGr) ||
        !GetWertZeile(zeileFgA)->GetWert(fgA) || !m_ZP->GetZeitProg(temp->GetZeitProg()) ||
        !GetWertZeile(zeileZpA)->GetWert(zpA))
        return;
    if (idx == 0)
        temp->SetFktGr1(fktGr);
    else
        temp->SetFktGr2(fktGr);
    GetWertZeile(zeileFgA)->SetWert(fgA);
    m_ZP->SetZeitProg(temp->GetZeitProg());
    GetWertZeile(zeileZpA)->SetWert(zpA);
}

void r700DlgSchaltuhr::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (m_Nr.Gebaut()) {
        if (row == m_AnzSW)
            OnAnzSWChanged();
        else if (row == GetZeile(WFktGr1))
            OnFktGrChanged(0);
        else if (row == GetZeile(WFktGr2))
            OnFktGrChanged(1);
    }
    event.Skip();
}
