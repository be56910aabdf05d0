// The rows of the module dialogs that show input and output variables in a
// real property grid: which rows a variable shows and enables, what the
// user's edits write back, and the timeout rows of device outputs.
#include "FakeReglerQ9.h"
#include "GridTestSupport.h"
#include "Rgl700/values/DataAusVarPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "Rgl700/simulation/DataSimulation.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <functional>

using pelkotest::ExpectAsserts;
using pelkotest::FakeReglerQ9;
using pelkotest::FakeZoco;
using pelkotest::Shown;

namespace
{

std::string VarPropGroupText(const wxPGProperty* row)
{
    return row->GetValueAsString().utf8_string();
}

std::vector<std::string> Choices(const wxPGProperty* row)
{
    std::vector<std::string> texte;
    for (const wxString& s : row->GetChoices().GetLabels())
        texte.push_back(s.utf8_string());
    return texte;
}

// A controller with a block (id 12, two outputs) and a grid in a frame.
struct GroupGrid : pelkotest::GridTest {
    void SetUp() override
    {
        GridTest::SetUp();
        rgl.funktionen[12] = {3, "Heizkreis 1", {"Vorlauf Soll", "Pumpe"}};
    }

    // A digital input whose own value is an on/off switch.
    r700EinVar Digital(int32_t wert = 1)
    {
        return r700EinVar(&block, 1, "Fg", "Freigabe", true, r700EinVarTyp("", 1, U8), false,
                          r700BenTyp("", 2, U8), WertAusEin("Fg", wert, S32));
    }
    // A mandatory analog input with a set value.
    r700EinVar Analog(bool pflicht = true, int32_t benTyp = 3)
    {
        return r700EinVar(&block, 2, "Tv", "Vorlauf", false, r700EinVarTyp("", 2, U8), pflicht,
                          r700BenTyp("", benTyp, U8), Wert("Tv", 0, Einheit(1), {-500, 1500}, S32));
    }

