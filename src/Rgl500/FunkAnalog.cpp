// The analog-function block: members typed by the process quantity,
// tables, the input count, memory need, documentation and dialog.
#include "Rgl500/FunkAnalog.h"

#include "Rgl500/DataAusVarBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500FunkAnalog, r500FunkRahmen);

namespace
{

// The position of a text has to match its value in r500WertAnaFunk, because the labels are built
// from this order.
const char* const r500AnaFunkTexte[] = {PTRNC_("22", "Null"),           PTRNCC_("20", "22", "Minimum"),
                                        PTRNCC_("20", "22", "Maximum"), PTRNC_("22", "Mittelwert"),
                                        PTRNC_("22", "Summe"),          PTRNC_("22", "Filter")};
// One text for each process quantity that SetProzgr has a case for.
const char* const r500AnaPrGrTexte[] = {PTR_("dim.los"), PTRNCC_("16", "20", "Temperatur"),
                                        PTR_("Strahlung")};

// Translates the word alone and appends the number, so one translation serves the whole row:
// "Variable" and 3 give "Variable 3".
wxString r500AnalogNummer(const char* text, int n)
{
    return wxGetTranslation(text) + wxString::Format(" %d", n);
}

r500EinVar r500AnalogEingang(r500FunkAnalog* funk, size_t k)
{
    // Index k counts from 0, the name from 1. Inputs 0 and 1 are the enable and EFgA, so the input
    // number is one higher again: k = 0 gives EV1 as input 2, k = 5 gives EV6 as input 7. Only EV1
    // starts in use, which fits the count's starting value of 1.
    const int n = int(k) + 1;
    return r500EinVar(funk, n + 1, wxString::Format("EV%d", n),
                      r500AnalogNummer(PTRNCC_("16", "20", "Eingangsvariable"), n), r500EinVarTyp::Analog,
                      false, n == 1 ? r500BenTyp::Sollwert : r500BenTyp::Unbenutzt, r500Rahmen::T50200());
}

} // namespace

const r500Labels& r500WertAnaFunk::Labels()
{
    // The count has to equal the number of texts in r500AnaFunkTexte.
    static const r500Labels labels{r500AnaFunkTexte, 6};
    return labels;
}

r500WertAnaFunk::r500WertAnaFunk(const wxString& name, uint8_t wert) : r500WertEnum(name, wert, Labels()) {}

const r500Labels& r500WertAnaPrGr::Labels()
{
    // The count has to equal the number of texts in r500AnaPrGrTexte.
    static const r500Labels labels{r500AnaPrGrTexte, 3};
    return labels;
}

r500WertAnaPrGr::r500WertAnaPrGr(const wxString& name, uint8_t wert) : r500WertEnum(name, wert, Labels()) {}

// ---------------------------------------------------------------- block

r500FunkAnalog::r500FunkAnalog(bool mitPins)
    : r500FunkRahmen(Typ, 8),
      m_EFgA(this, 1, "EFgA", wxGetTranslation("Ergebnis (Freig.=Aus)"), r500EinVarTyp::Analog, false,
             r500BenTyp::Sollwert, r500Rahmen::T50200()),
      m_EFgAO("EFgAO", r500Rahmen::TOffset()),
      m_EV(r500Rahmen::Reihe<AnzEingaenge>([this](size_t k) { return r500AnalogEingang(this, k); })),
      m_Off(r500Rahmen::Reihe<AnzEingaenge>(
          [](size_t k) { return r500Wert(wxString::Format("Off%d", int(k) + 1), r500Rahmen::TOffset()); })),
      m_Anz("Anz", 1, 5, 0, 1, 6), m_Filt("Filt", 0, 14, 9, 0, 251),
      m_Erg(this, 1, r500AusVarTyp::Drehzahl, "Erg", wxGetTranslation("Ergebnis"))
{
    // Comes after the initializers because the tables refer to the members built there.
    BaueGlieder();
    if (mitPins)
        SetPins();
    // The values marked here are those whose type can change after construction: SetProzgr retypes
    // the inputs and offsets, and the dialog narrows the range of the count.
    m_EFgA.GetWert().SetVeraenderlich(true);
    m_EFgAO.SetVeraenderlich(true);
    for (int n = 1; n <= AnzEingaenge; ++n) {
        GetEingang(n).GetWert().SetVeraenderlich(true);
        GetOffset(n).SetVeraenderlich(true);
    }
    m_Anz.SetVeraenderlich(true);
    // Brings the types into line with the default quantity. The argument is a temporary and not
    // m_PGr itself, so its value is stored in m_PGr as well.
    SetProzgr(r500WertAnaPrGr());
}

