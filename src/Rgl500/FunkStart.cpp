// The start-function block: its members and tables on the base with
// participating functions, the activation value read two ways in the record
// and the project file, drawing, documentation and dialog.
#include "Rgl500/FunkStart.h"

#include "Rgl500/DataAusVarBox.h"
#include "Rgl500/DataBetFunkBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

// Builds the start-function block, whose activation value has two readings: a gradient, or a
// radiation threshold once the radiation input has a source. Record and project file have room for
// one of them, so saving picks the reading through GetAkt, while loading fills the gradient and
// derives the threshold from it. Because the choice follows from the input's source, it is made
// anew at each use and not stored. The dialog shows both readings and lets the user edit the one
// that applies when it opens.
wxIMPLEMENT_DYNAMIC_CLASS(r500FunkStart, r500FunkBetRahmen);

namespace
{

// Scales and units of the values the start block shows.
constexpr int r500StartSkalaZahl = 5;
constexpr int r500StartSkalaUhr = 15;
constexpr int r500StartSkalaStrahlung = 7;
constexpr int r500StartUhr = 4;
constexpr int r500StartMin = 7;
constexpr int r500StartSek = 8;
constexpr int r500StartWm2 = 13;

} // namespace

// Gradient and threshold share the name "Akt" because they stand for the same stored value; they
// differ in scale, unit and upper limit, 99 against 90.
r500FunkStart::r500FunkStart(bool mitPins)
    : r500FunkBetBlock(Typ, 9, "Anz", 1, AnzBet),
      m_Str(this, 1, "Str", wxGetTranslation("Solarstrahlung"), r500EinVarTyp::Analog, false,
            r500BenTyp::Unbenutzt, r500Rahmen::Egal()),
      m_Bez(this, 2, "Bez", wxGetTranslation("Bezugstemperatur"), r500EinVarTyp::Analog, false,
            r500BenTyp::Unbenutzt, r500Rahmen::Egal()),
      m_Lauf("Lauf", 15, r500StartSkalaZahl, r500StartSek, 0, 240),
      m_Int("Int", 20, r500StartSkalaZahl, r500StartMin, 0, 120),
      m_Ein(PTRNC_("Pin", "Ein"), 42, r500StartSkalaUhr, r500StartUhr, 0, 143),
      m_Aus(PTRNC_("Pin", "Aus"), 120, r500StartSkalaUhr, r500StartUhr, 0, 143),
      m_AktGrad("Akt", 20, r500StartSkalaZahl, 0, 0, 99),
      m_StrSchw("Akt", 20, r500StartSkalaStrahlung, r500StartWm2, 0, 90),
      m_Spuel(this, 1, r500AusVarTyp::Schalt16, "Spuel",
              wxGetTranslation(wxString::FromUTF8(PTRNC_("16", "Spülvorgang"))))
{
    // Applies to a newly built block; the copy constructor takes this value from its source.
    // m_AktGrad is marked as changeable because LeiteSchwelleAb copies it and gives the copy
    // another type.
    m_Bez.GetWert().SetWert(1);
    m_AktGrad.SetVeraenderlich(true);
    BaueTabellen();
    if (mitPins)
        SetPins();
}

