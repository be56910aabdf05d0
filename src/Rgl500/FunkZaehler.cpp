// The counter block: members, tables, the four copies of the reading,
// the project element's number elements, documentation and dialog.
#include "Rgl500/FunkZaehler.h"

#include "Rgl500/DataWertBox.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"
#include "common/ZoValidators.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500FunkZaehler, r500FunkRahmen);

namespace
{

// A mode's number is its position here: 0 for operating hours, 1 for pulses. The record gives the
// mode a single bit, so a third entry would need a wider field as well.
const char* const r500ZaehlerModusTexte[] = {PTRNC_("22", "Betriebsstundenzähler"),
                                             PTRNC_("22", "Impulszähler")};

// The index k counts from 0 but inputs are numbered from 1, so k = 2 yields input 3 with the name
// "EV3". Number 0 belongs to the enable input.
r500EinVar r500ZaehlerEingang(r500FunkZaehler* funk, size_t k)
{
    const int n = int(k) + 1;
    return r500EinVar(funk, n, wxString::Format("EV%d", n),
                      wxGetTranslation("Eingangsvariable") + wxString::Format(" %d", n),
                      r500EinVarTyp::Digital, false, r500BenTyp::Unbenutzt, r500Rahmen::Egal());
}

// One copy of the reading: minutes, then hours low byte first.
struct r500ZaehlerKopie {
    uint8_t minuten;
    uint16_t stunden;

    // The bytes go through uint8_t before they are widened, because char may be signed and a byte
    // such as 0xFF would otherwise fill the upper bits with ones. The bytes 05 34 12 give 5
    // minutes and 0x1234 = 4660 hours.
    explicit r500ZaehlerKopie(const char* p)
        : minuten(uint8_t(p[0])), stunden(uint16_t(uint8_t(p[1]) | (uint8_t(p[2]) << 8)))
    {
    }
    // Compares both members, so a single differing bit in the minutes or the hours makes the
    // copies unequal.
    bool operator==(const r500ZaehlerKopie&) const = default;
    // The factor 256 is above the largest minute byte, so the hours decide first and the minutes
    // only break a tie: 2 h 0 min ranks 512, 1 h 255 min ranks 511.
    uint32_t Rang() const { return uint32_t(stunden) * 256u + minuten; }
};

// A pair whose copies disagree counts as 0 h 0 min.
r500ZaehlerKopie r500ZaehlerPaar(const char* start, int32_t erste, int32_t zweite)
{
    const r500ZaehlerKopie a(start + erste), b(start + zweite);
    // The literal supplies the three zero bytes that the constructor reads; a shorter one would
    // make it read past the end.
    return a == b ? a : r500ZaehlerKopie("\0\0\0");
}

// The texts are narrow literals with umlauts, so they are decoded as UTF-8 explicitly. The
// program's locale then has no say in whether the lookup finds them.
wxString r500ZaehlerTr(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}

} // namespace

const r500Labels& r500ModusZaehler::Labels()
{
    // The 2 is the length of the text table and has to change together with it.
    static const r500Labels labels{r500ZaehlerModusTexte, 2};
    return labels;
}

r500ModusZaehler::r500ModusZaehler(const wxString& name, uint8_t wert) : r500WertEnum(name, wert, Labels()) {}

// Reset takes number 7, right behind EV1 to EV6. With mitPins false the block has its members and
// tables but no pins, which is enough for the dialog to build its rows from.
r500FunkZaehler::r500FunkZaehler(bool mitPins)
    : r500FunkRahmen(Typ, 8),
      m_Reset(this, 7, PTRNCC_("16", "22", "Reset"), r500ZaehlerTr(PTRNC_("16", "Zählerrücksetzung")),
              r500EinVarTyp::Digital, false, r500BenTyp::Unbenutzt, r500Rahmen::Egal()),
      m_EV(r500Rahmen::Reihe<AnzEingaenge>([this](size_t k) { return r500ZaehlerEingang(this, k); })),
      m_Anz("Anz", 1, 5, 0, 0, 6), m_StImp("StImp"), m_Res("Res"), m_Teil("Teil", 1, 5, 0, 1, 250),
      m_Zae(this, 1, r500AusVarTyp::KeinAusgang, "Zae", r500ZaehlerTr(PTRNC_("16", "Zählerstand")))
{
    BaueGlieder();
    if (mitPins)
        SetPins();
}

