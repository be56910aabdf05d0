// The heat-meter dialog: its two layouts, the calibration rows that follow
// the check box and the operating-system choice, and the exact reading of
// the decimal fields.
#include "Rgl500/FunkWMZDlg.h"

#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/FunkWMZ.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"
#include "common/ZoValidators.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{

// Range (hundredths) and default of each calibration field.
struct r500WmzFeldTyp {
    // Integers let ImBereich compare without rounding; only NeuesFeld divides by 100.0, for the
    // limits of the validator.
    int32_t min, max, standard;
};
// Feld indexes the rows, so their order must be that of the enumeration; Fuellen lists its saved
// values in the same order. Each default lies inside its own range, so a field refilled by
// Nachfuellen passes ImBereich.
constexpr std::array<r500WmzFeldTyp, r500DlgWMZ::AnzFelder> r500WmzFeldTypen = {{
    {5000, 16000, 5000}, // TMax
    {-9999, 9999, 0},    // DMax
    {-9999, 2499, 2499}, // TMin
    {-9999, 9999, 0},    // DMin
    {-9999, 9999, 0},    // Diff
}};

// Two decimals lose nothing: 2499 gives 24.99, and LiesFest with two places turns that back into
// 2499.
wxString r500WmzText(int32_t hundertstel)
{
    return wxString::Format("%.2f", hundertstel / 100.0);
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgWMZ, r500DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r500DlgWMZ, r500DlgRahmen)
    EVT_CHOICE(r500DlgWMZ::IdVersion, r500DlgWMZ::OnVersion)
    EVT_CHECKBOX(r500DlgWMZ::IdKalibrierung, r500DlgWMZ::OnKalibrierung)
    EVT_BUTTON(wxID_OK, r500DlgWMZ::OnOK)
wxEND_EVENT_TABLE()
    // clang-format on

    r500DlgWMZ::r500DlgWMZ(wxWindow* parent)
    : r500DlgRahmen(parent)
{
    // Virtual dispatch does not reach a derived class from a constructor; the qualified call makes
    // plain that this class's version runs.
    r500DlgWMZ::CreateControls();
}

// Reads a decimal text as an integer scaled by 10 to the power of stellen, without floating point.
// With two places "7" gives 700, "7.5" gives 750 and "-12,345" gives -1234. Blanks around the text
// are ignored; anything else that is not a number yields nullopt, so the callers choose their own
// substitute.
std::optional<int32_t> r500DlgWMZ::LiesFest(const wxString& eingabe, int stellen)
{
    const std::string text = eingabe.Strip(wxString::both).utf8_string();
    size_t i = 0;
    const bool minus = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    int64_t wert = 0;
    int ziffern = 0, nachkomma = -1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // Point and comma both start the decimals, but only once: a second one reaches the digit
        // test below and makes the text invalid.
        if ((c == '.' || c == ',') && nachkomma < 0) {
            nachkomma = 0;
            continue;
        }
        // At most 13 digits pass, cut-off decimals included, which keeps wert far below the limit
        // of int64_t even after the padding with zeros.
        if (c < '0' || c > '9' || ziffern > 12)
            return std::nullopt;
        ++ziffern;
        if (nachkomma >= 0 && nachkomma++ >= stellen)
            continue; // cut off toward zero
        wert = wert * 10 + (c - '0');
    }
    // An empty text, a lone sign or a lone decimal point ends here instead of counting as zero.
    if (ziffern == 0)
        return std::nullopt;
    // Missing decimals are filled with zeros; without a decimal point nachkomma is still -1 and
    // all places are filled.
    for (int k = std::max(nachkomma, 0); k < stellen; ++k)
        wert *= 10;
    // The sign waits until now so that it survives a zero before the point: "-0,50" gives -50.
    if (minus)
        wert = -wert;
    // The test must precede the narrowing, which would otherwise change a large number into a
    // different one.
    if (wert < INT32_MIN || wert > INT32_MAX)
        return std::nullopt;
    return int32_t(wert);
}

