/*
 * Shows one input variable in a dialog as three rows: source, item, and a value that is the mode,
 * an offset or a status. The box works on its own copy of the variable: SetEinVar fills it and
 * refreshes the rows, SetInvers brings the edited value back into it, and GetEinVar hands it out.
 * An edit has to pass through SetInvers before GetEinVar can return it. WelcheZeile decides what
 * the value row means, both for showing and for reading back.
 */
#include "Rgl500/DataEinVarBox.h"

#include "Rgl500/DataDlg.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/RGL500.h"
#include "common/ZOStdBreiten.h"
#include "common/ZOTranslation.h"

#include <wx/stattext.h>
#include <wx/translation.h>
#include <wx/window.h>

namespace
{

// Shared by all boxes: the choices of the mode and of the status row.
const r500WertNormInv& r500EvbNormInv()
{
    // Built on first use. UpdateWert copies it before setting a value, so the shared object keeps
    // its initial state.
    static const r500WertNormInv wert;
    return wert;
}

const r500WertAusEin& r500EvbAusEin()
{
    static const r500WertAusEin wert;
    return wert;
}

wxString r500EvbLabel(const char* wort)
{
    return wxGetTranslation(wort) + PTR_(":");
}

// The widest of the three labels of the value row, measured once: the left
// column is that wide from the start, so switching the label never moves
// the right column.
wxString r500EvbBreitesterLabel(wxWindow* parent)
{
    // Kept for the whole run, so the font of the first parent decides. The label itself is
    // returned, not its width.
    static wxString breitester;
    if (breitester.empty()) {
        const int status = parent->GetTextExtent(r500EvbLabel(PTRNC_("16", "Status"))).x;
        const int modus = parent->GetTextExtent(r500EvbLabel("Modus")).x;
        const int offset = parent->GetTextExtent(r500EvbLabel("Offset")).x;
        // On a tie the later label wins: with widths 40, 40 and 30 the first test fails and
        // "Modus" is taken, and with three equal widths "Offset" is.
        if (status > modus && status > offset)
            breitester = r500EvbLabel(PTRNC_("16", "Status"));
        else if (modus >= status && modus > offset)
            breitester = r500EvbLabel("Modus");
        else
            breitester = r500EvbLabel("Offset");
    }
    return breitester;
}

} // namespace