// Inputs and output are rebuilt with this block as their owner, while plain values and the reading
// are simply copied.
r500FunkZaehler::r500FunkZaehler(const r500FunkZaehler& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_Reset(src.m_Reset, this, nullptr),
      m_EV(r500Rahmen::Reihe<AnzEingaenge>(
          [this, &src](size_t k) { return r500EinVar(src.m_EV[k], this, nullptr); })),
      m_Anz(src.m_Anz), m_StImp(src.m_StImp), m_Res(src.m_Res), m_Teil(src.m_Teil), m_Std(src.m_Std),
      m_Min(src.m_Min), m_Zae(src.m_Zae, this)
{
    // The tables hold references to members, so the copy builds its own. Entries taken over from
    // the source would lead to the source's values.
    BaueGlieder();
}

d2aObject* r500FunkZaehler::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkZaehler(*this, options, refs);
}

// Lists the members for the base class: which inputs, values and outputs exist, where they sit in
// the binary record and in what order they go to the project file. The constructors call it once
// the members exist. A new member has to be entered here to take part in reading and writing.
void r500FunkZaehler::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    // The position in this list equals the input number: enable 0, EV1 to EV6 at 1 to 6, reset 7.
    // That is why m_Reset is added only after the loop.
    g.ev = {&m_Fg};
    for (r500EinVar& ev : m_EV)
        g.ev.push_back(&ev);
    g.ev.push_back(&m_Reset);
    g.werte = {&m_Anz, &m_StImp, &m_Res, &m_Teil};
    g.av = {&m_Zae};
    // Byte 0x01 is shared: m_StImp uses bit 0 and m_Res bit 7. The inputs take two bytes, hence
    // the steps from 0x02 to 0x04 to 0x06.
    g.satz = {Feld(0x00, m_Anz), Bits(0x01, m_StImp, 0, 0), Bits(0x01, m_Res, 7, 7),
              Feld(0x02, m_Fg),  Feld(0x04, m_Reset),       Feld(0x06, m_Teil)};
    // The counting inputs lie apart from the other two, two bytes each: EV1 at 0x40, EV2 at 0x42,
    // EV6 at 0x4A.
    for (int n = 1; n <= AnzEingaenge; ++n)
        g.satz.push_back(Feld(0x40 + 2 * (n - 1), m_EV[size_t(n - 1)]));
    // Three bytes per copy, one for minutes and two for hours, are entered as the block's own.
    // SchreibEeprom fills them and NachLesen interprets them.
    for (const int32_t kopie : Kopien)
        g.satz.push_back(Eigen(kopie, 3));
    // The order in the project file is independent of the offsets above: here the counting inputs
    // come last. m_Zae is in neither table, as it holds nothing to store.
    g.xml = {Xml(m_Anz), Xml(m_StImp), Xml(m_Res), Xml(m_Fg), Xml(m_Reset), Xml(m_Teil)};
    for (r500EinVar& ev : m_EV)
        g.xml.push_back(Xml(ev));
    // Has to stay behind the last push_back, or later entries would escape the check.
    PruefeTabellen();
}

const std::vector<r500PinZeile>& r500FunkZaehler::PinTabelle() const
{
    // Built on the first call and shared by all counter blocks, so nothing in it may depend on the
    // state of one block.
    static const std::vector<r500PinZeile> pins = [] {
        std::vector<r500PinZeile> p = {{true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0}};
        // Literals live as long as the program, so a row may keep the bare pointer. The array
        // needs one key for each of the AnzEingaenge inputs.
        static const char* const keys[] = {"EV1", "EV2", "EV3", "EV4", "EV5", "EV6"};
        for (int n = 1; n <= AnzEingaenge; ++n)
            p.push_back({true, n, n, keys[n - 1], PTRNC_("16", "Eingang"), "16", 0, n});
        // The 7 has to match the number the constructor gives m_Reset.
        p.push_back({true, 7, 7, PTRNCC_("16", "22", "Reset"), PTRNC_("16", "Zählerrücksetzung"), "16", 0});
        p.push_back({false, 1, 0, "Zae", PTRNC_("16", "Zählerstand"), "16", 1});
        return p;
    }();
    return pins;
}