// The inputs and the output are copied with this block as their new owner. The types come along
// with the copied members, so SetProzgr is not needed.
r500FunkAnalog::r500FunkAnalog(const r500FunkAnalog& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_EFgA(src.m_EFgA, this, nullptr), m_EFgAO(src.m_EFgAO),
      m_EV(r500Rahmen::Reihe<AnzEingaenge>(
          [this, &src](size_t k) { return r500EinVar(src.m_EV[k], this, nullptr); })),
      m_Off(src.m_Off), m_Anz(src.m_Anz), m_PGr(src.m_PGr), m_F(src.m_F), m_Filt(src.m_Filt),
      m_Erg(src.m_Erg, this)
{
    // The tables point to members of one particular object. The copy has to build its own, since
    // entries taken from src would point into src.
    BaueGlieder();
}

d2aObject* r500FunkAnalog::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkAnalog(*this, options, refs);
}

// Lists the members for the shared base code: inputs, values, outputs, the record layout and the
// XML order. A new member has to be entered in each list that concerns it.
void r500FunkAnalog::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    // The position is the input number: the enable is 0, EFgA is 1, and EV1 to EV6 follow as 2 to
    // 7, as in the constructor and the pin table.
    g.ev = {&m_Fg, &m_EFgA};
    for (r500EinVar& ev : m_EV)
        g.ev.push_back(&ev);
    g.werte = {&m_EFgAO};
    for (r500Wert& off : m_Off)
        g.werte.push_back(&off);
    // The casts give the list one common element type. Without them the derived types of m_PGr and
    // m_F would not fit beside plain r500Wert pointers.
    for (r500Wert* wert : {&m_Anz, static_cast<r500Wert*>(&m_PGr), static_cast<r500Wert*>(&m_F), &m_Filt})
        g.werte.push_back(wert);
    g.av = {&m_Erg};
    // The process quantity types what the fields behind it hold.
    g.satz = {Feld(0x00, m_Anz), Feld(0x01, m_F),    Feld(0x02, m_Erg),  Vorab(Feld(0x03, m_PGr)),
              Feld(0x04, m_Fg),  Feld(0x06, m_EFgA), Feld(0x08, m_Filt), Feld(0x09, m_EFgAO)};
    // Two bytes per input: EV1 stands at 0x40, EV2 at 0x42 and EV6 at 0x4A.
    for (int n = 1; n <= AnzEingaenge; ++n)
        g.satz.push_back(Feld(0x40 + 2 * (n - 1), GetEingang(n)));
    // The offsets stand on the even bytes; the odd ones between stay.
    for (int n = 1; n <= AnzEingaenge; ++n)
        g.satz.push_back(Feld(0x60 + 2 * (n - 1), GetOffset(n)));
    // m_PGr stands ahead of the inputs and offsets, because NachXmlWert retypes them as soon as
    // the quantity has been read. Values read before it would be taken with the old type.
    g.xml = {Xml(m_Anz), Xml(m_F), Xml(m_Erg), Xml(m_PGr), Xml(m_Fg), Xml(m_EFgA), Xml(m_Filt), Xml(m_EFgAO)};
    for (r500EinVar& ev : m_EV)
        g.xml.push_back(Xml(ev));
    for (r500Wert& off : m_Off)
        g.xml.push_back(Xml(off));
    // Has to stay last, when the record and the XML list are complete.
    PruefeTabellen();
}

