// The input dialog as the user opens it from an input element: two inputs
// edited in one opening, "OK" binding and "OK, ohne Zuweisen" keeping the
// number, one undo step; which rows are hidden or greyed for which input;
// the designation on a type change; the ordered thresholds and scaling.
#include "EditTestSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "ModalDrive.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/io/DataAusgangDlg.h"
#include "Rgl700/io/DataEingangDlg.h"
#include "Rgl700/values/DataWertProperty.h"
#include "ZocoTestSupport.h"
#include "common/ZOComboBox.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <set>

namespace
{

using Z = r700EingangDlg::Zeile;

// Each test gets a fresh model. The helpers act on the dialog through its rows and its input
// choice, so the dialog's own reactions, such as moving a partner threshold, are part of what is
// checked.
struct EingangDlg : ::testing::Test {
    // The dialogs of a test are local to its body and gone by now, so the model should have no
    // other holder left when the fixture lets go of it.
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }

    // This is the model's own list, not the dialog's: change it before Dlg() to prepare a case,
    // and read dlg.GetEingaenge() for edits not yet accepted. Index 0 is the "unbenutzt" entry, so
    // input n stands at index n.
    std::vector<r700Eingang>& Ein() { return regler->m_Eingaenge; }
    // The type comes first because it decides which quantities are allowed, and the sensor type
    // last because it belongs to the quantity. With styp left at -1 the sensor type stays as the
    // setters leave it.
    void Analog(int nr, int32_t mgr, int32_t styp = -1)
    {
        Ein()[size_t(nr)].SetTyp(r700Eingang::Analog);
        Ein()[size_t(nr)].SetMessgr(mgr);
        if (styp >= 0)
            *Ein()[size_t(nr)].GetWert("styp") = styp;
    }
    std::unique_ptr<r700EingangDlg> Dlg(int nr)
    {
        auto dlg = std::make_unique<r700EingangDlg>(nullptr);
        dlg->Set(*regler, nr);
        return dlg;
    }

    static void Aendere(r700EingangDlg& dlg, Z zeile, const wxVariant& value)
    {
        pelkotest::ChangeRow(*dlg.GetPGParam(), dlg.GetRow(zeile), value);
    }
    static void Waehle(r700EingangDlg& dlg, Z zeile, const wxString& text)
    {
        pelkotest::ChooseRow(*dlg.GetPGParam(), dlg.GetRow(zeile), text);
    }
    // SetSelection() sends no event in wxWidgets, so the event a user's choice would cause is
    // built by hand. It needs the control's id to reach the dialog's handler, and ProcessEvent()
    // runs that handler before returning.
    static void Zeige(r700EingangDlg& dlg, int nr)
    {
        dlg.GetAuswahl()->SetSelection(nr);
        wxCommandEvent event(wxEVT_COMBOBOX, ID_R700_EINGANG_AUSWAHL);
        event.SetEventObject(dlg.GetAuswahl());
        dlg.GetAuswahl()->GetEventHandler()->ProcessEvent(event);
    }
    // A row is either a WertProperty or a WertEnumProperty, two classes with separate
    // IsContentEnabled() methods. Only the first is tested for; the static_cast relies on there
    // being no third kind of row.
    static bool Inhalt(const r700EingangDlg& dlg, Z zeile)
    {
        wxPGProperty* row = dlg.GetRow(zeile);
        if (auto* w = dynamic_cast<WertProperty*>(row))
            return w->IsContentEnabled();
        return static_cast<WertEnumProperty*>(row)->IsContentEnabled();
    }
    // The scaling group is no member of Zeile, so -1 stands for it in the result.
    static std::set<int> Versteckt(const r700EingangDlg& dlg)
    {
        std::set<int> weg;
        for (int z = 0; z < Z::ZAnz; ++z)
            if (dlg.GetRow(Z(z))->HasFlag(wxPG_PROP_HIDDEN))
                weg.insert(z);
        if (dlg.GetSkalierung()->HasFlag(wxPG_PROP_HIDDEN))
            weg.insert(-1);
        return weg;
    }
    // A hidden row does not count as active even when its content is enabled.
    static std::set<int> Aktiv(const r700EingangDlg& dlg)
    {
        std::set<int> an;
        for (int z = 0; z < Z::ZAnz; ++z)
            if (!dlg.GetRow(Z(z))->HasFlag(wxPG_PROP_HIDDEN) && Inhalt(dlg, Z(z)))
                an.insert(z);
        return an;
    }

