// The heating circuit's dialog under a display: its rows under their
// categories and sub-categories, the output groups in pin order, the curve
// points named and enabled by the control kind and curve, the switch-off
// rows by their inputs' sources and switches, the pairs of differences kept
// in order (the flow minimum's the other way round), and the edit as one
// undo step or none.
#include "EditTestSupport.h"
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "Rgl700/FunkHeizkreis/FunkHeizkreis.h"
#include "Rgl700/values/DataAusVarPropGroup.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::AendereZeile;
using rgltest::ZeilenZahl;
using H = r700FunkHeizkreis;

// Adds nothing of its own. Neu, Dlg and regler, which the tests below use, come from the base.
struct FunkHeizkreisDlg : funktest::DlgTest<r700FunkHeizkreis, r700DlgHeizkreis> {
};

// A choice row set to the choice at pos as the user sets it.
void Waehle(r700DlgHeizkreis& dlg, int zeile, long pos)
{
    // ChangePropertyValue acts like an edit by the user: it validates and sends the change event,
    // so the dialog reacts. A plain SetPropertyValue would send no event. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    ASSERT_TRUE(dlg.GetPGParam()->ChangePropertyValue(dlg.GetZeile(zeile), pos));
}

using funktest::Aktiv;

// Returned as UTF-8 so that labels with a degree sign or an umlaut compare directly with the
// literals in the tests.
std::string Label(const r700DlgHeizkreis& dlg, int n)
{
    return dlg.GetZeile(n)->GetLabel().utf8_string();
}

// Gives the name, not the label, since labels repeat across the categories. A row outside the
// named categories gives an empty string, as row 2 does below.
std::string ParentName(const r700DlgHeizkreis& dlg, int n)
{
    return dlg.GetZeile(n)->GetParent()->GetName().utf8_string();
}

TEST_F(FunkHeizkreisDlg, PagesHoldTheGroupsAndRowsInTheirCategories)
{
    std::unique_ptr<r700DlgHeizkreis> dlg = Dlg(Neu());
    EXPECT_EQ(dlg->GetEVP().size(), 17u);
    // Fatal, unlike the check before it, because the loop below indexes up to 24.
    ASSERT_EQ(dlg->GetAVP().size(), 25u);
    const std::pair<size_t, const char*> gruppen[] = {
        {0, "Anforderungssolltemp."},      {1, "Vorlaufsolltemperatur"}, {21, "Mittelwert AT Abschaltung"},
        {22, "Vzgzeitzähler Frostschutz"}, {23, "T.Raum Normal"},        {24, "T.Raum Absenk"}};
    for (const auto& [i, label] : gruppen)
        EXPECT_EQ(dlg->GetAVP()[i]->GetHead()->GetLabel().utf8_string(), label) << i;

    // Sub-categories under the categories found by name, repeated labels
    // under names of their own.
    const std::pair<int, const char*> eltern[] = {{9, "Mittelwert-Zeit"},
                                                  {8, "Aussentemperatur"},
                                                  {30, "Umschalten von Normal- auf Absenkbetrieb"},
                                                  {29, "Frostschutz"},
                                                  {43, "SollKlMin"},
                                                  {42, "Abschaltbedingungen"},
                                                  {57, "IstGrMax"},
                                                  {62, "Abschaltbedingungen"},
                                                  {63, "wenn Freigabe Mischer = Aus"},
                                                  {24, "Vorlauftemp. - Extern"},
                                                  {2, ""}};
    for (const auto& [n, name] : eltern)
        EXPECT_EQ(ParentName(*dlg, n), name) << n;
    wxPropertyGrid& grid = *dlg->GetPGParam();
    const std::pair<int, const char*> namen[] = {{45, "VLDAus"},    {59, "VLMaxDAus"},   {43, "Soll < Min"},
                                                 {57, "Ist > Max"}, {52, "MWaGrMaxAbs"}, {61, "MischerAus"},
                                                 {24, "WTempVLEx"}, {2, "Betrieb"}};
    // Looking a row up by name must lead back to the very row with that number. This holds only if
    // the name is unique in the grid, although labels such as "Diff. Ein" occur several times.
    for (const auto& [n, name] : namen)
        EXPECT_EQ(grid.GetPropertyByName(wxString::FromUTF8(name)), dlg->GetZeile(n)) << name;
    EXPECT_EQ(Label(*dlg, 44), "Diff. Ein");
    EXPECT_EQ(dlg->GetWertZeile(27)->GetValueAsString(), "5.0");

    // A new block: outside control along two points of the curve.
    EXPECT_EQ(Label(*dlg, 16), "T.Vorlauf +10°C");
    EXPECT_EQ(Label(*dlg, 17), "T.Vorlauf -20°C");
    // Aktiv gives one character per listed row, in the order of the list: here rows 13, 16, 17 and
    // 19 are enabled and row 18 is not.
    EXPECT_EQ(Aktiv(*dlg, {13, 16, 17, 18, 19}), "11101");

    // Creates the dialog through the wxWidgets class registry. An unknown name gives a null
    // pointer, and the dynamic_cast of null then fails the check without a crash.
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgHeizkreis"));
    EXPECT_TRUE(dynamic_cast<r700DlgHeizkreis*>(byName.get()));
}