const std::vector<r500PinZeile>& r500FunkAnalog::PinTabelle() const
{
    // Built once and shared by all blocks of this class, so it may hold nothing that belongs to a
    // single block.
    static const std::vector<r500PinZeile> pins = [] {
        std::vector<r500PinZeile> p = {
            {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
            {true, 1, 1, "EFgA", PTRCC_("16", "20", "Ergebnis (Frg.=Aus)"), "20", 0}};
        static const char* const keys[] = {"EV1", "EV2", "EV3", "EV4", "EV5", "EV6"};
        // The numbers in a row are input numbers, and the last entry is the number of the
        // variable: EV3 gets 4, 4 and 3.
        for (int n = 1; n <= AnzEingaenge; ++n)
            p.push_back(
                {true, n + 1, n + 1, keys[n - 1], PTRNCC_("16", "20", "Eingangsvariable"), "20", 0, n});
        p.push_back({false, 1, 0, "Erg", PTRNC_("16", "Ergebnis"), "16", 3});
        return p;
    }();
    return pins;
}

// Gives the inputs, their offsets and EFgA the value type that belongs to the process quantity.
// The cases set only the first input, its offset and EFgA; the code after the switch passes the
// first pair's types on to the others.
void r500FunkAnalog::SetProzgr(const r500Wert& q)
{
    r500Wert& ev1 = GetEingang(1).GetWert();
    r500Wert& off1 = GetOffset(1);
    r500Wert& efga = m_EFgA.GetWert();
    switch (q.GetWert()) {
    case r500WertAnaPrGr::DimLos:
        ev1.SetTyp(11, 0, 0, 125, 131, 255);
        // Dimensionless offsets have the same type as the inputs. The other two quantities give
        // the offset a type of its own.
        off1.SetTyp(ev1);
        efga.SetTyp(5, 0, 0, 250);
        break;
    case r500WertAnaPrGr::Temperatur:
        // The same types that the constructor starts with.
        ev1.SetTyp(r500Rahmen::T50200());
        off1.SetTyp(r500Rahmen::TOffset());
        efga.SetTyp(r500Rahmen::T50200());
        break;
    case r500WertAnaPrGr::Strahlung:
        ev1.SetTyp(7, 13, 0, 200);
        off1.SetTyp(5, 13, 0, 200);
        efga.SetTyp(ev1);
        break;
    default:
        wxFAIL_MSG("Assert failure");
        break;
    }
    // NachXmlWert passes m_PGr itself, which already holds the value. Any other argument has its
    // value copied, so the stored quantity and the types stay in step.
    if (&q != &m_PGr)
        m_PGr.SetWert(q.GetWert());
    // Starts at 2, since input 1 and its offset are the pattern.
    for (int n = 2; n <= AnzEingaenge; ++n) {
        GetEingang(n).GetWert().SetTyp(ev1);
        GetOffset(n).SetTyp(off1);
    }
    // The offset of EFgA follows the offsets of the inputs, even where EFgA itself has another
    // type than they have.
    m_EFgAO.SetTyp(off1);
}

void r500FunkAnalog::NachXmlWert(const r500Wert& wert)
{
    // Compares addresses, because only the quantity member has an effect on the types of other
    // members.
    if (&wert == &m_PGr)
        SetProzgr(m_PGr);
}

// Makes the count cover every input that has a source and then sets which inputs are in use. With
// a count of 2 and a source at EV4 the count becomes 4, EV1 to EV4 are in use, and EV5 and EV6 are
// unused.
void r500FunkAnalog::AnzUpdate()
{
    int anz = m_Anz.GetWert();
    // The loop runs upwards, so anz ends at the highest input with a source or stays at the set
    // count if that is larger.
    for (int n = 1; n <= AnzEingaenge; ++n)
        if (GetEingang(n).HatQuelle() && n > anz)
            anz = n;
    m_Anz.SetWertImBereich(uint8_t(anz));
    // Reads the count back from m_Anz instead of using anz, so the use follows the value that was
    // really stored.
    for (int n = 1; n <= AnzEingaenge; ++n)
        GetEingang(n).SetBenTyp(n > m_Anz.GetWert() ? r500BenTyp::Unbenutzt : r500BenTyp::Sollwert);
}

bool r500FunkAnalog::GetRam(int& a, int& b) const
{
    // Adds to the caller's sums and does not reset them. The second need grows with the count: 13
    // for one variable, 28 for six.
    a += 6;
    b += 10 + 3 * m_Anz.GetWert();
    return true;
}

// ---------------------------------------------------------------- documentation

void r500FunkAnalog::ZuTextEinVar(DokuTextFile& doku, int nr) const
{
    // An offset is documented only where the input has a source. Without one, ZuTextParameter
    // prints the input's own value instead.
    if (nr == 1 && m_EFgA.HatQuelle())
        doku.AddValue(2, wxGetTranslation("Offset"), m_EFgAO.GetText());
    // Turns the input number back into the variable's number: nr = 4 is EV3, held in m_EV[2].
    // Input 0 gives -1 and fails the range test.
    const int n = nr - 1;
    if (n >= 1 && n <= m_Anz.GetWert() && m_EV[size_t(n - 1)].HatQuelle())
        doku.AddValue(2, wxGetTranslation("Offset"), m_Off[size_t(n - 1)].GetText());
}

wxString r500FunkAnalog::AusVarDokuLabel(int) const
{
    // The block has a single output, so the number is not needed.
    return wxGetTranslation("Drehz.Ausg.");
}

void r500FunkAnalog::ZuTextParameter(DokuTextFile& doku) const
{
    doku.AddValue(0, wxGetTranslation("Funk.gr."), m_PGr.GetText());
    doku.AddValue(0, wxGetTranslation("Funktion"), m_F.GetText());
    // The filter value has a meaning only for the filter function and is left out for the others.
    // The dialog disables its box by the same rule.
    if (m_F.GetWert() == r500WertAnaFunk::Filter)
        doku.AddValue(0, wxGetTranslation("Mittelwert"), m_Filt.GetText());
    if (!m_EFgA.HatQuelle())
        doku.AddValue(0, m_EFgA.GetName(), m_EFgA.GetWert().GetText());
    // The first bound protects the array index, the second stops at the variables in use.
    for (int n = 1; n <= AnzEingaenge && n <= m_Anz.GetWert(); ++n)
        if (!m_EV[size_t(n - 1)].HatQuelle())
            doku.AddValue(0, r500AnalogNummer("Variable", n), m_EV[size_t(n - 1)].GetWert().GetText());
}

std::unique_ptr<r500DlgRahmen> r500FunkAnalog::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgAnalog>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgAnalog, r500DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r500DlgAnalog, r500DlgRahmen)
    EVT_COMBOBOX(r500DlgAnalog::IdPGr, r500DlgAnalog::OnProzgrChanged)
    EVT_COMBOBOX(r500DlgAnalog::IdFunktion, r500DlgAnalog::OnFunktion)
    EVT_COMBOBOX(r500DlgAnalog::IdAnz, r500DlgAnalog::OnAnz)