    FakeReglerQ9 rgl;
    FakeZoco block{&rgl};
};

// ---------------------------------------------------------------- input groups

TEST_F(GroupGrid, InputRowStatesFollowTheVariable)
{
    struct Case {
        const char* name;
        std::function<r700EinVar()> var;
        bool pinShown, pinEnabled;
        std::string qTyp;
        bool quelle, varFix, varSel, modus, status;
    } cases[] = {
        {"bus output, invalid kind",
         [&] { return r700EinVar(&rgl, "Ev", "Wert", r700EinVarTyp("", 0, U8), true); }, false, false, "",
         false, false, false, false, false},
        {"bus output, analog", [&] { return r700EinVar(&rgl, "Ev", "Wert", r700EinVarTyp("", 2, U8), true); },
         false, false, "unbenutzt", false, false, false, false, false},
        {"mandatory without source", [&] { return Analog(); }, true, false, "Pflicht!", false, false, false,
         false, false},
        {"own value unused", [&] { return Analog(false, 1); }, true, true, "unbenutzt", false, false, false,
         false, false},
        {"own set value", [&] { return Analog(false, 3); }, true, true, "Benutzer", false, false, false,
         false, false},
        {"digital own switch", [&] { return Digital(); }, true, true, "Benutzer", false, false, false, false,
         true},
        {"used more than once",
         [&] {
             r700EinVar v = Digital();
             v.SetMehrfach(true);
             return v;
         },
         true, true, "Mehrfach verwendet!", false, false, false, false, false},
        {"connected pin",
         [&] {
             r700EinVar v = Digital();
             v.SetPinConnected(true);
             return v;
         },
         true, false, "Benutzer", false, false, false, false, true},
        {"digital from an input",
         [&] {
             r700EinVar v = Digital();
             v.SetQuelle(r700EinVar::QEingang, 3, 0, 1);
             return v;
         },
         true, false, "Eingang", true, false, true, true, false},
        {"analog from an input",
         [&] {
             r700EinVar v = Analog();
             v.SetQuelle(r700EinVar::QEingang, 3, 0, 0);
             return v;
         },
         true, false, "Eingang", true, false, true, false, false},
        {"from a block",
         [&] {
             r700EinVar v = Analog(false);
             v.SetQuelle(r700EinVar::QFunktion, 0, 12, 1);
             return v;
         },
         true, false, "Funktion", true, true, false, false, false},
        {"from a fixed value",
         [&] {
             r700EinVar v = Digital();
             v.SetQuelle(r700EinVar::QFixwert, 5, 0, 0);
             return v;
         },
         true, false, "Fixwert", true, false, false, true, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r700EinVarPropGroup group(n++);
        group.AppendTo(*grid);
        ASSERT_TRUE(group.SetEinVar(c.var()));
        EXPECT_EQ(Shown(group.GetShowPinRow()), c.pinShown);
        EXPECT_EQ(group.GetShowPinRow()->IsEnabled(), c.pinEnabled);
        EXPECT_EQ(VarPropGroupText(group.GetQTypRow()), c.qTyp);
        EXPECT_EQ(Shown(group.GetQuelleRow()), c.quelle);
        EXPECT_EQ(Shown(group.GetVarFixRow()), c.varFix);
        EXPECT_EQ(Shown(group.GetVarSelRow()), c.varSel);
        EXPECT_EQ(Shown(group.GetModusRow()), c.modus);
        EXPECT_EQ(Shown(group.GetStatusRow()), c.status);
    }
}

TEST_F(GroupGrid, InputRowsShowTheSourceAndItsValue)
{
    r700EinVarPropGroup eingang(0), block(1);
    eingang.AppendTo(*grid);
    block.AppendTo(*grid);
    EXPECT_EQ(grid->GetProperty("VarSel0"), eingang.GetVarSelRow());
    EXPECT_EQ(grid->GetProperty("Status1"), block.GetStatusRow());

    r700EinVar v = Digital();
    v.SetQuelle(r700EinVar::QEingang, 3, 0, 1);
    v.SetInvers(true);
    eingang.SetEinVar(v);
    EXPECT_EQ(eingang.GetHead()->GetLabel(), "Freigabe");
    EXPECT_EQ(VarPropGroupText(eingang.GetQuelleRow()), "3: Eingang 3");
    EXPECT_EQ(Choices(eingang.GetVarSelRow()),
              (std::vector<std::string>{"Messwert", "RMF Modus", "Sensorfehler"}));
    EXPECT_EQ(VarPropGroupText(eingang.GetVarSelRow()), "RMF Modus");
    EXPECT_EQ(Choices(eingang.GetModusRow()), (std::vector<std::string>{"Normal", "Invers"}));
    EXPECT_EQ(VarPropGroupText(eingang.GetModusRow()), "Invers");

    v.SetQuelle(r700EinVar::QFunktion, 0, 12, 1);
    block.SetEinVar(v);
    EXPECT_EQ(VarPropGroupText(block.GetVarFixRow()), "Pumpe");
    EXPECT_EQ(VarPropGroupText(block.GetQuelleRow()), "Heizkreis 1");
}

TEST_F(GroupGrid, InputEditsAreWrittenBackThroughTheWorkingCopy)
{
    r700EinVarPropGroup quelle(0), eigen(1);
    quelle.AppendTo(*grid);
    eigen.AppendTo(*grid);

    r700EinVar v = Digital();
    v.SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    quelle.SetEinVar(v);
    const r700EinVar* kopie = quelle.GetWorkingCopy();
    ASSERT_TRUE(grid->ChangePropertyValue(quelle.GetVarSelRow(), 2L));
    ASSERT_TRUE(grid->ChangePropertyValue(quelle.GetModusRow(), 1L));
    r700EinVar out = Digital();
    ASSERT_TRUE(quelle.GetEinVar(out));
    EXPECT_EQ(out.GetQAvIndex(), 2);
    EXPECT_TRUE(out.IsInvers());
    EXPECT_EQ(out.GetFunk(), &block);
    EXPECT_EQ(v.GetQAvIndex(), 0) << "the shown variable itself stays untouched";

    // Showing another variable re-uses the working copy.
    quelle.SetEinVar(Digital(0));
    EXPECT_EQ(quelle.GetWorkingCopy(), kopie);
    EXPECT_FALSE(Shown(quelle.GetModusRow()));
    EXPECT_TRUE(Shown(quelle.GetStatusRow()));
    EXPECT_EQ(VarPropGroupText(quelle.GetStatusRow()), "Aus");

    eigen.SetEinVar(Digital(1));
    EXPECT_EQ(VarPropGroupText(eigen.GetStatusRow()), "Ein");
    ASSERT_TRUE(grid->ChangePropertyValue(eigen.GetStatusRow(), 0L));
    ASSERT_TRUE(grid->ChangePropertyValue(eigen.GetShowPinRow(), false));
    eigen.GetEinVar(out);
    EXPECT_EQ(out.GetWert().GetWert(), 0);
    EXPECT_FALSE(out.IsShowPin());
    EXPECT_FALSE(out.IsBenutzt());
}

TEST_F(GroupGrid, ShowPinAndEditableGuardThePin)
{
    r700EinVarPropGroup frei(0), belegt(1), bus(2);
    frei.AppendTo(*grid);
    belegt.AppendTo(*grid);
    bus.AppendTo(*grid);
    frei.SetEinVar(Digital());
    r700EinVar v = Digital();
    v.SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    belegt.SetEinVar(v);

    frei.SetShowPin(false);
    belegt.SetShowPin(false);
    EXPECT_FALSE(frei.GetShowPinRow()->GetValue().GetBool());
    EXPECT_TRUE(belegt.GetShowPinRow()->GetValue().GetBool()) << "a variable with a source keeps its pin";

    frei.SetEditable(false);
    EXPECT_FALSE(frei.GetShowPinRow()->IsEnabled());
    EXPECT_FALSE(frei.GetStatusRow()->IsEnabled());
    // The row shows the variable's pin again and refuses changes.
    EXPECT_TRUE(frei.GetShowPinRow()->GetValue().GetBool());
    frei.SetShowPin(false);
    EXPECT_TRUE(frei.GetShowPinRow()->GetValue().GetBool());
    frei.SetEditable(true);
    EXPECT_TRUE(frei.GetShowPinRow()->IsEnabled());
    EXPECT_TRUE(frei.GetQTypRow()->IsEnabled());

    bus.SetEinVar(r700EinVar(&rgl, "Ev", "Wert", r700EinVarTyp("", 2, U8), true));
    ExpectAsserts expect;
    bus.SetShowPin(true);
    EXPECT_TRUE(expect.Saw("\"m_bMitShowPin\""));
}

TEST_F(GroupGrid, DeviceInputKeepsItsDevice)
{
    FakeZoco geraet{&rgl}, anderes{&rgl};
    r700EinVarVexaGe v(&geraet, 1, "Tr", "Raum", true, r700EinVarTyp("", 1, U8), false, r700BenTyp("", 2, U8),
                       WertAusEin("Tr", 0, S32));
    r700EinVarVexaGePropGroup group(0);
    group.AppendTo(*grid);
    group.SetEinVar(v);
    EXPECT_EQ(group.GetWorkingCopy()->GetVexaGe(), &geraet);
    ASSERT_TRUE(grid->ChangePropertyValue(group.GetStatusRow(), 1L));

    r700EinVarVexaGe out(&anderes, 1, "Tr", "Raum", true, r700EinVarTyp("", 1, U8), false,
                         r700BenTyp("", 2, U8), WertAusEin("Tr", 0, S32));
    group.GetEinVar(out);
    EXPECT_EQ(out.GetVexaGe(), &geraet);
    EXPECT_EQ(out.GetWert().GetWert(), 1);
}

TEST(VarPropGroup, RowsOutsideAGridBelongToTheGroup)
{
    // Run under the address checker this frees every row exactly once.
    r700EinVarPropGroup ein(0);
    r700AusVarVexaGePropGroup aus(0);
    EXPECT_EQ(ein.GetHead()->GetParentState(), nullptr);
    EXPECT_EQ(aus.GetTimeoutRow()->GetClientData(), &aus);
}

// ---------------------------------------------------------------- output groups

TEST_F(GroupGrid, OutputRowsShowTheVariableAndItsSimulatedValue)
{
    r700AusVar v(&block, 1, r700AusVarTyp::Schaltend, "A1", "Pumpe", true);
    v.SetAusgang(2, true);
    v.SetAusgang(5, true);
    r700AusVarPropGroup group(0);
    group.AppendTo(*grid);
    EXPECT_EQ(group.GetSimValRow()->GetCell(0).GetBgCol(), wxColour(220, 255, 200));

    group.SetAusVar(v);
    EXPECT_EQ(group.GetHead()->GetLabel(), "Pumpe");
    EXPECT_EQ(VarPropGroupText(group.GetAusgRow()), "2, 5");
    EXPECT_TRUE(Shown(group.GetAusgRow()));
    EXPECT_FALSE(Shown(group.GetSimValRow())) << "no simulation runs";
    EXPECT_TRUE(group.GetShowPinRow()->IsEnabled());
    {
        ExpectAsserts expect;
        group.UpdateSimValue();
        EXPECT_TRUE(expect.Saw("\"m_SimVal\""));
    }

    r700SimCanValue sim;
    sim.SetValue(215, 1);
    block.simAusVars[1] = &sim;
    v.SetPinConnected(true);
    group.SetAusVar(v);
    EXPECT_TRUE(Shown(group.GetSimValRow()));
    EXPECT_FALSE(group.GetShowPinRow()->IsEnabled());
    group.UpdateSimValue();
    EXPECT_EQ(group.GetSimValRow()->GetValueAsString(), sim.GetText());
    group.SetShowPin(false);
    EXPECT_TRUE(group.GetShowPinRow()->GetValue().GetBool()) << "a connected pin stays shown";

    r700AusVar ohne(&block, 0, r700AusVarTyp::KeinAusgang, "A0", "Wert", false);
    group.SetAusVar(ohne);
    EXPECT_FALSE(Shown(group.GetAusgRow()));
    group.SetShowPin(true);
    r700AusVar out(&block, 0, r700AusVarTyp::KeinAusgang, "A0", "Wert", false);
    group.GetAusVar(out);
    EXPECT_TRUE(out.IsShowPin());
}

TEST_F(GroupGrid, DeviceOutputTimeoutRows)
{
    FakeZoco geraet{&rgl};
    auto make = [&](int32_t benTyp, int32_t verh, int32_t wert) {
        r700AusVarVexaGe v(&geraet, 1, r700AusVarTyp::KeinAusgang, "G1", "Relais", true,
                           r700VexaGeBenTyp("", benTyp, U8), Wert("towe", 0, Einheit(1), {-500, 1500}, S32));
        v.GetTimeoutVerh() = verh;
        v.GetWertTimeout() = wert;
        return v;
    };
    r700AusVarVexaGePropGroup keine(0), ja(1), zahl(2);
    keine.AppendTo(*grid);
    ja.AppendTo(*grid);
    zahl.AppendTo(*grid);
    EXPECT_EQ(ja.GetWertAuswahlRow()->GetParent(), ja.GetTimeoutRow());
    EXPECT_EQ(ja.GetWertZahlRow()->GetParent(), ja.GetTimeoutRow());

    keine.SetAusVar(make(0, 0, 0));
    EXPECT_FALSE(Shown(keine.GetTimeoutRow()));
    EXPECT_FALSE(Shown(keine.GetWertAuswahlRow()));
    EXPECT_FALSE(Shown(keine.GetWertZahlRow()));

    ja.SetAusVar(make(3, 0, 1));
    EXPECT_TRUE(Shown(ja.GetTimeoutRow()));
    EXPECT_EQ(Choices(ja.GetTimeoutRow()), (std::vector<std::string>{"Unverändert", "Benutzerdef."}));
    EXPECT_TRUE(Shown(ja.GetWertAuswahlRow()));
    EXPECT_FALSE(Shown(ja.GetWertZahlRow()));
    EXPECT_EQ(Choices(ja.GetWertAuswahlRow()), (std::vector<std::string>{"Nein", "Ja"}));
    EXPECT_FALSE(ja.GetWertAuswahlRow()->IsEnabled()) << "the value counts only when user-defined";

    // The dialog hands the change of the timeout row to the row's group.
    grid->Bind(wxEVT_PG_CHANGED, [](wxPropertyGridEvent& event) {
        if (auto* g = static_cast<r700AusVarVexaGePropGroup*>(event.GetProperty()->GetClientData()))
            g->OnTimeoutVerhChanged(event);
    });
    ASSERT_TRUE(grid->ChangePropertyValue(ja.GetTimeoutRow(), 1L));
    EXPECT_TRUE(ja.GetWertAuswahlRow()->IsEnabled());
    EXPECT_EQ(VarPropGroupText(ja.GetWertAuswahlRow()), "Ja");
    ASSERT_TRUE(grid->ChangePropertyValue(ja.GetWertAuswahlRow(), 0L));
    r700AusVarVexaGe out = make(3, 0, 1);
    ja.GetAusVar(out);
    EXPECT_EQ(out.GetTimeoutVerh().GetWert(), 1);
    EXPECT_EQ(out.GetWertTimeout().GetWert(), 0);

    zahl.SetAusVar(make(1, 1, 215));
    EXPECT_FALSE(Shown(zahl.GetWertAuswahlRow()));
    EXPECT_TRUE(Shown(zahl.GetWertZahlRow()));
    EXPECT_TRUE(zahl.GetWertZahlRow()->IsContentEnabled());
    EXPECT_EQ(VarPropGroupText(zahl.GetWertZahlRow()), "21.5");
    ASSERT_TRUE(grid->ChangePropertyValue(zahl.GetWertZahlRow(), "30.0"));
    out = make(1, 0, 0);
    zahl.GetAusVar(out);
    EXPECT_EQ(out.GetWertTimeout().GetWert(), 300);
    EXPECT_EQ(out.GetVexaGe(), &geraet);
}

} // namespace