// The box is a sizer, not a window: the controls are children of the parent, and the two columns
// belong to this sizer. The number of the box determines the ids of its controls.
r500EinVarBox::r500EinVarBox(wxWindow* parent, r500DataDlg* dlg, int nr)
    : wxBoxSizer(wxHORIZONTAL), m_Dlg(dlg), m_Nr(nr)
{
    const int g = parent->FromDIP(5);
    m_Links = new wxFlexGridSizer(1, g, g);
    Add(m_Links, 0, wxEXPAND | wxLEFT, g);
    const auto label = [parent, this](const wxString& text) {
        auto* t = new wxStaticText(parent, wxID_STATIC, text, wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
        m_Links->Add(t, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
        return t;
    };
    m_QuelleLabel = label(r500EvbLabel("Quelle"));
    m_IndexLabel = label(wxString());
    m_WertLabel = label(r500EvbBreitesterLabel(parent));

    m_Rechts = new wxFlexGridSizer(1, g, g);
    Add(m_Rechts, 0, wxEXPAND | wxLEFT | wxRIGHT, g);
    // The wide letters are a placeholder that gives the column its width; UpdateQuelle and
    // UpdateIndex replace them with the real texts.
    m_Quelle = new wxStaticText(parent, IdQuelle(nr), "WWWWWWWWWWW");
    m_Rechts->Add(m_Quelle, 0, wxALIGN_CENTER_VERTICAL);
    m_Index = new wxStaticText(parent, IdIndex(nr), "WWWWWWWWWWW");
    m_Rechts->Add(m_Index, 0, wxALIGN_CENTER_VERTICAL);
    m_Wert = new r500WertJitBox(parent, IdWert(nr), wxString(), ZOStdBreiten::WertEinheit(), wxString());
    m_Rechts->Add(m_Wert, 0, wxALIGN_CENTER_VERTICAL);

    // Fixes the minimum widths while the placeholders and the widest label are still in place.
    // Measured later, the columns would follow whatever short texts they happened to show.
    m_Links->SetMinSize(m_Links->CalcMin());
    m_Rechts->SetMinSize(m_Rechts->CalcMin());
}

r500EinVarBox::~r500EinVarBox() = default;

// Takes a copy of the variable and, if given, of the offset, then refreshes the rows. A null
// offset leaves an earlier one in place. A disabled box is enabled by this call.
bool r500EinVarBox::SetEinVar(const r500EinVar& var, const r500Wert* offset)
{
    // CopyFrom and not assignment: the copy needs the owner too, since the rows look up their
    // texts through GetRGL.
    if (m_EinVar)
        m_EinVar->CopyFrom(var);
    else
        m_EinVar = std::make_unique<r500EinVar>(var);
    if (offset)
        m_Offset = offset->Clone();
    UpdateQuelle();
    UpdateIndex();
    UpdateWert();
    // The refresh above ran with m_Enabled still false and so left the index label hidden and the
    // value control disabled. Both are made good here, using the flags that UpdateIndex and
    // UpdateWert have just set.
    if (!m_Enabled) {
        m_IndexLabel->Show(m_HatIndex);
        m_Wert->Enable(m_WertGezeigt);
        m_Enabled = true;
    }
    return true;
}

// Returns false and leaves both arguments untouched until a variable has been set. The receiver
// also takes over the owner of the box's copy. The offset is filled only if the box holds one.
bool r500EinVarBox::GetEinVar(r500EinVar& var, r500Wert* offset) const
{
    if (!m_EinVar)
        return false;
    var.CopyFrom(*m_EinVar);
    if (offset && m_Offset)
        *offset = *m_Offset;
    return true;
}

// Returns whether the state changed. Disabling hides the index label and locks the value control,
// while the texts of source and item remain readable.
bool r500EinVarBox::Enable(bool on)
{
    if (on == m_Enabled)
        return false;
    m_Enabled = on;
    if (m_EinVar) {
        // m_Enabled already holds the new state, which UpdateIndex and UpdateWert consult.
        UpdateQuelle();
        UpdateIndex();
    }
    m_IndexLabel->Show(m_HatIndex && on);
    if (m_EinVar)
        UpdateWert();
    m_Wert->Enable(m_WertGezeigt && on);
    return true;
}

// ---------------------------------------------------------------- rows

void r500EinVarBox::UpdateQuelle()
{
    const RGL500* regler = m_EinVar->GetRGL();
    if (regler)
        regler->GetQuellenAuswahl(m_QuellenTexte, m_QuellenCodes, m_EinVar->IsPflicht());
    const int kind = m_EinVar->GetQuelleTyp();
    // Function ids are shifted by 10 to keep them apart from the kinds 0 to 7 in the same list of
    // codes: function 4 is looked up as 14, the network status as 4.
    const int code = kind == r500QuelleTyp::Funktion ? m_EinVar->GetFunkId() + 10 : kind;
    wxString text;
    // Texts and codes are parallel lists. A source that the selection does not offer leaves the
    // label empty.
    for (size_t i = 0; i < m_QuellenCodes.size(); ++i)
        if (m_QuellenCodes[i] == code) {
            text = m_QuellenTexte[i];
            break;
        }
    m_Quelle->SetLabel(text);
}

// Rebuilds the list of items for the present source and shows the chosen one. Apart from the
// outputs, item n stands at position n - 1.
void r500EinVarBox::UpdateIndex()
{
    m_IndexTexte.clear();
    const RGL500* regler = m_EinVar->GetRGL();
    const int kind = m_EinVar->GetQuelleTyp();
    const int index = m_EinVar->GetIndex();
    wxString text;
    if (kind == r500QuelleTyp::Benutzer) {
        m_IndexTexte.Add(m_EinVar->GetBenTyp() == r500BenTyp::Unbenutzt ? wxGetTranslation("unbenutzt")
                                                                         : wxString());
    } else if (regler) {
        switch (kind) {
        case r500QuelleTyp::Eingang:
        case r500QuelleTyp::SensorStatus:
            for (int nr = 1; nr <= RGL500::AnzEingaenge; ++nr)
                m_IndexTexte.Add(regler->m_EingangListe[size_t(nr)].GetBez());
            // Added last, so that the number after the last input lands on this entry.
            if (kind == r500QuelleTyp::SensorStatus)
                m_IndexTexte.Add(wxGetTranslation("Alle Eingänge"));
            break;
        case r500QuelleTyp::Ausgang:
            for (const r500Ausgang& a : regler->m_AusgangListe)
                if (a.IsDigital())
                    m_IndexTexte.Add(a.GetBez());
            break;
        case r500QuelleTyp::Funktion:
            if (regler->m_Funktionen.HatFunkId(m_EinVar->GetFunkId())) {
                const r500Funktion* funk = regler->m_Funktionen.GetFunkById(m_EinVar->GetFunkId());
                for (int n = 1; n <= r500FunkTypen::FMAusVarAnz(funk->GetFunkTyp()); ++n)
                    m_IndexTexte.Add(funk->GetAusVarBez(n));
            }
            break;
        case r500QuelleTyp::NWStatus:
        case r500QuelleTyp::Netzwerk:
            for (int pos = 1; pos < r500Netzwerk::Alle; ++pos)
                m_IndexTexte.Add(regler->m_Netzwerk.GetEingangName(pos));
            // The entry for all inputs follows the single ones, at the place that the number Alle
            // leads to.
            if (kind == r500QuelleTyp::NWStatus)
                m_IndexTexte.Add(wxGetTranslation("Alle Eingänge"));
            break;
        case r500QuelleTyp::Meldung:
            for (int nr = 1; nr <= regler->m_Meldungen.GetAnz(); ++nr)
                m_IndexTexte.Add(regler->m_Meldungen.GetMeldBez(nr));
            break;
        default:
            break;
        }
    }
    // With the user as source there is nothing to number: the label stays hidden, and the one text
    // added above is shown.
    m_HatIndex = kind != r500QuelleTyp::Benutzer;
    if (!m_HatIndex)
        text = m_IndexTexte.empty() ? wxString() : m_IndexTexte[0];
    else if (kind == r500QuelleTyp::Ausgang && regler && index >= 1 && size_t(index) < regler->m_AusgangListe.size())
        // The list holds only the digital outputs, the index is the output's
        // number: the output itself is named.
        text = regler->m_AusgangListe[size_t(index)].GetBez();
    else if (index >= 1 && size_t(index) <= m_IndexTexte.size())
        text = m_IndexTexte[size_t(index - 1)];
    m_Index->SetLabel(text);
    m_IndexLabel->SetLabel(m_HatIndex ? wxString::Format("%d:", index) : wxString());
    m_IndexLabel->Show(m_HatIndex && m_Enabled);
    Layout();
}

// The single place that decides what the value row means. The order matters: a variable without a
// mode shows nothing, then a source leads to mode or offset, and only without a source can the
// status appear. An analog variable with a source has a row only if an offset was given.
r500EinVarBox::Zeile r500EinVarBox::WelcheZeile() const
{
    if (m_EinVar->IsOhneModus())
        return Zeile::Keine;
    if (m_EinVar->HatQuelle()) {
        if (m_EinVar->GetTyp() == r500EinVarTyp::Digital)
            return Zeile::Modus;
        return m_Offset ? Zeile::Offset : Zeile::Keine;
    }
    return m_EinVar->GetBenTyp() == r500BenTyp::AusEin ? Zeile::Status : Zeile::Keine;
}

void r500EinVarBox::UpdateWert()
{
    const Zeile zeile = WelcheZeile();
    switch (zeile) {
    case Zeile::Modus: {
        r500WertNormInv wert = r500EvbNormInv();
        wert.SetWert(m_EinVar->IsInvers() ? 1 : 0);
        m_Wert->SetWert(wert);
        m_WertLabel->SetLabel(r500EvbLabel("Modus"));
        break;
    }
    case Zeile::Offset:
        m_Wert->SetWert(*m_Offset);
        m_WertLabel->SetLabel(r500EvbLabel("Offset"));
        break;
    case Zeile::Status: {
        r500WertAusEin wert = r500EvbAusEin();
        // The mask reduces the stored byte to the two choices of the status.
        wert.SetWert(m_EinVar->GetWert().GetWert() & 1);
        m_Wert->SetWert(wert);
        m_WertLabel->SetLabel(r500EvbLabel(PTRNC_("16", "Status")));
        break;
    }
    case Zeile::Keine:
        m_WertLabel->SetLabel(wxString());
        break;
    }
    // Remembered for Enable and SetEinVar, which must not unlock a row that has no meaning at the
    // moment.
    m_WertGezeigt = zeile != Zeile::Keine;
    Layout();
    m_Rechts->Show(m_Wert, m_WertGezeigt, true);
    m_Wert->Enable(m_WertGezeigt && m_Enabled);
}

// Carries the choice in the value control back into the copy. What it changes depends on the row:
// the inversion, the offset or the user's value. Asking WelcheZeile again works because none of
// the three changes alters its answer.
void r500EinVarBox::SetInvers()
{
    if (!m_EinVar)
        return;
    const uint8_t v = m_Wert->GetAuswahlWert();
    switch (WelcheZeile()) {
    case Zeile::Modus:
        wxASSERT_MSG(m_EinVar->GetTyp() == r500EinVarTyp::Digital, "m_Typ == r500EinVarTyp::Digital");
        m_EinVar->SetInvers(v != 0);
        break;
    case Zeile::Offset:
        m_Offset->SetWertImBereich(v);
        break;
    case Zeile::Status:
        m_EinVar->GetWert().SetWertImBereich(v);
        break;
    case Zeile::Keine:
        break;
    }
}
