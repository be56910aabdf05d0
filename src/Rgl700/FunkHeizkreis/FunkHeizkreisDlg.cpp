// The heating circuit's dialog.
#include "Rgl700/FunkHeizkreis/FunkHeizkreis.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

// Builds, fills and reads back the property grid in which a heating circuit block is edited.
// CreatePropGrid lays out the input groups, then the parameter rows, then the output groups;
// FunkToDlg and DlgToFunk hand the same member order to the shared frame, which moves the values
// between block and rows. UpdatePropStates and the change handler address rows by plain numbers,
// so adding, removing or moving a row or category shifts the numbers behind it. The states follow
// from the selections in the grid and from which input groups are fed, so they are set again after
// filling and after a change to a deciding row.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgHeizkreis, r700DlgFunktion);

namespace
{

using r700FunkDlgRahmen::GruppeGespeist;

// The row accessors receive the general block type and reach the parameters through here. The cast
// is unchecked, so funk must really be a heating circuit block.
r700HzParameter& HzPar(r700Funktion& funk)
{
    return static_cast<r700FunkHeizkreis&>(funk).GetPar();
}

// The members in the order of the dialog's groups: the outputs as the
// pins show them, the demand set temperature first.
r700FunkGlieder HzDlgGlieder(const r700FunkHeizkreis& funk)
{
    r700FunkGlieder glieder = funk.Glieder();
    // Puts AnfST in front and lets the loop append the others in their old order: with four
    // outputs and AnfST at index 2 the result would be 2, 0, 1, 3. The list must contain AnfST, as
    // it is indexed without a test.
    r700FunkGlieder::AvListe av = {glieder.av[r700FunkHeizkreis::AnfST]};
    for (size_t i = 0; i < glieder.av.size(); ++i)
        if (i != size_t(r700FunkHeizkreis::AnfST))
            av.push_back(glieder.av[i]);
    // Only the returned list is rearranged, not the block. Building, filling and reading must all
    // use this order, or values would land in another output's group.
    glieder.av = av;
    return glieder;
}

// Rows whose change sets the states again: control kind, curve and the
// six switches of the switch-off conditions.
constexpr int HzZustandZeilen[] = {12, 13, 35, 39, 43, 47, 52, 57};

// The pairs of differences kept in order: first <= second, or (the
// flow minimum's) first >= second.
struct HzPaar {
    int erste, zweite;
    bool groesserGleich;
};
// No row stands in two pairs and none is also in HzZustandZeilen, so a single edit leads either to
// new states or to one pair correction, not both.
constexpr HzPaar HzPaare[] = {{16, 17, false}, {36, 37, false}, {40, 41, false}, {44, 45, true},
                              {49, 50, false}, {54, 55, false}, {58, 59, false}};

} // namespace

// Creates no grid, unlike the constructor with a parent. The dynamic class macro needs a
// constructor without arguments.
r700DlgHeizkreis::r700DlgHeizkreis() = default;

r700DlgHeizkreis::r700DlgHeizkreis(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    // Called during construction, this resolves to this class's own version even if a derived
    // class overrides it.
    CreatePropGrid();
}

