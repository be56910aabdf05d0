// The charging-pump block: members, tables, the order checks of its three
// difference pairs, documentation and dialog.
#include "Rgl500/FunkLadepumpe.h"

#include "Rgl500/DataAusVarBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

// Keeps the settings of a charging-pump block with three pairs of switch-on and switch-off
// differences, for the feed, for the reference and for feed minus reference. The middle pair runs
// the other way round from its neighbours, and this shows in the value ranges, in the check on
// reading and in the coupling in the dialog, which must all agree. BaueGlieder lists the members
// and places one check behind each pair. The dialog stores the six difference rows in an array
// indexed by control id, so one handler can find the partner of whichever row was changed.
wxIMPLEMENT_DYNAMIC_CLASS(r500FunkLadepumpe, r500FunkRahmen);

namespace
{

// The pair of feed minus reference keeps its German name in messages.
const char* const r500LadepumpeZR = PTR_("Differenz Zub. - Ref.");

} // namespace

// In the Zub and ZR pairs the switch-on value has the ranges 0 to 127 and 129 to 255 and the
// switch-off value 0 to 126 and 128 to 255, one raw step lower at each index. In the Ref pair the
// ranges are swapped: at index 0 DERef is 128 and DARef 129. The defaults follow the same order,
// with 50 over 0, 10 under 50 and 60 over 30.
r500FunkLadepumpe::r500FunkLadepumpe(bool mitPins)
    : r500FunkRahmen(Typ, 5), m_Zub(this, 1, "Zub", wxGetTranslation("Zubringertemperatur"),
                                    r500EinVarTyp::Analog, true, r500BenTyp::Unmoeglich, r500Rahmen::Null()),
      m_Ref(this, 2, "Ref", wxGetTranslation("Referenztemperatur"), r500EinVarTyp::Analog, true,
            r500BenTyp::Unmoeglich, r500Rahmen::Null()),
      m_Min(this, 3, "Min", wxGetTranslation("Mindesttemp. Zubringer"), r500EinVarTyp::Analog, false,
            r500BenTyp::Sollwert, r500Wert("Min", 60, 5, 2, 0, 99)),
      m_Max(this, 4, "Max", wxGetTranslation("Maximaltemp. Referenz"), r500EinVarTyp::Analog, false,
            r500BenTyp::Sollwert, r500Wert("Max", 90, 5, 2, 0, 99)),
      m_DEZub("DEZub", 50, 13, 3, 0, 127, 129, 255), m_DAZub("DAZub", 0, 13, 3, 0, 126, 128, 255),
      m_DERef("DERef", 10, 13, 3, 0, 126, 128, 255), m_DARef("DARef", 50, 13, 3, 0, 127, 129, 255),
      m_DEZR("DEZR", 60, 13, 3, 0, 127, 129, 255), m_DAZR("DAZR", 30, 13, 3, 0, 126, 128, 255),
      m_Pump(this, 1, r500AusVarTyp::Schalt16, "Pump", wxGetTranslation("Ladepumpe"))
{
    BaueGlieder();
    if (mitPins)
        SetPins();
}

// Every input and the output get this block as owner, so none of them refers back to the source
// block.
r500FunkLadepumpe::r500FunkLadepumpe(const r500FunkLadepumpe& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_Zub(src.m_Zub, this, nullptr), m_Ref(src.m_Ref, this, nullptr),
      m_Min(src.m_Min, this, nullptr), m_Max(src.m_Max, this, nullptr), m_DEZub(src.m_DEZub),
      m_DAZub(src.m_DAZub), m_DERef(src.m_DERef), m_DARef(src.m_DARef), m_DEZR(src.m_DEZR),
      m_DAZR(src.m_DAZR), m_Pump(src.m_Pump, this)
{
    // Fills the tables with the addresses of the copied members, just as the other constructor
    // does for its own.
    BaueGlieder();
}

d2aObject* r500FunkLadepumpe::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkLadepumpe(*this, options, refs);
}

void r500FunkLadepumpe::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    g.ev = {&m_Fg, &m_Zub, &m_Ref, &m_Min, &m_Max};
    g.werte = {&m_DEZub, &m_DAZub, &m_DERef, &m_DARef, &m_DEZR, &m_DAZR};
    g.av = {&m_Pump};
    // The number given to Pruefung comes back as nr in PruefeBeimLesen. The pairs lie at 0x00,
    // 0x02 and 0x04, and each check follows its second byte. Moving a pair therefore also means
    // changing the offsets used there.
    g.satz = {Feld(0x00, m_DEZub), Feld(0x01, m_DAZub), Pruefung(0),        Feld(0x02, m_DERef),
              Feld(0x03, m_DARef), Pruefung(1),         Feld(0x04, m_DEZR), Feld(0x05, m_DAZR),
              Pruefung(2),         Feld(0x06, m_Pump),  Feld(0x08, m_Fg),   Feld(0x0A, m_Zub),
              Feld(0x0C, m_Ref),   Feld(0x0E, m_Min),   Feld(0x10, m_Max)};
    g.xml = {Xml(m_DEZub), Xml(m_DAZub), Xml(m_DERef), Xml(m_DARef), Xml(m_DEZR), Xml(m_DAZR),
             Xml(m_Pump),  Xml(m_Fg),    Xml(m_Zub),   Xml(m_Ref),   Xml(m_Min),  Xml(m_Max)};
    PruefeTabellen();
}