wxEND_EVENT_TABLE()
    // clang-format on

    r500DlgAnalog::r500DlgAnalog(wxWindow* parent)
    : r500DlgRahmen(parent)
{
    // Named with its class, because a virtual call in a constructor does not reach a further
    // derived class anyway.
    r500DlgAnalog::CreateControls();
}

void r500DlgAnalog::CreateControls()
{
    // A block without pins that supplies the names, types and ranges for the rows. It is released
    // when this method ends.
    const d2aSmrtPtr<r500FunkAnalog> block = new r500FunkAnalog(false);
    r500FunkAnalog& vorlage = *block;
    const int b = FromDIP(5);
    auto* ein = new wxGridSizer(3);
    GetSeitenSizer(SeiteEingaenge)->Add(ein, 0, wxALIGN_CENTER_HORIZONTAL);
    // The first argument is the box number and equals the input number, which GetEinVarBox(n + 1)
    // relies on for variable n. The enable has no offset, so none is passed.
    NeueEinVarZeile(0, ein, vorlage, 0);
    NeueEinVarZeile(1, ein, vorlage, 1, &vorlage.GetEFgAO());
    for (int n = 1; n <= r500FunkAnalog::AnzEingaenge; ++n)
        NeueEinVarZeile(n + 1, ein, vorlage, n + 1, &vorlage.GetOffset(n));

    const wxString ev = wxGetTranslation("E.V.");
    const auto label = [](const char* text) { return wxGetTranslation(text) + PTR_(":"); };
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    const int breite8 = ZOTextWidth(ZOTextWidthIndexForLetters(8));
    m_PGr = NeueJitZeile(par, vorlage, vorlage.GetPGr(), IdPGr, label("Funk.gr."), breite8);
    m_F = NeueJitZeile(par, vorlage, vorlage.GetFunk(), IdFunktion, label("Funktion"), breite8);
    m_Filt = NeueJitZeile(par, vorlage, vorlage.GetFilt(), wxID_ANY, label(PTRNC_("22", "Mittelwert")),
                          ZOTextWidth(ZOTextWidthIndexForLetters(4)));
    auto* box =
        new wxStaticBoxSizer(wxVERTICAL, GetPanel(SeiteParameter), wxGetTranslation("Eingangsvariable"));
    par->Add(box, 0, wxEXPAND | wxALL, b);
    m_Anz = NeueJitZeile(box, vorlage, vorlage.GetAnz(), IdAnz, label(PTR_("Anzahl Variablen")),
                         ZOTextWidth(ZOTextWidthIndexForDigits(2)));
    auto* spalten = new wxBoxSizer(wxHORIZONTAL);
    box->Add(spalten, 0, wxEXPAND);
    const int breiteWert = ZOTextWidth(ZOTW_STRAHLUNG4);
    for (int spalte = 0; spalte < 2; ++spalte) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        spalten->Add(column, 1, wxEXPAND);
        // Column 0 takes the variables 1 to 3, column 1 takes 4 to 6. The layout is fixed to six
        // variables.
        for (int n = 1 + 3 * spalte; n <= 3 + 3 * spalte; ++n)
            m_Var[size_t(n - 1)] =
                NeueEigenwertZeile(GetPanel(SeiteParameter), column, n + 1, wxID_ANY,
                                   r500AnalogNummer("Variable", n) + PTR_(":"), breiteWert, ev);
    }
    m_EFgA = NeueEigenwertZeile(GetPanel(SeiteParameter), par, 1, wxID_ANY, label("Ergebnis (Freig.=Aus)"),
                                breiteWert, ev);
    m_Erg = new r500AusDrehBox(GetPanel(SeiteAusgaenge), vorlage.GetErg(), wxGetTranslation("Ergebnis"));
    GetSeitenSizer(SeiteAusgaenge)->Add(m_Erg, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, b);
}