// Adds label, input and unit as three items to the given sizer, which may be a three-column grid
// or the single row. The input is also entered in m_Felder, through which the other methods reach
// it.
wxTextCtrl* r500DlgWMZ::NeuesFeld(wxWindow* parent, wxSizer* grid, int id, const char* label,
                                  const char* einheit, Feld feld)
{
    auto* text = new wxStaticText(parent, wxID_ANY, r500DlgRahmen::ZeilenLabel(label));
    auto* eingabe =
        new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(30, -1)));
    ZOFloatingPointValidator validator;
    validator.SetMaxLength(6);
    validator.SetPrecision(2);
    validator.SetRange(r500WmzFeldTypen[feld].min / 100.0, r500WmzFeldTypen[feld].max / 100.0);
    // The control keeps its own clone, so the local validator may go out of scope.
    eingabe->SetValidator(validator);
    // As wide as the widest value it takes ("150.00"), with room for the
    // cursor after it.
    const int widest = std::max(eingabe->GetTextExtent(validator.GetMinText()).x,
                                eingabe->GetTextExtent(validator.GetMaxText()).x);
    const int breite = eingabe->GetSizeFromTextSize(widest + FromDIP(2)).x;
    // The field is only ever widened, so the dialog-unit width above stays the minimum.
    if (breite > eingabe->GetSize().x)
        eingabe->SetInitialSize(wxSize(breite, -1));
    auto* einh = new wxStaticText(parent, wxID_ANY, wxGetTranslation(wxString::FromUTF8(einheit)));
    const int b = FromDIP(2);
    grid->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxALL, b);
    grid->Add(eingabe, 0, wxALIGN_CENTER_VERTICAL | wxALL, b);
    grid->Add(einh, 0, wxALIGN_CENTER_VERTICAL | wxALL, b);
    // Label and unit are remembered because EnableKalibrierung greys them together with the
    // inputs.
    m_KalTexte.push_back(text);
    m_KalTexte.push_back(einh);
    m_Felder[feld] = eingabe;
    return eingabe;
}