// The steps run on one and the same dialog and build on each other, so their order matters: the
// third step expects the curve chosen in the first.
TEST_F(FunkHeizkreisDlg, ControlKindAndCurveNameAndEnableTheCurveRows)
{
    std::unique_ptr<r700DlgHeizkreis> dlg = Dlg(Neu());
    struct Schritt {
        int zeile;
        long pos;
        const char *label16, *label17;
        const char* aktiv; // rows 13, 16, 17, 18
    };
    // Step 1 picks the slope, which leaves row 18 and disables the two points. Step 2 changes the
    // control kind: the points return under other labels and row 13 is disabled. Step 3 goes back
    // and must find the slope again, "1001". Step 4 returns to the two points.
    const Schritt schritte[] = {
        {13, 1, "T.Vorlauf +10°C", "T.Vorlauf -20°C", "1001"},
        {12, 0, "T.Vorlauf Absenk", "T.Vorlauf Normal", "0110"},
        {12, 1, "T.Vorlauf +10°C", "T.Vorlauf -20°C", "1001"},
        {13, 0, "T.Vorlauf +10°C", "T.Vorlauf -20°C", "1110"},
    };
    for (const Schritt& s : schritte) {
        Waehle(*dlg, s.zeile, s.pos);
        EXPECT_EQ(Label(*dlg, 16), s.label16) << s.zeile << " " << s.pos;
        EXPECT_EQ(Label(*dlg, 17), s.label17) << s.zeile << " " << s.pos;
        EXPECT_EQ(Aktiv(*dlg, {13, 16, 17, 18}), s.aktiv) << s.zeile << " " << s.pos;
    }
    // Back at the outside control the curve row shows its last choice.
    Waehle(*dlg, 13, 1);
    Waehle(*dlg, 12, 0);
    // While disabled, the curve row is blank. Its choice is kept elsewhere and returns with the
    // control kind in the next step.
    EXPECT_EQ(dlg->GetEnumZeile(13)->GetValueAsString(), "");
    Waehle(*dlg, 12, 1);
    EXPECT_EQ(dlg->GetEnumZeile(13)->GetValueAsString(), "Steilheit");
}

TEST_F(FunkHeizkreisDlg, SwitchOffRowsFollowTheirSourcesAndSwitches)
{
    // The rows stand in the order of the digits in the strings below, so the first digit is row
    // 35, the seventh row 43 and the last row 59.
    const std::initializer_list<int> zeilen = {35, 36, 37, 39, 40, 41, 43, 44, 45, 47,
                                               48, 49, 50, 52, 53, 54, 55, 57, 58, 59};
    struct Case {
        std::initializer_list<int32_t> gespeist;
        bool alleJa;
        const char* aktiv;
    };
    // With nothing fed only rows 43-45 are enabled, whether the switches are set or not. Feeding
    // RT adds 35 and 39, the switches themselves. AT and VLT add 47, 52 and 57. The rows behind a
    // switch need both the source and the switch, which is why only the last case is all ones.
    const Case cases[] = {
        {{}, false, "00000011100000000000"},
        {{}, true, "00000011100000000000"},
        {{H::RT}, false, "10010011100000000000"},
        {{H::RT, H::AT, H::VLT}, false, "10010011110001000100"},
        {{H::RT, H::AT, H::VLT}, true, "11111111111111111111"},
    };
    for (const Case& c : cases) {
        r700FunkHeizkreis* funk = Neu(c.gespeist);
        if (c.alleJa) {
            r700HzParameter& p = funk->GetPar();
            // The casts give the list a single element type, which the loop needs to deduce it,
            // whatever the class of each member.
            for (WertEnum* schalter :
                 {static_cast<WertEnum*>(&p.RaumIstGrSoll), static_cast<WertEnum*>(&p.AbsRaumIstGrSoll),
                  static_cast<WertEnum*>(&p.AussenMWaGrMax), static_cast<WertEnum*>(&p.AbsAussenIstGrMin),
                  static_cast<WertEnum*>(&p.VLIstGrMax)})
                *schalter = 1;
        }
        EXPECT_EQ(Aktiv(*Dlg(funk), zeilen), c.aktiv) << c.gespeist.size() << c.alleJa;
    }

    // The switches act at once.
    std::unique_ptr<r700DlgHeizkreis> dlg = Dlg(Neu({H::RT}));
    Waehle(*dlg, 35, 1);
    // Row 40 stays off because it follows the switch in row 39, which was not touched.
    EXPECT_EQ(Aktiv(*dlg, {36, 37, 40}), "110");
    Waehle(*dlg, 43, 0);
    // Row 43 stays enabled after being switched off, so it can be switched on again. Only the two
    // differences behind it go.
    EXPECT_EQ(Aktiv(*dlg, {43, 44, 45}), "100");
}