r500FunkStart::r500FunkStart(const r500FunkStart& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkBetBlock(src, options, refs), m_Str(src.m_Str, this, nullptr), m_Bez(src.m_Bez, this, nullptr),
      m_Lauf(src.m_Lauf), m_Int(src.m_Int), m_Ein(src.m_Ein), m_Aus(src.m_Aus), m_AktGrad(src.m_AktGrad),
      m_StrSchw(src.m_StrSchw), m_Spuel(src.m_Spuel, this)
{
    BaueTabellen();
}

// Has to run in each constructor, since the tables point at the members of this object. The
// project tables leave a gap between m_Aus and m_Spuel, which SaveMembers and LoadMembers fill
// with the activation value.
void r500FunkStart::BaueTabellen()
{
    using namespace r500Rahmen;
    // Byte 0x05 is read into the gradient; writing chooses the reading.
    m_Satz = {Feld(0x00, m_Anzahl), Feld(0x01, m_Lauf),    Feld(0x02, m_Int),   Feld(0x03, m_Ein),
              Feld(0x04, m_Aus),    Feld(0x05, m_AktGrad), Feld(0x06, m_Spuel), Feld(0x08, m_Fg),
              Feld(0x0A, m_Str),    Feld(0x0C, m_Bez)};
    m_XmlVor = {Xml(m_Anzahl), Xml(m_Lauf), Xml(m_Int), Xml(m_Ein), Xml(m_Aus)};
    m_XmlNach = {Xml(m_Spuel), Xml(m_Fg), Xml(m_Str), Xml(m_Bez)};
}

// Both readings are copied, so the target holds the same pair as the source whichever one is in
// use. A block of another type passes on just its base part. The tables stay valid because the
// members keep their addresses.
void r500FunkStart::Assign(const r500Funktion& src)
{
    if (&src == this)
        return;
    r500FunkBetRahmen::Assign(src);
    const auto* s = dynamic_cast<const r500FunkStart*>(&src);
    if (!s)
        return;
    m_Str = s->m_Str;
    m_Bez = s->m_Bez;
    m_Lauf = s->m_Lauf;
    m_Int = s->m_Int;
    m_Ein = s->m_Ein;
    m_Aus = s->m_Aus;
    m_AktGrad = s->m_AktGrad;
    m_StrSchw = s->m_StrSchw;
    m_Spuel = s->m_Spuel;
}

// Selects the reading for record and project file. The source of m_Str decides at the time of the
// call, so assigning or removing a source switches the reading without any conversion.
const r500Wert& r500FunkStart::GetAkt() const
{
    return m_Str.HatQuelle() ? m_StrSchw : m_AktGrad;
}

// The assignment takes over the gradient's scale, unit and range along with its number, so SetTyp
// has to follow to make it a threshold again. Any threshold held before is lost, which is why this
// is called only after loading.
void r500FunkStart::LeiteSchwelleAb()
{
    m_StrSchw = m_AktGrad;
    m_StrSchw.SetTyp(r500StartSkalaStrahlung, r500StartWm2, 0, 90);
}

r500EinVar* r500FunkStart::GetEV(int n)
{
    return n == 0 ? &m_Fg : n == 1 ? &m_Str : n == 2 ? &m_Bez : nullptr;
}

r500AusVar* r500FunkStart::GetAV(int n)
{
    if (n == 0)
        wxFAIL_COND_MSG("idx", "r500FunkStart::GetAV");
    return n == 1 ? &m_Spuel : nullptr;
}

// Adds to the caller's totals. The fixed fields end with m_Bez at 0x0C and 0x0D, which makes 14
// bytes, and each entry in use adds one: three entries give 17.
bool r500FunkStart::GetRam(int& a, int& b) const
{
    a += 11;
    b += 14 + m_Anzahl.GetWert();
    return true;
}

// Has to run after the field table, which puts the gradient into the same byte. With a gradient of
// 20 and a threshold of 35 the byte becomes 35 if m_Str has a source and stays 20 otherwise. The
// reading not in use isn't stored, so after the next load both hold the same number.
void r500FunkStart::SchreibEigene(char* start) const
{
    start[0x05] = char(GetAkt().GetWert());
}

// While byte 0x05 is being read, m_Str at 0x0A is still to come, so the reading can't be chosen
// there. Filling both values afterwards leaves the choice to GetAkt.
void r500FunkStart::NachFeldern(DatEeprom&, const char*)
{
    LeiteSchwelleAb();
}

// The first number of a row is the index that GetEV or GetAV understands. The output Spuel has
// index 1 but place 0, since outputs are numbered from 1.
void r500FunkStart::SetPins()
{
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {true, 1, 1, "Str", PTRNCC_("20", "22", "Solarstrahlung"), "20", 0},
        {true, 2, 2, "Bez", PTRC_("20", "Bezugstemp."), "20", 0},
        {false, 1, 0, "Spuel", PTRNC_("16", "Spülvorgang"), "16", 2}};
    r500Rahmen::SetzePins(*this, pins);
}

// Entry 7 lands in the second column, third row: x = 275 + 2400 = 2675, y = 2100 + 300 * 2 = 2700.
wxPoint r500FunkStart::BetNamenOrt(int i) const
{
    // Two columns of five below the pins.
    return wxPoint(275 + 2400 * (i / 5), 2100 + 300 * (i % 5));
}