void r500DlgWMZ::CreateControls()
{
    // This block only serves as a template while the rows are built; Fuellen brings in the values
    // of the real one.
    const d2aSmrtPtr<r500FunkWMZ> block = new r500FunkWMZ(false);
    r500FunkWMZ& vorlage = *block;
    NeueEinVarSeite(vorlage, 2);

    const int b = FromDIP(5);
    const int breite = ZOTextWidth(ZOTW_TEMPERATUR);
    wxPanel* panel = GetPanel(SeiteParameter);
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    m_Faktor = NeueJitZeile(par, vorlage, vorlage.GetFaktor(), wxID_ANY, r500DlgRahmen::ZeilenLabel("Faktor"),
                            breite);
    // The dialog starts in the heat-meter layout. Fuellen shows this row instead when the block is
    // not one.
    par->Hide(m_Faktor);
    // Frost protection and flow share one sizer so that Fuellen can hide both with a single call.
    m_WzSpalte = new wxBoxSizer(wxVERTICAL);
    par->Add(m_WzSpalte, 0, wxEXPAND);
    m_Frost = NeueJitZeile(m_WzSpalte, vorlage, vorlage.GetFrost(), wxID_ANY,
                           r500DlgRahmen::ZeilenLabel("Frostschutz"), breite);
    m_Fluss = NeueEigenwertZeile(panel, m_WzSpalte, 3, wxID_ANY,
                                 r500DlgRahmen::ZeilenLabel(PTRNCC_("16", "20", "Durchfluss")), breite);

    m_KalBox = new wxStaticBoxSizer(wxVERTICAL, panel, wxGetTranslation("Kalibrierung"));
    par->Add(m_KalBox, 0, wxEXPAND | wxALL, b);
    wxWindow* kal = m_KalBox->GetStaticBox();
    // The check box stays out of m_KalTexte: it must remain usable while everything it governs is
    // disabled.
    m_CalStat = new wxCheckBox(kal, IdKalibrierung, wxGetTranslation("Kalibrierparameter setzen"));
    m_KalBox->Add(m_CalStat, 0, wxALL, b);
    auto* bs = new wxBoxSizer(wxHORIZONTAL);
    auto* bsText = new wxStaticText(kal, wxID_ANY, wxGetTranslation("RGL500 - Betriebssystem:"));
    m_KalTexte.push_back(bsText);
    bs->Add(bsText, 0, wxALIGN_CENTER_VERTICAL | wxALL, b);
    // The order matters, because the selected index is stored as the version: 0 for the first
    // entry, 1 for the second.
    const wxString versionen[] = {wxGetTranslation("ab A3.18"), wxGetTranslation("ältere Version")};
    m_Version = new wxChoice(kal, IdVersion, wxDefaultPosition, wxDefaultSize, 2, versionen);
    bs->Add(m_Version, 0, wxALIGN_CENTER_VERTICAL | wxALL, b);
    m_KalBox->Add(bs);

    m_ZweiSpalten = new wxBoxSizer(wxHORIZONTAL);
    m_KalBox->Add(m_ZweiSpalten);
    // Builds one titled column and returns its grid, whose three columns take the label, input and
    // unit that NeuesFeld adds. The title joins m_KalTexte to be greyed with the rest.
    const auto spalte = [this, kal, b](const char* titel) {
        auto* s = new wxBoxSizer(wxVERTICAL);
        auto* kopf = new wxStaticText(kal, wxID_ANY, wxGetTranslation(wxString::FromUTF8(titel)));
        m_KalTexte.push_back(kopf);
        s->Add(kopf, 0, wxALL, b);
        auto* grid = new wxFlexGridSizer(3);
        s->Add(grid);
        m_ZweiSpalten->Add(s, 0, wxALL, b);
        return grid;
    };
    wxSizer* temp = spalte("Kalibriertemperatur");
    NeuesFeld(kal, temp, IdTMin, "untere", PTR_("°C"), TMin);
    NeuesFeld(kal, temp, IdTMax, "obere", PTR_("°C"), TMax);
    wxSizer* diff = spalte(PTRNC_("20", "Differenz"));
    NeuesFeld(kal, diff, IdDMin, "untere", PTR_("K"), DMin);
    NeuesFeld(kal, diff, IdDMax, "obere", PTR_("K"), DMax);
    // Version 0 uses this single difference, version 1 the two columns above; SetVersion keeps
    // just one of them visible.
    m_EinzelZeile = new wxBoxSizer(wxHORIZONTAL);
    m_KalBox->Add(m_EinzelZeile, 0, wxALL, b);
    NeuesFeld(kal, m_EinzelZeile, wxID_ANY, PTRNC_("20", "Differenz"), PTR_("K"), Diff);
    m_KalBox->Hide(m_EinzelZeile);
    // Taken while the two columns are shown and the single row is hidden, this minimum keeps the
    // box from shrinking when SetVersion changes to the single row.
    m_KalBox->SetMinSize(m_KalBox->GetMinSize());

    par->AddStretchSpacer();
    auto* menge = new wxStaticBoxSizer(wxHORIZONTAL, panel, wxGetTranslation("Wärmemenge"));
    par->Add(menge, 0, wxEXPAND | wxALL, b);
    wxWindow* mb = menge->GetStaticBox();
    menge->Add(new wxStaticText(mb, wxID_ANY, r500DlgRahmen::ZeilenLabel(PTRNC_("16", "Zählerstand"))), 0,
               wxALIGN_CENTER_VERTICAL | wxALL, b);
    const wxSize feld = ConvertDialogToPixels(wxSize(30, -1));
    m_MWh = new wxTextCtrl(mb, wxID_ANY, wxString(), wxDefaultPosition, feld);
    ZOIntValidator mwh;
    mwh.SetMaxLength(5);
    mwh.SetRange(0, 32767);
    m_MWh->SetValidator(mwh);
    menge->Add(m_MWh, 0, wxALIGN_CENTER_VERTICAL | wxALL, b);
    menge->Add(new wxStaticText(mb, wxID_ANY, PTRNC_("16", "MWh")), 0, wxALIGN_CENTER_VERTICAL | wxALL, b);
    m_KWh = new wxTextCtrl(mb, wxID_ANY, wxString(), wxDefaultPosition, feld);
    ZOFloatingPointValidator kwh;
    kwh.SetMaxLength(5);
    kwh.SetPrecision(1);
    kwh.SetRange(0, 999.9);
    m_KWh->SetValidator(kwh);
    menge->Add(m_KWh, 0, wxALIGN_CENTER_VERTICAL | wxALL, b);
    menge->Add(new wxStaticText(mb, wxID_ANY, PTRNC_("16", "kWh")), 0, wxALIGN_CENTER_VERTICAL | wxALL, b);

    // The output variables drive no outputs: the dialog has no page for them.
    GetNotebook()->RemovePage(SeiteAusgaenge);
    // RemovePage detaches the page without destroying its panel, which would otherwise remain
    // visible as a child window.
    GetPanel(SeiteAusgaenge)->Hide();
}

// Looks at the copies in the input boxes, not at the block: inputs 1 and 2 must both have a
// source. A missing box or copy counts as no source.
bool r500DlgWMZ::IstWaermezaehlerLayout() const
{
    for (const int nr : {1, 2}) {
        const r500EinVarBox* box = GetEinVarBox(nr);
        if (!box || !box->GetKopie() || !box->GetKopie()->HatQuelle())
            return false;
    }
    return true;
}