void r700DlgHeizkreis::CreatePropGrid()
{
    // A temporary block supplies the members from which the groups are built. It is held until the
    // end of the method because glieder describes its members.
    const d2aSmrtPtr<r700FunkHeizkreis> vorlage(new r700FunkHeizkreis);
    const r700FunkGlieder glieder = HzDlgGlieder(*vorlage);
    r700FunkDlgRahmen::NeueEinVarGruppen(*this, glieder);

    r700ZeilenBau bau(*this, m_Zeilen, m_Nr);
    const auto kat = [&bau](const char* label, const char* name = nullptr, const char* unter = nullptr) {
        bau.Kategorie(label, name, unter);
    };
    // Each row keeps a pointer to member rather than a reference into the template block, so the
    // same row works on whichever block is later filled in or read out.
    const auto wert = [&bau](const char* label, const char* name, Wert r700HzParameter::*glied) {
        bau.Zahl(label, name, [glied](r700Funktion& f) -> Wert& { return HzPar(f).*glied; });
    };
    // The auto parameter accepts members of different selection types, as long as they convert to
    // WertEnum.
    const auto wahl = [&bau](const char* label, const char* name, auto glied) {
        bau.Wahl(label, name, [glied](r700Funktion& f) -> WertEnum& { return HzPar(f).*glied; });
    };
    using P = r700HzParameter;
    // Categories count as rows too. Betrieb is row 2 and the category after it row 3, which makes
    // Regelung 12, Heizkurve 13 and the external flow temperature 24, as UpdatePropStates expects.
    wahl("Betrieb", nullptr, &P::Betrieb);
    kat("Raumtemperatur");
    wert(PTRNC_("16", "T.Raum Absenk"), "RaumAbsenk", &P::RaumAbsenk);
    wert(PTRNC_("16", "T.Raum Normal"), "RaumNormal", &P::RaumNormal);
    kat("Außentemperatur", "Aussentemperatur");
    wert(PTRNCCC_("16", "20", "22", "Vorhaltezeit"), PTRNCCC_("16", "20", "22", "Vorhaltezeit"),
         &P::Vorhaltezeit);
    // The third argument names the parent category and must match its string exactly, here the
    // name without the sharp s given above and not the visible label.
    kat("Mittelwert-Zeit", nullptr, "Aussentemperatur");
    wert(PTR_("für Vorlaufregelung"), "MWVorlauf", &P::MWVorlauf);
    wert(PTR_("für Abschaltung"), "MWAbschalt", &P::MWAbschalt);
    kat("Vorlauftemp. - Heizkurve");
    wahl("Regelung", nullptr, &P::Regelung);
    wahl("Heizkurve", nullptr, &P::Heizk);
    wert(PTR_("Raumeinfluss"), PTR_("Raumeinfluss"), &P::Raumeinfl);
    wert(PTR_("Einschaltüberhöhung"), "Einschltueh", &P::Einschltueh);
    wert("T.Vorlauf +10°C", "plus10", &P::plus10);
    wert("T.Vorlauf -20°C", "minus20", &P::minus20);
    wert(PTR_("Steilheit"), PTR_("Steilheit"), &P::Steilheit);
    wert(PTR_("Niveau"), PTR_("Niveau"), &P::Niveau);
    wert(PTR_("T.Vorlauf Max"), "Max", &P::Max);
    wert(PTR_("T.Vorlauf Min"), "Min", &P::Min);
    wert(PTR_("T.Vorlauf Min Normal"), "MinNormal", &P::MinNormal);
    kat("Vorlauftemp. - Extern");
    // The own value of the external flow set temperature, written after its
    // group, so that the row's value is what the block keeps.
    bau.Zahl(
        PTR_("T.Vorlauf Ext"), "WTempVLEx",
        [](r700Funktion& f) -> Wert& {
            return static_cast<r700FunkHeizkreis&>(f).GetEingang(r700FunkHeizkreis::TVLExt).GetWert();
        },
        true);
    kat("Frostschutz");
    wert(PTR_("T.Außen MwR <"), "AussenMWr", &P::AussenMWr);
    wert(PTR_("T.Vorlauf Ist <"), "VorlIst", &P::VorlIst);
    wert(PTR_("T.Raum Frost"), "RaumFrost", &P::RaumFrost);
    kat("Umschalten von Normal- auf Absenkbetrieb", nullptr, "Frostschutz");
    wert(PTR_("Verzögerung Frostschutz"), "VerzFrost", &P::VerzFrost);
    kat(PTRNCC_("16", "22", "Mischer"));
    wert(PTR_("Regelgeschwindigkeit"), "Regelgeschw", &P::Regelgeschw);
    kat("Abschaltbedingungen");
    const char* const ab = "Abschaltbedingungen";
    kat(PTR_("wenn Normalbetrieb und T.Raum"), nullptr, ab);
    wahl(PTR_("Ist > Soll"), "RaumIstGrSoll", &P::RaumIstGrSoll);
    wert("Diff. Ein", "RaumDEin", &P::RaumDEin);
    wert("Diff. Aus", "RaumDAus", &P::RaumDAus);
    kat(PTR_("wenn Absenkbetrieb und T.Raum"), nullptr, ab);
    wahl(PTR_("Ist > Soll"), "AbsenkRaumIstGrSoll", &P::AbsRaumIstGrSoll);
    wert("Diff. Ein", "AbsenkRaumDEin", &P::AbsRaumDEin);
    wert("Diff. Aus", "AbsenkRaumDAus", &P::AbsRaumDAus);
    // Two categories carry this same label, so each gets a name of its own, SollKlMin here and
    // IstGrMax further down. The repeated "Diff. Ein" and "Diff. Aus" rows are told apart by name
    // in the same way.
    kat(PTR_("wenn T.Vorlauf"), "SollKlMin", ab);
    wahl(PTR_("Soll < Min"), nullptr, &P::VLSollKlMin);
    wert("Diff. Ein", "VLDEin", &P::VLDEin);
    wert("Diff. Aus", "VLDAus", &P::VLDAus);
    kat(PTR_("wenn T.Außen"), nullptr, ab);
    wahl(PTR_("MWa > Max"), "MWaGrMax", &P::AussenMWaGrMax);
    wert(PTR_("T.Außen Max"), "AussenMax", &P::AussenMax);
    wert("Diff. Ein", "AussenDEin", &P::AussenDEin);
    wert("Diff. Aus", "AussenDAus", &P::AussenDAus);
    kat(PTR_("wenn Absenkbetrieb und T.Außen"), nullptr, ab);
    wahl(PTR_("MWa > Max"), "MWaGrMaxAbs", &P::AbsAussenIstGrMin);
    wert(PTR_("T.Außen Max"), "AbsenkAussenMax", &P::AbsAussenMax);
    wert("Diff. Ein", "AbsenkAussenDEin", &P::AbsAussenDEin);
    wert("Diff. Aus", "AbsenkAussenDAus", &P::AbsAussenDAus);
    kat(PTR_("wenn T.Vorlauf"), "IstGrMax", ab);
    wahl(PTR_("Ist > Max"), nullptr, &P::VLIstGrMax);
    wert("Diff. Ein", "VLMaxDEin", &P::VLMaxDEin);
    wert("Diff. Aus", "VLMaxDAus", &P::VLMaxDAus);
    kat("wenn Heizkreispumpe = Aus", nullptr, ab);
    wahl(PTRNCC_("16", "22", "Mischer"), "MischerAus", &P::MischerAus);
    kat("wenn Freigabe Mischer = Aus", nullptr, ab);
    wahl(PTRNCC_("16", "22", "Mischer"), "FgMischerAus", &P::FgMischerAus);
    bau.Ende();

    r700FunkDlgRahmen::NeueAusVarGruppen(*this, glieder);
}