bool r500DlgAnalog::Fuellen(r500FunkRahmen& funk)
{
    // The base class fills the boxes first. The calls below read the count and the function back
    // from them.
    const bool ok = r500DlgRahmen::Fuellen(funk);
    auto& analog = static_cast<r500FunkAnalog&>(funk);
    // Remembers the quantity the boxes are now typed for, so OnProzgrChanged can tell a real
    // change from the same choice made again.
    m_AktPGr = analog.GetPGr().GetWert();
    m_Erg->SetAusVar(analog.GetErg());
    UpdateAnzVariablen();
    UpdateStates();
    return ok;
}

// Carries the chosen count over to the input boxes: the first k are in use and enabled, the rest
// are unused and disabled.
void r500DlgAnalog::UpdateAnzVariablen()
{
    const int k = m_Anz->GetAuswahlWert();
    for (int n = 1; n <= r500FunkAnalog::AnzEingaenge; ++n) {
        r500EinVarBox* box = GetEinVarBox(n + 1);
        if (!box || !box->GetKopie())
            continue;
        // The box offers its variable for reading only, so a copy is changed and handed back.
        r500EinVar kopie(*box->GetKopie());
        kopie.SetBenTyp(n <= k ? r500BenTyp::Sollwert : r500BenTyp::Unbenutzt);
        box->SetEinVar(kopie);
        box->Enable(n <= k);
        // An input in use shows "E.V." while a source feeds it, an unused one shows nothing.
        m_Var[size_t(n - 1)]->SetDisabledText(n <= k ? wxGetTranslation("E.V.") : wxString());
        m_Var[size_t(n - 1)]->Enable(n <= k && !kopie.HatQuelle());
    }
}