// Expects an r500FunkWMZ, as the cast is unchecked. The texts are set with ChangeValue, which
// sends no text events.
bool r500DlgWMZ::Fuellen(r500FunkRahmen& funk)
{
    auto& wmz = static_cast<r500FunkWMZ&>(funk);
    const bool ok = r500DlgRahmen::Fuellen(funk);
    const r500FunkWMZ::Kalibrierung& k = wmz.GetKal();
    m_CalStat->SetValue(k.calStat);
    m_Version->SetSelection(k.version);
    // These values outlive the texts: EnableKalibrierung restores the fields from them, and Lesen
    // returns them while the check box is off.
    m_Gespeichert = {k.tMax, k.dMax, k.tMin, k.dMin, k.diff};
    for (int f = 0; f < AnzFelder; ++f)
        m_Felder[size_t(f)]->ChangeValue(r500WmzText(m_Gespeichert[size_t(f)]));
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    if (wmz.IstWaermezaehler()) {
        UpdateStates();
        // SetVersion comes first because it may write defaults into fields; EnableKalibrierung
        // then puts back the saved values or empties the fields. The other way round, defaults
        // would appear in emptied fields.
        SetVersion(k.version);
        EnableKalibrierung(k.calStat);
    } else {
        par->Show(m_Faktor);
        par->Hide(m_WzSpalte);
        par->Hide(m_KalBox);
        GetPanel(SeiteParameter)->Layout();
    }
    m_MWh->ChangeValue(wxString::Format("%i", int(k.mWh)));
    // The block counts tenths here, so 1234 is shown as 123.4.
    m_KWh->ChangeValue(wxString::Format("%.1f", k.kWh / 10.0));
    return ok;
}

bool r500DlgWMZ::Lesen(r500FunkRahmen& funk)
{
    auto& wmz = static_cast<r500FunkWMZ&>(funk);
    // The rows of the layout not shown still hold what they were filled
    // with, so every row goes back.
    const bool ok = r500DlgRahmen::Lesen(funk);
    r500FunkWMZ::Kalibrierung& k = wmz.GetKal();
    if (IstWaermezaehlerLayout()) {
        k.calStat = m_CalStat->GetValue();
        // No selection, -1, is stored as version 0.
        k.version = m_Version->GetSelection() == 1 ? 1 : 0;
        // With the check box off the fields are empty and would read as 0, so the saved values are
        // written back instead.
        std::array<int32_t, AnzFelder> werte = m_Gespeichert;
        if (k.calStat)
            for (int f = 0; f < AnzFelder; ++f)
                werte[size_t(f)] = LiesFest(m_Felder[size_t(f)]->GetValue(), 2).value_or(0);
        k.tMax = werte[TMax];
        k.dMax = werte[DMax];
        k.tMin = werte[TMin];
        k.dMin = werte[DMin];
        k.diff = werte[Diff];
    }
    const std::optional<int32_t> mWh = LiesFest(m_MWh->GetValue(), 0);
    // An unreadable MWh text stores 0 and makes the method return false; an unreadable kWh text
    // just stores 0. Decimals are cut off, and the upper limit 9999 for kWh means 999.9.
    k.mWh = uint32_t(std::clamp(mWh.value_or(0), 0, 32767));
    k.kWh = uint32_t(std::clamp(LiesFest(m_KWh->GetValue(), 1).value_or(0), 0, 9999));
    return ok && mWh.has_value();
}

void r500DlgWMZ::UpdateStates()
{
    const r500EinVarBox* box = GetEinVarBox(3);
    const r500EinVar* fluss = box ? box->GetKopie() : nullptr;
    // The row for the dialog's own flow value is usable only while input 3 has no source.
    if (m_Fluss)
        m_Fluss->Enable(!(fluss && fluss->HatQuelle()));
}

// Both limits are allowed, and an empty or unreadable text is out of range. For TMin "24.99"
// passes, while "25" gives 2500 and fails.
bool r500DlgWMZ::ImBereich(Feld f) const
{
    const std::optional<int32_t> wert = LiesFest(m_Felder[f]->GetValue(), 2);
    return wert && *wert >= r500WmzFeldTypen[f].min && *wert <= r500WmzFeldTypen[f].max;
}

