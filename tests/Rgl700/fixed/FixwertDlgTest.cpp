// The fixed-value dialog as the user opens it from a fixed-value element:
// two fixed values edited in one opening, "OK, ohne Zuweisen" keeping the
// element's number, one undo step restoring list and element, Cancel
// leaving no trace, "unbenutzt" chosen and confirmed; rows by type, the
// bounds kept in order with the value inside, and what clears the
// designation.
#include "BusDlgSupport.h"
#include "EditTestSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/fixed/DataFixwertDlg.h"
#include "SpeicherTestSupport.h"
#include "ZocoTestSupport.h"

#include <gtest/gtest.h>

using rgltest::Aendere;
using rgltest::Waehle;
using rgltest::Zeige;

namespace
{

using FD = r700FixwertDlg;

struct FixwertDlg : ::testing::Test {
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }

    r700Fixwert& Fix(size_t n) { return (*regler->GetFixwerte())[n]; }
    static r700Fixwert& Gezeigt(const r700FixwertDlg& dlg)
    {
        return const_cast<r700Fixwert&>(dlg.GetListe()[size_t(dlg.GetIndex())]);
    }
    static bool Versteckt(const r700BusDlg& dlg, size_t z)
    {
        return dlg.GetRow(z)->HasFlag(wxPG_PROP_HIDDEN);
    }

    rgltest::PortableSettings settings;
    d2aSmrtPtr<rgltest::DlgTestModell> regler{new rgltest::DlgTestModell};
};

TEST_F(FixwertDlg, TwoFixedValuesEditedWithoutAssigningOneUndoStepCancelLeavesNoTrace)
{
    Fix(2).m_Typ = r700Fixwert::Digital;
    Fix(2).r700Bezeichnung::SetBez(0, 1, 0);
    auto* element = rgltest::Platziere<r700ZocoFixwert>(*regler, 2);
    const wxString bezVorher = element->GetBez();
    auto treiben = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700FixwertDlg&>(*shown);
        EXPECT_EQ(dlg.GetTitle(), "Fixwerte - Fixwert 2 - " + Gezeigt(dlg).GetBez());
        EXPECT_EQ(dlg.GetNrChoice()->GetCount(), 65u);
        EXPECT_EQ(dlg.GetNrChoice()->GetString(3), "Fixwert 3");
        Waehle(dlg, FD::ZAusw, "Klick");
        Zeige(dlg, 5);
        EXPECT_EQ(dlg.GetTitle(), "Fixwerte - Fixwert 5 - unbenutzt");
        Waehle(dlg, FD::ZTyp, "Analog");
    };
    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_NO, treiben));
    EXPECT_EQ(element->GetNum(), 2);
    EXPECT_EQ(Fix(2).m_Ausw.GetWert(), 1);
    EXPECT_EQ(Fix(5).GetTyp(), r700Fixwert::Analog);
    ASSERT_EQ(regler->Processor()->GetRootGroup()->GetCommands().size(), 1u);
    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_EQ(Fix(2).m_Ausw.GetWert(), 0);
    EXPECT_EQ(Fix(5).GetTyp(), r700Fixwert::TypUnbenutzt);
    EXPECT_EQ(element->GetBez(), bezVorher);
    ASSERT_TRUE(regler->Processor()->Redo());
    EXPECT_EQ(Fix(5).GetTyp(), r700Fixwert::Analog);
    regler->Processor()->ClearCommands();

    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_CANCEL, [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700FixwertDlg&>(*shown);
        Waehle(dlg, FD::ZTyp, "Impuls");
    }));
    EXPECT_EQ(Fix(2).GetTyp(), r700Fixwert::Digital);
    EXPECT_FALSE(regler->Processor()->CanUndo());

    // "unbenutzt" chosen: no row to edit, and the element stands for none.
    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_OK, [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700FixwertDlg&>(*shown);
        Zeige(dlg, 0);
        EXPECT_EQ(dlg.GetTitle(), "Fixwerte - unbenutzt");
        for (size_t z = 0; z < FD::ZAnz; ++z)
            EXPECT_FALSE(dlg.IsInhalt(z)) << z;
    }));
    EXPECT_EQ(element->GetNum(), 0);
    EXPECT_EQ(element->GetBez(), wxGetTranslation("unbenutzt"));
}