// Adds to the caller's running sums instead of setting them. The second sum grows by two for each
// counted input: m_Anz = 3 adds 7 + 6 = 13.
bool r500FunkZaehler::GetRam(int& a, int& b) const
{
    a += 8;
    b += 7 + 2 * m_Anz.GetWert();
    return true;
}

// Finds the highest connected input, not the number of connected ones: with only EV2 and EV5
// connected the result is 5, since gaps count too. With none connected it is 1.
void r500FunkZaehler::AnzUpdate()
{
    int anz = 1;
    for (int n = 1; n <= AnzEingaenge; ++n)
        if (m_EV[size_t(n - 1)].HatQuelle())
            anz = n;
    m_Anz.SetWert(uint8_t(anz));
}

// Stores the values as given. Callers keep the hours within 16 bits and the minutes within 8,
// because SchreibEeprom writes no more than that.
void r500FunkZaehler::SetStand(int32_t stunden, int32_t minuten)
{
    m_Std = stunden;
    m_Min = minuten;
}

void r500FunkZaehler::Assign(const r500Funktion& src)
{
    r500FunkRahmen::Assign(src);
    // The reading is in none of the member tables, so it is carried over here. The exact class
    // match is what permits the static_cast; any other kind of block leaves the reading as it was.
    if (&src != this && src.GetClassInfo() == GetClassInfo()) {
        const auto& z = static_cast<const r500FunkZaehler&>(src);
        SetStand(z.m_Std, z.m_Min);
    }
}

// ---------------------------------------------------------------- image

void r500FunkZaehler::SchreibEeprom(char*& pos) const
{
    // The base call receives pos by reference and may move it, while the offsets in Kopien count
    // from the start of the block. The start is therefore saved first.
    char* const start = pos;
    r500FunkRahmen::SchreibEeprom(pos);
    // All four copies get the same bytes, so both pairs agree when read back. 4660 h 5 min is
    // stored as 05 34 12.
    for (const int32_t kopie : Kopien) {
        char* p = start + kopie;
        p[0] = char(m_Min & 0xFF);
        p[1] = char(m_Std & 0xFF);
        p[2] = char((m_Std >> 8) & 0xFF);
    }
}

void r500FunkZaehler::NachLesen(DatEeprom&, const char* start)
{
    // The count is worked out again from the connected inputs and replaces the one read from byte
    // 0x00.
    AnzUpdate();
    const r500ZaehlerKopie a = r500ZaehlerPaar(start, Kopien[0], Kopien[1]);
    const r500ZaehlerKopie b = r500ZaehlerPaar(start, Kopien[2], Kopien[3]);
    // The higher reading wins. If the first pair agrees on 100 h 20 min and the second disagrees,
    // the second counts as 0 and 100 h 20 min is kept. If both disagree, the counter starts at 0.
    // On a tie the choice does not matter, as equal ranks mean equal readings.
    const r500ZaehlerKopie& wahl = a.Rang() > b.Rang() ? a : b;
    SetStand(wahl.stunden, wahl.minuten);
}

// ---------------------------------------------------------------- project file

void r500FunkZaehler::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                  d2aObjectList* towrite)
{
    r500FunkRahmen::SaveMembers(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib)
        return;
    // Two "int" elements follow whatever the base class wrote. LoadMembers expects them in this
    // same order, hours first.
    for (const auto& [name, wert] : {std::pair{"zae_std", m_Std}, std::pair{"zae_min", m_Min}}) {
        out.WriteStartElementAttributes("int");
        out.WriteAttribute(name, wert);
        out.WriteEndAttributes(true);
    }
}

void r500FunkZaehler::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r500FunkRahmen::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    // The image keeps 16 bits of the hours and 8 of the minutes.
    struct Zahl {
        const char* name;
        int64_t max;
        int32_t& ziel;
    };
    // Each pass consumes one start tag and one end tag and leaves the reader on whatever follows,
    // so the sequence has to mirror SaveMembers.
    for (const Zahl& z : {Zahl{"zae_std", 0xFFFF, m_Std}, Zahl{"zae_min", 0xFF, m_Min}}) {
        in.Require(START_TAG, "int");
        // ziel is a reference, so the assignment reaches m_Std or m_Min directly although z itself
        // is const.
        z.ziel = int32_t(r500Rahmen::LadeZahl(in, z.name, 0, z.max, z.ziel));
        in.Next();
        in.Require(END_TAG, "int");
        in.Next();
    }
}