TEST_F(FunkHeizkreisDlg, ExternalFlowTemperatureRowByTheTwoInputs)
{
    // HeizVLExt decides whether the row counts at all, so without it the row is blank even with
    // TVLExt fed. With it, the own value 65.0 can be edited until TVLExt has a source too. Then
    // "E.V." takes its place.
    struct Case {
        std::initializer_list<int32_t> gespeist;
        bool aktiv;
        const char* text;
    } cases[] = {
        {{}, false, ""},
        {{H::HeizVLExt}, true, "65.0"},
        {{H::HeizVLExt, H::TVLExt}, false, "E.V."},
        {{H::TVLExt}, false, ""},
    };
    for (const Case& c : cases) {
        std::unique_ptr<r700DlgHeizkreis> dlg = Dlg(Neu(c.gespeist));
        EXPECT_EQ(dlg->GetWertZeile(24)->IsContentEnabled(), c.aktiv) << c.gespeist.size();
        EXPECT_EQ(dlg->GetWertZeile(24)->GetValueAsString().utf8_string(), c.text) << c.gespeist.size();
    }
}

TEST_F(FunkHeizkreisDlg, DifferencePairsPullEachOther)
{
    struct Case {
        int zeile;
        const char* text;
        int partner;
        int32_t erwartet;
    };
    // Text is in whole units, the expected numbers in tenths. Row 16 starts at 35.0 and row 17 at
    // 60.0: entering 70.0 in row 16 passes its partner and pulls it to 700, and entering 30.0 in
    // row 17 pulls row 16 down to 300. For the flow minimum, 2.0 in row 45 lifts row 44 to 20,
    // while -5.0 keeps the order and leaves it at 10.
    const Case cases[] = {
        {16, "70.0", 17, 700},
        {17, "30.0", 16, 300},
        {36, "1.0", 37, 10},
        {37, "-2.0", 36, -20},
        {40, "1.0", 41, 10},
        {41, "-1.0", 40, -10},
        {49, "1.0", 50, 10},
        {50, "-3.0", 49, -30},
        {54, "1.0", 55, 10},
        {55, "-3.0", 54, -30},
        {58, "4.0", 59, 40},
        {59, "-2.0", 58, -20},
        // The flow minimum's pair keeps "Diff. Ein" at or above "Diff. Aus".
        {45, "-5.0", 44, 10},
        {45, "2.0", 44, 20},
        {44, "-2.0", 45, -20},
        {44, "5.0", 45, -10},
        // A row of no pair moves none.
        {19, "5.0", 17, 600},
    };
    for (const Case& c : cases) {
        r700FunkHeizkreis* funk = Neu({H::RT, H::AT, H::VLT});
        r700HzParameter& p = funk->GetPar();
        // With the three sources fed and the five switches on, the rows of the switch-off pairs
        // are enabled, as the last case of the test above shows.
        p.RaumIstGrSoll = p.AbsRaumIstGrSoll = p.AussenMWaGrMax = p.AbsAussenIstGrMin = p.VLIstGrMax = 1;
        std::unique_ptr<r700DlgHeizkreis> dlg = Dlg(funk);
        AendereZeile(*dlg, dlg->GetZeile(c.zeile), c.text);
        EXPECT_EQ(ZeilenZahl(dlg->GetWertZeile(c.partner)), c.erwartet) << c.zeile << " " << c.text;
    }
}

TEST_F(FunkHeizkreisDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    // Both inputs are fed so that row 24 shows "E.V." and its value can only be reached through
    // SetWert.
    r700FunkHeizkreis* funk = Neu({H::HeizVLExt, H::TVLExt});
    d2aCanvasCommandProcessor* processor = regler->Processor();
    const auto aendern = [](wxDialog* shown) {
        // A cast to a reference throws if another kind of dialog was opened, so the edit cannot
        // silently go to the wrong one.
        auto& dlg = dynamic_cast<r700DlgHeizkreis&>(*shown);
        AendereZeile(dlg, dlg.GetZeile(16), "70.0");
        Waehle(dlg, 2, 2);
        // Shown as "E.V.", the own value still goes back.
        dlg.GetWertZeile(24)->SetWert(Wert("TVLExt", 500, Einheit(1), {-2732, 20000}, S32));
    };
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, aendern));
    EXPECT_EQ(funk->GetPar().plus10.GetWert(), 700);
    // Only row 16 was edited. The partner at 60.0 was pulled along to 70.0 and must be written
    // back with it.
    EXPECT_EQ(funk->GetPar().minus20.GetWert(), 700);
    EXPECT_EQ(funk->GetPar().Betrieb.GetWert(), 2);
    EXPECT_EQ(funk->GetEingang(H::TVLExt).GetWert().GetWert(), 500);
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(funk->GetPar().plus10.GetWert(), 350);
    EXPECT_EQ(funk->GetPar().Betrieb.GetWert(), 0);
    EXPECT_EQ(funk->GetEingang(H::TVLExt).GetWert().GetWert(), 650);
    // After one Undo nothing is left to undo, so all the changes together formed a single step.
    EXPECT_FALSE(processor->CanUndo());

    // The same edit again, now cancelled: the value must still be 350 and no undo step may have
    // been added.
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, aendern));
    EXPECT_EQ(funk->GetPar().plus10.GetWert(), 350);
    EXPECT_FALSE(processor->CanUndo());
}

} // namespace
