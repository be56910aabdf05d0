// The function-control block: members, tables, the store flag inside the
// value error's bytes, documentation and dialog.
#include "Rgl500/FunkFunkKontr.h"

#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500FunkFunkKontr, r500FunkRahmen);

namespace
{

// The value error's second byte, whose bit 7 is the store flag.
constexpr int32_t r500FkSpeiByte = 0x03;

wxString r500FkTr(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}

} // namespace

// The own value of m_KwB is the fixed limit used while that input has no source. The base's m_Fg
// is replaced in the body and gets number 2, which matches its place behind the two control values
// in the list of inputs.
r500FunkFunkKontr::r500FunkFunkKontr(bool mitPins)
    : r500FunkRahmen(Typ, 4), m_KwA(this, 0, "KwA", r500FkTr(PTRNC_("20", "Kontrollwert a")),
                                    r500EinVarTyp::Analog, true, r500BenTyp::Unmoeglich, r500Rahmen::Null()),
      m_KwB(this, 1, "KwB", r500FkTr(PTRNC_("20", "Kontrollwert b")), r500EinVarTyp::Analog, false,
            r500BenTyp::Sollwert, r500Wert("a", 1, 16, 2, 0, 200)),
      m_Verz("Verz", 30, 5, 7, 1, 120), m_Diff("Diff", 50, 5, 3, 0, 99), m_Spei("Spei"),
      m_Wert(this, 1, r500AusVarTyp::Schalt15, PTRNCC_("16", "20", "Wert"),
             r500FkTr(PTRNC_("16", "Fehler Wert"))),
      m_DiffAus(this, 2, r500AusVarTyp::Schalt15, "Diff", r500FkTr(PTRNC_("16", "Fehler Diff.")))
{
    // The enable input comes after the control values and is off unless fed.
    m_Fg = r500EinVar(this, 2, "Fg", r500FkTr(PTR_("Freigabe Diff.-Kontr.")), r500EinVarTyp::Digital, false,
                      r500BenTyp::AusEin, r500WertAusEin());
    BaueGlieder();
    if (mitPins)
        SetPins();
}

r500FunkFunkKontr::r500FunkFunkKontr(const r500FunkFunkKontr& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_KwA(src.m_KwA, this, nullptr), m_KwB(src.m_KwB, this, nullptr),
      m_Verz(src.m_Verz), m_Diff(src.m_Diff), m_Spei(src.m_Spei), m_Wert(src.m_Wert, this),
      m_DiffAus(src.m_DiffAus, this)
{
    // The tables must point at this block's members, not at those of src. m_Fg belongs to the base
    // and is therefore not in the list above.
    BaueGlieder();
}

d2aObject* r500FunkFunkKontr::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkFunkKontr(*this, options, refs);
}

void r500FunkFunkKontr::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    g.ev = {&m_KwA, &m_KwB, &m_Fg};
    // m_Spei is listed as a value and in the XML but has no record field of its own: its bit lies
    // in byte 0x03, the second byte of m_Wert's field, and SchreibEeprom and NachLesen handle it.
    g.werte = {&m_Verz, &m_Diff, &m_Spei};
    g.av = {&m_Wert, &m_DiffAus};
    g.satz = {Feld(0x00, m_Verz), Feld(0x01, m_Diff), Feld(0x02, m_Wert), Feld(0x04, m_DiffAus),
              Feld(0x06, m_Fg),   Feld(0x08, m_KwA),  Feld(0x0A, m_KwB)};
    // "Diff" names a value and an output variable: each reads its own child.
    g.xml = {Xml(m_Verz),    Xml(m_Diff), Xml(m_Spei), Xml(m_Wert),
             Xml(m_DiffAus), Xml(m_Fg),   Xml(m_KwA),  Xml(m_KwB)};
    PruefeTabellen();
}

const std::vector<r500PinZeile>& r500FunkFunkKontr::PinTabelle() const
{
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "KwA", PTRNC_("20", "Kontrollwert a"), "20", 1},
        {true, 1, 1, "KwB", PTRNC_("20", "Kontrollwert b"), "20", 0},
        {true, 2, 2, "Fg", PTRC_("16", "Freig. Diff.-Kontr."), "16", 0},
        {false, 1, 0, PTRNCC_("16", "20", "Wert"), PTRNC_("16", "Fehler Wert"), "16", 2},
        {false, 2, 2, "Diff", PTRNC_("16", "Fehler Diff."), "16", 2}};
    return pins;
}

// Adds fixed amounts to the caller's sums. There are no time programs that could refuse, so the
// result is always true.
bool r500FunkFunkKontr::GetRam(int& a, int& b) const
{
    a += 6;
    b += 12;
    return true;
}

