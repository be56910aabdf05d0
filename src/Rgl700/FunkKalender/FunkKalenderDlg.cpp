// The calendar block's dialog.
#include "Rgl700/FunkKalender/FunkKalender.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

#include <algorithm>
#include <string>

// Shows the calendar block as a table and keeps rows that depend on one another consistent while
// the user edits. CreatePropGrid makes the rows and keeps pointers to those that later code must
// reach. The change handler works on the rows' current contents, not on the edited block; where a
// rule of the block is needed, it copies the rows into a temporary block, applies the rule there
// and writes the result back. UpdateFenster and UpdatePropStates then set labels and enabled
// states from what the rows show.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgKalender, r700DlgFunktion);

namespace
{

using KalDlgF = r700FunkKalender;
using KalDlgDF = r700KalenderDatumsFenster;

// The cast is unchecked, so the block handed in must be a calendar block.
KalDlgF& Kal(r700Funktion& funk)
{
    return static_cast<KalDlgF&>(funk);
}

// Per state: its title, its group's name, its lead-time input and row
// name ("Nicht aktiv" has none).
struct KalZustand {
    const char* titel;
    int gruppe;
    int32_t eingang;
    // Null means that the state gets no lead-time row, and its eingang is then not used.
    const char* vhName;
};
// The table order is the order of the categories in the dialog. For the holiday, SwFtEin also
// serves as the mark that its set values are built separately, since it has two groups.
const KalZustand KalZustaende[] = {
    {PTR_("Nicht aktiv"), KalDlgF::SwNA, 0, nullptr},
    {PTR_("Party"), KalDlgF::SwPrty, KalDlgF::VhZP, "WVhZParty"},
    {PTRNC_("22", "Urlaub"), KalDlgF::SwUrlb, KalDlgF::VhZU, "WVhZUrlaub"},
    {PTR_("Standby"), KalDlgF::SwStby, KalDlgF::VhZS, "WVhZStandby"},
    {PTR_("Feiertag"), KalDlgF::SwFtEin, KalDlgF::VhZF, "WVhZFeiertag"},
};

// Callers take c_str() of the returned temporary, which lives until the end of the call it is
// passed to.
std::string KalName(const char* format, int n)
{
    return wxString::Format(format, n).utf8_string();
}

} // namespace

r700DlgKalender::r700DlgKalender() = default;

