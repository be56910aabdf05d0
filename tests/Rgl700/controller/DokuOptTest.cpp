// The documentation options: rows, offers, assignment between option sets
// and the RGL700's variant.
#include "Rgl700/controller/DokuOpt.h"
#include "Q9TestModell.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using O = r700DokuOptBase;

using AlleOpt = rgltest::Q9AlleDokuOpt;

TEST(DokuOpt, Rgl700OffersItsRowsInOrderWithTheirDefaults)
{
    r700DokuOpt opt;
    struct Row {
        const char* label;
        bool checked, sub;
    } expected[] = {
        {"Anforderungen", true, false},
        {"Eingänge", true, false},
        {"Ohne unbenutzte Eingänge", false, true},
        {"Ausgänge", true, false},
        {"Ohne unbenutzte Ausgänge", false, true},
        {"Funktionen", true, false},
        {"Ohne unbenutzte Variablen", true, true},
        {"Fixwerte", true, false},
        {"Ohne unbenutzte Fixwerte", true, true},
        {"SX-Bus", true, false},
        {"Ohne unbenutzte SX-Variablen", true, true},
        {"CAN-Bus", true, false},
        {"Ohne unbenutzte CAN-Variablen", true, true},
        {"VEXA-Geräte", true, false},
        {"Ohne unbenutzte Variablen", true, true},
        {"Datenlogging", true, false},
        {"Ohne unbenutzte Variablen", false, true},
    };
    ASSERT_EQ(opt.GetAnzAngeboten(), int32_t(std::size(expected)));
    for (int32_t i = 0; i < opt.GetAnzAngeboten(); ++i) {
        const r700DokuOptRow& row = opt.GetAngeboten(i);
        EXPECT_EQ(row.label.utf8_string(), expected[i].label) << i;
        EXPECT_EQ(row.checked, expected[i].checked) << i;
        EXPECT_EQ(row.subOption, expected[i].sub) << i;
        EXPECT_TRUE(row.offered) << i;
    }
    for (O::Zeile z : {O::CANBus2, O::OhneUnbCAN2, O::MBus, O::OhneUnbMBus, O::Modbus, O::OhneUnbModbus,
                       O::KNX, O::OhneUnbKNX}) {
        EXPECT_FALSE(opt.GetRow(z).offered) << z;
        // Checked by default, yet without effect.
        EXPECT_TRUE(opt.GetRow(z).checked) << z;
        EXPECT_FALSE(opt.Gilt(z)) << z;
    }
    EXPECT_EQ(opt.GetFormat(), 0);
}

TEST(DokuOpt, ClearOfferedTakesEveryRowBack)
{
    r700DokuOpt opt;
    opt.ClearOffered();
    EXPECT_EQ(opt.GetAnzAngeboten(), 0);
    EXPECT_FALSE(opt.GetRow(O::Eingaenge).offered);
    EXPECT_FALSE(opt.Gilt(O::Eingaenge));
    opt.Offer(O::Eingaenge);
    opt.Offer(O::Eingaenge);
    EXPECT_EQ(opt.GetAnzAngeboten(), 1);
    EXPECT_TRUE(opt.Gilt(O::Eingaenge));
}

TEST(DokuOpt, AssignKeepsEveryChoiceIncludingTheDeviceRows)
{
    r700DokuOpt quelle;
    quelle.SetFormat(2);
    quelle.SetChecked(O::VexaGeraete, false);
    quelle.SetChecked(O::OhneUnbVexaVars, false);
    quelle.SetChecked(O::OhneUnbEingaenge, true);
    quelle.SetChecked(O::DatLog, false);
    quelle.GetRglTyp() = 1;

    r700DokuOpt ziel;
    ziel.Assign(quelle);
    EXPECT_EQ(ziel.GetFormat(), 2);
    EXPECT_FALSE(ziel.GetRow(O::VexaGeraete).checked);
    EXPECT_FALSE(ziel.GetRow(O::OhneUnbVexaVars).checked);
    EXPECT_TRUE(ziel.GetRow(O::OhneUnbEingaenge).checked);
    EXPECT_FALSE(ziel.GetRow(O::DatLog).checked);
    EXPECT_EQ(ziel.GetRglTyp().GetWert(), 1);

    const std::unique_ptr<r700DokuOptBase> kopie = quelle.Clone();
    ASSERT_TRUE(dynamic_cast<r700DokuOpt*>(kopie.get()));
    EXPECT_FALSE(kopie->GetRow(O::VexaGeraete).checked);
    EXPECT_EQ(kopie->GetAnzAngeboten(), quelle.GetAnzAngeboten());
    EXPECT_EQ(kopie->GetGeraeteTyp()->GetText(), "RGL700-D");
    // The copy's selector is its own.
    EXPECT_NE(kopie->GetGeraeteTyp(), quelle.GetGeraeteTyp());
}

TEST(DokuOpt, VariantIsTheDeviceType)
{
    r700DokuOpt opt;
    ASSERT_TRUE(opt.GetGeraeteTyp());
    EXPECT_EQ(opt.GetGeraeteTyp()->GetText(), "RGL700-A");
    EXPECT_EQ(opt.GetGeraeteTypIndex(), 0);
    opt.GetRglTyp() = 1;
    EXPECT_EQ(opt.GetGeraeteTypIndex(), 1);
    // With allowed values the index is the position among them.
    opt.GetRglTyp().SetMask({1});
    EXPECT_EQ(opt.GetGeraeteTypIndex(), 0);
    EXPECT_EQ(opt.GetRglTyp().GetTexte().size(), 1u);

    r700DokuOpt ziel;
    ziel.Assign(opt);
    EXPECT_EQ(ziel.GetRglTyp().GetWert(), 1);
    EXPECT_EQ(ziel.GetRglTyp().GetMask().GetSize(), 1);
}

TEST(DokuOpt, AnotherModelsOptionsKeepTheVariantAndTheOffers)
{
    AlleOpt fremd;
    fremd.SetChecked(O::Eingaenge, false);
    r700DokuOpt opt;
    opt.GetRglTyp() = 1;
    {
        pelkotest::ExpectAsserts asserts;
        opt.Assign(fremd);
        EXPECT_TRUE(asserts.Saw("Wrong type of DokuOpt"));
    }
    EXPECT_EQ(opt.GetRglTyp().GetWert(), 1);
    EXPECT_FALSE(opt.GetRow(O::Eingaenge).checked);
    // The other model's offers would open sections of areas the RGL700 lacks.
    EXPECT_FALSE(opt.Gilt(O::MBus));
    EXPECT_EQ(opt.GetAnzAngeboten(), 17);

    // The base of another model takes the RGL700's choices without complaint.
    AlleOpt alle;
    alle.Assign(opt);
    EXPECT_FALSE(alle.GetRow(O::Eingaenge).checked);
    EXPECT_EQ(alle.GetAnzAngeboten(), O::AnzZeilen);
}