// Replaces only texts that ImBereich rejects, so valid entries survive: "30" in TMin becomes
// 24.99, "20" stays.
void r500DlgWMZ::Nachfuellen(std::initializer_list<Feld> felder)
{
    for (const Feld f : felder)
        if (!ImBereich(f))
            m_Felder[f]->ChangeValue(r500WmzText(r500WmzFeldTypen[f].standard));
}

// Switching on overwrites the fields from m_Gespeichert and switching off empties them, so edited
// texts must be saved before this call, as OnKalibrierung does.
void r500DlgWMZ::EnableKalibrierung(bool on)
{
    for (wxWindow* text : m_KalTexte)
        text->Enable(on);
    m_Version->Enable(on);
    for (int f = 0; f < AnzFelder; ++f) {
        wxTextCtrl* feld = m_Felder[size_t(f)];
        feld->Enable(on);
        feld->ChangeValue(on ? r500WmzText(m_Gespeichert[size_t(f)]) : wxString());
    }
}

// Values other than 0 and 1, such as -1 for no selection, change nothing.
void r500DlgWMZ::SetVersion(int v)
{
    bool geaendert = false;
    if (v == 1) {
        if (!m_KalBox->IsShown(m_ZweiSpalten)) {
            // The field about to disappear gets a valid value first: Pruefe checks only the fields
            // of the chosen version, but Lesen reads all five and would store unreadable text as
            // 0.
            Nachfuellen({Diff});
            m_KalBox->Show(m_ZweiSpalten);
            geaendert = true;
        }
        if (m_KalBox->IsShown(m_EinzelZeile)) {
            m_KalBox->Hide(m_EinzelZeile);
            geaendert = true;
        }
    } else if (v == 0) {
        if (m_KalBox->IsShown(m_ZweiSpalten)) {
            Nachfuellen({TMax, DMax, TMin, DMin});
            m_KalBox->Hide(m_ZweiSpalten);
            geaendert = true;
        }
        if (!m_KalBox->IsShown(m_EinzelZeile)) {
            m_KalBox->Show(m_EinzelZeile);
            geaendert = true;
        }
    }
    // Layout and redrawing are needed only if a row was really shown or hidden.
    if (geaendert) {
        m_KalBox->Layout();
        Neuzeichnen();
    }
}

void r500DlgWMZ::Neuzeichnen()
{
    GetPanel(SeiteParameter)->Layout();
    GetPanel(SeiteParameter)->Refresh();
}

void r500DlgWMZ::OnVersion(wxCommandEvent&)
{
    // Setting the selection from code sends no event, which is why Fuellen calls SetVersion
    // itself.
    SetVersion(m_Version->GetSelection());
}

void r500DlgWMZ::OnKalibrierung(wxCommandEvent&)
{
    const bool on = m_CalStat->GetValue();
    if (!on) {
        // Refilling before saving means that every text can be read: "120" in DMax is out of
        // range, becomes 0.00 and is saved as 0. Only then may EnableKalibrierung empty the
        // fields.
        Nachfuellen({Diff, TMax, DMax, TMin, DMin});
        for (int f = 0; f < AnzFelder; ++f)
            m_Gespeichert[size_t(f)] = LiesFest(m_Felder[size_t(f)]->GetValue(), 2).value_or(0);
    }
    EnableKalibrierung(on);
    Neuzeichnen();
}

bool r500DlgWMZ::Pruefe()
{
    // The page is brought to the front first so that a rejected field is in view.
    if (GetNotebook()->GetSelection() != SeiteParameter)
        GetNotebook()->SetSelection(SeiteParameter);
    std::vector<wxWindow*> felder;
    // Only the calibration fields of the chosen version are checked; the two fields of the heat
    // quantity follow in either layout.
    if (IstWaermezaehlerLayout()) {
        if (m_Version->GetSelection() == 1)
            felder = {m_Felder[TMin], m_Felder[TMax], m_Felder[DMin], m_Felder[DMax]};
        else if (m_Version->GetSelection() == 0)
            felder = {m_Felder[Diff]};
    }
    felder.push_back(m_MWh);
    felder.push_back(m_KWh);
    // Stops at the first field that fails, in the order of the list.
    for (wxWindow* feld : felder)
        if (!feld->GetValidator()->Validate(this))
            return false;
    return true;
}

void r500DlgWMZ::OnOK(wxCommandEvent& event)
{
    // Skip hands the event on to the default handling, which closes the dialog; without it the
    // dialog stays open for correction.
    if (Pruefe())
        event.Skip();
}