// The element has its own order: the activation value between the tables,
// the entries last.
void r500FunkStart::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                d2aObjectList* towrite)
{
    r500FunkMitBetFunk::SaveMembers(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib)
        return;
    r500Rahmen::SaveGlieder(out, m_XmlVor);
    // The table entry refers to the value it is made from, so the chosen reading is copied into a
    // local that lives until SaveGlieder has returned.
    r500Wert akt(GetAkt());
    r500Rahmen::SaveGlieder(out, {r500Rahmen::Xml(akt)});
    r500Rahmen::SaveGlieder(out, m_XmlNach);
    SaveBetFunks(out);
}

// Follows the order of SaveMembers step by step; a change in one has to be made in the other. The
// attribute pass ends after the base class, as the members here are written as elements.
void r500FunkStart::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r500FunkMitBetFunk::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    r500Rahmen::LoadGlieder(in, m_XmlVor);
    r500Rahmen::LoadGlieder(in, {r500Rahmen::Xml(m_AktGrad)});
    r500Rahmen::LoadGlieder(in, m_XmlNach);
    LoadBetFunks(in);
    // The file holds a single activation value, now in m_AktGrad. Without this step the threshold
    // would keep its old number, and GetAkt would return that as soon as m_Str has a source.
    LeiteSchwelleAb();
}

void r500FunkStart::ZuText(DokuTextFile& doku) const
{
    doku.AddHeading(0, wxGetTranslation("Eingangsvariable"), true);
    doku.SetAlign(true, true);
    m_Fg.ZuText(doku);
    m_Str.ZuText(doku);
    m_Bez.ZuText(doku);
    doku.SetAlign(false, false);
    doku.AddHeading(1, wxGetTranslation("beteil. Funktionen"), true);
    for (const wxString& name : BetNamenInUse())
        doku.AddText(2, name);
    doku.AddHeading(0, wxGetTranslation("Ausgangsvariable"), true);
    doku.AddHeading(1, wxGetTranslation(wxString::FromUTF8(PTRNC_("16", "Spülvorgang"))), true);
    doku.AddValue(2, wxGetTranslation("Ausgang"), m_Spuel.GetAusgText());
    doku.AddValue(0, wxGetTranslation("Aktivierungszeit"), m_Ein.GetText() + " - " + m_Aus.GetText());
    doku.AddValue(0, wxGetTranslation("Laufzeit"), m_Lauf.GetText());
    doku.AddValue(0, wxGetTranslation("Intervall"), m_Int.GetText());
    if (m_Str.HatQuelle())
        doku.AddValue(0, wxGetTranslation("Str.Schw."), m_StrSchw.GetText());
    else
        doku.AddValue(0, wxGetTranslation("Aktiv.Grad."), m_AktGrad.GetText());
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgStart, r500DlgFunktion);

r500DlgStart::r500DlgStart(wxWindow* parent) : r500DlgFunktion(parent)
{
    r500DlgStart::CreateControls();
}