    d2aSmrtPtr<rgltest::DlgTestModell> regler{new rgltest::DlgTestModell};
};

TEST_F(EingangDlg, TwoInputsEditedOkBindsNoAssignKeepsTheNumberOneUndoRestores)
{
    Analog(3, 1);
    rgltest::Benenne(*regler, Ein()[3], 1, "T.Raum");
    auto* element = rgltest::Platziere<r700ZocoEingang>(*regler, 3);
    // A copy, since the edits below change the model's list and undo is compared against this
    // state.
    const std::vector<r700Eingang> vorher = Ein();
    // The first edit is made on input 3 and the second after switching to input 5, so the dialog
    // has to carry the first one over the switch. It closes while showing 5, which is the number
    // "OK" then binds.
    auto treiben = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700EingangDlg&>(*shown);
        EXPECT_EQ(dlg.GetTitle(), "Eingänge - Eingang 3 - T.Raum");
        Aendere(dlg, Z::ZSkorr, "1.5");
        Zeige(dlg, 5);
        Waehle(dlg, Z::ZTyp, "Digital");
        EXPECT_EQ(dlg.GetIndex(), 5);
    };
    // Both buttons put both edits into the model; they differ only in the element, which ends at 5
    // after wxID_OK and stays at 3 after wxID_NO. The correction of "1.5" is held in tenths, hence
    // 15.
    for (int code : {wxID_NO, wxID_OK}) {
        ASSERT_TRUE(rgltest::Bearbeite(element, code, treiben));
        EXPECT_EQ(element->GetNum(), code == wxID_OK ? 5 : 3);
        EXPECT_EQ(Ein()[3].GetWert("skorr")->GetWert(), 15);
        EXPECT_EQ(Ein()[5].GetTyp().GetWert(), r700Eingang::Digital);
        EXPECT_EQ(element->GetBez(), code == wxID_OK ? Ein()[5].GetBez() : "T.Raum");

        d2aCanvasCommandProcessor* processor = regler->Processor();
        // The edits of two inputs and the new binding form one command, so a single Undo() has to
        // bring all of it back.
        ASSERT_EQ(processor->GetRootGroup()->GetCommands().size(), 1u);
        ASSERT_TRUE(processor->Undo());
        EXPECT_EQ(element->GetNum(), 3);
        for (size_t n = 0; n < vorher.size(); ++n)
            EXPECT_TRUE(Ein()[n].IstGleich(vorher[n])) << n;
        // Emptied so that the next round again counts its commands from zero, and so that
        // CanUndo() after the cancelled dialog speaks for that dialog alone.
        processor->ClearCommands();
    }

    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_CANCEL, treiben));
    EXPECT_EQ(Ein()[5].GetTyp().GetWert(), r700Eingang::TypUnbenutzt);
    EXPECT_FALSE(regler->Processor()->CanUndo());
}

// The choice of the element's input is as wide as the program's other
// choices, in the input and in the output dialog alike.
TEST_F(EingangDlg, TheDrawingObjectChoiceHasTheStandardWidth)
{
    // The widths are measured with a window, which is needed only for this call; the measured
    // width remains for the dialogs opened afterwards.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "f");
    ZOInitTextWidths(frame);
    frame->Destroy();
    ASSERT_GT(ZoChoiceWidth(), 0);
    const auto ein = Dlg(0);
    EXPECT_EQ(ein->GetAuswahl()->GetMinSize().x, ZoChoiceWidth());
    r700AusgangDlg aus(nullptr, *regler);
    aus.Set(*regler, 1, 1);
    EXPECT_EQ(aus.GetAuswahl()->GetMinSize().x, ZoChoiceWidth());
}