// ---------------------------------------------------------------- documentation

void r500FunkZaehler::ZuText(DokuTextFile& doku) const
{
    // The counter output drives no outputs: no heading of them.
    ZuTextEinVars(doku);
    ZuTextParameter(doku);
}

// m_Std has two meanings: hours in one mode, pulses in the other. With m_Std = 120 and m_Min = 30
// the untranslated text is "120 Imp" for pulses and "120 Std 30 Min" for hours. The divisor is
// listed for pulses only.
void r500FunkZaehler::ZuTextParameter(DokuTextFile& doku) const
{
    if (IstImpulsZaehler()) {
        doku.AddValue(0, r500ZaehlerTr("Modus"), r500ZaehlerTr(PTRNC_("22", "Impulszähler")));
        doku.AddValue(0, r500ZaehlerTr("Teiler"), m_Teil.GetText());
        doku.AddValue(0, r500ZaehlerTr(PTR_("Impulse")),
                      wxString::Format("%d ", m_Std) + r500ZaehlerTr(PTR_("Imp")));
        return;
    }
    doku.AddValue(0, r500ZaehlerTr("Modus"), r500ZaehlerTr(PTR_("Betriebsstdz.")));
    doku.AddValue(0, r500ZaehlerTr(PTR_("Betriebsdauer")),
                  wxString::Format("%d ", m_Std) + r500ZaehlerTr("Std") + " " +
                      wxString::Format("%d ", m_Min) + r500ZaehlerTr("Min"));
}

std::unique_ptr<r500DlgRahmen> r500FunkZaehler::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgZaehler>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgZaehler, r500DlgFunktion);

r500DlgZaehler::r500DlgZaehler(wxWindow* parent) : r500DlgRahmen(parent)
{
    // Named with its class because virtual dispatch does not reach a derived class from a
    // constructor.
    r500DlgZaehler::CreateControls();
}

void r500DlgZaehler::CreateControls()
{
    // A temporary block without pins supplies the members the row builders ask for. It is released
    // when this method ends; the block to be edited arrives later in Fuellen.
    const d2aSmrtPtr<r500FunkZaehler> block = new r500FunkZaehler(false);
    r500FunkZaehler& v = *block;
    // Box 0 the enable input, box 1 the reset, boxes 2-7 the counting inputs.
    auto* grid = new wxGridSizer(3);
    GetSeitenSizer(SeiteEingaenge)->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL);
    NeueEinVarZeile(0, grid, v, 0);
    NeueEinVarZeile(1, grid, v, 7);
    for (int n = 1; n <= r500FunkZaehler::AnzEingaenge; ++n)
        NeueEinVarZeile(n + 1, grid, v, n);

    const int b = FromDIP(5);
    wxPanel* panel = GetPanel(SeiteParameter);
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    m_Modus = NeueRadioZeile(par, v, v.GetStImp(), IdStunden, r500ZaehlerTr("Modus"));
    m_Teiler = NeueJitZeile(par, v, v.GetTeil(), wxID_ANY, r500ZaehlerTr("Teiler") + PTR_(":"),
                            ZOTextWidth(ZOTextWidthIndexForLetters(5)));
    m_StandBox = new wxStaticBoxSizer(wxHORIZONTAL, panel, r500ZaehlerTr(PTR_("Betriebsdauer")));
    par->Add(m_StandBox, 0, wxEXPAND | wxALL, b);
    // wxWidgets recommends making the contents of a wxStaticBoxSizer children of the box rather
    // than of the panel around it.
    wxWindow* sb = m_StandBox->GetStaticBox();
    const auto text = [this, sb, b](const wxString& label) {
        auto* t = new wxStaticText(sb, wxID_ANY, label);
        m_StandBox->Add(t, 0, wxALIGN_CENTER_VERTICAL | wxALL, b);
        return t;
    };
    const auto feld = [this, sb, b](int max) {
        auto* f = new wxTextCtrl(sb, wxID_ANY, wxString(), wxDefaultPosition,
                                 ConvertDialogToPixels(wxSize(30, -1)));
        // SetValidator stores a clone, so the local validator may go out of scope.
        ZOIntValidator validator;
        validator.SetRange(0, max);
        f->SetValidator(validator);
        m_StandBox->Add(f, 0, wxALIGN_CENTER_VERTICAL | wxALL, b);
        return f;
    };
    text(r500ZaehlerTr(PTRNC_("16", "Zählerstand")));
    // 65535 is the most that the two hour bytes of the record can hold.
    m_Stunden = feld(65535);
    m_Einheit = text(r500ZaehlerTr("Std"));
    m_Minuten = feld(59);
    m_MinLabel = text(r500ZaehlerTr("Min"));

    for (const int id : {IdStunden, IdImpulse})
        Bind(wxEVT_RADIOBUTTON, &r500DlgZaehler::OnModus, this, id);
    Bind(wxEVT_BUTTON, &r500DlgZaehler::OnOK, this, wxID_OK);
}