void r500DlgStart::CreateControls()
{
    // The temporary block supplies the variables for the input and output boxes and is released at
    // the end of the method. The parameter rows start empty and are filled in LoadFunktion.
    const d2aSmrtPtr<r500FunkStart> block = new r500FunkStart(false);
    r500FunkStart& v = *block;
    const int b = FromDIP(5);

    wxBoxSizer* eing = GetSeitenSizer(SeiteEingaenge);
    NeueEinVarBox(0, eing, v.GetFreigabe());
    auto* evGrid = new wxGridSizer(3);
    eing->Add(evGrid, 0, wxALIGN_CENTER_HORIZONTAL);
    NeueEinVarBox(1, evGrid, v.GetStr());
    NeueEinVarBox(2, evGrid, v.GetBezT());
    m_BetFunkBox = new r500BetFunkBox(GetPanel(SeiteEingaenge));
    eing->Add(m_BetFunkBox, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);

    wxPanel* panel = GetPanel(SeiteParameter);
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    const auto zeile = [panel, b](wxSizer* in, const char* text, int breite) {
        auto* z = new r500WertJitBox(panel, wxID_ANY, wxGetTranslation(wxString::FromUTF8(text)) + PTR_(":"),
                                     breite, wxString());
        in->Add(z, 0, wxEXPAND | wxALL, b);
        return z;
    };
    const int uhr = ZOTextWidth(ZOTextWidthIndexForLetters(9));
    const int dauer = ZOTextWidth(ZOTextWidthIndexForLetters(7));
    auto* zeit = new wxStaticBoxSizer(wxVERTICAL, panel, wxGetTranslation("Aktivierungszeit"));
    par->Add(zeit, 0, wxALIGN_CENTER | wxALL, b);
    m_Ein = zeile(zeit, "Von", uhr);
    m_Aus = zeile(zeit, PTR_("Bis"), uhr);
    auto* reihe = new wxBoxSizer(wxHORIZONTAL);
    par->Add(reihe, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    auto* links = new wxBoxSizer(wxVERTICAL);
    auto* rechts = new wxBoxSizer(wxVERTICAL);
    reihe->Add(links, 0, wxALL, b);
    reihe->Add(rechts, 0, wxALL, b);
    m_Lauf = zeile(links, "Laufzeit", dauer);
    m_Int = zeile(links, "Intervallzeit", dauer);
    // The two readings of the activation value stand one below the other in the right column;
    // LoadFunktion enables one and disables the other.
    m_AktGrad = zeile(rechts, PTR_("Aktivierungsgradient"), dauer);
    m_StrSchw = zeile(rechts, PTR_("Strahlungsschwelle"), uhr);

    m_Spuel = new r500AusSchaltBox(GetPanel(SeiteAusgaenge), v.GetSpuel(),
                                   wxGetTranslation(wxString::FromUTF8(PTRNC_("16", "Spülvorgang"))));
    GetSeitenSizer(SeiteAusgaenge)->Add(m_Spuel, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, b);
}

// Pairs each parameter row with its value in funk, so that loading and taking over work through
// the same list and can't drift apart. The array's size is part of the type, so another row means
// changing the 6 in the declaration too. The rows must already exist, as their pointers are copied
// here.
std::array<std::pair<r500WertJitBox*, r500Wert*>, 6> r500DlgStart::Zeilen(r500FunkStart& funk) const
{
    return {std::pair{m_Ein, &funk.GetEin()},         std::pair{m_Aus, &funk.GetAus()},
            std::pair{m_Lauf, &funk.GetLauf()},       std::pair{m_Int, &funk.GetInt()},
            std::pair{m_AktGrad, &funk.GetAktGrad()}, std::pair{m_StrSchw, &funk.GetStrSchw()}};
}

bool r500DlgStart::LoadFunktion(r500FunkStart& funk)
{
    bool ok = SetFunktion(&funk);
    ok = ok && GetEinVarBox(0)->SetEinVar(funk.GetFreigabe());
    ok = ok && GetEinVarBox(1)->SetEinVar(funk.GetStr());
    ok = ok && GetEinVarBox(2)->SetEinVar(funk.GetBezT());
    // As soon as one step fails, ok stays false and the remaining rows are not loaded.
    for (auto [zeile, wert] : Zeilen(funk))
        ok = ok && zeile->SetWert(*wert);
    // The box has to know its owner and its number of entries before SetBetFunks fills it, and the
    // size hints are taken once it is set up.
    m_BetFunkBox->Init(this, funk.GetTyp(), r500FunkStart::AnzBet);
    if (wxSizer* sizer = GetSizer())
        sizer->SetSizeHints(this);
    m_BetFunkBox->SetBetFunks(funk.GetAnzahl(), funk.GetBetFunks());
    m_Spuel->SetAusVar(funk.GetSpuel());
    // Which reading is edited is fixed when the dialog opens.
    const r500EinVarBox* str = GetEinVarBox(1);
    // Relies on the radiation input having been loaded into its box above. Without a box, a copy
    // or a source the gradient is the one to edit.
    const bool strahlung = str && str->GetKopie() && str->GetKopie()->HatQuelle();
    m_StrSchw->Enable(strahlung);
    m_AktGrad->Enable(!strahlung);
    return ok;
}

// Takes back both readings, including the disabled one; which of them is stored is settled by
// GetAkt when the block is written. Values are written directly into funk, so a false result can
// leave it partly changed.
bool r500DlgStart::TakeOverFunktion(r500FunkStart& funk)
{
    bool ok = r500DlgFunktion::TakeOverFunktion(&funk);
    ok = ok && GetEinVarBox(0)->GetEinVar(funk.GetFreigabe());
    ok = ok && GetEinVarBox(1)->GetEinVar(funk.GetStr());
    ok = ok && GetEinVarBox(2)->GetEinVar(funk.GetBezT());
    for (auto [zeile, wert] : Zeilen(funk))
        ok = ok && zeile->GetWert(*wert);
    m_BetFunkBox->GetBetFunks(funk.GetAnzahl(), funk.GetBetFunks());
    return ok;
}