TEST_F(EingangDlg, RowsHiddenAndGreyedByTheInputShown)
{
    Analog(2, 1, 10); // NTC
    Analog(3, 1, 11); // PTC
    Ein()[4].SetTyp(r700Eingang::Digital);
    Ein()[6].SetTyp(r700Eingang::Impuls);
    Ein()[6].SetMessgr(12);
    Ein()[7].SetTyp(r700Eingang::Impuls);
    Ein()[7].SetMessgr(10);
    // The rows of the sensor constants, NTC and PTC together. An input with neither sensor hides
    // all five, while an NTC shows the first two and a PTC the last three.
    const std::set<int> thermo = {Z::ZR25, Z::ZBeta, Z::ZR25PTC, Z::ZAPTC, Z::ZBPTC};
    struct Case {
        int nr;
        std::set<int> versteckt;
    };
    // Unused and digital inputs hide no more than the sensor constants; their other unusable rows
    // stay visible and greyed, which Aktiv() checks below. The two temperature inputs also hide
    // divisor and unit.
    const Case cases[] = {
        {0, thermo},
        {2, {Z::ZR25PTC, Z::ZAPTC, Z::ZBPTC, Z::ZQuot, Z::ZEinh}},
        {3, {Z::ZR25, Z::ZBeta, Z::ZQuot, Z::ZEinh}},
        {4, thermo},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Versteckt(*Dlg(c.nr)), c.versteckt) << c.nr;

    auto leer = Dlg(0);
    EXPECT_TRUE(Aktiv(*leer).empty());
    EXPECT_EQ(leer->GetTitle(), "Eingänge - unbenutzt");
    EXPECT_FALSE(leer->GetBezPropGroup()->GetPropGrp()->IsEnabled());
    EXPECT_EQ(Aktiv(*Dlg(4)), (std::set<int>{Z::ZTyp, Z::ZMgr}));
    EXPECT_EQ(Dlg(9)->GetTitle(), "Eingänge - Eingang 9 - unbenutzt");
    // Quantity 12 has no use for divisor and mean time, whereas quantity 10 on input 7 opens both.
    const std::set<int> impuls = Aktiv(*Dlg(6));
    EXPECT_FALSE(impuls.count(Z::ZQuot) || impuls.count(Z::ZMw));
    const std::set<int> wind = Aktiv(*Dlg(7));
    EXPECT_TRUE(wind.count(Z::ZQuot) && wind.count(Z::ZMw));

    // A device that fixes all its inputs hides what it fixes.
    for (int n = 1; n <= 16; ++n)
        Ein()[size_t(n)] = r700Eingang(regler.Get(), n, 0x1F | r700Eingang::MessFix);
    // The replaced inputs are still unused, so the sensor constants stay hidden as well; the
    // entries added here are the rows the device decides, with -1 for the scaling group.
    std::set<int> fix = thermo;
    fix.insert({Z::ZTyp, Z::ZMgr, Z::ZPgr, Z::ZSensor, Z::ZZteh, Z::ZQuot, Z::ZEinh, -1, Z::ZMgrS1, Z::ZPgrS1,
                Z::ZMgrS2, Z::ZPgrS2});
    EXPECT_EQ(Versteckt(*Dlg(1)), fix);
}

TEST_F(EingangDlg, ARoomSensorFixesTheThresholdsReadOnly)
{
    Analog(1, 1);
    *Ein()[1].GetWert("schk") = 1;
    *Ein()[1].GetWert("nkss") = 1;
    // With the sensor check on and the short-circuit threshold user-defined, its value row starts
    // open, so the change of sensor has something to close.
    auto dlg = Dlg(1);
    EXPECT_TRUE(Inhalt(*dlg, Z::ZKss));
    Waehle(*dlg, Z::ZSensor, "RMF");
    // Each value row directly follows its use row in Zeile, which Z(z + 1) depends on. The use
    // rows keep their content enabled but are disabled as rows: they show "Standard" without
    // accepting input, even where nkss was 1 before.
    for (Z z : {Z::ZNkss, Z::ZNksw, Z::ZNubs, Z::ZNubw}) {
        EXPECT_TRUE(Inhalt(*dlg, z)) << z;
        EXPECT_FALSE(dlg->GetRow(z)->IsEnabled()) << z;
        EXPECT_EQ(dlg->GetRow(z)->GetValueAsString(), "Standard") << z;
        EXPECT_FALSE(Inhalt(*dlg, Z(z + 1))) << z;
    }
}

TEST_F(EingangDlg, TypeChangeClearsTheDesignationAndPairsStayOrdered)
{
    Ein()[2].SetTyp(r700Eingang::Digital);
    rgltest::Benenne(*regler, Ein()[2], 4, "Kessel");
    auto dlg = Dlg(2);
    // Another quantity of the same type keeps the designation; only the change of type further
    // down clears it.
    Waehle(*dlg, Z::ZMgr, dlg->GetRow(Z::ZMgr)->GetChoices().GetLabel(1));
    EXPECT_EQ(dlg->GetBezPropGroup()->GetBezText(), "Kessel");
    Waehle(*dlg, Z::ZTyp, "Analog");
    EXPECT_NE(dlg->GetBezPropGroup()->GetBezText(), "Kessel");
    EXPECT_EQ(dlg->GetEingaenge()[2].GetBezNr(), 0);

    Analog(5, 3); // Spannung: scaled
    auto skal = Dlg(5);
    auto zahl = [&](Z z) { return static_cast<WertProperty*>(skal->GetRow(z))->GetEditWert().GetWert(); };
    // Setting the lower scale point to the upper one's value pushes the upper one a step up: with
    // 330 in both, the second becomes 331. The reverse edit then pushes the lower one down in the
    // same way.
    Aendere(*skal, Z::ZMgrS1, skal->GetRow(Z::ZMgrS2)->GetValueAsString());
    EXPECT_EQ(zahl(Z::ZMgrS2), zahl(Z::ZMgrS1) + 1);
    Aendere(*skal, Z::ZMgrS2, skal->GetRow(Z::ZMgrS1)->GetValueAsString());
    EXPECT_EQ(zahl(Z::ZMgrS1), zahl(Z::ZMgrS2) - 1);
}