const std::vector<r500PinZeile>& r500FunkLadepumpe::PinTabelle() const
{
    // The second number of a row is the number of the input or output, the same one its
    // constructor received; Fg has 0. The table is built at the first call and then shared.
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {true, 1, 1, "Zub", PTRC_("20", "Zubringertemp."), "20", 1},
        {true, 2, 2, "Ref", PTRC_("20", "Referenztemp."), "20", 1},
        {true, 3, 3, "Min", PTRC_("20", "Mindesttemp. Zub."), "20", 0},
        {true, 4, 4, "Max", PTRNC_("20", "Maximaltemp. Ref."), "20", 0},
        {false, 1, 0, "Pump", PTRNCC_("16", "22", "Ladepumpe"), "16", 2}};
    return pins;
}

bool r500FunkLadepumpe::GetRam(int& a, int& b) const
{
    // Both figures are constant, because the block has a fixed set of members. They are added to
    // what the caller has summed so far.
    a += 1;
    b += 18;
    return true;
}

// Each pair right after its two bytes.
void r500FunkLadepumpe::PruefeBeimLesen(DatEeprom& ctx, const char* start, int nr)
{
    using r500Rahmen::PruefeDiffPaar;
    // The start of the record moves on by two bytes per pair, so nr 1 looks at start + 2 and nr 2
    // at start + 4. Only the reference pair passes false, since it switches on below its
    // switch-off difference. The last branch serves nr 2, the only other number in the record
    // table.
    if (nr == 0)
        PruefeDiffPaar(ctx, start, *this, m_DEZub, m_DAZub, true, wxGetTranslation("Zubringertemperatur"));
    else if (nr == 1)
        PruefeDiffPaar(ctx, start + 2, *this, m_DERef, m_DARef, false,
                       wxGetTranslation("Referenztemperatur"));
    else
        PruefeDiffPaar(ctx, start + 4, *this, m_DEZR, m_DAZR, true, r500LadepumpeZR);
}

void r500FunkLadepumpe::ZuTextParameter(DokuTextFile& doku) const
{
    // Prints one pair under its heading. A null soll means the pair has no limit, and sollLabel is
    // then not read. A limit fed by a source is left out as well, because its own value is not the
    // one in use.
    const auto paar = [&doku](const wxString& titel, const r500EinVar* soll, const char* sollLabel,
                              const r500Wert& ein, const r500Wert& aus) {
        doku.AddHeading(0, titel, true);
        if (soll && !soll->HatQuelle())
            doku.AddValue(1, wxGetTranslation(sollLabel), soll->GetWert().GetText());
        doku.AddValue(1, wxGetTranslation("Diff. Ein"), ein.GetText());
        doku.AddValue(1, wxGetTranslation("Diff. Aus"), aus.GetText());
    };
    paar(wxGetTranslation("Zubringertemperatur"), &m_Min, PTR_("T.Zub.Min"), m_DEZub, m_DAZub);
    paar(wxGetTranslation("Referenztemperatur"), &m_Max, "T.Ref.Max", m_DERef, m_DARef);
    // The difference of two temperatures has no limit input, hence the two null arguments.
    paar(wxGetTranslation(r500LadepumpeZR), nullptr, nullptr, m_DEZR, m_DAZR);
}

std::unique_ptr<r500DlgRahmen> r500FunkLadepumpe::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgLadepumpe>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgLadepumpe, r500DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r500DlgLadepumpe, r500DlgRahmen)
    EVT_COMBOBOX(r500DlgLadepumpe::IdDEZub, r500DlgLadepumpe::OnDiffSelected)
    EVT_COMBOBOX(r500DlgLadepumpe::IdDAZub, r500DlgLadepumpe::OnDiffSelected)
    EVT_COMBOBOX(r500DlgLadepumpe::IdDERef, r500DlgLadepumpe::OnDiffSelected)
    EVT_COMBOBOX(r500DlgLadepumpe::IdDARef, r500DlgLadepumpe::OnDiffSelected)
    EVT_COMBOBOX(r500DlgLadepumpe::IdDEZR, r500DlgLadepumpe::OnDiffSelected)
    EVT_COMBOBOX(r500DlgLadepumpe::IdDAZR, r500DlgLadepumpe::OnDiffSelected)