r700DlgKalender::r700DlgKalender(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgKalender::CreatePropGrid()
{
    BaueSeiten([&](r700ZeilenBau& bau) {
        m_FktGr = bau.Wahl("Funktionsgröße", "WFktGr",
                           [](r700Funktion& f) -> WertEnum& { return Kal(f).GetFktGr(); });
        // Adds the three set-value rows of one group. Group and n are captured by value, so an
        // accessor stays valid once the loop is over; n + 1 numbers both the row name and the
        // label.
        const auto sollwerte = [this, &bau](int gruppe, const char* name, wxPGProperty* unter) {
            for (int n = 0; n < 3; ++n)
                m_Sw[size_t(gruppe)][size_t(n)] = bau.Zahl(
                    PTRNC_("16", "Sollwert %d"), KalName(name, n + 1).c_str(),
                    [gruppe, n](r700Funktion& f) -> Wert& { return Kal(f).GetSollwerte(gruppe)[n]; }, false,
                    unter, n + 1);
        };
        // Indexed by the group constants, so the entries must stand in the order of their values.
        const char* const swNamen[] = {"WSwNA%d",   "WSwPrty%d",  "WSwUrlb%d",
                                       "WSwStby%d", "WSwFtEin%d", "WSwFtAus%d"};
        for (const KalZustand& z : KalZustaende) {
            bau.Kategorie(z.titel);
            if (z.vhName) {
                const int32_t eingang = z.eingang;
                // Inputs count from 1 and the array from 0, so input 1 goes into slot 0.
                // GetVhZeile is later asked by input number.
                m_Vh[size_t(eingang - 1)] = bau.Zahl(
                    PTRNCCC_("16", "20", "22", "Vorhaltezeit"), z.vhName,
                    [eingang](r700Funktion& f) -> Wert& { return Kal(f).GetEingang(eingang).GetWert(); },
                    true);
            }
            if (z.gruppe != KalDlgF::SwFtEin)
                sollwerte(z.gruppe, swNamen[z.gruppe], nullptr);
        }
        bau.Kategorie("Innerhalb der Zeitfenster", nullptr, PTR_("Feiertag"));
        sollwerte(KalDlgF::SwFtEin, swNamen[KalDlgF::SwFtEin], nullptr);
        bau.Kategorie("Außerhalb der Zeitfenster", nullptr, PTR_("Feiertag"));
        sollwerte(KalDlgF::SwFtAus, swNamen[KalDlgF::SwFtAus], nullptr);
        // Found by its untranslated title, so the state loop must have created this category
        // before. The time windows are hung below it.
        wxPGProperty* feiertag = GetPGParam()->GetPropertyByName(PTR_("Feiertag"));
        for (int n = 0; n < r700KalenderZeitfenster::AnzZFMax; ++n) {
            bau.Kategorie(wxString::Format(ZOTr("Zeitfenster %d"), n + 1), wxString::Format("ZfFt%d", n + 1),
                          feiertag);
            bau.Zahl("von", KalName("WZfFtEin%d", n + 1).c_str(),
                     [n](r700Funktion& f) -> Wert& { return Kal(f).GetZeitfenster().Ein(n); });
            bau.Zahl("bis", KalName("WZfFtAus%d", n + 1).c_str(),
                     [n](r700Funktion& f) -> Wert& { return Kal(f).GetZeitfenster().Aus(n); });
        }

        // Every date row is made with the widest of its labels, so that the
        // fitted label column holds each; the state update gives its own.
        wxString breitestes;
        // Starting at -1 lets the first label win even if its width were 0. Among labels of equal
        // width the first one stays.
        int breite = -1;
        for (int32_t zyklisch : {0, 1})
            for (bool start : {true, false}) {
                const wxString label = KalDlgDF::GetDatumLabel(zyklisch, start);
                if (GetTextExtent(label).GetWidth() > breite) {
                    breite = GetTextExtent(label).GetWidth();
                    breitestes = label;
                }
            }
        for (int n = 0; n < AnzDF; ++n) {
            auto& zeilen = m_Df[size_t(n)];
            bau.Kategorie(wxString::Format(ZOTr("Datumsfenster %d"), n + 1), wxString::Format("Df%d", n + 1));
            zeilen[Betr] =
                bau.Wahl(PTRNC_("16", "Betriebsart"), KalName("WDfBetr%d", n + 1).c_str(),
                         [n](r700Funktion& f) -> WertEnum& { return Kal(f).GetDatumsFenster()[n].m_Betr; });
            zeilen[Zykl] =
                bau.Wahl(PTR_("Jährlich"), KalName("WDfZykl%d", n + 1).c_str(),
                         [n](r700Funktion& f) -> WertEnum& { return Kal(f).GetDatumsFenster()[n].m_Zykl; });
            // The choice texts "Einmalig" and "Jährlich" explain themselves, so the row shows no
            // label of its own.
            zeilen[Zykl]->SetLabel(wxString());
            zeilen[EinDt] =
                bau.Zahl("von", KalName("WDfEinDt%d", n + 1).c_str(),
                         [n](r700Funktion& f) -> Wert& { return Kal(f).GetDatumsFenster()[n].m_EinDt; });
            // The time row is made a child of the date row, which therefore has to exist first.
            // The same holds for the end of the window.
            zeilen[EinZt] = bau.Zahl(
                PTRNC_("30", "Uhrzeit"), KalName("WDfEinZt%d", n + 1).c_str(),
                [n](r700Funktion& f) -> Wert& { return Kal(f).GetDatumsFenster()[n].m_EinZt; }, false,
                zeilen[EinDt]);
            zeilen[AusDt] =
                bau.Zahl("bis", KalName("WDfAusDt%d", n + 1).c_str(),
                         [n](r700Funktion& f) -> Wert& { return Kal(f).GetDatumsFenster()[n].m_AusDt; });
            zeilen[AusZt] = bau.Zahl(
                PTRNC_("30", "Uhrzeit"), KalName("WDfAusZt%d", n + 1).c_str(),
                [n](r700Funktion& f) -> Wert& { return Kal(f).GetDatumsFenster()[n].m_AusZt; }, false,
                zeilen[AusDt]);
            zeilen[EinDt]->SetLabel(breitestes);
            zeilen[AusDt]->SetLabel(breitestes);
        }
    });
}

// Sets the labels and enabled states of date window n. Mode and repetition are read from the rows
// into local values, since a pending edit is not yet in the block.
void r700DlgKalender::UpdateFenster(int n)
{
    auto& zeilen = m_Df[size_t(n)];
    r700WertKalenderBetrieb betr("Betr", 0, U8);
    r700WertKalenderZyklisch zykl("Zykl", 0, U8);
    auto* betrRow = static_cast<WertEnumProperty*>(zeilen[Betr]);
    auto* zyklRow = static_cast<WertEnumProperty*>(zeilen[Zykl]);
    betrRow->GetWert(betr);
    zyklRow->GetWert(zykl);
    zeilen[EinDt]->SetLabel(KalDlgDF::GetDatumLabel(zykl.GetWert(), true));
    zeilen[AusDt]->SetLabel(KalDlgDF::GetDatumLabel(zykl.GetWert(), false));
    // Mode 0 is "Nicht aktiv". The mode row itself is left out of the disabling, otherwise an
    // inactive window could not be switched on again.
    const bool aktiv = betr.GetWert() != 0;
    zyklRow->EnableContent(aktiv);
    for (int zeile : {EinDt, EinZt, AusDt, AusZt})
        static_cast<WertProperty*>(zeilen[size_t(zeile)])->EnableContent(aktiv);
}

void r700DlgKalender::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    for (int n = 0; n < AnzDF; ++n)
        UpdateFenster(n);
    // Runs from VhZU to VhZS by counting, so the lead-time inputs must have consecutive numbers. A
    // row whose input is fed cannot be edited.
    for (int32_t eingang = KalDlgF::VhZU; eingang <= KalDlgF::VhZS; ++eingang)
        GetVhZeile(eingang)->EnableContent(!r700FunkDlgRahmen::GruppeGespeist(*this, size_t(eingang)));
    // Redraws once, after all labels and states are set.
    GetPGParam()->Refresh();
}