void r500DlgAnalog::UpdateStates()
{
    // A call that comes before CreateControls has made the count box has nothing to update.
    if (!m_Anz)
        return;
    const int k = m_Anz->GetAuswahlWert();
    // The lower limit of the count. It stays 1 if no variable in use has a source.
    int m = 1;
    for (int n = 1; n <= r500FunkAnalog::AnzEingaenge; ++n) {
        const r500EinVar* ev = GetEinVarBox(n + 1) ? GetEinVarBox(n + 1)->GetKopie() : nullptr;
        const bool gespeist = ev && ev->HatQuelle();
        // Variables beyond the count are left as UpdateAnzVariablen set them.
        if (n <= k) {
            m_Var[size_t(n - 1)]->Enable(!gespeist);
            if (gespeist)
                m = n;
        }
    }
    // Fewer variables than the highest fed one cannot be chosen.
    std::unique_ptr<r500Wert> anz = m_Anz->GetKopie().Clone();
    // The chosen count stays within the new range because m never exceeds k. With 4 chosen and
    // sources at EV1 and EV3, the choices become 3 to 6 and 4 remains selected.
    anz->SetWert(uint8_t(k));
    anz->SetTyp(5, 0, uint8_t(m), 6);
    m_Anz->SetWert(*anz);
    m_Filt->Enable(m_F->GetAuswahlWert() == r500WertAnaFunk::Filter);
    const r500EinVar* efga = GetEinVarBox(1) ? GetEinVarBox(1)->GetKopie() : nullptr;
    m_EFgA->Enable(!(efga && efga->HatQuelle()));
}

// Collects the inputs, offsets and own values from the controls. The count, function and filter
// are not carried over, so the block keeps its defaults for them.
void r500DlgAnalog::InBlock(r500FunkAnalog& block) const
{
    GetEinVarBox(1)->GetEinVar(block.GetEFgA(), &block.GetEFgAO());
    m_EFgA->GetWert(block.GetEFgA().GetWert());
    for (int n = 1; n <= r500FunkAnalog::AnzEingaenge; ++n) {
        GetEinVarBox(n + 1)->GetEinVar(block.GetEingang(n), &block.GetOffset(n));
        m_Var[size_t(n - 1)]->GetWert(block.GetEingang(n).GetWert());
    }
}

// The counterpart of InBlock. Both have to cover the same members, or an entry would be lost when
// the quantity changes.
void r500DlgAnalog::AusBlock(r500FunkAnalog& block)
{
    GetEinVarBox(1)->SetEinVar(block.GetEFgA(), &block.GetEFgAO());
    m_EFgA->SetWert(block.GetEFgA().GetWert());
    for (int n = 1; n <= r500FunkAnalog::AnzEingaenge; ++n) {
        GetEinVarBox(n + 1)->SetEinVar(block.GetEingang(n), &block.GetOffset(n));
        m_Var[size_t(n - 1)]->SetWert(block.GetEingang(n).GetWert());
    }
}

void r500DlgAnalog::OnProzgrChanged(wxCommandEvent&)
{
    const uint8_t p = m_PGr->GetAuswahlWert();
    if (p == m_AktPGr)
        return;
    // A temporary block takes the contents of the controls, is retyped by SetProzgr and fills the
    // controls again. The types for each quantity therefore stand in one place and are not
    // repeated in the dialog.
    const d2aSmrtPtr<r500FunkAnalog> block = new r500FunkAnalog(false);
    InBlock(*block);
    block->SetProzgr(r500WertAnaPrGr("PGr", p));
    AusBlock(*block);
    m_AktPGr = p;
    // The boxes have received new variables, so their use and enabling are worked out again from
    // the count.
    UpdateAnzVariablen();
    UpdateStates();
}

void r500DlgAnalog::OnFunktion(wxCommandEvent&)
{
    // The function affects only whether the filter box is enabled, so the inputs need no update.
    UpdateStates();
}

void r500DlgAnalog::OnAnz(wxCommandEvent&)
{
    // Has to run first: it sets the use of the inputs by the new count, and UpdateStates then
    // derives the lowest permitted count and the enabling.
    UpdateAnzVariablen();
    UpdateStates();
}