wxEND_EVENT_TABLE()
    // clang-format on

    r500DlgLadepumpe::r500DlgLadepumpe(wxWindow* parent)
    : r500DlgRahmen(parent)
{
    r500DlgLadepumpe::CreateControls();
}

void r500DlgLadepumpe::CreateControls()
{
    // The smart pointer keeps this block alive until all rows have been built from it.
    const d2aSmrtPtr<r500FunkLadepumpe> block = new r500FunkLadepumpe(false);
    r500FunkLadepumpe& vorlage = *block;
    NeueEinVarSeite(vorlage, 2);

    const int breite = ZOTextWidth(ZOTW_TEMPERATUR);
    const wxString ev = wxGetTranslation("E.V.");
    wxPanel* panel = GetPanel(SeiteParameter);
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    // Without flags the group gets 1 as its third argument, otherwise 0. The two groups side by
    // side use the first form, the centred group below them the second.
    const auto gruppe = [this](wxSizer* in, const char* titel, int flags) {
        return NeueGruppe(in, wxGetTranslation(wxString::FromUTF8(titel)), flags == 0 ? 1 : 0, flags);
    };
    // The switch-off row takes the id after the switch-on row, and both land in m_Diff at their
    // distance from IdDEZub. The six ids must therefore be consecutive, in pairs with the
    // switch-on id first.
    const auto diff = [&](wxSizer* box, r500Wert& ein, r500Wert& aus, int idEin) {
        m_Diff[size_t(idEin - IdDEZub)] =
            NeueJitZeile(box, vorlage, ein, idEin, ZeilenLabel("Diff. Ein"), breite);
        m_Diff[size_t(idEin + 1 - IdDEZub)] =
            NeueJitZeile(box, vorlage, aus, idEin + 1, ZeilenLabel("Diff. Aus"), breite);
    };
    auto* reihe = new wxBoxSizer(wxHORIZONTAL);
    par->Add(reihe, 0, wxALIGN_CENTER_HORIZONTAL);
    auto* zub = gruppe(reihe, "Zubringertemperatur", 0);
    // The 3 is the number of the Min input, which UpdateStates uses again to decide whether this
    // row is enabled.
    m_MinZeile = NeueEigenwertZeile(panel, zub, 3, wxID_ANY, ZeilenLabel(PTR_("T.Zub.Min")), breite, ev);
    diff(zub, vorlage.GetDEZub(), vorlage.GetDAZub(), IdDEZub);
    auto* ref = gruppe(reihe, "Referenztemperatur", 0);
    m_MaxZeile = NeueEigenwertZeile(panel, ref, 4, wxID_ANY, ZeilenLabel("T.Ref.Max"), breite, ev);
    diff(ref, vorlage.GetDERef(), vorlage.GetDARef(), IdDERef);
    diff(gruppe(par, r500LadepumpeZR, wxALIGN_CENTER_HORIZONTAL), vorlage.GetDEZR(), vorlage.GetDAZR(),
         IdDEZR);

    NeueSchaltZeile(GetSeitenSizer(SeiteAusgaenge), vorlage, 1, vorlage.GetPump().GetName());
}

r500WertJitBox* r500DlgLadepumpe::GetZeile(int id) const
{
    // The range test keeps the index between 0 and 5; other ids yield null.
    return id >= IdDEZub && id <= IdDAZR ? m_Diff[size_t(id - IdDEZub)] : nullptr;
}

void r500DlgLadepumpe::UpdateStates()
{
    // A missing box or copy counts as not fed, so the limit stays editable.
    const auto gespeist = [this](int nr) {
        const r500EinVarBox* box = GetEinVarBox(nr);
        return box && box->GetKopie() && box->GetKopie()->HatQuelle();
    };
    if (m_MinZeile)
        m_MinZeile->Enable(!gespeist(3));
    if (m_MaxZeile)
        m_MaxZeile->Enable(!gespeist(4));
}

void r500DlgLadepumpe::OnDiffSelected(wxCommandEvent& event)
{
    const int id = event.GetId();
    // The integer division rounds down to the switch-on id of the pair. For IdDARef the distance
    // is 3, 3 / 2 * 2 gives 2, and ein becomes IdDERef. The event table binds only the six ids, so
    // both GetZeile calls find an entry.
    const int ein = IdDEZub + ((id - IdDEZub) / 2) * 2;
    // The reference pair switches on below its switch-off difference.
    KoppleDiffPaar(*GetZeile(ein), *GetZeile(ein + 1), id == ein, ein != IdDERef);
}