void r700DlgKalender::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    // Events that arrive before the table is complete are passed on without touching rows that may
    // not exist yet.
    if (!m_Nr.Gebaut()) {
        event.Skip();
        return;
    }
    if (row == m_FktGr) {
        // The block's own rule on a scratch block gives the new unit and
        // range of every set value.
        const d2aSmrtPtr<KalDlgF> temp(new KalDlgF);
        // The first row that cannot be read stops the chain and leaves the set-value rows as they
        // are, so the table is not converted in part.
        bool ok = m_FktGr->GetWert(temp->GetFktGr());
        for (int g = 0; ok && g < KalDlgF::AnzGruppen; ++g)
            for (int n = 0; ok && n < 3; ++n)
                ok = GetSwZeile(g, n)->GetWert(temp->GetSollwerte(g)[n]);
        if (ok) {
            // Passes the temporary block's own quantity back to it, which hands the unit and range
            // to its set values.
            temp->SetFktGr(temp->GetFktGr());
            for (int g = 0; g < KalDlgF::AnzGruppen; ++g)
                for (int n = 0; n < 3; ++n)
                    GetSwZeile(g, n)->SetWert(temp->GetSollwerte(g)[n]);
        }
    } else {
        // Looks for the date window that owns the changed row. A row belongs to one window at
        // most, so the search ends there; for other rows nothing happens.
        for (int n = 0; n < AnzDF; ++n) {
            auto& zeilen = m_Df[size_t(n)];
            if (std::find(zeilen.begin(), zeilen.end(), row) == zeilen.end())
                continue;
            if (row == zeilen[Betr]) {
                UpdateFenster(n);
            } else if (row == zeilen[Zykl]) {
                // One-off and yearly dates are coded differently, so the old numbers mean nothing
                // after a change of repetition. The rule is applied with reset, and both date rows
                // take the start date with the new unit. The times are left alone.
                const d2aSmrtPtr<KalDlgF> temp(new KalDlgF);
                KalDlgDF::DFenster& df = temp->GetDatumsFenster()[n];
                if (static_cast<WertEnumProperty*>(row)->GetWert(df.m_Zykl)) {
                    df.SetDatumZyklisch(df.m_Zykl.GetWert(), true);
                    static_cast<WertProperty*>(zeilen[EinDt])->SetWert(df.m_EinDt);
                    static_cast<WertProperty*>(zeilen[AusDt])->SetWert(df.m_AusDt);
                    UpdateFenster(n);
                }
            } else if (row == zeilen[EinDt] || row == zeilen[AusDt]) {
                // A yearly window from 20.12. to 06.01. runs from slot 11 * 31 + 19 = 360 to slot
                // 5 and must stay as entered. Only with repetition 0 are the two dates held in
                // order.
                r700WertKalenderZyklisch zykl("Zykl", 0, U8);
                // Yearly windows may wrap round the new year.
                if (static_cast<WertEnumProperty*>(zeilen[Zykl])->GetWert(zykl) && zykl.GetWert() == 0)
                    r700EnsurePropLessEqual(zeilen[EinDt], zeilen[AusDt], row);
            }
            break;
        }
    }
    event.Skip();
}