bool r700DlgHeizkreis::FunkToDlg(const r700FunkHeizkreis& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, HzDlgGlieder(funk));
    // Must follow the filling, since the states are derived from the selections just written. It
    // also runs when filling reports failure.
    UpdatePropStates();
    return ok;
}

bool r700DlgHeizkreis::DlgToFunk(r700FunkHeizkreis& funk)
{
    return r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, HzDlgGlieder(funk));
}

void r700DlgHeizkreis::UpdatePropStates()
{
    // Rows can be fetched by number only once they are built, so an earlier call does nothing.
    if (!m_Nr.Gebaut())
        return;
    const auto ja = [this](int n) { return GetEnumZeile(n)->GetSelection() == 1; };
    const auto wert = [this](std::initializer_list<int> zeilen, bool on) {
        for (int n : zeilen)
            GetWertZeile(n)->EnableContent(on);
    };
    const auto wahl = [this](std::initializer_list<int> zeilen, bool on) {
        for (int n : zeilen)
            GetEnumZeile(n)->EnableContent(on);
    };
    const bool aussen = ja(12);
    // The slope counts only while row 12 is at 1. With row 12 at 0, rows 16 and 17 stay open
    // whatever row 13 shows, and 18 is locked.
    const bool steil = aussen && ja(13);
    // The same two values serve both kinds of control, so only their labels change; the refresh
    // below repaints them.
    GetWertZeile(16)->SetLabel(aussen ? ZOTr("T.Vorlauf +10°C") : ZOTr("T.Vorlauf Absenk"));
    GetWertZeile(17)->SetLabel(aussen ? ZOTr("T.Vorlauf -20°C") : ZOTr("T.Vorlauf Normal"));
    GetPGParam()->RefreshProperty(GetZeile(16));
    GetPGParam()->RefreshProperty(GetZeile(17));
    wahl({13}, aussen);
    wert({16, 17}, !steil);
    wert({18}, steil);

    const bool heizExt = GruppeGespeist(*this, r700FunkHeizkreis::HeizVLExt);
    WertProperty* ext = GetWertZeile(24);
    ext->SetDisabledText(heizExt ? ZOTr("E.V.") : wxString());
    // The own value can be edited only if HeizVLExt is fed and TVLExt is not. If both are fed, the
    // row is locked and shows the disabled text; if HeizVLExt is not fed, it is locked with an
    // empty text.
    ext->EnableContent(heizExt && !GruppeGespeist(*this, r700FunkHeizkreis::TVLExt));

    const bool rt = GruppeGespeist(*this, r700FunkHeizkreis::RT);
    const bool at = GruppeGespeist(*this, r700FunkHeizkreis::AT);
    const bool vlt = GruppeGespeist(*this, r700FunkHeizkreis::VLT);
    // A switch needs its input group fed, and its differences also need the switch at 1. With RT
    // fed, row 35 at 1 and row 39 at 0, rows 36 and 37 are open while 40 and 41 are locked.
    wahl({35, 39}, rt);
    wert({36, 37}, rt && ja(35));
    wert({40, 41}, rt && ja(39));
    wahl({47, 52}, at);
    wert({48, 49, 50}, at && ja(47));
    wert({53, 54, 55}, at && ja(52));
    wahl({57}, vlt);
    wert({58, 59}, vlt && ja(57));
    // These two depend on their switch alone, which is not locked by any input here.
    wert({44, 45}, ja(43));
}

void r700DlgHeizkreis::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (row && m_Nr.Gebaut()) {
        for (int n : HzZustandZeilen)
            if (row == GetZeile(n)) {
                // One call sets the states of all rows, so the search can stop at the first match.
                UpdatePropStates();
                break;
            }
        for (const HzPaar& paar : HzPaare) {
            wxPGProperty* erste = GetZeile(paar.erste);
            wxPGProperty* zweite = GetZeile(paar.zweite);
            if (row != erste && row != zweite)
                continue;
            // The edited row is passed along so that the helper can tell which side of the pair
            // was changed.
            if (paar.groesserGleich)
                r700EnsurePropGreaterEqual(erste, zweite, row);
            else
                r700EnsurePropLessEqual(erste, zweite, row);
        }
    }
    // Lets further handlers receive the event as well.
    event.Skip();
}