TEST_F(EingangDlg, ThresholdsStayOrderedOneStepApart)
{
    // The use flags nkss and nubs are 1 for a user-defined threshold and 0 for the standard one.
    // The thresholds are in tenths of a degree.
    auto setze = [this](int nr, int32_t nkss, int32_t kss, int32_t nubs, int32_t ubs) {
        Analog(nr, 1);
        r700Eingang& ein = Ein()[size_t(nr)];
        *ein.GetWert("schk") = 1;
        *ein.GetWert("nkss") = nkss;
        *ein.GetWert("kss") = kss;
        *ein.GetWert("nubs") = nubs;
        *ein.GetWert("ubs") = ubs;
    };
    auto zahl = [](r700EingangDlg& dlg, Z z) {
        return static_cast<WertProperty*>(dlg.GetRow(z))->GetEditWert().GetWert();
    };
    // Editing a threshold moves the other one.
    setze(1, 1, 100, 1, 200);
    auto dlg = Dlg(1);
    // 30.0 is 300 in tenths and passes the upper threshold of 200, so that one moves to 301. The
    // next edit sets it to 50, and the lower threshold gives way to 49.
    Aendere(*dlg, Z::ZKss, "30.0");
    EXPECT_EQ(zahl(*dlg, Z::ZUbs), 301);
    Aendere(*dlg, Z::ZUbs, "5.0");
    EXPECT_EQ(zahl(*dlg, Z::ZKss), 49);

    // Switching a threshold to "Benutzerdef." corrects that threshold.
    setze(2, 0, 500, 1, 400);
    // The stored 500 above 400 does no harm while the short-circuit threshold is in standard use.
    // Choosing "Benutzerdef." makes it count, and it is brought to 399, one step below the other.
    auto kurz = Dlg(2);
    Waehle(*kurz, Z::ZNkss, "Benutzerdef.");
    EXPECT_EQ(kurz->GetEingaenge()[2].GetWert("kss")->GetWert(), 399);
    EXPECT_TRUE(Inhalt(*kurz, Z::ZKss));
    setze(3, 1, 500, 0, 400);
    // The mirror case: here the threshold for an open circuit becomes user-defined and moves to
    // 501, while the 500 already in use stays.
    auto unter = Dlg(3);
    Waehle(*unter, Z::ZNubs, "Benutzerdef.");
    EXPECT_EQ(unter->GetEingaenge()[3].GetWert("ubs")->GetWert(), 501);
}

TEST_F(EingangDlg, UsedInputsWithTheSameTextMarkTheDesignation)
{
    const wxColour markiert(255, 250, 150);
    // Column 1 of the grid is the value cell, where the marking is shown.
    auto farbe = [](r700EingangDlg& dlg) {
        return dlg.GetBezPropGroup()->GetPropBez()->GetCell(1).GetBgCol();
    };
    Analog(3, 1);
    rgltest::Benenne(*regler, Ein()[3], 6, "Vorlauf");
    // A different type is used on purpose: only the resulting text has to match for both inputs to
    // be marked.
    Ein()[5].SetTyp(r700Eingang::Digital);
    rgltest::Benenne(*regler, Ein()[5], 6, "Vorlauf");
    EXPECT_EQ(farbe(*Dlg(3)), markiert);
    EXPECT_EQ(farbe(*Dlg(5)), markiert);
    // An unused input does not count, whatever its designation bytes.
    Ein()[5].SetTyp(r700Eingang::TypUnbenutzt);
    // For a digital input group 1 is the user-defined one, so entry 6 would again give the shared
    // text if the type were not checked.
    Ein()[5].SetBez(1, 6, 0);
    EXPECT_NE(farbe(*Dlg(3)), markiert);
}

} // namespace