bool r500DlgZaehler::Fuellen(r500FunkRahmen& funk)
{
    const bool ok = r500DlgRahmen::Fuellen(funk);
    const auto& z = static_cast<const r500FunkZaehler&>(funk);
    // ChangeValue, unlike SetValue, sends no text event, so filling the dialog does not look like
    // user input.
    m_Stunden->ChangeValue(wxString::Format("%i", z.GetStunden()));
    m_Minuten->ChangeValue(wxString::Format("%i", z.GetMinuten()));
    // Comes last, so that labels and visible fields match the mode of the block just loaded.
    ZeigeModus(!z.IstImpulsZaehler());
    return ok;
}

bool r500DlgZaehler::Lesen(r500FunkRahmen& funk)
{
    // The frame runs the input boxes, "Anz" and then "Modus" and "Teiler".
    const bool ok = r500DlgRahmen::Lesen(funk);
    if (!ok)
        return false;
    auto& z = static_cast<r500FunkZaehler&>(funk);
    unsigned long stunden = 0, minuten = 0;
    // Hours that are not a number or exceed 16 bits leave the whole stored reading untouched. The
    // result is still true, since the frame has already taken over the other values.
    if (!m_Stunden->GetValue().ToULong(&stunden) || stunden > 0xFFFF)
        return true;
    // Hours and minutes are stored in two steps, so an unusable minutes text keeps the old minutes
    // while the new hours are taken.
    z.SetStand(int32_t(stunden), z.GetMinuten());
    if (m_Minuten->GetValue().ToULong(&minuten) && minuten <= 0xFF)
        z.SetStand(z.GetStunden(), int32_t(minuten));
    return true;
}

// Changes the display only, never the block. Pulses enable the divisor and hide the minutes with
// their label; hours do the reverse. The panel is laid out again because hidden sizer items give
// up their space.
void r500DlgZaehler::ZeigeModus(bool stunden)
{
    m_Teiler->Enable(!stunden);
    m_StandBox->Show(m_Minuten, stunden);
    m_StandBox->Show(m_MinLabel, stunden);
    m_StandBox->GetStaticBox()->SetLabel(r500ZaehlerTr(stunden ? PTR_("Betriebsdauer") : PTR_("Impulse")));
    m_Einheit->SetLabel(r500ZaehlerTr(stunden ? "Std" : PTR_("Imp")));
    GetPanel(SeiteParameter)->Layout();
    Refresh();
}

void r500DlgZaehler::OnModus(wxCommandEvent& event)
{
    const bool stunden = event.GetId() == IdStunden;
    // The minutes stay in the block, hidden while pulses are counted: a
    // text the field does not take is told before it goes out of sight,
    // and the mode stays for the user to mend it. Made 0, OK would store
    // 0 minutes without a word.
    if (!stunden && m_Minuten->IsShown() && !m_Minuten->GetValidator()->Validate(this)) {
        // Setting a wxRadioButton from code sends no event, so this does not call the handler
        // again. The early return also leaves labels and fields as they were.
        m_Modus->GetButton(0)->SetValue(true);
        return;
    }
    ZeigeModus(stunden);
    event.Skip();
}

bool r500DlgZaehler::Pruefe()
{
    // The hours (pulses) whatever the mode, as the take-over reads them in
    // every mode; the minutes while they show (a hidden field passes).
    return PruefeFelder({m_Stunden, m_Minuten});
}

void r500DlgZaehler::OnOK(wxCommandEvent& event)
{
    // Only Skip lets the normal OK handling run and close the dialog. Without it the dialog stays
    // open with the entries as typed.
    if (Pruefe())
        event.Skip();
}