TEST_F(FixwertDlg, RowsFollowTheType)
{
    struct Fall {
        int32_t typ;
        std::vector<size_t> an, versteckt;
    };
    // The three quantity rows are enabled for every type, but only the
    // one of the type is shown.
    const Fall faelle[] = {
        {r700Fixwert::TypUnbenutzt, {FD::ZTyp}, {FD::ZFgrDig, FD::ZFgrImp, FD::ZWertAna}},
        {r700Fixwert::Digital,
         {FD::ZTyp, FD::ZFgrDig, FD::ZAusw, FD::ZWertDig, FD::ZBed},
         {FD::ZFgrAna, FD::ZFgrImp, FD::ZWertAna}},
        {r700Fixwert::Analog,
         {FD::ZTyp, FD::ZFgrAna, FD::ZMin, FD::ZMax, FD::ZWertAna, FD::ZBed},
         {FD::ZFgrDig, FD::ZFgrImp, FD::ZWertDig}},
        {r700Fixwert::Impuls, {FD::ZTyp, FD::ZFgrImp, FD::ZBed}, {FD::ZFgrAna, FD::ZFgrDig, FD::ZWertAna}},
    };
    r700FixwertDlg dlg(nullptr);
    ASSERT_TRUE(dlg.SetFixwerte(regler.Get(), 1));
    for (const Fall& f : faelle) {
        Waehle(dlg, FD::ZTyp, wxGetTranslation(r700FixTyp::Labels[f.typ]));
        for (size_t z = 0; z < FD::ZAnz; ++z) {
            const bool weg = std::find(f.versteckt.begin(), f.versteckt.end(), z) != f.versteckt.end();
            EXPECT_EQ(Versteckt(dlg, z), weg) << f.typ << " " << z;
            if (!weg) {
                EXPECT_EQ(dlg.IsInhalt(z), std::find(f.an.begin(), f.an.end(), z) != f.an.end())
                    << f.typ << " " << z;
            }
        }
    }
}

TEST_F(FixwertDlg, BoundsStayInOrderWithTheValueInsideAndWhatClearsTheDesignation)
{
    r700Fixwert& f = Fix(3);
    f.m_Typ = r700Fixwert::Analog;
    f.SetFktGr(r700WertFktGr(wxString(), 4));
    f.m_Min = 0;
    f.m_Max = 500;
    f.m_FixwAna = 400;
    f.r700Bezeichnung::SetBez(0, 1, 0);
    Fix(4).m_Typ = r700Fixwert::Digital;
    Fix(4).r700Bezeichnung::SetBez(0, 1, 0);
    r700FixwertDlg dlg(nullptr);
    ASSERT_TRUE(dlg.SetFixwerte(regler.Get(), 3));
    r700Fixwert& d = Gezeigt(dlg);

    // "Minimum" above "Maximum" raises it; the value is kept inside.
    Aendere(dlg, FD::ZMin, d.m_Min.GetTextZahl(600));
    EXPECT_EQ(d.m_Min.GetWert(), 600);
    EXPECT_EQ(d.m_Max.GetWert(), 600);
    EXPECT_EQ(d.m_FixwAna.GetWert(), 600);
    // "Maximum" below "Minimum" lowers it.
    Aendere(dlg, FD::ZMax, d.m_Max.GetTextZahl(300));
    EXPECT_EQ(d.m_Min.GetWert(), 300);
    EXPECT_EQ(d.m_FixwAna.GetWert(), 300);
    EXPECT_EQ(d.GetBezNr(), 1);

    // A new analog quantity and a new type clear the designation, a new
    // digital quantity does not.
    Waehle(dlg, FD::ZFgrAna, dlg.GetRow(FD::ZFgrAna)->GetChoices().GetLabel(1));
    EXPECT_EQ(d.GetBezNr(), 0);
    Zeige(dlg, 4);
    r700Fixwert& dig = Gezeigt(dlg);
    Waehle(dlg, FD::ZFgrDig, dlg.GetRow(FD::ZFgrDig)->GetChoices().GetLabel(1));
    EXPECT_EQ(dig.m_FgrDig.GetWert(), dlg.GetRow(FD::ZFgrDig)->GetChoices().GetValue(1));
    EXPECT_EQ(dig.GetBezNr(), 1);
    Waehle(dlg, FD::ZTyp, "Impuls");
    EXPECT_EQ(dig.GetBezNr(), 0);
}

} // namespace