void r500FunkFunkKontr::SchreibEeprom(char*& pos) const
{
    // The start is kept because the base call receives pos by reference and may move it.
    char* const start = pos;
    r500FunkRahmen::SchreibEeprom(pos);
    // This must follow the base call, which writes the whole output field. The OR keeps the other
    // seven bits: with the flag set 0x12 becomes 0x92, with it clear the byte stays 0x12. It can
    // only set bit 7, so the field itself must leave that bit at zero.
    start[r500FkSpeiByte] = char(uint8_t(start[r500FkSpeiByte]) | uint8_t((m_Spei.GetWert() & 1) << 7));
}

void r500FunkFunkKontr::NachLesen(DatEeprom&, const char* start)
{
    // The inner cast comes before the shift because char may be signed. 0x92 gives 1 this way,
    // whereas a negative char would shift to -1 and end up as 255.
    m_Spei.SetWert(uint8_t(uint8_t(start[r500FkSpeiByte]) >> 7));
}

void r500FunkFunkKontr::ZuTextParameter(DokuTextFile& doku) const
{
    doku.AddHeading(0, r500FkTr("Parameter"), true);
    doku.AddHeading(1, r500FkTr(PTR_("Fehler wenn über")), true);
    doku.AddValue(2, r500FkTr(PTR_("mindestens")), m_Verz.GetText());
    // With a source at control value b the two inputs are compared and the permitted difference
    // matters. Without one, control value a is held against b's own value, so that limit is
    // printed instead.
    if (m_KwB.HatQuelle())
        doku.AddValue(2, r500FkTr(PTR_("KWa - KWb >")), m_Diff.GetText());
    else
        doku.AddValue(2, r500FkTr(PTR_("KWa >")), m_KwB.GetWert().GetText());
    doku.AddValue(0, r500FkTr(PTR_("Fehler speich.")), m_Spei.GetText());
}

std::unique_ptr<r500DlgRahmen> r500FunkFunkKontr::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgFunkKontr>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgFunkKontr, r500DlgFunktion);

r500DlgFunkKontr::r500DlgFunkKontr(wxWindow* parent) : r500DlgRahmen(parent)
{
    r500DlgFunkKontr::CreateControls();
}

void r500DlgFunkKontr::CreateControls()
{
    // The template only supplies the members for the rows and ends with this method; the row
    // records keep indices.
    const d2aSmrtPtr<r500FunkFunkKontr> block = new r500FunkFunkKontr(false);
    r500FunkFunkKontr& v = *block;
    // Box 0 the enable input below the two control values.
    wxBoxSizer* seite = GetSeitenSizer(SeiteEingaenge);
    auto* grid = new wxGridSizer(2);
    seite->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL);
    // Box and input numbers differ here: box 1 shows input 0, box 2 input 1 and box 0 input 2.
    // UpdateStates asks for box 2 and depends on this assignment.
    NeueEinVarZeile(1, grid, v, 0);
    NeueEinVarZeile(2, grid, v, 1);
    NeueEinVarZeile(0, seite, v, 2);

    const int b = FromDIP(5);
    const int breite = ZOTextWidth(ZOTW_TEMPERATUR);
    // The leading blanks indent the rows below the caption text.
    const auto label = [](const char* text) { return "    " + r500FkTr(text); };
    wxPanel* panel = GetPanel(SeiteParameter);
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    auto* box = NeueGruppe(par, r500FkTr("Parameter"), 0, wxEXPAND);
    // The box's rows are the page's windows, and its caption too: windows
    // of the box and of the page in one box lie over each other.
    box->Add(new wxStaticText(panel, wxID_ANY, r500FkTr(PTR_("Fehler wenn über"))), 0, wxALL, b);
    NeueJitZeile(box, v, v.GetVerz(), wxID_ANY, label(PTR_("Mindestens")) + PTR_(":"), breite);
    m_Diff = NeueJitZeile(box, v, v.GetDiff(), wxID_ANY, label(PTR_("KWa - KWb >")), breite);
    // The own value of input 1, control value b. This row and the difference row above both exist
    // all the time, and UpdateStates enables one of them.
    m_A = NeueEigenwertZeile(panel, box, 1, wxID_ANY, label(PTR_("KWa >")), breite);
    NeueJitZeile(par, v, v.GetSpei(), wxID_ANY, r500FkTr(PTR_("Fehler speichern")) + PTR_(":"), breite);

    wxSizer* aus = GetSeitenSizer(SeiteAusgaenge);
    NeueSchaltZeile(aus, v, 1, r500FkTr(PTRNC_("16", "Fehler Wert")));
    NeueSchaltZeile(aus, v, 2, r500FkTr(PTR_("Fehler Differenz")));
}

// Exactly one of the two limit rows is enabled, by the same rule that ZuTextParameter uses. The
// test of m_Diff stands for both rows, as they are created one directly after the other. If box 2
// is missing or has no copy, the input counts as not fed and the fixed limit is open.
void r500DlgFunkKontr::UpdateStates()
{
    if (!m_Diff)
        return;
    const r500EinVarBox* kwB = GetEinVarBox(2);
    const bool gespeist = kwB && kwB->GetKopie() && kwB->GetKopie()->HatQuelle();
    m_Diff->Enable(gespeist);
    m_A->Enable(!gespeist);
}
